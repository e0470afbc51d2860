#include "rules/uRubricas.h"

#include "foundation/kvArquivos.h"
#include "foundation/uGlobal.h"

#include <algorithm>
#include <iterator>

namespace {

struct TTextoRubrica
{
    int item;
    const char *texto;
};

// Built-in texts, by kind, ascending by item.
constexpr TTextoRubrica TEXTOS_SALARIO[] = {
    {1, "DEMONSTRATIVO DE PAGAMENTO DE SALÁRIO"},
    {2, "RECIBO DE PAGAMENTO DE SALÁRIO"},
    {100, "Salário"},
    {101, "Bonificações"},
    {102, "Reposição do INSS sobre Salários"},
    {103, "Reposição do INSS sobre Férias"},
    {104, "Horas Extras Diurnas"},
    {105, "DSR sobre Horas Extras Diurnas"},
    {106, "Horas Extras Noturnas"},
    {107, "DSR sobre Horas Extras Noturnas"},
    {108, "Adicional Noturno"},
    {109, "DSR sobre Adicional Noturno"},
    {110, "Salário-família"},
    {111, "Férias Gozadas no Mês"},
    {112, "Adicional 1/3 sobre Férias Gozadas no Mês"},
    {113, "Compensação de Provisão de INSS no Mês"},
    {114, "Insuficiência de Saldo"},
    {200, "Contribuição para o INSS"},
    {201, "Contribuição Sindical"},
    {202, "Imposto de Renda na Fonte"},
    {203, "Participação Vale-transporte"},
    {204, "Moradia"},
    {205, "Alimentação"},
    {206, "Faltas no mês"},
    {207, "Descontos no mês"},
    {208, "Atrasos no mês"},
    {209, "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"},
    {901, "Total Créditos"},
    {902, "Total Débitos"},
    {903, "Valor Líquido"},
};

constexpr TTextoRubrica TEXTOS_DECIMO[] = {
    {1, "DEMONSTRATIVO DE PAGAMENTO DE DÉCIMO TERCEIRO SALÁRIO"},
    {2, "RECIBO DE PAGAMENTO DE DÉCIMO TERCEIRO SALÁRIO"},
    {100, "Primeira Parcela"},
    {101, "Décimo Terceiro Salário"},
    {102, "Reposição INSS"},
    {103, "Média Horas Extras Diurnas"},
    {104, "DSR sobre Média Horas Extras Diurnas"},
    {105, "Média Horas Extras Noturnas"},
    {106, "DSR sobre Média Horas Extras Noturnas"},
    {107, "Média Adicional Noturno"},
    {108, "DSR sobre Média Adicional Noturno"},
    {200, "Contribuição para o INSS"},
    {201, "Imposto de Renda na Fonte"},
    {202, "Primeira Parcela Já Paga (Adiantamento)"},
    {901, "Total Créditos"},
    {902, "Total Débitos"},
    {903, "Valor Líquido"},
};

constexpr TTextoRubrica TEXTOS_FERIAS[] = {
    {1, "DEMONSTRATIVO DE PAGAMENTO DE FÉRIAS"},
    {2, "RECIBO DE PAGAMENTO DE FÉRIAS"},
    {100, "Salário Férias"},
    {101, "Horas Extras Diurnas"},
    {102, "DSR sobre Horas Extras Diurnas"},
    {103, "Horas Extras Noturnas"},
    {104, "DSR sobre Horas Extras Noturnas"},
    {105, "Terço Constitucional Férias"},
    {106, "Repouso Remunerado"},
    {107, "Abono Pecuniário"},
    {108, "Adicional Noturno"},
    {109, "DSR sobre Adicional Noturno"},
    {110, "Salário-família"},
    {111, "Dobra de Férias Concedidas"},
    {112, "Terço de Dobra de Férias Concedidas"},
    {113, "Terço Constitucional Abono"},
    {200, "Contribuição para o INSS (Provisão)"},
    {201, "Imposto de Renda na Fonte"},
    {202, "Descontos"},
    {901, "Total Créditos"},
    {902, "Total Débitos"},
    {903, "Valor Líquido"},
};

constexpr TTextoRubrica TEXTOS_RESCISAO[] = {
    {100, "Saldo Salários Mês Anterior"},
    {101, "Saldo Salários Mês Rescisão"},
    {102, "Aviso Prévio"},
    {103, "Média Horas Extras Diurnas Férias"},
    {104, "DSR sobre Média Horas Extras Diurnas Férias"},
    {105, "Média Horas Extras Noturnas Férias"},
    {106, "DSR sobre Média Horas Extras Noturnas Férias"},
    {107, "Décimo Terceiro Proporcional"},
    {108, "Décimo Terceiro Indenizado"},
    {109, "Média Horas Extras Diurnas Décimo"},
    {110, "DSR sobre Média Horas Extras Diurnas Décimo"},
    {111, "Média Horas Extras Noturnas Décimo"},
    {112, "DSR sobre Média Horas Extras Noturnas Décimo"},
    {113, "Férias Vencidas"},
    {114, "Terço Constitucional sobre Férias Vencidas"},
    {115, "Férias Proporcionais"},
    {116, "Terço Constitucional sobre Férias Proporcionais"},
    {117, "Férias do Aviso Indenizado"},
    {118, "Terço Constitucional sobre Férias do Aviso Indenizado"},
    {119, "Indenização do Contrato pelo Empregador"},
    {120, "Movimento Financeiro"},
    {121, "Horas Extras Diurnas Rescisão"},
    {122, "DSR Sobre Horas Extras Diurnas Rescisão"},
    {123, "Horas Extras Noturnas Rescisão"},
    {124, "DSR Sobre Horas Extras Noturnas Rescisão"},
    {125, "Adicional Noturno Rescisão"},
    {126, "DSR Sobre Adicional Noturno Rescisão"},
    {127, "Média Adicional Noturno Décimo"},
    {128, "DSR Sobre Adicional Noturno Décimo"},
    {129, "Média Adicional Noturno Férias"},
    {130, "DSR Sobre Adicional Noturno Férias"},
    {131, "Salário-família"},
    {132, "Banco de horas: horas não compensadas"},
    {133, "Banco de horas: dsr horas não compensadas"},
    {134, "Dobra de Férias Concedidas"},
    {135, "Terço de Dobra de Férias Concedidas"},
    {136, "Média Horas Extras Diurnas Férias Pro"},
    {137, "DSR Média Horas Extras Diurnas Férias Pro"},
    {138, "Média Horas Extras Noturnas Férias Pro"},
    {139, "DSR Média Horas Extras Noturnas Férias Pro"},
    {140, "Média Adicional Noturno Férias Pro"},
    {141, "DSR Sobre Adicional Noturno Férias Pro"},
    {142, "Média Horas Extras Diurnas Aviso"},
    {143, "DSR Média Horas Extras Diurnas Aviso"},
    {144, "Média Horas Extras Noturnas Aviso"},
    {145, "DSR Média Horas Extras Noturnas Aviso"},
    {146, "Média Adicional Noturno Aviso"},
    {147, "DSR Adicional Noturno Aviso"},
    {148, "Férias Gozadas no Mês"},
    {149, "Adicional 1/3 sobre Férias Gozadas no Mês"},
    {150, "Compensação de Provisão de INSS no Mês"},
    {151, "Insuficiência de Saldo"},
    {152, "Indenização por Quebra de Estabilidade"},
    {200, "Adiantamento Décimo Terceiro Salário"},
    {201, "Indenização do Aviso Prévio"},
    {202, "Adiantamento Salarial"},
    {203, "Indenização do Contrato pelo Empregado"},
    {204, "Movimento Financeiro"},
    {205, "Contribuição para o INSS sobre Salários e Aviso Prévio"},
    {206, "Contribuição para o INSS sobre Décimo Terceiro"},
    {207, "Imposto de Renda na Fonte sobre Salários"},
    {208, "Imposto de Renda na Fonte sobre Décimo Terceiro"},
    {209, "Imposto de Renda na Fonte sobre Férias"},
    {210, "Faltas"},
    {211, "Vale-Transporte"},
    {212, "Desconto de Adiantamento de Férias e Adicional 1/3 no Mês"},
    {213, "Férias pagas antecipadamente"},
    {901, "Total Créditos"},
    {902, "Total Débitos"},
    {903, "Valor Líquido"},
};

struct TTabelaTextos
{
    const TTextoRubrica *inicio = nullptr;
    const TTextoRubrica *fim = nullptr;
};

// The built-in table of a kind, chosen by the upper-cased section name.
TTabelaTextos TabelaTextos(const QString &secao)
{
    const QString s = secao.toUpper();
    if (s == QLatin1String("CONTRACHEQUESALARIO"))
        return {std::begin(TEXTOS_SALARIO), std::end(TEXTOS_SALARIO)};
    if (s == QLatin1String("CONTRACHEQUEDECIMO"))
        return {std::begin(TEXTOS_DECIMO), std::end(TEXTOS_DECIMO)};
    if (s == QLatin1String("CONTRACHEQUEFERIAS"))
        return {std::begin(TEXTOS_FERIAS), std::end(TEXTOS_FERIAS)};
    if (s == QLatin1String("CONTRACHEQUERESCISAO"))
        return {std::begin(TEXTOS_RESCISAO), std::end(TEXTOS_RESCISAO)};
    return {};
}

// An incidence that may change on cut-over days: `letras[i]` holds from
// `desde[i]` on (the first entry from the beginning of time).
struct TIncidencia
{
    const char *codigo;
    const char *letras[3];
    QDate desde[3];
};

const QDate DT_SET_2016(2016, 9, 1);
const QDate DT_DEZ_2016(2016, 12, 1);
const QDate DT_MAI_2022(2022, 5, 1);

struct TTabelaIncidencias
{
    const char *secao; // upper-cased kind
    QList<TIncidencia> linhas;
};

QList<TIncidencia> Fixas(std::initializer_list<const char *> codigos, const char *letras)
{
    QList<TIncidencia> r;
    for (const char *c : codigos)
        r.append(TIncidencia{c, {letras, nullptr, nullptr}, {QDate(), QDate(), QDate()}});
    return r;
}

const QList<TTabelaIncidencias> &TabelaIncidencias()
{
    static const QList<TTabelaIncidencias> tabela = [] {
        QList<TTabelaIncidencias> t;

        TTabelaIncidencias sal{"CONTRACHEQUESALARIO", {}};
        sal.linhas << Fixas({"eSocial1000", "eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210",
                             "eSocial1211", "eSocial1910", "eSocial1920"},
                            "SSS")
                   << Fixas({"eSocial1720", "eSocial5183"}, "NNN")
                   << TIncidencia{"eSocial1940", {"NNN", "NSN", nullptr}, {QDate(), DT_MAI_2022, QDate()}};
        t << sal;

        TTabelaIncidencias dec1{"CONTRACHEQUEDECIMO-PARCELA-1", {}};
        dec1.linhas << Fixas({"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                              "eSocial1800"},
                             "NNS");
        t << dec1;

        TTabelaIncidencias dec2{"CONTRACHEQUEDECIMO-PARCELA-2", {}};
        dec2.linhas << Fixas({"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                              "eSocial1810"},
                             "SSS");
        t << dec2;

        TTabelaIncidencias fer{"CONTRACHEQUEFERIAS", {}};
        fer.linhas << Fixas({"eSocial1100", "eSocial1101", "eSocial1130", "eSocial1210", "eSocial1211",
                             "eSocial1900", "eSocial1901"},
                            "SSN")
                   << Fixas({"eSocial1930", "eSocial1955"}, "NNN") << Fixas({"eSocial1950"}, "NSN")
                   << TIncidencia{"eSocial1940", {"NNN", "NSN", nullptr}, {QDate(), DT_MAI_2022, QDate()}};
        t << fer;

        TTabelaIncidencias res{"CONTRACHEQUERESCISAO", {}};
        res.linhas << Fixas({"eSocial1100", "eSocial1101", "eSocial1120", "eSocial1130", "eSocial1210",
                             "eSocial1211", "eSocial1910", "eSocial1920", "eSocial3000", "eSocial3020"},
                            "SSS")
                   << Fixas({"eSocial1720", "eSocial3040", "eSocial3050", "eSocial3060", "eSocial3065",
                             "eSocial3070", "eSocial3100", "eSocial5183", ITEM_QUEBRA_ESTABILIDADE},
                            "NNN")
                   << TIncidencia{"eSocial3010", {"SSS", "NSN", "SNS"}, {QDate(), DT_SET_2016, DT_DEZ_2016}}
                   << TIncidencia{"eSocial3030", {"SNS", "NNS", nullptr}, {QDate(), DT_SET_2016, QDate()}};
        t << res;
        return t;
    }();
    return tabela;
}

} // namespace

void DescricaoPadraoRubrica(const QString &secao, int item, QString &texto)
{
    const TTabelaTextos tab = TabelaTextos(secao);
    for (const TTextoRubrica *p = tab.inicio; p != tab.fim; ++p)
        if (p->item == item) {
            texto = QString::fromUtf8(p->texto);
            return;
        }
}

QString DescricaoPadraoRubrica(const QString &secao, int item)
{
    QString texto;
    DescricaoPadraoRubrica(secao, item, texto);
    return texto;
}

QString RecuperaDescricaoRubrica(const QString &secao, int item)
{
    QString valor;
    LeIni(glbArquivoIni, secao, QString::number(item), QString(), valor);
    if (valor.isEmpty()) {
        valor.clear();
        DescricaoPadraoRubrica(secao, item, valor);
    }
    return valor;
}

bool GravaDescricaoRubrica(const QString &secao, int item, const QString &valor)
{
    // A failed write is not reported: the built-in text applies then.
    GravaIni(glbArquivoIni, secao, QString::number(item), valor);
    return true;
}

QList<int> ItensRubrica(const QString &secao)
{
    QList<int> itens;
    const TTabelaTextos tab = TabelaTextos(secao);
    for (const TTextoRubrica *p = tab.inicio; p != tab.fim; ++p)
        itens.append(p->item);
    return itens;
}

void RecuperaIncidenciaRubrica(const QString &secao, const QString &codigo, const QDate &data, QString &resultado)
{
    const QString s = secao.toUpper();
    for (const TTabelaIncidencias &tab : TabelaIncidencias()) {
        if (s != QLatin1String(tab.secao))
            continue;
        for (const TIncidencia &inc : tab.linhas) {
            if (codigo != QLatin1String(inc.codigo))
                continue;
            const char *letras = inc.letras[0];
            for (int i = 1; i < 3 && inc.letras[i]; ++i)
                if (data.isValid() && data >= inc.desde[i])
                    letras = inc.letras[i];
            resultado = QString::fromLatin1(letras);
            return;
        }
        return;
    }
}

void RecuperaIncidenciaRubrica(const QString &secao, const QString &codigo, const QDateTime &data,
                               QString &resultado)
{
    RecuperaIncidenciaRubrica(secao, codigo, data.date(), resultado);
}
