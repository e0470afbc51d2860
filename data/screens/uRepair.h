#pragma once
// Table repair on the local database file: verify a table (integrity check
// and a full read, with progress by phase), rebuild it after a copy of the
// whole database, and compact the database. A database on a server is
// verified and repaired with the server's own tools.
#include "screens/uFormPadrao.h"

#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TqxComboBox;
class TfdmKelvaran;

// Phases reported to the progress call-back.
enum TUVerifyProcess {
    TUVerifyHeader, TUVerifyIndex, TUVerifyData, TUVerifySXHeader, TUVerifySXIndex, TUVerifySXData,
    TUVerifySXIntegrity, TUVerifyTableName, TURebuild
};

// Properties of the selected table.
struct TUCursorProps
{
    int iFields = 0;
    int iIndexes = 0;
    int iRestrVersion = 0;
    qint64 iRecords = 0;
    QString szEncoding;
    QString szVersion;
    bool bStrictRefInt = false;
};

// The verification levels.
enum : int { NivelSemErros = 0, NivelCompleta = 1, NivelIncompleta = 2, NivelManual = 3, NivelIrreparavel = 4 };

// The table utility: a connection of its own to one SQLite database file.
class TBDEUtil
{
public:
    // Opens the session on the file; raises EKelvaran when it cannot.
    explicit TBDEUtil(const QString &arquivoBanco);
    ~TBDEUtil();
    TBDEUtil(const TBDEUtil &) = delete;
    TBDEUtil &operator=(const TBDEUtil &) = delete;

    const QString &ArquivoBanco() const { return prvArquivo; }
    void TUInit();
    void TUExit();

    using TCallBack = std::function<void(int percentual, TUVerifyProcess fase)>;
    void RegisterCallBack(TCallBack cb) { prvCallBack = std::move(cb); }
    void UnRegisterCallBack() { prvCallBack = nullptr; }

    // The tables of the database, by name.
    QStringList Tabelas();
    // Reads the table's properties into TUProps; false when it cannot.
    bool GetTCursorProps(const QString &szTable);
    TUCursorProps TUProps;

    // Verifies a table; false when the verification could not run (the
    // table is missing, or the file cannot be read at all). `nivel` gets
    // 0 (no errors) to 4; `erros` the problems found.
    bool TUVerifyTable(const QString &tabela, int &nivel, QStringList *erros = nullptr);
    // Copies the whole database to `copia` (replacing it), under a read lock.
    bool CopiaBanco(const QString &copia);
    // Rebuilds a table by copy, in one transaction: its rows go into a new
    // table of the same definition and indexes. Rows refused by a key go to
    // the table of the same name in the database file `chaveViolada`.
    // False (the table as it was) when the rebuild failed; `problema` says why.
    bool TURebuildTable(const QString &tabela, const QString &chaveViolada, int *recusadas = nullptr,
                        QString *problema = nullptr);
    // Compacts the database file (all its tables).
    bool Compacta(QString *problema = nullptr);

private:
    void progresso(int percentual, TUVerifyProcess fase);
    QString prvArquivo;
    QString prvConexao;
    TCallBack prvCallBack;
};

// Text of a verification level.
QString TextoNivelVerificacao(int nivel);

class TfRepair : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRepair(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRepair() override;

    QGroupBox *grpSelecao;
    TqxComboBox *TableCombo;
    QLineEdit *TableLocEdit;
    QToolButton *ByDirectBtn;
    QTabWidget *PageControl;
    QWidget *tabRepair, *tabRestructure, *tabPackTable;
    QPushButton *VerifyBtn, *RebuildBtn, *RestructureBtn, *PackTableBtn;
    QLabel *FieldsLB, *RecSizeLB, *CodePageLB, *BlockSizeLB, *TabLvlLB, *RestructLB, *IndexLB, *LanguageLB,
        *MaxTableSizeLB, *StrictIntegrityLB, *MessageLB, *lbMessage1, *lbServidor;
    QProgressBar *PBHeader, *PBIndexes, *PBData, *PBRebuild;
    QRadioButton *rb128MB, *rb256MB, *rb1GB, *rb4GB;
    QTextEdit *richPackTable;
    QCheckBox *chkAllTables;

    // The database file picker of ByDirectBtn; tests put their own in place.
    std::function<QString()> EscolheArquivo;

    // The text naming a table of the current database file.
    QString CaminhoTabela(const QString &tabela) const;
    const QString &TabelaSelecionada() const { return prvTabela; }
    TBDEUtil *Util() const { return prvUtil.get(); }

    void FormCreate() override;
    void TableComboChange();
    void ByDirectBtnClick();
    void VerifyBtnClick();
    void RebuildBtnClick();
    void RestructureBtnClick();
    void PackTableBtnClick();
    void PageControlChange();
    // Selects a table of the current file (as choosing it in the combo).
    void SelecionaTabela(const QString &tabela);

private:
    void AbreBanco(const QString &arquivo);
    void LimpaMensagem();
    void LeProps();
    void Progresso(int percentual, TUVerifyProcess fase);
    std::unique_ptr<TBDEUtil> prvUtil;
    TfdmKelvaran *prvDm;
    QString prvTabela;
};

extern TfRepair *fRepair;
