#pragma once
// The band tables of the payroll: income tax (IR_Faixas), INSS (INSS_Faixas)
// and family allowance (SF_Faixas). A table is the set of up to four bands
// that share one start date (the first day of a month); the payroll uses the
// latest table dated on or before the month it computes.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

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

// Replaces the table of `tabela.Data` (the first of its month) by the bands
// whose rate (or quota) is not zero, values rounded to cents, in one
// transaction: on failure the stored table is as it was and "Erro ao gravar
// dados!" is raised. An invalid date raises "Referência (mês ou ano) inválida!".
void GravaTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const TTabelaFaixas &tabela);

// Deletes the table that starts at `data`; gives the rows deleted.
int ExcluiTabelaFaixas(TfdmKelvaran &dm, TTipoTabelaFaixas tipo, const QDate &data);
