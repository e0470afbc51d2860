#pragma once
// "Registrar Alterações Salariais": the salary history row by row, with the
// employee's current salary set to the salary of the latest history row
// after every save and deletion, and the list exported to a worksheet.
#include "screens/uPadraoCadastro.h"

class QCheckBox;
class QDate;
class TqxDBEdit;
class TqxDBEditButton;

class TfAlteracoesSalariais : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfAlteracoesSalariais(QWidget *parent = nullptr);
    ~TfAlteracoesSalariais() override;

    bool SomenteAtivos = false;
    QCheckBox *chkSomenteAtivos, *chkExcel;
    TqxDBEditButton *edMatricula, *edDtAtualizacao, *edSalario;
    TqxDBEdit *edNome, *edAno, *edMes; // read-only; year and month hidden
    // The worksheet written by the last export ("" before any).
    QString UltimoArquivoExcel;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnExcelClick() override;
    void chkSomenteAtivosClick();
    void edMatriculaExit();
    void edMatriculaBtnClick();

private:
    void HabilitaChave(bool habilita);
    void AtualizaSalarioEmpregado(int matricula);
    // Marks and tells the runs that read the salary in force from `data`.
    void MarcaMeses(int matricula, const QDate &data, bool excluido);
    void ExportaAlteracoesExcel();
};

extern TfAlteracoesSalariais *fAlteracoesSalariais;
