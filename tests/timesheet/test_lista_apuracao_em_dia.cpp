// The overtime list follows every registered day, whatever page shows: a day
// opened on "Registro" and registered while "Apuração" shows reaches the
// list, the board and "Saldo Horas" at once, "Lançar Horas Extras" launches
// every day of it, and the month saved afterwards lists and launches the
// same. The user's path on the normal and the 12x36 screens, on both engines.
#include "apuracaoFixtures.h"
#include "tests/data/kvBancoTeste.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uApurarHoraExtra1236.h"
#include "timesheet/uApurarHoraExtraNormal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kvtest;

namespace {

// A day typed: its row in the grid, the box of the registered time and the time.
struct TDigitado
{
    int linha;
    const char *caixa;
    const char *hora;
};

struct TCaso
{
    const char *nome;
    bool escala1236;
    int matricula;
    TDigitado primeiro;  // registered with "Registro" showing
    TDigitado segundo;   // opened on "Registro", registered with "Apuração" showing
    const char *percentualNormal; // typed in "Hora normal" before launching (nullptr: kept)
    const char *saldoHoras;
    QStringList lista;   // the list's dates
    const char *totalGeral;
    QStringList lancadas; // "dd/MM period hours percent value dsr" of Hora_Extra
};

// March 2024: 5 Sundays, Good Friday (29/03), 25 working days; 10,00 an hour.
// Employee 7 and 9: Monday 08:00-17:00 (04/03), Tuesday 08:00-17:00 (05/03).
// Employee 8: 12x36 19:00-07:00 from 01/03, working on 01/03, 03/03, 05/03...
const TCaso CASOS[] = {
    {"Normal", false, 7, {3, "edSaiReg1", "18:00"}, {4, "edSaiReg1", "19:00"}, nullptr, "3,00",
     {"04/03/2024", "05/03/2024"}, "55,80",
     {"04/03 D 1 50 15 3.6", "05/03 D 2 50 30 7.2"}},
    {"Escala1236", true, 8, {0, "edEntReg1", "18:00"}, {2, "edEntReg1", "17:00"}, nullptr, "3,00",
     {"01/03/2024", "03/03/2024"}, "55,80",
     {"01/03 D 1 50 15 3.6", "03/03 D 2 50 30 7.2"}},
    // a percentage typed and not yet applied: the launch values at it, as a
    // save of the month stores it
    {"PercentualDigitado", false, 9, {3, "edSaiReg1", "18:00"}, {4, "edSaiReg1", "19:00"}, "60", "3,00",
     {"04/03/2024", "05/03/2024"}, "55,80",
     {"04/03 D 1 60 16 3.84", "05/03 D 2 60 32 7.68"}},
};

class ListaApuracaoEmDia : public TesteDoisMotores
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
        for (int m : {7, 9}) {
            EmpregadoApuracao(dm(), m);
            JornadaSemanal(dm(), m);
        }
        EmpregadoApuracao(dm(), 8);
        Jornada1236(dm(), 8, "19:00", "07:00");
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }

    // As a user fills a box: focus, the old text selected, the new one typed, Tab.
    static void digita(QLineEdit *e, const QString &texto)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static void clicaDuplo(QTableView *g, int linha)
    {
        const QModelIndex i = g->model()->index(linha, 0);
        g->scrollTo(i);
        const QPoint p = g->visualRect(i).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }
    static void clicaAba(QTabWidget *abas, QWidget *pagina)
    {
        QTabBar *barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(abas->indexOf(pagina)).center());
    }
    static QStringList lista(TfApurarHoraExtra &t)
    {
        QStringList r;
        for (int i = 0; i < t.grdData2->model()->rowCount(); ++i)
            r << t.grdData2->model()->index(i, 0).data().toString();
        return r;
    }
    QStringList lancadas(int matricula)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Data, Periodo, Qt_Horas, Pc_Adicional, Vr_Horas, Vr_Reflexo_DSR "
                                   "from HORA_EXTRA where Matricula = ? order by Data, Periodo",
                                   {matricula});
        while (q.next()) {
            QStringList c{DataDeValor(q.value(0)).toString("dd/MM"), q.value(1).toString().trimmed()};
            for (int i = 2; i < 6; ++i)
                c << QString::number(q.value(i).toDouble());
            r << c.join(' ');
        }
        return r;
    }
    // The day of the row opened by a double click, its time typed and "Registrar" clicked.
    void registra(TfApurarHoraExtra &t, const TDigitado &d, QWidget *paginaAoRegistrar)
    {
        clicaDuplo(t.grdData, d.linha);
        ASSERT_TRUE(t.btnRegistrar->isEnabled()) << d.linha;
        if (paginaAoRegistrar != t.PageControl->currentWidget())
            clicaAba(t.PageControl, paginaAoRegistrar);
        ASSERT_EQ(t.PageControl->currentWidget(), paginaAoRegistrar);
        auto *caixa = t.findChild<TqxEdit *>(QLatin1String(d.caixa));
        ASSERT_NE(caixa, nullptr);
        ASSERT_TRUE(caixa->isEnabled());
        digita(caixa, QLatin1String(d.hora));
        QTest::mouseClick(t.btnRegistrar, Qt::LeftButton);
        ASSERT_FALSE(t.btnRegistrar->isEnabled());
    }

    QStringList mensagens;
};

TEST_P(ListaApuracaoEmDia, DiaRegistradoComApuracaoAbertaEhLancado)
{
    for (const TCaso &c : CASOS) {
        SCOPED_TRACE(c.nome);
        mensagens.clear();
        std::unique_ptr<TfApurarHoraExtra> t;
        if (c.escala1236)
            t = std::make_unique<TfApurarHoraExtra1236>(nullptr, &dm());
        else
            t = std::make_unique<TfApurarHoraExtraNormal>(nullptr, &dm());
        t->show();
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
        digita(t->edMatricula, QString::number(c.matricula));
        digita(t->edMes, "3");
        digita(t->edAno, "2024");
        ASSERT_EQ(t->grdData->model()->rowCount(), 31) << mensagens.join(" | ").toStdString();

        registra(*t, c.primeiro, t->tabRegistro);
        registra(*t, c.segundo, t->tabApuracao);

        // the second day in the totals, the list and the board at once
        EXPECT_EQ(t->edSaldoHoras->text(), c.saldoHoras);
        EXPECT_EQ(lista(*t), c.lista);
        EXPECT_EQ(t->edTotalGeral->text(), c.totalGeral);
        EXPECT_EQ(t->edHEDiurnas->text(), "3,00");

        if (c.percentualNormal)
            digita(t->edPercHoraNormal, QLatin1String(c.percentualNormal));
        mensagens.clear();
        QTest::mouseClick(t->btnLancarHorasExtras, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList({"Confirma o lançamento?", "Dias lançados: 2!"}));
        EXPECT_EQ(lancadas(c.matricula), c.lancadas);
        const QString totalLancado = t->edTotalGeral->text();

        // the month saved lists and launches the same
        mensagens.clear();
        QTest::mouseClick(t->btnGravarApuracao, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList({"Confirma a operação?", "Operação concluída!"}));
        EXPECT_EQ(lista(*t), c.lista);
        EXPECT_EQ(t->edTotalGeral->text(), totalLancado);
        mensagens.clear();
        QTest::mouseClick(t->btnLancarHorasExtras, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList({"Confirma o lançamento?", "Dias lançados: 2!"}));
        EXPECT_EQ(lancadas(c.matricula), c.lancadas);
    }
}

KV_INSTANCIA_DOIS_MOTORES(ListaApuracaoEmDia);

} // namespace
