#include "timesheet/uApuracaoHoraExtra.h"

#include "data/kvConsulta.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasBancoHoras.h"
#include "rules/uRegrasFeriados.h"

#include <cmath>

namespace {

// The time bank of household employees exists from the law of June 2015 on.
const QDate INICIO_LEI_150(2015, 6, 1);

const double HORA_NOTURNA = 8.0 / 7.0;

double Reduzida(double horas)
{
    return Arredonda(horas * HORA_NOTURNA, 2);
}

struct TTipoHora
{
    const char *periodo; // "D" or "N"
    double TDiaHoraExtra::*horas;
};

// The four kinds of overtime in the order they are launched.
const TTipoHora TIPOS[] = {{"D", &TDiaHoraExtra::HeDiurnas},
                           {"D", &TDiaHoraExtra::HeDiurnasDobradas},
                           {"N", &TDiaHoraExtra::HeNoturnas},
                           {"N", &TDiaHoraExtra::HeNoturnasDobradas}};

QString Turno(const char *periodo)
{
    return *periodo == 'D' ? QStringLiteral("horas diurnas") : QStringLiteral("horas noturnas");
}

} // namespace

TApuracaoHoraExtra::TApuracaoHoraExtra(TfdmKelvaran &dm, TEscala escala) : TApuracaoPonto(dm, escala) {}

TApuracaoHoraExtra::TApuracaoHoraExtra(std::function<TfdmKelvaran &()> dm, TEscala escala)
    : TApuracaoPonto(std::move(dm), escala)
{
}

void TApuracaoHoraExtra::LimpaApuracao()
{
    TApuracaoPonto::LimpaApuracao();
    cdsData2.clear();
    Quadro = TQuadroApuracao{};
    QtDiasMes = QtDomingos = QtFeriados = QtDiasUteis = 0;
}

void TApuracaoHoraExtra::PercentuaisPadrao()
{
    Percentuais = TPercentuais{};
}

void TApuracaoHoraExtra::LimpaQuadroApuracao()
{
    const double atraso = Quadro.HorasAtraso, totalAtraso = Quadro.TotalAtraso;
    Quadro = TQuadroApuracao{};
    Quadro.HorasAtraso = atraso;
    Quadro.TotalAtraso = totalAtraso;
}

void TApuracaoHoraExtra::ContaDiasMes()
{
    const QDate ini = PrimeiroDia();
    if (!ini.isValid())
        return;
    QtDiasMes = ini.daysInMonth();
    const TDiasMes dias = ContaDomingosFeriados(dm(), IdMunicipio, Ano, Mes);
    QtDomingos = dias.Domingos;
    QtFeriados = dias.Feriados;
    QtDiasUteis = dias.DiasUteis;
}

void TApuracaoHoraExtra::ApuraHorasExtras()
{
    if (cdsData.empty())
        return;
    ContaDiasMes();
    LimpaQuadroApuracao();
    cdsData2.clear();
    const double pN = Percentuais.Normal, pD = Percentuais.Dobrada, pT = Percentuais.Noturna;
    const double w = SalarioHora;
    const auto dsr = [this](double valor) {
        return Arredonda(DivideCalculo((QtDomingos + QtFeriados) * valor, QtDiasUteis,
                                       QStringLiteral("DSR das horas extras (dias úteis do mês)")),
                         2);
    };
    double atraso = 0;
    TQuadroApuracao &q = Quadro;
    for (const TDiaPonto &d : cdsData) {
        if (d.HeDiurnas > 0)
            q.Diurnas.Qtd1 += d.HeDiurnas;
        if (d.HeNoturnas > 0)
            q.Noturnas.Qtd1 += d.HeNoturnas;
        if (d.HeDiurnasDobradas > 0)
            q.DiurnasDobradas.Qtd1 += d.HeDiurnasDobradas;
        if (d.HeNoturnasDobradas > 0)
            q.NoturnasDobradas.Qtd1 += d.HeNoturnasDobradas;
        if (d.SaldoHoras1 < 0)
            atraso += d.SaldoHoras1;
        if (prvEscala == TEscala::Normal && d.SaldoHoras2 < 0)
            atraso += d.SaldoHoras2;
        if (!(d.HeDiurnas > 0 || d.HeNoturnas > 0 || d.HeDiurnasDobradas > 0 || d.HeNoturnasDobradas > 0))
            continue;
        TDiaHoraExtra l;
        l.Matricula = d.Matricula;
        l.Data = d.Data;
        l.DiaSemana = d.DiaSemana;
        l.Ocorrencia = d.Ocorrencia.left(9);
        l.Situacao = d.Situacao;
        l.SaldoHoras1 = d.SaldoHoras1;
        l.SaldoHoras2 = prvEscala == TEscala::Normal ? d.SaldoHoras2 : 0;
        l.HeDiurnas = d.HeDiurnas;
        l.HeNoturnas = d.HeNoturnas;
        l.HeDiurnasDobradas = d.HeDiurnasDobradas;
        l.HeNoturnasDobradas = d.HeNoturnasDobradas;
        if (l.HeDiurnas > 0) {
            l.PcHoNormal = pN;
            l.VrHeDiurnas = Arredonda((pN / 100 + 1) * l.HeDiurnas * w, 2);
            l.DsrHeDiurnas = dsr(l.VrHeDiurnas);
            q.Diurnas.Qtd2 += l.HeDiurnas;
        }
        if (l.HeNoturnas > 0) {
            l.PcHoNormal = pN;
            l.PcHoNoturna = pT;
            const double reduzidas = Reduzida(l.HeNoturnas);
            l.VrHeNoturnas = Arredonda((pN / 100 + 1) * reduzidas * (pT / 100 + 1) * w, 2);
            l.DsrHeNoturnas = dsr(l.VrHeNoturnas);
            q.Noturnas.Qtd2 += reduzidas;
        }
        if (l.HeDiurnasDobradas > 0) {
            l.PcHoDobrada = pD;
            l.VrHeDiurnasDobradas = Arredonda((pD / 100 + 1) * l.HeDiurnasDobradas * w, 2);
            l.DsrHeDiurnasDobradas = dsr(l.VrHeDiurnasDobradas);
            q.DiurnasDobradas.Qtd2 += l.HeDiurnasDobradas;
        }
        if (l.HeNoturnasDobradas > 0) {
            l.PcHoDobrada = pD;
            l.PcHoNoturna = pT;
            const double reduzidas = Reduzida(l.HeNoturnasDobradas);
            l.VrHeNoturnasDobradas = Arredonda((pD / 100 + 1) * reduzidas * (pT / 100 + 1) * w, 2);
            l.DsrHeNoturnasDobradas = dsr(l.VrHeNoturnasDobradas);
            q.NoturnasDobradas.Qtd2 += reduzidas;
        }
        q.Diurnas.Valor += l.VrHeDiurnas;
        q.Diurnas.DSR += l.DsrHeDiurnas;
        q.Noturnas.Valor += l.VrHeNoturnas;
        q.Noturnas.DSR += l.DsrHeNoturnas;
        q.DiurnasDobradas.Valor += l.VrHeDiurnasDobradas;
        q.DiurnasDobradas.DSR += l.DsrHeDiurnasDobradas;
        q.NoturnasDobradas.Valor += l.VrHeNoturnasDobradas;
        q.NoturnasDobradas.DSR += l.DsrHeNoturnasDobradas;
        cdsData2.push_back(l);
    }
    for (TLinhaQuadro *linha : {&q.Diurnas, &q.Noturnas, &q.DiurnasDobradas, &q.NoturnasDobradas}) {
        linha->Total = linha->Valor + linha->DSR;
        q.TotalGeral += linha->Total;
    }
    q.HorasAtraso = atraso < 0 ? -atraso : 0.0;
    q.TotalAtraso = q.HorasAtraso * w;
}

QString TApuracaoHoraExtra::AlternaBancoHoras(int linha)
{
    if (linha < 0 || linha >= int(cdsData.size()))
        return QString();
    TDiaPonto &d = cdsData[size_t(linha)];
    if (d.Situacao == QLatin1String("Compensado") || d.Situacao == QStringLiteral("Lançado"))
        return QString();
    if (d.Data < INICIO_LEI_150)
        return QStringLiteral("Data incompatível com a Lei 150/2015 (Lei das Domésticas)");
    QString situacao = d.Situacao == QLatin1String("Bco Horas") ? QString() : QStringLiteral("Bco Horas");
    const bool saldoPositivo =
        prvEscala == TEscala::Normal ? (d.SaldoHoras1 > 0 || d.SaldoHoras2 > 0) : d.SaldoHoras1 > 0;
    if (!saldoPositivo)
        situacao.clear();
    if (situacao != d.Situacao) {
        d.Situacao = situacao;
        prvAlterada = true;
    }
    return QString();
}

void TApuracaoHoraExtra::AposGravar()
{
    ContaDiasMes();
    ApuraHorasExtras();
    TMemTable lista(QStringLiteral("cdsData2"));
    using T = TTipoColuna;
    lista.AdicionaCampo(QStringLiteral("MATRICULA"), T::Long);
    lista.AdicionaCampo(QStringLiteral("DATA"), T::Date);
    lista.AdicionaCampo(QStringLiteral("DIA_SEMANA"), T::Alpha, 7);
    lista.AdicionaCampo(QStringLiteral("OCORRENCIA"), T::Alpha, 9);
    lista.AdicionaCampo(QStringLiteral("SITUACAO"), T::Alpha, 12);
    for (const char *c : {"SALDO_HORAS_1", "SALDO_HORAS_2", "HE_DIURNAS", "HE_NOTURNAS", "HE_DIURNAS_DOBRADAS",
                          "HE_NOTURNAS_DOBRADAS", "PC_HO_NORMAL", "PC_HO_DOBRADA", "PC_HO_NOTURNA"})
        lista.AdicionaCampo(QLatin1String(c), T::Number);
    lista.CreateDataSet();
    for (const TDiaHoraExtra &l : cdsData2) {
        lista.Append();
        lista.SetFieldValue(QStringLiteral("MATRICULA"), l.Matricula);
        lista.SetFieldValue(QStringLiteral("DATA"), l.Data);
        lista.SetFieldValue(QStringLiteral("DIA_SEMANA"), l.DiaSemana);
        lista.SetFieldValue(QStringLiteral("OCORRENCIA"), l.Ocorrencia);
        lista.SetFieldValue(QStringLiteral("SITUACAO"), l.Situacao);
        lista.SetFieldValue(QStringLiteral("SALDO_HORAS_1"), l.SaldoHoras1);
        lista.SetFieldValue(QStringLiteral("SALDO_HORAS_2"), l.SaldoHoras2);
        lista.SetFieldValue(QStringLiteral("HE_DIURNAS"), l.HeDiurnas);
        lista.SetFieldValue(QStringLiteral("HE_NOTURNAS"), l.HeNoturnas);
        lista.SetFieldValue(QStringLiteral("HE_DIURNAS_DOBRADAS"), l.HeDiurnasDobradas);
        lista.SetFieldValue(QStringLiteral("HE_NOTURNAS_DOBRADAS"), l.HeNoturnasDobradas);
        lista.SetFieldValue(QStringLiteral("PC_HO_NORMAL"), l.PcHoNormal);
        lista.SetFieldValue(QStringLiteral("PC_HO_DOBRADA"), l.PcHoDobrada);
        lista.SetFieldValue(QStringLiteral("PC_HO_NOTURNA"), l.PcHoNoturna);
        lista.Post();
    }
    GravaBancoHoras(dm(), lista);
}

void TApuracaoHoraExtra::AposExcluir()
{
    ExcluiHorasExtrasLista();
}

void TApuracaoHoraExtra::ExcluiHorasExtrasLista()
{
    const int matricula = Matricula.toInt();
    for (const TDiaHoraExtra &l : cdsData2) {
        // a row left from another employee or month is not this month's to delete
        if (l.Matricula != matricula || l.Data < PrimeiroDia() || l.Data > UltimoDia())
            continue;
        for (const TTipoHora &t : TIPOS) {
            if (!(l.*(t.horas) > 0))
                continue;
            try {
                if (dm().Executa(
                            QStringLiteral("delete from HORA_EXTRA where MATRICULA = ? and DATA = ? and PERIODO = ?"),
                            {matricula, l.Data, QLatin1String(t.periodo)})
                        .numRowsAffected() > 0)
                    dm().RegistroGravado(QStringLiteral("Hora_Extra"), TRegistroGravado::TOperacao::Exclusao,
                                         matricula, l.Data);
            } catch (const std::exception &) {
                RelancaComo(QStringLiteral("Erro ao eliminar registro (%1)!").arg(Turno(t.periodo)));
            }
        }
    }
    try {
        ExcluiHorasAtraso();
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao eliminar horas de atraso!"));
    }
}

void TApuracaoHoraExtra::ExcluiHorasExtras()
{
    if (cdsData2.empty())
        return;
    dm().EmTransacao([&] { ExcluiHorasExtrasLista(); });
}

int TApuracaoHoraExtra::LancaHorasExtras()
{
    if (cdsData2.empty())
        return 0;
    const double atraso = Arredonda(Quadro.HorasAtraso, 2);
    if (atraso > 0 && FaltaNoUltimoDia())
        throw EKelvaran(QStringLiteral("Existe falta registrada para o empregado em %1, último dia do mês: as horas "
                                       "de atraso não podem ser lançadas! Lançamento não realizado.")
                            .arg(DataTexto(UltimoDia())));
    const int matricula = Matricula.toInt();
    const QString oj = OJ394 ? QStringLiteral("1") : QStringLiteral("0");
    const double salario = Arredonda(SalarioHora, 2);
    ExigeFinito(salario, QStringLiteral("salário-hora"));
    int contador = 0;
    dm().EmTransacao([&] {
        contador = 0;
        ExcluiHorasExtrasLista();
        for (const TDiaHoraExtra &l : cdsData2) {
            // a banked day is not paid: its hours wait in the time bank, whose
            // pending row the save of the month wrote and which stays
            if (l.Situacao == QLatin1String("Bco Horas"))
                continue;
            ++contador;
            const QString feriado = l.Ocorrencia == QLatin1String("(Feriado)") ? QStringLiteral("S")
                                                                               : QStringLiteral("N");
            const double pcAdicional = l.Ocorrencia.isEmpty() ? l.PcHoNormal : l.PcHoDobrada;
            for (const TTipoHora &t : TIPOS) {
                const double horas = l.*(t.horas);
                if (!(horas > 0))
                    continue;
                const bool noturna = *t.periodo == 'N';
                try {
                    if (dm().Executa(QStringLiteral("delete from HORA_EXTRA where MATRICULA = ? and DATA = ? "
                                                    "and PERIODO = ?"),
                                     {matricula, l.Data, QLatin1String(t.periodo)})
                            .numRowsAffected() > 0)
                        dm().RegistroGravado(QStringLiteral("Hora_Extra"), TRegistroGravado::TOperacao::Exclusao,
                                             matricula, l.Data);
                } catch (const std::exception &) {
                    RelancaComo(QStringLiteral("Erro ao eliminar registro (%1)!").arg(Turno(t.periodo)));
                }
                const double pcNoturno = noturna ? l.PcHoNoturna : 0.0;
                const double reduzidas = noturna ? Reduzida(horas) : 0.0;
                const double valor =
                    noturna ? Arredonda((pcAdicional / 100 + 1) * reduzidas * (pcNoturno / 100 + 1) * salario, 2)
                            : Arredonda((pcAdicional / 100 + 1) * horas * salario, 2);
                const double dsr = Arredonda(DivideCalculo((QtDomingos + QtFeriados) * valor, QtDiasUteis,
                                                           QStringLiteral("DSR das horas extras (dias úteis do mês)")),
                                             2);
                ExigeFinito(valor, QStringLiteral("valor das horas extras"));
                ExigeFinito(dsr, QStringLiteral("DSR das horas extras"));
                try {
                    dm().Executa(
                        QStringLiteral("insert into HORA_EXTRA (Matricula, Data, Periodo, Ic_Feriado, Dia_Semana, "
                                       "Ano, Mes, Qt_Domingos_Mes, Qt_Feriados_Mes, Qt_Dias_Uteis_Mes, "
                                       "Salario_Hora, Pc_Adicional, Pc_Noturno, Qt_Horas, Qt_Horas_Noturnas, "
                                       "Vr_Horas, Vr_Reflexo_DSR, OJ394) "
                                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {matricula, l.Data, QLatin1String(t.periodo), feriado, l.DiaSemana, Ano, Mes, QtDomingos,
                         QtFeriados, QtDiasUteis, salario, Arredonda(pcAdicional, 2), Arredonda(pcNoturno, 2),
                         Arredonda(horas, 2), reduzidas, valor, dsr, oj});
                    dm().RegistroGravado(QStringLiteral("Hora_Extra"), TRegistroGravado::TOperacao::Inclusao,
                                         matricula, l.Data);
                } catch (const std::exception &) {
                    RelancaComo(QStringLiteral("Erro ao inserir registro (%1)!").arg(Turno(t.periodo)));
                }
            }
        }
        if (atraso > 0) {
            try {
                dm().Executa(
                    QStringLiteral("insert into Reg_Falt (Matricula, Data, Justificada, Motivo, Ic_Repouso, "
                                   "Dt_Repouso, Qt_Minutos, Qt_Horas, Ic_DSR) values (?, ?, null, "
                                   "'Sem justificativa', 'N', ?, ?, ?, 'N')"),
                    {matricula, UltimoDia(), UltimoDia(), Arredonda(atraso * 60, 2), atraso});
                AtrasoGravado(false);
            } catch (const std::exception &) {
                RelancaComo(QStringLiteral("Erro ao lançar horas de atraso!"));
            }
        }
    });
    return contador;
}
