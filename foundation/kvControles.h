#pragma once
// The marks a screen puts on its data controls: the Tag code that drives the
// checks (-1 required, -2 CPF, -3 CNPJ, -4 marital status, -5 person type,
// -6 sex, -7 PIS/NIS check digit, -8 e-mail shape; -91 and -92 check like -1 and -2 without the required colour) and
// the Hint, the field's caption followed by ";OBRIGATÓRIO" when required.
#include <QString>

class QObject;

int Tag(const QObject *controle);
void DefineTag(QObject *controle, int tag);
QString Hint(const QObject *controle);
void DefineHint(QObject *controle, const QString &hint);
