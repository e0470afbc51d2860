// Helper of scripts/inicio_interrompido.sh (a program, not a test):
//   kv_banco_antigo cria PASTA [SERVIDOR:CAMINHO SENHA]
//     writes a database in the layouts of older releases, each table with two
//     rows, into PASTA/Database (or on the Firebird server);
//   kv_banco_antigo conteudo PASTA [SERVIDOR:CAMINHO SENHA]
//     prints every row of every table, in key order.
#include "data/kvFirebird.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/uGlobal.h"
#include "tests/data/layoutsAntigos.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

namespace {

void conecta(TfdmKelvaran &dm, const QStringList &args)
{
    if (args.size() >= 5) {
        const QString servidor = args[3].section(QLatin1Char(':'), 0, 0);
        const QString caminho = args[3].section(QLatin1Char(':'), 1);
        dm.Conecta(QStringLiteral("INTRBASE"), caminho, servidor, args[4]);
    } else {
        dm.Conecta(QStringLiteral("PARADOX"), glbPastaBaseDados);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args[1] != QLatin1String("cria") && args[1] != QLatin1String("conteudo"))) {
        std::fprintf(stderr, "uso: kv_banco_antigo cria|conteudo PASTA [SERVIDOR:CAMINHO SENHA]\n");
        return 2;
    }
    DefinePastaPrograma(args[2]);
    DefineArquivoIni();
    CriaPastas();
    try {
        if (args[1] == QLatin1String("cria") && args.size() >= 5) {
            CriaBancoFirebird(args[3].section(QLatin1Char(':'), 0, 0), args[3].section(QLatin1Char(':'), 1),
                              QStringLiteral("SYSDBA"), args[4]);
        }
        TfdmKelvaran dm;
        conecta(dm, args);
        if (args[1] == QLatin1String("cria")) {
            for (const kvtest::TLayoutAntigo &l : kvtest::layoutsMaisAntigos())
                kvtest::criaLayout(dm, l);
            return 0;
        }
        QStringList tabelas = dm.ListaTabelas();
        tabelas.sort(Qt::CaseInsensitive);
        for (const QString &t : tabelas) {
            const TTabelaEsquema *e = TabelaEsquema(t);
            const QString ordem = e ? QStringLiteral(" order by ") + e->chave().join(QStringLiteral(", ")) : QString();
            TConsultaBanco q = dm.Executa(QStringLiteral("select * from ") + t + ordem);
            while (q.next()) {
                QStringList linha;
                for (int i = 0; i < q.record().count(); ++i)
                    linha << q.record().fieldName(i).toUpper() + QLatin1Char('=') + TextoDeValor(q.value(i));
                std::printf("%s: %s\n", qPrintable(t.toUpper()), qPrintable(linha.join(QLatin1Char(' '))));
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
