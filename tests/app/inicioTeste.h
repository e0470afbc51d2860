#pragma once
// One start of the program in its fixed order (IniciaKelvaran) on a program
// folder, in the test's own process, with every question answered and every
// message kept: what the tests of the program's starts share.
#include "app/uKelvaran.h"
#include "app/uMain.h"
#include "app/uSplash.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace kvtest
{

struct TInicio
{
    bool janela = false;
    QStringList mensagens;
};

// One start of the program on the program folder `pasta`, in this process,
// the questions answered with `resposta`; everything it made is freed.
inline TInicio inicia(const QString &pasta, int resposta, bool janelaAberta = false)
{
    TInicio r;
    DefinePastaPrograma(pasta);
    DefineVerificacaoVersao(nullptr, nullptr);
    DefineRespondedorMensagem([&r, resposta](TTipoMensagem tipo, const QString &, const QString &texto, int padrao) {
        r.mensagens << texto;
        return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
    });
    TfPadraoDataModule::DefineAvisoFalhaConexao(
        [&r](const QString &mensagem, const QString &detalhe) { r.mensagens << mensagem + "\n" + detalhe; });
    r.janela = IniciaKelvaran();
    // (with `janelaAberta`: the main window shown, and what the start leaves
    // to the open program)
    if (r.janela && janelaAberta) {
        fMain->show();
        ConcluiInicioNaJanela();
        // (it goes on under the open window: to its end)
        while (VerificacaoInicioEmAndamento())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    delete fMain;
    fMain = nullptr;
    delete fdmRave;
    fdmRave = nullptr;
    delete fdmKelvaran;
    fdmKelvaran = nullptr;
    DefinePassosInicio({});
    TfPadraoDataModule::DefineAvisoFalhaConexao({});
    DefineRespondedorMensagem(nullptr);
    DefinePastaPrograma(QString());
    return r;
}

} // namespace kvtest
