#include "uBackupRestoreZip.h"
#include "backup/kvBackupSeguro.h"
#include "backup/uMensagemAlerta.h"
#include "foundation/uGlobal.h"

TfBackupRestoreZip *fBackupRestoreZip = nullptr;

TfBackupRestoreZip::TfBackupRestoreZip(QWidget *parent) : TfZipPadrao(parent)
{
    setObjectName(QStringLiteral("fBackupRestoreZip"));
    ListaPadrao();
    AtualizaListaBackups();
}

void TfBackupRestoreZip::ListaPadrao()
{
    SetDirBase(glbPastaAplicacao);
    // (the open database's, whatever the settings name now)
    SetDirDatabase(PastaBancoAberto());
    SetDirBackup(glbPastaBackup);
    TfZipPadrao::ListaPadrao();
}

void TfBackupRestoreZip::DepoisRestauracao()
{
    VerificaBaseDadosAposRestauracao(TextoVerificacaoZip());
}
