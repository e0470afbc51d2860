// The averages of variable pay as a user meets them through the screens,
// on both engines, read back from the printed documents and the stored rows:
// the night premium a night caregiver's months paid reaches the vacation,
// the 13th salary (its December differences too) and the termination (CLT
// art. 142 §5, Decreto 57.155/1965 art. 2, CLT art. 487 §3), the
// termination's averages divide by the calendar months of their period, and
// each twelfth of 13th salary and of vacation the indemnified notice adds
// carries one twelfth of the salary and of the month's average (CLT art.
// 487 §1), on the term, the eSocial mirrors and the collection rows alike.
#include "tests/timesheet/escala1236Teste.h"

#include "foundation/kvDialogos.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarFerias.h"
#include "termination/uProcessarRescisao.h"

#include "components/qxRadio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

using namespace kvtest;

namespace {

class MediasTelas : public TesteEscala1236
{
protected:
    // The document of a screen's list whose name holds `parte`.
    static QString DocumentoCom(const QListWidget *lista, const QString &parte)
    {
        for (int i = 0; i < lista->count(); ++i)
            if (QFileInfo(lista->item(i)->text()).fileName().contains(parte))
                return lista->item(i)->text();
        return QString();
    }
    // The lines of a preview: "item | the next columns", blanks trimmed.
    static QStringList Linhas(const QTreeWidget *lista, int colunas)
    {
        QStringList r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QStringList c;
            for (int k = 0; k < colunas; ++k)
                c << lista->topLevelItem(i)->text(k).trimmed();
            r << c.join(QStringLiteral(" | "));
        }
        return r;
    }
    // "Pagamento de Salários" of employee 1 and a month, "Calcular adicional
    // noturno automaticamente" ticked, the general payslip in PDF when
    // `imprime`: "Processar". The preview's lines.
    QStringList Salario(int mes, int ano, bool imprime = false)
    {
        TfProcessarSalario s(nullptr, &dm());
        ativa(s);
        digita(s.edMatricula, QStringLiteral("1"));
        digita(s.edMes, QString::number(mes));
        digita(s.edAno, QString::number(ano));
        if (!s.chkCalcularAdicionalNoturno->isChecked())
            QTest::mouseClick(s.chkCalcularAdicionalNoturno, Qt::LeftButton);
        const QStringList linhas = previa(s.listContracheque);
        if (imprime)
            QTest::mouseClick(s.chkPDF, Qt::LeftButton);
        s.chkContrachequeGeral->setChecked(imprime);
        s.chkContrachequeRecibo->setChecked(false);
        s.chkGPS->setChecked(false);
        mensagens.clear();
        s.btnProcessar->click();
        EXPECT_TRUE(s.memProcessamento->toPlainText().contains(QStringLiteral("Processados: 1")))
            << mes << "/" << ano << ": " << s.memProcessamento->toPlainText().toStdString();
        if (imprime) {
            const QString contracheque =
                DocumentoCom(s.listDocumentos, QStringLiteral("ContrachequeGeral_Salario"));
            EXPECT_FALSE(contracheque.isEmpty()) << mensagens.join('|').toStdString();
            if (!contracheque.isEmpty())
                PDF(contracheque);
        }
        return linhas;
    }
    // "Rescisão de Contrato" of an employee on a date, motive 02, notice
    // "Indenizado", the automatic night premium ticked as it opens, the term
    // in PDF: "Calcular", then "Processar". The preview's lines ("item |
    // amount") under "prévia", and the lines of each document the processing
    // printed under its name: "termo", "DAE", "verbas" (the eSocial mirror
    // of the termination's pay) and "guia" (the FGTS guide).
    void Rescinde(int matricula, const QString &data, QMap<QString, QStringList> &documentos)
    {
        resposta = mrYes;
        TfProcessarRescisao r;
        ativa(r);
        digita(r.edMatricula, QString::number(matricula));
        r.edMotivo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(r.edMotivo, "02");
        ASSERT_TRUE(r.edMotivo->currentText().startsWith("02")) << r.edMotivo->currentText().toStdString();
        r.edTipo->setFocus(Qt::TabFocusReason);
        r.edTipo->setCurrentText("Indenizado");
        r.edDtRescisao->setFocus(Qt::TabFocusReason);
        digita(r.edDtRescisao, data);
        EXPECT_TRUE(r.chkCalcularAdicionalNoturno->isChecked());
        QTest::mouseClick(r.chkPDF, Qt::LeftButton);
        r.chkGerarTermoRescisao->setChecked(true);
        mensagens.clear();
        QTest::mouseClick(r.btnCalcular, Qt::LeftButton);
        documentos["prévia"] = Linhas(r.listContracheque, 2);
        QTest::mouseClick(r.btnProcessar, Qt::LeftButton);
        const std::pair<const char *, const char *> impressos[] = {{"termo", "Termo_Rescisao_"},
                                                                    {"DAE", "Espelho_DAE_Rescisao_"},
                                                                    {"verbas", "Espelho_Verbas_Rescisorias_"},
                                                                    {"guia", "Espelho_DAE_GuiaRescisoria_"}};
        for (const auto &[nome, arquivo] : impressos) {
            const QString pdfDoc = DocumentoCom(r.listDocumentos, QString::fromLatin1(arquivo));
            ASSERT_FALSE(pdfDoc.isEmpty()) << arquivo << ": " << mensagens.join('|').toStdString();
            documentos[QString::fromUtf8(nome)] = PDF(pdfDoc);
        }
    }
    // The collection row of the termination's 13th salary (item 34).
    QSqlRecord LinhaDecimoRescisao(int matricula)
    {
        return linha(QStringLiteral("select * from Simples where Matricula = %1 and Id_Referencia = 34").arg(matricula));
    }
    // Each line expected in its document.
    struct TLinhaImpressa
    {
        const char *documento, *linha;
    };
    template <std::size_t N>
    static void ConfereLinhas(const QMap<QString, QStringList> &documentos, const TLinhaImpressa (&linhas)[N])
    {
        for (const TLinhaImpressa &c : linhas)
            EXPECT_TRUE(documentos.value(QString::fromUtf8(c.documento)).contains(QString::fromUtf8(c.linha)))
                << c.documento << ": " << c.linha << "\n"
                << documentos.value(QString::fromUtf8(c.documento)).join('\n').toStdString();
    }
    double HorasPagas(int ano, int primeiro, int ultimo)
    {
        TConsultaBanco q =
            dm().Executa(QStringLiteral("select sum(Qt_Hora_Ad_Noturno) from Pagm_Sal "
                                        "where Matricula = 1 and Ano = ? and Mes >= ? and Mes <= ?"),
                         {ano, primeiro, ultimo});
        return q.next() ? NumeroDeValor(q.value(0)) : -1;
    }
};

// The premium the salary screen works out from the 12x36 schedule
// ("Calcular adicional noturno automaticamente") is stored only in the
// month's payment, and the averages read it there. Before, they read only
// the night-premium register's rows with a DSR reflection: no average at
// all.
//
// The caregiver of "Registrar Jornada 12x36" 19:00-07:00 (36 hours a week:
// R$ 2.700,00 is 15,00 an hour), admitted 02/01/2026, on shift every other
// day from then on. Every month from January to December processed with
// the automatic premium (01/2026: "Adicional Noturno (120,00 horas)
// 360,00"; 848 reduced hours January to July, 1.216 January to November,
// the vacation's days left out, 1.336 the year).
// - "Pagamento de Férias" from 03/08/2026, 30 days, before the period ends:
//   the months from its start to the one before the vacation, January to
//   July, 848 / 7 = 121,14 hours a month, 363,43 and its third (before: no
//   average; then 848 / 12 = 70,67 hours, 212,00, the months still to come
//   counted as months without premium).
// - The 13th salary's second instalment in December: 1.216 / 11 = 110,55
//   hours, 331,64 (before: 2.700,00 alone).
// - December's salary: 15 shifts, 120 hours, 360,00; the year's average,
//   1.336 / 12 = 111,33 hours, 334,00, less what the 13th paid: 0,78 hours,
//   2,36.
// - "Rescisão de Contrato" on 15/01/2027, motive 02, notice "Indenizado":
//   the notice averages February 2026 to January 2027, twelve months: the
//   1.216 hours stored and the 64 of the eight shifts of January 2027 that
//   the termination pays itself, 106,67 hours, 320,00 a month, 352,00 for
//   33 days; the 13th salary of a January termination averages the previous
//   year, 334,00 a month, one twelfth 27,83 (before: neither had any
//   average).
// - The notice's 33 days reach 17/02/2027: one more twelfth of 13th salary,
//   2.700,00 / 12 + 334,00 / 12 = 252,83 (before: 225,77, the average
//   weighted twice); and two twelfths of the vacation of the period that
//   began on 02/01/2027, whose own twelfths are none: the salary and the
//   period's average, January 2027's 64 hours, 192,00 a month: 2.892,00 x
//   2 / 12 = 482,00 and its third 160,67 (before: 450,00 and 150,00, no
//   average). The 13th salary's INSS, GILRAT and FGTS fall on 225,00 +
//   27,83 + 252,83 = 505,66.
TEST_P(MediasTelas, CuidadoraNoturnaDeUmAno)
{
    CadastraEscala(1, QStringLiteral("Cuidadora"), QDate(2026, 1, 2), 2700, 9);
    QMap<QString, QStringList> documentos;
    for (int mes = 1; mes <= 7; ++mes) {
        const QStringList linhas = Salario(mes, 2026);
        if (mes == 1)
            EXPECT_TRUE(linhas.contains("Adicional Noturno (120,00 horas) | 360,00 | 0,00"))
                << linhas.join('\n').toStdString();
    }
    EXPECT_DOUBLE_EQ(HorasPagas(2026, 1, 7), 848);

    {
        TfProcessarFerias f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(f);
        digita(f.edMatricula, "1");
        EXPECT_EQ(f.edDtIniAquisic->text(), "02/01/2026");
        // the period is not complete yet
        QTest::mouseClick(f.chkFeriasLivres, Qt::LeftButton);
        ASSERT_TRUE(f.chkFeriasLivres->isChecked());
        f.edDtIniFerias->setFocus(Qt::TabFocusReason);
        digita(f.edDtIniFerias, "03/08/2026");
        EXPECT_EQ(f.edDtFimFerias->text(), "01/09/2026");
        QTest::mouseClick(f.chkPDF, Qt::LeftButton);
        f.chkContrachequeGeral->setChecked(true);
        f.chkContrachequeRecibo->setChecked(false);
        mensagens.clear();
        f.btnProcessar->click();
        const QString recibo = DocumentoCom(f.listDocumentos, "ContrachequeGeral_Ferias");
        ASSERT_FALSE(recibo.isEmpty()) << mensagens.join('|').toStdString() << "\n"
                                       << f.memProcessamento->toPlainText().toStdString();
        documentos["férias"] = PDF(recibo);
    }

    for (int mes = 8; mes <= 11; ++mes)
        Salario(mes, 2026);
    EXPECT_DOUBLE_EQ(HorasPagas(2026, 1, 11), 1216);

    {
        TfProcessarDecimo d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(d);
        digita(d.edAno, "2026");
        digita(d.edMes, "12");
        QTest::mouseClick(d.chkSegundaParcela, Qt::LeftButton);
        digita(d.edMatricula, "1");
        QTest::mouseClick(d.btnPrevia, Qt::LeftButton);
        documentos["prévia do 13º"] = Linhas(d.listContracheque, 3);
        QTest::mouseClick(d.chkPDF, Qt::LeftButton);
        d.chkContrachequeGeral->setChecked(true);
        d.chkContrachequeRecibo->setChecked(false);
        d.chkGPS->setChecked(false);
        mensagens.clear();
        QTest::mouseClick(d.btnProcessar, Qt::LeftButton);
        const QString recibo = DocumentoCom(d.listDocumentos, "ContrachequeGeral");
        ASSERT_FALSE(recibo.isEmpty()) << mensagens.join('|').toStdString();
        documentos["13º"] = PDF(recibo);
    }

    documentos["prévia de dezembro"] = Salario(12, 2026, true);
    documentos["dezembro"] = pdf;
    EXPECT_DOUBLE_EQ(HorasPagas(2026, 1, 12), 1336);

    QMap<QString, QStringList> rescisao;
    Rescinde(1, "15/01/2027", rescisao);
    for (auto d = rescisao.cbegin(); d != rescisao.cend(); ++d)
        documentos[d.key() + QStringLiteral(" da rescisão")] = d.value();

    // printed: each document and preview, its line
    const TLinhaImpressa impressos[] = {
        {"férias", "Salário Férias 2.700,00"},
        {"férias", "Adicional Noturno (121,14 horas) 363,43"},
        {"férias", "Terço Constitucional Férias 1.021,14"},  // (2.700,00 + 363,43) / 3
        {"prévia do 13º", "Décimo Terceiro Salário | 2.700,00 | 0,00"},
        {"prévia do 13º", "Média Adicional Noturno (110,55 horas) | 331,64 | 0,00"},
        {"13º", "Décimo Terceiro Salário 2.700,00"},
        {"13º", "Média Adicional Noturno (110,55 horas) 331,64"},
        {"prévia de dezembro", "Adicional Noturno (120,00 horas) | 360,00 | 0,00"},
        {"prévia de dezembro", "Diferença Média Adicional Noturno (0,78 horas) | 2,36 | 0,00"},
        // the printed payslip says what the preview says (before: no hours)
        {"dezembro", "Diferença Média Adicional Noturno (0,78 horas) 2,36"},
        {"prévia da rescisão", "Aviso Prévio (33 dias) | 2.970,00"},
        {"prévia da rescisão", "Média Adicional Noturno Aviso (106,67 horas) | 352,00"},
        {"prévia da rescisão", "Média Adicional Noturno Décimo (111,33 horas) | 27,83"},
        {"prévia da rescisão", "Décimo Terceiro Indenizado | 252,83"},
        {"prévia da rescisão", "Férias do Aviso Indenizado | 482,00"},
        {"prévia da rescisão", "Terço Constitucional sobre Férias do Aviso Indenizado | 160,67"},
        {"prévia da rescisão", "Adicional Noturno Rescisão (64,00 horas) | 192,00"},
        {"prévia da rescisão", "Total Créditos | 6.012,33"},
        {"termo da rescisão", "Aviso Prévio (33 dias) 2.970,00"},
        {"termo da rescisão", "Média Adicional Noturno Aviso (106,67 horas) 352,00"},
        {"termo da rescisão", "Média Adicional Noturno Décimo (111,33 horas) 27,83"},
        {"termo da rescisão", "Décimo Terceiro Indenizado 252,83"},
        {"termo da rescisão", "Férias do Aviso Indenizado 482,00"},
        {"termo da rescisão", "Terço Constitucional sobre Férias do Aviso Indenizado 160,67"},
        {"termo da rescisão", "Adicional Noturno Rescisão (64,00 horas) 192,00"},
        {"termo da rescisão", "Contribuição para o INSS sobre Décimo Terceiro 37,92"},
        {"termo da rescisão", "6.012,33 153,57 5.858,76"},  // gross, deductions, net
        {"verbas da rescisão", "eSocial3010 252,83"},
        {"verbas da rescisão", "eSocial3065 Férias sobre aviso prévio indenizado 482,00"},
        {"verbas da rescisão", "eSocial3070 Terço constitucional de férias 160,67"},
        {"verbas da rescisão", "6.012,33 153,57 5.858,76"},
        {"DAE da rescisão", "Contribuição previdenciária do empregado (INSS) 1.542,00 505,66 05/02/2027 153,57"},
        {"guia da rescisão", "13º salário 505,66 40,45 16,18 56,63"},
    };
    ConfereLinhas(documentos, impressos);

    // stored as printed
    const struct
    {
        const char *tabela, *coluna, *valor;
    } gravados[] = {
        {"Ferias", "Qt_Hora_Ad_Noturno", "121,14"},
        {"Ferias", "Vr_Ad_Noturno", "363,43"},
        {"Ferias", "Adicional", "1.021,14"},
        {"Pg_13Sal", "Qt_Hora_Ad_Noturno", "110,55"},
        {"Pg_13Sal", "Vr_Ad_Noturno", "331,64"},
        {"Rescisao", "Qt_Hora_Ad_Noturno_Aviso", "106,67"},
        {"Rescisao", "Vr_Ad_Noturno_Aviso", "352,00"},
        {"Rescisao", "Qt_Hora_Ad_Noturno_Decimo", "111,33"},
        {"Rescisao", "Vr_Ad_Noturno_Decimo", "27,83"},
        {"Rescisao", "Vlr_13SalInd", "252,83"},
        {"Rescisao", "Vr_Ferias_Pro_Ind", "482,00"},
        {"Rescisao", "Vr_Ad_Ferias_Pro_Ind", "160,67"},
        {"Simples", "Vr_Base_INSS", "505,66"},
        {"Simples", "Vr_Base_FGTS", "505,66"},
        {"Simples", "Vr_INSS_Empregado", "37,92"},
    };
    for (const auto &c : gravados) {
        const QSqlRecord r = QLatin1String(c.tabela) == QLatin1String("Simples")
                                 ? LinhaDecimoRescisao(1)
                                 : linha(QStringLiteral("select * from %1 where Matricula = 1").arg(c.tabela));
        EXPECT_EQ(coluna(r, c.coluna), QString::fromUtf8(c.valor)) << c.tabela << "." << c.coluna;
    }
}

// The termination's averages divide by the calendar months of their period,
// as the 13th salary's do. Admitted 10/03/2026 at R$ 2.200,00 (44 hours a
// week: 10,00 an hour), 30 habitual overtime hours at 50 % in the year,
// terminated on 20/11/2026, motive 02, notice "Indenizado" (30 days): March
// to November is 9 months, 3,33 hours a month, 50,00, and its DSR in
// November 2026 (5 Sundays, 02/11 and 20/11 on weekdays: 7 / 23) 15,22. The
// 13th salary takes 9 twelfths of them (37,50 and 11,42), the proportional
// vacation 8 (33,33 and 10,15), the notice the month (50,00 and 15,22).
// Before, 274 days / 30,4375 + 1 made 10 months: 3,00 hours, 45,00 and
// 13,70 a month (33,75 and 10,27 in the 13th, 30,00 and 9,13 in the
// vacation).
// The notice's 30 days reach 20/12/2026: one more twelfth of each, the
// salary's and the month's average: (2.200,00 + 65,22) / 12 = 188,77 of
// 13th salary and of vacation, with its third 62,92 (before: 217,30 and
// 205,07 with 68,36, the averages weighted by the twelfths twice). The 13th
// salary's contributions fall on 1.650,00 + 37,50 + 11,42 + 188,77 =
// 1.887,69.
TEST_P(MediasTelas, RescisaoDivideMediasPelosMesesDoCalendario)
{
    Insere(dm(), "Empregad",
           {{"Matricula", 2}, {"Codigo", 1}, {"Nome", "Diarista"}, {"Dt_Admissao", QDate(2026, 3, 10)},
            {"Dt_FGTS", QDate(2026, 3, 10)}, {"Salario", 2200}, {"Prazo_Contrato", 0},
            {"Carga_Horaria_Semanal", 44}});
    HistoricoSalario(dm(), 2, QDate(2026, 3, 10), 2200);
    // as "Registrar Hora Extra" stores habitual day overtime
    HoraExtraValores(dm(), 2, QDate(2026, 4, 15), "D", 10, 50, 0, 150, 31.25, "1");
    HoraExtraValores(dm(), 2, QDate(2026, 6, 17), "D", 10, 50, 0, 150, 28.85, "1");
    HoraExtraValores(dm(), 2, QDate(2026, 9, 16), "D", 10, 50, 0, 150, 25, "1");

    QMap<QString, QStringList> documentos;
    Rescinde(2, "20/11/2026", documentos);
    const TLinhaImpressa impressos[] = {
        {"prévia", "Média Horas Extras Diurnas Aviso (3,33 horas) | 50,00"},
        {"prévia", "DSR Média Horas Extras Diurnas Aviso | 15,22"},
        {"prévia", "Média Horas Extras Diurnas Décimo (3,33 horas) | 37,50"},
        {"prévia", "DSR sobre Média Horas Extras Diurnas Décimo | 11,42"},
        {"prévia", "Média Horas Extras Diurnas Férias Pro (3,33 horas) | 33,33"},
        {"prévia", "DSR Média Horas Extras Diurnas Férias Pro | 10,15"},
        {"termo", "Média Horas Extras Diurnas Aviso (3,33 horas) 50,00"},
        {"termo", "DSR Média Horas Extras Diurnas Aviso 15,22"},
        {"termo", "Média Horas Extras Diurnas Décimo (3,33 horas) 37,50"},
        {"termo", "DSR sobre Média Horas Extras Diurnas Décimo 11,42"},
        {"termo", "Média Horas Extras Diurnas Férias Pro (3,33 horas) 33,33"},
        {"termo", "DSR Média Horas Extras Diurnas Férias Pro 10,15"},
        {"prévia", "Décimo Terceiro Indenizado | 188,77"},
        {"prévia", "Férias do Aviso Indenizado | 188,77"},
        {"prévia", "Terço Constitucional sobre Férias do Aviso Indenizado | 62,92"},
        {"prévia", "Total Créditos | 7.884,80"},
        {"termo", "Décimo Terceiro Indenizado 188,77"},
        {"termo", "Férias do Aviso Indenizado 188,77"},
        {"termo", "Terço Constitucional sobre Férias do Aviso Indenizado 62,92"},
        {"termo", "Contribuição para o INSS sobre Décimo Terceiro 145,57"},
        {"termo", "7.884,80 255,57 7.629,23"},  // gross, deductions, net
        {"verbas", "eSocial3010 188,77"},
        {"verbas", "eSocial3065 Férias sobre aviso prévio indenizado 188,77"},
        {"verbas", "eSocial3070 Terço constitucional de férias 566,30"},  // 503,38 + 62,92
        {"verbas", "7.884,80 255,57 7.629,23"},
        {"DAE", "Contribuição previdenciária do empregado (INSS) 1.466,67 1.887,69 07/12/2026 255,57"},
        // the 13th salary's deposits are what the termination's total leaves after the other two
        {"guia", "13º salário 1.887,69 151,02 60,41 211,43"},
    };
    ConfereLinhas(documentos, impressos);
    const QSqlRecord r = linha("select * from Rescisao where Matricula = 2");
    EXPECT_EQ(coluna(r, "Qt_HE_Diurna_Decimo"), "3,33");
    EXPECT_EQ(coluna(r, "HE_Diurna_Decimo"), "37,50");
    EXPECT_EQ(coluna(r, "Vlr_13SalInd"), "188,77");
    EXPECT_EQ(coluna(r, "Vr_Ferias_Pro_Ind"), "188,77");
    EXPECT_EQ(coluna(r, "Vr_Ad_Ferias_Pro_Ind"), "62,92");
    const QSqlRecord r34 = LinhaDecimoRescisao(2);
    EXPECT_EQ(coluna(r34, "Vr_Base_INSS"), "1.887,69");
    EXPECT_EQ(coluna(r34, "Vr_Base_FGTS"), "1.887,69");
    EXPECT_EQ(coluna(r34, "Vr_INSS_Empregado"), "145,57");
}

// The 13th salary's variable part is the month's average of overtime times
// its twelfths over twelve, as its salary part and as the termination's
// (Decreto 57.155/1965 art. 2: 1/11 of the variable pay of the months worked
// to November, for each twelfth). At 2.200,00 (10,00 an hour), 8 habitual
// overtime hours at 50 % on 10/03/2026, through "Pagamento de 13º Salário":
// - admitted 28/02/2026 (10 twelfths, March to December), the second
//   instalment in December: February to November, 0,80 hours a month, 12,00
//   and its DSR in November 2026 (5 Sundays, 02/11 and 20/11 on weekdays:
//   7 / 23) 3,65 a month; the 13th pays 10 / 12 of them, 10,00 and 3,04
//   (before: 12,00 and 3,65, the whole month's average);
// - the same employee's first instalment in November: February to
//   October, 0,89 hours (0,45 the half), 13,33 and its October DSR (5 / 26)
//   2,56 a month, 10 / 12 of each and half of that: 5,56 and 1,07 (before:
//   6,67 and 1,28);
// - admitted before the year (12 twelfths), the second instalment: January
//   to November, 0,73 hours, 10,91 and 3,32, the whole average, as before.
TEST_P(MediasTelas, DecimoPesaAMediaPelosAvos)
{
    const struct
    {
        const char *caso;
        QDate admissao;
        bool segunda;
        const char *mes;
        // the preview's lines ("item | credit | debit") and the stored hours,
        // value and DSR of the average
        QStringList linhas;
        const char *qt, *valor, *dsr;
    } casos[] = {
        {"admitida em 28/02, segunda parcela: 10 avos",
         QDate(2026, 2, 28),
         true,
         "12",
         {"Décimo Terceiro Salário | 1.833,33 | 0,00", "Média Horas Extras Diurnas (0,80 horas) | 10,00 | 0,00",
          "DSR sobre Média Horas Extras Diurnas | 3,04 | 0,00"},
         "0,80",
         "10,00",
         "3,04"},
        {"admitida em 28/02, primeira parcela em novembro: 10 avos, metade",
         QDate(2026, 2, 28),
         false,
         "11",
         {"Primeira Parcela | 916,67 | 0,00", "Média Horas Extras Diurnas (0,45 horas) | 5,56 | 0,00",
          "DSR sobre Média Horas Extras Diurnas | 1,07 | 0,00"},
         "0,45",
         "5,56",
         "1,07"},
        {"admitida antes do ano: 12 avos, a média inteira",
         QDate(2025, 6, 2),
         true,
         "12",
         {"Décimo Terceiro Salário | 2.200,00 | 0,00", "Média Horas Extras Diurnas (0,73 horas) | 10,91 | 0,00",
          "DSR sobre Média Horas Extras Diurnas | 3,32 | 0,00"},
         "0,73",
         "10,91",
         "3,32"},
    };
    int matricula = 10;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++matricula;
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(matricula)},
                {"Dt_Admissao", c.admissao}, {"Dt_FGTS", c.admissao}, {"Salario", 2200}, {"Prazo_Contrato", 0},
                {"Carga_Horaria_Semanal", 44}});
        HistoricoSalario(dm(), matricula, c.admissao, 2200);
        // as "Registrar Hora Extra" stores habitual day overtime
        HoraExtraValores(dm(), matricula, QDate(2026, 3, 10), "D", 8, 50, 0, 120, 24, "1");

        TfProcessarDecimo d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(d);
        digita(d.edAno, "2026");
        digita(d.edMes, QString::fromLatin1(c.mes));
        if (c.segunda)
            QTest::mouseClick(d.chkSegundaParcela, Qt::LeftButton);
        digita(d.edMatricula, QString::number(matricula));
        QTest::mouseClick(d.btnPrevia, Qt::LeftButton);
        const QStringList previa = Linhas(d.listContracheque, 3);
        for (const QString &l : c.linhas)
            EXPECT_TRUE(previa.contains(l)) << l.toStdString() << "\n" << previa.join('\n').toStdString();
        QTest::mouseClick(d.chkPDF, Qt::LeftButton);
        d.chkContrachequeGeral->setChecked(true);
        d.chkContrachequeRecibo->setChecked(false);
        d.chkGPS->setChecked(false);
        mensagens.clear();
        QTest::mouseClick(d.btnProcessar, Qt::LeftButton);
        const QString recibo = DocumentoCom(d.listDocumentos, "ContrachequeGeral");
        ASSERT_FALSE(recibo.isEmpty()) << mensagens.join('|').toStdString();
        const QStringList impresso = PDF(recibo);
        // printed as the preview shows it
        for (QString l : c.linhas) {
            l.replace(QStringLiteral(" | 0,00"), QString()).replace(QStringLiteral(" | "), QStringLiteral(" "));
            EXPECT_TRUE(impresso.contains(l)) << l.toStdString() << "\n" << impresso.join('\n').toStdString();
        }
        // stored as printed
        const QSqlRecord r =
            linha(QStringLiteral("select * from Pg_13Sal where Matricula = %1 and Ano = 2026").arg(matricula));
        EXPECT_EQ(coluna(r, "Qt_Hora_Extra_Diurna"), QString::fromUtf8(c.qt));
        EXPECT_EQ(coluna(r, "Hora_Extra_Diurna"), QString::fromUtf8(c.valor));
        EXPECT_EQ(coluna(r, "DSR_Hora_Extra_Diurna"), QString::fromUtf8(c.dsr));
    }
}

// A vacation pays, for each day, one thirtieth of the salary and of the
// month's average of overtime (CLT art. 142), the days sold likewise (art.
// 143): the days of rest take their part of the average, the sold days
// theirs. At 2.200,00 (10,00 an hour), admitted 01/01/2025, 240 habitual
// overtime hours at 50 % in the period 2025 (March and September): 20,00
// hours, 300,00 a month, and its DSR in June 2026; "Pagamento de Férias"
// from 01/06/2026:
// - 30 days: the month's average, 300,00 and 46,15, as before;
// - 20 days and 10 sold: 20/30 of it with the salary of the 20 days, 200,00
//   and 30,77, the third (1.466,67 + 200,00 + 30,77) / 3 = 565,81; the abono
//   a third of the 30 days' salary and 10/30 of the average, 733,33 + 100,00
//   + 15,38 = 848,71, its third 282,90 (before: the whole average with the
//   20 days, 300,00 and 46,15, third 604,27);
// - 10 days: 100,00 and 15,38, the third (733,33 + 100,00 + 15,38) / 3 =
//   282,90 (before: 300,00 and 46,15, third 359,83).
// The preview, the general payslip, the receipt and the stored row carry
// the same lines.
TEST_P(MediasTelas, FeriasPagamAMediaDosDias)
{
    const struct
    {
        const char *caso;
        int dias;
        bool abono;
        // the preview's lines ("item | credit | debit")
        QStringList linhas;
        // stored columns, as printed
        std::initializer_list<std::pair<const char *, const char *>> gravado;
    } casos[] = {
        {"30 dias",
         30,
         false,
         {"Salário Férias | 2.200,00 | 0,00", "Horas Extras Diurnas (20,00 horas) | 300,00 | 0,00",
          "DSR sobre Horas Extras Diurnas | 46,15 | 0,00", "Terço Constitucional Férias | 848,72 | 0,00"},
         {{"Qt_Hora_Extra_Diurna", "20,00"}, {"Hora_Extra_Diurna", "300,00"}, {"DSR_Hora_Extra_Diurna", "46,15"},
          {"Adicional", "848,72"}, {"Abono_Pec", "0,00"}}},
        {"20 dias e 10 vendidos",
         30,
         true,
         {"Salário Férias | 1.466,67 | 0,00", "Horas Extras Diurnas (20,00 horas) | 200,00 | 0,00",
          "DSR sobre Horas Extras Diurnas | 30,77 | 0,00", "Terço Constitucional Férias | 565,81 | 0,00",
          "Abono Pecuniário | 848,71 | 0,00", "Terço Constitucional Abono | 282,90 | 0,00"},
         {{"Qt_Hora_Extra_Diurna", "20,00"}, {"Hora_Extra_Diurna", "200,00"}, {"DSR_Hora_Extra_Diurna", "30,77"},
          {"Adicional", "565,81"}, {"Abono_Pec", "848,71"}, {"Vr_Adicional_Abono", "282,90"},
          {"Qt_Concedida", "30,00"}, {"Qt_Convertida", "10,00"}}},
        {"10 dias",
         10,
         false,
         {"Salário Férias | 733,33 | 0,00", "Horas Extras Diurnas (20,00 horas) | 100,00 | 0,00",
          "DSR sobre Horas Extras Diurnas | 15,38 | 0,00", "Terço Constitucional Férias | 282,90 | 0,00"},
         {{"Hora_Extra_Diurna", "100,00"}, {"DSR_Hora_Extra_Diurna", "15,38"}, {"Adicional", "282,90"}}},
    };
    int matricula = 20;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++matricula;
        const QDate admissao(2025, 1, 1);
        Insere(dm(), "Empregad",
               {{"Matricula", matricula}, {"Codigo", 1}, {"Nome", QStringLiteral("Empregada %1").arg(matricula)},
                {"Dt_Admissao", admissao}, {"Dt_FGTS", admissao}, {"Salario", 2200}, {"Prazo_Contrato", 0},
                {"Carga_Horaria_Semanal", 44}});
        HistoricoSalario(dm(), matricula, admissao, 2200);
        // as "Registrar Hora Extra" stores habitual day overtime
        HoraExtraValores(dm(), matricula, QDate(2025, 3, 12), "D", 120, 50, 0, 1800, 360, "1");
        HoraExtraValores(dm(), matricula, QDate(2025, 9, 10), "D", 120, 50, 0, 1800, 360, "1");

        TfProcessarFerias f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(f);
        digita(f.edMatricula, QString::number(matricula));
        EXPECT_EQ(f.edDtIniAquisic->text(), "01/01/2025");
        f.edDtIniFerias->setFocus(Qt::TabFocusReason);
        digita(f.edDtIniFerias, "01/06/2026");
        ASSERT_TRUE(f.edDiasFracionados->isEnabled());
        f.edDiasFracionados->setFocus(Qt::TabFocusReason);
        f.edDiasFracionados->selectAll();
        QTest::keyClicks(f.edDiasFracionados, QString::number(c.dias));
        QTest::keyClick(f.edDiasFracionados, Qt::Key_Tab);
        if (c.abono)
            QTest::mouseClick(f.chkAbonoPecuniario, Qt::LeftButton);
        EXPECT_EQ(f.chkAbonoPecuniario->isChecked(), c.abono);
        EXPECT_EQ(f.edDtFimFerias->text(), QDate(2026, 6, c.abono ? 20 : c.dias).toString("dd/MM/yyyy"));
        mensagens.clear();
        QTest::mouseClick(f.btnCalcularPrevia, Qt::LeftButton);
        const QStringList previa = Linhas(f.listContracheque, 3);
        for (const QString &l : c.linhas)
            EXPECT_TRUE(previa.contains(l)) << l.toStdString() << "\n" << previa.join('\n').toStdString();

        QTest::mouseClick(f.chkPDF, Qt::LeftButton);
        f.chkContrachequeGeral->setChecked(true);
        f.chkContrachequeRecibo->setChecked(true);
        QTest::mouseClick(f.btnProcessar, Qt::LeftButton);
        // printed as the preview shows it, on the payslip and the receipt
        for (const char *documento : {"ContrachequeGeral_Ferias", "Contracheque_Recibo_Ferias"}) {
            SCOPED_TRACE(documento);
            const QString arquivo = DocumentoCom(f.listDocumentos, QString::fromLatin1(documento));
            ASSERT_FALSE(arquivo.isEmpty()) << mensagens.join('|').toStdString() << "\n"
                                            << f.memProcessamento->toPlainText().toStdString();
            const QStringList impresso = PDF(arquivo);
            for (QString l : c.linhas) {
                l.replace(QStringLiteral(" | 0,00"), QString()).replace(QStringLiteral(" | "), QStringLiteral(" "));
                EXPECT_TRUE(impresso.contains(l)) << l.toStdString() << "\n" << impresso.join('\n').toStdString();
            }
        }
        // stored as printed
        const QSqlRecord r = linha(QStringLiteral("select * from Ferias where Matricula = %1").arg(matricula));
        for (const auto &[campo, valor] : c.gravado)
            EXPECT_EQ(coluna(r, campo), QString::fromUtf8(valor)) << campo;
    }
}

KV_INSTANCIA_DOIS_MOTORES(MediasTelas);

} // namespace
