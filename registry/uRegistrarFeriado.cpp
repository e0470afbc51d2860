#include "registry/uRegistrarFeriado.h"
#include "data/kvSql.h"
#include "registry/uFeriadoGravacao.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "screens/uSelecaoRelatorios.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The years a movable holiday is typed for.
constexpr int ANO_MINIMO_FERIADO = 2000;
constexpr int ANO_MAXIMO_FERIADO = 9999;

int inteiroDe(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

TfRegistrarFeriado::~TfRegistrarFeriado() = default;

TfRegistrarFeriado::TfRegistrarFeriado(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRegistrarFeriado"));
    setWindowTitle(QStringLiteral("Cadastrar Feriados"));
    HelpContext = 138;
    auto *l = new QVBoxLayout(this);
    auto *cab = new QHBoxLayout;
    auto caixa = [this](const char *nome, int largura) {
        auto *e = new TqxEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setEnabled(false);
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    edIdMunicipio = caixa("edIdMunicipio", 70);
    edNoMunicipio = caixa("edNoMunicipio", 0);
    edUFMunicipio = caixa("edUFMunicipio", 40);
    edCEPMunicipio = caixa("edCEPMunicipio", 90);
    edCoIBGE = caixa("edCoIBGE", 90);
    cab->addWidget(new QLabel(QStringLiteral("ID Município"), this));
    for (QWidget *w : {edIdMunicipio, edNoMunicipio, edUFMunicipio, edCEPMunicipio, edCoIBGE})
        cab->addWidget(w, w == edNoMunicipio ? 1 : 0);
    l->addLayout(cab);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tabConsulta = new QWidget;
    tabConsulta->setObjectName(QStringLiteral("tabConsulta"));
    tabRegistro = new QWidget;
    tabRegistro->setObjectName(QStringLiteral("tabRegistro"));
    PageControl1->addTab(tabConsulta, QStringLiteral("Consulta"));
    PageControl1->addTab(tabRegistro, QStringLiteral("Registro"));
    l->addWidget(PageControl1);

    // "Consulta"
    auto *c = new QGridLayout(tabConsulta);
    rbFixoConsulta = new QRadioButton(QStringLiteral("Fixo"), tabConsulta);
    rbFixoConsulta->setObjectName(QStringLiteral("rbFixoConsulta"));
    rbMovelConsulta = new QRadioButton(QStringLiteral("Móvel"), tabConsulta);
    rbMovelConsulta->setObjectName(QStringLiteral("rbMovelConsulta"));
    edAnoConsulta = new TqxEdit(tabConsulta);
    edAnoConsulta->setObjectName(QStringLiteral("edAnoConsulta"));
    edAnoConsulta->SetEditType(etInteger);
    edAnoConsulta->setMaxLength(4);
    edAnoConsulta->setMaximumWidth(70);
    grdFeriados = new TqzDBGrid(tabConsulta);
    grdFeriados->setObjectName(QStringLiteral("grdFeriados"));
    grdFeriados->SetReadOnly(true);
    DSFeriado = new QStandardItemModel(this);
    grdFeriados->setModel(DSFeriado);
    btnExcluir = new QPushButton(QStringLiteral("Excluir"), tabConsulta);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    c->addWidget(new QLabel(QStringLiteral("Tipo de Feriado:"), tabConsulta), 0, 0);
    c->addWidget(rbFixoConsulta, 0, 1);
    c->addWidget(rbMovelConsulta, 0, 2);
    c->addWidget(new QLabel(QStringLiteral("Ano:"), tabConsulta), 0, 3);
    c->addWidget(edAnoConsulta, 0, 4);
    c->addWidget(grdFeriados, 1, 0, 1, 6);
    c->addWidget(btnExcluir, 2, 5);
    c->setColumnStretch(5, 1);

    // "Registro"
    auto *r = new QGridLayout(tabRegistro);
    rbFixoRegistro = new QRadioButton(QStringLiteral("Fixo"), tabRegistro);
    rbFixoRegistro->setObjectName(QStringLiteral("rbFixoRegistro"));
    rbMovelRegistro = new QRadioButton(QStringLiteral("Móvel"), tabRegistro);
    rbMovelRegistro->setObjectName(QStringLiteral("rbMovelRegistro"));
    auto numero = [this](const char *nome, const QString &hint, int largura) {
        auto *e = new TqxEdit(tabRegistro);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etInteger);
        e->setMaxLength(largura);
        e->setMaximumWidth(70);
        DefineHint(e, hint);
        return e;
    };
    edDiaRegistro = numero("edDiaRegistro", QStringLiteral("Dia;Obrigatório"), 2);
    edMesRegistro = numero("edMesRegistro", QStringLiteral("Mês;Obrigatório"), 2);
    edAnoRegistro = numero("edAnoRegistro", QStringLiteral("Ano;Obrigatório"), 4);
    edAnoRegistro->setText(QStringLiteral("2000"));
    edNome = new TqxEdit(tabRegistro);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setMaxLength(50);
    DefineHint(edNome, QStringLiteral("Nome;Obrigatório"));
    btnGravar = new QPushButton(QStringLiteral("Gravar"), tabRegistro);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    r->addWidget(new QLabel(QStringLiteral("Tipo de Feriado:"), tabRegistro), 0, 0);
    r->addWidget(rbFixoRegistro, 0, 1);
    r->addWidget(rbMovelRegistro, 0, 2);
    r->addWidget(new QLabel(QStringLiteral("Dia:"), tabRegistro), 1, 0);
    r->addWidget(edDiaRegistro, 1, 1);
    r->addWidget(new QLabel(QStringLiteral("Mês:"), tabRegistro), 1, 2);
    r->addWidget(edMesRegistro, 1, 3);
    r->addWidget(new QLabel(QStringLiteral("Ano:"), tabRegistro), 1, 4);
    r->addWidget(edAnoRegistro, 1, 5);
    r->addWidget(new QLabel(QStringLiteral("Nome do Feriado"), tabRegistro), 2, 0);
    r->addWidget(edNome, 2, 1, 1, 5);
    r->addWidget(btnGravar, 3, 5);
    r->setRowStretch(4, 1);
    habilitaRegistro(false, false);
    resize(560, 400);

    connect(PageControl1, &QTabWidget::currentChanged, this, Protegido([this] {
                if (PageControl1->currentWidget() == tabConsulta)
                    tabConsultaShow();
            }));
    connect(rbFixoConsulta, &QRadioButton::clicked, this, Protegido([this] { rbFixoConsultaClick(); }));
    connect(rbMovelConsulta, &QRadioButton::clicked, this, Protegido([this] { rbMovelConsultaClick(); }));
    connect(edAnoConsulta, &QLineEdit::textChanged, this, Protegido([this] {
                if (rbMovelConsulta->isChecked())
                    ConsultaFeriadosMoveis();
            }));
    connect(btnExcluir, &QPushButton::clicked, this, Protegido([this] { btnExcluirClick(); }));
    connect(rbFixoRegistro, &QRadioButton::clicked, this, Protegido([this] { rbRegistroClick(); }));
    connect(rbMovelRegistro, &QRadioButton::clicked, this, Protegido([this] { rbRegistroClick(); }));
    for (TqxEdit *e : {edDiaRegistro, edMesRegistro, edAnoRegistro})
        connect(e, &TqxEdit::OnExit, this, [this] { edRegistroExit(); });
    connect(btnGravar, &QPushButton::clicked, this, Protegido([this] { btnGravarClick(); }));
}

TfdmKelvaran &TfRegistrarFeriado::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

int TfRegistrarFeriado::municipio() const
{
    return inteiroDe(edIdMunicipio->text());
}

void TfRegistrarFeriado::Cabecalho(const QStringList &valores)
{
    TqxEdit *caixas[] = {edIdMunicipio, edNoMunicipio, edUFMunicipio, edCEPMunicipio, edCoIBGE};
    for (int i = 0; i < 5; ++i)
        caixas[i]->setText(valores.value(i));
}

void TfRegistrarFeriado::FormShow()
{
    TfFormPadrao::FormShow();
    const QDate hoje = QDate::currentDate();
    edAnoConsulta->setText(QString::number(hoje.year()));
    edDiaRegistro->setText(QString::number(hoje.day()));
    edMesRegistro->setText(QString::number(hoje.month()));
    edAnoRegistro->setText(QString::number(hoje.year()));
    // before a type is chosen the holiday takes its year from the year box
    habilitaRegistro(true, true);
    rbFixoConsulta->setChecked(true);
    edAnoConsulta->setEnabled(false);
    PageControl1->setCurrentWidget(tabConsulta);
    tabConsultaShow();
}

void TfRegistrarFeriado::tabConsultaShow()
{
    if (rbFixoConsulta->isChecked())
        ConsultaFeriadosFixos();
    else if (rbMovelConsulta->isChecked())
        ConsultaFeriadosMoveis();
}

void TfRegistrarFeriado::rbFixoConsultaClick()
{
    edAnoConsulta->setEnabled(false);
    ConsultaFeriadosFixos();
}

void TfRegistrarFeriado::rbMovelConsultaClick()
{
    edAnoConsulta->setEnabled(true);
    edAnoConsulta->setFocus();
    ConsultaFeriadosMoveis();
}

void TfRegistrarFeriado::ConsultaFeriadosFixos()
{
    prvListaFixa = true;
    DSFeriado->clear();
    DSFeriado->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Dia"), QStringLiteral("Nome")});
    for (const TFeriadoLista &f : ::ConsultaFeriadosFixos(dm(), municipio())) {
        QList<QStandardItem *> linha;
        linha << new QStandardItem << new QStandardItem << new QStandardItem(f.Nome);
        linha[0]->setData(f.Mes, Qt::DisplayRole);
        linha[1]->setData(f.Dia, Qt::DisplayRole);
        DSFeriado->appendRow(linha);
    }
    grdFeriados->Columns().RebuildColumns();
    grdFeriados->setColumnWidth(2, 300);
}

void TfRegistrarFeriado::ConsultaFeriadosMoveis()
{
    prvListaFixa = false;
    DSFeriado->clear();
    DSFeriado->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Nome")});
    const QString ano = edAnoConsulta->text().trimmed();
    if (!ano.isEmpty())
        for (const TFeriadoLista &f : ::ConsultaFeriadosMoveis(dm(), municipio(), inteiroDe(ano))) {
            auto *data = new QStandardItem(f.Data.toString(QStringLiteral("dd/MM/yyyy")));
            data->setData(f.Data, Qt::UserRole);
            DSFeriado->appendRow({data, new QStandardItem(f.Nome)});
        }
    grdFeriados->Columns().RebuildColumns();
    grdFeriados->setColumnWidth(1, 300);
}

void TfRegistrarFeriado::btnExcluirClick()
{
    const QModelIndex atual = grdFeriados->currentIndex();
    const int linha = atual.isValid() ? atual.row() : (DSFeriado->rowCount() > 0 ? 0 : -1);
    if (linha < 0 || linha >= DSFeriado->rowCount())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Eliminar o feriado?"), QStringLiteral("No")))
        return;
    if (prvListaFixa) {
        // the holiday goes only as the list shows it
        try {
            ExcluiFeriadoFixo(dm(), municipio(), DSFeriado->item(linha, 0)->data(Qt::DisplayRole).toInt(),
                              DSFeriado->item(linha, 1)->data(Qt::DisplayRole).toInt(), DSFeriado->item(linha, 2)->text());
        } catch (const EBancoDados &) {
            ConsultaFeriadosFixos();
            throw;
        }
        ConsultaFeriadosFixos();
    } else {
        try {
            ExcluiFeriadoMovel(dm(), municipio(), DSFeriado->item(linha, 0)->data(Qt::UserRole).toDate(),
                               DSFeriado->item(linha, 1)->text());
        } catch (const EBancoDados &) {
            ConsultaFeriadosMoveis();
            throw;
        }
        ConsultaFeriadosMoveis();
    }
}

void TfRegistrarFeriado::habilitaRegistro(bool dia, bool ano)
{
    edDiaRegistro->setEnabled(dia);
    edMesRegistro->setEnabled(dia);
    edNome->setEnabled(dia);
    edAnoRegistro->setEnabled(ano);
}

void TfRegistrarFeriado::rbRegistroClick()
{
    habilitaRegistro(false, false);
    if (!rbFixoRegistro->isChecked() && !rbMovelRegistro->isChecked())
        return;
    const bool fixo = rbFixoRegistro->isChecked();
    prvTipo = fixo ? QStringLiteral("Fixo") : QStringLiteral("Móvel");
    edNome->clear();
    habilitaRegistro(true, !fixo);
    edDiaRegistro->setFocus();
}

void TfRegistrarFeriado::edRegistroExit()
{
    edNome->clear();
    try {
        const int ano = rbFixoRegistro->isChecked() ? ANO_FERIADO_FIXO : inteiroDe(edAnoRegistro->text());
        // the day's holiday read: the one a save writes over
        prvLido.reset();
        prvLido = std::make_unique<TFeriadoLido>(dm(), municipio(), ano, inteiroDe(edMesRegistro->text()),
                                                 inteiroDe(edDiaRegistro->text()));
        const QString nome = prvLido->Nome();
        if (!nome.isEmpty())
            edNome->setText(nome);
    } catch (const std::exception &) {
        // a name that cannot be looked up leaves the box empty
    }
}

void TfRegistrarFeriado::btnGravarClick()
{
    // after a recording the boxes wait for a type: a second click records
    // nothing (it would store the same day again under the year box)
    if (!edNome->isEnabled())
        return;
    qxConcluiEdicao(this);
    for (QWidget *c : {static_cast<QWidget *>(edAnoRegistro), static_cast<QWidget *>(edMesRegistro),
                       static_cast<QWidget *>(edDiaRegistro), static_cast<QWidget *>(edNome)})
        if (!ValidateRequiredControl(c))
            return;
    // without a type chosen the year box is used and the type stored is the
    // one last chosen (empty before any choice); a movable holiday's year is
    // one of 2000 to 9999, the range of the year box ("920" is a slip of the
    // keys, not a year)
    if (!rbFixoRegistro->isChecked() &&
        !kvselecao::Referencia(edAnoRegistro->text(), ANO_MINIMO_FERIADO, ANO_MAXIMO_FERIADO)) {
        ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"), {QStringLiteral("Ano")});
        edAnoRegistro->setFocus();
        return;
    }
    const int ano = rbFixoRegistro->isChecked() ? ANO_FERIADO_FIXO : inteiroDe(edAnoRegistro->text());
    const int mes = inteiroDe(edMesRegistro->text()), dia = inteiroDe(edDiaRegistro->text());
    if (!prvLido || !prvLido->Mesmo(municipio(), ano, mes, dia))
        prvLido = std::make_unique<TFeriadoLido>(dm(), municipio(), ano, mes, dia);
    try {
        prvLido->Grava(prvTipo, edNome->text().trimmed());
    } catch (const EBancoDados &) {
        // the next save reads the day again: it writes over what is stored now
        prvLido.reset();
        throw;
    }
    prvLido.reset();
    rbFixoRegistro->setAutoExclusive(false);
    rbMovelRegistro->setAutoExclusive(false);
    rbFixoRegistro->setChecked(false);
    rbMovelRegistro->setChecked(false);
    rbFixoRegistro->setAutoExclusive(true);
    rbMovelRegistro->setAutoExclusive(true);
    habilitaRegistro(false, false);
}
