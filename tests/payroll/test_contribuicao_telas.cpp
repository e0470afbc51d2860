// The contribution base as a user meets it, on both engines and the official
// tables: the salary, 13th-salary and vacation screens typed through and
// processed, then the rows they stored and the documents they wrote (read
// back with pdftotext) compared with each other and with the law's figures.
// One base, the pay raised to the proportional floor and capped at the
// ceiling, carries the employee's INSS, the employer's 8 % and GILRAT, and is
// the base stored and printed; FGTS stays on the pay.
#include "tests/reports/documentosTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarFerias.h"
#include "payroll/uProcessarSalario.h"
#include "reports/udmRave.h"
#include "screens/uPesquisaLista.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLocale>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <memory>

namespace
{

using namespace kvtest::rotulosDAE;

class ContribuicaoTelas : public kvtest::TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, QString());
    }

    void Empregado(int matricula, const QDate &admissao, double salario, double horas,
                   const QString &repouso = QStringLiteral("Domingo"))
    {
        kvtest::EmpregadoMensal(dm(), matricula, admissao, salario,
                                {{"Carga_Horaria_Semanal", horas}, {"Dia_Repouso_Remunerado", repouso}});
    }



    // The files a screen listed whose name holds `parte`.
    static QStringList Arquivos(const QListWidget *lista, const QString &parte)
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            if (QFileInfo(lista->item(i)->text()).fileName().contains(parte) &&
                lista->item(i)->text().endsWith(QStringLiteral(".pdf")))
                r << lista->item(i)->text();
        return r;
    }
    // The documents a run listed, against the stored row `r`: the first
    // payslip's two bases, and the one DAE mirror's INSS, employer and GILRAT
    // lines, each on `base` (in the 13th salary's column when `decimo`) with
    // its expected amount (`valores`, in that order), the stored one. The
    // amounts printed, in that order.
    QStringList ConfereContrachequeEDAE(const QListWidget *lista, bool decimo, const QString &base,
                                        const QString &baseFGTS, const std::array<const char *, 3> &valores,
                                        const QSqlRecord &r)
    {
        PDF(Arquivos(lista, QStringLiteral("Contracheque")).value(0));
        EXPECT_EQ(BasesContracheque().first, base);
        EXPECT_EQ(BasesContracheque().second, baseFGTS);
        const QStringList espelhos = Arquivos(lista, QStringLiteral("_Espelho_DAE_"));
        EXPECT_EQ(espelhos.size(), 1);
        if (espelhos.isEmpty())
            return {};
        PDF(espelhos.first());
        const std::array<std::pair<const char *, const char *>, 3> linhas = {
            {{INSS, "Vr_INSS_Empregado"}, {PATRONAL, "Vr_INSS_Empregador"}, {GILRAT, "Vr_SAT"}}};
        QStringList impressos;
        for (size_t i = 0; i < linhas.size(); ++i) {
            SCOPED_TRACE(linhas[i].first);
            const TLinhaDAE d = LinhaDAE(linhas[i].first);
            EXPECT_EQ(decimo ? d.BaseDecimo : d.BaseMes, base);
            EXPECT_EQ(d.Valor, valores[i]);
            EXPECT_EQ(d.Valor, Coluna(r, linhas[i].second));
            impressos << d.Valor;
        }
        return impressos;
    }
    // The payslip's "Sal. Contribuição INSS" and "Base Cálculo FGTS".
    QPair<QString, QString> BasesContracheque() const
    {
        const qsizetype i = pdf.indexOf(QStringLiteral(
            "Salário Base Sal. Contribuição INSS Base Cálculo FGTS FGTS do Mês Base Cálculo IRRF"));
        if (i < 0) {
            ADD_FAILURE() << "sem as bases em\n" << Texto().toStdString();
            return {};
        }
        const QStringList v = pdf.value(i + 1).split(QLatin1Char(' '));
        return {v.value(1), v.value(2)};
    }
};

// "Pagamento de Salários" as it opens ("Observar piso salarial" ticked), the
// month typed and processed: the base of the INSS, the employer's 8 % and
// GILRAT is one, the pay raised to the minimum wage for the contracted hours
// and the days paid (Lei 8.212 art. 28 §3) and capped at the ceiling (§5).
// It is stored in the salary row and the collection row and printed on the
// payslip and on the three INSS lines of the DAE mirror; FGTS keeps the pay.
TEST_P(ContribuicaoTelas, SalarioPisoTetoEGilratNaTela)
{
    const struct
    {
        const char *caso;
        double salario, horas;
        int ano, mes, faltas; // absences on the month's first working days
        const char *base, *inss, *patronal, *gilrat, *baseFGTS;
    } casos[] = {
        // GILRAT was 6,40 on 800,00, the rows stored 800,00
        {"25 h a 800,00", 800, 25, 2026, 3, 0, "921,02", "69,07", "73,68", "7,37", "800,00"},
        // GILRAT was 8,40
        {"30 h a 1.050,00", 1050, 30, 2026, 3, 0, "1.105,23", "82,89", "88,42", "8,84", "1.050,00"},
        // three absences in a 30-day month: 9/10 of the floor; GILRAT was 7,56
        {"30 h com faltas", 1050, 30, 2026, 4, 3, "994,70", "74,60", "79,58", "7,96", "945,00"},
        // GILRAT was 74,72 on the whole pay, the INSS lines printed 9.340,00
        {"acima do teto", 9340, 44, 2026, 1, 0, "8.475,55", "988,07", "678,04", "67,80", "9.340,00"},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, QDate(2025, 1, 6), c.salario, c.horas);
        for (int d = 1, n = 0; n < c.faltas; ++d)
            if (const QDate dia(c.ano, c.mes, d); dia.dayOfWeek() < 6 && ++n)
                kvtest::Falta(dm(), matricula, dia);

        TfProcessarSalario tela(nullptr, &dm());
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        EXPECT_TRUE(tela.chkPisoSalarial->isChecked());
        tela.chkContrachequeGeral->setChecked(true);
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula));
        Digita(tela.edAno, QString::number(c.ano));
        Digita(tela.edMes, QString::number(c.mes));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_TRUE(tela.memProcessamento->toPlainText().endsWith(QStringLiteral("Processados: 1")))
            << tela.memProcessamento->toPlainText().toStdString() << mensagens.join('\n').toStdString();

        // stored: the salary row and the month's collection row
        const QVariantList chave{matricula, c.ano, c.mes};
        const QSqlRecord s = Registro("select * from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ?", chave);
        const QSqlRecord r = Registro("select * from Simples where Matricula = ? and Ano = ? and Mes = ? "
                                   "and Id_Referencia = 10",
                                   chave);
        EXPECT_EQ(Coluna(s, "Base_INSS"), c.base);
        EXPECT_EQ(Coluna(s, "Base_INSS_Pat"), c.base);
        EXPECT_EQ(Coluna(s, "Vlr_INSS_Emp"), c.inss);
        EXPECT_EQ(Coluna(s, "Vlr_INSS_Pat"), c.patronal);
        EXPECT_EQ(Coluna(s, "Base_FGTS"), c.baseFGTS);
        EXPECT_EQ(Coluna(r, "Vr_Base_INSS"), c.base);
        EXPECT_EQ(Coluna(r, "Vr_Base_SAT"), c.base);
        EXPECT_EQ(Coluna(r, "Vr_SAT"), c.gilrat);
        EXPECT_EQ(Coluna(r, "Vr_INSS_Empregado"), c.inss);
        EXPECT_EQ(Coluna(r, "Vr_INSS_Empregador"), c.patronal);
        EXPECT_EQ(Coluna(r, "Vr_FGTS"), Valor(Arredonda(NumeroDeValor(s.value("Base_FGTS")) * 0.08, 2)));

        // printed: the payslip's contribution base, and the DAE mirror's
        // three INSS lines with the one base and the stored amounts
        ASSERT_EQ(Arquivos(tela.listDocumentos, QStringLiteral("Contracheque")).size(), 1)
            << tela.memProcessamento->toPlainText().toStdString();
        ConfereContrachequeEDAE(tela.listDocumentos, false, c.base, c.baseFGTS, {c.inss, c.patronal, c.gilrat}, r);
        EXPECT_EQ(LinhaDAE(FGTS).BaseMes, c.baseFGTS);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    }
}

// "Pagamento de Décimo Terceiro Salário": choosing the second (or integral)
// instalment ticks "Observar piso salarial", as the salary screen opens with
// it, and the 13th salary's one base carries its INSS, the employer's and
// GILRAT: half a year at R$ 1.000,00 in 2024 is raised to 6/12 of the minimum
// wage, 706,00 (GILRAT was 4,00 on 500,00), 30 hours at R$ 1.050,00 to 30/44
// of it (unticked, the screen gave INSS 78,75, employer 84,00, GILRAT 8,40 and
// a DAE of 171,15).
TEST_P(ContribuicaoTelas, DecimoComPisoPorPadraoNaTela)
{
    const struct
    {
        const char *caso;
        QDate admissao;
        double salario, horas;
        int ano;
        const char *parcela, *base, *inss, *patronal, *gilrat, *total;
    } casos[] = {
        {"seis avos a 1.000,00", QDate(2024, 7, 1), 1000, 44, 2024, "500,00", "706,00", "52,95", "56,48", "5,65",
         "115,08"},
        {"30 h a 1.050,00", QDate(2025, 3, 3), 1050, 30, 2026, "1.050,00", "1.105,23", "82,89", "88,42", "8,84",
         "180,15"},
    };
    int matricula = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Empregado(++matricula, c.admissao, c.salario, c.horas);
        TfProcessarDecimo tela;
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edAno, QString::number(c.ano));
        Digita(tela.edMes, QStringLiteral("12"));
        QTest::mouseClick(tela.chkSegundaParcela, Qt::LeftButton);
        ASSERT_TRUE(tela.chkSegundaParcela->Checked());
        // the default, untouched
        EXPECT_TRUE(tela.chkPisoSalarial->isEnabled());
        EXPECT_TRUE(tela.chkPisoSalarial->isChecked());
        Digita(tela.edMatricula, QString::number(matricula));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_TRUE(tela.memProcessamento->toPlainText().endsWith(QStringLiteral("Processados: 1")))
            << tela.memProcessamento->toPlainText().toStdString() << mensagens.join('\n').toStdString();

        const QSqlRecord p =
            Registro("select * from Pg_13Sal where Matricula = ? and Ano = ?", {matricula, c.ano});
        const QSqlRecord r = Registro("select * from Simples where Matricula = ? and Ano = ? and Id_Referencia = 22",
                                   {matricula, c.ano});
        EXPECT_EQ(Coluna(p, "Vlr_Parcela_2"), c.parcela);
        EXPECT_EQ(Coluna(p, "Vlr_INSS_Emp"), c.inss);
        EXPECT_EQ(Coluna(p, "Vlr_INSS_Pat"), c.patronal);
        EXPECT_EQ(Coluna(r, "Vr_Base_INSS"), c.base);
        EXPECT_EQ(Coluna(r, "Vr_Base_SAT"), c.base);
        EXPECT_EQ(Coluna(r, "Vr_SAT"), c.gilrat);
        EXPECT_EQ(Coluna(r, "Vr_Base_FGTS"), c.parcela);

        ASSERT_FALSE(Arquivos(tela.listDocumentos, QStringLiteral("Contracheque")).isEmpty())
            << tela.memProcessamento->toPlainText().toStdString();
        const QStringList cobradas =
            ConfereContrachequeEDAE(tela.listDocumentos, true, c.base, c.parcela, {c.inss, c.patronal, c.gilrat}, r);
        EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(cobradas, Apos(QStringLiteral("Total a recolher")).value(0)));
        EXPECT_EQ(Apos(QStringLiteral("Total a recolher")), QStringList{c.total});
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
    }
}

// Vacation of 20/02 to 21/03/2026 at R$ 2.500,00 (an employee resting on
// Mondays, so a Friday start is lawful), typed and processed on the vacation
// screen: its INSS of 260,66 is split by the days of each month, 9 in
// February and 21 in March, 78,20 and 182,46; the receipt prints that split
// and each month's salary offsets it (the receipt printed 74,99 / 185,67
// while the salaries offset 78,20 / 182,46). A raise to 2.750,00 from 01/03
// re-prices the 21 days of March only: 175,00 and its third 58,33 come with
// March's salary (250,00 + 83,34 re-priced all 30 days).
TEST_P(ContribuicaoTelas, FeriasDivisaoDoINSSEReajusteNoMeio)
{
    Empregado(1, QDate(2024, 8, 1), 2500, 44, QStringLiteral("Segunda"));
    {
        TfProcessarFerias tela;
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QStringLiteral("1"));
        ASSERT_EQ(tela.edDtIniAquisic->text(), QStringLiteral("01/08/2024"));
        Digita(tela.edDtIniAquisic, tela.edDtIniAquisic->text());
        Digita(tela.edDtIniFerias, QStringLiteral("20/02/2026"));
        ASSERT_EQ(tela.edDtFimFerias->text(), QStringLiteral("21/03/2026"));
        QTest::mouseClick(tela.btnCalcularPrevia, Qt::LeftButton);
        ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
        const QString linhaINSS =
            QStringLiteral("Contribuição para o INSS (Provisão) (mês corrente: 78,20) - (mês seguinte: 182,46)");
        bool naPrevia = false;
        for (int i = 0; i < tela.listContracheque->topLevelItemCount(); ++i)
            if (tela.listContracheque->topLevelItem(i)->text(0) == linhaINSS)
                naPrevia = tela.listContracheque->topLevelItem(i)->text(2).trimmed() == QStringLiteral("260,66");
        EXPECT_TRUE(naPrevia);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        EXPECT_EQ(dm().ComandoSelectDbl("select Vlr_INSS_Emp from Ferias where Matricula = 1"), 260.66);
        const QStringList recibos = Arquivos(tela.listDocumentos, QStringLiteral("Contracheque"));
        ASSERT_FALSE(recibos.isEmpty()) << tela.memProcessamento->toPlainText().toStdString();
        PDF(recibos.first());
        EXPECT_TRUE(NoPDF(QStringLiteral("Contribuição para o INSS (Provisão) (02/2026: 78,20; 03/2026: 182,46) "
                                         "260,66")))
            << Texto().toStdString();
    }

    // the raise, from 01/03/2026
    kvtest::HistoricoSalario(dm(), 1, QDate(2026, 3, 1), 2750);
    dm().ComandoExec("update Empregad set Salario = 2750 where Matricula = 1");

    const struct
    {
        int mes;
        const char *compensacao;
        QStringList acertos;
    } meses[] = {
        {2, "78,20", {}},
        {3, "182,46",
         {"Férias 2/2026 - Acerto reajuste salarial (Salário-Ferias) 175,00",
          "Férias 2/2026 - Acerto reajuste salarial (Terço Férias) 58,33"}},
    };
    for (const auto &m : meses) {
        SCOPED_TRACE(m.mes);
        TfProcessarSalario tela(nullptr, &dm());
        tela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
        tela.chkContrachequeGeral->setChecked(true);
        tela.chkNaoCalcularDiferencasFerias->setChecked(false);
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        Digita(tela.edMatricula, QStringLiteral("1"));
        Digita(tela.edAno, QStringLiteral("2026"));
        Digita(tela.edMes, QString::number(m.mes));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_TRUE(tela.memProcessamento->toPlainText().endsWith(QStringLiteral("Processados: 1")))
            << tela.memProcessamento->toPlainText().toStdString();
        const QStringList contracheques = Arquivos(tela.listDocumentos, QStringLiteral("Contracheque"));
        ASSERT_EQ(contracheques.size(), 1);
        PDF(contracheques.first());
        bool compensada = false;
        for (const QString &l : pdf)
            if (l.startsWith(QStringLiteral("Compensação de Provisão de INSS no Mês")))
                compensada = l.endsWith(QLatin1Char(' ') + QString::fromUtf8(m.compensacao));
        EXPECT_TRUE(compensada) << Texto().toStdString();
        for (const QString &acerto : m.acertos)
            EXPECT_TRUE(NoPDF(acerto)) << Texto().toStdString();
        // the adjustment credits the run stored are the printed ones
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Finc where Matricula = 1 and Descricao like ?",
                                        {QStringLiteral("%Acerto reajuste salarial%")}),
                  m.acertos.size());
    }
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select sum(Valor) from Reg_Finc where Matricula = 1"), 175.00 + 58.33);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// R$ 9.340,00 in a month with vacation (from 05/01/2026, 30 days, typed on
// the vacation screen), then January's salary: the month's base is capped at
// the ceiling, 8.475,55, and GILRAT is 67,80 on it (it was 88,83 on the pay
// and the vacation of the month together), stored and printed.
TEST_P(ContribuicaoTelas, TetoNoMesDeFerias)
{
    Empregado(1, QDate(2024, 8, 1), 9340, 44);
    {
        TfProcessarFerias tela;
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        Digita(tela.edMatricula, QStringLiteral("1"));
        Digita(tela.edDtIniAquisic, tela.edDtIniAquisic->text());
        Digita(tela.edDtIniFerias, QStringLiteral("05/01/2026"));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        ASSERT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias where Matricula = 1"), 1)
            << mensagens.join('\n').toStdString();
        // the vacation's own base stops at the ceiling too
        EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select Base_INSS from Ferias where Matricula = 1"), 8475.55);
    }
    TfProcessarSalario tela(nullptr, &dm());
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.chkContrachequeGeral->setChecked(true);
    QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
    Digita(tela.edMatricula, QStringLiteral("1"));
    Digita(tela.edAno, QStringLiteral("2026"));
    Digita(tela.edMes, QStringLiteral("1"));
    QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
    ASSERT_TRUE(tela.memProcessamento->toPlainText().endsWith(QStringLiteral("Processados: 1")))
        << tela.memProcessamento->toPlainText().toStdString();
    const QSqlRecord s = Registro("select * from Pagm_Sal where Matricula = 1 and Ano = 2026 and Mes = 1", {});
    const QSqlRecord r =
        Registro("select * from Simples where Matricula = 1 and Ano = 2026 and Mes = 1 and Id_Referencia = 10", {});
    EXPECT_EQ(TextoDeValor(s.value("Inclui_Ferias")).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(Coluna(s, "Base_INSS"), QStringLiteral("8.475,55"));
    EXPECT_EQ(Coluna(r, "Vr_Base_SAT"), QStringLiteral("8.475,55"));
    EXPECT_EQ(Coluna(r, "Vr_SAT"), QStringLiteral("67,80"));
    EXPECT_EQ(Coluna(r, "Vr_INSS_Empregador"), QStringLiteral("678,04"));
    EXPECT_EQ(Coluna(r, "Vr_INSS_Empregado"), QStringLiteral("988,07"));
    const QStringList espelhos = Arquivos(tela.listDocumentos, QStringLiteral("_Espelho_DAE_"));
    ASSERT_EQ(espelhos.size(), 1);
    PDF(espelhos.first());
    for (const char *rotulo : {INSS, PATRONAL, GILRAT})
        EXPECT_EQ(LinhaDAE(rotulo).BaseMes, QStringLiteral("8.475,55")) << rotulo;
    EXPECT_EQ(LinhaDAE(GILRAT).Valor, QStringLiteral("67,80"));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('\n').toStdString();
}

// No vacation starts in the two days before a holiday or the weekly rest day
// (CLT art. 134 §3, LC 150/2015 art. 19): with Sunday rest, Saturday
// 28/02/2026 and Friday 27/02 are refused on leaving the box, at the preview
// and at processing, with the rule named, and nothing is stored; Thursday
// 26/02 is not. Monday 20/04/2026 is refused before Tiradentes.
TEST_P(ContribuicaoTelas, InicioDeFeriasNosDoisDiasAntesDoRepousoOuFeriado)
{
    Empregado(1, QDate(2024, 8, 1), 2500, 44);
    const QString regra = QStringLiteral("As férias não podem começar nos dois dias que antecedem feriado ou o dia "
                                         "do repouso remunerado (CLT, art. 134, § 3º)!");
    const struct
    {
        const char *inicio;
        bool recusado;
    } casos[] = {{"28/02/2026", true}, {"27/02/2026", true}, {"20/04/2026", true}, {"26/02/2026", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.inicio);
        TfProcessarFerias tela;
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        Digita(tela.edMatricula, QStringLiteral("1"));
        Digita(tela.edDtIniAquisic, tela.edDtIniAquisic->text());
        mensagens.clear();
        Digita(tela.edDtIniFerias, QString::fromLatin1(c.inicio));
        EXPECT_EQ(mensagens, c.recusado ? QStringList{regra} : QStringList());
        for (QToolButton *b : {tela.btnCalcularPrevia, tela.btnProcessar}) {
            SCOPED_TRACE(b->objectName().toStdString());
            mensagens.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(mensagens, c.recusado ? QStringList{regra} : QStringList());
        }
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), c.recusado ? 0 : 1);
    }
}

KV_INSTANCIA_DOIS_MOTORES(ContribuicaoTelas);

} // namespace
