#include "qxAutoExtrator.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace qxAutoExtrator {

namespace {
// Longest archive name of a header (UTF-16 code units).
constexpr qint32 kMaxNome = 32768;
constexpr qint32 kMaxArquivos = 100000;

bool leInt(QIODevice &d, qint32 &v)
{
    char b[4];
    if (d.read(b, 4) != 4)
        return false;
    v = qFromLittleEndian<qint32>(b);
    return true;
}
} // namespace

QString MensagemSemBackup()
{
    return QStringLiteral("O arquivo não é um auto-extrator válido: arquivo sem backup anexado.");
}

qint64 LocalizaArquivo(QIODevice &arquivo)
{
    if (arquivo.isSequential() || !arquivo.isReadable())
        return -1;
    const qint64 tamanho = arquivo.size();
    // header: name length, two counts; then the offset itself
    if (tamanho < 16)
        return -1;
    qint32 s = 0, n = 0, bytes = 0, quantos = 0;
    if (!arquivo.seek(tamanho - 4) || !leInt(arquivo, s))
        return -1;
    if (s <= 0 || qint64(s) + 12 > tamanho - 4)
        return -1;
    if (!arquivo.seek(s) || !leInt(arquivo, n) || n < 0 || n > kMaxNome || qint64(s) + 12 + 2 * qint64(n) > tamanho - 4)
        return -1;
    if (!arquivo.seek(qint64(s) + 4 + 2 * qint64(n)) || !leInt(arquivo, bytes) || !leInt(arquivo, quantos) ||
        bytes < 0 || quantos < 0 || quantos > kMaxArquivos)
        return -1;
    arquivo.seek(s);
    return s;
}

bool Gera(const QString &extrator, const QString &destino, const std::function<bool(QIODevice *)> &grava,
          QString *erro)
{
    auto falha = [&](const QString &texto) {
        QFile::remove(destino);
        if (erro)
            *erro = texto;
        return false;
    };
    if (!QFileInfo(extrator).isFile())
        return falha(QStringLiteral("O programa auto-extrator não foi encontrado: ") + extrator);
    if (QFileInfo(extrator).size() > 2147483647 - 1)
        return falha(QStringLiteral("O programa auto-extrator é grande demais: ") + extrator);
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        return falha(QStringLiteral("Não foi possível substituir o arquivo ") + destino);
    if (!QFile::copy(extrator, destino))
        return falha(QStringLiteral("Não foi possível copiar o programa auto-extrator para ") + destino);
    QFile f(destino);
    if (!f.open(QIODevice::ReadWrite))
        return falha(QStringLiteral("Não foi possível abrir o arquivo ") + destino);
    const qint64 s = f.size();
    if (!f.seek(s))
        return falha(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    if (!grava(&f)) {
        f.close();
        return falha(QStringLiteral("O backup auto-extrator não foi gravado: ") + destino);
    }
    char b[4];
    qToLittleEndian<qint32>(qint32(s), b);
    if (!f.seek(f.size()) || f.write(b, 4) != 4 || !f.flush()) {
        f.close();
        return falha(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    }
    f.close();
    if (f.error() != QFileDevice::NoError)
        return falha(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return true;
}

} // namespace qxAutoExtrator
