// Every writer of worksheets (and the ZIP writer) leaves its file with the
// permissions of the PDFs: those of a new file under the umask, 0644 under
// the usual 022, so others sharing the documents folder can open them. A
// library that writes by name writes a temporary file, which is made 0600.
#include "backup/kvZip.h"
#include "components/qxExcel.h"
#include "history/uPlanilhaHistorico.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "reports/kvDocumento.h"
#include "reports/kvPlanilhaLista.h"
#include "taxes/uGuiaDarf.h"
#include "taxes/uPlanilhaFGTS.h"
#include "timesheet/uPlanilhaHoraExtra.h"
#include "timesheet/uPlanilhaHorasAtraso.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

struct TEscritor
{
    const char *nome;
    const char *arquivo;
    std::function<void(const QString &)> grava;
};

mode_t modo(const QString &arquivo)
{
    struct stat st {};
    return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

const TEscritor escritores[] = {
    {"documento PDF", "documento.pdf",
     [](const QString &a) {
         kvrel::TDocumento d;
         d.Paginas.resize(1);
         kvrel::GravaPDF(d, a);
     }},
    {"lista de empregados", "Lista_Empregados.xlsx",
     [](const QString &a) {
         kvplanilha::TPlanilhaLista p;
         p.Escreve(1, 1, QStringLiteral("LARTAVO"), kvplanilha::TEstilo());
         p.Grava(a);
     }},
    {"DARF", "Darf.xlsx", [](const QString &a) { GravaPlanilhaDarf(a, TDadosDarf{}); }},
    {"GFIP", "gfip.xlsx", [](const QString &a) { GravaPlanilhaGFIP(a, TPlanilhaGFIP{}); }},
    {"GRFC", "grfc.xlsx", [](const QString &a) { GravaPlanilhaGRFC(a, TPlanilhaGRFC{}); }},
    {"histórico", "Historico.xlsx",
     [](const QString &a) {
         TPlanilhaHistorico p;
         p.Titulo = QStringLiteral("Histórico Salários");
         GravaPlanilhaHistorico(a, p);
     }},
    {"alterações salariais", "Alteracoes_Salariais.xlsx", [](const QString &a) { ExportaAlteracoesExcel(a, {}); }},
    {"horas e atrasos", "Horas.xlsx",
     [](const QString &a) { GravaPlanilhaHorasAtraso(a, TEscala::Normal, 2024, 3, QStringLiteral("Maria"), "", "", {}); }},
    {"hora extra", "HoraExtra.xlsx",
     [](const QString &a) { GravaPlanilhaHoraExtra(a, TEscala::Normal, 2024, 3, QStringLiteral("Maria"), {}); }},
    {"componente Excel", "excel.xlsx",
     [](const QString &a) {
         TqxExcel excel;
         excel.OpenExcel(QString(), false);
         excel.WriteCell(1, 1, 7);
         excel.SaveExcel(a);
     }},
    {"ZIP", "copia.zip",
     [](const QString &a) {
         const QString fonte = QFileInfo(a).absolutePath() + QStringLiteral("/fonte.txt");
         kvtest::gravaArquivo(fonte, "x");
         GravaZip(a, {fonte}, {});
     }},
};

} // namespace

TEST(PermissoesPlanilhas, ComoOsPDFsParaCadaEscritor)
{
    for (const mode_t mascara : {mode_t(022), mode_t(027)}) {
        const mode_t anterior = ::umask(mascara);
        QTemporaryDir pasta;
        for (const TEscritor &e : escritores) {
            const QString arquivo = pasta.filePath(QString::fromUtf8(e.arquivo));
            EXPECT_NO_THROW(e.grava(arquivo)) << e.nome;
            EXPECT_EQ(modo(arquivo), 0666 & ~mascara) << e.nome << " umask " << std::oct << mascara;
        }
        // no temporary file left beside them
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(),
                  qsizetype(std::size(escritores)) + 1);
        ::umask(anterior);
    }
}
