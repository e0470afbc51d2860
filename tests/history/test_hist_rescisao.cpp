// The termination history and the salary-change history: the item list of
// a stored termination (vacation days of the month, notice averages without
// a notice, overtime groups, credit movements, a negative net), the length
// of service, the guides' competence and due date, the documents issued
// with the row's keys, the union dialog, the delete of a termination with
// its rows in one transaction, and the three delete scopes and the
// worksheet of the salary changes, on both engines.
#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvMemTable.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "history/uHistAlteracoesSalariais.h"
#include "history/uHistRescisao.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRecolhimento.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"
#include "tests/xlsxLido.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class HistRescisao : public TesteDoisMotores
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
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        fdmRave = rave.get();
        Empregador(dm(), 1, "SP");
        Empregado(dm(), 1, 1, QDate(2022, 3, 1), 3000);
        Empregado(dm(), 2, 1, QDate(2023, 1, 2), 2000);
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            if (padrao == mrOk)
                return int(mrOk);
            return respostas.isEmpty() ? padrao : respostas.takeFirst();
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
        glbReportDate = "0";
        fdmRave = nullptr;
        rave.reset();
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
        pasta.reset();
    }
    template <typename T> std::unique_ptr<T> abre()
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->resize(1200, 700);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    int conta(const QString &sql) { return dm().ComandoSelect(sql).toInt(); }
    void vaiPara(TfHistoricoPadrao &t, int matricula)
    {
        TEditBuffer *q = t.qryHistorico();
        for (q->First(); q->AsInteger("Matricula") != matricula; q->Next())
            ASSERT_FALSE(q->Eof());
    }
    void rescisao(int matricula, const QDate &data, const QVariantMap &valores)
    {
        QVariantMap v = valores;
        v.insert("Matricula", matricula);
        v.insert("Dt_Rescisao", data);
        if (!v.contains("Motivo"))
            v.insert("Motivo", QStringLiteral("02 Despedida sem justa causa, pelo empregador"));
        Insere(dm(), "Rescisao", v);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = ?", {data, matricula});
    }
    static QStringList textos(const QList<TLinhaHistorico> &linhas)
    {
        QStringList r;
        for (const TLinhaHistorico &l : linhas)
            r << l.Descricao;
        return r;
    }

    std::unique_ptr<PastaProgramaTemporaria> pasta;
    std::unique_ptr<TfdmRave> rave;
    QStringList mensagens, abertos;
    QList<int> respostas;
};

TEST_P(HistRescisao, ItensReconstruidosDaLinhaGravada)
{
    // one vacation day in the termination month, two day overtime groups,
    // notice averages stored without a notice, movements of the month
    FeriasLinha(dm(), 1, 2024, 7, QDate(2024, 8, 1), QDate(2024, 8, 1), 1);
    dm().ComandoExec("update Ferias set Salario_Ferias = 100, Adicional = 33.33, Ic_Processamento = 1");
    HoraExtraValores(dm(), 1, QDate(2024, 8, 5), "D", 1, 50, 0, 15.0, 3.0);
    HoraExtraValores(dm(), 1, QDate(2024, 8, 6), "D", 2, 100, 0, 40.0, 8.0);
    auto movimento = [&](int numero, const char *categoria, const char *descricao, double valor) {
        Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 8, 10)}, {"Numero", numero}, {"Matricula", 1},
                                  {"Valor", valor}, {"Categoria", categoria},
                                  {"Descricao", QString::fromUtf8(descricao)}, {"Ic_INSS", "S"}, {"Ic_IRRF", "N"},
                                  {"Ic_FGTS", "S"}});
    };
    movimento(1, "C", "Prêmio", 100);
    movimento(2, "C", "", 70);
    movimento(3, "C", "Estorno", -20);
    movimento(4, "D", "Empréstimo", 80);
    rescisao(1, QDate(2024, 8, 15),
             {{"Vlr_Aviso", 0.0}, {"HE_Diurna_Aviso", 100.0}, {"Qt_HE_Diurna_Aviso", 5.0}, {"Vlr_Salario", 1000.0},
              {"Vlr_13Sal", 500.0}, {"Vr_Dobra_Ferias", 200.0}, {"Qt_Dobra_Ferias", 1.0},
              {"HE_Diurna_Ferias_Pro", 30.0}, {"Qt_HE_Diurna_Ferias_Pro", 1.0}, {"Vr_Faltas", 50.0},
              {"Imposto_Renda", 10.0}});

    auto t = abre<TfHistRescisao>();
    EXPECT_EQ(t->windowTitle(), "Histórico Rescisões");
    EXPECT_FALSE(t->chkSomenteAtivos->isVisible());
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 1);
    // both ends counted, the same figure on both engines
    EXPECT_EQ(t->qryHistorico()->AsInteger("Tempo_Servico"), 899);
    t->Paginas->setCurrentWidget(t->tabDetail);
    EXPECT_EQ(t->edTempoServico->text().trimmed(), "899");
    EXPECT_EQ(t->cdsMovFinanceiroCredito->RecordCount(), 2); // the empty description is not loaded

    const QList<TLinhaHistorico> linhas = ContrachequeHistRescisao(dm(), [&](const QString &c) {
        return t->Campo(c);
    });
    const QStringList d = textos(linhas);
    ASSERT_EQ(t->listContracheque->topLevelItemCount(), linhas.size());
    for (const char *texto : {"Férias Gozadas no Mês (1 dia)", "Adicional 1/3 sobre Férias Gozadas no Mês (1 dia)",
                              "Compensação de Provisão de INSS no Mês (1 dia)",
                              "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês (1 dia)",
                              "Dobra de Férias Concedidas (1,00 período)",
                              "Média Horas Extras Diurnas Férias Pro (1,00 horas)", "Mov. Financeiro: Prêmio"})
        EXPECT_TRUE(d.contains(QString::fromUtf8(texto))) << texto << "\n" << d.join("\n").toStdString();
    // the two day groups in entry order, before their rest reflexes
    const qsizetype he50 = d.indexOf("Horas Extras Diurnas Rescisão (1,00 hora a 50,00% )");
    const qsizetype he100 = d.indexOf("Horas Extras Diurnas Rescisão (2,00 horas a 100,00% )");
    const qsizetype dsr = d.indexOf("DSR Sobre Horas Extras Diurnas Rescisão (1,00 hora a 50,00% )");
    ASSERT_GE(he50, 0) << d.join("\n").toStdString();
    EXPECT_EQ(he100, he50 + 1);
    EXPECT_EQ(dsr, he50 + 2);
    EXPECT_EQ(linhas.at(dsr).Credito, 3.0);
    // no notice: its averages are neither listed nor added; nor is a negative movement
    for (const QString &l : d)
        EXPECT_FALSE(l.contains("Aviso") || l.contains("Estorno")) << l.toStdString();
    double creditos = 0, debitos = 0;
    for (qsizetype i = 0; i < linhas.size() - 3; ++i) {
        creditos += linhas.at(i).Credito;
        debitos += linhas.at(i).Debito;
    }
    const qsizetype ferias = d.indexOf("Férias Gozadas no Mês (1 dia)");
    const qsizetype terco = d.indexOf("Adicional 1/3 sobre Férias Gozadas no Mês (1 dia)");
    const qsizetype desconto = d.indexOf("Desconto de Adiantamento de Férias e Adicional 1/3 no Mês (1 dia)");
    EXPECT_DOUBLE_EQ(linhas.at(desconto).Debito, linhas.at(ferias).Credito + linhas.at(terco).Credito);
    EXPECT_NEAR(linhas.at(linhas.size() - 3).Credito, creditos, 0.001);
    EXPECT_NEAR(linhas.at(linhas.size() - 2).Debito, debitos, 0.001);
    EXPECT_NEAR(creditos - linhas.at(ferias).Credito - linhas.at(terco).Credito -
                    linhas.at(d.indexOf("Compensação de Provisão de INSS no Mês (1 dia)")).Credito,
                1000 + 500 + 200 + 30 + 15 + 40 + 3 + 8 + 100, 0.001);
    // the incidences are the rubric's at the termination date
    EXPECT_EQ(linhas.at(he50).INSS + linhas.at(he50).IRRF + linhas.at(he50).FGTS, "SSS");
    EXPECT_EQ(linhas.at(d.indexOf("Faltas")).INSS, "-");

    // debits above the credits: the net stands under "Débito", negative
    rescisao(2, QDate(2024, 9, 10), {{"Vlr_Salario", 300.0}, {"Adiantamento_Salarial", 500.0}});
    t->AtualizaDados = true;
    t->FormActivate();
    vaiPara(*t, 2);
    t->CarregaContracheque();
    const int n = t->listContracheque->topLevelItemCount();
    ASSERT_EQ(n, 5);
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(0), "Valor Líquido");
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(1).trimmed(), "0,00");
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(2).trimmed(), "-200,00");

    // no termination date, or an empty list: an empty detail
    EXPECT_TRUE(ContrachequeHistRescisao(dm(), [](const QString &) { return QVariant(); }).isEmpty());
    dm().ComandoExec("delete from Rescisao");
    t->AtualizaDados = true;
    t->FormActivate();
    t->CarregaContracheque();
    EXPECT_EQ(t->listContracheque->topLevelItemCount(), 0);
    QTest::mouseClick(t->btnVisualizarRecibo, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Não há dados disponíveis para imprimir/visualizar");
}

TEST_P(HistRescisao, GuiasDocumentosEDialogoSindical)
{
    // a December termination: competence 12/2024, due on 20 January of the next year
    const TCompetenciaRescisao c = CompetenciaHistRescisao(dm(), QDate(2024, 12, 15));
    EXPECT_EQ(c.Mes, "12");
    EXPECT_EQ(c.Ano, "2024");
    EXPECT_EQ(c.Vencimento, "20/01/2025");
    EXPECT_EQ(CompetenciaHistRescisao(dm(), QDate(2024, 3, 4)).Mes, "03");
    // a due day on a weekend moves back to the Friday (20/07/2024 is a Saturday)
    EXPECT_EQ(CompetenciaHistRescisao(dm(), QDate(2024, 6, 4)).Vencimento, "19/07/2024");

    rescisao(1, QDate(2024, 12, 15),
             {{"Vlr_Salario", 1500.0}, {"INSS_Emp_Inden", 100.0}, {"INSS_Pat_Inden", 50.0},
              {"INSS_Emp_13Sal", 20.0}, {"INSS_Pat_13Sal", 10.0}, {"Imposto_Renda", 30.0}, {"IR_13Sal", 5.0}});
    auto t = abre<TfHistRescisao>();
    t->Paginas->setCurrentWidget(t->tabDetail);
    CapturaDocumento doc;
    QTest::mouseClick(t->btnVisualizarGPS, Qt::LeftButton);
    ASSERT_EQ(doc.Vezes, 1) << mensagens.join("/").toStdString();
    EXPECT_EQ(Apos(doc.Textos, "3 - CÓDIGO DE PAGAMENTO"), "1600");
    EXPECT_EQ(Apos(doc.Textos, "4 - COMPETÊNCIA"), "12/2024");
    EXPECT_EQ(Apos(doc.Textos, "6 - VALOR DO INSS").value_or("").trimmed(), "180,00");
    EXPECT_EQ(Apos(doc.Textos, "2 - VENCIMENTO\n(Uso exclusivo do INSS)"), "Venc.: 20/01/2025");
    EXPECT_FALSE(t->AtualizaDados);

    QTest::mouseClick(t->btnVisualizarDARF, Qt::LeftButton);
    EXPECT_EQ(doc.Vezes, 2);
    EXPECT_EQ(Apos(doc.Textos, "02 - PERÍODO DE APURAÇÃO"), "31/12/2024");
    EXPECT_EQ(Apos(doc.Textos, "10 - VALOR TOTAL").value_or("").trimmed(), "35,00");

    // the receipt's issue date follows the preference
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    QStringList perguntas;
    t->PerguntaDataEmissao = [&](const QString &padrao) {
        perguntas << padrao;
        return QStringLiteral("05/01/2025");
    };
    for (const auto &[preferencia, esperado] :
         {std::pair<QString, QString>{"1", ""}, {"2", hoje}, {"3", "05/01/2025"}}) {
        glbReportDate = preferencia;
        QTest::mouseClick(t->btnVisualizarRecibo, Qt::LeftButton);
        EXPECT_EQ(t->DtEmissao, esperado) << preferencia.toStdString();
        EXPECT_EQ(doc.TituloJanela.isEmpty(), false);
    }
    EXPECT_EQ(perguntas, QStringList({hoje}));
    EXPECT_EQ(doc.Vezes, 5);

    // the term: the union dialog only with "Homologação" and "Sindicato"
    int dialogos = 0;
    t->PerguntaEntidadeSindical = [&] {
        ++dialogos;
        return std::make_pair(QStringLiteral("999.000.000.00000-3"), QStringLiteral("Sindicato X"));
    };
    t->chkTermoHomologacao->setChecked(true);
    QTest::mouseClick(t->btnVisualizarTermo, Qt::LeftButton);
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(Apos(doc.Textos, "31 Código Sindical"), "");
    t->chkSindicato->setChecked(true);
    QTest::mouseClick(t->btnVisualizarTermo, Qt::LeftButton);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(Apos(doc.Textos, "31 Código Sindical"), "999.000.000.00000-3");
    EXPECT_EQ(doc.Vezes, 7);

    // no notice date: no notice letter
    QTest::mouseClick(t->btnVisualizarAviso, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Não há Aviso Prévio para o empregado");
    EXPECT_EQ(doc.Vezes, 7);

    // the union dialog's ministry data
    TfEntidadeSindical dialogo;
    QTest::mouseClick(dialogo.chkDadosMTE, Qt::LeftButton);
    EXPECT_EQ(dialogo.edCoSindical->text(), "999.000.000.00000-3");
    EXPECT_EQ(dialogo.edEntidadeSindical->text(), "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE");
    QTest::mouseClick(dialogo.chkDadosMTE, Qt::LeftButton);
    EXPECT_TRUE(dialogo.edCoSindical->text().isEmpty());
    EXPECT_TRUE(dialogo.edEntidadeSindical->text().isEmpty());
}

TEST_P(HistRescisao, ExclusaoComLinhasDependentesNumaTransacao)
{
    for (int m : {1, 2}) {
        rescisao(m, QDate(2024, 8, 15), {{"Vlr_Salario", 1000.0}});
        Insere(dm(), "A_Previo", {{"Matricula", m}, {"Dt_Inicio", QDate(2024, 7, 16)}});
        for (int r : {4, 5})
            Insere(dm(), "GPS", {{"Matricula", m}, {"Ano_Ref", 2024}, {"Mes_Ref", 8}, {"Referencia", r},
                                 {"Ano_Rec", 2024}, {"Mes_Rec", 8}});
        for (int r : {10, 31, 32, 33, 34, 35})
            Insere(dm(), "Simples", {{"Matricula", m}, {"Ano", 2024}, {"Mes", 8}, {"Id_Referencia", r}});
    }
    auto t = abre<TfHistRescisao>();
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 2);
    vaiPara(*t, 1);
    auto linhas = [&](int m) {
        return QStringList{dm().ComandoSelect("select count(*) from Rescisao where Matricula = ?", {m}),
                           dm().ComandoSelect("select count(*) from GPS where Matricula = ?", {m}),
                           dm().ComandoSelect("select count(*) from Simples where Matricula = ?", {m}),
                           dm().ComandoSelect("select count(*) from A_Previo where Matricula = ?", {m}),
                           dm().ComandoSelect("select count(*) from Empregad where Dt_Demissao is null and "
                                              "Matricula = ?",
                                              {m})};
    };
    const QStringList antes{"1", "2", "6", "1", "0"};

    // a failure half-way changes nothing (Sim to both questions: Não is their default)
    FalhaProvocada(dm(), "falha_simples", "Simples", "DELETE", "OLD.Id_Referencia = 35");
    respostas = {mrYes, mrYes};
    QTest::mouseClick(t->btnExcluirRescisao, Qt::LeftButton);
    EXPECT_TRUE(mensagens.last().startsWith("Erro ao excluir o registro!")) << mensagens.last().toStdString();
    EXPECT_EQ(linhas(1), antes);
    RemoveFalha(dm(), "falha_simples");

    // "No" at the first question: nothing
    respostas = {mrNo};
    QTest::mouseClick(t->btnExcluirRescisao, Qt::LeftButton);
    EXPECT_EQ(linhas(1), antes);

    // "No" at the notice question: the notice stays; references 5 and 31-35 go, 4 and 10 stay (10 waiting
    // for the month's salary, which the termination paid)
    mensagens.clear();
    respostas = {mrYes, mrNo};
    QTest::mouseClick(t->btnExcluirRescisao, Qt::LeftButton);
    EXPECT_EQ(mensagens,
              QStringList({"Excluir o registro corrente?", "Excluir o registro de aviso prévio, se houver?",
                           "Registro excluído.\n\nA rescisão excluída pagava o salário de agosto/2024: processe-o "
                           "em Pagamento de Salários. Até lá, o espelho do DAE e o Resumo da Folha de agosto/2024 "
                           "dizem que o mês está desatualizado, sem total."}));
    EXPECT_EQ(ReprocessarMes(dm(), 1, 2024, 8), TReprocessar::Salario);
    EXPECT_EQ(linhas(1), QStringList({"0", "1", "1", "1", "1"}));
    EXPECT_EQ(dm().ComandoSelect("select Referencia from GPS where Matricula = 1").toInt(), 4);
    EXPECT_EQ(dm().ComandoSelect("select Id_Referencia from Simples where Matricula = 1").toInt(), 10);
    EXPECT_EQ(linhas(2), antes);
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 1);

    // "Yes" at both: the notice goes too
    respostas = {mrYes, mrYes};
    QTest::mouseClick(t->btnExcluirRescisao, Qt::LeftButton);
    EXPECT_EQ(linhas(2), QStringList({"0", "1", "1", "0", "1"}));
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 0);
}

TEST_P(HistRescisao, AlteracoesSalariaisExclusaoPorAlcanceEPlanilha)
{
    for (const auto &[m, data, salario] : {std::tuple{1, QDate(2023, 1, 1), 2500.0}, {1, QDate(2024, 1, 1), 3000.0},
                                           {2, QDate(2024, 2, 1), 2000.0}})
        Insere(dm(), "Historico", {{"Matricula", m}, {"Dt_Atualizacao", data}, {"Ano", data.year()},
                                   {"Mes", data.month()}, {"Salario", salario}});
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2024, 6, 30)});
    auto t = abre<TfHistAlteracoesSalariais>();
    EXPECT_EQ(t->windowTitle(), "Histórico Alterações Salariais");
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 3);

    // the worksheet of the active employees only
    QTest::mouseClick(t->chkSomenteAtivos, Qt::LeftButton);
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 2);
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    EXPECT_TRUE(t->ArquivoPlanilha().endsWith("Alteracoes_Salariais.xlsx"));
    EXPECT_EQ(abertos, QStringList({t->ArquivoPlanilha()}));
    const TPlanilhaLida p = LePlanilha(t->ArquivoPlanilha());
    ASSERT_TRUE(p.Aberta);
    EXPECT_EQ(p.Celula(3, 1), "Alterações Salariais");
    EXPECT_EQ(QStringList({p.Celula(6, 1), p.Celula(6, 2), p.Celula(6, 3), p.Celula(6, 4)}),
              QStringList({"Nome", "Matrícula", "Dt. Atualização", "Salário"}));
    QStringList datas{p.Celula(7, 3), p.Celula(8, 3)};
    datas.sort();
    EXPECT_EQ(datas, QStringList({"01/01/2023", "01/01/2024"}));
    EXPECT_EQ(p.Celula(9, 1), "");
    EXPECT_NE(p.Tipos.value("D7"), "s");
    EXPECT_EQ(p.Tipos.value("B7"), "s");
    QTest::mouseClick(t->chkSomenteAtivos, Qt::LeftButton);
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 3);

    // the current change only; "No", the default, deletes nothing
    TEditBuffer *q = t->qryHistorico();
    for (q->First(); !(q->AsInteger("Matricula") == 1 && q->AsDate("Dt_Atualizacao") == QDate(2024, 1, 1));
         q->Next())
        ASSERT_FALSE(q->Eof());
    t->Paginas->setCurrentWidget(t->tabDetail);
    respostas = {mrNo};
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Excluir a alteração corrente?");
    EXPECT_EQ(conta("select count(*) from Historico"), 3);
    respostas = {mrYes};
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("select count(*) from Historico where Matricula = 1"), 1);
    EXPECT_EQ(dm().ComandoSelect("select Salario from Historico where Matricula = 1").toDouble(), 2500.0);
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 2);

    // every change of the employee, then the whole history
    vaiPara(*t, 2);
    t->rbAlteracoesCorrentes->setChecked(true);
    respostas = {mrYes};
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Excluir todas as alterações do empregado corrente?");
    EXPECT_EQ(conta("select count(*) from Historico"), 1);
    t->rbTodasAlteracoes->setChecked(true);
    respostas = {mrYes};
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Excluir todas as alterações de histórico?");
    EXPECT_EQ(conta("select count(*) from Historico"), 0);
    // an empty list: nothing to delete, nothing asked
    const int perguntas = int(mensagens.size());
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(mensagens.size(), perguntas);
}

KV_INSTANCIA_DOIS_MOTORES(HistRescisao);

} // namespace
