#pragma once
// The licence terms, read from "licenca.html" in the program folder.
#include "app/uLeiame.h"

class TfLicenca : public TfTextoInformacao
{
    Q_OBJECT
public:
    explicit TfLicenca(QWidget *parent = nullptr);
    ~TfLicenca() override;

    static QString ArquivoTexto();
    void FormCreate() override;
    void btnImprimirClick() override;
};

extern TfLicenca *fLicenca;
