#pragma once
// The preferences: the settings of "Kelvaran.ini" other than the connection,
// and the texts of the payslip lines. "Aplicar" and closing the screen apply
// them; each of the first three tabs has a "Padrões" button that puts its
// controls back to the built-in values.
#include "screens/uFormPadrao.h"

#include <QList>
#include <QMap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TfPreferencias : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfPreferencias(QWidget *parent = nullptr);
    ~TfPreferencias() override;

    QPushButton *btnSair, *btnAplicar;
    QTabWidget *pgPreferencias;
    // Aparência
    QPushButton *btnPadroesAparencia;
    QCheckBox *chkMainColor, *chkWindowColor;
    QRadioButton *rbTop, *rbLeftTop, *rbNoPosition;
    QComboBox *cbTema;
    // Documentos
    QPushButton *btnPadroesDocumentos;
    QRadioButton *chkSemData, *chkDataSistema, *chkDataLivre;
    QLineEdit *edPastaDocumentos;
    QToolButton *btnPastaDocs;
    QPlainTextEdit *memPastaDocumentos;
    QCheckBox *chkPrinterSetup;
    QLineEdit *edSiteINSS, *edSiteIRRF, *edSiteSF, *edSiteSM, *edSiteDesenvolvedor;
    QComboBox *edDesabilitarAcesso;
    QCheckBox *chkVerificarVersao;
    // Operacional
    QPushButton *btnPadroesOperacional;
    QCheckBox *chkFracionarFerias, *chkMesComercial, *chkDivisor30SalarioFamilia, *chkAvisarFimLicenca,
        *chkAvisarFimAuxilio, *chkObservarEsocial, *chkGPSCores, *chkDARFCores, *chkDARFEmpregador;
    QLineEdit *edVlrMinGPS, *edVlrMinIR, *edDiasBackup, *edProximoBackup, *edPastaBackup;
    QToolButton *udDiasBackupAcima, *udDiasBackupAbaixo, *btnPastaBack;
    // Rubricas
    QTabWidget *pgRubricas;

    // One payslip text box: its section and item.
    struct TRubricaEdit
    {
        QString Secao;
        int Item;
        QLineEdit *Edit;
    };
    const QList<TRubricaEdit> &Rubricas() const { return prvRubricas; }
    // The box of a section and item (nullptr when the screen has none).
    QLineEdit *EditRubrica(const QString &secao, int item) const;

    // The folder picker of the two folder buttons; gives true with the chosen
    // folder. Tests put their own in place.
    std::function<bool(const QString &titulo, QString &pasta)> EscolhePasta;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // Checks and applies every value; false (with a message, nothing
    // applied) when a value is refused.
    bool Aplica();
    void btnAplicarClick();
    void btnSairClick();
    void btnPadroesAparenciaClick();
    void btnPadroesDocumentosClick();
    void btnPadroesOperacionalClick();
    void btnPastaDocsClick();
    void btnPastaBackClick();
    void edDiasBackupChange();
    void edDiasBackupExit();
    void GetRubricas();
    void SetRubricas();

    // Built-in addresses of the reference pages.
    static QString SitePadraoINSS();
    static QString SitePadraoIRRF();
    static QString SitePadraoSF();
    static QString SitePadraoSM();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void MontaAparencia(QWidget *pagina);
    void MontaDocumentos(QWidget *pagina);
    void MontaOperacional(QWidget *pagina);
    void MontaRubricas(QWidget *pagina);
    void Preenche();
    bool ValidaPasta(QLineEdit *ed, const QString &descricao);
    void MostraControle(QWidget *w);
    QList<TRubricaEdit> prvRubricas;
    bool prvAplicado = false;
    bool prvMudandoDias = false;
};

extern TfPreferencias *fPreferencias;
