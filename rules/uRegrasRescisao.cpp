#include "rules/uRegrasRescisao.h"

#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/uCorrecoes.h"
#include "data/udmKelvaran.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasFerias.h"

#include <cmath>
#include <utility>

using namespace kvregras;

namespace {

const std::pair<const char *, const char *> CAUSAS[] = {
    {"JC2", "Despedida por justa causa, pelo empregador"},
    {"SJ2", "Despedida sem justa causa, pelo empregador"},
    {"RA2", "Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado"},
    {"RA1", "Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado"},
    {"CR0", "Rescisão por culpa recíproca"},
    {"PD0", "Extinção normal do contrato de trabalho por prazo determinado"},
    {"SJ1", "Rescisão contratual a pedido do empregado"},
    {"FE1", "Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado"},
    {"FT1", "Rescisão do contrato de trabalho por falecimento do empregado"},
    {"FE2", "Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da atividade"},
    {"RI2", "Rescisão Indireta"},
    {"FM0", "Rescisão por força maior"},
    {"I5", "Rescisão por acordo entre as partes (art. 484-A da CLT)"},
};

const std::pair<const char *, const char *> MOTIVOS_ESOCIAL[] = {
    {"01", "JC2"}, {"02", "SJ2"}, {"03", "RA2"}, {"04", "RA1"}, {"05", "CR0"}, {"06", "PD0"}, {"07", "SJ1"},
    {"09", "FE1"}, {"10", "FT1"}, {"14", "FE2"}, {"17", "RI2"}, {"27", "FM0"}, {"33", "I5"},
};

const std::pair<const char *, const char *> MOTIVOS_ANTIGOS[] = {
    {"Por justa causa", "JC2"}, {"Aposentadoria", "05"},   {"Morte", "FT1"},
    {"Resc. Antecip.", "RA2"},  {"Sem justa causa", "SJ2"}, {"Fim de contrato", "PD0"},
    {"Culpa recíproca", "CR0"},
};

} // namespace

bool CodigoEm(const QString &codigo, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (codigo == QLatin1String(c))
            return true;
    return false;
}

bool FGTSRescisaoNoDAEMensal(const QString &codigoMotivo)
{
    return CodigoEm(codigoMotivo, {"07", "01", "04", "10"});
}

bool MotivoSemAvisoPrevio(const QString &codigoMotivo)
{
    return CodigoEm(codigoMotivo, {"01", "03", "04", "06", "09", "10"});
}

QString IniciativaAvisoPrevio(const QString &codigoMotivo, const QString &iniciativa)
{
    return codigoMotivo == QLatin1String("17") ? QStringLiteral("Empregador") : iniciativa;
}

QString RecuperaCausaAfastamento(const QString &ACodAfastamento)
{
    for (const auto &[codigo, causa] : CAUSAS)
        if (ACodAfastamento == QLatin1String(codigo))
            return QString::fromUtf8(causa);
    return QString();
}

QString RecuperaCodAfastamentoY(const QString &AMotivo)
{
    const QString motivo = AMotivo.left(2);
    for (const auto &[m, codigo] : MOTIVOS_ESOCIAL)
        if (motivo == QLatin1String(m))
            return QString::fromLatin1(codigo);
    return QString();
}

QString RecuperaTipoContrato(const QString &ACodAfastamento)
{
    if (ACodAfastamento == QLatin1String("RA1") || ACodAfastamento == QLatin1String("RA2") ||
        ACodAfastamento == QLatin1String("PD0"))
        return QStringLiteral("Contrato de trabalho por prazo determinado sem cláusula assecuratória de direito "
                              "recíproco de rescisão antecipada");
    return QStringLiteral("Contrato de trabalho por prazo indeterminado");
}

QString RecuperaCodAfastamentoX(TfdmKelvaran &dm, const QString &AMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select r.Motivo,         r.Dt_Rescisao,         e.Dt_Admissao,"
                                            "         e.Prazo_Contrato,         e.Prazo_Prorrogacao"
                                            "    from Rescisao r, Empregad e   where r.Matricula = e.Matricula"
                                            "     and e.Matricula = ?"),
                             {InteiroRef(AMatricula)});
    if (!q.next())
        return QString();
    const QString motivo = TextoDeValor(q.value(0));
    if (motivo == QLatin1String("A pedido")) {
        const QDate rescisao = DataDeValor(q.value(1));
        const QDate admissao = DataDeValor(q.value(2));
        const qint64 prazo = qRound64(NumeroDeValor(q.value(3)));
        const qint64 prorrogacao = qRound64(NumeroDeValor(q.value(4)));
        const QDate fimContrato = prazo != 0 ? admissao.addDays(prazo + prorrogacao - 1) : admissao;
        return rescisao > fimContrato ? QStringLiteral("SJ1") : QStringLiteral("RA1");
    }
    for (const auto &[texto, codigo] : MOTIVOS_ANTIGOS)
        if (motivo == QString::fromUtf8(texto))
            return QString::fromLatin1(codigo);
    return QString();
}

QString RecuperaCodAfastamento(TfdmKelvaran &dm, const QString &AMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Co_Afastamento    from Rescisao   where Matricula = ?"),
                             {InteiroRef(AMatricula)});
    if (!q.next())
        return QString();
    const QString codigo = TextoDeValor(q.value(0));
    if (!RecuperaCausaAfastamento(codigo).isEmpty())
        return codigo;
    return RecuperaCodAfastamentoX(dm, AMatricula);
}

QVariant qryAvisoCalcFields(const TEditBuffer &DataSet)
{
    if (DataSet.FieldValue(QStringLiteral("MOTIVO")).toString().toUpper() != QLatin1String("ACORDO"))
        return QVariant();
    const QString tipo = DataSet.FieldValue(QStringLiteral("TIPO")).toString().toUpper();
    const int aviso = qRound(NumeroDeValor(DataSet.FieldValue(QStringLiteral("QT_DIAS_AVISO"))));
    if (tipo == QLatin1String("TRABALHADO"))
        return aviso - qRound(NumeroDeValor(DataSet.FieldValue(QStringLiteral("QT_DIAS_AJUSTADOS"))));
    if (tipo == QLatin1String("INDENIZADO"))
        return aviso;
    return QVariant();
}

void LigaRegrasRescisao()
{
    DefineCalculoDiasIndenizados(&qryAvisoCalcFields);
    DefineCodAfastamentoAntigo(&RecuperaCodAfastamentoX);
}

TRegAvisoIndenizado ValoresAvisoIndenizado(int AvosFerias, int AvosDecimo, double AVrAviso)
{
    TRegAvisoIndenizado r;
    r.AvosFerias = AvosFerias;
    r.AvosDecimo = AvosDecimo;
    if (AvosFerias > 0) {
        r.Vr_Ferias = Arredonda(AvosFerias / 12.0 * AVrAviso, 2);
        r.Vr_Ad_Ferias = Arredonda(r.Vr_Ferias / 3, 2);
    }
    if (AvosDecimo > 0)
        r.Vr_Decimo = Arredonda(AVrAviso * AvosDecimo / 12, 2);
    return r;
}

TRegAvisoIndenizado CalculaRegAvisoIndenizado(TfdmKelvaran &dm, const QString &AMatricula, const QDate &ADtIniRef,
                                              const QDate &ADtFimRef, double AVrAviso)
{
    const int avosFerias = CalculaAvosFerias(dm, AMatricula, ADtIniRef, ADtFimRef);
    const int avosDecimo = CalculaAvosDecimo(dm, AMatricula, ADtIniRef, ADtFimRef);
    return ValoresAvisoIndenizado(avosFerias, avosDecimo, AVrAviso);
}

double DiasAvisoPrevioPagos(const QString &ACodigo, double ADias)
{
    const QString codigo = ACodigo.trimmed().left(2);
    if (codigo == QLatin1String("05") || codigo == QLatin1String("27") || codigo == QLatin1String("33"))
        return Arredonda(ADias / 2, 2);
    return ADias;
}

QString TextoComDias(const QString &texto, double dias)
{
    // whole days as whole numbers
    const double d = Arredonda(dias, 2);
    if (d == std::round(d)) {
        const long n = std::lround(d);
        return n == 0 ? texto
                      : texto + QStringLiteral(" (%1 %2)")
                                    .arg(n)
                                    .arg(n == 1 ? QStringLiteral("dia") : QStringLiteral("dias"));
    }
    return texto + QStringLiteral(" (") + QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" dias)");
}

namespace {

// The older wordings of an early end of a fixed-term contract.
bool RescisaoAntecipadaAntiga(const QString &motivo)
{
    return motivo == QStringLiteral("Rescisão antecipada") || motivo == QLatin1String("Resc. Antecip.") ||
           motivo == QLatin1String("Resc. Antecip");
}

} // namespace

QString IniciativaRescisao(const QString &motivo, double debitoIndenizacao)
{
    const QString m = motivo.trimmed();
    if (m == QLatin1String("A pedido") || (RescisaoAntecipadaAntiga(m) && debitoIndenizacao > 0) ||
        m.startsWith(QLatin1String("04")) || m.startsWith(QLatin1String("07")))
        return QStringLiteral("Empregado");
    return QStringLiteral("Empregador");
}

QString MotivoESocial(const QString &motivo, const QString &iniciativa)
{
    static const std::pair<const char *, const char *> ANTIGOS[] = {
        {"A pedido", "07 - Rescisão do contrato de trabalho por iniciativa do empregado"},
        {"Sem justa causa", "02 - Rescisão sem justa causa, por iniciativa do empregador"},
        {"Por justa causa", "01 - Rescisão com justa causa, por iniciativa do empregador"},
        {"Culpa recíproca", "05 - Rescisão por culpa recíproca"},
        {"Fim de contrato", "06 - Rescisão por término do contrato a termo"},
        {"Morte", "10 - Rescisão por falecimento do empregado"},
    };
    const QString m = motivo.trimmed();
    for (const auto &[antigo, novo] : ANTIGOS)
        if (m == QString::fromUtf8(antigo))
            return QString::fromUtf8(novo);
    if (RescisaoAntecipadaAntiga(m))
        return iniciativa == QLatin1String("Empregado")
                   ? QStringLiteral("04 - Rescisão antecipada do contrato a termo por iniciativa do empregado")
                   : QStringLiteral("03 - Rescisão antecipada do contrato a termo por iniciativa do empregador");
    return m;
}

QString CodigoMotivo(const QString &motivoESocial)
{
    return motivoESocial.left(2);
}
