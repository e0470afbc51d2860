#include "data/screens/uTabelasIndexar.h"

#include "data/uIndices.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

TfTabelasIndexar *fTabelasIndexar = nullptr;

TfTabelasIndexar::TfTabelasIndexar(QWidget *parent) : TfPadraoIndex(parent)
{
    setObjectName(QStringLiteral("fTabelasIndexar"));
    // the restore command is this screen's own: it is shown here
    MostraBotao(btnRestore, true);
}

void TfTabelasIndexar::FormActivate()
{
    TfPadraoIndex::FormActivate();
    if (TfdmKelvaran *dm = Banco())
        AliasName = dm->NomeConexao();
}

void TfTabelasIndexar::FormClose()
{
    TfPadraoIndex::FormClose();
    if (pubBSalvarFonte
        && ConfirmaSimNao(QStringLiteral("As configurações da fonte foram alteradas.\r\nSalvar as novas configurações?"),
                          QStringLiteral("YES")))
        SaveFontSettings();
    pubBSalvarFonte = false;
}

void TfTabelasIndexar::RestauraTabela(const QString &nome)
{
    TfdmKelvaran *dm = Banco();
    if (dm && RestauraIndices(*dm, nome))
        AdicionaLog(QStringLiteral("Índices da tabela ") + nome + QStringLiteral(" restaurados com sucesso!"), Qt::black,
                    false);
    else
        AdicionaLog(QStringLiteral("Não foi possível restaurar os índices da tabela ") + nome + QStringLiteral("!"),
                    QColor(255, 0, 0), true);
}

void TfTabelasIndexar::btnRestoreClick()
{
    Memo->clear();
    AdicionaLog(QStringLiteral("Restauração iniciada...\r\n"));
    HabilitaBotao(btnIndex, false);
    HabilitaBotao(btnRestore, false);
    for (const int i : Selecionadas()) {
        RestauraTabela(ListBox->item(i)->text());
        ListBox->item(i)->setSelected(false);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // the mark button's mode goes back to marking every table
    HabilitaComandos(false, QStringLiteral("Marcar todas"));
    AdicionaLog(QStringLiteral("\r\nRestauração concluída!"), Qt::black, false);
}
