#include "kvSql.h"

#include <QLocale>
#include <cmath>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>

EBancoDados::EBancoDados(TTipo tipo, const QString &codigo, const QString &textoMotor, const QString &comando)
    : EKelvaran(MensagemErroBanco(tipo, codigo)), prvTipo(tipo), prvCodigo(codigo), prvTextoMotor(textoMotor),
      prvComando(comando)
{
}

EBancoDados::EBancoDados(TTipo tipo, const QString &codigo, const QString &textoMotor, const QString &comando,
                         const QString &mensagem)
    : EKelvaran(mensagem), prvTipo(tipo), prvCodigo(codigo), prvTextoMotor(textoMotor), prvComando(comando)
{
}

QString MensagemErroBanco(EBancoDados::TTipo tipo, const QString &codigo)
{
    switch (tipo) {
    case EBancoDados::TTipo::Duplicado:
        return QStringLiteral("Registro duplicado!");
    case EBancoDados::TTipo::Integridade:
        return QStringLiteral("Integridade referencial violada!");
    case EBancoDados::TTipo::Ocupado:
        return QString::fromUtf8(MENSAGEM_BANCO_OCUPADO);
    case EBancoDados::TTipo::SemPermissao:
        return QStringLiteral("Sem permissão de escrita na base de dados.");
    case EBancoDados::TTipo::Recusado:
        return QStringLiteral("Operação recusada pela base de dados!");
    case EBancoDados::TTipo::SemEspaco:
        return QStringLiteral("Não há espaço livre no disco da base de dados: a gravação não foi feita.");
    case EBancoDados::TTipo::Danificado:
        return QStringLiteral("A base de dados está danificada ou não é uma base de dados deste programa.");
    case EBancoDados::TTipo::ValorInvalido:
        return QStringLiteral("Um valor guardado na base de dados não é do tipo da sua coluna: a base de dados está "
                              "danificada.");
    case EBancoDados::TTipo::Ausente:
        return QStringLiteral("A base de dados não tem uma tabela ou coluna que o programa usa: ela está incompleta "
                              "ou danificada.");
    case EBancoDados::TTipo::EntradaSaida:
        return QStringLiteral("O disco da base de dados (ou a rede que leva a ele) falhou ao ler ou gravar o arquivo, "
                              "e a operação parou sem ser concluída.");
    case EBancoDados::TTipo::Alterado:
        return QStringLiteral("O registro foi alterado em outra tela ou estação depois de aberto.");
    case EBancoDados::TTipo::Outro:
        break;
    }
    return QStringLiteral("Ocorreu o erro ") + codigo;
}

namespace {

// The table a writing statement names and what it does to it; for another
// statement (a block of several inserts) the table the engine's text names
// ('... on view or table "GPS"', 'UNIQUE constraint failed: GPS.Matricula').
void escritaDe(const QString &sql, const QString &textoMotor, QString &tabela, QString &verbo)
{
    static const QRegularExpression comando(
        QStringLiteral("^\\s*(insert|update\\s+or\\s+insert|update|delete)\\s+(?:into\\s+|from\\s+)?([A-Za-z_][A-Za-z0-9_$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression motor(
        QStringLiteral("\\btable \"?([A-Za-z_][A-Za-z0-9_$]*)|constraint failed: ([A-Za-z_][A-Za-z0-9_$]*)\\."),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = comando.match(sql);
    if (m.hasMatch()) {
        verbo = m.captured(1).simplified().toLower();
        tabela = m.captured(2);
    } else if ((m = motor.match(textoMotor)).hasMatch()) {
        tabela = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    }
    if (const TTabelaEsquema *t = TabelaEsquema(tabela))
        tabela = t->nome();
}

} // namespace

QString EBancoDados::Causa() const
{
    if (!prvExplicacao.isEmpty())
        return prvExplicacao;
    QString tabela, verbo;
    escritaDe(prvComando, prvTextoMotor, tabela, verbo);
    const QString naTabela = tabela.isEmpty() ? QString() : QStringLiteral(" na tabela ") + tabela;
    const QString aTabela = tabela.isEmpty() ? QStringLiteral("A base de dados") : QStringLiteral("A tabela ") + tabela;
    switch (prvTipo) {
    case TTipo::Duplicado:
        return QStringLiteral("Já existe um registro com a mesma chave%1.").arg(naTabela);
    case TTipo::Integridade:
        return QStringLiteral("A operação romperia a ligação entre registros%1.").arg(naTabela);
    case TTipo::Ocupado:
        return QString::fromUtf8(MENSAGEM_BANCO_OCUPADO);
    case TTipo::SemPermissao:
    case TTipo::SemEspaco:
    case TTipo::Danificado:
    case TTipo::ValorInvalido:
    case TTipo::Ausente:
    case TTipo::EntradaSaida:
    case TTipo::Alterado:
        return Mensagem();
    case TTipo::Recusado:
        return verbo == QLatin1String("delete") ? QStringLiteral("%1 recusou a exclusão.").arg(aTabela)
                                                : QStringLiteral("%1 recusou um dos valores.").arg(aTabela);
    case TTipo::Outro:
        break;
    }
    return QStringLiteral("%1 recusou o comando (erro %2).").arg(aTabela, prvCodigo);
}

EBancoDados EBancoDados::ComMensagem(const QString &mensagem) const
{
    EBancoDados e(prvTipo, prvCodigo, prvTextoMotor, prvComando, mensagem);
    e.prvLocal = prvLocal;
    e.prvExplicacao = prvExplicacao;
    return e;
}

EBancoDados EBancoDados::ComExplicacao(const QString &explicacao) const
{
    EBancoDados e = ComMensagem(explicacao);
    e.prvExplicacao = explicacao;
    return e;
}

void RelancaComo(const QString &mensagem)
{
    try {
        throw;
    } catch (const EBancoDados &e) {
        throw e.ComMensagem(mensagem + QLatin1Char(' ') + e.Causa());
    } catch (...) {
        throw EKelvaran(mensagem);
    }
}

void RelancaComPrefixo(const QString &prefixo)
{
    try {
        throw;
    } catch (const EBancoDados &e) {
        const bool nua = e.Mensagem() == MensagemErroBanco(e.Tipo(), e.Codigo()) && e.Explicacao().isEmpty();
        throw e.ComMensagem(prefixo + e.Mensagem() + (nua ? QLatin1Char(' ') + e.Causa() : QString()));
    } catch (const EKelvaran &e) {
        throw EKelvaran(prefixo + e.Mensagem());
    } catch (const std::exception &e) {
        throw EKelvaran(prefixo + QString::fromUtf8(e.what()));
    }
}

QString EBancoDados::Detalhes() const
{
    const QString onde = prvLocal.isEmpty() ? QString() : QLatin1Char(' ') + prvLocal;
    QString frase;
    switch (prvTipo) {
    case TTipo::Duplicado:
        frase = QStringLiteral("O banco de dados%1 recusou a gravação: já existe um registro com a mesma chave.");
        break;
    case TTipo::Integridade:
        frase = QStringLiteral("O banco de dados%1 recusou a operação: ela romperia a ligação entre registros.");
        break;
    case TTipo::Ocupado:
        frase = QStringLiteral("O banco de dados%1 está em uso por outra estação de trabalho.");
        break;
    case TTipo::SemPermissao:
        frase = QStringLiteral("O banco de dados%1 não pode ser gravado: falta permissão de escrita no arquivo "
                               "ou na sua pasta.");
        break;
    case TTipo::Recusado:
        frase = QStringLiteral("O banco de dados%1 recusou a gravação: um dos valores não é aceito pela tabela.");
        break;
    case TTipo::SemEspaco:
        frase = QStringLiteral("O disco do banco de dados%1 não tem espaço livre: a gravação não foi feita.");
        break;
    case TTipo::Danificado:
        frase = QStringLiteral("O banco de dados%1 está danificado ou não é uma base de dados deste programa.");
        break;
    case TTipo::ValorInvalido:
        frase = QStringLiteral("O banco de dados%1 guarda um valor que não é do tipo da sua coluna.");
        break;
    case TTipo::Ausente:
        frase = QStringLiteral("O banco de dados%1 não tem uma tabela ou coluna que o comando usa.");
        break;
    case TTipo::EntradaSaida:
        frase = QStringLiteral("O disco do banco de dados%1 falhou ao ler ou gravar o arquivo (erro de entrada e "
                               "saída).");
        break;
    case TTipo::Alterado:
        frase = QStringLiteral("O registro lido do banco de dados%1 foi alterado por outra tela ou estação antes de "
                               "ser gravado: nada foi gravado.");
        break;
    case TTipo::Outro:
        frase = QStringLiteral("O banco de dados%1 recusou o comando (erro %2).").arg(QStringLiteral("%1"), prvCodigo);
        break;
    }
    return frase.arg(onde) + QStringLiteral("\n\n") + prvTextoMotor.trimmed();
}

EBancoDados ErroBanco(const QSqlError &erro, const QString &comando, const QString &local)
{
    const QString codigo = erro.nativeErrorCode();
    const QString texto = erro.databaseText().isEmpty() ? erro.text() : erro.databaseText();
    const QString t = texto.toLower();
    EBancoDados::TTipo tipo = EBancoDados::TTipo::Outro;
    // SQLite: 2067 UNIQUE, 1555 PRIMARY KEY, 787 FOREIGN KEY (19 when the
    // extended codes are off); Firebird: SQLCODE -803 unique, -530 foreign key.
    if (codigo == QLatin1String("2067") || codigo == QLatin1String("1555") || codigo == QLatin1String("-803")
        || t.contains(QLatin1String("unique constraint failed"))
        || t.contains(QLatin1String("violation of primary or unique key")))
        tipo = EBancoDados::TTipo::Duplicado;
    else if (codigo == QLatin1String("787") || codigo == QLatin1String("-530")
             || t.contains(QLatin1String("foreign key constraint failed"))
             || t.contains(QLatin1String("violation of foreign key")))
        tipo = EBancoDados::TTipo::Integridade;
    // SQLite: "no such table", "no such column", "has no column named";
    // Firebird: SQLCODE -204 "Table unknown", -206 "Column unknown"
    else if (t.contains(QLatin1String("no such table")) || t.contains(QLatin1String("no such column"))
             || t.contains(QLatin1String("has no column named")) || t.contains(QLatin1String("table unknown"))
             || t.contains(QLatin1String("column unknown")))
        tipo = EBancoDados::TTipo::Ausente;
    // SQLite: 5 BUSY and 6 LOCKED with their extended codes; Firebird: -913
    // deadlock or update conflict, -901 lock conflict
    else if (codigo == QLatin1String("5") || codigo == QLatin1String("6") || codigo == QLatin1String("261")
             || codigo == QLatin1String("517") || codigo == QLatin1String("773") || codigo == QLatin1String("262")
             || codigo == QLatin1String("-913") || t.contains(QLatin1String("database is locked"))
             || t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("update conflicts with concurrent update"))
             // a write cancelled between two workstations waiting on each other
             || t.contains(QLatin1String("operation was cancelled")))
        tipo = EBancoDados::TTipo::Ocupado;
    // SQLite: 275 CHECK, 1299 NOT NULL, 1811 a trigger's RAISE, 3091 a
    // value of the wrong type; Firebird: -297 check, -625 a column's
    // validation (not null), -836 a trigger's exception, -802 with a text
    // too long or a number out of range (not a division by zero)
    else if (codigo == QLatin1String("275") || codigo == QLatin1String("1299") || codigo == QLatin1String("1811")
             || codigo == QLatin1String("3091") || codigo == QLatin1String("-297") || codigo == QLatin1String("-625")
             || codigo == QLatin1String("-836")
             || (codigo == QLatin1String("-802")
                 && (t.contains(QLatin1String("truncation")) || t.contains(QLatin1String("out of range")))))
        tipo = EBancoDados::TTipo::Recusado;
    // SQLite: 13 FULL; 11 CORRUPT and 26 NOTADB; 10 IOERR (a read or a
    // write of the file the disk or the network failed), with their
    // extended codes
    else if (const int n = codigo.toInt(); n > 0 && (n & 0xff) == 13)
        tipo = EBancoDados::TTipo::SemEspaco;
    else if (n > 0 && ((n & 0xff) == 11 || (n & 0xff) == 26))
        tipo = EBancoDados::TTipo::Danificado;
    else if (n > 0 && (n & 0xff) == 10)
        tipo = EBancoDados::TTipo::EntradaSaida;
    if (tipo == EBancoDados::TTipo::Ausente) {
        EBancoDados e(tipo, codigo.isEmpty() ? QStringLiteral("0") : codigo, texto, comando,
                      DescreveAusente(texto, comando, local));
        e.DefineLocal(local);
        return e;
    }
    EBancoDados e(tipo, codigo.isEmpty() ? QStringLiteral("0") : codigo, texto, comando);
    e.DefineLocal(local);
    return e;
}

QString DescreveAusente(const QString &textoMotor, const QString &comando, const QString &local)
{
    // the name after the engine's words (on a server, each line of its text
    // begins with "-"), without a table's alias before it
    static const QRegularExpression tabelaRe(
        QStringLiteral("(?:no such table:|table unknown)[\\s-]*(?:[A-Za-z_][A-Za-z0-9_$]*\\.)?\"?([A-Za-z_][A-Za-z0-9_$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression colunaRe(
        QStringLiteral("(?:no such column:|has no column named|column unknown)[\\s-]*(?:[A-Za-z_][A-Za-z0-9_$]*\\.)?\"?"
                       "([A-Za-z_][A-Za-z0-9_$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString naBase = QStringLiteral("na base de dados") + (local.isEmpty() ? QString() : QLatin1Char(' ') + local);
    const QString remedio = QStringLiteral(": a base de dados está incompleta ou danificada. Restaure uma cópia de "
                                           "segurança em Ferramentas › Backup/Restore (Avançada, Simplificada ou ZIP).");
    if (const QRegularExpressionMatch m = tabelaRe.match(textoMotor); m.hasMatch()) {
        const TTabelaEsquema *t = TabelaEsquema(m.captured(1));
        return QStringLiteral("A tabela %1 não existe %2").arg(t ? t->nome() : m.captured(1), naBase) + remedio;
    }
    if (const QRegularExpressionMatch m = colunaRe.match(textoMotor); m.hasMatch()) {
        // the table of the registry, among those the statement names, that
        // has a column of that name (when only one has)
        static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
        QString coluna = m.captured(1), tabela;
        int achadas = 0;
        QSet<QString> vistas;
        for (auto it = palavra.globalMatch(comando); it.hasNext();) {
            const TTabelaEsquema *t = TabelaEsquema(it.next().captured(0));
            if (!t || vistas.contains(t->nome()))
                continue;
            vistas.insert(t->nome());
            if (const TColunaEsquema *c = t->coluna(coluna)) {
                coluna = c->nome();
                tabela = t->nome();
                ++achadas;
            }
        }
        return QStringLiteral("A coluna %1%2 não existe %3")
                   .arg(coluna, achadas == 1 ? QStringLiteral(" da tabela ") + tabela : QString(), naBase) +
               remedio;
    }
    return MensagemErroBanco(EBancoDados::TTipo::Ausente, QString());
}

static QString textoData(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QVariant ValorParaBanco(TMotor motor, const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return valor;
    switch (valor.metaType().id()) {
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        if (!d.isValid())
            return QVariant();
        return motor == TMotor::SQLite ? QVariant(textoData(d)) : QVariant(d);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        if (!dt.isValid())
            return QVariant();
        if (motor == TMotor::Firebird)
            return dt;
        if (dt.time() == QTime(0, 0))
            return textoData(dt.date());
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    default:
        return valor;
    }
}

QString SubstituiParametrosNulos(const QString &sql, QVariantList &parametros)
{
    QString r;
    r.reserve(sql.size() + 16);
    QVariantList restantes;
    int k = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype fim = sql.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? sql.size() : fim + 1;
            r += QStringView(sql).mid(i, ate - i);
            i = ate - 1;
        } else if (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
            if (fim < 0)
                fim = sql.size();
            r += QStringView(sql).mid(i, fim - i);
            i = fim - 1;
        } else if (c == QLatin1Char('/') && sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype ate = fim < 0 ? sql.size() : fim + 2;
            r += QStringView(sql).mid(i, ate - i);
            i = ate - 1;
        } else if (c == QLatin1Char('?')) {
            const QVariant v = parametros.value(k++);
            if (!v.isValid() || v.isNull()) {
                r += QLatin1String("NULL");
            } else {
                r += c;
                restantes << v;
            }
        } else {
            r += c;
        }
    }
    parametros = restantes;
    return r;
}

QDate DataDeValor(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return QDate();
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate();
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString s = valor.toString().trimmed();
    // the two forms the engines give, read without the general date parser
    // (rate tables are read row by row in every run)
    const auto digitos = [&s](int de, int n) {
        int v = 0;
        for (int i = de; i < de + n; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    if (s.size() >= 10) {
        if (s[4] == u'-' && s[7] == u'-' && (s.size() == 10 || s[10] == u'T' || s[10] == u' ')) {
            const int a = digitos(0, 4), m = digitos(5, 2), d = digitos(8, 2);
            if (a >= 0 && m >= 0 && d >= 0)
                return QDate(a, m, d);
        } else if (s[2] == u'/' && s[5] == u'/' && (s.size() == 10 || s[10] == u' ')) {
            const int d = digitos(0, 2), m = digitos(3, 2), a = digitos(6, 4);
            if (a >= 0 && m >= 0 && d >= 0)
                return QDate(a, m, d);
        }
    }
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

static const QLocale &brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

double NumeroDeValor(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return 0;
    switch (valor.metaType().id()) {
    case QMetaType::QString: {
        const QString s = valor.toString().trimmed();
        // program texts carry a decimal comma; a text without one is read as C
        bool ok = false;
        const double d = s.contains(',') ? brasil().toDouble(s, &ok) : s.toDouble(&ok);
        return ok ? d : 0;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return 0;
    default:
        return valor.toDouble();
    }
}

QVariant ValorDoBanco(const QVariant &valor, TTipoColuna tipo)
{
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    switch (tipo) {
    case TTipoColuna::Date: {
        const QDate d = DataDeValor(valor);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case TTipoColuna::Money:
    case TTipoColuna::Number:
        return NumeroDeValor(valor);
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        return static_cast<int>(std::llround(NumeroDeValor(valor)));
    case TTipoColuna::Alpha:
        return valor.toString();
    }
    return valor;
}

static QString numeroTexto(double v)
{
    QString s = QString::number(v, 'g', 15);
    s.replace('.', ',');
    return s;
}

QString TextoDeValor(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numeroTexto(valor.toDouble());
    case QMetaType::QDate:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QString: {
        // dates are stored as ISO text on SQLite
        static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}:\\d{2}(?::\\d{2})?))?$"));
        const QString s = valor.toString();
        if (s.size() >= 10 && s.size() <= 19 && s.at(4) == '-') {
            const auto m = iso.match(s);
            if (m.hasMatch()) {
                QString r = m.captured(3) + '/' + m.captured(2) + '/' + m.captured(1);
                const QString hora = m.captured(4);
                if (!hora.isEmpty() && hora != QLatin1String("00:00") && hora != QLatin1String("00:00:00"))
                    r += ' ' + (hora.size() == 5 ? hora + QStringLiteral(":00") : hora);
                return r;
            }
        }
        return s;
    }
    default:
        return valor.toString();
    }
}

bool EhIdentificador(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(s).hasMatch();
}

QString SemExtensao(const QString &tabela)
{
    QString t = tabela.trimmed();
    const int ponto = t.indexOf('.');
    if (ponto >= 0)
        t.truncate(ponto);
    return t;
}

QStringList ItensDaLista(const QString &s)
{
    QStringList r;
    int profundidade = 0, de = 0;
    QChar aspa;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspa = c;
        } else if (c == QLatin1Char('(')) {
            ++profundidade;
        } else if (c == QLatin1Char(')')) {
            --profundidade;
        } else if (c == QLatin1Char(',') && profundidade == 0) {
            r << s.mid(de, i - de).trimmed();
            de = i + 1;
        }
    }
    r << s.mid(de).trimmed();
    return r;
}

QStringList SeparaComandos(const QString &script)
{
    QStringList r;
    QString atual;
    bool emTexto = false;
    for (QChar c : script) {
        if (c == '\'')
            emTexto = !emTexto; // a doubled quote toggles twice
        if (c == ';' && !emTexto) {
            if (!atual.trimmed().isEmpty())
                r << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    if (!atual.trimmed().isEmpty())
        r << atual.trimmed();
    return r;
}

namespace kvsql {

QString DiferencaDias(TMotor motor, const QString &ate, const QString &de)
{
    if (motor == TMotor::Firebird)
        return QStringLiteral("DATEDIFF(DAY FROM CAST(%1 AS DATE) TO CAST(%2 AS DATE))").arg(de, ate);
    return QStringLiteral("CAST(julianday(%1) - julianday(%2) AS INTEGER)").arg(ate, de);
}

QString AnoDe(TMotor motor, const QString &data)
{
    if (motor == TMotor::Firebird)
        return QStringLiteral("EXTRACT(YEAR FROM %1)").arg(data);
    return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(data);
}

QString MesDe(TMotor motor, const QString &data)
{
    if (motor == TMotor::Firebird)
        return QStringLiteral("EXTRACT(MONTH FROM %1)").arg(data);
    return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(data);
}

QString PrimeirasLinhas(TMotor motor, int n)
{
    return motor == TMotor::Firebird ? QStringLiteral(" ROWS %1").arg(n) : QStringLiteral(" LIMIT %1").arg(n);
}

QString TravaLinhas(TMotor motor)
{
    return motor == TMotor::Firebird ? QStringLiteral(" WITH LOCK") : QString();
}

QString InsereOuAtualiza(TMotor motor, const QString &tabela, const QStringList &colunas, const QStringList &chave)
{
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    if (motor == TMotor::Firebird)
        return QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")),
                 chave.join(QStringLiteral(", ")));
    QStringList sets;
    for (const QString &c : colunas) {
        bool ehChave = false;
        for (const QString &k : chave)
            ehChave = ehChave || k.compare(c, Qt::CaseInsensitive) == 0;
        if (!ehChave)
            sets << c + QStringLiteral(" = excluded.") + c;
    }
    QString r = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO ")
                    .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")),
                         chave.join(QStringLiteral(", ")));
    r += sets.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + sets.join(QStringLiteral(", "));
    return r;
}

} // namespace kvsql
