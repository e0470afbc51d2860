#pragma once
// The making of a new database on a server, as the other workstations of
// the office see it. The workstation that makes it (the first one asked,
// that answered "Sim") marks it at once: the one row of the small table
// KV_CRIACAO, written and held uncommitted by an attachment of its own
// (TConexaoSemEspera). The mark goes (the row deleted) once the database's
// tables are made and the official tables imported. A workstation that
// starts meanwhile finds the row held and waits for it, instead of making
// the same tables and importing the same rows beside the first one. A row
// nobody holds was left by a workstation that ended, or was killed, before
// the end: the next one to start takes the mark over and its start makes
// the database whole (the start makes only the tables missing and fills
// only the empty ones). A database made before the marks, or finished, has
// no row.
#include <QByteArray>
#include <QString>
#include <memory>

class TConexaoSemEspera;

// The marks table (kept out of the program's table lists).
inline constexpr const char *TABELA_CRIACAO = "KV_CRIACAO";

class TCriacaoServidor
{
public:
    // `banco` as the server names it ("host:path").
    TCriacaoServidor(const QString &banco, const QString &usuario, const QString &senha);
    // A mark taken and not concluded is let go as it is: another
    // workstation takes it over.
    ~TCriacaoServidor();
    TCriacaoServidor(const TCriacaoServidor &) = delete;
    TCriacaoServidor &operator=(const TCriacaoServidor &) = delete;

    // Makes the mark (the table and its row, when missing) and holds it.
    // False while another workstation holds it. Raises EKelvaran when the
    // server refuses it.
    bool Toma();
    // Whether another workstation holds the mark now.
    bool OutraCria();
    // The database is whole: the mark goes for good.
    void Conclui();

private:
    std::unique_ptr<TConexaoSemEspera> prvConexao;
    bool prvTomada = false;
};
