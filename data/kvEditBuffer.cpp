#include "kvEditBuffer.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"

#include <QRegularExpression>
#include <QSqlRecord>

TEditBuffer::TEditBuffer(TfdmKelvaran *dm, const QString &nome, const QString &tabela, const QString &selectBase,
                         const QStringList &chave, const QStringList &somenteLeitura, QObject *parent)
    : TqxDataSource(parent), prvDm(dm), prvNome(nome), prvTabela(tabela), prvSelectBase(selectBase),
      prvSQL(selectBase), prvChave(chave), prvSomenteLeitura(somenteLeitura)
{
    setObjectName(nome);
}

TEditBuffer::~TEditBuffer() = default;

// ---- fields -----------------------------------------------------------------

int TEditBuffer::indice(const QString &campo) const
{
    return prvIndice.value(campo.toLower(), -1);
}

int TEditBuffer::indiceOuErro(const QString &campo) const
{
    const int i = indice(campo);
    if (i < 0)
        throw EKelvaran(QStringLiteral("%1: campo '%2' não encontrado.").arg(prvNome, campo));
    return i;
}

const TEditBuffer::TConfig *TEditBuffer::config(const QString &campo) const
{
    auto it = prvConfig.constFind(campo.toLower());
    return it == prvConfig.constEnd() ? nullptr : &*it;
}

TEditBuffer::TConfig &TEditBuffer::configEdit(const QString &campo)
{
    return prvConfig[campo.toLower()];
}

bool TEditBuffer::colunaDaTabela(const QString &campo) const
{
    return ColunaEsquema(prvTabela, campo) != nullptr;
}

QStringList TEditBuffer::Campos() const
{
    return prvCampos;
}

bool TEditBuffer::CampoExiste(const QString &campo) const
{
    return indice(campo) >= 0;
}

bool TEditBuffer::tipoConhecido(const QString &campo, TTipoColuna &tipo) const
{
    if (const TConfig *c = config(campo); c && c->temTipo) {
        tipo = c->tipo;
        return true;
    }
    if (const TColunaEsquema *c = ColunaEsquema(prvTabela, campo)) {
        tipo = c->Tipo;
        return true;
    }
    return false;
}

TTipoColuna TEditBuffer::TipoCampo(const QString &campo) const
{
    TTipoColuna t = TTipoColuna::Alpha;
    tipoConhecido(campo, t);
    return t;
}

bool TEditBuffer::SomenteLeitura(const QString &campo) const
{
    for (const QString &s : prvSomenteLeitura)
        if (s.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    if (const TConfig *c = config(campo); c && c->calculo)
        return true;
    return !colunaDaTabela(campo);
}

int TEditBuffer::Tag(const QString &campo) const
{
    if (const TConfig *c = config(campo); c && c->tag >= 0)
        return c->tag;
    return colunaDaTabela(campo) ? prvTagProprio : 0;
}

void TEditBuffer::SetTag(const QString &campo, int tag)
{
    configEdit(campo).tag = tag;
}

QString TEditBuffer::DisplayLabel(const QString &campo) const
{
    if (const TConfig *c = config(campo); c && !c->rotulo.isEmpty())
        return c->rotulo;
    if (const TColunaEsquema *c = ColunaEsquema(prvTabela, campo))
        return c->rotulo();
    const int i = indice(campo);
    return i >= 0 ? prvCampos[i] : campo;
}

int TEditBuffer::FieldSize(const QString &campo) const
{
    const TColunaEsquema *c = ColunaEsquema(prvTabela, campo);
    return c && c->Tipo == TTipoColuna::Alpha ? c->Tamanho : 0;
}

QString TEditBuffer::Formato(const QString &campo) const
{
    if (const TConfig *c = config(campo); c && !c->formato.isEmpty())
        return c->formato;
    TTipoColuna t;
    if (tipoConhecido(campo, t) && (t == TTipoColuna::Money || t == TTipoColuna::Number))
        return QStringLiteral("#,##0.00");
    return QString();
}

QString TEditBuffer::EditMask(const QString &campo) const
{
    if (const TConfig *c = config(campo); c && !c->mascara.isEmpty())
        return c->mascara;
    TTipoColuna t;
    if (!prvMascaraDatas.isEmpty() && tipoConhecido(campo, t) && t == TTipoColuna::Date)
        return prvMascaraDatas;
    return QString();
}

QMetaType TEditBuffer::FieldType(const QString &campo) const
{
    TTipoColuna t;
    if (!tipoConhecido(campo, t))
        return QMetaType();
    switch (t) {
    case TTipoColuna::Date: return QMetaType::fromType<QDate>();
    case TTipoColuna::Money:
    case TTipoColuna::Number: return QMetaType::fromType<double>();
    case TTipoColuna::Long:
    case TTipoColuna::Short: return QMetaType::fromType<int>();
    default: return QMetaType::fromType<QString>();
    }
}

TFaixaValor TEditBuffer::FieldRange(const QString &campo) const
{
    if (const TConfig *c = config(campo); c && c->faixa.Definida())
        return c->faixa;
    TTipoColuna t;
    if (!SomenteLeitura(campo) && tipoConhecido(campo, t) && t == TTipoColuna::Money)
        return FaixaDinheiro();
    return {};
}

void TEditBuffer::SetFaixa(const QString &campo, const TFaixaValor &faixa)
{
    configEdit(campo).faixa = faixa;
}

QString TEditBuffer::DisplayFormat(const QString &campo) const
{
    const QString m = EditMask(campo);
    return m.isEmpty() ? Formato(campo) : m;
}

int TEditBuffer::DisplayDecimals(const QString &campo) const
{
    TTipoColuna t;
    return tipoConhecido(campo, t) && t == TTipoColuna::Money ? 2 : -1;
}

void TEditBuffer::SetFormato(const QString &campo, const QString &formato)
{
    configEdit(campo).formato = formato;
}

void TEditBuffer::SetEditMask(const QString &campo, const QString &mascara)
{
    configEdit(campo).mascara = mascara;
}

bool TEditBuffer::Visivel(const QString &campo) const
{
    if (!prvSomenteVisiveis.isEmpty() && !prvSomenteVisiveis.contains(campo, Qt::CaseInsensitive))
        return false;
    const TConfig *c = config(campo);
    return !c || c->visivel;
}

void TEditBuffer::SetVisivel(const QString &campo, bool visivel)
{
    configEdit(campo).visivel = visivel;
}

void TEditBuffer::MostraSomente(const QStringList &campos)
{
    prvSomenteVisiveis = campos;
}

void TEditBuffer::SetTipoCampo(const QString &campo, TTipoColuna tipo)
{
    TConfig &c = configEdit(campo);
    c.temTipo = true;
    c.tipo = tipo;
}

void TEditBuffer::DefineCampoCalculado(const QString &campo, TTipoColuna tipo,
                                       std::function<QVariant(const TEditBuffer &)> calculo)
{
    TConfig &c = configEdit(campo);
    c.temTipo = true;
    c.tipo = tipo;
    c.calculo = std::move(calculo);
    if (!prvCalculados.contains(campo, Qt::CaseInsensitive))
        prvCalculados << campo;
    if (prvAtivo && indice(campo) < 0) {
        prvIndice.insert(campo.toLower(), int(prvCampos.size()));
        prvCampos << campo;
        for (TLinha &l : prvLinhas) {
            l.valores.emplace_back();
            l.originais.emplace_back();
        }
        prvEdicao.valores.emplace_back();
        prvEdicao.originais.emplace_back();
    }
}

void TEditBuffer::DefineNumeracao(const QString &campo, const QString &selectMax)
{
    prvCampoNumerado = campo;
    prvSelectNumeracao = selectMax;
}

QVariant TEditBuffer::converte(const QString &campo, const QVariant &valor) const
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    TTipoColuna tipo;
    if (!tipoConhecido(campo, tipo))
        return valor;
    const bool texto = valor.metaType().id() == QMetaType::QString;
    switch (tipo) {
    case TTipoColuna::Alpha: {
        QString s = valor.toString();
        if (s.isEmpty())
            return QVariant();
        const int n = FieldSize(campo);
        if (n > 0 && s.size() > n)
            s.truncate(n);
        return s;
    }
    case TTipoColuna::Date:
        return ValorDoBanco(valor, tipo); // invalid or blank-masked text gives NULL
    case TTipoColuna::Money:
    case TTipoColuna::Number:
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        if (texto && valor.toString().trimmed().isEmpty())
            return QVariant();
        return ValorDoBanco(valor, tipo);
    }
    return valor;
}

// ---- opening ------------------------------------------------------------------

void TEditBuffer::Abre(const QString &sql, const QVariantList &parametros)
{
    const QString texto = sql.isEmpty() ? prvSelectBase : sql;
    TConsultaBanco q = prvDm->Executa(texto, parametros);
    prvSQL = texto;
    prvParametros = parametros;
    prvCampos.clear();
    prvIndice.clear();
    const QSqlRecord rec = q.record();
    // the server gives names upper-cased: keep the registry's or this buffer's spelling
    auto nomeCanonico = [this](QString nome) {
        if (const TColunaEsquema *c = ColunaEsquema(prvTabela, nome))
            return c->nome();
        for (const QString &s : prvSomenteLeitura)
            if (s.compare(nome, Qt::CaseInsensitive) == 0)
                return s;
        return nome;
    };
    for (int i = 0; i < rec.count(); ++i) {
        const QString nome = nomeCanonico(rec.fieldName(i));
        if (prvIndice.contains(nome.toLower()))
            continue; // a name repeated by the select keeps its first column
        prvIndice.insert(nome.toLower(), int(prvCampos.size()));
        prvCampos << nome;
    }
    std::vector<int> origem; // select column of each field
    for (int i = 0; i < rec.count(); ++i) {
        if (indice(nomeCanonico(rec.fieldName(i))) == int(origem.size()))
            origem.push_back(i);
    }
    for (const QString &c : prvCalculados)
        if (indice(c) < 0) {
            prvIndice.insert(c.toLower(), int(prvCampos.size()));
            prvCampos << c;
        }
    prvLinhas.clear();
    prvExcluidas.clear();
    while (q.next()) {
        TLinha l;
        l.valores.resize(size_t(prvCampos.size()));
        for (size_t f = 0; f < origem.size(); ++f)
            l.valores[f] = converte(prvCampos[int(f)], q.value(origem[f]));
        l.originais = l.valores;
        prvLinhas.push_back(std::move(l));
    }
    prvAtivo = true;
    prvEstado = TDataSetState::dsBrowse;
    First();
    emit StateChanged();
}

void TEditBuffer::AbreFiltro(const QString &condicao, const QVariantList &parametros, const QString &ordem)
{
    static const QRegularExpression temWhere(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    QString sql = prvSelectBase;
    if (!condicao.trimmed().isEmpty())
        sql += (temWhere.match(prvSelectBase).hasMatch() ? QStringLiteral(" and (") : QStringLiteral(" where ("))
            + condicao + ')';
    if (!ordem.trimmed().isEmpty())
        sql += QStringLiteral(" order by ") + ordem;
    Abre(sql, parametros);
}

void TEditBuffer::Refresh()
{
    QVariantList chave;
    const bool temAtual = prvAtual >= 0 && prvEstado == TDataSetState::dsBrowse;
    if (temAtual)
        for (const QString &k : prvChave)
            chave << FieldValue(k);
    Abre(prvSQL, prvParametros);
    if (!temAtual)
        return;
    for (int i = 0; i < RecordCount(); ++i) {
        bool igual = true;
        for (int k = 0; k < prvChave.size() && igual; ++k) {
            const int idx = indice(prvChave[k]);
            igual = idx >= 0 && prvLinhas[size_t(i)].valores[size_t(idx)] == chave[k];
        }
        if (igual) {
            SetRecNo(i);
            return;
        }
    }
}

bool TEditBuffer::ReleAtual()
{
    if (!prvAtivo || prvAtual < 0 || prvEstado != TDataSetState::dsBrowse)
        return true;
    TLinha &l = prvLinhas[size_t(prvAtual)];
    if (l.situacao != TSituacao::Inalterado)
        return true;
    const std::optional<std::vector<QVariant>> gravado = lidoNaTabela(l.originais, false);
    if (!gravado)
        return false;
    bool mudou = false;
    for (const QString &c : camposGravados()) {
        const size_t i = size_t(indice(c));
        if (l.originais[i] != (*gravado)[i]) {
            l.originais[i] = l.valores[i] = (*gravado)[i];
            mudou = true;
        }
    }
    if (mudou) {
        emit RegistroRelido(prvAtual);
        sincroniza();
    }
    return true;
}

void TEditBuffer::Fecha()
{
    prvAtivo = false;
    prvLinhas.clear();
    prvExcluidas.clear();
    prvAtual = -1;
    prvEof = prvBof = true;
    mudouEstado(TDataSetState::dsInactive);
}

void TEditBuffer::exigeAtivo() const
{
    if (!prvAtivo)
        throw EKelvaran(QStringLiteral("%1: operação não permitida com o conjunto de dados fechado.").arg(prvNome));
}

void TEditBuffer::mudouEstado(TDataSetState e)
{
    if (prvEstado == e)
        return;
    prvEstado = e;
    emit StateChanged();
}

void TEditBuffer::sincroniza()
{
    emit RecordChanged();
}

// ---- navigation -----------------------------------------------------------------

void TEditBuffer::SetRecNo(int linha)
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    if (prvLinhas.empty())
        return;
    prvAtual = std::clamp(linha, 0, RecordCount() - 1);
    prvEof = prvBof = false;
    sincroniza();
}

void TEditBuffer::First()
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    prvAtual = prvLinhas.empty() ? -1 : 0;
    prvBof = true;
    prvEof = prvLinhas.empty();
    sincroniza();
}

void TEditBuffer::Last()
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    prvAtual = RecordCount() - 1;
    prvEof = true;
    prvBof = prvLinhas.empty();
    sincroniza();
}

void TEditBuffer::Next()
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    if (prvAtual + 1 < RecordCount()) {
        ++prvAtual;
        prvBof = false;
        sincroniza();
    } else {
        prvEof = true;
    }
}

void TEditBuffer::Prior()
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    if (prvAtual > 0) {
        --prvAtual;
        prvEof = false;
        sincroniza();
    } else {
        prvBof = true;
    }
}

bool TEditBuffer::Locate(const QString &campo, const QVariant &valor)
{
    exigeAtivo();
    const int idx = indiceOuErro(campo);
    const QVariant procurado = converte(campo, valor);
    for (int i = 0; i < RecordCount(); ++i) {
        const QVariant &v = prvLinhas[size_t(i)].valores[size_t(idx)];
        if (v.isNull() ? procurado.isNull() : (!procurado.isNull() && QVariant::compare(v, procurado) == QPartialOrdering::Equivalent)) {
            SetRecNo(i);
            return true;
        }
    }
    return false;
}

// ---- editing ------------------------------------------------------------------

QVariant TEditBuffer::FieldValue(const QString &campo) const
{
    const int idx = indiceOuErro(campo);
    if (const TConfig *c = config(campo); c && c->calculo)
        return c->calculo(*this);
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        return prvEdicao.valores[size_t(idx)];
    if (prvAtual < 0 || prvAtual >= RecordCount())
        return QVariant();
    return prvLinhas[size_t(prvAtual)].valores[size_t(idx)];
}

void TEditBuffer::SetFieldValue(const QString &campo, const QVariant &valor)
{
    if (prvEstado != TDataSetState::dsEdit && prvEstado != TDataSetState::dsInsert)
        throw EKelvaran(QStringLiteral("%1: o registro não está em edição.").arg(prvNome));
    const int idx = indiceOuErro(campo);
    prvEdicao.valores[size_t(idx)] = converte(prvCampos[idx], valor);
    sincroniza();
}

QString TEditBuffer::AsString(const QString &campo) const
{
    return TextoDeValor(FieldValue(campo));
}

double TEditBuffer::AsFloat(const QString &campo) const
{
    return NumeroDeValor(FieldValue(campo));
}

int TEditBuffer::AsInteger(const QString &campo) const
{
    return int(std::llround(NumeroDeValor(FieldValue(campo))));
}

QDate TEditBuffer::AsDate(const QString &campo) const
{
    return DataDeValor(FieldValue(campo));
}

void TEditBuffer::Append()
{
    exigeAtivo();
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    prvEdicao = TLinha();
    prvEdicao.valores.resize(size_t(prvCampos.size()));
    prvEdicao.situacao = TSituacao::Incluido;
    prvInsereEm = RecordCount();
    mudouEstado(TDataSetState::dsInsert);
    if (OnNewRecord)
        OnNewRecord(*this);
    sincroniza();
}

void TEditBuffer::Insert()
{
    exigeAtivo();
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Post();
    const int pos = prvAtual < 0 ? 0 : prvAtual;
    Append();
    prvInsereEm = pos;
}

void TEditBuffer::Edit()
{
    exigeAtivo();
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        return;
    if (prvAtual < 0)
        throw EKelvaran(QStringLiteral("%1: não há registro para alterar.").arg(prvNome));
    prvEdicao = prvLinhas[size_t(prvAtual)];
    mudouEstado(TDataSetState::dsEdit);
}

void TEditBuffer::Post()
{
    if (prvEstado == TDataSetState::dsInsert) {
        const int pos = std::clamp(prvInsereEm, 0, RecordCount());
        prvLinhas.insert(prvLinhas.begin() + pos, prvEdicao);
        prvAtual = pos;
    } else if (prvEstado == TDataSetState::dsEdit) {
        TLinha &l = prvLinhas[size_t(prvAtual)];
        l.valores = prvEdicao.valores;
        if (l.situacao == TSituacao::Inalterado && l.valores != l.originais)
            l.situacao = TSituacao::Alterado;
    } else {
        return;
    }
    prvEof = prvBof = false;
    mudouEstado(TDataSetState::dsBrowse);
    sincroniza();
}

void TEditBuffer::Cancel()
{
    if (prvEstado != TDataSetState::dsEdit && prvEstado != TDataSetState::dsInsert)
        return;
    mudouEstado(TDataSetState::dsBrowse);
    sincroniza();
}

void TEditBuffer::Delete()
{
    exigeAtivo();
    if (prvEstado == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (prvEstado == TDataSetState::dsEdit)
        Cancel();
    if (prvAtual < 0)
        throw EKelvaran(QStringLiteral("%1: não há registro para excluir.").arg(prvNome));
    TLinha l = prvLinhas[size_t(prvAtual)];
    if (l.situacao != TSituacao::Incluido)
        prvExcluidas.push_back(std::move(l));
    prvLinhas.erase(prvLinhas.begin() + prvAtual);
    if (prvAtual >= RecordCount())
        prvAtual = RecordCount() - 1;
    prvEof = prvLinhas.empty();
    sincroniza();
}

// ---- pending changes ----------------------------------------------------------

bool TEditBuffer::UpdatesPending() const
{
    if (!prvExcluidas.empty())
        return true;
    for (const TLinha &l : prvLinhas)
        if (l.situacao != TSituacao::Inalterado)
            return true;
    return prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert;
}

QStringList TEditBuffer::camposGravados() const
{
    QStringList r;
    for (const QString &c : prvCampos)
        if (!SomenteLeitura(c))
            r << c;
    return r;
}

QString TEditBuffer::condicaoChave() const
{
    QStringList condicao;
    for (const QString &k : prvChave)
        condicao << k + QStringLiteral(" = ?");
    return QStringLiteral(" where ") + condicao.join(QStringLiteral(" and "));
}

QVariantList TEditBuffer::chaveDe(const std::vector<QVariant> &valores) const
{
    QVariantList r;
    for (const QString &k : prvChave)
        r << valores[size_t(indiceOuErro(k))];
    return r;
}

// The stored values of the columns this buffer writes, in the positions of
// its fields, for the row whose key `originais` hold (read as Abre reads,
// so they compare with what it read); none when no row has that key. With
// `trava` (inside the saving transaction), no other workstation writes the
// row until the transaction ends.
std::optional<std::vector<QVariant>> TEditBuffer::lidoNaTabela(const std::vector<QVariant> &originais,
                                                               bool trava) const
{
    const QStringList gravados = camposGravados();
    TConsultaBanco q = prvDm->Executa(QStringLiteral("select ") + gravados.join(QStringLiteral(", "))
                                          + QStringLiteral(" from ") + prvTabela + condicaoChave()
                                          + (trava ? prvDm->TravaLinhas() : QString()),
                                      chaveDe(originais));
    if (!q.next())
        return std::nullopt;
    std::vector<QVariant> r(size_t(prvCampos.size()));
    for (int i = 0; i < gravados.size(); ++i)
        r[size_t(indice(gravados[i]))] = converte(gravados[i], q.value(i));
    return r;
}

void TEditBuffer::DefineCampoComposto(const QString &campo, QChar separador, const QStringList &rotulos)
{
    TConfig &c = configEdit(campo);
    c.separador = separador;
    c.partes = rotulos;
}

void TEditBuffer::DefineNomeLinha(const QString &campo, const QString &modelo)
{
    prvCampoNomeLinha = campo;
    prvModeloNomeLinha = modelo;
}

std::vector<TEditBuffer::TConflito> TEditBuffer::conflitos() const
{
    std::vector<TConflito> r;
    const QStringList gravados = camposGravados();
    // a row deleted here that another writer changed since it was read
    for (size_t n = 0; n < prvExcluidas.size(); ++n) {
        const TLinha &l = prvExcluidas[n];
        TConflito c{n, lidoNaTabela(l.originais, true), {}, true};
        if (!c.gravado)
            continue; // deleted already: nothing of anyone's is lost
        for (const QString &campo : gravados) {
            const size_t i = size_t(indice(campo));
            if ((*c.gravado)[i] != l.originais[i])
                c.campos << campo;
        }
        if (!c.campos.isEmpty())
            r.push_back(std::move(c));
    }
    for (size_t n = 0; n < prvLinhas.size(); ++n) {
        const TLinha &l = prvLinhas[n];
        if (l.situacao != TSituacao::Alterado)
            continue;
        TConflito c{n, lidoNaTabela(l.originais, true), {}};
        if (c.gravado)
            for (const QString &campo : gravados) {
                const size_t i = size_t(indice(campo));
                const QVariant &g = (*c.gravado)[i];
                // a column stored with the value this save writes (this
                // screen's own write in the same transaction) loses nothing
                if (g != l.originais[i] && g != l.valores[i])
                    c.campos << campo;
            }
        if (!c.gravado || !c.campos.isEmpty())
            r.push_back(std::move(c));
    }
    return r;
}

EBancoDados TEditBuffer::erroConflito(const std::vector<TConflito> &conflitos, bool exclusao) const
{
    QStringList mudados;
    bool excluido = false;
    for (const TConflito &c : conflitos) {
        excluido = excluido || !c.gravado;
        // (the row named, where the buffer names its rows)
        const int chave = prvCampoNomeLinha.isEmpty() ? -1 : indice(prvCampoNomeLinha);
        const QString linha = chave < 0 || !c.gravado
                                  ? QString()
                                  : prvModeloNomeLinha.arg(TextoDeValor((*c.gravado)[size_t(chave)])) +
                                        QStringLiteral(": ");
        for (const QString &campo : c.campos) {
            const QVariant &v = (*c.gravado)[size_t(indice(campo))];
            if (const TConfig *cc = config(campo); cc && !cc->separador.isNull()) {
                // each part another writer changed, by its caption
                const std::vector<QVariant> &lidos =
                    c.excluida ? prvExcluidas[c.linha].originais : prvLinhas[c.linha].originais;
                const QStringList agora = TextoDeValor(v).split(cc->separador),
                                  antes = TextoDeValor(lidos[size_t(indice(campo))]).split(cc->separador);
                for (int k = 0; k < cc->partes.size(); ++k) {
                    const QString a = agora.value(k).trimmed();
                    if (a == antes.value(k).trimmed())
                        continue;
                    const QString item = linha + cc->partes.at(k) + QStringLiteral(" (agora ")
                                         + (a.isEmpty() ? QStringLiteral("em branco") : a) + ')';
                    if (!mudados.contains(item))
                        mudados << item;
                }
                continue;
            }
            const QString texto = v.isNull()                           ? QStringLiteral("em branco")
                                  : TipoCampo(campo) == TTipoColuna::Money ? FormataN(v.toDouble(), 0, 2).trimmed()
                                                                           : TextoDeValor(v);
            const QString item = linha + DisplayLabel(campo) + QStringLiteral(" (agora ") + texto + ')';
            if (!mudados.contains(item))
                mudados << item;
        }
    }
    QString mensagem;
    if (exclusao)
        mensagem = QStringLiteral("O registro foi alterado em outra tela ou estação depois de aberto: ")
                   + mudados.join(QStringLiteral(", "))
                   + QStringLiteral(". Nada foi excluído. O registro mostra agora o que está gravado.");
    else if (excluido)
        mensagem = QStringLiteral("O registro foi excluído em outra tela ou estação depois de aberto: nada foi gravado.");
    else
        mensagem = QStringLiteral("O registro foi alterado em outra tela ou estação depois de aberto: ")
                   + mudados.join(QStringLiteral(", "))
                   + QStringLiteral(". Nada foi gravado. O registro mostra agora o que está gravado, com o que foi "
                                    "digitado: salve de novo para gravar o que foi digitado.");
    return EBancoDados(EBancoDados::TTipo::Alterado, QString(), QString(), QString(), mensagem);
}

// After a refused save: each changed row takes the stored values in the
// columns the user did not change and keeps his own in the others; it is
// then the stored row with his changes on it.
void TEditBuffer::tomaGravados(const std::vector<TConflito> &conflitos)
{
    const QStringList gravados = camposGravados();
    for (const TConflito &c : conflitos) {
        if (!c.gravado)
            continue; // a deleted row keeps what was typed, refused again
        if (c.excluida) {
            // deleted as it is now, when saved again
            prvExcluidas[c.linha].originais = prvExcluidas[c.linha].valores = *c.gravado;
            continue;
        }
        TLinha &l = prvLinhas[c.linha];
        for (const QString &campo : gravados) {
            const size_t i = size_t(indice(campo));
            if (l.valores[i] == l.originais[i])
                l.valores[i] = (*c.gravado)[i];
            else if (const TConfig *cc = config(campo); cc && !cc->separador.isNull() && !(*c.gravado)[i].isNull()) {
                // a part not typed takes the stored one
                QStringList digitado = TextoDeValor(l.valores[i]).split(cc->separador);
                const QStringList lido = TextoDeValor(l.originais[i]).split(cc->separador),
                                  agora = TextoDeValor((*c.gravado)[i]).split(cc->separador);
                for (int k = 0; k < std::max(digitado.size(), agora.size()); ++k) {
                    while (digitado.size() <= k)
                        digitado << QString();
                    if (digitado.at(k).trimmed() == lido.value(k).trimmed())
                        digitado[k] = agora.value(k);
                }
                l.valores[i] = converte(campo, digitado.join(cc->separador));
            }
            l.originais[i] = (*c.gravado)[i];
        }
        l.situacao = l.valores == l.originais ? TSituacao::Inalterado : TSituacao::Alterado;
    }
}

// Each merged row, made current and put in editing, is handed to the screens
// that derive values from it; the current row is restored after.
void TEditBuffer::recalculaMesclados(const std::vector<TConflito> &conflitos)
{
    const int atual = prvAtual;
    for (const TConflito &c : conflitos) {
        if (!c.gravado || c.excluida || c.linha >= prvLinhas.size())
            continue;
        prvAtual = int(c.linha);
        Edit();
        emit RegistroMesclado();
        Post();
    }
    prvAtual = atual;
    sincroniza();
}

void TEditBuffer::executaLinha(const QString &sql, const QVariantList &parametros, const std::vector<QVariant> &valores)
{
    const int campo = prvCampoNomeLinha.isEmpty() ? -1 : indice(prvCampoNomeLinha);
    if (prvModeloErroLinha.isEmpty() || campo < 0) {
        try {
            prvDm->Executa(sql, parametros);
        } catch (const EBancoDados &e) {
            if (e.Tipo() != EBancoDados::TTipo::Recusado)
                throw;
            // the refusal names the table, the row (by its key) and the cause
            QStringList chave;
            for (const QString &k : prvChave)
                chave << DisplayLabel(k) + ' ' + TextoDeValor(valores[size_t(indiceOuErro(k))]);
            QString causa = e.Causa();
            if (causa.endsWith(QLatin1Char('.')))
                causa.chop(1);
            throw e.ComMensagem(e.Mensagem() + ' ' + causa + QStringLiteral(" (registro de ")
                                + chave.join(QStringLiteral(", ")) + QStringLiteral(")."));
        }
        return;
    }
    try {
        prvDm->Executa(sql, parametros);
    } catch (const EBancoDados &) {
        RelancaComo(prvModeloErroLinha.arg(TextoDeValor(valores[size_t(campo)])));
    }
}

void TEditBuffer::aplica()
{
    const QStringList gravados = camposGravados();
    const QString where = condicaoChave();
    // every row written is told to the data module, which has the runs that
    // read it marked with the save
    auto registra = [&](TRegistroGravado::TOperacao operacao, const std::vector<QVariant> &valores,
                        const std::vector<QVariant> *anteriores) {
        TRegistroGravado r;
        r.Tabela = prvTabela;
        r.Operacao = operacao;
        for (const QString &c : gravados) {
            const size_t i = size_t(indice(c));
            r.Valores.insert(c, valores[i]);
            if (anteriores)
                r.Anteriores.insert(c, (*anteriores)[i]);
        }
        prvDm->RegistroGravado(std::move(r));
    };

    for (const TLinha &l : prvExcluidas) {
        executaLinha(QStringLiteral("delete from ") + prvTabela + where, chaveDe(l.originais), l.originais);
        registra(TRegistroGravado::TOperacao::Exclusao, l.originais, nullptr);
    }

    // only the columns changed are written: the others stay as stored
    for (const TLinha &l : prvLinhas) {
        if (l.situacao != TSituacao::Alterado)
            continue;
        QStringList sets;
        QVariantList p;
        for (const QString &c : gravados) {
            const size_t i = size_t(indice(c));
            if (l.valores[i] == l.originais[i])
                continue;
            sets << c + QStringLiteral(" = ?");
            p << l.valores[i];
        }
        if (sets.isEmpty())
            continue;
        p << chaveDe(l.originais);
        executaLinha(QStringLiteral("update ") + prvTabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", ")) + where,
                     p, l.valores);
        registra(TRegistroGravado::TOperacao::Alteracao, l.valores, &l.originais);
    }

    QStringList marcas;
    for (int i = 0; i < gravados.size(); ++i)
        marcas << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into ") + prvTabela + QStringLiteral(" (") + gravados.join(QStringLiteral(", "))
        + QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + ')';
    for (TLinha &l : prvLinhas) {
        if (l.situacao != TSituacao::Incluido)
            continue;
        if (!prvCampoNumerado.isEmpty() && indice(prvCampoNumerado) >= 0) {
            // ":Campo" placeholders of the max select are bound from the row
            static const QRegularExpression marca(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
            QVariantList p;
            QString sql = prvSelectNumeracao;
            auto it = marca.globalMatch(prvSelectNumeracao);
            while (it.hasNext())
                p << l.valores[size_t(indiceOuErro(it.next().captured(1)))];
            sql.replace(marca, QStringLiteral("?"));
            l.valores[size_t(indice(prvCampoNumerado))] = prvDm->ReservaProximoNumero(sql, p);
        }
        QVariantList p;
        for (const QString &c : gravados)
            p << l.valores[size_t(indice(c))];
        executaLinha(insert, p, l.valores);
        registra(TRegistroGravado::TOperacao::Inclusao, l.valores, nullptr);
    }
}

void TEditBuffer::ApplyUpdates()
{
    exigeAtivo();
    Post();
    if (!UpdatesPending())
        return;
    std::vector<TConflito> recusados;
    try {
        prvDm->EmTransacao(
            [this, &recusados] {
                // every changed row is checked before anything is written
                recusados = conflitos();
                if (!recusados.empty())
                    throw erroConflito(recusados);
                aplica();
                if (AoAplicar)
                    AoAplicar();
            },
            !prvCampoNumerado.isEmpty());
    } catch (...) {
        if (!recusados.empty()) {
            tomaGravados(recusados);
            sincroniza();
            recalculaMesclados(recusados);
        }
        throw;
    }
    prvExcluidas.clear();
    for (TLinha &l : prvLinhas) {
        l.situacao = TSituacao::Inalterado;
        l.originais = l.valores;
    }
    sincroniza();
    emit UpdatesApplied();
}

void TEditBuffer::ExcluiLidas()
{
    exigeAtivo();
    Post();
    while (!prvLinhas.empty()) {
        First();
        Delete();
    }
    if (!UpdatesPending())
        return;
    bool recusado = false;
    try {
        prvDm->EmTransacao([this, &recusado] {
            const std::vector<TConflito> c = conflitos();
            if (!c.empty()) {
                recusado = true;
                throw erroConflito(c, true);
            }
            aplica();
            if (AoAplicar)
                AoAplicar();
        });
    } catch (...) {
        // the rows as stored now
        if (recusado)
            Abre(prvSQL, prvParametros);
        throw;
    }
    prvExcluidas.clear();
    sincroniza();
    emit UpdatesApplied();
}

void TEditBuffer::CancelUpdates()
{
    if (prvEstado == TDataSetState::dsEdit || prvEstado == TDataSetState::dsInsert)
        Cancel();
    std::vector<TLinha> linhas;
    for (TLinha &l : prvLinhas) {
        if (l.situacao == TSituacao::Incluido)
            continue;
        l.valores = l.originais;
        l.situacao = TSituacao::Inalterado;
        linhas.push_back(std::move(l));
    }
    for (TLinha &l : prvExcluidas) {
        l.valores = l.originais;
        l.situacao = TSituacao::Inalterado;
        linhas.push_back(std::move(l));
    }
    prvExcluidas.clear();
    prvLinhas = std::move(linhas);
    First();
}

void TEditBuffer::SetDisplayLabel(const QString &campo, const QString &rotulo)
{
    configEdit(campo).rotulo = rotulo;
}
