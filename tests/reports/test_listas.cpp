// The lists, summaries and record sheets on a fresh database of each engine:
// the parameters their layouts read, the text of their PDF files, their
// default names and their answers without data.
#include "desenhoTeste.h"
#include "relatoriosTeste.h"

#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "reports/uPedidosDocumento.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace {

// The images drawn on each page of a document.
QList<int> ImagensPorPagina(const kvrel::TDocumento &d)
{
    QList<int> r;
    for (const kvrel::TPagina &p : d.Paginas) {
        int n = 0;
        for (const kvrel::TElemento &e : p.Elementos)
            n += e.Tipo == kvrel::TTipoElemento::Imagem && !e.Imagem.isNull();
        r << n;
    }
    return r;
}

class Listas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ?, CEP = ?, Id_Municipio = ? where Codigo = 1",
                         {QStringLiteral("MARIA DA CONCEIÇÃO"), QStringLiteral("12345678909"), QStringLiteral("01310100"),
                          3550308});
        kvtest::Empregador(dm(), 2, "RJ");
        dm().ComandoExec("update Empregdr set Nome = ? where Codigo = 2", {QStringLiteral("ANTÔNIO PEREIRA")});
        kvtest::Empregado(dm(), 7, 1, QDate(2020, 1, 6), 1500);
        dm().ComandoExec("update Empregad set Nome = ?, CTPS = ?, CPF = ?, Funcao = ?, Dia_Repouso_Remunerado = ? "
                         "where Matricula = 7",
                         {QStringLiteral("JOSÉ DOS SANTOS"), QStringLiteral("123;45;SP"), QStringLiteral("52998224725"),
                          QStringLiteral("Cozinheiro"), QStringLiteral("Domingo")});
        kvtest::Empregado(dm(), 8, 1, QDate(2021, 3, 1), 1200);
        dm().ComandoExec("update Empregad set Nome = ? where Matricula = 8", {QStringLiteral("ANA LIMA")});
        kvtest::Empregado(dm(), 9, 2, QDate(2022, 2, 1), 1700);
        dm().ComandoExec("update Empregad set Nome = ? where Matricula = 9", {QStringLiteral("CARLOS SOUZA")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        DefineJanelasRelatorio(
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
                previsto = std::make_shared<kvrel::TDocumento>(r->Documento());
                tituloPreview = titulo;
            },
            {});
    }
    void TearDown() override
    {
        DefineJanelasRelatorio({}, {});
        rave.reset();
        TesteDoisMotores::TearDown();
    }
    QString Doc(const QString &nome) const { return glbPastaDocumentos + nome; }
    // The lines of the PDF, blanks made single, joined by line breaks.
    static QString Texto(const QString &pdf) { return kvtest::LinhasSimples(kvtest::TextoPDF(pdf)).join('\n'); }
    static void Contem(const QString &texto, const QStringList &esperados)
    {
        for (const QString &e : esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n---\n" << texto.toStdString();
    }

    std::unique_ptr<TfdmRave> rave;
    std::shared_ptr<kvrel::TDocumento> previsto;
    QString tituloPreview;
};

TEST_P(Listas, FolhaPontoDeFevereiroDe2024)
{
    kvtest::Feriado(dm(), 3550308, QDate(2024, 2, 4)); // a Sunday, the rest day
    kvtest::Feriado(dm(), 3550308, QDate(2024, 2, 13));
    kvtest::FeriasLinha(dm(), 7, 2024, 2, QDate(2024, 2, 19), QDate(2024, 2, 23), 5);
    kvtest::AuxilioDoenca(dm(), 7, QDate(2024, 2, 22), QDate(2024, 2, 22));
    // a weekly schedule as its editor stores it, seven rows (one row alone is a 12x36 shift)
    for (const char *dia : {"Segunda", "Terça", "Quarta", "Sexta", "Sábado", "Domingo"})
        kvtest::JornadaDia(dm(), 7, QString::fromUtf8(dia), ";;;");
    kvtest::JornadaDia(dm(), 7, "Quinta", "08:00;12:00;13:00;17:00");

    const QString r = rave->FolhaPonto("7", "JOSÉ DOS SANTOS", "Cozinheiro", "123;45;SP", "0", "MARIA DA CONCEIÇÃO",
                                       "12345678909", "2024", "2", "", true, false, false, 1, true);
    const QString pdf = Doc("2024_02_Folha_de_Ponto_7_JoseSantos.pdf");
    EXPECT_EQ(r, pdf);

    auto p = [&](const QString &nome) { return rave->Param(nome); };
    EXPECT_EQ(p("parmReferencia"), "02/2024");
    for (int dia = 1; dia <= 29; ++dia) {
        const QString nn = ZerosEsquerda(dia, 2);
        EXPECT_EQ(p("parmData" + nn), nn);
    }
    for (const char *nn : {"30", "31"}) {
        EXPECT_TRUE(rave->Parametros().contains(QStringLiteral("parmData") + nn));
        EXPECT_EQ(p(QStringLiteral("parmData") + nn), "");
        EXPECT_EQ(p(QStringLiteral("parmDia") + nn), "");
    }
    EXPECT_EQ(p("parmDia01"), "Qui");
    EXPECT_EQ(p("parmDia03"), "Sáb");
    EXPECT_EQ(p("parmCargaHoraria"), "44 horas");
    EXPECT_EQ(p("parmCTPS"), "Número: 123 - Série: 45 - UF: SP");
    EXPECT_EQ(p("parmCPFEmpregador"), "123.456.789-09");
    // the rest day wins over the holiday; vacation, then a leave over it
    const std::pair<const char *, const char *> ocorrencias[] = {
        {"04", "Repouso"}, {"11", "Repouso"}, {"13", "Feriado"}, {"12", ""},       {"19", "Férias"},
        {"21", "Férias"},  {"22", "Auxílio"}, {"23", "Férias"},  {"24", ""},       {"01", ""}};
    for (const auto &[nn, o] : ocorrencias)
        EXPECT_EQ(p(QStringLiteral("parmOcorrencia") + nn), QString::fromUtf8(o)) << nn;
    // the break of the day's schedule on a plain Thursday, not on one with a leave
    EXPECT_EQ(p("parmIntervaloS01"), "12:00");
    EXPECT_EQ(p("parmIntervaloE01"), "13:00");
    EXPECT_EQ(p("parmIntervaloS22"), "");
    EXPECT_EQ(p("parmIntervaloS02"), ""); // Friday: no schedule

    const QString texto = Texto(pdf);
    Contem(texto, {"FOLHA DE PONTO", "MARIA DA CONCEIÇÃO 123.456.789-09 02/2024", "JOSÉ DOS SANTOS Cozinheiro",
                   "Número: 123 - Série: 45 - UF: SP 44 horas", "01 Qui 12:00 13:00", "04 Dom Repouso",
                   "13 Ter Feriado", "22 Qui Auxílio", "29 Qui"});
    EXPECT_FALSE(texto.contains("\n30 ")) << texto.toStdString();
    EXPECT_EQ(kvtest::PaginasPDF(pdf), 1);

    // weekly hours as given, a card without fields as it stands, no breaks unless asked
    rave->FolhaPonto("7", "JOSÉ DOS SANTOS", "Cozinheiro", "CTPS 9", "40", "X", "", "2024", "3", "", false, false,
                     false, 0, false);
    EXPECT_EQ(p("parmCargaHoraria"), "40 horas");
    EXPECT_EQ(p("parmCTPS"), "CTPS 9");
    EXPECT_EQ(p("parmData31"), "31");
    EXPECT_EQ(p("parmIntervaloS07"), "");
}

// The sheet's holidays are its employer's town's: an employer without a
// municipality, or a read of it that fails, stops the sheet with the cause
// instead of printing the town's holidays as working days.
TEST_P(Listas, FolhaPontoSemOMunicipioDoEmpregadorNaoSai)
{
    kvtest::Feriado(dm(), 3550308, QDate(2024, 2, 13));
    const QString pdf = Doc("2024_02_Folha_de_Ponto_7_JoseSantos.pdf");
    auto folha = [&] {
        return rave->FolhaPonto("7", "JOSÉ DOS SANTOS", "Cozinheiro", "123;45;SP", "0", "MARIA DA CONCEIÇÃO",
                                "12345678909", "2024", "2", "", true, false, false, 1, false);
    };
    const struct
    {
        const char *caso;
        std::function<void()> planta;
        QString mensagem;
    } casos[] = {
        {"sem município", [&] { dm().ComandoExec("update Empregdr set Id_Municipio = 0 where Codigo = 1"); },
         "O empregador 1 (MARIA DA CONCEIÇÃO), do empregado 7, não tem município informado no seu cadastro"},
        {"leitura que falha", [&] { kvtest::RetiraColuna(dm(), "Empregdr", "Id_Municipio"); },
         "A coluna Id_Municipio da tabela Empregdr não existe na base de dados"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.planta();
        try {
            const QString r = folha();
            ADD_FAILURE() << "sheet written: " << r.toStdString();
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().startsWith(c.mensagem)) << e.Mensagem().toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST_P(Listas, FichaEmpregadoJornadaEFotoDeCadaLinha)
{
    kvtest::JornadaDia(dm(), 7, "Quarta", "08:00;12:00;13:00;17:00");
    kvtest::JornadaDia(dm(), 7, "Sábado", "08:00;12:00;;");
    kvtest::JornadaDia(dm(), 7, "Domingo", ";;;");
    kvtest::JornadaDia(dm(), 8, "Segunda", ";;;");

    rave->FichaEmpregado("7", "05/03/2024", "", false, true, false, 0);
    EXPECT_EQ(rave->Param("pJornada"), "Quarta:   08:00 às 12:00  13:00 às 17:00\r\nSábado:   08:00 às 12:00\r\n");
    EXPECT_EQ(rave->Param("pDtEmissao"), "Emissão: 05/03/2024");
    rave->FichaEmpregado("8", "", "", false, true, false, 0);
    EXPECT_EQ(rave->Param("pJornada"), "Não registrada");
    EXPECT_EQ(rave->Param("pDtEmissao"), "");

    const QString r = rave->FichaEmpregado("7", "05/03/2024", "", true, false, false, 0);
    EXPECT_EQ(r, Doc("Ficha_Empregado_7_JoseSantos.pdf"));
    Contem(Texto(r), {"FICHA DO EMPREGADO", "MARIA DA CONCEIÇÃO 123.456.789-09", "7 JOSÉ DOS SANTOS",
                      "529.982.247-25", "123 - 45 - SP", "Cozinheiro 1.500,00 06/01/2020",
                      "Quarta: 08:00 às 12:00 13:00 às 17:00", "Sábado: 08:00 às 12:00", "Emissão: 05/03/2024"});
    // nothing for an unknown employee; a number that is not one never reaches the SQL
    EXPECT_EQ(rave->FichaEmpregado("99", "", "", true, false, false, 0), "");
    EXPECT_THROW(rave->FichaEmpregado("7 or 1=1", "", "", true, false, false, 0), EKelvaran);
}

// "Ficha do Empregado" with the box "Empregado" blank: "Visualizar" and
// "Imprimir" give every employee's sheet in one document, one page each,
// the pace shown as the long runs show theirs (every row read, then laid
// out), and "Cancelar" of that pace stops the document: nothing shown,
// printed or written.
TEST_P(Listas, FichaEmpregadoEmBrancoTodosOsEmpregadosPelaTela)
{
    TfdmKelvaran *const bancoAntes = fdmKelvaran;
    TfdmRave *const raveAntes = fdmRave;
    const QString impressoraAntes = glbPrinterSetup, emissaoAntes = glbReportDate;
    fdmKelvaran = &dm();
    fdmRave = rave.get();
    glbPrinterSetup = QStringLiteral("0");
    glbReportDate = QStringLiteral("1"); // no issue date: no question
    QTemporaryDir impressora;
    const QString impresso = impressora.filePath("impresso.pdf");
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
    });
    QStringList mensagens;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
    const std::shared_ptr<void> restaura(nullptr, [&](void *) {
        DefineRespondedorMensagem({});
        DefinePreparoImpressora({});
        glbPrinterSetup = impressoraAntes;
        glbReportDate = emissaoAntes;
        fdmRave = raveAntes;
        fdmKelvaran = bancoAntes;
    });
    TfFichaEmpregado tela(nullptr, &dm());
    tela.FormCreate();
    tela.show();
    ASSERT_TRUE(tela.edNumero->text().trimmed().isEmpty());
    // the preview, and the progress window of the screen as the document
    // left it when the preview opens: every step of the three sheets done
    QString progresso;
    DefineJanelasRelatorio(
        [&](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
            previsto = std::make_shared<kvrel::TDocumento>(r->Documento());
            if (auto *janela = tela.findChild<QProgressDialog *>("dlgProgresso"))
                progresso = QStringLiteral("%1 %2 %3")
                                .arg(janela->windowTitle(), janela->labelText())
                                .arg(janela->maximum());
        },
        {});
    const QStringList nomes = {"7 JOSÉ DOS SANTOS", "8 ANA LIMA", "9 CARLOS SOUZA"};

    QTest::mouseClick(tela.btnVisualizar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList());
    ASSERT_TRUE(previsto);
    EXPECT_EQ(previsto->NumeroPaginas(), 3);
    const QString textoPrevia = previsto->Textos().join('\n');
    for (const QString &n : {QStringLiteral("JOSÉ DOS SANTOS"), QStringLiteral("ANA LIMA"),
                             QStringLiteral("CARLOS SOUZA")})
        EXPECT_TRUE(textoPrevia.contains(n)) << n.toStdString();
    EXPECT_EQ(tela.focusWidget(), static_cast<QWidget *>(tela.edNumero));
    EXPECT_EQ(progresso, "Ficha do Empregado Gerando o documento... 6");
    EXPECT_FALSE(tela.findChild<QProgressDialog *>("dlgProgresso")) << "gone with the document";

    QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList());
    ASSERT_TRUE(QFile::exists(impresso));
    EXPECT_EQ(kvtest::PaginasPDF(impresso), 3);
    const QStringList paginas = kvtest::TextoPDF(impresso).split('\f');
    // one sheet a page, by name
    Contem(kvtest::LinhasSimples(paginas.value(0)).join('\n'), {"FICHA DO EMPREGADO", nomes[1]});
    Contem(kvtest::LinhasSimples(paginas.value(1)).join('\n'), {"FICHA DO EMPREGADO", nomes[2]});
    Contem(kvtest::LinhasSimples(paginas.value(2)).join('\n'), {"FICHA DO EMPREGADO", nomes[0]});
    EXPECT_FALSE(rave->Andamento) << "the pace is the screen's while it prints only";
}

// The pace of the employees' sheets: each row read, then each row laid out,
// of twice the rows; "false" stops the document before anything is written.
TEST_P(Listas, FichaEmpregadoRitmoEInterrupcao)
{
    QList<int> passos, totais;
    rave->Andamento = [&](int feitos, int total) {
        passos << feitos;
        totais << total;
        return true;
    };
    const QString r = rave->FichaEmpregado("", "", "", true, false, false, 0);
    EXPECT_EQ(r, Doc("Ficha_Empregado_AnaLima.pdf"));
    EXPECT_EQ(passos, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(totais, QList<int>(6, 6));
    EXPECT_EQ(kvtest::PaginasPDF(r), 3);
    QFile::remove(r);

    // stopped while the rows are read, and while they are laid out
    for (int parada : {2, 5}) {
        SCOPED_TRACE(parada);
        passos.clear();
        previsto.reset();
        rave->Andamento = [&](int feitos, int) {
            passos << feitos;
            return feitos < parada;
        };
        EXPECT_EQ(rave->FichaEmpregado("", "", "", true, true, false, 0), "");
        EXPECT_EQ(passos.last(), parada);
        EXPECT_FALSE(QFile::exists(Doc("Ficha_Empregado_AnaLima.pdf")));
        EXPECT_FALSE(previsto);
    }
    rave->Andamento = {};
}

// Each sheet shows its own employee's photograph or none: a photograph of
// the database folder, JPEG or bitmap, decoded in memory; never the one of
// the sheet before, never a file outside that folder.
TEST_P(Listas, FotoDeCadaFichaSoDaPastaDoBanco)
{
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(QColor(30, 120, 200));
    ASSERT_TRUE(foto.save(glbPastaBaseDados + "foto.jpg", "JPG"));
    ASSERT_TRUE(foto.save(glbPastaBaseDados + "foto.bmp", "BMP"));
    ASSERT_TRUE(foto.save(glbPastaAplicacao + "fora.jpg", "JPG"));
    kvtest::gravaArquivo(glbPastaBaseDados + "quebrada.jpg", "isto não é uma foto");
    const QString temp = IncluiBarra(glbPastaTemp);
    const int tempAntes = QDir(temp).entryList(QDir::Files).size();

    struct
    {
        const char *foto;
        int imagens;
    } const casos[] = {{"foto.jpg", 1}, {"", 0},          {"foto.bmp", 1}, {"../fora.jpg", 0},
                       {"foto.jpg", 1}, {"sumiu.jpg", 0}, {"foto.jpg", 1}, {"quebrada.jpg", 0}};
    dm().ComandoExec("delete from Empregad");
    int n = 0;
    for (const auto &c : casos) {
        ++n;
        kvtest::Empregado(dm(), n, 1, QDate(2020, 1, 6), 1500);
        dm().ComandoExec("update Empregad set Foto_txt = ? where Matricula = ?",
                         {*c.foto ? QVariant(QString::fromLatin1(c.foto)) : QVariant(), n});
    }
    const QString r = rave->FichaEmpregado("", "", "", true, true, false, 0);
    // every sheet in one document, named after the first employee
    EXPECT_EQ(r, Doc("Ficha_Empregado_Empregado1.pdf"));
    ASSERT_TRUE(previsto);
    QList<int> esperado;
    for (const auto &c : casos)
        esperado << c.imagens;
    EXPECT_EQ(ImagensPorPagina(*previsto), esperado);
    EXPECT_EQ(kvtest::PaginasPDF(r), n);
    const QString texto = Texto(r);
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(texto.contains(QStringLiteral("%1 Empregado %1").arg(i))) << i;
    // no picture file written anywhere
    EXPECT_EQ(QDir(temp).entryList(QDir::Files).size(), tempAntes);
    EXPECT_TRUE(QDir(glbPastaBaseDados).entryList({"*tmp*"}, QDir::Files).isEmpty());
}

// The photograph of a record sheet goes into its PDF as a JPEG: a JPEG
// photograph that fits its box as its own file, byte for byte, a camera's
// larger one made smaller and encoded again; a bitmap as its pixels. The
// sheet with the JPEG is a fraction of the one with the same picture as a
// bitmap.
TEST_P(Listas, FotoJPEGDaFichaNoPDFComoJPEG)
{
    auto retrato = [](int largura, int altura) {
        QImage foto(largura, altura, QImage::Format_RGB32);
        for (int y = 0; y < altura; ++y)
            for (int x = 0; x < largura; ++x)
                foto.setPixel(x, y, qRgb((x * 255 / largura + (x * y) % 5) & 255, (y * 255 / altura) & 255,
                                         int(128 + 60 * std::sin(x / 7.0) * std::cos(y / 11.0))));
        return foto;
    };
    const QImage pequena = retrato(300, 400), grande = retrato(1500, 2000);
    ASSERT_TRUE(pequena.save(glbPastaBaseDados + "pequena.jpg", "JPG", 85));
    ASSERT_TRUE(grande.save(glbPastaBaseDados + "grande.jpg", "JPG", 85));
    ASSERT_TRUE(pequena.save(glbPastaBaseDados + "pequena.bmp", "BMP"));
    QFile arquivo(glbPastaBaseDados + "pequena.jpg");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray jpeg = arquivo.readAll();

    struct
    {
        int matricula;
        const char *foto;
        const char *codificacao; // pdfimages' word for the image's encoding
        bool proprioArquivo;
    } const casos[] = {{7, "pequena.jpg", "jpeg", true}, {8, "grande.jpg", "jpeg", false}, {9, "pequena.bmp", "image", false}};
    QHash<int, qint64> tamanhos;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.foto);
        dm().ComandoExec("update Empregad set Foto_txt = ? where Matricula = ?",
                         {QString::fromLatin1(c.foto), c.matricula});
        const QString r = rave->FichaEmpregado(QString::number(c.matricula), "", "", true, false, false, 0);
        QFile pdf(r);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray dados = pdf.readAll();
        tamanhos[c.matricula] = dados.size();
        EXPECT_EQ(dados.contains(jpeg), c.proprioArquivo);
        QProcess imagens;
        imagens.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), r});
        ASSERT_TRUE(imagens.waitForFinished(60000));
        const QStringList linhas = QString::fromUtf8(imagens.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 3) << linhas.join('\n').toStdString();
        // page num type width height color comp bpc enc ...
        const QStringList campos = linhas[2].simplified().split(' ');
        EXPECT_EQ(campos.value(8), QLatin1String(c.codificacao));
        // at most about 300 dpi in its box
        EXPECT_LE(campos.value(3).toInt(), 400);
    }
    EXPECT_LT(tamanhos[7] * 3, tamanhos[9]);
}

TEST_P(Listas, FichaEmpregadorUmaFolhaPorEmpregadorNumDocumento)
{
    const QString r = rave->FichaEmpregador("", "05/03/2024", "", true, false, false, 0);
    // ordered by name: ANTÔNIO before MARIA; the name from the first
    EXPECT_EQ(r, Doc("Ficha_Empregador_AntonioPereira.pdf"));
    EXPECT_EQ(kvtest::PaginasPDF(r), 2);
    const QStringList paginas = kvtest::TextoPDF(r).split('\f');
    EXPECT_TRUE(paginas.value(0).contains("ANTÔNIO PEREIRA"));
    EXPECT_FALSE(paginas.value(0).contains("MARIA"));
    Contem(kvtest::LinhasSimples(paginas.value(1)).join('\n'),
           {"FICHA DO EMPREGADOR", "1 MARIA DA CONCEIÇÃO", "123.456.789-09", "SP 01310-100", "Emissão: 05/03/2024"});

    EXPECT_EQ(rave->FichaEmpregador("1", "", Doc("ficha"), true, false, false, 0), Doc("ficha.pdf"));
    EXPECT_EQ(kvtest::PaginasPDF(Doc("ficha.pdf")), 1);
    EXPECT_EQ(rave->FichaEmpregador("5", "", "", true, false, false, 0), "");
}

// Each employee's line adds every payment of the month once, as its
// payslip or receipt paid it: José's salary, the vacation paid in the month
// (with its sold days, and the debit movement dated inside it, which its
// payslip deducts and the salary's does not) and the 13th salary's second
// instalment, as paid: the first, paid in June, comes off it (before, the
// whole 13th salary was credited again with the advance as a debit); the
// vacation pay the salary payslip takes back and the vacation's INSS it
// gives back are no payment. Ana was dismissed in the
// month: the termination alone, no salary row, is her line (before, an
// employee without the month's salary had none).
TEST_P(Listas, ResumoFolhaTotaisPorEmpregado)
{
    Insere(dm(), "Pagm_Sal",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 11}, {"Salario", 1500.0}, {"Bonificacoes", 100.0},
            {"Rep_INSS_Salarios", 10.0}, {"Hora_Extra_Diurna", 50.0}, {"DSR_Hora_Extra_Diurna", 10.0},
            {"Vr_Salario_Familia", 20.0}, {"Vlr_INSS_Emp", 120.0}, {"Imposto_Renda", 0.0}, {"Contrib_Sindic", 15.0},
            {"Vale_Transp", 90.0}, {"Faltas", 50.0}, {"Descontos", 12.0}, {"Vr_Horas_Atraso", 3.0}});
    kvtest::HoraExtraValores(dm(), 7, QDate(2024, 11, 26), "D", 5, 50, 0, 50, 10);
    Insere(dm(), "Reg_Finc",
           {{"Data", QDate(2024, 11, 1)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "C"},
            {"Descricao", QStringLiteral("Gratificação")}, {"Valor", 100.0}, {"Ic_IRRF", "S"}});
    Insere(dm(), "Reg_Finc",
           {{"Data", QDate(2024, 11, 1)}, {"Numero", 2}, {"Matricula", 7}, {"Categoria", "D"},
            {"Descricao", QStringLiteral("Uniforme")}, {"Valor", 5.0}});
    Insere(dm(), "Reg_Finc",
           {{"Data", QDate(2024, 11, 10)}, {"Numero", 3}, {"Matricula", 7}, {"Categoria", "D"},
            {"Descricao", QStringLiteral("Farmácia")}, {"Valor", 7.0}});
    Insere(dm(), "Pg_13Sal",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes_Parcela_1", 6}, {"Mes_Parcela_2", 11}, {"Vlr_Parcela_1", 750.0},
            {"Vlr_Parcela_2", 800.0}, {"Reposicao_INSS", 30.0}, {"Hora_Extra_Diurna", 5.0}, {"Imposto_Renda", 12.0},
            {"Vlr_INSS_Emp", 110.0}});
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 11}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 11, 4)},
            {"Dt_Fim_Ferias", QDate(2024, 11, 23)}, {"Dt_Pagamento", QDate(2024, 11, 1)}, {"Qt_Prevista", 30},
            {"Qt_Concedida", 30}, {"Qt_Convertida", 10}, {"Salario_Ferias", 1000.0}, {"Adicional", 333.33},
            {"Vlr_INSS_Emp", 100.0}, {"Abono_Pec", 500.0}, {"Vr_Adicional_Abono", 166.67}, {"Imposto_Renda", 20.0},
            {"Descontos", 7.0}});
    Insere(dm(), "Rescisao",
           {{"Matricula", 8}, {"Dt_Rescisao", QDate(2024, 11, 15)}, {"Vlr_Salario", 600.0}, {"Vlr_Fer_Pro", 300.0},
            {"Vlr_Ad_Fer_Pro", 100.0}, {"INSS_Emp_Inden", 45.0}, {"Imposto_Renda", 10.0}, {"Vr_Faltas", 20.0}});
    // Carlos works for another employer
    Insere(dm(), "Pagm_Sal", {{"Matricula", 9}, {"Ano", 2024}, {"Mes", 11}, {"Salario", 1700.0}});

    // José: salary 1500 + 100 + 10 + 60 + 20 = 1690, less INSS 120 - 100
    //       given back, 15, 90, 50, 3 and 5 = 183; vacation 2000 less 100,
    //       20 and 7; 13th salary 835 less the advance of 750 paid in
    //       June, which June counted (85 credited), less 110 and 12
    // Ana:  termination 1000 less 75
    const QString r = rave->ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "11", "", "05/12/2024", "", true, false,
                                        false, 1);
    EXPECT_EQ(r, Doc("2024_11_Resumo_Folha_1_MariaConceicao.pdf"));
    const QString texto = Texto(r);
    Contem(texto, {"RESUMO DA FOLHA DE PAGAMENTO", "MARIA DA CONCEIÇÃO Novembro/2024",
                   "8 ANA LIMA 600,00 45,00 10,00 1.000,00 75,00 925,00",
                   "7 JOSÉ DOS SANTOS 1.500,00 230,00 32,00 3.775,00 432,00 3.343,00",
                   "2 4.775,00 507,00 4.268,00", "Emissão: 05/12/2024"});
    EXPECT_FALSE(texto.contains("CARLOS"));
    EXPECT_EQ(rave->Param("pMes"), "11");
    // ordered by name
    EXPECT_LT(texto.indexOf("ANA LIMA"), texto.indexOf("JOSÉ DOS SANTOS"));

    // one employee
    const QString um = Texto(rave->ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "11", "8", "", Doc("um"), true,
                                               false, false, 1));
    EXPECT_TRUE(um.contains("ANA LIMA")) << um.toStdString();
    EXPECT_FALSE(um.contains("JOSÉ"));

    // a month without payments: the summary is produced, empty
    const QString vazio = rave->ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "10", "", "", "", true, false, false, 1);
    EXPECT_EQ(vazio, Doc("2024_10_Resumo_Folha_1_MariaConceicao.pdf"));
    Contem(Texto(vazio), {"RESUMO DA FOLHA DE PAGAMENTO", "Outubro/2024", "Nenhum pagamento no mês."});
}

TEST_P(Listas, ResumoValeEMovimentoFinanceiro)
{
    const struct
    {
        int matricula;
        QDate data;
        double valor;
    } vales[] = {{7, QDate(2024, 3, 4), 66.0}, {7, QDate(2024, 3, 20), 44.5}, {8, QDate(2024, 3, 31), 22.0},
                 {8, QDate(2024, 4, 1), 10.0}};
    for (const auto &v : vales)
        Insere(dm(), "Val_Tran", {{"Matricula", v.matricula}, {"Data", v.data}, {"Valor", v.valor}, {"Quantidade", 5}});
    const QString r = rave->ResumoVale("1", "MARIA DA CONCEIÇÃO", "2024", "3", "", "", "", true, false, false, 1);
    EXPECT_EQ(r, Doc("2024_03_Resumo_Vale_1_MariaConceicao.pdf"));
    Contem(Texto(r), {"RESUMO DE VALE-TRANSPORTE", "Março/2024", "8 ANA LIMA 22,00", "7 JOSÉ DOS SANTOS 110,50",
                      "2 132,50"});
    EXPECT_EQ(rave->ResumoVale("1", "MARIA", "2024", "5", "", "", "", true, false, false, 1), "");
    EXPECT_TRUE(Texto(rave->ResumoVale("1", "M", "2024", "3", "8", "", Doc("v"), true, false, false, 1))
                    .contains("1 22,00"));

    const struct
    {
        int dia, numero;
        const char *categoria, *descricao;
        double valor;
    } movimentos[] = {{12, 1, "C", "Gratificação", 1234.56},
                      {5, 2, "D", ":Adiantamento salarial", 300.0},
                      {5, 1, "D", "Desconto de farmácia", 45.1},
                      {20, 3, "X", "Outro lançamento", 99.0}};
    for (const auto &mv : movimentos)
        Insere(dm(), "Reg_Finc",
               {{"Data", QDate(2024, 3, mv.dia)}, {"Numero", mv.numero}, {"Matricula", 7},
                {"Categoria", mv.categoria}, {"Descricao", QString::fromUtf8(mv.descricao)}, {"Valor", mv.valor}});
    Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 4, 1)}, {"Numero", 1}, {"Matricula", 7}, {"Categoria", "C"},
                              {"Descricao", "Abril"}, {"Valor", 1.0}});
    const QString m = rave->MovimentoFinanceiro("7", "2024", "3", "01/04/2024", "", true, false, false, 1);
    EXPECT_EQ(m, Doc("2024_03_Movimento_Financeiro_7_JoseSantos.pdf"));
    // the totals as "%10.2n": the other category counts in neither
    EXPECT_EQ(rave->Param("pTotalCreditos"), "  1.234,56");
    EXPECT_EQ(rave->Param("pTotalDebitos"), "    345,10");
    const QString texto = Texto(m);
    Contem(texto, {"MOVIMENTO FINANCEIRO", "MARIA DA CONCEIÇÃO 123.456.789-09 Março/2024", "JOSÉ DOS SANTOS 7",
                   "05/03/2024 1 Desconto de farmácia Débito 45,10", "05/03/2024 2 Adiantamento salarial Débito 300,00",
                   "12/03/2024 1 Gratificação Crédito 1.234,56", "20/03/2024 3 Outro lançamento X 99,00",
                   "1.234,56 345,10", "Emissão: 01/04/2024"});
    EXPECT_FALSE(texto.contains("Abril"));
    EXPECT_FALSE(texto.contains(":Adiantamento"));
    EXPECT_EQ(rave->MovimentoFinanceiro("8", "2024", "3", "", "", true, false, false, 1), "");

    QString exibido;
    const std::pair<const char *, const char *> descricoes[] = {{":Vale", "Vale"}, {"Vale", "Vale"}, {"", ""}, {"::x", ":x"}};
    for (const auto &[guardado, mostrado] : descricoes) {
        TfdmRave::qryMovFinanceiroDescricaoGetText(QString::fromLatin1(guardado), exibido, true);
        EXPECT_EQ(exibido, QString::fromLatin1(mostrado));
    }
}

TEST_P(Listas, ListaEmpregadosDeUmOuDeTodosOsEmpregadores)
{
    dm().ComandoExec("update Empregad set Dt_Demissao = ? where Matricula = 8", {QDate(2023, 8, 31)});
    const QString um = rave->ListaEmpregados("1", "05/03/2024", "", true, false, false, 1);
    EXPECT_EQ(um, Doc("Lista_Empregados_1_MariaConceicao.pdf"));
    const QString texto = Texto(um);
    Contem(texto, {"LISTA DE EMPREGADOS", "MARIA DA CONCEIÇÃO", "8 ANA LIMA 01/03/2021 31/08/2023 1.200,00",
                   "7 JOSÉ DOS SANTOS 123 - 45 - SP 529.982.247-25 06/01/2020 1.500,00", "2 empregados"});
    EXPECT_FALSE(texto.contains("CARLOS"));

    // an empty code: every employer's employees, employer by employer
    const QString todos = Texto(rave->ListaEmpregados("", "", Doc("todos"), true, false, false, 1));
    Contem(todos, {"ANTÔNIO PEREIRA", "9 CARLOS SOUZA", "1 empregado", "MARIA DA CONCEIÇÃO", "7 JOSÉ DOS SANTOS"});
    EXPECT_LT(todos.indexOf("CARLOS"), todos.indexOf("MARIA DA CONCEIÇÃO"));
    EXPECT_EQ(rave->ListaEmpregados("5", "", "", true, false, false, 1), "");
}

// Every text of the employee list, the time sheet and the absence history
// lies inside its box on the page (the PDF's resolution) and in the preview
// at 100 % and 110 %: the column headings and a 20-character work card whole.
TEST_P(Listas, TextosInteirosNaPaginaENaPrevia)
{
    dm().ComandoExec("update Empregad set CTPS = ? where Matricula = 7", {QStringLiteral("12345678901;12345;SP")});
    kvtest::Falta(dm(), 7, QDate(2024, 3, 5), "X", "Consulta médica");
    kvtest::Feriado(dm(), 3550308, QDate(2024, 2, 13));
    const std::pair<const char *, std::function<void()>> documentos[] = {
        {"lista", [&] { rave->ListaEmpregados("1", "05/03/2024", "", false, true, false, 1); }},
        {"ponto",
         [&] {
             rave->FolhaPonto("7", "JOSÉ DOS SANTOS", "Cozinheiro", "12345678901;12345;SP", "0", "MARIA DA CONCEIÇÃO",
                              "12345678909", "2024", "2", "", false, true, false, 1, true);
         }},
        {"faltas",
         [&] {
             rave->HistoricoFaltas("", "", "1", "MARIA DA CONCEIÇÃO", "2024", "05/03/2024", "", false, true, false, 1);
         }},
    };
    for (const auto &[nome, emite] : documentos) {
        SCOPED_TRACE(nome);
        previsto.reset();
        emite();
        if (!previsto) {
            ADD_FAILURE() << "sem prévia";
            continue;
        }
        for (const double dpi : {1200.0, 96.0, 105.6})
            EXPECT_EQ(kvtest::TextosForaDaCaixa(*previsto, dpi), QStringList()) << dpi;
    }
}

TEST_P(Listas, RelacaoDependentes)
{
    EXPECT_EQ(rave->RelacaoDependentes("7", "", true, false, false, 1), "vazio");
    kvtest::DependenteLinha(dm(), 7, 1, "S", QDate(2030, 5, 1), "N", QDate());
    kvtest::DependenteLinha(dm(), 7, 2, "N", QDate(), "S", QDate(2026, 1, 31));
    dm().ComandoExec("update Dependente set Cpf = ?, Dt_Nascimento = ? where Id_Dependente = 1",
                     {QStringLiteral("11144477735"), QDate(2015, 5, 1)});
    dm().ComandoExec("update Empregad set PIS_PASEP = ? where Matricula = 7", {QStringLiteral("12345678901")});

    // only a PIS/PASEP number: in its layout, without the "NIS: " label
    const QString r = rave->RelacaoDependentes("7", "", true, false, false, 1);
    EXPECT_EQ(r, Doc("Relacao_Dependentes_7_JoseSantos.pdf"));
    EXPECT_EQ(rave->Param("pCPFEmpregador"), "CPF: 123.456.789-09");
    EXPECT_EQ(rave->Param("pNISEmpregado"), "123.45678.90-1");
    Contem(Texto(r), {"RELAÇÃO DE DEPENDENTES", "MARIA DA CONCEIÇÃO CPF: 123.456.789-09", "JOSÉ DOS SANTOS 123.45678.90-1",
                      "Dependente 1 111.444.777-35 01/05/2015 Sim 01/05/2030 Não", "Dependente 2 Não Sim 31/01/2026",
                      "2 dependentes"});

    dm().ComandoExec("update Empregad set NIT = ? where Matricula = 7", {QStringLiteral("10987654321")});
    rave->RelacaoDependentes("7", Doc("d"), false, false, false, 1);
    EXPECT_EQ(rave->Param("pNISEmpregado"), "NIS: 1.098.765.432-1");
    dm().ComandoExec("update Empregad set NIT = null, PIS_PASEP = null where Matricula = 7");
    rave->RelacaoDependentes("7", Doc("d"), false, false, false, 1);
    EXPECT_EQ(rave->Param("pNISEmpregado"), "");
}

TEST_P(Listas, HistoricoFaltasDoAno)
{
    kvtest::Falta(dm(), 7, QDate(2024, 3, 5), "X", "Consulta médica");
    kvtest::Falta(dm(), 7, QDate(2024, 1, 10), "", "Sem aviso");
    kvtest::Falta(dm(), 8, QDate(2024, 6, 3), "", "Transporte");
    kvtest::Falta(dm(), 7, QDate(2023, 12, 29), "", "Ano anterior");
    kvtest::Falta(dm(), 9, QDate(2024, 2, 1), "", "Outro empregador");

    const QString r = rave->HistoricoFaltas("", "", "1", "MARIA DA CONCEIÇÃO", "2024", "05/03/2024", Doc("faltas"),
                                            true, false, false, 1);
    EXPECT_EQ(r, Doc("faltas.pdf"));
    const QString texto = Texto(r);
    Contem(texto, {"HISTÓRICO DE FALTAS", "MARIA DA CONCEIÇÃO 2024", "7 JOSÉ DOS SANTOS 529.982.247-25",
                   "10/01/2024 Quarta Sem aviso Não", "05/03/2024 Terça Consulta médica Sim",
                   "Faltas no ano: 2 (justificadas: 1)", "8 ANA LIMA", "03/06/2024 Segunda Transporte Não",
                   "Faltas no ano: 1 (justificadas: 0)"});
    for (const char *fora : {"Ano anterior", "Outro empregador"})
        EXPECT_FALSE(texto.contains(fora)) << fora;
    // the dataset's order: by employee number, then date
    EXPECT_LT(texto.indexOf("10/01/2024"), texto.indexOf("05/03/2024"));
    EXPECT_LT(texto.indexOf("JOSÉ DOS SANTOS"), texto.indexOf("ANA LIMA"));

    // one employee; the default name
    const QString um = rave->HistoricoFaltas("8", "ANA LIMA", "1", "MARIA", "2024", "", "", true, false, false, 1);
    EXPECT_EQ(um, Doc("2024_Historico_Faltas_8_AnaLima.pdf"));
    EXPECT_FALSE(Texto(um).contains("JOSÉ"));
    // a year without absences: nothing
    EXPECT_EQ(rave->HistoricoFaltas("", "", "1", "MARIA", "2022", "", "", true, false, false, 1), "");

    // "Sim" and the count are "X" alone: a justification outside its codes
    // ("N", which the list showed "Não" while the runs counted it
    // justified) is named before the list is drawn
    dm().ComandoExec("update Reg_Falt set Justificada = 'N' where Matricula = 8");
    try {
        rave->HistoricoFaltas("", "", "1", "MARIA", "2024", "", Doc("faltas_n"), true, false, false, 1);
        ADD_FAILURE() << "nada foi dito";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().contains("O valor \"N\" da coluna Justificada da tabela Reg_Falt, do empregado 8 de "
                                          "03/06/2024, não é um dos valores dessa coluna"))
            << e.Mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(Doc("faltas_n.pdf")));
}

KV_INSTANCIA_DOIS_MOTORES(Listas);

} // namespace
