// The toolkit's own dialogs and menus speak Portuguese once the program's
// translations are installed; the program's own list stays on top.
#include "foundation/uTranslateVCL.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QStringList textos(const QWidget &w)
{
    QStringList r;
    for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
        r << b->text();
    for (const QLabel *l : w.findChildren<QLabel *>())
        r << l->text();
    return r;
}
} // namespace

TEST(Traducao, StandardDialogsAndMenusArePortuguese)
{
    ASSERT_TRUE(InstalaTraducaoDialogos()) << "qtbase_pt_BR.qm não encontrado (pacote qt6-translations-l10n)";

    QFileDialog arquivo(nullptr, QString(), QDir::tempPath());
    arquivo.setOption(QFileDialog::DontUseNativeDialog);
    arquivo.setFileMode(QFileDialog::ExistingFile);
    auto *botoes = arquivo.findChild<QDialogButtonBox *>();
    ASSERT_NE(botoes, nullptr);
    EXPECT_EQ(botoes->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    const QStringList doArquivo = textos(arquivo);
    for (const char *ingles : {"Look in:", "File &name:", "Files of type:"})
        EXPECT_FALSE(doArquivo.contains(QString::fromLatin1(ingles))) << ingles;

    QFontDialog fonte;
    fonte.setOption(QFontDialog::DontUseNativeDialog);
    fonte.setWindowTitle(QString());
    auto *botoesFonte = fonte.findChild<QDialogButtonBox *>();
    ASSERT_NE(botoesFonte, nullptr);
    EXPECT_EQ(botoesFonte->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(textos(fonte).contains(QStringLiteral("&Font")));

    // the program's own texts win where both have one
    QMessageBox pergunta;
    pergunta.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(pergunta.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(pergunta.button(QMessageBox::No)->text(), QStringLiteral("&Não"));

    // the MDI window menu and an edit box's context menu
    QMdiArea area;
    QMdiSubWindow *sw = area.addSubWindow(new QWidget);
    QStringList doMenu;
    for (QAction *a : sw->systemMenu()->actions())
        if (!a->isSeparator())
            doMenu << a->text().remove('&');
    EXPECT_TRUE(doMenu.contains(QStringLiteral("Restaurar"))) << doMenu.join('|').toStdString();
    for (const char *ingles : {"Restore", "Move", "Size", "Minimize", "Maximize", "Stay on Top", "Close"})
        EXPECT_FALSE(doMenu.contains(QString::fromLatin1(ingles))) << ingles;
    QLineEdit edit(QStringLiteral("texto"));
    std::unique_ptr<QMenu> contexto(edit.createStandardContextMenu());
    QStringList doContexto;
    for (QAction *a : contexto->actions())
        if (!a->isSeparator())
            doContexto << a->text().section('\t', 0, 0).remove('&');
    for (const char *ingles : {"Copy", "Select All", "Paste", "Cut"})
        EXPECT_FALSE(doContexto.contains(QString::fromLatin1(ingles))) << ingles;
}
