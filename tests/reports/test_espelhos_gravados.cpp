// The collection mirrors and the termination receipt of runs stored by the
// engines the screens call (13th salary, salary, termination), on the
// official rate tables and both engines: each printed amount, base and due
// date (pdftotext) is the stored row's, every total the sum of the printed
// rows, and each amount collected by one document only.
#include "tests/reports/documentosTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoSalario.h"
#include "reports/udmRave.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uGravacaoRescisao.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace
{

using namespace kvtest::rotulosDAE;

class EspelhosGravados : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
    }

    void Empregado(int matricula, const QDate &admissao, double salario, int dependentes = 0)
    {
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(matricula)},
                        {"Dt_Admissao", admissao}, {"Dt_FGTS", admissao}, {"Salario", salario},
                        {"Carga_Horaria_Semanal", 44}, {"Prazo_Contrato", 0}, {"Dep_IR", dependentes}});
        kvtest::HistoricoSalario(dm(), matricula, admissao, salario);
    }

    // The employee's collection row of a month, every column; an empty
    // record without one (a failure unless `podeFaltar`).
    QSqlRecord Linha(int matricula, int ano, int mes, int referencia, bool podeFaltar = false)
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select * from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                                  "and Id_Referencia = ?"),
                                   {matricula, ano, mes, referencia});
        if (!q.next()) {
            if (!podeFaltar)
                ADD_FAILURE() << "sem o item " << referencia << " de " << mes << "/" << ano;
            return {};
        }
        return q.record();
    }
    static QString Coluna(const QSqlRecord &r, const char *coluna)
    {
        return Valor(NumeroDeValor(r.value(QLatin1String(coluna))));
    }
    static QString Data(const QSqlRecord &r, const char *coluna)
    {
        return DataTexto(DataDeValor(r.value(QLatin1String(coluna))));
    }

    // The 13th-salary run of the screen for one employee.
    void Decimo(int matricula, const char *mes, TParcelaDecimo parcela, bool piso = false)
    {
        TParametrosProcessamentoDecimo p;
        p.Ano = QStringLiteral("2026");
        p.Mes = QString::fromLatin1(mes);
        p.Parcela = parcela;
        p.ObservarPisoSalarial = piso;
        p.Matricula = QString::number(matricula);
        ASSERT_EQ(ProcessaDecimo(dm(), p), 1);
    }

    // The termination computed and stored as the screen's processing does.
    TCalculoRescisao Rescisao(int matricula, const QString &codigo, const QString &iniciativa, const QString &tipo,
                              const QDate &aviso, const QDate &data, int prazo, const QDate &projetada = {})
    {
        TCalculoRescisao c(dm());
        TDadosEmpregadoRescisao d;
        EXPECT_TRUE(CarregaEmpregadoRescisao(dm(), matricula, false, c.Entrada, d));
        c.Entrada.Motivo = LinhaMotivoRescisao(codigo);
        c.Entrada.Iniciativa = iniciativa;
        c.Entrada.Tipo = tipo;
        c.Entrada.DtAviso = aviso;
        c.Entrada.DtRescisao = data;
        c.Entrada.DtProjetada = projetada;
        c.Entrada.TempoServico = double(c.Entrada.DtAdmissao.daysTo(data)) + 1;
        c.Entrada.PrazoAvisoPrevio = prazo;
        c.CalculaRescisao();
        TDadosGravacaoRescisao dados;
        dados.ReposicaoVaga = QStringLiteral("N");
        TGravacaoRescisao(dm(), c, dados).Processa();
        return c;
    }

    // The printed total of the composition is the sum of the printed lines
    // it collects, less the family allowance.
    void ConfereTotal(const QStringList &linhasCobradas)
    {
        const QString subtotal = Apos(QStringLiteral("Subtotal")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(linhasCobradas, subtotal));
        const QString familia = Apos(QStringLiteral("(-) Dedução do salário-família")).value(0);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas({subtotal, QLatin1Char('-') + familia},
                                                 Apos(QStringLiteral("Total a recolher")).value(0)));
    }

};

// R$ 8.000,00 with one dependant, first instalment in 11/2026 and second in
// 12/2026: the second instalment's DAE collects the INSS, GILRAT and the
// income tax withheld, by 18/12/2026 (20/12 is a Sunday); its FGTS goes with
// the December salary DAE, which does not collect the income tax again.
TEST_P(EspelhosGravados, DecimoSegundaParcelaComOImpostoRetido)
{
    Empregado(1, QDate(2020, 3, 2), 8000, 1);
    Decimo(1, "11", TParcelaDecimo::Primeira);
    Decimo(1, "12", TParcelaDecimo::Segunda);
    const QSqlRecord r = Linha(1, 2026, 12, 22);
    EXPECT_EQ(Coluna(r, "Vr_IRRF"), "985,72");
    EXPECT_EQ(Data(r, "Dt_Vencimento_INSS"), "18/12/2026");
    EXPECT_EQ(Data(r, "Dt_Vencimento_IRRF"), "18/12/2026");
    EXPECT_EQ(Data(r, "Dt_Vencimento_FGTS"), "07/01/2027");

    PDF(rave.eSocial_DAE_Decimo("1", "2", "2026", "12", QString(), true, false, false, false, 0));
    const struct
    {
        const char *rotulo, *base, *valor, *vencimento;
    } linhas[] = {
        {INSS, "Vr_Base_INSS", "Vr_INSS_Empregado", "Dt_Vencimento_INSS"},
        {PATRONAL, "Vr_Base_INSS", "Vr_INSS_Empregador", "Dt_Vencimento_INSS"},
        {GILRAT, "Vr_Base_SAT", "Vr_SAT", "Dt_Vencimento_SAT"},
        {IRRF, "Vr_Base_IRRF", "Vr_IRRF", "Dt_Vencimento_IRRF"},
    };
    QStringList cobradas;
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.rotulo);
        const TLinhaDAE d = LinhaDAE(l.rotulo);
        EXPECT_EQ(d.BaseMes, "0,00");
        EXPECT_EQ(d.BaseDecimo, Coluna(r, l.base));
        EXPECT_EQ(d.Valor, Coluna(r, l.valor));
        EXPECT_EQ(d.Vencimento, Data(r, l.vencimento));
        cobradas << d.Valor;
    }
    EXPECT_EQ(LinhaDAE(IRRF).Valor, "985,72");
    // the FGTS printed, collected by the December salary DAE
    EXPECT_EQ(LinhaDAE(FGTS).Vencimento, "DAE 12/2026");
    EXPECT_EQ(LinhaDAE(FGTS).Valor, Coluna(r, "Vr_FGTS"));
    ConfereTotal(cobradas);
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{"2.611,22"});
    EXPECT_TRUE(NoPDF(QStringLiteral("18/12/2026 R$ 2.611,22"))) << pdf.join('\n').toStdString();
    EXPECT_FALSE(NoPDF(QStringLiteral("07/01/2027")));

    // the December salary DAE: its row's FGTS takes the second instalment's
    // with the salary's, its income tax is the month's alone
    ASSERT_EQ(ProcessaSalarios(dm(), "2026", "12", TOpcoesSalario(), {"1"}), 1);
    const QSqlRecord s = Linha(1, 2026, 12, 10);
    const double fgtsSalario = Arredonda(
        dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = 1 and Ano = 2026 and Mes = 12") *
            0.08,
        2);
    EXPECT_EQ(Coluna(s, "Vr_FGTS"), Valor(fgtsSalario + NumeroDeValor(r.value("Vr_FGTS"))));
    PDF(rave.eSocial_DAE_Salario("1", "2026", "12", QString(), true, false, false, false, 0));
    EXPECT_EQ(LinhaDAE(FGTS).Valor, Coluna(s, "Vr_FGTS"));
    EXPECT_EQ(LinhaDAE(FGTS).BaseDecimo, Coluna(r, "Vr_Base_FGTS"));
    EXPECT_EQ(LinhaDAE(IRRF).Valor, Coluna(s, "Vr_IRRF"));
    EXPECT_EQ(LinhaDAE(IRRF).BaseMes, Coluna(s, "Vr_Base_IRRF"));
    EXPECT_EQ(LinhaDAE(IRRF).BaseDecimo, "0,00");
    ConfereTotal({LinhaDAE(INSS).Valor, LinhaDAE(PATRONAL).Valor, LinhaDAE(GILRAT).Valor, LinhaDAE(FGTS).Valor,
                  LinhaDAE(COMPENSATORIO).Valor, LinhaDAE(IRRF).Valor});
}

// With "Observar piso salarial" a pay of R$ 1.517,35, below the minimum wage,
// is raised to 1.621,00 for the employee's INSS, the employer's 8 % and the
// work-accident contribution alike (12,97 on every DAE, not 12,14 on the
// pay), and the row and the mirror give that one base.
TEST_P(EspelhosGravados, GilratEBaseDoPisoNoSalarioENoDecimo)
{
    Empregado(1, QDate(2020, 3, 2), 1517.35);
    TOpcoesSalario opcoes;
    opcoes.ObservarPisoSalarial = true;
    ASSERT_EQ(ProcessaSalarios(dm(), "2026", "3", opcoes, {"1"}), 1);
    Decimo(1, "12", TParcelaDecimo::Segunda, true);

    const struct
    {
        const char *nome;
        int mes, referencia;
        std::function<QString()> emite;
    } casos[] = {
        {"salário", 3, 10,
         [&] { return rave.eSocial_DAE_Salario("1", "2026", "3", QString(), true, false, false, false, 0); }},
        {"13º", 12, 22,
         [&] { return rave.eSocial_DAE_Decimo("1", "2", "2026", "12", QString(), true, false, false, false, 0); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QSqlRecord r = Linha(1, 2026, c.mes, c.referencia);
        EXPECT_EQ(Coluna(r, "Vr_SAT"), "12,97");
        EXPECT_EQ(Coluna(r, "Vr_Base_SAT"), "1.621,00");
        EXPECT_EQ(Coluna(r, "Vr_Base_INSS"), "1.621,00");
        EXPECT_EQ(Coluna(r, "Vr_INSS_Empregado"), "121,57");
        EXPECT_EQ(Coluna(r, "Vr_INSS_Empregador"), "129,68");
        PDF(c.emite());
        const bool decimo = c.referencia == 22;
        auto base = [&](const TLinhaDAE &l) { return decimo ? l.BaseDecimo : l.BaseMes; };
        for (const char *rotulo : {INSS, PATRONAL})
            EXPECT_EQ(base(LinhaDAE(rotulo)), "1.621,00") << rotulo;
        EXPECT_EQ(base(LinhaDAE(GILRAT)), "1.621,00");
        EXPECT_EQ(LinhaDAE(GILRAT).Valor, "12,97");
        QStringList cobradas{LinhaDAE(INSS).Valor, LinhaDAE(PATRONAL).Valor, LinhaDAE(GILRAT).Valor,
                             LinhaDAE(IRRF).Valor};
        if (!decimo)
            cobradas << LinhaDAE(FGTS).Valor << LinhaDAE(COMPENSATORIO).Valor;
        ConfereTotal(cobradas);
    }
}

// Every termination's FGTS (8 % and 3,2 %) on one document: the month's DAE
// when the balance is not released (resignation, just cause, death), the
// termination guide otherwise; the 3,2 % is deposited whatever the motive.
TEST_P(EspelhosGravados, FGTSDaRescisaoEmUmDocumentoPeloMotivo)
{
    Empregado(1, QDate(2024, 8, 15), 2000);
    const struct
    {
        const char *caso, *codigo, *iniciativa, *tipo;
        QDate aviso, data;
        int prazo;
        QDate projetada;
        bool noDAE, decimo;
        const char *vencimentoFGTS;
    } casos[] = {
        // worked notice 01/10 to 30/10/2026; the DAE of October falls due on
        // Friday 06/11/2026 (the 7th is a Saturday)
        {"pedido de demissão", "07", "Empregado", "Trabalhado", QDate(2026, 10, 1), QDate(2026, 10, 30), 30, {}, true,
         true, "06/11/2026"},
        // just cause owes no 13th salary
        {"justa causa", "01", "Empregador", "Indenizado", {}, QDate(2026, 10, 30), 0, {}, true, false, "06/11/2026"},
        {"falecimento", "10", "Empregador", "Indenizado", {}, QDate(2026, 11, 16), 0, {}, true, true, "07/12/2026"},
        // the guide collects it within ten days (09/11/2026, a Monday)
        {"dispensa sem justa causa", "02", "Empregador", "Indenizado", {}, QDate(2026, 10, 30), 36,
         QDate(2026, 12, 5), false, true, "09/11/2026"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        dm().ComandoExec("delete from Simples");
        dm().ComandoExec("delete from Rescisao");
        dm().ComandoExec("update Empregad set Dt_Demissao = null");
        const TCalculoRescisao calculo =
            Rescisao(1, QString::fromLatin1(c.codigo), QString::fromLatin1(c.iniciativa),
                     QString::fromLatin1(c.tipo), c.aviso, c.data, c.prazo, c.projetada);
        const int mes = c.data.month();
        const QString dataTexto = DataTexto(c.data);
        const QSqlRecord r32 = Linha(1, 2026, mes, 32);
        const QSqlRecord r34 = Linha(1, 2026, mes, 34, !c.decimo);
        EXPECT_EQ(r34.isEmpty(), !c.decimo);
        // the month and its 13th salary: 8 % and 3,2 % of each base
        for (const QSqlRecord *r : {&r32, &r34}) {
            if (r->isEmpty())
                continue;
            const double base = NumeroDeValor(r->value("Vr_Base_FGTS"));
            EXPECT_GT(base, 0);
            EXPECT_EQ(Coluna(*r, "Vr_FGTS"), Valor(Arredonda(base * 0.08, 2)));
            EXPECT_EQ(Coluna(*r, "Vr_Ic_FGTS"), Valor(Arredonda(base * 0.032, 2)));
        }
        EXPECT_EQ(Data(r32, "Dt_Vencimento_FGTS"), c.vencimentoFGTS);
        const double fgts = NumeroDeValor(r32.value("Vr_FGTS")) + NumeroDeValor(r34.value("Vr_FGTS")) +
                            calculo.R.FGTSVerbas + calculo.R.FGTSMesAnt;
        const double compensatorio = NumeroDeValor(r32.value("Vr_Ic_FGTS")) +
                                     NumeroDeValor(r34.value("Vr_Ic_FGTS")) + calculo.R.VrIcFGTSAvisoIndenizado +
                                     calculo.R.VrIcFGTSMesAnterior;

        PDF(rave.eSocial_DAE_Rescisao("1", dataTexto, QString(), true, false, false, false, 0));
        const TLinhaDAE f = LinhaDAE(FGTS), ic = LinhaDAE(COMPENSATORIO);
        EXPECT_EQ(f.Valor, Valor(c.noDAE ? fgts : 0));
        EXPECT_EQ(ic.Valor, Valor(c.noDAE ? compensatorio : 0));
        if (c.noDAE) {
            EXPECT_EQ(f.BaseMes, Coluna(r32, "Vr_Base_FGTS"));
            EXPECT_EQ(f.BaseDecimo, Coluna(r34, "Vr_Base_FGTS"));
            EXPECT_EQ(f.Vencimento, c.vencimentoFGTS);
            EXPECT_EQ(LinhaDAE(INSS).Vencimento, c.vencimentoFGTS);
        }
        ConfereTotal({LinhaDAE(INSS).Valor, LinhaDAE(PATRONAL).Valor, LinhaDAE(GILRAT).Valor, f.Valor, ic.Valor,
                      LinhaDAE(IRRF).Valor});

        // the guide collects what the DAE does not
        PDF(rave.eSocial_DAE_GuiaRescisoria("1", dataTexto, QString(), true, false, false, false, 0));
        const QStringList total = Apos(QStringLiteral("Total"));
        ASSERT_EQ(total.size(), 4);
        EXPECT_EQ(total.at(1), Valor(c.noDAE ? 0 : fgts));
        EXPECT_EQ(total.at(2), Valor(c.noDAE ? 0 : compensatorio));
        QStringList parcelas;
        for (const char *p : {"Mês da rescisão e mês anterior", "Aviso prévio indenizado", "13º salário"})
            parcelas << Apos(QString::fromUtf8(p)).value(3);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(parcelas, total.at(3)));
        EXPECT_TRUE(NoPDF(QStringLiteral("Valor a Recolher")));
        EXPECT_TRUE(NoPDF(QStringLiteral("R$ ") + total.at(3)));
    }
}

// A termination above the ceiling: R$ 9.340,00 dismissed on 30/10/2026 with
// 36 days of indemnified notice. The month's pay and notice, and the 13th
// salary, are each capped at 8.475,55 for the INSS, the employer's 8 % and
// GILRAT (67,80 each, not 0,8 % of the whole pay), stored and printed on the
// DAE mirror; the FGTS keeps the whole pay.
TEST_P(EspelhosGravados, TetoDaRescisaoNoINSSENoGilrat)
{
    Empregado(1, QDate(2024, 8, 15), 9340);
    Rescisao(1, QStringLiteral("02"), QStringLiteral("Empregador"), QStringLiteral("Indenizado"), {},
             QDate(2026, 10, 30), 36, QDate(2026, 12, 5));
    const QSqlRecord r32 = Linha(1, 2026, 10, 32);
    const QSqlRecord r34 = Linha(1, 2026, 10, 34);
    for (const QSqlRecord *r : {&r32, &r34}) {
        EXPECT_EQ(Coluna(*r, "Vr_Base_INSS"), "8.475,55");
        EXPECT_EQ(Coluna(*r, "Vr_Base_SAT"), "8.475,55");
        EXPECT_EQ(Coluna(*r, "Vr_SAT"), "67,80");
        EXPECT_GT(NumeroDeValor(r->value("Vr_Base_FGTS")), 8475.55);
    }
    EXPECT_EQ(Coluna(r32, "Vr_INSS_Empregador"), "678,04");
    EXPECT_EQ(Coluna(r32, "Vr_INSS_Empregado"), "988,07");

    PDF(rave.eSocial_DAE_Rescisao("1", "30/10/2026", QString(), true, false, false, false, 0));
    for (const char *rotulo : {INSS, PATRONAL, GILRAT}) {
        SCOPED_TRACE(rotulo);
        EXPECT_EQ(LinhaDAE(rotulo).BaseMes, "8.475,55");
        EXPECT_EQ(LinhaDAE(rotulo).BaseDecimo, "8.475,55");
    }
    EXPECT_EQ(LinhaDAE(GILRAT).Valor, "135,60");
}

// A death owes no notice: the severance mirror prints none and no projected end.
TEST_P(EspelhosGravados, FalecimentoSemAvisoNoEspelhoDasVerbas)
{
    Empregado(1, QDate(2024, 8, 15), 2000);
    Rescisao(1, QStringLiteral("10"), QStringLiteral("Empregador"), QStringLiteral("Indenizado"), {},
             QDate(2026, 11, 16), 0);
    PDF(rave.eSocial_Verbas_Rescisorias("1", QString(), true, false, false, false, 0));
    EXPECT_TRUE(NoPDF(QStringLiteral("Aviso: Não há"))) << pdf.join('\n').toStdString();
    EXPECT_FALSE(NoPDF(QStringLiteral("Indenizado")));
    EXPECT_FALSE(NoPDF(QStringLiteral("/12/2026")));
    EXPECT_FALSE(NoPDF(QStringLiteral("/01/2027")));
}

// Indemnified notice of 30 days from 15/12/2026 for an employee admitted on
// 10/03/2026: January's 14 projected days give no twelfth, so no 13th salary
// on the notice; the 13th salary's one rounded base is the receipt's amount,
// the row's and the DAE's, and its INSS is worked out on it.
TEST_P(EspelhosGravados, DecimoDaRescisaoComUmaBaseSemCreditoNegativo)
{
    Empregado(1, QDate(2026, 3, 10), 2450);
    const TCalculoRescisao c = Rescisao(1, QStringLiteral("02"), QStringLiteral("Empregador"),
                                        QStringLiteral("Indenizado"), {}, QDate(2026, 12, 15), 30, QDate(2027, 1, 14));
    EXPECT_EQ(c.R.DF.VrDecimoIndenizadoProjecao, 0);
    TConsultaBanco q = dm().Executa("select Vlr_13Sal, Vlr_13SalInd, INSS_Emp_13Sal from Rescisao where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(Valor(NumeroDeValor(q.value(0))), "2.041,67");
    EXPECT_EQ(Valor(NumeroDeValor(q.value(1))), "0,00");
    const QString inss = Valor(NumeroDeValor(q.value(2)));
    EXPECT_EQ(inss, "159,43"); // 1.621,00 x 7,5 % + 420,67 x 9 %
    const QSqlRecord r34 = Linha(1, 2026, 12, 34);
    EXPECT_EQ(Coluna(r34, "Vr_Base_INSS"), "2.041,67");
    EXPECT_EQ(Coluna(r34, "Vr_INSS_Empregado"), inss);

    PDF(rave.ReciboRescisao("1", QString(), "16/12/2026", true, true, false, false, false, 0));
    EXPECT_TRUE(NoPDF(QStringLiteral("Décimo Terceiro Proporcional 2.041,67"))) << pdf.join('\n').toStdString();
    EXPECT_FALSE(NoPDF(QStringLiteral("Décimo Terceiro Indenizado")));
    EXPECT_FALSE(NoPDF(QStringLiteral("-0,01")));

    PDF(rave.eSocial_DAE_Rescisao("1", "15/12/2026", QString(), true, false, false, false, 0));
    EXPECT_EQ(LinhaDAE(INSS).BaseDecimo, "2.041,67");
    EXPECT_EQ(LinhaDAE(GILRAT).BaseDecimo, Coluna(r34, "Vr_Base_SAT"));
    ConfereTotal({LinhaDAE(INSS).Valor, LinhaDAE(PATRONAL).Valor, LinhaDAE(GILRAT).Valor, LinhaDAE(FGTS).Valor,
                  LinhaDAE(COMPENSATORIO).Valor, LinhaDAE(IRRF).Valor});
}

KV_INSTANCIA_DOIS_MOTORES(EspelhosGravados);

} // namespace
