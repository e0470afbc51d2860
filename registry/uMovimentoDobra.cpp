#include "uMovimentoDobra.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"
#include "uMovimentosFinanceiros.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfMovimentoDobra *fMovimentoDobra = nullptr;

namespace {
// The digits of a typed text as a number (0 when there are none).
qlonglong numeroDe(const QString &texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d.left(9).toLongLong();
}
} // namespace

TfMovimentoDobra::TfMovimentoDobra(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fMovimentoDobra"));
    HelpContext = 155;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    lblTitulo = kvcadastro::Titulo(this, QStringLiteral("MOVIMENTO (DOBRA)"));
    l->addWidget(lblTitulo);

    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    grupo->setObjectName(QStringLiteral("grpParametros"));
    auto *g = new QGridLayout(grupo);
    edNuEmpregado = new TqxEditButton(grupo);
    edNuEmpregado->setObjectName(QStringLiteral("edNuEmpregado"));
    edNuEmpregado->SetEditType(etInteger);
    edNuEmpregado->SetControlType(ctLookup);
    edNoEmpregado = new TqxEdit(grupo);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    edData = new TqxEditButton(grupo);
    edData->setObjectName(QStringLiteral("edData"));
    edData->SetEditType(etDate);
    edData->SetControlType(ctCalendar);
    edValorDia = new TqxEdit(grupo);
    edValorDia->setObjectName(QStringLiteral("edValorDia"));
    edValorDia->setReadOnly(true);
    edValorDia->setFocusPolicy(Qt::NoFocus);
    edValorDia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rbDobraRepouso = new QRadioButton(QStringLiteral("Dobra de repouso remunerado"), grupo);
    rbDobraRepouso->setObjectName(QStringLiteral("rbDobraRepouso"));
    rbDobraRepouso->setChecked(true);
    rbDobraFeriado = new QRadioButton(QStringLiteral("Dobra de feriado"), grupo);
    rbDobraFeriado->setObjectName(QStringLiteral("rbDobraFeriado"));
    edDescricao = new TqxEdit(grupo);
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    edDescricao->setReadOnly(true);
    edDescricao->setFocusPolicy(Qt::NoFocus);
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), r, 0);
    g->addWidget(edNuEmpregado, r, 1);
    g->addWidget(edNoEmpregado, r++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Dia repouso/feriado"), grupo), r, 0);
    g->addWidget(edData, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor do dia trabalhado"), grupo), r, 2);
    g->addWidget(edValorDia, r++, 3);
    g->addWidget(rbDobraRepouso, r, 1, 1, 2);
    g->addWidget(rbDobraFeriado, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), grupo), r, 0);
    g->addWidget(edDescricao, r++, 1, 1, 3);
    l->addWidget(grupo);

    auto *botoes = new QHBoxLayout;
    btnCriar = new QPushButton(QStringLiteral("Criar"), this);
    btnCriar->setObjectName(QStringLiteral("btnCriar"));
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(btnCriar);
    botoes->addWidget(btnExcluir);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(560, 250)));

    connect(edNuEmpregado, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edNuEmpregadoExit(); }));
    connect(edNuEmpregado, &TqxEditButton::OnBtnClick, this, Protegido([this] { edNuEmpregadoBtnClick(); }));
    connect(edData, &TqxEdit::OnExit, this, Protegido([this] { edDataExit(); }));
    connect(rbDobraRepouso, &QRadioButton::clicked, this, Protegido([this] { rbDobraRepousoClick(); }));
    connect(rbDobraFeriado, &QRadioButton::clicked, this, Protegido([this] { rbDobraRepousoClick(); }));
    connect(btnCriar, &QPushButton::clicked, this, Protegido([this] { btnCriarClick(); }));
    connect(btnExcluir, &QPushButton::clicked, this, Protegido([this] { btnExcluirClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
    rbDobraRepouso->installEventFilter(this);
    rbDobraFeriado->installEventFilter(this);
}

TfMovimentoDobra::~TfMovimentoDobra()
{
    if (fMovimentoDobra == this)
        fMovimentoDobra = nullptr;
}

TfdmKelvaran &TfMovimentoDobra::dm() const
{
    return kvcadastro::Banco(prvDm);
}

bool TfMovimentoDobra::eventFilter(QObject *o, QEvent *e)
{
    // Enter on a radio button moves on, as Tab does
    if ((o == rbDobraRepouso || o == rbDobraFeriado) && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TfFormPadrao::eventFilter(o, e);
}

void TfMovimentoDobra::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Movimento Financeiro (dobra)"));
}

void TfMovimentoDobra::FormShow()
{
    TfFormPadrao::FormShow();
    edValorDia->clear();
    edDescricao->setText(DescricaoDobra());
}

QString TfMovimentoDobra::DescricaoDobra() const
{
    return ::DescricaoDobra(rbDobraFeriado->isChecked());
}

void TfMovimentoDobra::rbDobraRepousoClick()
{
    edDescricao->setText(DescricaoDobra());
}

void TfMovimentoDobra::edNuEmpregadoExit()
{
    const qlonglong numero = numeroDe(edNuEmpregado->text());
    if (numero == 0) {
        edNoEmpregado->clear();
        return;
    }
    const QString nome = dm().ComandoSelect(QStringLiteral(" select Nome from Empregad where Matricula = ? "), {numero});
    if (nome.isEmpty() && dm().ComandoSelectDbl(QStringLiteral("select count(*) from Empregad where Matricula = ?"),
                                                {numero})
                              == 0) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edValorDia->clear();
        edDescricao->clear();
        edNoEmpregado->clear();
        edNuEmpregado->setFocus();
        return;
    }
    edNoEmpregado->setText(nome);
}

void TfMovimentoDobra::edNuEmpregadoBtnClick()
{
    if (PoeEscolhaNaCaixa(edNuEmpregado, TfEmpregadoPesquisar::Escolhe(this)))
        edNuEmpregadoExit();
}

void TfMovimentoDobra::edDataExit()
{
    const QDate data = LeData(edData->text());
    const qlonglong numero = numeroDe(edNuEmpregado->text());
    if (!data.isValid() || numero == 0)
        return;
    const double valor = ValorDiaDobra(dm(), int(numero), data);
    edValorDia->setText(FormataN(valor, 10, 2));
}

bool TfMovimentoDobra::confere()
{
    qxConcluiEdicao(this);
    if (numeroDe(edNuEmpregado->text()) == 0) {
        ShowMessage(QStringLiteral("Digite o número do empregado!"));
        edNoEmpregado->clear();
        edNuEmpregado->setFocus();
        return false;
    }
    if (!LeData(edData->text()).isValid()) {
        ShowMessage(QStringLiteral("Digite o dia de repouso ou feriado!"));
        edData->setFocus();
        return false;
    }
    if (numeroDe(edValorDia->text()) == 0) {
        ShowMessage(QStringLiteral("Valor dia não pode ser zero!"));
        edData->setFocus();
        return false;
    }
    return true;
}

void TfMovimentoDobra::btnCriarClick()
{
    if (!confere())
        return;
    const int numero = int(numeroDe(edNuEmpregado->text()));
    const QDate data = LeData(edData->text());
    // the value shown, as the user saw it
    const double valor = TextoFloat(edValorDia->text().trimmed());
    if (!CriaMovimentoDobra(dm(), numero, data, DescricaoDobra(), valor)) {
        ShowMessage(QStringLiteral("Já existe movimento de dobra nessa data para o empregado!"));
        edData->setFocus();
        return;
    }
    ShowMessage(QStringLiteral("Operação finalizada!"));
}

void TfMovimentoDobra::btnExcluirClick()
{
    if (!confere())
        return;
    const int numero = int(numeroDe(edNuEmpregado->text()));
    const QDate data = LeData(edData->text());
    if (ExcluiMovimentoDobra(dm(), numero, data, DescricaoDobra()) > 0)
        ShowMessage(QStringLiteral("Operação finalizada!"));
    else
        ShowMessage(QStringLiteral("Nenhum movimento de dobra encontrado nessa data!"));
}
