#pragma once
// The database check: lists which of the program's tables the database
// holds and runs the upgrade of each table with its status ("Analisar"), and
// creates the missing ones ("Recriar").
#include "screens/uFormPadrao.h"

#include <QStringList>

class QPushButton;
class QTabWidget;
class QTextEdit;
class TfdmKelvaran;

class TfVerificarBaseDados : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the data module to check (the program's central one when null).
    explicit TfVerificarBaseDados(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfVerificarBaseDados() override;

    QTabWidget *PageControl;
    QWidget *tabAnalisar, *tabRecriar;
    QPushButton *btnAnalisar, *btnRecriar, *btnSair;
    QTextEdit *richAnalisar, *richRecriar;

    // The table files checked, in their order.
    static QStringList TabelasVerificadas();
    static QColor CorNormal();
    static QColor CorErro();

    void FormCreate() override;
    void FormShow() override;
    void btnAnalisarClick();
    void btnRecriarClick();
    void btnSairClick();

private:
    TfdmKelvaran &dm() const;
    QString LocalBase() const;
    TfdmKelvaran *prvDm;
};

extern TfVerificarBaseDados *fVerificarBaseDados;
