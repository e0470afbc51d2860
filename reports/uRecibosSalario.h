#pragma once
// "Documentos Analíticos": the stored salary payslips of a month, in either
// layout, printed for every selected employee in one run or previewed for
// one employee.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfRecibosSalario : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRecibosSalario(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRecibosSalario() override;

    QLabel *lbTipo;
    QRadioButton *radContrachequeGeral, *radContrachequeRecibo;
    TqxEditButton *edCodigo, *edNuEmpregado;
    TqxEdit *edNoEmpregador, *edNoEmpregado, *edMes, *edAno, *edMesVale, *edAnoVale;
    TqxEdit *edMensagem1, *edMensagem2, *edMensagem3;
    QCheckBox *chkAtivos;
    QSpinBox *edNuCopias;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;
    // The issue date worked out by the last click.
    QString DtEmissao;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoExit();
    void edCodigoBtnClick();
    void edNuEmpregadoExit();
    void edNuEmpregadoBtnClick();
    void btnImprimirClick();
    void btnVisualizarClick();

private:
    // The month and year checks, the voucher defaults, the issue date and
    // the message; false after a message.
    bool Prepara(QString &mensagem);
    // The employees chosen, in employer and number order.
    QList<int> Empregados();
    QString Contracheque(int matricula, const QString &mensagem, bool imprimir);
    TfdmKelvaran &Banco() const;
    TfdmKelvaran *prvDm;
};

extern TfRecibosSalario *fRecibosSalario;
