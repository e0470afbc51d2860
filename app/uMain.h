#pragma once
// The program's main window.
#include <QMainWindow>

class QMdiArea;

class TfMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);
    QMdiArea *MainArea;

    // Closes every screen inside the window.
    Q_INVOKABLE void FechaTelas();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
};

extern TfMain *fMain;

// Brazilian number, currency and date formats for the whole process.
void DefineFormatosBrasileiros();
