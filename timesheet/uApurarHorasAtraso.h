#pragma once
// The lateness reckoning screens of a month: the day grid where the
// registered times are typed day by day, the month's totals with and without
// tolerance, the save and delete of the month, the launch and delete of the
// lateness row and the worksheet. The weekly-schedule screen and the 12x36
// one share this class; the engine is TApuracaoHorasAtraso.
#include "timesheet/uApuracaoHorasAtraso.h"
#include "timesheet/uApurarPadrao.h"

class QColor;

class TfApurarHorasAtraso : public TfApurarPadrao
{
    Q_OBJECT
public:
    TfApurarHorasAtraso(QWidget *parent, TfdmKelvaran *dm, TEscala escala);

    // ---- controls (object names as the names here; the shared ones in TfApurarPadrao) ----
    QLineEdit *edSaldoHoras2;
    QPushButton *btnLancarHorasAtraso, *btnExcluirHorasAtraso;

    TApuracaoHorasAtraso &Apuracao() { return *prvApuracao; }
    // The colours of a grid row.
    static void Cores(TEscala escala, const TDiaPonto &d, QColor &fundo, QColor &letra);

    // ---- handlers ----
    void btnExcluirApuracaoClick() override;
    void btnLancarHorasAtrasoClick();
    void btnExcluirHorasAtrasoClick();
    void TotalizaHorasAtraso();

protected:
    void Totaliza() override { TotalizaHorasAtraso(); }
    void MostraMesFechado() override;
    QString GravaPlanilha(const QString &pasta) override;

private:
    TApuracaoHorasAtraso *prvApuracao;
};

// "Apurar Horas de Atraso (Escala Normal)".
class TfApurarHorasAtrasoNormal : public TfApurarHorasAtraso
{
    Q_OBJECT
public:
    // `dm`: the data module to work on (the program's central one when null).
    explicit TfApurarHorasAtrasoNormal(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHorasAtrasoNormal() override;
};

// "Apurar Horas de Atraso (Escala 12x36)".
class TfApurarHorasAtraso1236 : public TfApurarHorasAtraso
{
    Q_OBJECT
public:
    explicit TfApurarHorasAtraso1236(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfApurarHorasAtraso1236() override;
};

extern TfApurarHorasAtrasoNormal *fApurarHorasAtrasoNormal;
extern TfApurarHorasAtraso1236 *fApurarHorasAtraso1236;
