#pragma once
// The troubleshooting guide: a built-in guide under a short introduction,
// replaced by "Help_Solucionando_Problemas.html" of the help folder when
// that file is there.
#include "app/uLeiame.h"

class QLabel;

class TfSolucionandoProblemas : public TfTextoInformacao
{
    Q_OBJECT
public:
    explicit TfSolucionandoProblemas(QWidget *parent = nullptr);
    ~TfSolucionandoProblemas() override;

    QTextEdit *memIntroducao;

    static QString ArquivoTexto();
    // The built-in guide (HTML).
    static QString GuiaInterno();
    void FormShow() override;
    void btnImprimirClick() override;
};

extern TfSolucionandoProblemas *fSolucionandoProblemas;
