#pragma once
// The report preview window: pages a report laid out in memory, zooms it,
// saves it as PDF or HTML and prints it through the print dialog. Shown
// modally by the output routing of the report module.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QSpinBox;
class QAction;
class TRelatorioMemoria;

class TfPreviewRave : public QDialog
{
    Q_OBJECT
public:
    TfPreviewRave(QWidget *AOwner, std::unique_ptr<TRelatorioMemoria> Report, const QString &Title);
    ~TfPreviewRave() override;

    // File-name token of the title: the name offered when saving.
    QString Titulo;
    TRelatorioMemoria &Relatorio() const { return *prvRelatorio; }

    int PaginaAtual() const { return prvPagina; }
    int NumeroPaginas() const;
    int Zoom() const { return prvZoom; }

    // Commands of the buttons and menus.
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    void MostraPagina(int pagina);
    void Aumentar();
    void Diminuir();
    void DefineZoom(int zoom);
    void SalvarPDF();
    void SalvarHTML();
    void Imprimir();

    // The save dialog; tests put their own answer in place (an empty
    // function restores the dialog). It gets the file offered (the name in
    // the documents folder) and the filter and returns the chosen name ("" =
    // cancelled).
    using TPerguntaArquivo = std::function<QString(const QString &sugerido, const QString &filtro)>;
    static void DefinePerguntaArquivo(TPerguntaArquivo pergunta);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Atualiza();
    void Desenha();
    QString PerguntaArquivo(const QString &sugerido, const QString &filtro);

    std::unique_ptr<TRelatorioMemoria> prvRelatorio;
    int prvPagina = 1;
    int prvZoom = 100;
    QScrollArea *sbxPagina = nullptr;
    QLabel *imgPagina = nullptr;
    QLabel *lbPagina = nullptr;
    QSpinBox *edZoom = nullptr;
    QSpinBox *edPagina = nullptr;
};

// The preview window while it exists (also the hidden one the print dialog
// works on); empty otherwise.
extern QPointer<TfPreviewRave> fPreviewRave;

// Hands the preview window and the print dialog down to the report module.
void InstalaJanelasRelatorio();
