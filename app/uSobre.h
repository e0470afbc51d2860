#pragma once
// The about box: a borderless box over a gradient with the program's
// version line, copyright and comments; Esc, a click or "OK" ends it.
#include <QDialog>

class QLabel;
class QPushButton;
class TqxFileVersion;
class TqxGradient;

class TfSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TfSobre(QWidget *parent = nullptr);

    TqxGradient *Gradiente;
    TqxFileVersion *FileVersion;
    QLabel *lbTitulo, *lbVersao, *lbCopyright, *lbComentario;
    QPushButton *btnOK;
    int HelpContext = 640;

    void FormCreate();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
