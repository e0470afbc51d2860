#include "timesheet/uApuracaoPonto.h"

#include "data/kvConsulta.h"
#include "data/kvJustificada.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasBancoHoras.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHorarios.h"
#include "rules/uRegrasMovimentos.h"

#include <cmath>

namespace {

// The first day a reckoning may open: the household-employee overtime rules
// took effect in April 2013.
const QDate INICIO_PEC_66(2013, 4, 1);

QVariant TextoOuNulo(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Whole number of the text, or `padrao`.
int Inteiro(const QString &texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

// A reckoned value: rounded, and never below 0.
double Positivo(double valor, int decimais)
{
    const double v = Arredonda(valor, decimais);
    return v < 0 ? 0.0 : v;
}

bool EhZero(double valor)
{
    return std::fabs(valor) < 1e-9;
}

} // namespace

TApuracaoPonto::TApuracaoPonto(TfdmKelvaran &dm, TEscala escala)
    : prvDm([&dm]() -> TfdmKelvaran & { return dm; }), prvEscala(escala)
{
}

TApuracaoPonto::TApuracaoPonto(std::function<TfdmKelvaran &()> dm, TEscala escala)
    : prvDm(std::move(dm)), prvEscala(escala)
{
}

TApuracaoPonto::~TApuracaoPonto() = default;

int TApuracaoPonto::Localiza(const QDate &data) const
{
    for (size_t i = 0; i < cdsData.size(); ++i)
        if (cdsData[i].Data == data)
            return int(i);
    return -1;
}

// ---- employee and month -------------------------------------------------------

void TApuracaoPonto::LimpaApuracao()
{
    cdsData.clear();
    prvAlterada = false;
    Ano = Mes = 0;
}

TChecagemEmpregado TApuracaoPonto::VerificaEmpregado(const QString &matricula)
{
    TChecagemEmpregado r;
    JornadaRegistrada = true;
    const QString m = matricula.trimmed();
    // the open month belongs to the employee it was opened for
    if (m != Matricula) {
        LimpaApuracao();
        Matricula.clear();
    }
    if (m.isEmpty()) {
        Matricula.clear();
        return r;
    }
    bool numero = false;
    m.toInt(&numero);
    if (!numero) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("Empregado \"%s\" não registrado!");
        r.Argumentos = {m};
        return r;
    }
    const QString demissao = RecuperaEmpregado(dm(), m, QStringLiteral("DT_DEMISSAO"));
    if (!demissao.trimmed().isEmpty()) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("Contrato rescindido em \"%s\"! Operação não permitida.");
        r.Argumentos = {demissao};
        return r;
    }
    r.Nome = RecuperaEmpregado(dm(), m, QStringLiteral("NOME"));
    if (r.Nome.isEmpty()) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("Empregado \"%s\" não registrado!");
        r.Argumentos = {m};
        return r;
    }
    const bool escala1236 = VerificaJornada1236(dm(), m);
    if (prvEscala == TEscala::Normal && escala1236) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("Apuração incompatível: a jornada registrada para o empregado é de 12x36!");
        return r;
    }
    if (prvEscala == TEscala::Escala1236 && !escala1236) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("Apuração incompatível: a jornada registrada para o empregado não é de 12x36!");
        return r;
    }
    // the month's holidays are the employer's town's: an employer without a
    // municipality refuses the employee with the reason, rather than count
    // the country's holidays alone
    QString municipio;
    try {
        municipio = MunicipioEmpregador(dm(), m.toInt());
    } catch (const EKelvaran &e) {
        r.Estado = TChecagemEmpregado::Recusado;
        r.Padrao = QStringLiteral("%s");
        r.Argumentos = {e.Mensagem()};
        return r;
    }
    Matricula = m;
    IdMunicipio = municipio;
    if (prvEscala == TEscala::Normal && !VerificaJornadaEmpregado()) {
        r.Estado = TChecagemEmpregado::SemJornada;
        return r;
    }
    r.Estado = TChecagemEmpregado::Aceito;
    return r;
}

QString TApuracaoPonto::VerificaMes(const QString &mes, const QString &ano, TCampoMes &campo) const
{
    const int m = Inteiro(mes, 0);
    if (m < 1 || m > 12) {
        campo = TCampoMes::Mes;
        return QStringLiteral("Mês inconsistente!");
    }
    const int a = Inteiro(ano, 0);
    if (a <= 0 || a > 9999) {
        campo = TCampoMes::Ano;
        return QStringLiteral("Ano inconsistente!");
    }
    if (QDate(a, m, 1) < INICIO_PEC_66) {
        campo = TCampoMes::Mes;
        return QStringLiteral("Mês ou Ano inconsistente com a PEC 66/2012");
    }
    campo = TCampoMes::Nenhum;
    return QString();
}

QString TApuracaoPonto::AbreMes(const QString &mes, const QString &ano, TCampoMes &campo)
{
    LimpaApuracao();
    const QString erro = VerificaMes(mes, ano, campo);
    if (!erro.isEmpty())
        return erro;
    Mes = Inteiro(mes, 0);
    Ano = Inteiro(ano, 0);
    if (prvEscala == TEscala::Escala1236) {
        const QString horario = RecuperaHorarioDia(PrimeiroDia());
        EntPrevista = PegaCampo(horario, 1, QLatin1Char(';')).trimmed();
        SaiPrevista = PegaCampo(horario, 2, QLatin1Char(';')).trimmed();
    }
    CarregaApuracao();
    if (cdsData.empty()) {
        // a 12x36 month starts on the schedule's first shift in it, carrying
        // on the alternation of the months before
        if (prvEscala == TEscala::Escala1236)
            DefinePrimeiroDiaTrabalho(TTurnosEscala1236(dm(), Matricula).PrimeiroTurnoMes(PrimeiroDia()));
        else
            MontaGradeMes();
    }
    CalculaSalarioHoraMes();
    return QString();
}

QDate TApuracaoPonto::PrimeiroDia() const
{
    return QDate(Ano, Mes, 1);
}

QDate TApuracaoPonto::UltimoDia() const
{
    const QDate d = PrimeiroDia();
    return d.isValid() ? QDate(Ano, Mes, d.daysInMonth()) : QDate();
}

bool TApuracaoPonto::VerificaJornadaEmpregado() const
{
    return prvEscala == TEscala::Normal ? VerificaJornada(dm(), Matricula) : VerificaJornada1236(dm(), Matricula);
}

void TApuracaoPonto::CalculaSalarioHoraMes()
{
    if (Matricula.trimmed().isEmpty())
        return;
    SalarioHora = CalculaSalarioHora(dm(), Matricula, DataTexto(UltimoDia()));
}

QString TApuracaoPonto::RecuperaHorarioDia(const QDate &data) const
{
    const QString dia = prvEscala == TEscala::Normal ? DiaSemana(data) : QStringLiteral("Domingo");
    return RecuperaJornada(dm(), Matricula, dia, QStringLiteral("Horario"));
}

QString TApuracaoPonto::OcorrenciaDia(const QDate &data)
{
    return Ocorrencia(data, true);
}

QString TApuracaoPonto::Ocorrencia(const QDate &data, bool alternancia)
{
    QString r;
    if (!ChecaDiaFerias(dm(), Matricula, DataTexto(data)).isEmpty())
        r = QStringLiteral("Férias");
    if (VerificaAuxilioDoenca(dm(), Matricula, data, data, QStringLiteral("N")) > 0)
        r = QStringLiteral("Auxílio");
    if (VerificaLicencaMaternidade(dm(), Matricula, data, data, QStringLiteral("N")) > 0)
        r = QStringLiteral("Licença");
    if (r.isEmpty()) {
        if (FeriadoDeFolga(dm(), prvEscala == TEscala::Escala1236, IdMunicipio, data))
            r = QStringLiteral("Feriado");
        if (prvEscala == TEscala::Normal) {
            const QString horario = RecuperaHorarioDia(data);
            if (horario.isEmpty() || horario.startsWith(QLatin1Char(';')))
                r = QStringLiteral("Repouso");
        } else if (alternancia && PrimeiroDiaTrabalho.isValid() && PrimeiroDiaTrabalho.daysTo(data) % 2 != 0) {
            // the work/rest alternation from the first working day, before it
            // and after it, by the calendar: it runs through holidays (a
            // shift on one is an ordinary shift), vacation and leave
            r = QStringLiteral("Folga");
        }
    }
    if (VerificaDiasFaltas(dm(), Matricula, data, data) > 0)
        r = QStringLiteral("Falta");
    return r;
}

bool TApuracaoPonto::DiaAfastado(const QString &ocorrencia)
{
    return ocorrencia == QStringLiteral("Férias") || ocorrencia == QStringLiteral("Auxílio") ||
           ocorrencia == QStringLiteral("Licença");
}

void TApuracaoPonto::LimpaDiaAfastado(TDiaPonto &d)
{
    d.EntNor1.clear();
    d.SaiNor1.clear();
    d.EntNor2.clear();
    d.SaiNor2.clear();
    d.EntReg1.clear();
    d.SaiReg1.clear();
    d.EntReg2.clear();
    d.SaiReg2.clear();
    d.HoPrevistas1 = d.HoPrevistas2 = 0;
    d.HoRealizadas1 = d.HoRealizadas2 = 0;
    d.SaldoHoras1 = d.SaldoHoras2 = 0;
    d.HeDiurnas = d.HeNoturnas = d.HeDiurnasDobradas = d.HeNoturnasDobradas = 0;
}

void TApuracaoPonto::DefinePrimeiroDiaTrabalho(const QDate &data)
{
    PrimeiroDiaTrabalho = data;
    MontaGradeMes();
    CalculaSalarioHoraMes();
}

void TApuracaoPonto::MontaGradeMes()
{
    cdsData.clear();
    prvAlterada = false;
    const QDate ini = PrimeiroDia(), fim = UltimoDia();
    if (!ini.isValid() || Matricula.isEmpty())
        return;
    const TPercentuais pc = PercentuaisNovaLinha();
    const int matricula = Matricula.toInt();
    for (QDate dia = ini; dia <= fim; dia = dia.addDays(1)) {
        TDiaPonto d;
        d.Ocorrencia = OcorrenciaDia(dia);
        const QString situacao = RecuperaSituacaoBancoHoras(dm(), Matricula, DataTexto(dia));
        if (situacao == QLatin1String("Compensado") || situacao == QStringLiteral("Lançado"))
            d.Situacao = situacao;
        if (prvEscala == TEscala::Normal) {
            const QString horario = RecuperaHorarioDia(dia);
            d.EntNor1 = PegaCampo(horario, 1, QLatin1Char(';')).trimmed();
            d.SaiNor1 = PegaCampo(horario, 2, QLatin1Char(';')).trimmed();
            d.EntNor2 = PegaCampo(horario, 3, QLatin1Char(';')).trimmed();
            d.SaiNor2 = PegaCampo(horario, 4, QLatin1Char(';')).trimmed();
        } else {
            d.EntNor1 = EntPrevista;
            d.SaiNor1 = SaiPrevista;
        }
        double previstas1 = 0, previstas2 = 0;
        if (!d.EntNor1.isEmpty() && !d.SaiNor1.isEmpty())
            previstas1 = HorasEntreHorarios(d.EntNor1, d.SaiNor1);
        if (!d.EntNor2.isEmpty() && !d.SaiNor2.isEmpty())
            previstas2 = HorasEntreHorarios(d.EntNor2, d.SaiNor2);
        if (!d.Ocorrencia.isEmpty()) {
            d.EntNor1.clear();
            d.SaiNor1.clear();
            d.EntNor2.clear();
            d.SaiNor2.clear();
            previstas1 = previstas2 = 0;
        }
        d.Matricula = matricula;
        d.Data = dia;
        d.DiaSemana = DiaSemana(dia);
        d.Ano = dia.year();
        d.Mes = dia.month();
        d.Dia = dia.day();
        d.HoPrevistas1 = d.HoRealizadas1 = Arredonda(previstas1, 2);
        d.HoPrevistas2 = d.HoRealizadas2 = Arredonda(previstas2, 2);
        d.PcHoNormal = pc.Normal;
        d.PcHoDobrada = pc.Dobrada;
        d.PcHoNoturna = pc.Noturna;
        cdsData.push_back(d);
    }
}

void TApuracaoPonto::CarregaApuracao()
{
    if (Matricula.trimmed().isEmpty())
        return;
    if (prvEscala == TEscala::Escala1236)
        PrimeiroDiaFixado = false;
    cdsData.clear();
    prvAlterada = false;
    TConsultaBanco q = dm().Executa(
        QStringLiteral("select Matricula, Data, Dia_Semana, Ocorrencia, Ano, Mes, Dia, Ent_Nor_1, Sai_Nor_1, "
                       "Ent_Nor_2, Sai_Nor_2, Ent_Reg_1, Sai_Reg_1, Ent_Reg_2, Sai_Reg_2, Ho_Previstas_1, "
                       "Ho_Previstas_2, Ho_Realizadas_1, Ho_Realizadas_2, Saldo_Horas_1, Saldo_Horas_2, "
                       "He_Diurnas, He_Noturnas, He_Diurnas_Dobradas, He_Noturnas_Dobradas, Pc_Ho_Normal, "
                       "Pc_Ho_Dobrada, Pc_Ho_Noturna, Situacao from PONTO where Matricula = ? and Data >= ? "
                       "and Data <= ? order by Data"),
        {Matricula.toInt(), PrimeiroDia(), UltimoDia()});
    const auto texto = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed(); };
    const auto numero = [&q](int i) { return q.value(i).isNull() ? 0.0 : q.value(i).toDouble(); };
    std::vector<TDiaPonto> lidos;
    while (q.next()) {
        TDiaPonto d;
        d.Matricula = q.value(0).toInt();
        d.Data = DataDeValor(q.value(1));
        d.DiaSemana = texto(2);
        d.Ocorrencia = texto(3);
        d.Ano = q.value(4).toInt();
        d.Mes = q.value(5).toInt();
        d.Dia = q.value(6).toInt();
        d.EntNor1 = texto(7);
        d.SaiNor1 = texto(8);
        d.EntNor2 = texto(9);
        d.SaiNor2 = texto(10);
        d.EntReg1 = texto(11);
        d.SaiReg1 = texto(12);
        d.EntReg2 = texto(13);
        d.SaiReg2 = texto(14);
        d.HoPrevistas1 = numero(15);
        d.HoPrevistas2 = numero(16);
        d.HoRealizadas1 = numero(17);
        d.HoRealizadas2 = numero(18);
        d.SaldoHoras1 = numero(19);
        d.SaldoHoras2 = numero(20);
        d.HeDiurnas = numero(21);
        d.HeNoturnas = numero(22);
        d.HeDiurnasDobradas = numero(23);
        d.HeNoturnasDobradas = numero(24);
        d.PcHoNormal = numero(25);
        d.PcHoDobrada = numero(26);
        d.PcHoNoturna = numero(27);
        d.Situacao = texto(28);
        lidos.push_back(d);
    }
    q.finish();
    const bool situacaoBanco = CarregaSituacaoBancoHoras();
    for (TDiaPonto &d : lidos) {
        // the registries decide the occurrence, so that a leave, absence or
        // holiday registered after the save shows; what no registry gives
        // stays as stored: a 12x36 rest day (the alternation the month was
        // built with) and the marks "(Feriado)" and "(Compensado)"
        const QString ocorrencia = Ocorrencia(d.Data, false);
        const bool marca = d.Ocorrencia == QLatin1String("Folga") || d.Ocorrencia == QLatin1String("(Feriado)") ||
                           d.Ocorrencia == QLatin1String("(Compensado)");
        d.Ocorrencia = ocorrencia.isEmpty() && marca ? d.Ocorrencia : ocorrencia;
        QString situacao;
        if (situacaoBanco) {
            situacao = RecuperaSituacaoBancoHoras(dm(), Matricula, DataTexto(d.Data));
            if (situacao.isEmpty())
                situacao = d.Situacao;
            if (prvEscala == TEscala::Normal && d.Ocorrencia.contains(QLatin1String("Feriado")))
                d.HoPrevistas1 = d.HoPrevistas2 = 0;
        }
        if (DiaAfastado(d.Ocorrencia)) {
            // a day of vacation or leave is neither worked nor owed, whatever
            // was typed or planned for it before the leave was registered
            LimpaDiaAfastado(d);
            if (situacao != QLatin1String("Compensado") && situacao != QStringLiteral("Lançado"))
                situacao.clear();
        }
        if (prvEscala == TEscala::Escala1236 && !PrimeiroDiaFixado && d.Ocorrencia != QLatin1String("Folga")) {
            PrimeiroDiaTrabalho = d.Data;
            PrimeiroDiaFixado = true;
        }
        // a stored percentage becomes the screen's; a row without one takes the screen's
        const auto percentual = [](double &linha, double &tela) {
            if (!EhZero(linha))
                tela = linha;
            else
                linha = tela;
        };
        percentual(d.PcHoNormal, Percentuais.Normal);
        percentual(d.PcHoDobrada, Percentuais.Dobrada);
        percentual(d.PcHoNoturna, Percentuais.Noturna);
        d.Situacao = situacao == QLatin1String("Pendente") ? QString() : situacao;
        cdsData.push_back(d);
    }
}

// ---- typing a day ----------------------------------------------------------------

bool TApuracaoPonto::PodeDigitar(int linha) const
{
    if (linha < 0 || linha >= int(cdsData.size()))
        return false;
    const TDiaPonto &d = cdsData[size_t(linha)];
    if (DiaAfastado(d.Ocorrencia) || d.Ocorrencia == QLatin1String("(Compensado)") ||
        d.Ocorrencia == QLatin1String("Falta"))
        return false;
    return d.Situacao != QLatin1String("Compensado") && d.Situacao != QStringLiteral("Lançado");
}

void TApuracaoPonto::ApuraPeriodo1(const QDate &data, const QString &entrada, const QString &saida)
{
    if (prvEscala == TEscala::Normal)
        ApuraPeriodoNormal(1, data, entrada, saida);
    else
        ApuraPeriodo1236(data, entrada, saida);
}

void TApuracaoPonto::ApuraPeriodo2(const QDate &data, const QString &entrada, const QString &saida)
{
    if (prvEscala == TEscala::Normal)
        ApuraPeriodoNormal(2, data, entrada, saida);
}

void TApuracaoPonto::LimpaPeriodo(TDiaPonto &d, int periodo)
{
    if (periodo == 1) {
        d.EntReg1.clear();
        d.SaiReg1.clear();
        d.HoRealizadas1 = 0;
        d.SaldoHoras1 = 0;
        d.HeDiurnas = d.HeNoturnas = d.HeDiurnasDobradas = d.HeNoturnasDobradas = 0;
    } else {
        d.EntReg2.clear();
        d.SaiReg2.clear();
        d.HoRealizadas2 = 0;
        d.SaldoHoras2 = 0 - d.HoPrevistas2;
    }
}

void TApuracaoPonto::ApuraPeriodoNormal(int periodo, const QDate &data, const QString &entrada,
                                        const QString &saida)
{
    const int linha = Localiza(data);
    if (linha < 0)
        return;
    TDiaPonto &d = cdsData[size_t(linha)];
    prvAlterada = true;
    const QString ent = entrada.trimmed(), sai = saida.trimmed();
    if (!ent.isEmpty())
        Periodo = PeriodoDoHorario(ent);
    if (ent.isEmpty() || sai.isEmpty()) {
        LimpaPeriodo(d, periodo);
        return;
    }
    QString entPrevista = periodo == 1 ? d.EntNor1 : d.EntNor2;
    QString saiPrevista = periodo == 1 ? d.SaiNor1 : d.SaiNor2;
    bool semPrevisao = false;
    if (entPrevista.isEmpty()) {
        entPrevista = ent;
        semPrevisao = true;
    }
    if (saiPrevista.isEmpty()) {
        saiPrevista = sai;
        semPrevisao = true;
    }
    double previstaDiurna = 0, previstaNoturna = 0;
    DivideHorasDiurnasNoturnas(entPrevista, saiPrevista, previstaDiurna, previstaNoturna, Periodo);
    double diurnas = 0, noturnas = 0, diurnasDobradas = 0, noturnasDobradas = 0;
    DivideHorasDiurnasNoturnas2(ent, sai, diurnas, noturnas, Periodo);
    if (!d.Ocorrencia.isEmpty()) {
        diurnasDobradas = diurnas;
        noturnasDobradas = noturnas;
        diurnas = noturnas = 0;
    }
    if (semPrevisao)
        previstaDiurna = previstaNoturna = 0;
    double realizadas = diurnas + diurnasDobradas + noturnas + noturnasDobradas;
    diurnas = diurnas > 0 ? diurnas - previstaDiurna : 0;
    diurnasDobradas = diurnasDobradas > 0 ? diurnasDobradas - previstaDiurna : 0;
    noturnas = noturnas > 0 ? noturnas - previstaNoturna : 0;
    noturnasDobradas = noturnasDobradas > 0 ? noturnasDobradas - previstaNoturna : 0;
    const int casas = periodo == 1 ? 2 : 4;
    realizadas = Positivo(realizadas, casas);
    diurnas = Positivo(diurnas, casas);
    noturnas = Positivo(noturnas, casas);
    diurnasDobradas = Positivo(diurnasDobradas, casas);
    noturnasDobradas = Positivo(noturnasDobradas, casas);
    double saldo;
    if (periodo == 1) {
        d.EntReg1 = ent;
        d.SaiReg1 = sai;
        d.HoRealizadas1 = realizadas;
        d.SaldoHoras1 = saldo = Arredonda(realizadas - d.HoPrevistas1, 4);
        d.HeDiurnas = diurnas;
        d.HeNoturnas = noturnas;
        d.HeDiurnasDobradas = diurnasDobradas;
        d.HeNoturnasDobradas = noturnasDobradas;
    } else {
        d.EntReg2 = ent;
        d.SaiReg2 = sai;
        d.HoRealizadas2 = realizadas;
        d.SaldoHoras2 = saldo = Arredonda(realizadas - d.HoPrevistas2, 4);
        d.HeDiurnas += diurnas;
        d.HeNoturnas += noturnas;
        d.HeDiurnasDobradas += diurnasDobradas;
        d.HeNoturnasDobradas += noturnasDobradas;
    }
    if (EhZero(saldo))
        d.Situacao.clear();
}

void TApuracaoPonto::ApuraPeriodo1236(const QDate &data, const QString &entrada, const QString &saida)
{
    const int linha = Localiza(data);
    if (linha < 0)
        return;
    TDiaPonto &d = cdsData[size_t(linha)];
    prvAlterada = true;
    const QString ent = entrada.trimmed(), sai = saida.trimmed();
    if (ent.isEmpty() || sai.isEmpty()) {
        LimpaPeriodo(d, 1);
        return;
    }
    const QString entPrevista = d.EntNor1.isEmpty() ? ent : d.EntNor1;
    const QString saiPrevista = d.SaiNor1.isEmpty() ? sai : d.SaiNor1;
    double previstaDiurna = 0, previstaNoturna = 0;
    DivideHorasDiurnasNoturnas1236(entPrevista, saiPrevista, previstaDiurna, previstaNoturna);
    double diurnas = 0, noturnas = 0, diurnasDobradas = 0, noturnasDobradas = 0;
    DivideHorasDiurnasNoturnas1236B(ent, sai, diurnas, noturnas);
    if (!d.Ocorrencia.isEmpty()) {
        diurnasDobradas = diurnas;
        noturnasDobradas = noturnas;
        diurnas = noturnas = 0;
        previstaDiurna = previstaNoturna = 0;
    }
    double realizadas = diurnas + diurnasDobradas + noturnas + noturnasDobradas;
    // day and night differences that cancel (a shift moved across the night
    // boundary) are no overtime
    diurnas -= previstaDiurna;
    noturnas -= previstaNoturna;
    if (EhZero(Arredonda(diurnas + noturnas, 6)))
        diurnas = noturnas = 0;
    if (diurnasDobradas > 0)
        diurnasDobradas -= previstaDiurna;
    if (noturnasDobradas > 0)
        noturnasDobradas -= previstaNoturna;
    if (EhZero(Arredonda(diurnasDobradas + noturnasDobradas, 6)))
        diurnasDobradas = noturnasDobradas = 0;
    realizadas = Positivo(realizadas, 2);
    d.EntReg1 = ent;
    d.SaiReg1 = sai;
    d.HoRealizadas1 = realizadas;
    d.SaldoHoras1 = Arredonda(realizadas - d.HoPrevistas1, 4);
    d.HeDiurnas = Positivo(diurnas, 2);
    d.HeNoturnas = Positivo(noturnas, 2);
    d.HeDiurnasDobradas = Positivo(diurnasDobradas, 2);
    d.HeNoturnasDobradas = Positivo(noturnasDobradas, 2);
    if (EhZero(d.SaldoHoras1))
        d.Situacao.clear();
}

// ---- totals -----------------------------------------------------------------------

TApuracaoPonto::TTotais TApuracaoPonto::TotalizaHoras() const
{
    TTotais t;
    for (const TDiaPonto &d : cdsData) {
        t.HoPrevistas += d.HoPrevistas1 + d.HoPrevistas2;
        t.HoRealizadas += d.HoRealizadas1 + d.HoRealizadas2;
    }
    t.SaldoHoras = t.HoRealizadas - t.HoPrevistas;
    return t;
}

// ---- saving and deleting ------------------------------------------------------------

void TApuracaoPonto::GravaApuracao()
{
    if (cdsData.empty())
        return;
    const int matricula = Matricula.toInt();
    const TPercentuais pc = PercentuaisNovaLinha();
    for (const double v : {pc.Normal, pc.Dobrada, pc.Noturna})
        ExigeFinito(v, QStringLiteral("percentual da apuração"));
    dm().EmTransacao([&] {
        dm().Executa(QStringLiteral("delete from PONTO where Matricula = ? and Data >= ? and Data <= ?"),
                      {matricula, PrimeiroDia(), UltimoDia()});
        for (const TDiaPonto &d : cdsData) {
            const double horas[] = {d.HoPrevistas1,  d.HoPrevistas2, d.HoRealizadas1,     d.HoRealizadas2,
                                    d.SaldoHoras1,   d.SaldoHoras2,  d.HeDiurnas,         d.HeNoturnas,
                                    d.HeDiurnasDobradas, d.HeNoturnasDobradas};
            QVariantList valores{d.Matricula,          d.Data,           d.DiaSemana,
                                 TextoOuNulo(d.Ocorrencia), d.Ano,       d.Mes,
                                 d.Dia,                TextoOuNulo(d.EntNor1), TextoOuNulo(d.SaiNor1),
                                 TextoOuNulo(d.EntNor2), TextoOuNulo(d.SaiNor2), TextoOuNulo(d.EntReg1),
                                 TextoOuNulo(d.SaiReg1), TextoOuNulo(d.EntReg2), TextoOuNulo(d.SaiReg2)};
            for (const double h : horas) {
                ExigeFinito(h, QStringLiteral("horas da apuração"));
                valores << Arredonda(h, 2);
            }
            valores << Arredonda(pc.Normal, 2) << Arredonda(pc.Dobrada, 2) << Arredonda(pc.Noturna, 2)
                    << TextoOuNulo(d.Situacao);
            try {
                dm().Executa(
                    QStringLiteral("insert into PONTO (Matricula, Data, Dia_Semana, Ocorrencia, Ano, Mes, Dia, "
                                   "Ent_Nor_1, Sai_Nor_1, Ent_Nor_2, Sai_Nor_2, Ent_Reg_1, Sai_Reg_1, Ent_Reg_2, "
                                   "Sai_Reg_2, Ho_Previstas_1, Ho_Previstas_2, Ho_Realizadas_1, Ho_Realizadas_2, "
                                   "Saldo_Horas_1, Saldo_Horas_2, He_Diurnas, He_Noturnas, He_Diurnas_Dobradas, "
                                   "He_Noturnas_Dobradas, Pc_Ho_Normal, Pc_Ho_Dobrada, Pc_Ho_Noturna, Situacao) "
                                   "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?)"),
                    valores);
                dm().RegistroGravado(QStringLiteral("Ponto"), TRegistroGravado::TOperacao::Alteracao, matricula,
                                     d.Data);
            } catch (const std::exception &) {
                RelancaComo(QStringLiteral("Erro ao gravar a apuração!"));
            }
        }
        AposGravar();
    });
    prvAlterada = false;
}

void TApuracaoPonto::ExcluiApuracao()
{
    if (cdsData.empty())
        return;
    dm().EmTransacao([&] {
        dm().Executa(QStringLiteral("delete from PONTO where Matricula = ? and Data >= ? and Data <= ?"),
                      {Matricula.toInt(), PrimeiroDia(), UltimoDia()});
        for (const TDiaPonto &d : cdsData)
            dm().RegistroGravado(QStringLiteral("Ponto"), TRegistroGravado::TOperacao::Exclusao, Matricula.toInt(),
                                 d.Data);
        // compensated and paid days keep their rows: only what is pending goes
        if (ExcluiBancoHorasComMes())
            EliminaPendenciasBancoHoras(dm(), Matricula, DataTexto(PrimeiroDia()), DataTexto(UltimoDia()));
        ExcluiHorasAtraso();
        AposExcluir();
    });
    cdsData.clear();
    prvAlterada = false;
}

void TApuracaoPonto::ExcluiHorasAtraso()
{
    if (Ano <= 0 || Mes <= 0 || Matricula.isEmpty())
        return;
    try {
        if (dm().Executa(QStringLiteral("delete from Reg_Falt where Matricula = ? and Data = ? and Qt_Minutos > 0 "
                                        "and Motivo = 'Sem justificativa' and ") +
                             SqlFaltaNaoJustificada(),
                         {Matricula.toInt(), UltimoDia()})
                .numRowsAffected() > 0)
            AtrasoGravado(true);
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir horas de atraso!"));
    }
}

void TApuracaoPonto::AtrasoGravado(bool excluido) const
{
    dm().RegistroGravado({QStringLiteral("Reg_Falt"),
                          excluido ? TRegistroGravado::TOperacao::Exclusao : TRegistroGravado::TOperacao::Inclusao,
                          {{QStringLiteral("matricula"), Matricula.toInt()},
                           {QStringLiteral("data"), UltimoDia()},
                           {QStringLiteral("qt_minutos"), 1}},
                          {}});
}

bool TApuracaoPonto::FaltaNoUltimoDia() const
{
    if (Ano <= 0 || Mes <= 0 || Matricula.isEmpty())
        return false;
    return !dm()
                .ComandoSelect(QStringLiteral("select Matricula from Reg_Falt where Matricula = ? and Data = ? "
                                              "and not (COALESCE(Qt_Minutos, 0) > 0 and COALESCE(Motivo, '') = 'Sem justificativa' "
                                              "and ") +
                                   SqlFaltaNaoJustificada() + QStringLiteral(")"),
                               {Matricula.toInt(), UltimoDia()})
                .isEmpty();
}
