#pragma once
// The issue-date dialog and the issue-date rule every caller of a report
// method with an issue date applies.
#include "screens/uFormPadrao.h"

#include <QPointer>

class QRadioButton;
class QPlainTextEdit;
class QPushButton;
class TqxEditButton;

class TfReportDate : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfReportDate(QWidget *parent = nullptr);

    TqxEditButton *edDtEmissao = nullptr;
    QPlainTextEdit *mmAtencao = nullptr;
    QRadioButton *rbDataAplicativo = nullptr; // "Utilizar data de emissão definida pelo aplicativo"
    QRadioButton *rbSolicitarData = nullptr;  // "Forçar a solicitação da data de emissão"
    QRadioButton *rbSemData = nullptr;        // "Não utilizar data de emissão"
    QPushButton *btnSair = nullptr;

    // Stores the chosen rule (none chosen: unchanged), writes the settings
    // and closes.
    void Sair();

protected:
    void FormShow() override;
};

extern QPointer<TfReportDate> fReportDate;

// The issue date of a document under the setting ReportDate: "1" none,
// "3" the date typed in the issue-date dialog, anything else today's date
// ("dd/MM/yyyy").
QString DataEmissaoRelatorio();
