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
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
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
                             Entrada{"sub/../x3.txt", "/etc/"}}) {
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
        t.btnIniciarRestoreClick();
        EXPECT_TRUE(t.UltimaRestauracaoOk) << mensagens.join('|').toStdString();
        const QString destino = pasta.isEmpty() ? glbPastaBaseDados : pasta;
        for (const char *n : {"x1.txt", "x2.txt", "x3.txt"})
            EXPECT_EQ(kvtest::leArquivo(destino + n), QByteArray("conteudo")) << n;
    }
    EXPECT_TRUE(QDir(fora.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(d.path()).absoluteFilePath("../x1.txt")));
}

} // namespace
