#include "taxes/uDarf.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"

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
#include <QSqlQuery>
#include <QVBoxLayout>

TfDarf *fDarf = nullptr;

TfDarf::TfDarf(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fDarf"));
    HelpContext = 310;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("DARF (Imposto de Renda)"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l->addWidget(titulo);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    auto leitura = [grupo](const char *nome) {
        auto *e = new TqxEdit(grupo);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edNuEmpregado = new TqxEditButton(grupo);
    edNuEmpregado->setObjectName(QStringLiteral("edNuEmpregado"));
    edNuEmpregado->SetEditType(etInteger);
    edNuEmpregado->SetControlType(ctLookup);
    edNoEmpregado = leitura("edNoEmpregado");
    edCPF = leitura("edCPF");
    edTelefone = leitura("edTelefone");
    edAno = new TqxEdit(grupo);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->setMaxLength(4);
    edMes = new TqxEdit(grupo);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetEditType(etInteger);
    edMes->setMaxLength(2);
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
    edPastaPlanilha = new TqxEdit(grupo);
    edPastaPlanilha->setObjectName(QStringLiteral("edPastaPlanilha"));
    edNomePlanilha = new TqxEdit(grupo);
    edNomePlanilha->setObjectName(QStringLiteral("edNomePlanilha"));
    chkExcel = new QCheckBox(QStringLiteral("Exibir a planilha ao finalizar"), grupo);
    chkExcel->setObjectName(QStringLiteral("chkExcel"));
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
    g->addWidget(new QLabel(QStringLiteral("Pasta onde será gravada a planilha"), grupo), r++, 0, 1, 4);
    g->addWidget(edPastaPlanilha, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Nome da planilha"), grupo), r++, 0, 1, 4);
    g->addWidget(edNomePlanilha, r++, 0, 1, 4);
    g->addWidget(chkExcel, r++, 0, 1, 4);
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
    connect(edAno, &TqxEdit::OnExit, this, Protegido([this] { rdSalarioClick(); }));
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
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    edNuEmpregado->setText(escolha ? escolha->Chave : QString());
    edNuEmpregadoExit();
}

void TfDarf::edNuEmpregadoExit()
{
    if (edNuEmpregado->text().trimmed().isEmpty()) {
        edNoEmpregado->clear();
        edCPF->clear();
        edTelefone->clear();
        return;
    }
    const std::optional<int> numero = kvguias::Inteiro(edNuEmpregado->text());
    QSqlQuery q;
    if (numero)
        q = dm().Executa(QStringLiteral("select Nome, CPF, Telefone from Empregad where Matricula = ?"), {*numero});
    if (!numero || !q.next()) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edNuEmpregado->setFocus();
        return;
    }
    edNoEmpregado->setText(q.value(0).toString());
    edCPF->setText(q.value(1).toString());
    edTelefone->setText(q.value(2).toString());
}

void TfDarf::rdSalarioClick()
{
    edNomePlanilha->setText(NomePlanilhaDarf(Origem(), edAno->text(), edMes->text(), edNoEmpregado->text()));
}

std::optional<double> TfDarf::Imposto()
{
    // the number box shows 0 when left empty
    const QString texto = edNuEmpregado->text().trimmed();
    if (texto.isEmpty() || kvguias::Inteiro(texto) == 0) {
        ShowMessage(QStringLiteral("Forneça o número do empregado!"));
        edNoEmpregado->clear();
        edNuEmpregado->setFocus();
        return std::nullopt;
    }
    const std::optional<int> numero = kvguias::Inteiro(edNuEmpregado->text());
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    const std::optional<int> mes = kvguias::Inteiro(edMes->text());
    if (!ano || *ano < 1 || *ano > 9999 || !mes || *mes < 1 || *mes > 12) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        (!ano || *ano < 1 || *ano > 9999 ? edAno : edMes)->setFocus();
        return std::nullopt;
    }
    const double imposto = numero ? ImpostoDarf(dm(), Origem(), *numero, *ano, *mes) : 0.0;
    if (imposto == 0) {
        ShowMessage(QStringLiteral("Não existe imposto de renda a recolher!"));
        edNuEmpregado->setFocus();
        return std::nullopt;
    }
    return imposto;
}

void TfDarf::btnImprimirClick(bool imprimir)
{
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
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
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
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
    const QString nome = edNomePlanilha->text().trimmed().isEmpty()
                             ? NomePlanilhaDarf(Origem(), edAno->text(), edMes->text(), edNoEmpregado->text())
                             : edNomePlanilha->text().trimmed();
    const QString arquivo = QDir(edPastaPlanilha->text().trimmed()).filePath(nome);
    GravaPlanilhaDarf(arquivo, dados);
    prvUltimaPlanilha = arquivo;
    if (chkExcel->isChecked())
        ExecutaArquivo(this, arquivo);
    edNuEmpregado->setFocus();
}
