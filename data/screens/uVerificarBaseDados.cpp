#include "uVerificarBaseDados.h"
#include "data/uAtualizaTabelas.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TfVerificarBaseDados *fVerificarBaseDados = nullptr;

namespace {
const char *TABELAS = "A_Doenca.db;A_Previo.db;Ad_Noturno.db;Bco_Horas.db;Dependente.db;Empregad.db;Empregdr.db;"
                      "Feriado.db;GPS.db;Historico.db;Hora_Extra.db;INSS_Faixas.db;IR_Faixas.db;Jornada.db;"
                      "Licenca.db;Lic_Mat.db;Municipio.db;Pagm_Fer.db;Ferias.db;Pagm_GPS.db;Pagm_Sal.db;Pais.db;"
                      "Pe_Aquis.db;Pg_13Sal.db;Ponto.db;Recibos.db;Reg_Falt.db;Reg_Finc.db;Rescisao.db;"
                      "Sal_Reg.db;Simples.db;SF_Faixas.db;Val_Tran.db";

QTextEdit *caixaRelatorio(QWidget *dono, const char *nome)
{
    auto *r = new QTextEdit(dono);
    r->setObjectName(QString::fromLatin1(nome));
    r->setReadOnly(true);
    r->setLineWrapMode(QTextEdit::NoWrap);
    r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return r;
}

void pinta(QTextEdit *r, const QColor &fundo)
{
    QPalette p = r->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Text, QColor(0, 0, 128));
    r->setPalette(p);
}

// Adds a line of plain text (never read as markup).
void adiciona(QTextEdit *r, const QString &linha)
{
    QTextCursor c(r->document());
    c.movePosition(QTextCursor::End);
    const int linhas = r->property("kvLinhas").toInt();
    if (linhas > 0)
        c.insertBlock();
    c.insertText(linha);
    r->setProperty("kvLinhas", linhas + 1);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void limpa(QTextEdit *r)
{
    r->clear();
    r->setProperty("kvLinhas", 0);
}

// One step of the upgrade: its routine and whether its status is listed.
struct TPassoAjuste
{
    void (*rotina)(TfdmKelvaran &, const QString &, QString &);
    bool listaStatus;
};

const TPassoAjuste PASSOS[] = {
    {AjustaTabela_Empregdr, true},  {AjustaTabela_Empregad, true},  {AjustaTabela_Rescisao, true},
    {ReconstroiTabela_Rescisao, false}, {AjustaTabela_Pagm_Sal, true}, {AjustaTabela_Pagm_Fer, true},
    {AjustaDados_Pagm_Fer, false},  {AjustaTabela_Reg_Falt, true},  {AjustaTabela_Val_Tran, true},
    {AjustaTabela_Pg_13Sal, true},  {AjustaTabela_Pagm_Gps, true},  {AjustaTabela_Reg_Finc, true},
    {AjustaTabela_Ponto, true},     {AjustaTabela_Lic_Mat, true},   {AjustaTabela_Hora_Extra, true},
    {AjustaTabela_Ad_Noturno, true}, {AjustaTabela_Ferias, true},   {AjustaTabela_IR_Faixas, true},
};
} // namespace

TfVerificarBaseDados::TfVerificarBaseDados(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fVerificarBaseDados"));
    setWindowTitle(QStringLiteral("Verificar Base de Dados"));
    setAttribute(Qt::WA_DeleteOnClose);
    HelpContext = 568;
    auto *l = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    topo->addWidget(btnSair);
    topo->addStretch();
    l->addLayout(topo);

    auto *aviso = new QWidget(this);
    aviso->setObjectName(QStringLiteral("pnlAviso"));
    auto *la = new QVBoxLayout(aviso);
    for (const QString &t : {QStringLiteral("Atenção:"), QStringLiteral("1) Execute a função \"Analisar\"."),
                             QStringLiteral("2) Se houver qualquer mensagem de erro, execute a função \"Recriar\"."),
                             QStringLiteral("Obs.: A função \"Recriar\" recria qualquer tabela inexistente. Somente a "
                                            "execute se tiver certeza."),
                             QStringLiteral("Tecle F1 para obter mais instruções.")}) {
        auto *lb = new QLabel(t, aviso);
        lb->setStyleSheet(QStringLiteral("color: #800000;"));
        la->addWidget(lb);
    }
    l->addWidget(aviso);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabAnalisar = new QWidget(PageControl);
    tabAnalisar->setObjectName(QStringLiteral("tabAnalisar"));
    tabRecriar = new QWidget(PageControl);
    tabRecriar->setObjectName(QStringLiteral("tabRecriar"));
    PageControl->addTab(tabAnalisar, QStringLiteral("Analisar"));
    PageControl->addTab(tabRecriar, QStringLiteral("Recriar"));
    l->addWidget(PageControl, 1);

    auto monta = [](QWidget *pagina, const QString &titulo, QPushButton *&botao, const char *nomeBotao,
                    const QString &textoBotao, QTextEdit *&rich, const char *nomeRich) {
        auto *lp = new QVBoxLayout(pagina);
        auto *g = new QGroupBox(titulo, pagina);
        auto *lg = new QHBoxLayout(g);
        botao = new QPushButton(textoBotao, g);
        botao->setObjectName(QString::fromLatin1(nomeBotao));
        botao->setAutoDefault(false);
        lg->addWidget(botao);
        lg->addStretch();
        lp->addWidget(g);
        rich = caixaRelatorio(pagina, nomeRich);
        pinta(rich, CorNormal());
        lp->addWidget(rich, 1);
    };
    monta(tabAnalisar, QStringLiteral("Verificação de Tabelas"), btnAnalisar, "btnAnalisar", QStringLiteral("Analisar"),
          richAnalisar, "richAnalisar");
    monta(tabRecriar, QStringLiteral("Recriação de Tabelas"), btnRecriar, "btnRecriar", QStringLiteral("Recriar"),
          richRecriar, "richRecriar");
    resize(640, 560);

    connect(btnAnalisar, &QPushButton::clicked, this, &TfVerificarBaseDados::btnAnalisarClick);
    connect(btnRecriar, &QPushButton::clicked, this, &TfVerificarBaseDados::btnRecriarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfVerificarBaseDados::btnSairClick);
}

TfVerificarBaseDados::~TfVerificarBaseDados()
{
    if (fVerificarBaseDados == this)
        fVerificarBaseDados = nullptr;
}

QStringList TfVerificarBaseDados::TabelasVerificadas()
{
    return QString::fromLatin1(TABELAS).split(';');
}

QColor TfVerificarBaseDados::CorNormal()
{
    return QColor(255, 251, 240); // cream
}

QColor TfVerificarBaseDados::CorErro()
{
    return QColor(0, 255, 255); // aqua
}

TfdmKelvaran &TfVerificarBaseDados::dm() const
{
    TfdmKelvaran *m = prvDm ? prvDm : fdmKelvaran;
    if (!m || !m->Conectado())
        throw EKelvaran(QStringLiteral("A base de dados não está conectada."));
    return *m;
}

QString TfVerificarBaseDados::LocalBase() const
{
    TfdmKelvaran &m = dm();
    if (m.Motor() == TMotor::SQLite)
        return glbPastaBaseDados;
    const QSqlDatabase db = m.Banco();
    return db.hostName() + QLatin1Char(':') + db.databaseName();
}

void TfVerificarBaseDados::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Verificar Base de Dados"));
}

void TfVerificarBaseDados::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentWidget(tabAnalisar);
}

void TfVerificarBaseDados::btnAnalisarClick()
{
    limpa(richAnalisar);
    pinta(richAnalisar, CorNormal());
    int erros = 0;
    btnAnalisar->setEnabled(false);
    try {
        TfdmKelvaran &m = dm();
        const QString pasta = glbPastaBaseDados;
        adiciona(richAnalisar, QStringLiteral("1) LOCALIZAÇÃO DA BASE DE DADOS:"));
        adiciona(richAnalisar, QStringLiteral("   - ") + LocalBase());
        adiciona(richAnalisar, QString());
        adiciona(richAnalisar, QStringLiteral("2) VERIFICAÇÃO DE TABELAS:"));
        for (const QString &arquivo : TabelasVerificadas()) {
            if (m.TabelaExiste(arquivo)) {
                adiciona(richAnalisar, QStringLiteral("   - OK: Tabela ") + arquivo + QStringLiteral(" encontrada!"));
            } else {
                adiciona(richAnalisar, QStringLiteral("   - Erro: Tabela ") + arquivo + QStringLiteral(" não encontrada!"));
                ++erros;
            }
        }
        adiciona(richAnalisar, QStringLiteral("   ! Operação concluída!"));
        adiciona(richAnalisar, QString());
        adiciona(richAnalisar, QStringLiteral("3) AJUSTE DE TABELAS:"));
        for (const TPassoAjuste &p : PASSOS) {
            QString status;
            p.rotina(m, pasta, status);
            if (!p.listaStatus)
                continue;
            adiciona(richAnalisar, QStringLiteral("   - ") + status);
            if (status.contains(QStringLiteral("Erro:")))
                ++erros;
        }
        adiciona(richAnalisar, QStringLiteral("   ! Operação concluída!"));
        if (erros > 0)
            pinta(richAnalisar, CorErro());
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
    }
    btnAnalisar->setEnabled(true);
}

void TfVerificarBaseDados::btnRecriarClick()
{
    limpa(richRecriar);
    pinta(richRecriar, CorNormal());
    btnRecriar->setEnabled(false);
    try {
        TfdmKelvaran &m = dm();
        const QString pasta = glbPastaBaseDados;
        adiciona(richRecriar, QStringLiteral("RECRIAÇÃO DE TABELAS:"));
        adiciona(richRecriar, QString());
        QString status;
#define KV_VERIFICA_CRIA(T)                                                                                          \
    m.CriaTabela_##T(pasta, status);                                                                                 \
    adiciona(richRecriar, status);
        KV_TABELAS(KV_VERIFICA_CRIA)
#undef KV_VERIFICA_CRIA
        AjustaTabelas(m, pasta);
        adiciona(richRecriar, QStringLiteral("! Operação concluída!"));
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
    }
    btnRecriar->setEnabled(true);
}

void TfVerificarBaseDados::btnSairClick()
{
    Fechar();
}
