#pragma once
// The offer of a newer version shown at start-up, and the installation of a
// downloaded setup archive.
#include "screens/uFormPadrao.h"

class QLabel;
class QProgressBar;
class QPushButton;

// What both update screens share while a transfer runs: Cancel stops it,
// "Sair", Esc and closing wait for it (closing asks it to stop first).
class TfTelaDownload : public TfFormPadrao
{
public:
    using TfFormPadrao::TfFormPadrao;

    QLabel *lbProgress = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *btnSair = nullptr, *btnCancelar = nullptr;

    void btnCancelarClick();
    void btnSairClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    // The transfer's progress callback: shows it; false once cancelled.
    bool Progresso(qint64 recebidos, qint64 total);

    bool prvCancelar = false;
    bool prvBaixando = false;
};

class TfInstalarNovaVersao : public TfTelaDownload
{
    Q_OBJECT
public:
    explicit TfInstalarNovaVersao(QWidget *parent = nullptr);

    QLabel *pnlAviso, *lblVersaoCorrente, *lbVersaoCorrente, *lbReferenciaCorrente, *lblVersaoDisponivel,
        *lbVersaoDisponivel, *lbReferenciaDisponivel, *lblAtualize;
    QPushButton *btnAtualizar;

    void FormShow() override;

    void btnAtualizarClick();

    // The folder the last installation unpacked into ("" when none).
    const QString &PastaExtraida() const { return prvPastaExtraida; }

private:
    QString prvPastaExtraida;
};

extern TfInstalarNovaVersao *fInstalarNovaVersao;

// Shows the offer modally and releases it; an error is shown, never passed on.
void OfertaNovaVersao();

// Unpacks the downloaded archive into a fresh folder under Temp, tells the
// user where the files are and opens that folder. Nothing is run and the
// program goes on. Gives the folder, or "" after showing why it could not.
QString InstalaNovaVersao(const QString &arquivo, const QString &instalador);

// Shows a download's progress on a bar and label ("Download em ... n%"),
// keeps the screen painting and answering its buttons. Used by both update
// screens.
void MostraProgressoDownload(QProgressBar *barra, QLabel *rotulo, qint64 recebidos, qint64 total);
