#include "termination/uCalculoRescisao.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFamiliaSindical.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHorarios.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasPrazos.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasRescisao.h"

#include <algorithm>
#include <cmath>

namespace {

struct TLinhaMotivo
{
    const char *codigo;
    const char *descricao;
};

constexpr TLinhaMotivo MOTIVOS[] = {
    {"01", "Despedida por justa causa, pelo empregador"},
    {"02", "Despedida sem justa causa, pelo empregador"},
    {"03", "Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado"},
    {"04", "Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado"},
    {"05", "Rescisão por culpa recíproca"},
    {"06", "Extinção normal do contrato de trabalho por prazo determinado"},
    {"07", "Rescisão contratual a pedido do empregado"},
    {"08", "Rescisão do contrato de trabalho por interesse do empregado (art. 394 ou 483, § 1º, CLT)"},
    {"09", "Rescisão do contrato de trabalho por falecimento do empregador individual por opção do empregado"},
    {"10", "Rescisão do contrato de trabalho por falecimento do empregado"},
    {"14", "Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da "
           "atividade"},
    {"17", "Rescisão Indireta"},
    {"27", "Rescisão por força maior"},
    {"33", "Rescisão por acordo entre as partes (art. 484-A da CLT)"},
    {"49", "Rescisão do contrato de trabalho por falecimento do empregador individual sem continuação da "
           "atividade"},
};

// A number field of a service's answer, as the services write numbers
// ("1500,5", "-3"); 0 for an empty field. A field that is not a number
// raises with it: it is no 0 (no vacation days, no quotas).
double campoNumero(const QString &texto, int indice)
{
    const QString campo = PegaCampo(texto, indice, QLatin1Char(';')).trimmed();
    if (campo.isEmpty())
        return 0;
    bool ok = false;
    const double v = QString(campo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw EKelvaran(QStringLiteral("Erro ao calcular a rescisão: \"%1\" não é um número.").arg(campo));
    return v;
}

// A contribution kept between zero and its ceiling.
double limitaContribuicao(double valor, double teto)
{
    if (valor < 0)
        return 0;
    if (valor > teto)
        return teto;
    return valor;
}

const QDate INICIO_ESOCIAL(2015, 10, 1);
const QDate INICIO_SF_RESCISAO(2015, 6, 1);

} // namespace

// ---- motives ----------------------------------------------------------------------------

QString LinhaMotivoRescisao(const QString &codigo)
{
    for (const TLinhaMotivo &m : MOTIVOS)
        if (codigo == QLatin1String(m.codigo))
            return QString::fromLatin1(m.codigo) + QLatin1Char(' ') + QString::fromUtf8(m.descricao);
    return QString();
}

QString CodigoMotivoRescisao(const QString &motivo)
{
    return motivo.left(2);
}

bool MotivoRescisaoValido(const QString &motivo)
{
    return CodigoEm(CodigoMotivoRescisao(motivo),
                    {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "14", "49", "17", "27", "33"});
}

QStringList MotivosRescisao(const QString &iniciativa, int release, int *padrao)
{
    QStringList codigos;
    int indice = -1;
    const QString i = iniciativa.toUpper();
    if (i == QLatin1String("EMPREGADOR")) {
        codigos = {"01", "02", "03", "05", "06", "10"};
        if (release < 423)
            codigos << "14" << "27";
        else
            codigos << "27" << "49";
        indice = 1;
    } else if (i == QLatin1String("EMPREGADO")) {
        codigos = {"04", "06", "07", "08", "09", "17"};
        indice = 2;
    } else if (i == QLatin1String("AMBOS")) {
        codigos = {"33"};
        indice = 0;
    }
    QStringList linhas;
    for (const QString &c : codigos)
        linhas << LinhaMotivoRescisao(c);
    if (padrao)
        *padrao = indice;
    return linhas;
}

int ReleasePrograma()
{
    bool ok = false;
    const int r = glbProductVersion.trimmed().toInt(&ok);
    return ok ? r : 0;
}

QString MotivoDoAvisoPrevio(const QString &motivo)
{
    const QString m = motivo.toUpper();
    if (m == QLatin1String("SEM JUSTA CAUSA"))
        return LinhaMotivoRescisao(QStringLiteral("02"));
    if (m == QLatin1String("MORTE"))
        return LinhaMotivoRescisao(QStringLiteral("14"));
    if (m == QLatin1String("A PEDIDO"))
        return LinhaMotivoRescisao(QStringLiteral("07"));
    if (m == QLatin1String("ACORDO"))
        return LinhaMotivoRescisao(QStringLiteral("33"));
    return motivo;
}

QString NormalizaIniciativaTipo(const QString &texto)
{
    const QString t = texto.toLower();
    for (const char *palavra : {"empregador", "empregado", "ambos", "trabalhado", "indenizado"})
        if (t == QLatin1String(palavra))
            return t.left(1).toUpper() + t.mid(1);
    return t;
}

TFeriasAntecipadas RecuperaFeriasAntecipadas(TfdmKelvaran &dm, const QString &matricula, const QDate &data)
{
    bool ok = false;
    const int mat = matricula.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("Matrícula inválida: %1").arg(TrechoConfiguracao(matricula)));
    TConsultaBanco q = dm.Executa(
        QStringLiteral(" select coalesce(sum(Qt_Concedida), 0), "
                       "        coalesce(sum(coalesce(Salario_Ferias, 0) + coalesce(Adicional, 0) "
                       "                   + coalesce(Hora_Extra_Diurna, 0) + coalesce(DSR_Hora_Extra_Diurna, 0) "
                       "                   + coalesce(Hora_Extra_Noturna, 0) + coalesce(DSR_Hora_Extra_Noturna, 0) "
                       "                   + coalesce(Vr_Ad_Noturno, 0) + coalesce(DSR_Ad_Noturno, 0) "
                       "                   + coalesce(Abono_Pec, 0) + coalesce(Vr_Adicional_Abono, 0)), 0) "
                       "   from Ferias "
                       "  where Matricula = ? and Dt_Ini_Aquisic <= ? and Dt_Fim_Aquisic >= ? "),
        {mat, data, data});
    TFeriasAntecipadas r;
    if (q.next()) {
        r.Dias = NumeroDeValor(q.value(0));
        r.Valor = NumeroDeValor(q.value(1));
    }
    return r;
}

bool CarregaEmpregadoRescisao(TfdmKelvaran &dm, int matricula, bool cargaHorariaPadrao, TEntradaRescisao &entrada,
                              TDadosEmpregadoRescisao &dados)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Nome, Salario, Dt_Admissao, Dt_Demissao, Dep_IR, "
                                            "        Dt_FGTS, Aliq_ValeTrans, Carga_Horaria_Semanal, Prazo_Contrato, "
                                            "        Prazo_Prorrogacao, Codigo, Foto_txt "
                                            "   from Empregad where Matricula = ? "),
                             {matricula});
    if (!q.next())
        return false;
    TEntradaRescisao e = entrada;
    TDadosEmpregadoRescisao d;
    e.Matricula = QString::number(q.value(0).toInt());
    e.Nome = d.Nome = TextoDeValor(q.value(1));
    e.Salario = d.Salario = NumeroDeValor(q.value(2));
    e.DtAdmissao = d.DtAdmissao = DataDeValor(q.value(3));
    d.DtDemissao = DataDeValor(q.value(4));
    const QDate adm = e.DtAdmissao;
    e.DtOpcaoFGTS = InicioFGTS(q.value(6), adm);
    e.AliqVTAtu = NumeroDeValor(q.value(7));
    e.CargaHoraria = NumeroDeValor(q.value(8));
    if (e.CargaHoraria == 0 || cargaHorariaPadrao)
        e.CargaHoraria = 44;
    const int prazo = int(NumeroDeValor(q.value(9)));
    const int prorrogacao = int(NumeroDeValor(q.value(10)));
    d.ContratoPrazo = prazo != 0 && adm.isValid();
    if (d.ContratoPrazo) {
        const QDate fim = adm.addDays(prazo + prorrogacao - 1);
        const QDate movida = LeData(ProrrogaDataAuxilioDoenca(dm, e.Matricula, fim));
        e.DtFimContrato = movida.isValid() ? movida : fim;
    } else {
        e.DtFimContrato = adm;
    }
    d.ContratoRescindido = d.DtDemissao.isValid();
    e.DepositosFGTS = 0;
    const QVariant codigo = q.value(11);
    d.Municipio = QStringLiteral("0");
    if (!codigo.isNull()) {
        // the holidays of the municipality move the due dates: a read that
        // fails is not taken for an employer without one
        std::optional<QString> municipio;
        NoPasso(QStringLiteral("Erro ao ler o município do empregador!"), [&] {
            municipio = dm.BuscaTableValue(QStringLiteral("Empregdr"), QStringLiteral("Codigo"), {codigo.toInt()},
                                           QStringLiteral("Id_Municipio"));
        });
        const QString m = PegaCampo(municipio.value_or(QString()), 1, QLatin1Char(';')).trimmed();
        if (!m.isEmpty())
            d.Municipio = m;
    }
    d.Foto = TextoDeValor(q.value(12)).trimmed();
    // a new employee: the notice state starts afresh
    e.ExisteAviso = false;
    e.QtDiasAviso = e.QtDiasAjustados = e.TempoServicoAviso = 0;
    e.DtRescisaoEfetivaAviso = QDate();
    e.DtAviso = e.DtRescisao = e.DtProjetada = QDate();
    e.TempoServico = 0;
    e.PrazoAvisoPrevio = 0;
    entrada = e;
    dados = d;
    return true;
}

bool CarregaAvisoPrevioRescisao(TfdmKelvaran &dm, int matricula, TEntradaRescisao &entrada)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Qt_Dias_Aviso, Qt_Dias_Ajustados, Tempo_Servico, Iniciativa, "
                                            "        Tipo, Motivo, Dt_Inicio, Dt_Fim_Ajustada, Dt_Fim "
                                            "   from A_Previo where Matricula = ? "),
                             {matricula});
    if (!q.next())
        return false;
    entrada.ExisteAviso = true;
    entrada.QtDiasAviso = int(NumeroDeValor(q.value(0)));
    entrada.QtDiasAjustados = int(NumeroDeValor(q.value(1)));
    entrada.TempoServicoAviso = int(NumeroDeValor(q.value(2)));
    entrada.Iniciativa = TextoDeValor(q.value(3));
    entrada.Tipo = TextoDeValor(q.value(4));
    entrada.Motivo = MotivoDoAvisoPrevio(TextoDeValor(q.value(5)));
    entrada.DtAviso = DataDeValor(q.value(6));
    entrada.DtRescisao = DataDeValor(q.value(7));
    entrada.DtRescisaoEfetivaAviso = DataDeValor(q.value(8));
    return true;
}

// ---- the engine -----------------------------------------------------------------------------

TCalculoRescisao::TCalculoRescisao(TfdmKelvaran &dm) : prvDm(dm) {}

QString TCalculoRescisao::Ano() const
{
    return QString::number(Entrada.DtRescisao.year());
}

QString TCalculoRescisao::Mes() const
{
    return QString::number(Entrada.DtRescisao.month());
}

void TCalculoRescisao::LimpaValores()
{
    R = TResultadoRescisao();
}

// ---- exit rules of the inputs ----------------------------------------------------------

TEfeitosEntrada TCalculoRescisao::edIniciativaExit(int release)
{
    TEfeitosEntrada e;
    if (Entrada.ExisteAviso)
        return e;
    Entrada.Iniciativa = NormalizaIniciativaTipo(Entrada.Iniciativa);
    Entrada.Tipo = NormalizaIniciativaTipo(Entrada.Tipo);
    Entrada.Tipo = QStringLiteral("Trabalhado");
    int padrao = -1;
    e.Motivos = MotivosRescisao(Entrada.Iniciativa, release, &padrao);
    e.MotivosRecarregados = true;
    e.IndiceMotivo = padrao;
    Entrada.Motivo = padrao >= 0 ? e.Motivos.at(padrao) : QString();
    MostraAvisoDasDatas(e);
    return e;
}

QString TCalculoRescisao::IniciativaAviso() const
{
    return IniciativaAvisoPrevio(Codigo(), Entrada.Iniciativa);
}

TEfeitosEntrada TCalculoRescisao::edMotivoExit()
{
    TEfeitosEntrada e;
    if (!Entrada.ExisteAviso) {
        Entrada.Iniciativa = NormalizaIniciativaTipo(Entrada.Iniciativa);
        Entrada.Tipo = NormalizaIniciativaTipo(Entrada.Tipo);
    }
    if (Entrada.DtOpcaoFGTS.isValid()) {
        Entrada.DepositosFGTS = 0;
        e.AlteraDepositosFGTS = true;
        e.DepositosFGTSHabilitado =
            CodigoEm(Codigo(), {"02", "03", "05", "06", "14", "49", "17", "27", "33"});
    }
    // the motive decides whether there is a notice and whether its end is
    // projected
    MostraAvisoDasDatas(e);
    return e;
}

void TCalculoRescisao::MostraAvisoDasDatas(TEfeitosEntrada &e)
{
    if (!Entrada.DtAviso.isValid() && !Entrada.DtRescisao.isValid())
        return;
    AtualizaAvisoSemFalha();
    e.MostraServico = true;
}

TEfeitosEntrada TCalculoRescisao::edTipoExit()
{
    TEfeitosEntrada e;
    if (Entrada.ExisteAviso)
        return e;
    Entrada.Iniciativa = NormalizaIniciativaTipo(Entrada.Iniciativa);
    Entrada.Tipo = NormalizaIniciativaTipo(Entrada.Tipo);
    if (Entrada.Tipo.toUpper() == QLatin1String("TRABALHADO")) {
        if (!CodigoEm(Codigo(), {"02", "07", "14", "49"}))
            Entrada.Tipo = QStringLiteral("Indenizado");
        else
            e.Foco = QStringLiteral("edDtAviso");
    }
    if (Entrada.Tipo.toUpper() == QLatin1String("INDENIZADO")) {
        // the dates typed stay: a notice paid instead of worked ends the
        // contract on the day it is given, and the rest is worked out again
        if (Entrada.DtAviso.isValid()) {
            Entrada.DtRescisao = Entrada.DtAviso;
            Entrada.DtAviso = QDate();
        }
        Entrada.DtProjetada = QDate();
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = true;
        e.Foco = QStringLiteral("edDtRescisao");
    }
    const TEfeitosEntrada datas = Entrada.DtAviso.isValid()      ? edDtAvisoExit()
                                  : Entrada.DtRescisao.isValid() ? edDtRescisaoExit()
                                                                 : TEfeitosEntrada();
    if (!datas.Mensagem.isEmpty())
        e.Mensagem = datas.Mensagem;
    if (!datas.Foco.isEmpty())
        e.Foco = datas.Foco;
    if (datas.AlteraDtRescisaoHabilitada) {
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = datas.DtRescisaoHabilitada;
    }
    e.MostraServico = e.MostraServico || datas.MostraServico;
    e.DesmarcaDispensarAviso = e.DesmarcaDispensarAviso || datas.DesmarcaDispensarAviso;
    return e;
}

TEfeitosEntrada TCalculoRescisao::edDtAvisoExit()
{
    TEfeitosEntrada e;
    e.MostraServico = true;
    if (!Entrada.DtAviso.isValid()) {
        // No start: the termination date is typed. The type stays as chosen,
        // so a box passed through empty changes nothing; a worked notice
        // without its start is refused by the preview and the processing.
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = true;
        if (!Entrada.ExisteAviso)
            e.Foco = QStringLiteral("edDtRescisao");
        AtualizaAvisoSemFalha();
        return e;
    }
    Entrada.PrazoAvisoPrevio = 0;
    Entrada.DtProjetada = QDate();
    if (Entrada.DtAviso < Entrada.DtAdmissao) {
        e.Mensagem = QStringLiteral("Data Início Aviso menor que Data Admissão! Verifique.");
        e.Foco = QStringLiteral("edDtAviso");
        return e;
    }
    try {
        AtualizaAviso();
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = !Entrada.DtAviso.isValid();
        e.DesmarcaDispensarAviso = true;
    } catch (const EBancoDados &) {
        throw; // a read that failed is no notice to type by hand
    } catch (const EKelvaran &) {
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = true;
    }
    if (Entrada.DtAviso.isValid() && Entrada.DtAviso <= Entrada.DtFimContrato) {
        Entrada.Tipo = QStringLiteral("Indenizado");
        Entrada.DtRescisao = Entrada.DtAviso;
        Entrada.DtAviso = QDate();
        e.AlteraDtRescisaoHabilitada = true;
        e.DtRescisaoHabilitada = true;
        AjustaMotivoContratoPrazo();
        AtualizaAvisoSemFalha();
    }
    return e;
}

TEfeitosEntrada TCalculoRescisao::edDtRescisaoExit()
{
    TEfeitosEntrada e;
    Entrada.PrazoAvisoPrevio = 0;
    Entrada.DtProjetada = QDate();
    if (!Entrada.DtRescisao.isValid())
        return e;
    if (Entrada.DtRescisao < Entrada.DtAdmissao) {
        e.Mensagem = QStringLiteral("Data Rescisão menor que Data Admissão! Verifique.");
        e.Foco = QStringLiteral("edDtRescisao");
        return e;
    }
    AjustaMotivoContratoPrazo();
    e.MostraServico = true;
    e.DesmarcaDispensarAviso = true;
    AtualizaAvisoSemFalha();
    return e;
}

bool TCalculoRescisao::TemAvisoPrevio() const
{
    const QString c = Codigo();
    if (MotivoSemAvisoPrevio(c) || c == QLatin1String("08") ||
        (CodigoEm(c, {"14", "49"}) && !Opcoes.PermitirAvisoMotivo14ou49))
        return false;
    // no notice inside a fixed-term contract: its early end is indemnified
    return !(Entrada.DtRescisao.isValid() && Entrada.DtRescisao < Entrada.DtFimContrato);
}

void TCalculoRescisao::AtualizaAviso()
{
    Entrada.PrazoAvisoPrevio = 0;
    Entrada.DtProjetada = QDate();
    // a start typed for a motive that owes no notice is the day the
    // contract ends
    if (Entrada.DtAviso.isValid() && !Entrada.ExisteAviso && !TemAvisoPrevio()) {
        Entrada.DtRescisao = Entrada.DtAviso;
        Entrada.DtAviso = QDate();
    }
    const bool trabalhado = Entrada.DtAviso.isValid();
    const QDate base = trabalhado ? Entrada.DtAviso : Entrada.DtRescisao;
    if (!base.isValid() || base < Entrada.DtAdmissao)
        return;
    const QString dataAviso = DataTexto(base);
    int dias;
    if (Entrada.ExisteAviso) {
        Entrada.TempoServico = Entrada.TempoServicoAviso;
        dias = Entrada.QtDiasAviso;
        if (!trabalhado && Entrada.Iniciativa.toUpper() == QLatin1String("EMPREGADO") &&
            Entrada.Tipo.toUpper() == QLatin1String("INDENIZADO"))
            dias = CalculaPrazoAvisoPrevio(prvDm, Entrada.TempoServico, IniciativaAviso(), dataAviso);
    } else {
        Entrada.TempoServico = CalculaTempoServicoX(prvDm, Entrada.Matricula, base, Entrada.DtAdmissao);
        dias = CalculaPrazoAvisoPrevio(prvDm, Entrada.TempoServico, IniciativaAviso(), dataAviso);
    }
    if (Entrada.QtDiasAjustados < Entrada.QtDiasAviso)
        dias = Entrada.QtDiasAjustados;
    if (trabalhado) {
        // a worked notice ends the contract on its last day
        Entrada.TempoServico += dias;
        Entrada.DtRescisao = Entrada.DtAviso.addDays(dias - 1);
    }
    if (!TemAvisoPrevio())
        return;
    Entrada.PrazoAvisoPrevio = dias;
    // the notice the employer pays counts in the contract's time (CLT art.
    // 487 §1): the end of an indemnified one is projected for the 13th
    // salary and the vacation of every motive that pays it
    if (!trabalhado && Entrada.Tipo.toUpper() == QLatin1String("INDENIZADO") &&
        CodigoEm(Codigo(), {"02", "05", "14", "17", "27", "33", "49"}))
        Entrada.DtProjetada = Entrada.DtRescisao.addDays(dias);
}

void TCalculoRescisao::AtualizaAvisoSemFalha()
{
    try {
        AtualizaAviso();
    } catch (const EBancoDados &) {
        throw;
    } catch (const EKelvaran &) {
        // the boxes keep what was worked out before
    }
}

bool TCalculoRescisao::AvisoTrabalhadoSemInicio() const
{
    return Entrada.Tipo.trimmed().toUpper() == QLatin1String("TRABALHADO") && !Entrada.DtAviso.isValid() &&
           Entrada.DtRescisao.isValid() && TemAvisoPrevio();
}

bool TCalculoRescisao::DtAvisoHabilitada() const
{
    return !Entrada.ExisteAviso && Entrada.Tipo.trimmed().toUpper() != QLatin1String("INDENIZADO");
}

void TCalculoRescisao::AjustaMotivoContratoPrazo()
{
    if (!Entrada.DtRescisao.isValid())
        return;
    const QString codigo = Codigo();
    const QDate F = Entrada.DtFimContrato;
    if (Entrada.DtRescisao < F && codigo != QLatin1String("05")) {
        bool ajustou = true;
        if (Entrada.Iniciativa == QLatin1String("Ambos") || Entrada.Iniciativa == QLatin1String("Empregador"))
            Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("03"));
        else if (Entrada.Iniciativa == QLatin1String("Empregado"))
            Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("04"));
        else
            ajustou = false;
        if (ajustou) {
            Entrada.Tipo = QStringLiteral("Indenizado");
            if (Entrada.DtAviso.isValid()) {
                Entrada.DtRescisao = Entrada.DtAviso;
                Entrada.DtAviso = Entrada.DtProjetada = QDate();
            }
        }
    }
    if (Entrada.DtRescisao == F) {
        Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("06"));
        Entrada.Tipo = QStringLiteral("Indenizado");
        if (Entrada.DtAviso.isValid())
            Entrada.DtAviso = Entrada.DtProjetada = QDate();
    }
    if (F < Entrada.DtRescisao) {
        if (Entrada.Iniciativa == QLatin1String("Empregador") && CodigoEm(codigo, {"03", "06"}))
            Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("02"));
        else if (Entrada.Iniciativa == QLatin1String("Empregado") && CodigoEm(codigo, {"04", "06"}))
            Entrada.Motivo = LinhaMotivoRescisao(QStringLiteral("07"));
    }
}

// ---- notice and fixed-term indemnity ----------------------------------------------------

// Each scaled average is a line the notice pays, in cents: the sums below
// and every base and total that adds them (the notice's FGTS base among
// them) are the sums of the lines as the documents print them.
void TCalculoRescisao::EscalaMediasAviso(double n)
{
    TMediasRescisao &m = R.MediaAviso;
    const QString item = QStringLiteral("médias do aviso prévio");
    for (double *v : {&m.VrMediaHEDiurnas, &m.VrMediaDSRHEDiurnas, &m.VrMediaHENoturnas, &m.VrMediaDSRHENoturnas,
                      &m.VrMediaAdNoturno, &m.VrMediaDSRAdNoturno})
        *v = Arredonda(DivideCalculo(*v, 30, item) * n, 2);
    m.VrMediaHorasExtras = m.VrMediaHEDiurnas + m.VrMediaDSRHEDiurnas + m.VrMediaHENoturnas + m.VrMediaDSRHENoturnas;
    m.VrMediaAdicionalNoturno = m.VrMediaAdNoturno + m.VrMediaDSRAdNoturno;
}

void TCalculoRescisao::CalculaAvisoPrevio()
{
    R.VrAvisoEmpregador = R.VrAvisoEmpregado = 0;
    R.DF.VrDecimoIndenizadoProjecao = R.DF.VrFeriasIndenizadasProjecao = 0;
    R.DF.VrAdicionalFeriasIndenizadasProjecao = 0;
    const QString c = Codigo();
    const QString tipo = Entrada.Tipo.toUpper();
    const double S = Entrada.Salario;
    const double P = Entrada.PrazoAvisoPrevio;
    const double D = Entrada.QtDiasAviso - Entrada.QtDiasAjustados;
    const bool indenizado = tipo == QLatin1String("INDENIZADO");
    const bool trabalhado = tipo == QLatin1String("TRABALHADO");
    const QString item = QStringLiteral("aviso prévio");
    const double dia = DivideCalculo(S, 30, item);

    // Without a notice owed the notice averages are not paid either.
    const auto semAviso = [this] { R.MediaAviso = TMediasRescisao(); };
    if (MotivoSemAvisoPrevio(c) || (CodigoEm(c, {"14", "49"}) && !Opcoes.PermitirAvisoMotivo14ou49)) {
        semAviso();
        return;
    }
    // the notice paid, in cents like its averages
    if (c == QLatin1String("02") && indenizado) {
        R.VrAvisoEmpregador = Arredonda(dia * P, 2);
        EscalaMediasAviso(P);
    } else if (c == QLatin1String("02") && trabalhado && D > 0) {
        R.VrAvisoEmpregador = Arredonda(dia * D, 2);
        EscalaMediasAviso(D);
    } else if (CodigoEm(c, {"14", "49", "17"})) {
        R.VrAvisoEmpregador = Arredonda(dia * P, 2);
        EscalaMediasAviso(P);
    } else if (CodigoEm(c, {"05", "27"})) {
        R.VrAvisoEmpregador = Arredonda(dia * P / 2, 2);
        EscalaMediasAviso(P / 2);
    } else if (c == QLatin1String("33") && indenizado) {
        // by agreement the employer owes half the indemnified notice and the
        // employee owes none (CLT art. 484-A I a)
        R.VrAvisoEmpregador = Arredonda(dia * P / 2, 2);
        EscalaMediasAviso(P / 2);
    } else if (c == QLatin1String("33") && trabalhado) {
        // the days not worked of a notice by agreement: half of them
        R.VrAvisoEmpregador = Arredonda(dia * D / 2, 2);
        EscalaMediasAviso(D / 2);
    } else if (c == QLatin1String("07") && indenizado) {
        R.VrAvisoEmpregado = Arredonda(dia * P, 2);
        EscalaMediasAviso(P);
    } else if (c == QLatin1String("07") && trabalhado && D > 0) {
        R.VrAvisoEmpregado = Arredonda(dia * D, 2);
        EscalaMediasAviso(D);
    } else {
        semAviso();
    }
}

void TCalculoRescisao::CalculaIndenizacaoContrato()
{
    const QDate T = Entrada.DtRescisao;
    const QDate F = Entrada.DtFimContrato;
    if (!(T < F))
        return;
    R.VrAvisoEmpregador = R.VrAvisoEmpregado = 0;
    R.MediaAviso = TMediasRescisao();
    if (!Opcoes.IndenizarContrato)
        return;
    const double dias = T.daysTo(F);
    const double S = Entrada.Salario;
    const QString c = Codigo();
    const QString item = QStringLiteral("indenização do contrato");
    if (CodigoEm(c, {"04", "07"}))
        R.IndenizacaoEmpregado = Arredonda(DivideCalculo(dias * S, 30, item) / 2, 2);
    else if (c == QLatin1String("03"))
        R.IndenizacaoEmpregador = Arredonda(DivideCalculo(S, 30, item) * dias / 2, 2);
    else if (CodigoEm(c, {"05", "27", "33"}))
        R.IndenizacaoEmpregador = Arredonda(DivideCalculo(dias * S, 30, item) / 4, 2);
}

// ---- amounts of the termination month -----------------------------------------------------

void TCalculoRescisao::CalculaFeriasMesRescisao()
{
    R.QtDiasFerias = 0;
    R.VrFeriasMes = R.VrAdicionalMes = R.SaldoFeriasParaINSS = R.SaldoFeriasParaSF = R.INSSEmpregadoFerias = 0;
    const QString f = RecuperaFeriasMes(prvDm, Entrada.Matricula, Ano(), Mes());
    R.QtDiasFerias = int(campoNumero(f, 5));
    if (R.QtDiasFerias == 0)
        return;
    R.VrFeriasMes = campoNumero(f, 1);
    R.VrAdicionalMes = campoNumero(f, 2);
    R.SaldoFeriasParaINSS = R.VrFeriasMes + R.VrAdicionalMes;
    R.INSSEmpregadoFerias = campoNumero(f, 6);
}

void TCalculoRescisao::CalculaINSSARecolher()
{
    R.INSSEmpARecolher = R.INSSPatARecolher = R.INSSARecolher = R.SFFerias = 0;
    const QString f = RecuperaDadosFerias(prvDm, Entrada.Matricula, DataTexto(PrimeiroDiaMes(Entrada.DtRescisao)),
                                          DataTexto(Entrada.DtRescisao));
    const int ano = int(campoNumero(f, 1));
    const int mes = int(campoNumero(f, 2));
    if (f.trimmed().isEmpty() || ano == 0 || mes == 0)
        return;
    const double E1 = campoNumero(f, 3), P1 = campoNumero(f, 4);
    R.SFFerias = campoNumero(f, 6);
    const QString s = RecuperaDadosSalario(prvDm, Entrada.Matricula, QString::number(ano), QString::number(mes));
    const QString g = RecuperaDadosGPS(prvDm, Entrada.Matricula, QString::number(ano), QString::number(mes));
    const double E2 = campoNumero(s, 1), P2 = campoNumero(s, 2);
    const double E3 = campoNumero(g, 1), P3 = campoNumero(g, 2);
    R.INSSEmpARecolher = E1 + E2 - E3;
    R.INSSPatARecolher = P1 + P2 - P3;
    R.INSSARecolher = R.INSSEmpARecolher + R.INSSPatARecolher;
}

void TCalculoRescisao::CalculaQuebraEstabilidade()
{
    R.DiasQuebraEstabilidade = 0;
    R.VrQuebraEstabilidade = 0;
    if (CodigoEm(Codigo(), {"01", "04", "07", "08", "09", "10"}))
        return;
    int dias = CalculaDiasEstabilidadeAcidente(prvDm, Entrada.Matricula, DataTexto(Entrada.DtRescisao));
    if (dias == 0)
        dias = CalculaDiasEstabilidade();
    R.DiasQuebraEstabilidade = dias;
    R.VrQuebraEstabilidade =
        Arredonda(DivideCalculo(Entrada.Salario, 30, QStringLiteral("quebra de estabilidade")) * dias, 2);
}

int TCalculoRescisao::CalculaDiasEstabilidade()
{
    const QDate E = LeData(RecuperaDtFimEstabilidade(prvDm, Entrada.Matricula, DataTexto(Entrada.DtRescisao)));
    // the days after the termination up to the stability's end: the
    // termination day is in the salary balance already
    if (!E.isValid() || E <= Entrada.DtRescisao)
        return 0;
    return int(Entrada.DtRescisao.daysTo(E));
}

double TCalculoRescisao::CalculaSalarioMaternidade(int divisor, int dias, int mes, int ano, double salario)
{
    if (dias <= 0)
        return 0;
    const double C = RecuperaValorMaximoINSS(prvDm, QString::number(ano), QString::number(mes));
    const QString item = QStringLiteral("salário-maternidade");
    if (salario > C)
        return Arredonda(DivideCalculo(C, divisor, item) * dias, 2);
    return Arredonda(DivideCalculo(dias * salario, divisor, item), 2);
}

double TCalculoRescisao::CalculaAuxilioAcidentario(int divisor, int dias, int mes, int ano, double salario)
{
    if (dias <= 0)
        return 0;
    const double C = RecuperaValorMaximoINSS(prvDm, QString::number(ano), QString::number(mes));
    const QString item = QStringLiteral("auxílio acidentário");
    if (salario > C)
        return Arredonda(DivideCalculo(C, divisor, item) * dias, 2);
    return Arredonda(DivideCalculo(dias * salario, divisor, item), 2);
}

void TCalculoRescisao::CalculaSaldoSalario()
{
    R.DiasRescisao = R.DiasMaternidade = 0;
    R.VrSalarioMesRescisao = R.VrFaltas = R.VrAtrasos = R.SalarioMaternidade = R.AuxilioAcidentario = 0;
    R.ValeTransporte = 0;
    R.DiasMesAnterior = 0;
    R.VrSalarioMesAnterior = 0;

    const QDate T = Entrada.DtRescisao;
    const QDate primeiro = PrimeiroDiaMes(T), ultimo = UltimoDiaMes(T);
    const double S = Entrada.Salario;
    // the month of 30 days ("Utilizar divisor 30 dias nas rescisões"), or
    // the calendar month: a whole month worked is the salary either way
    LeConfiguracoes();
    const TMesSalario mes(T, glbMesComercial == QLatin1String("1"));
    const int divisor = mes.Divisor();
    const TTrechoDias contrato{std::max(Entrada.DtAdmissao, primeiro), T};

    // the days worked up to the termination less the leaves (as the month
    // counts them) and the vacation (each of its days)
    const QList<TTrechoDias> maternidade =
        TrechosLicencaMaternidade(prvDm, Entrada.Matricula, contrato.De, contrato.Ate);
    const QList<TTrechoDias> auxilio = TrechosAuxilioDoenca(prvDm, Entrada.Matricula, contrato.De, contrato.Ate);
    const QList<TTrechoDias> acidente =
        TrechosLicencaEmpregado(prvDm, Entrada.Matricula, QStringLiteral("01"), contrato.De, contrato.Ate);
    const QList<TTrechoDias> ferias = TrechosFerias(prvDm, Entrada.Matricula, contrato.De, contrato.Ate);
    auto dias = [&](const QList<TTrechoDias> &trechos) {
        int n = 0;
        for (const TTrechoDias &t : trechos)
            n += mes.Dias(t);
        return n;
    };
    R.DiasMaternidade = dias(maternidade);
    const int diasAcidente = dias(acidente);
    const TDiasSalarioMes saldo = DiasSalarioMes(mes, contrato, ferias, maternidade + auxilio + acidente);
    R.DiasRescisao = saldo.Dias;

    // each day at the salary in force on it
    const QString itemDia = QStringLiteral("saldo de salário");
    const THistoricoSalario historico(prvDm, Entrada.Matricula, S);
    R.VrSalarioMesRescisao = Arredonda(ValorDias(historico, saldo.Datas, divisor, itemDia), 2);
    // a day of absence is a day of the month, at the salary in force on it:
    // no more than the balance pays
    R.VrFaltas = DescontoFaltas(prvDm, Entrada.Matricula, {primeiro, ultimo}, historico, divisor, R.DiasRescisao,
                                R.VrSalarioMesRescisao, QStringLiteral("faltas"))
                     .Valor;
    R.VrAtrasos = ValorHorasAtraso(prvDm, Entrada.Matricula, primeiro, ultimo);

    R.SalarioMaternidade = CalculaSalarioMaternidade(divisor, R.DiasMaternidade, T.month(), T.year(), S);
    R.AuxilioAcidentario = CalculaAuxilioAcidentario(divisor, diasAcidente, T.month(), T.year(), S);

    if (Opcoes.CalcularVTSemConsiderarFaltas)
        R.ValeTransporte = Arredonda(R.VrSalarioMesRescisao * Entrada.AliqVTAtu / 100, 2);
    else
        R.ValeTransporte =
            Arredonda((R.VrSalarioMesRescisao - R.VrFaltas - R.VrAtrasos) * Entrada.AliqVTAtu / 100, 2);
    const int Q = RecuperaQtValeTransporte(prvDm, Entrada.Matricula, primeiro, T);
    const double V = RecuperaValeTransporte(prvDm, Entrada.Matricula, primeiro, T);
    if ((Q == 0 || (Q > 0 && V > 0)) && V < R.ValeTransporte)
        R.ValeTransporte = V;
}

void TCalculoRescisao::CalculaBancoHorasRescisao()
{
    R.RegBanco = TRegBancoHoras();
    if (Opcoes.NaoProcessarBancoHoras)
        return;
    const QString data = DataTexto(Entrada.DtRescisao);
    R.RegBanco = CalculaHorasPendentesBancoHoras(prvDm, Entrada.Matricula, data,
                                                 CalculaSalarioHora(prvDm, Entrada.Matricula, data));
}

void TCalculoRescisao::CalculaHorasExtrasMesRescisao()
{
    R.QtHEDiurnasResc = R.VrHEDiurnasResc = R.VrDSRHEDiurnasResc = 0;
    R.QtHENoturnasResc = R.VrHENoturnasResc = R.VrDSRHENoturnasResc = R.VrHorasExtrasRescisao = 0;
    R.RegArrayHoraExtra = RecuperaRegArrayHoraExtra(prvDm, Entrada.Matricula, Ano(), Mes());
    const TRegArrayHoraExtra &a = R.RegArrayHoraExtra;
    for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k) {
        if (a.Periodo[k] == QLatin1String("D")) {
            R.QtHEDiurnasResc += a.QtHoras[k];
            R.VrHEDiurnasResc += a.VrHoras[k];
            R.VrDSRHEDiurnasResc += a.VrDSR[k];
        } else if (a.Periodo[k] == QLatin1String("N")) {
            R.QtHENoturnasResc += a.QtHoras[k];
            R.VrHENoturnasResc += a.VrHoras[k];
            R.VrDSRHENoturnasResc += a.VrDSR[k];
        }
    }
    R.VrHorasExtrasRescisao = R.VrHEDiurnasResc + R.VrDSRHEDiurnasResc + R.VrHENoturnasResc + R.VrDSRHENoturnasResc;
}

void TCalculoRescisao::CalculaAdicionalNoturnoMesRescisao()
{
    R.QtHRAdNoturnoResc = R.VrAdNoturnoResc = R.VrDSRAdNoturnoResc = R.VrAdicionalNoturnoRescisao = 0;
    const TRegAdNoturno a =
        AdicionalNoturnoRescisao(prvDm, Entrada.Matricula, Entrada.DtRescisao, Opcoes.CalcularAdicionalNoturno);
    R.QtHRAdNoturnoResc = a.QtHorasNoturnas;
    R.VrAdNoturnoResc = a.VrAdicional;
    R.VrDSRAdNoturnoResc = a.VrReflexoDSR;
    R.VrAdicionalNoturnoRescisao = R.VrAdNoturnoResc + R.VrDSRAdNoturnoResc;
}

void TCalculoRescisao::CalculaSalarioFamiliaRescisao()
{
    R.CotasSF = 0;
    R.VrSalarioFamilia = 0;
    const QDate T = Entrada.DtRescisao;
    if (T < INICIO_SF_RESCISAO)
        return;
    R.CotasSF = RecuperaDependentesSF(prvDm, Entrada.Matricula, Ano(), Mes());
    if (R.CotasSF == 0)
        R.CotasSF = campoNumero(RecuperaEmpregado(prvDm, Entrada.Matricula, QStringLiteral("COTAS_SF")), 1);
    const double cota = RecuperaSalarioFamilia(prvDm, R.BaseCalculoSF, Ano(), Mes());
    const int dias = R.DiasRescisao + R.QtDiasFerias;
    LeConfiguracoes();
    const QString item = QStringLiteral("salário-família");
    double v;
    if (glbDivisor30SalarioFamilia == QLatin1String("1"))
        v = DivideCalculo(R.CotasSF, 30, item) * dias * cota;
    else
        v = DivideCalculo(cota, T.daysInMonth(), item) * dias * R.CotasSF;
    R.VrSalarioFamilia = Arredonda(v, 2);
}

QList<TMovimentoCredito> TCalculoRescisao::CarregaMovimentoFinanceiro(const QDate &primeiro, const QDate &ultimo,
                                                                      const QString &categoria)
{
    bool ok = false;
    const int mat = Entrada.Matricula.trimmed().toInt(&ok);
    QList<TMovimentoCredito> lista;
    if (!ok)
        return lista;
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS, sum(Valor) as Valor "
                                               "from Reg_Finc "
                                               "where Matricula = ? "
                                               "and Data       >= ? "
                                               "and Data       <= ? "
                                               "and upper(Categoria) = ? "
                                               "group by Matricula, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS"),
                                {mat, primeiro, ultimo, categoria.toUpper()});
    int id = 0;
    while (q.next()) {
        TMovimentoCredito m;
        m.RecId = ++id;
        m.Descricao = QStringLiteral("Financeiro: ") + TextoDeValor(q.value(0));
        m.INSS = TextoDeValor(q.value(1));
        m.IRRF = TextoDeValor(q.value(2));
        m.FGTS = TextoDeValor(q.value(3));
        m.Valor = Arredonda(NumeroDeValor(q.value(4)), 2);
        lista << m;
    }
    return lista;
}

// ---- the computation -------------------------------------------------------------------------

void TCalculoRescisao::CalculaRescisao()
{
    if (!Entrada.DtRescisao.isValid())
        throw EKelvaran(QStringLiteral("Preencha a data da rescisão!"));
    // 1-2
    LimpaValores();
    const QDate T = Entrada.DtRescisao;
    const QDate primeiro = PrimeiroDiaMes(T);
    const QString ano = Ano(), mes = Mes(), codigo = Codigo();
    const QString dtPrimeiro = DataTexto(primeiro), dtRescisao = DataTexto(T);
    const QString &mat = Entrada.Matricula;
    // a value that a filter or a sum of the steps would pass over is named
    // first
    ConfereValoresEmpregado(prvDm, kvregras::InteiroRef(mat));
    // 3
    Entrada.Salario = RecuperaSalario(prvDm, mat, dtRescisao);
    // 4
    CalculaAvosDecimoRescisao();
    CalculaAvosFeriasRescisao();
    // the month's night premium (step 8) before the averages, which count it
    CalculaAdicionalNoturnoMesRescisao();
    // 5: the averages of the notice the employer pays: his own, or by
    // agreement half of it, indemnified or for the days of a worked notice
    // not worked (CLT arts. 484-A I a and 487 §5)
    if (IniciativaAviso().toUpper() == QLatin1String("EMPREGADOR") || codigo == QLatin1String("33")) {
        const QString tipo = Entrada.Tipo.toUpper();
        if (tipo == QLatin1String("INDENIZADO") ||
            (tipo == QLatin1String("TRABALHADO") && CodigoEm(codigo, {"02", "33"}) &&
             Entrada.QtDiasAviso > Entrada.QtDiasAjustados)) {
            CalculaMediaHorasExtrasAviso();
            CalculaMediaAdicionalNoturnoAviso();
        }
    }
    // 6
    CalculaMediaHorasExtrasDecimo();
    CalculaMediaAdicionalNoturnoDecimo();
    CalculaFeriasMesRescisao();
    CalculaAvisoPrevio();
    CalculaIndenizacaoContrato();
    CalculaQuebraEstabilidade();
    CalculaSaldoSalario();
    CalculaDecimoRescisao();
    CalculaFeriasRescisao();
    CalculaBancoHorasRescisao();
    CalculaINSSARecolher();
    // 7
    R.EmContratoExperiencia = false;
    if (Entrada.DtFimContrato != Entrada.DtAdmissao && Entrada.DtFimContrato >= T) {
        Opcoes.DispensarAvisoPrevio = true;
        R.EmContratoExperiencia = true;
    }
    // 8 (the night premium above)
    CalculaHorasExtrasMesRescisao();
    // 9
    R.MovFinanceiroCredito = CarregaMovimentoFinanceiro(primeiro, T, QStringLiteral("C"));
    R.VlrFinCred += RecuperaMovimentoFinanceiro(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("C"));
    R.VlrFinCredComINSS +=
        RecuperaMovimentoFinanceiroComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("INSS"));
    R.VlrFinCredComIRRF +=
        RecuperaMovimentoFinanceiroComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("IRRF"));
    R.VlrFinCredComFGTS +=
        RecuperaMovimentoFinanceiroComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("FGTS"));
    R.VlrFinCredRescisaoComINSS +=
        RecuperaMovimentoFinanceiroRescisaoComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("INSS"));
    R.VlrFinCredRescisaoComIRRF +=
        RecuperaMovimentoFinanceiroRescisaoComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("IRRF"));
    R.VlrFinCredRescisaoComFGTS +=
        RecuperaMovimentoFinanceiroRescisaoComEncargo(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("FGTS"));
    R.VlrFinCredSalario += RecuperaMovimentoFinanceiroSalario(prvDm, mat, dtPrimeiro, dtRescisao, QStringLiteral("C"));
    R.VlrFinFGTSResc += R.VlrFinCredComFGTS + R.VlrFinCredRescisaoComFGTS + R.VlrFinCredSalario;

    const TMediasRescisao &mAv = R.MediaAviso;
    const TMediasRescisao &m13 = R.DF.MediaDecimo;
    const TMediasRescisao &mFP = R.DF.MediaFeriasPro;
    const TMediasRescisao &mFV = R.DF.MediaFeriasVen;
    const TDecimoFeriasRescisao &df = R.DF;
    const double banco = R.RegBanco.VrHorasExtras + R.RegBanco.VrDSRHorasExtras;

    // 10: what the month pays, the days worked and the vacation enjoyed
    // with its third, each day once (the salary run's month the same way)
    R.BaseCalculoSF = BaseSalarioFamiliaMes(prvDm, mat, ano, mes,
                                            R.VrSalarioMesRescisao + R.SalarioMaternidade +
                                                R.VrHorasExtrasRescisao + R.VrAdicionalNoturnoRescisao + banco +
                                                R.VlrFinCredComINSS + R.VlrFinCredRescisaoComINSS +
                                                R.VlrFinCredSalario,
                                            &R.SaldoFeriasParaSF);
    CalculaSalarioFamiliaRescisao();
    // 11
    R.TotalCreditos = R.VrAvisoEmpregador + df.VrDecimoProporcional + df.VrDecimoIndenizadoProjecao + df.VlrFerVen +
                      df.VlrAdFerVen + df.VlrFerPro + df.VlrAdFerPro + df.VrFeriasIndenizadasProjecao +
                      df.VrAdicionalFeriasIndenizadasProjecao + R.VrSalarioMesAnterior + R.VrSalarioMesRescisao +
                      R.IndenizacaoEmpregador + R.VrHorasExtrasRescisao + R.VrAdicionalNoturnoRescisao +
                      m13.VrMediaHorasExtras + m13.VrMediaAdicionalNoturno + mAv.VrMediaHorasExtras +
                      mAv.VrMediaAdicionalNoturno + mFV.VrMediaHorasExtras + mFV.VrMediaAdicionalNoturno +
                      mFP.VrMediaHorasExtras + mFP.VrMediaAdicionalNoturno + R.RegBanco.VrHorasExtras +
                      R.RegBanco.VrDSRHorasExtras + df.VrDobrasFerias + df.VrTercoDobrasFerias +
                      R.SaldoFeriasParaINSS + R.INSSEmpregadoFerias + R.VrQuebraEstabilidade + R.VrSalarioFamilia +
                      R.VlrFinCred;
    // 12: the contribution bases (the pay capped at the ceiling), the
    // month's and the 13th salary's, for the INSS and GILRAT alike
    const QString BR = QStringLiteral("BR");
    double remuneracaoMes = R.SaldoFeriasParaINSS + R.VrSalarioMesAnterior + R.VrSalarioMesRescisao +
                            R.VrHorasExtrasRescisao + R.VrAdicionalNoturnoRescisao + banco + R.VlrFinCredComINSS +
                            R.VlrFinCredRescisaoComINSS + R.VlrFinCredSalario;
    if (!Opcoes.NaoTributarAvisoIndenizado)
        remuneracaoMes += R.VrAvisoEmpregador + mAv.VrMediaHorasExtras + mAv.VrMediaAdicionalNoturno;
    remuneracaoMes -= R.VrFaltas + R.VrAtrasos;
    R.BaseCalculoINSSRescisao = BaseContribuicaoINSS(prvDm, remuneracaoMes, ano, mes, false, BR);
    // 13
    const double tetoPat = RecuperaContribuicaoMaximaINSS(prvDm, ano, mes, QStringLiteral("empregador"));
    double basePat = R.BaseCalculoINSSRescisao;
    if (T.year() * 100 + T.month() <= 202010)
        basePat = BaseContribuicaoINSS(prvDm, remuneracaoMes + R.SalarioMaternidade, ano, mes, false, BR);
    R.RegINSSPat = CalculaContribuicaoINSSEmpregador(prvDm, basePat, ano, mes, false, true, BR);
    R.INSSPatSalario = limitaContribuicao(R.RegINSSPat.Valor, tetoPat);
    // 14
    double remuneracaoDecimo = df.VrDecimoProporcional + m13.VrMediaHorasExtras + m13.VrMediaAdicionalNoturno;
    if (!Opcoes.NaoTributarAvisoIndenizadoDecimo)
        remuneracaoDecimo += df.VrDecimoIndenizadoProjecao;
    R.BaseCalculoINSSDecimo = BaseContribuicaoINSS(prvDm, remuneracaoDecimo, ano, mes, false, BR);
    const TRegINSS patDecimo =
        CalculaContribuicaoINSSEmpregador(prvDm, R.BaseCalculoINSSDecimo, ano, mes, false, true, BR);
    R.VrINSSPatDecimo = limitaContribuicao(patDecimo.Valor - df.INSSPagoDecimoPat, tetoPat);
    // 15
    const double tetoEmp = RecuperaContribuicaoMaximaINSS(prvDm, ano, mes, QStringLiteral("empregado"));
    const TRegINSS empMes =
        CalculaContribuicaoINSSEmpregado(prvDm, R.BaseCalculoINSSRescisao, ano, mes, false, true, BR);
    R.VrINSSEmpSalario = limitaContribuicao(empMes.Valor, tetoEmp);
    R.RegINSSEmp = CalculaContribuicaoINSSEmpregado(prvDm, R.BaseCalculoINSSDecimo, ano, mes, false, true, BR);
    R.VrINSSEmpDecimo = limitaContribuicao(R.RegINSSEmp.Valor - df.INSSPagoDecimoEmp, tetoEmp);
    // 16
    LeConfiguracoes();
    const double minimoIR = ValorMinimoIR();
    // 17
    // the income-tax dependants of the termination's month, as the salary
    // run counts them for its month (a child born after the admission
    // counts, one past the age limit no longer does)
    const int dependentesIR = RecuperaDependentesIR(prvDm, Entrada.Matricula, ano, mes, QStringLiteral("Default"));
    // the month's pay alone is taxable income: notice, vacation and
    // indemnities are not; absences and lateness come off it, for both forms
    // and the reduction alike
    const double tributavelMes = R.VrSalarioMesAnterior + R.VrSalarioMesRescisao + R.VrHorasExtrasRescisao +
                                 R.VrAdicionalNoturnoRescisao + R.VlrFinCredRescisaoComIRRF +
                                 R.VlrFinCredSalario + R.VlrFinCredComIRRF + banco - R.VrFaltas - R.VrAtrasos;
    const TImpostoRendaPagamento irMes =
        CalculaImpostoRendaPagamento(prvDm, tributavelMes, R.VrINSSEmpSalario - R.INSSEmpregadoFerias,
                                     dependentesIR, tributavelMes, ano, mes);
    R.BaseCalculoIRRFRescisao = irMes.Base;
    R.ImpostoRenda = irMes.Imposto;
    if (!(R.ImpostoRenda > minimoIR))
        R.ImpostoRenda = 0;
    // 18
    double bruto13 = df.VrDecimoProporcional + m13.VrMediaHorasExtras + m13.VrMediaAdicionalNoturno;
    if (!Opcoes.NaoTributarAvisoIndenizadoDecimo)
        bruto13 += df.VrDecimoIndenizadoProjecao;
    const TImpostoRendaPagamento ir13 =
        CalculaImpostoRendaPagamento(prvDm, bruto13, R.RegINSSEmp.Valor, dependentesIR, bruto13, ano, mes);
    R.BaseCalculoIRRFDecimo = std::max(0.0, ir13.Base);
    R.IR13Sal = ir13.Imposto;
    R.IR13Sal -= df.IRRFPagoDecimo;
    if (!(R.IR13Sal > minimoIR))
        R.IR13Sal = 0;
    R.IRFerias = 0;
    // 19: a repayment row of vacation paid in advance stored by an earlier
    // processing is left out: the repayment is a debit of its own as worked
    // out now (step 21), so the preview and the processing give the same
    // debits
    R.VlrFinDeb += DebitosDoMes(primeiro, T);
    R.VlrAdiantamentoSalarial = RecuperaAdiantamentoSalarial(prvDm, mat, dtPrimeiro, dtRescisao);
    R.VlrFinDeb -= R.VlrAdiantamentoSalarial;
    // 20
    if (Opcoes.DispensarAvisoPrevio)
        R.VrAvisoEmpregado = 0;
    // 21
    R.TotalDebitos = df.VrAdiantamentoDecimo + R.VrAvisoEmpregado + R.VrINSSEmpDecimo + R.VrINSSEmpSalario +
                     R.ImpostoRenda + R.IR13Sal + R.IRFerias + R.VlrAdiantamentoSalarial + R.VlrFinDeb +
                     R.IndenizacaoEmpregado + R.VrFaltas + R.VrAtrasos + R.ValeTransporte + R.SaldoFeriasParaINSS +
                     df.VrFeriasAntecipadas;
    R.ValorLiquido = R.TotalCreditos - R.TotalDebitos;
    // 22
    R.CodAfastamento = RecuperaCodAfastamentoY(Entrada.Motivo);
    // 23
    R.CalculouFGTS = Entrada.DtOpcaoFGTS.isValid() && Entrada.DtOpcaoFGTS <= T;
    if (R.CalculouFGTS) {
        R.BaseFGTSMesAnterior = R.VrSalarioMesAnterior + R.VlrFinFGTSAnt;
        R.FGTSMesAnt = Arredonda(R.BaseFGTSMesAnterior * 0.08, 2);
        R.BaseFGTSMesRescisao = R.SalarioMaternidade + R.AuxilioAcidentario + R.SaldoFeriasParaINSS +
                                R.VrSalarioMesRescisao + R.VrHorasExtrasRescisao + R.VrAdicionalNoturnoRescisao +
                                R.VlrFinFGTSResc - R.VrFaltas - R.VrAtrasos;
        R.FGTSMesResc = Arredonda(R.BaseFGTSMesRescisao * 0.08, 2);
        // an advance taken back larger than the 13th salary due (just cause
        // owes none) leaves no negative deposit
        R.BaseFGTSDecimo = std::max(0.0, df.VrDecimoProporcional + m13.VrMediaHorasExtras +
                                             m13.VrMediaAdicionalNoturno + df.VrDecimoIndenizadoProjecao -
                                             df.VrAdiantamentoDecimo);
        R.VrFGTSDecimo = Arredonda(R.BaseFGTSDecimo * 0.08, 2);
        R.BaseFGTSAvisoIndenizado = R.VrAvisoEmpregador + mAv.VrMediaHorasExtras + mAv.VrMediaAdicionalNoturno;
        R.FGTSVerbas = Arredonda(R.BaseFGTSAvisoIndenizado * 0.08, 2);
        R.FGTSSaldo = Entrada.DepositosFGTS;
        if (T < INICIO_ESOCIAL) {
            if (R.CodAfastamento == QLatin1String("SJ2"))
                R.FGTSMulta = Arredonda(R.FGTSSaldo * 0.40, 2);
            else if (R.CodAfastamento == QLatin1String("CR0"))
                R.FGTSMulta = Arredonda(R.FGTSSaldo * 0.20, 2);
        }
    }
    // 24
    R.BaseCalculoSATRescisao = R.BaseCalculoINSSRescisao;
    R.BaseCalculoSATDecimo = R.BaseCalculoINSSDecimo;
    if (T >= INICIO_ESOCIAL) {
        R.VrSATRescisao = ContribuicaoSAT(R.BaseCalculoSATRescisao);
        R.VrSATDecimo = ContribuicaoSAT(R.BaseCalculoSATDecimo);
    }
    // 25: the 3,2 % is a monthly deposit on the remuneration due, whatever
    // ends the contract (LC 150 art. 22); the motive decides only who moves
    // the balance (the employer on resignation, just cause, the end of a
    // fixed term, retirement or death)
    if (T >= INICIO_ESOCIAL) {
        R.VrIcFGTSMesAnterior = Arredonda(R.BaseFGTSMesAnterior * 0.032, 2);
        R.VrIcFGTSMesRescisao = Arredonda(R.BaseFGTSMesRescisao * 0.032, 2);
        R.VrIcFGTSDecimo = Arredonda(R.BaseFGTSDecimo * 0.032, 2);
        R.VrIcFGTSAvisoIndenizado = Arredonda(R.BaseFGTSAvisoIndenizado * 0.032, 2);
    }

    for (double v : {R.TotalCreditos, R.TotalDebitos, R.ValorLiquido, R.INSSPatSalario, R.VrINSSPatDecimo,
                     R.VrINSSEmpSalario, R.VrINSSEmpDecimo, R.ImpostoRenda, R.IR13Sal, R.FGTSMesResc,
                     R.FGTSMulta, R.VrSATRescisao, R.VrSATDecimo})
        ExigeFinito(v, QStringLiteral("rescisão"));
}
