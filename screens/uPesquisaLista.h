#pragma once
// The pick lists: small modal lists of one master table (employees,
// employers, municipalities, countries) from which the user chooses one row;
// its key goes back to the screen that opened the list. A double click on a
// row, or Enter on the list, chooses it (LastKey 41); Esc, "Sair" and the
// close box choose nothing (LastKey 27).
//
// A screen opens one through the static Escolhe of its class, which creates
// the list, shows it modally, reads the choice and frees it, and puts the
// chosen key into its box with PoeEscolhaNaCaixa:
//
//     #include "screens/uEmpregadoPesquisar.h"
//
//     void TfResumoFolha::btnMatriculaClick()
//     {
//         // only the employees of the employer typed on this screen, if any
//         if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(
//                 this, TfEmpregadoPesquisar::CodigoEmpregador(edCodigo->text()))))
//             edMatriculaExit(); // looks the number up, as after typing it
//     }
//
// A list closed without a choice changes nothing on the screen: the box keeps
// its number and the screen what it showed for it. An editing screen writes
// escolha->Chave and escolha->Nome into its record only when escolha holds a
// value, and leaves the record as it was on Esc.
#include "screens/uPadraoPesquisa.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class TfdmKelvaran;

// The row chosen in a pick list: its key and its name as text, both empty
// when the list was empty.
struct TEscolhaPesquisa
{
    QString Chave;
    QString Nome;
    // The key as a number; nullopt when it is empty.
    std::optional<int> Numero() const;
};

// The key of the row chosen in a pick list put into `caixa`, as if the user
// had typed it there: true. A list closed without a choice (Esc, "Sair", its
// close box, Enter on a list without rows) leaves the box, and all the screen
// shows from it, as it was: false, and the caller runs nothing.
bool PoeEscolhaNaCaixa(QLineEdit *caixa, const std::optional<TEscolhaPesquisa> &escolha);

// What distinguishes one pick list from another.
struct TDefinicaoPesquisa
{
    QString Nome;     // form name ("fEmpregadoPesquisar")
    QString Titulo;   // caption set on creation
    QString Consulta; // object name of the list query ("qryEmpregado")
    QString Tabela;   // table listed
    QString Chave;    // key column handed back
    QString Select;   // select text
    QString Where;    // where text
    QStringList Visiveis;                   // columns shown (empty: all)
    QList<QPair<QString, QString>> Rotulos; // titles other than the column registry's
    int LarguraColunas = 0;                 // width of every column (0: the grid's own)
};

class TfPesquisaLista : public TfPadraoPesquisa
{
    Q_OBJECT
public:
    // `dm`: the database listed (the program's data module when null).
    TfPesquisaLista(const TDefinicaoPesquisa &definicao, QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfPesquisaLista() override;

    const TDefinicaoPesquisa &Definicao() const { return prvDef; }
    // The list query (read-only); its current row is the choice.
    TEditBuffer *Consulta() const;

    // After the dialog: the current row, or nullopt when it ended by Esc.
    std::optional<TEscolhaPesquisa> Escolha() const;

    void FormCreate() override;
    void FormActivate() override;

    // Tests answer the pick lists in the user's place: while a responder is
    // set no list is shown, and its answer (by form name) is the choice.
    using TRespondedorPesquisa = std::function<std::optional<TEscolhaPesquisa>(const QString &nomeForm)>;
    static void DefineRespondedorPesquisa(TRespondedorPesquisa respondedor);

protected:
    static const TRespondedorPesquisa &RespondedorPesquisa();
    // Sets the where text and its bound values (the employee list adds its choices).
    virtual void DefineWhere();
    // Shows a pick list modally, keeping it in `global` while it is open, and
    // reads the choice.
    template<class T>
    static std::optional<TEscolhaPesquisa> Mostra(T &tela, T *&global)
    {
        if (RespondedorPesquisa())
            return RespondedorPesquisa()(tela.objectName());
        global = &tela;
        struct Limpa
        {
            T *&g;
            ~Limpa() { g = nullptr; }
        } limpa{global};
        tela.exec();
        return tela.Escolha();
    }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TDefinicaoPesquisa prvDef;
    std::unique_ptr<TEditBuffer> prvConsulta;
};
