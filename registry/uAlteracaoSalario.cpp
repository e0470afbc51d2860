#include "registry/uAlteracaoSalario.h"
#include "foundation/kvListas.h"
#include "data/kvConsulta.h"
#include "screens/kvCadastroComum.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfAlteracaoSalario *fAlteracaoSalario = nullptr;

namespace {
// The digits of a typed number (0 when there are none).
int numeroDe(const QString &texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d.left(9).toInt();
}
// A typed amount; 0 when it does not read.
double valorDe(const QString &texto)
{
    try {
        return texto.trimmed().isEmpty() ? 0.0 : TextoFloat(texto.trimmed());
    } catch (const std::exception &) {
        return 0.0;
    }
}
} // namespace

TfAlteracaoSalario::TfAlteracaoSalario(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fAlteracaoSalario"));
    HelpContext = 165;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lblTitulo = kvcadastro::Titulo(this, QStringLiteral("ALTERAÇÃO DE SALÁRIO"));
    l->addWidget(lblTitulo);

    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    grupo->setObjectName(QStringLiteral("grpParametros"));
    auto *g = new QGridLayout(grupo);
    auto somenteLeitura = [grupo](const char *nome) {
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
    edNoEmpregado = somenteLeitura("edNoEmpregado");
    edCPF = somenteLeitura("edCPF");
    edSalario = somenteLeitura("edSalario");
    edSalario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edDtAlteracao = new TqxEditButton(grupo);
    edDtAlteracao->setObjectName(QStringLiteral("edDtAlteracao"));
    edDtAlteracao->SetEditType(etDate);
    edDtAlteracao->SetControlType(ctCalendar);
    edNovoSalario = new TqxEdit(grupo);
    edNovoSalario->setObjectName(QStringLiteral("edNovoSalario"));
    edNovoSalario->SetEditType(etFloat);
    edNovoSalario->SetEditPrecision(2);
    edNovoSalario->SetFaixa(FaixaSalario());
    edNovoSalario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edPercentual = new TqxEdit(grupo);
    edPercentual->setObjectName(QStringLiteral("edPercentual"));
    edPercentual->SetEditType(etFloat);
    edPercentual->SetEditPrecision(2);
    edPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ckPercentual = new QCheckBox(QStringLiteral("Aplicar o percentual acima a todos os empregados"), grupo);
    ckPercentual->setObjectName(QStringLiteral("ckPercentual"));
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), r, 0);
    g->addWidget(edNuEmpregado, r, 1);
    g->addWidget(edNoEmpregado, r++, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("CPF"), grupo), r, 0);
    g->addWidget(edCPF, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Salário"), grupo), r, 2);
    g->addWidget(edSalario, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Data da Alteração"), grupo), r, 0);
    g->addWidget(edDtAlteracao, r++, 1);
    auto *lbNovoSalario = new QLabel(QStringLiteral("Novo Salário"), grupo);
    lbNovoSalario->setBuddy(edNovoSalario); // the box's name in its messages
    g->addWidget(lbNovoSalario, r, 0);
    g->addWidget(edNovoSalario, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Percentual"), grupo), r, 2);
    g->addWidget(edPercentual, r++, 3);
    g->addWidget(ckPercentual, r++, 0, 1, 5);
    l->addWidget(grupo);

    auto *botoes = new QHBoxLayout;
    btnSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(600, 280)));

    connect(edNuEmpregado, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edNuEmpregadoExit(); }));
    connect(edNuEmpregado, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNuEmpregadoBtnClick(); }));
    connect(btnSalvar, &QPushButton::clicked, this, Protegido([this] { btnSalvarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfAlteracaoSalario::~TfAlteracaoSalario()
{
    if (fAlteracaoSalario == this)
        fAlteracaoSalario = nullptr;
}

TfdmKelvaran &TfAlteracaoSalario::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfAlteracaoSalario::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Alteração de Salário"));
}

void TfAlteracaoSalario::FormShow()
{
    TfFormPadrao::FormShow();
    edDtAlteracao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TfAlteracaoSalario::FormClose()
{
    TfFormPadrao::FormClose();
    if (fAlteracaoSalario == this)
        fAlteracaoSalario = nullptr;
}

void TfAlteracaoSalario::edNuEmpregadoExit()
{
    prvMostrado = 0;
    if (kvparametros::CodigoInformado(edNuEmpregado->text()).isEmpty()) {
        edNoEmpregado->clear();
        edCPF->clear();
        edSalario->clear();
        return;
    }
    if (!MostraEmpregado(numeroDe(edNuEmpregado->text()))) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edNoEmpregado->clear();
        edCPF->clear();
        edSalario->clear();
        edNuEmpregado->setFocus();
        return;
    }
    edNovoSalario->clear();
    edPercentual->clear();
}

bool TfAlteracaoSalario::MostraEmpregado(int matricula)
{
    TConsultaBanco q = dm().Executa(QStringLiteral(" select Nome, CPF, Salario    from Empregad where Matricula = ? "),
                               {matricula});
    if (!q.next())
        return false;
    edNoEmpregado->setText(TextoDeValor(q.value(0)));
    edCPF->setText(TextoCPF(TextoDeValor(q.value(1))));
    edSalario->setText(FormataN(NumeroDeValor(q.value(2)), 10, 2));
    prvMostrado = matricula;
    return true;
}

void TfAlteracaoSalario::TrazidaParaFrente()
{
    // the employee as he is stored now: another screen may have changed his
    // salary while this one was behind (the new salary or percentage typed
    // stays). Not while another number is being typed. A read that fails
    // leaves what was shown: this comes from the event loop, where a
    // message would bring the screen to the front again, and the saving
    // reads the salary anew.
    if (prvMostrado == 0 || numeroDe(edNuEmpregado->text()) != prvMostrado || !(prvDm || fdmKelvaran) ||
        !dm().Conectado() || dm().TransacaoAberta())
        return;
    try {
        MostraEmpregado(prvMostrado);
    } catch (const EKelvaran &) {
    }
}

void TfAlteracaoSalario::edNuEmpregadoBtnClick()
{
    if (PoeEscolhaNaCaixa(edNuEmpregado, TfEmpregadoPesquisar::Escolhe(this)))
        edNuEmpregadoExit();
}

void TfAlteracaoSalario::btnSalvarClick()
{
    if (!qxConcluiEdicao(this))
        return;
    if (edNoEmpregado->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("O empregado deve ser fornecido!"));
        edNuEmpregado->setFocus();
        return;
    }
    if (!LeData(edDtAlteracao->text()).isValid()) {
        ShowMessage(QStringLiteral("A data deve ser preenchida!"));
        edDtAlteracao->setFocus();
        return;
    }
    const double percentual = valorDe(edPercentual->text());
    if (ckPercentual->isChecked() && percentual <= 0) {
        ShowMessage(QStringLiteral("O percentual deve ser fornecido!"));
        edPercentual->setFocus();
        return;
    }
    if (valorDe(edNovoSalario->text()) == 0 && percentual == 0) {
        ShowMessage(QStringLiteral("O novo salário deve ser fornecido!"));
        edPercentual->setFocus();
        return;
    }
    GravaAlteracaoSalario();
}

void TfAlteracaoSalario::GravaAlteracaoSalario()
{
    TAlteracaoSalario a;
    a.Matricula = numeroDe(edNuEmpregado->text());
    a.Data = LeData(edDtAlteracao->text());
    a.NovoSalario = valorDe(edNovoSalario->text());
    a.Percentual = valorDe(edPercentual->text());
    a.Todos = ckPercentual->isChecked();
    // a change that changes nothing is not stored: a date before the
    // admission is refused, the salary already in force said so, and one
    // below the month's minimum wage asked
    const TConferenciaAlteracao conferida = ConfereAlteracaoSalario(dm(), a);
    if (!conferida.Recusa.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, conferida.Recusa);
        edDtAlteracao->setFocus();
        return;
    }
    QWidget *const caixaSalario = a.NovoSalario > 0 ? static_cast<QWidget *>(edNovoSalario) : edPercentual;
    if (!conferida.NadaMuda.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtInformation, conferida.NadaMuda);
        caixaSalario->setFocus();
        return;
    }
    if (!conferida.Pergunta.isEmpty() && !ConfirmaSimNao(conferida.Pergunta, QStringLiteral("No"))) {
        caixaSalario->setFocus();
        return;
    }
    // the history's own message is shown, then the change's, with the
    // processed months it leaves out of date
    QStringList reprocessar;
    const int alterados = ::GravaAlteracaoSalario(
        dm(), a, [](const QString &m) { ExibeMensagem(TTipoMensagem::mtError, m); }, &reprocessar);
    // a change that changed no salary is not told as done
    if (alterados == 0) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Nenhum salário foi alterado: o percentual vale só para empregados sem data de "
                                     "demissão."));
        return;
    }
    ShowMessage(QStringLiteral("Alterações concluídas!"));
    if (!reprocessar.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, reprocessar.join(QStringLiteral("\n\n")));
    edNuEmpregadoExit();
}
