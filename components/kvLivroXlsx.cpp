#include "components/kvLivroXlsx.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvLigacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QString MotivoLxw(lxw_error erro)
{
    switch (erro) {
    case LXW_NO_ERROR:
        return QString();
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("memória insuficiente");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("o arquivo não pôde ser criado (verifique a permissão de escrita na pasta)");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("falha na gravação do arquivo (verifique o espaço livre no disco)");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        return QStringLiteral("nome de folha inválido");
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("texto longo demais para uma célula");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("célula fora dos limites da planilha");
    default:
        return QStringLiteral("erro %1 da gravação de planilhas").arg(int(erro));
    }
}

void ConfereLxw(const QString &falha, lxw_error erro)
{
    if (erro != LXW_NO_ERROR)
        throw EKelvaran(falha + QStringLiteral(": ") + MotivoLxw(erro));
}

void GravaLivroXlsx(const QString &arquivo, const QString &falha,
                    const std::function<void(lxw_workbook *livro)> &escreve)
{
    // (a link this user made to a workbook: the workbook it points to, whose
    // folder the temporary file goes to, as every writer does)
    const QFileInfo destino(DestinoDaGravacao(arquivo));
    if (const QString pasta = PastaDeOutroUsuario(destino.absoluteFilePath()); !pasta.isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, pasta));
    if (!QDir(destino.absolutePath()).exists())
        throw EKelvaran(QStringLiteral("Pasta inexistente: \"%1\"!").arg(destino.absolutePath()));
    QString temporario;
    {
        QTemporaryFile t(destino.absolutePath() + QStringLiteral("/.kvxlsx-XXXXXX"));
        t.setAutoRemove(false);
        if (!t.open())
            throw EKelvaran(falha);
        temporario = t.fileName();
    }
    lxw_workbook *livro = workbook_new(QFile::encodeName(temporario).constData());
    if (!livro) {
        QFile::remove(temporario);
        throw EKelvaran(falha);
    }
    try {
        escreve(livro);
    } catch (...) {
        workbook_close(livro);
        QFile::remove(temporario);
        throw;
    }
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR) {
        QFile::remove(temporario);
        ConfereLxw(falha, erro);
    }
    if (!ColocaNoLugar(temporario, destino.absoluteFilePath()))
        throw EKelvaran(falha);
}
