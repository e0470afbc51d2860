#include "reports/uPedidosDocumento.h"
#include "foundation/kvListas.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uReportDate.h"
#include "rules/uRegrasEmpregado.h"
#include "reports/uGuiasComum.h"
#include "screens/uSelecaoRelatorios.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

// ---------------------------------------------------------------------------
// The report call and its listener

namespace {
TOuvinteRelatorio &ouvinte()
{
    static TOuvinteRelatorio f;
    return f;
}
} // namespace

void DefineOuvintePedidos(TOuvinteRelatorio o)
{
    ouvinte() = std::move(o);
}

const TOuvinteRelatorio &OuvintePedidos()
{
    return ouvinte();
}

namespace kvpedidos {

QString Texto(double v)
{
    return QString::number(v, 'f', 2);
}

TfdmRave &Modulo()
{
    return kvguias::Relatorios();
}

std::optional<QString> DataEmissao()
{
    return DataEmissaoRelatorio();
}

std::optional<int> NumeroCampo(QWidget *campo, const QString &rotulo, int minimo, int maximo)
{
    const auto *e = qobject_cast<const QLineEdit *>(campo);
    const std::optional<int> valor = kvselecao::Referencia(e ? e->text() : QString(), minimo, maximo);
    if (!valor) {
        MensagemFormatada(QStringLiteral("O campo \"%s\" não contém valor válido!"), {rotulo});
        campo->setFocus();
    }
    return valor;
}

} // namespace kvpedidos

// ---------------------------------------------------------------------------
// The screen table

namespace {
using D = TDefinicaoPedido;
using TC = D::TTipoCampo;
using TT = D::TTeste;
using kvpedidos::Chama;

const D::TVerificacao verificaEmpregado{"edNuEmpregado", TT::Vazio, "Forneça o número do empregado!"};

QList<D> montaDefinicoes()
{
    QList<D> d;
    // the letters: employee with CPF and CTPS, place and date, copies, thumb box
    auto carta = [](const char *classe, const char *caption, const char *titulo, int ajuda) {
        D x{};
        x.Classe = classe;
        x.Caption = caption;
        x.Titulo = titulo;
        x.Ajuda = ajuda;
        x.Grupo = "gbDadosFormulario";
        x.CampoNumero = "edNuEmpregado";
        x.Consulta = D::TConsulta::Carta;
        x.CPFCTPS = true;
        x.Local = true;
        x.Polegar = true;
        x.Copias = true;
        x.Verificacoes = {verificaEmpregado};
        return x;
    };

    {
        D x = carta("TfPedidoDemissao", "Pedido de Demissão", "PEDIDO DE DEMISSÃO", 380);
        x.Grupo = "gbDadosPedido";
        x.Consulta = D::TConsulta::NomeLocal;
        x.CPFCTPS = false;
        x.Campos = {{TC::Data, "edDtDemissao", "Data da Demissão", "lbDtDemissao"},
                    {TC::Marca, "chkDispensarAviso", "Solicitar dispensa do pagamento do aviso prévio", ""}};
        x.FocoAposPesquisa = "edDtDemissao";
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("PedidoDemissao", &TfdmRave::PedidoDemissao, t.Texto("edNuEmpregado"),
                         t.Texto("edDtDemissao"), t.Texto("edLocalData"), QString(), t.Marcado("chkSemPolegar"),
                         t.Marcado("chkDispensarAviso"), false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfExtratoSalarios", "Extrato Anual de Salários", "EXTRATO ANUAL DE SALÁRIOS", 470);
        x.Grupo = "gbDadosAviso";
        x.Consulta = D::TConsulta::NomeRegras;
        x.CPFCTPS = x.Local = x.Polegar = false;
        x.Campos = {{TC::Texto, "edAno", "Ano", "lbAno", "{ano}", 4},
                    {TC::Marca, "chkReposicaoINSS", "Considerar Reposição de INSS", ""}};
        x.Verificacoes << D::TVerificacao{"edAno", TT::AnoZero, "Forneça o ano desejado!"};
        x.Numeros = {{"edAno", "Ano", 1, 9999}};
        x.FocoAposPesquisa = "edAno";
        x.UsaDtEmissao = true;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("ExtratoAnual", &TfdmRave::ExtratoAnual, t.Texto("edNuEmpregado"), t.Texto("edAno"),
                         s.DtEmissao, QString(), t.Marcado("chkReposicaoINSS"), false, s.Visualizar, s.Imprimir,
                         s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfCTPS", "Entrega/Restituição CTPS", "", 400);
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("EntregaRestituicaoCTPS", &TfdmRave::EntregaRestituicaoCTPS, t.TipoFormulario,
                         t.Texto("edNuEmpregado"), t.Texto("edLocalData"), QString(), t.Marcado("chkSemPolegar"),
                         false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfValeTransporte", "Solicitação/Desistência Vale-transporte", "", 410);
        x.Grupo = "grpDadosFormulario";
        x.Campos = {{TC::Texto, "edQtValeTransporte", "Quant. diária de vales transporte:", "lbQtValeTransporte",
                     "2", 2},
                    {TC::Radios, "rgMotivoDesistencia", " Motivo da desistência ", "", "", 0,
                     {QStringLiteral("Possuo transporte próprio"), QStringLiteral("Moro perto do trabalho"),
                      QStringLiteral("Durmo no trabalho")}}};
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            static const QStringList motivos = {QStringLiteral("Transporte"), QStringLiteral("Proximidade"),
                                                QStringLiteral("Dorme")};
            const QString quantidade =
                t.Visivel("edQtValeTransporte") ? t.Texto("edQtValeTransporte") : QString();
            const QString motivo =
                t.Visivel("rgMotivoDesistencia") ? motivos.value(t.ItemMarcado("rgMotivoDesistencia")) : QString();
            return Chama("SolicitacaoDesistenciaValeTransporte", &TfdmRave::SolicitacaoDesistenciaValeTransporte,
                         t.TipoFormulario, quantidade, motivo, t.Texto("edNuEmpregado"), t.Texto("edLocalData"),
                         QString(), t.Marcado("chkSemPolegar"), false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfCartaReferencia", "Carta de Referência", "CARTA DE REFERÊNCIA", 420);
        x.Polegar = false;
        x.Campos = {{TC::Texto, "edDestinatario", "Carta destinada a:", "lbDestinatario", "", 100}};
        x.Verificacoes << D::TVerificacao{"edDestinatario", TT::Vazio, "Forneça o nome do destinatário!"};
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("CartaReferencia", &TfdmRave::CartaReferencia, t.Texto("edNuEmpregado"),
                         t.Texto("edDestinatario"), t.Texto("edLocalData"), QString(), false, s.Visualizar,
                         s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfDeclaracaoQuitacao", "Declaração de Quitação", "DECLARAÇÃO DE QUITAÇÃO", 390);
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("DeclaracaoQuitacao", &TfdmRave::DeclaracaoQuitacao, t.Texto("edNuEmpregado"),
                         t.Texto("edLocalData"), QString(), t.Marcado("chkSemPolegar"), false, s.Visualizar,
                         s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfCartaAbandono", "Carta Convite de Retorno ao Trabalho", "CARTA CONVITE DE RETORNO AO TRABALHO",
                    440);
        x.Polegar = false;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("CartaRetornoTrabalho", &TfdmRave::CartaRetornoTrabalho, t.Texto("edNuEmpregado"),
                         t.Texto("edLocalData"), QString(), false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfFichaEmpregado", "Ficha do Empregado", "EMPREGADO", 500);
        x.Consulta = D::TConsulta::Nome;
        x.CPFCTPS = x.Local = x.Polegar = false;
        x.Dicas = {QStringLiteral("Deixe o campo \"Empregado\" em branco para imprimir todos"),
                   QStringLiteral("os empregados.")};
        // a blank number previews and prints every employee's sheet
        x.Verificacoes.clear();
        x.FocoAposSaida = "edNuEmpregado";
        x.UsaDtEmissao = true;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("FichaEmpregado", &TfdmRave::FichaEmpregado, t.Texto("edNuEmpregado"), s.DtEmissao,
                         QString(), false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfFichaEmpregador", "Ficha do Empregador", "EMPREGADOR", 490);
        x.CampoNumero = "";
        x.Consulta = D::TConsulta::Nenhuma;
        x.Empregador = true;
        x.CPFCTPS = x.Local = x.Polegar = false;
        x.Dicas = {QStringLiteral("Deixe o campo \"Empregador\" em branco para imprimir todos"),
                   QStringLiteral("os empregadores.")};
        // a blank code previews and prints every employer's sheet
        x.Verificacoes.clear();
        x.FocoAposSaida = "edCodigo";
        x.UsaDtEmissao = true;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("FichaEmpregador", &TfdmRave::FichaEmpregador, t.Texto("edCodigo"), s.DtEmissao, QString(),
                         false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfMovFinanceiro", "Movimento Financeiro", "MOVIMENTO FINANCEIRO", 460);
        x.Consulta = D::TConsulta::NomeCPFCTPS;
        x.Local = x.Polegar = false;
        x.Campos = {{TC::Texto, "edMes", "Mês", "lbMes", "{mes}", 2}, {TC::Texto, "edAno", "Ano", "lbAno", "{ano}", 4}};
        x.Verificacoes << D::TVerificacao{"edMes", TT::Vazio, "Forneça o mês de referência!"}
                       << D::TVerificacao{"edAno", TT::Vazio, "Forneça o ano de referência!"};
        x.Numeros = {{"edMes", "Mês", 1, 12}, {"edAno", "Ano", 1, 9999}};
        x.AvisaSemDados = true;
        x.UsaDtEmissao = true;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("MovimentoFinanceiro", &TfdmRave::MovimentoFinanceiro, t.Texto("edNuEmpregado"),
                         t.Texto("edAno"), t.Texto("edMes"), s.DtEmissao, QString(), false, s.Visualizar, s.Imprimir,
                         s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfAdvertencia", "Carta de Advertência/Suspensão", "", 430);
        x.Campos = {{TC::Texto, "edMotivo", "Motivo", "lbMotivo", "", 200},
                    {TC::Texto, "edNuDias", "Número de dias de suspensão (previsto)", "lbNuDias", "1", 3},
                    {TC::Data, "edDtSuspensao", "Início da Suspensão", "lbDtSuspensao", "", 0, {}, true}};
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("CartaAdvertenciaSuspensao", &TfdmRave::CartaAdvertenciaSuspensao, t.TipoFormulario,
                         t.Texto("edMotivo"), t.Texto("edNuDias"), t.Texto("edDtSuspensao"), t.Texto("edNuEmpregado"),
                         t.Texto("edLocalData"), QString(), t.Marcado("chkSemPolegar"), false, s.Visualizar,
                         s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfSolicitacaoAbono", "Solicitação de Abono", "SOLICITAÇÃO DE ABONO", 370);
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("SolicitacaoAbonoPecuniario", &TfdmRave::SolicitacaoAbonoPecuniario, t.Texto("edNuEmpregado"),
                         t.Texto("edLocalData"), QString(), t.Marcado("chkSemPolegar"), false, s.Visualizar,
                         s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfReciboGenerico", "Recibo Genérico", "", 340);
        x.Grupo = "";
        x.CampoNumero = "";
        x.Consulta = D::TConsulta::Nenhuma;
        x.CPFCTPS = x.Local = x.Polegar = x.Copias = false;
        x.Campos = {{TC::Texto, "edDe", "De", "lbDe", "", 100},
                    {TC::Texto, "edPara", "Para", "lbPara", "", 100},
                    {TC::Valor, "edValor", "Valor", "lbValor"},
                    {TC::Rico, "richReferenteA", "Referente a:", "lbReferenteA"},
                    {TC::Texto, "edLocal", "Local", "lbLocal", "", 100},
                    {TC::Data, "edData", "Data", "lbData", "{hoje}"}};
        x.Verificacoes = {{"edDe", TT::Vazio, "Forneça o nome do emitente!"},
                          {"edPara", TT::Vazio, "Forneça o nome do favorecido!"},
                          {"richReferenteA", TT::SemLinhas, "Preencha o campo \"Referente a:\"!"},
                          {"edValor", TT::ValorZero, "Forneça um valor para o recibo!"},
                          {"edLocal", TT::Vazio, "Preencha o campo \"Local\"!"}};
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            auto *valor = qobject_cast<TqxEdit *>(t.Campo(QStringLiteral("edValor")));
            return Chama("ReciboGenerico", &TfdmRave::ReciboGenerico, t.Texto("edDe"), t.Texto("edPara"),
                         t.Texto("edLocal"), t.Texto("edData"), QString(), t.Texto("richReferenteA"),
                         valor->GetValueFloat(), true, false, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    {
        D x = carta("TfHistoricoFaltas", "Histórico de Faltas", "HISTÓRICO DE FALTAS", 506);
        x.CampoNumero = "edMatricula";
        x.Consulta = D::TConsulta::Faltas;
        x.Empregador = true;
        x.CPFCTPS = x.Local = x.Polegar = false;
        x.Campos = {{TC::Texto, "edAno", "Ano", "lbAno", "{ano}", 4}};
        x.Verificacoes = {{"edCodigo", TT::Zero, "Forneça o código do empregador!"},
                          {"edAno", TT::Zero, "Forneça o ano de referência!"}};
        x.Numeros = {{"edAno", "Ano", 1, 9999}};
        x.AvisaSemDados = true;
        x.UsaDtEmissao = true;
        x.Relatorio = [](TfPedidoDocumento &t, const TSaidaPedido &s) {
            return Chama("HistoricoFaltas", &TfdmRave::HistoricoFaltas, t.Texto("edMatricula"),
                         t.Texto("edNoEmpregado"), t.Texto("edCodigo"), t.Texto("edNoEmpregador"), t.Texto("edAno"),
                         s.DtEmissao, QString(), true, s.Visualizar, s.Imprimir, s.Copias);
        };
        d << x;
    }
    return d;
}

bool ehRecibo(const TDefinicaoPedido &d)
{
    return qstrcmp(d.Classe, "TfReciboGenerico") == 0;
}

// The value a field shows when the screen opens.
QString valorInicial(const char *valor)
{
    const QString v = QString::fromUtf8(valor);
    if (v == u"{ano}")
        return QString::number(Hoje().year());
    if (v == u"{mes}")
        return QString::number(Hoje().month());
    if (v == u"{hoje}")
        return HojeTexto();
    return v;
}

const QString secaoRecibo = QStringLiteral("ReciboGenerico");
} // namespace

const QList<TDefinicaoPedido> &DefinicoesPedidos()
{
    static const QList<TDefinicaoPedido> d = montaDefinicoes();
    return d;
}

const TDefinicaoPedido &DefinicaoPedido(const QString &classe)
{
    for (const TDefinicaoPedido &d : DefinicoesPedidos())
        if (QLatin1String(d.Classe) == classe)
            return d;
    throw EKelvaran(QStringLiteral("Tela desconhecida: ") + classe);
}

// ---------------------------------------------------------------------------
// The screen

TfPedidoDocumento::TfPedidoDocumento(const TDefinicaoPedido &definicao, QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDef(definicao), prvDm(dm)
{
    setObjectName(QString::fromLatin1(prvDef.Classe).mid(1));
    HelpContext = prvDef.Ajuda;
    Sizeable = false;

    auto *l = new QVBoxLayout(this);
    lbTipo = new QLabel(QString::fromUtf8(prvDef.Titulo), this);
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    QFont f = lbTipo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbTipo->setFont(f);
    lbTipo->setVisible(!ehRecibo(prvDef));
    l->addWidget(lbTipo);

    QWidget *grupo;
    if (*prvDef.Grupo) {
        gbGrupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
        gbGrupo->setObjectName(QLatin1String(prvDef.Grupo));
        grupo = gbGrupo;
    } else {
        grupo = new QWidget(this);
    }
    l->addWidget(grupo);
    auto *g = new QGridLayout(grupo);
    g->setColumnStretch(2, 1);
    int linha = 0;
    auto guarda = [this](QWidget *w) {
        prvCampos.insert(w->objectName(), w);
        if (auto *e = qobject_cast<TqxEdit *>(w))
            e->SetEnterAsTab(true);
    };
    auto rotulo = [&](const QString &texto, const char *nome) {
        auto *lb = new QLabel(texto, grupo);
        if (nome && *nome) {
            lb->setObjectName(QLatin1String(nome));
            prvCampos.insert(lb->objectName(), lb);
        }
        return lb;
    };

    auto blocoEmpregador = [&] {
        edCodigo = kvparametros::Codigo(grupo, "edCodigo");
        edNoEmpregador = kvparametros::Leitura(grupo, "edNoEmpregador");
        edCodigo->setFixedWidth(90);
        guarda(edCodigo);
        guarda(edNoEmpregador);
        g->addWidget(rotulo(QStringLiteral("Empregador"), "lbCodigo"), linha, 0);
        g->addWidget(edCodigo, linha, 1);
        g->addWidget(edNoEmpregador, linha, 2);
        ++linha;
    };
    if (prvDef.Empregador)
        blocoEmpregador();
    if (*prvDef.CampoNumero) {
        edNumero = kvparametros::Codigo(grupo, prvDef.CampoNumero);
        edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
        edNumero->setFixedWidth(90);
        guarda(edNumero);
        guarda(edNoEmpregado);
        g->addWidget(rotulo(QStringLiteral("Empregado"), "lbNuEmpregado"), linha, 0);
        g->addWidget(edNumero, linha, 1);
        g->addWidget(edNoEmpregado, linha, 2);
        ++linha;
    }
    if (prvDef.CPFCTPS) {
        edCPF = kvparametros::Leitura(grupo, "edCPF");
        edCTPS = kvparametros::Leitura(grupo, "edCTPS");
        edCPF->setFixedWidth(130);
        guarda(edCPF);
        guarda(edCTPS);
        auto *h = new QHBoxLayout;
        h->addWidget(edCPF);
        h->addWidget(rotulo(QStringLiteral("CTPS"), "lbCTPS"));
        h->addWidget(edCTPS, 1);
        g->addWidget(rotulo(QStringLiteral("CPF"), "lbCPF"), linha, 0);
        g->addLayout(h, linha, 1, 1, 2);
        ++linha;
    }

    for (const TDefinicaoPedido::TCampo &c : prvDef.Campos) {
        const QString texto = QString::fromUtf8(c.Rotulo);
        QWidget *w = nullptr;
        QLabel *lb = nullptr;
        switch (c.Tipo) {
        case TC::Texto: {
            auto *e = kvparametros::Texto(grupo, c.Nome, c.Tamanho);
            if (c.Tamanho > 0 && c.Tamanho <= 4)
                e->setFixedWidth(c.Tamanho <= 2 ? 50 : 70);
            if (c.Valor[0] != '{')
                e->setText(QString::fromUtf8(c.Valor));
            w = e;
            // month and year boxes step with arrows between their limits
            for (const TDefinicaoPedido::TNumero &n : prvDef.Numeros)
                if (qstrcmp(n.Campo, c.Nome) == 0) {
                    guarda(e);
                    const QByteArray nome = "UpDown" + QByteArray(c.Nome).mid(2);
                    w = kvparametros::ComSetas(e, nome.constData(), n.Minimo, n.Maximo, grupo);
                }
            break;
        }
        case TC::Data: {
            auto *e = kvparametros::Data(grupo, c.Nome);
            e->setFixedWidth(120);
            w = e;
            break;
        }
        case TC::Valor: {
            auto *e = new TqxEditButton(grupo);
            e->setObjectName(QLatin1String(c.Nome));
            e->SetEditType(etFloat);
            e->SetEditPrecision(2);
            e->SetEditAlign(eaRight);
            e->SetControlType(ctCalculator);
            e->setFixedWidth(140);
            w = e;
            break;
        }
        case TC::Rico: {
            auto *e = new QTextEdit(grupo);
            e->setObjectName(QLatin1String(c.Nome));
            e->setAcceptRichText(false);
            e->setTabChangesFocus(true);
            e->setFixedHeight(90);
            w = e;
            break;
        }
        case TC::Marca: {
            auto *k = new QCheckBox(texto, grupo);
            k->setObjectName(QLatin1String(c.Nome));
            k->setChecked(QLatin1String(c.Valor) == QLatin1String("S"));
            w = k;
            break;
        }
        case TC::Radios: {
            auto *r = new QGroupBox(texto, grupo);
            r->setObjectName(QLatin1String(c.Nome));
            auto *lr = new QVBoxLayout(r);
            for (int i = 0; i < c.Itens.size(); ++i) {
                auto *b = new QRadioButton(c.Itens[i], r);
                b->setObjectName(QLatin1String(c.Nome) + QString::number(i));
                b->setChecked(i == 0);
                lr->addWidget(b);
            }
            w = r;
            break;
        }
        }
        guarda(w);
        if (c.Tipo == TC::Marca || c.Tipo == TC::Radios) {
            g->addWidget(w, linha, 0, 1, 3);
        } else {
            lb = rotulo(texto, c.NomeRotulo);
            g->addWidget(lb, linha, 0, c.Tipo == TC::Rico ? Qt::Alignment(Qt::AlignTop) : Qt::Alignment());
            if (c.Tipo == TC::Texto && c.Tamanho > 4)
                g->addWidget(w, linha, 1, 1, 2);
            else if (c.Tipo == TC::Rico)
                g->addWidget(w, linha, 1, 1, 2);
            else
                g->addWidget(w, linha, 1);
        }
        if (c.Oculto) {
            w->setVisible(false);
            if (lb)
                lb->setVisible(false);
        }
        ++linha;
    }

    if (prvDef.Local) {
        edLocalData = kvparametros::Texto(grupo, "edLocalData", 100);
        guarda(edLocalData);
        g->addWidget(rotulo(QStringLiteral("Local e Data"), "lbLocalData"), linha, 0);
        g->addWidget(edLocalData, linha, 1, 1, 2);
        ++linha;
    }
    if (prvDef.Copias || prvDef.Polegar) {
        auto *h = new QHBoxLayout;
        if (prvDef.Copias) {
            edNuCopias = kvparametros::Copias(grupo);
            edNuCopias->setFixedWidth(60);
            prvCampos.insert(edNuCopias->objectName(), edNuCopias);
            g->addWidget(rotulo(QStringLiteral("Cópias"), "lbNuCopias"), linha, 0);
            h->addWidget(edNuCopias);
        }
        if (prvDef.Polegar) {
            chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), grupo);
            chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
            chkSemPolegar->setChecked(true);
            prvCampos.insert(chkSemPolegar->objectName(), chkSemPolegar);
            h->addSpacing(20);
            h->addWidget(chkSemPolegar);
        }
        h->addStretch(1);
        g->addLayout(h, linha, 1, 1, 2);
        ++linha;
    }
    for (const QString &dica : prvDef.Dicas) {
        auto *lb = new QLabel(dica, grupo);
        g->addWidget(lb, linha++, 0, 1, 3);
    }

    l->addStretch(1);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(620, 0)));

    if (edNumero) {
        connect(edNumero, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNumeroBtnClick(); }));
        connect(edNumero, &TqxEdit::OnExit, this, Protegido([this] { edNumeroExit(); }));
    }
    if (edCodigo) {
        connect(edCodigo, &TqxEditButton::OnBtnClick, this, Protegido([this] { edCodigoBtnClick(); }));
        connect(edCodigo, &TqxEdit::OnExit, this, Protegido([this] { edCodigoExit(); }));
    }
    // the reference letter rewrites the place line when the addressee is left
    if (auto *dest = qobject_cast<TqxEdit *>(Campo(QStringLiteral("edDestinatario"))))
        connect(dest, &TqxEdit::OnExit, this, Protegido([this] { edNumeroExit(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(true); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(false); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfPedidoDocumento::~TfPedidoDocumento()
{
    // the bitmaps made from employee photographs for the record sheets
    if (qstrcmp(prvDef.Classe, "TfFichaEmpregado") == 0 && !glbPastaTemp.isEmpty())
        ApagaArquivosPasta(glbPastaTemp, QStringLiteral("#tmp#*.bmp"));
}

TfdmKelvaran &TfPedidoDocumento::Banco() const
{
    return kvguias::Banco(prvDm);
}

QWidget *TfPedidoDocumento::Campo(const QString &nome) const
{
    return prvCampos.value(nome);
}

QString TfPedidoDocumento::Texto(const QString &nome) const
{
    QWidget *w = Campo(nome);
    // an emptied code box reads "0": no employer or employee typed
    if (w && (w == edNumero || w == edCodigo))
        return kvparametros::CodigoInformado(static_cast<QLineEdit *>(w)->text());
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *r = qobject_cast<QTextEdit *>(w))
        return r->toPlainText();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return s->text();
    return QString();
}

bool TfPedidoDocumento::Marcado(const QString &nome) const
{
    auto *k = qobject_cast<QCheckBox *>(Campo(nome));
    return k && k->isChecked();
}

int TfPedidoDocumento::ItemMarcado(const QString &nome) const
{
    QWidget *g = Campo(nome);
    if (!g)
        return -1;
    const QList<QRadioButton *> itens = g->findChildren<QRadioButton *>();
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i]->isChecked())
            return i;
    return -1;
}

bool TfPedidoDocumento::Visivel(const QString &nome) const
{
    QWidget *w = Campo(nome);
    return w && !w->isHidden();
}

void TfPedidoDocumento::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QString::fromUtf8(prvDef.Caption));
}

void TfPedidoDocumento::FormShow()
{
    TfFormPadrao::FormShow();
    for (const TDefinicaoPedido::TCampo &c : prvDef.Campos)
        if (c.Valor[0] == '{')
            if (auto *e = qobject_cast<QLineEdit *>(Campo(QLatin1String(c.Nome))))
                e->setText(valorInicial(c.Valor));
    if (ehRecibo(prvDef)) {
        for (const char *chave : {"De", "Para", "Local"}) {
            QString valor;
            LeIni(glbArquivoIni, secaoRecibo, QLatin1String(chave), QString(), valor);
            qobject_cast<QLineEdit *>(Campo(QStringLiteral("ed") + QLatin1String(chave)))->setText(valor);
        }
        qobject_cast<QLineEdit *>(Campo(QStringLiteral("edValor")))->clear();
        qobject_cast<QTextEdit *>(Campo(QStringLiteral("richReferenteA")))->clear();
    }
}

void TfPedidoDocumento::FormClose()
{
    if (ehRecibo(prvDef))
        for (const char *chave : {"De", "Para", "Local"})
            GravaIni(glbArquivoIni, secaoRecibo, QLatin1String(chave), Texto(QStringLiteral("ed") + QLatin1String(chave)));
    TfFormPadrao::FormClose();
    if (LimpaGlobal)
        LimpaGlobal();
}

void TfPedidoDocumento::MostraMensagemFoco(const QString &mensagem, const char *campo)
{
    ShowMessage(mensagem);
    if (QWidget *w = Campo(QLatin1String(campo)))
        w->setFocus();
}

void TfPedidoDocumento::edNumeroExit()
{
    using TCons = TDefinicaoPedido::TConsulta;
    const int numero = edNumero->GetValueInteger();
    if (numero == 0) {
        // CPF, CTPS and place keep what a previous employee left
        edNoEmpregado->clear();
        return;
    }
    TfdmKelvaran &dm = Banco();
    const char *campo = prvDef.CampoNumero;
    switch (prvDef.Consulta) {
    case TCons::Nenhuma:
        return;
    case TCons::NomeRegras: {
        const QString nome = RecuperaEmpregado(dm, QString::number(numero), QStringLiteral("NOME"));
        if (nome.isEmpty()) {
            edNoEmpregado->clear();
            ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {edNumero->text()});
            edNumero->setFocus();
            return;
        }
        edNoEmpregado->setText(nome);
        return;
    }
    case TCons::Faltas: {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Codigo from Empregad where Matricula = ?"), {numero});
        if (!q.next()) {
            edCodigo->clear();
            edNoEmpregador->clear();
            edNoEmpregado->clear();
            MostraMensagemFoco(QStringLiteral("Empregado não registrado!"), campo);
            return;
        }
        edNoEmpregado->setText(q.value(0).toString());
        const QString codigo = q.value(1).toString();
        edCodigo->setText(codigo);
        edNoEmpregador->setText(RecuperaEmpregador(dm, codigo, QStringLiteral("Nome")));
        return;
    }
    default:
        break;
    }
    const bool documentos = prvDef.Consulta == TCons::Carta || prvDef.Consulta == TCons::NomeCPFCTPS;
    TConsultaBanco q = dm.Executa(documentos ? QStringLiteral("select Nome, CPF, CTPS from Empregad where Matricula = ?")
                                        : QStringLiteral("select Nome from Empregad where Matricula = ?"),
                             {numero});
    if (!q.next()) {
        // what was shown of the employee typed before goes (the place line,
        // the employer's, stays)
        edNoEmpregado->clear();
        if (documentos && edCPF) {
            edCPF->clear();
            edCTPS->clear();
        }
        MostraMensagemFoco(QStringLiteral("Empregado não registrado!"), campo);
        return;
    }
    edNoEmpregado->setText(q.value(0).toString());
    if (documentos && edCPF) {
        edCPF->setText(TextoCPF(q.value(1).toString()));
        edCTPS->setText(q.value(2).toString());
    }
    if (!edLocalData)
        return;
    TConsultaBanco p = dm.Executa(QStringLiteral("select p.Cidade, p.Estado from Empregdr p, Empregad e "
                                            " where p.Codigo = e.Codigo and e.Matricula = ?"),
                             {numero});
    if (p.next())
        edLocalData->setText(kvselecao::LocalData(p.value(0).toString(), p.value(1).toString(), Hoje()));
}

void TfPedidoDocumento::edNumeroBtnClick()
{
    // the absence list lists only the employees of the employer typed
    const std::optional<int> codigo = prvDef.Consulta == TDefinicaoPedido::TConsulta::Faltas
                                          ? TfEmpregadoPesquisar::CodigoEmpregador(edCodigo->text())
                                          : std::nullopt;
    kvparametros::Escolhe(edNumero, [&] { return TfEmpregadoPesquisar::Escolhe(this, codigo); },
                          [this] { edNumeroExit(); });
    if (*prvDef.FocoAposPesquisa)
        if (QWidget *w = Campo(QLatin1String(prvDef.FocoAposPesquisa)))
            w->setFocus();
}

void TfPedidoDocumento::edCodigoExit()
{
    const int codigo = edCodigo->GetValueInteger();
    if (codigo == 0) {
        edNoEmpregador->clear();
        return;
    }
    TConsultaBanco q = Banco().Executa(QStringLiteral("select Nome from Empregdr where Codigo = ?"), {codigo});
    if (!q.next()) {
        if (prvDef.Consulta == TDefinicaoPedido::TConsulta::Faltas)
            edNoEmpregador->clear();
        MostraMensagemFoco(QStringLiteral("Empregador não registrado!"), "edCodigo");
        return;
    }
    edNoEmpregador->setText(q.value(0).toString());
}

void TfPedidoDocumento::edCodigoBtnClick()
{
    kvparametros::Escolhe(edCodigo, [this] { return TfEmpregadorPesquisar::Escolhe(this); },
                          [this] { edCodigoExit(); });
}

namespace {

// While it lives, a document of many rows (the record sheets of every
// employee) shows its pace as the long runs do: a progress window that
// appears when the document takes more than half a second, the screens kept
// painting meanwhile, and its "Cancelar" stopping the document.
class TAndamentoPedido
{
public:
    // the module the report call goes to (none while a listener answers)
    TAndamentoPedido(QWidget *tela, const QString &titulo)
        : prvModulo(OuvintePedidos() ? nullptr : &kvpedidos::Modulo())
    {
        if (!prvModulo)
            return;
        prvAnterior = prvModulo->Andamento;
        prvModulo->Andamento = [this, tela, titulo](int feitos, int total) {
            if (!prvJanela) {
                prvJanela = std::make_unique<QProgressDialog>(QStringLiteral("Gerando o documento..."),
                                                              QStringLiteral("Cancelar"), 0, total, tela);
                prvJanela->setObjectName(QStringLiteral("dlgProgresso"));
                prvJanela->setWindowTitle(titulo);
                prvJanela->setWindowModality(Qt::ApplicationModal);
                prvJanela->setMinimumDuration(500);
                prvJanela->setValue(0);
            }
            prvJanela->setMaximum(total);
            prvJanela->setValue(feitos);
            QCoreApplication::processEvents(prvJanela->isVisible() ? QEventLoop::AllEvents
                                                                   : QEventLoop::ExcludeUserInputEvents);
            return !prvJanela->wasCanceled();
        };
    }
    ~TAndamentoPedido()
    {
        if (prvModulo)
            prvModulo->Andamento = prvAnterior;
    }
    TAndamentoPedido(const TAndamentoPedido &) = delete;
    TAndamentoPedido &operator=(const TAndamentoPedido &) = delete;

private:
    TfdmRave *prvModulo;
    std::function<bool(int, int)> prvAnterior;
    std::unique_ptr<QProgressDialog> prvJanela;
};

} // namespace

bool TfPedidoDocumento::Verifica()
{
    for (const TDefinicaoPedido::TVerificacao &v : prvDef.Verificacoes) {
        QWidget *w = Campo(QLatin1String(v.Campo));
        const QString texto = Texto(QLatin1String(v.Campo));
        bool falha = false;
        switch (v.Teste) {
        case TT::Vazio:
            falha = texto.trimmed().isEmpty();
            break;
        case TT::Zero:
            falha = qobject_cast<TqxEdit *>(w)->GetValueInteger() == 0;
            break;
        case TT::AnoZero: {
            // a text that is no number is named by the number check after
            bool ok = false;
            falha = texto.trimmed().toInt(&ok) == 0 && ok;
            break;
        }
        case TT::SemLinhas:
            falha = texto.isEmpty();
            break;
        case TT::ValorZero:
            falha = qobject_cast<TqxEdit *>(w)->GetValueFloat() == 0;
            break;
        }
        if (falha) {
            if (w == edNumero && v.Teste == TT::Vazio)
                edNoEmpregado->clear();
            MostraMensagemFoco(QString::fromUtf8(v.Mensagem), v.Campo);
            return false;
        }
    }
    for (const TDefinicaoPedido::TNumero &n : prvDef.Numeros)
        if (!kvpedidos::NumeroCampo(Campo(QLatin1String(n.Campo)), QString::fromUtf8(n.Rotulo), n.Minimo, n.Maximo))
            return false;
    return true;
}

void TfPedidoDocumento::btnImprimirClick(bool imprimir)
{
    if (ehRecibo(prvDef))
        qxConcluiEdicao(this);
    if (!Verifica())
        return;
    if (ehRecibo(prvDef)) {
        auto *data = qobject_cast<QLineEdit *>(Campo(QStringLiteral("edData")));
        if (data->text().trimmed().isEmpty())
            data->setText(HojeTexto());
    }
    TSaidaPedido s;
    s.Imprimir = imprimir;
    s.Visualizar = !imprimir;
    s.Copias = imprimir ? (edNuCopias ? edNuCopias->value() : 1) : 0;
    if (prvDef.UsaDtEmissao) {
        const std::optional<QString> emissao = kvpedidos::DataEmissao();
        if (!emissao)
            return;
        s.DtEmissao = *emissao;
    }
    QString resultado;
    {
        const TAndamentoPedido andamento(this, windowTitle());
        resultado = prvDef.Relatorio(*this, s);
    }
    if (prvDef.AvisaSemDados && resultado.isEmpty())
        ShowMessage(QStringLiteral("Sem dados para visualizar/imprimir!"));
    if (*prvDef.FocoAposSaida)
        if (QWidget *w = Campo(QLatin1String(prvDef.FocoAposSaida)))
            w->setFocus();
}

// ---------------------------------------------------------------------------
// The screens

#define KV_PEDIDO_DEF(N)                                                                                          \
    Tf##N *f##N = nullptr;                                                                                         \
    Tf##N::Tf##N(QWidget *parent, TfdmKelvaran *dm)                                                               \
        : TfPedidoDocumento(DefinicaoPedido(QStringLiteral("Tf" #N)), parent, dm)                                  \
    {                                                                                                               \
        LimpaGlobal = [this] {                                                                                      \
            if (f##N == this)                                                                                       \
                f##N = nullptr;                                                                                     \
        };                                                                                                          \
    }                                                                                                               \
    Tf##N::~Tf##N()                                                                                                 \
    {                                                                                                               \
        if (f##N == this)                                                                                           \
            f##N = nullptr;                                                                                         \
    }

KV_PEDIDO_DEF(PedidoDemissao)
KV_PEDIDO_DEF(ExtratoSalarios)
KV_PEDIDO_DEF(CTPS)
KV_PEDIDO_DEF(ValeTransporte)
KV_PEDIDO_DEF(CartaReferencia)
KV_PEDIDO_DEF(DeclaracaoQuitacao)
KV_PEDIDO_DEF(CartaAbandono)
KV_PEDIDO_DEF(FichaEmpregado)
KV_PEDIDO_DEF(FichaEmpregador)
KV_PEDIDO_DEF(MovFinanceiro)
KV_PEDIDO_DEF(Advertencia)
KV_PEDIDO_DEF(SolicitacaoAbono)
KV_PEDIDO_DEF(ReciboGenerico)
KV_PEDIDO_DEF(HistoricoFaltas)
