#include "uEmpregadorPesquisar.h"

TfEmpregadorPesquisar *fEmpregadorPesquisar = nullptr;

namespace {
TDefinicaoPesquisa definicao()
{
    TDefinicaoPesquisa d;
    d.Nome = QStringLiteral("fEmpregadorPesquisar");
    d.Titulo = QStringLiteral("Selecionar Empregador");
    d.Consulta = QStringLiteral("qryEmpregador");
    d.Tabela = QStringLiteral("Empregdr");
    d.Chave = QStringLiteral("Codigo");
    d.Select = QStringLiteral(" select * from Empregdr ");
    d.Where = QStringLiteral(" where Codigo is not null ");
    d.Visiveis = {QStringLiteral("Codigo"), QStringLiteral("CPF"), QStringLiteral("Nome")};
    return d;
}
} // namespace

TfEmpregadorPesquisar::TfEmpregadorPesquisar(QWidget *parent, TfdmKelvaran *dm) : TfPesquisaLista(definicao(), parent, dm) {}

std::optional<TEscolhaPesquisa> TfEmpregadorPesquisar::Escolhe(QWidget *parent)
{
    TfEmpregadorPesquisar tela(parent);
    return Mostra(tela, fEmpregadorPesquisar);
}
