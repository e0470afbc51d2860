#include "timesheet/uFolhaPonto.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/udmRave.h"
#include "rules/uRegrasEmpregado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfFolhaPonto *fFolhaPonto = nullptr;

std::vector<TEmpregadoFolhaPonto> SelecionaEmpregadosFolhaPonto(TfdmKelvaran &dm, int codigo, int matricula,
                                                                bool somenteAtivos)
{
    QString sql = QStringLiteral("select A.Matricula, A.Nome as No_Empregado, A.Codigo, A.Funcao, A.CTPS, "
                                 "A.Carga_Horaria_Semanal, B.Nome as No_Empregador, B.CPF "
                                 "from Empregad A inner join Empregdr B on A.Codigo = B.Codigo where A.Codigo = ?");
    QVariantList p{codigo};
    if (matricula != 0) {
        sql += QStringLiteral(" and A.Matricula = ?");
        p << matricula;
    }
    if (somenteAtivos)
        sql += QStringLiteral(" and A.Dt_Demissao is null ");
    TConsultaBanco q = dm.Executa(sql, p);
    std::vector<TEmpregadoFolhaPonto> r;
    while (q.next()) {
        TEmpregadoFolhaPonto e;
        QString *campos[] = {&e.Matricula, &e.NoEmpregado, &e.Codigo, &e.Funcao,
                             &e.CTPS,      &e.CargaHorariaSemanal, &e.NoEmpregador, &e.CPF};
        for (int i = 0; i < 8; ++i)
            *campos[i] = q.value(i).toString().trimmed();
        r.push_back(e);
    }
    return r;
}

TfFolhaPonto::TfFolhaPonto(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fFolhaPonto"));
    HelpContext = 507;
    auto *raiz = new QVBoxLayout(this);
    auto *cabecalho = new QLabel(QStringLiteral("FOLHA DE PONTO"), this);
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    cabecalho->setFont(f);
    raiz->addWidget(cabecalho);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    const auto inteiro = [&](auto *e, const char *nome, int max, int largura) {
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etInteger);
        e->SetMaxLength(max);
        e->setMaximumWidth(largura);
        return e;
    };
    edMes = inteiro(new TqxEdit(grupo), "edMes", 2, 45);
    edAno = inteiro(new TqxEdit(grupo), "edAno", 4, 60);
    edCodigo = inteiro(new TqxEditButton(grupo), "edCodigo", 9, 90);
    edCodigo->SetControlType(ctLookup);
    DefineHint(edCodigo, QStringLiteral("Empregador;Obrigatório"));
    edNuEmpregado = inteiro(new TqxEditButton(grupo), "edNuEmpregado", 9, 90);
    edNuEmpregado->SetControlType(ctLookup);
    DefineHint(edNuEmpregado, QStringLiteral("Empregado;Obrigatório"));
    const auto nome = [&](const char *n) {
        auto *e = new QLineEdit(grupo);
        e->setObjectName(QLatin1String(n));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edNoEmpregador = nome("edNoEmpregador");
    edNoEmpregado = nome("edNoEmpregado");
    chkAtivos = new QCheckBox(QStringLiteral("Somente empregados ativos"), grupo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkPreencherIntervalos = new QCheckBox(QStringLiteral("Preencher intervalos de almoço"), grupo);
    chkPreencherIntervalos->setObjectName(QStringLiteral("chkPreencherIntervalos"));
    g->addWidget(new QLabel(QStringLiteral("Mês"), grupo), 0, 0);
    g->addWidget(edMes, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), 0, 2);
    g->addWidget(edAno, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 1, 0);
    g->addWidget(edCodigo, 1, 1);
    g->addWidget(edNoEmpregador, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 2, 0);
    g->addWidget(edNuEmpregado, 2, 1);
    g->addWidget(edNoEmpregado, 2, 2, 1, 3);
    g->addWidget(chkAtivos, 3, 1, 1, 3);
    g->addWidget(chkPreencherIntervalos, 4, 1, 1, 3);
    g->setColumnStretch(4, 1);
    raiz->addWidget(grupo);
    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    const auto botao = [&](const char *n, const QString &t) {
        auto *b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(n));
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnImprimir = botao("btnImprimir", QStringLiteral("Imprimir"));
    btnVisualizar = botao("btnVisualizar", QStringLiteral("Visualizar"));
    btnSair = botao("btnSair", QStringLiteral("Sair"));
    raiz->addLayout(barra);

    const auto liga = [this](auto *origem, auto sinal, void (TfFolhaPonto::*metodo)()) {
        connect(origem, sinal, this, [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
    };
    liga(edCodigo, &TqxEdit::OnSaidaComMudanca, &TfFolhaPonto::edCodigoExit);
    liga(edCodigo, &TqxEditButton::OnBtnClick, &TfFolhaPonto::edCodigoBtnClick);
    liga(edNuEmpregado, &TqxEdit::OnSaidaComMudanca, &TfFolhaPonto::edNuEmpregadoExit);
    liga(edNuEmpregado, &TqxEditButton::OnBtnClick, &TfFolhaPonto::edNuEmpregadoBtnClick);
    liga(btnImprimir, &QPushButton::clicked, &TfFolhaPonto::btnImprimirClick);
    liga(btnVisualizar, &QPushButton::clicked, &TfFolhaPonto::btnVisualizarClick);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    setWindowTitle(QStringLiteral("DOCUMENTOS"));
}

TfFolhaPonto::~TfFolhaPonto()
{
    if (fFolhaPonto == this)
        fFolhaPonto = nullptr;
}

TfdmKelvaran &TfFolhaPonto::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *fdmKelvaran;
}

void TfFolhaPonto::FormShow()
{
    TfFormPadrao::FormShow();
    const QDate hoje = Hoje();
    edMes->setText(QString::number(hoje.month()));
    edAno->setText(QString::number(hoje.year()));
}

void TfFolhaPonto::edCodigoBtnClick()
{
    if (PoeEscolhaNaCaixa(edCodigo, TfEmpregadorPesquisar::Escolhe(this)))
        edCodigoExit();
}

void TfFolhaPonto::edCodigoExit()
{
    const int codigo = edCodigo->text().trimmed().toInt();
    if (codigo == 0) {
        edNoEmpregador->clear();
        return;
    }
    TConsultaBanco q = dm().Executa(QStringLiteral("select Nome from Empregdr where Codigo = ?"), {codigo});
    if (!q.next()) {
        ShowMessage(QStringLiteral("Empregador não registrado!"));
        edCodigo->setFocus();
        return;
    }
    edNoEmpregador->setText(q.value(0).toString().trimmed());
}

void TfFolhaPonto::edNuEmpregadoBtnClick()
{
    const int codigo = edCodigo->text().trimmed().toInt();
    const auto escolha =
        TfEmpregadoPesquisar::Escolhe(this, codigo != 0 ? std::optional<int>(codigo) : std::nullopt);
    if (PoeEscolhaNaCaixa(edNuEmpregado, escolha))
        edNuEmpregadoExit();
}

void TfFolhaPonto::edNuEmpregadoExit()
{
    const int matricula = edNuEmpregado->text().trimmed().toInt();
    if (matricula == 0) {
        edNoEmpregado->clear();
        return;
    }
    TConsultaBanco q = dm().Executa(QStringLiteral("select Nome, Codigo from Empregad where Matricula = ?"), {matricula});
    if (!q.next()) {
        edNoEmpregado->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edNuEmpregado->setFocus();
        return;
    }
    edNoEmpregado->setText(q.value(0).toString().trimmed());
    const int codigo = edCodigo->text().trimmed().toInt();
    if (codigo != 0 && q.value(1).toInt() != codigo) {
        ShowMessage(QStringLiteral("Empregado não trabalha para o empregador indicado!"));
        edNuEmpregado->clear();
        edNoEmpregado->clear();
        edNuEmpregado->setFocus();
    }
}

void TfFolhaPonto::Emite(bool visualizar)
{
    // an integer box left empty reads 0
    const auto exige = [this](TqxEditButton *e, const QString &titulo) {
        if (e->text().trimmed().toInt() != 0)
            return true;
        ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"), {titulo});
        e->setFocus();
        return false;
    };
    if (!exige(edCodigo, QStringLiteral("Empregador")))
        return;
    if (visualizar && !exige(edNuEmpregado, QStringLiteral("Empregado")))
        return;
    if (edMes->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o mês de referência!"));
        edMes->setFocus();
        return;
    }
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return;
    }
    const auto empregados = SelecionaEmpregadosFolhaPonto(dm(), edCodigo->text().trimmed().toInt(),
                                                          edNuEmpregado->text().trimmed().toInt(),
                                                          chkAtivos->isChecked());
    if (empregados.empty()) {
        ShowMessage(QStringLiteral("Não existem dados no período indicado."));
        return;
    }
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    for (const TEmpregadoFolhaPonto &e : empregados)
        fdmRave->FolhaPonto(e.Matricula, e.NoEmpregado, e.Funcao, e.CTPS, e.CargaHorariaSemanal, e.NoEmpregador, e.CPF,
                            edAno->text().trimmed(), edMes->text().trimmed(), QString(), false, visualizar,
                            !visualizar, visualizar ? 0 : 1, chkPreencherIntervalos->isChecked());
    edCodigo->setFocus();
}

void TfFolhaPonto::btnImprimirClick()
{
    Emite(false);
}

void TfFolhaPonto::btnVisualizarClick()
{
    Emite(true);
}
