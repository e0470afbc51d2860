#include "kvIni.h"
#include "kvArquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>

#include <atomic>

#include <sys/stat.h>

namespace {
bool mesmo(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Settings files this program wrote: every reading kept before is stale.
std::atomic<quint64> gravacoes{0};

// What tells a file's content changed: its identity, size and time of change
// (all zero when it is not there).
struct TEstadoArquivo
{
    dev_t Dispositivo = 0;
    ino_t Inode = 0;
    off_t Tamanho = 0;
    timespec Mudanca{};
    bool operator==(const TEstadoArquivo &o) const
    {
        return Dispositivo == o.Dispositivo && Inode == o.Inode && Tamanho == o.Tamanho &&
               Mudanca.tv_sec == o.Mudanca.tv_sec && Mudanca.tv_nsec == o.Mudanca.tv_nsec;
    }
};
TEstadoArquivo estado(const QString &arquivo)
{
    struct stat st{};
    if (::stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// A file as read: its state then, the program's writes counted then, its lines.
struct TArquivoLido
{
    TEstadoArquivo Estado;
    quint64 Gravacoes = 0;
    TIniFile Ini{QString()};
};

// The readings on this thread: how many scopes live, the number of the
// outermost one, and the files read in it.
struct TLeituraUnica
{
    int Escopos = 0;
    quint64 Numero = 0;
    QHash<QString, TArquivoLido> Arquivos;
};
thread_local TLeituraUnica leitura;
std::atomic<quint64> leituras{0};
} // namespace

TLeituraUnicaIni::TLeituraUnicaIni()
{
    if (leitura.Escopos++ == 0)
        leitura.Numero = ++leituras;
}

TLeituraUnicaIni::~TLeituraUnicaIni()
{
    if (--leitura.Escopos == 0) {
        leitura.Numero = 0;
        leitura.Arquivos.clear();
    }
}

TMarcaLeituraIni MarcaLeituraIni()
{
    return {leitura.Numero, gravacoes.load()};
}

TIniFile::TIniFile(const QString &fileName) : prvFileName(fileName)
{
    if (leitura.Escopos == 0) {
        le();
        return;
    }
    // the lines read before, while the file is as it was then (one the
    // program or another wrote since is read again: a write here never
    // puts back what was read before another's)
    const quint64 escritas = gravacoes.load();
    const TEstadoArquivo agora = estado(fileName);
    const auto it = leitura.Arquivos.constFind(fileName);
    if (it != leitura.Arquivos.constEnd() && it->Gravacoes == escritas && it->Estado == agora) {
        prvCabecalho = it->Ini.prvCabecalho;
        prvSecoes = it->Ini.prvSecoes;
        prvLoaded = it->Ini.prvLoaded;
        return;
    }
    le();
    leitura.Arquivos.insert(fileName, {agora, escritas, *this});
}

void TIniFile::le()
{
    QFile f(prvFileName);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        prvLoaded = false;
        return;
    }
    parse(QString::fromUtf8(f.readAll()));
}

void TIniFile::parse(const QString &text)
{
    const QStringList linhas = text.split('\n');
    Secao *atual = nullptr;
    for (int i = 0; i < linhas.size(); ++i) {
        QString l = linhas[i];
        if (l.endsWith('\r'))
            l.chop(1);
        if (i == linhas.size() - 1 && l.isEmpty())
            break;
        const QString t = l.trimmed();
        if (t.startsWith('[') && t.contains(']')) {
            const QString nome = t.mid(1, t.indexOf(']') - 1).trimmed();
            atual = acha(nome);
            if (!atual) {
                prvSecoes.push_back({nome, {}});
                atual = &prvSecoes.back();
            } else if (!prvSecoesRepetidas.contains(atual->nome, Qt::CaseInsensitive)) {
                prvSecoesRepetidas << atual->nome;
            }
            continue;
        }
        Linha linha;
        const int eq = l.indexOf('=');
        if (!t.isEmpty() && !t.startsWith(';') && eq > 0 && !l.left(eq).trimmed().isEmpty()) {
            linha.chave = l.left(eq).trimmed();
            linha.valor = l.mid(eq + 1).trimmed();
        } else {
            linha.bruta = l;
        }
        if (atual) {
            // a repeated key keeps its first value, as Windows reads it;
            // the later line is kept as written (read as no key)
            if (!linha.chave.isEmpty()) {
                for (const auto &x : atual->linhas)
                    if (!x.chave.isEmpty() && mesmo(x.chave, linha.chave)) {
                        prvChavesRepetidas.push_back({atual->nome, x.chave, x.valor, linha.valor});
                        linha = Linha{QString(), QString(), l};
                        break;
                    }
            }
            atual->linhas.push_back(linha);
        } else {
            prvCabecalho.push_back(linha);
        }
    }
}

TIniFile::Secao *TIniFile::acha(const QString &section)
{
    for (auto &s : prvSecoes)
        if (mesmo(s.nome, section))
            return &s;
    return nullptr;
}

const TIniFile::Secao *TIniFile::acha(const QString &section) const
{
    for (const auto &s : prvSecoes)
        if (mesmo(s.nome, section))
            return &s;
    return nullptr;
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    if (const Secao *s = acha(section))
        for (const auto &l : s->linhas)
            if (!l.chave.isEmpty() && mesmo(l.chave, key))
                return l.valor.size() > TAMANHO_MAXIMO_VALOR_INI ? def : l.valor;
    return def;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    bool ok = false;
    QString v = ReadString(section, key, QString()).trimmed();
    int r = v.startsWith("0x", Qt::CaseInsensitive) ? v.mid(2).toInt(&ok, 16) : v.toInt(&ok);
    return ok ? r : def;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    Secao *s = acha(section);
    if (!s) {
        prvSecoes.push_back({section, {}});
        s = &prvSecoes.back();
    }
    for (auto &l : s->linhas)
        if (!l.chave.isEmpty() && mesmo(l.chave, key)) {
            if (l.valor != value) {
                l.valor = value;
                prvModified = true;
            }
            return;
        }
    // new keys go after the section's last key, before trailing blank lines
    auto pos = s->linhas.end();
    while (pos != s->linhas.begin() && (pos - 1)->chave.isEmpty() && (pos - 1)->bruta.trimmed().isEmpty())
        --pos;
    s->linhas.insert(pos, Linha{key, value, QString()});
    prvModified = true;
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const QString &section) const
{
    return acha(section) != nullptr;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
    if (const Secao *s = acha(section))
        for (const auto &l : s->linhas)
            if (!l.chave.isEmpty() && mesmo(l.chave, key))
                return true;
    return false;
}

QStringList TIniFile::ReadSections() const
{
    QStringList r;
    for (const auto &s : prvSecoes)
        r << s.nome;
    return r;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    QStringList r;
    if (const Secao *s = acha(section))
        for (const auto &l : s->linhas)
            if (!l.chave.isEmpty())
                r << l.chave;
    return r;
}

QStringList TIniFile::ReadSectionValues(const QString &section) const
{
    QStringList r;
    if (const Secao *s = acha(section))
        for (const auto &l : s->linhas)
            if (!l.chave.isEmpty())
                r << l.chave + '=' + l.valor;
    return r;
}

void TIniFile::DeleteKey(const QString &section, const QString &key)
{
    if (Secao *s = acha(section))
        for (auto it = s->linhas.begin(); it != s->linhas.end(); ++it)
            if (!it->chave.isEmpty() && mesmo(it->chave, key)) {
                s->linhas.erase(it);
                prvModified = true;
                return;
            }
}

void TIniFile::EraseSection(const QString &section)
{
    for (auto it = prvSecoes.begin(); it != prvSecoes.end(); ++it)
        if (mesmo(it->nome, section)) {
            prvSecoes.erase(it);
            prvModified = true;
            return;
        }
}

QString TIniFile::Text() const
{
    QString out;
    auto escreve = [&out](const Linha &l) {
        out += l.chave.isEmpty() ? l.bruta : l.chave + '=' + l.valor;
        out += "\n";
    };
    for (const auto &l : prvCabecalho)
        escreve(l);
    for (const auto &s : prvSecoes) {
        out += '[' + s.nome + "]\n";
        for (const auto &l : s.linhas)
            escreve(l);
    }
    return out;
}

bool TIniFile::UpdateFile()
{
    if (!prvModified)
        return true;
    if (!prvLoaded) {
        // never overwrite a file we could not read
        prvFalha = QStringLiteral("o arquivo existente não pôde ser lido e não foi gravado por cima.");
        return false;
    }
    prvFalha.clear();
    // what was read of any settings file is read again
    ++gravacoes;
    const QFileInfo fi(prvFileName);
    QDir().mkpath(fi.absolutePath()); // a folder that cannot be made is told by the writing
    prvFalha = GravaArquivoInteiro(prvFileName, Text().toUtf8());
    if (!prvFalha.isEmpty())
        return false;
    prvModified = false;
    return true;
}

QString AvisoSecoesRepetidas(const QString &arquivo)
{
    const TIniFile ini(arquivo);
    if (ini.SecoesRepetidas().isEmpty())
        return QString();
    QStringList secoes, ignorados;
    for (const QString &s : ini.SecoesRepetidas())
        secoes << QLatin1Char('[') + s + QLatin1Char(']');
    for (const TIniFile::TRepeticao &r : ini.ChavesRepetidas())
        ignorados << QStringLiteral("[%1] %2=%3 (não %2=%4)").arg(r.Secao, r.Chave, r.Valor, r.Ignorado);
    QString texto = QStringLiteral("O arquivo de configurações %1 tem %2 mais de uma vez. O programa lê as chaves de "
                                   "todas as repetições como uma seção só.")
                        .arg(QDir::toNativeSeparators(arquivo),
                             secoes.size() == 1 ? QStringLiteral("a seção ") + secoes.first()
                                                : QStringLiteral("as seções ") + secoes.join(QStringLiteral(", ")));
    if (!ignorados.isEmpty())
        texto += QStringLiteral(" De uma chave escrita mais de uma vez vale o primeiro valor:\n") +
                 ignorados.join(QLatin1Char('\n')) +
                 QStringLiteral("\nAs linhas repetidas ficam no arquivo como estão; corrija-o se o valor que vale "
                                "não é o desejado.");
    return texto;
}
