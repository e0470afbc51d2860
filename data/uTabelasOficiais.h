#pragma once
// The official rate tables and the reference lists shipped with the program,
// in the folder "Tabelas" beside the program file: one reference-data file
// per rate table ("irrf_aliquotas.txt", "inss_aliquotas.txt",
// "sm_valores.txt", "sf_valores.txt") and the list files ("tab_paises.txt",
// "tab_municipios.txt", "tab_capitais.txt", "tab_feriados_fixos.txt"). At a
// start where a table is still empty (for the holidays: has no national row,
// municipality 0) its file is copied into Temp, where the start-up import
// takes it (and deletes it) as it takes any waiting file. A table that holds
// any row is never touched, and a file already waiting in Temp is never
// overwritten.
#include <QString>
#include <QStringList>

class TfdmKelvaran;

// "Tabelas/" beside the program file, with a trailing '/'.
QString PastaTabelasOficiais();

// When `arquivo` names one of the shipped files, its table exists and is
// empty, Temp holds no file of that name and `origem` does, copies it into
// Temp (written under a temporary name and renamed). True when a file was
// copied. A copy that fails raises EKelvaran.
bool CopiaTabelaOficial(TfdmKelvaran &dm, const QString &arquivo,
                        const QString &origem = PastaTabelasOficiais());

// Copies the shipped file of that name into Temp whatever its table holds,
// replacing an older copy there (the import screen's "shipped list"). False
// when the program has no such file.
bool CopiaArquivoOficial(const QString &arquivo, const QString &origem = PastaTabelasOficiais());

// The files of the start-up import, in their order: the four rate files,
// then the countries, the municipalities, the capitals and the national
// holidays (which need their municipality).
const QStringList &ArquivosReferenciaInicio();

// One file of the start-up import: the shipped file for an empty table
// (CopiaTabelaOficial), then the import of the file waiting in Temp
// (ImportaArquivoReferencia). A list file waiting in Temp is imported into a
// table that has rows only while internet access is disabled
// (`glbDesabilitarAcesso` "S"). The result is the import's (false when
// nothing was imported).
bool ImportaArquivoInicio(TfdmKelvaran &dm, const QString &arquivo,
                          const QString &origem = PastaTabelasOficiais());
