#pragma once
// The main window's tab control: one tab per open screen, named like it.
#include <QTabBar>

class TPageControl : public QTabBar
{
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent = nullptr);
    int PageCount() const { return count(); }
    QString PageName(int indice) const;
    int IndexOfPage(const QString &nome) const;
    // Adds a tab named `nome` and makes it current.
    int AddPage(const QString &nome, const QString &titulo, const QIcon &icone, const QString &dica);
    // Removes every tab with that name.
    void RemovePages(const QString &nome);
    QString ActivePageName() const { return PageName(currentIndex()); }
};
