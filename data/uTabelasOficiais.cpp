#include "data/uTabelasOficiais.h"

#include "data/uImportaReferencia.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The rate files and the tables they fill.
struct TTabelaOficial
{
    const char *Arquivo;
    const char *Tabela;
};
constexpr TTabelaOficial prvTabelas[] = {
    {"irrf_aliquotas.txt", "IR_Faixas"},
    {"inss_aliquotas.txt", "INSS_Faixas"},
    {"sm_valores.txt", "Sal_Reg"},
    {"sf_valores.txt", "SF_Faixas"},
};

const TTabelaOficial *tabelaDoArquivo(const QString &nome)
{
    for (const TTabelaOficial &t : prvTabelas)
        if (nome.compare(QLatin1String(t.Arquivo), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool tabelaVazia(TfdmKelvaran &dm, const QString &tabela)
{
    if (!dm.TabelaExiste(tabela))
        return false;
    // the table name comes from the fixed list above
    return dm.ComandoSelect(QStringLiteral("select count(*) from ") + tabela).trimmed() == QLatin1String("0");
}

void copia(const QString &origem, const QString &destino)
{
    const QString falha = QStringLiteral("Não foi possível copiar a tabela oficial %1 para a pasta Temp!")
                              .arg(QFileInfo(origem).fileName());
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        throw EKelvaran(falha);
    const QByteArray dados = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        throw EKelvaran(falha);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(dados) != dados.size() || !saida.commit())
        throw EKelvaran(falha);
}

} // namespace

QString PastaTabelasOficiais()
{
    const QString programa =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return IncluiBarra(programa) + QStringLiteral("Tabelas/");
}

bool CopiaTabelaOficial(TfdmKelvaran &dm, const QString &arquivo, const QString &origem)
{
    const QString nome = QFileInfo(arquivo).fileName();
    const TTabelaOficial *t = tabelaDoArquivo(nome);
    if (!t)
        return false;
    const QString fonte = IncluiBarra(origem) + QLatin1String(t->Arquivo);
    const QString destino = IncluiBarra(glbPastaTemp) + nome;
    // a file waiting in Temp is imported as it is, never replaced
    if (QFileInfo::exists(destino) || !QFileInfo(fonte).isFile())
        return false;
    if (!tabelaVazia(dm, QLatin1String(t->Tabela)))
        return false;
    copia(fonte, destino);
    return true;
}

bool ImportaArquivoInicio(TfdmKelvaran &dm, const QString &arquivo, const QString &origem)
{
    CopiaTabelaOficial(dm, arquivo, origem);
    return ImportaArquivoReferencia(dm, arquivo);
}
