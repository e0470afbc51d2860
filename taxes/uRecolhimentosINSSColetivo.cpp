#include "taxes/uRecolhimentosINSSColetivo.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "reports/udmRave.h"
#include "taxes/uCalculoGPS.h"
#include "reports/uGuiasComum.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfRecolhimentosINSSColetivo *fRecolhimentosINSSColetivo = nullptr;

TfRecolhimentosINSSColetivo::TfRecolhimentosINSSColetivo(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fRecolhimentosINSSColetivo"));
    HelpContext = 280;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("GPS (Coletiva)"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l->addWidget(titulo);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    grupo->setObjectName(QStringLiteral("kvGroup1"));
    auto *g = new QGridLayout(grupo);
    edAno = new TqxEdit(grupo);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->setMaxLength(4);
    edMes = new TqxEdit(grupo);
    edMes->setObjectName(QStringLiteral("edMes"));
    edMes->SetEditType(etInteger);
    edMes->setMaxLength(2);
    radSalarios = new QRadioButton(QStringLiteral("Guias de Salários/Férias"), grupo);
    radSalarios->setObjectName(QStringLiteral("radSalarios"));
    radSalarios->setChecked(true);
    radDecimoTerceiro = new QRadioButton(QStringLiteral("Guias de Décimo Terceiro Salário"), grupo);
    radDecimoTerceiro->setObjectName(QStringLiteral("radDecimoTerceiro"));
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), 0, 0);
    g->addWidget(edAno, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Mês"), grupo), 0, 2);
    g->addWidget(edMes, 0, 3);
    g->addWidget(radSalarios, 1, 0, 1, 4);
    g->addWidget(radDecimoTerceiro, 2, 0, 1, 4);
    l->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), this);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnVisualizar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    setFixedSize(sizeHint().expandedTo(QSize(420, 200)));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnImprimirClick(true); }); });
    connect(btnVisualizar, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btnImprimirClick(false); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfRecolhimentosINSSColetivo::~TfRecolhimentosINSSColetivo()
{
    if (fRecolhimentosINSSColetivo == this)
        fRecolhimentosINSSColetivo = nullptr;
}

void TfRecolhimentosINSSColetivo::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("GPS (Coletiva)"));
}

void TfRecolhimentosINSSColetivo::FormShow()
{
    TfFormPadrao::FormShow();
    edMes->setText(QString::number(Hoje().month()));
    edAno->setText(QString::number(Hoje().year()));
}

void TfRecolhimentosINSSColetivo::FormClose()
{
    TfFormPadrao::FormClose();
    if (fRecolhimentosINSSColetivo == this)
        fRecolhimentosINSSColetivo = nullptr;
}

void TfRecolhimentosINSSColetivo::btnImprimirClick(bool imprimir)
{
    qxConcluiEdicao(this);
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return;
    }
    if (edMes->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Forneça o mês de referência!"));
        edMes->setFocus();
        return;
    }
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    const std::optional<int> mes = kvguias::Inteiro(edMes->text());
    if (!ano || *ano < 1 || *ano > 9999 || !mes || *mes < 1 || *mes > 12) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        (!ano || *ano < 1 || *ano > 9999 ? edAno : edMes)->setFocus();
        return;
    }
    const QList<TGuiaColetivaGPS> guias =
        GuiasColetivasGPS(kvguias::Banco(prvDm), *ano, *mes, radDecimoTerceiro->isChecked());
    if (guias.isEmpty()) {
        // no guide to print or preview: the button says so rather than doing nothing
        ShowMessage(QStringLiteral("GPS (Coletiva): não há %1 a emitir em %2/%3.")
                        .arg(radDecimoTerceiro->isChecked() ? QStringLiteral("guias de Décimo Terceiro Salário")
                                                            : QStringLiteral("guias de Salários/Férias"))
                        .arg(*mes, 2, 10, QLatin1Char('0'))
                        .arg(*ano, 4, 10, QLatin1Char('0')));
        return;
    }
    for (const TGuiaColetivaGPS &g : guias)
        kvguias::Relatorios().EmitirGPS(QString::number(g.Matricula), edAno->text().trimmed(), g.Mes, g.Vencimento,
                                        g.Codigo, QString(), g.Valor, g.SalarioFamilia, 0, false, false, !imprimir,
                                        imprimir, 1);
}
