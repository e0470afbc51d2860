#pragma once
// What the two database engines write differently, in one place: value
// conversion for binding and reading, the text form of results, error
// mapping and the SQL pieces that differ (day difference, year and month of a
// date, first rows, replace-or-insert).
#include "data/uSchema.h"
#include "foundation/kvExcecao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlError;

// A database failure. Mensagem() is the Portuguese message the screens show:
// "Registro duplicado!", "Integridade referencial violada!", the message of a
// database another workstation keeps busy (MENSAGEM_BANCO_OCUPADO), the
// message naming the folder or file the program may not write
// (SemPermissao, given by the data module, which knows the file),
// "Operação recusada pela base de dados!" (Recusado: a value a column or a
// rule of the table refuses: a check, a value left empty that may not be, a
// text too long, a trigger's refusal), or "Ocorreu o erro " + the engine's
// code. ValorInvalido: a stored value that is not of its column's type
// (TConsultaBanco, kvConsulta.h), its message naming the table, the column
// and the row. Ausente: a table or a column the statement names that the
// database lacks (a database incomplete or damaged), named in its message.
class EBancoDados : public EKelvaran
{
public:
    // EntradaSaida: the disk (or the network) failed to read or write the
    // database's file. Alterado: the row a save was to write over was
    // changed or deleted, by another screen or workstation, after it was read.
    enum class TTipo { Duplicado, Integridade, Ocupado, SemPermissao, Recusado, SemEspaco, Danificado, ValorInvalido,
                       Ausente, EntradaSaida, Alterado, Outro };
    EBancoDados(TTipo tipo, const QString &codigo, const QString &textoMotor, const QString &comando);
    EBancoDados(TTipo tipo, const QString &codigo, const QString &textoMotor, const QString &comando,
                const QString &mensagem);
    TTipo Tipo() const { return prvTipo; }
    const QString &Codigo() const { return prvCodigo; }
    // The engine's own text and the statement, for diagnosis.
    const QString &TextoMotor() const { return prvTextoMotor; }
    const QString &Comando() const { return prvComando; }
    // The details shown with the message: a Portuguese sentence saying what
    // failed and where (the file or the server), then the engine's text.
    QString Detalhes() const;
    void DefineLocal(const QString &local) { prvLocal = local; }
    // What was refused, as a Portuguese sentence a user reads after the
    // step that failed ("Já existe um registro com a mesma chave na tabela
    // GPS."), naming the table the statement wrote when it wrote one.
    QString Causa() const;
    // The same failure (its kind, code and texts) with another message.
    EBancoDados ComMensagem(const QString &mensagem) const;
    // The same failure told in full by the data module, which knows the
    // file or the server: the file, the link and its owner when there is
    // one, what it means and what to do. The message becomes it, and it is
    // the cause a step of a larger work gives after its own words
    // (RelancaComo), instead of the engine's number.
    EBancoDados ComExplicacao(const QString &explicacao) const;
    const QString &Explicacao() const { return prvExplicacao; }

private:
    TTipo prvTipo;
    QString prvCodigo, prvTextoMotor, prvComando, prvLocal, prvExplicacao;
};

inline constexpr const char *MENSAGEM_BANCO_OCUPADO =
    "O banco de dados está em uso por outra estação de trabalho. Tente novamente em alguns instantes.";

// Inside a catch block: raises the failure being handled again with the
// message of the step that failed. A database failure keeps its kind (a
// duplicate key stays one, so the work may run again) and gets its cause
// after the message; any other failure becomes EKelvaran(mensagem).
[[noreturn]] void RelancaComo(const QString &mensagem);
// Inside a catch block: raises the failure being handled again with
// `prefixo` before its message (a database failure keeping its kind, and
// its cause when its message is still the engine's bare one).
[[noreturn]] void RelancaComPrefixo(const QString &prefixo);
// Runs one step of a larger work: a database failure in it is raised again
// with the step's message (RelancaComo); any other failure goes on as it is.
template <class F>
void NoPasso(const QString &mensagem, F &&passo)
{
    try {
        passo();
    } catch (const EBancoDados &) {
        RelancaComo(mensagem);
    }
}

// Classifies an engine error and builds the exception.
// `local` says where the database is ('no arquivo "…"', '"path" do servidor
// "host"'), for the details.
EBancoDados ErroBanco(const QSqlError &erro, const QString &comando = QString(), const QString &local = QString());
QString MensagemErroBanco(EBancoDados::TTipo tipo, const QString &codigo);
// The message of a table or column the database lacks ("A tabela Ferias não
// existe na base de dados …"), from the engine's text and the statement.
QString DescreveAusente(const QString &textoMotor, const QString &comando, const QString &local);

// A value as it is bound for an engine: dates as ISO text on SQLite
// ('yyyy-MM-dd'; date-times 'yyyy-MM-dd hh:mm:ss', or the date alone at
// midnight); an invalid date is NULL.
QVariant ValorParaBanco(TMotor motor, const QVariant &valor);
// Firebird describes the parameter of a comparison ("Data >= ?") as not
// nullable, and the driver then binds a null as a zero value (a date in 1858):
// every null parameter is written as the literal NULL instead, so it compares
// as unknown. Placeholders inside quotes and comments are not parameters.
// `parametros` keeps the non-null values, in order.
QString SubstituiParametrosNulos(const QString &sql, QVariantList &parametros);
// A value read from the engine in the form of a column's logical type
// (QDate, double, int, QString; NULL stays a null QVariant).
QVariant ValorDoBanco(const QVariant &valor, TTipoColuna tipo);
// A date from a read value (QDate, ISO text or "dd/MM/yyyy"); invalid when none.
QDate DataDeValor(const QVariant &valor);
// Text form of a result value: numbers with a decimal comma and no thousands
// separator ("1500,5"), dates "dd/MM/yyyy", NULL as empty text.
QString TextoDeValor(const QVariant &valor);
// A floating-point number from a result value (0 for NULL or non-numbers).
double NumeroDeValor(const QVariant &valor);

// A name SQL takes as it stands: letters, digits, '_' and '$', not first a
// digit.
bool EhIdentificador(const QString &s);
// "Empregad.db" -> "Empregad" (trimmed; the text before the first dot).
QString SemExtensao(const QString &tabela);
// The items of a list ("a, f(b, c), 'd, e'") split at the commas outside
// parentheses and quotes, each trimmed.
QStringList ItensDaLista(const QString &s);
// Splits a script into statements at ';' outside string literals; blank
// statements are left out.
QStringList SeparaComandos(const QString &script);

// SQL pieces that differ between the engines.
namespace kvsql {
// Whole days from `de` to `ate` (both date expressions).
QString DiferencaDias(TMotor motor, const QString &ate, const QString &de);
QString AnoDe(TMotor motor, const QString &data);
QString MesDe(TMotor motor, const QString &data);
// Clause appended at the end of a select to keep its first n rows.
QString PrimeirasLinhas(TMotor motor, int n);
// Clause appended at the end of a select of one table, inside a writing
// transaction: the rows it reads stay as read, no other workstation writes
// them, until the transaction ends (on SQLite the writing transaction holds
// the whole file already).
QString TravaLinhas(TMotor motor);
// A statement that inserts a row or, when its key exists, updates it; the
// values are bound in the order of `colunas` ("?" placeholders).
QString InsereOuAtualiza(TMotor motor, const QString &tabela, const QStringList &colunas, const QStringList &chave);
} // namespace kvsql
