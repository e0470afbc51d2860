// Typed edit boxes: typing rules, completion of dates and times on exit,
// the number forms, focus colours and the embedded button.
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "components/qxEditBotao.h"
#include "foundation/kvExcecao.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small screen: the edit under test between two plain edits.
struct Tela {
    QWidget janela;
    QLineEdit *antes;
    TqxEdit *edit;
    QLineEdit *depois;
    QStringList mensagens;

    explicit Tela(TqxEdit *e)
    {
        qxDefineHojeTeste(QDate(2024, 3, 15));
        qxDefineMostraMensagem([this](const QString &m) { mensagens << m; });
        auto *l = new QVBoxLayout(&janela);
        antes = new QLineEdit(&janela);
        edit = e;
        edit->setParent(&janela);
        depois = new QLineEdit(&janela);
        l->addWidget(antes);
        l->addWidget(edit);
        l->addWidget(depois);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    ~Tela()
    {
        qxDefineMostraMensagem({});
        qxDefineHojeTeste(QDate());
    }
    void Entra() { edit->setFocus(Qt::TabFocusReason); }
    void Sai() { depois->setFocus(Qt::TabFocusReason); }
    // Types into the edit from its entry, then leaves it.
    void DigitaESai(const QString &texto)
    {
        Entra();
        QTest::keyClicks(edit, texto);
        Sai();
    }
    // Puts a text in as a program would (no typing limit), then leaves.
    void PoeESai(const QString &texto)
    {
        Entra();
        edit->setText(texto);
        Sai();
    }
};

TqxEdit *NovoEdit(TEditTypes tipo)
{
    auto *e = new TqxEdit;
    e->SetEditType(tipo);
    return e;
}

} // namespace

TEST(TqxEditData, CompletesDigitsFromTodayOnExit)
{
    struct Caso {
        const char *digitos;
        const char *texto;
        bool aceita;
    };
    const Caso casos[] = {
        {"5", "05/03/2024", true},          {"153", "15/03/2024", true},
        {"1503", "15/03/2024", true},       {"15039", "15/03/2029", true},
        {"150325", "15/03/2025", true},     {"1503025", "15/03/2025", true},
        {"15032025", "15/03/2025", true},   {"1503202499", "15/03/2024", true},
        {"3102", "31/02/2024", false},      {"3113", "31/13/2024", false},
        {"12345678901", "12345678901", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitos);
        Tela t(NovoEdit(etDate));
        t.PoeESai(QString::fromLatin1(c.digitos));
        EXPECT_EQ(t.edit->text(), QString::fromLatin1(c.texto));
        if (c.aceita) {
            EXPECT_TRUE(t.mensagens.isEmpty());
            EXPECT_TRUE(t.depois->hasFocus());
            QDate esperada;
            ASSERT_TRUE(LeData(QString::fromLatin1(c.texto), &esperada));
            EXPECT_EQ(t.edit->ValueDate(), esperada);
            EXPECT_EQ(t.edit->ValueInteger(), int(NumeroDeData(esperada)));
        } else {
            ASSERT_EQ(t.mensagens.size(), 1);
            EXPECT_EQ(t.mensagens.at(0), QStringLiteral("\"%1\" não é uma data válida!").arg(QString::fromLatin1(c.texto)));
            EXPECT_TRUE(t.edit->hasFocus()) << "the focus stays on a refused date";
            EXPECT_FALSE(t.edit->ValueDate().isValid());
            EXPECT_EQ(t.edit->ValueInteger(), 0);
        }
    }
}

TEST(TqxEditData, TypedDigitsAreCompletedAndRefusalKeepsFocusAndFiresNoExit)
{
    Tela t(NovoEdit(etDate));
    int saidas = 0;
    QObject::connect(t.edit, &TqxEdit::OnExit, [&] { ++saidas; });
    t.DigitaESai(QStringLiteral("5"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(saidas, 1);

    t.Entra();
    t.edit->selectAll();
    QTest::keyClicks(t.edit, QStringLiteral("31/02")); // '/' cannot be typed
    EXPECT_EQ(t.edit->text(), QStringLiteral("3102"));
    t.Sai();
    EXPECT_EQ(t.mensagens, QStringList{QStringLiteral("\"31/02/2024\" não é uma data válida!")});
    EXPECT_TRUE(t.edit->hasFocus());
    EXPECT_FALSE(t.depois->hasFocus());
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(t.edit->Color(), t.edit->ColorOnFocus());

    // Corrected, the exit is accepted.
    t.edit->selectAll();
    QTest::keyClicks(t.edit, QStringLiteral("2902"));
    t.Sai();
    EXPECT_EQ(t.edit->text(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(saidas, 2);
    EXPECT_EQ(t.edit->Color(), t.edit->ColorOnExit());
}

TEST(TqxEditData, EmptyDateOrTimeDependsOnForcesDateTime)
{
    for (TEditTypes tipo : {etDate, etTime}) {
        Tela t(NovoEdit(tipo));
        t.edit->SetValueDate(QDate(2020, 1, 2));
        t.edit->SetValueTime(QTime(10, 0));
        t.PoeESai(QString());
        EXPECT_TRUE(t.mensagens.isEmpty());
        EXPECT_EQ(t.edit->ValueDate(), QDate(2020, 1, 2));
        EXPECT_EQ(t.edit->ValueTime(), QTime(10, 0));

        t.edit->SetForcesDateTime(true);
        t.PoeESai(QString());
        ASSERT_EQ(t.mensagens.size(), 1);
        EXPECT_EQ(t.mensagens.at(0), tipo == etDate ? QStringLiteral("\"\" não é uma data válida!")
                                                    : QStringLiteral("\"\" não é uma hora válida!"));
        EXPECT_TRUE(t.edit->hasFocus());
    }
}

TEST(TqxEditHora, CompletesDigitsOnExit)
{
    struct Caso {
        const char *digitos;
        bool completa;
        const char *texto;
        bool aceita;
    };
    const Caso casos[] = {
        {"8", false, "08:00", true},         {"1230", false, "12:30", true},
        {"123045", false, "12:30", true},    {"123", false, "12:03", true},
        {"830", false, "83:00", false},      {"2360", false, "23:60", false},
        {"12304", true, "12:30:04", true},   {"8", true, "08:00:00", true},
        {"123456789", true, "123456789", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitos);
        Tela t(NovoEdit(etTime));
        t.edit->SetTimeFull(c.completa);
        t.PoeESai(QString::fromLatin1(c.digitos));
        EXPECT_EQ(t.edit->text(), QString::fromLatin1(c.texto));
        if (c.aceita) {
            EXPECT_TRUE(t.mensagens.isEmpty());
            QTime h;
            ASSERT_TRUE(LeHora(QString::fromLatin1(c.texto), &h));
            EXPECT_EQ(t.edit->ValueTime(), h);
        } else {
            EXPECT_EQ(t.mensagens,
                      QStringList{QStringLiteral("\"%1\" não é uma hora válida!").arg(QString::fromLatin1(c.texto))});
            EXPECT_TRUE(t.edit->hasFocus());
        }
    }
}

TEST(TqxEditTeclas, FilterByKindRefusesSqlCharacters)
{
    struct Caso {
        TEditTypes tipo;
        const char *digitado;
        const char *fica;
    };
    const Caso casos[] = {
        {etInteger, "12#$%'a-3", "12-3"},
        {etFloat, "1.2#3,4$%'x-", "1.23,4-"},
        {etDate, "15/03-2024'", "15032024"},
        {etTime, "12:30#", "12:30"},
        {etString, "a'b#c", "a'b#c"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        Tela t(NovoEdit(c.tipo));
        t.Entra();
        // Keep the text as typed: the integer and float tracking would
        // rewrite a number that reads.
        t.edit->SetEditType(c.tipo);
        QTest::keyClicks(t.edit, QString::fromLatin1(c.digitado));
        QString semFormato = t.edit->text();
        if (c.tipo == etInteger || c.tipo == etFloat) {
            // Only the characters matter here.
            for (QChar ch : semFormato)
                EXPECT_TRUE(QStringLiteral("0123456789,.-").contains(ch)) << semFormato.toStdString();
        } else {
            EXPECT_EQ(semFormato, QString::fromLatin1(c.fica));
        }
        EXPECT_TRUE(t.mensagens.isEmpty()) << "typing never shows a message";
    }
}

TEST(TqxEditTeclas, EnterMovesEscRestoresColoursFollowFocus)
{
    Tela t(new TqxEdit);
    t.edit->setText(QStringLiteral("antigo"));
    const QColor semFoco = t.edit->Color();
    t.Entra();
    EXPECT_EQ(t.edit->Color(), t.edit->ColorOnFocus());
    QTest::keyClicks(t.edit, QStringLiteral("xyz"));
    QTest::keyClick(t.edit, Qt::Key_Escape);
    EXPECT_EQ(t.edit->text(), QStringLiteral("antigo"));
    QTest::keyClick(t.edit, Qt::Key_Return);
    EXPECT_TRUE(t.depois->hasFocus());
    EXPECT_EQ(t.edit->Color(), t.edit->ColorOnExit());
    EXPECT_NE(semFoco, t.edit->ColorOnFocus());

    t.Entra();
    QTest::keyClick(t.edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(t.antes->hasFocus());
}

TEST(TqxEditInteiro, MinusMovesToTheFrontOnExit)
{
    const char *casos[][2] = {{"12-", "-12"}, {"1-2", "-12"}, {"-5", "-5"}, {"007", "7"}};
    for (auto &c : casos) {
        SCOPED_TRACE(c[0]);
        Tela t(NovoEdit(etInteger));
        t.DigitaESai(QString::fromLatin1(c[0]));
        EXPECT_EQ(t.edit->text(), QString::fromLatin1(c[1]));
        EXPECT_EQ(t.edit->ValueInteger(), QString::fromLatin1(c[1]).toInt());
        EXPECT_TRUE(t.mensagens.isEmpty());
    }
}

TEST(TqxEditInteiro, IncompleteNumberWhileTypingIsCheckedOnlyOnExit)
{
    Tela t(NovoEdit(etInteger));
    t.Entra();
    QTest::keyClicks(t.edit, QStringLiteral("-"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("-"));
    EXPECT_TRUE(t.mensagens.isEmpty()) << "no error box while typing";
    t.Sai();
    EXPECT_EQ(t.mensagens, QStringList{QStringLiteral("'-' não é um valor inteiro válido")});
    EXPECT_TRUE(t.edit->hasFocus());
    QTest::keyClicks(t.edit, QStringLiteral("4"));
    t.Sai();
    EXPECT_EQ(t.edit->ValueInteger(), -4);
    EXPECT_TRUE(t.depois->hasFocus());
}

// A number box the program empties (a screen cleared) stays empty: the
// value of the text before wrote itself back as "0".
TEST(TqxEditInteiro, EsvaziadaPeloProgramaFicaVazia)
{
    for (TEditTypes tipo : {etInteger, etFloat}) {
        SCOPED_TRACE(int(tipo));
        Tela t(NovoEdit(tipo));
        t.DigitaESai(QStringLiteral("12"));
        ASSERT_EQ(t.edit->ValueInteger() + int(t.edit->ValueFloat()), 12);
        t.edit->clear();
        EXPECT_EQ(t.edit->text(), QString());
        t.Entra();
        QTest::keyClicks(t.edit, QStringLiteral("7"));
        t.Sai();
        EXPECT_EQ(t.edit->text(), QStringLiteral("7"));
    }
}

TEST(TqxEditFloat, ThreeNumberFormsAndFormatOnExit)
{
    Tela t(NovoEdit(etFloat));
    t.edit->SetEditPrecision(2);
    t.Entra();
    QTest::keyClicks(t.edit, QStringLiteral("1234,567"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("1234,57"));
    t.Sai();
    EXPECT_EQ(t.edit->text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(t.edit->ValueDecimal(), QStringLiteral("1234,57"));
    EXPECT_EQ(t.edit->ValueFloatStr(), QStringLiteral("1234.57"));
    EXPECT_DOUBLE_EQ(t.edit->ValueFloat(), 1234.57);
    EXPECT_EQ(t.edit->GetValueInteger(), 123457);
    EXPECT_DOUBLE_EQ(t.edit->GetValueFloat(), 1234.57);
    EXPECT_EQ(t.edit->GetValueDecimal(), QStringLiteral("1234,57"));
    EXPECT_EQ(t.edit->GetValueFloatStr(), QStringLiteral("1234.57"));

    // A minus typed after the digits goes to the front.
    t.Entra();
    t.edit->selectAll();
    QTest::keyClicks(t.edit, QStringLiteral("5,5-"));
    t.Sai();
    EXPECT_EQ(t.edit->text(), QStringLiteral("-5,50"));
    EXPECT_DOUBLE_EQ(t.edit->ValueFloat(), -5.5);
}

TEST(TqxEditFloat, PrecisionZeroRoundsWhileTyping)
{
    Tela t(NovoEdit(etFloat));
    t.Entra();
    QTest::keyClicks(t.edit, QStringLiteral("1,5"));
    EXPECT_EQ(t.edit->text(), QStringLiteral("2"));
    t.Sai();
    EXPECT_EQ(t.edit->text(), QStringLiteral("2"));
}

TEST(TqxEditConversoes, DecimalAndPointTexts)
{
    struct Caso {
        const char *texto;
        int decimais;
        const char *decimal;
        const char *ponto;
    };
    const Caso casos[] = {
        {"", 2, "0,00", "0.00"},      {"", 0, "0,", "0."},
        {"1.234,5", 2, "1234,50", "1234.50"},
        {"1234,567", 2, "1234,57", "1234.57"},
        {"1,005", 2, "1,01", "1.01"}, {"-2,345", 2, "-2,35", "-2.35"},
        {"1,2,3", 1, "1,2", "1.2"},   {"0,999", 2, "1,00", "1.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(DecimalText(QString::fromLatin1(c.texto), c.decimais), QString::fromLatin1(c.decimal));
        EXPECT_EQ(PointDecimalText(QString::fromLatin1(c.texto), c.decimais), QString::fromLatin1(c.ponto));
    }
    EXPECT_EQ(TextoNumero(1234.5, 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(TextoNumero(-1234567.891, 2), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(TextoGeral(1234.5), QStringLiteral("1234,5"));
    EXPECT_DOUBLE_EQ(FloatOfText(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_THROW(FloatOfText(QStringLiteral("1,2,3")), EKelvaran);
    EXPECT_THROW(IntegerOfText(QStringLiteral("1-")), EKelvaran);
    EXPECT_THROW(IntegerOfText(QStringLiteral("99999999999")), EKelvaran);
    EXPECT_EQ(IntegerOfText(QString()), 0);
}

TEST(TqxEditValores, SettersAndReadersByKind)
{
    TqxEdit e;
    e.SetEditType(etFloat);
    e.SetEditPrecision(2);
    e.SetValueFloat(2.5);
    EXPECT_EQ(e.text(), QStringLiteral("2,5"));
    e.setText(QStringLiteral("2,5-")); // does not read yet: the value stays
    e.SetValueFloat(2.5);               // equal value: the text stays
    EXPECT_EQ(e.text(), QStringLiteral("2,5-"));
    e.SetEditPrecision(0);
    e.setText(QStringLiteral("2,5"));
    EXPECT_EQ(e.text(), QStringLiteral("3")) << "no decimals: the typed value is rounded";

    TqxEdit d;
    d.SetEditType(etDate);
    d.SetValueDate(QDate(2024, 1, 31));
    EXPECT_EQ(d.text(), QStringLiteral("31/01/2024"));
    d.SetValueDate(QDate()); // "0" does not clear
    EXPECT_EQ(d.text(), QStringLiteral("31/01/2024"));
    EXPECT_EQ(d.GetValueInteger(), 45322);
    d.setText(QStringLiteral("xx"));
    EXPECT_EQ(d.GetValueInteger(), 0);

    TqxEdit h;
    h.SetEditType(etTime);
    h.setText(QStringLiteral("12:00"));
    EXPECT_DOUBLE_EQ(h.GetValueFloat(), 0.5);
    EXPECT_EQ(h.GetValueInteger(), 0);
}

TEST(TqxEditLimite, LengthByKindOnEntry)
{
    {
        Tela t(NovoEdit(etDate));
        t.edit->SetMaxLength(3);
        t.Entra();
        EXPECT_EQ(t.edit->MaxLength(), 10);
        // a date's eight digits; the ones after them are refused
        QTest::keyClicks(t.edit, QStringLiteral("123456789012"));
        EXPECT_EQ(t.edit->text(), QStringLiteral("12345678"));
    }
    {
        Tela t(NovoEdit(etTime));
        t.Entra();
        EXPECT_EQ(t.edit->MaxLength(), 5);
        t.edit->SetTimeFull(true);
        t.Sai();
        t.Entra();
        EXPECT_EQ(t.edit->MaxLength(), 8);
    }
    {
        Tela t(NovoEdit(etFloat));
        t.edit->SetMaxLength(6);
        t.Entra();
        EXPECT_EQ(t.edit->MaxLength(), 6);
        Tela u(NovoEdit(etFloat));
        u.Entra();
        EXPECT_EQ(u.edit->MaxLength(), 24);
    }
}

namespace {
// Where a click leaves the cursor in a date box.
enum class TClique { Inicio, Meio, Fim };

QPoint pontoDoClique(const QLineEdit *caixa, TClique onde)
{
    const int y = caixa->height() / 2;
    switch (onde) {
    case TClique::Inicio: return QPoint(2, y);
    case TClique::Meio: return QPoint(4 + caixa->fontMetrics().horizontalAdvance(QStringLiteral("16/12")), y);
    case TClique::Fim: break;
    }
    return QPoint(caixa->width() - 24, y);
}
} // namespace

// The digits typed into a date box are the date, wherever the click left
// the cursor and after Home filled in the month's first day: typed over a
// date the user did not type (the one shown, the one Home put in) they
// start it over; a box the user filled himself keeps his typing.
TEST(TqxEditButtonTeste, DigitosSaoADataOndeQuerQueOCursorEsteja)
{
    struct Caso
    {
        const char *nome;
        const char *inicial;
        TClique onde;
        bool home;
        const char *digitos;
        const char *data;
    } casos[] = {
        {"clique no fim e Home", "16/12/2026", TClique::Fim, true, "01092026", "01/09/2026"},
        {"clique no meio", "16/12/2026", TClique::Meio, false, "01092026", "01/09/2026"},
        {"clique no início", "16/12/2026", TClique::Inicio, false, "01092026", "01/09/2026"},
        {"caixa vazia e Home", "", TClique::Meio, true, "20102026", "20/10/2026"},
        {"um algarismo sobre a data", "16/12/2026", TClique::Fim, false, "5", "05/03/2024"},
        // ten digits of the user's own: the eleventh is refused
        {"digitado além da data", "", TClique::Fim, false, "10012024999", "10/01/2024"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *b = new TqxEditButton;
        b->SetEditType(etDate);
        b->SetControlType(ctCalendar);
        Tela t(b);
        b->setText(QString::fromLatin1(c.inicial));
        QTest::mouseClick(b, Qt::LeftButton, {}, pontoDoClique(b, c.onde));
        ASSERT_TRUE(b->hasFocus());
        if (c.onde == TClique::Meio && b->text().size() == 10)
            EXPECT_TRUE(b->cursorPosition() > 0 && b->cursorPosition() < 10) << b->cursorPosition();
        if (c.home)
            QTest::keyClick(b, Qt::Key_Home);
        QTest::keyClicks(b, QString::fromLatin1(c.digitos));
        t.Sai();
        EXPECT_EQ(b->text(), QString::fromLatin1(c.data));
        EXPECT_EQ(b->ValueDate(), QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('|').toStdString();
    }
}

// A date typed again in the box that still has the focus: the digits typed
// from a click into the date take the place of its digits (they went in
// front of it, "0201092026", read 02/01/0920); past its last digit they are
// refused. A year the program cannot mean is refused as it was typed, so a
// command that reads the box takes it for no date.
TEST(TqxEditButtonTeste, DataRedigitadaComFoco)
{
    struct Caso
    {
        const char *nome, *primeira;
        TClique onde;
        const char *segunda, *mostrada, *mensagem;
    } casos[] = {
        {"outra data a partir do início", "01092026", TClique::Inicio, "02082026", "02/08/2026", nullptr},
        {"outra data com barras a partir do início", "01/09/2026", TClique::Inicio, "02082026", "02/08/2026",
         nullptr},
        {"dia e mês digitados sobre os do início", "16/12/2026", TClique::Inicio, "0208", "02/08/2026", nullptr},
        {"algarismos depois da data", "01092026", TClique::Fim, "55", "01/09/2026", nullptr},
        {"ano antes de 1900", "", TClique::Fim, "31121899", "31121899", "\"31/12/1899\" não é uma data válida!"},
        {"primeiro dia de 1900", "", TClique::Fim, "01011900", "01/01/1900", nullptr},
        {"último dia de 2099", "", TClique::Fim, "31122099", "31/12/2099", nullptr},
        {"ano depois de 2099", "", TClique::Fim, "01012100", "01012100", "\"01/01/2100\" não é uma data válida!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *b = new TqxEditButton;
        b->SetEditType(etDate);
        b->SetControlType(ctCalendar);
        Tela t(b);
        t.Entra();
        QTest::keyClicks(b, QString::fromLatin1(c.primeira).remove(QLatin1Char('/')));
        if (QString::fromLatin1(c.primeira).contains(QLatin1Char('/'))) {
            // the separators as the box shows a date, typed by the user
            b->selectAll();
            b->insert(QString::fromLatin1(c.primeira));
        }
        QTest::mouseClick(b, Qt::LeftButton, {}, pontoDoClique(b, c.onde));
        ASSERT_TRUE(b->hasFocus());
        QTest::keyClicks(b, QString::fromLatin1(c.segunda));
        t.Sai();
        EXPECT_EQ(b->text(), QString::fromLatin1(c.mostrada));
        if (c.mensagem) {
            EXPECT_EQ(t.mensagens, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(b->hasFocus());
            EXPECT_FALSE(b->ValueDate().isValid());
        } else {
            EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('|').toStdString();
            EXPECT_EQ(b->ValueDate(), QDate::fromString(QString::fromLatin1(c.mostrada), QStringLiteral("dd/MM/yyyy")));
        }
    }
}

TEST(TqxEditButtonTeste, CalendarCancelledOnEmptyEditGivesToday)
{
    auto *b = new TqxEditButton;
    b->SetEditType(etDate);
    b->SetControlType(ctCalendar);
    Tela t(b);
    int cliques = 0;
    QObject::connect(b, &TqxEditButton::OnBtnClick, [&] { ++cliques; });
    t.Entra();
    QTimer::singleShot(50, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_Escape);
    });
    QTest::keyClick(b, Qt::Key_Down);
    EXPECT_EQ(b->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(cliques, 1);

    // Keys of a calendar edit.
    QTest::keyClick(b, Qt::Key_PageUp);
    EXPECT_EQ(b->text(), QStringLiteral("01/01/2024"));
    QTest::keyClick(b, Qt::Key_End);
    EXPECT_EQ(b->text(), QStringLiteral("31/03/2024"));
    QTest::keyClick(b, Qt::Key_PageDown);
    EXPECT_EQ(b->text(), QStringLiteral("31/12/2024"));
}

TEST(TqxEditButtonTeste, CalendarTakesKeyboardChoiceAndCommitsFloatWhenUnfocused)
{
    auto *b = new TqxEditButton;
    b->SetEditType(etDate);
    b->SetControlType(ctCalendar);
    Tela t(b);
    b->setText(QStringLiteral("31/01/2024"));
    t.Entra();
    QTimer::singleShot(50, [] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            QWidget *alvo = m->focusWidget() ? m->focusWidget() : m;
            QTest::keyClick(alvo, Qt::Key_PageDown);
            QTest::keyClick(alvo, Qt::Key_Return);
        }
    });
    b->BtnClick();
    EXPECT_EQ(b->text(), QStringLiteral("29/02/2024"));

    // A float button edit commits a text put in while it has no focus.
    TqxEditButton f;
    f.SetEditType(etFloat);
    f.SetEditPrecision(2);
    f.setText(QStringLiteral("1234,5"));
    EXPECT_EQ(f.text(), QStringLiteral("1.234,50"));
}

TEST(TqxComboBoxTeste, FocusEnterEscAndReaders)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *c = new TqxComboBox(&janela);
    auto *depois = new QLineEdit(&janela);
    l->addWidget(c);
    l->addWidget(depois);
    c->addItems({QStringLiteral("S"), QStringLiteral("N")});
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    c->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(c->Color(), c->ColorOnFocus());
    c->SetText(QStringLiteral("1.234,5"));
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_EQ(c->Text(), QStringLiteral("S"));
    c->SetText(QStringLiteral("1.234,5"));
    EXPECT_EQ(c->GetValueInteger(), 12345);
    EXPECT_DOUBLE_EQ(c->GetValueFloat(), 1234.5);
    c->SetEditPrecision(2);
    EXPECT_EQ(c->GetValueDecimal(), QStringLiteral("1234,50"));
    c->SetText(QStringLiteral("1,2,3"));
    EXPECT_THROW(c->GetValueDecimal(), EKelvaran);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(c->Color(), c->ColorOnExit());
    EXPECT_EQ(c->count(), 2) << "Enter adds nothing to the list";
}

// A list whose items carry a code: the first letters of the name show the
// item, and the name typed whole is the item once the box is left.
// An arrow key, or a choice by index, moves from the item the box shows,
// whatever set the text: a screen that put "Trabalhado" back in the box (the
// list left on "Indenizado") had Down go nowhere, the box keeping
// "Trabalhado".
TEST(TqxComboBoxTeste, SetaAndaDoItemMostrado)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *cb = new TqxComboBox(&janela);
    l->addWidget(cb);
    cb->addItems({QStringLiteral("Trabalhado"), QStringLiteral("Indenizado")});
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    cb->setCurrentIndex(1);
    cb->setCurrentText(QStringLiteral("Trabalhado"));
    cb->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cb, Qt::Key_Down);
    EXPECT_EQ(cb->currentText(), QStringLiteral("Indenizado"));
    cb->setCurrentText(QStringLiteral("Indenizado"));
    QTest::keyClick(cb, Qt::Key_Up);
    EXPECT_EQ(cb->currentText(), QStringLiteral("Trabalhado"));
    // and a choice by index of the item the list was left on
    cb->setCurrentIndex(1);
    cb->setCurrentText(QStringLiteral("Trabalhado"));
    cb->setCurrentIndex(1);
    EXPECT_EQ(cb->currentText(), QStringLiteral("Indenizado"));
}

TEST(TqxComboBoxTeste, NomeDepoisDoCodigoEscolheOItem)
{
    struct Caso
    {
        const char *digitado, *mostrado, *saida;
    } casos[] = {
        {"P", "3 - Parda", "3 - Parda"},
        {"Ne", "2 - Negra", "2 - Negra"},
        {"2", "2 - Negra", "2 - Negra"},
        {"Xy", "Xy", "Xy"}, // no item: the plain box leaves it to the screen
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        auto *cb = new TqxComboBox(&janela);
        auto *depois = new QLineEdit(&janela);
        l->addWidget(cb);
        l->addWidget(depois);
        cb->addItems({QStringLiteral("1 - Branca"), QStringLiteral("2 - Negra"), QStringLiteral("3 - Parda")});
        cb->SetText(QString());
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        cb->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(cb, QString::fromLatin1(c.digitado));
        EXPECT_EQ(cb->Text(), QString::fromLatin1(c.mostrado));
        depois->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(cb->Text(), QString::fromLatin1(c.saida));
    }
    EXPECT_EQ(qxEditInterno::NomeDoItem(QStringLiteral("07 Ensino Médio completo")), QStringLiteral("Ensino Médio completo"));
    EXPECT_EQ(qxEditInterno::NomeDoItem(QStringLiteral("COND - Condomínio")), QStringLiteral("Condomínio"));
    EXPECT_EQ(qxEditInterno::NomeDoItem(QStringLiteral("União Estável")), QString());
    EXPECT_EQ(qxEditInterno::NomeDoItem(QStringLiteral("SP")), QString());
}

// A number box whose exit loads a record reloads only when the user typed
// another number: leaving it again, or with the number the program put in,
// keeps what the screen shows.
TEST(TqxEditInteiro, SaidaComMudancaOnlyWhenTheTypedNumberChanged)
{
    auto *e = new TqxEditButton;
    e->SetEditType(etInteger);
    Tela t(e);
    int cargas = 0, saidas = 0;
    QObject::connect(e, &TqxEdit::OnSaidaComMudanca, [&] { ++cargas; });
    QObject::connect(e, &TqxEdit::OnExit, [&] { ++saidas; });
    auto digita = [&](const QString &texto) {
        t.Entra();
        e->selectAll();
        QTest::keyClicks(e, texto);
        t.Sai();
    };
    struct Passo
    {
        const char *acao;
        std::function<void()> faz;
        int cargas;
    };
    const Passo passos[] = {
        {"typed 5", [&] { digita(QStringLiteral("5")); }, 1},
        {"left again untouched", [&] { t.Entra(); t.Sai(); }, 1},
        {"the same number typed over", [&] { digita(QStringLiteral("5")); }, 1},
        {"07 typed, normalised to 7", [&] { digita(QStringLiteral("07")); }, 2},
        {"the program puts 9 in (a pick list)", [&] { e->setText(QStringLiteral("9")); t.Entra(); t.Sai(); }, 2},
        {"9 typed over the program's 9", [&] { digita(QStringLiteral("9")); }, 2},
        {"5 typed after the program's 9", [&] { digita(QStringLiteral("5")); }, 3},
        {"Esc puts the number back", [&] { t.Entra(); QTest::keyClicks(e, QStringLiteral("8")); QTest::keyClick(e, Qt::Key_Escape); t.Sai(); }, 3},
        {"the program empties the box (a screen's Limpar)", [&] { e->clear(); t.Entra(); t.Sai(); }, 3},
        {"the number loaded before typed again", [&] { digita(QStringLiteral("5")); }, 4},
    };
    for (const Passo &p : passos) {
        SCOPED_TRACE(p.acao);
        p.faz();
        EXPECT_EQ(cargas, p.cargas);
    }
    EXPECT_EQ(saidas, int(std::size(passos))); // OnExit itself fires on every exit
}
