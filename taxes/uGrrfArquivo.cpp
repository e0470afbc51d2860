#include "taxes/uGrrfArquivo.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasRecolhimento.h"

#include <cmath>

using namespace sefip;

namespace {

QString texto(const TConsultaBanco &q, int i)
{
    return TextoDeValor(q.value(i));
}

} // namespace

QList<TEmpregadoArquivo> CarregaEmpregadosGRRF(TfdmKelvaran &dm, int codigo, int ano, int mes)
{
    const QDate ini(ano, mes, 1);
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select Matricula, PIS_PASEP, NIT, Dt_Admissao, Nome, CTPS, Sexo, Grau_Instrucao, "
                       "Dt_Nascimento, Carga_Horaria_Semanal, Pensao_Alim, Dt_FGTS, Dt_Demissao, CPF from Empregad "
                       "where Codigo = ? and Dt_Demissao >= ? and Dt_Demissao <= ? "
                       "order by Matricula, Dt_Admissao"),
        {codigo, ini, UltimoDiaMes(ini)});
    QList<TEmpregadoArquivo> lista;
    while (q.next()) {
        TEmpregadoArquivo e;
        e.Matricula = q.value(0).toInt();
        e.PIS = texto(q, 1).trimmed().isEmpty() ? texto(q, 2) : texto(q, 1);
        e.DtAdmissao = DataDeValor(q.value(3));
        e.Nome = texto(q, 4);
        e.CTPS = texto(q, 5);
        e.Sexo = texto(q, 6);
        e.GrauInstrucao = texto(q, 7);
        e.DtNascimento = DataDeValor(q.value(8));
        e.CargaHorariaSemanal = NumeroDeValor(q.value(9));
        e.PensaoAlim = NumeroDeValor(q.value(10));
        try {
            e.DtFGTS = InicioFGTS(q.value(11), e.DtAdmissao);
        } catch (const EKelvaran &erro) {
            throw EKelvaran(PrefixoEmpregado(QString::number(e.Matricula), e.Nome) + erro.Mensagem());
        }
        e.DtDemissao = DataDeValor(q.value(12));
        e.CPF = texto(q, 13);
        lista.append(e);
    }
    return lista;
}

namespace grrf {

QString Sexo(const QString &sexo)
{
    return sexo.startsWith(QLatin1Char('M'), Qt::CaseInsensitive) ? QStringLiteral("1") : QStringLiteral("2");
}

QString GrauInstrucao(const QString &grau, const QString &quem)
{
    // "7 - ..." holds one digit: zero-filled like the other two-digit fields
    const QString g = grau.left(2).trimmed().rightJustified(2, QLatin1Char('0'));
    if (g == QLatin1String("00"))
        return QStringLiteral("02");
    for (const QChar c : g)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            CampoInvalido(QStringLiteral("Grau de instrução"), quem, grau,
                          QStringLiteral("um código de dois algarismos no início do texto (\"07 - ...\")"));
    return g;
}

QString CargaHoraria(double carga, const QString &quem)
{
    if (carga == 0)
        return QStringLiteral("44");
    if (!(carga > 0 && carga < 100) || carga != std::floor(carga))
        CampoInvalido(QStringLiteral("Carga horária semanal"), quem, FloatTexto(carga, 2),
                      QStringLiteral("somente horas inteiras, de 1 a 99"));
    return ZerosEsquerda(qint64(carga), 2);
}

QString PercentualPensao(double pensao, const QString &quem)
{
    const double p = Arredonda(pensao, 2);
    if (!(p >= 0 && p < 1000))
        CampoInvalido(QStringLiteral("Pensão alimentícia"), quem, FloatTexto(pensao, 2),
                      QStringLiteral("um percentual de 0 a 999,99"));
    return FloatTexto(p, 2).remove(QLatin1Char(',')).rightJustified(5, QLatin1Char('0'));
}

QString AvisoPrevio(const TRescisaoGRRF &r)
{
    if (r.DtAviso.isValid())
        return QStringLiteral("1");
    return r.VrAvisoEmpregador > 0 ? QStringLiteral("2") : QStringLiteral("3");
}

QString MontaRegistro00(const TResponsavelConectividade &r, const QDate &dtRecolhimento)
{
    TLinha l;
    l << "00" << Brancos(51) << "2" << CamposResponsavel(r)
      << Data(dtRecolhimento, QStringLiteral("Data prevista do recolhimento"), QStringLiteral("a GRRF"))
      << Brancos(60);
    return l.Fecha();
}

QString MontaRegistro10(const TEmpregadorArquivo &e)
{
    TLinha l;
    l << "10" << "2" << Digitos(e.CEI) << Zeros(36) << CamposEmpregador(e) << "9700500" << "1" << "868"
      << Brancos(143);
    return l.Fecha();
}

QString MontaRegistro40(const QString &cei, const TEmpregadoArquivo &e, const TRescisaoGRRF &r)
{
    const QString quem = e.Nome.trimmed();
    const auto [numero, serie] = CTPS(e.CTPS, quem);
    const QString aviso = AvisoPrevio(r);
    // a worked notice starts at its date; an indemnified one at the dismissal
    // itself, the day the employee was told (the termination keeps no notice
    // date for it)
    QString inicioAviso = Brancos(8);
    if (aviso == QLatin1String("1"))
        inicioAviso = Data(r.DtAviso, QStringLiteral("Data do aviso prévio"), quem);
    else if (aviso == QLatin1String("2"))
        inicioAviso = Data(e.DtDemissao, QStringLiteral("Data de demissão"), quem);
    TLinha l;
    l << "40" << CamposTrabalhador(cei, QStringLiteral("0") + Zeros(14), e) << numero << serie << Sexo(e.Sexo)
      << GrauInstrucao(e.GrauInstrucao, quem) << Data(e.DtNascimento, QStringLiteral("Data de nascimento"), quem)
      << CargaHoraria(e.CargaHorariaSemanal, quem) << "005121"
      << Data(e.DtFGTS, QStringLiteral("Data de opção pelo FGTS"), quem) << r.CoRescisao.left(2).leftJustified(2)
      << Data(e.DtDemissao, QStringLiteral("Data de demissão"), quem) << "01 " << aviso << inicioAviso
      << (r.ReposicaoVaga == QLatin1String("S") ? "S" : "N") << Brancos(8) << Zeros(15)
      << Valor(r.VrRemMesAnterior, QStringLiteral("remuneração do mês anterior de ") + quem)
      << Valor(r.VrRemMesRescisao, QStringLiteral("remuneração do mês da rescisão de ") + quem)
      << Valor(r.VrAvisoIndenizado, QStringLiteral("aviso prévio indenizado de ") + quem)
      << (e.PensaoAlim != 0 ? "P" : "N") << PercentualPensao(e.PensaoAlim, quem) << Zeros(15)
      << Numero(e.CPF, 11, QStringLiteral("CPF"), quem) << Zeros(3) << Zeros(4) << Zeros(13)
      << Valor(r.VrSaldoFinsRescisorios, QStringLiteral("saldo para fins rescisórios de ") + quem) << Brancos(39);
    return l.Fecha();
}

QString MontaRegistro90()
{
    return sefip::MontaRegistro90();
}

} // namespace grrf

TArquivoGRRF::TArquivoGRRF(TfdmKelvaran &dm, const TEmpregadorArquivo &empregador,
                           const TResponsavelConectividade &responsavel, const QDate &dtRecolhimento)
    : prvDm(dm), prvEmpregador(empregador), prvResponsavel(responsavel), prvDtRecolhimento(dtRecolhimento)
{
}

std::optional<TRescisaoGRRF> TArquivoGRRF::CarregaRescisao(int matricula)
{
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Motivo, Dt_Aviso, Dt_Rescisao, Reposicao_Vaga, Vlr_Aviso, "
                                               "Vlr_13SalInd, FGTS_Saldo from Rescisao where Matricula = ?"),
                                {matricula});
    if (!q.next())
        return std::nullopt;
    TRescisaoGRRF r;
    r.CoRescisao = CodigoMovimentoRescisao(texto(q, 0));
    r.DtAviso = DataDeValor(q.value(1));
    r.DtRescisao = DataDeValor(q.value(2));
    const QString vaga = texto(q, 3).trimmed();
    r.ReposicaoVaga = vaga.isEmpty() || vaga == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S");
    r.VrAvisoEmpregador = NumeroDeValor(q.value(4));
    const double decimoAviso = NumeroDeValor(q.value(5));
    r.VrSaldoFinsRescisorios = NumeroDeValor(q.value(6));
    // the remunerations are the bases the termination's deposits were
    // computed on, as the FGTS (GRFC) form declares them
    if (r.DtRescisao.isValid()) {
        const TDeclaracaoRescisao d = DeclaracaoRescisao(
            FGTSRescisaoMes(prvDm, matricula, r.DtRescisao.year(), r.DtRescisao.month()), decimoAviso);
        r.VrRemMesAnterior = d.MesAnterior;
        r.VrRemMesRescisao = d.MesRescisao;
        r.VrAvisoIndenizado = d.AvisoIndenizado;
    }
    return r;
}

QStringList TArquivoGRRF::MontaArquivo(const QList<TEmpregadoArquivo> &empregados)
{
    prvRegistro00 = prvRegistro10 = bRegistro40 = prvRegistro90 = false;
    prvSemGRRF.clear();
    QStringList linhas;
    for (const TEmpregadoArquivo &e : empregados) {
        const auto r = CarregaRescisao(e.Matricula);
        if (!r)
            continue;
        if (r->CoRescisao != QLatin1String("I2") && r->CoRescisao != QLatin1String("I3")
            && r->CoRescisao != QLatin1String("I4")) {
            prvSemGRRF << QStringLiteral("%1 (matrícula %2), rescisão de %3 com o código %4")
                              .arg(e.Nome.trimmed())
                              .arg(e.Matricula)
                              .arg(DataTexto(r->DtRescisao),
                                   r->CoRescisao.trimmed().isEmpty() ? QStringLiteral("em branco")
                                                                     : r->CoRescisao.trimmed());
            continue;
        }
        if (!prvRegistro00) {
            linhas << grrf::MontaRegistro00(prvResponsavel, prvDtRecolhimento);
            prvRegistro00 = true;
        }
        if (!prvRegistro10) {
            linhas << grrf::MontaRegistro10(prvEmpregador);
            prvRegistro10 = true;
        }
        linhas << grrf::MontaRegistro40(prvEmpregador.CEI, e, *r);
        bRegistro40 = true;
    }
    if (prvRegistro00 && prvRegistro10 && bRegistro40) {
        linhas << grrf::MontaRegistro90();
        prvRegistro90 = true;
    }
    if (!prvRegistro90)
        linhas.clear();
    return linhas;
}

QString TArquivoGRRF::MotivoSemArquivo(int ano, int mes) const
{
    if (prvRegistro90)
        return QString();
    const QString competencia = QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano);
    if (prvSemGRRF.isEmpty())
        return QStringLiteral("Nenhuma rescisão com GRRF devida na competência %1: nenhum empregado optante do FGTS "
                              "deste empregador tem rescisão no mês. Nenhum arquivo foi montado.")
            .arg(competencia);
    return QStringLiteral("Nenhuma rescisão com GRRF devida na competência %1: %2. A GRRF recolhe o FGTS só das "
                          "rescisões de código I2, I3 ou I4; o FGTS das outras rescisões vai no DAE do mês. Nenhum "
                          "arquivo foi montado.")
        .arg(competencia, prvSemGRRF.join(QStringLiteral("; ")));
}
