#pragma once
// The database of an office of household employers as it stands at the end
// of the month a run processes: employees 1 to n of many small employers in
// several states, with salary histories, raises, vacations, absences,
// lateness, leaves, dependants and financial movements that vary from one
// employee to the next, so that consecutive employees of a run read and
// write different rows, as they do in a real office. (On uniform data every
// employee asks the same of the database and the figures of a run say
// little.) Deterministic: everything follows from the employee number and
// the month's last day; there is no randomness.
//
// The rows are the ones the program stores: the employee with its first
// history row, absences with the lost-rest rows the absence register adds,
// dependants with the limits their kind gives, movements numbered per day,
// and raises, vacations and first 13th-salary instalments written by the
// program's own code (the salary change, the vacation engine, the 13th
// engine), in the order an office would enter them. Nothing is dated after
// the month's last day except what the program itself writes ahead (a
// repeated movement, an employee registered before the first day of work).
//
// The patterns, by employee number m (the first that applies, where they
// exclude each other):
//
//   what                         who                     when / how much
//   employer (2 or 3 employees)  blocks of five          SP, RJ, MG, PR, BA, RS
//   admitted after the month     m % 31 == 0             1 to 5 days after it
//   admitted in the month        m % 29 == 0             day 2 to 26
//   admitted recently            m % 37 == 0             70 days before it
//   admitted 2014 to 2023        the others              spread by m
//   salary bracket               m % 7                   minimum wage to above the INSS ceiling
//   part time (24 h)             m % 19 == 0
//   transport voucher 6%         m % 3 != 0
//   yearly raises                m even (odd: every 2nd year), January (m % 4 == 2: May)
//   raise on the month's 1st     vacation groups A, B; m % 10 == 3 (entered after the vacations)
//   leave in the month           m % 23 == 5 unpaid; m % 43 == 7 sick aid; m % 53 == 11
//                                maternity; m % 59 == 13 work accident (no vacation then)
//   vacation A, ends in month    m % 6 == 1              30 days (18 part time; 20 and 10 sold:
//                                                        m % 4 == 3), ending on day 5 to 24;
//                                                        overdue (double pay): m % 5 == 0
//   vacation B, in the month     m % 6 == 4              15 days from day 2 to 11; the first
//                                                        15 five months before: m % 12 == 4
//                                                        (full time)
//   vacation C, 2 months before  m % 6 == 3              30 days (18 part time; 20 and 10 sold:
//                                                        m % 4 == 1)
//   13th, 1st instalment         with vacation C in the year (m % 5 != 2); else in November
//                                (m % 7 != 6), when the month is December or later
//   absences in the month        m % 4 == 2              1 to 3, losing the week's rest
//   justified absence            m % 9 == 5              medical certificate
//   lateness                     m % 8 == 3              1 or 2, 15 to 90 minutes
//   absences before              m % 10 == 7             2 a month in the 6 months before
//   long absence                 m % 47 == 0             16 days, 3 months before
//   bonus (credit)               m odd                   R$ 50 to 240
//   loan instalment (debit)      m % 3 == 2
//   worked rest day (credit)     m % 5 == 3              a Sunday of the month, a day's pay
//   expense allowance (credit)   m % 7 == 4              no INSS, IRRF or FGTS
//   salary advance (debit)       m % 11 == 6             40% of the salary
//   health plan (debit)          m % 12 == 7             monthly, from 2 months before to 2 after
//   children (IR and allowance)  bracket 0-2, m % 3 == 0 1 or 2 under 14; one over 14: m % 9 == 0
//   spouse (IR)                  bracket 3-6, m % 4 == 1 and a student: m % 8 == 1
//   dependants by number only    m % 17 == 0             Dep_IR 1 or 2
#include "data/kvConfereValores.h"
#include "data/kvContextoExecucao.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvIni.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoFerias.h"
#include "registry/uAlteracaoSalarioGravacao.h"
#include "registry/uFaltasServico.h"
#include "registry/uMovimentosFinanceiros.h"
#include "registry/uOcorrenciasCalculo.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasIRRF.h"

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace kvbench {

class TPovoaVariado
{
public:
    // One vacation as the vacation screen would be filled for it.
    struct TFerias
    {
        int Matricula = 0;
        QDate Inicio;
        QDate IniAquisic;
        int Dias = 30;         // granted, sold days included
        bool Abono = false;    // a third sold
        int DiasGozados() const { return Abono ? Dias - Dias / 3 : Dias; }
        QDate Fim() const { return Inicio.addDays(DiasGozados() - 1); }
    };
    struct TAfastamento
    {
        enum class TTipo { Nenhum, NaoRemunerada, AuxilioDoenca, Maternidade, Acidente } Tipo = TTipo::Nenhum;
        QDate Inicio, Fim;
    };

    // `empregados` employees; `fimMes`, the last day of the month the run
    // processes.
    TPovoaVariado(int empregados, const QDate &fimMes)
        : prvN(empregados), prvFim(fimMes), prvInicio(fimMes.year(), fimMes.month(), 1)
    {
    }

    int Empregados() const { return prvN; }

    // What the vacations of the last Povoa took, one after another: how
    // many, the seconds and the statements.
    struct TFase
    {
        int Itens = 0;
        double Segundos = 0;
        qint64 Comandos = 0;
    };
    const TFase &FeriasPagas() const { return prvFeriasPagas; }
    QDate InicioMes() const { return prvInicio; }
    QDate FimMes() const { return prvFim; }

    // ---- the plan: what each employee has (no database) -----------------------

    static int Empregador(int m) { return 2 * ((m - 1) / 5) + ((m - 1) % 5 < 2 ? 1 : 2); }
    static QString Estado(int codigo)
    {
        static const char *const ufs[] = {"SP", "RJ", "SP", "MG", "PR", "SP", "BA", "RS"};
        return QString::fromLatin1(ufs[codigo % 8]);
    }
    // The office's clients live in the capital of their state (IBGE codes).
    static int Municipio(int codigo)
    {
        static const int capitais[] = {3550308, 3304557, 3550308, 3106200, 4106902, 3550308, 2927408, 4314902};
        return capitais[codigo % 8];
    }

    QDate Admissao(int m) const
    {
        if (m % 31 == 0)
            return prvFim.addDays(1 + m % 5);
        if (m % 29 == 0)
            return prvInicio.addDays(1 + m % 25);
        if (m % 37 == 0)
            return diaUtil(prvInicio.addDays(-70));
        return diaUtil(QDate(2014, 1, 6).addDays((m * 97) % 3300));
    }
    // Employees a run of the month ending `dia` processes: those admitted
    // by then (no one leaves the office).
    int AdmitidosAte(const QDate &dia) const
    {
        int n = 0;
        for (int m = 1; m <= prvN; ++m)
            if (Admissao(m) <= dia)
                ++n;
        return n;
    }
    // Admitted before last year: old enough for the vacations and leaves
    // of the patterns.
    bool Antigo(int m) const { return Admissao(m).year() < prvInicio.year() - 1; }

    static int Faixa(int m) { return m % 7; }
    // The salary in force on the eve of the run month.
    static double SalarioAntesDoMes(int m)
    {
        double s;
        switch (Faixa(m)) {
        case 0: s = 1518.00; break;
        case 1: s = 1600.00 + (m % 50) * 3.10; break;
        case 2: s = 1850.00 + (m % 40) * 1.50; break;
        case 3: s = 2400.00 + (m % 60) * 10.0; break;
        case 4: s = 3300.00 + (m % 80) * 15.0; break;
        case 5: s = 5200.00 + (m % 90) * 25.0; break;
        default: s = 8000.00 + (m % 100) * 40.0; break;
        }
        return Arredonda(s, 2);
    }
    static double CargaHoraria(int m) { return m % 19 == 0 ? 24 : 44; }
    // The days of a whole vacation: 30, or the 18 the vacation rules give
    // 24 weekly hours.
    static int DiasLegais(int m) { return CargaHoraria(m) > 25 ? 30 : 18; }

    // The raises before the run month, in date order (the admission row not
    // included).
    QList<QDate> Reajustes(int m) const
    {
        QList<QDate> datas;
        const QDate adm = Admissao(m);
        for (int ano = adm.year() + 1; ano <= prvInicio.year(); ++ano) {
            const QDate d(ano, m % 4 == 2 ? 5 : 1, 1);
            if (d > adm && d < prvInicio && (m % 2 == 0 || (ano - adm.year()) % 2 == 0))
                datas << d;
        }
        return datas;
    }
    // The history as the program keeps it: the admission salary, then one
    // row per raise, each 6% above the one before, up to the salary on the
    // eve of the run month.
    QList<QPair<QDate, double>> Historico(int m) const
    {
        const QList<QDate> reajustes = Reajustes(m);
        QList<double> salarios{SalarioAntesDoMes(m)};
        for (qsizetype i = 0; i < reajustes.size(); ++i)
            salarios.prepend(Arredonda(salarios.first() / 1.06, 2));
        QList<QPair<QDate, double>> h{{Admissao(m), salarios[0]}};
        for (qsizetype i = 0; i < reajustes.size(); ++i)
            h.append({reajustes[i], salarios[i + 1]});
        return h;
    }

    TAfastamento Afastamento(int m) const
    {
        TAfastamento a;
        if (!Antigo(m))
            return a;
        using T = TAfastamento::TTipo;
        if (m % 23 == 5)
            a = {T::NaoRemunerada, prvInicio.addDays(9), prvInicio.addDays(12 + m % 8)};
        else if (m % 43 == 7)
            a = {T::AuxilioDoenca, prvInicio.addDays(-20), prvInicio.addDays(9)};
        else if (m % 53 == 11)
            a = {T::Maternidade, prvInicio.addDays(-40),
                 CalculaDatasLicenca(prvInicio.addDays(-40), QString::number(PRAZO_LICENCA_MATERNIDADE), QDate())
                     .DtFim};
        else if (m % 59 == 13)
            a = {T::Acidente, prvInicio.addDays(4), prvInicio.addDays(18)};
        return a;
    }

    // The vacations, in date order.
    QList<TFerias> Ferias(int m) const
    {
        QList<TFerias> f;
        if (!Antigo(m) || Afastamento(m).Tipo != TAfastamento::TTipo::Nenhum)
            return f;
        const QDate adm = Admissao(m);
        const bool integral = CargaHoraria(m) > 25;
        if (m % 6 == 1) {
            TFerias v{m, {}, {}, DiasLegais(m), integral && m % 4 == 3};
            v.Inicio = domingoAdiante(prvInicio.addDays(5 + m % 19 - v.DiasGozados()));
            v.IniAquisic = periodo(adm, v.Inicio, m % 5 == 0);
            f << v;
        } else if (m % 6 == 4) {
            TFerias v{m, domingoAdiante(prvInicio.addDays(1 + m % 9)), {}, 15, false};
            if (m % 12 == 4 && integral) {
                TFerias primeira{m, domingoAdiante(prvInicio.addMonths(-5).addDays(m % 7)), {}, 15, false};
                primeira.IniAquisic = periodo(adm, primeira.Inicio, false);
                v.IniAquisic = primeira.IniAquisic;
                f << primeira;
            } else {
                v.IniAquisic = periodo(adm, v.Inicio, false);
            }
            f << v;
        } else if (m % 6 == 3) {
            TFerias v{m, domingoAdiante(prvInicio.addMonths(-2).addDays(2 + m % 10)), {}, DiasLegais(m),
                      integral && m % 4 == 1};
            v.IniAquisic = periodo(adm, v.Inicio, false);
            f << v;
        }
        return f;
    }
    // A raise dated on the month's first day, entered after the vacations
    // were paid (0: none).
    double ReajusteDoMes(int m) const
    {
        if (!Antigo(m))
            return 0;
        if (m % 10 == 3 || (Afastamento(m).Tipo == TAfastamento::TTipo::Nenhum && (m % 6 == 1 || m % 6 == 4)))
            return Arredonda(SalarioAntesDoMes(m) * 1.08, 2);
        return 0;
    }

    // The day the run of the month writes most of its vacation differences
    // on (the financial movements it numbers), or an invalid date when it
    // writes none.
    QDate DiaMaisAcertos() const
    {
        QMap<QDate, int> dias;
        for (int m = 1; m <= prvN; ++m)
            for (const TFerias &f : Ferias(m))
                if (ReajusteDoMes(m) > 0 && f.Fim() >= prvInicio && f.Fim() <= prvFim)
                    ++dias[f.Fim()];
        QDate dia;
        for (auto it = dias.cbegin(); it != dias.cend(); ++it)
            if (!dia.isValid() || it.value() > dias.value(dia))
                dia = it.key();
        return dia;
    }

    // ---- writing it ---------------------------------------------------------------

    void Povoa(TfdmKelvaran &dm) const
    {
        // what an office enters first: employers, employees with their
        // history, dependants, leaves and the absences of the period
        dm.EmTransacao([&] {
            dm.AdiaInsercoes();
            for (int c = 1; c <= Empregador(prvN); ++c)
                dm.ComandoExec("insert into Empregdr (Codigo, Nome, CPF, Estado, Id_Municipio) values (?, ?, ?, ?, ?)",
                               {c, QStringLiteral("Empregador %1").arg(c), cpf(c + 500000), Estado(c), Municipio(c)});
            for (int m = 1; m <= prvN; ++m) {
                insereEmpregado(dm, m);
                insereDependentes(dm, m);
                insereAfastamento(dm, m);
            }
            for (int m = 1; m <= prvN; ++m)
                insereFaltas(dm, m);
        });

        // the vacations, paid by the vacation engine in date order
        QList<TFerias> ferias;
        for (int m = 1; m <= prvN; ++m)
            ferias << Ferias(m);
        std::stable_sort(ferias.begin(), ferias.end(),
                         [](const TFerias &a, const TFerias &b) { return a.Inicio < b.Inicio; });
        LeConfiguracoes();
        QElapsedTimer relogio;
        relogio.start();
        const qint64 antes = dm.ComandosExecutados();
        emLotes<TFerias>(dm, ferias, [&](const TFerias &f) { return f.Matricula; },
                         [&](const TFerias &f) { pagaFerias(dm, f); });
        prvFeriasPagas = {int(ferias.size()), relogio.nsecsElapsed() / 1e9, dm.ComandosExecutados() - antes};

        // the raises of the month, entered after the vacations, and the
        // month's movements
        dm.EmTransacao([&] {
            for (int m = 1; m <= prvN; ++m)
                if (const double novo = ReajusteDoMes(m); novo > 0)
                    GravaAlteracaoSalario(dm, {m, prvInicio, novo, 0, false});
            for (int m = 1; m <= prvN; ++m)
                insereMovimentos(dm, m);
        });

        // the 13th salary's first instalment: with the vacation that asked
        // for it, and in November for the others
        struct TPrimeira
        {
            int Matricula;
            int Mes;
        };
        QList<TPrimeira> primeiras;
        const QDate novembro(prvInicio.year(), 11, 30);
        for (int m = 1; m <= prvN; ++m) {
            int mes = 0;
            for (const TFerias &f : Ferias(m))
                if (m % 6 == 3 && m % 5 != 2 && f.Inicio.year() == prvInicio.year() && f.Inicio <= prvFim)
                    mes = f.Inicio.month();
            if (mes == 0 && m % 7 != 6 && prvFim >= novembro && Admissao(m) <= novembro)
                mes = 11;
            if (mes != 0)
                primeiras << TPrimeira{m, mes};
        }
        std::stable_sort(primeiras.begin(), primeiras.end(),
                         [](const TPrimeira &a, const TPrimeira &b) { return a.Mes < b.Mes; });
        emLotes<TPrimeira>(dm, primeiras, [](const TPrimeira &p) { return p.Matricula; },
                           [&](const TPrimeira &p) { pagaPrimeiraParcela(dm, p.Matricula, p.Mes); });
    }

private:
    static QDate diaUtil(QDate d)
    {
        while (d.dayOfWeek() >= 6)
            d = d.addDays(1);
        return d;
    }
    // A vacation does not start on the rest day (Sunday unless registered).
    static QDate domingoAdiante(const QDate &d) { return d.dayOfWeek() == 7 ? d.addDays(1) : d; }
    // The start of the latest acquisition period complete before the
    // vacation, or of the one before it (an overdue vacation).
    static QDate periodo(const QDate &admissao, const QDate &inicio, bool vencido)
    {
        int completos = 0;
        while (admissao.addYears(completos + 1).addDays(-1) < inicio)
            ++completos;
        if (completos == 0)
            throw EKelvaran(QStringLiteral("Férias antes do primeiro período aquisitivo"));
        const int p = completos - 1 - (vencido && completos >= 2 ? 1 : 0);
        return admissao.addYears(p);
    }
    static QString cpf(int semente)
    {
        return QString::number(10000000000LL + qint64(semente) * 7919LL).right(11);
    }

    // Days the employee is away (vacation or leave).
    bool ausente(int m, const QDate &d) const
    {
        for (const TFerias &f : Ferias(m))
            if (d >= f.Inicio && d <= f.Fim())
                return true;
        const TAfastamento a = Afastamento(m);
        return a.Tipo != TAfastamento::TTipo::Nenhum && d >= a.Inicio && d <= a.Fim;
    }
    // The first working day from `d` to `limite` (no Sunday, no day away,
    // none before the admission, none already used); invalid when none.
    QDate diaDeTrabalho(int m, QDate d, const QDate &limite, QSet<QDate> &usados) const
    {
        const QDate adm = Admissao(m);
        for (; d <= limite; d = d.addDays(1))
            if (d.dayOfWeek() != 7 && d >= adm && !ausente(m, d) && !usados.contains(d)) {
                usados.insert(d);
                return d;
            }
        return QDate();
    }

    void insereEmpregado(TfdmKelvaran &dm, int m) const
    {
        const QDate adm = Admissao(m);
        const QList<QPair<QDate, double>> h = Historico(m);
        // the employee screen: FGTS from the admission (from 10/2015 on)
        const QDate fgts = std::max(adm, QDate(2015, 10, 1));
        dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Sexo, Dt_Nascimento, CPF, Dt_Admissao, "
                       "Dep_IR, Salario, Aliq_ValeTrans, Funcao, Dt_FGTS, Carga_Horaria_Semanal) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {m, Empregador(m), QStringLiteral("Empregado %1").arg(m),
                        m % 5 == 0 ? QStringLiteral("Masculino") : QStringLiteral("Feminino"),
                        QDate(1960 + m % 40, 1 + m % 12, 1 + m % 28), cpf(m),
                        adm, m % 17 == 0 ? QVariant(1 + m % 2) : QVariant(), h.last().second,
                        m % 3 != 0 ? 6.0 : 0.0, QStringLiteral("Trabalhador Doméstico"), fgts, CargaHoraria(m)});
        for (const auto &[data, salario] : h)
            dm.ComandoExec("insert into Historico (Matricula, Dt_Atualizacao, Ano, Mes, Salario) values (?, ?, ?, ?, ?)",
                           {m, data, data.year(), data.month(), salario});
    }

    void insereDependentes(TfdmKelvaran &dm, int m) const
    {
        struct TDep
        {
            int tipo; // index in TiposDependente()
            QDate nascimento;
            bool ir, sf;
        };
        QList<TDep> deps;
        if (Faixa(m) <= 2 && m % 3 == 0) {
            for (int i = 0; i <= m % 2; ++i)
                deps << TDep{2, QDate(2013 + m % 9 + 2 * i, 1 + m % 12, 1 + m % 27), true, true};
            if (m % 9 == 0)
                deps << TDep{2, QDate(2008, 1 + m % 12, 2), true, true};
        } else if (Faixa(m) >= 3 && m % 4 == 1) {
            deps << TDep{0, QDate(1975 + m % 20, 1 + m % 12, 3), true, false};
            if (m % 8 == 1)
                deps << TDep{3, QDate(2003 + m % 3, 1 + m % 12, 5), true, false};
        }
        int id = 0;
        for (const TDep &d : deps) {
            // the dependant screen: limits from the kind and the birth date,
            // none for a flag "N"
            const QString tipo = TiposDependente().at(d.tipo);
            const TLimitesDependente l = CalculaLimitesDependente(tipo, d.nascimento);
            const bool sf = d.sf && l.IdadeLimiteSF != 0;
            auto data = [](bool sim, const QDate &x) { return sim && x.isValid() ? QVariant(x) : QVariant(); };
            ++id;
            dm.ComandoExec("insert into Dependente (Matricula, Id_Dependente, Tipo, Nome, Dt_Nascimento, Cpf, Ic_IR, "
                           "Ic_SF, Idade_Limite_IR, Idade_Limite_SF, Dt_Limite_IR, Dt_Limite_SF) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {m, id, tipo, QStringLiteral("Dependente %1 de %2").arg(id).arg(m), d.nascimento,
                            cpf(m * 10 + id), d.ir ? "S" : "N", sf ? "S" : "N", l.IdadeLimiteIR, l.IdadeLimiteSF,
                            data(d.ir, l.DtLimiteIR), data(sf, l.DtLimiteSF)});
        }
    }

    void insereAfastamento(TfdmKelvaran &dm, int m) const
    {
        using T = TAfastamento::TTipo;
        const TAfastamento a = Afastamento(m);
        const QVariantList periodo{m, a.Inicio, a.Fim, a.Inicio.year(), a.Inicio.month(), a.Fim.year(),
                                   a.Fim.month()};
        switch (a.Tipo) {
        case T::Nenhum:
            return;
        case T::NaoRemunerada:
        case T::Acidente:
            dm.ComandoExec("insert into Licenca (Matricula, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim, "
                           "Tipo) values (?, ?, ?, ?, ?, ?, ?, ?)",
                           QVariantList(periodo) << (a.Tipo == T::Acidente ? "01" : "21"));
            return;
        case T::AuxilioDoenca:
            dm.ComandoExec("insert into A_Doenca (Matricula, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim) "
                           "values (?, ?, ?, ?, ?, ?, ?)",
                           periodo);
            return;
        case T::Maternidade: {
            const TDatasLicenca d = CalculaDatasLicenca(a.Inicio, QString::number(PRAZO_LICENCA_MATERNIDADE), a.Inicio);
            dm.ComandoExec("insert into Lic_Mat (Matricula, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim, "
                           "Prazo, Dt_Parto, Dt_Fim_Estabilidade) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           QVariantList(periodo) << PRAZO_LICENCA_MATERNIDADE << a.Inicio << d.DtFimEstabilidade);
            return;
        }
        }
    }

    // One absence as the absence register stores it: the typed row, the
    // days after it and the rest of the week it costs.
    static void registraFalta(TfdmKelvaran &dm, const TFalta &f, int diasSeguintes = 0)
    {
        dm.ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Ic_Repouso, Qt_Minutos, Qt_Horas, "
                       "Ic_DSR) values (?, ?, ?, ?, ?, ?, ?, ?)",
                       {f.Matricula, f.Data, f.Justificada.isEmpty() ? QVariant() : QVariant(f.Justificada),
                        f.Motivo.isEmpty() ? QVariant() : QVariant(f.Motivo), QStringLiteral("S"), f.QtMinutos,
                        f.QtHoras, f.IcDSR});
        const QString repouso = QStringLiteral("Domingo");
        if (diasSeguintes > 0)
            RegistraDiasSubsequentes(dm, f, diasSeguintes, repouso);
        if (f.IcDSR == QLatin1String("S") && ProximoDiaRepouso(f.Data, repouso) != f.Data)
            GeraPerdaRepouso(dm, f.Matricula, f.Data, repouso, f.IcDSR);
    }

    void insereFaltas(TfdmKelvaran &dm, int m) const
    {
        QSet<QDate> usados;
        auto falta = [&](const QDate &d, const QString &justificada, const QString &motivo, double minutos,
                         const QString &dsr) {
            TFalta f;
            f.Matricula = m;
            f.Data = d;
            f.Justificada = justificada;
            f.Motivo = motivo;
            f.QtMinutos = minutos;
            f.QtHoras = Arredonda(minutos / 60.0, 2);
            f.IcDSR = minutos > 0 ? QStringLiteral("N") : dsr;
            return f;
        };
        // a long absence three months before (no other row of the employee
        // falls in it: those are later)
        if (m % 47 == 0 && Antigo(m)) {
            const QDate ini = diaUtil(prvInicio.addMonths(-3).addDays(2));
            bool livre = true;
            for (int i = 0; i <= 15; ++i)
                livre = livre && !ausente(m, ini.addDays(i));
            if (livre) {
                registraFalta(dm, falta(ini, {}, {}, 0, "S"), 15);
                for (int i = 0; i <= 15; ++i)
                    usados.insert(ini.addDays(i));
            }
        }
        if (m % 10 == 7)
            for (int k = 6; k >= 1; --k) {
                const QDate mes = prvInicio.addMonths(-k);
                for (const int dia : {4 + m % 11, 18 + m % 9})
                    if (const QDate d = diaDeTrabalho(m, mes.addDays(dia - 1), UltimoDiaMes(mes), usados); d.isValid())
                        registraFalta(dm, falta(d, {}, {}, 0, "N"));
            }
        if (m % 4 == 2)
            for (int j = 0; j <= m % 3; ++j)
                if (const QDate d = diaDeTrabalho(m, prvInicio.addDays(1 + (m * 7 + 9 * j) % 26), prvFim, usados);
                    d.isValid())
                    registraFalta(dm, falta(d, {}, {}, 0, "S"));
        if (m % 9 == 5)
            if (const QDate d = diaDeTrabalho(m, prvInicio.addDays(2 + m % 22), prvFim, usados); d.isValid())
                registraFalta(dm, falta(d, "X", QStringLiteral("Atestado médico"), 0, "N"));
        if (m % 8 == 3)
            for (int j = 0; j <= m % 2; ++j)
                if (const QDate d = diaDeTrabalho(m, prvInicio.addDays(6 + 11 * j + m % 9), prvFim, usados);
                    d.isValid())
                    registraFalta(dm, falta(d, {}, {}, 15.0 * (1 + (m + j) % 6), "N"));
    }

    void insereMovimentos(TfdmKelvaran &dm, int m) const
    {
        QSet<QDate> usados; // only for choosing days: a day may hold several movements
        auto movimento = [&](int diaInicial, const char *categoria, const QString &descricao, double valor,
                             const char *incidencias, int repeticoes = 0) {
            const QDate d = diaDeTrabalho(m, prvInicio.addDays(diaInicial - 1), prvFim, usados);
            if (!d.isValid())
                return;
            usados.remove(d);
            TMovimento mov;
            mov.Data = d;
            mov.Matricula = m;
            mov.Valor = Arredonda(valor, 2);
            mov.Categoria = QString::fromLatin1(categoria);
            mov.Descricao = descricao;
            mov.IcINSS = QString(QLatin1Char(incidencias[0]));
            mov.IcIRRF = QString(QLatin1Char(incidencias[1]));
            mov.IcFGTS = QString(QLatin1Char(incidencias[2]));
            InsereMovimento(dm, mov);
            if (repeticoes > 0)
                RepeteMovimento(dm, mov, DatasRepeticao(d, repeticoes));
        };
        const double salario = ReajusteDoMes(m) > 0 ? ReajusteDoMes(m) : SalarioAntesDoMes(m);
        if (m % 2 == 1)
            movimento(1 + (m * 3) % 27, "C", QStringLiteral("Gratificação"), 50 + (m % 20) * 10, "SSS");
        if (m % 3 == 2)
            movimento(5 + m % 20, "D", QStringLiteral("Empréstimo consignado - parcela"), 80 + (m % 9) * 20, "NNN");
        if (m % 7 == 4)
            movimento(10 + m % 15, "C", QStringLiteral("Ajuda de custo"), 120 + (m % 5) * 30, "NNN");
        if (m % 11 == 6)
            movimento(15 + m % 5, "D", QStringLiteral("(ADIANTAMENTO SALARIAL)"), salario * 0.4, "NNN");
        if (m % 5 == 3) {
            // a worked Sunday: the double-pay credit of the time sheet
            QDate domingo = prvInicio.addDays(7 * (m % 3));
            while (domingo.dayOfWeek() != 7)
                domingo = domingo.addDays(1);
            if (domingo <= prvFim && domingo >= Admissao(m) && !ausente(m, domingo))
                CriaMovimentoDobra(dm, m, domingo, DescricaoDobra(false), ValorDiaDobra(dm, m, domingo));
        }
        if (m % 12 == 7 && Antigo(m)) {
            // entered two months ago, repeated for the four months after
            const QDate d = prvInicio.addMonths(-2).addDays(9);
            TMovimento mov;
            mov.Data = d;
            mov.Matricula = m;
            mov.Valor = 45.90;
            mov.Categoria = QStringLiteral("D");
            mov.Descricao = QStringLiteral("Plano de saúde - coparticipação");
            InsereMovimento(dm, mov);
            RepeteMovimento(dm, mov, DatasRepeticao(d, 4));
        }
    }

    // The vacation screen's processing of one vacation.
    void pagaFerias(TfdmKelvaran &dm, const TFerias &f) const
    {
        const QString mat = QString::number(f.Matricula);
        TEntradaFerias e;
        e.Matricula = mat;
        e.DtAdmissao = Admissao(f.Matricula);
        e.Salario = SalarioBaseFerias(dm, mat, f.Inicio);
        e.CargaHoraria = CargaHoraria(f.Matricula);
        e.DtIniAquisic = f.IniAquisic;
        e.DtFimAquisic = f.IniAquisic.addYears(1).addDays(-1);
        e.DtIniFerias = f.Inicio;
        e.DiasSolicitados = f.Dias;
        e.QtDependentes = RecuperaDependentesIR(dm, mat, QString::number(f.Inicio.year()),
                                                QString::number(f.Inicio.month()), QStringLiteral("Default"));
        e.AbonoPecuniario = f.Abono;
        e.DobraFerias = DobraFeriasDevida(e.DtFimAquisic, f.Inicio, f.Fim());
        e.ObservarESocial = glbObservarESocial == QLatin1String("1");
        e.ValorMinimoIR = ::ValorMinimoIR();
        TCalculoFerias c(dm, e);
        c.CalculaFerias();
        if (!c.Resultado().Calculado || c.Resultado().DtFimFerias != f.Fim())
            throw EKelvaran(QStringLiteral("Férias do empregado %1 de %2 não calculadas como planejadas: %3")
                                .arg(mat, DataTexto(f.Inicio), c.Resultado().Mensagem));
        c.GravaFerias();
    }

    // The 13th-salary screen's processing of one employee's first instalment.
    void pagaPrimeiraParcela(TfdmKelvaran &dm, int m, int mes) const
    {
        TCalculoDecimo c(dm);
        TEntradaDecimo &e = c.Entrada;
        e.Ano = QString::number(prvInicio.year());
        e.Mes = QString::number(mes);
        e.Parcela = TParcelaDecimo::Primeira;
        if (!CarregaEmpregadoDecimo(dm, QString::number(m), DataReferenciaSalarioDecimo(e.Ano, e.Mes, e.Parcela), e) ||
            !c.ProcessaEmpregado())
            throw EKelvaran(QStringLiteral("Primeira parcela do empregado %1 não processada").arg(m));
    }

    // `trabalho` for each item, in transactions of up to 100 items, each
    // with the rows of its employees read together, as the collective runs
    // do (kvContextoExecucao.h), and the settings read once, as each of the
    // screen's commands does. The values of all the items' employees are
    // checked once, before the first item, as a collective run checks its
    // employees at its start (kvConfereValores.h): each screen's command
    // checks its one employee, and a check per item took most of the time.
    template <class T>
    static void emLotes(TfdmKelvaran &dm, const QList<T> &itens, const std::function<int(const T &)> &matricula,
                        const std::function<void(const T &)> &trabalho)
    {
        const TLeituraUnicaIni leitura;
        QSet<int> matriculas;
        for (const T &item : itens)
            matriculas.insert(matricula(item));
        const TValoresConferidos conferidos(dm, matriculas.values());
        TContextoExecucao contexto(dm, TContextoExecucao::TabelasDeReferencia());
        for (qsizetype i = 0; i < itens.size(); i += 100) {
            const qsizetype fim = std::min(itens.size(), i + 100);
            dm.EmTransacao([&] {
                QList<int> lote;
                for (qsizetype j = i; j < fim; ++j)
                    if (!lote.contains(matricula(itens[j])))
                        lote << matricula(itens[j]);
                contexto.IniciaLote(lote);
                for (qsizetype j = i; j < fim; ++j)
                    trabalho(itens[j]);
            });
        }
    }

    int prvN;
    QDate prvFim, prvInicio;
    mutable TFase prvFeriasPagas;
};

} // namespace kvbench
