// The calculator's entry state machine and its window.
#include "components/qxCalculator.h"
#include "components/qxComum.h"
#include "foundation/kvExcecao.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct Mensagens {
    QStringList lista;
    Mensagens() { qxDefineMostraMensagem([this](const QString &m) { lista << m; }); }
    ~Mensagens() { qxDefineMostraMensagem({}); }
};
}

TEST(TqxCalculadoraTeste, SequencesOfPresses)
{
    struct Caso {
        QStringList teclas;
        const char *display;
        const char *mensagem;
    };
    const Caso casos[] = {
        {{"7", "/", "0", "="}, "7", "Impossível dividir por zero!"},
        {{"1", ",", "5", "+", "2", "="}, "3,5", nullptr},
        {{"-", "5", "*", "2", "="}, "-10", nullptr},
        {{"1", "2", "BK"}, "1", nullptr},
        {{"1", "2", "+", "BK"}, "12", nullptr},
        {{"2", "+", "3", "*"}, "5", nullptr},
        {{"2", "+", "3", "*", "4", "="}, "20", nullptr},
        {{"2", "0", "0", "+", "1", "0", "%"}, "20", nullptr},
        {{"2", "0", "0", "%"}, "2", nullptr},
        {{"5", "*", "-", "2", "="}, "-10", nullptr},
        {{"0", ",", "5", "0"}, "0,50", nullptr},
        {{"0", "5"}, "5", nullptr},
        {{"5", "+/-"}, "-5", nullptr},
        {{"5", "+/-", "+/-"}, "5", nullptr},
        {{"9", "+", "CE", "1", "="}, "10", nullptr},
        {{"9", "+", "1", "C"}, "0", nullptr},
        {{"5", "+", "-"}, "-", nullptr},
        {{"-", ",", "5"}, "-0,5", nullptr},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "1", "2", "3", "4", "5", "6", "7", "8", "9", "="},
         "15241578750190521", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.teclas.join(QLatin1Char(' ')).toStdString());
        Mensagens m;
        TqxCalculadora calc;
        calc.FormActivate();
        for (const QString &t : c.teclas)
            calc.Press(t);
        EXPECT_EQ(calc.Display, QString::fromUtf8(c.display));
        EXPECT_EQ(m.lista, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    }
}

TEST(TqxCalculadoraTeste, DisplayThatDoesNotReadLeavesTheStateUnchanged)
{
    TqxCalculadora calc; // display empty, as before the reset
    EXPECT_THROW(calc.Press(QStringLiteral("%")), EKelvaran);
    EXPECT_EQ(calc.Display, QString());
    calc.FormActivate();
    calc.Press(QStringLiteral("5"));
    calc.Press(QStringLiteral("+"));
    calc.Press(QStringLiteral("-")); // display "-"
    EXPECT_THROW(calc.Press(QStringLiteral("+/-")), EKelvaran);
    EXPECT_EQ(calc.Display, QStringLiteral("-"));
    calc.Press(QStringLiteral("2"));
    calc.Press(QStringLiteral("="));
    EXPECT_EQ(calc.Display, QStringLiteral("3"));
}

TEST(TqxCalculatorTeste, RecuperaHandsBackTheDisplayCancelaTheEntry)
{
    for (bool cancela : {false, true}) {
        QLineEdit edit;
        edit.setText(QStringLiteral("12,00"));
        edit.show();
        TqxCalculator calc;
        calc.SetCustomParent(&edit);
        QTimer::singleShot(50, [cancela] {
            auto *janela = qobject_cast<TFqxCalculator *>(QApplication::activeModalWidget());
            ASSERT_NE(janela, nullptr);
            for (const char *nome : {"btn1", "btnDecimal", "btn5", "btnPlus", "btn2", "btnEquals"})
                janela->findChild<QPushButton *>(QString::fromLatin1(nome))->click();
            EXPECT_EQ(janela->DisplayText(), QStringLiteral("3,5"));
            janela->findChild<QPushButton *>(cancela ? QStringLiteral("btnESC") : QStringLiteral("btnSelect"))->click();
        });
        EXPECT_TRUE(calc.Execute());
        EXPECT_EQ(calc.CalcDisplay(), cancela ? QStringLiteral("12,00") : QStringLiteral("3,5"));
    }
}
