#include "taxes/uImportacaoAliquotas.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uCorrecoes.h"
#include "data/uImportaReferencia.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVariant>

namespace {

struct TDefinicao
{
    TArquivoImportacao Arquivo;
    const char *Nome;
    const char *Inicio;
    const char *Fim;
    const char *Erro;
    bool Taxas;
};

const TDefinicao DEFINICOES[] = {
    {TArquivoImportacao::IRRF, "irrf_aliquotas.txt",
     "Importação de alíquotas IRRF iniciada... Aguarde (pode demorar um pouco).",
     "Importação de alíquotas IRRF concluída!", "Erro ao importar alíquotas IRRF!", true},
    {TArquivoImportacao::INSS, "inss_aliquotas.txt",
     "Importação de alíquotas INSS iniciada... Aguarde (pode demorar um pouco).",
     "Importação de alíquotas INSS concluída!", "Erro ao importar alíquotas INSS!", true},
    {TArquivoImportacao::SalarioMinimo, "sm_valores.txt",
     "Importação de valores Salário mínimo iniciada... Aguarde (pode demorar um pouco).",
     "Importação de valores de Salário Mínimo concluída!", "Erro ao importar valores de Salário Mínimo!", true},
    {TArquivoImportacao::SalarioFamilia, "sf_valores.txt",
     "Importação de valores Salário-família iniciada... Aguarde (pode demorar um pouco).",
     "Importação de Salário-família concluída!", "Erro ao importar valores de Salário-família!", true},
    {TArquivoImportacao::Paises, "tab_paises.txt", "Importação de Países iniciada... Aguarde (pode demorar um pouco).",
     "Importação de Países concluída!", "Erro ao importar Países!", false},
    {TArquivoImportacao::Municipios, "tab_municipios.txt",
     "Importação de Municípios iniciada... Aguarde (pode demorar um pouco).", "Importação de Municípios concluída!",
     "Erro ao importar Municípios!", false},
    {TArquivoImportacao::Feriados, "tab_feriados_fixos.txt",
     "Importação de Feriados iniciada... Aguarde (pode demorar um pouco).", "Importação de Feriados concluída!",
     "Erro ao importar Feriados!", false},
};

const TDefinicao &definicao(TArquivoImportacao arquivo)
{
    for (const TDefinicao &d : DEFINICOES)
        if (d.Arquivo == arquivo)
            return d;
    return DEFINICOES[0];
}

QString marcador(const TDefinicao &d)
{
    return QFileInfo(QString::fromLatin1(d.Nome)).completeBaseName();
}

TBaixadorImportacao &baixador()
{
    static TBaixadorImportacao b;
    return b;
}

void escreve(const TLogImportacao &log, const QString &linha)
{
    if (log)
        log(linha);
}

QString caminhoTemp(const TDefinicao &d)
{
    return IncluiBarra(glbPastaTemp) + QString::fromLatin1(d.Nome);
}

QString condicaoChave(const QStringList &chave)
{
    QStringList r;
    for (const QString &c : chave)
        r << c + QStringLiteral(" = ?");
    return r.join(QStringLiteral(" and "));
}

QString insercao(const QString &tabela, const QStringList &colunas)
{
    return QStringLiteral(" insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
        + QStringLiteral(") values (") + QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ");
}

QString textoData(const QVariant &v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A refused file: the reason after the file's message.
[[noreturn]] void recusa(const TDefinicao &d, const EArquivoReferencia &e)
{
    throw EArquivoReferencia(e.Falha, QString::fromUtf8(d.Erro) + QLatin1Char('\n') + e.Mensagem());
}

bool importaTaxas(TfdmKelvaran &dm, const TDefinicao &d, const QByteArray &bytes, const TOpcoesImportacao &opcoes,
                  const TLogImportacao &log)
{
    const bool salarioMinimo = d.Arquivo == TArquivoImportacao::SalarioMinimo;
    const bool inss = d.Arquivo == TArquivoImportacao::INSS;
    const QString uf = salarioMinimo ? opcoes.UF.trimmed().toUpper() : QString();
    static const QRegularExpression duasLetras(QStringLiteral("^[A-Z]{2}$"));
    if (!uf.isEmpty() && !duasLetras.match(uf).hasMatch())
        throw EKelvaran(QStringLiteral("UF inválida!"));

    TTaxasReferencia t;
    try {
        t = LeArquivoTaxas(marcador(d), bytes);
    } catch (const EArquivoReferencia &e) {
        if (e.Falha == TFalhaArquivoReferencia::Identificacao) {
            escreve(log, QStringLiteral("Identificação do arquivo não reconhecida!"));
            return false;
        }
        if (e.Falha == TFalhaArquivoReferencia::Cabecalho) {
            escreve(log, QStringLiteral("Arquivo inconsistente!"));
            return false;
        }
        recusa(d, e);
    }

    const int posData = int(t.Colunas.indexOf(QStringLiteral("Data")));
    QList<QVariantList> linhas;
    for (const QVariantList &v : t.Linhas)
        if (uf.isEmpty() || v[0].toString() == uf)
            linhas << v;

    int inseridos = 0;
    try {
        const QString testa = QStringLiteral(" select count(*) from ") + t.Tabela + QStringLiteral("   where ")
            + condicaoChave(t.Chave);
        const QString insere = insercao(t.Tabela, t.Colunas);
        dm.EmTransacao([&] {
            inseridos = 0;
            if (opcoes.AtualizarTodos) {
                if (uf.isEmpty())
                    dm.Executa(QStringLiteral(" delete from ") + t.Tabela);
                else
                    dm.Executa(QStringLiteral(" delete from ") + t.Tabela + QStringLiteral("   where UF = ? "), {uf});
            }
            QDate nacional;
            for (const QVariantList &v : linhas) {
                QVariantList chave;
                for (const QString &k : t.Chave)
                    chave << v[t.Colunas.indexOf(k)];
                if (dm.ComandoSelectDbl(testa, chave) > 0)
                    continue;
                dm.Executa(insere, v);
                ++inseridos;
                if (inss)
                    SalarioMinimoFaixaINSS(dm, v[posData].toDate(), v[1].toInt());
                if (salarioMinimo && v[0].toString() == QLatin1String("BR")
                    && (!nacional.isValid() || v[posData].toDate() < nacional))
                    nacional = v[posData].toDate();
            }
            // a new national minimum wage: every INSS table from its date on
            // carries the wage in force at its own date
            if (nacional.isValid())
                SalarioMinimoFaixasINSSDesde(dm, nacional);
        });
    } catch (const EKelvaran &e) {
        throw EKelvaran(QString::fromUtf8(d.Erro) + QLatin1Char('\n') + e.Mensagem());
    } catch (const std::exception &) {
        throw EKelvaran(QString::fromUtf8(d.Erro));
    }

    escreve(log, QString::fromUtf8(d.Fim));
    escreve(log, QStringLiteral("Registros lidos: ") + QString::number(linhas.size()));
    if (!salarioMinimo) {
        escreve(log, QStringLiteral("Registros importados: ") + QString::number(inseridos));
        escreve(log, QStringLiteral("Última data processada: ")
                         + (linhas.isEmpty() ? QString() : textoData(linhas.last()[posData])));
        return true;
    }
    escreve(log, (uf.isEmpty() ? QStringLiteral("Registros importados: ")
                               : QStringLiteral("Registros importados (") + uf + QStringLiteral("): "))
                     + QString::number(inseridos));
    escreve(log, QString());
    // one line per run of consecutive lines of a state, with the run's last date
    QString ufAnterior = QStringLiteral("?"), dataAnterior = QStringLiteral("?");
    auto resumo = [&] {
        escreve(log, QStringLiteral("Última data processada - ") + ufAnterior + QStringLiteral(": ") + dataAnterior);
    };
    for (const QVariantList &v : linhas) {
        const QString ufLinha = v[0].toString();
        if (ufAnterior != QLatin1String("?") && ufAnterior != ufLinha)
            resumo();
        ufAnterior = ufLinha;
        dataAnterior = textoData(v[posData]);
    }
    resumo();
    return true;
}

bool importaLista(TfdmKelvaran &dm, const TDefinicao &d, const QByteArray &bytes, const TLogImportacao &log)
{
    QList<TInsercao> insercoes;
    try {
        insercoes = LeArquivoLista(marcador(d), bytes);
    } catch (const EArquivoReferencia &e) {
        if (e.Falha == TFalhaArquivoReferencia::Identificacao)
            return false;
        recusa(d, e);
    }
    QStringList chave;
    QString tabela;
    switch (d.Arquivo) {
    case TArquivoImportacao::Paises:
        tabela = QStringLiteral("Pais");
        chave = {QStringLiteral("Id_Pais")};
        break;
    case TArquivoImportacao::Municipios:
        tabela = QStringLiteral("Municipio");
        chave = {QStringLiteral("Id_Municipio")};
        break;
    default:
        tabela = QStringLiteral("Feriado");
        chave = {QStringLiteral("Id_Municipio"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("Dia")};
        break;
    }
    const bool feriado = d.Arquivo == TArquivoImportacao::Feriados;
    int inseridos = 0;
    try {
        const QString testa = QStringLiteral(" select count(*) from ") + tabela + QStringLiteral("   where ")
            + condicaoChave(chave);
        dm.EmTransacao([&] {
            inseridos = 0;
            for (const TInsercao &ins : insercoes) {
                QVariantList valores;
                for (const QString &k : chave)
                    valores << ins.Valores[ins.Colunas.indexOf(k)];
                // a holiday only of a registered municipality
                if (feriado
                    && dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Municipio   where Id_Municipio = ? "),
                                           {valores[0]})
                        == 0)
                    continue;
                if (dm.ComandoSelectDbl(testa, valores) > 0)
                    continue;
                dm.Executa(insercao(ins.Tabela, ins.Colunas), ins.Valores);
                ++inseridos;
            }
        });
    } catch (const EKelvaran &e) {
        throw EKelvaran(QString::fromUtf8(d.Erro) + QLatin1Char('\n') + e.Mensagem());
    } catch (const std::exception &) {
        throw EKelvaran(QString::fromUtf8(d.Erro));
    }
    if (d.Arquivo == TArquivoImportacao::Municipios) {
        escreve(log, QStringLiteral("Ajustando municípios de empregadores!"));
        AtualizaMunicipioEmpregador(dm);
        escreve(log, QStringLiteral("Ajustando municípios de empregados!"));
        AtualizaMunicipioEmpregado(dm);
    }
    escreve(log, QString::fromUtf8(d.Fim));
    escreve(log, QStringLiteral("Registros lidos: ") + QString::number(insercoes.size()));
    escreve(log, QStringLiteral("Registros importados: ") + QString::number(inseridos));
    return true;
}

} // namespace

QString NomeArquivoImportacao(TArquivoImportacao arquivo)
{
    return QString::fromLatin1(definicao(arquivo).Nome);
}

void DefineBaixadorImportacao(TBaixadorImportacao b)
{
    baixador() = std::move(b);
}

QString EnderecoImportacao(const QString &arquivo)
{
    return EnderecoImportacao(arquivo, glbSiteDesenvolvedor);
}

QString EnderecoImportacao(const QString &arquivo, const QString &siteConfigurado)
{
    static const QRegularExpression nomeArquivo(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    if (!nomeArquivo.match(arquivo).hasMatch() || arquivo.contains(QStringLiteral("..")))
        throw EKelvaran(QStringLiteral("Nome de arquivo inválido: ") + arquivo);
    QString site = siteConfigurado.trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    if (site.isEmpty())
        throw EKelvaran(QStringLiteral("Endereço do site do desenvolvedor não informado!"));
    const qsizetype esquema = site.indexOf(QStringLiteral("://"));
    if (esquema >= 0) {
        if (site.left(esquema).compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
            throw EKelvaran(QStringLiteral("Endereço recusado: somente conexões seguras (https) são aceitas."));
        site.remove(0, esquema + 3);
    }
    // a host (and port) with an optional path of plain segments: no user,
    // query, fragment, back-slash or ".." that would lead off the site
    static const QRegularExpression forma(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*"
                       "(:[0-9]{1,5})?(/[A-Za-z0-9_~.-]+)*$"));
    if (!forma.match(site).hasMatch())
        throw EKelvaran(QStringLiteral("Endereço do site do desenvolvedor inválido: ") + site);
    for (const QString &passo : site.split(QLatin1Char('/')))
        if (passo == QLatin1String(".") || passo == QLatin1String(".."))
            throw EKelvaran(QStringLiteral("Endereço do site do desenvolvedor inválido: ") + site);
    return QStringLiteral("https://") + site + QStringLiteral("/download/") + arquivo;
}

bool BaixaArquivoImportacao(TArquivoImportacao arquivo, const TLogImportacao &log)
{
    return BaixaArquivoImportacao(arquivo, log, glbSiteDesenvolvedor);
}

bool BaixaArquivoImportacao(TArquivoImportacao arquivo, const TLogImportacao &log, const QString &site)
{
    const TDefinicao &d = definicao(arquivo);
    const QString destino = caminhoTemp(d);
    QFile::remove(destino);
    escreve(log, QStringLiteral("Tentando estabelecer conexão com o servidor..."));
    TResultadoDownload r;
    try {
        const QString endereco = EnderecoImportacao(QString::fromLatin1(d.Nome), site);
        r = baixador() ? baixador()(endereco, destino) : BaixaArquivo(endereco, destino);
    } catch (const EKelvaran &e) {
        r.Situacao = TSituacaoDownload::Falhou;
        r.Erro = e.Mensagem();
    }
    if (r.Ok() && QFileInfo::exists(destino))
        return true;
    escreve(log, QStringLiteral("Não foi possível realizar a importação!"));
    if (!r.Erro.isEmpty())
        escreve(log, r.Erro);
    return false;
}

bool ImportaBytesAliquotas(TfdmKelvaran &dm, TArquivoImportacao arquivo, const QByteArray &bytes,
                           const TOpcoesImportacao &opcoes, const TLogImportacao &log)
{
    const TDefinicao &d = definicao(arquivo);
    return d.Taxas ? importaTaxas(dm, d, bytes, opcoes, log) : importaLista(dm, d, bytes, log);
}

bool ImportaArquivoAliquotas(TfdmKelvaran &dm, TArquivoImportacao arquivo, const TOpcoesImportacao &opcoes,
                             const TLogImportacao &log)
{
    const TDefinicao &d = definicao(arquivo);
    const QString caminho = caminhoTemp(d);
    escreve(log, QString());
    escreve(log, QString::fromUtf8(d.Inicio));
    QFile f(caminho);
    if (!f.exists()) {
        escreve(log, QStringLiteral("Arquivo não encontrado!"));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly))
        throw EKelvaran(QStringLiteral("Não foi possível ler o arquivo %1!").arg(caminho));
    const QByteArray bytes = f.read(16 * 1024 * 1024);
    f.close();
    // a copy refused before keeps its own name
    auto separa = [&] { SeparaRejeitado(caminho); };
    bool ok = false;
    try {
        ok = ImportaBytesAliquotas(dm, arquivo, bytes, opcoes, log);
    } catch (const EArquivoReferencia &) {
        separa();
        throw;
    }
    if (!ok) {
        separa();
        return false;
    }
    QFile::remove(caminho);
    return true;
}
