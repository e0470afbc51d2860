#pragma once
// "Central de Documentos": the documents the program wrote into the
// documents folder, listed by type, opened, sent to the trash, and e-mailed
// as attachments through one of the user's SMTP accounts ("emails.ini").
#include "screens/uFormPadrao.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QThread;
class QToolButton;
class QTreeWidget;
class QWidget;
struct TContaEmail;
class TInterrupcaoEnvio;

class TfCentralDocumentos2 : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfCentralDocumentos2(QWidget *parent = nullptr);
    ~TfCentralDocumentos2() override;

    QTabWidget *pgcCentral;
    QWidget *tsDocumentos, *tsMensagem, *tsEmails, *pnlDocumentos;
    // "Documentos"
    QListWidget *ListDocsFiltrados, *ListDocsSelecionados;
    QComboBox *cbFiltros;
    QToolButton *btnSelecionar, *btnLixeira, *btnAtualizar;
    QPushButton *btnMoveSelecionado, *btnMoveTodos, *btnLimpaTodos, *btnLimpaSelecionado;
    // "Mensagem"
    QLineEdit *edAssunto, *edEmailDestino, *edCopiaPara, *edEmailOrigem, *edSenha;
    QComboBox *cbAliases;
    QCheckBox *chkMostrarSenha, *chkExibirEmail;
    QRadioButton *rbAlta, *rbNormal, *rbBaixa;
    QPlainTextEdit *RichMensagem;
    QPushButton *btnEnviarEmail, *btnLimparMensagem;
    QLabel *pnlLogMensagem;
    // "Emails"
    QLineEdit *edServidorSMTP, *edEmail, *edPorta, *edAlias;
    QGroupBox *grpAutenticacao, *grpTLS;
    QRadioButton *rbAutenticacaoSim, *rbAutenticacaoNao, *rbNoTLS, *rbExplicitTLS, *rbImplicitTLS, *rbRequireTLS;
    QPushButton *btnLimparConfiguracoes, *btnIncluirEmail, *btnSalvar, *btnCancelar, *btnEditarEmail;
    QTreeWidget *ListEmails;

    // The selected account.
    QString prvAlias, prvServidorSMTP, prvEmail, prvPorta, prvAutenticacao, prvTLS;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;

    bool FiltraDocumentos(const QString &filtro);
    void CarregaContas();
    void CarregaConta(const QString &alias);
    bool ExisteAlias(const QString &alias) const;
    QString AssuntoPadrao() const;
    // True while a message is on its way.
    bool Enviando() const { return prvEnvio != nullptr; }

    void PageControlChange();
    void cbFiltrosChange();
    void btnAtualizarClick();
    void btnSelecionarClick();
    void ListDocsFiltradosDblClick();
    void ListDocsFiltradosMouseDown(Qt::MouseButton botao);
    void btnLixeiraDragDrop();
    void ListDocsSelecionadosDragDrop();
    void btnMoveSelecionadoClick();
    void btnMoveTodosClick();
    void btnLimpaTodosClick();
    void btnLimpaSelecionadoClick();
    void cbAliasesChange();
    void chkMostrarSenhaClick();
    void btnLimparMensagemClick();
    void btnEnviarEmailClick();
    void btnIncluirEmailClick();
    void btnLimparConfiguracoesClick();
    void ListEmailsDblClick();
    void btnSalvarClick();
    void btnCancelarClick();

signals:
    // A sending ended (sent or failed); the status line says which.
    void EnvioTerminado();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString ArquivoContas() const;
    QString TLSEscolhido() const;
    void EscolheTLS(const QString &modo);
    void MostraStatus(const QString &texto);
    void EnviaParaLixeira();
    void FimEnvio(const QString &erro);
    // Stops a sending under way and waits for its thread, which ends at
    // once: a silent server never holds the screen up.
    void InterrompeEnvio();
    void AjustaPainel();

    QThread *prvEnvio = nullptr;
    std::shared_ptr<TInterrupcaoEnvio> prvInterrupcao;
};

extern TfCentralDocumentos2 *fCentralDocumentos2;
