// The SEFIP and GRRF files of a seeded employer and month, on both engines:
// which employees take part, their amounts and movements, and the whole file
// compared byte by byte with the records written out by hand from the layout
// (names abbreviated without points and alike in every record, states in
// upper case, numeric fields in digits only).
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "taxes/uGrrfArquivo.h"
#include "taxes/uSefipMontagem.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/taxes/registrosTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using kvtest::Insere;
using kvtest::TesteDoisMotores;

namespace {

using kvtest::A;
using kvtest::B;
using kvtest::Z;

const char *const CEI = "00123456789012";

TResponsavelConectividade responsavel()
{
    TResponsavelConectividade r;
    r.TipoInscricao = "3 - CPF";
    r.NumeroInscricao = "27182818205";
    // the employer itself, as the screen proposes it
    r.RazaoSocial = "Ana Beatriz Souza Oliveira Carvalho Mendes";
    r.NomeContato = "A mesma pessoa";
    r.DDD = "11";
    r.Telefone = "5555-6666";
    r.Logradouro = "Av. Paulista, 1000";
    r.Bairro = "Bela Vista";
    r.Cidade = "São Paulo";
    r.UF = "sp";
    r.CEP = "01310-100";
    r.Email = "contábil@exemplo.com.br";
    return r;
}

class ArquivosFGTS : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        // a name too long for record 10 and a state stored in lower case
        Insere(dm(), "Empregdr", {{"Codigo", 7}, {"Nome", "Ana Beatriz Souza Oliveira Carvalho Mendes"},
                                  {"CEI", "12.345.67890/12"}, {"Logradouro", "Rua das Flores, 100"},
                                  {"Bairro", "Centro"}, {"CEP", "01310100"}, {"Cidade", "São Paulo"},
                                  {"Estado", "sp"}, {"DDD", "11"}, {"Telefone", "3333-4444"}});
        // employee 1: working, a sick leave inside the month, address changed
        empregado(1, "Ana Maria", "19876543210", QDate(2023, 1, 2), QDate(2023, 1, 2), QDate(), QDate(1990, 5, 15),
                  "1234567/00012 SP");
        dm().ComandoExec("update Empregad set Logradouro = ?, Bairro = ?, CEP = ?, Cidade = ?, Estado = ? "
                         "where Matricula = 1",
                         {"Rua Um, 5", "Vila Nova", "04000000", "Santo André", "sp"});
        // her FGTS base as the salary run stores it: the overtime in, a day's
        // absence off
        Insere(dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 3}, {"Salario", 1500.0},
                                  {"Hora_Extra_Diurna", 100.5}, {"Faltas", 50.0}, {"Base_FGTS", 1550.5}});
        kvtest::AuxilioDoenca(dm(), 1, QDate(2024, 3, 10), QDate(2024, 3, 30));
        // employee 2: dismissed in the month without just cause; the PIS puts him first
        empregado(2, "José Araújo", "01234567890", QDate(2022, 6, 1), QDate(2022, 6, 1), QDate(2024, 3, 15),
                  QDate(1985, 10, 20), "7654321/00034");
        dm().ComandoExec("update Empregad set CPF = '12345678909' where Matricula = 2");
        // his 13th salary with its averages of overtime (R$ 48,00), an
        // absence in the month (R$ 23,53)
        Insere(dm(), "Rescisao", {{"Matricula", 2}, {"Motivo", "02 - Dispensa sem justa causa"},
                                  {"Dt_Aviso", QDate(2024, 2, 14)}, {"Dt_Rescisao", QDate(2024, 3, 15)},
                                  {"Vr_Salario_Ant", 1412.0}, {"Vr_Fin_FGTS_Ant", 0.0}, {"Vlr_Salario", 706.0},
                                  {"Vr_Faltas", 23.53}, {"Vlr_13Sal", 353.0}, {"HE_Diurna_Decimo", 40.0},
                                  {"DSR_HE_Diurna_Decimo", 8.0}, {"Vlr_Aviso", 1412.0}, {"Vlr_13SalInd", 117.67},
                                  {"FGTS_Saldo", 2542.4}, {"Reposicao_Vaga", "N"}});
        // the bases its processing stored with its collection rows: the month
        // before, the month less the absence, the notice, and the 13th salary
        // with its averages and the notice's projection
        Rescisao(2, {{31, 1412}, {32, 682.47}, {33, 1412}, {34, 518.67}});
        // employee 3: dismissed on the last day of the month before; 4: opted after the month
        empregado(3, "Carla", "30000000000", QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(2024, 2, 29),
                  QDate(1980, 1, 1), "1");
        empregado(4, "Diego", "40000000000", QDate(2020, 1, 1), QDate(2024, 4, 1), QDate(), QDate(1980, 1, 1), "1");
        // employee 5 of another employer
        empregado(5, "Outro", "00000000001", QDate(2020, 1, 1), QDate(2020, 1, 1), QDate(), QDate(1980, 1, 1), "1", 8);
    }

    void empregado(int matricula, const char *nome, const char *pis, const QDate &admissao, const QDate &fgts,
                   const QDate &demissao, const QDate &nascimento, const char *ctps, int codigo = 7)
    {
        Insere(dm(), "Empregad", {{"Matricula", matricula}, {"Codigo", codigo}, {"Nome", QString::fromUtf8(nome)},
                                  {"PIS_PASEP", pis}, {"Dt_Admissao", admissao}, {"Dt_FGTS", fgts},
                                  {"Dt_Demissao", demissao}, {"Dt_Nascimento", nascimento}, {"CTPS", ctps},
                                  {"Sexo", "Masculino"}, {"Grau_Instrucao", "05 - Fundamental"},
                                  {"Carga_Horaria_Semanal", 44.0}});
    }

    // The FGTS (and INSS) bases of a termination's collection rows of March
    // 2024, by reference, as its processing writes them.
    void Rescisao(int matricula, std::initializer_list<std::pair<int, double>> bases)
    {
        for (const auto &[referencia, base] : bases)
            Insere(dm(), "Simples", {{"Matricula", matricula}, {"Ano", 2024}, {"Mes", 3},
                                     {"Id_Referencia", referencia}, {"Vr_Base_FGTS", base},
                                     {"Vr_FGTS", Arredonda(base * 0.08, 2)},
                                     {"Vr_Base_INSS", referencia == 33 ? 0.0 : base}});
    }

    sefip::TRecolhimento recolhimento(int ano, int mes) const
    {
        sefip::TRecolhimento r;
        r.Ano = ano;
        r.Mes = mes;
        r.CPFFornecedor = "31415926590";
        return r;
    }
};

TEST_P(ArquivosFGTS, ListaDoSEFIPEInclusao)
{
    const QList<TEmpregadoArquivo> lista = CarregaEmpregadosSEFIP(dm(), 7, 2024, 3);
    // employee 4 opted after the month; the list follows the PIS text
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista.at(0).Matricula, 2);
    EXPECT_EQ(lista.at(1).Matricula, 1);
    EXPECT_EQ(lista.at(2).Matricula, 3);
    EXPECT_EQ(lista.at(1).Cidade, "Santo André");
    EXPECT_FALSE(lista.at(1).AlteracaoEndereco);
    EXPECT_EQ(CarregaEmpregadosSEFIP(dm(), 7, 2024, 4).size(), 4); // employee 4 opted on the first of April

    TArquivoSEFIP a(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), recolhimento(2024, 3));
    EXPECT_TRUE(a.EmpregadoNaCompetencia(lista.at(0)));  // dismissed inside the month
    EXPECT_FALSE(a.EmpregadoNaCompetencia(lista.at(2))); // dismissed the day before it
    TEmpregadoArquivo primeiroDia = lista.at(2);
    primeiroDia.DtDemissao = QDate(2024, 3, 1);
    EXPECT_TRUE(a.EmpregadoNaCompetencia(primeiroDia));
    TEmpregadoArquivo opcaoUltimoDia = lista.at(1);
    opcaoUltimoDia.DtFGTS = QDate(2024, 3, 31);
    EXPECT_TRUE(a.EmpregadoNaCompetencia(opcaoUltimoDia));
    opcaoUltimoDia.DtFGTS = QDate(2024, 4, 1);
    EXPECT_FALSE(a.EmpregadoNaCompetencia(opcaoUltimoDia));
    EXPECT_FALSE(CarregaEmpregadorArquivo(dm(), 99).has_value());
}

TEST_P(ArquivosFGTS, RemuneracaoEMovimentacoes)
{
    // the 13th salary's two instalments paid in December, as the 13th
    // salary run stores their FGTS bases: December's DAE collects both, and
    // the file declares both (it declared the second alone, R$ 770,50)
    Insere(dm(), "Simples", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 12}, {"Id_Referencia", 21},
                             {"Vr_Base_FGTS", 750.0}, {"Vr_FGTS", 60.0}});
    Insere(dm(), "Simples", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 12}, {"Id_Referencia", 22},
                             {"Vr_Base_FGTS", 770.5}, {"Vr_FGTS", 61.64}});
    TArquivoSEFIP dez(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), recolhimento(2024, 12));
    double fgts = -1, decimo = -1;
    dez.CalculaRemuneracao(1, fgts, decimo);
    EXPECT_DOUBLE_EQ(fgts, 0);
    EXPECT_DOUBLE_EQ(decimo, 750 + 770.5);

    // the month's FGTS bases: the salary run's (the absence off; it
    // declared R$ 1.600,50), the termination's month before and month (the
    // absence off, the 13th salary's averages not in: it declared R$
    // 2.166,00), the 13th salary with its averages and the notice's
    // projection (it declared R$ 353,00)
    TArquivoSEFIP mar(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), recolhimento(2024, 3));
    mar.CalculaRemuneracao(1, fgts, decimo);
    EXPECT_DOUBLE_EQ(fgts, 1550.5);
    EXPECT_DOUBLE_EQ(decimo, 0);
    mar.CalculaRemuneracao(2, fgts, decimo);
    EXPECT_DOUBLE_EQ(fgts, 2094.47);
    EXPECT_DOUBLE_EQ(decimo, 518.67);

    // a sick leave of 21 days in the month starts "P1" the day before; 15 days "P3"
    auto m = mar.VerificaInicioAuxilio(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Codigo, "P1");
    EXPECT_EQ(m->Data, QDate(2024, 3, 9));
    m = mar.VerificaRetornoAuxilio(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Codigo, "Z5");
    EXPECT_EQ(m->Data, QDate(2024, 3, 30));
    dm().ComandoExec("update A_Doenca set Dt_Fim = ?, Mes_Fim = 4 where Matricula = 1", {QDate(2024, 4, 20)});
    dm().ComandoExec("update A_Doenca set Dt_Inicio = ? where Matricula = 1", {QDate(2024, 3, 17)});
    m = mar.VerificaInicioAuxilio(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Codigo, "P3");
    EXPECT_FALSE(mar.VerificaRetornoAuxilio(1));

    // a maternity leave: start "Q1" the day before, end "Z1"; no end date, no return
    Insere(dm(), "Lic_Mat", {{"Matricula", 1}, {"Dt_Inicio", QDate(2024, 3, 1)}, {"Ano_Ini", 2024}, {"Mes_Ini", 3},
                             {"Ano_Fim", 2024}, {"Mes_Fim", 3}});
    m = mar.VerificaInicioLicenca(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Codigo, "Q1");
    EXPECT_EQ(m->Data, QDate(2024, 2, 29));
    EXPECT_FALSE(mar.VerificaRetornoLicenca(1));

    m = mar.VerificaRescisao(2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Codigo, "I4");
    EXPECT_EQ(m->Data, QDate(2024, 3, 15));
    dm().ComandoExec("update Rescisao set Motivo = ? where Matricula = 2", {"04 - Outro"});
    EXPECT_FALSE(mar.VerificaRescisao(2));
}

TEST_P(ArquivosFGTS, ArquivoSEFIPByteAByte)
{
    QList<TEmpregadoArquivo> lista = CarregaEmpregadosSEFIP(dm(), 7, 2024, 3);
    lista[1].AlteracaoEndereco = true; // Ana
    TArquivoSEFIP a(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), recolhimento(2024, 3));
    const QStringList linhas = a.MontaArquivo(lista);

    // the employer's name abbreviated without points, one text in records 00 and 10
    const std::string empregador = "Ana B S O C Mendes", jose = "Jose Araujo";
    const std::string r00 = "00" + B(51) + "1" + "3" + "00027182818205" + A(empregador, 30) +
                            A("A mesma pessoa", 20) + A("Av Paulista 1000", 50) + A("Bela Vista", 20) + "01310100" +
                            A("Sao Paulo", 20) + "SP" + "011055556666" + A("cont\xe1" "bil@exemplo.com.br", 60) +
                            "202403" + "115" + "1" + " " + B(8) + "1" + B(8) + B(7) + "3" + "   31415926590" + B(18) +
                            "*";
    const std::string r10 = "10" "2" + std::string(CEI) + Z(36) + A(empregador, 40) +
                            A("Rua das Flores 100", 50) + A("Centro", 20) + "01310100" + A("Sao Paulo", 20) + "SP" +
                            "011033334444" + "N" + "9700500" + "P" + "00" + "0" + "1" + "868" + "0000" + "1600" +
                            B(5) + Z(15) + Z(15) + Z(15) + "0" + Z(14) + B(16) + Z(45) + B(4) + "*";
    const std::string r14 = "14" "2" + std::string(CEI) + Z(36) + "19876543210" + "02012023" + "06" +
                            A("Ana Maria", 70) + "1234567" + "00012" + A("Rua Um 5", 50) + A("Vila Nova", 20) +
                            "04000000" + A("Santo Andre", 20) + "SP" + B(103) + "*";
    const std::string trabJose = "2" + std::string(CEI) + " " + B(14) + "01234567890" + "01062022" + "06" +
                                 A(jose, 70);
    const std::string trabAna = "2" + std::string(CEI) + " " + B(14) + "19876543210" + "02012023" + "06" +
                                A("Ana Maria", 70);
    // José's termination: the 13th salary's INSS base at 232-246
    const std::string r30jose = "30" + trabJose + B(11) + "7654321" + "00034" + "01062022" + "20101985" + "05121" +
                                "000000000209447" + "000000000051867" + B(2) + B(2) + Z(30) + "000000000051867" +
                                Z(15) + B(98) + "*";
    const std::string r32jose = "32" + trabJose + "I4" + "15032024" + "S" + B(225) + "*";
    const std::string r30ana = "30" + trabAna + B(11) + "1234567" + "00012" + "02012023" + "15051990" + "05121" +
                               "000000000155050" + Z(15) + B(2) + B(2) + Z(60) + B(98) + "*";
    const std::string r32anaP1 = "32" + trabAna + "P1" + "09032024" + " " + B(225) + "*";
    const std::string r32anaZ5 = "32" + trabAna + "Z5" + "30032024" + " " + B(225) + "*";
    const std::string r90 = "90" + std::string(51, '9') + B(306) + "*";
    const std::string esperado = r00 + "\r\n" + r10 + "\r\n" + r14 + "\r\n" + r30jose + "\r\n" + r32jose + "\r\n" +
                                 r30ana + "\r\n" + r32anaP1 + "\r\n" + r32anaZ5 + "\r\n" + r90 + "\r\n";

    QTemporaryDir pasta;
    const QString nome = pasta.filePath("SEFIP.RE");
    sefip::GravaArquivoRegistros(nome, linhas);
    const QByteArray bytes = kvtest::leArquivo(nome);
    EXPECT_EQ(bytes.toStdString(), esperado);

    // a month with nobody included assembles nothing, and the old file stays
    TArquivoSEFIP vazio(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), recolhimento(2019, 3));
    const QStringList nada = vazio.MontaArquivo(CarregaEmpregadosSEFIP(dm(), 7, 2019, 3));
    EXPECT_TRUE(nada.isEmpty());
    EXPECT_THROW(sefip::GravaArquivoRegistros(nome, nada), EKelvaran);
    EXPECT_EQ(kvtest::leArquivo(nome), bytes);
}

TEST_P(ArquivosFGTS, ArquivoGRRFByteAByte)
{
    // José's notice was worked (it has a date); a second termination in the
    // month, coded "I2", with the notice indemnified; a third, coded "I3",
    // without notice; and one without FGTS effect ("07")
    empregado(6, "Beatriz Lima", "55555555555", QDate(2021, 5, 3), QDate(2021, 5, 3), QDate(2024, 3, 28),
              QDate(1995, 12, 1), "1234");
    Insere(dm(), "Rescisao", {{"Matricula", 6}, {"Motivo", "05 - Rescisão indireta"},
                              {"Dt_Rescisao", QDate(2024, 3, 28)}, {"Vlr_Salario", 1000.0},
                              {"HE_Diurna_Rescisao", 50.25}, {"Vlr_Aviso", 706.0}, {"Vlr_13SalInd", 58.83},
                              {"Reposicao_Vaga", "X"}});
    dm().ComandoExec("update Empregad set Pensao_Alim = 12.5, Carga_Horaria_Semanal = 8, Sexo = 'Feminino', "
                     "Grau_Instrucao = null where Matricula = 6");
    // the 13th salary of her notice's projection alone: with the notice
    Rescisao(6, {{32, 1050.25}, {33, 706}, {34, 58.83}});
    empregado(8, "Pedido", "66666666666", QDate(2021, 5, 3), QDate(2021, 5, 3), QDate(2024, 3, 5),
              QDate(1995, 12, 1), "1");
    Insere(dm(), "Rescisao", {{"Matricula", 8}, {"Motivo", "07 - Pedido de demissão"},
                              {"Dt_Rescisao", QDate(2024, 3, 5)}});
    // dismissed in March with the FGTS option date left empty: listed, its
    // FGTS from the admission
    empregado(9, "Sem Data", "77777777777", QDate(2021, 5, 3), QDate(), QDate(2024, 3, 5), QDate(1995, 12, 1), "1");
    Insere(dm(), "Rescisao", {{"Matricula", 9}, {"Motivo", "02 - x"}, {"Dt_Rescisao", QDate(2024, 3, 5)}});
    empregado(10, "Carlos Dias", "88888888888", QDate(2023, 2, 1), QDate(2023, 2, 1), QDate(2024, 3, 20),
              QDate(1990, 7, 7), "2345678/00056");
    Insere(dm(), "Rescisao", {{"Matricula", 10}, {"Motivo", "06 - Término do contrato por prazo determinado"},
                              {"Dt_Rescisao", QDate(2024, 3, 20)}, {"Vlr_Salario", 900.0}, {"Reposicao_Vaga", "N"}});
    Rescisao(10, {{32, 900}});

    QList<TEmpregadoArquivo> lista = CarregaEmpregadosGRRF(dm(), 7, 2024, 3);
    ASSERT_EQ(lista.size(), 5);
    EXPECT_EQ(lista.at(0).Matricula, 2); // the employee numbers, not the PIS order
    EXPECT_EQ(lista.at(1).Matricula, 6);
    EXPECT_EQ(lista.at(2).Matricula, 8);
    EXPECT_EQ(lista.at(3).Matricula, 9);
    EXPECT_EQ(lista.at(3).DtFGTS, QDate(2021, 5, 3));
    EXPECT_EQ(lista.at(4).Matricula, 10);
    // the file below of the four others
    lista.removeAt(3);

    TArquivoGRRF a(dm(), *CarregaEmpregadorArquivo(dm(), 7), responsavel(), QDate(2024, 4, 10));
    const QStringList linhas = a.MontaArquivo(lista);

    const std::string empregador = "Ana B S O C Mendes";
    const std::string r00 = "00" + B(51) + "2" + "3" + "00027182818205" + A(empregador, 30) +
                            A("A mesma pessoa", 20) + A("Av Paulista 1000", 50) + A("Bela Vista", 20) + "01310100" +
                            A("Sao Paulo", 20) + "SP" + "011055556666" + A("cont\xe1" "bil@exemplo.com.br", 60) +
                            "10042024" + B(60) + "*";
    const std::string r10 = "10" "2" + std::string(CEI) + Z(36) + A(empregador, 40) +
                            A("Rua das Flores 100", 50) + A("Centro", 20) + "01310100" + A("Sao Paulo", 20) + "SP" +
                            "011033334444" + "9700500" + "1" + "868" + B(143) + "*";
    // the worker's CPF at 275-285; the notice "1" worked, from its date; the
    // remunerations the termination's FGTS bases: the month with the 13th
    // salary and its averages, the absence off (it declared R$ 1.059,00),
    // the notice with the 13th salary of its projection
    const std::string r40jose = "40" "2" + std::string(CEI) + "0" + Z(14) + "01234567890" + "01062022" + "06" +
                                A("Jose Araujo", 70) + "7654321" + "00034" + "1" + "05" + "20101985" +
                                "44" + "005121" + "01062022" + "I4" + "15032024" + "01 " + "1" + "14022024" + "N" +
                                B(8) + Z(15) + "000000000141200" + "000000000108347" + "000000000152967" + "N" +
                                "00000" + Z(15) + "12345678909" + Z(3) + Z(4) + Z(13) + "000000000254240" + B(39) +
                                "*";
    // "2" indemnified, from the dismissal; the booklet's number zero-filled
    const std::string r40bia = "40" "2" + std::string(CEI) + "0" + Z(14) + "55555555555" + "03052021" + "06" +
                               A("Beatriz Lima", 70) + "0001234" + "00000" + "2" + "02" + "01121995" + "08" +
                               "005121" + "03052021" + "I2" + "28032024" + "01 " + "2" + "28032024" + "S" + B(8) +
                               Z(15) + Z(15) + "000000000105025" + "000000000076483" + "P" + "01250" + Z(15) +
                               Z(11) + Z(3) + Z(4) + Z(13) + Z(15) + B(39) + "*";
    // "3": neither worked nor indemnified
    const std::string r40carlos = "40" "2" + std::string(CEI) + "0" + Z(14) + "88888888888" + "01022023" + "06" +
                                  A("Carlos Dias", 70) + "2345678" + "00056" + "1" + "05" + "07071990" + "44" +
                                  "005121" + "01022023" + "I3" + "20032024" + "01 " + "3" + B(8) + "N" + B(8) +
                                  Z(15) + Z(15) + "000000000090000" + Z(15) + "N" + "00000" + Z(15) + Z(11) + Z(3) +
                                  Z(4) + Z(13) + Z(15) + B(39) + "*";
    const std::string r90 = "90" + std::string(51, '9') + B(306) + "*";
    const std::string esperado =
        r00 + "\r\n" + r10 + "\r\n" + r40jose + "\r\n" + r40bia + "\r\n" + r40carlos + "\r\n" + r90 + "\r\n";

    QTemporaryDir pasta;
    const QString nome = pasta.filePath("GRRF.RE");
    sefip::GravaArquivoRegistros(nome, linhas);
    EXPECT_EQ(kvtest::leArquivo(nome).toStdString(), esperado);

    // only a termination without FGTS effect in the month: nothing
    const QList<TEmpregadoArquivo> soPedido = {lista.at(2)};
    EXPECT_TRUE(a.MontaArquivo(soPedido).isEmpty());
    // motives "03", "01" and "10" give no record 40 either
    for (const char *motivo : {"03 - Justa causa", "01 - Término", "10 - Falecimento"}) {
        dm().ComandoExec("update Rescisao set Motivo = ? where Matricula = 8", {QString::fromUtf8(motivo)});
        EXPECT_TRUE(a.MontaArquivo(soPedido).isEmpty()) << motivo;
    }

    // a weekly load the field cannot hold stops the assembly, naming the employee
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 8.5 where Matricula = 6");
    try {
        a.MontaArquivo(CarregaEmpregadosGRRF(dm(), 7, 2024, 3));
        ADD_FAILURE() << "montou";
    } catch (const EKelvaran &e) {
        EXPECT_EQ(e.Mensagem().toStdString(),
                  "Campo Carga horária semanal inválido para Beatriz Lima: \"8,50\"! O arquivo aceita nele somente "
                  "horas inteiras, de 1 a 99. Corrija-o antes de montar o arquivo.");
    }
}

KV_INSTANCIA_DOIS_MOTORES(ArquivosFGTS);

} // namespace
