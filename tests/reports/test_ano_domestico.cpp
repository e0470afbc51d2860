// A household's year typed through the processing screens, every document
// the runs print read back (pdftotext) and checked against the others and
// the stored rows, per month and per year, to the cent. A housekeeper at
// R$ 2.100,00 raised to 2.300,00 in May, 30 days of vacation from
// 14/09/2026 (paid on 11/09) and both 13th-salary instalments in November
// and December; a cook with two income-tax dependants admitted on
// 10/03/2026 at 3.000,00, overtime in April and June, two absences and the
// lost rest in July and a dismissal with the notice worked from 22/10/2026;
// a driver at 9.000,00, above the INSS ceiling, with 15 days of vacation
// from 16/07/2026 and the 13th salary's first instalment in July.
//
// What each month paid, as the payslips and the termination's receipt
// print it, is what "Resumo da Folha" and the "Extrato Anual" say; what the
// stored collection rows hold is what the DAE mirrors, the eSocial summary,
// the SEFIP and GRRF files and the FGTS worksheets (the month's and the
// termination's) give; the FGTS each payslip shows is on the DAE it names;
// and over the year the income tax and INSS the payments withheld are what
// the DAEs collect. SQLite only: the runs and documents are tested on both
// engines on their own.
#include "tests/reports/folhaTelasTeste.h"
#include "tests/reports/palavrasPDF.h"
#include "tests/reports/textoDocumento.h"

#include "foundation/kvNumeros.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTreeWidget>

namespace
{

using namespace kvtest::rotulosDAE;
using kvtest::CentavosImpressos;

// Cents of a printed amount; a text that is no amount fails the test.
qint64 Centavos(const QString &texto)
{
    const auto c = CentavosImpressos(texto);
    EXPECT_TRUE(c.has_value()) << "\"" << texto.toStdString() << "\" não é um valor";
    return c.value_or(0);
}

QString Reais(qint64 centavos)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(centavos) / 100.0, 'f', 2);
}

constexpr int EMPREGADA = 1, COZINHEIRO = 2, MOTORISTA = 3;

class AnoDomestico : public kvtest::TesteFolhaTelas
{
protected:
    void SetUp() override
    {
        TesteFolhaTelas::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().ComandoExec("update Empregdr set CEI = '12.345.67890/12', Logradouro = 'Rua das Flores, 100', "
                         "Bairro = 'Centro', CEP = '01310100', Cidade = 'São Paulo', DDD = '11', "
                         "Telefone = '3333-4444' where Codigo = 1");
        const struct {
            int matricula;
            QDate admissao;
            double salario;
        } empregados[] = {{EMPREGADA, QDate(2025, 3, 2), 2100},
                          {COZINHEIRO, QDate(2026, 3, 10), 3000},
                          {MOTORISTA, QDate(2025, 6, 2), 9000}};
        for (const auto &e : empregados) {
            Empregado(e.matricula, e.admissao, e.salario, e.admissao);
            dm().ComandoExec("update Empregad set PIS_PASEP = ?, Dt_Nascimento = '1980-05-15', "
                             "CTPS = '1234567;00012;SP' where Matricula = ?",
                             {Pis(e.matricula), e.matricula});
        }
        kvtest::HistoricoSalario(dm(), EMPREGADA, QDate(2026, 5, 1), 2300);
        dm().ComandoExec("update Empregad set Salario = 2300 where Matricula = ?", {EMPREGADA});
        dm().ComandoExec("update Empregad set Dep_IR = 2 where Matricula = ?", {COZINHEIRO});
        kvtest::DependenteLinha(dm(), COZINHEIRO, 1, "S", QDate(), "N", QDate());
        kvtest::DependenteLinha(dm(), COZINHEIRO, 2, "S", QDate(), "N", QDate());
        // 15 and 10 overtime hours at 50 %, their rest-day shares
        kvtest::HoraExtraValores(dm(), COZINHEIRO, QDate(2026, 4, 15), "D", 15, 50, 0, 204.55, 51.20);
        kvtest::HoraExtraValores(dm(), COZINHEIRO, QDate(2026, 6, 17), "D", 10, 50, 0, 136.36, 34.09);
    }
    static QString Pis(int matricula) { return QString::number(matricula).repeated(11); }

    // Keeps each PDF of a run under its employee and month.
    void Guarda(const QStringList &lista, int mes)
    {
        for (const QString &d : lista)
            if (d.endsWith(QStringLiteral(".pdf")))
                for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA})
                    if (d.contains(QStringLiteral("Empregado%1").arg(m)))
                        documentosDe[{m, mes}] << d;
    }
    // The employee's PDF of the month whose name holds `parte`.
    QString Documento(int matricula, int mes, const QString &parte) const
    {
        for (const QString &d : documentosDe.value({matricula, mes}))
            if (d.contains(parte))
                return d;
        return QString();
    }

    // "Pagamento de Salários" of the month for every employee, with the
    // payslips.
    void Salarios(int mes)
    {
        TfProcessarSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edAno, QStringLiteral("2026"), tela.edMes);
        Digita(tela.edMes, QString::number(mes), tela.edMatricula);
        tela.chkEmpregadoCorrente->setChecked(false);
        tela.chkContrachequeGeral->setChecked(true);
        tela.chkPDF->setChecked(true);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        const QString log = tela.memProcessamento->toPlainText();
        EXPECT_TRUE(log.contains(QStringLiteral("Processamento concluído!"))) << log.toStdString();
        Guarda(Documentos(tela.listDocumentos), mes);
    }

    // The year as the household typed it, month by month.
    void Ano()
    {
        resposta = mrYes;
        // the vacation's documents under the month of its payment day
        auto ferias = [&](int matricula, const QString &inicio, int dias, int mesPagamento) {
            Ferias(matricula, inicio, dias);
            Guarda(documentosFerias, mesPagamento);
        };
        auto decimo = [&](int matricula, int mes, bool primeira) {
            Decimo(matricula, 2026, mes, primeira);
            Guarda(documentosDecimo, mes);
        };
        for (int mes = 1; mes <= 12; ++mes) {
            if (mes == 7) {
                // Tuesday 07/07 and the day after, the week's Sunday lost
                Faltas(COZINHEIRO, QDate(2026, 7, 7), 1);
                ferias(MOTORISTA, QStringLiteral("16/07/2026"), 15, 7);
                decimo(MOTORISTA, 7, true);
            }
            if (mes == 9)
                ferias(EMPREGADA, QStringLiteral("14/09/2026"), 30, 9);
            if (mes == 11) {
                // dismissal with the notice worked
                QDate rescisao;
                const QStringList documentos =
                    RescisaoComAvisoTrabalhado(COZINHEIRO, "02", QStringLiteral("22/10/2026"), rescisao);
                Guarda(documentos, rescisao.month());
                decimo(EMPREGADA, 11, true);
            }
            if (mes == 12)
                for (int m : {EMPREGADA, MOTORISTA})
                    decimo(m, 12, false);
            Salarios(mes);
        }
    }

    QMap<QPair<int, int>, QStringList> documentosDe;
};

// ---- reading the documents ----------------------------------------------------------------------

// What a payslip or the termination's term paid, as printed.
struct TPago {
    qint64 Liquido = 0, INSS = 0, IRRF = 0, BaseFGTS = 0, FGTS = 0;
    QString ObsFGTS;
};

TPago LePago(const QStringList &linhas)
{
    TPago p;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &l = linhas.at(i);
        auto ultimo = [&] { return Centavos(l.section(QLatin1Char(' '), -1)); };
        if (l == QStringLiteral("Valor Líquido") && i + 1 < linhas.size() &&
            linhas.at(i + 1).startsWith("R$ "))
            p.Liquido = Centavos(linhas.at(i + 1));
        else if (l.startsWith(QStringLiteral("TOTAL BRUTO TOTAL DE DEDUÇÕES VALOR LÍQUIDO")) &&
                 i + 1 < linhas.size())
            p.Liquido = Centavos(linhas.at(i + 1).section(QLatin1Char(' '), -1));
        else if (l.startsWith(QStringLiteral("Contribuição para o INSS")))
            p.INSS += ultimo();
        else if (l.startsWith(QStringLiteral("Compensação de Provisão de INSS")))
            p.INSS -= ultimo();
        else if (l.startsWith(QStringLiteral("Imposto de Renda")))
            p.IRRF += ultimo();
        else if (l.startsWith(QStringLiteral("Salário Base ")) && i + 1 < linhas.size()) {
            // the bases: salary, INSS, FGTS base, FGTS, IRRF base
            p.BaseFGTS = Centavos(linhas.at(i + 1).split(QLatin1Char(' ')).value(2));
            p.FGTS = Centavos(linhas.at(i + 1).split(QLatin1Char(' ')).value(3));
            if (i + 2 < linhas.size() && linhas.at(i + 2).startsWith(QStringLiteral("FGTS recolhido")))
                p.ObsFGTS = linhas.at(i + 2);
        }
    }
    return p;
}

// The line of an employee in a summary: the amounts after "N Empregado N".
QStringList LinhaEmpregado(const QStringList &linhas, int matricula)
{
    const QString inicio = QStringLiteral("%1 Empregado %1 ").arg(matricula);
    for (const QString &l : linhas)
        if (l.startsWith(inicio))
            return l.mid(inicio.size()).split(QLatin1Char(' '));
    return {};
}

// The amount of a DAE mirror's line (its last column).
qint64 ValorLinhaDAE(const QStringList &linhas, const char *rotulo)
{
    const QString r = QString::fromUtf8(rotulo) + QLatin1Char(' ');
    for (const QString &l : linhas)
        if (l.startsWith(r))
            return Centavos(l.section(QLatin1Char(' '), -1));
    ADD_FAILURE() << "sem " << rotulo;
    return 0;
}

// "07/2026" of "julho/2026" in a note.
const char *const MESES[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// ---- the year ----------------------------------------------------------------------------------

// The year's documents, each month and the whole year.
TEST_P(AnoDomestico, DocumentosDoAnoConferem)
{
    Ano();
    ASSERT_FALSE(HasFailure());

    // every month and employee: what the payslips and the term paid is what
    // the payroll summary and the annual statement say was paid
    QMap<int, qint64> liquidoAno, inssAno, irrfAno;
    QMap<int, QList<QMap<QString, QString>>> extratos;
    const QStringList titulosExtrato = {"Mês",
                                        "Origem",
                                        "Salário",
                                        "Bonificações",
                                        "Horas Extras",
                                        "Adicional Noturno",
                                        "Salário-Família",
                                        "Reposição INSS",
                                        "Isentos",
                                        "INSS",
                                        "IRRF",
                                        "Faltas",
                                        "Outros Descontos"};
    QMap<int, QStringList> textoExtrato;
    for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA}) {
        const QString pdf =
            rave.ExtratoAnual(QString::number(m), "2026", "", QString(), false, true, false, false, 0);
        extratos[m] = kvtest::LinhasTabelaPDF(kvtest::PalavrasPDF(pdf), titulosExtrato,
                                              QRegularExpression(QStringLiteral("^\\d\\d/2026$")));
        textoExtrato[m] = kvtest::LinhasSimples(kvtest::TextoPDF(pdf));
    }
    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        const QStringList resumo = kvtest::LinhasSimples(kvtest::TextoPDF(rave.ResumoFolha(
            "1", "Empregador 1", "2026", QString::number(mes), "", "", "", true, false, false, 0)));
        for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA}) {
            SCOPED_TRACE(m);
            qint64 liquido = 0, inss = 0, irrf = 0;
            int pagamentos = 0;
            for (const QString &d : documentosDe.value({m, mes}))
                if (d.contains(QStringLiteral("ContrachequeGeral_")) ||
                    d.contains(QStringLiteral("Termo_Rescisao"))) {
                    const TPago p = LePago(kvtest::LinhasSimples(kvtest::TextoPDF(d)));
                    liquido += p.Liquido;
                    inss += p.INSS;
                    irrf += p.IRRF;
                    ++pagamentos;
                }
            // Salário, INSS, IRRF, Créditos, Débitos, Líquido
            const QStringList linha = LinhaEmpregado(resumo, m);
            EXPECT_EQ(linha.isEmpty(), pagamentos == 0) << resumo.join('\n').toStdString();
            if (pagamentos == 0)
                continue;
            EXPECT_EQ(linha.value(5), Reais(liquido)) << resumo.join('\n').toStdString();
            EXPECT_EQ(linha.value(1), Reais(inss));
            EXPECT_EQ(linha.value(2), Reais(irrf));
            EXPECT_EQ(Centavos(linha.value(3)) - Centavos(linha.value(4)), liquido);
            // the statement's lines of the month
            qint64 creditos = 0, debitos = 0, inssExtrato = 0, irrfExtrato = 0;
            for (const auto &l : extratos.value(m)) {
                if (l.value("Mês") != QStringLiteral("%1/2026").arg(mes, 2, 10, QLatin1Char('0')))
                    continue;
                for (const char *c : {"Salário", "Bonificações", "Horas Extras", "Adicional Noturno",
                                      "Salário-Família", "Reposição INSS", "Isentos"})
                    creditos += l.value(c).isEmpty() ? 0 : Centavos(l.value(c));
                for (const char *c : {"INSS", "IRRF", "Faltas", "Outros Descontos"})
                    debitos += l.value(c).isEmpty() ? 0 : Centavos(l.value(c));
                inssExtrato += l.value("INSS").isEmpty() ? 0 : Centavos(l.value("INSS"));
                irrfExtrato += l.value("IRRF").isEmpty() ? 0 : Centavos(l.value("IRRF"));
            }
            EXPECT_EQ(Reais(creditos - debitos), Reais(liquido));
            EXPECT_EQ(Reais(creditos), linha.value(3));
            EXPECT_EQ(Reais(inssExtrato), Reais(inss));
            EXPECT_EQ(Reais(irrfExtrato), Reais(irrf));
            liquidoAno[m] += liquido;
            inssAno[m] += inss;
            irrfAno[m] += irrf;
        }
    }

    // the year: the statement's net is the months' paid, and the INSS and
    // income tax the payments withheld are what the DAEs collected
    for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA}) {
        SCOPED_TRACE(m);
        pdf = textoExtrato.value(m);
        EXPECT_EQ(Apos(QStringLiteral("Total Geral")).value(2), Reais(liquidoAno.value(m)));
        const qint64 inss = Centavos(Apos(QStringLiteral("Contribuição previdenciária oficial (INSS) desses "
                                                         "rendimentos"))
                                         .value(0)) +
                            Centavos(Apos(QStringLiteral("INSS sobre o 13º salário")).value(0));
        const qint64 irrf =
            Centavos(Apos(QStringLiteral("Imposto de renda retido na fonte desses rendimentos")).value(0)) +
            Centavos(Apos(QStringLiteral("Imposto de renda retido sobre o 13º salário")).value(0));
        EXPECT_EQ(Reais(inss), Reais(inssAno.value(m)));
        EXPECT_EQ(Reais(irrf), Reais(irrfAno.value(m)));
        const double inssDAE = dm().ComandoSelectDbl(
            "select coalesce(sum(Vr_INSS_Empregado), 0) from Simples where Matricula = ? and Ano = 2026",
            {m});
        const double irrfDAE = dm().ComandoSelectDbl(
            "select coalesce(sum(Vr_IRRF), 0) from Simples where Matricula = ? and Ano = 2026", {m});
        EXPECT_EQ(Reais(inss), Valor(inssDAE));
        EXPECT_EQ(Reais(irrf), Valor(irrfDAE));
    }

    // Every month's DAE mirror prints its stored row, and the eSocial
    // summary the same; the FGTS each payslip shows is collected by the DAE
    // it names and no other (the salary's by its month's, the 13th salary's
    // by the one its note gives, the vacation's share of each month by that
    // month's); the summary's remuneration is the pay, the termination's
    // 13th salary under the 13th's column; December's note says what the
    // 13th salary's DAE takes of the total. The term's FGTS is the guide's.
    static const std::pair<const char *, const char *> LINHAS_DAE[] = {
        {INSS, "Vr_INSS_Empregado"}, {PATRONAL, "Vr_INSS_Empregador"}, {GILRAT, "Vr_SAT"},
        {FGTS, "Vr_FGTS"},           {COMPENSATORIO, "Vr_Ic_FGTS"},    {IRRF, "Vr_IRRF"}};
    // the FGTS (and its base) each month's DAE collects of a payslip's note
    QMap<QPair<int, int>, qint64> fgtsAnotado, baseAnotada;
    static const QRegularExpression parteFerias(QStringLiteral("(\\d\\d)/2026: R\\$ ([\\d.]+,\\d\\d)"));
    for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA})
        for (int mes = 1; mes <= 12; ++mes)
            for (const QString &d : documentosDe.value({m, mes})) {
                if (!d.contains(QStringLiteral("ContrachequeGeral_Decimo_")) &&
                    !d.contains(QStringLiteral("ContrachequeGeral_Ferias_")))
                    continue;
                const QStringList linhas = kvtest::LinhasSimples(kvtest::TextoPDF(d));
                const QString texto = linhas.join(QLatin1Char(' '));
                const TPago p = LePago(linhas);
                if (d.contains(QStringLiteral("_Decimo_"))) {
                    int mesDAE = 0;
                    for (int k = 0; k < 12; ++k)
                        if (texto.contains(QStringLiteral("FGTS recolhido no DAE da competência %1/2026")
                                               .arg(QString::fromUtf8(MESES[k]))))
                            mesDAE = k + 1;
                    EXPECT_NE(mesDAE, 0) << texto.toStdString();
                    fgtsAnotado[{m, mesDAE}] += p.FGTS;
                    baseAnotada[{m, mesDAE}] += p.BaseFGTS;
                } else {
                    qint64 soma = 0;
                    for (auto it = parteFerias.globalMatch(texto); it.hasNext();) {
                        const QRegularExpressionMatch c = it.next();
                        soma += Centavos(c.captured(2));
                    }
                    EXPECT_GT(soma, 0) << texto.toStdString();
                    EXPECT_EQ(Reais(soma), Reais(p.FGTS)) << texto.toStdString();
                }
            }

    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        // the SEFIP file and the FGTS worksheet of the month, from their screens
        const QList<QByteArray> sefip = Arquivo<TfGerarSEFIP2>(2026, mes).split('\n');
        const kvtest::TPlanilhaLida planilha = Planilha(2026, mes);
        ASSERT_TRUE(planilha.Aberta);
        // the employee's remuneration and 13th salary in record 30
        auto sefipDe = [&](int m) -> QStringList {
            for (const QByteArray &r : sefip)
                if (r.startsWith("30") && r.mid(32, 11) == Pis(m).toLatin1())
                    return {Reais(r.mid(167, 15).toLongLong()), Reais(r.mid(182, 15).toLongLong())};
            return {};
        };
        const QStringList resumo = kvtest::LinhasSimples(
            kvtest::TextoPDF(rave.eSocial_ResumoFolha("1", "Empregador 1", "2026", QString::number(mes),
                                                      "12345678909", "", "", true, false, false, 0)));
        QMap<int, qint64> somaResumo;
        qint64 fgtsGuia = 0;
        for (int m : {EMPREGADA, COZINHEIRO, MOTORISTA}) {
            SCOPED_TRACE(m);
            const QString espelho = Documento(m, mes, QStringLiteral("_Espelho_DAE_Salario_"));
            const QString rescisao = Documento(m, mes, QStringLiteral("_Espelho_DAE_Rescisao_"));
            if (espelho.isEmpty() && rescisao.isEmpty())
                continue;
            // "Remuneração Mensal", "Remuneração 13º" … "FGTS" (6), "Indenização
            // FGTS" (7), "IRRF" (8), "A Recolher" (11)
            const QStringList linha = LinhaEmpregado(resumo, m);
            ASSERT_EQ(linha.size(), 13) << resumo.join('\n').toStdString();
            if (!rescisao.isEmpty()) {
                // the termination's DAE; the month's pay and the 13th salary
                // are the stored items'
                const QStringList dae = kvtest::LinhasSimples(kvtest::TextoPDF(rescisao));
                pdf = dae;
                EXPECT_EQ(linha.value(11), Apos(QStringLiteral("Total a recolher")).value(0));
                for (int k : {3, 4, 6})
                    somaResumo[k] += Centavos(linha.value(k));
                // a base of the termination's stored items
                auto base = [&](const char *coluna, const char *itens) {
                    return Valor(dm().ComandoSelectDbl(
                        QStringLiteral("select coalesce(sum(%1), 0) from Simples where Matricula = ? "
                                       "and Ano = 2026 and Mes = ? and Id_Referencia in (%2)")
                            .arg(QLatin1String(coluna), QLatin1String(itens)),
                        {m, mes}));
                };
                EXPECT_EQ(linha.value(0), base("Vr_Base_INSS", "31,32,33"));
                EXPECT_EQ(linha.value(1), base("Vr_Base_INSS", "34"));
                // the term's FGTS of the month is what the guide collects
                const QStringList termo = kvtest::LinhasSimples(
                    kvtest::TextoPDF(Documento(m, mes, QStringLiteral("Termo_Rescisao_"))));
                pdf = termo;
                const qsizetype i = termo.indexOf(
                    QRegularExpression(QStringLiteral("^Férias Vencidas.*FGTS do Mês da Rescisão.*$")));
                ASSERT_GE(i, 0) << termo.join('\n').toStdString();
                const QString fgtsTermo = termo.value(i + 1).split(QLatin1Char(' ')).value(3);
                EXPECT_TRUE(
                    termo.join(' ').contains(QStringLiteral("recolhido na guia rescisória do eSocial")))
                    << termo.join('\n').toStdString();
                pdf = kvtest::LinhasSimples(
                    kvtest::TextoPDF(Documento(m, mes, QStringLiteral("_Espelho_DAE_GuiaRescisoria_"))));
                EXPECT_EQ(fgtsTermo, Apos(QStringLiteral("Total")).value(1)) << Texto().toStdString();
                fgtsGuia += Centavos(fgtsTermo);
                // the files declare the bases of the termination's deposits
                const QStringList declarado = sefipDe(m);
                EXPECT_EQ(declarado.value(0), base("Vr_Base_FGTS", "31,32"));
                // the GRRF file: the month before, and the month with its 13th salary
                const QList<QByteArray> grrf =
                    Arquivo<TfGerarGRRF2>(2026, mes, QStringLiteral("30/11/2026")).split('\n');
                ASSERT_GE(grrf.size(), 3);
                const QByteArray r40 = grrf.at(2);
                ASSERT_TRUE(r40.startsWith("40")) << r40.toStdString();
                EXPECT_EQ(Reais(r40.mid(208, 15).toLongLong()), base("Vr_Base_FGTS", "31"));
                EXPECT_EQ(Reais(r40.mid(223, 15).toLongLong()), base("Vr_Base_FGTS", "32,34"));
                // the FGTS (GRFC) worksheet: the remunerations the GRRF file
                // declares, the deposits the rows hold and the guide collects
                const kvtest::TPlanilhaLida grfc = PlanilhaRescisao(m);
                ASSERT_TRUE(grfc.Aberta);
                const struct {
                    const char *celula;
                    QString valor;
                } celulas[] = {{"B57", Reais(r40.mid(208, 15).toLongLong())},
                               {"Q57", Reais(r40.mid(223, 15).toLongLong())},
                               {"AF57", Reais(r40.mid(238, 15).toLongLong())},
                               {"B68", base("Vr_FGTS", "31")},
                               {"Q68", base("Vr_FGTS", "32,34")},
                               {"AF68", base("Vr_FGTS", "33")}};
                for (const auto &c : celulas)
                    EXPECT_EQ(grfc.Valores.value(QLatin1String(c.celula)), c.valor) << c.celula;
                EXPECT_EQ(Reais(Centavos(grfc.Valores.value("B68")) + Centavos(grfc.Valores.value("Q68")) +
                                Centavos(grfc.Valores.value("AF68"))),
                          fgtsTermo);
                // the term's notice and 13th salary lines are the guide's bases
                AvisoEDecimoComoNoTermo(m, 2026, mes, Documento(m, mes, QStringLiteral("Termo_Rescisao_")),
                                        Documento(m, mes, QStringLiteral("_Espelho_DAE_GuiaRescisoria_")));
                const int bloco = LinhaDoBloco(planilha, Pis(m).toLatin1().constData());
                EXPECT_EQ(planilha.Celula(bloco, 46), declarado.value(0));
                EXPECT_EQ(planilha.Celula(bloco, 63), declarado.value(1));
                continue;
            }
            const QStringList dae = kvtest::LinhasSimples(kvtest::TextoPDF(espelho));
            TConsultaBanco q =
                dm().Executa("select * from Simples where Matricula = ? and Ano = 2026 and Mes = ? "
                             "and Id_Referencia = 10",
                             {m, mes});
            ASSERT_TRUE(q.next());
            const QSqlRecord r = q.record();
            q.finish();
            for (const auto &[rotulo, coluna] : LINHAS_DAE)
                EXPECT_EQ(Reais(ValorLinhaDAE(dae, rotulo)), Coluna(r, coluna)) << rotulo;
            pdf = dae;
            // with the 13th salary's own DAE of the month: its income tax and
            // what it collects (a first instalment's FGTS goes with the salary)
            qint64 irrf = ValorLinhaDAE(dae, IRRF),
                   recolher = Centavos(Apos(QStringLiteral("Total a recolher")).value(0));
            if (const QString decimo = Documento(m, mes, QStringLiteral("_Espelho_DAE_Decimo_"));
                !decimo.isEmpty()) {
                pdf = kvtest::LinhasSimples(kvtest::TextoPDF(decimo));
                irrf += ValorLinhaDAE(pdf, IRRF);
                if (NoPDF(QStringLiteral("Total a recolher")))
                    recolher += Centavos(Apos(QStringLiteral("Total a recolher")).value(0));
            }
            EXPECT_EQ(linha.value(6), Reais(ValorLinhaDAE(dae, FGTS)));
            EXPECT_EQ(linha.value(7), Reais(ValorLinhaDAE(dae, COMPENSATORIO)));
            EXPECT_EQ(linha.value(8), Reais(irrf));
            EXPECT_EQ(linha.value(11), Reais(recolher));
            // the month's FGTS: the salary payslip's and the 13th salary's
            // collected with it
            const QStringList contracheque = kvtest::LinhasSimples(
                kvtest::TextoPDF(Documento(m, mes, QStringLiteral("ContrachequeGeral_Salario_"))));
            const TPago salario = LePago(contracheque);
            EXPECT_EQ(Reais(ValorLinhaDAE(dae, FGTS)), Reais(salario.FGTS + fgtsAnotado.value({m, mes})));
            // the remuneration is the pay the FGTS is computed on, above the
            // ceiling too; the SEFIP file and the worksheet declare it, and
            // the 13th salary's base the month collects
            EXPECT_EQ(linha.value(0), Reais(salario.BaseFGTS));
            // and the 13th salary's is the instalment the month pays, above
            // the ceiling too: the whole 13th salary less the first
            // instalment, which its own month counted
            if (mes == 12)
                EXPECT_EQ(linha.value(1), Valor(dm().ComandoSelectDbl(
                                              "select Vlr_Parcela_2 + coalesce(Hora_Extra_Diurna, 0) + "
                                              "coalesce(DSR_Hora_Extra_Diurna, 0) - coalesce(Vlr_Parcela_1, 0) "
                                              "from Pg_13Sal where Matricula = ? and Ano = 2026",
                                              {m})));
            const QStringList declarado = sefipDe(m);
            EXPECT_EQ(declarado, QStringList({Reais(salario.BaseFGTS), Reais(baseAnotada.value({m, mes}))}));
            const int bloco = LinhaDoBloco(planilha, Pis(m).toLatin1().constData());
            EXPECT_EQ(planilha.Celula(bloco, 46), declarado.value(0));
            EXPECT_EQ(planilha.Celula(bloco, 63), declarado.value(1));
            for (int k : {3, 4, 6})
                somaResumo[k] += Centavos(linha.value(k));
        }
        // the worksheet's totals: the deposit of the DAEs and of the
        // termination guide, the employees' and the employer's INSS
        EXPECT_EQ(planilha.Celula(62, 114), Reais(somaResumo[6] + fgtsGuia));
        EXPECT_EQ(planilha.Celula(22, 19), Reais(somaResumo[3]));
        EXPECT_EQ(planilha.Celula(22, 2), Reais(somaResumo[4]));
        // December: the 13th salary's own DAE in the total, and how much
        if (mes == 12) {
            qint64 decimo = 0;
            for (int m : {EMPREGADA, MOTORISTA}) {
                pdf = kvtest::LinhasSimples(
                    kvtest::TextoPDF(Documento(m, 12, QStringLiteral("_Espelho_DAE_Decimo_"))));
                decimo += Centavos(Apos(QStringLiteral("Total a recolher")).value(0));
            }
            EXPECT_TRUE(resumo.join(' ').contains(
                QStringLiteral("inclui R$ %1 do Décimo Terceiro").arg(Reais(decimo))))
                << resumo.join('\n').toStdString();
        }
    }

    // July, the driver: the income tax withheld by the salary and by the
    // vacation paid in the month, each base beside its own tax
    pdf = kvtest::LinhasSimples(
        kvtest::TextoPDF(Documento(MOTORISTA, 7, QStringLiteral("_Espelho_DAE_Salario_"))));
    EXPECT_EQ(LinhaDAE(IRRF).BaseMes, QStringLiteral("—"));
    const QVariantMap ferias =
        kvtest::PrimeiraLinha(dm(),
                              "select Base_IRRF, Imposto_Renda, Dt_Pagamento from Ferias "
                              "where Matricula = ?",
                              {MOTORISTA});
    const QVariantMap salario = kvtest::PrimeiraLinha(
        dm(), "select Base_IRRF, Imposto_Renda from Pagm_Sal where Matricula = ? and Ano = 2026 and Mes = 7",
        {MOTORISTA});
    EXPECT_TRUE(Texto().simplified().contains(
        QStringLiteral(
            "salário de julho/2026: base R$ %1, IRRF R$ %2; férias pagas em %3: base R$ %4, IRRF R$ %5")
            .arg(Valor(NumeroDeValor(salario.value("BASE_IRRF"))),
                 Valor(NumeroDeValor(salario.value("IMPOSTO_RENDA"))),
                 DataTexto(DataDeValor(ferias.value("DT_PAGAMENTO"))),
                 Valor(NumeroDeValor(ferias.value("BASE_IRRF"))),
                 Valor(NumeroDeValor(ferias.value("IMPOSTO_RENDA"))))))
        << Texto().toStdString();

    // The driver's next vacation seen before it is processed: 30 days from
    // 04/01/2027 of the period not yet complete, two of them in February.
    // The contribution is capped at the ceiling, and the rate beside it is
    // the ceiling's bracket (it showed 7,50, the bracket of February's two
    // days).
    {
        TfProcessarFerias tela;
        Abre(tela);
        Digita(tela.edMatricula, QString::number(MOTORISTA), tela.edDtIniAquisic);
        Digita(tela.edDtIniAquisic, QStringLiteral("02/06/2026"), tela.edDtIniFerias);
        Digita(tela.edDtIniFerias, QStringLiteral("04/01/2027"), tela.edDtEmissao);
        QTest::mouseClick(tela.chkFeriasLivres, Qt::LeftButton);
        QTest::mouseClick(tela.btnCalcularPrevia, Qt::LeftButton);
        ASSERT_EQ(LeData(tela.edDtFimFerias->text()), QDate(2027, 2, 2));
        QString inss;
        for (int i = 0; i < tela.listContracheque->topLevelItemCount(); ++i)
            if (tela.listContracheque->topLevelItem(i)->text(0).startsWith(
                    QStringLiteral("Contribuição para o INSS")))
                inss = tela.listContracheque->topLevelItem(i)->text(2);
        const double teto = dm().ComandoSelectDbl(
            "select max(Vr_INSS_Empregado) from Simples where Matricula = ? and Id_Referencia = 10",
            {MOTORISTA});
        EXPECT_EQ(inss, Valor(teto));
        const double aliquota = dm().ComandoSelectDbl(
            "select max(Aliquota) from INSS_Faixas where Data = (select max(Data) from INSS_Faixas)");
        EXPECT_EQ(tela.lblAliqINSSEmpregado->text(), Valor(aliquota));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, AnoDomestico, ::testing::Values(TMotor::SQLite),
                         kvtest::nomeParametroMotor);

} // namespace
