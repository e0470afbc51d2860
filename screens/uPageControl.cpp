#include "screens/uPageControl.h"

TPageControl::TPageControl(QWidget *parent) : QTabBar(parent)
{
    setObjectName("MainPageControl");
    setTabsClosable(true);
    setMovable(false);
    setExpanding(false);
    setDocumentMode(true);
    setElideMode(Qt::ElideRight);
    setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
}

QString TPageControl::PageName(int indice) const
{
    return indice >= 0 && indice < count() ? tabData(indice).toString() : QString();
}

int TPageControl::IndexOfPage(const QString &nome) const
{
    for (int i = count() - 1; i >= 0; --i)
        if (PageName(i) == nome)
            return i;
    return -1;
}

int TPageControl::AddPage(const QString &nome, const QString &titulo, const QIcon &icone, const QString &dica)
{
    const int i = addTab(icone, titulo);
    setTabData(i, nome);
    if (!dica.isEmpty())
        setTabToolTip(i, dica);
    setCurrentIndex(count() - 1);
    return i;
}

void TPageControl::RemovePages(const QString &nome)
{
    for (int i = count() - 1; i >= 0; --i)
        if (PageName(i) == nome)
            removeTab(i);
}
