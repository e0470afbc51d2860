// Vacation paid before its acquisition period is complete, and the
// termination of that period, typed through the screens as a user does it,
// on both engines: the days already paid (enjoyed and sold) cover the days
// the period earned, those the indemnified notice adds too (CLT arts. 130,
// 146 and 487 §1); the termination pays only the days they do not cover,
// and takes back the days paid beyond the earned ones on a line of its own,
// "Férias pagas antecipadamente (N dias)", the same on the preview, the term,
// the eSocial mirror, the receipt and the stored row.
//
// Every case is one employee: admitted 05/01/2026 at
// 1.900,00 (44 hours a week), 24 overtime hours at 50 % from March to July,
// "Pagamento de Férias" from 10/08/2026 with "Permitir férias antes de 1
// ano" (averages of January to July: 24 / 7 = 3,43 hours a month, 52,98 with
// their rest-day share), terminated on 30/10/2026, when the period
// 05/01/2026-04/01/2027 has earned 10 twelfths, 25 days.
#include "tests/timesheet/escala1236Teste.h"

#include "foundation/kvNumeros.h"
#include "history/uHistRescisao.h"
#include "payroll/uProcessarFerias.h"
#include "termination/uProcessarRescisao.h"
#include "tests/reports/textoDocumento.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

using namespace kvtest;

namespace {

class FeriasAntecipadasTelas : public TesteEscala1236
{
protected:
    void CadastraEmpregada()
    {
        Insere(dm(), "Empregad",
               {{"Matricula", 1}, {"Codigo", 1}, {"Nome", "Lúcia"}, {"Dt_Admissao", QDate(2026, 1, 5)},
                {"Dt_FGTS", QDate(2026, 1, 5)}, {"Salario", 1900}, {"Prazo_Contrato", 0},
                {"Carga_Horaria_Semanal", 44}});
        HistoricoSalario(dm(), 1, QDate(2026, 1, 5), 1900);
        // as "Registrar Hora Extra" stores habitual day overtime (8,64 an hour)
        const std::pair<QDate, double> horas[] = {{QDate(2026, 3, 10), 6}, {QDate(2026, 4, 14), 6},
                                                  {QDate(2026, 5, 12), 4}, {QDate(2026, 6, 16), 4},
                                                  {QDate(2026, 7, 14), 4}};
        for (const auto &[dia, qt] : horas)
            HoraExtraValores(dm(), 1, dia, "D", qt, 50, 0, Arredonda(qt * 1900 / 220 * 1.5, 2),
                             Arredonda(qt * 1900 / 220 * 1.5 / 5, 2), "1");
    }
    // "Pagamento de Férias" of the employee from 10/08/2026: "Permitir
    // férias antes de 1 ano", `dias` days, "Pagar Abono Pecuniário" when
    // `abono`, the receipt in PDF, "Processar". The receipt's lines.
    QStringList Ferias(int dias, bool abono)
    {
        TfProcessarFerias f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        ativa(f);
        digita(f.edMatricula, "1");
        EXPECT_EQ(f.edDtIniAquisic->text(), "05/01/2026");
        QTest::mouseClick(f.chkFeriasLivres, Qt::LeftButton);
        f.edDtIniFerias->setFocus(Qt::TabFocusReason);
        digita(f.edDtIniFerias, "10/08/2026");
        EXPECT_TRUE(f.edDiasFracionados->isEnabled());
        f.edDiasFracionados->setFocus(Qt::TabFocusReason);
        f.edDiasFracionados->selectAll();
        QTest::keyClicks(f.edDiasFracionados, QString::number(dias));
        QTest::keyClick(f.edDiasFracionados, Qt::Key_Tab);
        if (abono)
            QTest::mouseClick(f.chkAbonoPecuniario, Qt::LeftButton);
        QTest::mouseClick(f.chkPDF, Qt::LeftButton);
        f.chkContrachequeGeral->setChecked(true);
        f.chkContrachequeRecibo->setChecked(false);
        mensagens.clear();
        f.btnProcessar->click();
        for (int i = 0; i < f.listDocumentos->count(); ++i)
            if (f.listDocumentos->item(i)->text().contains("ContrachequeGeral_Ferias"))
                return PDF(f.listDocumentos->item(i)->text());
        ADD_FAILURE() << "sem recibo de férias: " << mensagens.join('|').toStdString() << "\n"
                      << f.memProcessamento->toPlainText().toStdString();
        return {};
    }
    // The preview's lines, "item | credit | debit".
    static QStringList Linhas(const QTreeWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            r << lista->topLevelItem(i)->text(0).trimmed() + " | " + lista->topLevelItem(i)->text(1).trimmed() +
                     " | " + lista->topLevelItem(i)->text(2).trimmed();
        return r;
    }
};

// The termination as the user types it, by case: a resignation ("Empregado",
// "07", notice worked from 01/10/2026, so 30/10/2026) or a dismissal
// ("Empregador", "02", notice "Indenizado" to 29/11/2026, which adds the
// eleventh twelfth, 2,5 days).
TEST_P(FeriasAntecipadasTelas, DiasPagosCobremOsAdquiridos)
{
    const struct
    {
        const char *caso;
        int dias;
        bool abono;
        bool dispensa;
        // the vacation receipt's lines, then each document's: "prévia"
        // (item | credit | debit), "termo" and "verbas" (the PDFs the
        // processing wrote, the mirror's item over two lines with its amount
        // at the end of the line between), "recibo" (the receipt of
        // "Histórico de Rescisões", the texts its preview draws); each a run
        // of lines that end with these texts
        QStringList ferias;
        QMap<QString, QList<QStringList>> linhas;
        // lines no document may start with
        QStringList ausentes;
        const char *qtAntecipadas, *vrAntecipadas, *ferPro;
    } casos[] = {
        // 20 days and 10 sold, 30 paid (2.603,98 with the averages of
        // January to July, 20/30 of them with the days of rest, 29,62 +
        // 5,70, 10/30 with the sold ones), 25 earned, 5 taken back: 2.603,98
        // x 5 / 30 (before: the period paid again, 1.583,33 + 30,90 + 538,08,
        // and 1.699,19 taken back as "Movimento Financeiro", the 20 days'
        // pay and third alone)
        {"20 dias e 10 vendidos; pedido de demissão",
         30,
         true,
         false,
         {"Salário Férias 1.266,67", "Horas Extras Diurnas (3,43 horas) 29,62", "DSR sobre Horas Extras Diurnas 5,70",
          "Terço Constitucional Férias 434,00", "Abono Pecuniário 650,99", "2.603,98 131,91"},
         {{"prévia", {{"Férias pagas antecipadamente (5 dias) | 0,00 | 434,00"}, {"Total Débitos | 0,00 | 701,74"}}},
          {"termo", {{"Férias pagas antecipadamente (5 dias) 434,00"}, {"3.514,23 701,74 2.812,49"}}},
          {"verbas", {{"Férias pagas antecipadamente (5", "434,00", "dias)"}, {"3.514,23 701,74 2.812,49"}}},
          {"recibo", {{"Férias pagas antecipadamente (5 dias)", "434,00"}}}},
         {"Férias Proporcionais", "Terço Constitucional sobre Férias", "Movimento Financeiro", "Outros descontos"},
         "5,00",
         "434,00",
         "0,00"},
        // 10 days paid of the 25 earned: 15 days paid, with 6 of the 10
        // twelfths of the averages (2,40 hours a month, January to October,
        // 31,10 and 5,98 of DSR): (950,00 + 15,55 + 2,99) / 3
        {"10 dias; pedido de demissão",
         10,
         false,
         false,
         {"Salário Férias 633,33"},
         {{"prévia",
           {{"Férias Proporcionais | 950,00 | 0,00", "Média Horas Extras Diurnas Férias Pro (2,40 horas) | 15,55 | 0,00",
             "DSR Média Horas Extras Diurnas Férias Pro | 2,99 | 0,00",
             "Terço Constitucional sobre Férias Proporcionais | 322,85 | 0,00"}}},
          {"termo",
           {{"Férias Proporcionais 950,00", "Média Horas Extras Diurnas Férias Pro (2,40 horas) 15,55",
             "DSR Média Horas Extras Diurnas Férias Pro 2,99", "Terço Constitucional sobre Férias Proporcionais 322,85"}}},
          {"verbas", {{"eSocial3050 Férias proporcionais 968,54"}}}},
         {"Férias pagas antecipadamente", "Movimento Financeiro", "Outros descontos"},
         "0,00",
         "0,00",
         "950,00"},
        // the notice's 2,5 days covered too: 2,5 days taken back, 2.603,98 x
        // 2,5 / 30, and no vacation of the notice
        {"20 dias e 10 vendidos; dispensa com aviso indenizado",
         30,
         true,
         true,
         {"Salário Férias 1.266,67"},
         {{"prévia", {{"Férias pagas antecipadamente (2,5 dias) | 0,00 | 217,00"}}},
          {"termo", {{"Férias pagas antecipadamente (2,5 dias) 217,00"}, {"5.612,74 499,16 5.113,58"}}},
          {"verbas",
           {{"Férias pagas antecipadamente (2,5", "eSocial3030 Aviso prévio indenizado 1.937,08 217,00", "dias)"}}},
          {"recibo", {{"Férias pagas antecipadamente (2,5 dias)", "217,00"}}}},
         {"Férias Proporcionais", "Férias do Aviso Indenizado", "Movimento Financeiro", "Outros descontos"},
         "2,50",
         "217,00",
         "0,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char *tabela : {"Empregad", "Historico", "Hora_Extra", "Ferias", "Rescisao", "Reg_Finc",
                                   "Simples", "GPS", "Pagm_Sal"})
            dm().ComandoExec(QStringLiteral("delete from %1").arg(QLatin1String(tabela)));
        CadastraEmpregada();
        QMap<QString, QStringList> documentos;
        documentos["férias"] = Ferias(c.dias, c.abono);
        for (const QString &l : c.ferias)
            EXPECT_TRUE(documentos["férias"].contains(l))
                << l.toStdString() << "\n" << documentos["férias"].join('\n').toStdString();
        // the vacation's averages: January to July, 3,43 hours a month
        EXPECT_EQ(coluna(linha("select * from Ferias where Matricula = 1"), "Qt_Hora_Extra_Diurna"), "3,43");

        resposta = mrYes;
        TfProcessarRescisao r;
        ativa(r);
        digita(r.edMatricula, "1");
        if (c.dispensa) {
            r.edTipo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(r.edTipo, Qt::Key_Down);
            ASSERT_EQ(r.edTipo->currentText(), "Indenizado");
            digita(r.edDtRescisao, "30/10/2026");
            EXPECT_EQ(r.edDtProjetada->text(), "29/11/2026");
        } else {
            r.edIniciativa->setFocus(Qt::TabFocusReason);
            QTest::keyClick(r.edIniciativa, Qt::Key_Down);
            ASSERT_EQ(r.edIniciativa->currentText(), "Empregado");
            ASSERT_TRUE(r.edMotivo->currentText().startsWith("07")) << r.edMotivo->currentText().toStdString();
            ASSERT_EQ(r.edTipo->currentText(), "Trabalhado");
            digita(r.edDtAviso, "01/10/2026");
            EXPECT_EQ(r.edDtRescisao->text(), "30/10/2026");
        }
        QTest::mouseClick(r.chkPDF, Qt::LeftButton);
        r.chkGerarTermoRescisao->setChecked(true);
        mensagens.clear();
        QTest::mouseClick(r.btnCalcular, Qt::LeftButton);
        documentos["prévia"] = Linhas(r.listContracheque);
        QTest::mouseClick(r.btnProcessar, Qt::LeftButton);
        for (const auto &[nome, arquivo] : {std::pair<const char *, const char *>{"termo", "Termo_Rescisao_"},
                                            {"verbas", "Espelho_Verbas_Rescisorias_"}}) {
            QString pdfDoc;
            for (int i = 0; i < r.listDocumentos->count(); ++i)
                if (QFileInfo(r.listDocumentos->item(i)->text()).fileName().contains(QLatin1String(arquivo)))
                    pdfDoc = r.listDocumentos->item(i)->text();
            ASSERT_FALSE(pdfDoc.isEmpty()) << arquivo << ": " << mensagens.join('|').toStdString();
            documentos[QString::fromUtf8(nome)] = PDF(pdfDoc);
        }

        // the receipt of "Histórico de Rescisões"
        {
            CapturaDocumento recibo;
            TfHistRescisao h(nullptr, &dm());
            h.setAttribute(Qt::WA_DeleteOnClose, false);
            h.resize(1200, 700);
            ativa(h);
            // the issue date the receipt asks, as the user accepts it
            h.PerguntaDataEmissao = [](const QString &hoje) { return std::optional<QString>(hoje); };
            QTest::mouseClick(h.btnVisualizarRecibo, Qt::LeftButton);
            ASSERT_EQ(recibo.Vezes, 1) << mensagens.join('|').toStdString();
            documentos["recibo"] = recibo.Textos;
        }

        for (auto d = c.linhas.cbegin(); d != c.linhas.cend(); ++d) {
            const QStringList &doc = documentos.value(d.key());
            for (const QStringList &trecho : d.value()) {
                bool achou = false;
                for (qsizetype i = 0; !achou && i + trecho.size() <= doc.size(); ++i) {
                    achou = true;
                    for (qsizetype k = 0; achou && k < trecho.size(); ++k)
                        achou = doc.at(i + k).endsWith(trecho.at(k));
                }
                EXPECT_TRUE(achou) << d.key().toStdString() << ": " << trecho.join(" / ").toStdString() << "\n"
                                   << doc.join('\n').toStdString();
            }
        }
        for (const QString &nome : {QStringLiteral("prévia"), QStringLiteral("termo"), QStringLiteral("verbas"),
                                    QStringLiteral("recibo")})
            for (const QString &a : c.ausentes)
                for (const QString &l : documentos.value(nome))
                    EXPECT_FALSE(l.startsWith(a)) << nome.toStdString() << ": " << l.toStdString();

        // stored as printed
        const QSqlRecord resc = linha("select * from Rescisao where Matricula = 1");
        EXPECT_EQ(coluna(resc, "Qt_Ferias_Antecipadas"), QString::fromUtf8(c.qtAntecipadas));
        EXPECT_EQ(coluna(resc, "Vr_Ferias_Antecipadas"), QString::fromUtf8(c.vrAntecipadas));
        EXPECT_EQ(coluna(resc, "Vlr_Fer_Pro"), QString::fromUtf8(c.ferPro));
        EXPECT_EQ(coluna(resc, "Vlr_Fin_Deb"), "0,00");
        EXPECT_EQ(coluna(linha("select coalesce(sum(Valor), 0) as Valor from Reg_Finc where Matricula = 1 "
                               "and Categoria = 'D'"),
                         "Valor"),
                  QString::fromUtf8(c.vrAntecipadas));
    }
}

KV_INSTANCIA_DOIS_MOTORES(FeriasAntecipadasTelas);

} // namespace
