// The preview window, the print dialog and the issue-date dialog, offscreen.
#include "relatoriosTeste.h"

#include "foundation/kvDialogos.h"
#include "foundation/kvArquivos.h"
#include "foundation/uGlobal.h"
#include "components/qxEdit.h"
#include "reports/uPreviewRave.h"
#include "reports/uPrinterRave.h"
#include "reports/uReportDate.h"
#include "reports/udmRave.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

std::shared_ptr<kvrel::TDocumento> TresPaginas()
{
    auto d = std::make_shared<kvrel::TDocumento>();
    d->Titulo = QStringLiteral("Três páginas");
    kvrel::TComposicao c(*d);
    for (int i = 1; i <= 3; ++i) {
        if (i > 1)
            c.NovaPagina();
        c.Paragrafo(QStringLiteral("Conteúdo da página %1").arg(i), kvrel::TFonte{14, true});
    }
    c.Finaliza();
    return d;
}

class Janelas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CriaPastas();
        LeConfiguracoes();
        impresso = dir.filePath(QStringLiteral("impresso.pdf"));
        DefinePreparoImpressora([this](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return padrao;
        });
    }
    void TearDown() override
    {
        DefinePreparoImpressora({});
        DefineRespondedorMensagem({});
        TfPreviewRave::DefinePerguntaArquivo({});
        delete fPreviewRave.data();
    }
    TfPreviewRave *Preview(std::shared_ptr<kvrel::TDocumento> d = TresPaginas())
    {
        fPreviewRave = new TfPreviewRave(nullptr, std::make_unique<TRelatorioMemoria>(d), QStringLiteral("Recibo de Férias"));
        return fPreviewRave;
    }
    template <typename T> T *Filho(QWidget *w, const char *nome)
    {
        T *c = w->findChild<T *>(QLatin1String(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }

    kvtest::PastaProgramaTemporaria pasta;
    QTemporaryDir dir;
    QString impresso;
    QStringList mensagens;
};

TEST_F(Janelas, PreviewPaginaEAmplia)
{
    TfPreviewRave *p = Preview();
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Relatório: Recibo de Férias"));
    EXPECT_EQ(p->Titulo, QStringLiteral("ReciboFerias"));
    auto *lb = Filho<QLabel>(p, "lbPagina");
    auto *edPagina = Filho<QSpinBox>(p, "edPagina");
    EXPECT_EQ(lb->text(), QStringLiteral("   Página 1 de 3"));
    EXPECT_EQ(edPagina->maximum(), 3);

    QTest::mouseClick(Filho<QToolButton>(p, "btnAnterior"), Qt::LeftButton);
    EXPECT_EQ(p->PaginaAtual(), 1);
    QTest::mouseClick(Filho<QToolButton>(p, "btnProxima"), Qt::LeftButton);
    EXPECT_EQ(lb->text(), QStringLiteral("   Página 2 de 3"));
    QTest::mouseClick(Filho<QPushButton>(p, "sbUltima"), Qt::LeftButton);
    EXPECT_EQ(p->PaginaAtual(), 3);
    QTest::mouseClick(Filho<QToolButton>(p, "btnProxima"), Qt::LeftButton);
    EXPECT_EQ(lb->text(), QStringLiteral("   Página 3 de 3"));
    QTest::mouseClick(Filho<QToolButton>(p, "btnPrimeira"), Qt::LeftButton);
    EXPECT_EQ(p->PaginaAtual(), 1);

    // typed pages: one inside the document is shown, 0 and 4 give the current page back
    p->show();
    edPagina->setFocus();
    edPagina->clear();
    QTest::keyClicks(edPagina, QStringLiteral("2"));
    QTest::keyClick(edPagina, Qt::Key_Return);
    EXPECT_EQ(p->PaginaAtual(), 2);
    for (const char *texto : {"0", "4"}) {
        edPagina->clear();
        QTest::keyClicks(edPagina, QLatin1String(texto));
        Filho<QSpinBox>(p, "edZoom")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(p->PaginaAtual(), 2) << texto;
        EXPECT_EQ(edPagina->value(), 2) << texto;
        edPagina->setFocus();
    }

    // zoom in stops at 200, zoom out at 25 or just below
    auto *edZoom = Filho<QSpinBox>(p, "edZoom");
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(Filho<QToolButton>(p, "btnAumentar"), Qt::LeftButton);
    EXPECT_EQ(p->Zoom(), 200);
    EXPECT_EQ(edZoom->value(), 200);
    for (int i = 0; i < 30; ++i)
        QTest::mouseClick(Filho<QPushButton>(p, "sbDiminuir"), Qt::LeftButton);
    EXPECT_LE(p->Zoom(), 25);
    EXPECT_GT(p->Zoom(), 25 - 10);
    // the page image follows the zoom
    edZoom->setValue(100);
    const int largura100 = Filho<QLabel>(p, "imgPagina")->width();
    edZoom->setValue(50);
    EXPECT_NEAR(Filho<QLabel>(p, "imgPagina")->width(), largura100 / 2, 2);
}

TEST_F(Janelas, PreviewDeUmaPagina)
{
    auto d = std::make_shared<kvrel::TDocumento>();
    kvrel::TComposicao c(*d);
    c.Paragrafo(QStringLiteral("Única"));
    c.Finaliza();
    TfPreviewRave *p = Preview(d);
    p->ProximaPagina();
    p->PaginaAnterior();
    EXPECT_EQ(Filho<QLabel>(p, "lbPagina")->text(), QStringLiteral("   Página 1 de 1"));
}

TEST_F(Janelas, PreviewSalvaPDFEHTML)
{
    TfPreviewRave *p = Preview();
    QStringList oferecidos;
    QString resposta = dir.filePath(QStringLiteral("salvo.pdf"));
    TfPreviewRave::DefinePerguntaArquivo([&](const QString &sugerido, const QString &) {
        oferecidos << sugerido;
        return resposta;
    });
    QTest::mouseClick(Filho<QToolButton>(p, "btnSalvarPDF"), Qt::LeftButton);
    EXPECT_EQ(kvtest::PaginasPDF(resposta), 3);
    EXPECT_TRUE(kvtest::TextoPDF(resposta).contains(QStringLiteral("Conteúdo da página 3")));
    resposta = dir.filePath(QStringLiteral("salvo.html"));
    p->SalvarHTML();
    QFile f(resposta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Conteúdo da página 2")));
    EXPECT_EQ(oferecidos, (QStringList{glbPastaDocumentos + "ReciboFerias.pdf", glbPastaDocumentos + "ReciboFerias.html"}));
    // a cancelled dialog writes nothing
    resposta.clear();
    p->SalvarPDF();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A document written to a file is previewed under its path: saving offers
// the document's own name, as the report module made it, in the documents
// folder.
TEST_F(Janelas, PreviewDeArquivoOfereceONomeDoDocumento)
{
    fPreviewRave = new TfPreviewRave(nullptr, std::make_unique<TRelatorioMemoria>(TresPaginas()),
                                     glbPastaDocumentos + "2026_11_ContrachequeGeral_Salario_JoseSantosFerreira");
    QString oferecido;
    TfPreviewRave::DefinePerguntaArquivo([&](const QString &sugerido, const QString &) {
        oferecido = sugerido;
        return QString();
    });
    fPreviewRave->SalvarPDF();
    EXPECT_EQ(oferecido, glbPastaDocumentos + "2026_11_ContrachequeGeral_Salario_JoseSantosFerreira.pdf");
}

// "Print to file" chosen in the printer setup: the print goes to that PDF.
TEST_F(Janelas, ImpressaoParaArquivoPDFEscolhidoNasOpcoes)
{
    Preview();
    fPrinterRave = new TfPrinterRave(fPreviewRave);
    const QString escolhido = dir.filePath(QStringLiteral("escolhido.pdf"));
    TfPrinterRave::DefineEscolhaImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(escolhido);
        return true;
    });
    QTest::mouseClick(fPrinterRave->findChild<QPushButton *>(QStringLiteral("btnOpcoes")), Qt::LeftButton);
    TfPrinterRave::DefineEscolhaImpressora({});
    EXPECT_TRUE(fPrinterRave->edImpressora->text().endsWith(escolhido)) << fPrinterRave->edImpressora->text().toStdString();
    QTest::mouseClick(fPrinterRave->findChild<QPushButton *>(QStringLiteral("btnImprimir")), Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(kvtest::PaginasPDF(escolhido), 3);
    EXPECT_FALSE(QFile::exists(impresso)) << "the file chosen, not the printer";
    delete fPrinterRave.data();
}

TEST_F(Janelas, DialogosCentradosNaJanelaPrincipal)
{
    QMainWindow principal;
    principal.setGeometry(200, 100, 900, 600);
    principal.show();
    const QPoint centro = principal.frameGeometry().center();
    Preview();
    fPrinterRave = new TfPrinterRave(fPreviewRave);
    EXPECT_LE((fPrinterRave->frameGeometry().center() - centro).manhattanLength(), 2);
    delete fPrinterRave.data();

    glbReportDate = QStringLiteral("3");
    QPoint centroData;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(fReportDate);
        centroData = fReportDate->frameGeometry().center();
        fReportDate->close();
    });
    EXPECT_FALSE(DataEmissaoRelatorio());
    EXPECT_LE((centroData - centro).manhattanLength(), 2);
}

TEST_F(Janelas, DialogoDeImpressao)
{
    Preview();
    fPrinterRave = new TfPrinterRave(fPreviewRave);
    TfPrinterRave *d = fPrinterRave;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Imprimir"));
    if (ImpressoraPadrao().isEmpty()) {
        EXPECT_EQ(d->edImpressora->text(), QStringLiteral("Não há impressora instalada!"));
    }
    EXPECT_TRUE(d->rbTodas->isChecked());
    EXPECT_EQ(d->edSelecao->text(), QStringLiteral("1-1"));
    EXPECT_EQ(d->edDe->text(), QStringLiteral("1"));
    EXPECT_EQ(d->edAte->text(), QStringLiteral("9999"));
    EXPECT_EQ(d->edCopias->value(), 1);

    auto imprime = [&] {
        QFile::remove(impresso);
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnImprimir")), Qt::LeftButton);
        return QFile::exists(impresso) ? kvtest::TextoPDF(impresso).split(QLatin1Char('\f')) : QStringList();
    };
    // "Todas": the whole document
    EXPECT_EQ(imprime().size() - 1, 3);
    // pages 2 to 3, two copies
    d->rbPaginas->setChecked(true);
    d->edDe->setText(QStringLiteral("2"));
    d->edAte->setText(QStringLiteral("3"));
    d->edCopias->setValue(2);
    QStringList paginas = imprime();
    ASSERT_EQ(paginas.size() - 1, 4);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("página 2")));
    EXPECT_TRUE(paginas[2].contains(QStringLiteral("página 2")));
    // "Todas" again after that: the whole document once more
    d->rbTodas->setChecked(true);
    d->edCopias->setValue(1);
    EXPECT_EQ(imprime().size() - 1, 3);
    // a selection
    d->rbSelecao->setChecked(true);
    d->edSelecao->setText(QStringLiteral("1,3"));
    paginas = imprime();
    ASSERT_EQ(paginas.size() - 1, 2);
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("página 3")));
    // a page box that is not a number: the message, nothing printed, the dialog stays
    d->rbPaginas->setChecked(true);
    d->edDe->setText(QStringLiteral("x"));
    EXPECT_TRUE(imprime().isEmpty());
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("O campo \"Páginas\" não contém valor válido!")});
    delete fPrinterRave.data();
}

TEST_F(Janelas, RoteamentoComCaixaDeImpressaoLiberaAsJanelas)
{
    InstalaJanelasRelatorio();
    TfdmRave rave;
    rave.RegistraRelatorio(QStringLiteral("Tres"), [](TfdmRave &, kvrel::TDocumento &d) { d = *TresPaginas(); });
    rave.SelecionaRelatorio(QStringLiteral("Tres"));
    glbPrinterSetup = QStringLiteral("1");
    int copias = 0;
    bool previewOculto = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(fPrinterRave);
        ASSERT_TRUE(fPreviewRave);
        previewOculto = !fPreviewRave->isVisible();
        copias = fPrinterRave->edCopias->value();
        QTest::mouseClick(fPrinterRave->findChild<QPushButton *>(QStringLiteral("btnImprimir")), Qt::LeftButton);
        QTest::mouseClick(fPrinterRave->findChild<QPushButton *>(QStringLiteral("btnSair")), Qt::LeftButton);
    });
    EXPECT_EQ(rave.PrintPreview(false, false, false, true, QStringLiteral("Título"), dir.filePath("x"), 2), "OK");
    glbPrinterSetup = QStringLiteral("0");
    EXPECT_EQ(copias, 2);
    EXPECT_TRUE(previewOculto);
    EXPECT_EQ(kvtest::PaginasPDF(impresso), 6);
    EXPECT_TRUE(fPrinterRave.isNull());
    EXPECT_TRUE(fPreviewRave.isNull());

    // the preview: Esc closes it and it is released
    bool aberto = false;
    QTimer::singleShot(0, [&] {
        aberto = fPreviewRave && fPreviewRave->isVisible();
        if (fPreviewRave)
            QTest::keyClick(fPreviewRave, Qt::Key_Escape);
    });
    rave.SelecionaRelatorio(QStringLiteral("Tres"));
    EXPECT_EQ(rave.PrintPreview(false, false, true, false, QStringLiteral("Título"), dir.filePath("x"), 0), "OK");
    EXPECT_TRUE(aberto);
    EXPECT_TRUE(fPreviewRave.isNull());
    DefineJanelasRelatorio({}, {});
}

// ---- issue date ------------------------------------------------------------------------

TEST_F(Janelas, DataEmissaoSemDialogo)
{
    glbReportDate = QStringLiteral("1");
    EXPECT_EQ(DataEmissaoRelatorio(), QString());
    for (const char *v : {"2", "0", "x"}) {
        glbReportDate = QLatin1String(v);
        EXPECT_EQ(DataEmissaoRelatorio(), QDate::currentDate().toString("dd/MM/yyyy")) << v;
    }
}

// The dialog ends by "OK", which takes the date and stores the rule chosen,
// or by "Cancelar", Esc or its close box, which make no document and change
// no setting. (Its only button was "Sair", and every way out made the
// document.)
TEST_F(Janelas, DataEmissaoPeloDialogo)
{
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    enum TSaida { OK, Cancelar, Esc, Fechar };
    struct
    {
        const char *opcao; // "" none
        TSaida saida;
        const char *depois;
        bool gravado;
    } const casos[] = {
        {"rbSemData", OK, "1", true},      {"rbDataAplicativo", OK, "2", true}, {"rbSolicitarData", OK, "3", true},
        {"", OK, "3", true},               {"rbSemData", Cancelar, "3", false}, {"rbSemData", Esc, "3", false},
        {"rbSemData", Fechar, "3", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + " " + std::to_string(int(c.saida)));
        glbReportDate = QStringLiteral("3");
        QFile::remove(glbArquivoIni);
        QString nota;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(fReportDate && QTest::qWaitForWindowActive(fReportDate.data()));
            EXPECT_EQ(fReportDate->windowTitle(), QStringLiteral("Data de Emissão do Documento"));
            EXPECT_EQ(fReportDate->edDtEmissao->text(), hoje);
            EXPECT_FALSE(fReportDate->rbSemData->isChecked() || fReportDate->rbDataAplicativo->isChecked() ||
                         fReportDate->rbSolicitarData->isChecked());
            EXPECT_EQ(fReportDate->btnOK->text(), QStringLiteral("OK"));
            EXPECT_EQ(fReportDate->btnCancelar->text(), QStringLiteral("Cancelar"));
            nota = fReportDate->mmAtencao->toPlainText();
            QTest::mouseClick(fReportDate->edDtEmissao, Qt::LeftButton);
            fReportDate->edDtEmissao->selectAll();
            QTest::keyClicks(fReportDate->edDtEmissao, QStringLiteral("05062024"));
            if (*c.opcao) {
                auto *opcao = fReportDate->findChild<QRadioButton *>(QLatin1String(c.opcao));
                QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(8, opcao->height() / 2));
            }
            switch (c.saida) {
            case OK: QTest::mouseClick(fReportDate->btnOK, Qt::LeftButton); break;
            case Cancelar: QTest::mouseClick(fReportDate->btnCancelar, Qt::LeftButton); break;
            case Esc: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
            case Fechar: fReportDate->close(); break;
            }
        });
        const std::optional<QString> data = DataEmissaoRelatorio();
        EXPECT_EQ(data, c.saida == OK ? std::optional<QString>(QStringLiteral("05/06/2024")) : std::nullopt);
        EXPECT_EQ(glbReportDate, QLatin1String(c.depois));
        EXPECT_EQ(QFile::exists(glbArquivoIni), c.gravado);
        if (c.gravado) {
            QString gravado;
            LeIni(glbArquivoIni, "Preferences", "ReportDate", "", gravado);
            EXPECT_EQ(gravado, QLatin1String(c.depois));
        }
        EXPECT_TRUE(fReportDate.isNull());
        EXPECT_TRUE(nota.startsWith(QStringLiteral("ATENÇÃO!\nPara evitar essa janela")));
        EXPECT_TRUE(nota.contains(QStringLiteral("defina sua  preferência na seção \n\"Relatórios (documentos)\"")));
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    glbReportDate = QStringLiteral("3");
}

// A date of a year the program cannot mean ("01/01/1899") is refused by "OK"
// with the message every date box gives, and the dialog stays for the
// correction; nothing was made with it. (It went on to print.)
TEST_F(Janelas, DataEmissaoRecusadaFicaNoDialogo)
{
    glbReportDate = QStringLiteral("3");
    QStringList vistas;
    QTimer::singleShot(0, [&] {
        if (!fReportDate || !QTest::qWaitForWindowActive(fReportDate.data())) {
            ADD_FAILURE() << "sem a janela da data";
            if (fReportDate)
                fReportDate->close();
            return;
        }
        QTest::mouseClick(fReportDate->edDtEmissao, Qt::LeftButton);
        fReportDate->edDtEmissao->selectAll();
        QTest::keyClicks(fReportDate->edDtEmissao, QStringLiteral("01011899"));
        QTest::mouseClick(fReportDate->btnOK, Qt::LeftButton);
        vistas = mensagens;
        EXPECT_TRUE(fReportDate->isVisible());
        EXPECT_TRUE(fReportDate->edDtEmissao->hasFocus());
        fReportDate->edDtEmissao->selectAll();
        QTest::keyClicks(fReportDate->edDtEmissao, QStringLiteral("02012025"));
        QTest::mouseClick(fReportDate->btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(DataEmissaoRelatorio(), std::optional<QString>(QStringLiteral("02/01/2025")));
    EXPECT_EQ(vistas, QStringList{QStringLiteral("O campo \"Data de Emissão\" não aceita \"01/01/1899\": não é uma "
                                                 "data válida!")});
}

} // namespace
