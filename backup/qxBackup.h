#pragma once
// Reader of the older ".kvk" archives (data blocks signed "KV1", names in the
// ANSI code page): lists and restores them; it never writes one.
#include "backup/qxArquivoBase.h"

class TqxBackup : public TZArquivoBase
{
public:
    enum TCompressionLevel { clNone, clFastest, clDefault, clMax };
    enum TZBackupOption { boFull, boAppend };
    enum TZRestoreOption { roOverride, roUpdate, roNoOverwrite, roNewer, roExistingNewer };
    enum TZLanguage { lgPortuguese, lgEnglish };
    enum TZFileEntry { feCreate, feNoCreate };
    enum TZOperation { opNone, opBackup, opRestore };
    enum TZRestorePath { rpOriginal, rpRelative, rpAbsolute };

    using TZOnStartBackup = std::function<void(TqxBackup *Sender, const QString &PathName, const QString &Drive,
                                               bool &Action, QStringList &FileList)>;
    using TZOnFinishBackup = std::function<void(TqxBackup *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnStartRestore =
        std::function<void(TqxBackup *Sender, const QString &PathName, const QString &Drive, bool &Action)>;
    using TZOnFinishRestore = std::function<void(TqxBackup *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnCompressFile = std::function<void(TqxBackup *Sender, const QString &FileName, bool &Action)>;
    using TZOnDecompressFile = std::function<void(TqxBackup *Sender, const QString &CurrentFile,
                                                  const QString &OriginalFile, bool &Action)>;
    using TZOnFileProgress = std::function<void(TqxBackup *Sender, const QString &FileName, quint16 Percent,
                                                TZOperation Operation, bool &Action)>;
    using TZOnExpectDisk = std::function<void(TqxBackup *Sender, int Segment, const QString &Drive,
                                              TZOperation Operation, bool &Action)>;
    using TZOnDisplayMessage =
        std::function<void(TqxBackup *Sender, const QString &msg, TZOperation Operation, bool &Action)>;
    using TZOnGetFileEntry = std::function<void(TqxBackup *Sender, const QString &CurrentFile, const QString &FileDate,
                                                const QString &FileTime, qint64 FileSize, qint64 TotalSize)>;
    using TZOnFindFiles = std::function<void(TqxBackup *Sender, const QString &CurrentFile, const QString &FileDate,
                                             const QString &FileTime, qint64 FileSize, bool &Action)>;

    TqxBackup() : TZArquivoBase(Formato::Kvk) {}

    TZBackupOption BackupOption() const { return TZBackupOption(FBackupOption); }
    void SetBackupOption(TZBackupOption v) { FBackupOption = v; }
    TZRestoreOption RestoreOption() const { return TZRestoreOption(FRestoreOption); }
    void SetRestoreOption(TZRestoreOption v) { FRestoreOption = v; }
    TCompressionLevel CompressionLevel() const { return TCompressionLevel(FCompressionLevel); }
    void SetCompressionLevel(TCompressionLevel v) { FCompressionLevel = v; }
    TZLanguage Language() const { return TZLanguage(FLanguage); }
    void SetLanguage(TZLanguage v) { FLanguage = v; }
    TZFileEntry FileEntry() const { return TZFileEntry(FFileEntry); }
    void SetFileEntry(TZFileEntry v) { FFileEntry = v; }
    TZRestorePath RestorePath() const { return TZRestorePath(FRestorePath); }
    void SetRestorePath(TZRestorePath v) { FRestorePath = v; }

    TZOnStartBackup OnStartBackup;
    TZOnFinishBackup OnFinishBackup;
    TZOnStartRestore OnStartRestore;
    TZOnFinishRestore OnFinishRestore;
    TZOnCompressFile OnCompressFile;
    TZOnDecompressFile OnDecompressFile;
    TZOnFileProgress OnFileProgress;
    TZOnExpectDisk OnExpectDisk;
    TZOnDisplayMessage OnDisplayMessage;
    TZOnGetFileEntry OnGetFileEntry;
    TZOnFindFiles OnFindFiles;

protected:
    void EvStartBackup(const QString &PathName, const QString &Drive, bool &Action, QStringList &FileList) override;
    void EvFinishBackup(const QString &PathName, const QString &Drive) override;
    void EvStartRestore(const QString &PathName, const QString &Drive, bool &Action) override;
    void EvFinishRestore(const QString &PathName, const QString &Drive) override;
    void EvDecompressFile(const QString &CurrentFile, const QString &OriginalFile, bool &Action) override;
    void EvFileProgress(const QString &FileName, quint16 Percent, int Operation, bool &Action) override;
    bool EvExpectDisk(int Segment, const QString &Drive, int Operation, bool &Action) override;
    bool EvDisplayMessage(const QString &msg, int Operation, bool &Action) override;
    void EvGetFileEntry(const QString &CurrentFile, const QString &FileDate, const QString &FileTime, qint64 FileSize,
                        qint64 TotalSize) override;
    void EvFindFiles(const QString &CurrentFile, const QString &FileDate, const QString &FileTime, qint64 FileSize,
                     bool &Action) override;
};
