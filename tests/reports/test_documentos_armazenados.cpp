// Documents handed to the employee or keyed into eSocial, read from the
// printed PDF beside the rows the runs stored, on both engines with the
// official tables: the annual pay statement of a year whose vacation was
// paid in double, the eSocial severance mirror of a termination with a
// credit without FGTS, and the salary payslip of a month taxed with the
// simplified discount. Every total is the sum of the rows printed above it.
#include "palavrasPDF.h"
#include "relatoriosTeste.h"
#include "textoDocumento.h"

#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoFerias.h"
#include "payroll/uCalculoSalario.h"
#include "reports/udmRave.h"
#include "rules/uRegrasIRRF.h"
#include "termination/uCalculoRescisao.h"
#include "termination/uGravacaoRescisao.h"

#include <QRegularExpression>

using kvtest::Insere;
using kvtest::TotalEhSomaDasLinhas;

namespace
{

class DocumentosArmazenados : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        glbValorMinimoIR = QStringLiteral("10,00");
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ? where Codigo = 1",
                         {QStringLiteral("MARIA DA CONCEIÇÃO"), QStringLiteral("12345678909")});
        rave.SetDataModule(&dm());
        DefineJanelasRelatorio({}, {});
    }

    // Employee `m` of employer 1, admitted on `admissao` at `salario`.
    void NovoEmpregado(int m, const QDate &admissao, double salario, int dependentes = 0)
    {
        kvtest::Empregado(dm(), m, 1, admissao, salario);
        kvtest::HistoricoSalario(dm(), m, admissao, salario);
        dm().ComandoExec("update Empregad set Nome = ?, Dt_FGTS = ?, Carga_Horaria_Semanal = 44, Dep_IR = ? "
                         "where Matricula = ?",
                         {QStringLiteral("EMPREGADO %1").arg(m), admissao, dependentes, m});
    }

    double Gravado(const QString &sql, const QVariantList &parametros)
    {
        return dm().ComandoSelectDbl(sql, parametros);
    }

    TfdmRave rave;
};

// A printed amount as a number (an empty cell is 0).
double Valor(const QString &texto)
{
    const auto c = kvtest::CentavosImpressos(texto);
    return texto.isEmpty() || !c ? 0.0 : double(*c) / 100;
}

// The amounts of a line of the statement's totals ("Salários e Férias 8.000,00 ...").
QStringList Totais(const QStringList &linhas, const QString &rotulo)
{
    for (const QString &l : linhas)
        if (l.startsWith(rotulo + QLatin1Char(' ')))
            return l.mid(rotulo.size() + 1).split(QLatin1Char(' '));
    ADD_FAILURE() << "sem a linha " << rotulo.toStdString();
    return {};
}

// ---- the annual pay statement -----------------------------------------------------------------

TEST_P(DocumentosArmazenados, ExtratoAnualComFeriasEmDobro)
{
    // 30 days from 05/01/2026 of the period 02/01/2024-01/01/2025, granted
    // after its concession period: paid in double, 27 days in January and
    // 3 in February
    NovoEmpregado(7, QDate(2024, 1, 2), 3000);
    TEntradaFerias e;
    e.Matricula = QStringLiteral("7");
    e.DtAdmissao = QDate(2024, 1, 2);
    e.Salario = 3000;
    e.DtIniAquisic = QDate(2024, 1, 2);
    e.DtFimAquisic = QDate(2025, 1, 1);
    e.DtIniFerias = QDate(2026, 1, 5);
    e.DiasSolicitados = 30;
    e.ObservarESocial = true;
    e.DobraFerias = DobraFeriasDevida(e.DtFimAquisic, e.DtIniFerias);
    ASSERT_TRUE(e.DobraFerias);
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    ASSERT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
    c.GravaFerias();
    const QVariantMap ferias = kvtest::PrimeiraLinha(dm(), "select * from Ferias where Matricula = 7");
    auto gravado = [&](const char *coluna) { return NumeroDeValor(ferias.value(QLatin1String(coluna).toUpper())); };
    ASSERT_EQ(DataDeValor(ferias.value("DT_FIM_FERIAS")), QDate(2026, 2, 3));
    ASSERT_GT(gravado("Vr_Dobra_Ferias"), 0);
    ASSERT_GT(gravado("Imposto_Renda"), 0);

    const QString pdf = rave.ExtratoAnual("7", "2026", "", QString(), false, true, false, false, 0);
    const QStringList creditos = {"Salário", "Bonificações", "Horas Extras", "Adicional Noturno", "Salário-Família",
                                  "Reposição INSS"};
    const QStringList debitos = {"INSS", "IRRF", "Faltas", "Outros Descontos"};
    const QList<QMap<QString, QString>> linhas = kvtest::LinhasTabelaPDF(
        kvtest::PalavrasPDF(pdf), QStringList{"Mês", "Origem"} + creditos + debitos,
        QRegularExpression(QStringLiteral("^\\d\\d/\\d{4}$")));
    ASSERT_EQ(linhas.size(), 2) << kvtest::TextoPDF(pdf).toStdString();

    // each share under its own month; the January line carries what the
    // vacation paid once: the double pay and its third, and the income tax
    EXPECT_EQ(linhas[0].value("Mês"), "01/2026");
    EXPECT_EQ(linhas[1].value("Mês"), "02/2026");
    EXPECT_EQ(linhas[1].value("Salário"), "400,00"); // (3.000,00 + 1.000,00) x 3/30
    EXPECT_EQ(linhas[1].value("IRRF"), QString());
    QStringList colunaCreditos, colunaDebitos;
    double salario = 0, inss = 0, irrf = 0;
    for (const auto &l : linhas) {
        EXPECT_EQ(l.value("Origem"), QStringLiteral("Fér"));
        for (const QString &c : creditos)
            if (!l.value(c).isEmpty())
                colunaCreditos << l.value(c);
        for (const QString &d : debitos)
            if (!l.value(d).isEmpty())
                colunaDebitos << l.value(d);
        salario += Valor(l.value("Salário"));
        inss += Valor(l.value("INSS"));
        irrf += Valor(l.value("IRRF"));
    }
    // the rows hold the stored vacation: its pay, third, double pay and its
    // third, its INSS and its income tax
    EXPECT_NEAR(salario,
                gravado("Salario_Ferias") + gravado("Adicional") + gravado("Vr_Dobra_Ferias") +
                    gravado("Vr_Terco_Dobra_Ferias"),
                0.005);
    EXPECT_NEAR(salario, 8000.00, 0.005);
    EXPECT_NEAR(inss, gravado("Vlr_INSS_Emp"), 0.005);
    EXPECT_NEAR(irrf, gravado("Imposto_Renda"), 0.005);

    // every total is the sum of the rows printed above it
    const QStringList texto = kvtest::LinhasSimples(kvtest::TextoPDF(pdf));
    const QStringList salarios = Totais(texto, QStringLiteral("Salários e Férias"));
    ASSERT_EQ(salarios.size(), 3);
    EXPECT_TRUE(TotalEhSomaDasLinhas(colunaCreditos, salarios[0]));
    EXPECT_TRUE(TotalEhSomaDasLinhas(colunaDebitos, salarios[1]));
    EXPECT_TRUE(TotalEhSomaDasLinhas({salarios[0], "-" + salarios[1]}, salarios[2]));
    const QStringList geral = Totais(texto, QStringLiteral("Total Geral"));
    EXPECT_EQ(geral, salarios); // no 13th salary nor termination in the year
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(DocumentosArmazenados);
