#include "kvComandosPreparados.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

struct TComandosPreparados::TEntrada
{
    QSqlQuery Consulta;
    bool EmUso = false;
};

namespace {

// What the caller's QSqlQuery reads: a forward-only view of the kept
// statement. Its destruction (the caller's last copy gone) resets the
// statement and frees the entry.
class TResultadoPreparado : public QSqlResult
{
public:
    TResultadoPreparado(const QSqlDriver *driver, std::shared_ptr<TComandosPreparados::TEntrada> entrada)
        : QSqlResult(driver), prvEntrada(std::move(entrada))
    {
        QSqlQuery &q = prvEntrada->Consulta;
        setQuery(q.lastQuery());
        setForwardOnly(true);
        setSelect(q.isSelect());
        setActive(q.isActive());
        setAt(QSql::BeforeFirstRow);
    }
    ~TResultadoPreparado() override
    {
        prvEntrada->Consulta.finish();
        prvEntrada->EmUso = false;
    }

protected:
    QVariant data(int i) override { return prvEntrada->Consulta.value(i); }
    bool isNull(int i) override { return prvEntrada->Consulta.isNull(i); }
    bool reset(const QString &) override { return false; }
    bool fetch(int i) override
    {
        // forward only: step on until row i
        if (i < at() || at() == QSql::AfterLastRow)
            return false;
        while (at() < i) {
            if (!prvEntrada->Consulta.next())
                return falhou();
            setAt(at() == QSql::BeforeFirstRow ? 0 : at() + 1);
        }
        return true;
    }
    bool fetchFirst() override { return at() == QSql::BeforeFirstRow && fetch(0); }
    bool fetchLast() override
    {
        if (at() == QSql::AfterLastRow)
            return false;
        bool achou = at() >= 0;
        while (prvEntrada->Consulta.next()) {
            setAt(at() == QSql::BeforeFirstRow ? 0 : at() + 1);
            achou = true;
        }
        return falhou() || achou;
    }
    int size() override { return -1; }
    int numRowsAffected() override { return prvEntrada->Consulta.numRowsAffected(); }
    QSqlRecord record() const override { return prvEntrada->Consulta.record(); }
    QVariant lastInsertId() const override { return prvEntrada->Consulta.lastInsertId(); }
    void detachFromResultSet() override { prvEntrada->Consulta.finish(); }

private:
    // No more rows: a row the kept statement failed to give is a failure
    // of this result too, so its reader does not take it for the end.
    bool falhou()
    {
        const QSqlError erro = prvEntrada->Consulta.lastError();
        if (erro.type() != QSqlError::NoError)
            setLastError(erro);
        return false;
    }

    std::shared_ptr<TComandosPreparados::TEntrada> prvEntrada;
};

} // namespace

TComandosPreparados::TComandosPreparados(int limite) : prvLimite(limite) {}

TComandosPreparados::~TComandosPreparados() = default;

TComandosPreparados::TResultado TComandosPreparados::Executa(const QSqlDatabase &db, const QString &sql,
                                                             const QVariantList &valores, QSqlQuery &saida,
                                                             QSqlError &erro)
{
    std::shared_ptr<TEntrada> entrada = prvEntradas.value(sql);
    if (entrada && entrada->EmUso)
        return TResultado::EmUso;
    if (!entrada) {
        if (prvEntradas.size() >= prvLimite) {
            // past the limit, keep only the statements callers hold now
            for (auto it = prvEntradas.begin(); it != prvEntradas.end();)
                it = it.value()->EmUso ? ++it : prvEntradas.erase(it);
        }
        entrada = std::make_shared<TEntrada>();
        entrada->Consulta = QSqlQuery(db);
        entrada->Consulta.setForwardOnly(true);
        if (!entrada->Consulta.prepare(sql)) {
            erro = entrada->Consulta.lastError();
            return TResultado::Falhou;
        }
        prvEntradas.insert(sql, entrada);
    }
    QSqlQuery &q = entrada->Consulta;
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec()) {
        erro = q.lastError();
        q.finish();
        prvEntradas.remove(sql);
        return TResultado::Falhou;
    }
    entrada->EmUso = true;
    saida = QSqlQuery(new TResultadoPreparado(db.driver(), entrada));
    return TResultado::Executou;
}

void TComandosPreparados::Limpa()
{
    prvEntradas.clear();
}
