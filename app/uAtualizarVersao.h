#pragma once
// The update screen: asks the web site which release it offers and, on the
// user's word, downloads the setup archive (and unpacks it).
#include "app/uInstalarNovaVersao.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class TfAtualizarVersao : public TfTelaDownload
{
    Q_OBJECT
public:
    explicit TfAtualizarVersao(QWidget *parent = nullptr);

    QTextEdit *RichEdit;
    QPushButton *btnVerificar;
    QCheckBox *chkInstalar;

    void FormShow() override;

    void btnVerificarClick();
    void chkInstalarClick();

    // The folder the last installation unpacked into ("" when none).
    const QString &PastaExtraida() const { return prvPastaExtraida; }

private:
    void EscreveInstrucoes();
    void Baixa();

    const QString prvFileDesc;
    const QString prvFileZip;
    const QString prvInstallFile;
    QString prvFileName;
    QString prvPastaExtraida;
};
