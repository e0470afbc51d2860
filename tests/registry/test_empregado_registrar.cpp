// The employee register on both engines: the first employee gets number 1
// and his first salary-history row in the same transaction; the save checks
// in their order with their messages, nothing written while one stops; the
// derived dates; deletion of the employee with all his records in one
// transaction.
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "components/qzDBGrid.h"
#include "registry/uEmpregadoRegistrar.h"
#include "screens/uDataEntry.h"
#include "tests/reports/relatoriosTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>
#include <QSqlQuery>
#include <QTableView>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

using kvtest::TesteDoisMotores;

namespace {
class CadastroEmpregado : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        mensagens.clear();
        resposta = mrYes;
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
        dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'São José dos Campos', 'SP')");
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    TfEmpregadoRegistrar &abre()
    {
        tela = std::make_unique<TfEmpregadoRegistrar>(nullptr, &dm());
        tela->show();
        return *tela;
    }
    // Incluir, then a complete valid record.
    void novoEmpregado(const QString &nome = QStringLiteral("Maria da Silva"))
    {
        tela->btnIncludeClick();
        TEditBuffer *ds = tela->DataSet();
        ds->SetFieldValue("Codigo", 1);
        tela->edtCodigoExit();
        ds->SetFieldValue("Nome", nome);
        ds->SetFieldValue("CPF", "52998224725");
        ds->SetFieldValue("Salario", 1518.0);
        ds->SetFieldValue("Dt_Admissao", QDate(2024, 3, 1));
        ds->SetFieldValue("Dt_Nascimento", QDate(1980, 5, 20));
        ds->SetFieldValue("Sexo", "Feminino");
        ds->SetFieldValue("Est_Civil", "Casada");
        ds->SetFieldValue("Tp_Logradouro", "R - Rua");
        ds->SetFieldValue("Raca", "3 - Parda");
        ds->SetFieldValue("Ic_Primeiro_Emprego", "N");
        ds->SetFieldValue("Id_Municipio", 7);
        tela->edIdMunicipioExit();
    }
    int empregados() { return dm().ComandoSelect("select count(*) from Empregad").toInt(); }
    std::unique_ptr<TfEmpregadoRegistrar> tela;
    QStringList mensagens;
    int resposta = mrYes;
};
} // namespace

TEST_P(CadastroEmpregado, PrimeiroEmpregadoMatricula1ComHistoricoNaMesmaGravacao)
{
    abre();
    novoEmpregado("Ana & Cia <Teste>");
    EXPECT_EQ(tela->DataSet()->AsString("No_Empregador"), "Empregador 1");
    EXPECT_EQ(tela->DataSet()->AsString("Cidade"), "São José dos Campos");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Matricula, Nome, Funcao, Carga_Horaria_Semanal, Dt_FGTS, Id_Pais_Nascimento, "
                               "Grau_Instrucao, Dia_Repouso_Remunerado, Ic_Aposentadoria from Empregad");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), "Ana & Cia <Teste>");
    EXPECT_EQ(q.value(2).toString(), "Trabalhador Doméstico");
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 44);
    EXPECT_EQ(q.value(4).toDate(), QDate(2024, 3, 1)) << "admitted after 01/10/2015: the admission";
    EXPECT_EQ(q.value(5).toInt(), 105);
    EXPECT_EQ(q.value(6).toString(), "00 Não informado");
    EXPECT_EQ(q.value(7).toString(), "Domingo");
    EXPECT_EQ(q.value(8).toString(), "N");
    TConsultaBanco h = dm().Executa("select Matricula, Dt_Atualizacao, Salario from Historico");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toDate(), QDate(2024, 3, 1));
    EXPECT_DOUBLE_EQ(h.value(2).toDouble(), 1518);
    EXPECT_EQ(tela->DataSet()->AsInteger("Matricula"), 1);
    EXPECT_EQ(tela->edTempoServico->text().isEmpty(), false);

    // the second gets 2; a failing history row stores neither row and keeps the record in editing
    kvtest::RecusaInsercao(dm(), "Historico", "Salario", "2000");
    novoEmpregado("Bruno");
    tela->DataSet()->SetFieldValue("Salario", 2000.0);
    mensagens.clear();
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(empregados(), 1);
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Historico"), "1");
    EXPECT_NE(tela->DataSet()->State(), TDataSetState::dsBrowse);
    mensagens.clear();
    tela->DataSet()->SetFieldValue("Salario", 2100.0);
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelect("select max(Matricula) from Empregad"), "2");
}

// Each check stops the save with its message, in the order of the panel;
// nothing is written.
TEST_P(CadastroEmpregado, ChecagensDoSalvarEmOrdem)
{
    abre();
    struct Caso
    {
        const char *nome;
        std::function<void(TEditBuffer &)> muda;
        QString mensagem;
    };
    const Caso casos[] = {
        {"empregador nao encontrado", [](TEditBuffer &d) { d.SetFieldValue("No_Empregador", QVariant()); },
         "O campo \"Empregador\" deve conter valor!"},
        {"nome antes da raca", [](TEditBuffer &d) { d.SetFieldValue("Nome", QVariant()); d.SetFieldValue("Raca", QVariant()); },
         "O campo \"Nome Empregado\" deve conter valor!"},
        {"cpf", [](TEditBuffer &d) { d.SetFieldValue("CPF", "52998224726"); },
         "O campo \"CPF\" não contém valor válido!"},
        {"admissao", [](TEditBuffer &d) { d.SetFieldValue("Dt_Admissao", QVariant()); },
         "O campo \"Data Admissão\" deve conter valor!"},
        {"nascimento", [](TEditBuffer &d) { d.SetFieldValue("Dt_Nascimento", QVariant()); },
         "O campo \"Data Nascimento\" deve conter valor!"},
        {"sexo", [](TEditBuffer &d) { d.SetFieldValue("Sexo", "Outro"); }, "O campo \"Sexo\" não contém valor válido!"},
        {"estado civil", [](TEditBuffer &d) { d.SetFieldValue("Est_Civil", "Noiva"); },
         "O campo \"Estado Civil\" não contém valor válido!"},
        {"raca", [](TEditBuffer &d) { d.SetFieldValue("Raca", QVariant()); }, "O campo \"Raça\" deve conter valor!"},
        {"municipio", [](TEditBuffer &d) { d.SetFieldValue("Id_Municipio", QVariant()); },
         "O campo \"ID Município\" deve conter valor!"},
        {"prazos", [](TEditBuffer &d) { d.SetFieldValue("Prazo_Contrato", 30); d.SetFieldValue("Prazo_Prorrogacao", 61); },
         "Prazo Contrato e Prazo Prorrogação superam 90 dias!"},
        {"carga", [](TEditBuffer &d) { d.SetFieldValue("Carga_Horaria_Semanal", 44.6); },
         "Carga horária semanal superior a 44! Deseja alterar?"},
        {"empregador digitado", [](TEditBuffer &d) { d.SetFieldValue("Codigo", 99); },
         "Empregador \"99\" não registrado!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        novoEmpregado();
        c.muda(*tela->DataSet());
        mensagens.clear();
        EXPECT_FALSE(tela->btnSaveClick());
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_EQ(empregados(), 0);
        tela->btnCancelClick();
    }
    // the weekly hours answered Yes become 44; 44,4 saves silently
    novoEmpregado();
    tela->DataSet()->SetFieldValue("Carga_Horaria_Semanal", 44.6);
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_DOUBLE_EQ(tela->DataSet()->AsFloat("Carga_Horaria_Semanal"), 44);
    tela->DataSet()->SetFieldValue("Carga_Horaria_Semanal", 44.4);
    tela->DataSet()->SetFieldValue("Dt_Admissao", QDate(2015, 9, 30));
    tela->DataSet()->SetFieldValue("Prazo_Contrato", 30);
    tela->DataSet()->SetFieldValue("Prazo_Prorrogacao", 60);
    tela->edPrazoContratoExit();
    EXPECT_EQ(tela->DataSet()->AsDate("Dt_Fim_Contr"), QDate(2015, 10, 29));
    EXPECT_EQ(tela->DataSet()->AsDate("Dt_Fim_Prorrogacao"), QDate(2015, 12, 28));
    mensagens.clear();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Carga_Horaria_Semanal, Dt_FGTS, Dt_Fim_Contr from Empregad");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 44.4);
    EXPECT_EQ(q.value(1).toDate(), QDate(2015, 10, 1));
    EXPECT_EQ(q.value(2).toDate(), QDate(2015, 10, 29));
}

// "Data Opção FGTS" typed in its box: for an admission from 01/10/2015 on,
// another date becomes the admission when saving, and the user is told so
// (it was changed without a word); the admission itself or an empty box say
// nothing; before 01/10/2015 the date typed is kept.
TEST_P(CadastroEmpregado, DataOpcaoFGTSDigitadaEAvisada)
{
    abre();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    struct Caso
    {
        const char *nome, *admissao, *fgts;
        QDate gravada;
        QStringList mensagens;
    };
    const QString aviso = QStringLiteral("Para o empregado doméstico o FGTS é devido desde a admissão: a data de "
                                         "opção será 01/03/2025");
    const Caso casos[] = {
        {"depois da admissão", "01032025", "01062025", QDate(2025, 3, 1), {aviso}},
        {"antes da admissão", "01032025", "01012025", QDate(2025, 3, 1), {aviso}},
        {"a própria admissão", "01032025", "01032025", QDate(2025, 3, 1), {}},
        {"vazia", "01032025", "", QDate(2025, 3, 1), {}},
        {"admissão antes de 01/10/2015", "01062015", "01082015", QDate(2015, 8, 1), {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Historico");
        dm().ComandoExec("delete from Empregad");
        tela->FormActivate();
        novoEmpregado();
        auto digita = [](QLineEdit *caixa, const char *texto) {
            QTest::mouseClick(caixa, Qt::LeftButton);
            caixa->selectAll();
            QTest::keyClick(caixa, Qt::Key_Delete);
            QTest::keyClicks(caixa, QString::fromLatin1(texto));
            QTest::keyClick(caixa, Qt::Key_Tab);
        };
        digita(tela->edDtAdmissao, c.admissao);
        digita(tela->edDtFGTS, c.fgts);
        mensagens.clear();
        QTest::mouseClick(tela->btnSave, Qt::LeftButton);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_FALSE(tela->btnSave->isEnabled()) << "saved";
        TConsultaBanco q = dm().Executa("select Dt_FGTS from Empregad");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(DataDeValor(q.value(0)), c.gravada);
        EXPECT_EQ(tela->edDtFGTS->text(), c.gravada.toString("dd/MM/yyyy"));
    }
}

// A country or municipality number missing from its list stops the save with
// its message even when the box was never left; municipality 0 (the whole
// country) passes. An employee stored with a country or employer missing
// from their tables is still listed.
TEST_P(CadastroEmpregado, PaisOuMunicipioForaDaListaEEmpregadoSemPaisListado)
{
    abre();
    const struct
    {
        const char *campo;
        int valor;
        QString mensagem;
    } casos[] = {
        {"Id_Pais_Nascimento", 999, "País \"999\" não registrado!"},
        {"Id_Pais_Nacionalidade", 998, "País \"998\" não registrado!"},
        {"Id_Municipio", 8, "Município \"8\" não registrado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        novoEmpregado();
        tela->DataSet()->SetFieldValue(c.campo, c.valor);
        mensagens.clear();
        EXPECT_FALSE(tela->btnSaveClick());
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
        EXPECT_EQ(empregados(), 0);
        tela->btnCancelClick();
    }
    novoEmpregado();
    tela->DataSet()->SetFieldValue("Id_Municipio", 0);
    mensagens.clear();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();

    // stored by other means with a country and an employer that are not registered
    dm().ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Id_Pais_Nascimento, Id_Pais_Nacionalidade, "
                     "Id_Municipio) values (2, 77, 'Sem País', 300, 105, 7)");
    tela->ExecuteQuery();
    ASSERT_EQ(tela->DataSet()->RecordCount(), 2);
    QStringList nomes;
    for (int i = 0; i < 2; ++i) {
        tela->DataSet()->SetRecNo(i);
        nomes << tela->DataSet()->AsString("Nome") + "/" + tela->DataSet()->AsString("No_Pais_Nascimento");
    }
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"Maria da Silva/Brasil", "Sem País/"}));
}

TEST_P(CadastroEmpregado, ExcluirLevaTodosOsRegistrosNumaTransacao)
{
    abre();
    novoEmpregado();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    kvtest::JornadaDia(dm(), 1, "Segunda", "08:00;12:00;13:00;17:00");
    kvtest::Falta(dm(), 1, QDate(2024, 4, 2));
    auto contagem = [this] {
        return dm().ComandoSelect("select count(*) from Jornada") + dm().ComandoSelect("select count(*) from Reg_Falt") +
               dm().ComandoSelect("select count(*) from Historico") + dm().ComandoSelect("select count(*) from Empregad");
    };
    ASSERT_EQ(contagem(), "1111");

    // the employee's own delete fails: his records stay too
    QSqlQuery ddl = dm().InstanciaQuery();
    if (motor() == TMotor::SQLite) {
        ASSERT_TRUE(ddl.exec("create trigger falha_exclusao before delete on Empregad "
                             "begin select raise(abort, 'falha'); end"));
    } else {
        ASSERT_TRUE(ddl.exec("create exception falha_exclusao 'falha'"));
        ASSERT_TRUE(ddl.exec("create trigger falha_exclusao for Empregad before delete as "
                             "begin exception falha_exclusao; end"));
    }
    mensagens.clear();
    EXPECT_FALSE(tela->btnExcludeClick());
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens.at(0), "Eliminar o empregado Maria da Silva\ne todos os registros associados?");
    EXPECT_EQ(contagem(), "1111");
    EXPECT_EQ(tela->DataSet()->RecordCount(), 1);

    ASSERT_TRUE(ddl.exec(motor() == TMotor::SQLite ? "drop trigger falha_exclusao" : "drop trigger falha_exclusao"));
    mensagens.clear();
    resposta = mrNo;
    EXPECT_FALSE(tela->btnExcludeClick());
    EXPECT_EQ(contagem(), "1111");
    resposta = mrYes;
    EXPECT_TRUE(tela->btnExcludeClick());
    EXPECT_EQ(contagem(), "0000");
}

// A new employee typed by keyboard in Tab order: Tab follows the screen
// (from "Código Empregador" to "Nome Empregado", not to the next check), the
// CPF, CEP and NIT boxes show their masks and store the digits, the list
// shows the Part's columns, the CPF masked and the new number at once.
TEST_P(CadastroEmpregado, DigitadoPeloTecladoNaOrdemDaTela)
{
    abre();
    tela->btnIncludeClick();
    const QStringList falhas = kvtest::FalhasTabulacao(tela.get(), tela->OrdensDeclaradas());
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join('|').toStdString();
    const QMap<QString, QString> valores = {
        {"edCodigo", "1"},          {"edNome", "Maria da Silva"}, {"edDtNascimento", "20051980"},
        {"cbSexo", "Feminino"},     {"cbEstCivil", "Casada"},     {"cbRaca", "3 - Parda"},
        {"cbTpLogradouro", "R - Rua"}, {"edLogradouro", "Rua Augusta, 10"}, {"edCEP", "01310100"},
        {"edIdMunicipio", "7"},     {"edCPF", "529.982.247-25"},  {"edNIT", "12345678900"},
        {"edDtAdmissao", "01032024"}, {"edSalario", "1518"},      {"cbPrimeiroEmprego", "N"}};
    const QStringList visitados = kvtest::DigitaEmOrdem(tela->edCodigo, valores);
    ASSERT_GE(visitados.size(), 3);
    EXPECT_EQ(visitados.at(1), "edNome") << visitados.join(' ').toStdString();
    for (auto i = valores.cbegin(); i != valores.cend(); ++i)
        EXPECT_TRUE(visitados.contains(i.key())) << i.key().toStdString() << " fora da ordem de Tab";
    EXPECT_EQ(tela->edCPF->displayText(), "529.982.247-25");
    EXPECT_EQ(tela->edCEP->displayText(), "01310-100");
    EXPECT_EQ(tela->edNIT->displayText(), "1.234.567.890-0");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();

    TConsultaBanco q = dm().Executa("select CPF, CEP, NIT, Dt_Nascimento, Nome from Empregad where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "52998224725");
    EXPECT_EQ(q.value(1).toString(), "01310100");
    EXPECT_EQ(q.value(2).toString(), "12345678900");
    EXPECT_EQ(DataDeValor(q.value(3)), QDate(1980, 5, 20));
    EXPECT_EQ(q.value(4).toString(), "Maria da Silva");

    // the list: the Part's columns, the CPF masked, the number of the new row
    QTableView *grade = tela->findChild<QTableView *>();
    ASSERT_NE(grade, nullptr);
    QStringList colunas;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        colunas << grade->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(colunas, QStringList({"Matrícula", "Nome Empregado", "CPF", "Código Empregador", "Empregador"}));
    ASSERT_EQ(grade->model()->rowCount(), 1);
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), "1");
    EXPECT_EQ(grade->model()->index(0, 2).data().toString(), "529.982.247-25");
}

// "Salário" typed as a careless or hostile user types it: what the field
// forbids is refused on leaving the box, with the field's name, the box
// keeps the focus and the salary stays; a salary above the plausible one is
// asked about, stored only on "Sim". A name pasted into a one-line box
// with tabs and line breaks is stored as one line.
TEST_P(CadastroEmpregado, SalarioForaDaFaixaRecusadoENomeDeUmaLinha)
{
    abre();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    novoEmpregado();
    QWidget *depois = tela->edDepIR;
    const struct
    {
        const char *digitado;
        int resposta;
        const char *mensagem; // the refusal or the question
        double salario;       // the field's value afterwards
        bool saiu;
    } casos[] = {
        {"-1500,00", mrYes, "O campo \"Salário\" não aceita valor negativo (\"-1500,00\" foi digitado).", 1518, false},
        {"1e308", mrYes, "O campo \"Salário\" aceita no máximo R$ 999.999,99 (\"1e308\" foi digitado).", 1518, false},
        {"1.000.000.000,00", mrYes,
         "O campo \"Salário\" aceita no máximo R$ 999.999,99 (\"1.000.000.000,00\" foi digitado).", 1518, false},
        {"1500,555", mrYes, "O campo \"Salário\" aceita no máximo duas casas decimais (\"1500,555\" foi digitado).",
         1518, false},
        {"60000", mrNo,
         "\"Salário\": R$ 60.000,00 passa de R$ 50.000,00, um salário pouco provável para um empregado doméstico. "
         "O valor está correto?",
         1518, false},
        {"60000", mrYes,
         "\"Salário\": R$ 60.000,00 passa de R$ 50.000,00, um salário pouco provável para um empregado doméstico. "
         "O valor está correto?",
         60000, true},
        {"1650,50", mrYes, nullptr, 1650.5, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + (c.resposta == mrYes ? " / Sim" : " / Não"));
        mensagens.clear();
        resposta = c.resposta;
        tela->edSalario->setFocus(Qt::TabFocusReason);
        tela->edSalario->selectAll();
        QTest::keyClicks(tela->edSalario, QString::fromUtf8(c.digitado));
        QTest::keyClick(tela->edSalario, Qt::Key_Tab);
        EXPECT_EQ(mensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
        EXPECT_DOUBLE_EQ(tela->DataSet()->AsFloat("Salario"), c.salario);
        EXPECT_EQ(!tela->edSalario->hasFocus(), c.saiu);
    }
    // asked once: leaving the box again with the same value asks nothing
    mensagens.clear();
    tela->edSalario->setFocus(Qt::TabFocusReason);
    tela->edSalario->selectAll();
    QTest::keyClicks(tela->edSalario, "60000");
    depois->setFocus(Qt::TabFocusReason);
    tela->edSalario->setFocus(Qt::TabFocusReason);
    depois->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();

    // "Nome Mãe" pasted with a tab and line breaks
    QApplication::clipboard()->setText("Ana\tMaria\nda Silva\r\nSouza");
    tela->edNomeMae->setFocus(Qt::TabFocusReason);
    tela->edNomeMae->selectAll();
    QTest::keySequence(tela->edNomeMae, QKeySequence::Paste);
    EXPECT_EQ(tela->edNomeMae->text(), "Ana Maria da Silva Souza");
    QTest::keyClick(tela->edNomeMae, Qt::Key_Tab);
    mensagens.clear();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Salario, Nome_Mae from Empregad");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 60000);
    EXPECT_EQ(q.value(1).toString(), "Ana Maria da Silva Souza");
}

// "Salário" typed with the separators a careless user types: a Brazilian
// number is taken as it reads; a text whose dots and commas make no number
// is refused naming the box, which keeps the focus and the salary it held.
// The dot was dropped as it was typed: "1500.5" became 15005 and
// "1,500.00" became 1,50.
TEST_P(CadastroEmpregado, SalarioDigitadoComPontoOuVirgulaFora)
{
    abre();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    novoEmpregado();
    const QString ponto = "O campo \"Salário\" não aceita \"%1\": o ponto separa só os milhares (1.500,00), e as "
                          "casas decimais vêm depois da vírgula: digite %2.";
    const QString formato = "O campo \"Salário\" não aceita \"%1\": digite um valor como 1.500,00.";
    const struct
    {
        const char *digitado;
        QString mensagem; // the refusal
        double salario;   // the field's value afterwards
    } casos[] = {
        {"1500.5", ponto.arg("1500.5", "1500,5"), 1518},
        {"15.00", ponto.arg("15.00", "15,00"), 1518},
        {"1,500.00", formato.arg("1,500.00"), 1518},
        {"1,5,0", formato.arg("1,5,0"), 1518},
        {"1.50.000", formato.arg("1.50.000"), 1518},
        {"1.500,50", QString(), 1500.5},
        {"1600,25", QString(), 1600.25},
        {"1700", QString(), 1700},
        {"1.800", QString(), 1800},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        tela->edSalario->setFocus(Qt::TabFocusReason);
        tela->edSalario->selectAll();
        QTest::keyClicks(tela->edSalario, QString::fromUtf8(c.digitado));
        EXPECT_EQ(tela->edSalario->text(), QString::fromUtf8(c.digitado)) << "every key shows as typed";
        QTest::keyClick(tela->edSalario, Qt::Key_Tab);
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_DOUBLE_EQ(tela->DataSet()->AsFloat("Salario"), c.salario);
        EXPECT_EQ(tela->edSalario->hasFocus(), !c.mensagem.isEmpty()) << "a refusal keeps the focus";
    }
    mensagens.clear();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_DOUBLE_EQ(dm().ComandoSelect("select Salario from Empregad").toDouble(), 1800);
    EXPECT_DOUBLE_EQ(dm().ComandoSelect("select Salario from Historico").toDouble(), 1800);
}

// "Salário" changed on the register (Alterar) is a salary change: asked, as
// the history asks it; "Sim" asks from which date and writes the history
// row there, checked and stored as "Alteração de Salário" stores it; "Não"
// puts the salary in force back in the box. 0,00 is no salary. Before, the
// register stored 1.500,00 while the history, which every run pays, kept
// the 15.005,00 of the admission, without a word.
TEST_P(CadastroEmpregado, SalarioAlteradoNoCadastroVaiAoHistorico)
{
    abre();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    novoEmpregado();
    tela->DataSet()->SetFieldValue("Salario", 15005.0);
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    const auto historico = [this] {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Dt_Atualizacao, Salario from Historico order by Dt_Atualizacao");
        while (q.next())
            r << DataDeValor(q.value(0)).toString("dd/MM/yyyy") + " " + QString::number(q.value(1).toDouble(), 'f', 2);
        return r;
    };
    ASSERT_EQ(historico(), QStringList{"01/03/2024 15005.00"});
    const QString pergunta = "O salário do empregado foi alterado.\r\nDeseja criar alteração de histórico de salário?";
    const struct
    {
        const char *caso, *digitado;
        int resposta;     // to the history question
        const char *data; // typed in the date asked; nullptr: none asked
        QStringList mensagens;
        bool salvo;
        double salario; // Empregad.Salario afterwards
        QStringList historico;
    } casos[] = {
        {"zero", "0", mrYes, nullptr,
         {"O campo \"Salário\" não aceita 0,00: digite o salário mensal do empregado."}, false, 15005,
         {"01/03/2024 15005.00"}},
        {"não: o salário em vigor volta", "1.500,00", mrNo, nullptr,
         {pergunta, "O salário continua R$ 15.005,00, o salário em vigor; o histórico de salário não foi alterado."},
         true, 15005, {"01/03/2024 15005.00"}},
        {"antes da admissão", "1.500,00", mrYes, "01/01/2020",
         {pergunta, "A data da alteração, 01/01/2020, é anterior à admissão do empregado, 01/03/2024: o salário só "
                    "muda a partir da admissão."},
         false, 15005, {"01/03/2024 15005.00"}},
        {"corrigido desde a admissão", "1.500,00", mrYes, "01/03/2024", {pergunta}, true, 1500,
         {"01/03/2024 1500.00"}},
        {"aumento", "1.650,00", mrYes, "01/05/2026", {pergunta}, true, 1650,
         {"01/03/2024 1500.00", "01/05/2026 1650.00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // back from the date asked, the screen is the active window again
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        if (tela->DataSet()->State() != TDataSetState::dsBrowse)
            tela->btnCancelClick();
        tela->btnChangeClick();
        ASSERT_EQ(tela->DataSet()->State(), TDataSetState::dsEdit);
        tela->edSalario->setFocus(Qt::TabFocusReason);
        tela->edSalario->selectAll();
        QTest::keyClicks(tela->edSalario, QString::fromUtf8(c.digitado));
        QTest::keyClick(tela->edSalario, Qt::Key_Tab);
        mensagens.clear();
        resposta = c.resposta;
        QString rotulo;
        bool perguntada = false;
        // the date is typed into the box asked, whenever the box opens
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto *d = qobject_cast<TfDataEntry *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            perguntada = true;
            rotulo = d->lblData->text();
            if (!c.data) {
                d->done(QDialog::Rejected);
                return;
            }
            vigia.stop();
            d->activateWindow();
            if (!QTest::qWaitForWindowActive(d)) {
                d->done(QDialog::Rejected);
                return;
            }
            d->edData->setFocus(Qt::TabFocusReason);
            d->edData->selectAll();
            QTest::keyClicks(d->edData, QString::fromLatin1(c.data));
            QTest::keyClick(d->edData, Qt::Key_Tab);
            QTest::mouseClick(d->btnRetornar, Qt::LeftButton);
        });
        vigia.start(10);
        EXPECT_EQ(tela->btnSaveClick(), c.salvo);
        vigia.stop();
        EXPECT_EQ(perguntada, c.data != nullptr);
        if (c.data)
            EXPECT_TRUE(rotulo.startsWith("Data a partir da qual vale o salário de R$ ")) << rotulo.toStdString();
        EXPECT_EQ(mensagens, c.mensagens) << mensagens.join('|').toStdString();
        EXPECT_DOUBLE_EQ(dm().ComandoSelect("select Salario from Empregad").toDouble(), c.salario);
        EXPECT_EQ(historico(), c.historico);
        if (c.salvo)
            EXPECT_DOUBLE_EQ(tela->DataSet()->AsFloat("Salario"), c.salario) << "the box shows what is stored";
    }
}

// "Ficha": the current employee's sheet, previewed under its default name
// with today's issue date.
TEST_P(CadastroEmpregado, FichaVisualizada)
{
    abre();
    novoEmpregado();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    kvtest::JornadaDia(dm(), 1, "Segunda", "08:00;12:00;13:00;17:00");
    kvtest::RelatoriosDaTela relatorios(dm());
    const QString dataRelatorio = glbReportDate;
    glbReportDate = "2";
    QString titulo;
    QStringList textos;
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &t) {
            titulo = t;
            textos = r->Documento().Textos();
        },
        {});
    mensagens.clear();
    ExecutaProtegido([&] { tela->btnReportClick(); });
    glbReportDate = dataRelatorio;
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(titulo, glbPastaDocumentos + "Ficha_Empregado_1_MariaSilva");
    const QString todos = textos.join('|');
    for (const QString &e : {QStringLiteral("FICHA DO EMPREGADO"), QStringLiteral("Maria da Silva"),
                             QStringLiteral("Segunda:  08:00 às 12:00  13:00 às 17:00"),
                             "Emissão: " + QDate::currentDate().toString("dd/MM/yyyy")})
        EXPECT_TRUE(todos.contains(e)) << e.toStdString() << "\n" << todos.toStdString();
}

// Two workstations on one database change the same employee, each on its
// own connection and register, typed through the boxes: the one that read
// him before the other's save is refused on F5, told what the other stored,
// and writes nothing; its record then shows what the other stored with its own
// typing, and F5 again writes that over the row as it is now. The other,
// brought to the front, shows the record so stored and edits it with F3.
TEST_P(CadastroEmpregado, DuasEstacoesAlteramOMesmoEmpregado)
{
    kvtest::EmpregadoCadastrado(dm(), 1, QDate(2024, 3, 1), 1621);
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TfEmpregadoRegistrar &a = abre();
    TfEmpregadoRegistrar b(nullptr, &outra);
    b.show();
    const auto naFrente = [](TfEmpregadoRegistrar &t) {
        t.activateWindow();
        return QTest::qWaitForWindowActive(&t);
    };
    const auto digita = [](QLineEdit *caixa, const char *texto) {
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClicks(caixa, QString::fromLatin1(texto));
        QTest::keyClick(caixa, Qt::Key_Tab);
    };
    const auto gravado = [this](const char *coluna) {
        return dm().ComandoSelect(QStringLiteral("select %1 from Empregad where Matricula = 1").arg(coluna));
    };
    ASSERT_EQ(a.edSalario->text(), "1.621,00");

    ASSERT_TRUE(naFrente(a));
    QTest::keyClick(a.Lista->DBGrid, Qt::Key_F3);
    digita(a.edTelefone, "1133334444");
    ASSERT_TRUE(naFrente(b));
    QTest::keyClick(b.Lista->DBGrid, Qt::Key_F3);
    digita(b.edDepIR, "2");
    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(gravado("Dep_IR"), "2");

    ASSERT_TRUE(naFrente(a));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "O registro foi alterado em outra tela ou estação depois de aberto: Dependentes IR "
                             "(agora 2). Nada foi gravado. O registro mostra agora o que está gravado, com o que foi "
                             "digitado: salve de novo para gravar o que foi digitado.")});
    EXPECT_EQ(gravado("Dep_IR"), "2");
    EXPECT_EQ(gravado("Telefone"), "");
    EXPECT_TRUE(a.btnSave->isEnabled()) << "a ficha continua em edição";
    EXPECT_EQ(a.edDepIR->text(), "2");
    EXPECT_EQ(a.edTelefone->text(), "1133334444");
    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_FALSE(a.btnSave->isEnabled());
    EXPECT_EQ(gravado("Dep_IR"), "2");
    EXPECT_EQ(gravado("Telefone"), "1133334444");

    // the other workstation's register at the front shows the phone stored,
    // and its F3 and F5 go through without a word
    ASSERT_TRUE(naFrente(b));
    EXPECT_EQ(b.edTelefone->text(), "1133334444");
    QTest::keyClick(b.Lista->DBGrid, Qt::Key_F3);
    EXPECT_EQ(b.edTelefone->text(), "1133334444");
    digita(b.edDepIR, "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(gravado("Dep_IR"), "3");
    EXPECT_EQ(gravado("Telefone"), "1133334444");
}

// The registration data the law checks, typed through the boxes of a new
// employee and saved with F5: a CPF of one digit repeated (check digits that
// add up) is refused as the Receita refuses it, a PIS or NIT whose check
// digit does not add up is refused, each naming its box; an impossible date
// is refused on leaving its box, naming it; the CPF of another employee of
// the same employer is asked about, naming that employee, and stored only on
// "Sim". Each was accepted without a word.
TEST_P(CadastroEmpregado, DadosDoCadastroConferidosComoALeiConfere)
{
    kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
    dm().ComandoExec("update Empregad set Nome = 'Maria da Silva', CPF = '52998224725' where Matricula = 1");
    abre();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    auto digita = [](QLineEdit *caixa, const QString &texto) {
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    };
    const QString repetido = QStringLiteral("O CPF 529.982.247-25 já está cadastrado para o empregado 1 (Maria da "
                                            "Silva), do mesmo empregador. Salvar assim mesmo?");
    const struct
    {
        const char *nome;
        const char *digitado;
        QString aoSair;   // said on leaving the box
        QString aoSalvar; // said by F5
        int resposta;
        bool grava;
    } casos[] = {
        {"CPF de um dígito repetido", "111.111.111-11", QString(),
         "O campo \"CPF\" não contém valor válido!", mrYes, false},
        {"PIS-PASEP com dígito errado", "12345678901", QString(),
         "O campo \"PIS-PASEP\" não contém valor válido!", mrYes, false},
        {"NIT com dígito errado", "12345678901", QString(),
         "O campo \"Núm. Identificação INSS\" não contém valor válido!", mrYes, false},
        {"data impossível", "31022024",
         "O campo \"Data Admissão\" não aceita \"31/02/2024\": não é uma data válida!", QString(), mrYes, false},
        {"CPF de outro empregado, Não", "529.982.247-25", QString(), repetido, mrNo, false},
        {"CPF de outro empregado, Sim", "529.982.247-25", QString(), repetido, mrYes, true},
    };
    QLineEdit *caixas[] = {tela->edCPF, tela->edPISPASEP, tela->edNIT, tela->edDtAdmissao, tela->edCPF, tela->edCPF};
    int i = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QLineEdit *caixa = caixas[i++];
        novoEmpregado("Joana Souza");
        tela->DataSet()->SetFieldValue("CPF", "11144477735");
        mensagens.clear();
        resposta = c.resposta;
        digita(caixa, QString::fromUtf8(c.digitado));
        EXPECT_EQ(mensagens, c.aoSair.isEmpty() ? QStringList() : QStringList{c.aoSair});
        if (!c.aoSair.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), caixa) << "the box keeps the focus";
            tela->btnCancelClick();
            continue;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(mensagens, QStringList{c.aoSalvar});
        EXPECT_EQ(empregados(), c.grava ? 2 : 1);
        if (!c.grava) {
            EXPECT_TRUE(tela->btnSave->isEnabled()) << "still in editing";
            tela->btnCancelClick();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, CadastroEmpregado, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);
