#include "qxBackup.h"

void TqxBackup::EvStartBackup(const QString &PathName, const QString &Drive, bool &Action, QStringList &FileList)
{
    if (OnStartBackup)
        OnStartBackup(this, PathName, Drive, Action, FileList);
}

void TqxBackup::EvFinishBackup(const QString &PathName, const QString &Drive)
{
    if (OnFinishBackup)
        OnFinishBackup(this, PathName, Drive);
}

void TqxBackup::EvStartRestore(const QString &PathName, const QString &Drive, bool &Action)
{
    if (OnStartRestore)
        OnStartRestore(this, PathName, Drive, Action);
}

void TqxBackup::EvFinishRestore(const QString &PathName, const QString &Drive)
{
    if (OnFinishRestore)
        OnFinishRestore(this, PathName, Drive);
}

void TqxBackup::EvDecompressFile(const QString &CurrentFile, const QString &OriginalFile, bool &Action)
{
    if (OnDecompressFile)
        OnDecompressFile(this, CurrentFile, OriginalFile, Action);
}

void TqxBackup::EvFileProgress(const QString &FileName, quint16 Percent, int Operation, bool &Action)
{
    if (OnFileProgress)
        OnFileProgress(this, FileName, Percent, TZOperation(Operation), Action);
}

bool TqxBackup::EvExpectDisk(int Segment, const QString &Drive, int Operation, bool &Action)
{
    if (!OnExpectDisk)
        return false;
    OnExpectDisk(this, Segment, Drive, TZOperation(Operation), Action);
    return true;
}

bool TqxBackup::EvDisplayMessage(const QString &msg, int Operation, bool &Action)
{
    if (!OnDisplayMessage)
        return false;
    OnDisplayMessage(this, msg, TZOperation(Operation), Action);
    return true;
}

void TqxBackup::EvGetFileEntry(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                                qint64 FileSize, qint64 TotalSize)
{
    if (OnGetFileEntry)
        OnGetFileEntry(this, CurrentFile, FileDate, FileTime, FileSize, TotalSize);
}

void TqxBackup::EvFindFiles(const QString &CurrentFile, const QString &FileDate, const QString &FileTime,
                             qint64 FileSize, bool &Action)
{
    if (OnFindFiles)
        OnFindFiles(this, CurrentFile, FileDate, FileTime, FileSize, Action);
}
