#pragma once
// Small row builders for the rule tests: rate-table brackets, minimum wages
// and vacation rows, written through the data module with bound values.
#include "tests/data/kvBancoTeste.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>

namespace kvtest {

// Inserts one row naming its columns.
inline void Insere(TfdmKelvaran &dm, const QString &tabela, const QVariantMap &valores)
{
    QStringList colunas, marcas;
    QVariantList parametros;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        colunas << it.key();
        marcas << QStringLiteral("?");
        parametros << it.value();
    }
    dm.ComandoExec(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                   parametros);
}

// A bracket of an INSS table dated `data`.
inline void FaixaINSS(TfdmKelvaran &dm, const QDate &data, int faixa, double ini, double fim, double aliq,
                      double patronal, double salMinimo)
{
    dm.ComandoExec("insert into INSS_Faixas (Data, Faixa, Ano, Mes, Vr_Inicial, Vr_Final, Aliquota, Aliq_Patronal, "
                   "Salario_Minimo) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {data, faixa, data.year(), data.month(), ini, fim, aliq, patronal, salMinimo});
}

// A bracket of an income-tax table dated `data`.
inline void FaixaIR(TfdmKelvaran &dm, const QDate &data, int faixa, double ini, double fim, double aliq,
                    double deducao, double dependente, double simplificado)
{
    dm.ComandoExec("insert into IR_Faixas (Data, Faixa, Ano, Mes, Vr_Inicial, Vr_Final, Aliquota, Vr_Deducao, "
                   "Vr_Dependente, Vr_Deducao_Simples) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {data, faixa, data.year(), data.month(), ini, fim, aliq, deducao, dependente, simplificado});
}

// A minimum wage of a state ("BR" for the national one).
inline void SalarioRegional(TfdmKelvaran &dm, const QString &uf, const QDate &data, double valor)
{
    dm.ComandoExec("insert into Sal_Reg (UF, Data, Ano, Mes, Valor) values (?, ?, ?, ?, ?)",
                   {uf, data, data.year(), data.month(), valor});
}

// The INSS tables used across the tests: 2019 (flat), 2020-01 (flat) and
// 2020-03 (progressive), with the national minimum wage.
inline void TabelasINSS(TfdmKelvaran &dm)
{
    const QDate d19(2019, 1, 1), d20(2020, 1, 1), d2003(2020, 3, 1);
    FaixaINSS(dm, d19, 1, 0, 1751.81, 8, 8, 998);
    FaixaINSS(dm, d19, 2, 1751.82, 2919.72, 9, 8, 998);
    FaixaINSS(dm, d19, 3, 2919.73, 5839.45, 11, 8, 998);
    FaixaINSS(dm, d20, 1, 0, 1830.29, 8, 8, 1039);
    FaixaINSS(dm, d20, 2, 1830.30, 3050.52, 9, 8, 1039);
    FaixaINSS(dm, d20, 3, 3050.53, 6101.06, 11, 8, 1045);
    FaixaINSS(dm, d2003, 1, 0, 1045.00, 7.5, 8, 1045);
    FaixaINSS(dm, d2003, 2, 1045.01, 2089.60, 9, 8, 1045);
    FaixaINSS(dm, d2003, 3, 2089.61, 3134.40, 12, 8, 1045);
    FaixaINSS(dm, d2003, 4, 3134.41, 6101.06, 14, 8, 1045);
    SalarioRegional(dm, "BR", QDate(2019, 1, 1), 998);
    SalarioRegional(dm, "BR", QDate(2020, 2, 1), 1045);
    SalarioRegional(dm, "SP", QDate(2019, 4, 1), 1163.55);
}

} // namespace kvtest

namespace kvtest {

// An employee of employer `codigo`; an invalid admission date is stored empty.
inline void Empregado(TfdmKelvaran &dm, int matricula, int codigo, const QDate &admissao, double salario)
{
    dm.ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Dt_Admissao, Salario) values (?, ?, ?, ?, ?)",
                   {matricula, codigo, QStringLiteral("Empregado %1").arg(matricula), admissao, salario});
}

// An employer in a state ("" stores none), of municipality 1, a town with
// no holidays of its own (the rules refuse an employer without one).
inline void Empregador(TfdmKelvaran &dm, int codigo, const QString &estado)
{
    dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (?, ?, ?)",
                   {codigo, QStringLiteral("Empregador %1").arg(codigo),
                    estado.isEmpty() ? QVariant() : QVariant(estado)});
    // (a table made as the oldest releases made it has no municipality yet)
    if (!dm.ColunaAusente("Empregdr", "Id_Municipio"))
        dm.ComandoExec("update Empregdr set Id_Municipio = 1 where Codigo = ?", {codigo});
}

// A salary change from `data` on.
inline void HistoricoSalario(TfdmKelvaran &dm, int matricula, const QDate &data, double salario)
{
    dm.ComandoExec("insert into Historico (Matricula, Dt_Atualizacao, Ano, Mes, Salario) values (?, ?, ?, ?, ?)",
                   {matricula, data, data.year(), data.month(), salario});
}

// An employee of employer 1 paid by the month from `admissao` at
// `salario`, with its history row: 44 hours a week, resting on Sundays, FGTS
// from the admission; `outros` sets other columns or replaces these.
inline void EmpregadoMensal(TfdmKelvaran &dm, int matricula, const QDate &admissao, double salario,
                            const QVariantMap &outros = {})
{
    QVariantMap v{{"Matricula", matricula},
                  {"Codigo", 1},
                  {"Nome", QStringLiteral("Empregado %1").arg(matricula)},
                  {"Dt_Admissao", admissao},
                  {"Dt_FGTS", admissao},
                  {"Salario", salario},
                  {"Carga_Horaria_Semanal", 44},
                  {"Dia_Repouso_Remunerado", "Domingo"},
                  {"Prazo_Contrato", 0},
                  {"Dep_IR", 0},
                  {"CPF", "12345678909"}};
    v.insert(outros);
    Insere(dm, "Empregad", v);
    HistoricoSalario(dm, matricula, admissao, salario);
}

// EmpregadoMensal with every box the employee register requires filled
// (country of birth and nationality 105, municipality 7, which the caller
// stores): a record the register saves as it stands.
inline void EmpregadoCadastrado(TfdmKelvaran &dm, int matricula, const QDate &admissao, double salario)
{
    EmpregadoMensal(dm, matricula, admissao, salario,
                    {{"Nome", QStringLiteral("Ana Souza")}, {"CPF", "52998224725"}, {"Dt_Nascimento", QDate(1980, 5, 20)},
                     {"Sexo", "Feminino"}, {"Est_Civil", "Casada"}, {"Tp_Logradouro", "R - Rua"}, {"Raca", "3 - Parda"},
                     {"Ic_Primeiro_Emprego", "N"}, {"Grau_Instrucao", QString::fromUtf8("00 Não informado")},
                     {"Funcao", QString::fromUtf8("Trabalhador Doméstico")}, {"Ic_Aposentadoria", "N"},
                     {"Id_Pais_Nascimento", 105}, {"Id_Pais_Nacionalidade", 105}, {"Id_Municipio", 7}});
}

} // namespace kvtest

namespace kvtest {

// A vacation row registered under `ano`/`mes`, `dias` granted and none sold.
inline void FeriasLinha(TfdmKelvaran &dm, int matricula, int ano, int mes, const QDate &ini, const QDate &fim,
                        int dias)
{
    dm.ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, Qt_Prevista, "
                   "Qt_Concedida, Qt_Convertida) values (?, ?, ?, 1, ?, ?, 30, ?, 0)",
                   {matricula, ano, mes, ini, fim, dias});
}

} // namespace kvtest

namespace kvtest {

// A holiday of a municipality (0 national); year 4000 recurs every year.
inline void Feriado(TfdmKelvaran &dm, int municipio, const QDate &data)
{
    dm.ComandoExec("insert into Feriado (Id_Municipio, Ano, Mes, Dia, Nome, Data) values (?, ?, ?, ?, ?, ?)",
                   {municipio, data.year(), data.month(), data.day(), QStringLiteral("Feriado"), data});
}

} // namespace kvtest

namespace kvtest {

// An absence; `justificada` "" stores none, `minutos` 0 a whole day.
inline void Falta(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &justificada = QString(),
                  const QString &motivo = QString(), double minutos = 0)
{
    dm.ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Qt_Minutos) values (?, ?, ?, ?, ?)",
                   {matricula, data, justificada.isEmpty() ? QVariant() : QVariant(justificada),
                    motivo.isEmpty() ? QVariant() : QVariant(motivo), minutos});
}

// A leave of `tipo` ("01" accident, "16" paid, "21" unpaid).
inline void Licenca(TfdmKelvaran &dm, int matricula, const QString &tipo, const QDate &ini, const QDate &fim)
{
    dm.ComandoExec("insert into Licenca (Matricula, Tipo, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim) "
                   "values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, tipo, ini, fim, ini.year(), ini.month(), fim.year(), fim.month()});
}

// A sick-leave aid.
inline void AuxilioDoenca(TfdmKelvaran &dm, int matricula, const QDate &ini, const QDate &fim)
{
    dm.ComandoExec("insert into A_Doenca (Matricula, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim) "
                   "values (?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ini, fim, ini.year(), ini.month(), fim.year(), fim.month()});
}

// A maternity leave with its term and the end of job stability (invalid: none).
inline void LicencaMaternidade(TfdmKelvaran &dm, int matricula, const QDate &ini, const QDate &fim, int prazo,
                               const QDate &fimEstabilidade = QDate())
{
    dm.ComandoExec("insert into Lic_Mat (Matricula, Dt_Inicio, Dt_Fim, Ano_Ini, Mes_Ini, Ano_Fim, Mes_Fim, Prazo, "
                   "Dt_Fim_Estabilidade) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ini, fim, ini.year(), ini.month(), fim.year(), fim.month(), prazo, fimEstabilidade});
}

} // namespace kvtest

namespace kvtest {

// A vacation row of an acquisition period: absences, days due, granted and sold.
inline void FeriasPeriodo(TfdmKelvaran &dm, int matricula, int fracao, const QDate &iniAquisic, int faltas,
                          int prevista, int concedida, int convertida)
{
    const QDate ini = iniAquisic.addYears(1);
    dm.ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao, Dt_Ini_Ferias, Dt_Fim_Ferias, Dt_Ini_Aquisic, "
                   "Dt_Fim_Aquisic, Faltas, Qt_Prevista, Qt_Concedida, Qt_Convertida) "
                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ini.year(), ini.month(), fracao, ini, ini.addDays(concedida - 1), iniAquisic,
                    iniAquisic.addYears(1).addDays(-1), faltas, prevista, concedida, convertida});
}

} // namespace kvtest

namespace kvtest {

// A time-bank row of a day in a state ("Pendente", "Compensado", "Lançado"),
// with day hours and night hours and their percentages.
inline void BancoHorasLinha(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &situacao,
                            double diurnas, double pcNormal, double noturnas = 0, double pcNoturna = 0,
                            const QDate &referencia = QDate())
{
    dm.ComandoExec("insert into Bco_Horas (Matricula, Data, Dia_Semana, Ocorrencia, Saldo_Horas_1, Saldo_Horas_2, "
                   "He_Diurnas, He_Noturnas, He_Diurnas_Dobradas, He_Noturnas_Dobradas, Pc_Ho_Normal, "
                   "Pc_Ho_Dobrada, Pc_Ho_Noturna, Dt_Vencimento, Situacao, Dt_Referencia) "
                   "values (?, ?, ?, ?, 0, 0, ?, ?, 0, 0, ?, 100, ?, ?, ?, ?)",
                   {matricula, data, QStringLiteral("Segunda"), QString(), diurnas, noturnas, pcNormal, pcNoturna,
                    data.addMonths(12), situacao, referencia});
}

// An overtime row of a day and period ("D" day, "N" night).
inline void HoraExtraLinha(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &periodo)
{
    dm.ComandoExec("insert into Hora_Extra (Matricula, Data, Periodo, Ano, Mes) values (?, ?, ?, ?, ?)",
                   {matricula, data, periodo, data.year(), data.month()});
}

// An INSS contribution row of a month (reference 1 salary, 2 vacation, 3 13th salary).
inline void GPSLinha(TfdmKelvaran &dm, int matricula, int ano, int mes, int referencia, double inssEmp,
                     double inssPat)
{
    dm.ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Vlr_INSS_Emp, Vlr_INSS_Pat) "
                   "values (?, ?, ?, ?, ?, ?)",
                   {matricula, ano, mes, referencia, inssEmp, inssPat});
}

// Makes the engine refuse inserting a row of `tabela` whose `coluna` equals
// the SQL literal `valor` with an error that is not a duplicate key (a full
// or locked database stands in this way).
inline void RecusaInsercao(TfdmKelvaran &dm, const QString &tabela, const QString &coluna, const QString &valor)
{
    if (dm.Motor() == TMotor::SQLite)
        dm.Executa(QStringLiteral("create trigger kv_recusa_%1 before insert on %1 when new.%2 = %3 "
                                      "begin select raise(abort, 'recusado'); end")
                       .arg(tabela, coluna, valor));
    else
        dm.ComandoExec(QStringLiteral("alter table %1 add constraint kv_recusa_%1 check (%2 <> %3)")
                           .arg(tabela, coluna, valor));
}

} // namespace kvtest

namespace kvtest {

// An overtime row of a day with its hours, percentages, values and OJ394 flag ("" none).
inline void HoraExtraValores(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &periodo,
                             double qtHoras, double pcAdicional, double pcNoturno, double vrHoras, double vrDSR,
                             const QString &oj394 = QString(), double qtNoturnas = 0)
{
    dm.ComandoExec("insert into Hora_Extra (Matricula, Data, Periodo, Ano, Mes, Pc_Adicional, Pc_Noturno, Qt_Horas, "
                   "Qt_Horas_Noturnas, Vr_Horas, Vr_Reflexo_DSR, OJ394) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, data, periodo, data.year(), data.month(), pcAdicional, pcNoturno, qtHoras, qtNoturnas,
                    vrHoras, vrDSR, oj394.isEmpty() ? QVariant() : QVariant(oj394)});
}

// A night-premium row of a month.
inline void AdNoturnoLinha(TfdmKelvaran &dm, int matricula, int ano, int mes, double qtHoras, double qtNoturnas,
                           double pcNoturno, double vrAdicional, double vrDSR, const QString &oj394 = QString())
{
    dm.ComandoExec("insert into Ad_Noturno (Matricula, Ano, Mes, Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, "
                   "Vr_Adicional, Vr_Reflexo_DSR, OJ394) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ano, mes, pcNoturno, qtHoras, qtNoturnas, vrAdicional, vrDSR,
                    oj394.isEmpty() ? QVariant() : QVariant(oj394)});
}

// A processed salary of a month with its INSS, income tax and INSS base.
inline void SalarioProcessado(TfdmKelvaran &dm, int matricula, int ano, int mes, double inssEmp, double inssPat,
                              double impostoRenda = 0, double baseINSS = 0)
{
    dm.ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Vlr_INSS_Emp, Vlr_INSS_Pat, Imposto_Renda, Base_INSS) "
                   "values (?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ano, mes, inssEmp, inssPat, impostoRenda, baseINSS});
}

// A 13th salary of a year in two instalments (month 0: none).
inline void DecimoTerceiroLinha(TfdmKelvaran &dm, int matricula, int ano, int mes1, int mes2, double parcela1,
                                double parcela2, double inssEmp, double inssPat)
{
    dm.ComandoExec("insert into Pg_13Sal (Matricula, Ano, Mes_Parcela_1, Mes_Parcela_2, Vlr_Parcela_1, Vlr_Parcela_2, "
                   "Vlr_INSS_Emp, Vlr_INSS_Pat) values (?, ?, ?, ?, ?, ?, ?, ?)",
                   {matricula, ano, mes1, mes2, parcela1, parcela2, inssEmp, inssPat});
}

// A termination with its INSS on the indemnified amounts and on the 13th salary.
inline void RescisaoLinha(TfdmKelvaran &dm, int matricula, const QDate &data, double inssEmpInden, double inssEmp13,
                          double inssPatInden, double inssPat13)
{
    dm.ComandoExec("insert into Rescisao (Matricula, Dt_Rescisao, INSS_Emp_Inden, INSS_Emp_13Sal, INSS_Pat_Inden, "
                   "INSS_Pat_13Sal) values (?, ?, ?, ?, ?, ?)",
                   {matricula, data, inssEmpInden, inssEmp13, inssPatInden, inssPat13});
}

// A dependant with its income-tax and family-allowance flags and limits (invalid: none).
inline void DependenteLinha(TfdmKelvaran &dm, int matricula, int id, const QString &icIR, const QDate &limiteIR,
                            const QString &icSF, const QDate &limiteSF)
{
    dm.ComandoExec("insert into Dependente (Matricula, Id_Dependente, Nome, Ic_IR, Dt_Limite_IR, Ic_SF, Dt_Limite_SF) "
                   "values (?, ?, ?, ?, ?, ?, ?)",
                   {matricula, id, QStringLiteral("Dependente %1").arg(id), icIR, limiteIR, icSF, limiteSF});
}

// One weekday of a schedule ("HH:MM;HH:MM;HH:MM;HH:MM", "" a day off).
inline void JornadaDia(TfdmKelvaran &dm, int matricula, const QString &dia, const QString &horario)
{
    dm.ComandoExec("insert into Jornada (Matricula, Dia_Semana, Horario) values (?, ?, ?)",
                   {matricula, dia, horario.isEmpty() ? QVariant() : QVariant(horario)});
}

// The first row of a select, by upper-case column name; empty when there is none.
inline QVariantMap PrimeiraLinha(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros = {})
{
    QVariantMap m;
    TConsultaBanco q = dm.Executa(sql, parametros);
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            m.insert(q.record().fieldName(i).toUpper(), q.value(i));
    return m;
}

} // namespace kvtest
