// The financial movements screen on both engines: numbering per day inside
// the saving transaction, the repetition written with the movement (and not
// at all when the save fails), the debit refused inside a vacation, the
// transfer in one transaction, and typed texts stored as typed.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qzDBGrid.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "registry/uMovFinanceiroRegistrar.h"
#include "registry/uMovimentosFinanceiros.h"
#include "screens/uListaAba.h"
#include <QAbstractItemModel>

#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
int resposta = mrYes;

struct TLinhaMov
{
    QDate data;
    int numero;
    int matricula;
    double valor;
    QString categoria, descricao, flags;
    bool operator==(const TLinhaMov &o) const
    {
        return data == o.data && numero == o.numero && matricula == o.matricula && valor == o.valor
               && categoria == o.categoria && descricao == o.descricao && flags == o.flags;
    }
};
std::ostream &operator<<(std::ostream &os, const TLinhaMov &l)
{
    return os << l.data.toString("dd/MM/yyyy").toStdString() << " #" << l.numero << " m" << l.matricula << " "
              << l.valor << " " << l.categoria.toStdString() << " [" << l.descricao.toStdString() << "] "
              << l.flags.toStdString();
}
} // namespace

class MovFinanceiro : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        mensagens.clear();
        resposta = mrYes;
        DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
        kvtest::Empregado(dm(), 2, 1, QDate(2021, 3, 1), 2000);
        // vacation of employee 1 in July 2024
        kvtest::FeriasLinha(dm(), 1, 2024, 7, QDate(2024, 7, 1), QDate(2024, 7, 30), 30);
        tela = std::make_unique<TfMovFinanceiroRegistrar>(nullptr, &dm());
        tela->show();
        ds = dm().qryRegFinanceiro;
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }

    // Types a new movement on the record tab (the months box last, as its
    // preview reads the date and value).
    void inclui(const QDate &data, int matricula, double valor, const QString &categoria, const QString &descricao,
                int meses = 0)
    {
        tela->btnIncludeClick();
        ds->SetFieldValue("Data", data);
        ds->SetFieldValue("Matricula", matricula);
        tela->edtMatriculaExit();
        ds->SetFieldValue("Valor", valor);
        ds->SetFieldValue("Categoria", categoria);
        tela->edtCategoriaExit();
        ds->SetFieldValue("Descricao", descricao);
        tela->edtDescricaoExit();
        if (meses)
            tela->edtNuMeses->setText(QString::number(meses));
    }

    QList<TLinhaMov> linhas()
    {
        QList<TLinhaMov> r;
        TConsultaBanco q = dm().Executa("select Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, Ic_IRRF, "
                                   "Ic_FGTS from Reg_Finc order by Data, Numero");
        while (q.next())
            r << TLinhaMov{DataDeValor(q.value(0)),
                           q.value(1).toInt(),
                           q.value(2).toInt(),
                           q.value(3).toDouble(),
                           q.value(4).toString(),
                           q.value(5).toString(),
                           q.value(6).toString() + q.value(7).toString() + q.value(8).toString()};
        return r;
    }

    // Puts the list's cursor on a movement.
    bool posiciona(const QDate &data, int numero)
    {
        tela->Lista->btnRefreshClick();
        for (int i = 0; i < ds->RecordCount(); ++i) {
            ds->SetRecNo(i);
            if (ds->AsDate("Data") == data && ds->AsInteger("Numero") == numero)
                return true;
        }
        return false;
    }

    std::unique_ptr<TfMovFinanceiroRegistrar> tela;
    TEditBuffer *ds = nullptr;
};

TEST_P(MovFinanceiro, NumeroPorDiaERepeticaoNosUltimosDiasDosMeses)
{
    inclui(QDate(2024, 1, 31), 1, 100, "C", "Bônus", 3);
    QStringList previa;
    for (int i = 0; i < tela->listMovimento->count(); ++i)
        previa << tela->listMovimento->item(i)->text();
    EXPECT_EQ(previa, (QStringList{"01 - 29/02/2024 - 100,00", "02 - 31/03/2024 - 100,00", "03 - 30/04/2024 - 100,00"}));
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    // a second movement on the same day, and one on a day a copy already took
    inclui(QDate(2024, 1, 31), 2, 50.5, "D", "Adiantamento");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    inclui(QDate(2024, 2, 29), 2, 10, "C", "Prêmio");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    inclui(QDate(2024, 5, 2), 2, 10, "C", "Prêmio");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    const QList<TLinhaMov> esperado = {
        {QDate(2024, 1, 31), 1, 1, 100, "C", "Bônus", "SSS"},
        {QDate(2024, 1, 31), 2, 2, 50.5, "D", "Adiantamento", "NNN"},
        {QDate(2024, 2, 29), 1, 1, 100, "C", "Bônus", "SSS"},
        {QDate(2024, 2, 29), 2, 2, 10, "C", "Prêmio", "SSS"},
        {QDate(2024, 3, 31), 1, 1, 100, "C", "Bônus", "SSS"},
        {QDate(2024, 4, 30), 1, 1, 100, "C", "Bônus", "SSS"},
        {QDate(2024, 5, 2), 1, 2, 10, "C", "Prêmio", "SSS"},
    };
    EXPECT_EQ(linhas(), esperado);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    // the repetition is over with the save
    EXPECT_EQ(tela->listMovimento->count(), 0);
    EXPECT_EQ(tela->edtNuMeses->text(), "0");
    EXPECT_FALSE(tela->edtNuMeses->isEnabled());
}

// A value typed and saved reads on the record page as on the list; while the
// record is changed, the box holds every digit stored.
TEST_P(MovFinanceiro, ValorGravadoLidoComoNaLista)
{
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    inclui(QDate(2024, 3, 4), 1, 0, "C", "Bônus");
    // typed with a dot where the comma goes, or separators that make no
    // number: refused naming the box, which keeps the focus (the dot was
    // dropped as typed: "1500.5" was a credit of 15.005,00, "1,500.00" one of 1,50)
    const struct
    {
        const char *digitado, *mensagem;
    } casos[] = {
        {"1500.5", "O campo \"Valor\" não aceita \"1500.5\": o ponto separa só os milhares (1.500,00), e as casas "
                   "decimais vêm depois da vírgula: digite 1500,5."},
        {"1,500.00", "O campo \"Valor\" não aceita \"1,500.00\": digite um valor como 1.500,00."},
        {"1.500,5", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        tela->edtValor->setFocus(Qt::TabFocusReason);
        tela->edtValor->selectAll();
        QTest::keyClicks(tela->edtValor, c.digitado);
        QTest::keyClick(tela->edtValor, Qt::Key_Tab);
        EXPECT_EQ(mensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_EQ(tela->edtValor->hasFocus(), c.mensagem != nullptr);
        EXPECT_EQ(ds->AsFloat("Valor"), c.mensagem ? 0 : 1500.5);
    }
    QTest::mouseClick(tela->btnSave, Qt::LeftButton);
    ASSERT_EQ(linhas().size(), 1) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas().first().valor, 1500.5);
    EXPECT_EQ(tela->edtValor->text(), "1.500,50");
    ASSERT_TRUE(posiciona(QDate(2024, 3, 4), 1));
    const QAbstractItemModel *m = tela->Lista->DBGrid->model();
    int coluna = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == "Valor")
            coluna = c;
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(m->index(0, coluna).data().toString(), "1.500,50");
    EXPECT_EQ(tela->edtValor->text(), "1.500,50");
    QTest::mouseClick(tela->btnChange, Qt::LeftButton);
    EXPECT_EQ(tela->edtValor->text(), "1500,5");
    tela->btnCancelClick();
    EXPECT_EQ(tela->edtValor->text(), "1.500,50");
}

// The repetition list follows the months box as it is typed: 3 lists three
// months, Backspace back to nothing lists none and the save stores one row.
TEST_P(MovFinanceiro, MesesApagadosNaoRepetem)
{
    inclui(QDate(2024, 1, 10), 1, 100, "C", "Bônus");
    tela->edtNuMeses->setFocus();
    tela->edtNuMeses->selectAll();
    QTest::keyClicks(tela->edtNuMeses, "3");
    EXPECT_EQ(tela->listMovimento->count(), 3);
    QTest::keyClick(tela->edtNuMeses, Qt::Key_Backspace);
    EXPECT_EQ(tela->listMovimento->count(), 0);
    QTest::keyClicks(tela->edtNuMeses, "0");
    EXPECT_EQ(tela->listMovimento->count(), 0);
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas().size(), 1);
}

TEST_P(MovFinanceiro, SalvarQueFalhaNaoDeixaCopias)
{
    kvtest::FalhaProvocada(dm(), "FALHA_MOV", "Reg_Finc", "INSERT", "NEW.Data = '2024-01-31'");
    inclui(QDate(2024, 1, 31), 1, 100, "C", "Bônus", 3);
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(linhas().isEmpty()) << "the copies went with the failed save";
    EXPECT_NE(ds->State(), TDataSetState::dsBrowse) << "the typed movement stays in editing";
    // the failure removed, the same save writes the movement and its copies
    kvtest::RemoveFalha(dm(), "FALHA_MOV");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas().size(), 4);
}

TEST_P(MovFinanceiro, IncidenciasPelaCategoriaEPelaDescricao)
{
    struct Caso
    {
        const char *categoria, *descricao;
        const char *flagsDigitadas;
        const char *descricaoGravada, *flags;
    } casos[] = {
        {"C", "Salário: diferença jan/2024", "NNN", "Salário: diferença jan/2024", "SSS"},
        {"C", "salario de ferias", "NNN", "salario de ferias", "SSS"},
        {"C", "Gratificação", "SNS", "Gratificação", "SNS"},
        {"D", "Salário adiantado", "SSS", "Salário adiantado", "NNN"},
        {"D", ":(ADIANTAMENTO SALARIAL)", "SSS", "(ADIANTAMENTO SALARIAL)", "NNN"},
        {"C", "  D'Ávila'); delete from Reg_Finc; --  ", "NSN", "D'Ávila'); delete from Reg_Finc; --", "NSN"},
    };
    int dia = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        inclui(QDate(2024, 3, dia), 2, 10, c.categoria, c.descricao);
        const QString f = QString::fromLatin1(c.flagsDigitadas);
        // a user's own choice after the exits
        if (QString(c.categoria) == "C" && !QString(c.descricao).toUpper().contains("SAL")) {
            ds->SetFieldValue("Ic_INSS", f.mid(0, 1));
            ds->SetFieldValue("Ic_IRRF", f.mid(1, 1));
            ds->SetFieldValue("Ic_FGTS", f.mid(2, 1));
        }
        ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
        TConsultaBanco q = dm().Executa("select Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS from Reg_Finc where Data = ?",
                                   {QDate(2024, 3, dia)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), c.descricaoGravada);
        EXPECT_EQ(q.value(1).toString() + q.value(2).toString() + q.value(3).toString(), c.flags);
        ++dia;
    }
    EXPECT_EQ(linhas().size(), 6);
}

TEST_P(MovFinanceiro, DebitoNasFeriasRecusadoCreditoAceito)
{
    inclui(QDate(2024, 7, 10), 1, 80, "D", "Desconto");
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{"Lançamento a débito não permitido em período de férias: \n01/07/2024 a 30/07/2024"});
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_NE(ds->State(), TDataSetState::dsBrowse);
    // the last vacation day and another employee are refused / accepted as such
    tela->btnCancelClick();
    mensagens.clear();
    inclui(QDate(2024, 7, 10), 1, 80, "C", "Prêmio");
    EXPECT_TRUE(tela->btnSaveClick());
    inclui(QDate(2024, 7, 31), 1, 80, "D", "Desconto");
    EXPECT_TRUE(tela->btnSaveClick());
    inclui(QDate(2024, 7, 10), 2, 80, "D", "Desconto");
    EXPECT_TRUE(tela->btnSaveClick());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas().size(), 3);
}

TEST_P(MovFinanceiro, TransferenciaNumaTransacao)
{
    auto mov = [&](const QDate &d, int n, int m, const QString &cat, const QString &desc) {
        kvtest::Insere(dm(), "Reg_Finc",
                       {{"Data", d}, {"Numero", n}, {"Matricula", m}, {"Valor", 120.0}, {"Categoria", cat},
                        {"Descricao", desc}, {"Ic_INSS", cat == "C" ? "S" : "N"}, {"Ic_IRRF", cat == "C" ? "S" : "N"},
                        {"Ic_FGTS", cat == "C" ? "S" : "N"}});
    };
    mov(QDate(2024, 3, 5), 1, 1, "D", "Vale 'mercado'");
    mov(QDate(2024, 3, 5), 2, 2, "C", "Bônus");
    mov(QDate(2024, 3, 10), 1, 2, "C", "Bônus");
    QDate nova;
    tela->PerguntaNovaData = [&nova](const QDate &) { return std::optional<QDate>(nova); };

    // an insert that fails leaves the movement where it was
    kvtest::FalhaProvocada(dm(), "FALHA_TRANSF", "Reg_Finc", "INSERT", "NEW.Data = '2024-03-20'");
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 1));
    nova = QDate(2024, 3, 20);
    ExecutaProtegido([&] { tela->btnTransferirMovimentoCadastroClick(); });
    EXPECT_EQ(mensagens, (QStringList{"Transferir o movimento?",
                                     "Erro ao transferir o movimento! A tabela Reg_Finc recusou um dos valores."}));
    const TLinhaMov original{QDate(2024, 3, 5), 1, 1, 120, "D", "Vale 'mercado'", "NNN"};
    ASSERT_EQ(linhas().size(), 3);
    EXPECT_EQ(linhas().at(0), original);

    // a debit moved into the vacation is refused
    mensagens.clear();
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 1));
    nova = QDate(2024, 7, 2);
    ExecutaProtegido([&] { tela->btnTransferirMovimentoCadastroClick(); });
    EXPECT_EQ(mensagens.last(), "Lançamento a débito não permitido em período de férias: \n01/07/2024 a 30/07/2024");
    EXPECT_EQ(linhas().at(0), original);

    // moved: the next free number of the new day, the cursor on it
    mensagens.clear();
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 1));
    nova = QDate(2024, 3, 10);
    ExecutaProtegido([&] { tela->btnTransferirMovimentoCadastroClick(); });
    EXPECT_EQ(mensagens, QStringList{"Transferir o movimento?"});
    EXPECT_EQ(ds->AsDate("Data"), QDate(2024, 3, 10));
    EXPECT_EQ(ds->AsInteger("Numero"), 2);
    // to its own day: the next free number of that day
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 2));
    nova = QDate(2024, 3, 5);
    ExecutaProtegido([&] { tela->btnTransferirMovimentoCadastroClick(); });
    const QList<TLinhaMov> esperado = {
        {QDate(2024, 3, 5), 3, 2, 120, "C", "Bônus", "SSS"},
        {QDate(2024, 3, 10), 1, 2, 120, "C", "Bônus", "SSS"},
        {QDate(2024, 3, 10), 2, 1, 120, "D", "Vale 'mercado'", "NNN"},
    };
    EXPECT_EQ(linhas(), esperado);
    // "No" changes nothing
    resposta = mrNo;
    ASSERT_TRUE(posiciona(QDate(2024, 3, 10), 1));
    nova = QDate(2024, 4, 1);
    ExecutaProtegido([&] { tela->btnTransferirMovimentoCadastroClick(); });
    EXPECT_EQ(linhas(), esperado);
}

TEST_P(MovFinanceiro, ReciboEMovimentoDoAplicativo)
{
    kvtest::Insere(dm(), "Reg_Finc",
                   {{"Data", QDate(2024, 3, 5)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 40.0}, {"Categoria", "C"},
                    {"Descricao", ":Diferença de férias"}, {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 1));
    // a movement the program wrote: its description read-only, the ":" gone on saving
    tela->btnChangeClick();
    EXPECT_TRUE(tela->edtDescricao->isReadOnly());
    EXPECT_FALSE(tela->edtData->isEnabled());
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelect("select Descricao from Reg_Finc"), "Diferença de férias");
    // asking before deleting; No keeps it
    kvtest::Insere(dm(), "Reg_Finc",
                   {{"Data", QDate(2024, 3, 6)}, {"Numero", 1}, {"Matricula", 1}, {"Valor", 40.0}, {"Categoria", "C"},
                    {"Descricao", ":Automático"}, {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    ASSERT_TRUE(posiciona(QDate(2024, 3, 6), 1));
    resposta = mrNo;
    tela->btnExcludeClick();
    EXPECT_EQ(mensagens.last(), "O registro foi criado pelo aplicativo! Deseja realmente fazer a exclusão?");
    EXPECT_EQ(linhas().size(), 2);
    resposta = mrYes;
    ASSERT_TRUE(posiciona(QDate(2024, 3, 5), 1));
    tela->btnExcludeClick();
    EXPECT_EQ(mensagens.last(), "Confirma a exclusão?");
    EXPECT_EQ(linhas().size(), 1);
    // the receipt of the movement is previewed
    mensagens.clear();
    ASSERT_TRUE(posiciona(QDate(2024, 3, 6), 1));
    TfdmRave rave; // reads the settings again
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    glbReportDate = "1";
    QStringList previstos;
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r,
                               const QString &) { previstos << r->Documento().Textos().join('|'); },
                           {});
    ExecutaProtegido([&] { tela->btnImprimirClick(true); });
    fdmRave = nullptr;
    DefineJanelasRelatorio({}, {});
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(previstos.size(), 1);
    EXPECT_TRUE(previstos[0].contains("RECIBO DE CRÉDITO|R$ 40,00")) << previstos[0].toStdString();
    EXPECT_TRUE(previstos[0].contains("***Quarenta Reais***")) << previstos[0].toStdString();
}

TEST(DatasRepeticao, MesmoDiaOuUltimoDoMes)
{
    EXPECT_EQ(DatasRepeticao(QDate(2024, 1, 31), 3),
              (QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)}));
    EXPECT_EQ(DatasRepeticao(QDate(2023, 12, 31), 2), (QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29)}));
    EXPECT_EQ(DatasRepeticao(QDate(2024, 11, 15), 2), (QList<QDate>{QDate(2024, 12, 15), QDate(2025, 1, 15)}));
    EXPECT_TRUE(DatasRepeticao(QDate(2024, 1, 31), 0).isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(MovFinanceiro);
