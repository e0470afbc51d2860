#include "uMovFinanceiroRegistrar.h"
#include "components/qxComum.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"
#include "uMovimentosFinanceiros.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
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
#include "reports/uReportDate.h"
#include "reports/udmRave.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uDataEntry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

TfMovFinanceiroRegistrar *fMovFinanceiroRegistrar = nullptr;

namespace
{
QLabel *rotulo(QWidget *pai, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    return l;
}
} // namespace

using kvcadastro::Obrigatorio;

TfMovFinanceiroRegistrar::TfMovFinanceiroRegistrar(QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoCadastro(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fMovFinanceiroRegistrar"));
    HelpContext = 150;
    resize(1000, 620);
    // without a database (the commands' own tests) the screen opens empty
    TfdmKelvaran *banco = prvDm ? prvDm : fdmKelvaran;
    TEditBuffer *ds = banco ? banco->qryRegFinanceiro : nullptr;
    if (ds)
        SetDataSet(ds);
    DBObject = banco;

    auto *g = new QGridLayout(pnlCadastre);
    auto dbEdit = [this](const char *nome, const QString &campo) {
        return kvcadastro::CaixaDB(pnlCadastre, nome, campo);
    };
    auto dbBotao = [this](const char *nome, const QString &campo, TControlTypes tipo) {
        return kvcadastro::BotaoDB(pnlCadastre, nome, campo, tipo);
    };
    auto dbCombo = [&](const char *nome, const QString &campo) {
        auto *c = new TqxDBComboBox(pnlCadastre);
        c->setObjectName(QLatin1String(nome));
        c->addItems({QStringLiteral("S"), QStringLiteral("N")});
        c->SetDataField(campo);
        return c;
    };
    edtData = dbBotao("edtData", QStringLiteral("Data"), ctCalendar);
    edtNumero = dbEdit("edtNumero", QStringLiteral("Numero"));
    edtNumero->setReadOnly(true);
    edtNumero->setEnabled(false);
    edtMatricula = dbBotao("edtMatricula", QStringLiteral("Matricula"), ctLookup);
    edtNome = dbEdit("edtNome", QStringLiteral("Nome"));
    edtNome->setReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    edtValor = dbBotao("edtValor", QStringLiteral("Valor"), ctCalculator);
    edtCategoria = dbEdit("edtCategoria", QStringLiteral("Categoria"));
    edtDescricao = dbEdit("edtDescricao", QStringLiteral("Descricao"));
    edIcINSS = dbCombo("edIcINSS", QStringLiteral("Ic_INSS"));
    edIcIRRF = dbCombo("edIcIRRF", QStringLiteral("Ic_IRRF"));
    edIcFGTS = dbCombo("edIcFGTS", QStringLiteral("Ic_FGTS"));
    DefineHint(edIcINSS, QStringLiteral("Incide INSS?"));
    DefineHint(edIcIRRF, QStringLiteral("Incide IRRF?"));
    DefineHint(edIcFGTS, QStringLiteral("Incide FGTS?"));
    Obrigatorio(edtData, QStringLiteral("Data"));
    Obrigatorio(edtMatricula, QStringLiteral("Matrícula"));
    Obrigatorio(edtValor, QStringLiteral("Valor"));
    Obrigatorio(edtCategoria, QStringLiteral("Categoria"));
    Obrigatorio(edtDescricao, QStringLiteral("Descrição"));
    edtNuMeses = new TqxEdit(pnlCadastre);
    edtNuMeses->setObjectName(QStringLiteral("edtNuMeses"));
    edtNuMeses->SetEditType(etInteger);
    edtNuMeses->setText(QStringLiteral("0"));
    edtNuMeses->setEnabled(false);
    listMovimento = new QListWidget(pnlCadastre);
    listMovimento->setObjectName(QStringLiteral("listMovimento"));
    listMovimento->setSortingEnabled(true);
    memAtencao = new QPlainTextEdit(pnlCadastre);
    memAtencao->setObjectName(QStringLiteral("memAtencao"));
    memAtencao->setReadOnly(true);
    // paragraphs wrapped at the box's width: nothing of the reminder runs
    // past the box's right edge
    memAtencao->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memAtencao->setPlainText(
        QStringList{QStringLiteral("ATENÇÃO QUANTO A MOVIMENTOS A CRÉDITO!"), QString(),
                    QStringLiteral("1) Inicie a descrição com a palavra RESCISÃO, se o movimento tiver que aparecer "
                                   "na rescisão de contrato do empregado."),
                    QString(),
                    QStringLiteral("2) Inicie a descrição com a palavra SALÁRIO, se o movimento se referir a valores "
                                   "salariais (diferenças de salário, por exemplo). Esse movimento sempre sofrerá "
                                   "incidência de encargos (INSS, IRRF, FGTS)."),
                    QString(), QStringLiteral("Exemplo: Salário: diferença jan/2013"), QString(),
                    QStringLiteral("Acione F1 (ou CTRL+F1) para obter mais informações.")}
            .join(QLatin1Char('\n')));

    int r = 0;
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Data")), r, 0);
    g->addWidget(edtData, r, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Número")), r, 2);
    g->addWidget(edtNumero, r++, 3);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Matrícula")), r, 0);
    g->addWidget(edtMatricula, r, 1);
    g->addWidget(edtNome, r++, 2, 1, 3);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Valor")), r, 0);
    g->addWidget(edtValor, r++, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Categoria")), r, 0);
    g->addWidget(edtCategoria, r, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("<<== Digite \"D\" para débito ou \"C\" para crédito")), r++, 2, 1,
                 3);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Descrição")), r, 0);
    g->addWidget(edtDescricao, r++, 1, 1, 4);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Incide INSS?")), r, 0);
    g->addWidget(edIcINSS, r++, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Incide IRRF?")), r, 0);
    g->addWidget(edIcIRRF, r++, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Incide FGTS?")), r, 0);
    g->addWidget(edIcFGTS, r++, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("Repetir o movimento para os próximos")), r, 0);
    g->addWidget(edtNuMeses, r, 1);
    g->addWidget(rotulo(pnlCadastre, QStringLiteral("meses.")), r++, 2);
    g->addWidget(listMovimento, r, 0, 1, 2);
    g->addWidget(memAtencao, r++, 2, 1, 3);

    auto *barra = new QWidget(pnlCadastre);
    barra->setObjectName(QStringLiteral("pnlBotoes"));
    auto *hb = new QHBoxLayout(barra);
    hb->addWidget(new QLabel(QStringLiteral("Cópias"), barra));
    edNuCopias = new QSpinBox(barra);
    edNuCopias->setObjectName(QStringLiteral("edNuCopias"));
    edNuCopias->setRange(1, 10);
    edNuCopias->setValue(1);
    hb->addWidget(edNuCopias);
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), barra);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkSemPolegar->setChecked(true);
    hb->addWidget(chkSemPolegar);
    hb->addStretch();
    btnTransferirMovimentoCadastro = new QPushButton(QStringLiteral("Transferir Movimento"), barra);
    btnTransferirMovimentoCadastro->setObjectName(QStringLiteral("btnTransferirMovimentoCadastro"));
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), barra);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), barra);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    hb->addWidget(btnTransferirMovimentoCadastro);
    hb->addWidget(btnImprimir);
    hb->addWidget(btnVisualizar);
    g->addWidget(barra, r++, 0, 1, 5);
    g->setRowStretch(r, 1);

    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    btnTransferirMovimentoLista = new QPushButton(QStringLiteral("Transferir Movimento"), Lista->pnlActions);
    btnTransferirMovimentoLista->setObjectName(QStringLiteral("btnTransferirMovimentoLista"));
    if (auto *la = qobject_cast<QHBoxLayout *>(Lista->pnlActions->layout())) {
        la->addWidget(chkSomenteAtivos);
        la->addStretch();
        la->addWidget(btnTransferirMovimentoLista);
    }

    connect(chkSomenteAtivos, &QCheckBox::clicked, this, Protegido([this] { chkSomenteAtivosClick(); }));
    connect(edtMatricula, &TqxDBEdit::OnExit, this, Protegido([this] { edtMatriculaExit(); }));
    connect(edtMatricula, &TqxDBEditButton::OnBtnClick, this, Protegido([this] { edtMatriculaBtnClick(); }));
    connect(edtCategoria, &TqxDBEdit::OnExit, this, Protegido([this] { edtCategoriaExit(); }));
    connect(edtDescricao, &TqxDBEdit::OnExit, this, Protegido([this] { edtDescricaoExit(); }));
    connect(edtNuMeses, &QLineEdit::textChanged, this, Protegido([this] { edtNuMesesChange(); }));
    connect(btnTransferirMovimentoCadastro, &QPushButton::clicked, this,
            Protegido([this] { btnTransferirMovimentoCadastroClick(); }));
    connect(btnTransferirMovimentoLista, &QPushButton::clicked, this,
            Protegido([this] { btnTransferirMovimentoCadastroClick(); }));
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(false); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(true); }));

    PerguntaNovaData = [](const QDate &atual) -> std::optional<QDate> {
        glbEntradaData = QDateTime(atual, QTime());
        if (!ObtemEntradaDados(QStringLiteral("data"), QStringLiteral("Digite a nova data"), -1))
            return std::nullopt;
        return glbEntradaData.date();
    };
    LigaCamposCadastro();
}

TfMovFinanceiroRegistrar::~TfMovFinanceiroRegistrar()
{
    if (fMovFinanceiroRegistrar == this)
        fMovFinanceiroRegistrar = nullptr;
}

TfdmKelvaran &TfMovFinanceiroRegistrar::dm() const
{
    return kvcadastro::Banco(prvDm);
}

void TfMovFinanceiroRegistrar::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(QStringLiteral("Registrar Movimento Financeiro"));
    Lista->lbField->clear();
}

void TfMovFinanceiroRegistrar::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    // the list is read when the screen first shows, whatever the activations
    // the window system sent before it
    NoActivate = false;
    FormActivate();
}

void TfMovFinanceiroRegistrar::FormActivate()
{
    if (prvDm || fdmKelvaran) {
        const QSignalBlocker b(chkSomenteAtivos);
        chkSomenteAtivos->setChecked(SomenteAtivos);
    }
    kvcadastro::AtivaCadastro(
        *this, prvDm, &TfdmKelvaran::qryRegFinanceiro,
        QStringLiteral(" select F.*, E.Nome from Reg_Finc F, Empregad E "),
        SomenteAtivos ? QStringLiteral(" where F.Matricula = E.Matricula and E.Dt_Demissao is null ")
                      : QStringLiteral(" where F.Matricula = E.Matricula "),
        [this] { LigaCamposCadastro(); });
}

void TfMovFinanceiroRegistrar::FormClose()
{
    TfPadraoCadastro::FormClose();
}

void TfMovFinanceiroRegistrar::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    FormActivate();
}

void TfMovFinanceiroRegistrar::habilitaImpressao(bool sim)
{
    btnImprimir->setEnabled(sim);
    btnVisualizar->setEnabled(sim);
    btnTransferirMovimentoCadastro->setEnabled(sim);
}

void TfMovFinanceiroRegistrar::limpaRepeticao(bool habilitado)
{
    listMovimento->clear();
    {
        const QSignalBlocker b(edtNuMeses);
        edtNuMeses->setText(QStringLiteral("0"));
    }
    edtNuMeses->setEnabled(habilitado);
}

void TfMovFinanceiroRegistrar::btnIncludeClick()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!emEdicao())
        return;
    habilitaImpressao(false);
    edtData->setEnabled(true);
    edtDescricao->setReadOnly(false);
    limpaRepeticao(true);
    edtData->setFocus();
}

void TfMovFinanceiroRegistrar::btnChangeClick()
{
    if (edtMatricula->text().trimmed().isEmpty() || !DataSet() || DataSet()->IsEmpty())
        return;
    TfPadraoCadastro::btnChangeClick();
    habilitaImpressao(false);
    edtData->setEnabled(false);
    edtDescricao->setReadOnly(DataSet()->AsString(QStringLiteral("Descricao")).startsWith(QLatin1Char(':')));
    edtMatricula->setFocus();
}

bool TfMovFinanceiroRegistrar::btnExcludeClick()
{
    if (!DataSet() || DataSet()->IsEmpty() || DataSet()->AsString(QStringLiteral("Matricula")).isEmpty())
        return false;
    const QString pergunta =
        DataSet()->AsString(QStringLiteral("Descricao")).startsWith(QLatin1Char(':'))
            ? QStringLiteral("O registro foi criado pelo aplicativo! Deseja realmente fazer a exclusão?")
            : QStringLiteral("Confirma a exclusão?");
    return ConfirmaSimNao(pergunta, QStringLiteral("No")) && TfPadraoCadastro::btnExcludeClick();
}

void TfMovFinanceiroRegistrar::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    habilitaImpressao(true);
    edtData->setEnabled(false);
    edtDescricao->setReadOnly(false);
    limpaRepeticao(false);
}

void TfMovFinanceiroRegistrar::edtMatriculaExit()
{
    if (!emEdicao())
        return;
    kvcadastro::EmpregadoDaFicha(&dm(), *DataSet(), edtMatricula, edtMatricula->text());
}

void TfMovFinanceiroRegistrar::edtMatriculaBtnClick()
{
    if (!emEdicao())
        return;
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    if (!escolha || escolha->Chave.isEmpty())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Matricula"), escolha->Chave);
    DataSet()->SetFieldValue(QStringLiteral("Nome"), escolha->Nome);
}

void TfMovFinanceiroRegistrar::edtCategoriaExit()
{
    if (!emEdicao())
        return;
    for (QWidget *w : {static_cast<QWidget *>(edIcINSS), static_cast<QWidget *>(edIcIRRF),
                       static_cast<QWidget *>(edIcFGTS)})
        w->setEnabled(true);
    const QString c = edtCategoria->text().trimmed().toUpper();
    auto marca = [this](const QString &v) {
        for (const char *f : {"Ic_INSS", "Ic_IRRF", "Ic_FGTS"})
            DataSet()->SetFieldValue(QLatin1String(f), v);
    };
    if (c == QLatin1String("D")) {
        marca(QStringLiteral("N"));
        for (QWidget *w : {static_cast<QWidget *>(edIcINSS), static_cast<QWidget *>(edIcIRRF),
                           static_cast<QWidget *>(edIcFGTS)})
            w->setEnabled(false);
        qxFocoSegue(edtDescricao);
    } else if (c == QLatin1String("C")) {
        marca(QStringLiteral("S"));
        qxFocoSegue(edtDescricao);
    }
}

void TfMovFinanceiroRegistrar::edtDescricaoExit()
{
    if (!emEdicao())
        return;
    if (DataSet()->AsString(QStringLiteral("Categoria")).trimmed().toUpper() == QLatin1String("D"))
        return;
    QList<QWidget *> caixas = {edIcINSS, edIcIRRF, edIcFGTS};
    for (QWidget *w : caixas)
        w->setEnabled(true);
    const QString d = edtDescricao->text().toUpper();
    if (d.contains(QStringLiteral("SALÁRIO")) || d.contains(QStringLiteral("SALARIO"))) {
        for (const char *f : {"Ic_INSS", "Ic_IRRF", "Ic_FGTS"})
            DataSet()->SetFieldValue(QLatin1String(f), QStringLiteral("S"));
        for (QWidget *w : caixas)
            w->setEnabled(false);
        qxFocoSegue(edtNuMeses);
    } else {
        qxFocoSegue(edIcINSS);
    }
}

bool TfMovFinanceiroRegistrar::marcasFixas()
{
    TEditBuffer *ds = DataSet();
    const QString categoria = ds->AsString(QStringLiteral("Categoria")).trimmed().toUpper();
    const QString descricao = ds->AsString(QStringLiteral("Descricao")).toUpper();
    QString marca;
    if (categoria == QLatin1String("D"))
        marca = QStringLiteral("N");
    else if (descricao.contains(QStringLiteral("SALÁRIO")) || descricao.contains(QStringLiteral("SALARIO")))
        marca = QStringLiteral("S");
    else
        return false;
    for (const char *f : {"Ic_INSS", "Ic_IRRF", "Ic_FGTS"})
        ds->SetFieldValue(QLatin1String(f), marca);
    return true;
}

void TfMovFinanceiroRegistrar::RecalculaRegistro()
{
    const bool fixas = marcasFixas();
    for (QWidget *w : {static_cast<QWidget *>(edIcINSS), static_cast<QWidget *>(edIcIRRF),
                       static_cast<QWidget *>(edIcFGTS)})
        w->setEnabled(!fixas);
}

void TfMovFinanceiroRegistrar::edtNuMesesChange()
{
    if (!DataSet() || !DataSet()->Active())
        return;
    const QDate data = DataSet()->AsDate(QStringLiteral("Data"));
    const int meses = edtNuMeses->text().trimmed().toInt();
    // the list follows the box at every change: a box back at 0 (or
    // emptied) shows no repetition, and the save repeats none
    listMovimento->clear();
    if (!data.isValid() || meses == 0)
        return;
    const QSignalBlocker b(edtNuMeses);
    const int cursor = edtNuMeses->cursorPosition();
    const double valor = DataSet()->AsFloat(QStringLiteral("Valor"));
    int i = 0;
    for (const QDate &d : DatasRepeticao(data, meses)) {
        ++i;
        listMovimento->addItem(QStringLiteral("%1 - %2 - %3")
                                   .arg(QString::number(i).rightJustified(2, QLatin1Char('0')).left(2), DataTexto(d),
                                        FloatTexto(valor, 2)));
    }
    edtNuMeses->setCursorPosition(cursor);
}

bool TfMovFinanceiroRegistrar::btnSaveClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !emEdicao())
        return false;
    if (!kvcadastro::CaixasConferidas(*this))
        return false;
    const QString matricula = ds->AsString(QStringLiteral("Matricula"));
    if (!kvcadastro::EmpregadoDaFicha(&dm(), *ds, edtMatricula, matricula, true))
        return false;
    const QString categoria = ds->AsString(QStringLiteral("Categoria")).trimmed().toUpper();
    if (categoria != QLatin1String("C") && categoria != QLatin1String("D")) {
        MensagemFormatada(QStringLiteral("Valor \"%s\" não compatível com o campo!"),
                          {ds->AsString(QStringLiteral("Categoria"))});
        edtCategoria->setFocus();
        return false;
    }
    ds->SetFieldValue(QStringLiteral("Categoria"), categoria);
    if (categoria == QLatin1String("D"))
        for (const char *f : {"Ic_INSS", "Ic_IRRF", "Ic_FGTS"})
            ds->SetFieldValue(QLatin1String(f), QStringLiteral("N"));
    QString descricao = ds->AsString(QStringLiteral("Descricao")).trimmed();
    if (descricao.startsWith(QLatin1Char(':')))
        descricao = descricao.mid(1);
    ds->SetFieldValue(QStringLiteral("Descricao"), descricao);
    const QDate data = ds->AsDate(QStringLiteral("Data"));
    const QString recusa = RecusaDebitoFerias(dm(), matricula.toInt(), categoria, data);
    if (!recusa.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, recusa);
        edtData->setFocus();
        return false;
    }
    ExigeFinito(ds->AsFloat(QStringLiteral("Valor")), QStringLiteral("Valor"));

    // exactly the months in the box, from the date as it is now: the list
    // is only their preview
    const bool inclusao = SystemMessage().contains(QStringLiteral("Inclusão"));
    const int meses = inclusao ? edtNuMeses->text().trimmed().toInt() : 0;
    const QList<QDate> datas = meses > 0 && data.isValid() ? DatasRepeticao(data, meses) : QList<QDate>();
    TMovimento m;
    m.Data = data;
    m.Matricula = matricula.toInt();
    m.Valor = ds->AsFloat(QStringLiteral("Valor"));
    m.Categoria = categoria;
    m.Descricao = descricao;
    m.IcINSS = ds->AsString(QStringLiteral("Ic_INSS"));
    m.IcIRRF = ds->AsString(QStringLiteral("Ic_IRRF"));
    m.IcFGTS = ds->AsString(QStringLiteral("Ic_FGTS"));
    try {
        ds->Post();
        // the copies and the movement itself are written together: a failed
        // save leaves no copies behind
        dm().EmTransacao(
            [&] {
                if (!datas.isEmpty())
                    RepeteMovimento(dm(), m, datas);
                ds->ApplyUpdates();
            },
            true);
    } catch (const EBancoDados &e) {
        ShowDatabaseError(e);
        ds->Edit();
        return false;
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        ds->Edit();
        return false;
    }
    NavigationMode();
    habilitaImpressao(true);
    edtData->setEnabled(false);
    edtDescricao->setReadOnly(false);
    if (!datas.isEmpty()) {
        const int numero = ds->AsInteger(QStringLiteral("Numero"));
        Lista->btnRefreshClick();
        for (int i = 0; i < ds->RecordCount(); ++i) {
            ds->SetRecNo(i);
            if (ds->AsDate(QStringLiteral("Data")) == data && ds->AsInteger(QStringLiteral("Numero")) == numero)
                break;
        }
    }
    limpaRepeticao(false);
    return true;
}

void TfMovFinanceiroRegistrar::btnTransferirMovimentoCadastroClick()
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || emEdicao())
        return;
    const QDate data = ds->AsDate(QStringLiteral("Data"));
    const int numero = ds->AsInteger(QStringLiteral("Numero"));
    const std::optional<QDate> nova = PerguntaNovaData ? PerguntaNovaData(data) : std::nullopt;
    if (!nova || !nova->isValid())
        return;
    if (!ConfirmaSimNao(QStringLiteral("Transferir o movimento?"), QStringLiteral("Yes")))
        return;
    const TMovimento m = TransfereMovimento(dm(), data, numero, *nova);
    Lista->btnRefreshClick();
    for (int i = 0; i < ds->RecordCount(); ++i) {
        ds->SetRecNo(i);
        if (ds->AsDate(QStringLiteral("Data")) == m.Data && ds->AsInteger(QStringLiteral("Numero")) == m.Numero)
            break;
    }
}

void TfMovFinanceiroRegistrar::btnImprimirClick(bool visualizar)
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->AsString(QStringLiteral("Matricula")).isEmpty()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir/visualizar"));
        return;
    }
    if (!ds->AsDate(QStringLiteral("Data")).isValid()) {
        ShowMessage(QStringLiteral("Não existe movimento selecionado!"));
        return;
    }
    NoActivate = true;
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    fdmRave->ReciboAdiantamentoDesconto(ds->AsString(QStringLiteral("Matricula")),
                                        DataTexto(ds->AsDate(QStringLiteral("Data"))),
                                        ds->AsString(QStringLiteral("Numero")), ds->AsString(QStringLiteral("Categoria")),
                                        emissao, QString(), chkSemPolegar->isChecked(), false, visualizar, !visualizar,
                                        visualizar ? 0 : edNuCopias->value());
}
