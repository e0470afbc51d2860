#pragma once
// The band-table editors: "Registrar Alíquotas IR" (TfAliquotasIR),
// "Registrar Alíquotas INSS" (TfAliquotasINSS) and "Registrar
// Salário-Família" (TfSalarioFamilia). Each shows the table in force in the
// month typed, and inserts, changes and deletes a table by its start month
// (the engine of uTabelasFaixas reads and writes).
#include "screens/uFormPadrao.h"
#include "taxes/uTabelasFaixas.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class TqxEdit;
class TqxShellLink;
class TfdmKelvaran;

class TfAliquotasFaixas : public TfFormPadrao
{
    Q_OBJECT
public:
    TfAliquotasFaixas(TTipoTabelaFaixas tipo, QWidget *parent, TfdmKelvaran *dm);
    ~TfAliquotasFaixas() override;

    QMenuBar *MainMenu;
    QMenu *mnuAliquotas;
    QAction *mnuInserir, *mnuRecuperar, *mnuAlterar, *mnuGravar, *mnuCancelar, *mnuExcluir, *mnuSair;
    QToolBar *ToolBar;
    QToolButton *btnInserir, *btnRecuperar, *btnAlterar, *btnGravar, *btnCancelar, *btnExcluir, *btnExit;
    TqxEdit *edMes, *edAno;
    QWidget *upMes, *upAno;
    // Per band: start, end, rate (or quota), deduction (IRRF only, else null).
    std::array<TqxEdit *, 4> edIniFaixa{}, edFimFaixa{}, edValorFaixa{}, edDedFaixa{};
    std::array<QLabel *, 4> lbFaixa{}, lbDeFaixa{}, lbAteFaixa{};
    // Per-table values: IRRF edDescDependente and edDeducaoSimples; INSS
    // edSalarioMinimo and edAliqPatronal; none for the family allowance.
    TqxEdit *edTabela1 = nullptr, *edTabela2 = nullptr;
    QLabel *lbReferencia;
    TqxShellLink *link;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    void mnuRecuperarClick();
    void mnuInserirClick();
    void mnuAlterarClick();
    void mnuGravarClick();
    void btnCancelarClick();
    void mnuExcluirClick();
    void edMesExit();
    void edAnoExit();
    void upAnoClick();
    void edValorExit(TqxEdit *campo);
    void edFimFaixaChange(int faixa);
    void linkClick();

    bool Editando() const { return prvEditando; }
    int mmBase = 0, aaBase = 0;
    QString operacao;

protected:
    virtual QString TituloTela() const = 0;
    virtual QString SiteTabela() const = 0;

private:
    TfdmKelvaran &dm() const;
    void HabilitaCampos(bool habilita);
    void LimpaCampos();
    void MostraFaixas();
    void ModoEdicao(bool editando);
    // A month below 1 becomes 1, a year left empty the first year of the
    // tables (a year typed before it the year box refuses).
    void CorrigeReferencia();
    // The message that refuses a year typed before the first year of the
    // tables, naming that year; empty for any other text.
    QString AnoForaDasTabelas(const QString &texto) const;
    // The message that refuses a month outside 1 to 12.
    QString MensagemMesInvalido() const;
    // The table typed on the screen, for the reference date; nullopt (with
    // the message shown and the focus on the box) when a box does not read
    // as a number or the table's check refuses it.
    std::optional<TTabelaFaixas> TabelaDigitada(const QDate &data);
    QList<TqxEdit *> camposValor() const;
    QDate Referencia() const;
    // Month and year of the reference line into the fields (Change, Delete).
    void ReferenciaDaLinha();

    TTipoTabelaFaixas prvTipo;
    TfdmKelvaran *prvDm;
    bool prvEditando = false;
    QDate prvDataMostrada; // start of the table shown (invalid: none)
    QDate prvDataAlterada; // start of the table being changed
    // the rows of the table shown, as read: a change is saved over them
    std::unique_ptr<TTabelaFaixasLida> prvLida;
    // Fills the boxes and the reference with a table (none: as they are).
    void mostraTabela(const std::optional<TTabelaFaixas> &t);
    void mostraGravada();
    int prvAnoMinimo = 1995;
};

class TfAliquotasIR : public TfAliquotasFaixas
{
    Q_OBJECT
public:
    explicit TfAliquotasIR(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAliquotasIR() override;

protected:
    QString TituloTela() const override;
    QString SiteTabela() const override;
};

class TfAliquotasINSS : public TfAliquotasFaixas
{
    Q_OBJECT
public:
    explicit TfAliquotasINSS(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfAliquotasINSS() override;

protected:
    QString TituloTela() const override;
    QString SiteTabela() const override;
};

class TfSalarioFamilia : public TfAliquotasFaixas
{
    Q_OBJECT
public:
    explicit TfSalarioFamilia(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfSalarioFamilia() override;

protected:
    QString TituloTela() const override;
    QString SiteTabela() const override;
};

extern TfAliquotasIR *fAliquotasIR;
extern TfAliquotasINSS *fAliquotasINSS;
extern TfSalarioFamilia *fSalarioFamilia;
