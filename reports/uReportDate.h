#pragma once
// The issue-date dialog and the issue-date rule every caller of a report
// method with an issue date applies.
#include "screens/uFormPadrao.h"

#include <QPointer>

#include <optional>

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
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancelar = nullptr;

    // "OK": the date typed is taken once its box accepts it (a date that does
    // not read, or of a year the program cannot mean, keeps the dialog open
    // with the box's message); the chosen rule is stored (none chosen:
    // unchanged) and the dialog closes accepted.
    void OK();

protected:
    void FormShow() override;
};

extern QPointer<TfReportDate> fReportDate;

// The issue date of a document under the setting ReportDate: "1" none,
// "3" the date typed in the issue-date dialog (opened with `padrao`, today's
// date when empty), anything else `padrao` or today's date ("dd/MM/yyyy").
// nullopt when the dialog was left with "Cancelar", Esc or its close box: the
// caller makes no document.
std::optional<QString> DataEmissaoRelatorio(QWidget *pai = nullptr, const QString &padrao = QString());
