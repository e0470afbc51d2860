#include "uHistoricoVersao.h"
#include "app/uLeiame.h"
#include "components/qxDialogoFonte.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"

#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfHistoricoVersao *fHistoricoVersao = nullptr;

namespace {
const char *SECAO_FONTE = "SETTINGS";
const char *ASTERISCOS = "/****************************************************************/";

struct TVersao
{
    const char *versao, *data, *release, *titulo;
    std::initializer_list<const char *> itens;
};

// newest first
const TVersao VERSOES[] = {
    {"1.0.0.0", "13/12/2026", "425", "Melhorias:",
     {"Versão para Linux, com a mesma base de regras, telas e documentos.",
      "Base de dados local em SQLite ou compartilhada em um servidor Firebird.",
      "Verificação e reparação das tabelas da base local; compactação da base de dados.",
      "Documentos em PDF e HTML desenhados pelo próprio aplicativo; planilhas em formato .xlsx.",
      "Textos de licença, informações gerais e guia de problemas em HTML."}},
    {"0.9.5.0", "02/09/2026", "420", "Correções:",
     {"O seletor de pastas das preferências, quando cancelado, mantém a pasta anterior.",
      "O intervalo de backup aceita somente números.",
      "O editor do arquivo de configuração não corta valores que contêm \"=\"."}},
    {"0.9.0.0", "15/06/2026", "410", "Melhorias:",
     {"Preferências com os textos das rubricas dos contracheques.",
      "Aviso do fim de licenças-maternidade e auxílios-doença ao iniciar."}},
};

const char *NOTAS[] = {
    "Ferramentas de desenvolvimento e bibliotecas utilizadas:",
    "",
    "- Linguagem C++20, compilada com GCC; construção com CMake e Ninja.",
    "- Qt 6: janelas, telas, impressão, PDF e acesso a bancos de dados.",
    "- SQLite: base de dados local.",
    "- Firebird 3: base de dados compartilhada em servidor.",
    "- libcurl: transferências pela internet e envio de e-mails.",
    "- zlib e libzip: compressão dos backups.",
    "- libjpeg: fotografias dos empregados.",
    "- libxlsxwriter: planilhas.",
    "- GoogleTest: testes automatizados.",
};
} // namespace

TfHistoricoVersao::TfHistoricoVersao(QWidget *parent) : TfFormPadrao(parent)
{
    setObjectName(QStringLiteral("fHistoricoVersao"));
    setWindowTitle(QStringLiteral("Histórico de Versões"));
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 720;
    auto *l = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    btnImprimirHistorico = new QPushButton(QStringLiteral("Imprimir Histórico"), this);
    btnImprimirHistorico->setObjectName(QStringLiteral("btnImprimirHistorico"));
    btnImprimirNotas = new QPushButton(QStringLiteral("Imprimir Notas"), this);
    btnImprimirNotas->setObjectName(QStringLiteral("btnImprimirNotas"));
    btnAlterarFonte = new QPushButton(QStringLiteral("Alterar Fonte"), this);
    btnAlterarFonte->setObjectName(QStringLiteral("btnAlterarFonte"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton *b : {btnImprimirHistorico, btnImprimirNotas, btnAlterarFonte, btnSair}) {
        b->setAutoDefault(false);
        topo->addWidget(b);
    }
    topo->addStretch();
    l->addLayout(topo);
    memHistorico = new QPlainTextEdit(this);
    memHistorico->setObjectName(QStringLiteral("memHistorico"));
    memHistorico->setReadOnly(true);
    memHistorico->setPlainText(TextoHistorico().join('\n'));
    l->addWidget(memHistorico, 3);
    pnlNotas = new QGroupBox(this);
    pnlNotas->setObjectName(QStringLiteral("pnlNotas"));
    auto *ln = new QVBoxLayout(pnlNotas);
    memNotas = new QPlainTextEdit(pnlNotas);
    memNotas->setObjectName(QStringLiteral("memNotas"));
    memNotas->setReadOnly(true);
    memNotas->setPlainText(TextoNotas().join('\n'));
    ln->addWidget(memNotas);
    l->addWidget(pnlNotas, 1);
    // the separator lines and the version lines are shown whole, never folded
    for (QPlainTextEdit *m : {memHistorico, memNotas})
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
    resize(720, 560);
    prvFonte = memHistorico->font();
    // the font and its colour are chosen together: the colour is kept with the font
    EscolheFonte = [this](QFont &fonte) {
        QColor cor = prvCor.isValid() ? prvCor : memHistorico->palette().color(QPalette::Text);
        if (!EscolheFonteCor(this, QStringLiteral("Fonte"), fonte, cor))
            return false;
        prvCor = cor;
        return true;
    };
    connect(btnImprimirHistorico, &QPushButton::clicked, this, &TfHistoricoVersao::btnImprimirHistoricoClick);
    connect(btnImprimirNotas, &QPushButton::clicked, this, &TfHistoricoVersao::btnImprimirNotasClick);
    connect(btnAlterarFonte, &QPushButton::clicked, this, &TfHistoricoVersao::btnAlterarFonteClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfHistoricoVersao::~TfHistoricoVersao()
{
    if (fHistoricoVersao == this)
        fHistoricoVersao = nullptr;
}

QStringList TfHistoricoVersao::TextoHistorico()
{
    QStringList r;
    for (const TVersao &v : VERSOES) {
        if (!r.isEmpty())
            r << QString();
        r << QString::fromLatin1(ASTERISCOS);
        r << QStringLiteral("Versão ") + QString::fromUtf8(v.versao) + QStringLiteral(" >> ") +
                 QString::fromUtf8(v.data) + QStringLiteral(" - Release ") + QString::fromUtf8(v.release);
        r << QString::fromLatin1(ASTERISCOS);
        r << QString::fromUtf8(v.titulo);
        for (const char *item : v.itens)
            r << QStringLiteral("- ") + QString::fromUtf8(item);
    }
    return r;
}

QStringList TfHistoricoVersao::TextoNotas()
{
    QStringList r;
    for (const char *n : NOTAS)
        r << QString::fromUtf8(n);
    return r;
}

QString TfHistoricoVersao::TextoEstilo(const QFont &fonte)
{
    QString s = QStringLiteral("N");
    if (fonte.bold())
        s += QStringLiteral("B;");
    if (fonte.italic())
        s += QStringLiteral("I;");
    if (fonte.underline())
        s += QStringLiteral("U;");
    if (fonte.strikeOut())
        s += QStringLiteral("S;");
    return s;
}

void TfHistoricoVersao::AplicaEstilo(QFont &fonte, const QString &estilo)
{
    fonte.setBold(estilo.contains('B'));
    fonte.setItalic(estilo.contains('I'));
    fonte.setUnderline(estilo.contains('U'));
    fonte.setStrikeOut(estilo.contains('S'));
}

int TfHistoricoVersao::CorParaInteiro(const QColor &cor)
{
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

QColor TfHistoricoVersao::InteiroParaCor(int valor)
{
    if (valor < 0) // a system colour of the old program: no fixed value
        return QColor();
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

void TfHistoricoVersao::FormCreate()
{
    TfFormPadrao::FormCreate();
    pnlNotas->setTitle(QStringLiteral("Notas"));
    prvFonteAlterada = false;
}

void TfHistoricoVersao::FormShow()
{
    TfFormPadrao::FormShow();
    DefineArquivoIni();
    QString nome, tamanho, cor, estilo;
    const QString secao = QString::fromLatin1(SECAO_FONTE);
    LeIni(glbArquivoIni, secao, QStringLiteral("History FontName"), QString(), nome);
    LeIni(glbArquivoIni, secao, QStringLiteral("History FontSize"), QString(), tamanho);
    LeIni(glbArquivoIni, secao, QStringLiteral("History FontColor"), QString(), cor);
    LeIni(glbArquivoIni, secao, QStringLiteral("History FontStyle"), QString(), estilo);
    if (!nome.trimmed().isEmpty())
        prvFonte.setFamily(nome.trimmed());
    bool ok = false;
    const int pontos = tamanho.trimmed().toInt(&ok);
    if (ok && pontos > 0)
        prvFonte.setPointSize(pontos);
    const int corInt = cor.trimmed().toInt(&ok);
    if (ok) {
        const QColor c = InteiroParaCor(corInt);
        if (c.isValid())
            prvCor = c;
    }
    AplicaEstilo(prvFonte, estilo);
    AplicaFonte();
}

void TfHistoricoVersao::AplicaFonte()
{
    for (QPlainTextEdit *m : {memHistorico, memNotas}) {
        const QString texto = m->toPlainText();
        m->clear();
        m->setFont(prvFonte);
        if (prvCor.isValid()) {
            QPalette p = m->palette();
            p.setColor(QPalette::Text, prvCor);
            m->setPalette(p);
        }
        m->setPlainText(texto);
        m->moveCursor(QTextCursor::Start);
    }
}

void TfHistoricoVersao::btnAlterarFonteClick()
{
    QFont f = prvFonte;
    if (!EscolheFonte || !EscolheFonte(f))
        return;
    prvFonte = f;
    AplicaFonte();
    prvFonteAlterada = true;
}

void TfHistoricoVersao::btnImprimirHistoricoClick()
{
    ImprimeLinhas(memHistorico->toPlainText().split('\n'), QStringLiteral("Histórico Versão"));
}

void TfHistoricoVersao::btnImprimirNotasClick()
{
    ImprimeLinhas(memNotas->toPlainText().split('\n'), QStringLiteral("Notas"));
}

void TfHistoricoVersao::FormClose()
{
    if (prvFonteAlterada) {
        prvFonteAlterada = false;
        if (ConfirmaSimNao(QStringLiteral("As configurações da fonte foram alteradas.") + QLatin1Char('\n') +
                               QStringLiteral("Salvar as novas configurações?"),
                           QStringLiteral("YES"))) {
            const QString secao = QString::fromLatin1(SECAO_FONTE);
            GravaIni(glbArquivoIni, secao, QStringLiteral("History FontName"), prvFonte.family());
            GravaIni(glbArquivoIni, secao, QStringLiteral("History FontSize"), QString::number(prvFonte.pointSize()));
            const QColor cor = prvCor.isValid() ? prvCor : memHistorico->palette().color(QPalette::Text);
            GravaIni(glbArquivoIni, secao, QStringLiteral("History FontColor"), QString::number(CorParaInteiro(cor)));
            GravaIni(glbArquivoIni, secao, QStringLiteral("History FontStyle"), TextoEstilo(prvFonte));
        }
    }
    TfFormPadrao::FormClose();
}
