// The local Firebird server the tests of both engines use, as the tests
// have it (KV_FB_PASSWORD). ctest runs this before every test program: a
// server that refuses the password stops the suite at once, naming the
// cause, instead of each server case meeting it in turn.
#include "tests/data/kvBancoTeste.h"

#include <gtest/gtest.h>

namespace {

TEST(ServidorTestes, AceitaASenhaDosTestes)
{
    KV_EXIGE_FIREBIRD();
}

} // namespace
