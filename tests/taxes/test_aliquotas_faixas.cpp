// The band-table editors and their engine on both engines: recall of the
// table in force, insert, change and delete by start month, band chaining,
// the replacement of a stored table in one transaction and only after a
// question, and the screen's modes (typed values kept, no save while viewing,
// every stored band shown); a new table typed by keyboard, band by band.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/tabulacaoTeste.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "taxes/uAliquotasFaixas.h"
#include "taxes/uTabelasFaixas.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QSqlQuery>
#include <QToolButton>
#include <QApplication>
#include <QImage>
#include <QSqlRecord>
#include <QtTest/QTest>
#include <functional>
#include <limits>

using kvtest::TesteDoisMotores;

namespace {

// The rows of a band table, one text per row: "date band start end value [extra...]".
QStringList linhas(TfdmKelvaran &dm, const QString &tabela, const QString &colunas)
{
    QStringList r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Data, Faixa, ") + colunas + QStringLiteral(" from ") + tabela
                             + QStringLiteral(" order by Data, Faixa"));
    while (q.next()) {
        QStringList l = {DataDeValor(q.value(0)).toString("dd/MM/yyyy"), q.value(1).toString()};
        for (int i = 2; i < q.record().count(); ++i)
            l << QString::number(q.value(i).toDouble(), 'f', 2);
        r << l.join(' ');
    }
    return r;
}

TTabelaFaixas tabelaIR(const QDate &data, double aliquota1, double deducao1 = 0)
{
    TTabelaFaixas t;
    t.Data = data;
    t.Faixas[0] = {true, 2259.21, 2826.65, aliquota1, deducao1};
    t.Faixas[1] = {true, 2826.66, 3751.05, 15, 381.44};
    t.ValorTabela1 = 189.59;
    t.ValorTabela2 = 564.80;
    return t;
}

} // namespace

class TabelasFaixas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm(), {"IR_Faixas", "INSS_Faixas", "SF_Faixas", "Sal_Reg"});
        mensagens.clear();
        respostas.clear();
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            if (tipo == TTipoMensagem::mtConfirmation && !respostas.isEmpty())
                return respostas.takeFirst();
            return padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    QStringList mensagens;
    QList<int> respostas;
};

// The engine: the table in force is the latest on or before the month, a
// save replaces only its own month, zero-rate bands are not stored, the
// values reach the table rounded to cents, and delete removes one table.
TEST_P(TabelasFaixas, MotorGravaRecuperaEExcluiPorMes)
{
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, tabelaIR(QDate(2024, 2, 1), 7.5, 169.44));
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, tabelaIR(QDate(2025, 5, 17), 7.5, 182.16)); // day ignored
    TTabelaFaixas isenta = tabelaIR(QDate(2023, 5, 1), 0);
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, isenta);
    EXPECT_EQ(linhas(dm(), "IR_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao, Vr_Dependente, Vr_Deducao_Simples"),
              QStringList({"01/05/2023 2 2826.66 3751.05 15.00 381.44 189.59 564.80",
                           "01/02/2024 1 2259.21 2826.65 7.50 169.44 189.59 564.80",
                           "01/02/2024 2 2826.66 3751.05 15.00 381.44 189.59 564.80",
                           "01/05/2025 1 2259.21 2826.65 7.50 182.16 189.59 564.80",
                           "01/05/2025 2 2826.66 3751.05 15.00 381.44 189.59 564.80"}));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas where Ano = 2025 and Mes = 5"), 2);

    const struct
    {
        QDate referencia;
        QDate esperada;
    } casos[] = {{QDate(2023, 4, 1), QDate()},           {QDate(2023, 5, 1), QDate(2023, 5, 1)},
                 {QDate(2024, 12, 1), QDate(2024, 2, 1)}, {QDate(2025, 4, 30), QDate(2024, 2, 1)},
                 {QDate(2025, 5, 1), QDate(2025, 5, 1)},  {QDate(2030, 1, 1), QDate(2025, 5, 1)}};
    for (const auto &c : casos) {
        const auto t = RecuperaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, c.referencia);
        EXPECT_EQ(t ? t->Data : QDate(), c.esperada) << c.referencia.toString("dd/MM/yyyy").toStdString();
    }
    const auto t = *RecuperaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, QDate(2025, 6, 1));
    EXPECT_TRUE(t.Faixas[0].Armazenada);
    EXPECT_DOUBLE_EQ(t.Faixas[0].Deducao, 182.16);
    EXPECT_FALSE(t.Faixas[2].Armazenada);
    EXPECT_DOUBLE_EQ(t.ValorTabela2, 564.80);

    // a save of a month replaces that month only
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, tabelaIR(QDate(2024, 2, 1), 8.004999, 1.005));
    EXPECT_EQ(dm().ComandoSelectDbl("select Aliquota from IR_Faixas where Data = ? and Faixa = 1", {QDate(2024, 2, 1)}),
              8.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 5);

    EXPECT_EQ(ExcluiTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, QDate(2024, 2, 1)), 2);
    EXPECT_EQ(RecuperaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, QDate(2025, 1, 1))->Data, QDate(2023, 5, 1));

    // INSS and family allowance: their own columns
    TTabelaFaixas inss;
    inss.Data = QDate(2025, 1, 1);
    inss.Faixas[0] = {true, 0, 1518, 7.5, 0};
    inss.Faixas[1] = {true, 1518.01, 2793.88, 9, 0};
    inss.ValorTabela1 = 8;
    inss.ValorTabela2 = 1518;
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, inss);
    EXPECT_EQ(linhas(dm(), "INSS_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo"),
              QStringList({"01/01/2025 1 0.00 1518.00 7.50 8.00 1518.00",
                           "01/01/2025 2 1518.01 2793.88 9.00 8.00 1518.00"}));
    TTabelaFaixas sf;
    sf.Data = QDate(2025, 1, 1);
    sf.Faixas[0] = {true, 0, 1906.04, 65, 0};
    sf.Faixas[1] = {true, 1906.05, 5000, 0, 0}; // no quota: not stored
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::SalarioFamilia, sf);
    EXPECT_EQ(linhas(dm(), "SF_Faixas", "Vr_Inicial, Vr_Final, Vr_Salario_Familia"),
              QStringList({"01/01/2025 1 0.00 1906.04 65.00"}));
}

// A save that fails part-way leaves the stored table as it was.
TEST_P(TabelasFaixas, GravacaoQueFalhaDeixaATabelaAnterior)
{
    GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, tabelaIR(QDate(2024, 2, 1), 7.5, 169.44));
    const QStringList antes = linhas(dm(), "IR_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao");
    kvtest::FalhaProvocada(dm(), "FALHA_FAIXA2", "IR_Faixas", "INSERT", "NEW.Faixa = 2");
    try {
        GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, tabelaIR(QDate(2024, 2, 1), 9, 1));
        ADD_FAILURE() << "a gravação deveria falhar";
    } catch (const EKelvaran &e) {
        // the step, then the cause
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Erro ao gravar dados! A tabela IR_Faixas recusou um dos valores."));
    }
    EXPECT_EQ(linhas(dm(), "IR_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao"), antes);
    kvtest::RemoveFalha(dm(), "FALHA_FAIXA2");

    // a value that is no number is refused before anything is written
    TTabelaFaixas t = tabelaIR(QDate(2024, 2, 1), 9, 1);
    t.Faixas[1].Final = std::numeric_limits<double>::infinity();
    EXPECT_THROW(GravaTabelaFaixas(dm(), TTipoTabelaFaixas::IRRF, t), EKelvaran);
    EXPECT_EQ(linhas(dm(), "IR_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao"), antes);
}

// ---- the screen ---------------------------------------------------------------------

// Insert, chaining, save, recall by month, change under its own month
// (no question), change moved onto another stored month (question), delete.
TEST_P(TabelasFaixas, EditorIRInsereAlteraEExclui)
{
    TfAliquotasIR tela(nullptr, &dm());
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Registrar Alíquotas IR"));
    EXPECT_FALSE(tela.btnGravar->isEnabled());
    EXPECT_FALSE(tela.mnuGravar->isEnabled()); // the menu cannot save while viewing
    EXPECT_TRUE(tela.lbReferencia->text().isEmpty());
    EXPECT_FALSE(tela.edIniFaixa[0]->isVisible());

    tela.mnuInserirClick();
    EXPECT_TRUE(tela.Editando());
    EXPECT_TRUE(tela.mnuGravar->isEnabled());
    tela.edMes->setText("5");
    tela.edAno->setText("2025");
    const struct
    {
        int faixa;
        QString ini, fim, aliq, ded;
    } faixas[] = {{1, "2428,81", "2826,65", "7,5", "182,16"},
                  {2, "", "3751,05", "15", "394,16"},
                  {3, "", "4664,68", "22,5", "675,49"},
                  {4, "", "999999999,99", "27,5", "0"}};
    for (const auto &f : faixas) {
        const QString n = QString::number(f.faixa);
        if (!f.ini.isEmpty())
            tela.edIniFaixa[f.faixa - 1]->setText(f.ini);
        // each keystroke of an end value gives the next band its start
        tela.edFimFaixa[f.faixa - 1]->setFocus();
        tela.edFimFaixa[f.faixa - 1]->clear();
        QTest::keyClicks(tela.edFimFaixa[f.faixa - 1], f.fim);
        if (f.faixa == 1) {
            // a digit typed in the middle and taken back: the caret stays where the user put it
            TqxEdit *fim = tela.edFimFaixa[0];
            fim->setCursorPosition(2);
            QTest::keyClick(fim, Qt::Key_9);
            EXPECT_EQ(tela.edIniFaixa[1]->text(), " 28.926,66");
            EXPECT_EQ(fim->cursorPosition(), 3);
            QTest::keyClick(fim, Qt::Key_Backspace);
            EXPECT_EQ(fim->cursorPosition(), 2);
            EXPECT_EQ(fim->text(), "2826,65");
        }
        tela.edValorFaixa[f.faixa - 1]->setText(f.aliq);
        tela.edDedFaixa[f.faixa - 1]->setText(f.ded);
    }
    EXPECT_EQ(tela.edIniFaixa[1]->text(), "  2.826,66");
    EXPECT_EQ(tela.edIniFaixa[2]->text(), "  3.751,06");
    EXPECT_EQ(tela.edIniFaixa[3]->text(), "  4.664,69");
    tela.edTabela1->setText("189,59");
    tela.edTabela2->setText("607,20");

    // activating the window while typing keeps what was typed
    tela.FormActivate();
    EXPECT_EQ(tela.edDedFaixa[3]->text(), "0");
    EXPECT_TRUE(tela.Editando());

    tela.mnuGravarClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_FALSE(tela.Editando());
    EXPECT_EQ(tela.lbReferencia->text(), QString::fromUtf8("Referência (início da vigência das alíquotas): 05/2025"));
    // band 4 has a rate and no deduction: stored and shown
    EXPECT_TRUE(tela.edIniFaixa[3]->isVisible());
    EXPECT_EQ(tela.edDedFaixa[3]->text(), "      0,00");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas where Data = ?", {QDate(2025, 5, 1)}), 4);
    EXPECT_EQ(dm().ComandoSelectDbl("select Vr_Final from IR_Faixas where Faixa = 4"), 999999999.99);

    // a month after it shows it, with its own start month
    tela.edMes->setText("8");
    tela.mnuRecuperarClick();
    EXPECT_EQ(tela.mmBase, 5);
    EXPECT_TRUE(tela.lbReferencia->text().endsWith("05/2025"));

    // change under its own month: no question; the reference fields go back to 08
    tela.mnuAlterarClick();
    EXPECT_EQ(tela.edMes->text(), "05");
    tela.edDedFaixa[0]->setText("200,00");
    tela.mnuGravarClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(tela.edMes->text(), "8");
    EXPECT_EQ(dm().ComandoSelectDbl("select Vr_Deducao from IR_Faixas where Faixa = 1"), 200.0);

    // an insert onto a stored month asks first; No keeps the stored table
    tela.mnuInserirClick();
    tela.edMes->setText("5");
    tela.edAno->setText("2025");
    tela.edFimFaixa[0]->setText("100,00");
    tela.edValorFaixa[0]->setText("1");
    respostas = {mrNo};
    tela.mnuGravarClick();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], QString::fromUtf8("Já existe uma tabela com início em 05/2025. Deseja substituí-la?"));
    EXPECT_TRUE(tela.Editando());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 4);
    respostas = {mrYes};
    tela.mnuGravarClick();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 1);

    // delete removes the table shown, after its question
    mensagens.clear();
    respostas = {mrYes};
    tela.mnuExcluirClick();
    EXPECT_EQ(mensagens, QStringList({"Eliminar o registro?"}));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 0);
    EXPECT_TRUE(tela.lbReferencia->text().isEmpty());
    EXPECT_FALSE(tela.edIniFaixa[0]->isVisible());
}

// The INSS and family-allowance editors: their fields, the first start not
// typed, the family allowance's year floor of 2013 (a year before it
// refused), a zero quota not stored.
TEST_P(TabelasFaixas, EditoresINSSESalarioFamilia)
{
    {
        TfAliquotasINSS tela(nullptr, &dm());
        tela.show();
        QApplication::processEvents();
        EXPECT_TRUE(tela.edIniFaixa[0]->isReadOnly());
        ASSERT_NE(tela.findChild<TqxEdit *>("edSalarioMinimo"), nullptr);
        tela.mnuInserirClick();
        tela.edMes->setText("1");
        tela.edAno->setText("2025");
        tela.edFimFaixa[0]->setText("1.518,00");
        tela.edValorFaixa[0]->setText("7,5");
        tela.edFimFaixa[1]->setText("2.793,88");
        tela.edValorFaixa[1]->setText("9");
        tela.findChild<TqxEdit *>("edSalarioMinimo")->setText("1.518,00");
        tela.findChild<TqxEdit *>("edAliqPatronal")->setText("8");
        tela.mnuGravarClick();
        EXPECT_EQ(linhas(dm(), "INSS_Faixas", "Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo"),
                  QStringList({"01/01/2025 1 0.00 1518.00 7.50 8.00 1518.00",
                               "01/01/2025 2 1518.01 2793.88 9.00 8.00 1518.00"}));
    }
    TfSalarioFamilia tela(nullptr, &dm());
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.windowTitle(), QString::fromUtf8("Registrar Salário-Família"));
    ASSERT_NE(tela.findChild<TqxEdit *>("edSFFaixa1"), nullptr);
    // a year before the tables' first is refused as typed, naming the first
    // year accepted (it became 2013 without a word)
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.edMes->setText("3");
    tela.edAno->setFocus();
    tela.edAno->selectAll();
    mensagens.clear();
    QTest::keyClicks(tela.edAno, "2010");
    QTest::keyClick(tela.edAno, Qt::Key_Tab);
    EXPECT_EQ(tela.edAno->text(), "2010");
    EXPECT_TRUE(tela.edAno->hasFocus());
    EXPECT_EQ(mensagens, QStringList{"Registrar Salário-Família: o ano 2010 não é aceito. O primeiro ano aceito é 2013."});
    tela.edAno->selectAll();
    QTest::keyClicks(tela.edAno, "2013");
    QTest::keyClick(tela.edAno, Qt::Key_Tab);
    EXPECT_EQ(mensagens.size(), 1);
    tela.mnuInserirClick();
    tela.edMes->setText("1");
    tela.edAno->setText("2025");
    tela.edFimFaixa[0]->setText("1.000,00");
    EXPECT_EQ(tela.edIniFaixa[1]->text(), "  1.000,01");
    tela.edValorFaixa[0]->setText("65,00");
    tela.edFimFaixa[1]->setText("2.000,00");
    tela.mnuGravarClick();
    EXPECT_EQ(linhas(dm(), "SF_Faixas", "Vr_Inicial, Vr_Final, Vr_Salario_Familia"),
              QStringList({"01/01/2025 1 0.00 1000.00 65.00"}));
    EXPECT_FALSE(tela.edIniFaixa[1]->isVisible());
}

// A typed table that makes no sense is refused with a message naming the
// box, the focus on it and nothing stored: a rate outside 0-100 %, a band
// that ends below its start or overlaps the one before, a box that does not
// read as a number. "7.50" reads as 7,50.
TEST_P(TabelasFaixas, EditorRecusaTabelaSemSentido)
{
    TfAliquotasIR tela(nullptr, &dm());
    tela.show();
    QApplication::processEvents();
    const auto digita = [&tela] {
        tela.mnuInserirClick();
        tela.edMes->setText("5");
        tela.edAno->setText("2025");
        tela.edIniFaixa[0]->setText("2.428,81");
        tela.edFimFaixa[0]->setText("2.826,65");
        tela.edValorFaixa[0]->setText("7,50");
        tela.edDedFaixa[0]->setText("182,16");
        tela.edFimFaixa[1]->setText("3.751,05");
        tela.edValorFaixa[1]->setText("15,00");
        tela.edDedFaixa[1]->setText("394,16");
    };
    const struct
    {
        const char *nome;
        std::function<TqxEdit *(TfAliquotasIR &)> caixa;
        QString texto;
        QString mensagem;
    } casos[] = {
        {"aliquota negativa", [](TfAliquotasIR &t) { return t.edValorFaixa[0]; }, "-7,50",
         "Faixa 1: a alíquota (-7,50) deve estar entre 0 e 100%."},
        {"aliquota acima de 100", [](TfAliquotasIR &t) { return t.edValorFaixa[0]; }, "750",
         "Faixa 1: a alíquota (750,00) deve estar entre 0 e 100%."},
        {"fim abaixo do inicio", [](TfAliquotasIR &t) { return t.edFimFaixa[1]; }, "2.000,00",
         "Faixa 2: o valor final (2.000,00) é menor que o valor inicial (2.826,66)."},
        {"sobreposta", [](TfAliquotasIR &t) { return t.edIniFaixa[1]; }, "2.800,00",
         "Faixa 2: o valor inicial (2.800,00) deve ser o valor final da faixa 1 mais 0,01 (2.826,66)."},
        {"texto", [](TfAliquotasIR &t) { return t.edValorFaixa[1]; }, "abc",
         "O campo \"Alíquota (%)\" da faixa 2 não contém valor válido!"},
        {"abatimento", [](TfAliquotasIR &t) { return t.edTabela1; }, "1,2,3",
         "O campo \"Abatimento por dependente\" não contém valor válido!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        digita();
        TqxEdit *caixa = c.caixa(tela);
        caixa->setText(c.texto);
        mensagens.clear();
        tela.mnuGravarClick();
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_TRUE(tela.Editando());
        EXPECT_EQ(tela.focusWidget(), caixa);
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 0);
        tela.btnCancelarClick();
    }
    // a point before two digits is the decimal separator
    digita();
    tela.edValorFaixa[0]->setText("7.50");
    mensagens.clear();
    tela.mnuGravarClick();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas(dm(), "IR_Faixas", "Aliquota"), QStringList({"01/05/2025 1 7.50", "01/05/2025 2 15.00"}));

    // the INSS employer's rate
    TfAliquotasINSS inss(nullptr, &dm());
    inss.show();
    inss.mnuInserirClick();
    inss.edMes->setText("1");
    inss.edAno->setText("2025");
    inss.edFimFaixa[0]->setText("1.518,00");
    inss.edValorFaixa[0]->setText("7,5");
    inss.findChild<TqxEdit *>("edAliqPatronal")->setText("150");
    mensagens.clear();
    inss.mnuGravarClick();
    EXPECT_EQ(mensagens, QStringList{"A alíquota do empregador (150,00) deve estar entre 0 e 100%."});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from INSS_Faixas"), 0);
}

// Opened inside a tabbed area at 12/2026 (no window activation of its
// own), the IR and INSS editors show the tables in force with no key
// pressed.
TEST_P(TabelasFaixas, EditoresAbertosNaAreaDeTelasMostramATabelaEmVigor)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    kvtest::importaInicio(dm());
    DefineHojeTeste(QDate(2026, 12, 10));
    QMainWindow janela;
    auto *area = new QMdiArea(&janela);
    janela.setCentralWidget(area);
    janela.resize(1000, 700);
    janela.show();
    QApplication::processEvents();
    auto *ir = new TfAliquotasIR(nullptr, &dm());
    area->addSubWindow(ir)->show();
    auto *inss = new TfAliquotasINSS(nullptr, &dm());
    area->addSubWindow(inss)->show();
    QApplication::processEvents();
    EXPECT_EQ(ir->edMes->text(), "12");
    EXPECT_EQ(ir->lbReferencia->text(), QString::fromUtf8("Referência (início da vigência das alíquotas): 05/2025"));
    EXPECT_EQ(ir->edDedFaixa[3]->text(), "    908,73");
    EXPECT_EQ(inss->lbReferencia->text(), QString::fromUtf8("Referência (início da vigência das alíquotas): 01/2026"));
    EXPECT_EQ(inss->edFimFaixa[3]->text(), "  8.475,55");
    EXPECT_EQ(inss->edTabela2->text(), "  1.621,00");
    area->closeAllSubWindows();
    DefineHojeTeste(QDate());
}

// A reference outside the tables, typed in the three editors (one code):
// "Mês" 13 is refused once, naming the screen, the focus kept in it and the
// table shown kept (the message came twice and the bands emptied); a year
// before the tables' first is refused naming that year (it said
// "\"01/12/1994\" não é uma data válida!" of a valid date).
TEST_P(TabelasFaixas, ReferenciaForaDasTabelasRecusadaUmaVez)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    kvtest::importaInicio(dm());
    DefineHojeTeste(QDate(2026, 12, 10));
    const struct
    {
        const char *titulo;
        std::function<TfAliquotasFaixas *()> cria;
        const char *anoAntes;
        const char *anoAceito;
    } casos[] = {
        {"Registrar Alíquotas IR", [this] { return new TfAliquotasIR(nullptr, &dm()); }, "1994", "1995"},
        {"Registrar Alíquotas INSS", [this] { return new TfAliquotasINSS(nullptr, &dm()); }, "1994", "1995"},
        {"Registrar Salário-Família", [this] { return new TfSalarioFamilia(nullptr, &dm()); }, "2012", "2013"},
    };
    for (const auto &c : casos) {
        const QString titulo = QString::fromUtf8(c.titulo);
        SCOPED_TRACE(c.titulo);
        QMainWindow janela;
        auto *area = new QMdiArea(&janela);
        janela.setCentralWidget(area);
        janela.resize(1000, 700);
        TfAliquotasFaixas *tela = c.cria();
        QMdiSubWindow *sw = area->addSubWindow(tela);
        sw->show();
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        area->setActiveSubWindow(sw);
        QApplication::processEvents();
        const QString referencia = tela->lbReferencia->text();
        const QString fim1 = tela->edFimFaixa[0]->text();
        ASSERT_FALSE(referencia.isEmpty());

        mensagens.clear();
        QTest::mouseClick(tela->edMes, Qt::LeftButton);
        tela->edMes->selectAll();
        QTest::keyClicks(tela->edMes, "13");
        QTest::keyClick(tela->edMes, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(mensagens, QStringList{titulo + ": o mês deve ser de 1 a 12."});
        EXPECT_TRUE(tela->edMes->hasFocus());
        EXPECT_EQ(tela->lbReferencia->text(), referencia);
        EXPECT_TRUE(tela->edFimFaixa[0]->isVisible());
        EXPECT_EQ(tela->edFimFaixa[0]->text(), fim1);

        // the month typed again: on to the year, which is refused before the tables
        mensagens.clear();
        tela->edMes->selectAll();
        QTest::keyClicks(tela->edMes, "12");
        QTest::keyClick(tela->edMes, Qt::Key_Tab);
        EXPECT_TRUE(tela->edAno->hasFocus());
        tela->edAno->selectAll();
        QTest::keyClicks(tela->edAno, c.anoAntes);
        QTest::keyClick(tela->edAno, Qt::Key_Tab);
        QTest::qWait(50);
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("%1: o ano %2 não é aceito. O primeiro ano aceito é %3.")
                                             .arg(titulo, QLatin1String(c.anoAntes), QLatin1String(c.anoAceito))});
        EXPECT_TRUE(tela->edAno->hasFocus());
        EXPECT_EQ(tela->edAno->text(), QLatin1String(c.anoAntes));
        EXPECT_EQ(tela->lbReferencia->text(), referencia);
        area->closeAllSubWindows();
    }
    DefineHojeTeste(QDate());
}

// The three editors as a user types a new table, keyboard only: "Inserir"
// proposes the current month and year (it left both empty, which became
// 01/1995); Tab goes across each band, then the table's own values, and
// ends on "Gravar" (it went down each column and on to "Inserir");
// "Cancelar" after typing asks "Descartar as alterações?", Não keeping the
// typing and the table open, Sim throwing it away with nothing stored.
TEST_P(TabelasFaixas, EditoresDigitadosPeloTeclado)
{
    DefineHojeTeste(QDate(2026, 12, 10));
    const QString faixas3 = QStringLiteral(
        "edIniFaixa2 edFimFaixa2 %1Faixa2 edIniFaixa3 edFimFaixa3 %1Faixa3 edIniFaixa4 edFimFaixa4 %1Faixa4");
    const struct
    {
        const char *nome;
        std::function<TfAliquotasFaixas *()> cria;
        QString ordem; // from "Mês" to "Gravar"
        const char *tabela;
    } casos[] = {
        {"IR", [this] { return new TfAliquotasIR(nullptr, &dm()); },
         QStringLiteral("edMes edAno edIniFaixa1 edFimFaixa1 edAliqFaixa1 edDedFaixa1 edIniFaixa2 edFimFaixa2 "
                        "edAliqFaixa2 edDedFaixa2 edIniFaixa3 edFimFaixa3 edAliqFaixa3 edDedFaixa3 edIniFaixa4 "
                        "edFimFaixa4 edAliqFaixa4 edDedFaixa4 edDescDependente edDeducaoSimples btnGravar"),
         "IR_Faixas"},
        {"INSS", [this] { return new TfAliquotasINSS(nullptr, &dm()); },
         QStringLiteral("edMes edAno edFimFaixa1 edAliqFaixa1 ") + faixas3.arg("edAliq") +
             QStringLiteral(" edSalarioMinimo edAliqPatronal btnGravar"),
         "INSS_Faixas"},
        {"salário-família", [this] { return new TfSalarioFamilia(nullptr, &dm()); },
         QStringLiteral("edMes edAno edFimFaixa1 edSFFaixa1 ") + faixas3.arg("edSF") + QStringLiteral(" btnGravar"),
         "SF_Faixas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QMainWindow janela;
        auto *area = new QMdiArea(&janela);
        janela.setCentralWidget(area);
        janela.resize(1000, 700);
        TfAliquotasFaixas *tela = c.cria();
        QMdiSubWindow *sw = area->addSubWindow(tela);
        sw->show();
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        area->setActiveSubWindow(sw);
        QTest::mouseClick(tela->btnInserir, Qt::LeftButton);
        ASSERT_TRUE(tela->Editando());
        EXPECT_EQ(tela->edMes->text(), "12");
        EXPECT_EQ(tela->edAno->text(), "2026");
        ASSERT_EQ(QApplication::focusWidget() ? kvtest::NomeControle(QApplication::focusWidget()) : QString(),
                  QStringLiteral("edMes"));
        QStringList caminho{kvtest::NomeControle(tela->edMes)};
        for (int i = 0; i < 30 && QApplication::focusWidget() != tela->btnGravar; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            caminho << (QApplication::focusWidget() ? kvtest::NomeControle(QApplication::focusWidget())
                                                     : QStringLiteral("nada"));
        }
        EXPECT_EQ(caminho.join(' '), c.ordem);

        // nothing typed: "Cancelar" asks nothing
        mensagens.clear();
        QTest::mouseClick(tela->btnCancelar, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_FALSE(tela->Editando());

        // a rate typed, then "Cancelar": Não keeps it, Sim throws it away
        QTest::mouseClick(tela->btnInserir, Qt::LeftButton);
        TqxEdit *valor = tela->edValorFaixa[0];
        QTest::mouseClick(valor, Qt::LeftButton);
        valor->selectAll();
        QTest::keyClicks(valor, "7,5");
        respostas = {mrNo};
        QTest::mouseClick(tela->btnCancelar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("Descartar as alterações?")});
        EXPECT_TRUE(tela->Editando());
        EXPECT_EQ(valor->text().trimmed(), "7,50");
        mensagens.clear();
        respostas = {mrYes};
        QTest::mouseClick(tela->btnCancelar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{QStringLiteral("Descartar as alterações?")});
        EXPECT_FALSE(tela->Editando());
        EXPECT_EQ(dm().ComandoSelectDbl(QStringLiteral("select count(*) from ") + QLatin1String(c.tabela)), 0);
        area->closeAllSubWindows();
    }
    DefineHojeTeste(QDate());
}

// The shipped 05/2025 table as the editor shows it (the picture is written
// to the folder KV_CAPTURAS names, when set).
TEST_P(TabelasFaixas, EditorIRMostraATabelaDe052025)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    ImportaArquivoInicio(dm(), "irrf_aliquotas.txt", kvtest::pastaTabelasOficiais());
    TfAliquotasIR tela(nullptr, &dm());
    tela.resize(760, 520);
    tela.show();
    QApplication::processEvents();
    tela.edMes->setText("6");
    tela.edAno->setText("2025");
    tela.mnuRecuperarClick();
    QApplication::processEvents();
    EXPECT_EQ(tela.lbReferencia->text(), QString::fromUtf8("Referência (início da vigência das alíquotas): 05/2025"));
    const QStringList esperado[] = {{"  2.428,81", "  2.826,65", "      7,50", "    182,16"},
                                    {"  2.826,66", "  3.751,05", "     15,00", "    394,16"},
                                    {"  3.751,06", "  4.664,68", "     22,50", "    675,49"},
                                    {"  4.664,69", "999.999.999,99", "     27,50", "    908,73"}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(tela.edIniFaixa[k]->isVisible());
        EXPECT_EQ(QStringList({tela.edIniFaixa[k]->text(), tela.edFimFaixa[k]->text(), tela.edValorFaixa[k]->text(),
                               tela.edDedFaixa[k]->text()}),
                  esperado[k]);
    }
    EXPECT_EQ(tela.edTabela1->text(), "    189,59");
    EXPECT_EQ(tela.edTabela2->text(), "    607,20");
    const QImage imagem = tela.grab().toImage();
    EXPECT_FALSE(imagem.isNull());
    const QString pasta = qEnvironmentVariable("KV_CAPTURAS");
    if (!pasta.isEmpty() && motor() == TMotor::SQLite) {
        EXPECT_TRUE(imagem.save(pasta + "/aliquotas_ir_052025.png"));
    }
}

KV_INSTANCIA_DOIS_MOTORES(TabelasFaixas);

namespace {

// Types `texto` over what a box of the editors holds, as a user does.
void digita(TqxEdit *caixa, const QString &texto)
{
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClicks(caixa, texto);
}

} // namespace

// Two workstations with the same INSS table open (two connections, each its
// editor): a save writes only the values its user changed, over the rows it
// read. When the other station changed one of those rows since, the save
// writes nothing, names the band, the box and what it holds now, and shows
// the table as stored with what was typed on it; saved again, both changes
// stand. (The last station to save put band 4's 8.475,55 back over the
// other's 8.475,99 without a word: the table was deleted and inserted
// again.) "Alterar" takes the table as stored then. The income-tax and
// family-allowance editors share this code.
TEST_P(TabelasFaixas, DuasEstacoesGravamSoOQueMudaram)
{
    const QDate jan(2025, 1, 1);
    const auto gravaInicial = [&] {
        TTabelaFaixas t;
        t.Data = jan;
        t.Faixas[0] = {true, 0, 1518, 7.5, 0};
        t.Faixas[1] = {true, 1518.01, 2793.88, 9, 0};
        t.Faixas[2] = {true, 2793.89, 4190.83, 12, 0};
        t.Faixas[3] = {true, 4190.84, 8475.55, 14, 0};
        t.ValorTabela1 = 8;
        t.ValorTabela2 = 1518;
        GravaTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, t);
    };
    const QString colunas = "Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, Salario_Minimo";
    TfdmKelvaran outra;
    banco->Conecta(outra);
    struct Caso
    {
        const char *nome;
        std::function<void(TfAliquotasFaixas &)> digitaA; // what station A changes
        QString recusa;                                     // A's first save ("" saved at once)
        QStringList gravadas;                               // the rows after A's last save
        const char *final4 = "8.475,99";                    // band 4's end shown after the refusal
    };
    const QString alterado = "O registro foi alterado em outra tela ou estação depois de aberto: ";
    const QString depois = ". Nada foi gravado. O registro mostra agora o que está gravado, com o que foi digitado: "
                           "salve de novo para gravar o que foi digitado.";
    const Caso casos[] = {
        {"A muda o salário mínimo (em todas as faixas), B a faixa 4",
         [](TfAliquotasFaixas &t) { digita(t.findChild<TqxEdit *>("edSalarioMinimo"), "1.520,00"); },
         alterado + "Faixa 4: Valor Final (agora 8.475,99)" + depois,
         {"01/01/2025 1 0.00 1518.00 7.50 8.00 1520.00", "01/01/2025 2 1518.01 2793.88 9.00 8.00 1520.00",
          "01/01/2025 3 2793.89 4190.83 12.00 8.00 1520.00", "01/01/2025 4 4190.84 8475.99 14.00 8.00 1520.00"}},
        {"A muda a alíquota da faixa 1, B a faixa 4",
         [](TfAliquotasFaixas &t) { digita(t.edValorFaixa[0], "7,6"); }, QString(),
         {"01/01/2025 1 0.00 1518.00 7.60 8.00 1518.00", "01/01/2025 2 1518.01 2793.88 9.00 8.00 1518.00",
          "01/01/2025 3 2793.89 4190.83 12.00 8.00 1518.00", "01/01/2025 4 4190.84 8475.99 14.00 8.00 1518.00"}},
        {"A tira a faixa 4 que B mudou",
         [](TfAliquotasFaixas &t) { digita(t.edValorFaixa[3], "0"); },
         alterado + "Faixa 4: Valor Final (agora 8.475,99)" + depois,
         {"01/01/2025 1 0.00 1518.00 7.50 8.00 1518.00", "01/01/2025 2 1518.01 2793.88 9.00 8.00 1518.00",
          "01/01/2025 3 2793.89 4190.83 12.00 8.00 1518.00"},
         "0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExcluiTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, jan);
        gravaInicial();
        TfAliquotasINSS telaA(nullptr, &dm()), telaB(nullptr, &outra);
        for (TfAliquotasFaixas *t : {static_cast<TfAliquotasFaixas *>(&telaA), static_cast<TfAliquotasFaixas *>(&telaB)}) {
            t->show();
            digita(t->edMes, "1");
            digita(t->edAno, "2025");
            QTest::mouseClick(t->btnRecuperar, Qt::LeftButton);
            ASSERT_EQ(t->edFimFaixa[3]->text().trimmed(), "8.475,55")
                << t->edMes->text().toStdString() << "/" << t->edAno->text().toStdString() << " "
                << t->lbReferencia->text().toStdString() << mensagens.join('|').toStdString();
        }
        // both open the table for a change; B saves first
        QTest::mouseClick(telaA.btnAlterar, Qt::LeftButton);
        QTest::mouseClick(telaB.btnAlterar, Qt::LeftButton);
        digita(telaB.edFimFaixa[3], "8.475,99");
        QTest::mouseClick(telaB.btnGravar, Qt::LeftButton);
        ASSERT_FALSE(telaB.Editando()) << mensagens.join('|').toStdString();
        c.digitaA(telaA);
        mensagens.clear();
        QTest::mouseClick(telaA.btnGravar, Qt::LeftButton);
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(mensagens, QStringList{c.recusa});
            EXPECT_TRUE(telaA.Editando());
            // what is stored now, with A's typing on it
            EXPECT_EQ(telaA.edFimFaixa[3]->text().trimmed(), c.final4);
            EXPECT_EQ(linhas(dm(), "INSS_Faixas", colunas)[3], "01/01/2025 4 4190.84 8475.99 14.00 8.00 1518.00");
            mensagens.clear();
            QTest::mouseClick(telaA.btnGravar, Qt::LeftButton);
        }
        EXPECT_EQ(mensagens, QStringList());
        EXPECT_FALSE(telaA.Editando());
        EXPECT_EQ(linhas(dm(), "INSS_Faixas", colunas), c.gravadas);
    }

    // "Alterar" on a table shown before the other station saved takes the
    // table as stored now
    ExcluiTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, jan);
    gravaInicial();
    TfAliquotasINSS tela(nullptr, &dm());
    tela.show();
    digita(tela.edMes, "1");
    digita(tela.edAno, "2025");
    QTest::mouseClick(tela.btnRecuperar, Qt::LeftButton);
    outra.ComandoExec("update INSS_Faixas set Vr_Final = 8475.99 where Faixa = 4");
    QTest::mouseClick(tela.btnAlterar, Qt::LeftButton);
    EXPECT_EQ(tela.edFimFaixa[3]->text().trimmed(), "8.475,99");
    EXPECT_EQ(tela.edMes->text(), "01");
}

// "Excluir" of a table shown on station A after station B changed or added
// a band of it: nothing is deleted, the band is named and A shows the table
// as stored; a second "Excluir" deletes it as it is now. B's band is never
// deleted without a word.
TEST_P(TabelasFaixas, ExcluirSoAsFaixasLidas)
{
    const QDate jan(2025, 1, 1);
    TfdmKelvaran outra;
    banco->Conecta(outra);
    struct Caso
    {
        const char *nome;
        const char *daOutra; // B's write after A showed the table
        QString recusa;
        const char *final2; // band 2's end A shows after the refusal
    };
    const Caso casos[] = {
        {"B muda a faixa 2", "update INSS_Faixas set Vr_Final = 2800 where Faixa = 2",
         "O registro foi alterado em outra tela ou estação depois de aberto: Faixa 2: Valor Final (agora 2.800,00). "
         "Nada foi excluído. O registro mostra agora o que está gravado.",
         "2.800,00"},
        {"B inclui a faixa 4",
         "insert into INSS_Faixas (Data, Faixa, Ano, Mes, Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, "
         "Salario_Minimo) values ('2025-01-01', 4, 2025, 1, 4190.84, 8475.55, 14, 8, 1518)",
         "A tabela foi alterada em outra tela ou estação depois de aberta: Faixa 4 incluída. Nada foi excluído. "
         "A tabela mostra agora o que está gravado.",
         "2.793,88"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExcluiTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, jan);
        TTabelaFaixas t;
        t.Data = jan;
        t.Faixas[0] = {true, 0, 1518, 7.5, 0};
        t.Faixas[1] = {true, 1518.01, 2793.88, 9, 0};
        t.Faixas[2] = {true, 2793.89, 4190.83, 12, 0};
        t.ValorTabela1 = 8;
        t.ValorTabela2 = 1518;
        GravaTabelaFaixas(dm(), TTipoTabelaFaixas::INSS, t);
        TfAliquotasINSS tela(nullptr, &dm());
        tela.show();
        digita(tela.edMes, "1");
        digita(tela.edAno, "2025");
        QTest::mouseClick(tela.btnRecuperar, Qt::LeftButton);
        ASSERT_EQ(tela.edFimFaixa[1]->text().trimmed(), "2.793,88");
        QString sql = QString::fromUtf8(c.daOutra);
        if (outra.Motor() == TMotor::Firebird)
            sql.replace("'2025-01-01'", "date '2025-01-01'");
        outra.ComandoExec(sql);
        mensagens.clear();
        respostas = {mrYes}; // Sim to the question, whose default is Não
        QTest::mouseClick(tela.btnExcluir, Qt::LeftButton);
        EXPECT_EQ(mensagens, (QStringList{"Eliminar o registro?", c.recusa}));
        EXPECT_EQ(tela.edFimFaixa[1]->text().trimmed(), c.final2);
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from INSS_Faixas where Data = ?", {jan}),
                  c.final2 == QString("2.800,00") ? 3.0 : 4.0);
        mensagens.clear();
        respostas = {mrYes};
        QTest::mouseClick(tela.btnExcluir, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"Eliminar o registro?"});
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from INSS_Faixas where Data = ?", {jan}), 0.0);
    }
}
