// Workbooks written through a temporary file: a whole workbook replaces the
// file; any failure leaves the older file as it was, no temporary file
// behind, and a message in Portuguese.
#include "components/kvLivroXlsx.h"
#include "foundation/kvExcecao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LivroXlsx, SoUmLivroInteiroSubstituiOArquivo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Relação.xlsx"));
    {
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("antigo");
    }
    const QString falha = QStringLiteral("Não foi possível gravar a planilha");
    struct TCaso {
        const char *descricao;
        std::function<void(lxw_workbook *)> escreve;
        const char *mensagem;
    };
    const TCaso casos[] = {
        {"the writer throws",
         [](lxw_workbook *) { throw EKelvaran(QStringLiteral("Empregado não registrado!")); },
         "Empregado não registrado!"},
        {"a text too long for a cell",
         [&](lxw_workbook *livro) {
             lxw_worksheet *folha = workbook_add_worksheet(livro, nullptr);
             const QByteArray longo(40000, 'x');
             ConfereLxw(falha, worksheet_write_string(folha, 0, 0, longo.constData(), nullptr));
         },
         "Não foi possível gravar a planilha: texto longo demais para uma célula"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        try {
            GravaLivroXlsx(arquivo, falha, c.escreve);
            ADD_FAILURE() << "no failure";
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(conteudo(arquivo), QByteArray("antigo"));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Relação.xlsx")});
    }

    GravaLivroXlsx(arquivo, falha, [](lxw_workbook *livro) {
        lxw_worksheet *folha = workbook_add_worksheet(livro, "Dados");
        worksheet_write_string(folha, 0, 0, "Matrícula", nullptr);
    });
    EXPECT_TRUE(conteudo(arquivo).startsWith("PK"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Relação.xlsx")});

    try {
        GravaLivroXlsx(pasta.filePath(QStringLiteral("nao/existe/x.xlsx")), falha, [](lxw_workbook *) {});
        ADD_FAILURE() << "no failure";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Pasta inexistente: ")))
            << e.Mensagem().toStdString();
    }
}

TEST(LivroXlsx, MotivosEmPortugues)
{
    for (const lxw_error e :
         {LXW_ERROR_MEMORY_MALLOC_FAILED, LXW_ERROR_CREATING_XLSX_FILE, LXW_ERROR_ZIP_CLOSE,
          LXW_ERROR_SHEETNAME_ALREADY_USED, LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED,
          LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, LXW_ERROR_IMAGE_DIMENSIONS}) {
        const QString m = MotivoLxw(e);
        EXPECT_FALSE(m.isEmpty());
        EXPECT_NE(m, QString::fromUtf8(lxw_strerror(e)));
    }
    EXPECT_TRUE(MotivoLxw(LXW_NO_ERROR).isEmpty());
    EXPECT_NO_THROW(ConfereLxw(QStringLiteral("x"), LXW_NO_ERROR));
}

} // namespace
