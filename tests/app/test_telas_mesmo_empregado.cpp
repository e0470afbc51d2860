// One employee open in several screens of the main window at once, on both
// engines, typed as the user types. A salary change saved on "Alteração de
// Salário" is what the employee register shows when it comes back to the
// front, what its "Alterar" (F3) edits and what its next save (F5) keeps; a
// save of the record read before the change is refused, naming the salary
// stored, writes nothing and keeps the typing for the next F5. The salary,
// vacation and salary-change screens brought to the front show the salary
// stored then.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "foundation/kvDialogos.h"
#include "components/qxEdit.h"
#include "screens/uDataEntry.h"
#include "screens/uFormPadrao.h"
#include "screens/uPageControl.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TelasMesmoEmpregado : public kvtest::TesteJanelaPrincipal
{
protected:
    void SetUp() override
    {
        if (!IniciaBase())
            return;
        dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
        dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'Campinas', 'SP')");
        kvtest::EmpregadoCadastrado(dm(), 1, QDate(2024, 3, 1), 1621);
        kvtest::RespondeComoUsuario(mensagens);
        AbreJanela();
    }
    TfFormPadrao *abre(const char *classe) { return kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(classe)); }
    // The screen's tab clicked in the main window: its window comes to the front.
    void traz(TfFormPadrao *tela)
    {
        const int aba = janela->MainPageControl->IndexOfPage(tela->objectName());
        ASSERT_GE(aba, 0) << tela->objectName().toStdString();
        QTest::mouseClick(janela->MainPageControl, Qt::LeftButton, {},
                          janela->MainPageControl->tabRect(aba).center());
        ASSERT_TRUE(QTest::qWaitFor([this, tela] { return janela->MainArea->activeSubWindow() == tela->SubWindow(); }))
            << tela->objectName().toStdString() << " não veio para a frente";
        // (what the screen does once in front: it reads the record again)
        kvtest::ExecutaEventosPostados();
    }
    template <class T = QLineEdit> T *caixa(TfFormPadrao *tela, const char *nome)
    {
        T *c = tela->findChild<T *>(QLatin1String(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Clicks a box, types over what it holds and leaves it with Tab.
    void digita(TfFormPadrao *tela, const char *nome, const QString &texto)
    {
        QLineEdit *c = caixa(tela, nome);
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, texto);
        QTest::keyClick(c, Qt::Key_Tab);
    }
    void tecla(TfFormPadrao *tela, Qt::Key k)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyClick(foco && tela->isAncestorOf(foco) ? foco : tela, k);
    }
    // "Registrar Alteração de Salário": employee 1, the date and the new salary typed, Salvar.
    void alteraSalario(const QString &data, const QString &salario)
    {
        TfFormPadrao *tela = abre("TfAlteracaoSalario");
        ASSERT_NE(tela, nullptr);
        traz(tela);
        mensagens.clear();
        digita(tela, "edNuEmpregado", "1");
        digita(tela, "edDtAlteracao", data);
        digita(tela, "edNovoSalario", salario);
        // the employee shown and the button there to click
        ASSERT_FALSE(caixa(tela, "edNoEmpregado")->text().isEmpty()) << mensagens.join('|').toStdString();
        QAbstractButton *salvar = caixa<QAbstractButton>(tela, "btnSalvar");
        ASSERT_TRUE(QTest::qWaitFor([salvar] { return salvar->isVisible() && salvar->isEnabled(); }));
        QTest::mouseClick(salvar, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return mensagens.contains(QStringLiteral("Alterações concluídas!")); }))
            << mensagens.join('|').toStdString();
    }
    double gravado(const char *coluna)
    {
        return dm().ComandoSelectDbl(QStringLiteral("select %1 from Empregad where Matricula = 1").arg(coluna));
    }
    QString texto(const char *coluna)
    {
        return dm().ComandoSelect(QStringLiteral("select %1 from Empregad where Matricula = 1").arg(coluna));
    }

    QStringList mensagens;
};

} // namespace

TEST_P(TelasMesmoEmpregado, CadastroGravaSobreOSalarioAlteradoEmOutraTela)
{
    TfFormPadrao *cadastro = abre("TfEmpregadoRegistrar");
    ASSERT_NE(cadastro, nullptr);
    QLineEdit *salario = caixa(cadastro, "edSalario");
    ASSERT_EQ(salario->text(), "1.621,00");

    // the salary changed elsewhere is what the register shows at the front,
    // what F3 edits and what F5 keeps
    alteraSalario("02082026", "1700,00");
    EXPECT_EQ(gravado("Salario"), 1700.0);
    traz(cadastro);
    EXPECT_EQ(salario->text(), "1.700,00");
    mensagens.clear();
    tecla(cadastro, Qt::Key_F3);
    EXPECT_EQ(salario->text(), "1700,00"); // being edited, without the thousands' dot
    digita(cadastro, "edDtAdmissao", "04032024");
    tecla(cadastro, Qt::Key_F5);
    EXPECT_EQ(gravado("Salario"), 1700.0) << mensagens.join('|').toStdString();
    EXPECT_EQ(texto("Dt_Admissao"), "04/03/2024") << mensagens.join('|').toStdString();

    // F3 before the change: the save of the record read then is refused,
    // naming the salary stored, and writes nothing; the record shows the
    // salary stored with what was typed, and the next F5 writes it
    tecla(cadastro, Qt::Key_F3);
    digita(cadastro, "edTelefone", "1133334444");
    alteraSalario("03092026", "1750,00");
    traz(cadastro);
    mensagens.clear();
    tecla(cadastro, Qt::Key_F5);
    EXPECT_EQ(mensagens, QStringList{QStringLiteral(
                             "O registro foi alterado em outra tela ou estação depois de aberto: Salário (agora "
                             "1.750,00). Nada foi gravado. O registro mostra agora o que está gravado, com o que foi "
                             "digitado: salve de novo para gravar o que foi digitado.")});
    EXPECT_EQ(gravado("Salario"), 1750.0);
    EXPECT_EQ(texto("Telefone"), "");
    EXPECT_TRUE(caixa<QAbstractButton>(cadastro, "btnSave")->isEnabled()) << "a ficha continua em edição";
    EXPECT_EQ(salario->text(), "1750,00");
    EXPECT_EQ(caixa(cadastro, "edTelefone")->text(), "1133334444");
    mensagens.clear();
    tecla(cadastro, Qt::Key_F5);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(gravado("Salario"), 1750.0);
    EXPECT_EQ(texto("Telefone"), "1133334444");
    EXPECT_FALSE(caixa<QAbstractButton>(cadastro, "btnSave")->isEnabled());
}

// Each screen that shows the employee's salary shows, brought to the front,
// the one stored by a change saved while it was behind.
TEST_P(TelasMesmoEmpregado, TelasNaFrenteMostramOSalarioGravado)
{
    const struct
    {
        const char *classe, *numero, *rotulo;
        const char *data, *novo;
        QString antes, depois;
    } casos[] = {
        {"TfProcessarSalario", "edMatricula", "lblSalarioAtual", "02082026", "1700,00", "1.621,00", "1.700,00"},
        {"TfProcessarFerias", "edMatricula", "lblSalario", "03092026", "1750,00", "1.700,00", "1.750,00"},
        {"TfAlteracaoSalario", "edNuEmpregado", "edSalario", "04102026", "1800,00", "1.750,00", "1.800,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        TfFormPadrao *tela = abre(c.classe);
        ASSERT_NE(tela, nullptr);
        digita(tela, c.numero, "1");
        QWidget *rotulo = tela->findChild<QWidget *>(QLatin1String(c.rotulo));
        ASSERT_NE(rotulo, nullptr);
        const auto mostrado = [rotulo] {
            auto *l = qobject_cast<QLabel *>(rotulo);
            return l ? l->text() : qobject_cast<QLineEdit *>(rotulo)->text();
        };
        EXPECT_TRUE(mostrado().contains(c.antes)) << mostrado().toStdString();
        // another screen saves a raise; on the salary-change screen itself the
        // other screen is the employee register's salary box
        if (QLatin1String(c.classe) == QLatin1String("TfAlteracaoSalario")) {
            TfFormPadrao *cadastro = abre("TfEmpregadoRegistrar");
            ASSERT_NE(cadastro, nullptr);
            traz(cadastro);
            tecla(cadastro, Qt::Key_F3);
            digita(cadastro, "edSalario", c.novo);
            mensagens.clear();
            // a salary changed on the register is a change of the history:
            // asked, and dated in the box that opens for it
            bool datada = false;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                auto *d = qobject_cast<TfDataEntry *>(QApplication::activeModalWidget());
                if (!d || !d->isVisible())
                    return;
                vigia.stop();
                datada = true;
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
            tecla(cadastro, Qt::Key_F5);
            vigia.stop();
            EXPECT_TRUE(datada);
            ASSERT_EQ(gravado("Salario"), 1800.0) << mensagens.join('|').toStdString();
        } else {
            alteraSalario(c.data, c.novo);
        }
        traz(tela);
        EXPECT_TRUE(mostrado().contains(c.depois)) << mostrado().toStdString();
    }
}

KV_INSTANCIA_DOIS_MOTORES(TelasMesmoEmpregado);
