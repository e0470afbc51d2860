#include "data/uIndices.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"

#include <QMap>
#include <QRegularExpression>
#include <QVariant>
#include <functional>

namespace {

// "Empregad.db" -> "Empregad"; empty when what is left is no table name.
QString nomeTabela(const QString &arquivo)
{
    QString t = arquivo.trimmed();
    const int ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        t.truncate(ponto);
    return EhIdentificador(t) ? t : QString();
}

// The column's name as the registry spells it.
QString nomeColuna(const QString &tabela, const QString &coluna)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna);
    return c ? c->nome() : coluna.trimmed();
}

// Name of the unique index that stands for the primary key of a SQLite table
// created without one.
QString nomeIndicePrimario(const QString &tabela)
{
    return QStringLiteral("pk_") + tabela;
}

// Primary key columns of a table, in key order; empty when it has none.
QStringList chavePrimaria(TfdmKelvaran &dm, const QString &tabela)
{
    QStringList r;
    if (dm.Motor() == TMotor::SQLite) {
        QMap<int, QString> ordem;
        TConsultaBanco q = dm.Executa(QStringLiteral("PRAGMA table_info(") + tabela + QLatin1Char(')'));
        while (q.next())
            if (q.value(5).toInt() > 0)
                ordem.insert(q.value(5).toInt(), nomeColuna(tabela, q.value(1).toString()));
        r = ordem.values();
        if (r.isEmpty() && dm.IndiceExiste(nomeIndicePrimario(tabela))) {
            TConsultaBanco i = dm.Executa(QStringLiteral("PRAGMA index_info(") + nomeIndicePrimario(tabela) + QLatin1Char(')'));
            while (i.next())
                r << nomeColuna(tabela, i.value(2).toString());
        }
        return r;
    }
    TConsultaBanco q = dm.Executa(QStringLiteral("select trim(s.RDB$FIELD_NAME) from RDB$RELATION_CONSTRAINTS c "
                                            "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                                            "where c.RDB$RELATION_NAME = ? and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                            "order by s.RDB$FIELD_POSITION"),
                             {tabela.toUpper()});
    while (q.next())
        r << nomeColuna(tabela, q.value(0).toString());
    return r;
}

// Indexes of a table outside its primary key: name and whether it backs a
// constraint (Firebird only).
struct TIndiceBanco
{
    QString Nome;
    QStringList Campos;
    bool Restricao = false;
};

QList<TIndiceBanco> indicesBanco(TfdmKelvaran &dm, const QString &tabela)
{
    QList<TIndiceBanco> r;
    if (dm.Motor() == TMotor::SQLite) {
        TConsultaBanco q = dm.Executa(QStringLiteral("PRAGMA index_list(") + tabela + QLatin1Char(')'));
        QStringList nomes;
        while (q.next()) {
            const QString nome = q.value(1).toString();
            // origin "c": made by CREATE INDEX (not the key's own index)
            if (q.value(3).toString() == QLatin1String("c")
                && nome.compare(nomeIndicePrimario(tabela), Qt::CaseInsensitive) != 0)
                nomes << nome;
        }
        for (const QString &nome : nomes) {
            TIndiceBanco i;
            i.Nome = nome;
            TConsultaBanco c = dm.Executa(QStringLiteral("PRAGMA index_info(") + nome + QLatin1Char(')'));
            while (c.next())
                i.Campos << nomeColuna(tabela, c.value(2).toString());
            r << i;
        }
        return r;
    }
    TConsultaBanco q = dm.Executa(QStringLiteral("select trim(i.RDB$INDEX_NAME), c.RDB$CONSTRAINT_TYPE from RDB$INDICES i "
                                            "left join RDB$RELATION_CONSTRAINTS c on c.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                            "where i.RDB$RELATION_NAME = ? and coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 "
                                            "order by i.RDB$INDEX_NAME"),
                             {tabela.toUpper()});
    QList<TIndiceBanco> todos;
    while (q.next()) {
        TIndiceBanco i;
        i.Nome = q.value(0).toString();
        const QString tipo = q.value(1).toString().trimmed();
        if (tipo == QLatin1String("PRIMARY KEY"))
            continue;
        i.Restricao = !tipo.isEmpty();
        todos << i;
    }
    for (TIndiceBanco &i : todos) {
        TConsultaBanco c = dm.Executa(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$INDEX_SEGMENTS "
                                                "where RDB$INDEX_NAME = ? order by RDB$FIELD_POSITION"),
                                 {i.Nome});
        while (c.next())
            i.Campos << nomeColuna(tabela, c.value(0).toString());
        r << i;
    }
    return r;
}

QString indicePrimarioFirebird(TfdmKelvaran &dm, const QString &tabela)
{
    return dm.ComandoSelect(QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
                                           "where RDB$RELATION_NAME = ? and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                            {tabela.toUpper()});
}

// Gives the table a primary key on the columns when it has none.
void garantePrimario(TfdmKelvaran &dm, const QString &tabela, const QStringList &campos)
{
    for (const QString &c : campos)
        if (!EhIdentificador(c))
            throw EKelvaran(QStringLiteral("Campo inválido: %1").arg(c));
    if (!chavePrimaria(dm, tabela).isEmpty())
        return;
    if (dm.Motor() == TMotor::SQLite)
        dm.Executa(QStringLiteral(" CREATE UNIQUE INDEX ") + nomeIndicePrimario(tabela) + QStringLiteral(" ON ") + tabela
                   + QStringLiteral(" (") + campos.join(QStringLiteral(", ")) + QStringLiteral(") "));
    else
        dm.Executa(QStringLiteral(" ALTER TABLE ") + tabela + QStringLiteral(" ADD PRIMARY KEY (")
                   + campos.join(QStringLiteral(", ")) + QStringLiteral(") "));
    // Firebird applies the change at its commit, whose failure (duplicate
    // keys) the driver does not report: the catalogue tells
    if (chavePrimaria(dm, tabela).isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível criar a chave primária da tabela %1.").arg(tabela));
}

// Rebuilds an existing index (SQLite: REINDEX; Firebird: off and on again).
void reconstroiIndice(TfdmKelvaran &dm, const QString &indice)
{
    if (dm.Motor() == TMotor::SQLite) {
        dm.Executa(QStringLiteral(" REINDEX ") + indice);
        return;
    }
    dm.Executa(QStringLiteral(" ALTER INDEX ") + indice + QStringLiteral(" INACTIVE "));
    dm.Executa(QStringLiteral(" ALTER INDEX ") + indice + QStringLiteral(" ACTIVE "));
}

// Creates a named index when missing, rebuilds it otherwise.
void garanteIndice(TfdmKelvaran &dm, const QString &tabela, const QString &indice, const QStringList &campos)
{
    if (!EhIdentificador(indice))
        throw EKelvaran(QStringLiteral("Índice inválido: %1").arg(indice));
    for (const QString &c : campos)
        if (!EhIdentificador(c))
            throw EKelvaran(QStringLiteral("Campo inválido: %1").arg(c));
    if (dm.IndiceExiste(indice))
        reconstroiIndice(dm, indice);
    else
        dm.Executa(QStringLiteral(" CREATE INDEX ") + indice + QStringLiteral(" ON ") + tabela + QStringLiteral(" (")
                   + campos.join(QStringLiteral(", ")) + QStringLiteral(") "));
    if (!dm.IndiceExiste(indice))
        throw EKelvaran(QStringLiteral("Não foi possível criar o índice %1.").arg(indice));
}

// Runs the work so that a failure leaves the table's indexes as they were.
// SQLite keeps DDL inside its transaction. Firebird applies DDL at commit
// and does not take two changes of one index in one transaction: each
// statement commits by itself there.
void executaDDL(TfdmKelvaran &dm, const std::function<void()> &trabalho)
{
    if (dm.Motor() == TMotor::SQLite)
        dm.EmTransacao(trabalho);
    else
        trabalho();
}

} // namespace

const std::vector<TIndicesTabela> &ListaIndices()
{
    static const std::vector<TIndicesTabela> lista = {
        {"A_Doenca.db", "Matricula;Dt_Inicio"},
        {"A_Previo.db", "Matricula"},
        {"Ad_Noturno.db", "Matricula;Ano;Mes"},
        {"Bco_Horas.db", "Matricula;Data"},
        {"Dependente.db", "Matricula;Id_Dependente"},
        {"Empregad.db", "Matricula"},
        {"Empregdr.db", "Codigo"},
        {"Feriado.db", "Id_Municipio;Ano;Mes;Dia"},
        {"GPS.db", "Matricula;Ano_Ref;Mes_Ref;Referencia"},
        {"Historico.db", "Matricula;Dt_Atualizacao"},
        {"Hora_Extra.db", "Matricula;Data;Periodo"},
        {"INSS_Faixas.db", "Data;Faixa"},
        {"IR_Faixas.db", "Data;Faixa"},
        {"Jornada.db", "Matricula;Dia_Semana"},
        {"Licenca.db", "Matricula;Tipo;Dt_Inicio"},
        {"Lic_Mat.db", "Matricula;Dt_Inicio"},
        {"Municipio.db", "Id_Municipio"},
        {"Pagm_Fer.db", "Matricula;Ano;Mes"},
        {"Ferias.db", "Matricula;Ano;Mes;Fracao"},
        {"PAGM_GPS.db", "Matricula;Ano_Ref;Mes_Ref;Referencia"},
        {"Pagm_Sal.db", "Matricula;Ano;Mes"},
        {"Pais.db", "Id_Pais"},
        {"Pe_Aquis.db", "Matricula;Dt_Inicio"},
        {"Pg_13Sal.db", "Matricula;Ano"},
        {"Ponto.db", "Matricula;Data"},
        {"Recibos.db", "Matricula;Item"},
        {"Reg_Falt.db", "Matricula;Data"},
        {"Reg_Finc.db", "Data;Numero"},
        {"Rescisao.db", "Matricula"},
        {"Sal_Reg.db", "UF;Data"},
        {"Simples.db", "Matricula;Ano;Mes;Id_Referencia"},
        {"SF_Faixas.db", "Data;Faixa"},
        {"Val_Tran.db", "Matricula;Data"},
    };
    return lista;
}

bool RestauraIndices(TfdmKelvaran &dm, const QString &ANomeArquivo)
{
    const QString nome = ANomeArquivo.trimmed().toUpper();
    const TIndicesTabela *entrada = nullptr;
    for (const TIndicesTabela &t : ListaIndices())
        if (QString::fromLatin1(t.Arquivo).toUpper() == nome) {
            entrada = &t;
            break;
        }
    if (!entrada)
        return true;
    const QString tabela = nomeTabela(QString::fromLatin1(entrada->Arquivo));
    try {
        if (!dm.TabelaExiste(tabela))
            return false;
        executaDDL(dm, [&] {
            garantePrimario(dm, tabela, QString::fromLatin1(entrada->CamposPrimario).split(QLatin1Char(';')));
            // the further indexes the table is created with
            if (const TTabelaEsquema *t = TabelaEsquema(tabela))
                for (const TIndiceEsquema &i : t->Indices) {
                    QStringList campos;
                    for (const char *c : i.Colunas)
                        campos << QString::fromUtf8(c);
                    garanteIndice(dm, tabela, QString::fromUtf8(i.Nome), campos);
                }
            if (dm.Motor() == TMotor::SQLite)
                dm.Executa(QStringLiteral(" REINDEX ") + tabela);
            else if (const QString primario = indicePrimarioFirebird(dm, tabela); !primario.isEmpty())
                dm.Executa(QStringLiteral(" SET STATISTICS INDEX ") + primario);
        });
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

TResultadoIndexacao RegeneraIndices(TfdmKelvaran &dm, const QString &ANomeArquivo)
{
    const QString tabela = nomeTabela(ANomeArquivo);
    try {
        if (tabela.isEmpty() || !dm.TabelaExiste(tabela))
            return TResultadoIndexacao::NaoAberta;
    } catch (const std::exception &) {
        return TResultadoIndexacao::NaoAberta;
    }
    try {
        executaDDL(dm, [&] {
            if (dm.Motor() == TMotor::SQLite) {
                dm.Executa(QStringLiteral(" REINDEX ") + tabela);
                return;
            }
            for (const TIndiceBanco &i : indicesBanco(dm, tabela))
                if (!i.Restricao)
                    reconstroiIndice(dm, i.Nome);
            const QString primario = indicePrimarioFirebird(dm, tabela);
            if (!primario.isEmpty())
                dm.Executa(QStringLiteral(" SET STATISTICS INDEX ") + primario);
        });
    } catch (const std::exception &) {
        return TResultadoIndexacao::Falhou;
    }
    return TResultadoIndexacao::Indexada;
}

QStringList ListaIndicesTabela(TfdmKelvaran &dm, const QString &ANomeArquivo)
{
    const QString tabela = nomeTabela(ANomeArquivo);
    if (tabela.isEmpty() || !dm.TabelaExiste(tabela))
        throw EKelvaran(QStringLiteral("Tabela %1 não encontrada.").arg(ANomeArquivo));
    QStringList r;
    const QStringList primario = chavePrimaria(dm, tabela);
    if (!primario.isEmpty())
        r << QStringLiteral("*|") + primario.join(QLatin1Char(';'));
    for (const TIndiceBanco &i : indicesBanco(dm, tabela))
        r << i.Nome + QLatin1Char('|') + i.Campos.join(QLatin1Char(';'));
    return r;
}

void AdicionaIndice(TfdmKelvaran &dm, const QString &ANomeArquivo, const QString &ALinha)
{
    const QString tabela = nomeTabela(ANomeArquivo);
    if (tabela.isEmpty())
        throw EKelvaran(QStringLiteral("Tabela %1 não encontrada.").arg(ANomeArquivo));
    const int barra = ALinha.indexOf(QLatin1Char('|'));
    if (barra <= 0)
        throw EKelvaran(QStringLiteral("Índice inválido: %1").arg(ALinha));
    const QString nome = ALinha.left(barra).trimmed();
    QStringList campos;
    for (const QString &c : ALinha.mid(barra + 1).split(QLatin1Char(';')))
        if (!c.trimmed().isEmpty())
            campos << c.trimmed();
    if (campos.isEmpty())
        throw EKelvaran(QStringLiteral("Índice inválido: %1").arg(ALinha));
    executaDDL(dm, [&] {
        if (nome == QLatin1String("*"))
            garantePrimario(dm, tabela, campos);
        else
            garanteIndice(dm, tabela, nome, campos);
    });
}
