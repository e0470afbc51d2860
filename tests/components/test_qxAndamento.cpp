// The pace of a long run's log: lines are held between updates and reach
// the log in their order, one paragraph each, in one change of the text.
#include "components/qxAndamento.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace
{

QStringList Paragrafos(const QPlainTextEdit &e)
{
    QStringList r;
    for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
        r << b.text();
    return r;
}

TEST(TqxAndamento, LinhasRetidasChegamNaOrdemNumaSoMudanca)
{
    QPlainTextEdit log;
    log.appendPlainText("antes");
    int mudancas = 0;
    QObject::connect(&log, &QPlainTextEdit::textChanged, [&] { ++mudancas; });
    {
        // an interval no machine reaches between two calls
        TqxAndamento andamento(&log, 3600 * 1000);
        andamento.Registra("um");
        EXPECT_TRUE(andamento.Vez()); // the first call brings the screen up to date
        EXPECT_EQ(Paragrafos(log), QStringList({"antes", "um"}));
        for (const char *l : {"dois", "", "tres"}) {
            andamento.Registra(l);
            EXPECT_FALSE(andamento.Vez());
        }
        EXPECT_EQ(Paragrafos(log), QStringList({"antes", "um"}));
        EXPECT_EQ(mudancas, 1);
        andamento.Descarrega();
        EXPECT_EQ(Paragrafos(log), QStringList({"antes", "um", "dois", "", "tres"}));
        EXPECT_EQ(mudancas, 2);
        andamento.Descarrega(); // nothing held: the text stays as it is
        EXPECT_EQ(mudancas, 2);
        andamento.Registra("quatro");
    }
    // what was still held when the run ended is not lost
    EXPECT_EQ(Paragrafos(log), QStringList({"antes", "um", "dois", "", "tres", "quatro"}));
    EXPECT_EQ(mudancas, 3);
}

TEST(TqxAndamento, SemIntervaloCadaChamadaAtualiza)
{
    QPlainTextEdit log;
    TqxAndamento andamento(&log, 0);
    for (const char *l : {"a", "b"}) {
        andamento.Registra(l);
        EXPECT_TRUE(andamento.Vez());
    }
    EXPECT_EQ(Paragrafos(log), QStringList({"a", "b"}));
}

} // namespace
