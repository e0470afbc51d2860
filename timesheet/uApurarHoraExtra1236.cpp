#include "timesheet/uApurarHoraExtra1236.h"

TfApurarHoraExtra1236 *fApurarHoraExtra1236 = nullptr;

TfApurarHoraExtra1236::TfApurarHoraExtra1236(QWidget *parent, TfdmKelvaran *dm)
    : TfApurarHoraExtra(parent, dm, TEscala::Escala1236)
{
}

TfApurarHoraExtra1236::~TfApurarHoraExtra1236()
{
    if (fApurarHoraExtra1236 == this)
        fApurarHoraExtra1236 = nullptr;
}
