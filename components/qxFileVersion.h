#pragma once
// Reader of a program file's version values. The running program's values
// are compiled into it; any other file has none.
#include <QObject>
#include <QString>

class TqxFileVersion : public QObject
{
    Q_OBJECT
public:
    explicit TqxFileVersion(QObject *owner = nullptr);

    QString FileName() const { return FFileName; }
    void SetFileName(const QString &nome);

    QString CompanyName() const { return FCompanyName; }
    QString FileDescription() const { return FFileDescription; }
    QString FileVersion() const { return FFileVersion; }
    QString InternalName() const { return FInternalName; }
    QString LegalCopyright() const { return FLegalCopyright; }
    QString LegalTrademarks() const { return FLegalTrademarks; }
    QString OriginalFilename() const { return FOriginalFilename; }
    QString ProductName() const { return FProductName; }
    QString ProductVersion() const { return FProductVersion; }
    QString Comments() const { return FComments; }
    quint16 Major() const { return FMajor; }
    quint16 Minor() const { return FMinor; }
    quint16 Release() const { return FRelease; }
    quint16 Build() const { return FBuild; }
    QString Version() const { return FVersion; }

    void GetFileResources(const QString &AFile);
    QString GetCompanyName(const QString &AFile);
    QString GetFileDescription(const QString &AFile);
    QString GetFileVersion(const QString &AFile);
    QString GetInternalName(const QString &AFile);
    QString GetLegalCopyright(const QString &AFile);
    QString GetLegalTrademarks(const QString &AFile);
    QString GetOriginalFilename(const QString &AFile);
    QString GetProductName(const QString &AFile);
    QString GetProductVersion(const QString &AFile);
    QString GetComments(const QString &AFile);
    QString GetValue(const QString &AFile, const QString &AKey);
    bool GetFileVersionEx(const QString &AFile);

    // The running program's file.
    static QString ProgramaAtual();

private:
    QString arquivo(const QString &AFile);
    QString FComments, FLegalCopyright, FInternalName, FFileDescription, FCompanyName, FOriginalFilename, FVersion,
        FFileVersion, FProductVersion, FLegalTrademarks, FProductName;
    quint16 FBuild = 0, FMinor = 0, FRelease = 0, FMajor = 0;
    QString FFileName;
};
