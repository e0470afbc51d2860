#pragma once
// The payslip detail of a payment history, line by line as the detail tab
// lists it: a caption, the amount in "Crédito" or "Débito" and the three
// incidence letters (INSS, IRRF, FGTS) of its eSocial rubric, "-" where the
// line has none; the three totals close the list.
//
// No widget here: the history screens show the lines; the tests compare
// them with what the engines computed.
#include "foundation/kvExcecao.h"
#include "payroll/uCalculoSalario.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TfdmKelvaran;

using TLinhaHistorico = TLinhaPrevia;

// A stored row's column by name, as a history builder reads it.
using TCampoHistorico = std::function<QVariant(const QString &)>;

// A column the stored row lacks because this database's table lacks it (a
// table older than the column): the one failure a payslip line may meet
// and be left out for.
class EColunaAusente : public EKelvaran
{
public:
    using EKelvaran::EKelvaran;
};

// The reader of a stored row of `tabela` for its payslip lines: `existe`
// says whether the row holds a column, `valor` reads it. A column the row
// does not hold raises EColunaAusente when the table of this database lacks
// it (TfdmKelvaran::ColunaAusente), and EKelvaran otherwise (a name the
// table never had, a row read without it).
TCampoHistorico LeitorLinhaHistorico(TfdmKelvaran &dm, const QString &tabela,
                                     const std::function<bool(const QString &)> &existe, const TCampoHistorico &valor);

// Builds one payslip line: a line that reads a column its table lacks is
// left out (EColunaAusente), and the list goes on; every other failure goes
// on to the caller, which stops the list rather than show it, and its
// totals, without the line.
void LinhaHistorico(const std::function<void()> &passo);

class TMontaLinhasHistorico
{
public:
    // `secao`: the payslip kind of the item texts and incidences;
    // `referencia`: the day whose incidences hold.
    TMontaLinhasHistorico(const QString &secao, const QDate &referencia);

    // The text of an item of the kind (the user's text when set).
    QString Texto(int item) const;
    // " (2 dias)", " (1 hora)": the unit in the singular for exactly 1.
    static QString Sufixo(const QString &quantidade, double valor, const QString &singular, const QString &plural);

    // A credit with the incidences of its eSocial rubric ("eSocial1000").
    void Credito(const QString &descricao, double valor, const QString &codigo);
    // A credit whose incidence letters are given ("SNS").
    void CreditoLetras(const QString &descricao, double valor, const QString &letras);
    void CreditoSemIncidencia(const QString &descricao, double valor);
    // A credit whose incidence cells stay empty.
    void CreditoSemLetras(const QString &descricao, double valor);
    void Debito(const QString &descricao, double valor);
    // Items 901, 902 and 903: the sums of the credit and debit lines and the net.
    void Totais(int itemCreditos = 901, int itemDebitos = 902, int itemLiquido = 903);

    double TotalCreditos() const { return prvCreditos; }
    double TotalDebitos() const { return prvDebitos; }
    const QList<TLinhaHistorico> &Linhas() const { return prvLinhas; }

private:
    QString prvSecao;
    QDate prvReferencia;
    double prvCreditos = 0, prvDebitos = 0;
    QList<TLinhaHistorico> prvLinhas;
};

// "           1.234,56": an amount as the detail list shows it.
QString ValorLinhaHistorico(double valor);
