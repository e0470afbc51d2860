#pragma once
// Ini files with Windows semantics: sections and keys compared without case,
// values kept as text with nothing escaped, the order of sections, keys and
// comment lines kept when the file is written back. The whole file is read
// when the object is made; writes change the copy in memory and UpdateFile
// writes it back through a temporary file, so a failure never leaves half a
// file behind. Inside a TLeituraUnicaIni the file is read from disk once.
#include <QString>
#include <QStringList>
#include <vector>

// Longest value a setting may hold (a path, an address, a list).
inline constexpr int TAMANHO_MAXIMO_VALOR_INI = 32768;

// While one lives on a thread (a command of a screen, a run), the settings
// files read there are read from disk once: a later TIniFile of the same
// file takes the lines read first while the file is unchanged on disk and
// this program wrote no settings file (UpdateFile). What depends on the
// settings alone (LeConfiguracoes, the program folder's test) is worked out
// once, and again after this program writes a settings file
// (MarcaLeituraIni). Scopes nest; the outermost one ends the reading.
class TLeituraUnicaIni
{
public:
    TLeituraUnicaIni();
    ~TLeituraUnicaIni();
    TLeituraUnicaIni(const TLeituraUnicaIni &) = delete;
    TLeituraUnicaIni &operator=(const TLeituraUnicaIni &) = delete;
};
// The reading a TLeituraUnicaIni opened on this thread and the settings
// files written so far: what was worked out under an equal mark still
// holds. Without a scope on the thread the mark is not valid.
struct TMarcaLeituraIni
{
    quint64 Escopo = 0, Gravacoes = 0;
    bool Valida() const { return Escopo != 0; }
    bool operator==(const TMarcaLeituraIni &) const = default;
};
TMarcaLeituraIni MarcaLeituraIni();

class TIniFile
{
public:
    explicit TIniFile(const QString &fileName);

    const QString &FileName() const { return prvFileName; }
    // False when the file existed but could not be read.
    bool Loaded() const { return prvLoaded; }

    // A value longer than TAMANHO_MAXIMO_VALOR_INI is no value this program
    // writes: it reads as absent (the default).
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, int value);
    void WriteBool(const QString &section, const QString &key, bool value);

    bool SectionExists(const QString &section) const;
    bool ValueExists(const QString &section, const QString &key) const;
    QStringList ReadSections() const;
    QStringList ReadSection(const QString &section) const;       // key names
    QStringList ReadSectionValues(const QString &section) const; // "key=value"
    void DeleteKey(const QString &section, const QString &key);
    void EraseSection(const QString &section);

    bool Modified() const { return prvModified; }
    // Writes the file (UTF-8) when anything changed; false on failure.
    bool UpdateFile();
    // Why the last UpdateFile failed, as the user reads it after "Não foi
    // possível gravar o arquivo …: " (see DescreveFalhaGravacao); empty
    // after one that wrote.
    const QString &Falha() const { return prvFalha; }
    // The file's text as it would be written.
    QString Text() const;

    // A section written more than once is read as one (its keys gathered in
    // the first); of a key given twice the first value is the one read, as
    // Windows reads it, and the later line stays in the file as it was
    // written, never dropped when the file is written back. The sections
    // read more than once, and each later value not read ("DiasBackup=7").
    struct TRepeticao
    {
        QString Secao, Chave, Valor, Ignorado;
    };
    const QStringList &SecoesRepetidas() const { return prvSecoesRepetidas; }
    const std::vector<TRepeticao> &ChavesRepetidas() const { return prvChavesRepetidas; }

private:
    struct Linha
    {
        QString chave; // empty for comments and blank lines
        QString valor;
        QString bruta; // the line as read, for comments
    };
    struct Secao
    {
        QString nome;
        std::vector<Linha> linhas;
    };
    Secao *acha(const QString &section);
    const Secao *acha(const QString &section) const;
    void le();
    void parse(const QString &text);

    QString prvFileName;
    std::vector<Linha> prvCabecalho; // lines before the first section
    std::vector<Secao> prvSecoes;
    bool prvLoaded = true;
    bool prvModified = false;
    QString prvFalha;
    QStringList prvSecoesRepetidas;
    std::vector<TRepeticao> prvChavesRepetidas;
};

// What the start tells of a settings file with a section written more than
// once (empty when it has none): the sections, and the values of keys given
// twice that are not the ones read.
QString AvisoSecoesRepetidas(const QString &arquivo);
