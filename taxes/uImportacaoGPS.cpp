#include "taxes/uImportacaoGPS.h"

#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "screens/uEmpregadoPesquisar.h"
#include "rules/uRegrasEmpregado.h"
#include "taxes/uCalculoGPS.h"
#include "reports/uGuiasComum.h"
#include "screens/uTelaParametros.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfImportacaoGPS::TfImportacaoGPS(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm)
{
    setObjectName(QStringLiteral("fImportacaoGPS"));
    HelpContext = 750;
    Sizeable = false;
    setModal(true);
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("IMPORTAÇÃO GPS"), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l->addWidget(titulo);
    auto *parametros = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *g = new QGridLayout(parametros);
    edAno = new TqxEdit(parametros);
    edAno->setObjectName(QStringLiteral("edAno"));
    edAno->SetEditType(etInteger);
    edAno->setMaxLength(4);
    edMatricula = new TqxEditButton(parametros);
    edMatricula->setObjectName(QStringLiteral("edMatricula"));
    edMatricula->SetEditType(etInteger);
    edMatricula->SetControlType(ctLookup);
    edNoEmpregado = new TqxEdit(parametros);
    edNoEmpregado->setObjectName(QStringLiteral("edNoEmpregado"));
    edNoEmpregado->setReadOnly(true);
    edNoEmpregado->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(QStringLiteral("Ano"), parametros), 0, 0);
    g->addWidget(edAno, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Matrícula"), parametros), 1, 0);
    g->addWidget(edMatricula, 1, 1);
    g->addWidget(edNoEmpregado, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Obs.: Matrícula em branco recupera todos os empregados."), parametros), 2,
                 0, 1, 3);
    l->addWidget(parametros);
    auto *opcoes = new QGroupBox(QStringLiteral(" Opções (Utilize com cuidado) "), this);
    auto *lo = new QVBoxLayout(opcoes);
    chkRecomporGPS = new QCheckBox(QStringLiteral("Recuperar valores históricos antes da importação"), opcoes);
    chkRecomporGPS->setObjectName(QStringLiteral("chkRecomporGPS"));
    lo->addWidget(chkRecomporGPS);
    auto *nota1 = new QLabel(QStringLiteral("Utilize esta opção quando os valores de GPS estiverem inconsistentes. "
                                            "Confira os valores em \"Processamento > Administrar GPS\"."),
                             opcoes);
    nota1->setWordWrap(true);
    lo->addWidget(nota1);
    chkEliminarDadosPagamento = new QCheckBox(QStringLiteral("Eliminar os dados de pagamento existentes"), opcoes);
    chkEliminarDadosPagamento->setObjectName(QStringLiteral("chkEliminarDadosPagamento"));
    lo->addWidget(chkEliminarDadosPagamento);
    auto *nota2 = new QLabel(QStringLiteral("Os registros de pagamento serão refeitos por completo: as datas de "
                                            "pagamento, multas e juros informados serão perdidos."),
                             opcoes);
    nota2->setWordWrap(true);
    lo->addWidget(nota2);
    lo->addWidget(new QLabel(QStringLiteral("Obs.: A importação poderá demorar alguns minutos."), opcoes));
    l->addWidget(opcoes);
    auto *botoes = new QHBoxLayout;
    btnImportar = new QPushButton(QStringLiteral("Importar"), this);
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addStretch();
    botoes->addWidget(btnImportar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    connect(edMatricula, &TqxEditButton::OnBtnClick, this, [this] { ExecutaProtegido([this] { edMatriculaBtnClick(); }); });
    connect(edMatricula, &TqxEdit::OnSaidaComMudanca, this, [this] { ExecutaProtegido([this] { edMatriculaExit(); }); });
    connect(btnImportar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnImportarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

void TfImportacaoGPS::FormCreate()
{
    TfFormPadrao::FormCreate();
    setWindowTitle(QStringLiteral("Importação GPS"));
}

void TfImportacaoGPS::FormShow()
{
    TfFormPadrao::FormShow();
    edAno->setText(QString::number(Hoje().year()));
}

void TfImportacaoGPS::edMatriculaBtnClick()
{
    if (PoeEscolhaNaCaixa(edMatricula, TfEmpregadoPesquisar::Escolhe(this)))
        focusNextChild();
}

void TfImportacaoGPS::edMatriculaExit()
{
    const std::optional<int> numero = kvguias::Inteiro(edMatricula->text());
    if (!numero || *numero == 0) {
        edNoEmpregado->clear();
        if (!kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
            ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {edMatricula->text().trimmed()});
            edMatricula->setFocus();
        }
        return;
    }
    const QString nome = RecuperaEmpregado(kvguias::Banco(prvDm), QString::number(*numero), QStringLiteral("Nome"));
    if (nome.isEmpty()) {
        edNoEmpregado->clear();
        ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {edMatricula->text().trimmed()});
        edMatricula->setFocus();
        return;
    }
    edNoEmpregado->setText(nome);
}

void TfImportacaoGPS::btnImportarClick()
{
    if (!ConfirmaSimNao(QStringLiteral("Confirma a importação?"),
                        chkEliminarDadosPagamento->isChecked() ? QStringLiteral("No") : QStringLiteral("Yes")))
        return;
    if (edAno->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o ano desejado!"));
        edAno->setFocus();
        return;
    }
    TOpcoesImportacaoGPS opcoes;
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    if (!ano || *ano < 1 || *ano > 9999) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        edAno->setFocus();
        return;
    }
    opcoes.Ano = *ano;
    if (!kvparametros::CodigoInformado(edMatricula->text()).isEmpty()) {
        opcoes.Matricula = kvguias::Inteiro(edMatricula->text());
        if (!opcoes.Matricula) {
            ShowFormattedMessage(QStringLiteral("Empregado \"%s\" não registrado!"), {edMatricula->text().trimmed()});
            edMatricula->setFocus();
            return;
        }
    }
    opcoes.RecomporGPS = chkRecomporGPS->isChecked();
    opcoes.EliminarPagamentos = chkEliminarDadosPagamento->isChecked();
    setEnabled(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        ImportaGPS(kvguias::Banco(prvDm), opcoes);
    } catch (...) {
        setEnabled(true);
        throw;
    }
    setEnabled(true);
    ShowMessage(QStringLiteral("Importação concluída!"));
}
