#include "qxAndamento.h"

#include <QChar>
#include <QPlainTextEdit>

TqxAndamento::TqxAndamento(QPlainTextEdit *registro, int intervalo) : prvRegistro(registro), prvIntervalo(intervalo)
{
}

TqxAndamento::~TqxAndamento()
{
    Descarrega();
}

void TqxAndamento::Registra(const QString &linha)
{
    prvPendentes << linha;
}

bool TqxAndamento::Vez()
{
    if (prvRelogio.isValid() && prvRelogio.elapsed() < prvIntervalo)
        return false;
    Descarrega();
    prvRelogio.start();
    return true;
}

void TqxAndamento::Descarrega()
{
    if (prvPendentes.isEmpty())
        return;
    // one paragraph per line: the editor takes each line break as a new one
    if (prvRegistro)
        prvRegistro->appendPlainText(prvPendentes.join(QChar(u'\n')));
    prvPendentes.clear();
}
