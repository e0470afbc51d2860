#pragma once
// "Pagamento de Vale-transporte": one employee's voucher entries of a month
// and their totals, printed as the voucher receipt. Writes nothing to the
// database.
#include "screens/uFormPadrao.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfValeTranspPagar : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfValeTranspPagar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfValeTranspPagar() override;

    QMenuBar *MenuVale;
    QToolBar *ToolBar;
    QToolButton *btnSelecionar, *btnCalcular, *btnImprimir, *btnVisualizar, *btnExit;
    QLabel *lblNome, *lblDatas, *lblSalario;
    TqxEditButton *edMatricula;
    TqxEdit *edtAno, *edtMes, *edQuantidade;
    QLineEdit *edValor;
    QCheckBox *chkSemPolegar, *chkQuantidade, *chkMensagem;
    QPlainTextEdit *memValeTransp;

    bool PrimeiraVez = true;
    bool prvSalvarOpcoes = false;
    // the chosen employee; empty until one is chosen
    QString Matricula;
    int QtdValeTransporte = 0;
    double VlrValeTransporte = 0;
    QString Mensagem;
    // Tests answer the pick list and the message dialog here.
    std::function<std::optional<int>()> EscolheEmpregado;
    std::function<QString()> PerguntaMensagem;

    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void CarregaOpcoes();
    void SalvaOpcoes();
    void SelecionarEmpregado();
    void edMatriculaExit();
    void CalculaPrevia();
    void btnCalcularClick();
    void edQuantidadeExit();
    void Imprimir(bool visualizar);

private:
    TfdmKelvaran &dm() const;
    void opcaoClicada();
    TfdmKelvaran *prvDm;
};

extern TfValeTranspPagar *fValeTranspPagar;
