#include "timesheet/kvPlanilhaDias.h"
#include "timesheet/kvPlanilhaPonto.h"

#include "components/kvLivroXlsx.h"

#include "foundation/kvArquivos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"

#include <xlsxwriter.h>

QString HorasPlanilha(double horas)
{
    return FormataN(Arredonda(horas, 2), 0, 2);
}

namespace planilhaponto {

QString NomePlanilha(const QString &pasta, const QString &prefixo, int ano, int mes, const QString &matricula,
                     const QString &nome, const QString &extensao)
{
    QString p = pasta;
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p +
           NomeArquivoDados({prefixo, QString::number(ano), ZerosNumeros(QString::number(mes), 2),
                             TituloArquivoPessoa(matricula, nome)}) +
           extensao;
}

QString MesAno(int mes, int ano)
{
    return ZerosNumeros(QString::number(mes), 2) + QLatin1Char('/') + QString::number(ano);
}

std::vector<TColunaPlanilha> ColunasDias(TEscala escala)
{
    using D = TDiaPonto;
    const auto txt = [](QString D::*campo) { return [campo](const D &d) { return d.*campo; }; };
    const auto data = [](const D &d) { return d.Data.toString(QStringLiteral("dd/MM/yyyy")); };
    if (escala == TEscala::Normal)
        return {{"Data", data},
                {"Dia", txt(&D::DiaSemana)},
                {"Ocorrência", txt(&D::Ocorrencia)},
                {"Situação", txt(&D::Situacao)},
                {"Ent. Prevista (1)", txt(&D::EntNor1)},
                {"Saída Prevista (1)", txt(&D::SaiNor1)},
                {"Ent. Prevista (2)", txt(&D::EntNor2)},
                {"Saída Prevista (2)", txt(&D::SaiNor2)},
                {"Ent. Registrada (1)", txt(&D::EntReg1)},
                {"Saída Registrada (1)", txt(&D::SaiReg1)},
                {"Ent. Registrada (2)", txt(&D::EntReg2)},
                {"Saída Registrada (2)", txt(&D::SaiReg2)},
                {"Horas Previstas (1)", {}, &D::HoPrevistas1},
                {"Horas Previstas (2)", {}, &D::HoPrevistas2},
                {"Horas Realizadas (1)", {}, &D::HoRealizadas1},
                {"Horas Realizadas (2)", {}, &D::HoRealizadas2},
                {"Saldo Horas (1)", {}, &D::SaldoHoras1},
                {"Saldo Horas (2)", {}, &D::SaldoHoras2}};
    return {{"Data", data},
            {"Dia", txt(&D::DiaSemana)},
            {"Ocorrência", txt(&D::Ocorrencia)},
            {"Situação", txt(&D::Situacao)},
            {"Ent. Prevista", txt(&D::EntNor1)},
            {"Saída Prevista", txt(&D::SaiNor1)},
            {"Ent. Registrada", txt(&D::EntReg1)},
            {"Saída Registrada", txt(&D::SaiReg1)},
            {"Horas Previstas", {}, &D::HoPrevistas1},
            {"Horas Realizadas", {}, &D::HoRealizadas1},
            {"Saldo Horas", {}, &D::SaldoHoras1}};
}

void GravaPlanilhaDias(const QString &arquivo, const QStringList &titulos, const std::vector<TColunaPlanilha> &colunas,
                       const std::vector<TDiaPonto> &dias)
{
    const int C = int(colunas.size());
    const QString falha = QStringLiteral("Não foi possível gravar o arquivo ") + arquivo;
    GravaLivroXlsx(arquivo, falha, [&](lxw_workbook *livro) {
        lxw_worksheet *folha = workbook_add_worksheet(livro, QStringLiteral("Apuração").toUtf8().constData());
        if (!folha)
            throw EKelvaran(falha);
        lxw_format *titulo1 = Formato(livro, 14, COR_TITULO_1, false, LXW_ALIGN_NONE, false);
        lxw_format *titulo2 = Formato(livro, 11, COR_TITULO_2, false, LXW_ALIGN_NONE, false);
        lxw_format *titulo3 = Formato(livro, 10, COR_TITULO_2, true, LXW_ALIGN_NONE, false);
        for (lxw_format *f : {titulo1, titulo2, titulo3}) {
            format_set_font_color(f, COR_TEXTO_TITULO);
            format_set_bold(f);
        }
        lxw_format *cabTexto = Formato(livro, 8, COR_CABECALHO, true, LXW_ALIGN_LEFT, true);
        lxw_format *cabNumero = Formato(livro, 8, COR_CABECALHO, true, LXW_ALIGN_RIGHT, true);
        lxw_format *dadoTexto = Formato(livro, 8, LXW_COLOR_UNSET, false, LXW_ALIGN_NONE, false);
        lxw_format *dadoNumero = Formato(livro, 8, LXW_COLOR_UNSET, false, LXW_ALIGN_RIGHT, false);
        lxw_format *dadoTextoFim = Formato(livro, 8, LXW_COLOR_UNSET, true, LXW_ALIGN_NONE, false);
        lxw_format *dadoNumeroFim = Formato(livro, 8, LXW_COLOR_UNSET, true, LXW_ALIGN_RIGHT, false);

        const auto escreve = [&](int linha, int coluna, const QString &texto, lxw_format *f) {
            if (texto.isEmpty())
                ConfereLxw(falha, worksheet_write_blank(folha, lxw_row_t(linha - 1), lxw_col_t(coluna - 1), f));
            else
                ConfereLxw(falha, worksheet_write_string(folha, lxw_row_t(linha - 1), lxw_col_t(coluna - 1),
                                                         texto.toUtf8().constData(), f));
        };

        // title block
        const int T = int(titulos.size());
        for (int r = 0; r < T; ++r)
            for (int c = 1; c <= C; ++c)
                escreve(r + 1, c, c == 1 ? titulos[r] : QString(), r == 0 ? titulo1 : r == 1 ? titulo2 : titulo3);
        ConfereLxw(falha, worksheet_set_row(folha, 0, 20, nullptr));

        // headings and widths
        for (int c = 1; c <= C; ++c) {
            const TColunaPlanilha &col = colunas[size_t(c - 1)];
            escreve(T + 1, c, QString::fromUtf8(col.titulo), col.horas ? cabNumero : cabTexto);
            const double largura = c == 1 ? 11 : c == 3 || c == 4 ? 11 : col.horas ? 12 : 10;
            ConfereLxw(falha, worksheet_set_column(folha, lxw_col_t(c - 1), lxw_col_t(c - 1), largura, nullptr));
        }

        // the days and their sums
        std::vector<double> somas(size_t(C), 0.0);
        int linha = T + 2;
        for (size_t i = 0; i < dias.size(); ++i, ++linha) {
            const bool ultima = i + 1 == dias.size();
            for (int c = 1; c <= C; ++c) {
                const TColunaPlanilha &col = colunas[size_t(c - 1)];
                if (col.horas) {
                    const double v = dias[i].*(col.horas);
                    somas[size_t(c - 1)] += v;
                    escreve(linha, c, HorasPlanilha(v), ultima ? dadoNumeroFim : dadoNumero);
                } else {
                    escreve(linha, c, col.texto(dias[i]), ultima ? dadoTextoFim : dadoTexto);
                }
            }
        }
        for (int c = 1; c <= C; ++c) {
            const TColunaPlanilha &col = colunas[size_t(c - 1)];
            if (col.horas)
                escreve(linha, c, HorasPlanilha(somas[size_t(c - 1)]), cabNumero);
            else
                escreve(linha, c, c == 1 ? QStringLiteral("TOTAIS") : QString(), cabTexto);
        }
    });
}

} // namespace planilhaponto
