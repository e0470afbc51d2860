#include "screens/kvLigaParametros.h"

#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"

namespace kvligaparametros
{

void EscolheEmpregador(QWidget *tela, TqxEdit *edCodigo)
{
    const auto escolha = TfEmpregadorPesquisar::Escolhe(tela);
    edCodigo->setText(escolha ? escolha->Chave : QString());
}

void EscolheEmpregado(QWidget *tela, TqxEdit *edCodigo, TqxEdit *edMatricula)
{
    bool ok = false;
    const int codigo = edCodigo->text().trimmed().toInt(&ok);
    const auto escolha =
        TfEmpregadoPesquisar::Escolhe(tela, ok && codigo != 0 ? std::optional<int>(codigo) : std::nullopt);
    edMatricula->setText(escolha ? escolha->Chave : QString());
}

std::optional<kvselecao::TEmpregador> EmpregadorDaCaixa(TfdmKelvaran &dm, int codigo, TqxEdit *edCodigo,
                                                        QLineEdit *nome, QLineEdit *cpf)
{
    const auto empregador = kvselecao::LeEmpregador(dm, codigo);
    if (!empregador) {
        nome->clear();
        cpf->clear();
        ShowMessage(QStringLiteral("Empregador não registrado!"));
        edCodigo->setFocus();
    }
    return empregador;
}

} // namespace kvligaparametros
