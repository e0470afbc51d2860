#pragma once
// The payments an employee received in a month, each as the document the
// employee signed for it prints it: the salary of the month (its payslip),
// each vacation paid in the month (its payslip, by the day it was paid), the
// 13th salary's instalments paid in the month (their payslips) and the
// termination dated in the month (its receipt, in two parts: the 13th salary
// and the rest). The payroll summary adds them by employee and the annual
// statement lists them, so both give each payment once, as paid.
//
// A 13th salary is counted once: the payment that completes it (the second
// instalment, or the termination's 13th salary) credits what it paid, the
// 13th salary less the first instalment counted when it was paid.
//
// What passes between the payslips of one payment and is no pay is left out:
// the vacation pay of the month's days, paid in advance by the vacation
// payslip and taken back on the salary payslip (or on the termination's
// receipt), and the vacation's INSS given back where the month's INSS is
// withheld on salary and vacation together: the INSS of the payment is the
// one it really withheld. Each payment's net is its document's.
//
// Every amount is as printed (cents), and every credit is told as taxable
// income of the month, 13th salary (taxed on its own) or exempt, as the
// runs tax it, for the employee's income-tax return.
#include "rules/uContracheque.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

class TfdmKelvaran;

enum class TOrigemPagamento { Salario, Ferias, Decimo, Rescisao };

struct TPagamento
{
    TOrigemPagamento Origem = TOrigemPagamento::Salario;
    int Ano = 0, Mes = 0; // the month it was paid in
    QDate Data;           // the day it was paid, where stored (vacation)
    // credits
    double Salario = 0, Bonificacoes = 0, HorasExtras = 0, AdNoturno = 0, SalarioFamilia = 0, ReposicaoINSS = 0;
    double Isentos = 0; // exempt pay besides the family allowance: sold vacation days, indemnities
    // debits
    double INSS = 0, IRRF = 0, Faltas = 0, Descontos = 0;
    // the 13th salary's first instalment taken back, as far as the 13th
    // salary paid does not cover it (the rest comes off its credit)
    double AdiantamentoDecimo = 0;
    // the taxable income of the payment (the 13th salary's is its own): the
    // taxable credits less absences and lateness
    double Tributavel = 0;

    double Creditos() const;
    double Debitos() const;
    double Liquido() const;
    // "Sal", "Fér", "13º", "Res"
    QString Sigla() const;
};

// A payment from the lines of its payslip.
TPagamento PagamentoDoContracheque(const TContrachequeMontado &c, TOrigemPagamento origem, int ano, int mes);

// The payments of the employee in the month, in the order salary (with,
// apart, as 13th salary, the 13th salary's differences December's payslip
// pays), vacations (by payment day), 13th salary, termination; none without
// any.
QList<TPagamento> PagamentosMes(TfdmKelvaran &dm, int matricula, int ano, int mes);

// The employee's payments of the months a change may move, read before it
// (the months in any order, repeated or not): after the change, Avisos
// names each month whose payments moved, with the payroll summary of the
// month and the annual statement of its year, which add them: "O Resumo da
// Folha de julho/2026 e o Extrato Anual de 2026 mudaram: os créditos de
// Empregado 1 no mês passaram de R$ 4.447,54 para R$ 1.847,54 e o líquido
// de R$ 3.975,60 para R$ 1.652,33. Emita-os de novo." A month whose
// payments cannot be read (a damaged value, which the documents name)
// tells nothing.
class TResumosAntesDaMudanca
{
public:
    TResumosAntesDaMudanca(TfdmKelvaran &dm, int matricula, const QList<std::pair<int, int>> &meses);
    QStringList Avisos() const;

private:
    struct TSoma
    {
        double Creditos = 0, Liquido = 0;
        bool operator==(const TSoma &o) const { return Creditos == o.Creditos && Liquido == o.Liquido; }
    };
    static std::optional<TSoma> Soma(TfdmKelvaran &dm, int matricula, int ano, int mes);
    TfdmKelvaran &prvDm;
    int prvMatricula = 0;
    QList<std::pair<std::pair<int, int>, std::optional<TSoma>>> prvAntes;
};

// What a termination's receipt and term add to its stored columns: the
// vacation enjoyed in the termination month, paid before (a credit taken
// back at once), the vacation's INSS given back, and the adjustment that
// raises the credits to a debit balance (the part of the debits the pay
// could not cover, not withheld). `creditos` and `debitos` are the stored
// columns' sums as printed.
struct TAcertoRescisao
{
    double Ferias = 0, Adicional = 0, Provisao = 0, Reposicao = 0, Ajuste = 0;
    double Creditos = 0, Debitos = 0, Liquido = 0;
};
TAcertoRescisao AcertoRescisao(TfdmKelvaran &dm, int matricula, const QDate &rescisao, double creditos,
                               double debitos);

// The stored columns of a termination that the receipt adds into its
// credits (every pay, average and allowance column) and into its debits.
const QStringList &ColunasCreditoRescisao();
const QStringList &ColunasDebitoRescisao();

// The vacations paid in a month: the rows whose payment day falls in it,
// and a row stored without one in the month it is registered under. A
// condition on the Ferias columns with four bound values.
QString CondicaoFeriasPagasNoMes();
QVariantList ValoresFeriasPagasNoMes(int ano, int mes);
