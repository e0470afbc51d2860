// The user's tools: the slots kept in their ini file, the "Ferramentas" menu
// built from them, starting a tool, and the editor "Configurar Ferramentas".
#include "app/uAddTools.h"
#include "app/uMain.h"
#include "app/uTelas.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class Ferramentas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        arquivo = pasta.arquivo("config/Zelnor/Registro.ini");
        DefineArquivoFerramentas(arquivo);
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipoResposta == mrNone ? padrao : tipoResposta;
        });
        DefineIniciadorFerramentas([this](const QString &p) {
            iniciados << p;
            return iniciadorResponde;
        });
    }
    void TearDown() override
    {
        DefineEscolhaProgramaFerramenta(nullptr);
        DefineIniciadorFerramentas(nullptr);
        DefineRespondedorMensagem(nullptr);
        DefineArquivoFerramentas(QString());
    }
    // Writes the slots: index -> (title, program).
    void gravaSlots(const QList<std::tuple<int, QString, QString>> &lista)
    {
        QByteArray texto = QByteArray("[") + CHAVE_FERRAMENTAS + "]\n";
        for (const auto &[n, titulo, programa] : lista)
            texto += QStringLiteral("Key%1=%2\nPath%1=%3\n").arg(n).arg(titulo, programa).toUtf8();
        kvtest::gravaArquivo(arquivo, texto);
    }
    QString valor(const QString &nome) const
    {
        return TIniFile(arquivo).ReadString(CHAVE_FERRAMENTAS, nome, "(nada)");
    }
    // The items below "Configurar...": their captions with their names.
    static QStringList menu(TfMain &janela)
    {
        QStringList r;
        const QList<QAction *> itens = janela.mnuFerramentas->actions();
        for (qsizetype i = itens.indexOf(janela.mnuAddTools) + 1; i < itens.size(); ++i)
            r << (itens[i]->isSeparator() ? QStringLiteral("-") : itens[i]->text() + "=" + itens[i]->objectName());
        return r;
    }
    static QAction *itemMenu(TfMain &janela, const QString &titulo)
    {
        for (QAction *a : janela.mnuFerramentas->actions())
            if (a->text() == titulo)
                return a;
        return nullptr;
    }
    static QStringList lista(const TfAddTools &editor)
    {
        QStringList r;
        for (int i = 0; i < editor.listPrograms->count(); ++i)
            r << editor.listPrograms->item(i)->text();
        return r;
    }
    static void seleciona(TfAddTools &editor, int linha)
    {
        editor.listPrograms->setCurrentRow(linha);
        editor.listPrograms->item(linha)->setSelected(true);
    }

    kvtest::PastaProgramaTemporaria pasta;
    QString arquivo;
    QStringList mensagens, iniciados;
    int tipoResposta = mrNone;
    bool iniciadorResponde = true;
};
} // namespace

TEST_F(Ferramentas, MenuListsTheFilledSlotsAndStartsThem)
{
    {
        TfMain janela; // no file yet: only the separator
        EXPECT_EQ(menu(janela), QStringList{"-"});
    }
    gravaSlots({{0, "Calculadora", "/usr/bin/calc"}, {3, "Planilha", "/home/ana/contas.xlsx"}, {19, "Notas", "/x/n"}});
    TfMain janela;
    EXPECT_EQ(menu(janela), (QStringList{"-", "Calculadora=Path0", "Planilha=Path3", "Notas=Path19"}));

    itemMenu(janela, "Planilha")->trigger();
    EXPECT_EQ(iniciados, QStringList{"/home/ana/contas.xlsx"});
    EXPECT_TRUE(mensagens.isEmpty());

    iniciadorResponde = false;
    itemMenu(janela, "Notas")->trigger();
    EXPECT_EQ(mensagens, QStringList{"Impossível executar o arquivo!"});

    // a rebuild replaces the items, it does not add to them
    janela.MontaMenuFerramentas();
    EXPECT_EQ(menu(janela).size(), 4);
}

TEST_F(Ferramentas, DeletingKeepsTheOtherSlots)
{
    gravaSlots({{0, "A", "/p/a"}, {1, "B", "/p/b"}, {2, "C", "/p/c"}});
    TfMain janela;
    tipoResposta = mrYes;
    {
        TfAddTools editor;
        editor.show();
        ASSERT_EQ(lista(editor), (QStringList{"A", "B", "C"}));
        EXPECT_FALSE(editor.btnDelete->isEnabled());
        seleciona(editor, 0);
        editor.btnCancelClick(); // what a click in the list does
        EXPECT_TRUE(editor.btnDelete->isEnabled());
        editor.btnDelete->click();
        EXPECT_EQ(mensagens, QStringList{"Excluir o item selecionado?"});
        EXPECT_EQ(lista(editor), (QStringList{"B", "C"}));
        editor.close();
    }
    EXPECT_EQ(valor("Key0"), "(nada)");
    EXPECT_EQ(valor("Path0"), "(nada)");
    janela.MontaMenuFerramentas();
    EXPECT_EQ(menu(janela), (QStringList{"-", "B=Path1", "C=Path2"}));
    itemMenu(janela, "C")->trigger();
    EXPECT_EQ(iniciados, QStringList{"/p/c"});
}

TEST_F(Ferramentas, NewToolTakesTheLowestEmptySlot)
{
    gravaSlots({{0, "A", "/p/a"}, {2, "C", "/p/c"}});
    {
        TfAddTools editor;
        editor.show();
        editor.btnNew->click();
        EXPECT_TRUE(editor.edtTitle->isEnabled());
        EXPECT_TRUE(editor.btnCancel->isEnabled());
        EXPECT_FALSE(editor.btnAdd->isEnabled());
        // the title follows the program's file name
        editor.edtProgram->setText("C:\\Apps\\Planilha.xlsx");
        EXPECT_EQ(editor.edtTitle->text(), "Planilha");
        editor.edtProgram->setText("/opt/apps/D.sh");
        EXPECT_EQ(editor.edtTitle->text(), "D");
        EXPECT_TRUE(editor.btnAdd->isEnabled());
        editor.btnAdd->click();
        EXPECT_EQ(lista(editor), (QStringList{"A", "C", "D"})); // appended to the open list
        EXPECT_FALSE(editor.edtTitle->isEnabled());
        EXPECT_TRUE(editor.edtTitle->text().isEmpty());
        editor.close();
    }
    EXPECT_EQ(valor("Key1"), "D");
    EXPECT_EQ(valor("Path1"), "/opt/apps/D.sh");
    TfAddTools outro;
    outro.show();
    EXPECT_EQ(lista(outro), (QStringList{"A", "D", "C"}));
    outro.close();
}

// "Novo", the title typed, then the program chosen with the folder button:
// the title typed stays; a title left empty (or erased) takes the program's
// name.
TEST_F(Ferramentas, TituloDigitadoNaoERescritoPeloPrograma)
{
    QStringList escolhas{"/opt/apps/Planilha.sh", "/opt/apps/Editor.sh", "/opt/apps/Agenda.sh"};
    DefineEscolhaProgramaFerramenta([&escolhas] { return escolhas.takeFirst(); });
    TfAddTools editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    QTest::mouseClick(editor.btnNew, Qt::LeftButton);
    editor.edtTitle->setFocus();
    QTest::keyClicks(editor.edtTitle, "Minha planilha");
    QTest::mouseClick(editor.btnFolder, Qt::LeftButton);
    EXPECT_EQ(editor.edtProgram->text(), "/opt/apps/Planilha.sh");
    EXPECT_EQ(editor.edtTitle->text(), "Minha planilha");
    // the title erased: the next program names it again
    editor.edtTitle->setFocus();
    editor.edtTitle->selectAll();
    QTest::keyClick(editor.edtTitle, Qt::Key_Backspace);
    QTest::mouseClick(editor.btnFolder, Qt::LeftButton);
    EXPECT_EQ(editor.edtTitle->text(), "Editor");
    QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
    // a new entry without a typed title follows the program again
    QTest::mouseClick(editor.btnNew, Qt::LeftButton);
    QTest::mouseClick(editor.btnFolder, Qt::LeftButton);
    EXPECT_EQ(editor.edtTitle->text(), "Agenda");
    QTest::mouseClick(editor.btnAdd, Qt::LeftButton);
    EXPECT_EQ(lista(editor), (QStringList{"Editor", "Agenda"}));
    // typed through with the keys: title, Tab, program, Tab reaches
    // "Adicionar", Enter adds the entry
    QTest::mouseClick(editor.btnNew, Qt::LeftButton);
    editor.edtTitle->setFocus();
    QTest::keyClicks(editor.edtTitle, "Notas");
    QTest::keyClick(editor.edtTitle, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor.edtProgram);
    QTest::keyClicks(editor.edtProgram, "/opt/apps/notas.sh");
    QTest::keyClick(editor.edtProgram, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor.btnAdd);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(lista(editor), (QStringList{"Editor", "Agenda", "Notas"}));
    editor.close();
    EXPECT_EQ(valor("Key2"), "Notas");
    EXPECT_EQ(valor("Path2"), "/opt/apps/notas.sh");
}

TEST_F(Ferramentas, EditingKeepsTitleAndSlot)
{
    gravaSlots({{0, "A", "/p/a"}, {4, "Calculadora", "C:\\Windows\\calc.exe"}});
    DefineEscolhaProgramaFerramenta([] { return QStringLiteral("/usr/bin/gnome-calculator"); });
    TfAddTools editor;
    editor.show();
    seleciona(editor, 1);
    editor.btnCancelClick(); // what a click in the list does
    editor.btnEdit->click();
    EXPECT_EQ(editor.edtTitle->text(), "Calculadora");
    EXPECT_FALSE(editor.edtTitle->isEnabled());
    EXPECT_EQ(editor.edtProgram->text(), "C:\\Windows\\calc.exe");
    EXPECT_FALSE(editor.btnNew->isEnabled());
    EXPECT_FALSE(editor.btnDelete->isEnabled());
    editor.btnFolder->click();
    EXPECT_EQ(editor.edtProgram->text(), "/usr/bin/gnome-calculator");
    EXPECT_EQ(editor.edtTitle->text(), "Calculadora"); // the title stays
    editor.btnAdd->click();
    EXPECT_EQ(valor("Key4"), "Calculadora");
    EXPECT_EQ(valor("Path4"), "/usr/bin/gnome-calculator");
    EXPECT_EQ(lista(editor), (QStringList{"A", "Calculadora"}));
    editor.close();
}

TEST_F(Ferramentas, MovesRewriteTheSlotsInDisplayedOrder)
{
    gravaSlots({{1, "A", "/p/a"}, {5, "B", "/p/b"}, {9, "C", "/p/c"}});
    {
        TfAddTools editor;
        editor.show();
        editor.FormActivate();
        seleciona(editor, 2);
        editor.btnUp->click(); // A C B
        EXPECT_EQ(lista(editor), (QStringList{"A", "C", "B"}));
        EXPECT_TRUE(editor.MakeRegistry);
        // a question in between does not forget the move
        editor.FormActivate();
        editor.btnDown->click(); // C is selected and goes down: A B C
        editor.btnUp->click();   // and back: A C B
        editor.btnUp->click();   // C A B
        EXPECT_EQ(lista(editor), (QStringList{"C", "A", "B"}));
        editor.btnExit->click();
    }
    const std::pair<const char *, const char *> esperado[] = {
        {"Key0", "C"}, {"Path0", "/p/c"}, {"Key1", "A"}, {"Path1", "/p/a"}, {"Key2", "B"}, {"Path2", "/p/b"},
        {"Key5", "(nada)"}, {"Key9", "(nada)"}, {"Path9", "(nada)"},
    };
    for (const auto &[chave, v] : esperado)
        EXPECT_EQ(valor(chave), QString(v)) << chave;

    // a move and Esc: the order is written too
    {
        TfAddTools editor;
        editor.show();
        seleciona(editor, 0);
        editor.btnDown->click();
        static_cast<QDialog &>(editor).reject();
    }
    EXPECT_EQ(valor("Key0"), "A");
    EXPECT_EQ(valor("Key1"), "C");
}

TEST_F(Ferramentas, TwentyToolsAtMost)
{
    QList<std::tuple<int, QString, QString>> todos;
    for (int i = 0; i < MAXIMO_FERRAMENTAS; ++i)
        todos.append({i, QStringLiteral("T%1").arg(i), QStringLiteral("/p/%1").arg(i)});
    gravaSlots(todos);
    TfAddTools editor;
    editor.show();
    editor.btnNew->click();
    EXPECT_EQ(mensagens, QStringList{"Limite esgotado"});
    EXPECT_FALSE(editor.edtTitle->isEnabled());
    editor.close();
}

TEST_F(Ferramentas, ConfigureCommandOpensTheEditorAndRebuildsTheMenu)
{
    TfMain janela;
    EXPECT_EQ(menu(janela), QStringList{"-"});
    QString titulo;
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto *editor = qobject_cast<TfAddTools *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        t.stop();
        titulo = editor->windowTitle();
        editor->btnNew->click();
        editor->edtProgram->setText("/usr/bin/xcalc");
        editor->btnAdd->click();
        editor->btnExit->click();
    });
    t.start(5);
    janela.mnuAddTools->trigger();
    EXPECT_EQ(titulo, "Configurar Ferramentas");
    EXPECT_FALSE(VariavelTela("TfAddTools"));
    EXPECT_EQ(menu(janela), (QStringList{"-", "xcalc=Path0"}));
}
