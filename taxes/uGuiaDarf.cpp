#include "taxes/uGuiaDarf.h"

#include "components/kvLivroXlsx.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <xlsxwriter.h>

double ImpostoDarf(TfdmKelvaran &dm, TOrigemDarf origem, int matricula, int ano, int mes)
{
    QString sql;
    QVariantList parametros{matricula};
    switch (origem) {
    case TOrigemDarf::Salario:
        // with the 13th salary's tax December's payslip withholds on its
        // differences
        sql = QStringLiteral("select COALESCE(Imposto_Renda, 0) + COALESCE(IRRF_Dif_Decimo, 0) from Pagm_Sal "
                             "where Matricula = ? and Ano = ? and Mes = ?");
        parametros << ano << mes;
        break;
    case TOrigemDarf::Ferias: {
        // withheld when paid: the vacations paid in the month (one stored
        // without its payment day, in the month it starts)
        const QDate primeiro(ano, mes, 1);
        sql = QStringLiteral("select sum(Imposto_Renda) as Imposto_Renda from Ferias where Matricula = ? "
                             "and ((Dt_Pagamento >= ? and Dt_Pagamento <= ?) "
                             "or (Dt_Pagamento is null and Ano = ? and Mes = ?))");
        parametros << primeiro << primeiro.addMonths(1).addDays(-1) << ano << mes;
        break;
    }
    case TOrigemDarf::Decimo:
        sql = QStringLiteral("select Imposto_Renda from Pg_13Sal where Matricula = ? and Ano = ? "
                             "and Mes_Parcela_2 = ?");
        parametros << ano << mes;
        break;
    case TOrigemDarf::Rescisao:
        sql = QStringLiteral("select (COALESCE(Imposto_Renda, 0) + COALESCE(IR_13Sal, 0) + COALESCE(IR_Ferias, 0)) "
                             "as Imposto_Renda from Rescisao where Matricula = ?");
        break;
    }
    try {
        TConsultaBanco q = dm.Executa(sql, parametros);
        return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar imposto de renda!"));
    }
}

QString PrefixoPlanilhaDarf(TOrigemDarf origem)
{
    switch (origem) {
    case TOrigemDarf::Salario:
        return QStringLiteral("Darf_Salario_");
    case TOrigemDarf::Ferias:
        return QStringLiteral("Darf_Ferias_");
    case TOrigemDarf::Decimo:
        return QStringLiteral("Darf_Decimo_");
    case TOrigemDarf::Rescisao:
        break;
    }
    return QStringLiteral("Darf_Rescisao_");
}

QString NomePlanilhaDarf(TOrigemDarf origem, const QString &ano, const QString &mes, const QString &matricula,
                         const QString &nome)
{
    return NomeArquivoDados({PrefixoPlanilhaDarf(origem), ano, ZerosNumeros(mes.trimmed(), 2),
                             TituloArquivoPessoa(matricula, nome)}) +
           QStringLiteral(".xlsx");
}

namespace {

// The form's labels and the guide's values.
void EscreveDarf(lxw_workbook *livro, const TDadosDarf &dados)
{
    lxw_worksheet *folha = workbook_add_worksheet(livro, "DARF");
    lxw_format *titulo = workbook_add_format(livro);
    format_set_bold(titulo);
    format_set_font_size(titulo, 12);
    lxw_format *rotulo = workbook_add_format(livro);
    format_set_font_size(rotulo, 8);
    format_set_border(rotulo, LXW_BORDER_THIN);
    worksheet_set_column(folha, 0, 0, 48, nullptr);
    worksheet_set_column(folha, 1, 3, 4, nullptr);
    worksheet_set_column(folha, 4, 4, 30, nullptr);
    worksheet_set_column(folha, 5, 5, 20, nullptr);

    auto texto = [&](const char *celula, const QString &valor, lxw_format *formato = nullptr) {
        const QByteArray v = valor.toUtf8();
        worksheet_write_string(folha, lxw_name_to_row(celula), lxw_name_to_col(celula), v.constData(), formato);
    };
    // the form: its heading and the numbered labels of its boxes
    texto("A1", QStringLiteral("MINISTÉRIO DA FAZENDA"), titulo);
    texto("A2", QStringLiteral("SECRETARIA DA RECEITA FEDERAL DO BRASIL"));
    texto("A3", QStringLiteral("Documento de Arrecadação de Receitas Federais"));
    texto("A4", QStringLiteral("DARF"), titulo);
    texto("A9", QStringLiteral("01 NOME / TELEFONE"), rotulo);
    texto("E3", QStringLiteral("02 PERÍODO DE APURAÇÃO"), rotulo);
    texto("E5", QStringLiteral("03 NÚMERO DO CPF OU CNPJ"), rotulo);
    texto("E7", QStringLiteral("04 CÓDIGO DA RECEITA"), rotulo);
    texto("E9", QStringLiteral("05 NÚMERO DE REFERÊNCIA"), rotulo);
    texto("E11", QStringLiteral("06 DATA DE VENCIMENTO"), rotulo);
    texto("E13", QStringLiteral("07 VALOR DO PRINCIPAL"), rotulo);
    texto("E15", QStringLiteral("08 VALOR DA MULTA"), rotulo);
    texto("E17", QStringLiteral("09 VALOR DOS JUROS E/OU ENCARGOS"), rotulo);
    texto("E19", QStringLiteral("10 VALOR TOTAL"), rotulo);
    texto("E21", QStringLiteral("11 AUTENTICAÇÃO BANCÁRIA"), rotulo);
    // the values
    texto("A10", dados.Nome);
    texto("A11", dados.Telefone);
    texto("F3", dados.Periodo.toString(QStringLiteral("dd/MM/yyyy")));
    texto("F5", dados.CPF);
    worksheet_write_blank(folha, lxw_name_to_row("F11"), lxw_name_to_col("F11"), nullptr);
    texto("F13", FloatTexto(dados.Imposto, 2));
}

} // namespace

void GravaPlanilhaDarf(const QString &arquivo, const TDadosDarf &dados)
{
    GravaLivroXlsx(arquivo, QStringLiteral("Não foi possível gravar a planilha \"%1\"").arg(arquivo),
                   [&](lxw_workbook *livro) { EscreveDarf(livro, dados); });
}
