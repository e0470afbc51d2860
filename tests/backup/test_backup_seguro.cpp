// The backup screens around the live database: a copy taken while another
// connection writes, a restore staged and checked before it replaces
// anything, titles and the backup schedule.
#include "backup/kvBackupSeguro.h"
#include "backup/u2KVBackup.h"
#include "backup/uBackupRestore.h"
#include "backup/uBackupRestoreZip.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/discoPequenoTeste.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace
{

void exec(sqlite3 *db, const char *sql)
{
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

int conta(const QString &arquivo, const char *tabela)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, (QByteArray("select count(*) from ") + tabela).constData(), -1, &st,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Another workstation writing rows in transactions of 50 until stopped;
// `gravadas` counts the committed rows.
struct TEscritor {
    std::atomic<bool> fim{false};
    std::atomic<int> gravadas{0};
    std::thread t;
    TEscritor(const QString &arquivo, const char *tabela, int iniciais) : gravadas(iniciais)
    {
        const QByteArray nome = QFile::encodeName(arquivo);
        const QByteArray insere =
            QByteArray("insert into ") + tabela + "(v) values ('linha de teste do backup')";
        t = std::thread([this, nome, insere] {
            sqlite3 *db = nullptr;
            sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_busy_timeout(db, 15000);
            while (!fim) {
                if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                    continue;
                for (int i = 0; i < 50; ++i)
                    sqlite3_exec(db, insere.constData(), nullptr, nullptr, nullptr);
                if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
                    gravadas += 50;
            }
            sqlite3_close(db);
        });
    }
    void espera(int linhas)
    {
        while (gravadas < linhas)
            std::this_thread::yield();
    }
    ~TEscritor()
    {
        fim = true;
        t.join();
    }
};

TEST(BackupSeguro, CopiaDeBancoEmUsoTemTodasAsLinhasGravadasEPassaNaVerificacao)
{
    QTemporaryDir d;
    const QString banco = d.filePath("Kelvaran.db"), copia = d.filePath("copia.db");
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(banco).constData(), &db), SQLITE_OK);
    exec(db, "create table T (id integer primary key, v text)");
    exec(db, "insert into T(v) values ('a')");
    sqlite3_close(db);

    TEscritor escritor(banco, "T", 1);
    escritor.espera(3000);
    const int antes = escritor.gravadas;
    CopiaOnlineBanco(banco, copia);
    escritor.espera(antes + 500); // the writer went on during and after the copy
    EXPECT_EQ(ProblemaBancoSqlite(copia), QString());
    const int n = conta(copia, "T");
    EXPECT_GE(n, antes);
    EXPECT_EQ((n - 1) % 50, 0) << "a transaction copied in part";
}

TEST(BackupSeguro, ProblemaBancoSqliteRecusaTabelaAntigaEArquivoDanificado)
{
    QTemporaryDir d;
    const QString paradox = d.filePath("Empregad.db");
    kvtest::gravaArquivo(paradox, QByteArray("\x02\x0b\x00\x00\x00\x08\x00\x00 Paradox table", 24));
    EXPECT_TRUE(
        ProblemaBancoSqlite(paradox).contains(QStringLiteral("não é uma base de dados deste programa")));

    const QString bom = d.filePath("bom.db");
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(bom).constData(), &db);
    exec(db, "create table T (id integer primary key, v text)");
    for (int i = 0; i < 200; ++i)
        exec(db, "insert into T(v) values (hex(randomblob(200)))");
    sqlite3_close(db);
    EXPECT_EQ(ProblemaBancoSqlite(bom), QString());
    QByteArray b = kvtest::leArquivo(bom);
    for (int i = 4096; i < 4 * 4096; ++i) // the table's first pages
        b[i] = char(0xFF);
    kvtest::gravaArquivo(bom, b);
    EXPECT_FALSE(ProblemaBancoSqlite(bom).isEmpty());
}

TEST(BackupSeguro, ProximoBackupSoMudaComAgenda)
{
    const QDate dia(2024, 12, 10);
    EXPECT_EQ(ProximoBackup("7", "10/12/2024", dia), "17/12/2024");
    EXPECT_EQ(ProximoBackup("7", "0", dia), "0");
    EXPECT_EQ(ProximoBackup("0", "01/12/2024", dia), "01/12/2024");
    EXPECT_EQ(ProximoBackup("", "01/12/2024", dia), "01/12/2024");
}

// The screens on a SQLite database the program keeps open.
class TelasBackup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        fdmKelvaran = &banco->dm();
        glbEsperaVerificacaoMs = 0;
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int) {
            mensagens << texto;
            if (texto.contains(QStringLiteral("telas abertas")))
                return respostaTelas;
            if (texto.contains(QStringLiteral("já existe. Substituir?")))
                return respostaSubstituir;
            return texto.contains(QStringLiteral("Restaurar o backup")) ? respostaRestaurar : int(mrYes);
        });
        TZArquivoBase::DefineCaixaMensagem([this](const QString &m) { mensagens << m; });
        dm().ComandoExec("create table TesteBackup (id integer primary key, v text)");
        for (int i = 0; i < 20; ++i)
            dm().ComandoExec("insert into TesteBackup(v) values (?)", {QStringLiteral("linha %1").arg(i)});
        arquivoBanco = dm().ArquivoBancoDados();
        kvtest::gravaArquivo(glbPastaBaseDados + "foto1.jpg", QByteArray("JPEG1"));
    }
    void TearDown() override
    {
        TZArquivoBase::DefineCaixaMensagem(nullptr);
        DefineRespondedorMensagem(nullptr);
        fdmKelvaran = nullptr;
        glbEsperaVerificacaoMs = 3000;
        banco.reset();
    }
    TfdmKelvaran &dm() { return banco->dm(); }
    int linhas() { return dm().ComandoSelect("select count(*) from TesteBackup").toInt(); }

    // Makes a backup on the advanced screen and gives the archive's name.
    QString fazBackup(Tf2KVBackup &t, const QString &titulo = QStringLiteral("copia"))
    {
        t.edtTituloBackup->setText(titulo);
        t.btnIniciarBackupClick();
        return glbPastaBackup + t.edtTituloBackup->text();
    }
    void restaura(Tf2KVBackup &t, const QString &arquivo)
    {
        t.edtPastaBackup->setText(QFileInfo(arquivo).absolutePath() + '/');
        t.PreencheListaRestore(t.edtPastaBackup->text());
        const auto itens = t.listRestore->findItems(QFileInfo(arquivo).fileName(), Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        t.listRestore->setCurrentItem(itens.first());
        t.listRestoreClick();
        t.rbSelectFolder->setChecked(true);
        t.edtPastaAlternativa->setText(glbPastaBaseDados);
        t.btnRecuperarBackupClick();
    }

    std::unique_ptr<kvtest::BancoTeste> banco;
    QStringList mensagens;
    int respostaTelas = mrYes;
    int respostaRestaurar = mrYes; // the restore question when no screen is open
    int respostaSubstituir = mrYes; // a backup named as one that exists
    QString arquivoBanco;
};

// A screen of the main window that keeps its unsaved changes when asked to close.
class TelaTeimosa : public QWidget
{
protected:
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

TEST_F(TelasBackup, BackupDeBancoSendoGravadoRestauraTodasAsLinhasGravadas)
{
    auto escritor = std::make_unique<TEscritor>(arquivoBanco, "TesteBackup", 20);
    escritor->espera(1000);
    const int antes = escritor->gravadas;
    Tf2KVBackup t;
    const QString arquivo = fazBackup(t);
    escritor.reset();
    ASSERT_TRUE(t.UltimoBackupOk) << t.UltimaMensagem.toStdString();
    EXPECT_TRUE(arquivo.endsWith("copia.qxk"));
    const int depois = linhas();

    dm().ComandoExec("delete from TesteBackup");
    QFile::remove(glbPastaBaseDados + "foto1.jpg");
    restaura(t, arquivo);
    ASSERT_TRUE(t.UltimaRestauracaoOk) << t.UltimaMensagem.toStdString();
    EXPECT_TRUE(mensagens.contains("Verificação da base de dados concluída!\r\n\r\nPressione OK"));
    ASSERT_TRUE(dm().Conectado());
    const int restauradas = linhas();
    EXPECT_GE(restauradas, antes);
    EXPECT_LE(restauradas, depois);
    EXPECT_EQ(dm().ComandoSelect("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto1.jpg"), QByteArray("JPEG1"));
    // nothing of the staging or of the replaced files is left behind
    EXPECT_EQ(
        QDir(glbPastaBaseDados).entryList({"*kvanterior*", ".kvrestauro*"}, QDir::AllEntries | QDir::Hidden),
        QStringList());
}

TEST_F(TelasBackup, RestauracaoRecusadaDeixaOBancoAtualIntacto)
{
    Tf2KVBackup t;
    const QString arquivo = fazBackup(t);
    ASSERT_TRUE(t.UltimoBackupOk);
    const QByteArray bom = kvtest::leArquivo(arquivo);
    dm().ComandoExec("delete from TesteBackup where id > 5");
    // a refused restore writes nothing: not even the check that follows a
    // restore that went through
    const QByteArray atual = kvtest::leArquivo(arquivoBanco);

    // an archive holding an old Paradox table under the database's name
    QTemporaryDir d;
    const QString falsa = d.filePath("Kelvaran.db");
    kvtest::gravaArquivo(falsa, QByteArray(4096, '\x02'));
    Tqx2Backup velho;
    velho.SetArchivePath(glbPastaBackup);
    velho.SetArchiveName("paradox.qxk");
    ASSERT_TRUE(velho.StartBackup({falsa}, QString()));

    struct Caso {
        const char *nome;
        QByteArray bytes;
    };
    QByteArray cortado = bom.left(bom.size() * 2 / 3);
    QByteArray trocado = bom;
    for (int i = bom.size() / 2; i < bom.size() / 2 + 64; ++i)
        trocado[i] = char(trocado[i] ^ 0x5A);
    for (const Caso &c : {Caso{"cortado.qxk", cortado}, Caso{"trocado.qxk", trocado},
                          Caso{"paradox.qxk", kvtest::leArquivo(glbPastaBackup + "paradox.qxk")}}) {
        SCOPED_TRACE(c.nome);
        kvtest::gravaArquivo(glbPastaBackup + c.nome, c.bytes);
        mensagens.clear();
        restaura(t, glbPastaBackup + c.nome);
        EXPECT_FALSE(t.UltimaRestauracaoOk);
        EXPECT_TRUE(t.UltimaMensagem.startsWith("A restauração não foi concluída"))
            << t.UltimaMensagem.toStdString();
        EXPECT_EQ(mensagens.last(), t.UltimaMensagem);
        EXPECT_FALSE(mensagens.contains(QStringLiteral("Verificação da base de dados concluída!\r\n\r\nPressione OK")));
        EXPECT_EQ(kvtest::leArquivo(arquivoBanco), atual);
        ASSERT_TRUE(dm().Conectado());
        EXPECT_EQ(linhas(), 5);
    }
    EXPECT_TRUE(t.UltimaMensagem.contains("programa antigo"));
}

TEST_F(TelasBackup, TrocaDoBancoSoComAsTelasAbertasFechadas)
{
    Tf2KVBackup t;
    const QString arquivo = fazBackup(t);
    ASSERT_TRUE(t.UltimoBackupOk);
    dm().ComandoExec("delete from TesteBackup");
    struct Caso {
        const char *nome;
        bool teimosa;
        int resposta;
        bool restaura;
        const char *motivo;
    };
    for (const Caso &c : {Caso{"o usuário não quer fechar", false, mrNo, false, ""},
                          Caso{"uma tela não fecha", true, mrYes, false, "Feche as outras telas"},
                          Caso{"telas fechadas", false, mrYes, true, ""}}) {
        SCOPED_TRACE(c.nome);
        QMainWindow janela;
        auto *area = new QMdiArea;
        janela.setCentralWidget(area);
        QPointer<QMdiSubWindow> sw = area->addSubWindow(c.teimosa ? new TelaTeimosa : new QWidget);
        sw->setAttribute(Qt::WA_DeleteOnClose);
        janela.show();
        respostaTelas = c.resposta;
        mensagens.clear();
        restaura(t, arquivo);
        EXPECT_EQ(t.UltimaRestauracaoOk, c.restaura) << t.UltimaMensagem.toStdString();
        EXPECT_EQ(sw.isNull(), c.restaura);
        ASSERT_TRUE(dm().Conectado());
        EXPECT_EQ(linhas(), c.restaura ? 20 : 0);
        if (c.resposta == mrNo) {
            // declined: no error, nothing more than the question
            EXPECT_EQ(t.UltimaMensagem, QString());
            EXPECT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        } else if (!c.restaura) {
            EXPECT_TRUE(t.UltimaMensagem.contains(QString::fromUtf8(c.motivo))) << t.UltimaMensagem.toStdString();
            EXPECT_TRUE(t.UltimaMensagem.contains(QString::fromUtf8("nenhum arquivo foi substituído")));
        }
        // asked once, with the backup's name and date and the database replaced
        const QStringList perguntas = mensagens.filter("Restaurar o backup");
        ASSERT_EQ(perguntas.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_TRUE(perguntas[0].contains(QFileInfo(arquivo).fileName() + "\", de " +
                                          QFileInfo(arquivo).lastModified().toString("dd/MM/yyyy hh:mm")));
        EXPECT_TRUE(perguntas[0].contains(arquivoBanco));
        EXPECT_TRUE(perguntas[0].contains("As telas abertas serão fechadas"));
    }
    EXPECT_EQ(
        QDir(glbPastaBaseDados).entryList({"*kvanterior*", ".kvrestauro*"}, QDir::AllEntries | QDir::Hidden),
        QStringList());
}

// Another running copy of the program: it opens the database of the folder
// named in the environment, says so, and keeps it open until its input ends.
TEST(OutraCopiaDoPrograma, DISABLED_MantemOBancoAberto)
{
    const QString pasta = qEnvironmentVariable("KV_OUTRA_COPIA_PASTA");
    ASSERT_FALSE(pasta.isEmpty());
    kvtest::PastaProgramaTemporaria programa;
    CriaPastas();
    TfdmKelvaran m;
    m.Conecta("PARADOX", pasta);
    ASSERT_TRUE(m.Conectado());
    std::printf("ABERTO\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

// MD5 of every file of a folder (the staging folders included).
QMap<QString, QByteArray> somasPasta(const QString &pasta)
{
    QMap<QString, QByteArray> r;
    for (const QFileInfo &fi : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot))
        r.insert(fi.fileName(), fi.isDir() ? QByteArray("pasta")
                                           : QCryptographicHash::hash(kvtest::leArquivo(fi.filePath()),
                                                                      QCryptographicHash::Md5));
    return r;
}

// The advanced, simple and ZIP restores share one check: with another copy
// of the program open on the database none replaces anything and each says
// why; once that copy has ended each completes.
TEST_F(TelasBackup, RestauracaoComOutraCopiaAbertaNadaMudaEDizPorQue)
{
    Tf2KVBackup avancada;
    const QString qxk = fazBackup(avancada);
    ASSERT_TRUE(avancada.UltimoBackupOk) << avancada.UltimaMensagem.toStdString();
    TfBackupRestoreZip zip;
    zip.ListaPadrao();
    zip.edTituloBackup->setText("copia");
    zip.btnIniciarBackupClick();
    ASSERT_TRUE(zip.UltimoBackupOk);
    TfBackupRestore simples;
    simples.show();

    struct Restauro {
        const char *tela;
        std::function<bool()> executa;
        std::function<QString()> mensagem;
    };
    const Restauro restauros[] = {
        {"avançada",
         [&] {
             restaura(avancada, qxk);
             return avancada.UltimaRestauracaoOk;
         },
         [&] { return avancada.UltimaMensagem; }},
        {"simplificada",
         [&] {
             simples.listRestore->setCurrentItem(
                 simples.listRestore->findItems(QFileInfo(qxk).fileName(), Qt::MatchExactly).value(0));
             simples.listRestoreClick();
             simples.btnRecuperarBackupClick();
             return simples.UltimaRestauracaoOk;
         },
         [&] { return simples.UltimaMensagem; }},
        {"ZIP",
         [&] {
             zip.edTituloArquivo->setText(glbPastaBackup + "copia.zip");
             zip.edPastaRestore->setText(glbPastaBaseDados);
             zip.btnIniciarRestoreClick();
             return zip.UltimaRestauracaoOk;
         },
         [&] { return mensagens.join('\n'); }},
    };

    // changes every restore would undo
    dm().ComandoExec("delete from TesteBackup");
    kvtest::gravaArquivo(glbPastaBaseDados + "foto1.jpg", QByteArray("JPEG2"));

    QProcess outra;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KV_OUTRA_COPIA_PASTA", glbPastaBaseDados);
    outra.setProcessEnvironment(env);
    outra.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OutraCopiaDoPrograma.DISABLED_MantemOBancoAberto",
                                                          "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(outra.waitForStarted());
    while (!outra.readAllStandardOutput().contains("ABERTO"))
        ASSERT_TRUE(outra.waitForReadyRead(60000)) << "a outra cópia não abriu a base de dados";

    const auto antes = somasPasta(glbPastaBaseDados);
    for (const Restauro &r : restauros) {
        SCOPED_TRACE(r.tela);
        mensagens.clear();
        EXPECT_FALSE(r.executa());
        EXPECT_TRUE(r.mensagem().contains(MensagemBancoEmUso())) << r.mensagem().toStdString();
        EXPECT_FALSE(mensagens.contains(QStringLiteral("Restauração concluída!")));
        EXPECT_EQ(somasPasta(glbPastaBaseDados), antes);
        ASSERT_TRUE(dm().Conectado());
        EXPECT_EQ(linhas(), 0);
    }

    outra.closeWriteChannel();
    ASSERT_TRUE(outra.waitForFinished(60000));
    EXPECT_EQ(outra.exitCode(), 0) << outra.readAll().toStdString();
    for (const Restauro &r : restauros) {
        SCOPED_TRACE(r.tela);
        dm().ComandoExec("delete from TesteBackup");
        kvtest::gravaArquivo(glbPastaBaseDados + "foto1.jpg", QByteArray("JPEG2"));
        EXPECT_TRUE(r.executa()) << r.mensagem().toStdString();
        ASSERT_TRUE(dm().Conectado());
        EXPECT_EQ(linhas(), 20);
        EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto1.jpg"), QByteArray("JPEG1"));
    }
}

TEST_F(TelasBackup, TitulosEAgendaDasDuasTelas)
{
    glbDiasBackup = "7";
    glbProximoBackup = "01/01/2024";
    Tf2KVBackup t;
    EXPECT_TRUE(QRegularExpression("^\\w*_\\d{8}_\\d{6}\\.qxk$").match(t.edtTituloBackup->text()).hasMatch())
        << t.edtTituloBackup->text().toStdString();
    EXPECT_TRUE(t.listBackup->count() >= 2); // the database and the photograph
    for (const auto &[digitado, gravado] : {std::pair{"copia", "copia.qxk"}, std::pair{"", "Backup.qxk"},
                                            std::pair{"dados.zip", "dados.qxk"}}) {
        fazBackup(t, digitado);
        EXPECT_EQ(t.edtTituloBackup->text(), gravado);
        EXPECT_TRUE(QFileInfo::exists(glbPastaBackup + gravado));
    }
    EXPECT_EQ(glbProximoBackup, QDate::currentDate().addDays(7).toString("dd/MM/yyyy"));
    // the restore list shows each backup as soon as it is made, in the
    // folder it went to
    EXPECT_FALSE(t.listRestore->findItems("dados.qxk", Qt::MatchExactly).isEmpty());
    // typed and clicked as the user does: the backup just made is on the
    // restore page; chosen there, "Recuperar" asks once, naming it, and a
    // "no" replaces nothing
    t.show();
    t.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    QTemporaryDir outra;
    const auto digita = [](QLineEdit *caixa, const QString &texto) {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
    };
    digita(t.edtPastaDestino, outra.path() + '/');
    digita(t.edtTituloBackup, "pendrive");
    QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(outra.filePath("pendrive.qxk")));
    EXPECT_EQ(t.edtPastaBackup->text(), outra.path() + '/');
    const QList<QListWidgetItem *> feitos = t.listRestore->findItems("pendrive.qxk", Qt::MatchExactly);
    ASSERT_EQ(feitos.size(), 1);
    t.PageControl->setCurrentWidget(t.tabRecuperarBackup);
    QTest::mouseClick(t.listRestore->viewport(), Qt::LeftButton, {},
                      t.listRestore->visualItemRect(feitos.first()).center());
    EXPECT_EQ(t.listRestore->currentItem(), feitos.first());
    mensagens.clear();
    respostaRestaurar = mrNo;
    // a row written after the backup: a restore would take it away
    dm().ComandoExec("insert into TesteBackup(v) values ('depois do backup')");
    QTest::mouseClick(t.btnRecuperarBackup, Qt::LeftButton);
    const QStringList perguntas = mensagens.filter("Restaurar o backup");
    ASSERT_EQ(perguntas.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(perguntas.first().contains("pendrive.qxk"));
    EXPECT_FALSE(t.UltimaRestauracaoOk);
    ASSERT_TRUE(dm().Conectado());
    EXPECT_EQ(linhas(), 21);
    dm().ComandoExec("delete from TesteBackup where v = 'depois do backup'");
    respostaRestaurar = mrYes;
    t.hide();

    glbProximoBackup = "0";
    TfBackupRestore s;
    s.show();
    EXPECT_FALSE(s.property("BackupRealizado").toBool());
    s.edBackupTitulo->setText("dados.zip");
    s.btnIniciarBackupClick();
    EXPECT_EQ(s.edBackupTitulo->text(), "dados.qxk");
    EXPECT_TRUE(s.property("BackupRealizado").toBool());
    EXPECT_EQ(glbProximoBackup, "0");
    // the simple restore puts every entry, by name, into the database folder
    dm().ComandoExec("delete from TesteBackup");
    s.listRestore->setCurrentItem(s.listRestore->findItems("dados.qxk", Qt::MatchExactly).value(0));
    s.listRestoreClick();
    s.btnRecuperarBackupClick();
    EXPECT_TRUE(s.UltimaRestauracaoOk) << s.UltimaMensagem.toStdString();
    EXPECT_EQ(linhas(), 20);

    // a backup that fails is no backup made
    TfBackupRestore f;
    f.show();
    f.edBackupDestino->setText("/proc/nao-gravavel/");
    f.btnIniciarBackupClick();
    EXPECT_FALSE(f.property("BackupRealizado").toBool());
    EXPECT_TRUE(f.UltimaMensagem.startsWith("O backup não foi concluído"));
}


// A restore the user declines at the question, and one refused (an archive
// cut short), on the three screens as the user clicks them: the declined one
// shows nothing more than the question, the refused one its reason, and
// neither writes a byte in the database folder (the check that follows a
// restore, which writes, runs only after one that went through).
TEST_F(TelasBackup, RestauracaoDesistidaOuRecusadaNaoGravaNada)
{
    Tf2KVBackup avancada;
    const QString qxk = fazBackup(avancada);
    ASSERT_TRUE(avancada.UltimoBackupOk) << avancada.UltimaMensagem.toStdString();
    TfBackupRestoreZip zip;
    zip.ListaPadrao();
    zip.edTituloBackup->setText("copia");
    zip.btnIniciarBackupClick();
    ASSERT_TRUE(zip.UltimoBackupOk);
    const QByteArray inteiroQxk = kvtest::leArquivo(qxk), inteiroZip = kvtest::leArquivo(glbPastaBackup + "copia.zip");
    kvtest::gravaArquivo(glbPastaBackup + "cortado.qxk", inteiroQxk.left(inteiroQxk.size() * 2 / 3));
    kvtest::gravaArquivo(glbPastaBackup + "cortado.zip", inteiroZip.left(inteiroZip.size() / 2));
    TfBackupRestore simples;
    for (QWidget *w : std::initializer_list<QWidget *>{&avancada, &simples, &zip})
        w->show();

    // clicks an archive of a list, then the screen's restore button
    const auto clica = [](QListWidget *lista, const QString &nome, QAbstractButton *botao) {
        const auto itens = lista->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1) << nome.toStdString();
        lista->scrollToItem(itens.first());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
        ASSERT_TRUE(botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
    };
    struct Tela {
        const char *nome;
        std::function<void(const QString &arquivo)> restaura;
        std::function<bool()> ok;
        QString inteiro, cortado;
    };
    const Tela telas[] = {
        {"avançada",
         [&](const QString &a) {
             avancada.PageControl->setCurrentWidget(avancada.tabRecuperarBackup);
             avancada.PreencheListaRestore(glbPastaBackup);
             clica(avancada.listRestore, a, avancada.btnRecuperarBackup);
         },
         [&] { return avancada.UltimaRestauracaoOk; }, QFileInfo(qxk).fileName(), "cortado.qxk"},
        {"simplificada",
         [&](const QString &a) {
             simples.PreencheListaRestore();
             clica(simples.listRestore, a, simples.btnRecuperarBackup);
         },
         [&] { return simples.UltimaRestauracaoOk; }, QFileInfo(qxk).fileName(), "cortado.qxk"},
        {"ZIP",
         [&](const QString &a) {
             zip.RzPageControl->setCurrentWidget(zip.TabRestore);
             QTest::mouseClick(zip.btnRefreshBackups, Qt::LeftButton);
             zip.edPastaRestore->setText(glbPastaBaseDados);
             clica(zip.ListRestore, a, zip.btnIniciarRestore);
         },
         [&] { return zip.UltimaRestauracaoOk; }, "copia.zip", "cortado.zip"},
    };

    dm().ComandoExec("delete from TesteBackup");
    const auto antes = somasPasta(glbPastaBaseDados);
    for (const Tela &t : telas) {
        SCOPED_TRACE(t.nome);
        {
            SCOPED_TRACE("Não à pergunta");
            respostaRestaurar = mrNo;
            mensagens.clear();
            t.restaura(t.inteiro);
            EXPECT_FALSE(t.ok());
            ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
            EXPECT_TRUE(mensagens.first().startsWith("Restaurar o backup")) << mensagens.first().toStdString();
            EXPECT_EQ(somasPasta(glbPastaBaseDados), antes);
        }
        {
            SCOPED_TRACE("arquivo cortado");
            respostaRestaurar = mrYes;
            mensagens.clear();
            t.restaura(t.cortado);
            EXPECT_FALSE(t.ok());
            ASSERT_FALSE(mensagens.isEmpty());
            EXPECT_TRUE(mensagens.last().startsWith("A restauração não foi concluída: nenhum arquivo foi substituído"))
                << mensagens.join('|').toStdString();
            EXPECT_TRUE(mensagens.filter(QStringLiteral("Verificação da base de dados")).isEmpty())
                << mensagens.join('|').toStdString();
            EXPECT_EQ(somasPasta(glbPastaBaseDados), antes);
        }
        ASSERT_TRUE(dm().Conectado());
        EXPECT_EQ(linhas(), 0);
    }
    EXPECT_EQ(zip.MemoLog->toPlainText().trimmed().section('\n', -1),
              QStringLiteral("Restore ") + glbPastaBackup + QStringLiteral("cortado.zip não concluído: nenhum arquivo foi substituído."));
}

// Two backups from one screen left open, the title as the screen proposed
// it: two archives, each named at its own moment. A title the user typed
// and used before is asked about, and a "no" keeps the first archive as it
// was and writes nothing.
TEST_F(TelasBackup, DoisBackupsDaMesmaTelaSaoDoisArquivos)
{
    Tf2KVBackup avancada;
    TfBackupRestore simples;
    struct Tela {
        const char *nome;
        QWidget *tela;
        QLineEdit *titulo;
        QAbstractButton *iniciar;
        std::function<bool()> ok;
    };
    const Tela telas[] = {
        {"avançada", &avancada, avancada.edtTituloBackup, avancada.btnIniciarBackup,
         [&] { return avancada.UltimoBackupOk; }},
        {"simplificada", &simples, simples.edBackupTitulo, simples.btnIniciarBackup,
         [&] { return simples.property("BackupRealizado").toBool(); }},
    };
    for (const Tela &t : telas) {
        SCOPED_TRACE(t.nome);
        QDir(glbPastaBackup).removeRecursively();
        QDir().mkpath(glbPastaBackup);
        t.tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.tela));
        const QString proposto = t.titulo->text();
        EXPECT_TRUE(QRegularExpression("^\\w*_\\d{8}_\\d{6}\\.qxk$").match(proposto).hasMatch()) << proposto.toStdString();
        mensagens.clear();
        QTest::mouseClick(t.iniciar, Qt::LeftButton);
        ASSERT_TRUE(t.ok());
        const QString primeiro = t.titulo->text();
        // the next second: the name of the next moment differs
        QTest::qWait(1100);
        QTest::mouseClick(t.iniciar, Qt::LeftButton);
        const QString segundo = t.titulo->text();
        EXPECT_NE(segundo, primeiro);
        const QStringList feitos = QDir(glbPastaBackup).entryList({"*.qxk"}, QDir::Files, QDir::Name);
        EXPECT_EQ(feitos, (QStringList{primeiro, segundo})) << feitos.join('|').toStdString();
        EXPECT_EQ(mensagens.filter("Backup concluído!").size(), 2) << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens.filter(QStringLiteral("já existe")).isEmpty());

        // a title typed again: asked, and "Não" leaves the first as it was
        t.titulo->selectAll();
        QTest::keyClicks(t.titulo, "copia");
        QTest::mouseClick(t.iniciar, Qt::LeftButton);
        const QByteArray copia = kvtest::leArquivo(glbPastaBackup + "copia.qxk");
        ASSERT_FALSE(copia.isEmpty());
        dm().ComandoExec("insert into TesteBackup(v) values ('depois da cópia')");
        respostaSubstituir = mrNo;
        mensagens.clear();
        QTest::mouseClick(t.iniciar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("O arquivo %1 já existe. Substituir?")
                                             .arg(QDir::toNativeSeparators(glbPastaBackup + "copia.qxk"))});
        EXPECT_EQ(kvtest::leArquivo(glbPastaBackup + "copia.qxk"), copia);
        EXPECT_EQ(QDir(glbPastaBackup).entryList({"*.qxk"}, QDir::Files).size(), 3);
        respostaSubstituir = mrYes;
        dm().ComandoExec("delete from TesteBackup where v = 'depois da cópia'");
        t.tela->hide();
    }
}

// A backup onto a full disk names the folder whose disk is full and what to
// do, in Portuguese, and leaves no file there.
TEST_F(TelasBackup, BackupEmDiscoCheioDizAPastaEOQueFazer)
{
    QTemporaryDir raiz;
    const QString disco = raiz.filePath("disco");
    kvtest::DiscoPequeno pequeno(disco);
    if (!pequeno.Montado())
        GTEST_SKIP() << "sem permissão para montar um disco pequeno";
    // a database larger than what is left
    for (int i = 0; i < 400; ++i)
        dm().ComandoExec("insert into TesteBackup(v) values (?)", {QString(2000, QChar('a' + i % 26)) + QString::number(i)});
    Tf2KVBackup t;
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    const QString destino = disco + "/backups/";
    QDir().mkpath(destino);
    pequeno.Enche();
    t.edtPastaDestino->selectAll();
    QTest::keyClicks(t.edtPastaDestino, destino);
    t.edtTituloBackup->selectAll();
    QTest::keyClicks(t.edtTituloBackup, "cheio");
    mensagens.clear();
    QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
    EXPECT_FALSE(t.UltimoBackupOk);
    const QString esperado =
        QStringLiteral("O backup não foi concluído e nenhum arquivo de backup foi gravado.\r\n\r\nNão há espaço livre no "
                       "disco da pasta %1: o arquivo de backup cheio.qxk não coube nele. Libere espaço nesse disco, ou "
                       "escolha outra pasta de destino, e faça o backup novamente.")
            .arg(QDir::toNativeSeparators(QFileInfo(destino).absolutePath()));
    EXPECT_EQ(t.UltimaMensagem, esperado);
    EXPECT_TRUE(mensagens.contains(esperado)) << mensagens.join('|').toStdString();
    EXPECT_EQ(QDir(destino).entryList(QDir::Files | QDir::Hidden), QStringList());
    pequeno.Esvazia();
}

} // namespace

namespace {

// The settings name another database folder than the one the program has
// open (a folder changed while it is open, another user's copy of the
// settings): a stale database of its own, with none of the rows.
class TelasBackupOutraPasta : public TelasBackup
{
protected:
    void SetUp() override
    {
        TelasBackup::SetUp();
        aberta = glbPastaBaseDados;
        glbPastaBaseDados = outra.path() + QStringLiteral("/");
        kvtest::gravaArquivo(glbPastaBaseDados + QStringLiteral("Kelvaran.db"), QByteArray("velha"));
    }
    void TearDown() override
    {
        glbPastaBaseDados = aberta;
        TelasBackup::TearDown();
    }
    QTemporaryDir outra;
    QString aberta;
};

} // namespace

// Each backup screen copies the database that is open, whatever folder the
// settings name now, and says which it copied (the ZIP copied a stale,
// empty database of the user's data folder while the open payroll had its
// rows, without a word).
TEST_F(TelasBackupOutraPasta, BackupCopiaABaseAbertaEDizQual)
{
    const QString dito = "Base de dados copiada: " + QDir::toNativeSeparators(arquivoBanco) +
                         ", a que está aberta neste programa.";
    {
        SCOPED_TRACE("ZIP");
        TfBackupRestoreZip t;
        t.ListaPadrao();
        QStringList listados;
        for (int i = 0; i < t.ListBackup->count(); ++i)
            listados << t.ListBackup->item(i)->text();
        EXPECT_TRUE(listados.contains(arquivoBanco)) << listados.join('|').toStdString();
        EXPECT_FALSE(listados.contains(glbPastaBaseDados + "Kelvaran.db")) << listados.join('|').toStdString();
        t.edTituloBackup->setText("aberta");
        t.btnIniciarBackupClick();
        ASSERT_TRUE(t.UltimoBackupOk);
        EXPECT_TRUE(t.MemoLog->toPlainText().contains(dito)) << t.MemoLog->toPlainText().toStdString();
        QProcess l;
        l.start("unzip", {"-p", t.edPastaBackup->text() + "/aberta.zip", "Kelvaran.db"});
        l.waitForFinished();
        EXPECT_TRUE(l.readAllStandardOutput().startsWith("SQLite format 3"));
    }
    {
        SCOPED_TRACE("Avançada");
        Tf2KVBackup t;
        fazBackup(t, "aberta");
        ASSERT_TRUE(t.UltimoBackupOk) << t.UltimaMensagem.toStdString();
        EXPECT_TRUE(t.UltimaMensagem.endsWith("\r\n\r\n" + dito)) << t.UltimaMensagem.toStdString();
    }
}
