#pragma once
// "FGTS (GRFC)": the FGTS collection form of a terminated employee, drawn as
// a worksheet in the chosen folder and opened with the desktop's program
// when asked.
#include "screens/uFormPadrao.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TfdmKelvaran;
class TqxEdit;
class TqxEditButton;

class TfRecolhimentosFGTS2 : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRecolhimentosFGTS2(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRecolhimentosFGTS2() override;

    QLabel *lbTipo;
    TqxEditButton *edMatricula;
    TqxEdit *edNoEmpregado, *edPastaPlanilha, *edNomePlanilha;
    QCheckBox *chkExcel;
    QPushButton *btnPlanilhaFGTS, *btnSair;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void edMatriculaBtnClick();
    void edMatriculaExit();
    void btnPlanilhaFGTSClick();

    // The file the last worksheet was written to.
    const QString &UltimaPlanilha() const { return prvUltimaPlanilha; }

private:
    TfdmKelvaran &dm() const;
    TfdmKelvaran *prvDm;
    QString prvUltimaPlanilha;
};

extern TfRecolhimentosFGTS2 *fRecolhimentosFGTS2;
