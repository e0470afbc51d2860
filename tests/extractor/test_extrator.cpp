// The self-extracting backup: written by the advanced backup screen from the
// extractor program just built, then read by the extractor's window from a
// copy in another folder.
#include "backup/qxAutoExtrator.h"
#include "backup/u2KVBackup.h"
#include "extractor/uMain.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "tests/backup/archivefixtures.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList arquivosDe(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

class AutoExtrator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas(); // the database and backup folders inside the temporary program folder
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV_ZELNOR_SFX2), Tf2KVPadraoBackup::ArquivoExtrator()));
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int) {
            mensagens << t;
            return int(mrYes);
        });
        kvtest::gravaArquivo(glbPastaBaseDados + "Kelvaran.db", kvbackup::bytesTexto(70000));
        kvtest::gravaArquivo(glbPastaBaseDados + "foto.jpg", kvbackup::bytesAleatorios(20000, 3));
        kvtest::gravaArquivo(glbPastaBaseDados + "vazio.bmp", QByteArray());
    }
    void TearDown() override { DefineRespondedorMensagem(nullptr); }

    // The self-extracting backup of the database folder, moved to another folder.
    QString geraECopia(const QString &outra)
    {
        Tf2KVBackup t;
        t.chkAutoExtrator->setChecked(true);
        t.edtTituloBackup->setText("copia");
        t.btnIniciarBackupClick();
        EXPECT_TRUE(t.UltimoBackupOk) << t.UltimaMensagem.toStdString();
        const QString gerado = glbPastaBackup + "copia.qxk.exe";
        const QString copia = outra + "/copia.qxk.exe";
        EXPECT_TRUE(QFile::copy(gerado, copia));
        return copia;
    }

    kvtest::PastaProgramaTemporaria programa;
    QStringList mensagens;
};

TEST_F(AutoExtrator, ArquivoEhOExtratorSeguidoDoBackupEDoDeslocamento)
{
    Tf2KVBackup t;
    t.chkAutoExtrator->setChecked(true);
    t.edtTituloBackup->setText("copia");
    t.btnIniciarBackupClick();
    ASSERT_TRUE(t.UltimoBackupOk) << t.UltimaMensagem.toStdString();
    const QByteArray extrator = kvtest::leArquivo(QStringLiteral(KV_ZELNOR_SFX2));
    const QString nome = glbPastaBackup + "copia.qxk.exe";
    const QByteArray sfx = kvtest::leArquivo(nome);
    const qint32 s = qint32(extrator.size());
    ASSERT_GT(sfx.size(), s + 4);
    EXPECT_EQ(sfx.left(s), extrator);
    EXPECT_EQ(qFromLittleEndian<qint32>(sfx.constData() + sfx.size() - 4), s);
    // the archive's header: its own name, then the catalog entry first
    const QString cabecalho = QFileInfo(nome).absoluteFilePath();
    EXPECT_EQ(sfx.mid(s, 4 + 2 * cabecalho.size()), kvbackup::nomeQx(cabecalho));
    EXPECT_TRUE(QFileInfo(nome).permissions() & QFileDevice::ExeOwner);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(qxAutoExtrator::LocalizaArquivo(f), s);

    // it is listed and read on the restore side, never run
    t.edtPastaBackup->setText(glbPastaBackup);
    t.PreencheListaRestore(glbPastaBackup);
    t.listRestore->setCurrentItem(t.listRestore->findItems("copia.qxk.exe", Qt::MatchExactly).value(0));
    t.listRestoreDblClick();
    EXPECT_EQ(t.listViewArquivos->topLevelItemCount(), 3);
    EXPECT_EQ(t.edtConteudo->text(), "Total: 3 arquivos, 90000 bytes");

    // a backup that fails leaves no ".exe" behind
    QFile::remove(Tf2KVPadraoBackup::ArquivoExtrator());
    t.edtTituloBackup->setText("falha");
    t.btnIniciarBackupClick();
    EXPECT_FALSE(t.UltimoBackupOk);
    EXPECT_FALSE(QFileInfo::exists(glbPastaBackup + "falha.qxk.exe"));
    EXPECT_TRUE(t.UltimaMensagem.startsWith("O backup não foi concluído"));
}

TEST_F(AutoExtrator, ExtratorCopiadoListaERestauraNaPastaIndicada)
{
    QTemporaryDir outra, saida;
    const QString copia = geraECopia(outra.path());
    zelnor::TfMain janela(copia);
    QStringList avisos;
    janela.Mensagem = [&](const QString &m) { avisos << m; };
    janela.MensagemErro = janela.Mensagem;
    janela.Carrega();
    ASSERT_EQ(janela.ListView->topLevelItemCount(), 3);
    EXPECT_EQ(janela.StatusBar1->text(), "Total: 3 arquivos, 90000 bytes");
    EXPECT_TRUE(janela.radPastaIndicada->isChecked());

    // nothing marked: everything; twice in a row works
    janela.edPastaIndicada->setText(saida.path());
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(janela.btnExtrairClick()) << avisos.join('|').toStdString();
        EXPECT_EQ(janela.ArquivosGravados, 3);
        EXPECT_EQ(janela.StatusBar2->text(), "Extração concluída!");
    }
    EXPECT_EQ(arquivosDe(saida.path()), QStringList({"Kelvaran.db", "foto.jpg", "vazio.bmp"}));
    EXPECT_EQ(kvtest::leArquivo(saida.filePath("foto.jpg")), kvtest::leArquivo(glbPastaBaseDados + "foto.jpg"));

    // one marked: only that one
    QTemporaryDir so;
    janela.edPastaIndicada->setText(so.path());
    janela.ListView->findItems("foto.jpg", Qt::MatchExactly).value(0)->setSelected(true);
    ASSERT_TRUE(janela.btnExtrairClick());
    EXPECT_EQ(arquivosDe(so.path()), QStringList({"foto.jpg"}));

    // the original folders only after the user confirms them
    QFile::remove(glbPastaBaseDados + "foto.jpg");
    janela.radPastaOriginal->setChecked(true);
    janela.RadioClick();
    QString pergunta;
    janela.Confirma = [&](const QString &p) {
        pergunta = p;
        return false;
    };
    EXPECT_FALSE(janela.btnExtrairClick());
    EXPECT_TRUE(pergunta.contains(QDir::cleanPath(glbPastaBaseDados)));
    EXPECT_FALSE(QFileInfo::exists(glbPastaBaseDados + "foto.jpg"));
    janela.Confirma = [](const QString &) { return true; };
    EXPECT_TRUE(janela.btnExtrairClick());
    EXPECT_TRUE(QFileInfo::exists(glbPastaBaseDados + "foto.jpg"));
}

// With a 12-point font saved for the backup lists (and the same font in the
// extractor), date, time, name and size are whole, and the extractor's
// status panels are framed apart, each as wide as its text.
TEST_F(AutoExtrator, ListasEPaineisInteirosComFonteGrande)
{
    QTemporaryDir outra;
    const QString copia = geraECopia(outra.path());
    const auto inteiras = [](QTreeWidget *lista) {
        for (int c = 0; c <= 3; ++c) {
            SCOPED_TRACE(lista->headerItem()->text(c).toStdString());
            EXPECT_GE(lista->header()->sectionSize(c), lista->header()->sectionSizeHint(c));
            for (int r = 0; r < lista->model()->rowCount(); ++r)
                EXPECT_GE(lista->header()->sectionSize(c), lista->sizeHintForIndex(lista->model()->index(r, c)).width());
        }
    };
    GravaIni(glbArquivoIni, QStringLiteral("SETTINGS"), QStringLiteral("Backup FontName"), QStringLiteral("DejaVu Sans"));
    GravaIni(glbArquivoIni, QStringLiteral("SETTINGS"), QStringLiteral("Backup FontSize"), QStringLiteral("12"));
    {
        Tf2KVBackup t;
        t.show();
        ASSERT_EQ(t.listViewArquivos->font().pointSize(), 12);
        t.PreencheListaRestore(glbPastaBackup);
        t.listRestore->setCurrentItem(t.listRestore->findItems("copia.qxk.exe", Qt::MatchExactly).value(0));
        t.listRestoreDblClick();
        ASSERT_EQ(t.listViewArquivos->topLevelItemCount(), 3);
        QCoreApplication::processEvents();
        inteiras(t.listViewArquivos);
    }

    const QFont antes = QApplication::font();
    QFont grande = antes;
    grande.setPointSize(12);
    QApplication::setFont(grande);
    {
        zelnor::TfMain janela(copia);
        janela.show(); // lists the archive
        ASSERT_EQ(janela.ListView->topLevelItemCount(), 3);
        janela.ListView->selectAll();
        QCoreApplication::processEvents();
        inteiras(janela.ListView);
        QLabel *paineis[] = {janela.StatusBar0, janela.StatusBar1, janela.StatusBar2};
        for (QLabel *p : paineis) {
            EXPECT_NE(p->frameShape(), QFrame::NoFrame);
            EXPECT_GE(p->contentsRect().width(), p->fontMetrics().horizontalAdvance(p->text())) << p->text().toStdString();
        }
        EXPECT_LT(janela.StatusBar0->geometry().right(), janela.StatusBar1->geometry().left());
        EXPECT_LT(janela.StatusBar1->geometry().right(), janela.StatusBar2->geometry().left());
    }
    QApplication::setFont(antes);
}

// A file whose end holds no valid offset: the bare extractor and a file
// that is no program are no self-extracting backup (an information); the
// extractor with bytes after it that end in no valid offset is a backup
// damaged or cut short (under the error icon). Nothing is listed, nothing
// can be extracted.
TEST_F(AutoExtrator, DeslocamentoInvalidoEhRecusado)
{
    QTemporaryDir d;
    const QByteArray extrator = kvtest::leArquivo(QStringLiteral(KV_ZELNOR_SFX2));
    struct Caso
    {
        const char *nome;
        QByteArray bytes;
        bool danificado;
    };
    const QByteArray lixo(300, 'x');
    // a copy cut inside the program whose last four bytes happen to point at
    // zeros of the program: a header of no name and no files
    const qint32 zeros = qint32(extrator.indexOf(QByteArray(12, '\0'), 64));
    ASSERT_GT(zeros, 0);
    for (const Caso &c : {Caso{"sem_backup", extrator, false},
                          Caso{"alem_do_fim", extrator + lixo + kvbackup::int32(qint32(extrator.size() + 100000)), true},
                          Caso{"negativo", extrator + lixo + kvbackup::int32(-5), true},
                          Caso{"cabecalho_invalido", extrator + lixo + kvbackup::int32(qint32(extrator.size())), true},
                          Caso{"programa_cortado", extrator.left(extrator.size() / 2), true},
                          Caso{"cortado_apontando_o_programa",
                               extrator.left(std::max<qsizetype>(zeros + 16, extrator.size() / 2)) +
                                   kvbackup::int32(zeros),
                               true},
                          Caso{"curto", QByteArray("abc"), false}}) {
        SCOPED_TRACE(c.nome);
        const QString nome = d.filePath(c.nome);
        kvtest::gravaArquivo(nome, c.bytes);
        zelnor::TfMain janela(nome);
        QStringList avisos, erros;
        janela.Mensagem = [&](const QString &m) { avisos << m; };
        janela.MensagemErro = [&](const QString &m) { erros << m; };
        janela.Carrega();
        EXPECT_EQ(janela.DataOffset, -1);
        EXPECT_EQ(janela.ListView->topLevelItemCount(), 0);
        const QString mensagem = qxAutoExtrator::MensagemSemBackup(
            c.danificado ? qxAutoExtrator::TSemBackup::Danificado : qxAutoExtrator::TSemBackup::NaoEhAutoExtrator);
        EXPECT_EQ(c.danificado ? erros : avisos, QStringList{mensagem});
        EXPECT_TRUE((c.danificado ? avisos : erros).isEmpty());
        EXPECT_EQ(janela.StatusBar1->text(), c.danificado ? "Backup danificado" : "Arquivo sem backup anexado");
        EXPECT_FALSE(janela.btnExtrair->isEnabled());
    }
}

// A self-extracting backup copied only in part (the copy stopped halfway)
// is told as the damaged or incomplete backup it is, under the error icon,
// by the extractor and by the backup screen of the program, which restores
// nothing from it (it said the file was no self-extractor, under an
// information icon, as if the user had picked the wrong file).
TEST_F(AutoExtrator, BackupCortadoEhDanificadoOuIncompleto)
{
    QTemporaryDir outra;
    const QString copia = geraECopia(outra.path());
    const QByteArray inteiro = kvtest::leArquivo(copia);
    const QString cortado = outra.filePath("cortado.qxk.exe");
    kvtest::gravaArquivo(cortado, inteiro.left(inteiro.size() * 3 / 4));
    const QString mensagem = QString::fromUtf8("O backup auto-extrator está danificado ou incompleto: o backup "
                                               "gravado no arquivo não pode ser lido. Se ele foi copiado de outro "
                                               "lugar, copie-o de novo a partir do original; senão, use outro "
                                               "backup.");

    zelnor::TfMain janela(cortado);
    QStringList avisos, erros;
    janela.Mensagem = [&](const QString &m) { avisos << m; };
    janela.MensagemErro = [&](const QString &m) { erros << m; };
    janela.Carrega();
    EXPECT_EQ(erros, QStringList{mensagem});
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_EQ(janela.StatusBar1->text(), "Backup danificado");
    EXPECT_EQ(janela.ListView->topLevelItemCount(), 0);
    EXPECT_FALSE(janela.btnExtrair->isEnabled());

    // the program's backup screen: the listing says so, the restore refuses
    const QByteArray banco = kvtest::leArquivo(glbPastaBaseDados + "Kelvaran.db");
    Tf2KVBackup t;
    t.edtPastaBackup->setText(outra.path() + '/');
    t.PreencheListaRestore(outra.path() + '/');
    t.listRestore->setCurrentItem(t.listRestore->findItems("cortado.qxk.exe", Qt::MatchExactly).value(0));
    t.listRestoreDblClick();
    EXPECT_EQ(t.edtConteudo->text(), mensagem);
    EXPECT_EQ(t.listViewArquivos->topLevelItemCount(), 0);
    mensagens.clear();
    t.rbSelectFolder->setChecked(true);
    t.edtPastaAlternativa->setText(glbPastaBaseDados);
    t.btnRecuperarBackupClick();
    EXPECT_FALSE(t.UltimaRestauracaoOk);
    EXPECT_TRUE(t.UltimaMensagem.contains(mensagem)) << t.UltimaMensagem.toStdString();
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "Kelvaran.db"), banco);
}

TEST_F(AutoExtrator, NomesComVoltaSaoRecusadosEAbsolutosFicamNaPastaEscolhida)
{
    // an archive made by hand with hostile names, appended to the extractor
    using namespace kvbackup;
    const QByteArray extrator = kvtest::leArquivo(QStringLiteral(KV_ZELNOR_SFX2));
    QByteArray arquivo = nomeQx("x.qxk") + int32(30) + int32(3);
    for (const char *n : {"../../fora1.txt", "/tmp/fora2.txt", "c:\\..\\fora3.txt"})
        arquivo += nomeQx(QString::fromLatin1(n)) + int32(qint32(dos(2024, 5, 1, 10, 0, 0))) + assinaturaQx() +
                   chunkZlib(QByteArray("conteudo!")) + int32(0);
    arquivo += int32(0);
    QTemporaryDir d, saida;
    const QString nome = d.filePath("hostil.qxk.exe");
    kvtest::gravaArquivo(nome, extrator + arquivo + int32(qint32(extrator.size())));
    const QStringList antes = arquivosDe(d.path());

    zelnor::TfMain janela(nome);
    QStringList avisos;
    janela.Mensagem = [&](const QString &m) { avisos << m; };
    janela.MensagemErro = janela.Mensagem;
    janela.Carrega();
    ASSERT_GE(janela.DataOffset, 0);
    const QString dentro = saida.filePath("dentro");
    janela.edPastaIndicada->setText(dentro);
    EXPECT_FALSE(janela.btnExtrairClick());
    // a name climbing out with ".." is refused; an absolute one lands by its name
    EXPECT_EQ(arquivosDe(saida.path()), QStringList({"dentro/fora2.txt"}));
    // one message with the outcome, naming each refused file
    ASSERT_EQ(avisos.size(), 1) << avisos.join('|').toStdString();
    EXPECT_TRUE(avisos[0].startsWith(QString::fromUtf8("A extração não foi concluída.\n\nArquivos gravados: 1\n\n")))
        << avisos[0].toStdString();
    EXPECT_EQ(avisos[0].count(QString::fromUtf8("não pode ser restaurado nesse local")), 2);
    EXPECT_TRUE(avisos[0].contains("../../fora1.txt"));
    EXPECT_EQ(janela.StatusBar2->text(), "Extração incompleta!");
    EXPECT_EQ(arquivosDe(d.path()), antes);
    EXPECT_FALSE(QFileInfo::exists("/tmp/fora2.txt") && kvtest::leArquivo("/tmp/fora2.txt") == "conteudo!");
}

TEST_F(AutoExtrator, BackupDanificadoNaoGravaNadaEInteiroRestauraTodos)
{
    QTemporaryDir outra, saida;
    const QString copia = geraECopia(outra.path());
    const QByteArray inteiro = kvtest::leArquivo(copia);
    // the last entry's data damaged; the entries before it are whole
    const auto entradas =
        kvbackup::entradasDe(inteiro, qFromLittleEndian<qint32>(inteiro.constData() + inteiro.size() - 4));
    ASSERT_EQ(entradas.size(), 4); // the catalog and three files
    qsizetype ultima = -1;
    QString nomeUltima;
    for (const kvbackup::EntradaArquivo &e : entradas)
        if (e.nome != "FILE:ENTRY" && qFromLittleEndian<qint32>(inteiro.constData() + e.chunks) != 0) {
            ultima = e.chunks;
            nomeUltima = e.nome;
        }
    ASSERT_GT(ultima, 0);
    QByteArray danificado = inteiro;
    danificado[ultima + 4 + 40] = char(danificado[ultima + 4 + 40] ^ 0x24);
    const QString nomeDanificado = outra.filePath("danificado.qxk.exe");
    kvtest::gravaArquivo(nomeDanificado, danificado);

    // today's files in the original folder
    const QStringList nomes{"Kelvaran.db", "foto.jpg", "vazio.bmp"};
    QHash<QString, QByteArray> doBackup;
    for (const QString &n : nomes) {
        doBackup.insert(n, kvtest::leArquivo(glbPastaBaseDados + n));
        kvtest::gravaArquivo(glbPastaBaseDados + n, "dados de hoje: " + n.toUtf8());
    }
    const QStringList hoje = arquivosDe(glbPastaBaseDados);

    zelnor::TfMain janela(nomeDanificado);
    QStringList avisos;
    janela.Mensagem = [&](const QString &m) { avisos << m; };
    janela.MensagemErro = janela.Mensagem;
    janela.Confirma = [](const QString &) { return true; };
    janela.Carrega();
    ASSERT_EQ(janela.ListView->topLevelItemCount(), 3); // the catalog is whole
    const QString motivo = QString::fromUtf8("O arquivo de backup está danificado: os dados de \"") + nomeUltima +
                           QString::fromUtf8("\" não conferem com a sua soma de verificação.");
    // into a chosen folder not yet made, and into the original folders
    for (const bool original : {false, true}) {
        SCOPED_TRACE(original ? "pasta original" : "pasta indicada");
        avisos.clear();
        if (original) {
            janela.radPastaOriginal->setChecked(true);
        } else {
            janela.radPastaIndicada->setChecked(true);
            janela.edPastaIndicada->setText(saida.filePath("nova"));
        }
        janela.RadioClick();
        EXPECT_FALSE(janela.btnExtrairClick());
        EXPECT_EQ(janela.ArquivosGravados, 0);
        EXPECT_EQ(janela.StatusBar2->text(), QString::fromUtf8("Extração incompleta!"));
        EXPECT_EQ(avisos, QStringList{QString::fromUtf8("A extração não foi concluída: nenhum arquivo foi gravado.\n\n") +
                                      motivo});
        EXPECT_FALSE(QFileInfo::exists(saida.filePath("nova")));
        EXPECT_EQ(arquivosDe(glbPastaBaseDados), hoje);
        for (const QString &n : nomes)
            EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + n), "dados de hoje: " + n.toUtf8()) << n.toStdString();
    }

    // the undamaged backup restores every file, with its date
    zelnor::TfMain bom(copia);
    bom.Mensagem = [&](const QString &m) { avisos << m; };
    bom.MensagemErro = bom.Mensagem;
    bom.Confirma = [](const QString &) { return true; };
    bom.Carrega();
    bom.radPastaOriginal->setChecked(true);
    bom.RadioClick();
    avisos.clear();
    ASSERT_TRUE(bom.btnExtrairClick()) << avisos.join('|').toStdString();
    EXPECT_EQ(bom.ArquivosGravados, 3);
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8("Extração concluída!\n\nArquivos gravados: 3")});
    EXPECT_EQ(arquivosDe(glbPastaBaseDados), hoje);
    for (const QString &n : nomes)
        EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + n), doBackup.value(n)) << n.toStdString();
}

// A backup whose catalog is damaged, opened as the user opens it: one
// message in Portuguese says that the backup is damaged and that nothing was
// written, the list stays empty, "Extrair" cannot be pressed, and no file
// reaches the folder the user types.
TEST_F(AutoExtrator, CatalogoDanificadoUmaMensagemENadaGravado)
{
    QTemporaryDir outra, saida;
    const QString copia = geraECopia(outra.path());
    const QByteArray inteiro = kvtest::leArquivo(copia);
    const qint32 deslocamento = qFromLittleEndian<qint32>(inteiro.constData() + inteiro.size() - 4);
    const auto entradas = kvbackup::entradasDe(inteiro, deslocamento);
    ASSERT_EQ(entradas.size(), 4);
    ASSERT_EQ(entradas[0].nome, "FILE:ENTRY");
    const qsizetype chunk = entradas[0].chunks; // the catalog's first chunk: its length, then its data
    ASSERT_GT(qFromLittleEndian<qint32>(inteiro.constData() + chunk), 30);
    const auto troca = [&](qsizetype p, char x) {
        QByteArray d = inteiro;
        d[p] = char(d[p] ^ x);
        return d;
    };
    struct Caso
    {
        const char *nome;
        QByteArray bytes;
        const char *motivo;
    };
    const Caso casos[] = {
        // the file ends inside the catalog; the offset after it still points
        // at a valid header
        {"catalogo cortado", inteiro.left(chunk + 4 + 20) + kvbackup::int32(deslocamento),
         "o catálogo está incompleto."},
        {"bytes trocados nos dados", troca(chunk + 4 + 12, 'Z'), "o catálogo está ilegível."},
        {"comprimento do bloco trocado", troca(chunk + 3, '@'), "o catálogo está ilegível."},
        {"assinatura trocada", troca(chunk - 8, ''), "o catálogo está ilegível."},
        // "FILE:ENTRY" read as "FHLE:ENTRY": no catalog, and one entry more
        // than the header counts, as a restore finds it
        {"nome do catálogo trocado", troca(entradas[0].inicio + 4 + 2 * 1, '\x01'),
         "há mais arquivos do que os 3 que o cabeçalho indica."},
    };
    const QStringList doBanco = arquivosDe(glbPastaBaseDados);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = outra.filePath(QStringLiteral("danificado.qxk.exe"));
        QFile::remove(nome);
        kvtest::gravaArquivo(nome, c.bytes);
        const QStringList aoLado = arquivosDe(outra.path());
        const QString destino = saida.filePath(QString::fromLatin1(c.nome).replace(' ', '_'));

        zelnor::TfMain janela(nome);
        QStringList avisos;
        janela.Mensagem = [&](const QString &m) { avisos << m; };
        janela.MensagemErro = janela.Mensagem;
        janela.show(); // lists the archive
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));

        EXPECT_EQ(avisos, QStringList{QString::fromUtf8("A extração não foi concluída: nenhum arquivo foi gravado.\n\n"
                                                        "O arquivo de backup está danificado: ") +
                                      QString::fromUtf8(c.motivo)});
        for (const QString &m : std::as_const(avisos)) {
            EXPECT_FALSE(m.contains("FileEntry")) << m.toStdString();
            EXPECT_FALSE(m.contains("FILE:ENTRY")) << m.toStdString();
        }
        EXPECT_EQ(janela.ListView->topLevelItemCount(), 0);
        EXPECT_EQ(janela.StatusBar1->text(), "Backup danificado");
        EXPECT_FALSE(janela.btnExtrair->isEnabled());

        // the user types a folder and clicks "Extrair" anyway
        janela.edPastaIndicada->setFocus();
        QTest::keyClicks(janela.edPastaIndicada, destino);
        QTest::mouseClick(janela.btnExtrair, Qt::LeftButton);
        EXPECT_EQ(avisos.size(), 1) << avisos.join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(destino));
        EXPECT_EQ(arquivosDe(saida.path()), QStringList());
        EXPECT_EQ(arquivosDe(outra.path()), aoLado);
        EXPECT_EQ(arquivosDe(glbPastaBaseDados), doBanco);
    }
}

TEST_F(AutoExtrator, BackupDeVersaoAnteriorSemVerificacaoRestauraComAviso)
{
    // chunks stored raw, as older writers did with what did not compress:
    // nothing checks them, they still restore, and the user is told
    using namespace kvbackup;
    const QByteArray extrator = kvtest::leArquivo(QStringLiteral(KV_ZELNOR_SFX2));
    const qint32 data = qint32(dos(2024, 5, 1, 10, 0, 0));
    const QByteArray conteudo = bytesAleatorios(5000, 8);
    const QByteArray catalogo = "c:\\dados\\velho.db\t" + QByteArray::number(data) + "=5000\r\n";
    const QByteArray arquivo = nomeQx("c:\\dados\\velho.qxk") + int32(5000 + catalogo.size()) + int32(1) +
                               nomeQx("FILE:ENTRY") + int32(data) + assinaturaQx() + chunkRaw(catalogo) + int32(0) +
                               nomeQx("c:\\dados\\velho.db") + int32(data) + assinaturaQx() + chunkRaw(conteudo) +
                               int32(0) + int32(0);
    QTemporaryDir d, saida;
    const QString nome = d.filePath("velho.exe");
    kvtest::gravaArquivo(nome, extrator + arquivo + int32(qint32(extrator.size())));
    zelnor::TfMain janela(nome);
    QStringList avisos;
    janela.Mensagem = [&](const QString &m) { avisos << m; };
    janela.MensagemErro = janela.Mensagem;
    janela.Carrega();
    ASSERT_EQ(janela.ListView->topLevelItemCount(), 1);
    janela.edPastaIndicada->setText(saida.path());
    ASSERT_TRUE(janela.btnExtrairClick()) << avisos.join('|').toStdString();
    EXPECT_EQ(kvtest::leArquivo(saida.filePath("velho.db")), conteudo);
    EXPECT_EQ(QFileInfo(saida.filePath("velho.db")).lastModified(), QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8("Extração concluída!\n\nArquivos gravados: 1\n\nArquivos "
                                                    "restaurados sem verificação (backup de versão anterior): ") +
                                  saida.filePath("velho.db")});
}

TEST_F(AutoExtrator, ProgramaCopiadoAbreSozinho)
{
    QTemporaryDir outra;
    const QString copia = geraECopia(outra.path());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(outra.path());
    p.start(copia, {});
    ASSERT_TRUE(p.waitForStarted(5000)) << p.errorString().toStdString();
    // it stays open with its window; a missing library or a crash ends it
    EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(3000);
}

} // namespace
