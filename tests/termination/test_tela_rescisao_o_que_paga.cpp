// What "Rescisão de Contrato" shows is what it pays, typed through the
// screens as a user does it, on both engines:
// - the notice is one state whatever order the boxes were filled in: the
//   type, the notice days, the projected end, the preview and the stored row
//   agree; a worked notice without its start is refused naming the box; a
//   trial contract ended early shows no notice (CLT arts. 479 and 487);
// - the job stability broken by a dismissal pays the days after the
//   termination on a line of its own (ADCT art. 10 II b; LC 150/2015 art. 25
//   sole paragraph);
// - the days of vacation sold are the days paid, the same number on the
//   vacation screen, its pay and the termination's count, and the vacation
//   screen shows the absences the period holds (LC 150/2015 art. 17 §3, CLT
//   art. 143).
#include "tests/reports/folhaTelasTeste.h"

#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "rules/uRegrasAfastamentos.h"
#include "tests/termination/fimRescisao.h"

#include <QTreeWidget>

namespace {

class TelaRescisaoMostraOQuePaga : public kvtest::TesteFolhaTelas
{
protected:
    // The preview list as the user reads it: "description|credit|INSS IRRF FGTS".
    static QStringList linhas(const TfProcessarRescisao &tela)
    {
        QStringList r;
        const QTreeWidget *lista = tela.listContracheque;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *l = lista->topLevelItem(i);
            r << l->text(0) + "|" + l->text(1).trimmed() + "|" + l->text(3) + l->text(4) + l->text(5);
        }
        return r;
    }
    static bool comeca(const QStringList &linhas, const QString &inicio)
    {
        for (const QString &l : linhas)
            if (l.startsWith(inicio))
                return true;
        return false;
    }
    double coluna(const char *nome, int matricula)
    {
        return dm().ComandoSelectDbl(
            QStringLiteral("select coalesce(%1, 0) from Rescisao where Matricula = ?").arg(QLatin1String(nome)),
            {matricula});
    }
};

// Notice typed in different orders. Salary 3.000,00 from 01/03/2022; the
// termination typed is 10/03/2025: 1.106 days of service, three whole years,
// so 30 + 3 x 3 = 39 days (Lei 12.506/2011), projected to 10/03 + 39 =
// 18/04/2025, paid 3.000,00 / 30 x 39 = 3.900,00.
TEST_P(TelaRescisaoMostraOQuePaga, AvisoDeUmSoEstado)
{
    using TPassos = std::function<void(TfProcessarRescisao &)>;
    const auto data = [this](TfProcessarRescisao &t) { Digita(t.edDtRescisao, "10/03/2025", t.edMatricula); };
    // a click into the empty notice start, then one elsewhere
    const auto cliqueInicioVazio = [](TfProcessarRescisao &t) {
        QTest::mouseClick(t.edDtAviso, Qt::LeftButton);
        QTest::mouseClick(t.edMatricula, Qt::LeftButton);
    };
    const auto tipo = [](TfProcessarRescisao &t, Qt::Key tecla) {
        t.edTipo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(t.edTipo, tecla);
    };
    const struct
    {
        const char *caso;
        int matricula;
        TPassos passos;
        const char *tipoMostrado, *prazo, *projetada, *rescisao;
        bool recusada;           // the preview and the processing refuse, naming "Data Início Aviso"
        const char *aviso;       // the preview's notice line ("" none)
        double vlrAviso, prazoGravado;
    } casos[] = {
        // a box passed through empty changes nothing: the worked notice
        // stays, without its start (before: "Indenizado" shown with no
        // projected end and the days still shown, no notice paid, 0 stored)
        {"data, depois clique na Data Início Aviso vazia", 1,
         [&](TfProcessarRescisao &t) {
             data(t);
             EXPECT_EQ(t.edTipo->currentText(), "Trabalhado");
             cliqueInicioVazio(t);
         },
         "Trabalhado", "39", "", "10/03/2025", true, "", 0, 0},
        {"data, Indenizado e de volta Trabalhado, clique na Data Início Aviso vazia", 2,
         [&](TfProcessarRescisao &t) {
             data(t);
             tipo(t, Qt::Key_Down);
             EXPECT_EQ(t.edTipo->currentText(), "Indenizado");
             EXPECT_EQ(t.edDtProjetada->text(), "18/04/2025");
             tipo(t, Qt::Key_Up);
             EXPECT_EQ(t.edTipo->currentText(), "Trabalhado");
             EXPECT_EQ(t.edDtProjetada->text(), "");
             cliqueInicioVazio(t);
         },
         "Trabalhado", "39", "", "10/03/2025", true, "", 0, 0},
        // the same, then "Indenizado" chosen: the notice paid
        {"data, clique na Data Início Aviso vazia, depois Indenizado", 7,
         [&](TfProcessarRescisao &t) {
             data(t);
             cliqueInicioVazio(t);
             tipo(t, Qt::Key_Down);
         },
         "Indenizado", "39", "18/04/2025", "10/03/2025", false, "Aviso Prévio (39 dias)|3.900,00|NNS", 3900, 39},
        // the same chosen before the date: it always paid
        {"Indenizado antes da data", 3,
         [&](TfProcessarRescisao &t) {
             tipo(t, Qt::Key_Down);
             data(t);
         },
         "Indenizado", "39", "18/04/2025", "10/03/2025", false, "Aviso Prévio (39 dias)|3.900,00|NNS", 3900, 39},
        // before: previewed with a projected end and the 13th salary and
        // vacation of a notice it did not pay
        {"Trabalhado sem Data Início Aviso", 4, data, "Trabalhado", "39", "", "10/03/2025", true, "", 0, 0},
        // worked from 01/03/2025 (1.097 days, 39 days): ends on 08/04/2025,
        // paid as the salary it is
        {"Trabalhado com início", 5,
         [this](TfProcessarRescisao &t) { Digita(t.edDtAviso, "01/03/2025", t.edMatricula); },
         "Trabalhado", "39", "", "08/04/2025", false, "", 0, 39},
        // a 45-day trial contract from 01/02/2025 (to 17/03/2025) ended on
        // 20/02/2025: motive 03, half the 25 days left (1.500,00 / 30 x 25 /
        // 2 = 625,00), no notice; before: Prazo Aviso 30 and a projected end
        {"contrato de experiência encerrado antes (03)", 6,
         [this](TfProcessarRescisao &t) { Digita(t.edDtRescisao, "20/02/2025", t.edMatricula); }, "Indenizado", "0",
         "", "20/02/2025", false, "", 0, 0},
    };
    resposta = mrYes;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.matricula == 6) {
            Empregado(c.matricula, QDate(2025, 2, 1), 1500, QDate(2025, 2, 1));
            dm().ComandoExec("update Empregad set Prazo_Contrato = 45 where Matricula = ?", {c.matricula});
        } else {
            Empregado(c.matricula, QDate(2022, 3, 1), 3000, QDate(2022, 3, 1));
        }
        TfProcessarRescisao tela;
        EscolheRescisao(tela, c.matricula, "02");
        c.passos(tela);
        EXPECT_EQ(tela.edTipo->currentText(), QString::fromLatin1(c.tipoMostrado));
        EXPECT_EQ(tela.edPrazoAviso->text(), QString::fromLatin1(c.prazo));
        EXPECT_EQ(tela.edDtProjetada->text(), QString::fromLatin1(c.projetada));
        EXPECT_EQ(tela.edDtRescisao->text(), QString::fromLatin1(c.rescisao));

        mensagens.clear();
        QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
        if (c.recusada) {
            ASSERT_EQ(mensagens.size(), 1) << mensagens.join('\n').toStdString();
            EXPECT_TRUE(mensagens[0].contains("\"Data Início Aviso\"")) << mensagens[0].toStdString();
            EXPECT_EQ(QApplication::focusWidget(), tela.edDtAviso);
            EXPECT_EQ(tela.listContracheque->topLevelItemCount(), 0);
            mensagens.clear();
            // leaving the box for "Processar Rescisão" keeps the notice worked
            QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
            EXPECT_EQ(tela.edTipo->currentText(), QString::fromLatin1(c.tipoMostrado));
            ASSERT_EQ(mensagens.size(), 1) << mensagens.join('\n').toStdString();
            EXPECT_TRUE(mensagens[0].contains("\"Data Início Aviso\"")) << mensagens[0].toStdString();
            EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Rescisao where Matricula = ?", {c.matricula}),
                             0);
            continue;
        }
        const QStringList previa = linhas(tela);
        if (*c.aviso)
            EXPECT_TRUE(previa.contains(QString::fromUtf8(c.aviso))) << previa.join('\n').toStdString();
        else
            EXPECT_FALSE(comeca(previa, "Aviso Prévio")) << previa.join('\n').toStdString();
        if (c.matricula == 6)
            EXPECT_TRUE(comeca(previa, "Indenização do Contrato pelo Empregador|625,00|"))
                << previa.join('\n').toStdString();
        // the preview keeps the boxes as they were
        EXPECT_EQ(tela.edPrazoAviso->text(), QString::fromLatin1(c.prazo));
        EXPECT_EQ(tela.edDtProjetada->text(), QString::fromLatin1(c.projetada));

        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_EQ(tela.lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao()) << mensagens.join('\n').toStdString();
        EXPECT_DOUBLE_EQ(coluna("Vlr_Aviso", c.matricula), c.vlrAviso);
        EXPECT_DOUBLE_EQ(coluna("Prazo_Aviso_Previo", c.matricula), c.prazoGravado);
        if (*c.aviso) {
            PDF(Documento(Documentos(tela.listDocumentos), QStringLiteral("Termo_Rescisao_")));
            EXPECT_TRUE(NoPDF("Aviso Prévio (39 dias) 3.900,00")) << Texto().toStdString();
        }
    }
}

// Two terminations one after the other on the same screen: the notice
// chosen for the second employee is the one shown and paid.
TEST_P(TelaRescisaoMostraOQuePaga, SegundaRescisaoNaMesmaTela)
{
    resposta = mrYes;
    Empregado(1, QDate(2022, 3, 1), 3000, QDate(2022, 3, 1));
    Empregado(2, QDate(2022, 3, 1), 3000, QDate(2022, 3, 1));
    TfProcessarRescisao tela;
    for (int matricula : {1, 2}) {
        SCOPED_TRACE(matricula);
        EscolheRescisao(tela, matricula, "02");
        Digita(tela.edDtRescisao, "10/03/2025", tela.edMatricula);
        tela.edTipo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(tela.edTipo, Qt::Key_Down);
        EXPECT_EQ(tela.edTipo->currentText(), "Indenizado");
        QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
        EXPECT_EQ(tela.edTipo->currentText(), "Indenizado");
        EXPECT_EQ(tela.edDtProjetada->text(), "18/04/2025");
        mensagens.clear();
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        EXPECT_EQ(tela.lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao()) << mensagens.join('\n').toStdString();
        EXPECT_DOUBLE_EQ(coluna("Vlr_Aviso", matricula), 3900);
    }
}

// A mother dismissed without cause on 10/09/2025, her stability running to
// 25/09/2025; salary 1.800,00, 60,00 a day. The salary balance pays 01/09 to
// 10/09, 10 days, 600,00; the stability the 15 days after it, 11/09 to 25/09
// (E - T), 900,00, on its own line without INSS, income tax or FGTS. Before:
// "Saldo Salários Mês Rescisão (26 dias)" 1.560,00, the termination day paid
// twice, with the salary's flags.
TEST_P(TelaRescisaoMostraOQuePaga, EstabilidadePelosDiasAposARescisao)
{
    resposta = mrYes;
    Empregado(7, QDate(2024, 2, 1), 1800, QDate(2024, 2, 1));
    kvtest::LicencaMaternidade(dm(), 7, QDate(2025, 3, 1), QDate(2025, 6, 28), 120, QDate(2025, 9, 25));
    TfProcessarRescisao tela;
    EscolheRescisao(tela, 7, "02");
    tela.edTipo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(tela.edTipo, Qt::Key_Down);
    Digita(tela.edDtRescisao, "10/09/2025", tela.edMatricula);
    mensagens.clear();
    QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
    const QStringList previa = linhas(tela);
    EXPECT_TRUE(previa.contains("Saldo Salários Mês Rescisão (10 dias)|600,00|SSS")) << previa.join('\n').toStdString();
    EXPECT_TRUE(previa.contains("Indenização por Quebra de Estabilidade (15 dias)|900,00|NNN"))
        << previa.join('\n').toStdString();

    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    ASSERT_EQ(tela.lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao()) << mensagens.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(coluna("Vlr_Salario", 7), 600);
    EXPECT_DOUBLE_EQ(coluna("Dias_Rescisao", 7), 10);
    EXPECT_DOUBLE_EQ(coluna("Vr_Quebra_Estabilidade", 7), 900);
    EXPECT_DOUBLE_EQ(coluna("Dias_Quebra_Estabilidade", 7), 15);

    const QStringList documentos = Documentos(tela.listDocumentos);
    const QString recibo =
        rave.ReciboRescisao("7", QString(), "10/09/2025", true, true, false, false, false, 0).section(';', 0, 0);
    for (const QString &arquivo : {Documento(documentos, QStringLiteral("Termo_Rescisao_")), recibo}) {
        SCOPED_TRACE(arquivo.toStdString());
        ASSERT_FALSE(arquivo.isEmpty()) << documentos.join('\n').toStdString();
        PDF(arquivo);
        EXPECT_TRUE(NoPDF("Saldo Salários Mês Rescisão (10 dias) 600,00")) << Texto().toStdString();
        EXPECT_TRUE(NoPDF("Indenização por Quebra de Estabilidade (15 dias) 900,00")) << Texto().toStdString();
    }
    PDF(Documento(documentos, QStringLiteral("Espelho_Verbas_Rescisorias_")));
    // the mirror's item over two lines, its amount on the line between
    EXPECT_TRUE(NoPDF("Indenização por quebra de\n900,00\nestabilidade")) << Texto().toStdString();
    EXPECT_TRUE(NoPDF("eSocial3000 Saldo de salário 600,00")) << Texto().toStdString();
}

// A part-timer of 24 hours a week (18 days a period) at 1.150,00 from
// 01/02/2024, 9 unjustified absences in June 2024 (they take no day of hers
// since 11/11/2017). "Pagamento de Férias" of 10 days from 03/03/2025 with
// "Pagar Abono Pecuniário": a third of 10 is 3 days sold, 7 enjoyed (to
// 09/03/2025); the abono pays those 3 days, 1.150,00 / 30 x 3 = 115,00, its
// third 38,33 (before: 10 / 3 days, 127,78 and 42,59, 0,33 day paid again at
// the termination, 17,04), and the screen shows the 9 absences (before: 0).
// The termination on 15/04/2025 then pays the 18 - 10 = 8 days left of that
// period: 1.150,00 / 30 x 8 = 306,67, its third 102,22.
TEST_P(TelaRescisaoMostraOQuePaga, AbonoPagaOsDiasVendidos)
{
    resposta = mrYes;
    Empregado(8, QDate(2024, 2, 1), 1150, QDate(2024, 2, 1));
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 24 where Matricula = 8");
    Faltas(8, QDate(2024, 6, 3), 9);
    ASSERT_EQ(VerificaDiasFaltasSemDSR(dm(), "8", QDate(2024, 2, 1), QDate(2025, 1, 31)), 9);

    {
        TfProcessarFerias f;
        Abre(f);
        Digita(f.edMatricula, "8", f.edDtIniAquisic);
        EXPECT_EQ(f.edDtIniAquisic->text(), "01/02/2024");
        Digita(f.edDtIniAquisic, f.edDtIniAquisic->text(), f.edDtIniFerias);
        Digita(f.edDtIniFerias, "03/03/2025", f.edDiasFracionados);
        EXPECT_EQ(f.lblQtFaltas->text(), "9");
        f.edDiasFracionados->selectAll();
        QTest::keyClicks(f.edDiasFracionados, "10");
        QTest::keyClick(f.edDiasFracionados, Qt::Key_Tab);
        QTest::mouseClick(f.chkAbonoPecuniario, Qt::LeftButton);
        EXPECT_EQ(f.edDtFimFerias->text(), "09/03/2025");
        QTest::mouseClick(f.chkPDF, Qt::LeftButton);
        mensagens.clear();
        QTest::mouseClick(f.btnProcessar, Qt::LeftButton);
        EXPECT_EQ(f.lblQtDiasAbono->text(), "3");
        EXPECT_EQ(f.lblQtDiasConcedidos->text(), "7");
        EXPECT_EQ(f.lblQtFaltas->text(), "9");
    }
    TConsultaBanco q = dm().Executa(
        "select Abono_Pec, Vr_Adicional_Abono, Qt_Convertida, Qt_Concedida, Faltas from Ferias where Matricula = 8");
    ASSERT_TRUE(q.next()) << mensagens.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(0)), 115.00);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), 38.33);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(2)), 3);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(3)), 10);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(4)), 9);
    q.finish();

    TfProcessarRescisao tela;
    EscolheRescisao(tela, 8, "02");
    tela.edTipo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(tela.edTipo, Qt::Key_Down);
    Digita(tela.edDtRescisao, "15/04/2025", tela.edMatricula);
    QTest::mouseClick(tela.btnCalcular, Qt::LeftButton);
    const QStringList previa = linhas(tela);
    bool vencidas = false;
    for (const QString &l : previa)
        vencidas = vencidas || (l.startsWith("Férias Vencidas") && l.endsWith("|306,67|NNN"));
    EXPECT_TRUE(vencidas) << previa.join('\n').toStdString();
    EXPECT_TRUE(comeca(previa, "Terço Constitucional sobre Férias Vencidas|102,22|")) << previa.join('\n').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(TelaRescisaoMostraOQuePaga);

} // namespace
