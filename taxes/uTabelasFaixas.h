#pragma once
// The band tables of the payroll: income tax (IR_Faixas), INSS (INSS_Faixas)
// and family allowance (SF_Faixas). A table is the set of up to four bands
// that share one start date (the first day of a month); the payroll uses the
// latest table dated on or before the month it computes.
#include <QDate>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class TEditBuffer;
class TfdmKelvaran;

enum class TTipoTabelaFaixas { IRRF, INSS, SalarioFamilia };

struct TFaixaTabela
{
    bool Armazenada = false; // a row of the table holds this band
    double Inicial = 0;
    double Final = 0;
    double Valor = 0;   // rate (IRRF, INSS) or quota per child (family allowance)
    double Deducao = 0; // IRRF only: the amount deducted from the band's tax
};

struct TTabelaFaixas
{
    QDate Data; // first day of the month the table is valid from
    std::array<TFaixaTabela, 4> Faixas;
    // Per-table values, written into every band: IRRF the deduction per
    // dependant and the simplified deduction; INSS the employer's rate and the
    // national minimum wage. The family allowance has none.
    double ValorTabela1 = 0;
    double ValorTabela2 = 0;
};

// The table's name in the database ("IR_Faixas", "INSS_Faixas", "SF_Faixas").
QString TabelaFaixas(TTipoTabelaFaixas tipo);

// The table in force at `referencia` (latest start date on or before it);
// nullopt when there is none.
std::optional<TTabelaFaixas> RecuperaTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &referencia);

// True when a table starts exactly at `data`.
bool ExisteTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data);

// A number typed into a box of the editors, in the Brazilian form: digits
// with an optional sign, thousands points in groups of three and a decimal
// comma ("1.903,98", "27,5", "-7,50"); a single point followed by one or two
// digits is taken as the decimal separator ("7.50" is 7,50). Blank reads as
// 0. nullopt for anything else ("abc", "7,5,0").
std::optional<double> LeValorFaixa(const QString &texto);

// What the check of a table refuses: the message, and the band (1 to 4; 0
// for a per-table value) and box it names.
struct TFalhaTabelaFaixas
{
    enum TCampo { Inicial, Final, Valor, Tabela1, Tabela2 };
    QString Mensagem;
    int Faixa = 0;
    TCampo Campo = Valor;
};

// The bands that are stored (rate or quota not zero) checked: rates (and the
// employer's INSS rate) between 0 and 100 %, each band ending at or above its
// start and starting one cent above the end of the stored band before it.
// nullopt when the table passes.
std::optional<TFalhaTabelaFaixas> ConfereTabelaFaixas(TTipoTabelaFaixas tipo, const TTabelaFaixas &tabela);

// Replaces the table of `tabela.Data` (the first of its month) by the bands
// whose rate (or quota) is not zero, values rounded to cents, in one
// transaction: on failure the stored table is as it was and "Erro ao gravar
// dados!" is raised. An invalid date raises "Referência (mês ou ano) inválida!",
// a table the check refuses raises its message; nothing is written then.
void GravaTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const TTabelaFaixas &tabela);

// Deletes the table that starts at `data`; gives the rows deleted.
int ExcluiTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data);

// The rows of the table that starts at one date, as an editor read them to
// change that table: saved over, they take only the values the user
// changed, and only while another screen or workstation did not change them
// since (the editors deleted the table and inserted it again, undoing the
// other's change without a word).
class TTabelaFaixasLida
{
public:
    // Reads the table that starts at `data` (none stored: no bands).
    TTabelaFaixasLida(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data);
    ~TTabelaFaixasLida();
    TTabelaFaixasLida(const TTabelaFaixasLida &) = delete;
    TTabelaFaixasLida &operator=(const TTabelaFaixasLida &) = delete;

    const QDate &Data() const { return prvData; }
    // The table as read; after a refused save, as stored now with the values
    // the user changed on it.
    TTabelaFaixas Tabela() const;
    // Writes `tabela` (its bands at this table's date) over the rows read,
    // in one transaction: the values changed, a band now stored inserted, a
    // band whose rate (or quota) became zero deleted, values rounded to
    // cents; the rest stays as stored. When another screen or workstation
    // changed a band written here since it was read, nothing is written and
    // EBancoDados of kind Alterado names the band, the value and what it
    // holds now (Tabela() then holds it, with the user's changes); saving
    // again writes them. The check of the table raises its message first.
    void Grava(const TTabelaFaixas &tabela);
    // Deletes the bands read, in one transaction, each only as it was read:
    // a band another screen or workstation changed or added since refuses
    // the deletion (EBancoDados of kind Alterado naming it) and nothing is
    // deleted; Tabela() then holds the table as stored. Gives the rows deleted.
    int Exclui();

private:
    TfdmKelvaran &prvDm;
    TTipoTabelaFaixas prvTipo;
    QDate prvData;
    std::unique_ptr<TEditBuffer> prvLinhas;
};
