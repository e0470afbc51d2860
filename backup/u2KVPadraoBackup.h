#pragma once
// The advanced backup and restore screen's base: the list of files, folders
// and masks, the archive's title, destination and compression, the
// self-extracting choice; the restore list of ".qxk", ".kvk" and
// self-extracting files, the archive's contents with the entries to restore,
// and where they go. Restores are staged and checked before anything is
// replaced (kvBackupSeguro.h). Tf2KVBackup adds the program's defaults.
#include "backup/kvBackupSeguro.h"
#include "backup/qx2Backup.h"
#include "backup/qxBackup.h"
#include "screens/uFormPadrao.h"

#include <QStringList>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QFile;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

class Tf2KVPadraoBackup : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit Tf2KVPadraoBackup(QWidget *parent = nullptr);
    ~Tf2KVPadraoBackup() override;

    // tool bar
    QToolButton *btnFormata, *btnFonte, *btnExit;
    QTabWidget *PageControl;
    QWidget *tabFazerBackup, *tabRecuperarBackup;
    // backup side
    QListWidget *listBackup;
    QToolButton *btnUp, *btnDown, *btnClear, *btnDefaultList, *btnSelected;
    QLineEdit *edCuringa;
    QToolButton *btnSelecionaPastaCuringa;
    QPushButton *btnAdicionarCuringa, *btnAdicionarArquivos;
    QGroupBox *boxDadosBackup, *boxNivelCompressao;
    QLineEdit *edtTituloBackup, *edtPastaDestino;
    QToolButton *btnSelecionaDestino;
    QCheckBox *chkAutoExtrator;
    QButtonGroup *grpNivel;
    QPushButton *btnIniciarBackup, *btnCancelarBackup;
    QLabel *lblServidor;
    // restore side
    QListWidget *listRestore;
    QLineEdit *edtPastaBackup;
    QToolButton *btnPastaBackup;
    QLineEdit *edtTituloArquivo, *edtConteudo;
    QTreeWidget *listViewArquivos;
    QLabel *pnlSelecionados;
    QRadioButton *rbOriginalFolder, *rbSelectFolder;
    QLineEdit *edtPastaAlternativa;
    QToolButton *btnPastaAlternativa;
    QPushButton *btnRecuperarBackup, *btnCancelarRecuperacao;
    QLabel *lblProgress;
    QProgressBar *ProgressBar;

    Tqx2Backup qx2Backup;
    TqxBackup kvBackup;

    QString prvExt;
    int prvQtArquivos = 0;
    bool pubBSalvarFonte = false;

    QString DirBase() const { return FDirBase; }
    void SetDirBase(const QString &v) { FDirBase = v; }
    QString DirDatabase() const { return FDirDatabase; }
    void SetDirDatabase(const QString &v) { FDirDatabase = v; }
    QString DirBackup() const { return FDirBackup; }
    void SetDirBackup(const QString &v) { FDirBackup = v; }
    QString NomeBackup() const { return FNomeBackup; }
    void SetNomeBackup(const QString &v);
    QString PastaDestino() const { return FPastaDestino; }
    void SetPastaDestino(const QString &v);

    // Folder and file pickers; tests put their own in place (empty: cancelled).
    std::function<QString(const QString &titulo, const QString &inicial)> EscolhePasta;
    std::function<QStringList(const QString &inicial)> EscolheArquivos;

    // Outcome of the last backup and restore, and the message shown.
    bool UltimoBackupOk = false;
    bool UltimaRestauracaoOk = false;
    QString UltimaMensagem;

    void FormShow() override;
    void FormActivate() override;

    // commands
    virtual void btnDefaultListClick();
    void btnAdicionarArquivosClick();
    void btnSelecionaPastaCuringaClick();
    void btnAdicionarCuringaClick();
    void btnClearClick();
    void btnSelectedClick();
    void btnUpClick();
    void btnDownClick();
    void btnSelecionaDestinoClick();
    virtual void btnIniciarBackupClick();
    void btnCancelarClick();
    void btnFonteClick();
    virtual void btnPastaBackupClick();
    void listRestoreClick();
    void listRestoreDblClick();
    void listRestoreExclui();
    void listViewArquivosClick();
    void rbFolderClick();
    virtual void btnRecuperarBackupClick();

    // The self-extracting backup of the list; false (and no file) on failure.
    bool GerarAutoExtrator();
    // The extractor program copied into self-extracting backups.
    static QString ArquivoExtrator();
    // The list box's font as the screen keeps it.
    void AplicaFonte(const QFont &fonte);
    // Refills the restore list from a folder ("*.kvk*", "*.qxk*").
    void PreencheListaRestore(const QString &pasta);

protected:
    // Hooks of Tf2KVBackup.
    virtual void FiltraArquivo(const QString &arquivo, bool &Action) {}
    virtual void DepoisBackup() {}
    virtual void DepoisRestauracao() {}
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CriaControles();
    void AtualizaIniciar();
    void AtualizaSelecionados();
    void ListaConteudo();
    void Progresso(const QString &arquivo, quint16 percentual);
    void InicioOperacao(bool backup);
    void FimOperacao(bool backup);
    bool Restaura(const QString &pastaRestauro, QStringList &recusados);
    QString DestinoFinal(const QString &armazenado, const QString &pasta) const;
    TZArquivoBase *Ativo();

    QString FDirBase, FDirDatabase, FNomeBackup, FPastaDestino, FDirBackup;
    std::unique_ptr<TCopiaBanco> prvCopia;
    QString prvErroCopia;
    std::unique_ptr<TRestauracaoSegura> prvRestauro;
    QString prvPastaRestauro;
    QStringList *prvRecusados = nullptr;
};
