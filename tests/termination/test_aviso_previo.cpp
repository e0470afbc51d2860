// The notice-period records on both engines: the days and dates a notice
// start works out (service time, national and local holidays), the days to
// be worked once typed, and the register screen offscreen: what it stores,
// a start that is not a date, an indemnified notice and the save checks.
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "data/kvSql.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "termination/uAvisoPrevio.h"
#include "termination/uProcessarAviso.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

const int MUNICIPIO = 5;

class AvisoPrevio : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "PR");
        dm().ComandoExec("update Empregdr set Cidade = 'Curitiba', Id_Municipio = ? where Codigo = 1", {MUNICIPIO});
        kvtest::Empregado(dm(), 1, 1, QDate(2015, 3, 1), 2000);
        kvtest::Empregado(dm(), 2, 1, QDate(2005, 3, 1), 2000);
        // a trial contract extended to 29/04/2021
        kvtest::Empregado(dm(), 3, 1, QDate(2021, 2, 1), 2000);
        dm().ComandoExec("update Empregad set Dt_Fim_Contr = ?, Dt_Fim_Prorrogacao = ? where Matricula = 3",
                         {QDate(2021, 3, 2), QDate(2021, 4, 29)});
        // a local holiday only
        kvtest::Feriado(dm(), MUNICIPIO, QDate(2021, 3, 11));
        prvAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel())
            fdmKelvaran = prvAnterior;
        TesteDoisMotores::TearDown();
    }
    std::unique_ptr<TfProcessarAviso> abre()
    {
        auto t = std::make_unique<TfProcessarAviso>(nullptr, &dm());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        t->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.get()));
        return t;
    }
    static void digita(QLineEdit *e, const QString &texto, QWidget *depois)
    {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    static void escolhe(QComboBox *c, const QString &texto, QWidget *depois)
    {
        c->setFocus(Qt::TabFocusReason);
        c->setCurrentText(texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    QStringList mensagens;

private:
    TfdmKelvaran *prvAnterior = nullptr;
};

TEST_P(AvisoPrevio, DiasEDatasDoInicioDoAviso)
{
    struct TCaso
    {
        const char *nome;
        int matricula;
        QDate admissao;
        const char *iniciativa, *tipo;
        QDate inicio;
        int tempo, dias, ajustados, corridos;
        QDate fim, pagamento;
        bool editaveis;
    };
    const TCaso casos[] = {
        // 2193 service days: 30 + 6 x 3; the payment Tuesday is no holiday
        {"seis anos trabalhado", 1, QDate(2015, 3, 1), "Empregador", "Trabalhado", QDate(2021, 3, 1), 2193, 48, 48, 7,
         QDate(2021, 4, 17), QDate(2021, 4, 27), true},
        // before 13/10/2011 a notice is 30 days whatever the service; 09/04/2011 is a Saturday
        {"antes de 13/10/2011", 2, QDate(2005, 3, 1), "EMPREGADOR", "TRABALHADO", QDate(2011, 3, 1), 2192, 30, 30, 7,
         QDate(2011, 3, 30), QDate(2011, 4, 8), true},
        // indemnified by the employer: the local holiday of 11/03 moves the payment back
        {"indenizado empregador", 1, QDate(2015, 3, 1), "Empregador", "Indenizado", QDate(2021, 3, 1), 2193, 48, 48, 7,
         QDate(2021, 3, 1), QDate(2021, 3, 10), false},
        // indemnified by the employee: no days, and only national holidays count
        {"indenizado empregado", 1, QDate(2015, 3, 1), "Empregado", "Indenizado", QDate(2021, 3, 1), 2193, 0, 0, 0,
         QDate(2021, 3, 1), QDate(2021, 3, 11), false},
        // the employee's own worked notice has no extra days and no days off
        {"trabalhado empregado", 1, QDate(2015, 3, 1), "Empregado", "Trabalhado", QDate(2021, 3, 1), 2193, 30, 30, 0,
         QDate(2021, 3, 30), QDate(2021, 4, 9), true},
        {"acordo", 1, QDate(2015, 3, 1), "Ambos", "Trabalhado", QDate(2021, 3, 1), 2193, 48, 48, 7,
         QDate(2021, 4, 17), QDate(2021, 4, 27), true},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TDatasAviso d = CalculaDatasAviso(dm(), c.matricula, c.admissao, QString::fromLatin1(c.iniciativa),
                                                QString::fromLatin1(c.tipo), c.inicio, QString::number(MUNICIPIO));
        EXPECT_EQ(d.TempoServico, c.tempo);
        EXPECT_EQ(d.QtDiasAviso, c.dias);
        EXPECT_EQ(d.QtDiasAjustados, c.ajustados);
        EXPECT_EQ(d.QtDiasCorridos, c.corridos);
        EXPECT_EQ(d.DtFim, c.fim);
        EXPECT_EQ(d.DtPagamento, c.pagamento);
        EXPECT_EQ(d.DiasEditaveis, c.editaveis);
    }
}

TEST_P(AvisoPrevio, DiasACumprirDigitados)
{
    const QDate inicio(2021, 3, 1), fim(2021, 4, 17);
    const QString m = QString::number(MUNICIPIO);
    struct TCaso
    {
        const char *nome;
        std::optional<int> digitados, aviso;
        const char *tipo;
        int dias;
        QDate fimAjustado, pagamento;
    };
    const TCaso casos[] = {
        {"vazio toma o aviso", std::nullopt, 48, "Trabalhado", 48, fim, QDate(2021, 4, 27)},
        {"zero toma o aviso", 0, 48, "Trabalhado", 48, fim, QDate(2021, 4, 27)},
        {"acima do aviso é cortado", 60, 48, "Trabalhado", 48, fim, QDate(2021, 4, 27)},
        // 10 days worked end 9 days after the start; 20/03 is a Saturday
        {"parte do aviso", 10, 33, "Trabalhado", 10, QDate(2021, 3, 10), QDate(2021, 3, 19)},
        {"indenizado fica no fim", 10, 48, "Indenizado", 10, fim, QDate(2021, 4, 27)},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = AjustaDiasCumpridos(dm(), c.digitados, c.aviso, QString::fromLatin1(c.tipo), inicio, fim, m);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Dias, c.dias);
        EXPECT_EQ(r->DtFimAjustada, c.fimAjustado);
        EXPECT_EQ(r->DtPagamento, c.pagamento);
    }
    EXPECT_FALSE(AjustaDiasCumpridos(dm(), std::nullopt, std::nullopt, "Trabalhado", inicio, fim, m).has_value());
}

TEST_P(AvisoPrevio, EmpregadoEConferencias)
{
    const auto e = CarregaEmpregadoAviso(dm(), 3);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->DtAdmissao, QDate(2021, 2, 1));
    EXPECT_EQ(e->DtFimContrato, QDate(2021, 4, 29)); // the extension replaces the contract end
    EXPECT_EQ(e->Municipio, QString::number(MUNICIPIO));
    EXPECT_EQ(e->LocalData, "Curitiba");
    EXPECT_EQ(RecuperaLocalData(dm(), 1), "Curitiba");
    EXPECT_FALSE(CarregaEmpregadoAviso(dm(), 99).has_value());

    EXPECT_EQ(ConfereInicioAviso(QDate(2021, 1, 31), e->DtAdmissao, e->DtFimContrato),
              QString::fromUtf8("Data Início Aviso menor que Data Admissão! Verifique."));
    EXPECT_EQ(ConfereInicioAviso(QDate(2021, 4, 29), e->DtAdmissao, e->DtFimContrato),
              QString::fromUtf8("Data Início Aviso menor/igual que Data Fim Contrato! Verifique."));
    EXPECT_TRUE(ConfereInicioAviso(QDate(2021, 4, 30), e->DtAdmissao, e->DtFimContrato).isEmpty());

    struct TCaso
    {
        const char *iniciativa, *motivo, *tipo, *mensagem;
    };
    const TCaso casos[] = {
        {"Empregado", "Sem justa causa", "Trabalhado", "Motivo inconsistente com iniciativa! Verifique."},
        {"Empregador", "A pedido", "Trabalhado", "Motivo inconsistente com iniciativa! Verifique."},
        {"Ambos", "Sem justa causa", "Trabalhado", ""},
        {"empregado", "a pedido", "indenizado", ""},
        {"Empregador", "Sem justa causa", "Outro", "Tipo inconsistente! Verifique."},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(ConfereMotivoTipo(c.iniciativa, c.motivo, c.tipo).Mensagem, QString::fromUtf8(c.mensagem))
            << c.iniciativa << " " << c.motivo << " " << c.tipo;
}

TEST_P(AvisoPrevio, RegistroTrabalhadoGravado)
{
    auto t = abre();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Processar Aviso Prévio"));
    t->btnInclude->click();
    EXPECT_EQ(t->edIniciativa->currentText(), "Empregador");
    EXPECT_EQ(t->edTipo->currentText(), "Trabalhado");
    EXPECT_EQ(t->edMotivo->currentText(), "Sem justa causa");
    digita(t->edMatricula, "1", t->edDtInicio);
    EXPECT_EQ(t->edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(t->edDtAdmissao->text(), "01/03/2015");
    digita(t->edDtInicio, "01/03/2021", t->edQtDiasAjustados);
    EXPECT_EQ(t->edQtDiasAviso->text(), "48");
    EXPECT_EQ(t->edDtFim->text(), "17/04/2021");
    EXPECT_EQ(t->edQtDiasCorridos->text(), "7");
    EXPECT_EQ(t->edTempoServico->text(), "2193");
    // a worked notice: the days to be worked are typed, 0 takes them all
    EXPECT_FALSE(t->edQtDiasAjustados->isReadOnly());
    EXPECT_TRUE(t->edQtDiasAjustados->text().isEmpty());
    digita(t->edQtDiasAjustados, "0", t->edLocalData);
    EXPECT_EQ(t->edQtDiasAjustados->text(), "48");
    EXPECT_EQ(t->edDtFimAjustada->text(), "17/04/2021");
    EXPECT_EQ(t->edDtPagamento->text(), "27/04/2021");
    EXPECT_TRUE(t->edQtDiasIndenizados->text().isEmpty()); // only an agreement has indemnified days
    t->btnSave->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();

    TConsultaBanco q = dm().Executa("select Iniciativa, Tipo, Motivo, Dt_Inicio, Qt_Dias_Aviso, Dt_Fim, Qt_Dias_Corridos, "
                               "Qt_Dias_Ajustados, Dt_Fim_Ajustada, Tempo_Servico, Dt_Pagamento, LocalData "
                               "from A_Previo where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), "Empregador");
    EXPECT_EQ(q.value(1).toString().trimmed(), "Trabalhado");
    EXPECT_EQ(q.value(2).toString().trimmed(), "Sem justa causa");
    EXPECT_EQ(DataDeValor(q.value(3)), QDate(2021, 3, 1));
    EXPECT_EQ(q.value(4).toInt(), 48);
    EXPECT_EQ(DataDeValor(q.value(5)), QDate(2021, 4, 17));
    EXPECT_EQ(q.value(6).toInt(), 7);
    EXPECT_EQ(q.value(7).toInt(), 48);
    EXPECT_EQ(DataDeValor(q.value(8)), QDate(2021, 4, 17));
    EXPECT_EQ(q.value(9).toInt(), 2193);
    EXPECT_EQ(DataDeValor(q.value(10)), QDate(2021, 4, 27));
    // the letter is dated the day before the notice starts
    EXPECT_EQ(q.value(11).toString().trimmed(), "Curitiba, 28 de Fevereiro de 2021");

    // a second record of the same employee is refused
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edDtInicio);
    digita(t->edDtInicio, "01/06/2021", t->edQtDiasAjustados);
    digita(t->edQtDiasAjustados, "", t->edLocalData);
    EXPECT_EQ(t->edQtDiasAjustados->text(), "48"); // empty takes the notice days too
    EXPECT_FALSE(t->btnSaveClick());
    EXPECT_TRUE(mensagens.contains("Registro duplicado!")) << mensagens.join('|').toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from A_Previo"), 1);
    t->btnCancel->click();
}

TEST_P(AvisoPrevio, InicioQueNaoEDataFicaNaCaixa)
{
    auto t = abre();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edDtInicio);
    for (const char *texto : {"31/02/2021", "99/99/2021"}) {
        SCOPED_TRACE(texto);
        mensagens.clear();
        digita(t->edDtInicio, texto, t->edLocalData);
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Data inválida!")});
        EXPECT_EQ(QApplication::focusWidget(), t->edDtInicio);
        EXPECT_TRUE(t->edQtDiasAviso->text().isEmpty());
        EXPECT_TRUE(t->DataSet()->State() == TDataSetState::dsInsert);
    }
    // saving with the date still wrong stores nothing
    mensagens.clear();
    EXPECT_FALSE(t->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Data inválida!")});
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from A_Previo"), 0);
    // the right date goes on as usual
    mensagens.clear();
    digita(t->edDtInicio, "01/03/2021", t->edLocalData);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(t->edQtDiasAviso->text(), "48");
    t->btnCancel->click();
}

TEST_P(AvisoPrevio, IndenizadoPeloEmpregadoEConferenciasAoGravar)
{
    auto t = abre();
    t->btnInclude->click();
    digita(t->edMatricula, "1", t->edDtInicio);
    escolhe(t->edIniciativa, "Empregado", t->edTipo);
    EXPECT_EQ(t->edMotivo->currentText(), "A pedido");
    escolhe(t->edTipo, "Indenizado", t->edDtInicio);
    digita(t->edDtInicio, "01/03/2021", t->edLocalData);
    EXPECT_EQ(t->edQtDiasAviso->text(), "0");
    EXPECT_EQ(t->edQtDiasAjustados->text(), "0");
    EXPECT_TRUE(t->edQtDiasAjustados->isReadOnly());
    EXPECT_EQ(t->edDtPagamento->text(), "11/03/2021"); // the local holiday does not count
    // a motive that does not fit the initiative is refused on saving
    t->DataSet()->SetFieldValue("MOTIVO", "Sem justa causa");
    EXPECT_FALSE(t->btnSaveClick());
    EXPECT_EQ(mensagens.value(0), "Motivo inconsistente com iniciativa! Verifique.");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from A_Previo"), 0);
    t->DataSet()->SetFieldValue("MOTIVO", "A pedido");
    mensagens.clear();
    EXPECT_TRUE(t->btnSaveClick());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    TConsultaBanco q = dm().Executa("select Dt_Inicio, Qt_Dias_Aviso, Qt_Dias_Ajustados, Qt_Dias_Corridos, Dt_Fim, "
                               "Dt_Fim_Ajustada, LocalData from A_Previo where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_EQ(DataDeValor(q.value(4)), QDate(2021, 3, 1));
    EXPECT_EQ(DataDeValor(q.value(5)), QDate(2021, 3, 1));
    EXPECT_EQ(q.value(6).toString().trimmed(), QString::fromUtf8("Curitiba, 1 de Março de 2021"));
    // changing it brings the notice date back as start
    t->btnChange->click();
    EXPECT_EQ(t->edDtInicio->text(), "01/03/2021");
    t->btnCancel->click();

    // a start within the extended trial contract is refused when leaving it
    t->btnInclude->click();
    digita(t->edMatricula, "3", t->edDtInicio);
    mensagens.clear();
    digita(t->edDtInicio, "29/04/2021", t->edLocalData);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Data Início Aviso menor/igual que Data Fim Contrato! Verifique.")});
    EXPECT_TRUE(t->edQtDiasAviso->text().isEmpty());
    t->btnCancel->click();
}

KV_INSTANCIA_DOIS_MOTORES(AvisoPrevio);

} // namespace
