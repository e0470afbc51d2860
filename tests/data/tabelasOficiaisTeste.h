#pragma once
// The official rate tables that the build puts beside the program, imported
// into a test database the way a start imports them.
#include "data/uTabelasOficiais.h"
#include "tests/data/kvBancoTeste.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace kvtest {

// The build copies the shipped tables to "Tabelas" beside the program; the
// test programs live one folder below it.
inline QString pastaTabelasOficiais()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Tabelas/");
}

// The four rate files in the order of the start-up import.
inline const QStringList &arquivosTabelasOficiais()
{
    static const QStringList arquivos = {"irrf_aliquotas.txt", "inss_aliquotas.txt", "sm_valores.txt",
                                         "sf_valores.txt"};
    return arquivos;
}

inline bool tabelasOficiaisPresentes(const QString &origem = pastaTabelasOficiais())
{
    for (const QString &a : arquivosTabelasOficiais())
        if (!QFileInfo(origem + a).isFile())
            return false;
    return true;
}

// The start-up import of the rate files with the shipped tables.
inline void importaInicio(TfdmKelvaran &dm, const QString &origem = pastaTabelasOficiais())
{
    for (const QString &a : arquivosTabelasOficiais())
        ImportaArquivoInicio(dm, a, origem);
}

// Base of the tests that compute on the official tables: a database on each
// engine with every shipped table imported.
class TesteTabelasOficiais : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(tabelasOficiaisPresentes()) << pastaTabelasOficiais().toStdString();
        dm().EstruturaBaseDados();
        importaInicio(dm());
    }
};

} // namespace kvtest
