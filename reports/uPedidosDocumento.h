#pragma once
// The document request screens: fourteen small screens that gather the few
// values one letter, declaration, receipt, record sheet, statement or
// absence list needs and ask the report module to preview or print it.
// They are one family: one class builds every one of them from its row of
// the screen table (blocks, extra fields, lookups, checks and the report
// call), and each screen is a thin class of its own name so that the main
// window opens it by its registry and its global form variable.
#include "reports/udmRave.h"
#include "screens/uFormPadrao.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

// Tests hear every call that the request screens make to the report module
// (the method's name and its arguments as text, flags "true"/"false") and
// answer in its place: while a listener is set no report method runs. An
// empty function restores the report module.
using TOuvinteRelatorio = std::function<QString(const QString &metodo, const QStringList &argumentos)>;
void DefineOuvintePedidos(TOuvinteRelatorio ouvinte);
const TOuvinteRelatorio &OuvintePedidos();

namespace kvpedidos {
// The argument of a report call as the listener hears it.
inline QString Texto(const QString &v) { return v; }
inline QString Texto(const char *v) { return QString::fromUtf8(v); }
inline QString Texto(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString Texto(int v) { return QString::number(v); }
QString Texto(double v);

// The program's report module (or the folder's own in tests).
TfdmRave &Modulo();

// Calls one report method, or hands its name and arguments to the listener.
template <typename... P, typename... A>
QString Chama(const char *metodo, QString (TfdmRave::*m)(P...), A &&...argumentos)
{
    if (OuvintePedidos())
        return OuvintePedidos()(QString::fromLatin1(metodo), {Texto(argumentos)...});
    return (Modulo().*m)(std::forward<A>(argumentos)...);
}

// The issue date under the setting ReportDate (see reports/uReportDate.h);
// nullopt when the issue-date dialog was cancelled: no document is made.
std::optional<QString> DataEmissao();

// A whole number typed in a month, year or copies box: nullopt, after a
// message naming the box and with the focus on it, when the text is not one
// from `minimo` to `maximo`.
std::optional<int> NumeroCampo(QWidget *campo, const QString &rotulo, int minimo, int maximo);
} // namespace kvpedidos

class TfPedidoDocumento;

// What the output buttons hand to the report call.
struct TSaidaPedido
{
    bool Imprimir = false;
    bool Visualizar = false;
    int Copias = 0;
    QString DtEmissao;
};

// One row of the screen table.
struct TDefinicaoPedido
{
    // How the employee number is looked up on leaving its field.
    enum class TConsulta {
        Nenhuma,
        Carta,        // name, CPF and CTPS, then the employer's place-and-date line
        NomeLocal,    // name, then the place-and-date line
        NomeRegras,   // name read through the payroll rules; "Empregado \"%s\" não registrado!"
        Nome,         // name only
        NomeCPFCTPS,  // name, CPF and CTPS
        Faltas        // name and the employee's employer
    };
    // A check of the output buttons, stopping at the first failure.
    enum class TTeste {
        Vazio,       // trimmed text empty
        Zero,        // ValueInteger 0
        AnoZero,     // the trimmed text as a whole number equal to 0
        SemLinhas,   // rich text without lines
        ValorZero    // the number in the field equal to 0
    };
    struct TVerificacao
    {
        const char *Campo;
        TTeste Teste;
        const char *Mensagem;
    };
    enum class TTipoCampo { Texto, Data, Marca, Valor, Rico, Radios };
    struct TCampo
    {
        TTipoCampo Tipo;
        const char *Nome;
        const char *Rotulo;        // label (check box or group caption)
        const char *NomeRotulo;    // object name of the label ("" when it has none)
        const char *Valor = "";    // first text ("S": checked)
        int Tamanho = 0;           // at most this many characters (0: no limit)
        QStringList Itens = {};    // the radio group's items
        bool Oculto = false;       // hidden when the screen is created
    };

    const char *Classe;   // "TfPedidoDemissao"
    const char *Caption;  // tab text
    const char *Titulo;   // lbTipo ("" when the opener sets it)
    int Ajuda;
    const char *Grupo;    // object name of the parameters group ("" for none)
    const char *CampoNumero; // the employee's number field ("" for none)
    TConsulta Consulta;
    bool CPFCTPS;         // the letters show CPF and CTPS
    bool Empregador;      // the employer block
    bool Local;           // "Local e Data"
    bool Polegar;         // "Sem polegar"
    bool Copias;          // "Cópias"
    QStringList Dicas;    // hint lines under the fields
    QList<TCampo> Campos; // the screen's own fields, in order
    QList<TVerificacao> Verificacoes;
    // Month and year fields read as numbers before the call: name, label,
    // smallest and largest value.
    struct TNumero { const char *Campo; const char *Rotulo; int Minimo, Maximo; };
    QList<TNumero> Numeros;
    const char *FocoAposPesquisa = ""; // the field that gets the focus after the pick list
    // Both buttons print and preview by the report; "Sem dados para
    // visualizar/imprimir!" on an empty result.
    bool AvisaSemDados = false;
    // The record sheets put the focus back on their number field.
    const char *FocoAposSaida = "";
    std::function<QString(TfPedidoDocumento &tela, const TSaidaPedido &saida)> Relatorio;
    // Whether the method takes an issue date.
    bool UsaDtEmissao = false;
};

// The screen table, by class name.
const QList<TDefinicaoPedido> &DefinicoesPedidos();
const TDefinicaoPedido &DefinicaoPedido(const QString &classe);

class TfPedidoDocumento : public TfFormPadrao
{
    Q_OBJECT
    Q_PROPERTY(QString TipoFormulario MEMBER TipoFormulario)
public:
    TfPedidoDocumento(const TDefinicaoPedido &definicao, QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfPedidoDocumento() override;

    const TDefinicaoPedido &Definicao() const { return prvDef; }
    // Which of the screen's two documents it produces ("Entrega",
    // "Solicitação", "Advertência"...): set by the command that opens it.
    QString TipoFormulario;

    QLabel *lbTipo = nullptr;
    QGroupBox *gbGrupo = nullptr;
    TqxEditButton *edNumero = nullptr; // edNuEmpregado or edMatricula
    TqxEdit *edNoEmpregado = nullptr, *edCPF = nullptr, *edCTPS = nullptr;
    TqxEditButton *edCodigo = nullptr;
    TqxEdit *edNoEmpregador = nullptr, *edLocalData = nullptr;
    QSpinBox *edNuCopias = nullptr;
    QCheckBox *chkSemPolegar = nullptr;
    QPushButton *btnImprimir = nullptr, *btnVisualizar = nullptr, *btnSair = nullptr;

    // A field of the screen by object name, and its text.
    QWidget *Campo(const QString &nome) const;
    QString Texto(const QString &nome) const;
    bool Marcado(const QString &nome) const;
    // The index of the checked item of a radio group (-1: none).
    int ItemMarcado(const QString &nome) const;
    bool Visivel(const QString &nome) const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edNumeroExit();
    void edNumeroBtnClick();
    void edCodigoExit();
    void edCodigoBtnClick();
    void btnImprimirClick(bool imprimir);

    TfdmKelvaran &Banco() const;

protected:
    // Clears the class's global form variable when it holds this screen.
    std::function<void()> LimpaGlobal;

private:
    bool Verifica();
    void MostraMensagemFoco(const QString &mensagem, const char *campo);

    const TDefinicaoPedido &prvDef;
    TfdmKelvaran *prvDm;
    QHash<QString, QWidget *> prvCampos;
};

#define KV_PEDIDO(N)                                                                                              \
    class Tf##N : public TfPedidoDocumento                                                                         \
    {                                                                                                               \
    public:                                                                                                         \
        explicit Tf##N(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);                                      \
        ~Tf##N() override;                                                                                          \
    };                                                                                                              \
    extern Tf##N *f##N;

KV_PEDIDO(PedidoDemissao)
KV_PEDIDO(ExtratoSalarios)
KV_PEDIDO(CTPS)
KV_PEDIDO(ValeTransporte)
KV_PEDIDO(CartaReferencia)
KV_PEDIDO(DeclaracaoQuitacao)
KV_PEDIDO(CartaAbandono)
KV_PEDIDO(FichaEmpregado)
KV_PEDIDO(FichaEmpregador)
KV_PEDIDO(MovFinanceiro)
KV_PEDIDO(Advertencia)
KV_PEDIDO(SolicitacaoAbono)
KV_PEDIDO(ReciboGenerico)
KV_PEDIDO(HistoricoFaltas)
#undef KV_PEDIDO
