#pragma once
// The payslip preview list of the processing screens: the columns
// "Descrição", "Crédito", "Débito", "INSS", "IRRF" and "FGTS", read-only, the
// description stretching from its width, the two amounts 100 wide and the
// incidence letters centred. The amounts come as the screens write them
// ("%18.2n", padded with blanks) and are shown without the padding,
// right-aligned, so a column never cuts them; the list is never narrower
// than its columns.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

QTreeWidget *CriaListaContracheque(QWidget *pai, int larguraDescricao);
QTreeWidgetItem *LinhaContracheque(QTreeWidget *lista, const QString &descricao, const QString &credito,
                                   const QString &debito, const QString &inss, const QString &irrf,
                                   const QString &fgts, bool negrito = false);
