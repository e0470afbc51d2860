// Writes the reference lists the program ships, in its own list-file format
// ("@@" + name, one insert statement per line, "##" + name; Windows-1252
// with CR LF), from the public tables in this folder:
//   paises.tsv     Id_Pais, Nome: the eSocial country table (105 = Brasil)
//   municipios.tsv Id_Municipio (the IBGE code), Nome, UF, Capital (1 for
//                  the 27 state capitals)
// Files written into the output folder:
//   tab_paises.txt          every country;
//   tab_municipios.txt      municipality 0 (the whole country, the home of the
//                           national holidays) and every municipality;
//   tab_capitais.txt        municipality 0 and the 27 capitals;
//   tab_feriados_fixos.txt  the national fixed holidays of municipality 0,
//                           from the list the rules count (FERIADOS_NACIONAIS
//                           of rules/uRegrasFeriados.h): one of every year as
//                           a row of year 4000, one with a first year (20/11,
//                           Lei 14.759/2023) as one row per year from that
//                           year to the last year of the shipped rate tables.
// Usage: kv_gera_listas <folder of the .tsv> <folder of the rate files> <output folder>
// Any line that does not read stops the build with a message naming it.
#include "foundation/kvAnsi.h"
#include "rules/uRegrasFeriados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

namespace {

struct TErro : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void erro(const QString &texto)
{
    throw TErro(texto.toStdString());
}

QStringList linhasDe(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        erro(QStringLiteral("não foi possível ler %1").arg(caminho));
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The rows of a tab-separated table after its header, which must read as
// given; every row has as many fields as the header.
QList<QStringList> tabela(const QString &caminho, const QString &cabecalho)
{
    const QStringList linhas = linhasDe(caminho);
    if (linhas.isEmpty() || linhas[0] != cabecalho)
        erro(QStringLiteral("%1: o cabeçalho não é \"%2\"").arg(caminho, cabecalho));
    const int campos = int(cabecalho.count(QLatin1Char('\t'))) + 1;
    QList<QStringList> r;
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(QLatin1Char('\t'));
        if (c.size() != campos)
            erro(QStringLiteral("%1, linha %2: %3 campos em vez de %4").arg(caminho).arg(i + 1).arg(c.size()).arg(campos));
        r << c;
    }
    return r;
}

int inteiro(const QString &texto, const QString &onde)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}$"));
    if (!re.match(texto).hasMatch())
        erro(QStringLiteral("%1: número inválido \"%2\"").arg(onde, texto));
    return texto.toInt();
}

// A text literal of the statements: between single quotes, a quote doubled.
QString texto(const QString &t, const QString &onde, int largura)
{
    const QString s = t.trimmed();
    if (s.isEmpty() || s.size() > largura)
        erro(QStringLiteral("%1: nome vazio ou com mais de %2 caracteres").arg(onde).arg(largura));
    QString r = s;
    r.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

void grava(const QString &pasta, const QString &marcador, const QStringList &insercoes)
{
    QString conteudo = QStringLiteral("@@") + marcador + QStringLiteral("\r\n");
    for (const QString &l : insercoes)
        conteudo += l + QStringLiteral("\r\n");
    conteudo += QStringLiteral("##") + marcador + QStringLiteral("\r\n");
    const QByteArray bytes = ParaAnsi(conteudo);
    // every character must exist in the code page
    if (DeAnsi(bytes) != conteudo)
        erro(QStringLiteral("%1: caracteres fora do Windows-1252").arg(marcador));
    QSaveFile f(pasta + QLatin1Char('/') + marcador + QStringLiteral(".txt"));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        erro(QStringLiteral("não foi possível gravar %1.txt em %2").arg(marcador, pasta));
}

// The last year of the rate files: the largest "Ano" (the third field of
// every data line of the four files).
int ultimoAnoTabelas(const QString &pasta)
{
    int ultimo = 0;
    for (const char *nome : {"irrf_aliquotas", "inss_aliquotas", "sm_valores", "sf_valores"}) {
        const QString caminho = pasta + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".txt");
        const QStringList linhas = linhasDe(caminho);
        const QString fim = QStringLiteral("##") + QLatin1String(nome);
        for (int i = 2; i < linhas.size() && linhas[i].trimmed() != fim; ++i)
            if (!linhas[i].trimmed().isEmpty())
                ultimo = std::max(ultimo, inteiro(linhas[i].section(QLatin1Char(';'), 2, 2).trimmed(),
                                                  caminho + QStringLiteral(", linha ") + QString::number(i + 1)));
    }
    if (ultimo < 2024)
        erro(QStringLiteral("%1: nenhuma tabela de 2024 em diante").arg(pasta));
    return ultimo;
}

QString municipio(int id, const QString &nome, const QString &uf, const QString &ibge)
{
    return QStringLiteral("insert into Municipio (Id_Municipio, Nome, UF, Co_IBGE) values (%1, %2, '%3', %4)")
        .arg(id)
        .arg(nome, uf, ibge);
}

// The whole country: municipality 0, whose holidays are the national ones.
QString municipioNacional()
{
    return municipio(0, QStringLiteral("'Brasil'"), QStringLiteral("BR"), QStringLiteral("null"));
}

QString feriado(int ano, int mes, int dia, const QString &tipo, const QString &nome)
{
    return QStringLiteral("insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome, Data) values "
                          "(0, %1, %2, %3, '%4', '%5', '%6.%7.%1')")
        .arg(ano)
        .arg(mes)
        .arg(dia)
        .arg(tipo, nome)
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'));
}

void geraListas(const QString &origem, const QString &taxas, const QString &destino)
{
    QDir().mkpath(destino);

    QStringList paises;
    for (const QStringList &c : tabela(origem + QStringLiteral("/paises.tsv"), QStringLiteral("Id_Pais\tNome"))) {
        const QString onde = QStringLiteral("paises.tsv, ") + c[0];
        paises << QStringLiteral("insert into Pais (Id_Pais, Nome) values (%1, %2)")
                      .arg(inteiro(c[0], onde))
                      .arg(texto(c[1], onde, 80));
    }
    grava(destino, QStringLiteral("tab_paises"), paises);

    static const QRegularExpression uf(QStringLiteral("^[A-Z]{2}$"));
    QStringList municipios{municipioNacional()}, capitais{municipioNacional()};
    for (const QStringList &c :
         tabela(origem + QStringLiteral("/municipios.tsv"), QStringLiteral("Id_Municipio\tNome\tUF\tCapital"))) {
        const QString onde = QStringLiteral("municipios.tsv, ") + c[0];
        const int id = inteiro(c[0], onde);
        if (id < 1000000 || !uf.match(c[2]).hasMatch() || (c[3] != QLatin1String("0") && c[3] != QLatin1String("1")))
            erro(onde + QStringLiteral(": código, UF ou capital inválido"));
        const QString linha = municipio(id, texto(c[1], onde, 40), c[2], QLatin1Char('\'') + c[0] + QLatin1Char('\''));
        municipios << linha;
        if (c[3] == QLatin1String("1"))
            capitais << linha;
    }
    if (capitais.size() != 28)
        erro(QStringLiteral("municipios.tsv: %1 capitais em vez de 27").arg(capitais.size() - 1));
    grava(destino, QStringLiteral("tab_municipios"), municipios);
    grava(destino, QStringLiteral("tab_capitais"), capitais);

    // the yearly rows first, then the year-by-year ones
    QStringList feriados;
    for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
        if (f.DesdeAno == 0)
            feriados << feriado(4000, f.Mes, f.Dia, QStringLiteral("Fixo"), QString::fromUtf8(f.Nome));
    const int ultimo = ultimoAnoTabelas(taxas);
    for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
        if (f.DesdeAno > 0)
            for (int ano = f.DesdeAno; ano <= ultimo; ++ano)
                feriados << feriado(ano, f.Mes, f.Dia, QStringLiteral("Móvel"), QString::fromUtf8(f.Nome));
    grava(destino, QStringLiteral("tab_feriados_fixos"), feriados);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: kv_gera_listas <pasta das tabelas .tsv> <pasta das alíquotas> <pasta de saída>\n");
        return 2;
    }
    try {
        geraListas(args[1], args[2], args[3]);
    } catch (const TErro &e) {
        std::fprintf(stderr, "kv_gera_listas: %s\n", e.what());
        return 1;
    }
    return 0;
}
