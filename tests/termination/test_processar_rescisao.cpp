// The termination screen, offscreen on both engines: every validation
// message of the two commands for a seeded employee, the exit rules applied
// to the inputs, a computed preview, the document options kept in
// "Kelvaran.ini", and the commands disabled while one runs.
#include "tests/rules/regrasFixtures.h"
#include "tests/data/falhasLeitura.h"

#include "components/qxEdit.h"
#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "screens/uPesquisaLista.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uProcessarRescisao.h"
#include "tests/termination/fimRescisao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class TelaRescisao : public kvtest::TesteDoisMotores
{
protected:
    // A text typed into the box that has the focus, left with Tab.
    static void digita(QWidget *w, const QString &texto)
    {
        QTest::keyClicks(w, texto);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        prvBancoAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return resposta ? resposta : padrao;
        });
        kvtest::Empregador(dm(), 1, QString());
        kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 1, 0, 1412, 7.5, 8, 1412);
        kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 2, 1412.01, 2666.68, 9, 8, 1412);
        kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 3, 2666.69, 4000.03, 12, 8, 1412);
        kvtest::FaixaINSS(dm(), QDate(2024, 1, 1), 4, 4000.04, 7786.02, 14, 8, 1412);
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", 1}, {"Codigo", 1}, {"Nome", "Maria da Silva"},
                        {"Dt_Admissao", QDate(2020, 3, 2)}, {"Dt_FGTS", QDate(2020, 3, 2)}, {"Salario", 3100},
                        {"Carga_Horaria_Semanal", 0}});
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", 2}, {"Codigo", 1}, {"Nome", "José Pereira"}, {"Dt_Admissao", QDate(2020, 3, 2)},
                        {"Dt_Demissao", QDate(2023, 1, 10)}, {"Salario", 2000}});
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", 3}, {"Codigo", 1}, {"Nome", "Ana Souza"}, {"Dt_Admissao", QDate(2020, 3, 2)},
                        {"Salario", 2000}});
        // a notice record whose service time is wrong
        kvtest::Insere(dm(), "A_Previo",
                       {{"Matricula", 3}, {"Iniciativa", "Empregador"}, {"Tipo", "Trabalhado"},
                        {"Motivo", "SEM JUSTA CAUSA"}, {"Dt_Inicio", QDate(2024, 3, 1)}, {"Qt_Dias_Aviso", 30},
                        {"Qt_Dias_Ajustados", 30}, {"Tempo_Servico", -100},
                        {"Dt_Fim_Ajustada", QDate(2024, 3, 30)}});
        tela = new TfProcessarRescisao;
        tela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela));
    }
    void TearDown() override
    {
        delete tela.data();
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel())
            fdmKelvaran = prvBancoAnterior;
        TesteDoisMotores::TearDown();
    }
    // The employee typed and left.
    void escolhe(int matricula)
    {
        tela->edMatricula->setText(QString::number(matricula));
        tela->edMatriculaExit();
    }
    QString ultima() const { return mensagens.isEmpty() ? QString() : mensagens.last(); }

    QPointer<TfProcessarRescisao> tela;
    QStringList mensagens;
    int resposta = 0;

private:
    TfdmKelvaran *prvBancoAnterior = nullptr;
};

TEST_P(TelaRescisao, MensagensDeValidacao)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Rescisão de Contrato"));
    // without a "RescisaoContrato" section: the four document boxes, no thumb and PDF
    for (QCheckBox *c : {tela->chkGerarRecibo, tela->chkGerarTermoRescisao, tela->chkGPS, tela->chkDARF,
                         tela->chkSemPolegar})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(tela->chkPDF->isChecked());
    EXPECT_FALSE(tela->chkHTML->isChecked());

    // no employee: the preview asks for one and opens the pick list (left with Esc)
    tela->mnuCalcularClick();
    ASSERT_EQ(mensagens, QStringList{QStringLiteral("Selecione um empregado para calcular a prévia!")});
    tela->mnuProcessarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Selecione um empregado para o processamento!"));

    // an unknown number, typed with a quote, is read as a number and refused
    tela->edMatricula->setText(QStringLiteral("99"));
    tela->edMatriculaExit();
    EXPECT_EQ(ultima(), QStringLiteral("Empregado não registrado!"));
    // the integer edit keeps the digits of such a text: no employee 1111 either
    tela->edMatricula->setText(QStringLiteral("1' or '1'='1"));
    tela->edMatriculaExit();
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Nome:"));

    escolhe(1);
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Maria da Silva"));
    EXPECT_EQ(tela->lblDtFimContrato->text(), QStringLiteral("Dt Fim Experiência: não há."));
    EXPECT_DOUBLE_EQ(tela->Calculo().Entrada.CargaHoraria, 44);  // 0 in the register
    EXPECT_TRUE(tela->edIniciativa->isEnabled());

    // the initiative reloads the motives and sets the type back to a worked notice
    tela->edTipo->setCurrentText(QStringLiteral("Indenizado"));
    tela->edIniciativa->setCurrentText(QStringLiteral("EMPREGADO"));
    tela->edIniciativaExit();
    EXPECT_EQ(tela->edIniciativa->currentText(), QStringLiteral("Empregado"));
    EXPECT_EQ(tela->edMotivo->count(), 6);
    EXPECT_EQ(tela->edMotivo->currentText().left(2), QStringLiteral("07"));
    EXPECT_EQ(tela->edTipo->currentText(), QStringLiteral("Trabalhado"));
    tela->edIniciativa->setCurrentText(QStringLiteral("Empregador"));
    tela->edIniciativaExit();
    EXPECT_EQ(tela->edMotivo->count(), 8);
    EXPECT_EQ(tela->edMotivo->currentText().left(2), QStringLiteral("02"));

    // a notice date before the admission
    tela->edDtAviso->setText(QStringLiteral("01/01/2019"));
    tela->edDtAvisoExit();
    EXPECT_EQ(ultima(), QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique."));
    // the start emptied leaves the type as chosen; "Indenizado" chosen
    tela->edDtAviso->clear();
    tela->edDtAvisoExit();
    EXPECT_EQ(tela->edTipo->currentText(), QStringLiteral("Trabalhado"));
    tela->edTipo->setCurrentText(QStringLiteral("Indenizado"));
    tela->edTipoExit();

    tela->edMotivo->setCurrentText(QStringLiteral("11 Outro"));
    tela->mnuCalcularClick();
    EXPECT_EQ(ultima(), QStringLiteral("Preencha o motivo corretamente!"));
    tela->edMotivo->setCurrentText(LinhaMotivoRescisao("02"));
    tela->mnuCalcularClick();
    EXPECT_EQ(ultima(), QStringLiteral("Preencha a data da rescisão!"));
    tela->mnuProcessarClick();
    EXPECT_EQ(ultima(), QStringLiteral("Preencha a data da rescisão!"));

    tela->edDtRescisao->setText(QStringLiteral("20/03/2024"));
    tela->edDtRescisaoExit();
    EXPECT_EQ(tela->edPrazoAviso->text(), QStringLiteral("42"));  // 4 whole years
    EXPECT_EQ(tela->edDtProjetada->text(), QStringLiteral("01/05/2024"));
    tela->edReposicaoVaga->setCurrentIndex(-1);
    tela->mnuCalcularClick();
    EXPECT_EQ(ultima(), QStringLiteral("Informe se pretende substituir o empregado!"));

    // the preview
    tela->edReposicaoVaga->setCurrentIndex(0);
    const int n = mensagens.size();
    tela->mnuCalcularClick();
    EXPECT_EQ(mensagens.size(), n);
    // four complete periods since 02/03/2020 and no vacation recorded: said
    // in place of the closing line
    EXPECT_EQ(tela->lbAtencao->text(),
              QStringLiteral("ATENÇÃO! 4 períodos aquisitivos sem férias registradas serão "
                             "pagos como férias vencidas (3 em dobro). Registre as férias já gozadas em "
                             "\"Administrar Férias\" antes de processar a rescisão."));
    EXPECT_DOUBLE_EQ(tela->Calculo().R.VrSalarioMesRescisao, 2066.67);
    EXPECT_NEAR(tela->Calculo().R.VrAvisoEmpregador, 4340, 1e-6);  // 3100 / 30 x 42
    QStringList linhas;
    for (int i = 0; i < tela->listContracheque->topLevelItemCount(); ++i)
        linhas << tela->listContracheque->topLevelItem(i)->text(0) + "|" +
                      tela->listContracheque->topLevelItem(i)->text(1).trimmed() + "|" +
                      tela->listContracheque->topLevelItem(i)->text(2).trimmed();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Saldo Salários Mês Rescisão (20 dias)|2.066,67|0,00")))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Aviso Prévio (42 dias)|4.340,00|0,00")));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas.constLast().startsWith(QStringLiteral("Valor Líquido|")));
    EXPECT_EQ(TIniFile(glbArquivoIni).ReadString(QStringLiteral("RescisaoContrato"), QStringLiteral("Formato"),
                                                 QStringLiteral("<ausente>")),
              QStringLiteral("PDF"));
    if (!qEnvironmentVariable("KV_CAPTURA_TELA").isEmpty())
        tela->grab().save(qEnvironmentVariable("KV_CAPTURA_TELA"));

    // a notice record with a negative service time
    escolhe(3);
    EXPECT_FALSE(tela->edIniciativa->isEnabled());
    EXPECT_EQ(tela->edMotivo->currentText(), LinhaMotivoRescisao("02"));
    tela->mnuCalcularClick();
    EXPECT_EQ(ultima(), QStringLiteral("Tempo de serviço inconsistente!\nData início do aviso prévio ou data da "
                                       "rescisão anterior à data de admissão!"));

    // an employee already terminated: processing asks first, No changes nothing
    escolhe(2);
    resposta = mrNo;
    tela->edMotivo->setCurrentText(LinhaMotivoRescisao("02"));
    tela->edDtRescisao->setText(QStringLiteral("20/03/2024"));
    tela->lbAtencao->setText(QStringLiteral("antes"));
    tela->mnuProcessarClick();
    EXPECT_EQ(ultima(), QStringLiteral("O contrato do empregado já foi rescindido!\nProcessar a nova rescisão?"));
    EXPECT_EQ(tela->lbAtencao->text(), QStringLiteral("antes"));
}

// The preview list shows its amounts whole, right-aligned in columns 100
// wide. Returning to "Matrícula" and leaving it with the same number keeps
// the employee, the dates, the preview and the guide amounts; another
// number reloads.
// At the size the screen has in a 1366x768 desktop (the main window's
// menus, bars and tabs taken away), every page of options shows each of its
// boxes whole, with nothing to scroll.
TEST_P(TelaRescisao, OpcoesInteirasEm1366x768)
{
    tela->resize(tela->minimumSizeHint().width(), 600);
    QApplication::processEvents();
    for (int i = 0; i < tela->PageControlOpcoes->count(); ++i) {
        tela->PageControlOpcoes->setCurrentIndex(i);
        QApplication::processEvents();
        auto *rolagem = qobject_cast<QScrollArea *>(tela->PageControlOpcoes->widget(i));
        ASSERT_NE(rolagem, nullptr);
        const QRect visivel = rolagem->viewport()->rect();
        for (QWidget *w : rolagem->widget()->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(rolagem) || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                                              qobject_cast<QComboBox *>(w) || qobject_cast<QLabel *>(w)))
                continue;
            SCOPED_TRACE(tela->PageControlOpcoes->tabText(i).toStdString() + " " + w->objectName().toStdString() +
                         " " + w->property("text").toString().toStdString());
            const QRect onde(w->mapTo(rolagem->viewport(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(visivel.contains(onde)) << onde.x() << "," << onde.y() << " " << onde.width() << "x"
                                                << onde.height() << " fora de " << visivel.width() << "x"
                                                << visivel.height();
            if (!w->property("text").toString().isEmpty() &&
                (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)))
                EXPECT_GE(w->width(), w->sizeHint().width()); // its text whole
        }
    }
}

TEST_P(TelaRescisao, PreviaInteiraESaidaDaMatriculaSemMudanca)
{
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    auto digitaMatricula = [this](const QString &texto) {
        tela->edMatricula->setFocus(Qt::TabFocusReason);
        tela->edMatricula->selectAll();
        QTest::keyClicks(tela->edMatricula, texto);
        QTest::keyClick(tela->edMatricula, Qt::Key_Tab);
    };
    digitaMatricula(QStringLiteral("1"));
    ASSERT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Maria da Silva"));
    tela->edMotivo->setCurrentText(LinhaMotivoRescisao("02"));
    // the initiative left, the notice indemnified (a worked one needs its start)
    tela->edDtRescisao->setFocus(Qt::TabFocusReason);
    tela->edTipo->setCurrentText(QStringLiteral("Indenizado"));
    tela->edDtRescisao->setText(QStringLiteral("20/03/2024"));
    tela->edDtRescisaoExit();
    tela->edReposicaoVaga->setCurrentIndex(0);
    tela->mnuCalcularClick();
    QTreeWidget *lista = tela->listContracheque;
    const int linhas = lista->topLevelItemCount();
    ASSERT_GE(linhas, 3);
    EXPECT_EQ(lista->columnWidth(1), 100);
    EXPECT_EQ(lista->columnWidth(2), 100);
    for (int i = 0; i < linhas; ++i)
        for (int c : {1, 2}) {
            const QTreeWidgetItem *it = lista->topLevelItem(i);
            EXPECT_EQ(it->text(c), it->text(c).trimmed());
            EXPECT_EQ(it->textAlignment(c) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QFontMetrics f(it->font(c));
            EXPECT_LT(f.horizontalAdvance(it->text(c)) + 8, lista->columnWidth(c)) << it->text(c).toStdString();
        }
    const QString gps = tela->edVrGPS->text();

    digitaMatricula(QStringLiteral("1"));
    EXPECT_EQ(lista->topLevelItemCount(), linhas);
    EXPECT_EQ(tela->edDtRescisao->text(), QStringLiteral("20/03/2024"));
    EXPECT_EQ(tela->edVrGPS->text(), gps);

    digitaMatricula(QStringLiteral("3"));
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Ana Souza"));
    EXPECT_EQ(lista->topLevelItemCount(), 0);
}

// The preview list as the user reads it: "description|credit|debit".
QStringList linhasPrevia(const QTreeWidget *lista)
{
    QStringList linhas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        linhas << lista->topLevelItem(i)->text(0) + "|" + lista->topLevelItem(i)->text(1).trimmed() + "|" +
                      lista->topLevelItem(i)->text(2).trimmed();
    return linhas;
}

// An indemnified notice has no notice period: once "Indenizado" is chosen
// the notice start is greyed and takes no date; a click on it leaves the
// focus in the termination date, which keeps the date typed, and the
// preview pays the notice beside the month's salary and the vacation of the
// projection. "Trabalhado" chosen back takes a notice start again and sets
// the termination date from it, greyed, as before.
TEST_P(TelaRescisao, AvisoIndenizadoNaoRecebeDataInicio)
{
    kvtest::Insere(dm(), "Empregad",
                   {{"Matricula", 4}, {"Codigo", 1}, {"Nome", "Carla Nunes"}, {"Dt_Admissao", QDate(2026, 3, 2)},
                    {"Dt_FGTS", QDate(2026, 3, 2)}, {"Salario", 3100}, {"Carga_Horaria_Semanal", 44}});
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    tela->edMatricula->setFocus(Qt::TabFocusReason);
    digita(tela->edMatricula, QStringLiteral("4"));
    ASSERT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Carla Nunes"));
    ASSERT_EQ(tela->edMotivo->currentText(), LinhaMotivoRescisao("02"));
    EXPECT_TRUE(tela->edDtAviso->isEnabled());

    // "Indenizado" chosen in the list
    tela->edTipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->edTipo, Qt::Key_Down);
    ASSERT_EQ(tela->edTipo->currentText(), QStringLiteral("Indenizado"));
    EXPECT_FALSE(tela->edDtAviso->isEnabled());
    EXPECT_TRUE(tela->edDtRescisao->isEnabled());
    EXPECT_TRUE(tela->edDtRescisao->hasFocus());
    // a click on the notice start and the date typed, then Tab: the click
    // leaves the focus where it was, so the date is the termination date
    QTest::mouseClick(tela->edDtAviso, Qt::LeftButton);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    digita(QApplication::focusWidget(), QStringLiteral("15/12/2026"));
    EXPECT_EQ(tela->edDtAviso->text(), QString());
    EXPECT_EQ(tela->edDtRescisao->text(), QStringLiteral("15/12/2026"));
    EXPECT_TRUE(tela->edDtRescisao->isEnabled());
    EXPECT_EQ(tela->edPrazoAviso->text(), QStringLiteral("30"));
    EXPECT_EQ(tela->edDtProjetada->text(), QStringLiteral("14/01/2027"));

    const int n = mensagens.size();
    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    EXPECT_EQ(mensagens.size(), n) << mensagens.join('\n').toStdString();
    EXPECT_EQ(tela->edDtRescisao->text(), QStringLiteral("15/12/2026"));
    const QStringList linhas = linhasPrevia(tela->listContracheque);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Saldo Salários Mês Rescisão (15 dias)|1.550,00|0,00")))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Aviso Prévio (30 dias)|3.100,00|0,00")));
    // the vacation of the projection to 14/01/2027; its 14 days in January
    // earn no twelfth of the 13th salary
    EXPECT_TRUE(linhas.contains(QStringLiteral("Férias do Aviso Indenizado|258,33|0,00")));
    EXPECT_EQ(linhas.constLast(), QStringLiteral("Valor Líquido|10.348,14|0,00"));

    // a worked notice takes its start again and ends the contract by it
    tela->edTipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->edTipo, Qt::Key_Up);
    ASSERT_EQ(tela->edTipo->currentText(), QStringLiteral("Trabalhado"));
    EXPECT_TRUE(tela->edDtAviso->isEnabled());
    ASSERT_TRUE(tela->edDtAviso->hasFocus());
    digita(tela->edDtAviso, QStringLiteral("15/12/2026"));
    EXPECT_EQ(tela->edDtRescisao->text(), QStringLiteral("13/01/2027"));
    EXPECT_FALSE(tela->edDtRescisao->isEnabled());
    EXPECT_TRUE(tela->edDtAviso->isEnabled());
}

// An employee admitted on 02/03/2023 with no vacation ever recorded,
// dismissed on 15/12/2026: the reckoning pays three periods as due, two of
// them doubled. The preview says so, and where the vacation taken is
// recorded, in place of its closing line; processing asks first and "Não"
// stores nothing. With the first
// period's vacation recorded, two periods are left, one doubled.
TEST_P(TelaRescisao, PeriodosSemFeriasDitosAntesDeProcessar)
{
    kvtest::Insere(dm(), "Empregad",
                   {{"Matricula", 5}, {"Codigo", 1}, {"Nome", "Rita Lopes"}, {"Dt_Admissao", QDate(2023, 3, 2)},
                    {"Dt_FGTS", QDate(2023, 3, 2)}, {"Salario", 2000}, {"Carga_Horaria_Semanal", 44}});
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    tela->edMatricula->setFocus(Qt::TabFocusReason);
    digita(tela->edMatricula, QStringLiteral("5"));
    ASSERT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Rita Lopes"));
    tela->edTipo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tela->edTipo, Qt::Key_Down);
    ASSERT_EQ(tela->edTipo->currentText(), QStringLiteral("Indenizado"));
    digita(QApplication::focusWidget(), QStringLiteral("15/12/2026"));
    ASSERT_EQ(tela->edDtRescisao->text(), QStringLiteral("15/12/2026"));

    const QString aviso = QStringLiteral("ATENÇÃO! 3 períodos aquisitivos sem férias registradas serão pagos como "
                                         "férias vencidas (2 em dobro). Registre as férias já gozadas em "
                                         "\"Administrar Férias\" antes de processar a rescisão.");
    const int n = mensagens.size();
    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    EXPECT_EQ(mensagens.size(), n) << mensagens.join('\n').toStdString();
    EXPECT_EQ(tela->lbAtencao->text(), aviso);
    EXPECT_TRUE(tela->lbAtencao->isVisible());
    EXPECT_EQ(tela->edQtFeriasVencidas->text(), QStringLiteral("3"));

    // processing asks; "Não" stores nothing and leaves the warning up
    resposta = mrNo;
    QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    EXPECT_EQ(ultima(), aviso + QStringLiteral("\nProcessar a rescisão assim mesmo?"));
    EXPECT_EQ(tela->lbAtencao->text(), aviso);
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 5"), "0");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Simples where Matricula = 5"), "0");

    // the first period's vacation recorded: two periods left, one doubled
    kvtest::Insere(dm(), "Ferias",
                   {{"Matricula", 5}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 7, 1)},
                    {"Dt_Fim_Ferias", QDate(2024, 7, 30)}, {"Dt_Ini_Aquisic", QDate(2023, 3, 2)},
                    {"Dt_Fim_Aquisic", QDate(2024, 3, 1)}, {"Qt_Prevista", 30}, {"Qt_Concedida", 30},
                    {"Ic_Processamento", 1}});
    QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
    EXPECT_EQ(tela->lbAtencao->text(),
              QStringLiteral("ATENÇÃO! 2 períodos aquisitivos sem férias registradas serão "
                             "pagos como férias vencidas (1 em dobro). Registre as férias já gozadas em "
                             "\"Administrar Férias\" antes de processar a rescisão."));

    // "Sim" processes
    resposta = mrYes;
    QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Processar a rescisão assim mesmo?"))) << ultima().toStdString();
    EXPECT_TRUE(tela->lbAtencao->text().startsWith(QStringLiteral("Processamento concluído!")))
        << tela->lbAtencao->text().toStdString();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 5"), "1");
}

TEST_P(TelaRescisao, ComandosDesabilitadosDuranteUmaExecucao)
{
    escolhe(2);
    tela->edMotivo->setCurrentText(LinhaMotivoRescisao("02"));
    // the initiative left, the notice indemnified (a worked one needs its start)
    tela->edDtRescisao->setFocus(Qt::TabFocusReason);
    tela->edTipo->setCurrentText(QStringLiteral("Indenizado"));
    tela->edDtRescisao->setText(QStringLiteral("20/03/2024"));
    // the service time the screen shows once the dates are in (the term reads it)
    tela->edTempoServico->setText(QStringLiteral("500"));
    resposta = mrYes;
    // a second processing started while the first lets its messages run does nothing
    bool verificou = false, habilitado = true;
    QTimer::singleShot(0, tela, [&] {
        habilitado = tela->btnProcessar->isEnabled() || tela->mnuProcessar->isEnabled() ||
                     tela->btnCalcular->isEnabled() || tela->mnuCalcular->isEnabled();
        verificou = true;
        tela->mnuProcessarClick();
        tela->mnuCalcularClick();
    });
    tela->mnuProcessarClick();
    EXPECT_TRUE(verificou);
    EXPECT_FALSE(habilitado);
    EXPECT_EQ(mensagens.count(QStringLiteral("O contrato do empregado já foi rescindido!\nProcessar a nova rescisão?")),
              1);
    EXPECT_FALSE(tela->Executando());
    EXPECT_TRUE(tela->btnProcessar->isEnabled());
    // the termination is stored once and the documents page lists the
    // files written: the term and the three eSocial mirrors
    EXPECT_EQ(tela->lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao());
    EXPECT_EQ(tela->PageControl->currentWidget(), tela->tabDocumentos);
    QStringList listados;
    for (int i = 0; i < tela->listDocumentos->count(); ++i)
        listados << QFileInfo(tela->listDocumentos->item(i)->text()).fileName();
    EXPECT_EQ(listados, QStringList({"Termo_Rescisao_2_JosePereira.pdf",
                                     "2024_03_Espelho_DAE_Rescisao_2_JosePereira.pdf",
                                     "Espelho_Verbas_Rescisorias_2_JosePereira.pdf",
                                     "2024_03_Espelho_DAE_GuiaRescisoria_2_JosePereira.pdf"}));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 2"), "1");
    TConsultaBanco q = dm().Executa("select r.Dt_Rescisao, e.Dt_Demissao, r.Reposicao_Vaga from Rescisao r "
                               "join Empregad e on e.Matricula = r.Matricula where r.Matricula = 2");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(DataDeValor(q.value(0)), QDate(2024, 3, 20));
    EXPECT_EQ(DataDeValor(q.value(1)), QDate(2024, 3, 20));
    EXPECT_EQ(TextoDeValor(q.value(2)).trimmed(), tela->edReposicaoVaga->currentText());
}

// The screen as a user goes through it: the employee typed, "Empregado"
// chosen in the initiative's list, the motive's list opened and left with
// Esc (which closed the whole screen, the typing lost), the notice start
// typed, the termination processed; then "Limpar tela" empties every box,
// the initiative and the notice period too, back to a new screen's.
TEST_P(TelaRescisao, EscNaListaELimparDepoisDoProcessamento)
{
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    QTest::mouseClick(tela->edMatricula, Qt::LeftButton);
    QTest::keyClicks(tela->edMatricula, QStringLiteral("1"));
    QTest::keyClick(tela->edMatricula, Qt::Key_Tab);
    ASSERT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Maria da Silva"));
    ASSERT_EQ(QApplication::focusWidget(), tela->edIniciativa);
    // a list opened from the keyboard; once it closes the window is made
    // active again (the test platform leaves the closed list active)
    const auto abreLista = [](QComboBox *c) {
        QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
        QWidget *lista = QApplication::activePopupWidget();
        return lista ? (lista->focusWidget() ? lista->focusWidget() : lista) : nullptr;
    };
    const auto reativa = [this] {
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela->window()));
        kvtest::ExecutaEventosPostados();
    };
    QWidget *lista = abreLista(tela->edIniciativa);
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    ASSERT_EQ(tela->edIniciativa->currentText(), QStringLiteral("Empregado"));
    ASSERT_EQ(tela->edMotivo->currentText(), LinhaMotivoRescisao("07"));
    reativa();

    tela->edMotivo->setFocus(Qt::TabFocusReason);
    lista = abreLista(tela->edMotivo);
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    kvtest::ExecutaEventosPostados();
    ASSERT_TRUE(tela && tela->isVisible()) << "Esc na lista fechou a tela";
    EXPECT_EQ(tela->edIniciativa->currentText(), QStringLiteral("Empregado"));
    EXPECT_EQ(tela->edMotivo->currentText(), LinhaMotivoRescisao("07"));
    reativa();

    QTest::mouseClick(tela->edDtAviso, Qt::LeftButton);
    ASSERT_TRUE(tela->edDtAviso->hasFocus());
    QTest::keyClicks(tela->edDtAviso, QStringLiteral("01032024"));
    QTest::keyClick(tela->edDtAviso, Qt::Key_Tab);
    ASSERT_EQ(tela->edDtAviso->text(), QStringLiteral("01/03/2024"));
    ASSERT_FALSE(tela->edPrazoAviso->text().isEmpty());
    ASSERT_FALSE(tela->edDtRescisao->text().isEmpty());
    resposta = mrYes;
    QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    ASSERT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 1"), "1")
        << mensagens.join('\n').toStdString();
    ASSERT_EQ(tela->lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao());

    QTest::mouseClick(tela->btnClear, Qt::LeftButton);
    EXPECT_EQ(tela->lblNome->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(tela->edMatricula->text(), QString());
    EXPECT_EQ(tela->edIniciativa->currentText(), QStringLiteral("Empregador"));
    EXPECT_EQ(tela->edMotivo->currentText(), QString());
    QStringList motivos;
    for (int i = 0; i < tela->edMotivo->count(); ++i)
        motivos << tela->edMotivo->itemText(i);
    EXPECT_EQ(motivos, MotivosRescisao(QStringLiteral("Empregador"), ReleasePrograma()));
    EXPECT_EQ(tela->edTipo->currentText(), QStringLiteral("Trabalhado"));
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{tela->edDtAviso, tela->edDtRescisao, tela->edDtProjetada,
                                                            tela->edTempoServico, tela->edPrazoAviso})
        EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{tela->edDepositosFGTS, tela->edMultaFGTS,
                                                            tela->edQtFeriasVencidas, tela->edQtDobrasFerias})
        EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
    EXPECT_EQ(tela->lbAtencao->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), tela->edMatricula);
}

// A value the database holds as a text of another type (only a file
// database keeps one), read by the computation or passed over by one of its
// sums and filters: a family-allowance quota (no allowance would be paid), a
// movement's amount (it would vanish from the month's sum), a vacation's
// days or period start (a vacation taken would count as none, and be paid
// again). The preview and the processing say so, naming the value and the
// employee, and nothing of the termination is stored.
TEST_P(TelaRescisao, ValorDanificadoDitoENadaGravado)
{
    if (motor() != TMotor::SQLite)
        GTEST_SKIP() << "a server keeps each column's type";
    kvtest::Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 3, 15)}, {"Numero", 1}, {"Matricula", 1},
                                      {"Valor", 200.0}, {"Categoria", "C"}, {"Descricao", "Gratificação"},
                                      {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    kvtest::FeriasLinha(dm(), 1, 2021, 4, QDate(2021, 4, 1), QDate(2021, 4, 30), 30);
    dm().ComandoExec("update Ferias set Dt_Ini_Aquisic = ?, Dt_Fim_Aquisic = ? where Matricula = 1",
                     {QDate(2020, 3, 2), QDate(2021, 3, 1)});
    const struct
    {
        const char *tabela, *coluna, *texto;
        QVariant original;
        const char *tipo;
    } casos[] = {
        {"Empregad", "Cotas_SF", "abc", QVariant(), "um número"},
        {"Reg_Finc", "Valor", "abc", 200.0, "um número"},
        {"Ferias", "Qt_Concedida", "abc", 30, "um número"},
        {"Ferias", "Dt_Ini_Aquisic", "lixo", QDate(2020, 3, 2), "uma data"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        kvtest::GuardaTexto(dm(), c.tabela, c.coluna, "Matricula = 1", c.texto);
        const QString causa = QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3, do empregado 1, não é %4")
                                  .arg(QString::fromUtf8(c.texto), c.coluna, c.tabela, QString::fromUtf8(c.tipo));
        mensagens.clear();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        tela->edMatricula->selectAll();
        QTest::mouseClick(tela->edMatricula, Qt::LeftButton);
        tela->edMatricula->selectAll();
        QTest::keyClicks(tela->edMatricula, QStringLiteral("1"));
        QTest::keyClick(tela->edMatricula, Qt::Key_Tab);
        QTest::mouseClick(tela->edDtAviso, Qt::LeftButton);
        tela->edDtAviso->selectAll();
        QTest::keyClicks(tela->edDtAviso, QStringLiteral("01032024"));
        QTest::keyClick(tela->edDtAviso, Qt::Key_Tab);
        const auto disse = [&] {
            for (const QString &m : mensagens)
                if (m.contains(causa))
                    return true;
            return false;
        };
        QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
        EXPECT_TRUE(disse()) << mensagens.join('\n').toStdString();
        for (int i = 0; i < tela->listContracheque->topLevelItemCount(); ++i)
            EXPECT_FALSE(tela->listContracheque->topLevelItem(i)->text(0).contains("Salário-família"));

        mensagens.clear();
        resposta = mrYes;
        QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
        resposta = 0;
        EXPECT_TRUE(disse()) << mensagens.join('\n').toStdString();
        EXPECT_NE(tela->lbAtencao->text(), QStringLiteral("Processamento concluído!"));
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 1"), "0");
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregad where Matricula = 1 and Dt_Demissao is null"), "1");
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where Matricula = 1").arg(c.tabela, c.coluna),
                         {c.original});
    }
}

// One employee's termination as other workstations meet it: while another
// processes it, "Processar" says so and stores nothing; one cut short there
// (its copy killed) is told when the screen opens, until it is processed
// here to its end.
TEST_P(TelaRescisao, RescisaoDeOutraEstacaoEmCursoOuInterrompida)
{
    TfdmKelvaran estacao;
    banco->Conecta(estacao);
    auto outra = std::make_unique<TExecucaoMes>(estacao, TExecucaoMes::Rescisao, 1, QStringLiteral("Maria da Silva"));
    ASSERT_TRUE(outra->Obtem());
    TMarcaExecucao(*outra).Inicia();
    const auto reabre = [&] {
        delete tela.data();
        mensagens.clear();
        tela = new TfProcessarRescisao;
        tela->show();
        tela->activateWindow();
        return QTest::qWaitForWindowActive(tela);
    };
    const auto processa = [&] {
        tela->edMatricula->setFocus(Qt::TabFocusReason);
        digita(tela->edMatricula, QStringLiteral("1"));
        tela->edDtAviso->setFocus(Qt::TabFocusReason);
        digita(tela->edDtAviso, QStringLiteral("01032024"));
        resposta = mrYes;
        mensagens.clear();
        QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    };
    ASSERT_TRUE(reabre());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    processa();
    // (after the question of the periods without vacation, answered "Sim")
    EXPECT_EQ(ultima(), "Outra estação de trabalho está processando a rescisão de Maria da Silva (matrícula 1) neste "
                        "momento. Aguarde o fim desse processamento e processe novamente.");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 1"), "0");

    outra.reset();
    ASSERT_TRUE(reabre());
    ASSERT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
    EXPECT_TRUE(mensagens[0].startsWith("O processamento da rescisão de Maria da Silva (matrícula 1), iniciado em "))
        << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].endsWith(" não chegou ao fim: o programa foi fechado ou o computador desligou antes do "
                                      "fim. O processamento pode não ter sido gravado, ou os seus documentos podem não "
                                      "ter sido gerados. Processe novamente a rescisão de Maria da Silva (matrícula 1) "
                                      "em \"Rescisão de Contrato\"."))
        << mensagens[0].toStdString();
    processa();
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao where Matricula = 1"), "1")
        << mensagens.join('|').toStdString();
    EXPECT_TRUE(tela->lbAtencao->text().startsWith("Processamento concluído!")) << tela->lbAtencao->text().toStdString();
    ASSERT_TRUE(reabre());
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(TelaRescisao);

} // namespace
