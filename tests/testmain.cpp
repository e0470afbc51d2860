// Entry of every test program: a QApplication (offscreen) around GoogleTest,
// since the screen tests need one and the engine tests do not mind it.
#include "rules/uRegrasRescisao.h"
#include "screens/uFormPadrao.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <string_view>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // as the program does at start
    LigaRegrasRescisao();
    LigaAvisosRegistros();
    kvtest::EncerraTesteComSinais();
    // a copy a test starts to play another workstation or program runs the
    // one helper test it names, whatever share of the tests its parent ran
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--gtest_also_run_disabled_tests") {
            qunsetenv("GTEST_TOTAL_SHARDS");
            qunsetenv("GTEST_SHARD_INDEX");
        }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
