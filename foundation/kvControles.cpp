#include "kvControles.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

int Tag(const QObject *controle)
{
    return controle ? controle->property("Tag").toInt() : 0;
}

void DefineTag(QObject *controle, int tag)
{
    if (controle)
        controle->setProperty("Tag", tag);
}

QString Hint(const QObject *controle)
{
    if (!controle)
        return QString();
    const QVariant h = controle->property("Hint");
    if (h.isValid())
        return h.toString();
    if (auto *w = qobject_cast<const QWidget *>(controle))
        return w->toolTip();
    return QString();
}

void DefineHint(QObject *controle, const QString &hint)
{
    if (controle)
        controle->setProperty("Hint", hint);
}
