#pragma once
// "Gerar Arquivo GRRF": the GRRF file of the terminations of one employer
// in a month for the government's FGTS software. The screen lists the
// employer's FGTS-opted employees dismissed in the month, takes the
// responsible person and the expected payment date, and has the engine
// assemble one record 40 per termination with FGTS effect; the records are
// shown and written as "GRRF.RE".
#include "taxes/uGerarArquivoFGTS.h"

class TfGerarGRRF2 : public TfGerarArquivoFGTS
{
    Q_OBJECT
public:
    explicit TfGerarGRRF2(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfGerarGRRF2() override;

    TqxEditButton *edDtRecolhimento;

    void FormCreate() override;
    void btnMontarArquivoClick() override;

protected:
    QList<TEmpregadoArquivo> ConsultaEmpregados(int codigo, int ano, int mes) override;
};

extern TfGerarGRRF2 *fGerarGRRF2;
