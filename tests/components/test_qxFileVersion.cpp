#include "components/qxFileVersion.h"
#include "tests/testsupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(TqxFileVersion, RunningProgramAndOtherFiles)
{
    TqxFileVersion v;
    EXPECT_EQ(v.FileName(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(v.ProductName(), "Lartavo");
    EXPECT_EQ(v.FileDescription(), "Kelvaran");
    EXPECT_EQ(v.GetValue("", "HelpTitle"), "Ajuda Lartavo");
    EXPECT_FALSE(v.GetValue("", "ReleaseDate").isEmpty());
    EXPECT_EQ(v.GetValue("", "NaoExiste"), "");
    EXPECT_TRUE(v.GetFileVersionEx(""));
    EXPECT_EQ(v.Version(), QString("%1.%2.%3").arg(v.Major()).arg(v.Minor()).arg(v.Release()));
    bool ok = false;
    EXPECT_GE(v.ProductVersion().toInt(&ok), 423);
    EXPECT_TRUE(ok);

    kvtest::PastaProgramaTemporaria pasta;
    kvtest::gravaArquivo(pasta.arquivo("outro"), "x");
    v.SetFileName(pasta.arquivo("outro"));
    EXPECT_EQ(v.ProductName(), "Lartavo"); // not re-read until asked
    v.GetFileResources("");
    EXPECT_EQ(v.ProductName(), "");
    EXPECT_EQ(v.CompanyName(), "");
    EXPECT_FALSE(v.GetFileVersionEx(""));
    EXPECT_EQ(v.Major(), 0);
    EXPECT_EQ(v.Version(), "");
    v.SetFileName("  ");
    EXPECT_EQ(v.FileName(), QCoreApplication::applicationFilePath());
}
