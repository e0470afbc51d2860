// The six model agreements between a household employer and an employee
// that the eSocial rules call for. One family: the employee's row, his
// employer's name and CPF, his social-insurance number and a fixed text per
// agreement (the journey agreement composes its own from the period). An
// employee that does not exist gives "vazio" and produces nothing.
#include "reports/kvCartas.h"
#include "reports/udmRave.h"

#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvListas.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasEmpregado.h"

#include "data/kvConsulta.h"

using namespace kvcartas;

namespace {

const QString ASSINAM = QStringLiteral("E, por estarem de pleno acordo com as condições ora ajustadas, assinam o "
                                       "presente acordo, em duas vias de igual teor e forma.");

// An agreement: its report, its preview title, the start of its file name
// and the paragraphs of its text.
struct TAcordo
{
    const char *Relatorio, *Titulo, *Prefixo;
    QStringList Paragrafos;
};

const TAcordo COMPENSACAO_JORNADA{
    "ESAcordoCompensacaoJornada",
    "Acordo de Compensação de Jornada (eSocial)",
    "Acordo_Compensacao_Jornada_",
    {QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá trabalhar em "
                    "regime de compensação de jornada, atendidos os seguintes termos: "),
     QStringLiteral(
         "1) As primeiras 40 (quarenta) horas mensais excedentes ao horário normal de trabalho serão "
         "compensadas dentro do mês ou pagas como extraordinárias;"),
     QStringLiteral("2) O saldo de horas superior a 40 horas mensais será compensado de acordo com o prazo "
                    "estabelecido pelo empregador, observado o prazo limite máximo de 1 ano.")}};

const TAcordo PRORROGACAO_JORNADA{
    "ESAcordoProrrogacaoJornada",
    "Acordo de Prorrogação de Jornada (eSocial)",
    "Acordo_Prorrogacao_Jornada_",
    {QStringLiteral(
        "Pelo presente acordo, fica acertado que o empregado acima identificado poderá laborar em "
        "jornada extraordinária, conforme a necessidade de seu empregador, obedecendo ao limite de 2 "
        "horas diárias. ")}};

const TAcordo REDUCAO_INTERVALO{
    "ESAcordoReducaoIntervalo",
    "Acordo de Redução de Intervalo (eSocial)",
    "Acordo_Reducao_Intervalo_",
    {QStringLiteral(
        "Pelo presente acordo, fica acertado que o empregado acima identificado terá reduzido para 30 "
        "minutos seu intervalo diário para repouso e alimentação, nos termos do artigo 13 da Lei "
        "Complementar nº 150, de 1º de junho de 2015. ")}};

const TAcordo JORNADA_12X36{
    "ESAcordoAdocaoJornada1236",
    "Acordo de Adoção de Jornada 12x36 (eSocial)",
    "Acordo_Adocao_Jornada1236_",
    {QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá trabalhar no "
                    "regime de 12 horas trabalhadas e de 36 horas de folga. "),
     QStringLiteral(
         "Fica acertado, ainda, que a adoção da escala acima referida já compensa os repousos semanais "
         "e os feriados trabalhados. ")}};

const TAcordo ACOMPANHAMENTO_VIAGEM{
    "ESAcordoAcompanhamentoViagem",
    "Acordo de Acompanhamento em Viagem (eSocial)",
    "Acordo_Acompanhamento_Viagem_",
    {QStringLiteral("Pelo presente acordo, fica acertado que o empregado acima identificado irá acompanhar o "
                    "empregador em viagem ao local de destino acima indicado, no período de "),
     QStringLiteral("Fica acertado, ainda, que: "),
     QStringLiteral(
         "(    ) o empregado irá receber o adicional de 25% sobre cada hora efetivamente trabalhada "
         "durante a viagem. "),
     QStringLiteral(
         "(   ) serão creditados ao banco de horas do empregado 25% das horas efetivamente trabalhadas "
         "durante a viagem, que serão compensadas a critério do empregado. ")}};

const TAcordo APURACAO_HORAS_ATRASO{
    "ESAcordoApuracaoHorasAtraso",
    "Acordo de Apuração de Horas de Atraso (eSocial)",
    "Acordo_Apuracao_Horas_Atraso_",
    {QStringLiteral(
         "Pelo presente acordo, fica acertado que a apuração das horas de atraso do empregado acima "
         "identificado será realizada no final do mês, de acordo com as anotações da folha de ponto."),
     QStringLiteral(
         "Se o saldo de horas resultar negativo, este será descontado por meio de movimento financeiro "
         "lançado no último dia do mês/ano de referência, sem repercusão no DSR (Descanso Semanal "
         "Remunerado)."),
     QStringLiteral(
         "O empregado poderá compensar eventual atraso no mesmo dia ou em outro dia dentro do mês de "
         "referência."),
     QStringLiteral(
         "Na apuração do saldo de horas será observada a tolerância de 5 minutos, em cada expediente, "
         "como determina a legislação."),
     QStringLiteral(
         "Se o resultado de horas resultar positivo, estas serão desconsideradas (não serão pagas) por "
         "se tratar o presente acordo de instrumento de compensação de atrasos eventuais.")}};

QString Acordo(TfdmRave &m, const TAcordo &acordo, QStringList paragrafos, const QString &AMatricula,
               const QString &ALocalData, const QString *ALocalDestino, const QString &AArquivo,
               bool AGerarPDF, bool AVisualizar, bool AImprimir, int ACopias)
{
    m.SelecionaRelatorio(QLatin1String(acordo.Relatorio));
    TfdmKelvaran &dm = *m.DataModule();
    const std::optional<int> matricula = Inteiro(AMatricula);
    if (!matricula)
        return QStringLiteral("vazio");
    TConsultaBanco q = dm.Executa(QStringLiteral("select NOME, NIT, PIS_PASEP, CODIGO from EMPREGAD where MATRICULA = ?"),
                             {*matricula});
    if (!q.next())
        return QStringLiteral("vazio");
    const QString nome = q.value(0).toString().trimmed();
    const QString nit = q.value(1).toString().trimmed();
    const QString pis = q.value(2).toString().trimmed();
    // an employer row that is missing leaves its name and CPF empty
    const QString codigo = q.value(3).isNull() ? QString() : q.value(3).toString();
    const QString noEmpregador = codigo.isEmpty() ? QString() : RecuperaEmpregador(dm, codigo, QStringLiteral("NOME"));
    const QString cpfEmpregador = codigo.isEmpty() ? QString() : RecuperaEmpregador(dm, codigo, QStringLiteral("CPF"));

    m.SetParam(QStringLiteral("pNoEmpregador"), noEmpregador);
    m.SetParam(QStringLiteral("pCpfEmpregador"), QStringLiteral("CPF: ") + TextoCPF(cpfEmpregador));
    m.SetParam(QStringLiteral("pNoEmpregado"), nome);
    m.SetParam(QStringLiteral("pMatricula"), AMatricula);
    m.SetParam(QStringLiteral("pNIS"), !nit.isEmpty()   ? FormataMascara(nit, QStringLiteral("NIT"))
                                       : !pis.isEmpty() ? FormataMascara(pis, QStringLiteral("PIS"))
                                                        : QString());
    // the paragraphs with a blank line between them, closed by the clause the
    // parties sign under
    paragrafos << ASSINAM;
    m.SetParam(QStringLiteral("pTexto"), paragrafos.join(CRLF + CRLF));
    m.SetParam(QStringLiteral("pLocalData"), ALocalData);
    if (ALocalDestino)
        m.SetParam(QStringLiteral("pLocalDestino"), *ALocalDestino);

    const QString arquivo =
        AArquivo.isEmpty()
            ? glbPastaDocumentos + NomeArquivoDados({QLatin1String(acordo.Prefixo), TituloArquivoPessoa(AMatricula, nome)})
            : AArquivo;
    return m.PrintPreview(AGerarPDF, false, AVisualizar, AImprimir, QString::fromUtf8(acordo.Titulo), arquivo,
                          ACopias);
}

} // namespace

QString TfdmRave::eSocial_AcordoCompensacaoJornada(const QString &AMatricula, const QString &ALocalData,
                                                   const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                                   bool AImprimir, int ACopias)
{
    return Acordo(*this, COMPENSACAO_JORNADA, COMPENSACAO_JORNADA.Paragrafos, AMatricula, ALocalData, nullptr,
                  AArquivo, AGerarPDF, AVisualizar, AImprimir, ACopias);
}

QString TfdmRave::eSocial_AcordoProrrogacaoJornada(const QString &AMatricula, const QString &ALocalData,
                                                   const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                                   bool AImprimir, int ACopias)
{
    return Acordo(*this, PRORROGACAO_JORNADA, PRORROGACAO_JORNADA.Paragrafos, AMatricula, ALocalData, nullptr,
                  AArquivo, AGerarPDF, AVisualizar, AImprimir, ACopias);
}

QString TfdmRave::eSocial_AcordoReducaoIntervalo(const QString &AMatricula, const QString &ALocalData,
                                                 const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                                 bool AImprimir, int ACopias)
{
    return Acordo(*this, REDUCAO_INTERVALO, REDUCAO_INTERVALO.Paragrafos, AMatricula, ALocalData, nullptr,
                  AArquivo, AGerarPDF, AVisualizar, AImprimir, ACopias);
}

QString TfdmRave::eSocial_AcordoAdocaoJornada1236(const QString &AMatricula, const QString &ALocalData,
                                                  const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                                  bool AImprimir, int ACopias)
{
    return Acordo(*this, JORNADA_12X36, JORNADA_12X36.Paragrafos, AMatricula, ALocalData, nullptr, AArquivo,
                  AGerarPDF, AVisualizar, AImprimir, ACopias);
}

QString TfdmRave::eSocial_AcordoAcompanhamentoViagem(const QString &AMatricula, const QString &ALocalData,
                                                     const QString &ADtInicial, const QString &ADtFinal,
                                                     const QString &ALocalDestino, const QString &AArquivo,
                                                     bool AGerarPDF, bool AVisualizar, bool AImprimir, int ACopias)
{
    // the period closes the first paragraph; the two option boxes are left
    // blank for the parties to mark
    QStringList paragrafos = ACOMPANHAMENTO_VIAGEM.Paragrafos;
    paragrafos.first() += ADtInicial + QStringLiteral(" a ") + ADtFinal + QStringLiteral(".");
    return Acordo(*this, ACOMPANHAMENTO_VIAGEM, paragrafos, AMatricula, ALocalData, &ALocalDestino, AArquivo,
                  AGerarPDF, AVisualizar, AImprimir, ACopias);
}

QString TfdmRave::eSocial_AcordoApuracaoHorasAtraso(const QString &AMatricula, const QString &ALocalData,
                                                    const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                                    bool AImprimir, int ACopias)
{
    return Acordo(*this, APURACAO_HORAS_ATRASO, APURACAO_HORAS_ATRASO.Paragrafos, AMatricula, ALocalData,
                  nullptr, AArquivo, AGerarPDF, AVisualizar, AImprimir, ACopias);
}
