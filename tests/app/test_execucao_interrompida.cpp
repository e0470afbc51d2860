// A collective salary run killed midway (kill -9 of the real process, after
// its first batch was stored), on both engines: the next start of the
// program and the salary screen opening on that month tell it, naming the
// month and what to do; processed again, the month is complete and nothing
// more is told. Each employee stored has his payslip, or waits for it: the
// next start names those documents not made (it said the employees stored
// were complete, while most of their payslips were missing) and, answered
// "Sim", makes them.
#include "tests/app/inicioTeste.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/testsupport.h"

#include "data/kvConsulta.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvFirebird.h"
#include "foundation/kvDatas.h"
#include "payroll/uProcessarSalario.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <gtest/gtest.h>

#include "components/qxEdit.h"

namespace
{

constexpr int EMPREGADOS = 2003;

class SalariosInterrompidos : public ::testing::TestWithParam<TMotor>
{
};

// The program folder a part of the test works in, as the program's.
struct TPastaPrograma
{
    explicit TPastaPrograma(const QString &pasta)
    {
        DefinePastaPrograma(pasta);
        CriaPastas();
        LeConfiguracoes();
    }
    ~TPastaPrograma() { DefinePastaPrograma(QString()); }
};

TEST_P(SalariosInterrompidos, DitosNoInicioENaTelaAteProcessarDeNovo)
{
    const TMotor motor = GetParam();
    if (motor == TMotor::Firebird)
        KV_EXIGE_FIREBIRD();
    const QString senha = kvtest::senhaFirebird();
    // the server runs as its own user: the folder must be one it can write
    QTemporaryDir raiz;
    QFile::setPermissions(raiz.path(), QFileDevice::Permissions(0x7777));
    const QString programa = raiz.path() + "/programa/";
    const QString caminho = raiz.path() + "/kelvaran.fdb";
    QStringList servidor;
    if (motor == TMotor::Firebird) {
        servidor = {"localhost:" + caminho, senha};
        kvtest::gravaArquivo(programa + "Kelvaran.ini", "[CurrentVersion]\nAliasType=INTRBASE\nIPServer=localhost\n"
                                                        "ServerName=" + caminho.toUtf8() + "\nPassword=" +
                                                            senha.toUtf8() + "\n[Internet]\nVerificarVersao=0\n");
    } else {
        kvtest::gravaArquivo(programa + "Kelvaran.ini", "[Internet]\nVerificarVersao=0\n");
    }
    // the shipped tables, where the start takes them for its empty tables
    QDir().mkpath(programa + "Temp");
    for (const QString &a : QDir(kvtest::pastaTabelasOficiais()).entryList({"*.txt"}, QDir::Files))
        QFile::copy(kvtest::pastaTabelasOficiais() + a, programa + "Temp/" + a);
    struct TFimBanco
    {
        QString caminho, senha;
        ~TFimBanco()
        {
            if (!caminho.isEmpty())
                try {
                    ApagaBancoFirebird(QStringLiteral("localhost"), caminho, QStringLiteral("SYSDBA"), senha);
                } catch (const std::exception &) {
                }
        }
    } fimBanco{motor == TMotor::Firebird ? caminho : QString(), senha};

    const QString ajudante = QCoreApplication::applicationDirPath() + "/kv_salario_interrompido";
    QProcess prepara;
    prepara.start(ajudante, QStringList{"prepara", programa, QString::number(EMPREGADOS)} + servidor);
    ASSERT_TRUE(prepara.waitForFinished(900000));
    ASSERT_EQ(prepara.exitCode(), 0) << prepara.readAllStandardError().toStdString();

    // the run of 03/2025, killed once the log names its first stored employee
    QProcess execucao;
    execucao.start(ajudante, QStringList{"executa", programa} + servidor);
    QString saida;
    QElapsedTimer relogio;
    relogio.start();
    while (!saida.contains("\nMatricula n. ") && relogio.elapsed() < 900000 &&
           execucao.state() != QProcess::NotRunning) {
        execucao.waitForReadyRead(1000);
        saida += QString::fromUtf8(execucao.readAllStandardOutput());
    }
    execucao.kill();
    execucao.waitForFinished(120000);
    ASSERT_TRUE(saida.contains("\nMatricula n. ")) << saida.toStdString();
    ASSERT_FALSE(saida.contains("\nFIM")) << "a execução terminou antes de ser interrompida";

    auto conecta = [&](TfdmKelvaran &dm) {
        if (motor == TMotor::Firebird)
            dm.Conecta("INTRBASE", caminho, "localhost", senha);
        else
            dm.Conecta("PARADOX", programa + "Database/");
    };
    // the employees stored, those with their payslip, those waiting for it
    const auto empregados = [&](TfdmKelvaran &dm, const QString &sql) {
        QSet<int> r;
        TConsultaBanco q = dm.Executa(sql);
        while (q.next())
            r.insert(q.value(0).toInt());
        return r;
    };
    const auto comContracheque = [&] {
        QSet<int> r;
        // (its matrícula and the name "Empregado N" follow the document's name)
        const QString marca = "_ContrachequeGeral_Salario_";
        // (PDF or HTML, as the screen's options say)
        for (const QFileInfo &a : QDir(programa + "Work").entryInfoList({"*.pdf", "*.html"})) {
            const QString empregado = a.completeBaseName().section(marca, 1);
            if (a.fileName().contains(marca) && empregado.section('_', 1).startsWith("Empregado"))
                r.insert(empregado.section('_', 0, 0).toInt());
        }
        return r;
    };
    const auto pendentes = [&](TfdmKelvaran &dm) {
        QSet<int> r;
        for (const TDocumentosPendentes &d : DocumentosPendentes(dm))
            r.insert(d.Matricula);
        return r;
    };
    const QString gravadosSql = "select Matricula from Pagm_Sal where Ano = 2025 and Mes = 3";
    QSet<int> esperando;
    int gravados = 0;
    {
        TPastaPrograma pasta(programa);
        TfdmKelvaran dm;
        conecta(dm);
        gravados = dm.ComandoSelect("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3").toInt();
        EXPECT_GE(gravados, 1);
        EXPECT_LT(gravados, EMPREGADOS);
        esperando = pendentes(dm);
        EXPECT_EQ(comContracheque() + esperando, empregados(dm, gravadosSql));
        // the server lets the killed copy's hold go once it notices the
        // connection gone (a moment; on a busy machine a while)
        QElapsedTimer espera;
        espera.start();
        while (ExecucoesInterrompidas(dm).isEmpty() && espera.elapsed() < 120000)
            QThread::msleep(200);
    }

    // the employees stored counted against those the run was to store
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString aviso = QStringLiteral("não chegou ao fim: o programa foi fechado ou o computador desligou antes do "
                                         "fim. Foram gravados %1 de %2 empregados, que estão completos; os outros %3 "
                                         "não foram processados. Processe novamente os salários de 03/2025 em "
                                         "\"Pagamento de Salários\".")
                              .arg(br.toString(gravados), br.toString(EMPREGADOS), br.toString(EMPREGADOS - gravados));
    // the documents on disk before the start, and when each was written
    const auto escritos = [&] {
        QHash<QString, QDateTime> r;
        for (const QFileInfo &a : QDir(programa + "Work").entryInfoList(QDir::Files))
            r.insert(a.fileName(), a.lastModified());
        return r;
    };
    const QHash<QString, QDateTime> antes = escritos();
    // the messages that begin so
    const auto comecamCom = [](const QStringList &mensagens, const QString &inicio) {
        QStringList r;
        for (const QString &m : mensagens)
            if (m.startsWith(inicio))
                r << m;
        return r;
    };
    const auto avisos = [&](const QStringList &mensagens) {
        return comecamCom(mensagens, "O processamento dos salários de 03/2025, iniciado em ");
    };
    const auto documentosNaoGerados = [&](const QStringList &mensagens) {
        return comecamCom(mensagens, "O processamento dos salários de 03/2025 gravou ");
    };
    {
        SCOPED_TRACE("o início seguinte");
        const kvtest::TInicio inicio = kvtest::inicia(programa, mrNo, true);
        EXPECT_TRUE(inicio.janela) << inicio.mensagens.join("\n---\n").toStdString();
        const QStringList ditos = avisos(inicio.mensagens);
        ASSERT_EQ(ditos.size(), 1) << inicio.mensagens.join("\n---\n").toStdString();
        EXPECT_TRUE(ditos[0].endsWith(aviso)) << ditos[0].toStdString();
        // the documents not made, named, and the question ("Não": they wait)
        const QStringList documentos = documentosNaoGerados(inicio.mensagens);
        if (esperando.isEmpty()) {
            EXPECT_EQ(documentos, QStringList());
        } else {
            // (those whose files the run wrote before it was killed are no
            // more waiting: only the others are counted)
            ASSERT_EQ(documentos.size(), 1) << inicio.mensagens.join("\n---\n").toStdString();
            const QRegularExpression contagem("^O processamento dos salários de 03/2025 gravou (\\d+) empregados? "
                                              "cujos documentos não foram gerados \\(o programa foi fechado antes, "
                                              "ou a gravação falhou\\): ");
            const QRegularExpressionMatch m = contagem.match(documentos[0]);
            ASSERT_TRUE(m.hasMatch()) << documentos[0].toStdString();
            EXPECT_LE(m.captured(1).toInt(), int(esperando.size()));
            EXPECT_GE(m.captured(1).toInt(), 1);
            EXPECT_TRUE(documentos[0].contains(" documentos (Contracheque Geral")) << documentos[0].toStdString();
            EXPECT_TRUE(documentos[0].endsWith("\n\nGerar esses documentos agora, na pasta " + programa + "Work?"))
                << documentos[0].toStdString();
        }
    }
    if (!esperando.isEmpty()) {
        SCOPED_TRACE("o início seguinte, com \"Sim\" aos documentos");
        const kvtest::TInicio inicio = kvtest::inicia(programa, mrYes, true);
        EXPECT_EQ(documentosNaoGerados(inicio.mensagens).size(), 1);
        const QStringList gerados = inicio.mensagens.filter(QRegularExpression("^Documentos gerados: \\d+, na pasta " +
                                                                                QRegularExpression::escape(programa) +
                                                                                "Work\\.$"));
        EXPECT_EQ(gerados.size(), 1) << inicio.mensagens.join("\n---\n").toStdString();
        TPastaPrograma pasta(programa);
        TfdmKelvaran dm;
        conecta(dm);
        EXPECT_EQ(comContracheque(), empregados(dm, gravadosSql));
        EXPECT_EQ(pendentes(dm), QSet<int>());
        // a document the run wrote before it was killed is not made again
        const QHash<QString, QDateTime> depois = escritos();
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            EXPECT_EQ(depois.value(it.key()), it.value()) << it.key().toStdString();
    }

    // the screen opens on the month before today's: 03/2025
    DefineHojeTeste(QDate(2025, 4, 10));
    QStringList mensagens;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &texto, int padrao) {
        mensagens << texto;
        return padrao;
    });
    {
        TPastaPrograma pasta(programa);
        TfdmKelvaran dm;
        conecta(dm);
        {
            SCOPED_TRACE("a tela aberta no mês");
            TfProcessarSalario t(nullptr, &dm);
            t.show();
            EXPECT_EQ(t.edMes->text() + "/" + t.edAno->text(), "3/2025");
            const QStringList ditos = avisos(mensagens);
            ASSERT_EQ(ditos.size(), 1) << mensagens.join("\n---\n").toStdString();
            EXPECT_TRUE(ditos[0].endsWith(aviso)) << ditos[0].toStdString();

            // processed again, to its end
            mensagens.clear();
            if (t.chkEmpregadoCorrente->isChecked())
                QTest::mouseClick(t.chkEmpregadoCorrente, Qt::LeftButton);
            ASSERT_FALSE(t.chkEmpregadoCorrente->isChecked());
            t.btnProcessar->click();
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("\n---\n").toStdString();
            EXPECT_TRUE(t.memProcessamento->toPlainText().endsWith(
                QStringLiteral("Processamento concluído!\nProcessados: %1").arg(EMPREGADOS)));
            EXPECT_EQ(dm.ComandoSelect("select count(*) from Pagm_Sal where Ano = 2025 and Mes = 3").toInt(),
                      EMPREGADOS);
        }
        SCOPED_TRACE("a tela aberta de novo");
        mensagens.clear();
        TfProcessarSalario t(nullptr, &dm);
        t.show();
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("\n---\n").toStdString();
    }
    DefineRespondedorMensagem(nullptr);
    DefineHojeTeste(QDate());
    {
        SCOPED_TRACE("o início depois do processamento completo");
        const kvtest::TInicio inicio = kvtest::inicia(programa, mrNo);
        EXPECT_EQ(avisos(inicio.mensagens), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, SalariosInterrompidos, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);

} // namespace
