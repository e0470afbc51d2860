// The re-index screen on a database of either engine: it lists the tables,
// marks and unmarks them, rebuilds and restores the selected tables' indexes
// with a coloured log, and keeps a changed font when the user says so.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"

#include "data/screens/uTabelasIndexar.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"

#include <QFontDialog>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

// One line of the log with its colour and weight.
struct LinhaLog
{
    QString texto;
    QColor cor;
    bool negrito;
};

QList<LinhaLog> linhasLog(const QTextEdit *memo)
{
    QList<LinhaLog> r;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        LinhaLog l{b.text(), Qt::black, false};
        if (b.begin() != b.end()) {
            const QTextCharFormat f = b.begin().fragment().charFormat();
            l.cor = f.foreground().color();
            l.negrito = f.fontWeight() >= QFont::Bold;
        }
        r << l;
    }
    return r;
}

QStringList textos(const QList<LinhaLog> &linhas)
{
    QStringList r;
    for (const LinhaLog &l : linhas)
        r << l.texto;
    return r;
}

class TelaIndexar : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        perguntas.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int) {
            perguntas << t;
            return resposta;
        });
        tela = std::make_unique<TfTabelasIndexar>();
        tela->DBObject = &dm();
        tela->show();
        tela->FormActivate();
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    void seleciona(const QStringList &nomes)
    {
        for (const QString &n : nomes) {
            auto itens = tela->ListBox->findItems(n, Qt::MatchFixedString);
            ASSERT_EQ(itens.size(), 1) << n.toStdString();
            QTest::mouseClick(tela->ListBox->viewport(), Qt::LeftButton, {},
                              tela->ListBox->visualItemRect(itens[0]).center());
        }
    }
    std::unique_ptr<TfTabelasIndexar> tela;
    QStringList perguntas;
    int resposta = mrYes;
};

TEST_P(TelaIndexar, ListaAsTabelasEMarcaTodas)
{
    EXPECT_EQ(tela->windowTitle(), "Indexar Tabelas");
    EXPECT_EQ(tela->AliasName, dm().NomeConexao());
    EXPECT_EQ(tela->ListBox->count(), qsizetype(TabelasEsquema().size()));
    EXPECT_EQ(tela->ListBox->findItems("Empregad.db", Qt::MatchExactly).size(), 1);
    EXPECT_FALSE(tela->btnIndex->isEnabled());
    EXPECT_FALSE(tela->btnRestore->isEnabled());
    EXPECT_TRUE(tela->btnRestore->isVisible());

    // a click with nothing selected changes nothing
    tela->ListBoxClick();
    EXPECT_FALSE(tela->btnIndex->isEnabled());

    QTest::mouseClick(tela->btnMark, Qt::LeftButton);
    EXPECT_EQ(tela->ListBox->selectedItems().size(), tela->ListBox->count());
    EXPECT_TRUE(tela->btnIndex->isEnabled());
    EXPECT_TRUE(tela->btnRestore->isEnabled());
    EXPECT_EQ(tela->btnMark->toolTip(), "Desmarcar todas");

    QTest::mouseClick(tela->btnMark, Qt::LeftButton);
    EXPECT_TRUE(tela->ListBox->selectedItems().isEmpty());
    EXPECT_FALSE(tela->btnIndex->isEnabled());
    EXPECT_EQ(tela->btnMark->toolTip(), "Marcar todas");

    seleciona({"Pais.db"});
    EXPECT_TRUE(tela->btnIndex->isEnabled());
    EXPECT_EQ(tela->btnMark->toolTip(), "Desmarcar todas");
}

TEST_P(TelaIndexar, IndexaAsSelecionadasComLogColorido)
{
    tela->ListBox->addItem("Sumida.db"); // a table that is not there
    seleciona({"Empregad.db", "Sumida.db", "Pais.db"});
    QTest::mouseClick(tela->btnIndex, Qt::LeftButton);

    const QList<LinhaLog> l = linhasLog(tela->Memo);
    // in list order
    EXPECT_EQ(textos(l), QStringList({"Reindexação iniciada...", "", "Tabela Empregad.db indexada com sucesso!",
                                      "Tabela Pais.db indexada com sucesso!", "Não foi possível indexar a tabela Sumida.db!",
                                      "", "Reindexação concluída!"}));
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[2].cor, QColor(Qt::black));
    EXPECT_FALSE(l[2].negrito);
    EXPECT_EQ(l[4].cor, QColor(Qt::red));
    EXPECT_FALSE(l[4].negrito); // could not be opened: red, normal
    EXPECT_EQ(l[6].cor, QColor(Qt::black));
    EXPECT_TRUE(tela->ListBox->selectedItems().isEmpty());
    EXPECT_FALSE(tela->btnIndex->isEnabled());
    EXPECT_FALSE(tela->btnRestore->isEnabled());
    EXPECT_EQ(tela->btnMark->toolTip(), "Marcar todas");
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregad_Nome"));
}

TEST_P(TelaIndexar, RestauraAsSelecionadas)
{
    dm().ComandoExec("drop index idx_Empregdr_Nome");
    tela->ListBox->addItem("Acerto.db"); // outside the list: success, nothing done
    dm().ComandoExec("drop table Lic_Mat");
    seleciona({"Empregdr.db", "Acerto.db", "Lic_Mat.db"});
    QTest::mouseClick(tela->btnRestore, Qt::LeftButton);

    const QList<LinhaLog> l = linhasLog(tela->Memo);
    EXPECT_EQ(textos(l), QStringList({"Restauração iniciada...", "", "Índices da tabela Empregdr.db restaurados com sucesso!",
                                      "Não foi possível restaurar os índices da tabela Lic_Mat.db!",
                                      "Índices da tabela Acerto.db restaurados com sucesso!", "",
                                      "Restauração concluída!"}));
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[3].cor, QColor(Qt::red));
    EXPECT_TRUE(l[3].negrito);
    EXPECT_FALSE(l[2].negrito);
    EXPECT_TRUE(dm().IndiceExiste("idx_Empregdr_Nome"));
    EXPECT_FALSE(tela->btnIndex->isEnabled());
    EXPECT_FALSE(tela->btnRestore->isEnabled());

    // the mark button marks every table at its next click
    QTest::mouseClick(tela->btnMark, Qt::LeftButton);
    EXPECT_EQ(tela->ListBox->selectedItems().size(), tela->ListBox->count());
}

TEST_P(TelaIndexar, SemSelecaoSoInicioEFim)
{
    tela->btnRestore->setEnabled(true);
    tela->btnRestoreClick();
    EXPECT_EQ(textos(linhasLog(tela->Memo)), QStringList({"Restauração iniciada...", "", "", "Restauração concluída!"}));
}

TEST_P(TelaIndexar, FonteSalvaVoltaEFonteAlteradaESalvaQuandoOUsuarioQuer)
{
    GravaIni(glbArquivoIni, "SETTINGS", "Index FontName", "DejaVu Sans");
    GravaIni(glbArquivoIni, "SETTINGS", "Index FontSize", "13");
    GravaIni(glbArquivoIni, "SETTINGS", "Index FontStyle", "NB;I;");
    tela->AplicaFonteSalva();
    EXPECT_TRUE(tela->Memo->font().bold());
    EXPECT_TRUE(tela->Memo->font().italic());
    EXPECT_FALSE(tela->Memo->font().underline());
    EXPECT_EQ(tela->Memo->font().pointSize(), 13);
    EXPECT_TRUE(tela->ListBox->font().bold());

    // the user picks another font: the log keeps its lines
    seleciona({"Pais.db"});
    QTest::mouseClick(tela->btnIndex, Qt::LeftButton);
    const QString antes = tela->Memo->toPlainText();
    tela->ExecutaDialogoFonte = [](QFont &f) {
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(true);
        f.setPointSize(11);
        return true;
    };
    QTest::mouseClick(tela->btnFont, Qt::LeftButton);
    EXPECT_TRUE(tela->pubBSalvarFonte);
    EXPECT_TRUE(tela->Memo->font().underline());
    EXPECT_EQ(tela->Memo->toPlainText(), antes);

    // closing asks; No keeps the saved font
    resposta = mrNo;
    tela->FormClose();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "As configurações da fonte foram alteradas.\r\nSalvar as novas configurações?");
    QString estilo;
    LeIni(glbArquivoIni, "SETTINGS", "Index FontStyle", "", estilo);
    EXPECT_EQ(estilo, "NB;I;");

    // Yes writes it
    QTest::mouseClick(tela->btnFont, Qt::LeftButton);
    resposta = mrYes;
    tela->FormClose();
    LeIni(glbArquivoIni, "SETTINGS", "Index FontStyle", "", estilo);
    EXPECT_EQ(estilo, "NU;");
    QString tamanho;
    LeIni(glbArquivoIni, "SETTINGS", "Index FontSize", "", tamanho);
    EXPECT_EQ(tamanho, "11");

    // no change of font: no question
    perguntas.clear();
    tela->FormClose();
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST(EstiloFonte, TextoDoEstiloEDaCor)
{
    QFont f;
    EXPECT_EQ(EstiloFonteTexto(f), "N");
    f.setBold(true);
    f.setStrikeOut(true);
    EXPECT_EQ(EstiloFonteTexto(f), "NB;S;");
    QFont g;
    AplicaEstiloFonte(g, "NB;S;");
    EXPECT_TRUE(g.bold());
    EXPECT_TRUE(g.strikeOut());
    EXPECT_FALSE(g.italic());
    EXPECT_EQ(CorFonteTexto(QColor(255, 0, 0)), "255");
    EXPECT_EQ(CorFonteTexto(QColor(0, 0, 255)), "16711680");
    EXPECT_EQ(CorFonteDeTexto("16711680"), QColor(0, 0, 255));
    EXPECT_TRUE(CorFonteDeTexto("-16777208").isValid()); // a system colour
    EXPECT_FALSE(CorFonteDeTexto("").isValid());
}

KV_INSTANCIA_DOIS_MOTORES(TelaIndexar);

} // namespace
