// The employer register on both engines: the next code, the municipality
// lookup and checks, the list with every employer (his municipality known
// or not), and the delete of an employer with his employees and all their records in
// one transaction (a failure halfway leaves every row).
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include "components/qxDBEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDialogos.h"
#include "registry/uEmpregadorRegistrar.h"
#include "tests/reports/relatoriosTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
int resposta = mrYes;
// The tables that hold an employee's records in these tests.
const QStringList TABELAS = {"Empregdr", "Empregad", "Reg_Falt", "Reg_Finc", "Historico", "Dependente", "Val_Tran"};
} // namespace

class EmpregadorRegistrar : public TesteDoisMotores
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
        kvtest::Insere(dm(), "Municipio", {{"Id_Municipio", 1}, {"Nome", "São Paulo"}, {"UF", "SP"}});
        kvtest::Insere(dm(), "Municipio", {{"Id_Municipio", 2}, {"Nome", "Santos"}, {"UF", "SP"}});
        tela = std::make_unique<TfEmpregadorRegistrar>(nullptr, &dm());
        tela->show();
        ds = dm().qryEmpregador;
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    void inclui(const QString &nome, int municipio, const QString &cidade = QString())
    {
        tela->btnIncludeClick();
        ds->SetFieldValue("Nome", nome);
        ds->SetFieldValue("Cidade", cidade);
        ds->SetFieldValue("Id_Municipio", municipio);
        tela->edIdMunicipioExit();
    }
    bool posiciona(int codigo)
    {
        tela->Lista->btnRefreshClick();
        return ds->Locate("Codigo", codigo);
    }
    QList<int> contagens()
    {
        QList<int> r;
        for (const QString &t : TABELAS)
            r << int(dm().ComandoSelectDbl("select count(*) from " + t));
        return r;
    }
    // An employee of the employer with a record in each table.
    void empregadoComRegistros(int matricula, int codigo)
    {
        kvtest::Empregado(dm(), matricula, codigo, QDate(2020, 1, 6), 1500);
        kvtest::Falta(dm(), matricula, QDate(2024, 3, 6), "", "Médico");
        kvtest::HistoricoSalario(dm(), matricula, QDate(2024, 1, 1), 1500);
        kvtest::Insere(dm(), "Reg_Finc",
                       {{"Data", QDate(2024, 3, 1)}, {"Numero", matricula}, {"Matricula", matricula}, {"Valor", 10.0},
                        {"Categoria", "C"}, {"Descricao", "Bônus"}});
        kvtest::Insere(dm(), "Dependente", {{"Matricula", matricula}, {"Id_Dependente", 1}, {"Nome", "Filho"}});
        kvtest::Insere(dm(), "Val_Tran",
                       {{"Matricula", matricula}, {"Data", QDate(2024, 3, 1)}, {"Valor", 5.0}, {"Quantidade", 2}});
    }

    std::unique_ptr<TfEmpregadorRegistrar> tela;
    TEditBuffer *ds = nullptr;
};

TEST_P(EmpregadorRegistrar, CodigoSeguinteEMunicipio)
{
    inclui("Ana", 1, "Guarujá");
    EXPECT_EQ(tela->edtNoMunicipio->text(), "São Paulo");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(ds->AsInteger("Codigo"), 1);
    for (const char *n : {"Bruno", "Carla"}) {
        inclui(n, 2);
        ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    }
    // the city typed stays as typed
    EXPECT_EQ(dm().ComandoSelect("select Cidade from Empregdr where Codigo = 1"), "Guarujá");
    // after deleting one in the middle: the maximum plus one
    ASSERT_TRUE(posiciona(2));
    ASSERT_TRUE(tela->btnExcludeClick());
    EXPECT_EQ(mensagens, QStringList{"Eliminar o empregador Bruno\ne todos os registros associados?"});
    inclui("Davi", 1);
    ASSERT_TRUE(tela->btnSaveClick());
    EXPECT_EQ(dm().ComandoSelect("select max(Codigo) from Empregdr"), "4");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr"), "3");
    // an employer whose municipality is not registered, or who has none,
    // is listed with the others, his municipality's name empty
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 9}, {"Nome", "Município apagado"}, {"Id_Municipio", 77}});
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 10}, {"Nome", "Sem município"}});
    tela->Lista->btnRefreshClick();
    EXPECT_EQ(ds->RecordCount(), 5);
    // opened again: the list is read as the screen shows
    tela.reset();
    ds->Fecha();
    tela = std::make_unique<TfEmpregadorRegistrar>(nullptr, &dm());
    tela->show();
    EXPECT_EQ(ds->RecordCount(), 5);
    ASSERT_TRUE(posiciona(10));
    EXPECT_EQ(tela->edtNome->text(), "Sem município");
    EXPECT_TRUE(tela->edtNoMunicipio->text().isEmpty());
}

TEST_P(EmpregadorRegistrar, ConferenciasDoSalvar)
{
    struct Caso
    {
        const char *nome, *cpf, *sexo;
        int municipio;
        QStringList mensagens;
    } casos[] = {
        {"", "", "", 1, {"O campo \"Nome\" deve conter valor!"}},
        {"Ana", "12345678900", "", 1, {"O campo \"CPF\" não contém valor válido!"}},
        {"Ana", "", "Outro", 1, {"O campo \"Sexo\" não contém valor válido!"}},
        {"Ana", "", "", 99, {"Município \"99\" não registrado!", "O campo \"Município\" deve conter valor!"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagens.last().toStdString());
        mensagens.clear();
        tela->btnIncludeClick();
        ds->SetFieldValue("Nome", c.nome);
        ds->SetFieldValue("CPF", c.cpf);
        ds->SetFieldValue("Sexo", c.sexo);
        ds->SetFieldValue("Id_Municipio", c.municipio);
        tela->edIdMunicipioExit();
        EXPECT_FALSE(tela->btnSaveClick());
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr"), "0");
        tela->btnCancelClick();
    }
}

TEST_P(EmpregadorRegistrar, ExclusaoComEmpregadosNumaTransacao)
{
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 1}, {"Nome", "Ana"}, {"Id_Municipio", 1}});
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 2}, {"Nome", "Bruno"}, {"Id_Municipio", 2}});
    for (int m : {1, 2, 3})
        empregadoComRegistros(m, 1);
    empregadoComRegistros(4, 2);
    const QList<int> antes = contagens();
    ASSERT_EQ(antes, (QList<int>{2, 4, 4, 4, 4, 4, 4}));

    // "No" deletes nothing
    ASSERT_TRUE(posiciona(1));
    resposta = mrNo;
    EXPECT_FALSE(tela->btnExcludeClick());
    EXPECT_EQ(contagens(), antes);
    resposta = mrYes;

    // a failure after the records were deleted, or at the employer's own row:
    // every row is still there
    struct Falha
    {
        const char *tabela;
    } falhas[] = {{"Empregad"}, {"Empregdr"}};
    for (const Falha &f : falhas) {
        SCOPED_TRACE(f.tabela);
        kvtest::FalhaProvocada(dm(), "FALHA_EXCLUSAO", f.tabela, "DELETE", "1 = 1");
        mensagens.clear();
        ASSERT_TRUE(posiciona(1));
        EXPECT_FALSE(tela->btnExcludeClick());
        ASSERT_EQ(mensagens.size(), 2); // the question, then the error
        // the trigger's refusal (SQLite), its division by zero (Firebird)
        // (the employer's own row refused is named, with its table)
        const QString recusada = f.tabela == QString("Empregdr")
                                     ? "Operação recusada pela base de dados! A tabela Empregdr recusou a exclusão "
                                       "(registro de Código 1)."
                                     : "Operação recusada pela base de dados!";
        EXPECT_TRUE(mensagens.at(1) == recusada || mensagens.at(1).startsWith("Ocorreu o erro"))
            << mensagens.at(1).toStdString();
        EXPECT_EQ(contagens(), antes);
        EXPECT_EQ(ds->RecordCount(), 2) << "the list still shows him";
        kvtest::RemoveFalha(dm(), "FALHA_EXCLUSAO");
    }

    // deleted: the employer, his three employees and all their records
    ASSERT_TRUE(posiciona(1));
    EXPECT_TRUE(tela->btnExcludeClick());
    EXPECT_EQ(contagens(), (QList<int>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(dm().ComandoSelect("select Matricula from Empregad"), "4");
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST_P(EmpregadorRegistrar, FichaVisualizada)
{
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 1}, {"Nome", "Ana"}, {"Id_Municipio", 1}});
    kvtest::Insere(dm(), "Empregdr", {{"Codigo", 2}, {"Nome", "Bia"}, {"Id_Municipio", 1}});
    ASSERT_TRUE(posiciona(1));
    // the report module reads the settings when it is made: the choice comes after it
    kvtest::RelatoriosDaTela relatorios(dm());
    glbReportDate = "1";
    QString titulo;
    QStringList textos;
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &t) {
            titulo = t;
            textos = r->Documento().Textos();
        },
        {});
    ExecutaProtegido([&] { tela->btnReportClick(); });
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    // the current employer's sheet, previewed under its default name, without an issue date
    EXPECT_EQ(titulo, glbPastaDocumentos + "Ficha_Empregador_1_Ana");
    EXPECT_TRUE(textos.contains("FICHA DO EMPREGADOR"));
    EXPECT_TRUE(textos.contains("Ana"));
    EXPECT_FALSE(textos.contains("Bia"));
    EXPECT_FALSE(textos.join('|').contains("Emissão"));
}

// A new employer typed by keyboard in Tab order: the e-mail lands in its box
// whole (not cut in the DDD box), CPF and CEP are masked and stored as digits.
TEST_P(EmpregadorRegistrar, DigitadoPeloTecladoNaOrdemDaTela)
{
    tela->btnIncludeClick();
    const QStringList falhas = kvtest::FalhasTabulacao(tela.get(), tela->OrdensDeclaradas());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('|').toStdString();
    const QMap<QString, QString> valores = {
        {"edtNome", "Carlos Pereira"}, {"edtCPF", "52998224725"}, {"cbSexo", "Masculino"},
        {"edtCEP", "01310-100"},       {"edtDDD", "11"},          {"edtTelefone", "5555-0000"},
        {"edtEmail", "carlos@exemplo.com.br"}, {"edIdMunicipio", "2"}};
    const QStringList visitados = kvtest::DigitaEmOrdem(tela->edtNome, valores);
    const qsizetype ddd = visitados.indexOf("edtDDD"), telefone = visitados.indexOf("edtTelefone"),
                    email = visitados.indexOf("edtEmail");
    EXPECT_TRUE(ddd >= 0 && ddd < telefone && telefone < email) << visitados.join(' ').toStdString();
    EXPECT_EQ(tela->edtCPF->displayText(), "529.982.247-25");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Email, DDD, CPF, CEP, Telefone from Empregdr");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "carlos@exemplo.com.br");
    EXPECT_EQ(q.value(1).toString(), "11");
    EXPECT_EQ(q.value(2).toString(), "52998224725");
    EXPECT_EQ(q.value(3).toString(), "01310100");
    EXPECT_EQ(q.value(4).toString(), "5555-0000");

    // the list, empty when the screen opened, shows the saved row's values
    // whole at once, not only after a refresh ("529.9", "Carlos P")
    kvtest::ExecutaEventosPostados();
    QAbstractItemView *lista = tela->Lista->DBGrid;
    ASSERT_EQ(lista->model()->rowCount(), 1);
    for (int c = 0; c < lista->model()->columnCount(); ++c) {
        if (tela->Lista->DBGrid->isColumnHidden(c))
            continue;
        EXPECT_GE(tela->Lista->DBGrid->columnWidth(c), qMin(400, lista->sizeHintForColumn(c)))
            << lista->model()->headerData(c, Qt::Horizontal).toString().toStdString() << ": "
            << lista->model()->index(0, c).data().toString().toStdString();
    }
}

// The UF box takes a state's code only: a city typed into it is refused at
// the box, which keeps the focus; the save (by its key) stops with that
// message alone and stores nothing; a code typed in small letters is stored
// in capitals.
TEST_P(EmpregadorRegistrar, UFSomenteUmaDasSiglas)
{
    inclui("Carlos Pereira", 1);
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    QTest::mouseClick(tela->cbEstado->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(tela->cbEstado->hasFocus());
    kvtest::Digita(QApplication::focusWidget(), "São Paulo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QStringList recusa = {"O campo \"UF\" não contém valor válido!"};
    EXPECT_EQ(mensagens, recusa);
    EXPECT_TRUE(tela->cbEstado->hasFocus());

    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(mensagens, recusa);
    EXPECT_TRUE(tela->cbEstado->hasFocus());
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr"), "0");

    mensagens.clear();
    QTest::keyClicks(QApplication::focusWidget(), "sp");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelect("select Estado from Empregdr"), "SP");
}

// The employer's e-mail typed without "@" or without a domain is refused
// by F5 naming its box, nothing stored; an address of that shape is saved
// (any text was stored, and the documents mailed to it went nowhere).
TEST_P(EmpregadorRegistrar, EmailSemArrobaOuDominioRecusado)
{
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    const struct
    {
        const char *digitado;
        bool grava;
    } casos[] = {{"carlos.exemplo.com.br", false}, {"carlos@exemplo", false}, {"carlos@exemplo.com.br", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        inclui("Carlos Pereira", 1);
        QTest::mouseClick(tela->edtEmail, Qt::LeftButton);
        QTest::keyClicks(tela->edtEmail, QString::fromLatin1(c.digitado));
        QTest::keyClick(tela->edtEmail, Qt::Key_Tab);
        mensagens.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(mensagens, c.grava ? QStringList() : QStringList{"O campo \"Email\" não contém valor válido!"});
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr"), c.grava ? "1" : "0");
        if (!c.grava) {
            EXPECT_EQ(QApplication::focusWidget(), tela->edtEmail);
            tela->btnCancelClick();
        }
    }
    EXPECT_EQ(dm().ComandoSelect("select Email from Empregdr"), "carlos@exemplo.com.br");
}

KV_INSTANCIA_DOIS_MOTORES(EmpregadorRegistrar);
