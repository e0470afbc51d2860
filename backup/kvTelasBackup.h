#pragma once
// What the backup screens (advanced, simplified and ZIP) build and do alike:
// their text boxes, folder buttons and push buttons, the "Arquivo de
// backup" / "Conteúdo" boxes over an archive's contents, the restore of an
// archive of any kind into a preparation folder and the closing message of
// a backup. Names and captions are given by the screen.
#include <QString>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class Tqx2Backup;
class TqxBackup;

namespace kvtelasbackup
{

// A text box, read-only when asked.
QLineEdit *Edicao(QWidget *pai, const char *nome, bool somenteLeitura = false);
// The small button beside a folder box, "..." unless another text is given.
QToolButton *BotaoPasta(QWidget *pai, const char *nome, const QString &dica,
                        const QString &texto = QStringLiteral("..."));
// A push button, with its tip when one is given.
QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica = QString());
// "Arquivo de backup" and "Conteúdo" with their read-only boxes, one under the other.
QGridLayout *ArquivoConteudo(QWidget *pai, QLineEdit *&arquivo, const char *nomeArquivo, QLineEdit *&conteudo,
                             const char *nomeConteudo);

// Restores the archive `arquivo` into `preparo`, overwriting, with the paths
// relative to it: a self-extracting backup (`extensao` ".EXE") from the
// archive it carries, a legacy one (".KVK") with `kvk`, any other with
// `qxk`. Returns whether the restore went through; an ".EXE" that carries
// no archive raises qxAutoExtrator::MensagemSemBackup().
bool RestauraArquivo(const QString &arquivo, const QString &extensao, const QString &preparo, Tqx2Backup &qxk,
                     TqxBackup &kvk);

// A backup's title for this run: the title the screen proposed (and the
// user left as it was) gives way to `novo`, a name of this moment, and
// `proposto` follows it; a title the user typed stays.
QString TituloDaVez(const QString &titulo, QString &proposto, const QString &novo);
// Whether a backup may be written as `arquivo`: yes when no file has that
// name; otherwise the user is asked whether to replace it (No focused).
bool PodeGravarBackup(const QString &arquivo);

// The closing message of a backup: "Backup concluído!" with the counts of
// `qxk`, or that no backup file was written, with the reason under it: the
// full disk of the destination folder, or `erroCopia` (the reason the
// database could not be copied) when there is one.
// `bancoCopiado`: the open database the backup archived a copy of, named
// after a backup that went well.
QString MensagemBackup(bool ok, Tqx2Backup &qxk, const QString &erroCopia, const QString &bancoCopiado = QString());

} // namespace kvtelasbackup
