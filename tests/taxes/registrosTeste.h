#pragma once
// The fields of the SEFIP and GRRF records as the tests write them by hand
// from the record layout.
#include <string>

namespace kvtest {

// Blanks and zeros of a width.
inline std::string B(int n)
{
    return std::string(n, ' ');
}
inline std::string Z(int n)
{
    return std::string(n, '0');
}
// A text left-aligned in its field.
inline std::string A(const std::string &t, int n)
{
    return t + B(n - int(t.size()));
}

} // namespace kvtest
