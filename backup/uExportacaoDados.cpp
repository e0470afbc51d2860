#include "backup/uExportacaoDados.h"

#include "backup/uComplementosExportacao.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvAnsi.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvLigacao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasMovimentos.h"

#include <QHash>
#include <QPair>
#include <QSaveFile>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <vector>

namespace {

// A value of a row is a column of the section's table by name, or, starting
// with '=', a value the export works out:
//   =CTPS, =Grau_Instrucao, =Carga_Horaria_Semanal, =Dia_Repouso_Remunerado
//       the employee's columns normalised;
//   =DepositoFGTS, =AliquotaFGTS, =DependentesIR, =SalarioRescisao;
//   =DebitosFinanceiros  a termination's other debits: its movements and
//       the vacation paid in advance it took back, which the layout has no
//       field of its own for;
//   =SalN, =FerN  value N of the salary or vacation complement.
struct TSecao
{
    const char *Cabecalho;
    const char *Tabela;
    const char *Ordem;
    bool FiltroEmpregado;
    const char *Escritor;
    const char *Progresso;
    std::vector<const char *> Valores;
};

const std::vector<TSecao> &Secoes()
{
    static const std::vector<TSecao> s = {
        {"[EMPREGADOR]", "Empregdr", "Codigo", false, "ExportaEmpregador", "Exportando EMPREGADOR...",
         {"Codigo", "CPF", "Nome", "Sexo", "Est_Civil", "Logradouro", "Bairro", "Cidade", "Estado", "CEP", "Telefone",
          "Email", "DDD", "CEI", "Id_Municipio"}},
        {"[EMPREGADO]", "Empregad", "Matricula", false, "ExportaEmpregado", "Exportando EMPREGADO...",
         {"Matricula", "Codigo", "Nome", "Dt_Nascimento", "Sexo", "Est_Civil", "Logradouro", "Bairro", "Cidade",
          "Estado", "CEP", "Telefone", "=CTPS", "CPF", "Dt_Admissao", "Dep_IR", "Salario", "Dt_Demissao",
          "Aliq_ValeTrans", "Aliq_Alimentac", "Aliq_Moradia", "NIT", "Prazo_Contrato", "Funcao", "Dt_FGTS",
          "Dt_Fim_Contr", "Foto_txt", "Nome_Mae", "Nome_Pai", "Pensao_Alim", "PIS_PASEP", "=Grau_Instrucao",
          "=Carga_Horaria_Semanal", "Prazo_Prorrogacao", "Dt_Fim_Prorrogacao", "Cotas_SF", "=Dia_Repouso_Remunerado",
          "Tp_Logradouro", "Raca", "Ic_Primeiro_Emprego", "Ic_Aposentadoria", "Id_Municipio", "Id_Pais_Nascimento",
          "Id_Pais_Nacionalidade"}},
        {"[HISTORICO]", "Historico", "Matricula, Dt_Atualizacao", true, "ExportaHistorico",
         "Exportando HISTÓRICO...", {"Matricula", "Dt_Atualizacao", "Ano", "Mes", "Salario"}},
        {"[LICENCA_MATERNIDADE]", "Lic_Mat", "Matricula, Dt_Inicio", true, "ExportaLicencaMaternidade",
         "Exportando LICENÇA-MATERNIDADE...",
         {"Matricula", "Dt_Inicio", "Dt_Fim", "Ano_Ini", "Mes_Ini", "Ano_Fim", "Mes_Fim", "Prazo", "Dt_Parto",
          "Dt_Fim_Estabilidade"}},
        {"[VALE_TRANSPORTE]", "Val_Tran", "Matricula, Data", true, "ExportaValeTransporte",
         "Exportando PAGAMENTO VALE-TRANSPORTE...", {"Matricula", "Data", "Valor", "Quantidade"}},
        {"[AUXILIO_DOENCA]", "A_Doenca", "Matricula, Dt_Inicio", true, "ExportaAuxilioDoenca",
         "Exportando AUXÍLIO-DOENÇA...",
         {"Matricula", "Dt_Inicio", "Dt_Fim", "Ano_Ini", "Mes_Ini", "Ano_Fim", "Mes_Fim"}},
        {"[REGISTRO_FALTAS]", "Reg_Falt", "Matricula, Data", true, "ExportaRegistroFaltas",
         "Exportando REGISTRO FALTAS...",
         {"Matricula", "Data", "Justificada", "Motivo", "Ic_Repouso", "Dt_Repouso", "Qt_Minutos", "Qt_Horas",
          "Ic_DSR"}},
        {"[REGISTRO_FINANCEIRO]", "Reg_Finc", "Data, Numero", true, "ExportaRegistroFinanceiro",
         "Exportando REGISTRO FINANCEIRO...",
         {"Data", "Numero", "Matricula", "Valor", "Categoria", "Descricao", "Ic_INSS", "Ic_IRRF", "Ic_FGTS"}},
        {"[GPS]", "GPS", "Matricula, Ano_Ref, Mes_Ref, Referencia", true, "ExportaGPS", "Exportando GPS...",
         {"Matricula", "Ano_Ref", "Mes_Ref", "Referencia", "Ano_Rec", "Mes_Rec", "Vlr_INSS_Pat", "Vlr_INSS_Emp"}},
        {"[PAGAMENTO_GPS]", "Pagm_GPS", "Matricula, Ano_Ref, Mes_Ref, Referencia", true, "ExportaPagamentoGPS",
         "Exportando PAGAMENTO GPS...",
         {"Matricula", "Ano_Ref", "Mes_Ref", "Referencia", "Vr_INSS_Pat", "Vr_INSS_Emp", "Dt_Vencimento",
          "Dt_Pagamento", "Multa", "Vr_Pago", "Vr_Pat_IR"}},
        {"[PAGAMENTO_FERIAS]", "Ferias", "Matricula, Ano, Mes, Fracao", true, "ExportaPagamentoFerias",
         "Exportando PAGAMENTO FÉRIAS...",
         {"Matricula", "Ano", "Mes", "Fracao", "Dt_Ini_Ferias", "Dt_Fim_Ferias", "Dt_Ini_Aquisic", "Dt_Fim_Aquisic",
          "Salario_Ferias", "Adicional", "Repouso", "Faltas", "Imposto_Renda", "Aliq_INSS_Emp", "Aliq_INSS_Pat",
          "Vlr_INSS_Emp", "Vlr_INSS_Pat", "Abono_Pec", "Descontos", "Qt_Prevista", "Qt_Concedida", "Qt_Convertida",
          "Qt_Hora_Extra_Diurna", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna",
          "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Base_INSS", "Base_IRRF", "Base_FGTS",
          "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno", "Cotas_SF", "Vr_Salario_Familia",
          "Vr_Dobra_Ferias", "Vr_Terco_Dobra_Ferias", "Vr_Adicional_Abono", "Ic_Processamento", "=DepositoFGTS",
          "=AliquotaFGTS", "=Fer1", "=Fer2", "=Fer3", "Carga_Horaria_Semanal"}},
        {"[PAGAMENTO_SALARIO]", "Pagm_Sal", "Matricula, Ano, Mes", true, "ExportaPagamentoSalarios",
         "Exportando PAGAMENTO SALÁRIOS...",
         {"Matricula", "Ano", "Mes", "Salario", "Bonificacoes", "Aliq_INSS_Emp", "Aliq_INSS_Pat", "Vlr_INSS_Emp",
          "Vlr_INSS_Pat", "Imposto_Renda", "Contrib_Sindic", "Vale_Transp", "Alimentacao", "Moradia", "Faltas",
          "Descontos", "Inclui_Ferias", "Rep_INSS_Salarios", "Rep_INSS_Ferias", "Qt_Dias_Salario", "Qt_Faltas",
          "Qt_Hora_Extra_Diurna", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna",
          "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Base_INSS", "Base_IRRF", "Base_FGTS",
          "Salario_Maternidade", "Base_INSS_Pat", "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
          "Cotas_SF", "Vr_Salario_Familia", "=Sal1", "=Sal2", "=Sal3", "=Sal4", "=Sal5", "=DepositoFGTS", "=Sal6",
          "=Sal7", "=Sal8", "=Sal9", "=AliquotaFGTS", "Qt_Horas_Atraso", "Vr_Horas_Atraso", "=Sal10", "=Sal11"}},
        {"[PAGAMENTO_DECIMO]", "Pg_13Sal", "Matricula, Ano", true, "ExportaPagamentoDecimo",
         "Exportando PAGAMENTO DÉCIMO...",
         {"Matricula", "Ano", "Mes_Parcela_1", "Mes_Parcela_2", "Vlr_Parcela_1", "Vlr_Parcela_2", "Imposto_Renda",
          "Aliq_INSS_Emp", "Aliq_INSS_Pat", "Vlr_INSS_Emp", "Vlr_INSS_Pat", "Reposicao_INSS", "Qt_Hora_Extra_Diurna",
          "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna", "Hora_Extra_Noturna",
          "DSR_Hora_Extra_Noturna", "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno", "=AliquotaFGTS",
          "=DependentesIR"}},
        {"[RESCISAO]", "Rescisao", "Matricula", true, "ExportaRescisao", "Exportando RESCISÃO...",
         {"Matricula", "Motivo", "Dt_Aviso", "Dt_Rescisao", "Vlr_Aviso", "Vlr_13Sal", "Vlr_Fer_Ven", "Vlr_Ad_Fer_Ven",
          "Vlr_Fer_Pro", "Vlr_Ad_Fer_Pro", "Vlr_Salario", "Vlr_Ad_13Sal", "Vlr_Pg_Aviso", "INSS_Emp_13Sal",
          "INSS_Emp_Inden", "INSS_Pat_13Sal", "INSS_Pat_Inden", "Imposto_Renda", "Vlr_Fin_Cred", "=DebitosFinanceiros",
          "Vlr_13SalInd", "IR_13Sal", "IR_Ferias", "FGTS_MesResc", "FGTS_MesAnt", "FGTS_Multa", "Sal_Maternid",
          "Dias_Maternid", "Vr_Salario_Ant", "FGTS_Verbas", "FGTS_Saldo", "Avos_13Sal", "Avos_Ferias", "Dias_Aviso",
          "Dias_Rescisao", "Co_Afastamento", "Cred_Indeniz", "Deb_Indeniz", "=SalarioRescisao", "Reposicao_Vaga",
          "Adiantamento_Salarial", "Vr_Ferias_Pro_Ind", "Vr_Ad_Ferias_Pro_Ind", "Prazo_Aviso_Previo",
          "Qt_HE_Diurna_Ferias", "HE_Diurna_Ferias", "DSR_HE_Diurna_Ferias", "Qt_HE_Noturna_Ferias",
          "HE_Noturna_Ferias", "DSR_HE_Noturna_Ferias", "Qt_HE_Diurna_Decimo", "HE_Diurna_Decimo",
          "DSR_HE_Diurna_Decimo", "Qt_HE_Noturna_Decimo", "HE_Noturna_Decimo", "DSR_HE_Noturna_Decimo",
          "Vr_Fin_FGTS_Ant", "Vr_Fin_FGTS_Resc", "Qt_HE_Diurna_Rescisao", "HE_Diurna_Rescisao",
          "DSR_HE_Diurna_Rescisao", "Qt_HE_Noturna_Rescisao", "HE_Noturna_Rescisao", "DSR_HE_Noturna_Rescisao",
          "Qt_Hora_Ad_Noturno_Ferias", "Vr_Ad_Noturno_Ferias", "DSR_Ad_Noturno_Ferias", "Qt_Hora_Ad_Noturno_Decimo",
          "Vr_Ad_Noturno_Decimo", "DSR_Ad_Noturno_Decimo", "Qt_Hora_Ad_Noturno_Resc", "Vr_Ad_Noturno_Resc",
          "DSR_Ad_Noturno_Resc", "Cotas_SF", "Vr_Salario_Familia", "Vr_Dobra_Ferias", "Qt_Dobra_Ferias",
          "Vr_Terco_Dobra_Ferias", "=AliquotaFGTS", "Qt_HE_Diurna_Aviso", "HE_Diurna_Aviso", "DSR_HE_Diurna_Aviso",
          "Qt_HE_Noturna_Aviso", "HE_Noturna_Aviso", "DSR_HE_Noturna_Aviso", "Qt_HE_Diurna_Ferias_Pro",
          "HE_Diurna_Ferias_Pro", "DSR_HE_Diurna_Ferias_Pro", "Qt_HE_Noturna_Ferias_Pro", "HE_Noturna_Ferias_Pro",
          "DSR_HE_Noturna_Ferias_Pro", "Qt_Hora_Ad_Noturno_Aviso", "Vr_Ad_Noturno_Aviso", "DSR_Ad_Noturno_Aviso",
          "Qt_Ho_Ad_Noturno_Fer_Pro", "Vr_Ad_Noturno_Fer_Pro", "DSR_Ad_Noturno_Fer_Pro", "Bco_Horas_Horas",
          "Bco_Horas_DSR_Horas", "Vr_Faltas", "Vr_Vale_Transporte", "Iniciativa"}},
        {"[HORA_EXTRA]", "Hora_Extra", "Matricula", true, "ExportaHoraExtra", "Exportando HORA EXTRA...",
         {"Matricula", "Data", "Periodo", "Ic_Feriado", "Dia_Semana", "Ano", "Mes", "Qt_Domingos_Mes",
          "Qt_Feriados_Mes", "Qt_Dias_Uteis_Mes", "Salario_Hora", "Pc_Adicional", "Pc_Noturno", "Qt_Horas",
          "Qt_Horas_Noturnas", "Vr_Horas", "Vr_Reflexo_DSR", "OJ394"}},
        {"[AVISO_PREVIO]", "A_Previo", "Matricula", true, "ExportaAvisoPrevio", "Exportando AVISO PRÉVIO...",
         {"Matricula", "Iniciativa", "Tipo", "Motivo", "Dt_Inicio", "Qt_Dias_Aviso", "Dt_Fim", "Qt_Dias_Corridos",
          "Qt_Dias_Ajustados", "Dt_Fim_Ajustada", "Tempo_Servico", "Dt_Pagamento", "LocalData"}},
        {"[JORNADA]", "Jornada", "Matricula", true, "ExportaJornada", "Exportando JORNADA...",
         {"Matricula", "Dia_Semana", "Horario"}},
        {"[ADICIONAL_NOTURNO]", "Ad_Noturno", "Matricula", true, "ExportaAdicionalNoturno",
         "Exportando ADICIONAL NOTURNO...",
         {"Matricula", "Ano", "Mes", "Qt_Domingos_Mes", "Qt_Feriados_Mes", "Qt_Dias_Uteis_Mes", "Salario_Hora",
          "Pc_Noturno", "Qt_Horas", "Qt_Horas_Noturnas", "Vr_Adicional", "Vr_Reflexo_DSR", "OJ394"}},
        {"[PONTO]", "Ponto", "Matricula", true, "ExportaPonto", "Exportando PONTO...",
         {"Matricula", "Data", "Dia_Semana", "Ocorrencia", "Ano", "Mes", "Dia", "Ent_Nor_1", "Sai_Nor_1", "Ent_Nor_2",
          "Sai_Nor_2", "Ent_Reg_1", "Sai_Reg_1", "Ent_Reg_2", "Sai_Reg_2", "Ho_Previstas_1", "Ho_Previstas_2",
          "Ho_Realizadas_1", "Ho_Realizadas_2", "Saldo_Horas_1", "Saldo_Horas_2", "He_Diurnas", "He_Noturnas",
          "He_Diurnas_Dobradas", "He_Noturnas_Dobradas", "Pc_Ho_Normal", "Pc_Ho_Dobrada", "Pc_Ho_Noturna",
          "Situacao"}},
        {"[BANCO_HORAS]", "Bco_Horas", "Matricula", true, "ExportaBancoHoras", "Exportando BANCO DE HORAS...",
         {"Matricula", "Data", "Dia_Semana", "Ocorrencia", "Saldo_Horas_1", "Saldo_Horas_2", "He_Diurnas",
          "He_Noturnas", "He_Diurnas_Dobradas", "He_Noturnas_Dobradas", "Pc_Ho_Normal", "Pc_Ho_Dobrada",
          "Pc_Ho_Noturna", "Dt_Vencimento", "Situacao", "Dt_Referencia"}},
        {"[SIMPLES]", "Simples", "Matricula", true, "ExportaSimples", "Exportando SIMPLES...",
         {"Matricula", "Ano", "Mes", "Id_Referencia", "Vr_Base_INSS", "Vr_Base_SAT", "Vr_Base_FGTS", "Vr_Base_IRRF",
          "Vr_INSS_Empregado", "Vr_INSS_Empregador", "Vr_SAT", "Vr_FGTS", "Vr_Ic_FGTS", "Vr_IRRF",
          "Dt_Vencimento_INSS", "Dt_Vencimento_SAT", "Dt_Vencimento_FGTS", "Dt_Vencimento_IRRF",
          "Vr_Salario_Familia"}},
        {"[DEPENDENTE]", "Dependente", "Matricula, Id_Dependente", true, "ExportaDependente",
         "Exportando DEPENDENTE...",
         {"Matricula", "Id_Dependente", "Tipo", "Nome", "Dt_Nascimento", "Cpf", "Ic_IR", "Ic_SF", "Idade_Limite_IR",
          "Idade_Limite_SF", "Dt_Limite_IR", "Dt_Limite_SF"}},
        {"[LICENCA]", "Licenca", "Matricula, Tipo, Dt_Inicio", true, "ExportaLicenca", "Exportando LICENÇA...",
         {"Matricula", "Tipo", "Dt_Inicio", "Dt_Fim", "Ano_Ini", "Mes_Ini", "Ano_Fim", "Mes_Fim", "Observacao"}},
        {"[PERIODO_AQUISITIVO]", "Pe_Aquis", "Matricula, Dt_Inicio", true, "ExportaPeriodoAquisitivo",
         "Exportando PERÍODO AQUISITIVO...", {"Matricula", "Dt_Inicio", "Motivo"}},
    };
    return s;
}

// The section's order, then the key columns it leaves out: rows that tie on
// the section's columns come in key order, the order the old tables kept
// their rows in, alike on both engines (neither engine's own row position
// follows the order rows were stored in once rows are deleted).
QString Ordem(const TSecao &secao)
{
    QStringList colunas;
    for (const QString &c : QString::fromLatin1(secao.Ordem).split(QLatin1Char(',')))
        colunas << c.trimmed();
    if (const TTabelaEsquema *t = TabelaEsquema(QString::fromLatin1(secao.Tabela)))
        for (const QString &c : t->chave())
            if (!colunas.contains(c, Qt::CaseInsensitive))
                colunas << c;
    return QStringLiteral("t.") + colunas.join(QStringLiteral(", t."));
}

// Whether the section's values read the payroll rules (the complements, the
// dependants, the salary at the termination): such a section is read in
// batches of employees, each batch's reads at once.
bool LeRegras(const TSecao &secao)
{
    for (const char *v : secao.Valores)
        for (const char *r : {"=Sal", "=Fer", "=DependentesIR"})
            if (qstrncmp(v, r, qstrlen(r)) == 0)
                return true;
    return false;
}

// The section's select: only rows of a registered employee where the
// section filters them, and only the employees from the first to the second
// value bound when read in batches.
QString Selecao(const TSecao &secao, bool porLote)
{
    QString sql = QStringLiteral("select t.* from %1 t").arg(QString::fromLatin1(secao.Tabela));
    if (secao.FiltroEmpregado)
        sql += QStringLiteral(" join Empregad e on e.Matricula = t.Matricula");
    if (porLote)
        sql += QStringLiteral(" where t.Matricula between ? and ?");
    return sql + QStringLiteral(" order by ") + Ordem(secao);
}

// Employees per batch of a section read in batches.
constexpr int EMPREGADOS_POR_LOTE = 200;
// The longest the export works between two calls of `Continua`.
constexpr int INTERVALO_CONTINUA_MS = 50;

// The section whose failure goes on as it is, not as "Erro em …!".
constexpr const char *SECAO_REPASSA_ERRO = "[PAGAMENTO_SALARIO]";

// Values 1, 4, 5, 10 and 11 of the salary complement are decimal numbers.
bool ComplementoDecimal(int valor)
{
    return valor == 1 || valor == 4 || valor == 5 || valor == 10 || valor == 11;
}

// Value `n` (from 1) of a complement read back: decimal numbers by the
// number rule, the others as integers; 0 when the text is not a number.
QString ValorComplemento(const QStringList &valores, int n, bool decimal)
{
    const QString t = valores.value(n - 1).trimmed();
    bool ok = false;
    if (decimal) {
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return NumeroExportacao(ok ? v : 0);
    }
    const int v = t.toInt(&ok);
    return QString::number(ok ? v : 0);
}

// The stored value in its text form: NULL empty, numbers by the number rule,
// integers in digits, dates "dd/MM/yyyy", texts as stored.
QString TextoColuna(const QVariant &valor, const TColunaEsquema *coluna)
{
    if (!valor.isValid() || valor.isNull())
        return QString();
    if (!coluna)
        return TextoDeValor(valor);
    switch (coluna->Tipo) {
    case TTipoColuna::Date:
        return DataTexto(DataDeValor(valor));
    case TTipoColuna::Money:
    case TTipoColuna::Number:
        return NumeroExportacao(NumeroDeValor(valor));
    case TTipoColuna::Long:
    case TTipoColuna::Short:
        return QString::number(std::llround(NumeroDeValor(valor)));
    case TTipoColuna::Alpha:
        break;
    }
    return valor.toString();
}

} // namespace

// A copy, in a SQLite file of its own, of the rows the payroll rules read to
// work the complements out for a batch of employees: the database is read
// once per table and batch, however many lookups each row's values take.
// It holds the tables and columns the complements read and no others, so a
// rule that read anything more would fail rather than find nothing.
class TEspelhoRegras
{
public:
    TEspelhoRegras()
    {
        // an alias of its own: the program's one keeps the database's place
        prvDm.SetAliasName(QStringLiteral("px_Kelvaran_Exportacao"));
        prvDm.Conecta(QStringLiteral("PARADOX"), prvPasta.path());
        // a scratch copy: nothing to keep if the machine stops
        prvDm.ComandoExec(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const auto &[tabela, nomes] : Tabelas()) {
            const TTabelaEsquema *t = TabelaEsquema(QString::fromLatin1(tabela));
            QStringList colunas, definicoes;
            for (const TColunaEsquema &c : t->Colunas)
                if (nomes.empty() || std::find_if(nomes.begin(), nomes.end(), [&](const char *n) {
                                         return c.nome().compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
                                     }) != nomes.end()) {
                    colunas << c.nome();
                    definicoes << DefinicaoColuna(TMotor::SQLite, c);
                }
            prvDm.ComandoExec(QStringLiteral("create table %1 (%2, primary key (%3))")
                                  .arg(t->nome(), definicoes.join(QStringLiteral(", ")),
                                       t->chave().join(QStringLiteral(", "))));
            QStringList marcas;
            for (int i = 0; i < colunas.size(); ++i)
                marcas << QStringLiteral("?");
            prvCopias.push_back({QStringLiteral("select %1 from %2 where Matricula between ? and ?")
                                     .arg(colunas.join(QStringLiteral(", ")), t->nome()),
                                 QStringLiteral("delete from ") + t->nome(),
                                 QStringLiteral("insert into %1 (%2) values (%3)")
                                     .arg(t->nome(), colunas.join(QStringLiteral(", ")),
                                          marcas.join(QStringLiteral(", ")))});
        }
    }

    // In place of the last batch's rows, those of the employees numbered
    // `primeira` to `ultima`, read from `origem` with one select per table.
    void Copia(TfdmKelvaran &origem, int primeira, int ultima)
    {
        prvDm.EmTransacao([&] {
            for (const TCopia &c : prvCopias) {
                prvDm.ComandoExec(c.Apaga);
                TConsultaBanco q = origem.Executa(c.Le, {primeira, ultima});
                const int n = q.record().count();
                QVariantList valores;
                while (q.next()) {
                    valores.clear();
                    for (int i = 0; i < n; ++i)
                        valores << q.value(i);
                    prvDm.ComandoExec(c.Insere, valores);
                }
            }
        });
    }

    TfdmKelvaran &dm() { return prvDm; }

private:
    // The tables the complements read, with the columns they read (every
    // column when none is named; the employee's photo stays out).
    static const std::vector<std::pair<const char *, std::vector<const char *>>> &Tabelas()
    {
        static const std::vector<std::pair<const char *, std::vector<const char *>>> t = {
            {"Empregad", {"Matricula", "Dep_IR", "Dt_Admissao", "Dt_Demissao", "Salario"}},
            {"Historico", {}},
            {"Reg_Falt", {}},
            {"Ferias", {}},
            {"Lic_Mat", {}},
            {"A_Doenca", {}},
        };
        return t;
    }
    struct TCopia
    {
        QString Le, Apaga, Insere;
    };

    QTemporaryDir prvPasta;
    TfdmKelvaran prvDm;
    std::vector<TCopia> prvCopias;
};

namespace {

// The current row of a section's query; each column is found by name once.
class TLinha
{
public:
    TLinha(TfdmKelvaran &dm, const TSecao &secao, TConsultaBanco &q)
        : prvDm(dm), prvSecao(secao), prvQ(q), prvTabela(QString::fromLatin1(secao.Tabela))
    {
    }

    // A column of the current row as text; a column the table lacks raises.
    QString Coluna(const QString &nome)
    {
        const auto c = Indice(nome);
        return TextoColuna(prvQ.value(c.first), c.second);
    }

    // The row's line values; each complement is worked out once per row.
    QStringList Valores()
    {
        prvComplementoSalario.clear();
        prvComplementoFerias.clear();
        QStringList r;
        r.reserve(int(prvSecao.Valores.size()));
        for (const char *v : prvSecao.Valores)
            r << (*v == '=' ? Calculado(QString::fromLatin1(v + 1)) : Coluna(QString::fromLatin1(v)));
        return r;
    }

private:
    QPair<int, const TColunaEsquema *> Indice(const QString &nome)
    {
        auto it = prvIndices.constFind(nome);
        if (it == prvIndices.cend()) {
            const int i = prvQ.record().indexOf(nome);
            if (i < 0)
                throw EKelvaran(QStringLiteral("Coluna %1 ausente na tabela %2.").arg(nome, prvTabela));
            it = prvIndices.insert(nome, {i, ColunaEsquema(prvTabela, nome)});
        }
        return it.value();
    }

    QString Calculado(const QString &nome)
    {
        if (nome == QLatin1String("CTPS")) {
            const QString ctps = Coluna(nome);
            const QString formatada = FormataCTPS(ctps);
            return formatada.isEmpty() ? ctps : formatada;
        }
        if (nome == QLatin1String("Grau_Instrucao")) {
            const QString t = Coluna(nome).trimmed();
            return t.isEmpty() ? QStringLiteral("00") : t;
        }
        if (nome == QLatin1String("Carga_Horaria_Semanal")) {
            const QString t = Coluna(nome).trimmed();
            return t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("44") : t;
        }
        if (nome == QLatin1String("Dia_Repouso_Remunerado")) {
            const QString t = Coluna(nome).trimmed();
            return t.isEmpty() ? QStringLiteral("Domingo") : t;
        }
        if (nome == QLatin1String("DepositoFGTS"))
            return NumeroExportacao(DepositoFGTS(NumeroDeValor(prvQ.value(Indice(QStringLiteral("Base_FGTS")).first))));
        if (nome == QLatin1String("AliquotaFGTS"))
            return QString::fromLatin1(ALIQUOTA_FGTS_EXPORTACAO);
        if (nome == QLatin1String("DependentesIR"))
            return QString::number(DependentesIR(prvDm, Matricula()));
        if (nome == QLatin1String("DebitosFinanceiros")) {
            const auto numero = [this](const char *coluna) {
                return NumeroDeValor(prvQ.value(Indice(QString::fromLatin1(coluna)).first));
            };
            return NumeroExportacao(Arredonda(numero("Vlr_Fin_Deb") + numero("Vr_Ferias_Antecipadas"), 2));
        }
        if (nome == QLatin1String("SalarioRescisao"))
            return NumeroExportacao(RecuperaSalario(prvDm, Matricula(), Coluna(QStringLiteral("Dt_Rescisao"))));
        if (nome.startsWith(QLatin1String("Sal"))) {
            if (prvComplementoSalario.isEmpty())
                prvComplementoSalario = CalculaComplementoSalario(prvDm, Matricula(), Coluna(QStringLiteral("Ano")),
                                                                  Coluna(QStringLiteral("Mes")))
                                            .split(QLatin1Char(';'));
            const int n = nome.mid(3).toInt();
            return ValorComplemento(prvComplementoSalario, n, ComplementoDecimal(n));
        }
        if (prvComplementoFerias.isEmpty())
            prvComplementoFerias = CalculaComplementoFerias(prvDm, Matricula(), Coluna(QStringLiteral("Dt_Ini_Aquisic")),
                                                            Coluna(QStringLiteral("Dt_Fim_Aquisic")))
                                       .split(QLatin1Char(';'));
        return ValorComplemento(prvComplementoFerias, nome.mid(3).toInt(), false);
    }

    QString Matricula() { return Coluna(QStringLiteral("Matricula")); }

    TfdmKelvaran &prvDm;
    const TSecao &prvSecao;
    TConsultaBanco &prvQ;
    const QString prvTabela;
    QHash<QString, QPair<int, const TColunaEsquema *>> prvIndices;
    QStringList prvComplementoSalario, prvComplementoFerias;
};

} // namespace

TExportacaoDados::TExportacaoDados(TfdmKelvaran &dm) : prvDm(dm) {}

TExportacaoDados::~TExportacaoDados() = default;

void TExportacaoDados::Abre(const QString &arquivo)
{
    prvFileName = arquivo;
    prvValoresAlterados = 0;
    prvLinhas = 0;
    prvInterrompida = false;
    prvRelogio.invalidate();
    if (const QString pasta = PastaDeOutroUsuario(arquivo); !pasta.isEmpty())
        throw EKelvaran(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(arquivo, pasta));
    RetiraLigacaoDeOutroUsuario(arquivo);
    prvArquivo = std::make_unique<QSaveFile>(arquivo);
    if (!prvArquivo->open(QIODevice::WriteOnly)) {
        prvArquivo.reset();
        throw EKelvaran(QStringLiteral("Não foi possível criar o arquivo \"%1\".").arg(arquivo));
    }
}

void TExportacaoDados::EscreveLinha(const QString &linha)
{
    const QByteArray b = ParaAnsi(linha) + "\r\n";
    if (prvArquivo->write(b) != b.size())
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(prvFileName));
}

void TExportacaoDados::GeraArquivoTXT()
{
    if (!prvArquivo)
        throw EKelvaran(QStringLiteral("O arquivo de exportação não está aberto."));
    try {
        EscreveLinha(QStringLiteral("[INICIO_EXPORTACAO_LARTAVO]"));
        EscreveLinha(QStringLiteral("VER=7"));
        ExportaEmpregador();
        ExportaEmpregado();
        ExportaHistorico();
        ExportaLicencaMaternidade();
        ExportaValeTransporte();
        ExportaAuxilioDoenca();
        ExportaRegistroFaltas();
        ExportaRegistroFinanceiro();
        ExportaGPS();
        ExportaPagamentoGPS();
        ExportaPagamentoFerias();
        ExportaPagamentoSalarios();
        ExportaPagamentoDecimo();
        ExportaRescisao();
        ExportaHoraExtra();
        ExportaAvisoPrevio();
        ExportaJornada();
        ExportaAdicionalNoturno();
        ExportaPonto();
        ExportaBancoHoras();
        ExportaSimples();
        ExportaDependente();
        ExportaLicenca();
        ExportaPeriodoAquisitivo();
        EscreveLinha(QStringLiteral("[FIM_EXPORTACAO_LARTAVO]"));
    } catch (...) {
        // the temporary twin goes away unnamed
        prvArquivo.reset();
        throw;
    }
    // the bytes still buffered are written first, their failure seen: one
    // inside commit() would put a short file (empty, on a full disk) in place
    errno = 0;
    bool gravou = prvArquivo->flush();
    int erro = errno;
    if (gravou) {
        gravou = prvArquivo->commit();
        erro = errno;
    } else {
        prvArquivo->cancelWriting();
    }
    prvArquivo.reset();
    if (!gravou)
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                            .arg(prvFileName, DescreveFalhaGravacao(prvFileName, erro != 0 ? erro : EIO)));
}

void TExportacaoDados::VerificaContinuacao(bool agora)
{
    if (!Continua || (!agora && prvRelogio.isValid() && prvRelogio.elapsed() < INTERVALO_CONTINUA_MS))
        return;
    if (!Continua()) {
        prvInterrompida = true;
        throw EKelvaran(QStringLiteral("Exportação interrompida!"));
    }
    prvRelogio.start();
}

void TExportacaoDados::EscreveLinhas(int indice, TConsultaBanco &q, TfdmKelvaran &regras)
{
    TLinha linha(regras, Secoes().at(indice), q);
    while (q.next()) {
        VerificaContinuacao(false);
        QStringList valores = linha.Valores();
        for (QString &v : valores) {
            if (v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'))) {
                v.replace(QLatin1Char('|'), QLatin1Char(' '))
                    .replace(QLatin1Char('\r'), QLatin1Char(' '))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '));
                ++prvValoresAlterados;
            }
        }
        EscreveLinha(valores.join(QLatin1Char('|')));
        ++prvLinhas;
    }
}

void TExportacaoDados::ExportaSecao(int indice)
{
    const TSecao &secao = Secoes().at(indice);
    if (Progresso)
        Progresso(QString::fromUtf8(secao.Progresso));
    VerificaContinuacao(true);
    try {
        if (!LeRegras(secao)) {
            TConsultaBanco q = prvDm.Executa(Selecao(secao, false));
            EscreveLinha(QString::fromLatin1(secao.Cabecalho));
            EscreveLinhas(indice, q, prvDm);
            return;
        }
        // the employees in batches, each batch within one transaction: the
        // rows the rules read for its employees are copied at once, table by
        // table, and its rows of the section read with one select
        QList<int> empregados;
        {
            TConsultaBanco q = prvDm.Executa(QStringLiteral("select Matricula from Empregad order by Matricula"));
            while (q.next())
                empregados << q.value(0).toInt();
        }
        EscreveLinha(QString::fromLatin1(secao.Cabecalho));
        if (!prvEspelho)
            prvEspelho = std::make_unique<TEspelhoRegras>();
        const QString sql = Selecao(secao, true);
        for (qsizetype i = 0; i < empregados.size(); i += EMPREGADOS_POR_LOTE) {
            const QList<int> lote = empregados.mid(i, EMPREGADOS_POR_LOTE);
            prvDm.EmTransacao([&] {
                prvEspelho->Copia(prvDm, lote.first(), lote.last());
                TConsultaBanco q = prvDm.Executa(sql, {lote.first(), lote.last()});
                EscreveLinhas(indice, q, prvEspelho->dm());
            });
        }
    } catch (...) {
        if (prvInterrompida || qstrcmp(secao.Cabecalho, SECAO_REPASSA_ERRO) == 0)
            throw;
        throw EKelvaran(QStringLiteral("Erro em %1!").arg(QString::fromLatin1(secao.Escritor)));
    }
}

void TExportacaoDados::ExportaEmpregador() { ExportaSecao(0); }
void TExportacaoDados::ExportaEmpregado() { ExportaSecao(1); }
void TExportacaoDados::ExportaHistorico() { ExportaSecao(2); }
void TExportacaoDados::ExportaLicencaMaternidade() { ExportaSecao(3); }
void TExportacaoDados::ExportaValeTransporte() { ExportaSecao(4); }
void TExportacaoDados::ExportaAuxilioDoenca() { ExportaSecao(5); }
void TExportacaoDados::ExportaRegistroFaltas() { ExportaSecao(6); }
void TExportacaoDados::ExportaRegistroFinanceiro() { ExportaSecao(7); }
void TExportacaoDados::ExportaGPS() { ExportaSecao(8); }
void TExportacaoDados::ExportaPagamentoGPS() { ExportaSecao(9); }
void TExportacaoDados::ExportaPagamentoFerias() { ExportaSecao(10); }
void TExportacaoDados::ExportaPagamentoSalarios() { ExportaSecao(11); }
void TExportacaoDados::ExportaPagamentoDecimo() { ExportaSecao(12); }
void TExportacaoDados::ExportaRescisao() { ExportaSecao(13); }
void TExportacaoDados::ExportaHoraExtra() { ExportaSecao(14); }
void TExportacaoDados::ExportaAvisoPrevio() { ExportaSecao(15); }
void TExportacaoDados::ExportaJornada() { ExportaSecao(16); }
void TExportacaoDados::ExportaAdicionalNoturno() { ExportaSecao(17); }
void TExportacaoDados::ExportaPonto() { ExportaSecao(18); }
void TExportacaoDados::ExportaBancoHoras() { ExportaSecao(19); }
void TExportacaoDados::ExportaSimples() { ExportaSecao(20); }
void TExportacaoDados::ExportaDependente() { ExportaSecao(21); }
void TExportacaoDados::ExportaLicenca() { ExportaSecao(22); }
void TExportacaoDados::ExportaPeriodoAquisitivo() { ExportaSecao(23); }
