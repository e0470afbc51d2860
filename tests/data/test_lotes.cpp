// Runs in batches: where a batch's time runs out. Its first item, which also
// reads and prepares what the batch shares, does not count: a slow first item
// leaves the batch taking more; a slow later item ends it.
#include "kvBancoTeste.h"

#include "data/kvLotes.h"

#include <QThread>

namespace {

TEST(ProcessaEmLotes, TheBatchTimeCountsFromTheEndOfItsFirstItem)
{
    kvtest::BancoTeste banco(TMotor::SQLite);
    struct TCaso
    {
        const char *descricao;
        int lento;            // the item that takes longer than a batch may
        QList<int> esperados; // the items of each batch
    };
    const TCaso casos[] = {
        {"slow first item", 0, {6}},
        {"slow third item", 2, {3, 3}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        TLimitesLote limites;
        limites.DuracaoMs = 100;
        QList<int> lotes;
        const qsizetype feitos = ProcessaEmLotes<int>(
            banco.dm(), 6,
            [&](qsizetype i) {
                if (i == c.lento)
                    QThread::msleep(300);
                return int(i);
            },
            [&](const std::vector<int> &r) {
                lotes << int(r.size());
                return true;
            },
            {}, limites);
        EXPECT_EQ(feitos, 6);
        EXPECT_EQ(lotes, c.esperados);
    }
}

} // namespace
