#include "reports/uRelatorioFerias.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/kvPlanilhaLista.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfRelatorioFerias *fRelatorioFerias = nullptr;

namespace {
const QString aberto = QStringLiteral("  => Período aquisitivo aberto: ");
const QString incompleto = QStringLiteral("  => Período aquisitivo incompleto: ");
const QString processado = QStringLiteral("  => Período aquisitivo processado: ");
const QString perdido = QStringLiteral("  => Período aquisitivo perdido: ");

QString dataCurta(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dataDeValor(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}
} // namespace

TfRelatorioFerias::TfRelatorioFerias(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRelatorioFerias"));
    HelpContext = 505;
    auto *l = new QVBoxLayout(this);
    auto *topo = new QGridLayout;
    edCodigo = kvparametros::Codigo(this, "edCodigo");
    edCodigo->setFixedWidth(90);
    edNoEmpregador = kvparametros::Leitura(this, "edNoEmpregador");
    topo->addWidget(new QLabel(QStringLiteral("Empregador"), this), 0, 0);
    topo->addWidget(edCodigo, 0, 1);
    topo->addWidget(edNoEmpregador, 0, 2);
    qxGroup1 = new QGroupBox(this);
    qxGroup1->setObjectName(QStringLiteral("qxGroup1"));
    auto *lg = new QHBoxLayout(qxGroup1);
    btnMontarRelatorio = new QPushButton(QStringLiteral("Montar Relatório"), qxGroup1);
    btnMontarRelatorio->setObjectName(QStringLiteral("btnMontarRelatorio"));
    btnExportarExcel = new QPushButton(QStringLiteral("Exportar para planilha"), qxGroup1);
    btnExportarExcel->setObjectName(QStringLiteral("btnExportarExcel"));
    lg->addWidget(btnMontarRelatorio);
    lg->addWidget(btnExportarExcel);
    topo->addWidget(qxGroup1, 0, 3, 2, 1);
    auto marca = [this](const char *nome, const QString &texto, bool marcado) {
        auto *k = new QCheckBox(texto, this);
        k->setObjectName(QLatin1String(nome));
        k->setChecked(marcado);
        return k;
    };
    chkExcel = marca("chkExcel", QStringLiteral("Exibir a planilha ao finalizar"), true);
    chkUltimaOcorrencia = marca("chkUltimaOcorrencia", QStringLiteral("Tratar apenas último período"), false);
    chkIncluirProcessadas = marca("chkIncluirProcessadas", QStringLiteral("Incluir férias processadas"), false);
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(chkExcel);
    marcas->addWidget(chkUltimaOcorrencia);
    marcas->addWidget(chkIncluirProcessadas);
    marcas->addStretch(1);
    topo->addLayout(marcas, 1, 0, 1, 3);
    topo->setColumnStretch(2, 1);
    l->addLayout(topo);

    RichLog = new QPlainTextEdit(this);
    RichLog->setObjectName(QStringLiteral("RichLog"));
    RichLog->setReadOnly(true);
    RichLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixa(QStringLiteral("DejaVu Sans Mono"));
    fixa.setPointSize(9);
    RichLog->setFont(fixa);
    l->addWidget(RichLog, 1);

    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(btnSair);
    l->addLayout(rodape);
    resize(860, 520);

    connect(edCodigo, &TqxEditButton::OnBtnClick, this, Protegido([this] { edCodigoBtnClick(); }));
    connect(edCodigo, &TqxEdit::OnExit, this, Protegido([this] { edCodigoExit(); }));
    // a change of the employer empties the report of the previous one
    connect(edCodigo, &QLineEdit::textChanged, this, [this] { RichLog->clear(); });
    connect(btnMontarRelatorio, &QPushButton::clicked, this, Protegido([this] { btnMontarRelatorioClick(); }));
    connect(btnExportarExcel, &QPushButton::clicked, this, Protegido([this] { btnExportarExcelClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRelatorioFerias::~TfRelatorioFerias()
{
    if (fRelatorioFerias == this)
        fRelatorioFerias = nullptr;
}

TfdmKelvaran &TfRelatorioFerias::Banco() const
{
    return kvguias::Banco(prvDm);
}

void TfRelatorioFerias::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Relatório de Apuração de Férias"));
}

void TfRelatorioFerias::FormShow()
{
    TfFormPadrao::FormShow();
    kvguias::PastaDocumentos();
}

void TfRelatorioFerias::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRelatorioFerias == this)
        fRelatorioFerias = nullptr;
}

void TfRelatorioFerias::edCodigoExit()
{
    kvparametros::MostraEmpregador(Banco(), edCodigo, edNoEmpregador);
}

void TfRelatorioFerias::edCodigoBtnClick()
{
    kvparametros::Escolhe(edCodigo, [this] { return TfEmpregadorPesquisar::Escolhe(this); },
                          [this] { edCodigoExit(); });
}

void TfRelatorioFerias::Escreve(const QString &linha)
{
    RichLog->appendPlainText(linha);
}

void TfRelatorioFerias::btnMontarRelatorioClick()
{
    const int codigo = edCodigo->GetValueInteger();
    QString sql = QStringLiteral("select e.Codigo, e.Matricula, e.Nome, e.Dt_Admissao from Empregad e, Empregdr p "
                                 " where e.Codigo = p.Codigo and e.Dt_Demissao is null ");
    QVariantList parametros;
    if (codigo != 0) {
        sql += QStringLiteral(" and e.Codigo = ? ");
        parametros << codigo;
    }
    sql += QStringLiteral(" order by e.Codigo ");
    TConsultaBanco q = Banco().Executa(sql, parametros);
    RichLog->clear();
    int atual = -1;
    bool algum = false;
    while (q.next()) {
        algum = true;
        const int empregador = q.value(0).toInt();
        if (atual != empregador) {
            atual = empregador;
            pubBEmpregador = false;
        }
        ApuraPeriodosAquisitivos(empregador, q.value(1).toInt(), q.value(2).toString(), dataDeValor(q.value(3)));
    }
    if (!algum) {
        Escreve(QStringLiteral("Não existem empregados ativos no momento!"));
        return;
    }
    if (RichLog->document()->isEmpty())
        Escreve(QStringLiteral("Períodos aquisitivos não detectados!"));
}

void TfRelatorioFerias::ApuraPeriodosAquisitivos(int codigo, int matricula, const QString &nome,
                                                 const QDate &admissao)
{
    if (!admissao.isValid())
        return;
    TfdmKelvaran &dm = Banco();
    const QDate hoje = Hoje();
    const QString linhaEmpregado = QStringLiteral("  Empregado: ") + QString::number(matricula) +
                                   QStringLiteral(" - ") + nome + QStringLiteral(" - Admissão: ") +
                                   dataCurta(admissao) + QStringLiteral(" - Tempo Serviço: ") +
                                   QString::number(admissao.daysTo(hoje) + 1) + QStringLiteral(" dias");
    bool empregadoEscrito = false;

    // a recorded period ending after today is examined up to its end
    QDate limite = hoje;
    const QString ultimoFim = dm.ComandoSelect(
        QStringLiteral("select max(Dt_Fim_Aquisic) from Ferias where Matricula = ?"), {matricula});
    if (!ultimoFim.isEmpty()) {
        QDate fim = QDate::fromString(ultimoFim.left(10), Qt::ISODate);
        if (!fim.isValid())
            fim = LeData(ultimoFim);
        if (!fim.isValid())
            throw EKelvaran(MensagemDataInvalida(ultimoFim));
        if (fim > hoje)
            limite = fim.addDays(1);
    }

    QString ultimaLinha;
    // the periods by the one rule of the periods (the termination and the
    // review walk the same): one lost to a leave is named, owing nothing
    for (const TPeriodoAquisitivo &p : PeriodosAquisitivos(dm, QString::number(matricula), admissao, limite)) {
        const QDate inicio = p.Inicio, fim = p.Fim;
        if (fim >= limite)
            break;
        TConsultaBanco f = dm.Executa(QStringLiteral("select Matricula, Dt_Ini_Aquisic, Ic_Processamento from Ferias "
                                                " where Matricula = ? and Dt_Ini_Aquisic = ? "
                                                " group by Matricula, Dt_Ini_Aquisic, Ic_Processamento"),
                                 {matricula, inicio});
        QString estado, motivo;
        if (!f.next()) {
            estado = p.Perdido ? perdido : aberto;
            if (p.Perdido)
                motivo = QStringLiteral(" (") + p.Perda + QLatin1Char(')');
        } else if (PeriodoIncompleto(matricula, inicio, fim))
            // 2 (a virtual processing) shows as processed; 1, and any
            // other mark, as incomplete
            estado = f.value(2).toInt() == 2 ? processado : incompleto;
        else if (chkIncluirProcessadas->isChecked())
            estado = processado;
        f.finish();
        if (estado.isEmpty())
            continue;
        if (!pubBEmpregador) {
            Escreve(QStringLiteral("EMPREGADOR: ") +
                    RecuperaEmpregador(dm, QString::number(codigo), QStringLiteral("Nome")));
            pubBEmpregador = true;
        }
        if (!empregadoEscrito) {
            Escreve(linhaEmpregado);
            empregadoEscrito = true;
        }
        const QString linha = estado + dataCurta(inicio) + QStringLiteral(" a ") + dataCurta(fim) + motivo;
        if (chkUltimaOcorrencia->isChecked())
            ultimaLinha = linha;
        else
            Escreve(linha);
    }
    if (!ultimaLinha.isEmpty())
        Escreve(ultimaLinha);
}

bool TfRelatorioFerias::PeriodoIncompleto(int matricula, const QDate &inicio, const QDate &fim)
{
    TfdmKelvaran &dm = Banco();
    const QString numero = QString::number(matricula);
    // no weekly hours (empty or 0) count as 44
    bool ok = false;
    double carga = RecuperaEmpregado(dm, numero, QStringLiteral("Carga_Horaria_Semanal"))
                       .trimmed()
                       .replace(QLatin1Char(','), QLatin1Char('.'))
                       .toDouble(&ok);
    if (!ok || carga == 0)
        carga = 44;
    const int faltas = VerificaDiasFaltas(dm, numero, inicio, fim);
    int devidos = DiasFeriasDoPeriodo(faltas, carga, fim);
    if (PerdaPeriodoAquisitivo(dm, numero, inicio, fim, fim).Perdido)
        devidos = 0;
    const int concedidos = int(dm.ComandoSelectDbl(
        QStringLiteral("select sum(Qt_Concedida) as Qt_Concedida from Ferias where Matricula = ? and Dt_Ini_Aquisic = ?"),
        {matricula, inicio}));
    return concedidos != 0 && concedidos < devidos;
}

void TfRelatorioFerias::btnExportarExcelClick()
{
    if (RichLog->document()->isEmpty()) {
        ShowMessage(QStringLiteral("Não existem dados para exportar!"));
        return;
    }
    const QString arquivo = GeraPlanilha();
    ConcluiPlanilha(this, arquivo, chkExcel->isChecked());
}

QString TfRelatorioFerias::GeraPlanilha()
{
    using kvplanilha::CorTema;
    using kvplanilha::TEstilo;
    const int codigo = edCodigo->GetValueInteger();
    const QString arquivo = QDir(kvguias::PastaDocumentos())
                                .filePath(QStringLiteral("Apuracao_Ferias_") +
                                          (codigo != 0 ? QString::number(codigo) : QStringLiteral("Todos")) +
                                          QStringLiteral(".xlsx"));
    auto estilo = [](int tema, double tint) {
        TEstilo e;
        e.Numero = QStringLiteral("@");
        e.Alinhamento = 1;
        e.Fundo = CorTema(tema, tint);
        return e;
    };
    const TEstilo empregador = estilo(0, -0.249977111117893);
    const TEstilo empregado = estilo(0, -0.149998474074526);
    const TEstilo periodoAberto = estilo(5, 0.599993896298105);
    const TEstilo periodoProcessado = estilo(6, 0.399975585192419);
    const TEstilo periodoIncompleto = estilo(9, 0.399975585192419);

    kvplanilha::TPlanilhaLista p;
    p.Largura(1, 12800);
    int linha = 5;
    const QStringList linhas = RichLog->toPlainText().split(QLatin1Char('\n'));
    for (const QString &texto : linhas) {
        ++linha;
        const TEstilo *e = nullptr;
        if (texto.contains(QLatin1String("EMPREGADOR:")))
            e = &empregador;
        else if (texto.contains(QLatin1String("Empregado:")))
            e = &empregado;
        else if (texto.contains(QLatin1String("aberto:")))
            e = &periodoAberto;
        else if (texto.contains(QLatin1String("processado:")))
            e = &periodoProcessado;
        else if (texto.contains(QLatin1String("incompleto:")))
            e = &periodoIncompleto;
        if (e && e == &empregador)
            p.Estilo(linha, 1, 4, *e);
        else if (e)
            p.Estilo(linha, 1, 1, *e);
        p.Escreve(linha, 1, texto, e ? *e : TEstilo());
    }
    p.BordaInferior(linha, 1, 4);
    p.Titulo(4, QStringLiteral("Relatório Apuração de Férias"), Agora());
    p.Grava(arquivo);
    return arquivo;
}
