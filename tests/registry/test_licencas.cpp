// The leave registers and the register of acquisition-period starts, run
// offscreen on both engines: what a user types is what is stored, with the
// year and month columns of the two dates.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "registry/uAuxilioDoenca.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "registry/uLicencaMaternidade.h"
#include "registry/uLicencaNaoRemunerada.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;
int resposta = mrYes;

class Licencas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 2000);
        kvtest::Empregado(dm(), 2, 1, QDate(2019, 5, 6), 2500);
        dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 2", {QDate(2024, 6, 30)});
        fdmKelvaran = &dm();
        mensagens.clear();
        resposta = mrYes;
        DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    template <typename T> std::unique_ptr<T> abre()
    {
        auto t = std::make_unique<T>();
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        t->FormActivate();
        return t;
    }
    // Types into a box and leaves it.
    static void digita(QLineEdit *e, const QString &texto, QWidget *depois)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
};

TEST_P(Licencas, InclusaoGravaAnoEMesDasDuasDatasEmOrdem)
{
    struct
    {
        std::function<std::unique_ptr<TfLicencaNaoRemunerada>()> abre;
        const char *tipo, *titulo;
    } membros[] = {
        {[this] { return std::unique_ptr<TfLicencaNaoRemunerada>(abre<TfLicencaNaoRemunerada>()); }, "21",
         "Registrar Licença Não Remunerada"},
        {[this] { return std::unique_ptr<TfLicencaNaoRemunerada>(abre<TfLicencaRemunerada>()); }, "16",
         "Registrar Licença Remunerada"},
        {[this] { return std::unique_ptr<TfLicencaNaoRemunerada>(abre<TfAcidenteTrabalho>()); }, "01",
         "Registrar Auxílio-doença (acidentário)"},
    };
    for (const auto &m : membros) {
        SCOPED_TRACE(m.tipo);
        auto tela = m.abre();
        EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(m.titulo));
        tela->btnInclude->click();
        EXPECT_TRUE(tela->edMatricula->isEnabled());
        digita(tela->edMatricula, "1", tela->edDtInicio);
        EXPECT_EQ(tela->edNome->text(), "Empregado 1");
        digita(tela->edDtInicio, "20/12/2023", tela->edDtFim);
        // an end typed before the start is refused as on the sick-leave
        // register, nothing stored and the end box to correct
        digita(tela->edDtFim, "19/12/2023", tela->edObservacao);
        tela->btnSave->click();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(
                                 "Data fim (\"19/12/2023\") menor que data início (\"20/12/2023\")!")});
        EXPECT_EQ(QApplication::focusWidget(), tela->edDtFim);
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Licenca where Tipo = ?",
                                               {QString::fromLatin1(m.tipo)}),
                         0);
        mensagens.clear();
        digita(tela->edDtFim, "10/01/2024", tela->edObservacao);
        digita(tela->edObservacao, "Viagem", tela->edDtFim);
        tela->btnSave->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_FALSE(tela->edMatricula->isEnabled());
        TConsultaBanco q = dm().Executa("select Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim, Observacao "
                                   "from Licenca where Matricula = 1 and Tipo = ?",
                                   {QString::fromLatin1(m.tipo)});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(DataDeValor(q.value(0)), QDate(2023, 12, 20));
        EXPECT_EQ(DataDeValor(q.value(1)), QDate(2024, 1, 10));
        EXPECT_EQ(q.value(2).toInt(), 2023);
        EXPECT_EQ(q.value(3).toInt(), 12);
        EXPECT_EQ(q.value(4).toInt(), 2024);
        EXPECT_EQ(q.value(5).toInt(), 1);
        EXPECT_EQ(q.value(6).toString(), "Viagem");
        EXPECT_FALSE(q.next());
    }
    // each screen lists only its own type
    auto tela = abre<TfLicencaRemunerada>();
    EXPECT_EQ(tela->DataSet()->RecordCount(), 1);
    EXPECT_EQ(tela->DataSet()->AsString("Tipo"), "16");
}

// Dates typed as bare digits ("10012024") are completed on leaving the box
// on every register, as the processing screens complete them; the leave
// registers dropped them. Saved on both engines.
TEST_P(Licencas, DatasDigitadasSoComAlgarismos)
{
    struct Caixa
    {
        const char *digitos;
        QDate data;
    };
    auto confere = [](TfPadraoCadastro &tela, QLineEdit *caixa, QWidget *depois, const char *campo) {
        SCOPED_TRACE(campo);
        const Caixa casos[] = {{"10012024", QDate(2024, 1, 10)}, {"0502", QDate(Hoje().year(), 2, 5)}};
        for (const Caixa &c : casos) {
            digita(caixa, QString::fromLatin1(c.digitos), depois);
            EXPECT_EQ(tela.DataSet()->AsDate(QString::fromLatin1(campo)), c.data) << c.digitos;
            EXPECT_EQ(caixa->text(), c.data.toString("dd/MM/yyyy"));
        }
    };
    {
        auto tela = abre<TfLicencaNaoRemunerada>();
        tela->btnInclude->click();
        digita(tela->edMatricula, "1", tela->edDtInicio);
        confere(*tela, tela->edDtFim, tela->edObservacao, "Dt_Fim");
        confere(*tela, tela->edDtInicio, tela->edDtFim, "Dt_Inicio");
        tela->btnSave->click();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        TConsultaBanco q = dm().Executa("select Dt_Inicio, Dt_Fim from Licenca where Matricula = 1");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(DataDeValor(q.value(0)), QDate(Hoje().year(), 2, 5));
        EXPECT_EQ(DataDeValor(q.value(1)), QDate(Hoje().year(), 2, 5));
    }
    {
        auto tela = abre<TfLicencaMaternidade>();
        tela->btnInclude->click();
        confere(*tela, tela->edtDtInicio, tela->edDtParto, "Dt_Inicio");
        confere(*tela, tela->edDtParto, tela->edtDtInicio, "Dt_Parto");
        tela->btnCancel->click();
    }
    {
        auto tela = abre<TfAuxilioDoenca>();
        tela->btnInclude->click();
        confere(*tela, tela->edtDtInicio, tela->edtDtFim, "Dt_Inicio");
        confere(*tela, tela->edtDtFim, tela->edtDtInicio, "Dt_Fim");
        tela->btnCancel->click();
    }
    {
        auto tela = abre<TfFaltasServicoRegistrar>();
        tela->btnInclude->click();
        confere(*tela, tela->edtData, tela->edQtMinutos, "Data");
        tela->btnCancel->click();
    }
}

// The maternity leave's start typed as a user types it on the screen as it
// opens: a click into the empty box, Home, the digits. The start is the
// date typed (the box took the digits after the date Home put in,
// "'0112202620102026' não é uma data válida").
TEST_P(Licencas, InicioDaLicencaDigitadoDepoisDoHome)
{
    dm().ComandoExec("update Empregad set Sexo = 'Feminino' where Matricula = 1");
    auto tela = abre<TfLicencaMaternidade>();
    tela->btnInclude->click();
    digita(tela->edtMatricula, "1", tela->edtDtInicio);
    ASSERT_TRUE(tela->edtDtInicio->text().isEmpty());
    QTest::mouseClick(tela->edtDtInicio, Qt::LeftButton, {},
                      QPoint(tela->edtDtInicio->width() / 2, tela->edtDtInicio->height() / 2));
    ASSERT_TRUE(tela->edtDtInicio->hasFocus());
    QTest::keyClick(tela->edtDtInicio, Qt::Key_Home);
    QTest::keyClicks(tela->edtDtInicio, "20102026");
    QTest::keyClick(tela->edtDtInicio, Qt::Key_Tab);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(tela->edtDtInicio->text(), "20/10/2026");
    ASSERT_TRUE(tela->edtPrazo->hasFocus());
    QTest::keyClicks(tela->edtPrazo, "120");
    QTest::keyClick(tela->edtPrazo, Qt::Key_Tab);
    tela->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Dt_Inicio, Dt_Fim from Lic_Mat where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2026, 10, 20));
    EXPECT_EQ(DataDeValor(q.value(1)), QDate(2027, 2, 16));
}

TEST_P(Licencas, AlteracaoExclusaoEEmpregadoDesconhecido)
{
    kvtest::Licenca(dm(), 1, "21", QDate(2024, 2, 1), QDate(2024, 2, 10));
    auto tela = abre<TfLicencaNaoRemunerada>();
    ASSERT_EQ(tela->DataSet()->RecordCount(), 1);

    // Alterar: the key stays, the end date changes, the months follow it
    tela->btnChange->click();
    EXPECT_FALSE(tela->edMatricula->isEnabled());
    EXPECT_FALSE(tela->edDtInicio->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), tela->edDtFim);
    digita(tela->edDtFim, "05/03/2024", tela->edObservacao);
    tela->btnSave->click();
    EXPECT_EQ(dm().ComandoSelect("select Mes_Fim from Licenca where Matricula = 1"), "3");
    EXPECT_EQ(DataDeValor(dm().ComandoSelect("select Dt_Fim from Licenca where Matricula = 1")), QDate(2024, 3, 5));

    // an unknown employee number: the message names it and the name stays empty
    tela->btnInclude->click();
    digita(tela->edMatricula, "999", tela->edDtInicio);
    EXPECT_EQ(mensagens, QStringList{"Empregado \"999\" não registrado!"});
    EXPECT_TRUE(tela->edNome->text().isEmpty());
    // a required box left empty saves nothing
    mensagens.clear();
    digita(tela->edMatricula, "1", tela->edDtInicio);
    digita(tela->edDtInicio, "01/04/2024", tela->edObservacao);
    tela->btnSave->click();
    // named by the box's caption on the screen (it said "Dt. Fim", the column's label)
    EXPECT_EQ(mensagens, QStringList{"O campo \"Data Fim\" deve conter valor!"});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Licenca"), 1);
    tela->btnCancel->click();

    // Excluir: No keeps the row, Yes deletes it
    mensagens.clear();
    resposta = mrNo;
    tela->btnExclude->click();
    EXPECT_EQ(mensagens, QStringList{"Confirma a exclusão?"});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Licenca"), 1);
    resposta = mrYes;
    tela->btnExclude->click();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Licenca"), 0);
    // with an empty list Excluir asks nothing
    mensagens.clear();
    tela->FormActivate();
    tela->btnExclude->click();
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_P(Licencas, SomenteAtivosPorTela)
{
    kvtest::Licenca(dm(), 1, "21", QDate(2024, 2, 1), QDate(2024, 2, 10));
    kvtest::Licenca(dm(), 2, "21", QDate(2024, 3, 1), QDate(2024, 3, 10));
    auto tela = abre<TfLicencaNaoRemunerada>();
    EXPECT_FALSE(tela->chkSomenteAtivos->isChecked());
    EXPECT_EQ(tela->DataSet()->RecordCount(), 2);
    tela->chkSomenteAtivos->click();
    EXPECT_EQ(tela->DataSet()->RecordCount(), 1);
    EXPECT_EQ(tela->DataSet()->AsInteger("Matricula"), 1);
    QString valor;
    LeIni(glbArquivoIni, "Preferences", "AtivosfLicencaNaoRemunerada", "", valor);
    EXPECT_EQ(valor, "1");
    // the choice is the screen's own
    LeIni(glbArquivoIni, "Preferences", "AtivosfLicencaRemunerada", "", valor);
    EXPECT_EQ(valor, "");
    tela.reset();
    auto outra = abre<TfLicencaNaoRemunerada>();
    EXPECT_TRUE(outra->chkSomenteAtivos->isChecked());
    EXPECT_EQ(outra->DataSet()->RecordCount(), 1);
}

TEST_P(Licencas, PeriodoAquisitivoSemDataFim)
{
    auto tela = abre<TfRegistrarPeriodoAquisitivo>();
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Registrar Período Aquisitivo"));
    EXPECT_FALSE(tela->edDtFim->isVisible());
    tela->btnInclude->click();
    digita(tela->edMatricula, "1", tela->edDtInicio);
    digita(tela->edDtInicio, "02/03/2023", tela->edObservacao);
    digita(tela->edObservacao, "Retorno de afastamento", tela->edDtInicio);
    tela->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(DataDeValor(dm().ComandoSelect("select Dt_Inicio from Pe_Aquis where Matricula = 1")),
              QDate(2023, 3, 2));
    EXPECT_EQ(dm().ComandoSelect("select Motivo from Pe_Aquis where Matricula = 1"), "Retorno de afastamento");
    // Alterar goes to the reason
    tela->btnChange->click();
    EXPECT_EQ(QApplication::focusWidget(), tela->edObservacao);
    tela->btnCancel->click();
}

KV_INSTANCIA_DOIS_MOTORES(Licencas);

} // namespace
