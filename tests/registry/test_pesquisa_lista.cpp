// The pick lists on a small database of both engines: how each gesture ends
// the dialog (LastKey 41 or 27) and what the caller gets; the employer filter
// bound through activation, search and refresh; search text that holds a
// quote; the "Ativos" choice kept in the settings.
#include "tests/data/kvBancoTeste.h"

#include "components/qxEdit.h"
#include "components/qxDBEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"
#include "registry/uPesquisarMunicipio.h"
#include "registry/uAlteracoesSalariais.h"
#include "registry/uPesquisarPais.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;

// Keys of the rows the list shows, in the order of the query.
QStringList chaves(TfPesquisaLista &tela)
{
    QStringList r;
    TEditBuffer *q = tela.Consulta();
    if (!q->Active())
        return r;
    const int atual = q->RecNo();
    for (int i = 0; i < q->RecordCount(); ++i) {
        q->SetRecNo(i);
        r << q->AsString(tela.Definicao().Chave);
    }
    if (atual >= 0)
        q->SetRecNo(atual);
    std::sort(r.begin(), r.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return r;
}

int coluna(TfPesquisaLista &tela, const QString &campo)
{
    TqzColumns &cols = tela.Lista->DBGrid->Columns();
    for (int i = 0; i < cols.Count(); ++i)
        if (cols[i]->FieldName().compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Picks the search column by a click on its title, types the text and presses Enter.
void pesquisa(TfPesquisaLista &tela, const QString &campo, const QString &texto)
{
    tela.Lista->DBGridTitleClick(coluna(tela, campo));
    tela.Lista->edSearch->setText(texto);
    QTest::keyClick(tela.Lista->edSearch, Qt::Key_Return);
}

// Runs `gesto` on the list once it is open and active; the dialog must end by it.
void executa(TfPesquisaLista &tela, const std::function<void(TfPesquisaLista &)> &gesto)
{
    bool fechou = true;
    QTimer::singleShot(0, &tela, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tela));
        gesto(tela);
        if (tela.isVisible()) { // never leave the test waiting
            fechou = false;
            tela.done(QDialog::Rejected);
        }
    });
    tela.exec();
    EXPECT_TRUE(fechou) << "the gesture did not end the dialog";
}

// A double click as the window system delivers it: press, release, then a
// second press that is a double click.
void duploClique(TfPesquisaLista &t, int linha)
{
    TqzDBGrid *g = t.Lista->DBGrid;
    const QPoint p = g->visualRect(g->model()->index(linha, 0)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}
} // namespace

class PesquisaLista : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        QString status;
        for (const char *t : {"Empregdr", "Empregad", "Municipio", "Pais"})
            dm().CriaTabela(QString::fromLatin1(t), status);
        for (const QVariantList &l : QList<QVariantList>{{1, "11111111111", "Helena Prado"},
                                                         {3, "33333333333", "Otávio Lins"}})
            dm().ComandoExec("insert into Empregdr (Codigo, CPF, Nome) values (?, ?, ?)", l);
        // employer 3: two active (one named with an apostrophe), one dismissed;
        // employer 1: one active
        const QVariant semData{QMetaType(QMetaType::QDate)};
        for (const QVariantList &l :
             QList<QVariantList>{{10, 3, "Ana Souza", QDate(2020, 2, 3), semData},
                                 {11, 3, "Bruno Dias", QDate(2019, 5, 6), QDate(2023, 8, 31)},
                                 {12, 3, "Carla D'Ávila", QDate(2021, 7, 1), semData},
                                 {20, 1, "Daniel Alves", QDate(2022, 1, 10), semData}})
            dm().ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Dt_Demissao) "
                             "values (?, ?, ?, ?, ?)",
                             l);
        for (const QVariantList &l : QList<QVariantList>{{3550308, "São Paulo", "SP", "01000000", "3550308"},
                                                         {4106902, "Curitiba", "PR", "80000000", "4106902"}})
            dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF, CEP, Co_IBGE) values (?, ?, ?, ?, ?)", l);
        for (const QVariantList &l : QList<QVariantList>{{105, "Brasil", QDate(1822, 9, 7)},
                                                         {586, "Paraguai", QDate(1811, 5, 14)}})
            dm().ComandoExec("insert into Pais (Id_Pais, Nome, Dt_Criacao) values (?, ?, ?)", l);
        anterior = fdmKelvaran;
        fdmKelvaran = &dm();
    }
    void TearDown() override
    {
        fdmKelvaran = anterior;
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    static QString ativos()
    {
        QString v = QStringLiteral("ausente");
        LeIni(glbArquivoIni, "Preferences", "AtivosfEmpregadoPesquisar", "ausente", v);
        return v;
    }
    TfdmKelvaran *anterior = nullptr;
};

// Every gesture that ends the dialog, and what the caller reads then.
TEST_P(PesquisaLista, GestosDefinemLastKeyEAEscolha)
{
    // `linha`: the grid row whose key the caller gets; -1 nothing (Esc); -2 an empty key
    struct Caso
    {
        const char *gesto;
        std::optional<int> empregador;
        std::function<void(TfPesquisaLista &)> faz;
        int lastKey;
        int linha;
    };
    const std::vector<Caso> casos = {
        {"double click on the second row", std::nullopt, [](TfPesquisaLista &t) { duploClique(t, 1); }, 41, 1},
        {"Enter on the second row", std::nullopt,
         [](TfPesquisaLista &t) {
             TqzDBGrid *g = t.Lista->DBGrid;
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
             QTest::keyClick(g, Qt::Key_Return);
         },
         41, 1},
        {"keypad Enter on the first row", std::nullopt,
         [](TfPesquisaLista &t) {
             t.Lista->DBGrid->setFocus();
             QTest::keyClick(t.Lista->DBGrid, Qt::Key_Enter, Qt::KeypadModifier);
         },
         41, 0},
        // the row under the cursor is no choice: Sair and the close box give up
        {"Sair", std::nullopt, [](TfPesquisaLista &t) { t.btnExit->click(); }, 27, -1},
        {"Sair by the keyboard", std::nullopt,
         [](TfPesquisaLista &t) {
             t.btnExit->setFocus();
             QTest::keyClick(t.btnExit, Qt::Key_Space);
         },
         27, -1},
        {"close box", std::nullopt, [](TfPesquisaLista &t) { t.close(); }, 27, -1},
        {"Esc on the grid", std::nullopt,
         [](TfPesquisaLista &t) { QTest::keyClick(t.Lista->DBGrid, Qt::Key_Escape); }, 27, -1},
        {"Esc in the search box", std::nullopt,
         [](TfPesquisaLista &t) {
             t.Lista->edSearch->setFocus();
             QTest::keyClicks(t.Lista->edSearch, "Ana");
             QTest::keyClick(t.Lista->edSearch, Qt::Key_Escape);
         },
         27, -1},
        {"double click on an empty list", 99,
         [](TfPesquisaLista &t) {
             EXPECT_EQ(t.Consulta()->RecordCount(), 0);
             QTest::mouseDClick(t.Lista->DBGrid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
         },
         41, -2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gesto);
        TfEmpregadoPesquisar tela;
        tela.pubCodigoEmpregador = c.empregador;
        QString esperada;
        executa(tela, [&](TfPesquisaLista &t) {
            if (c.linha >= 0) {
                const QAbstractItemModel *m = t.Lista->DBGrid->model();
                esperada = m->data(m->index(c.linha, coluna(t, "Matricula"))).toString();
                EXPECT_FALSE(esperada.isEmpty());
            }
            c.faz(t);
        });
        EXPECT_EQ(tela.LastKey, c.lastKey);
        const auto e = tela.Escolha();
        ASSERT_EQ(e.has_value(), c.linha != -1);
        if (e) {
            EXPECT_EQ(e->Chave, esperada);
            EXPECT_EQ(e->Numero(), esperada.isEmpty() ? std::nullopt : std::optional<int>(esperada.toInt()));
            EXPECT_EQ(e->Nome.isEmpty(), esperada.isEmpty());
        }
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// The four lists through the callers' function: form name, caption, rows,
// and the key and name of the row chosen; the global form variable lives
// while the list is open.
TEST_P(PesquisaLista, QuatroListasPelaFuncaoDosChamadores)
{
    struct Caso
    {
        const char *nome, *titulo;
        std::function<std::optional<TEscolhaPesquisa>()> escolhe;
        std::function<TfPesquisaLista *()> aberta;
        QStringList linhas;
        QString coluna0; // title of the first column
    };
    const std::vector<Caso> casos = {
        {"fEmpregadoPesquisar", "Selecionar Empregado", [] { return TfEmpregadoPesquisar::Escolhe(); },
         [] { return fEmpregadoPesquisar; }, {"10", "11", "12", "20"}, "Matrícula"},
        {"fEmpregadorPesquisar", "Selecionar Empregador", [] { return TfEmpregadorPesquisar::Escolhe(); },
         [] { return fEmpregadorPesquisar; }, {"1", "3"}, "Código"},
        {"fPesquisarMunicipio", "Selecionar Município", [] { return TfPesquisarMunicipio::Escolhe(); },
         [] { return fPesquisarMunicipio; }, {"3550308", "4106902"}, "ID Município"},
        {"fPesquisarPais", "Selecionar País", [] { return TfPesquisarPais::Escolhe(); },
         [] { return fPesquisarPais; }, {"105", "586"}, "ID País"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString chaveLinha, nomeLinha;
        bool viu = false;
        QTimer::singleShot(0, [&] {
            TfPesquisaLista *t = c.aberta();
            if (!t) {
                ADD_FAILURE() << "the global form variable is empty while the list is open";
                if (QWidget *w = QApplication::activeModalWidget())
                    w->close();
                return;
            }
            viu = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(t));
            EXPECT_EQ(t->objectName(), c.nome);
            EXPECT_EQ(t->windowTitle(), c.titulo);
            EXPECT_EQ(chaves(*t), c.linhas);
            EXPECT_EQ(t->Lista->DBGrid->Columns()[0]->Title().Caption(), c.coluna0);
            t->Consulta()->SetRecNo(1);
            chaveLinha = t->Consulta()->AsString(t->Definicao().Chave);
            nomeLinha = t->Consulta()->AsString("Nome");
            duploClique(*t, 1);
            if (t->isVisible())
                t->done(QDialog::Rejected);
        });
        const auto e = c.escolhe();
        EXPECT_TRUE(viu);
        EXPECT_EQ(c.aberta(), nullptr);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->Chave, chaveLinha);
        EXPECT_EQ(e->Nome, nomeLinha);
        EXPECT_FALSE(e->Nome.isEmpty());
    }
    // each country column is 80 pixels wide
    TfPesquisarPais pais;
    executa(pais, [](TfPesquisaLista &t) {
        for (int i = 0; i < t.Lista->DBGrid->Columns().Count(); ++i)
            EXPECT_EQ(t.Lista->DBGrid->columnWidth(i), 80);
        t.btnExit->click();
    });
}

// The employer filter is bound, stays through refresh and every search, and
// cannot be searched away; quotes in the search text find nothing they should
// not and break nothing.
TEST_P(PesquisaLista, FiltroDoEmpregadorResisteAPesquisaEAtualizacao)
{
    GravaIni(glbArquivoIni, "Preferences", "AtivosfEmpregadoPesquisar", "1");
    TfEmpregadoPesquisar tela;
    tela.pubCodigoEmpregador = TfEmpregadoPesquisar::CodigoEmpregador(" 3 ");
    executa(tela, [](TfPesquisaLista &tl) {
        auto &t = static_cast<TfEmpregadoPesquisar &>(tl);
        const QString filtro = " where Matricula is not null and Dt_Demissao is null  and Codigo = ? ";
        EXPECT_TRUE(t.chkSomenteAtivos->isChecked());
        EXPECT_EQ(t.Lista->StartWhereText, filtro);
        EXPECT_EQ(t.Lista->StartWhereParams, QVariantList{3});
        EXPECT_EQ(chaves(t), (QStringList{"10", "12"}));

        pesquisa(t, "Nome", "a");
        EXPECT_EQ(chaves(t), (QStringList{"10", "12"}));
        pesquisa(t, "Nome", "daniel"); // employer 1's employee
        EXPECT_EQ(chaves(t), QStringList{});
        t.btnRefresh->click();
        EXPECT_EQ(t.Lista->WhereText, filtro);
        EXPECT_EQ(chaves(t), (QStringList{"10", "12"}));
        pesquisa(t, "Codigo", "1"); // the filter cannot be searched away
        EXPECT_EQ(chaves(t), QStringList{});
        pesquisa(t, "Nome", ""); // an emptied box returns to the filter
        EXPECT_EQ(chaves(t), (QStringList{"10", "12"}));

        // quotes are text to look for, never SQL
        for (const char *texto : {"x' or '1'='1", "''", "a'); drop table Empregad; --", "\"Ana\""}) {
            SCOPED_TRACE(texto);
            pesquisa(t, "Nome", QString::fromUtf8(texto));
            EXPECT_EQ(chaves(t), QStringList{});
            pesquisa(t, "Nome", "");
        }
        pesquisa(t, "Nome", "d'á");
        EXPECT_EQ(chaves(t), QStringList{"12"});
        t.btnRefresh->click();
        EXPECT_EQ(chaves(t), (QStringList{"10", "12"}));

        // all employees of the employer, still only that employer
        t.chkSomenteAtivos->click();
        EXPECT_EQ(chaves(t), (QStringList{"10", "11", "12"}));
        pesquisa(t, "Nome", "i");
        EXPECT_EQ(chaves(t), (QStringList{"11", "12"}));
        t.btnRefresh->click();
        EXPECT_EQ(chaves(t), (QStringList{"10", "11", "12"}));
        t.btnExit->click();
    });
    EXPECT_EQ(tela.LastKey, 27);
    // each search that found nothing said so, and nothing else was said
    QStringList nada;
    for (const auto &[texto, coluna] : std::initializer_list<std::pair<const char *, const char *>>{
             {"daniel", "Empregado"}, {"1", "Código Empregador"}, {"x' or '1'='1", "Empregado"}, {"''", "Empregado"},
             {"a'); drop table Empregad; --", "Empregado"}, {"\"Ana\"", "Empregado"}})
        nada << QStringLiteral("Nenhum registro encontrado com \"%1\" em \"%2\". Apague o texto da pesquisa e tecle "
                               "Enter para ver todos os registros.")
                    .arg(QString::fromUtf8(texto), QString::fromUtf8(coluna));
    EXPECT_EQ(mensagens, nada);
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregad"), "4");
    EXPECT_EQ(ativos(), "0");
    // text that is not a whole number is no filter
    EXPECT_EQ(TfEmpregadoPesquisar::CodigoEmpregador(""), std::nullopt);
    EXPECT_EQ(TfEmpregadoPesquisar::CodigoEmpregador("3 or 1=1"), std::nullopt);
}

// "Exibir somente empregados ativos" is kept under [Preferences]
// "AtivosfEmpregadoPesquisar" and applies to the next list any screen opens.
TEST_P(PesquisaLista, EscolhaAtivosFicaNaConfiguracao)
{
    ASSERT_EQ(ativos(), "ausente");
    const auto abre = [](const std::function<void(TfEmpregadoPesquisar &)> &f) {
        TfEmpregadoPesquisar tela;
        executa(tela, [&](TfPesquisaLista &t) {
            f(static_cast<TfEmpregadoPesquisar &>(t));
            t.btnExit->click();
        });
    };
    abre([](TfEmpregadoPesquisar &t) {
        EXPECT_FALSE(t.chkSomenteAtivos->isChecked()); // a missing key lists everyone
        EXPECT_EQ(t.chkSomenteAtivos->text(), "Exibir somente empregados ativos");
        EXPECT_EQ(chaves(t), (QStringList{"10", "11", "12", "20"}));
        pesquisa(t, "Nome", "dias");
        t.chkSomenteAtivos->click(); // clears the search and reloads
        EXPECT_EQ(t.Lista->edSearch->text(), "");
        EXPECT_EQ(chaves(t), (QStringList{"10", "12", "20"}));
    });
    EXPECT_EQ(ativos(), "1");
    abre([](TfEmpregadoPesquisar &t) {
        EXPECT_TRUE(t.SomenteAtivos);
        EXPECT_TRUE(t.chkSomenteAtivos->isChecked());
        EXPECT_EQ(chaves(t), (QStringList{"10", "12", "20"}));
    });
    GravaIni(glbArquivoIni, "Preferences", "AtivosfEmpregadoPesquisar", "S"); // only "1" means ticked
    abre([](TfEmpregadoPesquisar &t) { EXPECT_FALSE(t.chkSomenteAtivos->isChecked()); });
}

KV_INSTANCIA_DOIS_MOTORES(PesquisaLista);

// "Selecionar Empregado" opened from a register's "Matrícula" while a record
// is included: a row double-clicked goes into the box; Sair, the close box
// and Esc put nothing there (Sair and the close box put the employee the
// cursor stood on).
TEST_P(PesquisaLista, MatriculaDoCadastroSoComEmpregadoEscolhido)
{
    QString status;
    dm().CriaTabela(QStringLiteral("Historico"), status);
    struct Caso
    {
        const char *gesto;
        std::function<void(TfPesquisaLista &)> faz;
        bool escolhe;
    };
    const std::vector<Caso> casos = {
        {"Sair", [](TfPesquisaLista &t) { QTest::mouseClick(t.btnExit, Qt::LeftButton); }, false},
        {"close box", [](TfPesquisaLista &t) { t.close(); }, false},
        {"Esc", [](TfPesquisaLista &t) { QTest::keyClick(t.Lista->DBGrid, Qt::Key_Escape); }, false},
        {"double click", [](TfPesquisaLista &t) { duploClique(t, 1); }, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gesto);
        auto tela = std::make_unique<TfAlteracoesSalariais>();
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->btnIncludeClick();
        ASSERT_TRUE(tela->edMatricula->text().isEmpty());
        QString naLinha;
        bool abriu = false;
        QTimer::singleShot(0, tela.get(), [&] {
            TfPesquisaLista *lista = fEmpregadoPesquisar;
            ASSERT_TRUE(lista);
            abriu = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(lista));
            // the cursor on the second row, as the user moves it there
            TqzDBGrid *g = lista->Lista->DBGrid;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
            naLinha = lista->Consulta()->AsString("Matricula");
            c.faz(*lista);
            if (lista->isVisible())
                lista->done(QDialog::Rejected);
        });
        QTest::mouseClick(tela->edMatricula->Button(), Qt::LeftButton);
        ASSERT_TRUE(abriu);
        ASSERT_FALSE(naLinha.isEmpty());
        EXPECT_EQ(tela->edMatricula->text(), c.escolhe ? naLinha : QString());
        EXPECT_EQ(tela->edNome->text().isEmpty(), !c.escolhe);
        tela->btnCancelClick();
    }
}
