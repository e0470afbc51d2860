#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uTranslateVCL.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Looks at the modal box once it is up, records what it shows and presses a button.
struct Observador
{
    QString titulo, padrao;
    QStringList botoes;
    void aguarda(const QString &clicar)
    {
        QTimer::singleShot(0, [this, clicar] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            titulo = box->windowTitle();
            if (box->defaultButton())
                padrao = box->defaultButton()->text();
            for (QAbstractButton *b : box->buttons())
                botoes << b->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == clicar)
                    b->click();
        });
    }
};
} // namespace

TEST(Dialogos, ConfirmationTitleButtonsAndDefault)
{
    InstalaTraducaoDialogos();
    struct Caso
    {
        QString padrao;
        QString clicar;
        QString focado;
        bool resultado;
    };
    const Caso casos[] = {
        {"yes", "&Sim", "&Sim", true},
        {"", "&Sim", "&Não", true},
        {"NO", "&Não", "&Não", false},
    };
    for (const Caso &c : casos) {
        Observador o;
        o.aguarda(c.clicar);
        EXPECT_EQ(ConfirmaSimNao("Continuar?", c.padrao), c.resultado);
        EXPECT_EQ(o.titulo, "Lartavo");
        EXPECT_EQ(o.padrao, c.focado) << c.padrao.toStdString();
        EXPECT_TRUE(o.botoes.contains("&Sim") && o.botoes.contains("&Não"));
    }
    Observador o;
    o.aguarda("&Não");
    EXPECT_FALSE(ConfirmaPadrao("Excluir?", mrYes));
    EXPECT_EQ(o.padrao, "&Sim");
}

// Every message of the program is titled with its name, as its main window
// shows it, whatever routine shows it and whatever its kind: a question, a
// warning, an error, a notice, a plain or formatted message (they came under
// "Confirmação", "Aviso", "Erro", "Informação" and "Kelvaran"). The icon
// tells the kinds apart. A test's answerer is handed the same title.
TEST(Dialogos, TodaMensagemTemONomeDoPrograma)
{
    InstalaTraducaoDialogos();
    ASSERT_EQ(NomePrograma(), "Lartavo");
    struct Caso
    {
        const char *rotina;
        const char *clicar;
        QMessageBox::Icon icone;
        std::function<void()> mostra;
    };
    const Caso casos[] = {
        {"ConfirmaSimNao", "&Não", QMessageBox::Question, [] { ConfirmaSimNao("Excluir?", "No"); }},
        {"ConfirmaPadrao", "&Não", QMessageBox::Question, [] { ConfirmaPadrao("Salvar?", mrYes); }},
        {"ShowMessage", "OK", QMessageBox::NoIcon, [] { ShowMessage("Operação concluída!"); }},
        {"MensagemFormatada", "OK", QMessageBox::NoIcon, [] { MensagemFormatada("Empregado %d", {7}); }},
        {"aviso", "OK", QMessageBox::Warning, [] { ExibeMensagem(TTipoMensagem::mtWarning, "Atenção"); }},
        {"erro", "OK", QMessageBox::Critical, [] { ExibeMensagem(TTipoMensagem::mtError, "Falhou"); }},
        {"informação", "OK", QMessageBox::Information,
         [] { ExibeMensagem(TTipoMensagem::mtInformation, "Selecione um empregado!"); }},
        {"confirmação", "&Sim", QMessageBox::Question,
         [] { ExibeMensagem(TTipoMensagem::mtConfirmation, "Continuar?", mrNo); }},
        {"comando protegido", "OK", QMessageBox::Critical,
         [] { ExecutaProtegido([] { throw EKelvaran(QStringLiteral("Registro duplicado!")); }); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotina);
        Observador o;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&icone] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                icone = box->icon();
        });
        o.aguarda(QString::fromUtf8(c.clicar));
        c.mostra();
        EXPECT_EQ(o.titulo, "Lartavo");
        EXPECT_EQ(icone, c.icone);
        EXPECT_FALSE(o.botoes.isEmpty());

        QStringList titulos;
        DefineRespondedorMensagem([&](TTipoMensagem, const QString &titulo, const QString &, int p) {
            titulos << titulo;
            return p;
        });
        c.mostra();
        DefineRespondedorMensagem(nullptr);
        EXPECT_EQ(titulos, QStringList{"Lartavo"});
    }
}

TEST(Dialogos, QtStandardButtonsSpeakPortuguese)
{
    InstalaTraducaoDialogos();
    QDialogButtonBox caixa(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(caixa.button(QDialogButtonBox::Yes)->text(), "&Sim");
    EXPECT_EQ(caixa.button(QDialogButtonBox::No)->text(), "&Não");
    EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    EXPECT_EQ(TraduzTextoPadrao("First record"), "Primeiro registro");
    EXPECT_EQ(TraduzTextoPadrao("Confirm"), "Confirmação");
}

TEST(Dialogos, FormattedMessageAndServices)
{
    QStringList vistos;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &texto, int p) {
        vistos << texto;
        return p;
    });
    EXPECT_TRUE(MensagemFormatada("Empregado %d: %s recebe %.2f (%%)", {7, "Ana", 1234.5}));
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos[0], "Empregado 7: Ana recebe 1234,50 (%)");

    // no network drives here: the default "0" does nothing, a real letter is reported
    EXPECT_TRUE(ConectaUnidadeRede("0", "//srv/dados", "", "", ""));
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_FALSE(ConectaUnidadeRede("k", "//srv/dados", "", "", ""));
    EXPECT_EQ(vistos.size(), 2);
    EXPECT_TRUE(DesconectaUnidadeRede("0"));
    EXPECT_FALSE(AbrePainelControle("Intl.cpl"));
    EXPECT_EQ(vistos.size(), 3);
    EXPECT_EQ(ExtensaoExcel(), ".xlsx");
    DefineRespondedorMensagem(nullptr);

    QString aberto;
    DefineAbridorArquivos([&](const QString &a) {
        aberto = a;
        return true;
    });
    EXPECT_TRUE(ExecutaArquivo(nullptr, "https://www.gov.br"));
    EXPECT_EQ(aberto, "https://www.gov.br");
    EXPECT_FALSE(ExecutaArquivo(nullptr, "  "));
    DefineAbridorArquivos(nullptr);
}

TEST(Dialogos, JpegBmp)
{
    kvtest::PastaProgramaTemporaria pasta;
    QImage img(8, 5, QImage::Format_RGB32);
    img.fill(QColor(200, 10, 10));
    const QString jpg = pasta.arquivo("Fotos/ana.jpg");
    kvtest::gravaArquivo(jpg, "");
    ASSERT_TRUE(img.save(jpg, "JPG"));
    EXPECT_EQ(JpegBmp(jpg), pasta.arquivo("Fotos/ana.bmp"));
    QImage bmp(pasta.arquivo("Fotos/ana.bmp"));
    EXPECT_EQ(bmp.size(), QSize(8, 5));
    EXPECT_NEAR(bmp.pixelColor(3, 3).red(), 200, 8);
    EXPECT_EQ(JpegBmp(pasta.arquivo("Fotos/x.jpg"), pasta.arquivo("saida.png")), QString());
    EXPECT_EQ(JpegBmp(jpg, pasta.arquivo("saida.png")), pasta.arquivo("saida.bmp"));

    kvtest::gravaArquivo(pasta.arquivo("ruim.jpg"), "isto não é um jpeg");
    EXPECT_THROW(JpegBmp(pasta.arquivo("ruim.jpg")), EKelvaran);
}

// The desktop's opener as it answers: none found (3), the file gone (2),
// the program failing (4), opened and ended (0), or still showing the file.
// A failure is said with the file and the reason, never reported as shown.
TEST(Dialogos, AbridorDoDesktopEsperaAResposta)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    kvtest::gravaArquivo(arquivo, "%PDF");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", pasta.path().toUtf8() + ':' + path);
    QStringList mensagens;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
    const struct {
        const char *script;
        bool abriu;
        const char *motivo;
    } casos[] = {
        {"echo 'xdg-open: no method available' >&2; exit 3", false,
         "não há programa neste computador para abrir esse tipo de arquivo"},
        {"exit 2", false, "o arquivo não foi encontrado"},
        {"exit 4", false, "o programa que abre esse tipo de arquivo falhou ao abri-lo"},
        {"exit 0", true, ""},
        {"sleep 4", true, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.script);
        const QString abridor = pasta.filePath(QStringLiteral("xdg-open"));
        QFile::remove(abridor);
        kvtest::gravaArquivo(abridor, QByteArray("#!/bin/sh\n") + c.script + "\n");
        QFile::setPermissions(abridor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mensagens.clear();
        EXPECT_EQ(ExecutaArquivo(nullptr, arquivo), c.abriu);
        if (c.abriu) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        } else {
            EXPECT_EQ(mensagens, QStringList{QStringLiteral("Não foi possível abrir o arquivo!\n\nArquivo: \"%1\"\n"
                                                            "Motivo: %2.")
                                                 .arg(arquivo, QString::fromUtf8(c.motivo))});
        }
    }
    // a worksheet just written says where it is
    kvtest::gravaArquivo(pasta.filePath(QStringLiteral("xdg-open")), "#!/bin/sh\nexit 3\n");
    mensagens.clear();
    EXPECT_FALSE(ExibePlanilha(nullptr, arquivo));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("A planilha foi gravada em \"%1\", mas não pôde ser exibida: "
                                                    "não há programa neste computador para abrir esse tipo de "
                                                    "arquivo.")
                                         .arg(arquivo)});
    DefineRespondedorMensagem({});
    qputenv("PATH", path);
}


// A document's file dialog fits the screen and gives the name column all the
// width the others leave; the date column shows its dates whole, and where
// the screen has room (1366 wide or more) a document's long name is whole.
TEST(Dialogos, DialogoDeArquivoMostraNomeEDataInteiros)
{
    QTemporaryDir pasta;
    const QString nome = QStringLiteral("2026_11_ContrachequeGeral_Salario_MariaAparecidaCarvalhoSouza.pdf");
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    QFileDialog dialogo(nullptr, QStringLiteral("Documentos"), pasta.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    DimensionaDialogoArquivo(dialogo);
    dialogo.show();
    auto *lista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->model()->rowCount(lista->rootIndex()) == 1; }, 5000));
    QApplication::processEvents();
    const QRect area = dialogo.screen()->availableGeometry();
    EXPECT_LE(dialogo.frameGeometry().width(), area.width());
    EXPECT_LE(dialogo.frameGeometry().height(), area.height());
    const QModelIndex linha = lista->model()->index(0, 0, lista->rootIndex());
    ASSERT_EQ(linha.data().toString(), nome);
    QHeaderView *cabecalho = lista->header();
    const QFontMetrics fm(lista->font());
    const int data = 3; // name, size, kind, date modified
    const QString textoData = linha.siblingAtColumn(data).data().toString();
    ASSERT_FALSE(textoData.isEmpty());
    EXPECT_GE(cabecalho->sectionSize(data), fm.horizontalAdvance(textoData));
    int outras = 0;
    for (int c = 1; c < cabecalho->count(); ++c)
        outras += cabecalho->sectionSize(c);
    EXPECT_GE(cabecalho->sectionSize(0) + outras, lista->viewport()->width() - 2);
    if (area.width() >= 1366)
        EXPECT_GE(cabecalho->sectionSize(0), fm.horizontalAdvance(nome) + lista->iconSize().width() + 8);
}

// A message of many lines (the failures of a run's documents, the question
// of the documents still to make) is never taller than the screen: it
// shows its first lines, how many more there are and its last line (the
// question), and the box's buttons stay on a 768-line screen.
TEST(Dialogos, MensagemLongaMostraAsPrimeirasLinhasEQuantasFaltam)
{
    QStringList falhas;
    for (int i = 1; i <= 80; ++i)
        falhas << QStringLiteral("Não foi possível gravar o arquivo /home/u/Kelvaran/Work/2026_03_ContrachequeGeral_"
                                 "Salario_%1.pdf: a pasta não existe.")
                      .arg(i);
    const QString longa = "Documentos não gerados: 80\n" + falhas.join('\n') + "\n\nGerar esses documentos agora?";
    QString paragrafo;
    for (int i = 0; i < 60; ++i)
        paragrafo += "O processamento gravou empregados cujos documentos não foram gerados. ";
    const struct
    {
        const char *caso;
        QString texto;
        bool cortada;
        QString ultima;
    } casos[] = {
        {"curta", "Alterações concluídas!", false, "Alterações concluídas!"},
        {"trinta linhas", QStringList(30, "x").join('\n'), false, "x"},
        {"muitas linhas", longa, true, "Gerar esses documentos agora?"},
        {"um parágrafo que dobra em muitas linhas", paragrafo + "\n\nGerar agora?", true, "Gerar agora?"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString mostrado = MensagemNaTela(c.texto);
        EXPECT_EQ(mostrado == c.texto, !c.cortada);
        EXPECT_EQ(mostrado.split('\n').last(), c.ultima);
        qsizetype linhas = 0;
        for (const QString &l : mostrado.split('\n'))
            linhas += qMax<qsizetype>(1, (l.size() + 89) / 90);
        EXPECT_LE(linhas, LINHAS_MENSAGEM);
    }
    const QString mostrado = MensagemNaTela(longa);
    EXPECT_TRUE(mostrado.startsWith("Documentos não gerados: 80\nNão foi possível gravar o arquivo"));
    // 80 failures and the blank line before the question: those not shown are counted
    const qsizetype vistas = mostrado.count("Não foi possível gravar");
    EXPECT_TRUE(mostrado.contains(QStringLiteral("(… e mais %1 linhas)").arg(80 - vistas))) << mostrado.toStdString();

    // the box itself, as the user meets it: its OK button inside the screen
    InstalaTraducaoDialogos();
    int altura = 0, fundoOK = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        altura = box->height();
        QAbstractButton *ok = box->buttons().value(0);
        ASSERT_NE(ok, nullptr);
        fundoOK = ok->mapTo(box, QPoint(0, ok->height())).y();
        ok->click();
    });
    ExibeMensagem(TTipoMensagem::mtWarning, longa);
    EXPECT_GT(altura, 0);
    EXPECT_LT(altura, 700);
    EXPECT_LE(fundoOK, altura);
}
