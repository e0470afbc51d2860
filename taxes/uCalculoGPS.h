#pragma once
// The INSS collection guides (GPS) read from the collection rows (table GPS):
// the amounts and due dates of one employee's guides of a collection month,
// the payment code, the guides of every employee of a month, the rows of the
// administration list and the move of a row to another collection month,
// and the import of the payment rows (Pagm_GPS) of a year.
//
// No widget here: the screens gather the input and show what these return;
// failures are EKelvaran with the Portuguese message.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TfdmKelvaran;

// Kinds of pay of a collection row.
enum TReferenciaGPS : int {
    refSalarios = 1,
    refFerias = 2,
    refDecimo = 3,
    refSalariosFerias = 4,
    refRescisao = 5,
};

// The text of a kind in the guide's composition: 1 "Salários", 2 "Férias",
// 3 "13. Salário", 4 "Salários e Férias"; any other kind "".
QString TextoReferenciaGPS(int referencia);

// The amounts of the two guides of an employee and collection month.
struct TValoresGPS
{
    double SalINSSEmp = 0, SalINSSPat = 0, SalINSSTot = 0, SalINSSMulta = 0, SalINSSTot2 = 0;
    double DecINSSEmp = 0, DecINSSPat = 0, DecINSSTot = 0, DecINSSMulta = 0, DecINSSTot2 = 0;
    double SalarioFamilia = 0;
    // Due dates "dd/MM/yyyy" ("" when the guide has nothing to collect).
    QString SalRecolherAte, DecRecolherAte;
};

// "Recolher até <dd/MM/yyyy> (<weekday>)" of a due date text, or "Recolher
// até" alone when there is none.
QString RotuloVencimentoGPS(const QString &vencimento);

// Due date of a salary guide: day 7 of the month after, moved back past
// weekends and the fixed national holidays; "dd/MM/yyyy".
QString VencimentoSalariosGPS(TfdmKelvaran &dm, int ano, int mes);
// Due date of a 13th-salary guide: 20 December of the year, moved back the same way.
QString VencimentoDecimoGPS(TfdmKelvaran &dm, int ano);

// The payment code of a guide: "1619" for a salary guide of a month with
// maternity-leave days and no employee's contribution; "1600" otherwise and
// for every 13th-salary guide.
QString CodigoPagamentoGPS(bool decimo, int diasLicencaMaternidade, double inssEmpregado);

// The family allowance stored with the employee's salary of the month (0 without one).
double SalarioFamiliaGPS(TfdmKelvaran &dm, int matricula, int ano, int mes);

// The sums of the collection month (ano/mes) of the employee:
// - salary guide: kind 4, or, when that sums to 0, kinds 1 and 2;
// - 13th-salary guide: kind 3; with `lei11324` in December the kinds 1 and 2
//   collected in November are added to it;
// - each guide with a total other than 0 gets its due date;
// - the family allowance of the month.
// Fines and totals with fine stay 0 (AplicaMultaGPS sets them).
// A database failure raises "Erro ao recuperar valores!".
TValoresGPS CalculaValoresGPS(TfdmKelvaran &dm, int matricula, int ano, int mes, bool lei11324);

// The fine added to the chosen guides whose total is not 0 (both guides
// with `salarios` and `decimo` together); a fine of 0 or less clears it.
void AplicaMultaGPS(TValoresGPS &valores, double multa, bool salarios, bool decimo);

// A collection row as the lists show it.
struct TLinhaGPS
{
    int Matricula = 0, AnoRef = 0, MesRef = 0, Referencia = 0, AnoRec = 0, MesRec = 0;
    double INSSPat = 0, INSSEmp = 0;
    QString Nome;
    double Total() const { return INSSPat + INSSEmp; }
};

// The kind-4 rows collected in the month for the guide's composition, or,
// when there is none, the kind-4 rows referring to the month.
QList<TLinhaGPS> ComposicaoGPS(TfdmKelvaran &dm, int matricula, int ano, int mes);

// One guide of the collective run.
struct TGuiaColetivaGPS
{
    int Matricula = 0;
    QString Mes;        // the month text of the guide ("13" for the 13th salary)
    QString Vencimento; // "dd/MM/yyyy"
    QString Codigo;
    double Valor = 0, INSSEmpregado = 0, SalarioFamilia = 0;
};

// The guides of every employee with rows of kind 4 (or 3 with `decimo`)
// collected in the month, in employee order.
QList<TGuiaColetivaGPS> GuiasColetivasGPS(TfdmKelvaran &dm, int ano, int mes, bool decimo);

// ---- administration of the collection rows ----------------------------------------

struct TFiltroGPS
{
    std::optional<int> Matricula, AnoRef, MesRef;
    bool SoSemRecolhimento = false; // only the rows waiting with collection month 0/0
};

// The rows of the filter with the employee's name, by employee, reference
// month and kind.
QList<TLinhaGPS> ListaGPS(TfdmKelvaran &dm, const TFiltroGPS &filtro);
// The text of a row's kind in the administration list: 5 "Rescisão"; 4
// "Salários e Férias" when the employee has vacation days for pay in the
// reference month, else "Salários"; the others as TextoReferenciaGPS.
QString TextoReferenciaAdministracao(TfdmKelvaran &dm, const TLinhaGPS &linha);
// What the employee's guide of that kind collects in the collection month
// (for 0/0: what the waiting rows of that kind add up to).
double ValorRecolherGPS(TfdmKelvaran &dm, int matricula, int referencia, int anoRec, int mesRec);
// Moves a row to another collection month (0/0: back to waiting). A month
// outside 0 to 12 raises "Mês inconsistente!"; a failed update "Erro ao
// atualizar GPS!".
void AjustaRecolhimentoGPS(TfdmKelvaran &dm, const TLinhaGPS &linha, int anoRec, int mesRec);
// Rebuilds the collection rows of the employees (one, or all when none is
// given) from the stored payments, one transaction per employee: an
// employee whose rebuild fails keeps the rows it had. `aoTerminar` (may be
// empty) hears of each employee done.
void RecuperaHistoricosGPS(TfdmKelvaran &dm, std::optional<int> matricula, int ano,
                           const std::function<void(int matricula)> &aoTerminar = {});

// ---- payment rows ----------------------------------------------------------------

struct TOpcoesImportacaoGPS
{
    int Ano = 0;
    std::optional<int> Matricula; // none: every employee
    bool RecomporGPS = false;     // rebuild the collection rows from the payments first
    bool EliminarPagamentos = false; // delete the existing payment rows first
};
// The import of "Importação GPS": the optional rebuild, the optional delete
// of the payment rows (of the employee, or all) and the payment rows of the
// year prepared from the collection rows, each employee in its own
// transaction.
void ImportaGPS(TfdmKelvaran &dm, const TOpcoesImportacaoGPS &opcoes);
