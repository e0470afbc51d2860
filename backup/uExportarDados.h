#pragma once
// "Exportar Dados": writes every employer, employee and their records and
// payments into "lartavo.txt" in the documents folder, for the newer
// editions of the product to import, and logs each section as it goes.
// The engine (uExportacaoDados.h) writes the file; this screen names it,
// shows the progress and the count of text values it had to change.
#include "screens/uFormPadrao.h"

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
    QPushButton *btnExportar, *btnSair;

    void FormCreate() override;
    void btnExportarClick();
    void btnSairClick();
    // The full path of the last export's file.
    const QString &FileName() const { return prvFileName; }

private:
    void GeraArquivoTXT();
    void Log(const QString &linha);
    TfdmKelvaran &dm() const;

    TfdmKelvaran *prvDm;
    QString prvFileName;
};

extern TfExportarDados *fExportarDados;
