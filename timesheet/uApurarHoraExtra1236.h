#pragma once
// "Apurar Hora Extra" for an employee on a 12x36 schedule (twelve hours of work, thirty-six of rest).
#include "timesheet/uApurarHoraExtra.h"

class TfApurarHoraExtra1236 : public TfApurarHoraExtra
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfApurarHoraExtra1236(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHoraExtra1236() override;
};

extern TfApurarHoraExtra1236 *fApurarHoraExtra1236;
