#pragma once
// "Resumo Pagamento de GPS": the yearly summary of the GPS payments of one
// employee or of every employee of an employer, through the report module.
#include "screens/uFormPadrao.h"

class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfResumoPagamentoGPS : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfResumoPagamentoGPS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfResumoPagamentoGPS() override;

    TqxEditButton *edCodigo, *edMatricula;
    TqxEdit *edNoEmpregador, *edNoEmpregado, *edAno, *edNuCopias;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoBtnClick();
    void edCodigoExit();
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnImprimirClick(bool imprimir);

private:
    TfdmKelvaran *prvDm;
};

extern TfResumoPagamentoGPS *fResumoPagamentoGPS;
