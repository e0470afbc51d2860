#pragma once
// The simple backup and restore screen: one click archives the database
// folder (optionally as a self-extracting backup); a chosen archive is
// restored whole into the database folder, staged and checked first
// (kvBackupSeguro.h), followed by the database check.
#include "backup/kvBackupSeguro.h"
#include "backup/qx2Backup.h"
#include "backup/qxBackup.h"
#include "screens/uFormPadrao.h"

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

class TfBackupRestore : public TfFormPadrao
{
    Q_OBJECT
    // True once a backup was made while the screen was open (the scheduled
    // backup at close asks it).
    Q_PROPERTY(bool BackupRealizado MEMBER BackupRealizado)
public:
    explicit TfBackupRestore(QWidget *parent = nullptr);
    ~TfBackupRestore() override;

    QGroupBox *qxGroup1, *qxGroup2;
    QLineEdit *edBackupOrigem, *edBackupTitulo, *edBackupDestino;
    QToolButton *btnSelecionarDestino;
    QListWidget *listBackup;
    QCheckBox *chkAutoExtrator;
    QPushButton *btnIniciarBackup;
    QLineEdit *edRestoreTitulo, *edRestoreDestino;
    QListWidget *listRestore;
    QPushButton *btnRecuperarBackup;
    QToolButton *btnSelecionarTitulos, *btnEliminarTitulo;
    QWidget *pnlProgress;
    QProgressBar *ProgressBar;
    QLabel *lblServidor;
    QPushButton *btnSair;

    TqxBackup Backup;
    Tqx2Backup qx2Backup;

    QString PastaBackup;
    QString prvExt;
    bool BackupRealizado = false;
    bool UltimaRestauracaoOk = false;
    QString UltimaMensagem;

    std::function<QString(const QString &titulo, const QString &inicial)> EscolhePasta;

    void FormShow() override;
    void btnIniciarBackupClick();
    void btnRecuperarBackupClick();
    void listRestoreClick();
    void btnSelecionarTitulosClick();
    void btnSelecionarDestinoClick();
    void btnEliminarTituloClick();
    void PreencheListaRestore();

private:
    void Progresso(quint16 percentual);
    void Inicio();
    void Fim();
    bool Restaura();

    std::unique_ptr<TCopiaBanco> prvCopia;
    QString prvErroCopia;
    QString prvTituloProposto; // the title the screen proposed, while the user leaves it so
    std::unique_ptr<TRestauracaoSegura> prvRestauro;
};

extern TfBackupRestore *fBackupRestore;
