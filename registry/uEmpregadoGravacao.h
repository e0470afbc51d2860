#pragma once
// The writes that the small dialogs of the employee register make on one
// employee outside the register's own editing: the working-hours schedule
// (replaced whole in one transaction), the trial-contract extension and the
// bank account. No widget here: the dialogs check their boxes, call these
// and show the Portuguese message of the EKelvaran they raise.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class TEditBuffer;
class TfdmKelvaran;

// Weekday names of a weekly schedule, in the order its rows are written.
const QStringList &DiasJornada();

// A weekly schedule: per weekday (DiasJornada order) entry 1, exit 1,
// entry 2, exit 2 ("HH:MM" or empty).
struct TJornadaSemanal
{
    std::array<std::array<QString, 4>, 7> Horarios;
    QString &Hora(int dia, int posicao) { return Horarios[dia][posicao]; }
    const QString &Hora(int dia, int posicao) const { return Horarios[dia][posicao]; }
    // The four times joined by ";" as the row stores them.
    QString Horario(int dia) const;
};

// The weekly load: the hours of the 14 periods summed, Sunday first, then
// Monday to Saturday.
double CargaJornadaSemanal(const TJornadaSemanal &j);
// The load as the screens show it: general float format, decimal comma ("38,5", "44").
QString TextoCarga(double carga);

// The stored weekly schedule (empty times for a weekday without a row).
TJornadaSemanal CarregaJornadaSemanal(TfdmKelvaran &dm, int matricula);

// The schedule rows of one employee as a dialog read them, saved over as
// every register saves (TEditBuffer): only the weekdays whose times changed
// are written, a weekday another screen or workstation changed or deleted
// since refuses the save naming it (EBancoDados of kind Alterado; the rows
// then hold what is stored with the times typed on them), and a deletion
// takes only the rows read. Each save is one transaction: a failure leaves
// the old schedule and load as they were.
class TJornadaLida
{
public:
    TJornadaLida(TfdmKelvaran &dm, int matricula);
    ~TJornadaLida();
    TJornadaLida(const TJornadaLida &) = delete;
    TJornadaLida &operator=(const TJornadaLida &) = delete;

    // The schedule as read; after a refused save, as stored now with the
    // times typed on it.
    TJornadaSemanal Jornada() const;
    // The weekly schedule: a row per weekday; the weekly load written into
    // Empregad.Carga_Horaria_Semanal (4 decimals) is the load of the rows
    // stored once this save wrote its own, refused above 44 hours.
    void GravaSemanal(const TJornadaSemanal &j);
    // A 12x36 shift: one row "Domingo" with entry;exit;00:00;00:00, the
    // other rows read deleted, the load `carga`.
    void Grava1236(const QString &entrada, const QString &saida, double carga);
    // Deletes the rows read; the load stays as it was.
    void Exclui();

private:
    void grava(const QList<QPair<QString, QString>> &linhas, bool apagaOutras, std::optional<double> carga);
    TfdmKelvaran &prvDm;
    int prvMatricula;
    std::unique_ptr<TEditBuffer> prvLinhas;
};

// One read and one save (TJornadaLida) for a caller that shows nothing.
void GravaJornadaSemanal(TfdmKelvaran &dm, int matricula, const TJornadaSemanal &j);
void GravaJornada1236(TfdmKelvaran &dm, int matricula, const QString &entrada, const QString &saida, double carga);
void ExcluiJornada(TfdmKelvaran &dm, int matricula);

// ---- trial-contract extension ---------------------------------------------
inline constexpr int PRAZO_MAXIMO_EXPERIENCIA = 90;
// The extension typed in its box read as a whole number of days from 0 up to
// 90 - term; nullopt-like false for anything else (a decimal, text, a
// negative number, too many days).
bool LeProrrogacao(const QString &texto, int prazoContrato, int &dias);
// End of a term of `dias` days from admission (admission + dias - 1).
QDate FimPrazo(const QDate &admissao, int dias);
// Stores the extension and both end dates, bound; an extension of 0 stores
// no extension end. "Erro ao registrar a prorrogação!" on failure (also for
// an extension outside 0 .. 90 - term).
void GravaProrrogacao(TfdmKelvaran &dm, int matricula, int prazoContrato, int prorrogacao, const QDate &fimContrato,
                      const QDate &fimProrrogacao);

// ---- bank account ------------------------------------------------------------
// "cc" for "Conta Corrente", "cp" for "Conta Poupança" (any case, trimmed); "" else.
QString TipoConta(const QString &texto);
// The stored value: bank;branch;account;type, each trimmed.
QString ValorContaCorrente(const QString &banco, const QString &agencia, const QString &conta, const QString &tipo);
// The bank account of one employee as the dialog read it, saved over as
// every register saves (TEditBuffer): a part another screen or workstation
// changed since refuses the save naming it ("Agência (agora 4321)"); the
// account then holds the stored parts with the ones typed on them.
class TContaLida
{
public:
    // "Empregado não encontrado!" when no employee has the number.
    TContaLida(TfdmKelvaran &dm, int matricula);
    ~TContaLida();
    TContaLida(const TContaLida &) = delete;
    TContaLida &operator=(const TContaLida &) = delete;
    // The stored value as read (bank;branch;account;type).
    QString Valor() const;
    // Stores `valor` over what was read; "Erro ao registrar a conta
    // bancária!" when the database refuses it.
    void Grava(const QString &valor);

private:
    std::unique_ptr<TEditBuffer> prvConta;
};
// One read and one save (TContaLida).
void GravaContaCorrente(TfdmKelvaran &dm, int matricula, const QString &valor);
