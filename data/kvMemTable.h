#pragma once
// A table held in memory: fixed fields with their types and widths, rows kept
// in the order of the current index. Texts longer than their field are cut.
#include "data/uSchema.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class TMemTable
{
public:
    struct TCampo
    {
        QString nome;
        TTipoColuna tipo;
        int tamanho; // texts
        QString formato;
    };

    explicit TMemTable(const QString &nome = QString());
    const QString &Nome() const { return prvNome; }

    void AdicionaCampo(const QString &nome, TTipoColuna tipo, int tamanho = 0, const QString &formato = QString());
    void AdicionaIndice(const QString &nome, const QString &campos); // "A;B"
    void SetIndexName(const QString &nome);
    const QString &IndexName() const { return prvIndiceAtual; }
    void CreateDataSet();
    bool Active() const { return prvAtivo; }
    const std::vector<TCampo> &Campos() const { return prvCampos; }
    int IndiceCampo(const QString &nome) const; // -1 when unknown

    // Removes every row.
    void EmptyDataSet();
    // Starts a new row; Post stores it in index order.
    void Append();
    void Post();
    void Cancel();
    // Edits the current row in place (Post keeps the index order).
    void Edit();
    bool Editando() const { return prvEditando; }

    int RecordCount() const { return int(prvLinhas.size()); }
    bool IsEmpty() const { return prvLinhas.empty(); }
    void First();
    void Next();
    bool Eof() const { return prvEof; }
    int RecNo() const { return prvAtual; }

    QVariant FieldValue(const QString &campo) const;
    // Converts to the field's type (money from text with two decimals, texts cut).
    void SetFieldValue(const QString &campo, const QVariant &valor);
    QString AsString(const QString &campo) const;
    double AsFloat(const QString &campo) const;
    int AsInteger(const QString &campo) const;

private:
    void ordena();
    bool antes(const std::vector<QVariant> &a, const std::vector<QVariant> &b) const;

    QString prvNome;
    std::vector<TCampo> prvCampos;
    std::vector<std::pair<QString, QStringList>> prvIndices;
    QString prvIndiceAtual;
    std::vector<int> prvCamposIndice;
    std::vector<std::vector<QVariant>> prvLinhas;
    std::vector<QVariant> prvNova;
    bool prvAtivo = false, prvEditando = false, prvNovaLinha = false, prvEof = true;
    int prvAtual = -1;
};

// The in-memory payslip: its 24 fields and the index "ix_matricula_item" on
// "Matricula;Item", current.
void DefineCamposContracheque(TMemTable &tabela);
