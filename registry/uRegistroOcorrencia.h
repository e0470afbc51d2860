#pragma once
// The shape the monthly-occurrence registers share (overtime, night premium,
// maternity and sick leave, transport vouchers, dependants): one dataset of
// the data module joined to the employee's name, the "only active employees"
// choice kept per screen, the employee box with its pick list and name
// lookup, and the key boxes that only an inclusion may edit.
#include "components/qxEdit.h"
#include "screens/uPadraoCadastro.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class TqxDBComboBox;
class TqxDBEdit;
class TqxDBEditButton;

class TfRegistroOcorrencia : public TfPadraoCadastro
{
    Q_OBJECT
public:
    struct TDefinicao
    {
        const char *NomeForm;
        QString Titulo;
        int Contexto;
        TEditBuffer *TfdmKelvaran::*Consulta;
        QString Select, Where, WhereAtivos;
        // object names of the employee box and of the name box, and the
        // dataset field of the name
        const char *NomeMatricula, *NomeEmpregado;
        QString CampoNome;
    };

    bool SomenteAtivos = false;
    QCheckBox *chkSomenteAtivos;
    TqxDBEditButton *edMatriculaOcorrencia;
    TqxDBEdit *edNomeOcorrencia;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void btnCancelClick() override;
    void chkSomenteAtivosClick();
    // The employee box left: the name of a registered employee, or the
    // message and the focus back. False when no employee was taken.
    virtual bool edMatriculaExit();
    void edMatriculaBtnClick();

protected:
    TfRegistroOcorrencia(const TDefinicao &definicao, QWidget *parent, TfdmKelvaran *dm);
    TfdmKelvaran &dm() const;
    // The employee number in the box, 0 when it is not one.
    int MatriculaDigitada() const;
    // The boxes only an inclusion edits.
    QList<QWidget *> Chave;
    void HabilitaChave(bool habilita);
    // Builders of the record page: a row of the grid with its label.
    QGridLayout *Grade;
    int LinhaGrade = 1;
    TqxDBEdit *CriaEdit(const char *nome, const QString &campo, bool somenteLeitura = false);
    TqxDBEditButton *CriaBotao(const char *nome, const QString &campo, TControlTypes tipo);
    TqxDBComboBox *CriaCombo(const char *nome, const QString &campo, const QStringList &itens);
    void Linha(const QString &rotulo, QWidget *w, QWidget *extra = nullptr);
    static void Obrigatorio(QWidget *w, const QString &rotulo);
    // Looks the employee up; shows the message and puts the focus back when
    // there is none. The name is written into the dataset's name field.
    bool ConfereEmpregado();
    // Leaves the current box so its text reaches the dataset.
    void SaiDoCampo();
    // The editing commands as the registers of the family share them; the
    // screen adds its defaults and says which box takes the focus.
    // The record shown has an employee number and the list is not empty.
    bool RegistroEscolhido() const;
    // The record's employee number column (`campo`) is not 0.
    bool MatriculaNoRegistro(const QString &campo) const;
    // An inclusion with the key boxes open; false when none was started.
    bool IniciaInclusao();
    // A change with the key boxes locked; false (nothing done) when
    // `escolhido` is false.
    bool IniciaAlteracao(bool escolhido);
    // The record deleted once `pergunta` is answered yes; false when
    // `escolhido` is false, the answer is no or the deletion failed.
    bool ExcluiConfirmado(bool escolhido, const QString &pergunta);
    // Before saving: a record in editing, its current box left and its
    // required boxes filled. False when nothing is to be saved.
    bool ProntoParaGravar();
    // Saves the record and locks the key boxes again.
    bool GravaRegistro();
    // A combo box hands its text to the record only after its exit event,
    // and a value set by that event reloads the box first: an exit handler
    // writes the chosen text itself before it changes other fields.
    QString GravaCombo(TqxDBComboBox *c);

private:
    TDefinicao prvDef;
    TfdmKelvaran *prvDm;
};
