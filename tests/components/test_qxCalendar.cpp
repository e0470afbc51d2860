// The month calendar: its grid, keyboard, month list and dialog mode.
#include "components/qxCalendar.h"
#include "components/qxComum.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct Hoje {
    Hoje() { qxDefineHojeTeste(QDate(2024, 3, 15)); }
    ~Hoje() { qxDefineHojeTeste(QDate()); }
};
// A calendar shown and focused, starting on a date.
struct CalendarioAtivo {
    Hoje hoje;
    TqxCalendar cal;
    explicit CalendarioAtivo(const QDate &d)
    {
        cal.SetDate(d);
        cal.show();
        cal.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&cal));
        cal.setFocus();
    }
};
}

TEST(TqxCalendarTeste, KeyboardMoves)
{
    struct Caso {
        QDate inicio;
        int tecla;
        Qt::KeyboardModifiers mods;
        QDate fim;
    };
    const Caso casos[] = {
        {QDate(2024, 1, 31), Qt::Key_PageDown, Qt::NoModifier, QDate(2024, 2, 29)},
        {QDate(2023, 1, 31), Qt::Key_PageDown, Qt::NoModifier, QDate(2023, 2, 28)},
        {QDate(2024, 3, 31), Qt::Key_PageUp, Qt::NoModifier, QDate(2024, 2, 29)},
        {QDate(2023, 12, 31), Qt::Key_Right, Qt::NoModifier, QDate(2024, 1, 1)},
        {QDate(2024, 1, 1), Qt::Key_Left, Qt::NoModifier, QDate(2023, 12, 31)},
        {QDate(2024, 2, 29), Qt::Key_PageUp, Qt::ControlModifier, QDate(2023, 2, 28)},
        {QDate(2024, 2, 29), Qt::Key_PageDown, Qt::ControlModifier, QDate(2025, 2, 28)},
        {QDate(2024, 2, 10), Qt::Key_End, Qt::NoModifier, QDate(2024, 2, 29)},
        {QDate(2024, 2, 10), Qt::Key_Home, Qt::NoModifier, QDate(2024, 2, 1)},
        {QDate(2024, 2, 27), Qt::Key_Down, Qt::NoModifier, QDate(2024, 3, 5)},
        {QDate(2024, 3, 3), Qt::Key_Up, Qt::NoModifier, QDate(2024, 2, 25)},
        {QDate(2020, 7, 7), Qt::Key_F3, Qt::NoModifier, QDate(2024, 3, 15)},
        {QDate(9999, 12, 31), Qt::Key_Right, Qt::NoModifier, QDate(9999, 12, 31)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        CalendarioAtivo a(c.inicio);
        QTest::keyClick(&a.cal, Qt::Key(c.tecla), c.mods);
        EXPECT_EQ(a.cal.Date(), c.fim);
        EXPECT_EQ(a.cal.DateStr(), TextoData(c.fim));
    }
}

TEST(TqxCalendarTeste, MonthGridAndPartSetters)
{
    Hoje h;
    TqxCalendar cal;
    cal.SetDate(QDate(2024, 3, 10));
    EXPECT_EQ(cal.Offset1stDay(), 5); // 1 March 2024 is a Friday
    EXPECT_EQ(cal.TitleText(), QStringLiteral("F2 Rola  F3 Hoje  Março 2024"));
    // Day 1 sits in the sixth column of the first week row; the cell before
    // it is 29 February.
    const QRect dia1 = cal.DayRect(1);
    EXPECT_EQ(cal.DayAt(dia1.center()), 1);
    EXPECT_EQ(cal.DayAt(cal.DayRect(0).center()), 0);
    EXPECT_EQ(cal.DayRect(0).left(), dia1.left() - cal.CellW());
    EXPECT_EQ(cal.DayAt(cal.DayRect(31 + 6).center()), 37); // the last of 6 April cells

    cal.SetDate(QDate(2024, 4, 15));
    cal.SetDay(40);
    EXPECT_EQ(cal.Date(), QDate(2024, 4, 30));
    cal.SetMonth(0);
    EXPECT_EQ(cal.Date(), QDate(2024, 1, 30));
    cal.SetMonth(2);
    EXPECT_EQ(cal.Date(), QDate(2024, 2, 29));

    const int largura = cal.width();
    cal.SetOptions(cal.Options() | caShowWeekNum);
    EXPECT_EQ(cal.width(), largura + cal.CellW());
}

TEST(TqxCalendarTeste, MonthListMovesAndTakesItsMonth)
{
    CalendarioAtivo a(QDate(2024, 3, 31));
    QTest::keyClick(&a.cal, Qt::Key_F2);
    ASSERT_TRUE(a.cal.PopupVisible());
    EXPECT_EQ(a.cal.Popup()->Rows(),
              (QStringList{"Dezembro 2023", "Janeiro 2024", "Fevereiro 2024", QStringLiteral("Março 2024"),
                           "Abril 2024", "Maio 2024", "Junho 2024"}));
    QTest::keyClick(&a.cal, Qt::Key_PageUp);
    EXPECT_EQ(a.cal.Popup()->Rows().at(3), QStringLiteral("Novembro 2023"));
    QTest::keyClick(&a.cal, Qt::Key_Return);
    EXPECT_FALSE(a.cal.PopupVisible());
    EXPECT_EQ(a.cal.Date(), QDate(2023, 11, 30));

    QTest::keyClick(&a.cal, Qt::Key_F2);
    QTest::keyClick(&a.cal, Qt::Key_Down);
    QTest::keyClick(&a.cal, Qt::Key_Escape);
    EXPECT_FALSE(a.cal.PopupVisible());
    EXPECT_EQ(a.cal.Date(), QDate(2023, 11, 30)) << "Esc closes the list without taking its month";
}

TEST(TqxCalendarTeste, ExecuteCancelKeepsTheDateAndAClickOnANextMonthDayTakesIt)
{
    Hoje h;
    QLineEdit edit;
    edit.show();
    {
        TqxCalendar cal;
        cal.SetCustomParent(&edit);
        cal.SetDate(QDate(2024, 3, 10));
        QTimer::singleShot(50, [&] {
            QTest::keyClick(&cal, Qt::Key_PageDown);
            QTest::keyClick(&cal, Qt::Key_Escape);
        });
        EXPECT_FALSE(cal.Execute(0, 0));
        EXPECT_EQ(cal.Date(), QDate(2024, 3, 10));
    }
    {
        TqxCalendar cal;
        cal.SetCustomParent(&edit);
        cal.SetDate(QDate(2024, 3, 10));
        QTimer::singleShot(50, [&] {
            const QPoint p = cal.DayRect(33).center(); // 2 April, greyed
            QTest::mousePress(&cal, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(&cal, Qt::LeftButton, Qt::NoModifier, p);
        });
        EXPECT_TRUE(cal.Execute(0, 0));
        EXPECT_EQ(cal.Date(), QDate(2024, 4, 2));
    }
}
