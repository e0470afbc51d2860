#include "payroll/uCalculoSalario.h"

#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "data/kvContextoExecucao.h"
#include "data/kvLotes.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uReprocessarFerias.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasDiasMes.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFamiliaSindical.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHorarios.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasMovimentos.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <QVariant>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

const QString MSG_ANTES_ADMISSAO = QStringLiteral("Data de referência anterior à data de admissão do empregado!");
const QString MSG_APOS_DEMISSAO = QStringLiteral("Data de referência posterior à demissão do empregado!");

// A settings amount ("10,00") as a number.
double valorConfiguracao(const QString &texto)
{
    return TextoFloat(FormataNumero(texto, 2));
}

} // namespace

double TDiferencasMedias::Soma() const
{
    return VrHorasExtrasDiurnas + VrDSRHorasExtrasDiurnas + VrHorasExtrasNoturnas + VrDSRHorasExtrasNoturnas +
           VrAdNoturno + VrDSRAdNoturno + VrDiferencaDecimo;
}

TConfiguracoesSalario TConfiguracoesSalario::Le()
{
    LeConfiguracoes();
    TConfiguracoesSalario c;
    c.ValorGPS = valorConfiguracao(glbValorGPS);
    c.ValorMinimoIR = ::ValorMinimoIR();
    c.ObservarESocial = glbObservarESocial == QLatin1String("1");
    c.Divisor30SalarioFamilia = glbDivisor30SalarioFamilia == QLatin1String("1");
    return c;
}

TContextoSalario::TContextoSalario(TfdmKelvaran &dm)
    : Configuracoes(TConfiguracoesSalario::Le()),
      prvExecucao(std::make_unique<TContextoExecucao>(dm, TContextoExecucao::TabelasDeReferencia()))
{
}

TContextoSalario::~TContextoSalario() = default;

TCalculoSalario::TCalculoSalario(TfdmKelvaran &dm, const QString &Ano, const QString &Mes,
                                 const TContextoSalario *contexto)
    : prvDm(dm), prvContexto(contexto), prvAno(Ano.trimmed()), prvMes(Mes.trimmed())
{
    prvPrimeiroDia = kvregras::PrimeiroDiaRef(prvAno, prvMes);
    prvUltimoDia = UltimoDiaMes(prvPrimeiroDia);
    prvAnoNum = prvPrimeiroDia.year();
    prvMesNum = prvPrimeiroDia.month();
}

TEntradaSalario TCalculoSalario::CarregaEmpregado(TfdmKelvaran &dm, const QString &Matricula, const QString &Ano,
                                                  const QString &Mes)
{
    const int matricula = kvregras::InteiroRef(Matricula);
    const QDate ultimo = UltimoDiaMes(kvregras::PrimeiroDiaRef(Ano, Mes));
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Nome, Salario, Dt_Admissao, Dt_Demissao, "
                                            " Aliq_ValeTrans, Aliq_Moradia, Codigo, Dep_IR "
                                            "   from Empregad where Matricula = ? "),
                             {matricula});
    if (!q.next())
        throw EKelvaran(QStringLiteral("Empregado não registrado!"));
    TEntradaSalario e;
    e.Matricula = QString::number(matricula);
    e.Nome = q.value(1).toString();
    e.Salario = NumeroDeValor(q.value(2));
    e.DtAdmissao = DataDeValor(q.value(3));
    e.DtDemissao = DataDeValor(q.value(4));
    e.AliqVTAtu = NumeroDeValor(q.value(5));
    e.AliqMAtu = NumeroDeValor(q.value(6));
    e.CoEmpregador = q.value(7).isNull() ? QString() : QString::number(q.value(7).toInt());
    const int depIR = q.value(8).toInt();

    const double salarioMes = RecuperaSalario(dm, e.Matricula, DataTexto(ultimo));
    if (salarioMes != 0)
        e.Salario = salarioMes;
    e.QtDependentes = RecuperaDependentesIR(dm, e.Matricula, Ano, Mes, QStringLiteral("Default"));
    if (e.QtDependentes == 0)
        e.QtDependentes = depIR;

    // each employee's own employer gives the state and the municipality
    if (!e.CoEmpregador.isEmpty()) {
        TConsultaBanco r = dm.Executa(QStringLiteral(" select Estado, Id_Municipio from Empregdr where Codigo = ? "),
                                 {e.CoEmpregador.toInt()});
        if (r.next()) {
            const QString uf = r.value(0).toString().trimmed();
            e.UF = uf.isEmpty() ? QStringLiteral("BR") : uf;
            const QString municipio = r.value(1).isNull() ? QString() : r.value(1).toString().trimmed();
            e.Municipio = municipio.isEmpty() ? QStringLiteral("0") : municipio;
        }
    }
    return e;
}

// ---- clearing --------------------------------------------------------------------

void TCalculoSalario::LimpaValores()
{
    // the days of the month, the vacation INSS and both difference sets are
    // not the computation's: they stay
    TResultadoSalario limpo;
    limpo.DiasNoMes = R.DiasNoMes;
    limpo.MesAdmissao = R.MesAdmissao;
    limpo.DiasFerias = R.DiasFerias;
    limpo.DiasLicMat = R.DiasLicMat;
    limpo.DiasLicNRemun = R.DiasLicNRemun;
    limpo.DiasAuxilioDoenca = R.DiasAuxilioDoenca;
    limpo.DiasAuxilioAcidentario = R.DiasAuxilioAcidentario;
    limpo.DiasSalario = R.DiasSalario;
    limpo.DatasSalario = R.DatasSalario;
    limpo.INSSFeriasEmp = R.INSSFeriasEmp;
    limpo.INSSFeriasPat = R.INSSFeriasPat;
    limpo.VrFeriasGozadasMes = R.VrFeriasGozadasMes;
    limpo.VrAdicionalFeriasGozadasMes = R.VrAdicionalFeriasGozadasMes;
    limpo.BaseINSSFerias = R.BaseINSSFerias;
    limpo.DifMedias = R.DifMedias;
    limpo.DifFerias = R.DifFerias;
    limpo.Mensagem = R.Mensagem;
    limpo.Avisos = R.Avisos;
    R = limpo;
}

void TCalculoSalario::LimpaDiferencasMedias()
{
    R.DifMedias = TDiferencasMedias();
}

void TCalculoSalario::LimpaDiferencasFerias()
{
    R.DifFerias = TDiferencasFeriasSalario();
    prvMovimentosMes.reset();
}

// ---- days of the month ----------------------------------------------------------------

bool TCalculoSalario::Sentinela() const
{
    return R.DiasSalario == DIAS_ANTES_ADMISSAO || R.DiasSalario == DIAS_APOS_DEMISSAO ||
           R.DiasSalario == DIAS_MES_RESCISAO;
}

bool TCalculoSalario::MesTrintaDias() const
{
    return MesSalarioTrintaDias(prvPrimeiroDia, Configuracoes().ObservarESocial);
}

void TCalculoSalario::ApuraDiasSalario()
{
    const TMesSalario mes(prvPrimeiroDia, MesTrintaDias());
    R.DiasNoMes = mes.Divisor();
    R.MesAdmissao = false;
    R.INSSFeriasEmp = R.INSSFeriasPat = R.ValorGPS = R.BaseINSSFerias = 0;
    R.VrFeriasGozadasMes = R.VrAdicionalFeriasGozadasMes = 0;
    R.DiasFerias = R.DiasLicMat = R.DiasLicNRemun = R.DiasAuxilioDoenca = R.DiasAuxilioAcidentario = 0;
    R.DatasSalario.clear();
    R.Mensagem.clear();
    QDate S = prvPrimeiroDia, E = prvUltimoDia;
    const QString &mat = Entrada.Matricula;

    if (Entrada.DtAdmissao.isValid() && Entrada.DtAdmissao > E) {
        R.DiasSalario = DIAS_ANTES_ADMISSAO;
        R.Mensagem = MSG_ANTES_ADMISSAO;
        return;
    }
    if (Entrada.DtAdmissao.isValid() && Entrada.DtAdmissao > S) {
        R.MesAdmissao = true;
        S = Entrada.DtAdmissao;
    }

    // the month of the termination is the termination's (it pays the
    // month's salary balance); the months before it are ordinary ones
    if (const QDate T = DataRescisaoContrato(prvDm, mat, Entrada.DtDemissao); T.isValid()) {
        if (T.year() == prvAnoNum && T.month() == prvMesNum) {
            R.DiasSalario = DIAS_MES_RESCISAO;
            R.Mensagem = QStringLiteral("Mês da rescisão do contrato (%1): o salário do mês é pago na rescisão!")
                             .arg(DataTexto(T));
            return;
        }
        if (T < S) {
            R.DiasSalario = DIAS_APOS_DEMISSAO;
            R.Mensagem = MSG_APOS_DEMISSAO;
            return;
        }
    }

    // the days of the contract in the month less the vacation (each of its
    // days) and the leaves (as the month counts them)
    const QList<TTrechoDias> ferias = TrechosFerias(prvDm, mat, S, E);
    for (const TTrechoDias &f : ferias)
        R.DiasFerias += DiasCorridos(f, S, E);
    const QList<TTrechoDias> licMat = TrechosLicencaMaternidade(prvDm, mat, S, E);
    const QList<TTrechoDias> licNRemun = TrechosLicencaEmpregado(prvDm, mat, QStringLiteral("21"), S, E);
    const QList<TTrechoDias> auxDoenca = TrechosAuxilioDoenca(prvDm, mat, S, E);
    const QList<TTrechoDias> acidente = TrechosLicencaEmpregado(prvDm, mat, QStringLiteral("01"), S, E);
    auto dias = [&](const QList<TTrechoDias> &trechos) {
        int n = 0;
        for (const TTrechoDias &t : trechos)
            n += mes.Dias(t);
        return n;
    };
    R.DiasLicMat = dias(licMat);
    R.DiasLicNRemun = dias(licNRemun);
    R.DiasAuxilioDoenca = dias(auxDoenca);
    R.DiasAuxilioAcidentario = dias(acidente);
    const TDiasSalarioMes salario = DiasSalarioMes(mes, {S, E}, ferias, licMat + licNRemun + auxDoenca + acidente);
    R.DiasSalario = salario.Dias;
    R.DatasSalario = salario.Datas;

    if (R.DiasFerias > 0) {
        R.INSSFeriasEmp = RecuperaINSSFerias(prvDm, mat, prvAno, prvMes, QStringLiteral("Empregado"));
        R.INSSFeriasPat = RecuperaINSSFerias(prvDm, mat, prvAno, prvMes, QStringLiteral("Empregador"));
        R.VrFeriasGozadasMes = RecuperaSalarioFeriasMes(prvDm, mat, prvAno, prvMes);
        R.VrAdicionalFeriasGozadasMes = RecuperaAdicionalFeriasMes(prvDm, mat, prvAno, prvMes);
        R.BaseINSSFerias = R.VrFeriasGozadasMes + R.VrAdicionalFeriasGozadasMes;
    }
}

// ---- differences ---------------------------------------------------------------------

void TCalculoSalario::CalculaDiferencasMedias()
{
    LimpaDiferencasMedias();
    if (prvMesNum != 12)
        return;
    // December's own premium counts as this run pays it, before it is stored
    const TRegAdNoturno dezembro = AdicionalNoturnoDoMes();
    bool decimoAPagar = false;
    const TMediasVariaveis m =
        CalculaMediasVariaveis(prvDm, Entrada.Matricula, prvMes, prvAno, QStringLiteral("12"), 0, QString(),
                               {prvPrimeiroDia, dezembro.QtHorasNoturnas, dezembro.VrReflexoDSR > 0},
                               &decimoAPagar);
    TDiferencasMedias &d = R.DifMedias;
    if (decimoAPagar)
        d.Aviso = QStringLiteral("O décimo terceiro salário de %1 ainda está por pagar (a segunda parcela não foi "
                                 "processada): o salário de dezembro/%1 não paga diferenças das médias dele. Ao "
                                 "processar a segunda parcela, processe dezembro/%1 novamente.")
                      .arg(prvAno);
    d.QtHorasExtrasDiurnas = m[0];
    d.VrHorasExtrasDiurnas = m[1];
    d.VrDSRHorasExtrasDiurnas = m[2];
    d.QtHorasExtrasNoturnas = m[3];
    d.VrHorasExtrasNoturnas = m[4];
    d.VrDSRHorasExtrasNoturnas = m[5];
    d.QtHorasAdNoturno = m[6];
    d.VrAdNoturno = m[7];
    d.VrDSRAdNoturno = m[8];
    d.VrDiferencaDecimo = m[9];
}

void TCalculoSalario::CalculaDiferencasFerias()
{
    LimpaDiferencasFerias();
    QString flag = Configuracoes().ObservarESocial ? QStringLiteral("S") : QStringLiteral("N");
    if (prvPrimeiroDia < QDate(2015, 10, 1))
        flag = QStringLiteral("N");
    TRegDiferencasFerias d;
    CalculaDiferencasFeriasMes(prvDm, Entrada.Matricula, prvAno, prvMes, d, flag);
    if (!Opcoes.NaoCalcularDiferencasFerias) {
        R.DifFerias.SalarioFerias = d.VrSalario;
        R.DifFerias.TercoFerias = d.VrTerco;
        R.DifFerias.AbonoPecuniario = d.VrAbono;
        R.DifFerias.TercoAbonoPecuniario = d.VrTercoAbono;
        R.DifFerias.DobraFerias = d.VrDobra;
        R.DifFerias.TercoDobraFerias = d.VrTercoDobra;
    }

    const int matricula = Entrada.Matricula.toInt();
    const QString mesAno = QString::number(d.Mes) + QLatin1Char('/') + QString::number(d.Ano);
    const QString prefixoAntigo = QStringLiteral("Férias ") + mesAno + QStringLiteral(" - Acerto automático reajuste salarial (");
    const QString prefixo = QStringLiteral("Férias ") + mesAno + QStringLiteral(" - Acerto reajuste salarial (");
    const QString apaga = QStringLiteral(" delete from Reg_Finc where Data = ? and Matricula = ? and Categoria = 'C' "
                                         "    and Descricao like ? ");
    // without a vacation ending in the month there is nothing to delete or write
    if (!d.DtFimFerias.isValid())
        return;
    NoPasso(QStringLiteral("Erro ao gravar acerto de férias!"), [&] {
        prvDm.EmTransacao([&] {
            // the month's movements read before the rows are rewritten (in a
            // run, from its batch's rows) and kept as the deletes and inserts
            // below leave the table: the month's salary reads them no more
            // (on a server, a read of the table would first send the inserts
            // held back, and go to the server itself)
            QList<TMovimentoMes> movimentos = LeMovimentosMes();
            const auto apagaDoMes = [&](const QDate &data, const QString &inicio) {
                movimentos.removeIf([&](const TMovimentoMes &m) {
                    return m.Data == data && m.CategoriaGravada == QLatin1String("C") &&
                           !m.Descricao.isNull() && m.Descricao.toString().startsWith(inicio);
                });
            };
            // an employee with no adjustment of any month written has none
            // to delete (one question, the same for every employee of a run)
            if (prvDm.ComandoSelectDbl(QStringLiteral(" select count(*) from Reg_Finc where Matricula = ? "
                                                      "    and Categoria = 'C' and Descricao like ? "),
                                       {matricula, QStringLiteral("Férias %- Acerto %reajuste salarial (%")}) > 0) {
                prvDm.ComandoExec(apaga, {d.DtIniFerias, matricula, prefixoAntigo + QLatin1Char('%')});
                prvDm.ComandoExec(apaga, {d.DtIniFerias, matricula, prefixo + QLatin1Char('%')});
                prvDm.ComandoExec(apaga, {d.DtFimFerias, matricula, prefixo + QLatin1Char('%')});
                apagaDoMes(d.DtIniFerias, prefixoAntigo);
                apagaDoMes(d.DtIniFerias, prefixo);
                apagaDoMes(d.DtFimFerias, prefixo);
            }

            const QString irrfTercoAbono =
                prvPrimeiroDia >= QDate(2022, 5, 1) ? QStringLiteral("S") : QStringLiteral("N");
            const struct
            {
                double valor;
                const char *sufixo;
                QString inss, irrf, fgts;
            } linhas[] = {
                {R.DifFerias.SalarioFerias, "Salário-Ferias)", "S", "S", "S"},
                {R.DifFerias.TercoFerias, "Terço Férias)", "S", "S", "S"},
                {R.DifFerias.AbonoPecuniario, "Abono Pecuniário)", "N", "N", "N"},
                {R.DifFerias.TercoAbonoPecuniario, "Terço Abono)", "N", irrfTercoAbono, "N"},
                {R.DifFerias.DobraFerias, "Dobra de Férias)", "N", "N", "N"},
                {R.DifFerias.TercoDobraFerias, "Terço Dobra de Férias)", "N", "N", "N"},
            };
            // the day's numbers of all the rows, taken at once
            int quantidade = 0;
            for (const auto &l : linhas) {
                if (l.valor > 0) {
                    ExigeFinito(l.valor, QStringLiteral("diferença de férias"));
                    ++quantidade;
                }
            }
            if (quantidade > 0) {
                int numero = prvDm.ReservaProximoNumero(
                    QStringLiteral(" select max(Numero) from Reg_Finc where Data = ? "), {d.DtFimFerias},
                    quantidade);
                for (const auto &l : linhas) {
                    if (!(l.valor > 0))
                        continue;
                    TMovimentoMes m;
                    m.Data = d.DtFimFerias;
                    m.Numero = numero++;
                    m.Categoria = m.CategoriaGravada = QStringLiteral("C");
                    m.Descricao = prefixo + QString::fromUtf8(l.sufixo);
                    m.IcINSS = l.inss;
                    m.IcIRRF = l.irrf;
                    m.IcFGTS = l.fgts;
                    m.Valor = Arredonda(l.valor, 2);
                    prvDm.ComandoExec(QStringLiteral(" insert into Reg_Finc (Data, Numero, Matricula, Valor, "
                                                     " Categoria, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS) "
                                                     " values (?, ?, ?, ?, 'C', ?, ?, ?, ?) "),
                                      {m.Data, m.Numero, matricula, m.Valor, m.Descricao, m.IcINSS, m.IcIRRF,
                                       m.IcFGTS});
                    if (m.Data >= prvPrimeiroDia && m.Data <= prvUltimoDia)
                        movimentos << m;
                }
            }
            std::stable_sort(movimentos.begin(), movimentos.end(),
                             [](const TMovimentoMes &a, const TMovimentoMes &b) {
                                 return a.Data < b.Data || (a.Data == b.Data && a.Numero < b.Numero);
                             });
            prvMovimentosMes = std::move(movimentos);
        }, true);
    });
}

// ---- the month ---------------------------------------------------------------------------

// Pay of the days of a leave the social security pays: the monthly salary,
// up to the INSS ceiling, for those days.
double TCalculoSalario::PagamentoDiasAfastamento(int dias, const QString &item) const
{
    if (dias <= 0)
        return 0;
    const double teto = RecuperaValorMaximoINSS(prvDm, prvAno, prvMes);
    return Arredonda(DivideCalculo(std::min(Entrada.Salario, teto), R.DiasNoMes, item) * dias, 2);
}

void TCalculoSalario::CalculaSalarioMaternidade()
{
    R.SalarioMaternidade = PagamentoDiasAfastamento(R.DiasLicMat, QStringLiteral("salário-maternidade"));
}

void TCalculoSalario::CalculaAuxilioAcidentario()
{
    R.AuxilioAcidentario = PagamentoDiasAfastamento(R.DiasAuxilioAcidentario, QStringLiteral("auxílio acidentário"));
}

QList<TCalculoSalario::TMovimentoMes> TCalculoSalario::LeMovimentosMes() const
{
    TConsultaBanco q = prvDm.Executa(
        QStringLiteral(
            " select UPPER(Categoria), Numero, Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS, Valor, Categoria, Data "
            "   from Reg_Finc where Matricula = ? and Data >= ? and Data <= ? "
            "    and UPPER(Categoria) in ('C', 'D') "
            "  order by Data, Numero "),
        {Entrada.Matricula.toInt(), prvPrimeiroDia, prvUltimoDia});
    QList<TMovimentoMes> r;
    while (q.next()) {
        TMovimentoMes m;
        m.Categoria = q.value(0).toString();
        m.Numero = q.value(1).toInt();
        m.Descricao = q.value(2);
        m.IcINSS = q.value(3).toString();
        m.IcIRRF = q.value(4).toString();
        m.IcFGTS = q.value(5).toString();
        m.Valor = NumeroDeValor(q.value(6));
        m.CategoriaGravada = q.value(7).toString();
        m.Data = DataDeValor(q.value(8));
        r << m;
    }
    return r;
}

void TCalculoSalario::CalculaMovimentos()
{
    try {
        // The month's movements in one read (or as the vacation's
        // adjustments left them). Credits are summed by number, description
        // and flags (one line each, in that order): salary movements,
        // termination movements (left to the termination) and bonuses, told
        // apart by the upper-cased description. Debits are listed one by one
        // in the order they were entered, the salary advance left out.
        const QList<TMovimentoMes> movimentos =
            prvMovimentosMes ? *std::exchange(prvMovimentosMes, std::nullopt) : LeMovimentosMes();
        using TChaveCredito = std::tuple<int, QString, QString, QString, QString>;
        std::map<TChaveCredito, double> creditos;
        for (const TMovimentoMes &m : movimentos) {
            const double valor = m.Valor;
            if (m.Categoria.trimmed() == QLatin1String("C")) {
                if (!m.Descricao.isNull())
                    creditos[{m.Numero, m.Descricao.toString(), m.IcINSS, m.IcIRRF, m.IcFGTS}] += valor;
                continue;
            }
            const QString descricao = m.Descricao.toString();
            if (descricao.toUpper() == QLatin1String("(ADIANTAMENTO SALARIAL)"))
                continue;
            R.Descontos += valor;
            R.TsDebitos << descricao + QLatin1Char(';') + FloatTexto(valor, 2);
        }
        QStringList salarios, bonificacoes;
        for (const auto &[chave, soma] : creditos) {
            const auto &[numero, descricao, inss, irrf, fgts] = chave;
            const QString maiuscula = descricao.toUpper();
            const QString linha = descricao + QLatin1Char(';') + FloatTexto(soma, 2) + QLatin1Char(';') + inss +
                                  irrf + fgts;
            if (maiuscula.startsWith(QStringLiteral("SALÁRIO")) || maiuscula.startsWith(QStringLiteral("SALARIO"))) {
                R.MovimentoSalario += soma;
                salarios << linha;
            } else if (!maiuscula.startsWith(QStringLiteral("RESCISÃO")) &&
                       !maiuscula.startsWith(QStringLiteral("RESCISAO"))) {
                R.Bonificacoes += soma;
                bonificacoes << linha;
                if (inss == QLatin1String("S"))
                    R.CreditosComINSS += soma;
                if (fgts == QLatin1String("S"))
                    R.CreditosComFGTS += soma;
                if (irrf == QLatin1String("S"))
                    R.CreditosComIRRF += soma;
            }
        }
        R.TsCreditos << salarios << bonificacoes;
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao calcular bonificações/descontos!"));
    }
}

void TCalculoSalario::CalculaFaltas(const THistoricoSalario &historico)
{
    const QString &mat = Entrada.Matricula;
    // a day of absence is a day of the month (1/30 of the salary in force on
    // it in a month of 30 days): no more days than the salary pays, nor more
    // money
    const TDescontoFaltas faltas = DescontoFaltas(prvDm, mat, {prvPrimeiroDia, prvUltimoDia}, historico, R.DiasNoMes,
                                                  R.DiasSalario, R.Salario, QStringLiteral("faltas"));
    R.NumFaltas = faltas.Dias;
    R.Faltas = faltas.Valor;
    R.QtHorasAtraso = VerificaHorasAtraso(prvDm, mat, prvPrimeiroDia, prvUltimoDia);
    R.Atrasos = ValorHorasAtraso(prvDm, mat, prvPrimeiroDia, prvUltimoDia);
}

void TCalculoSalario::CalculaHorasExtras()
{
    R.QtHorasExtrasDiurnas = R.VrHorasExtrasDiurnas = R.VrDSRHorasExtrasDiurnas = 0;
    R.QtHorasExtrasNoturnas = R.VrHorasExtrasNoturnas = R.VrDSRHorasExtrasNoturnas = 0;
    R.RegArrayHoraExtra = RecuperaRegArrayHoraExtra(prvDm, Entrada.Matricula, prvAno, prvMes);
    const TRegArrayHoraExtra &a = R.RegArrayHoraExtra;
    for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k) {
        if (a.Periodo[k] == QLatin1String("D")) {
            R.QtHorasExtrasDiurnas += a.QtHoras[k];
            R.VrHorasExtrasDiurnas += a.VrHoras[k];
            R.VrDSRHorasExtrasDiurnas += a.VrDSR[k];
        } else if (a.Periodo[k] == QLatin1String("N")) {
            R.QtHorasExtrasNoturnas += a.QtHoras[k];
            R.VrHorasExtrasNoturnas += a.VrHoras[k];
            R.VrDSRHorasExtrasNoturnas += a.VrDSR[k];
        }
    }
    R.VrHorasExtras =
        R.VrHorasExtrasDiurnas + R.VrDSRHorasExtrasDiurnas + R.VrHorasExtrasNoturnas + R.VrDSRHorasExtrasNoturnas;
}

TRegAdNoturno TCalculoSalario::AdicionalNoturnoDoMes() const
{
    return AdicionalNoturnoMes(prvDm, Entrada.Matricula, prvAno, prvMes, Opcoes.CalcularAdicionalNoturno);
}

void TCalculoSalario::CalculaAdicionalNoturno()
{
    const TRegAdNoturno a = AdicionalNoturnoDoMes();
    R.QtHorasAdNoturno = a.QtHorasNoturnas;
    R.VrAdNoturno = a.VrAdicional;
    R.VrDSRAdNoturno = a.VrReflexoDSR;
    R.VrAdicionalNoturno = R.VrAdNoturno + R.VrDSRAdNoturno;
}

void TCalculoSalario::CalculaSalarioFamilia()
{
    R.CotasSF = R.VrSalarioFamilia = 0;
    if (prvPrimeiroDia < QDate(2015, 6, 1))
        return;
    const QString &mat = Entrada.Matricula;

    // a leave starting in the month keeps the allowance; one that began
    // earlier takes it away
    auto iniciaNoMes = [&](const QString &sql) {
        TConsultaBanco q = prvDm.Executa(sql, {mat.toInt(), prvAnoNum, prvMesNum});
        return q.next() && q.value(0).isValid() && !q.value(0).isNull();
    };
    bool doenca = true, acidente = true;
    if (R.DiasAuxilioDoenca > 0)
        doenca = iniciaNoMes(QStringLiteral(" select min(Dt_Inicio) as Dt_Inicio, Dt_Fim from A_Doenca "
                                            "  where Matricula = ? and Ano_Ini = ? and Mes_Ini = ? group by Dt_Fim "));
    if (R.DiasAuxilioAcidentario > 0)
        acidente = iniciaNoMes(QStringLiteral(" select min(Dt_Inicio) as Dt_Inicio, Dt_Fim from Licenca "
                                              "  where Matricula = ? and Ano_Ini = ? and Mes_Ini = ? "
                                              "    and Tipo = '01' group by Dt_Fim "));
    if (!doenca && !acidente)
        return;

    // the month's pay, the vacation enjoyed in it with its third (the
    // termination's month the same way)
    R.BaseCalculoSF = BaseSalarioFamiliaMes(prvDm, mat, prvAno, prvMes,
                                            (R.MesAdmissao ? Entrada.Salario : R.Salario) + R.VrHorasExtras +
                                                R.VrAdicionalNoturno + R.CreditosComINSS +
                                                std::max(0.0, R.SalarioMaternidade),
                                            &R.BaseCalculoSFFerias);
    if (R.BaseCalculoSF == 0)
        R.BaseCalculoSF = Entrada.Salario;

    R.CotasSF = RecuperaDependentesSF(prvDm, mat, prvAno, prvMes);
    if (R.CotasSF == 0) {
        bool ok = false;
        const double cotas = RecuperaEmpregado(prvDm, mat, QStringLiteral("Cotas_SF")).replace(',', '.').toDouble(&ok);
        R.CotasSF = ok ? cotas : 0;
    }
    const double cota = RecuperaSalarioFamilia(prvDm, R.BaseCalculoSF, prvAno, prvMes);
    if (!R.MesAdmissao) {
        R.VrSalarioFamilia = cota * R.CotasSF;
        return;
    }
    const int n = R.DiasSalario + R.DiasFerias;
    const int divisor = Configuracoes().Divisor30SalarioFamilia ? 30 : prvPrimeiroDia.daysInMonth();
    R.VrSalarioFamilia =
        Arredonda(DivideCalculo(cota, divisor, QStringLiteral("salário-família")) * n * R.CotasSF, 2);
}

void TCalculoSalario::CalculaTributosDiferencaDecimo(double diferencas)
{
    // The 13th salary is taxed on its own, at source: what December pays of
    // it is added to the 13th salary stored for the year (the differences
    // are paid only against one stored whole), its INSS and income tax are
    // worked out again on the whole at the month's tables, and December
    // withholds what the 13th salary did not.
    TTributosDiferencaDecimo &t = R.DifDecimo;
    t = TTributosDiferencaDecimo();
    if (!(diferencas > 0))
        return;
    const int matricula = Entrada.Matricula.toInt();
    double creditos = 0, inssEmp = 0, inssPat = 0, irrf = 0;
    {
        TConsultaBanco q = prvDm.Executa(
            QStringLiteral(" select Vlr_Parcela_2, Hora_Extra_Diurna, DSR_Hora_Extra_Diurna, Hora_Extra_Noturna, "
                           "        DSR_Hora_Extra_Noturna, Vr_Ad_Noturno, DSR_Ad_Noturno, Vlr_INSS_Emp, "
                           "        Vlr_INSS_Pat, Imposto_Renda from Pg_13Sal where Matricula = ? and Ano = ? "),
            {matricula, prvAnoNum});
        if (!q.next())
            return;
        for (int i = 0; i < 7; ++i)
            creditos += NumeroDeValor(q.value(i));
        inssEmp = NumeroDeValor(q.value(7));
        inssPat = NumeroDeValor(q.value(8));
        irrf = NumeroDeValor(q.value(9));
    }
    // the contribution base and GILRAT the 13th salary's run stored (a base
    // it raised to the floor stays raised), or its credits capped
    double baseAnterior = BaseContribuicaoINSS(prvDm, creditos, prvAno, prvMes, false, Entrada.UF);
    double satAnterior = ContribuicaoSAT(baseAnterior);
    {
        TConsultaBanco q = prvDm.Executa(QStringLiteral(" select Vr_Base_INSS, Vr_SAT from Simples "
                                                        "  where Matricula = ? and Ano = ? and Id_Referencia = ? "),
                                         {matricula, prvAnoNum, 22});
        if (q.next()) {
            baseAnterior = NumeroDeValor(q.value(0));
            satAnterior = NumeroDeValor(q.value(1));
        }
    }
    const double base = std::max(
        baseAnterior, BaseContribuicaoINSS(prvDm, creditos + diferencas, prvAno, prvMes, false, Entrada.UF));
    const double maxEmp = RecuperaContribuicaoMaximaINSS(prvDm, prvAno, prvMes, QStringLiteral("empregado"));
    const double maxPat = RecuperaContribuicaoMaximaINSS(prvDm, prvAno, prvMes, QStringLiteral("empregador"));
    const auto limitado = [](double v, double maximo) { return maximo <= 0 ? 0.0 : std::clamp(v, 0.0, maximo); };
    const double novoEmp = limitado(
        CalculaContribuicaoINSSEmpregado(prvDm, base, prvAno, prvMes, false, true, Entrada.UF).Valor, maxEmp);
    const double novoPat = limitado(
        CalculaContribuicaoINSSEmpregador(prvDm, base, prvAno, prvMes, false, true, Entrada.UF).Valor, maxPat);
    t.BaseINSS = std::max(0.0, Arredonda(base - baseAnterior, 2));
    t.INSSEmpregado = std::max(0.0, Arredonda(novoEmp - inssEmp, 2));
    t.INSSEmpregador = std::max(0.0, Arredonda(novoPat - inssPat, 2));
    if (prvPrimeiroDia >= QDate(2015, 10, 1))
        t.SAT = std::max(0.0, Arredonda(ContribuicaoSAT(base) - satAnterior, 2));

    // every credit of the 13th salary is taxable; its INSS is the whole's
    const TImpostoRendaPagamento anterior = CalculaImpostoRendaPagamento(
        prvDm, creditos, inssEmp, Entrada.QtDependentes, creditos, prvAno, prvMes);
    const TImpostoRendaPagamento ir =
        CalculaImpostoRendaPagamento(prvDm, creditos + diferencas, inssEmp + t.INSSEmpregado,
                                     Entrada.QtDependentes, creditos + diferencas, prvAno, prvMes);
    const double imposto = ir.Imposto > Configuracoes().ValorMinimoIR ? ir.Imposto : 0.0;
    t.BaseIRRF = std::max(0.0, Arredonda(ir.Base - anterior.Base, 2));
    t.IRRF = std::max(0.0, Arredonda(imposto - irrf, 2));
}

void TCalculoSalario::VerificaTabelas()
{
    auto existe = [&](const char *tabela) {
        return prvDm.ComandoSelectDbl(
                   QStringLiteral(" select count(*) from %1 where Data <= ? ").arg(QString::fromUtf8(tabela)),
                   {prvPrimeiroDia}) > 0;
    };
    if (!existe("INSS_Faixas"))
        R.Avisos << QStringLiteral("Tabela de INSS não cadastrada para o mês de referência!");
    if (!existe("IR_Faixas"))
        R.Avisos << QStringLiteral("Tabela de IRRF não cadastrada para o mês de referência!");
}

void TCalculoSalario::CalculaSalario()
{
    LimpaValores();
    R.Avisos.clear();
    VerificaTabelas();
    if (!R.DifMedias.Aviso.isEmpty())
        R.Avisos << R.DifMedias.Aviso;
    const QString &mat = Entrada.Matricula;
    const double contratual = Entrada.Salario;
    const double D = R.DifMedias.Soma();

    CalculaSalarioMaternidade();
    CalculaAuxilioAcidentario();

    // each day at the salary in force on it
    const THistoricoSalario historico(prvDm, mat, contratual);
    R.Salario = R.DiasSalario > 0 ? Arredonda(ValorDias(historico, R.DatasSalario,
                                                       R.DiasNoMes, QStringLiteral("salário dos dias")),
                                             2)
                                  : 0;
    const double W = R.Salario;

    CalculaMovimentos();
    CalculaFaltas(historico);
    CalculaHorasExtras();
    CalculaAdicionalNoturno();

    // no deduction is taken from a base below zero
    const double baseVT = std::max(0.0, Opcoes.NaoConsiderarFaltasValeTransporte ? W : W - R.Faltas - R.Atrasos);
    R.ValeTransporte = Arredonda(baseVT * Entrada.AliqVTAtu / 100, 2);
    const int qtVales = RecuperaQtValeTransporte(prvDm, mat, prvPrimeiroDia);
    const double vales = RecuperaValeTransporte(prvDm, mat, prvPrimeiroDia);
    if ((qtVales == 0 || vales > 0) && vales < R.ValeTransporte)
        R.ValeTransporte = vales;

    R.Moradia = Arredonda(std::max(0.0, W - R.Faltas - R.Atrasos) * Entrada.AliqMAtu / 100, 2);

    bool piso = Opcoes.ObservarPisoSalarial && R.DiasFerias == 0;
    if (R.DiasAuxilioDoenca > 0 || R.DiasAuxilioAcidentario > 0 || R.DiasLicMat > 0)
        piso = false;
    if (Entrada.DtAdmissao.isValid() &&
        Entrada.DtAdmissao.daysTo(prvUltimoDia) + 1 < (prvMesNum == 2 ? 28 : 30))
        piso = false;

    // the floor is the minimum wage for the contracted hours and for the
    // time the month pays (the salary of the days worked, less absences and
    // lateness, over the contractual salary)
    const double fracaoPiso =
        piso ? FracaoPisoINSS(RecuperaCargaHoraria(prvDm, mat), W - R.Faltas - R.Atrasos, contratual) : 1.0;

    // the contribution bases: the pay raised to the floor and capped at the
    // ceiling; the employer's held the maternity pay up to 10/2020
    // (December's 13th-salary differences are 13th salary: taxed apart)
    const double remuneracao = R.BaseINSSFerias + R.Salario + R.MovimentoSalario + R.CreditosComINSS +
                               R.VrHorasExtras + R.VrAdicionalNoturno - R.Faltas - R.Atrasos;
    const double remuneracaoPatronal =
        remuneracao + (prvAnoNum * 100 + prvMesNum <= 202010 ? R.SalarioMaternidade : 0.0);
    R.BaseINSSEmpregado = BaseContribuicaoINSS(prvDm, remuneracao, prvAno, prvMes, piso, Entrada.UF, fracaoPiso);
    R.BaseINSSEmpregador =
        BaseContribuicaoINSS(prvDm, remuneracaoPatronal, prvAno, prvMes, piso, Entrada.UF, fracaoPiso);
    TRegINSS inss =
        CalculaContribuicaoINSSEmpregador(prvDm, R.BaseINSSEmpregador, prvAno, prvMes, false, true, Entrada.UF);
    R.AliqINSSEmpregador = inss.Aliquota;
    R.INSSEmpregador = std::max(0.0, inss.Valor);

    inss = CalculaContribuicaoINSSEmpregado(prvDm, R.BaseINSSEmpregado, prvAno, prvMes, false, true, Entrada.UF);
    R.AliqINSSEmpregado = inss.Aliquota;
    R.INSSEmpregado = std::max(0.0, inss.Valor);

    const double maxEmp = RecuperaContribuicaoMaximaINSS(prvDm, prvAno, prvMes, QStringLiteral("empregado"));
    const double maxPat = RecuperaContribuicaoMaximaINSS(prvDm, prvAno, prvMes, QStringLiteral("empregador"));
    R.INSSEmpregado = maxEmp <= 0 ? 0 : std::min(R.INSSEmpregado, maxEmp);
    R.INSSEmpregador = maxPat <= 0 ? 0 : std::min(R.INSSEmpregador, maxPat);
    R.ValorGPS = R.INSSEmpregado + R.INSSEmpregador;

    // the taxable income is what the month pays: the pay less absences and
    // lateness, for both forms and the reduction alike (the vacation of the
    // month was taxed when it was paid)
    const double tributavel = R.Salario + R.MovimentoSalario + R.CreditosComIRRF + R.VrHorasExtras +
                              R.VrAdicionalNoturno - R.Faltas - R.Atrasos;
    const TImpostoRendaPagamento ir =
        CalculaImpostoRendaPagamento(prvDm, tributavel, R.INSSEmpregado - R.INSSFeriasEmp,
                                     Entrada.QtDependentes, tributavel, prvAno, prvMes);
    R.BaseIRRF = ir.Base;
    R.ImpostoRenda = ir.Imposto;
    if (!(R.ImpostoRenda > Configuracoes().ValorMinimoIR))
        R.ImpostoRenda = 0;

    CalculaTributosDiferencaDecimo(D);
    R.ValorGPS += R.DifDecimo.INSSEmpregado + R.DifDecimo.INSSEmpregador;
    CalculaSalarioFamilia();

    R.TotalCreditos = R.Salario + R.MovimentoSalario + R.Bonificacoes + R.VrHorasExtras + R.VrAdicionalNoturno +
                      R.VrSalarioFamilia + R.BaseINSSFerias + R.INSSFeriasEmp + D;
    if (Opcoes.ReporINSSSalario) {
        R.ReposicaoINSSSalario = R.INSSEmpregado - R.INSSFeriasEmp;
        R.TotalCreditos += R.ReposicaoINSSSalario;
    }
    if (Opcoes.ReporINSSFerias) {
        R.ReposicaoINSSFerias = R.INSSFeriasEmp;
        R.TotalCreditos += R.ReposicaoINSSFerias;
    }
    R.TotalDebitos = R.INSSEmpregado + R.ContribSindical + R.ImpostoRenda + R.ValeTransporte + R.Moradia +
                     R.Faltas + R.Atrasos + R.Descontos + R.BaseINSSFerias + R.DifDecimo.INSSEmpregado +
                     R.DifDecimo.IRRF;
    R.ValorLiquido = R.TotalCreditos - R.TotalDebitos;

    // a read that fails, or a stored date that is no date, stops the
    // employee: it is no employee without FGTS
    NoPasso(QStringLiteral("Erro ao ler a data de opção pelo FGTS!"),
            [&] { R.DtOpcaoFGTS = InicioFGTSEmpregado(prvDm, mat.toInt()); });
    R.DtRefFGTS = prvUltimoDia;
    R.BaseFGTS = R.FGTS = R.IcFGTS = 0;
    if (R.DtOpcaoFGTS.isValid() && R.DtRefFGTS >= R.DtOpcaoFGTS) {
        R.BaseFGTS = std::max(0.0, R.SalarioMaternidade + R.AuxilioAcidentario + R.BaseINSSFerias + R.Salario +
                                       R.MovimentoSalario + R.CreditosComFGTS + R.VrHorasExtras +
                                       R.VrAdicionalNoturno + D - R.Faltas - R.Atrasos);
        const TDepositoFGTS deposito = DepositoFGTS(R.BaseFGTS, prvPrimeiroDia);
        R.FGTS = deposito.FGTS;
        R.IcFGTS = deposito.IcFGTS;
    }

    R.BaseCalculoSAT = R.SAT = 0;
    if (prvPrimeiroDia >= QDate(2015, 10, 1)) {
        R.BaseCalculoSAT = R.BaseINSSEmpregador;
        R.SAT = ContribuicaoSAT(R.BaseCalculoSAT);
    }
}

// ---- storage ---------------------------------------------------------------------

void TCalculoSalario::GravaGPS()
{
    const double minimo = Configuracoes().ValorGPS;
    const int mat = Entrada.Matricula.toInt();
    // the guide of the month collects what December's payslip withholds of
    // the 13th salary's differences with the month's own
    const double inssEmpregado = Arredonda(R.INSSEmpregado + R.DifDecimo.INSSEmpregado, 2);
    const double inssEmpregador = Arredonda(R.INSSEmpregador + R.DifDecimo.INSSEmpregador, 2);
    ExigeFinito(inssEmpregador, QStringLiteral("INSS do empregador"));
    ExigeFinito(inssEmpregado, QStringLiteral("INSS do empregado"));

    prvDm.ComandoExec(QStringLiteral(" delete from GPS where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? "
                                     "    and (Referencia = 1 or Referencia = 2) "),
                      {mat, prvAnoNum, prvMesNum});

    // A row that a later month's guide already collected stays collected by
    // that guide: only its amounts change, so it is never collected twice.
    TConsultaBanco propria = prvDm.Executa(QStringLiteral(" select Ano_Rec, Mes_Rec from GPS where Matricula = ? "
                                                     "    and Ano_Ref = ? and Mes_Ref = ? and Referencia = 4 "),
                                      {mat, prvAnoNum, prvMesNum});
    if (propria.next()) {
        const int recolhida = propria.value(0).toInt() * 100 + propria.value(1).toInt();
        if (recolhida > prvAnoNum * 100 + prvMesNum) {
            prvDm.ComandoExec(QStringLiteral(" update GPS set Vlr_INSS_Pat = ?, Vlr_INSS_Emp = ? "
                                             "  where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? "
                                             "    and Referencia = 4 "),
                              {inssEmpregador, inssEmpregado, mat, prvAnoNum, prvMesNum});
            return;
        }
    }
    prvDm.ComandoExec(QStringLiteral(" delete from GPS where Matricula = ? and Ano_Ref = ? and Mes_Ref = ? "
                                     "    and Referencia = 4 "),
                      {mat, prvAnoNum, prvMesNum});

    // release what an earlier run of this month had collected
    prvDm.ComandoExec(QStringLiteral(" update GPS set Ano_Rec = 0, Mes_Rec = 0 "
                                     "  where Matricula = ? and Ano_Rec = ? and Mes_Rec = ? and Referencia = 4 "),
                      {mat, prvAnoNum, prvMesNum});

    TConsultaBanco espera = prvDm.Executa(QStringLiteral(" select COALESCE(sum(Vlr_INSS_Pat), 0), "
                                                    "        COALESCE(sum(Vlr_INSS_Emp), 0), count(*) from GPS "
                                                    "  where Matricula = ? and Ano_Rec = 0 and Mes_Rec = 0 "
                                                    "    and Referencia = 4 "),
                                     {mat});
    espera.next();
    const double anterior = NumeroDeValor(espera.value(0)) + NumeroDeValor(espera.value(1));
    const bool esperando = espera.value(2).toInt() > 0;
    const QString insere = QStringLiteral(" insert into GPS (Matricula, Ano_Ref, Mes_Ref, Referencia, Ano_Rec, "
                                          " Mes_Rec, Vlr_INSS_Pat, Vlr_INSS_Emp) values (?, ?, ?, 4, ?, ?, ?, ?) ");
    if (R.ValorGPS + anterior >= minimo) {
        prvDm.ComandoExec(insere, {mat, prvAnoNum, prvMesNum, prvAnoNum, prvMesNum, inssEmpregador,
                                   inssEmpregado});
        // the earlier months waiting for a guide go with this one
        if (esperando) {
            prvDm.ComandoExec(QStringLiteral(" update GPS set Ano_Rec = ?, Mes_Rec = ? "
                                             "  where Matricula = ? and Ano_Rec = 0 and Mes_Rec = 0 "
                                             "    and Referencia = 4 "),
                              {prvAnoNum, prvMesNum, mat});
        }
    } else {
        prvDm.ComandoExec(insere, {mat, prvAnoNum, prvMesNum, 0, 0, inssEmpregador, inssEmpregado});
    }
}

void TCalculoSalario::GravaSimples()
{
    // the month's DAE row takes the salary's share with the vacation's
    // income tax and the 13th salary's FGTS the month collects
    const QDate dia7 = QDate(prvAnoNum, prvMesNum, 7).addMonths(1);
    TRecolhimentoSalario s;
    s.Vencimento = LeData(CalculaPrazos(prvDm, Entrada.Municipio, dia7, QStringLiteral("-"), true));
    // with the INSS, GILRAT and income tax December's payslip withholds on
    // the 13th salary's differences: the month's DAE collects them, their
    // bases are the 13th salary's (DiferencaDecimoPaga)
    const TTributosDiferencaDecimo &d = R.DifDecimo;
    s.BaseINSS = Arredonda(R.BaseINSSEmpregado + d.BaseINSS, 2);
    s.BaseSAT = Arredonda(R.BaseCalculoSAT + (d.SAT > 0 ? d.BaseINSS : 0), 2);
    s.BaseFGTS = R.BaseFGTS;
    s.BaseIRRF = Arredonda(R.BaseIRRF + d.BaseIRRF, 2);
    s.INSSEmpregado = Arredonda(R.INSSEmpregado + d.INSSEmpregado, 2);
    s.INSSEmpregador = Arredonda(R.INSSEmpregador + d.INSSEmpregador, 2);
    s.SAT = Arredonda(R.SAT + d.SAT, 2);
    s.FGTS = R.FGTS;
    s.IcFGTS = R.IcFGTS;
    s.IRRF = Arredonda(R.ImpostoRenda + d.IRRF, 2);
    s.SalarioFamilia = R.VrSalarioFamilia;
    RecompoeRecolhimentoMes(prvDm, Entrada.Matricula.toInt(), prvAnoNum, prvMesNum, &s);
}

void TCalculoSalario::GravaPagamento()
{
    static const QStringList colunas = {
        "Matricula", "Ano", "Mes", "Salario", "Bonificacoes", "Aliq_INSS_Emp", "Aliq_INSS_Pat", "Vlr_INSS_Emp",
        "Vlr_INSS_Pat", "Imposto_Renda", "Contrib_Sindic", "Vale_Transp", "Alimentacao", "Moradia", "Faltas",
        "Descontos", "Inclui_Ferias", "Rep_INSS_Salarios", "Rep_INSS_Ferias", "Qt_Dias_Salario", "Qt_Faltas",
        "Qt_Hora_Extra_Diurna", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna",
        "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Base_INSS", "Base_IRRF", "Base_FGTS",
        "Salario_Maternidade", "Base_INSS_Pat", "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
        "Cotas_SF", "Vr_Salario_Familia", "Qt_Horas_Atraso", "Vr_Horas_Atraso", "Ic_Dif_Decimo",
        "Qt_HE_Diurna_Dif", "HE_Diurna_Dif", "DSR_HE_Diurna_Dif", "Qt_HE_Noturna_Dif", "HE_Noturna_Dif",
        "DSR_HE_Noturna_Dif", "Qt_Ad_Noturno_Dif", "Vr_Ad_Noturno_Dif", "DSR_Ad_Noturno_Dif", "Vr_Reajuste_Dif",
        "Base_INSS_Dif_Decimo", "INSS_Emp_Dif_Decimo", "INSS_Pat_Dif_Decimo", "SAT_Dif_Decimo",
        "Base_IRRF_Dif_Decimo", "IRRF_Dif_Decimo"};
    // December's 13th-salary differences, each line and their own taxes,
    // kept apart from the month's ("S": kept)
    const TDiferencasMedias &dif = R.DifMedias;
    const TTributosDiferencaDecimo &t13 = R.DifDecimo;
    const QVariantList valores = {Entrada.Matricula.toInt(),
                                  prvAnoNum,
                                  prvMesNum,
                                  R.Salario + R.MovimentoSalario,
                                  R.Bonificacoes,
                                  R.AliqINSSEmpregado,
                                  R.AliqINSSEmpregador,
                                  R.INSSEmpregado,
                                  R.INSSEmpregador,
                                  R.ImpostoRenda,
                                  R.ContribSindical,
                                  R.ValeTransporte,
                                  0.0,
                                  R.Moradia,
                                  R.Faltas,
                                  R.Descontos,
                                  R.DiasFerias >= 1 ? QStringLiteral("1") : QStringLiteral("0"),
                                  R.ReposicaoINSSSalario,
                                  R.ReposicaoINSSFerias,
                                  R.DiasSalario,
                                  R.NumFaltas,
                                  R.QtHorasExtrasDiurnas,
                                  R.VrHorasExtrasDiurnas,
                                  R.VrDSRHorasExtrasDiurnas,
                                  R.QtHorasExtrasNoturnas,
                                  R.VrHorasExtrasNoturnas,
                                  R.VrDSRHorasExtrasNoturnas,
                                  R.BaseINSSEmpregado,
                                  R.BaseIRRF,
                                  R.BaseFGTS,
                                  R.SalarioMaternidade,
                                  R.BaseINSSEmpregador,
                                  R.QtHorasAdNoturno,
                                  R.VrAdNoturno,
                                  R.VrDSRAdNoturno,
                                  R.CotasSF,
                                  R.VrSalarioFamilia,
                                  R.QtHorasAtraso,
                                  R.Atrasos,
                                  QStringLiteral("S"),
                                  dif.QtHorasExtrasDiurnas,
                                  dif.VrHorasExtrasDiurnas,
                                  dif.VrDSRHorasExtrasDiurnas,
                                  dif.QtHorasExtrasNoturnas,
                                  dif.VrHorasExtrasNoturnas,
                                  dif.VrDSRHorasExtrasNoturnas,
                                  dif.QtHorasAdNoturno,
                                  dif.VrAdNoturno,
                                  dif.VrDSRAdNoturno,
                                  dif.VrDiferencaDecimo,
                                  t13.BaseINSS,
                                  t13.INSSEmpregado,
                                  t13.INSSEmpregador,
                                  t13.SAT,
                                  t13.BaseIRRF,
                                  t13.IRRF};
    for (int i = 0; i < valores.size(); ++i)
        if (valores[i].typeId() == QMetaType::Double)
            ExigeFinito(valores[i].toDouble(), colunas[i]);
    static const QStringList chave = {"Matricula", "Ano", "Mes"};
    prvDm.InsereOuAtualiza(QStringLiteral("Pagm_Sal"), colunas, valores, chave);
}

QStringList TCalculoSalario::LinhasLog() const
{
    if (Sentinela())
        return {QString(), QStringLiteral("Matricula n. ") + Entrada.Matricula,
                QStringLiteral("       Nome: ") + Entrada.Nome,
                QStringLiteral("   Não processado: ") + R.Mensagem, QStringLiteral("***********")};
    return {QString(),
            QStringLiteral("Matricula n. ") + Entrada.Matricula,
            QStringLiteral("       Nome: ") + Entrada.Nome,
            QStringLiteral("   Créditos: ") + FormataN(R.TotalCreditos, 18, 2),
            QStringLiteral("  Descontos: ") + FormataN(R.TotalDebitos, 18, 2),
            QStringLiteral("    Líquido: ") + FormataN(R.ValorLiquido, 18, 2),
            QStringLiteral("***********")};
}

// ---- whole flows -------------------------------------------------------------------

TConfiguracoesSalario TCalculoSalario::Configuracoes() const
{
    return prvContexto ? prvContexto->Configuracoes : TConfiguracoesSalario::Le();
}

void TCalculoSalario::NoContexto(const std::function<void()> &passos)
{
    // a value that a filter or a sum of the steps would pass over is named
    // first (in a run, its start checked them all)
    ConfereValoresEmpregado(prvDm, kvregras::InteiroRef(Entrada.Matricula));
    if (prvContexto) {
        prvDm.EmTransacao(passos, true);
        return;
    }
    const TContextoSalario proprio(prvDm);
    prvContexto = &proprio;
    try {
        prvDm.EmTransacao([&] {
            proprio.Execucao().IniciaLote({Entrada.Matricula.toInt()});
            passos();
        }, true);
    } catch (...) {
        prvContexto = nullptr;
        throw;
    }
    prvContexto = nullptr;
}

void TCalculoSalario::Previa()
{
    NoContexto([&] {
        ApuraDiasSalario();
        CalculaDiferencasFerias();
        CalculaDiferencasMedias();
        if (!Sentinela())
            CalculaSalario();
    });
}

bool TCalculoSalario::Processa()
{
    bool processado = false;
    NoContexto([&] {
        processado = false;
        ApuraDiasSalario();
        CalculaDiferencasFerias();
        CalculaDiferencasMedias();
        if (Sentinela())
            return;
        CalculaSalario();
        NoPasso(QStringLiteral("Erro ao atualizar GPS!"), [&] { GravaGPS(); });
        GravaSimples();
        NoPasso(QStringLiteral("Erro ao atualizar pagamento de salário!"), [&] { GravaPagamento(); });
        processado = true;
    });
    return processado;
}

QStringList EmpregadosDaFolha(TfdmKelvaran &dm, const QString &Ano, const QString &Mes, const QString &Matricula)
{
    const QDate primeiro = kvregras::PrimeiroDiaRef(Ano, Mes), ultimo = UltimoDiaMes(primeiro);
    QStringList r;
    if (!Matricula.trimmed().isEmpty()) {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula from Empregad where Matricula = ? "),
                                      {kvregras::InteiroRef(Matricula)});
        while (q.next())
            r << QString::number(q.value(0).toInt());
        return r;
    }
    // the dates read here, where each is seen (a filter in the select would
    // pass over a date that is none)
    TConsultaBanco q = dm.Executa(
        QStringLiteral(" select Matricula, Dt_Admissao, Dt_Demissao from Empregad order by Matricula "));
    while (q.next()) {
        const QDate admissao = DataDeValor(q.value(1)), demissao = DataDeValor(q.value(2));
        if ((admissao.isValid() && admissao > ultimo) || (demissao.isValid() && demissao < primeiro))
            continue;
        r << QString::number(q.value(0).toInt());
    }
    return r;
}

int ProcessaSalarios(TfdmKelvaran &dm, const QString &Ano, const QString &Mes, const TOpcoesSalario &Opcoes,
                     const QStringList &Matriculas,
                     const std::function<bool(const TCalculoSalario &calculo, bool processado)> &aoTerminar,
                     const std::function<bool()> &andamento,
                     const std::function<void(const TCalculoSalario &calculo, bool processado)> &gravado,
                     const std::function<void()> &aoGravarLote,
                     const std::function<void(const QList<int> &matriculas)> &gravadosLote)
{
    struct TFeito
    {
        TCalculoSalario calculo;
        bool processado;
    };
    // every value the run's filters and sums would pass over, before
    // anything is computed or stored
    QList<int> numeros;
    for (const QString &m : Matriculas)
        numeros << kvregras::InteiroRef(m);
    const TValoresConferidos conferidos(dm, numeros);
    const TContextoSalario contexto(dm);
    int processados = 0;
    ProcessaEmLotes<TFeito>(
        dm, Matriculas.size(),
        [&](qsizetype i) {
            TFeito f{TCalculoSalario(dm, Ano, Mes, &contexto), false};
            f.calculo.Opcoes = Opcoes;
            try {
                f.calculo.Entrada = TCalculoSalario::CarregaEmpregado(dm, Matriculas[i], Ano, Mes);
                f.processado = f.calculo.Processa();
                if (gravado)
                    gravado(f.calculo, f.processado);
            } catch (...) {
                RelancaComPrefixo(PrefixoEmpregado(Matriculas[i], f.calculo.Entrada.Nome));
            }
            return f;
        },
        [&](const std::vector<TFeito> &feitos) {
            // the whole batch is stored: every employee of it is reported,
            // and a stop takes effect after the batch
            bool continua = true;
            for (const TFeito &f : feitos) {
                if (f.processado)
                    ++processados;
                if (aoTerminar && !aoTerminar(f.calculo, f.processado))
                    continua = false;
            }
            if (aoGravarLote)
                aoGravarLote();
            return continua;
        },
        [&](qsizetype primeiro, qsizetype fim) {
            QList<int> lote;
            for (qsizetype i = primeiro; i < fim; ++i) {
                bool ok = false;
                const int m = Matriculas[i].trimmed().toInt(&ok);
                if (ok)
                    lote << m;
            }
            contexto.Execucao().IniciaLote(lote);
        },
        TLimitesLote(), andamento,
        [&](const std::vector<TFeito> &feitos) {
            if (!gravadosLote)
                return;
            QList<int> matriculas;
            for (const TFeito &f : feitos)
                matriculas << f.calculo.Entrada.Matricula.trimmed().toInt();
            gravadosLote(matriculas);
        });
    return processados;
}

// ---- preview lines -------------------------------------------------------------------

QList<TLinhaPrevia> TCalculoSalario::MontaPrevia() const
{
    QList<TLinhaPrevia> linhas;
    const QString secao = QString::fromUtf8(SECAO_CONTRACHEQUE_SALARIO);
    auto texto = [&](int item) { return RecuperaDescricaoRubrica(secao, item); };
    auto incidencia = [&](TLinhaPrevia &l, const QString &codigo) {
        QString letras = QStringLiteral("---");
        RecuperaIncidenciaRubrica(secao, codigo, prvPrimeiroDia, letras);
        letras = letras.leftJustified(3, QLatin1Char('-'));
        l.INSS = letras.mid(0, 1);
        l.IRRF = letras.mid(1, 1);
        l.FGTS = letras.mid(2, 1);
    };
    auto credito = [&](const QString &descricao, double valor, const QString &codigo = QString()) {
        TLinhaPrevia l;
        l.Descricao = descricao;
        l.Credito = valor;
        if (!codigo.isEmpty())
            incidencia(l, codigo);
        linhas << l;
    };
    auto debito = [&](const QString &descricao, double valor) {
        TLinhaPrevia l;
        l.Descricao = descricao;
        l.Debito = valor;
        linhas << l;
    };
    auto qt = [](double q) { return FormataN(q, 5, 2).trimmed(); };
    auto horas = [](double q) {
        return Arredonda(q, 2) == 1 ? QStringLiteral("hora") : QStringLiteral("horas");
    };

    if (R.BaseINSSFerias != 0) {
        const QString sufixo = QStringLiteral(" (") + QString::number(R.DiasFerias) + QLatin1Char(' ') +
                               (R.DiasFerias == 1 ? QStringLiteral("dia") : QStringLiteral("dias")) +
                               QLatin1Char(')');
        credito(texto(111) + sufixo, R.VrFeriasGozadasMes, QStringLiteral("eSocial1910"));
        credito(texto(112) + sufixo, R.VrAdicionalFeriasGozadasMes, QStringLiteral("eSocial1920"));
        credito(texto(113) + sufixo, R.INSSFeriasEmp, QStringLiteral("eSocial5183"));
    }
    credito(texto(100) + QStringLiteral(" (") + QString::number(R.DiasSalario) + QStringLiteral(" dias)"),
            R.Salario, QStringLiteral("eSocial1000"));

    const TRegArrayHoraExtra &a = R.RegArrayHoraExtra;
    auto linhasHoraExtra = [&](const char *periodo, int itemValor, int itemDSR, const char *codigoValor) {
        auto sufixo = [&](int k) {
            return QStringLiteral(" (") + qt(a.QtHoras[k]) + QLatin1Char(' ') + horas(a.QtHoras[k]) +
                   QStringLiteral(" a ") + FormataN(a.Percentual[k], 0, 2) + QStringLiteral("% )");
        };
        for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k)
            if (a.VrHoras[k] > 0 && a.Periodo[k] == QLatin1String(periodo))
                credito(texto(itemValor) + sufixo(k), a.VrHoras[k], QString::fromUtf8(codigoValor));
        for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k)
            if (a.VrDSR[k] > 0 && a.Periodo[k] == QLatin1String(periodo))
                credito(texto(itemDSR) + sufixo(k), a.VrDSR[k], QStringLiteral("eSocial1210"));
    };
    linhasHoraExtra("D", 104, 105, "eSocial1100");
    linhasHoraExtra("N", 106, 107, "eSocial1101");

    if (R.VrAdNoturno > 0)
        credito(texto(108) + QStringLiteral(" (") + qt(R.QtHorasAdNoturno) + QLatin1Char(' ') +
                    horas(R.QtHorasAdNoturno) + QLatin1Char(')'),
                R.VrAdNoturno, QStringLiteral("eSocial1130"));
    if (R.VrDSRAdNoturno > 0)
        credito(texto(109), R.VrDSRAdNoturno, QStringLiteral("eSocial1211"));

    const TDiferencasMedias &d = R.DifMedias;
    for (const TLinhaDiferencaMedia &l : LinhasDiferencasMedias(
             {d.QtHorasExtrasDiurnas, d.VrHorasExtrasDiurnas, d.VrDSRHorasExtrasDiurnas, d.QtHorasExtrasNoturnas,
              d.VrHorasExtrasNoturnas, d.VrDSRHorasExtrasNoturnas, d.QtHorasAdNoturno, d.VrAdNoturno,
              d.VrDSRAdNoturno, d.VrDiferencaDecimo}))
        credito(l.Descricao, l.Valor, l.Codigo);

    if (R.VrSalarioFamilia > 0)
        credito(texto(110) + QStringLiteral(" (") + qt(R.CotasSF) + QLatin1Char(' ') +
                    (R.CotasSF == 1 ? QStringLiteral("cota") : QStringLiteral("cotas")) + QLatin1Char(')'),
                R.VrSalarioFamilia, QStringLiteral("eSocial1720"));
    if (R.ReposicaoINSSSalario > 0)
        credito(texto(102), R.ReposicaoINSSSalario);
    if (R.ReposicaoINSSFerias > 0)
        credito(texto(103), R.ReposicaoINSSFerias);
    for (const QString &c : R.TsCreditos) {
        if (c == QLatin1String(";;"))
            continue;
        TLinhaPrevia l;
        l.Descricao = PegaCampo(c, 1, QLatin1Char(';'));
        l.Credito = TextoFloat(PegaCampo(c, 2, QLatin1Char(';')));
        const QString letras = PegaCampo(c, 3, QLatin1Char(';')).leftJustified(3, QLatin1Char('-'));
        l.INSS = letras.mid(0, 1);
        l.IRRF = letras.mid(1, 1);
        l.FGTS = letras.mid(2, 1);
        linhas << l;
    }

    if (R.INSSEmpregado > 0)
        debito(texto(200), R.INSSEmpregado);
    if (R.ImpostoRenda > 0)
        debito(texto(202), R.ImpostoRenda);
    if (R.DifDecimo.INSSEmpregado > 0)
        debito(TextoINSSDiferencaDecimo(), R.DifDecimo.INSSEmpregado);
    if (R.DifDecimo.IRRF > 0)
        debito(TextoIRRFDiferencaDecimo(), R.DifDecimo.IRRF);
    if (R.ValeTransporte > 0)
        debito(texto(203), R.ValeTransporte);
    if (R.Moradia > 0)
        debito(texto(204), R.Moradia);
    if (R.Faltas > 0)
        debito(texto(206), R.Faltas);
    if (R.Atrasos > 0)
        debito(texto(208), R.Atrasos);
    if (R.ContribSindical > 0)
        debito(texto(201), R.ContribSindical);
    if (R.BaseINSSFerias != 0)
        debito(texto(209), R.VrFeriasGozadasMes + R.VrAdicionalFeriasGozadasMes);
    for (const QString &c : R.TsDebitos) {
        if (c == QLatin1String(";"))
            continue;
        debito(PegaCampo(c, 1, QLatin1Char(';')), TextoFloat(PegaCampo(c, 2, QLatin1Char(';'))));
    }

    auto total = [&](int item, double valor, bool credor) {
        if (credor == (valor >= 0))
            credito(texto(item), valor);
        else
            debito(texto(item), valor);
    };
    total(901, R.TotalCreditos, true);
    total(902, R.TotalDebitos, false);
    total(903, R.ValorLiquido, true);
    return linhas;
}
