#pragma once
// The column chooser of the data grid: one check box per field of the model;
// closing applies the checks to the grid's columns, Esc closes without changes.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QListWidget;
class QToolButton;
class TqzDBGrid;

class TqzColSelectFrm : public QDialog
{
    Q_OBJECT
public:
    explicit TqzColSelectFrm(QWidget *parent = nullptr);
    void SetGrid(TqzDBGrid *grid) { FGrid = grid; }
    TqzDBGrid *qzDBGrid() const { return FGrid; }
    bool ShowInvisibleColumns = false;
    QListWidget *ColList;
    // Fills the list from the grid's fields (done each time the form is shown).
    void FillList();
    void SelectAll();
    void SelectNone();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QPointer<TqzDBGrid> FGrid;
    bool FUpdateColList = true;
    QStringList FFields;
};
