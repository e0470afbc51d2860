#include "foundation/kvListas.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

struct Caso
{
    const char *entrada;
    const char *esperado;
};

QStringList itens(const QComboBox &c)
{
    QStringList r;
    for (int i = 0; i < c.count(); ++i)
        r << c.itemText(i);
    return r;
}

} // namespace

TEST(Listas, CarregaComboSemRepetir)
{
    QComboBox combo;
    combo.addItem("antigo");
    EXPECT_TRUE(CarregaUF(&combo, false));
    EXPECT_TRUE(CarregaUF(&combo, false)); // a second load replaces, never appends
    EXPECT_EQ(itens(combo).join('#'),
              "AC#AL#AP#AM#BA#CE#DF#ES#GO#MA#MT#MS#MG#PA#PB#PR#PE#PI#RR#RO#RJ#RN#RS#SC#SP#SE#TO");

    EXPECT_TRUE(CarregaEstadoCivil(&combo, false));
    EXPECT_EQ(itens(combo), QStringList({"Solteiro", "Solteira", "Casado", "Casada", "Separado", "Separada",
                                         "Divorciado", "Divorciada", "Viúvo", "Viúva", "União Estável"}));
    EXPECT_TRUE(CarregaEstadoCivil(&combo, true));
    EXPECT_EQ(itens(combo).first(), "SOLTEIRO");
    EXPECT_EQ(itens(combo).last(), "UNIÃO ESTÁVEL");
    EXPECT_EQ(itens(combo).at(8), "VIÚVO");

    EXPECT_TRUE(CarregaSexo(&combo, false));
    EXPECT_EQ(itens(combo), QStringList({"Masculino", "Feminino"}));
    EXPECT_TRUE(CarregaSexo(&combo, true));
    EXPECT_EQ(itens(combo), QStringList({"MASCULINO", "FEMININO"}));

    EXPECT_TRUE(CarregaSexo(nullptr, true));
}

TEST(Listas, ValidaUF)
{
    const Caso casos[] = {{"sp", "SP"}, {"SP", "SP"}, {"Rj", "RJ"}, {"XX", ""}, {"", ""}, {"S", ""}, {"SPX", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(ValidaUF(c.entrada), c.esperado) << c.entrada;
}

TEST(Mascaras, FormataMascara)
{
    const struct
    {
        const char *texto;
        const char *tipo;
        const char *esperado;
    } casos[] = {
        {"12345678909", "CPF", "123.456.789-09"},
        {"12345678909", "cpf", "123.456.789-09"},
        {" 12345678909 ", "Cpf", "123.456.789-09"},
        {"12345678901", "NIT", "1.234.567.890-1"},
        {"12345678901", "pis", "123.45678.90-1"},
        {"12345678000195", "CNPJ", "12.345.678/0001-95"},
        {"12345678000195", "CGC", "12.345.678/0001-95"},
        {"70000000", "CEP", "70000-000"},
        {"33334444", "FONE", "3333-4444"},
        {"999998888", "FONE9", "99999-8888"},
        {"25/12/2024", "DATA", "25/12/2024"},
        {"123456", "CPF", "123.456.   -  "},
        {"", "CPF", ""},
        {"   ", "CPF", ""},
        {"123", "", ""},
        {"123", "  ", ""},
        {" abc ", "OUTRO", "abc"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(FormataMascara(c.texto, c.tipo), c.esperado) << c.texto << " " << c.tipo;
    EXPECT_EQ(MascaraTipo("cnpj"), "99\\.999\\.999\\/9999\\-00;0; ");
    EXPECT_EQ(MascaraTipo("xyz"), "");
}

TEST(Mascaras, FormataCPF)
{
    const Caso casos[] = {
        {"12345678909", "123.456.789-09"},
        {"1234567890", "012.345.678-90"}, // ten digits: one leading zero
        {"123.456.789-09", "123.456.789-09"},
        {"", "000.000.000-00"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(FormataCPF(c.entrada), c.esperado) << c.entrada;
        EXPECT_EQ(FormataPIS(c.entrada), c.esperado) << c.entrada;
    }
}

TEST(DigitosVerificadores, CPF)
{
    const struct
    {
        const char *texto;
        bool valido;
    } casos[] = {
        {"123.456.789-09", true},  {"12345678909", true},      {"123.456.789-08", false}, {"123.456.789-19", false},
        {"   .   .   -  ", true},  {"", true},                 {"   ", true},            {"1234567890", false},
        {"111.111.111-12", false}, {"529.982.247-25", true},  {"52998224725999", true},
        // one digit repeated: check digits that add up, a number the
        // Receita refuses
        {"111.111.111-11", false}, {"000.000.000-00", false}, {"99999999999", false},
        {"abc", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaCPF(c.texto), c.valido) << c.texto;
}

// PIS/NIS: 120.5432.167-7 — 1x3 + 2x2 + 0x9 + 5x8 + 4x7 + 3x6 + 2x5 + 1x4 +
// 6x3 + 7x2 = 139, 139 mod 11 = 7, 11 - 7 = 4: the check digit is 4.
// 123.4567.890-0 — the sum 231 is a multiple of 11: 11 - 0 = 11 gives 0.
TEST(DigitosVerificadores, PISENIS)
{
    const struct
    {
        const char *texto;
        bool valido;
    } casos[] = {
        {"120.54321.67-4", true}, {"12054321674", true}, {"12054321675", false}, {"12345678900", true},
        {"12345678901", false},   {"1205432167", false}, {"", true},            {"   .     .  - ", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaPIS(c.texto), c.valido) << c.texto;
}

TEST(FormaEmail, ArrobaEDominio)
{
    const struct
    {
        const char *texto;
        bool valido;
    } casos[] = {
        {"maria@exemplo.com.br", true}, {" ana.souza@mail.com ", true}, {"", true},
        {"maria.exemplo.com", false},   {"maria@exemplo", false},       {"@exemplo.com", false},
        {"maria@@exemplo.com", false},  {"ma ria@exemplo.com", false},  {"maria@exemplo.", false},
        {"maria@.com", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaEmail(c.texto), c.valido) << c.texto;
}

TEST(DigitosVerificadores, CNPJ)
{
    const struct
    {
        const char *texto;
        bool valido;
    } casos[] = {
        {"11.222.333/0001-81", true},  {"11.222.333/0001-80", false}, {"11222333000181", true},
        {"11.222.333/0001-91", false}, {"  .   .   /    -  ", true},  {"", true},
        {"1122233300018", false},      {"12.345.678/0001-95", true},  {"112223330001819", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaCNPJ(c.texto), c.valido) << c.texto;
}

TEST(TextosDeNomes, RemoveAcentosELimpaTexto)
{
    EXPECT_EQ(RemoveAcentos("Ação Médica"), "Acao Medica");
    EXPECT_EQ(RemoveAcentos("   "), "   ");
    EXPECT_EQ(RemoveAcentos("  Ótimo "), "Otimo");
    EXPECT_EQ(RemoveAcentos("çàáâãäèéêëìíîïòóôõöùúûüýñÇÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝÑ"),
              "caaaaaeeeeiiiiooooouuuuynCAAAAAEEEEIIIIOOOOOUUUUYN");

    EXPECT_EQ(LimpaTexto("Ação & Cia."), "Acao  Cia");
    EXPECT_EQ(LimpaTexto("Rua São João, 123 - Apto 4"), "Rua Sao Joao 123  Apto 4");
    EXPECT_EQ(LimpaTexto("R$ 10,00"), "R 1000");
}

TEST(TextosDeNomes, NomeProprio)
{
    const Caso casos[] = {
        {"CASA DAS TINTAS COMÉRCIO S/A", "Casa das Tintas Comércio S/A"},
        {"DA PRAIA", "Da Praia"},
        {"PÃO E VINHO", "Pão e Vinho"},
        {"josé dos santos e silva", "José dos Santos e Silva"},
        {"EMPRESA S.A.", "Empresa S.A."},
        {"EMPRESA s.a", "Empresa S.A"},
        {"ÁGUA LIMPA", "Água Limpa"},
        {"MARIA DI CAVALCANTI DU BOIS I FILHOS", "Maria di Cavalcanti du Bois i Filhos"},
        {"maria  da   silva", "Maria da Silva"},
        {" joão", "João"},
        {"", ""},
        {"   ", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NomeProprio(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

TEST(TextosDeNomes, TituloArquivo)
{
    const Caso casos[] = {
        {"Recibo de Pagamento de Salário", "ReciboPagamentoSalario"},
        {"RECIBO DE FÉRIAS", "ReciboFerias"},
        {"Termo de Rescisão do Contrato", "TermoRescisaoContrato"},
        {"Aviso Prévio", "AvisoPrevio"},
        {"recibo a pagar", "ReciboPagar"}, // single letters are dropped too
        {"de da", ""},                     // nothing but particles
        {"a", "A"},
        {"", ""},
        {"   ", ""},
        // a name holds any character; the part keeps letters, digits and "-"
        {"-Ana/Maria", "anamaria"},
        {"a/../../../../../../tmp/escape/pwn", "Atmpescapepwn"},
        {"..", ""},
        {"Zoë \\ \" * ? : <> | 🙂", "Zoe"},
        {"Maria\tda\nSilva", "Mariadasilva"}, // one word: only a blank parts words
        {"Ana-Maria D'Ávila", "Ana-mariaDavila"},
        {"João Ümit Ørsted", "JoaoUmitrsted"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TituloArquivo(QString::fromUtf8(c.entrada)), c.esperado) << c.entrada;
}

// Every file name made from data: letters, digits, "-" and "_" alone, never
// a folder, never empty while a part has a letter; an employee's documents
// carry his matrícula before his name, so two of one name (or of names that
// fold to one) never share a file.
TEST(TextosDeNomes, NomeArquivoDados)
{
    const struct
    {
        QStringList partes;
        const char *esperado;
    } casos[] = {
        {{"2026", "04", "_Contracheque_Recibo_Salario_", TituloArquivoPessoa("7", "Maria da Silva")},
         "2026_04_Contracheque_Recibo_Salario_7_MariaSilva"},
        {{"2026", "04", "Contracheque_Recibo_Salario", TituloArquivoPessoa("9", "Maria Silva")},
         "2026_04_Contracheque_Recibo_Salario_9_MariaSilva"},
        {{"2026", "03", "ContrachequeGeral_Salario", TituloArquivoPessoa("3", "-Ana/Maria")},
         "2026_03_ContrachequeGeral_Salario_3_anamaria"},
        {{"Recibo_Rescisao", TituloArquivoPessoa("4", "a/../../../../../../tmp/escape/pwn")},
         "Recibo_Rescisao_4_Atmpescapepwn"},
        // a name that leaves nothing: the matrícula alone tells the file
        {{"Aviso_Previo", TituloArquivoPessoa("5", "🙂 / \\ ..")}, "Aviso_Previo_5"},
        // a date as typed and a year with blanks
        {{"05/03/2024", " 2024 ", "../x"}, "05032024_2024_x"},
        {{"", "  ", "..", "/"}, ""},
    };
    for (const auto &c : casos) {
        const QString nome = NomeArquivoDados(c.partes);
        EXPECT_EQ(nome, QString::fromUtf8(c.esperado)) << c.partes.join('|').toStdString();
        for (const QChar ch : nome)
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '-' || ch == '_')
                << nome.toStdString();
    }
    // a long name is cut, the matrícula before it kept
    const QString longo = NomeArquivoDados({"Contracheque", TituloArquivoPessoa("123", QString(300, 'x'))});
    EXPECT_EQ(longo.size(), LIMITE_NOME_DADOS);
    EXPECT_TRUE(longo.startsWith("Contracheque_123_Xxx"));
}

TEST(TextosDeNomes, AbreviaNome)
{
    const struct
    {
        const char *nome;
        int largura;
        const char *esperado;
    } casos[] = {
        {"CASA DAS TINTAS DA PRAIA NOVA", 20, "CASA T. P. NOVA "},
        {"JOSE SILVA", 20, "JOSE SILVA"},
        {"JOSE SILVA", 10, "JOSE SILVA"},
        {"MARIA DA SILVA", 5, "MARIA SILVA "},
        {"ANA MARIA DE SOUZA COSTA", 10, "ANA M. S. COSTA "},
        {"JOÃO  DOS   SANTOS  PEREIRA", 10, "JOÃO S. PEREIRA "},
        {"DE DA DO", 3, ""},
        {"A B C D E F G H I J K L", 5, "B C. F. G. H. J. K. L "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(AbreviaNome(QString::fromUtf8(c.nome), c.largura), QString::fromUtf8(c.esperado)) << c.nome;
}
