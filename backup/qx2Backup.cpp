#include "qx2Backup.h"

void Tqx2Backup::EvStartBackup(const QString &PathName, const QString &Drive, bool &Action, QStringList &FileList)
{
    if (OnStartBackup)
        OnStartBackup(this, PathName, Drive, Action, FileList);
}

void Tqx2Backup::EvFinishBackup(const QString &PathName, const QString &Drive)
{
    if (OnFinishBackup)
        OnFinishBackup(this, PathName, Drive);
}

void Tqx2Backup::EvStartRestore(const QString &PathName, const QString &Drive, bool &Action)
{
    if (OnStartRestore)
        OnStartRestore(this, PathName, Drive, Action);
}

void Tqx2Backup::EvFinishRestore(const QString &PathName, const QString &Drive)
{
    if (OnFinishRestore)
        OnFinishRestore(this, PathName, Drive);
}

void Tqx2Backup::EvDecompressFile(const QString &CurrentFile, const QString &OriginalFile, bool &Action)
{
    if (OnDecompressFile)
        OnDecompressFile(this, CurrentFile, OriginalFile, Action);
}

void Tqx2Backup::EvFileProgress(const QString &FileName, quint16 Percent, int Operation, bool &Action)
{
    if (OnFileProgress)
        OnFileProgress(this, FileName, Percent, TZOperation(Operation), Action);
}

bool Tqx2Backup::EvExpectDisk(int Segment, const QString &Drive, int Operation, bool &Action)
{
    if (!OnExpectDisk)
        return false;
    OnExpectDisk(this, Segment, Drive, TZOperation(Operation), Action);
    return true;
}

bool Tqx2Backup::EvDisplayMessage(const QString &msg, int Operation, bool &Action)
{
    if (!OnDisplayMessage)
        return false;
    OnDisplayMessage(this, msg, TZOperation(Operation), Action);
    return true;
}

void Tqx2Backup::EvGetFileEntry(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                                qint64 FileSize, qint64 TotalSize)
{
    if (OnGetFileEntry)
        OnGetFileEntry(this, CurrentFile, FileDate, FileTime, FileSize, TotalSize);
}

void Tqx2Backup::EvFindFiles(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                             qint64 FileSize, bool &Action)
{
    if (OnFindFiles)
        OnFindFiles(this, CurrentFile, FileDate, FileTime, FileSize, Action);
}
