#pragma once
// How a QString prints in the failure messages of the tests: as its text.
// Forced into every test source (tests/CMakeLists.txt), since gtest finds
// PrintTo where it prints a value. Only a declaration: no Qt header comes
// with it, so a test still includes what it uses.
#include <iosfwd>

class QString;
void PrintTo(const QString &s, std::ostream *os);
