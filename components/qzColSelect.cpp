#include "components/qzColSelect.h"

#include "components/qxComum.h"
#include "components/qzDBGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

static QIcon IconeMarca(bool marcado)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.drawRect(2, 2, 11, 11);
    if (marcado) {
        g.setPen(QPen(QColor(0, 128, 0), 2));
        g.drawLine(4, 8, 7, 11);
        g.drawLine(7, 11, 12, 4);
    }
    return QIcon(p);
}

TqzColSelectFrm::TqzColSelectFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("qzColSelectFrm"));
    setWindowTitle(QStringLiteral("Selecionar Colunas"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(284, 261);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto *barra = new QHBoxLayout;
    auto *btnSelectAll = new QToolButton(this);
    btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
    btnSelectAll->setToolTip(QStringLiteral("Marcar todas"));
    btnSelectAll->setIcon(IconeMarca(true));
    btnSelectAll->setAutoRaise(true);
    auto *btnSelectNone = new QToolButton(this);
    btnSelectNone->setObjectName(QStringLiteral("btnSelectNone"));
    btnSelectNone->setToolTip(QStringLiteral("Descarcar todas"));
    btnSelectNone->setIcon(IconeMarca(false));
    btnSelectNone->setAutoRaise(true);
    barra->addWidget(btnSelectAll);
    barra->addWidget(btnSelectNone);
    barra->addStretch();
    l->addLayout(barra);
    ColList = new QListWidget(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    ColList->setFrameShape(QFrame::NoFrame);
    l->addWidget(ColList);
    connect(btnSelectAll, &QToolButton::clicked, this, &TqzColSelectFrm::SelectAll);
    connect(btnSelectNone, &QToolButton::clicked, this, &TqzColSelectFrm::SelectNone);
}

void TqzColSelectFrm::FillList()
{
    ColList->clear();
    FFields.clear();
    if (!FGrid || !FGrid->SourceModel())
        return;
    QAbstractItemModel *m = FGrid->SourceModel();
    const QStringList campos = FGrid->FieldNames();
    for (int i = 0; i < campos.size(); ++i) {
        const QVariant vis = m->headerData(i, Qt::Horizontal, TqzDBGrid::FieldVisibleRole);
        const bool visivel = !vis.isValid() || vis.toBool();
        if (!visivel && !ShowInvisibleColumns)
            continue;
        // the column's title, as the grid's header shows it, not the field's name
        const QString titulo = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        auto *item = new QListWidgetItem(titulo.isEmpty() ? campos.at(i) : titulo, ColList);
        if (visivel) {
            TqzColumn *col = FGrid->Columns().FindField(campos.at(i));
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setCheckState(col && col->Visible() ? Qt::Checked : Qt::Unchecked);
        } else {
            item->setFlags(Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        FFields << campos.at(i);
    }
    if (ColList->count() > 0)
        ColList->setCurrentRow(0);
}

void TqzColSelectFrm::SelectAll()
{
    for (int i = 0; i < ColList->count(); ++i)
        ColList->item(i)->setCheckState(Qt::Checked);
}

void TqzColSelectFrm::SelectNone()
{
    for (int i = 1; i < ColList->count(); ++i)
        ColList->item(i)->setCheckState(Qt::Unchecked);
}

void TqzColSelectFrm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FillList();
}

void TqzColSelectFrm::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        FUpdateColList = false;
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TqzColSelectFrm::done(int r)
{
    if (FUpdateColList && FGrid) {
        bool algum = false;
        for (int i = 0; i < ColList->count(); ++i)
            algum = algum || ColList->item(i)->checkState() == Qt::Checked;
        if (algum) {
            // Each listed field's own column, found by its name (the grid's
            // columns need not follow the model's field order).
            for (int i = 0; i < ColList->count() && i < FFields.size(); ++i) {
                const bool marcado = ColList->item(i)->checkState() == Qt::Checked;
                for (int c = 0; c < FGrid->Columns().Count(); ++c) {
                    TqzColumn *col = FGrid->Columns().Items(c);
                    if (col->FieldName().compare(FFields.at(i), Qt::CaseInsensitive) == 0)
                        col->SetVisible(marcado);
                }
            }
        } else {
            qxMostraMensagem(QStringLiteral("Não se pode ocultar todas as colunas!"));
        }
    }
    if (FGrid)
        emit FGrid->OnAfterSelectColumns();
    QDialog::done(r);
}
