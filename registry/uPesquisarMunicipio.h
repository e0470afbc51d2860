#pragma once
// The pick list "Selecionar Município" of the municipalities (key
// Id_Municipio). See screens/uPesquisaLista.h for how a screen uses it.
#include "screens/uPesquisaLista.h"

class TfPesquisarMunicipio : public TfPesquisaLista
{
    Q_OBJECT
public:
    explicit TfPesquisarMunicipio(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);

    // Shows the list modally. Returns the chosen row (Chave: Id_Municipio, Nome: the
    // name; both empty when the list was empty), or nullopt when the user
    // pressed Esc.
    static std::optional<TEscolhaPesquisa> Escolhe(QWidget *parent = nullptr);
};

// The list while it is open.
extern TfPesquisarMunicipio *fPesquisarMunicipio;
