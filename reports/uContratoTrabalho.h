#pragma once
// The adjustable employment contract of an employee: the values taken from
// his row and his employer's, the plain text file (Windows-1252, CR LF) and
// the filled template. The template is an RTF document beside the program,
// "ContratoPadrao.rtf", holding fifteen placeholders ("<nome_empregador>" ...);
// our code replaces each with its value escaped for RTF and writes
// "Contrato_<name>.rtf". No widget here.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TfdmKelvaran;

inline constexpr const char *EXTENSAO_CONTRATO_MODELO = ".rtf";
inline constexpr const char *EXTENSAO_CONTRATO_TEXTO = ".txt";
inline constexpr const char *MODELO_CONTRATO = "ContratoPadrao.rtf";

struct TPessoaContrato
{
    QString Nome, CPF, Sexo, EstCivil, Logradouro, Bairro, Cidade, Estado;
};

struct TDadosContrato
{
    TPessoaContrato Empregador, Empregado;
    QString NIT, CTPS, Funcao, DiaRepouso, CargaHoraria;
    QDate Admissao;
    int Prazo = 0, Prorrogacao = 0;
    double Salario = 0, AliqValeTrans = 0, AliqMoradia = 0;
};

// The rows of the employee and his employer; the salary valid at admission
// (salary history) when `salarioAdmissao`, else the current one. Raises
// "Não há dados disponíveis para criar o contrato!" without such an employee.
TDadosContrato LeDadosContrato(TfdmKelvaran &dm, int matricula, bool salarioAdmissao);

// "aos domingos", "às segundas-feiras" ...; another value lower-cased.
QString FraseRepouso(const QString &dia);
// The term sentence of the template.
QString FrasePrazo(const TDadosContrato &d);
// The fifteen placeholders and their values, in the order they are replaced.
QList<QPair<QString, QString>> ValoresModelo(const TDadosContrato &d);
// The lines of the text file.
QStringList LinhasContratoTexto(const TDadosContrato &d);

// "Contrato_" + the name without accents, blanks as "_", keeping only
// letters, digits, "_", "-" and "." (no ".." and no leading "."), + extension.
QString NomeArquivoContrato(const QString &nome, const QString &extensao);
// The file inside `pasta` for a typed name: the name passes the same filter,
// so it never leaves the folder; "" for a name left empty.
QString CaminhoContrato(const QString &pasta, const QString &nome);

// A text as RTF: "\", "{" and "}" escaped, characters above 127 as \uN?,
// line breaks as \line.
QString EscapaRtf(const QString &texto);
// The template with every occurrence of each placeholder replaced by its
// value escaped.
QString PreencheModelo(const QString &modelo, const QList<QPair<QString, QString>> &valores);

// Writes the files (temporary name, then renamed); a failure raises EKelvaran.
void GravaContratoTexto(const QString &arquivo, const TDadosContrato &d);
void GravaContratoModelo(const QString &arquivoModelo, const QString &arquivo, const TDadosContrato &d);
