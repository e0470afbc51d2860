#include "uProrrogarContrato.h"
#include "uEmpregadoGravacao.h"
#include "components/qxEdit.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TfProrrogarContrato *fProrrogarContrato = nullptr;

namespace {
const QString PRAZOS_SUPERAM = QStringLiteral("Prazo Contrato e Prazo Prorrogação superam 90 dias!");

// A whole number typed in a box (sign allowed); false for anything else.
bool inteiro(const QString &texto, int &valor)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?\\d{1,6}\\s*$"));
    if (!re.match(texto).hasMatch())
        return false;
    valor = texto.trimmed().toInt();
    return true;
}
} // namespace

TfProrrogarContrato::TfProrrogarContrato(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setObjectName(QStringLiteral("fProrrogarContrato"));
    setWindowTitle(QStringLiteral("Prorrogar Contrato"));
    Sizeable = false;
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    auto caixa = [this](const char *nome, bool leitura) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        return e;
    };
    edMatricula = caixa("edMatricula", true);
    edNome = caixa("edNome", true);
    auto *linha = new QHBoxLayout;
    edMatricula->setMaximumWidth(80);
    linha->addWidget(edMatricula);
    linha->addWidget(edNome, 1);
    f->addRow(QStringLiteral("Matrícula"), linha);
    edDataAdmissao = caixa("edDataAdmissao", true);
    f->addRow(QStringLiteral("Data Admissão"), edDataAdmissao);
    edPrazoContrato = caixa("edPrazoContrato", true);
    f->addRow(QStringLiteral("Prazo Contrato (dias)"), edPrazoContrato);
    edDataFimContrato = caixa("edDataFimContrato", true);
    f->addRow(QStringLiteral("Data Fim Contrato"), edDataFimContrato);
    edPrazoProrrogacao = new TqxEdit(this);
    edPrazoProrrogacao->setObjectName(QStringLiteral("edPrazoProrrogacao"));
    edPrazoProrrogacao->SetMaxLength(3);
    auto *linhaP = new QHBoxLayout;
    linhaP->addWidget(edPrazoProrrogacao);
    auto *dica = new QLabel(QStringLiteral("<-- Digite 0 (zero) para anular a prorrogação."), this);
    dica->setObjectName(QStringLiteral("lbDica"));
    linhaP->addWidget(dica, 1);
    f->addRow(QStringLiteral("Prazo Prorrogacao (dias)"), linhaP);
    edDataFimProrrogacao = caixa("edDataFimProrrogacao", true);
    f->addRow(QStringLiteral("Data Fim Prorrogação"), edDataFimProrrogacao);
    l->addLayout(f);
    auto *botoes = new QHBoxLayout;
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setAutoDefault(false);
    btnConfirmar->setFocusPolicy(Qt::NoFocus); // the typed box keeps the focus until the check
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnConfirmarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { close(); });
    connect(edPrazoProrrogacao, &TqxEdit::OnExit, this,
            [this] { ExecutaProtegido([this] { edPrazoProrrogacaoExit(); }); });
}

int TfProrrogarContrato::prazo() const
{
    return edPrazoContrato->text().trimmed().toInt();
}

void TfProrrogarContrato::FormShow()
{
    TfFormPadrao::FormShow();
    const QDate adm = LeData(edDataAdmissao->text());
    if (edDataFimContrato->text().trimmed().isEmpty() && adm.isValid())
        edDataFimContrato->setText(DataTexto(FimPrazo(adm, prazo())));
    edPrazoProrrogacao->setText(QString::number(PRAZO_MAXIMO_EXPERIENCIA - prazo()));
    edPrazoProrrogacaoExit();
}

void TfProrrogarContrato::edPrazoProrrogacaoExit()
{
    int dias = 0;
    if (!inteiro(edPrazoProrrogacao->text(), dias) || dias <= 0) {
        edDataFimProrrogacao->clear();
        return;
    }
    if (prazo() + dias <= PRAZO_MAXIMO_EXPERIENCIA) {
        const QDate adm = LeData(edDataAdmissao->text());
        edDataFimProrrogacao->setText(adm.isValid() ? DataTexto(FimPrazo(adm, prazo() + dias)) : QString());
        return;
    }
    ExibeMensagem(TTipoMensagem::mtWarning, PRAZOS_SUPERAM);
    edPrazoProrrogacao->setFocus();
}

void TfProrrogarContrato::btnConfirmarClick()
{
    // the focus leaves the current box; the extension check runs once more
    if (QApplication::focusWidget() == edPrazoProrrogacao) {
        edPrazoProrrogacao->clearFocus();
    } else {
        if (QWidget *f = QApplication::focusWidget())
            f->clearFocus();
        edPrazoProrrogacaoExit();
    }
    int dias = 0;
    // a sum above 90 was refused by the check; nothing is written
    if (inteiro(edPrazoProrrogacao->text(), dias) && dias > 0 && prazo() + dias > PRAZO_MAXIMO_EXPERIENCIA) {
        edPrazoProrrogacao->setFocus();
        return;
    }
    // the typed extension is read as a whole number of days within the
    // allowed range and bound; anything else writes nothing
    if (!LeProrrogacao(edPrazoProrrogacao->text(), prazo(), dias))
        throw EKelvaran(QStringLiteral("Erro ao registrar a prorrogação!"));
    const QDate adm = LeData(edDataAdmissao->text());
    GravaProrrogacao(*prvDm, edMatricula->text().trimmed().toInt(), prazo(), dias, LeData(edDataFimContrato->text()),
                     dias > 0 ? FimPrazo(adm, prazo() + dias) : QDate());
    ShowMessage(QStringLiteral("Operação concluída!"));
}
