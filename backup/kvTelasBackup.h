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

// The closing message of a backup: "Backup concluído!" with the counts of
// `qxk`, or that no backup file was written, with `erroCopia` (the reason
// the database could not be copied) under it when there is one.
QString MensagemBackup(bool ok, Tqx2Backup &qxk, const QString &erroCopia);

} // namespace kvtelasbackup
