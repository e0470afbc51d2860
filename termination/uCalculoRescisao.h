#pragma once
// The termination of one household employee's contract: the motive lines and
// the rules that tie initiative, motive, notice type and dates together while
// they are filled in, the notice and the fixed-term indemnity, the 13th
// salary, the vacation and the overtime and night-premium averages owed, the
// amounts of the termination month, and the computation that adds them up into the
// credits, debits, INSS, income tax, FGTS, fine, SAT and FGTS indemnity. No
// widget here: the termination screen fills the inputs, calls the steps and
// shows what the result and the input state say.
#include "rules/uRegrasBancoHoras.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TfdmKelvaran;

// ---- motives --------------------------------------------------------------------------

// The motive line of a code ("02" -> "02 Despedida sem justa causa, pelo
// empregador"); empty for an unknown code.
QString LinhaMotivoRescisao(const QString &codigo);
// The motive code: the first two characters of the motive text.
QString CodigoMotivoRescisao(const QString &motivo);
// True for the codes a termination accepts (01 to 10, 14, 49, 17, 27, 33).
bool MotivoRescisaoValido(const QString &motivo);
// The motive lines offered for an initiative ("Empregador", "Empregado",
// "Ambos", any case) by the program's release number, and the position of
// the initiative's default line; an empty list and -1 for another text.
QStringList MotivosRescisao(const QString &iniciativa, int release, int *padrao = nullptr);
// The release number of the running program (its product version as a whole
// number; 0 when it is not one).
int ReleasePrograma();
// The motive line of the motive word of a notice record ("SEM JUSTA CAUSA",
// "MORTE", "A PEDIDO", "ACORDO", any case); the word itself for another one.
QString MotivoDoAvisoPrevio(const QString &motivo);
// An initiative or notice type written in lower case, the known words
// ("empregador", "empregado", "ambos", "trabalhado", "indenizado") with an
// initial capital.
QString NormalizaIniciativaTipo(const QString &texto);

// ---- inputs -------------------------------------------------------------------------------

// The options of the termination screen that the computation reads.
struct TOpcoesRescisao
{
    bool IndenizarContrato = true;
    bool CalcularAdicionalNoturno = true;
    bool CalcularVTSemConsiderarFaltas = false;
    bool NaoProcessarBancoHoras = false;
    bool DispensarAvisoPrevio = false;
    bool NaoTributarAvisoIndenizado = true;
    bool NaoTributarAvisoIndenizadoDecimo = false;
    bool PermitirAvisoMotivo14ou49 = false;
    // vacation
    bool CalcularFeriasVencidas = true;
    bool CalcularFeriasProporcionais = true;
    bool CalcularDobrasFerias = true;
    bool CalcularFeriasAntecipadas = true;
    bool CalcularSaldosFerias = true;
    bool CalcularMediasHorasFeriasVencidas = true;
};

// What the screen loads for the employee and the five termination inputs.
struct TEntradaRescisao
{
    QString Matricula, Nome;
    double Salario = 0;
    QDate DtAdmissao;
    QDate DtFimContrato;          // end of the fixed-term contract; the admission day without one
    QDate DtOpcaoFGTS;            // invalid: no FGTS
    double AliqVTAtu = 0;         // transport voucher, percent
    double CargaHoraria = 44;
    // the notice record
    bool ExisteAviso = false;
    int QtDiasAviso = 0, QtDiasAjustados = 0, TempoServicoAviso = 0;
    QDate DtRescisaoEfetivaAviso;
    // the five inputs and what they give
    QString Iniciativa = QStringLiteral("Empregador");
    QString Motivo;
    QString Tipo = QStringLiteral("Trabalhado");
    QDate DtAviso, DtRescisao, DtProjetada;
    double TempoServico = 0;
    int PrazoAvisoPrevio = 0;
    double DepositosFGTS = 0;     // the FGTS balance typed by the user
    // due vacation and doubled periods typed by the user, used when the
    // periods are not reckoned (Opcoes.CalcularFeriasVencidas off)
    double QtFeriasVencidas = 0, QtDobrasFerias = 0;
};

// Monthly averages of overtime and night premium, and the same scaled for
// the notice.
struct TMediasRescisao
{
    double VrMediaHorasExtras = 0, QtMediaHEDiurnas = 0, VrMediaHEDiurnas = 0, VrMediaDSRHEDiurnas = 0;
    double QtMediaHENoturnas = 0, VrMediaHENoturnas = 0, VrMediaDSRHENoturnas = 0;
    double VrMediaAdicionalNoturno = 0, QtMediaHRAdNoturno = 0, VrMediaAdNoturno = 0, VrMediaDSRAdNoturno = 0;
    // The 13th salary's and the proportional vacation's groups: the month's
    // average of the overtime and of the night premium (value + reflection)
    // before the lines above take their twelfths of it; a twelfth the notice
    // adds carries it besides the salary. Kept also when the termination
    // itself earns no twelfth.
    double VrMensalHorasExtras = 0, VrMensalAdicionalNoturno = 0;
    // The month's averages themselves, line by line, for weighting them
    // again by other twelfths.
    TMediasHorasExtras MensalHorasExtras{};
    TMediasAdicionalNoturno MensalAdicionalNoturno{};
};

// The 13th salary, vacation and averages of the termination.
struct TDecimoFeriasRescisao
{
    QDate DtIniPeriodo;           // start of the open acquisition period
    int QtPeriodosApurados = 0;   // acquisition periods examined by the vacation walk
    // complete periods without any vacation row, which the walk counts as
    // due, and those of them owed in double (0 when the counts are typed)
    int QtPeriodosSemFerias = 0, QtPeriodosSemFeriasEmDobro = 0;
    // the periods lost to a leave, named ("período ... perdido: ..."); none
    // of them is due, and the next starts on the return to work
    QStringList PeriodosPerdidos;
    double AvosDecimoProporcional = 0, AvosDecimoAvisoIndenizado = 0;
    double AvosFeriasProporcionais = 0, AvosFeriasAvisoIndenizado = 0;
    double VrDecimoProporcional = 0, VrDecimoIndenizadoProjecao = 0, VrAdiantamentoDecimo = 0;
    double INSSPagoDecimoEmp = 0, INSSPagoDecimoPat = 0, IRRFPagoDecimo = 0;
    double VlrFerVen = 0, VlrAdFerVen = 0, VlrFerPro = 0, VlrAdFerPro = 0;
    double VrFeriasIndenizadasProjecao = 0, VrAdicionalFeriasIndenizadasProjecao = 0;
    double QtFeriasVencidas = 0, QtDobrasFerias = 0, VrDobrasFerias = 0, VrTercoDobrasFerias = 0;
    double VrMediaHEFeriasVencidasDobra = 0, VrMediaAdNoturnoFeriasVencidasDobra = 0;
    // Vacation paid in advance, for periods not complete at the termination:
    // its days (enjoyed and sold) cover the days the open period earned,
    // those the notice adds too, so only the balance is paid; the days paid
    // beyond them are taken back at what was paid for them ("Férias pagas
    // antecipadamente (N dias)"). Kept here and counted in the debits; only
    // the processing writes the amount as the employee's repayment movement
    // (AtualizaReposicaoFerias).
    double QtDiasFeriasAntecipadas = 0, VrFeriasAntecipadas = 0;
    // averages of the 13th salary and of proportional and due vacation
    TMediasRescisao MediaDecimo, MediaFeriasPro, MediaFeriasVen;
};

// ---- results -------------------------------------------------------------------------------

// A credit movement group of the month for the preview list.
struct TMovimentoCredito
{
    int RecId = 0;
    QString Descricao;
    double Valor = 0;
    QString INSS, IRRF, FGTS;
};

// Everything the termination works out.
struct TResultadoRescisao
{
    // salary of the month
    int DiasMesAnterior = 0, DiasRescisao = 0, DiasMaternidade = 0;
    double VrSalarioMesAnterior = 0, VrSalarioMesRescisao = 0, VrFaltas = 0, VrAtrasos = 0;
    double ValeTransporte = 0, SalarioMaternidade = 0, AuxilioAcidentario = 0;
    // notice and indemnities
    double VrAvisoEmpregador = 0, VrAvisoEmpregado = 0;
    double IndenizacaoEmpregador = 0, IndenizacaoEmpregado = 0;
    int DiasQuebraEstabilidade = 0;
    double VrQuebraEstabilidade = 0;
    // 13th salary and vacation, and the notice averages (monthly, then
    // scaled by the notice days)
    TDecimoFeriasRescisao DF;
    TMediasRescisao MediaAviso;
    // the details of the vacation reckoning, one line each
    QStringList Detalhes;
    // vacation enjoyed in the month (SaldoFeriasParaSF: its pay and third,
    // as the family allowance's base counts them)
    int QtDiasFerias = 0;
    double VrFeriasMes = 0, VrAdicionalMes = 0, SaldoFeriasParaINSS = 0, SaldoFeriasParaSF = 0,
           INSSEmpregadoFerias = 0;
    // INSS still to collect
    double INSSEmpARecolher = 0, INSSPatARecolher = 0, INSSARecolher = 0, SFFerias = 0;
    // overtime and night premium of the month, time bank
    TRegArrayHoraExtra RegArrayHoraExtra;
    double QtHEDiurnasResc = 0, VrHEDiurnasResc = 0, VrDSRHEDiurnasResc = 0;
    double QtHENoturnasResc = 0, VrHENoturnasResc = 0, VrDSRHENoturnasResc = 0, VrHorasExtrasRescisao = 0;
    double QtHRAdNoturnoResc = 0, VrAdNoturnoResc = 0, VrDSRAdNoturnoResc = 0, VrAdicionalNoturnoRescisao = 0;
    TRegBancoHoras RegBanco;
    // movements of the month
    double VlrFinCred = 0, VlrFinCredComINSS = 0, VlrFinCredComIRRF = 0, VlrFinCredComFGTS = 0;
    double VlrFinCredRescisao = 0, VlrFinCredRescisaoComINSS = 0, VlrFinCredRescisaoComIRRF = 0,
           VlrFinCredRescisaoComFGTS = 0;
    double VlrFinFGTSAnt = 0, VlrFinFGTSResc = 0, VlrFinCredSalario = 0, VlrAdiantamentoSalarial = 0, VlrFinDeb = 0;
    QList<TMovimentoCredito> MovFinanceiroCredito;
    // family allowance
    double CotasSF = 0, BaseCalculoSF = 0, VrSalarioFamilia = 0;
    // totals
    double TotalCreditos = 0, TotalDebitos = 0, ValorLiquido = 0;
    // INSS: the contribution bases of the month and of the 13th salary (the
    // pay capped at the ceiling, BaseContribuicaoINSS), GILRAT's too
    double BaseCalculoINSSRescisao = 0, BaseCalculoINSSDecimo = 0;
    TRegINSS RegINSSPat, RegINSSEmp;
    double INSSPatSalario = 0, VrINSSPatDecimo = 0, VrINSSEmpSalario = 0, VrINSSEmpDecimo = 0;
    // income tax
    double BaseCalculoIRRFRescisao = 0, ImpostoRenda = 0, BaseCalculoIRRFDecimo = 0, IR13Sal = 0, IRFerias = 0;
    QString CodAfastamento;
    // FGTS
    double BaseFGTSMesAnterior = 0, FGTSMesAnt = 0, BaseFGTSMesRescisao = 0, FGTSMesResc = 0;
    double BaseFGTSDecimo = 0, VrFGTSDecimo = 0, BaseFGTSAvisoIndenizado = 0, FGTSVerbas = 0;
    double FGTSSaldo = 0, FGTSMulta = 0;
    bool CalculouFGTS = false;    // the employee has an FGTS option date
    // SAT and FGTS indemnity
    double BaseCalculoSATRescisao = 0, BaseCalculoSATDecimo = 0, VrSATRescisao = 0, VrSATDecimo = 0;
    double VrIcFGTSMesAnterior = 0, VrIcFGTSMesRescisao = 0, VrIcFGTSDecimo = 0, VrIcFGTSAvisoIndenizado = 0;
    // GPS guide of the documents
    double ValorGPSEmp = 0, ValorGPSPat = 0;
    // the trial contract still running at the termination date
    bool EmContratoExperiencia = false;
};

// What the exit rules of the inputs ask of the screen besides the inputs.
struct TEfeitosEntrada
{
    QString Mensagem;             // a message box to show, then the focus
    QString Foco;                 // object name of the control to focus; empty: none
    bool MotivosRecarregados = false;
    QStringList Motivos;          // the new motive list when reloaded
    int IndiceMotivo = -1;
    bool AlteraDtRescisaoHabilitada = false;
    bool DtRescisaoHabilitada = true;
    bool AlteraDepositosFGTS = false;  // balance and fine to "0", the balance enabled as below
    bool DepositosFGTSHabilitado = false;
    bool DesmarcaDispensarAviso = false;
    bool MostraServico = false;   // edTempoServico and edPrazoAviso show the service and notice days
};

class TCalculoRescisao
{
public:
    explicit TCalculoRescisao(TfdmKelvaran &dm);

    TEntradaRescisao Entrada;
    TOpcoesRescisao Opcoes;
    TResultadoRescisao R;

    // The exit rules of the five inputs, on Entrada; each returns what the
    // screen must do besides showing the inputs again.
    TEfeitosEntrada edIniciativaExit(int release);
    TEfeitosEntrada edMotivoExit();
    TEfeitosEntrada edTipoExit();
    TEfeitosEntrada edDtAvisoExit();
    TEfeitosEntrada edDtRescisaoExit();
    // Corrects motive and type against the fixed-term contract.
    void AjustaMotivoContratoPrazo();
    // True when the notice start takes a date: only for a worked notice
    // without a notice record. An indemnified notice has no notice period,
    // so a start typed there would move the termination date by the notice
    // days; every rule that makes the notice indemnified empties the start.
    bool DtAvisoHabilitada() const;
    // The notice as the inputs give it, whatever order they were typed in:
    // the service time, the notice days (none for a motive that owes no
    // notice, nor inside a fixed-term contract), the projected end of an
    // indemnified notice the employer pays, and the termination date a
    // worked notice's start sets. Every exit rule ends with it and the
    // preview and the processing run it before they compute, so the boxes
    // show the notice the computation pays.
    void AtualizaAviso();
    // True when the motive owes a notice to either side.
    bool TemAvisoPrevio() const;
    // A worked notice without its start: neither worked nor paid, refused
    // by the preview and the processing.
    bool AvisoTrabalhadoSemInicio() const;

    // The computation: every amount from the inputs. It writes nothing: the
    // vacation repayment it works out stays in R.DF.VrFeriasAntecipadas.
    void CalculaRescisao();
    void LimpaValores();

    // Its steps, in their order.
    void CalculaAvosDecimoRescisao();
    void CalculaAvosFeriasRescisao();
    void CalculaMediaHorasExtrasAviso();
    void CalculaMediaAdicionalNoturnoAviso();
    void CalculaMediaHorasExtrasDecimo();
    void CalculaMediaAdicionalNoturnoDecimo();
    void CalculaFeriasMesRescisao();
    void CalculaAvisoPrevio();
    void CalculaIndenizacaoContrato();
    void CalculaQuebraEstabilidade();
    int CalculaDiasEstabilidade();
    void CalculaSaldoSalario();
    void CalculaDecimoRescisao();
    void CalculaFeriasRescisao();
    void CalculaBancoHorasRescisao();
    void CalculaINSSARecolher();
    void CalculaHorasExtrasMesRescisao();
    void CalculaAdicionalNoturnoMesRescisao();
    void CalculaSalarioFamiliaRescisao();
    // The averages of proportional vacation over the open period, and of one
    // due period for the days it pays (MediasDosDias; added to the due group,
    // the doubled part also to the double-pay averages).
    void CalculaMediaHorasExtrasFeriasProporcionais(const QDate &inicio, const QDate &fim);
    void CalculaMediaAdicionalNoturnoFeriasProporcionais(const QDate &inicio, const QDate &fim);
    void CalculaMediaHorasExtrasFeriasVencidas(const QDate &inicio, const QDate &fim, const QDate &rescisao,
                                               int dias);
    void CalculaMediaAdicionalNoturnoFeriasVencidas(const QDate &inicio, const QDate &fim, const QDate &rescisao,
                                                    int dias);
    // The averages of a range for the members above (the hourly wage 0 and
    // no date: those of the range's last month).
    TMediasHorasExtras MediasHorasExtras(const QDate &primeiro, const QDate &ultimo, double salarioHora,
                                         const QString &dataRef);
    TMediasAdicionalNoturno MediasAdicionalNoturno(const QDate &primeiro, const QDate &ultimo,
                                                   double salarioHora, const QString &dataRef);
    double CalculaSalarioMaternidade(int divisor, int dias, int mes, int ano, double salario);
    double CalculaAuxilioAcidentario(int divisor, int dias, int mes, int ano, double salario);
    // The credit movements of the range grouped by description and flags.
    QList<TMovimentoCredito> CarregaMovimentoFinanceiro(const QDate &primeiro, const QDate &ultimo,
                                                        const QString &categoria);

    // The motive code of the current motive.
    QString Codigo() const { return CodigoMotivoRescisao(Entrada.Motivo); }
    // The initiative the notice's days and averages are counted by
    // (IniciativaAvisoPrevio): the employer's in an indirect termination.
    QString IniciativaAviso() const;

    // ---- the vacation repayment movement (writes) ----
    // These write to Reg_Finc and open no transaction of their own: they run
    // only inside the caller's EmTransacao (with repeteChaveDuplicada, since
    // the row takes a next number) and raise EKelvaran when called outside
    // one. The computation never calls them.
    // Deletes the employee's repayment movements.
    void EliminaReposicaoFerias() const;
    // Writes one repayment movement of `valor` on the termination date
    // (nothing for 0).
    void GravaReposicaoFerias(double valor) const;
    // The repayment as the last computation worked it out: the employee's
    // repayment movements deleted, then one of R.DF.VrFeriasAntecipadas
    // written when it is above 0. Run inside the processing's transaction.
    void AtualizaReposicaoFerias() const;

private:
    // AtualizaAviso, a failure of the day counts keeping what was shown
    // (a failing read still ends the command)
    void AtualizaAvisoSemFalha();
    // AtualizaAviso when a date is typed, its boxes shown
    void MostraAvisoDasDatas(TEfeitosEntrada &e);
    bool DiasFeriasPorFaltas(const QDate &inicio, const QDate &fim);
    // The vacation paid in advance against the `dias` the open period
    // earned to the termination and those the notice adds (step 9b of the
    // vacation).
    void AbateFeriasAntecipadas(double dias);
    bool MediasFeriasVencidasDevidas(const QDate &inicio, const QDate &fim);
    double DebitosDoMes(const QDate &primeiro, const QDate &ultimo);
    void EscalaMediasAviso(double n);
    QString Ano() const;
    QString Mes() const;

    TfdmKelvaran &prvDm;
    // the acquisition periods up to the termination, by the one rule
    QList<TPeriodoAquisitivo> prvPeriodos;
};

// What the screen shows of a loaded employee besides the inputs.
struct TDadosEmpregadoRescisao
{
    QString Nome;
    double Salario = 0;
    QDate DtAdmissao, DtDemissao;
    QString Municipio = QStringLiteral("0");  // the employer's municipality code
    QString Foto;                              // Foto_txt, relative to the database folder
    bool ContratoRescindido = false;
    bool ContratoPrazo = false;                // a fixed-term contract (DtFimContrato is its end)
};

// Loads employee `matricula` into `entrada` (key, name, salary, dates,
// dependants, rates, weekly hours, the end of a fixed-term contract moved by
// sick-leave aids; 44 weekly hours when the register holds 0 or
// `cargaHorariaPadrao`). False, and nothing changed, when there is no such
// employee.
bool CarregaEmpregadoRescisao(TfdmKelvaran &dm, int matricula, bool cargaHorariaPadrao, TEntradaRescisao &entrada,
                              TDadosEmpregadoRescisao &dados);
// Loads the employee's notice record into `entrada` (initiative, type,
// motive line, dates and day counts; ExisteAviso); False without one.
bool CarregaAvisoPrevioRescisao(TfdmKelvaran &dm, int matricula, TEntradaRescisao &entrada);

// What the screen tells before a termination is processed when the vacation
// walk found complete periods with no vacation recorded (they are paid as
// due, perhaps in double): how many, and where to record those taken. ""
// when there are none.
QString AvisoPeriodosSemFerias(const TDecimoFeriasRescisao &df);
// The periods lost to a leave as the preview names them ("" when none).
QString AvisoPeriodosPerdidos(const TDecimoFeriasRescisao &df);

// The descriptions of the vacation repayment movements: the one written
// now and an older one, both deleted before a new one is written.
inline constexpr const char *DESCRICAO_REPOSICAO_FERIAS =
    "RESCISÃO: Férias - Reposição de valores antecipados - Acerto automático";
inline constexpr const char *DESCRICAO_REPOSICAO_FERIAS_ANTIGA =
    "RESCISÃO: Reposição de férias antes de um ano - Acerto automático";

// The repayment movement of employee `matricula`, as the methods of the same
// names: no transaction of their own, EKelvaran outside the caller's one.
// Deletes the employee's "D" rows whose description starts with either
// description above ("Erro ao eliminar reposição de férias!" on failure).
void EliminaReposicaoFerias(TfdmKelvaran &dm, const QString &matricula);
// Inserts one "D" row of `valor` (two decimals, no INSS, IRRF or FGTS) dated
// `data` with the next number of that date; nothing for 0 ("Erro ao
// calcular reposição de férias!" on failure).
void GravaReposicaoFerias(TfdmKelvaran &dm, const QString &matricula, const QDate &data, double valor);

// The vacation already paid for acquisition periods not complete on `data`
// (the open one): the days granted, sold days included, and all that was
// paid for them (the vacation pay, its averages and one third, the sold
// days and their third).
struct TFeriasAntecipadas
{
    double Dias = 0;
    double Valor = 0;
};
TFeriasAntecipadas RecuperaFeriasAntecipadas(TfdmKelvaran &dm, const QString &matricula, const QDate &data);
