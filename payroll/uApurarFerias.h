#pragma once
// "APURAR FÉRIAS": the acquisition periods of one employee with their
// situation ("Aberto", "Processado", "Incompleto", "Fechado"); the user marks
// periods and "Processar" closes the open and incomplete ones and reopens the
// closed ones. Opened modally by the vacation administration.
#include "screens/uFormPadrao.h"

#include <QDate>

class QLabel;
class QPushButton;
class QStandardItemModel;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;
class TqzDBGrid;

class TfApurarFerias : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfApurarFerias(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarFerias() override;

    // Columns of cdsData.
    enum { colInicio, colFim, colSituacao, colProcessar };

    QLabel *lblTitulo, *lbMensagem;
    TqxEditButton *edMatricula;
    TqxEdit *edNoEmpregado, *edDtAdmissao, *edDtRescisao, *edTempoServico;
    TqzDBGrid *grdData;
    QStandardItemModel *cdsData;
    QPushButton *btnProcessar, *btnSair;
    // The day the review counts to without a termination date (invalid: today).
    QDate Hoje;

    void FormCreate() override;
    void FormShow() override;
    void edMatriculaExit();
    void edMatriculaBtnClick();
    void grdDataCellClick(int coluna);
    void btnProcessarClick();
    void ApuraPeriodos();

private:
    TfdmKelvaran &dm() const;
    int matricula() const;
    TfdmKelvaran *prvDm;
};

extern TfApurarFerias *fApurarFerias;
