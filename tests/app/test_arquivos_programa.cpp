// The program's own files (the program, the extractor of the self-extracting
// backups, the help pages, the official tables, the contract template) as a
// group of users sharing one installation leaves them: one that a user other
// than its owner or root may change is named at every start, and what would
// run it, show it, import it or fill it refuses it, saying why. The tests
// set the modes themselves; ownership by another user is set as root.
#include "tests/app/inicioTeste.h"

#include "app/uMain.h"
#include "backup/qxAutoExtrator.h"
#include "backup/u2KVPadraoBackup.h"
#include "data/uTabelasOficiais.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvLigacao.h"
#include "foundation/uGlobal.h"
#include "reports/uContratoTrabalho.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void modo(const QString &caminho, mode_t m)
{
    ASSERT_EQ(::chmod(QFile::encodeName(caminho).constData(), m), 0) << caminho.toStdString();
}

// The name of the group of a file.
QString grupo(const QString &arquivo)
{
    struct stat st {};
    ::stat(QFile::encodeName(arquivo).constData(), &st);
    const group *g = ::getgrgid(st.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
}

} // namespace

// Who may change a file, by its mode, its folders' up to the installation
// folder and its owner: the group or every user writing it or a folder it
// stands in (a folder with the sticky bit keeps the files of each user his
// own), another user owning it, another user's link on its way.
TEST(ArquivosPrograma, QuemPodeAlterarUmArquivoDoPrograma)
{
    QTemporaryDir raiz;
    const QString instalacao = raiz.path() + "/Kelvaran";
    const QString tabelas = instalacao + "/Tabelas", arquivo = tabelas + "/irrf_aliquotas.txt";
    kvtest::gravaArquivo(arquivo, "@@irrf_aliquotas\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    const QString g = grupo(arquivo);
    const QString nativo = QDir::toNativeSeparators(arquivo);
    struct Caso
    {
        const char *nome;
        mode_t instalacao, tabelas, arquivo;
        QString esperado;
    } const casos[] = {
        {"só o dono grava", 0755, 0755, 0644, QString()},
        {"o grupo grava o arquivo", 0755, 0755, 0664,
         "o arquivo " + nativo + " pode ser alterado pelos usuários do grupo " + g},
        {"todos gravam o arquivo", 0755, 0755, 0646,
         "o arquivo " + nativo + " pode ser alterado por todos os usuários do computador"},
        {"o grupo grava a pasta Tabelas", 0755, 02775, 0644,
         "a pasta " + tabelas + ", onde fica o arquivo " + nativo +
             ", pode ser alterada pelos usuários do grupo " + g +
             " (qualquer um deles pode pôr outro arquivo no lugar dele)"},
        {"o grupo grava a pasta do programa", 02775, 0755, 0644,
         "a pasta " + instalacao + ", onde fica o arquivo " + nativo +
             ", pode ser alterada pelos usuários do grupo " + g +
             " (qualquer um deles pode pôr outro arquivo no lugar dele)"},
        {"pasta do programa com o bit sticky", 03775, 0755, 0644, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        modo(instalacao, c.instalacao);
        modo(tabelas, c.tabelas);
        modo(arquivo, c.arquivo);
        EXPECT_EQ(AlteravelPorOutros(arquivo, instalacao + "/"), c.esperado);
    }
    modo(instalacao, 0755);
    modo(tabelas, 0755);
    modo(arquivo, 0644);
    // the folder above the installation is none of its business
    modo(raiz.path(), 0777);
    EXPECT_EQ(AlteravelPorOutros(arquivo, instalacao), QString());
    modo(raiz.path(), 0700);
    if (::geteuid() != 0)
        return;
    // another user owning it, or his link on the way to it
    const passwd *p = ::getpwuid(65534);
    const QString outro = p ? QString::fromLocal8Bit(p->pw_name) : QStringLiteral("65534");
    ASSERT_EQ(::chown(QFile::encodeName(arquivo).constData(), 65534, st.st_gid), 0);
    EXPECT_EQ(AlteravelPorOutros(arquivo, instalacao),
              "o arquivo " + nativo + " pode ser alterado pelo usuário " + outro + ", a quem pertence");
    ASSERT_EQ(::chown(QFile::encodeName(arquivo).constData(), 0, st.st_gid), 0);
    const QString ligada = instalacao + "/Ligada";
    ASSERT_EQ(::symlink(QFile::encodeName(tabelas).constData(), QFile::encodeName(ligada).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(ligada).constData(), 65534, 65534), 0);
    EXPECT_EQ(AlteravelPorOutros(ligada + "/irrf_aliquotas.txt", instalacao),
              "o arquivo " + ligada + "/irrf_aliquotas.txt passa pelo atalho (link simbólico) " + ligada +
                  ", criado por outro usuário");
}

// What uses each file refuses one the group may change, saying which and
// why, and changes nothing: the self-extracting backup is not written (the
// archive named before stays as it was), the official table is not copied
// to Temp, the contract is not written, the help page is not opened.
TEST(ArquivosPrograma, ArquivoQueOGrupoPodeTrocarNaoEUsado)
{
    kvtest::PastaProgramaTemporaria pasta;
    DefinePastaPrograma(pasta.caminho());
    CriaPastas();
    const QString extrator = pasta.arquivo("ZelnorSFX2"), modelo = pasta.arquivo("ContratoPadrao.rtf"),
                  tabela = pasta.arquivo("Tabelas/irrf_aliquotas.txt"), pagina = pasta.arquivo("Help/10.html");
    kvtest::gravaArquivo(extrator, "#!/bin/sh\necho de B\n");
    kvtest::gravaArquivo(modelo, "{\\rtf1 contrato}");
    kvtest::gravaArquivo(tabela, "@@irrf_aliquotas\r\n");
    kvtest::gravaArquivo(pagina, "<html>de B</html>");
    for (const QString &f : {extrator, modelo, tabela, pagina})
        modo(f, 0664);

    // the self-extracting backup
    const QString alvo = pasta.arquivo("Backup/copia.exe");
    kvtest::gravaArquivo(alvo, "cópia anterior");
    QString erro;
    bool gravou = false;
    EXPECT_FALSE(qxAutoExtrator::Gera(extrator, alvo, [&](QIODevice *) { return gravou = true; }, &erro));
    EXPECT_FALSE(gravou);
    EXPECT_EQ(erro, "O backup auto-extrator não foi gravado: o arquivo " + extrator +
                        " pode ser alterado pelos usuários do grupo " + grupo(extrator) +
                        ", e o programa não põe nas cópias de segurança um extrator que outro usuário pode "
                        "trocar. Peça ao administrador do computador que deixe esse arquivo e a sua pasta só com "
                        "ele (sudo chmod go-w).")
        << erro.toStdString();
    EXPECT_EQ(kvtest::leArquivo(alvo), "cópia anterior");

    // the official table
    try {
        CopiaArquivoOficial("irrf_aliquotas.txt", pasta.caminho() + "Tabelas");
        ADD_FAILURE() << "copiou a tabela";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("A tabela oficial irrf_aliquotas.txt não foi importada: o arquivo " +
                                            tabela + " pode ser alterado pelos usuários do grupo "))
            << e.Mensagem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(glbPastaTemp + "irrf_aliquotas.txt"));

    // the contract template
    const QString contrato = pasta.arquivo("Work/contrato.rtf");
    try {
        GravaContratoModelo(modelo, contrato, TDadosContrato{});
        ADD_FAILURE() << "usou o modelo";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("O modelo de contrato não foi usado: o arquivo " + modelo +
                                            " pode ser alterado pelos usuários do grupo "))
            << e.Mensagem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(contrato));

    // each of them named by the start, with the folder of the help
    for (const QString &f : {extrator, modelo, tabela, pagina})
        modo(f, 0644);
    modo(pasta.caminho() + "Help", 02775);
    modo(extrator, 0775);
    const QString aviso = AvisoArquivosDoPrograma();
    EXPECT_TRUE(aviso.startsWith("Arquivos do programa que outros usuários, além do seu dono e do administrador "
                                 "(root), podem alterar:\n\n- o arquivo " + extrator +
                                 " pode ser alterado pelos usuários do grupo " + grupo(extrator) + ";\n- a pasta " +
                                 pasta.caminho() + "Help pode ser alterada pelos usuários do grupo " +
                                 grupo(pagina) +
                                 ".\n\nEnquanto for assim,"))
        << aviso.toStdString();
    modo(pasta.caminho() + "Help", 0755);
    modo(extrator, 0755);
    EXPECT_EQ(AvisoArquivosDoPrograma(), QString());
    DefinePastaPrograma(QString());
}

// The help page through the main window's F1: a page the group may
// change is not handed to the browser; the message names it.
TEST(ArquivosPrograma, PaginaDaAjudaQueOGrupoPodeTrocarNaoEAberta)
{
    kvtest::PastaProgramaTemporaria pasta;
    const QString pagina = pasta.arquivo("Help/10.html");
    kvtest::gravaArquivo(pagina, "<html>de B</html>");
    modo(pagina, 0666);
    QStringList mensagens;
    DefinePastaPrograma(pasta.caminho());
    DefineVerificacaoVersao(nullptr, nullptr);
    DefineRespondedorMensagem([&mensagens](TTipoMensagem, const QString &, const QString &texto, int padrao) {
        mensagens << texto;
        return padrao;
    });
    ASSERT_TRUE(IniciaKelvaran());
    // (named by the start)
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens[0].contains("- o arquivo " + pagina + " pode ser alterado por todos os usuários do "
                                      "computador.\n\n"))
        << mensagens[0].toStdString();
    mensagens.clear();
    // (F1 on the main window: its page, 10)
    glbContextoAjuda = 10;
    fMain->Ajuda();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("A página da ajuda não foi aberta: o arquivo " + pagina +
                                        " pode ser alterado por todos os usuários do computador"))
        << mensagens[0].toStdString();
    delete fMain;
    fMain = nullptr;
    delete fdmRave;
    fdmRave = nullptr;
    delete fdmKelvaran;
    fdmKelvaran = nullptr;
    DefinePassosInicio({});
    DefineRespondedorMensagem(nullptr);
    DefinePastaPrograma(QString());
}

// The extractor is the one the installation ships, also when the program
// folder is the user's data folder (an office's installation its users may
// not write): it was looked for in the data folder, where none is, and no
// self-extracting backup could be made there.
TEST(ArquivosPrograma, ExtratorDaInstalacaoComAPastaDeDados)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sem outro usuário para o atalho (o teste não roda como root)";
    QTemporaryDir instalacao, dados;
    const kvtest::PastaDadosUsuario usa(dados.path());
    // (a settings file of the program folder made another user's link: the
    // program folder is the data folder)
    const QString estado = instalacao.filePath("KelvaranFormState.ini");
    ASSERT_EQ(::symlink("nada", QFile::encodeName(estado).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(estado).constData(), 65534, 65534), 0);
    DefinePastaPrograma(instalacao.path());
    CriaPastas();
    EXPECT_TRUE(glbPastaAplicacao.startsWith(dados.path() + "/")) << glbPastaAplicacao.toStdString();
    EXPECT_EQ(Tf2KVPadraoBackup::ArquivoExtrator(), instalacao.path() + "/ZelnorSFX2");
    DefinePastaPrograma(QString());
}
