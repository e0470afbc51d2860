// The documents an employee a run stored waits for, put down with him and
// taken away once written: what a run cut short left undone is named with
// its run, its documents and its employees, made from the same requests as
// the run makes them, and then waited for no more. A request that does not
// read is told, not made up; a run another copy holds now is not told (it
// makes them itself).
#include "tests/reports/documentosTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvExecucaoMes.h"
#include "data/kvExecucaoPendente.h"
#include "foundation/kvArquivos.h"
#include "payroll/uCalculoSalario.h"
#include "reports/kvDocumentosExecucao.h"

#include <QDir>
#include <QSet>

namespace {

class DocumentosPendentesTeste : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
        for (int m : {1, 2, 3})
            kvtest::EmpregadoMensal(dm(), m, QDate(2024, 3, 4), 1500 + 100 * m);
        ASSERT_EQ(ProcessaSalarios(dm(), "2026", "5", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "5")), 3);
    }
    QSet<int> Pendentes()
    {
        QSet<int> r;
        for (const TDocumentosPendentes &d : DocumentosPendentes(dm()))
            r.insert(d.Matricula);
        return r;
    }
};

TEST_P(DocumentosPendentesTeste, NomeadosFeitosComoAExecucaoOsFariaENaoMaisEsperados)
{
    TExecucaoMes execucao(dm(), TExecucaoMes::Salarios, 2026, 5);
    TMarcaExecucao marca(execucao);
    marca.Inicia();
    const auto contracheque = [](int m) {
        return TPedidoDocumento{QStringLiteral("ContrachequeGeralSalario"),
                                {QString::number(m), "2026", "5", "2026", "5", "05/06/2026", QString(),
                                 QStringLiteral("Bom trabalho!\r\nObrigado."), ArgumentoPedido(true),
                                 ArgumentoPedido(false), ArgumentoPedido(false), ArgumentoPedido(false), "0",
                                 ArgumentoPedido(true)}};
    };
    dm().EmTransacao([&] {
        AnotaDocumentos(dm(), execucao, 1, TextoPedidos({contracheque(1)}));
        AnotaDocumentos(dm(), execucao, 2, TextoPedidos({contracheque(2)}));
        AnotaDocumentos(dm(), execucao, 3, QStringLiteral("[{\"metodo\": \"Apaga\"}]"));
    });
    const QList<TDocumentosPendentes> pendentes = DocumentosPendentes(dm());
    ASSERT_EQ(pendentes.size(), 3);
    EXPECT_EQ(pendentes[0].Nome, "Empregado 1 (matrícula 1)");
    EXPECT_EQ(pendentes[0].Descricao, "os salários de 05/2026");
    EXPECT_EQ(PedidosDeTexto(pendentes[1].Pedido).value(0).Argumentos, contracheque(2).Argumentos);
    const QString pasta = RemoveBarra(glbPastaDocumentos);
    EXPECT_EQ(PerguntaDocumentosPendentes(pendentes, pasta),
              "O processamento dos salários de 05/2026 gravou 3 empregados cujos documentos não foram gerados (o "
              "programa foi fechado antes, ou a gravação falhou): 2 documentos (Contracheque Geral) de Empregado 1 "
              "(matrícula 1), Empregado 2 (matrícula 2) e Empregado 3 (matrícula 3).\n\nGerar esses documentos "
              "agora, na pasta " + pasta + "?");

    // made from the requests: the payslips as the run makes them
    EXPECT_EQ(FazDocumentosPendentes(dm(), rave, pendentes),
              "Documentos gerados: 2, na pasta " + pasta +
                  ".\n\nDocumentos não gerados: 1\nOs documentos de Empregado 3 (matrícula 3) não puderam ser lidos: "
                  "processe esse empregado novamente.\n\nOs documentos de 1 empregado continuam não gerados: o "
                  "programa volta a oferecê-los no próximo início.");
    const QStringList pdfs = QDir(pasta).entryList({"*ContrachequeGeral_Salario*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 2) << pdfs.join(' ').toStdString();
    for (int m : {1, 2}) {
        SCOPED_TRACE(m);
        PDF(pasta + "/" + pdfs[m - 1]);
        EXPECT_TRUE(NoPDF(QStringLiteral("Empregado %1").arg(m))) << Texto().toStdString();
        EXPECT_TRUE(NoPDF("Bom trabalho!")) << Texto().toStdString();
    }
    EXPECT_EQ(Pendentes(), QSet<int>({3}));

    // a run a copy holds now makes them itself: not told
    {
        TExecucaoMes emCurso(dm(), TExecucaoMes::Salarios, 2026, 5);
        ASSERT_TRUE(emCurso.Obtem());
        EXPECT_EQ(Pendentes(), QSet<int>());
    }
    EXPECT_EQ(Pendentes(), QSet<int>({3}));

    // the employee stored again without documents waits for none
    dm().EmTransacao([&] { AnotaDocumentos(dm(), execucao, 3, QString()); });
    EXPECT_EQ(Pendentes(), QSet<int>());
}

KV_INSTANCIA_DOIS_MOTORES(DocumentosPendentesTeste);

} // namespace
