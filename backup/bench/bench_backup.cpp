// Benchmark (not a test): archives and restores a folder at the default
// level and prints the times and sizes beside gzip -6 and gunzip on the same
// bytes. The folder holds either about 200 MB of mixed files, or a database
// folder as the backup screens archive it: a SQLite database of payroll rows
// with a few photographs.
// Usage: kv_backup_bench [megabytes] [work folder] [mistos|banco]
#include "backup/qx2Backup.h"
#include "backup/bench/bench_dados.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <sqlite3.h>

namespace
{
using kvbench::aleatorio;
using kvbench::grava;
using kvbench::texto;

double sh(const QString &comando)
{
    QElapsedTimer t;
    t.start();
    const int rc = QProcess::execute("sh", {"-c", comando});
    if (rc != 0) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(comando));
        std::exit(1);
    }
    return t.nsecsElapsed() / 1e9;
}

void sql(sqlite3 *db, const char *comando)
{
    if (sqlite3_exec(db, comando, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// A database folder of about `total` bytes: the database with employees and
// a long history of payment lines, and photographs for 5% of the size.
qint64 geraPastaBanco(const QString &pasta, qint64 total)
{
    QDir().mkpath(pasta);
    const qint64 fotos = total / 20;
    for (int i = 0; i * 500000LL < fotos; ++i)
        grava(pasta + QStringLiteral("foto%1.jpg").arg(i),
              aleatorio(qMin<qint64>(500000, fotos - i * 500000LL), i + 7));
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(pasta + "Kelvaran.db").constData(), &db) != SQLITE_OK)
        std::exit(1);
    sql(db, "create table EMPREGADO (Cod_Empregado integer primary key, Nome text, CPF text, Endereco text, "
            "Bairro text, Cidade text, UF text, Salario numeric, Dt_Admissao text)");
    sql(db,
        "create table PAGAMENTO (Cod_Pagamento integer primary key, Cod_Empregado integer, Competencia text, "
        "Evento integer, Descricao text, Referencia numeric, Valor numeric, Base_INSS numeric, "
        "Base_FGTS numeric, Observacao text)");
    sql(db, "create index IX_PAGAMENTO on PAGAMENTO (Cod_Empregado, Competencia)");
    static const char *nomes[] = {"Maria",     "Ana",     "Jose",    "Joao",
                                  "Francisca", "Antonio", "Adriana", "Carlos"};
    static const char *sobrenomes[] = {"da Silva", "dos Santos", "Oliveira", "Souza",
                                       "Pereira",  "Lima",       "Costa"};
    static const char *eventos[] = {"Salario",
                                    "INSS",
                                    "Vale-transporte",
                                    "Horas extras 50%",
                                    "Adicional noturno",
                                    "Ferias",
                                    "1/3 de ferias",
                                    "13o salario",
                                    "FGTS",
                                    "Faltas",
                                    "DSR"};
    sql(db, "begin");
    sqlite3_stmt *emp = nullptr, *pag = nullptr;
    sqlite3_prepare_v2(db, "insert into EMPREGADO values (?,?,?,?,?,?,?,?,?)", -1, &emp, nullptr);
    sqlite3_prepare_v2(
        db,
        "insert into PAGAMENTO (Cod_Empregado, Competencia, Evento, Descricao, Referencia, Valor, "
        "Base_INSS, Base_FGTS, Observacao) values (?,?,?,?,?,?,?,?,?)",
        -1, &pag, nullptr);
    quint32 x = 1;
    auto proximo = [&x] { return (x = x * 1103515245u + 12345u) >> 8; };
    const int empregados = 2000;
    for (int e = 1; e <= empregados; ++e) {
        const QByteArray nome = QByteArray(nomes[proximo() % 8]) + ' ' + sobrenomes[proximo() % 7];
        const QByteArray cpf = QByteArray::number(10000000000LL + proximo() % 89999999);
        const QByteArray rua =
            "Rua " + QByteArray(sobrenomes[proximo() % 7]) + ", " + QByteArray::number(proximo() % 900);
        sqlite3_bind_int(emp, 1, e);
        sqlite3_bind_text(emp, 2, nome.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(emp, 3, cpf.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(emp, 4, rua.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(emp, 5, "Centro", -1, SQLITE_STATIC);
        sqlite3_bind_text(emp, 6, "Cidade Exemplo", -1, SQLITE_STATIC);
        sqlite3_bind_text(emp, 7, "SP", -1, SQLITE_STATIC);
        sqlite3_bind_double(emp, 8, 1412 + proximo() % 3000);
        sqlite3_bind_text(emp, 9, "2015-03-01", -1, SQLITE_STATIC);
        sqlite3_step(emp);
        sqlite3_reset(emp);
    }
    // payment lines month after month until the file reaches its size
    for (int mes = 0;; ++mes) {
        const QByteArray competencia = QByteArray::number(2000 + mes / 12) + '-' +
                                       QByteArray::number(mes % 12 + 1).rightJustified(2, '0');
        for (int e = 1; e <= empregados; ++e)
            for (int ev = 0; ev < 6; ++ev) {
                const int evento = int(proximo() % 11);
                sqlite3_bind_int(pag, 1, e);
                sqlite3_bind_text(pag, 2, competencia.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(pag, 3, evento + 1);
                sqlite3_bind_text(pag, 4, eventos[evento], -1, SQLITE_STATIC);
                sqlite3_bind_double(pag, 5, proximo() % 31);
                sqlite3_bind_double(pag, 6, (proximo() % 300000) / 100.0);
                sqlite3_bind_double(pag, 7, (proximo() % 500000) / 100.0);
                sqlite3_bind_double(pag, 8, (proximo() % 500000) / 100.0);
                if (proximo() % 10 == 0)
                    sqlite3_bind_text(pag, 9, "Pagamento em dinheiro, recibo assinado", -1, SQLITE_STATIC);
                else
                    sqlite3_bind_null(pag, 9);
                sqlite3_step(pag);
                sqlite3_reset(pag);
            }
        sqlite3_stmt *tam = nullptr;
        sqlite3_prepare_v2(db, "select page_count * page_size from pragma_page_count, pragma_page_size", -1,
                           &tam, nullptr);
        sqlite3_step(tam);
        const qint64 bytes = sqlite3_column_int64(tam, 0);
        sqlite3_finalize(tam);
        if (bytes >= total - fotos)
            break;
    }
    sqlite3_finalize(emp);
    sqlite3_finalize(pag);
    sql(db, "commit");
    sqlite3_close(db);
    qint64 soma = 0;
    for (const QFileInfo &fi : QDir(pasta).entryInfoList(QDir::Files))
        soma += fi.size();
    return soma;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool banco = argc > 3 && QByteArray(argv[3]) == "banco";
    const qint64 mega = argc > 1 ? QByteArray(argv[1]).toLongLong() : banco ? 100 : 200;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/kvbenchXXXXXX"
                               : QDir::tempPath() + "/kvbenchXXXXXX");
    const QString raiz = tmp.path() + '/';
    const QString origem = raiz + "origem/";
    const qint64 total = mega * 1024 * 1024;
    qint64 feito = 0;
    int i = 0;

    if (banco) {
        feito = geraPastaBanco(origem, total);
        i = int(QDir(origem).entryList(QDir::Files).size());
    } else {
        // Half text-like, a quarter random, a quarter zeros; a few large files
        // and many small ones.
        while (feito < total) {
            const int tipo = i % 4;
            const qint64 tamanho =
                (i % 10 == 9) ? 5 * 1024 * 1024 : (i % 3 == 0 ? 40 * 1024 : 1500 * 1024 + i * 37);
            const qint64 n = qMin(tamanho, total - feito);
            const QString nome = origem + QStringLiteral("pasta%1/arquivo%2.%3").arg(i % 7).arg(i).arg(tipo);
            grava(nome, tipo == 2   ? aleatorio(n, quint32(i))
                        : tipo == 3 ? QByteArray(n, '\0')
                                    : texto(n, quint32(i)));
            feito += n;
            ++i;
        }
    }
    std::printf("%d files, %.1f MB in %s\n", i, feito / 1048576.0, qPrintable(origem));
    sh("sync");

    Tqx2Backup bk;
    bk.SetArchivePath(raiz);
    bk.SetArchiveName("bench.qxk");
    bk.SetCompressionLevel(Tqx2Backup::clDefault);
    QElapsedTimer t;
    t.start();
    if (!bk.StartBackup({origem + "*.* /s"}, QString())) {
        std::fprintf(stderr, "backup failed\n");
        return 1;
    }
    const double tBackup = t.nsecsElapsed() / 1e9;
    const qint64 tamArquivo = QFileInfo(raiz + "bench.qxk").size();

    bk.SetRestorePath(Tqx2Backup::rp2Relative);
    t.restart();
    if (!bk.StartRestore(raiz + "restaurado/", nullptr, QString())) {
        std::fprintf(stderr, "restore failed\n");
        return 1;
    }
    const double tRestore = t.nsecsElapsed() / 1e9;
    const QString restaurado = raiz + "restaurado/" + origem.mid(1);
    if (QProcess::execute("diff", {"-r", "-q", origem, restaurado}) != 0) {
        std::fprintf(stderr, "restored files differ\n");
        return 1;
    }

    // gzip on the same bytes, as one stream
    const QString lista = raiz + "lista";
    sh(QStringLiteral("cd '%1' && find . -type f | sort > '%2'").arg(origem, lista));
    sh(QStringLiteral("cd '%1' && xargs cat < '%2' > '%3all.cat' && sync").arg(origem, lista, raiz));
    const double tGzip = sh(QStringLiteral("gzip -6 -c '%1all.cat' > '%1all.gz'").arg(raiz));
    const double tGunzip = sh(QStringLiteral("gunzip -c '%1all.gz' > '%1all.out'").arg(raiz));
    const qint64 tamGzip = QFileInfo(raiz + "all.gz").size();

    std::printf("%-22s %9s %9s %12s\n", "", "backup", "restore", "size");
    std::printf("%-22s %8.2fs %8.2fs %10.1f MB\n", "Tqx2Backup clDefault", tBackup, tRestore,
                tamArquivo / 1048576.0);
    std::printf("%-22s %8.2fs %8.2fs %10.1f MB\n", "gzip -6 / gunzip", tGzip, tGunzip, tamGzip / 1048576.0);
    std::printf("time ratio             %8.2fx %8.2fx\n", tBackup / tGzip, tRestore / tGunzip);
    std::printf("compressed size        %8.1f%% of the input (gzip -6: %.1f%%)\n", 100.0 * tamArquivo / feito,
                100.0 * tamGzip / feito);
    return 0;
}
