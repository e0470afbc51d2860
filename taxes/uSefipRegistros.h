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
    QString CPF; // GRRF record 40
    // SEFIP: the address and its change flag (record 14)
    QString Logradouro, Bairro, Cidade, Estado, CEP;
    bool AlteracaoEndereco = false;
    // GRRF: the worker's data of record 40
    QString Sexo, GrauInstrucao;
    double CargaHorariaSemanal = 0; // 0 when not stated
    double PensaoAlim = 0;
};

namespace sefip {

// ---- fitting rules ------------------------------------------------------------
// The layout takes in its text fields only the letters, the digits and
// single blanks, and in its numeric fields only digits, zero-filled on the
// left. A value that cannot be written in its field raises EKelvaran naming
// the field and whose value it is (`quem`: the employee's or employer's name,
// or "o responsável pelo Conectividade Social"), so nothing is assembled.

// Whose are the responsible person's fields, in the messages.
inline constexpr const char *QUEM_RESPONSAVEL = "o responsável pelo Conectividade Social";
// Raises "Campo <campo> inválido para <quem>: "<valor>"! O arquivo aceita
// nele <aceita>. ...".
[[noreturn]] void CampoInvalido(const QString &campo, const QString &quem, const QString &valor,
                                const QString &aceita);
// The character repeated to the width.
QString Brancos(int largura);
QString Zeros(int largura);
// LimpaTexto, every run of blanks reduced to one, cut, trimmed, padded right.
QString Texto(const QString &valor, int largura);
// LimpaTexto, AbreviaNome, the points of the initials dropped, runs of
// blanks reduced, trimmed, cut, padded right: one name gives one text in
// every record of the same width ("Ana B S O C Mendes").
QString Nome(const QString &valor, int largura);
// A number written as text (CEP, PIS, CPF): the blanks, points,
// hyphens and slashes of its mask dropped, then only digits, at most `largura`
// of them, zero-filled on the left; an empty value gives zeros.
QString Numero(const QString &valor, int largura, const QString &campo, const QString &quem);
// The state code upper-cased; a code other than the 27 units' raises.
QString UF(const QString &valor, const QString &quem);
// Only the digits, zero-filled on the left to 14, the first 14 kept.
QString Digitos(const QString &valor);
// The area code zero-filled to 3 and the number to 9; the first 12 kept,
// right-aligned with blanks.
QString Telefone(const QString &ddd, const QString &numero);
// The address as typed, trimmed, cut to 60, padded; control characters
// (a line break stored in the column) become blanks so the line stays whole.
QString Email(const QString &valor);
// The PIS/PASEP (or NIT) as a number of 11 digits.
QString PIS(const QString &valor, const QString &quem);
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
// Number (7) and series (5) of the work booklet; a part that is not all
// digits raises.
std::pair<QString, QString> CTPS(const QString &texto, const QString &quem);
// The movement code of a termination motive ("02 - ..." -> "I4"); empty when
// the motive has none.
QString CodigoMovimentoRescisao(const QString &motivo);

// ---- fields both files share ------------------------------------------------------
// "1", "2" or "3", the first character of the type box's text.
QString TipoInscricao(const QString &texto);
// Record 00 from the inscription type to the e-mail (positions 55-291).
QString CamposResponsavel(const TResponsavelConectividade &r);
// Record 10 from the employer's name to its telephone (positions 54-205).
QString CamposEmpregador(const TEmpregadorArquivo &e);
// The employee records after their type: "2", the employer's CEI, the
// tomador fields given, the PIS, the admission date, "06" and the name.
QString CamposTrabalhador(const QString &cei, const QString &tomador, const TEmpregadoArquivo &e);

// A record assembled field by field; closing it adds the "*" and checks
// the width.
class TLinha
{
public:
    TLinha &operator<<(const QString &campo)
    {
        prvTexto += campo;
        return *this;
    }
    TLinha &operator<<(const char *campo)
    {
        prvTexto += QLatin1String(campo);
        return *this;
    }
    QString Fecha();

private:
    QString prvTexto;
};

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
// `baseDecimoRescisao`: the INSS base of the 13th salary paid in a
// termination of the month (positions 232-246; 0 in other months).
QString MontaRegistro30(const QString &cei, const TEmpregadoArquivo &e, double remuneracaoFGTS, double decimo,
                        double baseDecimoRescisao);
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
