#pragma once
// "Rescisão de Contrato": the user picks an employee, states initiative,
// motive, notice type and dates, sets the options and previews or processes
// the termination. The computation is the engine of uCalculoRescisao; this
// screen gathers its inputs, applies the exit rules the engine answers and
// shows the amounts. The document options live in [RescisaoContrato] of
// "Kelvaran.ini".
#include "screens/uFormPadrao.h"
#include "termination/uCalculoRescisao.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TfdmKelvaran;
class TqxEdit;
class TLeiturasEmpregado;
class TqxEditButton;

inline constexpr const char *SECAO_RESCISAO_CONTRATO = "RescisaoContrato";

class TfProcessarRescisao : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfProcessarRescisao(QWidget *parent = nullptr);
    ~TfProcessarRescisao() override;

    // The database the screen works on; the program's own when none is set.
    TfdmKelvaran *DBObject = nullptr;

    QMenuBar *MainMenu;
    QMenu *mnuFerias;
    QAction *mnuSelecionar, *mnuCalcular, *mnuProcessar, *mnuClear, *mnuHistorico, *mnuAliquotasIR,
        *mnuAliquotasINSS, *mnuSair;
    QToolBar *ToolBar;
    QToolButton *btnSelecionar, *btnCalcular, *btnProcessar, *btnClear, *btnHistorico, *btnAliquotasIR,
        *ntmAliquotasINSS, *btnSalariosMinimosRegionais, *btnExit;
    QLabel *lblNome, *lblDatas, *lblSalario, *lblAviso, *lblDtFimContrato;
    QTabWidget *PageControl;
    QWidget *tabCalculos, *tabDocumentos, *tabDetalhes;
    TqxEditButton *edMatricula, *edDtAviso, *edDtRescisao;
    QComboBox *edIniciativa, *edMotivo, *edTipo, *edReposicaoVaga;
    QLineEdit *edDtProjetada;
    TqxEdit *edTempoServico, *edPrazoAviso, *edQtFeriasVencidas, *edQtDobrasFerias, *edDepositosFGTS, *edMultaFGTS,
        *edINSSEmpregador, *edVrGPS, *edVrGPSRecolher;
    QTabWidget *PageControlOpcoes;
    QCheckBox *chkIndenizarContrato, *chkCargaHorariaPadrao, *chkCalcularAdicionalNoturno,
        *chkCalcularVTSemConsiderarFaltas, *chkNaoProcessarBancoHoras, *chkCalcularFeriasVencidas,
        *chkCalcularFeriasProporcionais, *chkCalcularDobrasFerias, *chkCalcularFeriasAntecipadas,
        *chkCalcularSaldosFerias, *chkCalcularMediasHorasFeriasVencidas, *chkDispensarAvisoPrevio,
        *chkNaoTributarAvisoIndenizado, *chkNaoTributarAvisoIndenizadoDecimo, *chkPermitirAvisoMotivo14ou49,
        *chkGerarTermoRescisao, *chkGerarTermoHomologacao, *chkGerarRecibo, *chkGPS, *chkDARF, *chkSemPolegar;
    QRadioButton *chkPDF, *chkHTML;
    QPushButton *btnOpcoesPadrao, *btnGerarRelatorio;
    QTreeWidget *listContracheque;
    QListWidget *listDocumentos;
    QTextEdit *memoDetalhes;
    QLabel *lbAtencao;
    QLabel *pnlFoto;  // the photograph, or "Sem foto"

    void FormCreate() override;
    void FormShow() override;

    // ---- commands ----
    void mnuSelecionarClick();
    void mnuCalcularClick();
    void mnuProcessarClick();
    void mnuClearClick();
    // No employee chosen: the header back to its captions and the employee's
    // number and name forgotten.
    void LimpaEmpregado();
    void mnuHistoricoClick();
    void mnuAliquotasIRClick();
    void mnuAliquotasINSSClick();
    void btnSalariosMinimosRegionaisClick();
    void btnOpcoesPadraoClick();
    void btnGerarRelatorioClick();
    void chkCalcularFeriasVencidasClick();
    void chkCalcularDobrasFeriasClick();
    void chkCargaHorariaPadraoClick();
    void UpQtdFeriasVencidasClick();
    void UpDownQtDobraFeriasClick();
    // ---- exit rules ----
    void edMatriculaExit();
    void edIniciativaExit();
    void edMotivoExit();
    void edTipoExit();
    void edDtAvisoExit();
    void edDtRescisaoExit();

    void LeOpcoes();
    void GravaOpcoes();
    void LimpaValores();
    void MostraValoresGPS();
    void MostraContracheque();

    // Produces the documents of the stored termination chosen by the options
    // and the termination date, listing each file written in listDocumentos.
    // A document that fails is not retried and undoes nothing: its message
    // is shown in the attention label and returned, and the next document is
    // produced. Call it after the termination is stored.
    QStringList GeraDocumentosRescisao();
    // Why the receipt, GPS or DARF ticked are not produced for the
    // termination date typed (the DAE's documents take their place from
    // 10/2015): one sentence, empty when each box ticked gives its document.
    QString DocumentosSubstituidosPeloDAE() const;

    // The working record of the last computation.
    const TCalculoRescisao &Calculo() const { return *prvCalculo; }
    // True while a command runs (the commands are disabled).
    bool Executando() const { return prvExecutando; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    TfdmKelvaran &Banco() const;
    // The loaded employee's reads of one command together (none without
    // an employee).
    std::optional<TLeiturasEmpregado> LeiturasDoEmpregado() const;
    void LeEntradas();
    void MostraEntradas();
    void AplicaEfeitos(const TEfeitosEntrada &e);
    // The notice worked out again from the inputs as they stand and shown;
    // False, with the box to fill named and focused, for a worked notice
    // without its start.
    bool AvisoDasEntradas();
    void CalculaRescisao(bool mensagem);
    void HabilitaComandos(bool habilita);
    void Progresso(const QString &texto);
    void HabilitaEntradas(bool habilita);

    // the documents of the stored termination
    void GeraTermoRescisao();
    void GeraReciboRescisao();
    void GeraGPSRescisao();
    void GeraDARFRescisao();
    void GeraDAERescisao();
    void GeraVerbasRescisorias();
    void GeraDAEGuiaRescisoria();
    void Documento(const std::function<QString()> &relatorio);
    QStringList prvFalhasDocumentos;
    double prvValorGPSEmp = 0, prvValorGPSPat = 0;

    std::unique_ptr<TCalculoRescisao> prvCalculo;
    bool prvExecutando = false;
    bool prvContratoRescindido = false;
    bool prvContratoPrazo = false; // the employee loaded has a trial (fixed-term) contract
    QString prvMunicipio = QStringLiteral("0");
};

extern TfProcessarRescisao *fProcessarRescisao;
