#pragma once
// The pick list "Selecionar País" of the countries (key Id_Pais). See
// screens/uPesquisaLista.h for how a screen uses it.
#include "screens/uPesquisaLista.h"

class TfPesquisarPais : public TfPesquisaLista
{
    Q_OBJECT
public:
    explicit TfPesquisarPais(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    // Shows the list modally. Returns the chosen row (Chave: Id_Pais, Nome: the
    // name; both empty when the list was empty), or nullopt when the user
    // pressed Esc.
    static std::optional<TEscolhaPesquisa> Escolhe(QWidget *parent = nullptr);
};

// The list while it is open.
extern TfPesquisarPais *fPesquisarPais;
