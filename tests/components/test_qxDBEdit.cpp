// Data-aware edits: typing only while the record is edited or inserted,
// date completion on exit, the field's refusal keeping the focus.
#include "components/qxComum.h"
#include "components/qxDBEdit.h"
#include "tests/tabulacaoTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// One record in memory.
class FonteTeste : public TqxDataSource
{
public:
    TDataSetState estado = TDataSetState::dsBrowse;
    QMap<QString, QVariant> campos;
    int gravacoes = 0;
    QMap<QString, QMetaType> tipos;     // declared kinds, as an edit buffer knows them
    QMap<QString, QString> mascaras;
    TDataSetState State() const override { return estado; }
    QVariant FieldValue(const QString &f) const override { return campos.value(f); }
    QMetaType FieldType(const QString &f) const override { return tipos.value(f); }
    QString EditMask(const QString &f) const override { return mascaras.value(f); }
    void SetFieldValue(const QString &f, const QVariant &v) override
    {
        // Keep the field's type for a null.
        campos[f] = v.isNull() ? QVariant(campos.value(f).metaType()) : v;
        ++gravacoes;
        emit RecordChanged();
    }
    void Define(TDataSetState s)
    {
        estado = s;
        emit StateChanged();
    }
};

struct Tela {
    QWidget janela;
    FonteTeste fonte;
    TqxDBEdit *edit;
    QLineEdit *depois;
    QStringList mensagens;
    explicit Tela(TqxDBEdit *e, const QString &campo, const QVariant &valor)
    {
        qxDefineHojeTeste(QDate(2024, 3, 15));
        qxDefineMostraMensagem([this](const QString &m) { mensagens << m; });
        fonte.campos[campo] = valor;
        auto *l = new QVBoxLayout(&janela);
        edit = e;
        l->addWidget(edit);
        depois = new QLineEdit(&janela);
        l->addWidget(depois);
        edit->SetDataSource(&fonte);
        edit->SetDataField(campo);
        janela.show();
        janela.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    ~Tela()
    {
        qxDefineMostraMensagem({});
        qxDefineHojeTeste(QDate());
    }
};
}

TEST(TqxDBEditTeste, DateFieldInInsertState)
{
    struct Caso {
        const char *digitado;
        QVariant campo;
        bool aceita;
    };
    const Caso casos[] = {
        {"5", QDate(2024, 3, 5), true},
        {"", QVariant(QMetaType(QMetaType::QDate)), true},
        {"3102", QVariant(QMetaType(QMetaType::QDate)), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        Tela t(new TqxDBEdit, QStringLiteral("Dt_Admissao"), QVariant(QMetaType(QMetaType::QDate)));
        t.fonte.Define(TDataSetState::dsInsert);
        t.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t.edit, QString::fromLatin1(c.digitado));
        t.depois->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(t.fonte.campos.value(QStringLiteral("Dt_Admissao")), c.campo);
        if (c.aceita) {
            EXPECT_TRUE(t.mensagens.isEmpty());
            EXPECT_TRUE(t.depois->hasFocus());
        } else {
            // told as every date box tells it, naming the box (here by its
            // field: it has no caption)
            EXPECT_EQ(t.mensagens, QStringList{QStringLiteral(
                                       "O campo \"Dt_Admissao\" não aceita \"31/02/2024\": não é uma data válida!")});
            EXPECT_TRUE(t.edit->hasFocus());
            EXPECT_EQ(t.edit->selectedText(), QStringLiteral("31/02/2024"));
        }
    }
}

TEST(TqxDBEditTeste, BrowseStateIgnoresTypingAndWritesNothing)
{
    Tela t(new TqxDBEdit, QStringLiteral("Nome"), QStringLiteral("Maria"));
    int saidas = 0;
    QObject::connect(t.edit, &TqxDBEdit::OnExit, [&] { ++saidas; });
    t.edit->setFocus(Qt::TabFocusReason);
    const QColor cor = t.edit->Color();
    QTest::keyClicks(t.edit, QStringLiteral("xyz"));
    QTest::keyClick(t.edit, Qt::Key_Backspace);
    EXPECT_EQ(t.edit->text(), QStringLiteral("Maria"));
    QTest::keyClick(t.edit, Qt::Key_Return);
    EXPECT_TRUE(t.depois->hasFocus());
    EXPECT_EQ(t.fonte.gravacoes, 0);
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(t.edit->Color(), cor) << "the colour stays after a browse exit";

    // Editing: typing goes to the field on exit; Esc restores the entry text.
    t.fonte.Define(TDataSetState::dsEdit);
    t.edit->setFocus(Qt::TabFocusReason);
    t.edit->end(false);
    QTest::keyClicks(t.edit, QStringLiteral(" Silva"));
    QTest::keyClick(t.edit, Qt::Key_Return);
    EXPECT_EQ(t.fonte.campos.value(QStringLiteral("Nome")).toString(), QStringLiteral("Maria Silva"));
    EXPECT_EQ(saidas, 1);
    t.edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(t.edit, QStringLiteral("!!"));
    QTest::keyClick(t.edit, Qt::Key_Escape);
    EXPECT_EQ(t.edit->text(), QStringLiteral("Maria Silva"));
}

TEST(TqxDBEditTeste, UnboundEditMovesOnAnyKeyAndReadersFollowFieldType)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *solto = new TqxDBEdit(&janela);
    auto *depois = new QLineEdit(&janela);
    l->addWidget(solto);
    l->addWidget(depois);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    solto->setFocus();
    QTest::keyClick(solto, Qt::Key_A);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(solto->GetValueInteger(), 0);

    FonteTeste f;
    f.campos[QStringLiteral("Numero")] = 12;
    f.campos[QStringLiteral("Valor")] = 1234.5;
    f.campos[QStringLiteral("Data")] = QDate(2024, 1, 31);
    f.campos[QStringLiteral("Nome")] = QStringLiteral("12");
    TqxDBEdit e;
    e.SetDataSource(&f);
    e.SetDataField(QStringLiteral("Numero"));
    EXPECT_EQ(e.GetValueInteger(), 12);
    e.SetDataField(QStringLiteral("Valor"));
    EXPECT_DOUBLE_EQ(e.GetValueFloat(), 1234.5);
    EXPECT_EQ(e.GetValueInteger(), 0);
    e.SetDataField(QStringLiteral("Data"));
    EXPECT_EQ(e.GetValueInteger(), 45322);
    EXPECT_DOUBLE_EQ(e.GetValueFloat(), 45322.0);
    e.SetDataField(QStringLiteral("Nome"));
    EXPECT_EQ(e.GetValueInteger(), 0);
    e.setText(QStringLiteral("1.234,5"));
    EXPECT_EQ(e.GetValueDecimal(2), QStringLiteral("1234,50"));
    e.clear();
    EXPECT_EQ(e.GetValueDecimal(2), QStringLiteral("0,00"));
}

TEST(TqxDBComboBoxTeste, BrowseRestoresEditWrites)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *c = new TqxDBComboBox(&janela);
    auto *depois = new QLineEdit(&janela);
    l->addWidget(c);
    l->addWidget(depois);
    c->addItems({QStringLiteral("S"), QStringLiteral("N")});
    FonteTeste f;
    f.campos[QStringLiteral("Ativo")] = QStringLiteral("S");
    c->SetDataSource(&f);
    c->SetDataField(QStringLiteral("Ativo"));
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_N);
    EXPECT_EQ(c->Text(), QStringLiteral("S"));
    depois->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.gravacoes, 0);

    f.Define(TDataSetState::dsEdit);
    c->setFocus(Qt::TabFocusReason);
    c->SetText(QStringLiteral("N"));
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_TRUE(depois->hasFocus());
    EXPECT_EQ(f.campos.value(QStringLiteral("Ativo")).toString(), QStringLiteral("N"));
}

// A combo with a closed list (the states, the sexes) stores one of its items
// only: typed in any case it takes the item's own text; other text is
// refused when Tab leaves the box, with the field's caption in the message,
// the text selected, the focus kept and the field untouched. A combo whose
// list only suggests, or one without items, takes any text.
TEST(TqxDBComboBoxTeste, ListaFechadaGuardaSomenteSeusItens)
{
    const QStringList ufs = {"AC", "RJ", "SC", "SE", "SP"};
    const QStringList sexos = {"Masculino", "Feminino"};
    struct Caso
    {
        QStringList itens;
        bool aberta;
        const char *hint;
        const char *legenda; // a label naming the box, when it has no hint
        QString digitado;
        QVariant campo;     // the field after Tab
        QString recusa;     // the message, when refused
    };
    const QVariant vazio(QMetaType(QMetaType::QString));
    const Caso casos[] = {
        {ufs, false, "UF", nullptr, "SP", "SP", {}},
        {ufs, false, "UF", nullptr, "sp", "SP", {}},
        {ufs, false, "UF", nullptr, "São Paulo", vazio, "O campo \"UF\" não contém valor válido!"},
        {ufs, false, "UF", nullptr, "Sa", vazio, "O campo \"UF\" não contém valor válido!"},
        {ufs, false, "UF", nullptr, "", vazio, {}},
        {sexos, false, "Sexo;OBRIGATÓRIO", nullptr, "FEMININO", "Feminino", {}},
        {sexos, false, "Sexo;OBRIGATÓRIO", nullptr, "Mulher", vazio, "O campo \"Sexo\" não contém valor válido!"},
        {sexos, false, nullptr, "Sexo do empregador", "X", vazio,
         "O campo \"Sexo do empregador\" não contém valor válido!"},
        {{"02 Despedida sem justa causa, pelo empregador"}, true, "Motivo", nullptr, "Morte", "Morte", {}},
        {{}, false, "Função", nullptr, "Cozinheira", "Cozinheira", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado.toStdString() + " em " + c.itens.join(',').toStdString());
        QStringList mensagens;
        qxDefineMostraMensagem([&](const QString &m) { mensagens << m; });
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        if (c.legenda)
            l->addWidget(new QLabel(QString::fromUtf8(c.legenda), &janela));
        auto *combo = new TqxDBComboBox(&janela);
        auto *depois = new QLineEdit(&janela);
        l->addWidget(combo);
        l->addWidget(depois);
        if (c.legenda)
            static_cast<QLabel *>(l->itemAt(0)->widget())->setBuddy(combo);
        combo->addItems(c.itens);
        combo->SetListaAberta(c.aberta);
        if (c.hint)
            combo->setProperty("Hint", QString::fromUtf8(c.hint));
        FonteTeste f;
        f.campos[QStringLiteral("Campo")] = vazio;
        combo->SetDataSource(&f);
        combo->SetDataField(QStringLiteral("Campo"));
        f.Define(TDataSetState::dsInsert);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

        combo->setFocus(Qt::TabFocusReason);
        kvtest::Digita(QApplication::focusWidget(), c.digitado);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QVariant campo = f.campos.value(QStringLiteral("Campo"));
        EXPECT_EQ(campo.toString(), c.campo.toString());
        EXPECT_EQ(campo.isNull(), c.campo.isNull());
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            EXPECT_TRUE(depois->hasFocus());
            EXPECT_EQ(combo->currentText(), c.campo.toString());
            EXPECT_FALSE(combo->TextoRecusado());
            continue;
        }
        EXPECT_EQ(mensagens, QStringList{c.recusa});
        EXPECT_TRUE(combo->hasFocus());
        EXPECT_TRUE(combo->TextoRecusado());
        EXPECT_EQ(combo->lineEdit()->selectedText(), combo->currentText());

        // corrected, it goes on
        mensagens.clear();
        kvtest::Digita(QApplication::focusWidget(), c.itens.first());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_EQ(f.campos.value(QStringLiteral("Campo")).toString(), c.itens.first());
        EXPECT_TRUE(depois->hasFocus());
        EXPECT_FALSE(combo->TextoRecusado());
        qxDefineMostraMensagem({});
    }
}

// A text longer than the box shows its beginning once the box is left, as
// when the record brings it: an item chosen with the arrow keys showed its
// last words, its code and start scrolled out ("...té 24 anos").
TEST(TqxDBComboBoxTeste, TextoLongoMostraOComeco)
{
    const QString longo = QStringLiteral("04 - Filho(a) ou enteado(a) universitário(a) ou cursando escola técnica "
                                         "de 2º grau, até 24 (vinte e quatro) anos");
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *c = new TqxDBComboBox(&janela);
    auto *depois = new QLineEdit(&janela);
    c->setFixedWidth(200);
    l->addWidget(c);
    l->addWidget(depois);
    c->addItems({QStringLiteral("03 - Filho(a) ou enteado(a) até 21 (vinte e um) anos"), longo});
    FonteTeste f;
    f.campos[QStringLiteral("Tipo")] = QVariant(QMetaType(QMetaType::QString));
    c->SetDataSource(&f);
    c->SetDataField(QStringLiteral("Tipo"));
    f.Define(TDataSetState::dsInsert);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    c->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentText(), longo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(depois->hasFocus());
    EXPECT_EQ(f.campos.value(QStringLiteral("Tipo")).toString(), longo);
    EXPECT_EQ(c->lineEdit()->cursorPosition(), 0);
    // brought by the record while the box has no focus
    c->lineEdit()->setCursorPosition(longo.size());
    f.campos[QStringLiteral("Tipo")] = longo;
    c->LoadField();
    EXPECT_EQ(c->lineEdit()->cursorPosition(), 0);
}

// A new record's date is a plain null: the kind the source declares still
// makes the box complete typed digits (the leave registers dropped them).
TEST(TqxDBEditTeste, DeclaredDateKindCompletesDigitsOfANullField)
{
    struct Caso
    {
        const char *digitado;
        QDate data;
    };
    const Caso casos[] = {{"10012024", QDate(2024, 1, 10)}, {"5", QDate(2024, 3, 5)}, {"0102", QDate(2024, 2, 1)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        auto *e = new TqxDBEditButton;
        e->SetControlType(ctCalendar);
        Tela t(e, QStringLiteral("Dt_Inicio"), QVariant());
        t.fonte.tipos[QStringLiteral("Dt_Inicio")] = QMetaType::fromType<QDate>();
        t.fonte.Define(TDataSetState::dsInsert);
        t.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t.edit, QString::fromLatin1(c.digitado));
        QTest::keyClick(t.edit, Qt::Key_Tab);
        EXPECT_EQ(t.fonte.campos.value(QStringLiteral("Dt_Inicio")).toDate(), c.data);
        EXPECT_EQ(t.edit->text(), c.data.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(t.mensagens.isEmpty());
    }
}

// The digits typed into a date box of a record being edited are the date,
// after a click anywhere and after Home filled in the month's first day
// (the box took the digits after that date, "0103202420102026"); the user's
// own typing stops at a date's ten characters.
TEST(TqxDBEditTeste, DigitosSaoADataDepoisDoCliqueEDoHome)
{
    struct Caso
    {
        const char *nome;
        QVariant valor;
        bool home;
        const char *digitos;
        QDate data;
    } casos[] = {
        {"caixa vazia e Home", QVariant(), true, "20102026", QDate(2026, 10, 20)},
        {"data do registro", QDate(2026, 12, 16), false, "01092026", QDate(2026, 9, 1)},
        {"data do registro e Home", QDate(2026, 12, 16), true, "01092026", QDate(2026, 9, 1)},
        {"digitado além da data", QVariant(), false, "10/01/20249", QDate(2024, 1, 10)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *e = new TqxDBEditButton;
        e->SetControlType(ctCalendar);
        Tela t(e, QStringLiteral("Dt_Inicio"), c.valor);
        t.fonte.tipos[QStringLiteral("Dt_Inicio")] = QMetaType::fromType<QDate>();
        t.fonte.Define(TDataSetState::dsEdit);
        QTest::mouseClick(t.edit, Qt::LeftButton, {}, QPoint(t.edit->width() / 3, t.edit->height() / 2));
        ASSERT_TRUE(t.edit->hasFocus());
        if (c.home)
            QTest::keyClick(t.edit, Qt::Key_Home);
        QTest::keyClicks(t.edit, QString::fromLatin1(c.digitos));
        QTest::keyClick(t.edit, Qt::Key_Tab);
        EXPECT_EQ(t.fonte.campos.value(QStringLiteral("Dt_Inicio")).toDate(), c.data);
        EXPECT_EQ(t.edit->text(), c.data.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('|').toStdString();
    }
}

// A record's date typed again while its box has the focus: the digits typed
// from a click left of the date replace it (they went in front of it and the
// field took 02/01/0920); a year the program cannot mean is refused, the box
// keeps the focus and the field its value.
TEST(TqxDBEditTeste, DataRedigitadaComFocoEAnoForaDoPrograma)
{
    struct Caso
    {
        const char *nome, *primeira, *segunda;
        QDate campo;
        const char *mensagem;
    } casos[] = {
        {"outra data à esquerda", "01092026", "02082026", QDate(2026, 8, 2), nullptr},
        {"ano antes de 1900", "", "01010920", QDate(2024, 1, 10),
         "O campo \"Dt_Inicio\" não aceita \"01/01/0920\": não é uma data válida!"},
        {"ano depois de 2099", "", "01012100", QDate(2024, 1, 10),
         "O campo \"Dt_Inicio\" não aceita \"01/01/2100\": não é uma data válida!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto *e = new TqxDBEditButton;
        e->SetControlType(ctCalendar);
        Tela t(e, QStringLiteral("Dt_Inicio"), QDate(2024, 1, 10));
        t.fonte.tipos[QStringLiteral("Dt_Inicio")] = QMetaType::fromType<QDate>();
        t.fonte.Define(TDataSetState::dsEdit);
        t.edit->setFocus(Qt::TabFocusReason);
        t.edit->selectAll();
        QTest::keyClicks(t.edit, QString::fromLatin1(c.primeira));
        QTest::mouseClick(t.edit, Qt::LeftButton, {}, QPoint(2, t.edit->height() / 2));
        ASSERT_TRUE(t.edit->hasFocus());
        QTest::keyClicks(t.edit, QString::fromLatin1(c.segunda));
        t.depois->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(t.fonte.campos.value(QStringLiteral("Dt_Inicio")).toDate(), c.campo);
        if (c.mensagem) {
            EXPECT_EQ(t.mensagens, QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_TRUE(t.edit->hasFocus());
            EXPECT_TRUE(t.edit->TextoRecusado());
        } else {
            EXPECT_TRUE(t.mensagens.isEmpty()) << t.mensagens.join('|').toStdString();
            EXPECT_EQ(t.edit->text(), c.campo.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
}

// A document number is typed and shown through its mask and stored as its
// digits, whether the user types the separators or not.
TEST(TqxDBEditTeste, MaskShowsSeparatorsAndStoresDigits)
{
    struct Caso
    {
        const char *mascara, *digitado, *mostrado, *guardado;
    };
    const Caso casos[] = {
        {"999\\.999\\.999\\-99;0; ", "52998224725", "529.982.247-25", "52998224725"},
        {"999\\.999\\.999\\-99;0; ", "529.982.247-25", "529.982.247-25", "52998224725"},
        {"99999\\-999;0; ", "01310100", "01310-100", "01310100"},
        {"9\\.999\\.999\\.999\\-9;0; ", "12345678901", "1.234.567.890-1", "12345678901"},
        {"999\\.999\\.999\\-99;0; ", "", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        Tela t(new TqxDBEdit, QStringLiteral("CPF"), QVariant());
        t.fonte.mascaras[QStringLiteral("CPF")] = QString::fromLatin1(c.mascara);
        t.fonte.Define(TDataSetState::dsInsert);
        t.edit->LoadField();
        t.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t.edit, QString::fromLatin1(c.digitado));
        QTest::keyClick(t.edit, Qt::Key_Tab);
        EXPECT_EQ(t.edit->Text(), QString::fromLatin1(c.guardado));
        EXPECT_EQ(t.fonte.campos.value(QStringLiteral("CPF")).toString(), QString::fromLatin1(c.guardado));
        if (*c.mostrado) {
            EXPECT_EQ(t.edit->displayText(), QString::fromLatin1(c.mostrado));
        }
        // the stored digits come back through the mask when the record is browsed
        t.fonte.Define(TDataSetState::dsBrowse);
        if (*c.mostrado) {
            EXPECT_EQ(t.edit->displayText(), QString::fromLatin1(c.mostrado));
        }
        EXPECT_EQ(t.edit->Text(), QString::fromLatin1(c.guardado));
    }
}

// A box the user cannot type into looks so in any theme and is passed over
// by Tab; a box that can be typed into keeps a readable text on its colour.
TEST(TqxDBEditTeste, DisabledAndReadOnlyLookSoAndReadOnlyIsNoTabStop)
{
    const QPalette original = QApplication::palette();
    QPalette escuro(QColor(110, 92, 78), QColor(92, 76, 64)); // a dark theme
    escuro.setColor(QPalette::Text, QColor(242, 232, 220));
    escuro.setColor(QPalette::Base, QColor(62, 50, 42));
    for (const QPalette &tema : {original, escuro}) {
        QApplication::setPalette(tema);
        Tela t(new TqxDBEdit, QStringLiteral("Motivo"), QStringLiteral("x"));
        // the box's colour off focus (a browsing box keeps its focus colour
        // after the focus leaves, so the window's first focus must not count)
        t.edit->SetColor(qxCores::clWindow());
        const QColor janela = tema.color(QPalette::Active, QPalette::Window);
        const QColor editavel = t.edit->palette().color(QPalette::Active, QPalette::Base);
        EXPECT_EQ(editavel, tema.color(QPalette::Active, QPalette::Base)) << "clWindow is the theme's edit colour";
        EXPECT_TRUE(t.edit->focusPolicy() & Qt::TabFocus);

        t.edit->setReadOnly(true);
        EXPECT_EQ(t.edit->palette().color(QPalette::Active, QPalette::Base), janela);
        EXPECT_FALSE(t.edit->focusPolicy() & Qt::TabFocus);
        t.edit->setReadOnly(false);
        EXPECT_EQ(t.edit->palette().color(QPalette::Active, QPalette::Base), editavel);
        EXPECT_TRUE(t.edit->focusPolicy() & Qt::TabFocus);

        t.edit->setEnabled(false);
        EXPECT_EQ(t.edit->palette().color(QPalette::Disabled, QPalette::Base), janela);
        EXPECT_NE(janela, editavel);

        // a required box's light colour gets dark text on the dark theme
        t.edit->setEnabled(true);
        t.edit->SetColor(qxCores::clInfoBk());
        const QColor texto = t.edit->palette().color(QPalette::Active, QPalette::Text);
        EXPECT_LT(qGray(texto.rgb()), 100) << "text " << texto.name().toStdString();
    }
    QApplication::setPalette(original);
}
