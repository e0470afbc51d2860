// The one-page documents of the employment relationship: the employment
// contract, the vacation notice, the employee's requests and declarations,
// the employer's letters and four receipts. Each method starts from an empty
// parameter map, reads its rows (every value bound), composes its texts with
// CR LF between lines into report parameters, names its file and hands over
// to the output routing; the layouts (kvLayoutCartas.cpp) only place what
// they are given. A row that is not found (employee, vacation, movement)
// produces nothing and gives "".
#include "reports/kvCartas.h"
#include "data/kvConsulta.h"
#include "reports/udmRave.h"

#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/uContratoTrabalho.h"
#include "rules/uRegrasComum.h"

#include <QLocale>
#include <QRegularExpression>

using namespace kvcartas;

namespace {

// "%10.2m": the amount in reais, right-aligned in ten characters.
QString Moeda(double valor)
{
    return (QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2))
        .rightJustified(10);
}

// The amount in words in proper case ("Mil e Quinhentos Reais").
QString Extenso(double valor)
{
    return NomeProprio(ValorExtenso(valor));
}

QString Emissao(const QString &DtEmissao)
{
    return DtEmissao.trimmed().isEmpty() ? QString() : QStringLiteral("Emissão: ") + DtEmissao;
}

QString Polegar(bool SemPolegar)
{
    return SemPolegar ? QStringLiteral(" ") : TfdmRave::GetMascaraPolegar();
}

// The file-name token of an employee: his matrícula and his name.
QString Token(const QString &matricula, const QString &nome)
{
    return TituloArquivoPessoa(matricula, nome);
}

QString Texto(const TConsultaBanco &q, const QString &coluna)
{
    return q.value(coluna).toString().trimmed();
}

QString DataCampo(const TConsultaBanco &q, const QString &coluna)
{
    return DataTexto(DataDeValor(q.value(coluna)));
}

// How a field of a query is shown by the layouts.
enum class TExibe { Texto, Data, CPF, CEP, Valor, Percentual, Numero };

struct TCampoExposto
{
    const char *Nome;
    TExibe Exibe = TExibe::Texto;
};

// Hands the fields of the current row to the report under the connection's name.
void ExpoeCampos(TfdmRave &m, const QString &conexao, const TConsultaBanco &q, std::initializer_list<TCampoExposto> campos)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const TCampoExposto &c : campos) {
        const QString nome = QLatin1String(c.Nome);
        const QVariant v = q.value(nome);
        QString t;
        switch (c.Exibe) {
        case TExibe::Texto:
            t = v.toString().trimmed();
            break;
        case TExibe::Data:
            t = DataTexto(DataDeValor(v));
            break;
        case TExibe::CPF:
            t = TextoCPF(v.toString());
            break;
        case TExibe::CEP: {
            const QString cep = v.toString().trimmed();
            t = cep.size() == 8 ? cep.left(5) + QLatin1Char('-') + cep.mid(5) : cep;
            break;
        }
        case TExibe::Valor:
            t = br.toString(NumeroDeValor(v), 'f', 2);
            break;
        case TExibe::Percentual:
            t = FloatTexto(NumeroDeValor(v), 2);
            break;
        case TExibe::Numero:
            t = v.isNull() ? QString() : TextoDeValor(v);
            break;
        }
        m.SetParam(Campo(conexao, nome), t);
    }
}

// A document of an employee and the employer found no row: when the
// employee exists, the employer's row is missing, and the user is told so
// (EKelvaran); an employee that does not exist returns (nothing to say here:
// the screens check the number first).
void SemEmpregadorDizPorque(TfdmKelvaran &dm, int matricula)
{
    TConsultaBanco e = dm.Executa(QStringLiteral("select Nome, Codigo from Empregad where Matricula = ?"), {matricula});
    if (!e.next())
        return;
    throw EKelvaran(QStringLiteral("O empregador (código %1) do empregado %2 - %3 não está registrado! "
                                   "Documento não emitido.")
                        .arg(Texto(e, QStringLiteral("Codigo")), QString::number(matricula),
                             Texto(e, QStringLiteral("Nome"))));
}

// The employee-and-employer row the eight letters work from.
struct TEmpregadoCarta
{
    QString Nome, CPF, CTPS, Admissao, Demissao, Funcao, Sexo, NomeEmpregador, CPFEmpregador;
};

// "CTPS " and the work booklet as a sentence of a letter names it: number,
// series and UF apart ("CTPS 1234567 - 00012 - SP").
QString CarteiraNoTexto(const QString &ctps)
{
    return QStringLiteral("CTPS ") + QString(ctps).trimmed().replace(QLatin1Char(';'), QStringLiteral(" - "));
}

std::optional<TEmpregadoCarta> LeEmpregadoCarta(TfdmKelvaran &dm, const QString &Matricula)
{
    const std::optional<int> matricula = Inteiro(Matricula);
    if (!matricula)
        return std::nullopt;
    TConsultaBanco q = dm.Executa(TfdmRave::GetQryEmpregado(QString::number(*matricula)), {*matricula});
    if (!q.next()) {
        SemEmpregadorDizPorque(dm, *matricula);
        return std::nullopt;
    }
    return TEmpregadoCarta{Texto(q, QStringLiteral("Nome_Empregado")),
                           Texto(q, QStringLiteral("CPF_Empregado")),
                           Texto(q, QStringLiteral("CTPS")),
                           DataCampo(q, QStringLiteral("Dt_Admissao")),
                           DataCampo(q, QStringLiteral("Dt_Demissao")),
                           Texto(q, QStringLiteral("Funcao")),
                           Texto(q, QStringLiteral("Sexo")),
                           Texto(q, QStringLiteral("Nome_Empregador")),
                           Texto(q, QStringLiteral("CPF_Empregador"))};
}

QString ParamCPF(const QString &cpf)
{
    return QStringLiteral("CPF: ") + TextoCPF(cpf);
}

// The default name, made of these parts, when `Arquivo` is blank.
QString ArquivoOuPadrao(const QString &Arquivo, const QStringList &partes)
{
    return Arquivo.trimmed().isEmpty() ? glbPastaDocumentos + NomeArquivoDados(partes) : Arquivo;
}

// Line breaks of a text typed in a box as CR LF.
QString QuebrasCRLF(const QString &texto)
{
    static const QRegularExpression quebra(QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    return texto.split(quebra).join(CRLF);
}

} // namespace

// ---- employment contract ------------------------------------------------------------

QString TfdmRave::ContratoTrabalho(const QString &Matricula, const QString &Arquivo, bool SalarioAdmissao,
                                   bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ContratoTrabalho"));
    TfdmKelvaran &dm = *DataModule();
    const std::optional<int> matricula = Inteiro(Matricula);
    if (!matricula)
        return QString();
    TConsultaBanco q = dm.Executa(
        QStringLiteral(
            "select e.Matricula, e.Codigo, e.Nome, e.Dt_Nascimento, e.Sexo, e.Est_Civil, e.Logradouro, e.Bairro,"
            " e.Cidade, e.Estado, e.CEP, e.Telefone, e.CTPS, e.CPF, e.Dt_Admissao, e.Dep_IR, e.Salario,"
            " e.Dt_Demissao, e.Aliq_ValeTrans, e.Aliq_Alimentac, e.Aliq_Moradia,"
            " p.Codigo as Codigo_1, p.CPF as CPF_1, p.Nome as Nome_1, p.Est_Civil as Est_Civil_1, p.Sexo as Sexo_1,"
            " p.Logradouro as Logradouro_1, p.Bairro as Bairro_1, p.Cidade as Cidade_1, p.Estado as Estado_1,"
            " p.CEP as CEP_1, p.Telefone as Telefone_1, p.Email, e.NIT, e.Prazo_Contrato, e.Funcao, e.Dt_FGTS,"
            " e.Dt_Fim_Contr, p.DDD, p.CEI, e.Prazo_Prorrogacao, e.Dt_Fim_Prorrogacao, e.Carga_Horaria_Semanal,"
            " e.Dia_Repouso_Remunerado"
            " from Empregad e, Empregdr p"
            " where e.Codigo = p.Codigo and e.Matricula = ?"),
        {*matricula});
    if (!q.next()) {
        SemEmpregadorDizPorque(dm, *matricula);
        return QString();
    }
    const QString conexao = QStringLiteral("RvContratoTrabalho");
    ExpoeCampos(*this, conexao, q,
                {{"Matricula", TExibe::Numero}, {"Codigo", TExibe::Numero}, {"Nome"}, {"Dt_Nascimento", TExibe::Data},
                 {"Sexo"}, {"Est_Civil"}, {"Logradouro"}, {"Bairro"}, {"Cidade"}, {"Estado"}, {"CEP", TExibe::CEP},
                 {"Telefone"}, {"CTPS"}, {"CPF", TExibe::CPF}, {"Dt_Admissao", TExibe::Data},
                 {"Dep_IR", TExibe::Numero}, {"Salario", TExibe::Valor}, {"Dt_Demissao", TExibe::Data},
                 {"Aliq_ValeTrans", TExibe::Percentual}, {"Aliq_Alimentac", TExibe::Percentual},
                 {"Aliq_Moradia", TExibe::Percentual}, {"Codigo_1", TExibe::Numero}, {"CPF_1", TExibe::CPF},
                 {"Nome_1"}, {"Est_Civil_1"}, {"Sexo_1"}, {"Logradouro_1"}, {"Bairro_1"}, {"Cidade_1"}, {"Estado_1"},
                 {"CEP_1", TExibe::CEP}, {"Telefone_1"}, {"Email"}, {"NIT"}, {"Prazo_Contrato", TExibe::Numero},
                 {"Funcao"}, {"Dt_FGTS", TExibe::Data}, {"Dt_Fim_Contr", TExibe::Data}, {"DDD"}, {"CEI"},
                 {"Prazo_Prorrogacao", TExibe::Numero}, {"Dt_Fim_Prorrogacao", TExibe::Data},
                 {"Carga_Horaria_Semanal", TExibe::Numero}, {"Dia_Repouso_Remunerado"}});

    // term, rest day, weekly hours and salary as the adjustable contract has them
    const TDadosContrato d = LeDadosContrato(dm, *matricula, SalarioAdmissao);
    const QString texto =
        QStringLiteral("Pelo presente instrumento particular, as pessoas acima qualificadas, doravante designadas "
                       "EMPREGADOR e EMPREGADO, celebram Contrato Individual de Trabalho, conforme cláusulas e "
                       "condições abaixo descritas: ") +
        CRLF + CRLF + QStringLiteral("1 - O EMPREGADO trabalhará para o EMPREGADOR, na função de ") + d.Funcao +
        QStringLiteral(", desempenhando as tarefas que vierem a ser objeto de ordens verbais ou escritas, segundo as "
                       "necessidades do EMPREGADOR, desde que compatíveis com as suas atribuições. ") +
        CRLF + CRLF +
        QStringLiteral("2 - EMPREGADOR e EMPREGADO deverão tratar-se com urbanidade, respeitando a honra e a "
                       "integridade física de cada um.") +
        CRLF + CRLF +
        QStringLiteral("3 - Além dos direitos assegurados em lei, o EMPREGADOR pagará pelos serviços prestados, até "
                       "o quinto dia útil do mês subseqüente ao mês trabalhado, a importância abaixo especificada:") +
        CRLF + CRLF + Moeda(d.Salario) + QStringLiteral(" (") + Extenso(d.Salario) + QStringLiteral(")") + CRLF +
        CRLF +
        QStringLiteral("4 - Além dos descontos previstos em lei, o EMPREGADOR poderá descontar as importâncias por "
                       "danos causados pelo EMPREGADO e, ainda, as importâncias relativas a:") +
        CRLF + CRLF + QStringLiteral("Vale-transporte: ") + FormataN(d.AliqValeTrans, 5, 2) +
        QStringLiteral("% do salário ") + CRLF + QStringLiteral("Moradia: ") + FormataN(d.AliqMoradia, 5, 2) +
        QStringLiteral("% do salário ") + CRLF + CRLF +
        QStringLiteral("5 - O EMPREGADO terá direito a repouso semanal remunerado, que será gozado ") +
        FraseRepouso(d.DiaRepouso) +
        QStringLiteral(", bem como a feriados civis e religiosos, nos termos da Lei 605/49.") + CRLF + CRLF +
        QStringLiteral("6 - O EMPREGADO está ciente de que a jornada de trabalho será de ") + d.CargaHoraria +
        QStringLiteral(" horas semanais. Também está ciente que as horas extras (no máximo 2 por dia) serão "
                       "remuneradas com acréscimo de 50%, se realizadas até as 22 horas e acrescidas de mais 20%, "
                       "se realizadas entre as 22h de um dia e as 5h do dia seguinte.") +
        CRLF + CRLF + QStringLiteral("7 - ") + FrasePrazo(d) + CRLF + CRLF +
        QStringLiteral("Estando assim contratados, assinam o presente instrumento, em duas vias.") + CRLF + CRLF +
        CRLF + d.Empregador.Cidade + QStringLiteral("/") + d.Empregador.Estado + QStringLiteral(", ") +
        DataExtenso(d.Admissao);
    SetParam(QStringLiteral("pTexto"), texto);
    SetParam(QStringLiteral("pTitulo"),
             d.Prazo == 0          ? QStringLiteral("CONTRATO DE TRABALHO POR PRAZO INDETERMINADO")
             : d.Prorrogacao != 0 ? QStringLiteral("CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA - PRORROGAÇÃO")
                                  : QStringLiteral("CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA"));
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));

    const QString arquivo = ArquivoOuPadrao(Arquivo, {QStringLiteral("Contrato_Trabalho"), Token(Matricula, d.Empregado.Nome)});
    // a PDF is only written: no preview and no printing
    if (GerarPDF)
        return PrintPreview3(arquivo);
    return PrintPreview(false, false, Visualizar, Imprimir, QStringLiteral("Contrato de Trabalho"), arquivo, Copias);
}

// ---- receipts ---------------------------------------------------------------------------

QString TfdmRave::ReciboValeTransporte(const QString &Matricula, const QString &Ano, const QString &Mes,
                                       const QString &DtEmissao, const QString &Arquivo, const QString &Mensagem,
                                       bool SemPolegar, bool SoQuantidade, bool GerarPDF, bool GerarHTML,
                                       bool Visualizar, bool Imprimir, int Quantidade, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ReciboValeTransporte"));
    const QDate d1 = kvregras::PrimeiroDiaRef(Ano, Mes);
    const QDate d2 = UltimoDiaMes(d1);
    TfdmKelvaran &dm = *DataModule();
    const std::optional<int> matricula = Inteiro(Matricula);
    if (!matricula)
        return QString();
    // the employee must exist; without him there is no employer to look for
    TConsultaBanco e = dm.Executa(QStringLiteral("select Nome, CTPS, Codigo from Empregad where Matricula = ?"),
                             {*matricula});
    if (!e.next())
        return QString();
    const QString nome = Texto(e, QStringLiteral("Nome"));
    const QString ctps = Texto(e, QStringLiteral("CTPS"));
    QString empregador, cpfEmpregador;
    if (!e.value(QStringLiteral("Codigo")).isNull()) {
        TConsultaBanco p = dm.Executa(QStringLiteral("select Nome, CPF from Empregdr where Codigo = ?"),
                                 {e.value(QStringLiteral("Codigo"))});
        if (p.next()) {
            empregador = Texto(p, QStringLiteral("Nome"));
            cpfEmpregador = Texto(p, QStringLiteral("CPF"));
        }
    }
    double valor = 0, qtd = 0;
    TConsultaBanco v = dm.Executa(QStringLiteral("select sum(Valor) as Valor_Vale_Transporte,"
                                            " sum(Quantidade) as Qtd_Vale_Transporte from Val_Tran"
                                            " where Data >= ? and Data <= ? and Matricula = ? group by Matricula"),
                             {d1, d2, *matricula});
    while (v.next()) {
        valor += NumeroDeValor(v.value(0));
        qtd += NumeroDeValor(v.value(1));
    }

    int k = Quantidade;
    if (Quantidade == 0 && !SoQuantidade)
        k = qRound(qtd);
    if (k == -1)
        k = 0;
    SetParam(QStringLiteral("pEmpregador"), empregador);
    SetParam(QStringLiteral("pCPF"), TextoCPF(cpfEmpregador));
    SetParam(QStringLiteral("pCTPS"), ctps);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pMes"), NomeMes(d1.month()));
    SetParam(QStringLiteral("pEmpregado"), nome);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString valorTexto = Moeda(valor).trimmed();
    QString valorQuantidade, valorExtenso, mensagem;
    if (SoQuantidade) {
        valorQuantidade = QStringLiteral("Quantidade: ") + QString::number(k);
        mensagem = QStringLiteral("Recebi a quantidade de vale-transporte acima descrita, relativa ao mês em referência.");
    } else if (k != 0) {
        valorQuantidade = QStringLiteral("Quantidade: ") + QString::number(k) + QStringLiteral("    Valor: ") + valorTexto;
        valorExtenso = Extenso(valor) + QStringLiteral("***");
        mensagem = QStringLiteral("Recebi a quantidade e o valor de vale-transporte acima, relativos ao mês em referência.");
    } else {
        valorQuantidade = QStringLiteral("Valor: ") + valorTexto;
        valorExtenso = Extenso(valor) + QStringLiteral("***");
        mensagem = QStringLiteral("Recebi o valor acima descrito, relativo a vale-transporte do mês em referência.");
    }
    SetParam(QStringLiteral("pValorQuantidade"), valorQuantidade);
    SetParam(QStringLiteral("pValorExtenso"), valorExtenso);
    SetParam(QStringLiteral("pMensagem"), Mensagem.isEmpty() ? mensagem : Mensagem);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));

    const QString arquivo =
        ArquivoOuPadrao(Arquivo, {QString::number(d1.year()), ZerosEsquerda(d1.month(), 2),
                                  QStringLiteral("Vale_Transporte"), Token(Matricula, nome)});
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Recibo de Vale-transporte"), arquivo,
                        Copias);
}

QString TfdmRave::ReciboAdiantamentoDesconto(const QString &Matricula, const QString &Data, const QString &Numero,
                                             const QString &Categoria, const QString &DtEmissao,
                                             const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                                             bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ReciboAdiantamentoDesconto"));
    TfdmKelvaran &dm = *DataModule();
    const std::optional<int> matricula = Inteiro(Matricula);
    const std::optional<int> numero = Inteiro(Numero);
    const QDate data = LeData(Data);
    if (!matricula || !numero || !data.isValid())
        return QString();
    // a category longer than the column is in no row (a server refuses to
    // compare it, where it would fail the read)
    if (const TColunaEsquema *c = ColunaEsquema(QStringLiteral("Reg_Finc"), QStringLiteral("Categoria"));
        c && c->Tamanho > 0 && Categoria.size() > c->Tamanho)
        return QString();
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select f.Data, f.Numero, f.Matricula, f.Valor, f.Categoria, f.Descricao, e.Nome, e.CTPS,"
                       " p.Nome as Nome_1, p.CPF"
                       " from Reg_Finc f, Empregad e, Empregdr p"
                       " where f.Matricula = e.Matricula and e.Codigo = p.Codigo and e.Matricula = ?"
                       " and f.Data = ? and f.Numero = ? and f.Categoria = ?"),
        {*matricula, data, *numero, Categoria});
    if (!q.next())
        return QString();
    ExpoeCampos(*this, QStringLiteral("RvAdiantamentoDesconto"), q,
                {{"Data", TExibe::Data}, {"Numero", TExibe::Numero}, {"Matricula", TExibe::Numero},
                 {"Valor", TExibe::Valor}, {"Categoria"}, {"Descricao"}, {"Nome"}, {"CTPS"}, {"Nome_1"},
                 {"CPF", TExibe::CPF}});
    const bool credito = Categoria == QLatin1String("C");
    const QString titulo = credito ? QStringLiteral("RECIBO DE CRÉDITO") : QStringLiteral("RECIBO DE DÉBITO");
    SetParam(QStringLiteral("pTitulo"), titulo);
    SetParam(QStringLiteral("pDiscriminacao"),
             credito ? QStringLiteral("Discriminação do Crédito") : QStringLiteral("Discriminação do Débito"));
    SetParam(QStringLiteral("pFechamento"),
             credito ? QStringLiteral("Recebi o valor acima discriminado, ao qual dou plena quitação.")
                     : QStringLiteral("Reconheço o valor do débito acima discriminado e autorizo o desconto."));
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    SetParam(QStringLiteral("pValorExtenso"),
             QStringLiteral("***") + Extenso(NumeroDeValor(q.value(QStringLiteral("Valor")))) + QStringLiteral("***"));
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));

    // the date as read (the text typed holds separators)
    const QString arquivo =
        ArquivoOuPadrao(Arquivo, {data.toString(QStringLiteral("dd_MM_yyyy")), QString::number(*numero),
                                  QStringLiteral("Adiantamento_Desconto"), Token(Matricula, Texto(q, QStringLiteral("Nome")))});
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, titulo, arquivo, Copias);
}

// ---- vacation notice ---------------------------------------------------------------------

QString TfdmRave::NotificacaoFerias(const QString &Matricula, const QString &Ano, const QString &Mes,
                                    const QString &Fracao, const QString &DtEmissao, const QString &Arquivo,
                                    bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("NotificacaoFerias"));
    TfdmKelvaran &dm = *DataModule();
    const std::optional<int> matricula = Inteiro(Matricula), ano = Inteiro(Ano), mes = Inteiro(Mes),
                             fracao = Inteiro(Fracao);
    if (!matricula || !ano || !mes || !fracao)
        return QString();
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select F.Matricula, F.Ano, F.Mes, F.Dt_Ini_Ferias, F.Dt_Fim_Ferias, F.Dt_Ini_Aquisic,"
                       " F.Dt_Fim_Aquisic, E.Nome, E.CTPS, P.Nome as Nome_1, P.CPF"
                       " from Ferias F, Empregad E, Empregdr P"
                       " where F.Matricula = E.Matricula and E.Matricula = ? and E.Codigo = P.Codigo"
                       " and F.Ano = ? and F.Mes = ? and F.Fracao = ?"),
        {*matricula, *ano, *mes, *fracao});
    if (!q.next())
        return QString();
    ExpoeCampos(*this, QStringLiteral("RvNotificacaoFerias"), q,
                {{"Matricula", TExibe::Numero}, {"Ano", TExibe::Numero}, {"Mes", TExibe::Numero},
                 {"Dt_Ini_Ferias", TExibe::Data}, {"Dt_Fim_Ferias", TExibe::Data}, {"Dt_Ini_Aquisic", TExibe::Data},
                 {"Dt_Fim_Aquisic", TExibe::Data}, {"Nome"}, {"Nome_1"}, {"CPF", TExibe::CPF}, {"CTPS"}});
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    SetParam(QStringLiteral("pPeriodoAquisitivo"), DataCampo(q, QStringLiteral("Dt_Ini_Aquisic")) + QStringLiteral(" a ") +
                                                       DataCampo(q, QStringLiteral("Dt_Fim_Aquisic")) +
                                                       QStringLiteral("."));
    SetParam(QStringLiteral("pRetornoFerias"),
             QStringLiteral("Informo que V.Sa. deverá retornar ao trabalho no dia ") +
                 DataTexto(DataDeValor(q.value(QStringLiteral("Dt_Fim_Ferias"))).addDays(1)) + QStringLiteral("."));

    const QString arquivo = ArquivoOuPadrao(Arquivo, {QString::number(*ano), ZerosEsquerda(*mes, 2),
                                                      QStringLiteral("Notificacao_Ferias"),
                                                      Token(Matricula, Texto(q, QStringLiteral("Nome")))});
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Notificação de Férias"), arquivo,
                        Copias);
}

// ---- the eight letters on the employee and his employer ---------------------------------

QString TfdmRave::SolicitacaoAbonoPecuniario(const QString &Matricula, const QString &LocalData,
                                             const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                                             bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("SolicitacaoAbonoPecuniario"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    SetParam(QStringLiteral("pParagrafo"),
             QStringLiteral("Solicito, nos termos do Art. 143 da CLT, a conversão de 1/3 do meu período aquisitivo "
                            "de férias ") +
                 CRLF + QStringLiteral("em abono pecuniário."));
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregado"), e->Nome);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPF));
    SetParam(QStringLiteral("pCTPS"), QStringLiteral("CTPS: ") + e->CTPS);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Solicitação de Abono Pecuniário"),
                        ArquivoOuPadrao(Arquivo, {QStringLiteral("Solicitacao_Abono_Pecuniario"), Token(Matricula, e->Nome)}),
                        Copias);
}

QString TfdmRave::PedidoDemissao(const QString &Matricula, const QString &DtDemissao, const QString &LocalData,
                                 const QString &Arquivo, bool SemPolegar, bool DispensarAviso, bool GerarPDF,
                                 bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("PedidoDemissao"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    SetParam(QStringLiteral("pVocativo"), QStringLiteral("Senhor(a) ") + e->NomeEmpregador.toUpper() + QStringLiteral(":"));
    SetParam(QStringLiteral("pParagrafo"),
             QStringLiteral("Comunico a V.Sa. que, a partir do dia ") + DtDemissao +
                 QStringLiteral(", fica rescindido o contrato de trabalho firmado em ") + CRLF + e->Admissao +
                 QStringLiteral(".") + CRLF + CRLF +
                 (DispensarAviso ? QStringLiteral("Solicito que V.Sa. me dispense do pagamento do Aviso Prévio.")
                                 : QStringLiteral("Estou ciente de que V.Sa. poderá descontar o valor do Aviso "
                                                  "Prévio no ato da rescisão.")));
    SetParam(QStringLiteral("pEmpregado"), e->Nome);
    SetParam(QStringLiteral("pCTPS"), QStringLiteral("CTPS: ") + e->CTPS);
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregador"), e->NomeEmpregador);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPFEmpregador));
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Pedido de Demissão"),
                        ArquivoOuPadrao(Arquivo, {QStringLiteral("Pedido_Demissao"), Token(Matricula, e->Nome)}), Copias);
}

QString TfdmRave::DeclaracaoQuitacao(const QString &Matricula, const QString &LocalData, const QString &Arquivo,
                                     bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("DeclaracaoQuitacao"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    SetParam(QStringLiteral("pParagrafo"),
             QStringLiteral("Declaro, para os devidos fins, que, durante o período de ") + e->Admissao +
                 QStringLiteral(" a ") + e->Demissao + QStringLiteral(",") + CRLF +
                 QStringLiteral("em que trabalhei na residência do empregador ") + e->NomeEmpregador.toUpper() +
                 QStringLiteral(", gozei de todos") + CRLF + QStringLiteral("os repousos semanais remunerados.") +
                 CRLF + CRLF + QStringLiteral("Outrossim, declaro que, recebi todos os valores previstos em lei."));
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregado"), e->Nome);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPF));
    SetParam(QStringLiteral("pCTPS"), QStringLiteral("CTPS: ") + e->CTPS);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Declaração de Quitação"),
                        ArquivoOuPadrao(Arquivo, {QStringLiteral("Declaracao_Quitacao"), Token(Matricula, e->Nome)}), Copias);
}

QString TfdmRave::EntregaRestituicaoCTPS(const QString &Origem, const QString &Matricula, const QString &LocalData,
                                         const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                                         bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("EntregaRestituicaoCTPS"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    const QString carteira = CarteiraNoTexto(e->CTPS);
    const bool entrega = Origem == QLatin1String("Entrega");
    QString titulo;
    if (entrega) {
        titulo = QStringLiteral("COMPROVANTE DE ENTREGA DE CTPS");
        SetParam(QStringLiteral("pParagrafo"), QStringLiteral("Declaro haver recebido de ") + e->Nome.toUpper() +
                                                   QStringLiteral(", a ") + carteira + QStringLiteral(",") + CRLF +
                                                   QStringLiteral("para fazer as anotações determinadas pela "
                                                                  "legislação em vigor."));
        SetParam(QStringLiteral("pAutor"), e->NomeEmpregador);
        SetParam(QStringLiteral("pCPFAutor"), ParamCPF(e->CPFEmpregador));
        SetParam(QStringLiteral("pCTPS"), QString());
    } else {
        titulo = QStringLiteral("COMPROVANTE DE RESTITUIÇÃO DE CTPS");
        SetParam(QStringLiteral("pParagrafo"), QStringLiteral("Recebi de ") + e->NomeEmpregador.toUpper() +
                                                   QStringLiteral(", a ") + carteira + QStringLiteral(", com as") +
                                                   CRLF + QStringLiteral("devidas anotações legais."));
        SetParam(QStringLiteral("pAutor"), e->Nome);
        SetParam(QStringLiteral("pCPFAutor"), ParamCPF(e->CPF));
        SetParam(QStringLiteral("pCTPS"), QString(carteira).replace(QStringLiteral("CTPS "), QStringLiteral("CTPS: ")));
    }
    SetParam(QStringLiteral("pTitulo"), titulo);
    SetParam(QStringLiteral("pLocalData"), LocalData);
    // the employer signs the delivery receipt: no thumb print there
    if (Origem == QStringLiteral("Restituição"))
        SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, titulo,
                        ArquivoOuPadrao(Arquivo, {entrega ? QStringLiteral("Entrega_CTPS")
                                                          : QStringLiteral("Restituicao_CTPS"),
                                                  Token(Matricula, e->Nome)}),
                        Copias);
}

QString TfdmRave::SolicitacaoDesistenciaValeTransporte(const QString &Origem, const QString &Quantidade,
                                                       const QString &Motivo, const QString &Matricula,
                                                       const QString &LocalData, const QString &Arquivo,
                                                       bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir,
                                                       int Copias)
{
    SelecionaRelatorio(QStringLiteral("SolicitacaoDesistenciaValeTransporte"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    const bool solicitacao = Origem == QStringLiteral("Solicitação");
    QString titulo, paragrafo;
    if (solicitacao) {
        titulo = QStringLiteral("SOLICITAÇÃO DE VALE-TRANSPORTE");
        paragrafo =
            QStringLiteral("Eu, ") + e->Nome +
            QStringLiteral(", tendo interesse em receber Vale-transporte, e estando ciente do percentual máximo de "
                           "custeio de 6% (seis por cento), sujeito a desconto no meu salário, nos termos da Lei n. "
                           "7.418/85, declaro que:") +
            CRLF + CRLF + QStringLiteral("a) Necessito de uma quantidade diária de ") + Quantidade +
            QStringLiteral(" vales-transporte para o deslocamento residência-trabalho") + CRLF +
            QStringLiteral("e vice-versa.") + CRLF + CRLF + QStringLiteral("Declaro ainda ter total ciência de que:") +
            CRLF + CRLF +
            QStringLiteral("a) O Vale-transporte deve ser utilizado efetiva e exclusivamente para o deslocamento "
                           "residência-trabalho e vice-versa;") +
            CRLF +
            QStringLiteral("b) O uso indevido do Vale-transporte ou falsidade da presente declaração constitui falta "
                           "grave para demissão;") +
            CRLF +
            QStringLiteral("c) Devo informar ao empregador qualquer alteração que ocorra na informação acima.") +
            CRLF + CRLF + QStringLiteral("Por ser verdade, firmo a presente declaração.");
    } else {
        titulo = QStringLiteral("DESISTÊNCIA DE VALE-TRANSPORTE");
        QString motivo;
        if (Motivo == QLatin1String("Transporte"))
            motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                    "Vale-transporte em virtude de ter transporte próprio para o deslocamento da "
                                    "minha residência até o meu local de trabalho, não afetando, desta forma, o meu "
                                    "salário básico.");
        else if (Motivo == QLatin1String("Dorme"))
            motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                    "Vale-transporte, já que durmo no meu local de trabalho, não afetando, desta "
                                    "forma, o meu salário básico.");
        else if (Motivo == QLatin1String("Proximidade"))
            motivo = QStringLiteral("Pelo presente instrumento valho-me da opção de renunciar ao sistema de "
                                    "Vale-transporte tendo em vista a proximidade da minha residência e o meu local "
                                    "de trabalho, não afetando, desta forma, o meu salário básico.");
        if (!motivo.isEmpty())
            paragrafo = motivo + CRLF + CRLF +
                        QStringLiteral("Esta decisão é válida enquanto não necessitar desse recurso legal.") + CRLF +
                        CRLF +
                        QStringLiteral("A opção, que é por tempo indeterminado e retroativa à data da minha admissão, "
                                       "é a expressão da minha livre e espontânea vontade.");
    }
    SetParam(QStringLiteral("pTitulo"), titulo);
    SetParam(QStringLiteral("pParagrafo"), paragrafo);
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregado"), e->Nome);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPF));
    SetParam(QStringLiteral("pCTPS"), QStringLiteral("CTPS: ") + e->CTPS);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, titulo,
                        ArquivoOuPadrao(Arquivo, {solicitacao ? QStringLiteral("Solicitacao_ValeTransporte")
                                                              : QStringLiteral("Desistencia_ValeTransporte"),
                                                  Token(Matricula, e->Nome)}),
                        Copias);
}

namespace {

// The reference letter's paragraph, saying only what the register knows: no
// work booklet leaves out "portador(a) da CTPS", an employee still employed
// "trabalha ... desde" the admission, no function "das suas funções". The
// booklet is named as the CTPS receipts name it.
QString ParagrafoReferencia(const TEmpregadoCarta &e)
{
    QString t = QStringLiteral("Declaro que ") + e.Nome.toUpper();
    if (!e.CTPS.trimmed().isEmpty())
        t += QStringLiteral(", portador(a) da ") + CarteiraNoTexto(e.CTPS);
    if (!e.Demissao.isEmpty())
        t += QStringLiteral(", trabalhou em minha residência no período de ") + e.Admissao + QStringLiteral(" a ") +
             e.Demissao;
    else
        t += QStringLiteral(", trabalha em minha residência desde ") + e.Admissao;
    t += QStringLiteral(", tendo revelado, durante esse período, bons hábitos e boas maneiras no desempenho ");
    t += e.Funcao.trimmed().isEmpty() ? QStringLiteral("das suas funções.")
                                      : QStringLiteral("das funções de ") + e.Funcao.trimmed() + QLatin1Char('.');
    return t;
}

} // namespace

QString TfdmRave::CartaReferencia(const QString &Matricula, const QString &Destinatario, const QString &LocalData,
                                  const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("CartaReferencia"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pDestinatario"), Destinatario);
    SetParam(QStringLiteral("pParagrafo"), ParagrafoReferencia(*e));
    SetParam(QStringLiteral("pEmpregador"), e->NomeEmpregador);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPFEmpregador));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Carta de Referência"),
                        ArquivoOuPadrao(Arquivo, {QStringLiteral("Carta_Referencia"), Token(Matricula, e->Nome)}), Copias);
}

namespace {

// "Senhora", "Senhor" or "Senhor(a)" by the employee's sex.
QString FormaTratamento(const QString &sexo)
{
    const QString s = sexo.toLower();
    if (s == QLatin1String("feminino"))
        return QStringLiteral("Senhora");
    if (s == QLatin1String("masculino"))
        return QStringLiteral("Senhor");
    return QStringLiteral("Senhor(a)");
}

} // namespace

QString TfdmRave::CartaAdvertenciaSuspensao(const QString &Origem, const QString &Motivo, const QString &QtDias,
                                            const QString &DtInicio, const QString &Matricula,
                                            const QString &LocalData, const QString &Arquivo, bool SemPolegar,
                                            bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("CartaAdvertenciaSuspensao"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    const QString abertura = FormaTratamento(e->Sexo) + QStringLiteral(" ") + e->Nome.toUpper() +
                             QStringLiteral(",") + CRLF + CRLF + CRLF;
    const bool advertencia = Origem == QStringLiteral("Advertência");
    QString titulo;
    if (advertencia) {
        titulo = QStringLiteral("CARTA DE ADVERTÊNCIA");
        SetParam(QStringLiteral("pParagrafo"),
                 abertura + QStringLiteral("Vimos, pela presente, fazer a advertência descrita abaixo:") + CRLF + CRLF +
                     Motivo + CRLF + CRLF +
                     QStringLiteral("Esclarecemos que, caso a falta se repita, poderemos aplicar pena de suspensão "
                                    "de ") +
                     QtDias + QStringLiteral(" dia(s)."));
    } else {
        titulo = QStringLiteral("CARTA DE SUSPENSÃO DISCIPLINAR");
        SetParam(QStringLiteral("pParagrafo"),
                 abertura +
                     QStringLiteral("Vimos, pela presente, aplicar pena de suspensão disciplinar decorrente da falta "
                                    "abaixo descrita:") +
                     CRLF + CRLF + Motivo + CRLF + CRLF + QStringLiteral("Informamos que a suspensão será de ") +
                     QtDias + QStringLiteral(" dia(s), devendo ser cumprida a partir do dia ") + DtInicio +
                     QStringLiteral(".") + CRLF + CRLF +
                     QStringLiteral("Esclarecemos, ainda, que a reincidência de procedimentos semelhantes poderá "
                                    "configurar justa causa para a rescisão do contrato de trabalho."));
    }
    SetParam(QStringLiteral("pTitulo"), titulo);
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregador"), e->NomeEmpregador);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPFEmpregador));
    SetParam(QStringLiteral("pEmpregado"), e->Nome);
    SetParam(QStringLiteral("pCTPS"), QStringLiteral("CTPS: ") + e->CTPS);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, titulo,
                        ArquivoOuPadrao(Arquivo, {advertencia ? QStringLiteral("Carta_Advertencia")
                                                              : QStringLiteral("Carta_Suspensao_Disciplinar"),
                                                  Token(Matricula, e->Nome)}),
                        Copias);
}

QString TfdmRave::CartaRetornoTrabalho(const QString &Matricula, const QString &LocalData, const QString &Arquivo,
                                       bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("CartaRetornoTrabalho"));
    const std::optional<TEmpregadoCarta> e = LeEmpregadoCarta(*DataModule(), Matricula);
    if (!e)
        return QString();
    SetParam(QStringLiteral("pVocativo"), FormaTratamento(e->Sexo) + QStringLiteral(" ") + e->Nome + QStringLiteral(","));
    SetParam(QStringLiteral("pParagrafo"),
             QStringLiteral("Em virtude de sua ausência injustificada e continuada ao serviço e considerando que a "
                            "sua função é de extrema necessidade em nossa residência e as suas faltas têm provocado "
                            "tumulto em nossa vida familiar, vimos, por meio desta, solicitar o seu imediato "
                            "comparecimento ao trabalho para assumir as suas funções domésticas, visto que é "
                            "intolerável a situação criada por V.Sa.") +
                 CRLF + CRLF +
                 QStringLiteral("O não comparecimento significará abandono de emprego o que, desde já, nos autoriza "
                                "a contratar outra pessoa para assumir a sua função, devendo a sua demissão se dar "
                                "por justa causa.") +
                 CRLF + CRLF + QStringLiteral("Esperando suas providências, subscrevemo-nos."));
    SetParam(QStringLiteral("pLocalData"), LocalData);
    SetParam(QStringLiteral("pEmpregador"), e->NomeEmpregador);
    SetParam(QStringLiteral("pCPF"), ParamCPF(e->CPFEmpregador));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Carta Convite de Retorno ao Trabalho"),
                        ArquivoOuPadrao(Arquivo, {QStringLiteral("Carta_Convite_Retorno_Trabalho"), Token(Matricula, e->Nome)}),
                        Copias);
}

// ---- receipts typed by the user ------------------------------------------------------------

QString TfdmRave::ReciboPadrao(double Valor, const QString &Mensagem, const QString &Local, const QString &Data,
                               const QString &Emitente, const QString &Documento1, const QString &Documento2,
                               const QString &Arquivo, const QString &DtEmissao, bool SemPolegar, bool GerarPDF,
                               bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ReciboPadrao"));
    SetParam(QStringLiteral("pValor"), Moeda(Valor).trimmed());
    SetParam(QStringLiteral("pExtenso"), QStringLiteral("(") + NomeProprio(ValorPorExtenso(Valor)) + QStringLiteral(")."));
    SetParam(QStringLiteral("pParagrafo"), Mensagem);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    SetParam(QStringLiteral("pLocalData"), Local + QStringLiteral(", ") + DataExtenso(LeDataObrigatoria(Data)));
    SetParam(QStringLiteral("pEmitente"), Emitente);
    SetParam(QStringLiteral("pDocumento1"), Documento1);
    SetParam(QStringLiteral("pDocumento2"), Documento2);
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Recibo Padrão"), Arquivo, Copias);
}

QString TfdmRave::ReciboGenerico(const QString &ADe, const QString &APara, const QString &ALocal, const QString &AData,
                                 const QString &Arquivo, const QString &AReferenteA, double AValor, bool GerarPDF,
                                 bool GerarHTML, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ReciboGenerico"));
    const QString arquivo = ArquivoOuPadrao(Arquivo, {QStringLiteral("Recibo"), TituloArquivo(APara)});
    const QString valor = Moeda(AValor).trimmed();
    SetParam(QStringLiteral("pValor"), valor);
    SetParam(QStringLiteral("pReferenteA"), QStringLiteral("Recebi de ") + APara + QStringLiteral(" a importância de ") +
                                                valor + QStringLiteral(" (") + ValorPorExtenso(AValor) +
                                                QStringLiteral(") referente a: ") + CRLF + CRLF +
                                                QuebrasCRLF(AReferenteA));
    SetParam(QStringLiteral("pLocalData"), ALocal + QStringLiteral(", ") + DataExtenso(LeDataObrigatoria(AData)));
    SetParam(QStringLiteral("pDe"), ADe);
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Recibo Genérico"), arquivo, Copias);
}
