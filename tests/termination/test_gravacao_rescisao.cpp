// What a processed termination stores, on both engines: the record with its
// 100 columns and the dismissal date, the GPS items, the Simples rows 31 to
// 35 with their due dates and the removal of the month's salary row, all in
// one transaction (a failure after the record leaves nothing of it), and a
// reprocessing in another month that leaves no rows of the earlier one.
// Then the preview lines of a computed termination.
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasRecolhimento.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uGravacaoRescisao.h"
#include "tests/rules/regrasFixtures.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <functional>
#include <limits>

using namespace kvtest;

namespace {

const QString MUNICIPIO = QStringLiteral("3550308");

// Every row of a table for one employee, as text, in a stable order.
QStringList Linhas(TfdmKelvaran &dm, const QString &tabela, const QString &ordem)
{
    QStringList r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select * from %1 where Matricula = 7 order by %2").arg(tabela, ordem));
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            if (v.isNull())
                campos << QStringLiteral("null");
            else if (q.record().fieldName(i).startsWith(QLatin1String("Dt_"), Qt::CaseInsensitive))
                campos << DataDeValor(v).toString(Qt::ISODate);
            else if (v.typeId() == QMetaType::QString)
                campos << v.toString().trimmed();
            else
                campos << QString::number(NumeroDeValor(v), 'g', 12);
        }
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

class GravacaoRescisao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        Empregador(dm(), 1, QStringLiteral("SP"));
        Insere(dm(), "Empregad",
               {{"Matricula", 7}, {"Codigo", 1}, {"Nome", "Maria"}, {"Dt_Admissao", QDate(2020, 3, 2)},
                {"Salario", 3000}});
        // 7 December 2024 is a Saturday and the 6th a holiday of the town:
        // INSS is due on the 5th; the FGTS of a worked notice ending on
        // Friday 29 November on Monday 2 December
        Feriado(dm(), MUNICIPIO.toInt(), QDate(2024, 12, 6));
        SalarioProcessado(dm(), 7, 2024, 10, 200, 240);
        SalarioProcessado(dm(), 7, 2024, 11, 210, 250);
        auto gps = [this](int anoRef, int mesRef, int ref, int anoRec, int mesRec, double pat, double emp) {
            Insere(dm(), "GPS",
                   {{"Matricula", 7}, {"Ano_Ref", anoRef}, {"Mes_Ref", mesRef}, {"Referencia", ref},
                    {"Ano_Rec", anoRec}, {"Mes_Rec", mesRec}, {"Vlr_INSS_Pat", pat}, {"Vlr_INSS_Emp", emp}});
        };
        gps(2024, 3, 5, 2024, 3, 99, 99);     // an earlier termination
        gps(2024, 10, 4, 2024, 11, 20, 21);   // collected by the termination month's guide
        gps(2024, 11, 4, 0, 0, 30, 31);       // the month's own item, still waiting
        gps(2024, 11, 1, 2024, 11, 40, 41);   // the month's salary contribution
        auto simples = [this](int mes, int id, double fgts) {
            Insere(dm(), "Simples",
                   {{"Matricula", 7}, {"Ano", 2024}, {"Mes", mes}, {"Id_Referencia", id}, {"Vr_FGTS", fgts}});
        };
        simples(11, 10, 111);  // the month's DAE row of the salary, which goes with it
        simples(11, 33, 999);  // an earlier run of this termination
    }

    // A computation whose every stored value differs: the value of column
    // k is k + 0.456 (stored k + 0.46), an integer column holds k.
    static TCalculoRescisao Calculo(TfdmKelvaran &dm, const QDate &rescisao)
    {
        TCalculoRescisao c(dm);
        TEntradaRescisao &e = c.Entrada;
        TResultadoRescisao &r = c.R;
        TDecimoFeriasRescisao &df = r.DF;
        e.Matricula = QStringLiteral("7");
        e.Motivo = QStringLiteral("02 Despedida sem justa causa, pelo empregador d'Ávila");
        e.Iniciativa = QStringLiteral("Empregador");
        e.Tipo = QStringLiteral("Trabalhado");
        e.DtAviso = QDate(2024, 11, 1);
        e.DtRescisao = rescisao;
        e.PrazoAvisoPrevio = 43;
        const double f = 0.456;
        r.VrAvisoEmpregador = 5 + f;
        df.VrDecimoProporcional = 6 + f;
        df.VlrFerVen = 7 + f;
        df.VlrAdFerVen = 8 + f;
        df.VlrFerPro = 9 + f;
        df.VlrAdFerPro = 10 + f;
        r.VrSalarioMesRescisao = 10;
        r.VrQuebraEstabilidade = 1 + f;
        df.VrAdiantamentoDecimo = 12 + f;
        r.VrAvisoEmpregado = 13 + f;
        r.VrINSSEmpDecimo = 14 + f;
        r.VrINSSEmpSalario = 15 + f;
        r.VrINSSPatDecimo = 16 + f;
        r.INSSPatSalario = 17 + f;
        r.ImpostoRenda = 18 + f;
        r.VlrFinCred = 19 + f;
        r.VlrFinDeb = 20 + f;
        df.VrDecimoIndenizadoProjecao = 21 + f;
        r.IR13Sal = 22 + f;
        r.IRFerias = 23 + f;
        r.FGTSMesResc = 24 + f;
        r.FGTSMesAnt = 25 + f;
        r.FGTSMulta = 26 + f;
        r.SalarioMaternidade = 27 + f;
        r.DiasMaternidade = 28;
        r.VrSalarioMesAnterior = 29 + f;
        r.FGTSVerbas = 30 + f;
        r.FGTSSaldo = 31 + f;
        df.AvosDecimoProporcional = 32 + f;
        df.AvosFeriasProporcionais = 33 + f;
        r.DiasMesAnterior = 34;
        r.DiasRescisao = 30;
        r.DiasQuebraEstabilidade = 5;
        r.CodAfastamento = QStringLiteral("SJ2");
        r.IndenizacaoEmpregador = 37 + f;
        r.IndenizacaoEmpregado = 38 + f;
        r.VlrAdiantamentoSalarial = 40 + f;
        df.VrFeriasIndenizadasProjecao = 41 + f;
        df.VrAdicionalFeriasIndenizadasProjecao = 42 + f;
        auto medias = [f](TMediasRescisao &m, int hed, int had) {
            m.QtMediaHEDiurnas = hed + f;
            m.VrMediaHEDiurnas = hed + 1 + f;
            m.VrMediaDSRHEDiurnas = hed + 2 + f;
            m.QtMediaHENoturnas = hed + 3 + f;
            m.VrMediaHENoturnas = hed + 4 + f;
            m.VrMediaDSRHENoturnas = hed + 5 + f;
            m.QtMediaHRAdNoturno = had + f;
            m.VrMediaAdNoturno = had + 1 + f;
            m.VrMediaDSRAdNoturno = had + 2 + f;
        };
        medias(df.MediaFeriasVen, 44, 64);
        medias(df.MediaDecimo, 50, 67);
        medias(r.MediaAviso, 80, 92);
        medias(df.MediaFeriasPro, 86, 95);
        r.VlrFinFGTSAnt = 56 + f;
        r.VlrFinFGTSResc = 57 + f;
        r.QtHEDiurnasResc = 58 + f;
        r.VrHEDiurnasResc = 59 + f;
        r.VrDSRHEDiurnasResc = 60 + f;
        r.QtHENoturnasResc = 61 + f;
        r.VrHENoturnasResc = 62 + f;
        r.VrDSRHENoturnasResc = 63 + f;
        r.QtHRAdNoturnoResc = 70 + f;
        r.VrAdNoturnoResc = 71 + f;
        r.VrDSRAdNoturnoResc = 72 + f;
        r.CotasSF = 73 + f;
        r.VrSalarioFamilia = 74 + f;
        r.RegBanco.VrHorasExtras = 75 + f;
        r.RegBanco.VrDSRHorasExtras = 76 + f;
        df.VrDobrasFerias = 77 + f;
        df.QtDobrasFerias = 78 + f;
        df.VrTercoDobrasFerias = 79 + f;
        r.VrFaltas = 90;
        r.VrAtrasos = 8 + f;  // 98
        r.ValeTransporte = 99 + f;
        // what only the collection rows read
        r.INSSPatARecolher = 1.234;
        r.INSSEmpARecolher = 5.676;
        r.BaseFGTSMesAnterior = 300;
        r.VrIcFGTSMesAnterior = 9.6;
        r.BaseCalculoINSSRescisao = 1000;
        r.BaseCalculoSATRescisao = 1001;
        r.BaseFGTSMesRescisao = 1002;
        r.BaseCalculoIRRFRescisao = 1003;
        r.VrSATRescisao = 8.01;
        r.VrIcFGTSMesRescisao = 32.06;
        r.BaseFGTSAvisoIndenizado = 400;
        r.VrIcFGTSAvisoIndenizado = 12.8;
        r.BaseCalculoINSSDecimo = 500;
        r.BaseCalculoSATDecimo = 501;
        r.BaseFGTSDecimo = 502;
        r.BaseCalculoIRRFDecimo = 503;
        r.VrSATDecimo = 4;
        r.VrFGTSDecimo = 40.16;
        r.VrIcFGTSDecimo = 16.06;
        r.SaldoFeriasParaINSS = 600;
        return c;
    }

    void Processa(const TCalculoRescisao &c)
    {
        TDadosGravacaoRescisao dados;
        dados.ReposicaoVaga = QStringLiteral("N");
        dados.Municipio = MUNICIPIO;
        TGravacaoRescisao(dm(), c, dados).Processa();
    }

    QStringList Simples() { return Linhas(dm(), "Simples", "Ano, Mes, Id_Referencia"); }
    QStringList GPS() { return Linhas(dm(), "GPS", "Ano_Ref, Mes_Ref, Referencia"); }
    QStringList Salarios() { return Linhas(dm(), "Pagm_Sal", "Ano, Mes"); }
    QVariant Demissao()
    {
        TConsultaBanco q = dm().Executa("select Dt_Demissao from Empregad where Matricula = 7");
        q.next();
        return q.value(0).isNull() ? QVariant() : QVariant(DataDeValor(q.value(0)));
    }
    int Registros() { return dm().ComandoSelect("select count(*) from Rescisao where Matricula = 7").toInt(); }
};

TEST_P(GravacaoRescisao, ProcessamentoGravaRegistroLinhasDeRecolhimentoEEliminaSalarioDoMes)
{
    TCalculoRescisao c = Calculo(dm(), QDate(2024, 11, 29));
    c.R.DF.VrFeriasAntecipadas = 100.456;
    c.R.DF.QtDiasFeriasAntecipadas = 101.456;
    Processa(c);

    // ---- the record: every column, amounts with two decimals ----
    const auto v = [](int k) { return QVariant(k + 0.46); };
    const QList<QPair<QString, QVariant>> esperado = {
        {"Matricula", 7},
        {"Motivo", "02 Despedida sem justa causa, pelo empregador d'Ávila"},
        {"Dt_Aviso", QDate(2024, 11, 1)},
        {"Dt_Rescisao", QDate(2024, 11, 29)},
        {"Vlr_Aviso", v(5)}, {"Vlr_13Sal", v(6)}, {"Vlr_Fer_Ven", v(7)}, {"Vlr_Ad_Fer_Ven", v(8)},
        {"Vlr_Fer_Pro", v(9)}, {"Vlr_Ad_Fer_Pro", v(10)}, {"Vlr_Salario", 10}, {"Vlr_Ad_13Sal", v(12)},
        {"Vlr_Pg_Aviso", v(13)}, {"INSS_Emp_13Sal", v(14)}, {"INSS_Emp_Inden", v(15)}, {"INSS_Pat_13Sal", v(16)},
        {"INSS_Pat_Inden", v(17)}, {"Imposto_Renda", v(18)}, {"Vlr_Fin_Cred", v(19)}, {"Vlr_Fin_Deb", v(20)},
        {"Vlr_13SalInd", v(21)}, {"IR_13Sal", v(22)}, {"IR_Ferias", v(23)}, {"FGTS_MesResc", v(24)},
        {"FGTS_MesAnt", v(25)}, {"FGTS_Multa", v(26)}, {"Sal_Maternid", v(27)}, {"Dias_Maternid", 28},
        {"Vr_Salario_Ant", v(29)}, {"FGTS_Verbas", v(30)}, {"FGTS_Saldo", v(31)}, {"Avos_13Sal", v(32)},
        {"Avos_Ferias", v(33)}, {"Dias_Aviso", 34}, {"Dias_Rescisao", 30}, {"Co_Afastamento", "SJ2"},
        {"Cred_Indeniz", v(37)}, {"Deb_Indeniz", v(38)}, {"Reposicao_Vaga", "N"},
        // the stability broken, apart from the salary balance
        {"Vr_Quebra_Estabilidade", v(1)}, {"Dias_Quebra_Estabilidade", 5},
        {"Adiantamento_Salarial", v(40)}, {"Vr_Ferias_Pro_Ind", v(41)}, {"Vr_Ad_Ferias_Pro_Ind", v(42)},
        {"Prazo_Aviso_Previo", 43}, {"Qt_HE_Diurna_Ferias", v(44)}, {"HE_Diurna_Ferias", v(45)},
        {"DSR_HE_Diurna_Ferias", v(46)}, {"Qt_HE_Noturna_Ferias", v(47)}, {"HE_Noturna_Ferias", v(48)},
        {"DSR_HE_Noturna_Ferias", v(49)}, {"Qt_HE_Diurna_Decimo", v(50)}, {"HE_Diurna_Decimo", v(51)},
        {"DSR_HE_Diurna_Decimo", v(52)}, {"Qt_HE_Noturna_Decimo", v(53)}, {"HE_Noturna_Decimo", v(54)},
        {"DSR_HE_Noturna_Decimo", v(55)}, {"Vr_Fin_FGTS_Ant", v(56)}, {"Vr_Fin_FGTS_Resc", v(57)},
        {"Qt_HE_Diurna_Rescisao", v(58)}, {"HE_Diurna_Rescisao", v(59)}, {"DSR_HE_Diurna_Rescisao", v(60)},
        {"Qt_HE_Noturna_Rescisao", v(61)}, {"HE_Noturna_Rescisao", v(62)}, {"DSR_HE_Noturna_Rescisao", v(63)},
        {"Qt_Hora_Ad_Noturno_Ferias", v(64)}, {"Vr_Ad_Noturno_Ferias", v(65)}, {"DSR_Ad_Noturno_Ferias", v(66)},
        {"Qt_Hora_Ad_Noturno_Decimo", v(67)}, {"Vr_Ad_Noturno_Decimo", v(68)}, {"DSR_Ad_Noturno_Decimo", v(69)},
        {"Qt_Hora_Ad_Noturno_Resc", v(70)}, {"Vr_Ad_Noturno_Resc", v(71)}, {"DSR_Ad_Noturno_Resc", v(72)},
        {"Cotas_SF", v(73)}, {"Vr_Salario_Familia", v(74)}, {"Bco_Horas_Horas", v(75)},
        {"Bco_Horas_DSR_Horas", v(76)}, {"Vr_Dobra_Ferias", v(77)}, {"Qt_Dobra_Ferias", v(78)},
        {"Vr_Terco_Dobra_Ferias", v(79)}, {"Qt_HE_Diurna_Aviso", v(80)}, {"HE_Diurna_Aviso", v(81)},
        {"DSR_HE_Diurna_Aviso", v(82)}, {"Qt_HE_Noturna_Aviso", v(83)}, {"HE_Noturna_Aviso", v(84)},
        {"DSR_HE_Noturna_Aviso", v(85)}, {"Qt_HE_Diurna_Ferias_Pro", v(86)}, {"HE_Diurna_Ferias_Pro", v(87)},
        {"DSR_HE_Diurna_Ferias_Pro", v(88)}, {"Qt_HE_Noturna_Ferias_Pro", v(89)}, {"HE_Noturna_Ferias_Pro", v(90)},
        {"DSR_HE_Noturna_Ferias_Pro", v(91)}, {"Qt_Hora_Ad_Noturno_Aviso", v(92)}, {"Vr_Ad_Noturno_Aviso", v(93)},
        {"DSR_Ad_Noturno_Aviso", v(94)}, {"Qt_Ho_Ad_Noturno_Fer_Pro", v(95)}, {"Vr_Ad_Noturno_Fer_Pro", v(96)},
        {"DSR_Ad_Noturno_Fer_Pro", v(97)}, {"Vr_Faltas", v(98)}, {"Vr_Vale_Transporte", v(99)},
        {"Iniciativa", "Empregador"}, {"Vr_Ferias_Antecipadas", v(100)}, {"Qt_Ferias_Antecipadas", v(101)},
    };
    // the table above names every column of the table
    QSet<QString> colunas, nomeadas;
    for (const QString &n : dm().ColunasTabela("Rescisao"))
        colunas << n.toUpper();
    for (const auto &[nome, valor] : esperado)
        nomeadas << nome.toUpper();
    EXPECT_EQ(nomeadas, colunas);

    ASSERT_EQ(Registros(), 1);
    TConsultaBanco q = dm().Executa("select * from Rescisao where Matricula = 7");
    ASSERT_TRUE(q.next());
    for (const auto &[nome, valor] : esperado) {
        SCOPED_TRACE(nome.toStdString());
        const QVariant lido = q.value(nome);
        if (valor.typeId() == QMetaType::QDate)
            EXPECT_EQ(DataDeValor(lido), valor.toDate());
        else if (valor.typeId() == QMetaType::QString)
            EXPECT_EQ(TextoDeValor(lido).trimmed(), valor.toString());
        else
            EXPECT_DOUBLE_EQ(NumeroDeValor(lido), valor.toDouble());
    }
    EXPECT_EQ(Demissao(), QVariant(QDate(2024, 11, 29)));

    // ---- GPS: the earlier termination and the items of the month's guide go ----
    EXPECT_EQ(GPS(), QStringList({"7|2024|11|1|2024|11|40|41", "7|2024|11|4|2024|11|1.23|5.68",
                                  "7|2024|11|5|2024|11|33.91|29.91"}))
        << GPS().join('\n').toStdString();

    // ---- Simples: rows 31 to 35 with their bases, amounts and due dates ----
    TConsultaBanco s = dm().Executa("select Id_Referencia, Vr_Base_INSS, Vr_Base_SAT, Vr_Base_FGTS, Vr_Base_IRRF, "
                               "Vr_INSS_Empregado, Vr_INSS_Empregador, Vr_SAT, Vr_FGTS, Vr_Ic_FGTS, Vr_IRRF, "
                               "Dt_Vencimento_INSS, Dt_Vencimento_SAT, Dt_Vencimento_FGTS, Dt_Vencimento_IRRF, "
                               "Vr_Salario_Familia from Simples where Matricula = 7 and Ano = 2024 and Mes = 11 "
                               "order by Id_Referencia");
    QStringList lidas;
    while (s.next()) {
        QStringList campos;
        for (int i = 0; i < 16; ++i) {
            const QVariant x = s.value(i);
            if (i >= 11 && i <= 14)
                campos << (x.isNull() ? QStringLiteral("-") : DataDeValor(x).toString("dd/MM"));
            else
                campos << QString::number(NumeroDeValor(x), 'f', 2);
        }
        lidas << campos.join(' ');
    }
    // the month's salary is paid by the termination: its DAE row goes with
    // it; the 13th salary's row carries its own FGTS due date
    EXPECT_EQ(lidas, QStringList({
                         "31.00 0.00 0.00 300.00 0.00 0.00 0.00 0.00 25.46 9.60 0.00 - - 02/12 - 0.00",
                         "32.00 1000.00 1001.00 1002.00 1003.00 15.46 17.46 8.01 24.46 32.06 41.91 05/12 05/12 "
                         "02/12 05/12 74.46",
                         "33.00 0.00 0.00 400.00 0.00 0.00 0.00 0.00 30.46 12.80 0.00 - - 02/12 - 0.00",
                         "34.00 500.00 501.00 502.00 503.00 14.46 16.46 4.00 40.16 16.06 22.46 05/12 05/12 02/12 "
                         "05/12 0.00",
                         "35.00 600.00 600.00 600.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 - - - - 0.00",
                     }))
        << lidas.join('\n').toStdString();

    // ---- the month's salary row goes, the month before stays ----
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Matricula = 7 and Ano = 2024 and Mes = 11"),
              "0");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Pagm_Sal where Matricula = 7 and Ano = 2024 and Mes = 10"),
              "1");
}

TEST_P(GravacaoRescisao, FalhaDepoisDoRegistroNaoDeixaNadaDaRescisao)
{
    const QStringList gps = GPS(), simples = Simples(), salarios = Salarios();
    const struct
    {
        const char *caso;
        std::function<void(TCalculoRescisao &)> prepara;
        QString mensagem;
    } casos[] = {
        {"the vacation repayment is not a number",
         [](TCalculoRescisao &c) { c.R.DF.VrFeriasAntecipadas = std::numeric_limits<double>::quiet_NaN(); },
         QString()},
        {"the database refuses the vacation repayment written right after the record",
         [this](TCalculoRescisao &c) {
             c.R.DF.VrFeriasAntecipadas = 150;
             RecusaInsercao(dm(), "Reg_Finc", "Valor", "150");
         },
         QStringLiteral("Erro ao calcular reposição de férias! A tabela Reg_Finc recusou um dos valores.")},
        {"an amount of the Simples rows is not a number",
         [](TCalculoRescisao &c) { c.R.BaseFGTSAvisoIndenizado = std::numeric_limits<double>::quiet_NaN(); },
         QString()},
        {"the database refuses the last Simples row", [this](TCalculoRescisao &) {
             RecusaInsercao(dm(), "Simples", "Id_Referencia", "35");
         },
         QStringLiteral("Erro ao atualizar SIMPLES férias! A tabela Simples recusou um dos valores.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCalculoRescisao c = Calculo(dm(), QDate(2024, 11, 29));
        caso.prepara(c);
        try {
            Processa(c);
            ADD_FAILURE() << "no failure";
        } catch (const EKelvaran &e) {
            if (!caso.mensagem.isEmpty()) {
                EXPECT_EQ(QString::fromUtf8(e.what()), caso.mensagem);
            }
        }
        EXPECT_EQ(Registros(), 0);
        EXPECT_EQ(Demissao(), QVariant());
        EXPECT_EQ(GPS(), gps);
        EXPECT_EQ(Simples(), simples);
        EXPECT_EQ(Salarios(), salarios);
        EXPECT_FALSE(dm().TransacaoAberta());
    }
}

TEST_P(GravacaoRescisao, ReprocessamentoEmOutroMesNaoDeixaLinhasDoMesAnterior)
{
    TCalculoRescisao primeira = Calculo(dm(), QDate(2024, 11, 29));
    primeira.R.DF.VrFeriasAntecipadas = 150;
    Processa(primeira);
    ASSERT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 7 and Ano = 2024 and Mes = 11 "
                                 "and Id_Referencia between 31 and 35"),
              "5");
    // the new date, without a valid notice date nor a leave code
    TCalculoRescisao c = Calculo(dm(), QDate(2024, 12, 10));
    c.Entrada.DtAviso = QDate();
    c.R.CodAfastamento.clear();
    c.R.DF.VrFeriasAntecipadas = 200;
    Processa(c);

    // the vacation repayment of the first processing is replaced by the new one
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Reg_Finc where Matricula = 7 and Categoria = 'D' "
                                 "and Data = ?",
                                 {QDate(2024, 11, 29)}),
              "0");
    EXPECT_EQ(dm().ComandoSelect("select Valor from Reg_Finc where Matricula = 7 and Categoria = 'D' "
                                 "and Data = ?",
                                 {QDate(2024, 12, 10)})
                  .toDouble(),
              200);

    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 7 and Ano = 2024 and Mes = 11 "
                                 "and Id_Referencia between 31 and 35"),
              "0");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 7 and Ano = 2024 and Mes = 12 "
                                 "and Id_Referencia between 31 and 35"),
              "5");
    // the earlier month, whose salary the first processing paid and the
    // new one does not, waits for its salary run (before, its row went
    // and the month's days were left unpaid without a word)
    EXPECT_EQ(ReprocessarMes(dm(), 7, 2024, 11), TReprocessar::Salario);
    // one record, updated in place; one termination item in GPS
    ASSERT_EQ(Registros(), 1);
    TConsultaBanco q =
        dm().Executa("select Dt_Rescisao, Dt_Aviso, Motivo, Co_Afastamento from Rescisao where Matricula = 7");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2024, 12, 10));
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_EQ(TextoDeValor(q.value(2)), QStringLiteral("02 Despedida sem justa causa, pelo empregador d'Ávila"));
    EXPECT_EQ(Demissao(), QVariant(QDate(2024, 12, 10)));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from GPS where Matricula = 7 and Referencia = 5"), "1");
    EXPECT_EQ(dm().ComandoSelect("select Mes_Ref from GPS where Matricula = 7 and Referencia = 5"), "12");
}

KV_INSTANCIA_DOIS_MOTORES(GravacaoRescisao);

// ---- preview lines ---------------------------------------------------------------------------

// "Descrição|Crédito|Débito" with the amounts trimmed.
QStringList Previa(const TCalculoRescisao &c)
{
    QStringList r;
    for (const TLinhaContrachequeRescisao &l : LinhasContrachequeRescisao(c))
        r << l.Descricao + QLatin1Char('|') + l.TextoCredito().trimmed() + QLatin1Char('|') +
                 l.TextoDebito().trimmed();
    return r;
}

class LinhasPrevia : public ::testing::Test
{
protected:
    TCalculoRescisao Zerado()
    {
        TCalculoRescisao c(banco.dm());
        c.Entrada.Matricula = QStringLiteral("1");
        c.Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("02"));
        c.Entrada.DtRescisao = QDate(2024, 3, 20);
        return c;
    }
    BancoTeste banco{TMotor::SQLite};
};

TEST_F(LinhasPrevia, RescisaoZeradaTemSoOsTresTotais)
{
    const QList<TLinhaContrachequeRescisao> l = LinhasContrachequeRescisao(Zerado());
    ASSERT_EQ(l.size(), 3);
    const char *textos[] = {"Total Créditos", "Total Débitos", "Valor Líquido"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].Descricao, QString::fromUtf8(textos[i]));
        EXPECT_EQ(l[i].TextoCredito(), QStringLiteral("              0,00"));
        EXPECT_EQ(l[i].TextoDebito(), QStringLiteral("              0,00"));
        EXPECT_EQ(l[i].INSS + l[i].IRRF + l[i].FGTS, QStringLiteral("---"));
    }
    // without a termination date there is nothing to list
    TCalculoRescisao semData = Zerado();
    semData.Entrada.DtRescisao = QDate();
    EXPECT_TRUE(LinhasContrachequeRescisao(semData).isEmpty());
}

TEST_F(LinhasPrevia, LegendasColunasEOrdem)
{
    const struct
    {
        const char *caso;
        std::function<void(TCalculoRescisao &)> prepara;
        QStringList esperadas;  // in this order among the lines
        QStringList ausentes;   // descriptions that must not appear
    } casos[] = {
        {"agreement halves the notice days",
         [](TCalculoRescisao &c) {
             c.Entrada.Motivo = LinhaMotivoRescisao("33");
             c.Entrada.PrazoAvisoPrevio = 33;
             c.R.VrAvisoEmpregador = 1650;
         },
         {"Aviso Prévio (16,5 dias)|1.650,00|0,00"}, {}},
        {"agreement, 30 days",
         [](TCalculoRescisao &c) {
             c.Entrada.Motivo = LinhaMotivoRescisao("33");
             c.Entrada.PrazoAvisoPrevio = 30;
             c.R.VrAvisoEmpregador = 1500;
         },
         {"Aviso Prévio (15 dias)|1.500,00|0,00"}, {}},
        {"a notice record of 30 days with 7 worked",
         [](TCalculoRescisao &c) {
             c.Entrada.PrazoAvisoPrevio = 33;
             c.Entrada.QtDiasAviso = 30;
             c.Entrada.QtDiasAjustados = 7;
             c.R.VrAvisoEmpregador = 2300;
             c.R.VrAvisoEmpregado = 2300;
         },
         {"Aviso Prévio (23 dias)|2.300,00|0,00", "Indenização do Aviso Prévio (23 dias)|0,00|2.300,00"}, {}},
        {"a notice record all worked",
         [](TCalculoRescisao &c) {
             c.Entrada.QtDiasAviso = 30;
             c.Entrada.QtDiasAjustados = 30;
             c.R.VrAvisoEmpregador = 100;
             c.R.VrAvisoEmpregado = 100;
         },
         {"Aviso Prévio (30 dias)|100,00|0,00", "Indenização do Aviso Prévio|0,00|100,00"}, {}},
        {"one day of salary; salary plus stability days",
         [](TCalculoRescisao &c) {
             c.R.VrSalarioMesRescisao = 100;
             c.R.DiasRescisao = 1;
             c.R.VrSalarioMesAnterior = 900;
             c.R.DiasMesAnterior = 1;
         },
         {"Saldo Salários Mês Rescisão (1 dia)|100,00|0,00", "Saldo Salários Mês Anterior (1 dia)|900,00|0,00"},
         {}},
        {"stability days on a line of their own, without INSS, income tax or FGTS",
         [](TCalculoRescisao &c) {
             c.R.VrSalarioMesRescisao = 100;
             c.R.DiasRescisao = 1;
             c.R.VrQuebraEstabilidade = 50.5;
             c.R.DiasQuebraEstabilidade = 2;
         },
         {"Saldo Salários Mês Rescisão (1 dia)|100,00|0,00",
          "Indenização por Quebra de Estabilidade (2 dias)|50,50|0,00"},
         {}},
        {"double pay, due vacation; due averages need due vacation",
         [](TCalculoRescisao &c) {
             c.R.DF.VrDobrasFerias = 200;
             c.R.DF.VrTercoDobrasFerias = 66.67;
             c.R.DF.QtDobrasFerias = 1;
             c.R.DF.MediaFeriasVen.VrMediaHEDiurnas = 10;
             c.R.DF.MediaFeriasVen.QtMediaHEDiurnas = 1;
         },
         {"Dobra de Férias Concedidas (1,00  período)|200,00|0,00",
          "Terço de Dobra de Férias Concedidas (1,00 períodos)|66,67|0,00"},
         {"Média Horas Extras Diurnas Férias (1,00 hora)"}},
        {"due vacation with an average of one hour and a half",
         [](TCalculoRescisao &c) {
             c.R.DF.VlrFerVen = 3000;
             c.R.DF.QtFeriasVencidas = 2;
             c.R.DF.MediaFeriasVen.VrMediaHEDiurnas = 15;
             c.R.DF.MediaFeriasVen.QtMediaHEDiurnas = 1.5;
             c.R.DF.MediaDecimo.VrMediaHEDiurnas = 10;
             c.R.DF.MediaDecimo.QtMediaHEDiurnas = 1;
         },
         {"Média Horas Extras Diurnas Décimo (1,00 hora)|10,00|0,00", "Férias Vencidas (2,00 )|3.000,00|0,00",
          "Média Horas Extras Diurnas Férias (1,50 horas)|15,00|0,00"},
         {}},
        {"overtime rates: day lines after the day overtime, night after the night",
         [](TCalculoRescisao &c) {
             TRegArrayHoraExtra &a = c.R.RegArrayHoraExtra;
             a.Periodo[1] = "D", a.QtHoras[1] = 12, a.Percentual[1] = 50, a.VrDSR[1] = 20;
             a.Periodo[2] = "N", a.QtHoras[2] = 1, a.Percentual[2] = 100, a.VrDSR[2] = 5;
             a.Periodo[3] = "D", a.QtHoras[3] = 2, a.Percentual[3] = 100, a.VrDSR[3] = 4;
             c.R.VrHEDiurnasResc = 300;
             c.R.QtHEDiurnasResc = 14;
             c.R.VrHENoturnasResc = 30;
             c.R.QtHENoturnasResc = 1;
         },
         {"Horas Extras Diurnas Rescisão (14,00 horas)|300,00|0,00",
          "DSR Sobre Horas Extras Diurnas Rescisão (12,00 horas a 50,00% )|20,00|0,00",
          "DSR Sobre Horas Extras Diurnas Rescisão (2,00 horas a 100,00% )|4,00|0,00",
          "Horas Extras Noturnas Rescisão (1,00 horas)|30,00|0,00",
          "DSR Sobre Horas Extras Noturnas Rescisão (1,00 hora a 100,00% )|5,00|0,00"},
         {}},
        {"credit movements: a zero value is not listed",
         [](TCalculoRescisao &c) {
             c.R.VlrFinCred = 80;
             c.R.MovFinanceiroCredito = {{1, "Financeiro: Prêmio", 80, "S", "N", "S"},
                                         {2, "Financeiro: Nada", 0, "S", "S", "S"}};
         },
         {"Financeiro: Prêmio|80,00|0,00"}, {"Financeiro: Nada"}},
        // the totals are the sums of the lines: a negative debit line gives a
        // negative debit total, shown as a credit
        {"negative debit total changes column",
         [](TCalculoRescisao &c) { c.R.VlrFinDeb = -3; },
         {"Total Créditos|0,00|0,00", "Total Débitos|-3,00|0,00", "Valor Líquido|3,00|0,00"}, {}},
        {"negative net changes column",
         [](TCalculoRescisao &c) { c.R.VlrFinDeb = 5; },
         {"Total Créditos|0,00|0,00", "Total Débitos|0,00|5,00", "Valor Líquido|0,00|-5,00"}, {}},
        {"vacation of the month: credits and the same as a debit",
         [](TCalculoRescisao &c) {
             c.R.SaldoFeriasParaINSS = 1333.33;
             c.R.QtDiasFerias = 10;
             c.R.VrFeriasMes = 1000;
             c.R.VrAdicionalMes = 333.33;
         },
         {"Férias Gozadas no Mês (10 dias)|1.000,00|0,00",
          "Adicional 1/3 sobre Férias Gozadas no Mês (10 dias)|333,33|0,00",
          "Compensação de Provisão de INSS no Mês (10 dias)|0,00|0,00",
          "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês|0,00|1.333,33"},
         {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCalculoRescisao c = Zerado();
        caso.prepara(c);
        const QStringList linhas = Previa(c);
        qsizetype de = 0;
        for (const QString &e : caso.esperadas) {
            const qsizetype i = linhas.indexOf(e, de);
            EXPECT_GE(i, 0) << e.toStdString() << "\n" << linhas.join('\n').toStdString();
            if (i >= 0)
                de = i + 1;
        }
        for (const QString &a : caso.ausentes)
            for (const QString &l : linhas)
                EXPECT_FALSE(l.startsWith(a)) << l.toStdString();
    }
    // the credit movement keeps the incidences it was recorded with
    TCalculoRescisao c = Zerado();
    c.R.VlrFinCred = 80;
    c.R.MovFinanceiroCredito = {{1, "Financeiro: Prêmio", 80, "S", "N", "S"}};
    const TLinhaContrachequeRescisao l = LinhasContrachequeRescisao(c).first();
    EXPECT_EQ(l.INSS + l.IRRF + l.FGTS, QStringLiteral("SNS"));
}

} // namespace
