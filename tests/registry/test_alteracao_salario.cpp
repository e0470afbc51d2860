// Salary changes and the salary history on both engines: a raise by a
// percentage or a new salary reaches the history and the current salary in
// one transaction (a failing history write leaves every salary as it was),
// the current salary follows the latest history row, and the worksheet of the
// history list opens as a workbook with its heading rows.
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/xlsxLido.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoSalario.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "registry/uAlteracoesSalariais.h"
#include "rules/uRegrasRecolhimento.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

class AlteracaoSalario : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 1412);
        kvtest::Empregado(dm(), 2, 1, QDate(2021, 5, 6), 2000);
        kvtest::Empregado(dm(), 3, 1, QDate(2019, 1, 7), 3000);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 3", {QDate(2023, 12, 31)});
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao == mrOk ? mrOk : mrYes;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    double salarioAtual(int m)
    {
        return dm().ComandoSelectDbl("select Salario from Empregad where Matricula = ?", {m});
    }
    // "dd/MM/yyyy salary" of every history row of the employee, by date.
    QStringList historico(int m)
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Dt_Atualizacao, Ano, Mes, Salario from Historico where Matricula = ? "
                                   "order by Dt_Atualizacao",
                                   {m});
        while (q.next())
            r << QStringLiteral("%1 %2/%3 %4")
                     .arg(DataDeValor(q.value(0)).toString("dd/MM/yyyy"), q.value(1).toString(), q.value(2).toString(),
                          QString::number(q.value(3).toDouble(), 'f', 2));
        return r;
    }
};

TEST_P(AlteracaoSalario, PercentualENovoSalario)
{
    // 6,97 % on 1.412,00 gives 1.510,42 in the history and in the employee
    TAlteracaoSalario a;
    a.Matricula = 1;
    a.Data = QDate(2024, 1, 1);
    a.Percentual = 6.97;
    EXPECT_EQ(GravaAlteracaoSalario(dm(), a), 1);
    EXPECT_EQ(historico(1), QStringList{"01/01/2024 2024/1 1510.42"});
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1510.42);
    EXPECT_DOUBLE_EQ(salarioAtual(2), 2000) << "only the employee shown";

    // applied to all: every employee without a termination date; a negative
    // percentage lowers; the same date again updates the row it wrote
    a.Todos = true;
    a.Percentual = -10;
    a.Data = QDate(2024, 6, 1);
    EXPECT_EQ(GravaAlteracaoSalario(dm(), a), 2);
    EXPECT_EQ(historico(1), (QStringList{"01/01/2024 2024/1 1510.42", "01/06/2024 2024/6 1359.38"}));
    EXPECT_EQ(historico(2), QStringList{"01/06/2024 2024/6 1800.00"});
    EXPECT_TRUE(historico(3).isEmpty()) << "a terminated employee is skipped";
    EXPECT_DOUBLE_EQ(salarioAtual(3), 3000);
    GravaAlteracaoSalario(dm(), a);
    EXPECT_EQ(historico(2), QStringList{"01/06/2024 2024/6 1620.00"}) << "one row per date";

    // a new salary wins over the percentage, even with "all" checked; dated
    // before a later change it is stored but the current salary stays that
    // of the later change
    TAlteracaoSalario n;
    n.Matricula = 2;
    n.Data = QDate(2024, 3, 1);
    n.NovoSalario = 1900.555;
    n.Percentual = 50;
    n.Todos = true;
    EXPECT_EQ(GravaAlteracaoSalario(dm(), n), 1);
    EXPECT_EQ(historico(2), (QStringList{"01/03/2024 2024/3 1900.56", "01/06/2024 2024/6 1620.00"}));
    EXPECT_DOUBLE_EQ(salarioAtual(2), 1620);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1223.44) << "the percentage was ignored";
    n.Data = QDate(2024, 9, 1);
    n.NovoSalario = 2100;
    GravaAlteracaoSalario(dm(), n);
    EXPECT_DOUBLE_EQ(salarioAtual(2), 2100);
}

TEST_P(AlteracaoSalario, FalhaDoHistoricoDesfazTudo)
{
    // the history write of the second employee fails: the first employee's
    // rows and salary are rolled back with it, and the history's own message
    // reaches the screen's display
    kvtest::FalhaProvocada(dm(), "FALHA_HIST", "Historico", "INSERT", "NEW.Matricula = 2");
    QStringList avisos;
    TAlteracaoSalario a;
    a.Matricula = 1;
    a.Data = QDate(2024, 1, 1);
    a.Percentual = 10;
    a.Todos = true;
    try {
        GravaAlteracaoSalario(dm(), a, [&](const QString &m) { avisos << m; });
        ADD_FAILURE() << "no failure raised";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao realizar as alterações!");
    }
    EXPECT_EQ(avisos, QStringList{"Erro ao atualizar histórico de salário!"});
    EXPECT_TRUE(historico(1).isEmpty());
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1412);
    EXPECT_DOUBLE_EQ(salarioAtual(2), 2000);

    // the update of the current salary failing also undoes the history row
    kvtest::RemoveFalha(dm(), "FALHA_HIST");
    kvtest::FalhaProvocada(dm(), "FALHA_EMP", "Empregad", "UPDATE", "NEW.Matricula = 1");
    a.Todos = false;
    EXPECT_THROW(GravaAlteracaoSalario(dm(), a), EKelvaran);
    EXPECT_TRUE(historico(1).isEmpty());
}

TEST_P(AlteracaoSalario, SalarioAtualSegueUltimoHistorico)
{
    kvtest::HistoricoSalario(dm(), 1, QDate(2023, 1, 1), 1320);
    kvtest::HistoricoSalario(dm(), 1, QDate(2024, 1, 1), 1412.345);
    AtualizaSalarioEmpregado(dm(), 1);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1412.35) << "with 2 decimals";
    dm().ComandoExec("delete from Historico where Matricula = 1 and Dt_Atualizacao = ?", {QDate(2024, 1, 1)});
    AtualizaSalarioEmpregado(dm(), 1);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1320) << "the row before";
    dm().ComandoExec("delete from Historico where Matricula = 1");
    AtualizaSalarioEmpregado(dm(), 1);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1320) << "no history left: unchanged";
}

TEST_P(AlteracaoSalario, TelaDeAlteracao)
{
    TfAlteracaoSalario tela(nullptr, &dm());
    tela.show();
    // the checks, in their order
    tela.edDtAlteracao->setText("01/01/2024");
    tela.btnSalvarClick();
    tela.edNuEmpregado->setText("9");
    tela.edNuEmpregadoExit();
    tela.edNuEmpregado->setText("1");
    tela.edNuEmpregadoExit();
    EXPECT_EQ(tela.edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(tela.edSalario->text(), "  1.412,00");
    tela.edDtAlteracao->setText("31/02/2024");
    tela.btnSalvarClick();
    tela.edDtAlteracao->setText("01/01/2024");
    tela.ckPercentual->setChecked(true);
    tela.btnSalvarClick();
    tela.ckPercentual->setChecked(false);
    tela.btnSalvarClick();
    EXPECT_EQ(mensagens, (QStringList{"O empregado deve ser fornecido!", "Empregado não registrado!",
                                      "A data deve ser preenchida!", "O percentual deve ser fornecido!",
                                      "O novo salário deve ser fornecido!"}));
    EXPECT_TRUE(historico(1).isEmpty());

    // 6,97 %: stored, confirmed, and the employee read again
    mensagens.clear();
    tela.edPercentual->setText("6,97");
    tela.btnSalvarClick();
    EXPECT_EQ(mensagens, QStringList{"Alterações concluídas!"});
    EXPECT_EQ(historico(1), QStringList{"01/01/2024 2024/1 1510.42"});
    EXPECT_EQ(tela.edSalario->text(), "  1.510,42");
    EXPECT_TRUE(tela.edPercentual->text().isEmpty() || tela.edPercentual->text() == "0") << "no percentage left";

    // a failing history write: both messages, the salary unchanged
    kvtest::FalhaProvocada(dm(), "FALHA_HIST", "Historico", "INSERT", "1 = 1");
    mensagens.clear();
    tela.edDtAlteracao->setText("01/02/2024");
    tela.edNovoSalario->setText("1600,00");
    ExecutaProtegido([&] { tela.btnSalvarClick(); });
    EXPECT_EQ(mensagens, (QStringList{"Erro ao atualizar histórico de salário!", "Erro ao realizar as alterações!"}));
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1510.42);
    EXPECT_EQ(historico(1).size(), 1);
}

// "Novo Salário" typed as the user types it: a negative salary, one past
// the ceiling or with three decimals is refused on leaving the box with the
// field's name, and "Salvar" then stores nothing and never says the change
// was made; a salary above the plausible one is asked about. The percentage
// may still lower the salaries (its box is no amount of money). A
// percentage that reaches no employee without a termination date changes
// nothing and does not say it did.
TEST_P(AlteracaoSalario, NovoSalarioForaDaFaixaNaoEConcluido)
{
    TfAlteracaoSalario tela(nullptr, &dm());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    const auto digita = [](QLineEdit *caixa, const QString &texto) {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    };
    digita(tela.edNuEmpregado, "1");
    digita(tela.edDtAlteracao, "01012024");
    const struct
    {
        const char *digitado;
        const char *mensagem;
    } casos[] = {
        {"-100,00", "O campo \"Novo Salário\" não aceita valor negativo (\"-100,00\" foi digitado)."},
        {"1000000000,00", "O campo \"Novo Salário\" aceita no máximo R$ 999.999,99 (\"1000000000,00\" foi digitado)."},
        {"1500,555", "O campo \"Novo Salário\" aceita no máximo duas casas decimais (\"1500,555\" foi digitado)."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        digita(tela.edNovoSalario, QString::fromUtf8(c.digitado));
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(tela.edNovoSalario->hasFocus());
        mensagens.clear();
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        EXPECT_FALSE(mensagens.contains("Alterações concluídas!")) << mensagens.join('|').toStdString();
        EXPECT_TRUE(historico(1).isEmpty());
        EXPECT_DOUBLE_EQ(salarioAtual(1), 1412);
    }
    // above the plausible salary: asked, and "Sim" stores it
    mensagens.clear();
    digita(tela.edNovoSalario, "60000");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith("\"Novo Salário\": R$ 60.000,00 passa de R$ 50.000,00")) << mensagens[0].toStdString();
    mensagens.clear();
    QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Alterações concluídas!"});
    EXPECT_DOUBLE_EQ(salarioAtual(1), 60000);

    // a percentage for employee 3, who has a termination date: nothing changes, nothing is told as done
    digita(tela.edNuEmpregado, "3");
    digita(tela.edDtAlteracao, "01022024");
    digita(tela.edPercentual, "-10");
    mensagens.clear();
    QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Nenhum salário foi alterado: o percentual vale só para empregados sem data de "
                                     "demissão."});
    EXPECT_DOUBLE_EQ(salarioAtual(3), 3000);
}

// A change that changes nothing is refused on the screen as it opens: a date
// before the admission, naming it; the salary already in force, saying so;
// below the month's minimum wage (the regional floor of the employer's state
// when higher; for a part-timer in proportion to the weekly hours) asked,
// naming it, stored only on "Sim". A percentage typed with a dot is refused
// naming its box. Before, each was stored with "Alterações concluídas!"
// ("6.97" a raise of 697 %).
TEST_P(AlteracaoSalario, AlteracaoQueNadaMudaOuAbaixoDoMinimo)
{
    // 2024: national minimum wage 1.412,00; São Paulo's floor 1.640,00.
    // Employee 2 works for employer 2 in Rio de Janeiro (no regional floor
    // here), 22 hours a week: his floor is 1.412,00 x 22/44 = 706,00.
    kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
    kvtest::SalarioRegional(dm(), "SP", QDate(2024, 1, 1), 1640);
    kvtest::Empregador(dm(), 2, "RJ");
    dm().ComandoExec("update Empregad set Codigo = 2, Carga_Horaria_Semanal = 22 where Matricula = 2");
    int resposta = mrYes;
    DefineRespondedorMensagem([&](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
    });
    TfAlteracaoSalario tela(nullptr, &dm());
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    const auto digita = [](QLineEdit *caixa, const QString &texto) {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    };
    const QString concluidas = "Alterações concluídas!";
    const struct
    {
        const char *empregado, *data, *novo, *percentual;
        int resposta;
        QStringList mensagens;
        QStringList historico; // of the employee afterwards
    } casos[] = {
        {"1", "01012020", "2000", "", mrYes,
         {"A data da alteração, 01/01/2020, é anterior à admissão do empregado, 02/03/2020: o salário só muda a partir "
          "da admissão."},
         {}},
        {"1", "01062024", "1412", "", mrYes,
         {"O salário de R$ 1.412,00 já é o salário em vigor em 01/06/2024: nada foi alterado."}, {}},
        {"1", "01062024", "", "0", mrYes, {"O novo salário deve ser fornecido!"}, {}},
        {"1", "01062024", "1,50", "", mrNo,
         {"O novo salário, R$ 1,50, é menor que o piso salarial regional (SP) de 06/2024: R$ 1.640,00. Gravar assim "
          "mesmo?"},
         {}},
        {"1", "01062024", "", "10", mrNo,
         {"O novo salário, R$ 1.553,20, é menor que o piso salarial regional (SP) de 06/2024: R$ 1.640,00. Gravar "
          "assim mesmo?"},
         {}},
        {"1", "01062024", "1.700,00", "", mrYes, {concluidas}, {"01/06/2024 2024/6 1700.00"}},
        {"1", "01072024", "1.700,00", "", mrYes,
         {"O salário de R$ 1.700,00 já é o salário em vigor em 01/07/2024: nada foi alterado."},
         {"01/06/2024 2024/6 1700.00"}},
        {"2", "01062024", "700", "", mrNo,
         {"O novo salário, R$ 700,00, é menor que o salário mínimo nacional de 06/2024 proporcional às 22 horas "
          "semanais do empregado: R$ 706,00 (R$ 1.412,00 × 22/44). Gravar assim mesmo?"},
         {}},
        {"2", "01062024", "700", "", mrYes,
         {"O novo salário, R$ 700,00, é menor que o salário mínimo nacional de 06/2024 proporcional às 22 horas "
          "semanais do empregado: R$ 706,00 (R$ 1.412,00 × 22/44). Gravar assim mesmo?",
          concluidas},
         {"01/06/2024 2024/6 700.00"}},
        {"2", "01072024", "710", "", mrYes, {concluidas}, {"01/06/2024 2024/6 700.00", "01/07/2024 2024/7 710.00"}},
        // last: the box refused keeps the focus
        {"1", "01082024", "", "6.97", mrYes,
         {"O campo \"Percentual\" não aceita \"6.97\": o ponto separa só os milhares (1.500,00), e as casas decimais "
          "vêm depois da vírgula: digite 6,97."},
         {"01/06/2024 2024/6 1700.00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.empregado) + " " + c.data + " " + c.novo + c.percentual +
                     (c.resposta == mrYes ? " / Sim" : " / Não"));
        digita(tela.edNuEmpregado, c.empregado);
        digita(tela.edDtAlteracao, c.data);
        digita(tela.edNovoSalario, c.novo);
        mensagens.clear();
        digita(tela.edPercentual, c.percentual);
        resposta = c.resposta;
        if (mensagens.isEmpty())
            QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(historico(QString::fromLatin1(c.empregado).toInt()), c.historico);
    }
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1700);
    EXPECT_DOUBLE_EQ(salarioAtual(2), 710);
}

// "Data da Alteração" typed as a user types it on the screen as it opens:
// a click into the box (today's date shown), Home, the digits. The raise is
// stored from the date typed (it was stored from the month's first day that
// Home put in, the digits refused, with "Alterações concluídas!").
TEST_P(AlteracaoSalario, DataDigitadaSobreADataDeHoje)
{
    TfAlteracaoSalario tela(nullptr, &dm());
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    QTest::mouseClick(tela.edNuEmpregado, Qt::LeftButton);
    QTest::keyClicks(tela.edNuEmpregado, "1");
    QTest::keyClick(tela.edNuEmpregado, Qt::Key_Tab);
    ASSERT_EQ(tela.edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(tela.edDtAlteracao->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    QTest::mouseClick(tela.edDtAlteracao, Qt::LeftButton, {},
                      QPoint(tela.edDtAlteracao->width() / 3, tela.edDtAlteracao->height() / 2));
    ASSERT_TRUE(tela.edDtAlteracao->hasFocus());
    QTest::keyClick(tela.edDtAlteracao, Qt::Key_Home);
    QTest::keyClicks(tela.edDtAlteracao, "01092026");
    QTest::keyClick(tela.edDtAlteracao, Qt::Key_Tab);
    EXPECT_EQ(tela.edDtAlteracao->text(), "01/09/2026");
    ASSERT_TRUE(tela.edNovoSalario->hasFocus());
    QTest::keyClicks(tela.edNovoSalario, "1600,00");
    QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Alterações concluídas!"});
    EXPECT_EQ(historico(1), QStringList{"01/09/2026 2026/9 1600.00"});
}

// A date retyped in "Data da Alteração" while it still has the focus: Ctrl+A
// and a date, then a click just left of its first digit and another date.
// The second date is stored (the box showed "0201092026", and Salvar stored
// a raise dated 02/01/0920 with "Alterações concluídas!"); a year the
// program cannot mean is refused in the box and nothing is stored.
TEST_P(AlteracaoSalario, DataRedigitadaNaCaixaComFoco)
{
    struct Caso
    {
        const char *nome, *primeira, *segunda, *mostrada, *lida;
        QStringList historico;
    } casos[] = {
        {"outra data à esquerda da primeira", "01092026", "02082026", "02/08/2026", "", {"02/08/2026 2026/8 1600.00"}},
        // refused as typed, so nothing reads it as that day
        {"ano antes de 1900", "01092026", "01010920", "01010920", "01/01/0920", {}},
        {"ano depois de 2099", "01092026", "01012100", "01012100", "01/01/2100", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Historico");
        mensagens.clear();
        TfAlteracaoSalario tela(nullptr, &dm());
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        QTest::mouseClick(tela.edNuEmpregado, Qt::LeftButton);
        QTest::keyClicks(tela.edNuEmpregado, "1");
        QTest::keyClick(tela.edNuEmpregado, Qt::Key_Tab);
        ASSERT_TRUE(tela.edDtAlteracao->hasFocus());
        QTest::keyClick(tela.edDtAlteracao, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tela.edDtAlteracao, QString::fromLatin1(c.primeira));
        EXPECT_EQ(tela.edDtAlteracao->text(), QString::fromLatin1(c.primeira));
        QTest::mouseClick(tela.edDtAlteracao, Qt::LeftButton, {}, QPoint(2, tela.edDtAlteracao->height() / 2));
        ASSERT_EQ(tela.edDtAlteracao->cursorPosition(), 0);
        QTest::keyClicks(tela.edDtAlteracao, QString::fromLatin1(c.segunda));
        EXPECT_EQ(tela.edDtAlteracao->text(), QString::fromLatin1(c.segunda));
        tela.edNovoSalario->setText("1600,00");
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        EXPECT_EQ(tela.edDtAlteracao->text(), QString::fromLatin1(c.mostrada));
        EXPECT_EQ(historico(1), c.historico);
        if (c.historico.isEmpty()) {
            EXPECT_EQ(mensagens, QStringList{QStringLiteral("O campo \"Data da Alteração\" não aceita \"%1\": não é uma "
                                                            "data válida!").arg(c.lida)});
            EXPECT_TRUE(tela.edDtAlteracao->hasFocus());
        } else {
            EXPECT_EQ(mensagens, QStringList{"Alterações concluídas!"});
        }
    }
}

TEST_P(AlteracaoSalario, TelaDoHistorico)
{
    fdmKelvaran = &dm();
    kvtest::HistoricoSalario(dm(), 1, QDate(2023, 1, 1), 1320);
    kvtest::HistoricoSalario(dm(), 2, QDate(2023, 1, 1), 2000);
    auto tela = std::make_unique<TfAlteracoesSalariais>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->FormActivate();
    TEditBuffer *ds = tela->DataSet();
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->RecordCount(), 2);

    // a new row later than the latest: the current salary follows it
    auto digita = [](QLineEdit *e, const QString &texto, QWidget *depois) {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    };
    tela->btnIncludeClick();
    digita(tela->edMatricula, "1", tela->edDtAtualizacao);
    EXPECT_EQ(ds->AsString("Nome"), "Empregado 1");
    digita(tela->edDtAtualizacao, "01/03/2024", tela->edSalario);
    // a third decimal is refused with the field's name, never rounded away
    mensagens.clear();
    digita(tela->edSalario, "1500,555", tela->edMatricula);
    EXPECT_EQ(mensagens,
              QStringList{"O campo \"Salário\" aceita no máximo duas casas decimais (\"1500,555\" foi digitado)."});
    EXPECT_EQ(QApplication::focusWidget(), tela->edSalario);
    digita(tela->edSalario, "1500,56", tela->edMatricula);
    EXPECT_TRUE(tela->btnSaveClick());
    EXPECT_EQ(historico(1), (QStringList{"01/01/2023 2023/1 1320.00", "01/03/2024 2024/3 1500.56"}));
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1500.56);

    // a number no employee has, typed over a known one: the name goes, the
    // save is refused with the register's message and nothing is stored
    const QString naoRegistrado = QString::fromUtf8("Empregado \"99\" não registrado!");
    tela->btnIncludeClick();
    digita(tela->edMatricula, "1", tela->edDtAtualizacao);
    ASSERT_EQ(tela->edNome->text(), "Empregado 1");
    digita(tela->edDtAtualizacao, "01/04/2024", tela->edSalario);
    digita(tela->edSalario, "1600", tela->edMatricula);
    mensagens.clear();
    digita(tela->edMatricula, "99", tela->edDtAtualizacao);
    EXPECT_EQ(mensagens, QStringList{naoRegistrado});
    EXPECT_EQ(QApplication::focusWidget(), tela->edMatricula);
    EXPECT_TRUE(tela->edNome->text().isEmpty());
    EXPECT_TRUE(ds->AsString("Nome").isEmpty());
    mensagens.clear();
    QTest::mouseClick(tela->btnSave, Qt::LeftButton);
    EXPECT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(tela->btnSave->isEnabled()); // still editing: the row was not saved
    EXPECT_EQ(mensagens.filter(naoRegistrado).size(), mensagens.size()) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Historico where Matricula = 99"), "0");
    tela->btnCancelClick();

    // an earlier row does not change the current salary
    tela->btnIncludeClick();
    digita(tela->edMatricula, "1", tela->edDtAtualizacao);
    digita(tela->edDtAtualizacao, "01/06/2023", tela->edSalario);
    digita(tela->edSalario, "1400", tela->edMatricula);
    EXPECT_TRUE(tela->btnSaveClick());
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1500.56);

    // the salary of the latest row changed and saved: February 2024 was
    // paid at 1.400,00 and stays, April at 1.500,56 waits for its run
    for (const char *mes : {"2", "4"})
        ASSERT_EQ(ProcessaSalarios(dm(), "2024", mes, TOpcoesSalario(), {"1"}), 1);
    ASSERT_TRUE(ds->Locate("Dt_Atualizacao", QDate(2024, 3, 1)));
    QTest::mouseClick(tela->btnChange, Qt::LeftButton);
    ASSERT_TRUE(tela->edSalario->hasFocus());
    digita(tela->edSalario, "1550", tela->edMatricula);
    mensagens.clear();
    QTest::mouseClick(tela->btnSave, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"O salário de abril/2024 foi processado antes da alteração de salário de "
                                     "01/03/2024: processe-o novamente em Pagamento de Salários. Até lá, o espelho "
                                     "do DAE e o Resumo da Folha de abril/2024 dizem que o mês está desatualizado, "
                                     "sem total."});
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 4), TReprocessar::Salario);
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 2), TReprocessar::Nenhum);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1550);
    ASSERT_EQ(ProcessaSalarios(dm(), "2024", "4", TOpcoesSalario(), {"1"}), 1);
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 4), TReprocessar::Nenhum);

    // deleting the latest row: the row before; February stays, April at the
    // deleted 1.550,00 waits for its run
    ASSERT_TRUE(ds->Locate("Dt_Atualizacao", QDate(2024, 3, 1)));
    mensagens.clear();
    QTest::mouseClick(tela->btnExclude, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 2) << mensagens.join('|').toStdString();
    EXPECT_EQ(mensagens.first(), "Confirma a exclusão?");
    EXPECT_EQ(mensagens.last(), "O salário de abril/2024 foi processado com o registro excluído: processe-o "
                                "novamente em Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da Folha "
                                "de abril/2024 dizem que o mês está desatualizado, sem total.");
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 4), TReprocessar::Salario);
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 2), TReprocessar::Nenhum);
    EXPECT_DOUBLE_EQ(salarioAtual(1), 1400);

    // the worksheet of the list: the "Excel" button of the bar (not while a
    // row is being edited) writes it to the documents folder and the
    // desktop's program opens it
    QTemporaryDir documentos;
    const QString pastaAntes = glbPastaDocumentos;
    glbPastaDocumentos = documentos.path() + QLatin1Char('/');
    const QString arquivo = documentos.path() + "/Alteracoes_Salariais.xlsx";
    QStringList abertos;
    DefineAbridorArquivos([&](const QString &a) {
        abertos << a;
        return true;
    });
    ASSERT_TRUE(tela->btnExcel->isVisible());
    EXPECT_EQ(tela->btnExcel->toolTip(), "Excel");
    tela->btnIncludeClick();
    EXPECT_FALSE(tela->btnExcel->isEnabled());
    tela->btnCancelClick();
    ASSERT_TRUE(tela->btnExcel->isEnabled());
    ASSERT_TRUE(tela->chkExcel->isChecked()) << "\"Abrir Excel ao exportar\" opens ticked";
    QTest::mouseClick(tela->btnExcel, Qt::LeftButton);
    DefineAbridorArquivos(nullptr);
    glbPastaDocumentos = pastaAntes;
    EXPECT_EQ(tela->UltimoArquivoExcel, arquivo);
    EXPECT_EQ(abertos, QStringList{arquivo});
    const kvtest::TPlanilhaLida p = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Valores.value("A6"), "Nome");
    QStringList linhas;
    for (int r = 7; p.Valores.contains(QStringLiteral("A%1").arg(r)); ++r)
        linhas << p.Valores.value(QStringLiteral("B%1").arg(r)) + " " + p.Valores.value(QStringLiteral("C%1").arg(r)) +
                      " " + p.Valores.value(QStringLiteral("D%1").arg(r));
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1 01/01/2023 1320", "1 01/06/2023 1400", "2 01/01/2023 2000"}));
    tela->close();
}

KV_INSTANCIA_DOIS_MOTORES(AlteracaoSalario);

TEST(AlteracoesSalariaisExcel, CabecalhoELinhas)
{
    QTemporaryDir pasta;
    const QString arquivo = ArquivoAlteracoesSalariais(pasta.path());
    EXPECT_TRUE(arquivo.endsWith("/Alteracoes_Salariais.xlsx"));
    const QDateTime agora(QDate(2024, 2, 29), QTime(14, 5, 9));
    ExportaAlteracoesExcel(arquivo,
                           {{"Ana Souza", "1", "01/01/2024", 1510.42}, {"José Lima", "12", "15/03/2024", 2000.5}},
                           agora);
    kvtest::TPlanilhaLida p = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(p.Aberta);
    const QMap<QString, QString> esperado = {
        {"A1", "LARTAVO"},   {"A3", "Alterações Salariais"}, {"A4", "29/02/2024"}, {"A5", "14:05:09"},
        {"A6", "Nome"},      {"B6", "Matrícula"},           {"C6", "Dt. Atualização"}, {"D6", "Salário"},
        {"A7", "Ana Souza"}, {"B7", "1"},                   {"C7", "01/01/2024"}, {"D7", "1510.42"},
        {"A8", "José Lima"}, {"B8", "12"},                  {"C8", "15/03/2024"}, {"D8", "2000.5"},
    };
    EXPECT_EQ(p.Valores, esperado);
    EXPECT_TRUE(p.Mesclas.contains("A1:D1"));
    EXPECT_TRUE(p.Mesclas.contains("A3:D3"));

    // an empty list: the heading rows only, written over the earlier file
    ExportaAlteracoesExcel(arquivo, {}, agora);
    p = kvtest::LePlanilha(arquivo);
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Valores.value("A6"), "Nome");
    EXPECT_FALSE(p.Valores.contains("A7"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"Alteracoes_Salariais.xlsx"})
        << "no temporary file left";

    // a folder that cannot be written: the failure is raised
    EXPECT_THROW(ExportaAlteracoesExcel(pasta.path() + "/nao/existe/x.xlsx", {}, agora), EKelvaran);
}

} // namespace
