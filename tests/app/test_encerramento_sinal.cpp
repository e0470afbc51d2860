// A logout or a shutdown (SIGTERM; SIGHUP when the terminal goes) that
// reaches the program wherever the user left it: a question open, a run
// under way, the print window open, a report printing. The program is the
// real one (its start, main window and message loop), in a process of its
// own on a temporary program folder, driven there by the helper
// kv_encerramento (tests/inicio). It ends with code 0, and what it stored
// is whole: a run stops as by its "Cancelar", each employee it stored with
// all the rows an uninterrupted run gives him, and a document printed is
// complete.
#include "tests/app/programaTeste.h"
#include "tests/data/kvBancoTeste.h"

#include "data/kvFirebird.h"
#include "data/uPadraoDataModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using kvtest::TPrograma;

QString integridade(const QStringList &conteudo)
{
    for (const QString &l : conteudo)
        if (l.startsWith(QLatin1String("INTEGRIDADE ")))
            return l.mid(12);
    return QString();
}

// The rows by employee.
QMap<int, QStringList> porEmpregado(const QStringList &conteudo)
{
    QMap<int, QStringList> r;
    for (const QString &l : conteudo)
        if (l.contains(QLatin1Char('\t')))
            r[l.section(QLatin1Char('\t'), 0, 0).toInt()] << l.section(QLatin1Char('\t'), 1);
    return r;
}

class Encerramento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(kvtest::ajudantePrograma()).isExecutable()) << kvtest::ajudantePrograma().toStdString();
    }
    QString Pasta(const QString &nome) const { return prvRaiz.path() + QLatin1Char('/') + nome; }
    static void EncerrouBem(const TPrograma::TFim &fim)
    {
        EXPECT_EQ(fim.status, QProcess::NormalExit) << fim.saida.toStdString();
        EXPECT_EQ(fim.codigo, 0) << fim.saida.toStdString();
    }

    QTemporaryDir prvRaiz;
};

class EncerramentoExecucao : public Encerramento, public ::testing::WithParamInterface<TMotor>
{
protected:
    void SetUp() override
    {
        Encerramento::SetUp();
        if (GetParam() == TMotor::Firebird)
            KV_EXIGE_FIREBIRD();
    }
};

// A run under way, its salaries (or 13th salaries) of many employees, each
// with his payslip: it stops as by "Cancelar". Every employee its log
// reported is stored, every employee stored has the rows of an
// uninterrupted run, and the others have none; the run stored fewer than
// all. Once asked to end, it makes no more documents (it made the stored
// batch's first, for seconds): each employee stored has his payslip, or
// waits for it, and the next start tells him; the run that reached its end
// left no one waiting.
TEST_P(EncerramentoExecucao, ParaComoCancelar)
{
    // (the helper runs batches of 20 employees: the signal comes after the
    // first, with several still to go)
    const int empregados = GetParam() == TMotor::SQLite ? 200 : 100;
    for (const char *execucao : {"salario", "decimo"}) {
        SCOPED_TRACE(execucao);
        const QString estado = QString::fromLatin1(execucao);
        TPrograma inteira(GetParam(), Pasta(estado + "-inteira"));
        inteira.Prepara(empregados);
        const TPrograma::TFim fimInteira = inteira.Encerra(estado + "-completo", 0);
        EncerrouBem(fimInteira);
        ASSERT_TRUE(fimInteira.saida.contains("FIM\n")) << fimInteira.saida.toStdString();
        const QMap<int, QStringList> esperado = porEmpregado(inteira.Conteudo());
        const QString contracheque = estado == "salario" ? "Salario" : "Decimo";
        EXPECT_EQ(inteira.Pendentes(), QList<int>());
        EXPECT_EQ(inteira.ComContracheque(contracheque).size(), empregados);

        TPrograma interrompida(GetParam(), Pasta(estado + "-interrompida"));
        interrompida.Prepara(empregados);
        const TPrograma::TFim fim = interrompida.Encerra(estado, SIGTERM);
        EncerrouBem(fim);
        const QStringList conteudo = interrompida.Conteudo();
        EXPECT_EQ(integridade(conteudo), "ok");
        const QMap<int, QStringList> gravado = porEmpregado(conteudo);
        // stored: the employees with a row the run writes, as it writes it
        const QRegularExpression daExecucao(estado == "salario" ? "^Pagm_Sal: " : "^Pg_13Sal: ");
        int inteiros = 0;
        for (int m = 1; m <= empregados; ++m) {
            const QStringList linhas = gravado.value(m);
            const bool armazenado = !linhas.filter(daExecucao).isEmpty();
            if (armazenado) {
                ++inteiros;
                EXPECT_EQ(linhas, esperado.value(m)) << "empregado " << m;
            } else {
                // what the preparation wrote, nothing of the run
                QStringList antes = esperado.value(m);
                antes.removeIf([](const QString &l) { return !l.startsWith("Reg_Finc: "); });
                EXPECT_EQ(linhas, antes) << "empregado " << m;
            }
        }
        EXPECT_GT(inteiros, 0);
        EXPECT_LT(inteiros, empregados) << "a execução não parou";
        // each stored employee has his payslip or waits for it; no one else waits
        const QList<int> pendentes = interrompida.Pendentes();
        const QList<int> comContracheque = interrompida.ComContracheque(contracheque);
        for (int m = 1; m <= empregados; ++m) {
            const bool armazenado = !gravado.value(m).filter(daExecucao).isEmpty();
            EXPECT_EQ(armazenado, comContracheque.contains(m) || pendentes.contains(m)) << "empregado " << m;
        }
        // what the log reported is stored
        const QRegularExpression relatado(estado == "salario" ? "^LOG Matricula n\\. (\\d+)$"
                                                              : "^LOG Matr\\D*(\\d+)",
                                          QRegularExpression::MultilineOption);
        for (auto it = relatado.globalMatch(fim.saida); it.hasNext();) {
            const int m = it.next().captured(1).toInt();
            EXPECT_FALSE(gravado.value(m).filter(daExecucao).isEmpty()) << "relatado e não gravado: " << m;
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(EncerramentoExecucao);

// A question open (the termination of an employee whose vacation periods
// have no record: "Processar a rescisão assim mesmo?"), the main window idle
// with a screen open (a logout as SIGTERM, a terminal closed as SIGHUP), a
// report asked for print with its question of the issue date open, its
// print window open, its printing under way: each ends with code 0, the
// question answered as its "Não" (nothing stored), the report printed whole.
TEST_F(Encerramento, CadaEstadoTerminaComCodigoZero)
{
    struct TCaso
    {
        const char *estado;
        int sinal;
    };
    const TCaso casos[] = {{"rescisao", SIGTERM}, {"ocioso", SIGTERM},     {"ocioso", SIGHUP},
                           {"data", SIGTERM},     {"impressora", SIGTERM}, {"imprimindo", SIGTERM}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.estado) + (c.sinal == SIGHUP ? " SIGHUP" : " SIGTERM"));
        const QString estado = QString::fromLatin1(c.estado);
        TPrograma programa(TMotor::SQLite, Pasta(estado + QString::number(c.sinal)));
        programa.Prepara(40);
        const QStringList antes = programa.Conteudo();
        const TPrograma::TFim fim = programa.Encerra(estado, c.sinal);
        EncerrouBem(fim);
        // nothing stored: the termination's question answered "Não"
        EXPECT_EQ(programa.Conteudo(), antes);
        EXPECT_EQ(integridade(antes), "ok");
        if (estado == "rescisao")
            EXPECT_TRUE(fim.saida.contains("TELA Nome: Rita Lopes | Indenizado | 15/12/2026")) << fim.saida.toStdString();
        if (estado == "imprimindo") {
            const QByteArray pdf = kvtest::leArquivo(programa.Pasta() + "/lista.pdf");
            EXPECT_TRUE(pdf.startsWith("%PDF-"));
            EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "o documento foi impresso pela metade";
            EXPECT_FALSE(QFileInfo::exists(programa.Pasta() + "/lista.pdf.tmp"));
        }
    }
}

// A logout while the start checks the documents a run cut short left
// waiting (the main window open, the check under way in its status bar):
// the program ends with code 0, the database whole, and every employee's
// documents still waiting, told at the next start.
TEST_P(EncerramentoExecucao, DuranteAVerificacaoDosDocumentos)
{
    TPrograma programa(GetParam(), Pasta("verificacao"));
    programa.Prepara(300);
    programa.Executa("pendentes");
    const TPrograma::TFim fim = programa.Encerra("verificacao", SIGTERM);
    EncerrouBem(fim);
    EXPECT_EQ(integridade(programa.Conteudo()), "ok");
    // (300 employees and the one the preparation adds)
    EXPECT_EQ(programa.Pendentes().size(), 301);
}

// Nobody at the screen (a script or a test runs the program): an error at
// its start, the database's connection error among them, ends it at once
// with code 1 and the message on its output, instead of a box waiting for
// a click that never comes.
TEST_F(Encerramento, ErroSemOperadorTerminaComCodigoUm)
{
    const QString senha = kvtest::senhaFirebird() + QStringLiteral("x");
    struct TCaso
    {
        const char *nome;
        QByteArray configuracoes; // empty: the settings file is a folder
        QStringList mensagem;
    };
    const TCaso casos[] = {
        {"configurações que são uma pasta", {}, {"é uma pasta, não um arquivo"}},
        {"servidor que recusa a senha",
         "[CurrentVersion]\nAliasType=INTRBASE\nIPServer=localhost\nServerName=" + Pasta("servidor").toUtf8() +
             "/kelvaran.fdb\nPassword=" + senha.toUtf8() + "\n[Internet]\nVerificarVersao=0\n",
         ServidorFirebirdAtivo() ? QStringList{MensagemErroConexao(), "recusou o usuário ou a senha"}
                                 : QStringList{MensagemErroConexao()}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPrograma programa(TMotor::SQLite, Pasta(QString::fromLatin1(c.nome)));
        if (c.configuracoes.isEmpty())
            QDir().mkpath(programa.Pasta() + "/Kelvaran.ini");
        else
            kvtest::gravaArquivo(programa.Pasta() + "/Kelvaran.ini", c.configuracoes);
        const TPrograma::TFim fim = programa.Encerra("ocioso", 0, 120000);
        EXPECT_EQ(fim.status, QProcess::NormalExit) << fim.saida.toStdString();
        EXPECT_EQ(fim.codigo, 1) << fim.saida.toStdString();
        for (const QString &m : c.mensagem)
            EXPECT_TRUE(fim.saida.contains(m)) << fim.saida.toStdString();
        EXPECT_FALSE(fim.saida.contains("JANELA")) << fim.saida.toStdString();
        EXPECT_FALSE(fim.saida.contains(senha)) << "a senha nunca aparece";
    }
}

} // namespace
