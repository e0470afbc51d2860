// The salary history: the list (only active employees when asked), the
// payslip lines rebuilt for a stored month against the salary engine's
// preview of that month, the delete with its dependent rows in one
// transaction, the worksheet read back and the reprint of the four
// documents, on both engines.
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/uGlobal.h"
#include "components/qxEdit.h"
#include "components/qxDBEdit.h"
#include "components/qzColSelect.h"
#include "components/qzDBGrid.h"
#include "history/uHistDecimo.h"
#include "history/uHistFerias.h"
#include "history/uHistSalarios.h"
#include "history/uRubricasResumoESocial.h"
#include "reports/kvResumoESocial.h"
#include "payroll/uCalculoSalario.h"
#include "reports/udmRave.h"
#include "screens/uListaAba.h"
#include "tests/data/falhasLeitura.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"
#include "tests/xlsxLido.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class HistSalarios : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        pasta = std::make_unique<PastaProgramaTemporaria>();
        CriaPastas();
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        fdmKelvaran = &dm();
        Empregador(dm(), 1, "SP");
        for (int m : {1, 2})
            Insere(dm(), "Empregad",
                   {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregado %1").arg(m)},
                    {"Dt_Admissao", QDate(2020, 1, 1)}, {"Dt_FGTS", QDate(2020, 1, 1)}, {"Salario", 2200.0},
                    {"Carga_Horaria_Semanal", 44}});
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2024, 6, 30)});
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao == mrOk ? mrOk : resposta;
        });
        DefineAbridorArquivos([this](const QString &a) {
            abertos << a;
            return true;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        DefineAbridorArquivos({});
        DefineJanelasRelatorio({}, {});
        fdmRave = nullptr;
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
        pasta.reset();
    }

    // A stored month with its GPS (reference 4) and Simples (reference 10) rows.
    void pagamento(int m, int ano, int mes, double salario, double inss)
    {
        Insere(dm(), "Pagm_Sal",
               {{"Matricula", m}, {"Ano", ano}, {"Mes", mes}, {"Salario", salario}, {"Qt_Dias_Salario", 30},
                {"Vlr_INSS_Emp", inss}});
        Insere(dm(), "GPS", {{"Matricula", m}, {"Ano_Ref", ano}, {"Mes_Ref", mes}, {"Ano_Rec", ano}, {"Mes_Rec", mes},
                             {"Referencia", 4}, {"Vlr_INSS_Emp", inss}});
        Insere(dm(), "Simples", {{"Matricula", m}, {"Ano", ano}, {"Mes", mes}, {"Id_Referencia", 10}});
    }
    int conta(const QString &tabela, int m)
    {
        return dm().ComandoSelect("select count(*) from " + tabela + " where Matricula = ?", {m}).toInt();
    }

    std::unique_ptr<TfHistSalarios> abre()
    {
        auto t = std::make_unique<TfHistSalarios>(nullptr, &dm());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->resize(1200, 640);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    // Moves the list to the row of an employee's month.
    void vaiPara(TfHistSalarios &t, int m, int mes)
    {
        TEditBuffer *q = t.qryHistorico();
        for (q->First();; q->Next()) {
            if (q->AsInteger("Matricula") == m && q->AsInteger("Mes") == mes)
                return;
            ASSERT_FALSE(q->Eof()) << "mês não listado";
        }
    }

    std::unique_ptr<PastaProgramaTemporaria> pasta;
    QStringList mensagens, abertos;
    int resposta = mrYes;
};

TEST_P(HistSalarios, ListaSomenteAtivosGuardadaPorTela)
{
    pagamento(1, 2024, 3, 2200, 165);
    pagamento(2, 2024, 3, 2200, 165);
    pagamento(1, 2024, 4, 2200, 165);
    auto t = abre();
    EXPECT_EQ(t->windowTitle(), "Histórico Salários");
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 3);
    EXPECT_EQ(t->qryHistorico()->AsString("Nome").left(9), "Empregado");

    QTest::mouseClick(t->chkSomenteAtivos, Qt::LeftButton);
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 2);
    QString ativos;
    LeIni(glbArquivoIni, "Preferences", "AtivosfHistSalarios", QString(), ativos);
    EXPECT_EQ(ativos, "1");
    t->close();

    // a new screen reads the choice again; one employee's history
    auto outra = std::make_unique<TfHistSalarios>(nullptr, &dm());
    outra->setAttribute(Qt::WA_DeleteOnClose, false);
    outra->Matricula = "2";
    outra->show();
    EXPECT_TRUE(outra->chkSomenteAtivos->isChecked());
    EXPECT_EQ(outra->qryHistorico()->RecordCount(), 0);
    // an empty list: an empty detail, and nothing to print
    outra->Paginas->setCurrentWidget(outra->tabDetail);
    EXPECT_EQ(outra->listContracheque->topLevelItemCount(), 0);
    QTest::mouseClick(outra->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList({"Não há dados disponíveis para a operação!"}));
    QTest::mouseClick(outra->chkSomenteAtivos, Qt::LeftButton);
    EXPECT_EQ(outra->qryHistorico()->RecordCount(), 1);
}

// A month with vacation days, overtime at two percentages, night premium,
// movements, an absence and lateness: the rebuilt lines are the engine's.
TEST_P(HistSalarios, LinhasIguaisAsDaPreviaDoMes)
{
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);
    HoraExtraValores(dm(), 1, QDate(2024, 3, 5), "D", 2, 50, 0, 30.0, 6.0);
    HoraExtraValores(dm(), 1, QDate(2024, 3, 6), "N", 1, 50, 0, 15.0, 3.0);
    AdNoturnoLinha(dm(), 1, 2024, 3, 4, 4, 20, 8.0, 1.6);
    Falta(dm(), 1, QDate(2024, 3, 12));
    auto movimento = [&](const QDate &data, int numero, const char *categoria, const char *descricao, double valor) {
        Insere(dm(), "Reg_Finc", {{"Data", data}, {"Numero", numero}, {"Matricula", 1}, {"Valor", valor},
                                  {"Categoria", categoria}, {"Descricao", QString::fromUtf8(descricao)},
                                  {"Ic_INSS", "S"}, {"Ic_IRRF", "N"}, {"Ic_FGTS", "S"}});
    };
    movimento(QDate(2024, 3, 4), 1, "C", "Gratificação", 100);
    movimento(QDate(2024, 3, 7), 2, "C", "Salário complementar", 50);
    movimento(QDate(2024, 3, 8), 1, "D", "Empréstimo", 80);
    movimento(QDate(2024, 3, 9), 2, "D", "(Adiantamento Salarial)", 300);
    // ten vacation days at the end of the month
    FeriasLinha(dm(), 1, 2024, 3, QDate(2024, 3, 22), QDate(2024, 3, 31), 10);
    dm().ComandoExec("update Ferias set Salario_Ferias = 733.33, Adicional = 244.44, Dt_Ini_Aquisic = ?, "
                     "Dt_Fim_Aquisic = ?, Ic_Processamento = 1 where Matricula = 1",
                     {QDate(2022, 1, 1), QDate(2022, 12, 31)});

    TCalculoSalario c(dm(), "2024", "3");
    c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), "1", "2024", "3");
    ASSERT_TRUE(c.Processa());
    const QList<TLinhaPrevia> previa = c.MontaPrevia();
    const QList<TLinhaHistorico> historico = ContrachequeHistSalario(dm(), "1", "2024", "3");

    QStringList esperado, obtido;
    for (const TLinhaPrevia &l : previa)
        esperado << QString::number(l.Credito, 'f', 2) + "|" + QString::number(l.Debito, 'f', 2) + "|" + l.INSS +
                        l.IRRF + l.FGTS;
    for (const TLinhaHistorico &l : historico)
        obtido << QString::number(l.Credito, 'f', 2) + "|" + QString::number(l.Debito, 'f', 2) + "|" + l.INSS +
                      l.IRRF + l.FGTS;
    esperado.sort();
    obtido.sort();
    EXPECT_EQ(obtido, esperado);
    // every caption of the preview opens a line of the history (which adds
    // the quantities of absences and lateness)
    for (const TLinhaPrevia &l : previa)
        EXPECT_TRUE(std::any_of(historico.begin(), historico.end(),
                                [&](const TLinhaHistorico &h) { return h.Descricao.startsWith(l.Descricao); }))
            << l.Descricao.toStdString();
    QStringList textos;
    for (const TLinhaHistorico &l : historico)
        textos << l.Descricao;
    EXPECT_TRUE(textos.contains("Horas Extras Diurnas (2,00 horas a 50,00% )")) << textos.join(" / ").toStdString();
    EXPECT_TRUE(textos.contains("Horas Extras Noturnas (1,00 hora a 50,00% )")) << textos.join(" / ").toStdString();
    EXPECT_TRUE(textos.contains("Salário complementar")) << textos.join(" / ").toStdString();
    EXPECT_FALSE(textos.join("|").contains("(Adiantamento Salarial)")) << textos.join(" / ").toStdString();
    EXPECT_EQ(historico.last().Credito, c.R.ValorLiquido);

    // the screen shows the same lines on its detail tab
    auto t = abre();
    vaiPara(*t, 1, 3);
    t->Paginas->setCurrentWidget(t->tabDetail);
    ASSERT_EQ(t->listContracheque->topLevelItemCount(), historico.size());
    EXPECT_EQ(t->listContracheque->topLevelItem(0)->text(0), historico.first().Descricao);
    EXPECT_EQ(t->prvTsDebitos, QStringList({"Empréstimo;80,00"}));
    EXPECT_DOUBLE_EQ(t->prvMovimentoSalario, 50);
}

// The detail tab as the user opens it: a line whose read fails (the
// absences of the month, counted again from the register when the month
// stored none) stops the list with its message, so no list shows without
// it under totals that leave it out; a column the month's table lacks (a
// table older than the column) leaves out only its own line.
TEST_P(HistSalarios, DetalheParaNaLinhaQueNaoSeLe)
{
    pagamento(1, 2024, 3, 2200, 176);
    dm().ComandoExec("update Pagm_Sal set Faltas = 73.33, Qt_Faltas = 0, Rep_INSS_Salarios = 12.5 "
                     "where Matricula = 1");
    Falta(dm(), 1, QDate(2024, 3, 12));
    auto t = abre();
    vaiPara(*t, 1, 3);
    auto mostraDetalhe = [&] {
        QTabBar *abas = t->Paginas->tabBar();
        for (QWidget *aba : {t->tabList, t->tabDetail})
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t->Paginas->indexOf(aba)).center());
        ASSERT_EQ(t->Paginas->currentWidget(), t->tabDetail);
    };
    auto linhas = [&] {
        QStringList r;
        for (int i = 0; i < t->listContracheque->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *l = t->listContracheque->topLevelItem(i);
            r << l->text(0) + "|" + l->text(1).trimmed() + "|" + l->text(2).trimmed();
        }
        return r;
    };
    mostraDetalhe();
    const QStringList inteiro = linhas();
    EXPECT_EQ(inteiro.filter(QRegularExpression("^Faltas no mês \\(1 .*\\|0,00\\|73,33$")).size(), 1)
        << inteiro.join("\n").toStdString();
    EXPECT_TRUE(inteiro.contains("Reposição do INSS sobre Salários|12,50|0,00")) << inteiro.join("\n").toStdString();
    EXPECT_EQ(inteiro.value(inteiro.size() - 2), "Total Débitos|0,00|249,33");
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();

    RetiraColuna(dm(), "Reg_Falt", "Justificada");
    mostraDetalhe();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith("Erro ao montar o contracheque: ")) << mensagens.first().toStdString();
    EXPECT_TRUE(linhas().isEmpty()) << linhas().join("\n").toStdString();

    // an older month table without the column of the INSS refund
    mensagens.clear();
    dm().AdicionaColuna("Reg_Falt", "Justificada");
    RetiraColuna(dm(), "Pagm_Sal", "Rep_INSS_Salarios");
    t->AtualizaDados = true;
    t->FormActivate();
    vaiPara(*t, 1, 3);
    mostraDetalhe();
    QStringList esperado = inteiro;
    esperado.removeOne("Reposição do INSS sobre Salários|12,50|0,00");
    const QStringList semColuna = linhas();
    ASSERT_EQ(semColuna.size(), esperado.size()) << semColuna.join("\n").toStdString();
    EXPECT_EQ(semColuna.mid(0, semColuna.size() - 3), esperado.mid(0, esperado.size() - 3));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
}

// A credit of the month whose date the database holds as a text that is no
// date (only a file database keeps one): the month's filter passed over it,
// so it dropped out of the detail and of the payslip reprinted. Both now
// name the value, its column and the employee instead of drawing a line.
TEST_P(HistSalarios, CreditoComDataDanificadaDitoNoDetalheENaReimpressao)
{
    if (motor() != TMotor::SQLite)
        GTEST_SKIP() << "a server keeps each column's type";
    pagamento(1, 2024, 3, 2200, 176);
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 3, 10)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 150.0},
                              {"Categoria", "C"}, {"Descricao", "Gratificação"}, {"Ic_INSS", "S"},
                              {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    GuardaTexto(dm(), "Reg_Finc", "Data", "Matricula = 1", "lixo");
    const QString causa =
        "O valor \"lixo\" da coluna Data da tabela Reg_Finc, do empregado 1, não é uma data";
    TfdmRave rave;
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    if (dm().cdsContracheque->Campos().empty())
        DefineCamposContracheque(*dm().cdsContracheque);
    QStringList previas;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
        previas << r->Documento().Textos().join("|");
    }, {});
    auto t = abre();
    vaiPara(*t, 1, 3);
    QTabBar *abas = t->Paginas->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(t->Paginas->indexOf(t->tabDetail)).center());
    ASSERT_EQ(t->Paginas->currentWidget(), t->tabDetail);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains(causa)) << mensagens.first().toStdString();
    EXPECT_EQ(t->listContracheque->topLevelItemCount(), 0);

    mensagens.clear();
    t->chkContrachequeGeral->setChecked(true);
    t->chkMensagem->setChecked(false);
    const QString dataRelatorio = glbReportDate;
    glbReportDate = "0";
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    glbReportDate = dataRelatorio;
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().contains(causa)) << mensagens.first().toStdString();
    EXPECT_TRUE(previas.isEmpty());
}

TEST_P(HistSalarios, ExclusaoComLinhasDependentesNumaTransacao)
{
    pagamento(1, 2024, 1, 2200, 165);
    pagamento(1, 2024, 2, 2200, 165);
    int numero = 0;
    auto acerto = [&](const QDate &data, const char *descricao) {
        Insere(dm(), "Reg_Finc", {{"Data", data}, {"Numero", ++numero}, {"Matricula", 1}, {"Valor", 10.0},
                                  {"Categoria", "C"}, {"Descricao", QString::fromUtf8(descricao)}});
    };
    acerto(QDate(2024, 1, 1), "Acerto Décimo 2023 - Média");
    acerto(QDate(2024, 1, 1), "Acerto Décimo 2022");
    auto t = abre();
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 2);

    // a failure half-way leaves every row in place
    FalhaProvocada(dm(), "falha_simples", "Simples", "DELETE", "OLD.Mes = 1");
    vaiPara(*t, 1, 1);
    t->Paginas->setCurrentWidget(t->tabDetail);
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens.at(0), "Excluir o registro corrente?");
    EXPECT_TRUE(mensagens.at(1).startsWith("Erro ao excluir o registro!"));
    EXPECT_EQ(conta("Pagm_Sal", 1), 2);
    EXPECT_EQ(conta("GPS", 1), 2);
    EXPECT_EQ(conta("Simples", 1), 2);
    EXPECT_EQ(conta("Reg_Finc", 1), 2);
    RemoveFalha(dm(), "falha_simples");

    // "No" deletes nothing
    resposta = mrNo;
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("Pagm_Sal", 1), 2);

    // January goes with the previous year's adjustment dated 1 January
    resposta = mrYes;
    vaiPara(*t, 1, 1);
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("Pagm_Sal", 1), 1);
    EXPECT_EQ(conta("GPS", 1), 1);
    EXPECT_EQ(conta("Simples", 1), 1);
    EXPECT_EQ(dm().ComandoSelect("select Descricao from Reg_Finc where Matricula = 1"), "Acerto Décimo 2022");
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 1);
}

// A month as the salary processing stores it: the delete takes its GPS row
// (reference 4), and the earlier month's waiting row that its guide had
// collected waits again.
TEST_P(HistSalarios, ExclusaoDoMesProcessadoLevaSuaGPS)
{
    FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 0);
    Insere(dm(), "GPS", {{"Matricula", 1}, {"Ano_Ref", 2024}, {"Mes_Ref", 2}, {"Referencia", 4}, {"Ano_Rec", 0},
                         {"Mes_Rec", 0}, {"Vlr_INSS_Emp", 5.0}});
    TCalculoSalario c(dm(), "2024", "3");
    c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), "1", "2024", "3");
    ASSERT_TRUE(c.Processa());
    auto gpsDoMes = [&] {
        return dm().ComandoSelect("select count(*) from GPS where Matricula = 1 and Ano_Ref = 2024 and Mes_Ref = 3")
            .toInt();
    };
    auto recolhimentoFevereiro = [&] {
        return dm().ComandoSelect("select Ano_Rec * 100 + Mes_Rec from GPS where Matricula = 1 and Mes_Ref = 2").toInt();
    };
    ASSERT_EQ(gpsDoMes(), 1);
    ASSERT_EQ(recolhimentoFevereiro(), 202403);

    auto t = abre();
    vaiPara(*t, 1, 3);
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("Pagm_Sal", 1), 0);
    EXPECT_EQ(gpsDoMes(), 0);
    EXPECT_EQ(conta("Simples", 1), 0);
    EXPECT_EQ(recolhimentoFevereiro(), 0);
}

// January to April 2026 at 7,00 of INSS a month against the guide minimum of
// 10,00: February's guide collects January, April's collects March. Deleting
// a month in the history and processing it again leaves every GPS row as it
// was; the delete of a month a later guide collected names that guide and
// asks, and "No" deletes nothing.
TEST_P(HistSalarios, ExclusaoEReprocessamentoDeixamAsGuiasComoEstavam)
{
    dm().ComandoExec("update Empregad set Salario = 100 where Matricula = 1");
    FaixaINSS(dm(), QDate(2026, 1, 1), 1, 0, 1000, 3, 4, 0);
    auto processa = [&](int mes) {
        TCalculoSalario c(dm(), "2026", QString::number(mes));
        c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), "1", "2026", QString::number(mes));
        return c.Processa();
    };
    auto tabelaGPS = [&] {
        QStringList r;
        TConsultaBanco q = dm().Executa("select * from GPS order by Matricula, Ano_Ref, Mes_Ref, Referencia");
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.record().fieldName(i) + '=' + TextoDeValor(q.value(i));
            r << campos.join(' ');
        }
        return r;
    };
    auto mesesGravados = [&] {
        return dm().ComandoSelect("select count(*) from Pagm_Sal where Matricula = 1 and Ano = 2026").toInt();
    };
    for (int mes = 1; mes <= 4; ++mes)
        ASSERT_TRUE(processa(mes)) << mes;
    const QStringList antes = tabelaGPS();
    ASSERT_EQ(antes.size(), 4);
    ASSERT_EQ(dm().ComandoSelect("select sum(Ano_Rec * 100 + Mes_Rec) from GPS where Matricula = 1"),
              QString::number(2 * 202602 + 2 * 202604));
    const QString aviso = QStringLiteral("O INSS deste mês já foi recolhido pela GPS de %1.\n"
                                         "A exclusão mantém esse valor na guia de %1, e um novo processamento do "
                                         "mês apenas atualiza os seus valores.\n\nExcluir o registro corrente?");

    auto t = abre();
    resposta = mrNo;
    vaiPara(*t, 1, 1);
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{aviso.arg("02/2026")});
    EXPECT_EQ(mesesGravados(), 4);
    EXPECT_EQ(tabelaGPS(), antes);

    resposta = mrYes;
    const struct
    {
        int mes;
        const char *guia;
    } casos[] = {{1, "02/2026"}, {2, nullptr}, {3, "04/2026"}, {4, nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        mensagens.clear();
        t->ExecuteQuery();
        vaiPara(*t, 1, c.mes);
        QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
        // the deletion names the month's summary and the year's statement
        // it changed (the payslip's 100,00 and net 97,00 gone)
        EXPECT_EQ(mensagens,
                  QStringList({c.guia ? aviso.arg(QLatin1String(c.guia)) : QStringLiteral("Excluir o registro corrente?"),
                               QStringLiteral("Registro excluído.\n\nO Resumo da Folha de %1/2026 e o Extrato Anual de "
                                              "2026 mudaram: os créditos de Empregado 1 no mês passaram de R$ 100,00 "
                                              "para R$ 0,00 e o líquido de R$ 97,00 para R$ 0,00. Emita-os de novo.")
                                   .arg(NomeMes(c.mes).toLower())}));
        EXPECT_EQ(mesesGravados(), 3);
        ASSERT_TRUE(processa(c.mes));
        EXPECT_EQ(tabelaGPS(), antes);
    }
}

TEST_P(HistSalarios, PlanilhaComAtrasosELiquidoDoContracheque)
{
    Insere(dm(), "Pagm_Sal",
           {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 5}, {"Salario", 2200.0}, {"Qt_Dias_Salario", 30},
            {"Bonificacoes", 100.0}, {"Vlr_INSS_Emp", 172.5}, {"Vale_Transp", 132.0}, {"Faltas", 73.33},
            {"Qt_Faltas", 1}, {"Vr_Horas_Atraso", 20.0}, {"Qt_Horas_Atraso", 2.0}, {"Descontos", 0.0}});
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 5, 10)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 100.0},
                              {"Categoria", "C"}, {"Descricao", QStringLiteral("Prêmio")}, {"Ic_INSS", "S"},
                              {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    dm().ComandoExec("update Pagm_Sal set Salario = 2300 where Matricula = 1");
    auto t = abre();
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    ASSERT_EQ(abertos, QStringList({t->ArquivoPlanilha()}));
    EXPECT_TRUE(t->ArquivoPlanilha().endsWith("Historico_Salarios.xlsx"));
    const TPlanilhaLida p = LePlanilha(t->ArquivoPlanilha());
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Celula(1, 1), "LARTAVO");
    EXPECT_EQ(p.Celula(3, 1), "Histórico Salários");
    QStringList cabecalhos;
    for (int c = 1; c <= 27; ++c)
        cabecalhos << p.Celula(6, c);
    EXPECT_EQ(cabecalhos, CabecalhosHistSalarios());
    EXPECT_EQ(cabecalhos.at(22), "Atrasos");
    EXPECT_EQ(p.Celula(7, 1), "Empregado 1");
    EXPECT_EQ(p.Celula(7, 2), "1");
    EXPECT_EQ(p.Tipos.value("B7"), "s");
    // the net of the worksheet is the payslip's
    const QList<TLinhaHistorico> linhas = ContrachequeHistSalario(dm(), "1", "2024", "5");
    EXPECT_NEAR(p.Celula(7, 27).toDouble(), linhas.last().Credito, 0.005);
    EXPECT_NEAR(p.Celula(7, 27).toDouble(), 2300 + 100 - 172.5 - 132 - 73.33 - 20, 0.005);

    // nothing opened when the box is clear; an empty list gives the headings
    t->chkExcel->setChecked(false);
    dm().ComandoExec("delete from Pagm_Sal");
    t->AtualizaDados = true;
    t->FormActivate();
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    EXPECT_EQ(abertos.size(), 1);
    const TPlanilhaLida vazia = LePlanilha(t->ArquivoPlanilha());
    EXPECT_EQ(vazia.Celula(6, 27), "Líquido");
    EXPECT_EQ(vazia.Celula(7, 1), "");
}

TEST_P(HistSalarios, ReimpressaoDosQuatroDocumentosComAsChavesDaLinha)
{
    Insere(dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 3}, {"Salario", 2200.0},
                              {"Qt_Dias_Salario", 30}, {"Vlr_INSS_Emp", 165.0}});
    pagamento(2, 2024, 4, 1800, 135);
    dm().ComandoExec("update Simples set Vr_Base_INSS = 1800, Vr_INSS_Empregado = 135 where Matricula = 2");
    TfdmRave rave;
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    if (dm().cdsContracheque->Campos().empty())
        DefineCamposContracheque(*dm().cdsContracheque);
    // what the preview window and the print dialog receive
    QStringList previas, impressos;
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &) { previas << r->Documento().Textos().join("|"); },
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
            impressos << QString::number(r->Copias) + "|" + r->Documento().Textos().join("|");
        });
    const QString impressora = glbPrinterSetup;
    glbPrinterSetup = "1";
    glbReportDate = "0";
    auto t = abre();
    vaiPara(*t, 1, 3);
    t->Paginas->setCurrentWidget(t->tabDetail);
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");

    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(previas.size(), 1) << mensagens.join("/").toStdString();
    EXPECT_TRUE(previas.at(0).contains("Empregado 1")) << previas.at(0).toStdString();
    EXPECT_TRUE(previas.at(0).contains("Março/2024")) << previas.at(0).toStdString();

    // the message is asked for the payslips only
    t->chkMensagem->setChecked(true);
    QStringList destinos;
    t->PerguntaMensagem = [&](const QString &destino) {
        destinos << destino;
        return QStringList{"Boas festas"};
    };
    t->chkContrachequeRecibo->setChecked(true);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(previas.size(), 2);
    EXPECT_EQ(t->Mensagem, "Boas festas");

    // the transport-voucher receipt of the row's month, one copy, dated today
    t->chkReciboValeTransporte->setChecked(true);
    QTest::mouseClick(t->btnImprimir, Qt::LeftButton);
    ASSERT_EQ(impressos.size(), 1) << mensagens.join("/").toStdString();
    EXPECT_TRUE(impressos.at(0).startsWith("1|")) << impressos.at(0).toStdString();
    for (const QString &texto : {QStringLiteral("Empregado 1"), QStringLiteral("Março"), hoje})
        EXPECT_TRUE(impressos.at(0).contains(texto)) << texto.toStdString() << "\n" << impressos.at(0).toStdString();

    // the DAE mirror of another row: that row's employee and month
    t->chkEspelhoDAE->setChecked(true);
    vaiPara(*t, 2, 4);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(previas.size(), 3) << mensagens.join("/").toStdString();
    EXPECT_TRUE(previas.at(2).contains("Empregado 2")) << previas.at(2).toStdString();
    EXPECT_TRUE(previas.at(2).contains("Abril/2024")) << previas.at(2).toStdString();
    EXPECT_EQ(destinos, QStringList({"Contracheque/Recibo de Salário"}));
    EXPECT_FALSE(t->AtualizaDados);

    // with the rule "no issue date" the receipt goes without one
    glbReportDate = "1";
    t->chkReciboValeTransporte->setChecked(true);
    QTest::mouseClick(t->btnImprimir, Qt::LeftButton);
    ASSERT_EQ(impressos.size(), 2) << mensagens.join("/").toStdString();
    EXPECT_TRUE(impressos.at(1).contains("Empregado 2")) << impressos.at(1).toStdString();
    EXPECT_FALSE(impressos.at(1).contains(hoje)) << impressos.at(1).toStdString();
    glbReportDate = "0";
    glbPrinterSetup = impressora;
}

// The columns the lists start with hidden are there to be shown: a click on
// the grid's top-left corner opens the column chooser, which lists them by
// their titles, unticked; ticking one and closing shows it. On the salary
// and the 13th salary histories, each with a stored row.
TEST_P(HistSalarios, ColunasEscondidasMostradasPelaEscolhaDeColunas)
{
    pagamento(1, 2024, 3, 2200, 165);
    Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes_Parcela_1", 11}, {"Vlr_Parcela_1", 1100.0},
                              {"Mes_Parcela_2", 0}, {"Vlr_Parcela_2", 0.0}});
    Insere(dm(), "Ferias", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Salario_Ferias", 2200.0},
                            {"Ic_Processamento", 1}});
    struct TCaso
    {
        const char *Tela;
        std::function<TfHistoricoPadrao *()> Cria;
        QStringList Visiveis, Escondidas;
        const char *Marcar, *Campo;
    };
    const TCaso casos[] = {
        {"fHistSalarios", [this] { return new TfHistSalarios(nullptr, &dm()); },
         {"Matrícula", "Nome", "Ano", "Mês"},
         {"Salário", "Bonificações", "Rep. INSS Salários", "Rep. INSS Férias", "Alíquota INSS Empregado",
          "Alíquota INSS Empregador", "Valor INSS Empregado", "Valor INSS Empregador", "Imposto Renda",
          "Contribuição Sindical", "Vale-transporte", "Alimentação", "Moradia", "Faltas", "Descontos",
          "Dias de Salário", "Dias Faltas", "Qtd Horas Extras Diurnas", "Horas Extras Diurnas",
          "DSR Horas Extras Diurnas", "Qtd Horas Extras Noturnas", "Horas Extras Noturnas",
          "DSR Horas Extras Noturnas", "Qtd Horas Adicional Noturno", "Vr Horas Adicional Noturno",
          "DSR Adicional Noturno", "Cotas Salário-família", "Vr Salário-família", "Qtd HorasAtraso",
          "Vr Horas Atraso"},
         "Bonificações", "Bonificacoes"},
        {"fHistDecimo", [this] { return new TfHistDecimo(nullptr, &dm()); },
         {"Matrícula", "Nome", "Ano", "Mês Parcela 1", "Mês Parcela 2", "Valor Parcela 1", "Valor Parcela 2"},
         {"Imposto Renda", "Alíquota INSS Empregado", "Alíquota INSS Empregador", "Valor INSS Empregado",
          "Valor INSS Empregador", "Reposição INSS", "Qtd Horas Extras Diurnas", "Vr Horas Extras Diurnas",
          "DSR Horas Extras Diurnas", "Qtd Horas Extras Noturnas", "Vr Horas Extras Noturnas",
          "DSR Horas Extras Noturnas", "Qtd Horas Adicional Noturno", "Vr Adicional Noturno",
          "DSR Adicional Noturno"},
         "Reposição INSS", "Reposicao_INSS"},
        {"fHistFerias", [this] { return new TfHistFerias(nullptr, &dm()); },
         {"Matrícula", "Nome", "Ano", "Mês", "Fração", "Data Início", "Data Fim", "Data Início Aquisição",
          "Data Fim Aquisição"},
         {"Salário Férias", "Adicional", "Repouso", "Abono Pecuniário", "Adicional Abono", "Carga Horária", "Faltas",
          "Imposto Renda", "Descontos", "INSS Empregado (%)", "INSS Empregador (%)", "Valor INSS Empregado",
          "Valor INSS Empregador", "Dias Apurados", "Dias Concedidos", "Dias Convertidos", "Qtd Hora Extra Diurna",
          "Hora Extra Diurna", "DSR Hora Extra Diurna", "Qtd Hora Extra Noturna", "Hora Extra Noturna",
          "DSR Hora Extra Noturna", "Qtd Horas Adicional Noturno", "Vr Adicional Noturno", "DSR Adicional Noturno",
          "Cotas Salário-família", "Vr Salário-família", "Processamento (1=Real, 2=Virtual)", "Férias em Dobro",
          "Terço Férias em Dobro", "Base INSS", "Base IRRF", "Base FGTS"},
         "Salário Férias", "Salario_Ferias"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.Tela);
        std::unique_ptr<TfHistoricoPadrao> t(c.Cria());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->resize(1200, 640);
        t->show();
        t->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
        TqzDBGrid *grade = t->Lista->DBGrid;
        ASSERT_EQ(t->qryHistorico()->RecordCount(), 1);
        // the grid's columns, in order: the shown ones, then the hidden ones
        QStringList titulos, visiveis;
        for (int i = 0; i < grade->Columns().Count(); ++i) {
            titulos << grade->SourceModel()->headerData(i, Qt::Horizontal).toString();
            if (!grade->isColumnHidden(i))
                visiveis << titulos.last();
        }
        EXPECT_EQ(titulos, c.Visiveis + c.Escondidas);
        EXPECT_EQ(visiveis, c.Visiveis);
        EXPECT_EQ(t->Lista->ComboBox->count(), 0) << "the hidden-columns box holds only what the user hid";

        // the chooser, from the grid's corner: every column by its title,
        // the hidden ones unticked; one ticked and the window closed
        auto *canto = grade->findChild<QAbstractButton *>();
        ASSERT_NE(canto, nullptr);
        QStringList listados, marcados;
        QTimer::singleShot(50, [&] {
            auto *f = qobject_cast<TqzColSelectFrm *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle(), "Selecionar Colunas");
            for (int i = 0; i < f->ColList->count(); ++i) {
                QListWidgetItem *item = f->ColList->item(i);
                listados << item->text();
                if (item->checkState() == Qt::Checked)
                    marcados << item->text();
            }
            const auto achados = f->ColList->findItems(QString::fromUtf8(c.Marcar), Qt::MatchExactly);
            ASSERT_EQ(achados.size(), 1);
            QListWidget *lista = f->ColList;
            const QRect r = lista->visualItemRect(achados.first());
            lista->scrollToItem(achados.first());
            // a click on the item's check box ticks it
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(achados.first()).topLeft() + QPoint(8, r.height() / 2));
            if (achados.first()->checkState() != Qt::Checked)
                QTest::keyClick(lista, Qt::Key_Space); // the item is current: Space ticks it
            EXPECT_EQ(achados.first()->checkState(), Qt::Checked);
            f->close();
        });
        QTest::mouseClick(canto, Qt::LeftButton);
        EXPECT_EQ(listados, c.Visiveis + c.Escondidas);
        EXPECT_EQ(marcados, c.Visiveis);
        const int coluna = grade->SourceColumnOf(QString::fromLatin1(c.Campo));
        ASSERT_GE(coluna, 0);
        EXPECT_FALSE(grade->isColumnHidden(coluna));
        EXPECT_TRUE(grade->Columns().FindField(QString::fromLatin1(c.Campo))->Visible());
        // a refresh keeps the choice
        t->Lista->btnRefreshClick();
        EXPECT_FALSE(grade->isColumnHidden(coluna));
    }
}

// The 13th salary's detail: each month box says whose month it is.
TEST_P(HistSalarios, DecimoDetalheComOMesDeCadaParcela)
{
    TfHistDecimo t(nullptr, &dm());
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.resize(1200, 640);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    t.Paginas->setCurrentWidget(t.tabDetail);
    ExecutaEventosPostados();
    QStringList rotulos;
    for (QLabel *l : t.pnlCadastre->findChildren<QLabel *>())
        rotulos << l->text();
    EXPECT_EQ(rotulos.count("Mês"), 0) << rotulos.join("|").toStdString();
    EXPECT_EQ(rotulos.count("Mês Parcela 1"), 1);
    EXPECT_EQ(rotulos.count("Mês Parcela 2"), 1);
    // each label names its own box
    for (auto [rotulo, caixa] : {std::pair{"Mês Parcela 1", t.edtMesParcela1}, {"Mês Parcela 2", t.edtMesParcela2}})
        for (QLabel *l : t.pnlCadastre->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(rotulo)) {
                const QRect rl = l->geometry(), rc = caixa->geometry();
                EXPECT_EQ(rl.left(), rc.left()) << rotulo;
                EXPECT_LT(rl.top(), rc.top()) << rotulo;
            }
}

// The eSocial payroll summary lists, under its totals, each employee's
// rubrics of the month as the salary history rebuilds the payslip: the
// line, its eSocial rubric, the incidences on INSS, IRRF and FGTS and the
// amount; a movement typed in the program has no rubric of its own.
TEST_P(HistSalarios, ResumoESocialComAsRubricasDeCadaEmpregado)
{
    // March/2024 of employee 1: 30 days of salary 2.200,00, 10 hours of
    // night premium (40,00) with its weekly rest (8,00), one family
    // allowance quota (62,04), INSS 165,00 and a bonus typed in the program
    // (100,00, INSS and FGTS but no income tax)
    pagamento(1, 2024, 3, 2200, 165);
    dm().ComandoExec("update Pagm_Sal set Qt_Hora_Ad_Noturno = 10, Vr_Ad_Noturno = 40, DSR_Ad_Noturno = 8, "
                     "Cotas_SF = 1, Vr_Salario_Familia = 62.04 where Matricula = 1");
    dm().ComandoExec("update Simples set Vr_Base_INSS = 2348, Vr_INSS_Empregado = 165 where Matricula = 1");
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 3, 4)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 100.0},
                              {"Categoria", "C"}, {"Descricao", QStringLiteral("Gratificação")},
                              {"Ic_INSS", "S"}, {"Ic_IRRF", "N"}, {"Ic_FGTS", "S"}});
    TfdmRave rave;
    rave.SetDataModule(&dm());
    QStringList textos;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r, const QString &) { textos = r->Documento().Textos(); },
                           {});
    DefineRubricasMesESocial(RubricasDoMesESocial);
    rave.eSocial_ResumoFolha("1", "Empregador 1", "2024", "3", "", QString(), QString(), false, true, false, 0);
    DefineRubricasMesESocial({});

    const qsizetype secao = textos.indexOf("RUBRICAS DO MÊS POR EMPREGADO (CÓDIGOS E INCIDÊNCIAS DO eSOCIAL)");
    ASSERT_GE(secao, 0) << textos.join("|").toStdString();
    const QStringList rubricas = textos.mid(secao + 1);
    ASSERT_FALSE(rubricas.isEmpty());
    EXPECT_EQ(rubricas.first(), "1 - Empregado 1");
    const QString tabela = rubricas.join("|");
    // each line: rubric, code, INSS, IRRF, FGTS, then the amount
    for (const char *linha : {"Salário (30 dias)|eSocial1000|S|S|S|2.200,00",
                              "Adicional Noturno (10,00 horas)|eSocial1130|S|S|S|40,00",
                              "DSR sobre Adicional Noturno|eSocial1211|S|S|S|8,00",
                              "Salário-família (1,00 cota)|eSocial1720|N|N|N|62,04",
                              "Gratificação|—|S|N|S|100,00",
                              "Contribuição para o INSS|—|-|-|-|165,00"})
        EXPECT_TRUE(tabela.contains(QString::fromUtf8(linha))) << linha << "\n" << tabela.toStdString();
    // the payslip's totals are no rubric; the dismissed employee without a
    // month has no line
    EXPECT_FALSE(tabela.contains("Total Créditos")) << tabela.toStdString();
    EXPECT_FALSE(tabela.contains("Empregado 2")) << tabela.toStdString();
    DefineJanelasRelatorio({}, {});
}

KV_INSTANCIA_DOIS_MOTORES(HistSalarios);

} // namespace
