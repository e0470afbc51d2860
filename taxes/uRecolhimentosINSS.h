#pragma once
// "GPS (Individual)": the INSS collection guides of one employee and month,
// added up from the collection rows, with their due dates, fine and family
// allowance, issued through the report module (or blank guides).
#include "screens/uFormPadrao.h"
#include "taxes/uCalculoGPS.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class TfdmKelvaran;
class TfdmRave;
class TqxEdit;
class TqxEditButton;

class TfRecolhimentosINSS : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfRecolhimentosINSS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfRecolhimentosINSS() override;

    QMenuBar *MainMenu;
    QMenu *mnuRecolhimentos;
    QAction *mnuSelecionar, *mnuRecuperar, *mnuClear, *mnuSair;
    QToolBar *ToolBar;
    TqxEditButton *edMatricula, *edDtVencimento;
    TqxEdit *edtAno, *edtMes, *edVrMinGPS, *edMulta;
    QLabel *lblNome, *lblDatas, *lblSalario;
    QTabWidget *PageControl;
    QWidget *tabPrevia, *tabComposicao;
    QCheckBox *chkLei11324;
    QPushButton *btnVisualizarGPS, *btnImprimirGPS;
    QRadioButton *rbSalarios, *rb13Salario, *rbTodos, *rbGuiaEmBranco, *rbGuiaEmBranco2;
    QLabel *lblSalINSSEmp, *lblSalINSSPat, *lblSalINSSTot, *lblSalRecolherAte, *lblSalINSSMulta, *lblSalINSSTot2;
    QLabel *lblDecINSSEmp, *lblDecINSSPat, *lblDecINSSTot, *lblDecRecolherAte, *lblDecINSSMulta, *lblDecINSSTot2;
    QLabel *lblSalarioFamilia;
    QTableWidget *DBGrid;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    void mnuSelecionarClick();
    void edMatriculaExit();
    void edtMesExit();
    void mnuRecuperarClick();
    void mnuClearClick();
    void edMultaExit();
    void rbGuiaEmBrancoClick();
    void chkLei11324Click();
    // Both issue buttons: `imprimir` prints, otherwise previews.
    void btnImprimirGPSClick(bool imprimir);

    // State of the last retrieval.
    const TValoresGPS &Valores() const { return prvValores; }
    int MatriculaCarregada() const { return prvMatricula; }
    int DiasLicencaMaternidade() const { return prvDiasLicMat; }
    // The payment code of the salary guide.
    QString CodigoSalarios() const;

private:
    TfdmKelvaran &dm() const;
    TfdmRave &Rave() const;
    void ZeraValoresGPS();
    void MostraTotaisGPS();
    void RestauraRotulosVencimento();
    // The year and month typed, or nullopt after the message (focus on the box).
    bool LeAnoMes(int &ano, int &mes);
    // The fine typed; false after "Valor de multa inválido!".
    bool LeMulta(double &multa);
    bool ConfereCampos(bool comEmpregado);
    void EmiteGPSSalarios(bool imprimir);
    void EmiteGPSDecimoTerceiro(bool imprimir);
    void EmiteGPSEmBranco(bool imprimir, bool comEmpregado);
    void MostraComposicao(const QList<TLinhaGPS> &linhas);

    TfdmKelvaran *prvDm;
    TValoresGPS prvValores;
    int prvMatricula = 0;
    int prvDiasLicMat = 0;
    bool PrimeiraVez = true;
};

extern TfRecolhimentosINSS *fRecolhimentosINSS;
