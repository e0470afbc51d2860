// The vacation and 13th-salary histories: the issue dates the vacation
// documents propose and the start month they take, the instalment figures
// and lines of a 13th salary, each worksheet read back with a net equal to
// the payslip's, and the deletes with their dependent rows in one
// transaction, on both engines.
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "history/uHistDecimo.h"
#include "history/uHistFerias.h"
#include "history/uHistRescisaoDados.h"
#include "screens/uListaAba.h"
#include "reports/udmRave.h"
#include "taxes/uCalculoGPS.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"
#include "tests/xlsxLido.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class HistFeriasDecimo : public TesteDoisMotores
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
        Empregado(dm(), 1, 1, QDate(2020, 1, 1), 3000);
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao == mrOk ? mrOk : mrYes;
        });
        DefineAbridorArquivos([](const QString &) { return true; });
        // the documents as the preview window receives them
        DefineJanelasRelatorio(
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
                previas << r->Documento().Textos().join("|");
            },
            {});
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        DefineAbridorArquivos({});
        DefineJanelasRelatorio({}, {});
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
        t->resize(1200, 640);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    int conta(const QString &sql) { return dm().ComandoSelect(sql).toInt(); }

    // A vacation starting 15/07/2024, in two fractions, stored under its
    // start month as the vacation processing stores it.
    void ferias()
    {
        for (int fracao : {1, 2})
            Insere(dm(), "Ferias",
                   {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", fracao},
                    {"Dt_Ini_Ferias", QDate(2024, 7, 15)}, {"Dt_Fim_Ferias", QDate(2024, 7, 24)},
                    {"Dt_Ini_Aquisic", QDate(2023, 1, 1)}, {"Dt_Fim_Aquisic", QDate(2023, 12, 31)},
                    {"Salario_Ferias", 1000.0}, {"Adicional", 333.33}, {"Abono_Pec", 500.0},
                    {"Vr_Adicional_Abono", 166.67}, {"Repouso", 40.0}, {"Vlr_INSS_Emp", 150.0},
                    {"Imposto_Renda", 20.0}, {"Descontos", 10.0}, {"Ic_Processamento", 1}});
    }

    std::unique_ptr<PastaProgramaTemporaria> pasta;
    std::unique_ptr<TfdmRave> rave;
    QStringList mensagens, previas;
};

TEST_P(HistFeriasDecimo, FeriasDatasDeEmissaoMesDoInicioEPlanilha)
{
    ferias();
    auto t = abre<TfHistFerias>();
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 2);
    t->Paginas->setCurrentWidget(t->tabDetail);
    const int n = t->listContracheque->topLevelItemCount();
    ASSERT_GT(n, 3);
    const QTreeWidgetItem *liquido = t->listContracheque->topLevelItem(n - 1);
    const double netoLista = 1000 + 333.33 + 500 + 166.67 + 40 - 150 - 20 - 10;
    EXPECT_EQ(liquido->text(1).trimmed(), "1.860,00");
    // the paid rest carries no incidence letters
    for (int i = 0; i < n; ++i)
        if (t->listContracheque->topLevelItem(i)->text(0).startsWith("Repouso")) {
            EXPECT_EQ(t->listContracheque->topLevelItem(i)->text(3), "");
        }

    QStringList propostas;
    t->PerguntaDataEmissao = [&](const QString &padrao) {
        propostas << padrao;
        return padrao;
    };
    glbReportDate = "3";
    t->chkNotificacao->setChecked(true);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    t->chkContrachequeGeral->setChecked(true);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(propostas, QStringList({"15/06/2024", "13/07/2024"}));
    // the notice of the row's employee and vacation, dated as proposed
    ASSERT_EQ(previas.size(), 2) << mensagens.join("/").toStdString();
    for (const char *texto : {"Empregado 1", "15/07/2024", "15/06/2024"})
        EXPECT_TRUE(previas.first().contains(texto)) << texto << "\n" << previas.first().toStdString();

    // a virtual processing issues nothing
    dm().ComandoExec("update Ferias set Ic_Processamento = 2");
    t->AtualizaDados = true;
    t->FormActivate();
    const qsizetype antes = previas.size();
    t->chkNotificacao->setChecked(true);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(previas.size(), antes);
    EXPECT_TRUE(mensagens.contains("Processamento de férias virtual! Operação não permitida."));

    // the worksheet: 26 columns, the allowance's third among the credits
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    const TPlanilhaLida p = LePlanilha(t->ArquivoPlanilha());
    ASSERT_TRUE(p.Aberta);
    EXPECT_TRUE(t->ArquivoPlanilha().endsWith("Historico_Ferias.xlsx"));
    QStringList cabecalhos;
    for (int c = 1; c <= 26; ++c)
        cabecalhos << p.Celula(6, c);
    EXPECT_EQ(cabecalhos, CabecalhosHistFerias());
    EXPECT_EQ(p.Celula(6, 11), "Terço Constitucional Abono");
    EXPECT_EQ(p.Celula(7, 5), "15/07/2024");
    EXPECT_NEAR(p.Celula(7, 26).toDouble(), netoLista, 0.005);
}

TEST_P(HistFeriasDecimo, FeriasExclusaoDaFracaoComAcertosNumaTransacao)
{
    ferias();
    int numero = 0;
    auto acerto = [&](const QDate &data, const char *descricao) {
        Insere(dm(), "Reg_Finc", {{"Data", data}, {"Numero", ++numero}, {"Matricula", 1}, {"Valor", 10.0},
                                  {"Categoria", "C"}, {"Descricao", QString::fromUtf8(descricao)}});
    };
    acerto(QDate(2024, 7, 15), "Férias 7/2024 - Acerto automático");
    acerto(QDate(2024, 7, 24), "Férias 7/2024 - Acerto reajuste salarial");
    acerto(QDate(2024, 7, 15), "Férias 6/2024 - Acerto automático");
    Insere(dm(), "GPS", {{"Matricula", 1}, {"Ano_Ref", 2024}, {"Mes_Ref", 7}, {"Ano_Rec", 2024}, {"Mes_Rec", 7},
                         {"Referencia", 2}});
    auto t = abre<TfHistFerias>();
    FalhaProvocada(dm(), "falha_ferias", "Ferias", "DELETE", "OLD.Fracao = 1");
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_TRUE(mensagens.last().startsWith("Erro ao excluir o registro!"));
    EXPECT_EQ(conta("select count(*) from Reg_Finc"), 3);
    EXPECT_EQ(conta("select count(*) from GPS"), 1);
    RemoveFalha(dm(), "falha_ferias");

    t->qryHistorico()->First();
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("select count(*) from Ferias"), 1);
    EXPECT_EQ(conta("select count(*) from GPS"), 0);
    EXPECT_EQ(dm().ComandoSelect("select Descricao from Reg_Finc"), "Férias 6/2024 - Acerto automático");
    EXPECT_EQ(t->qryHistorico()->RecordCount(), 1);
}

// Each builder of the payslip lines, given a stored row whose one column
// cannot be read: the failure goes on, and no list is made without that
// line under totals that leave it out; the same column missing from an
// older table leaves only its own line out.
TEST_P(HistFeriasDecimo, LinhaQueNaoSeLeParaOContracheque)
{
    using TLinha = QMap<QString, QVariant>;
    const struct
    {
        const char *nome;
        std::function<QList<TLinhaHistorico>(const TCampoHistorico &)> monta;
        TLinha linha;
        const char *coluna;
        double debito;
    } casos[] = {
        {"férias", ContrachequeHistFerias,
         TLinha{{"Dt_Ini_Ferias", QDate(2024, 7, 15)}, {"Salario_Ferias", 1000.0}, {"Adicional", 333.33},
                {"Vlr_INSS_Emp", 150.0}, {"Imposto_Renda", 20.0}},
         "Imposto_Renda", 20},
        {"décimo", [](const TCampoHistorico &c) { return ContrachequeHistDecimo(c, 2); },
         TLinha{{"Ano", 2024}, {"Mes_Parcela_2", 12}, {"Vlr_Parcela_1", 1000.0}, {"Vlr_Parcela_2", 2000.0},
                {"Vlr_INSS_Emp", 220.0}, {"Imposto_Renda", 30.0}},
         "Imposto_Renda", 30},
        {"rescisão", [this](const TCampoHistorico &c) { return ContrachequeHistRescisao(dm(), c); },
         TLinha{{"Matricula", 1}, {"Dt_Rescisao", QDate(2024, 8, 15)}, {"Vlr_Salario", 1000.0}, {"Vr_Faltas", 50.0},
                {"Imposto_Renda", 10.0}},
         "Vr_Faltas", 50},
    };
    auto debitos = [](const QList<TLinhaHistorico> &l) {
        QList<double> r;
        for (qsizetype i = 0; i + 3 < l.size(); ++i)
            if (l[i].Debito != 0)
                r << l[i].Debito;
        return r;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString coluna = QString::fromLatin1(c.coluna);
        auto leitor = [&](const std::function<void()> &falha) -> TCampoHistorico {
            return [&, falha](const QString &n) {
                if (n == coluna && falha)
                    falha();
                return c.linha.value(n);
            };
        };
        const QList<TLinhaHistorico> inteiro = c.monta(leitor({}));
        ASSERT_TRUE(debitos(inteiro).contains(c.debito));

        EXPECT_THROW(c.monta(leitor([] {
                         throw EBancoDados(EBancoDados::TTipo::Outro, "1", "falha provocada", "select");
                     })),
                     EBancoDados);

        const QList<TLinhaHistorico> semColuna = c.monta(leitor([&] { throw EColunaAusente(coluna); }));
        QList<double> esperados = debitos(inteiro);
        esperados.removeOne(c.debito);
        EXPECT_EQ(debitos(semColuna), esperados);
        ASSERT_EQ(semColuna.size(), inteiro.size() - 1);
        EXPECT_NEAR(semColuna[semColuna.size() - 2].Debito, inteiro[inteiro.size() - 2].Debito - c.debito, 1e-9);
    }
}

TEST_P(HistFeriasDecimo, DecimoParcelasLinhasPlanilhaEExclusao)
{
    Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 12},
                              {"Vlr_Parcela_1", 1000.0}, {"Vlr_Parcela_2", 2000.0}, {"Hora_Extra_Diurna", 300.0},
                              {"Qt_Hora_Extra_Diurna", 10.0}, {"Reposicao_INSS", 50.0}, {"Vlr_INSS_Emp", 220.0},
                              {"Imposto_Renda", 30.0}});
    Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", 2023}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 0},
                              {"Vlr_Parcela_1", 800.0}, {"Vlr_Parcela_2", 0.0}});
    Insere(dm(), "GPS", {{"Matricula", 1}, {"Ano_Ref", 2024}, {"Mes_Ref", 12}, {"Ano_Rec", 2024}, {"Mes_Rec", 12},
                         {"Referencia", 3}});
    for (int r : {21, 22})
        Insere(dm(), "Simples", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", r == 21 ? 11 : 12}, {"Id_Referencia", r}});
    auto t = abre<TfHistDecimo>();
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 2);
    TEditBuffer *q = t->qryHistorico();
    for (q->First(); q->AsInteger("Ano") != 2024; q->Next())
        ;
    t->Paginas->setCurrentWidget(t->tabDetail);
    EXPECT_EQ(t->edVrParc1->text().trimmed(), "1.000,00");
    EXPECT_EQ(t->edVrParc2->text().trimmed(), "1.300,00");
    EXPECT_EQ(t->edVrLiquido->text().trimmed(), "2.100,00");
    // the detail shows the instalment chosen as its payslip paid it: the
    // first alone, then the second with the first taken back (1.000,00 +
    // 2.000,00 + 300,00 + 50,00 in credits, 220,00 + 30,00 + 1.000,00 in
    // debits: 1.100,00), the two nets adding up to the 2.100,00 paid
    int n = t->listContracheque->topLevelItemCount();
    ASSERT_GE(n, 3);
    EXPECT_EQ(t->listContracheque->topLevelItem(0)->text(0), "Primeira Parcela");
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(1).trimmed(), "1.000,00");

    // the DAE mirror of the second instalment
    t->chkSegundaParcela->setChecked(true);
    n = t->listContracheque->topLevelItemCount();
    ASSERT_GE(n, 3);
    EXPECT_NE(t->listContracheque->topLevelItem(0)->text(0), "Primeira Parcela");
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 3)->text(1).trimmed(), "2.350,00");
    EXPECT_EQ(t->listContracheque->topLevelItem(n - 1)->text(1).trimmed(), "1.100,00");
    t->chkEspelhoDAE->setChecked(true);
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    ASSERT_EQ(previas.size(), 1) << mensagens.join("/").toStdString();
    for (const char *texto : {"Empregado 1", "Dezembro/2024"})
        EXPECT_TRUE(previas.first().contains(texto)) << texto << "\n" << previas.first().toStdString();

    // the worksheet's net per row, whatever row the detail shows
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    const TPlanilhaLida p = LePlanilha(t->ArquivoPlanilha());
    ASSERT_TRUE(p.Aberta);
    QStringList cabecalhos;
    for (int c = 1; c <= 11; ++c)
        cabecalhos << p.Celula(6, c);
    EXPECT_EQ(cabecalhos, CabecalhosHistDecimo());
    QStringList liquidos{p.Celula(7, 11), p.Celula(8, 11)};
    liquidos.sort();
    EXPECT_EQ(liquidos, QStringList({"2100", "800"}));

    // only the first instalment: the second cannot be printed
    for (q->First(); q->AsInteger("Ano") != 2023; q->Next())
        ;
    t->CarregaContracheque();
    EXPECT_EQ(t->edVrParc2->text().trimmed(), "0,00");
    EXPECT_EQ(t->edVrLiquido->text().trimmed(), "800,00");
    QTest::mouseClick(t->btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens.last(), "Não há dados disponíveis para a operação!");
    EXPECT_EQ(previas.size(), 1);

    // the delete of 2024 takes its December GPS row and Simples 21 and 22
    for (q->First(); q->AsInteger("Ano") != 2024; q->Next())
        ;
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("select count(*) from Pg_13Sal"), 1);
    EXPECT_EQ(conta("select count(*) from GPS"), 0);
    EXPECT_EQ(conta("select count(*) from Simples"), 0);
}

// A 13th salary paid whole is stored as its second instalment, without a
// first: "Parcela 1" (chosen as the screen opens) says so, naming the
// screen, for each document, and "Parcela 2" issues the payment.
TEST_P(HistFeriasDecimo, DecimoEmParcelaUnicaDizComoEmitir)
{
    Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes_Parcela_1", 0}, {"Mes_Parcela_2", 12},
                              {"Vlr_Parcela_1", 0.0}, {"Vlr_Parcela_2", 3000.0}, {"Vlr_INSS_Emp", 250.0}});
    auto t = abre<TfHistDecimo>();
    ASSERT_EQ(t->qryHistorico()->RecordCount(), 1);
    t->Paginas->setCurrentWidget(t->tabDetail);
    ASSERT_TRUE(t->chkPrimeiraParcela->isChecked());
    const QString unica = QStringLiteral(
        "Histórico Décimo Terceiro Salário: o 13º salário de 2024 foi pago em parcela única, em 12/2024, sem "
        "primeira parcela. Escolha \"Parcela 2\" para emitir o documento desse pagamento.");
    for (QRadioButton *documento : {t->chkContrachequeGeral, t->chkContrachequeRecibo, t->chkEspelhoDAE}) {
        SCOPED_TRACE(documento->text().toStdString());
        QTest::mouseClick(documento, Qt::LeftButton, {}, QPoint(6, documento->height() / 2));
        ASSERT_TRUE(documento->isChecked());
        mensagens.clear();
        QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{unica});
        EXPECT_TRUE(previas.isEmpty());
    }
    QTest::mouseClick(t->chkSegundaParcela, Qt::LeftButton, {}, QPoint(6, t->chkSegundaParcela->height() / 2));
    ASSERT_TRUE(t->chkSegundaParcela->isChecked());
    mensagens.clear();
    QTest::mouseClick(t->btnVisualizar, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("/").toStdString();
    ASSERT_EQ(previas.size(), 1);
    EXPECT_TRUE(previas.first().contains("Dezembro/2024")) << previas.first().toStdString();
}

// The GPS administration moved the 2024 13th salary's collection to January
// 2025: its delete still takes the year's row, and leaves 2023's and
// January's salary item alone.
TEST_P(HistFeriasDecimo, DecimoExcluidoDepoisDeMudadoOMesDeRecolhimento)
{
    for (int ano : {2023, 2024}) {
        Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", ano}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 12},
                                  {"Vlr_Parcela_1", 1500.0}, {"Vlr_Parcela_2", 3000.0}, {"Vlr_INSS_Emp", 250.0}});
        Insere(dm(), "GPS", {{"Matricula", 1}, {"Ano_Ref", ano}, {"Mes_Ref", 12}, {"Referencia", 3}, {"Ano_Rec", ano},
                             {"Mes_Rec", 12}, {"Vlr_INSS_Pat", 240.0}, {"Vlr_INSS_Emp", 250.0}});
    }
    Insere(dm(), "GPS", {{"Matricula", 1}, {"Ano_Ref", 2025}, {"Mes_Ref", 1}, {"Referencia", 4}, {"Ano_Rec", 2025},
                         {"Mes_Rec", 1}, {"Vlr_INSS_Pat", 240.0}, {"Vlr_INSS_Emp", 250.0}});
    TLinhaGPS decimo;
    decimo.Matricula = 1;
    decimo.AnoRef = 2024;
    decimo.MesRef = 12;
    decimo.Referencia = 3;
    AjustaRecolhimentoGPS(dm(), decimo, 2025, 1);
    ASSERT_EQ(conta("select count(*) from GPS where Ano_Rec = 2025 and Mes_Rec = 1"), 2);

    auto t = abre<TfHistDecimo>();
    TEditBuffer *q = t->qryHistorico();
    for (q->First(); q->AsInteger("Ano") != 2024; q->Next())
        ASSERT_FALSE(q->Eof());
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_EQ(conta("select count(*) from Pg_13Sal"), 1);
    QStringList restantes;
    TConsultaBanco g = dm().Executa("select Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec from GPS "
                               "order by Ano_Ref, Mes_Ref, Referencia");
    while (g.next())
        restantes << QStringLiteral("%1/%2 ref %3 rec %4/%5")
                         .arg(g.value(0).toInt())
                         .arg(g.value(1).toInt())
                         .arg(g.value(2).toInt())
                         .arg(g.value(3).toInt())
                         .arg(g.value(4).toInt());
    EXPECT_EQ(restantes, (QStringList{"2023/12 ref 3 rec 2023/12", "2025/1 ref 4 rec 2025/1"}));
}

// The detail shows one row: after "Excel" leaves the list on its last row,
// the bound boxes, the instalment figures and the payslip lines are all of
// that row; so after the list is queried again (the screen brought forward).
TEST_P(HistFeriasDecimo, DetalheMostraUmaLinhaAposExcel)
{
    for (const auto &[ano, parcela] : {std::pair{2023, 800.0}, std::pair{2024, 1000.0}})
        Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", ano}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 0},
                                  {"Vlr_Parcela_1", parcela}, {"Vlr_Parcela_2", 0.0}});
    auto t = abre<TfHistDecimo>();
    TEditBuffer *q = t->qryHistorico();
    ASSERT_EQ(q->RecordCount(), 2);
    const auto detalhe = [&t] {
        const int n = t->listContracheque->topLevelItemCount();
        return QStringList{t->edtAno->text(), t->edVrParc1->text().trimmed(), t->edVrLiquido->text().trimmed(),
                           n ? t->listContracheque->topLevelItem(n - 1)->text(1).trimmed() : QString()};
    };
    const auto esperado = [](const QString &ano) {
        const QString valor = ano == "2024" ? "1.000,00" : "800,00";
        return QStringList{ano, valor, valor, valor};
    };
    // the first row's detail
    q->First();
    t->Paginas->setCurrentWidget(t->tabDetail);
    ASSERT_EQ(q->RecNo(), 0);
    const QString anoPrimeira = q->FieldValue("Ano").toString();
    EXPECT_EQ(detalhe(), esperado(anoPrimeira));

    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    ASSERT_EQ(q->RecNo(), 1);
    const QString anoUltima = q->FieldValue("Ano").toString();
    ASSERT_NE(anoUltima, anoPrimeira);
    EXPECT_EQ(detalhe(), esperado(anoUltima));

    // queried again as when another screen brings the history forward
    t->AtualizaDados = true;
    t->FormActivate();
    EXPECT_EQ(detalhe(), esperado(q->FieldValue("Ano").toString()));
}

// "Exibir a planilha ao finalizar" with no program to open the worksheet:
// the worksheet is written and the user told where, and that it could not
// be shown.
TEST_P(HistFeriasDecimo, PlanilhaSemProgramaParaExibirDizOnde)
{
    Insere(dm(), "Pg_13Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 0},
                              {"Vlr_Parcela_1", 800.0}, {"Vlr_Parcela_2", 0.0}});
    DefineAbridorArquivos([](const QString &) { return false; });
    auto t = abre<TfHistDecimo>();
    ASSERT_TRUE(t->chkExcel->isChecked());
    mensagens.clear();
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    const QString arquivo = t->ArquivoPlanilha();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(mensagens, QStringList({QStringLiteral("A planilha foi gravada em \"%1\", mas não pôde ser exibida: "
                                                     "não há programa neste computador para abrir esse tipo de arquivo.")
                                          .arg(QDir::toNativeSeparators(arquivo))}));
    // not asked to show it: where it was written, with its folder (it said nothing)
    t->chkExcel->setChecked(false);
    mensagens.clear();
    QTest::mouseClick(t->btnExcel, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Planilha gravada em \"%1\".").arg(QDir::toNativeSeparators(arquivo))});
}

KV_INSTANCIA_DOIS_MOTORES(HistFeriasDecimo);

} // namespace
