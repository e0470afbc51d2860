#pragma once
// "Administrar GPS": lists the collection rows, shows what a row's
// collection month adds up to, moves a row to another collection month (or
// back to waiting) and rebuilds the rows from the stored payments.
#include "screens/uFormPadrao.h"
#include "taxes/uCalculoGPS.h"

class QCheckBox;
class QPushButton;
class QTableWidget;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfAdministrarGPS : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfAdministrarGPS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAdministrarGPS() override;

    TqxEditButton *edMatricula;
    TqxEdit *edNoEmpregado, *edAno, *edMes, *edAnoRec, *edMesRec, *edValorRec;
    QCheckBox *chkSemDataReferenciaAjustada;
    QPushButton *btnAtualizar, *btnRecuperarValoresHistoricos, *btnSair, *btnAjustarDataReferencia;
    QTableWidget *grdGPS;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnAtualizarClick();
    void qryGPSAfterScroll();
    void btnAjustarDataReferenciaClick();
    void btnRecuperarValoresHistoricosClick();

    const QList<TLinhaGPS> &Linhas() const { return prvLinhas; }

private:
    TfdmKelvaran &dm() const;
    TfdmKelvaran *prvDm;
    QList<TLinhaGPS> prvLinhas;
};

extern TfAdministrarGPS *fAdministrarGPS;
