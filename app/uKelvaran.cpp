#include "uKelvaran.h"
#include "uMain.h"
#include "uSplash.h"
#include <QSqlQuery>
#include <QVariant>
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "foundation/uTranslateVCL.h"
#include "data/udmKelvaran.h"
#include "data/uCorrecoes.h"
#include "data/uImportaReferencia.h"
#include "data/uTabelasOficiais.h"
#include "reports/uPreviewRave.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRescisao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <memory>

namespace {
// The start steps of the main window, run on the central data module.
// `avisaBancoNovo`: the settings pointed at a database that was missing or
// empty and a new one is made, on a start that is not the first.
void DefinePassosInicioBanco(bool avisaBancoNovo)
{
    TPassosInicio passos;
    passos.EstruturaBaseDados = [avisaBancoNovo] {
        if (!fdmKelvaran->EstruturaBaseDados())
            throw EKelvaran("Erro ao criar as tabelas do banco de dados!");
        if (avisaBancoNovo)
            ExibeMensagem(TTipoMensagem::mtWarning, AvisoBancoNovo(fdmKelvaran->ArquivoBancoDados()));
    };
    passos.EstruturaDados = [] { EstruturaDados(*fdmKelvaran); };
    passos.ImportaArquivo = [](const QString &arquivo) { ImportaArquivoInicio(*fdmKelvaran, arquivo); };
    passos.AtualizaBaseDados = [] { AtualizaBaseDados(*fdmKelvaran); };
    // a rate table created at start imports the file waiting for it
    LigaImportacaoReferencia(*fdmKelvaran);
    passos.LicencasAVencer = [](const QString &tabela, const QDate &desde) {
        QList<QPair<int, QDate>> r;
        auto q = fdmKelvaran->GetSelectDataSet(
            "select matricula, dt_fim from " + tabela + " where dt_fim is not null and dt_fim >= ?", {desde});
        while (q && q->next())
            r.append({q->value(0).toInt(), q->value(1).toDate()});
        return r;
    };
    passos.NomeEmpregado = [](int matricula) {
        return fdmKelvaran->ComandoSelect("select nome from Empregad where matricula = ?", {matricula});
    };
    DefinePassosInicio(passos);
}

// Creates one of the long-lived objects; an error is shown and start-up goes on.
template <typename F> void cria(F &&f)
{
    try {
        f();
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromLocal8Bit(e.what()));
    }
}
} // namespace

QString PerguntaConfiguracoesDanificadas(const QString &arquivo, const QString &novoNome)
{
    return QStringLiteral("O arquivo de configurações %1 está danificado: o seu conteúdo não pode ser lido "
                          "como configurações do programa.\n\n"
                          "Sim: o arquivo é renomeado para \"%2\" e o programa continua com as configurações "
                          "padrão (a pasta da base de dados e as preferências precisarão ser indicadas de novo).\n"
                          "Não: o programa é encerrado sem alterar nenhum arquivo.\n\n"
                          "Renomear o arquivo e continuar?")
        .arg(QDir::toNativeSeparators(arquivo), QFileInfo(novoNome).fileName());
}

QString AvisoBancoNovo(const QString &arquivo)
{
    return QStringLiteral("A base de dados não foi encontrada em %1 e uma base nova, vazia, foi criada.")
        .arg(QDir::toNativeSeparators(arquivo));
}

namespace {
// A settings file that cannot be read as settings is never read, nor written
// over: the user sets it aside (and the start goes on with the defaults) or
// the program ends. False when the program is to end.
bool ConfereConfiguracoes()
{
    DefineArquivoIni();
    if (ConfiguracoesLegiveis(glbArquivoIni))
        return true;
    const QString novo = NomeConfiguracoesDanificadas(glbArquivoIni);
    if (ExibeMensagem(TTipoMensagem::mtConfirmation, PerguntaConfiguracoesDanificadas(glbArquivoIni, novo),
                      mrNo) != mrYes)
        return false;
    if (!QFile::rename(glbArquivoIni, novo)) {
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("Não foi possível renomear o arquivo %1. O programa será encerrado.")
                          .arg(QDir::toNativeSeparators(glbArquivoIni)));
        return false;
    }
    return true;
}
} // namespace

bool IniciaKelvaran()
{
    // before anything reads or writes the settings
    if (!ConfereConfiguracoes())
        return false;
    // the version of the last run: a start without it is the first one
    QString versaoGuardada;
    LeIni(glbArquivoIni, "CurrentVersion", "AppVersion", "", versaoGuardada);

    std::unique_ptr<TfSplash> splash(new TfSplash);
    splash->MostraPintado();

    LigaRegrasRescisao();
    cria([] {
        fdmKelvaran = new TfdmKelvaran(qApp);
        fdmKelvaran->DataModuleCreate();
    });
    if (!fdmKelvaran || !fdmKelvaran->Conectado())
        return false; // the message was shown: the program cannot work without its database
    DefinePassosInicioBanco(!versaoGuardada.isEmpty() && fdmKelvaran->BancoNovo());
    cria([] { fdmRave = new TfdmRave(qApp); });
    InstalaJanelasRelatorio();
    cria([] { fMain = new TfMain; });

    splash->hide();
    splash->FormHide();
    splash.reset();
    return fMain != nullptr;
}

int ExecutaKelvaran(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstalaTraducaoDialogos();
    QApplication::setApplicationName("Kelvaran");

    if (!IniciaKelvaran())
        return 1;
    // a logout or a system shutdown ends the program cleanly, asking nothing
    InstalaEncerramentoPorSinal([] {
        if (fMain)
            fMain->EncerraSemPerguntar();
        if (fdmKelvaran)
            fdmKelvaran->Desconecta();
        QApplication::quit();
    });
    fMain->show();
    const int r = QApplication::exec();
    delete fMain;
    fMain = nullptr;
    return r;
}
