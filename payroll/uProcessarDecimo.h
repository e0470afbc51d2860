#pragma once
// "Pagamento de Décimo Terceiro Salário": previews and processes the first
// or the second instalment of the 13th salary of one employee or of every
// employee still employed, has the results stored with their collection
// rows (the engine of uCalculoDecimo does the computing and the writing)
// and asks the report module for the payslips, guides and collection
// documents. The options live in [PagamentoDecimoTerceiroSalario] of
// "Kelvaran.ini".
#include "payroll/uCalculoDecimo.h"
#include "screens/uFormPadrao.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TDocumentosDaExecucao;
class TExecucaoMes;
struct TPedidoDocumento;
class TqxAndamento;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;
class TqxRadio;

// Section of the screen's options in "Kelvaran.ini".
inline constexpr const char *SECAO_PAGAMENTO_DECIMO = "PagamentoDecimoTerceiroSalario";

class TfProcessarDecimo : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfProcessarDecimo(QWidget *parent = nullptr);
    ~TfProcessarDecimo() override;

    // The database the screen works on; the program's own when none is set.
    TfdmKelvaran *DBObject = nullptr;

    QMenuBar *MainMenu;
    QMenu *mnuDecimo;
    QAction *mnuSelecionarEmpregado, *mnuCalcularPrevia, *mnuProcessarDecimo, *mnuLimparTela,
        *mnuVerHistorico, *mnuAliquotasIR, *mnuAliquotasINSS, *mnuSair;
    QToolBar *ToolBar;
    QToolButton *btnSelecionarEmpregado, *btnPrevia, *btnProcessar, *btnLimpar, *btnHistorico,
        *btnAliquotasIR, *btnAliquotasINSS, *btnSalariosMinimos, *btnSair;
    QLabel *lblNome, *lblDatas, *lblSalario;
    TqxEditButton *edMatricula, *edDtEmissao;
    TqxEdit *edAno, *edMes;
    TqxRadio *chkPrimeiraParcela, *chkSegundaParcela, *chkPDF, *chkHTML;
    QCheckBox *chkContrachequeGeral, *chkContrachequeRecibo, *chkGPS, *chkDARF, *chkSemPolegar, *chkMensagem,
        *cbEmpregadoCorrente, *chkReporINSS, *chkPisoSalarial;
    QPushButton *btnOpcoesPadrao;
    QTabWidget *pcDecimo; // object name "PageControl"
    QWidget *tabPrevia, *tabProcessamento;
    QTreeWidget *listContracheque;
    QLabel *lbAliqINSSEmpregado, *lbAliqINSSEmpregador, *lbINSSEmpregador, *lbValorGPS, *lbAtencao;
    QPlainTextEdit *memProcessamento;
    QListWidget *listDocumentos;
    QProgressBar *pbProcessamento;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // ---- commands ------------------------------------------------------------------
    void SelecionarEmpregadoClick();
    void ObterPreviaClick();
    void ProcessarClick();
    void LimparTelaClick();
    void VerHistoricoClick();
    void AliquotasIRClick();
    void AliquotasINSSClick();
    void SalariosMinimosClick();
    void OpcoesPadraoClick();
    // Leaving the employee number: the employee is chosen.
    void edMatriculaExit();
    // The page control's change.
    void PageControlChange();
    void PrimeiraParcelaClick();
    void SegundaParcelaClick();
    void listDocumentosDblClick();

    void LeOpcoes();
    void GravaOpcoes();
    void ObtemMensagem();

    // The computation state of the last preview or of the last employee
    // processed.
    const TResultadoDecimo &Resultado() const;
    // True while a processing run goes on (the commands are disabled).
    bool Processando() const { return prvProcessando; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    TfdmKelvaran &Banco() const;
    TParcelaDecimo Parcela() const;
    // The employee pick list; a row chosen goes into "Matrícula" and the
    // employee it names is loaded, as after typing the number. Left without
    // a choice, the screen stays as it was.
    void PesquisaEmpregado();
    // The first activation: year, month and issue date of today.
    void PrimeiraAtivacao();
    void CopiaEmpregadoEscolhido();

    void LimpaEmpregadoEscolhido();
    void MostraInformacoes();
    void MontaPrevia();
    void HabilitaComandos(bool habilita);
    void Log(const QString &linha);
    // The documents the options ask for an employee processed (none
    // without the report module).
    QList<TPedidoDocumento> PedidosDocumentos(const TCalculoDecimo &calculo);
    // Makes them; false when one could not be made (its failure logged).
    bool EmiteDocumentos(const TCalculoDecimo &calculo);
    // Runs a document and lists its first two file names; a failure is
    // written to the log, the run goes on and the answer is false. During a
    // run its files are written on other threads and listed by
    // ListaDocumentos.
    bool Documento(const std::function<QString()> &emite);
    // The documents of the run written so far, in the order asked for: each
    // file into the list once whole on disk, each failure into the log;
    // with `espera`, all of them, waiting for the last. The employees whose
    // documents are all written wait for them no more (outside a batch's
    // transaction: GravaDocumentosFeitos).
    void ListaDocumentos(bool espera);
    void GravaDocumentosFeitos();
    void MostraPagina(QWidget *pagina);

    std::unique_ptr<TCalculoDecimo> prvCalculo;
    bool prvPrimeiraVez = true;
    bool prvProcessando = false;
    // during a run: the pace of the log and the progress bar, and the
    // documents being written
    TqxAndamento *prvAndamento = nullptr;
    TDocumentosDaExecucao *prvDocumentos = nullptr;
    TExecucaoMes *prvExecucao = nullptr;
    QList<int> prvDocumentosFeitos;
    QString prvMensagem;
    int prvContador = 0;
    // The chosen employee, kept apart from the working entry.
    QString prvMatAnt;
    double prvSalAnt = 0;
    QDate prvDtAdmAnt;
    int prvQtAnt = 0;
    QString prvCoEmpregador, prvUF = QStringLiteral("BR"), prvMunicipio = QStringLiteral("0");
};

extern TfProcessarDecimo *fProcessarDecimo;
