// "Pagamento de Férias" typed as a user does, on the official tables of
// both engines: more days than the acquisition period's unjustified absences
// leave (CLT art. 130) are paid only after a question, which "Não" answers
// by storing nothing; days within them, and a part-timer's days by her
// weekly hours (LC 150/2015 art. 3 §3, which her absences do not reduce),
// are paid without one.
#include "tests/reports/folhaTelasTeste.h"

#include "data/kvSql.h"
#include "rules/uRegrasAfastamentos.h"

namespace {

class FeriasDiasDaLei : public kvtest::TesteFolhaTelas
{
};

TEST_P(FeriasDiasDaLei, DiasAlemDasFaltasSoComPergunta)
{
    const QString pergunta6 = QStringLiteral(
        "ATENÇÃO! Pelas faltas não justificadas do período aquisitivo (6), o empregado tem direito a 24 dias de "
        "férias; com estas férias, o período terá 30 dias pagos.\nDeseja processar as férias assim mesmo?");
    const struct
    {
        const char *caso;
        double horas;
        int faltas;          // unjustified absences typed in the period
        int antes;           // days of an earlier vacation of the period (0: none)
        int dias;            // days typed (0: the balance the screen offers)
        int resposta;        // the answer to a question
        QString pergunta;    // "" none
        int prevista, concedida;  // the row stored (0: none)
    } casos[] = {
        {"6 faltas, 30 dias, Não", 44, 6, 0, 0, mrNo, pergunta6, 0, 0},
        {"6 faltas, 30 dias, Sim", 44, 6, 0, 0, mrYes, pergunta6, 24, 30},
        {"6 faltas, 24 dias", 44, 6, 0, 24, mrNo, QString(), 24, 24},
        {"6 faltas, 20 dias e mais 10", 44, 6, 20, 10, mrNo, pergunta6, 0, 0},
        {"5 faltas, 30 dias", 44, 5, 0, 0, mrNo, QString(), 30, 30},
        {"tempo parcial, 10 faltas, 14 dias", 20, 10, 0, 0, mrNo, QString(), 14, 14},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++matricula;
        const QDate admissao(2024, 2, 5);
        Empregado(matricula, admissao, 3000, admissao);
        dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = ? where Matricula = ?", {c.horas, matricula});
        // the absences from a Monday, Sundays aside
        Faltas(matricula, QDate(2024, 6, 3), c.faltas - 1 + (c.faltas > 6 ? 1 : 0));
        ASSERT_EQ(VerificaDiasFaltasSemDSR(dm(), QString::number(matricula), admissao, QDate(2025, 2, 4)), c.faltas);
        if (c.antes) {
            resposta = mrYes;
            Ferias(matricula, QStringLiteral("03/03/2025"), c.antes);
        }
        const int antes = int(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {matricula}));
        mensagens.clear();
        resposta = c.resposta;
        Ferias(matricula, QStringLiteral("05/05/2025"), c.dias);
        EXPECT_EQ(mensagens.contains(c.pergunta), !c.pergunta.isEmpty()) << mensagens.join('\n').toStdString();
        for (const QString &m : mensagens)
            EXPECT_FALSE(m.startsWith(QStringLiteral("ATENÇÃO! Pelas faltas")) && m != c.pergunta) << m.toStdString();
        TConsultaBanco q = dm().Executa("select Qt_Prevista, Qt_Concedida from Ferias where Matricula = ? "
                                        "and Dt_Ini_Ferias = ?",
                                        {matricula, QDate(2025, 5, 5)});
        if (c.concedida == 0) {
            EXPECT_FALSE(q.next());
            EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = ?", {matricula}), antes);
        } else {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toInt(), c.prevista);
            EXPECT_EQ(q.value(1).toInt(), c.concedida);
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(FeriasDiasDaLei);

} // namespace
