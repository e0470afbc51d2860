#pragma once
// "Registrar Auxílio-doença (normal)": sick-leave benefit periods (A_Doenca),
// possibly without a known end.
#include "registry/uRegistroOcorrencia.h"

class TfAuxilioDoenca : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    explicit TfAuxilioDoenca(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAuxilioDoenca() override;

    TqxDBEditButton *edtMatricula, *edtDtInicio, *edtDtFim;
    TqxDBEdit *edtNome;
    TqxDBEdit *edtAnoIni, *edtMesIni, *edtAnoFim, *edtMesFim;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
};

extern TfAuxilioDoenca *fAuxilioDoenca;
