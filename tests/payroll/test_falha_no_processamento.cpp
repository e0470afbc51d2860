// A failure planted at every employee of one batch of 30, in an office whose
// employees differ (kvPovoaVariado.h): vacations whose differences the run
// writes as movements of several days (each taking its day's numbers),
// movements, absences, dependants, employers of several states. On a server
// the run holds its writes and sends them in blocks when a read of their
// table comes (a batch read of the run's context, a lookup of an employee's
// movements), when a number is taken, or at the commit; wherever the
// refused one is sent, the employees before it are stored and reported, the
// failing one is not, nothing after it is reported, and the run's message
// names the employee, the step and the cause. The same on SQLite, where
// every statement goes at once.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "payroll/bench/kvPovoaVariado.h"

#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoSalario.h"

#include <QSqlQuery>

namespace {

// one batch for the whole run, however slow the machine
struct TUmLote
{
    int antes = DuracaoMaximaLoteMs();
    TUmLote() { DuracaoMaximaLoteMs() = 60000; }
    ~TUmLote() { DuracaoMaximaLoteMs() = antes; }
};

template <int EMPREGADOS>
class TFalhaEmEscritorio : public kvtest::TesteDoisMotores
{
protected:
    void SetUp() override
    {
        kvtest::TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
        dm().EstruturaBaseDados();
        kvtest::importaInicio(dm());
        escritorio.Povoa(dm());
        for (int m = 1; m <= EMPREGADOS; ++m)
            matriculas << QString::number(m);
    }

    // The month's rows of a run undone, as before it.
    void desfazMes()
    {
        dm().ComandoExec(QStringList{
            "delete from Pagm_Sal where Ano = 2025 and Mes = 3;",
            "delete from GPS where Ano_Ref = 2025 and Mes_Ref = 3;",
            "delete from Simples where Ano = 2025 and Mes = 3;",
            "delete from Reg_Finc where Descricao like '%Acerto reajuste salarial%';"});
    }

    void recusa(const QString &tabela, int matricula) { kvtest::RecusaInsercao(dm(), tabela, "Matricula", QString::number(matricula)); }
    void retiraRecusa(const QString &tabela)
    {
        if (motor() == TMotor::SQLite)
            dm().ComandoExec(QStringLiteral("drop trigger kv_recusa_%1").arg(tabela));
        else
            dm().ComandoExec(QStringLiteral("alter table %1 drop constraint kv_recusa_%1").arg(tabela));
    }
    QList<int> empregados(const QString &sql)
    {
        QList<int> r;
        TConsultaBanco q = dm().Executa(sql);
        while (q.next())
            r << q.value(0).toInt();
        return r;
    }
    QList<int> comPagamento()
    {
        return empregados("select Matricula from Pagm_Sal where Ano = 2025 and Mes = 3 order by Matricula");
    }

    struct TCaso
    {
        const char *tabela, *passo;
        QList<int> falhas; // the employees whose row is refused, in turn
    };

    // The salary run of `selecionados`, once with each case's row refused:
    // it stops at that employee, with the employees before it stored and
    // reported and nothing of it or after it.
    void paraEmCadaFalha(const QStringList &selecionados, const QList<TCaso> &casos)
    {
        QList<int> relatados;
        auto executa = [&] {
            return ProcessaSalarios(dm(), "2025", "3", TOpcoesSalario(), selecionados,
                                    [&](const TCalculoSalario &c, bool) {
                                        relatados << c.Entrada.Matricula.toInt();
                                        return true;
                                    });
        };
        desfazMes();
        executa();
        const QList<int> pagos = comPagamento();
        const QString acertos = QStringLiteral(" from Reg_Finc where Descricao like '%Acerto reajuste salarial%'");
        const QList<int> comAcerto = empregados("select distinct Matricula" + acertos + " order by Matricula");
        for (const TCaso &c : casos) {
            for (const int falha : c.falhas) {
                SCOPED_TRACE(std::string(c.tabela) + " do empregado " + std::to_string(falha));
                desfazMes();
                relatados.clear();
                recusa(c.tabela, falha);
                try {
                    executa();
                    ADD_FAILURE() << "a run over a refused row reported success";
                } catch (const EBancoDados &e) {
                    EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Recusado);
                    EXPECT_EQ(e.Mensagem(), QStringLiteral("Empregado %1 (Empregado %1): %2 A tabela %3 recusou um dos "
                                                           "valores.")
                                                .arg(falha)
                                                .arg(QString::fromUtf8(c.passo), QString::fromLatin1(c.tabela)));
                }
                retiraRecusa(c.tabela);
                auto antesDaFalha = [&](const QList<int> &todos) {
                    QList<int> r;
                    for (const int m : todos)
                        if (m < falha)
                            r << m;
                    return r;
                };
                QList<int> selecionadosAntes;
                for (const QString &m : selecionados)
                    selecionadosAntes << m.toInt();
                EXPECT_EQ(relatados, antesDaFalha(selecionadosAntes));
                EXPECT_EQ(comPagamento(), antesDaFalha(pagos));
                EXPECT_EQ(dm().ComandoSelectDbl(
                              "select count(*) from GPS where Ano_Ref = 2025 and Mes_Ref = 3 and Matricula >= ?", {falha}),
                          0.0);
                EXPECT_EQ(empregados("select distinct Matricula" + acertos + " order by Matricula"),
                          antesDaFalha(comAcerto));
            }
        }
    }

    const kvbench::TPovoaVariado escritorio{EMPREGADOS, QDate(2025, 3, 31)};
    QStringList matriculas;
};

class FalhaNoProcessamento : public TFalhaEmEscritorio<30>
{
};

// Every employee of the batch in turn with its SIMPLES row refused, then
// every employee with vacation differences with their movement refused:
// the run stops at it, with the employees before it stored and reported.
// (On a server the SIMPLES rows wait for the batch's end; the movements go
// when the employee's own movements are read.)
TEST_P(FalhaNoProcessamento, SalarioParaNoEmpregadoRecusadoComOsAnterioresGravados)
{
    const TUmLote umLote;
    ProcessaSalarios(dm(), "2025", "3", TOpcoesSalario(), matriculas);
    const QString acertos = QStringLiteral(" from Reg_Finc where Descricao like '%Acerto reajuste salarial%'");
    const QList<int> simples =
        empregados("select Matricula from Simples where Ano = 2025 and Mes = 3 order by Matricula");
    const QList<int> comAcerto = empregados("select distinct Matricula" + acertos + " order by Matricula");
    ASSERT_GE(simples.size(), 20);
    ASSERT_GE(comAcerto.size(), 6);
    ASSERT_GE(dm().ComandoSelectDbl("select count(distinct Data)" + acertos), 3.0);
    paraEmCadaFalha(matriculas, {{"Simples", "Erro ao atualizar SIMPLES!", simples},
                                 {"Reg_Finc", "Erro ao gravar acerto de férias!", comAcerto}});
}

// Other steps and causes: a key another row holds (the GPS), a refused
// payment row, and the 13th salary's own rows.
TEST_P(FalhaNoProcessamento, MensagemDizEmpregadoPassoECausa)
{
    const TUmLote umLote;
    QStringList log;
    auto mensagem = [&](const std::function<void()> &executa) {
        try {
            executa();
        } catch (const EKelvaran &e) {
            return e.Mensagem();
        }
        return QStringLiteral("sem erro");
    };

    // a GPS key taken: a row of another reference under a unique index
    dm().ComandoExec("create unique index kv_gps_mes on GPS (Matricula, Ano_Ref, Mes_Ref)");
    dm().ComandoExec("insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, Mes_Rec, Vlr_INSS_Pat, "
                     "Vlr_INSS_Emp) values (12, 2025, 3, 9, 0, 0, 1, 1)");
    EXPECT_EQ(mensagem([&] { ProcessaSalarios(dm(), "2025", "3", TOpcoesSalario(), matriculas); }),
              "Empregado 12 (Empregado 12): Erro ao atualizar GPS! Já existe um registro com a mesma chave na "
              "tabela GPS.");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3 and Matricula >= 12"),
              0.0);
    dm().ComandoExec("delete from GPS where Referencia = 9");
    dm().ComandoExec("drop index kv_gps_mes");
    desfazMes();

    recusa("Pagm_Sal", 7);
    EXPECT_EQ(mensagem([&] { ProcessaSalarios(dm(), "2025", "3", TOpcoesSalario(), matriculas); }),
              "Empregado 7 (Empregado 7): Erro ao atualizar pagamento de salário! A tabela Pagm_Sal recusou um "
              "dos valores.");
    retiraRecusa("Pagm_Sal");
    desfazMes();

    // the 13th salary's run says the same, after its own first line
    recusa("Pg_13Sal", 18);
    TParametrosProcessamentoDecimo p;
    p.Ano = "2025";
    p.Mes = "3";
    p.SomenteEmpregado = false;
    TRetornoProcessamentoDecimo retorno;
    retorno.Log = [&](const QString &l) { log << l; };
    const QString decimo = mensagem([&] { ProcessaDecimo(dm(), p, retorno); });
    EXPECT_EQ(decimo, "Erro ao processar décimo!\n\nEmpregado 18 (Empregado 18): Erro ao atualizar pagamento do 13º "
                      "salário! A tabela Pg_13Sal recusou um dos valores.");
    EXPECT_TRUE(log.contains(decimo.section("\n\n", 1))) << log.join('\n').toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pg_13Sal where Ano = 2025 and Mes_Parcela_1 = 3 "
                                    "and Matricula >= 18"),
              0.0);
}

KV_INSTANCIA_DOIS_MOTORES(FalhaNoProcessamento);

// A run of employees far apart (every third of the office) reads its
// context in lists of employees on a server; the second list is read when
// its first employee comes, and that read sends the SIMPLES rows held for
// the first list. A refused one among them stops the run there as anywhere
// else: the first of the list, one in its middle, its last, and one of the
// second list (sent at the commit).
class FalhaEmListas : public TFalhaEmEscritorio<100>
{
};

TEST_P(FalhaEmListas, RecusaEnviadaPelaLeituraDaListaSeguinte)
{
    const TUmLote umLote;
    QStringList selecionados;
    for (int m = 1; m <= 100; m += 3)
        selecionados << QString::number(m);
    ASSERT_EQ(selecionados.size(), 34);
    paraEmCadaFalha(selecionados, {{"Simples", "Erro ao atualizar SIMPLES!", {1, 49, 94, 97}}});
}

KV_INSTANCIA_DOIS_MOTORES(FalhaEmListas);

} // namespace
