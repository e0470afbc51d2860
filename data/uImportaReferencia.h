#pragma once
// Reference-data files waiting in the Temp folder: the rate files
// ("irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt",
// "sf_valores.txt": a header line and ';'-separated rows) and the list files
// ("tab_paises.txt", "tab_municipios.txt", "tab_capitais.txt",
// "tab_feriados_fixos.txt": one insert statement per line). Each file holds
// its rows between a line "@@" + its name and a line "##" + its name, in
// Windows-1252.
//
// A row is added only when its key is absent; existing rows are never
// changed. A file is imported whole, in one transaction, and deleted after.
// A file that cannot be read (first lines or end line wrong, a row or value
// that does not parse strictly, past its size bound) imports nothing, is
// renamed to its name + ".rejeitado" (".rejeitado-2" and on beside a copy
// refused before, which stays) so no later start reads it again, and
// raises the file's message followed by its name, folder and the reason. A
// file that was read but met a database failure imports nothing and stays
// for the next start. Bytes that are valid UTF-8 are read as UTF-8, any
// other as Windows-1252. A list-file line is read as an insert into the
// file's own table and its values are bound: any other statement is refused.
#include "foundation/kvExcecao.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <QStringList>
#include <QVariantList>

class TfdmKelvaran;

// A rate file that adds a band to a month the table already has (a date of
// the income tax, social security or family allowance bands) changes what
// that month pays: before anything is stored, `pergunta` is given the file,
// the table and each such band, and the file is imported only when it
// answers true. Without it (no one to ask), such a file is not imported:
// its message names the bands, and it stays where it is.
void DefinePerguntaImportacao(std::function<bool(const QString &)> pergunta);

// The file name is taken in the Temp folder (an absolute path is used as
// given). False when the file does not exist, true otherwise. A file that
// cannot be imported raises the file's message ("Erro ao importar alíquotas
// IRRF!" …) with nothing imported.
bool AtualizaAliquotasIRRF(TfdmKelvaran &dm, const QString &arquivo);
bool AtualizaAliquotasINSS(TfdmKelvaran &dm, const QString &arquivo);
bool AtualizaSalarioMinimo(TfdmKelvaran &dm, const QString &arquivo);
bool AtualizaSalarioFamilia(TfdmKelvaran &dm, const QString &arquivo);
bool AtualizaPaises(TfdmKelvaran &dm, const QString &arquivo);
// After a complete pass the municipality numbers are filled
// (ZeraMunicipioNuloEmpregador, AtualizaMunicipioEmpregado).
bool AtualizaCapitais(TfdmKelvaran &dm, const QString &arquivo);
// Every municipality; after a complete pass employers and employees without
// a municipality number get theirs (AtualizaMunicipioEmpregador,
// AtualizaMunicipioEmpregado), as the import screen does.
bool AtualizaMunicipios(TfdmKelvaran &dm, const QString &arquivo);
// A holiday is added only when its municipality exists.
bool AtualizaFeriadosFixos(TfdmKelvaran &dm, const QString &arquivo);

// The same for the rate files as a table is created; false also when the
// file cannot be read, which then stays for the start-up import (that one
// sets it aside with its message).
bool ImportaAliquotasIRRF(TfdmKelvaran &dm, const QString &arquivo);
bool ImportaAliquotasINSS(TfdmKelvaran &dm, const QString &arquivo);
bool ImportaSalarioMinimo(TfdmKelvaran &dm, const QString &arquivo);
bool ImportaSalarioFamilia(TfdmKelvaran &dm, const QString &arquivo);

// INSS brackets without a minimum wage (null or 0) get the national minimum
// wage in force at their date (the latest "BR" row of Sal_Reg dated on or
// before it), when there is one. Both imports keep the brackets filled this
// way whichever file comes first; this mends brackets an earlier start left
// empty. Nothing happens while either table is missing.
bool CompletaSalarioMinimoFaixasINSS(TfdmKelvaran &dm);

// The start-up import of one file by its name (the Atualiza… routine of
// that name); an unknown name imports nothing and gives false.
bool ImportaArquivoReferencia(TfdmKelvaran &dm, const QString &arquivo);
// Has the data module import the rate file of a table it has just created.
void LigaImportacaoReferencia(TfdmKelvaran &dm);

// One insert statement of a list file, read: the table (as the registry
// names it), the columns and their values, typed for the columns.
struct TInsercao
{
    QString Tabela;
    QStringList Colunas;
    QVariantList Valores;
};
// Reads a line as "insert into <tabela> [(columns)] values (values) [;]"
// with literal values only (numbers, quoted texts, null). Raises EKelvaran
// when the line is anything else, names another table or an unknown column,
// or holds a value the column cannot take.
TInsercao LeInsercao(const QString &linha, const QString &tabela);

// Why a reference file was refused: its first line is not "@@" + its name,
// its header line is not the expected one, or the rest does not read (a
// line or value that does not parse, no end line, too large).
enum class TFalhaArquivoReferencia { Identificacao, Cabecalho, Conteudo };
class EArquivoReferencia : public EKelvaran
{
public:
    EArquivoReferencia(TFalhaArquivoReferencia falha, const QString &motivo)
        : EKelvaran(motivo), Falha(falha)
    {
    }
    TFalhaArquivoReferencia Falha;
};

// A rate file read strictly, as the start-up import reads it: the table, its
// columns in the file's field order, the key columns, and every data line
// typed for those columns (file order; blank lines skipped).
struct TTaxasReferencia
{
    QString Tabela;
    QStringList Colunas;
    QStringList Chave;
    QList<QVariantList> Linhas;
};
// `marcador`: "irrf_aliquotas", "inss_aliquotas", "sm_valores" or
// "sf_valores". Raises EArquivoReferencia when the bytes are not such a file
// (nothing is half read), EKelvaran for an unknown name.
TTaxasReferencia LeArquivoTaxas(const QString &marcador, const QByteArray &bytes);
// The insert statements of a list file ("tab_paises", "tab_capitais",
// "tab_municipios", "tab_feriados_fixos"), each read as LeInsercao reads it
// and holding its key. Raises as LeArquivoTaxas.
QList<TInsercao> LeArquivoLista(const QString &marcador, const QByteArray &bytes);

// Inside the caller's transaction: the INSS brackets dated on or after
// `desde` (or the one bracket given) carry the national minimum wage in
// force at their date, when there is one.
void SalarioMinimoFaixasINSSDesde(TfdmKelvaran &dm, const QDate &desde);
void SalarioMinimoFaixaINSS(TfdmKelvaran &dm, const QDate &data, int faixa);
