// The varied office the payroll benchmarks seed (payroll/bench/kvPovoaVariado.h):
// the rows it plans are the rows stored, no absence falls on a day away,
// and a salary run over it meets the cases it is there for.
#include "tests/data/tabelasOficiaisTeste.h"

#include "payroll/bench/kvPovoaVariado.h"

#include "data/kvSql.h"
#include "payroll/uCalculoSalario.h"
#include "rules/uRegrasEmpregado.h"

#include <QSqlQuery>

namespace {

using kvbench::TPovoaVariado;

class PovoaVariado : public ::testing::Test
{
protected:
    static constexpr int N = 130;
    const TPovoaVariado escritorio{N, QDate(2025, 3, 31)};
    kvtest::BancoTeste banco{TMotor::SQLite};

    void SetUp() override
    {
        ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
        dm().EstruturaBaseDados();
        kvtest::importaInicio(dm());
        escritorio.Povoa(dm());
    }
    TfdmKelvaran &dm() { return banco.dm(); }
    int conta(const QString &sql, const QVariantList &parametros = {})
    {
        return int(dm().ComandoSelectDbl(sql, parametros));
    }
};

TEST_F(PovoaVariado, FeriasGravadasComoPlanejadas)
{
    for (int m = 1; m <= N; ++m) {
        const QList<TPovoaVariado::TFerias> plano = escritorio.Ferias(m);
        TConsultaBanco q = dm().Executa("select Dt_Ini_Ferias, Dt_Fim_Ferias, Dt_Ini_Aquisic, Ic_Processamento from Ferias "
                                   "where Matricula = ? order by Dt_Ini_Ferias",
                                   {m});
        for (const TPovoaVariado::TFerias &f : plano) {
            ASSERT_TRUE(q.next()) << "empregado " << m;
            EXPECT_EQ(DataDeValor(q.value(0)), f.Inicio) << "empregado " << m;
            EXPECT_EQ(DataDeValor(q.value(1)), f.Fim()) << "empregado " << m;
            EXPECT_EQ(DataDeValor(q.value(2)), f.IniAquisic) << "empregado " << m;
            EXPECT_EQ(q.value(3).toInt(), 1) << "empregado " << m;
        }
        EXPECT_FALSE(q.next()) << "empregado " << m;
    }
    // the kinds the patterns promise among the first employees
    EXPECT_GT(conta("select count(*) from Ferias where Abono_Pec > 0"), 0);
    EXPECT_GT(conta("select count(*) from Ferias where Vr_Dobra_Ferias > 0"), 0);
    EXPECT_GT(conta("select count(*) from Ferias where Carga_Horaria_Semanal < 25"), 0);
    EXPECT_GT(conta("select count(*) from Ferias a, Ferias b where a.Matricula = b.Matricula "
                    "and a.Dt_Ini_Aquisic = b.Dt_Ini_Aquisic and a.Dt_Ini_Ferias < b.Dt_Ini_Ferias"),
              0);
}

TEST_F(PovoaVariado, FaltasSoEmDiasDeTrabalho)
{
    // the typed absences and lateness (the lost-rest rows fall on the rest
    // day, whatever the week held)
    TConsultaBanco q = dm().Executa("select f.Matricula, f.Data from Reg_Falt f, Empregad e "
                               "where f.Matricula = e.Matricula and coalesce(f.Motivo, '') <> ?",
                               {QString::fromUtf8(MOTIVO_PERDA_REPOUSO)});
    QList<QPair<int, QDate>> faltas;
    while (q.next())
        faltas.append({q.value(0).toInt(), DataDeValor(q.value(1))});
    q.finish();
    EXPECT_GT(faltas.size(), N / 4);
    for (const auto &[m, d] : faltas) {
        EXPECT_GE(d, escritorio.Admissao(m)) << "empregado " << m;
        EXPECT_NE(d.dayOfWeek(), 7) << "empregado " << m;
        static const struct
        {
            const char *tabela, *inicio, *fim;
        } ausencias[] = {{"Ferias", "Dt_Ini_Ferias", "Dt_Fim_Ferias"},
                         {"Licenca", "Dt_Inicio", "Dt_Fim"},
                         {"A_Doenca", "Dt_Inicio", "Dt_Fim"},
                         {"Lic_Mat", "Dt_Inicio", "Dt_Fim"}};
        for (const auto &a : ausencias)
            EXPECT_EQ(conta(QStringLiteral("select count(*) from %1 where Matricula = ? and %2 <= ? and %3 >= ?")
                                .arg(QLatin1String(a.tabela), QLatin1String(a.inicio), QLatin1String(a.fim)),
                            {m, d, d}),
                      0)
                << "empregado " << m << " em " << a.tabela << " no dia " << DataTexto(d).toStdString();
    }
}

TEST_F(PovoaVariado, SalarioAntesEDepoisDoReajusteDoMes)
{
    for (int m = 1; m <= N; ++m) {
        const QString mat = QString::number(m);
        const double depois = escritorio.ReajusteDoMes(m) > 0 ? escritorio.ReajusteDoMes(m)
                                                              : TPovoaVariado::SalarioAntesDoMes(m);
        EXPECT_DOUBLE_EQ(RecuperaSalarioAtual(dm(), mat), depois) << "empregado " << m;
        EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), mat, "31/03/2025"), depois) << "empregado " << m;
        if (escritorio.Admissao(m) < QDate(2025, 3, 1)) {
            EXPECT_DOUBLE_EQ(RecuperaSalario(dm(), mat, "28/02/2025"), TPovoaVariado::SalarioAntesDoMes(m))
                << "empregado " << m;
        }
    }
}

TEST_F(PovoaVariado, ExecucaoDoMesPagaDiferencasDeFerias)
{
    QStringList matriculas;
    for (int m = 1; m <= N; ++m)
        matriculas << QString::number(m);
    const int processados = ProcessaSalarios(dm(), "2025", "3", TOpcoesSalario(), matriculas);
    EXPECT_EQ(processados, escritorio.AdmitidosAte(QDate(2025, 3, 31)));
    EXPECT_LT(processados, N);

    // a raise after a vacation ending in the month: the differences dated
    // on the vacation's last day; no one else has any
    const QString acertos = "select count(*) from Reg_Finc where Matricula = ? and Data = ? "
                            "and Descricao like '%Acerto reajuste salarial (%'";
    QSet<QDate> datas;
    for (int m = 1; m <= N; ++m) {
        QDate fim;
        for (const TPovoaVariado::TFerias &f : escritorio.Ferias(m))
            if (f.Fim() >= QDate(2025, 3, 1))
                fim = f.Fim();
        const bool devidas = fim.isValid() && escritorio.ReajusteDoMes(m) > 0;
        if (devidas) {
            EXPECT_GT(conta(acertos, {m, fim}), 0) << "empregado " << m;
            datas << fim;
        }
        EXPECT_EQ(conta("select count(*) from Reg_Finc where Matricula = ? "
                        "and Descricao like '%Acerto reajuste salarial (%'",
                        {m}),
                  devidas ? conta(acertos, {m, fim}) : 0)
            << "empregado " << m;
    }
    EXPECT_GT(datas.size(), 5);
}

} // namespace
