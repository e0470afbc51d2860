#pragma once
// The FGTS collection worksheets: the monthly form of one employer (GFIP)
// and the form of one terminated employee (GRFC). The amounts are read from
// the database first; the form is then drawn by this code into a new .xlsx
// (no template is read) under a temporary name and renamed only when every
// cell was written, so a failure leaves no file and keeps an older one.
// No widgets: the screens gather the inputs and show the messages.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TfdmKelvaran;

// ---- GFIP ------------------------------------------------------------------------

// One movement line of an employee's block.
struct TMovimentoGFIP {
    QString Codigo; // "Q1", "Z1", "P1"/"P3", "Z5" or the termination's code
    QDate Data;
};

struct TEmpregadoGFIP {
    int Matricula = 0;
    QString PIS; // PIS_PASEP, or NIT when that is empty
    QString Nome, CTPS;
    QDate DtAdmissao, DtFGTS, DtNascimento, DtDemissao;
    // the month's FGTS bases and deposit as stored (FGTSDoMes)
    double RemuneracaoFGTS = 0, Decimo = 0, Deposito = 0;
    // maternity leave start and end, sick leave start and end, termination
    QList<TMovimentoGFIP> Movimentos;
};

struct TPlanilhaGFIP {
    int Ano = 0, Mes = 0;
    QString Nome, DDD, Telefone, CEI, Logradouro, Bairro, CEP, Cidade, Estado; // the employer
    QList<TEmpregadoGFIP> Empregados; // the included ones, by PIS/PASEP
    // running totals: the employer's and the employees' social-security
    // contributions and the GILRAT (the eSocial summary's, as the DAE
    // collects them), FGTS remuneration, 13th-salary remuneration, the FGTS
    // deposited on them and the compensatory deposit (3,2 %) the DAE
    // collects beside it
    double Empregador = 0, Empregado = 0, SAT = 0, RemuneracaoTotal = 0, DecimoTotal = 0, DepositoTotal = 0;
    double IndenizacaoFGTS = 0;
};

// Worksheet name: "gfip_", the year, "_", the month in two digits, "_", the
// employer's code and name as a file-name token and ".xlsx".
QString NomePlanilhaGFIP(const QString &ano, const QString &mes, const QString &codigo, const QString &empregador);

// The employer's FGTS-opted employees of the month with their amounts and
// movements. nullopt when the employer has no FGTS-opted employee (the
// screen says "Não há empregados optantes do FGTS!"). A month outside 1..12
// or a year outside 1..9999 raises "Mês/ano de referência inválido!"; a
// failure of the first read raises "Erro ao recuperar empregador/empregado!".
std::optional<TPlanilhaGFIP> ApuraPlanilhaGFIP(TfdmKelvaran &dm, int codigo, int ano, int mes);

// Draws the GFIP form and writes it to `arquivo` (any older file of that
// name is replaced only on success). The social-security section holds the
// employer's and the employees' contributions, the GILRAT and their total
// (what the month's DAEs collect for the social security). The blocks start
// at row 27 and take as many rows as the employees need; the totals'
// headings stand on row 61 and their values on row 62, or, when the blocks
// reach row 61, on the two rows where the next block would start; below
// them the compensatory deposit (3,2 %) and the FGTS total with it. Raises
// EKelvaran naming the file.
void GravaPlanilhaGFIP(const QString &arquivo, const TPlanilhaGFIP &planilha);

// ---- GRFC ------------------------------------------------------------------------

// The movement code of a termination motive: by its two-digit code for the
// motives stored as "NN description" (07 "J", 02 "I4", 01 "H", 05 "I2",
// 06 "L", 10 "S2"), by the whole text for the old word forms ("A pedido",
// "Sem justa causa", "Por justa causa", "Culpa recíproca", "Fim de contrato",
// "Aposentadoria", "Morte"). nullopt when the motive has no code.
std::optional<QString> CodigoMovimentoGRFC(const QString &motivo);

struct TPlanilhaGRFC {
    // the employer
    QString NomeEmpregador, CEI, DDD, Telefone, Logradouro, Bairro, Cidade, Estado, CEP;
    // the employee
    int Matricula = 0;
    QString Nome, PIS, CTPS;
    QDate DtAdmissao, DtNascimento, DtFGTS, DtRescisao;
    QString Motivo;       // as stored
    QString Movimentacao; // its code, empty when it has none
    QString Aviso;        // "1" with a notice date, else "2"
    // the remunerations the termination declares, as the GRRF file does
    // (DeclaracaoRescisao): the month before, the termination month with
    // the 13th salary, the indemnified notice with the 13th salary of its
    // projection; and the FGTS balance for the fine
    double MesAnterior = 0, MesRescisao = 0, AvisoPrevio = 0, FGTSSaldo = 0;
    // the deposits its rows hold and its guide collects: the month before,
    // the termination month's pay and 13th salary, the notice; the fine
    double FGTSMesAnterior = 0, FGTSMesRescisao = 0, FGTSVerbas = 0, FGTSMulta = 0;
    // lines for the screen's message (a motive without a movement code)
    QStringList Avisos;
};

enum class TSituacaoGRFC { Pronta, SemFGTS, SemRescisao };

// Reads the employee, the employer and the termination. SemFGTS for an
// employee without FGTS option date ("Empregado não está no regime do
// FGTS"), SemRescisao without a termination ("O contrato do empregado não
// foi rescindido!"). An employee that cannot be read with its employer
// raises "Erro ao recuperar dados empregador/empregado!".
TSituacaoGRFC ApuraPlanilhaGRFC(TfdmKelvaran &dm, int matricula, TPlanilhaGRFC &planilha);

// Worksheet name: "grfc_", the employee's matrícula and name as a file-name
// token and ".xlsx".
QString NomePlanilhaGRFC(const QString &matricula, const QString &empregado);

// Draws the GRFC form and writes it to `arquivo` (replacing an older file
// only on success). Any failure raises "Erro ao montar planilha!" with the
// reason on the next line.
void GravaPlanilhaGRFC(const QString &arquivo, const TPlanilhaGRFC &planilha);
