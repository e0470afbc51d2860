#include "history/uHistAlteracoesSalariais.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfHistAlteracoesSalariais *fHistAlteracoesSalariais = nullptr;

TfHistAlteracoesSalariais::TfHistAlteracoesSalariais(QWidget *parent, TfdmKelvaran *dm)
    : TfHistoricoPadrao(parent, dm, QStringLiteral("fHistAlteracoesSalariais"),
                        QStringLiteral("Histórico Alterações Salariais"), 550,
                        QStringLiteral(" select e.Nome, h.* from Empregad e, Historico h "),
                        QStringLiteral("Historico"), {QStringLiteral("Matricula"), QStringLiteral("Dt_Atualizacao")})
{
    if (TEditBuffer *q = qryHistorico()) {
        q->SetTagProprio('h');
        q->MostraSomente({QStringLiteral("Matricula"), QStringLiteral("Nome"), QStringLiteral("Dt_Atualizacao"),
                          QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("Salario")});
        q->SetDisplayLabel(QStringLiteral("Matricula"), QStringLiteral("Matrícula"));
        q->SetDisplayLabel(QStringLiteral("Dt_Atualizacao"), QStringLiteral("Data Atualização"));
        q->SetDisplayLabel(QStringLiteral("Mes"), QStringLiteral("Mês"));
        q->SetDisplayLabel(QStringLiteral("Salario"), QStringLiteral("Salário"));
        q->SetFormato(QStringLiteral("Salario"), QStringLiteral("#,##0.00"));
    }
    LargurasMinimas.insert(QStringLiteral("Dt_Atualizacao"), 130);
    // the list's six columns whole at the first opening
    resize(980, 540);

    // no item list and no documents: the row's boxes and the delete by scope
    listContracheque->setVisible(false);
    grpDocumento->setVisible(false);
    edMatricula = CaixaDetalhe("edMatricula", "Matricula", QStringLiteral("Matrícula"), 0, 0);
    edNoEmpregado = CaixaDetalhe("edNoEmpregado", "Nome", QStringLiteral("Nome"), 0, 1, 3);
    edSalario = CaixaValor("edSalario", "Salario", QStringLiteral("Salário"), 2, 0);
    edDtAtualizacao = CaixaDetalhe("edDtAtualizacao", "Dt_Atualizacao", QStringLiteral("Data da Alteração"), 2, 1);
    GradeDetalhe->setColumnStretch(3, 1);
    GradeDetalhe->setRowStretch(4, 1);

    grpRegistro->setTitle(QStringLiteral("Excluir"));
    pnlDocumentos->setFixedWidth(300);
    auto *r = static_cast<QVBoxLayout *>(grpRegistro->layout());
    auto radio = [&](const char *nome, const QString &texto, int posicao) {
        auto *b = new QRadioButton(texto, grpRegistro);
        b->setObjectName(QLatin1String(nome));
        r->insertWidget(posicao, b);
        return b;
    };
    rbAlteracaoCorrente = radio("rbAlteracaoCorrente", QStringLiteral("Alteração Corrente"), 0);
    rbAlteracoesCorrentes = radio("rbAlteracoesCorrentes", QStringLiteral("Alterações do Empregado Corrente"), 1);
    rbTodasAlteracoes = radio("rbTodasAlteracoes", QStringLiteral("Todas as alterações"), 2);
    rbAlteracaoCorrente->setChecked(true);
}

TfHistAlteracoesSalariais::~TfHistAlteracoesSalariais()
{
    if (fHistAlteracoesSalariais == this)
        fHistAlteracoesSalariais = nullptr;
}

void TfHistAlteracoesSalariais::btnExcluirClick()
{
    if (ListaVazia() || edMatricula->text().trimmed().isEmpty())
        return;
    const int matricula = CampoTexto(QStringLiteral("Matricula")).toInt();
    QString comando, pergunta;
    QVariantList parametros;
    if (rbAlteracaoCorrente->isChecked()) {
        comando = QStringLiteral(" delete from Historico   where Matricula      = ?    and Dt_Atualizacao = ?");
        parametros = {matricula, DataDeValor(Campo(QStringLiteral("Dt_Atualizacao")))};
        pergunta = QStringLiteral("Excluir a alteração corrente?");
    } else if (rbAlteracoesCorrentes->isChecked()) {
        comando = QStringLiteral(" delete from Historico   where Matricula = ?");
        parametros = {matricula};
        pergunta = QStringLiteral("Excluir todas as alterações do empregado corrente?");
    } else {
        comando = QStringLiteral(" delete from Historico ");
        pergunta = QStringLiteral("Excluir todas as alterações de histórico?");
    }
    if (!ConfirmaPadrao(pergunta, 7))
        return;
    dm().ComandoExec(comando, parametros);
    ExecuteQuery();
}

QStringList TfHistAlteracoesSalariais::CabecalhosPlanilha() const
{
    return {QStringLiteral("Nome"), QStringLiteral("Matrícula"), QStringLiteral("Dt. Atualização"),
            QStringLiteral("Salário")};
}

QVariantList TfHistAlteracoesSalariais::LinhaPlanilha() const
{
    return {CampoTexto(QStringLiteral("Nome")), CampoTexto(QStringLiteral("Matricula")),
            DataDeValor(Campo(QStringLiteral("Dt_Atualizacao"))).toString(QStringLiteral("dd/MM/yyyy")),
            NumeroDeValor(Campo(QStringLiteral("Salario")))};
}
