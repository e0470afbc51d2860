#include "timesheet/uAdministrarBancoHoras.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uListaAba.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TfAdministrarBancoHoras *fAdministrarBancoHoras = nullptr;

// The employee's time-bank rows with the tick "Compensar".
class TModeloCompensar : public QAbstractTableModel
{
public:
    TModeloCompensar(std::vector<TLinhaBancoHoras> &linhas, QObject *pai) : QAbstractTableModel(pai), prvL(linhas) {}
    enum { DATA, DIA_SEMANA, OCORRENCIA, SITUACAO, SALDO_HORAS, DT_VENCIMENTO, DT_REFERENCIA, COMPENSAR, N };
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(prvL.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : N; }
    QVariant headerData(int s, Qt::Orientation o, int papel) const override
    {
        static const char *const rotulos[] = {"Data",        "Dia Semana",    "Ocorrência",    "Situação",
                                              "Saldo Horas", "Dt Vencimento", "Dt Referência", "Compensar"};
        if (o == Qt::Horizontal && papel == Qt::DisplayRole && s >= 0 && s < N)
            return QString::fromUtf8(rotulos[s]);
        return QAbstractTableModel::headerData(s, o, papel);
    }
    QVariant data(const QModelIndex &i, int papel) const override
    {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        const TLinhaBancoHoras &l = prvL[size_t(i.row())];
        if (i.column() == COMPENSAR)
            return papel == Qt::CheckStateRole ? QVariant(l.Compensar ? Qt::Checked : Qt::Unchecked) : QVariant();
        if (papel == Qt::TextAlignmentRole && i.column() == SALDO_HORAS)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (papel != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case DATA: return DataTexto(l.Data);
        case DIA_SEMANA: return l.DiaSemana;
        case OCORRENCIA: return l.Ocorrencia;
        case SITUACAO: return l.Situacao;
        case SALDO_HORAS: return FormataN(Arredonda(l.SaldoHoras, 2), 0, 2);
        case DT_VENCIMENTO: return l.DtVencimento.isValid() ? DataTexto(l.DtVencimento) : QString();
        case DT_REFERENCIA: return l.DtReferencia.isValid() ? DataTexto(l.DtReferencia) : QString();
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (i.column() == COMPENSAR)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    bool setData(const QModelIndex &i, const QVariant &v, int papel) override
    {
        if (!i.isValid() || i.column() != COMPENSAR || papel != Qt::CheckStateRole)
            return false;
        prvL[size_t(i.row())].Compensar = v.toInt() == Qt::Checked;
        emit dataChanged(i, i);
        return true;
    }
    void Recarrega()
    {
        beginResetModel();
        endResetModel();
    }

private:
    std::vector<TLinhaBancoHoras> &prvL;
};

// ---- compensation dialog -------------------------------------------------------------------

TfCompensarDias::TfCompensarDias(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fCompensarDias"));
    Sizeable = false;
    resize(760, 480);
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("COMPENSAR DIAS"), this);
    titulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    raiz->addWidget(titulo);

    auto *g = new QGridLayout;
    const auto somenteLeitura = [this](const char *nome, int largura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    edMatricula = new TqxEditButton(this);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edMatricula->setMaximumWidth(90);
    DefineHint(edMatricula, QStringLiteral("Matrícula;Obrigatório"));
    edNoEmpregado = somenteLeitura("edNoEmpregado", 0);
    edDtAdmissao = somenteLeitura("edDtAdmissao", 100);
    edDtRescisao = somenteLeitura("edDtRescisao", 100);
    edDtReferencia = new TqxEditButton(this);
    edDtReferencia->setObjectName(QStringLiteral("edDtReferencia"));
    edDtReferencia->SetEditType(etDate);
    edDtReferencia->SetControlType(ctCalendar);
    edDtReferencia->setMaximumWidth(120);
    g->addWidget(new QLabel(QStringLiteral("Matrícula"), this), 0, 0);
    g->addWidget(edMatricula, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), this), 0, 1);
    g->addWidget(edNoEmpregado, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Admissão"), this), 0, 2);
    g->addWidget(edDtAdmissao, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rescisão"), this), 0, 3);
    g->addWidget(edDtRescisao, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data de Referência"), this), 2, 0);
    g->addWidget(edDtReferencia, 3, 0);
    g->setColumnStretch(1, 1);
    raiz->addLayout(g);

    grdData = new QTableView(this);
    grdData->setObjectName(QStringLiteral("grdData"));
    grdData->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdData->verticalHeader()->hide();
    prvModelo = new TModeloCompensar(cdsData, this);
    grdData->setModel(prvModelo);
    grdData->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    raiz->addWidget(grdData, 1);

    raiz->addWidget(new QLabel(
        QStringLiteral("Preencha a data de referência, marque a opção \"Compensar\" e acione o botão \"Processar."), this));
    raiz->addWidget(
        new QLabel(QStringLiteral("Se a data de referência não for preenchida, a compensação será desfeita."), this));
    lbMensagem = new QLabel(this);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lbMensagem->hide();
    raiz->addWidget(lbMensagem);

    auto *barra = new QHBoxLayout;
    barra->addStretch(1);
    btnProcessar = new QPushButton(QStringLiteral("Processar"), this);
    btnProcessar->setObjectName(QStringLiteral("btnProcessar"));
    btnProcessar->setAutoDefault(false);
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    barra->addWidget(btnProcessar);
    barra->addWidget(btnSair);
    raiz->addLayout(barra);

    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
    connect(edMatricula, &TqxEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edMatriculaBtnClick(); }); });
    connect(btnProcessar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnProcessarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { btnSairClick(); });
    setWindowTitle(QString());
}

TfdmKelvaran &TfCompensarDias::dm() const
{
    if (prvDm)
        return *prvDm;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return *fdmKelvaran;
}

void TfCompensarDias::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QString());
}

void TfCompensarDias::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        edMatriculaExit();
}

void TfCompensarDias::edMatriculaExit()
{
    const QString numero = edMatricula->text().trimmed();
    if (numero.isEmpty()) {
        edNoEmpregado->clear();
        return;
    }
    bool ok = false;
    numero.toInt(&ok);
    const QString nome = ok ? RecuperaEmpregado(dm(), numero, QStringLiteral("NOME")) : QString();
    if (nome.isEmpty()) {
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {numero});
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(nome);
    TConsultaBanco q = dm().Executa(QStringLiteral("select Dt_Admissao, Dt_Demissao from Empregad where Matricula = ?"),
                               {numero.toInt()});
    const bool achou = q.next();
    const auto data = [&](int coluna) {
        const QDate d = achou ? DataDeValor(q.value(coluna)) : QDate();
        return d.isValid() ? DataTexto(d) : QString();
    };
    edDtAdmissao->setText(data(0));
    edDtRescisao->setText(data(1));
    lbMensagem->hide();
    CarregaBancoHoras();
}

void TfCompensarDias::CarregaBancoHoras()
{
    cdsData = ::CarregaBancoHoras(dm(), edMatricula->text().trimmed().toInt());
    prvModelo->Recarrega();
    if (!cdsData.empty()) {
        grdData->setCurrentIndex(prvModelo->index(0, 0));
        if (grdData->isVisible() && grdData->isEnabled())
            grdData->setFocus();
    }
}

void TfCompensarDias::btnProcessarClick()
{
    if (!ValidateRequiredControl(edMatricula))
        return;
    const int matricula = edMatricula->text().trimmed().toInt();
    if (ContratoRescindido(dm(), matricula)) {
        lbMensagem->setText(QStringLiteral("Contrato rescindido! Operação não permitida!"));
        lbMensagem->show();
        return;
    }
    const QString texto = edDtReferencia->text().trimmed();
    const QDate referencia = LeData(texto);
    if (!texto.isEmpty() && !referencia.isValid()) {
        ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"),
                             {QStringLiteral("Data de Referência")});
        edDtReferencia->setFocus();
        return;
    }
    CompensaDias(dm(), matricula, cdsData, referencia);
    CarregaBancoHoras();
}

void TfCompensarDias::btnSairClick()
{
    Fechar();
}

// ---- administration screen -----------------------------------------------------------------------------

TfAdministrarBancoHoras::TfAdministrarBancoHoras(QWidget *parent) : TfPadraoCadastro(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fAdministrarBancoHoras"));
    HelpContext = 269;
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    Lista->pnlActions->layout()->addWidget(chkSomenteAtivos);
    brnCompensar = new QPushButton(QStringLiteral("Compensar Dias"), Lista->pnlActions);
    brnCompensar->setObjectName(QStringLiteral("brnCompensar"));
    brnCompensar->setAutoDefault(false);
    Lista->pnlActions->layout()->addWidget(brnCompensar);
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    connect(brnCompensar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { brnCompensarClick(); }); });
    // listing, searching, sorting, deleting and compensating only
    // a tool bar shows its widgets through their actions
    for (QAction *a : ToolBar->actions())
        for (QToolButton *b : {btnInclude, btnChange, btnSave, btnCancel})
            if (ToolBar->widgetForAction(a) == b)
                a->setVisible(false);
    for (QAction *a : {mnuInclude, mnuChange, mnuSave, mnuCancel})
        a->setVisible(false);
    // the record page shows the row, read-only
    auto *form = new QFormLayout(pnlCadastre);
    const struct
    {
        const char *nome, *campo, *rotulo;
    } campos[] = {{"edMatricula", "Matricula", "Matrícula"},
                  {"edNoEmpregado", "NO_EMPREGADO", "Empregado"},
                  {"edData", "Data", "Data Hora Extra"},
                  {"edDiaSemana", "Dia_Semana", "Dia Semana"},
                  {"edOcorrencia", "Ocorrencia", "Ocorrência"},
                  {"edSaldoHoras1", "Saldo_Horas_1", "Saldo Horas 1"},
                  {"edSaldoHoras2", "Saldo_Horas_2", "Saldo Horas 2"},
                  {"edHEDiurnas", "He_Diurnas", "HE Diurnas"},
                  {"edHENoturnas", "He_Noturnas", "HE Noturnas"},
                  {"edHEDiurnasDobradas", "He_Diurnas_Dobradas", "HE Diurnas Dobradas"},
                  {"edHENoturnasDobradas", "He_Noturnas_Dobradas", "HE Noturnas Dobradas"},
                  {"edPcHoNormal", "Pc_Ho_Normal", "% Hora Normal"},
                  {"edPcHoDobrada", "Pc_Ho_Dobrada", "% Hora Dobrada"},
                  {"edPcHoNoturna", "Pc_Ho_Noturna", "% Hora Noturna"},
                  {"edDtVencimento", "Dt_Vencimento", "Data Vencimento"},
                  {"edSituacao", "Situacao", "Situação"},
                  {"edDtReferencia", "Dt_Referencia", "Data Referência"}};
    for (const auto &c : campos) {
        auto *e = new TqxDBEdit(pnlCadastre);
        e->setObjectName(QLatin1String(c.nome));
        e->SetDataField(QLatin1String(c.campo));
        e->setReadOnly(true);
        e->setMaximumWidth(c.campo == QLatin1String("NO_EMPREGADO") ? 400 : 130);
        form->addRow(QString::fromUtf8(c.rotulo), e);
    }
}

void TfAdministrarBancoHoras::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Administrar Banco de Horas"));
}

void TfAdministrarBancoHoras::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    NoActivate = false;
    FormActivate();
}

void TfAdministrarBancoHoras::FormActivate()
{
    TfdmKelvaran *dm = fdmKelvaran;
    if (!dm)
        return;
    TEditBuffer *consulta = dm->qryBancoHoras;
    DBObject = dm;
    if (DataSet() != consulta)
        SetDataSet(consulta);
    chkSomenteAtivos->setChecked(SomenteAtivos);
    if (NoActivate) {
        TfPadraoCadastro::FormActivate();
        NoActivate = false;
        return;
    }
    const bool editando = kvcadastro::Editando(consulta);
    if (!editando) {
        SelectText() = consulta->SelectBase();
        WhereText() = SomenteAtivos ? QStringLiteral(" where A.MATRICULA = B.MATRICULA AND B.DT_DEMISSAO is null ")
                                    : QStringLiteral(" where A.MATRICULA = B.MATRICULA ");
    }
    TfPadraoCadastro::FormActivate();
    if (!editando)
        ExecutaProtegido([this] { ExecuteQuery(); });
    kvcadastro::LigaCaixas(pnlCadastre, consulta);
    NoActivate = false;
}

void TfAdministrarBancoHoras::FormClose()
{
    TfPadraoCadastro::FormClose();
    if (fAdministrarBancoHoras == this)
        fAdministrarBancoHoras = nullptr;
}

bool TfAdministrarBancoHoras::btnExcludeClick()
{
    if (!DataSet() || DataSet()->IsEmpty() || DataSet()->AsString(QStringLiteral("Matricula")).trimmed().isEmpty())
        return false;
    if (ExibeMensagem(TTipoMensagem::mtConfirmation, QStringLiteral("Eliminar o registro?"), mrNo) != mrYes)
        return false;
    return TfPadraoCadastro::btnExcludeClick();
}

void TfAdministrarBancoHoras::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    NoActivate = false;
    FormActivate();
}

void TfAdministrarBancoHoras::brnCompensarClick()
{
    if (!DataSet() || DataSet()->IsEmpty()) {
        // nothing chosen to compensate: the button says why
        ShowMessage(QStringLiteral("Administrar Banco de Horas: a lista não tem horas para compensar. Escolha na "
                                   "lista o empregado cujas horas deseja compensar (apague o texto da pesquisa e "
                                   "tecle Enter para ver todos os registros)."));
        return;
    }
    const QString matricula = DataSet()->AsString(QStringLiteral("Matricula")).trimmed();
    {
        TfCompensarDias dialogo(this);
        dialogo.edMatricula->setText(matricula);
        // the list is read again whatever happens in the dialog
        struct TReleitura
        {
            TfAdministrarBancoHoras *tela;
            ~TReleitura()
            {
                tela->NoActivate = false;
                tela->FormActivate();
            }
        } rele{this};
        dialogo.edMatriculaExit();
        dialogo.exec();
    }
}
