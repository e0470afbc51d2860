#pragma once
// The official rate tables shipped with the program: one reference-data file
// per rate table ("irrf_aliquotas.txt", "inss_aliquotas.txt",
// "sm_valores.txt", "sf_valores.txt") in the folder "Tabelas" beside the
// program file. At a start where a rate table is still empty its file is
// copied into Temp, where the start-up import takes it (and deletes it) as it
// takes any waiting file. A table that holds any row is never touched, and a
// file already waiting in Temp is never overwritten.
#include <QString>

class TfdmKelvaran;

// "Tabelas/" beside the program file, with a trailing '/'.
QString PastaTabelasOficiais();

// When `arquivo` names one of the four rate files, its table exists and has
// no row, Temp holds no file of that name and `origem` does, copies it into
// Temp (written under a temporary name and renamed). True when a file was
// copied. A copy that fails raises EKelvaran.
bool CopiaTabelaOficial(TfdmKelvaran &dm, const QString &arquivo,
                        const QString &origem = PastaTabelasOficiais());

// One file of the start-up import: the shipped table for an empty rate
// table (CopiaTabelaOficial), then the import of the file waiting in Temp
// (ImportaArquivoReferencia). The result is the import's.
bool ImportaArquivoInicio(TfdmKelvaran &dm, const QString &arquivo,
                          const QString &origem = PastaTabelasOficiais());
