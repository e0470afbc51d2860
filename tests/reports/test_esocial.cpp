// The eSocial documents over stored collection items, terminations and
// payments, on a fresh database of each engine: the text of the document
// the preview receives (every text element, blanks kept), the PDF named by
// default, and the results of a document without data.
#include "desenhoTeste.h"
#include "relatoriosTeste.h"

#include "tests/rules/regrasFixtures.h"

#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRecolhimento.h"

#include <QFile>
#include <functional>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace {

class DocumentosESocial : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set Nome = ?, CPF = ? where Codigo = 1",
                         {QStringLiteral("MARIA DA CONCEIÇÃO"), QStringLiteral("12345678901")});
        kvtest::Empregado(dm(), 7, 1, QDate(2015, 3, 2), 1500);
        dm().ComandoExec("update Empregad set Nome = ?, NIT = ? where Matricula = 7",
                         {QStringLiteral("JOSÉ DOS SANTOS"), QStringLiteral("12345678901")});
        rave = std::make_unique<TfdmRave>();
        rave->SetDataModule(&dm());
        DefineJanelasRelatorio(
            [this](std::unique_ptr<TRelatorioMemoria> r, const QString &titulo) {
                textos = r->Documento().Textos();
                documento = r->Documento();
                paginas = r->NumeroPaginas();
                tituloPreview = titulo;
            },
            {});
    }
    void TearDown() override
    {
        DefineJanelasRelatorio({}, {});
        TesteDoisMotores::TearDown();
    }

    // One collection item of the employee.
    void Item(int ano, int mes, int referencia, const QVariantMap &valores)
    {
        QVariantMap v = valores;
        v.insert("Matricula", 7);
        v.insert("Ano", ano);
        v.insert("Mes", mes);
        v.insert("Id_Referencia", referencia);
        Insere(dm(), "Simples", v);
    }
    // The month's DAE row rebuilt from the stored payments, as every run
    // and deletion of a payment of the month does.
    void Recompoe(int ano, int mes) { RecompoeRecolhimentoMes(dm(), 7, ano, mes); }
    void Rescisao(const QDate &data, const QString &motivo, const QVariantMap &valores = {})
    {
        dm().ComandoExec("delete from Rescisao where Matricula = 7");
        QVariantMap v = valores;
        v.insert("Matricula", 7);
        v.insert("Dt_Rescisao", data);
        v.insert("Motivo", motivo);
        Insere(dm(), "Rescisao", v);
    }
    // The texts that follow `rotulo` in the document (the cells of its row).
    QStringList Apos(const QString &rotulo, int n) const
    {
        const qsizetype i = textos.indexOf(rotulo);
        if (i < 0) {
            ADD_FAILURE() << "sem " << rotulo.toStdString() << " em " << textos.join('|').toStdString();
            return {};
        }
        return textos.mid(i + 1, n);
    }

    QString Documentos() const { return glbPastaDocumentos; }

    std::unique_ptr<TfdmRave> rave;
    QStringList textos;
    int paginas = 0;
    QString tituloPreview;
    kvrel::TDocumento documento; // the last one the preview got
};

// ---- collection mirrors of the salary and the 13th salary ---------------------------------------

TEST_P(DocumentosESocial, DAESalarioDeduzSalarioFamiliaAteOINSS)
{
    Item(2024, 2, 10,
         {{"Vr_Base_INSS", 1000.0}, {"Vr_Base_SAT", 1000.0}, {"Vr_Base_FGTS", 1000.0}, {"Vr_Base_IRRF", 900.0},
          {"Vr_INSS_Empregado", 100.0}, {"Vr_INSS_Empregador", 80.0}, {"Vr_SAT", 8.0}, {"Vr_FGTS", 80.0},
          {"Vr_Ic_FGTS", 32.0}, {"Vr_IRRF", 0.0}, {"Vr_Salario_Familia", 200.0},
          {"Dt_Vencimento_INSS", QDate(2024, 2, 20)}, {"Dt_Vencimento_FGTS", QDate(2024, 2, 20)}});
    const QString r = rave->eSocial_DAE_Salario("7", "2024", "2", QString(), true, false, true, false, 0);
    const QString nome = Documentos() + QStringLiteral("2024_02_Espelho_DAE_Salario_7_JoseSantos");
    EXPECT_EQ(r, nome + QStringLiteral(".pdf"));
    EXPECT_EQ(tituloPreview, nome); // the document name titles the preview

    // every line of the composition carries the month's INSS due date between blanks
    EXPECT_EQ(textos.count(QStringLiteral(" 20/02/2024 ")), 6) << textos.join('|').toStdString();
    EXPECT_EQ(Apos(QStringLiteral("Contribuição previdenciária do empregado (INSS)"), 4),
              QStringList({"1.000,00", "0,00", " 20/02/2024 ", "100,00"}));
    EXPECT_EQ(Apos(QStringLiteral("Imposto de renda retido na fonte (IRRF)"), 4),
              QStringList({"900,00", "0,00", " 20/02/2024 ", "0,00"}));
    // the family allowance only up to the INSS of the month (100 + 80)
    EXPECT_EQ(Apos(QStringLiteral("Subtotal"), 1), QStringList{"300,00"});
    EXPECT_EQ(Apos(QStringLiteral("(-) Dedução do salário-família"), 1), QStringList{"180,00"});
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"120,00"});
    EXPECT_EQ(paginas, 1);

    const QString pdf = kvtest::LinhasSimples(kvtest::TextoPDF(nome + QStringLiteral(".pdf"))).join('\n');
    for (const char *esperado : {"DOCUMENTO DE ARRECADAÇÃO DO eSOCIAL - DAE", "MARIA DA CONCEIÇÃO 123.456.789-01",
                                 "JOSÉ DOS SANTOS", "Fevereiro/2024", "R$ 120,00"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
    EXPECT_TRUE(rave->cdsDAE.IsEmpty());

    // a month without an item: zeros and due dates of two blanks
    rave->eSocial_DAE_Salario("7", "2024", "3", QString(), false, false, true, false, 0);
    EXPECT_EQ(textos.count(QStringLiteral("  ")), 6);
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"0,00"});
}

// The DAE mirrors as the preview draws them at 100 % and 110 %: every text
// inside its box ("Contribuição previdenciária do empregado (INSS)" on one
// line) and broken into lines as in the PDF.
TEST_P(DocumentosESocial, DAENaPreviaComoNoPDF)
{
    Item(2024, 11, 10, {{"Vr_Base_INSS", 1000.0}, {"Vr_INSS_Empregado", 100.0}, {"Vr_FGTS", 80.0}});
    Item(2024, 11, 21, {{"Vr_Base_INSS", 500.0}, {"Vr_INSS_Empregado", 50.0}, {"Vr_FGTS", 40.0}});
    const std::pair<const char *, std::function<void()>> espelhos[] = {
        {"salário", [&] { rave->eSocial_DAE_Salario("7", "2024", "11", QString(), false, false, true, false, 0); }},
        {"13º", [&] { rave->eSocial_DAE_Decimo("7", "1", "2024", "11", QString(), false, false, true, false, 0); }},
    };
    for (const auto &[nome, emite] : espelhos) {
        SCOPED_TRACE(nome);
        documento = {};
        emite();
        ASSERT_EQ(documento.NumeroPaginas(), 1);
        EXPECT_TRUE(documento.Textos().contains(QStringLiteral("Contribuição previdenciária do empregado (INSS)")));
        for (const double dpi : {96.0, 105.6}) {
            EXPECT_EQ(kvtest::TextosForaDaCaixa(documento, dpi), QStringList()) << dpi;
            EXPECT_EQ(kvtest::DiferencasDeLinhas(documento, dpi, 1200), QStringList()) << dpi;
        }
    }
}

// The month's DAE row holds the salary's FGTS with the 13th salary's the
// month collects; the mirror prints the row, the 13th salary's base apart.
TEST_P(DocumentosESocial, DAESalarioSomaOFGTSDoDecimoDoMes)
{
    for (int mes : {6, 12}) {
        Insere(dm(), "Pagm_Sal", {{"Matricula", 7}, {"Ano", 2024}, {"Mes", mes}, {"Salario", 1000.0},
                                  {"Base_FGTS", 1000.0}, {"Base_IRRF", 900.0}, {"Imposto_Renda", 10.0}});
        Item(2024, mes, 10, {{"Vr_INSS_Empregado", 100.0}, {"Vr_FGTS", 80.0}, {"Vr_Ic_FGTS", 32.0}, {"Vr_IRRF", 10.0}});
    }
    Item(2024, 6, 21, {{"Vr_Base_FGTS", 750.0}, {"Vr_FGTS", 60.0}, {"Vr_Ic_FGTS", 24.0}, {"Vr_IRRF", 99.0}});
    // the second instalment stored in November goes with December
    Item(2024, 11, 22, {{"Vr_Base_FGTS", 750.0}, {"Vr_Base_IRRF", 700.0}, {"Vr_FGTS", 60.0}, {"Vr_Ic_FGTS", 24.0},
                        {"Vr_IRRF", 15.0}});
    struct TCaso
    {
        const char *mes, *fgts, *icFgts, *irrf, *baseFgtsDecimo, *baseIrrfDecimo;
    };
    const TCaso casos[] = {
        // June: the first instalment's FGTS, not its income tax
        {"6", "140,00", "56,00", "10,00", "750,00", "0,00"},
        // December: the second instalment's FGTS of the year; its income tax
        // goes with the 13th salary's own DAE
        {"12", "140,00", "56,00", "10,00", "750,00", "0,00"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.mes);
        // a row stored without the 13th salary's FGTS says so, with the run
        // that brings it up to date
        rave->eSocial_DAE_Salario("7", "2024", c.mes, QString(), false, false, true, false, 0);
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4).value(3), "80,00");
        const QString competencia = NomeMes(QString::fromLatin1(c.mes).toInt()).toLower() + QStringLiteral("/2024");
        EXPECT_TRUE(textos.contains(QStringLiteral("Atenção: este DAE não inclui o IRRF de férias ou o FGTS do "
                                                   "Décimo processados depois do salário. Processe novamente o "
                                                   "salário de ") +
                                    competencia + QStringLiteral(" antes de pagar.")))
            << textos.join('|').toStdString();

        Recompoe(2024, QString::fromLatin1(c.mes).toInt());
        rave->eSocial_DAE_Salario("7", "2024", c.mes, QString(), false, false, true, false, 0);
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4).value(3), c.fgts);
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4).value(0), "1.000,00");
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4).value(1), c.baseFgtsDecimo);
        EXPECT_EQ(Apos(QStringLiteral("Indenização compensatória do FGTS (3,2%)"), 4).value(3), c.icFgts);
        EXPECT_EQ(Apos(QStringLiteral("Imposto de renda retido na fonte (IRRF)"), 4).value(3), c.irrf);
        EXPECT_EQ(Apos(QStringLiteral("Imposto de renda retido na fonte (IRRF)"), 4).value(1), c.baseIrrfDecimo);
        for (const QString &t : textos)
            EXPECT_FALSE(t.startsWith(QStringLiteral("Atenção"))) << t.toStdString();
        // the INSS side stays the salary's
        EXPECT_EQ(Apos(QStringLiteral("Contribuição previdenciária do empregado (INSS)"), 4).value(3), "100,00");
    }
}

TEST_P(DocumentosESocial, DAEDecimoDeduzSalarioFamiliaSemLimite)
{
    Item(2024, 12, 22,
         {{"Vr_Base_INSS", 750.0}, {"Vr_Base_FGTS", 750.0}, {"Vr_INSS_Empregado", 100.0},
          {"Vr_INSS_Empregador", 80.0}, {"Vr_FGTS", 60.0}, {"Vr_Salario_Familia", 150.0},
          {"Dt_Vencimento_INSS", QDate(2024, 12, 20)}, {"Dt_Vencimento_SAT", QDate(2024, 12, 19)},
          {"Dt_Vencimento_IRRF", QDate(2024, 12, 18)}, {"Dt_Vencimento_FGTS", QDate(2025, 1, 7)}});
    Recompoe(2024, 12);
    const QString r = rave->eSocial_DAE_Decimo("7", "2", "2024", "12", QString(), true, false, true, false, 0);
    EXPECT_EQ(r, Documentos() + QStringLiteral("2024_12_Espelho_DAE_Decimo_7_JoseSantos.pdf"));
    // the FGTS goes with the December salary DAE, out of this total
    EXPECT_EQ(Apos(QStringLiteral("Subtotal"), 1), QStringList{"180,00"});
    EXPECT_EQ(Apos(QStringLiteral("(-) Dedução do salário-família"), 1), QStringList{"150,00"});
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"30,00"});
    // each line's due date as the row holds it, the document's the INSS one;
    // the bases in the 13th column
    EXPECT_EQ(Apos(QStringLiteral("Contribuição previdenciária do empregado (INSS)"), 4).value(2), " 20/12/2024 ");
    EXPECT_EQ(Apos(QStringLiteral("Contribuição previdenciária patronal (CP patronal)"), 4).value(2),
              " 20/12/2024 ");
    EXPECT_EQ(Apos(QStringLiteral("Seguro contra acidentes do trabalho (GILRAT)"), 4).value(2), " 19/12/2024 ");
    EXPECT_EQ(Apos(QStringLiteral("Imposto de renda retido na fonte (IRRF)"), 4).value(2), " 18/12/2024 ");
    EXPECT_EQ(Apos(QStringLiteral("Pagar este documento até"), 1), QStringList{"20/12/2024"});
    EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4), QStringList({"0,00", "750,00", "DAE 12/2024", "60,00"}));
    const QString emDezembro = QStringLiteral("Obs.: FGTS sobre a 2ª parcela do Décimo recolhido no DAE da "
                                              "competência dezembro/2024 (Salários), fora do total deste documento.");
    EXPECT_TRUE(textos.contains(emDezembro));
    EXPECT_TRUE(textos.contains(QStringLiteral("Espelho - Empregador Doméstico - Décimo")));

    // a second instalment paid in November: its FGTS goes with December too
    dm().ComandoExec("delete from Simples");
    Item(2024, 11, 22, {{"Vr_INSS_Empregado", 50.0}, {"Vr_Base_FGTS", 750.0}, {"Vr_FGTS", 60.0},
                        {"Dt_Vencimento_FGTS", QDate(2024, 12, 20)}});
    Recompoe(2024, 12);
    rave->eSocial_DAE_Decimo("7", "2", "2024", "11", QString(), false, false, true, false, 0);
    EXPECT_TRUE(textos.contains(emDezembro));
}

// The first instalment's FGTS is collected with the salary DAE of its month
// from 10/2015 on (December's too): its mirror shows the amount as
// information and asks for no payment; before the DAE the mirror keeps its
// payment wording. It says "already included" only when that DAE's row holds
// the amount; else it says which run brings the row up to date.
TEST_P(DocumentosESocial, DAEDecimoPrimeiraParcelaInformaOFGTSJaNoDAEDoMes)
{
    const QString pagar = QStringLiteral("Pagar este documento até");
    const struct
    {
        int ano, mes;
        const char *competencia; // of the salary DAE holding the FGTS; "" for a DAE to pay
        bool linhaDoMes;         // the month's DAE row rebuilt with it
    } casos[] = {
        {2026, 11, "novembro/2026", true}, {2015, 10, "outubro/2015", true}, {2015, 9, "", true},
        {2026, 12, "dezembro/2026", true},
        // the month's row stored without it
        {2026, 11, "novembro/2026", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.ano) + (c.linhaDoMes ? "" : " sem a linha"));
        dm().ComandoExec("delete from Simples");
        Item(c.ano, c.mes, 21,
             {{"Vr_Base_FGTS", 1061.16}, {"Vr_FGTS", 84.89}, {"Vr_Ic_FGTS", 33.96},
              {"Dt_Vencimento_FGTS", QDate(c.ano, c.mes, 7).addMonths(1)}});
        if (c.linhaDoMes)
            Recompoe(c.ano, c.mes);
        rave->eSocial_DAE_Decimo("7", "1", QString::number(c.ano), QString::number(c.mes), QString(), false,
                                 false, true, false, 0);
        const QString competencia = QString::fromLatin1(c.competencia);
        // the amount stays visible either way
        EXPECT_TRUE(textos.contains(QStringLiteral("R$ 118,85"))) << textos.join('|').toStdString();
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4).value(3), QStringLiteral("84,89"));
        if (competencia.isEmpty()) {
            EXPECT_EQ(Apos(pagar, 1), QStringList{DataTexto(QDate(c.ano, c.mes, 7).addMonths(1))});
            EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"118,85"});
            continue;
        }
        for (const QString &t : textos)
            EXPECT_FALSE(t.contains(QStringLiteral("Pagar")) || t.contains(QStringLiteral("a recolher")))
                << t.toStdString();
        if (!c.linhaDoMes) {
            for (const QString &t : textos)
                EXPECT_FALSE(t.contains(QStringLiteral("Já incluído")) || t.contains(QStringLiteral("já incluído")) ||
                             t.contains(QStringLiteral("já recolhido")))
                    << t.toStdString();
            EXPECT_EQ(Apos(QStringLiteral("Recolhimento"), 1),
                      QStringList{QStringLiteral("A incluir no DAE da competência ") + competencia});
            EXPECT_EQ(Apos(QStringLiteral("Total a incluir no DAE da competência ") + competencia, 1),
                      QStringList{"118,85"});
            EXPECT_TRUE(textos.contains(QStringLiteral("Obs.: FGTS sobre a 1ª parcela do Décimo recolhido no DAE da "
                                                       "competência ") +
                                        competencia +
                                        QStringLiteral(" (Salários), não em separado. Esse DAE ainda não o inclui: "
                                                       "processe novamente o salário de ") +
                                        competencia + QLatin1Char('.')))
                << textos.join('|').toStdString();
            continue;
        }
        EXPECT_EQ(Apos(QStringLiteral("Recolhimento"), 1),
                  QStringList{QStringLiteral("Já incluído no DAE da competência ") + competencia});
        EXPECT_EQ(Apos(QStringLiteral("Valor informativo"), 1), QStringList{"R$ 118,85"});
        EXPECT_EQ(Apos(QStringLiteral("Total já incluído no DAE da competência ") + competencia, 1),
                  QStringList{"118,85"});
        EXPECT_TRUE(textos.contains(QStringLiteral("Obs.: FGTS sobre a 1ª parcela do Décimo já recolhido no DAE da "
                                                   "competência ") +
                                    competencia +
                                    QStringLiteral(" (Salários). Este espelho é apenas informativo: não pague "
                                                   "este valor em separado.")));
        // the information fits its boxes as the payment wording does
        for (const double dpi : {96.0, 105.6})
            EXPECT_EQ(kvtest::TextosForaDaCaixa(documento, dpi), QStringList()) << dpi;
    }
}

// The second instalment's FGTS is collected by the December salary DAE of
// the year: the 13th mirror shows it apart and asks only for the INSS.
TEST_P(DocumentosESocial, DAEDecimoSegundaParcelaDeixaOFGTSAoDAEDeDezembro)
{
    for (const int mes : {12, 11}) {
        SCOPED_TRACE(mes);
        dm().ComandoExec("delete from Simples");
        Item(2026, mes, 22,
             {{"Vr_Base_INSS", 1061.16}, {"Vr_INSS_Empregado", 79.59}, {"Vr_INSS_Empregador", 84.89},
              {"Vr_Base_SAT", 1061.16}, {"Vr_SAT", 8.49}, {"Vr_Base_FGTS", 1061.16}, {"Vr_FGTS", 84.89},
              {"Vr_Ic_FGTS", 33.96}, {"Dt_Vencimento_INSS", QDate(2026, 12, 18)},
              {"Dt_Vencimento_FGTS", QDate(2027, 1, 7)}});
        Recompoe(2026, 12);
        rave->eSocial_DAE_Decimo("7", "2", "2026", QString::number(mes), QString(), false, false, true, false, 0);
        EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4), (QStringList{"0,00", "1.061,16", "DAE 12/2026", "84,89"}));
        EXPECT_EQ(Apos(QStringLiteral("Indenização compensatória do FGTS (3,2%)"), 4).value(2), "DAE 12/2026");
        EXPECT_EQ(Apos(QStringLiteral("Subtotal"), 1), QStringList{"172,97"});
        EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"172,97"});
        EXPECT_EQ(Apos(QStringLiteral("Pagar este documento até"), 1), QStringList{"18/12/2026"});
        EXPECT_TRUE(textos.contains(QStringLiteral("Obs.: FGTS sobre a 2ª parcela do Décimo recolhido no DAE da "
                                                   "competência dezembro/2026 (Salários), fora do total deste "
                                                   "documento.")))
            << textos.join('|').toStdString();
        for (const double dpi : {96.0, 105.6})
            EXPECT_EQ(kvtest::TextosForaDaCaixa(documento, dpi), QStringList()) << dpi;
    }
    // the December salary DAE is where it is paid, whichever run came first:
    // the row holds it alone, then with the salary's
    rave->eSocial_DAE_Salario("7", "2026", "12", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4), (QStringList{"0,00", "1.061,16", " 07/01/2027 ", "84,89"}));
    EXPECT_EQ(Apos(QStringLiteral("Total a recolher"), 1), QStringList{"118,85"});
    Insere(dm(), "Pagm_Sal", {{"Matricula", 7}, {"Ano", 2026}, {"Mes", 12}, {"Salario", 1500.0},
                              {"Base_FGTS", 1500.0}});
    Recompoe(2026, 12);
    rave->eSocial_DAE_Salario("7", "2026", "12", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4), (QStringList{"1.500,00", "1.061,16", " 07/01/2027 ", "204,89"}));
    EXPECT_EQ(Apos(QStringLiteral("Indenização compensatória do FGTS (3,2%)"), 4).value(3), "81,96");
}

// ---- termination mirrors ----------------------------------------------------------------------------

TEST_P(DocumentosESocial, DAERescisaoSemFGTSComVencimentoDoItem32)
{
    Rescisao(QDate(2024, 3, 20), QStringLiteral("02 Despedida sem justa causa, pelo empregador"));
    Item(2024, 3, 31, {{"Vr_Base_INSS", 1500.0}, {"Vr_INSS_Empregado", 112.5}, {"Vr_INSS_Empregador", 120.0},
                       {"Vr_FGTS", 120.0}, {"Vr_Salario_Familia", 10.0}});
    Item(2024, 3, 32, {{"Vr_Base_INSS", 1000.0}, {"Vr_INSS_Empregado", 75.0}, {"Vr_INSS_Empregador", 80.0},
                       {"Vr_FGTS", 80.0}, {"Vr_Ic_FGTS", 32.0}, {"Vr_Salario_Familia", 20.0},
                       {"Dt_Vencimento_INSS", QDate(2024, 4, 5)}, {"Dt_Vencimento_FGTS", QDate(2024, 3, 28)}});
    Item(2024, 3, 33, {{"Vr_INSS_Empregado", 10.0}, {"Vr_Salario_Familia", 40.0}});
    Item(2024, 3, 34, {{"Vr_Base_INSS", 375.0}, {"Vr_INSS_Empregado", 28.13}, {"Vr_INSS_Empregador", 30.0}});
    const QString r = rave->eSocial_DAE_Rescisao("7", "20/03/2024", QString(), true, false, true, false, 0);
    EXPECT_EQ(r, Documentos() + QStringLiteral("2024_03_Espelho_DAE_Rescisao_7_JoseSantos.pdf"));
    EXPECT_EQ(textos.count(QStringLiteral(" 05/04/2024 ")), 6);
    EXPECT_EQ(Apos(QStringLiteral("Contribuição previdenciária do empregado (INSS)"), 4),
              QStringList({"2.500,00", "375,00", " 05/04/2024 ", "225,63"}));
    EXPECT_EQ(Apos(QStringLiteral("FGTS (8%)"), 4), QStringList({"0,00", "0,00", " 05/04/2024 ", "0,00"}));
    EXPECT_EQ(Apos(QStringLiteral("Indenização compensatória do FGTS (3,2%)"), 4).value(3), "0,00");
    // family allowance of items 31 and 32 only
    EXPECT_EQ(Apos(QStringLiteral("(-) Dedução do salário-família"), 1), QStringList{"30,00"});
    EXPECT_TRUE(textos.contains(QStringLiteral("Espelho - Empregador Doméstico - Rescisão")));

    // without item 32: due dates of two blanks; without a termination: nothing
    dm().ComandoExec("delete from Simples where Id_Referencia = 32");
    rave->eSocial_DAE_Rescisao("7", "20/03/2024", QString(), false, false, true, false, 0);
    EXPECT_EQ(textos.count(QStringLiteral("  ")), 6);
    dm().ComandoExec("delete from Rescisao");
    textos.clear();
    EXPECT_EQ(rave->eSocial_DAE_Rescisao("7", "20/03/2024", QString(), true, false, true, false, 0), QString());
    EXPECT_TRUE(textos.isEmpty());
    EXPECT_EQ(rave->eSocial_DAE_GuiaRescisoria("7", "20/03/2024", QString(), true, false, true, false, 0), QString());
    EXPECT_EQ(rave->eSocial_Verbas_Rescisorias("7", QString(), true, false, true, false, 0), "vazio");
}

TEST_P(DocumentosESocial, GuiaRescisoriaPeloMotivo)
{
    Item(2024, 3, 31, {{"Vr_Base_FGTS", 1500.0}, {"Vr_FGTS", 120.0}, {"Vr_Ic_FGTS", 48.0}});
    Item(2024, 3, 32, {{"Vr_Base_FGTS", 1000.0}, {"Vr_FGTS", 80.0}, {"Vr_Ic_FGTS", 32.0},
                       {"Dt_Vencimento_FGTS", QDate(2024, 3, 28)}});
    Item(2024, 3, 33, {{"Vr_Base_FGTS", 1500.0}, {"Vr_FGTS", 120.0}, {"Vr_Ic_FGTS", 48.0}});
    Item(2024, 3, 34, {{"Vr_Base_FGTS", 375.0}, {"Vr_FGTS", 30.0}, {"Vr_Ic_FGTS", 12.0}});
    struct TCaso
    {
        const char *motivo;
        double debitoIndenizacao;
        QStringList rescisao, verbas, decimo, total;
    };
    const QStringList zeros = {"0,00", "0,00", "0,00", "0,00"};
    const QStringList cheio[] = {{"2.500,00", "200,00", "80,00", "280,00"},
                                 {"1.500,00", "120,00", "48,00", "168,00"},
                                 {"375,00", "30,00", "12,00", "42,00"},
                                 {"4.375,00", "350,00", "140,00", "490,00"}};
    const TCaso casos[] = {
        {"07 Rescisão contratual a pedido do empregado", 0, zeros, zeros, zeros, zeros},
        {"01 Despedida por justa causa, pelo empregador", 0, zeros, zeros, zeros, zeros},
        {"04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", 0, zeros, zeros,
         zeros, zeros},
        {"10 Rescisão do contrato de trabalho por falecimento do empregado", 0, zeros, zeros, zeros, zeros},
        // the end of a fixed term: the 3,2 % is collected (the employer moves it)
        {"06 Extinção normal do contrato de trabalho por prazo determinado", 0, cheio[0], cheio[1], cheio[2],
         cheio[3]},
        {"02 Despedida sem justa causa, pelo empregador", 0, cheio[0], cheio[1], cheio[2], cheio[3]},
        // older wordings: the early end by the one who indemnifies it
        {"Rescisão antecipada", 300, zeros, zeros, zeros, zeros},
        {"Resc. Antecip.", 300, zeros, zeros, zeros, zeros},
        {"Rescisão antecipada", 0, cheio[0], cheio[1], cheio[2], cheio[3]},
        {"A pedido", 0, zeros, zeros, zeros, zeros},
        {"Fim de contrato", 0, cheio[0], cheio[1], cheio[2], cheio[3]},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.motivo);
        Rescisao(QDate(2024, 3, 20), QString::fromUtf8(c.motivo), {{"Deb_Indeniz", c.debitoIndenizacao}});
        const QString r = rave->eSocial_DAE_GuiaRescisoria("7", "20/03/2024", QString(), true, false, true, false, 0);
        EXPECT_EQ(r, Documentos() + QStringLiteral("2024_03_Espelho_DAE_GuiaRescisoria_7_JoseSantos.pdf"));
        EXPECT_EQ(tituloPreview, QStringLiteral("Espelho DAE - Guia Rescisória"));
        EXPECT_EQ(Apos(QStringLiteral("Mês da rescisão e mês anterior"), 4), c.rescisao);
        EXPECT_EQ(Apos(QStringLiteral("Aviso prévio indenizado"), 4), c.verbas);
        EXPECT_EQ(Apos(QStringLiteral("13º salário"), 4), c.decimo);
        EXPECT_EQ(Apos(QStringLiteral("Total"), 4), c.total);
        EXPECT_EQ(Apos(QStringLiteral("Valor a Recolher"), 1), QStringList{"R$ " + c.total.value(3)});
        // a due date only for what the guide collects
        EXPECT_EQ(Apos(QStringLiteral("Vencimento"), 1),
                  QStringList{c.total == zeros ? QStringLiteral("  ") : QStringLiteral(" 28/03/2024 ")});
    }
}

TEST_P(DocumentosESocial, VerbasRescisoriasAPartirDe08032016)
{
    Rescisao(QDate(2016, 3, 7), QStringLiteral("02 Despedida sem justa causa, pelo empregador"),
             {{"Vlr_Salario", 1500.0}});
    EXPECT_EQ(rave->eSocial_Verbas_Rescisorias("7", QString(), true, false, true, false, 0), "vazio");

    // Tuesday 08/03/2016, notice indemnified, no notice record
    Rescisao(QDate(2016, 3, 8), QStringLiteral("02 Despedida sem justa causa, pelo empregador"),
             {{"Vlr_Salario", 1000.0}, {"Vr_Salario_Ant", 500.0}, {"Vlr_Fer_Pro", 900.0}, {"Vlr_Ad_Fer_Pro", 300.0},
              {"INSS_Emp_Inden", 112.5}, {"Imposto_Renda", 7.0}});
    Item(2016, 3, 31, {{"Vr_Base_FGTS", 500.0}, {"Vr_FGTS", 40.0}, {"Vr_Ic_FGTS", 16.0}});
    Item(2016, 3, 32, {{"Vr_Base_FGTS", 1000.0}, {"Vr_FGTS", 80.0}, {"Vr_Ic_FGTS", 32.0}});
    const QString nome = Documentos() + QStringLiteral("Espelho_Verbas_Rescisorias_7_JoseSantos");
    EXPECT_EQ(rave->eSocial_Verbas_Rescisorias("7", QString(), true, true, true, false, 0),
              nome + QStringLiteral(".pdf;") + nome + QStringLiteral(".html"));
    EXPECT_TRUE(QFile::exists(nome + QStringLiteral(".html")));
    // the items with their codes and captions, credits and debits side by side
    EXPECT_EQ(Apos(QStringLiteral("eSocial3000"), 5),
              QStringList({"Saldo de salário", "1.500,00", "eSocial5180", "Contribuição previdenciária (INSS)",
                           "112,50"}));
    EXPECT_EQ(Apos(QStringLiteral("eSocial3050"), 5),
              QStringList({"Férias proporcionais", "900,00", "eSocial5190", "Imposto de renda retido na fonte",
                           "7,00"}));
    EXPECT_EQ(Apos(QStringLiteral("eSocial3070"), 2), QStringList({"Terço constitucional de férias", "300,00"}));
    EXPECT_EQ(Apos(QStringLiteral("Total de Proventos (R$)"), 1), QStringList{"2.700,00"});
    EXPECT_EQ(Apos(QStringLiteral("Total de Descontos (R$)"), 1), QStringList{"119,50"});
    EXPECT_EQ(Apos(QStringLiteral("Valor Líquido (R$)"), 1), QStringList{"2.580,50"});
    // FGTS on the base of 1.500,00 as the collection rows of the month
    // before and of the month store it: 8 % and 3,2 %
    EXPECT_EQ(Apos(QStringLiteral("Base de Cálculo do FGTS (R$)"), 1), QStringList{"1.500,00"});
    EXPECT_EQ(Apos(QStringLiteral("FGTS 8% (R$)"), 1), QStringList{"120,00"});
    EXPECT_EQ(Apos(QStringLiteral("Indenização Compensatória 3,2% (R$)"), 1), QStringList{"48,00"});
    EXPECT_EQ(Apos(QStringLiteral("FGTS a Recolher (R$)"), 1), QStringList{"168,00"});
    // paid within ten days (Friday 18/03/2016); the notice of a year of
    // service projected from the termination date
    EXPECT_TRUE(textos.contains(QStringLiteral("Aviso: Indenizado")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Motivo: 02 Despedida sem justa causa, pelo empregador")));
    EXPECT_EQ(Apos(QStringLiteral("Data de Pagamento"), 1), QStringList{"18/03/2016"});
    EXPECT_EQ(Apos(QStringLiteral("Data Projetada do Término do Aviso"), 1), QStringList{"10/04/2016"});
    EXPECT_TRUE(rave->cdsVerbas.IsEmpty());

    const QString pdf = kvtest::LinhasSimples(kvtest::TextoPDF(nome + QStringLiteral(".pdf"))).join('\n');
    EXPECT_TRUE(pdf.contains(QStringLiteral("VERBAS RESCISÓRIAS - eSOCIAL"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("eSocial3000 Saldo de salário 1.500,00"))) << pdf.toStdString();
}

// The 13th salary's averages of overtime are 13th pay: the mirror files them
// under the 13th salary's item, beside the month's own overtime (they went
// to "Horas extras diurnas" 46,04 and "DSR" 14,01, the 13th salary 2.250,00).
TEST_P(DocumentosESocial, VerbasComAsMediasDoDecimo)
{
    Rescisao(QDate(2026, 11, 20), QStringLiteral("02 Despedida sem justa causa, pelo empregador"),
             {{"Dt_Aviso", QDate(2026, 10, 21)}, {"Vlr_Salario", 2000.0}, {"Vlr_13Sal", 2250.0},
              {"HE_Diurna_Decimo", 46.04}, {"DSR_HE_Diurna_Decimo", 14.01}, {"HE_Diurna_Rescisao", 30.0},
              {"DSR_HE_Diurna_Rescisao", 6.0}});
    rave->eSocial_Verbas_Rescisorias("7", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("eSocial3020"), 2), QStringList({"13º salário proporcional", "2.310,05"}));
    EXPECT_EQ(Apos(QStringLiteral("eSocial1100"), 2), QStringList({"Horas extras diurnas", "30,00"}));
    EXPECT_EQ(Apos(QStringLiteral("eSocial1210"), 2),
              QStringList({"Descanso semanal remunerado sobre horas extras", "6,00"}));
    EXPECT_EQ(Apos(QStringLiteral("Total de Proventos (R$)"), 1), QStringList{"4.346,05"});
}

TEST_P(DocumentosESocial, VerbasComDebitosAcimaDosCreditosEFeriasDoMes)
{
    // debits beyond the credits: the adjustment item brings the net to 0
    Rescisao(QDate(2024, 3, 20), QStringLiteral("07 Rescisão contratual a pedido do empregado"),
             {{"Dt_Aviso", QDate(2024, 2, 19)}, {"Vlr_Salario", 400.0}, {"Vlr_Pg_Aviso", 1500.0}});
    rave->eSocial_Verbas_Rescisorias("7", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("eSocial1840"), 2), QStringList({"Ajuste de saldo devedor", "1.100,00"}));
    EXPECT_EQ(Apos(QStringLiteral("Total de Proventos (R$)"), 1), QStringList{"1.500,00"});
    EXPECT_EQ(Apos(QStringLiteral("Total de Descontos (R$)"), 1), QStringList{"1.500,00"});
    EXPECT_EQ(Apos(QStringLiteral("Valor Líquido (R$)"), 1), QStringList{"0,00"});
    // a worked notice: paid the next business day (Thursday 21/03/2024), no projection
    EXPECT_TRUE(textos.contains(QStringLiteral("Aviso: Trabalhado")));
    EXPECT_EQ(Apos(QStringLiteral("Data de Pagamento"), 1), QStringList{"21/03/2024"});
    EXPECT_EQ(Apos(QStringLiteral("Data Projetada do Término do Aviso"), 1).value(0), QString());

    // vacation enjoyed in the month: pay and third credited and taken back,
    // the INSS on it credited, the cash allowance apart
    Rescisao(QDate(2024, 3, 20), QStringLiteral("07 Rescisão contratual a pedido do empregado"),
             {{"Dt_Aviso", QDate(2024, 2, 19)}, {"Vlr_Salario", 1000.0}});
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 3}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 3, 1)},
            {"Dt_Fim_Ferias", QDate(2024, 3, 10)}, {"Qt_Prevista", 10}, {"Qt_Concedida", 10}, {"Qt_Convertida", 0},
            {"Salario_Ferias", 500.0}, {"Adicional", 166.67}, {"Abono_Pec", 100.0}, {"Vlr_INSS_Emp", 50.0},
            {"Vlr_INSS_Pat", 53.33}});
    dm().SetTableValues("Ferias");
    // the termination month's collection row with the vacation in its FGTS base
    Item(2024, 3, 32, {{"Vr_Base_FGTS", 1666.67}, {"Vr_FGTS", 133.33}, {"Vr_Ic_FGTS", 53.33}});
    rave->eSocial_Verbas_Rescisorias("7", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("eSocial1910"), 2).value(1), "500,00");
    EXPECT_EQ(Apos(QStringLiteral("eSocial1920"), 2).value(1), "166,67");
    EXPECT_EQ(Apos(QStringLiteral("eSocial5183"), 2).value(1), "50,00");
    EXPECT_EQ(Apos(QStringLiteral("eSocial5030"), 2), QStringList({"Férias do mês já pagas", "666,67"}));
    EXPECT_EQ(Apos(QStringLiteral("Total de Proventos (R$)"), 1), QStringList{"1.716,67"});
    EXPECT_EQ(Apos(QStringLiteral("Total de Descontos (R$)"), 1), QStringList{"666,67"});
    EXPECT_EQ(Apos(QStringLiteral("Valor Líquido (R$)"), 1), QStringList{"1.050,00"});
    // the FGTS as the row stores it, the vacation pay and third in its base
    EXPECT_EQ(Apos(QStringLiteral("Base de Cálculo do FGTS (R$)"), 1), QStringList{"1.666,67"});
    EXPECT_EQ(Apos(QStringLiteral("FGTS a Recolher (R$)"), 1), QStringList{"186,66"});
}

TEST_P(DocumentosESocial, PagamentoNoFeriadoDoMunicipioDoEmpregador)
{
    // Monday 04/03/2024 + 10 days = Thursday 14/03/2024, a holiday of the
    // employer's municipality only
    dm().ComandoExec("update Empregdr set Id_Municipio = 3550308 where Codigo = 1");
    kvtest::Feriado(dm(), 3550308, QDate(2024, 3, 14));
    kvtest::Empregador(dm(), 2, "RJ");
    dm().ComandoExec("update Empregdr set Id_Municipio = 3304557 where Codigo = 2");
    Rescisao(QDate(2024, 3, 4), QStringLiteral("02 Despedida sem justa causa, pelo empregador"),
             {{"Vlr_Salario", 400.0}});
    rave->eSocial_Verbas_Rescisorias("7", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("Data de Pagamento"), 1), QStringList{"13/03/2024"});

    // the same day elsewhere is a business day
    dm().ComandoExec("update Empregad set Codigo = 2 where Matricula = 7");
    rave->eSocial_Verbas_Rescisorias("7", QString(), false, false, true, false, 0);
    EXPECT_EQ(Apos(QStringLiteral("Data de Pagamento"), 1), QStringList{"14/03/2024"});
}

// ---- payroll summary ----------------------------------------------------------------------------------

TEST_P(DocumentosESocial, ResumoFolhaSemMovimentoOuSemEmpregados)
{
    kvtest::Empregado(dm(), 8, 1, QDate(2020, 1, 1), 1600);
    kvtest::Empregador(dm(), 2, "RJ");
    EXPECT_EQ(rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "5", "123.456.789-01", QString(),
                                        QString(), true, true, false, 0),
              "vazio");
    EXPECT_EQ(rave->eSocial_ResumoFolha("2", "Empregador 2", "2024", "5", "", QString(), QString(), true, true,
                                        false, 0),
              QString());
    EXPECT_TRUE(textos.isEmpty());
}

TEST_P(DocumentosESocial, ResumoFolhaComFeriasETerminoNoMes)
{
    // July: salary processed with the vacation of the month, whose pay is in
    // the INSS base of reference 10
    Insere(dm(), "Ferias",
           {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 7}, {"Fracao", 1}, {"Dt_Ini_Ferias", QDate(2024, 7, 1)},
            {"Dt_Fim_Ferias", QDate(2024, 7, 30)}, {"Qt_Prevista", 30}, {"Qt_Concedida", 30}, {"Qt_Convertida", 0},
            {"Salario_Ferias", 1500.0}, {"Adicional", 500.0}, {"Vlr_INSS_Emp", 150.0}, {"Vlr_INSS_Pat", 160.0},
            {"Imposto_Renda", 12.0}});
    dm().SetTableValues("Ferias");
    Insere(dm(), "Pagm_Sal", {{"Matricula", 7}, {"Ano", 2024}, {"Mes", 7}, {"Salario", 50.0}, {"Inclui_Ferias", "1"},
                              {"Base_FGTS", 2050.0}, {"Imposto_Renda", 3.0}});
    Item(2024, 7, 10, {{"Vr_Base_INSS", 2050.0}, {"Vr_INSS_Empregado", 160.0}, {"Vr_INSS_Empregador", 164.0},
                       {"Vr_FGTS", 164.0}, {"Vr_Ic_FGTS", 65.6}, {"Vr_IRRF", 3.0}, {"Vr_Salario_Familia", 20.0}});
    // the row takes the vacation's income tax (12,00) with the salary's
    Recompoe(2024, 7);
    rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "7", "12345678901", QString(), QString(), false,
                              true, false, 0);
    EXPECT_EQ(tituloPreview, glbPastaDocumentos + QStringLiteral("2024_07_Resumo_Folha_eSocial_1_MariaConceicao"));
    // number, name, then the thirteen amounts
    EXPECT_EQ(Apos(QStringLiteral("JOSÉ DOS SANTOS"), 13),
              QStringList({"2.050,00", "0,00", "0,00", "160,00", "164,00", "0,00", "164,00", "65,60", "15,00",
                           "568,60", "20,00", "548,60", "0,00"}));
    EXPECT_TRUE(textos.contains(QStringLiteral("Empregador Doméstico: MARIA DA CONCEIÇÃO - CPF 123.456.789-01")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Julho/2024")));

    // the vacation registered after the salary was processed: its pay base is added
    dm().ComandoExec("update Pagm_Sal set Inclui_Ferias = '0'");
    dm().ComandoExec("update Simples set Vr_Base_INSS = 50 where Id_Referencia = 10");
    rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "7", "123.456.789-01", "7", QString(), false, true,
                              false, 0);
    EXPECT_EQ(Apos(QStringLiteral("JOSÉ DOS SANTOS"), 1), QStringList{"2.050,00"});
}

TEST_P(DocumentosESocial, ResumoFolhaFGTSDaRescisaoPeloMotivo)
{
    Item(2024, 3, 32, {{"Vr_Base_INSS", 1000.0}, {"Vr_INSS_Empregado", 75.0}, {"Vr_FGTS", 80.0},
                       {"Vr_Ic_FGTS", 32.0}});
    Item(2024, 3, 33, {{"Vr_FGTS", 120.0}, {"Vr_Ic_FGTS", 48.0}});
    struct TCaso
    {
        const char *motivo;
        double debitoIndenizacao;
        const char *fgts, *indenizacao;
    };
    const TCaso casos[] = {
        {"07 Rescisão contratual a pedido do empregado", 0, "200,00", "80,00"},
        {"02 Despedida sem justa causa, pelo empregador", 0, "0,00", "0,00"},
        // older wordings of an early end: the employee's when he indemnifies it
        {"Resc. Antecip.", 250, "200,00", "80,00"},
        {"Rescisão antecipada", 250, "200,00", "80,00"},
        {"Rescisão antecipada", 0, "0,00", "0,00"},
        {"Morte", 0, "200,00", "80,00"},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.motivo);
        Rescisao(QDate(2024, 3, 20), QString::fromUtf8(c.motivo), {{"Deb_Indeniz", c.debitoIndenizacao}});
        rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "3", "123.456.789-01", QString(), QString(),
                                  false, true, false, 0);
        const QStringList linha = Apos(QStringLiteral("JOSÉ DOS SANTOS"), 13);
        EXPECT_EQ(linha.value(0), "1.000,00");
        EXPECT_EQ(linha.value(3), "75,00");
        EXPECT_EQ(linha.value(6), c.fgts);
        EXPECT_EQ(linha.value(7), c.indenizacao);
    }
}

TEST_P(DocumentosESocial, ResumoFolhaPrimeiraParcelaDoDecimo)
{
    // no salary, the first instalment paid in the month: "1ª Parcela 13º"
    // shows it
    Insere(dm(), "Pg_13Sal", {{"Matricula", 7}, {"Ano", 2024}, {"Mes_Parcela_1", 6}, {"Mes_Parcela_2", 0},
                              {"Vlr_Parcela_1", 750.0}});
    Item(2024, 6, 21, {{"Vr_Base_FGTS", 750.0}, {"Vr_FGTS", 60.0}});
    Recompoe(2024, 6);
    const QString r = rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", "6", "123.456.789-01",
                                                QString(), QString(), true, true, false, 0);
    EXPECT_EQ(r, glbPastaDocumentos + QStringLiteral("2024_06_Resumo_Folha_eSocial_1_MariaConceicao.pdf"));
    EXPECT_EQ(Apos(QStringLiteral("JOSÉ DOS SANTOS"), 13).mid(0, 7),
              QStringList({"0,00", "750,00", "750,00", "0,00", "0,00", "0,00", "60,00"}));
    EXPECT_EQ(kvtest::PaginasPDF(r), 1);
    EXPECT_TRUE(rave->cdsESResumoFolha.IsEmpty());
}

// The first instalment paid in November, the second stored in December:
// November's summary still shows the first, December's shows none of it.
TEST_P(DocumentosESocial, ResumoFolhaPrimeiraParcelaDepoisDaSegunda)
{
    Insere(dm(), "Pg_13Sal", {{"Matricula", 7}, {"Ano", 2024}, {"Mes_Parcela_1", 11}, {"Mes_Parcela_2", 12},
                              {"Vlr_Parcela_1", 750.0}, {"Vlr_Parcela_2", 640.0}});
    Item(2024, 11, 21, {{"Vr_Base_FGTS", 750.0}, {"Vr_FGTS", 60.0}});
    Item(2024, 12, 22, {{"Vr_Base_INSS", 1500.0}, {"Vr_INSS_Empregado", 112.5}, {"Vr_FGTS", 60.0}});
    const struct {
        const char *mes;
        QStringList colunas;
    } casos[] = {
        {"11", {"750,00", "750,00"}},
        {"12", {"1.500,00", "0,00"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        rave->eSocial_ResumoFolha("1", "MARIA DA CONCEIÇÃO", "2024", c.mes, "123.456.789-01", QString(), QString(),
                                  false, true, false, 0);
        // "Remuneração 13º", "1ª Parcela 13º"
        EXPECT_EQ(Apos(QStringLiteral("JOSÉ DOS SANTOS"), 13).mid(1, 2), c.colunas);
    }
}

KV_INSTANCIA_DOIS_MOTORES(DocumentosESocial);

} // namespace
