#pragma once
// Brazilian registration vocabulary: pick lists, edit masks, CPF and CNPJ
// check digits, and the shaping of person and firm names.
#include <QString>
#include <QStringList>

class QComboBox;

// ---- pick lists ------------------------------------------------------------------
// The eleven marital statuses, "Solteiro" … "União Estável".
QStringList ListaEstadoCivil();
// "Masculino", "Feminino".
QStringList ListaSexo();
// The 27 federative units, "AC" … "TO".
QStringList ListaUF();
// Clear the combo box and add the list in order (upper-cased when
// `maiusculas`); always true.
bool CarregaEstadoCivil(QComboBox *combo, bool maiusculas);
bool CarregaSexo(QComboBox *combo, bool maiusculas);
bool CarregaUF(QComboBox *combo, bool maiusculas);

// The text upper-cased when it is one of the 27 unit codes, else empty.
QString ValidaUF(const QString &texto);

// ---- masks -------------------------------------------------------------------------
// The edit mask of a kind ("DATA", "CPF", "CNPJ", "CGC", "CEP", "FONE", "FONE9",
// "NIT", "PIS", "VALOR"; any case), e.g. "999\.999\.999\-99;0; "; empty for
// another kind.
QString MascaraTipo(const QString &tipo);
// The trimmed text through the mask of the kind: "12345678909", "CPF" ->
// "123.456.789-09". Empty when the text or the kind is blank; the trimmed
// text unchanged for a kind outside the list.
QString FormataMascara(const QString &texto, const QString &tipo);
// An edit mask as the screens write it ("999\.999\.999\-99;0; ": the
// positions, whether the value keeps the literals, the blank character):
// the value placed in the mask's positions ("52998224725" ->
// "529.982.247-25"); the same positions as the input mask of a Qt line edit
// ("999.999.999-99; " with Qt's own position letters); the characters typed
// into the editable positions of a masked text shown in full (blanks and
// literals dropped, a character of the wrong kind too); and whether the
// value keeps the literals.
QString AplicaMascara(const QString &mascara, const QString &texto);
QString MascaraEntrada(const QString &mascara);
QString TextoSemMascara(const QString &mascara, const QString &textoMostrado);
bool MascaraGuardaLiterais(const QString &mascara);
// A stored value as the lists show it: through a mask that does not keep
// its literals when the value fits it; as stored otherwise (an old value
// typed with its separators, say).
QString ValorComMascara(const QString &mascara, const QString &valor);
// The digits padded with zeros to 11 and grouped as 999.999.999-99.
QString FormataCPF(const QString &texto);
// A CPF as every screen and document shows it, through the mask
// "000.000.000-00;0"; an empty one stays empty.
inline QString TextoCPF(const QString &cpf)
{
    return cpf.trimmed().isEmpty() ? QString() : FormataCPF(cpf);
}
// The same routine under the name the PIS callers use.
inline QString FormataPIS(const QString &texto)
{
    return FormataCPF(texto);
}

// ---- check digits ------------------------------------------------------------------------
// A blank text, or one without any digit (an empty masked field), passes.
// A CPF of one digit repeated ("111.111.111-11") is refused, as the Receita
// Federal refuses it, though its check digits add up.
bool ValidaCPF(const QString &texto);
bool ValidaCNPJ(const QString &texto);
// PIS, PASEP, NIS and NIT share one number of 11 digits and its check digit
// (weights 3 2 9 8 7 6 5 4 3 2, modulo 11; 10 and 11 give 0).
bool ValidaPIS(const QString &texto);
// The shape of an e-mail address: one "@" with a name before it and a domain
// of at least two parts after it, no blank inside. A blank text passes.
bool ValidaEmail(const QString &texto);

// ---- name texts ----------------------------------------------------------------------------
// The trimmed text with accented letters replaced by plain ones: "Ação Médica"
// -> "Acao Medica"; a blank result gives the text back as passed.
QString RemoveAcentos(const QString &texto);
// RemoveAcentos, then only blanks, digits and the letters A-Z and a-z.
QString LimpaTexto(const QString &texto);
// Proper case for names: "CASA DAS TINTAS COMÉRCIO S/A" -> "Casa das Tintas
// Comércio S/A".
QString NomeProprio(const QString &nome);
// A file-name part from a title: "Recibo de Pagamento de Salário" ->
// "ReciboPagamentoSalario"; only letters A-Z and a-z, digits and "-" are
// kept ("a/../x" -> "Ax", "Zoë 🙂" -> "Zo").
QString TituloArquivo(const QString &titulo);

// Every file name the program makes from data (a year, a name, a date, a
// title) is made here, so none leaves its folder or holds a character a disk
// refuses. ParteNomeArquivo: accents folded, then only letters A-Z and a-z,
// digits, "-" and "_" kept, without "-" or "_" at either end.
QString ParteNomeArquivo(const QString &texto);
// The name (no folder, no extension) of a file made from data: the parts,
// each through ParteNomeArquivo, joined by "_", the empty ones left out;
// at most LIMITE_NOME_DADOS characters. Never empty when a part has a
// letter or a digit.
inline constexpr int LIMITE_NOME_DADOS = 100;
QString NomeArquivoDados(const QStringList &partes);
// The part that names an employee (or an employer) in the file of a
// document of his own: his matrícula (the employer's code), then his name
// ("12_MariaSilva"), so two of one name never share a file and a document
// made again replaces only his.
QString TituloArquivoPessoa(const QString &codigo, const QString &nome);
// The name unchanged when it fits the width, otherwise without particles and
// with the middle words as initials: "CASA DAS TINTAS DA PRAIA NOVA", 20 ->
// "CASA T. P. NOVA " (the result is not checked against the width).
QString AbreviaNome(const QString &nome, int largura);
