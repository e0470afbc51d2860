#include "kvZip.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvLigacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <zip.h>

namespace {

// What a libzip error means, in Portuguese.
QString textoErro(int codigo)
{
    switch (codigo) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("não é um arquivo ZIP");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_EOF:
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
        return QStringLiteral("arquivo danificado ou incompleto");
    case ZIP_ER_NOENT:
        return QStringLiteral("arquivo não encontrado");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
        return QStringLiteral("falha na leitura do arquivo (verifique se ele existe e se pode ser lido)");
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_RENAME:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_REMOVE:
        return QStringLiteral("falha na gravação do arquivo (verifique o espaço livre no disco e a permissão de "
                              "escrita na pasta)");
    case ZIP_ER_MEMORY:
        return QStringLiteral("memória insuficiente");
    case ZIP_ER_MULTIDISK:
        return QStringLiteral("arquivo ZIP dividido em volumes não é aceito");
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("compactação ou criptografia não suportada");
    case ZIP_ER_EXISTS:
        return QStringLiteral("o arquivo já existe");
    default:
        return QStringLiteral("erro %1 da compactação").arg(codigo);
    }
}

QString erroZip(zip_t *z)
{
    return z ? textoErro(zip_error_code_zip(zip_get_error(z))) : QString();
}

zip_t *abreLeitura(const QString &zip)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z)
        throw EKelvaran(QStringLiteral("Não foi possível abrir o arquivo ZIP %1: %2").arg(zip, textoErro(erro)));
    return z;
}

struct TFechaZip
{
    zip_t *z;
    ~TFechaZip()
    {
        if (z)
            zip_discard(z);
    }
};

TEntradaZip entrada(zip_t *z, zip_uint64_t i)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0)
        throw EKelvaran(QStringLiteral("Arquivo ZIP danificado: ") + erroZip(z));
    TEntradaZip e;
    e.Nome = QString::fromUtf8(st.name ? st.name : "");
    if (st.valid & ZIP_STAT_MTIME)
        e.DataHora = QDateTime::fromSecsSinceEpoch(st.mtime);
    e.Tamanho = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
    e.Compactado = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
    zip_uint32_t n = 0;
    const char *c = zip_file_get_comment(z, i, &n, ZIP_FL_ENC_GUESS);
    if (c)
        e.Comentario = QString::fromUtf8(c, int(n));
    return e;
}

// The data of one entry, read by libzip while it writes the ZIP (inside
// zip_close, where the deflating happens): each read is counted and handed
// to the caller's progress, so a long compression reports as it goes.
struct TFonteZip
{
    QString Arquivo; // the file read (the original or its copy)
    qint64 Tamanho = 0;
    time_t Modificado = 0;
    int Indice = 0;
    const TProgressoZip *Progresso = nullptr;
    QFile Leitura;
    qint64 Lidos = 0;
    bool Inteiro = false; // the whole file was read and reported
    zip_error_t Erro;

    zip_int64_t falha(int codigo, int sistema = 0)
    {
        zip_error_set(&Erro, codigo, sistema);
        return -1;
    }
    bool avisa()
    {
        if (!Progresso || !*Progresso)
            return true;
        // a progress handler never throws through libzip's frames
        try {
            (*Progresso)(Indice, Lidos, Tamanho);
        } catch (...) {
            return false;
        }
        return true;
    }

    static zip_int64_t executa(void *dados, void *dado, zip_uint64_t tamanho, zip_source_cmd_t comando)
    {
        auto *f = static_cast<TFonteZip *>(dados);
        switch (comando) {
        case ZIP_SOURCE_OPEN:
            f->Leitura.setFileName(f->Arquivo);
            if (!f->Leitura.open(QIODevice::ReadOnly))
                return f->falha(ZIP_ER_OPEN, EACCES);
            f->Lidos = 0;
            f->Inteiro = false;
            return 0;
        case ZIP_SOURCE_READ: {
            const qint64 resta = f->Tamanho - f->Lidos;
            const qint64 n = f->Leitura.read(static_cast<char *>(dado), qMin<qint64>(qint64(tamanho), resta));
            if (n < 0)
                return f->falha(ZIP_ER_READ, EIO);
            // a file that shrank after it was measured is never stored cut
            if (n == 0 && resta > 0)
                return f->falha(ZIP_ER_READ, EIO);
            f->Lidos += n;
            bool avisar = n > 0;
            if (!f->Inteiro && f->Lidos == f->Tamanho)
                avisar = f->Inteiro = true;
            if (avisar && !f->avisa())
                return f->falha(ZIP_ER_CANCELLED);
            return n;
        }
        case ZIP_SOURCE_CLOSE:
            f->Leitura.close();
            return 0;
        case ZIP_SOURCE_STAT: {
            if (tamanho < sizeof(zip_stat_t))
                return f->falha(ZIP_ER_INVAL);
            auto *st = static_cast<zip_stat_t *>(dado);
            zip_stat_init(st);
            st->size = zip_uint64_t(f->Tamanho);
            st->mtime = f->Modificado;
            st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&f->Erro, dado, tamanho);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&f->Erro);
            delete f;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return f->falha(ZIP_ER_OPNOTSUPP);
        }
    }
};

} // namespace

QString PercentualCompressao(qint64 tamanho, qint64 compactado)
{
    if (tamanho <= 0)
        return QStringLiteral("0%");
    return QString::number(qRound64(100.0 - double(compactado) / double(tamanho) * 100.0)) + QLatin1Char('%');
}

QString NomesRepetidos(const QStringList &arquivos)
{
    QHash<QString, QStringList> porNome;
    QStringList ordem;
    for (const QString &a : arquivos) {
        const QString n = QFileInfo(a).fileName();
        if (!porNome.contains(n))
            ordem << n;
        porNome[n] << a;
    }
    QStringList repetidos;
    for (const QString &n : std::as_const(ordem))
        if (porNome[n].size() > 1)
            repetidos << porNome[n].join(QStringLiteral(", "));
    if (repetidos.isEmpty())
        return QString();
    return QStringLiteral("A lista tem arquivos de mesmo nome em pastas diferentes, que não cabem juntos no "
                          "arquivo ZIP:\r\n") +
           repetidos.join(QStringLiteral("\r\n"));
}

void GravaZip(const QString &zip, const QStringList &arquivos, const QHash<QString, QString> &fontes,
              const TProgressoZip &progresso)
{
    const QString repetidos = NomesRepetidos(arquivos);
    if (!repetidos.isEmpty())
        throw EKelvaran(repetidos);
    if (const QString pasta = PastaDeOutroUsuario(DestinoDaGravacao(zip)); !pasta.isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível criar o arquivo ZIP %1: %2").arg(zip, pasta));
    int erro = 0;
    // libzip writes a temporary file and renames it at the close: an
    // existing ZIP stays until the new one is complete. (A link this user
    // made: the file it points to, as every writer does; libzip's rename
    // would replace the link.)
    zip_t *z = zip_open(QFile::encodeName(DestinoDaGravacao(zip)).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z)
        throw EKelvaran(QStringLiteral("Não foi possível criar o arquivo ZIP %1: %2").arg(zip, textoErro(erro)));
    TFechaZip fecha{z};
    for (int i = 0; i < arquivos.size(); ++i) {
        const QFileInfo fi(arquivos[i]);
        const QString fonte = fontes.value(QDir::cleanPath(fi.absoluteFilePath()), fi.absoluteFilePath());
        const QFileInfo lida(fonte);
        if (!lida.isFile())
            throw EKelvaran(QStringLiteral("Não foi possível ler o arquivo %1").arg(fi.absoluteFilePath()));
        auto *dados = new TFonteZip;
        dados->Arquivo = fonte;
        dados->Tamanho = lida.size();
        dados->Modificado = time_t(fi.lastModified().toSecsSinceEpoch());
        dados->Indice = i;
        dados->Progresso = &progresso;
        zip_error_init(&dados->Erro);
        zip_source_t *src = zip_source_function(z, &TFonteZip::executa, dados);
        if (!src) {
            zip_error_fini(&dados->Erro);
            delete dados;
            throw EKelvaran(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(fi.absoluteFilePath(), erroZip(z)));
        }
        const zip_int64_t indice =
            zip_file_add(z, fi.fileName().toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            zip_source_free(src);
            throw EKelvaran(QStringLiteral("Não foi possível incluir o arquivo %1: %2").arg(fi.absoluteFilePath(), erroZip(z)));
        }
        const QByteArray comentario = (fi.absolutePath() + QLatin1Char('/')).toUtf8();
        // level 6, as gzip's default: libzip reads 0 as its slowest level
        if (zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_DEFLATE, 6) != 0 ||
            zip_file_set_comment(z, zip_uint64_t(indice), comentario.constData(), zip_uint16_t(comentario.size()),
                                 ZIP_FL_ENC_UTF_8) != 0 ||
            zip_file_set_mtime(z, zip_uint64_t(indice), dados->Modificado, 0) != 0)
            throw EKelvaran(QStringLiteral("Não foi possível incluir o arquivo %1: %2").arg(fi.absoluteFilePath(), erroZip(z)));
    }
    // the files are read and deflated here, one after the other, each
    // reporting through `progresso`
    if (zip_close(z) != 0)
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ZIP %1: %2").arg(zip, erroZip(z)));
    fecha.z = nullptr;
}

QList<TEntradaZip> ListaZip(const QString &zip)
{
    zip_t *z = abreLeitura(zip);
    TFechaZip fecha{z};
    QList<TEntradaZip> r;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        r << entrada(z, zip_uint64_t(i));
    return r;
}

QString NomeSeguroEntrada(const QString &nome)
{
    // a name that climbs out of its folder or starts at a disk's root is
    // none this program writes: refused, as the own archive refuses it
    const QString barras = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool unidade = barras.size() >= 2 && barras.at(0).isLetter() && barras.at(1) == QLatin1Char(':');
    if (barras.startsWith(QLatin1Char('/')) || unidade || barras.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString base = barras.mid(barras.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    if (base.isEmpty() || base == QLatin1String(".") || base.contains(QChar(0)))
        return QString();
    return base;
}

void ExtraiZip(const QString &zip, const QString &pastaPreparo,
               const std::function<void(const TEntradaZip &, const QString &)> &extraida,
               const std::function<void(qint64)> &lendo)
{
    zip_t *z = abreLeitura(zip);
    TFechaZip fecha{z};
    const zip_int64_t n = zip_get_num_entries(z, 0);
    QByteArray buffer(65536, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < n; ++i) {
        const TEntradaZip e = entrada(z, zip_uint64_t(i));
        const QString preparado = pastaPreparo + QStringLiteral("entrada%1").arg(i);
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f)
            throw EKelvaran(QStringLiteral("Arquivo ZIP danificado (%1): %2").arg(e.Nome, erroZip(z)));
        QFile saida(preparado);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            zip_fclose(f);
            throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + preparado);
        }
        qint64 total = 0;
        for (;;) {
            const zip_int64_t lidos = zip_fread(f, buffer.data(), zip_uint64_t(buffer.size()));
            if (lidos < 0) {
                const QString t = textoErro(zip_error_code_zip(zip_file_get_error(f)));
                zip_fclose(f);
                throw EKelvaran(QStringLiteral("Arquivo ZIP danificado (%1): %2").arg(e.Nome, t));
            }
            if (lidos == 0)
                break;
            if (saida.write(buffer.constData(), lidos) != lidos) {
                zip_fclose(f);
                throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo ") + preparado);
            }
            total += lidos;
            if (lendo)
                lendo(total);
        }
        // zip_fclose reports a CRC that does not match
        if (zip_fclose(f) != 0 || total != e.Tamanho)
            throw EKelvaran(QStringLiteral("Arquivo ZIP danificado: %1").arg(e.Nome));
        saida.flush();
        if (e.DataHora.isValid())
            saida.setFileTime(e.DataHora, QFileDevice::FileModificationTime);
        saida.close();
        extraida(e, preparado);
    }
}
