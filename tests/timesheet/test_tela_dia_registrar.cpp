// The day typed on the time-record screens: a double click on a day opens
// its times, and Tab after the last time reaches "Registrar", so typing a
// time and going on with Tab and Enter keeps the day (Tab used to land on
// "Cancelar" and Enter dropped what was typed).
#include "apuracaoFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "screens/uPesquisaLista.h"
#include "timesheet/uApurarHoraExtra1236.h"
#include "timesheet/uApurarHoraExtraNormal.h"
#include "timesheet/uApurarHorasAtraso.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace kvtest;

namespace {

struct TCasoDia
{
    const char *tela;
    std::function<TfApurarPadrao *(QWidget *, TfdmKelvaran *)> cria;
    int matricula, mes, ano;
    int linha;     // the day double-clicked
    int caixas;    // the time boxes shown ("Entrada"/"Saída", twice on the weekly schedule)
    const char *data;
};

class TelaDiaRegistrar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        dm().EstruturaBaseDados();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        EmpregadoApuracao(dm(), 7);
        JornadaSemanal(dm(), 7);
        EmpregadoApuracao(dm(), 8);
        Jornada1236(dm(), 8, "07:00", "19:00");
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
    }
    TfdmKelvaran &dm() { return banco.dm(); }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
};

int coluna(QTableView *g, const QString &titulo)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == titulo)
            return c;
    return -1;
}

TEST_F(TelaDiaRegistrar, TabDepoisDaUltimaHoraVaiARegistrarEEnterGuardaODia)
{
    // 04/03/2024 is a Monday of the weekly schedule (08:00-12:00, 13:00-17:00);
    // 01/06/2024 the first shift of the 12x36 (07:00-19:00)
    const TCasoDia casos[] = {
        {"Apurar Hora Extra (Normal)", [](QWidget *p, TfdmKelvaran *d) { return new TfApurarHoraExtraNormal(p, d); },
         7, 3, 2024, 3, 4, "04/03/2024"},
        {"Apurar Hora Extra (12x36)", [](QWidget *p, TfdmKelvaran *d) { return new TfApurarHoraExtra1236(p, d); }, 8,
         6, 2024, 0, 2, "01/06/2024"},
        {"Apurar Horas Atraso (Normal)",
         [](QWidget *p, TfdmKelvaran *d) { return new TfApurarHorasAtrasoNormal(p, d); }, 7, 3, 2024, 3, 4,
         "04/03/2024"},
        {"Apurar Horas Atraso (12x36)", [](QWidget *p, TfdmKelvaran *d) { return new TfApurarHorasAtraso1236(p, d); },
         8, 6, 2024, 0, 2, "01/06/2024"},
    };
    for (const TCasoDia &c : casos) {
        SCOPED_TRACE(c.tela);
        std::unique_ptr<TfApurarPadrao> t(c.cria(nullptr, &dm()));
        t->show();
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
        t->edMatricula->setText(QString::number(c.matricula));
        emit t->edMatricula->OnSaidaComMudanca();
        t->edMes->setText(QString::number(c.mes));
        t->edAno->setText(QString::number(c.ano));
        emit t->edAno->OnExit();
        QTableView *g = t->grdData;
        ASSERT_GT(g->model()->rowCount(), c.linha);

        // the user double-clicks the day and types the entry over the one expected
        const QRect r = g->visualRect(g->model()->index(c.linha, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(t->edData->text(), c.data);
        ASSERT_EQ(QApplication::focusWidget(), t->edEntReg1);
        t->edEntReg1->selectAll();
        QTest::keyClicks(t->edEntReg1, "09:30");
        for (int i = 0; i < c.caixas; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), t->btnRegistrar)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        // Enter on "Registrar" keeps the day with the time typed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(t->edData->text().isEmpty());
        EXPECT_EQ(g->model()->index(c.linha, coluna(g, "Entrada Registrada 1")).data().toString(), "09:30");

        // Shift+Tab goes back from "Registrar" to the last time; Enter in the
        // last box moves on to "Registrar" as Tab does
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center(), 1000);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        ASSERT_EQ(t->edData->text(), c.data);
        for (int i = 1; i < c.caixas; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *ultima = QApplication::focusWidget();
        QTest::keyClick(ultima, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), t->btnRegistrar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), ultima);
        t->close();
    }
}

} // namespace
