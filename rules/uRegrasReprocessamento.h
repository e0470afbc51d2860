#pragma once
// What a change to a paid month tells. A register's dated record (overtime,
// night premium, absences and lateness, financial movements, leaves,
// transport vouchers, the time bank and the time records) saved, changed or
// deleted after a run read its month leaves that run out of date: the
// month's DAE row is marked for the run (uRegrasRecolhimento.h), with the
// record's own save, and the user is told which run to process again and
// why. The salary history has its own routine (a salary prices days from
// its date to the next change).
//
// No widget here: the data module hands the records of a transaction to
// MarcaRegistrosGravados before its commit and the screens show the texts.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class TfdmKelvaran;
struct TRegistroGravado;

// The days a dated record of an employee covers, the salary months that
// read it, and how the messages name it.
struct TPeriodoRegistro
{
    int Matricula = 0;
    QDate De, Ate;         // the days it covers (an open leave: to 31/12/9999)
    QDate MesDe, MesAte;   // the first days of the first and last salary months that read it
    QString Singular;      // "da hora extra", "do adicional noturno"
    QString Plural;        // "das horas extras"
    bool Mensal = false;   // named by its month ("de abril/2026"), not by its days
};
// The period of a row of `tabela` (columns by lower-case name); nullopt for
// a table whose rows no run reads by date, or a row without employee or date.
std::optional<TPeriodoRegistro> PeriodoRegistro(const QString &tabela, const QVariantMap &valores);

// Inside the transaction that wrote the records: marks, for each employee,
// the salary months processed that read a record and a termination dated
// on or after its first day, and gives what to tell of each run marked:
// "O salário de abril/2026 foi processado antes da inclusão da hora extra de
// 15/04/2026: processe-o novamente em Pagamento de Salários. ...".
QStringList MarcaRegistrosGravados(TfdmKelvaran &dm, const QList<TRegistroGravado> &registros);

// The salary months from `de` to `ate` (whole months) that wait to be
// processed again, of the employee or (`matricula` 0) of every employee
// without a termination date, by employee and month.
struct TMesDesatualizado
{
    int Matricula = 0, Ano = 0, Mes = 0;
};
QList<TMesDesatualizado> MesesDesatualizados(TfdmKelvaran &dm, int matricula, const QDate &de, const QDate &ate);
// What a payment whose averages read those months tells before it pays
// (`pagamento`: "as férias", "o décimo terceiro", "a rescisão"); "" when
// none waits: "Processe novamente o salário de abril/2026 em Pagamento de
// Salários antes de pagar as férias: ..." (several employees: one line each,
// by number).
QString AvisoMediasDesatualizadas(const QList<TMesDesatualizado> &meses, const QString &pagamento);

// The payments a salary change dated `de` (in force to `ate`; invalid: on)
// finds already paid at the salary it replaces, and where their difference
// is paid: each 13th salary whose December it reaches ("O décimo terceiro
// salário de 2026 foi pago com o salário anterior à alteração de
// 01/06/2026: faltam R$ 201,67, pagos com o salário de dezembro/2026 ...")
// and each vacation with days from `de` on (its difference paid with the
// salary of the month it ends). Reads only: the months that pay them are
// those the change marks.
QStringList PagamentosDoSalarioAlterado(TfdmKelvaran &dm, int matricula, const QDate &de, const QDate &ate);

// Hands MarcaRegistrosGravados down to the data module (once, at start).
void LigaRegrasReprocessamento();
