// The search of the list screens, in the main window as the user meets it,
// on both engines, each message a real message box that takes the screen's
// activation and gives it back: a search that finds nothing says so and
// keeps its column, clearing the search box (Enter) and the refresh button
// show every row again, "%" and "_" are searched as themselves, and a text
// in a number column finds nothing, saying the column holds numbers only.
// One table of screens: the employee register and the salary history.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "screens/uListaAba.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class PesquisaListas : public kvtest::TesteJanelaPrincipal
{
protected:
    void SetUp() override
    {
        if (!IniciaBase())
            return;
        const char *nomes[] = {"Maria da Silva", "Maria Souza", "Ana 100%", "Bia_Souza", "Carla Dias", "Dora Lima"};
        int m = 0;
        for (const char *n : nomes) {
            ++m;
            kvtest::Insere(dm(), "Empregad", {{"Matricula", m}, {"Codigo", 1}, {"Nome", QString::fromUtf8(n)},
                                              {"Dt_Admissao", QDate(2024, 1, 2)}, {"Salario", 1518.0}});
            kvtest::Insere(dm(), "Pagm_Sal", {{"Matricula", m}, {"Ano", 2024}, {"Mes", 3}, {"Salario", 1518.0},
                                              {"Qt_Dias_Salario", 30}});
        }
        // the program's messages as real message boxes, each answered with OK
        DefineRespondedorMensagem({});
        caixas.setInterval(20);
        QObject::connect(&caixas, &QTimer::timeout, [this] {
            // a box is answered once it holds the activation, as a user
            // answers it; then the window manager hands the activation back
            // to the main window, and with it to the screen
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || QApplication::activeWindow() != box) {
                if (box)
                    box->activateWindow();
                return;
            }
            mensagens << box->text();
            box->buttons().value(0)->click();
            janela->activateWindow();
        });
        caixas.start();
        AbreJanela();
    }
    void TearDown() override
    {
        caixas.stop();
        TesteJanelaPrincipal::TearDown();
    }

    QTimer caixas;
    QStringList mensagens;
};

// The list tab of a screen, its rows and the gestures on it.
struct TLista
{
    TListaAba &l;
    int Linhas() const { return l.DBGrid->model()->rowCount(); }
    void Titulo(const QString &caption) const
    {
        QHeaderView *h = l.DBGrid->horizontalHeader();
        for (int c = 0; c < l.DBGrid->model()->columnCount(); ++c)
            if (l.DBGrid->model()->headerData(c, Qt::Horizontal).toString() == caption) {
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                                  QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
                return;
            }
        ADD_FAILURE() << "sem a coluna " << caption.toStdString();
    }
    void Pesquisa(const QString &texto) const
    {
        QTest::mouseClick(l.edSearch, Qt::LeftButton);
        l.edSearch->selectAll();
        QTest::keyClick(l.edSearch, Qt::Key_Delete);
        QTest::keyClicks(l.edSearch, texto);
        QTest::keyClick(l.edSearch, Qt::Key_Return);
        QTest::qWait(50);
    }
};

// What a search that finds nothing says (`numeros`: a text searched in a
// column of numbers).
QString NadaEncontrado(const QString &texto, const QString &coluna, bool numeros = false)
{
    return QStringLiteral("Nenhum registro encontrado com \"%1\" em \"%2\"%3. Apague o texto da pesquisa e tecle "
                          "Enter para ver todos os registros.")
        .arg(texto, coluna, numeros ? QStringLiteral(", uma coluna só de números") : QString());
}

} // namespace

TEST_P(PesquisaListas, ListaSempreVoltaAoApagarAPesquisa)
{
    const struct
    {
        const char *classe, *nome, *numero; // the screen, its name column, its number column
        const char *refresh;               // its refresh button
    } telas[] = {
        {"TfEmpregadoRegistrar", "Nome Empregado", "Matrícula", "btnRefresh"},
        {"TfHistSalarios", "Nome", "Matrícula", "btnRefresh"},
    };
    for (const auto &t : telas) {
        SCOPED_TRACE(t.classe);
        TfFormPadrao *tela = kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(t.classe));
        ASSERT_NE(tela, nullptr);
        TListaAba *aba = tela->findChild<TListaAba *>();
        ASSERT_NE(aba, nullptr);
        const TLista lista{*aba};
        ASSERT_EQ(lista.Linhas(), 6);
        const QString nome = QString::fromUtf8(t.nome);
        lista.Titulo(nome);
        ASSERT_EQ(aba->lbField->text(), nome);
        const struct
        {
            const char *texto;
            int linhas;
            bool nada; // "nothing found" said
        } passos[] = {
            // each search runs over every row, also after one that found
            // nothing: "souza" after "maria" finds both Souzas (inside
            // "maria"'s rows it found one)
            {"zzz", 0, true}, {"\\", 0, true}, {"maria", 2, false}, {"souza", 2, false},
            {"", 6, false},   {"maria", 2, false}, // cleared: every row, then one search
            {"", 6, false},   {"%", 1, false},   {"", 6, false}, {"_", 1, false}, {"", 6, false},
        };
        for (const auto &p : passos) {
            SCOPED_TRACE(p.texto);
            mensagens.clear();
            lista.Pesquisa(QString::fromUtf8(p.texto));
            EXPECT_EQ(lista.Linhas(), p.linhas);
            EXPECT_EQ(mensagens, p.nada ? QStringList{NadaEncontrado(QString::fromUtf8(p.texto), nome)} : QStringList());
            EXPECT_EQ(aba->lbField->text(), nome) << "the search column stays";
        }
        // a name in the number column finds nothing, and says why; a
        // number finds its row, also typed after "maria" found nothing
        lista.Titulo(QString::fromUtf8(t.numero));
        const QString numero = QString::fromUtf8(t.numero);
        const struct
        {
            const char *texto;
            int linhas;
            bool nada;
        } numeros[] = {
            {"maria", 0, true}, {"", 6, false}, {"4", 1, false}, {"", 6, false},
            {"1e999", 0, true}, {"", 6, false}, {"maria", 0, true}, {"4", 1, false},
        };
        for (const auto &p : numeros) {
            SCOPED_TRACE(p.texto);
            mensagens.clear();
            lista.Pesquisa(QString::fromUtf8(p.texto));
            EXPECT_EQ(lista.Linhas(), p.linhas);
            const bool texto = QString::fromUtf8(p.texto) != QStringLiteral("4");
            EXPECT_EQ(mensagens, p.nada ? QStringList{NadaEncontrado(QString::fromUtf8(p.texto), numero, texto)}
                                        : QStringList());
            EXPECT_EQ(aba->lbField->text(), numero);
        }
        // the refresh button: every row again
        auto *atualizar = tela->findChild<QAbstractButton *>(QLatin1String(t.refresh));
        ASSERT_NE(atualizar, nullptr);
        QTest::mouseClick(atualizar, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_EQ(lista.Linhas(), 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, PesquisaListas, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);
