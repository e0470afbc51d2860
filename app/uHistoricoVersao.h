#pragma once
// The version history and the notes on the tools the program is built with,
// in a font the user may change and keep.
#include "screens/uFormPadrao.h"

#include <QFont>
#include <QColor>
#include <functional>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TfHistoricoVersao : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfHistoricoVersao(QWidget *parent = nullptr);
    ~TfHistoricoVersao() override;

    QPlainTextEdit *memHistorico, *memNotas;
    QGroupBox *pnlNotas;
    QPushButton *btnImprimirHistorico, *btnImprimirNotas, *btnAlterarFonte, *btnSair;

    // The font dialog: gets the current font, gives true with the chosen one
    // on OK. Tests put their own in place.
    std::function<bool(QFont &)> EscolheFonte;

    static QStringList TextoHistorico();
    static QStringList TextoNotas();

    // The style text of the settings file ("N" then "B;", "I;", "U;", "S;")
    // and back.
    static QString TextoEstilo(const QFont &fonte);
    static void AplicaEstilo(QFont &fonte, const QString &estilo);
    // Windows colour integers hold blue, green and red from the high byte.
    static int CorParaInteiro(const QColor &cor);
    static QColor InteiroParaCor(int valor);

    bool FonteAlterada() const { return prvFonteAlterada; }
    QFont Fonte() const { return prvFonte; }
    QColor CorFonte() const { return prvCor; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void btnAlterarFonteClick();
    void btnImprimirHistoricoClick();
    void btnImprimirNotasClick();

private:
    void AplicaFonte();
    QFont prvFonte;
    QColor prvCor;
    bool prvFonteAlterada = false;
};

extern TfHistoricoVersao *fHistoricoVersao;
