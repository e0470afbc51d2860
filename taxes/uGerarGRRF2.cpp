#include "taxes/uGerarGRRF2.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "taxes/uGrrfArquivo.h"
#include "taxes/uSefipMontagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfGerarGRRF2 *fGerarGRRF2 = nullptr;

TfGerarGRRF2::TfGerarGRRF2(QWidget *parent, TfdmKelvaran *dm) : TfGerarArquivoFGTS(parent, dm, QStringLiteral("GRRF"))
{
    setObjectName(QStringLiteral("fGerarGRRF2"));
    HelpContext = 586;
    RichArquivo->setObjectName(QStringLiteral("RichGRRF"));

    auto *linha = new QHBoxLayout;
    edDtRecolhimento = new TqxEditButton(this);
    edDtRecolhimento->setObjectName(QStringLiteral("edDtRecolhimento"));
    edDtRecolhimento->SetEditType(etDate);
    edDtRecolhimento->SetControlType(ctCalendar);
    edDtRecolhimento->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    edDtRecolhimento->setMaximumWidth(120);
    linha->addWidget(new QLabel(QStringLiteral("Data Prevista Recolhimento da GRRF"), this));
    linha->addWidget(edDtRecolhimento);
    linha->addStretch(1);
    AreaOpcoes()->addLayout(linha);
    MostraEmpregados();
}

TfGerarGRRF2::~TfGerarGRRF2()
{
    if (fGerarGRRF2 == this)
        fGerarGRRF2 = nullptr;
}

void TfGerarGRRF2::FormCreate()
{
    TfGerarArquivoFGTS::FormCreate();
    setWindowTitle(QStringLiteral("Gerar Arquivo GRRF"));
}

QList<TEmpregadoArquivo> TfGerarGRRF2::ConsultaEmpregados(int codigo, int ano, int mes)
{
    return CarregaEmpregadosGRRF(dm(), codigo, ano, mes);
}

void TfGerarGRRF2::btnMontarArquivoClick()
{
    qxConcluiEdicao(this);
    if (!VerificaEmpregadorCompetencia(QStringLiteral("Informe o código do empregador!")))
        return;
    const QDate recolhimento = LeData(edDtRecolhimento->text());
    if (!recolhimento.isValid()) {
        Avisa(QStringLiteral("Informe a data prevista recolhimento!"), edDtRecolhimento);
        return;
    }
    const QString tipo = edTipoInscricao->Text().trimmed().left(1);
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2") && tipo != QLatin1String("3")) {
        Avisa(QStringLiteral("Informe o tipo de inscrição do responsável!"), edTipoInscricao);
        return;
    }
    pgcArquivo->setCurrentWidget(tabArquivo);
    MostraLinhas({});
    TArquivoGRRF arquivo(dm(), *prvEmpregador, Responsavel(), recolhimento);
    MostraLinhas(arquivo.MontaArquivo(prvEmpregados));
    // nothing to collect is said, with the reason
    if (const auto c = Competencia())
        if (const QString motivo = arquivo.MotivoSemArquivo(c->first, c->second); !motivo.isEmpty())
            Avisa(motivo, nullptr);
}
