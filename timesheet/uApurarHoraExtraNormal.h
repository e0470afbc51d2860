#pragma once
// "Apurar Hora Extra" for an employee on a weekly schedule.
#include "timesheet/uApurarHoraExtra.h"

class TfApurarHoraExtraNormal : public TfApurarHoraExtra
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfApurarHoraExtraNormal(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHoraExtraNormal() override;
};

extern TfApurarHoraExtraNormal *fApurarHoraExtraNormal;
