#include "foundation/kvDatas.h"

#include "foundation/kvExcecao.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <cstdlib>

namespace {

QDate hojeFixo;
QDateTime agoraFixo;

const char *const MESES[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                               "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

const char *const DIAS_SEMANA[7] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// day, month of the fixed national holidays
const int FERIADOS[8][2] = {{1, 1}, {21, 4}, {1, 5}, {7, 9}, {12, 10}, {2, 11}, {15, 11}, {25, 12}};

// Easter Sunday by Gauss's method with the constants of 1900 to 2099.
QDate domingoPascoa(int ano)
{
    const int a = ano % 19;
    const int b = ano % 4;
    const int c = ano % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;
    int dia;
    int mes;
    if (d + e > 9) {
        dia = d + e - 9;
        mes = 4;
    } else {
        dia = 22 + d + e;
        mes = 3;
    }
    if (mes == 4 && dia == 26)
        dia = 19;
    else if (mes == 4 && dia == 25 && d == 28 && e == 6 && a > 10)
        dia = 18;
    return QDate(ano, mes, dia);
}

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Walks a stamp pattern: characters gather in a buffer and each complete
// token is replaced by its value; a character that starts no token blocks
// the rest.
QString preenchePadrao(const QString &padrao, const QStringList &tokens, const QStringList &valores)
{
    const QString p = padrao.trimmed().toUpper();
    QString resultado;
    QString buffer;
    for (const QChar c : p) {
        buffer += c;
        const qsizetype i = tokens.indexOf(buffer);
        if (i >= 0) {
            resultado += valores.at(i);
            buffer.clear();
        }
    }
    return resultado;
}

} // namespace

// ---- today ----------------------------------------------------------------------

QDate Hoje()
{
    if (agoraFixo.isValid())
        return agoraFixo.date();
    if (hojeFixo.isValid())
        return hojeFixo;
    return QDate::currentDate();
}

QDateTime Agora()
{
    if (agoraFixo.isValid())
        return agoraFixo;
    if (hojeFixo.isValid())
        return QDateTime(hojeFixo, QTime::currentTime());
    return QDateTime::currentDateTime();
}

void DefineHojeTeste(const QDate &data)
{
    hojeFixo = data;
    agoraFixo = QDateTime();
}

void DefineAgoraTeste(const QDateTime &dataHora)
{
    agoraFixo = dataHora;
    hojeFixo = QDate();
}

// ---- reading and writing dates -------------------------------------------------------

QDate LeData(const QString &texto)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(texto.trimmed());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QDateTime LeDataHora(const QString &texto)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2}/\\d{1,2}/\\d{4})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const auto m = re.match(texto.trimmed());
    if (!m.hasMatch())
        return QDateTime();
    const QDate d = LeData(m.captured(1));
    if (!d.isValid())
        return QDateTime();
    QTime t(0, 0, 0);
    if (m.hasCaptured(2) && !m.captured(2).isEmpty()) {
        t = QTime(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).isEmpty() ? 0 : m.captured(4).toInt());
        if (!t.isValid())
            return QDateTime();
    }
    return QDateTime(d, t);
}

QString DataTexto(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString MensagemDataInvalida(const QString &texto)
{
    return QStringLiteral("\"%1\" não é uma data válida!").arg(texto.trimmed());
}

QString MensagemHoraInvalida(const QString &texto)
{
    return QStringLiteral("\"%1\" não é uma hora válida!").arg(texto.trimmed());
}

QString MensagemDataInvalida(const QString &texto, const QString &campo)
{
    if (campo.trimmed().isEmpty())
        return MensagemDataInvalida(texto);
    return QStringLiteral("O campo \"%1\" não aceita \"%2\": não é uma data válida!").arg(campo.trimmed(), texto.trimmed());
}

QString MensagemHoraInvalida(const QString &texto, const QString &campo)
{
    if (campo.trimmed().isEmpty())
        return MensagemHoraInvalida(texto);
    return QStringLiteral("O campo \"%1\" não aceita \"%2\": não é uma hora válida!").arg(campo.trimmed(), texto.trimmed());
}

QDate LeDataObrigatoria(const QString &texto)
{
    const QDate d = LeData(texto);
    if (!d.isValid())
        throw EKelvaran(MensagemDataInvalida(texto));
    return d;
}

// ---- parts of dates ------------------------------------------------------------------

int AnoData(const QDate &data)
{
    return data.year();
}

int MesData(const QDate &data)
{
    return data.month();
}

int DiaData(const QDate &data)
{
    return data.day();
}

QDate PrimeiroDiaAno(int ano)
{
    return QDate(ano, 1, 1);
}

QDate UltimoDiaAno(int ano)
{
    return QDate(ano, 12, 31);
}

QDate PrimeiroDiaMes(const QDate &data)
{
    if (!data.isValid())
        return QDate();
    return QDate(data.year(), data.month(), 1);
}

QDate UltimoDiaMes(const QDate &data)
{
    if (!data.isValid())
        return QDate();
    // a day early in the next month, less its own day of the month
    const QDate proximo = data.addDays(33 - data.day());
    return proximo.addDays(-proximo.day());
}

// ---- names and written dates --------------------------------------------------------------

QString NomeMes(int mes, bool abreviado)
{
    if (mes < 1 || mes > 12)
        return QString();
    const QString nome = QString::fromUtf8(MESES[mes - 1]);
    return abreviado ? nome.left(3).toUpper() : nome;
}

QString NomeMesData(const QDate &data, bool abreviado)
{
    return data.isValid() ? NomeMes(data.month(), abreviado) : QString();
}

QString DiaSemana(const QDate &data)
{
    if (!data.isValid())
        return QString();
    return QString::fromUtf8(DIAS_SEMANA[data.dayOfWeek() % 7]); // Qt: Monday 1 … Sunday 7
}

void NomeDiaSemana(int dia, QString &resultado)
{
    if (dia >= 1 && dia <= 7)
        resultado = QString::fromUtf8(DIAS_SEMANA[dia - 1]);
}

QString DataExtenso(const QDate &data)
{
    if (!data.isValid())
        return QString();
    return QStringLiteral("%1 de %2 de %3").arg(data.day()).arg(NomeMes(data.month())).arg(data.year());
}

QString HojeTexto()
{
    return DataTexto(Hoje());
}

// ---- typed dates ------------------------------------------------------------------------------

QString NormalizaData(const QString &texto)
{
    if (texto.size() <= 5)
        return QString();
    QString d;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d += c;
    const QString ano = d.size() == 8 ? d.mid(4, 4) : CompletaAno(d.mid(4, 2));
    return d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + ano;
}

QString CompletaAno(const QString &ano)
{
    const int atual = Hoje().year();
    const int seculo = atual / 100;
    const QString t = ano.trimmed();
    const QString este = QString::number(seculo) + t;
    const QString anterior = QString::number(seculo - 1) + t;
    bool ok1 = false;
    bool ok2 = false;
    const int a1 = este.toInt(&ok1);
    const int a2 = anterior.toInt(&ok2);
    if (!ok1 || !ok2)
        return este;
    // a tie goes to the earlier century
    return std::abs(a1 - atual) < std::abs(a2 - atual) ? este : anterior;
}

bool DataValida(const QString &texto, bool vazioValido)
{
    // a blank text, or a date mask with nothing typed in it, is empty
    bool vazio = true;
    for (const QChar c : texto)
        if (!c.isSpace() && c != QLatin1Char('/'))
            vazio = false;
    if (vazio)
        return vazioValido;
    return LeData(NormalizaData(texto)).isValid();
}

// ---- holidays -------------------------------------------------------------------------------

TVetorDatas FeriadosFixos(int ano)
{
    TVetorDatas r;
    r.reserve(8);
    for (const auto &f : FERIADOS)
        r.append(QDate(ano, f[1], f[0]));
    return r;
}

bool EhFeriado(const QDate &data)
{
    if (!data.isValid())
        return false;
    return FeriadosFixos(data.year()).contains(data);
}

bool EhFeriadoFixo(const QDate &data)
{
    if (!data.isValid())
        return false;
    for (const auto &f : FERIADOS)
        if (data.day() == f[0] && data.month() == f[1])
            return true;
    return false;
}

QDate FeriadoMovel(int ano, const QString &nome)
{
    const QDate pascoa = domingoPascoa(ano);
    const QString n = nome.toUpper();
    if (n == QLatin1String("SEXTA"))
        return pascoa.addDays(-2);
    if (n == QLatin1String("CORPUS"))
        return pascoa.addDays(60);
    return pascoa.addDays(-47);
}

QString DomingosFeriadosMes(int ano, int mes)
{
    const QDate inicio(ano, mes, 1);
    if (!inicio.isValid())
        return QStringLiteral("0;0");
    int domingos = 0;
    int feriados = 0;
    for (QDate d = inicio; d.month() == mes; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Sunday)
            ++domingos;
        else if (EhFeriado(d))
            ++feriados;
    }
    return QStringLiteral("%1;%2").arg(domingos).arg(feriados);
}

// ---- stamps for file names ----------------------------------------------------------------------

QString FormataData(const QString &padrao, const QString &data)
{
    QDate d;
    if (data.trimmed().isEmpty()) {
        d = Agora().date();
    } else {
        d = LeDataObrigatoria(data);
    }
    return preenchePadrao(padrao, {QStringLiteral("DD"), QStringLiteral("MM"), QStringLiteral("AAAA"), QStringLiteral("_")},
                          {doisDigitos(d.day()), doisDigitos(d.month()),
                           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')), QStringLiteral("_")});
}

QString FormataHora(const QString &padrao, const QString &data)
{
    const QTime t = data.trimmed().isEmpty() ? Agora().time() : QTime(0, 0, 0, 0);
    return preenchePadrao(padrao,
                          {QStringLiteral("HH"), QStringLiteral("MM"), QStringLiteral("SS"), QStringLiteral("MS"),
                           QStringLiteral("_")},
                          {doisDigitos(t.hour()), doisDigitos(t.minute()), doisDigitos(t.second()),
                           doisDigitos(t.msec()).left(2), QStringLiteral("_")});
}
