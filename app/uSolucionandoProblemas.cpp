#include "uSolucionandoProblemas.h"
#include "foundation/kvArquivos.h"
#include "foundation/uGlobal.h"

#include <QTextEdit>
#include <QVBoxLayout>

TfSolucionandoProblemas *fSolucionandoProblemas = nullptr;

namespace {
const char *INTRODUCAO =
    "Este guia reúne as situações mais comuns que impedem o aplicativo de funcionar como esperado e o que fazer "
    "em cada uma delas. Leia o cenário que mais se parece com o seu e siga a solução indicada.";

const char *GUIA =
    "<h2>Antes de tudo</h2>"
    "<p>O aplicativo guarda tudo na pasta em que foi instalado: o arquivo de configuração \"Kelvaran.ini\" e as "
    "pastas Database, Backup, Help, Perfis, Reports, Temp e Work. O usuário que executa o aplicativo precisa "
    "poder gravar nessa pasta. Quando ela não pode ser gravada (uma instalação para todos os usuários do "
    "computador, por exemplo), o aplicativo usa a pasta de dados do usuário, que contém as mesmas pastas.</p>"
    "<h2>O aplicativo não abre a base de dados</h2>"
    "<p><b>Cenário:</b> ao iniciar, uma mensagem informa que não foi possível conectar à base de dados.</p>"
    "<p><b>Solução:</b> abra \"Arquivo de Configuração\" e confira, na seção [CurrentVersion], a chave "
    "\"ServerName\" (a pasta das tabelas, ou o caminho do banco no servidor) e a chave \"AliasType\" "
    "(\"PARADOX\" para a base local, \"INTRBASE\" para um servidor). Com um servidor, confira também "
    "\"IPServer\" e se o servidor está em funcionamento.</p>"
    "<h2>Uma tabela foi perdida ou apagada</h2>"
    "<p><b>Cenário:</b> uma tela informa que uma tabela não foi encontrada.</p>"
    "<p><b>Solução:</b> feche as telas abertas e use \"Verificar Base de Dados\": execute \"Analisar\" e, "
    "havendo mensagem de erro, \"Recriar\". A tabela recriada fica vazia: restaure o último backup para "
    "recuperar os dados.</p>"
    "<h2>Uma tabela apresenta erros</h2>"
    "<p><b>Cenário:</b> consultas falham ou mostram dados estranhos em uma tabela.</p>"
    "<p><b>Solução:</b> use \"Reparar Tabelas\", selecione a tabela e clique em \"Verificar\". Se a "
    "verificação indicar erros, clique em \"Reparar\". Antes de reparar, o aplicativo guarda uma cópia da "
    "base de dados na pasta Temp.</p>"
    "<h2>Os documentos não aparecem</h2>"
    "<p><b>Cenário:</b> o aplicativo informa que gerou um documento, mas ele não está na pasta esperada.</p>"
    "<p><b>Solução:</b> em \"Preferências\", aba \"Documentos\", confira a pasta para gravação de documentos "
    "e se o usuário pode gravar nela.</p>"
    "<h2>A verificação de nova versão não funciona</h2>"
    "<p><b>Cenário:</b> o aplicativo nunca informa que há uma nova versão.</p>"
    "<p><b>Solução:</b> em \"Preferências\", aba \"Documentos\", confira se \"Desabilitar Acesso\" está em "
    "\"N\" e se a verificação de atualização está marcada, e se o computador tem acesso à internet.</p>";
} // namespace

TfSolucionandoProblemas::TfSolucionandoProblemas(QWidget *parent) : TfTextoInformacao(parent)
{
    setObjectName(QStringLiteral("fSolucionandoProblemas"));
    setWindowTitle(QStringLiteral("Solucionando Problemas"));
    memIntroducao = new QTextEdit(this);
    memIntroducao->setObjectName(QStringLiteral("memIntroducao"));
    memIntroducao->setReadOnly(true);
    memIntroducao->setPlainText(QString::fromUtf8(INTRODUCAO));
    memIntroducao->setMaximumHeight(70);
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertWidget(1, memIntroducao);
    richTexto->setHtml(GuiaInterno());
}

TfSolucionandoProblemas::~TfSolucionandoProblemas()
{
    if (fSolucionandoProblemas == this)
        fSolucionandoProblemas = nullptr;
}

QString TfSolucionandoProblemas::ArquivoTexto()
{
    const QString ajuda = glbPastaAjuda.isEmpty() ? PastaInstalacao() + QStringLiteral("Help/") : glbPastaAjuda;
    return IncluiBarra(ajuda) + QStringLiteral("Help_Solucionando_Problemas.html");
}

QString TfSolucionandoProblemas::GuiaInterno()
{
    return QString::fromUtf8(GUIA);
}

void TfSolucionandoProblemas::FormShow()
{
    TfFormPadrao::FormShow();
    CarregaArquivoTexto(richTexto, ArquivoTexto());
}

void TfSolucionandoProblemas::btnImprimirClick()
{
    ImprimeDocumento(richTexto->document(), QStringLiteral("Solucionando Problemas - ") + glbProductName);
}
