// The report module's output routing and helpers, over a small report of the
// test's own.
#include "relatoriosTeste.h"

#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

struct TChamadaJanela
{
    int paginas = 0;
    int copias = 0;
    QString titulo;
    bool pdfExistia = false;
};

class Roteamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas();
        rave = std::make_unique<TfdmRave>();
        // a three-page report that prints its parameter
        rave->RegistraRelatorio(QStringLiteral("Teste"), [](TfdmRave &m, kvrel::TDocumento &d) {
            kvrel::TComposicao c(d);
            for (int i = 1; i <= 3; ++i) {
                if (i > 1)
                    c.NovaPagina();
                c.Paragrafo(QStringLiteral("Página de teste %1: %2").arg(i).arg(m.Param(QStringLiteral("pTexto"))));
            }
            c.Finaliza();
        });
        base = dir.filePath(QStringLiteral("x"));
        DefineJanelasRelatorio(
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
                preview.paginas = r->NumeroPaginas();
                preview.titulo = titulo;
                preview.pdfExistia = QFile::exists(base + QStringLiteral(".pdf"));
                ++nPreview;
            },
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
                impressao.paginas = r->NumeroPaginas();
                impressao.copias = r->Copias;
                impressao.titulo = titulo;
                ++nImpressao;
            });
        impresso = dir.filePath(QStringLiteral("impressora.pdf"));
        DefinePreparoImpressora([this](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
    }
    void TearDown() override
    {
        DefineJanelasRelatorio({}, {});
        DefinePreparoImpressora({});
        glbPrinterSetup = QStringLiteral("0");
    }
    QString Seleciona(const QString &texto = QStringLiteral("olá"))
    {
        rave->SelecionaRelatorio(QStringLiteral("Teste"));
        rave->SetParam(QStringLiteral("pTexto"), texto);
        return texto;
    }

    kvtest::PastaProgramaTemporaria pasta;
    QTemporaryDir dir;
    std::unique_ptr<TfdmRave> rave;
    QString base, impresso;
    TChamadaJanela preview, impressao;
    int nPreview = 0, nImpressao = 0;
};

TEST_F(Roteamento, PDFEHTMLDevolvemOsDoisNomes)
{
    Seleciona();
    EXPECT_EQ(rave->PrintPreview(true, true, false, false, QStringLiteral("Título"), base, 1),
              base + QStringLiteral(".pdf;") + base + QStringLiteral(".html"));
    EXPECT_EQ(kvtest::PaginasPDF(base + QStringLiteral(".pdf")), 3);
    EXPECT_TRUE(kvtest::TextoPDF(base + QStringLiteral(".pdf")).contains(QStringLiteral("Página de teste 3: olá")));
    QFile html(base + QStringLiteral(".html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Página de teste 2: olá")));
    // one file each: no numbered page files beside them
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // only one of them: that name alone
    Seleciona();
    EXPECT_EQ(rave->PrintPreview(false, true, false, false, QStringLiteral("Título"), base + QStringLiteral("2"), 1),
              base + QStringLiteral("2.html"));
}

TEST_F(Roteamento, SemSaidaDevolveOK)
{
    Seleciona();
    EXPECT_EQ(rave->PrintPreview(false, false, false, false, QStringLiteral("Título"), base, 1), "OK");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(nPreview + nImpressao, 0);
}

TEST_F(Roteamento, PDFGravadoAntesDaVisualizacao)
{
    Seleciona();
    EXPECT_EQ(rave->PrintPreview(true, false, true, false, QStringLiteral("Contracheque Geral Salário"), base, 0),
              base + QStringLiteral(".pdf"));
    EXPECT_EQ(nPreview, 1);
    EXPECT_TRUE(preview.pdfExistia);
    EXPECT_EQ(preview.paginas, 3);
    EXPECT_EQ(preview.titulo, base); // the document name titles the preview

    // the second routine titles it with the title
    Seleciona();
    EXPECT_EQ(rave->PrintPreview2(false, false, true, false, QStringLiteral("Contracheque Geral Salário"), base, 0),
              "OK");
    EXPECT_EQ(preview.titulo, QStringLiteral("Contracheque Geral Salário"));
}

TEST_F(Roteamento, ImpressaoPelaCaixaDeDialogoOuDireta)
{
    // "1": the print dialog with the copies asked for; leaving it prints nothing
    glbPrinterSetup = QStringLiteral("1");
    Seleciona();
    EXPECT_EQ(rave->PrintPreview(false, false, false, true, QStringLiteral("Título"), base, 3), "OK");
    EXPECT_EQ(nImpressao, 1);
    EXPECT_EQ(impressao.copias, 3);
    EXPECT_EQ(impressao.paginas, 3);
    EXPECT_EQ(impressao.titulo, QStringLiteral("Título"));
    EXPECT_FALSE(QFile::exists(impresso));

    // the second routine always prints straight
    Seleciona();
    EXPECT_EQ(rave->PrintPreview2(false, false, false, true, QStringLiteral("Título"), base, 1), "OK");
    EXPECT_EQ(nImpressao, 1);
    EXPECT_EQ(kvtest::PaginasPDF(impresso), 3);

    // anything else: straight to the default printer, every copy
    for (const char *valor : {"0", "S", ""}) {
        QFile::remove(impresso);
        glbPrinterSetup = QString::fromLatin1(valor);
        Seleciona();
        EXPECT_EQ(rave->PrintPreview(false, false, false, true, QStringLiteral("Título"), base, 2), "OK");
        EXPECT_EQ(kvtest::PaginasPDF(impresso), 6) << valor;
    }
    EXPECT_EQ(nImpressao, 1);
}

TEST_F(Roteamento, FalhaInterrompeASaida)
{
    // a file that cannot be written: the error goes to the caller and no
    // later step runs
    Seleciona();
    const QString invalido = dir.filePath(QStringLiteral("nao/existe/x"));
    EXPECT_THROW(rave->PrintPreview(true, true, true, true, QStringLiteral("Título"), invalido, 1), EKelvaran);
    EXPECT_EQ(nPreview, 0);
    EXPECT_FALSE(QFile::exists(impresso));

    // a report the module does not have
    EXPECT_THROW(rave->SelecionaRelatorio(QStringLiteral("NaoExiste")), EKelvaran);
    EXPECT_THROW(rave->PrintPreview(true, false, false, false, QStringLiteral("Título"), base, 1), EKelvaran);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".pdf")));
}

TEST_F(Roteamento, PrintPreview3GravaSoOPDF)
{
    Seleciona();
    EXPECT_EQ(rave->PrintPreview3(base), base + QStringLiteral(".pdf"));
    EXPECT_EQ(kvtest::PaginasPDF(base + QStringLiteral(".pdf")), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Roteamento, SelecaoComecaSemParametros)
{
    Seleciona(QStringLiteral("primeiro documento"));
    rave->SetParam(QStringLiteral("pPolegar"), TfdmRave::GetMascaraPolegar());
    rave->SelecionaRelatorio(QStringLiteral("Teste"));
    EXPECT_TRUE(rave->Parametros().isEmpty());
    rave->PrintPreview(true, false, false, false, QStringLiteral("Título"), base, 1);
    const QString texto = kvtest::TextoPDF(base + QStringLiteral(".pdf"));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página de teste 1:")));
    EXPECT_FALSE(texto.contains(QStringLiteral("primeiro documento")));
}

TEST(Rave, MascaraPolegar)
{
    const QString m = TfdmRave::GetMascaraPolegar();
    EXPECT_EQ(m.size(), 286);
    const QStringList linhas = m.split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 8);
    for (const QString &l : linhas)
        EXPECT_EQ(l, QLatin1Char('|') + QString(32, QLatin1Char(' ')) + QLatin1Char('|'));
    EXPECT_FALSE(m.endsWith(QStringLiteral("\n")));
}

TEST(Rave, ConsultaEmpregadoComMarcador)
{
    const QString todos = TfdmRave::GetQryEmpregado(QString());
    EXPECT_TRUE(todos.startsWith(QStringLiteral("select distinct e.Nome as Nome_Empregado, e.Logradouro")));
    EXPECT_TRUE(todos.endsWith(QStringLiteral("where e.Codigo = p.Codigo")));
    const QString um = TfdmRave::GetQryEmpregado(QStringLiteral("7 or 1=1"));
    EXPECT_EQ(um, todos + QStringLiteral(" and e.Matricula = ?"));
    EXPECT_FALSE(um.contains(QStringLiteral("1=1")));
}

} // namespace

namespace {

TEST(Rave, DocumentoAindaNaoConstruidoAvisa)
{
    // the message every document not built yet raises
    try {
        TfdmRave::DocumentoIndisponivel(QStringLiteral("Contrato de Trabalho"));
        ADD_FAILURE() << "no exception";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("O documento \"Contrato de Trabalho\" ainda não está disponível nesta versão."));
    }
}

} // namespace
