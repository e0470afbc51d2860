#include "uEmpregadoPesquisar.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uListaAba.h"
#include "components/qxEdit.h"

#include <QCheckBox>
#include <QVBoxLayout>

TfEmpregadoPesquisar *fEmpregadoPesquisar = nullptr;

namespace {
const char *SECAO = "Preferences";

TDefinicaoPesquisa definicao()
{
    TDefinicaoPesquisa d;
    d.Nome = QStringLiteral("fEmpregadoPesquisar");
    d.Titulo = QStringLiteral("Selecionar Empregado");
    d.Consulta = QStringLiteral("qryEmpregado");
    d.Tabela = QStringLiteral("Empregad");
    d.Chave = QStringLiteral("Matricula");
    d.Select = QStringLiteral(" select * from Empregad ");
    d.Where = QStringLiteral(" where Matricula is not null ");
    d.Visiveis = {QStringLiteral("Matricula"), QStringLiteral("Codigo"), QStringLiteral("Nome"),
                  QStringLiteral("Dt_Admissao"), QStringLiteral("Dt_Demissao")};
    return d;
}
} // namespace

TfEmpregadoPesquisar::TfEmpregadoPesquisar(QWidget *parent, TfdmKelvaran *dm)
    : TfPesquisaLista(definicao(), parent, dm)
{
    chkSomenteAtivos = new QCheckBox(QStringLiteral("Exibir somente empregados ativos"), this);
    chkSomenteAtivos->setObjectName(QStringLiteral("chkSomenteAtivos"));
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertWidget(1, chkSomenteAtivos);
    connect(chkSomenteAtivos, &QCheckBox::clicked, this,
            [this] { ExecutaProtegido([this] { chkSomenteAtivosClick(); }); });
}

std::optional<int> TfEmpregadoPesquisar::CodigoEmpregador(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<TEscolhaPesquisa> TfEmpregadoPesquisar::Escolhe(QWidget *parent, std::optional<int> codigoEmpregador)
{
    TfEmpregadoPesquisar tela(parent);
    tela.pubCodigoEmpregador = codigoEmpregador;
    return Mostra(tela, fEmpregadoPesquisar);
}

void TfEmpregadoPesquisar::FormShow()
{
    TfPesquisaLista::FormShow();
    QString valor;
    LeIni(glbArquivoIni, SECAO, QStringLiteral("Ativos") + objectName(), QString(), valor);
    SomenteAtivos = valor == QLatin1String("1");
}

void TfEmpregadoPesquisar::FormActivate()
{
    chkSomenteAtivos->setChecked(SomenteAtivos);
    TfPesquisaLista::FormActivate();
}

void TfEmpregadoPesquisar::DefineWhere()
{
    WhereText() = chkSomenteAtivos->isChecked()
                      ? QStringLiteral(" where Matricula is not null and Dt_Demissao is null ")
                      : QStringLiteral(" where Matricula is not null ");
    Lista->WhereParams.clear();
    if (pubCodigoEmpregador) {
        WhereText() += QStringLiteral(" and Codigo = ? ");
        Lista->WhereParams << *pubCodigoEmpregador;
    }
}

void TfEmpregadoPesquisar::chkSomenteAtivosClick()
{
    GravaIni(glbArquivoIni, SECAO, QStringLiteral("Ativos") + objectName(),
             chkSomenteAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    SomenteAtivos = chkSomenteAtivos->isChecked();
    Lista->edSearch->clear();
    FormActivate();
}
