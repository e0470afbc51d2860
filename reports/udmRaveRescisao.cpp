// The report methods of a contract termination: the receipt and the term
// of a stored termination (with their settlement figures), the preview of
// a termination worked out but not stored, and the two notice letters, from
// the notice record and from the termination record. Nothing here writes
// to the database; every value reaches SQL bound.
#include "reports/udmRave.h"

#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvExtenso.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/kvRelatorioDados.h"
#include "rules/uPagamentosMes.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasRescisao.h"

#include <QSqlField>

using kvregras::InteiroRef;
using namespace kvreldados;

namespace
{

// The termination row with its employee and employer. The term reads the
// PIS/PASEP as the NIT when it is empty, without writing it to the employee.
QString ConsultaRescisao(bool pisDoNit)
{
    return QStringLiteral(
               "select r.*, e.Nome as NoEmpregado, e.Logradouro as LogEmpregado, e.Bairro as BaiEmpregado,"
               " e.Cidade as CidEmpregado, e.Estado as UFEmpregado, e.CEP as CEPEmpregado, e.CPF as "
               "CPFEmpregado,"
               " e.Dt_Nascimento, e.CTPS, e.Dt_Admissao, e.Dt_Demissao, e.Nome_Mae, e.Pensao_Alim, e.NIT, "
               "e.Salario,"
               " %1, e.Prazo_Contrato, e.Prazo_Prorrogacao,"
               " p.Nome as NoEmpregador, p.Logradouro as LogEmpregador, p.Bairro as BaiEmpregador,"
               " p.Cidade as CidEmpregador, p.Estado as UFEmpregador, p.CEP as CEPEmpregador,"
               " p.CPF as CPFEmpregador, p.CEI"
               " from Rescisao r, Empregad e, Empregdr p"
               " where r.Matricula = e.Matricula and e.Codigo = p.Codigo and e.Matricula = ?")
        .arg(pisDoNit ? QStringLiteral("COALESCE(e.PIS_PASEP, e.NIT) as PIS_PASEP")
                      : QStringLiteral("e.PIS_PASEP"));
}

// What the receipt and the term add to the stored totals (the rule the
// payroll summary and the annual statement follow too).
TAcertoRescisao Acerto(TfdmKelvaran &dm, const QSqlRecord &r)
{
    return AcertoRescisao(dm, Inteiro(r, "Matricula"), Data(r, "Dt_Rescisao"), Numero(r, "Total_Creditos"), Numero(r, "Total_Debitos"));
}

void ParametrosAcerto(TfdmRave &m, const TAcertoRescisao &a)
{
    m.SetParam(QStringLiteral("pFeriasGozadasMes"), N10(a.Ferias));
    m.SetParam(QStringLiteral("pAdFeriasGozadasMes"), N10(a.Adicional));
    m.SetParam(QStringLiteral("pProvisaoINSSFeriasGozadasMes"), N10(a.Provisao));
    m.SetParam(QStringLiteral("pReposicaoFeriasGozadasMes"), N10(a.Reposicao));
    m.SetParam(QStringLiteral("pAjusteSaldoDevedor"), N10(a.Ajuste));
    m.SetParam(QStringLiteral("pTotalCreditos"), N10(a.Creditos));
    m.SetParam(QStringLiteral("pTotalDebitos"), N10(a.Debitos));
    m.SetParam(QStringLiteral("pValorLiquido"), N10(a.Liquido));
}

// The FGTS of the month before and of the termination month as the stored
// collection items hold them and the guide or the DAE collects them: the
// termination month's deposit is the month's pay, the indemnified notice
// and the 13th salary (items 32, 33 and 34), and the term says how much of
// it each is and which document collects it. A termination stored without
// items (before the eSocial) prints its own columns.
void ParametrosFGTS(TfdmRave &m, TfdmKelvaran &dm, const QSqlRecord &r)
{
    const QDate data = Data(r, "Dt_Rescisao");
    const TFGTSRescisao f = data.isValid()
                                ? FGTSRescisaoMes(dm, Inteiro(r, "Matricula"), data.year(), data.month())
                                : TFGTSRescisao();
    if (!f.Gravada) {
        m.SetParam(QStringLiteral("pFGTSMesAnterior"), N10(Numero(r, "FGTS_MesAnt")));
        m.SetParam(QStringLiteral("pFGTSMesRescisao"), N10(Numero(r, "FGTS_MesResc")));
        m.SetParam(QStringLiteral("pFGTSRecolhimento"), QString());
        return;
    }
    const double mes = SomaImpressa({f.FGTSMes, f.FGTSAviso, f.FGTSDecimo});
    m.SetParam(QStringLiteral("pFGTSMesAnterior"), N10(f.FGTSMesAnterior));
    m.SetParam(QStringLiteral("pFGTSMesRescisao"), N10(mes));
    QStringList partes;
    const std::pair<double, const char *> doMes[] = {{f.FGTSMes, "do saldo de salário"},
                                                     {f.FGTSAviso, "do aviso prévio indenizado"},
                                                     {f.FGTSDecimo, "do 13º salário"}};
    for (const auto &[valor, parte] : doMes)
        if (valor != 0)
            partes << QStringLiteral("R$ %1 %2").arg(N10(valor).trimmed(), QString::fromUtf8(parte));
    const QString motivo = Texto(r, "Motivo");
    const QString codigo =
        CodigoMotivo(MotivoESocial(motivo, IniciativaRescisao(motivo, Numero(r, "Deb_Indeniz"))));
    const QString onde = FGTSRescisaoNoDAEMensal(codigo)
                             ? QStringLiteral("no DAE da competência %1/%2 (Rescisão)")
                                   .arg(NomeMes(data.month()).toLower())
                                   .arg(data.year())
                             : QStringLiteral("na guia rescisória do eSocial");
    QString texto;
    if (!partes.isEmpty())
        texto = QStringLiteral("FGTS do mês da rescisão: ") + partes.join(QStringLiteral(", ")) +
                QStringLiteral("; recolhido ") + onde + QLatin1Char('.');
    if (f.FGTSMesAnterior != 0)
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) +
                 QStringLiteral("FGTS do mês anterior recolhido ") + onde + QLatin1Char('.');
    m.SetParam(QStringLiteral("pFGTSRecolhimento"), texto);
}

// Reads the termination of the employee into the module's query rows,
// with the calculated fields; false without one.
bool LeRescisao(TfdmRave &m, int matricula, bool pisDoNit)
{
    TConsultaBanco q = m.DataModule()->Executa(ConsultaRescisao(pisDoNit), {matricula});
    m.qryRescisao = Registros(q);
    for (QSqlRecord &r : m.qryRescisao)
        TfdmRave::qryRescisaoCalcFields(r);
    return !m.qryRescisao.isEmpty();
}

QString Polegar(bool SemPolegar)
{
    return SemPolegar ? QStringLiteral(" ") : TfdmRave::GetMascaraPolegar();
}

// ---- the notice letters ------------------------------------------------------------------

const QString CRLF = QStringLiteral("\r\n");

struct TDadosCarta {
    QString Iniciativa, Tipo;
    QString Empregado, Empregador, CPFEmpregador, CPFDestinatario, CTPS;
    QString Admissao, Pagamento, FimAjustado, DiasCorridos;
};

struct TCarta {
    QString Titulo, Vocativo, Paragrafo, Autor, DocAutor, Opcao, Destinatario, DocDestinatario;
};

// The letter by initiative and kind of notice; any other initiative leaves
// every part empty.
TCarta CompoeCarta(const TDadosCarta &d)
{
    TCarta c;
    const bool ambos = d.Iniciativa == QLatin1String("Ambos");
    const bool empregador = d.Iniciativa == QLatin1String("Empregador");
    const bool empregado = d.Iniciativa == QLatin1String("Empregado");
    const bool trabalhado = d.Tipo == QLatin1String("Trabalhado");
    const bool indenizado = d.Tipo == QLatin1String("Indenizado");
    if (ambos || empregador) {
        c.Titulo = ambos ? QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Acordo entre as partes")
                         : QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregador");
        c.Vocativo = QStringLiteral("Senhor(a) ") + d.Empregado + QStringLiteral(":");
        c.Autor = QStringLiteral("Empregador: ") + d.Empregador;
        c.DocAutor = QStringLiteral("CPF: ") + d.CPFEmpregador;
        c.Destinatario = QStringLiteral("Empregado");
        c.DocDestinatario = QStringLiteral("CTPS: ") + d.CTPS;
    } else if (empregado) {
        c.Titulo = QStringLiteral("NOTIFICAÇÃO DE AVISO PRÉVIO - Empregado");
        c.Vocativo = QStringLiteral("Senhor(a) ") + d.Empregador + QStringLiteral(":");
        c.Autor = QStringLiteral("Empregado: ") + d.Empregado;
        c.DocAutor = QStringLiteral("CTPS: ") + d.CTPS;
        c.Destinatario = QStringLiteral("Empregador");
        c.DocDestinatario = QStringLiteral("CPF: ") + d.CPFDestinatario;
    }
    if (ambos && (trabalhado || indenizado)) {
        c.Paragrafo =
            QStringLiteral("Comunico, por meio desta, o encerramento do vínculo empregatício firmado em ") +
            d.Admissao + QStringLiteral(", conforme dispõe o artigo 484-A da CLT.") + CRLF + CRLF +
            QStringLiteral("Por esta decisão, de comum acordo, V.Sa. está ciente de que: ") + CRLF + CRLF +
            (indenizado ? QStringLiteral("- Receberá 50% do aviso prévio ") + CRLF : QString()) +
            QStringLiteral("- Receberá 20% da multa do FGTS ") + CRLF +
            QStringLiteral("- Receberá 80% do saldo do FGTS ") + CRLF +
            QStringLiteral("- Não terá direito ao seguro desemprego") + CRLF +
            QStringLiteral("- As demais verbas serão pagas integralmente.");
    } else if (empregador && trabalhado) {
        c.Paragrafo =
            QStringLiteral("Comunico que V.Sa. deverá cumprir aviso prévio no período acima mencionado, "
                           "uma vez que os serviços relativos ao nosso contrato de trabalho, firmado em ") +
            d.Admissao + QStringLiteral(", não são mais necessários.") + CRLF + CRLF +
            QStringLiteral("Durante esse período, V.Sa. terá direito a optar pela redução em duas horas "
                           "em sua jornada diária de trabalho ou faltar por ") +
            d.DiasCorridos +
            QStringLiteral(" dias corridos, ao fim do período, sem prejuízo da remuneração que lhe for "
                           "devida.");
        c.Opcao =
            QStringLiteral("[  ] Opto por faltar ") + d.DiasCorridos +
            QStringLiteral(" dias corridos    [  ] Opto pela redução da jornada de trabalho em duas horas");
    } else if (empregador && indenizado) {
        c.Paragrafo =
            QStringLiteral("Comunico a V.Sa. que os serviços relativos ao nosso contrato de trabalho, "
                           "firmado em ") +
            d.Admissao + QStringLiteral(", não são mais necessários.") + CRLF + CRLF +
            QStringLiteral("Assim sendo, V.Sa. fica dispensada de cumprir aviso prévio, que será "
                           "indenizado, devendo comparecer ao local de trabalho em ") +
            d.Pagamento + QStringLiteral(" para que lhe sejam pagos os direitos rescisórios.");
    } else if (empregado && trabalhado) {
        c.Paragrafo =
            QStringLiteral("Por motivos de natureza particular, comunico a V.Sa. que, no período acima "
                           "mencionado, estarei cumprindo aviso prévio, uma vez que não mais poderei "
                           "continuar a prestar os serviços relativos ao nosso contrato de trabalho "
                           "firmado em ") +
            d.Admissao + QStringLiteral(".") + CRLF + CRLF +
            QStringLiteral("Até a data final do aviso, estarei cumprindo normalmente as minhas funções, "
                           "sem redução da jornada de trabalho, uma vez que é minha a iniciativa da "
                           "comunicação de aviso prévio.");
    } else if (empregado) {
        c.Paragrafo =
            QStringLiteral(
                "Por motivos de natureza particular, comunico a V.Sa. que, a partir dessa data (") +
            d.FimAjustado +
            QStringLiteral(") não mais poderei continuar a prestar os serviços relativos ao nosso contrato "
                           "de trabalho firmado em ") +
            d.Admissao + QStringLiteral(".") + CRLF + CRLF +
            QStringLiteral("Outrossim, solicito-lhe a dispensa do cumprimento do aviso prévio a que estou "
                           "sujeito pela Constituição Federal.");
    }
    return c;
}

void ParametrosCarta(TfdmRave &m, const TCarta &c, const QString &tipo, const QString &inicio,
                     const QString &fim, const QString &localData, bool SemPolegar)
{
    const bool indenizado = tipo == QLatin1String("Indenizado");
    m.SetParam(QStringLiteral("pTitulo"), c.Titulo);
    m.SetParam(QStringLiteral("pDtInicio"), indenizado ? QString() : QStringLiteral("Início: ") + inicio);
    m.SetParam(QStringLiteral("pDtFim"), indenizado ? QString() : QStringLiteral("Fim:   ") + fim);
    m.SetParam(QStringLiteral("pVocativo"), c.Vocativo);
    m.SetParam(QStringLiteral("pParagrafo"), c.Paragrafo);
    m.SetParam(QStringLiteral("pAutor"), c.Autor);
    m.SetParam(QStringLiteral("pDocAutor"), c.DocAutor);
    m.SetParam(QStringLiteral("pOpcao"), c.Opcao);
    m.SetParam(QStringLiteral("pLocalData"), localData);
    m.SetParam(QStringLiteral("pDestinatario"), c.Destinatario);
    m.SetParam(QStringLiteral("pDocDestinatario"), c.DocDestinatario);
    m.SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
}

void CamposPrevia(TMemTable &t)
{
    using T = TTipoColuna;
    t.AdicionaCampo(QStringLiteral("ID"), T::Long);
    t.AdicionaCampo(QStringLiteral("DESCRICAO"), T::Alpha, 100);
    t.AdicionaCampo(QStringLiteral("CREDITO"), T::Alpha, 18);
    t.AdicionaCampo(QStringLiteral("DEBITO"), T::Alpha, 18);
    t.AdicionaCampo(QStringLiteral("INSS"), T::Alpha, 1);
    t.AdicionaCampo(QStringLiteral("IRRF"), T::Alpha, 1);
    t.AdicionaCampo(QStringLiteral("FGTS"), T::Alpha, 1);
}

} // namespace

// ---- calculated fields ---------------------------------------------------------------------

void TfdmRave::qryRescisaoCalcFields(QSqlRecord &DataSet)
{
    static const char *const horasExtrasD[] = {"HE_Diurna_Ferias", "HE_Diurna_Decimo", "HE_Diurna_Rescisao",
                                               "HE_Diurna_Aviso", "HE_Diurna_Ferias_Pro"};
    static const char *const horasExtrasN[] = {"HE_Noturna_Ferias", "HE_Noturna_Decimo",
                                               "HE_Noturna_Rescisao", "HE_Noturna_Aviso",
                                               "HE_Noturna_Ferias_Pro"};
    static const char *const dsr[] = {"DSR_HE_Diurna_Ferias",     "DSR_HE_Noturna_Ferias",
                                      "DSR_HE_Diurna_Decimo",     "DSR_HE_Noturna_Decimo",
                                      "DSR_HE_Diurna_Rescisao",   "DSR_HE_Noturna_Rescisao",
                                      "DSR_HE_Diurna_Aviso",      "DSR_HE_Noturna_Aviso",
                                      "DSR_HE_Diurna_Ferias_Pro", "DSR_HE_Noturna_Ferias_Pro"};
    static const char *const adNoturno[] = {
        "Vr_Ad_Noturno_Ferias",  "DSR_Ad_Noturno_Ferias", "Vr_Ad_Noturno_Decimo", "DSR_Ad_Noturno_Decimo",
        "Vr_Ad_Noturno_Resc",    "DSR_Ad_Noturno_Resc",   "Vr_Ad_Noturno_Aviso",  "DSR_Ad_Noturno_Aviso",
        "Vr_Ad_Noturno_Fer_Pro", "DSR_Ad_Noturno_Fer_Pro"};
    static const char *const bancoHoras[] = {"Bco_Horas_Horas", "Bco_Horas_DSR_Horas"};
    // each column as the documents print it, so the totals are the sums of
    // the printed items
    auto soma = [&](const auto &colunas) {
        double s = 0;
        for (const char *c : colunas)
            s += ValorImpresso(Numero(DataSet, c));
        return s;
    };
    const double heD = soma(horasExtrasD), heN = soma(horasExtrasN), vDsr = soma(dsr),
                 noturno = soma(adNoturno), banco = soma(bancoHoras);
    auto somaLista = [&](const QStringList &colunas) {
        double s = 0;
        for (const QString &c : colunas)
            s += ValorImpresso(NumeroDeValor(DataSet.value(c)));
        return s;
    };
    auto define = [&](const char *nome, const QVariant &valor) {
        const int i = DataSet.indexOf(QLatin1String(nome));
        if (i >= 0) {
            DataSet.setValue(i, valor);
            return;
        }
        QSqlField campo(QLatin1String(nome), QMetaType(QMetaType::Double));
        campo.setValue(valor);
        DataSet.append(campo);
    };
    // the receipt's credits and debits: every stored pay, average and
    // allowance column, and every deduction (one list with the summaries)
    define("Total_Creditos", somaLista(ColunasCreditoRescisao()));
    define("Total_Debitos", somaLista(ColunasDebitoRescisao()));
    define("Horas_Extras_D", heD);
    define("Horas_Extras_N", heN);
    define("DSR", vDsr);
    define("Ad_Noturno", noturno);
    define("Banco_horas", banco);
    // the documents receive the net amount and the adjustment as parameters
    define("Valor_Liquido", QVariant());
    define("Ajuste_Saldo_Devedor", QVariant());
}

// ---- receipt and term ---------------------------------------------------------------------

QString TfdmRave::ReciboRescisao(const QString &Matricula, const QString &Arquivo, const QString &DtEmissao,
                                 bool SemPolegar, bool GerarPDF, bool GerarHTML, bool Visualizar,
                                 bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ReciboRescisao"));
    if (!LeRescisao(*this, InteiroRef(Matricula), false))
        return QString();
    const QSqlRecord &r = qryRescisao.first();
    const TAcertoRescisao a = Acerto(*DataModule(), r);
    ParametrosAcerto(*this, a);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    SetParam(QStringLiteral("pValorExtenso"), NomeProprio(ValorExtenso(a.Liquido)) + QStringLiteral("***"));
    SetParam(QStringLiteral("pPolegar"), Polegar(SemPolegar));
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({QStringLiteral("Recibo_Rescisao"),
                                                         TituloArquivoPessoa(Matricula, Texto(r, "NoEmpregado"))});
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Recibo de Rescisão"),
                        arquivo, Copias);
}

QString TfdmRave::TermoRescisao(const QString &Matricula, const QString &TempoServico, const QString &Arquivo,
                                const QString &ACoSindical, const QString &AEntidadeSindical,
                                bool Homologacao, bool GerarPDF, bool GerarHTML, bool Visualizar,
                                bool Imprimir, int Copias)
{
    // a service time that is not a whole number stops before any report is chosen
    const int tempoServico = InteiroRef(TempoServico);
    SelecionaRelatorio(tempoServico >= 365 && Homologacao ? QStringLiteral("TermoRescisaoHomologacao")
                                                          : QStringLiteral("TermoRescisaoQuitacao"));
    if (!LeRescisao(*this, InteiroRef(Matricula), true))
        return QString();
    TfdmKelvaran &dm = *DataModule();
    const QSqlRecord &r = qryRescisao.first();
    const QDate rescisao = Data(r, "Dt_Rescisao");
    const QDate aviso = Data(r, "Dt_Aviso");
    SetParam(QStringLiteral("pDtAviso"),
             DataTexto(aviso.isValid() && aviso != QDate(1899, 12, 30) ? aviso : rescisao));
    ParametrosAcerto(*this, Acerto(dm, r));
    ParametrosFGTS(*this, dm, r);

    // the remuneration of the month before the termination
    double remuneracao = 0;
    if (rescisao.isValid()) {
        const QDate anterior = PrimeiroDiaMes(rescisao).addMonths(-1);
        if (rescisao < QDate(2015, 10, 1))
            remuneracao =
                RecuperaSalarioAnterior(dm, Texto(r, "Matricula"), DataTexto(UltimoDiaMes(anterior)));
        else
            remuneracao = RecuperaRemuneracaoSalario(dm, Texto(r, "Matricula"), QString::number(anterior.year()),
                                                     QString::number(anterior.month()));
    }
    SetParam(QStringLiteral("pRemuneracaoMesAnt"), remuneracao != 0 ? N10(remuneracao) : QString());
    SetParam(QStringLiteral("pFeriasVencidas"), N10(Numero(r, "Vlr_Fer_Ven") + Numero(r, "Vr_Dobra_Ferias") +
                                                    Numero(r, "Vr_Terco_Dobra_Ferias")));
    SetParam(QStringLiteral("pTercoFerias"), N10(Numero(r, "Vlr_Ad_Fer_Ven") + Numero(r, "Vlr_Ad_Fer_Pro") +
                                                 Numero(r, "Vr_Ad_Ferias_Pro_Ind")));
    const QString codigo = Texto(r, "Co_Afastamento");
    SetParam(QStringLiteral("pCodAfastamento"), codigo);
    SetParam(QStringLiteral("pCausaAfastamento"), TextoDeValor(r.value(QStringLiteral("Motivo"))).mid(2));
    SetParam(QStringLiteral("pTipoContrato"), RecuperaTipoContrato(codigo));
    SetParam(QStringLiteral("pCoSindical"), ACoSindical);
    SetParam(QStringLiteral("pEntidadeSindical"), AEntidadeSindical);
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({QStringLiteral("Termo_Rescisao"),
                                                         TituloArquivoPessoa(Matricula, Texto(r, "NoEmpregado"))});
    return PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QStringLiteral("Termo de Rescisão"),
                        arquivo, Copias);
}

// ---- the preview of a termination ---------------------------------------------------------

QString TfdmRave::VisaoPreviaRescisao(const QList<QStringList> &AList, const QString &AMatricula,
                                      const QString &ANome, const QString &ADtAdmissao,
                                      const QString &ADtFimExperiencia, const QString &ADtRescisao,
                                      const QString &ADtProjetada, const QString &ATempoServico,
                                      const QString &ASalarioBase, const QString &AIniciativaAviso,
                                      const QString &ATipoAviso, const QString &AMotivoAviso,
                                      const QString &AArquivo, bool GerarPDF, bool Visualizar, bool Imprimir,
                                      int Copias)
{
    QString resultado = QStringLiteral("vazio");
    TMemTable &t =
        Dataset(cdsPreviaRescisao, QStringLiteral("cdsPreviaRescisao"), QStringLiteral("ID"), CamposPrevia);
    SelecionaRelatorio(QStringLiteral("PreviaRescisao"));
    static const char *const colunas[] = {"DESCRICAO", "CREDITO", "DEBITO", "INSS", "IRRF", "FGTS"};
    for (qsizetype i = 0; i < AList.size(); ++i) {
        t.Append();
        t.SetFieldValue(QStringLiteral("ID"), int(i + 1));
        for (int c = 0; c < 6; ++c)
            t.SetFieldValue(QLatin1String(colunas[c]), AList[i].value(c));
        t.Post();
    }
    TfdmKelvaran &dm = *DataModule();
    bool numero = false;
    const int matricula = AMatricula.trimmed().toInt(&numero);
    // (a read that fails stops the document: no employer printed blank)
    const QString codigo = numero ? dm.BuscaTableValue(QStringLiteral("Empregad"), QStringLiteral("Matricula"),
                                                       {matricula}, QStringLiteral("Codigo"))
                                        .value_or(QString())
                                  : QString();
    const QString empregador = codigo.isEmpty()
                                   ? QString()
                                   : dm.BuscaTableValue(QStringLiteral("Empregdr"), QStringLiteral("Codigo"),
                                                        {codigo.toInt()}, QStringLiteral("Nome;CPF"))
                                         .value_or(QString());
    SetParam(QStringLiteral("pNoEmpregador"), PegaCampo(empregador, 1, QLatin1Char(';')));
    SetParam(QStringLiteral("pCpfEmpregador"), TextoCPF(PegaCampo(empregador, 2, QLatin1Char(';'))));
    SetParam(QStringLiteral("pNoEmpregado"), ANome);
    SetParam(QStringLiteral("pMatricula"), AMatricula);
    SetParam(QStringLiteral("pDtAdmissao"), ADtAdmissao);
    SetParam(QStringLiteral("pDtFimExperiencia"), ADtFimExperiencia);
    SetParam(QStringLiteral("pDtRescisao"), ADtRescisao);
    SetParam(QStringLiteral("pDtProjetada"), ADtProjetada);
    SetParam(QStringLiteral("pTempoServico"), ATempoServico + QStringLiteral(" dias"));
    SetParam(QStringLiteral("pSalarioBase"), ASalarioBase);
    SetParam(QStringLiteral("pIniciativaAviso"), AIniciativaAviso);
    SetParam(QStringLiteral("pTipoAviso"), ATipoAviso);
    SetParam(QStringLiteral("pMotivoAviso"), AMotivoAviso);
    if (!t.IsEmpty()) {
        const QString arquivo =
            AArquivo.trimmed().isEmpty()
                ? glbPastaDocumentos + NomeArquivoDados({QStringLiteral("Visao_Previa_Rescisao"),
                                                         TituloArquivoPessoa(AMatricula, ANome)})
                : AArquivo;
        resultado = PrintPreview(GerarPDF, false, Visualizar, Imprimir,
                                 QStringLiteral("Visão Prévia - Rescisão"), arquivo, Copias);
        t.EmptyDataSet();
    }
    return resultado;
}

// ---- the notice letters --------------------------------------------------------------------

QString TfdmRave::AvisoPrevioNovo(const QString &Matricula, const QString &Arquivo, bool SemPolegar,
                                  bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("AvisoPrevio"));
    TfdmKelvaran &dm = *DataModule();
    {
        TConsultaBanco q =
            dm.Executa(QStringLiteral("select * from A_Previo where Matricula = ?"), {InteiroRef(Matricula)});
        qryAvisoPrevio = Registros(q);
    }
    if (qryAvisoPrevio.isEmpty())
        return QString();
    const QSqlRecord &a = qryAvisoPrevio.first();
    TDadosCarta d;
    d.Iniciativa = Texto(a, "Iniciativa");
    d.Tipo = Texto(a, "Tipo");
    d.Pagamento = Texto(a, "Dt_Pagamento");
    d.FimAjustado = Texto(a, "Dt_Fim_Ajustada");
    d.DiasCorridos = Texto(a, "Qt_Dias_Corridos");
    d.Empregado = RecuperaEmpregado(dm, Matricula, QStringLiteral("Nome"));
    d.Admissao = RecuperaEmpregado(dm, Matricula, QStringLiteral("Dt_Admissao"));
    d.CTPS = RecuperaEmpregado(dm, Matricula, QStringLiteral("CTPS"));
    const QString codigo = RecuperaEmpregado(dm, Matricula, QStringLiteral("Codigo"));
    d.Empregador = RecuperaEmpregador(dm, codigo, QStringLiteral("Nome"));
    d.CPFEmpregador = TextoCPF(RecuperaEmpregador(dm, codigo, QStringLiteral("CPF")));
    d.CPFDestinatario = d.CPFEmpregador;
    if (d.CTPS.contains(QLatin1Char(';')))
        d.CTPS = QStringLiteral("Número: ") + PegaCampo(d.CTPS, 1, QLatin1Char(';')) + QStringLiteral(" - ") +
                 QStringLiteral("Série: ") + PegaCampo(d.CTPS, 2, QLatin1Char(';')) + QStringLiteral(" - ") +
                 QStringLiteral("UF: ") + PegaCampo(d.CTPS, 3, QLatin1Char(';'));
    const TCarta carta = CompoeCarta(d);
    ParametrosCarta(*this, carta, d.Tipo, Texto(a, "Dt_Inicio"), d.FimAjustado, Texto(a, "LocalData"),
                    SemPolegar);
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({QStringLiteral("Aviso_Previo"),
                                                         TituloArquivoPessoa(Matricula, d.Empregado)});
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, carta.Titulo, arquivo, Copias);
}

QString TfdmRave::AvisoPrevio(const QString &TipoAviso, const QString &Matricula, const QString &DtInicio,
                              const QString &DtFim, const QString &DtPagamento, const QString &LocalData,
                              const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                              bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("AvisoPrevio"));
    TfdmKelvaran &dm = *DataModule();
    const int matricula = InteiroRef(Matricula);
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select distinct R.Dt_Aviso, R.Dt_Rescisao, R.Motivo,"
                                                " E.Nome as Nome_Empregado, E.Dt_Admissao, E.CTPS,"
                                                " P.Nome as Nome_Empregador, P.CPF"
                                                " from Rescisao R, Empregad E, Empregdr P"
                                                " where R.Matricula = E.Matricula and E.Codigo = P.Codigo"
                                                " and E.Matricula = ?"),
                                 {matricula});
        qryAvisoPrevio = Registros(q);
    }
    if (qryAvisoPrevio.isEmpty())
        return QString();
    const QSqlRecord &a = qryAvisoPrevio.first();
    // the initiative by the motive's code
    const QString motivo = Texto(a, "Motivo").left(2);
    static const QStringList doEmpregador = {"01", "02", "03", "05", "10", "14", "27"};
    static const QStringList doEmpregado = {"04", "06", "07", "08", "09", "17"};
    TDadosCarta d;
    if (doEmpregador.contains(motivo))
        d.Iniciativa = QStringLiteral("Empregador");
    else if (doEmpregado.contains(motivo))
        d.Iniciativa = QStringLiteral("Empregado");
    else if (motivo == QLatin1String("33"))
        d.Iniciativa = QStringLiteral("Ambos");
    // the calendar days off under a worked notice
    const QDate admissao = Data(a, "Dt_Admissao");
    const QDate rescisao = Data(a, "Dt_Rescisao");
    const int dias = CalculaTempoServicoX(dm, Matricula, rescisao, admissao);
    const int prazo = CalculaPrazoAvisoPrevio(
        dm, dias, d.Iniciativa == QLatin1String("Empregado") ? QStringLiteral("A pedido") : d.Iniciativa,
        QString());
    d.DiasCorridos = QString::number(CalculaDiasCorridosAvisoPrevio(dm, prazo));
    // the employee's letter is always the one of a worked notice
    d.Tipo = d.Iniciativa == QLatin1String("Empregado") ? QStringLiteral("Trabalhado") : TipoAviso;
    d.Empregado = Texto(a, "Nome_Empregado").toUpper();
    d.Empregador = Texto(a, "Nome_Empregador").toUpper();
    d.CPFEmpregador = TextoCPF(Texto(a, "CPF"));
    d.CPFDestinatario = Texto(a, "CPF");
    d.CTPS = Texto(a, "CTPS");
    d.Admissao = DataTexto(admissao);
    d.Pagamento = DtPagamento;
    const TCarta carta = CompoeCarta(d);
    ParametrosCarta(*this, carta, TipoAviso, Texto(a, "Dt_Aviso"), Texto(a, "Dt_Rescisao"), LocalData,
                    SemPolegar);
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({QStringLiteral("Aviso_Previo"),
                                                         TituloArquivoPessoa(Matricula, Texto(a, "Nome_Empregado"))});
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, carta.Titulo, arquivo, Copias);
}
