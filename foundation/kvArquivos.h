#pragma once
// Ini values, files and folders.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

class QListWidget;
class QWidget;

// Reads one value; a blank section or key leaves `valor` as it was, otherwise
// `valor` becomes the stored value or the default.
void LeIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao,
           QString &valor);
// Writes one value; a blank section or key writes nothing and gives true.
bool GravaIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor);

// Deletes a file, or the files a mask ("*.tmp") matches in its folder, inside
// the program's own folders only: regular files of this user's directly in
// the real folder, never through a folder another user made a link (see
// ApagaArquivosPasta). False when anything could not be deleted or the
// target lies elsewhere.
bool ApagaArquivo(const QString &nome);
// Moves exactly the file `nome` to the desktop's trash: its name is taken as
// it stands, "*" and "?" included. When the file is missing, the desktop's
// trash cannot be used (no usable data folder, ~/.local/share or
// $XDG_DATA_HOME) or the move fails, the file stays where it was, false is
// returned and `motivo` (when given) gets a Portuguese text for the user.
bool EnviaLixeira(const QString &nome, QString *motivo = nullptr);
// Deletes the files of one folder matching a mask (not in sub-folders,
// hidden files left), when the folder is one of the program's. A folder
// another user made a link (in a folder the users share, to a folder of
// this user's) is refused whole; one this user made a link is the folder it
// points to. Only regular files this user owns go: a link, a folder or
// another user's file is left (and the answer is false).
bool ApagaArquivosPasta(const QString &pasta, const QString &mascara);
// Size in bytes, or in KiB rounded up; -1 when the file does not exist.
qint64 TamanhoArquivo(const QString &nome, bool emBytes, bool limite);
// Adds the files of a folder matching a mask to a list box.
bool ListaArquivos(const QString &pasta, const QString &mascara, QListWidget *lista, bool caminhoCompleto);
// The same for several masks at once, the files in one name order.
bool ListaArquivos(const QString &pasta, const QStringList &mascaras, QListWidget *lista, bool caminhoCompleto);

QString IncluiBarra(const QString &caminho);
QString RemoveBarra(const QString &caminho);
// The longest file name the program writes (a typed one is cut to it).
constexpr int LIMITE_NOME_ARQUIVO = 100;
// A typed or stored text made fit to be part of a file name: path separators
// and the characters Windows refuses become "_", control characters are
// dropped, a run of dots becomes one dot, the ends are trimmed and at most
// LIMITE_NOME_ARQUIVO characters are kept; so the name never leaves its folder.
QString NomeArquivoSeguro(const QString &texto);
QString PastaTemporaria();
// Sets a file the program refused aside in its folder, under its name +
// ".rejeitado", or ".rejeitado-2", "-3"... when that name is taken: every
// copy refused stays for the user to see. Gives the name it took (no
// folder), empty when the file could not be renamed.
QString SeparaRejeitado(const QString &caminho);

// Puts the complete file `temporario` (written by a library that writes by
// name, as the workbooks are) in `destino`'s place in one step (for a link
// this user made, in the place of the file it points to: DestinoDaGravacao;
// `temporario` must be in that file's folder). It
// gets the permissions of a file written by QSaveFile (as the PDFs are):
// those of the file it replaces, or for a new file 0666 less the umask,
// since a temporary file is made readable by its owner only. On failure the
// temporary file is removed, an older `destino` stays as it was and false
// is returned.
bool ColocaNoLugar(const QString &temporario, const QString &destino);

// Writes `dados` as the whole file `arquivo` (a link of this user's: the
// file it points to; a link of another user's is replaced, what it points
// to never touched): into a new file of the same folder, synced, then
// named or renamed over it in one step, every write, the sync and the close checked,
// so a failure never leaves a short or empty file under the name (QSaveFile
// commits one when the bytes it buffered find the disk full). The file gets
// the permissions of the one it replaces, or for a new file 0666 less the
// umask. Empty when written; otherwise the temporary file is gone, an older
// `arquivo` stays as it was, and the answer is why (DescreveFalhaGravacao).
QString GravaArquivoInteiro(const QString &arquivo, const QByteArray &dados);
// Many files written as GravaArquivoInteiro writes one, in one batch: each
// is prepared (its bytes in a new file of its folder, no name yet, on their
// way to the disk), then ConcluiArquivos waits for all their bytes (the
// first sync commits the disk's journal for all of them), names each in its
// place and syncs their folders once. A file is written only once
// ConcluiArquivos says so; one dropped before that leaves nothing behind and
// an older file of its name as it was.
class TArquivoPreparado
{
public:
    static TArquivoPreparado Prepara(const QString &arquivo, const QByteArray &dados);
    TArquivoPreparado(TArquivoPreparado &&outro) noexcept;
    ~TArquivoPreparado();
    TArquivoPreparado(const TArquivoPreparado &) = delete;
    TArquivoPreparado &operator=(const TArquivoPreparado &) = delete;
    TArquivoPreparado &operator=(TArquivoPreparado &&) = delete;
    // Why it cannot be written (DescreveFalhaGravacao), empty so far.
    const QString &Falha() const { return prvFalha; }

private:
    TArquivoPreparado() = default;
    friend QStringList ConcluiArquivos(std::vector<TArquivoPreparado> &arquivos);
    void Falha(int erro);
    void Nomeia();
    QString prvAlvo;
    QByteArray prvDestino, prvTemporario, prvPasta;
    QString prvFalha;
    int prvFd = -1;
    bool prvSemNome = false, prvSubstitui = false;
};
// Puts the prepared files in place: their bytes synced before any is named,
// their folders synced once after: the answer of each, in their order
// (empty: written; otherwise why not, an older file of its name left as it
// was).
QStringList ConcluiArquivos(std::vector<TArquivoPreparado> &arquivos);
// The same, raising EKelvaran "Não foi possível gravar o arquivo …: " and
// the cause when the file could not be written whole.
void GravaArquivoInteiroOuFalha(const QString &arquivo, const QByteArray &dados);
// That message: "Não foi possível gravar o arquivo …: " and the cause.
QString MensagemFalhaGravacao(const QString &arquivo, const QString &falha);
// Why a file could not be written into its folder, from the system's error
// `erro` (errno), as the user reads it after "Não foi possível gravar o
// arquivo …: ": a full disk names the folder and the free space left, a
// folder this user may not write names it and what to do, a missing folder
// or a read-only disk name the folder.
QString DescreveFalhaGravacao(const QString &arquivo, int erro);
// The free space of the disk of a folder, as a user reads it ("0 bytes",
// "12 KB", "3,4 MB", "1,2 GB"); empty when the disk cannot be asked.
QString EspacoLivre(const QString &pasta);

QString PastaWindows();
bool UnidadePronta(const QString &unidade);

// True when `caminho` (resolved) lies inside one of the program's folders
// (a folder another user made a link counts as none of them).
bool DentroPastasPrograma(const QString &caminho);

// Folder picker.
class TBrowseFolderDialog
{
public:
    explicit TBrowseFolderDialog(QWidget *owner = nullptr) : prvOwner(owner) {}
    QString Title;
    bool Execute();
    const QString &Path() const { return prvPath; }

private:
    QWidget *prvOwner;
    QString prvPath;
};

// Lets the user pick a folder; only a confirmed choice changes `pasta`.
void SelecionaPasta(const QString &titulo, QString &pasta);
