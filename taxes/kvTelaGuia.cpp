#include "taxes/kvTelaGuia.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "reports/uGuiasComum.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvguia
{

QLabel *Titulo(QWidget *tela, QVBoxLayout *l, const QString &texto)
{
    auto *titulo = new QLabel(texto, tela);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    l->addWidget(titulo);
    return titulo;
}

TqxEdit *Leitura(QWidget *pai, const char *nome)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

TqxEdit *Numero(QWidget *pai, const char *nome, int tamanho)
{
    auto *e = new TqxEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetEditType(etInteger);
    e->setMaxLength(tamanho);
    return e;
}

TCaixasPlanilha CaixasPlanilha(QWidget *pai, QGridLayout *g, int &r, int colunas)
{
    TCaixasPlanilha c;
    c.Pasta = new TqxEdit(pai);
    c.Pasta->setObjectName(QStringLiteral("edPastaPlanilha"));
    c.Nome = new TqxEdit(pai);
    c.Nome->setObjectName(QStringLiteral("edNomePlanilha"));
    c.Exibir = new QCheckBox(QStringLiteral("Exibir a planilha ao finalizar"), pai);
    c.Exibir->setObjectName(QStringLiteral("chkExcel"));
    g->addWidget(new QLabel(QStringLiteral("Pasta onde será gravada a planilha"), pai), r++, 0, 1, colunas);
    g->addWidget(c.Pasta, r++, 0, 1, colunas);
    g->addWidget(new QLabel(QStringLiteral("Nome da planilha"), pai), r++, 0, 1, colunas);
    g->addWidget(c.Nome, r++, 0, 1, colunas);
    g->addWidget(c.Exibir, r++, 0, 1, colunas);
    return c;
}

QHBoxLayout *BotoesPlanilha(QWidget *tela, QPushButton *&planilha, QPushButton *&sair)
{
    planilha = new QPushButton(QStringLiteral("Planilha"), tela);
    planilha->setObjectName(QStringLiteral("btnPlanilhaFGTS"));
    sair = new QPushButton(QStringLiteral("Sair"), tela);
    sair->setObjectName(QStringLiteral("btnSair"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(planilha);
    botoes->addWidget(sair);
    return botoes;
}

void PlanilhaGravada(QWidget *tela, QCheckBox *exibir, const QString &arquivo, const QStringList &avisos)
{
    ConcluiPlanilha(tela, arquivo, exibir->isChecked(), avisos);
}

std::optional<std::pair<int, int>> Referencia(TqxEdit *edAno, TqxEdit *edMes)
{
    const std::optional<int> ano = kvguias::Inteiro(edAno->text());
    const std::optional<int> mes = kvguias::Inteiro(edMes->text());
    if (!ano || *ano < 1 || *ano > 9999 || !mes || *mes < 1 || *mes > 12) {
        ShowMessage(QStringLiteral("Mês/ano de referência inválido!"));
        (!ano || *ano < 1 || *ano > 9999 ? edAno : edMes)->setFocus();
        return std::nullopt;
    }
    return std::pair{*ano, *mes};
}

} // namespace kvguia
