#include "screens/kvCadastroComum.h"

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
#include "screens/uPadraoCadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace kvcadastro
{

TfdmKelvaran &Banco(TfdmKelvaran *proprio)
{
    if (proprio)
        return *proprio;
    if (!fdmKelvaran)
        throw EKelvaran(QStringLiteral("Banco de dados não conectado!"));
    return *fdmKelvaran;
}

QLabel *Titulo(QWidget *pai, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

void Obrigatorio(QWidget *w, const QString &rotulo)
{
    DefineTag(w, -1);
    DefineHint(w, rotulo + QStringLiteral(";OBRIGATÓRIO"));
}

TqxDBEdit *CaixaDB(QWidget *pai, const char *nome, const QString &campo)
{
    auto *e = new TqxDBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetDataField(campo);
    return e;
}

TqxDBEditButton *BotaoDB(QWidget *pai, const char *nome, const QString &campo, TControlTypes tipo)
{
    auto *e = new TqxDBEditButton(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetControlType(tipo);
    e->SetDataField(campo);
    return e;
}

TqxDBEdit *SoLeitura(TqxDBEdit *e)
{
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QHBoxLayout *LinhaEmpregado(QWidget *pai, TqxDBEditButton *&matricula, TqxDBEdit *&nome)
{
    matricula = BotaoDB(pai, "edMatricula", QStringLiteral("Matricula"), ctLookup);
    Obrigatorio(matricula, QStringLiteral("Matrícula"));
    matricula->setMaximumWidth(130);
    nome = SoLeitura(CaixaDB(pai, "edNome", QStringLiteral("Nome")));
    nome->setMinimumWidth(330);
    auto *linha = new QHBoxLayout;
    linha->addWidget(matricula);
    linha->addWidget(nome, 1);
    return linha;
}

bool Editando(const TEditBuffer *ds)
{
    return ds && (ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert);
}

void LigaCaixas(QWidget *painel, TEditBuffer *consulta)
{
    if (!consulta->Active())
        return;
    for (TqxDBEdit *e : painel->findChildren<TqxDBEdit *>())
        if (e->DataSource() != consulta)
            e->SetDataSource(consulta);
}

namespace
{
QString chaveAtivos(const QString &tela)
{
    return QStringLiteral("Ativos") + tela;
}
} // namespace

bool LeSomenteAtivos(const QString &tela)
{
    QString valor;
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), chaveAtivos(tela), QStringLiteral("0"), valor);
    return valor == QLatin1String("1");
}

void GravaSomenteAtivos(const QString &tela, bool somenteAtivos)
{
    GravaIni(glbArquivoIni, QStringLiteral("Preferences"), chaveAtivos(tela),
             somenteAtivos ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TrocaSomenteAtivos(TfPadraoCadastro &tela, QCheckBox *chk)
{
    tela.Lista->edSearch->clear();
    const bool somenteAtivos = chk->isChecked();
    GravaSomenteAtivos(tela.objectName(), somenteAtivos);
    return somenteAtivos;
}

void AtivaCadastro(TfPadraoCadastro &tela, TfdmKelvaran *proprio, TEditBuffer *TfdmKelvaran::*consulta,
                   const QString &select, const QString &where, const std::function<void()> &ligaCampos)
{
    if (!proprio && !fdmKelvaran) {
        tela.TfPadraoCadastro::FormActivate();
        return;
    }
    TfdmKelvaran &dm = Banco(proprio);
    tela.SetDataSet(dm.*consulta);
    tela.DBObject = &dm;
    if (tela.NoActivate) {
        tela.TfPadraoCadastro::FormActivate();
    } else if (!Editando(tela.DataSet())) {
        LeLista(tela, select, where);
        ligaCampos();
    }
    tela.NoActivate = false;
}

void AtivaLista(TfPadraoCadastro &tela, TEditBuffer *consulta, const std::function<void()> &monta)
{
    if (tela.NoActivate) {
        tela.TfPadraoCadastro::FormActivate();
        LigaCaixas(tela.pnlCadastre, consulta);
        tela.NoActivate = false;
        return;
    }
    const bool editando = Editando(consulta);
    if (!editando)
        monta();
    tela.TfPadraoCadastro::FormActivate();
    // activation comes from the event loop: a failing list is shown, never thrown
    if (!editando)
        ExecutaProtegido([&tela] { tela.ExecuteQuery(); });
    LigaCaixas(tela.pnlCadastre, consulta);
    tela.NoActivate = false;
}

void LeLista(TfPadraoCadastro &tela, const QString &select, const QString &where)
{
    tela.SelectText() = select;
    tela.WhereText() = where;
    tela.Lista->WhereParams.clear();
    tela.TfPadraoCadastro::FormActivate();
    try {
        tela.ExecuteQuery();
    } catch (const std::exception &e) {
        TfPadraoCadastro::ShowDatabaseError(e); // activation runs from the event loop
    }
}

bool CaixasConferidas(TfPadraoCadastro &tela)
{
    qxConcluiEdicao(&tela);
    return !tela.DataValidateControl(tela.pnlCadastre);
}

bool PeriodoEmOrdem(const QDate &inicio, const QDate &fim, QWidget *caixaFim, const QString &textoInicio,
                    const QString &textoFim)
{
    if (!inicio.isValid() || !fim.isValid() || fim >= inicio)
        return true;
    MensagemFormatada(QStringLiteral("Data fim (\"%s\") menor que data início (\"%s\")!"), {textoFim, textoInicio});
    if (caixaFim)
        caixaFim->setFocus();
    return false;
}

QString NomeEmpregado(TfdmKelvaran *dm, const QString &numero)
{
    bool ok = false;
    numero.toInt(&ok);
    return ok && dm ? RecuperaEmpregado(*dm, numero, QStringLiteral("Nome")) : QString();
}

void EmpregadoNaoRegistrado(QWidget *caixa, const QString &numero)
{
    MensagemFormatada(QStringLiteral("Empregado \"%s\" não registrado!"), {numero});
    caixa->setFocus();
}

bool EmpregadoDaFicha(TfdmKelvaran *dm, TEditBuffer &ficha, QWidget *caixa, const QString &numero, bool gravando)
{
    const QString n = numero.trimmed();
    bool ok = false;
    const bool vazio = n.isEmpty() || (n.toInt(&ok) == 0 && ok); // an erased number box reads 0
    const QString nome = vazio ? QString() : NomeEmpregado(dm, n);
    // the name of the number typed before never stays beside another
    ficha.SetFieldValue(QStringLiteral("Nome"), nome.isEmpty() ? QVariant() : QVariant(nome));
    if (!nome.isEmpty())
        return true;
    if (!vazio || gravando)
        EmpregadoNaoRegistrado(caixa, n);
    return false;
}

} // namespace kvcadastro
