#pragma once
// "Pagamento de Salários": previews the monthly salary of one employee and
// processes it for that employee or for every active one, with the payslips
// and collection documents of each.
#include "payroll/uCalculoSalario.h"
#include "screens/uFormPadrao.h"

#include <QDate>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TDocumentosDaExecucao;
class TExecucaoMes;
class TfdmKelvaran;
struct TPedidoDocumento;
class TqxAndamento;
class TqxEdit;
class TqxEditButton;

class TfProcessarSalario : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfProcessarSalario(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfProcessarSalario() override;

    QToolBar *ToolBar;
    QToolButton *btnSelecionar, *btnPrevia, *btnProcessar, *btnLimpar, *btnHistorico, *btnAliquotasIR,
        *btnAliquotasINSS, *btnSalariosMinimos, *btnSair;
    QMenuBar *MenuSalarios;
    QLabel *lblNome, *lblDatas, *lblSalarioAtual, *lblSalarioMensal;
    TqxEditButton *edMatricula, *edDtEmissao;
    TqxEdit *edAno, *edMes;
    QRadioButton *chkPDF, *chkHTML;
    QCheckBox *chkEmpregadoCorrente, *chkContrachequeGeral, *chkContrachequeRecibo, *chkNaoCalcularDiferencasFerias,
        *chkNaoRecalcularMediasDecimo, *chkPisoSalarial, *chkMensagem, *chkGPS, *chkDARF, *chkSemPolegar,
        *chkCalcularAdicionalNoturno, *chkCalcularVTSemConsiderarFaltas, *chkReporINSSSalario, *chkReporINSSFerias;
    QPushButton *btnOpcoesPadrao;
    QTabWidget *PageControl;
    QWidget *tabPrevia, *tabProcessamento;
    QLabel *lbAtencao;
    QGroupBox *grpInformacoesGerais, *grpFerias, *grpGPS;
    QLabel *lblAliqINSSEmpregado, *lblAliqINSSEmpregador, *lblNSSEmpregador, *lblAliqValeTransp, *lblAliqMoradia,
        *lblINSSFeriasEmp, *lblINSSFeriasPat, *lblValorGPS;
    QTreeWidget *listContracheque;
    QPlainTextEdit *memProcessamento;
    QListWidget *listDocumentos;

    // The commands.
    void SelecionarEmpregado();
    void Previa();
    void Processar();
    void LimparTela();
    void OpcoesPadrao();

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void TrazidaParaFrente() override;

    // The computation of the chosen employee (or of the last one processed).
    const TCalculoSalario &Calculo() const { return *prvCalculo; }
    int Contador() const { return prvContador; }
    // Asks the payslip message of a run (tests answer it).
    std::function<QString()> PerguntaMensagem;

private:
    TfdmKelvaran &dm() const;
    void PropoeMes();
    void LeOpcoes();
    void GravaOpcoes();
    TOpcoesSalario Opcoes() const;
    void EscolheEmpregado();
    // The employee's name, current salary and dates, read now and shown;
    // none when no employee has the number.
    struct TEmpregadoMostrado
    {
        double Salario;
        QDate Demissao;
    };
    std::optional<TEmpregadoMostrado> MostraEmpregado(int numero);
    void CarregaEmpregadoAba();
    void AtualizaSalarioMes();
    void MostraInformacoes();
    void MontaPrevia();
    void MostraPeriodos();
    QString ObtemMensagem();
    // The documents the options ask for an employee processed (none
    // without the report module).
    QList<TPedidoDocumento> PedidosDocumentos(const TCalculoSalario &c);
    // Makes them; false when one could not be made (its failure logged).
    bool EmiteDocumentos(const QList<TPedidoDocumento> &pedidos);
    // A stored employee's documents waiting for his employer's month total.
    struct TDocumentosEmpregado
    {
        int Matricula = 0;
        QList<TPedidoDocumento> Pedidos;
        int Empregador = 0; // its month's total awaited (0: none)
    };
    // The documents of the run written so far, in the order asked for:
    // each file into the list once whole on disk, each failure into the
    // log; with `espera`, all of them, waiting for the last. The employees
    // whose documents are all written wait for them no more (outside a
    // batch's transaction: GravaDocumentosFeitos).
    void ListaDocumentos(bool espera);
    void GravaDocumentosFeitos();
    void Registra(const QString &linha);
    void HabilitaComandos(bool sim);
    bool NumeroEmpregado(int &numero) const;

    TfdmKelvaran *prvDm;
    std::unique_ptr<TCalculoSalario> prvCalculo;
    QString prvMatricula; // the chosen employee
    bool prvPrimeiraVez = true;
    QString prvMensagem;
    int prvContador = 0;
    bool prvOcupado = false;
    // during a run: the pace of the log and the progress, and the
    // documents being written
    TqxAndamento *prvAndamento = nullptr;
    TDocumentosDaExecucao *prvDocumentos = nullptr;
    TExecucaoMes *prvExecucao = nullptr;
    QList<int> prvDocumentosFeitos;
};

extern TfProcessarSalario *fProcessarSalario;
