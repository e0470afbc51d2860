#include "uPesquisarPais.h"

TfPesquisarPais *fPesquisarPais = nullptr;

namespace {
TDefinicaoPesquisa definicao()
{
    TDefinicaoPesquisa d;
    d.Nome = QStringLiteral("fPesquisarPais");
    d.Titulo = QStringLiteral("Selecionar País");
    d.Consulta = QStringLiteral("qryPais");
    d.Tabela = QStringLiteral("Pais");
    d.Chave = QStringLiteral("Id_Pais");
    d.Select = QStringLiteral(" select * from Pais ");
    d.Where = QStringLiteral(" where Id_Pais is not null ");
    d.Rotulos = {{QStringLiteral("Id_Pais"), QStringLiteral("ID País")},
                 {QStringLiteral("Dt_Criacao"), QStringLiteral("Dt. Criação")},
                 {QStringLiteral("Dt_Extincao"), QStringLiteral("Dt. Extinção")}};
    d.LarguraColunas = 80;
    return d;
}
} // namespace

TfPesquisarPais::TfPesquisarPais(QWidget *parent, TfdmKelvaran *dm) : TfPesquisaLista(definicao(), parent, dm) {}

std::optional<TEscolhaPesquisa> TfPesquisarPais::Escolhe(QWidget *parent)
{
    TfPesquisarPais tela(parent);
    return Mostra(tela, fPesquisarPais);
}
