// Two workstations change the same row of a register that stores values it
// works out from the row (overtime, night premium, absences, financial
// movements), on both engines, typed through the boxes: B's save goes
// first, A's is refused naming B's change, and A's screen then shows, and
// F5 stores, the figures of the row as merged (A's typing over B's row),
// never those A's screen had worked out from the row before B's change.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "registry/uMovFinanceiroRegistrar.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "registry/uRegistrarHoraExtra.h"
#include "screens/uListaAba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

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

// Chooses `texto` in a list box and leaves it by Tab.
void escolhe(QComboBox *caixa, const QString &texto)
{
    caixa->setFocus(Qt::MouseFocusReason);
    caixa->setCurrentText(texto);
    QTest::keyClick(caixa, Qt::Key_Tab);
}

// A value read from the database as the test compares it.
QString texto(const QVariant &v)
{
    bool numero = false;
    const double d = v.toString().toDouble(&numero);
    return numero && v.typeId() != QMetaType::QString ? QString::number(d) : v.toString().trimmed();
}

struct TCaso
{
    const char *nome;
    // the stored row both stations open
    std::function<void(TfdmKelvaran &)> grava;
    std::function<std::unique_ptr<TfPadraoCadastro>(TfdmKelvaran *)> abre;
    // B's typing, saved first; A's typing, refused, then saved again
    std::function<void(TfPadraoCadastro &)> digitaB, digitaA;
    // a change the refusal names
    QString recusaNomeia;
    // what A's screen shows after the refusal: the box and its text
    std::function<QString(TfPadraoCadastro &)> mostrado;
    QString esperadoNaTela;
    // the row stored at last
    QString select;
    QStringList gravado;
};

template <typename T> T &como(TfPadraoCadastro &t) { return static_cast<T &>(t); }

template <typename T> std::function<std::unique_ptr<TfPadraoCadastro>(TfdmKelvaran *)> tela()
{
    return [](TfdmKelvaran *dm) -> std::unique_ptr<TfPadraoCadastro> { return std::make_unique<T>(nullptr, dm); };
}

} // namespace

class RegistroMesclado : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Id_Municipio = 10 where Codigo = 1");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 3, 2), 2200); // 10,00 an hour
        kvtest::Feriado(dm(), 0, QDate(4000, 10, 12));
        fdmKelvaran = &dm();
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? int(mrYes) : padrao;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
};

TEST_P(RegistroMesclado, SalvarDeNovoGravaOsValoresDaLinhaMesclada)
{
    const TCaso casos[] = {
        // Thursday 10/10/2024, 2 h at 50 % (30,00; DSR 30,00 x 5 / 26 = 5,77).
        // B: 100 %; A: 1,5 h. Merged: 1,5 h x 10,00 x 2 = 30,00, DSR 5,77
        // (A's screen had 1,5 x 10,00 x 1,5 = 22,50, DSR 4,33).
        {"hora extra",
         [](TfdmKelvaran &dm) {
             dm.ComandoExec("insert into Hora_Extra (Matricula, Data, Periodo, Ic_Feriado, Dia_Semana, Ano, Mes, "
                            "Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes, Salario_Hora, Pc_Adicional, "
                            "Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, Vr_Horas, Vr_Reflexo_DSR, OJ394) values "
                            "(1, ?, 'D', 'N', 'Quinta', 2024, 10, 4, 1, 26, 10, 50, 0, 2, 0, 30, 5.77, '1')",
                            {QDate(2024, 10, 10)});
         },
         tela<TfRegistrarHoraExtra>(),
         [](TfPadraoCadastro &t) {
             auto &h = como<TfRegistrarHoraExtra>(t);
             digita(h.edPcAdicional, "100");
             digita(h.edQtHoras, "2");
         },
         [](TfPadraoCadastro &t) { digita(como<TfRegistrarHoraExtra>(t).edQtHoras, "1,5"); },
         QStringLiteral("(agora 100)"),
         [](TfPadraoCadastro &t) {
             auto &h = como<TfRegistrarHoraExtra>(t);
             return h.edVrHoras->text() + " " + h.edVrReflexoDSR->text();
         },
         QStringLiteral("30,00 5,77"),
         "select Pc_Adicional, Qt_Horas, Vr_Horas, Vr_Reflexo_DSR from Hora_Extra",
         {"100", "1.5", "30", "5.77"}},
        // October 2024, 10 h at 20 %: 10 x 8/7 = 11,43 night hours, 22,86.
        // B: 50 %; A: 21 h. Merged: 21 x 8/7 = 24,00 night hours,
        // 24 x 10,00 x 50 % = 120,00 (A's screen had 20 %: 48,00).
        {"adicional noturno",
         [](TfdmKelvaran &dm) {
             dm.ComandoExec("insert into Ad_Noturno (Matricula, Ano, Mes, Qt_Domingos_Mes, Qt_Feriados_Mes, "
                            "Qt_Dias_Uteis_Mes, Salario_Hora, Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, Vr_Adicional, "
                            "Vr_Reflexo_DSR, OJ394) values (1, 2024, 10, 4, 1, 26, 10, 20, 10, 11.43, 22.86, 0, '0')");
         },
         tela<TfRegistrarAdicionalNoturno>(),
         [](TfPadraoCadastro &t) {
             auto &n = como<TfRegistrarAdicionalNoturno>(t);
             digita(n.edPcNoturno, "50");
             digita(n.edQtHoras, "10");
         },
         [](TfPadraoCadastro &t) { digita(como<TfRegistrarAdicionalNoturno>(t).edQtHoras, "21"); },
         QStringLiteral("(agora 50)"),
         [](TfPadraoCadastro &t) {
             auto &n = como<TfRegistrarAdicionalNoturno>(t);
             return n.edQtHorasNoturnas->text() + " " + n.edVrAdicional->text();
         },
         QStringLiteral("24 120,00"),
         "select Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, Vr_Adicional, Vr_Reflexo_DSR from Ad_Noturno",
         {"50", "21", "24", "120", "0"}},
        // Wednesday 09/10/2024, a whole day. B: 45 minutes late (0,75 h, no
        // lost rest); A: the reason. Merged: the lateness with its hours.
        {"falta",
         [](TfdmKelvaran &dm) {
             kvtest::Falta(dm, 1, QDate(2024, 10, 9));
             dm.ComandoExec("update Reg_Falt set Ic_Repouso = 'S', Qt_Horas = 0, Ic_DSR = 'S'");
         },
         tela<TfFaltasServicoRegistrar>(),
         [](TfPadraoCadastro &t) { digita(como<TfFaltasServicoRegistrar>(t).edQtMinutos, "45"); },
         [](TfPadraoCadastro &t) { digita(como<TfFaltasServicoRegistrar>(t).edMotivo, "Consulta"); },
         QStringLiteral("(agora 45)"),
         [](TfPadraoCadastro &t) { return como<TfFaltasServicoRegistrar>(t).edQtHoras->text(); },
         QStringLiteral("0,75"),
         "select Qt_Minutos, Qt_Horas, Ic_DSR, Motivo from Reg_Falt",
         {"45", "0.75", "N", "Consulta"}},
        // A credit "Gratificação" bearing INSS, income tax and FGTS. B:
        // described as salary (all three fixed); A: no income tax. Merged:
        // a salary credit bears all three (A's "N" would pay a salary
        // without its income tax).
        {"movimento financeiro",
         [](TfdmKelvaran &dm) {
             dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                            "Ic_IRRF, Ic_FGTS) values (?, 1, 1, 100, 'C', 'Gratificação', 'S', 'S', 'S')",
                            {QDate(2024, 10, 9)});
         },
         tela<TfMovFinanceiroRegistrar>(),
         [](TfPadraoCadastro &t) { digita(como<TfMovFinanceiroRegistrar>(t).edtDescricao, "Salario de outubro"); },
         [](TfPadraoCadastro &t) { escolhe(como<TfMovFinanceiroRegistrar>(t).edIcIRRF, "N"); },
         QStringLiteral("(agora Salario de outubro)"),
         [](TfPadraoCadastro &t) {
             auto &m = como<TfMovFinanceiroRegistrar>(t);
             return m.edIcINSS->currentText() + m.edIcIRRF->currentText() + m.edIcFGTS->currentText();
         },
         QStringLiteral("SSS"),
         "select Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS from Reg_Finc",
         {"Salario de outubro", "S", "S", "S"}},
    };
    TfdmKelvaran outra;
    banco->Conecta(outra);
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.clear();
        c.grava(dm());
        std::unique_ptr<TfPadraoCadastro> a = c.abre(&dm()), b = c.abre(&outra);
        for (TfPadraoCadastro *t : {a.get(), b.get()}) {
            t->show();
            ASSERT_TRUE(naFrente(*t));
            t->Lista->btnRefreshClick();
            ASSERT_EQ(t->DataSet()->RecordCount(), 1);
            QTest::keyClick(t->Lista->DBGrid, Qt::Key_F3);
            ASSERT_TRUE(t->btnSave->isEnabled());
        }
        ASSERT_TRUE(naFrente(*b));
        c.digitaB(*b);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        ASSERT_FALSE(b->btnSave->isEnabled()) << "B saved";

        ASSERT_TRUE(naFrente(*a));
        c.digitaA(*a);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens.first().startsWith("O registro foi alterado em outra tela ou estação depois de aberto:"))
            << mensagens.first().toStdString();
        EXPECT_TRUE(mensagens.first().contains(c.recusaNomeia)) << mensagens.first().toStdString();
        EXPECT_TRUE(a->btnSave->isEnabled()) << "A stays in editing";
        EXPECT_EQ(c.mostrado(*a), c.esperadoNaTela);

        mensagens.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        EXPECT_FALSE(a->btnSave->isEnabled()) << "A saved";
        TConsultaBanco q = dm().Executa(c.select);
        ASSERT_TRUE(q.next());
        QStringList gravado;
        for (int i = 0; i < c.gravado.size(); ++i)
            gravado << texto(q.value(i));
        EXPECT_EQ(gravado, c.gravado);
    }
}

KV_INSTANCIA_DOIS_MOTORES(RegistroMesclado);
