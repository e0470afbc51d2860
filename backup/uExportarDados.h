#pragma once
// "Exportar Dados": writes every employer, employee and their records and
// payments into "lartavo.txt" in the documents folder, for the newer
// editions of the product to import, and logs each section as it goes.
// The engine (uExportacaoDados.h) writes the file; this screen names it,
// logs the sections as the engine reaches them and shows, below the log, the
// rows written so far and, at the end, the count of text values it had to
// change. The screen keeps answering while the export runs (its events are
// served at least every 50 ms); "Parar" stops it and keeps the earlier file.
#include "screens/uFormPadrao.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TfdmKelvaran;

class TfExportarDados : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to export (the program's central one when null).
    explicit TfExportarDados(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfExportarDados() override;

    QWidget *Panel1, *Panel2;
    QPlainTextEdit *memMensagem, *memLog;
    // the rows written so far, below the log
    QLabel *lblLinhas;
    QPushButton *btnExportar, *btnParar, *btnSair;

    void FormCreate() override;
    void btnExportarClick();
    void btnSairClick();
    void btnPararClick();
    void done(int resultado) override;
    // The full path of the last export's file.
    const QString &FileName() const { return prvFileName; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void GeraArquivoTXT();
    void Log(const QString &linha);
    TfdmKelvaran &dm() const;

    TfdmKelvaran *prvDm;
    QString prvFileName;
    bool prvExportando = false;
    bool prvParar = false;
};

extern TfExportarDados *fExportarDados;
