// The input box (a number, a date or a text carried in the unit variables)
// and the document-message dialog.
#include "components/qxEdit.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "screens/uDataEntry.h"
#include "screens/uMensagemRecibo.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
QStringList mensagens;

// Runs `acao` on the input box once it is shown modally.
void noDialogo(std::function<void(TfDataEntry &)> acao)
{
    QTimer::singleShot(0, [acao] {
        auto *d = qobject_cast<TfDataEntry *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        acao(*d);
        if (d->isVisible()) // never leave the test waiting
            d->done(QDialog::Rejected);
    });
}

QStringList paginasVisiveis(TfDataEntry &d)
{
    QStringList r;
    for (int i = 0; i < d.PageControl1->count(); ++i)
        if (d.PageControl1->isTabVisible(i))
            r << d.PageControl1->tabText(i);
    return r;
}

class DialogosEntrada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int p) {
            mensagens << t;
            return p;
        });
    }
    void TearDown() override { DefineRespondedorMensagem({}); }
    kvtest::PastaProgramaTemporaria pasta;
};
} // namespace

TEST_F(DialogosEntrada, ObtemEntradaDadosPorTipo)
{
    struct Caso
    {
        QString tipo, pagina, digitado;
    } casos[] = {
        {"", "Valor", "1.234,56"},
        {" Valor ", "Valor", "12,5"},
        {"DATA", "Data", "25/12/2024"},
        {"texto", "Texto", "Olá 'mundo'"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo.toStdString());
        glbEntradaValor = 0;
        glbEntradaData = QDateTime();
        glbEntradaTexto.clear();
        QStringList vistas;
        QString rotulo;
        noDialogo([&](TfDataEntry &d) {
            vistas = paginasVisiveis(d);
            TqxEdit *e = c.pagina == "Valor" ? static_cast<TqxEdit *>(d.edValor)
                         : c.pagina == "Data" ? static_cast<TqxEdit *>(d.edData)
                                              : d.edTexto;
            rotulo = (c.pagina == "Valor" ? d.lblValor : c.pagina == "Data" ? d.lblData : d.lblTexto)->text();
            e->setText(c.digitado);
            d.btnRetornar->click();
        });
        EXPECT_TRUE(ObtemEntradaDados(c.tipo, "Digite a nova informação", -1, "", 2, 0));
        EXPECT_EQ(vistas, QStringList{c.pagina});
        EXPECT_EQ(rotulo, "Digite a nova informação");
        if (c.pagina == "Valor")
            EXPECT_DOUBLE_EQ(glbEntradaValor, c.digitado == "12,5" ? 12.5 : 1234.56);
        else if (c.pagina == "Data")
            EXPECT_EQ(glbEntradaData.date(), QDate(2024, 12, 25));
        else
            EXPECT_EQ(glbEntradaTexto, "Olá 'mundo'");
    }
}

TEST_F(DialogosEntrada, CancelarDevolveZeroEObrigatorioFicaAberto)
{
    glbEntradaData = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    QString inicial;
    noDialogo([&](TfDataEntry &d) {
        inicial = d.edData->text();
        d.btnCancelar->click();
    });
    ObtemEntradaDados("data", "Digite a nova data");
    EXPECT_EQ(inicial, "01/01/2020");
    EXPECT_FALSE(glbEntradaData.isValid()); // the zero date: nothing entered

    // a required text left empty keeps the dialog open with a message
    glbEntradaTexto = "antigo";
    bool abertoDepois = false;
    noDialogo([&](TfDataEntry &d) {
        d.edTexto->clear();
        d.btnRetornar->click();
        abertoDepois = d.isVisible();
        d.edTexto->setText("novo");
        d.btnRetornar->click();
    });
    ObtemEntradaDados("texto", "Digite o nome", -1, "", 0, 10);
    EXPECT_TRUE(abertoDepois);
    EXPECT_EQ(mensagens.size(), 1);
    EXPECT_EQ(glbEntradaTexto, "novo");
}

TEST_F(DialogosEntrada, MensagemDeDocumentoAteQuatroLinhas)
{
    for (int linhas : {4, 5}) {
        SCOPED_TRACE(linhas);
        mensagens.clear();
        TfMensagemRecibo dlg;
        dlg.DestinoMensagem = "Recibo";
        QStringList texto;
        for (int i = 1; i <= linhas; ++i)
            texto << QString("Linha %1").arg(i);
        dlg.memRecibo->setPlainText(texto.join('\n'));
        bool aberto = true;
        QString titulo;
        QTimer::singleShot(0, &dlg, [&] {
            titulo = dlg.windowTitle();
            dlg.btnSair->click();
            aberto = dlg.isVisible();
            if (aberto)
                dlg.done(QDialog::Rejected);
        });
        dlg.exec();
        EXPECT_EQ(titulo, "Mensagem para Recibo");
        EXPECT_EQ(aberto, linhas == 5);
        EXPECT_EQ(mensagens, linhas == 5 ? QStringList{"A mensagem contém mais que 4 linhas. Verifique."}
                                         : QStringList{});
        EXPECT_EQ(dlg.Linhas().size(), linhas);
    }
}
