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
    // The server password ([CurrentVersion] Password) is never shown: its
    // line and its value box show this mask instead.
    static bool ChaveSecreta(const QString &secao, const QString &chave);
    static constexpr const char *MASCARA_SENHA = "********";

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void listSecoesClick();
    void listChavesClick();
    void btnSalvarClick();

private:
    // Shows one key's value in the value box (masked for the password).
    void MostraValor(const QString &linha);
    std::unique_ptr<TIniFile> iniCfg;
};

extern TfConfig *fConfig;
