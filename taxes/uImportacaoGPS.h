#pragma once
// "Importação GPS": creates the GPS payment rows of a year from the
// collection rows, of one employee or of all, optionally rebuilding the
// collection rows and deleting the payment rows first.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfImportacaoGPS : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfImportacaoGPS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    TqxEdit *edAno, *edNoEmpregado;
    TqxEditButton *edMatricula;
    QCheckBox *chkRecomporGPS, *chkEliminarDadosPagamento;
    QPushButton *btnImportar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnImportarClick();

private:
    TfdmKelvaran *prvDm;
};
