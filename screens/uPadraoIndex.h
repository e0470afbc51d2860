#pragma once
// The base of the modal re-index screen "Indexar Tabelas": the tables of the
// database in a list with multiple selection, the commands to mark them all,
// rebuild their indexes and restore them, and a coloured log. The log's font
// is kept in the settings file ([SETTINGS] "Index Font*").
#include "screens/uFormPadrao.h"

#include <QColor>
#include <QFont>
#include <functional>

class QFontDialog;
class QListWidget;
class QSplitter;
class QTextEdit;
class QToolBar;
class QToolButton;
class TfdmKelvaran;

class TfPadraoIndex : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfPadraoIndex(QWidget *parent = nullptr);

    // The database whose tables are listed (its connection name); the data
    // module that reaches it, the program's own when none is given.
    QString AliasName;
    TfdmKelvaran *DBObject = nullptr;
    // True once the user changed the font while the screen is open.
    bool pubBSalvarFonte = false;

    QToolBar *ToolBar;
    QToolButton *btnMark, *btnIndex, *btnRestore, *btnFont, *btnExit;
    QListWidget *ListBox;
    QSplitter *Splitter;
    QTextEdit *Memo;
    QFontDialog *FontDialog;
    // Shows the font dialog over the given font; gives true and the chosen
    // font when the user confirmed it. Tests put their own in place.
    std::function<bool(QFont &)> ExecutaDialogoFonte;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // Writes the log's font (the one last applied or chosen) and colour to
    // the settings.
    void SaveFontSettings();
    // Reads the saved font and gives it to the list and the log.
    void AplicaFonteSalva();

    void btnMarkClick();
    void btnIndexClick();
    virtual void btnRestoreClick();
    void btnFontClick();
    void btnExitClick();
    void ListBoxClick();

    // The hint that tells the mark button's mode.
    QString HintMarcar() const;

protected:
    TfdmKelvaran *Banco() const;
    // Adds text to the log in a colour and weight; "\r\n" starts a new line.
    void AdicionaLog(const QString &texto, const QColor &cor = Qt::black, bool negrito = false);
    // The selected tables, in list order.
    QList<int> Selecionadas() const;
    void HabilitaComandos(bool habilita, const QString &hintMarcar);
    // Enables a tool-bar button (through its action, which the tool bar
    // follows).
    void HabilitaBotao(QToolButton *botao, bool habilita);
    void MostraBotao(QToolButton *botao, bool mostra);

private:
    void IndexaTabela(const QString &nome);
    void RestauraTabela(const QString &nome);
    QColor prvCorFonte = Qt::black;
    QFont prvFonte;
    bool prvListaPreenchida = false;
};

// Text of a font style in the settings: "N" then "B;" "I;" "U;" "S;".
QString EstiloFonteTexto(const QFont &fonte);
// Applies the styles whose letter occurs in the text.
void AplicaEstiloFonte(QFont &fonte, const QString &estilo);
// A colour as the settings keep it: red + green x 256 + blue x 65536;
// negative numbers are system colours (taken as the text colour).
QString CorFonteTexto(const QColor &cor);
QColor CorFonteDeTexto(const QString &texto);
