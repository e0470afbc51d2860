// Data-aware edits: typing only while the record is edited or inserted,
// date completion on exit, the field's refusal keeping the focus.
#include "components/qxComum.h"
#include "components/qxDBEdit.h"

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
    TDataSetState State() const override { return estado; }
    QVariant FieldValue(const QString &f) const override { return campos.value(f); }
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
            EXPECT_EQ(t.mensagens, QStringList{QStringLiteral("'31/02/2024' não é uma data válida")});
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
