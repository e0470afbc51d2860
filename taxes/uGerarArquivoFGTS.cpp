#include "taxes/uGerarArquivoFGTS.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadorPesquisar.h"
#include "taxes/uSefipMontagem.h"
#include "screens/uTelaParametros.h"

#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *caixa(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

int inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

TfGerarArquivoFGTS::TfGerarArquivoFGTS(QWidget *parent, TfdmKelvaran *dm, const QString &prefixo)
    : TfFormPadrao(parent), prvDm(dm), prvPrefixo(prefixo)
{
    // the first size fills the work area at 1366x768 (below the tab of the
    // screen); the list and the file view take every row the boxes above
    // leave free
    setMinimumSize(860, 470);
    resize(1360, 596);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 6);
    raiz->setSpacing(4);

    // employer, competence and commands
    auto *topo = new QHBoxLayout;
    edCodigo = new TqxEditButton(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->SetEditType(etInteger);
    edCodigo->SetControlType(ctLookup);
    edCodigo->setMaximumWidth(90);
    edNoEmpregador = caixa(this, "edNoEmpregador", 0);
    edNoEmpregador->setReadOnly(true);
    edNoEmpregador->setFocusPolicy(Qt::NoFocus);
    edMes = new TqxEdit(this);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->setMaxLength(2);
    edMes->setText(QStringLiteral("1"));
    edMes->setMaximumWidth(40);
    edAno = new TqxEdit(this);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->setMaxLength(4);
    edAno->setText(QStringLiteral("2000"));
    edAno->setMaximumWidth(60);
    btnMontarArquivo = new QPushButton(QStringLiteral("Montar arquivo"), this);
    btnMontarArquivo->setObjectName(QStringLiteral("btnMontarArquivo"));
    btnGravarArquivo = new QPushButton(QStringLiteral("Gravar arquivo"), this);
    btnGravarArquivo->setObjectName(QStringLiteral("btnGravarArquivo"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    topo->addWidget(new QLabel(QStringLiteral("Empregador"), this));
    topo->addWidget(edCodigo);
    topo->addWidget(edNoEmpregador, 1);
    topo->addSpacing(8);
    topo->addWidget(new QLabel(QStringLiteral("Mês"), this));
    topo->addWidget(kvparametros::ComSetas(edMes, "UpDownMes", 1, 12, this));
    topo->addWidget(new QLabel(QStringLiteral("Ano"), this));
    topo->addWidget(kvparametros::ComSetas(edAno, "UpDownAno", 2000, 9999, this));
    topo->addSpacing(16);
    topo->addWidget(btnMontarArquivo);
    topo->addWidget(btnGravarArquivo);
    topo->addWidget(btnSair);
    raiz->addLayout(topo);

    auto *opcoes = new QHBoxLayout;
    chkPersonalizarArquivo = new QCheckBox(QStringLiteral("Gerar arquivos personalizados"), this);
    chkPersonalizarArquivo->setObjectName(QStringLiteral("chkPersonalizarArquivo"));
    chkManterResponsavel = new QCheckBox(QStringLiteral("Manter o responsável ao selecionar empregador"), this);
    chkManterResponsavel->setObjectName(QStringLiteral("chkManterResponsavel"));
    opcoes->addWidget(chkPersonalizarArquivo);
    opcoes->addSpacing(16);
    opcoes->addWidget(chkManterResponsavel);
    opcoes->addStretch(1);
    raiz->addLayout(opcoes);

    prvAreaOpcoes = new QVBoxLayout;
    raiz->addLayout(prvAreaOpcoes);

    // the responsible person: four rows of captions beside their boxes
    grpResponsavel = new QGroupBox(
        QStringLiteral(" Responsável pelo Conectividade Social (empresa de contabilidade, contador ou empregador) "),
        this);
    grpResponsavel->setObjectName(QStringLiteral("grpResponsavel"));
    auto *g = new QVBoxLayout(grpResponsavel);
    g->setSpacing(4);
    edTipoInscricao = new TqxComboBox(grpResponsavel);
    edTipoInscricao->setObjectName(QStringLiteral("edTipoInscricao"));
    edTipoInscricao->setEditable(true);
    edTipoInscricao->addItems({QStringLiteral("1 - CNPJ"), QStringLiteral("2 - CEI"), QStringLiteral("3 - CPF")});
    edTipoInscricao->SetText(QStringLiteral("2 - CEI"));
    edNuInscricao = caixa(grpResponsavel, "edNuInscricao", 14);
    edRazaoSocial = caixa(grpResponsavel, "edRazaoSocial", 30);
    edContato = caixa(grpResponsavel, "edContato", 20);
    edDDD = caixa(grpResponsavel, "edDDD", 3);
    // nine places: mobile numbers have nine digits and the record keeps nine
    edTelefone = caixa(grpResponsavel, "edTelefone", 9);
    edLogradouro = caixa(grpResponsavel, "edLogradouro", 50);
    edBairro = caixa(grpResponsavel, "edBairro", 50);
    edCidade = caixa(grpResponsavel, "edCidade", 20);
    edUF = caixa(grpResponsavel, "edUF", 2);
    edCEP = caixa(grpResponsavel, "edCEP", 8);
    edEmail = caixa(grpResponsavel, "edEmail", 60);
    edCPFFornecedor = caixa(grpResponsavel, "edCPFFornecedor", 14);
    connect(edUF, &QLineEdit::textEdited, edUF, [this](const QString &t) {
        const int pos = edUF->cursorPosition();
        edUF->setText(t.toUpper());
        edUF->setCursorPosition(pos);
    });
    btnSalvarDados = new QPushButton(QStringLiteral("Salvar dados"), grpResponsavel);
    btnSalvarDados->setObjectName(QStringLiteral("btnSalvarDados"));
    btnRecuperarDados = new QPushButton(QStringLiteral("Recuperar dados"), grpResponsavel);
    btnRecuperarDados->setObjectName(QStringLiteral("btnRecuperarDados"));
    // a box of a few characters is as wide as they are; the others share
    // what is left of the row by their stretch
    const auto estreita = [](QWidget *w, int caracteres) {
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 24);
    };
    estreita(edTipoInscricao, 12);
    estreita(edNuInscricao, 14);
    estreita(edDDD, 3);
    estreita(edTelefone, 9);
    estreita(edUF, 2);
    estreita(edCEP, 8);
    estreita(edCPFFornecedor, 14);
    const struct
    {
        const char *rotulo;
        QWidget *caixa;
        int linha, esticar;
    } campos[] = {
        {"Tipo de Inscrição", edTipoInscricao, 0, 0},
        {"Número de Inscrição", edNuInscricao, 0, 0},
        {"Razão Social", edRazaoSocial, 0, 3},
        {"Nome Contato", edContato, 0, 2},
        {"Logradouro (Rua, avenida, alameda, etc.)", edLogradouro, 1, 5},
        {"Bairro", edBairro, 1, 3},
        {"Cidade", edCidade, 2, 2},
        {"UF", edUF, 2, 0},
        {"CEP", edCEP, 2, 0},
        {"DDD", edDDD, 2, 0},
        {"Telefone", edTelefone, 2, 0},
        {"E-mail", edEmail, 2, 3},
        {"CPF do fornecedor do programa", edCPFFornecedor, 3, 0},
    };
    QHBoxLayout *linhas[4];
    for (QHBoxLayout *&l : linhas) {
        l = new QHBoxLayout;
        g->addLayout(l);
    }
    for (const auto &c : campos) {
        QHBoxLayout *l = linhas[c.linha];
        if (l->count() > 0)
            l->addSpacing(10);
        l->addWidget(new QLabel(QString::fromUtf8(c.rotulo), grpResponsavel));
        l->addWidget(c.caixa, c.esticar);
    }
    linhas[3]->addStretch(1);
    linhas[3]->addWidget(btnSalvarDados);
    linhas[3]->addWidget(btnRecuperarDados);
    raiz->addWidget(grpResponsavel);

    // the list and the file
    pgcArquivo = new QTabWidget(this);
    pgcArquivo->setObjectName(QStringLiteral("pgcArquivo"));
    tabEmpregados = new QWidget(pgcArquivo);
    tabEmpregados->setObjectName(QStringLiteral("tabEmpregados"));
    auto *le = new QVBoxLayout(tabEmpregados);
    grdEmpregado = new QTableWidget(tabEmpregados);
    grdEmpregado->setObjectName(QStringLiteral("grdEmpregado"));
    grdEmpregado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEmpregado->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEmpregado->verticalHeader()->hide();
    // the name takes the width the other columns leave; they fit their texts
    grdEmpregado->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdEmpregado->horizontalHeader()->setStretchLastSection(false);
    le->setContentsMargins(2, 2, 2, 2);
    le->addWidget(grdEmpregado);
    tabArquivo = new QWidget(pgcArquivo);
    tabArquivo->setObjectName(QStringLiteral("tabArquivo"));
    auto *la = new QVBoxLayout(tabArquivo);
    la->setContentsMargins(2, 2, 2, 2);
    RichArquivo = new QPlainTextEdit(tabArquivo);
    RichArquivo->setReadOnly(true);
    RichArquivo->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichArquivo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichArquivo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    RichArquivo->setFont(fixa);
    la->addWidget(RichArquivo);
    pgcArquivo->addTab(tabEmpregados, QStringLiteral("Empregados"));
    pgcArquivo->addTab(tabArquivo, QStringLiteral("Arquivo"));
    raiz->addWidget(pgcArquivo, 1);

    const auto protegido = [this](void (TfGerarArquivoFGTS::*acao)()) {
        return [this, acao] { ExecutaProtegido([this, acao] { (this->*acao)(); }); };
    };
    connect(edCodigo, &TqxEditButton::OnBtnClick, this, protegido(&TfGerarArquivoFGTS::edCodigoBtnClick));
    connect(edCodigo, &TqxEdit::OnSaidaComMudanca, this, protegido(&TfGerarArquivoFGTS::edCodigoExit));
    connect(edMes, &QLineEdit::textChanged, this, protegido(&TfGerarArquivoFGTS::edMesExit));
    connect(edAno, &QLineEdit::textChanged, this, protegido(&TfGerarArquivoFGTS::edAnoExit));
    connect(chkManterResponsavel, &QCheckBox::toggled, this,
            protegido(&TfGerarArquivoFGTS::chkManterResponsavelClick));
    connect(btnSalvarDados, &QPushButton::clicked, this, protegido(&TfGerarArquivoFGTS::btnSalvarDadosClick));
    connect(btnRecuperarDados, &QPushButton::clicked, this, protegido(&TfGerarArquivoFGTS::btnRecuperarDadosClick));
    connect(btnMontarArquivo, &QPushButton::clicked, this, protegido(&TfGerarArquivoFGTS::btnMontarArquivoClick));
    connect(btnGravarArquivo, &QPushButton::clicked, this, protegido(&TfGerarArquivoFGTS::btnGravarArquivoClick));
    connect(btnSair, &QPushButton::clicked, this, protegido(&TfGerarArquivoFGTS::btnSairClick));
}

TfdmKelvaran &TfGerarArquivoFGTS::dm() const
{
    TfdmKelvaran *m = prvDm ? prvDm : fdmKelvaran;
    if (!m)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *m;
}

void TfGerarArquivoFGTS::FormShow()
{
    TfFormPadrao::FormShow();
    prvResponsavelCarregado = false;
    const QDate hoje = Hoje();
    edMes->setText(QString::number(hoje.month()));
    edAno->setText(QString::number(hoje.year()));
    if (glbPastaDocumentos.trimmed().isEmpty())
        glbPastaDocumentos = PastaDocumentosPadrao();
    edCPFFornecedor->setText(sefip::LeCPFFornecedor(glbArquivoIni));
    pgcArquivo->setCurrentWidget(tabEmpregados);
}

void TfGerarArquivoFGTS::Avisa(const QString &texto, QWidget *foco)
{
    ExibeMensagem(TTipoMensagem::mtWarning, texto);
    if (foco)
        foco->setFocus();
}

std::optional<std::pair<int, int>> TfGerarArquivoFGTS::Competencia() const
{
    const int mes = inteiro(edMes->text());
    const int ano = inteiro(edAno->text());
    if (mes < 1 || mes > 12 || ano < 1000 || ano > 9999)
        return std::nullopt;
    return std::make_pair(ano, mes);
}

void TfGerarArquivoFGTS::edCodigoBtnClick()
{
    if (PoeEscolhaNaCaixa(edCodigo, TfEmpregadorPesquisar::Escolhe(this)))
        edCodigoExit();
}

void TfGerarArquivoFGTS::edCodigoExit()
{
    const int codigo = inteiro(edCodigo->text());
    if (codigo == 0)
        return;
    // leaving the box again with the same employer keeps the list and its flags
    if (prvEmpregador && prvEmpregador->Codigo == codigo && prvCompetenciaLista == Competencia())
        return;
    const auto empregador = CarregaEmpregadorArquivo(dm(), codigo);
    if (!empregador) {
        // nothing of the previous employer stays behind to be assembled
        prvEmpregador.reset();
        edNoEmpregador->clear();
        CarregaEmpregados();
        Avisa(QStringLiteral("Empregador não registrado!"), edCodigo);
        return;
    }
    prvEmpregador = empregador;
    edNoEmpregador->setText(empregador->Nome);
    CarregaResponsavel();
    CarregaEmpregados();
}

void TfGerarArquivoFGTS::edMesExit()
{
    CarregaEmpregados();
}

void TfGerarArquivoFGTS::edAnoExit()
{
    CarregaEmpregados();
}

void TfGerarArquivoFGTS::CarregaEmpregados()
{
    prvEmpregados.clear();
    prvCompetenciaLista.reset();
    const auto competencia = Competencia();
    if (prvEmpregador && !edNoEmpregador->text().isEmpty() && competencia) {
        prvEmpregados = ConsultaEmpregados(prvEmpregador->Codigo, competencia->first, competencia->second);
        prvCompetenciaLista = competencia;
    }
    MostraEmpregados();
}

void TfGerarArquivoFGTS::MostraEmpregados()
{
    grdEmpregado->clear();
    grdEmpregado->setColumnCount(5);
    grdEmpregado->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("PIS/PASEP"),
                                             QStringLiteral("Dt Admissão"), QStringLiteral("Dt Opção FGTS"),
                                             QStringLiteral("Dt Demissão")});
    grdEmpregado->setRowCount(int(prvEmpregados.size()));
    for (int i = 0; i < prvEmpregados.size(); ++i) {
        const TEmpregadoArquivo &e = prvEmpregados.at(i);
        const QString textos[] = {e.Nome, e.PIS, DataTexto(e.DtAdmissao), DataTexto(e.DtFGTS), DataTexto(e.DtDemissao)};
        for (int c = 0; c < 5; ++c)
            grdEmpregado->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    grdEmpregado->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TfGerarArquivoFGTS::chkManterResponsavelClick()
{
    prvResponsavelCarregado = chkManterResponsavel->isChecked();
}

void TfGerarArquivoFGTS::LimpaResponsavel()
{
    for (QLineEdit *e : {edNuInscricao, edRazaoSocial, edContato, edDDD, edTelefone, edLogradouro, edBairro, edCidade,
                         edUF, edCEP, edEmail})
        e->clear();
}

void TfGerarArquivoFGTS::CarregaResponsavel()
{
    if (chkManterResponsavel->isChecked() && prvResponsavelCarregado)
        return;
    prvResponsavelCarregado = true;
    LimpaResponsavel();
    if (!prvEmpregador)
        return;
    const TEmpregadorArquivo &e = *prvEmpregador;
    edNuInscricao->setText(LimpaTexto(ZerosNumeros(e.CEI, 14)));
    // as record 00 writes it, so the box shows what the file will hold
    edRazaoSocial->setText(sefip::Nome(e.Nome, 30).trimmed());
    edContato->setText(QStringLiteral("A mesma pessoa"));
    edDDD->setText(LimpaTexto(e.DDD));
    edTelefone->setText(LimpaTexto(e.Telefone));
    edLogradouro->setText(LimpaTexto(e.Logradouro));
    edBairro->setText(LimpaTexto(e.Bairro));
    edCidade->setText(LimpaTexto(e.Cidade));
    edUF->setText(LimpaTexto(e.Estado).toUpper());
    edCEP->setText(LimpaTexto(e.CEP));
    edEmail->setText(e.Email);
}

TResponsavelConectividade TfGerarArquivoFGTS::Responsavel() const
{
    TResponsavelConectividade r;
    r.TipoInscricao = edTipoInscricao->Text();
    r.NumeroInscricao = edNuInscricao->text();
    r.RazaoSocial = edRazaoSocial->text();
    r.NomeContato = edContato->text();
    r.DDD = edDDD->text();
    r.Telefone = edTelefone->text();
    r.Logradouro = edLogradouro->text();
    r.Bairro = edBairro->text();
    r.Cidade = edCidade->text();
    r.UF = edUF->text();
    r.CEP = edCEP->text();
    r.Email = edEmail->text();
    return r;
}

void TfGerarArquivoFGTS::btnSalvarDadosClick()
{
    const QString cpf = edCPFFornecedor->text().trimmed();
    if (!cpf.isEmpty() && !sefip::CPFFornecedorValido(cpf)) {
        Avisa(QStringLiteral("CPF do fornecedor do programa inválido!"), edCPFFornecedor);
        return;
    }
    if (!sefip::GravaResponsavel(glbArquivoIni, Responsavel()) || !sefip::GravaCPFFornecedor(glbArquivoIni, cpf))
        throw EKelvaran(QStringLiteral("Não foi possível gravar os dados no arquivo de configuração %1!")
                            .arg(glbArquivoIni));
}

void TfGerarArquivoFGTS::btnRecuperarDadosClick()
{
    const TResponsavelConectividade r = sefip::LeResponsavel(glbArquivoIni);
    edTipoInscricao->SetText(r.TipoInscricao);
    edNuInscricao->setText(r.NumeroInscricao);
    edRazaoSocial->setText(r.RazaoSocial);
    edContato->setText(r.NomeContato);
    edDDD->setText(r.DDD);
    edTelefone->setText(r.Telefone);
    edLogradouro->setText(r.Logradouro);
    edBairro->setText(r.Bairro);
    edCidade->setText(r.Cidade);
    edUF->setText(r.UF);
    edCEP->setText(r.CEP);
    edEmail->setText(r.Email);
    edCPFFornecedor->setText(sefip::LeCPFFornecedor(glbArquivoIni));
}

bool TfGerarArquivoFGTS::VerificaEmpregadorCompetencia(const QString &mensagemCodigo)
{
    if (inteiro(edCodigo->text()) == 0) {
        edNoEmpregador->clear();
        prvEmpregador.reset();
        Avisa(mensagemCodigo, edCodigo);
        return false;
    }
    // a code typed but not yet looked up (the box kept the focus)
    if (!prvEmpregador || prvEmpregador->Codigo != inteiro(edCodigo->text())) {
        edCodigoExit();
        if (!prvEmpregador)
            return false;
    }
    const int mes = inteiro(edMes->text());
    const int ano = inteiro(edAno->text());
    if (mes < 1 || mes > 12) {
        Avisa(QStringLiteral("Mês inválido!"), edMes);
        return false;
    }
    if (ano <= 1999) {
        Avisa(QStringLiteral("Ano inferior a 2000 não permitido!"), edAno);
        return false;
    }
    if (ano == 2000 && mes < 3) {
        Avisa(QStringLiteral("Para o ano 2000, o mês tem que ser igual ou maior que 03!"), edMes);
        return false;
    }
    if (prvCompetenciaLista != std::make_optional(std::make_pair(ano, mes)))
        CarregaEmpregados();
    return true;
}

void TfGerarArquivoFGTS::MostraLinhas(const QStringList &linhas)
{
    prvLinhas = linhas;
    // the lines are of the employer and month the list was loaded for
    prvArquivoDe.reset();
    if (!linhas.isEmpty() && prvEmpregador && prvCompetenciaLista)
        prvArquivoDe = TArquivoDe{prvEmpregador->Codigo, prvCompetenciaLista->first, prvCompetenciaLista->second};
    RichArquivo->setPlainText(linhas.join(QLatin1Char('\n')));
}

QString TfGerarArquivoFGTS::NomeArquivo() const
{
    QString pasta = glbPastaDocumentos.trimmed();
    if (pasta.isEmpty())
        pasta = PastaDocumentosPadrao();
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    if (!chkPersonalizarArquivo->isChecked())
        return pasta + prvPrefixo + QStringLiteral(".RE");
    // the employer's number and the month of the assembled lines (of the
    // boxes before an assembly), not the boxes' raw text: nothing but digits
    // reaches the name, and one month's file never replaces another's
    std::optional<TArquivoDe> de = prvArquivoDe;
    if (!de && prvEmpregador) {
        if (const auto competencia = Competencia())
            de = TArquivoDe{prvEmpregador->Codigo, competencia->first, competencia->second};
    }
    if (!de)
        return pasta + prvPrefixo + QStringLiteral(".RE");
    return pasta + prvPrefixo + QStringLiteral("_%1_%2_%3.RE").arg(de->Codigo).arg(de->Ano).arg(ZerosEsquerda(de->Mes, 2));
}

void TfGerarArquivoFGTS::btnGravarArquivoClick()
{
    if (prvLinhas.isEmpty()) {
        Avisa(QStringLiteral("Nenhum registro montado! Clique em \"Montar arquivo\" antes de gravar. Nenhum arquivo "
                             "foi gravado."),
              btnMontarArquivo);
        return;
    }
    const QString nome = NomeArquivo();
    sefip::GravaArquivoRegistros(nome, prvLinhas);
    ShowMessage(QStringLiteral("Arquivo ") + QDir::toNativeSeparators(nome) + QStringLiteral(" gravado com sucesso!"));
}

void TfGerarArquivoFGTS::btnSairClick()
{
    Fechar();
}
