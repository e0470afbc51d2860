#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"

#include <gtest/gtest.h>

namespace {

// Fixes the clock for one test and gives it back afterwards.
class RelogioFixo
{
public:
    explicit RelogioFixo(const QDateTime &agora) { DefineAgoraTeste(agora); }
    explicit RelogioFixo(const QDate &hoje) { DefineHojeTeste(hoje); }
    ~RelogioFixo() { DefineAgoraTeste(QDateTime()); }
};

QDate d(int dia, int mes, int ano)
{
    return QDate(ano, mes, dia);
}

} // namespace

TEST(Datas, RelogioDeTeste)
{
    {
        RelogioFixo r(d(5, 3, 2024));
        EXPECT_EQ(Hoje(), d(5, 3, 2024));
        EXPECT_EQ(Agora().date(), d(5, 3, 2024));
        EXPECT_EQ(HojeTexto(), "05/03/2024");
    }
    {
        RelogioFixo r(QDateTime(d(6, 7, 2025), QTime(13, 14, 15, 678)));
        EXPECT_EQ(Hoje(), d(6, 7, 2025));
        EXPECT_EQ(Agora().time(), QTime(13, 14, 15, 678));
    }
    EXPECT_EQ(Hoje(), QDate::currentDate());
}

TEST(Datas, PartesPrimeirosEUltimosDias)
{
    const QDate x = d(15, 2, 2024);
    EXPECT_EQ(AnoData(x), 2024);
    EXPECT_EQ(MesData(x), 2);
    EXPECT_EQ(DiaData(x), 15);
    EXPECT_EQ(PrimeiroDiaAno(2024), d(1, 1, 2024));
    EXPECT_EQ(UltimoDiaAno(2024), d(31, 12, 2024));
    EXPECT_EQ(PrimeiroDiaMes(x), d(1, 2, 2024));

    const struct
    {
        QDate data;
        QDate ultimo;
    } casos[] = {
        {d(15, 2, 2024), d(29, 2, 2024)}, {d(31, 12, 2024), d(31, 12, 2024)}, {d(1, 2, 2023), d(28, 2, 2023)},
        {d(31, 1, 2024), d(31, 1, 2024)}, {d(30, 4, 2024), d(30, 4, 2024)},   {d(1, 2, 1900), d(28, 2, 1900)},
        {d(10, 2, 2000), d(29, 2, 2000)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(UltimoDiaMes(c.data), c.ultimo) << c.data.toString().toStdString();
    EXPECT_FALSE(UltimoDiaMes(QDate()).isValid());
    EXPECT_FALSE(PrimeiroDiaMes(QDate()).isValid());
}

TEST(Datas, NomesEmPortugues)
{
    const char *meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    const char *abreviados[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(NomeMes(m), QString::fromUtf8(meses[m - 1]));
        EXPECT_EQ(NomeMes(m, true), abreviados[m - 1]);
        EXPECT_EQ(NomeMesData(d(1, m, 2024), true), abreviados[m - 1]);
    }
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13, true), "");

    // 1 to 7 September 2024: Sunday to Saturday
    const char *dias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(DiaSemana(d(1 + i, 9, 2024)), QString::fromUtf8(dias[i]));
        QString r = "x";
        NomeDiaSemana(i + 1, r);
        EXPECT_EQ(r, QString::fromUtf8(dias[i]));
    }
    QString r = "antes";
    NomeDiaSemana(0, r);
    EXPECT_EQ(r, "antes");
    NomeDiaSemana(8, r);
    EXPECT_EQ(r, "antes");

    EXPECT_EQ(DataExtenso(d(5, 3, 2024)), "5 de Março de 2024");
    EXPECT_EQ(DataExtenso(d(31, 12, 1999)), "31 de Dezembro de 1999");
}

TEST(Datas, LeituraDeTextos)
{
    EXPECT_EQ(LeData("25/12/2024"), d(25, 12, 2024));
    EXPECT_EQ(LeData(" 1/2/2024 "), d(1, 2, 2024));
    EXPECT_FALSE(LeData("31/02/2024").isValid());
    EXPECT_FALSE(LeData("12/20/2024").isValid());
    EXPECT_FALSE(LeData("25/12/24").isValid());
    EXPECT_FALSE(LeData("").isValid());
    EXPECT_EQ(LeDataHora("05/03/2024"), QDateTime(d(5, 3, 2024), QTime(0, 0)));
    EXPECT_EQ(LeDataHora("05/03/2024 10:30:15"), QDateTime(d(5, 3, 2024), QTime(10, 30, 15)));
    EXPECT_FALSE(LeDataHora("05/03/2024 10:61").isValid());
    EXPECT_EQ(DataTexto(d(5, 3, 2024)), "05/03/2024");
    EXPECT_EQ(DataTexto(QDate()), "");
}

TEST(Datas, DatasDigitadas)
{
    RelogioFixo r(d(10, 6, 2026));
    const struct
    {
        const char *ano;
        const char *esperado;
    } anos[] = {{"25", "2025"}, {"80", "1980"}, {"76", "1976"}, {"75", "2075"}, {"00", "2000"}, {"26", "2026"}};
    for (const auto &c : anos)
        EXPECT_EQ(CompletaAno(c.ano), c.esperado) << c.ano;

    const struct
    {
        const char *texto;
        const char *esperado;
    } normaliza[] = {
        {"01/02/24", "01/02/2024"},   {"1/2/2024", "12/20/2024"}, {"01022024", "01/02/2024"},
        {"01/02/2024", "01/02/2024"}, {"1/2/24", "12/24/20"},     {"12345", ""},
    };
    for (const auto &c : normaliza)
        EXPECT_EQ(NormalizaData(c.texto), c.esperado) << c.texto;

    EXPECT_TRUE(DataValida("01/02/24", false));
    EXPECT_TRUE(DataValida("25/12/2024", false));
    EXPECT_TRUE(DataValida("25122024", false));
    EXPECT_FALSE(DataValida("1/2/2024", false)); // digits 122024 rebuild as 12/20/2024
    EXPECT_FALSE(DataValida("31/02/2024", true));
    EXPECT_FALSE(DataValida("abcdefgh", true));
    EXPECT_FALSE(DataValida("", false));
    EXPECT_TRUE(DataValida("", true));
    // a date mask with nothing typed in it is empty
    EXPECT_TRUE(DataValida("  /  /    ", true));
    EXPECT_FALSE(DataValida("  /  /    ", false));
}

TEST(Feriados, FixosEMoveis)
{
    const TVetorDatas fixos = FeriadosFixos(2024);
    const TVetorDatas esperados = {d(1, 1, 2024),   d(21, 4, 2024),  d(1, 5, 2024),   d(7, 9, 2024),
                                   d(12, 10, 2024), d(2, 11, 2024), d(15, 11, 2024), d(25, 12, 2024)};
    EXPECT_EQ(fixos, esperados);
    for (const QDate &f : esperados) {
        EXPECT_TRUE(EhFeriado(f));
        EXPECT_TRUE(EhFeriadoFixo(f.addYears(3)));
    }
    EXPECT_FALSE(EhFeriado(d(2, 1, 2024)));
    EXPECT_FALSE(EhFeriadoFixo(d(13, 2, 2024)));
    EXPECT_FALSE(EhFeriado(QDate()));

    const struct
    {
        int ano;
        const char *nome;
        QDate esperado;
    } moveis[] = {
        {2024, "CARNAVAL", d(13, 2, 2024)}, {2024, "SEXTA", d(29, 3, 2024)},  {2024, "CORPUS", d(30, 5, 2024)},
        {2024, "corpus", d(30, 5, 2024)},   {2024, "pascoa", d(13, 2, 2024)}, {2024, "", d(13, 2, 2024)},
        {1981, "SEXTA", d(17, 4, 1981)},    {2049, "SEXTA", d(16, 4, 2049)},  {2025, "SEXTA", d(18, 4, 2025)},
        {2025, "Carnaval", d(4, 3, 2025)},  {2000, "SEXTA", d(21, 4, 2000)},  {2019, "CORPUS", d(20, 6, 2019)},
    };
    for (const auto &c : moveis)
        EXPECT_EQ(FeriadoMovel(c.ano, c.nome), c.esperado) << c.ano << " " << c.nome;
}

// Easter by the routine against the Western Easter table for 1900 to 2099.
TEST(Feriados, PascoaDeUmSeculo)
{
    const struct
    {
        int ano;
        int mes;
        int dia;
    } pascoas[] = {
        {1900, 4, 15}, {1954, 4, 18}, {1961, 4, 2},  {1974, 4, 14}, {1981, 4, 19}, {2008, 3, 23},
        {2011, 4, 24}, {2016, 3, 27}, {2024, 3, 31}, {2038, 4, 25}, {2049, 4, 18}, {2076, 4, 19},
        {2095, 4, 24}, {2099, 4, 12},
    };
    for (const auto &p : pascoas)
        EXPECT_EQ(FeriadoMovel(p.ano, "SEXTA").addDays(2), QDate(p.ano, p.mes, p.dia)) << p.ano;
}

TEST(Feriados, DomingosFeriadosMes)
{
    const struct
    {
        int ano;
        int mes;
        const char *esperado;
    } casos[] = {
        {2024, 11, "4;2"}, // 2 and 15 November on a Saturday and a Friday
        {2024, 9, "5;1"},  // 7 September is a Saturday
        {2024, 4, "4;0"},  // 21 April is a Sunday: counted only as a Sunday
        {2024, 2, "4;0"},  {2024, 12, "5;1"}, {2023, 1, "5;0"}, // 1/1/2023 is a Sunday
        {2024, 13, "0;0"}, {2024, 0, "0;0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(DomingosFeriadosMes(c.ano, c.mes), c.esperado) << c.ano << "/" << c.mes;
}

TEST(Carimbos, FormataDataEHora)
{
    RelogioFixo r(QDateTime(d(5, 3, 2024), QTime(9, 8, 7, 654)));
    EXPECT_EQ(FormataData("DDMMAAAA"), "05032024");
    EXPECT_EQ(FormataData(" ddmmaaaa "), "05032024");
    EXPECT_EQ(FormataData("AAAA_MM_DD"), "2024_03_05");
    EXPECT_EQ(FormataData("DD-MM"), "05");
    EXPECT_EQ(FormataData("DDMMAAAA", "25/12/2023"), "25122023");
    EXPECT_THROW(FormataData("DDMMAAAA", "31/02/2023"), EKelvaran);

    EXPECT_EQ(FormataHora("HHMMSS"), "090807");
    EXPECT_EQ(FormataHora("HH_MM_SS_MS"), "09_08_07_65");
    EXPECT_EQ(FormataHora("HHMMSS", "25/12/2023"), "000000");
    EXPECT_EQ(FormataHora("HH:MM"), "09");
}

TEST(Carimbos, MilissegundosComDoisDigitos)
{
    RelogioFixo r(QDateTime(d(5, 3, 2024), QTime(9, 8, 7, 5)));
    EXPECT_EQ(FormataHora("MS"), "05");
}
