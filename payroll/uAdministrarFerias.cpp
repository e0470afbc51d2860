#include "payroll/uAdministrarFerias.h"
#include "payroll/uApuracaoFerias.h"
#include "payroll/uApurarFerias.h"

#include "components/qxDBEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uListaAba.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfAdministrarFerias *fAdministrarFerias = nullptr;

namespace {

const char *const CAMPOS_GRADE[] = {
    "Nome", "Matricula", "Ano", "Mes", "Dt_Ini_Ferias", "Dt_Fim_Ferias", "Dt_Ini_Aquisic", "Dt_Fim_Aquisic",
    "Salario_Ferias", "Adicional", "Repouso", "Abono_Pec", "Faltas", "Imposto_Renda", "Descontos", "Aliq_INSS_Emp",
    "Aliq_INSS_Pat", "Vlr_INSS_Emp", "Vlr_INSS_Pat", "Qt_Prevista", "Qt_Concedida", "Qt_Convertida",
    "Qt_Hora_Extra_Diurna", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna",
    "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
    "Cotas_SF", "Vr_Salario_Familia", "Ic_Processamento"};
const char *const CAMPOS_OCULTOS[] = {"Cotas_SF", "Vr_Salario_Familia", "Ic_Processamento"};

class TConsultaHistFerias : public TEditBuffer
{
public:
    explicit TConsultaHistFerias(TfdmKelvaran *dm)
        : TEditBuffer(dm, QStringLiteral("qryHistFerias"), QStringLiteral("Ferias"),
                      QStringLiteral(" select e.Nome, s.* from Empregad e, Ferias s "),
                      {QStringLiteral("Matricula"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("Fracao")},
                      {QStringLiteral("Nome")})
    {
        setObjectName(QStringLiteral("qryHistFerias"));
        QStringList visiveis;
        for (const char *c : CAMPOS_GRADE)
            visiveis << QString::fromLatin1(c);
        MostraSomente(visiveis);
        const std::pair<const char *, const char *> rotulos[] = {
            {"Matricula", "Matrícula"},
            {"Mes", "Mês"},
            {"Dt_Ini_Ferias", "Data Início"},
            {"Dt_Fim_Ferias", "Data Fim"},
            {"Dt_Ini_Aquisic", "Data Início Aquisição"},
            {"Dt_Fim_Aquisic", "Data Fim Aquisição"},
            {"Salario_Ferias", "Salário Férias"},
            {"Abono_Pec", "Abono Pecuniário"},
            {"Imposto_Renda", "Imposto Renda"},
            {"Aliq_INSS_Emp", "INSS Empregado (%)"},
            {"Aliq_INSS_Pat", "INSS Empregador (%)"},
            {"Vlr_INSS_Emp", "Valor INSS Empregado"},
            {"Vlr_INSS_Pat", "Valor INSS Empregador"},
            {"Qt_Prevista", "Dias Apurados"},
            {"Qt_Concedida", "Dias Concedidos"},
            {"Qt_Convertida", "Dias Convertidos"},
            {"Qt_Hora_Extra_Diurna", "Qtd Hora Extra Diurna"},
            {"Qt_Hora_Extra_Noturna", "Qtd Hora Extra Noturna"},
            {"Hora_Extra_Diurna", "Hora Extra Diurna"},
            {"DSR_Hora_Extra_Diurna", "DSR Hora Extra Diurna"},
            {"Hora_Extra_Noturna", "Hora Extra Noturna"},
            {"DSR_Hora_Extra_Noturna", "DSR Hora Extra Noturna"},
            {"Qt_Hora_Ad_Noturno", "Qtd Hora Adicional Noturno"},
            {"Vr_Ad_Noturno", "Valor Adicional Noturno"},
            {"DSR_Ad_Noturno", "DSR Adicional Noturno"},
        };
        for (const auto &[campo, rotulo] : rotulos)
            SetDisplayLabel(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
        for (const char *c : {"Salario_Ferias", "Adicional", "Repouso", "Abono_Pec", "Imposto_Renda", "Descontos",
                              "Vlr_INSS_Emp", "Vlr_INSS_Pat", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna",
                              "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
                              "Vr_Salario_Familia"})
            SetFormato(QString::fromLatin1(c), QStringLiteral("#,##0.00"));
    }
};

} // namespace

QColor TfAdministrarFerias::CorReal()
{
    return QColor(0xA6, 0xCA, 0xF0); // sky blue
}

QColor TfAdministrarFerias::CorVirtual()
{
    return QColor(0xC0, 0xDC, 0xC0); // money green
}

TfAdministrarFerias::TfAdministrarFerias(QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoPesquisa(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fAdministrarFerias"));
    HelpContext = 267;
    if (prvDm)
        prvConsulta = std::make_unique<TConsultaHistFerias>(prvDm);

    // list page: active-only box, colour legend, the review button
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    auto legenda = [this](const char *nome, const QString &texto, const QColor &cor) {
        auto *l = new QLabel(texto, Lista->pnlActions);
        l->setObjectName(QLatin1String(nome));
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor);
        l->setPalette(p);
        l->setContentsMargins(6, 2, 6, 2);
        return l;
    };
    lblReal = legenda("lblReal", QStringLiteral("Processamento real"), CorReal());
    lblVirtual = legenda("lblVirtual", QStringLiteral("Processamento virtual"), CorVirtual());
    btnApurarFerias = new QPushButton(QStringLiteral("Apurar Férias"), Lista->pnlActions);
    btnApurarFerias->setObjectName(QStringLiteral("btnApurarFerias"));
    for (QWidget *w : {static_cast<QWidget *>(chkSomenteAtivos), static_cast<QWidget *>(lblReal),
                       static_cast<QWidget *>(lblVirtual), static_cast<QWidget *>(btnApurarFerias)})
        Lista->pnlActions->layout()->addWidget(w);
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    connect(btnApurarFerias, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnApurarFeriasClick(); }); });

    // the grid paints its rows by the kind of processing
    TqzDBGrid *grade = Lista->DBGrid;
    grade->SetZebrine(false);
    grade->DefaultDrawing = false;
    grade->OnDrawColumnCell = [this](TqzDrawColumnCell &c) {
        const int coluna = Lista->Modelo ? [this] {
            for (int i = 0; i < Lista->Modelo->columnCount(); ++i)
                if (Lista->Modelo->headerData(i, Qt::Horizontal, TqzDBGrid::FieldNameRole)
                        .toString()
                        .compare(QStringLiteral("Ic_Processamento"), Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        }()
                                         : -1;
        if (coluna < 0)
            return;
        const QVariant v = Lista->Modelo->index(c.Index.row(), coluna).data(Qt::EditRole);
        if (v.isNull())
            return;
        const int marca = v.toInt();
        if (marca == PROCESSAMENTO_REAL)
            c.BrushColor = CorReal();
        else if (marca == PROCESSAMENTO_VIRTUAL)
            c.BrushColor = CorVirtual();
    };

    // Enter on a row shows its detail, as the double click does
    grade->installEventFilter(this);

    // detail page
    Paginas->setTabVisible(Paginas->indexOf(tabDetail), true);
    auto *g = new QGridLayout(pnlCadastre);
    int linha = 0, col = 0;
    auto caixa = [&](const char *nome, const char *campo, const QString &rotulo, int span = 1) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->SetDataField(QLatin1String(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        g->addWidget(new QLabel(rotulo, pnlCadastre), linha, col);
        g->addWidget(e, linha + 1, col, 1, span);
        col += span;
        return e;
    };
    caixa("edNome", "Nome", QStringLiteral("Nome"), 3);
    caixa("edMatricula", "Matricula", QStringLiteral("Matrícula"));
    caixa("edAno", "Ano", QStringLiteral("Ano"));
    caixa("edMes", "Mes", QStringLiteral("Mês"));
    caixa("edFracao", "Fracao", QStringLiteral("Fração"));
    linha += 2;
    col = 0;
    caixa("edDtIniFerias", "Dt_Ini_Ferias", QStringLiteral("Período das Férias: Data Início"));
    caixa("edDtFimFerias", "Dt_Fim_Ferias", QStringLiteral("Data Fim"));
    caixa("edDtIniAquisic", "Dt_Ini_Aquisic", QStringLiteral("Período Aquisitivo"));
    caixa("edDtFimAquisic", "Dt_Fim_Aquisic", QString());
    caixa("edFaltas", "Faltas", QStringLiteral("Faltas no período"));
    linha += 2;
    col = 0;
    caixa("edAliqINSSPat", "Aliq_INSS_Pat", QStringLiteral("INSS Empregador (%)"));
    caixa("edAliqINSSEmp", "Aliq_INSS_Emp", QStringLiteral("INSS Empregado (%)"));
    caixa("edVlrINSSPat", "Vlr_INSS_Pat", QStringLiteral("INSS Empregador (R$)"));
    caixa("edQtPrevista", "Qt_Prevista", QStringLiteral("Dias apurados"));
    caixa("edQtConcedida", "Qt_Concedida", QStringLiteral("Dias concedidos"));
    caixa("edQtConvertida", "Qt_Convertida", QStringLiteral("Dias convertidos"));
    linha += 2;
    g->addWidget(new QLabel(QStringLiteral("Detalhamento"), pnlCadastre), linha++, 0);
    listContracheque = new QTreeWidget(pnlCadastre);
    listContracheque->setObjectName(QStringLiteral("listContracheque"));
    listContracheque->setRootIsDecorated(false);
    listContracheque->setHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Crédito"), QStringLiteral("Débito")});
    listContracheque->setColumnWidth(0, 300);
    listContracheque->setColumnWidth(1, 100);
    listContracheque->setColumnWidth(2, 100);
    g->addWidget(listContracheque, linha, 0, 1, 7);
    g->setRowStretch(linha, 1);

    for (QToolButton *b : {btnFirst, btnPrior, btnNext, btnLast})
        connect(b, &QToolButton::clicked, this, [this] { ExecutaProtegido([this] { qryHistFeriasAfterScroll(); }); });
    if (prvConsulta)
        connect(prvConsulta.get(), &TqxDataSource::RecordChanged, this,
                [this] { ExecutaProtegido([this] { qryHistFeriasAfterScroll(); }); });

    MostraApuracao = [this](const QString &matricula) {
        fApurarFerias = new TfApurarFerias(this, prvDm);
        std::unique_ptr<TfApurarFerias> dono(fApurarFerias);
        fApurarFerias->edMatricula->setText(matricula);
        fApurarFerias->exec();
    };
}

TfAdministrarFerias::~TfAdministrarFerias()
{
    SetDataSet(nullptr);
    if (fAdministrarFerias == this)
        fAdministrarFerias = nullptr;
}

TEditBuffer *TfAdministrarFerias::qryHistFerias() const
{
    return prvConsulta.get();
}

void TfAdministrarFerias::FormCreate()
{
    TfPadraoPesquisa::FormCreate();
    setWindowTitle(QStringLiteral("Administrar Férias"));
    Lista->lbField->clear();
    AtualizaDados = true;
}

void TfAdministrarFerias::FormShow()
{
    TfPadraoPesquisa::FormShow();
    QString valor;
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(), QStringLiteral("0"),
          valor);
    SomenteAtivos = valor == QStringLiteral("1");
    FormActivate();
}

void TfAdministrarFerias::FormActivate()
{
    if (!prvConsulta)
        return;
    chkSomenteAtivos->setChecked(SomenteAtivos);
    if (DataSet() != prvConsulta.get())
        SetDataSet(prvConsulta.get());
    SelectText() = QStringLiteral(" select e.Nome, s.* from Empregad e, Ferias s ");
    WhereText() = chkSomenteAtivos->isChecked()
                      ? QStringLiteral(" where e.Matricula = s.Matricula    and e.Dt_Demissao is null ")
                      : QStringLiteral(" where e.Matricula = s.Matricula ");
    TfPadraoPesquisa::FormActivate();
    if (AtualizaDados) {
        AtualizaDados = false;
        ExecutaProtegido([this] { ExecuteQuery(); });
    }
    // the detail boxes follow the query once it has its fields
    if (prvConsulta->Active())
        for (TqxDBEdit *e : pnlCadastre->findChildren<TqxDBEdit *>())
            if (e->DataSource() != prvConsulta.get())
                e->SetDataSource(prvConsulta.get());
}

void TfAdministrarFerias::changeEvent(QEvent *e)
{
    TfPadraoPesquisa::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

bool TfAdministrarFerias::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lista->DBGrid && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            ExecutaProtegido([this] { DBGridDblClick(); });
            return true;
        }
    }
    return TfPadraoPesquisa::eventFilter(o, e);
}

void TfAdministrarFerias::FormDeactivate()
{
    AtualizaDados = false;
}

void TfAdministrarFerias::FormClose()
{
    TfPadraoPesquisa::FormClose();
    if (fAdministrarFerias == this)
        fAdministrarFerias = nullptr;
}

void TfAdministrarFerias::ExecuteQuery()
{
    TfPadraoPesquisa::ExecuteQuery();
    // the columns of the kind of processing and of the family allowance stay hidden
    for (const char *c : CAMPOS_OCULTOS)
        if (TqzColumn *col = Lista->DBGrid->Columns().FindField(QString::fromLatin1(c)))
            if (col->Visible())
                col->SetVisible(false);
    qryHistFeriasAfterScroll();
}

void TfAdministrarFerias::PageControlChange()
{
    TfPadraoPesquisa::PageControlChange();
    if (Paginas->currentWidget() == tabDetail) {
        qryHistFeriasAfterScroll();
        tabDetail->setFocus();
    }
}

void TfAdministrarFerias::DBGridDblClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    Paginas->setCurrentWidget(tabDetail);
}

void TfAdministrarFerias::chkSomenteAtivosClick()
{
    Lista->edSearch->clear();
    GravaIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Ativos") + objectName(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    AtualizaDados = true;
    FormActivate();
}

void TfAdministrarFerias::btnApurarFeriasClick()
{
    QString matricula;
    TEditBuffer *ds = DataSet();
    if (ds && ds->Active() && !ds->IsEmpty())
        matricula = ds->AsString(QStringLiteral("Matricula"));
    if (MostraApuracao)
        MostraApuracao(matricula);
}

void TfAdministrarFerias::qryHistFeriasAfterScroll()
{
    listContracheque->clear();
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->RecNo() < 0)
        return;
    const QList<TLinhaDetalheFerias> linhas = DetalheFerias([ds](const QString &campo) -> QVariant {
        if (!ds->CampoExiste(campo))
            return QVariant();
        const QVariant v = ds->FieldValue(campo);
        return v.isNull() ? QVariant(0.0) : v;
    });
    for (const TLinhaDetalheFerias &l : linhas) {
        auto *item = new QTreeWidgetItem(listContracheque, {l.Descricao, l.Credito, l.Debito});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}
