// Unpacking of the setup archive into a fresh folder under Temp.
#include "kvDownload.h"
#include "kvExcecao.h"
#include "uGlobal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>
#include <zip.h>

namespace {

const QString CORROMPIDO = QStringLiteral("O pacote de instalação está corrompido!");

struct FechaZip
{
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct FechaEntrada
{
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// The stored name as a relative path inside the target folder, or "" when it
// would point anywhere else. Both separators count, as Windows tools write
// either.
QString nomeSeguro(const QString &armazenado, bool &pasta)
{
    QString nome = armazenado;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    pasta = nome.endsWith(QLatin1Char('/'));
    if (nome.isEmpty() || nome.startsWith(QLatin1Char('/')) || nome.contains(QLatin1Char(':')) ||
        nome.contains(QChar(0)))
        return QString();
    QStringList partes;
    for (const QString &p : nome.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            return QString();
        if (p != QLatin1String("."))
            partes << p;
    }
    return partes.join(QLatin1Char('/'));
}

struct TEntrada
{
    zip_uint64_t indice;
    QString nome;
    bool pasta;
};

void extraiEntrada(zip_t *z, const TEntrada &e, const QString &destino)
{
    const QString caminho = destino + e.nome;
    if (e.pasta) {
        if (!QDir().mkpath(caminho))
            throw EKelvaran(QStringLiteral("Não foi possível criar a pasta ") + caminho + QLatin1Char('.'));
        return;
    }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    std::unique_ptr<zip_file_t, FechaEntrada> f(zip_fopen_index(z, e.indice, 0));
    if (!f)
        throw EKelvaran(CORROMPIDO);
    QFile saida(caminho);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QLatin1Char('.'));
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t lidos = zip_fread(f.get(), buffer, sizeof buffer);
        if (lidos < 0) // damaged data or a checksum that does not match
            throw EKelvaran(CORROMPIDO);
        if (lidos == 0)
            break;
        if (saida.write(buffer, lidos) != lidos)
            throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QLatin1Char('.'));
    }
    if (!saida.flush())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QLatin1Char('.'));
}

} // namespace

QString ExtraiPacoteInstalacao(const QString &arquivoZip, const QString &instalador)
{
    if (!QFileInfo(arquivoZip).isFile())
        throw EKelvaran(QStringLiteral("Programa de instalação não disponível!"));
    int erro = 0;
    std::unique_ptr<zip_t, FechaZip> z(zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY | ZIP_CHECKCONS,
                                                &erro));
    if (!z)
        throw EKelvaran(CORROMPIDO);

    // every name is checked before anything is written
    std::vector<TEntrada> entradas;
    const zip_int64_t total = zip_get_num_entries(z.get(), 0);
    if (total <= 0)
        throw EKelvaran(CORROMPIDO);
    bool temInstalador = false;
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw EKelvaran(CORROMPIDO);
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            throw EKelvaran(CORROMPIDO);
        const QString armazenado = QString::fromUtf8(st.name);
        bool pasta = false;
        const QString nome = nomeSeguro(armazenado, pasta);
        if (nome.isEmpty())
            throw EKelvaran(QStringLiteral("O pacote de instalação contém um nome de arquivo não permitido: ") +
                            armazenado);
        if (!pasta && nome.compare(instalador, Qt::CaseInsensitive) == 0)
            temInstalador = true;
        entradas.push_back({zip_uint64_t(i), nome, pasta});
    }
    if (!temInstalador)
        throw EKelvaran(QStringLiteral("Programa de instalação não disponível!"));

    QDir().mkpath(glbPastaTemp);
    QTemporaryDir pasta(QDir(glbPastaTemp).filePath(QStringLiteral("NovaVersao-XXXXXX")));
    if (!pasta.isValid())
        throw EKelvaran(QStringLiteral("Não foi possível criar uma pasta em ") + glbPastaTemp + QLatin1Char('.'));
    const QString destino = QDir(pasta.path()).absolutePath() + QLatin1Char('/');
    for (const TEntrada &e : entradas)
        extraiEntrada(z.get(), e, destino); // a failure removes the folder with `pasta`
    pasta.setAutoRemove(false);
    return destino;
}
