// What a dependant and the 13th salary's December differences leave in the
// months already paid, typed through the screens on the official tables of
// both engines, every summary read back beside the payslips.
//
// A child typed on "Cadastrar Dependente" for an employee whose months are
// processed marks the months whose family allowance or income-tax
// dependants it moves, and says so; the child counts from the month of its
// birth.
//
// The 13th salary's December differences (its averages revised to the
// year's, a raise) are paid once, against the 13th salary stored whole,
// whichever of December's salary and the second instalment is processed
// first, and are counted as 13th salary in the year's statement and the
// eSocial summary.
#include "tests/reports/folhaTelasTeste.h"
#include "tests/reports/palavrasPDF.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "history/uHistDecimo.h"
#include "history/uHistSalariosDados.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uCadastrarDependente.h"
#include "registry/uRegistrarHoraExtra.h"
#include "registry/uOcorrenciasCalculo.h"
#include "reports/udmRave.h"
#include "screens/uPesquisaLista.h"
#include "taxes/uESResumoFolha.h"
#include "rules/uRegrasRecolhimento.h"

#include <QComboBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

namespace
{

using namespace kvtest::rotulosDAE;

class DependentesEDecimo : public kvtest::TesteFolhaTelas
{
protected:
    static void Escolhe(QComboBox *c, const QString &texto, QWidget *depois)
    {
        c->setFocus(Qt::TabFocusReason);
        c->setCurrentText(texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    // The family allowance the month stored, its payslip's line and its
    // DAE mirror's deduction, as printed.
    QString SalarioFamilia(int matricula, int ano, int mes)
    {
        return Valor(dm().ComandoSelectDbl("select Vr_Salario_Familia from Pagm_Sal where Matricula = ? and "
                                           "Ano = ? and Mes = ?",
                                           {matricula, ano, mes}));
    }
    // 8 hours of overtime typed on "Registros › Hora Extra" for the day.
    void HoraExtra(int matricula, const QString &dia)
    {
        TfRegistrarHoraExtra tela(nullptr, &dm());
        Abre(tela);
        QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edData);
        Digita(tela.edData, dia, tela.edPeriodo);
        Digita(tela.edQtHoras, QStringLiteral("8"), tela.chkHoraExtraHabitual);
        QTest::mouseClick(tela.btnSave, Qt::LeftButton);
    }
    // December's payslip of 2026: what follows each line of a December
    // difference of the 13th salary ("Diferença ..."), one text a line.
    QStringList DiferencasDezembro(int matricula)
    {
        PDF(rave.ContrachequeGeralSalario(QString::number(matricula), "2026", "12", "2026", "12", "", "", "", true,
                                          false, false, false, 1));
        QStringList r;
        for (const QString &l : std::as_const(pdf))
            if (l.startsWith(QStringLiteral("Diferença ")))
                r << l;
        return r;
    }
    // "Resumo da Folha (eSocial)" of employer 1's month printed to a PDF:
    // the employee's thirteen amounts ("Remuneração Mensal" first,
    // "Remuneração 13º" second).
    QStringList ResumoESocial(int matricula, int ano, int mes)
    {
        QTemporaryDir impressora;
        const QString impresso = impressora.filePath(QStringLiteral("resumo.pdf"));
        DefinePreparoImpressora([&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(impresso);
        });
        const QString configuracao = glbPrinterSetup, emissao = glbReportDate;
        glbPrinterSetup = QStringLiteral("0");
        glbReportDate = QStringLiteral("0");
        {
            TfESResumoFolha tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edCodigo, QStringLiteral("1"), tela.edMes);
            Digita(tela.edMes, QString::number(mes), tela.edAno);
            Digita(tela.edAno, QString::number(ano), tela.edMatricula);
            QTest::mouseClick(tela.btnImprimir, Qt::LeftButton);
        }
        glbPrinterSetup = configuracao;
        glbReportDate = emissao;
        DefinePreparoImpressora({});
        const QString inicio = QStringLiteral("%1 Empregado %1 ").arg(matricula);
        for (const QString &l : kvtest::LinhasSimples(kvtest::TextoPDF(impresso)))
            if (l.startsWith(inicio))
                return l.mid(inicio.size()).split(QLatin1Char(' '));
        ADD_FAILURE() << "sem a linha do empregado " << matricula;
        return {};
    }
    // The months of 2026 waiting for their salary run.
    QList<int> Marcados(int matricula)
    {
        QList<int> r;
        for (int mes = 1; mes <= 12; ++mes)
            if (ReprocessarMes(dm(), matricula, 2026, mes) == TReprocessar::Salario)
                r << mes;
        return r;
    }
};

// R$ 1.621,00 from 02/01/2025 (below the allowance's 1.980,38 of 2026, a
// quota of 67,54), January to April of 2026 processed. On "Cadastrar
// Dependente":
// - a daughter born 09/03/2026, income tax and allowance "S": March and
//   April are marked and named (before: saved silently, nothing marked, and
//   January and February paid her quota when processed again); processed
//   again, March and April pay 67,54 and January and February none, the
//   DAE mirror deducting what the payslip pays;
// - her name corrected: nothing to tell, nothing marked;
// - her birth corrected to 09/04/2026: March alone moves;
// - deleted: April alone (March no longer counts her).
TEST_P(DependentesEDecimo, DependenteMarcaOsMesesQueMuda)
{
    resposta = mrYes;
    Empregado(1, QDate(2025, 1, 2), 1621, QDate(2025, 1, 2));
    for (int mes = 1; mes <= 4; ++mes)
        Salario(1, 2026, mes);
    ASSERT_EQ(SalarioFamilia(1, 2026, 3), QStringLiteral("0,00"));

    auto aviso = [](int mes, const QString &causa) {
        const QString competencia = NomeMes(mes).toLower() + QStringLiteral("/2026");
        return QStringLiteral("O salário de %1 foi processado antes da %2: processe-o novamente em Pagamento de "
                              "Salários. Até lá, o espelho do DAE e o Resumo da Folha de %1 dizem que o mês está "
                              "desatualizado, sem total.")
            .arg(competencia, causa);
    };
    const struct
    {
        const char *caso;
        std::function<void(TfCadastrarDependente &tela)> digita; // on the screen as it opens
        QList<int> marcados;
        QString causa;
    } casos[] = {
        {"inclusão",
         [&](TfCadastrarDependente &tela) {
             QTest::mouseClick(tela.btnInclude, Qt::LeftButton);
             Digita(tela.edMatricula, QStringLiteral("1"), tela.edNome);
             Digita(tela.edNome, QStringLiteral("Ana"), tela.edDtNascimento);
             Digita(tela.edDtNascimento, QStringLiteral("09/03/2026"), tela.edTipo);
             Escolhe(tela.edTipo, TiposDependente()[2], tela.edIcIR);
             Escolhe(tela.edIcIR, QStringLiteral("S"), tela.edIcSF);
             Escolhe(tela.edIcSF, QStringLiteral("S"), tela.edCPF);
             Digita(tela.edCPF, QStringLiteral("52998224725"), tela.edNome);
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
         },
         {3, 4}, QStringLiteral("inclusão do dependente Ana")},
        {"nome corrigido",
         [&](TfCadastrarDependente &tela) {
             QTest::mouseClick(tela.btnChange, Qt::LeftButton);
             Digita(tela.edNome, QStringLiteral("Ana Maria"), tela.edDtNascimento);
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
             EXPECT_EQ(dm().ComandoSelect("select Nome from Dependente"), QStringLiteral("Ana Maria"));
         },
         {}, QString()},
        {"nascimento corrigido",
         [&](TfCadastrarDependente &tela) {
             QTest::mouseClick(tela.btnChange, Qt::LeftButton);
             Digita(tela.edDtNascimento, QStringLiteral("09/04/2026"), tela.edTipo);
             QTest::mouseClick(tela.btnSave, Qt::LeftButton);
         },
         {3}, QStringLiteral("alteração do dependente Ana Maria")},
        {"exclusão", [&](TfCadastrarDependente &tela) { QTest::mouseClick(tela.btnExclude, Qt::LeftButton); }, {4},
         QStringLiteral("exclusão do dependente Ana Maria")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        {
            TfCadastrarDependente tela(nullptr, &dm());
            Abre(tela);
            c.digita(tela);
        }
        mensagens.removeAll(QStringLiteral("Confirma a exclusão?"));
        EXPECT_EQ(Marcados(1), c.marcados) << mensagens.join('|').toStdString();
        // one message, a paragraph for each month
        QStringList esperadas;
        for (int mes : c.marcados)
            esperadas << aviso(mes, c.causa);
        EXPECT_EQ(mensagens, esperadas.isEmpty() ? QStringList() : QStringList{esperadas.join(QStringLiteral("\n\n"))})
            << mensagens.join('|').toStdString();
        if (c.caso == std::string("inclusão")) {
            // processed again: the quota from the month of the birth, the
            // DAE mirror deducting what the payslip pays
            const struct
            {
                int mes;
                const char *quota;
            } meses[] = {{1, "0,00"}, {2, "0,00"}, {3, "67,54"}, {4, "67,54"}};
            for (const auto &m : meses) {
                PDF(Salario(1, 2026, m.mes));
                EXPECT_EQ(SalarioFamilia(1, 2026, m.mes), QLatin1String(m.quota)) << m.mes;
                EXPECT_EQ(Apos(QStringLiteral("(-) Dedução do salário-família")).value(0), QLatin1String(m.quota))
                    << Texto().toStdString();
                PDF(rave.ContrachequeGeralSalario("1", "2026", QString::number(m.mes), "2026",
                                                  QString::number(m.mes), "", "", "", true, false, false, false, 1));
                if (m.mes > 2) {
                    EXPECT_EQ(Apos(QStringLiteral("Salário-família")).value(0), QLatin1String(m.quota))
                        << Texto().toStdString();
                }
            }
        } else {
            for (int mes : c.marcados)
                Salario(1, 2026, mes);
        }
    }
    EXPECT_EQ(SalarioFamilia(1, 2026, 3), QStringLiteral("0,00"));
    EXPECT_EQ(SalarioFamilia(1, 2026, 4), QStringLiteral("0,00"));
}

// The year's overtime averages revise the 13th salary once, whatever the
// order of the screens. R$ 2.200,00 from 02/01/2025, 8 hours of overtime on
// 16/03, 15/10 and 15/12/2026 (24 hours in the year), the first instalment
// in November:
// - December's salary first: it pays no difference and says the 13th salary
//   is still to pay (before: the year's 24 / 12 = 2,00 hours less the first
//   instalment's average, which the second instalment then paid again whole,
//   16 / 11 = 1,45 hours from January to November); the second instalment
//   marks December and says so; processed again, December pays 2,00 - 1,45
//   = 0,55 hours;
// - the second instalment first: December pays the same 0,55 hours, and the
//   second instalment pays the same whole;
// - the 13th salary deleted from its history: December is marked and pays
//   no difference (before: the year's average against a 13th salary that
//   no longer was);
// - the same with overtime in December alone (8 hours, 0,67 hours a month
//   over the year, none paid by the 13th salary): the deletion marks
//   December, which paid its difference (before: left unmarked, as the
//   13th salary paid no average).
TEST_P(DependentesEDecimo, DiferencaDasMediasUmaVezEmQualquerOrdem)
{
    resposta = mrYes;
    const QString aviso =
        QStringLiteral("O décimo terceiro salário de 2026 ainda está por pagar (a segunda parcela não foi processada): "
                       "o salário de dezembro/2026 não paga diferenças das médias dele. Ao processar a segunda "
                       "parcela, processe dezembro/2026 novamente.");
    const QString marcado = QStringLiteral(
        "O salário de dezembro/2026 foi processado antes da segunda parcela do décimo terceiro salário de 2026, que "
        "as diferenças das médias do ano revisam: processe-o novamente em Pagamento de Salários.");
    auto segunda = [&](int matricula) {
        return Valor(dm().ComandoSelectDbl("select Hora_Extra_Diurna + DSR_Hora_Extra_Diurna from Pg_13Sal where "
                                           "Matricula = ? and Ano = 2026",
                                           {matricula}));
    };
    QStringList linhas[2];
    QString medias[2];
    for (int ordem = 0; ordem < 2; ++ordem) {
        SCOPED_TRACE(ordem == 0 ? "dezembro antes da segunda parcela" : "segunda parcela antes de dezembro");
        const int m = 1 + ordem;
        Empregado(m, QDate(2025, 1, 2), 2200, QDate(2025, 1, 2));
        for (const char *dia : {"16/03/2026", "15/10/2026", "15/12/2026"})
            HoraExtra(m, QString::fromLatin1(dia));
        Salario(m, 2026, 11);
        Decimo(m, 2026, 11, true);
        if (ordem == 0) {
            Salario(m, 2026, 12);
            EXPECT_TRUE(log.contains(aviso)) << log.toStdString();
            EXPECT_EQ(DiferencasDezembro(m), QStringList()) << Texto().toStdString();
            Decimo(m, 2026, 12, false);
            EXPECT_TRUE(log.contains(marcado)) << log.toStdString();
            EXPECT_EQ(ReprocessarMes(dm(), m, 2026, 12), TReprocessar::Salario);
            Salario(m, 2026, 12);
        } else {
            Decimo(m, 2026, 12, false);
            EXPECT_FALSE(log.contains(marcado)) << log.toStdString();
            Salario(m, 2026, 12);
        }
        EXPECT_FALSE(log.contains(aviso)) << log.toStdString();
        EXPECT_EQ(ReprocessarMes(dm(), m, 2026, 12), TReprocessar::Nenhum);
        linhas[ordem] = DiferencasDezembro(m);
        medias[ordem] = segunda(m);
        ASSERT_FALSE(linhas[ordem].isEmpty()) << Texto().toStdString();
        EXPECT_TRUE(linhas[ordem].first().startsWith(
            QStringLiteral("Diferença Média Horas Extras Diurnas (0,55 horas) ")))
            << linhas[ordem].join('\n').toStdString();
    }
    // either order, one difference and one 13th salary
    EXPECT_EQ(linhas[0], linhas[1]);
    EXPECT_EQ(medias[0], medias[1]);

    // the 13th salary deleted from its history: December marked, and
    // processed again it pays no difference of it
    auto exclui = [&](int matricula) {
        mensagens.clear();
        TfHistDecimo tela(nullptr, &dm());
        Abre(tela);
        TEditBuffer *q = tela.qryHistorico();
        for (q->First(); !q->Eof() && q->AsInteger(QStringLiteral("Matricula")) != matricula; q->Next()) {
        }
        ASSERT_FALSE(q->Eof());
        tela.DBGridDblClick();
        QTest::mouseClick(tela.btnExcluir, Qt::LeftButton);
        ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Pg_13Sal where Matricula = ?", {matricula}), 0.0)
            << mensagens.join('|').toStdString();
        EXPECT_EQ(ReprocessarMes(dm(), matricula, 2026, 12), TReprocessar::Salario)
            << mensagens.join('|').toStdString();
        EXPECT_TRUE(mensagens.join('|').contains(QStringLiteral("O salário de dezembro/2026 foi processado")))
            << mensagens.join('|').toStdString();
        Salario(matricula, 2026, 12);
        EXPECT_EQ(DiferencasDezembro(matricula), QStringList()) << Texto().toStdString();
    };
    exclui(2);

    Empregado(3, QDate(2025, 1, 2), 2200, QDate(2025, 1, 2));
    HoraExtra(3, QStringLiteral("15/12/2026"));
    Salario(3, 2026, 11);
    Decimo(3, 2026, 11, true);
    Decimo(3, 2026, 12, false);
    Salario(3, 2026, 12);
    ASSERT_EQ(DiferencasDezembro(3).size(), 2) << Texto().toStdString();
    EXPECT_TRUE(DiferencasDezembro(3).first().startsWith(
        QStringLiteral("Diferença Média Horas Extras Diurnas (0,67 horas) ")))
        << Texto().toStdString();
    exclui(3);
}

// A 13th salary's difference is a 13th salary. R$ 1.830,00 from 02/02/2026,
// its 13th salary paid at 11/12 (838,75 and 838,75, 1.677,50 in all), then
// 2.050,00 from 01/06/2026: December's salary pays "Diferença Décimo
// Terceiro Salário (reajuste salarial)" of 201,67 (2.050,00 x 11/12 =
// 1.879,17). The "Extrato Anual" counts it as 13th salary: its 13th total
// and its income-tax 13th line 1.677,50 + 201,67 = 1.879,17 (before:
// 1.677,50, the difference in December's salary line), December's salary
// line without it; the eSocial summary's "Remuneração Mensal" of December is
// the salary's 2.050,00 and its "Remuneração 13º" 838,75 + 201,67 = 1.040,42
// (before: 2.251,67 and 838,75).
TEST_P(DependentesEDecimo, DiferencaDoDecimoContadaComoDecimo)
{
    resposta = mrYes;
    Empregado(1, QDate(2026, 2, 2), 1830, QDate(2026, 2, 2));
    Salario(1, 2026, 11);
    Decimo(1, 2026, 11, true);
    Decimo(1, 2026, 12, false);
    {
        TfAlteracaoSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edNuEmpregado, QStringLiteral("1"), tela.edDtAlteracao);
        Digita(tela.edDtAlteracao, QStringLiteral("01/06/2026"), tela.edNovoSalario);
        QTest::keyClicks(tela.edNovoSalario, QStringLiteral("2050,00"));
        QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
    }
    Salario(1, 2026, 11);
    Salario(1, 2026, 12);
    EXPECT_EQ(DiferencasDezembro(1),
              QStringList{QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial) 201,67")});

    PDF(rave.ExtratoAnual("1", "2026", "", QString(), false, true, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("13º Salário")).value(0), QStringLiteral("1.879,17")) << Texto().toStdString();
    EXPECT_EQ(Apos(QStringLiteral("13º salário (tributação exclusiva)")).value(0), QStringLiteral("1.879,17"))
        << Texto().toStdString();
    EXPECT_EQ(Apos(QStringLiteral("12/2026 Sal")).value(0), QStringLiteral("2.050,00")) << Texto().toStdString();
    EXPECT_EQ(Apos(QStringLiteral("12/2026 13º")).value(0), QStringLiteral("201,67")) << Texto().toStdString();

    const QStringList dezembro = ResumoESocial(1, 2026, 12);
    EXPECT_EQ(dezembro.value(0), QStringLiteral("2.050,00"));
    EXPECT_EQ(dezembro.value(1), QStringLiteral("1.040,42"));
}

// A 13th salary's difference is taxed as 13th salary, apart from December's
// salary: the 13th salary's INSS is worked out again on the 13th salary with
// the difference, and its income tax on its own base, less what the 13th
// salary withheld; December withholds the month's on the month alone. The
// employee is admitted the year before (12/12), the 13th salary paid in
// November and December at the old salary, the raise typed on "Alteração de
// Salário" from 01/03, December processed. INSS progressive, each band's
// part cut to cents; the income tax the lower of the dependants' form
// (taxable less INSS) and the simplified one (taxable less 607,20).
//
// a. The case, 2026: 1.782,88 raised to 1.952,88, difference 170,00.
//    13th INSS: 1.621,00 x 7,5 % = 121,57 + 161,88 x 9 % = 14,56 -> 136,13;
//    with the difference 121,57 + 331,88 x 9 % = 29,86 -> 151,43: 15,30 more.
//    December's own INSS on 1.952,88: 151,43. No income tax (2026: none up
//    to 5.000,00). Year statement: 13th 1.782,88 + 170,00 = 1.952,88, its
//    INSS 136,13 + 15,30 = 151,43; December's salary 1.952,88 with INSS
//    151,43. eSocial summary: December's "Remuneração Mensal" 1.952,88, its
//    "Remuneração 13º" 891,44 (second instalment) + 170,00 = 1.061,44.
//    December's DAE mirror: the INSS line's 13th base 170,00 and its amount
//    151,43 + 15,30 = 166,73 (the month's DAE collects both).
// b. INSS band crossed, 2026: 2.800,00 raised to 3.000,00, difference
//    200,00. 13th INSS 121,57 + 1.179,00 x 9 % = 106,11 -> 227,68; with the
//    difference 121,57 + 1.281,84 x 9 % = 115,36 + 97,16 x 12 % = 11,65 ->
//    248,58: 20,90 more. December's own on 3.000,00: 248,58. (Taxed with
//    December, 3.200,00: 121,57 + 115,36 + 297,16 x 12 % = 35,65 -> 272,58,
//    the difference bore 24,00.)
// c. Income-tax band crossed, 2025 (no reduction): 3.000,00 raised to
//    3.500,00, difference 500,00. 13th INSS 1.518,00 x 7,5 % = 113,85 +
//    1.275,88 x 9 % = 114,82 + 206,12 x 12 % = 24,73 -> 253,40; with the
//    difference 706,12 x 12 % = 84,73 -> 313,40: 60,00 more. 13th income
//    tax: simplified 3.000,00 - 607,20 = 2.392,80, exempt (to 2.428,80): 0;
//    with the difference 3.500,00 - 607,20 = 2.892,80 x 15 % - 394,16 =
//    39,76 (dependants' form 3.186,60 x 15 % - 394,16 = 83,83): 39,76.
//    December's own income tax on 3.500,00 the same 39,76, its INSS 313,40.
//    (Taxed with December, 4.000,00: 114,76, the difference bore 75,00.)
TEST_P(DependentesEDecimo, DiferencaDoDecimoTributadaComoDecimo)
{
    resposta = mrYes;
    const struct
    {
        int matricula, ano;
        double antes, depois;
        const char *diferenca, *inssMes, *inssDif, *irrfMes, *irrfDif, *decimo, *inssDecimo, *irrfDecimo;
    } casos[] = {
        {1, 2026, 1782.88, 1952.88, "170,00", "151,43", "15,30", "", "", "1.952,88", "151,43", "0,00"},
        {2, 2026, 2800.00, 3000.00, "200,00", "248,58", "20,90", "", "", "3.000,00", "248,58", "0,00"},
        {3, 2025, 3000.00, 3500.00, "500,00", "313,40", "60,00", "39,76", "39,76", "3.500,00", "313,40", "39,76"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.matricula);
        Empregado(c.matricula, QDate(c.ano - 1, 1, 2), c.antes, QDate(c.ano - 1, 1, 2));
        Decimo(c.matricula, c.ano, 11, true);
        Decimo(c.matricula, c.ano, 12, false);
        {
            TfAlteracaoSalario tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edNuEmpregado, QString::number(c.matricula), tela.edDtAlteracao);
            Digita(tela.edDtAlteracao, QStringLiteral("01/03/%1").arg(c.ano), tela.edNovoSalario);
            QTest::keyClicks(tela.edNovoSalario, Valor(c.depois));
            QTest::mouseClick(tela.btnSalvar, Qt::LeftButton);
        }
        // the salary screen's preview shows the 13th salary's INSS apart
        {
            TfProcessarSalario tela(nullptr, &dm());
            Abre(tela);
            Digita(tela.edAno, QString::number(c.ano), tela.edMes);
            Digita(tela.edMes, QStringLiteral("12"), tela.edMatricula);
            Digita(tela.edMatricula, QString::number(c.matricula), tela.edDtEmissao);
            QTest::mouseClick(tela.btnPrevia, Qt::LeftButton);
            QStringList debitos;
            for (int i = 0; i < tela.listContracheque->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *l = tela.listContracheque->topLevelItem(i);
                if (l->text(0).contains(QStringLiteral("INSS")))
                    debitos << l->text(0) + QLatin1Char(' ') + l->text(2).trimmed();
            }
            EXPECT_EQ(debitos, QStringList({QStringLiteral("Contribuição para o INSS ") + QString::fromUtf8(c.inssMes),
                                            QStringLiteral("INSS Diferença Décimo Terceiro Salário ") +
                                                QString::fromUtf8(c.inssDif)}));
        }
        Salario(c.matricula, c.ano, 12);

        // the payslip: the month's INSS and income tax, and the 13th
        // salary's on the difference, each on its line
        PDF(rave.ContrachequeGeralSalario(QString::number(c.matricula), QString::number(c.ano), "12",
                                          QString::number(c.ano), "12", "", "", "", true, false, false, false, 1));
        EXPECT_EQ(Apos(QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial)")).value(0),
                  QString::fromUtf8(c.diferenca));
        EXPECT_EQ(Apos(QStringLiteral("Contribuição para o INSS")).value(0), QString::fromUtf8(c.inssMes))
            << Texto().toStdString();
        if (*c.irrfMes)
            EXPECT_EQ(Apos(QStringLiteral("Imposto de Renda na Fonte")).value(0), QString::fromUtf8(c.irrfMes));
        EXPECT_EQ(Apos(QStringLiteral("INSS Diferença Décimo Terceiro Salário")).value(0),
                  QString::fromUtf8(c.inssDif));
        if (*c.irrfDif) {
            EXPECT_EQ(Apos(QStringLiteral("IRRF Diferença Décimo Terceiro Salário")).value(0),
                      QString::fromUtf8(c.irrfDif));
        } else {
            EXPECT_FALSE(NoPDF(QStringLiteral("IRRF Diferença"))) << Texto().toStdString();
        }
        // stored apart from the month's
        const QVariantList chave{c.matricula, c.ano};
        EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Vlr_INSS_Emp from Pagm_Sal where Matricula = ? and Ano = ? "
                                              "and Mes = 12",
                                              chave)),
                  QString::fromUtf8(c.inssMes));
        EXPECT_EQ(Valor(dm().ComandoSelectDbl("select INSS_Emp_Dif_Decimo from Pagm_Sal where Matricula = ? and "
                                              "Ano = ? and Mes = 12",
                                              chave)),
                  QString::fromUtf8(c.inssDif));
        EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Imposto_Renda from Pagm_Sal where Matricula = ? and Ano = ? "
                                              "and Mes = 12",
                                              chave)),
                  *c.irrfMes ? QString::fromUtf8(c.irrfMes) : QStringLiteral("0,00"));

        // the salary history's detail as the payslip
        QStringList historico;
        for (const TLinhaPrevia &l : ContrachequeHistSalario(dm(), QString::number(c.matricula),
                                                             QString::number(c.ano), QStringLiteral("12")))
            if (l.Descricao.contains(QStringLiteral("Diferença Décimo Terceiro")))
                historico << l.Descricao + QLatin1Char(' ') + Valor(l.Credito + l.Debito);
        QStringList esperado{QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial) ") +
                                 QString::fromUtf8(c.diferenca),
                             QStringLiteral("INSS Diferença Décimo Terceiro Salário ") + QString::fromUtf8(c.inssDif)};
        if (*c.irrfDif)
            esperado << QStringLiteral("IRRF Diferença Décimo Terceiro Salário ") + QString::fromUtf8(c.irrfDif);
        EXPECT_EQ(historico, esperado);

        // the year's statement counts it, and its taxes, as 13th salary
        PDF(rave.ExtratoAnual(QString::number(c.matricula), QString::number(c.ano), "", QString(), false, true,
                              false, false, 0));
        EXPECT_EQ(Apos(QStringLiteral("13º salário (tributação exclusiva)")).value(0), QString::fromUtf8(c.decimo))
            << Texto().toStdString();
        EXPECT_EQ(Apos(QStringLiteral("INSS sobre o 13º salário")).value(0), QString::fromUtf8(c.inssDecimo));
        EXPECT_EQ(Apos(QStringLiteral("Imposto de renda retido sobre o 13º salário")).value(0),
                  QString::fromUtf8(c.irrfDecimo));
        EXPECT_EQ(Apos(QStringLiteral("12/%1 Sal").arg(c.ano)).value(0), Valor(c.depois));
    }

    // a. the eSocial summary and December's DAE mirror
    const QStringList dezembro = ResumoESocial(1, 2026, 12);
    EXPECT_EQ(dezembro.value(0), QStringLiteral("1.952,88"));
    EXPECT_EQ(dezembro.value(1), QStringLiteral("1.061,44"));
    PDF(rave.eSocial_DAE_Salario("1", "2026", "12", QString(), true, false, false, false, 0));
    const TLinhaDAE inss = LinhaDAE(INSS);
    EXPECT_EQ(inss.BaseMes, QStringLiteral("1.952,88")) << Texto().toStdString();
    EXPECT_EQ(inss.BaseDecimo, QStringLiteral("170,00"));
    EXPECT_EQ(inss.Valor, QStringLiteral("166,73"));

    // December stored by an earlier version, as the upgrade leaves it (no
    // mark, the new columns at 0): its difference still prints, worked out
    // from the year, still counts as 13th salary, and no tax of its own
    // shows beside the month's that held it
    dm().ComandoExec("update Pagm_Sal set Ic_Dif_Decimo = null, Vr_Reajuste_Dif = 0, INSS_Emp_Dif_Decimo = 0, "
                     "Base_INSS_Dif_Decimo = 0 where Matricula = 1 and Ano = 2026 and Mes = 12");
    EXPECT_EQ(DiferencasDezembro(1),
              QStringList{QStringLiteral("Diferença Décimo Terceiro Salário (reajuste salarial) 170,00")});
    EXPECT_FALSE(NoPDF(QStringLiteral("INSS Diferença"))) << Texto().toStdString();
    PDF(rave.ExtratoAnual("1", "2026", "", QString(), false, true, false, false, 0));
    EXPECT_EQ(Apos(QStringLiteral("13º salário (tributação exclusiva)")).value(0), QStringLiteral("1.952,88"));
}

KV_INSTANCIA_DOIS_MOTORES(DependentesEDecimo);

} // namespace
