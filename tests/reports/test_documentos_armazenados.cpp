// Documents handed to the employee or keyed into eSocial, read from the
// printed PDF beside the rows the runs stored, on both engines with the
// official tables: the annual pay statement of a year whose vacation was
// paid in double, the eSocial severance mirror of a termination with a
// credit without FGTS, and the salary and 13th-salary payslips of payments
// taxed with the simplified discount or a dependant's deduction. Every total
// is the sum of the rows printed above it.
#include "palavrasPDF.h"
#include "relatoriosTeste.h"
#include "textoDocumento.h"

#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"

#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uCalculoDecimo.h"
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
    e.DobraFerias = DobraFeriasDevida(e.DtFimAquisic, e.DtIniFerias, e.DtIniFerias.addDays(29));
    ASSERT_TRUE(e.DobraFerias);
    TCalculoFerias c(dm(), e);
    c.CalculaFerias();
    ASSERT_TRUE(c.Resultado().Calculado) << c.Resultado().Mensagem.toStdString();
    c.GravaFerias();
    const QVariantMap ferias = kvtest::PrimeiraLinha(dm(), "select * from Ferias where Matricula = 7");
    auto gravado = [&](const char *coluna) {
        return NumeroDeValor(ferias.value(QString::fromLatin1(coluna).toUpper()));
    };
    ASSERT_EQ(DataDeValor(ferias.value("DT_FIM_FERIAS")), QDate(2026, 2, 3));
    ASSERT_GT(gravado("Vr_Dobra_Ferias"), 0);
    ASSERT_GT(gravado("Imposto_Renda"), 0);

    const QString pdf = rave.ExtratoAnual("7", "2026", "", QString(), false, true, false, false, 0);
    const QStringList creditos = {"Salário",         "Bonificações",   "Horas Extras", "Adicional Noturno",
                                  "Salário-Família", "Reposição INSS", "Isentos"};
    const QStringList debitos = {"INSS", "IRRF", "Faltas", "Outros Descontos"};
    const QList<QMap<QString, QString>> linhas =
        kvtest::LinhasTabelaPDF(kvtest::PalavrasPDF(pdf), QStringList{"Mês", "Origem"} + creditos + debitos,
                                QRegularExpression(QStringLiteral("^\\d\\d/\\d{4}$")));
    ASSERT_EQ(linhas.size(), 1) << kvtest::TextoPDF(pdf).toStdString();

    // one line under the month the vacation was paid (Friday 02/01/2026, the
    // days before the start), with all it paid: before, its pay was split
    // into the 27 days of January and the 3 of February
    ASSERT_EQ(DataDeValor(ferias.value("DT_PAGAMENTO")), QDate(2026, 1, 2));
    EXPECT_EQ(linhas[0].value("Mês"), "01/2026");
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

// ---- the eSocial severance mirror ---------------------------------------------------------------

// The amounts printed on the line after the line of captions `rotulos`.
QStringList ValoresSob(const QStringList &linhas, const QString &rotulos)
{
    const qsizetype i = linhas.indexOf(rotulos);
    if (i < 0 || i + 1 >= linhas.size()) {
        ADD_FAILURE() << "sem a linha " << rotulos.toStdString() << "\n" << linhas.join('\n').toStdString();
        return {};
    }
    return linhas.at(i + 1).split(QLatin1Char(' '));
}

TEST_P(DocumentosArmazenados, VerbasRescisoriasComCreditoSemFGTS)
{
    // dismissed without cause on Thursday 15/10/2026, the notice
    // indemnified; the month holds a credit without FGTS, one with it and
    // a debit, keyed in for the termination
    NovoEmpregado(7, QDate(2024, 1, 2), 2500);
    auto movimento = [&](int numero, const char *categoria, const char *descricao, double valor,
                         const char *fgts) {
        Insere(dm(), "Reg_Finc",
               {{"Data", QDate(2026, 10, 5)},
                {"Numero", numero},
                {"Matricula", 7},
                {"Categoria", categoria},
                {"Descricao", QString::fromUtf8(descricao)},
                {"Valor", valor},
                {"Ic_INSS", fgts},
                {"Ic_IRRF", fgts},
                {"Ic_FGTS", fgts}});
    };
    movimento(1, "C", "RESCISÃO: prêmio assiduidade", 250.00, "N");
    movimento(2, "C", "RESCISÃO: gratificação", 100.00, "S");
    movimento(3, "D", "RESCISÃO: empréstimo", 80.00, "N");

    TCalculoRescisao c(dm());
    TDadosEmpregadoRescisao d;
    ASSERT_TRUE(CarregaEmpregadoRescisao(dm(), 7, false, c.Entrada, d));
    c.Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("02"));
    c.Entrada.Tipo = QStringLiteral("Indenizado");
    c.Entrada.DtRescisao = QDate(2026, 10, 15);
    c.Entrada.TempoServico = double(c.Entrada.DtAdmissao.daysTo(c.Entrada.DtRescisao)) + 1;
    c.Entrada.PrazoAvisoPrevio = 36;
    c.CalculaRescisao();
    ASSERT_DOUBLE_EQ(c.R.VlrFinCred, 350.00);
    TDadosGravacaoRescisao dados;
    dados.ReposicaoVaga = QStringLiteral("N");
    TGravacaoRescisao(dm(), c, dados).Processa();

    // the receipt (TRCT) of the stored termination
    rave.ReciboRescisao("7", QString(), "16/10/2026", true, false, false, false, false, 0);
    const QString liquidoTRCT = rave.Param(QStringLiteral("pValorLiquido")).trimmed();

    const QString pdf = rave.eSocial_Verbas_Rescisorias("7", QString(), true, false, false, false, 0);
    // the items: code and amount on one row, credits on the left half; an
    // item without an eSocial code ("Outros ...") starts its row with its
    // name (in two lines, the amount between them)
    const QList<kvtest::TPalavraPDF> palavras = kvtest::PalavrasPDF(pdf);
    static const QRegularExpression codigo(QStringLiteral("^eSocial[0-9]{4}$"));
    auto mesmaLinha = [](const kvtest::TPalavraPDF &a, const kvtest::TPalavraPDF &b) {
        return a.Pagina == b.Pagina && std::abs(a.Y0 - b.Y0) < 6.0 &&
               (a.Centro() < 595.28 / 2) == (b.Centro() < 595.28 / 2);
    };
    auto inicioDeItem = [&](const kvtest::TPalavraPDF &p) {
        if (codigo.match(p.Texto).hasMatch())
            return true;
        if (p.Texto != QLatin1String("Outros"))
            return false;
        for (const kvtest::TPalavraPDF &c : palavras)
            if (mesmaLinha(c, p) && codigo.match(c.Texto).hasMatch())
                return false;
        return true;
    };
    QStringList proventos, descontos;
    QMap<QString, QString> valorProvento;
    for (const kvtest::TPalavraPDF &p : palavras) {
        if (!inicioDeItem(p))
            continue;
        const bool credito = p.Centro() < 595.28 / 2;
        QString valor;
        for (const kvtest::TPalavraPDF &v : palavras)
            if (mesmaLinha(v, p) && kvtest::CentavosImpressos(v.Texto))
                valor = v.Texto;
        ASSERT_FALSE(valor.isEmpty()) << p.Texto.toStdString();
        (credito ? proventos : descontos) << valor;
        if (credito)
            valorProvento.insert(p.Texto, valor);
    }
    const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(pdf));
    const QString todo = linhas.join('\n');
    // each credit movement with its own FGTS incidence; the one without FGTS
    // has no eSocial item code: its name alone, no placeholder
    EXPECT_EQ(valorProvento.value("Outros"), "250,00") << todo.toStdString();
    EXPECT_EQ(valorProvento.value("eSocial1350"), "100,00") << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("Outros proventos da rescisão sem"))) << todo.toStdString();
    EXPECT_FALSE(todo.contains(QStringLiteral("XXXX"))) << todo.toStdString();

    const QStringList totais = ValoresSob(
        linhas, QStringLiteral("Total de Proventos (R$) Total de Descontos (R$) Valor Líquido (R$)"));
    ASSERT_EQ(totais.size(), 3);
    EXPECT_TRUE(TotalEhSomaDasLinhas(proventos, totais[0]));
    EXPECT_TRUE(TotalEhSomaDasLinhas(descontos, totais[1]));
    EXPECT_TRUE(TotalEhSomaDasLinhas({totais[0], "-" + totais[1]}, totais[2]));
    // the net is the receipt's
    EXPECT_EQ(totais[2], liquidoTRCT);

    // the FGTS base is the one the run stored for the month, the notice and the 13th
    const QStringList fgts =
        ValoresSob(linhas, QStringLiteral("Base de Cálculo do FGTS (R$) FGTS 8% (R$) Indenização "
                                          "Compensatória 3,2% (R$) FGTS a Recolher (R$)"));
    ASSERT_EQ(fgts.size(), 4);
    EXPECT_NEAR(
        Valor(fgts[0]),
        Gravado("select sum(Vr_Base_FGTS) from Simples where Matricula = 7 and Ano = 2026 and Mes = 10 "
                "and Id_Referencia between 31 and 34",
                {}),
        0.005);
}

// ---- the salary payslip ------------------------------------------------------------------------------

TEST_P(DocumentosArmazenados, ContrachequeImprimeABaseDoImpostoRetido)
{
    // April 2026 at 5.635,00: taxable income less INSS 5.044,60; without
    // dependants the simplified discount (607,20) gives the lower tax, on
    // 5.027,80; with one the dependant's deduction (189,59) does, on 4.855,01
    struct {
        int matricula, dependentes;
        const char *base;
    } casos[] = {{7, 0, "5.027,80"}, {8, 1, "4.855,01"}};
    QStringList matriculas;
    for (const auto &c : casos) {
        NovoEmpregado(c.matricula, QDate(2024, 1, 2), 5635, c.dependentes);
        matriculas << QString::number(c.matricula);
    }
    ASSERT_EQ(ProcessaSalarios(dm(), "2026", "4", TOpcoesSalario(), matriculas), 2);

    for (const auto &c : casos) {
        SCOPED_TRACE(c.dependentes);
        const QVariantList chave{c.matricula};
        const double imposto = Gravado(
            "select Imposto_Renda from Pagm_Sal where Matricula = ? and Ano = 2026 and Mes = 4", chave);
        ASSERT_GT(imposto, 0);
        const QString mat = QString::number(c.matricula);
        const QString pdf = rave.ContrachequeGeralSalario(mat, "2026", "4", "2026", "4", "", QString(),
                                                          QString(), true, false, false, false, 1);
        const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(pdf));
        const qsizetype i = linhas.indexOf(QStringLiteral(
            "Salário Base Sal. Contribuição INSS Base Cálculo FGTS FGTS do Mês Base Cálculo IRRF"));
        ASSERT_GE(i, 0) << linhas.join('\n').toStdString();
        const QStringList bases = linhas.value(i + 1).split(QLatin1Char(' '));
        ASSERT_EQ(bases.size(), 5) << linhas.value(i + 1).toStdString();
        const QString base = bases[4];
        EXPECT_EQ(base, QString::fromUtf8(c.base));
        // the base the run stored for the payslip and for the month's DAE
        EXPECT_NEAR(
            Valor(base),
            Gravado("select Base_IRRF from Pagm_Sal where Matricula = ? and Ano = 2026 and Mes = 4", chave),
            0.005);
        EXPECT_NEAR(Valor(base),
                    Gravado("select Vr_Base_IRRF from Simples where Matricula = ? and Ano = 2026 and Mes = 4 "
                            "and Id_Referencia = 10",
                            chave),
                    0.005);
        // the table applied to the printed base, with nothing more taken off,
        // gives the tax withheld (reduced on the month's 5.635,00)
        EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), Valor(base), 0, "2026", "4", 5635.00), imposto);
        // the payslip's debit line is the stored tax
        EXPECT_TRUE(linhas.contains(QStringLiteral("Imposto de Renda na Fonte ") + FormataN(imposto, 1, 2)))
            << linhas.join('\n').toStdString();
    }
}

// The 13th salary's payslip prints the base its run stored with the
// instalment's collection item.
TEST_P(DocumentosArmazenados, ContrachequeDoDecimoImprimeABaseGravada)
{
    NovoEmpregado(7, QDate(2024, 1, 2), 5635);
    TCalculoDecimo c(dm());
    c.Entrada.Ano = QStringLiteral("2026");
    c.Entrada.Mes = QStringLiteral("12");
    c.Entrada.Parcela = TParcelaDecimo::Segunda;
    ASSERT_TRUE(CarregaEmpregadoDecimo(
        dm(), "7", DataReferenciaSalarioDecimo("2026", "12", TParcelaDecimo::Segunda), c.Entrada));
    ASSERT_TRUE(c.ProcessaEmpregado());
    const double imposto =
        Gravado("select Imposto_Renda from Pg_13Sal where Matricula = 7 and Ano = 2026", {});
    ASSERT_GT(imposto, 0);

    const QString pdf = rave.ContrachequeGeralDecimo("7", "2026", "12", QString(), QString(), true, false,
                                                     false, false, 2, 1);
    const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(pdf));
    const qsizetype i = linhas.indexOf(QStringLiteral(
        "Salário Base Sal. Contribuição INSS Base Cálculo FGTS FGTS do Mês Base Cálculo IRRF"));
    ASSERT_GE(i, 0) << linhas.join('\n').toStdString();
    const QStringList bases = linhas.value(i + 1).split(QLatin1Char(' '));
    ASSERT_EQ(bases.size(), 5) << linhas.value(i + 1).toStdString();
    // 5.635,00 less the simplified discount: the lower tax
    EXPECT_EQ(bases[4], QStringLiteral("5.027,80"));
    EXPECT_NEAR(
        Valor(bases[4]),
        Gravado("select Vr_Base_IRRF from Simples where Matricula = 7 and Ano = 2026 and Id_Referencia = 22",
                {}),
        0.005);
    EXPECT_DOUBLE_EQ(CalculaImpostoRenda(dm(), Valor(bases[4]), 0, "2026", "12", 5635.00), imposto);
}

} // namespace

KV_INSTANCIA_DOIS_MOTORES(DocumentosArmazenados);
