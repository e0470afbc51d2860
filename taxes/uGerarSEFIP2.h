#pragma once
// "Gerar Arquivo SEFIP": the monthly SEFIP file of one employer for the
// government's FGTS software. The screen lists the employer's FGTS-opted
// employees (a click in "Endereço alterado?" flags an address change), takes
// the responsible person and the late-payment dates, and has the engine
// assemble the records, which it shows and writes as "SEFIP.RE".
#include "taxes/uGerarArquivoFGTS.h"

class QCheckBox;

class TfGerarSEFIP2 : public TfGerarArquivoFGTS
{
    Q_OBJECT
public:
    explicit TfGerarSEFIP2(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfGerarSEFIP2() override;

    QCheckBox *chkFGTSAtraso, *chkGPSAtraso;
    TqxEditButton *edDtRecFGTS, *edDtRecGPS;

    void FormCreate() override;
    void btnMontarArquivoClick() override;
    void grdEmpregadoCellClick(int linha, int coluna);
    void chkFGTSAtrasoClick();
    void chkGPSAtrasoClick();

protected:
    QList<TEmpregadoArquivo> ConsultaEmpregados(int codigo, int ano, int mes) override;
    void MostraEmpregados() override;
};

extern TfGerarSEFIP2 *fGerarSEFIP2;
