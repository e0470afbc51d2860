// The regional minimum-wage register on both engines: the state stored in
// capitals and checked, the date made from month and year, a second record
// for the same state and month refused, the state of a stored record kept.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/testsupport.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "components/qxShellLink.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "taxes/uSalariosMinimosRegionais.h"

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <memory>

using kvtest::TesteDoisMotores;

class SalariosMinimos : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm(), {"Sal_Reg"});
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
        tela = std::make_unique<TfSalariosMinimosRegionais>(nullptr, &dm());
        tela->show();
        QApplication::processEvents();
        ds = dm().qrySalReg;
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    bool inclui(const QString &uf, int mes, int ano, double valor)
    {
        tela->btnIncludeClick();
        ds->SetFieldValue("UF", uf);
        ds->SetFieldValue("Mes", mes);
        ds->SetFieldValue("Ano", ano);
        ds->SetFieldValue("Valor", valor);
        return tela->btnSaveClick();
    }
    QStringList linhas()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select UF, Data, Ano, Mes, Valor from Sal_Reg order by UF, Data");
        while (q.next())
            r << QString("%1 %2 %3 %4 %5")
                     .arg(q.value(0).toString(), DataDeValor(q.value(1)).toString("dd/MM/yyyy"),
                          q.value(2).toString(), q.value(3).toString(), QString::number(q.value(4).toDouble(), 'f', 2));
        return r;
    }
    std::unique_ptr<TfSalariosMinimosRegionais> tela;
    TEditBuffer *ds = nullptr;
    QStringList mensagens;
    int resposta = mrYes;
};

TEST_P(SalariosMinimos, IncluiRecusaDuplicadoAlteraEExclui)
{
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Registrar Salários Mínimos"));
    ASSERT_TRUE(inclui("sp", 3, 2024, 1640)) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas(), QStringList({"SP 01/03/2024 2024 3 1640.00"}));
    EXPECT_FALSE(tela->edUF->isEnabled());

    // the same state and month again: refused, nothing more stored
    mensagens.clear();
    EXPECT_FALSE(inclui("SP", 3, 2024, 1700));
    EXPECT_TRUE(mensagens.contains("Registro duplicado!")) << mensagens.join('|').toStdString();
    tela->btnCancelClick();
    EXPECT_EQ(linhas(), QStringList({"SP 01/03/2024 2024 3 1640.00"}));

    // a state that is no state (refused by the box that holds it, which has
    // the focus), and a month that is no month
    mensagens.clear();
    EXPECT_FALSE(inclui("S'", 3, 2024, 1700));
    EXPECT_EQ(mensagens, QStringList({"O campo \"UF\" não contém valor válido!"}));
    EXPECT_TRUE(tela->edUF->hasFocus());
    tela->btnCancelClick();
    mensagens.clear();
    EXPECT_FALSE(inclui("RJ", 13, 2024, 1700));
    EXPECT_FALSE(mensagens.isEmpty());
    tela->btnCancelClick();
    ASSERT_TRUE(inclui("BR", 1, 2025, 1518)) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas().size(), 2);

    // a change moves the date with month and year; the state stays
    tela->Lista->btnRefreshClick();
    ASSERT_TRUE(ds->Locate("UF", "SP"));
    tela->btnChangeClick();
    EXPECT_FALSE(tela->edUF->isEnabled());
    ds->SetFieldValue("Mes", 7);
    ASSERT_TRUE(tela->btnSaveClick()) << mensagens.join('|').toStdString();
    EXPECT_EQ(linhas(), QStringList({"BR 01/01/2025 2025 1 1518.00", "SP 01/07/2024 2024 7 1640.00"}));

    // delete asks with the state and the date
    mensagens.clear();
    tela->Lista->btnRefreshClick();
    ASSERT_TRUE(ds->Locate("UF", "SP"));
    resposta = mrNo;
    tela->btnExcludeClick();
    EXPECT_EQ(mensagens, QStringList({"Excluir SP - 01/07/2024?"}));
    EXPECT_EQ(linhas().size(), 2);
    resposta = mrYes;
    tela->btnExcludeClick();
    EXPECT_EQ(linhas(), QStringList({"BR 01/01/2025 2025 1 1518.00"}));
}

// Below the list, the note that points to the import and the link to the
// official values (the list's panel below the grid was hidden, and both
// with it); the link with internet access disabled says how to allow it.
TEST_P(SalariosMinimos, ListaMostraANotaEOLinkDosValores)
{
    kvtest::PastaProgramaTemporaria pasta;
    GravaIni(glbArquivoIni, "Internet", "Desabilitar Acesso", "S");
    tela->close();
    tela = std::make_unique<TfSalariosMinimosRegionais>(nullptr, &dm());
    tela->show();
    QApplication::processEvents();
    auto *nota = tela->findChild<QLabel *>(QStringLiteral("lbNota"));
    ASSERT_TRUE(nota);
    EXPECT_TRUE(nota->isVisible());
    EXPECT_EQ(nota->text(), QString::fromUtf8("Obs.: Veja a opção \"Sistema > Importar Alíquotas e Valores\"."));
    ASSERT_TRUE(tela->linkSM->isVisible());
    EXPECT_EQ(tela->linkSM->text(), QString::fromUtf8("Site para obtenção dos valores"));
    mensagens.clear();
    QTest::mouseClick(tela->linkSM, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.first().startsWith(QString::fromUtf8("Acesso à Internet desabilitado!")))
        << mensagens.first().toStdString();
}

KV_INSTANCIA_DOIS_MOTORES(SalariosMinimos);
