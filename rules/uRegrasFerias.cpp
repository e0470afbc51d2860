#include "rules/uRegrasFerias.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"

#include "data/kvConsulta.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace kvregras;

namespace {

// A period start on a day and month in a year; 29 February of a year that is
// not a leap year becomes 28 February.
QDate InicioPeriodo(int ano, int mes, int dia)
{
    if (mes == 2 && dia == 29 && !QDate::isLeapYear(ano))
        dia = 28;
    return QDate(ano, mes, dia);
}

QString TextoPeriodo(const QDate &inicio)
{
    return DataTexto(inicio) + QLatin1Char(';') + DataTexto(inicio.addYears(1).addDays(-1));
}

QString PeriodoAdmissao(TfdmKelvaran &dm, const QString &AMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Admissao    from Empregad   where Matricula = ? "),
                             {InteiroRef(AMatricula)});
    if (!q.next())
        return QString();
    const QDate adm = DataDeValor(q.value(0));
    return adm.isValid() ? TextoPeriodo(adm) : QString();
}

int DiasParciais(double h)
{
    if (h > 25)
        return 8;
    if (h > 22)
        return 18;
    if (h > 20)
        return 16;
    if (h > 15)
        return 14;
    if (h > 10)
        return 12;
    if (h > 5)
        return 10;
    return 8;
}

// The latest acquisition period's rows: start, absences, due, granted, sold.
struct TUltimoPeriodo
{
    QDate inicio;
    int faltas = 0, prevista = 0, concedida = 0, convertida = 0, linhas = 0;
};

TUltimoPeriodo UltimoPeriodo(TfdmKelvaran &dm, const QString &AMatricula)
{
    TUltimoPeriodo p;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select distinct Dt_Ini_Aquisic, Faltas, Qt_Prevista, Qt_Concedida, "
                                            "Qt_Convertida from Ferias   where Matricula = ? "
                                            " order by Dt_Ini_Aquisic desc, Qt_Concedida desc, Qt_Convertida desc, "
                                            "Qt_Prevista desc, Faltas desc "),
                             {InteiroRef(AMatricula)});
    while (q.next()) {
        const QDate d = DataDeValor(q.value(0));
        if (!d.isValid())
            continue;
        if (!p.inicio.isValid()) {
            p.inicio = d;
            p.faltas = q.value(1).toInt();
            p.prevista = q.value(2).toInt();
            p.concedida = q.value(3).toInt();
            p.convertida = q.value(4).toInt();
        }
        if (d == p.inicio)
            ++p.linhas;
        else
            break;
    }
    return p;
}

QString Proximo(const QDate &inicio)
{
    return TextoPeriodo(InicioPeriodo(inicio.year() + 1, inicio.month(), inicio.day()));
}

} // namespace

QDate FimPeriodoConcessivo(const QDate &ADtFimAquisic)
{
    if (!ADtFimAquisic.isValid())
        return QDate();
    // the twelve months from the day after the acquisition period
    return ADtFimAquisic.addDays(1).addMonths(12).addDays(-1);
}

int DiasFeriasEmDobro(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias)
{
    if (!ADtFimAquisic.isValid() || !ADtIniFerias.isValid() || !ADtFimFerias.isValid() ||
        ADtFimFerias < ADtIniFerias)
        return 0;
    const QDate primeiroEmDobro = std::max(ADtIniFerias, FimPeriodoConcessivo(ADtFimAquisic).addDays(1));
    return primeiroEmDobro > ADtFimFerias ? 0 : int(primeiroEmDobro.daysTo(ADtFimFerias)) + 1;
}

double ParteFeriasEmDobro(const QDate &ADtFimAquisic, const QDate &ADtIniFerias, const QDate &ADtFimFerias)
{
    const int dias = DiasFeriasEmDobro(ADtFimAquisic, ADtIniFerias, ADtFimFerias);
    if (dias == 0)
        return 0;
    const int total = int(ADtIniFerias.daysTo(ADtFimFerias)) + 1;
    return dias == total ? 1.0 : double(dias) / total;
}

namespace {

int DiasPorFaltas(double faltas)
{
    if (faltas <= 5)
        return 30;
    if (faltas <= 14)
        return 24;
    if (faltas <= 23)
        return 18;
    if (faltas <= 32)
        return 12;
    return 0;
}

int DiasParciaisPorFaltas(double faltas, double horas)
{
    const int dias = DiasParciais(horas);
    return faltas > 7 ? dias / 2 : dias;
}

} // namespace

int ApuraDiasFerias(TfdmKelvaran &, int AFaltas)
{
    return DiasPorFaltas(AFaltas);
}

int ApuraDiasLegaisFerias(TfdmKelvaran &, double ACargaHoraria)
{
    return ACargaHoraria > 25 ? 30 : DiasParciais(ACargaHoraria);
}

int ApuraDiasFeriasTrabalhoParcial(TfdmKelvaran &, double AFaltas, double ACargaHoraria)
{
    return DiasParciaisPorFaltas(AFaltas, ACargaHoraria);
}

int DiasFeriasDoPeriodo(int AFaltas, double ACargaHoraria, const QDate &AReferencia)
{
    if (ACargaHoraria > 25)
        return DiasPorFaltas(AFaltas);
    // CLT art. 130-A, with its halving, was revoked on 11/11/2017; LC 150
    // gives the part-timer her days by the weekly hours alone
    if (AReferencia.isValid() && AReferencia < QDate(2017, 11, 11))
        return DiasParciaisPorFaltas(AFaltas, ACargaHoraria);
    return DiasParciais(ACargaHoraria);
}

double CalculaFatorFeriasProporcionais(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtInicio,
                                       const QDate &pDtFim)
{
    return CalculaFatorFeriasProporcionais2(dm, pMatricula, pDtInicio, pDtFim, 44);
}

double CalculaFatorFeriasProporcionais2(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtInicio,
                                        const QDate &pDtFim, double pCargaHoraria)
{
    const int faltas = VerificaDiasFaltasSemDSR(dm, pMatricula, pDtInicio, pDtFim);
    return DiasFeriasDoPeriodo(faltas, pCargaHoraria, pDtFim) / 30.0;
}

double CalculaDiasFeriasProporcionais(TfdmKelvaran &dm, const QString &pMatricula, double pAvos,
                                      const QDate &pDtInicio, const QDate &pDtFim)
{
    return pAvos / 12 * 30 * CalculaFatorFeriasProporcionais(dm, pMatricula, pDtInicio, pDtFim);
}

double CalculaDiasFeriasProporcionais2(TfdmKelvaran &dm, const QString &pMatricula, double pAvos,
                                       const QDate &pDtInicio, const QDate &pDtFim, double pCargaHoraria)
{
    return pAvos / 12 * 30 * CalculaFatorFeriasProporcionais2(dm, pMatricula, pDtInicio, pDtFim, pCargaHoraria);
}

namespace {
// The 13th-salary twelfths of the period, counted up to `bastam`: a caller
// that only asks whether there is one stops at the first month that earns it.
int avosDecimo(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef,
               int bastam)
{
    int avos = 0;
    // whole days: a window starts on the first day of its month, so an
    // absence or leave on that day counts in it
    for (QDate ini = pDtIniRef; ini.isValid() && ini <= pDtFimRef && avos < bastam;) {
        QDate fim = UltimoDiaMes(ini);
        if (fim >= pDtFimRef)
            fim = pDtFimRef;
        const int dias = int(ini.daysTo(fim)) + 1 - VerificaDiasFaltasSemDSR(dm, pMatricula, ini, fim) -
                         VerificaLicencaMaternidade(dm, pMatricula, ini, fim, QStringLiteral("N")) -
                         VerificaAuxilioDoenca(dm, pMatricula, ini, fim, QStringLiteral("N")) -
                         VerificaAcidenteTrabalho(dm, pMatricula, ini, fim, QStringLiteral("N")) -
                         VerificaLicencaNaoRemunerada(dm, pMatricula, ini, fim, QStringLiteral("N"));
        if (dias >= 15)
            ++avos;
        ini = fim.addDays(1);
    }
    return avos;
}
} // namespace

int CalculaAvosDecimo(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    return avosDecimo(dm, pMatricula, pDtIniRef, pDtFimRef, std::numeric_limits<int>::max());
}

int AvosDecimoAno(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtAdmissao, int Ano)
{
    const QDate primeiroDia = PrimeiroDiaAno(Ano);
    const QDate inicio = pDtAdmissao.isValid() && pDtAdmissao > primeiroDia ? pDtAdmissao : primeiroDia;
    return CalculaAvosDecimo(dm, pMatricula, inicio, UltimoDiaAno(Ano));
}

bool TemAvosDecimo(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    return avosDecimo(dm, pMatricula, pDtIniRef, pDtFimRef, 1) > 0;
}

int CalculaAvosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, const QDate &pDtFimRef)
{
    int avos = 0, remunerada = 0, acidenteDoenca = 0;
    for (QDate ini = pDtIniRef; ini.isValid() && ini <= pDtFimRef;) {
        QDate fim = ini.addMonths(1).addDays(-1);
        if (fim > pDtFimRef)
            fim = pDtFimRef;
        const int acidente = VerificaAcidenteTrabalho(dm, pMatricula, ini, fim, QStringLiteral("N"));
        const int doenca = RecuperaDiasAuxilioDoenca(dm, pMatricula, DataTexto(ini), DataTexto(fim));
        remunerada += VerificaLicencaRemunerada(dm, pMatricula, ini, fim, QStringLiteral("N"));
        acidenteDoenca += acidente + doenca;
        if (int(ini.daysTo(fim)) + 1 - remunerada >= 15)
            ++avos;
        ini = fim.addDays(1);
    }
    if (acidenteDoenca > 180 || remunerada > 30)
        return 0;
    return avos;
}

namespace {

// A stored leave that takes acquisition days away (CLT art. 133 II and IV).
struct TLicencaPerda
{
    QDate Inicio, Fim;
    bool Remunerada; // II: paid leave; IV otherwise
    bool Acidente;
};

QList<TLicencaPerda> LicencasPerda(TfdmKelvaran &dm, int matricula)
{
    QList<TLicencaPerda> r;
    const auto le = [&](TConsultaBanco q, bool remunerada, bool acidente) {
        while (q.next()) {
            const QDate a = DataDeValor(q.value(0)), b = DataDeValor(q.value(1));
            if (a.isValid() && b.isValid() && a <= b)
                r << TLicencaPerda{a, b, remunerada, acidente};
        }
    };
    le(dm.Executa(QStringLiteral("select Dt_Inicio, Dt_Fim from A_Doenca where Matricula = ?"), {matricula}), false,
       false);
    le(dm.Executa(QStringLiteral("select Dt_Inicio, Dt_Fim from Licenca where Matricula = ? and Tipo = ?"),
                  {matricula, QStringLiteral("01")}),
       false, true);
    le(dm.Executa(QStringLiteral("select Dt_Inicio, Dt_Fim from Licenca where Matricula = ? and Tipo = ?"),
                  {matricula, QStringLiteral("16")}),
       true, false);
    std::sort(r.begin(), r.end(), [](const TLicencaPerda &x, const TLicencaPerda &y) { return x.Inicio < y.Inicio; });
    return r;
}

QList<QDate> InicioRegistrados(TfdmKelvaran &dm, int matricula)
{
    QList<QDate> r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dt_Inicio from Pe_Aquis where Matricula = ? order by Dt_Inicio"),
                                  {matricula});
    while (q.next())
        if (const QDate d = DataDeValor(q.value(0)); d.isValid())
            r << d;
    return r;
}

// The loss of [inicio, fim] by the leaves, counted up to `ate`.
TPeriodoAquisitivo Perda(const QList<TLicencaPerda> &licencas, const QDate &inicio, const QDate &fim, const QDate &ate,
                         QDate *retorno)
{
    TPeriodoAquisitivo p{inicio, fim, false, QString()};
    const QDate corte = std::min(fim, ate);
    int doenca = 0, acidente = 0, remunerada = 0;
    for (const TLicencaPerda &l : licencas) {
        const QDate de = std::max(l.Inicio, inicio), ate2 = std::min(l.Fim, corte);
        if (de > ate2)
            continue;
        const int dias = int(de.daysTo(ate2)) + 1;
        (l.Remunerada ? remunerada : l.Acidente ? acidente : doenca) += dias;
        const bool iv = doenca + acidente > 180, ii = remunerada > 30;
        if (!iv && !ii)
            continue;
        // lost: the next period starts on the return to work, the day after
        // this leave and those that follow it without a day between
        QDate volta = l.Fim.addDays(1);
        for (bool seguiu = true; seguiu;) {
            seguiu = false;
            for (const TLicencaPerda &m : licencas)
                if (m.Inicio <= volta && m.Fim >= volta) {
                    volta = m.Fim.addDays(1);
                    seguiu = true;
                }
        }
        p.Perdido = true;
        // the days of the kind counted before this leave and this leave's
        // own from the period's start to the return
        const int diasLicenca = int(de.daysTo(volta)) - dias;
        if (ii)
            p.Perda = QStringLiteral("licença remunerada de %1 dias, CLT art. 133 II").arg(remunerada + diasLicenca);
        else
            p.Perda = QStringLiteral("%1 de %2 dias, CLT art. 133 IV")
                          .arg(l.Acidente ? QStringLiteral("acidente de trabalho") : QStringLiteral("auxílio-doença"))
                          .arg(doenca + acidente + diasLicenca);
        if (volta.addDays(-1) < p.Fim)
            p.Fim = volta.addDays(-1);
        if (retorno)
            *retorno = volta;
        return p;
    }
    if (retorno)
        *retorno = fim.addDays(1);
    return p;
}

} // namespace

QString TPeriodoAquisitivo::Texto() const
{
    if (!Perdido)
        return QString();
    return QStringLiteral("período %1-%2 perdido: %3").arg(DataTexto(Inicio), DataTexto(Fim), Perda);
}

TPeriodoAquisitivo PerdaPeriodoAquisitivo(TfdmKelvaran &dm, const QString &AMatricula, const QDate &inicio,
                                          const QDate &fim, const QDate &ate, QDate *retorno)
{
    return Perda(LicencasPerda(dm, InteiroRef(AMatricula)), inicio, fim, ate, retorno);
}

QList<TPeriodoAquisitivo> PeriodosAquisitivos(TfdmKelvaran &dm, const QString &AMatricula, const QDate &admissao,
                                              const QDate &ate)
{
    QList<TPeriodoAquisitivo> r;
    if (!admissao.isValid() || !ate.isValid())
        return r;
    const int matricula = InteiroRef(AMatricula);
    const QList<TLicencaPerda> licencas = LicencasPerda(dm, matricula);
    const QList<QDate> registrados = InicioRegistrados(dm, matricula);
    // the k-th period counted from its anchor (the admission, or the start
    // after a lost period): a start on 29 February keeps its day in leap years
    QDate ancora = admissao;
    int k = 1;
    for (QDate u = admissao; u.isValid() && u <= ate;) {
        const QDate e = ancora.addMonths(12 * k).addDays(-1);
        QDate proximo;
        TPeriodoAquisitivo p = Perda(licencas, u, e, ate, &proximo);
        // a start registered by hand after this one, up to the next start
        // the leaves give, starts the next period
        for (const QDate &d : registrados) {
            if (d <= u)
                continue;
            if (d <= proximo && d <= ate) {
                if (d <= e && !p.Perdido) {
                    p.Perdido = true;
                    p.Perda = QStringLiteral("início do período seguinte registrado em %1").arg(DataTexto(d));
                }
                proximo = d;
                p.Fim = std::min(e, d.addDays(-1));
            }
            break;
        }
        r << p;
        if (proximo == e.addDays(1)) {
            ++k;
        } else {
            ancora = proximo;
            k = 1;
        }
        u = proximo;
    }
    return r;
}

QDate InicioPeriodoAberto(const QList<TPeriodoAquisitivo> &periodos, const QDate &ate)
{
    if (periodos.isEmpty())
        return QDate();
    const TPeriodoAquisitivo &p = periodos.last();
    return !p.Perdido && p.Inicio <= ate ? p.Inicio : QDate();
}

QString RecuperaPeriodoAquisitivo(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataFerias)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Admissao    from Empregad   where Matricula = ? "),
                             {InteiroRef(AMatricula)});
    if (!q.next())
        return QString();
    const QDate adm = DataDeValor(q.value(0));
    if (!adm.isValid())
        return QString();
    const QDate ferias = LeDataObrigatoria(ADataFerias);
    const int ano = adm.year() < ferias.year() ? ferias.year() - 1 : adm.year();
    return TextoPeriodo(InicioPeriodo(ano, adm.month(), adm.day()));
}

QString RecuperaPeriodoAquisitivo2(TfdmKelvaran &dm, const QString &AMatricula)
{
    const TUltimoPeriodo p = UltimoPeriodo(dm, AMatricula);
    if (!p.inicio.isValid())
        return PeriodoAdmissao(dm, AMatricula);
    if (p.faltas > 32)
        return QString();
    const int tirados = p.concedida + p.convertida;
    if (p.linhas == 1 && tirados < ApuraDiasFerias(dm, p.faltas))
        return TextoPeriodo(p.inicio);
    return Proximo(p.inicio);
}

QString RecuperaPeriodoAquisitivo3(TfdmKelvaran &dm, const QString &AMatricula, double ACargaHoraria)
{
    const int legais = ApuraDiasLegaisFerias(dm, ACargaHoraria);
    const TUltimoPeriodo p = UltimoPeriodo(dm, AMatricula);
    if (p.inicio.isValid()) {
        const int tirados = p.concedida + p.convertida;
        if (tirados < p.prevista || tirados < legais)
            return TextoPeriodo(p.inicio);
    }
    // the next period by the one rule of the periods: a period lost to a
    // leave is passed over, the next starting on the return to work or on
    // a start registered by hand
    QDate admissao;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Admissao    from Empregad   where Matricula = ? "),
                                      {InteiroRef(AMatricula)});
        if (q.next())
            admissao = DataDeValor(q.value(0));
    }
    if (!admissao.isValid())
        return p.inicio.isValid() ? Proximo(p.inicio) : QString();
    const QDate ate = std::max(Hoje(), (p.inicio.isValid() ? p.inicio : admissao).addYears(2));
    for (const TPeriodoAquisitivo &per : PeriodosAquisitivos(dm, AMatricula, admissao, ate))
        if (!per.Perdido && (!p.inicio.isValid() || per.Inicio > p.inicio))
            return TextoPeriodo(per.Inicio);
    return p.inicio.isValid() ? Proximo(p.inicio) : TextoPeriodo(admissao);
}

QString RecuperaUltimoPeriodoAquisitivo(TfdmKelvaran &dm, const QString &pMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select max(Dt_Fim_Aquisic) as maximo    from Ferias   where Matricula = ? "),
                             {InteiroRef(pMatricula)});
    return q.next() ? TextoDeValor(ValorDoBanco(q.value(0), TTipoColuna::Date)) : QString();
}

bool VerificaMudancaPeriodo(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniPerAquis)
{
    const QDate data = LeDataObrigatoria(ADtIniPerAquis);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select DT_INICIO    from PE_AQUIS   where MATRICULA = ?  order by DT_INICIO "),
                             {InteiroRef(AMatricula)});
    while (q.next()) {
        const QDate d = DataDeValor(q.value(0));
        if (d.isValid() && d <= data)
            return true;
    }
    return false;
}

bool VerificaRegistroFerias(TfdmKelvaran &dm, const QString &pMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select distinct(Matricula)    from Ferias   where Matricula = ? "),
                             {InteiroRef(pMatricula)});
    return q.next();
}

bool EliminaFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADtIniAquis)
{
    dm.ComandoExec(QStringLiteral(" delete from Ferias   where Matricula      = ?    and Dt_Ini_Aquisic = ? "),
                   {InteiroRef(AMatricula), LeDataObrigatoria(ADtIniAquis)});
    return true;
}

QString VerificaFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef, QDate pDtFimRef)
{
    const int matricula = InteiroRef(pMatricula);
    const QDate mesRef = pDtFimRef;
    if (pDtFimRef > UltimoDiaMes(pDtIniRef))
        pDtFimRef = UltimoDiaMes(pDtIniRef);
    int dias = 0;
    bool achou = false;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                            "  where Matricula = ?    and Ano       = ?    and Mes       = ? "),
                             {matricula, mesRef.year(), mesRef.month()});
    while (q.next()) {
        achou = true;
        const QDate ini = DataDeValor(q.value(0)), fim = DataDeValor(q.value(1));
        if (ini.isValid() && fim.isValid())
            dias += int(ini.daysTo(std::min(fim, pDtFimRef))) + 1;
    }
    if (!achou) {
        TConsultaBanco q2 = dm.Executa(QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                                 "  where Matricula      = ?    and Dt_Fim_Ferias >= ? "
                                                 "   and Dt_Fim_Ferias <= ? "),
                                  {matricula, pDtIniRef, pDtFimRef});
        while (q2.next()) {
            const QDate ini = DataDeValor(q2.value(0)), fim = DataDeValor(q2.value(1));
            if (ini.isValid() && fim.isValid())
                dias += int(std::max(ini, pDtIniRef).daysTo(std::min(fim, pDtFimRef))) + 1;
        }
    }
    int pagamento = dias;
    if (pDtFimRef.month() == 2 && glbMesComercial == QLatin1String("1")) {
        const bool bissexto = QDate::isLeapYear(pDtFimRef.year());
        if ((bissexto && dias == 29) || (!bissexto && dias == 28))
            pagamento = 30;
    }
    return QString::number(dias) + QLatin1Char(';') + QString::number(pagamento);
}

QList<TTrechoDias> TrechosFerias(TfdmKelvaran &dm, const QString &pMatricula, const QDate &pDtIniRef,
                                 const QDate &pDtFimRef)
{
    // the select names no date: a run reads the rows of all its employees at once
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Dt_Ini_Ferias, Dt_Fim_Ferias from Ferias "
                                            "  where Matricula = ? order by Matricula, Dt_Ini_Ferias "),
                             {InteiroRef(pMatricula)});
    QList<TTrechoDias> trechos;
    while (q.next()) {
        const QDate ini = DataDeValor(q.value(1)), fim = DataDeValor(q.value(2));
        if (!ini.isValid() || !fim.isValid())
            continue;
        const TTrechoDias t{std::max(ini, pDtIniRef), std::min(fim, pDtFimRef)};
        if (t.De <= t.Ate)
            trechos << t;
    }
    return trechos;
}

QString ChecaDiaFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADia)
{
    const QDate dia = LeDataObrigatoria(ADia);
    const int matricula = InteiroRef(AMatricula);
    auto procura = [&](const QDate &mes) -> QString {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Dt_Ini_Ferias    from Ferias "
                                                "  where Matricula      = ?    and Ano            = ? "
                                                "    and Mes            = ?    and Dt_Ini_Ferias <= ? "
                                                "    and Dt_Fim_Ferias >= ? "
                                                "    and Dt_Ini_Ferias is not null    and Dt_Fim_Ferias is not null "),
                                 {matricula, mes.year(), mes.month(), dia, dia});
        return q.next() ? DataTexto(DataDeValor(q.value(1))) : QString();
    };
    const QString achado = procura(dia);
    return achado.isEmpty() ? procura(dia.addMonths(-1)) : achado;
}

QString RecuperaPeriodoFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes)
{
    const int matricula = InteiroRef(AMatricula);
    const QDate primeiro = PrimeiroDiaRef(AAno, AMes);
    const int ano = primeiro.year(), mes = primeiro.month();
    const QString sql = QStringLiteral(" select Dt_Ini_Ferias       , Dt_Fim_Ferias    from Ferias "
                                       "  where Matricula = ?    and Ano       = ? ");
    const QString ordem = QStringLiteral(" order by Dt_Ini_Ferias ");
    auto texto = [](const TConsultaBanco &q) {
        return DataTexto(DataDeValor(q.value(0))) + QLatin1Char(';') + DataTexto(DataDeValor(q.value(1)));
    };
    auto terminaNoMes = [&](const QDate &fim) { return fim.isValid() && fim.year() == ano && fim.month() == mes; };
    TConsultaBanco q = dm.Executa(sql + QStringLiteral("   and Mes       = ? ") + ordem, {matricula, ano, mes});
    if (q.next())
        return texto(q);
    TConsultaBanco q2 = dm.Executa(sql + ordem, {matricula, ano});
    while (q2.next())
        if (terminaNoMes(DataDeValor(q2.value(1))))
            return texto(q2);
    const QDate anterior = primeiro.addMonths(-1);
    TConsultaBanco q3 = dm.Executa(sql + QStringLiteral("   and Mes       = ? ") + ordem,
                              {matricula, anterior.year(), anterior.month()});
    if (q3.next() && terminaNoMes(DataDeValor(q3.value(1))))
        return texto(q3);
    return QString();
}
