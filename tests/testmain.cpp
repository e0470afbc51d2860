// Entry of every test program: a QApplication (offscreen) around GoogleTest,
// since the screen tests need one and the engine tests do not mind it.
#include "rules/uRegrasRescisao.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LigaRegrasRescisao(); // as the program does at start
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
