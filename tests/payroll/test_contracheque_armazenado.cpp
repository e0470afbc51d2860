// The payslip of a run is what the run stored: each kind of run (monthly
// salary, both instalments of the 13th salary, vacation) goes through its
// engine on a small fixture whose averages, overtime and night premium would
// come out differently if worked out again another way, and the payslip
// built afterwards must show the amounts of the stored rows, of the run's
// preview and of the collection rows the DAE reads, on both engines.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoFerias.h"
#include "payroll/uCalculoSalario.h"
#include "rules/uContracheque.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>
#include <algorithm>

namespace
{

// "text|credit|debit", amounts with two decimals.
QString Texto(const QString &descricao, double credito, double debito)
{
    return QStringLiteral("%1|%2|%3").arg(descricao).arg(credito, 0, 'f', 2).arg(debito, 0, 'f', 2);
}

class ContrachequeArmazenado : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        kvtest::Empregador(dm(), 1, "SP");
    }

    // Employee 7 of employer 1 with the FGTS from the admission.
    void Empregado(const QDate &admissao, double salario)
    {
        kvtest::Empregado(dm(), 7, 1, admissao, salario);
        kvtest::HistoricoSalario(dm(), 7, admissao, salario);
        dm().ComandoExec("update Empregad set Dt_FGTS = ?, Carga_Horaria_Semanal = 44, CTPS = '1234' "
                         "where Matricula = 7",
                         {admissao});
    }

    // The payslip's lines as "text|credit|debit", in the table's order.
    QStringList Linhas()
    {
        QStringList r;
        TMemTable &t = *dm().cdsContracheque;
        for (t.First(); !t.Eof(); t.Next())
            r << Texto(t.AsString("Descricao"), t.AsFloat("Credito"), t.AsFloat("Debito"));
        return r;
    }
    double Cabecalho(const char *campo)
    {
        TMemTable &t = *dm().cdsContracheque;
        t.First();
        return t.AsFloat(QLatin1String(campo));
    }
    QVariantMap Simples(int ano, int mes, int referencia)
    {
        return kvtest::PrimeiraLinha(
            dm(), "select * from Simples where Matricula = 7 and Ano = ? and Mes = ? and Id_Referencia = ?",
            {ano, mes, referencia});
    }
    static double N(const QVariantMap &m, const char *coluna) { return NumeroDeValor(m.value(coluna)); }

    // One instalment of the 13th salary processed as a run does it; gives
    // the preview's lines (totals left out) as the screen shows them.
    QStringList ProcessaDecimo(const QString &mes, TParcelaDecimo parcela, TResultadoDecimo &resultado)
    {
        TCalculoDecimo c(dm());
        c.Entrada.Ano = "2024";
        c.Entrada.Mes = mes;
        c.Entrada.Parcela = parcela;
        EXPECT_TRUE(
            CarregaEmpregadoDecimo(dm(), "7", DataReferenciaSalarioDecimo("2024", mes, parcela), c.Entrada));
        EXPECT_TRUE(c.ProcessaEmpregado());
        resultado = c.Resultado();
        QStringList linhas;
        for (const TLinhaPreviaDecimo &l : c.MontaPrevia())
            if (l.Item < 900)
                linhas << Texto(l.Descricao, l.Debito ? 0 : l.Valor, l.Debito ? l.Valor : 0);
        return linhas;
    }
};

// Admitted in March: the first instalment paid in November averages March
// to October over 8 months (a payslip dividing January to October by 10, or
// the night premium by 12, would print other amounts). Overtime and night
// premium in several months; none of the hours is exactly 1.
TEST_P(ContrachequeArmazenado, DecimoTerceiroPrimeiraESegundaParcela)
{
    Empregado(QDate(2024, 3, 4), 2200);
    for (int mes : {3, 5, 8}) {
        kvtest::HoraExtraValores(dm(), 7, QDate(2024, mes, 12), "D", 7, 50, 0, 105, 21);
        kvtest::HoraExtraValores(dm(), 7, QDate(2024, mes, 13), "N", 4, 50, 20, 68, 13.6);
    }
    kvtest::AdNoturnoLinha(dm(), 7, 2024, 4, 35, 35, 20, 70, 14);
    kvtest::AdNoturnoLinha(dm(), 7, 2024, 9, 13, 13, 20, 26, 5.2);

    auto confereParcela = [&](const QStringList &previa, const TResultadoDecimo &r, const char *mes,
                              int mesNum) {
        EXPECT_TRUE(CarregaCdsDecimo2(dm(), "7", "2024", mes, 1));
        const QVariantMap linha =
            kvtest::PrimeiraLinha(dm(), "select * from Pg_13Sal where Matricula = 7 and Ano = 2024", {});
        const QVariantMap simples = Simples(2024, mesNum, REFERENCIA_SIMPLES_PRIMEIRA_PARCELA);
        EXPECT_EQ(Linhas(), previa);
        EXPECT_DOUBLE_EQ(N(linha, "VLR_PARCELA_1"), Arredonda(r.PrimeiraParcela, 2));
        EXPECT_DOUBLE_EQ(Cabecalho("VrCreditos"), N(linha, "VLR_PARCELA_1"));
        EXPECT_DOUBLE_EQ(Cabecalho("VrLiquido"), N(linha, "VLR_PARCELA_1"));
        EXPECT_DOUBLE_EQ(Cabecalho("BaseFGTS"), N(simples, "VR_BASE_FGTS"));
        EXPECT_DOUBLE_EQ(Cabecalho("FGTSMes"), N(simples, "VR_FGTS"));
        EXPECT_DOUBLE_EQ(Cabecalho("BaseINSS"), 0);
    };

    TResultadoDecimo primeira;
    QStringList previaPrimeira = ProcessaDecimo("11", TParcelaDecimo::Primeira, primeira);
    ASSERT_EQ(previaPrimeira.size(), 7) << previaPrimeira.join('\n').toStdString();
    {
        SCOPED_TRACE("primeira parcela");
        confereParcela(previaPrimeira, primeira, "11", 11);
    }

    // worked out again in the same month after one more overtime day: the
    // stored row and the payslip follow the new run
    kvtest::HoraExtraValores(dm(), 7, QDate(2024, 10, 15), "D", 5, 50, 0, 75, 15);
    previaPrimeira = ProcessaDecimo("11", TParcelaDecimo::Primeira, primeira);
    {
        SCOPED_TRACE("primeira parcela refeita");
        confereParcela(previaPrimeira, primeira, "11", 11);
    }

    // the second instalment overwrites the average columns with its own; its
    // payslip shows them, the first instalment's payslip still its own
    TResultadoDecimo segunda;
    QStringList previaSegunda = ProcessaDecimo("12", TParcelaDecimo::Segunda, segunda);
    {
        SCOPED_TRACE("primeira parcela depois da segunda");
        confereParcela(previaPrimeira, primeira, "11", 11);
    }
    {
        SCOPED_TRACE("segunda parcela");
        EXPECT_TRUE(CarregaCdsDecimo2(dm(), "7", "2024", "12", 2));
        QStringList impressas = Linhas();
        // the preview lists the INSS refund after the averages, the payslip before
        impressas.sort();
        previaSegunda.sort();
        EXPECT_EQ(impressas, previaSegunda);
        const QVariantMap simples = Simples(2024, 12, REFERENCIA_SIMPLES_SEGUNDA_PARCELA);
        EXPECT_DOUBLE_EQ(Cabecalho("BaseFGTS"), N(simples, "VR_BASE_FGTS"));
        EXPECT_DOUBLE_EQ(Cabecalho("FGTSMes"), N(simples, "VR_FGTS"));
        EXPECT_DOUBLE_EQ(Cabecalho("BaseINSS"), N(simples, "VR_BASE_INSS"));
        EXPECT_NEAR(Cabecalho("VrLiquido"), segunda.ValorLiquido, 0.005);
    }
}

// A month with overtime, night premium and a maternity leave from the 20th:
// the FGTS base stored (and declared) already holds the maternity pay.
TEST_P(ContrachequeArmazenado, SalarioDoMes)
{
    Empregado(QDate(2023, 2, 1), 2300);
    kvtest::HoraExtraValores(dm(), 7, QDate(2024, 5, 7), "D", 6, 50, 0, 94.09, 18.82);
    kvtest::HoraExtraValores(dm(), 7, QDate(2024, 5, 8), "N", 2.5, 100, 20, 62.73, 12.55);
    kvtest::AdNoturnoLinha(dm(), 7, 2024, 5, 14, 14, 20, 29.27, 5.85);
    kvtest::LicencaMaternidade(dm(), 7, QDate(2024, 5, 20), QDate(2024, 9, 16), 120);

    TCalculoSalario c(dm(), "2024", "5");
    c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), "7", "2024", "5");
    ASSERT_TRUE(c.Processa());
    ASSERT_GT(c.R.SalarioMaternidade, 0);
    ASSERT_GT(c.R.VrHorasExtras, 0);

    EXPECT_TRUE(CarregaCdsSalario2(dm(), "7", "2024", "5", "2024", "5"));
    const QVariantMap pagamento = kvtest::PrimeiraLinha(
        dm(), "select * from Pagm_Sal where Matricula = 7 and Ano = 2024 and Mes = 5", {});
    const QVariantMap simples = Simples(2024, 5, 10);
    EXPECT_DOUBLE_EQ(Cabecalho("BaseFGTS"), N(pagamento, "BASE_FGTS"));
    EXPECT_DOUBLE_EQ(Cabecalho("BaseFGTS"), N(simples, "VR_BASE_FGTS"));
    EXPECT_DOUBLE_EQ(Cabecalho("FGTSMes"), N(simples, "VR_FGTS"));
    EXPECT_DOUBLE_EQ(Cabecalho("BaseINSS"), N(pagamento, "BASE_INSS"));
    EXPECT_DOUBLE_EQ(Cabecalho("BaseIRRF"), N(pagamento, "BASE_IRRF"));

    // the amounts of the lines are the preview's (the payslip orders and
    // words a few of them its own way)
    auto valores = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    QList<double> previa, impressos;
    for (const TLinhaPrevia &l : c.MontaPrevia())
        if (!l.Descricao.startsWith(QString::fromUtf8("Total")) &&
            !l.Descricao.startsWith(QString::fromUtf8("Valor L")))
            previa << ValorImpresso(l.Credito != 0 ? l.Credito : -l.Debito);
    TMemTable &t = *dm().cdsContracheque;
    for (t.First(); !t.Eof(); t.Next())
        impressos << ValorImpresso(t.AsFloat("Credito") != 0 ? t.AsFloat("Credito") : -t.AsFloat("Debito"));
    EXPECT_EQ(valores(impressos), valores(previa));
    EXPECT_NEAR(Cabecalho("VrLiquido"), c.R.ValorLiquido, 0.005);
}

// A vacation with overtime and night-premium averages: every line is a
// column of the stored row.
TEST_P(ContrachequeArmazenado, Ferias)
{
    Empregado(QDate(2023, 2, 1), 2300);
    for (int mes : {4, 7, 11}) {
        kvtest::HoraExtraValores(dm(), 7, QDate(2023, mes, 12), "D", 7, 50, 0, 109.77, 21.95);
        kvtest::AdNoturnoLinha(dm(), 7, 2023, mes, 13, 13, 20, 27.18, 5.44);
    }
    TEntradaFerias e;
    e.Matricula = "7";
    e.DtAdmissao = QDate(2023, 2, 1);
    e.Salario = 2300;
    e.DtIniAquisic = QDate(2023, 2, 1);
    e.DtFimAquisic = QDate(2024, 1, 31);
    e.DtIniFerias = QDate(2024, 3, 4);
    e.DiasSolicitados = 30;
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    ASSERT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
    c.GravaFerias();
    const TResultadoFerias &r = c.Resultado();
    ASSERT_GT(r.VrMediaHorasExtras, 0);

    EXPECT_TRUE(CarregaCdsFerias(dm(), "7", "2024", "3", QString::number(r.FracaoMes)));
    const QVariantMap f = kvtest::PrimeiraLinha(
        dm(), "select * from Ferias where Matricula = 7 and Ano = 2024 and Mes = 3 and Fracao = ?",
        {r.FracaoMes});
    double creditos = 0, debitos = 0;
    for (const QString &l : Linhas()) {
        creditos += l.section('|', 1, 1).toDouble();
        debitos += l.section('|', 2, 2).toDouble();
    }
    const double armazenados = N(f, "SALARIO_FERIAS") + N(f, "ADICIONAL") + N(f, "HORA_EXTRA_DIURNA") +
                               N(f, "DSR_HORA_EXTRA_DIURNA") + N(f, "HORA_EXTRA_NOTURNA") +
                               N(f, "DSR_HORA_EXTRA_NOTURNA") + N(f, "VR_AD_NOTURNO") +
                               N(f, "DSR_AD_NOTURNO") + N(f, "ABONO_PEC") + N(f, "VR_ADICIONAL_ABONO") +
                               N(f, "VR_DOBRA_FERIAS") + N(f, "VR_TERCO_DOBRA_FERIAS");
    EXPECT_NEAR(creditos, armazenados, 0.005);
    EXPECT_NEAR(debitos, N(f, "VLR_INSS_EMP") + N(f, "IMPOSTO_RENDA"), 0.005);
    EXPECT_NEAR(Cabecalho("VrCreditos"), r.TotalCreditos, 0.005);
    EXPECT_NEAR(Cabecalho("VrLiquido"), r.ValorLiquido, 0.005);
    EXPECT_DOUBLE_EQ(Cabecalho("BaseFGTS"), N(f, "BASE_FGTS"));
    EXPECT_DOUBLE_EQ(Cabecalho("BaseINSS"), N(f, "BASE_INSS"));
}

KV_INSTANCIA_DOIS_MOTORES(ContrachequeArmazenado);

} // namespace
