// The absence screen on both engines: the rows an absence brings (following
// days, lost paid rest) exactly as they are stored, none past the month,
// lateness in hours, all of it in one transaction with the typed row, and
// the justification carried through the week.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "screens/uListaAba.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "registry/uFaltasServico.h"
#include "registry/uFaltasServicoRegistrar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QSqlQuery>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
int resposta = mrYes;

// One stored row: date, Justificada, Motivo, Ic_Repouso, Dt_Repouso,
// Qt_Minutos, Qt_Horas, Ic_DSR.
struct TLinhaFalta
{
    QDate data;
    QString justificada, motivo, repouso;
    QDate dtRepouso;
    double minutos, horas;
    QString dsr;
    bool operator==(const TLinhaFalta &o) const
    {
        return data == o.data && justificada == o.justificada && motivo == o.motivo && repouso == o.repouso
               && dtRepouso == o.dtRepouso && minutos == o.minutos && horas == o.horas && dsr == o.dsr;
    }
};
std::ostream &operator<<(std::ostream &os, const TLinhaFalta &l)
{
    return os << l.data.toString("dd/MM/yyyy").toStdString() << " [" << l.justificada.toStdString() << "] ["
              << l.motivo.toStdString() << "] " << l.repouso.toStdString() << " "
              << l.dtRepouso.toString("dd/MM/yyyy").toStdString() << " " << l.minutos << " " << l.horas << " "
              << l.dsr.toStdString();
}
const QString PERDA = QStringLiteral("Perda de repouso remunerado");
} // namespace

class FaltasServico : public TesteDoisMotores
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
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500); // rest day not registered: Sunday
        kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 6), 1500);
        dm().ComandoExec("update Empregad set Dia_Repouso_Remunerado = ? where Matricula = 2", {"Segunda"});
        tela = std::make_unique<TfFaltasServicoRegistrar>(nullptr, &dm());
        tela->show();
        ds = dm().qryRegFaltas;
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }

    void inclui(int matricula, const QDate &data, int dias, double minutos = 0)
    {
        tela->btnIncludeClick();
        ds->SetFieldValue("Matricula", matricula);
        tela->edtMatriculaExit();
        ds->SetFieldValue("Data", data);
        tela->edtDataExit();
        ds->SetFieldValue("Qt_Minutos", minutos);
        tela->edQtMinutosExit();
        tela->edDiasSubsequentes->setText(QString::number(dias));
    }

    bool posiciona(int matricula, const QDate &data)
    {
        tela->Lista->btnRefreshClick();
        for (int i = 0; i < ds->RecordCount(); ++i) {
            ds->SetRecNo(i);
            if (ds->AsInteger("Matricula") == matricula && ds->AsDate("Data") == data)
                return true;
        }
        return false;
    }

    void justifica(int matricula, const QDate &data, const QString &texto, int dias = 0)
    {
        ASSERT_TRUE(posiciona(matricula, data));
        tela->btnChangeClick();
        ds->SetFieldValue("Justificada", texto);
        tela->edDiasSubsequentes->setText(QString::number(dias));
        ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    }

    QList<TLinhaFalta> linhas(int matricula)
    {
        QList<TLinhaFalta> r;
        TConsultaBanco q = dm().Executa("select Data, Justificada, Motivo, Ic_Repouso, Dt_Repouso, Qt_Minutos, Qt_Horas, "
                                   "Ic_DSR from Reg_Falt where Matricula = ? order by Data",
                                   {matricula});
        while (q.next())
            r << TLinhaFalta{DataDeValor(q.value(0)), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(),  DataDeValor(q.value(4)), q.value(5).toDouble(),
                             q.value(6).toDouble(),  q.value(7).toString()};
        return r;
    }
    QString justificada(int matricula, const QDate &data)
    {
        return dm().ComandoSelect("select Justificada from Reg_Falt where Matricula = ? and Data = ?",
                                  {matricula, data});
    }

    std::unique_ptr<TfFaltasServicoRegistrar> tela;
    TEditBuffer *ds = nullptr;
};

TEST_P(FaltasServico, QuartaComCincoDiasSubsequentesEPerdaDeRepouso)
{
    // Wednesday 06/03/2024, rest day Sunday, 5 following days, lost rest "S"
    inclui(1, QDate(2024, 3, 6), 5);
    EXPECT_EQ(tela->edDiaRepouso->text(), "Domingo");
    EXPECT_EQ(tela->edIcDSR->currentText(), "S");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    auto seguinte = [](int dia) {
        return TLinhaFalta{QDate(2024, 3, dia), "", "", "N", QDate(2024, 3, dia), 0, 0, "S"};
    };
    auto perda = [](int dia) { return TLinhaFalta{QDate(2024, 3, dia), "", PERDA, "S", QDate(2024, 3, dia), 0, 0, "S"}; };
    const QList<TLinhaFalta> esperado = {
        {QDate(2024, 3, 6), "", "", "S", QDate(), 0, 0, "S"},
        seguinte(7), seguinte(8), seguinte(9),
        perda(10), // one lost rest for the week, not one per day
        seguinte(11),
        perda(17), // Monday's week has its own
    };
    EXPECT_EQ(linhas(1), esperado);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_FALSE(tela->edDiasSubsequentes->isEnabled());
    EXPECT_EQ(tela->edDiasSubsequentes->text(), "0");
    EXPECT_EQ(ds->AsDate("Data"), QDate(2024, 3, 6)) << "the cursor on the typed row";
}

TEST_P(FaltasServico, NenhumaPerdaQuandoORepousoCaiNoMesSeguinte)
{
    struct Caso
    {
        int matricula;
        QDate data;
        int dias;
        QList<QDate> datas;
    } casos[] = {
        // Saturday 30/11/2024, the next Sunday is 01/12
        {1, QDate(2024, 11, 30), 0, {QDate(2024, 11, 30)}},
        // rest day Monday: Thursday 28/03/2024, the next Monday is 01/04;
        // the following days leave Good Friday out and stop at the month's
        // end without a lost rest
        {2, QDate(2024, 3, 28), 3, {QDate(2024, 3, 28), QDate(2024, 3, 30), QDate(2024, 3, 31)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.data.toString("dd/MM/yyyy").toStdString());
        inclui(c.matricula, c.data, c.dias);
        ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
        QList<QDate> datas;
        for (const TLinhaFalta &l : linhas(c.matricula))
            datas << l.data;
        EXPECT_EQ(datas, c.datas);
    }
}

TEST_P(FaltasServico, AtrasoEmHorasSemDiasSubsequentes)
{
    inclui(1, QDate(2024, 3, 6), 3, 45);
    EXPECT_EQ(ds->AsFloat("Qt_Horas"), 0.75);
    EXPECT_EQ(ds->AsString("Ic_DSR"), "N");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas(1), (QList<TLinhaFalta>{{QDate(2024, 3, 6), "", "", "S", QDate(), 45, 0.75, "N"}}));
    // 50 minutes: 0,83 h; set back to "S" the lateness costs the rest too
    inclui(1, QDate(2024, 3, 12), 0, 50);
    ds->SetFieldValue("Ic_DSR", "S");
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    const QList<TLinhaFalta> l = linhas(1);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l.at(1), (TLinhaFalta{QDate(2024, 3, 12), "", "", "S", QDate(), 50, 0.83, "S"}));
    EXPECT_EQ(l.at(2), (TLinhaFalta{QDate(2024, 3, 17), "", PERDA, "S", QDate(2024, 3, 17), 0, 0, "S"}));
}

TEST_P(FaltasServico, FalhaNoMeioNaoDeixaNenhumaLinha)
{
    kvtest::FalhaProvocada(dm(), "FALHA_FALTA", "Reg_Falt", "INSERT", "NEW.Data = '2024-03-09'");
    inclui(1, QDate(2024, 3, 6), 5);
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{"Erro ao registrar a falta do dia 09/03/2024!"});
    EXPECT_TRUE(linhas(1).isEmpty()) << "neither the typed row nor the days before the failure";
    EXPECT_NE(ds->State(), TDataSetState::dsBrowse);
    // the same typed row stored twice: refused, its following days not written
    kvtest::RemoveFalha(dm(), "FALHA_FALTA");
    mensagens.clear();
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas(1).size(), 7);
    inclui(1, QDate(2024, 3, 18), 1);
    ASSERT_TRUE(tela->btnSaveClick());
    ASSERT_EQ(linhas(1).size(), 10);
    // the same typed row stored twice: refused
    tela->btnCancelClick();
    inclui(1, QDate(2024, 3, 18), 0);
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{"Registro duplicado!"});
    // a following day that already has its row: the day is named, nothing written
    tela->btnCancelClick();
    mensagens.clear();
    inclui(1, QDate(2024, 3, 15), 5);
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{"Erro ao registrar a falta do dia 18/03/2024!"});
    EXPECT_EQ(linhas(1).size(), 10);
}

TEST_P(FaltasServico, JustificativaPropagadaNaSemana)
{
    inclui(1, QDate(2024, 3, 5), 0); // Tuesday
    ASSERT_TRUE(tela->btnSaveClick());
    inclui(1, QDate(2024, 3, 6), 0); // Wednesday, same week
    ASSERT_TRUE(tela->btnSaveClick());
    ASSERT_EQ(linhas(1).size(), 3);
    // another absence of the week is unjustified: the lost rest stays so
    justifica(1, QDate(2024, 3, 6), "x");
    EXPECT_EQ(justificada(1, QDate(2024, 3, 6)), "X");
    EXPECT_EQ(justificada(1, QDate(2024, 3, 10)), "");
    // the last one justified: the lost rest becomes "X"
    justifica(1, QDate(2024, 3, 5), "X");
    EXPECT_EQ(justificada(1, QDate(2024, 3, 10)), "X");
    // unjustified again: the lost rest follows
    justifica(1, QDate(2024, 3, 5), "");
    EXPECT_EQ(justificada(1, QDate(2024, 3, 10)), "");

    // a lost rest on Sunday 03/03 justified: its six days before, across the month
    for (int d : {25, 26, 27, 29})
        kvtest::Falta(dm(), 1, QDate(2024, 2, d));
    kvtest::Falta(dm(), 1, QDate(2024, 3, 2));
    kvtest::Falta(dm(), 1, QDate(2024, 3, 3), QString(), PERDA);
    justifica(1, QDate(2024, 3, 3), "X");
    // 2024 is a leap year: Monday 26/02 to Saturday 02/03
    for (const QDate &d : {QDate(2024, 2, 26), QDate(2024, 2, 27), QDate(2024, 2, 29), QDate(2024, 3, 2),
                           QDate(2024, 3, 3)})
        EXPECT_EQ(justificada(1, d), "X") << d.toString("dd/MM").toStdString();
    EXPECT_EQ(justificada(1, QDate(2024, 2, 25)), "") << "the Sunday before: another week";
    // the following days of a change are justified, none created
    justifica(1, QDate(2024, 3, 6), "X", 3);
    EXPECT_EQ(linhas(1).size(), 9);
}

TEST_P(FaltasServico, ExclusaoSoDaLinhaEscolhida)
{
    inclui(1, QDate(2024, 3, 6), 1);
    ASSERT_TRUE(tela->btnSaveClick());
    ASSERT_TRUE(posiciona(1, QDate(2024, 3, 6)));
    resposta = mrNo;
    tela->btnExcludeClick();
    EXPECT_EQ(mensagens, QStringList{"Confirma a exclusão?"});
    EXPECT_EQ(linhas(1).size(), 3);
    resposta = mrYes;
    tela->btnExcludeClick();
    // the following day and the lost rest stay
    QList<QDate> datas;
    for (const TLinhaFalta &l : linhas(1))
        datas << l.data;
    EXPECT_EQ(datas, (QList<QDate>{QDate(2024, 3, 7), QDate(2024, 3, 10)}));
}

TEST(ProximoDiaRepouso, DentroDeSeteDias)
{
    EXPECT_EQ(ProximoDiaRepouso(QDate(2024, 3, 6), "Domingo"), QDate(2024, 3, 10));
    EXPECT_EQ(ProximoDiaRepouso(QDate(2024, 3, 10), "Domingo"), QDate(2024, 3, 10));
    EXPECT_EQ(ProximoDiaRepouso(QDate(2024, 3, 29), "Segunda"), QDate(2024, 4, 1));
    EXPECT_EQ(ProximoDiaRepouso(QDate(2024, 3, 6), "Sábado"), QDate(2024, 3, 9));
    EXPECT_EQ(ProximoDiaRepouso(QDate(2024, 3, 6), "Feriado"), QDate(2024, 3, 6));
}

KV_INSTANCIA_DOIS_MOTORES(FaltasServico);

namespace {

// A screen of the absences register brought to the front.
bool naFrente(QWidget &tela)
{
    tela.activateWindow();
    return QTest::qWaitForWindowActive(&tela);
}

// Types `texto` over what a box holds, as a user does, and leaves it by Tab.
void digita(QLineEdit *caixa, const QString &texto)
{
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, texto);
    QTest::keyClick(caixa, Qt::Key_Tab);
}

} // namespace

// Two workstations with the same absence open (each its connection and
// register), typed through the boxes: A justifies it ("X") and saves; B,
// which pressed "Alterar" before, changes only "Motivo" and saves. B's save
// is refused, naming the justification A stored, and writes nothing; the
// absence and its week's lost rest stay justified (B's screen wrote its own
// stale "Justificada" before the check, so both were unjustified again and
// discounted). F5 again saves B's reason over the row as it is now.
TEST_P(FaltasServico, DuasEstacoesNaoDesfazemAJustificativa)
{
    const QDate quarta(2026, 11, 11), domingo(2026, 11, 15);
    inclui(1, quarta, 0);
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    ASSERT_EQ(justificada(1, domingo), "");
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TfFaltasServicoRegistrar &a = *tela;
    TfFaltasServicoRegistrar b(nullptr, &outra);
    b.show();
    for (TfFaltasServicoRegistrar *t : {&a, &b}) {
        ASSERT_TRUE(naFrente(*t));
        t->Lista->btnRefreshClick();
        TEditBuffer *d = t->DataSet();
        ASSERT_TRUE(d->Locate("Data", quarta));
        QTest::keyClick(t->Lista->DBGrid, Qt::Key_F3);
        ASSERT_TRUE(t->btnSave->isEnabled());
    }
    ASSERT_TRUE(naFrente(a));
    digita(a.edtJustificada, "X");
    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(justificada(1, quarta), "X");
    ASSERT_EQ(justificada(1, domingo), "X");

    ASSERT_TRUE(naFrente(b));
    digita(b.edMotivo, "Consulta no dentista");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "O registro foi alterado em outra tela ou estação depois de aberto: Justificada (agora "
                             "X). Nada foi gravado. O registro mostra agora o que está gravado, com o que foi "
                             "digitado: salve de novo para gravar o que foi digitado.")});
    EXPECT_EQ(justificada(1, quarta), "X");
    EXPECT_EQ(justificada(1, domingo), "X");
    EXPECT_EQ(dm().ComandoSelect("select Motivo from Reg_Falt where Matricula = 1 and Data = ?", {quarta}), "");
    EXPECT_EQ(b.edtJustificada->text(), "X");
    EXPECT_EQ(b.edMotivo->text(), "Consulta no dentista");
    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(justificada(1, quarta), "X");
    EXPECT_EQ(justificada(1, domingo), "X");
    EXPECT_EQ(dm().ComandoSelect("select Motivo from Reg_Falt where Matricula = 1 and Data = ?", {quarta}),
              "Consulta no dentista");
}

// An absence typed on a day the employee's schedule does not work: Tab out
// of the date names the day and why and keeps the focus there, and F5 says
// it again and saves nothing, neither the absence nor a lost rest. One rule
// for every schedule: the weekly rest day, a weekday the weekly schedule has
// no hours for, a holiday (a day off on a weekly schedule) and the days off
// of a 12x36 shift by its own alternation (it stored a 12x36 day off with a
// lost rest on the Sunday, and the run discounted two days). A 12x36 shift
// on a Sunday holiday is an ordinary working day: its absence is saved.
TEST_P(FaltasServico, FaltaSoEmDiaDeTrabalhoDaJornada)
{
    // 3: a 12x36 shift from the admission, Tuesday 07/01/2020: a shift on
    // every day an even number of days after it. 10/11/2026 is 2 499 days
    // after (a day off), 15/11/2026 (Sunday, a national holiday) 2 504.
    kvtest::Empregado(dm(), 3, 1, QDate(2020, 1, 7), 1500);
    kvtest::JornadaDia(dm(), 3, "Domingo", "07:00;19:00;00:00;00:00");
    // 4: Monday to Friday, nothing on Saturday
    kvtest::Empregado(dm(), 4, 1, QDate(2020, 1, 6), 1500);
    for (const char *dia : {"Segunda", "Terça", "Quarta", "Quinta", "Sexta"})
        kvtest::JornadaDia(dm(), 4, QString::fromUtf8(dia), "08:00;12:00;13:00;17:00");
    kvtest::JornadaDia(dm(), 4, QString::fromUtf8("Sábado"), QString());
    kvtest::JornadaDia(dm(), 4, "Domingo", QString());
    const QString nao = QStringLiteral("Não se pode registrar falta em ");
    const struct
    {
        const char *matricula, *data;
        QString recusa; // empty: saved
    } casos[] = {
        {"1", "13122026", nao + "13/12/2026 (Domingo): é o dia de repouso remunerado do empregado."},
        {"2", "14122026", nao + "14/12/2026 (Segunda): é o dia de repouso remunerado do empregado."},
        {"1", "25122026", nao + "25/12/2026 (Sexta): é feriado, dia de folga do empregado."},
        {"4", "12122026",
         nao + "12/12/2026 (Sábado): a jornada de trabalho do empregado não tem horário nesse dia da semana."},
        {"3", "10112026",
         nao + "10/11/2026 (Terça): é dia de folga da escala 12x36 do empregado, que o salário do mês já paga."},
        {"2", "13122026", QString()}, // rest day Monday: Sunday is worked
        {"3", "15112026", QString()}, // a shift on a Sunday holiday
        {"1", "14122026", QString()},
    };
    ASSERT_TRUE(naFrente(*tela));
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.matricula) + " " + c.data);
        const int matricula = QString(c.matricula).toInt();
        const int antes = linhas(matricula).size();
        QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
        ASSERT_TRUE(tela->btnSave->isEnabled());
        digita(tela->edtMatricula, c.matricula);
        mensagens.clear();
        digita(tela->edtData, c.data);
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
            EXPECT_FALSE(tela->btnSave->isEnabled());
            EXPECT_GT(linhas(matricula).size(), antes);
            continue;
        }
        EXPECT_EQ(mensagens, QStringList{c.recusa});
        EXPECT_EQ(QApplication::focusWidget(), tela->edtData);
        mensagens.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(mensagens, QStringList{c.recusa});
        EXPECT_TRUE(tela->btnSave->isEnabled()) << "a ficha continua em edição";
        EXPECT_EQ(linhas(matricula).size(), antes) << "neither the absence nor a lost rest";
        mensagens.clear();
        tela->btnCancel->click(); // "Descartar as alterações?" Sim
    }
    // the following days of an absence leave the days off out: Thursday
    // 24/12/2026 and the two after it are Thursday and Saturday (Christmas
    // Friday rests), and the lost rest of Sunday 27/12
    mensagens.clear();
    QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
    digita(tela->edtMatricula, "1");
    digita(tela->edtData, "24122026");
    digita(tela->edDiasSubsequentes, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    QList<QDate> datas;
    for (const TLinhaFalta &l : linhas(1))
        datas << l.data;
    EXPECT_EQ(datas, (QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 20), QDate(2026, 12, 24),
                                   QDate(2026, 12, 26), QDate(2026, 12, 27)}));
}

// An absence typed on the rest day, refused at Tab, never holds the user:
// "Cancelar" on the toolbar, Esc, "Sair" and the window's close answered
// "Não" to saving give the typing up without the date's check running
// again; "Sim" saves through the screen's own checks, which refuse the day
// and keep the record in editing (the close saved it unchecked, and on a
// server the refused row stayed pending under every later save); nothing
// is stored, and the screen saves a valid absence at once.
TEST_P(FaltasServico, DiaDeRepousoRecusadoNaoPrendeATela)
{
    const QString repouso = "Não se pode registrar falta em 13/12/2026 (Domingo): é o dia de repouso remunerado do empregado.";
    struct Caso
    {
        const char *nome;
        std::function<void(TfFaltasServicoRegistrar &)> sai;
        int respostaFechar;  // the answer to "Confirmar atualizações pendentes?"
        QStringList esperado; // the messages the way out shows
        bool fecha;           // the screen closes
    };
    const Caso casos[] = {
        {"Cancelar", [](TfFaltasServicoRegistrar &t) { QTest::mouseClick(t.btnCancel, Qt::LeftButton); }, mrYes,
         {"Descartar as alterações?"}, false},
        {"Esc", [](TfFaltasServicoRegistrar &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         mrYes, {"Descartar as alterações?"}, false},
        {"Sair, não grava", [](TfFaltasServicoRegistrar &t) { QTest::mouseClick(t.btnExit, Qt::LeftButton); }, mrNo,
         {"Confirmar atualizações pendentes?"}, true},
        {"fechar a janela, não grava", [](TfFaltasServicoRegistrar &t) { t.close(); }, mrNo,
         {"Confirmar atualizações pendentes?"}, true},
        {"fechar a janela, grava", [](TfFaltasServicoRegistrar &t) { t.close(); }, mrYes,
         {"Confirmar atualizações pendentes?", repouso}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (!tela) {
            tela = std::make_unique<TfFaltasServicoRegistrar>(nullptr, &dm());
            tela->show();
        }
        ASSERT_TRUE(naFrente(*tela));
        QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
        ASSERT_TRUE(tela->btnSave->isEnabled());
        digita(tela->edtMatricula, "1");
        mensagens.clear();
        digita(tela->edtData, "13122026"); // a Sunday
        mensagens.removeDuplicates();
        ASSERT_EQ(mensagens, QStringList{repouso});
        mensagens.clear();
        resposta = c.respostaFechar;
        c.sai(*tela);
        EXPECT_EQ(mensagens, c.esperado);
        EXPECT_EQ(tela->isVisible(), !c.fecha);
        EXPECT_EQ(linhas(1).size(), 0);
        // given up: the record is no longer being typed
        if (c.esperado.value(0) == "Descartar as alterações?")
            EXPECT_FALSE(tela->btnSave->isEnabled());
        if (c.fecha) {
            tela.reset();
            continue;
        }
        // the screen saves a valid absence at once (in the same record when
        // it is still being typed)
        if (!tela->btnSave->isEnabled()) {
            QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
            digita(tela->edtMatricula, "1");
        }
        mensagens.clear();
        resposta = mrYes;
        digita(tela->edtData, "14122026");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        ASSERT_FALSE(linhas(1).isEmpty());
        EXPECT_EQ(linhas(1).first().data, QDate(2026, 12, 14));
        dm().ComandoExec("delete from Reg_Falt");
        tela->Lista->btnRefreshClick();
    }
}

// A row the database refuses (a rule of the table, here on the day) is
// named with its table, its row and the cause, stays in editing, and the
// screen saves it at once once corrected (it said only "Operação recusada
// pela base de dados!", and a row refused on closing went with every later
// save until the screen was reopened).
TEST_P(FaltasServico, RecusaDaBaseNomeiaORegistroENaoPrende)
{
    kvtest::RecusaInsercao(dm(), "Reg_Falt", "Data", "'2026-12-15'");
    ASSERT_TRUE(naFrente(*tela));
    QTest::keyClick(tela->Lista->DBGrid, Qt::Key_F2);
    digita(tela->edtMatricula, "1");
    digita(tela->edtData, "15122026");
    mensagens.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(mensagens, QStringList{"Operação recusada pela base de dados! A tabela Reg_Falt recusou um dos valores "
                                     "(registro de Matrícula 1, Data 15/12/2026)."});
    EXPECT_TRUE(tela->btnSave->isEnabled()) << "a ficha continua em edição";
    EXPECT_TRUE(linhas(1).isEmpty());
    mensagens.clear();
    digita(tela->edtData, "16122026");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_FALSE(linhas(1).isEmpty());
    EXPECT_EQ(linhas(1).first().data, QDate(2026, 12, 16));
}
