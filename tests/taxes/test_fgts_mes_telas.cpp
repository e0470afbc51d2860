// The FGTS a household's months declare, as the screens leave them, on the
// official tables of both engines: a housekeeper at R$ 2.300,00, a cook at
// R$ 3.000,00 with overtime in April, two absences and a lost rest day in
// July and a termination in November, and a driver at R$ 9.000,00 with
// fifteen days of vacation and the 13th salary's advance in July. Typed and
// processed through the screens, then the SEFIP file (read back byte by
// byte, written by hand from the record layout), the GRRF file, the
// severance mirror and the FGTS (GFIP) worksheet are made from their own
// screens and read back: each carries the bases the month's deposits were
// computed on, the figures of the stored rows, the DAE and the eSocial
// summary.
#include "tests/reports/folhaTelasTeste.h"
#include "tests/taxes/registrosTeste.h"

#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"

#include <QLabel>

namespace
{

using kvtest::A;
using kvtest::B;
using kvtest::Z;

// An amount of the files: cents, zero-filled to 15.
std::string V(double valor)
{
    return QString::number(qRound64(valor * 100)).rightJustified(15, QLatin1Char('0')).toStdString();
}

const std::string CEI = "00123456789012";

enum
{
    ARRUMADEIRA = 1,
    COZINHEIRO = 2,
    MOTORISTA = 3
};

class FGTSDoMesPelasTelas : public kvtest::TesteFolhaTelas
{
protected:
    void SetUp() override
    {
        TesteFolhaTelas::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().ComandoExec("update Empregdr set CEI = '12.345.67890/12', "
                         "Logradouro = 'Rua das Flores, 100', Bairro = 'Centro', CEP = '01310100', "
                         "Cidade = 'São Paulo', DDD = '11', Telefone = '3333-4444', "
                         "Email = 'casa@exemplo.com.br' where Codigo = 1");
        const struct
        {
            int matricula;
            double salario;
            const char *pis;
            QDate nascimento;
        } empregados[] = {{ARRUMADEIRA, 2300, "10000000001", QDate(1980, 5, 15)},
                          {COZINHEIRO, 3000, "20000000002", QDate(1975, 10, 20)},
                          {MOTORISTA, 9000, "30000000003", QDate(1985, 1, 30)}};
        for (const auto &e : empregados) {
            Empregado(e.matricula, QDate(2025, 1, 2), e.salario, QDate(2025, 1, 2));
            dm().ComandoExec("update Empregad set PIS_PASEP = ?, Dt_Nascimento = ?, CTPS = '1234567;00012;SP' "
                             "where Matricula = ?",
                             {e.pis, e.nascimento, e.matricula});
        }
        // the cook's overtime of April as its reckoning stores it: ten hours
        // at 50 %, R$ 204,55 and their rest days R$ 51,14
        kvtest::HoraExtraValores(dm(), COZINHEIRO, QDate(2026, 4, 15), QStringLiteral("D"), 10, 50, 0, 204.55,
                                 51.14);
    }

    // A record 30 of the month written by hand: the employee's fields, the
    // remuneration and the 13th salary, the 13th salary's INSS base of a
    // termination.
    static std::string Registro30(const char *pis, const char *nome, const char *nascimento, double remuneracao,
                                  double decimo, double baseDecimoRescisao = 0)
    {
        return "30" "2" + CEI + " " + B(14) + pis + "02012025" + "06" + A(nome, 70) + B(11) + "1234567" + "00012" +
               "02012025" + nascimento + "05121" + V(remuneracao) + V(decimo) + B(2) + B(2) + Z(30) +
               V(baseDecimoRescisao) + Z(15) + B(98) + "*";
    }

    // The sum of the eSocial summary's column over the employer's month.
    double SomaResumo(int ano, int mes, double TLinhaResumoESocial::*coluna)
    {
        double soma = 0;
        for (const TLinhaResumoESocial &l : LinhasResumoFolhaESocial(dm(), 1, ano, mes))
            soma += l.*coluna;
        return Arredonda(soma, 2);
    }
    // A column of the cook's termination.
    double ColunaRescisao(const char *coluna)
    {
        return dm().ComandoSelectDbl(QStringLiteral("select %1 from Rescisao where Matricula = ?").arg(coluna),
                                     {COZINHEIRO});
    }
};

// July: the cook's two absences and the lost rest day take R$ 300,00 off
// his FGTS base (the file carried R$ 3.000,00); the driver's vacation is in
// his salary's base once (the worksheet counted it twice: R$ 16.500,00, a
// deposit of R$ 2.080,00) and the vacation's INSS is in the month's once
// (the worksheet's employees' share was R$ 2.030,93); April's overtime is in.
TEST_P(FGTSDoMesPelasTelas, JulhoComFaltasFeriasEAdiantamento)
{
    Salario(COZINHEIRO, 2026, 4);
    EXPECT_EQ(Valor(dm().ComandoSelectDbl("select Base_FGTS from Pagm_Sal where Matricula = ? and Ano = 2026 and "
                                          "Mes = 4",
                                          {COZINHEIRO})),
              "3.255,69");
    const QByteArray abril = Arquivo<TfGerarSEFIP2>(2026, 4);
    EXPECT_TRUE(abril.contains(QByteArray::fromStdString(Registro30("20000000002", "Empregado 2", "20101975",
                                                                    3255.69, 0))))
        << abril.toStdString();

    // Wednesday 08/07 and the day after, the week's Sunday lost
    Faltas(COZINHEIRO, QDate(2026, 7, 8), 1);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt where Matricula = ?", {COZINHEIRO}), 3);
    Ferias(MOTORISTA, QStringLiteral("16/07/2026"), 15);
    Decimo(MOTORISTA, 2026, 7, true);
    for (int m : {ARRUMADEIRA, COZINHEIRO, MOTORISTA})
        Salario(m, 2026, 7);

    // the whole file, by hand
    const std::string nome = "Empregador 1";
    const std::string r00 = "00" + B(51) + "1" + "2" + CEI + A(nome, 30) + A("A mesma pessoa", 20) +
                            A("Rua das Flores 100", 50) + A("Centro", 20) + "01310100" + A("Sao Paulo", 20) + "SP" +
                            "011033334444" + A("casa@exemplo.com.br", 60) + "202607" + "115" + "1" + " " + B(8) +
                            "1" + B(8) + B(7) + "3" + "   " + CPF_FORNECEDOR + B(18) + "*";
    const std::string r10 = "10" "2" + CEI + Z(36) + A(nome, 40) + A("Rua das Flores 100", 50) +
                            A("Centro", 20) + "01310100" + A("Sao Paulo", 20) + "SP" + "011033334444" + "N" +
                            "9700500" + "P" + "00" + "0" + "1" + "868" + "0000" + "1600" + B(5) + Z(15) + Z(15) +
                            Z(15) + "0" + Z(14) + B(16) + Z(45) + B(4) + "*";
    const std::string r90 = "90" + std::string(51, '9') + B(306) + "*";
    const std::string esperado = r00 + "\r\n" + r10 + "\r\n" +
                                 Registro30("10000000001", "Empregado 1", "15051980", 2300, 0) + "\r\n" +
                                 Registro30("20000000002", "Empregado 2", "20101975", 2700, 0) + "\r\n" +
                                 Registro30("30000000003", "Empregado 3", "30011985", 10500, 4500) + "\r\n" + r90 +
                                 "\r\n";
    const QByteArray julho = Arquivo<TfGerarSEFIP2>(2026, 7);
    EXPECT_EQ(julho.toStdString(), esperado);
    // one month's file does not replace another's
    EXPECT_EQ(kvtest::leArquivo(glbPastaDocumentos + "SEFIP_1_2026_04.RE"), abril);

    // the worksheet: each employee's bases, the deposit and the contributions
    // of the DAE and the eSocial summary, each once
    const kvtest::TPlanilhaLida p = Planilha(2026, 7);
    ASSERT_TRUE(p.Aberta);
    const struct
    {
        const char *pis, *remuneracao, *decimo;
    } blocos[] = {{"10000000001", "2.300,00", "0,00"},
                  {"20000000002", "2.700,00", "0,00"},
                  {"30000000003", "10.500,00", "4.500,00"}};
    for (const auto &b : blocos) {
        SCOPED_TRACE(b.pis);
        const int linha = LinhaDoBloco(p, b.pis);
        EXPECT_EQ(p.Celula(linha, 46), b.remuneracao);
        EXPECT_EQ(p.Celula(linha, 63), b.decimo);
    }
    EXPECT_EQ(p.Celula(62, 46), "15.500,00");
    EXPECT_EQ(p.Celula(62, 63), "4.500,00");
    EXPECT_EQ(p.Celula(62, 87), "20.000,00");
    EXPECT_EQ(p.Celula(62, 114), "1.600,00");
    EXPECT_EQ(p.Celula(62, 114), Valor(SomaResumo(2026, 7, &TLinhaResumoESocial::FGTS)));
    EXPECT_EQ(p.Celula(21, 19), "CONTRIBUIÇÃO DOS SEGURADOS");
    EXPECT_EQ(p.Celula(22, 19), "1.389,43");
    EXPECT_EQ(p.Celula(22, 19), Valor(SomaResumo(2026, 7, &TLinhaResumoESocial::INSSEmpregado)));
    EXPECT_EQ(p.Celula(21, 2), "CONTRIBUIÇÃO DO EMPREGADOR");
    const double empregador = SomaResumo(2026, 7, &TLinhaResumoESocial::INSSEmpregador);
    EXPECT_EQ(p.Celula(22, 2), Valor(empregador));
    // the GILRAT the DAEs collect with them, in the total (before, the
    // worksheet's total left it out)
    const double gilrat = SomaResumo(2026, 7, &TLinhaResumoESocial::SAT);
    EXPECT_GT(gilrat, 0);
    EXPECT_EQ(p.Celula(21, 37), QStringLiteral("GILRAT"));
    EXPECT_EQ(p.Celula(22, 37), Valor(gilrat));
    EXPECT_EQ(p.Celula(22, 96), Valor(Arredonda(empregador + 1389.43 + gilrat, 2)));
    // the compensatory deposit the DAEs collect beside the FGTS (3,2 % of
    // R$ 20.000,00), and the FGTS with it
    EXPECT_EQ(p.Celula(63, 87), QStringLiteral("INDENIZAÇÃO COMPENSATÓRIA (3,2%)"));
    EXPECT_EQ(p.Celula(64, 87), "640,00");
    EXPECT_EQ(p.Celula(64, 87), Valor(SomaResumo(2026, 7, &TLinhaResumoESocial::IndenizacaoFGTS)));
    EXPECT_EQ(p.Celula(63, 114), QStringLiteral("TOTAL DO FGTS (8% + 3,2%)"));
    EXPECT_EQ(p.Celula(64, 114), "2.240,00");
}

// November: the cook's termination. Its 13th salary's averages of overtime
// are 13th pay in the SEFIP file, the GRRF file and the severance mirror
// (they were the month's pay and the mirror's "Horas extras diurnas" and
// "DSR"); the worksheet's total adds the employees' INSS once.
TEST_P(FGTSDoMesPelasTelas, NovembroComARescisao)
{
    for (int m : {ARRUMADEIRA, MOTORISTA})
        Salario(m, 2026, 11);
    const QStringList documentos = Rescisao(COZINHEIRO, "02", "Indenizado", QStringLiteral("20/11/2026"));
    ASSERT_FALSE(documentos.isEmpty()) << mensagens.join('|').toStdString();

    // the termination as it stored its items: the averages are there, the
    // month had no absence, overtime or credit
    const double medias = Arredonda(ColunaRescisao("HE_Diurna_Decimo") + ColunaRescisao("DSR_HE_Diurna_Decimo"), 2);
    ASSERT_GT(medias, 0);
    for (const char *coluna : {"Vr_Faltas", "HE_Diurna_Rescisao", "DSR_HE_Diurna_Rescisao", "Vr_Fin_FGTS_Ant",
                               "Vr_Fin_FGTS_Resc", "Vlr_Ad_13Sal", "HE_Noturna_Decimo", "Vr_Ad_Noturno_Decimo"})
        EXPECT_EQ(ColunaRescisao(coluna), 0) << coluna;
    const double mesAnterior = ColunaRescisao("Vr_Salario_Ant");
    const double saldo = ColunaRescisao("Vlr_Salario");
    const double decimo = Arredonda(ColunaRescisao("Vlr_13Sal") + medias, 2);
    const double decimoAviso = ColunaRescisao("Vlr_13SalInd");
    EXPECT_EQ(saldo, 2000); // 20 days of November
    EXPECT_GT(decimoAviso, 0);

    // SEFIP: the month's pay and the whole 13th salary, its averages and the
    // notice's projection in it
    const QByteArray sefip = Arquivo<TfGerarSEFIP2>(2026, 11);
    const std::string r30 = Registro30("20000000002", "Empregado 2", "20101975", mesAnterior + saldo,
                                       decimo + decimoAviso, ColunaRescisao("Vlr_13Sal") + medias + decimoAviso);
    EXPECT_TRUE(sefip.contains(QByteArray::fromStdString(r30 + "\r\n32")))
        << r30 << "\n"
        << sefip.toStdString();

    // GRRF: the month with the 13th salary, the notice with its averages and
    // the 13th salary of its projection, as the guide's mirror collects them
    const QByteArray grrf = Arquivo<TfGerarGRRF2>(2026, 11, QStringLiteral("30/11/2026"));
    const QList<QByteArray> registros = grrf.split('\n');
    ASSERT_EQ(registros.size(), 5) << grrf.toStdString(); // 00, 10, 40, 90 and the end
    const QByteArray r40 = registros.at(2);
    ASSERT_TRUE(r40.startsWith("40"));
    PDF(Documento(documentos, QStringLiteral("_Espelho_DAE_GuiaRescisoria_")));
    const auto base = [&](const char *linha) { return TextoFloat(Apos(QString::fromUtf8(linha)).value(0)); };
    const double aviso = Arredonda(base("Aviso prévio indenizado") + decimoAviso, 2);
    EXPECT_EQ(r40.mid(208, 15).toStdString(), V(mesAnterior));
    EXPECT_EQ(r40.mid(223, 15).toStdString(), V(saldo + decimo));
    EXPECT_EQ(r40.mid(238, 15).toStdString(), V(aviso));
    EXPECT_EQ(Valor(base("Mês da rescisão e mês anterior") + base("Aviso prévio indenizado") + base("13º salário")),
              Valor(mesAnterior + saldo + decimo + aviso));

    // the severance mirror: the averages under the 13th salary's item
    PDF(Documento(documentos, QStringLiteral("Espelho_Verbas_Rescisorias_")));
    EXPECT_EQ(Apos(QStringLiteral("eSocial3020")).mid(0, 4),
              QStringList({"13º", "salário", "proporcional", Valor(decimo)}));
    EXPECT_FALSE(NoPDF(QStringLiteral("eSocial1100"))) << Texto().toStdString();
    EXPECT_FALSE(NoPDF(QStringLiteral("eSocial1210"))) << Texto().toStdString();

    // the worksheet: the cook's block as the file declares it, each
    // contribution once in the total
    const kvtest::TPlanilhaLida p = Planilha(2026, 11);
    ASSERT_TRUE(p.Aberta);
    const int linha = LinhaDoBloco(p, "20000000002");
    EXPECT_EQ(p.Celula(linha, 46), Valor(mesAnterior + saldo));
    EXPECT_EQ(p.Celula(linha, 63), Valor(decimo + decimoAviso));
    EXPECT_EQ(p.Celula(linha, 117), "I4");
    const double segurados = SomaResumo(2026, 11, &TLinhaResumoESocial::INSSEmpregado);
    const double empregador = SomaResumo(2026, 11, &TLinhaResumoESocial::INSSEmpregador);
    EXPECT_GT(segurados, 0);
    EXPECT_EQ(p.Celula(22, 2), Valor(empregador));
    EXPECT_EQ(p.Celula(22, 19), Valor(segurados));
    const double gilrat = SomaResumo(2026, 11, &TLinhaResumoESocial::SAT);
    EXPECT_EQ(p.Celula(22, 37), Valor(gilrat));
    EXPECT_EQ(p.Celula(22, 96), Valor(Arredonda(empregador + segurados + gilrat, 2)));
    EXPECT_EQ(p.Celula(64, 87), Valor(SomaResumo(2026, 11, &TLinhaResumoESocial::IndenizacaoFGTS)));
    // the deposit: the month's DAE and the termination guide, the notice's
    // apart (the guide's own line)
    const double fgtsRescisao = dm().ComandoSelectDbl(
        "select coalesce(sum(Vr_FGTS), 0) from Simples where Matricula = ? and Ano = 2026 and Mes = 11 and "
        "Id_Referencia in (31, 32, 34)",
        {COZINHEIRO});
    EXPECT_EQ(p.Celula(62, 114),
              Valor(Arredonda(SomaResumo(2026, 11, &TLinhaResumoESocial::FGTS) + fgtsRescisao, 2)));
}

KV_INSTANCIA_DOIS_MOTORES(FGTSDoMesPelasTelas);

} // namespace
