#include "rules/uRegrasMovimentos.h"

#include "data/kvConsulta.h"
#include "data/kvJustificada.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"

#include <QLocale>

#include <algorithm>

using namespace kvregras;

namespace {

double SomaVale(TfdmKelvaran &dm, const QString &coluna, const QString &pMatricula, const QDate &ini,
                const QDate &fim)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select sum(") + coluna +
                                 QStringLiteral(") as Total    from Val_Tran   where Data      >= ?"
                                                "    and Data      <= ?    and Matricula  = ?  group by Matricula "),
                             {ini, fim, InteiroRef(pMatricula)});
    double total = 0;
    while (q.next())
        total += NumeroDeValor(q.value(0));
    return total;
}

// The charge condition of the "ComEncargo" sums.
QString CondicaoEncargo(const QString &Encargo)
{
    const QString e = Encargo.toUpper();
    if (e == QLatin1String("INSS"))
        return QStringLiteral(" and Ic_INSS = 'S'");
    if (e == QLatin1String("IRRF"))
        return QStringLiteral(" and Ic_IRRF = 'S'");
    if (e == QLatin1String("FGTS"))
        return QStringLiteral(" and Ic_FGTS = 'S'");
    return QString();
}

// Sum of Reg_Finc.Valor of the employee in the range under the further
// conditions `resto` (with its own bound values after the three first ones).
double SomaMovimento(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial, const QString &DtFinal,
                     const QString &resto, const QVariantList &parametros = {})
{
    const QDateTime ini = LeDataHora(DtInicial), fim = LeDataHora(DtFinal);
    const int matricula = InteiroRef(Matricula);
    if (!ini.isValid() || !fim.isValid())
        return 0;
    QVariantList p{matricula, ini, fim};
    p += parametros;
    TConsultaBanco q = dm.Executa(QStringLiteral("select sum(Valor) as VlrMovFin from Reg_Finc where Matricula = ?"
                                            " and Data >= ? and Data <= ?") +
                                 resto + QStringLiteral(" group by Matricula"),
                             p);
    double total = 0;
    while (q.next())
        total += NumeroDeValor(q.value(0));
    return total;
}

const QString CONDICAO_RESCISAO = QStringLiteral(
    " and (upper(Descricao) like 'RESCISÃO%' or upper(Descricao) like 'RESCISAO%')");

} // namespace

double RecuperaValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniMes)
{
    return SomaVale(dm, QStringLiteral("Valor"), pMatricula, pDtIniMes, UltimoDiaMes(pDtIniMes));
}

double RecuperaValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIni, const QDate &pDtFim)
{
    return SomaVale(dm, QStringLiteral("Valor"), pMatricula, pDtIni, pDtFim);
}

int RecuperaQtValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniMes)
{
    return qRound(SomaVale(dm, QStringLiteral("Quantidade"), pMatricula, pDtIniMes, UltimoDiaMes(pDtIniMes)));
}

int RecuperaQtValeTransporte(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIni, const QDate &pDtFim)
{
    return qRound(SomaVale(dm, QStringLiteral("Quantidade"), pMatricula, pDtIni, pDtFim));
}

double RecuperaMovimentoFinanceiro(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                   const QString &DtFinal, const QString &Categoria)
{
    // (a category is read upper-cased, as every run reads it: "c" is a credit)
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal, QStringLiteral(" and upper(Categoria) = ?"),
                         {Categoria.toUpper()});
}

double RecuperaMovimentoFinanceiroComEncargo(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                             const QString &DtFinal, const QString &Encargo)
{
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal,
                         QStringLiteral(" and upper(Categoria) = 'C'"
                                        " and upper(Descricao) not like 'SALÁRIO%'"
                                        " and upper(Descricao) not like 'SALARIO%'"
                                        " and upper(Descricao) not like 'RESCISÃO%'"
                                        " and upper(Descricao) not like 'RESCISAO%'") +
                             CondicaoEncargo(Encargo));
}

double RecuperaMovimentoFinanceiroRescisao(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                           const QString &DtFinal, const QString &Categoria)
{
    Q_UNUSED(Categoria);
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal, QStringLiteral(" and upper(Categoria) = 'C'") + CONDICAO_RESCISAO);
}

double RecuperaMovimentoFinanceiroRescisaoComEncargo(TfdmKelvaran &dm, const QString &Matricula,
                                                     const QString &DtInicial, const QString &DtFinal,
                                                     const QString &Encargo)
{
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal,
                         QStringLiteral(" and upper(Categoria) = 'C'") + CONDICAO_RESCISAO + CondicaoEncargo(Encargo));
}

double RecuperaMovimentoFinanceiroSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                          const QString &DtFinal, const QString &Categoria)
{
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal,
                         QStringLiteral(" and upper(Categoria) = ?"
                                        " and (upper(Descricao) like 'SALÁRIO%' or upper(Descricao) like 'SALARIO%')"),
                         {Categoria.toUpper()});
}

double RecuperaAdiantamentoSalarial(TfdmKelvaran &dm, const QString &Matricula, const QString &DtInicial,
                                    const QString &DtFinal)
{
    return SomaMovimento(dm, Matricula, DtInicial, DtFinal,
                         QStringLiteral(" and upper(Categoria) = 'D' and upper(Descricao) = '(ADIANTAMENTO SALARIAL)'"));
}

double CalculaSalarioHora(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef)
{
    const double salario = RecuperaSalario(dm, AMatricula, ADataRef);
    double horasMes = 220;
    const QString carga = RecuperaEmpregado(dm, AMatricula, QStringLiteral("CARGA_HORARIA_SEMANAL")).trimmed();
    if (!carga.isEmpty() && carga != QLatin1String("0")) {
        bool ok = false;
        const double semanal =
            QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(QString(carga).remove(QLatin1Char('.')), &ok);
        if (!ok)
            throw EKelvaran(QStringLiteral("'%1' não é um valor numérico válido").arg(carga));
        horasMes = semanal * 5;
    }
    return Arredonda(salario / horasMes, 2);
}

double ValorHorasAtraso(TfdmKelvaran &dm, const QString &AMatricula, const QDate &de, const QDate &ate)
{
    if (!de.isValid() || !ate.isValid())
        return 0;
    // the hours of each day, then grouped by the wage they are paid at: the
    // month's plain hours x wage when no raise falls among them
    QList<QPair<QDate, double>> dias;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select DATA, sum(QT_HORAS) from REG_FALT   where MATRICULA = ? "
                                                     "   and DATA       >= ?    and DATA       <= ? "
                                                     "   and ") +
                                          SqlFaltaNaoJustificada() +
                                          QStringLiteral("   and QT_MINUTOS <> 0 "
                                                     " group by DATA order by DATA "),
                                      {InteiroRef(AMatricula), de, ate});
        while (q.next())
            dias.append({DataDeValor(q.value(0)), NumeroDeValor(q.value(1))});
    }
    QList<QPair<double, double>> porSalario; // hourly wage, hours
    for (const auto &[dia, horas] : dias) {
        if (horas == 0)
            continue;
        const double hora = CalculaSalarioHora(dm, AMatricula, DataTexto(dia));
        auto g = std::find_if(porSalario.begin(), porSalario.end(), [&](const auto &p) { return p.first == hora; });
        if (g == porSalario.end())
            porSalario.append({hora, horas});
        else
            g->second += horas;
    }
    double valor = 0;
    for (const auto &[hora, horas] : porSalario)
        valor += hora * horas;
    return Arredonda(valor, 2);
}

QString FormataCTPS(const QString &ACTPS)
{
    const QString t = ACTPS.trimmed().toUpper();
    if (t.isEmpty() || t.contains(QLatin1Char(';')))
        return QString();
    const int n = t.size();

    // number: up to a '/', or a blank once a digit was taken
    QString numero;
    bool comecou = false;
    int pos = n; // digits only, or digits then letters: no series follows
    for (int i = 0; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char('/') || (c == QLatin1Char(' ') && comecou)) {
            pos = i + 1;
            break;
        }
        if (c == QLatin1Char(' ')) {
            numero += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            numero += c;
            comecou = true;
        }
    }

    // series: digits and blanks
    QString serie;
    int posUF = pos;
    for (int i = pos; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(' ') || (c.isDigit() && c.unicode() < 128)) {
            serie += c;
            posUF = i + 1;
        }
    }

    // state: letters and blanks
    QString uf;
    for (int i = posUF; i < n; ++i) {
        const QChar c = t.at(i);
        if (c == QLatin1Char(' ') || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            uf += c;
    }

    auto inteiro = [](const QString &s) {
        bool ok = false;
        const qint64 v = s.trimmed().toLongLong(&ok);
        return ok ? v : 0;
    };
    const QString nr = ZerosEsquerda(inteiro(numero), 7);
    const QString sr = ZerosEsquerda(inteiro(serie), 5);
    const QString estado = ValidaUF(Direita(uf.trimmed(), 2));
    if (nr == QLatin1String("0000000") || sr == QLatin1String("00000"))
        return QString();
    QString r = nr + QLatin1Char(';') + sr;
    if (!estado.isEmpty())
        r += QLatin1Char(';') + estado;
    return r;
}
