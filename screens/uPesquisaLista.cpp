#include "uPesquisaLista.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "screens/uListaAba.h"

#include <QEvent>
#include <QHeaderView>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
// The list query, with the column titles of its pick list.
class TConsultaPesquisa : public TEditBuffer
{
public:
    TConsultaPesquisa(TfdmKelvaran *dm, const TDefinicaoPesquisa &d)
        : TEditBuffer(dm, d.Consulta, d.Tabela, d.Select, QStringList{d.Chave})
    {
        setObjectName(d.Consulta);
        for (const auto &r : d.Rotulos)
            prvRotulos.insert(r.first.toLower(), r.second);
        if (!d.Visiveis.isEmpty())
            MostraSomente(d.Visiveis);
    }
    QString DisplayLabel(const QString &campo) const override
    {
        const auto i = prvRotulos.constFind(campo.toLower());
        return i != prvRotulos.constEnd() ? *i : TEditBuffer::DisplayLabel(campo);
    }

private:
    QHash<QString, QString> prvRotulos;
};
} // namespace

std::optional<int> TEscolhaPesquisa::Numero() const
{
    bool ok = false;
    const int n = Chave.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool PoeEscolhaNaCaixa(QLineEdit *caixa, const std::optional<TEscolhaPesquisa> &escolha)
{
    if (!escolha || escolha->Chave.trimmed().isEmpty())
        return false;
    caixa->setText(escolha->Chave.trimmed());
    return true;
}

TfPesquisaLista::TfPesquisaLista(const TDefinicaoPesquisa &definicao, QWidget *parent, TfdmKelvaran *dm)
    : TfPadraoPesquisa(parent), prvDef(definicao)
{
    if (!dm)
        dm = fdmKelvaran;
    if (!dm)
        throw EKelvaran(QStringLiteral("Não há conexão com o banco de dados!"));
    setObjectName(prvDef.Nome);
    setModal(true);
    prvConsulta = std::make_unique<TConsultaPesquisa>(dm, prvDef);
    if (prvDef.LarguraColunas > 0) {
        Lista->DBGrid->horizontalHeader()->setDefaultSectionSize(prvDef.LarguraColunas);
        Lista->DBGrid->setProperty("LarguraFixa", true);
    }
    // a double click below the rows (or on an empty list) chooses too; Enter
    // on the list chooses its row, as the keyboard's double click
    Lista->DBGrid->viewport()->installEventFilter(this);
    Lista->DBGrid->installEventFilter(this);
    resize(640, 420);
}

TfPesquisaLista::~TfPesquisaLista()
{
    // the grid lets go of the query before it goes
    SetDataSet(nullptr);
}

TEditBuffer *TfPesquisaLista::Consulta() const
{
    return prvConsulta.get();
}

static TfPesquisaLista::TRespondedorPesquisa &respondedor()
{
    static TfPesquisaLista::TRespondedorPesquisa r;
    return r;
}

void TfPesquisaLista::DefineRespondedorPesquisa(TRespondedorPesquisa r)
{
    respondedor() = std::move(r);
}

const TfPesquisaLista::TRespondedorPesquisa &TfPesquisaLista::RespondedorPesquisa()
{
    return respondedor();
}

std::optional<TEscolhaPesquisa> TfPesquisaLista::Escolha() const
{
    if (LastKey != 41)
        return std::nullopt;
    TEscolhaPesquisa e;
    const TEditBuffer *q = prvConsulta.get();
    if (q->Active() && !q->IsEmpty()) {
        if (q->CampoExiste(prvDef.Chave))
            e.Chave = q->AsString(prvDef.Chave);
        if (q->CampoExiste(QStringLiteral("Nome")))
            e.Nome = q->AsString(QStringLiteral("Nome"));
    }
    return e;
}

void TfPesquisaLista::FormCreate()
{
    TfPadraoPesquisa::FormCreate();
    setWindowTitle(prvDef.Titulo);
    Lista->lbField->clear();
}

void TfPesquisaLista::DefineWhere()
{
    WhereText() = prvDef.Where;
    Lista->WhereParams.clear();
}

void TfPesquisaLista::FormActivate()
{
    SetDataSet(prvConsulta.get());
    SelectText() = prvDef.Select;
    DefineWhere();
    TfPadraoPesquisa::FormActivate();
    ExecuteQuery();
}

bool TfPesquisaLista::eventFilter(QObject *o, QEvent *e)
{
    if (o == Lista->DBGrid && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            DBGridDblClick();
            return true;
        }
    }
    if (o == Lista->DBGrid->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && !Lista->DBGrid->indexAt(m->position().toPoint()).isValid()) {
            DBGridDblClick();
            return true;
        }
    }
    return TfPadraoPesquisa::eventFilter(o, e);
}
