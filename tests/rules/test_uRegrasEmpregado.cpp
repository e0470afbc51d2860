// Schedule lookups, the salary history writer, months without a processed
// salary, the termination-row deletion and the FGTS start of an employee,
// on both engines.
#include "regrasFixtures.h"

#include "foundation/kvExcecao.h"
#include "rules/uRegrasEmpregado.h"

#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {

class Empregado : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        DefinePerguntaHistoricoSalario([this](const QString &p) {
            perguntas << p;
            return resposta;
        });
        DefineAvisoHistoricoSalario([this](const QString &m) { avisos << m; });
    }
    void TearDown() override
    {
        DefinePerguntaHistoricoSalario({});
        DefineAvisoHistoricoSalario({});
        TesteDoisMotores::TearDown();
    }
    int LinhasHistorico(int matricula)
    {
        return dm().ComandoSelect("select count(*) from Historico where Matricula = ?", {matricula}).toInt();
    }
    QStringList perguntas, avisos;
    bool resposta = true;
};

TEST_P(Empregado, Jornada)
{
    dm().ComandoExec("insert into Jornada (Matricula, Dia_Semana, Horario) values (1, ?, ?)",
                     {QStringLiteral("Segunda"), QStringLiteral("08:00;12:00;13:00;17:00")});
    dm().ComandoExec("insert into Jornada (Matricula, Dia_Semana, Horario) values (1, ?, ?)",
                     {QStringLiteral("Sábado"), QStringLiteral("08:00;12:00")});
    struct
    {
        const char *dia, *campo, *esperado;
    } casos[] = {
        {"Segunda", "ent_1", "08:00"}, {"Segunda", "SAI_1", "12:00"}, {"Segunda", "Ent_2", "13:00"},
        {"Segunda", "sai_2", "17:00"}, {"Segunda", "Horario", "08:00;12:00;13:00;17:00"},
        {"Sábado", "ent_2", ""},       {"Sábado", "sai_1", "12:00"},  {"Domingo", "ent_1", ""},
        {"Domingo", "Horario", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dia) + " " + c.campo);
        EXPECT_EQ(RecuperaJornada(dm(), "1", QString::fromUtf8(c.dia), c.campo), QString::fromUtf8(c.esperado));
    }
    EXPECT_THROW(RecuperaJornada(dm(), "1", "Segunda", "Horario from Empregad --"), EKelvaran);
}

TEST_P(Empregado, HistoricoSalario)
{
    EXPECT_TRUE(CriaHistoricoSalario(dm(), "1", "15/03/2024", "Inclusão", 1500.555));
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Historico where Matricula = 1"), 1500.56);
    EXPECT_EQ(dm().ComandoSelect("select Mes from Historico where Matricula = 1"), "3");
    // the same date replaces the salary of its row
    EXPECT_TRUE(CriaHistoricoSalario(dm(), "1", "15/03/2024", "Alteração", 1600));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0],
              QStringLiteral("O salário do empregado foi alterado.\r\nDeseja criar alteração de histórico de salário?"));
    EXPECT_EQ(LinhasHistorico(1), 1);
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Salario from Historico where Matricula = 1"), 1600);
    // No: nothing written, still True
    resposta = false;
    EXPECT_TRUE(CriaHistoricoSalario(dm(), "1", "01/04/2024", "Alteração", 1700));
    EXPECT_EQ(LinhasHistorico(1), 1);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_THROW(CriaHistoricoSalario(dm(), "1", "31/02/2024", "Inclusão", 1700), EKelvaran);
    EXPECT_EQ(LinhasHistorico(1), 1);
}

TEST_P(Empregado, HistoricoSalarioQueFalhaInformaAFalha)
{
    if (motor() != TMotor::SQLite)
        GTEST_SKIP() << "the refusing trigger is written for SQLite";
    QSqlQuery q(dm().Banco());
    ASSERT_TRUE(q.exec("create trigger recusa before insert on Historico begin select raise(abort, 'recusado'); end"));
    EXPECT_FALSE(CriaHistoricoSalario(dm(), "2", "15/03/2024", "Inclusão", 1500));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Erro ao atualizar histórico de salário!")});
    EXPECT_EQ(LinhasHistorico(2), 0);
}

TEST_P(Empregado, MesesSalariosDevidos)
{
    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Salario) values (1, 2024, 12, 2000)");
    dm().ComandoExec("insert into Pagm_Sal (Matricula, Ano, Mes, Salario) values (1, 2025, 2, 2000)");
    struct
    {
        const char *anoAviso, *mesAviso, *anoRescisao, *mesRescisao;
        int meses;
    } casos[] = {
        {"2024", "11", "2025", "2", 2},  // looks at 11/2024, 12/2024 and 1/2025
        {"2024", "11", "2025", "3", 2},  // 2/2025 is paid
        {"2024", "11", "2024", "11", 0}, {"2024", "12", "2025", "1", 0},
        {"2024", "11", "2025", "02", 2}, // a leading zero is the same month
        {"2025", "3", "2024", "11", 0},  // a termination before the notice ends at once
        {"2023", "1", "2024", "1", 12},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.mesAviso) + "/" + c.anoAviso + " -> " + c.mesRescisao + "/" + c.anoRescisao);
        EXPECT_EQ(RecuperaMesesSalariosDevidos(dm(), "1", c.anoAviso, c.mesAviso, c.anoRescisao, c.mesRescisao),
                  c.meses);
    }
    EXPECT_THROW(RecuperaMesesSalariosDevidos(dm(), "1", "x", "1", "2025", "1"), EKelvaran);
}

TEST_P(Empregado, EliminaRescisao)
{
    dm().ComandoExec("insert into Rescisao (Matricula) values (1)");
    dm().ComandoExec("insert into Rescisao (Matricula) values (2)");
    EXPECT_TRUE(EliminaRescisao(dm(), "1"));
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Rescisao"), "1");
    EXPECT_EQ(dm().ComandoSelect("select Matricula from Rescisao"), "2");
}

// The FGTS runs from the option date typed; left empty, from the
// admission, never before 01/10/2015; a stored text that is no date is
// refused with the value, never taken for "no FGTS".
TEST(InicioFGTS, DataDigitadaAdmissaoOuOutubroDe2015)
{
    const struct
    {
        const char *caso;
        QVariant dtFGTS;
        QDate admissao, inicio;
    } casos[] = {
        {"digitada", QDate(2020, 1, 6), QDate(2019, 3, 1), QDate(2020, 1, 6)},
        {"digitada antes de 2015 (opção do empregador)", QDate(2012, 4, 2), QDate(2012, 4, 2), QDate(2012, 4, 2)},
        {"como o SQLite a devolve", QStringLiteral("2020-01-06"), QDate(2019, 3, 1), QDate(2020, 1, 6)},
        {"vazia, admissão em 2025", QVariant(), QDate(2025, 2, 10), QDate(2025, 2, 10)},
        {"texto vazio", QStringLiteral("  "), QDate(2025, 2, 10), QDate(2025, 2, 10)},
        {"vazia, admissão em 2014", QVariant(), QDate(2014, 5, 5), QDate(2015, 10, 1)},
        {"vazia, sem admissão", QVariant(), QDate(), QDate(2015, 10, 1)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(InicioFGTS(c.dtFGTS, c.admissao), c.inicio) << c.caso;
    for (const char *danificada : {"31/02/2025", "abc", "2025-13-01"}) {
        try {
            InicioFGTS(QString::fromLatin1(danificada), QDate(2025, 2, 10));
            ADD_FAILURE() << danificada;
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao ler a data de opção pelo FGTS! O valor \"%1\" gravado em "
                                                   "\"Data Opção FGTS\" não é uma data: corrija-o no cadastro do "
                                                   "empregado.")
                                        .arg(QLatin1String(danificada)));
        }
    }
}

// The employee's row read: empty, typed; no employee gives no date.
TEST_P(Empregado, InicioFGTSDoEmpregado)
{
    dm().ComandoExec("insert into Empregad (Matricula, Dt_Admissao, Dt_FGTS) values (1, ?, null)", {QDate(2014, 5, 5)});
    dm().ComandoExec("insert into Empregad (Matricula, Dt_Admissao, Dt_FGTS) values (2, ?, ?)",
                     {QDate(2025, 2, 10), QDate(2025, 3, 1)});
    EXPECT_EQ(InicioFGTSEmpregado(dm(), 1), QDate(2015, 10, 1));
    EXPECT_EQ(InicioFGTSEmpregado(dm(), 2), QDate(2025, 3, 1));
    EXPECT_FALSE(InicioFGTSEmpregado(dm(), 3).isValid());
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(Empregado);
