#include "reports/uListaEmpregados.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/kvPlanilhaLista.h"
#include "reports/uPedidosDocumento.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlRecord>
#include <QVBoxLayout>

TfListaEmpregados *fListaEmpregados = nullptr;

namespace {
const QString prefixoPlanilha = QStringLiteral("Lista_Empregados_Empregador_");

// A date column as a short date ("" when null).
QString dataCurta(const QVariant &v)
{
    if (v.isNull())
        return QString();
    const QDate d = v.typeId() == QMetaType::QString ? QDate::fromString(v.toString().left(10), Qt::ISODate)
                                                     : v.toDate();
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

TfListaEmpregados::TfListaEmpregados(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fListaEmpregados"));
    HelpContext = 480;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lbTipo = new QLabel(QStringLiteral("LISTA DE EMPREGADOS POR EMPREGADOR"), this);
    lbTipo->setObjectName(QStringLiteral("lbTipo"));
    QFont f = lbTipo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    lbTipo->setFont(f);
    l->addWidget(lbTipo);
    gbDadosFormulario = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    gbDadosFormulario->setObjectName(QStringLiteral("gbDadosFormulario"));
    QWidget *p = gbDadosFormulario;
    auto *g = new QGridLayout(p);
    edCodigo = kvparametros::Codigo(p, "edCodigo");
    edCodigo->setFixedWidth(90);
    edNoEmpregador = kvparametros::Leitura(p, "edNoEmpregador");
    edPastaPlanilha = kvparametros::Texto(p, "edPastaPlanilha", 0);
    edNomePlanilha = kvparametros::Texto(p, "edNomePlanilha", 0);
    for (TqxEdit *e : {static_cast<TqxEdit *>(edCodigo), edPastaPlanilha, edNomePlanilha})
        e->SetEnterAsTab(true);
    edNuCopias = kvparametros::Copias(p);
    edNuCopias->setFixedWidth(60);
    chkExcel = new QCheckBox(QStringLiteral("Exibir a planilha ao finalizar"), p);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
    g->addWidget(new QLabel(QStringLiteral("Empregador"), p), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Deixe o campo \"Empregador\" em branco para listar todos"), p), 1, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("os empregadores."), p), 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Pasta onde será gravada a planilha"), p), 3, 0);
    g->addWidget(edPastaPlanilha, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nome da planilha"), p), 4, 0);
    g->addWidget(edNomePlanilha, 4, 1, 1, 2);
    auto *h = new QHBoxLayout;
    h->addWidget(edNuCopias);
    h->addSpacing(24);
    h->addWidget(chkExcel);
    h->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), p), 5, 0);
    g->addLayout(h, 5, 1, 1, 2);
    g->setColumnStretch(2, 1);
    l->addWidget(gbDadosFormulario);
    l->addStretch(1);
    auto *botoes = kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair);
    btnExcel = new QPushButton(QStringLiteral("Planilha"), this);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    botoes->insertWidget(3, btnExcel);
    l->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(660, 0)));

    connect(edCodigo, &TqxEditButton::OnBtnClick, this, Protegido([this] { edCodigoBtnClick(); }));
    connect(edCodigo, &TqxEdit::OnExit, this, Protegido([this] { edCodigoExit(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(true); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(false); }));
    connect(btnExcel, &QPushButton::clicked, this, Protegido([this] { btnExcelClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfListaEmpregados::~TfListaEmpregados()
{
    if (fListaEmpregados == this)
        fListaEmpregados = nullptr;
}

TfdmKelvaran &TfListaEmpregados::Banco() const
{
    return kvguias::Banco(prvDm);
}

void TfListaEmpregados::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Lista de Empregados"));
}

void TfListaEmpregados::FormShow()
{
    TfFormPadrao::FormShow();
    edPastaPlanilha->setText(kvguias::PastaDocumentos());
    // the name of the worksheet of every employer until a code is left
    if (edNomePlanilha->text().isEmpty())
        edNomePlanilha->setText(prefixoPlanilha + QStringLiteral("Todos.xlsx"));
}

void TfListaEmpregados::FormClose()
{
    TfFormPadrao::FormClose();
    if (fListaEmpregados == this)
        fListaEmpregados = nullptr;
}

void TfListaEmpregados::edCodigoExit()
{
    const int codigo = edCodigo->GetValueInteger();
    edNomePlanilha->setText(prefixoPlanilha + (codigo == 0 ? QStringLiteral("Todos") : QString::number(codigo)) +
                            QStringLiteral(".xlsx"));
    kvparametros::MostraEmpregador(Banco(), edCodigo, edNoEmpregador);
}

void TfListaEmpregados::edCodigoBtnClick()
{
    kvparametros::Escolhe(edCodigo, [this] { return TfEmpregadorPesquisar::Escolhe(this); },
                          [this] { edCodigoExit(); });
}

void TfListaEmpregados::btnImprimirClick(bool imprimir)
{
    const std::optional<QString> emissao = kvpedidos::DataEmissao();
    if (!emissao)
        return;
    const QString dtEmissao = *emissao;
    QString sql = QStringLiteral("select Codigo from Empregdr where Codigo is not null ");
    QVariantList parametros;
    if (!kvparametros::CodigoInformado(edCodigo->text()).isEmpty()) {
        sql += QStringLiteral(" and Codigo = ? ");
        parametros << edCodigo->GetValueInteger();
    } else {
        sql += QStringLiteral(" order by Codigo ");
    }
    TConsultaBanco q = Banco().Executa(sql, parametros);
    QStringList codigos;
    while (q.next())
        codigos << q.value(0).toString();
    if (codigos.isEmpty()) {
        ShowMessage(QStringLiteral("Não existem dados no período indicado."));
        edCodigo->setFocus();
        return;
    }
    // one document per employer, employers without employees included
    for (const QString &codigo : codigos)
        kvpedidos::Chama("ListaEmpregados", &TfdmRave::ListaEmpregados, codigo, dtEmissao, QString(), false,
                         !imprimir, imprimir, imprimir ? edNuCopias->value() : 0);
    edCodigo->setFocus();
}

void TfListaEmpregados::btnExcelClick()
{
    qxConcluiEdicao(this);
    const QString arquivo = GeraPlanilha();
    if (!arquivo.isEmpty())
        ConcluiPlanilha(this, arquivo, chkExcel->isChecked());
}

QString TfListaEmpregados::GeraPlanilha()
{
    using kvplanilha::CorTema;
    using kvplanilha::TEstilo;
    const std::optional<QString> nome = kvparametros::NomePlanilha(edNomePlanilha);
    if (!nome)
        return QString();
    QString sql = QStringLiteral(
        "select distinct e.Nome as Nome_Empregado, e.Matricula, e.CTPS, e.CPF as CPF_Empregado, e.Dt_Admissao, "
        " e.Dt_Demissao, e.Salario, p.Nome as Nome_Empregador from Empregad e, Empregdr p where e.Codigo = p.Codigo ");
    QVariantList parametros;
    if (!kvparametros::CodigoInformado(edCodigo->text()).isEmpty()) {
        sql += QStringLiteral(" and p.Codigo = ? ");
        parametros << edCodigo->GetValueInteger();
    }
    sql += QStringLiteral(" order by Nome_Empregador, Nome_Empregado ");
    QList<QSqlRecord> linhas;
    try {
        TConsultaBanco q = Banco().Executa(sql, parametros);
        while (q.next())
            linhas << q.record();
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar dados empregador/empregado!"));
    }

    const QString pasta = edPastaPlanilha->text().trimmed().isEmpty() ? kvguias::PastaDocumentos()
                                                                      : IncluiBarra(edPastaPlanilha->text());
    const QString arquivo = pasta + *nome;

    auto estilo = [](const char *numero, int alinhamento, qint64 fundo, bool borda) {
        TEstilo e;
        e.Numero = QLatin1String(numero);
        e.Alinhamento = alinhamento;
        e.Fundo = fundo;
        e.BordaFina = borda;
        return e;
    };
    const TEstilo empregador = estilo("@", 1, CorTema(0, -0.249977111117893), false);
    const TEstilo cabecalho = estilo("@", 1, CorTema(0, -0.149998474074526), true);
    const TEstilo cabecalhoSalario = estilo("#,##0.00", 2, CorTema(0, -0.149998474074526), true);
    const TEstilo texto = estilo("@", 1, -1, false);
    const TEstilo salario = estilo("#,##0.00", 2, -1, false);

    kvplanilha::TPlanilhaLista p;
    const int larguras[] = {12800, 5120, 7680, 5120, 5120};
    for (int c = 0; c < 5; ++c)
        p.Largura(c + 1, larguras[c]);
    auto grupo = [&](int linha, const QString &nome) {
        p.Estilo(linha, 1, 5, empregador);
        p.Escreve(linha, 1, QStringLiteral("Empregador: ") + nome, empregador);
        const char *titulos[] = {"Empregado", "Salário Atual", "CTPS", "Dt. Admissão", "Dt. Rescisão"};
        for (int c = 0; c < 5; ++c)
            p.Escreve(linha + 1, c + 1, QString::fromUtf8(titulos[c]), c == 1 ? cabecalhoSalario : cabecalho);
    };
    QString atual = linhas.isEmpty() ? QString() : linhas.first().value(QStringLiteral("Nome_Empregador")).toString();
    grupo(6, atual);
    int linha = 7;
    for (const QSqlRecord &r : linhas) {
        const QString nomeEmpregador = r.value(QStringLiteral("Nome_Empregador")).toString();
        if (nomeEmpregador != atual) {
            linha += 2;
            grupo(linha, nomeEmpregador);
            ++linha;
            atual = nomeEmpregador;
        }
        ++linha;
        p.Escreve(linha, 1, r.value(QStringLiteral("Nome_Empregado")).toString(), texto);
        p.Escreve(linha, 2, r.value(QStringLiteral("Salario")).toDouble(), salario);
        p.Escreve(linha, 3, r.value(QStringLiteral("CTPS")).toString(), texto);
        p.Escreve(linha, 4, dataCurta(r.value(QStringLiteral("Dt_Admissao"))), texto);
        p.Escreve(linha, 5, dataCurta(r.value(QStringLiteral("Dt_Demissao"))), texto);
    }
    p.BordaInferior(linha, 1, 5);
    p.Titulo(5, QStringLiteral("Lista de Empregados por Empregador"), Agora());
    p.Grava(arquivo);
    return arquivo;
}
