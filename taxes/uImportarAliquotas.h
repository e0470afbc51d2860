#pragma once
// "Importar Alíquotas e Valores": downloads one of the rate or list files
// from the developer's site and imports it (engine: uImportacaoAliquotas),
// with the progress and counts in the log below the tabs. The municipality
// tab can also import the list shipped with the program, with no download.
#include "screens/uFormPadrao.h"
#include "taxes/uImportacaoAliquotas.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TqxEdit;
class TfdmKelvaran;

class TfImportarAliquotas : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfImportarAliquotas(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfImportarAliquotas() override;

    QTabWidget *PageControl1;
    QWidget *tabIRRF, *tabINSS, *tabSM, *tabSF, *tabPaises, *tabMunicipios, *tabFeriados;
    QPushButton *btnImportarIRRF, *btnImportarINSS, *ImportarSM, *btnImportarSF, *btnImportarPaises,
        *btnImportarMunicipios, *btnImportarFeriados;
    // The municipality list that comes with the program, imported without a
    // download.
    QPushButton *btnImportarMunicipiosPrograma;
    // Where that list is (the folder of the shipped tables).
    QString PastaListas;
    QCheckBox *chkAtualizarTodosIRRF, *chkAtualizarTodosINSS, *chkAtualizarTodosSM, *chkAtualizarTodosSF;
    TqxEdit *edUF;
    QTextEdit *RichEdit;

    void FormCreate() override;
    void FormShow() override;

    void btnImportarIRRFClick();
    void btnImportarINSSClick();
    void ImportarSMClick();
    void btnImportarSFClick();
    void btnImportarPaisesClick();
    void btnImportarMunicipiosClick();
    void btnImportarFeriadosClick();
    void btnImportarMunicipiosProgramaClick();

    // The download: false (with the message box or the log line) when the
    // file could not be had.
    bool BaixaArquivo(TArquivoImportacao arquivo);

private:
    TfdmKelvaran &dm() const;
    void Importa(TArquivoImportacao arquivo, QCheckBox *atualizarTodos, bool doPrograma = false);
    void Log(const QString &linha);
    void HabilitaBotoes(bool habilita);
    TfdmKelvaran *prvDm;
};

extern TfImportarAliquotas *fImportarAliquotas;
