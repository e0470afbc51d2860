#pragma once
// "Registrar Licença-maternidade": maternity leaves (Lic_Mat) with the day of
// birth and the end of the job stability that follows it.
#include "registry/uRegistroOcorrencia.h"

class TfLicencaMaternidade : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    explicit TfLicencaMaternidade(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfLicencaMaternidade() override;

    TqxDBEditButton *edtMatricula, *edtDtInicio, *edDtParto;
    TqxDBEdit *edtNome, *edtPrazo, *edtDtFim, *edDtFimEstabilidade;
    // hidden: year and month of both dates
    TqxDBEdit *edtAnoIni, *edtMesIni, *edtAnoFim, *edtMesFim;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    bool edMatriculaExit() override;
    void CalculaDatasLicenca();

private:
    // The employee is registered and female; otherwise the message, the
    // focus back on the employee box and false.
    bool confereEmpregada();
};

extern TfLicencaMaternidade *fLicencaMaternidade;
