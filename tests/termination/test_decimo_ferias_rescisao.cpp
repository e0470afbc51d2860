// The termination's vacation (due periods, doubled periods, balances, the
// details memo, proportional vacation), its 13th salary (twelfths, the
// instalments already paid, the projection of the notice) and the overtime
// averages, and the vacation repayment movement that only the processing
// writes, on both engines.
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "termination/uCalculoRescisao.h"
#include "tests/rules/regrasFixtures.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kvtest;

namespace {

QString linha(const char *codigo)
{
    return LinhaMotivoRescisao(QString::fromLatin1(codigo));
}

class DecimoFeriasRescisao : public TesteDoisMotores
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

    void empregado(int matricula, const QDate &admissao, double salario, double carga = 44,
                   const QDate &fgts = QDate())
    {
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(matricula)},
                {"Dt_Admissao", admissao}, {"Dt_FGTS", fgts.isValid() ? QVariant(fgts) : QVariant()},
                {"Salario", salario}, {"Carga_Horaria_Semanal", carga}, {"Prazo_Contrato", 0}});
    }

    // Vacation granted for an acquisition period.
    void ferias(int matricula, int fracao, const QDate &iniAquisic, int concedidos, double salario = 0,
                double adicional = 0)
    {
        Insere(dm(), "Ferias",
               {{"Matricula", matricula}, {"Ano", iniAquisic.year() + 1}, {"Mes", fracao}, {"Fracao", fracao},
                {"Dt_Ini_Aquisic", iniAquisic}, {"Dt_Fim_Aquisic", iniAquisic.addYears(1).addDays(-1)},
                {"Qt_Prevista", 30}, {"Qt_Concedida", concedidos}, {"Salario_Ferias", salario},
                {"Adicional", adicional}, {"Ic_Processamento", 1}});
    }

    void movimento(int numero, const QDate &data, int matricula, double valor, const char *categoria,
                   const QString &descricao)
    {
        Insere(dm(), "Reg_Finc",
               {{"Data", data}, {"Numero", numero}, {"Matricula", matricula}, {"Valor", valor},
                {"Categoria", categoria}, {"Descricao", descricao}, {"Ic_INSS", "N"}, {"Ic_IRRF", "N"},
                {"Ic_FGTS", "N"}});
    }

    // Every Reg_Finc row as one text, in key order.
    QStringList movimentos()
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select Data, Numero, Matricula, Valor, Categoria, Descricao, "
                                                  "Ic_INSS, Ic_IRRF, Ic_FGTS from Reg_Finc order by Data, Numero"));
        QStringList l;
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < 9; ++i)
                campos << (i == 0 ? DataTexto(DataDeValor(q.value(0))) : q.value(i).toString());
            l << campos.join(QLatin1Char('|'));
        }
        return l;
    }

    // The employee loaded as the screen loads it, motive `codigo` with an
    // indemnified notice, terminated on `rescisao` without a notice date.
    TCalculoRescisao rescisao(int matricula, const char *codigo, const QDate &rescisao)
    {
        TCalculoRescisao r(dm());
        TDadosEmpregadoRescisao d;
        EXPECT_TRUE(CarregaEmpregadoRescisao(dm(), matricula, false, r.Entrada, d));
        r.Entrada.Motivo = linha(codigo);
        r.Entrada.Tipo = QStringLiteral("Indenizado");
        r.Entrada.DtRescisao = rescisao;
        r.Entrada.TempoServico = double(r.Entrada.DtAdmissao.daysTo(rescisao)) + 1;
        r.Entrada.PrazoAvisoPrevio = 30;
        return r;
    }
};

TEST_P(DecimoFeriasRescisao, PeriodosVencidosDobrasSaldosEDetalhes)
{
    const QDate adm(2020, 3, 10), T(2023, 6, 20);
    empregado(1, adm, 1800);
    empregado(2, adm, 1800);
    ferias(2, 1, QDate(2021, 3, 10), 30);  // second period enjoyed
    ferias(2, 2, QDate(2022, 3, 10), 10);  // third period: 20 days left
    empregado(3, QDate(2022, 3, 10), 900, 20);
    empregado(4, adm, 1800);

    const QStringList periodos{
        "Períodos aquisitivos apurados:",
        "  => 10/03/2020 a 09/03/2021",
        "    Férias vencidas:    10/03/2020 a 09/03/2021.",
        "  => 10/03/2021 a 09/03/2022",
        "    Férias vencidas:    10/03/2021 a 09/03/2022.",
        "  => 10/03/2022 a 09/03/2023",
        "    Férias vencidas:    10/03/2022 a 09/03/2023.",
    };
    const QStringList saldos{
        "Períodos aquisitivos apurados:",
        "  => 10/03/2020 a 09/03/2021",
        "    Férias vencidas:    10/03/2020 a 09/03/2021.",
        "  => 10/03/2021 a 09/03/2022",
        "  => 10/03/2022 a 09/03/2023",
        "    Saldo de Férias:    10/03/2022 a 09/03/2023 => 20 dias.",
    };
    const QStringList parcial{
        "Períodos aquisitivos apurados:",
        "  => 10/03/2022 a 09/03/2023",
        "    Férias vencidas:    10/03/2022 a 09/03/2023.",
    };
    const auto resumo = [](int matricula, int periodos, const char *vencidas, const char *dobras) {
        return QStringList{"",
                           "Resumo:",
                           QStringLiteral("Nome: Empregado %1").arg(matricula),
                           QStringLiteral("  => Número de períodos apurados: %1").arg(periodos),
                           QStringLiteral("  => Férias vencidas: ") + QLatin1String(vencidas),
                           QStringLiteral("  => Dobras de Férias: ") + QLatin1String(dobras),
                           "  => Férias antecipadas: 0",
                           ""};
    };
    const struct
    {
        const char *caso;
        int matricula;
        bool calcularVencidas;
        double digitadasVencidas, digitadasDobras;
        double vencidas, dobras, ferVen, adFerVen, vrDobras, tercoDobras;
        QStringList detalhes;
    } casos[] = {
        {"three due, two doubled", 1, true, 0, 0, 3, 2, 5400, 1800, 3600, 1200, periodos + resumo(1, 3, "3", "2")},
        {"balance of the third period", 2, true, 0, 0, 1, 1, 3000, 1000, 1800, 600,
         saldos + resumo(2, 3, "1", "1")},
        // 20 weekly hours earn 14 days a period (LC 150/2015 art. 3 §3)
        {"part time, 14 days", 3, true, 0, 0, 1, 0, 420, 140, 0, 0, parcial + resumo(3, 1, "1", "0")},
        {"counts typed by the user", 4, false, 2, 1, 2, 1, 3600, 1200, 1800, 600, resumo(4, 0, "2", "1")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TCalculoRescisao r = rescisao(c.matricula, "02", T);
        r.Opcoes.CalcularFeriasVencidas = c.calcularVencidas;
        r.Entrada.QtFeriasVencidas = c.digitadasVencidas;
        r.Entrada.QtDobrasFerias = c.digitadasDobras;
        r.CalculaRescisao();
        const TDecimoFeriasRescisao &df = r.R.DF;
        EXPECT_EQ(df.QtFeriasVencidas, c.vencidas);
        EXPECT_EQ(df.QtDobrasFerias, c.dobras);
        EXPECT_DOUBLE_EQ(df.VlrFerVen, c.ferVen);
        EXPECT_DOUBLE_EQ(df.VlrAdFerVen, c.adFerVen);
        EXPECT_DOUBLE_EQ(df.VrDobrasFerias, c.vrDobras);
        EXPECT_DOUBLE_EQ(df.VrTercoDobrasFerias, c.tercoDobras);
        EXPECT_EQ(r.R.Detalhes, c.detalhes) << r.R.Detalhes.join('\n').toStdString();
        // typed counts switch the doubled periods' reckoning off
        EXPECT_EQ(r.Opcoes.CalcularDobrasFerias, c.calcularVencidas);
        // the amounts reach the credits
        EXPECT_GE(r.R.TotalCreditos, df.VlrFerVen + df.VlrAdFerVen + df.VrDobrasFerias + df.VrTercoDobrasFerias);
    }

    // the open period of the first employee: 10/03/2023 to 20/06/2023, three
    // twelfths, 7,5 days
    TCalculoRescisao r = rescisao(1, "02", T);
    r.CalculaRescisao();
    EXPECT_EQ(r.R.DF.DtIniPeriodo, QDate(2023, 3, 10));
    EXPECT_EQ(r.R.DF.AvosFeriasProporcionais, 3);
    EXPECT_DOUBLE_EQ(r.R.DF.VlrFerPro, 450);
    EXPECT_DOUBLE_EQ(r.R.DF.VlrAdFerPro, 150);
    // halved for reciprocal fault, none for just cause or when not asked for
    const struct
    {
        const char *codigo;
        bool proporcionais;
        double ferPro, adFerPro;
    } motivos[] = {{"05", true, 225, 75}, {"01", true, 0, 0}, {"02", false, 0, 0}};
    for (const auto &m : motivos) {
        SCOPED_TRACE(m.codigo);
        TCalculoRescisao p = rescisao(1, m.codigo, T);
        p.Opcoes.CalcularFeriasProporcionais = m.proporcionais;
        p.CalculaRescisao();
        EXPECT_DOUBLE_EQ(p.R.DF.VlrFerPro, m.ferPro);
        EXPECT_DOUBLE_EQ(p.R.DF.VlrAdFerPro, m.adFerPro);
        EXPECT_DOUBLE_EQ(p.R.DF.VlrFerVen, 5400);  // due vacation is owed whatever the motive
    }
    // admitted on 29 February: the anniversary in a year without that day is
    // 28 February, for the periods walked and for the open one alike
    empregado(7, QDate(2020, 2, 29), 1800);
    TCalculoRescisao b = rescisao(7, "02", QDate(2023, 6, 15));
    b.CalculaRescisao();
    EXPECT_EQ(b.R.DF.QtFeriasVencidas, 3);
    EXPECT_TRUE(b.R.Detalhes.contains(QStringLiteral("  => 28/02/2022 a 27/02/2023")))
        << b.R.Detalhes.join('\n').toStdString();
    EXPECT_EQ(b.R.DF.DtIniPeriodo, QDate(2023, 2, 28));

    // 214 days of sick-leave aid in the open period (01/04-31/10/2023): it is
    // lost, and the next starts on the return, 01/11/2023 (CLT art. 133 IV
    // and §2): at 20/02/2024 it holds 4/12, 10 days, 600,00; without the
    // leave the open period holds 11/12, 27,5 days, 1.650,00
    empregado(5, adm, 1800);
    empregado(6, adm, 1800);
    AuxilioDoenca(dm(), 5, QDate(2023, 4, 1), QDate(2023, 10, 31));
    for (const auto &[matricula, proporcionais, perdido] :
         {std::tuple{5, 600.0, "período 10/03/2023-31/10/2023 perdido: auxílio-doença de 214 dias, CLT art. 133 IV"},
          {6, 1650.0, ""}}) {
        SCOPED_TRACE(matricula);
        TCalculoRescisao d = rescisao(matricula, "02", QDate(2024, 2, 20));
        d.CalculaRescisao();
        EXPECT_DOUBLE_EQ(d.R.DF.VlrFerPro, proporcionais);
        EXPECT_EQ(d.R.DF.PeriodosPerdidos.join('|'), QString::fromUtf8(perdido));
        EXPECT_EQ(d.R.DF.QtFeriasVencidas, 3);
    }
}

// A period partly enjoyed whose concession period (10/03/2022 to 09/03/2023)
// ends before the termination: its ten days left are enjoyed after it, so
// they are paid in double (1.800,00 / 30 x 10 and its third), and only they;
// on the concession period's last day nothing is doubled yet.
TEST_P(DecimoFeriasRescisao, SaldoDepoisDoPeriodoConcessivoEmDobro)
{
    const QDate adm(2020, 3, 10);
    const struct
    {
        QDate rescisao;
        double dobras, vrDobras, tercoDobras;
    } casos[] = {
        {QDate(2023, 3, 9), 0, 0, 0},
        {QDate(2023, 3, 10), 0.33, 600, 200},
        {QDate(2023, 6, 20), 0.33, 600, 200},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rescisao.toString(Qt::ISODate).toStdString());
        empregado(++matricula, adm, 1800);
        ferias(matricula, 1, adm, 30);                  // first period enjoyed
        ferias(matricula, 1, QDate(2021, 3, 10), 20);   // second: ten days left
        TCalculoRescisao r = rescisao(matricula, "02", c.rescisao);
        r.CalculaRescisao();
        const TDecimoFeriasRescisao &df = r.R.DF;
        EXPECT_DOUBLE_EQ(df.QtDobrasFerias, c.dobras);
        EXPECT_DOUBLE_EQ(df.VrDobrasFerias, c.vrDobras);
        EXPECT_DOUBLE_EQ(df.VrTercoDobrasFerias, c.tercoDobras);
        EXPECT_GE(r.R.TotalCreditos, df.VlrFerVen + df.VlrAdFerVen + df.VrDobrasFerias + df.VrTercoDobrasFerias);
    }
}

TEST_P(DecimoFeriasRescisao, MediasDeHorasExtras)
{
    // 2200,00 over 220 hours: 10,00 an hour; rows flagged for no rest-day reflection
    const QDate adm(2020, 3, 10), T(2023, 6, 20);
    for (int m : {1, 2})
        empregado(m, adm, 2200);
    for (int m : {1, 2}) {
        HoraExtraValores(dm(), m, QDate(2020, 6, 15), "D", 80, 50, 0, 1, 1, "1");   // 80 / 12 h x 15,00 = 100,00
        HoraExtraValores(dm(), m, QDate(2021, 6, 15), "D", 120, 50, 0, 1, 1, "1");  // 150,00
        HoraExtraValores(dm(), m, QDate(2022, 6, 15), "D", 64, 50, 0, 1, 1, "1");   // 80,00
    }
    const struct
    {
        const char *caso;
        int matricula;
        bool calcularMedias;
        double tempoServico;
        double media, dobra, adFerVen, vrDobras;
    } casos[] = {
        {"three due periods, two doubled", 1, true, 0, 330, 250, 2310, 4650},
        {"averages not asked for", 1, false, 0, 0, 0, 2200, 4400},
        {"less than a year of service", 2, true, 300, 0, 0, 2200, 4400},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TCalculoRescisao r = rescisao(c.matricula, "02", T);
        r.Opcoes.CalcularMediasHorasFeriasVencidas = c.calcularMedias;
        if (c.tempoServico > 0)
            r.Entrada.TempoServico = c.tempoServico;
        r.CalculaRescisao();
        const TDecimoFeriasRescisao &df = r.R.DF;
        EXPECT_EQ(df.QtFeriasVencidas, 3);
        EXPECT_DOUBLE_EQ(df.MediaFeriasVen.VrMediaHorasExtras, c.media);
        EXPECT_DOUBLE_EQ(df.VrMediaHEFeriasVencidasDobra, c.dobra);
        EXPECT_DOUBLE_EQ(df.VlrFerVen, 6600);
        EXPECT_DOUBLE_EQ(df.VlrAdFerVen, c.adFerVen);  // 2200,00 plus a third of the averages
        EXPECT_DOUBLE_EQ(df.VrDobrasFerias, c.vrDobras);
        EXPECT_DOUBLE_EQ(df.VrTercoDobrasFerias, Arredonda(c.vrDobras / 3, 2));
    }

    // admitted 01/05/2023, terminated 15/03/2024: the notice averages run over
    // 01/05/2023 to 31/03/2024, eleven months (of 335 days: whole periods of
    // 30,4375 days plus one counted 12)
    empregado(3, QDate(2023, 5, 1), 2200);
    HoraExtraValores(dm(), 3, QDate(2023, 6, 10), "D", 10, 50, 0, 1, 1);
    HoraExtraValores(dm(), 3, QDate(2024, 3, 5), "D", 14, 50, 0, 1, 1);
    HoraExtraValores(dm(), 3, QDate(2023, 4, 28), "D", 99, 50, 0, 1, 1);  // before the admission's month
    TCalculoRescisao a = rescisao(3, "02", QDate(2024, 3, 15));
    a.CalculaMediaHorasExtrasAviso();
    EXPECT_DOUBLE_EQ(a.R.MediaAviso.QtMediaHEDiurnas, 2.18);  // 24 h / 11 (before: / 12, 2)
    EXPECT_DOUBLE_EQ(a.R.MediaAviso.VrMediaHEDiurnas, 32.73); // x 15,00 (before: 30,00)
    // the 13th-salary averages: 2024 up to March, weighted by the twelfths
    a.CalculaAvosDecimoRescisao();
    EXPECT_EQ(a.R.DF.AvosDecimoProporcional, 3);
    a.CalculaMediaHorasExtrasDecimo();
    EXPECT_DOUBLE_EQ(a.R.DF.MediaDecimo.QtMediaHEDiurnas, Arredonda(14.0 / 3, 2));
    EXPECT_DOUBLE_EQ(a.R.DF.MediaDecimo.VrMediaHEDiurnas, 17.5);  // 14 / 3 h x 15,00 = 70,00, x 3 / 12
    // a termination in January takes the whole previous year
    TCalculoRescisao j = rescisao(3, "02", QDate(2024, 1, 20));
    j.CalculaAvosDecimoRescisao();
    j.CalculaMediaHorasExtrasDecimo();
    // May to December 2023: 8 months (before: 244 days between first and
    // last day, divisor 9)
    EXPECT_DOUBLE_EQ(j.R.DF.MediaDecimo.QtMediaHEDiurnas, Arredonda(10.0 / 8, 2));
    // just cause: no notice, 13th-salary or proportional-vacation averages
    TCalculoRescisao jc = rescisao(3, "01", QDate(2024, 3, 15));
    jc.CalculaMediaHorasExtrasAviso();
    jc.CalculaAvosDecimoRescisao();
    jc.CalculaMediaHorasExtrasDecimo();
    jc.CalculaAvosFeriasRescisao();
    jc.CalculaMediaHorasExtrasFeriasProporcionais(jc.R.DF.DtIniPeriodo, QDate(2024, 3, 15));
    EXPECT_EQ(jc.R.MediaAviso.VrMediaHorasExtras + jc.R.DF.MediaDecimo.VrMediaHorasExtras +
                  jc.R.DF.MediaFeriasPro.VrMediaHorasExtras,
              0);
}

TEST_P(DecimoFeriasRescisao, DecimoTerceiroSalario)
{
    empregado(1, QDate(2024, 2, 10), 1500);
    empregado(2, QDate(2019, 5, 6), 1200, 44, QDate(2019, 5, 6));
    empregado(3, QDate(2019, 5, 6), 1200, 44, QDate(2019, 5, 6));
    DecimoTerceiroLinha(dm(), 3, 2024, 6, 0, 600, 0, 0, 0);  // the advance only
    empregado(4, QDate(2019, 5, 6), 1200, 44, QDate(2019, 5, 6));
    Insere(dm(), "Pg_13Sal",
           {{"Matricula", 4}, {"Ano", 2024}, {"Mes_Parcela_1", 6}, {"Mes_Parcela_2", 8}, {"Vlr_Parcela_1", 600},
            {"Vlr_Parcela_2", 700}, {"Hora_Extra_Diurna", 50}, {"DSR_Hora_Extra_Diurna", 10},
            {"Hora_Extra_Noturna", 0}, {"DSR_Hora_Extra_Noturna", 0}, {"Vr_Ad_Noturno", 0}, {"DSR_Ad_Noturno", 0},
            {"Reposicao_INSS", 5}, {"Vlr_INSS_Emp", 56}, {"Vlr_INSS_Pat", 80}, {"Imposto_Renda", 12}});

    const struct
    {
        const char *caso;
        int matricula;
        const char *codigo;
        QDate rescisao, projetada;
        bool permitir14;
        double avos, avosAviso, proporcional, projecao, adiantamento, inssEmp, inssPat, irrf;
    } casos[] = {
        {"admitted in the year", 1, "02", QDate(2024, 9, 20), {}, false, 8, 0, 1000, 0, 0, 0, 0, 0},
        {"admitted before the year", 2, "02", QDate(2024, 9, 20), {}, false, 9, 0, 900, 0, 0, 0, 0, 0},
        {"projection of the notice", 2, "02", QDate(2024, 9, 30), QDate(2024, 10, 30), false, 9, 10, 900, 100, 0,
         0, 0, 0},
        {"motive 14 without the option", 2, "14", QDate(2024, 9, 30), QDate(2024, 10, 30), false, 9, 10, 900, 0,
         0, 0, 0, 0},
        {"motive 14 with the option", 2, "14", QDate(2024, 9, 30), QDate(2024, 10, 30), true, 9, 10, 900, 100, 0,
         0, 0, 0},
        {"reciprocal fault", 2, "05", QDate(2024, 9, 30), QDate(2024, 10, 30), false, 9, 10, 450, 50, 0, 0, 0,
         0},
        {"just cause takes the advance back", 3, "01", QDate(2024, 9, 20), {}, false, 9, 0, 0, 0, 600, 0, 0, 0},
        {"first instalment paid", 3, "02", QDate(2024, 9, 20), {}, false, 9, 0, 900, 0, 600, 0, 0, 0},
        {"paid in full", 4, "02", QDate(2024, 9, 20), {}, false, 9, 0, 900, 0, 755, 56, 80, 12},
        {"paid in full, just cause", 4, "01", QDate(2024, 9, 20), {}, false, 9, 0, 0, 0, 755, 56, 80, 12},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TCalculoRescisao r = rescisao(c.matricula, c.codigo, c.rescisao);
        r.Entrada.DtProjetada = c.projetada;
        r.Opcoes.PermitirAvisoMotivo14ou49 = c.permitir14;
        r.CalculaRescisao();
        const TDecimoFeriasRescisao &df = r.R.DF;
        EXPECT_EQ(df.AvosDecimoProporcional, c.avos);
        EXPECT_EQ(df.AvosDecimoAvisoIndenizado, c.avosAviso);
        EXPECT_DOUBLE_EQ(df.VrDecimoProporcional, c.proporcional);
        EXPECT_DOUBLE_EQ(df.VrDecimoIndenizadoProjecao, c.projecao);
        EXPECT_DOUBLE_EQ(df.VrAdiantamentoDecimo, c.adiantamento);
        EXPECT_DOUBLE_EQ(df.INSSPagoDecimoEmp, c.inssEmp);
        EXPECT_DOUBLE_EQ(df.INSSPagoDecimoPat, c.inssPat);
        EXPECT_DOUBLE_EQ(df.IRRFPagoDecimo, c.irrf);
        // the advance is a debit, and the 13th salary's FGTS deposit is never negative
        EXPECT_GE(r.R.TotalDebitos, c.adiantamento);
        EXPECT_GE(r.R.BaseFGTSDecimo, 0);
        EXPECT_GE(r.R.VrFGTSDecimo, 0);
        if (c.adiantamento > c.proporcional + c.projecao && r.R.CalculouFGTS) {
            EXPECT_EQ(r.R.BaseFGTSDecimo, 0);
        }
    }
}

TEST_P(DecimoFeriasRescisao, ReposicaoDeFeriasSoNoProcessamento)
{
    const QDate adm(2020, 3, 10), T(2023, 6, 20);
    empregado(1, adm, 1800);
    // vacation of the open period taken in advance: 1800,00 plus 600,00
    ferias(1, 1, QDate(2023, 3, 10), 30, 1800, 600);
    movimento(1, T, 7, 50, "C", QStringLiteral("Outro empregado"));
    movimento(1, QDate(2023, 6, 5), 1, 80, "D", QStringLiteral("Desconto"));
    // repayments left by an earlier processing, under both descriptions
    movimento(1, QDate(2023, 6, 19), 1, 999, "D",
              QString::fromUtf8(DESCRICAO_REPOSICAO_FERIAS_ANTIGA) + QStringLiteral(" antigo"));
    movimento(2, T, 1, 555, "D", QString::fromUtf8(DESCRICAO_REPOSICAO_FERIAS));
    const QStringList antes = movimentos();

    // the preview: the 30 days paid cover the 7,5 the open period earned (3
    // twelfths), nothing more is paid for it, and the 22,5 days beyond them
    // are taken back at what was paid for them (2.400,00 / 30 x 22,5); the
    // repayment is a debit of its own, the stored ones are not counted, and
    // nothing is written
    TCalculoRescisao previa = rescisao(1, "02", T);
    previa.CalculaRescisao();
    EXPECT_DOUBLE_EQ(previa.R.DF.QtDiasFeriasAntecipadas, 22.5);
    EXPECT_DOUBLE_EQ(previa.R.DF.VrFeriasAntecipadas, 1800);
    EXPECT_EQ(previa.R.DF.VlrFerPro, 0);
    EXPECT_EQ(previa.R.DF.VlrAdFerPro, 0);
    EXPECT_DOUBLE_EQ(previa.R.VlrFinDeb, 80);
    EXPECT_EQ(movimentos(), antes);
    EXPECT_TRUE(previa.R.Detalhes.contains(QStringLiteral("  => Férias antecipadas: 1800")));

    // writing outside a transaction is refused and writes nothing
    EXPECT_THROW(previa.AtualizaReposicaoFerias(), EKelvaran);
    EXPECT_THROW(previa.GravaReposicaoFerias(10), EKelvaran);
    EXPECT_EQ(movimentos(), antes);

    // the processing writes it inside its transaction: once, however often it runs
    for (int vez = 0; vez < 2; ++vez) {
        TCalculoRescisao p = rescisao(1, "02", T);
        p.CalculaRescisao();
        EXPECT_DOUBLE_EQ(p.R.VlrFinDeb, previa.R.VlrFinDeb);
        EXPECT_DOUBLE_EQ(p.R.TotalDebitos, previa.R.TotalDebitos);
        dm().EmTransacao([&] { p.AtualizaReposicaoFerias(); }, true);
    }
    // the day's next number; on a server a number once given (to the first
    // processing's row) is not given again
    const int numero = motor() == TMotor::Firebird ? 3 : 2;
    const QString reposicao = QStringLiteral("20/06/2023|%1|1|1800|D|").arg(numero) +
                              QString::fromUtf8(DESCRICAO_REPOSICAO_FERIAS) + QStringLiteral("|N|N|N");
    EXPECT_EQ(movimentos(), (QStringList{"05/06/2023|1|1|80|D|Desconto|N|N|N",
                                         "20/06/2023|1|7|50|C|Outro empregado|N|N|N", reposicao}))
        << movimentos().join('\n').toStdString();
    // a failing processing leaves the stored movements as they were
    EXPECT_THROW(dm().EmTransacao(
                     [&] {
                         previa.AtualizaReposicaoFerias();
                         throw EKelvaran(QStringLiteral("falha depois da reposição"));
                     },
                     true),
                 EKelvaran);
    EXPECT_EQ(movimentos().size(), 3);

    // the vacation gone, the next processing removes the movement
    dm().ComandoExec(QStringLiteral("delete from Ferias where Matricula = 1"));
    TCalculoRescisao sem = rescisao(1, "02", T);
    sem.CalculaRescisao();
    EXPECT_EQ(sem.R.DF.VrFeriasAntecipadas, 0);
    EXPECT_EQ(sem.R.DF.QtDiasFeriasAntecipadas, 0);
    EXPECT_DOUBLE_EQ(sem.R.DF.VlrFerPro, 450);
    EXPECT_DOUBLE_EQ(sem.R.VlrFinDeb, 80);
    EXPECT_DOUBLE_EQ(sem.R.TotalDebitos, previa.R.TotalDebitos - 1800);
    dm().EmTransacao([&] { sem.AtualizaReposicaoFerias(); }, true);
    EXPECT_EQ(movimentos(), (QStringList{"05/06/2023|1|1|80|D|Desconto|N|N|N",
                                         "20/06/2023|1|7|50|C|Outro empregado|N|N|N"}));
}

KV_INSTANCIA_DOIS_MOTORES(DecimoFeriasRescisao);

} // namespace
