#pragma once
// "Registrar Hora Extra": the overtime an employee worked on one day, in the
// daytime or the night period, with everything the payroll needs worked out
// from the date and the hours (HORA_EXTRA).
#include "registry/uRegistroOcorrencia.h"

class QCheckBox;
class QPlainTextEdit;

class TfRegistrarHoraExtra : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfRegistrarHoraExtra(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRegistrarHoraExtra() override;

    TqxDBEditButton *edMatricula, *edData, *edQtHoras;
    TqxDBEdit *edNome, *edQtFeriadosMes, *edPcAdicional, *edPcNoturno, *edAno, *edMes, *edSalarioHora, *edDiaSemana,
        *edQtDomingosMes, *edQtDiasUteisMes, *edQtHorasNoturnas, *edVrHoras, *edVrReflexoDSR, *edVrTotal;
    TqxDBComboBox *edPeriodo, *edIcFeriado, *edOJ394;
    QCheckBox *chkHoraExtraHabitual;
    QPlainTextEdit *MemoObs;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void edDataExit();
    void edIcFeriadoExit();
    void edPeriodoExit();
    void edQtFeriadosMesExit();
    void CalculaValoresHoraExtra();

protected:
    void RecalculaRegistro() override { CalculaValoresHoraExtra(); }

private:
    void mostraHabitual();
};

extern TfRegistrarHoraExtra *fRegistrarHoraExtra;
