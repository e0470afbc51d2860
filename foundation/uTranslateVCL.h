#pragma once
// Portuguese texts of the toolkit's standard dialogs, buttons and data hints.
#include <QTranslator>

class TTraducaoDialogos : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Loads the toolkit's own Brazilian Portuguese texts (qtbase_pt_BR.qm).
bool CarregaTraducaoToolkit(QTranslator &traducao);
// Installs the toolkit's Portuguese texts and, above them, the program's own
// list (once). False when the toolkit's texts could not be found.
bool InstalaTraducaoDialogos();
// The Portuguese text of one English standard text (the text itself when none).
QString TraduzTextoPadrao(const QString &ingles);
