// Damaged and crafted archives: a restore or a listing that disagrees with
// what the archive declares fails, writes nothing, and no archive costs
// unbounded memory or time.
#include "archivefixtures.h"
#include "backup/qx2Backup.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace kvbackup;

namespace {

const QString kDanificado =
    QString::fromUtf8("O arquivo de backup está danificado e não pode ser restaurado por completo!");
const QString kCatalogoIlegivel = QStringLiteral("Erro ao ler o arquivo FileEntry");
const QString kCompressao = QString::fromUtf8("Erro na compressão");

QStringList arquivosSob(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Every file and folder under a folder with its bytes and date: what a
// refused restore must leave as it was.
QStringList retrato(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QFileInfo fi(f);
        r << QDir(pasta).relativeFilePath(f) + (fi.isDir() ? QStringLiteral("/") : QString()) + ' ' +
                 QString::number(fi.size()) + ' ' + fi.lastModified().toString(Qt::ISODateWithMs) + ' ' +
                 (fi.isDir() ? QString() : QString::fromLatin1(kvtest::leArquivo(f).toHex()));
    }
    r.sort();
    return r;
}

// A stream that cannot be read twice, as a pipe.
class Sequencial : public QIODevice
{
public:
    explicit Sequencial(QByteArray dados) : prvDados(std::move(dados)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return prvDados.size() - prvLidos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *destino, qint64 n) override
    {
        n = std::min<qint64>(n, prvDados.size() - prvLidos);
        memcpy(destino, prvDados.constData() + prvLidos, size_t(n));
        prvLidos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray prvDados;
    qint64 prvLidos = 0;
};

long picoMemoriaKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

class ArquivoDanificado : public TesteArquivo
{
protected:
    void SetUp() override
    {
        TesteArquivo::SetUp();
        bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    }
    QString fonte(const QString &nome, const QByteArray &dados)
    {
        const QString f = raiz + "src/" + nome;
        kvtest::gravaArquivo(f, dados);
        return f;
    }
    // An archive of a.db, b.bin and c.db written by the component; b.bin
    // is the file the damage goes into.
    QByteArray arquivoDeTres(const QByteArray &b, Tqx2Backup::TZFileEntry catalogo, qint64 &inicioB, qint64 &fimB)
    {
        const QString fa = fonte("a.db", bytesTexto(5000));
        const QString fb = fonte("b.bin", b);
        const QString fc = fonte("c.db", "depois");
        bk.SetFileEntry(catalogo);
        EXPECT_TRUE(bk.StartBackup({fa, fb, fc}, QString()));
        const QByteArray a = kvtest::leArquivo(arquivo());
        // b.bin's data: after its name, date and signature, up to its end word
        inicioB = a.indexOf(nomeQx(fb)) + nomeQx(fb).size() + 4 + 8;
        fimB = a.indexOf(nomeQx(fc)) - 4;
        return a;
    }
};

} // namespace

TEST_F(ArquivoDanificado, ZeroedSectorOrZeroChunkLengthFailsAndWritesNothing)
{
    // incompressible data: chunks as long as they get, whose length fields a
    // sector can hit
    const QByteArray b = bytesAleatorios(3 * 16384 + 700, 21);
    const QString destino = raiz + "destino/";
    for (const auto catalogo : {Tqx2Backup::fe2Create, Tqx2Backup::fe2NoCreate}) {
        qint64 inicioB = 0, fimB = 0;
        const QByteArray inteiro = arquivoDeTres(b, catalogo, inicioB, fimB);
        // the second chunk's length field, and the sector holding it
        const qint32 primeiro = qFromLittleEndian<qint32>(inteiro.constData() + inicioB);
        ASSERT_GT(primeiro, qxArquivo::TamanhoEntradaChunk);
        const qint64 campo = inicioB + 4 + primeiro;
        ASSERT_EQ(qFromLittleEndian<qint32>(inteiro.constData() + campo), primeiro);
        const qint64 setor = campo / 512 * 512;
        ASSERT_GE(setor + 512, campo + 8); // the sector also zeroes what follows the field
        struct Caso
        {
            const char *nome;
            qint64 de, n;
        } casos[] = {{"setor zerado", setor, 512}, {"comprimento 0", campo, 4}};
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (catalogo == Tqx2Backup::fe2Create ? " com catalogo" : " sem catalogo"));
            QDir(destino).removeRecursively();
            kvtest::gravaArquivo(destino + "b.bin", "copia anterior");
            QByteArray d = inteiro;
            d.replace(c.de, c.n, QByteArray(c.n, '\0'));
            kvtest::gravaArquivo(arquivo(), d);
            mensagens.clear();
            EXPECT_FALSE(bk.StartRestore(destino, nullptr, QString()));
            // a sector that also hits the end of the first chunk's stream
            // fails its checksum first
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_TRUE(mensagens[0] == kDanificado || (c.n == 512 && mensagens[0] == kCompressao))
                << mensagens[0].toStdString();
            // a.db, whole before the damage, is not written either
            EXPECT_EQ(kvtest::leArquivo(destino + "b.bin"), "copia anterior");
            EXPECT_EQ(arquivosSob(destino), QStringList{"b.bin"}); // no temporary file
            EXPECT_EQ(bk.FilesWorked(), 0);
            EXPECT_TRUE(bk.MotivoFalha().contains(raiz + "src/b.bin")) << bk.MotivoFalha().toStdString();
            EXPECT_FALSE(bk.Working());
        }
    }
}

TEST_F(ArquivoDanificado, AnyZeroedSectorOfCompressedDataFails)
{
    const QByteArray b = bytesTexto(5 * 16384);
    qint64 inicioB = 0, fimB = 0;
    const QByteArray inteiro = arquivoDeTres(b, Tqx2Backup::fe2Create, inicioB, fimB);
    const QString destino = raiz + "destino/";
    int setores = 0;
    for (qint64 setor = (inicioB + 511) / 512 * 512; setor + 512 <= fimB; setor += 512, ++setores) {
        SCOPED_TRACE(setor);
        QDir(destino).removeRecursively();
        kvtest::gravaArquivo(destino + "b.bin", "copia anterior");
        QByteArray d = inteiro;
        d.replace(setor, 512, QByteArray(512, '\0'));
        kvtest::gravaArquivo(arquivo(), d);
        mensagens.clear();
        EXPECT_FALSE(bk.StartRestore(destino, nullptr, QString()));
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0] == kDanificado || mensagens[0] == kCompressao) << mensagens[0].toStdString();
        EXPECT_EQ(kvtest::leArquivo(destino + "b.bin"), "copia anterior");
        EXPECT_EQ(arquivosSob(destino), QStringList{"b.bin"});
    }
    EXPECT_GT(setores, 3);
}

TEST_F(ArquivoDanificado, AnyZeroedSectorAtEveryLevelFails)
{
    // every chunk carries its checksum, incompressible data at level 0 too:
    // whichever sector of the entries is zeroed, the restore fails and the
    // folder stays as it was
    const QString destino = raiz + "destino/";
    const QByteArray b = bytesAleatorios(2 * 16384 + 700, 5);
    for (const auto nivel : {Tqx2Backup::clNone, Tqx2Backup::clFastest, Tqx2Backup::clDefault, Tqx2Backup::clMax}) {
        SCOPED_TRACE(int(nivel));
        bk.SetCompressionLevel(nivel);
        qint64 inicioB = 0, fimB = 0;
        const QByteArray inteiro = arquivoDeTres(b, Tqx2Backup::fe2Create, inicioB, fimB);
        const qint64 entradas = nomeQx(arquivo()).size() + 8; // after the header
        int setores = 0;
        for (qint64 setor = entradas / 512 * 512; setor < inteiro.size(); setor += 512) {
            QByteArray d = inteiro;
            const qint64 de = std::max(setor, entradas);
            const qint64 n = std::min<qint64>(setor + 512, d.size()) - de;
            d.replace(de, n, QByteArray(n, '\0'));
            if (d == inteiro)
                continue; // zeros already
            ++setores;
            SCOPED_TRACE(setor);
            QDir(destino).removeRecursively();
            kvtest::gravaArquivo(destino + "b.bin", "copia anterior");
            kvtest::gravaArquivo(arquivo(), d);
            mensagens.clear();
            EXPECT_FALSE(bk.StartRestore(destino, nullptr, QString()));
            EXPECT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
            EXPECT_EQ(arquivosSob(destino), QStringList{"b.bin"});
            EXPECT_EQ(kvtest::leArquivo(destino + "b.bin"), "copia anterior");
        }
        EXPECT_GT(setores, 60);
    }
}

TEST_F(ArquivoDanificado, ArchiveMustAgreeWithItsHeaderAndCatalog)
{
    const QString n1 = raiz + "src/um.db", n2 = raiz + "src/dois.db";
    const qint32 data = qint32(dos(2024, 7, 1, 14, 30, 10));
    auto cabecalho = [&](qint32 quantos) { return nomeQx(arquivo()) + int32(4) + int32(quantos); };
    auto catalogo = [&](const QByteArray &linhas) {
        return nomeQx("FILE:ENTRY") + int32(data) + assinaturaQx() + chunkRaw(linhas) + int32(0);
    };
    auto entrada = [&](const QString &n, const QByteArray &dados) {
        return nomeQx(n) + int32(data) + assinaturaQx() + (dados.isEmpty() ? QByteArray() : chunkZlib(dados)) + int32(0);
    };
    const QByteArray cat2 = (n1 + "\t" + QString::number(data) + "=3\r\n" + n2 + "\t" + QString::number(data) +
                             "=1\r\n")
                                .toUtf8();
    struct Caso
    {
        const char *nome;
        QByteArray arquivo;
        bool restaura;
    } casos[] = {
        {"inteiro", cabecalho(2) + catalogo(cat2) + entrada(n1, "abc") + entrada(n2, "d") + int32(0), true},
        {"arquivo que sumiu antes de ser gravado", cabecalho(3) + catalogo(cat2) + entrada(n2, "d") + int32(0), true},
        {"sem catalogo", cabecalho(2) + entrada(n1, "abc") + entrada(n2, "d") + int32(0), true},
        {"mais entradas que o cabecalho",
         cabecalho(1) + entrada(n1, "abc") + entrada(n2, "d") + int32(0), false},
        {"catalogo com mais linhas que o cabecalho",
         cabecalho(1) + catalogo(cat2) + entrada(n1, "abc") + int32(0), false},
        {"menos bytes que o catalogo", cabecalho(2) + catalogo(cat2) + entrada(n1, "ab") + entrada(n2, "d") + int32(0),
         false},
        {"mais bytes que o catalogo",
         cabecalho(2) + catalogo(cat2) + entrada(n1, "abcd") + entrada(n2, "d") + int32(0), false},
        {"entrada fora do catalogo",
         cabecalho(3) + catalogo(cat2) + entrada(n1, "abc") + entrada(raiz + "src/tres.db", "x") + int32(0), false},
        {"fora da ordem do catalogo",
         cabecalho(2) + catalogo(cat2) + entrada(n2, "d") + entrada(n1, "abc") + int32(0), false},
        {"segundo catalogo", cabecalho(2) + catalogo(cat2) + catalogo(cat2) + entrada(n1, "abc") + int32(0), false},
        {"bytes depois do fim", cabecalho(2) + entrada(n1, "abc") + int32(0) + QByteArray("x"), false},
        {"outra entrada depois do fim", cabecalho(2) + entrada(n1, "abc") + int32(0) + entrada(n2, "d") + int32(0),
         false},
        {"bloco sem fim", cabecalho(2) + entrada(n1, "abc").chopped(4), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString destino = raiz + "d/";
        QDir(destino).removeRecursively();
        kvtest::gravaArquivo(destino + "um.db", "anterior");
        kvtest::gravaArquivo(arquivo(), c.arquivo);
        mensagens.clear();
        EXPECT_EQ(bk.StartRestore(destino, nullptr, QString()), c.restaura);
        if (c.restaura) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(mensagens, QStringList{kDanificado});
        // nothing is written, wherever the damage lies
        EXPECT_EQ(arquivosSob(destino), QStringList{"um.db"});
        EXPECT_EQ(kvtest::leArquivo(destino + "um.db"), "anterior");
    }
}

TEST_F(ArquivoDanificado, SelfExtractingTailAndVolumeEndAreTheOnlyThingsAfterTheData)
{
    const QString f = fonte("x.db", "conteudo");
    bk.SetFileEntry(Tqx2Backup::fe2Create);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    const QByteArray a = kvtest::leArquivo(arquivo());
    struct Caso
    {
        const char *nome;
        qint64 prefixo;
        QByteArray cauda;
        bool restaura;
    } casos[] = {
        {"arquivo solto", 0, QByteArray(), true},
        {"autoextraivel", 1000, int32(1000), true},
        {"deslocamento errado", 1000, int32(999), false},
        {"cauda de cinco bytes", 1000, int32(1000) + "x", false},
        {"cauda de tres bytes", 0, QByteArray("abc"), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray bytes = QByteArray(c.prefixo, 'P') + a + c.cauda;
        QBuffer entrada(&bytes);
        entrada.open(QIODevice::ReadOnly);
        entrada.seek(c.prefixo);
        QDir(raiz + "e").removeRecursively();
        mensagens.clear();
        EXPECT_EQ(bk.StartStreamRestore(raiz + "e/", &entrada, nullptr), c.restaura);
        EXPECT_EQ(QFileInfo::exists(raiz + "e/x.db"), c.restaura);
        EXPECT_EQ(mensagens, c.restaura ? QStringList{} : QStringList{kDanificado});
    }
    // a file archive takes no tail at all
    kvtest::gravaArquivo(arquivo(), a + int32(0));
    mensagens.clear();
    EXPECT_FALSE(bk.StartRestore(raiz + "e2/", nullptr, QString()));
    EXPECT_EQ(mensagens, QStringList{kDanificado});
}

namespace {

// A first volume ending in "NEXT:DISK002" inside x.db, and its second volume.
void volumes(const QString &pasta, const QString &nome, QByteArray &primeiro, QByteArray &segundo)
{
    const qint32 data = qint32(dos(2024, 7, 1, 14, 30, 10));
    const QString x = "/x/" + nome;
    const QByteArray cat = (x + "\t" + QString::number(data) + "=6\r\n").toUtf8();
    primeiro = nomeQx(pasta + "a.qxk") + int32(6 + cat.size()) + int32(1) + nomeQx("FILE:ENTRY") + int32(data) +
               assinaturaQx() + chunkRaw(cat) + int32(0) + nomeQx(x) + int32(data) + assinaturaQx() + chunkRaw("abc") +
               int32(0) + nomeQx("NEXT:DISK002");
    segundo = assinaturaQx() + chunkZlib("def") + int32(0) + int32(0);
}

} // namespace

TEST_F(ArquivoDanificado, VolumesContinueOnlyAfterTheirNextDiskEntry)
{
    QByteArray primeiro, segundo;
    volumes(raiz + "arq/", "x.db", primeiro, segundo);
    kvtest::gravaArquivo(arquivo(), primeiro);
    kvtest::gravaArquivo(raiz + "arq/a.002", segundo);
    QList<int> pedidos;
    bk.OnExpectDisk = [&](Tqx2Backup *, int n, const QString &, Tqx2Backup::TZOperation, bool &) { pedidos << n; };
    ASSERT_TRUE(bk.StartRestore(raiz + "v/", nullptr, QString())) << mensagens.join('|').toStdString();
    EXPECT_EQ(kvtest::leArquivo(raiz + "v/x.db"), "abcdef");
    EXPECT_EQ(pedidos, QList<int>{2});

    // bytes after the volume's last entry
    kvtest::gravaArquivo(arquivo(), primeiro + "?");
    QDir(raiz + "v").removeRecursively();
    mensagens.clear();
    EXPECT_FALSE(bk.StartRestore(raiz + "v/", nullptr, QString()));
    EXPECT_EQ(mensagens, QStringList{kDanificado});
    EXPECT_TRUE(arquivosSob(raiz + "v").isEmpty());
}

TEST_F(ArquivoDanificado, MissingVolumeWithoutAHandlerAsksOnceAndEnds)
{
    QByteArray primeiro, segundo;
    volumes(raiz + "arq/", "x.db", primeiro, segundo);
    kvtest::gravaArquivo(arquivo(), primeiro);
    kvtest::gravaArquivo(raiz + "v/x.db", "anterior");
    // the handler of messages answers at once; a loop would ask again and again
    bk.OnDisplayMessage = [this](Tqx2Backup *s, const QString &m, Tqx2Backup::TZOperation, bool &) {
        mensagens << m;
        if (mensagens.size() > 5)
            s->StopOperation();
    };
    for (const bool comCaixa : {true, false}) {
        SCOPED_TRACE(comCaixa);
        mensagens.clear();
        if (!comCaixa) {
            // neither handler: the text goes to the plain message box
            bk.OnDisplayMessage = nullptr;
            caixa.clear();
            TZArquivoBase::DefineCaixaMensagem([this](const QString &m) {
                caixa << m;
                if (caixa.size() > 5)
                    bk.StopOperation();
            });
        }
        EXPECT_FALSE(bk.StartRestore(raiz + "v/", nullptr, QString()));
        const QStringList &vistas = comCaixa ? mensagens : caixa;
        EXPECT_EQ(vistas, QStringList{"Coloque o disquete n. 2 e tecle <Enter>"});
        EXPECT_EQ(arquivosSob(raiz + "v"), QStringList{"x.db"}); // no temporary file
        EXPECT_EQ(kvtest::leArquivo(raiz + "v/x.db"), "anterior");
        EXPECT_FALSE(bk.Working());
    }
}

TEST_F(ArquivoDanificado, CatalogOfEmptyLinesIsRefusedWithinAFewMegabytes)
{
    // about 57 MB of CR LF in 3500 chunks: 176 KB of archive
    QByteArray vazias;
    for (int i = 0; i < 8192; ++i)
        vazias += "\r\n";
    const QByteArray chunk = chunkZlib(vazias);
    QByteArray a = nomeQx(arquivo()) + int32(0) + int32(1) + nomeQx("FILE:ENTRY") + int32(0) + assinaturaQx();
    for (int i = 0; i < 3500; ++i)
        a += chunk;
    a += int32(0) + int32(0);
    EXPECT_GT(a.size(), 150000);
    kvtest::gravaArquivo(arquivo(), a);

    const long antes = picoMemoriaKb();
    // what a loaded machine makes the test wait is left out
    kvtest::RelogioSemFila relogio;
    QStringList lista;
    EXPECT_EQ(bk.GetFileEntry(lista, QString()), 0);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(mensagens, QStringList{kCatalogoIlegivel});
    // in the stream form the reading stops soon after the bound of lines
    QBuffer b(&a);
    b.open(QIODevice::ReadOnly);
    EXPECT_EQ(bk.GetStreamFileEntry(lista, &b), 0);
    EXPECT_LT(b.pos(), a.size() / 10);
    mensagens.clear();
    EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_EQ(mensagens, QStringList{kCatalogoIlegivel});
    EXPECT_LT(relogio.decorrido(), 5000);
    EXPECT_LT(picoMemoriaKb() - antes, 16 * 1024);
    EXPECT_FALSE(QFileInfo::exists(raiz + "d"));
}

TEST_F(ArquivoDanificado, CatalogSizesPastTheFormatAreRefused)
{
    struct Caso
    {
        const char *nome;
        QByteArray linhas;
    } casos[] = {
        {"2^63-1", "/x/a.db\t1=9223372036854775807\r\n"},
        {"soma alem de 2^31-1", "/x/a.db\t1=2147483647\r\n/x/b.db\t1=1\r\n"},
        {"negativo", "/x/a.db\t1=-1\r\n"},
        {"nao numerico", "/x/a.db\t1=12a\r\n"},
        {"sem tamanho", "/x/a.db\t1\r\n"},
        {"sem data", "/x/a.db=3\r\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        kvtest::gravaArquivo(arquivo(), nomeQx(arquivo()) + int32(0) + int32(2) + nomeQx("FILE:ENTRY") + int32(0) +
                                            assinaturaQx() + chunkRaw(c.linhas) + int32(0) + int32(0));
        QStringList lista;
        qint64 ultimoTotal = -1;
        bk.OnGetFileEntry = [&](Tqx2Backup *, const QString &, const QString &, const QString &, qint64, qint64 t) {
            ultimoTotal = t;
        };
        mensagens.clear();
        EXPECT_EQ(bk.GetFileEntry(lista, QString()), 0);
        EXPECT_TRUE(lista.isEmpty());
        EXPECT_EQ(ultimoTotal, -1);
        EXPECT_EQ(mensagens, QStringList{kCatalogoIlegivel});
        mensagens.clear();
        EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
        EXPECT_EQ(mensagens, QStringList{kCatalogoIlegivel});
    }
    // the largest sum the format holds is listed
    kvtest::gravaArquivo(arquivo(), nomeQx(arquivo()) + int32(0) + int32(2) + nomeQx("FILE:ENTRY") + int32(0) +
                                        assinaturaQx() + chunkRaw("/x/a.db\t1=2147483646\r\n/x/b.db\t1=1\r\n") +
                                        int32(0) + int32(0));
    QStringList lista;
    mensagens.clear();
    EXPECT_EQ(bk.GetFileEntry(lista, QString()), 2147483647);
    EXPECT_EQ(lista.size(), 2);
    // a header counting more files than an archive may hold
    kvtest::gravaArquivo(arquivo(), nomeQx(arquivo()) + int32(0) + int32(100001) + int32(0));
    EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_EQ(bk.GetFileEntry(lista, QString()), 0);
    EXPECT_EQ(mensagens, (QStringList{kCatalogoIlegivel, kCatalogoIlegivel}));
}

TEST_F(ArquivoDanificado, PathsTheFileSystemCannotMakeAreReported)
{
    const qint32 data = qint32(dos(2024, 7, 1, 14, 30, 10));
    const QString destino = raiz + "destino/";
    QDir().mkpath(destino);
    ASSERT_TRUE(QFile::link(raiz + "nada/sumiu", destino + "pendente"));
    QString fundo;
    for (int i = 0; i < 500; ++i)
        fundo += "/pasta_funda";
    const QString nomeLongo = "/x/" + QString(300, 'n') + ".db";
    struct Caso
    {
        const char *nome;
        QString armazenado;
    } casos[] = {
        {"link pendente como pasta", "/pendente/a.db"},
        {"milhares de caracteres", fundo + "/a.db"},
        {"nome longo demais", nomeLongo},
    };
    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        kvtest::gravaArquivo(arquivo(), nomeQx(arquivo()) + int32(1) + int32(2) + nomeQx(c.armazenado) + int32(data) +
                                            assinaturaQx() + chunkRaw("a") + int32(0) + nomeQx("/ok.db") +
                                            int32(data) + assinaturaQx() + chunkRaw("b") + int32(0) + int32(0));
        mensagens.clear();
        EXPECT_FALSE(bk.StartRestore(destino, nullptr, QString()));
        EXPECT_EQ(mensagens, QStringList{"O arquivo " + c.armazenado + QString::fromUtf8(" não pode ser restaurado nesse local")});
        EXPECT_EQ(kvtest::leArquivo(destino + "ok.db"), "b"); // the other files go on
        EXPECT_FALSE(QFileInfo::exists(raiz + "nada"));
    }
}

TEST_F(ArquivoDanificado, WriterRefusesWhatItsCatalogCannotHold)
{
    const QString f = fonte("com\ttab.db", "x");
    bk.SetFileEntry(Tqx2Backup::fe2Create);
    EXPECT_FALSE(bk.StartBackup({f}, QString()));
    EXPECT_EQ(mensagens, QStringList{"Erro ao criar o arquivo FileEntry"});
    EXPECT_FALSE(QFileInfo::exists(arquivo()));
    // without a catalog nothing breaks, and the archive reads back whole
    mensagens.clear();
    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    ASSERT_TRUE(bk.StartRestore(raiz + "d/", nullptr, QString())) << mensagens.join('|').toStdString();
    EXPECT_EQ(kvtest::leArquivo(raiz + "d/com\ttab.db"), "x");
    EXPECT_EQ(bk.GetMessageText(110), kDanificado);
    bk.SetLanguage(Tqx2Backup::lg2English);
    EXPECT_EQ(bk.GetMessageText(110), "The backup archive is damaged and cannot be restored in full!");
}

TEST_F(ArquivoDanificado, EveryChangedByteOfAnEntryHeaderIsRefusedAndWritesNothing)
{
    // each entry's name and date agree with the catalog: a changed byte in
    // any of them (or in a name's length) refuses the whole restore, which
    // writes no file and makes no folder
    qint64 inicioB = 0, fimB = 0;
    const QByteArray inteiro = arquivoDeTres("dados de b", Tqx2Backup::fe2Create, inicioB, fimB);
    const QList<EntradaArquivo> entradas = entradasDe(inteiro);
    ASSERT_EQ(entradas.size(), 4);
    ASSERT_EQ(entradas[0].nome, "FILE:ENTRY");
    const QString destino = raiz + "destino/";
    QDir(destino).removeRecursively();
    kvtest::gravaArquivo(destino + "b.bin", "copia anterior");
    const QStringList antes = retrato(destino);
    bk.SetRestorePath(Tqx2Backup::rp2Relative); // the stored folders would be made under it
    int casos = 0;
    for (const EntradaArquivo &e : entradas) {
        const bool catalogo = e.nome == "FILE:ENTRY";
        // the catalog's own date is that of its writing, checked against nothing
        const qsizetype fim = catalogo ? e.data : e.data + 4;
        for (qsizetype p = e.inicio; p < fim; ++p) {
            for (const char x : {'\x01', '\x80'}) {
                SCOPED_TRACE(e.nome.toStdString() + " byte " + std::to_string(p - e.inicio) + " ^ " +
                             std::to_string(uchar(x)));
                QByteArray d = inteiro;
                d[p] = char(d[p] ^ x);
                kvtest::gravaArquivo(arquivo(), d);
                mensagens.clear();
                ++casos;
                ASSERT_FALSE(bk.StartRestore(destino, nullptr, QString()));
                ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
                ASSERT_EQ(retrato(destino), antes);
                if (p >= e.data) {
                    EXPECT_EQ(mensagens[0], kDanificado);
                    EXPECT_TRUE(bk.MotivoFalha().startsWith(QString::fromUtf8(
                        "O arquivo de backup está danificado: a data de \"") + e.nome + "\" ("))
                        << bk.MotivoFalha().toStdString();
                }
            }
        }
    }
    EXPECT_GT(casos, 400);
    // the message names the dates it compared
    QByteArray d = inteiro;
    const qsizetype dataB = entradas[2].data;
    qToLittleEndian<qint32>(qint32(dos(2015, 4, 14, 10, 0, 0)), d.data() + dataB);
    kvtest::gravaArquivo(arquivo(), d);
    EXPECT_FALSE(bk.StartRestore(destino, nullptr, QString()));
    const QDateTime certa = qxArquivo::DataHoraDeDos(qFromLittleEndian<quint32>(inteiro.constData() + dataB));
    EXPECT_EQ(bk.MotivoFalha(), QString::fromUtf8("O arquivo de backup está danificado: a data de \"") + raiz +
                                    QString::fromUtf8("src/b.bin\" (14/04/2015 10:00:00) difere da registrada no "
                                                      "catálogo (") +
                                    certa.toString("dd/MM/yyyy hh:mm:ss") + ").");

    // an archive without a catalog has nothing to compare its dates with:
    // it restores as before
    qint64 i2 = 0, f2 = 0;
    const QByteArray semCatalogo = arquivoDeTres("dados de b", Tqx2Backup::fe2NoCreate, i2, f2);
    const QList<EntradaArquivo> semEntradas = entradasDe(semCatalogo);
    ASSERT_EQ(semEntradas.size(), 3);
    d = semCatalogo;
    qToLittleEndian<qint32>(qint32(dos(2015, 4, 14, 10, 0, 0)), d.data() + semEntradas[1].data);
    kvtest::gravaArquivo(arquivo(), d);
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    ASSERT_TRUE(bk.StartRestore(raiz + "sem/", nullptr, QString())) << bk.MotivoFalha().toStdString();
    EXPECT_EQ(QFileInfo(raiz + "sem/b.bin").lastModified(), QDateTime(QDate(2015, 4, 14), QTime(10, 0)));
    EXPECT_EQ(bk.MotivoFalha(), QString());
}

TEST_F(ArquivoDanificado, ARefusedRestoreLeavesTheTargetAsItWas)
{
    qint64 inicioB = 0, fimB = 0;
    const QByteArray inteiro = arquivoDeTres(bytesTexto(40000), Tqx2Backup::fe2Create, inicioB, fimB);
    const QList<EntradaArquivo> entradas = entradasDe(inteiro);
    ASSERT_EQ(entradas.size(), 4);
    // the catalog's own name changed ("FILE:ENTRY" to "FHLE:ENTRY"): read as
    // a file entry, one more than the header counts
    QByteArray nomeCatalogo = inteiro;
    nomeCatalogo[entradas[0].inicio + 4 + 2] = 'H';
    // the last entry's data damaged, after two whole files
    QByteArray ultima = inteiro;
    const qsizetype dadosC = entradas[3].chunks + 4 + 10;
    ultima[dadosC] = char(ultima[dadosC] ^ 0x55);
    struct Caso
    {
        const char *nome;
        QByteArray bytes;
        QString motivo;
    } casos[] = {
        {"nome do catalogo", nomeCatalogo,
         QString::fromUtf8("O arquivo de backup está danificado: há mais arquivos do que os 3 que o cabeçalho indica.")},
        {"ultima entrada", ultima,
         QString::fromUtf8("O arquivo de backup está danificado: os dados de \"") + raiz +
             QString::fromUtf8("src/c.db\" não conferem com a sua soma de verificação.")},
    };
    for (const Caso &c : casos) {
        for (const auto modo : {Tqx2Backup::rp2Absolute, Tqx2Backup::rp2Relative}) {
            for (const bool fluxo : {false, true}) {
                SCOPED_TRACE(std::string(c.nome) + (modo == Tqx2Backup::rp2Absolute ? " absoluto" : " relativo") +
                             (fluxo ? " fluxo sequencial" : " arquivo"));
                // a folder that does not exist yet, and one that holds a file
                const QString nova = raiz + "nova/", velha = raiz + "velha/";
                QDir(nova).removeRecursively();
                QDir(velha).removeRecursively();
                kvtest::gravaArquivo(velha + "a.db", "anterior");
                const QStringList antes = retrato(velha);
                bk.SetRestorePath(modo);
                for (const QString &destino : {nova, velha}) {
                    mensagens.clear();
                    bool ok = false;
                    if (fluxo) {
                        // read once: every file waits until the end, then goes
                        Sequencial s(c.bytes);
                        ok = bk.StartStreamRestore(destino, &s, nullptr);
                    } else {
                        kvtest::gravaArquivo(arquivo(), c.bytes);
                        ok = bk.StartRestore(destino, nullptr, QString());
                    }
                    EXPECT_FALSE(ok);
                    EXPECT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
                    EXPECT_EQ(bk.MotivoFalha(), c.motivo);
                    EXPECT_EQ(bk.FilesWorked(), 0);
                }
                EXPECT_FALSE(QFileInfo::exists(nova));
                EXPECT_EQ(retrato(velha), antes);
            }
        }
    }
    // whole, the same archive restores every file, also from a stream read once
    Sequencial s(inteiro);
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    ASSERT_TRUE(bk.StartStreamRestore(raiz + "nova/", &s, nullptr)) << bk.MotivoFalha().toStdString();
    EXPECT_EQ(arquivosSob(raiz + "nova"), (QStringList{"a.db", "b.bin", "c.db"}));
    EXPECT_EQ(kvtest::leArquivo(raiz + "nova/b.bin"), bytesTexto(40000));
    EXPECT_EQ(bk.FilesWorked(), 3);
}

TEST_F(ArquivoDanificado, EachFileDateIsTakenOnceForTheCatalogAndTheEntry)
{
    // files that change date while the archive is written (after their
    // catalog line) keep the date they were catalogued with, and the one
    // archived from a copy carries the date of the file it stands for
    const QString x = fonte("x.db", "banco em uso"), y = fonte("y.db", "outro");
    const QString copia = fonte("copia_de_x.db", "banco em uso");
    const QDateTime antes(QDate(2026, 12, 14), QTime(9, 30, 20)), depois(QDate(2027, 1, 2), QTime(8, 0, 0));
    for (const QString &f : {x, y}) {
        QFile h(f);
        ASSERT_TRUE(h.open(QIODevice::ReadWrite));
        ASSERT_TRUE(h.setFileTime(antes, QFileDevice::FileModificationTime));
    }
    bk.DefineFonte(x, copia);
    bk.OnFileProgress = [&](Tqx2Backup *, const QString &arquivo, quint16, Tqx2Backup::TZOperation, bool &) {
        if (arquivo != "FILE:ENTRY")
            return;
        for (const QString &f : {x, y, copia}) {
            QFile h(f);
            h.open(QIODevice::ReadWrite);
            h.setFileTime(depois, QFileDevice::FileModificationTime);
        }
    };
    bk.SetFileEntry(Tqx2Backup::fe2Create);
    ASSERT_TRUE(bk.StartBackup({x, y}, QString()));
    bk.OnFileProgress = nullptr;
    bk.DefineFonte(x, QString());
    const QByteArray a = kvtest::leArquivo(arquivo());
    const qint32 esperada = qint32(dos(2026, 12, 14, 9, 30, 20));
    for (const EntradaArquivo &e : entradasDe(a)) {
        if (e.nome != "FILE:ENTRY") {
            EXPECT_EQ(qFromLittleEndian<qint32>(a.constData() + e.data), esperada) << e.nome.toStdString();
        }
    }
    QStringList lista;
    bk.GetFileEntry(lista, QString());
    EXPECT_EQ(lista, (QStringList{x + ", 14/12/2026, 09:30:20, 12", y + ", 14/12/2026, 09:30:20, 5"}));
    ASSERT_TRUE(bk.StartRestore(raiz + "d/", nullptr, QString())) << bk.MotivoFalha().toStdString();
    EXPECT_EQ(QFileInfo(raiz + "d/x.db").lastModified(), antes);
    EXPECT_EQ(QFileInfo(raiz + "d/y.db").lastModified(), antes);
}
