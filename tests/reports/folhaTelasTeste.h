#pragma once
// Base of the tests that type a household's months through the payroll
// screens ("Registrar Faltas", "Pagamento de Salários", "Pagamento de
// Férias", "Pagamento de Décimo Terceiro Salário", "Processar Rescisão") on
// the official tables, and read back the documents the runs write and the
// FGTS files and worksheet their screens make.
#include "tests/reports/documentosTeste.h"
#include "tests/reports/textoDocumento.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/testsupport.h"
#include "tests/xlsxLido.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qxRadio.h"
#include "data/kvEditBuffer.h"
#include "foundation/kvDatas.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarFerias.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "taxes/uGerarGRRF2.h"
#include "taxes/uGerarSEFIP2.h"
#include "taxes/uRecolhimentosFGTS.h"
#include "taxes/uRecolhimentosFGTS2.h"
#include "termination/uProcessarRescisao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <type_traits>

namespace kvtest {

// Employer 1 is in SP, with its CPF.
class TesteFolhaTelas : public TesteDocumentos
{
protected:
    void SetUp() override
    {
        TesteDocumentos::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::Empregador(dm(), 1, "SP");
        dm().ComandoExec("update Empregdr set CPF = '12345678909' where Codigo = 1");
    }

    // An employee of employer 1 at `salario` from `admissao`, the FGTS
    // option date as given (invalid: left empty), resting on Sundays.
    void Empregado(int matricula, const QDate &admissao, double salario, const QVariant &fgts)
    {
        kvtest::Empregado(dm(), matricula, 1, admissao, salario);
        kvtest::HistoricoSalario(dm(), matricula, admissao, salario);
        dm().ComandoExec("update Empregad set Dt_FGTS = ?, Dia_Repouso_Remunerado = 'Domingo', "
                         "Carga_Horaria_Semanal = 44 where Matricula = ?",
                         {fgts, matricula});
    }

    // The files a run's document list names; the PDF whose name holds `parte`.
    static QStringList Documentos(const QListWidget *lista)
    {
        QStringList documentos;
        for (int i = 0; i < lista->count(); ++i)
            documentos << lista->item(i)->text();
        return documentos;
    }
    static QString Documento(const QStringList &documentos, const QString &parte)
    {
        for (const QString &d : documentos)
            if (d.contains(parte) && d.endsWith(QStringLiteral(".pdf")))
                return d;
        return QString();
    }
    static QString Documento(const QListWidget *lista, const QString &parte)
    {
        return Documento(Documentos(lista), parte);
    }

    // "Registrar Faltas": "Incluir", the employee and the day typed, the
    // following days of absence, "Salvar" (the lost paid rest of the week
    // comes with them).
    void Faltas(int matricula, const QDate &dia, int seguintes)
    {
        TfFaltasServicoRegistrar tela(nullptr, &dm());
        Abre(tela);
        tela.btnIncludeClick();
        Digita(tela.edtMatricula, QString::number(matricula));
        Digita(tela.edtData, DataTexto(dia));
        tela.edDiasSubsequentes->selectAll();
        QTest::keyClicks(tela.edDiasSubsequentes, QString::number(seguintes));
        EXPECT_TRUE(tela.btnSaveClick()) << mensagens.join('|').toStdString();
    }

    // "Pagamento de Férias": the employee, the acquisition period it
    // proposes (or `periodo` typed over it), the start and (when given) the
    // days typed, "Permitir férias antes de 1 ano" ticked when asked, PDF,
    // "Processar". The processing log; the documents in `documentosFerias`.
    QString Ferias(int matricula, const QString &inicio, int dias = 0, const QString &periodo = QString(),
                   bool antes1Ano = false)
    {
        TfProcessarFerias tela;
        Abre(tela);
        Digita(tela.edMatricula, QString::number(matricula), tela.edDtIniAquisic);
        Digita(tela.edDtIniAquisic, periodo.isEmpty() ? tela.edDtIniAquisic->text() : periodo, tela.edDtIniFerias);
        Digita(tela.edDtIniFerias, inicio,
               dias ? static_cast<QWidget *>(tela.edDiasFracionados) : tela.edDtEmissao);
        if (dias) {
            EXPECT_TRUE(tela.edDiasFracionados->isEnabled());
            tela.edDiasFracionados->selectAll();
            QTest::keyClicks(tela.edDiasFracionados, QString::number(dias));
            tela.edDtEmissao->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(LeData(tela.edDtFimFerias->text()), LeData(inicio).addDays(dias - 1));
        }
        if (antes1Ano)
            QTest::mouseClick(tela.chkFeriasLivres, Qt::LeftButton);
        EXPECT_EQ(tela.chkFeriasLivres->isChecked(), antes1Ano);
        QTest::mouseClick(tela.chkPDF, Qt::LeftButton);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        documentosFerias = Documentos(tela.listDocumentos);
        return tela.memProcessamento->toPlainText();
    }
    // "Pagamento de Salários": year, month and employee typed, "Processar".
    // The DAE mirror the run printed (none before 10/2015, the DAE's first
    // competence).
    QString Salario(int matricula, int ano, int mes)
    {
        const bool dae = QDate(ano, mes, 1) >= QDate(2015, 10, 1);
        TfProcessarSalario tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edAno, QString::number(ano), tela.edMes);
        Digita(tela.edMes, QString::number(mes), tela.edMatricula);
        Digita(tela.edMatricula, QString::number(matricula), tela.edDtEmissao);
        EXPECT_EQ(tela.lblNome->text(), QStringLiteral("Nome: Empregado %1").arg(matricula));
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        log = tela.memProcessamento->toPlainText();
        EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 1"))) << log.toStdString();
        const QString pdf = Documento(tela.listDocumentos, QStringLiteral("_Espelho_DAE_Salario_"));
        EXPECT_EQ(pdf.isEmpty(), !dae) << log.toStdString();
        return pdf;
    }
    // "Pagamento de Décimo Terceiro Salário": year, month, the instalment and
    // the employee, PDF, "Processar". The DAE mirror the run printed; all its
    // documents in `documentosDecimo`.
    QString Decimo(int matricula, int ano, int mes, bool primeira)
    {
        TfProcessarDecimo tela;
        Abre(tela);
        Digita(tela.edAno, QString::number(ano), tela.edMes);
        Digita(tela.edMes, QString::number(mes), tela.edMatricula);
        QTest::mouseClick(primeira ? tela.chkPrimeiraParcela : tela.chkSegundaParcela, Qt::LeftButton);
        Digita(tela.edMatricula, QString::number(matricula), tela.edDtEmissao);
        tela.chkPDF->SetChecked(true);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        log = tela.memProcessamento->toPlainText();
        EXPECT_TRUE(log.endsWith(QStringLiteral("Processados: 1"))) << log.toStdString();
        documentosDecimo = Documentos(tela.listDocumentos);
        const QString pdf = Documento(tela.listDocumentos, QStringLiteral("_Espelho_DAE_Decimo_"));
        EXPECT_FALSE(pdf.isEmpty()) << log.toStdString();
        return pdf;
    }
    // "Processar Rescisão": the employee, the motive by its code, the
    // notice type and the date typed, "Processar Rescisão" (its questions
    // answered by `resposta`). The documents it wrote.
    QStringList Rescisao(int matricula, const char *codigo, const char *tipo, const QString &data)
    {
        TfProcessarRescisao tela;
        EscolheRescisao(tela, matricula, codigo);
        tela.edTipo->setFocus(Qt::TabFocusReason);
        tela.edTipo->setCurrentText(QString::fromLatin1(tipo));
        Digita(tela.edDtRescisao, data, tela.edMatricula);
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        return Documentos(tela.listDocumentos);
    }
    // The same with the notice worked (the type the motive proposes): the
    // notice's start typed, the termination date following from it
    // (`rescisao` receives it).
    QStringList RescisaoComAvisoTrabalhado(int matricula, const char *codigo, const QString &aviso,
                                           QDate &rescisao)
    {
        TfProcessarRescisao tela;
        EscolheRescisao(tela, matricula, codigo);
        EXPECT_EQ(tela.edTipo->currentText(), QStringLiteral("Trabalhado"));
        Digita(tela.edDtAviso, aviso, tela.edMatricula);
        rescisao = LeData(tela.edDtRescisao->text());
        QTest::mouseClick(tela.btnProcessar, Qt::LeftButton);
        return Documentos(tela.listDocumentos);
    }
    // "Processar Rescisão" open, the employee and the motive by its code typed.
    void EscolheRescisao(TfProcessarRescisao &tela, int matricula, const char *codigo)
    {
        Abre(tela);
        tela.edMatricula->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMatricula, QString::number(matricula));
        QTest::keyClick(tela.edMatricula, Qt::Key_Tab);
        tela.edMotivo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(tela.edMotivo, QString::fromLatin1(codigo));
        EXPECT_TRUE(tela.edMotivo->currentText().startsWith(QString::fromLatin1(codigo)))
            << tela.edMotivo->currentText().toStdString();
    }

    // The lines a termination's term prints for the indemnified notice (the
    // notice and its averages) and for the 13th salary (proportional,
    // indemnified and their averages) add up, as printed, to the bases its
    // guide prints and its rows (33 and 34) store for them.
    void AvisoEDecimoComoNoTermo(int matricula, int ano, int mes, const QString &termo, const QString &guia)
    {
        static const QRegularExpression linha(QStringLiteral("^(.+) (\\d{1,3}(\\.\\d{3})*,\\d{2})$"));
        QStringList aviso, decimo;
        for (const QString &l : PDF(termo)) {
            const QRegularExpressionMatch m = linha.match(l);
            if (!m.hasMatch())
                continue;
            const QString rotulo = m.captured(1);
            const bool media = rotulo.startsWith(QStringLiteral("Média ")) || rotulo.startsWith(QStringLiteral("DSR "));
            if (rotulo.startsWith(QStringLiteral("Aviso Prévio")) || (media && rotulo.contains(QStringLiteral(" Aviso"))))
                aviso << m.captured(2);
            else if (rotulo.startsWith(QStringLiteral("Décimo Terceiro")) ||
                     (media && rotulo.contains(QStringLiteral(" Décimo"))))
                decimo << m.captured(2);
        }
        const QString impresso = Texto();
        PDF(guia);
        const struct {
            const char *rotulo;
            int referencia;
            const QStringList &linhas;
        } partes[] = {{"Aviso prévio indenizado", 33, aviso}, {"13º salário", 34, decimo}};
        for (const auto &p : partes) {
            SCOPED_TRACE(p.rotulo);
            const QString base = Apos(QString::fromUtf8(p.rotulo)).value(0);
            EXPECT_TRUE(kvtest::TotalEhSomaDasLinhas(p.linhas.isEmpty() ? QStringList{QStringLiteral("0,00")} : p.linhas,
                                                     base))
                << impresso.toStdString();
            EXPECT_EQ(base, Valor(dm().ComandoSelectDbl(
                                "select coalesce(sum(Vr_Base_FGTS), 0) from Simples where Matricula = ? and Ano = ? "
                                "and Mes = ? and Id_Referencia = ?",
                                {matricula, ano, mes, p.referencia})));
        }
    }

    // "Gerar Arquivo SEFIP" (or "Gerar Arquivo GRRF" with the expected
    // payment date): the employer, month and year typed, the supplier's CPF
    // saved, "Montar arquivo", "Gerar arquivos personalizados", "Gravar
    // arquivo". The bytes of the file written.
    template <class T> QByteArray Arquivo(int ano, int mes, const QString &recolhimento = QString())
    {
        T tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edCodigo, QStringLiteral("1"));
        Digita(tela.edMes, QString::number(mes));
        Digita(tela.edAno, QString::number(ano));
        Digita(tela.edCPFFornecedor, QString::fromLatin1(CPF_FORNECEDOR));
        QTest::mouseClick(tela.btnSalvarDados, Qt::LeftButton);
        if constexpr (std::is_same_v<T, TfGerarGRRF2>)
            Digita(tela.edDtRecolhimento, recolhimento);
        mensagens.clear();
        QTest::mouseClick(tela.btnMontarArquivo, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        QTest::mouseClick(tela.chkPersonalizarArquivo, Qt::LeftButton);
        QTest::mouseClick(tela.btnGravarArquivo, Qt::LeftButton);
        const QString nome = glbPastaDocumentos + (std::is_same_v<T, TfGerarGRRF2> ? "GRRF" : "SEFIP") +
                             QStringLiteral("_1_%1_%2.RE").arg(ano).arg(mes, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(tela.NomeArquivo(), nome);
        return kvtest::leArquivo(nome);
    }

    // "FGTS (GFIP)": the employer, year and month typed, the worksheet not
    // shown, "Planilha" ("Planilha gravada em" its file). The worksheet read back.
    kvtest::TPlanilhaLida Planilha(int ano, int mes)
    {
        TfRecolhimentosFGTS tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edCodigo, QStringLiteral("1"));
        Digita(tela.edAno, QString::number(ano));
        Digita(tela.edMes, QString::number(mes));
        tela.chkExcel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tela.chkExcel, Qt::Key_Space);
        EXPECT_FALSE(tela.chkExcel->isChecked());
        mensagens.clear();
        QTest::mouseClick(tela.btnPlanilhaFGTS, Qt::LeftButton);
        EXPECT_EQ(mensagens, QStringList{"Planilha gravada em \"" + tela.UltimaPlanilha() + "\"."});
        return kvtest::LePlanilha(tela.UltimaPlanilha());
    }

    // "FGTS (GRFC)": the terminated employee typed, the worksheet not shown,
    // "Planilha". The worksheet read back.
    kvtest::TPlanilhaLida PlanilhaRescisao(int matricula)
    {
        TfRecolhimentosFGTS2 tela(nullptr, &dm());
        Abre(tela);
        Digita(tela.edMatricula, QString::number(matricula));
        tela.chkExcel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tela.chkExcel, Qt::Key_Space);
        EXPECT_FALSE(tela.chkExcel->isChecked());
        mensagens.clear();
        QTest::mouseClick(tela.btnPlanilhaFGTS, Qt::LeftButton);
        EXPECT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens.value(0).startsWith("Planilha gravada em \"" + tela.UltimaPlanilha() + "\"."))
            << mensagens.join('|').toStdString();
        return kvtest::LePlanilha(tela.UltimaPlanilha());
    }

    // The employee's block on the worksheet: its row (nothing else on it).
    static int LinhaDoBloco(const kvtest::TPlanilhaLida &p, const char *pis)
    {
        for (int linha = 27; linha < 60; ++linha)
            if (p.Celula(linha, 2) == QLatin1String(pis))
                return linha;
        ADD_FAILURE() << "sem o bloco de " << pis;
        return 0;
    }

    // the supplier's CPF the files are saved with
    static constexpr const char *CPF_FORNECEDOR = "31415926590";

    // the log of the last salary or 13th-salary run
    QString log;
    // the documents of the last vacation run and of the last 13th-salary run
    QStringList documentosFerias, documentosDecimo;
};

} // namespace kvtest
