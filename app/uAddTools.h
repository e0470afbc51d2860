#pragma once
// The user's own tools under the "Ferramentas" menu: twenty numbered slots,
// each a title ("Key" + n) and a program or document ("Path" + n), kept in an
// ini file of the user's configuration folder whose section is the key path
// of the tools; and the editor "Configurar Ferramentas" that keeps them.
#include "screens/uFormPadrao.h"

#include <QList>
#include <QString>
#include <functional>

class QListWidget;
class QPushButton;
class QLabel;
class TqxEdit;

inline constexpr int MAXIMO_FERRAMENTAS = 20;
// The section of the tools in their ini file.
inline constexpr const char *CHAVE_FERRAMENTAS = "Software\\Zelnor\\Kelvaran\\Tools";

// The ini file of the tools (in the user's configuration folder).
QString ArquivoFerramentas();
// Tests point it elsewhere; an empty name restores the default.
void DefineArquivoFerramentas(const QString &arquivo);

struct TFerramenta
{
    int Slot = -1;
    QString Titulo;
    QString Programa;
};
// The filled slots (non-empty title), in slot order. False in `ok` when the
// file exists but cannot be read (nothing is given then).
QList<TFerramenta> LeFerramentas(bool *ok = nullptr);
// The program of one slot ("" when the slot is empty).
QString ProgramaFerramenta(int slot);
// Opens a tool: a program is started without arguments, a document with the
// desktop's program. False when it could not be started.
bool ExecutaFerramenta(const QString &programa);
// Tests put their own starter in place so nothing is launched.
void DefineIniciadorFerramentas(std::function<bool(const QString &)> iniciador);
// Tests answer the editor's open-file dialog (empty answer = cancelled).
void DefineEscolhaProgramaFerramenta(std::function<QString()> escolha);

class TfAddTools : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfAddTools(QWidget *parent = nullptr);

    QListWidget *listPrograms;
    TqxEdit *edtTitle, *edtProgram;
    QLabel *lblTitle, *lblProgram;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnExit, *btnCancel, *btnAdd, *btnFolder, *btnUp, *btnDown;
    // The order of the list changed and is written back at close.
    bool MakeRegistry = false;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnFolderClick();
    void btnAddClick();
    void btnCancelClick();
    void btnUpClick();
    void btnDownClick();

    void CarregaLista();
    QString RecuperaPrograma(const QString &titulo) const;
    void GravaFerramenta();
    void ExcluiFerramenta(const QString &titulo);
    void GravaOrdem();
    void LimpaEdicao();
    void AtualizaBotoes();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void edtProgramChange();
    void edtTitleChange();
    void EstadoEdicao(bool novo);
    bool prvAtivado = false;
    // the user typed the title of the entry being edited: the program chosen
    // after it no longer names it
    bool prvTituloDigitado = false;
};
