#pragma once
// The font dialog of the program: the toolkit's font choice with the text
// colour beside it, so a screen that keeps a font colour lets the user
// change it with the font.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>

class QFontDialog;
class QLabel;
class QPushButton;

class TqxDialogoFonte : public QDialog
{
    Q_OBJECT
public:
    explicit TqxDialogoFonte(QWidget *parent = nullptr);

    QFont Fonte() const;
    void SetFonte(const QFont &fonte);
    QColor Cor() const { return prvCor; }
    void SetCor(const QColor &cor);

    QFontDialog *Escolha;
    QPushButton *btnCor;
    QLabel *lblAmostra;
    // Asks for the colour (by default the toolkit's colour dialog); tests
    // answer it. False keeps the colour.
    std::function<bool(QColor &)> EscolheCor;

private:
    void AtualizaAmostra();
    QColor prvCor = Qt::black;
};

// Shows the dialog; on OK the chosen font and colour are given back.
bool EscolheFonteCor(QWidget *pai, const QString &titulo, QFont &fonte, QColor &cor);
