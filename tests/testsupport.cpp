#include "testsupport.h"
#include "foundation/uGlobal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvtest {

PastaProgramaTemporaria::PastaProgramaTemporaria()
{
    DefinePastaPrograma(dir.path());
    DefineArquivoIni();
}

PastaProgramaTemporaria::~PastaProgramaTemporaria()
{
    DefinePastaPrograma(QString());
}

QString PastaProgramaTemporaria::caminho() const
{
    return QDir(dir.path()).absolutePath() + '/';
}

void gravaArquivo(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
}

QByteArray leArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kvtest
