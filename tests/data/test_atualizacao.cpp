// The table upgrade at start, on both engines: tables in older layouts reach
// the current one with every stored value kept; the data fixes of the new
// columns; a failing table is left as it was; a second start changes nothing.
// Also the column-change routines and the index list they rest on.
#include "kvBancoTeste.h"
#include "layoutsAntigos.h"

#include "data/kvReestrutura.h"
#include "data/kvSql.h"
#include "data/uAtualizaTabelas.h"
#include "data/uCorrecoes.h"

#include <QSqlQuery>
#include <QSqlRecord>

using kvtest::TColunaAntiga;
using kvtest::TesteDoisMotores;
using kvtest::TLayoutAntigo;

namespace {

QStringList registrar(TfdmKelvaran &dm, const QString &pasta = QString())
{
    QStringList r;
    AjustaTabelas(dm, pasta, [&r](const QString &s) { r << s; });
    return r;
}

// The table's columns as "Nome TIPO", for comparing layouts.
QStringList layout(TfdmKelvaran &dm, const QString &tabela)
{
    QStringList r;
    for (const TCampoTabela &c : CamposTabela(dm, tabela))
        r << c.Nome + ' ' + c.Tipo;
    return r;
}

QStringList layoutAtual(TMotor motor, const QString &tabela)
{
    QStringList r;
    for (const TColunaEsquema &c : TabelaEsquema(tabela)->Colunas)
        r << c.nome() + ' ' + TipoSQL(motor, c.Tipo, c.Tamanho);
    return r;
}

// Every row of every table, as text, in key order.
QStringList conteudo(TfdmKelvaran &dm)
{
    QStringList r;
    for (const QString &t : dm.ListaTabelas()) {
        const TTabelaEsquema *e = TabelaEsquema(t);
        QString ordem;
        if (e)
            ordem = QStringLiteral(" order by ") + e->chave().join(QStringLiteral(", "));
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from ") + t + ordem);
        while (q.next()) {
            QStringList linha;
            for (int i = 0; i < q.record().count(); ++i)
                linha << q.record().fieldName(i).toUpper() + '=' + TextoDeValor(q.value(i));
            r << t + ": " + linha.join(' ');
        }
    }
    return r;
}

// Checks that every value the old layout held is in its current column.
void confereValores(TfdmKelvaran &dm, const TLayoutAntigo &l)
{
    for (int linha = 1; linha <= 2; ++linha) {
        QStringList cond;
        QVariantList chave;
        for (int i = 0; i < l.Colunas.size(); ++i)
            if (l.Chave.contains(l.Colunas[i].NomeAtual)) {
                cond << l.Colunas[i].NomeAtual + QStringLiteral(" = ?");
                chave << kvtest::valorTeste(l.Colunas[i], i, linha);
            }
        for (int i = 0; i < l.Colunas.size(); ++i) {
            const TColunaAntiga &c = l.Colunas[i];
            TConsultaBanco q = dm.Executa(QStringLiteral("select ") + c.NomeAtual + QStringLiteral(" from ") + l.Tabela
                                         + QStringLiteral(" where ") + cond.join(QStringLiteral(" and ")),
                                     chave);
            ASSERT_TRUE(q.next()) << l.Tabela.toStdString() << " linha " << linha;
            EXPECT_TRUE(kvtest::mesmoValor(c, kvtest::valorTeste(c, i, linha), q.value(0)))
                << l.Tabela.toStdString() << '.' << c.NomeAtual.toStdString() << " linha " << linha << ": "
                << q.value(0).toString().toStdString();
        }
    }
}

} // namespace

// ---- the whole upgrade ---------------------------------------------------------------

class Atualizacao : public TesteDoisMotores
{
};

TEST_P(Atualizacao, LayoutsAntigosChegamAoAtualSemPerderValorEDepoisNadaMuda)
{
    const QList<TLayoutAntigo> antigos = kvtest::layoutsMaisAntigos();
    for (const TLayoutAntigo &l : antigos)
        kvtest::criaLayout(dm(), l);

    const QStringList esperado = {
        "Tabela Empregdr.db ajustada!", "Tabela Empregad.db ajustada!", "Tabela Rescisao.db ajustada!",
        "Tabela Pagm_Sal.db ajustada!", "Tabela Pagm_Fer.db ajustada!", "Tabela Reg_Falt.db ajustada!",
        "Tabela Val_Tran.db ajustada!", "Tabela Pg_13Sal ajustada!",    "Tabela Pagm_Gps.db atualizada!",
        "Tabela Reg_Finc.db ajustada!", "Tabela Ponto ajustada!",       "Tabela Lic_Mat ajustada!",
        "Tabela Hora_Extra.db ajustada!", "Tabela ad_noturno.db ajustada!", "Tabela Ferias.db ajustada!",
        "Tabela IR_Faixas.db ajustada!", "Tabela Simples.db ajustada!"};
    EXPECT_EQ(registrar(dm()), esperado);

    for (const TLayoutAntigo &l : antigos) {
        EXPECT_EQ(layout(dm(), l.Tabela), layoutAtual(motor(), l.Tabela)) << l.Tabela.toStdString();
        confereValores(dm(), l);
    }
    // numbers of the new columns start at 0 where the upgrade normalises them
    const QStringList normalizadas = {"select count(*) from Pagm_Sal where Base_INSS is null or Cotas_SF is null",
                                      "select count(*) from Pagm_Fer where Base_INSS is null or Qt_Concedida is null",
                                      "select count(*) from Rescisao where Vr_Faltas is null or Cotas_SF is null",
                                      "select count(*) from Rescisao where Vr_Ferias_Antecipadas is null "
                                      "or Qt_Ferias_Antecipadas is null"};
    for (const QString &sql : normalizadas)
        EXPECT_EQ(dm().ComandoSelectDbl(sql), 0.0) << sql.toStdString();
    EXPECT_EQ(dm().ComandoSelect("select Vr_Deducao_Simples from IR_Faixas where Faixa = 201"), "0");

    // second start: the short path everywhere, nothing changes
    const QStringList antes = conteudo(dm());
    QStringList curto;
    for (const QString &s : esperado)
        curto << QString(s).replace(" ajustada!", " atualizada!")
                     .replace("Tabela Pg_13Sal ", "Tabela Pg_13Sal.db ")
                     .replace("Tabela Ponto ", "Tabela Ponto.db ")
                     .replace("Tabela Lic_Mat ", "Tabela Lic_Mat.db ");
    EXPECT_EQ(registrar(dm()), curto);
    EXPECT_EQ(conteudo(dm()), antes);
}

TEST_P(Atualizacao, BancoNovoRecebeAsColunasDaAtualizacaoNoMesmoInicio)
{
    QStringList status;
    dm().EstruturaBaseDados([&](const QString &s) { status << s; });
    EXPECT_TRUE(status.contains("Tabela Empregdr.db ajustada!"));
    EXPECT_TRUE(status.contains("Tabela Empregad.db ajustada!"));
    EXPECT_TRUE(status.contains("Tabela Ponto ajustada!"));
    EXPECT_TRUE(status.contains("Tabela Rescisao.db atualizada!"));
    EXPECT_TRUE(status.contains("Tabela Pagm_Sal.db atualizada!"));
    for (const TTabelaEsquema &t : TabelasEsquema())
        EXPECT_EQ(layout(dm(), t.nome()), layoutAtual(motor(), t.nome())) << t.Nome;

    status.clear();
    dm().EstruturaBaseDados([&](const QString &s) { status << s; });
    for (const QString &s : status)
        EXPECT_FALSE(s.contains("ajustada") || s.contains("Erro")) << s.toStdString();
}

TEST_P(Atualizacao, TabelaAusenteNaoInterrompeOsPassosSeguintes)
{
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("IR_Faixas", 9));
    const QStringList s = registrar(dm());
    ASSERT_EQ(s.size(), 19); // 17 tables, and the two extra steps find no table either
    EXPECT_EQ(s.first(), "Erro: Tabela Empregdr.db não encontrada!");
    EXPECT_TRUE(s.contains("Erro: Tabela Rescisao.db não encontrada!"));
    EXPECT_TRUE(s.contains("Erro: Tabela Pagm_Fer.db não encontrada!"));
    EXPECT_EQ(s.at(17), "Tabela IR_Faixas.db ajustada!");
    EXPECT_EQ(s.last(), "Erro: Tabela Simples.db não encontrada!");
}

// A data fix that fails leaves its table as it was, and stops the driver.
TEST_P(Atualizacao, FalhaDeUmaTabelaADeixaComoEstava)
{
    const TLayoutAntigo ferias = kvtest::layoutAntigo("Ferias", 40);
    const TLayoutAntigo faixas = kvtest::layoutAntigo("IR_Faixas", 9);
    kvtest::criaLayout(dm(), ferias);
    kvtest::criaLayout(dm(), faixas);
    // without the employee table the weekly-load fix of Ferias cannot read
    QStringList s;
    EXPECT_THROW(AjustaTabelas(dm(), QString(), [&](const QString &t) { s << t; }), EKelvaran);
    EXPECT_EQ(s.last(), "Erro: Tabela Ferias.db não pôde ser ajustada!");
    EXPECT_EQ(layout(dm(), "Ferias").size(), 40);
    confereValores(dm(), ferias);
    EXPECT_EQ(layout(dm(), "IR_Faixas").size(), 9); // the step after did not run

    // the next start, with the employee table there, upgrades it
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Empregad", 45));
    s = registrar(dm());
    EXPECT_TRUE(s.contains("Tabela Ferias.db ajustada!"));
    EXPECT_EQ(layout(dm(), "Ferias"), layoutAtual(motor(), "Ferias"));
    confereValores(dm(), ferias);
}

TEST_P(Atualizacao, ColunaRetipadaNoCaminhoCurto)
{
    using T = TTipoColuna;
    const TLayoutAntigo empregad = kvtest::layoutAntigo("Empregad", 45, {{"Carga_Horaria_Semanal", "Carga_Horaria_Semanal", T::Long, 0}});
    const TLayoutAntigo rescisao = kvtest::layoutAntigo("Rescisao", 104);
    kvtest::criaLayout(dm(), empregad);
    kvtest::criaLayout(dm(), rescisao); // Avos_13Sal and Avos_Ferias as created: integers
    QString st;
    AjustaTabela_Empregad(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Empregad.db atualizada!");
    AjustaTabela_Rescisao(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Rescisao.db atualizada!");
    // the short path retypes; it does not widen Bairro and Cidade
    EXPECT_TRUE(layout(dm(), "Empregad").contains("Carga_Horaria_Semanal " + TipoSQL(motor(), TTipoColuna::Number, 0)));
    EXPECT_EQ(layout(dm(), "Rescisao"), layoutAtual(motor(), "Rescisao"));
    confereValores(dm(), empregad);
    confereValores(dm(), rescisao);
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 42.5 where Matricula = 100");
    EXPECT_EQ(dm().ComandoSelectDbl("select Carga_Horaria_Semanal from Empregad where Matricula = 100"), 42.5);
}

// ---- the termination table ----------------------------------------------------------

// The layout before the vacation paid in advance had columns of its own:
// the two are added at the end, 0 in the stored terminations (their
// repayment is in Vlr_Fin_Deb, as they were stored), and nothing else moves.
TEST_P(Atualizacao, RescisaoDoLayoutAnteriorGanhaAsFeriasAntecipadas)
{
    const TLayoutAntigo l = kvtest::layoutAntigo("Rescisao", 100);
    kvtest::criaLayout(dm(), l);
    QString st;
    AjustaTabela_Rescisao(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Rescisao.db ajustada!");
    EXPECT_EQ(layout(dm(), "Rescisao"), layoutAtual(motor(), "Rescisao"));
    confereValores(dm(), l);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Rescisao where Vr_Ferias_Antecipadas = 0 "
                                    "and Qt_Ferias_Antecipadas = 0"),
              2.0);
}

TEST_P(Atualizacao, RescisaoDeOrdemAntigaReconstruidaSemPerderValores)
{
    // 104 columns: the 18 first, the later current ones in another order
    // without Vlr_13SalInd, and one old column the current layout lacks
    const TTabelaEsquema &e = *TabelaEsquema("Rescisao");
    TLayoutAntigo l{"Rescisao", {}, e.chave()};
    for (int i = 0; i < 18; ++i)
        l.Colunas << TColunaAntiga{e.Colunas[size_t(i)].nome(), e.Colunas[size_t(i)].TipoCriacao,
                                   e.Colunas[size_t(i)].TamanhoCriacao, e.Colunas[size_t(i)].nome()};
    for (int i = int(e.Colunas.size()) - 1; i >= 18; --i) {
        const TColunaEsquema &c = e.Colunas[size_t(i)];
        if (c.nome() != "Vlr_13SalInd")
            l.Colunas << TColunaAntiga{c.nome(), c.TipoCriacao, c.TamanhoCriacao, c.nome()};
    }
    l.Colunas << TColunaAntiga{"Vlr_13Sal_Indenizado", TTipoColuna::Money, 0, ""};
    ASSERT_EQ(l.Colunas.size(), 104);
    kvtest::criaLayout(dm(), l);

    QStringList s = registrar(dm());
    EXPECT_TRUE(s.contains("Tabela Rescisao.db atualizada!"));
    EXPECT_EQ(layout(dm(), "Rescisao"), layoutAtual(motor(), "Rescisao"));
    TLayoutAntigo atuais = l;
    atuais.Colunas.removeLast();
    confereValores(dm(), atuais);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Rescisao where Vlr_13SalInd = 0"), 2.0);
    // the old column's values wait in their own table, by employee
    const int ultima = l.Colunas.size() - 1;
    for (int linha = 1; linha <= 2; ++linha)
        EXPECT_EQ(dm().ComandoSelectDbl(QStringLiteral("select Vlr_13Sal_Indenizado from %1 where Matricula = ?")
                                            .arg(QLatin1String(TABELA_RESCISAO_ANTERIOR)),
                                        {kvtest::valorTeste(l.Colunas[0], 0, linha)}),
                  kvtest::valorTeste(l.Colunas[ultima], ultima, linha).toDouble());

    const QStringList antes = conteudo(dm());
    registrar(dm());
    EXPECT_EQ(conteudo(dm()), antes);
}

TEST_P(Atualizacao, Vlr13SalIndEmOutraCaixaContaComoPresente)
{
    const TTabelaEsquema &e = *TabelaEsquema("Rescisao");
    TLayoutAntigo l{"Rescisao", {}, e.chave()};
    for (const TColunaEsquema &c : e.Colunas)
        l.Colunas << TColunaAntiga{c.nome() == "Vlr_13SalInd" ? "VLR_13SALIND" : c.nome(), c.Tipo, c.Tamanho, c.nome()};
    kvtest::criaLayout(dm(), l);
    QString st = "x";
    ReconstroiTabela_Rescisao(dm(), QString(), st);
    EXPECT_EQ(st, "");
    EXPECT_EQ(layout(dm(), "Rescisao").size(), 104);
    EXPECT_FALSE(dm().TabelaExiste(TABELA_RESCISAO_ANTERIOR));
    confereValores(dm(), l);
}

// ---- vacation payments -------------------------------------------------------------------

TEST_P(Atualizacao, PagmFerComColunasDsrAntigasRenomeadasAntesDeIncluir)
{
    using T = TTipoColuna;
    // a middle layout: 27 columns, still with the three old names
    const TLayoutAntigo l = kvtest::layoutAntigo("Pagm_Fer", 27,
                                                 {{"Repouso", "Abono", T::Money, 0},
                                                  {"DSR_Hora_Extra_Diurna", "DSR_Extra_Diurna", T::Money, 0},
                                                  {"DSR_Hora_Extra_Noturna", "DSR_Extra_Noturna", T::Money, 0}});
    kvtest::criaLayout(dm(), l);
    QString st;
    AjustaTabela_Pagm_Fer(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Pagm_Fer.db ajustada!");
    EXPECT_EQ(layout(dm(), "Pagm_Fer"), layoutAtual(motor(), "Pagm_Fer"));
    confereValores(dm(), l);
}

TEST_P(Atualizacao, PagmFerNoCaminhoCurtoRenomeiaMantendoValores)
{
    using T = TTipoColuna;
    const TLayoutAntigo l = kvtest::layoutAntigo("Pagm_Fer", 39,
                                                 {{"Repouso", "Abono", T::Money, 0},
                                                  {"DSR_Hora_Extra_Diurna", "DSR_Extra_Diurna", T::Money, 0},
                                                  {"DSR_Hora_Extra_Noturna", "DSR_Extra_Noturna", T::Money, 0}});
    kvtest::criaLayout(dm(), l);
    QString st;
    AjustaTabela_Pagm_Fer(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Pagm_Fer.db atualizada!");
    EXPECT_EQ(layout(dm(), "Pagm_Fer"), layoutAtual(motor(), "Pagm_Fer"));
    confereValores(dm(), l);
}

TEST_P(Atualizacao, PagmFerComColunaAntigaAoLadoDaNovaUneAsDuas)
{
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Pagm_Fer", 39));
    dm().ComandoExec("ALTER TABLE Pagm_Fer ADD " + QString(motor() == TMotor::SQLite ? "COLUMN " : "")
                     + "DSR_Extra_Diurna " + TipoSQL(motor(), TTipoColuna::Money, 0));
    dm().ComandoExec("update Pagm_Fer set DSR_Hora_Extra_Diurna = null, DSR_Extra_Diurna = 77.5 where Matricula = 100");
    dm().ComandoExec("update Pagm_Fer set DSR_Extra_Diurna = null where Matricula = 200");
    const double outra = dm().ComandoSelectDbl("select DSR_Hora_Extra_Diurna from Pagm_Fer where Matricula = 200");
    QString st;
    AjustaTabela_Pagm_Fer(dm(), QString(), st);
    EXPECT_EQ(layout(dm(), "Pagm_Fer"), layoutAtual(motor(), "Pagm_Fer"));
    EXPECT_EQ(dm().ComandoSelectDbl("select DSR_Hora_Extra_Diurna from Pagm_Fer where Matricula = 100"), 77.5);
    EXPECT_EQ(dm().ComandoSelectDbl("select DSR_Hora_Extra_Diurna from Pagm_Fer where Matricula = 200"), outra);
}

TEST_P(Atualizacao, DiasDeFeriasDasLinhasSemContagem)
{
    dm().EstruturaBaseDados();
    struct TCaso
    {
        int matricula, processado;
        double abono;
        int prevista, convertida;
    };
    const TCaso casos[] = {{1, 1, 0.0, 30, 0}, {2, 1, 500.0, 30, 10}, {3, 0, 0.0, 0, 0}, {4, 0, 500.0, 0, 10}};
    for (const TCaso &c : casos)
        dm().ComandoExec("insert into Pagm_Fer (Matricula, Ano, Mes, Dt_Ini_Ferias, Dt_Fim_Ferias, Abono_Pec, "
                         "Ic_Processamento, Qt_Concedida) values (?, 2024, 7, ?, ?, ?, ?, 0)",
                         {c.matricula, QDate(2024, 7, 1), QDate(2024, 7, 30), c.abono, c.processado});
    dm().ComandoExec("insert into Pagm_Fer (Matricula, Ano, Mes, Dt_Ini_Ferias, Ic_Processamento, Qt_Prevista, "
                     "Qt_Concedida, Qt_Convertida) values (5, 2024, 7, ?, 1, 20, 20, 10)",
                     {QDate(2024, 7, 1)});
    // a count column the same start has just added is null: the row has no count either
    dm().ComandoExec("insert into Pagm_Fer (Matricula, Ano, Mes, Dt_Ini_Ferias, Dt_Fim_Ferias, Ic_Processamento) "
                     "values (6, 2024, 7, ?, ?, 1)",
                     {QDate(2024, 7, 1), QDate(2024, 7, 30)});
    QString st = "x";
    AjustaDados_Pagm_Fer(dm(), QString(), st);
    EXPECT_EQ(st, "");
    EXPECT_EQ(dm().GetTableValue("Pagm_Fer", "Matricula", {6}, "Qt_Prevista;Qt_Concedida;Qt_Convertida"), "30;30;0");
    for (const TCaso &c : casos) {
        const QString r = dm().GetTableValue("Pagm_Fer", "Matricula", {c.matricula},
                                             "Qt_Prevista;Qt_Concedida;Qt_Convertida");
        EXPECT_EQ(r, QStringLiteral("%1;%1;%2").arg(c.prevista).arg(c.convertida)) << c.matricula;
    }
    EXPECT_EQ(dm().GetTableValue("Pagm_Fer", "Matricula", {5}, "Qt_Prevista;Qt_Concedida;Qt_Convertida"), "20;20;10");
}

// ---- data fixes of the new columns --------------------------------------------------

TEST_P(Atualizacao, EstabilidadeDaLicencaMaternidade)
{
    dm().ComandoExec("create table Lic_Mat (Matricula INTEGER NOT NULL, Dt_Inicio "
                     + TipoSQL(motor(), TTipoColuna::Date, 0) + " NOT NULL, Dt_Fim " + TipoSQL(motor(), TTipoColuna::Date, 0)
                     + ", PRIMARY KEY (Matricula, Dt_Inicio))");
    dm().ComandoExec("insert into Lic_Mat (Matricula, Dt_Inicio) values (1, ?)", {QDate(2024, 2, 1)});
    dm().ComandoExec("insert into Lic_Mat (Matricula, Dt_Inicio) values (2, ?)", {QDate(2024, 3, 1)});
    // a row whose delivery date is in a column added before, in another start
    dm().AdicionaColuna("Lic_Mat", "Dt_Parto");
    dm().ComandoExec("update Lic_Mat set Dt_Parto = ? where Matricula = 2", {QDate(2024, 3, 10)});
    QString st;
    AjustaTabela_Lic_Mat(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Lic_Mat ajustada!");
    auto fim = [&](int m) {
        TConsultaBanco q = dm().Executa("select Dt_Fim_Estabilidade from Lic_Mat where Matricula = ?", {m});
        return q.next() ? DataDeValor(q.value(0)) : QDate();
    };
    EXPECT_EQ(fim(1), QDate(2024, 6, 29));
    EXPECT_EQ(fim(2), QDate(2024, 8, 6));
}

TEST_P(Atualizacao, IncidenciasDosMovimentosPorCategoriaEDescricao)
{
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Reg_Finc", 6, {{"Descricao", "Descricao", TTipoColuna::Alpha, 40}}));
    dm().ComandoExec("delete from Reg_Finc");
    struct TCaso
    {
        const char *categoria, *descricao, *esperado;
    };
    const TCaso casos[] = {
        {"C", "Salário de março", "SSS"},
        {"c", "salario atrasado", "SSS"},
        {"C", "RESCISÃO complementar", "SSS"},
        {"C", "Rescisao paga", "SSS"},
        {"C", ":Reposição INSS salário", "NNN"},
        {"C", ":Reposição INSS férias", "NNN"},
        {"C", "Reposição contribuição previdenciária", "NNN"},
        {"C", "Gratificação", "NSN"},
        {"D", "Salário adiantado", "NNN"},
    };
    int n = 0;
    for (const TCaso &c : casos)
        dm().ComandoExec("insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao) values (?, ?, 1, 10, ?, ?)",
                         {QDate(2024, 1, 1), ++n, QString::fromUtf8(c.categoria), QString::fromUtf8(c.descricao)});
    QString st;
    AjustaTabela_Reg_Finc(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Reg_Finc.db ajustada!");
    n = 0;
    for (const TCaso &c : casos) {
        TConsultaBanco q = dm().Executa("select Ic_INSS, Ic_IRRF, Ic_FGTS from Reg_Finc where Numero = ?", {++n});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString() + q.value(1).toString() + q.value(2).toString(), QString::fromUtf8(c.esperado))
            << c.descricao;
    }
}

TEST_P(Atualizacao, OJ394PeloReflexoNoRepouso)
{
    for (const char *t : {"Hora_Extra", "Ad_Noturno"}) {
        const TTabelaEsquema &e = *TabelaEsquema(t);
        kvtest::criaLayout(dm(), kvtest::layoutAntigo(t, int(e.Colunas.size()) - 1));
        dm().ComandoExec(QStringLiteral("update %1 set Vr_Reflexo_DSR = 12.5 where Matricula = 100").arg(t));
        dm().ComandoExec(QStringLiteral("update %1 set Vr_Reflexo_DSR = 0 where Matricula = 200").arg(t));
        dm().ComandoExec(QStringLiteral("insert into %1 (Matricula, %2) values (300, %3)")
                             .arg(t, QString(t) == "Hora_Extra" ? "Data, Periodo" : "Ano, Mes",
                                  QString(t) == "Hora_Extra" ? "?, 'D'" : "2024, 1"),
                         QString(t) == "Hora_Extra" ? QVariantList{QDate(2024, 1, 1)} : QVariantList{});
    }
    QString st;
    AjustaTabela_Hora_Extra(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Hora_Extra.db ajustada!");
    AjustaTabela_Ad_Noturno(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela ad_noturno.db ajustada!");
    for (const char *t : {"Hora_Extra", "Ad_Noturno"}) {
        const QString sql = QStringLiteral("select OJ394 from %1 where Matricula = ?").arg(t);
        EXPECT_EQ(dm().ComandoSelect(sql, {100}), "1") << t;
        EXPECT_EQ(dm().ComandoSelect(sql, {200}), "0") << t;
        EXPECT_EQ(dm().ComandoSelect(sql, {300}), "") << t;
    }
}

// A start that stops between a table's column changes and its data fixes:
// the next start finishes the fixes (OJ394, the delay hours of the salary
// payments) on either engine.
TEST_P(Atualizacao, AjusteInterrompidoAntesDosDadosTerminaNoProximoInicio)
{
    for (const char *t : {"Hora_Extra", "Ad_Noturno"}) {
        const TTabelaEsquema &e = *TabelaEsquema(t);
        kvtest::criaLayout(dm(), kvtest::layoutAntigo(t, int(e.Colunas.size()) - 1));
        dm().ComandoExec(QStringLiteral("update %1 set Vr_Reflexo_DSR = 12.5 where Matricula = 100").arg(t));
        dm().ComandoExec(QStringLiteral("update %1 set Vr_Reflexo_DSR = 0 where Matricula = 200").arg(t));
    }
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Pagm_Sal", 37));
    dm().ComandoExec("update Pagm_Sal set Salario = null where Matricula = 100");

    struct Parada
    {
    };
    DefineInterrupcaoAjuste([](const QString &) { throw Parada(); });
    for (const char *t : {"Hora_Extra", "Ad_Noturno", "Pagm_Sal"}) {
        SCOPED_TRACE(t);
        QString st;
        if (QString(t) == "Hora_Extra")
            EXPECT_THROW(AjustaTabela_Hora_Extra(dm(), QString(), st), Parada);
        else if (QString(t) == "Ad_Noturno")
            EXPECT_THROW(AjustaTabela_Ad_Noturno(dm(), QString(), st), Parada);
        else
            EXPECT_THROW(AjustaTabela_Pagm_Sal(dm(), QString(), st), Parada);
    }
    DefineInterrupcaoAjuste({});

    // the next start
    registrar(dm());
    for (const char *t : {"Hora_Extra", "Ad_Noturno"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(layout(dm(), t), layoutAtual(motor(), t));
        const QString sql = QStringLiteral("select OJ394 from %1 where Matricula = ?").arg(t);
        EXPECT_EQ(dm().ComandoSelect(sql, {100}), "1");
        EXPECT_EQ(dm().ComandoSelect(sql, {200}), "0");
    }
    EXPECT_EQ(layout(dm(), "Pagm_Sal"), layoutAtual(motor(), "Pagm_Sal"));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pagm_Sal where Qt_Horas_Atraso is null "
                                    "or Vr_Horas_Atraso is null or Salario is null"),
              0.0);
    // and a start after it has nothing left to do
    const QStringList depois = registrar(dm());
    EXPECT_TRUE(depois.contains("Tabela Hora_Extra.db atualizada!")) << depois.join('\n').toStdString();
    EXPECT_TRUE(depois.contains("Tabela Pagm_Sal.db atualizada!")) << depois.join('\n').toStdString();
}

TEST_P(Atualizacao, CargaHorariaDasFeriasVemDoEmpregado)
{
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Empregad", 45));
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = 44 where Matricula = 100");
    dm().ComandoExec("update Empregad set Carga_Horaria_Semanal = null where Matricula = 200");
    dm().ComandoExec("create table Ferias (Matricula INTEGER NOT NULL, Ano INTEGER NOT NULL, Mes INTEGER NOT NULL, "
                     "Fracao INTEGER NOT NULL, PRIMARY KEY (Matricula, Ano, Mes, Fracao))");
    for (int m : {100, 200, 300})
        dm().ComandoExec("insert into Ferias (Matricula, Ano, Mes, Fracao) values (?, 2024, 1, 1)", {m});
    QString st;
    AjustaTabela_Ferias(dm(), QString(), st);
    EXPECT_EQ(st, "Tabela Ferias.db ajustada!");
    const QString sql = "select Carga_Horaria_Semanal from Ferias where Matricula = ?";
    EXPECT_EQ(dm().ComandoSelect(sql, {100}), "44");
    EXPECT_EQ(dm().ComandoSelect(sql, {200}), ""); // the employee has no load to give
    EXPECT_EQ(dm().ComandoSelect(sql, {300}), ""); // no such employee
}

// ---- the column routines ---------------------------------------------------------------

TEST_P(Atualizacao, RotinasDeColunaNaoMexemNoQueJaEsta)
{
    const TLayoutAntigo l = kvtest::layoutAntigo("Val_Tran", 4, {{"Quantidade", "QUANTIDADE", TTipoColuna::Alpha, 5}});
    kvtest::criaLayout(dm(), l);
    TTabelaAjuste t{dm(), "Val_Tran", {}};
    EXPECT_TRUE(VerificaCampo(t, "quantidade"));
    EXPECT_FALSE(uTabelaValeTransporte::CriaCampo_Quantidade(t)); // there, with another type: left alone
    EXPECT_EQ(layout(dm(), "Val_Tran").last().section(' ', 1), TipoSQL(motor(), TTipoColuna::Alpha, 5));
    confereValores(dm(), l);

    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Pagm_Fer", 39));
    TTabelaAjuste f{dm(), "Pagm_Fer", {}};
    const QStringList antes = layout(dm(), "Pagm_Fer");
    EXPECT_TRUE(uTabelaPagamentoFerias::AlteraCampo_Repouso(f)); // no column Abono: nothing to rename
    EXPECT_EQ(layout(dm(), "Pagm_Fer"), antes);
}

TEST_P(Atualizacao, MultaTextoAtualizadaOuDeixadaComoEstava)
{
    const TLayoutAntigo l = kvtest::layoutAntigo("Pagm_GPS", 11, {{"Multa", "Multa", TTipoColuna::Alpha, 10}});
    kvtest::criaLayout(dm(), l);
    dm().ComandoExec("update Pagm_GPS set Multa = '12.5'");
    QString st;
    if (motor() == TMotor::SQLite) {
        AjustaTabela_Pagm_Gps(dm(), QString(), st);
        EXPECT_EQ(st, "Tabela Pagm_Gps.db atualizada!");
        EXPECT_EQ(layout(dm(), "Pagm_GPS"), layoutAtual(motor(), "Pagm_GPS"));
        EXPECT_EQ(dm().ComandoSelectDbl("select sum(Multa) from Pagm_GPS"), 25.0);
    } else {
        // the server converts no text into a number: the change fails whole
        try {
            AjustaTabela_Pagm_Gps(dm(), QString(), st);
            ADD_FAILURE() << "sem exceção";
        } catch (const EKelvaran &e) {
            EXPECT_EQ(e.Mensagem(), "Erro na função AlteraCampo_Multa!");
        }
        EXPECT_EQ(st, "Erro: Tabela Pagm_Gps.db não pôde ser ajustada!");
        EXPECT_EQ(layout(dm(), "Pagm_GPS").at(8), "Multa VARCHAR(10)");
        EXPECT_EQ(dm().ComandoSelect("select max(Multa) from Pagm_GPS"), "12.5");
    }
}

// A database whose repairs were all recorded receives tables of an older
// layout (a copy of old tables): its first start upgrades them and repairs
// their rows in full, as on a database never repaired, and records the
// repairs again.
TEST_P(Atualizacao, TabelasAntigasAtualizadasECorrigidasPorInteiroNoPrimeiroInicio)
{
    auto inicio = [&] {
        dm().EstruturaBaseDados();
        EstruturaDados(dm());
        AtualizaBaseDados(dm());
    };
    inicio();
    ASSERT_EQ(CorrecoesFeitas(dm()), 31);

    dm().ComandoExec("drop table Pagm_Sal");
    dm().ComandoExec("drop table Pagm_Fer");
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Pagm_Sal", 16));
    kvtest::criaLayout(dm(), kvtest::layoutAntigo("Pagm_Fer", 16, {{"Repouso", "Abono", TTipoColuna::Money, 0}}));
    dm().ComandoExec("update Pagm_Sal set Ano = 2024, Mes = Matricula / 100, Salario = 1500, Faltas = 50, "
                     "Vlr_INSS_Emp = 120");
    inicio();

    // salary months: their new bases computed
    for (int mes : {1, 2}) {
        SCOPED_TRACE(mes);
        auto q = dm().GetSelectDataSet("select Base_INSS, Base_FGTS, Base_IRRF from Pagm_Sal where Mes = ?", {mes});
        ASSERT_TRUE(q);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(0)), 1450.0);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), 1450.0);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), 1330.0);
    }
    // old vacation payments: processed, bases and day counts filled, copied
    // into the new vacation table
    struct Caso
    {
        int matricula;
        double inss, irrf;
    } casos[] = {{100, 3024.75, 2010.5}, {200, 6024.75, 4010.5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.matricula);
        auto q = dm().GetSelectDataSet("select Ic_Processamento, Base_INSS, Base_IRRF, Qt_Concedida from Pagm_Fer "
                                       "where Matricula = ?",
                                       {c.matricula});
        ASSERT_TRUE(q);
        EXPECT_EQ(q->value(0).toInt(), 1);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(1)), c.inss);
        EXPECT_DOUBLE_EQ(NumeroDeValor(q->value(2)), c.irrf);
        EXPECT_EQ(q->value(3).toInt(), 2);
    }
    EXPECT_DOUBLE_EQ(dm().ComandoSelectDbl("select count(*) from Ferias"), 2.0);
    EXPECT_EQ(CorrecoesFeitas(dm()), 31);

    // the start after it writes nothing
    const QStringList antes = conteudo(dm());
    inicio();
    EXPECT_EQ(conteudo(dm()), antes);
}

// The catalogue read in one pass answers as the catalogue asked table by
// table: columns with their types, widths, nulls and key positions, and the
// indexes.
TEST_P(Atualizacao, CatalogoLidoDeUmaVezIgualAoDeCadaTabela)
{
    for (const TLayoutAntigo &l : kvtest::layoutsMaisAntigos())
        kvtest::criaLayout(dm(), l);
    dm().CriaBaseDados();
    dm().ComandoExec("drop index " + QString::fromUtf8(TabelaEsquema("Empregad")->Indices.front().Nome));

    auto texto = [](const QList<TCampoTabela> &campos) {
        QStringList r;
        for (const TCampoTabela &c : campos)
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(c.Nome, c.Tipo)
                     .arg(int(c.Classe))
                     .arg(c.Tamanho)
                     .arg(c.NaoNulo)
                     .arg(c.PosicaoChave);
        return r;
    };
    const TCatalogo catalogo = LeCatalogo(dm());
    const QStringList tabelas = dm().ListaTabelas();
    ASSERT_GE(tabelas.size(), qsizetype(TabelasEsquema().size()));
    for (const QString &t : tabelas) {
        SCOPED_TRACE(t.toStdString());
        ASSERT_TRUE(catalogo.TemTabela(t));
        ASSERT_TRUE(catalogo.Campos(t));
        EXPECT_EQ(texto(*catalogo.Campos(t)), texto(CamposTabela(dm(), t)));
        if (const TTabelaEsquema *e = TabelaEsquema(t)) {
            for (const TIndiceEsquema &i : e->Indices) {
                EXPECT_EQ(catalogo.TemIndice(QString::fromUtf8(i.Nome)), dm().IndiceExiste(QString::fromUtf8(i.Nome)))
                    << i.Nome;
            }
        }
    }
    EXPECT_TRUE(catalogo.TemTabela("pagm_sal.db"));
    EXPECT_FALSE(catalogo.TemTabela("Acerto"));
    EXPECT_EQ(catalogo.Campos("Acerto"), nullptr);
    EXPECT_FALSE(catalogo.TemIndice(QString::fromUtf8(TabelaEsquema("Empregad")->Indices.front().Nome)));

    // the table creation puts the dropped index back
    dm().CriaBaseDados();
    EXPECT_TRUE(dm().IndiceExiste(QString::fromUtf8(TabelaEsquema("Empregad")->Indices.front().Nome)));
}

KV_INSTANCIA_DOIS_MOTORES(Atualizacao);

// ---- restructuring routines -------------------------------------------------------------

// Names of a table outside the registry come in the engine's own case.
QStringList maiusculas(const QStringList &l)
{
    QStringList r;
    for (const QString &s : l)
        r << s.toUpper();
    return r;
}

class Reestrutura : public TesteDoisMotores
{
protected:
    void criaTeste()
    {
        dm().ComandoExec("create table Teste (Matricula INTEGER NOT NULL, Codigo INTEGER NOT NULL, Nome "
                         + TipoSQL(motor(), TTipoColuna::Alpha, 30) + ", Abono " + TipoSQL(motor(), TTipoColuna::Money, 0)
                         + ", Fim " + TipoSQL(motor(), TTipoColuna::Date, 0) + ", PRIMARY KEY (Matricula, Codigo))");
        dm().ComandoExec("create index Idx_Nome on Teste (Nome)");
        dm().ComandoExec("insert into Teste (Matricula, Codigo, Nome, Abono, Fim) values (1, 2, 'João', 150.75, ?)",
                         {QDate(2024, 5, 31)});
    }
    QString linha()
    {
        TConsultaBanco q = dm().Executa("select * from Teste");
        if (!q.next())
            return QString();
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << TextoDeValor(q.value(i));
        return r.join('|');
    }
};

TEST_P(Reestrutura, DescritorEmpacotado)
{
    const TRegCampo r = RegCampo("Aliq_ValeTrans", fldPDXNUM);
    EXPECT_EQ(sizeof r, 39u);
    EXPECT_EQ(NomeRegCampo(r), "Aliq_ValeTrans");
    EXPECT_EQ(r.Tamanho, 0);
    EXPECT_EQ(NomeRegCampo(RegCampo(QString(40, 'x'), fldPDXCHAR, 5)).size(), 31);
}

TEST_P(Reestrutura, IncluiRenomeiaAlargaEExcluiMantendoOsValores)
{
    criaTeste();
    EXPECT_TRUE(IncluiCampoTabela(dm(), "Teste", RegCampo("Aliq_ValeTrans", fldPDXNUM)));
    EXPECT_FALSE(IncluiCampoTabela(dm(), "Teste", RegCampo("aliq_valetrans", fldPDXNUM)));
    QStringList l = maiusculas(layout(dm(), "Teste"));
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(l.last(), "ALIQ_VALETRANS " + TipoSQL(motor(), TTipoColuna::Number, 0));

    // the name changes, the type stays when the descriptor gives none
    EXPECT_TRUE(ModificaCampoTabela(dm(), "Teste", "Abono", RegCampo("Repouso", 0)));
    l = maiusculas(layout(dm(), "Teste"));
    EXPECT_EQ(l[3], "REPOUSO " + TipoSQL(motor(), TTipoColuna::Money, 0));
    EXPECT_FALSE(ModificaCampoTabela(dm(), "Teste", "Repouso", RegCampo("Nome", 0))); // the name is taken
    EXPECT_FALSE(ModificaCampoTabela(dm(), "Teste", "Abono", RegCampo("Outro", 0)));  // no such column

    // wider, never narrower on an engine that keeps widths
    EXPECT_TRUE(ModificaCampoTabela(dm(), "Teste", "Nome", RegCampo("Nome", fldPDXCHAR, 40)));
    EXPECT_EQ(maiusculas(layout(dm(), "Teste"))[2], "NOME " + TipoSQL(motor(), TTipoColuna::Alpha, 40));
    EXPECT_EQ(ModificaCampoTabela(dm(), "Teste", "Nome", RegCampo("Nome", fldPDXCHAR, 3)), motor() == TMotor::SQLite);
    EXPECT_EQ(linha(), "1|2|João|150,75|31/05/2024|");

    // an integer column retyped to number keeps its values
    dm().ComandoExec("update Teste set Aliq_ValeTrans = 6");
    EXPECT_TRUE(ExcluiCampoTabela(dm(), "Teste", "Fim"));
    EXPECT_FALSE(ExcluiCampoTabela(dm(), "Teste", "Codigo")); // a key column stays
    EXPECT_EQ(linha(), "1|2|João|150,75|6");
    QStringList indices;
    EXPECT_TRUE(ListaIndicesTabela(dm(), "Teste", indices));
    EXPECT_EQ(indices.join(',').toUpper(), "*|MATRICULA;CODIGO,IDX_NOME|NOME");
}

TEST_P(Reestrutura, InteiroRetipadoParaNumero)
{
    criaTeste();
    EXPECT_TRUE(IncluiCampoTabela(dm(), "Teste", RegCampo("Carga", fldPDXLONG)));
    dm().ComandoExec("update Teste set Carga = 44");
    EXPECT_TRUE(ModificaCampoTabela(dm(), "Teste", "Carga", RegCampo("Carga", fldPDXNUM)));
    EXPECT_EQ(maiusculas(layout(dm(), "Teste")).last(), "CARGA " + TipoSQL(motor(), TTipoColuna::Number, 0));
    dm().ComandoExec("update Teste set Carga = Carga + 0.5");
    EXPECT_EQ(dm().ComandoSelectDbl("select Carga from Teste"), 44.5);
    QStringList indices;
    ListaIndicesTabela(dm(), "Teste", indices);
    EXPECT_EQ(indices.size(), 2); // the rebuild put the index back
}

TEST_P(Reestrutura, IndicesDasTabelasDoEsquema)
{
    dm().EstruturaBaseDados();
    QStringList indices;
    ListaIndicesTabela(dm(), "Empregad.db", indices);
    EXPECT_EQ(indices, QStringList({"*|Matricula", "idx_Empregad_Nome|Nome"}));
    ListaIndicesTabela(dm(), "Pagm_Fer", indices);
    EXPECT_EQ(indices, QStringList({"*|Matricula;Ano;Mes"}));
}

KV_INSTANCIA_DOIS_MOTORES(Reestrutura);
