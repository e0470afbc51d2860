#pragma once
// The "Lista" tab of the register and search screens: one query of the data
// module shown in the data grid, searched by any column (the typed value is
// always a bound parameter), sorted, navigated, with columns hidden and shown
// again through the hidden-columns box.
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QToolBar;
class QToolButton;
#include "data/kvEditBuffer.h"
class TqxComboBox;
class TqxEdit;
class TqzDBGrid;

// The rows of an edit buffer as a table model for the grid (a copy of the
// visible fields, taken again whenever the buffer's rows change).
// A command button of a list screen's tool bar.
QToolButton *BotaoBarra(QToolBar *barra, const char *nome, const QString &texto, const QString &dica);
// A button without a caption shows its picture: the program's own when it
// has one by that name, else the style's.
QToolButton *BotaoBarra(QToolBar *barra, const char *nome, const QString &dica, const char *figura,
                        QStyle::StandardPixmap padrao);

class TModeloBuffer : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TModeloBuffer(QObject *parent = nullptr);
    void SetDataSet(TEditBuffer *ds);
    TEditBuffer *DataSet() const { return prvDs; }
    void Recarrega();
    // Row `linha`, the dataset's current one, as the dataset holds it now.
    void RecarregaLinha(int linha);
    // Fields whose columns start hidden: the grid's column chooser lists
    // them unticked and shows them when ticked.
    void SetColunasOcultas(const QStringList &campos) { prvOcultas = campos; }

    int rowCount(const QModelIndex &p = {}) const override;
    int columnCount(const QModelIndex &p = {}) const override;
    QVariant data(const QModelIndex &i, int role = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    QPointer<TEditBuffer> prvDs;
    QStringList prvCampos, prvOcultas;
    std::vector<QVariantList> prvLinhas;
};

class TListaAba : public QWidget
{
    Q_OBJECT
public:
    // `cadastro`: the register screen's variant (a second title click removes
    // the mark, sorting records LastOrderBy).
    explicit TListaAba(bool cadastro, QWidget *parent = nullptr);

    QWidget *pnlList, *pnlGrade, *pnlActions;
    QLabel *Label1, *lbField, *lblHiddenColumns;
    TqxEdit *edSearch;
    TqxComboBox *ComboBox;
    TqzDBGrid *DBGrid;
    TModeloBuffer *Modelo;

    TEditBuffer *DataSet() const { return prvDataSet; }
    void SetDataSet(TEditBuffer *ds);
    QString SelectText, WhereText, StartWhereText, EmptyWhereText, OrderBy, OrderByText, LastOrderBy;
    // Bound values of the "?" marks of WhereText, in order; those of
    // StartWhereText come back with it (a fixed filter of the screen stays
    // bound through every search and refresh).
    QVariantList WhereParams, StartWhereParams;
    QStringList ColumnsTitles;
    int FieldIndex = 0;
    QString FieldName;

    // The screen's navigation and sort buttons, enabled by the list's state.
    QAbstractButton *btnFirst = nullptr, *btnPrior = nullptr, *btnNext = nullptr, *btnLast = nullptr,
                    *btnAscending = nullptr, *btnDescending = nullptr;
    // Whether the "Lista" tab is the active page (the grid then takes the focus).
    std::function<bool()> ListaAtiva;
    // Run before each navigation (the register screen clears its status text).
    std::function<void()> AntesNavegar;

    void ExecuteQuery();
    // The where part to return to becomes the one in force, as each
    // activation of the screen takes it, without the conditions the user's
    // searches added to it: a refresh or an emptied search box brings back
    // every row of the screen's own where part, whatever message box came
    // and went in between.
    void TomaInicio();
    // The order part as the query runs it: one text column sorted with the
    // data module's Portuguese collation.
    QString OrdemComColacao(const QString &ordem) const;
    void ExecuteEmptyQuery();
    // Builds the search condition into WhereText; false stops the search.
    // A value that does not convert to the column's type raises EKelvaran.
    bool CheckSearchText();
    bool ListaVazia() const;

    // Gestures of the tab.
    void edSearchEnter();
    void btnFirstClick();
    void btnPriorClick();
    void btnNextClick();
    void btnLastClick();
    void btnAscendingClick(bool descendente);
    void btnRefreshClick();
    void DBGridTitleClick(int coluna);
    void DBGridCellClick(int coluna);
    void DBGridColEnter();
    // The search column onto the hidden-columns box: hides it.
    void EscondeColunaPesquisa();
    // The hidden-columns box onto the grid: shows the column of its text.
    void MostraColunaOculta();
    // "Colunas ocultas" onto the grid: shows every hidden column.
    void MostraTodasColunas();
    // The search box onto the grid: searches the column at hand.
    void PesquisaArrastada();
    QString TituloColuna(int i) const;
    // A control of the tab dropped onto another (by their object names):
    // what each drag gesture does.
    void Solta(const QString &origem, QObject *alvo);
    static const char *MimeArraste;
    // Reads the theme preference into glbTheme; a theme other than
    // "Windows" paints the selected cell orange with white text.
    void AplicaTema();

    static QColor ColumnNormalColor();
    static QColor ColumnSelectedColor();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void executaUmaVez();
    // Back to the where text a refresh or an emptied search box returns to.
    void voltaInicio();
    void aposExecutar();
    void marcaColuna(int coluna, bool negrito);
    void selecionaPrimeiraVisivel();
    void atualizaPrimeiroUltimo();
    // A navigation button: the step on the dataset, then the buttons' state.
    void navega(void (TEditBuffer::*passo)());
    void habilitaNavegacao(bool on);
    void sincronizaGrade();
    QString expressaoColuna(const QString &campo) const;
    void guarda(const std::function<void()> &f);

    bool prvCadastro;
    QPointer<TEditBuffer> prvDataSet;
    // The where part (and its values) before the user's search narrowed
    // it, and the one it left: while WhereText is still that one, the
    // search is in force (the next one replaces it).
    QString prvWhereSemPesquisa, prvWhereComPesquisa;
    QVariantList prvParamsSemPesquisa, prvParamsComPesquisa;
    // The last search was a text in a column of numbers (none of its rows).
    bool prvTextoEmNumeros = false;
    bool prvSincronizando = false;
    bool prvSincronizandoAntesRecarga = false;
    QPointer<QWidget> prvArrastando;
    QPoint prvInicioArraste;
};
