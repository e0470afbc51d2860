#pragma once
// The backup archive component: writes and reads ".qxk" archives (data
// blocks signed "QX1", names in UTF-16), to and from files or streams.
#include "backup/qxArquivoBase.h"

class Tqx2Backup : public TZArquivoBase
{
public:
    enum T2CompressionLevel { clNone, clFastest, clDefault, clMax };
    enum TZBackupOption { bo2Full, bo2Append };
    enum TZRestoreOption { ro2Override, ro2Update, ro2NoOverwrite, ro2Newer, ro2ExistingNewer };
    enum TZLanguage { lg2Portuguese, lg2English };
    enum TZFileEntry { fe2Create, fe2NoCreate };
    enum TZOperation { op2None, op2Backup, op2Restore };
    enum TZRestorePath { rp2Original, rp2Relative, rp2Absolute };

    using TZOnStartBackup = std::function<void(Tqx2Backup *Sender, const QString &PathName, const QString &Drive,
                                               bool &Action, QStringList &FileList)>;
    using TZOnFinishBackup = std::function<void(Tqx2Backup *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnStartRestore =
        std::function<void(Tqx2Backup *Sender, const QString &PathName, const QString &Drive, bool &Action)>;
    using TZOnFinishRestore = std::function<void(Tqx2Backup *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnCompressFile = std::function<void(Tqx2Backup *Sender, const QString &FileName, bool &Action)>;
    using TZOnDecompressFile = std::function<void(Tqx2Backup *Sender, const QString &CurrentFile,
                                                  const QString &OriginalFile, bool &Action)>;
    using TZOnFileProgress = std::function<void(Tqx2Backup *Sender, const QString &FileName, quint16 Percent,
                                                TZOperation Operation, bool &Action)>;
    using TZOnExpectDisk = std::function<void(Tqx2Backup *Sender, int Segment, const QString &Drive,
                                              TZOperation Operation, bool &Action)>;
    using TZOnDisplayMessage =
        std::function<void(Tqx2Backup *Sender, const QString &msg, TZOperation Operation, bool &Action)>;
    using TZOnGetFileEntry = std::function<void(Tqx2Backup *Sender, const QString &CurrentFile, const QString &FileDate,
                                                const QString &FileTime, qint64 FileSize, qint64 TotalSize)>;
    using TZOnFindFiles = std::function<void(Tqx2Backup *Sender, const QString &CurrentFile, const QString &FileDate,
                                             const QString &FileTime, qint64 FileSize, bool &Action)>;

    Tqx2Backup() : TZArquivoBase(Formato::Qxk) {}

    TZBackupOption BackupOption() const { return TZBackupOption(FBackupOption); }
    void SetBackupOption(TZBackupOption v) { FBackupOption = v; }
    TZRestoreOption RestoreOption() const { return TZRestoreOption(FRestoreOption); }
    void SetRestoreOption(TZRestoreOption v) { FRestoreOption = v; }
    T2CompressionLevel CompressionLevel() const { return T2CompressionLevel(FCompressionLevel); }
    void SetCompressionLevel(T2CompressionLevel v) { FCompressionLevel = v; }
    TZLanguage Language() const { return TZLanguage(FLanguage); }
    void SetLanguage(TZLanguage v) { FLanguage = v; }
    TZFileEntry FileEntry() const { return TZFileEntry(FFileEntry); }
    void SetFileEntry(TZFileEntry v) { FFileEntry = v; }
    TZRestorePath RestorePath() const { return TZRestorePath(FRestorePath); }
    void SetRestorePath(TZRestorePath v) { FRestorePath = v; }

    // Writes the archive of the files, folders and masks of FileList
    // ("/pasta/*.db", "/pasta/*.* /s"); Target ":STREAM" writes into the
    // stream lent by StartStreamBackup.
    using TZArquivoBase::StartBackup;
    using TZArquivoBase::StartStreamBackup;
    using TZArquivoBase::StartStreamRestore;
    using TZArquivoBase::GetStreamFileEntry;
    using TZArquivoBase::GetBackupFiles;

    TZOnStartBackup OnStartBackup;
    TZOnFinishBackup OnFinishBackup;
    TZOnStartRestore OnStartRestore;
    TZOnFinishRestore OnFinishRestore;
    TZOnCompressFile OnCompressFile; // declared for the screens; never fired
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
