#pragma once
// "Relatório de Apuração de Férias": for the active employees of one
// employer or of all, the vacation acquisition periods already ended and
// whether each is open, granted in part or processed, written as lines into
// the screen's log, which can be exported to a worksheet.
#include "screens/uFormPadrao.h"

#include <QDate>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfRelatorioFerias : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRelatorioFerias(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRelatorioFerias() override;

    TqxEditButton *edCodigo;
    TqxEdit *edNoEmpregador;
    QGroupBox *qxGroup1;
    QPushButton *btnMontarRelatorio, *btnExportarExcel, *btnSair;
    QCheckBox *chkExcel, *chkUltimaOcorrencia, *chkIncluirProcessadas;
    QPlainTextEdit *RichLog;
    // The heading of the current employer is already in the log.
    bool pubBEmpregador = false;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoExit();
    void edCodigoBtnClick();
    void btnMontarRelatorioClick();
    void btnExportarExcelClick();

    // Writes the lines of one employee's ended acquisition periods.
    void ApuraPeriodosAquisitivos(int codigo, int matricula, const QString &nome, const QDate &admissao);
    // Some days of the period were granted, but fewer than are due.
    bool PeriodoIncompleto(int matricula, const QDate &inicio, const QDate &fim);
    // The worksheet "Apuracao_Ferias_<code or Todos>.xlsx" of the log's
    // lines in the documents folder; returns its path.
    QString GeraPlanilha();

private:
    TfdmKelvaran &Banco() const;
    void Escreve(const QString &linha);
    TfdmKelvaran *prvDm;
};

extern TfRelatorioFerias *fRelatorioFerias;
