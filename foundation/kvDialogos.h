#pragma once
// Questions, messages and thin wrappers of desktop services.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QFileDialog;
class QWidget;

// Kinds of message box, as the dialogs show them.
enum class TTipoMensagem { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// Result codes of the dialogs (6 Yes, 7 No, 1 OK, 2 Cancel).
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// The program's name, as its main window shows it: the one title of every
// message box and question of the program, whatever its kind (the box's
// icon tells a warning, an error, a notice or a question apart).
QString NomePrograma();
// Every message box and question of the program goes through here. A test
// can put its own answerer in place; it gets the kind, title, text and the
// result the focused button would give, and returns the result chosen.
using TRespondedorMensagem =
    std::function<int(TTipoMensagem tipo, const QString &titulo, const QString &texto, int padrao)>;
void DefineRespondedorMensagem(TRespondedorMensagem respondedor);
// With nobody at the screen (the program run by a script or a test), an
// error box would wait for a click that never comes: once `aoErro` is set,
// an error message is handed to it and no box is shown. Empty: boxes again.
void DefineErroSemOperador(std::function<void(const QString &texto)> aoErro);
// Called before every message box or question is shown (or answered by a
// test's answerer), while the user may act on other screens: the data
// module ends there a transaction that only read. Gives the one it replaces.
std::function<void()> DefineAntesDaMensagem(std::function<void()> antes);
// The text a message box shows: a text of more than LINHAS_MENSAGEM lines
// (a long line counted by the lines it wraps into) shows its first lines,
// how many more there are, and its last line (the question of a
// confirmation), so the box fits any screen with its buttons.
inline constexpr int LINHAS_MENSAGEM = 30;
QString MensagemNaTela(const QString &texto);
// Shows a message box (buttons OK, or Yes/No for a confirmation) titled
// with the program's name and gives the result code; the text as
// MensagemNaTela gives it (also to a test's answerer). `padrao` is the
// focused button, the one Enter presses: mrNo for a question whose Sim
// deletes.
// Once the program is asked to end (kvEncerramento.h) it shows nothing and
// answers at once: mrNo to a confirmation, mrOk to the others.
int ExibeMensagem(TTipoMensagem tipo, const QString &texto, int padrao = mrOk);
// A plain information box.
void ShowMessage(const QString &texto);

// Runs a command of a screen: a failure (the program's exception or any
// other) is shown in an error box, so no exception crosses the event loop.
void ExecutaProtegido(const std::function<void()> &comando);
// The command wrapped so that it runs through ExecutaProtegido (for signals).
std::function<void()> Protegido(std::function<void()> comando);

bool ConfirmaSimNao(const QString &mensagem, const QString &padrao);
bool ConfirmaPadrao(const QString &mensagem, int resultadoPadrao);
// Beeps and shows the pattern formatted with the arguments (%s %d %f %.Nf %%).
bool MensagemFormatada(const QString &padrao, const QVariantList &argumentos);
// The format routine of MensagemFormatada.
QString Formata(const QString &padrao, const QVariantList &argumentos);

// Network drives and control-panel applets do not exist here: a real letter
// or applet is answered with a message that the service is not available.
bool ConectaUnidadeRede(const QString &letra, const QString &caminhoRede, const QString &provedor,
                        const QString &senha, const QString &usuario);
bool DesconectaUnidadeRede(const QString &letra);
bool AbrePainelControle(const QString &applet);

// Places a dialog, at its laid-out size, centred on the program's main
// window (on the screen when there is none); call before showing it.
void CentralizaNaJanelaPrincipal(QWidget *janela);
// The same at the window's present size.
void CentraNaJanelaPrincipal(QWidget *janela);

// Sizes a file dialog so that a document's whole name and its date show:
// the detail view, as wide as the screen allows (up to a comfortable size),
// the name column taking the room the size, type and date columns leave.
void DimensionaDialogoArquivo(QFileDialog &dialogo);
// Opens a file, program or address with the desktop's program. When it
// cannot, says so (`mensagemFalha`, then the file or address and the reason)
// and returns false.
bool ExecutaArquivo(QWidget *dono, const QString &arquivo, const QString &mensagemFalha = QString());
// Opens a worksheet just written; when no program opens it, says where it
// was written and that it could not be shown. Returns whether it opened.
bool ExibePlanilha(QWidget *dono, const QString &arquivo);
// A worksheet just written, as the screen's "Exibir a planilha ao
// finalizar" says: opened (ExibePlanilha), or not opened and said where it
// was written ("Planilha gravada em "…"."): every file the program writes
// is named with its folder. The screen's warnings, when given, follow in
// the same message. Returns whether it opened.
bool ConcluiPlanilha(QWidget *dono, const QString &arquivo, bool exibir, const QStringList &avisos = {});
// Tests put their own opener in place so nothing is launched.
void DefineAbridorArquivos(std::function<bool(const QString &)> abridor);
// Nothing to clear: downloads keep no cache here.
bool LimpaCacheInternet(const QString &texto);
// Decodes a JPEG photograph and writes it as a bitmap; gives the bitmap's name
// ("" when the JPEG does not exist). A file that cannot be decoded raises EKelvaran.
QString JpegBmp(const QString &arquivoJpeg, const QString &arquivoBmp = QString());
// Prints lines of text on the default printer, with a title line first.
bool ImprimeTexto(const QStringList &linhas, const QString &titulo);
// The worksheet extension the program writes.
QString ExtensaoExcel();
