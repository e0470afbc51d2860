// The double-pay screen on both engines: one day's salary over 30 days,
// one movement per employee, day and kind, and "Excluir" saying whether a
// movement was deleted.
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/registry/falhasProvocadas.h"
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "registry/uMovimentoDobra.h"

#include <QRadioButton>
#include <QSqlQuery>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
} // namespace

class MovimentoDobra : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 1, 1, QDate(2020, 1, 6), 1500);
        kvtest::Empregado(dm(), 2, 1, QDate(2020, 1, 6), 2000);
        tela = std::make_unique<TfMovimentoDobra>(nullptr, &dm());
        tela->show();
    }
    void TearDown() override
    {
        tela.reset();
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    void digita(const QString &empregado, const QString &data, bool feriado = false)
    {
        tela->edNuEmpregado->setText(empregado);
        tela->edNuEmpregadoExit();
        (feriado ? tela->rbDobraFeriado : tela->rbDobraRepouso)->setChecked(true);
        tela->rbDobraRepousoClick();
        tela->edData->setText(data);
        tela->edDataExit();
    }
    QStringList movimentos()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Data, Numero, Matricula, Valor, Categoria, Descricao, Ic_INSS, Ic_IRRF, "
                                   "Ic_FGTS from Reg_Finc order by Data, Numero");
        while (q.next())
            r << QStringLiteral("%1 #%2 m%3 %4 %5 %6 %7%8%9")
                     .arg(DataDeValor(q.value(0)).toString("dd/MM/yyyy"), q.value(1).toString(), q.value(2).toString(),
                          QString::number(q.value(3).toDouble(), 'f', 2), q.value(4).toString(),
                          q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                          q.value(8).toString());
        return r;
    }
    std::unique_ptr<TfMovimentoDobra> tela;
};

TEST_P(MovimentoDobra, CriarUmaVezPorDiaEEspecie)
{
    digita("1", "10/03/2024");
    EXPECT_EQ(tela->edNoEmpregado->text(), "Empregado 1");
    EXPECT_EQ(tela->edValorDia->text(), "     50,00");
    EXPECT_EQ(tela->edDescricao->text(), "Salário: dobra de repouso remunerado");
    tela->btnCriarClick();
    EXPECT_EQ(mensagens, QStringList{"Operação finalizada!"});
    // the same again: refused; the other kind on the same day: accepted
    tela->btnCriarClick();
    EXPECT_EQ(mensagens.last(), "Já existe movimento de dobra nessa data para o empregado!");
    digita("1", "10/03/2024", true);
    EXPECT_EQ(tela->edDescricao->text(), "Salário: dobra de feriado");
    tela->btnCriarClick();
    EXPECT_EQ(mensagens.last(), "Operação finalizada!");
    EXPECT_EQ(movimentos(), (QStringList{"10/03/2024 #1 m1 50.00 C Salário: dobra de repouso remunerado SSS",
                                         "10/03/2024 #2 m1 50.00 C Salário: dobra de feriado SSS"}));

    // "Excluir" says whether it deleted one
    mensagens.clear();
    digita("1", "10/03/2024");
    tela->btnExcluirClick();
    digita("1", "10/03/2024");
    tela->btnExcluirClick();
    digita("2", "10/03/2024", true);
    tela->btnExcluirClick();
    EXPECT_EQ(mensagens, (QStringList{"Operação finalizada!", "Nenhum movimento de dobra encontrado nessa data!",
                                      "Nenhum movimento de dobra encontrado nessa data!"}));
    EXPECT_EQ(movimentos(), QStringList{"10/03/2024 #2 m1 50.00 C Salário: dobra de feriado SSS"});
}

TEST_P(MovimentoDobra, ValorDoDiaPeloSalarioEmVigor)
{
    // 1.500,00 over 30 days in any month; a change on or before the day
    // counts, a later one only when there is none before
    kvtest::HistoricoSalario(dm(), 2, QDate(2024, 3, 1), 3000);
    struct Caso
    {
        const char *empregado, *data, *valor;
    } casos[] = {
        {"1", "29/02/2024", "     50,00"}, {"1", "31/03/2024", "     50,00"}, {"1", "15/02/2023", "     50,00"},
        {"2", "10/03/2024", "    100,00"}, {"2", "15/02/2024", "    100,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.empregado) + " " + c.data);
        digita(c.empregado, c.data);
        EXPECT_EQ(tela->edValorDia->text(), c.valor);
    }
    kvtest::HistoricoSalario(dm(), 2, QDate(2024, 1, 1), 1950);
    digita("2", "15/02/2024");
    EXPECT_EQ(tela->edValorDia->text(), "     65,00");
    tela->btnCriarClick();
    EXPECT_EQ(movimentos(), QStringList{"15/02/2024 #1 m2 65.00 C Salário: dobra de repouso remunerado SSS"});
}

TEST_P(MovimentoDobra, ConferenciasEFalhas)
{
    tela->btnCriarClick();
    tela->edNuEmpregado->setText("9");
    tela->edNuEmpregadoExit();
    EXPECT_EQ(tela->edDescricao->text(), "") << "emptied with the unknown employee";
    tela->edData->setText("10/03/2024");
    tela->edDataExit();
    tela->btnCriarClick();
    digita("1", "");
    tela->btnExcluirClick();
    EXPECT_EQ(mensagens, (QStringList{"Digite o número do empregado!", "Empregado não registrado!",
                                      "Valor dia não pode ser zero!", "Digite o dia de repouso ou feriado!"}));
    EXPECT_TRUE(movimentos().isEmpty());

    // an insert that fails: the error, nothing written
    kvtest::FalhaProvocada(dm(), "FALHA_DOBRA", "Reg_Finc", "INSERT", "1 = 1");
    mensagens.clear();
    digita("1", "10/03/2024");
    ExecutaProtegido([&] { tela->btnCriarClick(); });
    EXPECT_EQ(mensagens, QStringList{"Erro ao criar o registro! A tabela Reg_Finc recusou um dos valores."});
    EXPECT_TRUE(movimentos().isEmpty());
}

KV_INSTANCIA_DOIS_MOTORES(MovimentoDobra);
