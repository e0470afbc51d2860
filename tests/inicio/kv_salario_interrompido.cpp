// Helper of scripts/salario_interrompido.sh (a program, not a test):
//   kv_salario_interrompido prepara PASTA N [SERVIDOR:CAMINHO SENHA]
//     a database with the official rate tables and N employees of two
//     employers (movements, absences), in PASTA/Database or on the server;
//   kv_salario_interrompido executa PASTA [SERVIDOR:CAMINHO SENHA]
//     the collective salary run of March 2025 on the salary screen
//     (offscreen), with each employee's general payslip, printing each line
//     of its log as the screen writes it;
//   kv_salario_interrompido conteudo PASTA [SERVIDOR:CAMINHO SENHA]
//     the month's rows of every employee, one line each, led by the employee
//     number and a tab, then the outcome of the engine's integrity check.
#include "data/kvFirebird.h"
#include "data/kvSql.h"
#include "data/uTabelasOficiais.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "data/kvMemTable.h"
#include "payroll/uProcessarSalario.h"
#include "reports/udmRave.h"
#include "tests/inicio/ajudanteBanco.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextBlock>
#include <cstdio>

#include "components/qxEdit.h"

namespace {

void prepara(TfdmKelvaran &dm, int n)
{
    dm.EstruturaBaseDados();
    const QString tabelas = QCoreApplication::applicationDirPath() + QStringLiteral("/../Tabelas/");
    for (const char *a : {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt", "sf_valores.txt"})
        ImportaArquivoInicio(dm, QString::fromLatin1(a), tabelas);
    dm.EmTransacao([&] {
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (1, 'Empregador SP', 'SP')");
        dm.ComandoExec("insert into Empregdr (Codigo, Nome, Estado) values (2, 'Empregador RJ', 'RJ')");
        for (int i = 1; i <= n; ++i) {
            kvajudante::InsereEmpregado(dm, i);
            if (i % 5 == 0)
                dm.ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, "
                               "Ic_IRRF, Ic_FGTS) values (?, ?, ?, 80, 'D', 'Empréstimo', 'N', 'N', 'N')",
                               {QDate(2025, 3, 20), i, i});
            if (i % 3 == 0)
                dm.ComandoExec("insert into Reg_Falt (Matricula, Data, Justificada, Qt_Horas) values (?, ?, null, 0)",
                               {i, QDate(2025, 3, 12)});
        }
    });
}

int executa(TfdmKelvaran &dm)
{
    DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &texto, int padrao) {
        std::printf("MENSAGEM: %s\n", qPrintable(texto));
        std::fflush(stdout);
        return padrao;
    });
    // the program's report module, which makes the documents
    TfdmRave rave(nullptr);
    rave.SetDataModule(&dm);
    fdmRave = &rave;
    if (dm.cdsContracheque->Campos().empty())
        DefineCamposContracheque(*dm.cdsContracheque);
    TfProcessarSalario tela(nullptr, &dm);
    tela.show();
    tela.edAno->setText(QStringLiteral("2025"));
    tela.edMes->setText(QStringLiteral("3"));
    tela.chkEmpregadoCorrente->setChecked(false);
    tela.chkContrachequeGeral->setChecked(true);
    // every line of the log as soon as the screen writes it
    int impressas = 0;
    QObject::connect(tela.memProcessamento, &QPlainTextEdit::textChanged, [&] {
        const QTextDocument *d = tela.memProcessamento->document();
        for (; impressas < d->blockCount(); ++impressas)
            std::printf("%s\n", qPrintable(d->findBlockByNumber(impressas).text()));
        std::fflush(stdout);
    });
    tela.Processar();
    fdmRave = nullptr;
    std::printf("FIM\n");
    return 0;
}

void conteudo(TfdmKelvaran &dm)
{
    kvajudante::ImprimeConteudo(dm, {{"Pagm_Sal", "Ano = 2025 and Mes = 3"},
                                     {"GPS", "Ano_Ref = 2025 and Mes_Ref = 3"},
                                     {"Simples", "Ano = 2025 and Mes = 3"},
                                     {"Reg_Finc", "Data >= '2025-03-01' and Data <= '2025-03-31'"}});
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString modo = args.value(1);
    const bool comN = modo == QLatin1String("prepara");
    if (args.size() < (comN ? 4 : 3) ||
        (modo != QLatin1String("prepara") && modo != QLatin1String("executa") && modo != QLatin1String("conteudo"))) {
        std::fprintf(stderr, "uso: kv_salario_interrompido prepara PASTA N|executa PASTA|conteudo PASTA "
                             "[SERVIDOR:CAMINHO SENHA]\n");
        return 2;
    }
    DefinePastaPrograma(args[2]);
    DefineArquivoIni();
    CriaPastas();
    LeConfiguracoes();
    const int servidor = comN ? 4 : 3;
    return kvajudante::Executa([&] {
        if (comN && args.size() >= servidor + 2)
            CriaBancoFirebird(args[servidor].section(QLatin1Char(':'), 0, 0),
                              args[servidor].section(QLatin1Char(':'), 1), QStringLiteral("SYSDBA"),
                              args[servidor + 1]);
        TfdmKelvaran dm;
        kvajudante::Conecta(dm, args, servidor);
        if (comN)
            prepara(dm, args[3].toInt());
        else if (modo == QLatin1String("executa"))
            return executa(dm);
        else
            conteudo(dm);
        return 0;
    });
}
