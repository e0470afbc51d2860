// Leave codes of a termination, their descriptions and contract kinds, the
// indemnified notice days and the amounts an indemnified notice adds.
#include "regrasFixtures.h"

#include "data/kvEditBuffer.h"
#include "rules/uRegrasRescisao.h"

#include <gtest/gtest.h>

using kvtest::TesteDoisMotores;

namespace {

TEST(CodigosAfastamento, MotivoESocial)
{
    struct Caso { const char *motivo, *codigo; };
    const Caso casos[] = {
        {"01 - Rescisão com justa causa", "JC2"}, {"02", "SJ2"}, {"03", "RA2"}, {"04", "RA1"}, {"05", "CR0"},
        {"06", "PD0"}, {"07", "SJ1"}, {"09", "FE1"}, {"10", "FT1"}, {"14", "FE2"}, {"17", "RI2"},
        {"27", "FM0"}, {"33 - Acordo", "I5"}, {"08 - outro", ""}, {"1", ""}, {"", ""}, {"A pedido", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RecuperaCodAfastamentoY(c.motivo), c.codigo) << c.motivo;
}

TEST(CodigosAfastamento, CausaETipoDeContrato)
{
    const QString determinado = "Contrato de trabalho por prazo determinado sem cláusula assecuratória de direito "
                                "recíproco de rescisão antecipada";
    const QString indeterminado = "Contrato de trabalho por prazo indeterminado";
    // every code of an eSocial reason has a description
    for (const char *m : {"01", "02", "03", "04", "05", "06", "07", "09", "10", "14", "17", "27", "33"})
        EXPECT_FALSE(RecuperaCausaAfastamento(RecuperaCodAfastamentoY(m)).isEmpty()) << m;
    EXPECT_EQ(RecuperaCausaAfastamento("I5"), "Rescisão por acordo entre as partes (art. 484-A da CLT)");
    EXPECT_EQ(RecuperaCausaAfastamento("RI2"), "Rescisão Indireta");
    EXPECT_EQ(RecuperaCausaAfastamento("05"), "");
    EXPECT_EQ(RecuperaCausaAfastamento("sj2"), "");
    for (const char *c : {"RA1", "RA2", "PD0"})
        EXPECT_EQ(RecuperaTipoContrato(c), determinado) << c;
    for (const char *c : {"SJ2", "JC2", "I5", ""})
        EXPECT_EQ(RecuperaTipoContrato(c), indeterminado) << c;
}

TEST(AvisoIndenizado, Valores)
{
    struct Caso { int avosFerias, avosDecimo; double aviso, ferias, terco, decimo; };
    const Caso casos[] = {
        {6, 6, 1200, 600, 200, 600},
        {0, 3, 1200, 0, 0, 300},
        {1, 0, 1000, 83.33, 27.78, 0},
        {0, 0, 1500, 0, 0, 0},
        {-1, -1, 1500, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        const TRegAvisoIndenizado r = ValoresAvisoIndenizado(c.avosFerias, c.avosDecimo, c.aviso);
        EXPECT_EQ(r.AvosFerias, c.avosFerias);
        EXPECT_EQ(r.AvosDecimo, c.avosDecimo);
        EXPECT_DOUBLE_EQ(r.Vr_Ferias, c.ferias) << c.avosFerias;
        EXPECT_DOUBLE_EQ(r.Vr_Ad_Ferias, c.terco) << c.avosFerias;
        EXPECT_DOUBLE_EQ(r.Vr_Decimo, c.decimo) << c.avosDecimo;
    }
}

class Rescisao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        kvtest::Empregador(dm(), 1, "SP");
    }
    void Termino(int matricula, const QString &motivo, const QDate &data, const QString &codigo)
    {
        dm().ComandoExec("insert into Rescisao (Matricula, Motivo, Dt_Rescisao, Co_Afastamento) values (?, ?, ?, ?)",
                         {matricula, motivo, data, codigo.isEmpty() ? QVariant() : QVariant(codigo)});
    }
    void Prazo(int matricula, int prazo, int prorrogacao)
    {
        dm().ComandoExec("update Empregad set Prazo_Contrato = ?, Prazo_Prorrogacao = ? where Matricula = ?",
                         {prazo, prorrogacao, matricula});
    }
};

TEST_P(Rescisao, CodigoGuardadoOuDoMotivoAntigo)
{
    for (int m = 1; m <= 6; ++m)
        kvtest::Empregado(dm(), m, 1, QDate(2024, 3, 1), 1500);
    Termino(1, "33 - Acordo", QDate(2024, 5, 1), "I5");
    Termino(2, "Morte", QDate(2024, 5, 1), "");
    Termino(3, "Aposentadoria", QDate(2024, 5, 1), "XYZ"); // an old stored value
    Termino(4, "Motivo qualquer", QDate(2024, 5, 1), "");
    Termino(5, "sem justa causa", QDate(2024, 5, 1), ""); // the comparison keeps the case
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "1"), "I5");
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "2"), "FT1");
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "3"), "05");
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "4"), "");
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "5"), "");
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "6"), ""); // no termination
    EXPECT_EQ(RecuperaCodAfastamentoX(dm(), "6"), "");

    struct Caso { const char *motivo, *codigo; };
    const Caso antigos[] = {{"Por justa causa", "JC2"}, {"Resc. Antecip.", "RA2"}, {"Sem justa causa", "SJ2"},
                            {"Fim de contrato", "PD0"}, {"Culpa recíproca", "CR0"}};
    for (const Caso &c : antigos) {
        dm().ComandoExec("update Rescisao set Motivo = ? where Matricula = 4", {QString(c.motivo)});
        EXPECT_EQ(RecuperaCodAfastamentoX(dm(), "4"), c.codigo) << c.motivo;
    }
}

TEST_P(Rescisao, APedidoAntesOuDepoisDoFimDoContrato)
{
    kvtest::Empregado(dm(), 1, 1, QDate(2024, 3, 1), 1500);
    Termino(1, "A pedido", QDate(2024, 3, 2), "");
    // indefinite contract: any day after the admission
    EXPECT_EQ(RecuperaCodAfastamento(dm(), "1"), "SJ1");
    dm().ComandoExec("update Rescisao set Dt_Rescisao = ? where Matricula = 1", {QDate(2024, 3, 1)});
    EXPECT_EQ(RecuperaCodAfastamentoX(dm(), "1"), "RA1");

    // 45 days from 01/03: the contract ends on 14/04
    Prazo(1, 45, 0);
    struct Caso { QDate rescisao; const char *codigo; };
    const Caso casos[] = {{QDate(2024, 4, 14), "RA1"}, {QDate(2024, 4, 15), "SJ1"}};
    for (const Caso &c : casos) {
        dm().ComandoExec("update Rescisao set Dt_Rescisao = ? where Matricula = 1", {c.rescisao});
        EXPECT_EQ(RecuperaCodAfastamento(dm(), "1"), c.codigo) << c.rescisao.toString().toStdString();
    }
    // an extension of 45 days moves the end to 29/05
    Prazo(1, 45, 45);
    dm().ComandoExec("update Rescisao set Dt_Rescisao = ? where Matricula = 1", {QDate(2024, 5, 29)});
    EXPECT_EQ(RecuperaCodAfastamentoX(dm(), "1"), "RA1");
    dm().ComandoExec("update Rescisao set Dt_Rescisao = ? where Matricula = 1", {QDate(2024, 5, 30)});
    EXPECT_EQ(RecuperaCodAfastamentoX(dm(), "1"), "SJ1");
}

TEST_P(Rescisao, DiasIndenizadosDoAviso)
{
    struct Caso { int matricula; const char *motivo, *tipo; int aviso, ajustados; QVariant indenizados; };
    const Caso casos[] = {
        {1, "acordo", "trabalhado", 30, 15, 15},
        {2, "ACORDO", "Indenizado", 33, 10, 33},
        {3, "Acordo", "outro", 30, 15, QVariant()},
        {4, "Pedido", "TRABALHADO", 30, 15, QVariant()},
    };
    for (const Caso &c : casos) {
        kvtest::Empregado(dm(), c.matricula, 1, QDate(2023, 1, 1), 1500);
        dm().ComandoExec("insert into A_Previo (Matricula, Motivo, Tipo, Qt_Dias_Aviso, Qt_Dias_Ajustados) "
                         "values (?, ?, ?, ?, ?)",
                         {c.matricula, QString(c.motivo), QString(c.tipo), c.aviso, c.ajustados});
    }
    dm().qryAviso->Abre();
    for (const Caso &c : casos) {
        ASSERT_TRUE(dm().qryAviso->Locate("MATRICULA", c.matricula));
        const QVariant v = dm().qryAviso->FieldValue("QT_DIAS_INDENIZADOS");
        EXPECT_EQ(v.isNull() || !v.isValid(), c.indenizados.isNull()) << c.matricula;
        if (!c.indenizados.isNull()) {
            EXPECT_EQ(v.toInt(), c.indenizados.toInt()) << c.matricula;
        }
    }
}

TEST_P(Rescisao, AvisoIndenizadoDoPeriodo)
{
    kvtest::Empregado(dm(), 1, 1, QDate(2023, 1, 1), 1500);
    // six whole months without absences: six twelfths of each
    const TRegAvisoIndenizado r = CalculaRegAvisoIndenizado(dm(), "1", QDate(2024, 1, 1), QDate(2024, 6, 30), 1200);
    EXPECT_EQ(r.AvosFerias, 6);
    EXPECT_EQ(r.AvosDecimo, 6);
    EXPECT_DOUBLE_EQ(r.Vr_Ferias, 600);
    EXPECT_DOUBLE_EQ(r.Vr_Ad_Ferias, 200);
    EXPECT_DOUBLE_EQ(r.Vr_Decimo, 600);
    // a last piece of ten days earns no twelfth
    const TRegAvisoIndenizado c = CalculaRegAvisoIndenizado(dm(), "1", QDate(2024, 1, 1), QDate(2024, 3, 10), 1200);
    EXPECT_EQ(c.AvosFerias, 2);
    EXPECT_EQ(c.AvosDecimo, 2);
    EXPECT_DOUBLE_EQ(c.Vr_Ferias, 200);
    EXPECT_DOUBLE_EQ(c.Vr_Ad_Ferias, 66.67);
    EXPECT_DOUBLE_EQ(c.Vr_Decimo, 200);
}

KV_INSTANCIA_DOIS_MOTORES(Rescisao);

} // namespace
