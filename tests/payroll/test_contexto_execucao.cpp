// The run context of the collective runs: a month computed in batches, with
// the rate tables read once and each batch's rows read at once, gives what
// the same run gives reading every row one employee at a time, to the last
// bit, on both engines; and the statements it batches or leaves alone.
#include "data/kvConfereValores.h"
#include "data/kvContextoExecucao.h"
#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoSalario.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

QString n17(double v)
{
    return QString::number(v, 'g', 17);
}

class ContextoExecucao : public TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        Insere(dm(), "Empregdr", {{"Codigo", 1}, {"Nome", "Empregador SP"}, {"Estado", "SP"}, {"Id_Municipio", 10}});
        Insere(dm(), "Empregdr", {{"Codigo", 2}, {"Nome", "Empregador RJ"}, {"Estado", "RJ"}, {"Id_Municipio", 20}});
        Feriado(dm(), 10, QDate(2025, 1, 6));
        Feriado(dm(), 20, QDate(2024, 12, 20));
        const QDate antiga(2020, 1, 2);
        for (int m = 1; m <= 16; ++m)
            Insere(dm(), "Empregad",
                   {{"Matricula", m}, {"Codigo", 1 + m % 2}, {"Nome", QStringLiteral("Empregado %1").arg(m)},
                    {"Dt_Admissao", m == 14 ? QDate(2024, 12, 11) : m == 15 ? QDate(2025, 2, 3) : antiga},
                    {"Dt_FGTS", antiga}, {"Salario", m == 2 ? 1412.0 : 1500.0 + 113.37 * m},
                    {"Aliq_ValeTrans", m % 3 == 0 ? 6.0 : 0.0}, {"Aliq_Moradia", m == 13 ? 5.0 : 0.0},
                    {"Carga_Horaria_Semanal", 44}, {"Dep_IR", m == 16 ? 2 : 0}, {"Cotas_SF", m == 2 ? 1 : 0}});
        // 1: raises through the year
        HistoricoSalario(dm(), 1, antiga, 1500);
        HistoricoSalario(dm(), 1, QDate(2024, 5, 1), 1640);
        HistoricoSalario(dm(), 1, QDate(2024, 11, 1), 1733.37);
        // 2: dependants for income tax and family allowance
        DependenteLinha(dm(), 2, 1, "S", QDate(), "S", QDate(2030, 1, 1));
        DependenteLinha(dm(), 2, 2, "S", QDate(2024, 6, 1), "S", QDate());
        // 3: absences and lateness
        Falta(dm(), 3, QDate(2024, 12, 3));
        Falta(dm(), 3, QDate(2024, 12, 4), "X", "Consulta");
        Falta(dm(), 3, QDate(2024, 12, 9), QString(), QString(), 90);
        Insere(dm(), "Reg_Falt", {{"Matricula", 3}, {"Data", QDate(2024, 12, 10)}, {"Qt_Minutos", 30.0},
                                  {"Qt_Horas", 0.5}});
        // 4: vacation ending in the month, paid before a raise
        HistoricoSalario(dm(), 4, antiga, 1500);
        HistoricoSalario(dm(), 4, QDate(2024, 12, 1), 2000);
        Insere(dm(), "Ferias", {{"Matricula", 4}, {"Ano", 2024}, {"Mes", 11}, {"Fracao", 1},
                                {"Dt_Ini_Ferias", QDate(2024, 11, 25)}, {"Dt_Fim_Ferias", QDate(2024, 12, 14)},
                                {"Dt_Ini_Aquisic", QDate(2023, 1, 2)}, {"Dt_Fim_Aquisic", QDate(2024, 1, 1)},
                                {"Salario_Ferias", 1000.0}, {"Adicional", 333.33}, {"Repouso", 0.0},
                                {"Abono_Pec", 0.0}, {"Qt_Convertida", 0}, {"Qt_Concedida", 20},
                                {"Ic_Processamento", 1}});
        // 5: overtime and night premium through the year (December averages)
        for (int mes = 1; mes <= 12; mes += 2) {
            HoraExtraValores(dm(), 5, QDate(2024, mes, 8), "D", 2 + mes % 3, 50, 0, 40.0 + mes, 8.0 + mes);
            HoraExtraValores(dm(), 5, QDate(2024, mes, 15), "N", 1.5, 100, 20, 30.0 + mes, 6.0);
            AdNoturnoLinha(dm(), 5, 2024, mes, 10, 8, 20, 25.0 + mes, 5.0);
        }
        // 6 to 9: leaves over the month
        AuxilioDoenca(dm(), 6, QDate(2024, 12, 10), QDate(2025, 1, 20));
        Licenca(dm(), 7, "01", QDate(2024, 11, 20), QDate(2024, 12, 12));
        LicencaMaternidade(dm(), 8, QDate(2024, 10, 1), QDate(2025, 1, 28), 120);
        Licenca(dm(), 9, "21", QDate(2024, 12, 16), QDate(2024, 12, 20));
        // 10: terminated in the month; 11: collection rows waiting below the minimum
        RescisaoLinha(dm(), 10, QDate(2024, 12, 15), 0, 0, 0, 0);
        for (int mes = 9; mes <= 10; ++mes)
            dm().ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, "
                             "Vlr_INSS_Pat, Vlr_INSS_Emp) values (11, 2024, ?, 4, 0, 0, 2.5, 3.25)",
                             {mes});
        // 12: vouchers and movements; 13: housing
        Insere(dm(), "Val_Tran", {{"Matricula", 12}, {"Data", QDate(2024, 12, 2)}, {"Valor", 44.0}, {"Quantidade", 20}});
        Insere(dm(), "Val_Tran", {{"Matricula", 3}, {"Data", QDate(2024, 12, 2)}, {"Valor", 400.0}, {"Quantidade", 40}});
        int numero = 0;
        for (const int m : {12, 12, 13, 1, 5}) {
            Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 12, 5)}, {"Numero", ++numero}, {"Matricula", m},
                                      {"Valor", 100.0 + numero / 3.0}, {"Categoria", "C"}, {"Descricao", "Gratificação"},
                                      {"Ic_INSS", "S"}, {"Ic_IRRF", numero % 2 ? "S" : "N"}, {"Ic_FGTS", "S"}});
            Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 12, 6)}, {"Numero", numero}, {"Matricula", m},
                                      {"Valor", 30.0 + numero}, {"Categoria", "D"}, {"Descricao", "Empréstimo"},
                                      {"Ic_INSS", "N"}, {"Ic_IRRF", "N"}, {"Ic_FGTS", "N"}});
        }
        Insere(dm(), "Reg_Finc", {{"Data", QDate(2024, 12, 7)}, {"Numero", 1}, {"Matricula", 13}, {"Valor", 250.0},
                                  {"Categoria", "C"}, {"Descricao", "Salário complementar"}, {"Ic_INSS", "S"},
                                  {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
        // 1 and 16: 13th salary paid (December averages read it)
        DecimoTerceiroLinha(dm(), 1, 2024, 11, 0, 800, 0, 0, 0);
        for (int m = 1; m <= 16; ++m)
            matriculas << QString::number(m);
    }

    // The month's rows of every table a salary run writes, as text. A
    // movement's number is its place in its day: on a server each run
    // takes new numbers (one once given is not given again), and what
    // stays is their order.
    QStringList estado()
    {
        QStringList r;
        for (const char *t : {"Pagm_Sal", "GPS", "Simples", "Reg_Finc", "Pg_13Sal"}) {
            const bool movimentos = qstrcmp(t, "Reg_Finc") == 0;
            TConsultaBanco q = dm().Executa(QStringLiteral("select * from %1").arg(QString::fromLatin1(t)) +
                                       (movimentos ? QStringLiteral(" order by Data, Numero") : QString()));
            QDate dia;
            int lugar = 0;
            while (q.next()) {
                if (movimentos) {
                    const QDate d = DataDeValor(q.value(QStringLiteral("Data")));
                    lugar = d == dia ? lugar + 1 : 1;
                    dia = d;
                }
                QStringList campos;
                for (int i = 0; i < q.record().count(); ++i)
                    campos << (movimentos && q.record().fieldName(i).compare("Numero", Qt::CaseInsensitive) == 0
                                   ? QString::number(lugar)
                                   : q.value(i).typeId() == QMetaType::Double ? n17(q.value(i).toDouble())
                                                                              : TextoDeValor(q.value(i)));
                r << QString::fromLatin1(t) + ": " + campos.join('|');
            }
        }
        r.sort();
        return r;
    }

    // The run, with every read on the database ("one at a time") or not.
    // A context already on the data module keeps the run's own from serving.
    template <class F> QStringList executa(bool umAUm, qint64 &comandos, F &&run)
    {
        // batches cut by time alone would make the count depend on the
        // machine's speed (a loaded database server)
        struct TDuracao
        {
            int antes = DuracaoMaximaLoteMs();
            TDuracao() { DuracaoMaximaLoteMs() = 60000; }
            ~TDuracao() { DuracaoMaximaLoteMs() = antes; }
        } duracao;
        std::unique_ptr<TContextoExecucao> bloqueio;
        if (umAUm)
            bloqueio = std::make_unique<TContextoExecucao>(dm(), QStringList());
        const qint64 antes = dm().ComandosExecutados();
        QStringList r = run();
        comandos = dm().ComandosExecutados() - antes;
        return r;
    }

    QStringList matriculas;
};

QString resumo(const TCalculoSalario &c, bool ok)
{
    QStringList r{c.Entrada.Matricula, ok ? "S" : "N", QString::number(c.R.DiasSalario), c.R.Mensagem};
    const TResultadoSalario &v = c.R;
    for (const double x : {v.Salario, v.MovimentoSalario, v.Bonificacoes, v.Descontos, v.Faltas, v.Atrasos,
                           v.VrHorasExtras, v.VrAdicionalNoturno, v.SalarioMaternidade, v.AuxilioAcidentario,
                           v.ValeTransporte, v.Moradia, v.BaseINSSEmpregado, v.INSSEmpregado, v.INSSEmpregador,
                           v.BaseIRRF, v.ImpostoRenda, v.VrSalarioFamilia, v.CotasSF, v.TotalCreditos,
                           v.TotalDebitos, v.ValorLiquido, v.BaseFGTS, v.FGTS, v.IcFGTS, v.SAT, v.DifMedias.Soma(),
                           v.DifFerias.SalarioFerias, v.DifFerias.TercoFerias, v.INSSFeriasEmp, v.BaseINSSFerias})
        r << n17(x);
    if (ok)
        for (const TLinhaPrevia &l : c.MontaPrevia())
            r << l.Descricao + '=' + n17(l.Credito) + '/' + n17(l.Debito) + l.INSS + l.IRRF + l.FGTS;
    return r.join(';');
}

TEST_P(ContextoExecucao, SalarioEmLotesIgualAoLidoUmAUm)
{
    TOpcoesSalario opcoes;
    opcoes.ObservarPisoSalarial = true;
    opcoes.ReporINSSSalario = true;
    opcoes.ReporINSSFerias = true;
    auto salarios = [&] {
        QStringList r;
        ProcessaSalarios(dm(), "2024", "12", opcoes, matriculas, [&](const TCalculoSalario &c, bool ok) {
            r << resumo(c, ok);
            return true;
        });
        return r;
    };
    // first in batches on the untouched month, then one at a time and in
    // batches again over what the earlier run stored
    qint64 emLotes = 0, umAUm = 0, deNovo = 0;
    const QStringList lotes = executa(false, emLotes, salarios);
    const QStringList estadoLotes = estado();
    const QStringList direto = executa(true, umAUm, salarios);
    EXPECT_EQ(lotes, direto);
    EXPECT_EQ(estadoLotes, estado());
    EXPECT_EQ(executa(false, deNovo, salarios), direto);
    EXPECT_EQ(estadoLotes, estado());
    ASSERT_EQ(lotes.size(), matriculas.size());
    EXPECT_TRUE(lotes[3].contains(QStringLiteral("Férias 11/2024 - Acerto reajuste salarial"))) << lotes[3].toStdString();
    EXPECT_TRUE(lotes[14].startsWith(QStringLiteral("15;N;"))) << lotes[14].toStdString(); // admitted later
    // the batches send a fraction of the statements
    EXPECT_LT(emLotes * 2, umAUm) << emLotes << " / " << umAUm;
    EXPECT_LT(deNovo * 2, umAUm) << deNovo << " / " << umAUm;
}

TEST_P(ContextoExecucao, DecimoEmLotesIgualAoLidoUmAUm)
{
    for (const auto parcela : {TParcelaDecimo::Primeira, TParcelaDecimo::Segunda}) {
        SCOPED_TRACE(int(parcela));
        TParametrosProcessamentoDecimo p;
        p.Ano = "2024";
        p.Mes = parcela == TParcelaDecimo::Primeira ? "11" : "12";
        p.Parcela = parcela;
        p.ObservarPisoSalarial = true;
        p.ReporContribuicaoINSS = true;
        p.SomenteEmpregado = false;
        auto decimos = [&] {
            QStringList r;
            TRetornoProcessamentoDecimo retorno;
            retorno.EmpregadoProcessado = [&](const TCalculoDecimo &c) {
                QStringList l = c.LinhasProcessamento();
                for (const TLinhaPreviaDecimo &linha : c.MontaPrevia())
                    l << linha.Descricao + '=' + n17(linha.Valor) + linha.INSS + linha.IRRF + linha.FGTS;
                r << l.join(';');
            };
            ProcessaDecimo(dm(), p, retorno);
            return r;
        };
        qint64 emLotes = 0, umAUm = 0;
        const QStringList lotes = executa(false, emLotes, decimos);
        const QStringList estadoLotes = estado();
        EXPECT_EQ(executa(true, umAUm, decimos), lotes);
        EXPECT_EQ(estadoLotes, estado());
        // (employee 10's termination in December pays its 13th salary)
        EXPECT_GE(lotes.size(), 13);
        EXPECT_LT(emLotes * 2, umAUm) << emLotes << " / " << umAUm;
    }
}

KV_INSTANCIA_DOIS_MOTORES(ContextoExecucao);

// How a batch's rows are read: on SQLite in one list; on Firebird, when the
// batch's employees lie close together, as the range of their numbers (the
// rows of the employees in between are left aside), otherwise in lists of
// one length, the last one padded with its last employee, each list when the
// run first reaches one of its employees. Either way each employee is served
// its own rows, in the statement's order, none twice, and an employee
// without rows none.
// A database of the program's tables on each engine, filled by `Povoa` in
// one transaction.
class ContextoComTabelas : public TesteDoisMotores
{
protected:
    virtual void Povoa() = 0;
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        dm().EmTransacao([&] { Povoa(); });
    }
};

class ContextoLoteGrande : public ContextoComTabelas
{
protected:
    void Povoa() override
    {
        for (int m = 1; m <= 210; ++m)
            for (int mes = 1; mes <= m % 4; ++mes)
                Insere(dm(), "Pagm_Sal",
                       {{"Matricula", m}, {"Ano", 2024}, {"Mes", 13 - mes}, {"Salario", 100.0 * m + mes}});
    }
};

TEST_P(ContextoLoteGrande, CadaEmpregadoLeSuasLinhasDoLote)
{
    const qsizetype porLista = TContextoExecucao::ValoresPorLista(motor());
    struct TCaso
    {
        const char *descricao;
        QList<int> lote;
        qint64 leituras, primeiraLeitura; // of the batch's select: in all, and for its first employee
    };
    QList<int> proximos, espalhados;
    for (int m = 100; m >= 1; --m)
        if (m % 5 != 0)
            proximos << m; // 80 employees within 100 numbers
    for (int m = 210; m >= 3; m -= 3)
        espalhados << m; // 70 employees, one number in three
    const bool fb = motor() == TMotor::Firebird;
    if (fb) {
        ASSERT_LT(porLista, espalhados.size()); // several lists
    }
    const TCaso casos[] = {
        {"close together", proximos, 1, 1},
        {"spread", espalhados, fb ? (espalhados.size() + porLista - 1) / porLista : 1, 1},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        TContextoExecucao contexto(dm(), {});
        dm().EmTransacao([&] {
            contexto.IniciaLote(c.lote);
            const qint64 antes = dm().ComandosExecutados();
            for (const int m : c.lote) {
                SCOPED_TRACE(m);
                TConsultaBanco q = dm().Executa(
                    "select Mes, Salario from Pagm_Sal where Matricula = ? and Ano = ? order by Mes", {m, 2024});
                if (m == c.lote.first()) {
                    EXPECT_EQ(dm().ComandosExecutados() - antes, c.primeiraLeitura);
                }
                QStringList lidas, esperadas;
                while (q.next())
                    lidas << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(NumeroDeValor(q.value(1)));
                for (int mes = m % 4; mes >= 1; --mes)
                    esperadas << QStringLiteral("%1:%2").arg(13 - mes).arg(100.0 * m + mes);
                EXPECT_EQ(lidas, esperadas);
            }
            EXPECT_EQ(dm().ComandosExecutados() - antes, c.leituras);
        });
    }
}

// A value check inside a batch (each vacation or 13th salary of a run checks
// its employee), the first of its connection, which reads the tables'
// columns from the catalogue, leaves the batch's rows served: before, that
// read ended the context's batch, and every later read of the batch went to
// the database.
TEST_P(ContextoLoteGrande, ConferenciaDeValoresNoLoteNaoOEncerra)
{
    banco->Conecta(dm());
    TContextoExecucao contexto(dm(), {});
    dm().EmTransacao([&] {
        contexto.IniciaLote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const QString sql = QStringLiteral("select Mes, Salario from Pagm_Sal where Matricula = ? and Ano = ?");
        dm().Executa(sql, {1, 2024});
        ConfereValoresEmpregado(dm(), 2);
        const qint64 antes = dm().ComandosExecutados();
        for (int m = 2; m <= 10; ++m)
            dm().Executa(sql, {m, 2024});
        EXPECT_EQ(dm().ComandosExecutados() - antes, 0);
    });
}

KV_INSTANCIA_DOIS_MOTORES(ContextoLoteGrande);

// A constant table's select of one key asked with many keys (each
// employee's employer): past a few keys read one by one, the whole table is
// read once and each key served its own rows, a key without any none, the
// same as the engine gives; a write of the run to the table is seen.
class ContextoTabelaConstante : public ContextoComTabelas
{
protected:
    void Povoa() override
    {
        for (int c = 1; c <= 30; ++c)
            Insere(dm(), "Empregdr",
                   {{"Codigo", c}, {"Nome", QStringLiteral("Empregador %1").arg(c)},
                    {"Estado", c == 7 ? QVariant() : QVariant(c % 2 ? "SP" : "RJ")}, {"Id_Municipio", 10 * c}});
    }
};

TEST_P(ContextoTabelaConstante, MuitasChavesLidasDeUmaVez)
{
    const QString sql = QStringLiteral("select Estado, Id_Municipio from Empregdr where Codigo = ?");
    auto le = [&](int codigo) {
        QStringList r;
        TConsultaBanco q = dm().Executa(sql, {codigo});
        while (q.next())
            r << (q.value(0).isNull() ? QStringLiteral("nulo") : q.value(0).toString()) + ':' +
                     QString::number(q.value(1).toInt());
        return r;
    };
    QStringList doBanco, lidas;
    for (int c = 35; c >= 1; --c)
        doBanco << le(c).join(',');
    TContextoExecucao contexto(dm(), {QStringLiteral("Empregdr")});
    dm().EmTransacao([&] {
        contexto.IniciaLote({1});
        const qint64 antes = dm().ComandosExecutados();
        for (int c = 35; c >= 1; --c)
            lidas << le(c).join(',');
        // eight keys one by one, then the table
        EXPECT_EQ(dm().ComandosExecutados() - antes, 9);
        EXPECT_EQ(lidas, doBanco);
        EXPECT_EQ(lidas[35 - 3], QStringLiteral("SP:30"));
        dm().ComandoExec("update Empregdr set Estado = 'MG' where Codigo = ?", {3});
        EXPECT_EQ(le(3), QStringList{QStringLiteral("MG:30")});
    });
}

KV_INSTANCIA_DOIS_MOTORES(ContextoTabelaConstante);

// Which statements the context reads for a whole batch, and how.
TEST(ContextoExecucaoAnalise, LeituraDoLoteOuNada)
{
    using A = TContextoExecucao::TAnalise;
    struct Caso
    {
        const char *sql;
        A::TTipo tipo;
        int parametroMatricula;
        const char *lote; // the batch's statement, "#" for the employees
    } casos[] = {
        {"select Salario from Empregad where Matricula = ?", A::TTipo::Consulta, 0,
         "select Salario, Matricula as KV_MATRICULA_LOTE from Empregad where  Matricula in (#) "},
        {" select count(*) as Faltas from Reg_Falt where Data >= ? and Data <= ? and Matricula = ? "
         "and (Justificada is null or Justificada = '' ) ",
         A::TTipo::Consulta, 2,
         "select count(*) as Faltas, Matricula as KV_MATRICULA_LOTE from Reg_Falt where  Data >= ? and Data <= ? "
         "and Matricula in (#) and (Justificada is null or Justificada = '' )  group by Matricula"},
        {"select distinct (PC_ADICIONAL + PC_NOTURNO) as PERCENTUAL, PERIODO from HORA_EXTRA where MATRICULA = ? "
         "and ANO = ? order by 1, 2",
         A::TTipo::Consulta, 0,
         "select distinct (PC_ADICIONAL + PC_NOTURNO) as PERCENTUAL, PERIODO, Matricula as KV_MATRICULA_LOTE from "
         "HORA_EXTRA where  Matricula in (#) and ANO = ?  order by 1, 2"},
        {"select sum(Valor) as Total from Val_Tran where Data >= ? and Matricula = ? group by Matricula",
         A::TTipo::Consulta, 1,
         "select sum(Valor) as Total, Matricula as KV_MATRICULA_LOTE from Val_Tran where  Data >= ? and Matricula "
         "in (#)  group by Matricula"},
        // the statement's own Matricula stays the only column of that name
        {"select Matricula, Dt_Atualizacao, Salario from Historico where Matricula = ? and Dt_Atualizacao <= ? "
         "order by Matricula, Dt_Atualizacao desc",
         A::TTipo::Consulta, 0,
         "select Matricula, Dt_Atualizacao, Salario, Matricula as KV_MATRICULA_LOTE from Historico where  Matricula "
         "in (#) and Dt_Atualizacao <= ?  order by Matricula, Dt_Atualizacao desc"},
        {"delete from GPS where Matricula = ? and Ano_Ref = ? and (Referencia = 1 or Referencia = 2)",
         A::TTipo::Escrita, 0,
         "select count(*), Matricula as KV_MATRICULA_LOTE from GPS where  Matricula in (#) and Ano_Ref = ? and "
         "(Referencia = 1 or Referencia = 2) group by Matricula"},
        {"update GPS set Ano_Rec = ?, Mes_Rec = ? where Matricula = ? and Ano_Rec = 0", A::TTipo::Escrita, 2,
         "select count(*), Matricula as KV_MATRICULA_LOTE from GPS where  Matricula in (#) and Ano_Rec = 0 group "
         "by Matricula"},
        {"insert into GPS (Ano_Ref, Matricula, Referencia) values (?, ?, 4)", A::TTipo::Escrita, 1, ""},
        {"UPDATE OR INSERT INTO Pagm_Sal (Matricula, Ano) VALUES (?, ?) MATCHING (Matricula, Ano)",
         A::TTipo::Escrita, 0, ""},
        // left to the database: an "or" among the conditions, "between", a
        // placeholder among the columns, a sub-select, a join
        {"select Salario from Empregad where Matricula = ? or Codigo = ?", A::TTipo::Consulta, -1, ""},
        {"select Valor from Reg_Finc where Matricula = ? and Data between ? and ?", A::TTipo::Consulta, -1, ""},
        {"select ?, Salario from Empregad where Matricula = ?", A::TTipo::Consulta, -1, ""},
        {"select Salario from Empregad where Matricula = ? and Codigo in (select Codigo from Empregdr)",
         A::TTipo::Consulta, -1, ""},
        {"select e.Salario from Empregad e join Empregdr d on d.Codigo = e.Codigo where Matricula = ?",
         A::TTipo::Consulta, -1, ""},
        {"select Nome from Empregad where Nome = 'Matricula = ?' and Matricula = ?", A::TTipo::Consulta, 0,
         "select Nome, Matricula as KV_MATRICULA_LOTE from Empregad where  Nome = 'Matricula = ?' and Matricula in "
         "(#) "},
        {"SAVEPOINT KV_PS1", A::TTipo::Neutro, -1, ""},
        {"PRAGMA table_info(Pagm_Sal)", A::TTipo::Neutro, -1, ""},
        {"create index x on GPS (Matricula)", A::TTipo::Outro, -1, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        const A a = TContextoExecucao::Analisa(QString::fromUtf8(c.sql));
        EXPECT_EQ(a.Tipo, c.tipo);
        EXPECT_EQ(a.ParamMatricula, c.parametroMatricula);
        const QString lote = a.LoteAntes.isEmpty() ? QString() : a.LoteAntes + "in (#)" + a.LoteDepois;
        EXPECT_EQ(lote.toStdString(), c.lote);
    }
}

} // namespace
