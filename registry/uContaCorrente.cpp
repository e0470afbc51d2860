#include "uContaCorrente.h"
#include "uEmpregadoGravacao.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvNumeros.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfContaCorrente *fContaCorrente = nullptr;

TfContaCorrente::TfContaCorrente(QWidget *parent, TfdmKelvaran *dm) : TfFormPadrao(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setObjectName(QStringLiteral("fContaCorrente"));
    setWindowTitle(QStringLiteral("Registrar Conta Bancária"));
    Sizeable = false;
    HelpContext = 131;
    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    auto caixa = [this](const char *nome, bool leitura, int largura, const QString &rotulo) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        if (largura)
            e->setMaxLength(largura);
        if (!rotulo.isEmpty()) {
            DefineHint(e, rotulo + QStringLiteral(";OBRIGATÓRIO"));
            DefineTag(e, -1);
        }
        return e;
    };
    edMatricula = caixa("edMatricula", true, 0, QString());
    edMatricula->setMaximumWidth(80);
    edNome = caixa("edNome", true, 0, QString());
    // the employee's whole name shows
    edNome->setMinimumWidth(edNome->fontMetrics().averageCharWidth() * 40);
    auto *linha = new QHBoxLayout;
    linha->addWidget(edMatricula);
    linha->addWidget(edNome, 1);
    f->addRow(QStringLiteral("Matrícula"), linha);
    edBanco = caixa("edBanco", false, 30, QStringLiteral("Banco"));
    f->addRow(QStringLiteral("Banco"), edBanco);
    edAgencia = caixa("edAgencia", false, 30, QStringLiteral("Agência"));
    f->addRow(QStringLiteral("Agência"), edAgencia);
    edConta = caixa("edConta", false, 15, QStringLiteral("Conta"));
    f->addRow(QStringLiteral("Conta"), edConta);
    cbxTipo = new TqxComboBox(this);
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    cbxTipo->setEditable(true);
    cbxTipo->addItems({QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")});
    DefineHint(cbxTipo, QStringLiteral("Tipo;OBRIGATÓRIO"));
    DefineTag(cbxTipo, -1);
    f->addRow(QStringLiteral("Tipo"), cbxTipo);
    l->addLayout(f);
    auto *botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnGravar->setAutoDefault(false);
    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnSair);
    l->addLayout(botoes);
    connect(btnGravar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnGravarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { close(); });
}

TfContaCorrente::~TfContaCorrente() = default;

void TfContaCorrente::Carrega(int matricula)
{
    // the account shown is the one a save writes over
    prvLida = std::make_unique<TContaLida>(*prvDm, matricula);
    MostraValor(prvLida->Valor());
}

void TfContaCorrente::MostraValor(const QString &contaCorrente)
{
    edBanco->setText(PegaCampo(contaCorrente, 1, QLatin1Char(';')));
    edAgencia->setText(PegaCampo(contaCorrente, 2, QLatin1Char(';')));
    edConta->setText(PegaCampo(contaCorrente, 3, QLatin1Char(';')));
    const QString tipo = PegaCampo(contaCorrente, 4, QLatin1Char(';')).trimmed().toLower();
    cbxTipo->setCurrentText(tipo == QStringLiteral("cp") ? QStringLiteral("Conta Poupança")
                                                         : QStringLiteral("Conta Corrente"));
}

void TfContaCorrente::btnGravarClick()
{
    qxConcluiEdicao(this);
    for (QWidget *w : {static_cast<QWidget *>(edBanco), static_cast<QWidget *>(edAgencia),
                       static_cast<QWidget *>(edConta), static_cast<QWidget *>(cbxTipo)})
        if (!ValidateRequiredControl(w))
            return;
    if (!prvLida)
        prvLida = std::make_unique<TContaLida>(*prvDm, edMatricula->text().trimmed().toInt());
    try {
        prvLida->Grava(
            ValorContaCorrente(edBanco->text(), edAgencia->text(), edConta->text(), cbxTipo->currentText()));
    } catch (const EBancoDados &e) {
        // the account as stored now, with what was typed on it
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            MostraValor(prvLida->Valor());
        throw;
    }
    ShowMessage(QStringLiteral("Operação concluída!"));
}
