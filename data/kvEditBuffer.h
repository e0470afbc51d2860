#pragma once
// An editing dataset of the data module: the rows of a select held in memory,
// edited record by record (Append/Edit/Post/Delete) and saved together: the
// pending inserts, updates (found by the old key values) and deletes are
// applied in one transaction by ApplyUpdates ("Salvar"). An update writes
// over the row it read, only the columns that were changed, and only while
// the row stored still holds what was read: another screen or workstation
// that changed it since is never written over. Several buffers may
// lie over one table. Field settings for the list screens live here too: the
// Tag (the table prefix of a column in search conditions), display labels,
// formats and masks, and the columns hidden in grids.
#include "data/uSchema.h"
#include "foundation/kvDataSource.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class EBancoDados;
class TfdmKelvaran;

class TEditBuffer : public TqxDataSource
{
    Q_OBJECT
public:
    // `tabela`: the table written; `chave`: its key columns; `somenteLeitura`:
    // fields read but never written (joined names, totals).
    TEditBuffer(TfdmKelvaran *dm, const QString &nome, const QString &tabela, const QString &selectBase,
                const QStringList &chave, const QStringList &somenteLeitura = {}, QObject *parent = nullptr);
    ~TEditBuffer() override;

    const QString &Nome() const { return prvNome; }
    TfdmKelvaran *DataModule() const { return prvDm; }
    const QString &Tabela() const { return prvTabela; }
    const QStringList &Chave() const { return prvChave; }
    const QString &SelectBase() const { return prvSelectBase; }
    // The select last opened (the base until another is given).
    const QString &SQL() const { return prvSQL; }

    // ---- opening -----------------------------------------------------------
    // Opens a select (the base when empty) with bound values; pending changes
    // are dropped. Raises EBancoDados.
    void Abre(const QString &sql = QString(), const QVariantList &parametros = {});
    // Opens the base select with a condition added (" where " or " and ").
    void AbreFiltro(const QString &condicao, const QVariantList &parametros = {}, const QString &ordem = QString());
    // Opens the select again, keeping the current row by its key when it is still there.
    void Refresh();
    // Reads the current record again from its table, by its key: the
    // columns this buffer writes take what is stored now (the names joined
    // to them stay as read). Not while the record is being edited or holds
    // changes not yet saved. False when no row of the table has its key any
    // more (the record stays in the rows as it was read).
    bool ReleAtual();
    void Fecha();
    bool Active() const { return prvAtivo; }

    // ---- fields ------------------------------------------------------------
    QStringList Campos() const; // names in select order
    bool CampoExiste(const QString &campo) const;
    TTipoColuna TipoCampo(const QString &campo) const;
    bool SomenteLeitura(const QString &campo) const;
    int Tag(const QString &campo) const;
    void SetTag(const QString &campo, int tag);
    // Tag of every field that is a column of the table written.
    void SetTagProprio(int tag) { prvTagProprio = tag; }
    QString DisplayLabel(const QString &campo) const override;
    int FieldSize(const QString &campo) const override;
    // The edit mask when one is set, otherwise the display format.
    QString DisplayFormat(const QString &campo) const override;
    int DisplayDecimals(const QString &campo) const override;
    QString Formato(const QString &campo) const;
    // The caption of a field in grids and messages, in place of the registry's.
    void SetDisplayLabel(const QString &campo, const QString &rotulo);
    QString EditMask(const QString &campo) const override;
    QMetaType FieldType(const QString &campo) const override;
    // The range of a number typed into a box of the field: the one set, else
    // for a Money column the buffer writes an amount (FaixaDinheiro).
    TFaixaValor FieldRange(const QString &campo) const override;
    void SetFaixa(const QString &campo, const TFaixaValor &faixa);
    void SetFormato(const QString &campo, const QString &formato);
    void SetEditMask(const QString &campo, const QString &mascara);
    // Edit mask of every Date field.
    void SetMascaraDatas(const QString &mascara) { prvMascaraDatas = mascara; }
    bool Visivel(const QString &campo) const;
    void SetVisivel(const QString &campo, bool visivel);
    // Hides every field except these, which the lists show in this order.
    void MostraSomente(const QStringList &campos);
    const QStringList &SomenteVisiveis() const { return prvSomenteVisiveis; }
    void SetTipoCampo(const QString &campo, TTipoColuna tipo);
    // A calculated field: its value comes from `calculo` for the current record.
    void DefineCampoCalculado(const QString &campo, TTipoColuna tipo,
                              std::function<QVariant(const TEditBuffer &)> calculo);
    // On saving an inserted row, `campo` gets the next number from this select
    // (a max(...) whose ":Campo" placeholders are bound from the row), taken
    // inside the saving transaction as TfdmKelvaran::ReservaProximoNumero
    // takes it: on a server, workstations saving at once never get the same
    // one nor wait on each other for it.
    void DefineNumeracao(const QString &campo, const QString &selectMax);
    // The name of a row in what a refused save says, when the buffer holds
    // several rows a user edits together ("Faixa 4"): `modelo` with "%1"
    // taken by the row's value of `campo`.
    void DefineNomeLinha(const QString &campo, const QString &modelo);
    // The message of a row the database refuses to write ("Erro ao
    // registrar %1!"), "%1" taken by the row's value of the DefineNomeLinha
    // field; the database's cause follows it (RelancaComo).
    // A column that holds several values joined by `separador` (a bank
    // account "banco;agência;conta;tipo"), each a box of its own: a refused
    // save names the parts another writer changed by their `rotulos`, and
    // the row then takes, in each part the user did not change, the part
    // stored.
    void DefineCampoComposto(const QString &campo, QChar separador, const QStringList &rotulos);
    void DefineErroLinha(const QString &modelo) { prvModeloErroLinha = modelo; }

    // ---- navigation --------------------------------------------------------
    int RecordCount() const { return int(prvLinhas.size()); }
    bool IsEmpty() const { return prvLinhas.empty(); }
    int RecNo() const { return prvAtual; } // 0-based; -1 when empty
    void SetRecNo(int linha);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return prvEof; }
    bool Bof() const { return prvBof; }
    bool Locate(const QString &campo, const QVariant &valor);

    // ---- editing -----------------------------------------------------------
    TDataSetState State() const override { return prvEstado; }
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    QVariant FieldValue(const QString &campo) const override;
    // Text is cut to the column's width; empty text and invalid dates become NULL;
    // "dd/MM/yyyy" text in a Date field and "1.234,56" in a number field are converted.
    void SetFieldValue(const QString &campo, const QVariant &valor) override;
    QString AsString(const QString &campo) const;
    double AsFloat(const QString &campo) const;
    int AsInteger(const QString &campo) const;
    QDate AsDate(const QString &campo) const;
    // Fills the new record of Append/Insert (defaults).
    std::function<void(TEditBuffer &)> OnNewRecord;

    // ---- pending changes ---------------------------------------------------
    bool UpdatesPending() const;
    // Applies every pending change in one transaction; on failure nothing is
    // written, the changes stay pending and EBancoDados goes on.
    // A changed row is written by its key, the changed columns only, once
    // its stored row is found holding what was read in each column this
    // buffer writes (or, in a column, the very value this save writes
    // there); a deleted row is deleted once its stored row holds what was
    // read (one deleted already loses nothing). Otherwise nothing is written
    // and EBancoDados of kind Alterado says which columns another screen or
    // workstation changed (or that it deleted the row); the row then holds
    // the stored values in the columns the user did not change and his own
    // in those he changed, so saving again writes his changes over the row
    // as it is now (and deletes the row as it is now).
    void ApplyUpdates();
    void Salvar() { ApplyUpdates(); }
    // Deletes every row read (with the changes pending on the others) in
    // one transaction, each row only as it was read, AoAplicar run with
    // them. A row another screen or workstation changed since refuses the
    // deletion: nothing is deleted, EBancoDados of kind Alterado names the
    // change, and the rows are read again (a next ExcluiLidas deletes them
    // as they are now).
    void ExcluiLidas();
    // Runs inside the transaction of ApplyUpdates after the pending rows were
    // written (a new row already holds its number): the writes that belong
    // with the saved row. Its failure undoes them all and keeps the rows pending.
    std::function<void()> AoAplicar;
    void CancelUpdates();

Q_SIGNALS:
    // The pending changes were written: the rows now hold what the saving
    // gave them (a new row its number).
    void UpdatesApplied();
    // Row `linha` was read again from its table (ReleAtual) and took values
    // another screen or workstation stored.
    void RegistroRelido(int linha);
    // A refused save took another writer's stored values into the current
    // row (ApplyUpdates), which is in editing while this is sent: a screen
    // computes again every value it derives from the row's columns, so what
    // is saved next holds the figures of the row as merged, never those the
    // screen computed from the row as it was typed.
    void RegistroMesclado();

private:
    enum class TSituacao { Inalterado, Incluido, Alterado };
    struct TLinha
    {
        std::vector<QVariant> valores;
        std::vector<QVariant> originais;
        TSituacao situacao = TSituacao::Inalterado;
    };
    struct TConfig
    {
        int tag = -1; // -1: by rule
        QString rotulo, formato, mascara;
        bool visivel = true;
        bool temTipo = false;
        TTipoColuna tipo = TTipoColuna::Alpha;
        TFaixaValor faixa;
        std::function<QVariant(const TEditBuffer &)> calculo;
        QChar separador; // a composite column (DefineCampoComposto)
        QStringList partes;
    };

    bool tipoConhecido(const QString &campo, TTipoColuna &tipo) const;
    int indice(const QString &campo) const;
    int indiceOuErro(const QString &campo) const;
    const TConfig *config(const QString &campo) const;
    TConfig &configEdit(const QString &campo);
    // A changed row whose stored row is not the one it read: `gravado` holds
    // the stored values (none when the row was deleted), `campos` the
    // fields another writer changed.
    struct TConflito
    {
        size_t linha;
        std::optional<std::vector<QVariant>> gravado;
        QStringList campos;
        bool excluida = false; // `linha` is one of the rows deleted here
    };
    bool colunaDaTabela(const QString &campo) const;
    QStringList camposGravados() const;
    QString condicaoChave() const;
    QVariantList chaveDe(const std::vector<QVariant> &valores) const;
    std::optional<std::vector<QVariant>> lidoNaTabela(const std::vector<QVariant> &originais, bool trava) const;
    std::vector<TConflito> conflitos() const;
    EBancoDados erroConflito(const std::vector<TConflito> &conflitos, bool exclusao = false) const;
    void tomaGravados(const std::vector<TConflito> &conflitos);
    void recalculaMesclados(const std::vector<TConflito> &conflitos);
    QVariant converte(const QString &campo, const QVariant &valor) const;
    void aplica();
    // Runs one statement of `valores`' row, its failure named by DefineErroLinha.
    void executaLinha(const QString &sql, const QVariantList &parametros, const std::vector<QVariant> &valores);
    void exigeAtivo() const;
    void mudouEstado(TDataSetState e);
    void sincroniza();

    TfdmKelvaran *prvDm;
    QString prvNome, prvTabela, prvSelectBase, prvSQL;
    QVariantList prvParametros;
    QStringList prvChave, prvSomenteLeitura;
    QStringList prvCampos;
    QHash<QString, int> prvIndice; // lower-case name -> position
    QHash<QString, TConfig> prvConfig; // lower-case name
    QStringList prvCalculados;
    QString prvCampoNumerado, prvSelectNumeracao;
    QString prvCampoNomeLinha, prvModeloNomeLinha, prvModeloErroLinha;
    int prvTagProprio = 0;
    QString prvMascaraDatas;
    QStringList prvSomenteVisiveis;
    int prvInsereEm = -1;
    std::vector<TLinha> prvLinhas;
    std::vector<TLinha> prvExcluidas;
    TLinha prvEdicao;
    int prvAtual = -1;
    bool prvAtivo = false, prvEof = true, prvBof = true;
    TDataSetState prvEstado = TDataSetState::dsInactive;
};
