#pragma once
// Handing a file, web address or "mailto:" address to the desktop's own
// program for it (the "open" of the shell).
#include <QString>
#include <functional>

// Opens `alvo` with the desktop's program; false when the desktop refused it.
bool AbreComShell(const QString &alvo);

// The routine behind AbreComShell. Tests put their own in place so that
// nothing is launched; an empty function puts the desktop's back. Gives the
// routine that was in place.
using TAbreComShell = std::function<bool(const QString &alvo)>;
TAbreComShell DefineAbreComShell(TAbreComShell rotina);
