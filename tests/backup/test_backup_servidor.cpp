// A workstation of a Firebird server: its settings name the database on the
// server, and its data folder (the employees' photos) is the program's own
// "Database" folder, which the backup screens back up and restore.
#include "backup/u2KVBackup.h"
#include "backup/uBackupRestore.h"
#include "backup/qxArquivoBase.h"
#include "tests/data/kvBancoTeste.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TelasBackupServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::Firebird);
        if (!banco->Disponivel()) {
            if (qEnvironmentVariableIsSet("CI"))
                FAIL() << "Firebird: " << banco->Motivo().toStdString();
            GTEST_SKIP() << "Firebird: " << banco->Motivo().toStdString();
        }
        // the settings of a workstation of the server
        TIniFile ini(glbArquivoIni);
        ini.WriteString("CurrentVersion", "AliasType", "INTRBASE");
        ini.WriteString("CurrentVersion", "IPServer", "localhost");
        ini.WriteString("CurrentVersion", "ServerName", banco->CaminhoFirebird());
        ASSERT_TRUE(ini.UpdateFile());
        LeConfiguracoes();
        fdmKelvaran = &banco->dm();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int) {
            mensagens << texto;
            return int(mrYes);
        });
        TZArquivoBase::DefineCaixaMensagem([this](const QString &m) { mensagens << m; });
    }
    void TearDown() override
    {
        TZArquivoBase::DefineCaixaMensagem(nullptr);
        DefineRespondedorMensagem(nullptr);
        fdmKelvaran = nullptr;
        banco.reset();
    }
    std::unique_ptr<kvtest::BancoTeste> banco;
    QStringList mensagens;
};

TEST_F(TelasBackupServidor, AsFotosDaEstacaoSaoGuardadasERestauradas)
{
    // the data folder is this workstation's; the database stays on the server
    EXPECT_EQ(glbPastaBaseDados, glbPastaAplicacao + "Database/");
    EXPECT_EQ(glbServerName, banco->CaminhoFirebird());
    ASSERT_TRUE(QDir().mkpath(glbPastaBaseDados));
    kvtest::gravaArquivo(glbPastaBaseDados + "foto_ana.jpg", "JPEG da Ana");

    // the advanced screen lists the photo and backs it up
    Tf2KVBackup avancada;
    avancada.show();
    ASSERT_EQ(avancada.listBackup->count(), 1);
    EXPECT_EQ(avancada.listBackup->item(0)->text(), glbPastaBaseDados + "foto_ana.jpg");
    ASSERT_TRUE(avancada.btnIniciarBackup->isEnabled());
    avancada.edtTituloBackup->setText("fotos");
    QTest::mouseClick(avancada.btnIniciarBackup, Qt::LeftButton);
    ASSERT_TRUE(avancada.UltimoBackupOk) << avancada.UltimaMensagem.toStdString();
    const QString arquivo = glbPastaBackup + avancada.edtTituloBackup->text();
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();

    // the simple screen restores it over a photo changed since
    kvtest::gravaArquivo(glbPastaBaseDados + "foto_ana.jpg", "outra foto");
    TfBackupRestore simples;
    simples.show();
    const auto itens = simples.listRestore->findItems(QFileInfo(arquivo).fileName(), Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1);
    simples.listRestore->setCurrentItem(itens.first());
    QTest::mouseClick(simples.listRestore->viewport(), Qt::LeftButton, {},
                      simples.listRestore->visualItemRect(itens.first()).center());
    ASSERT_TRUE(simples.btnRecuperarBackup->isEnabled());
    QTest::mouseClick(simples.btnRecuperarBackup, Qt::LeftButton);
    EXPECT_TRUE(simples.UltimaRestauracaoOk) << simples.UltimaMensagem.toStdString();
    EXPECT_EQ(kvtest::leArquivo(glbPastaBaseDados + "foto_ana.jpg"), QByteArray("JPEG da Ana"));
    for (const QString &m : mensagens)
        EXPECT_FALSE(m.contains(banco->CaminhoFirebird())) << m.toStdString();
    // the server's database is still the one connected
    EXPECT_TRUE(banco->dm().Conectado());
}

} // namespace
