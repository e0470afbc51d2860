#pragma once
// What the two archive components (TqxBackup, the legacy ".kvk" reader, and
// Tqx2Backup, the ".qxk" archive) share: the options read back in their own
// enum types, the event handlers the screens assign and the passing of the
// engine's events to them with the component as Sender. Each component
// gives its own class (`Componente`, the Sender type) and its own option
// enums (`Opcoes`, whose names differ between the two: boFull / bo2Full).
#include "backup/qxArquivoBase.h"

#include <functional>

template <class Componente, class Opcoes> class TqxBackupEventos : public TZArquivoBase, public Opcoes
{
public:
    using TZBackupOption = typename Opcoes::TZBackupOption;
    using TZRestoreOption = typename Opcoes::TZRestoreOption;
    using TZLanguage = typename Opcoes::TZLanguage;
    using TZFileEntry = typename Opcoes::TZFileEntry;
    using TZOperation = typename Opcoes::TZOperation;
    using TZRestorePath = typename Opcoes::TZRestorePath;

    using TZOnStartBackup = std::function<void(Componente *Sender, const QString &PathName,
                                               const QString &Drive, bool &Action, QStringList &FileList)>;
    using TZOnFinishBackup =
        std::function<void(Componente *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnStartRestore =
        std::function<void(Componente *Sender, const QString &PathName, const QString &Drive, bool &Action)>;
    using TZOnFinishRestore =
        std::function<void(Componente *Sender, const QString &PathName, const QString &Drive)>;
    using TZOnCompressFile = std::function<void(Componente *Sender, const QString &FileName, bool &Action)>;
    using TZOnDecompressFile = std::function<void(Componente *Sender, const QString &CurrentFile,
                                                  const QString &OriginalFile, bool &Action)>;
    using TZOnFileProgress = std::function<void(Componente *Sender, const QString &FileName, quint16 Percent,
                                                TZOperation Operation, bool &Action)>;
    using TZOnExpectDisk = std::function<void(Componente *Sender, int Segment, const QString &Drive,
                                              TZOperation Operation, bool &Action)>;
    using TZOnDisplayMessage =
        std::function<void(Componente *Sender, const QString &msg, TZOperation Operation, bool &Action)>;
    using TZOnGetFileEntry =
        std::function<void(Componente *Sender, const QString &CurrentFile, const QString &FileDate,
                           const QString &FileTime, qint64 FileSize, qint64 TotalSize)>;
    using TZOnFindFiles =
        std::function<void(Componente *Sender, const QString &CurrentFile, const QString &FileDate,
                           const QString &FileTime, qint64 FileSize, bool &Action)>;

    TZBackupOption BackupOption() const { return TZBackupOption(FBackupOption); }
    void SetBackupOption(TZBackupOption v) { FBackupOption = v; }
    TZRestoreOption RestoreOption() const { return TZRestoreOption(FRestoreOption); }
    void SetRestoreOption(TZRestoreOption v) { FRestoreOption = v; }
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
    TZOnCompressFile OnCompressFile; // declared for the screens; never fired
    TZOnDecompressFile OnDecompressFile;
    TZOnFileProgress OnFileProgress;
    TZOnExpectDisk OnExpectDisk;
    TZOnDisplayMessage OnDisplayMessage;
    TZOnGetFileEntry OnGetFileEntry;
    TZOnFindFiles OnFindFiles;

protected:
    explicit TqxBackupEventos(Formato formato) : TZArquivoBase(formato) {}

    void EvStartBackup(const QString &PathName, const QString &Drive, bool &Action,
                       QStringList &FileList) override
    {
        if (OnStartBackup)
            OnStartBackup(Eu(), PathName, Drive, Action, FileList);
    }
    void EvFinishBackup(const QString &PathName, const QString &Drive) override
    {
        if (OnFinishBackup)
            OnFinishBackup(Eu(), PathName, Drive);
    }
    void EvStartRestore(const QString &PathName, const QString &Drive, bool &Action) override
    {
        if (OnStartRestore)
            OnStartRestore(Eu(), PathName, Drive, Action);
    }
    void EvFinishRestore(const QString &PathName, const QString &Drive) override
    {
        if (OnFinishRestore)
            OnFinishRestore(Eu(), PathName, Drive);
    }
    void EvDecompressFile(const QString &CurrentFile, const QString &OriginalFile, bool &Action) override
    {
        if (OnDecompressFile)
            OnDecompressFile(Eu(), CurrentFile, OriginalFile, Action);
    }
    void EvFileProgress(const QString &FileName, quint16 Percent, int Operation, bool &Action) override
    {
        if (OnFileProgress)
            OnFileProgress(Eu(), FileName, Percent, TZOperation(Operation), Action);
    }
    bool EvExpectDisk(int Segment, const QString &Drive, int Operation, bool &Action) override
    {
        if (!OnExpectDisk)
            return false;
        OnExpectDisk(Eu(), Segment, Drive, TZOperation(Operation), Action);
        return true;
    }
    bool EvDisplayMessage(const QString &msg, int Operation, bool &Action) override
    {
        if (!OnDisplayMessage)
            return false;
        OnDisplayMessage(Eu(), msg, TZOperation(Operation), Action);
        return true;
    }
    void EvGetFileEntry(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                        qint64 FileSize, qint64 TotalSize) override
    {
        if (OnGetFileEntry)
            OnGetFileEntry(Eu(), CurrentFile, FileDate, FileTime, FileSize, TotalSize);
    }
    void EvFindFiles(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                     qint64 FileSize, bool &Action) override
    {
        if (OnFindFiles)
            OnFindFiles(Eu(), CurrentFile, FileDate, FileTime, FileSize, Action);
    }

private:
    Componente *Eu() { return static_cast<Componente *>(this); }
};
