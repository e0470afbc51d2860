#include "taxes/uPlanilhaFGTS.h"

#include "components/kvLivroXlsx.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "reports/kvResumoESocial.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasRecolhimento.h"
#include "taxes/uSefipMontagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <xlsxwriter.h>

namespace
{

QString texto(const TConsultaBanco &q, int i)
{
    return TextoDeValor(q.value(i));
}

double numero(const TConsultaBanco &q, int i)
{
    return NumeroDeValor(q.value(i));
}

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// An amount with thousands points and the decimal comma: 1234.5 -> "1.234,50".
QString valor(double v, const QString &item)
{
    ExigeFinito(v, item);
    return FormataN(Arredonda(v, 2), 0, 2);
}

// ---- the workbook -----------------------------------------------------------------

// One worksheet being drawn: texts at a row and column (both from 1) or at
// a cell name, in the body, label or heading style.
class TFolha
{
public:
    TFolha(lxw_workbook *livro, lxw_worksheet *folha) : prvFolha(folha)
    {
        prvRotulo = workbook_add_format(livro);
        format_set_font_size(prvRotulo, 7);
        format_set_font_color(prvRotulo, 0x404040);
        prvTitulo = workbook_add_format(livro);
        format_set_bold(prvTitulo);
        format_set_font_size(prvTitulo, 11);
        prvSecao = workbook_add_format(livro);
        format_set_bold(prvSecao);
        format_set_font_size(prvSecao, 8);
        format_set_bottom(prvSecao, LXW_BORDER_THIN);
        prvValor = workbook_add_format(livro);
        format_set_font_size(prvValor, 9);
    }
    void Valor(int linha, int coluna, const QString &t) { escreve(linha, coluna, t, prvValor); }
    void Valor(const char *celula, const QString &t)
    {
        escreve(lxw_name_to_row(celula) + 1, lxw_name_to_col(celula) + 1, t, prvValor);
    }
    void Rotulo(int linha, int coluna, const QString &t) { escreve(linha, coluna, t, prvRotulo); }
    void Rotulo(const char *celula, const QString &t)
    {
        escreve(lxw_name_to_row(celula) + 1, lxw_name_to_col(celula) + 1, t, prvRotulo);
    }
    void Secao(int linha, int coluna, const QString &t) { escreve(linha, coluna, t, prvSecao); }
    void Secao(const char *celula, const QString &t)
    {
        escreve(lxw_name_to_row(celula) + 1, lxw_name_to_col(celula) + 1, t, prvSecao);
    }
    void Titulo(const char *celula, const QString &t)
    {
        escreve(lxw_name_to_row(celula) + 1, lxw_name_to_col(celula) + 1, t, prvTitulo);
    }

private:
    void escreve(int linha, int coluna, const QString &t, lxw_format *formato)
    {
        const QByteArray v = t.toUtf8();
        const lxw_error e =
            t.isEmpty()
                ? worksheet_write_blank(prvFolha, linha - 1, lxw_col_t(coluna - 1), formato)
                : worksheet_write_string(prvFolha, linha - 1, lxw_col_t(coluna - 1), v.constData(), formato);
        ConfereLxw(QStringLiteral("Erro ao gravar a planilha"), e);
    }
    lxw_worksheet *prvFolha;
    lxw_format *prvRotulo, *prvTitulo, *prvSecao, *prvValor;
};

// Writes a workbook of one sheet to `arquivo` (components/kvLivroXlsx.h).
void GravaLivro(const QString &arquivo, const char *nomeFolha,
                const std::function<void(TFolha &, lxw_worksheet *)> &desenha)
{
    GravaLivroXlsx(arquivo, QStringLiteral("Não foi possível gravar a planilha \"%1\"").arg(arquivo),
                   [&](lxw_workbook *livro) {
                       lxw_worksheet *folha = workbook_add_worksheet(livro, nomeFolha);
                       if (!folha)
                           throw EKelvaran(QStringLiteral("Não foi possível criar a folha da planilha!"));
                       TFolha f(livro, folha);
                       desenha(f, folha);
                   });
}

// The page of a form: narrow columns, A4 fitted to one page wide.
void Pagina(lxw_worksheet *folha, int colunas, double largura, bool paisagem)
{
    worksheet_set_column(folha, 0, lxw_col_t(colunas), largura, nullptr);
    worksheet_set_paper(folha, 9);
    if (paisagem)
        worksheet_set_landscape(folha);
    worksheet_fit_to_pages(folha, 1, 0);
}

} // namespace

// ---- GFIP ----------------------------------------------------------------------------

namespace
{
// The row of the totals of a worksheet whose blocks end above it.
const int LINHA_TOTAIS_GFIP = 62;
} // namespace

QString NomePlanilhaGFIP(const QString &ano, const QString &mes, const QString &codigo, const QString &empregador)
{
    return NomeArquivoDados({QStringLiteral("gfip"), ano, ZerosNumeros(mes.trimmed(), 2),
                             TituloArquivoPessoa(codigo, empregador)}) +
           QStringLiteral(".xlsx");
}

namespace
{

// The amounts of one included employee, as its month stored them, added to
// the worksheet's totals; its contributions as the eSocial summary gives
// them (`resumo`: its row, none when the month holds nothing of it).
void CalculaValores(TfdmKelvaran &dm, TPlanilhaGFIP &p, TEmpregadoGFIP &e, const TLinhaResumoESocial *resumo)
{
    const TFGTSMes f = FGTSDoMes(dm, e.Matricula, p.Ano, p.Mes);
    e.RemuneracaoFGTS = f.Remuneracao;
    e.Decimo = f.Decimo;
    e.Deposito = f.Deposito;
    p.RemuneracaoTotal += e.RemuneracaoFGTS;
    p.DecimoTotal += e.Decimo;
    p.DepositoTotal += e.Deposito;
    if (resumo) {
        p.Empregador += resumo->INSSEmpregador;
        p.Empregado += resumo->INSSEmpregado;
        p.SAT += resumo->SAT;
        p.IndenizacaoFGTS += resumo->IndenizacaoFGTS;
    }
}

} // namespace

std::optional<TPlanilhaGFIP> ApuraPlanilhaGFIP(TfdmKelvaran &dm, int codigo, int ano, int mes)
{
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12)
        throw EKelvaran(QStringLiteral("Mês/ano de referência inválido!"));
    TPlanilhaGFIP p;
    p.Ano = ano;
    p.Mes = mes;
    QList<TEmpregadoGFIP> lidos;
    QStringList pis;
    QVariantList opcoes; // each employee's "Data Opção FGTS" as stored
    try {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(
                "select r.Nome, r.DDD, r.Telefone, r.CEI, r.Logradouro, r.Bairro, r.CEP, r.Cidade, "
                "r.Estado, e.Matricula, e.Nome, e.NIT, e.PIS_PASEP, e.Dt_Admissao, e.CTPS, "
                "e.Dt_Nascimento, e.Dt_Demissao, e.Dt_FGTS from Empregdr r "
                "join Empregad e on e.Codigo = r.Codigo "
                "where r.Codigo = ? order by e.Matricula"),
            {codigo});
        while (q.next()) {
            if (lidos.isEmpty()) {
                p.Nome = texto(q, 0);
                p.DDD = texto(q, 1);
                p.Telefone = texto(q, 2);
                p.CEI = texto(q, 3);
                p.Logradouro = texto(q, 4);
                p.Bairro = texto(q, 5);
                p.CEP = texto(q, 6);
                p.Cidade = texto(q, 7);
                p.Estado = texto(q, 8);
            }
            TEmpregadoGFIP e;
            e.Matricula = q.value(9).toInt();
            e.Nome = texto(q, 10);
            e.PIS = texto(q, 12).trimmed().isEmpty() ? texto(q, 11) : texto(q, 12);
            e.DtAdmissao = DataDeValor(q.value(13));
            e.CTPS = texto(q, 14);
            e.DtNascimento = DataDeValor(q.value(15));
            e.DtDemissao = DataDeValor(q.value(16));
            opcoes << q.value(17);
            lidos << e;
            pis << texto(q, 12);
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar empregador/empregado!"));
    }
    // the day each one's FGTS runs from; a damaged date stops the worksheet
    // with the employee named
    for (int i = 0; i < lidos.size(); ++i) {
        try {
            lidos[i].DtFGTS = InicioFGTS(opcoes.at(i), lidos.at(i).DtAdmissao);
        } catch (const EKelvaran &e) {
            throw EKelvaran(PrefixoEmpregado(QString::number(lidos.at(i).Matricula), lidos.at(i).Nome) +
                            e.Mensagem());
        }
    }
    if (lidos.isEmpty())
        return std::nullopt;
    // in the order of the PIS/PASEP column, employee number among equal ones
    QList<int> ordem;
    for (int i = 0; i < lidos.size(); ++i)
        ordem << i;
    std::stable_sort(ordem.begin(), ordem.end(), [&pis](int a, int b) { return pis.at(a) < pis.at(b); });

    const QDate primeiro(ano, mes, 1), ultimo = UltimoDiaMes(primeiro);
    TEmpregadorArquivo empregador;
    empregador.Codigo = codigo;
    sefip::TRecolhimento recolhimento;
    recolhimento.Ano = ano;
    recolhimento.Mes = mes;
    TArquivoSEFIP movimentos(dm, empregador, TResponsavelConectividade{}, recolhimento);
    // the contributions of the month as the eSocial summary and the DAE
    // mirrors give them, read once for the employer
    QMap<int, TLinhaResumoESocial> resumo;
    for (const TLinhaResumoESocial &l : LinhasResumoFolhaESocial(dm, codigo, ano, mes))
        resumo.insert(l.Matricula, l);
    for (int i : ordem) {
        TEmpregadoGFIP e = lidos.at(i);
        if (!e.DtFGTS.isValid() || e.DtFGTS > ultimo || (e.DtDemissao.isValid() && e.DtDemissao < primeiro))
            continue;
        const auto linha = resumo.constFind(e.Matricula);
        CalculaValores(dm, p, e, linha == resumo.constEnd() ? nullptr : &*linha);
        for (const auto &verifica :
             {&TArquivoSEFIP::VerificaInicioLicenca, &TArquivoSEFIP::VerificaRetornoLicenca,
              &TArquivoSEFIP::VerificaInicioAuxilio, &TArquivoSEFIP::VerificaRetornoAuxilio,
              &TArquivoSEFIP::VerificaRescisao})
            if (const auto m = (movimentos.*verifica)(e.Matricula))
                e.Movimentos << TMovimentoGFIP{m->Codigo.trimmed(), m->Data};
        p.Empregados << e;
    }
    return p;
}

void GravaPlanilhaGFIP(const QString &arquivo, const TPlanilhaGFIP &p)
{
    // every amount is checked and formatted before the file is started
    // the totals add the employees' amounts as the worksheet writes them
    double remuneracao = 0, decimo = 0, depositos = 0;
    for (const TEmpregadoGFIP &e : p.Empregados) {
        remuneracao += Arredonda(e.RemuneracaoFGTS, 2);
        decimo += Arredonda(e.Decimo, 2);
        depositos += Arredonda(e.Deposito, 2);
    }
    remuneracao = Arredonda(remuneracao, 2);
    decimo = Arredonda(decimo, 2);
    const double base = Arredonda(remuneracao + decimo, 2);
    // each contribution once: the employer's and the employees' shares, and
    // their sum
    const QString empregador = valor(p.Empregador, QStringLiteral("contribuições do empregador"));
    const QString empregado = valor(p.Empregado, QStringLiteral("contribuições dos empregados"));
    const QString gilrat = valor(p.SAT, QStringLiteral("GILRAT"));
    const QString somaPrevidencia =
        valor(Arredonda(p.Empregador, 2) + Arredonda(p.Empregado, 2) + Arredonda(p.SAT, 2),
              QStringLiteral("total das contribuições"));
    const QString totalRemuneracao = valor(remuneracao, QStringLiteral("remuneração total"));
    const QString totalDecimo = valor(decimo, QStringLiteral("13º salário total"));
    const QString totalBase = valor(base, QStringLiteral("base do FGTS"));
    // the deposits as the DAE and the termination guide collect them, each
    // employee's rounded on its own
    const QString deposito = valor(Arredonda(depositos, 2), QStringLiteral("depósito do FGTS"));
    const QString indenizacao = valor(p.IndenizacaoFGTS, QStringLiteral("indenização compensatória do FGTS"));
    const QString totalFGTS = valor(Arredonda(depositos, 2) + Arredonda(p.IndenizacaoFGTS, 2),
                                    QStringLiteral("total do FGTS"));
    QList<QPair<QString, QString>> valores;
    for (const TEmpregadoGFIP &e : p.Empregados)
        valores << qMakePair(valor(e.RemuneracaoFGTS, QStringLiteral("remuneração de ") + e.Nome),
                             valor(e.Decimo, QStringLiteral("13º salário de ") + e.Nome));

    GravaLivro(arquivo, "GFIP", [&](TFolha &f, lxw_worksheet *folha) {
        Pagina(folha, 130, 1.7, true);
        // the form
        f.Titulo("B1",
                 QStringLiteral("GFIP - GUIA DE RECOLHIMENTO DO FGTS E DE INFORMAÇÕES À PREVIDÊNCIA SOCIAL"));
        f.Rotulo("B2", QStringLiteral("Recolhimento mensal do FGTS"));
        f.Rotulo("DJ4", QStringLiteral("COMPETÊNCIA"));
        f.Secao("B8", QStringLiteral("EMPREGADOR"));
        f.Rotulo("B9", QStringLiteral("NOME / RAZÃO SOCIAL"));
        f.Rotulo("BD9", QStringLiteral("DDD"));
        f.Rotulo("BI9", QStringLiteral("TELEFONE"));
        f.Rotulo("BT9", QStringLiteral("CEI"));
        f.Rotulo("B12", QStringLiteral("ENDEREÇO"));
        f.Rotulo("BC12", QStringLiteral("BAIRRO"));
        f.Rotulo("CA12", QStringLiteral("CEP"));
        f.Rotulo("CM12", QStringLiteral("MUNICÍPIO"));
        f.Rotulo("DB12", QStringLiteral("UF"));
        f.Secao("B20", QStringLiteral("PREVIDÊNCIA SOCIAL"));
        f.Rotulo("B21", QStringLiteral("CONTRIBUIÇÃO DO EMPREGADOR"));
        f.Rotulo("S21", QStringLiteral("CONTRIBUIÇÃO DOS SEGURADOS"));
        f.Rotulo("AK21", QStringLiteral("GILRAT"));
        f.Rotulo("CR21", QStringLiteral("TOTAL"));
        f.Secao("B25", QStringLiteral("RELAÇÃO DE TRABALHADORES"));
        f.Rotulo("B26", QStringLiteral("PIS/PASEP/NIT"));
        f.Rotulo("Q26", QStringLiteral("ADMISSÃO/OPÇÃO"));
        f.Rotulo("AA26", QStringLiteral("CTPS/SÉRIE"));
        f.Rotulo("AO26", QStringLiteral("CAT."));
        f.Rotulo("AT26", QStringLiteral("REMUNERAÇÃO"));
        f.Rotulo("BK26", QStringLiteral("13º SALÁRIO"));
        f.Rotulo("CG26", QStringLiteral("NOME DO TRABALHADOR"));
        f.Rotulo("DE26", QStringLiteral("DATA MOV."));
        f.Rotulo("DM26", QStringLiteral("CÓD."));
        f.Rotulo("DQ26", QStringLiteral("NASCIMENTO"));

        // the employer and the month
        f.Valor(5, 114, QString::number(p.Mes) + QLatin1Char('/') + QString::number(p.Ano));
        f.Valor(10, 2, p.Nome.toUpper());
        f.Valor(10, 56, p.DDD);
        f.Valor(10, 61, p.Telefone);
        f.Valor(10, 72, p.CEI);
        f.Valor(13, 2, p.Logradouro);
        f.Valor(13, 55, p.Bairro);
        f.Valor(13, 79, p.CEP);
        f.Valor(13, 91, p.Cidade);
        f.Valor(13, 106, p.Estado);

        // one block per employee
        int r = 27;
        for (int i = 0; i < p.Empregados.size(); ++i) {
            const TEmpregadoGFIP &e = p.Empregados.at(i);
            f.Valor(r, 2, e.PIS);
            f.Valor(r, 17, data(e.DtAdmissao));
            f.Valor(r + 1, 17, data(e.DtFGTS));
            const QString serie = PegaCampo(e.CTPS, 2, QLatin1Char(';'));
            f.Valor(r, 27,
                    PegaCampo(e.CTPS, 1, QLatin1Char(';')) +
                        (serie.isEmpty() ? QString() : QLatin1Char('/') + serie));
            f.Valor(r, 41, QStringLiteral("6"));
            f.Valor(r, 46, valores.at(i).first);
            f.Valor(r, 63, valores.at(i).second);
            f.Valor(r, 85, e.Nome.toUpper());
            f.Valor(r, 121, data(e.DtNascimento));
            int linha = r;
            for (const TMovimentoGFIP &m : e.Movimentos) {
                f.Valor(linha, 85, e.Nome);
                f.Valor(linha, 109, data(m.Data));
                f.Valor(linha, 117, m.Codigo);
                ++linha;
            }
            r = linha + 2;
        }

        // the totals: on row 62 while the blocks end above it, otherwise
        // right below the last block, so no block is ever written over
        f.Valor(22, 2, empregador);
        f.Valor(22, 19, empregado);
        f.Valor(22, 37, gilrat);
        f.Valor(22, 96, somaPrevidencia);
        const int totais = std::max(LINHA_TOTAIS_GFIP, r + 1);
        f.Secao(totais - 1, 2, QStringLiteral("TOTAIS"));
        f.Rotulo(totais - 1, 46, QStringLiteral("REMUNERAÇÃO"));
        f.Rotulo(totais - 1, 63, QStringLiteral("13º SALÁRIO"));
        f.Rotulo(totais - 1, 87, QStringLiteral("BASE DE CÁLCULO"));
        f.Rotulo(totais - 1, 114, QStringLiteral("DEPÓSITO (8%)"));
        f.Valor(totais, 46, totalRemuneracao);
        f.Valor(totais, 63, totalDecimo);
        f.Valor(totais, 87, totalBase);
        f.Valor(totais, 114, deposito);
        // the compensatory deposit the DAE collects with the FGTS
        f.Rotulo(totais + 1, 87, QStringLiteral("INDENIZAÇÃO COMPENSATÓRIA (3,2%)"));
        f.Rotulo(totais + 1, 114, QStringLiteral("TOTAL DO FGTS (8% + 3,2%)"));
        f.Valor(totais + 2, 87, indenizacao);
        f.Valor(totais + 2, 114, totalFGTS);
    });
}

// ---- GRFC ----------------------------------------------------------------------------

std::optional<QString> CodigoMovimentoGRFC(const QString &motivo)
{
    const QString m = motivo.trimmed();
    static const std::pair<const char *, const char *> palavras[] = {
        {"A pedido", "J"},         {"Sem justa causa", "I4"}, {"Por justa causa", "H"},
        {"Culpa recíproca", "I2"}, {"Fim de contrato", "L"},  {"Aposentadoria", "U1"},
        {"Morte", "S2"},
    };
    for (const auto &[palavra, codigo] : palavras)
        if (m == QString::fromUtf8(palavra))
            return QString::fromLatin1(codigo);
    // "NN description": the codes of those word forms
    static const std::pair<const char *, const char *> codigos[] = {
        {"07", "J"}, {"02", "I4"}, {"01", "H"}, {"05", "I2"}, {"06", "L"}, {"10", "S2"},
    };
    if (m.size() >= 2 && m.at(0).isDigit() && m.at(1).isDigit() && (m.size() == 2 || !m.at(2).isDigit()))
        for (const auto &[prefixo, codigo] : codigos)
            if (m.startsWith(QLatin1String(prefixo)))
                return QString::fromLatin1(codigo);
    return std::nullopt;
}

TSituacaoGRFC ApuraPlanilhaGRFC(TfdmKelvaran &dm, int matricula, TPlanilhaGRFC &p)
{
    p = TPlanilhaGRFC{};
    p.Matricula = matricula;
    {
        p.DtFGTS = InicioFGTSEmpregado(dm, matricula);
        if (!p.DtFGTS.isValid())
            return TSituacaoGRFC::SemFGTS;
    }
    try {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(
                "select r.Nome, r.CEI, r.DDD, r.Telefone, r.Logradouro, r.Bairro, r.Cidade, r.Estado, "
                "r.CEP, e.Nome, e.NIT, e.PIS_PASEP, e.Dt_Admissao, e.CTPS, e.Dt_Nascimento "
                "from Empregdr r join Empregad e on e.Codigo = r.Codigo where e.Matricula = ?"),
            {matricula});
        if (!q.next())
            throw EKelvaran(QString());
        p.NomeEmpregador = texto(q, 0);
        p.CEI = texto(q, 1);
        p.DDD = texto(q, 2);
        p.Telefone = texto(q, 3);
        p.Logradouro = texto(q, 4);
        p.Bairro = texto(q, 5);
        p.Cidade = texto(q, 6);
        p.Estado = texto(q, 7);
        p.CEP = texto(q, 8);
        p.Nome = texto(q, 9);
        p.PIS = texto(q, 11).trimmed().isEmpty() ? texto(q, 10) : texto(q, 11);
        p.DtAdmissao = DataDeValor(q.value(12));
        p.CTPS = texto(q, 13);
        p.DtNascimento = DataDeValor(q.value(14));
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar dados empregador/empregado!"));
    }
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select Dt_Rescisao, Motivo, Dt_Aviso, Vlr_13SalInd, FGTS_Saldo, FGTS_Multa from Rescisao "
                       "where Matricula = ? and Dt_Rescisao is not null order by Dt_Rescisao desc"),
        {matricula});
    if (!q.next() || !DataDeValor(q.value(0)).isValid())
        return TSituacaoGRFC::SemRescisao;
    p.DtRescisao = DataDeValor(q.value(0));
    p.Motivo = texto(q, 1);
    p.Aviso = DataDeValor(q.value(2)).isValid() ? QStringLiteral("1") : QStringLiteral("2");
    const double decimoAviso = numero(q, 3);
    p.FGTSSaldo = numero(q, 4);
    p.FGTSMulta = numero(q, 5);
    q.finish();
    // the bases the termination's deposits were computed on (absences and
    // lateness off, the 13th salary with its averages) and the deposits,
    // as its collection rows hold them
    const TDeclaracaoRescisao d = DeclaracaoRescisao(
        FGTSRescisaoMes(dm, matricula, p.DtRescisao.year(), p.DtRescisao.month()), decimoAviso);
    p.MesAnterior = d.MesAnterior;
    p.MesRescisao = d.MesRescisao;
    p.AvisoPrevio = d.AvisoIndenizado;
    p.FGTSMesAnterior = d.FGTSMesAnterior;
    p.FGTSMesRescisao = d.FGTSMesRescisao;
    p.FGTSVerbas = d.FGTSAviso;
    if (const auto codigo = CodigoMovimentoGRFC(p.Motivo)) {
        p.Movimentacao = *codigo;
    } else {
        p.Avisos << QStringLiteral("O motivo da rescisão \"%1\" não tem código de movimentação: "
                                   "o código ficou em branco na planilha.")
                        .arg(p.Motivo.trimmed());
    }
    return TSituacaoGRFC::Pronta;
}

QString NomePlanilhaGRFC(const QString &matricula, const QString &empregado)
{
    return NomeArquivoDados({QStringLiteral("grfc"), TituloArquivoPessoa(matricula, empregado)}) +
           QStringLiteral(".xlsx");
}

void GravaPlanilhaGRFC(const QString &arquivo, const TPlanilhaGRFC &p)
{
    try {
        const QString mesAnterior = [&] {
            ExigeFinito(p.MesAnterior, QStringLiteral("mês anterior"));
            return FloatTexto(Arredonda(p.MesAnterior, 2), 2);
        }();
        const double mesRescisao = Arredonda(p.MesRescisao, 2);
        const double aviso = Arredonda(p.AvisoPrevio, 2);
        const double saldo = Arredonda(p.FGTSSaldo, 2);
        const QString base[] = {
            valor(mesRescisao, QStringLiteral("mês da rescisão")),
            valor(aviso, QStringLiteral("aviso prévio")),
            valor(saldo, QStringLiteral("saldo do FGTS")),
            valor(Arredonda(p.MesAnterior, 2) + mesRescisao + aviso + saldo, QStringLiteral("total")),
        };
        const double fgts[] = {Arredonda(p.FGTSMesAnterior, 2), Arredonda(p.FGTSMesRescisao, 2),
                               Arredonda(p.FGTSVerbas, 2), Arredonda(p.FGTSMulta, 2)};
        const QString depositos[] = {
            valor(fgts[0], QStringLiteral("FGTS do mês anterior")),
            valor(fgts[1], QStringLiteral("FGTS do mês da rescisão")),
            valor(fgts[2], QStringLiteral("FGTS sobre as verbas")),
            valor(fgts[3], QStringLiteral("multa do FGTS")),
            valor(fgts[0] + fgts[1] + fgts[2] + fgts[3], QStringLiteral("total do FGTS")),
        };

        GravaLivro(arquivo, "GRFC", [&](TFolha &f, lxw_worksheet *folha) {
            Pagina(folha, 70, 2.2, false);
            f.Titulo("B1", QStringLiteral("GRFC - GUIA DE RECOLHIMENTO RESCISÓRIO DO FGTS"));
            f.Rotulo("B2", QStringLiteral("E DA CONTRIBUIÇÃO SOCIAL"));
            f.Secao("B8", QStringLiteral("EMPREGADOR"));
            f.Rotulo("B9", QStringLiteral("NOME / RAZÃO SOCIAL"));
            f.Rotulo("B13", QStringLiteral("CEI"));
            f.Rotulo("AO13", QStringLiteral("DDD"));
            f.Rotulo("AS13", QStringLiteral("TELEFONE"));
            f.Rotulo("B17", QStringLiteral("ENDEREÇO"));
            f.Rotulo("B22", QStringLiteral("BAIRRO"));
            f.Rotulo("Y22", QStringLiteral("MUNICÍPIO"));
            f.Rotulo("BB22", QStringLiteral("UF"));
            f.Rotulo("BH22", QStringLiteral("CEP"));
            f.Rotulo("B30", QStringLiteral("FPAS"));
            f.Rotulo("J30", QStringLiteral("SIMPLES"));
            f.Rotulo("R30", QStringLiteral("CNAE"));
            f.Secao("B37", QStringLiteral("TRABALHADOR"));
            f.Rotulo("B38", QStringLiteral("NOME DO TRABALHADOR"));
            f.Rotulo("B42", QStringLiteral("PIS/PASEP/NIT"));
            f.Rotulo("R42", QStringLiteral("ADMISSÃO"));
            f.Rotulo("AC42", QStringLiteral("CAT."));
            f.Rotulo("AG42", QStringLiteral("MOVIMENTAÇÃO"));
            f.Rotulo("AQ42", QStringLiteral("CÓD."));
            f.Rotulo("AU42", QStringLiteral("AVISO PRÉVIO"));
            f.Rotulo("B47", QStringLiteral("NASCIMENTO"));
            f.Rotulo("R47", QStringLiteral("CTPS"));
            f.Rotulo("AP47", QStringLiteral("OPÇÃO PELO FGTS"));
            f.Secao("B55", QStringLiteral("REMUNERAÇÃO"));
            f.Rotulo("B56", QStringLiteral("MÊS ANTERIOR"));
            f.Rotulo("Q56", QStringLiteral("MÊS DA RESCISÃO"));
            f.Rotulo("AF56", QStringLiteral("AVISO PRÉVIO"));
            f.Rotulo("AU56", QStringLiteral("SALDO PARA A MULTA"));
            f.Rotulo("BJ56", QStringLiteral("TOTAL"));
            f.Secao("B66", QStringLiteral("DEPÓSITOS DO FGTS"));
            f.Rotulo("B67", QStringLiteral("MÊS ANTERIOR"));
            f.Rotulo("Q67", QStringLiteral("MÊS DA RESCISÃO"));
            f.Rotulo("AF67", QStringLiteral("SOBRE AS VERBAS"));
            f.Rotulo("AU67", QStringLiteral("MULTA RESCISÓRIA"));
            f.Rotulo("BJ67", QStringLiteral("TOTAL"));

            f.Valor("B10", p.NomeEmpregador);
            f.Valor("B14", p.CEI);
            f.Valor("AO14", p.DDD);
            f.Valor("AS14", p.Telefone);
            f.Valor("B18", p.Logradouro);
            f.Valor("B23", p.Bairro);
            f.Valor("Y23", p.Cidade);
            f.Valor("BB23", p.Estado);
            f.Valor("BH23", p.CEP);
            f.Valor("B31", QStringLiteral("868"));
            f.Valor("J31", QStringLiteral("1"));
            f.Valor("R31", QStringLiteral("9700500"));
            f.Valor("B39", p.Nome);
            f.Valor("B43", p.PIS);
            f.Valor("R43", data(p.DtAdmissao));
            f.Valor("AC43", QStringLiteral("6"));
            f.Valor("AG43", data(p.DtRescisao));
            f.Valor("AQ43", p.Movimentacao);
            f.Valor("AU43", p.Aviso);
            f.Valor("B48", data(p.DtNascimento));
            f.Valor("R48", p.CTPS);
            f.Valor("AP48", data(p.DtFGTS));
            f.Valor("B57", mesAnterior);
            f.Valor("Q57", base[0]);
            f.Valor("AF57", base[1]);
            f.Valor("AU57", base[2]);
            f.Valor("BJ57", base[3]);
            f.Valor("B68", depositos[0]);
            f.Valor("Q68", depositos[1]);
            f.Valor("AF68", depositos[2]);
            f.Valor("AU68", depositos[3]);
            f.Valor("BJ68", depositos[4]);
        });
    } catch (const EKelvaran &e) {
        throw EKelvaran(QStringLiteral("Erro ao montar planilha!\n") + e.Mensagem());
    }
}
