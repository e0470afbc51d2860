#pragma once
// What a data-aware control binds to: the current record of a dataset, its
// state and its fields. The edit buffers of the data module implement it; the
// data-aware edits, combo boxes and grids of the component set use it.
#include <QObject>
#include <QString>
#include <QVariant>

#include "foundation/kvFaixas.h"

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TqxDataSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TqxDataSource() override = default;

    virtual TDataSetState State() const = 0;
    // Value of a field of the current record (a null QVariant for NULL).
    virtual QVariant FieldValue(const QString &field) const = 0;
    // Changes a field of the current record; only in dsEdit or dsInsert.
    virtual void SetFieldValue(const QString &field, const QVariant &value) = 0;
    // Caption of a field for messages (the field name when none is set).
    virtual QString DisplayLabel(const QString &field) const { return field; }
    // Width of a text field (0 = unlimited).
    virtual int FieldSize(const QString &field) const { return 0; }
    // Display mask or format of a field (empty = none).
    virtual QString DisplayFormat(const QString &field) const { return QString(); }
    // The decimals a number field is shown with while its record is not
    // being edited, as the lists show it (-1: every digit it holds).
    virtual int DisplayDecimals(const QString &field) const { return -1; }
    // Edit mask of a field ("999\.999\.999\-99;0; "; empty = none).
    virtual QString EditMask(const QString &field) const { return QString(); }
    // The kind of value a field holds, known even while its value is null
    // (an invalid type when the source does not know it).
    virtual QMetaType FieldType(const QString &field) const { return QMetaType(); }
    // What a number typed into a box of the field may be (an amount, the
    // hours of a day); none by default.
    virtual TFaixaValor FieldRange(const QString &field) const { return {}; }

Q_SIGNALS:
    void StateChanged();
    // The current record moved or one of its values changed.
    void RecordChanged();
};
