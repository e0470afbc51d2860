#pragma once
// The fixed-width records of the SEFIP and GRRF files for the government's
// FGTS software: every line is 360 characters with "*" at position 360,
// fields fitted to their widths by the rules below (texts cleaned of accents
// and symbols, names abbreviated, numbers zero-filled), written as
// Windows-1252 text with CR LF. No widgets here: the generation screens
// gather the values, these routines build the lines and write the file.
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>

// Width of every record.
inline constexpr int TAMANHO_REGISTRO_SEFIP = 360;

// The person responsible for the delivery (accountant or employer), as the
// screens hold it and the settings keep it.
struct TResponsavelConectividade
{
    QString TipoInscricao; // the text of the type box, "1 - CNPJ", "2 - CEI" or "3 - CPF"
    QString NumeroInscricao, RazaoSocial, NomeContato, DDD, Telefone, Logradouro, Bairro, Cidade, UF, CEP, Email;
};

// The employer row the records 10 take.
struct TEmpregadorArquivo
{
    int Codigo = 0;
    QString Nome, Logradouro, Bairro, Cidade, Estado, CEP, Telefone, Email, DDD, CEI;
};

// One row of the employee lists of both screens.
struct TEmpregadoArquivo
{
    int Matricula = 0;
    QDate DtFGTS, DtDemissao, DtAdmissao, DtNascimento;
    QString PIS; // PIS_PASEP, or NIT when that is empty
    QString Nome, CTPS;
    // SEFIP: the address and its change flag (record 14)
    QString Logradouro, Bairro, Cidade, Estado, CEP;
    bool AlteracaoEndereco = false;
    // GRRF: the worker's data of record 40
    QString Sexo, GrauInstrucao, CargaHorariaSemanal; // the weekly load as its text ("44", "8,5")
    double PensaoAlim = 0;
};

namespace sefip {

// ---- fitting rules ------------------------------------------------------------
// The character repeated to the width.
QString Brancos(int largura);
QString Zeros(int largura);
// LimpaTexto, pairs of blanks reduced in one pass, cut, trimmed, padded right.
QString Texto(const QString &valor, int largura);
// LimpaTexto, AbreviaNome, pairs of blanks reduced, trimmed, cut, padded right.
QString Nome(const QString &valor, int largura);
// LimpaTexto, trimmed, cut, padded right (CEP, UF).
QString Codigo(const QString &valor, int largura);
// Only the digits, zero-filled on the left to 14, the first 14 kept.
QString Digitos(const QString &valor);
// The area code zero-filled to 3 and the number to 9; the first 12 kept,
// right-aligned with blanks.
QString Telefone(const QString &ddd, const QString &numero);
// The address as typed, trimmed, cut to 60, padded; control characters
// (a line break stored in the column) become blanks so the line stays whole.
QString Email(const QString &valor);
// Trimmed, cut to 11, right-aligned with blanks.
QString PIS(const QString &valor);
// DDMMAAAA. A date the record needs but the employee's register lacks
// raises EKelvaran naming the field and the employee (`quem`): the layout has
// no blank form for it.
QString Data(const QDate &data, const QString &campo, const QString &quem);
// AAAAMM.
QString Competencia(int ano, int mes);
// Two decimals (rounded), the comma removed, zero-filled to 15:
// 1234,5 -> 000000000123450. A negative or too large amount cannot be
// written: it raises EKelvaran naming the item.
QString Valor(double valor, const QString &item);
// Number (7) and series (5) of the work booklet.
std::pair<QString, QString> CTPS(const QString &texto);
// The movement code of a termination motive ("02 - ..." -> "I4"); empty when
// the motive has none.
QString CodigoMovimentoRescisao(const QString &motivo);

// ---- SEFIP records ------------------------------------------------------------------
struct TRecolhimento
{
    int Ano = 0, Mes = 0;
    bool FGTSAtraso = false;
    QDate DtRecFGTS;
    bool GPSAtraso = false;
    QDate DtRecGPS;
    QString CPFFornecedor; // 11 digits, checked before
};
QString MontaRegistro00(const TResponsavelConectividade &r, const TRecolhimento &rec);
QString MontaRegistro10(const TEmpregadorArquivo &e, int ano, int mes);
QString MontaRegistro14(const QString &cei, const TEmpregadoArquivo &e);
QString MontaRegistro30(const QString &cei, const TEmpregadoArquivo &e, double remuneracaoFGTS, double decimo);
QString MontaRegistro32(const QString &cei, const TEmpregadoArquivo &e, const QString &codigo, const QDate &data);
QString MontaRegistro90();

// ---- writing ------------------------------------------------------------------------------
// Writes the lines as Windows-1252 with CR LF through a temporary file that
// replaces `arquivo` only when complete. No line raises EKelvaran and leaves
// an existing file as it was; so does a line that is not a whole record, or
// a failure to write.
void GravaArquivoRegistros(const QString &arquivo, const QStringList &linhas);

// ---- settings ---------------------------------------------------------------------------
// The section of "Kelvaran.ini" that keeps the responsible person and the
// payroll-software supplier's CPF.
inline constexpr const char *SECAO_RESPONSAVEL = "ResponsavelConectividadeSocial";
inline constexpr const char *CHAVE_CPF_FORNECEDOR = "CPFFornecedor";
// The twelve keys (absent keys read empty). Reading or writing leaves the
// settings file readable by its owner only: it holds CPF/CNPJ, phone and e-mail.
TResponsavelConectividade LeResponsavel(const QString &arquivoIni);
bool GravaResponsavel(const QString &arquivoIni, const TResponsavelConectividade &r);
// The supplier's CPF as stored (trimmed).
QString LeCPFFornecedor(const QString &arquivoIni);
bool GravaCPFFornecedor(const QString &arquivoIni, const QString &cpf);
// 11 digits (a mask is allowed) with valid check digits, not all alike.
bool CPFFornecedorValido(const QString &cpf);
// The 11 digits of a valid supplier CPF; raises EKelvaran with the message
// that says where to set it otherwise.
QString ExigeCPFFornecedor(const QString &arquivoIni);
inline constexpr const char *MENSAGEM_CPF_FORNECEDOR =
    "CPF do fornecedor do programa de folha não informado ou inválido! Informe-o no campo \"CPF do "
    "fornecedor do programa\" do quadro do responsável e clique em \"Salvar dados\".";

} // namespace sefip
