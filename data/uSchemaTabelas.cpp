// The tables of the database in their creation order: columns in physical
// order (type, width, creation type and width, appended by the upgrade,
// display label), key columns in key order and secondary indexes.
//
// Columns alike in several tables are written once and joined into each:
// the person's data and address (col_Pessoa) of the employer and the
// employee, the vacation of a month as paid (Pagm_Fer) and in its fractions
// (Ferias), the day and night overtime (col_Horas_Extras) of the vacation,
// salary and 13th-salary payments, the period of a leave (col_Afastamento)
// of maternity and sick leave, and the bracket of a table of rates
// (col_Faixa) of income tax, INSS and family allowance.
#include "uSchema.h"

#include <initializer_list>
#include <span>

namespace {
using T = TTipoColuna;

const TColunaEsquema col_Pessoa[] = {
    {"Sexo", T::Alpha, 9, T::Alpha, 9, false, ""},
    {"Est_Civil", T::Alpha, 13, T::Alpha, 13, false, "Estado Civil"},
    {"Logradouro", T::Alpha, 50, T::Alpha, 50, false, ""},
    {"Bairro", T::Alpha, 40, T::Alpha, 30, false, ""},
    {"Cidade", T::Alpha, 40, T::Alpha, 30, false, ""},
    {"Estado", T::Alpha, 2, T::Alpha, 2, false, "UF"},
    {"CEP", T::Alpha, 8, T::Alpha, 8, false, ""},
    {"Telefone", T::Alpha, 15, T::Alpha, 15, false, ""},
};
const TColunaEsquema col_Empregdr[] = {
    {"Codigo", T::Long, 0, T::Long, 0, false, "Código"},
    {"CPF", T::Alpha, 11, T::Alpha, 11, false, ""},
    {"Nome", T::Alpha, 50, T::Alpha, 50, false, ""},
};
const TColunaEsquema col_Empregdr_Demais[] = {
    {"Email", T::Alpha, 50, T::Alpha, 50, false, "E-mail"},
    {"DDD", T::Alpha, 3, T::Alpha, 3, false, ""},
    {"CEI", T::Alpha, 20, T::Alpha, 20, false, ""},
    {"Id_Municipio", T::Long, 0, T::Long, 0, true, "ID Município"},
};
const TColunaEsquema col_Empregad[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Codigo", T::Long, 0, T::Long, 0, false, "Código Empregador"},
    {"Nome", T::Alpha, 50, T::Alpha, 50, false, "Empregado"},
    {"Dt_Nascimento", T::Date, 0, T::Date, 0, false, "Data Nascimento"},
};
const TColunaEsquema col_Empregad_Demais[] = {
    {"CTPS", T::Alpha, 20, T::Alpha, 20, false, ""},
    {"CPF", T::Alpha, 11, T::Alpha, 11, false, ""},
    {"Dt_Admissao", T::Date, 0, T::Date, 0, false, "Data Admissão"},
    {"Dep_IR", T::Long, 0, T::Long, 0, false, "Dependentes IR"},
    {"Salario", T::Money, 0, T::Money, 0, false, "Salário"},
    {"Dt_Demissao", T::Date, 0, T::Date, 0, false, "Data Demissão"},
    {"Aliq_ValeTrans", T::Number, 0, T::Number, 0, false, "Alíquota Vale-transporte"},
    {"Aliq_Alimentac", T::Number, 0, T::Number, 0, false, "Alíquota Alimentação"},
    {"Aliq_Moradia", T::Number, 0, T::Number, 0, false, "Alíquota Moradia"},
    {"NIT", T::Alpha, 11, T::Alpha, 11, false, "Número Identificação INSS"},
    {"Prazo_Contrato", T::Long, 0, T::Long, 0, false, "Prazo Contrato"},
    {"Funcao", T::Alpha, 30, T::Alpha, 30, false, "Função"},
    {"Dt_FGTS", T::Date, 0, T::Date, 0, false, "Data Opção FGTS"},
    {"Dt_Fim_Contr", T::Date, 0, T::Date, 0, false, "Data Fim Contrato"},
    {"Foto_txt", T::Alpha, 28, T::Alpha, 28, false, "Arquivo para recuperação da foto"},
    {"Nome_Mae", T::Alpha, 50, T::Alpha, 50, false, "Nome da Mãe"},
    {"Nome_Pai", T::Alpha, 50, T::Alpha, 50, false, "Nome do Pai"},
    {"Pensao_Alim", T::Number, 0, T::Number, 0, false, "Pensão Alimentícia"},
    {"PIS_PASEP", T::Alpha, 11, T::Alpha, 11, false, "PIS-PASEP"},
    {"Grau_Instrucao", T::Alpha, 40, T::Alpha, 40, false, "Grau Instrução"},
    {"Carga_Horaria_Semanal", T::Number, 0, T::Number, 0, false, "Carga Horária Semanal"},
    {"Prazo_Prorrogacao", T::Long, 0, T::Long, 0, false, "Prazo Prrogação"},
    {"Dt_Fim_Prorrogacao", T::Date, 0, T::Date, 0, false, "Data Fim Prorrogação"},
    {"Cotas_SF", T::Long, 0, T::Long, 0, false, "Cotas SF"},
    {"Dia_Repouso_Remunerado", T::Alpha, 7, T::Alpha, 7, false, "Dia Repouso"},
    {"Conta_Corrente", T::Alpha, 80, T::Alpha, 80, false, "Conta Corrente"},
    {"Tp_Logradouro", T::Alpha, 20, T::Alpha, 20, true, "Tipo Logradouro"},
    {"Raca", T::Alpha, 20, T::Alpha, 20, true, "Raça"},
    {"Ic_Primeiro_Emprego", T::Alpha, 1, T::Alpha, 1, true, "Primeiro Emprego?"},
    {"Ic_Aposentadoria", T::Alpha, 1, T::Alpha, 1, true, "Recebe aposentadoria por idade ou tempo de contribuição?"},
    {"Id_Municipio", T::Long, 0, T::Long, 0, true, "ID Município"},
    {"Id_Pais_Nascimento", T::Long, 0, T::Long, 0, true, "ID País Nascimento"},
    {"Id_Pais_Nacionalidade", T::Long, 0, T::Long, 0, true, "ID País NACIONALIDADE"},
};
const TColunaEsquema col_Horas_Extras[] = {
    {"Qt_Hora_Extra_Diurna", T::Number, 0, T::Number, 0, false, ""},
    {"Hora_Extra_Diurna", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Hora_Extra_Diurna", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Extra_Noturna", T::Number, 0, T::Number, 0, false, ""},
    {"Hora_Extra_Noturna", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Hora_Extra_Noturna", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Ferias_Chave[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
};
const TColunaEsquema col_Ferias_Valores[] = {
    {"Dt_Ini_Ferias", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Fim_Ferias", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Ini_Aquisic", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Fim_Aquisic", T::Date, 0, T::Date, 0, false, ""},
    {"Salario_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Adicional", T::Money, 0, T::Money, 0, false, ""},
    {"Repouso", T::Money, 0, T::Money, 0, false, ""},
    {"Faltas", T::Long, 0, T::Long, 0, false, ""},
    {"Imposto_Renda", T::Money, 0, T::Money, 0, false, ""},
    {"Aliq_INSS_Emp", T::Number, 0, T::Number, 0, false, ""},
    {"Aliq_INSS_Pat", T::Number, 0, T::Number, 0, false, ""},
    {"Vlr_INSS_Emp", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_INSS_Pat", T::Money, 0, T::Money, 0, false, ""},
    {"Abono_Pec", T::Money, 0, T::Money, 0, false, ""},
    {"Descontos", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Prevista", T::Long, 0, T::Long, 0, false, ""},
    {"Qt_Concedida", T::Long, 0, T::Long, 0, false, ""},
    {"Qt_Convertida", T::Long, 0, T::Long, 0, false, ""},
};
const TColunaEsquema col_Ferias_Bases[] = {
    {"Base_INSS", T::Money, 0, T::Money, 0, false, ""},
    {"Base_IRRF", T::Money, 0, T::Money, 0, false, ""},
    {"Base_FGTS", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
    {"Cotas_SF", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Salario_Familia", T::Money, 0, T::Money, 0, false, ""},
    {"Ic_Processamento", T::Long, 0, T::Long, 0, false, ""},
    {"Vr_Dobra_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Terco_Dobra_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Adicional_Abono", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Ferias_Fracao[] = {{"Fracao", T::Long, 0, T::Long, 0, false, ""}};
const TColunaEsquema col_Ferias_Jornada[] = {{"Carga_Horaria_Semanal", T::Number, 0, T::Number, 0, false, ""}};
// the day the vacation is paid (empty in rows stored before it was kept)
const TColunaEsquema col_Ferias_Pagamento[] = {{"Dt_Pagamento", T::Date, 0, T::Date, 0, false, ""}};
const TColunaEsquema col_Reg_Falt[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Justificada", T::Alpha, 1, T::Alpha, 1, false, ""},
    {"Motivo", T::Alpha, 40, T::Alpha, 40, false, ""},
    {"Ic_Repouso", T::Alpha, 1, T::Alpha, 1, false, "Repouso?"},
    {"Dt_Repouso", T::Date, 0, T::Date, 0, false, "Dia Repouso"},
    {"Qt_Minutos", T::Number, 0, T::Number, 0, false, "Qt Minutos"},
    {"Qt_Horas", T::Number, 0, T::Number, 0, false, "Qt Horas"},
    {"Ic_DSR", T::Alpha, 1, T::Alpha, 1, false, "Perda Repouso?"},
};
const TColunaEsquema col_Reg_Finc[] = {
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Numero", T::Long, 0, T::Long, 0, false, "Número"},
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Valor", T::Money, 0, T::Money, 0, false, ""},
    {"Categoria", T::Alpha, 1, T::Alpha, 1, false, ""},
    {"Descricao", T::Alpha, 80, T::Alpha, 80, false, "Descrição"},
    {"Ic_INSS", T::Alpha, 1, T::Alpha, 1, false, "Incide INSS?"},
    {"Ic_IRRF", T::Alpha, 1, T::Alpha, 1, false, "Incide IRRF?"},
    {"Ic_FGTS", T::Alpha, 1, T::Alpha, 1, false, "Incide FGTS?"},
};
const TColunaEsquema col_Pagm_Sal[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
    {"Salario", T::Money, 0, T::Money, 0, false, ""},
    {"Bonificacoes", T::Money, 0, T::Money, 0, false, ""},
    {"Aliq_INSS_Emp", T::Number, 0, T::Number, 0, false, ""},
    {"Aliq_INSS_Pat", T::Number, 0, T::Number, 0, false, ""},
    {"Vlr_INSS_Emp", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_INSS_Pat", T::Money, 0, T::Money, 0, false, ""},
    {"Imposto_Renda", T::Money, 0, T::Money, 0, false, ""},
    {"Contrib_Sindic", T::Money, 0, T::Money, 0, false, ""},
    {"Vale_Transp", T::Money, 0, T::Money, 0, false, ""},
    {"Alimentacao", T::Money, 0, T::Money, 0, false, ""},
    {"Moradia", T::Money, 0, T::Money, 0, false, ""},
    {"Faltas", T::Money, 0, T::Money, 0, false, ""},
    {"Descontos", T::Money, 0, T::Money, 0, false, ""},
    {"Inclui_Ferias", T::Alpha, 1, T::Alpha, 1, false, ""},
    {"Rep_INSS_Salarios", T::Money, 0, T::Money, 0, false, ""},
    {"Rep_INSS_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Dias_Salario", T::Long, 0, T::Long, 0, false, ""},
    {"Qt_Faltas", T::Long, 0, T::Long, 0, false, ""},
};
const TColunaEsquema col_Pagm_Sal_Bases[] = {
    {"Base_INSS", T::Money, 0, T::Money, 0, false, ""},
    {"Base_IRRF", T::Money, 0, T::Money, 0, false, ""},
    {"Base_FGTS", T::Money, 0, T::Money, 0, false, ""},
    {"Salario_Maternidade", T::Money, 0, T::Money, 0, false, ""},
    {"Base_INSS_Pat", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
    {"Cotas_SF", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Salario_Familia", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Horas_Atraso", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Horas_Atraso", T::Money, 0, T::Money, 0, false, ""},
};
// December's salary pays the year's 13th salary's differences (its averages
// revised, a raise) apart from the month: each line, and the INSS, GILRAT
// and income tax of the 13th salary they add, worked out on the 13th
// salary. "S" in Ic_Dif_Decimo marks a row that keeps them; a row stored
// before holds them in the month's own columns.
const TColunaEsquema col_Pagm_Sal_Decimo[] = {
    {"Ic_Dif_Decimo", T::Alpha, 1, T::Alpha, 1, false, ""},
    {"Qt_HE_Diurna_Dif", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Dif", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Ad_Noturno_Dif", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Reajuste_Dif", T::Money, 0, T::Money, 0, false, ""},
    {"Base_INSS_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Emp_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Pat_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"SAT_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"Base_IRRF_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"IRRF_Dif_Decimo", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Pg_13Sal[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes_Parcela_1", T::Long, 0, T::Long, 0, false, ""},
    {"Mes_Parcela_2", T::Long, 0, T::Long, 0, false, ""},
    {"Vlr_Parcela_1", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Parcela_2", T::Money, 0, T::Money, 0, false, ""},
    {"Imposto_Renda", T::Money, 0, T::Money, 0, false, ""},
    {"Aliq_INSS_Emp", T::Number, 0, T::Number, 0, false, ""},
    {"Aliq_INSS_Pat", T::Number, 0, T::Number, 0, false, ""},
    {"Vlr_INSS_Emp", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_INSS_Pat", T::Money, 0, T::Money, 0, false, ""},
    {"Reposicao_INSS", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Pg_13Sal_Noturno[] = {
    {"Qt_Hora_Ad_Noturno", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Val_Tran[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Valor", T::Money, 0, T::Money, 0, false, ""},
    {"Quantidade", T::Long, 0, T::Long, 0, false, ""},
};
const TColunaEsquema col_Rescisao[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Motivo", T::Alpha, 120, T::Alpha, 120, false, ""},
    {"Dt_Aviso", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Rescisao", T::Date, 0, T::Date, 0, false, ""},
    {"Vlr_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_13Sal", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Fer_Ven", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Ad_Fer_Ven", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Fer_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Ad_Fer_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Salario", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Ad_13Sal", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Pg_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Emp_13Sal", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Emp_Inden", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Pat_13Sal", T::Money, 0, T::Money, 0, false, ""},
    {"INSS_Pat_Inden", T::Money, 0, T::Money, 0, false, ""},
    {"Imposto_Renda", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Fin_Cred", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_Fin_Deb", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_13SalInd", T::Money, 0, T::Money, 0, false, ""},
    {"IR_13Sal", T::Money, 0, T::Money, 0, false, ""},
    {"IR_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"FGTS_MesResc", T::Money, 0, T::Money, 0, false, ""},
    {"FGTS_MesAnt", T::Money, 0, T::Money, 0, false, ""},
    {"FGTS_Multa", T::Money, 0, T::Money, 0, false, ""},
    {"Sal_Maternid", T::Money, 0, T::Money, 0, false, ""},
    {"Dias_Maternid", T::Long, 0, T::Long, 0, false, ""},
    {"Vr_Salario_Ant", T::Money, 0, T::Money, 0, false, ""},
    {"FGTS_Verbas", T::Money, 0, T::Money, 0, false, ""},
    {"FGTS_Saldo", T::Money, 0, T::Money, 0, false, ""},
    {"Avos_13Sal", T::Number, 0, T::Long, 0, false, ""},
    {"Avos_Ferias", T::Number, 0, T::Long, 0, false, ""},
    {"Dias_Aviso", T::Long, 0, T::Long, 0, false, ""},
    {"Dias_Rescisao", T::Long, 0, T::Long, 0, false, ""},
    {"Co_Afastamento", T::Alpha, 3, T::Alpha, 3, false, ""},
    {"Cred_Indeniz", T::Money, 0, T::Money, 0, false, ""},
    {"Deb_Indeniz", T::Money, 0, T::Money, 0, false, ""},
    {"Reposicao_Vaga", T::Alpha, 1, T::Alpha, 1, false, ""},
    {"Adiantamento_Salarial", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Ferias_Pro_Ind", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Ad_Ferias_Pro_Ind", T::Money, 0, T::Money, 0, false, ""},
    {"Prazo_Aviso_Previo", T::Long, 0, T::Long, 0, false, ""},
    {"Qt_HE_Diurna_Ferias", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Ferias", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Diurna_Decimo", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Decimo", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Fin_FGTS_Ant", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Fin_FGTS_Resc", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Diurna_Rescisao", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Rescisao", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Rescisao", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Rescisao", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Rescisao", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Rescisao", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno_Ferias", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno_Decimo", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Decimo", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno_Resc", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Resc", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Resc", T::Money, 0, T::Money, 0, false, ""},
    {"Cotas_SF", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Salario_Familia", T::Money, 0, T::Money, 0, false, ""},
    {"Bco_Horas_Horas", T::Money, 0, T::Money, 0, false, ""},
    {"Bco_Horas_DSR_Horas", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Dobra_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Dobra_Ferias", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Terco_Dobra_Ferias", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Diurna_Aviso", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Aviso", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Diurna_Ferias_Pro", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Diurna_Ferias_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Diurna_Ferias_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_HE_Noturna_Ferias_Pro", T::Number, 0, T::Number, 0, false, ""},
    {"HE_Noturna_Ferias_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_HE_Noturna_Ferias_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Hora_Ad_Noturno_Aviso", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Aviso", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Ho_Ad_Noturno_Fer_Pro", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Ad_Noturno_Fer_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"DSR_Ad_Noturno_Fer_Pro", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Faltas", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Vale_Transporte", T::Money, 0, T::Money, 0, false, ""},
    {"Iniciativa", T::Alpha, 10, T::Alpha, 10, false, ""},
    // the vacation paid in advance beyond the days earned, taken back: its
    // amount (not in Vlr_Fin_Deb) and its days (empty in rows stored before)
    {"Vr_Ferias_Antecipadas", T::Money, 0, T::Money, 0, false, ""},
    {"Qt_Ferias_Antecipadas", T::Number, 0, T::Number, 0, false, ""},
    // the indemnity of the job stability the termination breaks and its
    // days (rows stored before hold it in Vlr_Salario, these empty)
    {"Vr_Quebra_Estabilidade", T::Money, 0, T::Money, 0, false, ""},
    {"Dias_Quebra_Estabilidade", T::Long, 0, T::Long, 0, false, ""},
};
const TColunaEsquema col_Afastamento[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Dt_Inicio", T::Date, 0, T::Date, 0, false, "Data Início"},
    {"Dt_Fim", T::Date, 0, T::Date, 0, false, "Data Fim"},
    {"Ano_Ini", T::Long, 0, T::Long, 0, false, "Ano Início"},
    {"Mes_Ini", T::Long, 0, T::Long, 0, false, "Mês Início"},
    {"Ano_Fim", T::Long, 0, T::Long, 0, false, "Ano Fim"},
    {"Mes_Fim", T::Long, 0, T::Long, 0, false, "Mês Fim"},
};
const TColunaEsquema col_Lic_Mat[] = {
    {"Prazo", T::Long, 0, T::Long, 0, false, ""},
    {"Dt_Parto", T::Date, 0, T::Date, 0, false, "Data Parto"},
    {"Dt_Fim_Estabilidade", T::Date, 0, T::Date, 0, false, "Data Fim Estabilidade"},
};
const TColunaEsquema col_Historico[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Dt_Atualizacao", T::Date, 0, T::Date, 0, false, "Data atualização"},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, "Mês"},
    {"Salario", T::Money, 0, T::Money, 0, false, "Salário"},
};
const TColunaEsquema col_GPS[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Ano_Ref", T::Long, 0, T::Long, 0, false, ""},
    {"Mes_Ref", T::Long, 0, T::Long, 0, false, ""},
    {"Referencia", T::Long, 0, T::Long, 0, false, ""},
    {"Ano_Rec", T::Long, 0, T::Long, 0, false, ""},
    {"Mes_Rec", T::Long, 0, T::Long, 0, false, ""},
    {"Vlr_INSS_Pat", T::Money, 0, T::Money, 0, false, ""},
    {"Vlr_INSS_Emp", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Recibos[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Item", T::Long, 0, T::Long, 0, false, ""},
    {"NoEmpregador", T::Alpha, 50, T::Alpha, 50, false, ""},
    {"CPFEmpregador", T::Alpha, 11, T::Alpha, 11, false, ""},
    {"NoEmpregado", T::Alpha, 50, T::Alpha, 50, false, ""},
    {"CTPSEmpregado", T::Alpha, 20, T::Alpha, 20, false, ""},
    {"Referencia", T::Alpha, 14, T::Alpha, 14, false, ""},
    {"Descricao", T::Alpha, 40, T::Alpha, 40, false, ""},
    {"Credito", T::Money, 0, T::Money, 0, false, ""},
    {"Debito", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Faixa[] = {
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Faixa", T::Long, 0, T::Long, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
    {"Vr_Inicial", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Final", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_IR_Faixas[] = {
    {"Aliquota", T::Number, 0, T::Number, 0, false, ""},
    {"Vr_Deducao", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Dependente", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Deducao_Simples", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_INSS_Faixas[] = {
    {"Aliquota", T::Number, 0, T::Number, 0, false, ""},
    {"Aliq_Patronal", T::Number, 0, T::Number, 0, false, ""},
    {"Salario_Minimo", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_Pagm_GPS[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Ano_Ref", T::Long, 0, T::Long, 0, false, "Ano Referência"},
    {"Mes_Ref", T::Long, 0, T::Long, 0, false, "Mês Referência"},
    {"Referencia", T::Long, 0, T::Long, 0, false, "Referência"},
    {"Vr_INSS_Emp", T::Money, 0, T::Money, 0, false, "INSS Empregado"},
    {"Vr_INSS_Pat", T::Money, 0, T::Money, 0, false, "INSS Empregador"},
    {"Dt_Vencimento", T::Date, 0, T::Date, 0, false, "Vencimento"},
    {"Dt_Pagamento", T::Date, 0, T::Date, 0, false, "Pagamento"},
    {"Multa", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Pago", T::Money, 0, T::Money, 0, false, "Valor Pago"},
    {"Vr_Pat_IR", T::Money, 0, T::Money, 0, false, "Dedução IR"},
};
const TColunaEsquema col_Sal_Reg[] = {
    {"UF", T::Alpha, 2, T::Alpha, 2, false, ""},
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, "Mês"},
    {"Valor", T::Money, 0, T::Money, 0, false, ""},
};
const TColunaEsquema col_A_Previo[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Iniciativa", T::Alpha, 10, T::Alpha, 10, false, "Iniciativa"},
    {"Tipo", T::Alpha, 10, T::Alpha, 10, false, "Tipo"},
    {"Motivo", T::Alpha, 15, T::Alpha, 15, false, "Motivo"},
    {"Dt_Inicio", T::Date, 0, T::Date, 0, false, "Data Início"},
    {"Qt_Dias_Aviso", T::Short, 0, T::Short, 0, false, "Qtd Dias Aviso"},
    {"Dt_Fim", T::Date, 0, T::Date, 0, false, "Data Fim"},
    {"Qt_Dias_Corridos", T::Short, 0, T::Short, 0, false, "Qtd Dias Corridos"},
    {"Qt_Dias_Ajustados", T::Short, 0, T::Short, 0, false, "Qtd Dias Ajustados"},
    {"Dt_Fim_Ajustada", T::Date, 0, T::Date, 0, false, "Data Fim Ajustada"},
    {"Tempo_Servico", T::Short, 0, T::Short, 0, false, "Tempo Serviço"},
    {"Dt_Pagamento", T::Date, 0, T::Date, 0, false, "Data Pagamento"},
    {"LocalData", T::Alpha, 70, T::Alpha, 70, false, "Local e Data"},
};
const TColunaEsquema col_Hora_Extra[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Data", T::Date, 0, T::Date, 0, false, "Data"},
    {"Periodo", T::Alpha, 1, T::Alpha, 1, false, "Período"},
    {"Ic_Feriado", T::Alpha, 1, T::Alpha, 1, false, "Feriado?"},
    {"Dia_Semana", T::Alpha, 7, T::Alpha, 7, false, "Dia Semana"},
    {"Ano", T::Long, 0, T::Long, 0, false, "Ano"},
    {"Mes", T::Long, 0, T::Long, 0, false, "Mês"},
    {"Qt_Domingos_Mes", T::Long, 0, T::Long, 0, false, "Qt Domingos Mês"},
    {"Qt_Feriados_Mes", T::Long, 0, T::Long, 0, false, "Qt Feriados Mês"},
    {"Qt_Dias_Uteis_Mes", T::Long, 0, T::Long, 0, false, "Qt Dias Úteis Mês"},
    {"Salario_Hora", T::Money, 0, T::Money, 0, false, "Salário-Hora"},
    {"Pc_Adicional", T::Number, 0, T::Number, 0, false, "% Adicional Diurna"},
    {"Pc_Noturno", T::Number, 0, T::Number, 0, false, "% Adicional Noturna"},
    {"Qt_Horas", T::Number, 0, T::Number, 0, false, "Qt Horas Extras"},
    {"Qt_Horas_Noturnas", T::Number, 0, T::Number, 0, false, "Qt Horas Noturnas"},
    {"Vr_Horas", T::Money, 0, T::Money, 0, false, "Valor Horas"},
    {"Vr_Reflexo_DSR", T::Money, 0, T::Money, 0, false, "Valor Reflexo DSR"},
    {"OJ394", T::Alpha, 1, T::Alpha, 1, false, "OJ 394 TST"},
};
const TColunaEsquema col_SF_Faixas[] = {{"Vr_Salario_Familia", T::Money, 0, T::Money, 0, false, ""}};
const TColunaEsquema col_Jornada[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Dia_Semana", T::Alpha, 7, T::Alpha, 7, false, ""},
    {"Horario", T::Alpha, 23, T::Alpha, 23, false, ""},
};
const TColunaEsquema col_Ad_Noturno[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Ano", T::Long, 0, T::Long, 0, false, "Ano"},
    {"Mes", T::Long, 0, T::Long, 0, false, "Mês"},
    {"Qt_Domingos_Mes", T::Long, 0, T::Long, 0, false, "Qt Domingos Mês"},
    {"Qt_Feriados_Mes", T::Long, 0, T::Long, 0, false, "Qt Feriados Mês"},
    {"Qt_Dias_Uteis_Mes", T::Long, 0, T::Long, 0, false, "Qt Dias Úteis Mês"},
    {"Salario_Hora", T::Money, 0, T::Money, 0, false, "Salário-hora"},
    {"Pc_Noturno", T::Number, 0, T::Number, 0, false, "% Ad Noturno"},
    {"Qt_Horas", T::Number, 0, T::Number, 0, false, "Qt horas"},
    {"Qt_Horas_Noturnas", T::Number, 0, T::Number, 0, false, "Qt Horas Noturnas"},
    {"Vr_Adicional", T::Money, 0, T::Money, 0, false, "Vr Ad Noturno"},
    {"Vr_Reflexo_DSR", T::Money, 0, T::Money, 0, false, "DSR Ad Noturno"},
    {"OJ394", T::Alpha, 1, T::Alpha, 1, false, ""},
};
const TColunaEsquema col_Ponto[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Data", T::Date, 0, T::Date, 0, false, ""},
    {"Dia_Semana", T::Alpha, 7, T::Alpha, 7, false, ""},
    {"Ocorrencia", T::Alpha, 12, T::Alpha, 12, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
    {"Dia", T::Long, 0, T::Long, 0, false, ""},
    {"Ent_Nor_1", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Sai_Nor_1", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Ent_Nor_2", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Sai_Nor_2", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Ent_Reg_1", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Sai_Reg_1", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Ent_Reg_2", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Sai_Reg_2", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Ho_Previstas_1", T::Number, 0, T::Number, 0, false, ""},
    {"Ho_Previstas_2", T::Number, 0, T::Number, 0, false, ""},
    {"Ho_Realizadas_1", T::Number, 0, T::Number, 0, false, ""},
    {"Ho_Realizadas_2", T::Number, 0, T::Number, 0, false, ""},
    {"Saldo_Horas_1", T::Number, 0, T::Number, 0, false, ""},
    {"Saldo_Horas_2", T::Number, 0, T::Number, 0, false, ""},
    {"He_Diurnas", T::Number, 0, T::Number, 0, false, ""},
    {"He_Noturnas", T::Number, 0, T::Number, 0, false, ""},
    {"He_Diurnas_Dobradas", T::Number, 0, T::Number, 0, false, ""},
    {"He_Noturnas_Dobradas", T::Number, 0, T::Number, 0, false, ""},
    {"Pc_Ho_Normal", T::Number, 0, T::Number, 0, false, ""},
    {"Pc_Ho_Dobrada", T::Number, 0, T::Number, 0, false, ""},
    {"Pc_Ho_Noturna", T::Number, 0, T::Number, 0, false, ""},
    {"Situacao", T::Alpha, 12, T::Alpha, 12, true, ""},
};
const TColunaEsquema col_Bco_Horas[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Data", T::Date, 0, T::Date, 0, false, "Data"},
    {"Dia_Semana", T::Alpha, 7, T::Alpha, 7, false, "Dia Semana"},
    {"Ocorrencia", T::Alpha, 12, T::Alpha, 12, false, "Ocorrência"},
    {"Saldo_Horas_1", T::Number, 0, T::Number, 0, false, "Saldo Horas 1"},
    {"Saldo_Horas_2", T::Number, 0, T::Number, 0, false, "Saldo Horas 2"},
    {"He_Diurnas", T::Number, 0, T::Number, 0, false, "HE Diurnas"},
    {"He_Noturnas", T::Number, 0, T::Number, 0, false, "HE Noturnas"},
    {"He_Diurnas_Dobradas", T::Number, 0, T::Number, 0, false, "HE Diurnas Dobradas"},
    {"He_Noturnas_Dobradas", T::Number, 0, T::Number, 0, false, "HE Noturnas Dobradas"},
    {"Pc_Ho_Normal", T::Number, 0, T::Number, 0, false, "% Hora Normal"},
    {"Pc_Ho_Dobrada", T::Number, 0, T::Number, 0, false, "% Hora Dobrada"},
    {"Pc_Ho_Noturna", T::Number, 0, T::Number, 0, false, "% Hora Noturna"},
    {"Dt_Vencimento", T::Date, 0, T::Date, 0, false, "Dt Vencimento"},
    {"Situacao", T::Alpha, 12, T::Alpha, 12, false, "Situação"},
    {"Dt_Referencia", T::Date, 0, T::Date, 0, false, "Dt Referência"},
};
const TColunaEsquema col_Simples[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, ""},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
    {"Id_Referencia", T::Long, 0, T::Long, 0, false, ""},
    {"Vr_Base_INSS", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Base_SAT", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Base_FGTS", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Base_IRRF", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_INSS_Empregado", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_INSS_Empregador", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_SAT", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_FGTS", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_Ic_FGTS", T::Money, 0, T::Money, 0, false, ""},
    {"Vr_IRRF", T::Money, 0, T::Money, 0, false, ""},
    {"Dt_Vencimento_INSS", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Vencimento_SAT", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Vencimento_FGTS", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Vencimento_IRRF", T::Date, 0, T::Date, 0, false, ""},
    {"Vr_Salario_Familia", T::Money, 0, T::Money, 0, false, ""},
    // the run the month waits for ("S" its salary, "R" its termination):
    // something that run used was deleted or changed after it
    {"Ic_Reprocessar", T::Alpha, 1, T::Alpha, 1, false, ""},
};
const TColunaEsquema col_Dependente[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Id_Dependente", T::Long, 0, T::Long, 0, false, "ID Dependente"},
    {"Tipo", T::Alpha, 230, T::Alpha, 230, false, ""},
    {"Nome", T::Alpha, 60, T::Alpha, 60, false, ""},
    {"Dt_Nascimento", T::Date, 0, T::Date, 0, false, "Dt. Nascimento"},
    {"Cpf", T::Alpha, 11, T::Alpha, 11, false, "CPF"},
    {"Ic_IR", T::Alpha, 1, T::Alpha, 1, false, "Dependente Imposto Renda?"},
    {"Ic_SF", T::Alpha, 1, T::Alpha, 1, false, "Dependente Salário-família?"},
    {"Idade_Limite_IR", T::Long, 0, T::Long, 0, false, "Idade Limite Imposto Renda"},
    {"Idade_Limite_SF", T::Long, 0, T::Long, 0, false, "Idade Limite Salário-família"},
    {"Dt_Limite_IR", T::Date, 0, T::Date, 0, false, "Dt. Limite Imposto Renda"},
    {"Dt_Limite_SF", T::Date, 0, T::Date, 0, false, "Dt. Limite Salário-família"},
};
const TColunaEsquema col_Pais[] = {
    {"Id_Pais", T::Long, 0, T::Long, 0, false, ""},
    {"Nome", T::Alpha, 80, T::Alpha, 80, false, ""},
    {"Dt_Criacao", T::Date, 0, T::Date, 0, false, ""},
    {"Dt_Extincao", T::Date, 0, T::Date, 0, false, ""},
};
const TColunaEsquema col_Municipio[] = {
    {"Id_Municipio", T::Long, 0, T::Long, 0, false, "ID Município"},
    {"Nome", T::Alpha, 40, T::Alpha, 40, false, ""},
    {"UF", T::Alpha, 2, T::Alpha, 2, false, ""},
    {"CEP", T::Alpha, 8, T::Alpha, 8, false, ""},
    {"Co_IBGE", T::Alpha, 8, T::Alpha, 8, false, "Cód. IBGE"},
};
const TColunaEsquema col_Feriado[] = {
    {"Id_Municipio", T::Long, 0, T::Long, 0, false, "ID Município"},
    {"Ano", T::Long, 0, T::Long, 0, false, ""},
    {"Mes", T::Long, 0, T::Long, 0, false, ""},
    {"Dia", T::Long, 0, T::Long, 0, false, ""},
    {"Tipo", T::Alpha, 5, T::Alpha, 5, false, ""},
    {"Nome", T::Alpha, 50, T::Alpha, 50, false, ""},
    {"Data", T::Date, 0, T::Date, 0, false, ""},
};
const TColunaEsquema col_Licenca[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Tipo", T::Alpha, 2, T::Alpha, 2, false, ""},
    {"Dt_Inicio", T::Date, 0, T::Date, 0, false, "Dt. Início"},
    {"Dt_Fim", T::Date, 0, T::Date, 0, false, "Dt. Fim"},
    {"Ano_Ini", T::Long, 0, T::Long, 0, false, "Ano Início"},
    {"Mes_Ini", T::Long, 0, T::Long, 0, false, "Mês Início"},
    {"Ano_Fim", T::Long, 0, T::Long, 0, false, "Ano Fim"},
    {"Mes_Fim", T::Long, 0, T::Long, 0, false, "Mês Fim"},
    {"Observacao", T::Alpha, 80, T::Alpha, 80, false, "Observação"},
};
const TColunaEsquema col_Pe_Aquis[] = {
    {"Matricula", T::Long, 0, T::Long, 0, false, "Matrícula"},
    {"Dt_Inicio", T::Date, 0, T::Date, 0, false, "Dt. Início"},
    {"Motivo", T::Alpha, 80, T::Alpha, 80, false, ""},
};

// A table's columns in physical order, joined from its own and the groups
// it shares with other tables.
std::vector<TColunaEsquema> Colunas(std::initializer_list<std::span<const TColunaEsquema>> partes)
{
    std::vector<TColunaEsquema> colunas;
    for (const std::span<const TColunaEsquema> parte : partes)
        colunas.insert(colunas.end(), parte.begin(), parte.end());
    return colunas;
}
} // namespace

const std::vector<TTabelaEsquema> &TabelasEsquema()
{
    static const std::vector<TTabelaEsquema> tabelas = {
        {"Empregdr", Colunas({col_Empregdr, col_Pessoa, col_Empregdr_Demais}), {"Codigo"}, {{"idx_Empregdr_Nome", {"Nome"}}}},
        {"Empregad", Colunas({col_Empregad, col_Pessoa, col_Empregad_Demais}), {"Matricula"}, {{"idx_Empregad_Nome", {"Nome"}}}},
        {"Pagm_Fer", Colunas({col_Ferias_Chave, col_Ferias_Valores, col_Horas_Extras, col_Ferias_Bases}), {"Matricula", "Ano", "Mes"}, {}},
        {"Ferias", Colunas({col_Ferias_Chave, col_Ferias_Fracao, col_Ferias_Valores, col_Horas_Extras, col_Ferias_Bases, col_Ferias_Jornada, col_Ferias_Pagamento}), {"Matricula", "Ano", "Mes", "Fracao"}, {}},
        {"Reg_Falt", Colunas({col_Reg_Falt}), {"Matricula", "Data"}, {}},
        {"Reg_Finc", Colunas({col_Reg_Finc}), {"Data", "Numero"}, {{"idx_Reg_Finc_Matricula", {"Matricula", "Data"}}}},
        {"Pagm_Sal", Colunas({col_Pagm_Sal, col_Horas_Extras, col_Pagm_Sal_Bases, col_Pagm_Sal_Decimo}), {"Matricula", "Ano", "Mes"}, {{"idx_Pagm_Sal_Ano_Mes", {"Ano", "Mes"}}}},
        {"Pg_13Sal", Colunas({col_Pg_13Sal, col_Horas_Extras, col_Pg_13Sal_Noturno}), {"Matricula", "Ano"}, {}},
        {"Val_Tran", Colunas({col_Val_Tran}), {"Matricula", "Data"}, {}},
        {"Rescisao", Colunas({col_Rescisao}), {"Matricula"}, {}},
        {"Lic_Mat", Colunas({col_Afastamento, col_Lic_Mat}), {"Matricula", "Dt_Inicio"}, {}},
        {"A_Doenca", Colunas({col_Afastamento}), {"Matricula", "Dt_Inicio"}, {}},
        {"Historico", Colunas({col_Historico}), {"Matricula", "Dt_Atualizacao"}, {}},
        {"GPS", Colunas({col_GPS}), {"Matricula", "Ano_Ref", "Mes_Ref", "Referencia"}, {}},
        {"Recibos", Colunas({col_Recibos}), {"Matricula", "Item"}, {}},
        {"IR_Faixas", Colunas({col_Faixa, col_IR_Faixas}), {"Data", "Faixa"}, {}},
        {"INSS_Faixas", Colunas({col_Faixa, col_INSS_Faixas}), {"Data", "Faixa"}, {}},
        {"Pagm_GPS", Colunas({col_Pagm_GPS}), {"Matricula", "Ano_Ref", "Mes_Ref", "Referencia"}, {}},
        {"Sal_Reg", Colunas({col_Sal_Reg}), {"UF", "Data"}, {}},
        {"A_Previo", Colunas({col_A_Previo}), {"Matricula"}, {}},
        {"Hora_Extra", Colunas({col_Hora_Extra}), {"Matricula", "Data", "Periodo"}, {}},
        {"SF_Faixas", Colunas({col_Faixa, col_SF_Faixas}), {"Data", "Faixa"}, {}},
        {"Jornada", Colunas({col_Jornada}), {"Matricula", "Dia_Semana"}, {}},
        {"Ad_Noturno", Colunas({col_Ad_Noturno}), {"Matricula", "Ano", "Mes"}, {}},
        {"Ponto", Colunas({col_Ponto}), {"Matricula", "Data"}, {}},
        {"Bco_Horas", Colunas({col_Bco_Horas}), {"Matricula", "Data"}, {}},
        {"Simples", Colunas({col_Simples}), {"Matricula", "Ano", "Mes", "Id_Referencia"}, {}},
        {"Dependente", Colunas({col_Dependente}), {"Matricula", "Id_Dependente"}, {}},
        {"Pais", Colunas({col_Pais}), {"Id_Pais"}, {}},
        {"Municipio", Colunas({col_Municipio}), {"Id_Municipio"}, {}},
        {"Feriado", Colunas({col_Feriado}), {"Id_Municipio", "Ano", "Mes", "Dia"}, {}},
        {"Licenca", Colunas({col_Licenca}), {"Matricula", "Tipo", "Dt_Inicio"}, {}},
        {"Pe_Aquis", Colunas({col_Pe_Aquis}), {"Matricula", "Dt_Inicio"}, {}},
    };
    return tabelas;
}
