#pragma once
// The print dialog: printer, pages and copies of the report that the preview
// window in fPreviewRave holds, printed without leaving the dialog.
#include <QDialog>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPrinter;
class QRadioButton;
class QSpinBox;

class TfPrinterRave : public QDialog
{
    Q_OBJECT
public:
    explicit TfPrinterRave(QWidget *AOwner);

    // Prints with the choices on screen; a page box that is not a whole
    // number shows the conversion message and prints nothing.
    void Imprimir();
    // The printer setup: a printer, or a PDF file to print to.
    void Opcoes();
    // Tests answer the printer setup themselves: the function fills the
    // printer and says whether it was confirmed (an empty function restores
    // the dialog).
    static void DefineEscolhaImpressora(std::function<bool(QPrinter &)> escolha);

    QLineEdit *edImpressora = nullptr;
    QRadioButton *rbTodas = nullptr, *rbSelecao = nullptr, *rbPaginas = nullptr;
    QLineEdit *edSelecao = nullptr, *edDe = nullptr, *edAte = nullptr;
    QSpinBox *edCopias = nullptr;
};

extern QPointer<TfPrinterRave> fPrinterRave;
