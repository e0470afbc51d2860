#pragma once
// "Registrar Adicional Noturno": the night hours an employee worked in a
// month, proposed from the schedule (weekly or 12x36) less the nights lost to
// absences, as the salary run's automatic premium reads them, with the
// premium and its reflection on the weekly paid rest (AD_NOTURNO).
#include "registry/uRegistroOcorrencia.h"

class QCheckBox;

class TfRegistrarAdicionalNoturno : public TfRegistroOcorrencia
{
    Q_OBJECT
public:
    explicit TfRegistrarAdicionalNoturno(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRegistrarAdicionalNoturno() override;

    TqxDBEditButton *edMatricula, *edQtHoras;
    TqxDBEdit *edNome, *edAno, *edPcNoturno, *edSalarioHora, *edQtDomingosMes, *edQtFeriadosMes, *edQtDiasUteisMes,
        *edQtHorasNoturnas, *edVrAdicional, *edVrReflexoDSR, *edVrTotal;
    TqxDBComboBox *edMes, *edOJ394;
    QCheckBox *chkNaoCalcularDSR;

    // night hours of the record's employee's schedule: monthly, over the
    // record's month, and lost on that month's absence days
    double prvHoNoturnasContratuais = 0, prvHoNoturnasRealizaveis = 0, prvHoNoturnasNaoRealizadas = 0;

    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    bool edMatriculaExit() override;
    void CalculaMesAdicional();
    // `propoeOJ394`: the OJ 394 box takes the value the hours propose (not at
    // the save, which keeps the user's choice)
    void CalculaValoresAdicional(bool propoeOJ394 = true);

protected:
    void RecalculaRegistro() override { CalculaValoresAdicional(); }
};

extern TfRegistrarAdicionalNoturno *fRegistrarAdicionalNoturno;
