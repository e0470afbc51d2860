#pragma once
// Links another user put under a name the program writes. In a folder the
// users of the payroll share (the program folder, a documents or backup
// folder), one may have made a document's or a backup's name a symbolic
// link to a file of this user's (his keys, his login script); a writer that
// follows links would then replace that file. The program writes no file
// but its own: such a link is replaced, never followed.
#include <QString>

// Whether `arquivo` is a symbolic link another user made.
bool LigacaoDeOutroUsuario(const QString &arquivo);
// Removes such a link, so that a writer that follows links (QSaveFile)
// makes a file of its own under the name instead of writing the file the
// link points to.
void RetiraLigacaoDeOutroUsuario(const QString &arquivo);
