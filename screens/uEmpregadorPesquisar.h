#pragma once
// The pick list "Selecionar Empregador" of the employers (key Codigo). See
// screens/uPesquisaLista.h for how a screen uses it.
#include "screens/uPesquisaLista.h"

class TfEmpregadorPesquisar : public TfPesquisaLista
{
    Q_OBJECT
public:
    explicit TfEmpregadorPesquisar(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    // Shows the list modally. Returns the chosen row (Chave: the employer code, Nome: the
    // name; both empty when the list was empty), or nullopt when the user
    // pressed Esc.
    static std::optional<TEscolhaPesquisa> Escolhe(QWidget *parent = nullptr);
};

// The list while it is open.
extern TfEmpregadorPesquisar *fEmpregadorPesquisar;
