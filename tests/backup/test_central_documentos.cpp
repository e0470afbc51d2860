// The document centre: documents listed and picked, the accounts of
// "emails.ini", and sendings through a real SMTP server on loopback (Python's
// aiosmtpd, with certificates made for the run).
#include "backup/kvEnvioEmail.h"
#include "backup/uCentralDocumentos2.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvDownload.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kvtest;

namespace {

const char *SCRIPT_SERVIDOR = R"PY(
import asyncio, email, email.policy, json, os, socket, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

modo, pasta, cert, chave = sys.argv[1:5]

class Recebe:
    async def handle_DATA(self, server, session, envelope):
        d = os.path.join(pasta, "m%d" % len(os.listdir(pasta)))
        os.mkdir(d)
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        info = {"from": envelope.mail_from, "rcpt": envelope.rcpt_tos, "subject": str(msg["subject"]),
                "to": str(msg["to"]), "cc": str(msg.get("cc", "")), "anexos": []}
        for parte in msg.iter_attachments():
            nome = parte.get_filename()
            with open(os.path.join(d, nome), "wb") as f:
                f.write(parte.get_payload(decode=True))
            info["anexos"].append(nome)
        corpo = msg.get_body(("plain",))
        info["texto"] = corpo.get_content() if corpo else ""
        with open(os.path.join(d, "info.json"), "w") as f:
            json.dump(info, f)
        return "250 OK"

def autentica(server, session, envelope, mecanismo, dados):
    ok = isinstance(dados, LoginPassword) and dados.login == b"conta@exemplo.com.br" and dados.password == b"segredo"
    return AuthResult(success=ok, handled=False)

s = socket.socket(); s.bind(("127.0.0.1", 0)); porta = s.getsockname()[1]; s.close()
ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(cert, chave)
args = dict(hostname="127.0.0.1", port=porta, authenticator=autentica, server_hostname="localhost")
if modo == "starttls":
    args.update(tls_context=ctx, require_starttls=True)
elif modo == "implicit":
    args.update(ssl_context=ctx)
else:
    args.update(auth_require_tls=False)
c = Controller(Recebe(), **args)
c.start()
print("PORTA %d" % porta, flush=True)
while True:
    time.sleep(3600)
)PY";

// A certificate for "localhost" signed by nobody but itself: the run trusts
// one of them and not the other.
bool geraCertificado(const QString &pasta, const QString &nome)
{
    QProcess req;
    req.setWorkingDirectory(pasta);
    req.start(QStringLiteral("openssl"),
              {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
               nome + "_chave.pem", "-out", nome + ".pem", "-days", "2", "-subj", "/CN=localhost", "-addext",
               "subjectAltName=DNS:localhost,IP:127.0.0.1"});
    return req.waitForFinished(30000) && req.exitCode() == 0;
}

class ServidorSmtp
{
public:
    // `modo`: "starttls", "implicit" or "plain" (no TLS offered at all);
    // `certificado`: "confiavel" or "estranho".
    ServidorSmtp(const QString &modo, const QString &certificado, const QString &pastaCertificados)
    {
        QDir().mkpath(pasta.filePath("recebidas"));
        QFile script(pasta.filePath("servidor.py"));
        script.open(QIODevice::WriteOnly);
        script.write(SCRIPT_SERVIDOR);
        script.close();
        srv.setProcessChannelMode(QProcess::MergedChannels);
        srv.start(QStringLiteral("/usr/bin/python3"),
                  {script.fileName(), modo, pasta.filePath("recebidas"),
                   QDir(pastaCertificados).filePath(certificado + ".pem"),
                   QDir(pastaCertificados).filePath(certificado + "_chave.pem")});
        QElapsedTimer relogio;
        relogio.start();
        const QRegularExpression porta(QStringLiteral("PORTA (\\d+)"));
        while (relogio.elapsed() < 20000 && srv.state() != QProcess::NotRunning) {
            srv.waitForReadyRead(200);
            saida += srv.readAll();
            if (const auto m = porta.match(QString::fromUtf8(saida)); m.hasMatch()) {
                prvPorta = m.captured(1);
                return;
            }
        }
        saida += srv.readAll();
    }
    ~ServidorSmtp()
    {
        srv.kill();
        srv.waitForFinished(5000);
    }
    bool ok() const { return !prvPorta.isEmpty(); }
    std::string erro() const { return "servidor SMTP não iniciou (pacote python3-aiosmtpd): " + saida.toStdString(); }
    QString porta() const { return prvPorta; }
    // The messages received, each as its folder (info.json and the attachments).
    QStringList recebidas() const
    {
        QStringList r;
        for (const QString &m : QDir(pasta.filePath("recebidas")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            r << pasta.filePath("recebidas/" + m);
        return r;
    }
    static QJsonObject info(const QString &mensagem)
    {
        return QJsonDocument::fromJson(leArquivo(mensagem + "/info.json")).object();
    }

private:
    QTemporaryDir pasta;
    QProcess srv;
    QByteArray saida;
    QString prvPorta;
};

// Every line the program logs while a test runs.
QStringList glbLog;
void guardaLog(QtMsgType, const QMessageLogContext &, const QString &texto)
{
    glbLog << texto;
}

class EnvioEmail : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(geraCertificado(certs.path(), "confiavel"));
        ASSERT_TRUE(geraCertificado(certs.path(), "estranho"));
        DefineCertificadosConfiaveis(certs.filePath("confiavel.pem"));
        documentos = programa.caminho() + "Work/";
        QDir().mkpath(documentos);
        glbPastaDocumentos = documentos;
        QByteArray pdf1 = "%PDF-1.4\n", pdf2 = "%PDF-1.4\n";
        for (int i = 0; i < 40000; ++i) {
            pdf1.append(char(i * 7));
            pdf2.append(char(255 - i % 251));
        }
        gravaArquivo(documentos + "Contracheque_2026_11.pdf", pdf1);
        gravaArquivo(documentos + "Recibo de Férias.pdf", pdf2);
        glbLog.clear();
        anterior = qInstallMessageHandler(guardaLog);
    }
    void TearDown() override
    {
        qInstallMessageHandler(anterior);
        DefineCertificadosConfiaveis(QString());
    }
    TContaEmail conta(const QString &porta, const QString &tls) const
    {
        return TContaEmail{QStringLiteral("Trabalho"), QStringLiteral("localhost"),
                           QStringLiteral("conta@exemplo.com.br"), porta, QStringLiteral("S"), tls};
    }
    TMensagemEmail mensagem() const
    {
        TMensagemEmail m;
        m.NomeRemetente = QStringLiteral("Trabalho");
        m.Para = QStringLiteral("maria@exemplo.com.br");
        m.Assunto = QStringLiteral("Documentos de novembro");
        m.Texto = QStringLiteral("Seguem os documentos.");
        return m;
    }

    PastaProgramaTemporaria programa;
    QTemporaryDir certs;
    QString documentos;
    QtMessageHandler anterior = nullptr;
};

TEST_F(EnvioEmail, MensagemComDoisAnexosChegaInteiraPelaTela)
{
    ServidorSmtp servidor("starttls", "confiavel", certs.path());
    ASSERT_TRUE(servidor.ok()) << servidor.erro();
    GravaContasEmail(programa.caminho() + "emails.ini", {conta(servidor.porta(), "ExplicitTLS")});

    QStringList avisos;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &t, int padrao) {
        avisos << t;
        return padrao;
    });
    TfCentralDocumentos2 tela;
    tela.show();
    ASSERT_EQ(tela.ListDocsFiltrados->count(), 2);
    tela.ListDocsFiltrados->selectAll();
    tela.btnMoveSelecionado->click();
    ASSERT_EQ(tela.ListDocsSelecionados->count(), 2);
    tela.edEmailDestino->setText("maria@exemplo.com.br");
    tela.edCopiaPara->setText("joao@exemplo.com.br");
    tela.edAssunto->setText("Documentos de novembro");
    tela.edSenha->setText("segredo");
    tela.chkMostrarSenha->setChecked(true);
    QStringList passos;
    QSignalSpy fim(&tela, &TfCentralDocumentos2::EnvioTerminado);
    QElapsedTimer relogio;
    relogio.start();
    tela.btnEnviarEmail->click();
    while (fim.isEmpty() && relogio.elapsed() < 30000) {
        const QString s = tela.pnlLogMensagem->text();
        if (passos.isEmpty() || passos.last() != s)
            passos << s;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    DefineRespondedorMensagem({});
    ASSERT_FALSE(fim.isEmpty()) << "o envio não terminou";
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_EQ(tela.pnlLogMensagem->text(), "Mensagem enviada!");
    EXPECT_FALSE(tela.chkMostrarSenha->isChecked());
    EXPECT_EQ(tela.edSenha->echoMode(), QLineEdit::Password);

    const QStringList recebidas = servidor.recebidas();
    ASSERT_EQ(recebidas.size(), 1);
    const QJsonObject info = ServidorSmtp::info(recebidas.first());
    EXPECT_EQ(info["subject"].toString(), "Documentos de novembro");
    EXPECT_EQ(info["from"].toString(), "conta@exemplo.com.br");
    QStringList rcpt;
    for (const auto &v : info["rcpt"].toArray())
        rcpt << v.toString();
    EXPECT_EQ(rcpt, QStringList({"maria@exemplo.com.br", "joao@exemplo.com.br"}));
    EXPECT_EQ(info["cc"].toString(), "joao@exemplo.com.br");
    ASSERT_EQ(info["anexos"].toArray().size(), 2);
    for (const QString &nome : {QStringLiteral("Contracheque_2026_11.pdf"), QStringLiteral("Recibo de Férias.pdf")})
        EXPECT_EQ(leArquivo(recebidas.first() + "/" + nome), leArquivo(documentos + nome)) << nome.toStdString();

    // the password shows up nowhere the program writes
    for (const QString &linha : passos + glbLog)
        EXPECT_FALSE(linha.contains("segredo")) << linha.toStdString();
}

// The modes of the accounts against servers that offer, require or lack TLS.
TEST_F(EnvioEmail, ModosTLSECertificados)
{
    struct Caso
    {
        const char *servidor, *certificado, *tls, *senha;
        const char *erro; // empty when the message must arrive
    } casos[] = {
        {"implicit", "confiavel", "ImplicitTLS", "segredo", ""},
        {"starttls", "confiavel", "RequireTLS", "segredo", ""},
        {"starttls", "estranho", "ExplicitTLS", "segredo", "certificado do servidor não confirmado"},
        {"implicit", "estranho", "ImplicitTLS", "segredo", "certificado do servidor não confirmado"},
        {"plain", "confiavel", "ExplicitTLS", "segredo", "o servidor não oferece conexão segura (TLS)"},
        {"starttls", "confiavel", "ExplicitTLS", "errada", "autenticação recusada pelo servidor"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.servidor) + " " + c.certificado + " " + c.tls + " " + c.senha);
        ServidorSmtp servidor(c.servidor, c.certificado, certs.path());
        ASSERT_TRUE(servidor.ok()) << servidor.erro();
        TMensagemEmail m = mensagem();
        m.Anexos = {QStringLiteral("Contracheque_2026_11.pdf")};
        QStringList passos;
        QString erro;
        try {
            EnviaEmail(conta(servidor.porta(), c.tls), c.senha, m, documentos,
                       [&](const QString &p) { passos << p; });
        } catch (const EKelvaran &e) {
            erro = e.Mensagem();
        }
        if (!*c.erro) {
            EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
            EXPECT_EQ(passos.last(), "Mensagem enviada!");
            EXPECT_EQ(servidor.recebidas().size(), 1);
        } else {
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.erro))) << erro.toStdString();
            EXPECT_TRUE(servidor.recebidas().isEmpty());
        }
        for (const QString &linha : passos + glbLog + QStringList{erro})
            EXPECT_FALSE(linha.contains(QString::fromUtf8(c.senha))) << linha.toStdString();
    }
}

TEST_F(EnvioEmail, AnexoForaDaPastaOuInexistenteRecusado)
{
    gravaArquivo(programa.caminho() + "Kelvaran.ini", "[x]\n");
    for (const QString &nome : {QStringLiteral("../Kelvaran.ini"), QStringLiteral("Sumiu.pdf")}) {
        TMensagemEmail m = mensagem();
        m.Anexos = {QStringLiteral("Contracheque_2026_11.pdf"), nome};
        try {
            EnviaEmail(conta(QStringLiteral("25"), "RequireTLS"), "segredo", m, documentos);
            ADD_FAILURE() << "anexo aceito: " << nome.toStdString();
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().endsWith(nome)) << e.Mensagem().toStdString();
        }
    }
}

class CentralDocumentos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        glbPastaDocumentos = programa.caminho() + "Work/";
        for (const char *nome : {"a.pdf", "b.XLS", "c.xls", "d.txt"})
            gravaArquivo(glbPastaDocumentos + nome, "x");
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
    }
    void TearDown() override { DefineRespondedorMensagem({}); }
    static QStringList itens(const QListWidget *l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    static void incluiConta(TfCentralDocumentos2 &t, const QString &alias, const QString &tls)
    {
        t.edServidorSMTP->setText("smtp.exemplo.com.br");
        t.edEmail->setText(alias.toLower() + "@exemplo.com.br");
        t.edPorta->setText("587");
        t.edAlias->setText(alias);
        t.findChild<QRadioButton *>("rb" + tls)->setChecked(true);
        t.btnIncluirEmail->click();
    }
    PastaProgramaTemporaria programa;
    QStringList mensagens;
};

TEST_F(CentralDocumentos, FiltroEEscolhaDeDocumentos)
{
    TfCentralDocumentos2 tela;
    tela.show();
    EXPECT_EQ(itens(tela.ListDocsFiltrados).size(), 4);
    tela.cbFiltros->setCurrentText("XLS");
    EXPECT_EQ(itens(tela.ListDocsFiltrados), QStringList({"b.XLS", "c.xls"}));
    tela.FiltraDocumentos("");
    EXPECT_EQ(itens(tela.ListDocsFiltrados).size(), 4);
    tela.ListDocsFiltrados->item(0)->setSelected(true);
    tela.btnMoveSelecionado->click();
    tela.btnMoveSelecionado->click();
    EXPECT_EQ(itens(tela.ListDocsSelecionados), QStringList({"a.pdf"}));
    tela.btnMoveTodos->click();
    EXPECT_EQ(itens(tela.ListDocsSelecionados).size(), 4);
    EXPECT_TRUE(tela.AssuntoPadrao().endsWith(" - Remessa de Documentos"));
    EXPECT_EQ(tela.edAssunto->text(), tela.AssuntoPadrao());
}

TEST_F(CentralDocumentos, ContasIdaEVoltaSemSenha)
{
    const QString ini = programa.caminho() + "emails.ini";
    {
        TfCentralDocumentos2 tela;
        tela.show();
        incluiConta(tela, "Casa", "ImplicitTLS");
        incluiConta(tela, "Trabalho", "RequireTLS");
        incluiConta(tela, "CASA", "NoTLS");
        EXPECT_EQ(mensagens, QStringList({"Já existe esse alias na lista!"}));
        EXPECT_EQ(tela.ListEmails->topLevelItemCount(), 2);
        tela.edSenha->setText("segredo");
        tela.btnSalvar->click();
        EXPECT_EQ(tela.cbAliases->count(), 2);
        EXPECT_EQ(tela.edEmailOrigem->text(), "casa@exemplo.com.br");
    }
    EXPECT_FALSE(leArquivo(ini).contains("segredo"));
    const QList<TContaEmail> contas = LeContasEmail(ini);
    ASSERT_EQ(contas.size(), 2);
    EXPECT_EQ(contas[0].Alias, "Casa");
    EXPECT_EQ(contas[0].TLS, "ImplicitTLS");
    EXPECT_EQ(contas[1].Alias, "Trabalho");
    EXPECT_EQ(contas[1].Porta, "587");
    EXPECT_EQ(contas[1].Autenticacao, "S");
    EXPECT_EQ(contas[1].TLS, "RequireTLS");

    // an account edited and not included again leaves [Emails]; its section stays
    TfCentralDocumentos2 tela;
    tela.show();
    tela.ListEmails->topLevelItem(0)->setSelected(true);
    tela.btnEditarEmail->click();
    EXPECT_EQ(tela.edAlias->text(), "Casa");
    EXPECT_TRUE(tela.rbImplicitTLS->isChecked());
    tela.btnSalvar->click();
    EXPECT_EQ(LeContasEmail(ini).size(), 1);
    EXPECT_TRUE(leArquivo(ini).contains("[Casa]"));
    EXPECT_EQ(tela.cbAliases->currentText(), "Trabalho");
}

// "XLS" and "DOC" also list the worksheets and texts this program writes.
TEST_F(CentralDocumentos, FiltrosIncluemXlsxERtf)
{
    for (const char *nome : {"e.xlsx", "f.rtf", "g.doc", "h.DOCX"})
        gravaArquivo(glbPastaDocumentos + nome, "x");
    TfCentralDocumentos2 tela;
    tela.show();
    struct Caso
    {
        const char *filtro;
        QStringList esperados;
    } casos[] = {{"XLS", {"b.XLS", "c.xls", "e.xlsx"}}, {"DOC", {"f.rtf", "g.doc"}}, {"PDF", {"a.pdf"}}};
    for (const Caso &c : casos) {
        tela.cbFiltros->setCurrentText(c.filtro);
        EXPECT_EQ(itens(tela.ListDocsFiltrados), c.esperados) << c.filtro;
    }
}

// The document panel is half the tab at every size the window takes,
// growing and shrinking.
TEST_F(CentralDocumentos, PainelDeDocumentosMetadeDaAbaACadaTamanho)
{
    TfCentralDocumentos2 tela;
    tela.resize(900, 560);
    tela.show();
    // placed as the base screen places it
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    kvtest::ExecutaEventosPostados();
    for (const int largura : {1100, 960, 1300, 1000, 1200}) {
        tela.resize(largura, 560);
        // the tab widget lays its page out in a pass of its own
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(tela.width(), largura);
        EXPECT_EQ(tela.pnlDocumentos->width(), tela.tsDocumentos->width() / 2) << largura;
        EXPECT_GT(tela.tsDocumentos->width(), largura - 80) << largura;
    }
}

// Closing the centre while a sending waits on a server that took the
// connection and never answers: the sending stops and the screen goes at
// once, not after the sending's time-out.
TEST_F(CentralDocumentos, FecharDuranteEnvioBloqueadoVoltaNaHora)
{
    // a listening socket on loopback: the system completes the connection,
    // and nothing is ever read or written on it
    const int mudo = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(mudo, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(bind(mudo, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(listen(mudo, 4), 0);
    ASSERT_EQ(getsockname(mudo, reinterpret_cast<sockaddr *>(&endereco), &tamanho), 0);
    TContaEmail conta{QStringLiteral("Mudo"), QStringLiteral("127.0.0.1"), QStringLiteral("conta@exemplo.com.br"),
                      QString::number(ntohs(endereco.sin_port)), QStringLiteral("N"), QStringLiteral("NoTLS")};
    GravaContasEmail(programa.caminho() + "emails.ini", {conta});

    QPointer<TfCentralDocumentos2> tela = new TfCentralDocumentos2;
    tela->show();
    ASSERT_EQ(tela->cbAliases->currentText(), "Mudo");
    tela->edEmailDestino->setText("maria@exemplo.com.br");
    tela->edSenha->setText("segredo");
    tela->btnEnviarEmail->click();
    ASSERT_TRUE(tela->Enviando());
    pollfd chegada{mudo, POLLIN, 0};
    ASSERT_EQ(poll(&chegada, 1, 5000), 1) << "o envio não chegou ao servidor";
    const int conexao = accept(mudo, nullptr, nullptr);
    ASSERT_GE(conexao, 0);
    // the client now waits for a greeting that never comes
    QTest::qWait(300);
    ASSERT_TRUE(tela->Enviando());

    // The sending gives up after 10 s without an answer (kvEnvioEmail.cpp),
    // counted from before the wait above: a close that waited for that would
    // take over 9 s, one that stopped the sending takes milliseconds. Half of
    // the 10 s tells the two apart however long a busy machine keeps the
    // closing or the sending's thread waiting.
    QElapsedTimer relogio;
    relogio.start();
    tela->close();
    delete tela.data();
    EXPECT_LT(relogio.elapsed(), 10000 / 2);
    EXPECT_TRUE(tela.isNull());
    close(conexao);
    close(mudo);
}

// A right click on the list, answered "Sim", sends the selected document to
// the trash: exactly that one, whatever its name ("*" is no mask). With no
// usable trash the file stays, the user is told why, and no trash folders
// appear in the current folder.
TEST_F(CentralDocumentos, LixeiraLevaSoOSelecionado)
{
    QTemporaryDir dados, atual;
    const QString pastaAntes = QDir::currentPath();
    QDir::setCurrent(atual.path());
    kvtest::PastaDadosUsuario lixeira(dados.path());
    for (const char *nome : {"Recibo_A.pdf", "Recibo_B.pdf", "Recibo*.pdf"})
        gravaArquivo(glbPastaDocumentos + nome, "x");
    // the user answers Sim to the question (its default is Não)
    DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
    });
    TfCentralDocumentos2 tela;
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    auto clica = [&](const QString &nome, Qt::MouseButton botao) {
        const QList<QListWidgetItem *> achados = tela.ListDocsFiltrados->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        const QPoint ponto = tela.ListDocsFiltrados->visualItemRect(achados.first()).center();
        QTest::mouseClick(tela.ListDocsFiltrados->viewport(), botao, {}, ponto);
    };
    clica("Recibo*.pdf", Qt::LeftButton);
    clica("Recibo*.pdf", Qt::RightButton);
    EXPECT_EQ(mensagens, QStringList{"Confirma envio do(s) documento(s) selecionado(s) para a lixeira?"});
    const QStringList restantes = {"Recibo_A.pdf", "Recibo_B.pdf", "a.pdf", "b.XLS", "c.xls", "d.txt"};
    EXPECT_EQ(QDir(glbPastaDocumentos).entryList(QDir::Files, QDir::Name), restantes);
    QStringList listados = itens(tela.ListDocsFiltrados);
    listados.sort();
    EXPECT_EQ(listados, restantes);

    // no usable trash: the data folder does not exist
    kvtest::PastaDadosUsuario semLixeira(dados.filePath("nao_existe"));
    mensagens.clear();
    clica("Recibo_A.pdf", Qt::LeftButton);
    clica("Recibo_A.pdf", Qt::RightButton);
    EXPECT_EQ(mensagens, (QStringList{"Confirma envio do(s) documento(s) selecionado(s) para a lixeira?",
                                      "A lixeira não está disponível neste computador (pasta de dados do usuário "
                                      "inexistente ou sem permissão de gravação). O arquivo \"Recibo_A.pdf\" foi "
                                      "mantido."}));
    EXPECT_EQ(QDir(glbPastaDocumentos).entryList(QDir::Files, QDir::Name), restantes);
    EXPECT_EQ(itens(tela.ListDocsFiltrados).size(), restantes.size());
    EXPECT_EQ(QDir(atual.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QDir::setCurrent(pastaAntes);
}

} // namespace
