#include "kvReestrutura.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"

#include <QRegularExpression>
#include <cstring>
#include <map>

namespace {

// A table or column name that goes into DDL: only plain identifiers.
QString nomeSeguro(const QString &nome)
{
    const QString n = SemExtensao(nome);
    if (!EhIdentificador(n))
        throw EKelvaran(QStringLiteral("Nome inválido: %1.").arg(nome));
    return n;
}

QString colunaSegura(const QString &nome)
{
    if (!EhIdentificador(nome))
        throw EKelvaran(QStringLiteral("Nome de coluna inválido: %1.").arg(nome));
    return nome;
}

QString nomeColunaRegistro(const QString &tabela, const QString &coluna)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna);
    return c ? c->nome() : coluna;
}

int larguraDeclarada(const QString &tipo)
{
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(tipo);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TClasseCampo classeSQLite(const QString &tipo)
{
    if (tipo.contains(QLatin1String("INT")))
        return TClasseCampo::Inteiro;
    if (tipo.contains(QLatin1String("CHAR")) || tipo.contains(QLatin1String("CLOB")) || tipo.contains(QLatin1String("TEXT")))
        return TClasseCampo::Texto;
    if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOA")) || tipo.contains(QLatin1String("DOUB")))
        return TClasseCampo::Real;
    if (tipo.contains(QLatin1String("DATE")) || tipo.contains(QLatin1String("TIME")))
        return TClasseCampo::Data;
    return TClasseCampo::Outro;
}

// Declared type and class of a Firebird column from its catalogue entry.
void tipoFirebird(int tipo, int subTipo, int escala, int tamanho, TCampoTabela &c)
{
    auto exato = [&](const char *inteiro, int digitos) {
        if (escala < 0) {
            c.Tipo = QStringLiteral("NUMERIC(%1,%2)").arg(digitos).arg(-escala);
            c.Classe = TClasseCampo::Outro;
        } else {
            c.Tipo = QString::fromLatin1(inteiro);
            c.Classe = TClasseCampo::Inteiro;
        }
    };
    switch (tipo) {
    case 7: exato("SMALLINT", 4); break;
    case 8: exato("INTEGER", 9); break;
    case 16: exato("BIGINT", 18); break;
    case 10: c.Tipo = QStringLiteral("FLOAT"); c.Classe = TClasseCampo::Real; break;
    case 27: c.Tipo = QStringLiteral("DOUBLE PRECISION"); c.Classe = TClasseCampo::Real; break;
    case 12: c.Tipo = QStringLiteral("DATE"); c.Classe = TClasseCampo::Data; break;
    case 35: c.Tipo = QStringLiteral("TIMESTAMP"); c.Classe = TClasseCampo::Data; break;
    case 13: c.Tipo = QStringLiteral("TIME"); c.Classe = TClasseCampo::Outro; break;
    case 14:
        c.Tipo = QStringLiteral("CHAR(%1)").arg(tamanho);
        c.Classe = TClasseCampo::Texto;
        c.Tamanho = tamanho;
        break;
    case 37:
        c.Tipo = QStringLiteral("VARCHAR(%1)").arg(tamanho);
        c.Classe = TClasseCampo::Texto;
        c.Tamanho = tamanho;
        break;
    case 261: c.Tipo = QStringLiteral("BLOB SUB_TYPE %1").arg(subTipo); c.Classe = TClasseCampo::Outro; break;
    default: c.Tipo = QStringLiteral("BLOB"); c.Classe = TClasseCampo::Outro; break;
    }
}

// The table's name as the SQLite catalogue spells it ("" when absent).
QString nomeRealSQLite(TfdmKelvaran &dm, const QString &tabela)
{
    return dm.ComandoSelect(
        QStringLiteral("select name from sqlite_master where type = 'table' and lower(name) = lower(?)"), {tabela});
}

QString alterAdd(TMotor motor)
{
    return motor == TMotor::SQLite ? QStringLiteral(" ADD COLUMN ") : QStringLiteral(" ADD ");
}

} // namespace

// ---- the descriptor ---------------------------------------------------------

TRegCampo RegCampo(const QString &nome, quint16 tipo, quint16 tamanho)
{
    TRegCampo r;
    std::memset(&r, 0, sizeof r);
    const QByteArray n = nome.toLatin1().left(int(sizeof r.Nome) - 1);
    std::memcpy(r.Nome, n.constData(), size_t(n.size()));
    r.Tipo = tipo;
    r.Tamanho = tamanho;
    return r;
}

QString NomeRegCampo(const TRegCampo &campo)
{
    return QString::fromLatin1(campo.Nome, int(qstrnlen(campo.Nome, sizeof campo.Nome)));
}

bool TipoColunaDeCodigo(quint16 codigo, TTipoColuna &tipo)
{
    switch (codigo) {
    case fldPDXCHAR: tipo = TTipoColuna::Alpha; return true;
    case fldPDXNUM: tipo = TTipoColuna::Number; return true;
    case fldPDXMONEY: tipo = TTipoColuna::Money; return true;
    case fldPDXDATE: tipo = TTipoColuna::Date; return true;
    case fldPDXLONG: tipo = TTipoColuna::Long; return true;
    default: return false;
    }
}

// ---- the catalogue ------------------------------------------------------------

QList<TCampoTabela> CamposTabela(TfdmKelvaran &dm, const QString &tabela)
{
    const QString t = SemExtensao(tabela);
    QList<TCampoTabela> r;
    if (!EhIdentificador(t))
        return r;
    if (dm.Motor() == TMotor::SQLite) {
        TConsultaBanco q = dm.Executa(QStringLiteral("PRAGMA table_info(") + t + ')');
        while (q.next()) {
            TCampoTabela c;
            c.Nome = nomeColunaRegistro(t, q.value(1).toString());
            c.Tipo = q.value(2).toString().trimmed().toUpper();
            c.Classe = classeSQLite(c.Tipo);
            c.Tamanho = c.Classe == TClasseCampo::Texto ? larguraDeclarada(c.Tipo) : 0;
            c.NaoNulo = q.value(3).toInt() != 0;
            c.PosicaoChave = q.value(5).toInt();
            r << c;
        }
        return r;
    }
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SUB_TYPE, 0), "
                           "coalesce(f.RDB$FIELD_SCALE, 0), coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH), "
                           "coalesce(rf.RDB$NULL_FLAG, 0) "
                           "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "where rf.RDB$RELATION_NAME = ? order by rf.RDB$FIELD_POSITION"),
            {t.toUpper()});
        while (q.next()) {
            TCampoTabela c;
            c.Nome = nomeColunaRegistro(t, q.value(0).toString());
            tipoFirebird(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), c);
            c.NaoNulo = q.value(5).toInt() != 0;
            r << c;
        }
    }
    TConsultaBanco k = dm.Executa(
        QStringLiteral("select trim(s.RDB$FIELD_NAME), s.RDB$FIELD_POSITION from RDB$RELATION_CONSTRAINTS c "
                       "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                       "where c.RDB$RELATION_NAME = ? and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
        {t.toUpper()});
    while (k.next()) {
        const int i = PosicaoCampo(r, k.value(0).toString());
        if (i >= 0)
            r[i].PosicaoChave = k.value(1).toInt() + 1;
    }
    return r;
}

bool TCatalogo::TemTabela(const QString &tabela) const
{
    return prvTabelas.contains(SemExtensao(tabela).toUpper());
}

const QList<TCampoTabela> *TCatalogo::Campos(const QString &tabela) const
{
    const auto i = prvTabelas.constFind(SemExtensao(tabela).toUpper());
    return i == prvTabelas.constEnd() ? nullptr : &i.value();
}

bool TCatalogo::TemIndice(const QString &indice) const
{
    return prvIndices.contains(indice.toUpper());
}

TCatalogo LeCatalogo(TfdmKelvaran &dm)
{
    TCatalogo r;
    if (dm.Motor() == TMotor::SQLite) {
        // a table without columns is no table here either
        TConsultaBanco t = dm.Executa(QStringLiteral("select name from sqlite_master where type = 'table'"));
        while (t.next())
            r.prvTabelas.insert(t.value(0).toString().toUpper(), {});
        TConsultaBanco q = dm.Executa(QStringLiteral(
            "select m.name, p.name, p.type, p.\"notnull\", p.pk from sqlite_master m join pragma_table_info(m.name) p "
            "where m.type = 'table' order by m.name, p.cid"));
        while (q.next()) {
            const QString tabela = q.value(0).toString();
            TCampoTabela c;
            c.Nome = nomeColunaRegistro(tabela, q.value(1).toString());
            c.Tipo = q.value(2).toString().trimmed().toUpper();
            c.Classe = classeSQLite(c.Tipo);
            c.Tamanho = c.Classe == TClasseCampo::Texto ? larguraDeclarada(c.Tipo) : 0;
            c.NaoNulo = q.value(3).toInt() != 0;
            c.PosicaoChave = q.value(4).toInt();
            r.prvTabelas[tabela.toUpper()] << c;
        }
        TConsultaBanco i = dm.Executa(QStringLiteral("select name from sqlite_master where type = 'index'"));
        while (i.next())
            r.prvIndices.insert(i.value(0).toString().toUpper());
        return r;
    }
    {
        TConsultaBanco t = dm.Executa(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS"));
        while (t.next())
            r.prvTabelas.insert(t.value(0).toString().toUpper(), {});
    }
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral("select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
                           "coalesce(f.RDB$FIELD_SUB_TYPE, 0), coalesce(f.RDB$FIELD_SCALE, 0), "
                           "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH), coalesce(rf.RDB$NULL_FLAG, 0) "
                           "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                           "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 "
                           "order by rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION"));
        while (q.next()) {
            const QString tabela = q.value(0).toString();
            TCampoTabela c;
            c.Nome = nomeColunaRegistro(tabela, q.value(1).toString());
            tipoFirebird(q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), c);
            c.NaoNulo = q.value(6).toInt() != 0;
            r.prvTabelas[tabela.toUpper()] << c;
        }
    }
    {
        TConsultaBanco k = dm.Executa(
            QStringLiteral("select trim(c.RDB$RELATION_NAME), trim(s.RDB$FIELD_NAME), s.RDB$FIELD_POSITION "
                           "from RDB$RELATION_CONSTRAINTS c "
                           "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                           "where c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        while (k.next()) {
            const auto t = r.prvTabelas.find(k.value(0).toString().toUpper());
            if (t == r.prvTabelas.end())
                continue;
            const int i = PosicaoCampo(t.value(), k.value(1).toString());
            if (i >= 0)
                t.value()[i].PosicaoChave = k.value(2).toInt() + 1;
        }
    }
    TConsultaBanco i = dm.Executa(QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES"));
    while (i.next())
        r.prvIndices.insert(i.value(0).toString().toUpper());
    return r;
}

int PosicaoCampo(const QList<TCampoTabela> &campos, const QString &nome)
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].Nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---- the changes ----------------------------------------------------------------

bool IncluiCampoTabela(TfdmKelvaran &dm, const QString &tabela, const TRegCampo &campo)
{
    const QString t = nomeSeguro(tabela);
    const QString nome = colunaSegura(NomeRegCampo(campo));
    const QList<TCampoTabela> campos = CamposTabela(dm, t);
    if (campos.isEmpty() || PosicaoCampo(campos, nome) >= 0)
        return false;
    const TColunaEsquema *registro = ColunaEsquema(t, nome);
    TTipoColuna tipo;
    int tamanho = campo.Tamanho;
    if (campo.Tipo > 0) {
        if (!TipoColunaDeCodigo(campo.Tipo, tipo))
            return false;
    } else {
        if (!registro)
            return false;
        tipo = registro->Tipo;
    }
    if (tipo == TTipoColuna::Alpha && tamanho <= 0)
        tamanho = registro ? registro->Tamanho : 0;
    if (tipo == TTipoColuna::Alpha && tamanho <= 0)
        return false;
    dm.Executa(QStringLiteral("ALTER TABLE ") + t + alterAdd(dm.Motor()) + nome + ' '
               + TipoSQL(dm.Motor(), tipo, tamanho));
    return true;
}

bool ModificaCampoTabela(TfdmKelvaran &dm, const QString &tabela, const QString &campo, const TRegCampo &novo)
{
    const QString t = nomeSeguro(tabela);
    const QList<TCampoTabela> campos = CamposTabela(dm, t);
    const int i = PosicaoCampo(campos, campo);
    if (i < 0)
        return false;
    const TCampoTabela atual = campos[i];
    QString novoNome = NomeRegCampo(novo);
    if (novoNome.isEmpty())
        novoNome = atual.Nome;
    colunaSegura(novoNome);
    const bool renomeia = novoNome.compare(atual.Nome, Qt::CaseInsensitive) != 0;
    if (renomeia && PosicaoCampo(campos, novoNome) >= 0)
        return false;

    // the type the column ends with
    QString tipoNovo = atual.Tipo;
    if (novo.Tipo > 0 || novo.Tamanho > 0) {
        TTipoColuna tipo;
        if (novo.Tipo > 0) {
            if (!TipoColunaDeCodigo(novo.Tipo, tipo))
                return false;
        } else if (atual.Classe == TClasseCampo::Texto) {
            tipo = TTipoColuna::Alpha;
        } else {
            return false; // a width alone means nothing for a column that is not text
        }
        int tamanho = tipo == TTipoColuna::Alpha ? (novo.Tamanho > 0 ? novo.Tamanho : atual.Tamanho) : 0;
        if (tipo == TTipoColuna::Alpha && tamanho <= 0) {
            const TColunaEsquema *r = ColunaEsquema(t, novoNome);
            tamanho = r && r->Tipo == TTipoColuna::Alpha ? r->Tamanho : 0;
            if (tamanho <= 0 && dm.Motor() == TMotor::Firebird)
                return false;
        }
        // no stored text is ever cut: a narrower width is refused
        if (tipo == TTipoColuna::Alpha && atual.Classe == TClasseCampo::Texto && atual.Tamanho > 0
            && dm.Motor() == TMotor::Firebird && tamanho < atual.Tamanho)
            return false;
        tipoNovo = TipoSQL(dm.Motor(), tipo, tamanho);
        // a declared TEXT already holds any width on SQLite
        if (dm.Motor() == TMotor::SQLite && tipo == TTipoColuna::Alpha && atual.Classe == TClasseCampo::Texto
            && atual.Tamanho == 0)
            tipoNovo = atual.Tipo;
    }
    const bool mudaTipo = tipoNovo.compare(atual.Tipo, Qt::CaseInsensitive) != 0;
    if (!renomeia && !mudaTipo)
        return true;

    if (dm.Motor() == TMotor::SQLite) {
        if (!mudaTipo) {
            dm.Executa(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" RENAME COLUMN ") + atual.Nome
                       + QStringLiteral(" TO ") + novoNome);
            return true;
        }
        QList<TColunaDestino> destino;
        QStringList chave(campos.size());
        int nChave = 0;
        for (int j = 0; j < campos.size(); ++j) {
            const TCampoTabela &c = campos[j];
            TColunaDestino d{c.Nome, c.Tipo, c.Nome, c.NaoNulo};
            if (j == i) {
                d.Nome = novoNome;
                d.Tipo = tipoNovo;
            }
            destino << d;
            if (c.PosicaoChave > 0 && c.PosicaoChave <= campos.size()) {
                chave[c.PosicaoChave - 1] = d.Nome;
                ++nChave;
            }
        }
        chave = chave.mid(0, nChave);
        dm.EmTransacao([&] { ReconstroiTabelaSQLite(dm, t, destino, chave); });
        return true;
    }
    // Firebird alters in place: the type under the committed name, then the name
    dm.EmTransacao([&] {
        if (mudaTipo)
            dm.Executa(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER COLUMN ") + atual.Nome
                       + QStringLiteral(" TYPE ") + tipoNovo);
        if (renomeia)
            dm.Executa(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER COLUMN ") + atual.Nome
                       + QStringLiteral(" TO ") + novoNome);
    });
    return true;
}

bool ExcluiCampoTabela(TfdmKelvaran &dm, const QString &tabela, const QString &campo)
{
    const QString t = nomeSeguro(tabela);
    const QList<TCampoTabela> campos = CamposTabela(dm, t);
    const int i = PosicaoCampo(campos, campo);
    if (i < 0 || campos[i].PosicaoChave > 0)
        return false;
    if (dm.Motor() == TMotor::Firebird) {
        dm.Executa(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" DROP ") + campos[i].Nome);
        return true;
    }
    QList<TColunaDestino> destino;
    std::map<int, QString> chave;
    for (int j = 0; j < campos.size(); ++j) {
        if (j == i)
            continue;
        destino << TColunaDestino{campos[j].Nome, campos[j].Tipo, campos[j].Nome, campos[j].NaoNulo};
        if (campos[j].PosicaoChave > 0)
            chave[campos[j].PosicaoChave] = campos[j].Nome;
    }
    QStringList k;
    for (const auto &[pos, nome] : chave)
        k << nome;
    ReconstroiTabelaSQLite(dm, t, destino, k);
    return true;
}

// ---- the rebuild ----------------------------------------------------------------

void ReconstroiTabelaSQLite(TfdmKelvaran &dm, const QString &tabela, const QList<TColunaDestino> &colunas,
                            const QStringList &chave)
{
    if (dm.Motor() != TMotor::SQLite)
        throw EKelvaran(QStringLiteral("Reconstrução por cópia é só do banco local."));
    const QString t = nomeSeguro(tabela);
    dm.EmTransacao([&] {
        const QString real = nomeRealSQLite(dm, t);
        if (real.isEmpty())
            throw EKelvaran(QStringLiteral("Tabela %1 não encontrada.").arg(tabela));
        const QString temporaria = QStringLiteral("kv_reestrutura_") + real;

        // the table's own indexes, put back where their columns remain
        struct TIndice
        {
            QString Sql;
            QStringList Colunas;
        };
        QList<TIndice> indices;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral("select name, sql from sqlite_master where type = 'index' "
                                                    "and lower(tbl_name) = lower(?) and sql is not null"),
                                     {real});
            while (q.next())
                indices << TIndice{q.value(1).toString(), {q.value(0).toString()}};
        }
        for (TIndice &i : indices) {
            const QString nome = i.Colunas.takeFirst();
            TConsultaBanco q = dm.Executa(QStringLiteral("PRAGMA index_info(") + nomeSeguro(nome) + ')');
            while (q.next())
                i.Colunas << q.value(2).toString();
        }

        QStringList definicoes, destino, origem;
        for (const TColunaDestino &c : colunas) {
            QString d = colunaSegura(c.Nome) + (c.Tipo.isEmpty() ? QString() : ' ' + c.Tipo);
            if (c.NaoNulo || chave.contains(c.Nome, Qt::CaseInsensitive))
                d += QStringLiteral(" NOT NULL");
            definicoes << d;
            if (!c.Origem.isEmpty()) {
                destino << c.Nome;
                origem << colunaSegura(c.Origem);
            }
        }
        if (!chave.isEmpty())
            definicoes << QStringLiteral("PRIMARY KEY (") + chave.join(QStringLiteral(", ")) + ')';
        dm.Executa(QStringLiteral("DROP TABLE IF EXISTS ") + temporaria);
        dm.Executa(QStringLiteral("CREATE TABLE ") + temporaria + QStringLiteral(" (")
                   + definicoes.join(QStringLiteral(", ")) + ')');
        if (!destino.isEmpty())
            dm.Executa(QStringLiteral("INSERT INTO ") + temporaria + QStringLiteral(" (")
                       + destino.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                       + origem.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + real);
        dm.Executa(QStringLiteral("DROP TABLE ") + real);
        dm.Executa(QStringLiteral("ALTER TABLE ") + temporaria + QStringLiteral(" RENAME TO ") + real);
        for (const TIndice &i : indices) {
            bool restam = true;
            for (const QString &c : i.Colunas) {
                bool achou = false;
                for (const TColunaDestino &d : colunas)
                    achou = achou || d.Nome.compare(c, Qt::CaseInsensitive) == 0;
                restam = restam && achou;
            }
            if (restam)
                dm.Executa(i.Sql);
        }
    });
}

// ---- the index list ---------------------------------------------------------------

bool ListaIndicesTabela(TfdmKelvaran &dm, const QString &tabela, QStringList &lista)
{
    lista.clear();
    const QString t = SemExtensao(tabela);
    if (!EhIdentificador(t))
        return true;
    const TTabelaEsquema *esquema = TabelaEsquema(t);
    auto nomeIndice = [esquema](const QString &nome) {
        if (esquema)
            for (const TIndiceEsquema &i : esquema->Indices)
                if (nome.compare(QString::fromUtf8(i.Nome), Qt::CaseInsensitive) == 0)
                    return QString::fromUtf8(i.Nome);
        return nome;
    };

    // primary key
    std::map<int, QString> chave;
    for (const TCampoTabela &c : CamposTabela(dm, t))
        if (c.PosicaoChave > 0)
            chave[c.PosicaoChave] = c.Nome;
    if (!chave.empty()) {
        QStringList k;
        for (const auto &[pos, nome] : chave)
            k << nome;
        lista << (QStringLiteral("*|") + k.join(';')).trimmed();
    }

    QStringList nomes;
    if (dm.Motor() == TMotor::SQLite) {
        TConsultaBanco q = dm.Executa(QStringLiteral("PRAGMA index_list(") + t + ')');
        while (q.next())
            if (q.value(3).toString() != QLatin1String("pk"))
                nomes << q.value(1).toString();
    } else {
        TConsultaBanco q = dm.Executa(
            QStringLiteral("select trim(i.RDB$INDEX_NAME) from RDB$INDICES i where i.RDB$RELATION_NAME = ? "
                           "and not exists (select 1 from RDB$RELATION_CONSTRAINTS c "
                           "where c.RDB$INDEX_NAME = i.RDB$INDEX_NAME and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY') "
                           "order by 1"),
            {t.toUpper()});
        while (q.next())
            nomes << q.value(0).toString();
    }
    std::sort(nomes.begin(), nomes.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &nome : nomes) {
        QStringList cols;
        TConsultaBanco q = dm.Motor() == TMotor::SQLite
            ? dm.Executa(QStringLiteral("PRAGMA index_info(") + nomeSeguro(nome) + ')')
            : dm.Executa(QStringLiteral("select RDB$FIELD_POSITION, 0, trim(RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS "
                                        "where RDB$INDEX_NAME = ? order by RDB$FIELD_POSITION"),
                         {nome});
        std::map<int, QString> porOrdem;
        while (q.next())
            porOrdem[q.value(0).toInt()] = nomeColunaRegistro(t, q.value(2).toString());
        for (const auto &[pos, c] : porOrdem)
            cols << c;
        lista << (nomeIndice(nome) + '|' + cols.join(';')).trimmed();
    }
    return true;
}
