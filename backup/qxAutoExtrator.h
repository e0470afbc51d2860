#pragma once
// The self-extracting backup: a copy of the extractor program, the archive
// written after it and, last, the archive's offset as a 4-byte little-endian
// integer. Writing and finding the appended archive; QtCore only, so the
// extractor links it with the archive components alone.
#include <QString>
#include <functional>

class QIODevice;

namespace qxAutoExtrator {

// Why a file holds no archive that can be read: a program with bytes after
// its own image (or shorter than its image) is a self-extracting backup cut
// short or damaged, a copy that did not finish, say; anything else (another
// file, the bare extractor) is no self-extracting backup at all.
enum class TSemBackup { NaoEhAutoExtrator, Danificado };
TSemBackup MotivoSemBackup(QIODevice &arquivo);
// The message of each: a file that is no self-extractor, or a damaged or
// incomplete backup and what to do.
QString MensagemSemBackup(TSemBackup motivo = TSemBackup::NaoEhAutoExtrator);

// Offset of the archive appended to `arquivo` (a readable, seekable device):
// the last 4 bytes give it, and it must lie inside the file with an archive
// header there. -1 when not.
qint64 LocalizaArquivo(QIODevice &arquivo);

// Writes the self-extracting file `destino`: the extractor program copied,
// the archive written by `grava` into the open file at the copy's end, the
// offset last, and the file made executable. A failure (no extractor, a
// false result of `grava`, a write error) removes the file and gives false
// with the reason in `erro`.
bool Gera(const QString &extrator, const QString &destino, const std::function<bool(QIODevice *)> &grava,
          QString *erro = nullptr);

} // namespace qxAutoExtrator
