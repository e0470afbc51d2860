#include "qxFileVersion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace {
const QHash<QString, QString> &valoresDoPrograma()
{
    static const QHash<QString, QString> v = {
        {"companyname", KV_COMPANY_NAME},
        {"filedescription", KV_FILE_DESCRIPTION},
        {"fileversion", KV_FILE_VERSION},
        {"internalname", "Kelvaran"},
        {"legalcopyright", KV_LEGAL_COPYRIGHT},
        {"legaltrademarks", ""},
        {"originalfilename", "Kelvaran"},
        {"productname", KV_PRODUCT_NAME},
        {"productversion", KV_PRODUCT_VERSION},
        {"comments", KV_COMMENTS},
        {"releasedate", KV_RELEASE_DATE},
        {"builder", KV_BUILDER},
        {"helptitle", KV_HELP_TITLE},
    };
    return v;
}

bool ehOPrograma(const QString &arquivo)
{
    const QString atual = TqxFileVersion::ProgramaAtual();
    if (atual.isEmpty())
        return false;
    return QFileInfo(arquivo).canonicalFilePath() == QFileInfo(atual).canonicalFilePath();
}
} // namespace

TqxFileVersion::TqxFileVersion(QObject *owner) : QObject(owner)
{
    FFileName = ProgramaAtual();
    GetFileResources(FFileName);
}

QString TqxFileVersion::ProgramaAtual()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

void TqxFileVersion::SetFileName(const QString &nome)
{
    FFileName = nome.trimmed().isEmpty() ? ProgramaAtual() : nome;
}

QString TqxFileVersion::arquivo(const QString &AFile)
{
    if (!AFile.trimmed().isEmpty())
        return AFile;
    if (FFileName.trimmed().isEmpty())
        FFileName = ProgramaAtual();
    return FFileName;
}

QString TqxFileVersion::GetValue(const QString &AFile, const QString &AKey)
{
    if (!ehOPrograma(arquivo(AFile)))
        return QString();
    return valoresDoPrograma().value(AKey.toLower());
}

void TqxFileVersion::GetFileResources(const QString &AFile)
{
    GetCompanyName(AFile);
    GetFileDescription(AFile);
    GetFileVersion(AFile);
    GetInternalName(AFile);
    GetLegalCopyright(AFile);
    GetLegalTrademarks(AFile);
    GetOriginalFilename(AFile);
    GetProductName(AFile);
    GetProductVersion(AFile);
    GetComments(AFile);
}

QString TqxFileVersion::GetCompanyName(const QString &AFile) { return FCompanyName = GetValue(AFile, "CompanyName"); }
QString TqxFileVersion::GetFileDescription(const QString &AFile)
{
    return FFileDescription = GetValue(AFile, "FileDescription");
}
QString TqxFileVersion::GetFileVersion(const QString &AFile) { return FFileVersion = GetValue(AFile, "FileVersion"); }
QString TqxFileVersion::GetInternalName(const QString &AFile) { return FInternalName = GetValue(AFile, "InternalName"); }
QString TqxFileVersion::GetLegalCopyright(const QString &AFile)
{
    return FLegalCopyright = GetValue(AFile, "LegalCopyright");
}
QString TqxFileVersion::GetLegalTrademarks(const QString &AFile)
{
    return FLegalTrademarks = GetValue(AFile, "LegalTrademarks");
}
QString TqxFileVersion::GetOriginalFilename(const QString &AFile)
{
    return FOriginalFilename = GetValue(AFile, "OriginalFilename");
}
QString TqxFileVersion::GetProductName(const QString &AFile) { return FProductName = GetValue(AFile, "ProductName"); }
QString TqxFileVersion::GetProductVersion(const QString &AFile)
{
    return FProductVersion = GetValue(AFile, "ProductVersion");
}
QString TqxFileVersion::GetComments(const QString &AFile) { return FComments = GetValue(AFile, "Comments"); }

bool TqxFileVersion::GetFileVersionEx(const QString &AFile)
{
    FMajor = FMinor = FRelease = FBuild = 0;
    FVersion.clear();
    const QStringList partes = GetValue(AFile, "FileVersion").split('.');
    if (partes.size() != 4)
        return false;
    quint16 n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = partes[i].toUShort(&ok);
        if (!ok)
            return false;
    }
    FMajor = n[0];
    FMinor = n[1];
    FRelease = n[2];
    FBuild = n[3];
    FVersion = QStringLiteral("%1.%2.%3").arg(FMajor).arg(FMinor).arg(FRelease);
    return true;
}
