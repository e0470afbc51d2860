#pragma once
// The financial movements of Reg_Finc as the registers write them: the next
// number of a day taken inside the writing transaction, the refusal of a
// debit inside the employee's vacation, the repetition of a movement over
// the following months and the transfer of a movement to another day. No
// widget here: the screens gather the values and show the messages.
#include <QDate>
#include <QList>
#include <QString>

class TfdmKelvaran;

struct TMovimento
{
    QDate Data;
    int Numero = 0;
    int Matricula = 0;
    double Valor = 0;
    QString Categoria; // "C" credit, "D" debit
    QString Descricao;
    QString IcINSS = QStringLiteral("N"), IcIRRF = QStringLiteral("N"), IcFGTS = QStringLiteral("N");
};

// The dates of a repetition: the date plus 1 … `meses` months, on the same
// day or on the last day of a shorter month (31/01 -> 29/02, 31/03, 30/04).
QList<QDate> DatasRepeticao(const QDate &data, int meses);

// The refusal of a debit dated inside the employee's vacation of that month:
// "Lançamento a débito não permitido em período de férias: " + line break +
// start + " a " + end; empty when the movement may be written.
QString RecusaDebitoFerias(TfdmKelvaran &dm, int matricula, const QString &categoria, const QDate &data);

// Writes the movement under the next number of its day (taken here; must
// run inside the writing transaction) and gives that number.
int InsereMovimento(TfdmKelvaran &dm, const TMovimento &m);

// Writes a copy of the movement on each date, each under the next number of
// its day. Must run inside the transaction that saves the movement itself,
// so a failed save leaves no copies; any failure raises
// "Erro ao repetir movimento!".
void RepeteMovimento(TfdmKelvaran &dm, const TMovimento &m, const QList<QDate> &datas);

// Moves the movement of `data`/`numero` to `novaData` under the next free
// number of that day, in one transaction: a failure leaves it where it was
// and raises "Erro ao transferir o movimento!". A debit moved into the
// employee's vacation is refused with the vacation message (EKelvaran) and
// nothing changes. Gives the moved movement (its new date and number).
TMovimento TransfereMovimento(TfdmKelvaran &dm, const QDate &data, int numero, const QDate &novaData);

// The movement of `data`/`numero`; false when there is none.
bool LeMovimento(TfdmKelvaran &dm, const QDate &data, int numero, TMovimento &m);

// ---- double pay -------------------------------------------------------------
// "Salário: dobra de repouso remunerado" or "Salário: dobra de feriado".
QString DescricaoDobra(bool feriado);
// The day value of the double pay: the salary in force on the day over a
// 30-day month, rounded to 2 decimals.
double ValorDiaDobra(TfdmKelvaran &dm, int matricula, const QDate &data);
// Writes the double-pay credit of the day (flags "S", "S", "S") in one
// transaction; false, writing nothing, when the employee already has one of
// that kind on that day. A failure raises "Erro ao criar o registro!".
bool CriaMovimentoDobra(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &descricao, double valor);
// Deletes the double-pay credit of the day; the rows deleted. A failure
// raises "Erro ao excluir o registro!".
int ExcluiMovimentoDobra(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &descricao);
