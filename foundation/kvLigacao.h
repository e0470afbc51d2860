#pragma once
// Links another user put under a name the program writes. In a folder the
// users of the payroll share (the program folder, a documents or backup
// folder), one may have made a document's or a backup's name a symbolic
// link to a file of this user's (his keys, his login script), or one of the
// program's folders a link to a folder of this user's; a writer that
// follows links would then replace that file, and a deletion in the folder
// would take this user's files. The program writes and deletes no file but
// its own: such a link is replaced, or its folder not used, never followed.
// A link this user made himself is followed by every writer alike.
#include <QString>

// Whether `arquivo` (a file or a folder; a trailing "/" is no part of the
// name) is a symbolic link another user made.
bool LigacaoDeOutroUsuario(const QString &arquivo);
// Removes such a link, so that a writer that follows links (QSaveFile)
// makes a file of its own under the name instead of writing the file the
// link points to.
void RetiraLigacaoDeOutroUsuario(const QString &arquivo);
// The name a writer puts the file written under, for the name `arquivo`:
// through the links this user made, the file they point to (as QSaveFile
// follows them); the first link another user made, or a name that is no
// link, as it stands, so that the file written replaces that link and what
// it points to is never touched.
QString DestinoDaGravacao(const QString &arquivo);
// Why nothing is written into the folder of the file `arquivo` when that
// folder is a link another user made (one of the folders the users share,
// replaced by such a link while the program was open), as the user reads
// it after "Não foi possível gravar o arquivo …: "; empty otherwise. Every
// writer asks it first: the file is not written anywhere else instead.
QString PastaDeOutroUsuario(const QString &arquivo);
// The first folder on the way to `caminho` (a file or a folder, absolute or
// relative to the current folder) that is a symbolic link another user made,
// or `caminho` itself when it is one; empty when there is none. The links of
// this user's and the system's (root's) on the way are followed, and the way
// they lead to is looked at alike, so another user's link anywhere on the way
// (a folder "x" of a shared folder made to lead to a folder of this user's)
// is found wherever it stands.
QString LigacaoDeOutroUsuarioNoCaminho(const QString &caminho);

// Why a file the program ships (the program itself, the extractor of the
// self-extracting backups, a help page, a rate file, a contract template)
// may be changed by a user other than its owner or the administrator (root):
// it, or a folder it stands in up to the installation folder `instalacao`,
// may be written by its group or by every user (in such a folder any of
// them may put another file under its name), or it is a link another user
// made. As the user reads it ("o arquivo X pode ser alterado pelos usuários
// do grupo G"); empty when only its owner and root may change it. The
// program runs, shows or imports no such file: another user of the group
// would choose what it does as this user.
QString AlteravelPorOutros(const QString &arquivo, const QString &instalacao);
