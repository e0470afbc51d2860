#pragma once
// The ZIP backup and restore screen's base: the list of files written to an
// ordinary ZIP, the ZIPs of the backups folder with their contents, and the
// restore, staged and checked before anything is replaced
// (kvBackupSeguro.h). TfBackupRestoreZip adds the program's folders and the
// database check.
#include "screens/uFormPadrao.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QWidget;

class TfZipPadrao : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfZipPadrao(QWidget *parent = nullptr);

    QToolButton *btnExit;
    QTabWidget *RzPageControl;
    QWidget *TabBackup, *TabRestore, *TabLog;
    QLineEdit *edTituloBackup, *edPastaBackup;
    QToolButton *btnPastaBackup;
    QCheckBox *chkTituloDinamico;
    QPushButton *btnIniciarBackup;
    QListWidget *ListBackup;
    QPushButton *btnClear, *btnDelete, *btnUp, *btnDown, *btnDefaultList;
    QLineEdit *edPastaBackups;
    QToolButton *btnPastaBackups;
    QPushButton *btnRefreshBackups, *btnDeleteBackups;
    QListWidget *ListRestore;
    QLineEdit *edTituloArquivo, *edConteudo;
    QTreeWidget *ListViewArquivos;
    QLineEdit *edPastaRestore;
    QToolButton *btnPastaRestore;
    QPushButton *btnIniciarRestore;
    QTextEdit *MemoLog;
    QProgressBar *ProgressBar;

    quint32 prvTotalBytes = 0, prvFilesBytes = 0;

    QString NomeBackup() const { return FNomeBackup; }
    void SetNomeBackup(const QString &v) { FNomeBackup = v; }
    QString DirBase() const { return FDirBase; }
    void SetDirBase(const QString &v) { FDirBase = v; }
    QString DirDatabase() const { return FDirDatabase; }
    void SetDirDatabase(const QString &v) { FDirDatabase = v; }
    QString DirBackup() const { return FDirBackup; }
    void SetDirBackup(const QString &v) { FDirBackup = v; }

    std::function<QString(const QString &titulo, const QString &inicial)> EscolhePasta;

    bool UltimoBackupOk = false;
    bool UltimaRestauracaoOk = false;

    void FormShow() override;
    void PreencheEdicoes();
    virtual void ListaPadrao();
    void btnIniciarBackupClick();
    void AtualizaListaBackups();
    void ListRestoreClick();
    void ListRestoreDblClick();
    void btnDeleteBackupsClick();
    // A right click on the list of backups: the last selected ZIP goes to
    // the trash.
    void ListRestoreMouseDown();
    virtual void btnIniciarRestoreClick();
    void chkTituloDinamicoClick();
    // Where an entry is restored: the restore folder, or the folder of its
    // comment when that folder is one of the program's own.
    QString DestinoEntrada(const QString &nome, const QString &comentario) const;

    // True while a backup or a restore runs.
    bool Ocupado() const { return prvOcupado; }
    void done(int resultado) override;

protected:
    virtual void DepoisRestauracao() {}
    void Log(const QString &linha);
    void closeEvent(QCloseEvent *e) override;

private:
    void AtualizaIniciar();
    void DefineOcupado(bool ocupado);
    bool prvOcupado = false;
    QString FNomeBackup, FDirBase, FDirDatabase, FDirBackup;
};
