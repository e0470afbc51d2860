#pragma once
// The settings file as it stands: its sections, the lines of the chosen
// section, and the value of an existing key, which the user may change.
#include "screens/uFormPadrao.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TIniFile;

class TfConfig : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfConfig(QWidget *parent = nullptr);
    ~TfConfig() override;

    QLabel *lbArquivo;
    QListWidget *listSecoes, *listChaves;
    QLineEdit *edSecao, *edChave, *edValor;
    QPushButton *btnSalvar, *btnSair;

    // The key of a "key=value" line (trimmed text before the first "=") and
    // its whole value (trimmed text after it, "=" included).
    static QString ChaveDaLinha(const QString &linha);
    static QString ValorDaLinha(const QString &linha);

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void listSecoesClick();
    void listChavesClick();
    void btnSalvarClick();

private:
    std::unique_ptr<TIniFile> iniCfg;
};

extern TfConfig *fConfig;
