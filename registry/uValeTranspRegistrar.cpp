#include "registry/uValeTranspRegistrar.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "reports/udmRave.h"
#include "reports/uReportDate.h"
#include "rules/uRegrasEmpregado.h"
#include "screens/uMensagemRecibo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

TfValeTranspRegistrar *fValeTranspRegistrar = nullptr;

QString PerguntaMensagemRecibo(QWidget *parent, const QString &destino, const QString &proposta)
{
    TfMensagemRecibo dialogo(parent);
    dialogo.DestinoMensagem = destino;
    dialogo.memRecibo->setPlainText(proposta);
    dialogo.exec();
    return dialogo.Linhas().join(QStringLiteral("\r\n"));
}

TfValeTranspRegistrar::TfValeTranspRegistrar(QWidget *parent, TfdmKelvaran *dm)
    : TfRegistroOcorrencia({"fValeTranspRegistrar", QStringLiteral("Registrar Vale-transporte"), 160,
                            &TfdmKelvaran::qryValeTransp,
                            QStringLiteral(" select V.*, E.Nome from Val_Tran V, Empregad E "),
                            QStringLiteral(" where V.Matricula = E.Matricula "),
                            QStringLiteral(" where V.Matricula = E.Matricula and E.Dt_Demissao is null "),
                            "edtMatricula", "edtNome", QStringLiteral("Nome")},
                           parent, dm)
{
    resize(780, 440);
    edtMatricula = edMatriculaOcorrencia;
    edtNome = edNomeOcorrencia;
    edtData = CriaBotao("edtData", QStringLiteral("Data"), ctCalendar);
    Obrigatorio(edtData, QStringLiteral("Data"));
    edtValor = CriaBotao("edtValor", QStringLiteral("Valor"), ctCalculator);
    edtQuantidade = CriaEdit("edtQuantidade", QStringLiteral("Quantidade"));
    edtQuantidade->setMaximumWidth(100);
    Memo = new QPlainTextEdit(QStringLiteral("ATENÇÃO!\nO registro de quantidades é apenas informativo. "), pnlCadastre);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo1 = new QPlainTextEdit(
        QStringLiteral("Nesse campo deve-se registrar o valor total de vales-transporte\npagos no dia (campo Data)."),
        pnlCadastre);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    for (QPlainTextEdit *m : {Memo, Memo1}) {
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        m->setMaximumHeight(50);
    }
    Linha(QStringLiteral("Data"), edtData);
    Linha(QStringLiteral("Valor"), edtValor, Memo1);
    Linha(QStringLiteral("Quantidade"), edtQuantidade, Memo);

    auto *painel = new QWidget(pnlCadastre);
    painel->setObjectName(QStringLiteral("pnlImprimir"));
    auto *lp = new QHBoxLayout(painel);
    lp->addWidget(new QLabel(QStringLiteral("Cópias"), painel));
    edNuCopias = new QSpinBox(painel);
    edNuCopias->setObjectName(QStringLiteral("edNuCopias"));
    edNuCopias->setRange(1, 10);
    edNuCopias->setValue(1);
    lp->addWidget(edNuCopias);
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), painel);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkSemPolegar->setChecked(true);
    lp->addWidget(chkSemPolegar);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), painel);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnVisualizar = new QPushButton(QStringLiteral("Visualizar"), painel);
    btnVisualizar->setObjectName(QStringLiteral("btnVisualizar"));
    lp->addWidget(btnImprimir);
    lp->addWidget(btnVisualizar);
    lp->addStretch();
    Grade->addWidget(painel, LinhaGrade++, 0, 1, 4);
    Grade->setRowStretch(LinhaGrade, 1);
    DeclaraOrdemTabulacao({edtMatricula, edtData, edtValor, edtQuantidade});
    Chave << edtData;

    connect(btnImprimir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { btnImprimirClick(false); }); });
    connect(btnVisualizar, &QPushButton::clicked, this,
            [this] { ExecutaProtegido([this] { btnImprimirClick(true); }); });
    LigaCamposCadastro();
}

TfValeTranspRegistrar::~TfValeTranspRegistrar()
{
    if (fValeTranspRegistrar == this)
        fValeTranspRegistrar = nullptr;
}

void TfValeTranspRegistrar::btnIncludeClick()
{
    if (!IniciaInclusao())
        return;
    DataSet()->SetFieldValue(QStringLiteral("Valor"), 0);
    btnImprimir->setEnabled(false);
    btnVisualizar->setEnabled(false);
    edtMatricula->setFocus();
}

void TfValeTranspRegistrar::btnChangeClick()
{
    if (!IniciaAlteracao(RegistroEscolhido()))
        return;
    btnImprimir->setEnabled(false);
    btnVisualizar->setEnabled(false);
    edtValor->setFocus();
}

bool TfValeTranspRegistrar::btnExcludeClick()
{
    return ExcluiConfirmado(RegistroEscolhido(), QStringLiteral("Confirma a exclusão?"));
}

bool TfValeTranspRegistrar::btnSaveClick()
{
    if (!ProntoParaGravar())
        return false;
    if (edtNome->text().trimmed().isEmpty() && !ConfereEmpregado())
        return false;
    const bool gravou = TfPadraoCadastro::btnSaveClick();
    HabilitaChave(false);
    btnImprimir->setEnabled(!emEdicao());
    btnVisualizar->setEnabled(!emEdicao());
    return gravou;
}

void TfValeTranspRegistrar::btnCancelClick()
{
    TfRegistroOcorrencia::btnCancelClick();
    btnImprimir->setEnabled(true);
    btnVisualizar->setEnabled(true);
}

void TfValeTranspRegistrar::btnImprimirClick(bool visualizar)
{
    TEditBuffer *ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || edtMatricula->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para imprimir/visualizar!"));
        return;
    }
    const QDate data = ds->AsDate(QStringLiteral("Data"));
    if (!data.isValid()) {
        ShowMessage(QStringLiteral("Data não informada!"));
        return;
    }
    NoActivate = true;
    const std::optional<QString> dataEmissao = DataEmissaoRelatorio(this);
    if (!dataEmissao)
        return;
    const QString emissao = *dataEmissao;
    const QString matricula = QString::number(ds->AsInteger(QStringLiteral("Matricula")));
    const QString codigo = RecuperaEmpregado(dm(), matricula, QStringLiteral("Codigo")).trimmed();
    auto empregador = [&](const char *coluna) {
        return codigo.isEmpty() ? QString() : RecuperaEmpregador(dm(), codigo, QLatin1String(coluna));
    };
    const QString local = empregador("Cidade") + QStringLiteral(", ") + empregador("Estado");
    const QString ctps = QStringLiteral("CTPS: ") + RecuperaEmpregado(dm(), matricula, QStringLiteral("CTPS"));
    const QString destino = QStringLiteral("Recibo padrão (Vale-transporte)");
    const QString proposta = QStringLiteral("Recebi a importância acima mencionada, relativa a vale-transporte.");
    Mensagem = PerguntaMensagem ? PerguntaMensagem(destino, proposta) : PerguntaMensagemRecibo(this, destino, proposta);
    if (!fdmRave)
        throw EKelvaran(QStringLiteral("Módulo de relatórios indisponível!"));
    fdmRave->ReciboPadrao(ds->AsFloat(QStringLiteral("Valor")), Mensagem, local, DataTexto(data),
                          RecuperaEmpregado(dm(), matricula, QStringLiteral("Nome")), ctps, QString(), QString(),
                          emissao, chkSemPolegar->isChecked(), false, visualizar, !visualizar,
                          visualizar ? 0 : edNuCopias->value());
}
