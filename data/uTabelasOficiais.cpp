#include "data/uTabelasOficiais.h"

#include "data/uImportaReferencia.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvLigacao.h"
#include "foundation/uGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The shipped files and the tables they fill. A list file fills its table
// only while the table has no row (or, for the holidays, no national row).
struct TTabelaOficial
{
    const char *Arquivo;
    const char *Tabela;
    bool Lista;
    const char *Condicao;
};
constexpr TTabelaOficial prvTabelas[] = {
    {"irrf_aliquotas.txt", "IR_Faixas", false, ""},
    {"inss_aliquotas.txt", "INSS_Faixas", false, ""},
    {"sm_valores.txt", "Sal_Reg", false, ""},
    {"sf_valores.txt", "SF_Faixas", false, ""},
    {"tab_paises.txt", "Pais", true, ""},
    {"tab_municipios.txt", "Municipio", true, ""},
    {"tab_capitais.txt", "Municipio", true, ""},
    {"tab_feriados_fixos.txt", "Feriado", true, " where Id_Municipio = 0"},
};

const TTabelaOficial *tabelaDoArquivo(const QString &nome)
{
    for (const TTabelaOficial &t : prvTabelas)
        if (nome.compare(QLatin1String(t.Arquivo), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

bool tabelaVazia(TfdmKelvaran &dm, const TTabelaOficial &t)
{
    const QString tabela = QLatin1String(t.Tabela);
    if (!dm.TabelaExiste(tabela))
        return false;
    // the table name and condition come from the fixed list above
    return dm.ComandoSelect(QStringLiteral("select count(*) from ") + tabela + QLatin1String(t.Condicao)).trimmed()
        == QLatin1String("0");
}

void copia(const QString &origem, const QString &destino)
{
    // a table another user may change would set the tax everyone pays by
    if (const QString motivo = AlteravelPorOutros(origem, QFileInfo(origem).path()); !motivo.isEmpty())
        throw EKelvaran(QStringLiteral("A tabela oficial %1 não foi importada: %2, e o programa não importa uma tabela "
                                       "que outro usuário pode trocar. Peça ao administrador do computador que deixe "
                                       "os arquivos do programa só com ele (sudo chmod -R go-w %3).")
                            .arg(QFileInfo(origem).fileName(), motivo,
                                 QDir::toNativeSeparators(QFileInfo(origem).path())));
    const QString falha = QStringLiteral("Não foi possível copiar a tabela oficial %1 para a pasta Temp!")
                              .arg(QFileInfo(origem).fileName());
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        throw EKelvaran(falha);
    const QByteArray dados = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        throw EKelvaran(falha);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    if (const QString causa = GravaArquivoInteiro(destino, dados); !causa.isEmpty())
        throw EKelvaran(falha + QStringLiteral("\n\n") + causa);
}

} // namespace

QString PastaTabelasOficiais()
{
    const QString programa =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return IncluiBarra(programa) + QStringLiteral("Tabelas/");
}

bool CopiaArquivoOficial(const QString &arquivo, const QString &origem)
{
    const QString nome = QFileInfo(arquivo).fileName();
    const TTabelaOficial *t = tabelaDoArquivo(nome);
    if (!t || !QFileInfo(IncluiBarra(origem) + QLatin1String(t->Arquivo)).isFile())
        return false;
    copia(IncluiBarra(origem) + QLatin1String(t->Arquivo), IncluiBarra(glbPastaTemp) + nome);
    return true;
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
    if (!tabelaVazia(dm, *t))
        return false;
    copia(fonte, destino);
    return true;
}

const QStringList &ArquivosReferenciaInicio()
{
    static const QStringList arquivos = [] {
        QStringList r;
        for (const TTabelaOficial &t : prvTabelas)
            r << QLatin1String(t.Arquivo);
        return r;
    }();
    return arquivos;
}

bool ImportaArquivoInicio(TfdmKelvaran &dm, const QString &arquivo, const QString &origem)
{
    const TTabelaOficial *t = tabelaDoArquivo(QFileInfo(arquivo).fileName());
    const bool vazia = t && tabelaVazia(dm, *t);
    CopiaTabelaOficial(dm, arquivo, origem);
    // a list file waiting in Temp fills a table that has rows only while
    // internet access is disabled
    if (t && t->Lista && !vazia && glbDesabilitarAcesso != QLatin1String("S"))
        return false;
    return ImportaArquivoReferencia(dm, arquivo);
}
