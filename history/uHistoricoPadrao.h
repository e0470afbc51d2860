#pragma once
// The base of the payment histories: a list of the stored rows of one table
// joined with the employee's name (only active employees when the box says
// so, the choice kept per screen in the settings), a detail tab that
// rebuilds the payslip lines of the current row and issues its documents,
// the worksheet of the list and the delete of the current row with the rows
// written with it.
//
// A history gives its select text, the join condition, its detail lines,
// its documents, its delete and its worksheet; everything else is here.
#include "history/uLinhasHistorico.h"
#include "history/uPlanilhaHistorico.h"
#include "screens/uPadraoPesquisa.h"

#include <QHash>
#include <functional>
#include <optional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QVBoxLayout;
class TfdmKelvaran;
class TfdmRave;
class TqxDBEdit;

class TfHistoricoPadrao : public TfPadraoPesquisa
{
    Q_OBJECT
public:
    // `select`: the list's select text (" select e.Nome, s.* from Empregad e, Pagm_Sal s ");
    // `tabela` and `chave`: the table of alias "s" and its key; `deOutros`:
    // the columns of the select that are not the table's.
    TfHistoricoPadrao(QWidget *parent, TfdmKelvaran *dm, const QString &nome, const QString &titulo, int ajuda,
                      const QString &select, const QString &tabela, const QStringList &chave,
                      const QStringList &deOutros = {QStringLiteral("Nome")});
    ~TfHistoricoPadrao() override;

    bool AtualizaDados = true;
    bool SomenteAtivos = false;
    QString DtEmissao;
    QString Mensagem;
    // When not blank, the list holds only this employee's rows.
    QString Matricula;

    QCheckBox *chkSomenteAtivos, *chkExcel, *chkMensagem;
    QTreeWidget *listContracheque;
    QWidget *pnlDocumentos;
    QGroupBox *grpDocumento, *grpRegistro;
    QPushButton *btnImprimir, *btnVisualizar, *btnExcluir;

    TEditBuffer *qryHistorico() const { return prvConsulta.get(); }
    TfdmKelvaran &dm() const { return *prvDm; }
    bool ListaVazia() const;
    // A column of the current row (null without one).
    QVariant Campo(const QString &campo) const;
    QString CampoTexto(const QString &campo) const;
    // The current row's columns as its payslip lines read them
    // (LeitorLinhaHistorico): the row is one of `tabela`.
    TCampoHistorico CamposContracheque(const QString &tabela) const;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate();
    void FormClose() override;
    void PageControlChange() override;
    // A double click on the list opens the detail of its row.
    void DBGridDblClick();
    void chkSomenteAtivosClick();
    void btnExcelClick() override;
    void btnImprimirClick(bool imprimir);
    virtual void btnExcluirClick();
    // Rebuilds the detail of the current row (an empty list shows none).
    void CarregaContracheque();
    void ExportaExcel();

    // The worksheet's file in the documents folder.
    QString ArquivoPlanilha() const;

    // Dialogs the tests answer: the issue date (given the default, returns
    // the date chosen; nullopt when the dialog was cancelled, and no document
    // is made) and the payslip message (given the document's title).
    std::function<std::optional<QString>(const QString &padrao)> PerguntaDataEmissao;
    std::function<QStringList(const QString &destino)> PerguntaMensagem;

protected:
    // What each history says of itself.
    virtual QString WhereJuncao() const { return QStringLiteral(" where e.Matricula = s.Matricula "); }
    virtual QList<TLinhaHistorico> LinhasContracheque() = 0;
    // C6 step 2: false stops the issue (the screen says why).
    virtual bool VerificaDocumento() { return true; }
    // The default issue date; an invalid date: the documents take none.
    virtual QDate DataEmissaoPadrao() const { return QDate(); }
    // The payslip document chosen, and its title for the message dialog
    // (empty: no payslip, no message).
    virtual QString TituloContrachequeEscolhido() const { return QString(); }
    virtual void EmiteDocumento(const QString &operacao) = 0;
    // The question the delete asks before deleting the current row.
    virtual QString PerguntaExclusao() { return QStringLiteral("Excluir o registro corrente?"); }
    // Deletes the current row with its rows, in one transaction; gives what
    // the deletion leaves to do (the runs to process again), which the
    // delete shows once the list is read again.
    virtual QStringList ExcluiRegistro() = 0;
    // Shows what a deletion left to do, in one message (nothing when empty).
    void MostraAvisosExclusao(const QStringList &avisos);
    // The worksheet: its base name, headings, how many columns after the
    // name are identifying text, and the cells of the current row.
    virtual QString NomePlanilha() const = 0;
    // Row 3 of the worksheet: the screen's title unless the history says otherwise.
    virtual QString TituloPlanilha() const { return prvTitulo; }
    virtual QStringList CabecalhosPlanilha() const = 0;
    virtual int ColunasIdentificacao() const = 0;
    virtual QVariantList LinhaPlanilha() const = 0;

    // The arguments of a report method for "Imprimir" or "Visualizar".
    struct TSaida
    {
        bool Imprimir = false, Visualizar = false;
        int Copias = 0;
    };
    TSaida Saida(const QString &operacao);
    // The program's report module; raises EKelvaran without one.
    static TfdmRave &Rave();

    // For a history without the only-active box, the worksheet and the
    // common document and delete panels (the screen builds its own).
    void SemSomenteAtivosNemPlanilha();

    // The list's columns, in order: `visiveis` shown, `ocultas` hidden at
    // first, each shown again by ticking it in the grid's column chooser
    // (the grid's top-left corner); no other field of the query is listed.
    void ColunasLista(const QStringList &visiveis, const QStringList &ocultas);

    // The list's columns that need more than the default width.
    QHash<QString, int> LargurasMinimas{{QStringLiteral("Nome"), 260}};

    // Layout helpers of the detail tab: read-only cream boxes bound to the list.
    QGridLayout *GradeDetalhe;
    TqxDBEdit *CaixaDetalhe(const char *nome, const char *campo, const QString &rotulo, int linha, int coluna,
                            int colunas = 1);
    // A box of an amount, written as money ("1.123,50").
    TqxDBEdit *CaixaValor(const char *nome, const char *campo, const QString &rotulo, int linha, int coluna,
                          int colunas = 1);
    QRadioButton *Documento(const char *nome, const QString &texto, bool marcado = false);
    QVBoxLayout *LayoutDocumentos;

    void changeEvent(QEvent *e) override;

private:
    void MostraLinhas(const QList<TLinhaHistorico> &linhas);
    void FormataValores();
    QList<TqxDBEdit *> prvCaixasValor;
    bool prvValoresLigados = false;
    TfdmKelvaran *prvDm;
    std::unique_ptr<TEditBuffer> prvConsulta;
    QString prvTitulo, prvSelect;
    bool prvComSomenteAtivos = true;
};
