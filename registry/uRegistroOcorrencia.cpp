#include "registry/uRegistroOcorrencia.h"
#include "screens/kvCadastroComum.h"
#include "screens/uEmpregadoPesquisar.h"

#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

TfRegistroOcorrencia::TfRegistroOcorrencia(const TDefinicao &definicao, QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoCadastro(parent), prvDef(definicao), prvDm(dm)
{
    setObjectName(QLatin1String(definicao.NomeForm));
    HelpContext = definicao.Contexto;
    TfdmKelvaran *banco = prvDm ? prvDm : fdmKelvaran;
    if (banco) {
        SetDataSet(banco->*(prvDef.Consulta));
        // the joined employee name has no label of its own in the list
        DataSet()->SetDisplayLabel(prvDef.CampoNome, QStringLiteral("Nome"));
    }
    DBObject = banco;

    Grade = new QGridLayout(pnlCadastre);
    edMatriculaOcorrencia = CriaBotao(definicao.NomeMatricula, QStringLiteral("Matricula"), ctLookup);
    Obrigatorio(edMatriculaOcorrencia, QStringLiteral("Matrícula"));
    edMatriculaOcorrencia->setMaximumWidth(130);
    edNomeOcorrencia = CriaEdit(definicao.NomeEmpregado, definicao.CampoNome, true);
    edNomeOcorrencia->setMinimumWidth(330);
    Grade->addWidget(new QLabel(QStringLiteral("Matrícula"), pnlCadastre), 0, 0);
    Grade->addWidget(edMatriculaOcorrencia, 0, 1);
    Grade->addWidget(edNomeOcorrencia, 0, 2, 1, 2);
    Grade->setColumnStretch(3, 1);
    Chave << edMatriculaOcorrencia;

    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), Lista->pnlActions);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    if (auto *la = qobject_cast<QHBoxLayout *>(Lista->pnlActions->layout())) {
        la->addWidget(chkSomenteAtivos);
        la->addStretch();
    }
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
    connect(edMatriculaOcorrencia, &TqxDBEdit::OnExit, this,
            [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
    connect(edMatriculaOcorrencia, &TqxDBEditButton::OnBtnClick, this,
            [this] { ExecutaProtegido([this] { edMatriculaBtnClick(); }); });
}

TfdmKelvaran &TfRegistroOcorrencia::dm() const
{
    return kvcadastro::Banco(prvDm);
}

TqxDBEdit *TfRegistroOcorrencia::CriaEdit(const char *nome, const QString &campo, bool somenteLeitura)
{
    auto *e = kvcadastro::CaixaDB(pnlCadastre, nome, campo);
    return somenteLeitura ? kvcadastro::SoLeitura(e) : e;
}

TqxDBEditButton *TfRegistroOcorrencia::CriaBotao(const char *nome, const QString &campo, TControlTypes tipo)
{
    auto *e = kvcadastro::BotaoDB(pnlCadastre, nome, campo, tipo);
    e->setMaximumWidth(150);
    return e;
}

TqxDBComboBox *TfRegistroOcorrencia::CriaCombo(const char *nome, const QString &campo, const QStringList &itens)
{
    auto *c = new TqxDBComboBox(pnlCadastre);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->SetDataField(campo);
    return c;
}

void TfRegistroOcorrencia::Linha(const QString &rotulo, QWidget *w, QWidget *extra)
{
    auto *l = new QLabel(rotulo, pnlCadastre);
    l->setBuddy(w); // the caption that names the box
    Grade->addWidget(l, LinhaGrade, 0);
    Grade->addWidget(w, LinhaGrade, 1);
    if (extra)
        Grade->addWidget(extra, LinhaGrade, 2, 1, 2);
    ++LinhaGrade;
}

void TfRegistroOcorrencia::Obrigatorio(QWidget *w, const QString &rotulo)
{
    kvcadastro::Obrigatorio(w, rotulo);
}

void TfRegistroOcorrencia::HabilitaChave(bool habilita)
{
    for (QWidget *w : Chave)
        w->setEnabled(habilita);
}

void TfRegistroOcorrencia::SaiDoCampo()
{
    qxConcluiEdicao(this);
}

bool TfRegistroOcorrencia::RegistroEscolhido() const
{
    return !edMatriculaOcorrencia->text().trimmed().isEmpty() && DataSet() && !DataSet()->IsEmpty();
}

bool TfRegistroOcorrencia::MatriculaNoRegistro(const QString &campo) const
{
    return DataSet() && DataSet()->Active() && DataSet()->AsInteger(campo) != 0;
}

bool TfRegistroOcorrencia::IniciaInclusao()
{
    TfPadraoCadastro::btnIncludeClick();
    if (!emEdicao())
        return false;
    HabilitaChave(true);
    return true;
}

bool TfRegistroOcorrencia::IniciaAlteracao(bool escolhido)
{
    if (!escolhido)
        return false;
    TfPadraoCadastro::btnChangeClick();
    HabilitaChave(false);
    return true;
}

bool TfRegistroOcorrencia::ExcluiConfirmado(bool escolhido, const QString &pergunta)
{
    return escolhido && ConfirmaSimNao(pergunta, QStringLiteral("No")) &&
           TfPadraoCadastro::btnExcludeClick();
}

bool TfRegistroOcorrencia::ProntoParaGravar()
{
    if (!DataSet() || !emEdicao())
        return false;
    SaiDoCampo();
    return !DataValidateControl(pnlCadastre);
}

bool TfRegistroOcorrencia::GravaRegistro()
{
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    return gravou;
}

void TfRegistroOcorrencia::FormCreate()
{
    TfPadraoCadastro::FormCreate();
    setWindowTitle(prvDef.Titulo);
    Lista->lbField->clear();
    HabilitaChave(false);
}

void TfRegistroOcorrencia::FormShow()
{
    TfPadraoCadastro::FormShow();
    SomenteAtivos = kvcadastro::LeSomenteAtivos(objectName());
    const QSignalBlocker b(chkSomenteAtivos);
    chkSomenteAtivos->setChecked(SomenteAtivos);
    // the list is read when the screen first shows, whatever the activations
    // the window system sent before it
    NoActivate = false;
    FormActivate();
}

void TfRegistroOcorrencia::FormActivate()
{
    kvcadastro::AtivaCadastro(*this, prvDm, prvDef.Consulta, prvDef.Select,
                              SomenteAtivos ? prvDef.WhereAtivos : prvDef.Where,
                              [this] { LigaCamposCadastro(); });
}

void TfRegistroOcorrencia::chkSomenteAtivosClick()
{
    SomenteAtivos = kvcadastro::TrocaSomenteAtivos(*this, chkSomenteAtivos);
    FormActivate();
}

void TfRegistroOcorrencia::btnCancelClick()
{
    TfPadraoCadastro::btnCancelClick();
    HabilitaChave(false);
}

QString TfRegistroOcorrencia::GravaCombo(TqxDBComboBox *c)
{
    const QString texto = c->currentText().trimmed();
    if (emEdicao() && !c->DataField().isEmpty())
        DataSet()->SetFieldValue(c->DataField(), texto.isEmpty() ? QVariant() : QVariant(texto));
    return texto;
}

int TfRegistroOcorrencia::MatriculaDigitada() const
{
    bool ok = false;
    const int m = edMatriculaOcorrencia->text().trimmed().toInt(&ok);
    return ok ? m : 0;
}

bool TfRegistroOcorrencia::ConfereEmpregado()
{
    const QString texto = edMatriculaOcorrencia->text().trimmed();
    const int m = MatriculaDigitada();
    // the number is read as a number and bound: typed text never reaches SQL
    const QString nome = m > 0 ? RecuperaEmpregado(dm(), QString::number(m), QStringLiteral("Nome")) : QString();
    if (nome.isEmpty()) {
        DataSet()->SetFieldValue(prvDef.CampoNome, QVariant());
        MensagemFormatada(QStringLiteral("Empregado \"%s\" não registrado!"), {texto});
        edMatriculaOcorrencia->setFocus();
        return false;
    }
    DataSet()->SetFieldValue(prvDef.CampoNome, nome);
    return true;
}

bool TfRegistroOcorrencia::edMatriculaExit()
{
    if (!emEdicao() || edMatriculaOcorrencia->text().trimmed().isEmpty())
        return false;
    return ConfereEmpregado();
}

void TfRegistroOcorrencia::edMatriculaBtnClick()
{
    if (!emEdicao() || !edMatriculaOcorrencia->isEnabled())
        return;
    const auto escolha = TfEmpregadoPesquisar::Escolhe(this);
    if (!escolha || escolha->Chave.isEmpty())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Matricula"), escolha->Chave.toInt());
    DataSet()->SetFieldValue(prvDef.CampoNome, escolha->Nome);
    edMatriculaOcorrencia->LoadField();
    edMatriculaExit();
}
