// The notice of a termination by mutual agreement beside a dismissal and a
// resignation, typed on the termination screen as it opens, on the official
// tables of both engines. Admitted 05/06/2023 at 2.500,00, the first two
// acquisition periods taken, terminated on 30/11/2026 with an indemnified
// notice: the agreement pays half the notice (CLT art. 484-A I a) and takes
// nothing back, and its notice period counts for the 13th salary and the
// vacation (art. 487 §1) as the dismissal's does; the resignation's notice
// is owed by the employee and projects nothing.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/reports/relatoriosTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uPesquisaLista.h"
#include "termination/uProcessarRescisao.h"
#include "tests/termination/fimRescisao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class TelaRescisaoAcordo : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LeConfiguracoes();
        prvBancoAnterior = fdmKelvaran;
        fdmKelvaran = &dm();
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
        ASSERT_TRUE(documentos.isValid());
        prvPastaDocumentos = glbPastaDocumentos;
        glbPastaDocumentos = documentos.path() + QLatin1Char('/');
        kvtest::Empregador(dm(), 1, QString());
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", 1}, {"Codigo", 1}, {"Nome", "Joana Lima"}, {"Dt_Admissao", QDate(2023, 6, 5)},
                        {"Dt_FGTS", QDate(2023, 6, 5)}, {"Salario", 2500}, {"Carga_Horaria_Semanal", 44}});
        // the first two acquisition periods taken whole
        for (int ano : {2023, 2024})
            kvtest::Insere(dm(), "Ferias",
                           {{"Matricula", 1}, {"Ano", ano + 1}, {"Mes", 7}, {"Fracao", 1},
                            {"Dt_Ini_Aquisic", QDate(ano, 6, 5)}, {"Dt_Fim_Aquisic", QDate(ano + 1, 6, 4)},
                            {"Dt_Ini_Ferias", QDate(ano + 1, 7, 1)}, {"Dt_Fim_Ferias", QDate(ano + 1, 7, 30)},
                            {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Ic_Processamento", 1},
                            {"Salario_Ferias", 2500}, {"Adicional", 833.33}});
    }
    void TearDown() override
    {
        delete tela.data();
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        if (banco && banco->Disponivel()) {
            fdmKelvaran = prvBancoAnterior;
            glbPastaDocumentos = prvPastaDocumentos;
        }
        TesteTabelasOficiais::TearDown();
    }

    // The screen opened, the employee typed, the initiative chosen with the
    // arrow keys (so many steps down from "Empregador"), "Indenizado" chosen
    // and the termination date typed, each left as the user leaves it.
    void digita(int passosIniciativa, const QString &rescisao)
    {
        delete tela.data();
        tela = new TfProcessarRescisao;
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        tela->edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela->edMatricula, QStringLiteral("1"));
        QTest::keyClick(tela->edMatricula, Qt::Key_Tab);
        ASSERT_EQ(tela->lblNome->text(), QStringLiteral("Nome: Joana Lima"));
        tela->edIniciativa->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < passosIniciativa; ++i)
            QTest::keyClick(tela->edIniciativa, Qt::Key_Down);
        tela->edTipo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tela->edTipo, Qt::Key_Down);
        ASSERT_EQ(tela->edTipo->currentText(), QStringLiteral("Indenizado"));
        ASSERT_TRUE(tela->edDtRescisao->hasFocus());
        QTest::keyClicks(tela->edDtRescisao, rescisao);
        QTest::keyClick(tela->edDtRescisao, Qt::Key_Tab);
    }
    // The preview list as the user reads it: "description|credit|debit".
    QStringList linhas() const
    {
        QStringList r;
        const QTreeWidget *lista = tela->listContracheque;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            r << lista->topLevelItem(i)->text(0) + "|" + lista->topLevelItem(i)->text(1).trimmed() + "|" +
                     lista->topLevelItem(i)->text(2).trimmed();
        return r;
    }

    QPointer<TfProcessarRescisao> tela;
    QStringList mensagens;
    QTemporaryDir documentos;

private:
    TfdmKelvaran *prvBancoAnterior = nullptr;
    QString prvPastaDocumentos;
};

TEST_P(TelaRescisaoAcordo, AvisoDoAcordoAoLadoDaDispensaEDoPedido)
{
    const struct
    {
        const char *iniciativa;
        int passos;
        const char *motivo, *prazo, *projetada;
        QStringList presentes, ausentes;
        const char *liquido;
    } casos[] = {
        {"Ambos", 2, "33", "39", "08/01/2027",
         {"Aviso Prévio (19,5 dias)|1.625,00|0,00", "Décimo Terceiro Proporcional|2.291,67|0,00",
          "Décimo Terceiro Indenizado|208,33|0,00", "Férias Proporcionais|1.250,00|0,00",
          "Férias do Aviso Indenizado|208,33|0,00"},
         {"Indenização do Aviso Prévio"},
         "Valor Líquido|11.501,41|0,00"},
        {"Empregador", 0, "02", "39", "08/01/2027",
         {"Aviso Prévio (39 dias)|3.250,00|0,00", "Décimo Terceiro Indenizado|208,33|0,00",
          "Férias do Aviso Indenizado|208,33|0,00"},
         {"Indenização do Aviso Prévio"},
         "Valor Líquido|13.126,41|0,00"},
        {"Empregado", 1, "07", "30", "",
         {"Indenização do Aviso Prévio|0,00|2.500,00", "Décimo Terceiro Proporcional|2.291,67|0,00"},
         {"Aviso Prévio (", "Décimo Terceiro Indenizado", "Férias do Aviso Indenizado"},
         "Valor Líquido|6.909,06|0,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.motivo);
        digita(c.passos, QStringLiteral("30/11/2026"));
        ASSERT_EQ(tela->edIniciativa->currentText(), QString::fromLatin1(c.iniciativa));
        ASSERT_EQ(tela->edMotivo->currentText().left(2), QString::fromLatin1(c.motivo));
        EXPECT_EQ(tela->edPrazoAviso->text(), QString::fromLatin1(c.prazo));
        EXPECT_EQ(tela->edDtProjetada->text(), QString::fromLatin1(c.projetada));
        mensagens.clear();
        QTest::mouseClick(tela->btnCalcular, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        const QStringList l = linhas();
        for (const QString &p : c.presentes)
            EXPECT_TRUE(l.contains(p)) << p.toStdString() << "\n" << l.join('\n').toStdString();
        for (const QString &a : c.ausentes)
            for (const QString &linha : l)
                EXPECT_FALSE(linha.startsWith(a)) << linha.toStdString();
        EXPECT_EQ(l.value(l.size() - 1), QString::fromUtf8(c.liquido)) << l.join('\n').toStdString();
    }
}

// The agreement processed: the stored row pays the half notice and takes
// nothing back, and the termination term names the half notice's own days.
TEST_P(TelaRescisaoAcordo, TermoDoAcordoComOsDiasDaMetadeDoAviso)
{
    kvtest::RelatoriosDaTela relatorios(dm());
    digita(2, QStringLiteral("30/11/2026"));
    ASSERT_EQ(tela->edMotivo->currentText().left(2), QStringLiteral("33"));
    mensagens.clear();
    QTest::mouseClick(tela->btnProcessar, Qt::LeftButton);
    ASSERT_EQ(tela->lbAtencao->text(), kvtest::FimRescisaoOpcoesPadrao()) << mensagens.join('\n').toStdString();
    TConsultaBanco q = dm().Executa("select Vlr_Aviso, Vlr_Pg_Aviso, Vlr_13SalInd, Vr_Ferias_Pro_Ind, Prazo_Aviso_Previo "
                               "from Rescisao where Matricula = 1");
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(0)), 1625.00);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(1)), 0);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(2)), 208.33);
    EXPECT_DOUBLE_EQ(NumeroDeValor(q.value(3)), 208.33);
    EXPECT_EQ(q.value(4).toInt(), 39);

    QString termo;
    for (int i = 0; i < tela->listDocumentos->count(); ++i)
        if (tela->listDocumentos->item(i)->text().contains(QStringLiteral("Termo_Rescisao_")))
            termo = tela->listDocumentos->item(i)->text();
    ASSERT_FALSE(termo.isEmpty());
    const QString texto = kvtest::LinhasSimples(kvtest::TextoPDF(termo)).join('\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("Aviso Prévio (19,5 dias) 1.625,00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("39 dias"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Indenização do Aviso Prévio"))) << texto.toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(TelaRescisaoAcordo);

} // namespace
