// The editing datasets of the data module on both engines, and the
// in-memory payslip.
#include "kvBancoTeste.h"

#include "data/kvEditBuffer.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>

using kvtest::TesteDoisMotores;

class Edicao : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados(); // creation and upgrade: the current layout
        dm().ComandoExec("insert into Empregdr (Codigo, Nome) values (1, 'Empregador')");
        for (int m : {1, 2})
            dm().ComandoExec("insert into Empregad (Matricula, Codigo, Nome) values (?, 1, ?)", {m, QString("Empregado %1").arg(m)});
    }
};

TEST_P(Edicao, IncluiAlteraExcluiESalvaJunto)
{
    TEditBuffer &f = *dm().qryRegFaltas;
    f.Abre();
    EXPECT_TRUE(f.IsEmpty());
    f.Append();
    f.SetFieldValue("Matricula", 1);
    f.SetFieldValue("Data", QString("05/02/2024"));
    f.SetFieldValue("Motivo", QString("Consulta"));
    f.SetFieldValue("Qt_Horas", QString("2,5"));
    f.Post();
    f.Append();
    f.SetFieldValue("Matricula", 2);
    f.SetFieldValue("Data", QDate(2024, 2, 6));
    f.SetFieldValue("Justificada", QString(""));
    f.Post();
    EXPECT_TRUE(f.UpdatesPending());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt"), 0.0);
    f.ApplyUpdates();
    EXPECT_FALSE(f.UpdatesPending());
    EXPECT_EQ(dm().ComandoSelect("select Qt_Horas from Reg_Falt where Matricula = 1"), "2,5");
    EXPECT_EQ(dm().ComandoSelect("select Data from Reg_Falt where Matricula = 1"), "05/02/2024");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt where Justificada is null"), 2.0);

    // the key itself changes: the row is found by its old key values
    f.AbreFiltro("F.Matricula = ?", {1});
    ASSERT_EQ(f.RecordCount(), 1);
    EXPECT_EQ(f.AsDate("Data"), QDate(2024, 2, 5));
    EXPECT_EQ(f.AsString("Nome"), "Empregado 1");
    f.Edit();
    f.SetFieldValue("Data", QDate(2024, 2, 7));
    f.Post();
    f.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelect("select Motivo from Reg_Falt where Data = ?", {QDate(2024, 2, 7)}), "Consulta");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt"), 2.0);

    f.Abre();
    ASSERT_TRUE(f.Locate("Matricula", 2));
    f.Delete();
    f.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt"), 1.0);
}

TEST_P(Edicao, FalhaNaoGravaNadaEMantemPendentes)
{
    TEditBuffer &h = *dm().qryHistorico;
    h.Abre("select h.*, e.Nome from Historico h, Empregad e where h.Matricula = e.Matricula");
    for (int m : {1, 1}) {
        h.Append();
        h.SetFieldValue("Matricula", m);
        h.SetFieldValue("Dt_Atualizacao", QDate(2024, 1, 1));
        h.SetFieldValue("Salario", 1412.0);
        h.Post();
    }
    try {
        h.ApplyUpdates();
        FAIL() << "sem erro";
    } catch (const EBancoDados &e) {
        EXPECT_EQ(e.Mensagem(), "Registro duplicado!");
    }
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Historico"), 0.0);
    EXPECT_TRUE(h.UpdatesPending());
    h.Last();
    h.Edit();
    h.SetFieldValue("Dt_Atualizacao", QDate(2024, 6, 1));
    h.Post();
    h.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Historico"), 2.0);

    h.Abre();
    h.First();
    h.Edit();
    h.SetFieldValue("Salario", 2000.0);
    h.Post();
    h.CancelUpdates();
    EXPECT_EQ(h.AsFloat("Salario"), 1412.0);
    EXPECT_FALSE(h.UpdatesPending());
}

TEST_P(Edicao, TresDatasetsSobreLicenca)
{
    struct Caso
    {
        TEditBuffer *ds;
        const char *tipo;
    } casos[] = {{dm().qryLicNaoRemunerada, "21"}, {dm().qryLicRemunerada, "16"}, {dm().qryAcidenteTrabalho, "01"}};
    for (const Caso &c : casos) {
        c.ds->AbreFiltro("A.Matricula = B.Matricula and A.Tipo = ?", {QString(c.tipo)});
        c.ds->Append();
        c.ds->SetFieldValue("Matricula", 1);
        c.ds->SetFieldValue("Tipo", QString(c.tipo));
        c.ds->SetFieldValue("Dt_Inicio", QDate(2024, 4, 1));
        c.ds->Post();
        c.ds->ApplyUpdates();
    }
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Licenca where Matricula = 1"), 3.0);
    for (const Caso &c : casos) {
        c.ds->AbreFiltro("A.Matricula = B.Matricula and A.Tipo = ?", {QString(c.tipo)});
        EXPECT_EQ(c.ds->RecordCount(), 1) << c.tipo;
        EXPECT_EQ(c.ds->AsString("Nome"), "Empregado 1");
    }
    EXPECT_EQ(dm().Dataset("LicRemunerada"), dm().qryLicRemunerada);
}

TEST_P(Edicao, NumeracaoDoMovimentoPorData)
{
    TEditBuffer &f = *dm().qryRegFinanceiro;
    f.Abre();
    for (const QDate &d : {QDate(2024, 5, 2), QDate(2024, 5, 2), QDate(2024, 5, 3)}) {
        f.Append();
        f.SetFieldValue("Data", d);
        f.SetFieldValue("Matricula", 1);
        f.SetFieldValue("Valor", 10.0);
        f.Post();
        f.ApplyUpdates();
    }
    EXPECT_EQ(dm().ComandoSelect("select count(*) || '/' || max(Numero) from Reg_Finc where Data = ?", {QDate(2024, 5, 2)}),
              "2/2");
    EXPECT_EQ(dm().ComandoSelect("select Numero from Reg_Finc where Data = ?", {QDate(2024, 5, 3)}), "1");
}

// A new employer's code is the next one of the register. A save that is
// undone gives its code back, so the next save takes it; on a server, when
// another workstation saved an employer meanwhile, the undone code stays
// unused and no two employers share one.
TEST_P(Edicao, CodigoDeUmaGravacaoDesfeitaVolta)
{
    struct TCaso {
        const char *descricao;
        bool outraGrava; // another workstation saves one inside the undone save
        int seguinte;    // the next save's code past the undone one
    };
    const TCaso casos[] = {
        {"undone alone", false, 0},
        {"another workstation saved meanwhile", true, 2},
    };
    TfdmKelvaran outra;
    banco->Conecta(outra);
    auto salva = [](TfdmKelvaran &m, const QString &nome) {
        TEditBuffer &e = *m.qryEmpregador;
        e.AbreFiltro("A.Codigo = ?", {-1});
        e.Append();
        e.SetFieldValue("Nome", nome);
        e.Post();
        e.ApplyUpdates();
        return e.AsInteger("Codigo");
    };
    for (const TCaso &c : casos) {
        if (c.outraGrava && motor() == TMotor::SQLite)
            continue; // the undone save holds the file: no one saves meanwhile
        SCOPED_TRACE(c.descricao);
        const int antes = int(dm().ComandoSelectDbl("select max(Codigo) from Empregdr"));
        TEditBuffer &e = *dm().qryEmpregador;
        int desfeito = 0, daOutra = 0;
        e.AoAplicar = [&] {
            desfeito = e.AsInteger("Codigo");
            if (c.outraGrava)
                daOutra = salva(outra, "Da outra estação");
            throw EKelvaran("desfeita");
        };
        EXPECT_THROW(salva(dm(), "Desfeita"), EKelvaran);
        e.AoAplicar = nullptr;
        e.CancelUpdates();
        EXPECT_EQ(desfeito, antes + 1);
        EXPECT_EQ(salva(dm(), "Seguinte"), desfeito + c.seguinte);
        if (c.outraGrava) {
            EXPECT_EQ(daOutra, desfeito + 1);
            EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr where Codigo = ?", {desfeito}), 0.0);
        }
        EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregdr where Nome = 'Desfeita'"), 0.0);
    }
}

TEST_P(Edicao, ValoresConvertidosECortados)
{
    TEditBuffer &e = *dm().qryEmpregado;
    e.AbreFiltro("A.Matricula = ?", {1});
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_EQ(e.AsString("No_Empregador"), "Empregador");
    EXPECT_TRUE(e.Campos().contains("No_Empregador")); // same spelling on both engines
    EXPECT_TRUE(e.Campos().contains("Dt_Admissao"));
    e.Edit();
    e.SetFieldValue("Estado", QString("SPX"));
    e.SetFieldValue("Salario", QString("1.412,00"));
    e.SetFieldValue("Dt_Admissao", QString("  /  /    "));
    e.SetFieldValue("Dt_Nascimento", QString("31/12/1990"));
    e.SetFieldValue("Funcao", QString(""));
    e.Post();
    e.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelect("select Estado from Empregad where Matricula = 1"), "SP");
    EXPECT_EQ(dm().ComandoSelectDbl("select Salario from Empregad where Matricula = 1"), 1412.0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad where Matricula = 1 and Dt_Admissao is null and Funcao is null"), 1.0);
    EXPECT_EQ(dm().ComandoSelect("select Dt_Nascimento from Empregad where Matricula = 1"), "31/12/1990");
    EXPECT_THROW(e.SetFieldValue("Nome", QString("x")), EKelvaran); // not in edit
}

// A changed record is written over the row it read, and only over it: when
// another workstation changed or deleted the row after it was read, the save
// writes nothing and says what changed; the record then holds the stored
// row with the user's own changes on it, and saving again writes them.
TEST_P(Edicao, SalvaSoSobreORegistroLido)
{
    const QDate admissao(2024, 3, 1), outraAdmissao(2024, 4, 1);
    const QString alterado = "O registro foi alterado em outra tela ou estação depois de aberto: ";
    const QString depois = ". Nada foi gravado. O registro mostra agora o que está gravado, com o que foi digitado: "
                           "salve de novo para gravar o que foi digitado.";
    struct TCaso
    {
        const char *descricao;
        const char *daOutra; // what the other workstation writes after the record was read ("" nothing)
        QVariantList valoresOutra;
        double salarioDigitado; // 0: only the admission is changed here
        QString recusa; // the refusal ("" saved at once)
        double salarioGravado; // after the refusal, or after the save
        double salarioFinal; // after the second save
    };
    const TCaso casos[] = {
        {"ninguém mudou o registro", "", {}, 0, "", 1621, 1621},
        {"outra estação mudou o salário", "update Empregad set Salario = 1700 where Matricula = 1", {}, 0,
         alterado + "Salário (agora 1.700,00)" + depois, 1700, 1700},
        {"as duas mudaram o salário", "update Empregad set Salario = 1700 where Matricula = 1", {}, 1750,
         alterado + "Salário (agora 1.700,00)" + depois, 1700, 1750},
        {"as duas gravaram o mesmo salário", "update Empregad set Salario = 1700 where Matricula = 1", {}, 1700, "",
         1700, 1700},
        {"outra estação mudou o salário e a admissão",
         "update Empregad set Salario = 1700, Dt_Admissao = ? where Matricula = 1", {QDate(2024, 5, 2)}, 0,
         alterado + "Data Admissão (agora 02/05/2024), Salário (agora 1.700,00)" + depois, 1700, 1700},
        {"outra estação excluiu o registro", "delete from Empregad where Matricula = 1", {}, 0,
         "O registro foi excluído em outra tela ou estação depois de aberto: nada foi gravado.", 0, 0},
    };
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TEditBuffer &e = *dm().qryEmpregado;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        dm().ComandoExec("delete from Empregad where Matricula = 1");
        dm().ComandoExec("insert into Empregad (Matricula, Codigo, Nome, Salario, Dt_Admissao) values (1, 1, ?, ?, ?)",
                         {QString("Empregado 1"), 1621.0, admissao});
        e.AbreFiltro("A.Matricula = ?", {1});
        ASSERT_EQ(e.RecordCount(), 1);
        e.Edit();
        e.SetFieldValue("Dt_Admissao", outraAdmissao);
        if (c.salarioDigitado != 0)
            e.SetFieldValue("Salario", c.salarioDigitado);
        e.Post();
        if (*c.daOutra)
            outra.ComandoExec(c.daOutra, c.valoresOutra);
        const auto admissaoGravada = [&] {
            return dm().ComandoSelect("select Dt_Admissao from Empregad where Matricula = 1");
        };
        const auto salarioGravado = [&] {
            return dm().ComandoSelectDbl("select Salario from Empregad where Matricula = 1");
        };
        if (c.recusa.isEmpty()) {
            ASSERT_NO_THROW(e.ApplyUpdates());
            EXPECT_EQ(admissaoGravada(), "01/04/2024");
            EXPECT_EQ(salarioGravado(), c.salarioFinal);
            continue;
        }
        try {
            e.ApplyUpdates();
            FAIL() << "gravou";
        } catch (const EBancoDados &x) {
            EXPECT_EQ(x.Tipo(), EBancoDados::TTipo::Alterado);
            EXPECT_EQ(x.Mensagem(), c.recusa);
        }
        EXPECT_TRUE(e.UpdatesPending());
        if (c.salarioGravado == 0) { // deleted: nothing comes back, a second save is refused again
            EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad where Matricula = 1"), 0.0);
            EXPECT_THROW(e.ApplyUpdates(), EBancoDados);
            EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Empregad where Matricula = 1"), 0.0);
            e.CancelUpdates();
            continue;
        }
        // nothing written; the record shows the stored row with what was typed
        EXPECT_EQ(salarioGravado(), c.salarioGravado);
        EXPECT_NE(admissaoGravada(), "01/04/2024");
        EXPECT_EQ(e.AsFloat("Salario"), c.salarioDigitado != 0 ? c.salarioDigitado : c.salarioGravado);
        EXPECT_EQ(e.AsDate("Dt_Admissao"), outraAdmissao);
        // saved again, what was typed goes over the row as it is now
        ASSERT_NO_THROW(e.ApplyUpdates());
        EXPECT_FALSE(e.UpdatesPending());
        EXPECT_EQ(salarioGravado(), c.salarioFinal);
        EXPECT_EQ(admissaoGravada(), "01/04/2024");
    }
}

// The current record read again shows what another workstation stored
// since the list was read, and the list's row with it; a record being
// edited keeps what is typed; one deleted meanwhile is told.
TEST_P(Edicao, RegistroRelidoComoEstaGravado)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TEditBuffer &e = *dm().qryEmpregado;
    e.AbreFiltro("A.Matricula = ?", {1});
    ASSERT_EQ(e.RecordCount(), 1);
    QSignalSpy relido(&e, &TEditBuffer::RegistroRelido), registro(&e, &TqxDataSource::RecordChanged);
    EXPECT_TRUE(e.ReleAtual());
    EXPECT_EQ(relido.count(), 0) << "nada mudou";

    outra.ComandoExec("update Empregad set Salario = 1700, Nome = 'Ana' where Matricula = 1");
    EXPECT_TRUE(e.ReleAtual());
    EXPECT_EQ(e.AsFloat("Salario"), 1700.0);
    EXPECT_EQ(e.AsString("Nome"), "Ana");
    ASSERT_EQ(relido.count(), 1);
    EXPECT_EQ(relido.first().first().toInt(), 0);
    EXPECT_GE(registro.count(), 1);
    EXPECT_FALSE(e.UpdatesPending());

    e.Edit();
    e.SetFieldValue("Nome", QString("Bia"));
    outra.ComandoExec("update Empregad set Salario = 1800 where Matricula = 1");
    EXPECT_TRUE(e.ReleAtual());
    EXPECT_EQ(e.AsString("Nome"), "Bia");
    EXPECT_EQ(e.AsFloat("Salario"), 1700.0);
    e.Cancel();

    outra.ComandoExec("delete from Empregad where Matricula = 1");
    EXPECT_FALSE(e.ReleAtual());
    EXPECT_EQ(e.RecordCount(), 1);
}

TEST_P(Edicao, ConfiguracaoDosCamposParaAsListas)
{
    TEditBuffer &e = *dm().qryEmpregado;
    e.Abre();
    EXPECT_EQ(e.Tag("Nome"), 65);
    EXPECT_EQ(e.Tag("No_Empregador"), 66);
    EXPECT_EQ(e.Tag("No_Pais_Nascimento"), 67);
    EXPECT_EQ(e.Tag("No_Pais_Nacionalidade"), 68);
    EXPECT_EQ(e.DisplayLabel("Dt_Admissao"), "Data Admissão");
    EXPECT_EQ(e.DisplayFormat("Dt_Admissao"), "!99/99/9999;1; ");
    EXPECT_EQ(e.DisplayFormat("Salario"), "#,##0.00");
    EXPECT_EQ(e.FieldSize("Nome"), 50);
    EXPECT_TRUE(e.SomenteLeitura("No_Empregador"));
    EXPECT_FALSE(e.SomenteLeitura("Nome"));

    dm().qryEmpregador->Abre("select A.*, B.Nome as No_Municipio from Empregdr A left join Municipio B on B.Id_Municipio = A.Codigo");
    EXPECT_TRUE(dm().qryEmpregador->Visivel("Nome"));
    EXPECT_FALSE(dm().qryEmpregador->Visivel("Logradouro"));
    EXPECT_FALSE(dm().qryEmpregador->Visivel("No_Municipio"));
    EXPECT_EQ(dm().qryEmpregador->Tag("No_Municipio"), 66);
    EXPECT_EQ(dm().qryEmpregador->EditMask("CPF"), "999\\.999\\.999\\-99;0; ");

    struct Caso
    {
        TEditBuffer *ds;
        const char *campo;
        int tag;
    } tags[] = {{dm().qryRegFaltas, "Motivo", 70}, {dm().qryRegFaltas, "Nome", 69}, {dm().qryValeTransp, "Valor", 86},
                {dm().qryLicMat, "Prazo", 76},    {dm().qryPagamentoGPS, "Multa", 71}, {dm().qryHistorico, "Salario", 72},
                {dm().qrySalReg, "Valor", 0},     {dm().qryMunicipio, "Nome", 0},    {dm().qryAdNoturno, "OJ394", 0},
                {dm().qryAviso, "DT_ADMISSAO", 66}, {dm().qryBancoHoras, "Situacao", 65}};
    for (const Caso &c : tags)
        EXPECT_EQ(c.ds->Tag(c.campo), c.tag) << c.ds->Nome().toStdString() << "." << c.campo;
    EXPECT_FALSE(dm().qryRegFaltas->Visivel("Ic_DSR"));
    EXPECT_FALSE(dm().qryAviso->Visivel("LOCALDATA"));
    EXPECT_EQ(dm().qryHoraExtra->DisplayFormat("VR_TOTAL"), "#,##0.00");
    // (written with the other columns: a save over the row read, never after it)
    EXPECT_FALSE(dm().qryAdNoturno->SomenteLeitura("OJ394"));
}

TEST_P(Edicao, TodosOsDatasetsAbremSobreOEsquema)
{
    for (TEditBuffer *b : dm().Datasets()) {
        EXPECT_NO_THROW(b->Abre()) << b->Nome().toStdString();
        EXPECT_TRUE(b->Active());
    }
    dm().qryAviso->Abre();
    EXPECT_TRUE(dm().qryAviso->CampoExiste("QT_DIAS_INDENIZADOS"));
    EXPECT_TRUE(dm().qryHoraExtra->CampoExiste("VR_TOTAL"));
}

TEST_P(Edicao, AvisaOsControlesLigados)
{
    TEditBuffer &m = *dm().qryMunicipio;
    m.Abre();
    QSignalSpy estado(&m, &TqxDataSource::StateChanged), registro(&m, &TqxDataSource::RecordChanged);
    m.Append();
    EXPECT_EQ(m.State(), TDataSetState::dsInsert);
    m.SetFieldValue("Id_Municipio", 1);
    m.SetFieldValue("Nome", QString("Campinas"));
    m.Post();
    EXPECT_EQ(m.State(), TDataSetState::dsBrowse);
    EXPECT_GE(estado.count(), 2);
    EXPECT_GE(registro.count(), 2);
    m.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio"), "Campinas");
}

// A row deleted here goes only as it was read: when another workstation
// changed it since, nothing is deleted, the change is named, and deleting
// again takes the row as it is now; one it deleted already loses nothing.
// Several rows a user edits together are named each by its own ("Faixa 4").
TEST_P(Edicao, ExcluiSoORegistroLido)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    TEditBuffer &f = *dm().qryRegFaltas;
    for (int d : {5, 6})
        dm().ComandoExec("insert into Reg_Falt (Matricula, Data, Motivo) values (1, ?, 'Consulta')",
                         {QDate(2024, 2, d)});
    f.AbreFiltro("F.Matricula = 1", {}, "F.Data");
    ASSERT_EQ(f.RecordCount(), 2);
    f.DefineNomeLinha("Data", "Falta de %1");
    f.First();
    f.Delete();
    f.Delete();
    outra.ComandoExec("update Reg_Falt set Motivo = 'Exame' where Matricula = 1 and Data = ?", {QDate(2024, 2, 6)});
    outra.ComandoExec("delete from Reg_Falt where Matricula = 1 and Data = ?", {QDate(2024, 2, 5)});
    try {
        f.ApplyUpdates();
        FAIL() << "excluiu";
    } catch (const EBancoDados &x) {
        EXPECT_EQ(x.Tipo(), EBancoDados::TTipo::Alterado);
        EXPECT_EQ(x.Mensagem(), "O registro foi alterado em outra tela ou estação depois de aberto: Falta de "
                                "06/02/2024: Motivo (agora Exame). Nada foi gravado. O registro mostra agora o que "
                                "está gravado, com o que foi digitado: salve de novo para gravar o que foi digitado.");
    }
    EXPECT_EQ(dm().ComandoSelect("select Motivo from Reg_Falt where Matricula = 1 and Data = ?", {QDate(2024, 2, 6)}),
              "Exame");
    ASSERT_TRUE(f.UpdatesPending());
    f.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Reg_Falt where Matricula = 1"), 0.0);
}

// The night-premium record writes its "OJ 394" flag with the other columns,
// over the row it read: another workstation's flag is neither written over
// nor lost when this one changed only the hours (it was written again after
// the save, from the record as read).
TEST_P(Edicao, AdicionalNoturnoGravaOJ394SoSeMudou)
{
    TfdmKelvaran outra;
    banco->Conecta(outra);
    dm().ComandoExec("insert into Ad_Noturno (Matricula, Ano, Mes, Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, "
                     "Vr_Adicional, Vr_Reflexo_DSR, OJ394) values (1, 2026, 11, 20, 10, 10, 50, 10, '1')");
    TEditBuffer &a = *dm().qryAdNoturno;
    a.AbreFiltro("A.Matricula = 1");
    ASSERT_EQ(a.RecordCount(), 1);
    a.Edit();
    a.SetFieldValue("Qt_Horas", 12.0);
    a.Post();
    outra.ComandoExec("update Ad_Noturno set OJ394 = '0' where Matricula = 1");
    EXPECT_THROW(a.ApplyUpdates(), EBancoDados);
    EXPECT_EQ(a.AsString("OJ394"), "0");
    a.ApplyUpdates();
    EXPECT_EQ(dm().ComandoSelect("select OJ394 from Ad_Noturno where Matricula = 1"), "0");
    EXPECT_EQ(dm().ComandoSelectDbl("select Qt_Horas from Ad_Noturno where Matricula = 1"), 12.0);
}

KV_INSTANCIA_DOIS_MOTORES(Edicao);

TEST(Contracheque, CamposEOrdemDoIndice)
{
    TMemTable c("cdsContracheque");
    DefineCamposContracheque(c);
    ASSERT_EQ(c.Campos().size(), 26u);
    EXPECT_EQ(c.Campos().front().nome, "Matricula");
    // then where a vacation's or 13th salary's FGTS is collected, and last
    // what a month waiting for its run says
    EXPECT_EQ(c.Campos()[24].nome, "ObsFGTS");
    EXPECT_EQ(c.Campos().back().nome, "Aviso");
    EXPECT_EQ(c.IndexName(), "ix_matricula_item");
    for (int item : {100, 2, 1, 101}) {
        c.Append();
        c.SetFieldValue("Matricula", QString("7"));
        c.SetFieldValue("Item", item);
        c.SetFieldValue("Descricao", QString(90, 'x'));
        c.SetFieldValue("Credito", QString("1234,56"));
        c.Post();
    }
    QList<int> itens;
    for (c.First(); !c.Eof(); c.Next())
        itens << c.AsInteger("Item");
    EXPECT_EQ(itens, QList<int>({1, 2, 100, 101}));
    c.First();
    EXPECT_EQ(c.AsString("Descricao").size(), 80);
    EXPECT_EQ(c.AsFloat("Credito"), 1234.56);
    EXPECT_EQ(c.AsInteger("Matricula"), 7);
    c.EmptyDataSet();
    EXPECT_TRUE(c.IsEmpty());
}
