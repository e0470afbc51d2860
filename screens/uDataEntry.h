#pragma once
// The input box that asks for one number, date or text, and the unit
// variables that carry the value in and out.
#include "screens/uFormPadrao.h"

#include <QDateTime>

class QLabel;
class QPushButton;
class QTabWidget;
class TqxEdit;
class TqxEditButton;

extern double glbEntradaValor;
extern QDateTime glbEntradaData;
extern QString glbEntradaTexto;

class TfDataEntry : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfDataEntry(QWidget *parent = nullptr);

    QTabWidget *PageControl1;
    QWidget *tabValor, *tabData, *tabTexto;
    QLabel *lblValor, *lblData, *lblTexto;
    TqxEditButton *edValor, *edData;
    TqxEdit *edTexto;
    QPushButton *btnRetornar, *btnCancelar;

    double pubValor = 0;
    QDateTime pubData;
    QString pubTexto;

    // Shows only `pagina` (made active).
    void MostraSomente(QWidget *pagina);
    void FormShow() override;
    void btnRetornarClick();
};

// Asks for a value of the kind "valor" (also when blank), "data" or "texto"
// in the matching unit variable; gives true. A required tag of -1 makes the
// value required; `decimais` applies to the number, `tamanhoMaximo` to the
// number and the text (0 = no limit). The display format is not used.
bool ObtemEntradaDados(const QString &tipo, const QString &mensagem, int tagObrigatorio = 0,
                       const QString &formato = QString(), int decimais = 2, int tamanhoMaximo = 0);
