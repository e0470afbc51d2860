#include "taxes/uGerarSEFIP2.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "taxes/uSefipMontagem.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TfGerarSEFIP2 *fGerarSEFIP2 = nullptr;

namespace {
const int COLUNA_ENDERECO = 5;
}

TfGerarSEFIP2::TfGerarSEFIP2(QWidget *parent, TfdmKelvaran *dm)
    : TfGerarArquivoFGTS(parent, dm, QStringLiteral("SEFIP"))
{
    setObjectName(QStringLiteral("fGerarSEFIP2"));
    HelpContext = 585;
    RichArquivo->setObjectName(QStringLiteral("RichSEFIP"));

    // one row under its heading, so the list and the file keep the height
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlAtraso"));
    auto *g = new QHBoxLayout(painel);
    g->setContentsMargins(0, 0, 0, 0);
    chkFGTSAtraso = new QCheckBox(QStringLiteral("FGTS em atraso?"), painel);
    chkFGTSAtraso->setObjectName(QStringLiteral("chkFGTSAtraso"));
    chkGPSAtraso = new QCheckBox(QStringLiteral("GPS em atraso?"), painel);
    chkGPSAtraso->setObjectName(QStringLiteral("chkGPSAtraso"));
    const auto data = [painel](const char *nome) {
        auto *e = new TqxEditButton(painel);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etDate);
        e->SetControlType(ctCalendar);
        e->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
        e->setMaximumWidth(120);
        return e;
    };
    edDtRecFGTS = data("edDtRecFGTS");
    edDtRecGPS = data("edDtRecGPS");
    auto *titulo = new QLabel(QStringLiteral("Dados para recolhimento em atraso:"), painel);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    g->addWidget(titulo);
    g->addSpacing(8);
    g->addWidget(chkFGTSAtraso);
    g->addWidget(new QLabel(QStringLiteral("Data do recolhimento do FGTS:"), painel));
    g->addWidget(edDtRecFGTS);
    g->addSpacing(16);
    g->addWidget(chkGPSAtraso);
    g->addWidget(new QLabel(QStringLiteral("Data do recolhimento da GPS:"), painel));
    g->addWidget(edDtRecGPS);
    g->addStretch(1);
    AreaOpcoes()->addWidget(painel);

    connect(chkFGTSAtraso, &QCheckBox::toggled, this, [this] { ExecutaProtegido([this] { chkFGTSAtrasoClick(); }); });
    connect(chkGPSAtraso, &QCheckBox::toggled, this, [this] { ExecutaProtegido([this] { chkGPSAtrasoClick(); }); });
    connect(grdEmpregado, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        ExecutaProtegido([this, linha, coluna] { grdEmpregadoCellClick(linha, coluna); });
    });
    MostraEmpregados();
}

TfGerarSEFIP2::~TfGerarSEFIP2()
{
    if (fGerarSEFIP2 == this)
        fGerarSEFIP2 = nullptr;
}

void TfGerarSEFIP2::FormCreate()
{
    TfGerarArquivoFGTS::FormCreate();
    setWindowTitle(QStringLiteral("Gerar Arquivo SEFIP"));
}

QList<TEmpregadoArquivo> TfGerarSEFIP2::ConsultaEmpregados(int codigo, int ano, int mes)
{
    return CarregaEmpregadosSEFIP(dm(), codigo, ano, mes);
}

void TfGerarSEFIP2::MostraEmpregados()
{
    TfGerarArquivoFGTS::MostraEmpregados();
    grdEmpregado->setColumnCount(COLUNA_ENDERECO + 1);
    grdEmpregado->setHorizontalHeaderItem(COLUNA_ENDERECO, new QTableWidgetItem(QStringLiteral("Endereço alterado?")));
    for (int i = 0; i < prvEmpregados.size(); ++i)
        grdEmpregado->setItem(i, COLUNA_ENDERECO,
                              new QTableWidgetItem(prvEmpregados.at(i).AlteracaoEndereco ? QStringLiteral("Sim")
                                                                                         : QStringLiteral("Não")));
}

void TfGerarSEFIP2::grdEmpregadoCellClick(int linha, int coluna)
{
    if (coluna != COLUNA_ENDERECO || linha < 0 || linha >= prvEmpregados.size())
        return;
    TEmpregadoArquivo &e = prvEmpregados[linha];
    e.AlteracaoEndereco = !e.AlteracaoEndereco;
    grdEmpregado->item(linha, COLUNA_ENDERECO)
        ->setText(e.AlteracaoEndereco ? QStringLiteral("Sim") : QStringLiteral("Não"));
}

void TfGerarSEFIP2::chkFGTSAtrasoClick()
{
    if (!chkFGTSAtraso->isChecked())
        edDtRecFGTS->clear();
}

void TfGerarSEFIP2::chkGPSAtrasoClick()
{
    if (!chkGPSAtraso->isChecked())
        edDtRecGPS->clear();
}

void TfGerarSEFIP2::btnMontarArquivoClick()
{
    qxConcluiEdicao(this);
    if (!VerificaEmpregadorCompetencia(QStringLiteral("Digite o código do empregador!")))
        return;

    sefip::TRecolhimento rec;
    rec.Ano = edAno->text().trimmed().toInt();
    rec.Mes = edMes->text().trimmed().toInt();
    rec.FGTSAtraso = chkFGTSAtraso->isChecked();
    rec.GPSAtraso = chkGPSAtraso->isChecked();
    if (rec.FGTSAtraso) {
        rec.DtRecFGTS = LeData(edDtRecFGTS->text());
        if (!rec.DtRecFGTS.isValid()) {
            Avisa(QStringLiteral("Informe a data do recolhimento do FGTS!"), edDtRecFGTS);
            return;
        }
    }
    if (rec.GPSAtraso) {
        rec.DtRecGPS = LeData(edDtRecGPS->text());
        if (!rec.DtRecGPS.isValid()) {
            Avisa(QStringLiteral("Informe a data do recolhimento da GPS!"), edDtRecGPS);
            return;
        }
    }
    const QString tipo = edTipoInscricao->Text().trimmed().left(1);
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2") && tipo != QLatin1String("3")) {
        Avisa(QStringLiteral("Informe o tipo de inscrição do responsável!"), edTipoInscricao);
        return;
    }
    try {
        rec.CPFFornecedor = sefip::ExigeCPFFornecedor(glbArquivoIni);
    } catch (const EKelvaran &e) {
        Avisa(e.Mensagem(), edCPFFornecedor);
        return;
    }

    pgcArquivo->setCurrentWidget(tabArquivo);
    MostraLinhas({});
    TArquivoSEFIP arquivo(dm(), *prvEmpregador, Responsavel(), rec);
    MostraLinhas(arquivo.MontaArquivo(prvEmpregados));
}
