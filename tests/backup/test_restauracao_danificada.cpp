// A damaged backup restored from the two backup screens as a user does it:
// the message says what was wrong in the archive, and no file is replaced.
#include "archivefixtures.h"
#include "backup/u2KVBackup.h"
#include "backup/uBackupRestore.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kvbackup;

namespace {

// Every file under a folder with its bytes.
QStringList conteudo(const QString &pasta)
{
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        r << QDir(pasta).relativeFilePath(f) + ' ' + QString::fromLatin1(kvtest::leArquivo(f).toHex());
    }
    r.sort();
    return r;
}

void clicaItem(QListWidget *lista, const QString &texto)
{
    const auto itens = lista->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    lista->scrollToItem(itens.first());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.first()).center());
}

void digita(QLineEdit *caixa, const QString &texto)
{
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, texto);
}

class RestauracaoDanificada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas();
        glbEsperaVerificacaoMs = 0;
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int) {
            mensagens << t;
            return int(mrYes);
        });
        kvtest::gravaArquivo(glbPastaBaseDados + "Kelvaran.db", bytesTexto(70000));
        kvtest::gravaArquivo(glbPastaBaseDados + "foto.jpg", bytesAleatorios(20000, 3));
    }
    void TearDown() override
    {
        DefineRespondedorMensagem(nullptr);
        glbEsperaVerificacaoMs = 3000;
    }

    // The backup the advanced screen writes when the user types its title and
    // clicks "Iniciar".
    QByteArray fazBackup(Tf2KVBackup &t, const QString &titulo)
    {
        digita(t.edtTituloBackup, titulo);
        QTest::mouseClick(t.btnIniciarBackup, Qt::LeftButton);
        EXPECT_TRUE(t.UltimoBackupOk) << t.UltimaMensagem.toStdString();
        return kvtest::leArquivo(glbPastaBackup + titulo + ".qxk");
    }
    // Where the entry of a file of the database folder lies in an archive.
    static EntradaArquivo entrada(const QByteArray &a, const QString &arquivo)
    {
        for (const EntradaArquivo &e : entradasDe(a))
            if (e.nome == QDir::cleanPath(glbPastaBaseDados + arquivo))
                return e;
        ADD_FAILURE() << "sem a entrada " << arquivo.toStdString();
        return {};
    }

    kvtest::PastaProgramaTemporaria programa;
    QStringList mensagens;
};

TEST_F(RestauracaoDanificada, TelaAvancadaDizQueADataDoArquivoNaoConfere)
{
    QByteArray a;
    {
        Tf2KVBackup t;
        t.show();
        a = fazBackup(t, "copia");
    }
    // the database's date changed in its entry, as a damaged sector would
    const EntradaArquivo e = entrada(a, "Kelvaran.db");
    const qint32 certa = qFromLittleEndian<qint32>(a.constData() + e.data);
    qToLittleEndian<qint32>(qint32(dos(2015, 4, 14, 10, 20, 30)), a.data() + e.data);
    kvtest::gravaArquivo(glbPastaBackup + "danificada.qxk", a);
    kvtest::gravaArquivo(glbPastaBaseDados + "Kelvaran.db", "dados de hoje");
    const QStringList hoje = conteudo(glbPastaBaseDados);

    // the screen opened again, "Recuperar Backup": the archive picked in the
    // list, the database folder typed as the folder to restore into
    Tf2KVBackup t;
    t.show();
    t.PageControl->tabBar()->setCurrentIndex(t.PageControl->indexOf(t.tabRecuperarBackup));
    clicaItem(t.listRestore, "danificada.qxk");
    EXPECT_EQ(t.listViewArquivos->topLevelItemCount(), 2); // its catalog is whole
    QTest::mouseClick(t.rbSelectFolder, Qt::LeftButton);
    digita(t.edtPastaAlternativa, glbPastaBaseDados);
    mensagens.clear();
    QTest::mouseClick(t.btnRecuperarBackup, Qt::LeftButton);

    EXPECT_FALSE(t.UltimaRestauracaoOk);
    const QString esperada =
        QString::fromUtf8("A restauração não foi concluída: nenhum arquivo foi substituído.\r\n\r\n"
                          "O arquivo de backup está danificado: a data de \"") +
        e.nome + "\" (14/04/2015 10:20:30) difere da registrada no " + QString::fromUtf8("catálogo (") +
        qxArquivo::DataHoraDeDos(quint32(certa)).toString("dd/MM/yyyy hh:mm:ss") + ").";
    EXPECT_EQ(t.UltimaMensagem, esperada);
    EXPECT_TRUE(mensagens.contains(esperada)) << mensagens.join('|').toStdString();
    EXPECT_EQ(conteudo(glbPastaBaseDados), hoje);
}

TEST_F(RestauracaoDanificada, TelaSimplesDizQualArquivoFalhouNaVerificacao)
{
    QByteArray a;
    {
        Tf2KVBackup t;
        t.show();
        a = fazBackup(t, "copia");
    }
    // a byte of the photograph's data changed
    const EntradaArquivo e = entrada(a, "foto.jpg");
    a[e.chunks + 4 + 100] = char(a[e.chunks + 4 + 100] ^ 0x10);
    kvtest::gravaArquivo(glbPastaBackup + "danificada.qxk", a);
    kvtest::gravaArquivo(glbPastaBaseDados + "foto.jpg", "foto de hoje");
    const QStringList hoje = conteudo(glbPastaBaseDados);

    TfBackupRestore s;
    s.show();
    clicaItem(s.listRestore, "danificada.qxk");
    EXPECT_EQ(s.edRestoreTitulo->text(), "danificada.qxk");
    mensagens.clear();
    QTest::mouseClick(s.btnRecuperarBackup, Qt::LeftButton);

    EXPECT_FALSE(s.UltimaRestauracaoOk);
    const QString esperada =
        QString::fromUtf8("A restauração não foi concluída: nenhum arquivo foi substituído.\r\n\r\n"
                          "O arquivo de backup está danificado: os dados de \"") +
        e.nome + QString::fromUtf8("\" não conferem com a sua soma de verificação.");
    EXPECT_EQ(s.UltimaMensagem, esperada);
    EXPECT_TRUE(mensagens.contains(esperada)) << mensagens.join('|').toStdString();
    EXPECT_EQ(conteudo(glbPastaBaseDados), hoje);
}

} // namespace
