// The two schedule editors on both engines: the weekly example stored as
// seven rows with its load, a load above 44 hours refused, the 12x36 shift as
// one row, a daily load other than 12 refused, and a failure in the middle
// of a replace that leaves the old schedule whole.
#include "tests/rules/regrasFixtures.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "registry/uEmpregadoGravacao.h"
#include "registry/uJornadaTrabalho.h"
#include "registry/uJornadaTrabalho1236.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {
class Jornada : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        QString status;
        for (const char *t : {"Empregdr", "Empregad", "Jornada", "Historico"})
            dm().CriaTabela(QString::fromLatin1(t), status);
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 7, 1, QDate(2024, 1, 2), 1500);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 30 where Matricula = 7");
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    // Dia_Semana -> Horario of the stored rows.
    QMap<QString, QString> linhas()
    {
        QMap<QString, QString> r;
        TConsultaBanco q = dm().Executa("select Dia_Semana, Horario from Jornada where Matricula = 7");
        while (q.next())
            r.insert(q.value(0).toString().trimmed(), q.value(1).toString());
        return r;
    }
    double carga() { return dm().ComandoSelectDbl("select Carga_Horaria_Semanal from Empregad where Matricula = 7"); }
    template <class T> std::unique_ptr<T> tela()
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->edMatricula->setText("7");
        t->edNome->setText("Empregado 7");
        t->show();
        return t;
    }
    QStringList mensagens;
};
} // namespace

TEST_P(Jornada, SemanalExemploGravaSeteLinhasERecusa45Horas)
{
    auto t = tela<TfJornadaTrabalho>();
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "0");
    QTest::mouseClick(t->rb1Noturno44, Qt::LeftButton);
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "38,5");
    QTest::mouseClick(t->rb1Diurno44, Qt::LeftButton);
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "44");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    const QMap<QString, QString> gravadas = linhas();
    EXPECT_EQ(gravadas.size(), 7);
    for (const char *d : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        EXPECT_EQ(gravadas.value(QString::fromUtf8(d)), "08:00;12:00;13:00;17:00") << d;
    EXPECT_EQ(gravadas.value("Sábado"), "08:00;12:00;;");
    EXPECT_EQ(gravadas.value("Domingo"), ";;;");
    EXPECT_DOUBLE_EQ(carga(), 44);

    // one hour more on Saturday: refused, nothing written
    mensagens.clear();
    t->findChild<TqxEdit *>("edSabado3")->setText("12:00");
    t->findChild<TqxEdit *>("edSabado4")->setText("13:00");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "45");
    EXPECT_EQ(mensagens, QStringList{"Carga horária superior a 44 horas semanais! Verifique."});
    EXPECT_EQ(t->focusWidget(), t->edHorarios[0][0]);
    EXPECT_EQ(linhas(), gravadas);
    EXPECT_DOUBLE_EQ(carga(), 44);

    // an entry without exit on Sunday's second period is reported before Monday's
    mensagens.clear();
    t->findChild<TqxEdit *>("edSabado3")->clear();
    t->findChild<TqxEdit *>("edSabado4")->clear();
    t->findChild<TqxEdit *>("edSegunda2")->clear();
    t->findChild<TqxEdit *>("edDomingo3")->setText("10:00");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Entrada/Saída incompatíveis!"});
    EXPECT_EQ(t->focusWidget(), t->findChild<TqxEdit *>("edDomingo4"));
    EXPECT_EQ(linhas(), gravadas);

    // "Jornada atual" reads the stored schedule back; "Excluir" empties rows and boxes
    QTest::mouseClick(t->btnJornadaAtual, Qt::LeftButton);
    EXPECT_EQ(t->findChild<TqxEdit *>("edSegunda2")->text(), "12:00");
    EXPECT_EQ(t->findChild<TqxEdit *>("edDomingo3")->text(), "");
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "44");
    QTest::mouseClick(t->btnExcluir, Qt::LeftButton);
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(t->findChild<TqxEdit *>("edSegunda1")->text(), "");
    EXPECT_DOUBLE_EQ(carga(), 44) << "the load stays as it was";
}

TEST_P(Jornada, Escala12x36UmaLinhaERecusaOnzeHorasEMeia)
{
    kvtest::JornadaDia(dm(), 7, "Segunda", "08:00;12:00;13:00;17:00");
    auto t = tela<TfJornadaTrabalho1236>();
    EXPECT_EQ(t->edCargaHorariaSemanal->text(), "36");
    QTest::mouseClick(t->rbExemplos.at(2), Qt::LeftButton);
    EXPECT_EQ(t->edEntrada->text(), "07:00");
    EXPECT_EQ(t->edSaida->text(), "19:00");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    const QMap<QString, QString> esperado = {{"Domingo", "07:00;19:00;00:00;00:00"}};
    EXPECT_EQ(linhas(), esperado) << "the weekly row is replaced";
    EXPECT_DOUBLE_EQ(carga(), 36);

    mensagens.clear();
    t->edSaida->setText("18:30");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Carga horária diária (11,5) inferior a 12 horas! Verifique."});
    EXPECT_EQ(t->focusWidget(), t->edEntrada);
    EXPECT_EQ(linhas(), esperado);

    mensagens.clear();
    t->edSaida->setText("20:00");
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Carga horária diária (13) superior a 12 horas! Verifique."});
    EXPECT_EQ(linhas(), esperado);

    // empty times: load 0 and one row with empty times
    mensagens.clear();
    t->edEntrada->clear();
    t->edSaida->clear();
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    EXPECT_EQ(linhas(), (QMap<QString, QString>{{"Domingo", ";;00:00;00:00"}}));
    EXPECT_DOUBLE_EQ(carga(), 0);
}

// A time typed with a dot or a comma where the colon goes is refused naming
// its box, which keeps the focus (its digits were read: "7.5" became 07:50
// and "1.5" 15:00); digits alone and a time with its colon are taken.
TEST_P(Jornada, HoraDigitadaComPontoRecusada)
{
    auto t = tela<TfJornadaTrabalho1236>();
    t->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    const QString campo = qxLegenda(t->edEntrada);
    const struct
    {
        const char *digitado, *texto; // the text afterwards
        bool recusado;
    } casos[] = {
        {"1.5", "1.5", true}, {"7,30", "7,30", true}, {"0730", "07:30", false}, {"7:30", "07:30", false},
        {"19", "19:00", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        t->edEntrada->setFocus(Qt::TabFocusReason);
        t->edEntrada->selectAll();
        QTest::keyClick(t->edEntrada, Qt::Key_Delete);
        QTest::keyClicks(t->edEntrada, c.digitado);
        QTest::keyClick(t->edEntrada, Qt::Key_Tab);
        EXPECT_EQ(mensagens, c.recusado ? QStringList{QStringLiteral("O campo \"%1\" não aceita \"%2\": digite a hora "
                                                                     "como 08:30.")
                                                          .arg(campo, c.digitado)}
                                        : QStringList());
        EXPECT_EQ(t->edEntrada->text(), c.texto);
        EXPECT_EQ(t->edEntrada->hasFocus(), c.recusado);
    }
}

// A failure while the new rows go in (the Sunday row, the last, is refused) rolls back
// the weekdays written before it and the load: the old schedule stays whole.
TEST_P(Jornada, FalhaNaSubstituicaoMantemJornadaAnterior)
{
    TJornadaSemanal antiga;
    for (int d = 0; d < 6; ++d) {
        antiga.Hora(d, 0) = "09:00";
        antiga.Hora(d, 1) = "14:00";
    }
    GravaJornadaSemanal(dm(), 7, antiga);
    // (a save writes only the weekdays it changes: Sunday, stored by none,
    // is the row inserted, after the weekdays' updates)
    dm().ComandoExec("delete from Jornada where Matricula = 7 and Dia_Semana = 'Domingo'");
    const QMap<QString, QString> antes = linhas();
    ASSERT_EQ(antes.size(), 6);
    ASSERT_DOUBLE_EQ(carga(), 30);
    kvtest::RecusaInsercao(dm(), "Jornada", "Dia_Semana", "'Domingo'");

    auto t = tela<TfJornadaTrabalho>();
    EXPECT_EQ(t->findChild<TqxEdit *>("edSexta2")->text(), "14:00");
    QTest::mouseClick(t->rb2Diurno44, Qt::LeftButton);
    QTest::mouseClick(t->btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Erro ao registrar Domingo! A tabela Jornada recusou um dos valores."});
    EXPECT_EQ(linhas(), antes);
    EXPECT_DOUBLE_EQ(carga(), 30);

    // the 12x36 replace fails on its only row: nothing of the old schedule is lost
    EXPECT_THROW(GravaJornada1236(dm(), 7, "07:00", "19:00", 36), EKelvaran);
    EXPECT_EQ(linhas(), antes);
    EXPECT_DOUBLE_EQ(carga(), 30);
}

INSTANTIATE_TEST_SUITE_P(Motores, Jornada, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);
