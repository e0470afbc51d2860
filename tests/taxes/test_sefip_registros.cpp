// The fixed-width records of the SEFIP and GRRF files: every record is 360
// characters ending in "*", each field where the layout puts it, and the
// fitting rules (names abbreviated, accents and symbols dropped, numbers
// zero-filled) on their edge cases. The file writer keeps the previous file
// when there is nothing to write.
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "taxes/uGrrfArquivo.h"
#include "taxes/uSefipRegistros.h"
#include "tests/discoPequenoTeste.h"
#include "tests/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace sefip;

namespace {

// The field at positions [inicio, fim] of the layout (counted from 1).
QString campo(const QString &linha, int inicio, int fim)
{
    return linha.mid(inicio - 1, fim - inicio + 1);
}

struct TCampo
{
    int inicio, fim;
    const char *esperado;
};

void confere(const QString &linha, std::initializer_list<TCampo> campos)
{
    ASSERT_EQ(linha.size(), 360) << linha.toStdString();
    EXPECT_EQ(linha.at(359), QLatin1Char('*'));
    for (const TCampo &c : campos)
        EXPECT_EQ(campo(linha, c.inicio, c.fim).toStdString(), std::string(c.esperado))
            << "posições " << c.inicio << "-" << c.fim;
}

TResponsavelConectividade responsavel()
{
    TResponsavelConectividade r;
    r.TipoInscricao = "1 - CNPJ";
    r.NumeroInscricao = "12.345.678/0001-95";
    r.RazaoSocial = "Escritório Contábil Ltda";
    r.NomeContato = "A mesma pessoa";
    r.DDD = "21";
    r.Telefone = "2222-3333";
    r.Logradouro = "Av. Atlântica, 500";
    r.Bairro = "Copacabana";
    r.Cidade = "Rio de Janeiro";
    r.UF = "rj";
    r.CEP = "22010-000";
    r.Email = "contato@exemplo.com.br";
    return r;
}

TEmpregadorArquivo empregador()
{
    TEmpregadorArquivo e;
    e.Codigo = 3;
    e.CEI = "51.234.56789/01";
    e.Nome = "Joana Beatriz dos Campos de Almeida Ribeiro Souza"; // 49 characters, six words and two particles
    e.Logradouro = "Rua da Conceição, 45 - Ação";
    e.Bairro = "Jardim América";
    e.CEP = "30130-110";
    e.Cidade = "Belo Horizonte";
    e.Estado = "mg";
    e.DDD = "31";
    e.Telefone = "98765-43210"; // 10 digits: the last is cut
    return e;
}

TEmpregadoArquivo empregado()
{
    TEmpregadoArquivo e;
    e.Matricula = 9;
    e.PIS = "1234567890";
    e.Nome = "Maria  José da Conceição";
    e.CTPS = "1234567/00012 SP";
    e.DtAdmissao = QDate(2023, 1, 2);
    e.DtFGTS = QDate(2023, 2, 1);
    e.DtNascimento = QDate(1990, 5, 15);
    e.DtDemissao = QDate(2024, 3, 20);
    e.Logradouro = "Travessa Três, 7";
    e.Bairro = "Centro";
    e.Cidade = "Niterói";
    e.Estado = "RJ";
    e.CEP = "24020000";
    e.Sexo = "Feminino";
    e.GrauInstrucao = "07 - Ensino médio completo";
    e.CargaHorariaSemanal = 8;
    e.CPF = "123.456.789-09";
    e.PensaoAlim = 30;
    return e;
}

TEST(SefipAjustes, RegrasDeAjusteDosCampos)
{
    // a long name loses its particles and keeps first and last words whole
    // (the layout takes no points: the initials stand alone), the same text
    // in a narrower field once it no longer fits
    EXPECT_EQ(Nome("Joana Beatriz dos Campos de Almeida Ribeiro Souza", 40).toStdString(),
              "Joana B C A R Souza                     ");
    EXPECT_EQ(Nome("Joana Beatriz dos Campos de Almeida Ribeiro Souza", 30).trimmed(),
              Nome("Joana Beatriz dos Campos de Almeida Ribeiro Souza", 40).trimmed());
    // a name that fits is only cleaned; runs of blanks become one
    EXPECT_EQ(Nome("José   D'Ávila", 20).toStdString(), "Jose DAvila         ");
    EXPECT_EQ(Nome("A. B.  C.", 20).toStdString(), "A B C               ");
    EXPECT_EQ(Texto("Rua da Conceição, 45 - Ação", 50).toStdString(), std::string("Rua da Conceicao 45 Acao") + std::string(26, ' '));
    EXPECT_EQ(Texto("  São   Paulo  ", 6).toStdString(), "Sao Pa");
    EXPECT_EQ(Digitos("12.345.678/0001-95").toStdString(), "12345678000195");
    EXPECT_EQ(Digitos("123").toStdString(), "00000000000123");
    // the area code comes first; a number of more than 9 digits loses its last ones
    EXPECT_EQ(Telefone("31", "98765-43210").toStdString(), "031987654321");
    EXPECT_EQ(Telefone("11", "3333-4444").toStdString(), "011033334444");
    EXPECT_EQ(Telefone("", "").toStdString(), "000000000000");
    EXPECT_EQ(PIS(" 1234567890 ", "Ana").toStdString(), "01234567890");
    EXPECT_EQ(PIS("123.45678.90-1", "Ana").toStdString(), "12345678901");
    EXPECT_EQ(Email("a@b.c\r\nBcc: x").toStdString(), "a@b.c  Bcc: x" + std::string(47, ' '));
    EXPECT_EQ(Competencia(2024, 3).toStdString(), "202403");

    const struct
    {
        double valor;
        const char *esperado;
    } valores[] = {{0, "000000000000000"}, {0.5, "000000000000050"}, {1234.5, "000000000123450"},
                   {1500.0 + 0.1 + 0.2, "000000000150030"}, {-0.001, "000000000000000"}};
    for (const auto &v : valores)
        EXPECT_EQ(Valor(v.valor, "teste").toStdString(), v.esperado) << v.valor;
    EXPECT_THROW(Valor(-10, "teste"), EKelvaran);
    EXPECT_THROW(Valor(1e14, "teste"), EKelvaran);

    // work booklet: normalised, or the whole text as number and zeros as series
    EXPECT_EQ(CTPS("1234567/00012 SP", "Ana"), std::make_pair(QString("1234567"), QString("00012")));
    EXPECT_EQ(CTPS("  1234  ", "Ana"), std::make_pair(QString("0001234"), QString("00000")));
    EXPECT_EQ(CTPS("123;45", "Ana"), std::make_pair(QString("0000123"), QString("00045")));

    // numbers written as text: the mask's signs dropped, zero-filled
    EXPECT_EQ(Numero("01310-100", 8, "CEP", "Ana").toStdString(), "01310100");
    EXPECT_EQ(Numero("1310100", 8, "CEP", "Ana").toStdString(), "01310100");
    EXPECT_EQ(Numero("", 8, "CEP", "Ana").toStdString(), "00000000");
    EXPECT_EQ(Numero("123.456.789-09", 11, "CPF", "Ana").toStdString(), "12345678909");
    // the state code upper-cased
    EXPECT_EQ(UF(" sp ", "Ana").toStdString(), "SP");

    const struct
    {
        const char *motivo, *codigo;
    } motivos[] = {{"07 - Pedido de demissão", "J "}, {"02 - Dispensa sem justa causa", "I4"},
                   {"03 - Justa causa", "I1"},         {"01 - Término", "H "},
                   {"05 - x", "I2"},                   {"06 - x", "I3"},
                   {"Aposentadoria", "U1"},            {"Aposentadoria por idade", ""},
                   {"10 - Falecimento", "S2"},         {"04 - Outro", ""}};
    for (const auto &m : motivos)
        EXPECT_EQ(CodigoMovimentoRescisao(QString::fromUtf8(m.motivo)).toStdString(), m.codigo) << m.motivo;

    EXPECT_THROW(Data(QDate(), "Data de nascimento", "Ana"), EKelvaran);
}

// Values a field cannot hold stop the assembly with a message that names the
// field and whose value it is, for every record that writes them.
TEST(SefipAjustes, ValorQueNaoCabeNoCampoParaAMontagem)
{
    try {
        Numero("0131A-100", 8, "CEP", "Ana Maria");
        FAIL() << "sem exceção";
    } catch (const EKelvaran &ex) {
        EXPECT_EQ(ex.Mensagem().toStdString(),
                  "Campo CEP inválido para Ana Maria: \"0131A-100\"! O arquivo aceita nele somente algarismos, até "
                  "8. Corrija-o antes de montar o arquivo.");
    }

    TEmpregadorArquivo semUF = empregador();
    semUF.Estado = "";
    TEmpregadoArquivo ufErrada = empregado();
    ufErrada.Estado = "XX";
    TResponsavelConectividade responsavelUF = responsavel();
    responsavelUF.UF = "R";
    TEmpregadoArquivo pisLetras = empregado();
    pisLetras.PIS = "1234567890A";
    TEmpregadoArquivo ctpsLetras = empregado();
    ctpsLetras.CTPS = "ABC";
    TEmpregadoArquivo meiaHora = empregado();
    meiaHora.CargaHorariaSemanal = 8.5;
    TEmpregadoArquivo cpfLongo = empregado();
    cpfLongo.CPF = "123456789090";
    TRecolhimento rec;
    rec.Ano = 2024;
    rec.Mes = 3;
    const TRescisaoGRRF r;
    const char *const maria = "Maria  José da Conceição";
    const char *const joana = "Joana Beatriz dos Campos de Almeida Ribeiro Souza";
    const struct
    {
        std::function<void()> monta;
        const char *campo, *quem;
    } casos[] = {
        {[] { Numero("123456789", 8, "CEP", "Ana"); }, "CEP", "Ana"},
        {[&] { MontaRegistro30("x", pisLetras, 0, 0, 0); }, "PIS/PASEP", maria},
        {[] { PIS("123456789012", "Ana"); }, "PIS/PASEP", "Ana"},
        {[&] { MontaRegistro14("x", ctpsLetras); }, "CTPS", maria},
        {[&] { grrf::MontaRegistro40("x", ctpsLetras, r); }, "CTPS", maria},
        {[&] { MontaRegistro14("x", ufErrada); }, "UF", maria},
        {[&] { MontaRegistro10(semUF, 2024, 3); }, "UF", joana},
        {[&] { grrf::MontaRegistro10(semUF); }, "UF", joana},
        {[&] { MontaRegistro00(responsavelUF, rec); }, "UF", QUEM_RESPONSAVEL},
        {[&] { grrf::MontaRegistro00(responsavelUF, QDate(2024, 4, 10)); }, "UF", QUEM_RESPONSAVEL},
        {[&] { grrf::MontaRegistro40("x", meiaHora, r); }, "Carga horária semanal", maria},
        {[] { grrf::CargaHoraria(100, "Bia"); }, "Carga horária semanal", "Bia"},
        {[] { grrf::CargaHoraria(-4, "Bia"); }, "Carga horária semanal", "Bia"},
        {[] { grrf::GrauInstrucao("Superior completo", "Bia"); }, "Grau de instrução", "Bia"},
        {[] { grrf::PercentualPensao(1000, "Bia"); }, "Pensão alimentícia", "Bia"},
        {[] { grrf::PercentualPensao(-1, "Bia"); }, "Pensão alimentícia", "Bia"},
        {[&] { grrf::MontaRegistro40("x", cpfLongo, r); }, "CPF", maria},
    };
    for (const auto &c : casos) {
        try {
            c.monta();
            ADD_FAILURE() << c.campo << " de " << c.quem << ": sem exceção";
        } catch (const EKelvaran &ex) {
            EXPECT_TRUE(ex.Mensagem().startsWith(QStringLiteral("Campo %1 inválido para %2: ")
                                                     .arg(QString::fromUtf8(c.campo), QString::fromUtf8(c.quem))))
                << ex.what();
        }
    }
    TResponsavelConectividade semTipo = responsavel();
    semTipo.TipoInscricao = "";
    try {
        MontaRegistro00(semTipo, rec);
        ADD_FAILURE() << "sem exceção";
    } catch (const EKelvaran &ex) {
        EXPECT_EQ(ex.Mensagem(), "Informe o tipo de inscrição do responsável!");
    }
}

TEST(SefipRegistros, Registro00)
{
    TRecolhimento rec;
    rec.Ano = 2024;
    rec.Mes = 3;
    rec.CPFFornecedor = "31415926590";
    const QString l = MontaRegistro00(responsavel(), rec);
    confere(l, {{1, 2, "00"},
                {3, 53, "                                                   "},
                {54, 54, "1"},
                {55, 55, "1"},
                {56, 69, "12345678000195"},
                {70, 99, "Escritorio Contabil Ltda      "},
                {100, 119, "A mesma pessoa      "},
                {120, 169, "Av Atlantica 500                                  "},
                {170, 189, "Copacabana          "},
                {190, 197, "22010000"},
                {198, 217, "Rio de Janeiro      "},
                {218, 219, "RJ"},
                {220, 231, "021022223333"},
                {232, 291, "contato@exemplo.com.br                                      "},
                {292, 297, "202403"},
                {298, 300, "115"},
                {301, 301, "1"},
                {302, 310, "         "},
                {311, 319, "1        "},
                {320, 326, "       "},
                {327, 327, "3"},
                {328, 341, "   31415926590"},
                {342, 359, "                  "}});

    rec.FGTSAtraso = true;
    rec.DtRecFGTS = QDate(2024, 4, 25);
    rec.GPSAtraso = true;
    rec.DtRecGPS = QDate(2024, 4, 5);
    confere(MontaRegistro00(responsavel(), rec), {{301, 301, "2"}, {302, 302, " "}, {303, 310, "25042024"},
                                                  {311, 311, "2"}, {312, 319, "05042024"}});
}

TEST(SefipRegistros, Registro10ECompetenciaDoCNAE)
{
    const QString l = MontaRegistro10(empregador(), 2008, 12);
    confere(l, {{1, 3, "102"},
                {4, 17, "00512345678901"},
                {18, 53, "000000000000000000000000000000000000"},
                {54, 93, "Joana B C A R Souza                     "},
                {94, 143, "Rua da Conceicao 45 Acao                          "},
                {144, 163, "Jardim America      "},
                {164, 171, "30130110"},
                {172, 191, "Belo Horizonte      "},
                {192, 193, "MG"},
                {194, 205, "031987654321"},
                {206, 206, "N"},
                {207, 213, "9700500"},
                {214, 214, "P"},
                {215, 229, "000186800001600"},
                {230, 234, "     "},
                {235, 279, "000000000000000000000000000000000000000000000"},
                {280, 294, "000000000000000"},
                {295, 310, "                "},
                {311, 355, "000000000000000000000000000000000000000000000"},
                {356, 359, "    "}});
    EXPECT_EQ(campo(MontaRegistro10(empregador(), 2008, 11), 214, 214), "N");
}

TEST(SefipRegistros, RegistrosDoEmpregado)
{
    const TEmpregadoArquivo e = empregado();
    confere(MontaRegistro14("51.234.56789/01", e),
            {{1, 17, "14200512345678901"},
             {18, 53, "000000000000000000000000000000000000"},
             {54, 64, "01234567890"},
             {65, 72, "02012023"},
             {73, 74, "06"},
             {75, 144, "Maria Jose da Conceicao                                               "},
             {145, 151, "1234567"},
             {152, 156, "00012"},
             {157, 206, "Travessa Tres 7                                   "},
             {207, 226, "Centro              "},
             {227, 234, "24020000"},
             {235, 254, "Niteroi             "},
             {255, 256, "RJ"},
             {257, 359, std::string(103, ' ').c_str()}});

    const QString l30 = MontaRegistro30("51.234.56789/01", e, 1600.5, 353, 470.67);
    confere(l30, {{1, 17, "30200512345678901"},
                  {18, 32, "               "},
                  {33, 43, "01234567890"},
                  {44, 51, "02012023"},
                  {52, 53, "06"},
                  {54, 123, "Maria Jose da Conceicao                                               "},
                  {124, 134, "           "},
                  {135, 141, "1234567"},
                  {142, 146, "00012"},
                  {147, 154, "01022023"},
                  {155, 162, "15051990"},
                  {163, 167, "05121"},
                  {168, 182, "000000000160050"},
                  {183, 197, "000000000035300"},
                  {198, 201, "    "},
                  // no deduction or month base declared; the termination's
                  // 13th-salary base; nothing for the 13th salary's own GPS
                  {202, 231, std::string(30, '0').c_str()},
                  {232, 246, "000000000047067"},
                  {247, 261, std::string(15, '0').c_str()},
                  {262, 359, std::string(98, ' ').c_str()}});

    confere(MontaRegistro32("51.234.56789/01", e, "I4", QDate(2024, 3, 20)),
            {{1, 17, "32200512345678901"},
             {18, 32, "               "},
             {33, 43, "01234567890"},
             {44, 51, "02012023"},
             {52, 53, "06"},
             {124, 125, "I4"},
             {126, 133, "20032024"},
             {134, 134, "S"},
             {135, 359, std::string(225, ' ').c_str()}});
    confere(MontaRegistro32("x", e, "J", QDate(2024, 3, 20)), {{124, 125, "J "}, {134, 134, " "}});
    confere(MontaRegistro32("x", e, "P1", QDate(2024, 3, 9)), {{124, 125, "P1"}, {126, 133, "09032024"}, {134, 134, " "}});

    confere(MontaRegistro90(), {{1, 2, "90"}, {3, 53, std::string(51, '9').c_str()}, {54, 359, std::string(306, ' ').c_str()}});

    // a missing birth date cannot be written: the assembly stops with a message naming the employee
    TEmpregadoArquivo semNascimento = e;
    semNascimento.DtNascimento = QDate();
    try {
        MontaRegistro30("x", semNascimento, 0, 0, 0);
        FAIL() << "sem exceção";
    } catch (const EKelvaran &ex) {
        EXPECT_TRUE(ex.Mensagem().contains("Maria  José da Conceição")) << ex.what();
    }
}

TEST(GrrfRegistros, RegistrosDoArquivo)
{
    confere(grrf::MontaRegistro00(responsavel(), QDate(2024, 4, 10)),
            {{1, 53, ("00" + std::string(51, ' ')).c_str()},
             {54, 55, "21"},
             {56, 69, "12345678000195"},
             {70, 99, "Escritorio Contabil Ltda      "},
             {218, 219, "RJ"},
             {220, 231, "021022223333"},
             {292, 299, "10042024"},
             {300, 359, std::string(60, ' ').c_str()}});

    confere(grrf::MontaRegistro10(empregador()),
            {{1, 17, "10200512345678901"},
             {18, 53, std::string(36, '0').c_str()},
             {54, 93, "Joana B C A R Souza                     "},
             {192, 193, "MG"},
             {194, 205, "031987654321"},
             {206, 212, "9700500"},
             {213, 213, "1"},
             {214, 216, "868"},
             {217, 359, std::string(143, ' ').c_str()}});

    TRescisaoGRRF r;
    r.CoRescisao = "I4";
    r.DtAviso = QDate(2024, 2, 19);
    r.ReposicaoVaga = "N";
    r.VrRemMesAnterior = 1412;
    r.VrRemMesRescisao = 1059.9;
    r.VrAvisoIndenizado = 1529.67;
    r.VrSaldoFinsRescisorios = 5000.01;
    const TEmpregadoArquivo e = empregado();
    confere(grrf::MontaRegistro40("51.234.56789/01", e, r),
            {{1, 17, "40200512345678901"},
             {18, 18, "0"},
             {19, 32, "00000000000000"},
             {33, 43, "01234567890"},
             {44, 51, "02012023"},
             {52, 53, "06"},
             {54, 123, "Maria Jose da Conceicao                                               "},
             {124, 130, "1234567"},
             {131, 135, "00012"},
             {136, 136, "2"},
             {137, 138, "07"},
             {139, 146, "15051990"},
             {147, 148, "08"},
             {149, 154, "005121"},
             {155, 162, "01022023"},
             {163, 164, "I4"},
             {165, 172, "20032024"},
             {173, 175, "01 "},
             {176, 176, "1"},
             {177, 184, "19022024"},
             {185, 185, "N"},
             {186, 193, "        "},
             {194, 208, "000000000000000"},
             {209, 223, "000000000141200"},
             {224, 238, "000000000105990"},
             {239, 253, "000000000152967"},
             {254, 254, "P"},
             {255, 259, "03000"},
             {260, 274, std::string(15, '0').c_str()},
             {275, 285, "12345678909"},
             {286, 305, std::string(20, '0').c_str()},
             {306, 320, "000000000500001"},
             {321, 359, std::string(39, ' ').c_str()}});

    // the notice in the layout's codes: indemnified by the employer, from the
    // dismissal; neither worked nor indemnified (absent or dispensed), no date
    r.DtAviso = QDate();
    r.VrAvisoEmpregador = 1412;
    r.ReposicaoVaga = "S";
    TEmpregadoArquivo h = e;
    h.Sexo = "masculino";
    h.PensaoAlim = 0;
    h.CPF = "";
    confere(grrf::MontaRegistro40("x", h, r), {{136, 136, "1"},
                                               {165, 172, "20032024"},
                                               {176, 184, "220032024"},
                                               {185, 185, "S"},
                                               {254, 259, "N00000"},
                                               {275, 285, "00000000000"}});
    r.VrAvisoEmpregador = 0;
    confere(grrf::MontaRegistro40("x", h, r), {{176, 184, "3        "}});

    const struct
    {
        const char *grau, *esperado;
    } graus[] = {{"", "02"}, {"00 - Analfabeto", "02"}, {"0", "02"}, {"09 - Superior", "09"}, {"7 - x", "07"}};
    for (const auto &c : graus)
        EXPECT_EQ(grrf::GrauInstrucao(c.grau, "Bia").toStdString(), c.esperado) << c.grau;
    const struct
    {
        double carga;
        const char *esperado;
    } cargas[] = {{0, "44"}, {8, "08"}, {44, "44"}, {99, "99"}};
    for (const auto &c : cargas)
        EXPECT_EQ(grrf::CargaHoraria(c.carga, "Bia").toStdString(), c.esperado) << c.carga;
    EXPECT_EQ(grrf::PercentualPensao(999.99, "Bia").toStdString(), "99999");
    EXPECT_EQ(grrf::PercentualPensao(12.5, "Bia").toStdString(), "01250");
    EXPECT_EQ(grrf::MontaRegistro90(), MontaRegistro90());
}

TEST(SefipGravacao, ArquivoAnsiComCRLFEArquivoAntigoPreservado)
{
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("SEFIP.RE");
    TResponsavelConectividade r = responsavel();
    r.Email = "joão@exemplo.com.br";
    TRecolhimento rec;
    rec.Ano = 2024;
    rec.Mes = 3;
    rec.CPFFornecedor = "31415926590";
    const QStringList linhas = {MontaRegistro00(r, rec), MontaRegistro90()};
    GravaArquivoRegistros(nome, linhas);
    const QByteArray bytes = kvtest::leArquivo(nome);
    ASSERT_EQ(bytes.size(), 2 * 362);
    EXPECT_EQ(bytes.mid(360, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.mid(722, 2), QByteArray("\r\n"));
    EXPECT_EQ(bytes.mid(231, 5), QByteArray("jo\xe3o@")); // the e-mail keeps its letter in Windows-1252
    EXPECT_EQ(bytes.mid(362, 2), QByteArray("90"));

    // nothing assembled: refused, the last good file stays
    EXPECT_THROW(GravaArquivoRegistros(nome, {}), EKelvaran);
    EXPECT_EQ(kvtest::leArquivo(nome), bytes);
    // a line that is not a whole record is not written either
    EXPECT_THROW(GravaArquivoRegistros(nome, {MontaRegistro90(), "90*"}), EKelvaran);
    EXPECT_EQ(kvtest::leArquivo(nome), bytes);
    // a folder that does not exist: a message, no success
    EXPECT_THROW(GravaArquivoRegistros(pasta.filePath("nao/existe/SEFIP.RE"), linhas), EKelvaran);

    // a full disk: the cause told, the last good file whole
    const QString folder = pasta.filePath("disco");
    kvtest::DiscoPequeno disco(folder);
    if (!disco.Montado())
        return;
    const QString cheio = folder + "/SEFIP.RE";
    GravaArquivoRegistros(cheio, linhas);
    disco.Enche();
    try {
        GravaArquivoRegistros(cheio, linhas);
        ADD_FAILURE() << "no failure";
    } catch (const EKelvaran &e) {
        EXPECT_TRUE(e.Mensagem().startsWith("Não foi possível gravar o arquivo " + cheio +
                                            ": não há espaço livre no disco da pasta " + folder))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(kvtest::leArquivo(cheio), bytes);
}

TEST(SefipConfiguracao, CPFDoFornecedorEResponsavelSoParaODono)
{
    QTemporaryDir pasta;
    const QString ini = pasta.filePath("Kelvaran.ini");
    kvtest::gravaArquivo(ini, "[Preferences]\r\nTheme=Windows\r\n");
    QFile::setPermissions(ini, QFileDevice::Permissions(0x6644));

    EXPECT_THROW(ExigeCPFFornecedor(ini), EKelvaran);
    const struct
    {
        const char *cpf;
        bool valido;
    } casos[] = {{"31415926590", true}, {"314.159.265-90", true}, {"31415926591", false}, {"3141592659", false},
                 {"314159265900", false}, {"11111111111", false}, {"", false}, {"3141592659a", false}};
    for (const auto &c : casos)
        EXPECT_EQ(CPFFornecedorValido(c.cpf), c.valido) << c.cpf;

    ASSERT_TRUE(GravaCPFFornecedor(ini, "314.159.265-90"));
    EXPECT_EQ(ExigeCPFFornecedor(ini).toStdString(), "31415926590");

    TResponsavelConectividade r = responsavel();
    ASSERT_TRUE(GravaResponsavel(ini, r));
    const auto p = QFile::permissions(ini);
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    // the program's other writes of the settings file keep it so
    ASSERT_TRUE(GravaIni(ini, "Preferences", "Theme", "Escuro"));
    EXPECT_FALSE(QFile::permissions(ini) & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const TResponsavelConectividade lido = LeResponsavel(ini);
    EXPECT_EQ(lido.TipoInscricao, "1 - CNPJ");
    EXPECT_EQ(lido.Email, r.Email);
    EXPECT_EQ(lido.Cidade, r.Cidade);
    const QString texto = QString::fromUtf8(kvtest::leArquivo(ini));
    EXPECT_TRUE(texto.contains("[ResponsavelConectividadeSocial]"));
    EXPECT_TRUE(texto.contains("NumeroInscricao=12.345.678/0001-95"));
    EXPECT_TRUE(texto.contains("Theme=Escuro"));
}

} // namespace
