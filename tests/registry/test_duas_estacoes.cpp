// Two workstations on the registers that write outside the base screen, on
// both engines: each dialog opened on both stations before either saves;
// station B saves first, then station A. A save writes only what its station
// changed over what it read; a change or deletion by the other station since
// refuses it, naming it, and saving again writes the typing over what is
// stored now; a deletion takes only the rows read.
#include "tests/rules/regrasFixtures.h"

#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "registry/uContaCorrente.h"
#include "registry/uEmpregadoGravacao.h"
#include "registry/uFeriadoGravacao.h"
#include "registry/uJornadaTrabalho.h"
#include "registry/uJornadaTrabalho1236.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {
class DuasEstacoes : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        mensagens.clear();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        QString status;
        for (const char *t : {"Empregdr", "Empregad", "Jornada", "Historico", "Feriado"})
            dm().CriaTabela(QString::fromLatin1(t), status);
        kvtest::Empregador(dm(), 1, "SP");
        kvtest::Empregado(dm(), 7, 1, QDate(2024, 1, 2), 1500);
        banco->Conecta(outra);
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    // The schedule as stored: "Dia=Horario" by weekday, and the load.
    QString jornada()
    {
        QMap<int, QString> r; // in the week's order, Monday first
        TConsultaBanco q = dm().Executa("select Dia_Semana, Horario from Jornada where Matricula = 7");
        while (q.next())
            r.insert(DiasJornada().indexOf(q.value(0).toString().trimmed()),
                     q.value(0).toString().trimmed() + "=" + q.value(1).toString());
        return QStringList(r.values()).join(' ') + " carga "
               + TextoCarga(dm().ComandoSelectDbl("select Carga_Horaria_Semanal from Empregad where Matricula = 7"));
    }
    template <class T> std::unique_ptr<T> tela(TfdmKelvaran &banco)
    {
        auto t = std::make_unique<T>(nullptr, &banco);
        t->edMatricula->setText("7");
        t->edNome->setText("Empregado 7");
        t->show();
        return t;
    }
    static void hora(TfJornadaTrabalho &t, const char *caixa, const char *texto)
    {
        t.findChild<TqxEdit *>(caixa)->setText(QString::fromLatin1(texto));
    }
    QStringList mensagens;
    TfdmKelvaran outra;
};

const QString ALTERADO = "O registro foi alterado em outra tela ou estação depois de aberto: ";
const QString DEPOIS = ". Nada foi gravado. O registro mostra agora o que está gravado, com o que foi digitado: "
                       "salve de novo para gravar o que foi digitado.";
const QString EXCLUIDO = "O registro foi excluído em outra tela ou estação depois de aberto: nada foi gravado.";
} // namespace

// "Registrar Jornada Normal" and "Registrar Jornada 12x36" with their
// "Excluir". The week as stored before: Monday to Friday 08:00-12:00 and
// 13:00-17:00, Saturday 08:00-12:00 (44 hours).
TEST_P(DuasEstacoes, JornadaGravaSoODiaMudadoSobreOQueLeu)
{
    const QString meio = "Quarta=08:00;12:00;13:00;17:00 Quinta=08:00;12:00;13:00;17:00 "
                         "Sexta=08:00;12:00;13:00;17:00 ";
    struct Caso
    {
        const char *nome;
        const char *caixaB, *horaB;                   // what B types before "Gravar"
        std::function<QPushButton *(QWidget &)> digitaA; // A types; the button A clicks
        bool telaA1236;                               // A's screen is the 12x36 one
        QString recusa;                               // A's first message ("" saved at once)
        QString gravado;                              // stored after A's last click
    };
    auto semanal = [](const char *caixa, const char *texto) {
        return [=](QWidget &a) {
            auto &t = static_cast<TfJornadaTrabalho &>(a);
            hora(t, caixa, texto);
            return t.btnGravar;
        };
    };
    const Caso casos[] = {
        {"A muda a saída de segunda, B o sábado: as duas ficam", "edSabado2", "11:00", semanal("edSegunda4", "16:00"),
         false, QString(),
         // 44 - 1 (Monday) - 1 (Saturday) = 42
         "Segunda=08:00;12:00;13:00;16:00 Terça=08:00;12:00;13:00;17:00 " + meio + "Sábado=08:00;11:00;; Domingo=;;; carga 42"},
        {"A e B mudam segunda: a de A é recusada, com a entrada de B", "edSegunda1", "09:00",
         semanal("edSegunda4", "16:00"), false, ALTERADO + "Segunda: Entrada 1 (agora 09:00)" + DEPOIS,
         // saved again: B's entry and A's exit, 44 - 1 - 1 = 42
         "Segunda=09:00;12:00;13:00;16:00 Terça=08:00;12:00;13:00;17:00 " + meio + "Sábado=08:00;12:00;; Domingo=;;; carga 42"},
        {"A grava a escala 12x36 depois que B mudou o sábado", "edSabado2", "11:00",
         [](QWidget &a) {
             auto &t = static_cast<TfJornadaTrabalho1236 &>(a);
             t.edEntrada->setText("07:00");
             t.edSaida->setText("19:00");
             return t.btnGravar;
         },
         true, ALTERADO + "Sábado: Saída 1 (agora 11:00)" + DEPOIS, "Domingo=07:00;19:00;00:00;00:00 carga 36"},
        {"A exclui a jornada depois que B mudou a terça", "edTerca1", "08:30",
         [](QWidget &a) { return static_cast<TfJornadaTrabalho &>(a).btnExcluir; }, false,
         "O registro foi alterado em outra tela ou estação depois de aberto: Terça: Entrada 1 (agora 08:30). "
         "Nada foi excluído. O registro mostra agora o que está gravado.",
         // the load stays as B saved it: 44 - 0,5
         " carga 43,5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Jornada");
        TJornadaSemanal inicial;
        for (int d = 0; d < 6; ++d) {
            inicial.Hora(d, 0) = "08:00";
            inicial.Hora(d, 1) = "12:00";
            inicial.Hora(d, 2) = d < 5 ? "13:00" : "";
            inicial.Hora(d, 3) = d < 5 ? "17:00" : "";
        }
        GravaJornadaSemanal(dm(), 7, inicial);
        std::unique_ptr<TfFormPadrao> a;
        if (c.telaA1236)
            a = tela<TfJornadaTrabalho1236>(dm());
        else
            a = tela<TfJornadaTrabalho>(dm());
        auto b = tela<TfJornadaTrabalho>(outra);
        hora(*b, c.caixaB, c.horaB);
        mensagens.clear();
        QTest::mouseClick(b->btnGravar, Qt::LeftButton);
        ASSERT_EQ(mensagens, QStringList{"Operação concluída!"});
        mensagens.clear();
        QPushButton *botao = c.digitaA(*a);
        QTest::mouseClick(botao, Qt::LeftButton);
        const bool excluir = botao->objectName() == "btnExcluir";
        const QStringList concluido = excluir ? QStringList() : QStringList{"Operação concluída!"};
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(mensagens, QStringList{c.recusa});
            mensagens.clear();
            QTest::mouseClick(botao, Qt::LeftButton);
        }
        EXPECT_EQ(mensagens, concluido);
        EXPECT_EQ(jornada(), c.gravado);
    }
}

// "Registrar Conta Bancária": A changes the branch, B only the type.
TEST_P(DuasEstacoes, ContaBancariaRecusaAAgenciaMudadaEGuardaAsDuas)
{
    dm().ComandoExec("update Empregad set Conta_Corrente = '001;1234;55555;cc' where Matricula = 7");
    TfContaCorrente a(nullptr, &dm()), b(nullptr, &outra);
    for (TfContaCorrente *t : {&a, &b}) {
        t->edMatricula->setText("7");
        t->Carrega(7);
        t->show();
    }
    a.edAgencia->setText("4321");
    QTest::mouseClick(a.btnGravar, Qt::LeftButton);
    ASSERT_EQ(mensagens, QStringList{"Operação concluída!"});
    mensagens.clear();
    b.cbxTipo->setCurrentText("Conta Poupança");
    QTest::mouseClick(b.btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{ALTERADO + "Agência (agora 4321)" + DEPOIS});
    EXPECT_EQ(dm().ComandoSelect("select Conta_Corrente from Empregad where Matricula = 7"), "001;4321;55555;cc");
    // B's screen shows A's branch with its own type; saved again, both stay
    EXPECT_EQ(b.edAgencia->text(), "4321");
    EXPECT_EQ(b.cbxTipo->currentText(), "Conta Poupança");
    mensagens.clear();
    QTest::mouseClick(b.btnGravar, Qt::LeftButton);
    EXPECT_EQ(mensagens, QStringList{"Operação concluída!"});
    EXPECT_EQ(dm().ComandoSelect("select Conta_Corrente from Empregad where Matricula = 7"), "001;4321;55555;cp");
}

// "Cadastrar Feriados": the holiday of a day as each station read it.
TEST_P(DuasEstacoes, FeriadoGravaSobreOQueLeu)
{
    const int municipio = 3550308;
    auto nome = [&] { return dm().ComandoSelect("select Nome from Feriado where Ano = 4000 and Mes = 1 and Dia = 25"); };
    struct Caso
    {
        const char *nome;
        std::function<void()> daOutra; // B, after A read the day
        QString recusa;                // A's save of "Aniversário de São Paulo"
        QString depois;                // stored after A's save ("-" none)
    };
    const Caso casos[] = {
        {"B renomeia antes de A",
         [&] { TFeriadoLido(outra, municipio, 4000, 1, 25).Grava("Fixo", "Aniversário da Cidade"); },
         ALTERADO + "Nome (agora Aniversário da Cidade)" + DEPOIS, "Aniversário da Cidade"},
        {"B exclui antes de A", [&] { ExcluiFeriadoFixo(outra, municipio, 1, 25, QString("Fundação")); }, EXCLUIDO,
         "-"},
        {"ninguém mexe", [] {}, QString(), "Aniversário de São Paulo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dm().ComandoExec("delete from Feriado");
        GravaFeriado(dm(), municipio, "Fixo", 4000, 1, 25, "Fundação");
        TFeriadoLido a(dm(), municipio, 4000, 1, 25);
        ASSERT_EQ(a.Nome(), "Fundação");
        c.daOutra();
        try {
            a.Grava("Fixo", "Aniversário de São Paulo");
            EXPECT_EQ(QString(), c.recusa);
        } catch (const EBancoDados &e) {
            EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Alterado);
            EXPECT_EQ(e.Mensagem(), c.recusa);
        }
        EXPECT_EQ(nome().isEmpty() ? "-" : nome(), c.depois);
    }

    // a day read empty, recorded by B meanwhile: A's save is refused, and
    // A deleting from a list that showed the old name deletes nothing
    dm().ComandoExec("delete from Feriado");
    TFeriadoLido a(dm(), municipio, 4000, 1, 25);
    GravaFeriado(outra, municipio, "Fixo", 4000, 1, 25, "Fundação");
    try {
        a.Grava("Fixo", "Aniversário de São Paulo");
        ADD_FAILURE() << "gravou";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Mensagem(), "O feriado foi registrado em outra tela ou estação depois de aberto: nada foi gravado.");
    }
    GravaFeriado(outra, municipio, "Fixo", 4000, 1, 25, "Aniversário da Cidade");
    EXPECT_THROW(ExcluiFeriadoFixo(dm(), municipio, 1, 25, QString("Fundação")), EBancoDados);
    EXPECT_EQ(nome(), "Aniversário da Cidade");
    ExcluiFeriadoFixo(dm(), municipio, 1, 25, QString("Aniversário da Cidade"));
    EXPECT_EQ(nome(), "");
}

INSTANTIATE_TEST_SUITE_P(Motores, DuasEstacoes, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);

// The registers on the base screen (dependants, every leave register, the
// acquisition period's register, the municipality register) save through
// their datasets: each is checked here as two stations meet it. B changes
// one column of the row A read; A's change of another column is refused
// naming B's, and saved again keeps both; A's deletion after B's change is
// refused; A's change after B deleted the row is refused.
TEST_P(DuasEstacoes, RegistrosDaTelaBaseGravamSobreOQueLeram)
{
    dm().EstruturaBaseDados(); // (a leave's save looks for the runs it marks)
    const QDate inicio(2026, 3, 1);
    struct Caso
    {
        const char *nome;
        TEditBuffer *TfdmKelvaran::*buffer;
        const char *insere; // the row, "?" the start date
        const char *filtro;
        const char *colunaA;
        QVariant valorA;
        const char *mudaB; // B's update of another column ("?" the start date)
        QString agora;     // what A's refusal names
    };
    const Caso casos[] = {
        {"dependente", &TfdmKelvaran::qryDependente,
         "insert into Dependente (Matricula, Id_Dependente, Nome, Cpf) values (7, 1, 'Ana', '12345678901')",
         "A.Matricula = 7", "Nome", "Ana Maria", "update Dependente set Cpf = '98765432100' where Matricula = 7",
         "CPF (agora 98765432100)"},
        {"licença-maternidade", &TfdmKelvaran::qryLicMat,
         "insert into Lic_Mat (Matricula, Dt_Inicio, Prazo) values (7, ?, 120)", "L.Matricula = 7", "Prazo", 180,
         "update Lic_Mat set Dt_Parto = ? where Matricula = 7", "(agora 01/03/2026)"},
        {"auxílio-doença", &TfdmKelvaran::qryAuxDoenca,
         "insert into A_Doenca (Matricula, Dt_Inicio, Ano_Ini, Mes_Ini) values (7, ?, 2026, 3)", "A.Matricula = 7",
         "Ano_Fim", 2026, "update A_Doenca set Dt_Fim = ? where Matricula = 7", "(agora 01/03/2026)"},
        {"licença não remunerada", &TfdmKelvaran::qryLicNaoRemunerada,
         "insert into Licenca (Matricula, Tipo, Dt_Inicio, Ano_Ini) values (7, '21', ?, 2026)", "A.Matricula = 7",
         "Ano_Fim", 2026, "update Licenca set Dt_Fim = ? where Matricula = 7", "(agora 01/03/2026)"},
        {"licença remunerada", &TfdmKelvaran::qryLicRemunerada,
         "insert into Licenca (Matricula, Tipo, Dt_Inicio, Ano_Ini) values (7, '16', ?, 2026)", "A.Matricula = 7",
         "Ano_Fim", 2026, "update Licenca set Dt_Fim = ? where Matricula = 7", "(agora 01/03/2026)"},
        {"acidente de trabalho", &TfdmKelvaran::qryAcidenteTrabalho,
         "insert into Licenca (Matricula, Tipo, Dt_Inicio, Ano_Ini) values (7, '01', ?, 2026)", "A.Matricula = 7",
         "Ano_Fim", 2026, "update Licenca set Dt_Fim = ? where Matricula = 7", "(agora 01/03/2026)"},
        {"período aquisitivo", &TfdmKelvaran::qryPeriodoAquisitivo,
         "insert into Pe_Aquis (Matricula, Dt_Inicio, Motivo) values (7, ?, 'Afastamento')", "A.Matricula = 7",
         "Motivo", "Licença", "update Pe_Aquis set Motivo = 'Retorno' where Matricula = 7 and Dt_Inicio = ?",
         "Motivo (agora Retorno)"},
        {"município", &TfdmKelvaran::qryMunicipio,
         "insert into Municipio (Id_Municipio, Nome, UF, CEP) values (9001, 'Vila Nova', 'SP', '01000000')",
         "Id_Municipio = 9001", "Nome", "Vila Nova do Sul", "update Municipio set CEP = '02000000' where Id_Municipio = 9001",
         "(agora 02000000)"},
    };
    auto comData = [&](const char *sql) {
        const QString s = QString::fromUtf8(sql);
        return s.contains('?') ? QVariantList{inicio} : QVariantList{};
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (int cenario = 0; cenario < 3; ++cenario) {
            SCOPED_TRACE(cenario);
            for (const char *t : {"Dependente", "Lic_Mat", "A_Doenca", "Licenca", "Pe_Aquis", "Municipio"})
                dm().ComandoExec(QStringLiteral("delete from ") + t);
            dm().ComandoExec(c.insere, comData(c.insere));
            TEditBuffer &a = *(dm().*(c.buffer));
            a.AbreFiltro(c.filtro);
            ASSERT_EQ(a.RecordCount(), 1);
            if (cenario == 2)
                outra.ComandoExec(QString::fromUtf8(c.insere).replace("insert into", "delete from").section(" (", 0, 0)
                                  + (QString::fromUtf8(c.insere).contains("Municipio") ? " where Id_Municipio = 9001"
                                                                                        : " where Matricula = 7"));
            else
                outra.ComandoExec(c.mudaB, comData(c.mudaB));
            if (cenario == 1)
                a.Delete();
            else {
                a.Edit();
                a.SetFieldValue(c.colunaA, c.valorA);
                a.Post();
            }
            try {
                a.ApplyUpdates();
                ADD_FAILURE() << "gravou";
            } catch (const EBancoDados &e) {
                EXPECT_EQ(e.Tipo(), EBancoDados::TTipo::Alterado);
                if (cenario == 2)
                    EXPECT_EQ(e.Mensagem(), EXCLUIDO);
                else
                    EXPECT_TRUE(e.Mensagem().startsWith(ALTERADO) && e.Mensagem().contains(c.agora))
                        << e.Mensagem().toStdString();
            }
            if (cenario == 0) {
                // saved again: B's column and A's both stored
                a.ApplyUpdates();
                a.AbreFiltro(c.filtro);
                EXPECT_EQ(a.FieldValue(c.colunaA), c.valorA);
                // (the acquisition period has one column to change: A's typing wins)
                const QString colunaB = QString::fromUtf8(c.mudaB).section(" set ", 1).section(" =", 0, 0);
                if (colunaB != c.colunaA)
                    EXPECT_TRUE(c.agora.contains(a.AsString(colunaB))) << a.AsString(colunaB).toStdString();
            }
            a.Fecha();
        }
    }
}
