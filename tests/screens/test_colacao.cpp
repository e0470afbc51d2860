// Names are listed as a Brazilian reads them on both engines: letters first,
// case and accents after them ("Ágata, ana, Bruno, Zélia"), through the data
// module's collation and through the list tab's sort.
#include "tests/data/kvBancoTeste.h"

#include "data/kvEditBuffer.h"
#include "foundation/kvDialogos.h"
#include "screens/uListaAba.h"
#include "screens/uPadraoPesquisa.h"

#include <QSqlQuery>

namespace {
class OrdemNomes : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        kvtest::TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &, int p) { return p; });
        QString status;
        ASSERT_TRUE(dm().CriaTabela(QStringLiteral("Municipio"), status)) << status.toStdString();
        int id = 0;
        for (const char *nome : {"Bruno", "Zélia", "ana", "Ágata", "Álvaro", "alberto"})
            ASSERT_TRUE(dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (?, ?, ?)",
                                         {++id, QString::fromUtf8(nome), "SP"}));
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        kvtest::TesteDoisMotores::TearDown();
    }
    const QStringList esperado = {"Ágata", "alberto", "Álvaro", "ana", "Bruno", "Zélia"};
};

class TfListaMunicipios : public TfPadraoPesquisa
{
public:
    explicit TfListaMunicipios(TEditBuffer *ds)
    {
        SetDataSet(ds);
        SelectText() = QStringLiteral(" select Id_Municipio, Nome, UF from Municipio ");
        WhereText() = QStringLiteral(" where Id_Municipio is not null ");
        StartWhereText() = WhereText();
    }
};
} // namespace

TEST_P(OrdemNomes, NomesEmOrdemBrasileira)
{
    QStringList lidos;
    {
        TConsultaBanco q = dm().Executa("select Nome from Municipio order by Nome" + dm().Colacao());
        while (q.next())
            lidos << q.value(0).toString();
    }
    EXPECT_EQ(lidos, esperado);
    // descending is the same order reversed
    lidos.clear();
    {
        TConsultaBanco q = dm().Executa("select Nome from Municipio order by Nome" + dm().Colacao() + " desc");
        while (q.next())
            lidos.prepend(q.value(0).toString());
    }
    EXPECT_EQ(lidos, esperado);
}

TEST_P(OrdemNomes, OrdenarPelaColunaDaLista)
{
    TEditBuffer ds(&dm(), "Municipio", "Municipio", "select Id_Municipio, Nome, UF from Municipio",
                   QStringList{"Id_Municipio"});
    TfListaMunicipios tela(&ds);
    tela.ExecuteQuery();
    ASSERT_EQ(ds.RecordCount(), 6);
    for (const char *ordem : {" order by Nome ", " order by Nome desc "}) {
        tela.Lista->OrderByText = QString::fromLatin1(ordem);
        tela.ExecuteQuery();
        QStringList lidos;
        for (ds.First(); !ds.Eof(); ds.Next())
            lidos << ds.AsString("Nome");
        QStringList e = esperado;
        if (QByteArray(ordem).contains("desc"))
            std::reverse(e.begin(), e.end());
        EXPECT_EQ(lidos, e) << ordem;
    }
    // a numeric column is sorted as numbers, with no collation
    EXPECT_EQ(tela.Lista->OrdemComColacao(" order by Id_Municipio "), " order by Id_Municipio ");
}

KV_INSTANCIA_DOIS_MOTORES(OrdemNomes);
