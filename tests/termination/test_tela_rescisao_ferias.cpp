// The termination screen's preview of the vacation, offscreen on both
// engines: the details of the period walk in "Detalhes", the due count shown
// in its edit, typed counts that switch the doubled periods off, and a
// preview that stores nothing, not even the vacation repayment it counts.
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uPesquisaLista.h"
#include "termination/uProcessarRescisao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

class TelaRescisaoFerias : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        prvBancoAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
        kvtest::Empregador(dm(), 1, QString());
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", 1}, {"Codigo", 1}, {"Nome", "Maria da Silva"},
                        {"Dt_Admissao", QDate(2020, 3, 10)}, {"Salario", 1800}, {"Carga_Horaria_Semanal", 44}});
        // the open period's vacation taken in advance
        kvtest::Insere(dm(), "Ferias",
                       {{"Matricula", 1}, {"Ano", 2023}, {"Mes", 5}, {"Fracao", 1},
                        {"Dt_Ini_Aquisic", QDate(2023, 3, 10)}, {"Dt_Fim_Aquisic", QDate(2024, 3, 9)},
                        {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Salario_Ferias", 1800}, {"Adicional", 600}});
        tela = new TfProcessarRescisao;
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela));
    }
    void TearDown() override
    {
        delete tela.data();
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel())
            fdmKelvaran = prvBancoAnterior;
        TesteDoisMotores::TearDown();
    }
    int movimentos()
    {
        TConsultaBanco q = dm().Executa(QStringLiteral("select count(*) from Reg_Finc"));
        return q.next() ? q.value(0).toInt() : -1;
    }

    QPointer<TfProcessarRescisao> tela;
    QStringList mensagens;

private:
    TfdmKelvaran *prvBancoAnterior = nullptr;
};

TEST_P(TelaRescisaoFerias, PreviaMostraOsPeriodosENaoGravaNada)
{
    tela->edMatricula->setText(QStringLiteral("1"));
    tela->edMatriculaExit();
    // the initiative left (it sets the type back to "Trabalhado"), then the
    // notice indemnified
    tela->edDtRescisao->setFocus(Qt::TabFocusReason);
    tela->edTipo->setCurrentText(QStringLiteral("Indenizado"));
    tela->edMotivo->setCurrentText(LinhaMotivoRescisao("02"));
    tela->edDtRescisao->setText(QStringLiteral("20/06/2023"));
    tela->edDtRescisaoExit();
    tela->edReposicaoVaga->setCurrentIndex(0);

    const struct
    {
        const char *caso;
        bool calcularVencidas;
        const char *vencidas, *dobras;
        const char *resumoVencidas, *resumoDobras;
        bool dobrasDepois;
        // the 17,5 days paid beyond the 7,5 the open period earned and the 5
        // its notice's projection to 29/07/2023 adds, walked or not
        double antecipadas;
    } casos[] = {
        {"periods walked", true, "0", "0", "  => Férias vencidas: 3", "  => Dobras de Férias: 2", true, 1400},
        {"counts typed", false, "2", "1", "  => Férias vencidas: 2", "  => Dobras de Férias: 1", false, 1400},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        tela->chkCalcularFeriasVencidas->setChecked(c.calcularVencidas);
        tela->chkCalcularDobrasFerias->setChecked(true);
        tela->edQtFeriasVencidas->setText(QString::fromLatin1(c.vencidas));
        tela->edQtDobrasFerias->setText(QString::fromLatin1(c.dobras));
        const int n = mensagens.size();
        tela->mnuCalcularClick();
        EXPECT_EQ(mensagens.size(), n) << mensagens.join('\n').toStdString();
        const QStringList memo = tela->memoDetalhes->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(memo.contains(QStringLiteral("    Férias vencidas:    10/03/2022 a 09/03/2023.")),
                  c.calcularVencidas)
            << memo.join('\n').toStdString();
        EXPECT_TRUE(memo.contains(QStringLiteral("Nome: Maria da Silva")));
        EXPECT_TRUE(memo.contains(QString::fromUtf8(c.resumoVencidas)));
        EXPECT_TRUE(memo.contains(QString::fromUtf8(c.resumoDobras)));
        EXPECT_TRUE(memo.contains(QStringLiteral("  => Férias antecipadas: %1").arg(c.antecipadas)));
        EXPECT_EQ(tela->chkCalcularDobrasFerias->isChecked(), c.dobrasDepois);
        if (c.calcularVencidas) {
            EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("3"));
        }
        // the repayment is a debit of its own; nothing is stored
        EXPECT_DOUBLE_EQ(tela->Calculo().R.DF.VrFeriasAntecipadas, c.antecipadas);
        EXPECT_EQ(tela->Calculo().R.VlrFinDeb, 0);
        EXPECT_EQ(movimentos(), 0);
    }
}

// After a preview the two counts show what it paid, so the arrows step
// from there: three due and three doubled periods shown, one click up on the
// doubled count gives four, the reckoning switches to the typed counts and
// the next preview pays four doubled periods, four shown.
TEST_P(TelaRescisaoFerias, PreviaMostraAsDobrasPagasEAsSetasPartemDelas)
{
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    auto digita = [](QWidget *w, const QString &texto) {
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Tab);
    };
    tela->edMatricula->setFocus(Qt::TabFocusReason);
    digita(tela->edMatricula, QStringLiteral("1"));
    tela->edTipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->edTipo, Qt::Key_Down);
    ASSERT_EQ(tela->edTipo->currentText(), QStringLiteral("Indenizado"));
    ASSERT_TRUE(tela->edDtRescisao->hasFocus());
    digita(tela->edDtRescisao, QStringLiteral("20/06/2024"));

    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    const TDecimoFeriasRescisao &df = tela->Calculo().R.DF;
    ASSERT_DOUBLE_EQ(df.QtDobrasFerias, 3);
    EXPECT_DOUBLE_EQ(df.VrDobrasFerias, 5400);  // 3 x 1.800,00
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("3"));
    EXPECT_TRUE(tela->chkCalcularDobrasFerias->isChecked());

    auto *acima = tela->findChild<QToolButton *>(QStringLiteral("UpDownQtDobraFeriasAcima"));
    ASSERT_NE(acima, nullptr);
    QTest::mouseClick(acima, Qt::LeftButton);
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("4"));
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("3"));
    EXPECT_FALSE(tela->chkCalcularFeriasVencidas->isChecked());

    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(df.QtFeriasVencidas, 3);
    EXPECT_DOUBLE_EQ(df.QtDobrasFerias, 4);
    EXPECT_DOUBLE_EQ(df.VrDobrasFerias, 7200);
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->edQtDobrasFerias->text(), QStringLiteral("4"));
}

KV_INSTANCIA_DOIS_MOTORES(TelaRescisaoFerias);

} // namespace
