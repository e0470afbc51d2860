// The check a run, a preview or a document makes before it computes: every
// value of a date or number column among the rows it may read, also those
// its filters and sums would never hand out, is of its column's type and in
// the form the database compares (a day "10/05/2026" is a text to a range,
// a number "1.500,00" is 1,50 to a sum), or the strict read's failure names
// it. Only a file database keeps a value of another type; a server refuses
// it, and there is nothing to check there.
#include "data/kvConfereValores.h"
#include "data/kvSql.h"
#include "data/uImportaReferencia.h"
#include "data/udmKelvaran.h"
#include "tests/data/falhasLeitura.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class ConfereValores : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel()) << banco.Motivo().toStdString();
        dm().EstruturaBaseDados();
        // the shipped rate tables and lists, as a start imports them: none
        // of their values is taken for a damaged one
        // (from a copy: an imported file is removed)
        ASSERT_TRUE(copias.isValid());
        for (const char *arquivo : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt",
                                    "tab_paises.txt", "tab_municipios.txt", "tab_capitais.txt",
                                    "tab_feriados_fixos.txt"}) {
            const QString copia = copias.filePath(QLatin1String(arquivo));
            ASSERT_TRUE(QFile::copy(pastaTabelasOficiais() + QLatin1String(arquivo), copia)) << arquivo;
            ASSERT_TRUE(ImportaArquivoReferencia(dm(), copia)) << arquivo;
        }
        Empregador(dm(), 1, "SP");
        Empregador(dm(), 2, "RJ");
        // ten employees, so a run's check reads each table once; 7 and 8 of
        // employer 2
        for (int m = 1; m <= 10; ++m) {
            Empregado(dm(), m, m == 7 || m == 8 ? 2 : 1, QDate(2024, 3, 4), 1500);
            HistoricoSalario(dm(), m, QDate(2024, 3, 4), 1500);
            Insere(dm(), "Reg_Finc", {{"Data", QDate(2026, 5, 10)}, {"Numero", m}, {"Matricula", m}, {"Valor", 150.0},
                                      {"Categoria", "C"}, {"Descricao", "Gratificação"}});
            FeriasLinha(dm(), m, 2025, 4, QDate(2025, 4, 1), QDate(2025, 4, 30), 30);
        }
    }
    TfdmKelvaran &dm() { return banco.dm(); }

    // The failure `conferencia` raises, or a note that it raised none.
    static EBancoDados falhaDe(const std::function<void()> &conferencia)
    {
        try {
            conferencia();
            ADD_FAILURE() << "nothing said";
        } catch (const EBancoDados &e) {
            return e;
        }
        return EBancoDados(EBancoDados::TTipo::Outro, "0", "", "");
    }

    BancoTeste banco{TMotor::SQLite};
    QTemporaryDir copias;
};

// Each value a filter or a sum of the runs would pass over, planted in
// employee 7's rows (its employer's, for the employer's row): the check of
// that employee names it, alone or among a run's employees; the check of an
// employee whose rows are whole, alone or in a run without employee 7, says
// nothing (the constant tables are everyone's: a damaged row of theirs is
// named to all).
TEST_F(ConfereValores, ValorQueUmFiltroOuUmaSomaEsconderiaENomeado)
{
    const struct
    {
        const char *tabela, *coluna, *condicao, *texto;
        const char *linha; // how the row is named
        bool deTodos;      // a constant table's row
    } casos[] = {
        {"Empregad", "Dt_Demissao", "Matricula = 7", "lixo", "do empregado 7", false},
        {"Empregad", "Dt_Demissao", "Matricula = 7", "31/02/2026", "do empregado 7", false},
        {"Empregad", "Dt_Demissao", "Matricula = 7", "2026-13-01", "do empregado 7", false},
        {"Empregad", "Dt_Demissao", "Matricula = 7", "2026-02-29", "do empregado 7", false},
        {"Empregad", "Dep_IR", "Matricula = 7", "abc", "do empregado 7", false},
        {"Reg_Finc", "Data", "Matricula = 7", "lixo", "do empregado 7", false},
        {"Reg_Finc", "Valor", "Matricula = 7", "abc", "do empregado 7", false},
        {"Ferias", "Qt_Concedida", "Matricula = 7", "abc", "do empregado 7", false},
        {"Ferias", "Dt_Ini_Aquisic", "Matricula = 7", "lixo", "do empregado 7", false},
        {"Historico", "Dt_Atualizacao", "Matricula = 7", "04/13/2024", "do empregado 7", false},
        // read by the program, but compared by the database as texts: a
        // range of days passes over them, a sum takes "1.500,00" as 1,50
        {"Reg_Finc", "Data", "Matricula = 7", "10/05/2026", "do empregado 7", false},
        {"Reg_Finc", "Data", "Matricula = 7", "2026-05-31 00:00:00", "do empregado 7", false},
        {"Reg_Finc", "Data", "Matricula = 7", "2026-05-10 08:30:00", "do empregado 7", false},
        {"Reg_Finc", "Data", "Matricula = 7", " 2026-05-10", "do empregado 7", false},
        {"Empregad", "Dt_Demissao", "Matricula = 7", "  ", "do empregado 7", false},
        {"Reg_Finc", "Valor", "Matricula = 7", "1.500,00", "do empregado 7", false},
        {"Empregad", "Salario", "Matricula = 7", "1500,5", "do empregado 7", false},
        {"Empregad", "Cotas_SF", "Matricula = 7", "  ", "do empregado 7", false},
        {"Ferias", "Dt_Ini_Aquisic", "Matricula = 7", "04/03/2024", "do empregado 7", false},
        {"Empregdr", "Id_Municipio", "Codigo = 2", "dez", "do empregador 2", false},
        {"IR_Faixas", "Vr_Inicial", "Faixa = 2", "x", nullptr, true},
    };
    struct TDesfaz
    {
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna + " = " + c.texto);
        const QString causa = QStringLiteral("O valor \"%1\" da coluna %2 da tabela %3")
                                  .arg(QString::fromUtf8(c.texto), c.coluna, c.tabela) +
                              (c.linha ? QStringLiteral(", %1,").arg(QString::fromUtf8(c.linha)) : QString());
        const auto confere = [&](const std::function<void()> &conferencia) {
            const EBancoDados e = falhaDe(conferencia);
            EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::ValorInvalido);
            EXPECT_TRUE(e.Mensagem().startsWith(causa)) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains("nada foi calculado nem gravado com esse valor"))
                << e.Mensagem().toStdString();
        };
        // planted and checked in a transaction undone at the end, for the
        // next case
        try {
            dm().EmTransacao([&] {
                GuardaTexto(dm(), c.tabela, c.coluna, c.condicao, c.texto);
                confere([&] { ConfereValoresEmpregado(dm(), 7); });
                confere([&] { TValoresConferidos(dm(), {7}); });
                confere([&] { TValoresConferidos(dm(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); });
                if (c.deTodos) {
                    confere([&] { ConfereValoresEmpregado(dm(), 1); });
                } else {
                    EXPECT_NO_THROW(ConfereValoresEmpregado(dm(), 1));
                    EXPECT_NO_THROW(TValoresConferidos(dm(), {1, 2, 3, 4, 5, 6, 9, 10}));
                    EXPECT_NO_THROW(TValoresConferidos(dm(), {1, 2, 3, 4, 5, 6, 9, 10, 11}));
                }
                throw TDesfaz();
            });
        } catch (const TDesfaz &) {
        }
        EXPECT_NO_THROW(TValoresConferidos(dm(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

// The values in the forms the program writes are no damage: a day as the
// text "yyyy-MM-dd" (also typed in by another tool), a number, NULL.
TEST_F(ConfereValores, FormasQueABaseComparaPassam)
{
    GuardaTexto(dm(), "Empregad", "Dt_FGTS", "Matricula = 7", "2024-03-04");
    GuardaTexto(dm(), "Reg_Finc", "Data", "Matricula = 7", "2026-05-31");
    dm().ComandoExec("update Empregad set Salario = 1500.5, Cotas_SF = 2 where Matricula = 7");
    dm().ComandoExec("update Empregad set Dt_Demissao = null, Dep_IR = null where Matricula = 8");
    EXPECT_NO_THROW(ConfereValoresEmpregado(dm(), 7));
    EXPECT_NO_THROW(TValoresConferidos(dm(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A row a table fails to give (not a value of another type) is told with
// the table the check was reading.
TEST_F(ConfereValores, LinhaQueFalhaDizATabela)
{
    FalhaNaLinha(dm(), "Reg_Finc", "Valor", "Matricula = 7");
    const EBancoDados e = falhaDe([&] { ConfereValoresEmpregado(dm(), 7); });
    EXPECT_NE(e.Tipo(), EBancoDados::TTipo::ValorInvalido);
    EXPECT_TRUE(e.Mensagem().startsWith("Erro ao ler a tabela Reg_Finc! ")) << e.Mensagem().toStdString();
}

// A run's check covers its employees while it lives: a check of one of them
// (its own payslips) passes at once; once it is gone, the employee's rows are
// read again.
TEST_F(ConfereValores, AExecucaoConfereUmaVez)
{
    {
        const TValoresConferidos execucao(dm(), {6, 7});
        GuardaTexto(dm(), "Reg_Finc", "Valor", "Matricula = 7", "abc");
        EXPECT_NO_THROW(ConfereValoresEmpregado(dm(), 7));
    }
    EXPECT_THROW(ConfereValoresEmpregado(dm(), 7), EBancoDados);
}

// A run of many employees reads every table once: the employees it did not
// process whose rows hold no suspect value (a colleague whose month the
// employer's total adds) are read no more while it lives; one with a
// damaged value is still named, and so are all when an employer's row is
// suspect.
TEST_F(ConfereValores, AExecucaoDeMuitosLiberaOsSemSuspeitos)
{
    Empregado(dm(), 11, 2, QDate(2024, 3, 4), 1500);
    GuardaTexto(dm(), "Reg_Finc", "Valor", "Matricula = 7", "1.500,00");
    const QList<int> execucao{1, 2, 3, 4, 5, 6, 8, 9, 10};
    {
        const TValoresConferidos conferidos(dm(), execucao);
        const qint64 antes = dm().ComandosExecutados();
        ConfereValoresEmpregado(dm(), 11);
        EXPECT_EQ(dm().ComandosExecutados(), antes);
        EXPECT_EQ(falhaDe([&] { ConfereValoresEmpregado(dm(), 7); }).Tipo(), EBancoDados::TTipo::ValorInvalido);
    }
    Empregado(dm(), 12, 1, QDate(2024, 3, 4), 1500);
    GuardaTexto(dm(), "Empregdr", "Id_Municipio", "Codigo = 2", "dez");
    {
        const TValoresConferidos conferidos(dm(), {1, 2, 3, 4, 5, 6, 9, 10, 12});
        EXPECT_EQ(falhaDe([&] { ConfereValoresEmpregado(dm(), 11); }).Tipo(), EBancoDados::TTipo::ValorInvalido);
    }
}

// On a server every value is of its column's type: only the code columns
// are read, in one statement for an employee, and none again inside a run
// that checked him.
TEST(ConfereValoresServidor, SoOsCodigosALer)
{
    BancoTeste banco(TMotor::Firebird);
    if (!banco.Disponivel()) {
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << banco.Motivo().toStdString();
        GTEST_SKIP() << banco.Motivo().toStdString();
    }
    banco.dm().EstruturaBaseDados();
    Empregador(banco.dm(), 1, "SP");
    Empregado(banco.dm(), 7, 1, QDate(2024, 3, 4), 1500);
    // (the first reads the code tables' columns from the catalogue)
    ConfereValoresEmpregado(banco.dm(), 7);
    qint64 antes = banco.dm().ComandosExecutados();
    ConfereValoresEmpregado(banco.dm(), 7);
    EXPECT_EQ(banco.dm().ComandosExecutados(), antes + 1);
    const TValoresConferidos execucao(banco.dm(), {7});
    antes = banco.dm().ComandosExecutados();
    ConfereValoresEmpregado(banco.dm(), 7);
    EXPECT_EQ(banco.dm().ComandosExecutados(), antes);
}


// Stored values outside the rules the runs read them by, named before any
// run computes, on both engines by one rule, each with its column, table,
// employee and day; the values of the rule pass:
// - an amount above what the money boxes accept (9.999.999,99; 1e308 made
//   the preview show "inf" and the runs divide by zero);
// - an absence's justification other than "X" or blank ("N" was counted
//   justified by the runs and shown "Não" by the absence history; blanks
//   are blank to every reader);
// - a time kept as a text that is no time of day, 00:00 to 23:59 as the
//   time boxes write it and the reckonings read it ("25:61" was read as
//   another hour, "24:00" stopped the reckoning with no row named), in a
//   day's record (Ponto) or in a schedule's day (Jornada.Horario, up to
//   four times split by ";", named with its weekday).
TEST(ConfereValoresMotores, ForaDasRegrasNomeadoNosDoisMotores)
{
    for (const TMotor motor : {TMotor::SQLite, TMotor::Firebird}) {
        SCOPED_TRACE(motor == TMotor::SQLite ? "SQLite" : "Firebird");
        BancoTeste banco(motor);
        if (!banco.Disponivel()) {
            if (motor == TMotor::SQLite || qEnvironmentVariableIsSet("CI"))
                FAIL() << banco.Motivo().toStdString();
            continue;
        }
        TfdmKelvaran &dm = banco.dm();
        dm.EstruturaBaseDados();
        Empregador(dm, 1, "SP");
        Empregado(dm, 7, 1, QDate(2024, 3, 4), 1500);
        const QDate dia(2026, 5, 11);
        const QString justificada = QStringLiteral(
            "não é um dos valores dessa coluna (\"X\" para uma falta justificada, nada para uma não justificada)");
        const QString hora = QStringLiteral(
            "não é um dos valores dessa coluna (uma hora de 00:00 a 23:59, no formato hh:mm, ou nada)");
        const QString horario = QStringLiteral(
            "não é um dos valores dessa coluna (até quatro horas de 00:00 a 23:59 no formato hh:mm, separadas por "
            "\";\" (entrada 1;saída 1;entrada 2;saída 2), ou nada): os cálculos o leriam de formas diferentes, e "
            "nada foi calculado nem gravado com esse valor. Corrija esse registro na tela \"Registrar Jornada "
            "Normal\" ou \"Registrar Jornada 12x36\"");
        const struct
        {
            const char *nome, *sql;
            QVariant valor;
            QString inicio; // the message's start ("" passes)
        } casos[] = {
            {"valor 1e308", "update Reg_Finc set Valor = ?", 1e308,
             "O valor \"1e+308\" da coluna Valor da tabela Reg_Finc, do empregado 7 de 11/05/2026, "
             "passa do maior valor que o programa aceita (9.999.999,99)"},
            {"valor -10.000.000,00", "update Reg_Finc set Valor = ?", -10000000.0,
             "O valor \"-10000000\" da coluna Valor da tabela Reg_Finc, do empregado 7 de 11/05/2026, passa"},
            {"valor 9.999.999,99", "update Reg_Finc set Valor = ?", 9999999.99, QString()},
            {"justificada X", "update Reg_Falt set Justificada = ?", "X", QString()},
            {"justificada de brancos", "update Reg_Falt set Justificada = ?", "  ", QString()},
            {"justificada N", "update Reg_Falt set Justificada = ?", "N",
             "O valor \"N\" da coluna Justificada da tabela Reg_Falt, do empregado 7 de 11/05/2026, " + justificada},
            {"justificada S", "update Reg_Falt set Justificada = ?", "S",
             "O valor \"S\" da coluna Justificada da tabela Reg_Falt, do empregado 7 de 11/05/2026, " + justificada},
            {"justificada x", "update Reg_Falt set Justificada = ?", "x", "O valor \"x\" da coluna Justificada"},
            {"hora 25:61", "update Ponto set Ent_Nor_1 = ?", "25:61",
             "O valor \"25:61\" da coluna Ent_Nor_1 da tabela Ponto, do empregado 7 de 11/05/2026, " + hora},
            {"hora 12:60", "update Ponto set Sai_Reg_2 = ?", "12:60", "O valor \"12:60\" da coluna Sai_Reg_2"},
            {"hora 24:00", "update Ponto set Sai_Reg_1 = ?", "24:00", "O valor \"24:00\" da coluna Sai_Reg_1"},
            {"hora 1a:00", "update Ponto set Ent_Reg_1 = ?", "1a:00", "O valor \"1a:00\" da coluna Ent_Reg_1"},
            {"hora 12:5x", "update Ponto set Ent_Nor_2 = ?", "12:5x", "O valor \"12:5x\" da coluna Ent_Nor_2"},
            {"hora 8h", "update Ponto set Sai_Nor_1 = ?", "8h", "O valor \"8h\" da coluna Sai_Nor_1"},
            {"hora 17:30", "update Ponto set Sai_Nor_2 = ?", "17:30", QString()},
            {"hora 23:59", "update Ponto set Sai_Nor_2 = ?", "23:59", QString()},
            {"horário 25:61", "update Jornada set Horario = ?", "25:61;12:00;13:00;17:00",
             "O valor \"25:61;12:00;13:00;17:00\" da coluna Horario da tabela Jornada, do empregado 7 (Segunda), " +
                 horario},
            {"horário 17:60", "update Jornada set Horario = ?", "08:00;12:00;13:00;17:60",
             "O valor \"08:00;12:00;13:00;17:60\" da coluna Horario"},
            {"horário 24:00", "update Jornada set Horario = ?", "08:00;12:00;;24:00",
             "O valor \"08:00;12:00;;24:00\" da coluna Horario"},
            {"horário de cinco horas", "update Jornada set Horario = ?", "08:00;12:00;;;17:00",
             "O valor \"08:00;12:00;;;17:00\" da coluna Horario"},
            {"horário 8h", "update Jornada set Horario = ?", "8h;12h", "O valor \"8h;12h\" da coluna Horario"},
            {"horário da manhã", "update Jornada set Horario = ?", "08:00;12:00;;", QString()},
            {"horário de duas horas", "update Jornada set Horario = ?", "08:00;12:00", QString()},
            {"horário da tarde", "update Jornada set Horario = ?", ";;13:00;17:00", QString()},
            {"horário de folga", "update Jornada set Horario = ?", ";;;", QString()},
            {"horário 12x36", "update Jornada set Horario = ?", "19:00;07:00;00:00;00:00", QString()},
        };
        Insere(dm, "Reg_Finc", {{"Data", dia}, {"Numero", 1}, {"Matricula", 7}, {"Valor", 150.0},
                                {"Categoria", "C"}, {"Descricao", "Gratificação"}});
        Falta(dm, 7, dia);
        Insere(dm, "Ponto", {{"Matricula", 7}, {"Data", dia}, {"Ano", 2026}, {"Mes", 5}, {"Dia", 11},
                             {"Ent_Nor_1", "08:00"}, {"Sai_Nor_1", "12:00"}});
        JornadaDia(dm, 7, "Segunda", "08:00;12:00;13:00;17:00");
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            dm.ComandoExec(c.sql, {c.valor});
            try {
                TValoresConferidos(dm, {7});
                EXPECT_EQ(QString(), c.inicio);
            } catch (const EBancoDados &e) {
                EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::ValorInvalido);
                EXPECT_FALSE(c.inicio.isEmpty()) << e.Mensagem().toStdString();
                EXPECT_TRUE(!c.inicio.isEmpty() && e.Mensagem().startsWith(c.inicio)) << e.Mensagem().toStdString();
            }
            dm.ComandoExec("update Reg_Finc set Valor = 150");
            dm.ComandoExec("update Reg_Falt set Justificada = null");
            dm.ComandoExec("update Ponto set Ent_Nor_1 = '08:00', Sai_Nor_1 = '12:00', Ent_Nor_2 = null, "
                           "Sai_Nor_2 = null, Ent_Reg_1 = null, Sai_Reg_1 = null, Sai_Reg_2 = null");
            dm.ComandoExec("update Jornada set Horario = '08:00;12:00;13:00;17:00'");
        }
    }
}

} // namespace
