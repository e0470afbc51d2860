// The archive bytes, compared with archives written by hand from the record
// layout, the legacy reader, and damaged or crafted archives.
#include "archivefixtures.h"
#include "backup/qx2Backup.h"
#include "backup/qxBackup.h"
#include "tests/testsupport.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kvbackup;

namespace {

class BytesArquivo : public TesteArquivo
{
protected:
    void SetUp() override
    {
        TesteArquivo::SetUp();
        kv.OnDisplayMessage = [this](TqxBackup *, const QString &m, TqxBackup::TZOperation, bool &) {
            mensagens << m;
        };
    }
    QString gravaFonte(const QString &nome, const QByteArray &dados)
    {
        const QString f = raiz + "src/" + nome;
        kvtest::gravaArquivo(f, dados);
        QFile h(f);
        h.open(QIODevice::ReadWrite);
        h.setFileTime(QDateTime(QDate(2024, 7, 1), QTime(14, 30, 10)), QFileDevice::FileModificationTime);
        return f;
    }
    // Header of an archive without catalog holding one file.
    QByteArray cabecalho(qint32 bytes, qint32 quantos) const
    {
        return nomeQx(arquivo()) + int32(bytes) + int32(quantos);
    }
    QStringList arquivosSob(const QString &pasta) const
    {
        QStringList r;
        QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        return r;
    }

    TqxBackup kv;
    const qint32 data = qint32(dos(2024, 7, 1, 14, 30, 10));
};

} // namespace

TEST_F(BytesArquivo, ZeroByteFileIsASignatureAndAnEndOfBlock)
{
    const QString f = gravaFonte("vazio.db", QByteArray());
    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    const QByteArray esperado = cabecalho(0, 1) + nomeQx(f) + int32(data) +
                                QByteArray::fromHex("5100580031000000") + int32(0) // the 12-byte block
                                + int32(0);                                          // end marker
    EXPECT_EQ(kvtest::leArquivo(arquivo()).toHex().toStdString(), esperado.toHex().toStdString());
}

// The backup's name in a folder the users share, made by another user a
// link to a file of this user's: the backup replaces the link, and the file
// it pointed to keeps its content.
TEST_F(BytesArquivo, LinkOfAnotherUserIsReplacedNotFollowed)
{
    const int uid = kvtest::OutroUsuario();
    if (uid < 0)
        GTEST_SKIP() << "sem outro usuário (o teste não roda como root)";
    const QString meu = raiz + "authorized_keys";
    kvtest::gravaArquivo(meu, "chave");
    ASSERT_EQ(::symlink(QFile::encodeName(meu).constData(), QFile::encodeName(arquivo()).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(arquivo()).constData(), uid_t(uid), gid_t(-1)), 0);
    const QString f = gravaFonte("vazio.db", QByteArray());
    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    EXPECT_EQ(kvtest::leArquivo(meu), "chave");
    EXPECT_FALSE(QFileInfo(arquivo()).isSymLink());
    EXPECT_TRUE(kvtest::leArquivo(arquivo()).startsWith(cabecalho(0, 1)));
}

TEST_F(BytesArquivo, EveryChunkIsAZlibStreamAtEachLevel)
{
    // a chunk holds up to 16320 bytes of the file: its stream fits 16384
    // even when nothing compresses, so no chunk is stored raw
    const int n = qxArquivo::TamanhoEntradaChunk;
    ASSERT_EQ(n, 16320);
    const QByteArray zeros(16384 + 100, '\0');
    const QByteArray aleatorio = bytesAleatorios(3 * 16384, 11);
    const QByteArray texto = bytesTexto(40000);
    auto chunks = [&](const QByteArray &dados, int nivel) {
        QByteArray r;
        for (int de = 0; de < dados.size(); de += n) {
            const QByteArray z = zlibDe(dados.mid(de, n), nivel);
            r += int32(qint32(z.size())) + z;
        }
        return r;
    };
    struct Caso
    {
        Tqx2Backup::T2CompressionLevel nivel;
        int zlib;
        QByteArray dados;
    } casos[] = {
        {Tqx2Backup::clNone, 0, zeros},
        {Tqx2Backup::clNone, 0, aleatorio},
        {Tqx2Backup::clFastest, 1, texto},
        {Tqx2Backup::clFastest, 1, aleatorio},
        {Tqx2Backup::clDefault, Z_DEFAULT_COMPRESSION, texto.left(5000)},
        {Tqx2Backup::clDefault, Z_DEFAULT_COMPRESSION, aleatorio},
        {Tqx2Backup::clMax, 9, texto.left(5000)},
        {Tqx2Backup::clMax, 9, aleatorio},
    };
    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.nivel));
        SCOPED_TRACE(c.dados.size());
        const QString f = gravaFonte("f.bin", c.dados);
        bk.SetCompressionLevel(c.nivel);
        ASSERT_TRUE(bk.StartBackup({f}, QString()));
        const QByteArray bloco = chunks(c.dados, c.zlib);
        const QByteArray esperado = cabecalho(c.dados.size(), 1) + nomeQx(f) + int32(data) + assinaturaQx() +
                                    bloco + int32(0) + int32(0);
        EXPECT_TRUE(kvtest::leArquivo(arquivo()) == esperado);
        qint64 comprimido = 8;
        for (int p = 0; p < bloco.size();) {
            const qint32 l = qFromLittleEndian<qint32>(bloco.constData() + p);
            EXPECT_GT(l, 0);
            EXPECT_LE(l, 16384);
            comprimido += 4 + l;
            p += 4 + l;
        }
        EXPECT_EQ(bk.GetCompressionRate(), 100 - qRound64(double(comprimido) / c.dados.size() * 100));
        // and it reads back whole, with nothing left unchecked
        mensagens.clear();
        bk.SetRestorePath(Tqx2Backup::rp2Absolute);
        ASSERT_TRUE(bk.StartRestore(raiz + "volta/", nullptr, QString()));
        EXPECT_EQ(kvtest::leArquivo(raiz + "volta/f.bin"), c.dados);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    }
}

TEST_F(BytesArquivo, RawChunksOfOlderArchivesRestoreAndAreReportedUnchecked)
{
    // as older writers stored what did not compress: raw (negative length)
    const QString f = gravaFonte("velho.db", QByteArray());
    const QString g = gravaFonte("outro.db", QByteArray());
    const QByteArray conteudo = bytesAleatorios(16384, 3) + bytesTexto(900);
    const QByteArray arq = cabecalho(qint32(conteudo.size() + 5), 2) + nomeQx(f) + int32(data) + assinaturaQx() +
                           chunkRaw(conteudo.left(16384)) + chunkZlib(conteudo.mid(16384)) + int32(0) + nomeQx(g) +
                           int32(data) + assinaturaQx() + chunkZlib("cinco") + int32(0) + int32(0);
    kvtest::gravaArquivo(arquivo(), arq);
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    ASSERT_TRUE(bk.StartRestore(raiz + "d/", nullptr, QString())) << mensagens.join('|').toStdString();
    EXPECT_EQ(kvtest::leArquivo(raiz + "d/velho.db"), conteudo);
    EXPECT_EQ(kvtest::leArquivo(raiz + "d/outro.db"), "cinco");
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Arquivos restaurados sem verificação (backup de versão "
                                                       "anterior): ") +
                                     raiz + "d/velho.db"});
    bk.SetLanguage(Tqx2Backup::lg2English);
    mensagens.clear();
    ASSERT_TRUE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_EQ(mensagens, QStringList{"Files restored without verification (older backup): " + raiz + "d/velho.db"});
}

TEST_F(BytesArquivo, CatalogIsAnsiTextOfPathDateAndSize)
{
    const QString f1 = gravaFonte("Ação.db", "abc");
    const QString f2 = gravaFonte("b.db", QByteArray(20, 'b'));
    ASSERT_TRUE(bk.StartBackup({f1, f2}, QString()));
    const QByteArray linhas = f1.toLatin1() + "\t" + QByteArray::number(data) + "=3\r\n" + f2.toLatin1() + "\t" +
                              QByteArray::number(data) + "=20\r\n";
    EXPECT_TRUE(linhas.contains("A\xE7\xE3o.db")); // Windows-1252 bytes
    const QByteArray bytes = kvtest::leArquivo(arquivo());
    const QByteArray inicio = nomeQx(arquivo()) + int32(3 + 20 + linhas.size()) + int32(2) + nomeQx("FILE:ENTRY");
    ASSERT_TRUE(bytes.startsWith(inicio));
    // date of the catalog (now), then its block
    const QByteArray bloco = assinaturaQx() + chunkZlib(linhas) + int32(0);
    EXPECT_EQ(bytes.mid(inicio.size() + 4, bloco.size()).toHex().toStdString(), bloco.toHex().toStdString());
    EXPECT_TRUE(bytes.endsWith(int32(0) + int32(0))); // end of the last block, end marker
}

TEST_F(BytesArquivo, CompressionRateIsZeroFirstAndNegativeForTinyRandomFiles)
{
    EXPECT_EQ(bk.GetCompressionRate(), 0);
    QStringList lista;
    for (int i = 0; i < 30; ++i)
        lista << gravaFonte(QStringLiteral("r%1.bin").arg(i), bytesAleatorios(3, quint32(i)));
    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    ASSERT_TRUE(bk.StartBackup(lista, QString()));
    EXPECT_LT(bk.GetCompressionRate(), 0);
}

TEST_F(BytesArquivo, MessagesInBothLanguages)
{
    QStringList lista;
    bk.GetFileEntry(lista, QString()); // builds the full name
    struct Caso
    {
        int id;
        QString pt, en;
    } casos[] = {
        {100, "Erro ao criar o arquivo " + arquivo(), "Cannot create archive " + arquivo()},
        {101, "Erro ao ler o arquivo " + arquivo(), "Cannot read archive " + arquivo()},
        {102, "Erro ao criar o arquivo FileEntry", "Cannot create file FileEntry"},
        {103, "Erro ao ler o arquivo FileEntry", "Cannot read file FileEntry"},
        {105, "Erro na compressão", "Compression error"},
        {106, "Assinatura QX1 não encontrada.", "Signature QX1 not found."},
        {107, "Coloque o disquete n. 1 e tecle <Enter>", "Please insert disk # 1 and click <OK>"},
        {99, "", ""},
    };
    for (const Caso &c : casos) {
        bk.SetLanguage(Tqx2Backup::lg2Portuguese);
        EXPECT_EQ(bk.GetMessageText(c.id), c.pt);
        bk.SetLanguage(Tqx2Backup::lg2English);
        EXPECT_EQ(bk.GetMessageText(c.id), c.en);
    }
    EXPECT_EQ(kv.GetMessageText(106), "Assinatura KV1 não encontrada.");
    // without a handler the text goes to the message box
    bk.OnDisplayMessage = nullptr;
    bool acao = true;
    bk.DisplayMessage(105, acao);
    EXPECT_EQ(caixa, QStringList{"Compression error"});
}

TEST_F(BytesArquivo, NamePropertiesAndFields)
{
    Tqx2Backup c;
    c.SetArchiveName("/tmp/x/copia.qxk");
    EXPECT_EQ(c.ArchiveName(), "copia.qxk");
    c.SetArchiveName("  ");
    EXPECT_EQ(c.ArchiveName(), "backup.qxk");
    EXPECT_EQ(kv.ArchiveName(), "backup.kvk");
    c.SetArchivePath("somente_nome");
    EXPECT_EQ(c.ArchivePath(), QDir::currentPath());
    c.SetArchivePath("/dados/Backup/");
    EXPECT_EQ(c.ArchivePath(), "/dados/Backup/"); // case kept
    c.SetVersion("9");
    EXPECT_EQ(c.Version(), "1.0");
    EXPECT_EQ(TZArquivoBase::GetField("a\tb\tc", 2, '\t'), "b");
    EXPECT_EQ(TZArquivoBase::GetField("a\tb", 3, '\t'), "");
    EXPECT_EQ(TZArquivoBase::GetField("a\tb", 0, '\t'), "");
}

TEST_F(BytesArquivo, DosDatesHoldLocalTimeInTwoSecondSteps)
{
    EXPECT_EQ(qxArquivo::DataHoraDos(QDateTime(QDate(2024, 7, 1), QTime(14, 30, 11))), dos(2024, 7, 1, 14, 30, 10));
    EXPECT_EQ(qxArquivo::DataHoraDos(QDateTime(QDate(1970, 1, 1), QTime(0, 0))), dos(1980, 1, 1, 0, 0, 0));
    EXPECT_EQ(qxArquivo::DataHoraDeDos(dos(2107, 12, 31, 23, 59, 58)), QDateTime(QDate(2107, 12, 31), QTime(23, 59, 58)));
    EXPECT_FALSE(qxArquivo::DataHoraDeDos(0).isValid());
    EXPECT_EQ(DeAnsi("\x80\xE7\x9F"), QString::fromUtf8("€çŸ"));
    EXPECT_EQ(ParaAnsi(QString::fromUtf8("€çŸ中")), QByteArray("\x80\xE7\x9F?"));
}

TEST_F(BytesArquivo, RestoreOfANewerDateThan2043ComparesUnsigned)
{
    // 2050 has the high bit of the MS-DOS date set
    const QString f = gravaFonte("f.db", "novo");
    QByteArray arq = cabecalho(4, 1) + nomeQx(f) + int32(qint32(dos(2050, 1, 1, 0, 0, 0))) + assinaturaQx() +
                     chunkRaw("novo") + int32(0) + int32(0);
    kvtest::gravaArquivo(arquivo(), arq);
    kvtest::gravaArquivo(raiz + "d/f.db", "velho"); // dated now
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    bk.SetRestoreOption(Tqx2Backup::ro2Newer);
    ASSERT_TRUE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_EQ(kvtest::leArquivo(raiz + "d/f.db"), "novo");
}

namespace {

// A legacy archive, byte by byte: names in Windows-1252, "KV1" blocks.
QByteArray fixtureKvk(QByteArray &conteudo)
{
    conteudo = bytesTexto(20000) + bytesAleatorios(300, 4);
    const QByteArray nome1 = "c:\\dados\\relat\xF3rio.db";
    const QByteArray nome2 = "c:\\dados\\vazio.db";
    const qint32 d1 = qint32(dos(2010, 3, 9, 17, 45, 20)), d2 = qint32(dos(2009, 1, 1, 0, 0, 0));
    const QByteArray catalogo = nome1 + "\t" + QByteArray::number(d1) + "=20300\r\n" + nome2 + "\t" +
                                QByteArray::number(d2) + "=0\r\n";
    return nomeKv("c:\\backup\\backup.kvk") + int32(20300 + catalogo.size()) + int32(2) //
           + nomeKv("FILE:ENTRY") + int32(d1) + assinaturaKv() + chunkRaw(catalogo) + int32(0) //
           + nomeKv(nome1) + int32(d1) + assinaturaKv() + chunkZlib(conteudo.left(16384)) +
           chunkRaw(conteudo.mid(16384)) + int32(0) //
           + nomeKv(nome2) + int32(d2) + assinaturaKv() + int32(0) //
           + int32(0);
}

} // namespace

TEST_F(BytesArquivo, LegacyArchiveListsAndRestoresByFileName)
{
    QByteArray conteudo;
    kvtest::gravaArquivo(raiz + "arq/BACKUP.KVK", fixtureKvk(conteudo));
    kv.SetArchivePath(raiz + "arq/");
    kv.SetArchiveName("BACKUP.KVK");
    QStringList linhas;
    EXPECT_EQ(kv.GetFileEntry(linhas, QString()), 20300);
    EXPECT_EQ(linhas, (QStringList{QString::fromUtf8("c:\\dados\\relatório.db, 09/03/2010, 17:45:20, 20300"),
                                   "c:\\dados\\vazio.db, 01/01/2009, , 0"}));
    EXPECT_EQ(kv.FileCount(), 2);

    kv.SetRestoreOption(TqxBackup::roOverride);
    kv.SetRestorePath(TqxBackup::rpAbsolute);
    ASSERT_TRUE(kv.StartRestore(raiz + "base/", nullptr, QString())) << mensagens.join('|').toStdString();
    const QString r = raiz + QString::fromUtf8("base/relatório.db");
    EXPECT_EQ(kvtest::leArquivo(r), conteudo);
    EXPECT_EQ(QFileInfo(r).lastModified(), QDateTime(QDate(2010, 3, 9), QTime(17, 45, 20)));
    EXPECT_TRUE(QFileInfo::exists(raiz + "base/vazio.db"));
    EXPECT_EQ(QFileInfo(raiz + "base/vazio.db").size(), 0);
    EXPECT_EQ(kv.FilesWorked(), 2);

    // Windows paths have no place here: the original folders are refused
    mensagens.clear();
    kv.SetRestorePath(TqxBackup::rpOriginal);
    kv.SetPastasPermitidas({raiz});
    EXPECT_FALSE(kv.StartRestore(raiz + "base/", nullptr, QString()));
    EXPECT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0], QString::fromUtf8("O arquivo c:\\dados\\relatório.db não pode ser restaurado nesse local"));
}

TEST_F(BytesArquivo, EachReaderWantsItsOwnSignature)
{
    const QString f = gravaFonte("x.db", "x");
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    QFile::copy(arquivo(), raiz + "arq/qx.kvk");
    kv.SetArchivePath(raiz + "arq/");
    kv.SetArchiveName("qx.kvk");
    kv.SetRestorePath(TqxBackup::rpAbsolute);
    EXPECT_FALSE(kv.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_FALSE(mensagens.isEmpty());

    QByteArray conteudo;
    kvtest::gravaArquivo(arquivo(), fixtureKvk(conteudo));
    mensagens.clear();
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(arquivosSob(raiz + "d").isEmpty());
}

TEST_F(BytesArquivo, DamagedBlocksAreReportedWithTheirMessages)
{
    const QString alvo = raiz + "src/f.db";
    const QByteArray inicio = cabecalho(10, 1) + nomeQx(alvo) + int32(data);
    QByteArray grande = zlibDe(QByteArray(20000, 'z'));
    const QString danificado = QString::fromUtf8("O arquivo de backup está danificado e não pode ser restaurado por completo!");
    struct Caso
    {
        const char *nome;
        QByteArray bloco;
        QString mensagem;
    } casos[] = {
        {"sem assinatura", QByteArray("QX2\0\0\0\0\0", 8) + int32(0), "Assinatura QX1 não encontrada."},
        {"infla alem do buffer", assinaturaQx() + int32(grande.size()) + grande + int32(0), "Erro na compressão"},
        {"zlib estragado", assinaturaQx() + int32(6) + QByteArray("\x78\x9c\xff\xff\xff\xff", 6) + int32(0),
         "Erro na compressão"},
        {"zlib incompleto", assinaturaQx() + int32(4) + zlibDe("abcdef").left(4) + int32(0), "Erro na compressão"},
        {"comprimento grande", assinaturaQx() + int32(16385) + QByteArray(16385, 'a') + int32(0), danificado},
        {"comprimento minimo", assinaturaQx() + int32(INT_MIN) + int32(0), danificado},
    };
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        kvtest::gravaArquivo(arquivo(), inicio + c.bloco + int32(0));
        mensagens.clear();
        EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_TRUE(arquivosSob(raiz + "d").isEmpty());
        EXPECT_FALSE(bk.Working());
    }
}

TEST_F(BytesArquivo, TruncatedAtEveryOffsetGivesAMessageAndNoCrash)
{
    const QString f1 = gravaFonte("a.db", bytesTexto(300));
    const QString f2 = gravaFonte("b.db", "b");
    ASSERT_TRUE(bk.StartBackup({f1, f2}, QString()));
    const QByteArray inteiro = kvtest::leArquivo(arquivo());
    QByteArray conteudo;
    const QByteArray legado = fixtureKvk(conteudo);
    kv.SetArchivePath(raiz + "arq/");
    kv.SetArchiveName("t.kvk");
    kv.SetRestorePath(TqxBackup::rpAbsolute);
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    for (int n = 0; n < inteiro.size(); ++n) {
        kvtest::gravaArquivo(arquivo(), inteiro.left(n));
        mensagens.clear();
        EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString())) << n;
        EXPECT_EQ(mensagens.size(), 1) << n;
        QStringList l;
        bk.GetFileEntry(l, QString());
    }
    // only whole files were restored
    for (const QString &f : arquivosSob(raiz + "d"))
        EXPECT_EQ(kvtest::leArquivo(f), kvtest::leArquivo(raiz + "src/" + QFileInfo(f).fileName()));
    for (int n = 0; n < legado.size(); n += 7) {
        kvtest::gravaArquivo(raiz + "arq/t.kvk", legado.left(n));
        mensagens.clear();
        EXPECT_FALSE(kv.StartRestore(raiz + "k/", nullptr, QString())) << n;
        EXPECT_EQ(mensagens.size(), 1) << n;
        QStringList l;
        kv.GetFileEntry(l, QString());
    }
}

TEST_F(BytesArquivo, EveryLengthFieldCorrupted)
{
    // An archive with a catalog and two entries, with the place of every
    // length field noted while it is built.
    QList<int> campos;
    QByteArray a;
    auto campo = [&](const QByteArray &b) {
        campos << a.size();
        a += b;
    };
    const QString n1 = raiz + "src/um.db", n2 = raiz + "src/dois.db";
    const QByteArray cat = n1.toUtf8() + "\t" + QByteArray::number(data) + "=3\r\n" + n2.toUtf8() + "\t" +
                           QByteArray::number(data) + "=1\r\n";
    campo(nomeQx(arquivo()));
    a += int32(4) + int32(2);
    campo(nomeQx("FILE:ENTRY"));
    a += int32(data) + assinaturaQx();
    campo(chunkZlib(cat));
    campo(int32(0));
    campo(nomeQx(n1));
    a += int32(data) + assinaturaQx();
    campo(chunkZlib("abc"));
    campo(int32(0));
    campo(nomeQx(n2));
    a += int32(data) + assinaturaQx();
    campo(chunkRaw("d"));
    campo(int32(0));
    campo(int32(0));
    kvtest::gravaArquivo(arquivo(), a);
    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    ASSERT_TRUE(bk.StartRestore(raiz + "ok/", nullptr, QString()));

    for (const int p : campos) {
        for (const qint32 valor : {-1, INT_MIN, INT_MAX, 16385, -16385, 65536, 40000}) {
            SCOPED_TRACE(QStringLiteral("campo %1 valor %2").arg(p).arg(valor).toStdString());
            if (qFromLittleEndian<qint32>(a.constData() + p) == valor)
                continue; // that is the field's own value
            QByteArray c = a;
            qToLittleEndian<qint32>(valor, c.data() + p);
            kvtest::gravaArquivo(arquivo(), c);
            mensagens.clear();
            EXPECT_FALSE(bk.StartRestore(raiz + "c/", nullptr, QString()));
            EXPECT_FALSE(mensagens.isEmpty());
            QStringList l;
            bk.GetFileEntry(l, QString());
        }
    }
    for (const QString &f : arquivosSob(raiz))
        EXPECT_TRUE(f.startsWith(raiz + "src/") || f.startsWith(raiz + "arq/") || f.startsWith(raiz + "ok/") ||
                    f.startsWith(raiz + "c/"))
            << f.toStdString();
}

TEST_F(BytesArquivo, DamagedCatalogShowsTheLastNameAndMessage103)
{
    QByteArray a = cabecalho(4, 1) + nomeQx("FILE:ENTRY") + int32(data) + assinaturaQx() + int32(5) +
                   QByteArray("\x78\x9c\x00\x00\x00", 5) + int32(0) + int32(0);
    kvtest::gravaArquivo(arquivo(), a);
    QStringList l;
    EXPECT_EQ(bk.GetFileEntry(l, QString()), 0);
    EXPECT_EQ(caixa, QStringList{"FILE:ENTRY"});
    EXPECT_EQ(mensagens, QStringList{"Erro ao ler o arquivo FileEntry"});
    EXPECT_TRUE(l.isEmpty());

    // a missing archive: nothing, and no message
    caixa.clear();
    mensagens.clear();
    bk.SetArchiveName("nao_existe.qxk");
    EXPECT_EQ(bk.GetFileEntry(l, QString()), 0);
    EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(caixa.isEmpty());
}
