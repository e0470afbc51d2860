// Version check, offer and update screens against a local HTTPS server.
#include "app/uAtualizarVersao.h"
#include "app/uInstalarNovaVersao.h"
#include "app/uSplash.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvDownload.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "tests/servidorHttpsTeste.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

namespace {

QByteArray arquivoVersao(const QString &secao, const QString &release, const QString &versao = "7.9.0.0",
                         const QString &data = "20/01/2025")
{
    return QString("[%1]\r\nRelease=%2\r\nVersion=%3\r\nDate=%4\r\n").arg(secao, release, versao, data).toUtf8();
}

// A ZIP made in memory from (name, content) pairs, names stored as given.
QByteArray fazZip(const QList<QPair<QString, QByteArray>> &entradas)
{
    QTemporaryDir d;
    const QByteArray nome = QFile::encodeName(d.filePath("p.zip"));
    int erro = 0;
    zip_t *z = zip_open(nome.constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    std::vector<QByteArray> guarda;
    for (const auto &e : entradas) {
        guarda.push_back(e.second);
        zip_source_t *s = zip_source_buffer(z, guarda.back().constData(), zip_uint64_t(guarda.back().size()), 0);
        zip_file_add(z, e.first.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    zip_close(z);
    return kvtest::leArquivo(d.filePath("p.zip"));
}

// Bytes that do not compress, so a transfer comes in many pieces.
QByteArray ruido(int tamanho)
{
    QRandomGenerator gerador(12345);
    QByteArray b(tamanho, Qt::Uninitialized);
    for (char &c : b)
        c = char(gerador.bounded(256));
    return b;
}

QByteArray instaladorFalso()
{
    QByteArray b;
    for (int i = 0; i < 5000; ++i)
        b += QByteArray::number(i * 7919) + ';';
    return b;
}

struct TMensagem
{
    TTipoMensagem tipo;
    QString texto;
    int padrao;
};

// The program folder, the site settings, the dialog answerer and the folder
// opener of one test.
class Atualizacao : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { servidor = std::make_unique<kvtest::ServidorHttps>(); }
    static void TearDownTestSuite() { servidor.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(servidor->ok()) << servidor->erro();
        escreveInternet("N");
        CriaPastas();
        glbFileDescription = "Kelvaran";
        glbFileVersion = "7.8.3.0";
        glbProductVersion = "425";
        glbReleaseDate = "15/12/2024";
        glbProductName = "Lartavo";
        DefineCertificadosConfiaveis(servidor->certificado());
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
            mensagens.push_back({tipo, texto, padrao});
            return respostas.isEmpty() ? padrao : respostas.takeFirst();
        });
        DefineAbridorArquivos([this](const QString &a) {
            abertos << a;
            return true;
        });
        servidor->pedidos(0);
    }
    void TearDown() override
    {
        DefineCertificadosConfiaveis(QString());
        DefineRespondedorMensagem(nullptr);
        DefineAbridorArquivos(nullptr);
        DefineVerificacaoVersao(nullptr, nullptr);
    }

    void escreveInternet(const QString &desabilitar)
    {
        kvtest::gravaArquivo(pasta.arquivo("Kelvaran.ini"), QString("[Internet]\nSite Desenvolvedor=%1\n"
                                                                     "Desabilitar Acesso=%2\nVerificarVersao=1\n")
                                                                 .arg(servidor->site(), desabilitar)
                                                                 .toUtf8());
    }
    QStringList pastasNovaVersao() const
    {
        return QDir(glbPastaTemp).entryList({"NovaVersao-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    static std::unique_ptr<kvtest::ServidorHttps> servidor;
    kvtest::PastaProgramaTemporaria pasta;
    std::vector<TMensagem> mensagens;
    QList<int> respostas;
    QStringList abertos;
};
std::unique_ptr<kvtest::ServidorHttps> Atualizacao::servidor;

int chamadasOferta = 0;
void contaOferta()
{
    ++chamadasOferta;
}

} // namespace

TEST(EnderecoDownload, SiteWrittenAnyWayGivesTheSameHttpsAddress)
{
    const QString antes = glbSiteDesenvolvedor;
    for (const char *site : {"www.lartavo.com.br", "http://www.lartavo.com.br/", " www.lartavo.com.br\\ ",
                             "https://www.lartavo.com.br//", "HTTP://www.lartavo.com.br"}) {
        glbSiteDesenvolvedor = site;
        EXPECT_EQ(EnderecoDownload("Kelvaran.zip"), "https://www.lartavo.com.br/download/Kelvaran.zip") << site;
    }
    glbSiteDesenvolvedor = antes;
}

TEST(EnderecoDownload, ReleasesAreWholeNumbersOnly)
{
    struct
    {
        const char *texto;
        bool inteira;
        qint64 valor;
    } casos[] = {{"425", true, 425}, {" 99 ", true, 99}, {"1000", true, 1000}, {"0", true, 0},
                 {"425a", false, 0}, {"-5", false, 0},  {"+5", false, 0},     {"", false, 0},
                 {"4.2", false, 0},  {"7.8.3.0", false, 0}};
    for (const auto &c : casos) {
        qint64 n = -1;
        EXPECT_EQ(ReleaseInteira(c.texto, n), c.inteira) << c.texto;
        if (c.inteira) {
            EXPECT_EQ(n, c.valor) << c.texto;
        }
    }
}

TEST_F(Atualizacao, StartUpCheckOffersOnlyAStrictlyNewerWholeRelease)
{
    struct
    {
        QString secao, release;
        bool oferece;
    } casos[] = {
        {"Kelvaran", "426", true},  {"Kelvaran", "1000", true}, // 1000 is newer though "1000" < "425" as text
        {"Kelvaran", "425", false}, {"Kelvaran", "99", false},  // 99 is older though "99" > "425" as text
        {"Kelvaran", "0", false},   {"Kelvaran", "426a", false}, {"Kelvaran", "-426", false},
        {"Outro", "999", false}, // the section must be the program's file description
    };
    DefineVerificacaoVersao(VerificaNovaVersao, contaOferta);
    for (const auto &c : casos) {
        servidor->publica("ProductVersion.txt", arquivoVersao(c.secao, c.release));
        chamadasOferta = 0;
        TfSplash splash;
        glbProductVersion = "425";
        splash.FormHide();
        EXPECT_EQ(chamadasOferta, c.oferece ? 1 : 0) << c.secao.toStdString() << " " << c.release.toStdString();
        EXPECT_EQ(servidor->pedidos(), QStringList{"download/ProductVersion.txt"});
        EXPECT_FALSE(QFileInfo::exists(glbPastaDocumentos + "ProductVersion.txt"));
    }
    // what the offer shows
    EXPECT_EQ(glbInformacaoVersao.OldProductVersion, "425");
    EXPECT_EQ(glbInformacaoVersao.NewProductVersion, "0");
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426", "7.9.1.0", "20/01/2025"));
    VerificaNovaVersao();
    EXPECT_EQ(glbInformacaoVersao.OldProductVersion, "425");
    EXPECT_EQ(glbInformacaoVersao.NewProductVersion, "426");
    EXPECT_EQ(glbInformacaoVersao.FileVersion, "7.9.1.0");
    EXPECT_EQ(glbInformacaoVersao.ReleaseDate, "20/01/2025");
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(Atualizacao, DisabledWebAccessMakesNoRequestAtAll)
{
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426"));
    DefineVerificacaoVersao(VerificaNovaVersao, contaOferta);
    escreveInternet("s"); // held upper-cased
    chamadasOferta = 0;
    {
        TfSplash splash;
        splash.FormHide();
    }
    EXPECT_EQ(chamadasOferta, 0);
    EXPECT_EQ(glbInformacaoVersao.NewProductVersion, "0");
    TfAtualizarVersao tela;
    tela.show();
    QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].texto, "Acesso à Internet desabilitado!\r\n"
                                  "Entre na opção “Ferramentas | Preferências”.\r\n"
                                  "Na aba “Documentos”, procure pelo grupo de opções  “Internet”.\r\n"
                                  "Altere o valor da opção “Desabilitar Acesso” para N.");
    EXPECT_TRUE(servidor->pedidos(500).isEmpty());

    // the same steps with access allowed do reach the server
    escreveInternet("N");
    {
        TfSplash splash;
        splash.FormHide();
    }
    EXPECT_EQ(chamadasOferta, 1);
    EXPECT_EQ(servidor->pedidos(), QStringList{"download/ProductVersion.txt"});
}

TEST_F(Atualizacao, TransferChecksTheCertificateAndEndsCleanly)
{
    const QString destino = glbPastaDocumentos + "x.bin";
    const QByteArray corpo = instaladorFalso();
    servidor->publica("x.bin", corpo);
    const QString url = "https://" + servidor->site() + "/download/x.bin";

    // a server the machine does not trust gets nothing written
    DefineCertificadosConfiaveis(QString());
    TResultadoDownload r = BaixaArquivo(url, destino);
    EXPECT_EQ(r.Situacao, TSituacaoDownload::Falhou);
    EXPECT_FALSE(r.Erro.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(destino));
    // plain http is not spoken at all
    DefineCertificadosConfiaveis(servidor->certificado());
    r = BaixaArquivo("http://" + servidor->site() + "/download/x.bin", destino);
    EXPECT_EQ(r.Situacao, TSituacaoDownload::Falhou);
    EXPECT_FALSE(QFileInfo::exists(destino));

    qint64 ultimoTotal = 0;
    r = BaixaArquivo(url, destino, [&](qint64, qint64 total) {
        ultimoTotal = total;
        return true;
    });
    ASSERT_EQ(r.Situacao, TSituacaoDownload::Concluido) << r.Erro.toStdString();
    EXPECT_EQ(kvtest::leArquivo(destino), corpo);
    EXPECT_EQ(r.TamanhoAnunciado, corpo.size());
    EXPECT_EQ(ultimoTotal, corpo.size());

    // a body shorter than announced, or an HTTP error, leaves the earlier file as it was
    servidor->publica("x.bin", "curto", 100000);
    r = BaixaArquivo(url, destino);
    EXPECT_EQ(r.Situacao, TSituacaoDownload::Incompleto);
    EXPECT_EQ(kvtest::leArquivo(destino), corpo);
    servidor->publicaResposta("x.bin", "HTTP/1.0 404 Not Found\r\nContent-Length: 3\r\n\r\nnao");
    r = BaixaArquivo(url, destino);
    EXPECT_EQ(r.Situacao, TSituacaoDownload::Falhou);
    EXPECT_EQ(r.Erro, "O servidor respondeu com o erro HTTP 404.");
    EXPECT_EQ(kvtest::leArquivo(destino), corpo);
}

TEST_F(Atualizacao, ManualUpdateAsksByWholeReleaseNumbers)
{
    struct
    {
        const char *release;
        QString pergunta;
        int padrao;
    } casos[] = {
        {"425", "Sua versão (7.8.3.0) está atualizada.\nDeseja baixar assim mesmo ?", mrNo},
        {"99", "Sua versão atual é a 7.8.3.0.\nDeseja baixar a versão menos recente 7.9.0.0?", mrNo},
        {"1000", "Sua versão atual é a 7.8.3.0.\nDeseja baixar a versão mais recente 7.9.0.0?", mrYes},
    };
    TfAtualizarVersao tela;
    tela.show();
    for (const auto &c : casos) {
        servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", c.release));
        mensagens.clear();
        respostas = {mrNo};
        QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
        ASSERT_EQ(mensagens.size(), 1u) << c.release;
        EXPECT_EQ(mensagens[0].tipo, TTipoMensagem::mtConfirmation);
        EXPECT_EQ(mensagens[0].texto, c.pergunta);
        EXPECT_EQ(mensagens[0].padrao, c.padrao) << c.release;
        // No: only the version file was asked for
        EXPECT_EQ(servidor->pedidos(), QStringList{"download/ProductVersion.txt"});
    }
    // a release that is not a whole number, or no version file, offers nothing
    for (const QByteArray &arquivo :
         {arquivoVersao("Kelvaran", "426b"), arquivoVersao("Kelvaran", "0"), QByteArray("lixo")}) {
        servidor->publica("ProductVersion.txt", arquivo);
        mensagens.clear();
        QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_EQ(mensagens[0].texto.section('\n', 0, 0), "Não foi possível iniciar o processo de download!");
        EXPECT_TRUE(mensagens[0].texto.contains("não informa uma versão válida")) << mensagens[0].texto.toStdString();
        EXPECT_EQ(servidor->pedidos(), QStringList{"download/ProductVersion.txt"});
    }
    EXPECT_FALSE(QFileInfo::exists(glbPastaDocumentos + "Kelvaran.zip"));
    // a failed transfer says why: a certificate the machine does not trust
    DefineCertificadosConfiaveis(QString());
    mensagens.clear();
    QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].texto,
              "Não foi possível iniciar o processo de download!\n\n"
              "O certificado do servidor não pôde ser verificado. A conexão segura foi recusada.");
}

TEST_F(Atualizacao, ManualUpdateDownloadsWithProgressAndUnpacksIntoAFreshFolder)
{
    const QByteArray instalador = instaladorFalso();
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426"));
    const QByteArray zip =
        fazZip({{"Setup-Lartavo.exe", instalador}, {"docs/leiame.txt", "Leia-me"}, {"dados.bin", ruido(2 << 20)}});
    servidor->publica("Kelvaran.zip", zip);
    TfAtualizarVersao tela;
    tela.show();
    EXPECT_TRUE(tela.chkInstalar->isChecked());
    QStringList rotulos;
    QObject::connect(tela.ProgressBar, &QProgressBar::valueChanged, [&] { rotulos << tela.lbProgress->text(); });
    respostas = {mrYes, mrYes};
    QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);

    ASSERT_GE(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[1].texto.section('\n', 0, 0), "Deseja instalar agora a nova versão?");
    EXPECT_EQ(mensagens[1].padrao, mrYes);
    EXPECT_EQ(tela.lbProgress->text(), "Download concluído.");
    EXPECT_EQ(kvtest::leArquivo(glbPastaDocumentos + "Kelvaran.zip"), zip);
    EXPECT_FALSE(rotulos.filter(QRegularExpression("^Download em \\.\\.\\. \\d+%$")).isEmpty()) << rotulos.join("|").toStdString();

    // unpacked into a new folder under Temp, shown to the user and opened; nothing run
    const QStringList pastas = pastasNovaVersao();
    ASSERT_EQ(pastas.size(), 1);
    const QString pastaNova = QDir(glbPastaTemp).absoluteFilePath(pastas[0]) + '/';
    EXPECT_EQ(tela.PastaExtraida(), pastaNova);
    EXPECT_EQ(kvtest::leArquivo(pastaNova + "Setup-Lartavo.exe"), instalador);
    EXPECT_EQ(kvtest::leArquivo(pastaNova + "docs/leiame.txt"), "Leia-me");
    ASSERT_EQ(mensagens.size(), 3u);
    EXPECT_EQ(mensagens[2].tipo, TTipoMensagem::mtInformation);
    EXPECT_TRUE(mensagens[2].texto.contains(QDir(pastaNova).absolutePath()));
    EXPECT_EQ(abertos, QStringList{pastaNova});
    EXPECT_EQ(servidor->pedidos(), (QStringList{"download/ProductVersion.txt", "download/Kelvaran.zip"}));

    // unchecked: the archive is only left in the documents folder
    tela.chkInstalar->click();
    EXPECT_TRUE(tela.RichEdit->toPlainText().contains("4) Execute o programa instalador Setup-Lartavo.exe."));
    mensagens.clear();
    respostas = {mrYes};
    QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(kvtest::leArquivo(glbPastaDocumentos + "Kelvaran.zip"), zip);
    EXPECT_EQ(pastasNovaVersao().size(), 1);
}

TEST_F(Atualizacao, ManualUpdateCanBeCancelled)
{
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426"));
    servidor->publica("Kelvaran.zip", QByteArray(16 * 1024 * 1024, 'k'));
    TfAtualizarVersao tela;
    tela.show();
    bool cancelou = false, comandosTravados = false;
    QObject::connect(tela.ProgressBar, &QProgressBar::valueChanged, [&](int v) {
        if (v > 0 && !cancelou) {
            cancelou = true;
            comandosTravados = !tela.btnVerificar->isEnabled() && tela.btnCancelar->isEnabled();
            QTest::mouseClick(tela.btnCancelar, Qt::LeftButton);
        }
    });
    respostas = {mrYes};
    QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
    EXPECT_TRUE(cancelou);
    EXPECT_TRUE(comandosTravados);
    EXPECT_EQ(tela.lbProgress->text(), "Download cancelado!");
    EXPECT_EQ(tela.ProgressBar->value(), 0);
    EXPECT_FALSE(QFileInfo::exists(glbPastaDocumentos + "Kelvaran.zip"));
    EXPECT_TRUE(pastasNovaVersao().isEmpty());
    EXPECT_EQ(mensagens.size(), 1u); // only the question to download
    EXPECT_TRUE(tela.btnVerificar->isEnabled());
}

TEST_F(Atualizacao, ManualUpdateRefusesABrokenArchive)
{
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426"));
    QByteArray estragado = fazZip({{"Setup-Lartavo.exe", instaladorFalso()}});
    estragado[estragado.size() / 2] = char(estragado[estragado.size() / 2] ^ 0x5a);
    for (const QByteArray &pacote : {QByteArray("isto não é um zip"), estragado}) {
        servidor->publica("Kelvaran.zip", pacote);
        TfAtualizarVersao tela;
        tela.show();
        mensagens.clear();
        respostas = {mrYes, mrYes};
        QTest::mouseClick(tela.btnVerificar, Qt::LeftButton);
        ASSERT_EQ(mensagens.size(), 3u);
        EXPECT_EQ(mensagens[2].tipo, TTipoMensagem::mtError);
        EXPECT_EQ(mensagens[2].texto, "O pacote de instalação está corrompido!");
        EXPECT_TRUE(tela.PastaExtraida().isEmpty());
        EXPECT_TRUE(pastasNovaVersao().isEmpty());
        EXPECT_TRUE(abertos.isEmpty());
    }
}

TEST_F(Atualizacao, ArchiveNamesNeverReachOutsideTheNewFolder)
{
    const QString zipPath = glbPastaDocumentos + "Kelvaran.zip";
    struct
    {
        QList<QPair<QString, QByteArray>> entradas;
        QString mensagem;
    } casos[] = {
        {{{"Setup-Lartavo.exe", "x"}, {"../fora.txt", "x"}}, "nome de arquivo não permitido: ../fora.txt"},
        {{{"Setup-Lartavo.exe", "x"}, {"a/../../fora.txt", "x"}}, "nome de arquivo não permitido"},
        {{{"Setup-Lartavo.exe", "x"}, {"/tmp/fora.txt", "x"}}, "nome de arquivo não permitido"},
        {{{"Setup-Lartavo.exe", "x"}, {"C:\\fora.txt", "x"}}, "nome de arquivo não permitido"},
        {{{"Setup-Lartavo.exe", "x"}, {"..\\fora.txt", "x"}}, "nome de arquivo não permitido"},
        {{{"leiame.txt", "x"}}, "Programa de instalação não disponível!"},
    };
    for (const auto &c : casos) {
        kvtest::gravaArquivo(zipPath, fazZip(c.entradas));
        try {
            ExtraiPacoteInstalacao(zipPath, "Setup-Lartavo.exe");
            ADD_FAILURE() << "aceito: " << c.entradas.last().first.toStdString();
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().contains(c.mensagem)) << e.Mensagem().toStdString();
        }
        EXPECT_TRUE(pastasNovaVersao().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(glbPastaDocumentos + "fora.txt"));
        EXPECT_FALSE(QFileInfo::exists(glbPastaTemp + "fora.txt"));
    }
    // each installation gets a folder of its own
    kvtest::gravaArquivo(zipPath, fazZip({{"./Setup-Lartavo.exe", "1"}}));
    const QString a = ExtraiPacoteInstalacao(zipPath, "Setup-Lartavo.exe");
    const QString b = ExtraiPacoteInstalacao(zipPath, "Setup-Lartavo.exe");
    EXPECT_NE(a, b);
    EXPECT_EQ(kvtest::leArquivo(b + "Setup-Lartavo.exe"), "1");
    EXPECT_TRUE(a.startsWith(QDir(glbPastaTemp).absolutePath() + '/'));
}

TEST_F(Atualizacao, OfferScreenShowsBothVersionsAndInstalls)
{
    servidor->publica("ProductVersion.txt", arquivoVersao("Kelvaran", "426", "7.9.1.0", "20/01/2025"));
    const QByteArray zip = fazZip({{"Setup-Lartavo.exe", instaladorFalso()}});
    servidor->publica("Kelvaran.zip", zip);
    DefineVerificacaoVersao(VerificaNovaVersao, OfertaNovaVersao);

    // the start-up check opens the offer modally; the user looks and leaves
    QStringList visto;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *oferta = qobject_cast<TfInstalarNovaVersao *>(QApplication::activeModalWidget());
        if (!oferta || !visto.isEmpty())
            return;
        visto << oferta->windowTitle() << oferta->lbVersaoCorrente->text() << oferta->lbReferenciaCorrente->text()
              << oferta->lbVersaoDisponivel->text() << oferta->lbReferenciaDisponivel->text()
              << QString::number(oferta->btnCancelar->isEnabled()) << QString::number(oferta->ProgressBar->isVisible());
        QTest::mouseClick(oferta->btnSair, Qt::LeftButton);
    });
    vigia.start(20);
    {
        TfSplash splash;
        glbFileVersion = "7.8.3.0";
        glbProductVersion = "425";
        glbReleaseDate = "15/12/2024";
        splash.FormHide();
    }
    vigia.stop();
    EXPECT_EQ(visto, (QStringList{"  Atualizador do Lartavo", "7.8.3.0", "Referência 425 - 15/12/2024", "7.9.1.0",
                                  "Referência 426 - 20/01/2025", "0", "0"}));
    EXPECT_EQ(fInstalarNovaVersao, nullptr);
    EXPECT_EQ(servidor->pedidos(), QStringList{"download/ProductVersion.txt"});

    // "Atualizar": an archive shorter than announced is refused, a whole one installed
    TfInstalarNovaVersao oferta;
    oferta.show();
    EXPECT_TRUE(oferta.pnlAviso->text().startsWith("   Uma nova versão do Lartavo está disponível.\n"));
    servidor->publica("Kelvaran.zip", zip.left(zip.size() / 2), zip.size());
    QTest::mouseClick(oferta.btnAtualizar, Qt::LeftButton);
    EXPECT_EQ(oferta.lbProgress->text(), "Download incompleto!");
    EXPECT_FALSE(QFileInfo::exists(glbPastaDocumentos + "Kelvaran.zip"));
    EXPECT_TRUE(oferta.isVisible());

    servidor->publica("Kelvaran.zip", zip);
    QTest::mouseClick(oferta.btnAtualizar, Qt::LeftButton);
    EXPECT_EQ(oferta.lbProgress->text(), "Download concluído.");
    EXPECT_EQ(pastasNovaVersao().size(), 1);
    EXPECT_EQ(oferta.result(), QDialog::Accepted);
    EXPECT_EQ(abertos, QStringList{oferta.PastaExtraida()});
}
