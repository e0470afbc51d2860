#pragma once
// The update screen: asks the web site which release it offers and, on the
// user's word, downloads the setup archive (and unpacks it).
#include "foundation/uFormPadrao.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class TfAtualizarVersao : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfAtualizarVersao(QWidget *parent = nullptr);

    QTextEdit *RichEdit;
    QPushButton *btnVerificar, *btnSair, *btnCancelar;
    QCheckBox *chkInstalar;
    QLabel *lbProgress;
    QProgressBar *ProgressBar;

    void FormShow() override;

    void btnVerificarClick();
    void btnCancelarClick();
    void btnSairClick();
    void chkInstalarClick();

    // The folder the last installation unpacked into ("" when none).
    const QString &PastaExtraida() const { return prvPastaExtraida; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    void EscreveInstrucoes();
    bool Progresso(qint64 recebidos, qint64 total);
    void Baixa();

    const QString prvFileDesc;
    const QString prvFileZip;
    const QString prvInstallFile;
    QString prvFileName;
    bool prvCancelar = false;
    bool prvBaixando = false;
    QString prvPastaExtraida;
};
