#include "data/kvCriacaoServidor.h"

#include "data/kvFirebird.h"
#include "foundation/kvExcecao.h"

TCriacaoServidor::TCriacaoServidor(const QString &banco, const QString &usuario, const QString &senha)
    : prvConexao(std::make_unique<TConexaoSemEspera>(banco, usuario, senha))
{
}

TCriacaoServidor::~TCriacaoServidor() = default;

bool TCriacaoServidor::Toma()
{
    if (prvTomada)
        return true;
    // the table once, outside any transaction; another workstation that
    // makes it at the same moment makes it for both
    try {
        prvConexao->ExecutaConfirmando(QByteArray("CREATE TABLE ") + TABELA_CRIACAO +
                                       " (ID INTEGER NOT NULL PRIMARY KEY, INICIO TIMESTAMP)");
    } catch (const EKelvaran &) {
    }
    // its one row, which another workstation may be writing now (false)
    if (!prvConexao->ExecutaConfirmando(QByteArray("INSERT INTO ") + TABELA_CRIACAO +
                                        " (ID) SELECT 1 FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM " +
                                        TABELA_CRIACAO + ")"))
        return false;
    // written and left uncommitted: held until the database is whole, or
    // this workstation ends
    prvTomada = prvConexao->ExecutaRetendo(QByteArray("UPDATE ") + TABELA_CRIACAO +
                                           " SET INICIO = CURRENT_TIMESTAMP WHERE ID = 1");
    return prvTomada;
}

bool TCriacaoServidor::OutraCria()
{
    if (prvTomada)
        return false;
    try {
        return !prvConexao->ExecutaConfirmando(QByteArray("UPDATE ") + TABELA_CRIACAO +
                                               " SET INICIO = INICIO WHERE ID = 1");
    } catch (const EKelvaran &) {
        return false; // no marks table: no one marked anything
    }
}

void TCriacaoServidor::Conclui()
{
    if (!prvTomada)
        return;
    prvConexao->ExecutaRetendo(QByteArray("DELETE FROM ") + TABELA_CRIACAO);
    prvConexao->ConfirmaRetida();
    prvTomada = false;
}
