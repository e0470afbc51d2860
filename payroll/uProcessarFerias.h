#pragma once
// The vacation payment screen: the user picks the employee, the acquisition
// period and the vacation start, previews the vacation payslip and processes
// it, which stores the Ferias row (through the vacation engine) and produces
// the chosen documents. Options live in [PagamentoFerias] of the settings.
#include "payroll/uCalculoFerias.h"
#include "screens/uFormPadrao.h"

#include <QDate>

#include <optional>

class QAction;
class TConsultaBanco;
class TLeiturasEmpregado;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TqxEdit;
class TqxEditButton;

class TfProcessarFerias : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfProcessarFerias(QWidget *parent = nullptr);
    ~TfProcessarFerias() override;

    QToolBar *ToolBar;
    QToolButton *btnSelecionar, *btnCalcularPrevia, *btnProcessar, *btnClear, *btnHistorico, *btnAliquotasIR,
        *btnAliquotasINSS, *btnSalariosMinimosRegionais, *btnExit;
    QMenuBar *MainMenu;
    QMenu *mnuFerias;
    QAction *mnuSelecionar, *mnuCalcularPrevia, *mnuProcessar, *mnuClear, *mnuHistorico, *mnuAliquotasIR, *mnuSair;
    QLabel *lblNome, *lblDatas, *lblSalario, *lblSalarioBase;
    TqxEditButton *edMatricula, *edDtIniAquisic, *edDtIniFerias, *edDtEmissao;
    TqxEdit *edDtFimAquisic, *edDtFimFerias, *edDiaRepousoRemunerado;
    QSpinBox *edDiasFracionados;
    QLabel *lbMensagem;
    QCheckBox *chkNotificacao, *chkDARF, *chkAbonoPecuniario, *chkFeriasLivres, *chkSemPolegar, *chkMensagem,
        *chkContrachequeRecibo, *chkContrachequeGeral, *chkCargaHorariaPadrao, *chkDobraFerias, *chkIgualarAliquotas;
    QGroupBox *grpFormato;
    QRadioButton *chkPDF, *chkHTML;
    QPushButton *btnOpcoesPadrao;
    QTabWidget *PageControl1;
    QWidget *tabPrevia, *tabProcessamento;
    QLabel *lblQtFaltas, *lblQtDiasConcedidos, *lblQtDiasAbono, *lblQtDiasApurados, *lblQtDiasAuxDoenca;
    QLabel *lblAliqINSSEmpregado, *lblAliqINSSEmpregador, *lblContribINSSEmpregador;
    QTreeWidget *listContracheque;
    QTextEdit *memProcessamento;
    QListWidget *listDocumentos;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void TrazidaParaFrente() override;
    void FormClose() override;
    void mnuSelecionarClick();
    void edMatriculaBtnClick();
    void edMatriculaChange();
    void edMatriculaExit();
    void edDtIniAquisicExit();
    void edDtIniFeriasExit();
    void chkAbonoPecuniarioClick();
    void edDiasFracionadosChange();
    void chkCargaHorariaPadraoClick();
    void mnuCalcularPreviaClick();
    void mnuProcessarClick();
    void mnuClearClick();
    // No employee chosen: the header, the periods, the days and the preview
    // of the last one emptied (the number box and the focus left as they are).
    void LimpaEmpregado();
    void listDocumentosDblClick();
    void btnOpcoesPadraoClick();

    // The values of the last preview or processing.
    const TResultadoFerias &Resultado() const { return prvRes; }
    int FracaoMes() const { return prvRes.FracaoMes; }

private:
    // Reads the employee's row and shows it (name, salary, dates) with what
    // the steps read of it (admission, termination, employer); the row
    // stays for the caller's other columns. None when no employee has the
    // number (nothing shown changes).
    std::optional<TConsultaBanco> MostraEmpregado(int matricula);
    TEntradaFerias Entrada() const;
    // Entrada with what only the computation needs: the dependants and the
    // minimum tax. Either read failing stops the computation.
    TEntradaFerias EntradaCalculo();
    // The employee's dependants for the income tax of the start month; a
    // read that fails leaves none (not 0, not another employee's) and goes on.
    void LeDependentes(const QDate &inicio);
    // The employer's municipality ("" without an employer): its holidays.
    QString MunicipioEmpregador() const;
    // The loaded employee's reads of one command together (none without
    // an employee).
    std::optional<TLeiturasEmpregado> LeiturasDoEmpregado() const;
    // Why the vacation may not start on `ini` ("" when it may): the
    // admission, the year of service and the two days before a holiday or
    // the rest day.
    QString RecusaInicioFerias(const QDate &ini) const;
    // Why the vacation the boxes give may not be stored ("" when it may):
    // RecusaFerias with its days as the processing takes them.
    // (`saldo`: the period's balance it worked out, for the caller to ask
    // about with no second computation)
    QString RecusaGravacao(TResultadoFerias *saldo = nullptr);
    void ApuraSaldoFerias();
    void CalculaDataFimFerias();
    void CalculaFerias();
    void LimpaValores();
    void MontaPrevia();
    void MostraInformacoes();
    void ObtemMensagem();
    void EmiteContrachequeGeral();
    void EmiteContrachequeRecibo();
    void EmiteNotificacao();
    void EmiteDARF();
    void LeOpcoes();
    void GravaOpcoes();
    void MostraAviso(const QString &texto);
    void RegistraLog();
    void AdicionaDocumentos(const QString &arquivos);
    // The employee pick list; a row chosen goes into "Matrícula" and the
    // employee it names is loaded, as after typing the number (true). Left
    // without a choice, the screen stays as it was (false).
    bool EscolheEmpregado();
    // Opens another screen of the program by its class name.
    void AbreTela(const QString &classe);

    QString prvMatricula, prvNome, prvDiaRepouso, prvMensagem, prvCodigoEmpregador;
    // the documents of the run that could not be produced
    int prvDocumentosNaoGerados = 0;
    QDate prvDtAdmissao;
    double prvSalario = 0;
    double prvCargaHoraria = 44;
    // Read for the loaded employee and the start typed; empty until then
    // and after a read that failed.
    std::optional<int> prvQtDependentes;
    TResultadoFerias prvRes;
    bool prvCarregando = false;
    bool prvRescindido = false;
};

extern TfProcessarFerias *fProcessarFerias;

