#include "screens/uListaContracheque.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {
const int LARGURA_VALOR = 100;
const int LARGURA_INCIDENCIA = 48;
} // namespace

QTreeWidget *CriaListaContracheque(QWidget *pai, int larguraDescricao)
{
    auto *lista = new QTreeWidget(pai);
    lista->setObjectName(QStringLiteral("listContracheque"));
    lista->setHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Crédito"), QStringLiteral("Débito"),
                            QStringLiteral("INSS"), QStringLiteral("IRRF"), QStringLiteral("FGTS")});
    lista->setRootIsDecorated(false);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setAlternatingRowColors(true);
    QHeaderView *cabecalho = lista->header();
    cabecalho->setStretchLastSection(false);
    cabecalho->setMinimumSectionSize(24);
    lista->setColumnWidth(0, larguraDescricao);
    cabecalho->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 5; ++c) {
        cabecalho->setSectionResizeMode(c, QHeaderView::Fixed);
        lista->setColumnWidth(c, c <= 2 ? LARGURA_VALOR : LARGURA_INCIDENCIA);
        lista->headerItem()->setTextAlignment(c, c <= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    // every column whole: the description's width, the others', the frame
    // and a vertical scroll bar
    lista->setMinimumWidth(larguraDescricao + 2 * LARGURA_VALOR + 3 * LARGURA_INCIDENCIA + 2 * lista->frameWidth() +
                           lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    return lista;
}

QTreeWidgetItem *LinhaContracheque(QTreeWidget *lista, const QString &descricao, const QString &credito,
                                   const QString &debito, const QString &inss, const QString &irrf,
                                   const QString &fgts, bool negrito)
{
    auto *i = new QTreeWidgetItem(lista);
    i->setText(0, descricao);
    i->setText(1, credito.trimmed());
    i->setText(2, debito.trimmed());
    i->setText(3, inss);
    i->setText(4, irrf);
    i->setText(5, fgts);
    for (int c = 1; c <= 5; ++c)
        i->setTextAlignment(c, c <= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    if (negrito) {
        QFont f = i->font(0);
        f.setBold(true);
        for (int c = 0; c <= 5; ++c)
            i->setFont(c, f);
    }
    return i;
}
