#include "uPesquisarMunicipio.h"

TfPesquisarMunicipio *fPesquisarMunicipio = nullptr;

namespace {
TDefinicaoPesquisa definicao()
{
    TDefinicaoPesquisa d;
    d.Nome = QStringLiteral("fPesquisarMunicipio");
    d.Titulo = QStringLiteral("Selecionar Município");
    d.Consulta = QStringLiteral("qryMunicipio");
    d.Tabela = QStringLiteral("Municipio");
    d.Chave = QStringLiteral("Id_Municipio");
    d.Select = QStringLiteral(" select * from Municipio ");
    d.Where = QStringLiteral(" where Id_Municipio is not null ");
    return d;
}
} // namespace

TfPesquisarMunicipio::TfPesquisarMunicipio(QWidget *parent, TfdmKelvaran *dm) : TfPesquisaLista(definicao(), parent, dm) {}

std::optional<TEscolhaPesquisa> TfPesquisarMunicipio::Escolhe(QWidget *parent)
{
    TfPesquisarMunicipio tela(parent);
    return Mostra(tela, fPesquisarMunicipio);
}
