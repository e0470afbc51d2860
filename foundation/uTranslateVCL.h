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

// Installs the Portuguese texts on the application (once).
void InstalaTraducaoDialogos();
// The Portuguese text of one English standard text (the text itself when none).
QString TraduzTextoPadrao(const QString &ingles);
