#pragma once
// The overtime reckoning screens of a month: the day grid (tab "Registro")
// where the registered times are typed day by day, and the overtime list
// with its board of values (tab "Apuração"), the time-bank choice, the
// launch of the overtime and the worksheet. The weekly-schedule screen and
// the 12x36 one share this class; the engine is TApuracaoHoraExtra.
#include "timesheet/uApuracaoHoraExtra.h"
#include "timesheet/uApurarPadrao.h"

class QCheckBox;

class TfApurarHoraExtra : public TfApurarPadrao
{
    Q_OBJECT
public:
    TfApurarHoraExtra(QWidget *parent, TfdmKelvaran *dm, TEscala escala);
    ~TfApurarHoraExtra() override;

    // ---- controls (object names as the names here; the shared ones in TfApurarPadrao) ----
    QWidget *tabApuracao;
    QTableView *grdData2;
    TqxEdit *edPercHoraNormal, *edPercHoraDobrada, *edPercHoraNoturna;
    QLineEdit *edQtFeriados, *edQtDomingos, *edQtDiasUteis;
    QLineEdit *edHEDiurnas, *edHEDiurnas2, *edVrHEDiurnas, *edVrDSRHEDiurnas, *edTTHEDiurnas;
    QLineEdit *edHENoturnas, *edHENoturnas2, *edVrHENoturnas, *edVrDSRHENoturnas, *edTTHENoturnas;
    QLineEdit *edHEDiurnasDobradas, *edHEDiurnasDobradas2, *edVrHEDiurnasDobradas, *edVrDSRHEDiurnasDobradas,
        *edTTHEDiurnasDobradas;
    QLineEdit *edHENoturnasDobradas, *edHENoturnasDobradas2, *edVrHENoturnasDobradas, *edVrDSRHENoturnasDobradas,
        *edTTHENoturnasDobradas;
    QLineEdit *edTotalGeral, *edHorasAtraso, *edTotalAtraso;
    QPushButton *btnApurarHorasExtras, *btnLancarHorasExtras, *btnExcluirHorasExtras;
    QCheckBox *chkOJ394;
    QPushButton *btnBancoHoras;

    TApuracaoHoraExtra &Apuracao() { return *prvApuracao; }

    // ---- handlers ----
    void btnExcluirApuracaoClick() override;
    void PageControlChange();
    void btnApurarHorasExtrasClick();
    void btnBancoHorasClick();
    void btnLancarHorasExtrasClick();
    void btnExcluirHorasExtrasClick();

    void LimpaQuadroApuracao();
    void PercentuaisPadrao();
    void TotalizaHoras();
    void ContaDiasMes();

protected:
    void LeParametros() override { LePercentuais(); }
    void MesAberto() override { MostraPercentuais(); }
    void Totaliza() override { TotalizaHoras(); }
    void ApuraDias() override;
    void DiasMostrados() override;
    QString GravaPlanilha(const QString &pasta) override;
    void AtualizaGrades() override;
    void MostraMesFechado() override;

private:
    void LePercentuais();
    void MostraPercentuais();
    void MostraQuadro();

    TApuracaoHoraExtra *prvApuracao;
    telaapuracao::TModeloLinhas<TDiaHoraExtra> *prvModeloLista;
};
