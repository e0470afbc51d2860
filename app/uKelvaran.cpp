#include "uKelvaran.h"
#include "uMain.h"
#include "uSplash.h"
#include <QSqlQuery>
#include <QVariant>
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
#include <exception>

namespace {
// The start steps of the main window, run on the central data module.
void DefinePassosInicioBanco()
{
    TPassosInicio passos;
    passos.EstruturaBaseDados = [] {
        if (!fdmKelvaran->EstruturaBaseDados())
            throw EKelvaran("Erro ao criar as tabelas do banco de dados!");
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

int ExecutaKelvaran(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstalaTraducaoDialogos();
    QApplication::setApplicationName("Kelvaran");

    auto *splash = new TfSplash;
    splash->MostraPintado();

    LigaRegrasRescisao();
    cria([] {
        fdmKelvaran = new TfdmKelvaran(qApp);
        fdmKelvaran->DataModuleCreate();
    });
    if (!fdmKelvaran || !fdmKelvaran->Conectado())
        return 1; // the message was shown: the program cannot work without its database
    DefinePassosInicioBanco();
    cria([] { fdmRave = new TfdmRave(qApp); });
    InstalaJanelasRelatorio();
    cria([] { fMain = new TfMain; });

    splash->hide();
    splash->FormHide();
    delete splash;

    if (!fMain)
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
