#include "timesheet/uApurarHoraExtraNormal.h"

TfApurarHoraExtraNormal *fApurarHoraExtraNormal = nullptr;

TfApurarHoraExtraNormal::TfApurarHoraExtraNormal(QWidget *parent, TfdmKelvaran *dm)
    : TfApurarHoraExtra(parent, dm, TEscala::Normal)
{
}

TfApurarHoraExtraNormal::~TfApurarHoraExtraNormal()
{
    if (fApurarHoraExtraNormal == this)
        fApurarHoraExtraNormal = nullptr;
}
