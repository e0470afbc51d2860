#include "taxes/uESModelos.h"
#include "foundation/kvListas.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "foundation/kvControles.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/udmRave.h"
#include "reports/uGuiasComum.h"
#include "screens/uSelecaoRelatorios.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfESModelos *fESModelos = nullptr;

TfESModelos::TfESModelos(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fESModelos"));
    HelpContext = 810;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    edCodigo = kvparametros::Codigo(grupo, "edCodigo");
    edNoEmpregador = kvparametros::Leitura(grupo, "edNoEmpregador");
    edCpfEmpregador = kvparametros::Leitura(grupo, "edCpfEmpregador");
    edMatricula = kvparametros::Codigo(grupo, "edMatricula");
    edNoEmpregado = kvparametros::Leitura(grupo, "edNoEmpregado");
    edLocalData = kvparametros::Texto(grupo, "edLocalData", 100);
    edDtInicial = kvparametros::Data(grupo, "edDtInicial");
    edDtFinal = kvparametros::Data(grupo, "edDtFinal");
    edLocalDestino = kvparametros::Texto(grupo, "edLocalDestino", 100);
    edNuCopias = kvparametros::Copias(grupo);
    DefineHint(edCodigo, QStringLiteral("Empregador;Obrigatório"));
    DefineHint(edMatricula, QStringLiteral("Empregado;Obrigatório"));
    DefineHint(edLocalData, QStringLiteral("Local e Data;Obrigatório"));
    DefineHint(edDtInicial, QStringLiteral("Data Inicial;Obrigatório"));
    DefineHint(edDtFinal, QStringLiteral("Data Final;Obrigatório"));
    DefineHint(edLocalDestino, QStringLiteral("Local de Destino;Obrigatório"));
    edCodigo->setFixedWidth(90);
    edMatricula->setFixedWidth(90);
    edCpfEmpregador->setFixedWidth(120);
    edDtInicial->setFixedWidth(110);
    edDtFinal->setFixedWidth(110);
    edNuCopias->setFixedWidth(60);
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2, 1, 3);
    g->addWidget(edCpfEmpregador, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Local e Data"), grupo), 2, 0);
    g->addWidget(edLocalData, 2, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Período"), grupo), 3, 0);
    g->addWidget(edDtInicial, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), grupo), 3, 2, Qt::AlignCenter);
    g->addWidget(edDtFinal, 3, 3);
    // the travel's destination, named as such (it had the caption of the box above)
    g->addWidget(new QLabel(QStringLiteral("Local de Destino"), grupo), 4, 0);
    g->addWidget(edLocalDestino, 4, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), grupo), 5, 0);
    g->addWidget(edNuCopias, 5, 1);
    g->setColumnStretch(4, 1);
    l->addWidget(grupo);

    auto *modelos = new QGroupBox(this);
    modelos->setObjectName(QStringLiteral("grpModelos"));
    auto *m = new QGridLayout(modelos);
    auto opcao = [modelos](const char *nome, const QString &texto) {
        auto *r = new QRadioButton(texto, modelos);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    rbAcordoCompensacaoJornada =
        opcao("rbAcordoCompensacaoJornada", QStringLiteral("Acordo de Compensação de Jornada"));
    rbAcordoProrrogacaoJornada =
        opcao("rbAcordoProrrogacaoJornada", QStringLiteral("Acordo de Prorrogação de Jornada"));
    rbAcordoReducaoIntervalo =
        opcao("rbAcordoReducaoIntervalo", QStringLiteral("Acordo de Redução de Intervalo"));
    rbAcordoAdocaoJornada1236 =
        opcao("rbAcordoAdocaoJornada1236", QStringLiteral("Acordo de Adoção de Jornada 12x36"));
    rbAcordoAcompanhamentoViagem =
        opcao("rbAcordoAcompanhamentoViagem", QStringLiteral("Acordo de Acompanhamento em Viagem"));
    rbAcordoApuracaoHorasAtraso =
        opcao("rbAcordoApuracaoHorasAtraso", QStringLiteral("Acordo de Apuração de Horas de Atraso"));
    m->addWidget(rbAcordoCompensacaoJornada, 0, 0);
    m->addWidget(rbAcordoProrrogacaoJornada, 1, 0);
    m->addWidget(rbAcordoReducaoIntervalo, 2, 0);
    m->addWidget(rbAcordoAdocaoJornada1236, 0, 1);
    m->addWidget(rbAcordoAcompanhamentoViagem, 1, 1);
    m->addWidget(rbAcordoApuracaoHorasAtraso, 2, 1);
    rbAcordoCompensacaoJornada->setChecked(true);
    l->addWidget(modelos);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(640, 300)));

    kvligaparametros::LigaCodigos(this, &TqxEdit::OnSaidaComMudanca);
    connect(btnImprimir, &QPushButton::clicked, this, Protegido([this] { btnImprimirClick(); }));
    connect(btnVisualizar, &QPushButton::clicked, this, Protegido([this] { btnVisualizarClick(); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

TfESModelos::~TfESModelos()
{
    if (fESModelos == this)
        fESModelos = nullptr;
}

void TfESModelos::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Modelos"));
}

void TfESModelos::FormClose()
{
    TfFormPadrao::FormClose();
    if (fESModelos == this)
        fESModelos = nullptr;
}

void TfESModelos::Escolhido(TqxEditButton *campo, void (TfESModelos::*saida)())
{
    if (campo->hasFocus()) {
        focusNextChild();
        return;
    }
    (this->*saida)();
}

void TfESModelos::edCodigoBtnClick()
{
    if (PoeEscolhaNaCaixa(edCodigo, TfEmpregadorPesquisar::Escolhe(this)))
        Escolhido(edCodigo, &TfESModelos::edCodigoExit);
}

void TfESModelos::edCodigoExit()
{
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo == 0) {
        edNoEmpregador->clear();
        return;
    }
    const auto empregador = kvselecao::LeEmpregador(kvguias::Banco(prvDm), codigo);
    if (!empregador || empregador->Nome.isEmpty()) {
        edNoEmpregador->clear();
        edCpfEmpregador->clear();
        ShowFormattedMessage(QStringLiteral("Empregador \"%s\" não registrado!"),
                             {edCodigo->text().trimmed()});
        edCodigo->setFocus();
        return;
    }
    edNoEmpregador->setText(empregador->Nome);
    edCpfEmpregador->setText(TextoCPF(empregador->CPF));
    edLocalData->setText(kvselecao::LocalData(empregador->Cidade, empregador->Estado, Hoje()));
}

void TfESModelos::edMatriculaBtnClick()
{
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    const auto escolha =
        TfEmpregadoPesquisar::Escolhe(this, codigo != 0 ? std::optional<int>(codigo) : std::nullopt);
    if (PoeEscolhaNaCaixa(edMatricula, escolha))
        Escolhido(edMatricula, &TfESModelos::edMatriculaExit);
}

void TfESModelos::edMatriculaExit()
{
    const int numero = kvguias::Inteiro(edMatricula->text()).value_or(0);
    if (numero == 0) {
        edNoEmpregado->clear();
        return;
    }
    const auto empregado = kvselecao::LeEmpregado(kvguias::Banco(prvDm), numero);
    if (!empregado || empregado->Nome.isEmpty()) {
        edNoEmpregado->clear();
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"),
                             {edMatricula->text().trimmed()});
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(empregado->Nome);
    const int codigo = kvguias::Inteiro(edCodigo->text()).value_or(0);
    if (codigo != 0 && codigo != empregado->Codigo) {
        ShowMessage(QStringLiteral("Empregado não trabalha para o empregador indicado!"));
        edMatricula->clear();
        edNoEmpregado->clear();
        edMatricula->setFocus();
    }
}

void TfESModelos::btnImprimirClick()
{
    EmiteModelo(QStringLiteral("Imprimir"));
}

void TfESModelos::btnVisualizarClick()
{
    EmiteModelo(QStringLiteral("Visualizar"));
}

bool TfESModelos::CampoValido(TqxEdit *campo)
{
    if (!ValidateRequiredControl(campo))
        return false;
    const QString texto = campo->text().trimmed();
    bool valido = true;
    if (campo->EditType() == etInteger)
        valido = kvguias::Inteiro(texto).value_or(0) > 0;
    else if (campo->EditType() == etDate)
        valido = LeData(texto).isValid();
    else
        valido = !texto.isEmpty();
    if (valido)
        return true;
    ShowFormattedMessage(QStringLiteral("O campo \"%s\" não contém valor válido!"),
                         {qxNomeDaCaixa(campo)});
    campo->setFocus();
    return false;
}

void TfESModelos::EmiteModelo(const QString &modo)
{
    qxConcluiEdicao(this);
    const bool viagem = rbAcordoAcompanhamentoViagem->isChecked();
    QList<TqxEdit *> exigidos = {edCodigo, edLocalData};
    if (viagem)
        exigidos << edDtInicial << edDtFinal << edLocalDestino;
    for (TqxEdit *campo : exigidos)
        if (!CampoValido(campo))
            return;
    const bool visualizar = modo == QStringLiteral("Visualizar");
    if (visualizar && !CampoValido(edMatricula))
        return;

    TfdmRave &rave = kvguias::Relatorios();
    const QString localData = edLocalData->text();
    const QString dtInicial = edDtInicial->text(), dtFinal = edDtFinal->text(),
                  destino = edLocalDestino->text();
    const bool imprimir = !visualizar;
    const bool pdf = visualizar;
    const int copias = imprimir ? edNuCopias->value() : 0;
    auto emite = [&](const QString &matricula) -> QString {
        if (rbAcordoCompensacaoJornada->isChecked())
            return rave.eSocial_AcordoCompensacaoJornada(matricula, localData, QString(), pdf, visualizar,
                                                         imprimir, copias);
        if (rbAcordoProrrogacaoJornada->isChecked())
            return rave.eSocial_AcordoProrrogacaoJornada(matricula, localData, QString(), pdf, visualizar,
                                                         imprimir, copias);
        if (rbAcordoReducaoIntervalo->isChecked())
            return rave.eSocial_AcordoReducaoIntervalo(matricula, localData, QString(), pdf, visualizar,
                                                       imprimir, copias);
        if (rbAcordoAdocaoJornada1236->isChecked())
            return rave.eSocial_AcordoAdocaoJornada1236(matricula, localData, QString(), pdf, visualizar,
                                                        imprimir, copias);
        if (viagem)
            return rave.eSocial_AcordoAcompanhamentoViagem(matricula, localData, dtInicial, dtFinal, destino,
                                                           QString(), pdf, visualizar, imprimir, copias);
        return rave.eSocial_AcordoApuracaoHorasAtraso(matricula, localData, QString(), pdf, visualizar,
                                                      imprimir, copias);
    };

    QString resultado;
    const int matricula = kvguias::Inteiro(edMatricula->text()).value_or(0);
    if (matricula != 0) {
        resultado = emite(QString::number(matricula));
    } else {
        const int codigo = *kvguias::Inteiro(edCodigo->text());
        for (int numero : kvselecao::EmpregadosAtivos(kvguias::Banco(prvDm), codigo))
            resultado = emite(QString::number(numero));
    }
    if (resultado.isEmpty() || resultado == QStringLiteral("vazio"))
        ShowMessage(QStringLiteral("Sem dados para visualizar!"));
}
