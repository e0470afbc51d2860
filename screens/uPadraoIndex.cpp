#include "screens/uPadraoIndex.h"

#include "components/qxDialogoFonte.h"
#include "data/uIndices.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "screens/uListaAba.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QFontDialog>
#include <QListWidget>
#include <QSplitter>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SECAO = QStringLiteral("SETTINGS");
const QString MARCAR = QStringLiteral("Marcar todas");
const QString DESMARCAR = QStringLiteral("Desmarcar todas");

QColor vermelho()
{
    return QColor(255, 0, 0);
}

} // namespace

QString EstiloFonteTexto(const QFont &fonte)
{
    QString r = QStringLiteral("N");
    if (fonte.bold())
        r += QStringLiteral("B;");
    if (fonte.italic())
        r += QStringLiteral("I;");
    if (fonte.underline())
        r += QStringLiteral("U;");
    if (fonte.strikeOut())
        r += QStringLiteral("S;");
    return r;
}

void AplicaEstiloFonte(QFont &fonte, const QString &estilo)
{
    fonte.setBold(estilo.contains(QLatin1Char('B')));
    fonte.setItalic(estilo.contains(QLatin1Char('I')));
    fonte.setUnderline(estilo.contains(QLatin1Char('U')));
    fonte.setStrikeOut(estilo.contains(QLatin1Char('S')));
}

QString CorFonteTexto(const QColor &cor)
{
    return QString::number(qint64(cor.red()) + qint64(cor.green()) * 256 + qint64(cor.blue()) * 65536);
}

QColor CorFonteDeTexto(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return QColor();
    if (v < 0)
        return QApplication::palette().color(QPalette::WindowText);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TfPadraoIndex::TfPadraoIndex(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fPadraoIndex"));
    setMinimumSize(520, 390);
    auto *l = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    btnMark = BotaoBarra(ToolBar, "btnMark", MARCAR, MARCAR);
    btnIndex = BotaoBarra(ToolBar, "btnIndex", QStringLiteral("Indexar"), QStringLiteral("Indexar"));
    btnRestore = BotaoBarra(ToolBar, "btnRestore", QStringLiteral("Restaurar"), QStringLiteral("Restaurar"));
    btnFont = BotaoBarra(ToolBar, "btnFont", QStringLiteral("Fonte"), QStringLiteral("Alterar fonte"));
    ToolBar->addSeparator();
    btnExit = BotaoBarra(ToolBar, "btnExit", QStringLiteral("Sair"), QStringLiteral("Sair"));
    HabilitaBotao(btnIndex, false);
    HabilitaBotao(btnRestore, false);
    MostraBotao(btnRestore, false);
    l->addWidget(ToolBar);

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    ListBox = new QListWidget(Splitter);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setSelectionMode(QAbstractItemView::MultiSelection);
    Memo = new QTextEdit(Splitter);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Splitter->addWidget(ListBox);
    Splitter->addWidget(Memo);
    Splitter->setStretchFactor(1, 1);
    l->addWidget(Splitter, 1);

    FontDialog = new QFontDialog(this);
    FontDialog->setObjectName(QStringLiteral("FontDialog"));
    // the font and its colour are chosen together: the colour is kept with the font
    ExecutaDialogoFonte = [this](QFont &fonte) {
        QColor cor = prvCorFonte;
        if (!EscolheFonteCor(this, QStringLiteral("Fonte"), fonte, cor))
            return false;
        prvCorFonte = cor;
        return true;
    };

    auto liga = [this](QToolButton *b, void (TfPadraoIndex::*f)()) {
        connect(b, &QToolButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const EKelvaran &e) {
                ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
            } catch (const std::exception &e) {
                ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
            }
        });
    };
    liga(btnMark, &TfPadraoIndex::btnMarkClick);
    liga(btnIndex, &TfPadraoIndex::btnIndexClick);
    liga(btnRestore, &TfPadraoIndex::btnRestoreClick);
    liga(btnFont, &TfPadraoIndex::btnFontClick);
    liga(btnExit, &TfPadraoIndex::btnExitClick);
    connect(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
}

TfdmKelvaran *TfPadraoIndex::Banco() const
{
    return DBObject ? DBObject : fdmKelvaran;
}

void TfPadraoIndex::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Indexar Tabelas"));
    pubBSalvarFonte = false;
}

void TfPadraoIndex::FormShow()
{
    TfFormPadrao::FormShow();
    if (glbAlturaAreaTrabalho > 0 && glbLarguraAreaTrabalho > 0)
        setMaximumSize(std::max(glbLarguraAreaTrabalho, minimumWidth()),
                       std::max(glbAlturaAreaTrabalho, minimumHeight()));
    AplicaFonteSalva();
}

void TfPadraoIndex::FormActivate()
{
    TfFormPadrao::FormActivate();
    // the list is filled once per opening, so that activating the window
    // again (after the font dialog, say) keeps the user's selection
    if (prvListaPreenchida)
        return;
    prvListaPreenchida = true;
    ListBox->clear();
    TfdmKelvaran *dm = Banco();
    if (!dm || !dm->Conectado())
        return;
    for (const QString &t : dm->ListaTabelas())
        ListBox->addItem(t + QStringLiteral(".db"));
}

void TfPadraoIndex::FormClose()
{
    TfFormPadrao::FormClose();
    if (HelpContext != 0)
        glbContextoAjuda = 10;
    prvListaPreenchida = false;
}

QString TfPadraoIndex::HintMarcar() const
{
    return btnMark->toolTip();
}

void TfPadraoIndex::HabilitaBotao(QToolButton *botao, bool habilita)
{
    for (QAction *a : ToolBar->actions())
        if (ToolBar->widgetForAction(a) == botao)
            a->setEnabled(habilita);
    botao->setEnabled(habilita);
}

void TfPadraoIndex::MostraBotao(QToolButton *botao, bool mostra)
{
    for (QAction *a : ToolBar->actions())
        if (ToolBar->widgetForAction(a) == botao)
            a->setVisible(mostra);
}

void TfPadraoIndex::HabilitaComandos(bool habilita, const QString &hintMarcar)
{
    HabilitaBotao(btnIndex, habilita);
    HabilitaBotao(btnRestore, habilita);
    btnMark->setToolTip(hintMarcar);
    btnMark->setText(hintMarcar);
}

QList<int> TfPadraoIndex::Selecionadas() const
{
    QList<int> r;
    for (int i = 0; i < ListBox->count(); ++i)
        if (ListBox->item(i)->isSelected())
            r << i;
    return r;
}

void TfPadraoIndex::AdicionaLog(const QString &texto, const QColor &cor, bool negrito)
{
    QTextCursor c(Memo->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    const QStringList partes = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (!Memo->document()->isEmpty())
        c.insertBlock(QTextBlockFormat(), f);
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), f);
        c.setCharFormat(f);
        c.insertText(partes[i], f);
    }
    Memo->setTextCursor(c);
    Memo->ensureCursorVisible();
    // the newest line shows from its start, not scrolled to its end
    if (QScrollBar *h = Memo->horizontalScrollBar())
        h->setValue(h->minimum());
}

void TfPadraoIndex::btnMarkClick()
{
    Memo->clear();
    if (HintMarcar() == MARCAR) {
        if (ListBox->count() == 0)
            return;
        ListBox->selectAll();
        HabilitaComandos(true, DESMARCAR);
    } else {
        ListBox->clearSelection();
        HabilitaComandos(false, MARCAR);
    }
}

void TfPadraoIndex::ListBoxClick()
{
    if (!Selecionadas().isEmpty())
        HabilitaComandos(true, DESMARCAR);
}

void TfPadraoIndex::IndexaTabela(const QString &nome)
{
    TfdmKelvaran *dm = Banco();
    const TResultadoIndexacao r = dm ? RegeneraIndices(*dm, nome) : TResultadoIndexacao::NaoAberta;
    switch (r) {
    case TResultadoIndexacao::NaoAberta:
        AdicionaLog(QStringLiteral("Não foi possível indexar a tabela ") + nome + QStringLiteral("!"), vermelho(), false);
        break;
    case TResultadoIndexacao::Falhou:
        AdicionaLog(QStringLiteral("Não foi possível indexar a tabela ") + nome + QStringLiteral("!"), vermelho(), true);
        break;
    case TResultadoIndexacao::Indexada:
        AdicionaLog(QStringLiteral("Tabela ") + nome + QStringLiteral(" indexada com sucesso!"), Qt::black, false);
        break;
    }
}

void TfPadraoIndex::btnIndexClick()
{
    Memo->clear();
    if (!pubBSalvarFonte)
        AplicaFonteSalva();
    AdicionaLog(QStringLiteral("Reindexação iniciada...\r\n"), prvCorFonte, false);
    HabilitaBotao(btnIndex, false);
    HabilitaBotao(btnRestore, false);
    for (const int i : Selecionadas()) {
        IndexaTabela(ListBox->item(i)->text());
        ListBox->item(i)->setSelected(false);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    HabilitaComandos(false, MARCAR);
    AdicionaLog(QStringLiteral("\r\nReindexação concluída!"), Qt::black, false);
}

void TfPadraoIndex::RestauraTabela(const QString &nome)
{
    TfdmKelvaran *dm = Banco();
    QStringList indices;
    try {
        if (!dm)
            throw EKelvaran(QStringLiteral("Sem banco de dados."));
        indices = ListaIndicesTabela(*dm, nome);
    } catch (const std::exception &) {
        AdicionaLog(QStringLiteral("Não foi possível restaurar os índices da ") + nome + QStringLiteral("!"), vermelho(), true);
        return;
    }
    for (const QString &linha : indices) {
        try {
            AdicionaIndice(*dm, nome, linha);
        } catch (const std::exception &) {
            AdicionaLog(QStringLiteral("Não foi possível restaurar os índices da tabela ") + nome + QStringLiteral("!"),
                        vermelho(), false);
            return;
        }
    }
    AdicionaLog(QStringLiteral("Índices da tabela ") + nome + QStringLiteral(" restaurados com sucesso!"), Qt::black, false);
}

void TfPadraoIndex::btnRestoreClick()
{
    Memo->clear();
    if (!pubBSalvarFonte)
        AplicaFonteSalva();
    AdicionaLog(QStringLiteral("Restauração iniciada...\r\n"), prvCorFonte, false);
    HabilitaBotao(btnIndex, false);
    HabilitaBotao(btnRestore, false);
    for (const int i : Selecionadas()) {
        RestauraTabela(ListBox->item(i)->text());
        ListBox->item(i)->setSelected(false);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    HabilitaComandos(false, MARCAR);
    AdicionaLog(QStringLiteral("\r\nRestauração concluída!"), Qt::black, false);
}

void TfPadraoIndex::btnFontClick()
{
    QFont fonte = Memo->font();
    if (!ExecutaDialogoFonte || !ExecutaDialogoFonte(fonte))
        return;
    prvFonte = fonte;
    FontDialog->setCurrentFont(fonte);
    ListBox->setFont(fonte);
    Memo->setFont(fonte);
    pubBSalvarFonte = true;
}

void TfPadraoIndex::btnExitClick()
{
    Fechar();
}

void TfPadraoIndex::AplicaFonteSalva()
{
    QString nome, tamanho, cor, estilo;
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Index FontName"), QString(), nome);
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Index FontSize"), QString(), tamanho);
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Index FontColor"), QString(), cor);
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Index FontStyle"), QString(), estilo);
    QFont fonte = Memo->font();
    if (!nome.trimmed().isEmpty())
        fonte.setFamily(nome.trimmed());
    bool ok = false;
    const int pontos = tamanho.trimmed().toInt(&ok);
    if (ok && pontos > 0)
        fonte.setPointSize(pontos);
    if (const QColor c = CorFonteDeTexto(cor); c.isValid())
        prvCorFonte = c;
    AplicaEstiloFonte(fonte, estilo);
    prvFonte = fonte;
    FontDialog->setCurrentFont(fonte);
    ListBox->setFont(fonte);
    Memo->setFont(fonte);
}

void TfPadraoIndex::SaveFontSettings()
{
    const QFont &fonte = prvFonte;
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Index FontName"), fonte.family());
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Index FontSize"), QString::number(fonte.pointSize()));
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Index FontColor"), CorFonteTexto(prvCorFonte));
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Index FontStyle"), EstiloFonteTexto(fonte));
}
