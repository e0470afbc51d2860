#pragma once
// The re-index screen "Indexar Tabelas" of the program's database: its
// restore command puts back each selected table's indexes from the fixed
// list, and closing it offers to keep a changed font.
#include "screens/uPadraoIndex.h"

class TfTabelasIndexar : public TfPadraoIndex
{
    Q_OBJECT
public:
    explicit TfTabelasIndexar(QWidget *parent = nullptr);

    void FormActivate() override;
    void FormClose() override;
    void btnRestoreClick() override;

private:
    void RestauraTabela(const QString &nome);
};

// The screen while it is open (the main window creates, shows and releases it).
extern TfTabelasIndexar *fTabelasIndexar;
