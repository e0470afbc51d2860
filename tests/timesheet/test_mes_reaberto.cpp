// A saved month reopened on the overtime and the lateness screens shows what
// was registered after the save: a sick-leave aid over days that were saved
// as worked (one of them typed with extra hours) turns them into days of
// leave, with no planned, typed or realised hours, which cannot be typed;
// the totals follow, and nothing is stored until "Gravar Apuração".
#include "apuracaoFixtures.h"
#include "tests/data/kvBancoTeste.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uApurarHoraExtraNormal.h"
#include "timesheet/uApurarHorasAtraso.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kvtest;

namespace {

// Tuesday 19/11/2024, the typed day inside the leave.
const QDate DIA_DIGITADO(2024, 11, 19);
const int LINHA_DIGITADA = 18;

class MesReaberto : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        dm().EstruturaBaseDados();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        EmpregadoApuracao(dm(), 7);
        for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
            JornadaDia(dm(), 7, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
        JornadaDia(dm(), 7, QString::fromUtf8("Sábado"), "");
        JornadaDia(dm(), 7, QString::fromUtf8("Domingo"), "");
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }

    static void digita(TqxEdit *e, const QString &texto)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // Opens November 2024 of employee 7 as the user does: number, month and
    // year typed, each left with Tab.
    template <typename T> std::unique_ptr<T> abre()
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        digita(t->edMatricula, "7");
        digita(t->edMes, "11");
        digita(t->edAno, "2024");
        return t;
    }
    // Double-clicks the row of the day grid.
    static void clicaDuplo(QTableView *g, int linha)
    {
        const QModelIndex i = g->model()->index(linha, 0);
        g->scrollTo(i);
        const QPoint p = g->visualRect(i).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }
    // The stored Ponto row of the day: occurrence, planned and realised hours.
    QString armazenado(const QDate &dia)
    {
        const QString ocorrencia =
            dm().ComandoSelect("select COALESCE(Ocorrencia, '') from PONTO where Matricula = 7 and Data = ?", {dia});
        const double previstas =
            dm().ComandoSelectDbl("select Ho_Previstas_1 + Ho_Previstas_2 from PONTO where Matricula = 7 and Data = ?",
                                  {dia});
        const double realizadas = dm().ComandoSelectDbl(
            "select Ho_Realizadas_1 + Ho_Realizadas_2 from PONTO where Matricula = 7 and Data = ?", {dia});
        return QStringLiteral("%1/%2/%3").arg(ocorrencia).arg(previstas).arg(realizadas);
    }

    // The whole case on one screen. The Tuesday 19/11 is typed from `entrada`
    // to `saida` (periods 1 and 2), `diferenca` hours off the plan; `horas`
    // renders an hour total as the screen's total boxes do; `resultado`
    // reads the screen's own result of the month (`antes` with the typed
    // day, `depois` once it lies in the leave).
    template <typename T>
    void ReabreComAuxilio(const QString &entrada, const QString &saida, double diferenca,
                          const std::function<QString(double)> &horas, const std::function<QString(T &)> &resultado,
                          const QString &antes, const QString &depois)
    {
        const QString digitado = QStringLiteral("/8/%1").arg(8 + diferenca);
        {
            auto t = abre<T>();
            ASSERT_EQ(t->grdData->model()->rowCount(), 30);
            const double previstas = t->Apuracao().TotalizaHoras().HoPrevistas;
            EXPECT_EQ(t->edHoPrevistas->text(), horas(previstas));
            clicaDuplo(t->grdData, LINHA_DIGITADA);
            ASSERT_TRUE(t->edEntReg1->isEnabled());
            EXPECT_EQ(t->edData->text(), "19/11/2024");
            digita(t->edEntReg1, entrada);
            digita(t->edSaiReg2, saida);
            QTest::mouseClick(t->btnRegistrar, Qt::LeftButton);
            EXPECT_EQ(t->edHoRealizadas->text(), horas(previstas + diferenca));
            EXPECT_EQ(resultado(*t), antes);
            QTest::mouseClick(t->btnGravarApuracao, Qt::LeftButton);
            ASSERT_EQ(mensagens.value(1), "Operação concluída!");
        }
        ASSERT_EQ(armazenado(DIA_DIGITADO), digitado);
        AuxilioDoenca(dm(), 7, QDate(2024, 11, 18), QDate(2024, 11, 22));

        auto t = abre<T>();
        const TApuracaoPonto &a = t->Apuracao();
        ASSERT_EQ(a.cdsData.size(), 30u);
        for (int linha = 17; linha <= 21; ++linha) {
            const TDiaPonto &d = a.cdsData[size_t(linha)];
            SCOPED_TRACE(d.Data.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(t->grdData->model()->index(linha, 2).data().toString(), "Auxílio");
            EXPECT_EQ(d.HoPrevistas1 + d.HoPrevistas2, 0);
            EXPECT_EQ(d.HoRealizadas1 + d.HoRealizadas2, 0);
            EXPECT_EQ(d.SaldoHoras1 + d.SaldoHoras2, 0);
            EXPECT_EQ(d.EntNor1 + d.SaiNor1 + d.EntNor2 + d.SaiNor2 + d.EntReg1 + d.SaiReg1 + d.EntReg2 + d.SaiReg2, "");
            EXPECT_EQ(d.HeDiurnas + d.HeNoturnas + d.HeDiurnasDobradas + d.HeNoturnasDobradas, 0);
        }
        // a Monday outside the leave keeps its plan
        EXPECT_EQ(a.cdsData[10].Ocorrencia, "");
        EXPECT_EQ(a.cdsData[10].HoPrevistas1 + a.cdsData[10].HoPrevistas2, 8);
        // the totals lose the leave's days, and the hours typed on one of them
        const TApuracaoPonto::TTotais totais = a.TotalizaHoras();
        EXPECT_EQ(totais.SaldoHoras, 0);
        EXPECT_EQ(t->edHoPrevistas->text(), horas(totais.HoPrevistas));
        EXPECT_EQ(t->edHoRealizadas->text(), horas(totais.HoPrevistas));
        EXPECT_EQ(t->edSaldoHoras->text(), horas(0));
        EXPECT_EQ(resultado(*t), depois);

        // a day of the leave cannot be typed
        clicaDuplo(t->grdData, LINHA_DIGITADA);
        EXPECT_EQ(t->LinhaAtual(), LINHA_DIGITADA);
        EXPECT_FALSE(t->edEntReg1->isEnabled());
        EXPECT_FALSE(t->btnRegistrar->isEnabled());
        EXPECT_EQ(t->edData->text(), "");

        // nothing is stored before "Gravar Apuração"
        EXPECT_EQ(armazenado(DIA_DIGITADO), digitado);
        mensagens.clear();
        QTest::mouseClick(t->btnGravarApuracao, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList({"Confirma a operação?", "Operação concluída!"}));
        EXPECT_EQ(armazenado(DIA_DIGITADO), "Auxílio/0/0");
        EXPECT_EQ(armazenado(QDate(2024, 11, 22)), "Auxílio/0/0");
        EXPECT_EQ(armazenado(QDate(2024, 11, 25)), "/8/8");
        t->grdData->scrollTo(t->grdData->model()->index(23, 0));
        captura(*t);
    }
    // Saves a picture of the reopened month when KV_TELAS_PNG names a folder.
    void captura(QWidget &w)
    {
        const QString pasta = qEnvironmentVariable("KV_TELAS_PNG");
        if (!pasta.isEmpty() && motor() == TMotor::SQLite)
            w.grab().save(QDir(pasta).filePath(w.objectName() + "_mes_reaberto.png"));
    }

    QStringList mensagens;
};

// Three hours beyond the plan: one day in the overtime list, gone once
// the day lies in the leave.
TEST_P(MesReaberto, HoraExtra)
{
    ReabreComAuxilio<TfApurarHoraExtraNormal>(
        "07:00", "19:00", 3, [](double v) { return FormataN(Arredonda(v, 2), 0, 2); },
        [](TfApurarHoraExtraNormal &t) {
            t.PageControl->setCurrentWidget(t.tabApuracao);
            const int dias = t.grdData2->model()->rowCount();
            t.PageControl->setCurrentWidget(t.tabRegistro);
            return QString::number(dias);
        },
        "1", "0");
}

// Two hours late: the month's lateness, gone once the day lies in the leave.
TEST_P(MesReaberto, HorasAtraso)
{
    ReabreComAuxilio<TfApurarHorasAtrasoNormal>(
        "10:00", "17:00", -2, [](double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); },
        [](TfApurarHorasAtrasoNormal &t) { return t.edSaldoHoras2->text(); }, "-2", "0");
}

INSTANTIATE_TEST_SUITE_P(Motores, MesReaberto, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         nomeParametroMotor);

} // namespace
