#pragma once
// The upgrade of existing tables at every start: each table written in an
// older layout is brought to the current one in place, keeping its rows. Each
// table has one routine `AjustaTabela_<table>` and one routine per column
// change, `CriaCampo_<column>` (adds a missing column at the end) or
// `AlteraCampo_<column>` (widens, retypes or renames one), grouped by table
// in the namespaces below; `AjustaTabelas` runs them all in a fixed order.
//
// Each table's change is all-or-nothing: on SQLite the column changes, the
// index rebuild and the data fixes of a table run in one transaction; on
// Firebird (whose new columns become usable only after the DDL commits) the
// column changes commit together with a note on the table that its data fixes
// are pending, and the fixes commit together with the note's removal. When
// the fixes fail the columns just added are dropped again; when the program
// stops between the two, the next start finds the note and runs the fixes. So
// a table's upgrade counts as done only once its data fixes are done.
#include <QString>
#include <QStringList>
#include <functional>

class TfdmKelvaran;

// The table the column routines of one run work on, and what they added.
struct TTabelaAjuste
{
    TfdmKelvaran &dm;
    QString Nome;          // table name
    QStringList Incluidas; // columns added in this run
};

// True when the table has a column of that name (case-insensitive).
bool VerificaCampo(TTabelaAjuste &Tabela, const QString &Campo);

// The column changes of each table in the order they apply:
//   C(column, type, size)       add when missing
//   R(column, size)             widen a text column whose width differs
//   T(column, type)             retype a column that is not floating point
//   N(column, old name, type)   rename the old column, when it exists
#define KV_AJUSTE_EMPREGDR(C, R, T, N) \
    C(DDD, Alpha, 3) C(CEI, Alpha, 20) C(Id_Municipio, Long, 0) R(Est_Civil, 13) R(Bairro, 40) R(Cidade, 40)

#define KV_AJUSTE_EMPREGAD(C, R, T, N) \
    C(Aliq_ValeTrans, Number, 0) C(Aliq_Alimentac, Number, 0) C(Aliq_Moradia, Number, 0) C(NIT, Alpha, 11) \
    C(Prazo_Contrato, Long, 0) C(Funcao, Alpha, 30) C(Dt_FGTS, Date, 0) C(Dt_Fim_Contr, Date, 0) \
    C(Foto_txt, Alpha, 28) C(Nome_Mae, Alpha, 50) C(Nome_Pai, Alpha, 50) C(Pensao_Alim, Number, 0) \
    C(PIS_PASEP, Alpha, 11) C(Grau_Instrucao, Alpha, 40) C(Carga_Horaria_Semanal, Number, 0) \
    C(Prazo_Prorrogacao, Long, 0) C(Dt_Fim_Prorrogacao, Date, 0) C(Cotas_SF, Long, 0) \
    C(Dia_Repouso_Remunerado, Alpha, 7) C(Conta_Corrente, Alpha, 80) C(Tp_Logradouro, Alpha, 20) \
    C(Raca, Alpha, 20) C(Ic_Primeiro_Emprego, Alpha, 1) C(Ic_Aposentadoria, Alpha, 1) C(Id_Municipio, Long, 0) \
    C(Id_Pais_Nascimento, Long, 0) C(Id_Pais_Nacionalidade, Long, 0) R(Est_Civil, 13) \
    T(Carga_Horaria_Semanal, Number) R(Bairro, 40) R(Cidade, 40)

#define KV_AJUSTE_PAGM_SAL(C, R, T, N) \
    C(Inclui_Ferias, Alpha, 1) C(Rep_INSS_Salarios, Money, 0) C(Rep_INSS_Ferias, Money, 0) \
    C(Qt_Dias_Salario, Long, 0) C(Qt_Faltas, Long, 0) C(Qt_Hora_Extra_Diurna, Number, 0) \
    C(Hora_Extra_Diurna, Money, 0) C(DSR_Hora_Extra_Diurna, Money, 0) C(Qt_Hora_Extra_Noturna, Number, 0) \
    C(Hora_Extra_Noturna, Money, 0) C(DSR_Hora_Extra_Noturna, Money, 0) C(Base_INSS, Money, 0) \
    C(Base_IRRF, Money, 0) C(Base_FGTS, Money, 0) C(Salario_Maternidade, Money, 0) C(Base_INSS_Pat, Money, 0) \
    C(Qt_Hora_Ad_Noturno, Number, 0) C(Vr_Ad_Noturno, Money, 0) C(DSR_Ad_Noturno, Money, 0) \
    C(Cotas_SF, Number, 0) C(Vr_Salario_Familia, Money, 0) C(Qt_Horas_Atraso, Number, 0) \
    C(Vr_Horas_Atraso, Money, 0) C(Ic_Dif_Decimo, Alpha, 1) C(Qt_HE_Diurna_Dif, Number, 0) \
    C(HE_Diurna_Dif, Money, 0) C(DSR_HE_Diurna_Dif, Money, 0) C(Qt_HE_Noturna_Dif, Number, 0) \
    C(HE_Noturna_Dif, Money, 0) C(DSR_HE_Noturna_Dif, Money, 0) C(Qt_Ad_Noturno_Dif, Number, 0) \
    C(Vr_Ad_Noturno_Dif, Money, 0) C(DSR_Ad_Noturno_Dif, Money, 0) C(Vr_Reajuste_Dif, Money, 0) \
    C(Base_INSS_Dif_Decimo, Money, 0) C(INSS_Emp_Dif_Decimo, Money, 0) C(INSS_Pat_Dif_Decimo, Money, 0) \
    C(SAT_Dif_Decimo, Money, 0) C(Base_IRRF_Dif_Decimo, Money, 0) C(IRRF_Dif_Decimo, Money, 0)

#define KV_AJUSTE_PAGM_FER(C, R, T, N) \
    C(Abono_Pec, Money, 0) C(Descontos, Money, 0) C(Qt_Prevista, Long, 0) C(Qt_Concedida, Long, 0) \
    C(Qt_Convertida, Long, 0) C(Qt_Hora_Extra_Diurna, Number, 0) C(Hora_Extra_Diurna, Money, 0) \
    C(DSR_Hora_Extra_Diurna, Money, 0) C(Qt_Hora_Extra_Noturna, Number, 0) C(Hora_Extra_Noturna, Money, 0) \
    C(DSR_Hora_Extra_Noturna, Money, 0) C(Base_INSS, Money, 0) C(Base_IRRF, Money, 0) C(Base_FGTS, Money, 0) \
    C(Qt_Hora_Ad_Noturno, Number, 0) C(Vr_Ad_Noturno, Money, 0) C(DSR_Ad_Noturno, Money, 0) \
    C(Cotas_SF, Number, 0) C(Vr_Salario_Familia, Money, 0) C(Ic_Processamento, Long, 0) \
    C(Vr_Dobra_Ferias, Money, 0) C(Vr_Terco_Dobra_Ferias, Money, 0) C(Vr_Adicional_Abono, Money, 0) \
    N(Repouso, Abono, Money) N(DSR_Hora_Extra_Diurna, DSR_Extra_Diurna, Money) \
    N(DSR_Hora_Extra_Noturna, DSR_Extra_Noturna, Money)

#define KV_AJUSTE_PG_13SAL(C, R, T, N) \
    C(Reposicao_INSS, Money, 0) C(Qt_Hora_Extra_Diurna, Number, 0) C(Hora_Extra_Diurna, Money, 0) \
    C(DSR_Hora_Extra_Diurna, Money, 0) C(Qt_Hora_Extra_Noturna, Number, 0) C(Hora_Extra_Noturna, Money, 0) \
    C(DSR_Hora_Extra_Noturna, Money, 0) C(Qt_Hora_Ad_Noturno, Number, 0) C(Vr_Ad_Noturno, Money, 0) \
    C(DSR_Ad_Noturno, Money, 0)

#define KV_AJUSTE_PAGM_GPS(C, R, T, N) \
    T(Multa, Money)

#define KV_AJUSTE_RESCISAO(C, R, T, N) \
    C(Vlr_Fin_Cred, Money, 0) C(Vlr_Fin_Deb, Money, 0) C(Vlr_13SalInd, Money, 0) C(IR_13Sal, Money, 0) \
    C(IR_Ferias, Money, 0) C(FGTS_MesResc, Money, 0) C(FGTS_MesAnt, Money, 0) C(FGTS_Multa, Money, 0) \
    C(Sal_Maternid, Money, 0) C(Dias_Maternid, Long, 0) C(Vr_Salario_Ant, Money, 0) C(FGTS_Verbas, Money, 0) \
    C(FGTS_Saldo, Money, 0) C(Avos_13Sal, Long, 0) C(Avos_Ferias, Long, 0) C(Dias_Aviso, Long, 0) \
    C(Dias_Rescisao, Long, 0) C(Co_Afastamento, Alpha, 3) C(Cred_Indeniz, Money, 0) C(Deb_Indeniz, Money, 0) \
    C(Reposicao_Vaga, Alpha, 1) C(Adiantamento_Salarial, Money, 0) C(Vr_Ferias_Pro_Ind, Money, 0) \
    C(Vr_Ad_Ferias_Pro_Ind, Money, 0) C(Prazo_Aviso_Previo, Long, 0) C(Qt_HE_Diurna_Ferias, Number, 0) \
    C(HE_Diurna_Ferias, Money, 0) C(DSR_HE_Diurna_Ferias, Money, 0) C(Qt_HE_Noturna_Ferias, Number, 0) \
    C(HE_Noturna_Ferias, Money, 0) C(DSR_HE_Noturna_Ferias, Money, 0) C(Qt_HE_Diurna_Decimo, Number, 0) \
    C(HE_Diurna_Decimo, Money, 0) C(DSR_HE_Diurna_Decimo, Money, 0) C(Qt_HE_Noturna_Decimo, Number, 0) \
    C(HE_Noturna_Decimo, Money, 0) C(DSR_HE_Noturna_Decimo, Money, 0) C(Vr_Fin_FGTS_Ant, Money, 0) \
    C(Vr_Fin_FGTS_Resc, Money, 0) C(Qt_HE_Diurna_Rescisao, Number, 0) C(HE_Diurna_Rescisao, Money, 0) \
    C(DSR_HE_Diurna_Rescisao, Money, 0) C(Qt_HE_Noturna_Rescisao, Number, 0) C(HE_Noturna_Rescisao, Money, 0) \
    C(DSR_HE_Noturna_Rescisao, Money, 0) C(Qt_Hora_Ad_Noturno_Ferias, Number, 0) \
    C(Vr_Ad_Noturno_Ferias, Money, 0) C(DSR_Ad_Noturno_Ferias, Money, 0) C(Qt_Hora_Ad_Noturno_Decimo, Number, 0) \
    C(Vr_Ad_Noturno_Decimo, Money, 0) C(DSR_Ad_Noturno_Decimo, Money, 0) C(Qt_Hora_Ad_Noturno_Resc, Number, 0) \
    C(Vr_Ad_Noturno_Resc, Money, 0) C(DSR_Ad_Noturno_Resc, Money, 0) C(Cotas_SF, Number, 0) \
    C(Vr_Salario_Familia, Money, 0) C(Bco_Horas_Horas, Money, 0) C(Bco_Horas_DSR_Horas, Money, 0) \
    C(Vr_Dobra_Ferias, Money, 0) C(Qt_Dobra_Ferias, Number, 0) C(Vr_Terco_Dobra_Ferias, Money, 0) \
    C(Qt_HE_Diurna_Aviso, Number, 0) C(HE_Diurna_Aviso, Money, 0) C(DSR_HE_Diurna_Aviso, Money, 0) \
    C(Qt_HE_Noturna_Aviso, Number, 0) C(HE_Noturna_Aviso, Money, 0) C(DSR_HE_Noturna_Aviso, Money, 0) \
    C(Qt_HE_Diurna_Ferias_Pro, Number, 0) C(HE_Diurna_Ferias_Pro, Money, 0) \
    C(DSR_HE_Diurna_Ferias_Pro, Money, 0) C(Qt_HE_Noturna_Ferias_Pro, Number, 0) \
    C(HE_Noturna_Ferias_Pro, Money, 0) C(DSR_HE_Noturna_Ferias_Pro, Money, 0) \
    C(Qt_Hora_Ad_Noturno_Aviso, Number, 0) C(Vr_Ad_Noturno_Aviso, Money, 0) C(DSR_Ad_Noturno_Aviso, Money, 0) \
    C(Qt_Ho_Ad_Noturno_Fer_Pro, Number, 0) C(Vr_Ad_Noturno_Fer_Pro, Money, 0) \
    C(DSR_Ad_Noturno_Fer_Pro, Money, 0) C(Vr_Faltas, Money, 0) C(Vr_Vale_Transporte, Money, 0) \
    C(Iniciativa, Alpha, 10) C(Vr_Ferias_Antecipadas, Money, 0) C(Qt_Ferias_Antecipadas, Number, 0) \
    C(Vr_Quebra_Estabilidade, Money, 0) C(Dias_Quebra_Estabilidade, Long, 0) \
    T(Vr_Salario_Ant, Money) T(Avos_13Sal, Number) T(Avos_Ferias, Number) \
    R(Motivo, 120)

#define KV_AJUSTE_REG_FALT(C, R, T, N) \
    C(Motivo, Alpha, 40) C(Ic_Repouso, Alpha, 1) C(Dt_Repouso, Date, 0) C(Qt_Minutos, Number, 0) \
    C(Qt_Horas, Number, 0) C(Ic_DSR, Alpha, 1)

#define KV_AJUSTE_VAL_TRAN(C, R, T, N) \
    C(Quantidade, Long, 0)

#define KV_AJUSTE_REG_FINC(C, R, T, N) \
    C(Ic_INSS, Alpha, 1) C(Ic_IRRF, Alpha, 1) C(Ic_FGTS, Alpha, 1) R(Descricao, 80)

#define KV_AJUSTE_PONTO(C, R, T, N) \
    C(Pc_Ho_Normal, Number, 0) C(Pc_Ho_Dobrada, Number, 0) C(Pc_Ho_Noturna, Number, 0) C(Situacao, Alpha, 12)

#define KV_AJUSTE_LIC_MAT(C, R, T, N) \
    C(Dt_Parto, Date, 0) C(Dt_Fim_Estabilidade, Date, 0)

#define KV_AJUSTE_HORA_EXTRA(C, R, T, N) \
    C(OJ394, Alpha, 1)

#define KV_AJUSTE_AD_NOTURNO(C, R, T, N) \
    C(OJ394, Alpha, 1)

#define KV_AJUSTE_FERIAS(C, R, T, N) \
    C(Carga_Horaria_Semanal, Number, 0) C(Dt_Pagamento, Date, 0)

#define KV_AJUSTE_IR_FAIXAS(C, R, T, N) \
    C(Vr_Deducao_Simples, Money, 0)

#define KV_AJUSTE_SIMPLES(C, R, T, N) \
    C(Ic_Reprocessar, Alpha, 1)
#define KV_AJUSTE_DECLARA_C(c, t, s) bool CriaCampo_##c(TTabelaAjuste &Tabela);
#define KV_AJUSTE_DECLARA_R(c, s) bool AlteraCampo_##c(TTabelaAjuste &Tabela);
#define KV_AJUSTE_DECLARA_T(c, t) bool AlteraCampo_##c(TTabelaAjuste &Tabela);
#define KV_AJUSTE_DECLARA_N(c, a, t) bool AlteraCampo_##c(TTabelaAjuste &Tabela);
#define KV_AJUSTE_DECLARA(LISTA) LISTA(KV_AJUSTE_DECLARA_C, KV_AJUSTE_DECLARA_R, KV_AJUSTE_DECLARA_T, KV_AJUSTE_DECLARA_N)

// Column routines: each returns true when it changed the column or found
// nothing to change, false when the engine could not make the change without
// losing data (the column stays as it was). A failure of the engine raises
// EKelvaran "Erro na função " + routine + "!".
namespace uTabelaEmpregador { KV_AJUSTE_DECLARA(KV_AJUSTE_EMPREGDR) }
namespace uTabelaEmpregado { KV_AJUSTE_DECLARA(KV_AJUSTE_EMPREGAD) }
namespace uTabelaRescisao { KV_AJUSTE_DECLARA(KV_AJUSTE_RESCISAO) }
namespace uTabelaPagamentoSalario { KV_AJUSTE_DECLARA(KV_AJUSTE_PAGM_SAL) }
namespace uTabelaPagamentoFerias { KV_AJUSTE_DECLARA(KV_AJUSTE_PAGM_FER) }
namespace uTabelaPagamentoDecimo { KV_AJUSTE_DECLARA(KV_AJUSTE_PG_13SAL) }
namespace uTabelaPagamentoGPS { KV_AJUSTE_DECLARA(KV_AJUSTE_PAGM_GPS) }
namespace uTabelaRegistroFaltas { KV_AJUSTE_DECLARA(KV_AJUSTE_REG_FALT) }
namespace uTabelaValeTransporte { KV_AJUSTE_DECLARA(KV_AJUSTE_VAL_TRAN) }
namespace uTabelaRegistroFinanceiro { KV_AJUSTE_DECLARA(KV_AJUSTE_REG_FINC) }
namespace uTabelaPonto { KV_AJUSTE_DECLARA(KV_AJUSTE_PONTO) }
namespace uTabelaLicMat { KV_AJUSTE_DECLARA(KV_AJUSTE_LIC_MAT) }
// one routine serves both the overtime and the night-premium table
namespace uTabelaHoraExtra { KV_AJUSTE_DECLARA(KV_AJUSTE_HORA_EXTRA) }
namespace uTabelaAdicionalNoturno { using uTabelaHoraExtra::CriaCampo_OJ394; }
namespace uTabelaFerias { KV_AJUSTE_DECLARA(KV_AJUSTE_FERIAS) }
namespace uTabelaIRFaixas { KV_AJUSTE_DECLARA(KV_AJUSTE_IR_FAIXAS) }
namespace uTabelaSimples { KV_AJUSTE_DECLARA(KV_AJUSTE_SIMPLES) }

// Per-table routines. `Pasta` names the table folder of the original layout;
// the table itself is looked up in the connected database. `Status` ends with
// "Tabela <file> atualizada!" (the table had its current column count: only
// the short-path changes ran), "Tabela <file> ajustada!" (full path),
// "Erro: Tabela <file> não encontrada!", or keeps
// "Erro: Tabela <file> não pôde ser ajustada!" when a failure raised.
void AjustaTabela_Empregdr(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Empregad(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Rescisao(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Pagm_Sal(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Pagm_Fer(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Reg_Falt(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Val_Tran(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Pg_13Sal(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Pagm_Gps(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Reg_Finc(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Ponto(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Lic_Mat(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Hora_Extra(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Ad_Noturno(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_Ferias(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
void AjustaTabela_IR_Faixas(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
// The month's collection rows gain the mark of the run a month waits for.
void AjustaTabela_Simples(TfdmKelvaran &dm, const QString &Pasta, QString &Status);

// Name of the table that receives, keyed by Matricula, the values of the old
// termination columns the current layout no longer has.
inline constexpr const char *TABELA_RESCISAO_ANTERIOR = "Rescisao_Anterior";

// A termination table of the current column count whose columns after the
// 18th follow an older layout (it lacks Vlr_13SalInd) is rebuilt in the
// current layout: every current column keeps its values (copied by name), new
// ones start empty (numbers 0), and the values of the old columns that the
// current layout lacks go to TABELA_RESCISAO_ANTERIOR (a further name with a
// number when that one exists). Status stays empty, or "não encontrada".
// A failure leaves the table as it was and raises
// "Erro ao ajustar tabela Rescisao.db!".
void ReconstroiTabela_Rescisao(TfdmKelvaran &dm, const QString &Pasta, QString &Status);
// Fills the vacation day counts of rows without them, and records the repair
// done in the same transaction (see uCorrecoes.h). A failing read raises
// "Erro ao ajustar tabela Pagm_Fer.db!"; a row whose update fails is passed
// over.
void AjustaDados_Pagm_Fer(TfdmKelvaran &dm, const QString &Pasta, QString &Status);

// Called, when set, between a table's column changes and its data fixes
// (with the table name); an exception from it stops the upgrade there, as if
// the program had ended. For tests; empty to remove.
void DefineInterrupcaoAjuste(std::function<void(const QString &tabela)> interrupcao);

// The 19 steps in their order (the 18 of the older layouts, then the
// collection rows); every status text goes to `status` (the empty ones of
// the two extra steps are left out; a failing step's text is
// given before its exception goes on). An empty `Pasta` means
// glbPastaBaseDados. Returns true; a failure raises and stops the remaining
// steps (the failing table is left as it was). The catalogue is read once
// (again only after a step changed a table): a table already in the current
// layout is answered "atualizada!" without a statement of its own, and the
// day counts of AjustaDados_Pagm_Fer are passed over once recorded done.
bool AjustaTabelas(TfdmKelvaran &dm, const QString &Pasta = QString(),
                   const std::function<void(const QString &)> &status = {});
