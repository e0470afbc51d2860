#pragma once
// "Movimento Financeiro (dobra)": creates or deletes the extra day's pay of
// an employee who worked on the paid rest day or on a holiday, as one credit
// movement of that day.
#include "screens/uFormPadrao.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfMovimentoDobra : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfMovimentoDobra(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfMovimentoDobra() override;

    QLabel *lblTitulo;
    TqxEditButton *edNuEmpregado, *edData;
    TqxEdit *edNoEmpregado, *edValorDia, *edDescricao;
    QRadioButton *rbDobraRepouso, *rbDobraFeriado;
    QPushButton *btnCriar, *btnExcluir, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void edNuEmpregadoExit();
    void edNuEmpregadoBtnClick();
    void edDataExit();
    void rbDobraRepousoClick();
    void btnCriarClick();
    void btnExcluirClick();

    // The description of the chosen kind.
    QString DescricaoDobra() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TfdmKelvaran &dm() const;
    // The common checks of "Criar" and "Excluir"; false stops.
    bool confere();
    TfdmKelvaran *prvDm;
};

extern TfMovimentoDobra *fMovimentoDobra;
