// Every writer of a whole file treats a link under the name it writes
// alike: one this user made is followed (the file it points to is written,
// the link stays), one another user made in a folder they share is replaced
// by the file and what it points to is never touched. The documents
// followed this user's link and the workbooks and ZIP backups replaced it.
#include "backup/kvZip.h"
#include "components/kvLivroXlsx.h"
#include "foundation/kvArquivos.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace kvtest;

TEST(GravacaoLigacoes, TodoEscritorSegueALigacaoDoUsuarioESubstituiADeOutro)
{
    QTemporaryDir pasta, casa;
    const QString fonte = pasta.filePath("fonte.txt");
    gravaArquivo(fonte, "dados");
    const struct
    {
        const char *nome, *arquivo;
        std::function<void(const QString &)> grava;
        const char *inicio; // how the written file begins
    } escritores[] = {
        {"documento", "Contracheque.pdf",
         [](const QString &a) { GravaArquivoInteiroOuFalha(a, "%PDF-1.4\n"); }, "%PDF"},
        {"planilha", "Alteracoes_Salariais.xlsx",
         [](const QString &a) {
             GravaLivroXlsx(a, "falha", [](lxw_workbook *livro) { workbook_add_worksheet(livro, nullptr); });
         },
         "PK"},
        {"cópia ZIP", "Backup.zip", [&](const QString &a) { GravaZip(a, {fonte}, {}); }, "PK"},
    };
    const int outro = OutroUsuario();
    for (const auto &e : escritores) {
        for (const bool deOutro : {false, true}) {
            if (deOutro && outro < 0)
                continue;
            SCOPED_TRACE(std::string(e.nome) + (deOutro ? ", ligação de outro usuário" : ", ligação do usuário"));
            const QString alvo = casa.filePath(QStringLiteral("alvo-") + e.arquivo);
            gravaArquivo(alvo, "antigo");
            const QString nome = pasta.filePath(e.arquivo);
            QFile::remove(nome);
            ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(nome).constData()), 0);
            if (deOutro)
                ASSERT_EQ(::lchown(QFile::encodeName(nome).constData(), uid_t(outro), gid_t(-1)), 0);
            e.grava(nome);
            if (deOutro) {
                EXPECT_EQ(leArquivo(alvo), "antigo");
                EXPECT_FALSE(QFileInfo(nome).isSymLink());
                EXPECT_TRUE(leArquivo(nome).startsWith(e.inicio));
            } else {
                EXPECT_TRUE(QFileInfo(nome).isSymLink());
                EXPECT_TRUE(leArquivo(alvo).startsWith(e.inicio));
            }
            // no temporary file left beside either
            for (const QString &p : {pasta.path(), casa.path()})
                EXPECT_EQ(QDir(p).entryList(QDir::Files | QDir::Hidden | QDir::System),
                          QDir(p).entryList(QDir::Files | QDir::System));
        }
    }
}

} // namespace
