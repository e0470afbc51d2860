// A damaged value in a column that a run or a document filters, sums or
// selects on, planted as a damaged or foreign SQLite file holds it (a server
// refuses it): every run and document that would compute from the
// employee's rows (the salary run, the 13th-salary run, the vacation and the
// termination computations, the payslip reprinted, the DAE mirrors and the
// month's summaries, the annual statement) stops naming the value,
// its column, table and employee, and stores nothing. Before, the filter or
// the sum passed over it: the employee was not paid, a credit dropped out of
// the month and of the reprint, a movement or a vacation already taken
// counted as none, and a 13th salary was stored while its log said nothing
// was.
#include "tests/data/falhasLeitura.h"
#include "tests/reports/documentosTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvSql.h"
#include "foundation/kvNumeros.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoFerias.h"
#include "payroll/uCalculoSalario.h"
#include "reports/udmRave.h"
#include "termination/uCalculoRescisao.h"

#include <functional>

namespace {

class ValoresEscondidos : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
        for (int m : {1, 2})
            kvtest::EmpregadoMensal(dm(), m, QDate(2024, 3, 4), 1500);
        // employee 1: a credit of 150,00 in May 2026, and the vacation of
        // its first period taken in April 2025
        kvtest::Insere(dm(), "Reg_Finc", {{"Data", QDate(2026, 5, 10)}, {"Numero", 1}, {"Matricula", 1},
                                          {"Valor", 150.0}, {"Categoria", "C"}, {"Descricao", "Gratificação"},
                                          {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
        kvtest::FeriasLinha(dm(), 1, 2025, 4, QDate(2025, 4, 1), QDate(2025, 4, 30), 30);
        dm().ComandoExec("update Ferias set Dt_Ini_Aquisic = ?, Dt_Fim_Aquisic = ? where Matricula = 1",
                         {QDate(2024, 3, 4), QDate(2025, 3, 3)});
    }

    // The rows the runs write, counted.
    QStringList Gravado()
    {
        QStringList r;
        for (const char *t : {"Pagm_Sal", "Pg_13Sal", "Ferias", "Rescisao", "GPS", "Simples"})
            r << QString::fromUtf8(t) + '=' + dm().ComandoSelect(QStringLiteral("select count(*) from ") + t);
        return r;
    }
};

TEST_P(ValoresEscondidos, ValorDanificadoParaOQueCalculariaComEle)
{
    // May of both, the month the payslip is reprinted of: the credit's
    // 150,00 is in the INSS (124,18 on 1.650,00; 121,57 without it) and in
    // the FGTS base
    ASSERT_EQ(ProcessaSalarios(dm(), "2026", "5", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "5")), 2);
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_INSS_Emp from Pagm_Sal where Matricula = 1 and Mes = 5")),
              "124,18");
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = 1 and Mes = 5")),
              "1.650,00");
    PDF(rave.ContrachequeGeralSalario("1", "2026", "5", "2026", "5", QString(), QString(), QString(), true, false,
                                      false, false, 0));
    EXPECT_TRUE(NoPDF("Gratificação")) << Texto().toStdString();
    const QStringList gravado = Gravado();

    // what computes from employee 1's rows, as the screens call it
    const struct
    {
        const char *oque;
        std::function<void()> faz;
    } execucoes[] = {
        {"Pagamento de Salários de 06/2026",
         [&] { ProcessaSalarios(dm(), "2026", "6", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "6")); }},
        {"Décimo terceiro de 2026, segunda parcela",
         [&] {
             TParametrosProcessamentoDecimo p;
             p.Ano = "2026";
             p.Mes = "12";
             p.Parcela = TParcelaDecimo::Segunda;
             p.SomenteEmpregado = false;
             QStringList log;
             TRetornoProcessamentoDecimo retorno;
             retorno.Log = [&](const QString &l) { log << l; };
             try {
                 ProcessaDecimo(dm(), p, retorno);
             } catch (...) {
                 // the log names no employee as processed
                 for (const QString &l : log)
                     EXPECT_FALSE(l.startsWith("Matricula n.") || l.startsWith("Processados:")) << l.toStdString();
                 throw;
             }
         }},
        {"Pagamento de Férias de 01/06/2026",
         [&] {
             TEntradaFerias e;
             e.Matricula = "1";
             e.DtAdmissao = QDate(2024, 3, 4);
             e.Salario = 1500;
             e.DtIniAquisic = QDate(2025, 3, 4);
             e.DtFimAquisic = QDate(2026, 3, 3);
             e.DtIniFerias = QDate(2026, 6, 1);
             e.DiasSolicitados = 30;
             TCalculoFerias c(dm(), e);
             c.CalculaFerias();
         }},
        {"Rescisão de Contrato em 30/06/2026",
         [&] {
             TCalculoRescisao c(dm());
             c.Entrada.Matricula = "1";
             c.Entrada.DtAdmissao = QDate(2024, 3, 4);
             c.Entrada.Motivo = "02";
             c.Entrada.Tipo = "Indenizado";
             c.Entrada.DtRescisao = QDate(2026, 6, 30);
             c.CalculaRescisao();
         }},
        {"Contracheque de 05/2026 reimpresso",
         [&] {
             rave.ContrachequeGeralSalario("1", "2026", "5", "2026", "5", QString(), QString(), QString(), true,
                                           false, false, false, 0);
         }},
        // the documents that add the month: the employee's DAE mirror, and
        // the other employee's, whose employer total adds employee 1
        {"Espelho do DAE de 05/2026",
         [&] { rave.eSocial_DAE_Salario("1", "2026", "5", QString(), true, false, false, false, 0); }},
        {"Espelho do DAE de 05/2026 do empregado 2",
         [&] { rave.eSocial_DAE_Salario("2", "2026", "5", QString(), true, false, false, false, 0); }},
        {"Resumo da Folha (eSocial) de 05/2026",
         [&] {
             rave.eSocial_ResumoFolha("1", "Empregador", "2026", "5", QString(), QString(), QString(), true, false,
                                      false, 0);
         }},
        {"Resumo da Folha de 05/2026",
         [&] {
             rave.ResumoFolha("1", "Empregador", "2026", "5", QString(), QString(), QString(), true, false, false, 0);
         }},
        {"Extrato anual de 2026",
         [&] { rave.ExtratoAnual("1", "2026", QString(), QString(), false, true, false, false, 0); }},
    };
    const struct
    {
        const char *tabela, *coluna, *condicao, *texto;
        QVariant original;
    } casos[] = {
        {"Empregad", "Dt_Demissao", "Matricula = 1", "lixo", QVariant()},
        {"Empregad", "Dt_Demissao", "Matricula = 1", "31/02/2026", QVariant()},
        {"Empregad", "Dt_Demissao", "Matricula = 1", "2026-13-01", QVariant()},
        {"Reg_Finc", "Data", "Matricula = 1 and Numero = 1", "lixo", QDate(2026, 5, 10)},
        {"Reg_Finc", "Valor", "Matricula = 1 and Numero = 1", "abc", 150.0},
        {"Ferias", "Qt_Concedida", "Matricula = 1", "abc", 30},
        {"Ferias", "Dt_Ini_Aquisic", "Matricula = 1", "lixo", QDate(2024, 3, 4)},
        {"Empregad", "Dep_IR", "Matricula = 1", "abc", 0},
        // days and numbers the program reads, which the database compares
        // and adds as texts
        {"Reg_Finc", "Data", "Matricula = 1 and Numero = 1", "10/05/2026", QDate(2026, 5, 10)},
        {"Reg_Finc", "Valor", "Matricula = 1 and Numero = 1", "150,00", 150.0},
        {"Ferias", "Dt_Ini_Aquisic", "Matricula = 1", "04/03/2024", QDate(2024, 3, 4)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna + " = " + c.texto);
        kvtest::GuardaTexto(dm(), c.tabela, c.coluna, c.condicao, c.texto);
        const QString causa =
            QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3, do empregado 1, não é ")
                .arg(QString::fromUtf8(c.texto), c.coluna, c.tabela);
        for (const auto &e : execucoes) {
            SCOPED_TRACE(e.oque);
            try {
                e.faz();
                ADD_FAILURE() << "nothing said";
            } catch (const EKelvaran &f) {
                EXPECT_TRUE(f.Mensagem().contains(causa)) << f.Mensagem().toStdString();
            }
            EXPECT_EQ(Gravado(), gravado);
        }
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where %3").arg(c.tabela, c.coluna, c.condicao),
                         {c.original});
    }
    // whole again, they run
    EXPECT_EQ(ProcessaSalarios(dm(), "2026", "6", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "6")), 2);
}

// A day or a number in a form the strict read takes but the database
// compares as a text: a credit of 150,00 dated "10/11/2026",
// "2026-11-30 00:00:00" or " 2026-11-10" fell out of the November run and of
// its payslip reprinted (the FGTS base 1.500,00, not 1.650,00); a credit
// "1.500,00" came into the termination as 1,50; a vacation whose period
// began "04/03/2024" was no vacation taken, and the termination paid the
// period again (1.500,00 and its third). Each is named now, and nothing is
// stored; written as the program writes it, the same row counts.
TEST_P(ValoresEscondidos, FormaQueABaseNaoComparaENomeada)
{
    kvtest::Insere(dm(), "Reg_Finc", {{"Data", QDate(2026, 11, 10)}, {"Numero", 2}, {"Matricula", 2},
                                      {"Valor", 150.0}, {"Categoria", "C"}, {"Descricao", "Gratificação"},
                                      {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    kvtest::Insere(dm(), "Reg_Finc", {{"Data", QDate(2026, 6, 10)}, {"Numero", 3}, {"Matricula", 2},
                                      {"Valor", 1500.0}, {"Categoria", "C"}, {"Descricao", "Prêmio"},
                                      {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    const auto rescisao = [&](int matricula) {
        TCalculoRescisao c(dm());
        c.Entrada.Matricula = QString::number(matricula);
        c.Entrada.DtAdmissao = QDate(2024, 3, 4);
        c.Entrada.Salario = 1500;
        c.Entrada.Motivo = "02";
        c.Entrada.Tipo = "Indenizado";
        c.Entrada.DtRescisao = QDate(2026, 6, 30);
        c.CalculaRescisao();
        return c.R;
    };
    // each run gives the figure the row counts in
    const std::function<QString()> salario = [&] {
        ProcessaSalarios(dm(), "2026", "11", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "11"));
        return Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = 2 and Mes = 11"));
    };
    const std::function<QString()> reimpressao = [&] {
        PDF(rave.ContrachequeGeralSalario("2", "2026", "11", "2026", "11", QString(), QString(), QString(), true,
                                          false, false, false, 0));
        return QString(NoPDF("Gratificação") ? "Gratificação" : "sem a gratificação");
    };
    const std::function<QString()> credito = [&] { return Valor(rescisao(2).VlrFinCred); };
    const std::function<QString()> feriasVencidas = [&] { return Valor(rescisao(1).DF.VlrFerVen); };
    const struct
    {
        const char *tabela, *coluna, *condicao, *forma;
        QVariant inteiro;
        const char *oque;
        const std::function<QString()> &executa;
        const char *figura;
    } casos[] = {
        {"Reg_Finc", "Data", "Numero = 2", "10/11/2026", QDate(2026, 11, 10), "salários", salario, "1.650,00"},
        {"Reg_Finc", "Data", "Numero = 2", "2026-11-30 00:00:00", QDate(2026, 11, 30), "salários", salario,
         "1.650,00"},
        {"Reg_Finc", "Data", "Numero = 2", " 2026-11-10", QDate(2026, 11, 10), "salários", salario, "1.650,00"},
        {"Reg_Finc", "Data", "Numero = 2", "10/11/2026", QDate(2026, 11, 10), "contracheque", reimpressao,
         "Gratificação"},
        {"Reg_Finc", "Valor", "Numero = 3", "1.500,00", 1500.0, "rescisão", credito, "1.500,00"},
        {"Ferias", "Dt_Ini_Aquisic", "Matricula = 1", "04/03/2024", QDate(2024, 3, 4), "rescisão", feriasVencidas,
         "1.500,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.oque) + ": " + c.tabela + "." + c.coluna + " = " + c.forma);
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where %3").arg(c.tabela, c.coluna, c.condicao),
                         {c.inteiro});
        EXPECT_EQ(c.executa(), c.figura);
        kvtest::GuardaTexto(dm(), c.tabela, c.coluna, c.condicao, c.forma);
        const QStringList gravado = Gravado();
        const QString causa =
            QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3, do empregado %4, não é ")
                .arg(QString::fromUtf8(c.forma), c.coluna, c.tabela, QString(c.tabela == QByteArray("Ferias") ? "1" : "2"));
        try {
            const QString figura = c.executa();
            ADD_FAILURE() << "nothing said: " << figura.toStdString();
        } catch (const EKelvaran &f) {
            EXPECT_TRUE(f.Mensagem().startsWith(causa)) << f.Mensagem().toStdString();
        }
        EXPECT_EQ(Gravado(), gravado);
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where %3").arg(c.tabela, c.coluna, c.condicao),
                         {c.inteiro});
    }
}

// Only a file database keeps a value of another type in a typed column.
INSTANTIATE_TEST_SUITE_P(Motores, ValoresEscondidos, ::testing::Values(TMotor::SQLite), kvtest::nomeParametroMotor);

} // namespace

namespace {

// The same employees on both engines: a server keeps any text in a code
// column too.
class CodigosForaDosValores : public ValoresEscondidos
{
};

// A code or flag that the runs read each their own way: a credit of 150,00
// of category "c" (the salary run, which reads "upper(Categoria)", paid it;
// the termination of the same month, which read "Categoria = 'C'",
// dropped it), an absence justified "N" (the salary run, the vacation and
// the termination counted it justified, the absence history showed it
// "Não"), a time that is no time of day (a schedule's Monday "25:61", a
// day's record "24:00", which the runs passed over unseen and the time
// reckoning reads as no time). A category is read upper-cased by every run now: "c" is
// a credit to the salary run and to the termination alike. A value outside
// the codes as they are read ("x", a justification other than "X" or blank,
// a time other than 00:00 to 23:59) is named by every run, on both engines,
// with its column, table, employee and day, and nothing is stored; with the
// code as the register writes it, the runs compute.
TEST_P(CodigosForaDosValores, CodigoLidoDeUmSoJeitoOuNomeado)
{
    kvtest::Insere(dm(), "Reg_Finc", {{"Data", QDate(2026, 11, 10)}, {"Numero", 2}, {"Matricula", 2},
                                      {"Valor", 150.0}, {"Categoria", "C"}, {"Descricao", "Gratificação"},
                                      {"Ic_INSS", "S"}, {"Ic_IRRF", "S"}, {"Ic_FGTS", "S"}});
    kvtest::Falta(dm(), 2, QDate(2026, 11, 11));
    kvtest::JornadaDia(dm(), 2, "Segunda", "08:00;12:00;13:00;17:00");
    kvtest::Insere(dm(), "Ponto", {{"Matricula", 2}, {"Data", QDate(2026, 11, 12)}, {"Ano", 2026}, {"Mes", 11},
                                   {"Dia", 12}, {"Ent_Nor_1", "08:00"}, {"Sai_Nor_1", "12:00"}});
    const auto salario = [&] {
        ProcessaSalarios(dm(), "2026", "11", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "11"));
        return Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = 2 and Mes = 11"));
    };
    const auto rescisao = [&] {
        TCalculoRescisao c(dm());
        c.Entrada.Matricula = "2";
        c.Entrada.DtAdmissao = QDate(2024, 3, 4);
        c.Entrada.Salario = 1500;
        c.Entrada.Motivo = "02";
        c.Entrada.Tipo = "Indenizado";
        c.Entrada.DtRescisao = QDate(2026, 11, 30);
        c.CalculaRescisao();
        return Valor(c.R.VlrFinCred);
    };
    const auto ferias = [&] {
        TEntradaFerias e;
        e.Matricula = "2";
        e.DtAdmissao = QDate(2024, 3, 4);
        e.Salario = 1500;
        e.DtIniAquisic = QDate(2026, 3, 4);
        e.DtFimAquisic = QDate(2027, 3, 3);
        e.DtIniFerias = QDate(2026, 12, 1);
        e.DiasSolicitados = 30;
        TCalculoFerias c(dm(), e);
        c.CalculaFerias();
        return QString::number(c.Resultado().QtFaltas);
    };
    // "c", as the salary run always took it: a credit to both runs
    dm().ComandoExec("update Reg_Finc set Categoria = 'c' where Numero = 2");
    EXPECT_EQ(rescisao(), "150,00");
    const QString comCredito = salario();
    dm().ComandoExec("update Reg_Finc set Categoria = 'C' where Numero = 2");
    EXPECT_EQ(salario(), comCredito);
    EXPECT_EQ(rescisao(), "150,00");
    // the unjustified absence of 11/11/2026 (blank, as the register writes
    // it) is one in the acquisition period
    EXPECT_EQ(ferias(), "1");

    const struct
    {
        const char *tabela, *coluna, *condicao, *plantado, *certo, *dia, *valores, *tela;
    } casos[] = {
        {"Reg_Finc", "Categoria", "Numero = 2", "x", "C", " de 10/11/2026", "\"C\" para crédito ou \"D\" para débito",
         "Movimento Financeiro"},
        {"Reg_Falt", "Justificada", "Matricula = 2", "N", "", " de 11/11/2026",
         "\"X\" para uma falta justificada, nada para uma não justificada", "Registrar Faltas e Atrasos"},
        {"Reg_Falt", "Justificada", "Matricula = 2", "S", "X", " de 11/11/2026",
         "\"X\" para uma falta justificada, nada para uma não justificada", "Registrar Faltas e Atrasos"},
        {"Jornada", "Horario", "Matricula = 2", "25:61;12:00;13:00;17:00", "08:00;12:00;13:00;17:00", " (Segunda)",
         "até quatro horas de 00:00 a 23:59 no formato hh:mm, separadas por \";\" (entrada 1;saída 1;entrada 2;saída "
         "2), ou nada",
         "Registrar Jornada Normal\" ou \"Registrar Jornada 12x36"},
        {"Ponto", "Ent_Nor_1", "Matricula = 2", "24:00", "08:00", " de 12/11/2026",
         "uma hora de 00:00 a 23:59, no formato hh:mm, ou nada",
         "Apurar Hora Extra (Normal)\" ou \"Apurar Horas Atraso (Normal)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna + " = '" + c.plantado + "'");
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where %3").arg(c.tabela, c.coluna, c.condicao),
                         {QString::fromUtf8(c.plantado)});
        const QStringList gravado = Gravado();
        const QString mensagem =
            QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3, do empregado 2%4, não é um dos valores "
                           "dessa coluna (%5): os cálculos o leriam de formas diferentes, e nada foi calculado nem "
                           "gravado com esse valor. Corrija esse registro na tela \"%6\" ou restaure uma cópia de "
                           "segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou ZIP).")
                .arg(QString::fromUtf8(c.plantado), c.coluna, c.tabela, QString::fromUtf8(c.dia),
                     QString::fromUtf8(c.valores), QString::fromUtf8(c.tela));
        for (const auto &[oque, executa] :
             {std::pair<const char *, std::function<QString()>>{"salários", salario},
              std::pair<const char *, std::function<QString()>>{"rescisão", rescisao},
              std::pair<const char *, std::function<QString()>>{"férias", ferias}}) {
            SCOPED_TRACE(oque);
            try {
                const QString figura = executa();
                ADD_FAILURE() << "nada foi dito: " << figura.toStdString();
            } catch (const EKelvaran &f) {
                EXPECT_TRUE(f.Mensagem().endsWith(mensagem)) << f.Mensagem().toStdString();
            }
            EXPECT_EQ(Gravado(), gravado);
        }
        dm().ComandoExec(QStringLiteral("update %1 set %2 = ? where %3").arg(c.tabela, c.coluna, c.condicao),
                         {QString::fromUtf8(c.certo).isEmpty() ? QVariant() : QVariant(QString::fromUtf8(c.certo))});
        EXPECT_NO_THROW(salario());
        EXPECT_NO_THROW(rescisao());
    }
    // "X": the absence is justified, none in the period
    EXPECT_EQ(ferias(), "0");
}

INSTANTIATE_TEST_SUITE_P(Motores, CodigosForaDosValores, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);

// A number that is not finite (a credit of infinity, as a damaged file may
// hold it): "Erro de cálculo: divisão por zero em recolhimento do mês!"
// named no row; now the value, its column, table and employee are named
// before the run computes, and nothing is stored.
TEST_P(ValoresEscondidos, NumeroNaoFinitoENomeado)
{
    dm().ComandoExec("update Reg_Finc set Valor = 9e999 where Matricula = 1");
    const QStringList gravado = Gravado();
    try {
        ProcessaSalarios(dm(), "2026", "5", TOpcoesSalario(), EmpregadosDaFolha(dm(), "2026", "5"));
        ADD_FAILURE() << "nada foi dito";
    } catch (const EKelvaran &f) {
        EXPECT_TRUE(f.Mensagem().contains("O valor \"inf\" da coluna Valor da tabela Reg_Finc, do empregado 1, não "
                                          "é um número"))
            << f.Mensagem().toStdString();
    }
    EXPECT_EQ(Gravado(), gravado);
}

} // namespace
