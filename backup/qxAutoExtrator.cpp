#include "qxAutoExtrator.h"
#include "foundation/kvLigacao.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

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

QString MensagemSemBackup(TSemBackup motivo)
{
    if (motivo == TSemBackup::Danificado)
        return QStringLiteral("O backup auto-extrator está danificado ou incompleto: o backup gravado no arquivo "
                              "não pode ser lido. Se ele foi copiado de outro lugar, copie-o de novo a partir do "
                              "original; senão, use outro backup.");
    return QStringLiteral("O arquivo não é um auto-extrator válido: arquivo sem backup anexado.");
}

namespace {
template <typename T> bool le(QIODevice &d, qint64 onde, T &v)
{
    char b[sizeof(T)];
    if (!d.seek(onde) || d.read(b, sizeof(T)) != qint64(sizeof(T)))
        return false;
    v = qFromLittleEndian<T>(b);
    return true;
}

// Where the image of the program in `d` ends, from its own headers (a Linux
// program's sections and segments, a Windows program's sections); -1 when
// it is no program.
qint64 fimDoPrograma(QIODevice &d)
{
    char marca[4];
    if (!d.seek(0) || d.read(marca, 4) != 4)
        return -1;
    qint64 fim = 0;
    if (marca[0] == '\x7f' && marca[1] == 'E' && marca[2] == 'L' && marca[3] == 'F') {
        quint8 classe = 0, ordem = 0;
        if (!le(d, 4, classe) || !le(d, 5, ordem) || ordem != 1 || (classe != 1 && classe != 2))
            return -1;
        const bool b64 = classe == 2;
        quint64 phoff = 0, shoff = 0;
        quint16 phentsize = 0, phnum = 0, shentsize = 0, shnum = 0;
        if (b64) {
            if (!le(d, 0x20, phoff) || !le(d, 0x28, shoff) || !le(d, 0x36, phentsize) || !le(d, 0x38, phnum) ||
                !le(d, 0x3A, shentsize) || !le(d, 0x3C, shnum))
                return -1;
        } else {
            quint32 p = 0, s = 0;
            if (!le(d, 0x1C, p) || !le(d, 0x20, s) || !le(d, 0x2A, phentsize) || !le(d, 0x2C, phnum) ||
                !le(d, 0x2E, shentsize) || !le(d, 0x30, shnum))
                return -1;
            phoff = p;
            shoff = s;
        }
        fim = qint64(std::max(shoff + quint64(shnum) * shentsize, phoff + quint64(phnum) * phentsize));
        for (quint16 i = 0; i < phnum; ++i) {
            const qint64 h = qint64(phoff) + qint64(i) * phentsize;
            quint64 offset = 0, tamanho = 0;
            if (b64) {
                if (!le(d, h + 8, offset) || !le(d, h + 32, tamanho))
                    return fim;
            } else {
                quint32 o = 0, t = 0;
                if (!le(d, h + 4, o) || !le(d, h + 16, t))
                    return fim;
                offset = o;
                tamanho = t;
            }
            fim = std::max(fim, qint64(offset + tamanho));
        }
        return fim;
    }
    if (marca[0] == 'M' && marca[1] == 'Z') {
        quint32 pe = 0, assinatura = 0;
        quint16 secoes = 0, opcional = 0;
        if (!le(d, 0x3C, pe) || !le(d, pe, assinatura) || assinatura != 0x00004550 || !le(d, pe + 6, secoes) ||
            !le(d, pe + 20, opcional))
            return -1;
        const qint64 tabela = qint64(pe) + 24 + opcional;
        fim = tabela + 40 * qint64(secoes);
        for (quint16 i = 0; i < secoes; ++i) {
            quint32 tamanho = 0, inicio = 0;
            if (!le(d, tabela + 40 * i + 16, tamanho) || !le(d, tabela + 40 * i + 20, inicio))
                return fim;
            fim = std::max(fim, qint64(inicio) + tamanho);
        }
        return fim;
    }
    return -1;
}
} // namespace

TSemBackup MotivoSemBackup(QIODevice &arquivo)
{
    if (arquivo.isSequential() || !arquivo.isReadable())
        return TSemBackup::NaoEhAutoExtrator;
    const qint64 fim = fimDoPrograma(arquivo);
    return fim > 0 && fim != arquivo.size() ? TSemBackup::Danificado : TSemBackup::NaoEhAutoExtrator;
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
    // the backup begins where the program's image ends: an offset inside the
    // program is bytes of a copy cut short, never a header
    const qint64 programa = fimDoPrograma(arquivo);
    if (programa > 0 && s < programa)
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
    // the program every user who opens the backup runs: one another user
    // may change would run his code as each of them (the file named before
    // is left as it is)
    if (const QString motivo = AlteravelPorOutros(extrator, QFileInfo(extrator).path()); !motivo.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("O backup auto-extrator não foi gravado: %1, e o programa não põe nas cópias de "
                                   "segurança um extrator que outro usuário pode trocar. Peça ao administrador do "
                                   "computador que deixe esse arquivo e a sua pasta só com ele (sudo chmod go-w).")
                        .arg(motivo);
        return false;
    }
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
