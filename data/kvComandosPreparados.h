// Prepared statements kept on one SQLite connection, so a statement the
// program runs again and again (a lookup per employee in a monthly run) is
// parsed once. The query handed out reads through the kept statement; when
// the caller's last copy of it goes, the statement is reset (its read lock
// released) and returned to the cache. A statement still held by a caller is
// not shared: the cache answers nothing and the caller prepares its own.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class TComandosPreparados
{
public:
    struct TEntrada;

    explicit TComandosPreparados(int limite = 256);
    ~TComandosPreparados();

    enum class TResultado { Executou, EmUso, Falhou };
    // Runs `sql` with `valores` bound in order into `saida`. EmUso when the
    // statement is held by a caller right now (nothing ran); Falhou with the
    // engine's error in `erro` (the statement is dropped from the cache).
    TResultado Executa(const QSqlDatabase &db, const QString &sql, const QVariantList &valores, QSqlQuery &saida,
                       QSqlError &erro);
    // Forgets every kept statement (before the connection closes).
    void Limpa();
    int Quantidade() const { return prvEntradas.size(); }

private:
    QHash<QString, std::shared_ptr<TEntrada>> prvEntradas;
    int prvLimite;
};
