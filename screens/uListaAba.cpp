#include "screens/uListaAba.h"
#include <QToolButton>
#include <QToolBar>
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/uGlobal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QLocale &ptBR()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

bool ehIdentificador(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

bool ehOperador(const QString &op)
{
    static const QStringList validos = {"=", "<", ">", "<=", ">=", "<>"};
    return validos.contains(op);
}

// The condition of a text searched in a column of numbers: no row holds it.
const QString NENHUMA_LINHA = QStringLiteral("1 = 0");
} // namespace

// ---- TModeloBuffer -----------------------------------------------------------

TModeloBuffer::TModeloBuffer(QObject *parent) : QAbstractTableModel(parent) {}

void TModeloBuffer::SetDataSet(TEditBuffer *ds)
{
    if (prvDs == ds)
        return;
    if (prvDs)
        disconnect(prvDs, nullptr, this, nullptr);
    prvDs = ds;
    if (ds) {
        connect(ds, &TqxDataSource::StateChanged, this, [this] {
            if (prvDs && prvDs->State() == TDataSetState::dsBrowse)
                Recarrega();
        });
        // a saved row shows what the saving gave it (a new employee's number)
        connect(ds, &TEditBuffer::UpdatesApplied, this, &TModeloBuffer::Recarrega);
        // a row read again shows what is stored now
        connect(ds, &TEditBuffer::RegistroRelido, this, &TModeloBuffer::RecarregaLinha);
    }
    Recarrega();
}

void TModeloBuffer::Recarrega()
{
    beginResetModel();
    prvCampos.clear();
    prvLinhas.clear();
    if (prvDs && prvDs->Active()) {
        // the fields a screen names to be shown come in its order, the rest
        // in the select's
        for (const QString &v : prvDs->SomenteVisiveis())
            for (const QString &c : prvDs->Campos())
                if (c.compare(v, Qt::CaseInsensitive) == 0 && prvDs->Visivel(c))
                    prvCampos << c;
        for (const QString &c : prvDs->Campos())
            if (prvDs->Visivel(c) && !prvCampos.contains(c, Qt::CaseInsensitive))
                prvCampos << c;
        const int atual = prvDs->RecNo();
        const bool bloqueado = prvDs->blockSignals(true);
        for (int r = 0; r < prvDs->RecordCount(); ++r) {
            prvDs->SetRecNo(r);
            QVariantList linha;
            for (const QString &c : prvCampos)
                linha << prvDs->FieldValue(c);
            prvLinhas.push_back(linha);
        }
        if (atual >= 0)
            prvDs->SetRecNo(atual);
        prvDs->blockSignals(bloqueado);
    }
    endResetModel();
}

void TModeloBuffer::RecarregaLinha(int linha)
{
    if (!prvDs || linha < 0 || linha >= int(prvLinhas.size()) || prvDs->RecNo() != linha)
        return;
    QVariantList valores;
    for (const QString &c : prvCampos)
        valores << prvDs->FieldValue(c);
    prvLinhas[size_t(linha)] = valores;
    if (!prvCampos.isEmpty())
        emit dataChanged(index(linha, 0), index(linha, int(prvCampos.size()) - 1));
}

int TModeloBuffer::rowCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : int(prvLinhas.size());
}

int TModeloBuffer::columnCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : int(prvCampos.size());
}

QVariant TModeloBuffer::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || i.row() >= int(prvLinhas.size()) || i.column() >= prvCampos.size())
        return {};
    const QVariant v = prvLinhas[size_t(i.row())].at(i.column());
    if (role == Qt::EditRole)
        return v;
    if (role != Qt::DisplayRole || v.isNull())
        return {};
    const TTipoColuna t = prvDs ? prvDs->TipoCampo(prvCampos.at(i.column())) : TTipoColuna::Alpha;
    switch (t) {
    case TTipoColuna::Date: {
        const QDate d = v.toDate().isValid() ? v.toDate()
                                             : QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
    }
    case TTipoColuna::Money:
        return ptBR().toString(v.toDouble(), 'f', 2);
    case TTipoColuna::Number:
        return ptBR().toString(v.toDouble(), 'g', 15);
    default:
        // a document number stored as digits is shown through its mask
        return prvDs ? ValorComMascara(prvDs->EditMask(prvCampos.at(i.column())), v.toString()) : v.toString();
    }
}

QVariant TModeloBuffer::headerData(int secao, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || secao < 0 || secao >= prvCampos.size())
        return QAbstractTableModel::headerData(secao, o, role);
    const QString campo = prvCampos.at(secao);
    switch (role) {
    case Qt::DisplayRole:
        return prvDs ? prvDs->DisplayLabel(campo) : campo;
    case Qt::UserRole:
    case TqzDBGrid::FieldNameRole:
        return campo;
    case TqzDBGrid::FieldTagRole:
        return prvDs ? prvDs->Tag(campo) : 0;
    case TqzDBGrid::ColumnHiddenRole:
        return prvOcultas.contains(campo, Qt::CaseInsensitive);
    default:
        return {};
    }
}

// ---- TListaAba -----------------------------------------------------------------

QColor TListaAba::ColumnNormalColor()
{
    return QColor(240, 240, 240); // clBtnFace
}

QColor TListaAba::ColumnSelectedColor()
{
    return QColor(165, 187, 228); // 14990245
}

TListaAba::TListaAba(bool cadastro, QWidget *parent) : QWidget(parent), prvCadastro(cadastro)
{
    setObjectName(QStringLiteral("tabList"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    pnlList = new QWidget(this);
    pnlList->setObjectName(QStringLiteral("pnlList"));
    auto *lp = new QHBoxLayout(pnlList);
    lp->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Pesquisar por"), pnlList);
    Label1->setObjectName(QStringLiteral("Label1"));
    lbField = new QLabel(pnlList);
    lbField->setObjectName(QStringLiteral("lbField"));
    edSearch = new TqxEdit(pnlList);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    lblHiddenColumns = new QLabel(QStringLiteral("Colunas ocultas"), pnlList);
    lblHiddenColumns->setObjectName(QStringLiteral("lblHiddenColumns"));
    ComboBox = new TqxComboBox(pnlList);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEditable(true);
    lp->addWidget(Label1);
    lp->addWidget(lbField);
    lp->addWidget(edSearch, 1);
    lp->addWidget(lblHiddenColumns);
    lp->addWidget(ComboBox);
    l->addWidget(pnlList);

    DBGrid = new TqzDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetReadOnly(true);
    DBGrid->SetAllowSort(false);
    DBGrid->ShowSortIndicator = false;
    DBGrid->SetZebrine(true);
    DBGrid->SetZebrineColor(QColor(241, 239, 226));
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    Modelo = new TModeloBuffer(this);
    DBGrid->setModel(Modelo);
    l->addWidget(DBGrid, 1);
    // the columns chosen in the grid's column chooser stay as chosen when the
    // list runs again (a refresh, a search): the grid builds its columns anew
    // from the model's, hidden or not
    connect(DBGrid, &TqzDBGrid::OnAfterSelectColumns, this, [this] {
        QStringList ocultas;
        for (int i = 0; i < DBGrid->Columns().Count(); ++i)
            if (!DBGrid->Columns()[i]->Visible())
                ocultas << DBGrid->Columns()[i]->FieldName();
        Modelo->SetColunasOcultas(ocultas);
    });

    pnlGrade = new QWidget(this);
    pnlGrade->setObjectName(QStringLiteral("pnlGrade"));
    auto *lg = new QVBoxLayout(pnlGrade);
    lg->setContentsMargins(0, 0, 0, 0);
    pnlActions = new QWidget(pnlGrade);
    pnlActions->setObjectName(QStringLiteral("pnlActions"));
    new QHBoxLayout(pnlActions);
    lg->addWidget(pnlActions);
    l->addWidget(pnlGrade);

    edSearch->installEventFilter(this);
    // the gestures: the search column, the search box, the hidden-columns box
    // and its label are dragged; the grid, the search box and the box take drops
    for (QWidget *w : {static_cast<QWidget *>(lbField), static_cast<QWidget *>(lblHiddenColumns),
                       static_cast<QWidget *>(ComboBox), static_cast<QWidget *>(DBGrid->viewport())})
        w->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(edSearch), static_cast<QWidget *>(ComboBox),
                       static_cast<QWidget *>(DBGrid->viewport())})
        w->setAcceptDrops(true);
    connect(DBGrid, &TqzDBGrid::OnTitleClick, this, [this](int c) { guarda([=, this] { DBGridTitleClick(c); }); });
    connect(DBGrid, &TqzDBGrid::OnCellClick, this, [this](int c) { guarda([=, this] { DBGridCellClick(c); }); });
    connect(DBGrid, &TqzDBGrid::OnColEnter, this, [this] { guarda([this] { DBGridColEnter(); }); });
    // A reload (after every save or cancel) must not move the record: the grid
    // follows the dataset, not the row the reset view happens to land on.
    connect(Modelo, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        prvSincronizandoAntesRecarga = prvSincronizando;
        prvSincronizando = true;
    });
    connect(Modelo, &QAbstractItemModel::modelReset, this, [this] {
        prvSincronizando = prvSincronizandoAntesRecarga;
        sincronizaGrade();
    });
    connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (prvSincronizando || !prvDataSet || !atual.isValid())
                    return;
                if (prvDataSet->State() == TDataSetState::dsBrowse && atual.row() != prvDataSet->RecNo())
                    prvDataSet->SetRecNo(atual.row());
            });
}

void TListaAba::SetDataSet(TEditBuffer *ds)
{
    prvDataSet = ds;
    Modelo->SetDataSet(ds);
    if (ds)
        connect(ds, &TqxDataSource::RecordChanged, this, &TListaAba::sincronizaGrade, Qt::UniqueConnection);
}

bool TListaAba::ListaVazia() const
{
    return !prvDataSet || !prvDataSet->Active() || prvDataSet->IsEmpty();
}

QString TListaAba::TituloColuna(int i) const
{
    if (i < 0 || i >= ColumnsTitles.size())
        return QString();
    const QString &s = ColumnsTitles.at(i);
    return s.mid(s.indexOf(':') + 1);
}

void TListaAba::guarda(const std::function<void()> &f)
{
    ExecutaProtegido(f);
}

void TListaAba::sincronizaGrade()
{
    if (!prvDataSet || prvSincronizando)
        return;
    prvSincronizando = true;
    const int r = prvDataSet->RecNo();
    if (r >= 0 && r < Modelo->rowCount()) {
        const int c = FieldIndex >= 0 && FieldIndex < Modelo->columnCount() ? FieldIndex : 0;
        DBGrid->setCurrentIndex(DBGrid->model()->index(r, c));
    }
    prvSincronizando = false;
}

QString TListaAba::OrdemComColacao(const QString &ordem) const
{
    // a sort on one text column lists names as a Brazilian reads them
    static const QRegularExpression re(QStringLiteral("^\\s*order\\s+by\\s+([A-Za-z_][A-Za-z0-9_]*)(\\s+desc)?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(ordem);
    if (!m.hasMatch() || !prvDataSet || !prvDataSet->DataModule())
        return ordem;
    const QString campo = m.captured(1);
    bool texto = false;
    if (const TColunaEsquema *c = ColunaEsquema(prvDataSet->Tabela(), campo))
        texto = c->Tipo == TTipoColuna::Alpha;
    else if (!prvDataSet->IsEmpty() && prvDataSet->CampoExiste(campo))
        texto = prvDataSet->FieldValue(campo).metaType().id() == QMetaType::QString;
    if (!texto)
        return ordem;
    return QStringLiteral(" order by ") + campo + prvDataSet->DataModule()->Colacao() +
           (m.captured(2).isEmpty() ? QString() : QStringLiteral(" desc "));
}

namespace {
// Each column as wide as its caption (drawn bold when it is the search
// column) and the rows it shows, up to a limit that keeps one long text from
// pushing the others out of sight.
// A grid whose columns were given one width ("LarguraFixa") keeps it.
void ajustaColunas(TqzDBGrid *DBGrid)
{
    if (DBGrid->property("LarguraFixa").toBool())
        return;
    constexpr int LIMITE = 400;
    QFont negrito = DBGrid->horizontalHeader()->font();
    negrito.setBold(true);
    const QFontMetrics fm(negrito);
    for (int i = 0; i < DBGrid->Columns().Count(); ++i) {
        const int titulo = fm.horizontalAdvance(DBGrid->Columns()[i]->Title().Caption()) + 8;
        DBGrid->setColumnWidth(i, qMin(LIMITE, qMax(titulo, static_cast<QAbstractItemView *>(DBGrid)->sizeHintForColumn(i))));
    }
}
} // namespace

void TListaAba::executaUmaVez()
{
    // the first run chooses the search column; a run after a search that
    // found nothing keeps the one the user chose
    const bool vazia = ColumnsTitles.isEmpty();
    QString sql = SelectText;
    if (!WhereText.trimmed().isEmpty())
        sql += QLatin1Char('\n') + WhereText;
    if (OrderByText.trimmed().isEmpty())
        OrderByText = OrderBy;
    if (!OrderByText.trimmed().isEmpty())
        sql += QLatin1Char('\n') + OrdemComColacao(OrderByText);
    prvDataSet->Abre(sql, WhereParams);
    Modelo->Recarrega();
    DBGrid->Columns().RebuildColumns();
    ajustaColunas(DBGrid);
    ColumnsTitles.clear();
    for (int i = 0; i < DBGrid->Columns().Count(); ++i) {
        TqzColumn *c = DBGrid->Columns()[i];
        ColumnsTitles << c->FieldName() + QLatin1Char(':') + c->Title().Caption();
    }
    if (vazia && DBGrid->Columns().Count() > 0) {
        marcaColuna(0, false);
        FieldIndex = 0;
        FieldName = DBGrid->Columns()[0]->FieldName();
        lbField->setText(TituloColuna(0));
    }
    OrderByText = OrderBy;
}

void TListaAba::ExecuteQuery()
{
    if (!prvDataSet)
        return;
    struct Guarda
    {
        bool &f;
        bool antes;
        explicit Guarda(bool &x) : f(x), antes(x) { f = true; }
        ~Guarda() { f = antes; }
    } guarda(prvSincronizando);
    try {
        executaUmaVez();
    } catch (const std::exception &) {
        // the condition or the order was refused: back to the start where
        // part once; a second failure is the query's own and is shown
        WhereText = StartWhereText;
        WhereParams = StartWhereParams;
        OrderByText = OrderBy;
        edSearch->clear();
        try {
            executaUmaVez();
        } catch (const EKelvaran &e) {
            Modelo->Recarrega();
            ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        } catch (const std::exception &e) {
            Modelo->Recarrega();
            ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
        }
    }
    aposExecutar();
}

void TListaAba::aposExecutar()
{
    if (!ListaAtiva || ListaAtiva())
        if (DBGrid->isVisible())
            DBGrid->setFocus();
    for (int i = 0; i < ComboBox->count(); ++i) {
        const QString item = ComboBox->itemText(i);
        const int p = item.lastIndexOf(':');
        bool ok = false;
        const int col = p >= 0 ? item.mid(p + 1).toInt(&ok) : -1;
        if (ok && col >= 0 && col < DBGrid->Columns().Count())
            DBGrid->Columns()[col]->SetVisible(false);
    }
    habilitaNavegacao(!ListaVazia());
    const int r = prvDataSet->RecNo();
    if (r >= 0 && r < Modelo->rowCount())
        DBGrid->setCurrentIndex(DBGrid->model()->index(r, FieldIndex < Modelo->columnCount() ? FieldIndex : 0));
}

void TListaAba::habilitaNavegacao(bool on)
{
    for (QAbstractButton *b : {btnFirst, btnPrior, btnNext, btnLast, btnAscending, btnDescending})
        if (b)
            b->setEnabled(on);
}

void TListaAba::TomaInicio()
{
    if (!prvWhereComPesquisa.isEmpty() && WhereText == prvWhereComPesquisa && WhereParams == prvParamsComPesquisa) {
        StartWhereText = prvWhereSemPesquisa;
        StartWhereParams = prvParamsSemPesquisa;
        return;
    }
    prvWhereComPesquisa.clear();
    StartWhereText = WhereText;
    StartWhereParams = WhereParams;
}

void TListaAba::voltaInicio()
{
    if (EmptyWhereText.trimmed().isEmpty()) {
        WhereText = StartWhereText;
        WhereParams = StartWhereParams;
    } else {
        WhereText = EmptyWhereText;
        WhereParams.clear();
    }
}

void TListaAba::ExecuteEmptyQuery()
{
    if (!EmptyWhereText.trimmed().isEmpty()) {
        WhereText = EmptyWhereText;
        WhereParams.clear();
        ExecuteQuery();
    }
    WhereText = StartWhereText;
    WhereParams = StartWhereParams;
}

QString TListaAba::expressaoColuna(const QString &campo) const
{
    QString s = SelectText.toLower().trimmed().mid(7);
    const int de = s.indexOf(QStringLiteral("from"));
    if (de >= 0)
        s = s.left(de);
    const QString nome = campo.toLower();
    for (const QString &item0 : s.split(QLatin1Char(','))) {
        const QString item = item0.trimmed();
        if (!item.contains(nome))
            continue;
        QString expr = item.section(QLatin1Char(' '), 0, 0);
        const int p = expr.indexOf(QLatin1Char('.'));
        if (p >= 0)
            expr = expr.mid(p + 1);
        return expr;
    }
    return QString();
}

bool TListaAba::CheckSearchText()
{
    if (!prvDataSet || !prvDataSet->Active())
        return false;
    if (FieldIndex >= 0 && FieldIndex < ColumnsTitles.size()) {
        const QString &t = ColumnsTitles.at(FieldIndex);
        FieldName = t.left(t.indexOf(':'));
    }
    // only a field of this screen's own query is searched
    if (!prvDataSet->CampoExiste(FieldName))
        return false;
    const QString texto = edSearch->text().trimmed();
    edSearch->setText(texto);
    prvTextoEmNumeros = false;

    QString op;
    for (const QChar ch : texto.left(2)) {
        if (ch == QLatin1Char('<') || ch == QLatin1Char('=') || ch == QLatin1Char('>'))
            op += ch;
        else
            break;
    }
    const QString valor = op.isEmpty() ? texto : QString(texto).remove(texto.indexOf(op), op.size()).trimmed();

    QString prefixo;
    const QString rotulo = lbField->text();
    if (rotulo.contains(QLatin1Char(';')))
        prefixo = rotulo.section(QLatin1Char(';'), 0, 0) + QLatin1Char('.');

    const int tag = prvDataSet->Tag(FieldName);
    int minimo = 0;
    if ((tag >= 65 && tag <= 90) || (tag >= 97 && tag <= 122)) {
        prefixo = QString(QChar(tag)) + QLatin1Char('.');
    } else if (tag >= 6500 && tag <= 9099) {
        prefixo = QString(QChar(tag / 100)) + QLatin1Char('.');
        minimo = tag % 100;
    } else if (tag > 0) {
        minimo = tag;
    }
    if (minimo > 0 && texto.size() < minimo) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Digite no mínimo %1 caracteres!").arg(minimo));
        edSearch->setFocus();
        return false;
    }

    if (!valor.isEmpty()) {
        QString coluna = expressaoColuna(FieldName);
        if (coluna.isEmpty() || !ehIdentificador(coluna))
            coluna = FieldName;
        const QString pre = prefixo.left(prefixo.size() - 1);
        if (!ehIdentificador(coluna) || (!prefixo.isEmpty() && !ehIdentificador(pre)))
            return false;
        const QString expr = prefixo + coluna;
        if (!op.isEmpty() && !ehOperador(op))
            throw EKelvaran(QStringLiteral("Operador inválido: ") + op);

        QString condicao;
        QVariant parametro;
        switch (prvDataSet->TipoCampo(FieldName)) {
        case TTipoColuna::Alpha:
            if (op.isEmpty()) {
                // "%" and "_" typed are searched as themselves
                condicao = QStringLiteral("upper(%1) like ? escape '\\'").arg(expr);
                QString padrao = valor.toUpper();
                padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                    .replace(QLatin1Char('%'), QStringLiteral("\\%"))
                    .replace(QLatin1Char('_'), QStringLiteral("\\_"));
                parametro = QStringLiteral("%") + padrao + QStringLiteral("%");
            } else {
                condicao = QStringLiteral("upper(%1) %2 ?").arg(expr, op);
                parametro = valor.toUpper();
            }
            break;
        case TTipoColuna::Long:
        case TTipoColuna::Short: {
            bool ok = false;
            const qlonglong n = valor.toLongLong(&ok);
            if (!ok) {
                condicao = NENHUMA_LINHA;
                prvTextoEmNumeros = true;
                break;
            }
            condicao = QStringLiteral("%1 %2 ?").arg(expr, op.isEmpty() ? QStringLiteral("=") : op);
            parametro = n;
            break;
        }
        case TTipoColuna::Number:
        case TTipoColuna::Money: {
            bool ok = false;
            double x = QString(valor).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                x = ptBR().toDouble(valor, &ok);
            if (!ok || !std::isfinite(x)) {
                condicao = NENHUMA_LINHA;
                prvTextoEmNumeros = true;
                break;
            }
            condicao = QStringLiteral("%1 %2 ?").arg(expr, op.isEmpty() ? QStringLiteral("=") : op);
            parametro = x;
            break;
        }
        case TTipoColuna::Date: {
            const QDate d = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw EKelvaran(MensagemDataInvalida(valor));
            condicao = QStringLiteral("%1 %2 ?").arg(expr, op.isEmpty() ? QStringLiteral("=") : op);
            parametro = d;
            break;
        }
        }
        if (!condicao.isEmpty()) {
            // each search runs over the whole list: the condition of the
            // search before (one that found nothing too) gives way to this one
            if (!prvWhereComPesquisa.isEmpty() && WhereText == prvWhereComPesquisa &&
                WhereParams == prvParamsComPesquisa) {
                WhereText = prvWhereSemPesquisa;
                WhereParams = prvParamsSemPesquisa;
            }
            // the same condition with the same value is added once
            const int valores = int(condicao.count(QLatin1Char('?')));
            bool repetida = false;
            int marca = 0;
            const QStringList partes = WhereText.split(QStringLiteral(" and "));
            for (const QString &parte : partes) {
                const int n = int(parte.count(QLatin1Char('?')));
                if (parte.trimmed().endsWith(condicao) && n == valores &&
                    (n == 0 || (marca < WhereParams.size() && WhereParams.at(marca) == parametro)))
                    repetida = true;
                marca += n;
            }
            if (!repetida) {
                // the where part before the first of the searches in force
                if (prvWhereComPesquisa.isEmpty() || WhereText != prvWhereComPesquisa ||
                    WhereParams != prvParamsComPesquisa) {
                    prvWhereSemPesquisa = WhereText;
                    prvParamsSemPesquisa = WhereParams;
                }
                if (WhereText.trimmed().isEmpty())
                    WhereText = QStringLiteral(" where ") + condicao;
                else
                    WhereText += QStringLiteral(" and ") + condicao;
                if (valores > 0)
                    WhereParams << parametro;
                prvWhereComPesquisa = WhereText;
                prvParamsComPesquisa = WhereParams;
            }
        }
    }
    lbField->setText(TituloColuna(FieldIndex));
    return true;
}

void TListaAba::edSearchEnter()
{
    if (edSearch->text().trimmed().isEmpty()) {
        if (!EmptyWhereText.trimmed().isEmpty()) {
            ExecuteEmptyQuery();
            return;
        }
        WhereText = StartWhereText;
        WhereParams = StartWhereParams;
    }
    if (!CheckSearchText())
        return;
    ExecuteQuery();
    // a search that finds nothing says so (a text in a column of numbers,
    // why), and how every row comes back
    const QString texto = edSearch->text().trimmed();
    if (!texto.isEmpty() && ListaVazia())
        ExibeMensagem(TTipoMensagem::mtInformation,
                      QStringLiteral("Nenhum registro encontrado com \"%1\" em \"%2\"%3. Apague o texto da pesquisa e "
                                     "tecle Enter para ver todos os registros.")
                          .arg(texto, TituloColuna(FieldIndex),
                               prvTextoEmNumeros ? QStringLiteral(", uma coluna só de números") : QString()));
}

const char *TListaAba::MimeArraste = "application/x-kelvaran-lista";

void TListaAba::Solta(const QString &origem, QObject *alvo)
{
    const bool naGrade = alvo == DBGrid || alvo == DBGrid->viewport();
    if (origem == DBGrid->objectName() && alvo == edSearch) {
        lbField->setText(TituloColuna(FieldIndex));
        edSearch->setFocus();
    } else if (origem == edSearch->objectName() && naGrade) {
        PesquisaArrastada();
    } else if (origem == lbField->objectName() && alvo == ComboBox) {
        EscondeColunaPesquisa();
    } else if (origem == ComboBox->objectName() && naGrade) {
        MostraColunaOculta();
    } else if (origem == lblHiddenColumns->objectName() && naGrade) {
        MostraTodasColunas();
    }
}

bool TListaAba::eventFilter(QObject *o, QEvent *e)
{
    QWidget *origem = o == DBGrid->viewport() ? static_cast<QWidget *>(DBGrid) : qobject_cast<QWidget *>(o);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (o != edSearch && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            prvArrastando = origem;
            prvInicioArraste = static_cast<QMouseEvent *>(e)->position().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease:
        prvArrastando = nullptr;
        break;
    case QEvent::MouseMove:
        if (prvArrastando == origem && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton) &&
            (static_cast<QMouseEvent *>(e)->position().toPoint() - prvInicioArraste).manhattanLength() >=
                QApplication::startDragDistance()) {
            prvArrastando = nullptr;
            auto *drag = new QDrag(origem);
            auto *mime = new QMimeData;
            mime->setData(QLatin1String(MimeArraste), origem->objectName().toUtf8());
            drag->setMimeData(mime);
            drag->exec(Qt::MoveAction);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *d = static_cast<QDragMoveEvent *>(e);
        // the search box drags its own text: onto the grid it searches
        if (d->mimeData()->hasFormat(QLatin1String(MimeArraste)) || (d->source() == edSearch && o != edSearch)) {
            d->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        if (d->mimeData()->hasFormat(QLatin1String(MimeArraste)) || (d->source() == edSearch && o != edSearch)) {
            const QString de = d->source() == edSearch
                                   ? edSearch->objectName()
                                   : QString::fromUtf8(d->mimeData()->data(QLatin1String(MimeArraste)));
            d->acceptProposedAction();
            guarda([&] { Solta(de, o); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (o == edSearch && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            guarda([this] { edSearchEnter(); });
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TListaAba::atualizaPrimeiroUltimo()
{
    if (!prvDataSet)
        return;
    const int r = prvDataSet->RecNo();
    if (btnFirst)
        btnFirst->setEnabled(r > 0);
    if (btnLast)
        btnLast->setEnabled(r < prvDataSet->RecordCount() - 1);
}

void TListaAba::navega(void (TEditBuffer::*passo)())
{
    if (AntesNavegar)
        AntesNavegar();
    if (ListaVazia())
        return;
    (prvDataSet->*passo)();
    atualizaPrimeiroUltimo();
}

void TListaAba::btnFirstClick()
{
    navega(&TEditBuffer::First);
}

void TListaAba::btnPriorClick()
{
    navega(&TEditBuffer::Prior);
}

void TListaAba::btnNextClick()
{
    navega(&TEditBuffer::Next);
}

void TListaAba::btnLastClick()
{
    navega(&TEditBuffer::Last);
}

void TListaAba::marcaColuna(int coluna, bool negrito)
{
    TqzColumns &cols = DBGrid->Columns();
    if (coluna < 0 || coluna >= cols.Count())
        return;
    const bool sinc = prvSincronizando;
    prvSincronizando = true;
    TqzColumnTitle &t = cols[coluna]->Title();
    t.SetColor(ColumnSelectedColor());
    if (negrito) {
        QFont f = t.Font();
        f.setBold(true);
        t.SetFont(f);
    }
    prvSincronizando = sinc;
}

void TListaAba::btnAscendingClick(bool descendente)
{
    if (!prvDataSet)
        return;
    TqzColumns &cols = DBGrid->Columns();
    if (!ListaVazia()) {
        int negrito = -1;
        for (int i = 0; i < cols.Count() && negrito < 0; ++i)
            if (cols[i]->Title().Font().bold())
                negrito = i;
        if (negrito >= 0)
            FieldName = cols[negrito]->FieldName();
        if (!ehIdentificador(FieldName))
            return;
        OrderByText = QStringLiteral(" order by ") + FieldName + (descendente ? QStringLiteral(" desc ") : QString());
        if (prvCadastro)
            LastOrderBy = OrderByText;
        if (CheckSearchText())
            ExecuteQuery();
        marcaColuna(negrito >= 0 ? negrito : FieldIndex, false);
        return;
    }
    ExecuteQuery();
    if (ListaVazia())
        return;
    for (int i = 0; i < cols.Count(); ++i) {
        const QString tipo = DBGrid->FieldKind(i);
        if (tipo == QLatin1String("blob") || tipo == QLatin1String("memo") || tipo == QLatin1String("graphic"))
            continue;
        FieldName = cols[i]->FieldName();
        OrderByText = QStringLiteral(" order by ") + FieldName;
        if (prvCadastro)
            LastOrderBy = OrderByText;
        marcaColuna(i, false);
        break;
    }
}

void TListaAba::btnRefreshClick()
{
    voltaInicio();
    edSearch->clear();
    ExecuteQuery();
    WhereText = StartWhereText;
    WhereParams = StartWhereParams;
}

void TListaAba::DBGridTitleClick(int coluna)
{
    if (ListaVazia())
        return;
    TqzColumns &cols = DBGrid->Columns();
    if (coluna < 0 || coluna >= cols.Count())
        return;
    const QString tipo = DBGrid->FieldKind(coluna);
    if (tipo != QLatin1String("blob") && tipo != QLatin1String("memo") && tipo != QLatin1String("graphic")) {
        FieldIndex = coluna;
        FieldName = cols[coluna]->FieldName();
    }
    const bool eraNegrito = cols[coluna]->Title().Font().bold();
    // restyling the titles rebuilds the view's columns: not a column entered
    const bool sinc = prvSincronizando;
    prvSincronizando = true;
    for (int i = 0; i < cols.Count(); ++i) {
        TqzColumnTitle &t = cols[i]->Title();
        t.SetColor(ColumnNormalColor());
        QFont f = t.Font();
        f.setBold(false);
        t.SetFont(f);
    }
    cols[coluna]->Title().SetColor(ColumnSelectedColor());
    QFont f = cols[coluna]->Title().Font();
    f.setBold(prvCadastro ? !eraNegrito : true);
    cols[coluna]->Title().SetFont(f);
    prvSincronizando = sinc;
    atualizaPrimeiroUltimo();
    if (!ListaAtiva || ListaAtiva()) {
        lbField->setText(TituloColuna(FieldIndex));
        edSearch->clear();
    }
}

void TListaAba::DBGridCellClick(int coluna)
{
    if (ListaVazia() || coluna < 0 || coluna >= DBGrid->Columns().Count())
        return;
    if (prvDataSet->Tag(DBGrid->Columns()[coluna]->FieldName()) == -1)
        return;
    FieldIndex = coluna;
    FieldName = DBGrid->Columns()[coluna]->FieldName();
    atualizaPrimeiroUltimo();
    if (!ListaAtiva || ListaAtiva()) {
        lbField->setText(TituloColuna(FieldIndex));
        edSearch->clear();
    }
}

void TListaAba::DBGridColEnter()
{
    if (prvSincronizando)
        return; // the grid follows the dataset: not the user's choice
    const int coluna = DBGrid->currentIndex().column();
    if (ListaVazia() || coluna < 0 || coluna >= DBGrid->Columns().Count())
        return;
    if (prvDataSet->Tag(DBGrid->Columns()[coluna]->FieldName()) == -1)
        return;
    FieldIndex = coluna;
    FieldName = DBGrid->Columns()[coluna]->FieldName();
    atualizaPrimeiroUltimo();
    lbField->setText(TituloColuna(FieldIndex));
    edSearch->clear();
}

void TListaAba::selecionaPrimeiraVisivel()
{
    TqzColumns &cols = DBGrid->Columns();
    for (int i = 0; i < cols.Count(); ++i)
        if (cols[i]->Visible()) {
            FieldIndex = i;
            FieldName = cols[i]->FieldName();
            lbField->setText(TituloColuna(i));
            return;
        }
}

void TListaAba::EscondeColunaPesquisa()
{
    TqzColumns &cols = DBGrid->Columns();
    if (FieldIndex < 0 || FieldIndex >= cols.Count() || !cols[FieldIndex]->Visible())
        return;
    const QString item = TituloColuna(FieldIndex) + QLatin1Char(':') + QString::number(FieldIndex);
    ComboBox->addItem(item);
    ComboBox->SetText(item);
    cols[FieldIndex]->SetVisible(false);
    lbField->clear();
    selecionaPrimeiraVisivel();
}

void TListaAba::MostraColunaOculta()
{
    const QString texto = ComboBox->Text();
    const int p = texto.lastIndexOf(':');
    if (p < 0)
        return;
    bool ok = false;
    const int col = texto.mid(p + 1).toInt(&ok);
    TqzColumns &cols = DBGrid->Columns();
    if (ok && col >= 0 && col < cols.Count()) {
        FieldIndex = col;
        FieldName = cols[col]->FieldName();
        cols[col]->SetVisible(true);
        lbField->setText(TituloColuna(col));
    }
    for (int i = ComboBox->count() - 1; i >= 0; --i)
        if (ComboBox->itemText(i) == texto) {
            ComboBox->removeItem(i);
            break;
        }
    ComboBox->SetText(ComboBox->count() > 0 ? ComboBox->itemText(0) : QString());
}

void TListaAba::MostraTodasColunas()
{
    TqzColumns &cols = DBGrid->Columns();
    for (int i = ComboBox->count() - 1; i >= 0; --i) {
        const QString item = ComboBox->itemText(i);
        const int p = item.lastIndexOf(':');
        if (p < 0)
            continue;
        bool ok = false;
        const int col = item.mid(p + 1).toInt(&ok);
        if (ok && col >= 0 && col < cols.Count())
            cols[col]->SetVisible(true);
        ComboBox->removeItem(i);
    }
    ComboBox->SetText(QString());
    if (cols.Count() > 0) {
        FieldIndex = 0;
        FieldName = cols[0]->FieldName();
        lbField->setText(TituloColuna(0));
    }
}

void TListaAba::PesquisaArrastada()
{
    if (edSearch->text().trimmed().isEmpty()) {
        voltaInicio();
    }
    if (!ehIdentificador(FieldName))
        return;
    OrderByText = QStringLiteral(" order by ") + FieldName;
    if (CheckSearchText())
        ExecuteQuery();
}

void TListaAba::AplicaTema()
{
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("Theme"), QStringLiteral("Windows"), glbTheme);
    if (glbTheme != QLatin1String("Windows")) {
        DBGrid->SetSelectedBrushColor(QColor(255, 165, 0)); // 42495
        DBGrid->SetSelectedFontColor(Qt::white);
    }
}

QToolButton *BotaoBarra(QToolBar *barra, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    barra->addWidget(b);
    return b;
}

QToolButton *BotaoBarra(QToolBar *barra, const char *nome, const QString &dica, const char *figura,
                        QStyle::StandardPixmap padrao)
{
    QToolButton *b = BotaoBarra(barra, nome, QString(), dica);
    QIcon icone(QStringLiteral(":/icones/22/%1.png").arg(QLatin1String(figura)));
    if (icone.availableSizes().isEmpty())
        icone = b->style()->standardIcon(padrao);
    b->setIcon(icone);
    return b;
}
