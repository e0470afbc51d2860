// The information screens: texts loaded from the files shipped beside the
// program (or the built-in ones), "Sem texto disponível..." when a file is
// missing, the version-history font kept in the settings, the about box,
// and printing to a PDF file.
#include "app/uHistoricoVersao.h"
#include "app/uLeiame.h"
#include "app/uLicenca.h"
#include "app/uSobre.h"
#include "components/qxDialogoFonte.h"
#include "components/qxGradient.h"
#include "app/uSolucionandoProblemas.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct Ambiente
{
    Ambiente()
    {
        CriaPastas();
        LeConfiguracoes();
        DefineRespondedorMensagem([this](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
        });
        // every print goes to a PDF file of the test
        DefineFabricaImpressora([this] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf());
            return p;
        });
    }
    ~Ambiente()
    {
        DefineFabricaImpressora({});
        DefineRespondedorMensagem({});
    }
    QString pdf() const { return pasta.caminho() + QStringLiteral("impressao.pdf"); }
    kvtest::PastaProgramaTemporaria pasta;
    QStringList mensagens;
    int resposta = mrYes;
};

// The PDF's document title as Qt writes it (UTF-16, big-endian).
bool pdfTemTitulo(const QByteArray &pdf, const QString &titulo)
{
    QByteArray utf16;
    for (QChar c : titulo) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return pdf.contains(utf16) || pdf.contains(titulo.toUtf8());
}

int paginasPdf(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

void clica(QWidget &w, const char *nome)
{
    auto *b = w.findChild<QPushButton *>(QString::fromLatin1(nome));
    ASSERT_NE(b, nullptr) << nome;
    QTest::mouseClick(b, Qt::LeftButton);
}

QString textoTela(QWidget &w)
{
    return w.findChild<QTextEdit *>(QStringLiteral("richTexto"))->toPlainText();
}
} // namespace

TEST(Informacao, TextFilesShowPrintOrSayThereIsNoText)
{
    struct Caso
    {
        const char *nome;
        std::function<TfTextoInformacao *()> cria;
        std::function<QString()> arquivo;
        const char *titulo;
    };
    const Caso casos[] = {
        {"licenca", [] { return new TfLicenca; }, [] { return TfLicenca::ArquivoTexto(); }, "Termo de Licenciamento: "},
        {"leiame", [] { return new TfLeiame; }, [] { return TfLeiame::ArquivoTexto(); }, "Informações Gerais: "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Ambiente amb;
        glbProductName = QStringLiteral("Lartavo");
        {
            QPointer<TfTextoInformacao> tela = c.cria();
            tela->show();
            EXPECT_EQ(textoTela(*tela), QStringLiteral("Sem texto disponível..."));
            tela->close();
        }
        // a long text: several printed pages
        QByteArray html = "<html><body><h1>T\xc3\xadtulo do texto</h1>";
        for (int i = 0; i < 150; ++i)
            html += "<p>Par\xc3\xa1grafo " + QByteArray::number(i) + "</p>";
        html += "</body></html>";
        kvtest::gravaArquivo(c.arquivo(), html);
        QPointer<TfTextoInformacao> tela = c.cria();
        tela->show();
        EXPECT_TRUE(textoTela(*tela).startsWith(QStringLiteral("Título do texto")));
        EXPECT_TRUE(textoTela(*tela).contains(QStringLiteral("Parágrafo 149")));
        clica(*tela, "btnImprimir");
        EXPECT_TRUE(amb.mensagens.isEmpty()) << amb.mensagens.join('|').toStdString();
        const QByteArray pdf = kvtest::leArquivo(amb.pdf());
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_TRUE(pdfTemTitulo(pdf, QString::fromUtf8(c.titulo) + QStringLiteral("Lartavo")));
        EXPECT_GE(paginasPdf(pdf), 2);
        clica(*tela, "btnSair");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tela.isNull());
    }
}

TEST(Informacao, TroubleshootingFileOfTheHelpFolderReplacesTheBuiltInGuide)
{
    Ambiente amb;
    glbProductName = QStringLiteral("Lartavo");
    {
        TfSolucionandoProblemas tela;
        tela.show();
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Solucionando Problemas"));
        EXPECT_FALSE(tela.memIntroducao->toPlainText().isEmpty());
        EXPECT_TRUE(textoTela(tela).contains(QStringLiteral("Verificar Base de Dados")));
        clica(tela, "btnImprimir");
        EXPECT_TRUE(pdfTemTitulo(kvtest::leArquivo(amb.pdf()), QStringLiteral("Solucionando Problemas - Lartavo")));
    }
    EXPECT_TRUE(TfSolucionandoProblemas::ArquivoTexto().startsWith(glbPastaAjuda));
    kvtest::gravaArquivo(TfSolucionandoProblemas::ArquivoTexto(), "<p>Guia do arquivo</p>");
    TfSolucionandoProblemas tela;
    tela.show();
    EXPECT_EQ(textoTela(tela), QStringLiteral("Guia do arquivo"));
}

TEST(Informacao, VersionHistoryFontComesFromTheSettingsAndIsKeptOnYes)
{
    Ambiente amb;
    const QString s = QStringLiteral("SETTINGS");
    GravaIni(glbArquivoIni, s, "History FontStyle", "NB;I;");
    GravaIni(glbArquivoIni, s, "History FontSize", "13");
    GravaIni(glbArquivoIni, s, "History FontColor", QString::number(0x800000)); // navy, blue in the high byte
    {
        TfHistoricoVersao tela;
        tela.show();
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Histórico de Versões"));
        EXPECT_EQ(tela.pnlNotas->title(), QStringLiteral("Notas"));
        for (QPlainTextEdit *m : {tela.memHistorico, tela.memNotas}) {
            EXPECT_TRUE(m->font().bold());
            EXPECT_TRUE(m->font().italic());
            EXPECT_FALSE(m->font().underline());
            EXPECT_EQ(m->font().pointSize(), 13);
            EXPECT_EQ(m->palette().color(QPalette::Text), QColor(0, 0, 128));
        }
        const QStringList linhas = tela.memHistorico->toPlainText().split('\n');
        ASSERT_GE(linhas.size(), 4);
        EXPECT_TRUE(linhas[0].startsWith('/') && linhas[0].endsWith('/') && linhas[0].contains('*'));
        EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("Versão ")) && linhas[1].contains(QStringLiteral(" >> ")) &&
                    linhas[1].contains(QStringLiteral(" - Release ")));
        clica(tela, "btnImprimirNotas");
        EXPECT_TRUE(pdfTemTitulo(kvtest::leArquivo(amb.pdf()), QStringLiteral("Notas")));
        clica(tela, "btnImprimirHistorico");
        EXPECT_TRUE(pdfTemTitulo(kvtest::leArquivo(amb.pdf()), QStringLiteral("Histórico Versão")));
        // closing without a change asks nothing
        tela.close();
        EXPECT_TRUE(amb.mensagens.isEmpty());
    }
    auto mudaFonte = [](TfHistoricoVersao &tela) {
        tela.EscolheFonte = [](QFont &f) {
            f.setBold(false);
            f.setUnderline(true);
            f.setPointSize(9);
            return true;
        };
        clica(tela, "btnAlterarFonte");
        EXPECT_TRUE(tela.memNotas->font().underline());
    };
    {
        amb.resposta = mrNo;
        TfHistoricoVersao tela;
        tela.show();
        mudaFonte(tela);
        tela.close();
        ASSERT_EQ(amb.mensagens.size(), 1);
        EXPECT_EQ(amb.mensagens[0],
                  QStringLiteral("As configurações da fonte foram alteradas.\nSalvar as novas configurações?"));
        EXPECT_EQ(TIniFile(glbArquivoIni).ReadString(s, "History FontStyle", ""), QStringLiteral("NB;I;"));
    }
    amb.resposta = mrYes;
    TfHistoricoVersao tela;
    tela.show();
    mudaFonte(tela);
    tela.close();
    const TIniFile ini(glbArquivoIni);
    EXPECT_EQ(ini.ReadString(s, "History FontStyle", ""), QStringLiteral("NI;U;"));
    EXPECT_EQ(ini.ReadString(s, "History FontSize", ""), QStringLiteral("9"));
    EXPECT_EQ(ini.ReadString(s, "History FontColor", ""), QString::number(0x800000));
}

TEST(Informacao, AboutBoxShowsTheVersionLineAndEndsWithOk)
{
    Ambiente amb;
    TfSobre sobre;
    EXPECT_EQ(sobre.lbVersao->text(), QStringLiteral("Versão ") + glbFileVersion + QStringLiteral(" - Referência ") +
                                          glbProductVersion + QStringLiteral(" - ") + glbReleaseDate);
    EXPECT_FALSE(glbFileVersion.isEmpty());
    EXPECT_EQ(sobre.lbCopyright->text(), glbLegalCopyright);
    EXPECT_EQ(sobre.lbComentario->text(), glbComments);
    sobre.show();
    QTest::keyClick(&sobre, Qt::Key_Escape);
    EXPECT_FALSE(sobre.isVisible());
    EXPECT_EQ(sobre.result(), QDialog::Accepted);
    sobre.show();
    QTest::mouseClick(static_cast<QWidget *>(sobre.Gradiente), Qt::LeftButton);
    EXPECT_FALSE(sobre.isVisible());
    EXPECT_EQ(sobre.result(), QDialog::Accepted);
}

TEST(Informacao, VersionHistoryFontDialogOffersTheColour)
{
    Ambiente amb;
    amb.resposta = mrYes;
    TfHistoricoVersao tela;
    tela.show();
    bool visto = false;
    // the screen's own dialog: the colour is chosen beside the font
    QTimer::singleShot(0, [&visto] {
        auto *d = qobject_cast<TqxDialogoFonte *>(QApplication::activeModalWidget());
        if (!d)
            return;
        visto = true;
        QFont f = d->Fonte();
        f.setPointSize(15);
        d->SetFonte(f);
        d->EscolheCor = [](QColor &c) {
            c = QColor(200, 0, 0);
            return true;
        };
        QTest::mouseClick(d->btnCor, Qt::LeftButton);
        d->accept();
    });
    clica(tela, "btnAlterarFonte");
    ASSERT_TRUE(visto);
    EXPECT_EQ(tela.CorFonte(), QColor(200, 0, 0));
    for (QPlainTextEdit *m : {tela.memHistorico, tela.memNotas}) {
        EXPECT_EQ(m->palette().color(QPalette::Text), QColor(200, 0, 0));
        EXPECT_EQ(m->font().pointSize(), 15);
        // separator lines are never folded
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
    tela.close();
    EXPECT_EQ(TIniFile(glbArquivoIni).ReadString("SETTINGS", "History FontColor", ""), QString::number(200));
}
