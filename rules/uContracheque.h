#pragma once
// The payslip builders: each fills the data module's in-memory payslip
// (cdsContracheque) with the lines of one stored payment of one employee,
// the employee's and employer's data repeated on every line and the totals
// of credits, debits and net written into every line at the end.
//
// Every builder empties the table first, so it holds only the lines of the
// last payment built. They return true in every case: an employee, employer
// or payment that cannot be found leaves the table empty (no document), and
// a database failure propagates to the caller.
//
// Employee numbers, years and months are decimal texts ("7", "2024", "3");
// one that is not a number raises EKelvaran.
#include <QDate>
#include <QString>
#include <vector>

class TfdmKelvaran;
class TMemTable;

// What a payslip line pays or withholds, for the documents that add the
// payments of a month or a year (the payroll summary, the annual
// statement). Two kinds pass between the payslips of one payment set and
// are no pay: the vacation pay of the month's days that the vacation
// payslip paid in advance (on the salary payslip as a credit and taken back
// as a debit), and the employee's INSS the vacation payslip withheld on
// those days, given back on the salary payslip, where the month's INSS is
// withheld on salary and vacation together (it lowers that INSS).
enum class TParcelaContracheque {
    Salario,        // the pay of the days: salary, vacation and its third, the 13th salary
    Bonificacao,    // credit movements
    HorasExtras,    // overtime and its rest-day share, their averages
    AdNoturno,      // night premium and its rest-day share, their averages
    SalarioFamilia,
    ReposicaoINSS,  // the employee's INSS the employer gives back
    Isento,         // pay that is not taxable income: sold vacation days, indemnities
    INSS,
    IRRF,
    Faltas,         // absences and lateness
    Desconto,       // every other debit
    Adiantamento,   // an advance taken back (vacation of the month on the salary payslip)
    AdiantamentoDecimo, // the 13th salary's first instalment taken back (a debit)
    ProvisaoINSS,   // the vacation's INSS given back on the salary payslip
};

// One line of a payslip as printed. `Tributavel` tells whether a credit is
// taxable income of the month (the 13th salary is taxed on its own).
struct TLinhaContracheque
{
    int Item = 0;
    QString Descricao;
    double Credito = 0, Debito = 0;
    TParcelaContracheque Parcela = TParcelaContracheque::Salario;
    bool Tributavel = true;
    // a difference of the year's 13th salary December's salary pays (its
    // averages revised, a raise): 13th salary, counted with it
    bool Decimo = false;
};

// A payslip as its builder puts it together: the header values, the lines
// in the order printed and the totals of the printed amounts. `ObsFGTS`
// says where the FGTS it shows is collected when the payslip's own month's
// DAE does not hold it whole (vacation and 13th salary), else empty.
struct TContrachequeMontado
{
    int Matricula = 0;
    QString NoEmpregador, CPFEmpregador, NoEmpregado, Funcao, CTPSEmpregado, Referencia, ObsFGTS;
    double SalarioBase = 0, BaseINSS = 0, BaseFGTS = 0, FGTSMes = 0, BaseIRRF = 0, VrValeTransporte = 0;
    int DependentesIR = 0, QtValeTransporte = 0;
    bool ComDiasSalario = false;
    int QtDiasSalario = 0;
    QDate DtPagamento;
    // a month waiting for its run: the payment shown is the stored one, and
    // the payslip says so ("Mês desatualizado: ...")
    QString Aviso;
    std::vector<TLinhaContracheque> Linhas;
    double Creditos = 0, Debitos = 0, Liquido = 0;
    // the lines' amounts as printed, added up into the three totals
    void Totaliza();
    // every line into the in-memory payslip, emptied first
    void Escreve(TMemTable &t) const;
};

// The payslips as their builders below put them together, without touching
// the in-memory payslip: the salary of a month (the second form, vouchers
// of the same month), a stored vacation part, a 13th-salary instalment (the
// second form). No line when the payment is not stored.
TContrachequeMontado MontaContrachequeSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                              const QString &AMes);
TContrachequeMontado MontaContrachequeFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                             const QString &AMes, const QString &AFracao);
TContrachequeMontado MontaContrachequeDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                             const QString &AMes, int AParcela);

// The salary payslip of month AMes/AAno; AAnoVale/AMesVale name the month
// whose transport vouchers are summed. Credits are numbered 1, 2, ... and
// debits 100, 101, ... in the order appended.
bool CarregaCdsSalario2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                        const QString &AAnoVale, const QString &AMesVale);
// The same payslip with the work-card number as stored and without the
// December average-difference lines.
bool CarregaCdsSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       const QString &AAnoVale, const QString &AMesVale);

// The vacation payslip of the vacation part AFracao stored under AAno/AMes,
// with the debit movements dated inside the vacation.
bool CarregaCdsFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      const QString &AFracao);

// The 13th-salary payslip of instalment AParcela (1 or 2) of year AAno, paid
// in month AMes. The first instalment is the stored amount as one line.
bool CarregaCdsDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      int AParcela);
// The same, except that the first instalment shows the overtime and
// night-premium averages it paid as lines of their own, its first line being
// the stored amount less those averages: the lines add up to the stored
// instalment, which is also the FGTS base. The averages are the row's while
// the second instalment is not stored, else worked out again as the run did.
bool CarregaCdsDecimo2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       int AParcela);
