#include "history/uLinhasHistorico.h"

#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "rules/uRubricas.h"

TMontaLinhasHistorico::TMontaLinhasHistorico(const QString &secao, const QDate &referencia)
    : prvSecao(secao), prvReferencia(referencia)
{
}

QString TMontaLinhasHistorico::Texto(int item) const
{
    return RecuperaDescricaoRubrica(prvSecao, item);
}

QString TMontaLinhasHistorico::Sufixo(const QString &quantidade, double valor, const QString &singular,
                                      const QString &plural)
{
    return QStringLiteral(" (") + quantidade + QLatin1Char(' ') + (valor == 1 ? singular : plural) +
           QLatin1Char(')');
}

void TMontaLinhasHistorico::Credito(const QString &descricao, double valor, const QString &codigo)
{
    QString letras = QStringLiteral("---");
    RecuperaIncidenciaRubrica(prvSecao, codigo, prvReferencia, letras);
    CreditoLetras(descricao, valor, letras);
    prvLinhas.last().Codigo = codigo;
}

void TMontaLinhasHistorico::CreditoLetras(const QString &descricao, double valor, const QString &letras)
{
    const QString l = letras.leftJustified(3, QLatin1Char('-'), true);
    TLinhaHistorico linha;
    linha.Descricao = descricao;
    linha.Credito = valor;
    linha.INSS = l.mid(0, 1);
    linha.IRRF = l.mid(1, 1);
    linha.FGTS = l.mid(2, 1);
    prvLinhas << linha;
    prvCreditos += valor;
}

void TMontaLinhasHistorico::CreditoSemIncidencia(const QString &descricao, double valor)
{
    CreditoLetras(descricao, valor, QStringLiteral("---"));
}

void TMontaLinhasHistorico::CreditoSemLetras(const QString &descricao, double valor)
{
    CreditoLetras(descricao, valor, QString());
    prvLinhas.last().INSS.clear();
    prvLinhas.last().IRRF.clear();
    prvLinhas.last().FGTS.clear();
}

void TMontaLinhasHistorico::Debito(const QString &descricao, double valor)
{
    TLinhaHistorico linha;
    linha.Descricao = descricao;
    linha.Debito = valor;
    prvLinhas << linha;
    prvDebitos += valor;
}

void TMontaLinhasHistorico::Totais(int itemCreditos, int itemDebitos, int itemLiquido)
{
    const double creditos = prvCreditos, debitos = prvDebitos, liquido = creditos - debitos;
    auto total = [&](int item, double valor, bool credor) {
        TLinhaHistorico l;
        l.Descricao = Texto(item);
        if (credor == (valor >= 0))
            l.Credito = valor;
        else
            l.Debito = valor;
        prvLinhas << l;
    };
    total(itemCreditos, creditos, true);
    total(itemDebitos, debitos, false);
    total(itemLiquido, liquido, true);
}

QString ValorLinhaHistorico(double valor)
{
    return FormataN(valor, 18, 2);
}

TCampoHistorico LeitorLinhaHistorico(TfdmKelvaran &dm, const QString &tabela,
                                     const std::function<bool(const QString &)> &existe, const TCampoHistorico &valor)
{
    return [&dm, tabela, existe, valor](const QString &coluna) {
        if (existe(coluna))
            return valor(coluna);
        if (dm.ColunaAusente(tabela, coluna))
            throw EColunaAusente(
                QStringLiteral("A tabela %1 desta base de dados não tem a coluna %2.").arg(tabela, coluna));
        throw EKelvaran(QStringLiteral("A coluna %1 da tabela %2 não foi lida.").arg(coluna, tabela));
    };
}

void LinhaHistorico(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const EColunaAusente &) {
        // the line is left out: its table has no such column
    }
}
