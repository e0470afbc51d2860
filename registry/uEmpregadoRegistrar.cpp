#include "uEmpregadoRegistrar.h"
#include "uContaCorrente.h"
#include "reports/uContratoTrabalho.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "screens/uDataEntry.h"
#include "screens/uEmpregadorPesquisar.h"
#include "uJornadaTrabalho.h"
#include "uJornadaTrabalho1236.h"
#include "uPesquisarMunicipio.h"
#include "uPesquisarPais.h"
#include "uProrrogarContrato.h"
#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "reports/uReportDate.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasMovimentos.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

TfEmpregadoRegistrar *fEmpregadoRegistrar = nullptr;

namespace {
const char *SECAO = "Preferences";
const QString INCLUSAO = QStringLiteral("Inclusão");

// Outer joins: an employee whose employer or countries are missing from their
// tables is still listed (with the names empty), so no stored row is hidden.
const QString SELECT_EMPREGADO = QStringLiteral(
    " select A.*,         B.Nome as No_Empregador,         C.Nome as No_Pais_Nascimento,"
    "         D.Nome as No_Pais_Nacionalidade    from Empregad A    left join Empregdr B on B.Codigo  = A.Codigo"
    "    left join Pais     C on C.Id_Pais = A.Id_Pais_Nascimento"
    "    left join Pais     D on D.Id_Pais = A.Id_Pais_Nacionalidade ");
const QString WHERE_ATIVOS = QStringLiteral(" where A.Matricula is not null    and A.Dt_Demissao is null ");
const QString WHERE_TODOS = QStringLiteral(" where A.Matricula is not null ");

const QStringList GRAUS = {
    QStringLiteral("00 Não informado"), QStringLiteral("01 Analfabeto"), QStringLiteral("02 Até o 5º ano incompleto"),
    QStringLiteral("03 5º ano completo"), QStringLiteral("04 6º ao 9º ano incompleto"),
    QStringLiteral("05 Ensino Fundamental completo"), QStringLiteral("06 Ensino Médio incompleto"),
    QStringLiteral("07 Ensino Médio completo"), QStringLiteral("08 Educação Superior incompleta"),
    QStringLiteral("09 Educação Superior completa"), QStringLiteral("10 Pós-Graduação completa"),
    QStringLiteral("11 Mestrado completo"), QStringLiteral("12 Doutorado completo")};
const QStringList DIAS = {QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                          QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                          QStringLiteral("Sábado")};
const QStringList RACAS = {QStringLiteral("1 - Branca"),   QStringLiteral("2 - Negra"),
                           QStringLiteral("3 - Parda"),    QStringLiteral("4 - Amarela"),
                           QStringLiteral("5 - Indígena"), QStringLiteral("6 - Não informada")};
QStringList logradouros()
{
    const char *l[] = {"AER - Aeroporto", "AL - Alameda",   "A - Área",        "AV - Avenida",   "BAL - Balneário",
                       "BL - Bloco",      "CPO - Campo",    "CH - Chácara",    "COL - Colônia",  "COND - Condomínio",
                       "CJ - Conjunto",   "DT - Distrito",  "ESP - Esplanada", "ETC - Estação",  "EST - Estrada",
                       "FAV - Favela",    "FAZ - Fazenda",  "FRA - Feira",     "GAL - Galeria",  "GJA - Granja",
                       "JD - Jardim",     "LD - Ladeira",   "LGO - Lago",      "LGA - Lagoa",    "LRG - Largo",
                       "LOT - Loteamento", "MRO - Morro",   "NUC - Núcleo",    "O - Outros",     "PRQ - Parque",
                       "PSA - Passarela", "PAT - Pátio",    "PC - Praça",      "PR - Praia",     "Q - Quadra",
                       "REC - Recanto",   "RES - Residencial", "ROD - Rodovia", "R - Rua",       "ST - Setor",
                       "SIT - Sítio",     "TV - Travessa",  "TRC - Trecho",    "TRV - Trevo",    "VLE - Vale",
                       "VER - Vereda",    "V - Via",        "VD - Viaduto",    "VLA - Viela",    "VL - Vila"};
    QStringList r;
    for (const char *s : l)
        r << QString::fromUtf8(s);
    return r;
}

void tiraFoco()
{
    qxConcluiEdicao(nullptr);
}

// The name of a country or municipality by the number typed for it; empty
// when the text is no number or the list has no such row.
QString nomeRegistrado(TfdmKelvaran &dm, const QString &tabela, const QString &chave, const QString &id)
{
    bool ok = false;
    const int n = id.trimmed().toInt(&ok);
    return ok ? PegaCampo(dm.GetTableValue(tabela, chave, {n}, QStringLiteral("Nome")), 1, QLatin1Char(';')) : QString();
}

// Another employee of employer `codigo` registered with the CPF `cpf`
// (compared by its digits, whatever the separators stored): "2 (Maria da
// Silva)", or empty when none is. `matricula`: the employee being saved.
QString EmpregadoComCPF(TfdmKelvaran &dm, const QString &codigo, const QString &cpf, int matricula)
{
    const auto digitos = [](const QString &t) {
        QString r;
        for (const QChar c : t)
            if (c.isDigit())
                r += c;
        return r;
    };
    const QString procurado = digitos(cpf);
    bool ok = false;
    const int empregador = codigo.trimmed().toInt(&ok);
    if (procurado.isEmpty() || !ok)
        return QString();
    TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula, Nome, CPF from Empregad where Codigo = ? "
                                                 "and Matricula <> ? order by Matricula"),
                                  {empregador, matricula});
    while (q.next())
        if (digitos(q.value(2).toString()) == procurado)
            return q.value(0).toString() + QStringLiteral(" (") + q.value(1).toString().trimmed() + QLatin1Char(')');
    return QString();
}

// Halves to even, as the weekly-hours check rounds.
double arredondaPar(double v)
{
    return std::nearbyint(v);
}
} // namespace

TfEmpregadoRegistrar::TfEmpregadoRegistrar(QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoCadastro(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setObjectName(QStringLiteral("fEmpregadoRegistrar"));
    HelpContext = 130;
    if (!prvDm) {
        prvDmProprio = std::make_unique<TfdmKelvaran>();
        prvDm = prvDmProprio.get();
    }
    DBObject = prvDm;
    TEditBuffer *ds = prvDm->qryEmpregado;
    SetDataSet(ds);
    const QList<QPair<const char *, const char *>> rotulos = {
        {"No_Empregador", "Empregador"},    {"Nome", "Nome Empregado"},        {"CPF", "CPF"},
        {"Salario", "Salário"},             {"Prazo_Contrato", "Prazo Contrato"}, {"Dt_Admissao", "Data Admissão"},
        {"Dt_Nascimento", "Data Nascimento"}, {"Codigo", "Código Empregador"},
        {"Id_Pais_Nascimento", "ID País Nascimento"}, {"Id_Pais_Nacionalidade", "ID País Nacionalidade"},
        {"Id_Municipio", "ID Município"},   {"Tempo_Servico", "Tempo Serviço"}};
    for (const auto &r : rotulos)
        ds->SetDisplayLabel(QString::fromUtf8(r.first), QString::fromUtf8(r.second));
    ds->SetFormato(QStringLiteral("Salario"), QStringLiteral("#,##0.00"));
    ds->SetFaixa(QStringLiteral("Salario"), FaixaSalario());
    ds->MostraSomente({QStringLiteral("Matricula"), QStringLiteral("Nome"), QStringLiteral("CPF"),
                       QStringLiteral("Codigo"), QStringLiteral("No_Empregador")});

    // the controls bind to the fields of the list query (joined names too):
    // open it empty until the screen lists the employees
    if (!ds->Active() || !ds->CampoExiste(QStringLiteral("No_Empregador"))) {
        try {
            ds->Abre(SELECT_EMPREGADO + QStringLiteral(" where 1 = 0 "));
        } catch (const std::exception &) {
            // no database: the boxes stay empty and the list query reports it
        }
    }

    // ---- record tab: the checked controls first, in the order of the checks
    auto *g = new QGridLayout(pnlCadastre);
    auto rotulo = [this, g](const QString &texto, int lin, int col, bool negrito = false) {
        auto *l = new QLabel(texto, pnlCadastre);
        if (negrito) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        g->addWidget(l, lin, col);
        return l;
    };
    auto edit = [this, ds](const char *nome, const char *campo, int tag, const QString &hint = QString()) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        if (ds->CampoExiste(QLatin1String(campo)))
            e->SetDataSource(ds);
        DefineTag(e, tag);
        DefineHint(e, (hint.isEmpty() ? ds->DisplayLabel(QLatin1String(campo)) : hint) +
                          (tag == -1 ? QStringLiteral(";OBRIGATÓRIO") : QString()));
        return e;
    };
    auto botao = [this, ds](const char *nome, const char *campo, int tag) {
        auto *e = new TqxDBEditButton(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        if (ds->CampoExiste(QLatin1String(campo)))
            e->SetDataSource(ds);
        DefineTag(e, tag);
        DefineHint(e, ds->DisplayLabel(QLatin1String(campo)) + (tag == -1 ? QStringLiteral(";OBRIGATÓRIO") : QString()));
        return e;
    };
    auto combo = [this, ds](const char *nome, const char *campo, int tag, const QString &hint,
                            const QStringList &itens) {
        auto *c = new TqxDBComboBox(pnlCadastre);
        c->setObjectName(QLatin1String(nome));
        c->setEditable(true);
        c->addItems(itens);
        c->SetDataField(QLatin1String(campo));
        if (ds->CampoExiste(QLatin1String(campo)))
            c->SetDataSource(ds);
        DefineTag(c, tag);
        DefineHint(c, hint + (tag == -1 ? QStringLiteral(";OBRIGATÓRIO") : QString()));
        return c;
    };
    edNoEmpregador = edit("edNoEmpregador", "No_Empregador", -1);
    edNoEmpregador->setReadOnly(true);
    edNome = edit("edNome", "Nome", -1);
    edCPF = edit("edCPF", "CPF", -2);
    edSalario = edit("edSalario", "Salario", -1);
    edPrazoContrato = edit("edPrazoContrato", "Prazo_Contrato", -1);
    edDtAdmissao = edit("edDtAdmissao", "Dt_Admissao", -1);
    edDtNascimento = edit("edDtNascimento", "Dt_Nascimento", -1);
    cbSexo = combo("cbSexo", "Sexo", -6, QStringLiteral("Sexo"), {});
    CarregaSexo(cbSexo, false);
    cbEstCivil = combo("cbEstCivil", "Est_Civil", -4, QStringLiteral("Estado Civil"), {});
    CarregaEstadoCivil(cbEstCivil, false);
    edCodigo = botao("edCodigo", "Codigo", -1);
    cbGrauInstrucao = combo("cbGrauInstrucao", "Grau_Instrucao", -1, QStringLiteral("Grau Instrução"), GRAUS);
    cbDiaRepouso = combo("cbDiaRepouso", "Dia_Repouso_Remunerado", -1, QStringLiteral("Dia Repouso"), DIAS);
    cbTpLogradouro = combo("cbTpLogradouro", "Tp_Logradouro", -1, QStringLiteral("Tipo Logradouro"), logradouros());
    cbRaca = combo("cbRaca", "Raca", -1, QStringLiteral("Raça"), RACAS);
    cbPrimeiroEmprego = combo("cbPrimeiroEmprego", "Ic_Primeiro_Emprego", -1, QStringLiteral("Primeiro Emprego?"),
                              {QStringLiteral("S"), QStringLiteral("N")});
    cbAposentadoria = combo("cbAposentadoria", "Ic_Aposentadoria", -1,
                            QStringLiteral("Recebe aposentadoria por idade ou tempo de contribuição?"),
                            {QStringLiteral("S"), QStringLiteral("N")});
    edIdPaisNascimento = botao("edIdPaisNascimento", "Id_Pais_Nascimento", -1);
    edIdPaisNacionalidade = botao("edIdPaisNacionalidade", "Id_Pais_Nacionalidade", -1);
    edIdMunicipio = botao("edIdMunicipio", "Id_Municipio", -1);
    // the others
    edMatricula = edit("edMatricula", "Matricula", 0);
    edLogradouro = edit("edLogradouro", "Logradouro", 0);
    edBairro = edit("edBairro", "Bairro", 0);
    edCidade = edit("edCidade", "Cidade", 0);
    edCidade->setReadOnly(true);
    cbEstado = combo("cbEstado", "Estado", 0, QStringLiteral("UF"), {});
    CarregaUF(cbEstado, true);
    edCEP = edit("edCEP", "CEP", 0);
    edTelefone = edit("edTelefone", "Telefone", 0);
    edCTPS = edit("edCTPS", "CTPS", 0);
    edDepIR = edit("edDepIR", "Dep_IR", 0);
    edDtDemissao = edit("edDtDemissao", "Dt_Demissao", 0);
    edAliqValeTrans = edit("edAliqValeTrans", "Aliq_ValeTrans", 0);
    edAliqAlimentac = edit("edAliqAlimentac", "Aliq_Alimentac", 0);
    edAliqAlimentac->setReadOnly(true);
    edAliqMoradia = edit("edAliqMoradia", "Aliq_Moradia", 0);
    edNIT = edit("edNIT", "NIT", -7);
    cbFuncao = combo("cbFuncao", "Funcao", 0, QStringLiteral("Função"), {});
    edDtFGTS = edit("edDtFGTS", "Dt_FGTS", 0);
    edDtFimContr = edit("edDtFimContr", "Dt_Fim_Contr", 0);
    edDtFimContr->setEnabled(false);
    edFotoTxt = botao("edFotoTxt", "Foto_txt", 0);
    edNomeMae = edit("edNomeMae", "Nome_Mae", 0);
    edPISPASEP = edit("edPISPASEP", "PIS_PASEP", -7);
    edCargaHorariaSemanal = edit("edCargaHorariaSemanal", "Carga_Horaria_Semanal", 0);
    edPrazoProrrogacao = edit("edPrazoProrrogacao", "Prazo_Prorrogacao", 0);
    edPrazoProrrogacao->setReadOnly(true);
    edDtFimProrrogacao = edit("edDtFimProrrogacao", "Dt_Fim_Prorrogacao", 0);
    edDtFimProrrogacao->setReadOnly(true);
    edCotasSF = edit("edCotasSF", "Cotas_SF", 0);
    edNoPaisNascimento = edit("edNoPaisNascimento", "No_Pais_Nascimento", 0);
    edNoPaisNascimento->setReadOnly(true);
    edNoPaisNacionalidade = edit("edNoPaisNacionalidade", "No_Pais_Nacionalidade", 0);
    edNoPaisNacionalidade->setReadOnly(true);
    edTempoServico = new QLineEdit(pnlCadastre);
    edTempoServico->setObjectName(QStringLiteral("edTempoServico"));
    edTempoServico->setReadOnly(true);
    imgFoto = new QLabel(QStringLiteral("Sem foto"), pnlCadastre);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setFixedSize(120, 150);
    imgFoto->setScaledContents(true);

    // ---- layout: label above its box, five boxes a line; the user fills
    // the page as he reads it, so Tab goes in the order of this table and
    // not down the columns the boxes happen to line up in
    struct TCaixa
    {
        const char *rotulo;
        QWidget *w;
        int lin, col, span;
        bool negrito;
    };
    const TCaixa caixas[] = {
        {"Matrícula", edMatricula, 0, 0, 1, false},
        {"Código Empregador", edCodigo, 0, 1, 1, false},
        {"Empregador", edNoEmpregador, 0, 2, 3, false},
        {"Nome Empregado", edNome, 2, 0, 3, true},
        {"Data Nascimento", edDtNascimento, 2, 3, 1, false},
        {"Sexo", cbSexo, 2, 4, 1, false},
        {"Estado Civil", cbEstCivil, 4, 0, 1, false},
        {"Nome Mãe", edNomeMae, 4, 1, 2, false},
        {"Raça", cbRaca, 4, 3, 1, false},
        {"Grau Instrução", cbGrauInstrucao, 4, 4, 1, false},
        {"Tipo Logradouro", cbTpLogradouro, 6, 0, 1, false},
        {"Endereço (Rua, Avenida, Alameda, etc.)", edLogradouro, 6, 1, 2, false},
        {"Bairro", edBairro, 6, 3, 1, false},
        {"CEP", edCEP, 6, 4, 1, false},
        {"ID Município", edIdMunicipio, 8, 0, 1, false},
        {"Cidade", edCidade, 8, 1, 1, false},
        {"UF", cbEstado, 8, 2, 1, false},
        {"Telefone", edTelefone, 8, 3, 1, false},
        {"CPF", edCPF, 8, 4, 1, false},
        {"ID País Nascimento", edIdPaisNascimento, 10, 0, 1, false},
        {"País Nascimento", edNoPaisNascimento, 10, 1, 1, false},
        {"ID País Nacionalidade", edIdPaisNacionalidade, 10, 2, 1, false},
        {"País Nacionalidade", edNoPaisNacionalidade, 10, 3, 1, false},
        {"CTPS (Número;Série;UF)", edCTPS, 10, 4, 1, false},
        {"Núm. Identificação INSS", edNIT, 12, 0, 1, false},
        {"Função", cbFuncao, 12, 1, 2, false},
        {"Data Admissão", edDtAdmissao, 12, 3, 1, false},
        {"Data Demissão", edDtDemissao, 12, 4, 1, false},
        {"Salário", edSalario, 14, 0, 1, false},
        {"Dependentes IR", edDepIR, 14, 1, 1, false},
        {"Cotas SF", edCotasSF, 14, 2, 1, false},
        {"Carga Horária Semanal", edCargaHorariaSemanal, 14, 3, 1, false},
        {"Dia Repouso", cbDiaRepouso, 14, 4, 1, false},
        {"Alíq. Vale Transp. (%)", edAliqValeTrans, 16, 0, 1, false},
        {"Alíq. Alimentação (%)", edAliqAlimentac, 16, 1, 1, false},
        {"Alíq. Moradia (%)", edAliqMoradia, 16, 2, 1, false},
        {"Data Opção FGTS", edDtFGTS, 16, 3, 1, false},
        {"Primeiro Emprego?", cbPrimeiroEmprego, 16, 4, 1, false},
        {"Prazo Contrato", edPrazoContrato, 18, 0, 1, false},
        {"Data Término Contrato", edDtFimContr, 18, 1, 1, false},
        {"Prazo Prorrogação", edPrazoProrrogacao, 18, 2, 1, false},
        {"Data Fim Prorrogação", edDtFimProrrogacao, 18, 3, 1, false},
        {"Tempo Serviço (dias)", edTempoServico, 18, 4, 1, false},
        {"Recebe aposentadoria por idade ou tempo de contribuição?", cbAposentadoria, 20, 0, 3, false},
        {"PIS-PASEP", edPISPASEP, 20, 3, 1, false},
        {"Arquivo para recuperação da foto", edFotoTxt, 20, 4, 1, false},
    };
    QList<QWidget *> ordem;
    for (const TCaixa &c : caixas) {
        QLabel *l = rotulo(QString::fromUtf8(c.rotulo), c.lin, c.col, c.negrito);
        g->addWidget(l, c.lin, c.col, 1, c.span);
        l->setBuddy(c.w);
        g->addWidget(c.w, c.lin + 1, c.col, 1, c.span);
        ordem << c.w;
    }
    DeclaraOrdemTabulacao(ordem);
    edCTPS->setToolTip(QStringLiteral("Número, série e UF separados por ponto e vírgula. Exemplo: 00000009;00005;DF"));
    g->addWidget(imgFoto, 0, 5, 8, 1, Qt::AlignTop);
    g->setRowStretch(22, 1);

    // ---- list tab
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    auto *la = Lista->pnlActions->layout();
    la->addWidget(chkSomenteAtivos);
    auto acao = [this, la](const char *nome, const QString &texto, std::function<void()> f) {
        auto *b = new QPushButton(texto, Lista->pnlActions);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        la->addWidget(b);
        connect(b, &QPushButton::clicked, this, [f] { ExecutaProtegido(f); });
        return b;
    };
    btnProrrogarContrato = acao("btnProrrogarContrato", QStringLiteral("Prorrogar Contrato"),
                                [this] { btnProrrogarContratoClick(); });
    btnRegistrarConta = acao("btnRegistrarConta", QStringLiteral("Registrar Conta Bancária"),
                             [this] { btnRegistrarContaClick(); });
    btnJornadaNormal = acao("btnJornadaNormal", QStringLiteral("Registrar Jornada Normal"),
                            [this] { btnJornadaNormalClick(); });
    btnJornada1236 = acao("btnJornada1236", QStringLiteral("Registrar Jornada 12x36"),
                          [this] { btnJornada1236Click(); });
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });

    // ---- contract tab
    tabContrato = new QWidget(Paginas);
    tabContrato->setObjectName(QStringLiteral("tabContrato"));
    Paginas->addTab(tabContrato, QStringLiteral("Contrato"));
    auto *lc = new QVBoxLayout(tabContrato);
    auto *linha = new QHBoxLayout;
    auto cria = [this](QWidget *pai, const char *nome, const QString &texto, std::function<void()> f) {
        auto *b = new QPushButton(texto, pai);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [f] { ExecutaProtegido(f); });
        return b;
    };
    grpContratoPadrao = new QGroupBox(QStringLiteral(" Contrato Padrão "), tabContrato);
    grpContratoPadrao->setObjectName(QStringLiteral("grpContratoPadrao"));
    auto *gp = new QGridLayout(grpContratoPadrao);
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), grpContratoPadrao);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkSemPolegar->setChecked(true);
    chkSalarioAdmissaoPadrao = new QCheckBox(QStringLiteral("Salário na data de admissão"), grpContratoPadrao);
    chkSalarioAdmissaoPadrao->setObjectName(QStringLiteral("chkSalarioAdmissaoPadrao"));
    chkSalarioAdmissaoPadrao->setChecked(true);
    btnImprimir = cria(grpContratoPadrao, "btnImprimir", QStringLiteral(" Imprimir   "), [this] { btnImprimirClick(true); });
    btnVisualizar = cria(grpContratoPadrao, "btnVisualizar", QStringLiteral("Visualizar"), [this] { btnImprimirClick(false); });
    rbNdr = new QRadioButton(QStringLiteral("ndr"), grpContratoPadrao);
    rbNdr->setObjectName(QStringLiteral("rbNdr"));
    rbNdr->setChecked(true);
    rbPdf = new QRadioButton(QStringLiteral("pdf"), grpContratoPadrao);
    rbPdf->setObjectName(QStringLiteral("rbPdf"));
    gp->addWidget(chkSemPolegar, 0, 0);
    gp->addWidget(chkSalarioAdmissaoPadrao, 1, 0);
    gp->addWidget(btnImprimir, 0, 1);
    gp->addWidget(btnVisualizar, 1, 1);
    gp->addWidget(rbNdr, 0, 2);
    gp->addWidget(rbPdf, 1, 2);
    grpContratoAjustavel = new QGroupBox(QStringLiteral(" Contrato Ajustável "), tabContrato);
    grpContratoAjustavel->setObjectName(QStringLiteral("grpContratoAjustavel"));
    auto *ga = new QGridLayout(grpContratoAjustavel);
    chkSalarioAdmissao = new QCheckBox(QStringLiteral("Salário na data de admissão"), grpContratoAjustavel);
    chkSalarioAdmissao->setObjectName(QStringLiteral("chkSalarioAdmissao"));
    chkSalarioAdmissao->setChecked(true);
    btnArquivoTexto = cria(grpContratoAjustavel, "btnArquivoTexto", QStringLiteral("Formato Texto"),
                           [this] { btnArquivoTextoClick(); });
    btnWord = cria(grpContratoAjustavel, "btnWord", QStringLiteral("Formato Word"), [this] { btnWordClick(); });
    ga->addWidget(chkSalarioAdmissao, 0, 0, 1, 2);
    ga->addWidget(btnArquivoTexto, 1, 0);
    ga->addWidget(btnWord, 1, 1);
    linha->addWidget(grpContratoPadrao);
    linha->addWidget(grpContratoAjustavel);
    lc->addLayout(linha);
    grpEdicao = new QGroupBox(QStringLiteral(" Edição de contrato "), tabContrato);
    grpEdicao->setObjectName(QStringLiteral("grpEdicao"));
    auto *ge = new QGridLayout(grpEdicao);
    edPasta = new TqxEditButton(grpEdicao);
    edPasta->setObjectName(QStringLiteral("edPasta"));
    edPasta->setToolTip(QStringLiteral("Seleciona pasta de destino"));
    connect(edPasta, &TqxEditButton::OnBtnClick, this, [this] { ExecutaProtegido([this] { btnSelecionaDestinoClick(); }); });
    edNomeArquivo = new TqxEdit(grpEdicao);
    edNomeArquivo->setObjectName(QStringLiteral("edNomeArquivo"));
    lbMensagem = new QLabel(grpEdicao);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    btnSalvar = cria(grpEdicao, "btnSalvar", QStringLiteral("Salvar"), [this] { btnSalvarClick(); });
    btnFechar = cria(grpEdicao, "btnFechar", QStringLiteral("Fechar"), [this] { btnFecharClick(); });
    btnAbrir = cria(grpEdicao, "btnAbrir", QStringLiteral("Abrir"), [this] { btnAbrirClick(); });
    btnRecuperar = cria(grpEdicao, "btnRecuperar", QStringLiteral("Recuperar"), [this] { btnRecuperarClick(); });
    ge->addWidget(new QLabel(QStringLiteral("Pasta"), grpEdicao), 0, 0);
    ge->addWidget(edPasta, 0, 1, 1, 4);
    ge->addWidget(new QLabel(QStringLiteral("Nome do arquivo"), grpEdicao), 1, 0);
    ge->addWidget(edNomeArquivo, 1, 1, 1, 4);
    ge->addWidget(lbMensagem, 2, 0, 1, 5);
    ge->addWidget(btnSalvar, 3, 1);
    ge->addWidget(btnFechar, 3, 2);
    ge->addWidget(btnAbrir, 3, 3);
    ge->addWidget(btnRecuperar, 3, 4);
    lc->addWidget(grpEdicao);
    lbNotas = new QLabel(grpEdicao);
    lbNotas->setObjectName(QStringLiteral("lbNotas"));
    lbNotas->setWordWrap(true);
    lbNotas->setText(QStringLiteral(
        "Salvar: formata e grava o contrato com o nome informado em \"Nome do arquivo\", substituindo um contrato "
        "anterior de mesmo nome.\nAbrir: abre o contrato informado para edição; grave-o com o mesmo nome ou com "
        "outro.\nRecuperar: abre a janela de arquivos do sistema para localizar contratos anteriores.\nFechar: "
        "fecha a edição de contrato."));
    lc->addWidget(lbNotas);
    lc->addStretch();
    grpEdicao->hide();
    lbNotas->hide();
    for (QPushButton *b : {btnSalvar, btnAbrir, btnRecuperar})
        b->setEnabled(false);

    // ---- exits and lookups
    connect(edCodigo, &TqxDBEditButton::OnBtnClick, this, [this] { ExecutaProtegido([this] { edtCodigoBtnClick(); }); });
    connect(edCodigo, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edtCodigoExit(); }); });
    connect(edIdMunicipio, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edIdMunicipioBtnClick(); }); });
    connect(edIdMunicipio, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edIdMunicipioExit(); }); });
    connect(edIdPaisNascimento, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edIdPaisNascimentoBtnClick(); }); });
    connect(edIdPaisNascimento, &TqxDBEdit::OnExit, this,
            [this] { ExecutaProtegido([this] { edIdPaisNascimentoExit(); }); });
    connect(edIdPaisNacionalidade, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edIdPaisNacionalidadeBtnClick(); }); });
    connect(edIdPaisNacionalidade, &TqxDBEdit::OnExit, this,
            [this] { ExecutaProtegido([this] { edIdPaisNacionalidadeExit(); }); });
    connect(edFotoTxt, &TqxDBEditButton::OnBtnClick, this, [this] { ExecutaProtegido([this] { edFotoTxtBtnClick(); }); });
    connect(edFotoTxt, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edFotoTxtExit(); }); });
    for (TqxDBEdit *e : {edPrazoContrato, edDtAdmissao, edPrazoProrrogacao, edDtFimProrrogacao})
        connect(e, &TqxDBEdit::OnExit, this, [this] { ExecutaProtegido([this] { edPrazoContratoExit(); }); });
    for (QToolButton *b : {btnFirst, btnPrior, btnNext, btnLast, btnAscending, btnDescending, btnRefresh})
        connect(b, &QToolButton::clicked, this, [this] { ExecutaProtegido([this] { aposNavegar(); }); });
    // money in its Brazilian form while browsing (the boxes are bound before
    // this, so their own load runs first); CPF, CEP and NIT show their masks
    // by themselves
    connect(ds, &TqxDataSource::RecordChanged, this, [this] { formataExibicao(); });
    connect(ds, &TqxDataSource::StateChanged, this, [this] { formataExibicao(); });
    btnReport->setText(QStringLiteral("Ficha do empregado"));
    btnReport->setToolTip(QStringLiteral("Ficha do empregado"));
    MostraBotao(btnReport);
}

TfEmpregadoRegistrar::~TfEmpregadoRegistrar()
{
    ApagaArquivosPasta(PastaTemporaria(), QStringLiteral("#tmp#*.bmp"));
    if (fEmpregadoRegistrar == this)
        fEmpregadoRegistrar = nullptr;
}

void TfEmpregadoRegistrar::formataExibicao()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const bool edicao = editando();
    auto valor = [&](TqxDBEdit *e, const char *campo, int decimais) {
        const QVariant v = ds->FieldValue(QLatin1String(campo));
        if (v.isNull())
            return;
        e->blockSignals(true);
        e->setText(edicao ? FloatTexto(v.toDouble(), decimais) : br.toString(v.toDouble(), 'f', decimais));
        e->blockSignals(false);
    };
    valor(edSalario, "Salario", 2);
    for (auto [e, c] : {std::pair{edAliqValeTrans, "Aliq_ValeTrans"}, std::pair{edAliqAlimentac, "Aliq_Alimentac"},
                        std::pair{edAliqMoradia, "Aliq_Moradia"}})
        valor(e, c, 2);
}

bool TfEmpregadoRegistrar::editando() const
{
    const TEditBuffer *ds = DataSet();
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

QString TfEmpregadoRegistrar::matriculaAtual() const
{
    const TEditBuffer *ds = DataSet();
    return ds && ds->Active() && !ds->IsEmpty() ? ds->AsString(QStringLiteral("Matricula")) : QString();
}

void TfEmpregadoRegistrar::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Empregado"));
    Lista->lbField->clear();
}

void TfEmpregadoRegistrar::FormShow()
{
    TfPadraoCadastro::FormShow();
    mnuCadastro->setTitle(QStringLiteral("&Empregado"));
    editor.clear();
    QString valor;
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Ativos") + objectName(), QString(), valor);
    SomenteAtivos = valor == QLatin1String("1");
    FormActivate();
}

void TfEmpregadoRegistrar::FormActivate()
{
    chkSomenteAtivos->setChecked(SomenteAtivos);
    if (NoActivate) {
        TfPadraoCadastro::FormActivate();
    } else if (!editando()) {
        SelectText() = SELECT_EMPREGADO;
        WhereText() = chkSomenteAtivos->isChecked() ? WHERE_ATIVOS : WHERE_TODOS;
        Lista->WhereParams.clear();
        TfPadraoCadastro::FormActivate();
        if (prvDm->Conectado()) // without a database the list stays empty
            ExecuteQuery();
    }
    NoActivate = false;
}

void TfEmpregadoRegistrar::chkSomenteAtivosClick()
{
    Lista->edSearch->clear();
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Ativos") + objectName(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    NoActivate = false;
    FormActivate();
}

void TfEmpregadoRegistrar::habilitaContrato(bool sim)
{
    grpContratoPadrao->setEnabled(sim);
    grpContratoAjustavel->setEnabled(sim);
    if (!sim) {
        grpEdicao->hide();
        lbNotas->hide();
    }
}

void TfEmpregadoRegistrar::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!editando())
        return;
    habilitaContrato(false);
    prvAdmissaoLida = QDate();
    edMatricula->setEnabled(true);
    edDtDemissao->setReadOnly(true);
    edDtDemissao->setFocusPolicy(Qt::ClickFocus);
    TEditBuffer *ds = DataSet();
    const QList<QPair<const char *, QVariant>> padroes = {
        {"Dep_IR", 0},           {"Cotas_SF", 0},           {"Salario", 0.0},
        {"Aliq_ValeTrans", 0.0}, {"Aliq_Alimentac", 0.0},   {"Aliq_Moradia", 0.0},
        {"Carga_Horaria_Semanal", 44.0}, {"Prazo_Prorrogacao", 0}, {"Dt_Fim_Prorrogacao", QVariant()},
        {"Funcao", QStringLiteral("Trabalhador Doméstico")}, {"Prazo_Contrato", 0}, {"Ic_Aposentadoria", QStringLiteral("N")},
        {"Id_Pais_Nascimento", 105}, {"Id_Pais_Nacionalidade", 105}, {"Grau_Instrucao", GRAUS.first()},
        {"Dia_Repouso_Remunerado", DIAS.first()}};
    for (const auto &p : padroes)
        ds->SetFieldValue(QLatin1String(p.first), p.second);
    // the country names beside the default ids
    const QString pais = prvDm->GetTableValue(QStringLiteral("Pais"), QStringLiteral("Id_Pais"), {105}, QStringLiteral("Nome"));
    ds->SetFieldValue(QStringLiteral("No_Pais_Nascimento"), PegaCampo(pais, 1, QLatin1Char(';')));
    ds->SetFieldValue(QStringLiteral("No_Pais_Nacionalidade"), PegaCampo(pais, 1, QLatin1Char(';')));
    edTempoServico->clear();
    imgFoto->clear();
    imgFoto->setText(QStringLiteral("Sem foto"));
    edCodigo->setFocus();
}

void TfEmpregadoRegistrar::btnChangeClick()
{
    if (matriculaAtual().isEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    if (!editando())
        return;
    habilitaContrato(false);
    edMatricula->setEnabled(false);
    DataDemissao = DataSet()->AsString(QStringLiteral("Dt_Demissao"));
    prvAdmissaoLida = DataSet()->AsDate(QStringLiteral("Dt_Admissao"));
    prvSalarioLido = Arredonda(DataSet()->AsFloat(QStringLiteral("Salario")), 2);
    const bool demitido = DataSet()->AsDate(QStringLiteral("Dt_Demissao")).isValid();
    edDtDemissao->setReadOnly(demitido);
    edDtDemissao->setFocusPolicy(demitido ? Qt::ClickFocus : Qt::StrongFocus);
    edCodigo->setFocus();
}

bool TfEmpregadoRegistrar::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !editando())
        return false;
    tiraFoco();
    if (DataValidateControl(pnlCadastre))
        return false;
    // every month pays a salary: 0,00 is none
    if (!(ds->AsFloat(QStringLiteral("Salario")) > 0)) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("O campo \"Salário\" não aceita 0,00: digite o salário mensal do empregado."));
        edSalario->setFocus();
        return false;
    }
    const int prazo = ds->AsInteger(QStringLiteral("Prazo_Contrato"));
    const int prorrogacao = ds->AsInteger(QStringLiteral("Prazo_Prorrogacao"));
    if (prazo >= 1 && prazo + prorrogacao >= 91) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Prazo Contrato e Prazo Prorrogação superam 90 dias!"));
        edPrazoContrato->LoadField();
        edPrazoProrrogacao->LoadField();
        edPrazoContrato->setFocus();
        return false;
    }
    const QString ctps = FormataCTPS(ds->AsString(QStringLiteral("CTPS")));
    if (!ctps.isEmpty() && ConfirmaSimNao(QStringLiteral("Formatação CTPS parece indevida! Deseja alterar?"),
                                          QStringLiteral("Yes"))) {
        ds->SetFieldValue(QStringLiteral("CTPS"), ctps);
        edCTPS->setFocus();
        return false;
    }
    if (ds->FieldValue(QStringLiteral("Carga_Horaria_Semanal")).isNull())
        ds->SetFieldValue(QStringLiteral("Carga_Horaria_Semanal"), 44.0);
    if (arredondaPar(ds->AsFloat(QStringLiteral("Carga_Horaria_Semanal"))) > 44 &&
        ConfirmaSimNao(QStringLiteral("Carga horária semanal superior a 44! Deseja alterar?"), QStringLiteral("Yes"))) {
        ds->SetFieldValue(QStringLiteral("Carga_Horaria_Semanal"), 44.0);
        edCargaHorariaSemanal->setFocus();
        return false;
    }
    const QString codigo = ds->AsString(QStringLiteral("Codigo"));
    if (RecuperaEmpregador(*prvDm, codigo, QStringLiteral("Nome")).isEmpty()) {
        MensagemFormatada(QStringLiteral("Empregador \"%s\" não registrado!"), {codigo});
        edCodigo->setFocus();
        return false;
    }
    // a CPF another employee of the same employer holds is asked about,
    // naming that employee: Não, the default, saves nothing
    const QString outro = EmpregadoComCPF(*prvDm, codigo, ds->AsString(QStringLiteral("CPF")),
                                          ds->AsInteger(QStringLiteral("Matricula")));
    if (!outro.isEmpty() &&
        !ConfirmaSimNao(QStringLiteral("O CPF ") + FormataCPF(ds->AsString(QStringLiteral("CPF"))) +
                            QStringLiteral(" já está cadastrado para o empregado ") + outro +
                            QStringLiteral(", do mesmo empregador. Salvar assim mesmo?"),
                        QStringLiteral("No"))) {
        edCPF->setFocus();
        return false;
    }
    // a country or municipality that is not in its list is refused whether
    // or not its box was left; municipality 0 (the whole country) always passes
    const struct
    {
        const char *campo, *tabela, *chave, *mensagem;
        TqxDBEditButton *caixa;
    } listas[] = {
        {"Id_Pais_Nascimento", "Pais", "Id_Pais", "País \"%s\" não registrado!", edIdPaisNascimento},
        {"Id_Pais_Nacionalidade", "Pais", "Id_Pais", "País \"%s\" não registrado!", edIdPaisNacionalidade},
        {"Id_Municipio", "Municipio", "Id_Municipio", "Município \"%s\" não registrado!", edIdMunicipio},
    };
    for (const auto &l : listas) {
        const QString id = ds->AsString(QLatin1String(l.campo)).trimmed();
        if (QLatin1String(l.tabela) == QLatin1String("Municipio") && id == QLatin1String("0"))
            continue;
        if (nomeRegistrado(*prvDm, QLatin1String(l.tabela), QLatin1String(l.chave), id).isEmpty()) {
            MensagemFormatada(QString::fromUtf8(l.mensagem), {id});
            l.caixa->setFocus();
            return false;
        }
    }
    if (prazo > 90) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Prazo de contrato não pode ser superior a 90 dias"));
        edPrazoContrato->setFocus();
        return false;
    }
    if (prazo == 0)
        ds->SetFieldValue(QStringLiteral("Dt_Fim_Contr"), QVariant());
    const QDate corte(2015, 10, 1);
    const QDate admissao = ds->AsDate(QStringLiteral("Dt_Admissao"));
    // an admission still to come is more often a slip of the keys than a
    // hiring planned: asked, "Não" chosen first, nothing saved on "Não"
    if (admissao.isValid() && admissao > Hoje() && admissao != prvAdmissaoLida &&
        !ConfirmaSimNao(QStringLiteral("Data Admissão ") + DataTexto(admissao) +
                            QStringLiteral(" posterior à data de hoje. Salvar assim mesmo?"),
                        QStringLiteral("No"))) {
        edDtAdmissao->setFocus();
        return false;
    }
    if (admissao >= corte) {
        // another date typed is replaced, and said so (LC 150/2015, art. 21)
        const QDate digitada = ds->AsDate(QStringLiteral("Dt_FGTS"));
        if (digitada.isValid() && digitada != admissao)
            ExibeMensagem(TTipoMensagem::mtInformation,
                          QStringLiteral("Para o empregado doméstico o FGTS é devido desde a admissão: a data de "
                                         "opção será ") +
                              DataTexto(admissao));
        ds->SetFieldValue(QStringLiteral("Dt_FGTS"), admissao);
    }
    else if (!ds->AsDate(QStringLiteral("Dt_FGTS")).isValid())
        ds->SetFieldValue(QStringLiteral("Dt_FGTS"), corte);
    if (ds->AsString(QStringLiteral("Funcao")).trimmed().isEmpty())
        ds->SetFieldValue(QStringLiteral("Funcao"), QStringLiteral("Trabalhador Doméstico"));
    const bool novo = SystemMessage().contains(INCLUSAO);
    // a salary other than the one in force is a salary change: written to
    // the history as the salary-change screen writes it, or not at all
    std::optional<TAlteracaoSalario> alteracao;
    if (!novo && !perguntaAlteracaoSalario(alteracao))
        return false;

    // the new employee takes his number inside the saving transaction (the
    // dataset's numbering), and the first salary-history row is written in
    // that same transaction: either both are stored or neither
    if (novo)
        ds->AoAplicar = [this, ds] {
            if (!CriaHistoricoSalario(*prvDm, ds->AsString(QStringLiteral("Matricula")),
                                      DataTexto(ds->AsDate(QStringLiteral("Dt_Admissao"))), INCLUSAO,
                                      ds->AsFloat(QStringLiteral("Salario"))))
                throw EKelvaran(QStringLiteral("Erro ao atualizar histórico de salário!"));
        };
    // the history row of the change, with the months it reaches marked, in
    // the transaction that stores the register's row
    QStringList reprocessar;
    if (alteracao)
        ds->AoAplicar = [this, &alteracao, &reprocessar] {
            ::GravaAlteracaoSalario(
                *prvDm, *alteracao, [](const QString &m) { ExibeMensagem(TTipoMensagem::mtError, m); }, &reprocessar);
        };
    struct Limpa
    {
        TEditBuffer *ds;
        ~Limpa() { ds->AoAplicar = nullptr; }
    } limpa{ds};
    try {
        ds->Post();
        if (ds->UpdatesPending())
            ds->ApplyUpdates();
    } catch (const std::exception &e) {
        ShowDatabaseError(e);
        ds->Edit();
        return false;
    }
    // the salary stored is the history's latest (a change dated before a
    // later one leaves the later salary in force)
    if (alteracao)
        ds->ReleAtual();
    NavigationMode();
    if (!reprocessar.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, reprocessar.join(QStringLiteral("\n\n")));
    MostraFoto();
    MostraTempoServico();
    habilitaContrato(true);
    edMatricula->setEnabled(false);
    return true;
}

bool TfEmpregadoRegistrar::perguntaAlteracaoSalario(std::optional<TAlteracaoSalario> &alteracao)
{
    TEditBuffer *ds = DataSet();
    const int matricula = ds->AsInteger(QStringLiteral("Matricula"));
    QDate desde;
    const double vigor = Arredonda(SalarioEmVigor(*prvDm, matricula, &desde), 2);
    const double digitado = Arredonda(ds->AsFloat(QStringLiteral("Salario")), 2);
    // only a salary the user changed is a change: the one read at "Alterar"
    // or the one stored now (another screen or workstation that stored one
    // since is the save's conflict, told as such) is not
    if (digitado == vigor || digitado == prvSalarioLido ||
        digitado == Arredonda(RecuperaSalarioAtual(*prvDm, QString::number(matricula)), 2))
        return true;
    const auto moeda = [](double v) { return QStringLiteral("R$ ") + FormataN(v, 0, 2); };
    if (!ConfirmaSimNao(PerguntaHistoricoSalario(), QStringLiteral("Yes"))) {
        // the box shows what every run pays
        ds->SetFieldValue(QStringLiteral("Salario"), vigor);
        ExibeMensagem(TTipoMensagem::mtInformation,
                      QStringLiteral("O salário continua %1, o salário em vigor; o histórico de salário não foi "
                                     "alterado.")
                          .arg(moeda(vigor)));
        return true;
    }
    glbEntradaData = QDateTime(Hoje(), QTime(0, 0));
    ObtemEntradaDados(QStringLiteral("data"),
                      desde.isValid()
                          ? QStringLiteral("Data a partir da qual vale o salário de %1 (em vigor: %2 desde %3)")
                                .arg(moeda(digitado), moeda(vigor), DataTexto(desde))
                          : QStringLiteral("Data a partir da qual vale o salário de %1").arg(moeda(digitado)),
                      -1);
    TAlteracaoSalario a;
    a.Matricula = matricula;
    a.Data = glbEntradaData.date();
    a.NovoSalario = digitado;
    if (!a.Data.isValid()) {
        edSalario->setFocus();
        return false;
    }
    const TConferenciaAlteracao conferida = ConfereAlteracaoSalario(*prvDm, a);
    const QString recusa = !conferida.Recusa.isEmpty() ? conferida.Recusa : conferida.NadaMuda;
    if (!recusa.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, recusa);
        edSalario->setFocus();
        return false;
    }
    if (!conferida.Pergunta.isEmpty() && !ConfirmaSimNao(conferida.Pergunta, QStringLiteral("No"))) {
        edSalario->setFocus();
        return false;
    }
    alteracao = a;
    return true;
}

void TfEmpregadoRegistrar::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    habilitaContrato(true);
    edMatricula->setEnabled(false);
}

bool TfEmpregadoRegistrar::btnExcludeClick()
{
    const QString mat = matriculaAtual();
    if (mat.isEmpty())
        return false;
    TEditBuffer *ds = DataSet();
    if (!ConfirmaSimNao(QStringLiteral("Eliminar o empregado ") + ds->AsString(QStringLiteral("Nome")) +
                            QStringLiteral("\ne todos os registros associados?"),
                        QStringLiteral("No")))
        return false;
    bool ok = true;
    try {
        // the records of the other tables and the employee's own row go together
        prvDm->EmTransacao([&] {
            prvDm->EmpregadoCascade(mat);
            ds->Delete();
            ds->ApplyUpdates();
        });
    } catch (const std::exception &e) {
        ds->CancelUpdates();
        ShowDatabaseError(e);
        ok = false;
    }
    NavigationMode();
    return ok;
}

void TfEmpregadoRegistrar::PageControlChange()
{
    if (Paginas->currentWidget() == tabCadastre && !editando()) {
        MostraFoto();
        MostraTempoServico();
    }
}

void TfEmpregadoRegistrar::aposNavegar()
{
    MostraFoto();
    MostraTempoServico();
    if (editor == QStringLiteral("Texto"))
        btnArquivoTextoClick();
    else if (editor == QStringLiteral("Word"))
        btnWordClick();
}

// ---- lookups -------------------------------------------------------------

void TfEmpregadoRegistrar::edtCodigoBtnClick()
{
    if (!editando())
        return;
    if (const auto e = TfEmpregadorPesquisar::Escolhe(this)) {
        DataSet()->SetFieldValue(QStringLiteral("Codigo"), e->Chave);
        DataSet()->SetFieldValue(QStringLiteral("No_Empregador"), e->Nome);
    }
}

void TfEmpregadoRegistrar::edtCodigoExit()
{
    if (!editando())
        return;
    const QString codigo = edCodigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    const QString nome = RecuperaEmpregador(*prvDm, codigo, QStringLiteral("Nome"));
    DataSet()->SetFieldValue(QStringLiteral("No_Empregador"), nome);
    if (nome.isEmpty()) {
        MensagemFormatada(QStringLiteral("Empregador \"%s\" não registrado!"), {codigo});
        edCodigo->setFocus();
    }
}

void TfEmpregadoRegistrar::edIdMunicipioBtnClick()
{
    if (!editando())
        return;
    if (const auto e = TfPesquisarMunicipio::Escolhe(this)) {
        DataSet()->SetFieldValue(QStringLiteral("Id_Municipio"), e->Chave);
        DataSet()->SetFieldValue(QStringLiteral("Cidade"), e->Nome);
    }
}

void TfEmpregadoRegistrar::edIdMunicipioExit()
{
    if (!editando())
        return;
    const QString id = edIdMunicipio->text().trimmed();
    if (id.isEmpty())
        return;
    const QString nome = nomeRegistrado(*prvDm, QStringLiteral("Municipio"), QStringLiteral("Id_Municipio"), id);
    DataSet()->SetFieldValue(QStringLiteral("Cidade"), nome);
    if (nome.isEmpty()) {
        MensagemFormatada(QStringLiteral("Município \"%s\" não registrado!"), {id});
        edIdMunicipio->setFocus();
    }
}

namespace {
void escolhePais(TfEmpregadoRegistrar *tela, TEditBuffer *ds, const QString &campoId, const QString &campoNome)
{
    if (const auto e = TfPesquisarPais::Escolhe(tela)) {
        ds->SetFieldValue(campoId, e->Chave);
        ds->SetFieldValue(campoNome, e->Nome);
    }
}

void saiPais(TfdmKelvaran &dm, TEditBuffer *ds, TqxDBEdit *caixa, const QString &campoNome)
{
    const QString id = caixa->text().trimmed();
    if (id.isEmpty())
        return;
    const QString nome = nomeRegistrado(dm, QStringLiteral("Pais"), QStringLiteral("Id_Pais"), id);
    ds->SetFieldValue(campoNome, nome);
    if (nome.isEmpty()) {
        MensagemFormatada(QStringLiteral("País \"%s\" não registrado!"), {id});
        caixa->setFocus();
    }
}
} // namespace

void TfEmpregadoRegistrar::edIdPaisNascimentoBtnClick()
{
    if (editando())
        escolhePais(this, DataSet(), QStringLiteral("Id_Pais_Nascimento"), QStringLiteral("No_Pais_Nascimento"));
}

void TfEmpregadoRegistrar::edIdPaisNascimentoExit()
{
    if (editando())
        saiPais(*prvDm, DataSet(), edIdPaisNascimento, QStringLiteral("No_Pais_Nascimento"));
}

void TfEmpregadoRegistrar::edIdPaisNacionalidadeBtnClick()
{
    if (editando())
        escolhePais(this, DataSet(), QStringLiteral("Id_Pais_Nacionalidade"), QStringLiteral("No_Pais_Nacionalidade"));
}

void TfEmpregadoRegistrar::edIdPaisNacionalidadeExit()
{
    if (editando())
        saiPais(*prvDm, DataSet(), edIdPaisNacionalidade, QStringLiteral("No_Pais_Nacionalidade"));
}

// ---- derived dates, service time, photo ------------------------------------

void TfEmpregadoRegistrar::edPrazoContratoExit()
{
    if (!editando())
        return;
    TEditBuffer *ds = DataSet();
    const int prazo = ds->AsInteger(QStringLiteral("Prazo_Contrato"));
    const QDate adm = ds->AsDate(QStringLiteral("Dt_Admissao"));
    if (prazo != 0) {
        if (adm.isValid())
            ds->SetFieldValue(QStringLiteral("Dt_Fim_Contr"), adm.addDays(prazo - 1));
    } else {
        ds->SetFieldValue(QStringLiteral("Dt_Fim_Contr"), QVariant());
    }
    AtualizaProrrogacao();
}

void TfEmpregadoRegistrar::AtualizaProrrogacao()
{
    TEditBuffer *ds = DataSet();
    const int prazo = ds->AsInteger(QStringLiteral("Prazo_Contrato"));
    const int prorrogacao = ds->AsInteger(QStringLiteral("Prazo_Prorrogacao"));
    const QDate adm = ds->AsDate(QStringLiteral("Dt_Admissao"));
    if (prazo != 90 && prorrogacao > 0) {
        if (adm.isValid())
            ds->SetFieldValue(QStringLiteral("Dt_Fim_Prorrogacao"), adm.addDays(prazo + prorrogacao - 1));
    } else {
        ds->SetFieldValue(QStringLiteral("Prazo_Prorrogacao"), 0);
        ds->SetFieldValue(QStringLiteral("Dt_Fim_Prorrogacao"), QVariant());
    }
}

void TfEmpregadoRegistrar::MostraTempoServico()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const QDate adm = ds->AsDate(QStringLiteral("Dt_Admissao"));
    if (!adm.isValid())
        return;
    const QDate dem = ds->AsDate(QStringLiteral("Dt_Demissao"));
    const QString mat = ds->AsString(QStringLiteral("Matricula"));
    int dias;
    if (dem.isValid())
        dias = CalculaTempoServicoX(*prvDm, mat, dem, adm);
    else if (adm <= Hoje())
        dias = CalculaTempoServicoX(*prvDm, mat, Hoje(), adm);
    else
        dias = CalculaTempoServicoX(*prvDm, mat, adm, Hoje());
    edTempoServico->setText(QString::number(dias));
}

void TfEmpregadoRegistrar::MostraFoto()
{
    TEditBuffer *ds = DataSet();
    const QString nome = ds && ds->Active() && !ds->IsEmpty() ? ds->AsString(QStringLiteral("Foto_txt")).trimmed()
                                                              : QString();
    const QString arquivo = IncluiBarra(glbPastaBaseDados) + nome;
    QPixmap foto;
    if (nome.isEmpty() || QFileInfo(nome).fileName() != nome || !QFileInfo::exists(arquivo) || !foto.load(arquivo)) {
        imgFoto->clear();
        imgFoto->setText(QStringLiteral("Sem foto"));
        return;
    }
    imgFoto->setPixmap(foto);
}

void TfEmpregadoRegistrar::edFotoTxtBtnClick()
{
    if (!editando())
        return;
    const QString arquivo = QFileDialog::getOpenFileName(this, QString(), glbPastaBaseDados,
                                                         QStringLiteral("Bitmaps (*.bmp);;JPG (*.jpg);;JPEG (*.jpeg)"));
    if (!arquivo.isEmpty())
        DataSet()->SetFieldValue(QStringLiteral("Foto_txt"), QFileInfo(arquivo).fileName());
}

void TfEmpregadoRegistrar::edFotoTxtExit()
{
    const QString nome = edFotoTxt->text().trimmed();
    if (nome.isEmpty())
        return;
    MostraFoto();
}

// ---- list-tab dialogs ------------------------------------------------------

template <class T> void TfEmpregadoRegistrar::abreDialogo(T &dialogo)
{
    const QString mat = matriculaAtual();
    dialogo.edMatricula->setText(mat);
    dialogo.edNome->setText(DataSet()->AsString(QStringLiteral("Nome")));
    // the whole name shows: the box widens to it, and shows it from its start
    const int largura = dialogo.edNome->fontMetrics().horizontalAdvance(dialogo.edNome->text()) + 16;
    if (dialogo.edNome->width() < largura)
        dialogo.edNome->setMinimumWidth(largura);
    dialogo.edNome->setCursorPosition(0);
    NoActivate = true;
    dialogo.exec();
    // F1 is this screen's again once the dialog, with a page of its own, closes
    glbContextoAjuda = HelpContext;
    Lista->btnRefreshClick();
    DataSet()->Locate(QStringLiteral("Matricula"), mat.toInt());
}

void TfEmpregadoRegistrar::btnProrrogarContratoClick()
{
    if (matriculaAtual().isEmpty())
        return;
    TEditBuffer *ds = DataSet();
    const int prazo = ds->AsInteger(QStringLiteral("Prazo_Contrato"));
    if (ds->AsDate(QStringLiteral("Dt_Demissao")).isValid()) {
        ShowMessage(QStringLiteral("Contrato rescindido. Prorrogação não se aplica."));
        return;
    }
    if (prazo == 0) {
        ShowMessage(QStringLiteral("Contrato com prazo indeterminado. Prorrogação não se aplica."));
        return;
    }
    if (prazo == 90) {
        ShowMessage(QStringLiteral("Contrato com prazo de 90 dias. Prorrogação não se aplica."));
        return;
    }
    TfProrrogarContrato d(this, prvDm);
    fProrrogarContrato = &d;
    d.edDataAdmissao->setText(DataTexto(ds->AsDate(QStringLiteral("Dt_Admissao"))));
    d.edPrazoContrato->setText(QString::number(prazo));
    abreDialogo(d);
    fProrrogarContrato = nullptr;
}

void TfEmpregadoRegistrar::btnRegistrarContaClick()
{
    if (matriculaAtual().isEmpty())
        return;
    TfContaCorrente d(this, prvDm);
    fContaCorrente = &d;
    d.Carrega(matriculaAtual().toInt());
    abreDialogo(d);
    fContaCorrente = nullptr;
}

void TfEmpregadoRegistrar::btnJornadaNormalClick()
{
    if (matriculaAtual().isEmpty())
        return;
    TfJornadaTrabalho d(this, prvDm);
    fJornadaTrabalho = &d;
    abreDialogo(d);
    fJornadaTrabalho = nullptr;
}

void TfEmpregadoRegistrar::btnJornada1236Click()
{
    if (matriculaAtual().isEmpty())
        return;
    TfJornadaTrabalho1236 d(this, prvDm);
    fJornadaTrabalho1236 = &d;
    abreDialogo(d);
    fJornadaTrabalho1236 = nullptr;
}

// ---- documents -------------------------------------------------------------

void TfEmpregadoRegistrar::btnReportClick()
{
    const QString mat = matriculaAtual();
    if (mat.isEmpty())
        return;
    NoActivate = true;
    const std::optional<QString> emissao = DataEmissaoRelatorio(this); // by the setting "ReportDate"
    if (!emissao)
        return;
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    fdmRave->FichaEmpregado(mat, *emissao, QString(), false, true, false, 0);
}

void TfEmpregadoRegistrar::btnImprimirClick(bool imprimir)
{
    const QString mat = edMatricula->text().trimmed();
    if (mat.isEmpty()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir/visualizar"));
        return;
    }
    NoActivate = true;
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    const QString r = imprimir
                          ? fdmRave->ContratoTrabalho(mat, QString(), chkSalarioAdmissaoPadrao->isChecked(),
                                                      chkSemPolegar->isChecked(), false, false, true, 1)
                          : fdmRave->ContratoTrabalho(mat, QString(), chkSalarioAdmissaoPadrao->isChecked(),
                                                      chkSemPolegar->isChecked(), rbPdf->isChecked(), true, false, 0);
    if (r != QStringLiteral("OK") && !r.isEmpty())
        ExecutaArquivo(this, r);
}

void TfEmpregadoRegistrar::preparaContrato(const QString &formato)
{
    const QString mat = matriculaAtual();
    if (mat.isEmpty()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para criar o contrato!"));
        return;
    }
    const TDadosContrato d = LeDadosContrato(*prvDm, mat.toInt(), chkSalarioAdmissao->isChecked());
    grpEdicao->show();
    lbNotas->show();
    editor = formato;
    lbMensagem->clear();
    lbMensagem->show();
    edNomeArquivo->setText(NomeArquivoContrato(d.Empregado.Nome, QLatin1String(formato == QStringLiteral("Texto")
                                                                                  ? EXTENSAO_CONTRATO_TEXTO
                                                                                  : EXTENSAO_CONTRATO_MODELO)));
    edPasta->setText(glbPastaDocumentos);
    for (QPushButton *b : {btnSalvar, btnAbrir, btnRecuperar})
        b->setEnabled(true);
}

void TfEmpregadoRegistrar::btnWordClick()
{
    preparaContrato(QStringLiteral("Word"));
}

void TfEmpregadoRegistrar::btnArquivoTextoClick()
{
    preparaContrato(QStringLiteral("Texto"));
}

void TfEmpregadoRegistrar::btnSelecionaDestinoClick()
{
    QString pasta;
    SelecionaPasta(QStringLiteral("Selecione a pasta"), pasta);
    edPasta->setText(pasta);
}

void TfEmpregadoRegistrar::btnSalvarClick()
{
    if (edNomeArquivo->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o nome do arquivo!"));
        edNomeArquivo->clear();
        edNomeArquivo->setFocus();
        return;
    }
    if (edPasta->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o nome da pasta!"));
        edPasta->clear();
        edPasta->setFocus();
        return;
    }
    const QString ext =
        QLatin1String(editor == QStringLiteral("Texto") ? EXTENSAO_CONTRATO_TEXTO : EXTENSAO_CONTRATO_MODELO);
    // only letters, digits, "_", "-" and "." are kept: the file stays in the folder
    QString nome = CaminhoContrato(QString(), edNomeArquivo->text());
    if (nome.isEmpty() || nome.compare(ext.mid(1), Qt::CaseInsensitive) == 0) {
        ShowMessage(QStringLiteral("Forneça o nome do arquivo!"));
        edNomeArquivo->clear();
        edNomeArquivo->setFocus();
        return;
    }
    if (!nome.endsWith(ext, Qt::CaseInsensitive))
        nome += ext;
    const QString arquivo = CaminhoContrato(edPasta->text().trimmed(), nome);
    edNomeArquivo->setText(nome);
    const TDadosContrato d = LeDadosContrato(*prvDm, matriculaAtual().toInt(), chkSalarioAdmissao->isChecked());
    if (editor == QStringLiteral("Texto")) {
        lbMensagem->setText(QStringLiteral("Gravando arquivo Texto. Aguarde..."));
        GravaContratoTexto(arquivo, d);
        lbMensagem->setText(QStringLiteral("Arquivo Texto gravado!"));
    } else if (editor == QStringLiteral("Word")) {
        lbMensagem->setText(QStringLiteral("Gravando arquivo Word. Aguarde..."));
        GravaContratoModelo(PastaInstalacao() + QLatin1String(MODELO_CONTRATO), arquivo, d);
        lbMensagem->setText(QStringLiteral("Arquivo Word gravado!"));
    }
}

void TfEmpregadoRegistrar::btnAbrirClick()
{
    const QString ext =
        QLatin1String(editor == QStringLiteral("Texto") ? EXTENSAO_CONTRATO_TEXTO : EXTENSAO_CONTRATO_MODELO);
    const QString arquivo = CaminhoContrato(edPasta->text().trimmed(), edNomeArquivo->text());
    if (arquivo.isEmpty() || !arquivo.endsWith(ext, Qt::CaseInsensitive) || !QFileInfo::exists(arquivo)) {
        ShowMessage(QStringLiteral("Contrato não encontrado!"));
        return;
    }
    ExecutaArquivo(this, arquivo);
}

void TfEmpregadoRegistrar::btnRecuperarClick()
{
    const bool texto = editor == QStringLiteral("Texto");
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QString(), glbPastaDocumentos,
        texto ? QStringLiteral("Arquivos Texto (*.txt)") : QStringLiteral("Arquivos Word (*.rtf)"));
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QLatin1String(texto ? EXTENSAO_CONTRATO_TEXTO : EXTENSAO_CONTRATO_MODELO),
                          Qt::CaseInsensitive)) {
        ShowMessage(QStringLiteral("Contrato não encontrado!"));
        return;
    }
    ExecutaArquivo(this, arquivo);
}

void TfEmpregadoRegistrar::btnFecharClick()
{
    editor.clear();
    grpEdicao->hide();
    lbNotas->hide();
}
