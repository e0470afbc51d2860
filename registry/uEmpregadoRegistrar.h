#pragma once
// "Cadastrar Empregado": the register of the household employees (table
// Empregad) on the list-and-record base screen: the rules of a new employee
// and of saving, the employer, municipality and country lookups, the contract
// end dates, the service time, the photo, deletion of the employee with all
// his records, the dialogs of the list tab (trial extension, bank account,
// working hours) and the "Contrato" tab.
#include "screens/uPadraoCadastro.h"

#include <QDate>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TqxDBComboBox;
class TqxDBEdit;
class TqxDBEditButton;
class TqxEdit;
class TqxEditButton;
struct TAlteracaoSalario;

class TfEmpregadoRegistrar : public TfPadraoCadastro
{
    Q_OBJECT
public:
    explicit TfEmpregadoRegistrar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfEmpregadoRegistrar() override;

    // record tab
    TqxDBEdit *edMatricula, *edNoEmpregador, *edNome, *edCPF, *edSalario, *edPrazoContrato, *edDtAdmissao,
        *edDtNascimento, *edLogradouro, *edBairro, *edCidade, *edCEP, *edTelefone, *edCTPS, *edDepIR, *edDtDemissao,
        *edAliqValeTrans, *edAliqAlimentac, *edAliqMoradia, *edNIT, *edDtFGTS, *edDtFimContr, *edNomeMae, *edPISPASEP,
        *edCargaHorariaSemanal, *edPrazoProrrogacao, *edDtFimProrrogacao, *edCotasSF, *edNoPaisNascimento,
        *edNoPaisNacionalidade;
    TqxDBEditButton *edCodigo, *edIdMunicipio, *edIdPaisNascimento, *edIdPaisNacionalidade, *edFotoTxt;
    TqxDBComboBox *cbSexo, *cbEstCivil, *cbEstado, *cbFuncao, *cbGrauInstrucao, *cbDiaRepouso, *cbTpLogradouro,
        *cbRaca, *cbPrimeiroEmprego, *cbAposentadoria;
    QLineEdit *edTempoServico;
    QLabel *imgFoto;
    // list tab
    QCheckBox *chkSomenteAtivos;
    QPushButton *btnProrrogarContrato, *btnRegistrarConta, *btnJornadaNormal, *btnJornada1236;
    // contract tab
    QWidget *tabContrato;
    QGroupBox *grpContratoPadrao, *grpContratoAjustavel, *grpEdicao;
    QCheckBox *chkSemPolegar, *chkSalarioAdmissaoPadrao, *chkSalarioAdmissao;
    QPushButton *btnImprimir, *btnVisualizar, *btnArquivoTexto, *btnWord, *btnSalvar, *btnFechar, *btnAbrir,
        *btnRecuperar;
    QRadioButton *rbNdr, *rbPdf;
    TqxEditButton *edPasta;
    TqxEdit *edNomeArquivo;
    QLabel *lbMensagem, *lbNotas;

    bool SomenteAtivos = false;
    QString DataDemissao;
    // The admission date of the record being edited as it was read (none
    // for a new employee): a date after today is asked about when typed.
    QDate prvAdmissaoLida;
    double prvSalarioLido = 0; // the salary the record held at "Alterar"
    // On saving a change: a salary the user changed asks whether
    // to write it to the history (and from which date, checked as the
    // salary-change screen checks it) or puts the salary in force back in
    // the box. False when the save stops.
    bool perguntaAlteracaoSalario(std::optional<TAlteracaoSalario> &alteracao);
    QString editor; // "Word", "Texto" or empty: the adjustable contract open

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void btnIncludeClick() override;
    void btnChangeClick() override;
    bool btnExcludeClick() override;
    bool btnSaveClick() override;
    void btnCancelClick() override;
    void btnReportClick() override;
    void PageControlChange() override;
    void chkSomenteAtivosClick();
    void edtCodigoBtnClick();
    void edtCodigoExit();
    void edPrazoContratoExit();
    void edFotoTxtBtnClick();
    void edFotoTxtExit();
    void edIdMunicipioBtnClick();
    void edIdMunicipioExit();
    void edIdPaisNascimentoBtnClick();
    void edIdPaisNascimentoExit();
    void edIdPaisNacionalidadeBtnClick();
    void edIdPaisNacionalidadeExit();
    void btnProrrogarContratoClick();
    void btnRegistrarContaClick();
    void btnJornadaNormalClick();
    void btnJornada1236Click();
    // contract tab
    void btnImprimirClick(bool imprimir);
    void btnWordClick();
    void btnArquivoTextoClick();
    void btnSalvarClick();
    void btnAbrirClick();
    void btnRecuperarClick();
    void btnFecharClick();
    void btnSelecionaDestinoClick();

    void MostraFoto();
    void MostraTempoServico();
    void AtualizaProrrogacao();

private:
    bool editando() const;
    QString matriculaAtual() const;
    void habilitaContrato(bool sim);
    void aposNavegar();
    template <class T> void abreDialogo(T &dialogo);
    void preparaContrato(const QString &formato);
    void formataExibicao();
    TfdmKelvaran *prvDm;
    // without the program's data module (no database yet): one of its own,
    // not connected, so the screen still opens
    std::unique_ptr<TfdmKelvaran> prvDmProprio;
};

extern TfEmpregadoRegistrar *fEmpregadoRegistrar;
