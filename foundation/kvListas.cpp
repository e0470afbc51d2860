#include "foundation/kvListas.h"

#include "foundation/kvNumeros.h"

#include <QComboBox>
#include <QRegularExpression>

namespace {

const char *const ESTADOS_CIVIS = "Solteiro#Solteira#Casado#Casada#Separado#Separada#Divorciado#Divorciada#"
                                  "Viúvo#Viúva#União Estável";
const char *const SEXOS = "Masculino#Feminino";
const char *const UFS = "AC#AL#AP#AM#BA#CE#DF#ES#GO#MA#MT#MS#MG#PA#PB#PR#PE#PI#RR#RO#RJ#RN#RS#SC#SP#SE#TO";

const char *const COM_ACENTO = "çàáâãäèéêëìíîïòóôõöùúûüýñÇÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝÑ";
const char *const SEM_ACENTO = "caaaaaeeeeiiiiooooouuuuynCAAAAAEEEEIIIIOOOOOUUUUYN";

const char *const PARTICULAS = "E;I;Y;DI;DE;DA;DAS;DO;DOS;DU;D'";

QStringList lista(const char *itens)
{
    return QString::fromUtf8(itens).split(QLatin1Char('#'));
}

bool carrega(QComboBox *combo, const QStringList &itens, bool maiusculas)
{
    if (!combo)
        return true;
    combo->clear();
    for (const QString &item : itens)
        combo->addItem(maiusculas ? item.toUpper() : item);
    return true;
}

QString digitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

// r = (10 s) mod 11, where 10 counts as 0
int digitoVerificador(const QString &d, const int *pesos, int quantos)
{
    int s = 0;
    for (int i = 0; i < quantos; ++i)
        s += pesos[i] * d.at(i).digitValue();
    const int r = (10 * s) % 11;
    return r == 10 ? 0 : r;
}

bool ehMascara(QChar c)
{
    static const QString caracteres = QStringLiteral("09#LlAaCc");
    return caracteres.contains(c);
}

// An edit mask split into its positions: each is a literal or a position
// the user types into, with the kind of character it takes.
struct TMascara
{
    struct TPosicao
    {
        QChar c;        // the literal, or the position letter of the mask
        bool literal;
    };
    QList<TPosicao> posicoes;
    bool salvaLiterais = true;
    QChar branco = QLatin1Char('_');
};

TMascara leMascara(const QString &mascaraCompleta)
{
    TMascara m;
    QString mascara = mascaraCompleta;
    // the last two fields, when present, are the save flag and the blank
    const qsizetype p2 = mascara.lastIndexOf(QLatin1Char(';'));
    if (p2 > 0) {
        const qsizetype p1 = mascara.lastIndexOf(QLatin1Char(';'), p2 - 1);
        if (p1 > 0 && mascara.at(p1 - 1) != QLatin1Char('\\')) {
            m.salvaLiterais = mascara.mid(p1 + 1, p2 - p1 - 1) != QLatin1String("0");
            if (p2 + 1 < mascara.size())
                m.branco = mascara.at(p2 + 1);
            mascara = mascara.left(p1);
        }
    }
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        if (c == QLatin1Char('!') || c == QLatin1Char('>') || c == QLatin1Char('<'))
            continue; // directives, not positions
        if (c == QLatin1Char('\\') && i + 1 < mascara.size())
            m.posicoes.append({mascara.at(++i), true});
        else
            m.posicoes.append({c, !ehMascara(c)});
    }
    return m;
}

// Whether a character may stand in a position of the given letter.
bool aceita(QChar posicao, QChar c)
{
    switch (posicao.unicode()) {
    case '0':
    case '9': return c.isDigit();
    case '#': return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'L':
    case 'l': return c.isLetter();
    case 'A':
    case 'a': return c.isLetterOrNumber();
    default: return !c.isNull();
    }
}

// Places the characters of the text into the character positions of an
// edit mask ("mask;save literals;blank"), writing the mask's literals
// between them. With literals saved, the text holds the literals at their
// places and is read position by position.
QString aplicaMascara(const QString &mascaraCompleta, const QString &texto)
{
    const TMascara m = leMascara(mascaraCompleta);
    QString r;
    qsizetype t = 0;
    for (const TMascara::TPosicao &p : m.posicoes) {
        if (p.literal) {
            r += p.c;
            if (m.salvaLiterais)
                ++t;
        } else {
            r += t < texto.size() ? texto.at(t) : m.branco;
            ++t;
        }
    }
    return r;
}

// Words of the trimmed text split at blanks, empty words skipped.
QStringList palavras(const QString &texto)
{
    return texto.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Drops the particles (any word found inside the particle list, so single
// letters such as A and O go too); the kept words end with a blank. When no
// word is kept the trimmed text stays, unless it holds a particle.
QString removeParticulas(const QString &texto)
{
    const QString lista = QString::fromLatin1(PARTICULAS);
    QString r;
    for (const QString &p : palavras(texto))
        if (!lista.contains(p.toUpper()))
            r += p + QLatin1Char(' ');
    if (!r.isEmpty())
        return r;
    r = texto.trimmed();
    const QStringList particulas = lista.split(QLatin1Char(';'));
    for (const QString &p : palavras(r))
        if (particulas.contains(p.toUpper()))
            return QString();
    return r;
}

} // namespace

// ---- pick lists -----------------------------------------------------------------------

QStringList ListaEstadoCivil()
{
    return lista(ESTADOS_CIVIS);
}

QStringList ListaSexo()
{
    return lista(SEXOS);
}

QStringList ListaUF()
{
    return lista(UFS);
}

bool CarregaEstadoCivil(QComboBox *combo, bool maiusculas)
{
    return carrega(combo, ListaEstadoCivil(), maiusculas);
}

bool CarregaSexo(QComboBox *combo, bool maiusculas)
{
    return carrega(combo, ListaSexo(), maiusculas);
}

bool CarregaUF(QComboBox *combo, bool maiusculas)
{
    return carrega(combo, ListaUF(), maiusculas);
}

QString ValidaUF(const QString &texto)
{
    const QString t = texto.toUpper();
    return ListaUF().contains(t) ? t : QString();
}

// ---- masks -----------------------------------------------------------------------------

QString MascaraTipo(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("DATA"))
        return QStringLiteral("!99/99/9999;1; ");
    if (t == QLatin1String("CPF"))
        return QStringLiteral("999\\.999\\.999\\-99;0; ");
    if (t == QLatin1String("CNPJ") || t == QLatin1String("CGC"))
        return QStringLiteral("99\\.999\\.999\\/9999\\-00;0; ");
    if (t == QLatin1String("CEP"))
        return QStringLiteral("99999\\-999;0; ");
    if (t == QLatin1String("FONE"))
        return QStringLiteral("9999\\-9999;0; ");
    if (t == QLatin1String("FONE9"))
        return QStringLiteral("99999\\-9999;0; ");
    if (t == QLatin1String("NIT"))
        return QStringLiteral("9\\.999\\.999\\.999\\-0;0; ");
    if (t == QLatin1String("PIS"))
        return QStringLiteral("999\\.99999\\.99\\-0;0; ");
    if (t == QLatin1String("VALOR"))
        return QStringLiteral("#,##0.00");
    return QString();
}

QString FormataMascara(const QString &texto, const QString &tipo)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || tipo.trimmed().isEmpty())
        return QString();
    const QString mascara = MascaraTipo(tipo);
    if (mascara.isEmpty())
        return t;
    return aplicaMascara(mascara, t);
}

QString AplicaMascara(const QString &mascara, const QString &texto)
{
    return aplicaMascara(mascara, texto);
}

QString MascaraEntrada(const QString &mascara)
{
    // the letters of the two mask languages: a required digit is '0' in
    // the screens' masks and '9' in Qt's, an optional one the other way round
    static const QString delphi = QStringLiteral("09#LlAaCc");
    static const QString qt = QStringLiteral("90#AaNnXx");
    static const QString especiais = QStringLiteral("AaNnXx90DdHhBb#><!{}[]\\");
    const TMascara m = leMascara(mascara);
    QString r;
    for (const TMascara::TPosicao &p : m.posicoes) {
        if (!p.literal)
            r += qt.at(delphi.indexOf(p.c));
        else if (especiais.contains(p.c))
            r += QLatin1Char('\\') + p.c;
        else
            r += p.c;
    }
    return r.isEmpty() ? r : r + QLatin1Char(';') + m.branco;
}

QString TextoSemMascara(const QString &mascara, const QString &textoMostrado)
{
    const TMascara m = leMascara(mascara);
    QString r;
    for (qsizetype i = 0; i < m.posicoes.size() && i < textoMostrado.size(); ++i) {
        const QChar c = textoMostrado.at(i);
        if (!m.posicoes[i].literal && c != m.branco && aceita(m.posicoes[i].c, c))
            r += c;
    }
    return r;
}

bool MascaraGuardaLiterais(const QString &mascara)
{
    return leMascara(mascara).salvaLiterais;
}

QString ValorComMascara(const QString &mascara, const QString &valor)
{
    if (mascara.isEmpty() || valor.isEmpty() || MascaraGuardaLiterais(mascara))
        return valor;
    const QString mostrado = aplicaMascara(mascara, valor);
    return TextoSemMascara(mascara, mostrado) == valor ? mostrado : valor;
}

QString FormataCPF(const QString &texto)
{
    const QString d = ZerosNumeros(texto, 11);
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
}

// ---- check digits ------------------------------------------------------------------------

bool ValidaCPF(const QString &texto)
{
    const QString d = digitos(texto);
    if (texto.trimmed().isEmpty() || d.isEmpty())
        return true;
    if (d.size() < 11)
        return false;
    if (d.count(d.at(0)) == d.size())
        return false;
    static const int pesos1[9] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[10] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    if (digitoVerificador(d, pesos1, 9) != d.at(9).digitValue())
        return false;
    return digitoVerificador(d, pesos2, 10) == d.at(10).digitValue();
}

bool ValidaPIS(const QString &texto)
{
    const QString d = digitos(texto);
    if (texto.trimmed().isEmpty() || d.isEmpty())
        return true;
    if (d.size() != 11)
        return false;
    static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += d.at(i).digitValue() * pesos[i];
    int dv = 11 - soma % 11;
    if (dv >= 10)
        dv = 0;
    return dv == d.at(10).digitValue();
}

bool ValidaEmail(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return true;
    static const QRegularExpression forma(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return forma.match(t).hasMatch();
}

bool ValidaCNPJ(const QString &texto)
{
    const QString d = digitos(texto);
    if (texto.trimmed().isEmpty() || d.isEmpty())
        return true;
    if (d.size() < 14)
        return false;
    static const int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    if (digitoVerificador(d, pesos1, 12) != d.at(12).digitValue())
        return false;
    return digitoVerificador(d, pesos2, 13) == d.at(13).digitValue();
}

// ---- name texts ------------------------------------------------------------------------------

QString RemoveAcentos(const QString &texto)
{
    static const QString com = QString::fromUtf8(COM_ACENTO);
    static const QString sem = QString::fromUtf8(SEM_ACENTO);
    QString r = texto.trimmed();
    for (QChar &c : r) {
        const qsizetype i = com.indexOf(c);
        if (i >= 0)
            c = sem.at(i);
    }
    return r.trimmed().isEmpty() ? texto : r;
}

QString LimpaTexto(const QString &texto)
{
    QString r;
    for (const QChar c : RemoveAcentos(texto))
        if (c == QLatin1Char(' ') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            r += c;
    return r;
}

QString NomeProprio(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return QString();
    static const QStringList particulas = {QStringLiteral("DA"), QStringLiteral("DAS"), QStringLiteral("DE"),
                                           QStringLiteral("DI"), QStringLiteral("DO"),  QStringLiteral("DOS"),
                                           QStringLiteral("DU"), QStringLiteral("E"),   QStringLiteral("I")};
    static const QStringList sociedades = {QStringLiteral("S.A."), QStringLiteral("S.A"), QStringLiteral("S/A")};
    QString r;
    // blanks in a row (empty words) are written as one blank
    for (const QString &palavra : nome.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (particulas.contains(palavra))
            r += palavra.toLower();
        else if (sociedades.contains(palavra))
            r += palavra;
        else
            r += palavra.left(1) + palavra.mid(1).toLower();
        r += QLatin1Char(' ');
    }
    if (!r.isEmpty())
        r[0] = r.at(0).toUpper();
    return r.trimmed();
}

QString TituloArquivo(const QString &titulo)
{
    if (titulo.trimmed().isEmpty())
        return QString();
    const QString t = RemoveAcentos(removeParticulas(titulo));
    static const QString separadores = QStringLiteral(" ,.:;");
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i == 0 || separadores.contains(t.at(i - 1)))
            r += t.at(i).toUpper();
        else
            r += t.at(i).toLower();
    }
    // a name may hold any character: the file name keeps letters, digits
    // and "-" alone, so it never names a folder or a character the disk or
    // another system refuses
    return ParteNomeArquivo(r).remove(QLatin1Char('_'));
}

QString ParteNomeArquivo(const QString &texto)
{
    QString r;
    for (const QChar c : RemoveAcentos(texto))
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('-') || c == QLatin1Char('_'))
            r += c;
    // the joins are the caller's: no part begins or ends with one
    qsizetype i = 0, f = r.size();
    while (i < f && (r.at(i) == QLatin1Char('-') || r.at(i) == QLatin1Char('_')))
        ++i;
    while (f > i && (r.at(f - 1) == QLatin1Char('-') || r.at(f - 1) == QLatin1Char('_')))
        --f;
    return r.mid(i, f - i);
}

QString NomeArquivoDados(const QStringList &partes)
{
    QStringList r;
    for (const QString &p : partes)
        if (const QString limpa = ParteNomeArquivo(p); !limpa.isEmpty())
            r << limpa;
    QString nome = r.join(QLatin1Char('_')).left(LIMITE_NOME_DADOS);
    while (nome.endsWith(QLatin1Char('_')) || nome.endsWith(QLatin1Char('-')))
        nome.chop(1);
    return nome;
}

QString TituloArquivoPessoa(const QString &codigo, const QString &nome)
{
    return NomeArquivoDados({codigo, TituloArquivo(nome)});
}

QString AbreviaNome(const QString &nome, int largura)
{
    if (nome.size() <= largura)
        return nome;
    QStringList p = palavras(removeParticulas(nome));
    if (p.size() > 2)
        for (qsizetype i = 1; i < p.size() - 1; ++i)
            p[i] = p.at(i).left(1) + QLatin1Char('.');
    QString r;
    for (const QString &w : p)
        r += w + QLatin1Char(' ');
    return r;
}
