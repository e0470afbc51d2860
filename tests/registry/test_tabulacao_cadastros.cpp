// The registers whose record page lines its boxes up in columns, filled by
// keyboard as a user reads the page: from the box the include puts the focus
// in, each value is typed and Tab pressed, without looking where the focus
// went. Every value must land in the box it was meant for (an address typed
// in reading order once went down a column: the city into "CEP", the state
// into "DDD") and be stored in its own column.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include "components/qxDBEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "registry/uAlteracoesSalariais.h"
#include "registry/uAuxilioDoenca.h"
#include "registry/uCadastrarDependente.h"
#include "registry/uCadastrarMunicipio.h"
#include "registry/uEmpregadoRegistrar.h"
#include "registry/uEmpregadorRegistrar.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "registry/uLicencaMaternidade.h"
#include "registry/uLicencaNaoRemunerada.h"
#include "registry/uMovFinanceiroRegistrar.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "registry/uRegistrarHoraExtra.h"
#include "registry/uValeTranspRegistrar.h"
#include "taxes/uPagamentoGPS.h"
#include "taxes/uSalariosMinimosRegionais.h"
#include "termination/uProcessarAviso.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QToolButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A box Tab stops at, what the user types in it and what it then shows.
struct TCaixaDigitada
{
    const char *caixa;
    QString digitado;
    QString mostrado;
};

// A stored column and the value the typing must leave in it.
struct TColunaGravada
{
    const char *coluna;
    QString valor;
};

struct TCadastroDigitado
{
    const char *nome;
    std::function<std::unique_ptr<TfPadraoCadastro>(TfdmKelvaran &)> cria;
    QList<TCaixaDigitada> caixas; // every box Tab stops at, in reading order
    const char *registro;         // the stored row: "from ... where ..."
    QList<TColunaGravada> gravadas;
};

QString textoDaCaixa(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->displayText();
    return QStringLiteral("<?>");
}

// The control a focus widget belongs to (a combo box's own line edit).
QWidget *controleDoFoco(QWidget *foco)
{
    if (auto *c = foco ? qobject_cast<QComboBox *>(foco->parentWidget()) : nullptr; c && c->lineEdit() == foco)
        return c;
    return foco;
}

const QList<TCadastroDigitado> &cadastros()
{
    static const QList<TCadastroDigitado> lista = {
        {"empregador",
         [](TfdmKelvaran &dm) { return std::make_unique<TfEmpregadorRegistrar>(nullptr, &dm); },
         {{"edtNome", "Carlos Pereira", "Carlos Pereira"},
          {"edtCPF", "52998224725", "529.982.247-25"},
          {"cbSexo", "Masculino", "Masculino"},
          {"cbEstCivil", "Casado", "Casado"},
          {"edtLogradouro", "Av. Paulista, 1000", "Av. Paulista, 1000"},
          {"edtBairro", "Bela Vista", "Bela Vista"},
          {"edtCidade", "São Paulo", "São Paulo"},
          {"cbEstado", "SP", "SP"},
          {"edtCEP", "01310100", "01310-100"},
          {"edtDDD", "11", "11"},
          {"edtTelefone", "5555-0000", "5555-0000"},
          {"edtEmail", "carlos@exemplo.com.br", "carlos@exemplo.com.br"},
          {"edtCEI", "123456789012", "123456789012"},
          {"edIdMunicipio", "1", "1"}},
         "from Empregdr where Nome = 'Carlos Pereira'",
         {{"Logradouro", "Av. Paulista, 1000"},
          {"Bairro", "Bela Vista"},
          {"Cidade", "São Paulo"},
          {"Estado", "SP"},
          {"CEP", "01310100"},
          {"DDD", "11"},
          {"Telefone", "5555-0000"},
          {"Email", "carlos@exemplo.com.br"}}},
        {"empregado",
         [](TfdmKelvaran &dm) { return std::make_unique<TfEmpregadoRegistrar>(nullptr, &dm); },
         {{"edCodigo", "1", "1"},
          {"edNome", "Maria da Silva", "Maria da Silva"},
          {"edDtNascimento", "20051980", "20/05/1980"},
          {"cbSexo", "Feminino", "Feminino"},
          {"cbEstCivil", "Casada", "Casada"},
          {"edNomeMae", "Joana da Silva", "Joana da Silva"},
          {"cbRaca", "3 - Parda", "3 - Parda"},
          {"cbGrauInstrucao", "07 Ensino Médio completo", "07 Ensino Médio completo"},
          {"cbTpLogradouro", "R - Rua", "R - Rua"},
          {"edLogradouro", "Rua Augusta, 10", "Rua Augusta, 10"},
          {"edBairro", "Consolação", "Consolação"},
          {"edCEP", "01310100", "01310-100"},
          {"edIdMunicipio", "7", "7"},
          {"cbEstado", "SP", "SP"},
          {"edTelefone", "5555-0000", "5555-0000"},
          {"edCPF", "52998224725", "529.982.247-25"},
          {"edIdPaisNascimento", "105", "105"},
          {"edIdPaisNacionalidade", "105", "105"},
          {"edCTPS", "00000009;00005;DF", "00000009;00005;DF"},
          {"edNIT", "12345678900", "1.234.567.890-0"},
          {"cbFuncao", "Cozinheira", "Cozinheira"},
          {"edDtAdmissao", "01032024", "01/03/2024"},
          {"edSalario", "1518", "1518"},
          {"edDepIR", "1", "1"},
          {"edCotasSF", "2", "2"},
          {"edCargaHorariaSemanal", "40", "40"},
          {"cbDiaRepouso", "Sábado", "Sábado"},
          {"edAliqValeTrans", "6", "6"},
          {"edAliqMoradia", "0", "0"},
          {"edDtFGTS", "01032024", "01/03/2024"},
          {"cbPrimeiroEmprego", "N", "N"},
          {"edPrazoContrato", "45", "45"},
          {"cbAposentadoria", "N", "N"},
          {"edPISPASEP", "12345678900", "12345678900"}},
         "from Empregad where Matricula = 1",
         {{"Nome_Mae", "Joana da Silva"},
          {"Tp_Logradouro", "R - Rua"},
          {"Logradouro", "Rua Augusta, 10"},
          {"Bairro", "Consolação"},
          {"CEP", "01310100"},
          {"Cidade", "São José dos Campos"},
          {"Estado", "SP"},
          {"Telefone", "5555-0000"},
          {"Funcao", "Cozinheira"},
          {"Dia_Repouso_Remunerado", "Sábado"},
          {"PIS_PASEP", "12345678900"}}},
    };
    return lista;
}

class TabulacaoCadastros : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        TfdmKelvaran &dm = banco->dm();
        dm.EstruturaBaseDados();
        kvtest::Empregador(dm, 1, "SP");
        dm.ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
        dm.ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (1, 'São Paulo', 'SP')");
        dm.ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'São José dos Campos', 'SP')");
        // the questions of the save (the CTPS's form, say) are answered
        // "No": the record is stored as typed
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        banco.reset();
    }
    std::unique_ptr<kvtest::BancoTeste> banco;
    QStringList mensagens;
    int resposta = mrNo;
};

// A register shown and active, as the main window opens it.
bool abre(TfPadraoCadastro &tela)
{
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.show();
    tela.activateWindow();
    return QTest::qWaitForWindowExposed(&tela) && QTest::qWaitForWindowActive(&tela);
}

} // namespace

TEST_F(TabulacaoCadastros, DigitadoNaOrdemDeLeituraCadaValorNaSuaCaixa)
{
    for (const TCadastroDigitado &c : cadastros()) {
        SCOPED_TRACE(c.nome);
        mensagens.clear();
        std::unique_ptr<TfPadraoCadastro> tela = c.cria(banco->dm());
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->btnIncludeClick();
        kvtest::ExecutaEventosPostados();
        ASSERT_TRUE(QApplication::focusWidget());
        ASSERT_EQ(kvtest::NomeControle(controleDoFoco(QApplication::focusWidget())), c.caixas.first().caixa);

        // typed as read, Tab after each value; where each value went, for
        // the message
        QStringList onde;
        for (const TCaixaDigitada &d : c.caixas) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_TRUE(foco) << "sem foco antes de " << d.caixa;
            onde << QString::fromLatin1(d.caixa) + "->" + kvtest::NomeControle(controleDoFoco(foco));
            kvtest::Digita(foco, d.digitado);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const TCaixaDigitada &d : c.caixas) {
            QWidget *caixa = tela->findChild<QWidget *>(QLatin1String(d.caixa));
            ASSERT_TRUE(caixa) << d.caixa;
            EXPECT_EQ(textoDaCaixa(caixa), d.mostrado) << d.caixa << " | " << onde.join(' ').toStdString();
        }
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

        mensagens.clear();
        ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
        QStringList colunas;
        for (const TColunaGravada &g : c.gravadas)
            colunas << QString::fromLatin1(g.coluna);
        TConsultaBanco q = banco->dm().Executa("select " + colunas.join(", ") + " " + c.registro);
        ASSERT_TRUE(q.next());
        for (int i = 0; i < c.gravadas.size(); ++i)
            EXPECT_EQ(q.value(i).toString(), c.gravadas.at(i).valor) << c.gravadas.at(i).coluna;
        tela.reset();
    }
}

// Every register, "Incluir" pressed (F2) as the screen opens: Tab from the
// box the focus is put in goes through the record's boxes and, after the
// last, to "Salvar" (on the employee register it was said to land on
// "Cancelar", where Space threw the typing away).
TEST_F(TabulacaoCadastros, TabDoUltimoCampoChegaASalvar)
{
    TfdmKelvaran &dm = banco->dm();
    fdmKelvaran = &dm;
    kvtest::Empregado(dm, 1, 1, QDate(2024, 3, 1), 1518.0);
    resposta = mrYes; // the municipality's "Deseja prosseguir com a inclusão?"
    using TCria = std::function<TfPadraoCadastro *()>;
    const QList<QPair<const char *, TCria>> telas = {
        {"empregador", [&] { return new TfEmpregadorRegistrar(nullptr, &dm); }},
        {"empregado", [&] { return new TfEmpregadoRegistrar(nullptr, &dm); }},
        {"município", [] { return new TfCadastrarMunicipio(); }},
        {"movimento financeiro", [&] { return new TfMovFinanceiroRegistrar(nullptr, &dm); }},
        {"faltas", [&] { return new TfFaltasServicoRegistrar(nullptr, &dm); }},
        {"alterações salariais", [] { return new TfAlteracoesSalariais(); }},
        {"licença não remunerada", [] { return new TfLicencaNaoRemunerada(); }},
        {"licença remunerada", [] { return new TfLicencaRemunerada(); }},
        {"acidente de trabalho", [] { return new TfAcidenteTrabalho(); }},
        {"período aquisitivo", [] { return new TfRegistrarPeriodoAquisitivo(); }},
        {"licença-maternidade", [&] { return new TfLicencaMaternidade(nullptr, &dm); }},
        {"hora extra", [&] { return new TfRegistrarHoraExtra(nullptr, &dm); }},
        {"auxílio-doença", [&] { return new TfAuxilioDoenca(nullptr, &dm); }},
        {"vale-transporte", [&] { return new TfValeTranspRegistrar(nullptr, &dm); }},
        {"dependente", [&] { return new TfCadastrarDependente(nullptr, &dm); }},
        {"adicional noturno", [&] { return new TfRegistrarAdicionalNoturno(nullptr, &dm); }},
        {"aviso prévio", [&] { return new TfProcessarAviso(nullptr, &dm); }},
        {"salários mínimos regionais", [&] { return new TfSalariosMinimosRegionais(nullptr, &dm); }},
        {"pagamento de GPS", [] { return new TfPagamentoGPS(); }},
    };
    for (const auto &[nome, cria] : telas) {
        SCOPED_TRACE(nome);
        std::unique_ptr<TfPadraoCadastro> tela(cria());
        ASSERT_TRUE(abre(*tela));
        QTest::keyClick(tela.get(), Qt::Key_F2);
        ASSERT_TRUE(tela->btnSave->isEnabled());
        QWidget *foco = QApplication::focusWidget();
        ASSERT_TRUE(foco && tela->pnlCadastre->isAncestorOf(foco))
            << (foco ? kvtest::NomeControle(foco).toStdString() : "sem foco");
        QStringList caminho{kvtest::NomeControle(controleDoFoco(foco))};
        for (int i = 0; i < 80 && foco && tela->pnlCadastre->isAncestorOf(foco); ++i) {
            QTest::keyClick(foco, Qt::Key_Tab);
            foco = QApplication::focusWidget();
            caminho << (foco ? kvtest::NomeControle(controleDoFoco(foco)) : QStringLiteral("sem foco"));
        }
        EXPECT_EQ(foco, tela->btnSave) << caminho.join(" -> ").toStdString();
        // Shift+Tab goes back into the record
        QTest::keyClick(foco, Qt::Key_Backtab);
        EXPECT_TRUE(QApplication::focusWidget() && tela->pnlCadastre->isAncestorOf(QApplication::focusWidget()));
        tela->btnCancelClick();
    }
}

// "Cancelar", by its button reached with Tab and Space or by F6, with a name
// typed into the new record: "Descartar as alterações?"; Não leaves the
// typing and the focus where they were, Sim throws the record away. Nothing
// typed, it is not asked. (The record was thrown away without a question.)
TEST_F(TabulacaoCadastros, CancelarComDigitacaoPergunta)
{
    TfdmKelvaran &dm = banco->dm();
    struct Caso
    {
        const char *nome;
        std::function<std::unique_ptr<TfPadraoCadastro>()> cria;
        const char *caixa, *digitado;
        const char *contagem; // the rows of its table
    };
    const QList<Caso> casos = {
        {"empregador", [&] { return std::make_unique<TfEmpregadorRegistrar>(nullptr, &dm); }, "edtNome",
         "Carlos Pereira", "select count(*) from Empregdr"},
        {"empregado", [&] { return std::make_unique<TfEmpregadoRegistrar>(nullptr, &dm); }, "edNome",
         "Maria da Silva", "select count(*) from Empregad"},
    };
    const QString pergunta = QStringLiteral("Descartar as alterações?");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = dm.ComandoSelect(QString::fromLatin1(c.contagem));
        std::unique_ptr<TfPadraoCadastro> tela = c.cria();
        ASSERT_TRUE(abre(*tela));

        // nothing typed: F6 cancels at once
        mensagens.clear();
        QTest::keyClick(tela.get(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_FALSE(tela->btnSave->isEnabled());

        QTest::keyClick(tela.get(), Qt::Key_F2);
        auto *caixa = tela->findChild<QLineEdit *>(QLatin1String(c.caixa));
        ASSERT_TRUE(caixa);
        QTest::mouseClick(caixa, Qt::LeftButton);
        kvtest::Digita(caixa, QString::fromUtf8(c.digitado));

        // F6 in the box, Não: the typing and the focus stay
        mensagens.clear();
        resposta = mrNo;
        QTest::keyClick(caixa, Qt::Key_F6);
        EXPECT_EQ(mensagens, QStringList{pergunta});
        EXPECT_TRUE(tela->btnSave->isEnabled());
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.digitado));
        EXPECT_EQ(QApplication::focusWidget(), caixa);

        // Tab to the end of the record, on to "Cancelar", Space, Não
        QWidget *foco = caixa;
        for (int i = 0; i < 80 && foco != tela->btnSave; ++i) {
            QTest::keyClick(foco, Qt::Key_Tab);
            foco = QApplication::focusWidget();
        }
        ASSERT_EQ(foco, tela->btnSave);
        QTest::keyClick(foco, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), tela->btnCancel);
        mensagens.clear();
        QTest::keyClick(tela->btnCancel, Qt::Key_Space);
        EXPECT_EQ(mensagens, QStringList{pergunta});
        EXPECT_TRUE(tela->btnSave->isEnabled());
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.digitado));
        EXPECT_EQ(QApplication::focusWidget(), tela->btnCancel);

        // and Sim: the record goes, nothing stored
        mensagens.clear();
        resposta = mrYes;
        QTest::keyClick(tela->btnCancel, Qt::Key_Space);
        EXPECT_EQ(mensagens, QStringList{pergunta});
        EXPECT_FALSE(tela->btnSave->isEnabled());
        EXPECT_EQ(dm.ComandoSelect(QString::fromLatin1(c.contagem)), antes);
        resposta = mrNo;
    }
}

// Lists whose items carry a code ("3 - Parda", "R - Rua", "07 Ensino Médio
// completo"): the first letters of the name choose the item, as in any list,
// and the item is what is stored. ("P" in "Raça" was refused with "O campo
// "Raça" não contém valor válido!" and the next keys piled up in the box.)
TEST_F(TabulacaoCadastros, PrimeirasLetrasDoNomeEscolhemOItem)
{
    struct Caso
    {
        const char *caixa, *campo, *digitado, *item;
    } casos[] = {
        {"cbRaca", "Raca", "P", "3 - Parda"},
        {"cbRaca", "Raca", "pa", "3 - Parda"},
        {"cbRaca", "Raca", "Não", "6 - Não informada"},
        {"cbRaca", "Raca", "3", "3 - Parda"},
        {"cbTpLogradouro", "Tp_Logradouro", "Ru", "R - Rua"},
        {"cbTpLogradouro", "Tp_Logradouro", "Aven", "AV - Avenida"},
        {"cbGrauInstrucao", "Grau_Instrucao", "Ensino M", "06 Ensino Médio incompleto"},
        {"cbEstCivil", "Est_Civil", "casada", "Casada"},
        {"cbEstado", "Estado", "sp", "SP"},
    };
    auto tela = std::make_unique<TfEmpregadoRegistrar>(nullptr, &banco->dm());
    ASSERT_TRUE(abre(*tela));
    QTest::keyClick(tela.get(), Qt::Key_F2);
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.caixa) + " " + c.digitado);
        mensagens.clear();
        auto *combo = tela->findChild<QComboBox *>(QLatin1String(c.caixa));
        ASSERT_TRUE(combo && combo->lineEdit());
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        combo->lineEdit()->selectAll();
        kvtest::Digita(QApplication::focusWidget(), QString::fromUtf8(c.digitado));
        // while typing, the toolkit's completion keeps the case typed
        EXPECT_EQ(combo->currentText().toUpper(), QString::fromUtf8(c.item).toUpper()) << "while typing";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_FALSE(combo->hasFocus());
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.item));
        EXPECT_EQ(tela->DataSet()->AsString(QString::fromLatin1(c.campo)), QString::fromUtf8(c.item));
    }
    // a text that names no item is still refused, and the box keeps the focus
    mensagens.clear();
    QTest::mouseClick(tela->cbRaca->lineEdit(), Qt::LeftButton);
    tela->cbRaca->lineEdit()->selectAll();
    kvtest::Digita(QApplication::focusWidget(), "Xyz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("O campo \"Raça\" não contém valor válido!")});
    EXPECT_TRUE(tela->cbRaca->hasFocus() || tela->cbRaca->lineEdit()->hasFocus());
    tela->btnCancelClick();
}
