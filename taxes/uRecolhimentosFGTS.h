#pragma once
// "FGTS (GFIP)": the monthly FGTS collection form of one employer, drawn as
// a worksheet in the documents folder with its employees' blocks and totals.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfRecolhimentosFGTS : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRecolhimentosFGTS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRecolhimentosFGTS() override;

    QLabel *lbTipo;
    TqxEditButton *edCodigo;
    TqxEdit *edNoEmpregador, *edAno, *edMes, *edPastaPlanilha, *edNomePlanilha;
    QWidget *UpDown1, *UpDown2;
    QCheckBox *chkExcel;
    QPushButton *btnPlanilhaFGTS, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edCodigoBtnClick();
    void edCodigoExit();
    void edAnoExit();
    void btnPlanilhaFGTSClick();

    // The file the last worksheet was written to.
    const QString &UltimaPlanilha() const { return prvUltimaPlanilha; }

private:
    TfdmKelvaran &dm() const;
    void GeraPlanilha();
    TfdmKelvaran *prvDm;
    QString prvUltimaPlanilha;
};

extern TfRecolhimentosFGTS *fRecolhimentosFGTS;
