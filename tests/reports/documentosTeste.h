#pragma once
// Base of the tests that run the payroll screens and engines on the official
// tables and read back the documents they write.
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/reports/relatoriosTeste.h"

#include "data/kvConsulta.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "screens/uPesquisaLista.h"

#include <QLineEdit>
#include <QLocale>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace kvtest {

// The lines of a DAE mirror's composition, by their printed names.
namespace rotulosDAE {
inline constexpr char INSS[] = "Contribuição previdenciária do empregado (INSS)";
inline constexpr char PATRONAL[] = "Contribuição previdenciária patronal (CP patronal)";
inline constexpr char GILRAT[] = "Seguro contra acidentes do trabalho (GILRAT)";
inline constexpr char FGTS[] = "FGTS (8%)";
inline constexpr char COMPENSATORIO[] = "Indenização compensatória do FGTS (3,2%)";
inline constexpr char IRRF[] = "Imposto de renda retido na fonte (IRRF)";
} // namespace rotulosDAE

// The settings read, the documents written to a folder of the test's own, the
// program's data module and report module over the test's database, searches
// left unanswered and every message kept in `mensagens` (answered with
// `resposta`, or else the box's default). Everything is put back at the end.
class TesteDocumentos : public TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        ASSERT_TRUE(documentos.isValid());
        prvPastaDocumentos = glbPastaDocumentos;
        glbPastaDocumentos = documentos.path() + QLatin1Char('/');
        if (dm().cdsContracheque->Campos().empty())
            DefineCamposContracheque(*dm().cdsContracheque);
        prvBanco = fdmKelvaran;
        fdmKelvaran = &dm();
        rave.SetDataModule(&dm());
        prvRave = fdmRave;
        fdmRave = &rave;
        preparado = true;
        DefineJanelasRelatorio({}, {});
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &texto, int padrao) {
            mensagens << texto;
            return resposta ? resposta : padrao;
        });
    }
    void TearDown() override
    {
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        DefineJanelasRelatorio({}, {});
        DefinePreparoImpressora({});
        if (preparado) {
            glbPastaDocumentos = prvPastaDocumentos;
            fdmKelvaran = prvBanco;
            fdmRave = prvRave;
        }
        TesteTabelasOficiais::TearDown();
    }

    // A box typed as the user types it, then left for `depois`.
    static void Digita(QLineEdit *caixa, const QString &texto, QWidget *depois)
    {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->selectAll();
        QTest::keyClicks(caixa, texto);
        depois->setFocus(Qt::TabFocusReason);
    }
    // A text typed into a box, left with Tab.
    static void Digita(QWidget *caixa, const QString &texto)
    {
        caixa->setFocus(Qt::TabFocusReason);
        if (auto *e = qobject_cast<QLineEdit *>(caixa))
            e->selectAll();
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Tab);
    }
    // The row of the key, every column; a missing row fails the test.
    QSqlRecord Registro(const QString &sql, const QVariantList &chave)
    {
        TConsultaBanco q = dm().Executa(sql, chave);
        if (!q.next()) {
            ADD_FAILURE() << "sem linha: " << sql.toStdString();
            return {};
        }
        return q.record();
    }
    // A stored amount as the documents print it.
    static QString Coluna(const QSqlRecord &r, const char *coluna)
    {
        return Valor(NumeroDeValor(r.value(QLatin1String(coluna))));
    }
    // A screen shown and active, kept when closed.
    template <class T> static void Abre(T &tela)
    {
        tela.setAttribute(Qt::WA_DeleteOnClose, false);
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    }

    // An amount as the documents print it: "1.234,56".
    static QString Valor(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

    // The lines of a PDF the program wrote, blanks made single; they are the
    // last PDF the helpers below read.
    QStringList PDF(const QString &arquivo)
    {
        EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".pdf"))) << arquivo.toStdString();
        pdf = LinhasSimples(TextoPDF(arquivo));
        return pdf;
    }
    // What follows `rotulo` on its line of the last PDF, split at blanks.
    QStringList Apos(const QString &rotulo) const
    {
        for (const QString &l : pdf)
            if (l.startsWith(rotulo + QLatin1Char(' ')))
                return l.mid(rotulo.size() + 1).split(QLatin1Char(' '));
        ADD_FAILURE() << "sem \"" << rotulo.toStdString() << "\" em\n" << Texto().toStdString();
        return {};
    }
    // The amount of a line of a DAE composition (its last column).
    QString ValorDAE(const char *rotulo) const
    {
        const QStringList l = Apos(QString::fromUtf8(rotulo));
        return l.isEmpty() ? QString() : l.last();
    }
    // A line of a DAE composition: the month's base, the 13th salary's, the
    // due date (or the DAE that collects it) and the amount.
    struct TLinhaDAE
    {
        QString BaseMes, BaseDecimo, Vencimento, Valor;
    };
    TLinhaDAE LinhaDAE(const char *rotulo) const
    {
        const QStringList t = Apos(QString::fromUtf8(rotulo));
        if (t.size() < 3)
            return {};
        return {t.first(), t.at(1), t.mid(2, t.size() - 3).join(QLatin1Char(' ')), t.last()};
    }
    QString Texto() const { return pdf.join(QLatin1Char('\n')); }
    bool NoPDF(const QString &texto) const { return Texto().contains(texto); }

    QTemporaryDir documentos;
    TfdmRave rave;
    QStringList mensagens, pdf;
    int resposta = 0;

private:
    QString prvPastaDocumentos;
    TfdmKelvaran *prvBanco = nullptr;
    TfdmRave *prvRave = nullptr;
    bool preparado = false;
};

} // namespace kvtest
