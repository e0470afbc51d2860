#pragma once
// "Administrar Férias": every stored vacation row with its employee's name,
// rows of the vacation payment ("Processamento real") painted sky blue and
// closing rows of the acquisition-period review ("Processamento virtual")
// money green; the detail page lists the stored amounts of the selected row
// like a payslip; "Apurar Férias" opens the review for the selected employee.
#include "screens/uPadraoPesquisa.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TfdmKelvaran;
class TqxDBEdit;

class TfAdministrarFerias : public TfPadraoPesquisa
{
    Q_OBJECT
public:
    explicit TfAdministrarFerias(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAdministrarFerias() override;

    // Reload the list on the next activation.
    bool AtualizaDados = true;
    bool SomenteAtivos = false;

    QCheckBox *chkSomenteAtivos;
    QLabel *lblReal, *lblVirtual;
    QPushButton *btnApurarFerias;
    QTreeWidget *listContracheque;
    TEditBuffer *qryHistFerias() const;

    // Colours of the two kinds of rows.
    static QColor CorReal();
    static QColor CorVirtual();

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate();
    void FormClose() override;
    void ExecuteQuery() override;
    void PageControlChange() override;
    // A row double-clicked (or Enter on it) shows its vacation on "Detalhe";
    // the screen stays open.
    void DBGridDblClick() override;
    void chkSomenteAtivosClick();
    void btnApurarFeriasClick();
    void qryHistFeriasAfterScroll();
    // Opens the review for an employee (tests put their own in place).
    std::function<void(const QString &matricula)> MostraApuracao;

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TfdmKelvaran *prvDm;
    std::unique_ptr<TEditBuffer> prvConsulta;
};

extern TfAdministrarFerias *fAdministrarFerias;
