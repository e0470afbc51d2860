#pragma once
// The review of an employee's vacation acquisition periods: every complete
// period up to the termination date or today, as the one rule of the periods
// gives them (from the admission, a start registered by hand, or the return
// from a leave that lost a period), with its situation as the stored
// vacation rows show it; the closing of open or incomplete periods
// by a closing row (Ic_Processamento 2) and their reopening; and the detail
// lines of a stored vacation row as the administration screen lists them.
//
// Closing rows and processed vacation rows of the same month are told apart
// by Ic_Processamento alone: a closing row takes the next free fraction of
// the month of the period end, and closing and reopening touch only the
// closing rows of that period, never a processed vacation.
//
// No widget here: the screens call these and show the results.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TfdmKelvaran;

inline constexpr const char *SITUACAO_ABERTO = "Aberto";
inline constexpr const char *SITUACAO_PROCESSADO = "Processado";
inline constexpr const char *SITUACAO_INCOMPLETO = "Incompleto";
inline constexpr const char *SITUACAO_FECHADO = "Fechado";
// a period lost to a leave (CLT art. 133), without rows: nothing to close
inline constexpr const char *SITUACAO_PERDIDO = "Perdido";
// Ic_Processamento of a vacation row written by the vacation payment, and of
// a closing row of the review.
inline constexpr int PROCESSAMENTO_REAL = 1;
inline constexpr int PROCESSAMENTO_VIRTUAL = 2;

struct TPeriodoApurado
{
    QDate Inicio, Fim;
    QString Situacao;
    bool Processar = false; // the user's mark
};

// The periods of the employee: admission `admissao` (invalid: none listed),
// up to `dataFim` (the termination date, or today), as the one rule of the
// periods gives them (rules/uRegrasFerias.h). Each period is listed when its
// end lies before `dataFim`; one lost to a leave, without rows, "Perdido".
QList<TPeriodoApurado> ApuraPeriodos(TfdmKelvaran &dm, int matricula, const QDate &admissao, const QDate &dataFim);
// Days of vacation the employee is entitled to for the period.
int ApuraDiasPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim);
// The situation of the period by its stored rows, given the entitled days.
QString VerificaSituacaoPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, int diasDireito);

// Closes the marked "Aberto" and "Incompleto" periods and reopens the marked
// "Fechado" ones, all in one transaction; "Processado" and unmarked periods
// are left alone. A failure rolls everything back and raises EKelvaran
// "Erro ao processar férias!". Gives the number of periods changed.
int ProcessaPeriodos(TfdmKelvaran &dm, int matricula, const QList<TPeriodoApurado> &periodos);
// One period: the closing row written (any earlier closing row of the
// period replaced), or the period's closing rows deleted.
void FechaPeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio, const QDate &fim);
void ReabrePeriodo(TfdmKelvaran &dm, int matricula, const QDate &inicio);

// One line of the detail list of a stored vacation row.
struct TLinhaDetalheFerias
{
    QString Descricao;
    QString Credito, Debito; // formatted "%18.2n"
};
// The detail lines of a vacation row whose columns `campo` gives by name
// (an invalid value: the column cannot be read, its line is left out).
QList<TLinhaDetalheFerias> DetalheFerias(const std::function<QVariant(const QString &)> &campo);
