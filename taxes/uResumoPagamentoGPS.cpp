#include "taxes/uResumoPagamentoGPS.h"

#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "screens/uEmpregadoPesquisar.h"
#include "screens/kvLigaParametros.h"
#include "screens/uEmpregadorPesquisar.h"
#include "reports/uReportDate.h"
#include "reports/udmRave.h"
#include "rules/uRegrasEmpregado.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"
#include "taxes/kvTelaGuia.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfResumoPagamentoGPS *fResumoPagamentoGPS = nullptr;

TfResumoPagamentoGPS::TfResumoPagamentoGPS(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fResumoPagamentoGPS"));
    HelpContext = 455;
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    kvguia::Titulo(this, l, QStringLiteral("RESUMO PAGAMENTO DE GPS"));
    auto *grupo = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(grupo);
    auto botao = [grupo](const char *nome) {
        auto *e = new TqxEditButton(grupo);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etInteger);
        e->SetControlType(ctLookup);
        return e;
    };
    edCodigo = botao("edCodigo");
    edNoEmpregador = kvguia::Leitura(grupo, "edNoEmpregador");
    edMatricula = botao("edMatricula");
    edNoEmpregado = kvguia::Leitura(grupo, "edNoEmpregado");
    edAno = kvguia::Numero(grupo, "edAno", 4);
    edNuCopias = kvguia::Numero(grupo, "edNuCopias", 2);
    edNuCopias->setText(QStringLiteral("1"));
    g->addWidget(new QLabel(QStringLiteral("Empregador"), grupo), 0, 0);
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(edNoEmpregador, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Empregado"), grupo), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Ano"), grupo), 2, 0);
    g->addWidget(edAno, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Cópias"), grupo), 3, 0);
    g->addWidget(edNuCopias, 3, 1);
    l->addWidget(grupo);
    l->addLayout(kvparametros::Botoes(this, btnImprimir, btnVisualizar, btnSair));
    setFixedSize(sizeHint().expandedTo(QSize(520, 230)));

    kvligaparametros::LigaCodigos(this, &TqxEdit::OnSaidaComMudanca);
    kvligaparametros::LigaBotoes(this);
}

TfResumoPagamentoGPS::~TfResumoPagamentoGPS()
{
    if (fResumoPagamentoGPS == this)
        fResumoPagamentoGPS = nullptr;
}

void TfResumoPagamentoGPS::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Resumo Pagamento de GPS"));
}

void TfResumoPagamentoGPS::FormShow()
{
    TfFormPadrao::FormShow();
    edAno->setText(QString::number(Hoje().year()));
}

void TfResumoPagamentoGPS::FormClose()
{
    TfFormPadrao::FormClose();
    if (fResumoPagamentoGPS == this)
        fResumoPagamentoGPS = nullptr;
}

void TfResumoPagamentoGPS::edCodigoBtnClick()
{
    if (kvligaparametros::EscolheEmpregador(this, edCodigo))
        edCodigoExit();
}

void TfResumoPagamentoGPS::edCodigoExit()
{
    const std::optional<int> codigo = kvguias::Inteiro(edCodigo->text());
    if (!codigo || *codigo == 0) {
        edNoEmpregador->clear();
        return;
    }
    TfdmKelvaran &dm = kvguias::Banco(prvDm);
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome from Empregdr where Codigo = ?"), {*codigo});
    if (!q.next()) {
        edNoEmpregador->clear();
        ShowMessage(QStringLiteral("Empregador não registrado!"));
        edCodigo->setFocus();
        return;
    }
    edNoEmpregador->setText(q.value(0).toString());
}

void TfResumoPagamentoGPS::edMatriculaBtnClick()
{
    if (kvligaparametros::EscolheEmpregado(this, edCodigo, edMatricula))
        edMatriculaExit();
}

void TfResumoPagamentoGPS::edMatriculaExit()
{
    const std::optional<int> numero = kvguias::Inteiro(edMatricula->text());
    if (!numero || *numero == 0) {
        edNoEmpregado->clear();
        return;
    }
    TfdmKelvaran &dm = kvguias::Banco(prvDm);
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Codigo from Empregad where Matricula = ?"), {*numero});
    if (!q.next()) {
        edCodigo->clear();
        edNoEmpregador->clear();
        edNoEmpregado->clear();
        ShowMessage(QStringLiteral("Empregado não registrado!"));
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(q.value(0).toString());
    const QString codigo = QString::number(q.value(1).toInt());
    edCodigo->setText(codigo);
    edNoEmpregador->setText(RecuperaEmpregador(dm, codigo, QStringLiteral("Nome")));
}

void TfResumoPagamentoGPS::btnImprimirClick(bool imprimir)
{
    qxConcluiEdicao(this);
    const std::optional<int> codigo = kvguias::Inteiro(edCodigo->text());
    const std::optional<int> matricula = kvguias::Inteiro(edMatricula->text());
    const bool comEmpregado = matricula && *matricula != 0;
    if (!codigo || *codigo == 0) {
        if (comEmpregado) {
            ShowMessage(QStringLiteral("Forneça o código do empregador!"));
            edCodigo->setFocus();
        } else {
            ShowMessage(QStringLiteral("Forneça a matrícula do empregado!"));
            edMatricula->setFocus();
        }
        return;
    }
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    if (!ano || *ano == 0) {
        ShowMessage(QStringLiteral("Forneça o ano de referência!"));
        edAno->setFocus();
        return;
    }
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    const int copias = std::clamp(kvguias::Inteiro(edNuCopias->text()).value_or(1), 1, 10);
    TfdmKelvaran &dm = kvguias::Banco(prvDm);
    QList<std::pair<int, QString>> empregados;
    {
        TConsultaBanco q = comEmpregado
                          ? dm.Executa(QStringLiteral("select Matricula, Nome from Empregad where Matricula = ?"),
                                       {*matricula})
                          : dm.Executa(QStringLiteral("select Matricula, Nome from Empregad where Codigo = ? "
                                                      "order by Matricula"),
                                       {*codigo});
        while (q.next())
            empregados.append({q.value(0).toInt(), q.value(1).toString()});
    }
    QString resultado;
    for (const auto &[numero, nome] : empregados)
        resultado = kvguias::Relatorios().ResumoPagamentoGPS(QString::number(numero), nome, edNoEmpregador->text(),
                                                             QString::number(*ano), emissao, QString(), true,
                                                             !imprimir, imprimir, imprimir ? copias : 0);
    if (!empregados.isEmpty() && resultado.isEmpty())
        ShowMessage(QStringLiteral("Não dados disponíveis para o ano solicitado!"));
}
