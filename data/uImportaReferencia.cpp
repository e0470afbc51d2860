#include "data/uImportaReferencia.h"

#include "data/kvConsulta.h"
#include "foundation/kvAnsi.h"
#include "data/kvSql.h"
#include "data/uConfereFaixas.h"
#include "data/uCorrecoes.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// ---- the files ---------------------------------------------------------------

QString caminhoArquivo(const QString &arquivo)
{
    return QFileInfo(arquivo).isAbsolute() ? arquivo : IncluiBarra(glbPastaTemp) + arquivo;
}

// A file that cannot be read as its kind: why, for the message.
struct TArquivoInvalido
{
    QString Motivo;
    TFalhaArquivoReferencia Falha = TFalhaArquivoReferencia::Conteudo;
};

[[noreturn]] void invalido(const QString &motivo,
                           TFalhaArquivoReferencia falha = TFalhaArquivoReferencia::Conteudo)
{
    throw TArquivoInvalido{motivo, falha};
}

// A value of the file as it may appear in a message: a short prefix only.
QString trecho(const QString &texto)
{
    constexpr int MAXIMO = 40;
    return texto.size() <= MAXIMO ? texto : texto.left(MAXIMO) + QStringLiteral("…");
}

// Reference-data files are small; anything larger is no such file.
constexpr qint64 TAMANHO_MAXIMO_ARQUIVO = 8 * 1024 * 1024;

// The lines of a text file, without their line ends: UTF-8 when its bytes
// are valid UTF-8 (a byte-order mark is dropped), otherwise Windows-1252.
QStringList leLinhasBytes(QByteArray bytes)
{
    if (bytes.size() > TAMANHO_MAXIMO_ARQUIVO)
        invalido(QStringLiteral("arquivo grande demais"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = DeAnsi(bytes);
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return linhas;
}

QStringList leLinhas(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EKelvaran(QStringLiteral("Não foi possível ler o arquivo %1!").arg(caminho));
    if (f.size() > TAMANHO_MAXIMO_ARQUIVO)
        invalido(QStringLiteral("arquivo grande demais"));
    return leLinhasBytes(f.readAll());
}

// Index of the end line "##" + marker after `desde`; -1 when the file ends
// before it.
int linhaFinal(const QStringList &linhas, const QString &marcador, int desde)
{
    const QString fim = QStringLiteral("##") + marcador;
    for (int i = desde; i < linhas.size(); ++i)
        if (linhas[i].trimmed() == fim)
            return i;
    return -1;
}

void apagaArquivo(const QString &caminho)
{
    QFile::remove(caminho);
}

// Sets a file that cannot be read aside under its name + ".rejeitado" (so
// no later start reads it again; a copy refused before keeps its own name)
// and raises the file's message naming it, its folder and the reason.
[[noreturn]] void rejeitaArquivo(const QString &caminho, const QString &mensagem, const QString &motivo)
{
    const QFileInfo info(caminho);
    const QString pasta = QDir::toNativeSeparators(IncluiBarra(info.absolutePath()));
    const QString rejeitado = SeparaRejeitado(caminho);
    QString texto = mensagem + QStringLiteral("\nO arquivo \"") + info.fileName() + QStringLiteral("\" da pasta \"")
        + pasta + QStringLiteral("\" não está no formato esperado (") + motivo + QStringLiteral(")");
    if (!rejeitado.isEmpty())
        texto += QStringLiteral(" e foi renomeado para \"") + rejeitado + QStringLiteral("\".");
    else
        texto += QStringLiteral(" e não pôde ser renomeado: remova-o da pasta.");
    throw EKelvaran(texto);
}

// ---- values of the rate files --------------------------------------------------

// Longest value a rate file may hold in one field.
constexpr int TAMANHO_MAXIMO_VALOR = 20;

qlonglong inteiroDoTexto(const QString &texto, qlonglong minimo, qlonglong maximo)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = texto.trimmed();
    bool ok = false;
    const qlonglong v = t.size() <= TAMANHO_MAXIMO_VALOR && re.match(t).hasMatch() ? t.toLongLong(&ok) : 0;
    if (!ok || v < minimo || v > maximo)
        invalido(QStringLiteral("número inválido \"%1\"").arg(trecho(texto.trimmed())));
    return v;
}

// An amount or rate in one of the forms the files use: a decimal comma or a
// decimal point, with or without thousands marks ("1.903,98", "1,903.98",
// "27,5", "2826.66"); a single separator is the decimal one ("1.234" is
// 1,234). Only an optional leading sign, digits in consistent groups of three
// and at most one decimal separator are taken; an empty field is 0.
double valorDoTexto(const QString &texto)
{
    static const QRegularExpression re(QStringLiteral(
        "^[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[0-9]{1,3}(?:\\.[0-9]{3})+(?:,[0-9]+)?|[0-9]{1,3}(?:,[0-9]{3})+(?:\\.[0-9]+)?)$"));
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0.0;
    if (t.size() > TAMANHO_MAXIMO_VALOR || !re.match(t).hasMatch())
        invalido(QStringLiteral("valor inválido \"%1\"").arg(trecho(t)));
    // the separator that appears more than once, or before the other, groups
    const qsizetype ultimo = std::max(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    QString numero;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            const bool decimal = i == ultimo && t.count(c) == 1;
            if (decimal)
                numero += QLatin1Char('.');
        } else {
            numero += c;
        }
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        invalido(QStringLiteral("valor inválido \"%1\"").arg(trecho(t)));
    return v;
}

QVariant valorDoCampo(const QString &tabela, const QString &coluna, const QString &texto)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna);
    if (!c)
        throw EKelvaran(QStringLiteral("Coluna %1.%2 desconhecida.").arg(tabela, coluna));
    switch (c->Tipo) {
    case TTipoColuna::Date: {
        const QDate d = texto.trimmed().size() <= TAMANHO_MAXIMO_VALOR ? LeData(texto) : QDate();
        if (!d.isValid())
            invalido(QStringLiteral("data inválida \"%1\"").arg(trecho(texto.trimmed())));
        return d;
    }
    case TTipoColuna::Long:
        return inteiroDoTexto(texto, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case TTipoColuna::Short:
        return inteiroDoTexto(texto, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case TTipoColuna::Alpha: {
        const QString t = texto.trimmed();
        if (t.isEmpty())
            invalido(QStringLiteral("campo %1 vazio").arg(coluna));
        if (c->Tamanho > 0 && t.size() > c->Tamanho)
            invalido(QStringLiteral("%1 inválido \"%2\"").arg(coluna, trecho(t)));
        return t;
    }
    default:
        return valorDoTexto(texto);
    }
}

// ---- rate files ------------------------------------------------------------------

struct TArquivoTaxas
{
    const char *Marcador;
    const char *Tabela;
    const char *Cabecalho;
    std::vector<const char *> Campos;
    std::vector<const char *> Chave;
    const char *Mensagem;
};

const TArquivoTaxas IRRF = {"irrf_aliquotas",
                            "IR_Faixas",
                            "Data",
                            {"Data", "Faixa", "Ano", "Mes", "Vr_Inicial", "Vr_Final", "Aliquota", "Vr_Deducao",
                             "Vr_Dependente", "Vr_Deducao_Simples"},
                            {"Data", "Faixa"},
                            "Erro ao importar alíquotas IRRF!"};
const TArquivoTaxas INSS = {"inss_aliquotas",
                            "INSS_Faixas",
                            "Data",
                            {"Data", "Faixa", "Ano", "Mes", "Vr_Inicial", "Vr_Final", "Aliquota", "Aliq_Patronal"},
                            {"Data", "Faixa"},
                            "Erro ao importar alíquotas INSS!"};
const TArquivoTaxas SF = {"sf_valores",
                          "SF_Faixas",
                          "Data",
                          {"Data", "Faixa", "Ano", "Mes", "Vr_Inicial", "Vr_Final", "Vr_Salario_Familia"},
                          {"Data", "Faixa"},
                          "Erro ao importar valores de Salário-família!"};
const TArquivoTaxas SM = {"sm_valores",
                          "Sal_Reg",
                          "UF",
                          {"UF", "Data", "Ano", "Mes", "Valor"},
                          {"UF", "Data"},
                          "Erro ao importar valores de Salário Mínimo!"};

QStringList nomes(const std::vector<const char *> &v)
{
    QStringList r;
    for (const char *c : v)
        r << QString::fromLatin1(c);
    return r;
}

QString marcadores(const QStringList &colunas)
{
    return QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
}

QString condicaoChave(const QStringList &chave)
{
    QStringList r;
    for (const QString &c : chave)
        r << c + QStringLiteral(" = ?");
    return r.join(QStringLiteral(" and "));
}

// Writes into the INSS brackets chosen by `condicao` (and its values) the
// national minimum wage in force at each bracket's date: the latest "BR" row
// of Sal_Reg dated on or before it. A bracket with no wage in force at its
// date keeps what it holds.
void salarioMinimoDasFaixas(TfdmKelvaran &dm, const QString &condicao, const QVariantList &valores)
{
    const QString emVigor = QStringLiteral(
        "(select max(s.Data) from Sal_Reg s where s.UF = 'BR' and s.Data <= INSS_Faixas.Data)");
    dm.Executa(QStringLiteral(" update INSS_Faixas set Salario_Minimo = (select max(v.Valor) from Sal_Reg v "
                              "where v.UF = 'BR' and v.Data = ")
                   + emVigor + QStringLiteral(") where ") + emVigor + QStringLiteral(" is not null") + condicao,
               valores);
}

// What makes no sense in the rows of a rate file: a date that is not of its
// year and month, a band number beyond the table's four, a rate outside 0 to
// 100 %, and, within the bands of one date, a band that ends below its start
// or does not start one cent above the end of the band before it.
void confereTaxas(const QStringList &campos, const QList<QVariantList> &linhas, const QList<int> &numeros)
{
    const int data = int(campos.indexOf(QStringLiteral("Data")));
    const int ano = int(campos.indexOf(QStringLiteral("Ano")));
    const int mes = int(campos.indexOf(QStringLiteral("Mes")));
    const int faixa = int(campos.indexOf(QStringLiteral("Faixa")));
    const int inicial = int(campos.indexOf(QStringLiteral("Vr_Inicial")));
    const int final = int(campos.indexOf(QStringLiteral("Vr_Final")));
    QMap<QDate, std::vector<std::pair<TFaixaConferida, int>>> tabelas;
    for (int i = 0; i < linhas.size(); ++i) {
        const QVariantList &v = linhas[i];
        const QString onde = QStringLiteral("linha %1: ").arg(numeros[i]);
        const QDate d = v[data].toDate();
        if (d.year() != v[ano].toInt() || d.month() != v[mes].toInt())
            invalido(onde + QStringLiteral("a data %1 não é do mês %2/%3")
                                .arg(DataTexto(d))
                                .arg(v[mes].toInt())
                                .arg(v[ano].toInt()));
        for (const char *c : {"Aliquota", "Aliq_Patronal"}) {
            const int p = int(campos.indexOf(QLatin1String(c)));
            if (p >= 0 && !PercentualValido(v[p].toDouble()))
                invalido(onde + QStringLiteral("alíquota %1 fora do intervalo de 0 a 100%")
                                    .arg(FormataN(v[p].toDouble(), 0, 2)));
        }
        if (faixa < 0)
            continue;
        const int k = v[faixa].toInt();
        if (k < 1 || k > 4)
            invalido(onde + QStringLiteral("faixa %1 fora das faixas 1 a 4").arg(k));
        tabelas[d].push_back({TFaixaConferida{k, v[inicial].toDouble(), v[final].toDouble()}, numeros[i]});
    }
    for (auto &faixas : tabelas) {
        std::stable_sort(faixas.begin(), faixas.end(),
                         [](const auto &a, const auto &b) { return a.first.Faixa < b.first.Faixa; });
        std::vector<TFaixaConferida> sequencia;
        for (const auto &f : faixas)
            sequencia.push_back(f.first);
        const TFalhaSequenciaFaixas falha = ConfereSequenciaFaixas(sequencia);
        if (falha.Motivo.isEmpty())
            continue;
        for (const auto &f : faixas)
            if (f.first.Faixa == falha.Faixa)
                invalido(QStringLiteral("linha %1: %2").arg(f.second).arg(falha.Motivo));
    }
}

// What a rate file holds: its rows typed for the table's columns. Raises
// TArquivoInvalido when the file is not one of its kind.
QList<QVariantList> leTaxasLinhas(const TArquivoTaxas &def, const QStringList &linhas)
{
    const QString marcador = QString::fromLatin1(def.Marcador);
    if (linhas.isEmpty() || linhas[0].trimmed() != QStringLiteral("@@") + marcador)
        invalido(QStringLiteral("a primeira linha não é \"@@") + marcador + QStringLiteral("\""),
                 TFalhaArquivoReferencia::Identificacao);
    if (linhas.size() < 2 || PegaCampo(linhas[1], 1, QLatin1Char(';')).trimmed() != QLatin1String(def.Cabecalho))
        invalido(QStringLiteral("a segunda linha não começa por \"") + QLatin1String(def.Cabecalho)
                 + QStringLiteral("\""),
                 TFalhaArquivoReferencia::Cabecalho);
    const int fim = linhaFinal(linhas, marcador, 2);
    if (fim < 0)
        invalido(QStringLiteral("falta a linha final \"##") + marcador + QStringLiteral("\""));

    const QString tabela = QString::fromLatin1(def.Tabela);
    const QStringList campos = nomes(def.Campos);
    QList<QVariantList> r;
    QList<int> numeros; // the line number of each row
    for (int i = 2; i < fim; ++i) {
        if (linhas[i].trimmed().isEmpty())
            continue;
        const QStringList valores = linhas[i].split(QLatin1Char(';'));
        try {
            if (valores.size() < campos.size())
                invalido(QStringLiteral("linha incompleta"));
            QVariantList v;
            for (int c = 0; c < campos.size(); ++c)
                v << valorDoCampo(tabela, campos[c], valores[c]);
            r << v;
            numeros << i + 1;
        } catch (const TArquivoInvalido &e) {
            invalido(QStringLiteral("linha %1: %2").arg(i + 1).arg(e.Motivo));
        }
    }
    confereTaxas(campos, r, numeros);
    return r;
}

QList<QVariantList> leTaxas(const TArquivoTaxas &def, const QString &caminho)
{
    return leTaxasLinhas(def, leLinhas(caminho));
}

std::function<bool(const QString &)> prvPerguntaImportacao;

// The rows of a rate file whose key the table lacks and whose month (the
// key without its band) the table has, one line each ("01/05/2025, faixa 6:
// Vr_Inicial 10000,01; …"); empty when there is none. Tables without bands
// (the minimum wages) have none.
QString faixasEmMesesGravados(TfdmKelvaran &dm, const QString &tabela, const QStringList &campos,
                              const QStringList &chave, const QList<QVariantList> &linhas)
{
    if (!chave.contains(QStringLiteral("Faixa")) || !dm.TabelaExiste(tabela))
        return QString();
    QStringList mes = chave;
    mes.removeAll(QStringLiteral("Faixa"));
    const QString temChave = QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where ") +
                             condicaoChave(chave);
    const QString temMes =
        QStringLiteral("select count(*) from ") + tabela + QStringLiteral(" where ") + condicaoChave(mes);
    QStringList r;
    for (const QVariantList &v : linhas) {
        QVariantList valoresChave, valoresMes;
        for (const QString &k : chave)
            valoresChave << v[campos.indexOf(k)];
        for (const QString &k : mes)
            valoresMes << v[campos.indexOf(k)];
        if (dm.ComandoSelectDbl(temChave, valoresChave) > 0 || dm.ComandoSelectDbl(temMes, valoresMes) == 0)
            continue;
        QStringList valores;
        for (int i = 0; i < campos.size(); ++i)
            if (!chave.contains(campos[i]) && campos[i] != QLatin1String("Ano") && campos[i] != QLatin1String("Mes"))
                valores << campos[i] + QLatin1Char(' ') + TextoDeValor(v[i]);
        QStringList quando;
        for (const QVariant &m : std::as_const(valoresMes))
            quando << TextoDeValor(m);
        r << QStringLiteral("- %1, faixa %2: %3")
                 .arg(quando.join(QStringLiteral(", ")), TextoDeValor(v[campos.indexOf(QStringLiteral("Faixa"))]),
                      valores.join(QStringLiteral("; ")));
    }
    return r.join(QLatin1Char('\n'));
}

// Imports a rate file. `criacao`: the import of a table just created, which
// gives false (not true) when the file cannot be read and leaves it for the
// start-up import; that one sets such a file aside and raises its message.
bool importaTaxas(TfdmKelvaran &dm, const TArquivoTaxas &def, const QString &arquivo, bool criacao)
{
    const QString caminho = caminhoArquivo(arquivo);
    if (!QFileInfo::exists(caminho))
        return false;
    const QString mensagem = QString::fromUtf8(def.Mensagem);
    QList<QVariantList> linhasLidas;
    try {
        linhasLidas = leTaxas(def, caminho);
    } catch (const TArquivoInvalido &e) {
        if (criacao)
            return false;
        rejeitaArquivo(caminho, mensagem, e.Motivo);
    }

    const QString tabela = QString::fromLatin1(def.Tabela);
    const QStringList campos = nomes(def.Campos);
    const QStringList chave = nomes(def.Chave);
    const bool salarioMinimo = tabela == QLatin1String("Sal_Reg");
    const bool faixasINSS = tabela == QLatin1String("INSS_Faixas");
    // a band added to a month the table already has changes what that
    // month pays: each one is named, and nothing is stored unless the user
    // says so
    if (const QString mudancas = faixasEmMesesGravados(dm, tabela, campos, chave, linhasLidas); !mudancas.isEmpty()) {
        const QString pergunta =
            QStringLiteral("O arquivo %1 muda meses que já estão na tabela %2, acrescentando estas faixas:\n\n%3\n\n"
                           "Sim: as faixas são gravadas, e valem para esses meses.\n"
                           "Não: nada do arquivo é gravado (ele continua na pasta %4).\n\n"
                           "Gravar essas faixas?")
                .arg(QFileInfo(caminho).fileName(), tabela, mudancas,
                     QDir::toNativeSeparators(QFileInfo(caminho).absolutePath()));
        if (!prvPerguntaImportacao || !prvPerguntaImportacao(pergunta))
            throw EKelvaran(QStringLiteral("%1\nO arquivo %2 não foi importado: ele muda meses que já estão na "
                                           "tabela %3 (%4), e nada foi gravado.")
                                .arg(mensagem, QFileInfo(caminho).fileName(), tabela,
                                     QString(mudancas).replace(QStringLiteral("\n"), QStringLiteral("; "))));
    }
    try {
        const QString testa = QStringLiteral(" select count(*) from ") + tabela + QStringLiteral("   where ")
            + condicaoChave(chave);
        const QString insere = QStringLiteral(" insert into ") + tabela + QStringLiteral(" (")
            + campos.join(QStringLiteral(", ")) + QStringLiteral(") values (") + marcadores(campos) + QStringLiteral(") ");
        dm.EmTransacao([&] {
            QVariant novoSalarioMinimo;
            const bool comSalarios = faixasINSS && dm.TabelaExiste(QStringLiteral("Sal_Reg"));
            for (const QVariantList &v : linhasLidas) {
                QVariantList valoresChave;
                for (const QString &k : chave)
                    valoresChave << v[campos.indexOf(k)];
                if (dm.ComandoSelectDbl(testa, valoresChave) > 0)
                    continue;
                dm.Executa(insere, v);
                // a new bracket carries the national minimum wage in force at
                // its date, whichever file came first
                if (comSalarios)
                    salarioMinimoDasFaixas(dm, QStringLiteral(" and Data = ? and Faixa = ?"), valoresChave);
                if (salarioMinimo && v[0].toString() == QLatin1String("BR")
                    && (novoSalarioMinimo.isNull() || v[1].toDate() < novoSalarioMinimo.toDate()))
                    novoSalarioMinimo = v[1];
            }
            // a new national minimum wage: every bracket from its date on
            // carries the wage in force at the bracket's date
            if (!novoSalarioMinimo.isNull() && dm.TabelaExiste(QStringLiteral("INSS_Faixas")))
                salarioMinimoDasFaixas(dm, QStringLiteral(" and Data >= ?"), {novoSalarioMinimo});
        });
    } catch (const std::exception &) {
        RelancaComo(mensagem);
    }
    apagaArquivo(caminho);
    return true;
}

// ---- list files --------------------------------------------------------------------

struct TArquivoLista
{
    const char *Marcador;
    const char *Tabela;
    std::vector<const char *> Chave;
    const char *Mensagem;
};

const TArquivoLista PAISES = {"tab_paises", "Pais", {"Id_Pais"}, "Erro ao importar Países!"};
const TArquivoLista CAPITAIS = {"tab_capitais", "Municipio", {"Id_Municipio"}, "Erro ao importar Capitais!"};
const TArquivoLista MUNICIPIOS = {"tab_municipios", "Municipio", {"Id_Municipio"}, "Erro ao importar Municípios!"};
const TArquivoLista FERIADOS = {
    "tab_feriados_fixos", "Feriado", {"Id_Municipio", "Ano", "Mes", "Dia"}, "Erro ao importar Feriados!"};

// The insert statements of a list file, read strictly.
QList<TInsercao> leListaLinhas(const TArquivoLista &def, const QStringList &linhas)
{
    const QString marcador = QString::fromLatin1(def.Marcador);
    const QString tabela = QString::fromLatin1(def.Tabela);
    const QStringList chave = nomes(def.Chave);
    QList<TInsercao> insercoes;
    if (linhas.isEmpty() || linhas[0].trimmed() != QStringLiteral("@@") + marcador)
        invalido(QStringLiteral("a primeira linha não é \"@@") + marcador + QStringLiteral("\""),
                 TFalhaArquivoReferencia::Identificacao);
    const int fim = linhaFinal(linhas, marcador, 1);
    if (fim < 0)
        invalido(QStringLiteral("falta a linha final \"##") + marcador + QStringLiteral("\""));
    for (int i = 1; i < fim; ++i) {
        if (linhas[i].trimmed().isEmpty())
            continue;
        try {
            TInsercao ins = LeInsercao(linhas[i], tabela);
            for (const QString &k : chave) {
                const int p = ins.Colunas.indexOf(k);
                if (p < 0 || ins.Valores[p].isNull())
                    invalido(QStringLiteral("sem a chave %1").arg(k));
            }
            insercoes << ins;
        } catch (const EKelvaran &e) {
            invalido(QStringLiteral("linha %1: %2").arg(i + 1).arg(e.Mensagem()));
        } catch (const TArquivoInvalido &e) {
            invalido(QStringLiteral("linha %1: %2").arg(i + 1).arg(e.Motivo));
        }
    }
    return insercoes;
}

bool importaLista(TfdmKelvaran &dm, const TArquivoLista &def, const QString &arquivo,
                  const std::function<void()> &depois = {})
{
    const QString caminho = caminhoArquivo(arquivo);
    if (!QFileInfo::exists(caminho))
        return false;
    const QString tabela = QString::fromLatin1(def.Tabela);
    const QStringList chave = nomes(def.Chave);
    const bool feriado = tabela == QLatin1String("Feriado");
    QList<TInsercao> insercoes;
    try {
        insercoes = leListaLinhas(def, leLinhas(caminho));
    } catch (const TArquivoInvalido &e) {
        rejeitaArquivo(caminho, QString::fromUtf8(def.Mensagem), e.Motivo);
    }
    try {
        const QString testa = QStringLiteral(" select count(*) from ") + tabela + QStringLiteral("   where ")
            + condicaoChave(chave);
        dm.EmTransacao([&] {
            for (const TInsercao &ins : insercoes) {
                QVariantList valoresChave;
                for (const QString &k : chave)
                    valoresChave << ins.Valores[ins.Colunas.indexOf(k)];
                if (feriado
                    && dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Municipio   where Id_Municipio = ? "),
                                           {valoresChave[0]})
                        == 0)
                    continue;
                if (dm.ComandoSelectDbl(testa, valoresChave) > 0)
                    continue;
                dm.Executa(QStringLiteral(" insert into ") + tabela + QStringLiteral(" (")
                               + ins.Colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                               + marcadores(ins.Colunas) + QStringLiteral(") "),
                           ins.Valores);
            }
        });
    } catch (const std::exception &) {
        throw EKelvaran(QString::fromUtf8(def.Mensagem));
    }
    apagaArquivo(caminho);
    if (depois)
        depois();
    return true;
}

// ---- the insert statement of a list line ------------------------------------------------

// A literal value of the statement.
struct TLiteral
{
    enum class TTipo { Texto, Numero, Nulo } Tipo;
    QString Texto;
};

class TLeitorInsercao
{
public:
    explicit TLeitorInsercao(const QString &linha) : s(linha) {}

    TInsercao le(const QString &esperada)
    {
        palavra(QStringLiteral("insert"));
        palavra(QStringLiteral("into"));
        const QString tabela = identificador();
        const TTabelaEsquema *t = TabelaEsquema(tabela);
        if (!t || tabela.contains(QLatin1Char('.')) || t != TabelaEsquema(esperada))
            falha();
        QStringList colunas;
        espacos();
        if (olha(QLatin1Char('('))) {
            ++p;
            do {
                colunas << identificador();
                espacos();
            } while (consome(QLatin1Char(',')));
            exige(QLatin1Char(')'));
        }
        palavra(QStringLiteral("values"));
        espacos();
        exige(QLatin1Char('('));
        QList<TLiteral> valores;
        do {
            valores << literal();
            espacos();
        } while (consome(QLatin1Char(',')));
        exige(QLatin1Char(')'));
        espacos();
        consome(QLatin1Char(';'));
        espacos();
        if (p != s.size())
            falha();

        TInsercao r;
        r.Tabela = t->nome();
        if (colunas.isEmpty()) {
            if (valores.size() > int(t->Colunas.size()))
                falha();
            for (int i = 0; i < valores.size(); ++i)
                colunas << t->Colunas[size_t(i)].nome();
        } else if (colunas.size() != valores.size()) {
            falha();
        }
        QSet<QString> vistas;
        for (int i = 0; i < colunas.size(); ++i) {
            const TColunaEsquema *c = t->coluna(colunas[i]);
            if (!c || vistas.contains(c->nome().toLower()))
                falha();
            vistas.insert(c->nome().toLower());
            r.Colunas << c->nome();
            r.Valores << valor(r.Tabela, *c, valores[i]);
        }
        return r;
    }

private:
    [[noreturn]] void falha() const
    {
        throw EKelvaran(QStringLiteral("Linha recusada: não é a inclusão esperada."));
    }
    void espacos()
    {
        while (p < s.size() && s[p].isSpace())
            ++p;
    }
    bool olha(QChar c) const { return p < s.size() && s[p] == c; }
    bool consome(QChar c)
    {
        espacos();
        if (!olha(c))
            return false;
        ++p;
        espacos();
        return true;
    }
    void exige(QChar c)
    {
        espacos();
        if (!olha(c))
            falha();
        ++p;
    }
    static bool letra(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_'); }
    static bool digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    QString identificador()
    {
        espacos();
        const int inicio = p;
        if (p >= s.size() || !letra(s[p]))
            falha();
        while (p < s.size() && (letra(s[p]) || digito(s[p])))
            ++p;
        return s.mid(inicio, p - inicio);
    }
    void palavra(const QString &esperada)
    {
        if (identificador().compare(esperada, Qt::CaseInsensitive) != 0)
            falha();
    }
    TLiteral literal()
    {
        espacos();
        if (p >= s.size())
            falha();
        if (s[p] == QLatin1Char('\'')) {
            QString t;
            ++p;
            for (;;) {
                if (p >= s.size())
                    falha();
                if (s[p] == QLatin1Char('\'')) {
                    if (p + 1 < s.size() && s[p + 1] == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                t += s[p++];
            }
            return {TLiteral::TTipo::Texto, t};
        }
        if (letra(s[p])) {
            if (identificador().compare(QLatin1String("null"), Qt::CaseInsensitive) != 0)
                falha();
            return {TLiteral::TTipo::Nulo, QString()};
        }
        static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?"));
        const auto m = numero.match(QStringView(s).mid(p));
        if (!m.hasMatch())
            falha();
        p += int(m.capturedLength());
        return {TLiteral::TTipo::Numero, m.captured()};
    }
    QVariant valor(const QString &tabela, const TColunaEsquema &c, const TLiteral &l) const
    {
        if (l.Tipo == TLiteral::TTipo::Nulo)
            return QVariant();
        const QString t = l.Texto.trimmed();
        switch (c.Tipo) {
        case TTipoColuna::Alpha:
            return t.isEmpty() ? QVariant() : QVariant(AjustaTamanho(tabela, c.nome(), l.Texto));
        case TTipoColuna::Long:
        case TTipoColuna::Short: {
            static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
            if (t.size() > TAMANHO_MAXIMO_VALOR || !inteiro.match(t).hasMatch())
                falha();
            bool ok = false;
            const qlonglong v = t.toLongLong(&ok);
            const qlonglong limite = c.Tipo == TTipoColuna::Short ? std::numeric_limits<qint16>::max()
                                                                  : std::numeric_limits<qint32>::max();
            if (!ok || v > limite || v < -limite - 1)
                falha();
            return v;
        }
        case TTipoColuna::Date: {
            if (l.Tipo != TLiteral::TTipo::Texto)
                falha();
            if (t.isEmpty())
                return QVariant();
            // the forms the old local SQL read: 'dd.mm.yyyy', 'mm/dd/yyyy'
            // (a time after it ignored), and ISO
            const QString dia = t.section(QLatin1Char(' '), 0, 0);
            QDate d = QDate::fromString(dia, QStringLiteral("d.M.yyyy"));
            if (!d.isValid())
                d = QDate::fromString(dia, QStringLiteral("M/d/yyyy"));
            if (!d.isValid())
                d = QDate::fromString(dia, Qt::ISODate);
            if (!d.isValid())
                falha();
            return d;
        }
        default: {
            static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
            if (t.size() > TAMANHO_MAXIMO_VALOR || !decimal.match(t).hasMatch())
                falha();
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (!ok || !std::isfinite(v))
                falha();
            return v;
        }
        }
    }

    const QString s;
    int p = 0;
};

} // namespace

void DefinePerguntaImportacao(std::function<bool(const QString &)> pergunta)
{
    prvPerguntaImportacao = std::move(pergunta);
}

TInsercao LeInsercao(const QString &linha, const QString &tabela)
{
    return TLeitorInsercao(linha).le(tabela);
}

bool AtualizaAliquotasIRRF(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, IRRF, arquivo, false);
}

bool AtualizaAliquotasINSS(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, INSS, arquivo, false);
}

bool AtualizaSalarioMinimo(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, SM, arquivo, false);
}

bool AtualizaSalarioFamilia(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, SF, arquivo, false);
}

bool ImportaAliquotasIRRF(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, IRRF, arquivo, true);
}

bool ImportaAliquotasINSS(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, INSS, arquivo, true);
}

bool ImportaSalarioMinimo(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, SM, arquivo, true);
}

bool ImportaSalarioFamilia(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaTaxas(dm, SF, arquivo, true);
}

bool AtualizaPaises(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaLista(dm, PAISES, arquivo);
}

bool AtualizaCapitais(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaLista(dm, CAPITAIS, arquivo, [&dm] {
        ZeraMunicipioNuloEmpregador(dm);
        AtualizaMunicipioEmpregado(dm);
    });
}

bool AtualizaMunicipios(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaLista(dm, MUNICIPIOS, arquivo, [&dm] {
        AtualizaMunicipioEmpregador(dm);
        AtualizaMunicipioEmpregado(dm);
    });
}

bool AtualizaFeriadosFixos(TfdmKelvaran &dm, const QString &arquivo)
{
    return importaLista(dm, FERIADOS, arquivo);
}

bool CompletaSalarioMinimoFaixasINSS(TfdmKelvaran &dm)
{
    if (!dm.TabelaExiste(QStringLiteral("INSS_Faixas")) || !dm.TabelaExiste(QStringLiteral("Sal_Reg")))
        return true;
    dm.EmTransacao([&] { salarioMinimoDasFaixas(dm, QStringLiteral(" and coalesce(Salario_Minimo, 0) = 0"), {}); });
    return true;
}

bool ImportaArquivoReferencia(TfdmKelvaran &dm, const QString &arquivo)
{
    using TRotina = bool (*)(TfdmKelvaran &, const QString &);
    static const std::pair<const char *, TRotina> rotinas[] = {
        {"irrf_aliquotas.txt", &AtualizaAliquotasIRRF}, {"inss_aliquotas.txt", &AtualizaAliquotasINSS},
        {"sm_valores.txt", &AtualizaSalarioMinimo},     {"sf_valores.txt", &AtualizaSalarioFamilia},
        {"tab_paises.txt", &AtualizaPaises},            {"tab_municipios.txt", &AtualizaMunicipios},
        {"tab_capitais.txt", &AtualizaCapitais},        {"tab_feriados_fixos.txt", &AtualizaFeriadosFixos},
    };
    const QString nome = QFileInfo(arquivo).fileName();
    for (const auto &[n, rotina] : rotinas)
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return rotina(dm, arquivo);
    return false;
}

void LigaImportacaoReferencia(TfdmKelvaran &dm)
{
    dm.ImportaArquivoReferencia = [&dm](const QString &tabela, const QString &arquivo) {
        using TRotina = bool (*)(TfdmKelvaran &, const QString &);
        static const std::pair<const char *, TRotina> rotinas[] = {
            {"IR_Faixas", &ImportaAliquotasIRRF},
            {"INSS_Faixas", &ImportaAliquotasINSS},
            {"Sal_Reg", &ImportaSalarioMinimo},
            {"SF_Faixas", &ImportaSalarioFamilia},
        };
        for (const auto &[t, rotina] : rotinas)
            if (tabela.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) {
                // a file that cannot be imported stays in Temp and raises its
                // message at the start-up import; the creation of the other
                // tables goes on
                try {
                    rotina(dm, arquivo);
                } catch (const std::exception &) {
                }
                return;
            }
    };
}

namespace {
[[noreturn]] void relancaInvalido(const TArquivoInvalido &e)
{
    throw EArquivoReferencia(e.Falha, e.Motivo);
}
} // namespace

TTaxasReferencia LeArquivoTaxas(const QString &marcador, const QByteArray &bytes)
{
    for (const TArquivoTaxas *def : {&IRRF, &INSS, &SM, &SF}) {
        if (marcador.compare(QLatin1String(def->Marcador), Qt::CaseInsensitive) != 0)
            continue;
        TTaxasReferencia r;
        r.Tabela = QString::fromLatin1(def->Tabela);
        r.Colunas = nomes(def->Campos);
        r.Chave = nomes(def->Chave);
        try {
            r.Linhas = leTaxasLinhas(*def, leLinhasBytes(bytes));
        } catch (const TArquivoInvalido &e) {
            relancaInvalido(e);
        }
        return r;
    }
    throw EKelvaran(QStringLiteral("Arquivo de referência desconhecido: ") + marcador);
}

QList<TInsercao> LeArquivoLista(const QString &marcador, const QByteArray &bytes)
{
    for (const TArquivoLista *def : {&PAISES, &CAPITAIS, &MUNICIPIOS, &FERIADOS}) {
        if (marcador.compare(QLatin1String(def->Marcador), Qt::CaseInsensitive) != 0)
            continue;
        try {
            return leListaLinhas(*def, leLinhasBytes(bytes));
        } catch (const TArquivoInvalido &e) {
            relancaInvalido(e);
        }
    }
    throw EKelvaran(QStringLiteral("Arquivo de referência desconhecido: ") + marcador);
}

void SalarioMinimoFaixasINSSDesde(TfdmKelvaran &dm, const QDate &desde)
{
    if (dm.TabelaExiste(QStringLiteral("INSS_Faixas")) && dm.TabelaExiste(QStringLiteral("Sal_Reg")))
        salarioMinimoDasFaixas(dm, QStringLiteral(" and Data >= ?"), {desde});
}

void SalarioMinimoFaixaINSS(TfdmKelvaran &dm, const QDate &data, int faixa)
{
    if (dm.TabelaExiste(QStringLiteral("Sal_Reg")))
        salarioMinimoDasFaixas(dm, QStringLiteral(" and Data = ? and Faixa = ?"), {data, faixa});
}
