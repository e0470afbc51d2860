#include "screens/kvLigaParametros.h"

#include "screens/uEmpregadoPesquisar.h"
#include "screens/uEmpregadorPesquisar.h"

namespace kvligaparametros
{

bool EscolheEmpregador(QWidget *tela, TqxEdit *edCodigo)
{
    return PoeEscolhaNaCaixa(edCodigo, TfEmpregadorPesquisar::Escolhe(tela));
}

bool EscolheEmpregado(QWidget *tela, TqxEdit *edCodigo, TqxEdit *edMatricula)
{
    return PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(
                                              tela, TfEmpregadoPesquisar::CodigoEmpregador(edCodigo->text())));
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
