#pragma once
// The "Atenção!" wait window, and the database check every restore screen
// runs after a restore: the wait window for a few seconds with the main
// window's painting held, the table creation, the data normalisation and the
// upgrades, then the closing message.
#include "backup/kvBackupSeguro.h"
#include "screens/uFormPadrao.h"

#include <QString>

class QTextEdit;
class TZArquivoBase;

class TfMensagemAlerta : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfMensagemAlerta(QWidget *parent = nullptr);
    QTextEdit *memMensagem;
    // The text shown; "Aguarde..." when empty.
    QString mensagem;
    void FormShow() override;
};

extern TfMensagemAlerta *fMensagemAlerta;

// Texts of the wait window: the backup screens' and the ZIP screen's.
QString TextoVerificacaoBackup();
QString TextoVerificacaoZip();
// How long the wait window stays, in ms (3 seconds; tests shorten it).
extern int glbEsperaVerificacaoMs;
// The check after a restore (no database connected: only the messages).
void VerificaBaseDadosAposRestauracao(const QString &textoEspera);

// The message of a restore that did not complete, with its cause: the
// failure the screen caught (`falha`) or else what the archive component
// found wrong in the archive.
QString TextoRestauracaoNaoConcluida(const QString &falha, const TZArquivoBase &arquivo);
// The same with the cause alone (the ZIP screen has no archive component).
QString TextoRestauracaoNaoConcluida(const QString &motivo);

// The program's database as a restore of the backup `arquivo` replaces it:
// before the swap the user is asked once, with the backup's name and date,
// the database that will be replaced and, when screens are open in the main
// window (they read and write through the connection being closed), that
// they will be closed. A no (ERestauracaoDesistida), or a screen that stays
// open (the user kept its unsaved changes), stops the restore before
// anything is replaced.
TBancoAberto BancoParaRestauracao(const QString &arquivo);
