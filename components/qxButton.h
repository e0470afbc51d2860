#pragma once
// The same owner-drawn button as TqzButton, loading the "qx" resources; its
// focus bookkeeping takes part only with buttons of its own class.
#include "components/qzButton.h"

class TqxCustomButton : public TqzCustomButton
{
    Q_OBJECT
public:
    explicit TqxCustomButton(QWidget *parent = nullptr)
        : TqzCustomButton(parent, QStringLiteral("qx"), QStringLiteral("TqxCustomButton"))
    {
    }
};

class TqxButton : public TqxCustomButton
{
    Q_OBJECT
public:
    explicit TqxButton(QWidget *parent = nullptr) : TqxCustomButton(parent) {}
};
