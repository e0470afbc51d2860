// Terminations that count the agreement, the family allowance of a month with
// vacation and the acquisition periods lost to a leave, typed on the screens
// as they open ("Processar Aviso Prévio", "Pagamento de Férias", "Processar
// Rescisão"), on the official tables of both engines: one table of cases,
// each with its figures worked out by hand.
// - An agreement (motive 33) pays half the notice and half of each average of
//   the habitual overtime, with their FGTS and 3,2 % (CLT arts. 484-A I a and
//   487 §5, LC 150/2015 art. 23 §5), indemnified or for the days of a worked
//   notice not worked; a dismissal of the same employee pays them whole.
// - The family allowance of the termination month follows what the month
//   pays: the days worked, the vacation and its third (Lei 8.213/1991 arts.
//   65-66, LC 150/2015 art. 37), the vacation days counted once.
// - A period lost to more than 180 days of sick-leave aid (CLT art. 133 IV) or
//   more than 30 days of paid leave (art. 133 II) owes nothing, the preview
//   names it, and the next period starts on the return to work (§2).
#include "tests/reports/folhaTelasTeste.h"

#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "payroll/uApuracaoFerias.h"
#include "reports/uRelatorioFerias.h"
#include "termination/uProcessarAviso.h"
#include "tests/termination/fimRescisao.h"

#include <QTreeWidget>

namespace {

class RescisaoAcordoLicencas : public kvtest::TesteFolhaTelas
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
    // Whether `linhas` hold "rotulo|valor", the description perhaps followed
    // by its quantity in brackets.
    static bool temLinha(const QStringList &linhas, const QString &linha)
    {
        const QString rotulo = linha.section(QLatin1Char('|'), 0, 0);
        const QString valor = linha.section(QLatin1Char('|'), 1);
        for (const QString &l : linhas)
            if (l.endsWith(QLatin1Char('|') + valor) &&
                (l == rotulo + QLatin1Char('|') + valor || l.startsWith(rotulo + QStringLiteral(" ("))))
                return true;
        return false;
    }
    // "Processar Aviso Prévio": "Incluir", "Ambos" (the motive "Acordo"),
    // the employee, the start and the days to be worked typed, "Salvar".
    void AvisoAcordo(int matricula, const QString &inicio, int dias)
    {
        TfProcessarAviso t(nullptr, &dm());
        Abre(t);
        t.btnInclude->click();
        t.edIniciativa->setFocus(Qt::TabFocusReason);
        t.edIniciativa->setCurrentText(QStringLiteral("Ambos"));
        t.edMatricula->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(t.edMotivo->currentText(), QStringLiteral("Acordo"));
        Digita(t.edMatricula, QString::number(matricula), t.edDtInicio);
        Digita(t.edDtInicio, inicio, t.edQtDiasAjustados);
        Digita(t.edQtDiasAjustados, QString::number(dias), t.edLocalData);
        EXPECT_TRUE(t.btnSaveClick()) << mensagens.join('|').toStdString();
    }
};

struct TLicencaCaso
{
    const char *tipo; // "AD" sick-leave aid, else the leave type ("16" paid leave)
    QDate inicio, fim;
};

TEST_P(RescisaoAcordoLicencas, CasosDaLei)
{
    const struct
    {
        const char *caso;
        int matricula;
        QDate admissao;
        double salario;
        int periodosGozados; // from the first, 30 days each
        std::initializer_list<TLicencaCaso> licencas;
        QDate inicioRegistrado; // "Registrar Período Aquisitivo"
        bool horasExtras;       // twelve overtime hours in January 2026
        bool dependente;        // a child under 14
        const char *ferias;     // a vacation typed on "Pagamento de Férias" ("" none)
        int diasFerias;
        const char *avisoAcordo; // a worked notice by agreement typed ("" none)
        int diasTrabalhados;
        int passosIniciativa; // down from "Empregador"
        const char *motivo, *rescisao, *prazo;
        QStringList linhas, ausentes; // on the preview
        std::initializer_list<std::pair<const char *, double>> gravado;
        double avisoFGTS[3]; // the notice's FGTS: base, 8 %, 3,2 % (0: not checked)
        const char *atencao; // said by the preview ("" nothing checked)
    } casos[] = {
        // 01/06/2021 to 16/03/2026: four years, 30 + 12 = 42 days. Hourly
        // wage 2.200,00 / 220 = 10,00; twelve hours at 50 % in twelve months:
        // 1,00 hour a month, 15,00; its rest-day reflection in March 2026 (5
        // Sundays, 26 other days) 15,00 x 5 / 26 = 2,88. The dismissal pays
        // 73,33 x 42 = 3.080,00 and the averages of 42 days: 15,00 / 30 x 42
        // = 21,00 and 2,88 / 30 x 42 = 4,03; FGTS on 3.105,03: 248,40 and
        // 99,36.
        {"dispensa com horas extras", 1, QDate(2021, 6, 1), 2200, 4, {}, QDate(), true, false, "", 0, "", 0, 0, "02",
         "16/03/2026", "42",
         {"Aviso Prévio (42 dias)|3.080,00", "Média Horas Extras Diurnas Aviso|21,00",
          "DSR Média Horas Extras Diurnas Aviso|4,03"},
         {},
         {{"Vlr_Aviso", 3080}, {"HE_Diurna_Aviso", 21}},
         {3105.03, 248.40, 99.36},
         ""},
        // the agreement: half of them, 21 days: 1.540,00, 15,00 / 30 x 21 =
        // 10,50 and 2,88 / 30 x 21 = 2,02 (before: the notice alone, 1.540,00);
        // FGTS on 1.552,52: 124,20 and 49,68
        {"acordo indenizado com horas extras", 2, QDate(2021, 6, 1), 2200, 4, {}, QDate(), true, false, "", 0, "", 0,
         2, "33", "16/03/2026", "42",
         {"Aviso Prévio (21 dias)|1.540,00", "Média Horas Extras Diurnas Aviso|10,50",
          "DSR Média Horas Extras Diurnas Aviso|2,02"},
         {},
         {{"Vlr_Aviso", 1540}, {"HE_Diurna_Aviso", 10.5}},
         {1552.52, 124.20, 49.68},
         ""},
        // a worked notice by agreement from 02/03/2026, 20 of its 42 days
        // worked (to 21/03/2026): half of the 22 not worked, 11 days: 73,33 x
        // 11 = 806,67, 15,00 / 30 x 11 = 5,50 and 2,88 / 30 x 11 = 1,06
        // (before: 806,67 alone); FGTS on 813,23: 65,06 and 26,02
        {"acordo com aviso trabalhado em parte", 3, QDate(2021, 6, 1), 2200, 4, {}, QDate(), true, false, "", 0,
         "02/03/2026", 20, 0, "33", "21/03/2026", "",
         {"Média Horas Extras Diurnas Aviso|5,50", "DSR Média Horas Extras Diurnas Aviso|1,06"},
         {},
         {{"Vlr_Aviso", 806.67}, {"HE_Diurna_Aviso", 5.5}},
         {813.23, 65.06, 26.02},
         ""},
        // 1.550,00, 15 days of vacation 04/08-18/08/2025 (775,00 + 258,33),
        // terminated 29/08/2025: the month pays 14 days (723,33), the vacation
        // and its third: 1.756,66, quota 65,00 for 29 days: 65,00 / 30 x 29 =
        // 62,83 (before: 1.550,00 + 775,00 = 2.325,00, above 1.906,04: none)
        {"salário-família com férias no mês", 4, QDate(2024, 3, 1), 1550, 0, {}, QDate(), false, true, "04/08/2025",
         15, "", 0, 0, "02", "29/08/2025", "33",
         {"Salário-família|62,83"},
         {},
         {{"Vr_Salario_Familia", 62.83}},
         {0, 0, 0},
         ""},
        // sick-leave aid 01/09/2024-09/03/2025, 190 days, 181 of them in
        // 01/03/2024-28/02/2025: that period is lost, the next starts on the
        // return, 10/03/2025. At 15/01/2026 it holds 10/12: 25 days, 2.500,00
        // and 833,33; the notice (36 days, to 20/02/2026) adds the eleventh:
        // 2.750,00 - 2.500,00 = 250,00 and 83,33. Before: the lost period paid
        // as due (3.000,00) and 11/12 counted from 01/03/2025.
        {"auxílio-doença acima de 180 dias", 5, QDate(2023, 3, 1), 3000, 1,
         {{"AD", QDate(2024, 9, 1), QDate(2025, 3, 9)}}, QDate(), false, false, "", 0, "", 0, 0, "02", "15/01/2026",
         "36",
         {"Férias Proporcionais|2.500,00", "Terço Constitucional sobre Férias Proporcionais|833,33",
          "Férias do Aviso Indenizado|250,00", "Terço Constitucional sobre Férias do Aviso Indenizado|83,33"},
         {"Férias Vencidas"},
         {{"Vlr_Fer_Ven", 0}, {"Vlr_Fer_Pro", 2500}, {"Vr_Ferias_Pro_Ind", 250}},
         {0, 0, 0},
         "período 01/03/2024-28/02/2025 perdido: auxílio-doença de 190 dias, CLT art. 133 IV"},
        // paid leave 01/04-10/05/2025, 40 days, in the open period: lost, the
        // next from 11/05/2025, which the user also registered by hand. At
        // 20/10/2025 it holds 5/12: 12,5 days, 1.250,00 and 416,67; the
        // notice (36 days, to 25/11/2025) reaches the seventh: 1.750,00 -
        // 1.250,00 = 500,00 and 166,67. Before: 0,00 (the leave counted in the
        // period from 01/03/2025).
        {"licença remunerada acima de 30 dias", 6, QDate(2023, 3, 1), 3000, 2,
         {{"16", QDate(2025, 4, 1), QDate(2025, 5, 10)}}, QDate(2025, 5, 11), false, false, "", 0, "", 0, 0, "02",
         "20/10/2025", "36",
         {"Férias Proporcionais|1.250,00", "Terço Constitucional sobre Férias Proporcionais|416,67",
          "Férias do Aviso Indenizado|500,00", "Terço Constitucional sobre Férias do Aviso Indenizado|166,67"},
         {"Férias Vencidas"},
         {{"Vlr_Fer_Pro", 1250}, {"Vr_Ferias_Pro_Ind", 500}},
         {0, 0, 0},
         "período 01/03/2025-10/05/2025 perdido: licença remunerada de 40 dias, CLT art. 133 II"},
    };
    resposta = mrYes;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(c.matricula, c.admissao, c.salario, c.admissao);
        for (int p = 0; p < c.periodosGozados; ++p)
            kvtest::FeriasPeriodo(dm(), c.matricula, 1, c.admissao.addYears(p), 0, 30, 30, 0);
        for (const TLicencaCaso &l : c.licencas) {
            if (QLatin1String(l.tipo) == QLatin1String("AD"))
                kvtest::AuxilioDoenca(dm(), c.matricula, l.inicio, l.fim);
            else
                kvtest::Licenca(dm(), c.matricula, QString::fromLatin1(l.tipo), l.inicio, l.fim);
        }
        if (c.inicioRegistrado.isValid())
            dm().ComandoExec("insert into Pe_Aquis (Matricula, Dt_Inicio) values (?, ?)",
                             {c.matricula, c.inicioRegistrado});
        if (c.horasExtras)
            kvtest::HoraExtraValores(dm(), c.matricula, QDate(2026, 1, 15), "D", 12, 50, 0, 180, 34.62);
        if (c.dependente)
            kvtest::DependenteLinha(dm(), c.matricula, 1, "N", QDate(), "S", QDate(2030, 5, 1));
        if (*c.ferias) {
            const QString log = Ferias(c.matricula, QString::fromLatin1(c.ferias), c.diasFerias);
            EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. %1").arg(c.matricula))) << log.toStdString();
        }
        if (*c.avisoAcordo)
            AvisoAcordo(c.matricula, QString::fromLatin1(c.avisoAcordo), c.diasTrabalhados);

        TfProcessarRescisao tela;
        Abre(tela);
        tela.edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMatricula, QString::number(c.matricula));
        QTest::keyClick(tela.edMatricula, Qt::Key_Tab);
        if (*c.avisoAcordo) {
            // the notice record gives the motive, the type and the date
            EXPECT_EQ(tela.edTipo->currentText(), QStringLiteral("Trabalhado"));
            EXPECT_EQ(tela.edDtRescisao->text(), QString::fromLatin1(c.rescisao));
        } else {
            tela.edIniciativa->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < c.passosIniciativa; ++i)
                QTest::keyClick(tela.edIniciativa, Qt::Key_Down);
            tela.edMotivo->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(tela.edMotivo, QString::fromLatin1(c.motivo));
            tela.edTipo->setFocus(Qt::TabFocusReason);
            tela.edTipo->setCurrentText(QStringLiteral("Indenizado"));
            Digita(tela.edDtRescisao, QString::fromLatin1(c.rescisao), tela.edMatricula);
            EXPECT_EQ(tela.edPrazoAviso->text(), QString::fromLatin1(c.prazo));
        }
        ASSERT_EQ(tela.edMotivo->currentText().left(2), QString::fromLatin1(c.motivo));

        mensagens.clear();
        QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        const QStringList previa = linhas(tela);
        for (const QString &l : c.linhas)
            EXPECT_TRUE(temLinha(previa, l)) << l.toStdString() << "\n" << previa.join('\n').toStdString();
        for (const QString &a : c.ausentes)
            for (const QString &l : previa)
                EXPECT_FALSE(l.startsWith(a)) << l.toStdString();
        if (*c.atencao) {
            EXPECT_TRUE(tela.lbAtencao->text().contains(QString::fromUtf8(c.atencao)))
                << tela.lbAtencao->text().toStdString();
            EXPECT_TRUE(tela.memoDetalhes->toPlainText().contains(QStringLiteral("Período perdido: ")))
                << tela.memoDetalhes->toPlainText().toStdString();
        } else {
            EXPECT_FALSE(tela.lbAtencao->text().contains(QStringLiteral("perdido")));
        }

        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_EQ(tela.lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao())
            << mensagens.join('\n').toStdString();
        for (const auto &[coluna, valor] : c.gravado)
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl(QStringLiteral("select %1 from Rescisao where Matricula = ?")
                                                       .arg(QLatin1String(coluna)),
                                                   {c.matricula}),
                             valor)
                << coluna;
        if (c.avisoFGTS[0] > 0) {
            TConsultaBanco f = dm().Executa("select Vr_Base_FGTS, Vr_FGTS, Vr_Ic_FGTS from Simples "
                                            "where Matricula = ? and Id_Referencia = 33",
                                            {c.matricula});
            ASSERT_TRUE(f.next());
            for (int i = 0; i < 3; ++i)
                EXPECT_DOUBLE_EQ(NumeroDeValor(f.value(i)), c.avisoFGTS[i]) << i;
        }
        // the term prints the preview's lines
        const QString termo = Documento(tela.listDocumentos, QStringLiteral("Termo_Rescisao_"));
        ASSERT_FALSE(termo.isEmpty());
        PDF(termo);
        for (const QString &l : c.linhas) {
            const QString rotulo = l.section(QLatin1Char('|'), 0, 0), valor = l.section(QLatin1Char('|'), 1);
            bool achou = false;
            for (const QString &p : pdf)
                achou = achou || (p.endsWith(QLatin1Char(' ') + valor) &&
                                  (p == rotulo + QLatin1Char(' ') + valor || p.startsWith(rotulo + " (")));
            EXPECT_TRUE(achou) << l.toStdString() << "\n" << Texto().toStdString();
        }
    }
}

// The salary run's family allowance has the termination's base: what the
// month pays, the salary of the days besides the vacation and the vacation
// with its third ("Pagamento de Férias", then "Pagamento de Salários" of
// August 2025, one child under 14; bracket 1.906,04, quota 65,00).
TEST_P(RescisaoAcordoLicencas, SalarioFamiliaDoMesComFerias)
{
    const struct
    {
        int matricula;
        double salario, cota;
    } casos[] = {
        // 15 days of salary 775,00, the vacation 775,00 and its third
        // 258,33: 1.808,33, the whole quota
        {7, 1550, 65},
        // 850,00 + 850,00 + 283,33 = 1.983,33, above the bracket: none
        // (before, without the third: 1.700,00, 65,00)
        {8, 1700, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        Empregado(c.matricula, QDate(2024, 3, 1), c.salario, QDate(2024, 3, 1));
        kvtest::DependenteLinha(dm(), c.matricula, 1, "N", QDate(), "S", QDate(2030, 5, 1));
        const QString log = Ferias(c.matricula, QStringLiteral("04/08/2025"), 15);
        EXPECT_TRUE(log.contains(QStringLiteral("Matricula n. %1").arg(c.matricula))) << log.toStdString();
        Salario(c.matricula, 2025, 8);
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Vr_Salario_Familia from Pagm_Sal where Matricula = ? and "
                                               "Ano = 2025 and Mes = 8",
                                               {c.matricula}),
                         c.cota);
    }
}

// The same lost period on the other screens that walk the periods: "Pagamento
// de Férias" proposes the period that starts on the return and gives the lost
// one no day, the review lists it lost, and the vacation report names it.
TEST_P(RescisaoAcordoLicencas, PeriodoPerdidoNasTelasDeFerias)
{
    // admitted 01/03/2023, the first period taken; sick-leave aid of 190
    // days from 01/09/2024: 01/03/2024-28/02/2025 lost, the next from
    // 10/03/2025
    Empregado(5, QDate(2023, 3, 1), 3000, QDate(2023, 3, 1));
    kvtest::FeriasPeriodo(dm(), 5, 1, QDate(2023, 3, 1), 0, 30, 30, 0);
    kvtest::AuxilioDoenca(dm(), 5, QDate(2024, 9, 1), QDate(2025, 3, 9));
    DefineHojeTeste(QDate(2026, 4, 15));

    {
        TfProcessarFerias tela;
        Abre(tela);
        Digita(tela.edMatricula, QStringLiteral("5"), tela.edDtIniAquisic);
        EXPECT_EQ(tela.edDtIniAquisic->text(), QStringLiteral("10/03/2025"));
        EXPECT_EQ(tela.edDtFimAquisic->text(), QStringLiteral("09/03/2026"));
        EXPECT_EQ(tela.lblQtDiasApurados->text(), QStringLiteral("30"));
        // the lost period typed over it: no day
        Digita(tela.edDtIniAquisic, QStringLiteral("01/03/2024"), tela.edDtIniFerias);
        EXPECT_EQ(tela.edDtFimAquisic->text(), QStringLiteral("28/02/2025"));
        EXPECT_EQ(tela.lblQtDiasApurados->text(), QStringLiteral("0"));
    }

    QStringList lista;
    for (const TPeriodoApurado &p : ApuraPeriodos(dm(), 5, QDate(2023, 3, 1), Hoje()))
        lista << DataTexto(p.Inicio) + "-" + DataTexto(p.Fim) + " " + p.Situacao;
    EXPECT_EQ(lista, (QStringList{"01/03/2023-29/02/2024 Processado", "01/03/2024-28/02/2025 Perdido",
                                  "10/03/2025-09/03/2026 Aberto"}));

    TfRelatorioFerias relatorio(nullptr, &dm());
    Abre(relatorio);
    relatorio.chkExcel->setChecked(false);
    relatorio.btnMontarRelatorio->click();
    EXPECT_EQ(relatorio.RichLog->toPlainText().split('\n').mid(2),
              (QStringList{"  => Período aquisitivo perdido: 01/03/2024 a 28/02/2025 (auxílio-doença de 190 dias, "
                           "CLT art. 133 IV)",
                           "  => Período aquisitivo aberto: 10/03/2025 a 09/03/2026"}))
        << relatorio.RichLog->toPlainText().toStdString();
    DefineHojeTeste(QDate());
}

KV_INSTANCIA_DOIS_MOTORES(RescisaoAcordoLicencas);

} // namespace
