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
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGPS.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasIRRF.h"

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
                arquivo = glbPastaDocumentos + Ano + QLatin1Char('_') + ZerosEsquerda(InteiroRef(Mes), 2) +
                          QStringLiteral("_GPS_") + TituloArquivo(nome);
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
        arquivo = glbPastaDocumentos + Ano + QLatin1Char('_') + ZerosEsquerda(InteiroRef(Mes), 2) +
                  QStringLiteral("_DARF_") + TituloArquivo(Texto(r, "Nome_Empregado"));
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
        arquivo =
            glbPastaDocumentos + Ano + QStringLiteral("_Resumo_Pagamento_GPS_") + TituloArquivo(NoEmpregado);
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
                                  ? glbPastaDocumentos + QString::number(ano) + QLatin1String(origem.Arquivo) +
                                        TituloArquivo(nomeArquivo)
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
    for (const char *campo :
         {"Salario", "Bonificacoes", "INSS", "Imposto_Renda", "Contrib_Sindical", "Vale_Transporte",
          "Alimentacao", "Moradia", "Faltas", "Descontos", "Rep_INSS", "HE_Diurna", "DSR_HE_Diurna",
          "HE_Noturna", "DSR_HE_Noturna", "Vr_Ad_Noturno", "Vr_Salario_Familia"})
        t.AdicionaCampo(QLatin1String(campo), T::Money, 0, moeda);
}

// The kinds of line besides the salaries ("Sal") and vacations ("Fér").
const char *const ORIGEM_DECIMO = "13º";
const char *const ORIGEM_RESCISAO = "Res";

// V1 to V6 of the vacation lying in a month.
struct TFeriasMes {
    double V[7] = {0, 0, 0, 0, 0, 0, 0}; // V[1] to V[6]
};

TFeriasMes FeriasMes(TfdmKelvaran &dm, const QString &matricula, const QString &ano, const QString &mes)
{
    TFeriasMes f;
    const QString texto = RecuperaFeriasMes(dm, matricula, ano, mes);
    for (int i = 1; i <= 6; ++i)
        f.V[i] = TextoFloat(PegaCampo(texto, i, QLatin1Char(';')));
    return f;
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
    ConfereValoresEmpregado(dm, matricula);
    double SC = 0, SD = 0, DC = 0, DD = 0, RC = 0, RD = 0;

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

    auto cabecalho = [&](int mat, int a, int m) {
        t.Append();
        t.SetFieldValue(QStringLiteral("Matricula"), mat);
        t.SetFieldValue(QStringLiteral("Ano"), a);
        t.SetFieldValue(QStringLiteral("Mes"), m);
        t.SetFieldValue(QStringLiteral("Empregador"), empregador);
        t.SetFieldValue(QStringLiteral("Cpf"), cpf);
        t.SetFieldValue(QStringLiteral("Empregado"), empregado);
        t.SetFieldValue(QStringLiteral("Ctps"), ctps);
    };
    // A line keeps each amount as the statement prints it, and the year's
    // salary totals add the amounts of the lines as they are posted: every
    // total is the sum of the lines printed above it, whatever a line holds.
    auto campo = [&](const char *nome, double valor) {
        t.SetFieldValue(QLatin1String(nome), ValorImpresso(valor));
    };
    // Each line adds to the totals of its kind: salaries and vacations, the
    // 13th salary, the termination.
    auto fechaLinha = [&] {
        const QString origem = t.AsString(QStringLiteral("Origem"));
        double &credito = origem == QString::fromUtf8(ORIGEM_DECIMO)     ? DC
                          : origem == QString::fromUtf8(ORIGEM_RESCISAO) ? RC
                                                                     : SC;
        double &debito = origem == QString::fromUtf8(ORIGEM_DECIMO)     ? DD
                         : origem == QString::fromUtf8(ORIGEM_RESCISAO) ? RD
                                                                    : SD;
        for (const char *c : {"Salario", "Bonificacoes", "Rep_INSS", "HE_Diurna", "DSR_HE_Diurna", "HE_Noturna",
                              "DSR_HE_Noturna", "Vr_Ad_Noturno", "Vr_Salario_Familia"})
            credito += t.AsFloat(QLatin1String(c));
        for (const char *c : {"INSS", "Imposto_Renda", "Contrib_Sindical", "Vale_Transporte", "Alimentacao",
                              "Moradia", "Faltas", "Descontos"})
            debito += t.AsFloat(QLatin1String(c));
        t.Post();
    };

    // salary lines
    try {
        TConsultaBanco q =
            dm.Executa(QStringLiteral("select * from Pagm_Sal where Matricula = ? and Ano = ? order by Mes"),
                       {matricula, ano});
        for (const QSqlRecord &s : Registros(q)) {
            const QString mes = Texto(s, "Mes");
            const double salario = Numero(s, "Salario");
            TFeriasMes f;
            if (salario > 0)
                f = FeriasMes(dm, Texto(s, "Matricula"), Texto(s, "Ano"), mes);
            const double I = salario != 0 ? Numero(s, "Vlr_INSS_Emp") : 0;
            const double RS = ReposicaoINSS ? Numero(s, "Rep_INSS_Salarios") : 0;
            const double RF = ReposicaoINSS ? Numero(s, "Rep_INSS_Ferias") : 0;
            const TMediasVariaveis A = CalculaMediasVariaveis(dm, Matricula, mes, Ano, QStringLiteral("12"));
            // A[1] the day-overtime value, A[2] its rest-day share, A[4]/A[5]
            // night overtime, A[7]/A[8] night premium (A2, A3, A5, A6, A8, A9)
            const double A2 = A[1], A3 = A[2], A5 = A[4], A6 = A[5], A8 = A[7], A9 = A[8];
            cabecalho(Inteiro(s, "Matricula"), Inteiro(s, "Ano"), Inteiro(s, "Mes"));
            t.SetFieldValue(QStringLiteral("Origem"), QStringLiteral("Sal"));
            campo("Salario", salario);
            campo("Bonificacoes", Numero(s, "Bonificacoes"));
            campo("INSS", I - f.V[6]);
            campo("Imposto_Renda", Numero(s, "Imposto_Renda"));
            campo("Contrib_Sindical", Numero(s, "Contrib_Sindic"));
            campo("Vale_Transporte", Numero(s, "Vale_Transp"));
            campo("Alimentacao", Numero(s, "Alimentacao"));
            campo("Moradia", Numero(s, "Moradia"));
            campo("Faltas", Numero(s, "Faltas") + Numero(s, "Vr_Horas_Atraso"));
            campo("Descontos", Numero(s, "Descontos"));
            campo("Rep_INSS", RS + RF);
            campo("HE_Diurna", Numero(s, "Hora_Extra_Diurna") + Numero(s, "DSR_Hora_Extra_Diurna") + A2 + A3);
            campo("HE_Noturna",
                  Numero(s, "Hora_Extra_Noturna") + Numero(s, "DSR_Hora_Extra_Noturna") + A5 + A6);
            campo("Vr_Ad_Noturno", Numero(s, "Vr_Ad_Noturno") + Numero(s, "DSR_Ad_Noturno") + A8 + A9);
            campo("Vr_Salario_Familia", Numero(s, "Vr_Salario_Familia"));
            fechaLinha();
        }
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao recuperar histórico de salários!"));
    }

    // A vacation line under the month its share falls in. The share's pay
    // (V1) already holds the vacation's overtime and night premium. The line
    // of the month the vacation was registered in also carries what was paid
    // once for the whole vacation: the double pay and its third, the income
    // tax and the other deductions. The INSS the employer gave back on the
    // vacation is on the salary line of the month (its Rep_INSS_Ferias).
    auto linhaFerias = [&](const QSqlRecord &fr, int mes, const TFeriasMes &f, bool registrada) {
        cabecalho(Inteiro(fr, "Matricula"), ano, mes);
        t.SetFieldValue(QStringLiteral("Origem"), QStringLiteral("Fér"));
        double pagamento = f.V[1] + f.V[2] + f.V[3] + f.V[4];
        if (registrada)
            pagamento += Numero(fr, "Vr_Dobra_Ferias") + Numero(fr, "Vr_Terco_Dobra_Ferias");
        campo("Salario", pagamento);
        campo("INSS", f.V[6]);
        if (registrada) {
            campo("Imposto_Renda", Numero(fr, "Imposto_Renda"));
            campo("Descontos", Numero(fr, "Descontos"));
        }
        // the other amounts stay empty: they read as 0
        fechaLinha();
    };

    // vacations registered in each month
    for (int m = 1; m <= 12; ++m) {
        TConsultaBanco q =
            dm.Executa(QStringLiteral("select * from Ferias where Matricula = ? and Ano = ? and Mes = ?"),
                       {matricula, ano, m});
        const QList<QSqlRecord> r = Registros(q);
        if (r.isEmpty())
            continue;
        const QSqlRecord &fr = r.first();
        const TFeriasMes f = FeriasMes(dm, Matricula, Ano, Texto(fr, "Mes"));
        if (f.V[1] > 0)
            linhaFerias(fr, m, f, true);
    }

    // the rest of vacations registered in an earlier month, under the month it falls in
    for (int m = 1; m <= 12; ++m) {
        const QDate inicio(ano, m, 1);
        TConsultaBanco q = dm.Executa(
            QStringLiteral("select * from Ferias where Matricula = ? and Dt_Fim_Ferias between ? and ?"),
            {matricula, inicio, UltimoDiaMes(inicio)});
        const QList<QSqlRecord> r = Registros(q);
        if (r.isEmpty())
            continue;
        const QSqlRecord &fr = r.first();
        if (Inteiro(fr, "Ano") > ano || Inteiro(fr, "Mes") == m)
            continue;
        const TFeriasMes f = FeriasMes(dm, Matricula, Ano, QString::number(m));
        if (f.V[1] > 0)
            linhaFerias(fr, m, f, false);
    }

    // The 13th salary of the year, a line for each instalment under the
    // month it was paid in: the first (the advance) alone, the second with
    // the rest of the 13th salary, its averages, the INSS given back and
    // the INSS and income tax withheld on the whole.
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from Pg_13Sal where Matricula = ? and Ano = ?"),
                                 {matricula, ano});
        const QList<QSqlRecord> r = Registros(q);
        if (!r.isEmpty()) {
            const QSqlRecord &d = r.first();
            // a month not stored reads as December
            auto mes = [&](const char *coluna) {
                const int m = Inteiro(d, coluna);
                return m >= 1 && m <= 12 ? m : 12;
            };
            const double primeira = Numero(d, "Vlr_Parcela_1");
            const bool segunda = Numero(d, "Vlr_Parcela_2") != 0;
            if (primeira != 0 || !segunda) {
                cabecalho(matricula, ano, mes("Mes_Parcela_1"));
                t.SetFieldValue(QStringLiteral("Origem"), QString::fromUtf8(ORIGEM_DECIMO));
                campo("Salario", primeira);
                fechaLinha();
            }
            if (segunda) {
                cabecalho(matricula, ano, mes("Mes_Parcela_2"));
                t.SetFieldValue(QStringLiteral("Origem"), QString::fromUtf8(ORIGEM_DECIMO));
                campo("Salario", Numero(d, "Vlr_Parcela_2") - primeira);
                campo("HE_Diurna", Numero(d, "Hora_Extra_Diurna") + Numero(d, "DSR_Hora_Extra_Diurna") +
                                       Numero(d, "Hora_Extra_Noturna") + Numero(d, "DSR_Hora_Extra_Noturna"));
                campo("Vr_Ad_Noturno", Numero(d, "Vr_Ad_Noturno") + Numero(d, "DSR_Ad_Noturno"));
                campo("Rep_INSS", ReposicaoINSS ? Numero(d, "Reposicao_INSS") : 0);
                campo("INSS", Numero(d, "Vlr_INSS_Emp"));
                campo("Imposto_Renda", Numero(d, "Imposto_Renda"));
                fechaLinha();
            }
        }
    }

    // A termination of the year under its month: its 13th salary on a line
    // of its own (its INSS, income tax and the advance taken back), and the
    // rest of it on the termination's line.
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral("select * from Rescisao where Matricula = ? and Dt_Rescisao between ? and ?"),
                                 {matricula, PrimeiroDiaAno(ano), UltimoDiaAno(ano)});
        for (const QSqlRecord &r : Registros(q)) {
            const int mes = DataDeValor(r.value(QStringLiteral("Dt_Rescisao"))).month();
            auto soma = [&](std::initializer_list<const char *> colunas) {
                double v = 0;
                for (const char *c : colunas)
                    v += Numero(r, c);
                return v;
            };
            cabecalho(matricula, ano, mes);
            t.SetFieldValue(QStringLiteral("Origem"), QString::fromUtf8(ORIGEM_DECIMO));
            campo("Salario", soma({"Vlr_13Sal", "Vlr_13SalInd"}));
            campo("HE_Diurna", soma({"HE_Diurna_Decimo", "DSR_HE_Diurna_Decimo", "HE_Noturna_Decimo",
                                     "DSR_HE_Noturna_Decimo"}));
            campo("Vr_Ad_Noturno", soma({"Vr_Ad_Noturno_Decimo", "DSR_Ad_Noturno_Decimo"}));
            campo("INSS", soma({"INSS_Emp_13Sal"}));
            campo("Imposto_Renda", soma({"IR_13Sal"}));
            campo("Descontos", soma({"Vlr_Ad_13Sal"}));
            fechaLinha();

            cabecalho(matricula, ano, mes);
            t.SetFieldValue(QStringLiteral("Origem"), QString::fromUtf8(ORIGEM_RESCISAO));
            campo("Salario", soma({"Vlr_Aviso", "Vlr_Fer_Ven", "Vlr_Ad_Fer_Ven", "Vlr_Fer_Pro", "Vlr_Ad_Fer_Pro",
                                   "Vr_Salario_Ant", "Vlr_Salario", "Vlr_Fin_Cred", "Vr_Ferias_Pro_Ind",
                                   "Vr_Ad_Ferias_Pro_Ind", "Cred_Indeniz", "Vr_Dobra_Ferias",
                                   "Vr_Terco_Dobra_Ferias"}));
            campo("HE_Diurna",
                  soma({"HE_Diurna_Ferias", "DSR_HE_Diurna_Ferias", "HE_Noturna_Ferias", "DSR_HE_Noturna_Ferias",
                        "HE_Diurna_Rescisao", "DSR_HE_Diurna_Rescisao", "HE_Noturna_Rescisao",
                        "DSR_HE_Noturna_Rescisao", "Bco_Horas_Horas", "Bco_Horas_DSR_Horas", "HE_Diurna_Aviso",
                        "DSR_HE_Diurna_Aviso", "HE_Noturna_Aviso", "DSR_HE_Noturna_Aviso", "HE_Diurna_Ferias_Pro",
                        "DSR_HE_Diurna_Ferias_Pro", "HE_Noturna_Ferias_Pro", "DSR_HE_Noturna_Ferias_Pro"}));
            campo("Vr_Ad_Noturno", soma({"Vr_Ad_Noturno_Ferias", "DSR_Ad_Noturno_Ferias", "Vr_Ad_Noturno_Resc",
                                         "DSR_Ad_Noturno_Resc", "Vr_Ad_Noturno_Aviso", "DSR_Ad_Noturno_Aviso",
                                         "Vr_Ad_Noturno_Fer_Pro", "DSR_Ad_Noturno_Fer_Pro"}));
            campo("Vr_Salario_Familia", soma({"Vr_Salario_Familia"}));
            campo("INSS", soma({"INSS_Emp_Inden"}));
            campo("Imposto_Renda", soma({"Imposto_Renda", "IR_Ferias"}));
            campo("Faltas", soma({"Vr_Faltas"}));
            campo("Descontos", soma({"Vlr_Pg_Aviso", "Vlr_Fin_Deb", "Deb_Indeniz", "Adiantamento_Salarial"}));
            fechaLinha();
        }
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
    SetParam(QStringLiteral("pEmpregador"), empregador);
    SetParam(QStringLiteral("pCpf"), TextoCPF(cpf));
    SetParam(QStringLiteral("pEmpregado"), empregado);
    SetParam(QStringLiteral("pCtps"), ctps);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + Ano + QLatin1Char('_') + QStringLiteral("_Extrato_Anual_") +
                  TituloArquivo(empregado);
    const QString resultado =
        PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Extrato Anual"), arquivo, Copias);
    t.EmptyDataSet();
    return resultado;
}
