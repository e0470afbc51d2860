#pragma once
// The self-extractor's window: it finds the archive appended to its own
// program file (the offset in the file's last 4 bytes, checked), lists the
// catalogued files and restores the marked ones (all when none is marked)
// into a chosen folder or, for folders the user confirms, to their original
// folders, under the chosen overwrite rule. It needs nothing of the main
// program: no database, no settings.
#include "backup/qx2Backup.h"
#include "backup/qxAutoExtrator.h"

#include <QFile>
#include <QMainWindow>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace zelnor {

class TfMain : public QMainWindow
{
    Q_OBJECT
public:
    // `arquivo`: the program file holding the backup (the running program's
    // own file when empty).
    explicit TfMain(const QString &arquivo = QString(), QWidget *parent = nullptr);
    ~TfMain() override;

    QTreeWidget *ListView;
    QLabel *StatusBar0, *StatusBar1, *StatusBar2;
    QPushButton *btnMarcarTodos, *btnDesmarcarTodos, *btnExtrair, *btnSair;
    QGroupBox *grpLocalExtracao;
    QRadioButton *radPastaOriginal, *radPastaIndicada;
    QLineEdit *edPastaIndicada;
    QPushButton *btnSelecionaPasta;
    QComboBox *cbSeguranca;
    QProgressBar *ProgressBar;
    Tqx2Backup qx2Backup;

    QString pArq1;
    QFile BackupStream;
    qint64 DataOffset = -1;
    // Why no archive could be read, when none could.
    qxAutoExtrator::TSemBackup MotivoSemBackup = qxAutoExtrator::TSemBackup::NaoEhAutoExtrator;

    // Messages (information; a failure, under the error icon), questions and
    // the folder picker; tests put their own in place.
    std::function<void(const QString &)> Mensagem;
    std::function<void(const QString &)> MensagemErro;
    std::function<bool(const QString &)> Confirma;
    std::function<QString()> EscolhePasta;

    // Outcome of the last extraction.
    int ArquivosGravados = 0;
    int ArquivosComFalha = 0;

    void Carrega();
    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void AtualizaMarcados();
    void RadioClick();
    void btnSelecionaPastaClick();
    bool btnExtrairClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    // A message of the archive component: held while listing or extracting,
    // shown at once otherwise.
    void Aviso(const QString &texto);
    // The message of an extraction that did not complete, with its cause.
    static QString TextoNaoConcluida(int gravados, const QString &porque);

    bool prvCarregado = false;
    int prvDecididos = 0;
    // While listing or extracting, the component's messages are gathered
    // and shown with the outcome, in one message.
    bool prvRetendo = false;
    QStringList prvAvisos;
};

} // namespace zelnor
