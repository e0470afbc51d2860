// Round trips, catalog, append, restore options and target paths of the
// archive component.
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

using namespace kvbackup;

namespace {

void gravaComData(const QString &caminho, const QByteArray &dados, const QDateTime &quando)
{
    kvtest::gravaArquivo(caminho, dados);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
}

QDateTime dataDe(const QString &caminho)
{
    return QFileInfo(caminho).lastModified();
}

// Relative names of the files under a folder.
QStringList arquivosSob(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

class ArquivoBackup : public TesteArquivo
{
protected:
    ArquivoBackup() : TesteArquivo(QStringLiteral("arquivos"), QStringLiteral("copia.qxk")) {}

    // A folder with the sizes that matter to the chunking and accented names.
    void criaOrigem()
    {
        origem = raiz + "origem/";
        const QDateTime d1(QDate(2023, 5, 6), QTime(10, 20, 30));
        const QDateTime d2(QDate(2019, 12, 31), QTime(23, 59, 58));
        gravaComData(origem + "vazio.db", QByteArray(), d1);
        gravaComData(origem + "um.db", QByteArray("x"), d2);
        gravaComData(origem + "bloco.db", bytesTexto(16384), d1);
        gravaComData(origem + "bloco_mais_um.db", bytesAleatorios(16385, 3), d2);
        gravaComData(origem + "Relatório Ação.TXT", bytesTexto(3000), d1);
        QByteArray grande = bytesTexto(1500000) + bytesAleatorios(1200000, 9) + QByteArray(600000, '\0');
        gravaComData(origem + "sub pasta/çãé/grande.bin", grande, d2);
        gravaComData(origem + "sub pasta/Maiúsculo.DB", bytesAleatorios(100, 1), d1);
    }

    QString origem;
};

} // namespace

TEST_F(ArquivoBackup, RoundTripEveryLevelRestoresBytesNamesAndDates)
{
    criaOrigem();
    const QStringList esperados = arquivosSob(origem);
    ASSERT_EQ(esperados.size(), 7);
    for (auto nivel : {Tqx2Backup::clNone, Tqx2Backup::clFastest, Tqx2Backup::clDefault, Tqx2Backup::clMax}) {
        SCOPED_TRACE(int(nivel));
        bk.SetCompressionLevel(nivel);
        ASSERT_TRUE(bk.StartBackup({origem + "*.* /s"}, QString())) << mensagens.join('|').toStdString();
        EXPECT_EQ(bk.FileCount(), 7);
        EXPECT_EQ(bk.FilesWorked(), 7);
        EXPECT_TRUE(mensagens.isEmpty());

        const QString destino = raiz + QStringLiteral("destino%1/").arg(int(nivel));
        bk.SetRestorePath(Tqx2Backup::rp2Relative);
        ASSERT_TRUE(bk.StartRestore(destino, nullptr, QString())) << mensagens.join('|').toStdString();
        EXPECT_EQ(bk.FilesWorked(), 7); // the catalog is not counted
        const QString copia = destino + origem.mid(1);
        EXPECT_EQ(arquivosSob(copia), esperados);
        for (const QString &f : esperados) {
            EXPECT_EQ(kvtest::leArquivo(copia + f), kvtest::leArquivo(origem + f)) << f.toStdString();
            EXPECT_EQ(dataDe(copia + f), dataDe(origem + f)) << f.toStdString();
        }
    }
    EXPECT_TRUE(caixa.isEmpty());
}

TEST_F(ArquivoBackup, CatalogListsEveryFileWithoutReadingTheirData)
{
    criaOrigem();
    ASSERT_TRUE(bk.StartBackup({origem + "*.* /s"}, QString()));
    // Cut the archive right after the catalog: the listing never goes further.
    QByteArray bytes = kvtest::leArquivo(bk.ArchivePath() + bk.ArchiveName());
    const QByteArray primeiro = nomeQx(origem + "sub pasta/Maiúsculo.DB");
    const int corte = bytes.indexOf(primeiro);
    ASSERT_GT(corte, 0);
    kvtest::gravaArquivo(raiz + "arquivos/cortado.qxk", bytes.left(corte));

    Tqx2Backup leitor;
    leitor.SetArchivePath(raiz + "arquivos/");
    leitor.SetArchiveName("cortado.qxk");
    QStringList linhas, eventos;
    leitor.OnGetFileEntry = [&](Tqx2Backup *, const QString &f, const QString &d, const QString &h, qint64 t,
                                qint64 total) { eventos << QStringLiteral("%1|%2|%3|%4|%5").arg(f, d, h).arg(t).arg(total); };
    const qint64 total = leitor.GetFileEntry(linhas, QString());
    EXPECT_EQ(total, 16384 + 16385 + 3000 + 1 + 3300000 + 100);
    EXPECT_EQ(leitor.FileCount(), 7);
    ASSERT_EQ(linhas.size(), 7);
    // sub-folders first, then the folder's own files, each in name order
    EXPECT_EQ(linhas[0], origem + "sub pasta/çãé/grande.bin, 31/12/2019, 23:59:58, 3300000");
    EXPECT_EQ(linhas[1], origem + "sub pasta/Maiúsculo.DB, 06/05/2023, 10:20:30, 100");
    EXPECT_TRUE(linhas.contains(origem + "vazio.db, 06/05/2023, 10:20:30, 0"));
    EXPECT_TRUE(linhas.contains(origem + "Relatório Ação.TXT, 06/05/2023, 10:20:30, 3000"));
    ASSERT_EQ(eventos.size(), 7);
    EXPECT_EQ(eventos[0], origem + "sub pasta/çãé/grande.bin|31/12/2019|23:59:58|3300000|3300000");
}

TEST_F(ArquivoBackup, ListingDropsTheTimeAtMidnightAndNoCatalogGivesZero)
{
    const QString f = raiz + "origem/meianoite.db";
    gravaComData(f, "abc", QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    QStringList linhas;
    EXPECT_EQ(bk.GetFileEntry(linhas, QString()), 3);
    EXPECT_EQ(linhas, QStringList{f + ", 29/02/2024, , 3"});

    bk.SetFileEntry(Tqx2Backup::fe2NoCreate);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    linhas.clear();
    EXPECT_EQ(bk.GetFileEntry(linhas, QString()), 0);
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(bk.FileCount(), 1);
    EXPECT_EQ(bk.FileBytes(), 3);
}

TEST_F(ArquivoBackup, AppendMergesTheListOfTheExistingArchive)
{
    const QString a = raiz + "origem/a.db", b = raiz + "outra/b.db";
    gravaComData(a, "primeiro", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(b, "segundo", QDateTime(QDate(2022, 1, 2), QTime(9, 0)));

    bk.SetBackupOption(Tqx2Backup::bo2Append);
    bk.SetArchiveName("novo.qxk");
    ASSERT_TRUE(bk.StartBackup({a}, QString()));
    EXPECT_EQ(bk.BackupOption(), Tqx2Backup::bo2Full); // there was no archive to merge

    bk.SetBackupOption(Tqx2Backup::bo2Append);
    ASSERT_TRUE(bk.StartBackup({b, a}, QString()));
    QStringList linhas;
    bk.GetFileEntry(linhas, QString());
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(a + ", "));
    EXPECT_TRUE(linhas[1].startsWith(b + ", "));
    EXPECT_EQ(bk.FileCount(), 2);
}

TEST_F(ArquivoBackup, MasksKeepCaseSkipDuplicatesAndNeverTakeTheArchive)
{
    const QString pasta = raiz + "arquivos/";
    gravaComData(pasta + "x.txt", "minusculo", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(pasta + "X.txt", "maiusculo", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(pasta + "Notas.TXT", "notas", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(pasta + "semextensao", "s", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    QStringList achados;
    bk.OnFindFiles = [&](Tqx2Backup *, const QString &f, const QString &, const QString &, qint64, bool &) {
        achados << f;
    };
    for (int vez = 0; vez < 2; ++vez) { // the second time the archive exists in the folder
        QStringList lista;
        bk.OnStartBackup = [&](Tqx2Backup *, const QString &, const QString &, bool &, QStringList &l) { lista = l; };
        ASSERT_TRUE(bk.StartBackup({pasta + "*.txt", pasta + "*.TXT", pasta + "*.*"}, QString()));
        QStringList esperado{pasta + "Notas.TXT", pasta + "X.txt", pasta + "x.txt", pasta + "semextensao"};
        QStringList obtido = lista;
        obtido.sort();
        esperado.sort();
        EXPECT_EQ(obtido, esperado);
    }
    // a file refused by OnFindFiles stays out
    bk.OnFindFiles = [&](Tqx2Backup *, const QString &f, const QString &, const QString &, qint64, bool &acao) {
        acao = !f.endsWith("semextensao");
    };
    QStringList lista;
    bk.OnStartBackup = [&](Tqx2Backup *, const QString &, const QString &, bool &, QStringList &l) { lista = l; };
    ASSERT_TRUE(bk.StartBackup({pasta + "*"}, QString()));
    EXPECT_EQ(lista.size(), 3);
}

TEST_F(ArquivoBackup, RestoreOptionsDecideAsTheTableSays)
{
    const QString f = raiz + "origem/f.db";
    const QDateTime guardada(QDate(2021, 6, 15), QTime(12, 0, 0));
    gravaComData(f, "do arquivo", guardada);
    ASSERT_TRUE(bk.StartBackup({f}, QString()));

    enum Alvo { Falta, MaisVelho, Igual, MaisNovo };
    const QDateTime datas[] = {QDateTime(), guardada.addDays(-1), guardada, guardada.addDays(1)};
    struct Caso
    {
        Tqx2Backup::TZRestoreOption opcao;
        bool escreve[4]; // Falta, MaisVelho, Igual, MaisNovo
    } casos[] = {
        {Tqx2Backup::ro2Override, {true, true, true, true}},
        {Tqx2Backup::ro2Update, {false, true, true, true}},
        {Tqx2Backup::ro2NoOverwrite, {true, false, false, false}},
        {Tqx2Backup::ro2Newer, {true, true, false, false}},
        {Tqx2Backup::ro2ExistingNewer, {false, true, false, false}},
    };
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    const QString destino = raiz + "destino/";
    for (const Caso &c : casos) {
        for (int alvo = Falta; alvo <= MaisNovo; ++alvo) {
            SCOPED_TRACE(QStringLiteral("opcao %1 alvo %2").arg(int(c.opcao)).arg(alvo).toStdString());
            QDir(destino).removeRecursively();
            if (alvo != Falta)
                gravaComData(destino + "f.db", "antigo", datas[alvo]);
            bk.SetRestoreOption(c.opcao);
            ASSERT_TRUE(bk.StartRestore(destino, nullptr, QString()));
            const QByteArray esperado = c.escreve[alvo] ? QByteArray("do arquivo")
                                                        : (alvo == Falta ? QByteArray() : QByteArray("antigo"));
            EXPECT_EQ(kvtest::leArquivo(destino + "f.db"), esperado);
            EXPECT_EQ(QFileInfo::exists(destino + "f.db"), alvo != Falta || c.escreve[alvo]);
            EXPECT_EQ(bk.FilesWorked(), c.escreve[alvo] ? 1 : 0);
        }
    }
}

TEST_F(ArquivoBackup, DecompressHandlerAndFileListChooseEntries)
{
    const QString a = raiz + "origem/a.db", b = raiz + "origem/b.db";
    gravaComData(a, "A", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(b, "B", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    ASSERT_TRUE(bk.StartBackup({raiz + "origem/*.db"}, QString()));
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);

    QStringList vistos;
    bk.OnDecompressFile = [&](Tqx2Backup *, const QString &alvo, const QString &original, bool &acao) {
        vistos << alvo + "<" + original;
        acao = original != a;
    };
    ASSERT_TRUE(bk.StartRestore(raiz + "d1/", nullptr, QString()));
    EXPECT_EQ(vistos, (QStringList{raiz + "d1/a.db<" + a, raiz + "d1/b.db<" + b})); // never the catalog
    EXPECT_FALSE(QFileInfo::exists(raiz + "d1/a.db"));
    EXPECT_TRUE(QFileInfo::exists(raiz + "d1/b.db"));

    bk.OnDecompressFile = nullptr;
    QStringList selecao;
    bk.GetFileEntry(selecao, QString());
    selecao.removeIf([&](const QString &l) { return !l.startsWith(a); });
    ASSERT_TRUE(bk.StartRestore(raiz + "d2/", &selecao, QString()));
    EXPECT_TRUE(QFileInfo::exists(raiz + "d2/a.db"));
    EXPECT_FALSE(QFileInfo::exists(raiz + "d2/b.db"));
}

TEST_F(ArquivoBackup, OriginalPathsAreWrittenOnlyInsideTheProgramFolders)
{
    const QString dentro = raiz + "programa/Database/empregad.db";
    const QString fora = raiz + "outro/segredo.db";
    gravaComData(dentro, "dentro", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(fora, "fora", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    ASSERT_TRUE(bk.StartBackup({dentro, fora}, QString()));
    QFile::remove(dentro);
    QFile::remove(fora);

    bk.SetPastasPermitidas({raiz + "programa"});
    for (auto modo : {Tqx2Backup::rp2Original, Tqx2Backup::rp2Relative}) {
        mensagens.clear();
        bk.SetRestorePath(modo);
        // original mode, or an empty restore folder, writes to the stored paths
        EXPECT_FALSE(bk.StartRestore(modo == Tqx2Backup::rp2Original ? raiz + "ignorada/" : QString(), nullptr,
                                     QString()));
        EXPECT_EQ(kvtest::leArquivo(dentro), "dentro");
        EXPECT_FALSE(QFileInfo::exists(fora));
        EXPECT_FALSE(QFileInfo::exists(raiz + "ignorada"));
        EXPECT_EQ(mensagens, QStringList{"O arquivo " + fora + " não pode ser restaurado nesse local"});
        QFile::remove(dentro);
    }
}

TEST_F(ArquivoBackup, StoredNamesAreMappedIntoTheChosenFolderOrRefused)
{
    // An archive written by hand: names of the Windows program, names that
    // climb out, and names of this system.
    struct Caso
    {
        QString nome;
        QString relativo; // target under the folder with rp2Relative ("" = refused)
        QString absoluto; // with rp2Absolute
        QString original; // with rp2Original and the program folder "prog" allowed
    };
    const QString prog = raiz + "prog";
    const QList<Caso> casos = {
        {"c:\\dados\\empregad.db", "dados/empregad.db", "empregad.db", ""},
        {"\\\\servidor\\share\\x.db", "servidor/share/x.db", "x.db", ""},
        {prog + "/Database/a.db", prog.mid(1) + "/Database/a.db", "a.db", prog + "/Database/a.db"},
        {prog + "/../fora.db", "", "", ""},
        {"c:\\dados\\..\\..\\fora.db", "", "", ""},
        {"../fora.db", "", "", ""},
        {"relativo/b.db", "relativo/b.db", "b.db", ""},
        {"/", "", "", ""},
        {"c:\\", "", "", ""},
        {"..", "", "", ""},
    };
    QByteArray arq = nomeQx("x") + int32(0) + int32(casos.size());
    for (const Caso &c : casos)
        arq += nomeQx(c.nome) + int32(qint32(dos(2020, 1, 2, 3, 4, 6))) + assinaturaQx() +
               chunkRaw(c.nome.toUtf8()) + int32(0);
    arq += int32(0);
    kvtest::gravaArquivo(raiz + "arquivos/montado.qxk", arq);
    bk.SetArchiveName("montado.qxk");
    bk.SetPastasPermitidas({prog});

    for (auto modo : {Tqx2Backup::rp2Relative, Tqx2Backup::rp2Absolute, Tqx2Backup::rp2Original}) {
        SCOPED_TRACE(int(modo));
        const QString pasta = raiz + QStringLiteral("modo%1/").arg(int(modo));
        QDir(prog).removeRecursively();
        mensagens.clear();
        bk.SetRestorePath(modo);
        EXPECT_FALSE(bk.StartRestore(pasta, nullptr, QString())); // some were refused
        int recusados = 0;
        for (const Caso &c : casos) {
            const QString alvo = modo == Tqx2Backup::rp2Relative   ? c.relativo
                                 : modo == Tqx2Backup::rp2Absolute ? c.absoluto
                                                                   : c.original;
            if (alvo.isEmpty()) {
                ++recusados;
                continue;
            }
            const QString caminho = modo == Tqx2Backup::rp2Original ? alvo : pasta + alvo;
            EXPECT_EQ(kvtest::leArquivo(caminho), c.nome.toUtf8()) << caminho.toStdString();
            EXPECT_EQ(dataDe(caminho), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
        }
        EXPECT_EQ(mensagens.size(), recusados);
        EXPECT_FALSE(QFileInfo::exists(raiz + "fora.db"));
        EXPECT_FALSE(QFileInfo::exists(raiz + "modo1/../fora.db"));
    }
    // in the absolute mode names that end the same go to the same file; the
    // relative mode kept every file inside its folder
    for (const QString &f : arquivosSob(raiz + "modo1"))
        EXPECT_FALSE(f.startsWith(".."));
}

TEST_F(ArquivoBackup, LinksInsideTheFolderDoNotLeadOutside)
{
    const QString f = raiz + "origem/dados/a.db";
    gravaComData(f, "conteudo", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    ASSERT_TRUE(bk.StartBackup({f}, QString()));
    const QString pasta = raiz + "destino/";
    QDir().mkpath(pasta);
    QDir().mkpath(raiz + "externo");
    // destino/<origem without "/">: the first component is a link to "externo"
    const QString primeiro = f.mid(1).section('/', 0, 0);
    ASSERT_TRUE(QFile::link(raiz + "externo", pasta + primeiro));
    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    EXPECT_FALSE(bk.StartRestore(pasta, nullptr, QString()));
    EXPECT_TRUE(arquivosSob(raiz + "externo").isEmpty());
    EXPECT_EQ(mensagens.size(), 1);

    // a link in place of the target is replaced, not followed
    QFile::remove(pasta + primeiro);
    gravaComData(raiz + "externo/alvo.db", "externo", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    ASSERT_TRUE(QFile::link(raiz + "externo/alvo.db", pasta + "a.db"));
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    mensagens.clear();
    EXPECT_TRUE(bk.StartRestore(pasta, nullptr, QString())) << mensagens.join('|').toStdString();
    EXPECT_EQ(kvtest::leArquivo(raiz + "externo/alvo.db"), "externo");
    EXPECT_FALSE(QFileInfo(pasta + "a.db").isSymLink());
    EXPECT_EQ(kvtest::leArquivo(pasta + "a.db"), "conteudo");
}

TEST_F(ArquivoBackup, StreamFormsWriteAfterAPrefixAndReadBack)
{
    criaOrigem();
    // as the self-extracting backup: a program, then the archive
    const QString sfx = raiz + "arquivos/copia.exe";
    QFile saida(sfx);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(QByteArray(1000, 'P'));
    bk.SetArchiveName("copia.exe");
    ASSERT_TRUE(bk.StartStreamBackup({origem + "*.* /s"}, &saida));
    EXPECT_TRUE(saida.isOpen());
    saida.write(int32(1000));
    saida.close();

    QFile entrada(sfx);
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    entrada.seek(1000);
    QStringList linhas;
    EXPECT_EQ(bk.GetStreamFileEntry(linhas, &entrada), 3300000 + 16384 + 16385 + 3000 + 1 + 100);
    EXPECT_EQ(linhas.size(), 7);
    entrada.seek(1000);
    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    ASSERT_TRUE(bk.StartStreamRestore(raiz + "extraido/", &entrada, nullptr)) << mensagens.join('|').toStdString();
    for (const QString &f : arquivosSob(origem))
        EXPECT_EQ(kvtest::leArquivo(raiz + "extraido/" + origem.mid(1) + f), kvtest::leArquivo(origem + f));
    EXPECT_FALSE(bk.StartStreamRestore(raiz + "x/", nullptr, nullptr));
    EXPECT_EQ(bk.GetStreamFileEntry(linhas, nullptr), 0);
}

TEST_F(ArquivoBackup, EventsFireInOrderAndStopEndsTheOperation)
{
    criaOrigem();
    QStringList eventos;
    bk.OnStartBackup = [&](Tqx2Backup *, const QString &p, const QString &d, bool &, QStringList &) {
        eventos << "start " + p + " " + d;
    };
    bk.OnFinishBackup = [&](Tqx2Backup *, const QString &, const QString &) { eventos << "finish"; };
    quint16 ultimo = 0;
    bool crescente = true;
    bk.OnFileProgress = [&](Tqx2Backup *s, const QString &, quint16 p, Tqx2Backup::TZOperation op, bool &) {
        crescente = crescente && p >= ultimo && op == Tqx2Backup::op2Backup && s->Working();
        ultimo = p;
    };
    ASSERT_TRUE(bk.StartBackup({origem + "*.* /s"}, QString()));
    EXPECT_EQ(eventos, (QStringList{"start " + bk.ArchivePath() + "copia.qxk /", "finish"}));
    EXPECT_TRUE(crescente);
    EXPECT_EQ(ultimo, 100);
    EXPECT_FALSE(bk.Working());
    EXPECT_GT(bk.GetCompressionRate(), 0);

    // stopping halfway leaves the previous archive as it was
    const QByteArray anterior = kvtest::leArquivo(bk.ArchivePath() + "copia.qxk");
    int chunks = 0;
    bk.OnFileProgress = [&](Tqx2Backup *s, const QString &f, quint16, Tqx2Backup::TZOperation, bool &) {
        if (!f.isEmpty() && ++chunks == 3)
            s->StopOperation();
    };
    EXPECT_FALSE(bk.StartBackup({origem + "*.* /s"}, QString()));
    EXPECT_EQ(kvtest::leArquivo(bk.ArchivePath() + "copia.qxk"), anterior);
    EXPECT_EQ(QDir(bk.ArchivePath()).entryList(QDir::Files), QStringList{"copia.qxk"});

    // a stopped restore leaves no half file
    chunks = 0;
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    EXPECT_FALSE(bk.StartRestore(raiz + "parcial/", nullptr, QString()));
    EXPECT_EQ(arquivosSob(raiz + "parcial"), QStringList{}); // stopped inside the first file
}

TEST_F(ArquivoBackup, StartHandlersEditTheListAndRefuseTheOperation)
{
    const QString a = raiz + "origem/a.db", b = raiz + "origem/b.db";
    gravaComData(a, "A", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    gravaComData(b, "B", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    bk.OnStartBackup = [&](Tqx2Backup *, const QString &, const QString &, bool &, QStringList &lista) {
        lista.removeAll(b);
    };
    ASSERT_TRUE(bk.StartBackup({raiz + "origem/*.db"}, QString()));
    QStringList linhas;
    bk.GetFileEntry(linhas, QString());
    EXPECT_EQ(linhas.size(), 1);
    EXPECT_EQ(bk.FileCount(), 1);

    bk.OnStartBackup = [&](Tqx2Backup *, const QString &, const QString &, bool &acao, QStringList &) { acao = false; };
    EXPECT_FALSE(bk.StartBackup({raiz + "origem/*.db"}, QString()));
    EXPECT_FALSE(bk.Working());

    bk.OnStartRestore = [&](Tqx2Backup *, const QString &, const QString &, bool &acao) { acao = false; };
    bk.SetRestorePath(Tqx2Backup::rp2Absolute);
    EXPECT_FALSE(bk.StartRestore(raiz + "d/", nullptr, QString()));
    EXPECT_FALSE(QFileInfo::exists(raiz + "d"));
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(ArquivoBackup, AFailedBackupLeavesNoArchive)
{
    // a file the 32-bit format cannot hold (sparse, nothing is written)
    const QString enorme = raiz + "origem/enorme.db";
    kvtest::gravaArquivo(enorme, QByteArray());
    ASSERT_TRUE(QFile::resize(enorme, qint64(2147483647) + 1));
    gravaComData(raiz + "origem/pequeno.db", "p", QDateTime(QDate(2022, 1, 1), QTime(8, 0)));
    EXPECT_FALSE(bk.StartBackup({raiz + "origem/*.db"}, QString()));
    EXPECT_EQ(mensagens, QStringList{"O arquivo " + enorme + " excede o limite de 2147483647 bytes do formato de backup"});
    EXPECT_TRUE(QDir(bk.ArchivePath()).entryList(QDir::Files).isEmpty());

    // an archive that cannot be created
    mensagens.clear();
    bk.SetArchivePath(raiz + "origem/pequeno.db/");
    EXPECT_FALSE(bk.StartBackup({raiz + "origem/pequeno.db"}, QString()));
    EXPECT_EQ(mensagens, QStringList{"Erro ao criar o arquivo " + raiz + "origem/pequeno.db/copia.qxk"});
}

TEST_F(ArquivoBackup, VolumesSplitWhereTheDiskIsRemovableAndRestoreInTurn)
{
    class Disquete : public Tqx2Backup
    {
    protected:
        bool IsFloppyDrive() const override { return true; }
    } disquete;
    disquete.OnDisplayMessage = bk.OnDisplayMessage;
    disquete.SetArchivePath(raiz + "arquivos/");
    const QString f = raiz + "origem/grande.bin";
    const QByteArray dados = bytesAleatorios(3000000, 5);
    gravaComData(f, dados, QDateTime(QDate(2022, 3, 4), QTime(5, 6, 8)));
    gravaComData(raiz + "origem/pequeno.txt", "fim", QDateTime(QDate(2022, 3, 4), QTime(5, 6, 8)));
    QList<int> pedidos;
    disquete.OnExpectDisk = [&](Tqx2Backup *, int n, const QString &, Tqx2Backup::TZOperation, bool &) {
        pedidos << n;
    };
    ASSERT_TRUE(disquete.StartBackup({f, raiz + "origem/pequeno.txt"}, QString()));
    EXPECT_EQ(pedidos, (QList<int>{1, 2, 3}));
    const QString a = raiz + "arquivos/";
    EXPECT_EQ(QDir(a).entryList(QDir::Files, QDir::Name), (QStringList{"backup.002", "backup.003", "backup.qxk"}));
    for (const QString v : {"backup.qxk", "backup.002"}) {
        const QByteArray b = kvtest::leArquivo(a + v);
        EXPECT_LE(b.size(), 1440000);
        EXPECT_GE(b.size(), 1440000 - 16484);
        EXPECT_TRUE(b.endsWith(nomeQx(QStringLiteral("NEXT:DISK%1").arg(v == QStringLiteral("backup.qxk") ? "002" : "003"))));
    }
    EXPECT_TRUE(kvtest::leArquivo(a + "backup.002").startsWith(assinaturaQx()));

    pedidos.clear();
    disquete.SetRestorePath(Tqx2Backup::rp2Absolute);
    ASSERT_TRUE(disquete.StartRestore(raiz + "destino/", nullptr, QString())) << mensagens.join('|').toStdString();
    EXPECT_EQ(pedidos, (QList<int>{2, 3}));
    EXPECT_EQ(kvtest::leArquivo(raiz + "destino/grande.bin"), dados);
    EXPECT_EQ(kvtest::leArquivo(raiz + "destino/pequeno.txt"), "fim");
    EXPECT_EQ(dataDe(raiz + "destino/grande.bin"), QDateTime(QDate(2022, 3, 4), QTime(5, 6, 8)));

    // the next volume missing: the interrupted file is not left half written
    QFile::remove(a + "backup.003");
    QDir(raiz + "destino").removeRecursively();
    int tentativas = 0;
    disquete.OnExpectDisk = [&](Tqx2Backup *, int, const QString &, Tqx2Backup::TZOperation, bool &acao) {
        acao = ++tentativas < 3;
    };
    EXPECT_FALSE(disquete.StartRestore(raiz + "destino/", nullptr, QString()));
    EXPECT_EQ(tentativas, 3);
    EXPECT_TRUE(arquivosSob(raiz + "destino").isEmpty());
}
