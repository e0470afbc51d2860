#pragma once
// The notice-period record of an employee: who gives notice, worked or
// indemnified, its length by service time, its end, the days actually to be
// worked, the suggested payment date and the place-and-date line of the
// letter. No widget here: the register screen gathers the inputs and shows
// what these routines answer.
#include <QDate>
#include <QString>
#include <optional>

class TfdmKelvaran;

// What the register needs of the employee and its employer.
struct TEmpregadoAviso
{
    QString Nome;
    QDate DtAdmissao;
    // end of the trial contract (its extension when there is one); invalid: none
    QDate DtFimContrato;
    QString Municipio = QStringLiteral("0"); // the employer's municipality, for local holidays
    QString LocalData;                       // the employer's city
};

// The employee `matricula`; nothing when there is no such employee.
std::optional<TEmpregadoAviso> CarregaEmpregadoAviso(TfdmKelvaran &dm, int matricula);
// The city of the employee's employer; empty without an employer.
QString RecuperaLocalData(TfdmKelvaran &dm, int matricula);

// The one motive of an initiative ("EMPREGADOR", "EMPREGADO", "AMBOS" in any
// case): "Sem justa causa", "A pedido", "Acordo"; empty for any other text.
QString MotivoAviso(const QString &iniciativa);

// The message that refuses a notice start, empty when it may start there:
// before the admission, or within the trial contract.
QString ConfereInicioAviso(const QDate &inicio, const QDate &dtAdmissao, const QDate &dtFimContrato);
// The messages of the save check of initiative, motive and type (empty when
// they fit), and the control the focus goes to ("edMotivo", "edTipo").
struct TConferenciaAviso
{
    QString Mensagem;
    QString Controle;
};
TConferenciaAviso ConfereMotivoTipo(const QString &iniciativa, const QString &motivo, const QString &tipo);

// What a notice start works out.
struct TDatasAviso
{
    int TempoServico = 0;   // service days up to the start
    int QtDiasAviso = 0;    // notice days due
    int QtDiasAjustados = 0;
    int QtDiasCorridos = 0; // calendar days off during a worked notice
    QDate DtFim;
    QDate DtPagamento;
    bool DiasEditaveis = false; // a worked notice: the days to be worked are typed
};
// The notice days, end and payment dates of a notice starting on `inicio`
// for the initiative and type given (any case).
TDatasAviso CalculaDatasAviso(TfdmKelvaran &dm, int matricula, const QDate &dtAdmissao, const QString &iniciativa,
                              const QString &tipo, const QDate &inicio, const QString &municipio);
// `fim` plus 10 days moved back to a business day: of the municipality, or
// by the weekends and fixed national holidays alone.
QDate DataPagamentoAviso(TfdmKelvaran &dm, const QDate &fim, const QString &municipio, bool soNacional);

// The days to be worked once typed: empty or 0 take the notice days, more
// than the notice days are cut to them; the adjusted end (the end date of an
// indemnified notice) and the payment date follow. Nothing when both the
// typed days and the notice days are empty.
struct TDiasCumpridos
{
    int Dias = 0;
    QDate DtFimAjustada;
    QDate DtPagamento;
};
std::optional<TDiasCumpridos> AjustaDiasCumpridos(TfdmKelvaran &dm, std::optional<int> digitados,
                                                  std::optional<int> qtDiasAviso, const QString &tipo,
                                                  const QDate &inicio, const QDate &fim, const QString &municipio);

// "<city>, <date written out>".
QString LocalDataAviso(const QString &cidade, const QDate &data);
