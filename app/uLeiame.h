#pragma once
// The general-information screen, and what the read-only information screens
// share: loading a text file shipped beside the program into a pane, and
// printing a pane or plain lines on the printer.
#include "screens/uFormPadrao.h"

#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QPushButton;
class QTextDocument;
class QTextEdit;

// Text shown when a screen's text file is missing.
inline constexpr const char *SEM_TEXTO_DISPONIVEL = "Sem texto disponível...";

// The printer the information screens print on: the default printer unless
// a maker is put in place (tests print to a PDF file through it).
using TFabricaImpressora = std::function<std::unique_ptr<QPrinter>()>;
void DefineFabricaImpressora(TFabricaImpressora fabrica);
std::unique_ptr<QPrinter> CriaImpressora();

// Prints a document with `titulo` as the print job's document name. False
// when the printer could not be started (the error box was shown).
bool ImprimeDocumento(const QTextDocument *documento, const QString &titulo);
// Prints plain lines: the title and one empty line first when the title is
// not empty, then every line, page after page.
bool ImprimeLinhas(const QStringList &linhas, const QString &titulo);

// Loads an HTML file into the pane; false (and the pane untouched) when the
// file is missing or cannot be read.
bool CarregaArquivoTexto(QTextEdit *painel, const QString &arquivo);

// A read-only screen showing one text, with "Imprimir" and "Sair".
class TfTextoInformacao : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfTextoInformacao(QWidget *parent = nullptr);

    QTextEdit *richTexto;
    QPushButton *btnImprimir, *btnSair;

    virtual void btnImprimirClick() = 0;
    void btnSairClick();
};

class TfLeiame : public TfTextoInformacao
{
    Q_OBJECT
public:
    explicit TfLeiame(QWidget *parent = nullptr);
    ~TfLeiame() override;

    // "leiame.html" in the program folder.
    static QString ArquivoTexto();
    void FormCreate() override;
    void btnImprimirClick() override;
};

extern TfLeiame *fLeiame;
