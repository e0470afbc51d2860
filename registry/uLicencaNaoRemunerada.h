#pragma once
// The leave registers and the register of acquisition-period starts: one
// family of list-and-record screens over Licenca (one screen per leave type)
// and Pe_Aquis. They only record; the payroll rules decide what a leave means.
#include "screens/uPadraoCadastro.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class TqxDBEdit;
class TqxDBEditButton;

class TfLicencaNaoRemunerada : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfLicencaNaoRemunerada(QWidget *parent = nullptr);

    // Only employees without a termination date are listed.
    bool SomenteAtivos = false;

    QCheckBox *chkSomenteAtivos;
    TqxDBEditButton *edMatricula;
    TqxDBEdit *edNome; // read-only
    TqxDBEditButton *edDtInicio, *edDtFim;
    TqxDBEdit *edObservacao;
    // hidden boxes of the leave type and of the year and month columns
    TqxDBEdit *edTipo, *edAnoIni, *edMesIni, *edAnoFim, *edMesFim;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void chkSomenteAtivosClick();
    void edMatriculaBtnClick();
    void edMatriculaExit();

protected:
    // What sets one member of the family apart.
    struct TMembro
    {
        const char *NomeForm;
        QString Titulo;
        int Contexto;
        // leave type code; empty for the acquisition-period register
        QString Tipo;
        TEditBuffer *TfdmKelvaran::*Consulta;
    };
    TfLicencaNaoRemunerada(const TMembro &membro, QWidget *parent);
    bool PeriodoAquisitivo() const { return prvMembro.Tipo.isEmpty(); }

private:
    void Monta();
    void HabilitaChave(bool habilita);
    // The employee chosen in the pick list ("" when none). The pick list is
    // not part of this unit yet: nothing is opened.
    QString EscolheEmpregado();
    TMembro prvMembro;
};

class TfLicencaRemunerada : public TfLicencaNaoRemunerada
{
    Q_OBJECT
public:
    explicit TfLicencaRemunerada(QWidget *parent = nullptr);
};

class TfAcidenteTrabalho : public TfLicencaNaoRemunerada
{
    Q_OBJECT
public:
    explicit TfAcidenteTrabalho(QWidget *parent = nullptr);
};

class TfRegistrarPeriodoAquisitivo : public TfLicencaNaoRemunerada
{
    Q_OBJECT
public:
    explicit TfRegistrarPeriodoAquisitivo(QWidget *parent = nullptr);
};

// The units' global form variables.
extern TfLicencaNaoRemunerada *fLicencaNaoRemunerada;
extern TfLicencaRemunerada *fLicencaRemunerada;
extern TfAcidenteTrabalho *fAcidenteTrabalho;
extern TfRegistrarPeriodoAquisitivo *fRegistrarPeriodoAquisitivo;
