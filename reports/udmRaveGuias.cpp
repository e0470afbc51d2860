// The report methods of the collection guides (GPS, DARF) and of the yearly
// statements: the GPS payments of a year, the employer's INSS that the
// employer may deduct from income tax, and the annual pay statement. Each
// selects its report, gathers its rows into the module's query rows or
// in-memory datasets, sets the report parameters and hands over to the
// output routing. Every value reaches SQL bound.
#include "reports/udmRave.h"

#include "data/kvConfereValores.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/kvRelatorioDados.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGPS.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasRecolhimento.h"

#include <QSqlField>

using kvregras::InteiroRef;
using namespace kvreldados;

// ---- GPS -------------------------------------------------------------------------------

QString TfdmRave::EmitirGPS(const QString &Matricula, const QString &Ano, const QString &Mes,
                            const QString &Vencimento, const QString &Codigo, const QString &Arquivo,
                            double Valor, double SalarioFamilia, double Multa, bool GerarPDF, bool GerarHTML,
                            bool Visualizar, bool Imprimir, int Copias)
{
    LeConfiguracoes();
    SelecionaRelatorio(glbGPSCores == QLatin1String("S") ? QStringLiteral("GPS_cores")
                                                         : QStringLiteral("GPS"));
    const double liquido = Valor - SalarioFamilia;
    QString nome, logradouro, bairro, cepCidadeEstado, telefone, competencia, empregador, identificador;
    QString vlrINSS, multa, total;
    QString arquivo = Arquivo;
    if (!Matricula.trimmed().isEmpty()) {
        TConsultaBanco q = DataModule()->Executa(
            QStringLiteral(
                "select A.Nome, A.Logradouro, A.Bairro, A.Cidade, A.Estado, A.CEP, A.Telefone, A.NIT,"
                " A.PIS_PASEP, B.Nome as No_Empregador from Empregad A, Empregdr B"
                " where A.Matricula = ? and A.Codigo = B.Codigo"),
            {InteiroRef(Matricula)});
        const QList<QSqlRecord> linhas = Registros(q);
        if (!linhas.isEmpty()) {
            const QSqlRecord &r = linhas.first();
            nome = Texto(r, "Nome");
            logradouro = Texto(r, "Logradouro");
            bairro = Texto(r, "Bairro");
            telefone = Texto(r, "Telefone");
            cepCidadeEstado = FormataMascara(Texto(r, "CEP"), QStringLiteral("CEP")) + QLatin1Char(' ') +
                              Texto(r, "Cidade") + QLatin1Char('/') + Texto(r, "Estado");
            competencia = ZerosEsquerda(InteiroRef(Mes), 2) + QLatin1Char('/') + Ano;
            empregador = Texto(r, "No_Empregador");
            identificador = Texto(r, "NIT").isEmpty() ? Texto(r, "PIS_PASEP") : Texto(r, "NIT");
            if (liquido > 0)
                vlrINSS = N10(liquido);
            if (Multa > 0)
                multa = N10(Multa);
            // the total is the sum of the two boxes as printed
            if (liquido > 0)
                total = N10(ValorImpresso(liquido) + (Multa > 0 ? ValorImpresso(Multa) : 0));
            if (arquivo.isEmpty())
                arquivo = glbPastaDocumentos + NomeArquivoDados({Ano, ZerosEsquerda(InteiroRef(Mes), 2),
                                                                 QStringLiteral("GPS"),
                                                                 TituloArquivoPessoa(Matricula, nome)});
        }
    }
    SetParam(QStringLiteral("pNome"), nome);
    SetParam(QStringLiteral("pLogradouro"), logradouro);
    SetParam(QStringLiteral("pBairro"), bairro);
    SetParam(QStringLiteral("pCEPCidadeEstado"), cepCidadeEstado);
    SetParam(QStringLiteral("pTelefone"), telefone);
    SetParam(QStringLiteral("pDtVencimento"), QStringLiteral("Venc.: ") + Vencimento);
    SetParam(QStringLiteral("pEmpregador"), QStringLiteral("Empregador: ") + empregador);
    SetParam(QStringLiteral("pCodPagamento"), Codigo);
    SetParam(QStringLiteral("pCompetencia"), competencia);
    SetParam(QStringLiteral("pIdentificador"), FormataMascara(identificador, QStringLiteral("NIT")));
    SetParam(QStringLiteral("pVlrINSS"), vlrINSS);
    SetParam(QStringLiteral("pVlrOutrasEntidades"), QString());
    SetParam(QStringLiteral("pAtmMultaJuros"), multa);
    SetParam(QStringLiteral("pTotal"), total);
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("GPS"), arquivo, Copias);
}

// ---- DARF -----------------------------------------------------------------------------

QString TfdmRave::EmitirDARF(const QString &Matricula, const QString &Ano, const QString &Mes,
                             const QString &Arquivo, double Principal, double Multa, double Juros,
                             double Total, bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir,
                             int Copias)
{
    LeConfiguracoes();
    SelecionaRelatorio(glbDARFCores == QLatin1String("S") ? QStringLiteral("DARF_cores")
                                                          : QStringLiteral("DARF"));
    QString contribuinte = QStringLiteral("Empregado");
    LeIni(glbArquivoIni, QStringLiteral("Preferences"), QStringLiteral("DARF"), QStringLiteral("Empregado"),
          contribuinte);
    TConsultaBanco q = DataModule()->Executa(GetQryEmpregado(Matricula), {InteiroRef(Matricula)});
    const QList<QSqlRecord> linhas = Registros(q);
    if (linhas.isEmpty())
        return QString();
    const QSqlRecord &r = linhas.first();
    const bool empregador = contribuinte.toUpper() == QLatin1String("EMPREGADOR");
    SetParam(QStringLiteral("pContribuinte"), Texto(r, empregador ? "Nome_Empregador" : "Nome_Empregado"));
    SetParam(QStringLiteral("pTelefoneContribuinte"), Texto(r, empregador ? "Tel_Empregador" : "Telefone"));
    SetParam(QStringLiteral("pCPFContribuinte"),
             TextoCPF(Texto(r, empregador ? "CPF_Empregador" : "CPF_Empregado")));
    SetParam(QStringLiteral("pPeriodoApuracao"), DataTexto(UltimoDiaMes(kvregras::PrimeiroDiaRef(Ano, Mes))));
    SetParam(QStringLiteral("pValorPrincipal"), N10(Principal));
    SetParam(QStringLiteral("pValorMulta"), N10(Multa));
    SetParam(QStringLiteral("pValorJuros"), N10(Juros));
    SetParam(QStringLiteral("pValorTotal"), N10(Total));
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos +
                  NomeArquivoDados({Ano, ZerosEsquerda(InteiroRef(Mes), 2), QStringLiteral("DARF"),
                                    TituloArquivoPessoa(Matricula, Texto(r, "Nome_Empregado"))});
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("DARF"), arquivo, Copias);
}

// ---- the GPS payments of a year --------------------------------------------------------

QString TfdmRave::ResumoPagamentoGPS(const QString &Matricula, const QString &NoEmpregado,
                                     const QString &NoEmpregador, const QString &Ano,
                                     const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                                     bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ResumoPagamentoGPS"));
    const int matricula = InteiroRef(Matricula);
    const int ano = InteiroRef(Ano);
    TfdmKelvaran &dm = *DataModule();
    PreparaPagamentoGPS(dm, Matricula, QString::number(ano - 1));
    PreparaPagamentoGPS(dm, Matricula, Ano);
    qryResumoPagamentoGPS.clear();
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from Pagm_GPS where Matricula = ?"
                                                " and Dt_Vencimento between ? and ?"
                                                " order by Matricula, Ano_Ref, Mes_Ref, Referencia"),
                                 {matricula, PrimeiroDiaAno(ano), UltimoDiaAno(ano)});
        qryResumoPagamentoGPS = Registros(q);
    }
    if (qryResumoPagamentoGPS.isEmpty())
        return QString();
    for (QSqlRecord &r : qryResumoPagamentoGPS)
        qryResumoPagamentoGPSCalcFields(r);
    SetParam(QStringLiteral("pEmpregado"), NoEmpregado);
    SetParam(QStringLiteral("pEmpregador"), NoEmpregador);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pCPF"),
             FormataMascara(RecuperaEmpregado(dm, Matricula, QStringLiteral("CPF")), QStringLiteral("CPF")));
    SetParam(QStringLiteral("pNIT"),
             FormataMascara(RecuperaEmpregado(dm, Matricula, QStringLiteral("NIT")), QStringLiteral("NIT")));
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({Ano, QStringLiteral("Resumo_Pagamento_GPS"),
                                                         TituloArquivoPessoa(Matricula, NoEmpregado)});
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Resumo Pagamento GPS"),
                        arquivo, Copias);
}

void TfdmRave::qryResumoPagamentoGPSCalcFields(QSqlRecord &DataSet)
{
    QString texto;
    switch (Inteiro(DataSet, "Referencia")) {
    case 3:
        texto = QStringLiteral("13. Salário");
        break;
    case 4: {
        const QDate inicio(Inteiro(DataSet, "Ano_Ref"), Inteiro(DataSet, "Mes_Ref"), 1);
        const bool ferias =
            inicio.isValid() && PegaCampo(VerificaFerias(*DataModule(), Texto(DataSet, "Matricula"), inicio,
                                                         UltimoDiaMes(inicio)),
                                          2, QLatin1Char(';'))
                                        .toInt() != 0;
        texto = ferias ? QStringLiteral("Salários e Férias") : QStringLiteral("Salários");
        break;
    }
    case 5:
        texto = QStringLiteral("Rescisão");
        break;
    default:
        break;
    }
    const int i = DataSet.indexOf(QStringLiteral("Referencia_txt"));
    if (i < 0) {
        QSqlField campo(QStringLiteral("Referencia_txt"), QMetaType(QMetaType::QString));
        campo.setValue(texto.left(17));
        DataSet.append(campo);
    } else {
        DataSet.setValue(i, texto.left(17));
    }
}

// ---- the employer's INSS deductible from income tax ------------------------------------

namespace
{

void CamposDeducao(TMemTable &t)
{
    using T = TTipoColuna;
    const QString moeda = QStringLiteral("#,##0.00");
    t.AdicionaCampo(QStringLiteral("MATRICULA"), T::Long);
    t.AdicionaCampo(QStringLiteral("ANO"), T::Short);
    t.AdicionaCampo(QStringLiteral("MES"), T::Short);
    t.AdicionaCampo(QStringLiteral("ID_REFERENCIA"), T::Long);
    t.AdicionaCampo(QStringLiteral("VR_INSS"), T::Money, 0, moeda);
    t.AdicionaCampo(QStringLiteral("REFERENCIA"), T::Alpha, 30);
    t.AdicionaCampo(QStringLiteral("DEDUCAO_IR"), T::Money, 0, moeda);
    t.AdicionaCampo(QStringLiteral("NO_EMPREGADO"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("CPF"), T::Alpha, 14);
    t.AdicionaCampo(QStringLiteral("NIT"), T::Alpha, 11);
    t.AdicionaCampo(QStringLiteral("NO_EMPREGADOR"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("CPF_EMPREGADOR"), T::Alpha, 14);
    t.AdicionaCampo(QStringLiteral("ANO_REF"), T::Short);
    t.AdicionaCampo(QStringLiteral("DT_VENCIMENTO"), T::Date);
}

// One row of a year's contributions, as the two statements read them.
struct TContribuicao {
    int Ano = 0, Mes = 0, Referencia = 0;
    double INSS = 0; // employer INSS with the work-accident share
    QDate Vencimento;
    QString Nome, CPF, NIT;
};

// Where a statement reads a year's contributions: the query (its rows give
// ANO, MES, ID_REFERENCIA, DT_VENCIMENTO, VR_INSS_EMPREGADOR and the
// employee's NO_EMPREGADO, CPF and NIT; its references are bound in "%1"),
// the references it reads, those added when the termination is asked for,
// the employer INSS with the work-accident share of a row, the label of
// each reference, what is made ready before the rows are read (none
// when null), and what names its file apart from the other's.
struct TOrigemDeducao {
    const char *Sql;
    QList<int> Referencias, Rescisao;
    double (*INSS)(const QSqlRecord &r, const QDate &vencimento);
    QList<std::pair<int, const char *>> Rotulos;
    void (*Prepara)(TfdmKelvaran &dm, const QString &matricula, const QString &ano);
    const char *Arquivo;
};

const TOrigemDeducao DEDUCAO_GPS{
    "select A.MATRICULA, A.ANO_REF as ANO, A.MES_REF as MES, A.DT_VENCIMENTO, A.REFERENCIA as ID_REFERENCIA,"
    " A.VR_INSS_PAT as VR_INSS_EMPREGADOR, B.NOME as NO_EMPREGADO, B.CPF, B.NIT"
    " from PAGM_GPS A join EMPREGAD B on B.MATRICULA = A.MATRICULA"
    " where A.MATRICULA = ? and A.DT_VENCIMENTO between ? and ?"
    " and A.REFERENCIA in (%1)"
    " order by NO_EMPREGADO, A.ANO_REF, A.MES_REF, A.REFERENCIA",
    {3, 4},
    {5},
    [](const QSqlRecord &r, const QDate &vencimento) {
        const double inss = Numero(r, "VR_INSS_EMPREGADOR");
        // the work-accident share (one tenth) is paid with the GPS from October 2015
        const double sat = vencimento < QDate(2015, 10, 1) ? 0 : Arredonda(inss / 10, 2);
        return inss + sat;
    },
    {{3, "Décimo Terceiro Salário"}, {4, "Salários"}, {5, "Rescisão"}},
    // the GPS payments of the year and of the year before, as the payments give them
    [](TfdmKelvaran &dm, const QString &matricula, const QString &ano) {
        PreparaPagamentoGPS(dm, matricula, QString::number(InteiroRef(ano) - 1));
        PreparaPagamentoGPS(dm, matricula, ano);
    },
    "_Deducao_IRRF_Patronal_GPS_"};

const TOrigemDeducao DEDUCAO_SIMPLES{
    "select A.MATRICULA, A.ANO, A.MES, A.ID_REFERENCIA, A.VR_INSS_EMPREGADOR, A.VR_SAT,"
    " A.DT_VENCIMENTO_INSS as DT_VENCIMENTO, B.NOME as NO_EMPREGADO, B.CPF, B.NIT"
    " from SIMPLES A join EMPREGAD B on B.MATRICULA = A.MATRICULA"
    " where A.MATRICULA = ? and A.DT_VENCIMENTO_INSS between ? and ?"
    " and A.ID_REFERENCIA in (%1)"
    " order by A.MATRICULA, A.ANO, A.MES, A.ID_REFERENCIA",
    {10, 22},
    {31, 32, 33, 34},
    [](const QSqlRecord &r, const QDate &) { return Numero(r, "VR_INSS_EMPREGADOR") + Numero(r, "VR_SAT"); },
    {{10, "Salários"},
     {22, "Décimo Terceiro Salário"},
     {31, "Rescisão"},
     {32, "Rescisão"},
     {33, "Rescisão - Aviso Indenizado"},
     {34, "Rescisão - Décimo Terceiro"}},
    nullptr,
    "_Deducao_IRRF_Patronal_"};

// The employee's contributions due in the year.
QList<TContribuicao> Contribuicoes(TfdmKelvaran &dm, const TOrigemDeducao &origem, int matricula, int ano,
                                   bool incluirRescisao)
{
    QVariantList referencias;
    for (int r : origem.Referencias)
        referencias << r;
    if (incluirRescisao)
        for (int r : origem.Rescisao)
            referencias << r;
    QVariantList parametros = {matricula, PrimeiroDiaAno(ano), UltimoDiaAno(ano)};
    parametros << referencias;
    TConsultaBanco q = dm.Executa(QString::fromUtf8(origem.Sql).arg(Marcadores(referencias.size())), parametros);
    QList<TContribuicao> linhas;
    for (const QSqlRecord &r : Registros(q)) {
        TContribuicao c;
        c.Ano = Inteiro(r, "ANO");
        c.Mes = Inteiro(r, "MES");
        c.Referencia = Inteiro(r, "ID_REFERENCIA");
        c.Vencimento = DataDeValor(r.value(QStringLiteral("DT_VENCIMENTO")));
        c.INSS = origem.INSS(r, c.Vencimento);
        // a month's DAE row may hold only a vacation's income tax or a 13th
        // salary's FGTS: no employer contribution, no line
        if (&origem == &DEDUCAO_SIMPLES && c.INSS == 0)
            continue;
        c.Nome = Texto(r, "NO_EMPREGADO");
        c.CPF = Texto(r, "CPF");
        c.NIT = Texto(r, "NIT");
        linhas << c;
    }
    return linhas;
}

QString Rotulo(const TOrigemDeducao &origem, int referencia)
{
    for (const auto &[r, rotulo] : origem.Rotulos)
        if (r == referencia)
            return QString::fromUtf8(rotulo);
    return QString();
}

// The statement of the employer INSS the employer may deduct from income
// tax: fills it from the employee's contributions of the year, labelled by
// their reference, outputs it and empties it. The termination items come
// in when `incluirRescisao` is "S".
QString Deducao(TfdmRave &m, const TOrigemDeducao &origem, const QString &matricula,
                const QString &noEmpregador, const QString &cpfEmpregador, const QString &anoTexto,
                const QString &incluirRescisao, const QString &dtEmissao, const QString &arquivo,
                bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    TMemTable &t = Dataset(m.cdsDeducaoIRRFPatronal, QStringLiteral("cdsDeducaoIRRFPatronal"),
                           QStringLiteral("Matricula;Ano;Mes;Id_Referencia"), CamposDeducao);
    m.SelecionaRelatorio(QStringLiteral("DeducaoIRRFPatronal"));
    const int numero = InteiroRef(matricula);
    const int ano = InteiroRef(anoTexto);
    TfdmKelvaran &dm = *m.DataModule();
    if (origem.Prepara)
        origem.Prepara(dm, matricula, anoTexto);
    const QList<TContribuicao> linhas =
        Contribuicoes(dm, origem, numero, ano, incluirRescisao == QLatin1String("S"));
    QString nomeArquivo;
    for (const TContribuicao &c : linhas) {
        const double deducao = CalculaDeducaoIR(dm, matricula, c.Ano, c.Mes, c.Referencia, c.INSS);
        t.Append();
        t.SetFieldValue(QStringLiteral("MATRICULA"), numero);
        t.SetFieldValue(QStringLiteral("ANO"), c.Ano);
        t.SetFieldValue(QStringLiteral("MES"), c.Mes);
        t.SetFieldValue(QStringLiteral("ID_REFERENCIA"), c.Referencia);
        t.SetFieldValue(QStringLiteral("VR_INSS"), c.INSS);
        t.SetFieldValue(QStringLiteral("REFERENCIA"), Rotulo(origem, c.Referencia));
        t.SetFieldValue(QStringLiteral("DEDUCAO_IR"), deducao);
        t.SetFieldValue(QStringLiteral("NO_EMPREGADO"), c.Nome);
        t.SetFieldValue(QStringLiteral("CPF"), TextoCPF(c.CPF));
        t.SetFieldValue(QStringLiteral("NIT"), c.NIT);
        t.SetFieldValue(QStringLiteral("NO_EMPREGADOR"), noEmpregador);
        t.SetFieldValue(QStringLiteral("CPF_EMPREGADOR"), TextoCPF(cpfEmpregador));
        t.SetFieldValue(QStringLiteral("ANO_REF"), ano);
        t.SetFieldValue(QStringLiteral("DT_VENCIMENTO"), c.Vencimento);
        t.Post();
        // the name takes the employee of the record last posted
        nomeArquivo = c.Nome;
    }
    if (linhas.isEmpty()) {
        // without rows the statement still goes out, under the employee's
        // name, so no two employees share one file
        nomeArquivo = RecuperaEmpregado(dm, matricula, QStringLiteral("Nome"));
    }
    m.SetParam(QStringLiteral("pDtEmissao"), Emissao(dtEmissao));
    // the year asked names the file, as it heads the statement: the rows of
    // a year's statement may all be items of the year before paid in
    // January, and their year would put it over that year's statement
    const QString documento = arquivo.trimmed().isEmpty()
                                  ? glbPastaDocumentos +
                                        NomeArquivoDados({QString::number(ano), QLatin1String(origem.Arquivo),
                                                          TituloArquivoPessoa(matricula, nomeArquivo)})
                                  : arquivo;
    const QString resultado = m.PrintPreview(GerarPDF, false, Visualizar, Imprimir,
                                             QStringLiteral("Dedução IRRF Patronal"), documento, Copias);
    t.EmptyDataSet();
    return resultado;
}

} // namespace

QString TfdmRave::DeducaoIRRFPatronalGPS(const QString &AMatricula, const QString &ANoEmpregador,
                                         const QString &ACpfEmpregador, const QString &AAno,
                                         const QString &AIncluirRescisao, const QString &ADtEmissao,
                                         const QString &AArquivo, bool GerarPDF, bool Visualizar,
                                         bool Imprimir, int Copias)
{
    return Deducao(*this, DEDUCAO_GPS, AMatricula, ANoEmpregador, ACpfEmpregador, AAno, AIncluirRescisao,
                   ADtEmissao, AArquivo, GerarPDF, Visualizar, Imprimir, Copias);
}

QString TfdmRave::DeducaoIRRFPatronalSimples(const QString &AMatricula, const QString &ANoEmpregador,
                                             const QString &ACpfEmpregador, const QString &AAno,
                                             const QString &AIncluirRescisao, const QString &ADtEmissao,
                                             const QString &AArquivo, bool GerarPDF, bool Visualizar,
                                             bool Imprimir, int Copias)
{
    return Deducao(*this, DEDUCAO_SIMPLES, AMatricula, ANoEmpregador, ACpfEmpregador, AAno, AIncluirRescisao,
                   ADtEmissao, AArquivo, GerarPDF, Visualizar, Imprimir, Copias);
}

// ---- the annual pay statement ------------------------------------------------------------

namespace
{

void CamposExtrato(TMemTable &t)
{
    using T = TTipoColuna;
    const QString moeda = QStringLiteral("#,##0.00");
    t.AdicionaCampo(QStringLiteral("Matricula"), T::Long);
    t.AdicionaCampo(QStringLiteral("Ano"), T::Long);
    t.AdicionaCampo(QStringLiteral("Mes"), T::Long);
    t.AdicionaCampo(QStringLiteral("Origem"), T::Alpha, 3);
    t.AdicionaCampo(QStringLiteral("Empregador"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("Cpf"), T::Alpha, 11);
    t.AdicionaCampo(QStringLiteral("Empregado"), T::Alpha, 50);
    t.AdicionaCampo(QStringLiteral("Ctps"), T::Alpha, 30);
    // (after the statement's own fields: the exempt pay of the line and its
    // taxable income, for the income-tax return)
    for (const char *campo :
         {"Salario", "Bonificacoes", "INSS", "Imposto_Renda", "Contrib_Sindical", "Vale_Transporte",
          "Alimentacao", "Moradia", "Faltas", "Descontos", "Rep_INSS", "HE_Diurna", "DSR_HE_Diurna",
          "HE_Noturna", "DSR_HE_Noturna", "Vr_Ad_Noturno", "Vr_Salario_Familia", "Isentos", "Tributavel"})
        t.AdicionaCampo(QLatin1String(campo), T::Money, 0, moeda);
}

// The employee's income-tax dependants in the year: those flagged for the
// tax, born by its end, whose limit date is empty or falls in the year or
// later, by name
// ("Ana (CPF 123.456.789-09)"); without any, the number the employee's
// register gives.
QString DependentesIR(TfdmKelvaran &dm, int matricula, int ano)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Cpf from Dependente where Matricula = ? and "
                                                 "upper(Ic_IR) = 'S' and (Dt_Limite_IR is null or Dt_Limite_IR >= ?) "
                                                 "and (Dt_Nascimento is null or Dt_Nascimento <= ?) "
                                                 "order by Id_Dependente"),
                                  {matricula, QDate(ano, 1, 1), QDate(ano, 12, 31)});
    QStringList nomes;
    for (const QSqlRecord &r : Registros(q)) {
        const QString cpf = Texto(r, "Cpf").trimmed();
        nomes << Texto(r, "Nome").trimmed() +
                     (cpf.isEmpty() ? QString() : QStringLiteral(" (CPF ") + TextoCPF(cpf) + QLatin1Char(')'));
    }
    if (!nomes.isEmpty())
        return QString::number(nomes.size()) + QStringLiteral(": ") + nomes.join(QStringLiteral("; "));
    const int registrados = int(dm.ComandoSelectDbl(QStringLiteral("select Dep_IR from Empregad where Matricula = ?"),
                                                    {matricula}));
    return registrados > 0 ? QString::number(registrados) : QStringLiteral("Nenhum");
}

} // namespace

QString TfdmRave::ExtratoAnual(const QString &Matricula, const QString &Ano, const QString &DtEmissao,
                               const QString &Arquivo, bool ReposicaoINSS, bool GerarPDF, bool Visualizar,
                               bool Imprimir, int Copias)
{
    TMemTable &t = Dataset(cdsExtratoAnual, QStringLiteral("cdsExtratoAnual"),
                           QStringLiteral("Matricula;Ano;Mes"), CamposExtrato);
    SelecionaRelatorio(QStringLiteral("ExtratoAnual"));
    const int matricula = InteiroRef(Matricula);
    const int ano = InteiroRef(Ano);
    TfdmKelvaran &dm = *DataModule();
    ConfereValoresDocumento(dm, matricula);
    double SC = 0, SD = 0, DC = 0, DD = 0, RC = 0, RD = 0;
    // for the income-tax return: the taxable income with its INSS and
    // income tax, the 13th salary with its own, the exempt pay
    double tributavel = 0, inss = 0, irrf = 0, decimo = 0, inssDecimo = 0, irrfDecimo = 0, isentos = 0;

    // header
    QString empregador, cpf, empregado, ctps;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select distinct e.Nome as No_Empregado, e.CTPS,"
                                                " p.Nome as No_Empregador, p.CPF from Empregad e, Empregdr p"
                                                " where e.Codigo = p.Codigo and e.Matricula = ?"),
                                 {matricula});
        const QList<QSqlRecord> r = Registros(q);
        if (!r.isEmpty()) {
            empregador = Texto(r.first(), "No_Empregador");
            cpf = Texto(r.first(), "CPF");
            empregado = Texto(r.first(), "No_Empregado");
            ctps = Texto(r.first(), "CTPS");
            const QString n = PegaCampo(ctps, 1, QLatin1Char(';'));
            const QString s = PegaCampo(ctps, 2, QLatin1Char(';'));
            const QString uf = PegaCampo(ctps, 3, QLatin1Char(';'));
            if (!n.isEmpty() && !s.isEmpty() && !uf.isEmpty())
                ctps =
                    QStringLiteral("N. ") + n + QStringLiteral(" Série: ") + s + QStringLiteral(" UF: ") + uf;
        }
    }

    // Each payment of the year on a line of its own under the month it was
    // paid in (a vacation by its payment day), as its payslip or the
    // termination's receipt paid it: the salaries and vacations, the 13th
    // salary's instalments (the termination's too) and the termination's
    // other pay, each adding to the totals of its kind. The amounts are
    // kept as printed, so every total is the sum of the lines above it.
    try {
        for (int mes = 1; mes <= 12; ++mes)
            for (const TPagamento &p : PagamentosMes(dm, matricula, ano, mes)) {
                t.Append();
                t.SetFieldValue(QStringLiteral("Matricula"), matricula);
                t.SetFieldValue(QStringLiteral("Ano"), ano);
                t.SetFieldValue(QStringLiteral("Mes"), mes);
                t.SetFieldValue(QStringLiteral("Origem"), p.Sigla());
                t.SetFieldValue(QStringLiteral("Empregador"), empregador);
                t.SetFieldValue(QStringLiteral("Cpf"), cpf);
                t.SetFieldValue(QStringLiteral("Empregado"), empregado);
                t.SetFieldValue(QStringLiteral("Ctps"), ctps);
                // the INSS the employer gave back only when asked for
                const double reposicao = ReposicaoINSS ? p.ReposicaoINSS : 0;
                const double descontos = ValorImpresso(p.Descontos + p.AdiantamentoDecimo);
                const std::pair<const char *, double> campos[] = {
                    {"Salario", p.Salario},        {"Bonificacoes", p.Bonificacoes},
                    {"INSS", p.INSS},              {"Imposto_Renda", p.IRRF},
                    {"Faltas", p.Faltas},          {"Descontos", descontos},
                    {"Rep_INSS", reposicao},       {"HE_Diurna", p.HorasExtras},
                    {"Vr_Ad_Noturno", p.AdNoturno}, {"Vr_Salario_Familia", p.SalarioFamilia},
                    {"Isentos", p.Isentos},        {"Tributavel", p.Tributavel}};
                for (const auto &[campo, valor] : campos)
                    t.SetFieldValue(QLatin1String(campo), ValorImpresso(valor));
                t.Post();
                const double creditos = ValorImpresso(p.Creditos() - p.ReposicaoINSS + reposicao);
                const double debitos = p.Debitos();
                const bool ehDecimo = p.Origem == TOrigemPagamento::Decimo;
                double &credito = ehDecimo ? DC : p.Origem == TOrigemPagamento::Rescisao ? RC : SC;
                double &debito = ehDecimo ? DD : p.Origem == TOrigemPagamento::Rescisao ? RD : SD;
                credito += creditos;
                debito += debitos;
                if (ehDecimo) {
                    // the 13th salary paid, each advance once
                    decimo += p.Salario + p.Bonificacoes + p.HorasExtras + p.AdNoturno - p.AdiantamentoDecimo;
                    inssDecimo += p.INSS;
                    irrfDecimo += p.IRRF;
                } else {
                    tributavel += p.Tributavel;
                    inss += p.INSS;
                    irrf += p.IRRF;
                }
                isentos += p.Isentos + p.SalarioFamilia;
            }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar histórico de salários!"));
    }

    // the year's totals as printed: each net is its credits less its debits
    // as they are printed, and the overall line adds the three lines above it
    for (double *v : {&SC, &SD, &DC, &DD, &RC, &RD})
        *v = ValorImpresso(*v);
    SetParam(QStringLiteral("pCredSalarios"), N10(SC));
    SetParam(QStringLiteral("pDebSalarios"), N10(SD));
    SetParam(QStringLiteral("pLiqSalarios"), N10(SC - SD));
    SetParam(QStringLiteral("pCredDecimo"), N10(DC));
    SetParam(QStringLiteral("pDebDecimo"), N10(DD));
    SetParam(QStringLiteral("pLiqDecimo"), N10(DC - DD));
    SetParam(QStringLiteral("pCredRescisao"), N10(RC));
    SetParam(QStringLiteral("pDebRescisao"), N10(RD));
    SetParam(QStringLiteral("pLiqRescisao"), N10(RC - RD));
    SetParam(QStringLiteral("pCreditos"), N10(DC + RC + SC));
    SetParam(QStringLiteral("pDebitos"), N10(DD + RD + SD));
    SetParam(QStringLiteral("pLiquido"), N10((SC - SD) + (DC - DD) + (RC - RD)));
    SetParam(QStringLiteral("pRendimentosTributaveis"), N10(ValorImpresso(tributavel)));
    SetParam(QStringLiteral("pINSSTributaveis"), N10(ValorImpresso(inss)));
    SetParam(QStringLiteral("pIRRFTributaveis"), N10(ValorImpresso(irrf)));
    SetParam(QStringLiteral("pDecimoTerceiro"), N10(ValorImpresso(decimo)));
    SetParam(QStringLiteral("pINSSDecimo"), N10(ValorImpresso(inssDecimo)));
    SetParam(QStringLiteral("pIRRFDecimo"), N10(ValorImpresso(irrfDecimo)));
    SetParam(QStringLiteral("pRendimentosIsentos"), N10(ValorImpresso(isentos)));
    SetParam(QStringLiteral("pDependentesIR"), DependentesIR(dm, matricula, ano));
    // the months waiting for a run: their lines are the payments as stored
    {
        QStringList meses, rotinas;
        for (int mes = 1; mes <= 12; ++mes)
            if (const TReprocessar r = ReprocessarMes(dm, matricula, ano, mes); r != TReprocessar::Nenhum) {
                meses << QString::number(mes);
                rotinas << TextoReprocessar(r, ano, mes);
            }
        SetParam(QStringLiteral("pMesesDesatualizados"), meses.join(QLatin1Char(',')));
        SetParam(QStringLiteral("pExtratoReprocessar"), rotinas.join(QStringLiteral("; ")));
    }
    SetParam(QStringLiteral("pEmpregador"), empregador);
    SetParam(QStringLiteral("pCpf"), TextoCPF(cpf));
    SetParam(QStringLiteral("pEmpregado"), empregado);
    SetParam(QStringLiteral("pCtps"), ctps);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({Ano, QStringLiteral("Extrato_Anual"),
                                                         TituloArquivoPessoa(Matricula, empregado)});
    const QString resultado =
        PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Extrato Anual"), arquivo, Copias);
    t.EmptyDataSet();
    return resultado;
}
