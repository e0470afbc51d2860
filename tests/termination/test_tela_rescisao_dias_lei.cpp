// The days a termination pays by law, typed on the termination screen as it
// opens, on the official tables of both engines: an indirect termination's
// notice by the years of service (Lei 12.506/2011) with its projected end,
// its averages and its FGTS; the proportional vacation and the notice's
// twelfth of an employee whose unjustified absences leave 24 days (CLT art.
// 130); a part-timer's due, proportional and notice vacation by her weekly
// hours (LC 150/2015 art. 3 §3), with and without absences; a due period,
// whole or enjoyed in part, of the days its absences leave (CLT art. 130).
// The preview, the
// stored row, the termination term, the receipt and the severance mirror
// carry the same figures.
#include "tests/reports/folhaTelasTeste.h"

#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "rules/uRegrasAfastamentos.h"
#include "tests/termination/fimRescisao.h"

#include <QTreeWidget>

namespace {

class RescisaoDiasDaLei : public kvtest::TesteFolhaTelas
{
protected:
    // The preview list as the user reads it: "description|credit".
    static QStringList linhas(const TfProcessarRescisao &tela)
    {
        QStringList r;
        const QTreeWidget *lista = tela.listContracheque;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            r << lista->topLevelItem(i)->text(0) + "|" + lista->topLevelItem(i)->text(1).trimmed();
        return r;
    }
    // Whether `linhas` ("description amount" or "description|amount") hold
    // the line "rotulo|valor", the description perhaps followed by its
    // quantity in brackets.
    static bool temLinha(const QStringList &linhas, const QString &linha, QChar separador)
    {
        const QString rotulo = linha.section(QLatin1Char('|'), 0, 0);
        const QString valor = linha.section(QLatin1Char('|'), 1);
        for (const QString &l : linhas)
            if (l.endsWith(separador + valor) &&
                (l == rotulo + separador + valor || l.startsWith(rotulo + QStringLiteral(" ("))))
                return true;
        return false;
    }
};

TEST_P(RescisaoDiasDaLei, AvisoEFeriasPelosDiasDaLei)
{
    const struct
    {
        const char *caso;
        int matricula;
        QDate admissao;
        double salario, horas;
        int periodosGozados, diasPorPeriodo;
        QDate faltas;  // the first of the absences typed, with the days after it
        int seguintes, faltasNoPeriodo;
        double horasExtras;    // the value of ten overtime hours in January
        int passosIniciativa;  // down from "Empregador"
        const char *motivo, *rescisao, *prazo, *projetada;
        // "description|credit" on the preview, the term and the receipt (the
        // description there perhaps with its quantity)
        QStringList linhas;
        // "eSocialNNNN description amount" on the severance mirror
        QStringList espelho;
        // stored columns
        std::initializer_list<std::pair<const char *, double>> gravado;
        // the notice's FGTS: base, 8 % and 3,2 %, as stored and printed
        double avisoFGTS[3];
        // the periods taken start with this one (0: the first); the one
        // before it, when `diasGozadosAntes` is given, has a row of so many
        // days enjoyed of 30 found
        int primeiroGozado = 0, diasGozadosAntes = 0;
    } casos[] = {
        // 01/06/2021 to 16/03/2026: four whole years, 30 + 12 days, to 27/04/2026
        {"rescisão indireta", 1, QDate(2021, 6, 1), 5000, 44, 4, 30, QDate(), 0, 0, 340.91, 1, "17", "16/03/2026", "42",
         "27/04/2026",
         {"Aviso Prévio (42 dias)|7.000,00", "Média Horas Extras Diurnas Aviso (0,83 horas)|39,77"},
         {"Data Projetada do Término do Aviso", "01/06/2021 16/03/2026 26/03/2026 27/04/2026",
          "eSocial3030 Aviso prévio indenizado 7.047,41"},
         {{"Prazo_Aviso_Previo", 42}, {"Vlr_Aviso", 7000}, {"HE_Diurna_Aviso", 39.77}},
         {7047.41, 563.79, 225.52}},
        // 8 absences leave 24 days: 5/12 of them 10 days, the notice's sixth
        // twelfth 2 more
        {"faltas", 2, QDate(2023, 2, 1), 3000, 44, 2, 30, QDate(2025, 3, 10), 8, 8, 0, 0, "02", "20/06/2025", "36",
         "26/07/2025",
         {"Férias Proporcionais|1.000,00", "Terço Constitucional sobre Férias Proporcionais|333,33",
          "Férias do Aviso Indenizado|200,00", "Terço Constitucional sobre Férias do Aviso Indenizado|66,67"},
         {"eSocial3050 Férias proporcionais 1.000,00", "eSocial3065 Férias sobre aviso prévio indenizado 200,00",
          "eSocial3070 Terço constitucional de férias 400,00"},
         {{"Vlr_Fer_Pro", 1000}, {"Vlr_Ad_Fer_Pro", 333.33}, {"Vr_Ferias_Pro_Ind", 200}, {"Vr_Ad_Ferias_Pro_Ind", 66.67}},
         {3600, 288, 115.2}},
        // 20 weekly hours: 14 days a period; the second period due, 7/12 of
        // the open one, the notice's eighth twelfth
        {"tempo parcial", 3, QDate(2023, 3, 1), 1000, 20, 1, 14, QDate(), 0, 0, 0, 0, "02", "15/09/2025", "36",
         "21/10/2025",
         {"Férias Vencidas|466,67", "Terço Constitucional sobre Férias Vencidas|155,56",
          "Férias Proporcionais|272,22", "Terço Constitucional sobre Férias Proporcionais|90,74",
          "Férias do Aviso Indenizado|38,89", "Terço Constitucional sobre Férias do Aviso Indenizado|12,96"},
         {"eSocial3060 Férias vencidas 466,67", "eSocial3050 Férias proporcionais 272,22",
          "eSocial3065 Férias sobre aviso prévio indenizado 38,89", "eSocial3070 Terço constitucional de férias 259,26"},
         {{"Vlr_Fer_Ven", 466.67}, {"Vlr_Ad_Fer_Ven", 155.56}, {"Vlr_Fer_Pro", 272.22}, {"Vlr_Ad_Fer_Pro", 90.74},
          {"Vr_Ferias_Pro_Ind", 38.89}, {"Vr_Ad_Ferias_Pro_Ind", 12.96}},
         {1200, 96, 38.4}},
        // her absences do not take her days (no halving since 11/11/2017)
        {"tempo parcial com faltas", 4, QDate(2023, 3, 1), 1000, 20, 1, 14, QDate(2025, 5, 12), 10, 10, 0, 0, "02",
         "15/09/2025", "36", "21/10/2025",
         {"Férias Vencidas|466,67", "Férias Proporcionais|272,22", "Férias do Aviso Indenizado|38,89"},
         {"eSocial3060 Férias vencidas 466,67", "eSocial3050 Férias proporcionais 272,22",
          "eSocial3065 Férias sobre aviso prévio indenizado 38,89"},
         {{"Vlr_Fer_Ven", 466.67}, {"Vlr_Fer_Pro", 272.22}, {"Vr_Ferias_Pro_Ind", 38.89}},
         {1200, 96, 38.4}},
        // the first period not taken, 8 absences in it: 24 days (it paid 30,
        // 3.000,00 + 1.000,00); the second taken, 5/12 of the open one and
        // the notice's sixth twelfth in full
        {"período vencido com faltas", 5, QDate(2023, 2, 1), 3000, 44, 1, 30, QDate(2023, 4, 10), 8, 8, 0, 0, "02",
         "20/06/2025", "36", "26/07/2025",
         {"Férias Vencidas|2.400,00", "Terço Constitucional sobre Férias Vencidas|800,00",
          "Férias Proporcionais|1.250,00", "Férias do Aviso Indenizado|250,00"},
         {"eSocial3060 Férias vencidas 2.400,00"},
         {{"Vlr_Fer_Ven", 2400}, {"Vlr_Ad_Fer_Ven", 800}, {"Vlr_Fer_Pro", 1250}, {"Vr_Ferias_Pro_Ind", 250}},
         {3600, 288, 115.2},
         1},
        // the same period enjoyed for 10 days (registered with 30 found): its
        // balance is 24 - 10 = 14 days (it paid 20, 2.000,00 + 666,67)
        {"saldo de período com faltas", 6, QDate(2023, 2, 1), 3000, 44, 1, 30, QDate(2023, 4, 10), 8, 8, 0, 0, "02",
         "20/06/2025", "36", "26/07/2025",
         {"Férias Vencidas|1.400,00", "Terço Constitucional sobre Férias Vencidas|466,67"},
         {"eSocial3060 Férias vencidas 1.400,00"},
         {{"Vlr_Fer_Ven", 1400}, {"Vlr_Ad_Fer_Ven", 466.67}},
         {3600, 288, 115.2},
         1, 10},
    };
    resposta = mrYes;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QDate rescisao = LeData(QString::fromLatin1(c.rescisao));
        Empregado(c.matricula, c.admissao, c.salario, c.admissao);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = ? where Matricula = ?", {c.horas, c.matricula});
        for (int p = 0; p < c.periodosGozados; ++p)
            kvtest::FeriasPeriodo(dm(), c.matricula, 1, c.admissao.addYears(c.primeiroGozado + p), 0,
                                  c.diasPorPeriodo, c.diasPorPeriodo, 0);
        if (c.diasGozadosAntes > 0)
            kvtest::FeriasPeriodo(dm(), c.matricula, 1, c.admissao.addYears(c.primeiroGozado - 1), 0, 30,
                                  c.diasGozadosAntes, 0);
        if (c.faltas.isValid()) {
            Faltas(c.matricula, c.faltas, c.seguintes);
            ASSERT_EQ(VerificaDiasFaltasSemDSR(dm(), QString::number(c.matricula), c.faltas.addDays(-7), rescisao),
                      c.faltasNoPeriodo);
        }
        // ten overtime hours in January: the notice's averages
        if (c.horasExtras > 0)
            kvtest::HoraExtraValores(dm(), c.matricula, QDate(rescisao.year(), 1, 15), "D", 10, 50, 0,
                                     c.horasExtras, 68.18);

        TfProcessarRescisao tela;
        Abre(tela);
        tela.edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMatricula, QString::number(c.matricula));
        QTest::keyClick(tela.edMatricula, Qt::Key_Tab);
        tela.edIniciativa->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < c.passosIniciativa; ++i)
            QTest::keyClick(tela.edIniciativa, Qt::Key_Down);
        tela.edMotivo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMotivo, QString::fromLatin1(c.motivo));
        ASSERT_EQ(tela.edMotivo->currentText().left(2), QString::fromLatin1(c.motivo));
        tela.edTipo->setFocus(Qt::TabFocusReason);
        tela.edTipo->setCurrentText(QStringLiteral("Indenizado"));
        Digita(tela.edDtRescisao, QString::fromLatin1(c.rescisao), tela.edMatricula);
        EXPECT_EQ(tela.edTipo->currentText(), QStringLiteral("Indenizado"));
        EXPECT_EQ(tela.edPrazoAviso->text(), QString::fromLatin1(c.prazo));
        EXPECT_EQ(tela.edDtProjetada->text(), QString::fromLatin1(c.projetada));

        mensagens.clear();
        QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        const QStringList previa = linhas(tela);
        for (const QString &l : c.linhas)
            EXPECT_TRUE(temLinha(previa, l, QLatin1Char('|'))) << l.toStdString() << "\n"
                                                                << previa.join('\n').toStdString();

        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_EQ(tela.lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao())
            << mensagens.join('\n').toStdString();
        for (const auto &[coluna, valor] : c.gravado)
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(QStringLiteral("select %1 from Rescisao where Matricula = ?")
                                                       .arg(QLatin1String(coluna)),
                                                   {c.matricula}),
                             valor)
                << coluna;

        TConsultaBanco f = dm().Executa("select Vr_Base_FGTS, Vr_FGTS, Vr_Ic_FGTS from Simples where Matricula = ? "
                                        "and Id_Referencia = 33",
                                        {c.matricula});
        ASSERT_TRUE(f.next());
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(NumeroDeValor(f.value(i)), c.avisoFGTS[i]) << i;
        f.finish();

        // the term and the receipt print the preview's lines
        const QStringList documentos = Documentos(tela.listDocumentos);
        const QString recibo =
            rave.ReciboRescisao(QString::number(c.matricula), QString(), c.rescisao, true, true, false, false, false, 0)
                .section(QLatin1Char(';'), 0, 0);
        for (const QString &arquivo : {Documento(documentos, QStringLiteral("Termo_Rescisao_")), recibo}) {
            SCOPED_TRACE(arquivo.toStdString());
            ASSERT_FALSE(arquivo.isEmpty()) << documentos.join('\n').toStdString();
            PDF(arquivo);
            for (const QString &l : c.linhas)
                EXPECT_TRUE(temLinha(pdf, l, QLatin1Char(' '))) << l.toStdString() << "\n" << Texto().toStdString();
        }
        PDF(Documento(documentos, QStringLiteral("Termo_Rescisao_")));
        EXPECT_TRUE(NoPDF(QStringLiteral("R$ %1 do aviso prévio indenizado").arg(Valor(c.avisoFGTS[1]))))
            << Texto().toStdString();
        PDF(Documento(documentos, QStringLiteral("Espelho_Verbas_Rescisorias_")));
        for (const QString &l : c.espelho)
            EXPECT_TRUE(NoPDF(l)) << l.toStdString() << "\n" << Texto().toStdString();

    }
}

KV_INSTANCIA_DOIS_MOTORES(RescisaoDiasDaLei);

} // namespace
