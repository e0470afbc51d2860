#pragma once
// ZIP backups through libzip: one deflated entry per file under its bare
// name, the file's folder as the entry's comment and the file's own time;
// the listing of a ZIP; the extraction of its entries into a staging folder.
// No widget here: the ZIP screen calls these and shows the log.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TEntradaZip
{
    QString Nome;       // as stored
    QDateTime DataHora; // modification time
    qint64 Tamanho = 0;
    qint64 Compactado = 0;
    QString Comentario; // the file's original folder
};

// The compression of one entry: "0%" for an empty entry.
QString PercentualCompressao(qint64 tamanho, qint64 compactado);

// Two listed files of the same name (from different folders) would meet in
// one entry name: the message naming them, or "" when all names differ.
QString NomesRepetidos(const QStringList &arquivos);

// The progress of a ZIP being written: the file at `indice` has had `lidos`
// of its `tamanho` bytes compressed; called after every read of a file (a
// few KiB) and once when it is whole (`lidos` = `tamanho`, also for an empty
// file).
using TProgressoZip = std::function<void(int indice, qint64 lidos, qint64 tamanho)>;

// Writes the ZIP `zip` (replaced only once complete) from `arquivos`, each
// entry deflated at level 6 as it is read; a file named in `fontes` is read
// from the file given there (a copy of the open database) under its own
// name, folder and time. Raises EKelvaran.
void GravaZip(const QString &zip, const QStringList &arquivos, const QHash<QString, QString> &fontes,
              const TProgressoZip &progresso = {});

// The entries of a ZIP. Raises EKelvaran.
QList<TEntradaZip> ListaZip(const QString &zip);

// Extracts every entry into `pastaPreparo` (a fresh file per entry, checked
// against the ZIP's CRC) and calls `extraida` with the entry and the staged
// file. Raises EKelvaran on a damaged ZIP.
// `lendo`, when given, gets the bytes of the current entry written so far
// after each block, so a large entry reports as it goes.
void ExtraiZip(const QString &zip, const QString &pastaPreparo,
               const std::function<void(const TEntradaZip &, const QString &preparado)> &extraida,
               const std::function<void(qint64 lidos)> &lendo = {});

// The base name an entry may be restored under: its name without folders;
// "" when nothing usable is left ("..", empty) and for a name that leaves
// its folder ("../x", "a/../../x") or starts at a root ("/etc/x", "c:\\x").
QString NomeSeguroEntrada(const QString &nome);
