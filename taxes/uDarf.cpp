#include "taxes/uDarf.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"
#include "taxes/kvTelaGuia.h"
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
#include <QRadioButton>
#include <QVBoxLayout>

TfDarf *fDarf = nullptr;

TfDarf::TfDarf(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fDarf"));
    HelpContext = 310;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    kvguia::Titulo(this, l, QStringLiteral("DARF (Imposto de Renda)"));
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edNuEmpregado = new TqxEditButton(grupo);
    edNuEmpregado->setObjectName(QStringLiteral("edNuEmpregado"));
    edNuEmpregado->SetEditType(etInteger);
    edNuEmpregado->SetControlType(ctLookup);
    edNoEmpregado = kvguia::Leitura(grupo, "edNoEmpregado");
    edCPF = kvguia::Leitura(grupo, "edCPF");
    edTelefone = kvguia::Leitura(grupo, "edTelefone");
    edAno = kvguia::Numero(grupo, "edAno", 4);
    edMes = kvguia::Numero(grupo, "edMes", 2);
    auto radio = [grupo](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, grupo);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    rdSalario = radio("rdSalario", QStringLiteral("Recolhimento sobre Salário"));
    rdSalario->setChecked(true);
    rdFerias = radio("rdFerias", QStringLiteral("Recolhimento sobre Férias"));
    rdDecimo = radio("rdDecimo", QStringLiteral("Recolhimento sobre Décimo Terceiro Salário"));
    rdRescisao = radio("rdRescisao", QStringLiteral("Recolhimento sobre Rescisao"));
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), r, 0);
    g->addWidget(edNuEmpregado, r, 1);
    g->addWidget(edNoEmpregado, r++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("CPF"), grupo), r, 0);
    g->addWidget(edCPF, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Telefone"), grupo), r, 2);
    g->addWidget(edTelefone, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), r, 0);
    g->addWidget(edAno, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Mês"), grupo), r, 2);
    g->addWidget(edMes, r++, 3);
    for (QRadioButton *b : {rdSalario, rdFerias, rdDecimo, rdRescisao})
        g->addWidget(b, r++, 0, 1, 4);
    const kvguia::TCaixasPlanilha planilha = kvguia::CaixasPlanilha(grupo, g, r, 4);
    edPastaPlanilha = planilha.Pasta;
    edNomePlanilha = planilha.Nome;
    chkExcel = planilha.Exibir;
    l->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnPlanilha = new QPushButton(QStringLiteral("Planilha"), this);
    btnPlanilha->setObjectName(QStringLiteral("btnPlanilha"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    for (QPushButton *b : {btnImprimir, btnVisualizar, btnPlanilha, btnSair})
        botoes->addWidget(b);
    l->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(540, 420)));

    connect(edNuEmpregado, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNuEmpregadoBtnClick(); }));
    connect(edNuEmpregado, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edNuEmpregadoExit(); }));
    for (TqxEdit *e : {edAno, edMes})
        connect(e, &TqxEdit::OnExit, this, Protegido([this] { rdSalarioClick(); }));
    for (QRadioButton *b : {rdSalario, rdFerias, rdDecimo, rdRescisao})
        connect(b, &QRadioButton::clicked, this, Protegido([this] { rdSalarioClick(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(true); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(false); }));
    connect(btnPlanilha, &QPushButton::clicked, this, Protegido([this] { btnPlanilhaClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfDarf::~TfDarf()
{
    if (fDarf == this)
        fDarf = nullptr;
}

TfdmKelvaran &TfDarf::dm() const
{
    return kvguias::Banco(prvDm);
}

void TfDarf::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("DARF (Imposto de Renda)"));
}

void TfDarf::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
    edPastaPlanilha->setText(kvguias::PastaDocumentos());
}

void TfDarf::FormClose()
{
    TfFormPadrao::FormClose();
    if (fDarf == this)
        fDarf = nullptr;
}

TOrigemDarf TfDarf::Origem() const
{
    if (rdFerias->isChecked())
        return TOrigemDarf::Ferias;
    if (rdDecimo->isChecked())
        return TOrigemDarf::Decimo;
    if (rdRescisao->isChecked())
        return TOrigemDarf::Rescisao;
    return TOrigemDarf::Salario;
}

void TfDarf::edNuEmpregadoBtnClick()
{
    if (PoeEscolhaNaCaixa(edNuEmpregado, TfEmpregadoPesquisar::Escolhe(this)))
        edNuEmpregadoExit();
}

void TfDarf::edNuEmpregadoExit()
{
    if (kvparametros::CodigoInformado(edNuEmpregado->text()).isEmpty()) {
        edNoEmpregado->clear();
        edCPF->clear();
        edTelefone->clear();
        rdSalarioClick();
        return;
    }
    const std::optional<int> numero = kvguias::Inteiro(edNuEmpregado->text());
    TConsultaBanco q;
    if (numero)
        q = dm().Executa(QStringLiteral("select Nome, CPF, Telefone from Empregad where Matricula = ?"), {*numero});
    if (!numero || !q.next()) {
        // nothing of the employee typed before stays beside the number
        edNoEmpregado->clear();
        edCPF->clear();
        edTelefone->clear();
        rdSalarioClick();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edNuEmpregado->setFocus();
        return;
    }
    edNoEmpregado->setText(q.value(0).toString());
    edCPF->setText(q.value(1).toString());
    edTelefone->setText(q.value(2).toString());
    rdSalarioClick();
}

void TfDarf::rdSalarioClick()
{
    // a name is proposed once the employee and the month are known; until
    // then the box stays empty rather than showing a name with holes
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    const std::optional<int> mes = kvguias::Inteiro(edMes->text());
    if (edNoEmpregado->text().trimmed().isEmpty() || !ano || *ano < 1 || !mes || *mes < 1 || *mes > 12) {
        edNomePlanilha->clear();
        return;
    }
    edNomePlanilha->setText(NomePlanilhaDarf(Origem(), edAno->text(), edMes->text(), edNuEmpregado->text(), edNoEmpregado->text()));
}

std::optional<double> TfDarf::Imposto()
{
    if (kvparametros::CodigoInformado(edNuEmpregado->text()).isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o número do empregado!"));
        edNoEmpregado->clear();
        edNuEmpregado->setFocus();
        return std::nullopt;
    }
    const std::optional<int> numero = kvguias::Inteiro(edNuEmpregado->text());
    const auto referencia = kvguia::Referencia(edAno, edMes);
    if (!referencia)
        return std::nullopt;
    const double imposto =
        numero ? ImpostoDarf(dm(), Origem(), *numero, referencia->first, referencia->second) : 0.0;
    if (imposto == 0) {
        ShowMessage(QStringLiteral("Não existe imposto de renda a recolher!"));
        edNuEmpregado->setFocus();
        return std::nullopt;
    }
    return imposto;
}

void TfDarf::btnImprimirClick(bool imprimir)
{
    qxConcluiEdicao(this);
    const std::optional<double> imposto = Imposto();
    if (!imposto)
        return;
    kvguias::Relatorios().EmitirDARF(edNuEmpregado->text().trimmed(), edAno->text().trimmed(),
                                     edMes->text().trimmed(), QString(), *imposto, 0, 0, *imposto, false, false,
                                     !imprimir, imprimir, imprimir ? 1 : 0);
    edNuEmpregado->setFocus();
}

void TfDarf::btnPlanilhaClick()
{
    qxConcluiEdicao(this);
    GeraPlanilha();
}

void TfDarf::GeraPlanilha()
{
    const std::optional<double> imposto = Imposto();
    if (!imposto)
        return;
    const int ano = *kvguias::Inteiro(edAno->text());
    const int mes = *kvguias::Inteiro(edMes->text());
    TDadosDarf dados;
    dados.Nome = edNoEmpregado->text();
    dados.Telefone = edTelefone->text();
    dados.CPF = edCPF->text();
    dados.Periodo = UltimoDiaMes(QDate(ano, mes, 1));
    dados.Imposto = *imposto;
    const std::optional<QString> nome = kvparametros::NomePlanilha(
        edNomePlanilha, NomePlanilhaDarf(Origem(), edAno->text(), edMes->text(), edNuEmpregado->text(), edNoEmpregado->text()));
    if (!nome)
        return;
    const QString arquivo = QDir(edPastaPlanilha->text().trimmed()).filePath(*nome);
    GravaPlanilhaDarf(arquivo, dados);
    prvUltimaPlanilha = arquivo;
    ConcluiPlanilha(this, arquivo, chkExcel->isChecked());
    edNuEmpregado->setFocus();
}
