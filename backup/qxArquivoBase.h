#pragma once
// Common engine of the two archive components: the current archive (".qxk",
// names in UTF-16) and the legacy one (".kvk", names in the ANSI code page).
// It depends on QtCore and zlib only, so the self-extractor can link it alone.
#include "foundation/kvAnsi.h"

#include <QString>
#include <QStringList>
#include <QDateTime>
#include <QHash>
#include <functional>
#include <memory>

class QIODevice;
class QFile;

namespace qxArquivo {

// Largest size one int32 field of the format holds.
constexpr qint64 TamanhoMaximo = 2147483647;
// Bytes of one chunk, before and after compression.
constexpr int TamanhoBloco = 16384;
// Bytes of content the writer puts in one chunk: few enough that the chunk's
// zlib stream, even of incompressible data at level 0, fits TamanhoBloco.
constexpr int TamanhoEntradaChunk = 16320;

// MS-DOS date-time (high 16 bits the date, low 16 bits the time) of a local
// time; dates before 1980 or after 2107 are held at the nearest end.
quint32 DataHoraDos(const QDateTime &local);
// Local time of an MS-DOS date-time; invalid when its fields are not a date.
QDateTime DataHoraDeDos(quint32 dos);

} // namespace qxArquivo

class TZArquivoBase
{
public:
    TZArquivoBase(const TZArquivoBase &) = delete;
    TZArquivoBase &operator=(const TZArquivoBase &) = delete;

    // The file name of the archive (only its file-name part is kept; blank
    // gives the default name).
    QString ArchiveName() const { return FArchiveName; }
    void SetArchiveName(const QString &valor);
    // The folder of the archive; a value without a folder part gives the
    // process's current directory.
    QString ArchivePath() const { return FArchivePath; }
    void SetArchivePath(const QString &valor);
    QString Version() const { return QStringLiteral("1.0"); }
    void SetVersion(const QString &) {}

    int FileCount() const { return FFileCount; }
    qint64 FileBytes() const { return FFileBytes; }
    int FilesWorked() const { return FFilesWorked; }

    // Folders into which a restore to the stored paths may write (the
    // program's own folders, set by the program). A stored path outside all
    // of them is refused.
    QStringList PastasPermitidas() const { return prvPastasPermitidas; }
    void SetPastasPermitidas(const QStringList &pastas) { prvPastasPermitidas = pastas; }

    // A file archived under its own name and date but read from another one
    // (the copy of a database that is in use); an empty source removes it.
    void DefineFonte(const QString &arquivado, const QString &fonte);

    // Called inside the loops after each chunk, so a screen can keep painting
    // and let its Cancel button call StopOperation.
    std::function<void()> OnProcessMessages;

    // Listing of the catalog; Source ":STREAM" reads the stream lent by
    // GetStreamFileEntry. The result is the sum of the catalogued sizes.
    qint64 GetFileEntry(QStringList &FileList, const QString &Source);
    // Restores the archive; FileList, when given, selects entries.
    bool StartRestore(const QString &RestorePath, const QStringList *FileList, const QString &Source);

    bool Working() const;
    void StopOperation() { WorkAction = false; }
    // Why the last restore or listing failed, in Portuguese for the user:
    // what was wrong and in which entry (one line per refused file); empty
    // when it did not fail.
    QString MotivoFalha() const;
    int GetCompressionRate() const;
    // The last backup failed because the disk of its archive was full, and
    // the folder the archive was being written to.
    bool FaltouEspaco() const { return prvSemEspaco; }
    QString PastaDoArquivo() const { return prvPastaArquivo; }
    void DisplayMessage(int idMsg, bool &Action);
    QString GetMessageText(int idMsg) const;

    // The n-th field (from 1) of a text split at one character.
    static QString GetField(const QString &texto, int n, QChar separador);

    // Where a message goes when no OnDisplayMessage handler is assigned (the
    // program installs a message box; by default it goes to the log).
    static void DefineCaixaMensagem(std::function<void(const QString &)> caixa);

protected:
    enum class Formato { Qxk, Kvk };
    // Ordinals shared by the enumerations of both components.
    enum { opNone_ = 0, opBackup_ = 1, opRestore_ = 2 };

    explicit TZArquivoBase(Formato formato);
    virtual ~TZArquivoBase();

    // Writing (only the current format writes).
    bool StartBackup(const QStringList &FileList, const QString &Target);
    bool StartStreamBackup(const QStringList &FileList, QIODevice *OutStrm);
    bool StartStreamRestore(const QString &RestorePath, QIODevice *Source, const QStringList *FileList);
    qint64 GetStreamFileEntry(QStringList &FileList, QIODevice *Source);
    void GetBackupFiles();

    // A volume size applies when the archive's drive is a floppy disk drive.
    virtual bool IsFloppyDrive() const;

    // Events, forwarded by each component to its own handlers.
    virtual void EvStartBackup(const QString &PathName, const QString &Drive, bool &Action, QStringList &FileList) = 0;
    virtual void EvFinishBackup(const QString &PathName, const QString &Drive) = 0;
    virtual void EvStartRestore(const QString &PathName, const QString &Drive, bool &Action) = 0;
    virtual void EvFinishRestore(const QString &PathName, const QString &Drive) = 0;
    virtual void EvDecompressFile(const QString &CurrentFile, const QString &OriginalFile, bool &Action) = 0;
    virtual void EvFileProgress(const QString &FileName, quint16 Percent, int Operation, bool &Action) = 0;
    virtual bool EvExpectDisk(int Segment, const QString &Drive, int Operation, bool &Action) = 0; // false: not assigned
    virtual bool EvDisplayMessage(const QString &msg, int Operation, bool &Action) = 0;               // false: not assigned
    virtual void EvGetFileEntry(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                                qint64 FileSize, qint64 TotalSize) = 0;
    virtual void EvFindFiles(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                             qint64 FileSize, bool &Action) = 0;

    // Settings, as the ordinals of the components' enumerations.
    int FBackupOption = 0;
    int FRestoreOption = 0;
    int FCompressionLevel = 2;
    int FLanguage = 0;
    int FFileEntry = 0;
    int FRestorePath = 0;

    int Operation = opNone_;
    bool WorkAction = true;

private:
    struct Leitura;
    struct Escrita;

    QString GetArchiveFullName();
    QString NomePadrao() const;
    void AddFiles(const QString &item, int profundidade);
    bool JaListado(const QString &candidato) const;
    void Acrescenta(const QString &caminho);
    bool CompressFileData(QIODevice &entrada);
    void FalhaBackup(int idMsg);
    bool AbreVolumeSeguinte();
    bool EscreveCatalogo(const QByteArray &catalogo, quint32 data);
    // `soConfere`: only the pass that checks every entry runs, writing
    // nothing, with no event and no message; the result says whether the
    // archive is whole (MotivoFalha says why not).
    bool RestauraCore(const QString &RestorePath, const QStringList *FileList, QIODevice *lent,
                      bool soConfere = false);
    qint64 ListaCore(QStringList &FileList, QIODevice *lent);
    bool LeCatalogo(Leitura &le, QByteArray &catalogo, QString &ultimoNome);
    static bool AssinaturaOk(Leitura &le);
    bool LeChunksCatalogo(Leitura &le, QByteArray &catalogo);
    void MostraCaixa(const QString &texto);
    bool MostraMensagem(int idMsg, bool &Action);
    void Processa();
    quint16 Percentual() const;
    void ReportaRecusa(const QString &nome);
    void AnotaMotivo(const QString &texto);

    Formato prvFormato;
    int FFileCount = 0;
    qint64 FFileBytes = 0;
    int FFilesWorked = 0;
    QString FArchiveName;
    QString FArchivePath;
    QStringList prvPastasPermitidas;
    QHash<QString, QString> prvFontes; // archived name -> file read

    QStringList BackupFiles;
    QHash<QString, QStringList> prvIndice; // BackupFiles by case-folded name
    qint64 FileSize = 0;
    int idMessage = 0;
    qint64 PercentSize = 0;
    int SegmentNumber = 1;
    qint64 SegmentSize = 0;
    qint64 TotalCompressed = 0;
    QString BackupName;
    QString CurrentFile;
    QString Drive;
    QStringList prvMotivo;
    bool prvSemEspaco = false;
    QString prvPastaArquivo;
    QIODevice *InputStream = nullptr;
    QIODevice *OutputStream = nullptr;

    std::unique_ptr<Escrita> prvEscrita;
};
