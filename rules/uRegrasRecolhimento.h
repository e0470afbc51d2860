#pragma once
// INSS collection rows (table GPS) and the stored amounts the guides, the
// termination and the government files read back: the collection rows
// rebuilt from the stored payments, the contributions of a collection
// month, the INSS and income tax stored with a salary or a vacation, the
// stored 13th-salary instalments, and the GPS payment rows of a year with
// the employer's income-tax deduction.
//
// Employee numbers, years and months arrive as decimal text (EKelvaran when
// they are not numbers). Amounts inside texts are written with a decimal
// comma and as many decimals as needed, joined by ";".
//
// The month's DAE row (Simples, reference 10) is one routine's: it collects
// the salary of the month, the income tax withheld on the vacations paid in
// it and the FGTS of the 13th salary paid in it, and every run and deletion
// of one of those payments rebuilds it from what is stored, so the row holds
// them whichever was processed first. It also carries the run the month
// waits for: a salary or a termination processed before a record it read was
// deleted (or a vacation of its days processed) is out of date until that
// run processes the month again.
#include <QDate>
#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

class TfdmKelvaran;

// The FGTS deposit (8 %) and the compensatory deposit (3,2 %, from the
// competence 10/2015 on) of a base, each rounded to cents.
struct TDepositoFGTS
{
    double FGTS = 0, IcFGTS = 0;
};
TDepositoFGTS DepositoFGTS(double base, const QDate &competencia);

// The salary's own share of its month's DAE row, as the salary run works it
// out: in December with the INSS, GILRAT and income tax its payslip withholds
// on the 13th salary's differences (and their bases), which that DAE
// collects; its mirror shows their bases as the 13th salary's
// (DiferencaDecimoPaga, rules/uRegrasHoraExtra.h).
struct TRecolhimentoSalario
{
    double BaseINSS = 0, BaseSAT = 0, BaseFGTS = 0, BaseIRRF = 0;
    double INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, IcFGTS = 0, IRRF = 0, SalarioFamilia = 0;
    QDate Vencimento;
};

// What the month's DAE row holds: the salary of the month, the income tax
// (and its base) withheld on the vacations paid in the month (a vacation
// stored without its payment day: the month it starts in), and the
// FGTS (and its base) of the 13th salary the month collects: the first
// instalment paid in the month and, in December, the second instalment of
// the year, whatever month it was paid in.
struct TRecolhimentoMes
{
    bool ComSalario = false; // the month's salary is processed
    TRecolhimentoSalario Salario;
    double IRRFFerias = 0, BaseIRRFFerias = 0;
    double FGTSDecimo = 0, IcFGTSDecimo = 0, BaseFGTSDecimo = 0;

    double BaseFGTS() const;
    double FGTS() const;
    double IcFGTS() const;
    double BaseIRRF() const;
    double IRRF() const;
    // Some contribution, deposit or tax to collect: the row exists.
    bool ACobrar() const;
};

// The run of a month a DAE row may wait for.
enum class TReprocessar { Nenhum, Salario, Rescisao };

// The month's stored DAE row: its amounts, its due dates (INSS, GILRAT,
// FGTS, income tax) and the run it waits for.
struct TLinhaMes
{
    double BaseINSS = 0, BaseSAT = 0, BaseFGTS = 0, BaseIRRF = 0;
    double INSSEmpregado = 0, INSSEmpregador = 0, SAT = 0, FGTS = 0, IcFGTS = 0, IRRF = 0, SalarioFamilia = 0;
    QDate Vencimento[4];
    TReprocessar Reprocessar = TReprocessar::Nenhum;
};
// The row; nullopt without one.
std::optional<TLinhaMes> LinhaMes(TfdmKelvaran &dm, int matricula, int ano, int mes);

// The parts of the month as stored: the salary's from its Pagm_Sal row (its
// FGTS on its FGTS base, its income tax) and from the INSS, GILRAT and family
// allowance the salary run wrote on the row; none without a Pagm_Sal row.
TRecolhimentoMes ComposicaoRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes);
// The same, with the month's row as `linha` holds it (LinhaMes, read by the caller).
TRecolhimentoMes ComposicaoRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes,
                                           const std::optional<TLinhaMes> &linha);

// Writes the month's DAE row from its parts: the salary's as given (the
// salary run), else as stored; deleted when nothing is to be collected and
// no run is awaited. The due dates are the salary's, or those of the row, or
// the 7th of the next month moved back to a working day of the employer's
// municipality. The run the row waits for stays, but for the one that
// `encerra` names (the run that has processed the month again, or whose
// payment is gone): the salary run given `salario` ends the salary's. Runs
// inside the caller's transaction.
void RecompoeRecolhimentoMes(TfdmKelvaran &dm, int matricula, int ano, int mes,
                             const TRecolhimentoSalario *salario = nullptr,
                             TReprocessar encerra = TReprocessar::Nenhum);

// The run the month's DAE row waits for (Nenhum without a row or a mark).
TReprocessar ReprocessarMes(TfdmKelvaran &dm, int matricula, int ano, int mes);
// The run a row's mark names ("S" the salary, "R" the termination).
TReprocessar ReprocessarDoCodigo(const QString &codigo);
// The run as the messages name it: "o salário de janeiro/2026", "a rescisão
// de agosto/2026" ("" for Nenhum).
QString TextoReprocessar(TReprocessar rotina, int ano, int mes);

// Who read a record of the employee: the salary of each month from
// `SalariosDe` to `SalariosAte` (whole months; an invalid date: none) and a
// termination dated from `RescisaoDe` to `RescisaoAte` (an invalid start:
// none; an invalid end: any later one).
struct TUsoRegistro
{
    QDate SalariosDe, SalariosAte, RescisaoDe, RescisaoAte;
};
// A run of a month to process again.
struct TMesReprocessar
{
    TReprocessar Rotina = TReprocessar::Nenhum;
    int Ano = 0, Mes = 0;
};
// Marks the DAE row of each stored run that read the record (a salary month
// with its Pagm_Sal row, the employee's termination), inside the caller's
// transaction, and gives those runs in month order; a row already marked
// for the same run is not written again.
QList<TMesReprocessar> MarcaReprocessamento(TfdmKelvaran &dm, int matricula, const TUsoRegistro &uso);
// What a change tells of each run marked: which run to process again, read
// `causa` ("com o registro excluído", "antes da alteração de salário de
// 01/03/2026"), and that the month's DAE mirror and payroll summary show no
// total until then (TextoMesDesatualizado).
QStringList AvisosReprocessamento(const QList<TMesReprocessar> &meses,
                                  const QString &causa = QStringLiteral("com o registro excluído"));
// What a document showing the stored payment of a month waiting for its run
// says of it ("" when the month waits for none): "Mês desatualizado: um
// registro usado no processamento deste mês foi incluído, alterado ou
// excluído depois dele. Aqui está o pagamento gravado; processe novamente o
// salário de abril/2024."
QString AvisoMesDesatualizado(TfdmKelvaran &dm, int matricula, int ano, int mes);
// " Até lá, o espelho do DAE e o Resumo da Folha de abril/2024 dizem que o
// mês está desatualizado, sem total."
QString TextoMesDesatualizado(int ano, int mes);
// Marks the month's DAE row to wait for the month's salary run, whether or
// not a salary of it is stored (a deleted termination leaves unpaid the
// month it paid), inside the caller's transaction.
void MarcaSalarioMes(TfdmKelvaran &dm, int matricula, int ano, int mes);
// The line that tells a change of the month's DAE row after the month's
// salary was processed, when its mirror may have been printed with the old
// total: "Emita de novo o espelho do DAE de dezembro/2026."; "" without a
// processed salary, or while the month waits for a run (its mirror prints
// no total until then).
QString AvisoEspelhoDAE(TfdmKelvaran &dm, int matricula, int ano, int mes);

// Whether the stored DAE row of the month holds its parts as they stand
// (its FGTS, 3,2 % and income tax; no row when nothing is to be collected).
bool RecolhimentoMesAtualizado(TfdmKelvaran &dm, int matricula, int ano, int mes);
// The same of parts and a row read already.
bool RecolhimentoMesAtualizado(const TRecolhimentoMes &partes, const std::optional<TLinhaMes> &linha);

// The FGTS bases a termination stored in its collection rows (Simples 31 to
// 34 of the termination's month), each the one its deposit was computed on:
// the month before (when the termination pays it), the termination month
// (the salary balance with the month's overtime, night premium and credits
// with FGTS, less absences and lateness), the indemnified notice with its
// averages, and the 13th salary with its averages and the 13th salary of
// the notice's projection, less an advance already paid. The deposits (8 %)
// beside them. All 0 without a termination in the month.
struct TFGTSRescisao
{
    double BaseMesAnterior = 0, BaseMes = 0, BaseAviso = 0, BaseDecimo = 0;
    double FGTSMesAnterior = 0, FGTSMes = 0, FGTSAviso = 0, FGTSDecimo = 0;
    bool Gravada = false; // some of those rows is stored
};
TFGTSRescisao FGTSRescisaoMes(TfdmKelvaran &dm, int matricula, int ano, int mes);

// What a termination declares to the FGTS in the GRRF file and on the FGTS
// (GRFC) form, from the bases its deposits were computed on: the
// remuneration of the month before; that of the termination month with the
// 13th salary and its averages; the indemnified notice with its averages and
// the 13th salary of the notice's projection (`decimoAviso`, the stored
// `Vlr_13SalInd`, which the 13th salary's base holds), which leaves the
// month's. Beside them the deposits as the termination's rows hold them and
// its guide collects them: the month before; the termination month's pay and
// 13th salary; the notice.
struct TDeclaracaoRescisao
{
    double MesAnterior = 0, MesRescisao = 0, AvisoIndenizado = 0;
    double FGTSMesAnterior = 0, FGTSMesRescisao = 0, FGTSAviso = 0;
};
TDeclaracaoRescisao DeclaracaoRescisao(const TFGTSRescisao &f, double decimoAviso);

// What an employee's month declares to the FGTS, as stored: the
// remuneration its deposit was computed on apart from the 13th salary (the
// salary run's base: the vacation enjoyed in the month and the maternity pay
// in it, absences and lateness off; in a termination month the
// termination's month before and month), the 13th salary's (the
// instalments the month's DAE collects, and a termination's 13th salary with
// its averages), and the 8 % on them as the DAE and the termination guide
// collect it. The indemnified notice is the termination guide's alone.
struct TFGTSMes
{
    double Remuneracao = 0, Decimo = 0, Deposito = 0;
};
TFGTSMes FGTSDoMes(TfdmKelvaran &dm, int matricula, int ano, int mes);

// Rebuilds every collection row of the employee (all years; pAno does not
// limit it): reference 4 from each processed salary, 3 from each 13th salary
// paid in two instalments (collected in the second instalment's month) and
// 5 from the termination, each collected in its own month. Vacation and
// plain salary rows are not recreated. The delete and the inserts run in one
// transaction: a failure leaves the old rows and raises. Returns true.
bool RecuperaValoresHistoricos(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno);
// The employee's ("EMP", also when empty) or the employer's (any other text)
// INSS of the collection rows of a collection month and reference; 0 without rows.
double RecuperaValoresGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes,
                          const QString &pReferencia, const QString &pEmpPat);
// "employee INSS;employer INSS" of the first collection row of the
// collection month, or "".
QString RecuperaDadosGPS(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);
// "employee INSS;employer INSS;income tax" of the processed salary of the
// month, or "".
QString RecuperaDadosSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes);
// "year;month;employee INSS;employer INSS;income tax;family allowance" of the
// vacations ending in [pDtInicial, pDtFinal] ("dd/MM/yyyy"): the amounts
// summed, year and month those of the latest ending; "0;0;0;0;0;0" without one.
QString RecuperaDadosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDtInicial,
                            const QString &pDtFinal);
// The twelve stored values of the year's 13th salary (instalment months and
// values, INSS, overtime and night premium with their DSR), or
// "0;0;0;0;0;0" without one.
QString RecuperaParcelasDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno);
// The GPS payment rows of the employee's collection rows of the year
// (salary and vacation are one guide, reference 4) and of every termination
// (reference 5), each with its due date and the employer's income-tax
// deduction; an existing row keeps its payment date, fine and amount paid; a
// new one has no payment date, no fine and the contributions' sum as amount
// paid. All in one transaction. Returns true.
bool PreparaDeducaoIR(TfdmKelvaran &dm, const QString &Matricula, const QString &AnoRef);
