#include "taxes/uRecolhimentosINSS.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "reports/udmRave.h"
#include "rules/uRegrasAfastamentos.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

TfRecolhimentosINSS *fRecolhimentosINSS = nullptr;

namespace {
QLabel *Valor(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}
} // namespace

TfRecolhimentosINSS::TfRecolhimentosINSS(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRecolhimentosINSS"));
    HelpContext = 270;
    auto *l = new QVBoxLayout(this);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    mnuRecolhimentos = MainMenu->addMenu(QStringLiteral("&Recolhimentos"));
    mnuRecolhimentos->setObjectName(QStringLiteral("mnuRecolhimentos"));
    mnuSelecionar = mnuRecolhimentos->addAction(QStringLiteral("Selecionar &Empregado"));
    mnuSelecionar->setObjectName(QStringLiteral("mnuSelecionar"));
    mnuRecuperar = mnuRecolhimentos->addAction(QStringLiteral("&Recuperar Dados"));
    mnuRecuperar->setObjectName(QStringLiteral("mnuRecuperar"));
    mnuClear = mnuRecolhimentos->addAction(QStringLiteral("&Limpar Tela"));
    mnuClear->setObjectName(QStringLiteral("mnuClear"));
    mnuRecolhimentos->addSeparator();
    mnuSair = mnuRecolhimentos->addAction(QStringLiteral("&Sair"));
    mnuSair->setObjectName(QStringLiteral("mnuSair"));
    mnuSair->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    l->setMenuBar(MainMenu);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->addAction(QStringLiteral("Selecionar empregado"), this, Protegido([this] { mnuSelecionarClick(); }));
    ToolBar->addAction(QStringLiteral("Recuperar dados"), this, Protegido([this] { mnuRecuperarClick(); }));
    ToolBar->addAction(QStringLiteral("Limpar tela"), this, Protegido([this] { mnuClearClick(); }));
    ToolBar->addAction(QStringLiteral("Sair"), this, [this] { Fechar(); });
    l->addWidget(ToolBar);

    auto *topo = new QHBoxLayout;
    edMatricula = new TqxEditButton(this);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edtAno = new TqxEdit(this);
    edtAno->setObjectName(QStringLiteral("edtAno"));
    edtAno->SetEditType(etInteger);
    edtAno->setMaxLength(4);
    edtMes = new TqxEdit(this);
    edtMes->setObjectName(QStringLiteral("edtMes"));
    edtMes->SetEditType(etInteger);
    edtMes->setMaxLength(2);
    topo->addWidget(new QLabel(QStringLiteral("Matrícula"), this));
    topo->addWidget(edMatricula);
    topo->addWidget(new QLabel(QStringLiteral("Ano"), this));
    topo->addWidget(edtAno);
    topo->addWidget(new QLabel(QStringLiteral("Mês"), this));
    topo->addWidget(edtMes);
    topo->addStretch();
    l->addLayout(topo);
    auto *linhaEmp = new QHBoxLayout;
    lblNome = new QLabel(QStringLiteral("Nome:"), this);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblDatas = new QLabel(QStringLiteral("Admissão:"), this);
    lblDatas->setObjectName(QStringLiteral("lblDatas"));
    lblSalario = new QLabel(QStringLiteral("Salário:"), this);
    lblSalario->setObjectName(QStringLiteral("lblSalario"));
    linhaEmp->addWidget(lblNome, 2);
    linhaEmp->addWidget(lblDatas, 2);
    linhaEmp->addWidget(lblSalario, 1);
    l->addLayout(linhaEmp);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tabPrevia = new QWidget(PageControl);
    tabPrevia->setObjectName(QStringLiteral("tabPrevia"));
    tabComposicao = new QWidget(PageControl);
    tabComposicao->setObjectName(QStringLiteral("tabComposicao"));
    PageControl->addTab(tabPrevia, QStringLiteral("Visão Prévia"));
    PageControl->addTab(tabComposicao, QStringLiteral("Composição"));
    l->addWidget(PageControl, 1);

    auto *lp = new QGridLayout(tabPrevia);
    edVrMinGPS = new TqxEdit(tabPrevia);
    edVrMinGPS->setObjectName(QStringLiteral("edVrMinGPS"));
    edVrMinGPS->setReadOnly(true);
    edVrMinGPS->setFocusPolicy(Qt::NoFocus);
    lp->addWidget(new QLabel(QStringLiteral("Valor mínimo GPS"), tabPrevia), 0, 0);
    lp->addWidget(edVrMinGPS, 0, 1);
    chkLei11324 = new QCheckBox(
        QStringLiteral("Obs. Recolher valores de novembro junto com o 13° Salário (Lei Federal 11.324, de 19/07/2006)"),
        tabPrevia);
    chkLei11324->setObjectName(QStringLiteral("chkLei11324"));
    chkLei11324->hide();
    lp->addWidget(chkLei11324, 1, 0, 1, 4);

    auto *opcoes = new QGroupBox(QStringLiteral("Opções para emissão da GPS"), tabPrevia);
    opcoes->setObjectName(QStringLiteral("grpOpcoes"));
    auto *lo = new QVBoxLayout(opcoes);
    auto radio = [&](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, opcoes);
        r->setObjectName(QLatin1String(nome));
        lo->addWidget(r);
        return r;
    };
    rbSalarios = radio("rbSalarios", QStringLiteral("Salários/Férias"));
    rbSalarios->setChecked(true);
    rb13Salario = radio("rb13Salario", QStringLiteral("Décimo terceiro salário"));
    rbTodos = radio("rbTodos", QStringLiteral("Todos"));
    rbGuiaEmBranco = radio("rbGuiaEmBranco", QStringLiteral("Guia em branco (parcial)"));
    rbGuiaEmBranco2 = radio("rbGuiaEmBranco2", QStringLiteral("Guia em branco (total)"));
    edMulta = new TqxEdit(opcoes);
    edMulta->setObjectName(QStringLiteral("edMulta"));
    edMulta->setText(QStringLiteral("0"));
    lo->addWidget(new QLabel(QStringLiteral("Aplicar multa e juros (R$)"), opcoes));
    lo->addWidget(edMulta);
    edDtVencimento = new TqxEditButton(opcoes);
    edDtVencimento->setObjectName(QStringLiteral("edDtVencimento"));
    edDtVencimento->SetEditType(etDate);
    edDtVencimento->SetControlType(ctCalendar);
    lo->addWidget(new QLabel(QStringLiteral("Dt Vencimento"), opcoes));
    lo->addWidget(edDtVencimento);
    auto *botoes = new QHBoxLayout;
    btnVisualizarGPS = new QPushButton(QStringLiteral("Visualizar"), opcoes);
    btnVisualizarGPS->setObjectName(QStringLiteral("btnVisualizarGPS"));
    btnImprimirGPS = new QPushButton(QStringLiteral("Imprimir"), opcoes);
    btnImprimirGPS->setObjectName(QStringLiteral("btnImprimirGPS"));
    botoes->addWidget(btnVisualizarGPS);
    botoes->addWidget(btnImprimirGPS);
    lo->addLayout(botoes);
    lp->addWidget(opcoes, 2, 0, 8, 2);

    auto coluna = [&](const QString &titulo, int c, std::initializer_list<QLabel **> rotulos,
                      std::initializer_list<const char *> nomes) {
        auto *g = new QGroupBox(titulo, tabPrevia);
        auto *lg = new QGridLayout(g);
        const QStringList textos{QStringLiteral("INSS Empregado"), QStringLiteral("INSS Empregador"),
                                 QStringLiteral("Total a Recolher"), QString(), QStringLiteral("Multa"),
                                 QStringLiteral("Total a Recolher")};
        int i = 0;
        auto nome = nomes.begin();
        for (QLabel **r : rotulos) {
            *r = Valor(g, *nome++);
            if (i == 3) {
                (*r)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                (*r)->setText(QStringLiteral("Recolher até"));
                lg->addWidget(*r, i, 0, 1, 2);
            } else {
                lg->addWidget(new QLabel(textos[i], g), i, 0);
                lg->addWidget(*r, i, 1);
            }
            ++i;
        }
        lp->addWidget(g, 2, c, 6, 1);
    };
    coluna(QStringLiteral("Contribuição sobre salários/férias"), 2,
           {&lblSalINSSEmp, &lblSalINSSPat, &lblSalINSSTot, &lblSalRecolherAte, &lblSalINSSMulta, &lblSalINSSTot2},
           {"lblSalINSSEmp", "lblSalINSSPat", "lblSalINSSTot", "lblSalRecolherAte", "lblSalINSSMulta",
            "lblSalINSSTot2"});
    coluna(QStringLiteral("Contribuição sobre décimo terceiro salário"), 3,
           {&lblDecINSSEmp, &lblDecINSSPat, &lblDecINSSTot, &lblDecRecolherAte, &lblDecINSSMulta, &lblDecINSSTot2},
           {"lblDecINSSEmp", "lblDecINSSPat", "lblDecINSSTot", "lblDecRecolherAte", "lblDecINSSMulta",
            "lblDecINSSTot2"});
    lblSalarioFamilia = Valor(tabPrevia, "lblSalarioFamilia");
    lp->addWidget(new QLabel(QStringLiteral("Salário-família"), tabPrevia), 8, 2);
    lp->addWidget(lblSalarioFamilia, 8, 3);

    auto *lc = new QVBoxLayout(tabComposicao);
    lc->addWidget(new QLabel(
        QStringLiteral("Valores sobre salários/férias que estão sendo recolhidos no ano/mês selecionado"), tabComposicao));
    DBGrid = new QTableWidget(0, 8, tabComposicao);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setHorizontalHeaderLabels({QStringLiteral("Ano Referência"), QStringLiteral("Mês Referência"),
                                       QStringLiteral("Referência"), QStringLiteral("Ano Recolhimento"),
                                       QStringLiteral("Mês Recolhimento"), QStringLiteral("INSS Empregador"),
                                       QStringLiteral("INSS Empregado"), QStringLiteral("INSS Total")});
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->verticalHeader()->hide();
    lc->addWidget(DBGrid);

    connect(mnuSelecionar, &QAction::triggered, this, Protegido([this] { mnuSelecionarClick(); }));
    connect(mnuRecuperar, &QAction::triggered, this, Protegido([this] { mnuRecuperarClick(); }));
    connect(mnuClear, &QAction::triggered, this, Protegido([this] { mnuClearClick(); }));
    connect(mnuSair, &QAction::triggered, this, [this] { Fechar(); });
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, Protegido([this] { mnuSelecionarClick(); }));
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, Protegido([this] { edMatriculaExit(); }));
    connect(edtMes, &TqxEdit::OnExit, this, Protegido([this] { edtMesExit(); }));
    connect(edMulta, &TqxEdit::OnExit, this, Protegido([this] { edMultaExit(); }));
    connect(chkLei11324, &QCheckBox::clicked, this, Protegido([this] { chkLei11324Click(); }));
    for (QRadioButton *r : {rbSalarios, rb13Salario, rbTodos, rbGuiaEmBranco, rbGuiaEmBranco2})
        connect(r, &QRadioButton::clicked, this, Protegido([this] { rbGuiaEmBrancoClick(); }));
    connect(btnImprimirGPS, &QPushButton::clicked, this, Protegido([this] { btnImprimirGPSClick(true); }));
    connect(btnVisualizarGPS, &QPushButton::clicked, this, Protegido([this] { btnImprimirGPSClick(false); }));
    MostraTotaisGPS();
}

TfRecolhimentosINSS::~TfRecolhimentosINSS()
{
    if (fRecolhimentosINSS == this)
        fRecolhimentosINSS = nullptr;
}

TfdmKelvaran &TfRecolhimentosINSS::dm() const
{
    return kvguias::Banco(prvDm);
}

TfdmRave &TfRecolhimentosINSS::Rave() const
{
    return kvguias::Relatorios();
}

void TfRecolhimentosINSS::FormCreate()
{
    TfFormPadrao::FormCreate();
    PrimeiraVez = true;
    setWindowTitle(QStringLiteral("GPS (Individual)"));
}

void TfRecolhimentosINSS::FormShow()
{
    TfFormPadrao::FormShow();
    PageControl->setCurrentWidget(tabPrevia);
    mnuClearClick();
    LeConfiguracoes();
    edVrMinGPS->setText(glbValorGPS);
}

void TfRecolhimentosINSS::FormActivate()
{
    TfFormPadrao::FormActivate();
    if (!PrimeiraVez)
        return;
    PrimeiraVez = false;
    const QDate anterior = Hoje().addMonths(-1);
    edtAno->setText(QString::number(anterior.year()));
    edtMes->setText(QString::number(anterior.month()));
}

void TfRecolhimentosINSS::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRecolhimentosINSS == this)
        fRecolhimentosINSS = nullptr;
}

void TfRecolhimentosINSS::mnuSelecionarClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfRecolhimentosINSS::edMatriculaExit()
{
    const std::optional<int> numero = kvguias::Inteiro(edMatricula->text());
    if (!numero || *numero == 0) {
        // the number emptied: no employee is chosen, and nothing of the last
        // one stays on the screen
        if (kvparametros::CodigoInformado(edMatricula->text()).isEmpty())
            mnuClearClick();
        return;
    }
    TConsultaBanco q = dm().Executa(QStringLiteral("select Matricula, Nome, Salario, Dt_Admissao, Dt_Demissao from Empregad "
                                              "where Matricula = ?"),
                               {*numero});
    if (!q.next()) {
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    ZeraValoresGPS();
    MostraTotaisGPS();
    RestauraRotulosVencimento();
    prvMatricula = q.value(0).toInt();
    edMatricula->setText(QString::number(prvMatricula));
    lblNome->setText(QStringLiteral("Nome: ") + q.value(1).toString());
    lblSalario->setText(QStringLiteral("Salário: R$ ") + FormataN(NumeroDeValor(q.value(2)), 10, 2).trimmed());
    lblDatas->setText(QStringLiteral("Admissão: ") + DataTexto(DataDeValor(q.value(3))) +
                      QStringLiteral("   Demissão: ") + DataTexto(DataDeValor(q.value(4))));
    qxFocoSegue(edtAno);
}

void TfRecolhimentosINSS::edtMesExit()
{
    mnuRecuperarClick();
}

void TfRecolhimentosINSS::chkLei11324Click()
{
    mnuRecuperarClick();
}

bool TfRecolhimentosINSS::LeAnoMes(int &ano, int &mes)
{
    const std::optional<int> a = kvguias::Inteiro(edtAno->text());
    const std::optional<int> m = kvguias::Inteiro(edtMes->text());
    if (!a || *a < 1 || *a > 9999) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edtAno->setFocus();
        return false;
    }
    if (!m || *m < 1 || *m > 12) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edtMes->setFocus();
        return false;
    }
    ano = *a;
    mes = *m;
    return true;
}

bool TfRecolhimentosINSS::LeMulta(double &multa)
{
    const QString texto = edMulta->text().trimmed();
    multa = 0;
    if (texto.isEmpty())
        return true;
    try {
        try {
            multa = LeFloatEstrito(texto);
        } catch (const EKelvaran &) {
            // "1.234,56": the thousands separators go
            if (!texto.contains(QLatin1Char(',')))
                throw;
            multa = LeFloatEstrito(QString(texto).remove(QLatin1Char('.')));
        }
        ExigeFinito(multa, QStringLiteral("multa"));
    } catch (const EKelvaran &) {
        ShowMessage(QStringLiteral("Valor de multa inválido!"));
        edMulta->setFocus();
        return false;
    }
    return true;
}

bool TfRecolhimentosINSS::ConfereCampos(bool comEmpregado)
{
    if (comEmpregado && kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
        ShowMessage(QStringLiteral("Informe a matrícula do empregado!"));
        edMatricula->setFocus();
        return false;
    }
    if (edtAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o ano desejado!"));
        edtAno->setFocus();
        return false;
    }
    if (edtMes->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o mês desejado!"));
        edtMes->setFocus();
        return false;
    }
    return true;
}

void TfRecolhimentosINSS::mnuRecuperarClick()
{
    qxConcluiEdicao(this);
    if (!ConfereCampos(true))
        return;
    int ano = 0, mes = 0;
    if (!LeAnoMes(ano, mes))
        return;
    const QDate primeiro(ano, mes, 1);
    ZeraValoresGPS();
    RestauraRotulosVencimento();
    MostraTotaisGPS();
    prvDiasLicMat = VerificaLicencaMaternidade(dm(), QString::number(prvMatricula), primeiro, UltimoDiaMes(primeiro),
                                               QStringLiteral("N"));
    prvValores = CalculaValoresGPS(dm(), prvMatricula, ano, mes, chkLei11324->isChecked());
    lblSalRecolherAte->setText(RotuloVencimentoGPS(prvValores.SalRecolherAte));
    lblDecRecolherAte->setText(RotuloVencimentoGPS(prvValores.DecRecolherAte));
    MostraComposicao(ComposicaoGPS(dm(), prvMatricula, ano, mes));
    MostraTotaisGPS();
    chkLei11324->setVisible(mes == 12);
}

void TfRecolhimentosINSS::MostraComposicao(const QList<TLinhaGPS> &linhas)
{
    DBGrid->setRowCount(0);
    DBGrid->setRowCount(int(linhas.size()));
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaGPS &g = linhas[i];
        const QStringList celulas{QString::number(g.AnoRef),        QString::number(g.MesRef),
                                  TextoReferenciaGPS(g.Referencia), QString::number(g.AnoRec),
                                  QString::number(g.MesRec),        br.toString(g.INSSPat, 'f', 2),
                                  br.toString(g.INSSEmp, 'f', 2),   br.toString(g.Total(), 'f', 2)};
        for (int c = 0; c < celulas.size(); ++c)
            DBGrid->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
}

void TfRecolhimentosINSS::mnuClearClick()
{
    prvMatricula = 0;
    edMatricula->clear();
    lblNome->setText(QStringLiteral("Nome:"));
    lblDatas->setText(QStringLiteral("Admissão:"));
    lblSalario->setText(QStringLiteral("Salário:"));
    ZeraValoresGPS();
    MostraTotaisGPS();
    RestauraRotulosVencimento();
    DBGrid->setRowCount(0);
}

void TfRecolhimentosINSS::ZeraValoresGPS()
{
    prvValores = TValoresGPS();
}

void TfRecolhimentosINSS::RestauraRotulosVencimento()
{
    lblSalRecolherAte->setText(QStringLiteral("Recolher até"));
    lblDecRecolherAte->setText(QStringLiteral("Recolher até"));
}

void TfRecolhimentosINSS::MostraTotaisGPS()
{
    const TValoresGPS &v = prvValores;
    const std::pair<QLabel *, double> valores[] = {
        {lblSalINSSEmp, v.SalINSSEmp},     {lblSalINSSPat, v.SalINSSPat},     {lblSalINSSTot, v.SalINSSTot},
        {lblSalINSSMulta, v.SalINSSMulta}, {lblSalINSSTot2, v.SalINSSTot2},   {lblDecINSSEmp, v.DecINSSEmp},
        {lblDecINSSPat, v.DecINSSPat},     {lblDecINSSTot, v.DecINSSTot},     {lblDecINSSMulta, v.DecINSSMulta},
        {lblDecINSSTot2, v.DecINSSTot2},   {lblSalarioFamilia, v.SalarioFamilia},
    };
    for (const auto &[rotulo, valor] : valores)
        rotulo->setText(FormataN(valor, 10, 2));
}

void TfRecolhimentosINSS::edMultaExit()
{
    double multa = 0;
    if (!LeMulta(multa)) {
        AplicaMultaGPS(prvValores, 0, false, false);
        MostraTotaisGPS();
        return;
    }
    AplicaMultaGPS(prvValores, multa, rbSalarios->isChecked() || rbTodos->isChecked(),
                   rb13Salario->isChecked() || rbTodos->isChecked());
    MostraTotaisGPS();
}

void TfRecolhimentosINSS::rbGuiaEmBrancoClick()
{
    const bool branco = rbGuiaEmBranco->isChecked() || rbGuiaEmBranco2->isChecked();
    edMulta->setEnabled(!branco);
    if (branco)
        edDtVencimento->clear();
    edDtVencimento->setEnabled(!branco);
    mnuRecuperarClick();
}

QString TfRecolhimentosINSS::CodigoSalarios() const
{
    return CodigoPagamentoGPS(false, prvDiasLicMat, prvValores.SalINSSEmp);
}

void TfRecolhimentosINSS::btnImprimirGPSClick(bool imprimir)
{
    qxConcluiEdicao(this);
    if (rbGuiaEmBranco->isChecked()) {
        EmiteGPSEmBranco(imprimir, true);
        return;
    }
    if (rbGuiaEmBranco2->isChecked()) {
        EmiteGPSEmBranco(imprimir, false);
        return;
    }
    if (rbTodos->isChecked()) {
        if (!ConfereCampos(false))
            return;
        int ano = 0, mes = 0;
        if (!LeAnoMes(ano, mes))
            return;
        if (prvValores.SalINSSTot != 0)
            EmiteGPSSalarios(imprimir);
        if (prvValores.DecINSSTot != 0)
            EmiteGPSDecimoTerceiro(imprimir);
        return;
    }
    if (!ConfereCampos(true))
        return;
    int ano = 0, mes = 0;
    if (!LeAnoMes(ano, mes))
        return;
    if (rbSalarios->isChecked()) {
        if (prvValores.SalINSSTot != 0)
            EmiteGPSSalarios(imprimir);
        else
            ShowMessage(QStringLiteral("Não há dados disponíveis para visualizar a GPS"));
    } else if (rb13Salario->isChecked()) {
        if (prvValores.DecINSSTot != 0)
            EmiteGPSDecimoTerceiro(imprimir);
        else
            ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir a GPS"));
    }
}

void TfRecolhimentosINSS::EmiteGPSSalarios(bool imprimir)
{
    double multa = 0;
    if (!LeMulta(multa))
        return;
    const QDate digitada = LeData(edDtVencimento->text());
    if (digitada.isValid())
        prvValores.SalRecolherAte = DataTexto(digitada);
    Rave().EmitirGPS(kvparametros::CodigoInformado(edMatricula->text()), edtAno->text().trimmed(), edtMes->text().trimmed(),
                     prvValores.SalRecolherAte, CodigoSalarios(), QString(), prvValores.SalINSSTot,
                     prvValores.SalarioFamilia, multa, false, false, !imprimir, imprimir, 1);
}

void TfRecolhimentosINSS::EmiteGPSDecimoTerceiro(bool imprimir)
{
    double multa = 0;
    if (!LeMulta(multa))
        return;
    const QDate digitada = LeData(edDtVencimento->text());
    if (digitada.isValid())
        prvValores.DecRecolherAte = DataTexto(digitada);
    Rave().EmitirGPS(kvparametros::CodigoInformado(edMatricula->text()), edtAno->text().trimmed(), QStringLiteral("13"),
                     prvValores.DecRecolherAte, CodigoPagamentoGPS(true, 0, 0), QString(), prvValores.DecINSSTot, 0,
                     multa, false, false, !imprimir, imprimir, 1);
}

void TfRecolhimentosINSS::EmiteGPSEmBranco(bool imprimir, bool comEmpregado)
{
    Rave().EmitirGPS(comEmpregado ? kvparametros::CodigoInformado(edMatricula->text()) : QString(), edtAno->text().trimmed(),
                     edtMes->text().trimmed(), QString(), QString(), QString(), 0, 0, 0, false, false, !imprimir,
                     imprimir, 1);
}
