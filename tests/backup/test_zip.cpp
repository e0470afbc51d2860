// The ZIP backup: a standard ZIP that unzip lists and tests, entries restored
// only inside the chosen folder or the program's own folders.
#include "backup/kvZip.h"
#include "backup/uBackupRestoreZip.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QMap>
#include <QtEndian>
#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>
#include <zip.h>

namespace {

class TelaZip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas(); // the database and backup folders inside the temporary program folder
        glbEsperaVerificacaoMs = 0;
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int) {
            mensagens << t;
            return int(mrYes);
        });
        kvtest::gravaArquivo(glbPastaBaseDados + "tabela.db", QByteArray());
        kvtest::gravaArquivo(glbPastaBaseDados + "foto.jpg", QByteArray(5000, 'f'));
    }
    void TearDown() override
    {
        DefineRespondedorMensagem(nullptr);
        glbEsperaVerificacaoMs = 3000;
    }
    kvtest::PastaProgramaTemporaria programa;
    QStringList mensagens;
};

TEST_F(TelaZip, ZipGravadoEhListadoETestadoPeloUnzip)
{
    QFile::remove(glbPastaBaseDados + "tabela.db");
    kvtest::gravaArquivo(glbPastaBaseDados + "vazio.bmp", QByteArray());
    TfBackupRestoreZip t;
    t.ListaPadrao();
    ASSERT_EQ(t.ListBackup->count(), 2);
    t.edTituloBackup->setText("meu");
    t.btnIniciarBackupClick();
    ASSERT_TRUE(t.UltimoBackupOk);
    const QString zip = glbPastaBackup + "meu.zip";
    EXPECT_EQ(QProcess::execute("unzip", {"-tq", zip}), 0);
    QProcess l;
    l.start("unzip", {"-l", zip});
    l.waitForFinished();
    const QString lista = QString::fromUtf8(l.readAllStandardOutput());
    EXPECT_TRUE(lista.contains("foto.jpg") && lista.contains("vazio.bmp")) << lista.toStdString();
    // bare entry names; the folder is each entry's comment, printed below it
    EXPECT_FALSE(lista.contains(QRegularExpression("\\d\\d:\\d\\d +\\S*/"))) << lista.toStdString();
    EXPECT_EQ(lista.count(glbPastaBaseDados + "\n"), 2) << lista.toStdString();

    t.edPastaBackups->setText(glbPastaBackup);
    t.ListRestore->setCurrentItem(t.ListRestore->findItems("meu.zip", Qt::MatchExactly).value(0));
    t.ListRestoreDblClick();
    ASSERT_EQ(t.ListViewArquivos->topLevelItemCount(), 2);
    const auto vazio = t.ListViewArquivos->findItems("vazio.bmp", Qt::MatchExactly).value(0);
    EXPECT_EQ(vazio->text(3), "0%");
    EXPECT_EQ(vazio->text(5), glbPastaBaseDados);
    EXPECT_EQ(t.edConteudo->text(), "Total de arquivos: 2 - Total 5000 bytes");

    // two files of the same name from different folders are refused
    kvtest::gravaArquivo(glbPastaTemp + "foto.jpg", QByteArray("x"));
    t.ListBackup->addItem(glbPastaTemp + "foto.jpg");
    t.edTituloBackup->setText("dois");
    EXPECT_THROW(t.btnIniciarBackupClick(), EKelvaran);
    EXPECT_FALSE(QFileInfo::exists(glbPastaBackup + "dois.zip"));
}

// Entries named to leave their folder ("../../x1.txt", "sub/../x3.txt") or
// from a root ("/abs/x4.txt") are not restored and are told, as the own
// archive tells them; a bare name whose recorded folder is outside the
// program goes into the chosen folder (the database folder when none).
TEST_F(TelaZip, EntradasHostisFicamNaPastaEscolhida)
{
    QTemporaryDir d, fora;
    const QString zip = d.filePath("hostil.zip");
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_TRUE(z);
    struct Entrada
    {
        QByteArray nome, comentario;
    };
    const QByteArray foraPasta = QFile::encodeName(fora.path()) + "/";
    for (const Entrada &e : {Entrada{"../../x1.txt", ""}, Entrada{"x2.txt", foraPasta},
                             Entrada{"sub/../x3.txt", "/etc/"}, Entrada{"/abs/x4.txt", ""},
                             Entrada{"sub/x5.txt", ""}}) {
        static const char dados[] = "conteudo";
        zip_source_t *s = zip_source_buffer(z, dados, 8, 0);
        const zip_int64_t i = zip_file_add(z, e.nome.constData(), s, 0);
        ASSERT_GE(i, 0);
        zip_file_set_comment(z, zip_uint64_t(i), e.comentario.constData(), zip_uint16_t(e.comentario.size()), 0);
    }
    ASSERT_EQ(zip_close(z), 0);

    TfBackupRestoreZip t;
    QTemporaryDir escolhida;
    for (const QString &pasta : {QDir(escolhida.path()).absolutePath() + '/', QString()}) {
        SCOPED_TRACE(pasta.toStdString());
        t.edTituloArquivo->setText(zip);
        t.edPastaRestore->setText(pasta);
        mensagens.clear();
        t.btnIniciarRestoreClick();
        EXPECT_TRUE(t.UltimaRestauracaoOk) << mensagens.join('|').toStdString();
        const QString destino = pasta.isEmpty() ? glbPastaBaseDados : pasta;
        for (const char *n : {"x2.txt", "x5.txt"})
            EXPECT_EQ(kvtest::leArquivo(destino + n), QByteArray("conteudo")) << n;
        for (const char *n : {"x1.txt", "x3.txt", "x4.txt"})
            EXPECT_FALSE(QFileInfo::exists(destino + n)) << n;
        ASSERT_FALSE(mensagens.isEmpty());
        EXPECT_EQ(mensagens.first(), "Restore concluído. Não restaurados (fora das pastas do programa):\n"
                                     "../../x1.txt\nsub/../x3.txt\n/abs/x4.txt");
        const QString log = t.MemoLog->toPlainText();
        for (const char *n : {"../../x1.txt", "sub/../x3.txt", "/abs/x4.txt"})
            EXPECT_TRUE(log.contains(QStringLiteral("Não restaurado: ") + n)) << log.toStdString();
    }
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(d.path()).absoluteFilePath("../x1.txt")));
}

// "Nome do arquivo de backup" is a file's name: one typed with folders
// ("../../x.zip") is refused with the folder the backup goes to, and no
// file is written anywhere; a plain name goes into "Pasta de destino".
TEST_F(TelaZip, NomeDoBackupComPastasERecusado)
{
    TfBackupRestoreZip t;
    t.show();
    t.ListaPadrao();
    const QString acima = QDir::cleanPath(glbPastaBackup + "../..") + "/x.zip";
    const struct
    {
        const char *digitado;
        bool aceito;
    } casos[] = {{"../../x.zip", false}, {"sub/x.zip", false}, {"..\\x.zip", false}, {"..", false},
                 {"meu backup.zip", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        t.edTituloBackup->setFocus();
        t.edTituloBackup->selectAll();
        QTest::keyClicks(t.edTituloBackup, QString::fromUtf8(c.digitado));
        QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
        EXPECT_EQ(t.UltimoBackupOk, c.aceito);
        if (c.aceito) {
            EXPECT_TRUE(QFileInfo::exists(glbPastaBackup + QString::fromUtf8(c.digitado)));
            continue;
        }
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens.first(),
                  QStringLiteral("\"Nome do arquivo de backup\" é só o nome do arquivo, sem pastas: \"%1\" não serve. "
                                 "O backup é gravado na pasta de \"Pasta de destino do backup\" (%2).")
                      .arg(QString::fromUtf8(c.digitado), glbPastaBackup));
        EXPECT_EQ(t.edTituloBackup->text(), QString::fromUtf8(c.digitado)) << "o que foi digitado fica";
        EXPECT_FALSE(QFileInfo::exists(acima));
        EXPECT_FALSE(QFileInfo::exists(glbPastaBackup + "sub"));
    }
    QDirIterator it(QDir::cleanPath(glbPastaBackup + ".."), {"*.zip"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList zips;
    while (it.hasNext())
        zips << it.next();
    EXPECT_EQ(zips, QStringList{glbPastaBackup + "meu backup.zip"});
}

// Payroll-like text that deflate packs about as a database does.
QByteArray textoVariado(qint64 n, quint32 semente)
{
    static const char *palavras[] = {"empregado ", "salario ", "ferias ", "INSS ", "rescisao ", "recibo\r\n",
                                     "R$ 1.234,56 ", "FGTS ", "Matricula=", "2024-05-01;"};
    QByteArray b;
    b.reserve(n + 16);
    quint32 x = semente;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        b.append(palavras[(x >> 16) % 10]);
        b.append(QByteArray::number((x >> 4) % 100000));
    }
    b.truncate(n);
    return b;
}

// A long backup, of many files or of one large file: the bar rises with the
// bytes compressed, the window is served at least every 200 ms throughout
// (while the screen cannot be closed), and each entry is deflated at the
// normal level.
TEST_F(TelaZip, BackupLongoSobeAosPoucosEAtendeAJanela)
{
    struct Caso
    {
        const char *nome;
        int arquivos;
        qint64 tamanho;
        int passosMinimos; // distinct values of the bar below 100
    } casos[] = {{"muitos", 400, 40 * 1024, 20}, {"um grande", 1, 50 * 1024 * 1024, 20}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = glbPastaTemp + QString::fromLatin1(c.nome) + '/';
        QStringList arquivos;
        for (int i = 0; i < c.arquivos; ++i) {
            arquivos << pasta + QStringLiteral("arquivo%1.db").arg(i, 4, 10, QLatin1Char('0'));
            kvtest::gravaArquivo(arquivos.last(), textoVariado(c.tamanho, quint32(i + 1)));
        }
        TfBackupRestoreZip t;
        t.show();
        t.ListBackup->clear();
        t.ListBackup->addItems(arquivos);
        t.edTituloBackup->setText(QStringLiteral("longo.zip"));
        t.btnIniciarBackup->setEnabled(true);
        // the window drawn once before the clock starts
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
        t.RzPageControl->setCurrentWidget(t.TabLog);
        kvtest::ExecutaEventosPostados();
        t.RzPageControl->setCurrentWidget(t.TabBackup);
        kvtest::ExecutaEventosPostados();

        QList<int> valores;
        QObject::connect(t.ProgressBar, &QProgressBar::valueChanged, [&](int v) { valores << v; });
        // the gaps count the window thread's own work: a loaded machine
        // keeps it waiting for a processor, a loaded disk for its writes,
        // neither of which is work the backup failed to interrupt
        kvtest::RelogioProcessador relogio;
        qint64 ultimo = 0, maiorIntervalo = 0;
        bool fechamentoRecusado = false, sairDesabilitado = false;
        QTimer batida;
        batida.setInterval(5);
        int valorNoIntervalo = -1;
        QObject::connect(&batida, &QTimer::timeout, [&] {
            if (relogio.decorrido() - ultimo > maiorIntervalo) {
                maiorIntervalo = relogio.decorrido() - ultimo;
                valorNoIntervalo = t.ProgressBar->value();
            }
            ultimo = relogio.decorrido();
            if (!fechamentoRecusado && t.Ocupado() && t.ProgressBar->value() > 10) {
                sairDesabilitado = !t.btnExit->isEnabled();
                t.close();
                fechamentoRecusado = t.isVisible();
            }
        });
        relogio.reinicia();
        batida.start();
        QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
        const qint64 fim = relogio.decorrido();
        batida.stop();
        maiorIntervalo = qMax(maiorIntervalo, fim - ultimo);

        ASSERT_TRUE(t.UltimoBackupOk) << mensagens.join('|').toStdString();
        EXPECT_LE(maiorIntervalo, 200) << "janela sem atender por " << maiorIntervalo << " ms em " << fim << " ms, até "
                                     << valorNoIntervalo << "%";
        EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
        EXPECT_EQ(valores.value(valores.size() - 1), 100);
        QSet<int> passos;
        for (int v : std::as_const(valores))
            if (v < 100)
                passos.insert(v);
        EXPECT_GE(passos.size(), c.passosMinimos);
        EXPECT_TRUE(fechamentoRecusado);
        EXPECT_TRUE(sairDesabilitado);
        EXPECT_TRUE(t.btnExit->isEnabled());
        // a "Compactando" line for each file, the last one too
        EXPECT_EQ(t.MemoLog->toPlainText().count(QStringLiteral("Compactando ")), c.arquivos);

        const QString zip = glbPastaBackup + "longo.zip";
        EXPECT_EQ(QProcess::execute("unzip", {"-tqq", zip}), 0);
        // deflate at the normal level: the sub-type bits of the first local
        // header read 0 (level 9 sets them to "maximum")
        QFile f(zip);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray cabecalho = f.read(10);
        ASSERT_TRUE(cabecalho.startsWith("PK\x03\x04"));
        EXPECT_EQ(quint8(cabecalho[8]), 8); // method: deflate
        EXPECT_EQ((quint8(cabecalho[6]) >> 1) & 3, 0);
        f.close();
        QFile::remove(zip);
        QDir(pasta).removeRecursively();
    }
}

// A right click on the list of backups sends the last selected ZIP to the
// trash after asking, and empties what was shown of it.
TEST_F(TelaZip, CliqueDireitoNaListaDeBackupsExcluiOItem)
{
    QTemporaryDir dados;
    kvtest::PastaDadosUsuario lixeira(dados.path());
    for (const char *n : {"a.zip", "b.zip", "c.zip"})
        kvtest::gravaArquivo(glbPastaBackup + n, "PK");
    TfBackupRestoreZip t;
    t.show();
    t.edPastaBackups->setText(glbPastaBackup);
    ASSERT_EQ(t.ListRestore->count(), 3);
    const auto item = [&](const char *nome) { return t.ListRestore->findItems(nome, Qt::MatchExactly).value(0); };
    const auto centro = [&](const char *nome) { return t.ListRestore->visualItemRect(item(nome)).center(); };
    QTest::mouseClick(t.ListRestore->viewport(), Qt::LeftButton, {}, centro("a.zip"));
    QTest::mouseClick(t.ListRestore->viewport(), Qt::LeftButton, Qt::ControlModifier, centro("b.zip"));
    ASSERT_EQ(t.edTituloArquivo->text(), glbPastaBackup + "a.zip");
    t.edConteudo->setText("Total de arquivos: 1 - Total 2 bytes");
    new QTreeWidgetItem(t.ListViewArquivos, {"x"});

    // the right click comes as the window system gives it: a context menu
    // request on the list
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, centro("b.zip"),
                             t.ListRestore->viewport()->mapToGlobal(centro("b.zip")));
    QCoreApplication::sendEvent(t.ListRestore->viewport(), &pedido);
    EXPECT_EQ(mensagens, QStringList{"Excluir o item selecionado?"});
    EXPECT_FALSE(QFileInfo::exists(glbPastaBackup + "b.zip"));
    EXPECT_TRUE(QFileInfo::exists(glbPastaBackup + "a.zip"));
    EXPECT_EQ(t.ListRestore->count(), 2);
    EXPECT_TRUE(t.edTituloArquivo->text().isEmpty());
    EXPECT_TRUE(t.edConteudo->text().isEmpty());
    EXPECT_EQ(t.ListViewArquivos->topLevelItemCount(), 0);
}

// Every file and folder under a folder, hidden ones too, with the SHA-256 of
// its bytes.
QMap<QString, QByteArray> somas(const QString &pasta)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        r.insert(QDir(pasta).relativeFilePath(fi.filePath()),
                 fi.isDir() ? QByteArray("pasta")
                            : QCryptographicHash::hash(kvtest::leArquivo(fi.filePath()), QCryptographicHash::Sha256)
                                  .toHex());
    }
    return r;
}

// Where the data of an entry lie in a ZIP: after its local header.
qsizetype dadosDaEntrada(const QByteArray &zip, const QByteArray &nome)
{
    for (qsizetype p = zip.indexOf("PK\x03\x04"); p >= 0; p = zip.indexOf("PK\x03\x04", p + 4)) {
        const int n = qFromLittleEndian<quint16>(zip.constData() + p + 26);
        const int extra = qFromLittleEndian<quint16>(zip.constData() + p + 28);
        if (zip.mid(p + 30, n) == nome)
            return p + 30 + n + extra;
    }
    return -1;
}

// A damaged ZIP restored from the screen as the user does it: the log names
// the entries read before the damage, and the message and the log say that
// no file was replaced; every file of the data folder keeps its bytes, and
// the bar stays below 100 %.
TEST_F(TelaZip, ZipDanificadoNaoSubstituiNadaEABarraNaoChegaAoFim)
{
    QFile::remove(glbPastaBaseDados + "tabela.db");
    // incompressible data: the deflated bytes are the photographs' own
    QByteArray ana(20000, Qt::Uninitialized), bia(20000, Qt::Uninitialized);
    quint32 x = 12345;
    for (QByteArray *b : {&ana, &bia})
        for (char &c : *b) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 23);
        }
    kvtest::gravaArquivo(glbPastaBaseDados + "foto_ana.jpg", ana);
    kvtest::gravaArquivo(glbPastaBaseDados + "foto_bia.jpg", bia);

    TfBackupRestoreZip t;
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    ASSERT_EQ(t.ListBackup->count(), 3);
    t.edTituloBackup->selectAll();
    QTest::keyClicks(t.edTituloBackup, "copia.zip");
    QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
    ASSERT_TRUE(t.UltimoBackupOk) << mensagens.join('|').toStdString();
    const QByteArray inteiro = kvtest::leArquivo(glbPastaBackup + "copia.zip");

    // the last entry's data changed in the middle: every byte is read before
    // its CRC refuses it
    const qsizetype b = dadosDaEntrada(inteiro, "foto_bia.jpg");
    ASSERT_GT(b, 0);
    QByteArray membro = inteiro;
    for (qsizetype i = b + 9000; i < b + 9010; ++i)
        membro[i] = char(membro[i] ^ 0x3c);
    // the ZIP cut short first, while the bar stands at 100 % as the backup
    // left it
    struct Caso
    {
        const char *nome;
        QByteArray bytes;
        QString motivo;
        bool leuAna; // foto_ana.jpg was read before the failure
    };
    const Caso casos[] = {
        {"cortado.zip", inteiro.left(inteiro.size() / 2),
         QString::fromUtf8("Não foi possível abrir o arquivo ZIP ") + glbPastaBackup +
             QString::fromUtf8("cortado.zip: não é um arquivo ZIP"),
         false},
        {"membro_corrompido.zip", membro,
         QString::fromUtf8("Arquivo ZIP danificado (foto_bia.jpg): arquivo danificado ou incompleto"), true},
    };
    for (const Caso &c : casos)
        kvtest::gravaArquivo(glbPastaBackup + c.nome, c.bytes);
    // today's files, which a restore would replace
    for (const char *n : {"foto.jpg", "foto_ana.jpg", "foto_bia.jpg"})
        kvtest::gravaArquivo(glbPastaBaseDados + n, QByteArray("hoje: ") + n);
    const auto antes = somas(glbPastaBaseDados);
    ASSERT_EQ(t.ProgressBar->value(), 100);

    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        t.RzPageControl->setCurrentWidget(t.TabRestore);
        QTest::mouseClick(t.btnRefreshBackups, Qt::LeftButton);
        const auto item = t.ListRestore->findItems(c.nome, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        t.ListRestore->scrollToItem(item);
        QTest::mouseClick(t.ListRestore->viewport(), Qt::LeftButton, {}, t.ListRestore->visualItemRect(item).center());
        ASSERT_EQ(t.edTituloArquivo->text(), glbPastaBackup + c.nome);
        ASSERT_EQ(t.edPastaRestore->text(), glbPastaBaseDados);
        mensagens.clear();
        QTest::mouseClick(t.btnIniciarRestore, Qt::LeftButton);

        EXPECT_FALSE(t.UltimaRestauracaoOk);
        // refused: its reason, and no check of the database after it
        EXPECT_EQ(mensagens,
                  (QStringList{QString::fromUtf8("A restauração não foi concluída: nenhum arquivo foi substituído.\r\n"
                                                 "\r\n") +
                               c.motivo}));
        const QString log = t.MemoLog->toPlainText();
        EXPECT_EQ(log.contains("Descompactando foto_ana.jpg"), c.leuAna) << log.toStdString();
        EXPECT_TRUE(log.trimmed().endsWith(QString::fromUtf8(" não concluído: nenhum arquivo foi substituído.")))
            << log.toStdString();
        EXPECT_LT(t.ProgressBar->value(), 100);
        EXPECT_EQ(somas(glbPastaBaseDados), antes);
    }

    // the whole ZIP replaces the three files, and only then is the bar full
    t.RzPageControl->setCurrentWidget(t.TabRestore);
    const auto item = t.ListRestore->findItems("copia.zip", Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    QTest::mouseClick(t.ListRestore->viewport(), Qt::LeftButton, {}, t.ListRestore->visualItemRect(item).center());
    QTest::mouseClick(t.btnIniciarRestore, Qt::LeftButton);
    ASSERT_TRUE(t.UltimaRestauracaoOk) << mensagens.join('|').toStdString();
    EXPECT_EQ(t.ProgressBar->value(), 100);
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto.jpg"), QByteArray(5000, 'f'));
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto_ana.jpg"), ana);
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto_bia.jpg"), bia);
}

// A file that is no ZIP, a ZIP cut short and a ZIP whose data was damaged
// are refused with the reason in Portuguese.
TEST(Zip, ArquivoRuimDizOMotivoEmPortugues)
{
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("dados.txt"));
    QByteArray dados;
    for (int i = 0; i < 20000; ++i)
        dados += QByteArray::number(i * 7919 % 10007) + ';';
    kvtest::gravaArquivo(origem, dados);
    const QString inteiro = pasta.filePath(QStringLiteral("inteiro.zip"));
    GravaZip(inteiro, {origem}, {});
    const QByteArray zip = kvtest::leArquivo(inteiro);
    ASSERT_GT(zip.size(), 1000);
    QByteArray danificado = zip;
    for (int i = 200; i < 260; ++i)
        danificado[i] = char(~danificado[i]);

    struct TCaso {
        const char *descricao;
        QByteArray conteudo;
        const char *motivo;
    };
    const TCaso casos[] = {
        {"a text file", QByteArray("isto não é um ZIP"), "não é um arquivo ZIP"},
        {"cut short", zip.left(zip.size() / 2), "não é um arquivo ZIP"},
        {"damaged data", danificado, "arquivo danificado ou incompleto"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        const QString arquivo = pasta.filePath(QStringLiteral("ruim.zip"));
        kvtest::gravaArquivo(arquivo, c.conteudo);
        const QString preparo = pasta.filePath(QStringLiteral("preparo_%1/").arg(&c - casos));
        ASSERT_TRUE(QDir().mkpath(preparo));
        try {
            ExtraiZip(arquivo, preparo, [](const TEntradaZip &, const QString &) {});
            ADD_FAILURE() << "no failure";
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.motivo))) << e.Mensagem().toStdString();
        }
    }
}

} // namespace
