#pragma once
// "GPS (Coletiva)": the salary (or 13th-salary) GPS of every employee with
// contributions collected in a month, issued one after another.
#include "screens/uFormPadrao.h"

class QPushButton;
class QRadioButton;
class TfdmKelvaran;
class TqxEdit;

class TfRecolhimentosINSSColetivo : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRecolhimentosINSSColetivo(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRecolhimentosINSSColetivo() override;

    TqxEdit *edAno, *edMes;
    QRadioButton *radSalarios, *radDecimoTerceiro;
    QPushButton *btnImprimir, *btnVisualizar, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    // Both buttons: `imprimir` prints every guide, otherwise previews them.
    void btnImprimirClick(bool imprimir);

private:
    TfdmKelvaran *prvDm;
};

extern TfRecolhimentosINSSColetivo *fRecolhimentosINSSColetivo;
