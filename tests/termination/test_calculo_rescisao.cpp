// The termination: motive lists, the input rules of notice and fixed-term
// contracts, the notice and indemnity amounts, the month's salary balance,
// and the whole computation (INSS at the ceiling, income-tax minimum and the
// 2026 reduction, FGTS fine, SAT and the 3.2% FGTS indemnity), on both engines.
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uGravacaoRescisao.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <gtest/gtest.h>

using namespace kvtest;

namespace {

QString linha(const char *codigo)
{
    return LinhaMotivoRescisao(QString::fromLatin1(codigo));
}

QStringList codigos(const QStringList &linhas)
{
    QStringList r;
    for (const QString &l : linhas)
        r << l.left(2);
    return r;
}

TEST(MotivosRescisao, ListasPorIniciativaERelease)
{
    const struct
    {
        const char *iniciativa;
        int release;
        QStringList esperados;
        int padrao;
    } casos[] = {
        {"Empregador", 422, {"01", "02", "03", "05", "06", "10", "14", "27"}, 1},
        {"EMPREGADOR", 423, {"01", "02", "03", "05", "06", "10", "27", "49"}, 1},
        {"empregado", 500, {"04", "06", "07", "08", "09", "17"}, 2},
        {"Ambos", 0, {"33"}, 0},
        {"outro", 500, {}, -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.iniciativa);
        int padrao = 99;
        const QStringList l = MotivosRescisao(QString::fromLatin1(c.iniciativa), c.release, &padrao);
        EXPECT_EQ(codigos(l), c.esperados);
        EXPECT_EQ(padrao, c.padrao);
    }
    EXPECT_EQ(linha("02"), QStringLiteral("02 Despedida sem justa causa, pelo empregador"));
    EXPECT_EQ(linha("33"), QStringLiteral("33 Rescisão por acordo entre as partes (art. 484-A da CLT)"));
    EXPECT_TRUE(linha("11").isEmpty());
}

TEST(MotivosRescisao, TextosNormalizadosEPalavrasDoAviso)
{
    EXPECT_EQ(NormalizaIniciativaTipo("EMPREGADOR"), "Empregador");
    EXPECT_EQ(NormalizaIniciativaTipo("ambos"), "Ambos");
    EXPECT_EQ(NormalizaIniciativaTipo("INDENIZADO"), "Indenizado");
    EXPECT_EQ(NormalizaIniciativaTipo("Patrão"), "patrão");
    EXPECT_EQ(MotivoDoAvisoPrevio("morte"), linha("14"));
    EXPECT_EQ(MotivoDoAvisoPrevio("Sem Justa Causa"), linha("02"));
    EXPECT_EQ(MotivoDoAvisoPrevio("A PEDIDO"), linha("07"));
    EXPECT_EQ(MotivoDoAvisoPrevio("acordo"), linha("33"));
    EXPECT_EQ(MotivoDoAvisoPrevio("Justa causa"), "Justa causa");
    for (const char *c : {"01", "02", "10", "14", "17", "27", "33", "49"})
        EXPECT_TRUE(MotivoRescisaoValido(linha(c))) << c;
    for (const char *c : {"11", "12", "00", "", "2 "})
        EXPECT_FALSE(MotivoRescisaoValido(QString::fromLatin1(c))) << c;
}

// The notice and the fixed-term indemnity read no table: a SQLite module is enough.
class RegrasAviso : public ::testing::Test
{
protected:
    BancoTeste banco{TMotor::SQLite};
};

TEST_F(RegrasAviso, AvisoPrevioPorMotivoETipo)
{
    const struct
    {
        const char *codigo, *tipo;
        int prazo, qtAviso, qtAjustados;
        bool permitir14;
        double empregador, empregado;
    } casos[] = {
        {"02", "Indenizado", 30, 0, 0, false, 1500, 0},
        {"02", "Trabalhado", 20, 33, 20, false, 650, 0},   // 13 days not worked
        {"02", "Trabalhado", 30, 30, 30, false, 0, 0},
        {"05", "Indenizado", 30, 0, 0, false, 750, 0},
        {"27", "Trabalhado", 30, 0, 0, false, 750, 0},
        // the agreement: half the notice to the employee, nothing taken back
        {"33", "Indenizado", 30, 0, 0, false, 750, 0},
        {"33", "Trabalhado", 20, 33, 20, false, 325, 0},  // half of 13 days not worked
        {"14", "Indenizado", 30, 0, 0, false, 0, 0},
        {"14", "Indenizado", 30, 0, 0, true, 1500, 0},
        {"49", "Trabalhado", 30, 0, 0, true, 1500, 0},
        {"17", "Trabalhado", 33, 0, 0, false, 1650, 0},
        {"07", "Indenizado", 30, 0, 0, false, 0, 1500},
        {"08", "Indenizado", 30, 0, 0, false, 0, 0},
        {"01", "Indenizado", 30, 0, 0, false, 0, 0},
        {"06", "Indenizado", 30, 0, 0, false, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        SCOPED_TRACE(c.tipo);
        TCalculoRescisao r(banco.dm());
        r.Entrada.Salario = 1500;
        r.Entrada.Motivo = linha(c.codigo);
        r.Entrada.Tipo = QString::fromLatin1(c.tipo);
        r.Entrada.PrazoAvisoPrevio = c.prazo;
        r.Entrada.QtDiasAviso = c.qtAviso;
        r.Entrada.QtDiasAjustados = c.qtAjustados;
        r.Opcoes.PermitirAvisoMotivo14ou49 = c.permitir14;
        r.R.MediaAviso.VrMediaHEDiurnas = 300;  // a monthly average
        r.CalculaAvisoPrevio();
        EXPECT_DOUBLE_EQ(r.R.VrAvisoEmpregador, c.empregador);
        EXPECT_DOUBLE_EQ(r.R.VrAvisoEmpregado, c.empregado);
        // the notice average follows the notice: none without one
        if (c.empregador == 0 && c.empregado == 0) {
            EXPECT_EQ(r.R.MediaAviso.VrMediaHorasExtras, 0);
        }
    }
}

TEST_F(RegrasAviso, IndenizacaoDoContratoPorPrazo)
{
    const struct
    {
        const char *codigo;
        bool indenizar;
        double empregador, empregado;
    } casos[] = {
        {"03", true, 500, 0}, {"04", true, 0, 500}, {"07", true, 0, 500}, {"05", true, 250, 0},
        {"27", true, 250, 0}, {"33", true, 250, 0}, {"02", true, 0, 0},   {"03", false, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        TCalculoRescisao r(banco.dm());
        r.Entrada.Salario = 1500;
        r.Entrada.Motivo = linha(c.codigo);
        r.Entrada.DtAdmissao = QDate(2024, 4, 1);
        r.Entrada.DtFimContrato = QDate(2024, 5, 15);
        r.Entrada.DtRescisao = QDate(2024, 4, 25);  // 20 days left
        r.Opcoes.IndenizarContrato = c.indenizar;
        r.R.VrAvisoEmpregador = r.R.VrAvisoEmpregado = 99;
        r.CalculaIndenizacaoContrato();
        EXPECT_DOUBLE_EQ(r.R.IndenizacaoEmpregador, c.empregador);
        EXPECT_DOUBLE_EQ(r.R.IndenizacaoEmpregado, c.empregado);
        EXPECT_EQ(r.R.VrAvisoEmpregador, 0);  // no notice inside a fixed-term contract
        EXPECT_EQ(r.R.VrAvisoEmpregado, 0);
    }
}

TEST_F(RegrasAviso, MotivoCorrigidoPeloContratoDeExperiencia)
{
    const struct
    {
        const char *iniciativa, *motivo;
        QDate rescisao;
        const char *esperado;
    } casos[] = {
        {"Empregador", "02", QDate(2024, 5, 10), "03"}, {"Ambos", "33", QDate(2024, 5, 10), "03"},
        {"Empregado", "07", QDate(2024, 5, 10), "04"},  {"Empregador", "05", QDate(2024, 5, 10), "05"},
        {"Empregador", "02", QDate(2024, 5, 15), "06"}, {"Empregador", "06", QDate(2024, 5, 16), "02"},
        {"Empregado", "06", QDate(2024, 5, 16), "07"},  {"Empregado", "08", QDate(2024, 5, 16), "08"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esperado);
        TCalculoRescisao r(banco.dm());
        r.Entrada.DtAdmissao = QDate(2024, 4, 1);
        r.Entrada.DtFimContrato = QDate(2024, 5, 15);
        r.Entrada.Iniciativa = QString::fromLatin1(c.iniciativa);
        r.Entrada.Motivo = linha(c.motivo);
        r.Entrada.DtRescisao = c.rescisao;
        r.AjustaMotivoContratoPrazo();
        EXPECT_EQ(r.Codigo(), QString::fromLatin1(c.esperado));
    }
    // without a fixed-term contract, a termination on the admission day is the normal end
    TCalculoRescisao r(banco.dm());
    r.Entrada.DtAdmissao = r.Entrada.DtFimContrato = QDate(2024, 4, 1);
    r.Entrada.Motivo = linha("02");
    r.Entrada.DtRescisao = QDate(2024, 4, 1);
    r.AjustaMotivoContratoPrazo();
    EXPECT_EQ(r.Codigo(), "06");
    EXPECT_EQ(r.Entrada.Tipo, "Indenizado");
}

// ---- on the database, both engines ----------------------------------------------------------

class CalculoRescisao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        glbMesComercial = QStringLiteral("1");
        glbValorMinimoIR = QStringLiteral("10,00");
        GravaConfiguracoes();
        LeConfiguracoes();
    }

    void empregado(int matricula, const QDate &admissao, double salario, const QDate &fgts = QDate(),
                   int prazoContrato = 0)
    {
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(matricula)},
                {"Dt_Admissao", admissao}, {"Dt_FGTS", fgts.isValid() ? QVariant(fgts) : QVariant()},
                {"Salario", salario}, {"Carga_Horaria_Semanal", 44}, {"Prazo_Contrato", prazoContrato}});
    }

    TCalculoRescisao carrega(int matricula)
    {
        TCalculoRescisao r(dm());
        TDadosEmpregadoRescisao d;
        EXPECT_TRUE(CarregaEmpregadoRescisao(dm(), matricula, false, r.Entrada, d));
        return r;
    }

    // A computation of motive `codigo`, indemnified notice of `prazo` days.
    TCalculoRescisao calcula(int matricula, const char *codigo, const QDate &rescisao, int prazo = 30,
                             double saldoFGTS = 0)
    {
        TCalculoRescisao r = carrega(matricula);
        r.Entrada.Motivo = linha(codigo);
        r.Entrada.Tipo = QStringLiteral("Indenizado");
        r.Entrada.DtRescisao = rescisao;
        r.Entrada.PrazoAvisoPrevio = prazo;
        r.Entrada.DepositosFGTS = saldoFGTS;
        r.CalculaRescisao();
        return r;
    }
};

TEST_P(CalculoRescisao, PrazoDoAvisoPeloTempoDeServico)
{
    // 1200 days of service up to 01/03/2024 (three whole years of 365 days)
    empregado(1, QDate(2024, 3, 1).addDays(-1199), 3000);
    empregado(2, QDate(2011, 10, 1).addDays(-1199), 3000);
    Insere(dm(), "A_Previo",
           {{"Matricula", 2}, {"Iniciativa", "Empregador"}, {"Tipo", "Trabalhado"}, {"Motivo", "SEM JUSTA CAUSA"},
            {"Dt_Inicio", QDate(2024, 3, 1)}, {"Qt_Dias_Aviso", 33}, {"Qt_Dias_Ajustados", 20},
            {"Tempo_Servico", 1100}, {"Dt_Fim_Ajustada", QDate(2024, 3, 20)}});

    const struct
    {
        int matricula;
        const char *iniciativa;
        QDate aviso;
        bool registro;
        int prazo;
        QDate rescisao;
        double servico;
    } casos[] = {
        {1, "Empregador", QDate(2024, 3, 1), false, 39, QDate(2024, 4, 8), 1239},
        {1, "Empregado", QDate(2024, 3, 1), false, 30, QDate(2024, 3, 30), 1230},
        {2, "Empregador", QDate(2011, 10, 1), false, 30, QDate(2011, 10, 30), 1230},
        {2, "Empregador", QDate(2024, 3, 1), true, 20, QDate(2024, 3, 20), 1120},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.prazo);
        TCalculoRescisao r = carrega(c.matricula);
        if (c.registro) {
            ASSERT_TRUE(CarregaAvisoPrevioRescisao(dm(), c.matricula, r.Entrada));
        }
        r.Entrada.Iniciativa = QString::fromLatin1(c.iniciativa);
        r.Entrada.DtAviso = c.aviso;
        const TEfeitosEntrada e = r.edDtAvisoExit();
        EXPECT_TRUE(e.Mensagem.isEmpty());
        EXPECT_EQ(r.Entrada.PrazoAvisoPrevio, c.prazo);
        EXPECT_EQ(r.Entrada.DtRescisao, c.rescisao);
        EXPECT_DOUBLE_EQ(r.Entrada.TempoServico, c.servico);
        EXPECT_FALSE(e.DtRescisaoHabilitada);
    }
    // the notice record's motive word became its line
    TCalculoRescisao r = carrega(2);
    ASSERT_TRUE(CarregaAvisoPrevioRescisao(dm(), 2, r.Entrada));
    EXPECT_EQ(r.Codigo(), "02");
    EXPECT_EQ(r.Entrada.DtRescisao, QDate(2024, 3, 20));
    // a notice date before the admission is refused
    TCalculoRescisao a = carrega(1);
    a.Entrada.DtAviso = QDate(2020, 1, 1);
    EXPECT_EQ(a.edDtAvisoExit().Mensagem, QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique."));
    a.Entrada.DtRescisao = QDate(2020, 1, 1);
    EXPECT_EQ(a.edDtRescisaoExit().Mensagem, QStringLiteral("Data Rescisão menor que Data Admissão! Verifique."));
}

TEST_P(CalculoRescisao, AvisoDentroDoContratoDeExperiencia)
{
    // a 45-day trial contract from 01/04/2024 ends on 15/05/2024
    empregado(1, QDate(2024, 4, 1), 1500, QDate(), 45);
    for (const auto &[iniciativa, esperado] : {std::pair{"Empregador", "03"}, {"Ambos", "03"}, {"Empregado", "04"}}) {
        SCOPED_TRACE(iniciativa);
        TCalculoRescisao r = carrega(1);
        EXPECT_EQ(r.Entrada.DtFimContrato, QDate(2024, 5, 15));
        r.Entrada.Iniciativa = QString::fromLatin1(iniciativa);
        r.Entrada.Motivo = linha("02");
        r.Entrada.DtAviso = QDate(2024, 5, 10);
        const TEfeitosEntrada e = r.edDtAvisoExit();
        EXPECT_EQ(r.Entrada.Tipo, "Indenizado");
        EXPECT_EQ(r.Entrada.DtRescisao, QDate(2024, 5, 10));
        EXPECT_FALSE(r.Entrada.DtAviso.isValid());
        EXPECT_TRUE(e.DtRescisaoHabilitada);
        EXPECT_EQ(r.Codigo(), QString::fromLatin1(esperado));
    }
    // the computation waives the employee's notice while the trial runs
    TCalculoRescisao r = calcula(1, "04", QDate(2024, 5, 10));
    EXPECT_TRUE(r.R.EmContratoExperiencia);
    EXPECT_TRUE(r.Opcoes.DispensarAvisoPrevio);
    EXPECT_DOUBLE_EQ(r.R.IndenizacaoEmpregado, 125);  // 5 days left: 5 x 1500 / 30 / 2
}

TEST_P(CalculoRescisao, SaldoDeSalarioDoMes)
{
    empregado(1, QDate(2015, 1, 5), 3100);
    empregado(2, QDate(2024, 3, 10), 3100);
    const struct
    {
        int matricula;
        const char *mesComercial;
        QDate rescisao;
        int dias;
        double saldo;
    } casos[] = {
        {1, "1", QDate(2024, 3, 20), 20, 2066.67},
        {1, "0", QDate(2024, 3, 20), 20, 2000.00},
        // February is a month of 30 days too (it was 3100 / 29 x 20, 2.137,93)
        {1, "1", QDate(2024, 2, 20), 20, 2066.67},
        {1, "0", QDate(2024, 2, 20), 20, 2137.93},  // 3100 / 29 x 20
        {2, "1", QDate(2024, 3, 20), 11, 1136.67},
        // a whole month worked is the salary: the 31st is not counted, and
        // the last day of February ends on day 30 (31/03 gave 31 days,
        // 3.203,33; 29/02 gave 29 days over 29)
        {1, "1", QDate(2024, 3, 31), 30, 3100.00},
        {1, "1", QDate(2024, 2, 29), 30, 3100.00},
        {1, "1", QDate(2023, 2, 28), 30, 3100.00},
        // the calendar month: every day counted, a whole month still the salary
        {1, "0", QDate(2024, 3, 31), 31, 3100.00},
        {1, "0", QDate(2023, 2, 28), 28, 3100.00},
        // admitted on the 10th: 21 days of a month of 30
        {2, "1", QDate(2024, 3, 31), 21, 2170.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mesComercial);
        SCOPED_TRACE(c.rescisao.toString().toStdString());
        glbMesComercial = QString::fromLatin1(c.mesComercial);
        GravaConfiguracoes();
        TCalculoRescisao r = carrega(c.matricula);
        r.Entrada.DtRescisao = c.rescisao;
        r.CalculaSaldoSalario();
        EXPECT_EQ(r.R.DiasRescisao, c.dias);
        EXPECT_DOUBLE_EQ(r.R.VrSalarioMesRescisao, c.saldo);
    }
}

TEST_P(CalculoRescisao, MultaSATEIndenizacaoFGTS)
{
    FaixaINSS(dm(), QDate(2015, 1, 1), 1, 0, 1399.12, 8, 8, 788);
    FaixaINSS(dm(), QDate(2015, 1, 1), 2, 1399.13, 2331.88, 9, 8, 788);
    FaixaINSS(dm(), QDate(2015, 1, 1), 3, 2331.89, 4663.75, 11, 8, 788);
    empregado(1, QDate(2010, 1, 4), 2000, QDate(2010, 1, 4));
    empregado(2, QDate(2010, 1, 4), 2000);  // no FGTS option

    // from 10/2015 the GILRAT and the 3,2 % deposit are due whatever ends the
    // contract; the 40 % fine only on the motives that release the balance
    const struct
    {
        const char *codigo;
        QDate rescisao;
        double multa;
        bool sat, indenizacao;
    } casos[] = {
        {"02", QDate(2015, 9, 30), 400, false, false}, {"05", QDate(2015, 9, 30), 200, false, false},
        {"07", QDate(2015, 9, 30), 0, false, false},   {"02", QDate(2015, 10, 1), 0, true, true},
        {"03", QDate(2015, 10, 1), 0, true, true},     {"33", QDate(2015, 10, 1), 0, true, true},
        {"49", QDate(2015, 10, 1), 0, true, true},     {"01", QDate(2015, 10, 1), 0, true, true},
        {"04", QDate(2015, 10, 1), 0, true, true},    {"06", QDate(2015, 10, 1), 0, true, true},
        {"07", QDate(2015, 10, 1), 0, true, true},    {"10", QDate(2015, 10, 1), 0, true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        SCOPED_TRACE(c.rescisao.toString().toStdString());
        const TCalculoRescisao r = calcula(1, c.codigo, c.rescisao, 30, 1000);
        EXPECT_DOUBLE_EQ(r.R.FGTSMulta, c.multa);
        EXPECT_DOUBLE_EQ(r.R.FGTSSaldo, 1000);
        EXPECT_DOUBLE_EQ(r.R.FGTSMesResc, Arredonda(r.R.BaseFGTSMesRescisao * 0.08, 2));
        if (c.sat) {
            EXPECT_GT(r.R.BaseCalculoSATRescisao, 0);
            EXPECT_DOUBLE_EQ(r.R.VrSATRescisao, Arredonda(r.R.BaseCalculoINSSRescisao * 0.008, 2));
        } else {
            EXPECT_EQ(r.R.VrSATRescisao, 0);
        }
        if (c.indenizacao) {
            EXPECT_GT(r.R.VrIcFGTSMesRescisao, 0);
            EXPECT_DOUBLE_EQ(r.R.VrIcFGTSMesRescisao, Arredonda(r.R.BaseFGTSMesRescisao * 0.032, 2));
            EXPECT_DOUBLE_EQ(r.R.VrIcFGTSAvisoIndenizado, Arredonda(r.R.BaseFGTSAvisoIndenizado * 0.032, 2));
        } else {
            EXPECT_EQ(r.R.VrIcFGTSMesRescisao + r.R.VrIcFGTSAvisoIndenizado, 0);
        }
    }
    // the figures of one case: 1 day of October by the commercial month, 30 days of notice
    const TCalculoRescisao r = calcula(1, "02", QDate(2015, 10, 1), 30, 1000);
    EXPECT_DOUBLE_EQ(r.R.VrSalarioMesRescisao, 66.67);
    EXPECT_DOUBLE_EQ(r.R.VrSATRescisao, 0.53);
    EXPECT_DOUBLE_EQ(r.R.VrIcFGTSMesRescisao, 2.13);
    EXPECT_DOUBLE_EQ(r.R.VrAvisoEmpregador, 2000);
    EXPECT_DOUBLE_EQ(r.R.FGTSVerbas, 160);
    EXPECT_DOUBLE_EQ(r.R.VrIcFGTSAvisoIndenizado, 64);
    EXPECT_EQ(r.R.CodAfastamento, "SJ2");
    // without an FGTS option nothing of the FGTS is computed
    const TCalculoRescisao s = calcula(2, "02", QDate(2015, 9, 30), 30, 1000);
    EXPECT_FALSE(s.R.CalculouFGTS);
    EXPECT_EQ(s.R.FGTSMulta + s.R.FGTSMesResc + s.R.FGTSVerbas + s.R.VrIcFGTSMesRescisao, 0);
}

TEST_P(CalculoRescisao, INSSNoTetoESalarioMaternidadePelaTabelaVigente)
{
    // the table in force for March 2024 is the January one; a table dated
    // inside March is not yet in force on its first day
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 2, 1412.01, 2666.68, 9, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 3, 2666.69, 4000.03, 12, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 4, 4000.04, 7786.02, 14, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 3, 15), 1, 0, 9000, 7.5, 8, 1412);
    empregado(1, QDate(2015, 1, 5), 20000);
    empregado(2, QDate(2015, 1, 5), 10000, QDate(2015, 1, 5));
    Insere(dm(), "Lic_Mat",
           {{"Matricula", 2}, {"Dt_Inicio", QDate(2024, 2, 1)}, {"Dt_Fim", QDate(2024, 5, 30)}, {"Ano_Ini", 2024},
            {"Mes_Ini", 2}, {"Ano_Fim", 2024}, {"Mes_Fim", 5}, {"Prazo", 120}});

    const TCalculoRescisao r = calcula(1, "02", QDate(2024, 3, 20));
    EXPECT_DOUBLE_EQ(r.R.VrSalarioMesRescisao, 13333.33);
    EXPECT_DOUBLE_EQ(r.R.VrINSSEmpSalario, 908.85);
    EXPECT_DOUBLE_EQ(r.R.VrINSSEmpSalario, RecuperaContribuicaoMaximaINSS(dm(), "2024", "3", "empregado"));
    EXPECT_DOUBLE_EQ(r.R.INSSPatSalario, RecuperaContribuicaoMaximaINSS(dm(), "2024", "3", "empregador"));
    EXPECT_DOUBLE_EQ(r.R.INSSPatSalario, 622.88);

    // the whole of March on maternity leave, salary above the ceiling: the
    // ceiling's pay for the month's 30 days (it was 7786.02 / 30 x 31, 8.045,55)
    const TCalculoRescisao m = calcula(2, "02", QDate(2024, 3, 31));
    EXPECT_EQ(m.R.DiasMaternidade, 30);
    EXPECT_EQ(m.R.DiasRescisao, 0);
    EXPECT_DOUBLE_EQ(m.R.SalarioMaternidade, 7786.02);
    EXPECT_DOUBLE_EQ(m.R.BaseFGTSMesRescisao, 7786.02);
}

TEST_P(CalculoRescisao, ImpostoDeRendaMinimoEReducao2026)
{
    // no INSS table before 2024: the month's INSS is zero in 2012
    FaixaIR(dm(), QDate(2012, 1, 1), 1, 0, 1000, 0, 0, 189.59, 0);
    FaixaIR(dm(), QDate(2012, 1, 1), 2, 1000.01, 999999, 10, 190, 189.59, 0);
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 2, 1412.01, 2666.68, 9, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 3, 2666.69, 4000.03, 12, 8, 1412);
    FaixaINSS(dm(), QDate(2024, 1, 1), 4, 4000.04, 7786.02, 14, 8, 1412);
    empregado(1, QDate(2010, 1, 4), 3000);     // 2000,00 in 20 days: tax 10,00
    empregado(2, QDate(2010, 1, 4), 3000.15);  // 2000,10: tax 10,01
    empregado(3, QDate(2010, 1, 4), 8400);     // February 2026: 5600,00 in 20 days of 30

    TCalculoRescisao a = calcula(1, "02", QDate(2012, 4, 20));
    EXPECT_DOUBLE_EQ(a.R.BaseCalculoIRRFRescisao, 2000);
    EXPECT_EQ(a.R.ImpostoRenda, 0);
    TCalculoRescisao b = calcula(2, "02", QDate(2012, 4, 20));
    EXPECT_DOUBLE_EQ(b.R.ImpostoRenda, 10.01);

    // 2026: the reduction is measured on the month's gross taxable income
    TCalculoRescisao c = calcula(3, "02", QDate(2026, 2, 20));
    EXPECT_DOUBLE_EQ(c.R.VrSalarioMesRescisao, 5600);
    const double tabela = CalculaImpostoRenda(dm(), c.R.BaseCalculoIRRFRescisao, 0, "2026", "2", 1e9);  // no reduction
    EXPECT_DOUBLE_EQ(c.R.ImpostoRenda, Arredonda(tabela - 233.01, 2));  // 978.62 - 0.133145 x 5600
}

// The income-tax dependants are those of the termination's month, as the
// salary run counts them: a child born after the admission counts, one past
// the age limit does not (both were counted as of the admission month).
TEST_P(CalculoRescisao, DependentesIRDoMesDaRescisao)
{
    // 2012: 10 % over 1.000,00 less 190,00; 189,59 a dependant
    FaixaIR(dm(), QDate(2012, 1, 1), 1, 0, 1000, 0, 0, 189.59, 0);
    FaixaIR(dm(), QDate(2012, 1, 1), 2, 1000.01, 999999, 10, 190, 189.59, 0);
    struct
    {
        const char *caso;
        QDate nascimento, limite;
        double base, imposto;
    } casos[] = {
        // 20 days of April 2012 at 4.500,00: 3.000,00, no INSS table that year
        // born after the admission: 3.000,00 - 189,59 = 2.810,41, tax 91,04
        {"nascido depois da admissão", QDate(2011, 6, 1), QDate(2032, 6, 1), 2810.41, 91.04},
        // past the limit before the termination: 3.000,00, tax 110,00
        {"fora do limite", QDate(1990, 3, 1), QDate(2011, 3, 1), 3000, 110},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        empregado(++matricula, QDate(2010, 1, 4), 4500);
        Insere(dm(), "Dependente",
               {{"Matricula", matricula}, {"Id_Dependente", 1}, {"Nome", QStringLiteral("Filho")},
                {"Dt_Nascimento", c.nascimento}, {"Ic_IR", QStringLiteral("S")}, {"Dt_Limite_IR", c.limite},
                {"Ic_SF", QStringLiteral("N")}});
        const TCalculoRescisao r = calcula(matricula, "02", QDate(2012, 4, 20));
        EXPECT_DOUBLE_EQ(r.R.VrSalarioMesRescisao, 3000);
        EXPECT_NEAR(r.R.BaseCalculoIRRFRescisao, c.base, 1e-6);
        EXPECT_DOUBLE_EQ(r.R.ImpostoRenda, c.imposto);
    }
}

TEST_P(CalculoRescisao, ReducaoIR2026MedidaNoSaldoDeSalario)
{
    // The official tables. 20 days of February 2026 at 8.400,00 are
    // 5.600,00 (20/30 of the salary; over February's 28 days they were
    // 6.000,00, INSS 641,50, base 5.358,50, tax 385,10); the indemnified
    // notice (8.400,00), the indemnified vacation and its third are paid
    // beside them and are not taxable.
    importaInicio(dm());
    Empregador(dm(), 1, "SP");
    struct
    {
        int faltas;
        double inss, base, imposto;
    } casos[] = {
        // the simplified discount (607,20) above the INSS: 464,29 by the
        // table less 978,62 - 0,133145 x 5.600,00 = 233,01
        {0, 585.50, 4992.80, 231.28},
        // one absence (280,00): taxable 5.320,00, the reduction 270,29 (it
        // was 300,00 and 274,21 over 28 days); with deductions 404,03 less
        // it, 133,74; simplified on the same 5.320,00, base 4.712,80, 387,29
        // less it, 117,00, the lower (before, the simplified form measured
        // on 5.600,00 gave 194,00 and 133,74 was withheld)
        {1, 546.30, 4712.80, 117.00},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.faltas);
        empregado(++matricula, QDate(2024, 1, 2), 8400);
        for (int d = 0; d < c.faltas; ++d)
            Falta(dm(), matricula, QDate(2026, 2, 10 + d));
        const TCalculoRescisao r = calcula(matricula, "02", QDate(2026, 2, 20));
        EXPECT_DOUBLE_EQ(r.R.VrSalarioMesRescisao, 5600);
        EXPECT_DOUBLE_EQ(r.R.VrFaltas, 280.0 * c.faltas);
        EXPECT_DOUBLE_EQ(r.R.VrAvisoEmpregador, 8400);
        EXPECT_GT(r.R.DF.VlrFerVen + r.R.DF.VlrFerPro, 0);
        EXPECT_DOUBLE_EQ(r.R.VrINSSEmpSalario, c.inss);
        EXPECT_NEAR(r.R.BaseCalculoIRRFRescisao, c.base, 1e-6);
        EXPECT_DOUBLE_EQ(r.R.ImpostoRenda, c.imposto);

        TDadosGravacaoRescisao dados;
        dados.ReposicaoVaga = QStringLiteral("N");
        TGravacaoRescisao(dm(), r, dados).Processa();
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Imposto_Renda from Rescisao where Matricula = ?", {matricula}),
                         c.imposto);
    }
}

TEST_P(CalculoRescisao, MovimentosDoMesEFeriasAntecipadas)
{
    empregado(1, QDate(2015, 1, 5), 3000, QDate(2015, 1, 5));
    auto movimento = [this](int numero, const QDate &data, double valor, const char *categoria, const char *descricao,
                            const char *inss, const char *irrf, const char *fgts) {
        Insere(dm(), "Reg_Finc",
               {{"Data", data}, {"Numero", numero}, {"Matricula", 1}, {"Valor", valor}, {"Categoria", categoria},
                {"Descricao", QString::fromUtf8(descricao)}, {"Ic_INSS", inss}, {"Ic_IRRF", irrf}, {"Ic_FGTS", fgts}});
    };
    movimento(1, QDate(2024, 3, 1), 100, "C", "Gratificação", "S", "S", "S");
    movimento(2, QDate(2024, 3, 5), 50, "C", "Gratificação", "S", "S", "S");
    movimento(3, QDate(2024, 3, 6), 70, "C", "Gratificação", "N", "N", "N");
    movimento(4, QDate(2024, 3, 10), 200, "C", "SALÁRIO pendente", "N", "N", "N");
    movimento(5, QDate(2024, 3, 21), 999, "C", "Gratificação", "S", "S", "S");  // after the termination
    movimento(6, QDate(2024, 3, 12), 80, "D", "Desconto", "N", "N", "N");
    movimento(7, QDate(2024, 3, 12), 300, "D", "(Adiantamento Salarial)", "N", "N", "N");

    const TCalculoRescisao r = calcula(1, "02", QDate(2024, 3, 20));
    // one line per description and flags, numbered in the order the engine returns them
    QStringList linhas;
    int id = 0;
    for (const TMovimentoCredito &m : r.R.MovFinanceiroCredito) {
        EXPECT_EQ(m.RecId, ++id);
        linhas << QStringLiteral("%1|%2|%3%4%5").arg(m.Descricao).arg(m.Valor).arg(m.INSS, m.IRRF, m.FGTS);
    }
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Financeiro: Gratificação|150|SSS"),
                                   QStringLiteral("Financeiro: Gratificação|70|NNN"),
                                   QStringLiteral("Financeiro: SALÁRIO pendente|200|NNN")}))
        << linhas.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(r.R.VlrFinCred, 420);
    EXPECT_DOUBLE_EQ(r.R.VlrFinCredComINSS, 150);
    EXPECT_DOUBLE_EQ(r.R.VlrFinCredSalario, 200);
    // the salary credit counts in every base, whatever its flags
    EXPECT_DOUBLE_EQ(r.R.BaseCalculoINSSRescisao, r.R.VrSalarioMesRescisao + 150 + 200);
    EXPECT_DOUBLE_EQ(r.R.BaseFGTSMesRescisao, r.R.VrSalarioMesRescisao + 150 + 200);
    EXPECT_DOUBLE_EQ(r.R.VlrAdiantamentoSalarial, 300);
    EXPECT_DOUBLE_EQ(r.R.VlrFinDeb, 80);

    // vacation paid in advance: every row of the periods not complete on the
    // day, each fraction once, with all it paid (the sold days and their
    // third, the averages); a complete period or one not begun is not
    for (int i = 0; i < 2; ++i)
        Insere(dm(), "Ferias",
               {{"Matricula", 1}, {"Ano", 2023}, {"Mes", 8}, {"Fracao", i + 1}, {"Dt_Ini_Aquisic", QDate(2023, 1, 5)},
                {"Dt_Fim_Aquisic", QDate(2024, 1, 4)}, {"Qt_Concedida", 10}, {"Salario_Ferias", 1000},
                {"Adicional", 333.33}});
    Insere(dm(), "Ferias",
           {{"Matricula", 1}, {"Ano", 2023}, {"Mes", 9}, {"Fracao", 1}, {"Dt_Ini_Aquisic", QDate(2023, 1, 5)},
            {"Dt_Fim_Aquisic", QDate(2024, 1, 4)}, {"Qt_Concedida", 10}, {"Qt_Convertida", 3}, {"Salario_Ferias", 500},
            {"Adicional", 166.67}, {"Hora_Extra_Diurna", 20}, {"DSR_Hora_Extra_Diurna", 4}, {"Vr_Ad_Noturno", 30},
            {"DSR_Ad_Noturno", 6}, {"Abono_Pec", 300}, {"Vr_Adicional_Abono", 100}});
    const struct
    {
        QDate dia;
        double dias, valor;
    } casos[] = {{QDate(2023, 12, 20), 30, 3793.33}, {QDate(2024, 1, 4), 30, 3793.33}, {QDate(2024, 1, 5), 0, 0},
                 {QDate(2023, 1, 4), 0, 0}};
    for (const auto &c : casos) {
        const TFeriasAntecipadas f = RecuperaFeriasAntecipadas(dm(), "1", c.dia);
        EXPECT_DOUBLE_EQ(f.Dias, c.dias) << c.dia.toString(Qt::ISODate).toStdString();
        EXPECT_NEAR(f.Valor, c.valor, 1e-6) << c.dia.toString(Qt::ISODate).toStdString();
    }
}

// The employer's municipality moves the guides' due dates by its holidays:
// a read of it that fails stops the loading of the employee, and is not
// taken for an employer without one ("0").
TEST_P(CalculoRescisao, MunicipioDoEmpregadorQueNaoSeLeParaACarga)
{
    Empregador(dm(), 1, "SP");
    dm().ComandoExec("update Empregdr set Id_Municipio = 3550308 where Codigo = 1");
    empregado(1, QDate(2023, 6, 5), 2500);
    TEntradaRescisao e;
    TDadosEmpregadoRescisao d;
    ASSERT_TRUE(CarregaEmpregadoRescisao(dm(), 1, false, e, d));
    EXPECT_EQ(d.Municipio, "3550308");

    RetiraColuna(dm(), "Empregdr", "Id_Municipio");
    d = TDadosEmpregadoRescisao();
    try {
        CarregaEmpregadoRescisao(dm(), 1, false, e, d);
        ADD_FAILURE() << "municipality " << d.Municipio.toStdString();
    } catch (const EKelvaran &erro) {
        EXPECT_TRUE(erro.Mensagem().startsWith("Erro ao ler o município do empregador!"))
            << erro.Mensagem().toStdString();
    }
}

KV_INSTANCIA_DOIS_MOTORES(CalculoRescisao);

} // namespace
