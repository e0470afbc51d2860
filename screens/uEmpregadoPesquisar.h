#pragma once
// The employee pick list "Selecionar Empregado": the employees, only the
// active ones when "Exibir somente empregados ativos" is ticked (kept under
// [Preferences] "AtivosfEmpregadoPesquisar"), optionally only those of one
// employer. See screens/uPesquisaLista.h for how a screen uses it.
#include "screens/uPesquisaLista.h"

class QCheckBox;

class TfEmpregadoPesquisar : public TfPesquisaLista
{
    Q_OBJECT
public:
    explicit TfEmpregadoPesquisar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    // Shows the list modally, restricted to the employees of `codigoEmpregador`
    // when given. Returns the chosen row (Chave: the employee number,
    // Nome: the name; both empty when the list was empty), or nullopt when
    // the user pressed Esc.
    static std::optional<TEscolhaPesquisa> Escolhe(QWidget *parent = nullptr,
                                                   std::optional<int> codigoEmpregador = std::nullopt);
    // The employer code typed in a box as the list's filter: nullopt (no
    // filter) when the text is blank or not a whole number.
    static std::optional<int> CodigoEmpregador(const QString &texto);

    // Lists only active employees (no dismissal date).
    bool SomenteAtivos = false;
    // Lists only the employees of this employer (a bound condition on
    // Codigo, kept through every search and refresh).
    std::optional<int> pubCodigoEmpregador;
    QCheckBox *chkSomenteAtivos;

    void FormShow() override;
    void FormActivate() override;
    void chkSomenteAtivosClick();

protected:
    void DefineWhere() override;
};

// The list while it is open.
extern TfEmpregadoPesquisar *fEmpregadoPesquisar;
