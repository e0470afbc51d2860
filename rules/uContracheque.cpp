#include "rules/uContracheque.h"

#include "data/kvConsulta.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRubricas.h"

#include <QLocale>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <tuple>

using namespace kvregras;

namespace {

// Payslip kinds of the line texts.
const QString SALARIO = QString::fromLatin1(SECAO_CONTRACHEQUE_SALARIO);
const QString FERIAS = QString::fromLatin1(SECAO_CONTRACHEQUE_FERIAS);
const QString DECIMO = QString::fromLatin1(SECAO_CONTRACHEQUE_DECIMO);

// Hours in a line text: two decimals, thousands separator, decimal comma.
QString TextoHoras(double horas)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(horas, 'f', 2).trimmed();
}

double Numero(const TConsultaBanco &q, const char *coluna)
{
    return NumeroDeValor(q.value(QString::fromLatin1(coluna)));
}

QString Texto(const TConsultaBanco &q, const char *coluna)
{
    return TextoDeValor(q.value(QString::fromLatin1(coluna)));
}

// The employee's salary at a date, or the registered salary when the
// history gives none.
double SalarioReferencia(TfdmKelvaran &dm, const QString &AMatricula, const QDate &data)
{
    double salario = RecuperaSalario(dm, AMatricula, DataTexto(data));
    if (salario == 0) {
        const QString cadastro = RecuperaEmpregado(dm, AMatricula, QStringLiteral("Salario"));
        if (!cadastro.isEmpty())
            salario = TextoFloat(cadastro);
    }
    return salario;
}

// "Março/2024".
QString Referencia(const QString &AAno, int mes)
{
    return NomeMes(mes) + QLatin1Char('/') + AAno;
}

// No FGTS base when the FGTS start date is missing or later than `ate`.
bool SemFGTS(const QDate &dtFGTS, const QDate &ate)
{
    return !dtFGTS.isValid() || dtFGTS > ate;
}

// A line appended to the payslip being put together.
void Linha(TContrachequeMontado &m, int item, const QString &descricao, double credito, double debito,
           TParcelaContracheque parcela, bool tributavel = true)
{
    m.Linhas.push_back({item, descricao, credito, debito, parcela, tributavel});
}

using P = TParcelaContracheque;

// ---- salary ---------------------------------------------------------------

TContrachequeMontado MontaSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                  const QString &AMes, const QString &AAnoVale, const QString &AMesVale,
                                  bool versao2)
{
    TContrachequeMontado m;
    m.Matricula = AMatricula.trimmed().toInt();
    m.ComDiasSalario = true;
    int credito = 0, debito = 99;
    auto linhaCredito = [&](const QString &descricao, double valor, P parcela, bool tributavel = true) {
        Linha(m, ++credito, descricao, valor, 0, parcela, tributavel);
    };
    auto linhaDebito = [&](const QString &descricao, double valor, P parcela) {
        Linha(m, ++debito, descricao, 0, valor, parcela);
    };
    auto t = [](int item) { return RecuperaDescricaoRubrica(SALARIO, item); };

    const int matricula = InteiroRef(AMatricula);
    const int ano = InteiroRef(AAno);
    const int mes = InteiroRef(AMes);
    const QDate inicio = PrimeiroDiaRef(AAno, AMes);
    const QDate fim = UltimoDiaMes(inicio);

    // vacation in the month
    double salarioFerias = 0, adicionalFerias = 0, adiantamentoFerias = 0, inssFerias = 0;
    QDate iniFerias, fimFerias;
    const int diasFerias = PegaCampo(VerificaFerias(dm, AMatricula, inicio, fim), 1, QLatin1Char(';')).toInt();
    if (diasFerias > 0) {
        salarioFerias = RecuperaSalarioFeriasMes(dm, AMatricula, AAno, AMes);
        adicionalFerias = RecuperaAdicionalFeriasMes(dm, AMatricula, AAno, AMes);
        adiantamentoFerias = salarioFerias + adicionalFerias;
        inssFerias = RecuperaINSSFerias(dm, AMatricula, AAno, AMes, QStringLiteral("Empregado"));
        const QString periodo = RecuperaPeriodoFerias(dm, AMatricula, AAno, AMes);
        if (!periodo.isEmpty()) {
            iniFerias = LeData(PegaCampo(periodo, 1, QLatin1Char(';')));
            fimFerias = LeData(PegaCampo(periodo, 2, QLatin1Char(';')));
        }
    }

    m.Referencia = Referencia(AAno, mes);

    // employee and employer
    QString codigo;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula       , Nome       , Codigo       , CTPS"
                                                "    from Empregad   where Matricula = ?"),
                                 {matricula});
        if (q.next()) {
            codigo = Texto(q, "Codigo");
            m.NoEmpregado = Texto(q, "Nome");
            m.CTPSEmpregado = Texto(q, "CTPS");
            if (versao2)
                m.CTPSEmpregado.replace(QLatin1Char(';'), QStringLiteral(" - "));
        }
    }
    if (codigo.isEmpty() || m.NoEmpregado.isEmpty())
        return {};
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Nome       , CPF    from Empregdr   where Codigo = ?"),
                                 {InteiroRef(codigo)});
        if (!q.next())
            return {};
        m.NoEmpregador = Texto(q, "Nome");
        m.CPFEmpregador = Texto(q, "CPF");
    }
    if (m.NoEmpregador.isEmpty())
        return {};

    m.SalarioBase = SalarioReferencia(dm, AMatricula, fim);
    const QDate dtFGTS = InicioFGTSEmpregado(dm, InteiroRef(AMatricula));
    m.DependentesIR = RecuperaEmpregado(dm, AMatricula, QStringLiteral("Dep_IR")).toInt();
    m.Funcao = RecuperaEmpregado(dm, AMatricula, QStringLiteral("Funcao"));

    // transport vouchers of the voucher month
    {
        const QDate iniVale = PrimeiroDiaRef(AAnoVale, AMesVale);
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select sum(Valor)      as VrValeTransporte,         sum(Quantidade) as QtValeTransporte"
                           "    from Val_Tran   where Data     >= ?    and Data     <= ?    and Matricula = ?"
                           "  group by Matricula "),
            {iniVale, UltimoDiaMes(iniVale), matricula});
        while (q.next()) {
            m.VrValeTransporte += Numero(q, "VrValeTransporte");
            m.QtValeTransporte += int(std::llround(Numero(q, "QtValeTransporte")));
        }
    }

    // salary credits of the month, taken off the salary line
    double movimentoSalario = 0;
    {
        TConsultaBanco q = dm.Executa(
            QStringLiteral(" select sum(Valor) as MovimentoSalario    from Reg_Finc   where Data             >= ?"
                           "    and Data             <= ?    and Matricula         = ?"
                           "    and upper(Categoria)  = 'C'"
                           "    and ( upper(Descricao) like 'SALÁRIO%'      or   upper(Descricao) like 'SALARIO%' ) "
                           "  group by Matricula "),
            {inicio, fim, matricula});
        while (q.next())
            movimentoSalario += Numero(q, "MovimentoSalario");
    }

    // the stored salary
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select * from Pagm_Sal   where Matricula = ?    and Ano       = ?"
                                                "    and Mes       = ?"),
                                 {matricula, ano, mes});
        if (q.next()) {
            m.Aviso = AvisoMesDesatualizado(dm, matricula, ano, mes);
            m.BaseINSS = Numero(q, "Base_INSS");
            // the stored base already holds the maternity pay of the month
            m.BaseFGTS = Numero(q, "Base_FGTS");
            m.BaseIRRF = Numero(q, "Base_IRRF");
            m.QtDiasSalario = int(std::llround(Numero(q, "Qt_Dias_Salario")));
            if (SemFGTS(dtFGTS, fim))
                m.BaseFGTS = 0;
            // the salary's own FGTS: the 13th salary's that the month's DAE
            // also collects is on the 13th salary's payslip
            m.FGTSMes = Arredonda(m.BaseFGTS * 8 / 100, 2);
            // the bases printed are the stored ones, also where no tax fell due

            // credits
            if (adiantamentoFerias != 0) {
                const QString dias = QStringLiteral(" (%1 dias)").arg(diasFerias);
                linhaCredito(t(111) + dias, salarioFerias, P::Adiantamento);
                linhaCredito(t(112) + dias, adicionalFerias, P::Adiantamento);
                linhaCredito(t(113) + dias, inssFerias, P::ProvisaoINSS);
            }
            linhaCredito(t(100) + QStringLiteral(" (%1 dias)").arg(m.QtDiasSalario),
                         Numero(q, "Salario") - movimentoSalario, P::Salario);
            // the INSS the employer gives back is no taxable income
            if (Numero(q, "Rep_INSS_Salarios") > 0)
                linhaCredito(t(102), Numero(q, "Rep_INSS_Salarios"), P::ReposicaoINSS, false);
            if (Numero(q, "Rep_INSS_Ferias") > 0)
                linhaCredito(t(103), Numero(q, "Rep_INSS_Ferias"), P::ReposicaoINSS, false);

            const TRegArrayHoraExtra he = HorasExtrasDoPagamento(
                dm, AMatricula, AAno, AMes,
                {Numero(q, "Qt_Hora_Extra_Diurna"), Numero(q, "Hora_Extra_Diurna"), Numero(q, "DSR_Hora_Extra_Diurna"),
                 Numero(q, "Qt_Hora_Extra_Noturna"), Numero(q, "Hora_Extra_Noturna"),
                 Numero(q, "DSR_Hora_Extra_Noturna")});
            for (int k = TVetorHoraExtra<double>::Primeiro; k <= TVetorHoraExtra<double>::Ultimo; ++k) {
                int itemHoras = 0, itemDSR = 0;
                if (he.Periodo[k] == QLatin1String("D")) {
                    itemHoras = 104;
                    itemDSR = 105;
                } else if (he.Periodo[k] == QLatin1String("N")) {
                    itemHoras = 106;
                    itemDSR = 107;
                } else {
                    continue;
                }
                const QString quantidade =
                    QStringLiteral(" (%1 %2 a %3% )")
                        .arg(TextoHoras(he.QtHoras[k]),
                             he.QtHoras[k] == 1 ? QStringLiteral("hora") : QStringLiteral("horas"),
                             FloatTexto(he.Percentual[k], 2));
                if (he.VrHoras[k] > 0)
                    linhaCredito(t(itemHoras) + quantidade, he.VrHoras[k], P::HorasExtras);
                if (he.VrDSR[k] > 0)
                    linhaCredito(t(itemDSR) + quantidade, he.VrDSR[k], P::HorasExtras);
            }

            // December: what the year's averages add to the 13th salary
            TDiferencaDecimoPaga diferencas;
            if (versao2 && mes == 12)
                diferencas = DiferencaDecimoPaga(dm, matricula, ano);
            const QList<TLinhaDiferencaMedia> linhasDiferencas = LinhasDiferencasMedias(diferencas.Medias);
            // December's differences are 13th salary (its revision to the
            // year's averages and salary), each line marked so
            auto linhaDecimo = [&](const TLinhaDiferencaMedia &l, P parcela) {
                linhaCredito(l.Descricao, l.Valor, parcela);
                m.Linhas.back().Decimo = true;
            };
            for (const TLinhaDiferencaMedia &l : linhasDiferencas)
                if (!l.AdicionalNoturno)
                    linhaDecimo(l, l.Decimo ? P::Salario : P::HorasExtras);

            if (Numero(q, "Vr_Ad_Noturno") > 0)
                linhaCredito(t(108) + QStringLiteral(" (") + TextoHoras(Numero(q, "Qt_Hora_Ad_Noturno")) +
                                 QStringLiteral(" horas)"),
                             Numero(q, "Vr_Ad_Noturno"), P::AdNoturno);
            if (Numero(q, "DSR_Ad_Noturno") > 0)
                linhaCredito(t(109), Numero(q, "DSR_Ad_Noturno"), P::AdNoturno);
            for (const TLinhaDiferencaMedia &l : linhasDiferencas)
                if (l.AdicionalNoturno)
                    linhaDecimo(l, P::AdNoturno);
            if (Numero(q, "Vr_Salario_Familia") > 0)
                linhaCredito(t(110), Numero(q, "Vr_Salario_Familia"), P::SalarioFamilia, false);

            // debits
            const std::tuple<const char *, int, P> debitos[] = {
                {"Vlr_INSS_Emp", 200, P::INSS},     {"Contrib_Sindic", 201, P::Desconto},
                {"Imposto_Renda", 202, P::IRRF},    {"Vale_Transp", 203, P::Desconto},
                {"Moradia", 204, P::Desconto},      {"Alimentacao", 205, P::Desconto},
                {"Faltas", 206, P::Faltas},         {"Vr_Horas_Atraso", 208, P::Faltas}};
            for (const auto &[coluna, item, parcela] : debitos)
                if (Numero(q, coluna) > 0)
                    linhaDebito(t(item), Numero(q, coluna), parcela);
            // the 13th salary's INSS and income tax on its differences
            const std::pair<QString, P> debitosDecimo[] = {
                {TextoINSSDiferencaDecimo(), P::INSS}, {TextoIRRFDiferencaDecimo(), P::IRRF}};
            for (const auto &[texto, parcela] : debitosDecimo) {
                const double valor =
                    parcela == P::INSS ? diferencas.INSSEmpregado : diferencas.IRRF;
                if (valor > 0) {
                    linhaDebito(texto, valor, parcela);
                    m.Linhas.back().Decimo = true;
                }
            }
        }
    }

    // credit movements of the month: taxable income when they pay salary or
    // are marked for the income tax, as the salary run takes them
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Descricao, Valor, Ic_IRRF from Reg_Finc where Data >= ? "
                                                "and Data <= ?"
                                                " and Matricula = ? and upper(Categoria) = 'C'"
                                                " and upper(Descricao) not like 'RESCISÃO%'"
                                                " and upper(Descricao) not like 'RESCISAO%'"
                                                " order by Data, Numero"),
                                 {inicio, fim, matricula});
        while (q.next()) {
            const QString descricao = Texto(q, "Descricao");
            const QString maiuscula = descricao.toUpper();
            const bool salario =
                maiuscula.startsWith(QStringLiteral("SALÁRIO")) || maiuscula.startsWith(QStringLiteral("SALARIO"));
            linhaCredito(descricao, Numero(q, "Valor"), P::Bonificacao,
                         salario || Texto(q, "Ic_IRRF") == QLatin1String("S"));
        }
    }

    // debit movements of the month, but those inside the vacation
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select Data, Descricao, Valor from Reg_Finc where Data >= ?"
                                                " and Data <= ? and Matricula = ? and upper(Categoria) = 'D'"
                                                " and upper(Descricao) <> '(ADIANTAMENTO SALARIAL)'"
                                                " order by Data, Numero"),
                                 {inicio, fim, matricula});
        while (q.next()) {
            if (iniFerias.isValid() && fimFerias.isValid()) {
                const QDate data = DataDeValor(q.value(QStringLiteral("Data")));
                if (data >= iniFerias && data <= fimFerias)
                    continue;
            }
            linhaDebito(Texto(q, "Descricao"), Numero(q, "Valor"), P::Desconto);
        }
    }

    if (adiantamentoFerias != 0)
        linhaDebito(t(209), adiantamentoFerias, P::Adiantamento);

    m.Totaliza();
    return m;
}

// ---- 13th salary -------------------------------------------------------------

// The first instalment's averages as its run paid them. Until the second
// instalment is stored, the row's average columns hold the first's; after
// that they hold the second's, and the first's are worked out again by the
// computation the run used.
struct TMediasPrimeiraParcela {
    TMediasHorasExtras HorasExtras{};
    TMediasAdicionalNoturno AdNoturno{};
};

TMediasPrimeiraParcela MediasPrimeiraParcela(TfdmKelvaran &dm, const TConsultaBanco &q, const QString &AMatricula,
                                             int ano, int mesPagamento, const QDate &admissao)
{
    TMediasPrimeiraParcela r;
    if (Numero(q, "Mes_Parcela_2") == 0) {
        r.HorasExtras = {Numero(q, "Qt_Hora_Extra_Diurna"),  Numero(q, "Hora_Extra_Diurna"),
                         Numero(q, "DSR_Hora_Extra_Diurna"), Numero(q, "Qt_Hora_Extra_Noturna"),
                         Numero(q, "Hora_Extra_Noturna"),    Numero(q, "DSR_Hora_Extra_Noturna")};
        r.AdNoturno = {Numero(q, "Qt_Hora_Ad_Noturno"), Numero(q, "Vr_Ad_Noturno"),
                       Numero(q, "DSR_Ad_Noturno")};
        return r;
    }
    const int mesPrimeira = int(std::llround(Numero(q, "Mes_Parcela_1")));
    const int mes = mesPrimeira >= 1 && mesPrimeira <= 12 ? mesPrimeira : mesPagamento;
    const int avos = AvosDecimoAno(dm, AMatricula, admissao, ano);
    r.HorasExtras = CalculaMediasHorasExtrasDecimo(dm, AMatricula, admissao, ano, mes, false, avos);
    r.AdNoturno = CalculaMediasAdicionalNoturnoDecimo(dm, AMatricula, admissao, ano, mes, false, avos);
    return r;
}

TContrachequeMontado MontaDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                 const QString &AMes, int AParcela, bool desdobraPrimeira)
{
    TContrachequeMontado m;
    m.Matricula = AMatricula.trimmed().toInt();
    int item = 0;
    auto linha = [&](const QString &descricao, double valor, bool credito, P parcela) {
        if (valor != 0)
            Linha(m, ++item, descricao, credito ? ValorImpresso(valor) : 0, credito ? 0 : ValorImpresso(valor),
                  parcela);
    };
    auto t = [](int n) { return RecuperaDescricaoRubrica(DECIMO, n); };
    auto horas = [](double qt) { return QStringLiteral(" (") + TextoHoras(qt) + QStringLiteral(" horas)"); };

    const int matricula = InteiroRef(AMatricula);
    const int ano = InteiroRef(AAno);
    const QDate fimMes = UltimoDiaMes(PrimeiroDiaRef(AAno, AMes));
    m.Referencia = Referencia(AAno, InteiroRef(AMes));
    m.SalarioBase = SalarioReferencia(dm, AMatricula, fimMes);

    const bool mediasDaPrimeira = desdobraPrimeira && AParcela == 1;
    const QDate admissao =
        mediasDaPrimeira ? LeData(RecuperaEmpregado(dm, AMatricula, QStringLiteral("Dt_Admissao"))) : QDate();

    TConsultaBanco q = dm.Executa(QStringLiteral(" select s.*       , e.Nome as No_Empregado       , e.CTPS       , e.CPF"
                                            "       , e.Funcao       , e.Dt_FGTS       , e.Dt_Admissao       , e.Dep_IR"
                                            "       , p.Nome as No_Empregador       , p.CPF as CPF_Empregador"
                                            "    from Pg_13Sal s, Empregad e, Empregdr p"
                                            "   where s.Matricula = e.Matricula     and e.Codigo    = p.Codigo"
                                            "     and s.Ano       = ?    and e.Matricula = ?"),
                             {ano, matricula});
    while (q.next()) {
        m.NoEmpregador = Texto(q, "No_Empregador");
        m.CPFEmpregador = Texto(q, "CPF_Empregador");
        m.NoEmpregado = Texto(q, "No_Empregado");
        m.Funcao = Texto(q, "Funcao");
        m.CTPSEmpregado = Texto(q, "CTPS").replace(QLatin1Char(';'), QStringLiteral(" - "));
        m.DependentesIR = int(std::llround(Numero(q, "Dep_IR")));
        const QDate dtFGTS =
            InicioFGTS(q.value(QStringLiteral("Dt_FGTS")), DataDeValor(q.value(QStringLiteral("Dt_Admissao"))));
        auto fgts = [&] {
            if (SemFGTS(dtFGTS, fimMes))
                m.BaseFGTS = 0;
            m.FGTSMes = Arredonda(m.BaseFGTS * 8 / 100, 2);
            // collected with the salary DAE of a month: the first
            // instalment's of its own, the second's of December
            const int mesDAE = AParcela == 1 ? InteiroRef(AMes) : 12;
            if (m.FGTSMes != 0 && DAECobreCompetencia({ano, mesDAE}))
                m.ObsFGTS = QStringLiteral("FGTS recolhido no DAE da competência %1/%2.")
                                .arg(NomeMes(mesDAE).toLower())
                                .arg(ano);
        };

        if (AParcela == 1 && !desdobraPrimeira) {
            m.BaseINSS = 0;
            m.BaseIRRF = 0;
            m.BaseFGTS = Numero(q, "Vlr_Parcela_1");
            fgts();
            linha(t(100), Numero(q, "Vlr_Parcela_1"), true, P::Salario);
        } else if (AParcela == 1) {
            // the stored instalment, its averages on lines of their own
            const TMediasPrimeiraParcela medias =
                MediasPrimeiraParcela(dm, q, AMatricula, ano, InteiroRef(AMes), admissao);
            const TMediasHorasExtras &he = medias.HorasExtras;
            const TMediasAdicionalNoturno &an = medias.AdNoturno;
            const double parcela = Numero(q, "Vlr_Parcela_1");
            m.BaseINSS = 0;
            m.BaseIRRF = 0;
            m.BaseFGTS = parcela;
            fgts();
            linha(t(100), ValorImpresso(parcela - (he[1] + he[2] + he[4] + he[5] + an[1] + an[2])), true,
                  P::Salario);
            linha(t(103) + horas(he[0]), he[1], true, P::HorasExtras);
            linha(t(104), he[2], true, P::HorasExtras);
            linha(t(105) + horas(he[3]), he[4], true, P::HorasExtras);
            linha(t(106), he[5], true, P::HorasExtras);
            linha(t(107) + horas(an[0]), an[1], true, P::AdNoturno);
            linha(t(108), an[2], true, P::AdNoturno);
        } else if (AParcela == 2) {
            const double total = Numero(q, "Vlr_Parcela_2") + Numero(q, "Hora_Extra_Diurna") +
                                 Numero(q, "DSR_Hora_Extra_Diurna") + Numero(q, "Hora_Extra_Noturna") +
                                 Numero(q, "DSR_Hora_Extra_Noturna") + Numero(q, "Vr_Ad_Noturno") +
                                 Numero(q, "DSR_Ad_Noturno");
            // the contribution and income-tax bases the run stored with the
            // instalment's collection item (the floor, the ceiling and the
            // form it withheld); a year without one prints the instalment
            // and the instalment less its INSS
            {
                TConsultaBanco s = dm.Executa(QStringLiteral(" select VR_BASE_INSS, VR_BASE_IRRF from SIMPLES "
                                                        "  where MATRICULA = ?    and ANO = ? "
                                                        "    and ID_REFERENCIA = 22 "),
                                         {matricula, ano});
                const bool item = s.next();
                m.BaseINSS = item ? Numero(s, "VR_BASE_INSS") : total;
                m.BaseIRRF = item ? Numero(s, "VR_BASE_IRRF") : total - Numero(q, "Vlr_INSS_Emp");
            }
            m.BaseFGTS = total - Numero(q, "Vlr_Parcela_1");
            fgts();
            linha(t(101), Numero(q, "Vlr_Parcela_2"), true, P::Salario);
            linha(t(102), Numero(q, "Reposicao_INSS"), true, P::ReposicaoINSS);
            linha(t(103) + horas(Numero(q, "Qt_Hora_Extra_Diurna")), Numero(q, "Hora_Extra_Diurna"), true,
                  P::HorasExtras);
            linha(t(104), Numero(q, "DSR_Hora_Extra_Diurna"), true, P::HorasExtras);
            linha(t(105) + horas(Numero(q, "Qt_Hora_Extra_Noturna")), Numero(q, "Hora_Extra_Noturna"), true,
                  P::HorasExtras);
            linha(t(106), Numero(q, "DSR_Hora_Extra_Noturna"), true, P::HorasExtras);
            linha(t(107) + horas(Numero(q, "Qt_Hora_Ad_Noturno")), Numero(q, "Vr_Ad_Noturno"), true, P::AdNoturno);
            linha(t(108), Numero(q, "DSR_Ad_Noturno"), true, P::AdNoturno);
            linha(t(200), Numero(q, "Vlr_INSS_Emp"), false, P::INSS);
            linha(t(201), Numero(q, "Imposto_Renda"), false, P::IRRF);
            linha(t(202), Numero(q, "Vlr_Parcela_1"), false, P::AdiantamentoDecimo);
        }
    }
    m.Totaliza();
    return m;
}

TContrachequeMontado MontaFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                 const QString &AMes, const QString &AFracao)
{
    TContrachequeMontado m;
    m.Matricula = AMatricula.trimmed().toInt();
    auto t = [](int n) { return RecuperaDescricaoRubrica(FERIAS, n); };
    auto horas = [](double qt) { return QStringLiteral(" (") + TextoHoras(qt) + QStringLiteral(" horas)"); };

    const int matricula = InteiroRef(AMatricula);
    const QDate fimMes = UltimoDiaMes(PrimeiroDiaRef(AAno, AMes));
    m.Referencia = Referencia(AAno, InteiroRef(AMes));
    m.SalarioBase = SalarioReferencia(dm, AMatricula, fimMes);

    QDate iniFerias, fimFerias;
    bool achou = false;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select f.*       , e.Nome as No_Empregado       , e.Funcao"
                                            "       , e.CTPS       , e.Dep_IR       , e.Dt_FGTS       , e.Dt_Admissao"
                                            "       , p.Nome as No_Empregador       , p.CPF as CPF_Empregador"
                                            "    from Ferias f, Empregad e, Empregdr p"
                                            "   where f.Matricula = e.Matricula     and e.Codigo    = p.Codigo"
                                            "     and f.Matricula = ?    and f.Ano       = ?    and f.Mes       = ?"
                                            "    and f.Fracao    = ?"),
                             {matricula, InteiroRef(AAno), InteiroRef(AMes), InteiroRef(AFracao)});
    while (q.next()) {
        achou = true;
        iniFerias = DataDeValor(q.value(QStringLiteral("Dt_Ini_Ferias")));
        fimFerias = DataDeValor(q.value(QStringLiteral("Dt_Fim_Ferias")));
        m.DtPagamento = DataDeValor(q.value(QStringLiteral("Dt_Pagamento")));
        m.NoEmpregador = Texto(q, "No_Empregador");
        m.CPFEmpregador = Texto(q, "CPF_Empregador");
        m.NoEmpregado = Texto(q, "No_Empregado");
        m.Funcao = Texto(q, "Funcao");
        m.CTPSEmpregado = Texto(q, "CTPS").replace(QLatin1Char(';'), QStringLiteral(" - "));
        m.DependentesIR = int(std::llround(Numero(q, "Dep_IR")));
        m.BaseINSS = Numero(q, "Base_INSS");
        m.BaseIRRF = Numero(q, "Base_IRRF");
        m.BaseFGTS = Numero(q, "Base_FGTS");
        const QDate dtFGTS =
            InicioFGTS(q.value(QStringLiteral("Dt_FGTS")), DataDeValor(q.value(QStringLiteral("Dt_Admissao"))));
        if (!dtFGTS.isValid() || !fimFerias.isValid() || dtFGTS > fimFerias)
            m.BaseFGTS = 0;
        m.FGTSMes = Arredonda(m.BaseFGTS * 8 / 100, 2);
        // the vacation's FGTS is collected with the salary of each month of
        // its days, on the pay of those days (the salary payslip's vacation
        // of the month): the payslip gives each month's and their sum
        if (m.BaseFGTS != 0 && iniFerias.isValid() && fimFerias >= iniFerias) {
            QStringList meses;
            double soma = 0;
            for (QDate mes(iniFerias.year(), iniFerias.month(), 1); mes <= fimFerias;
                 mes = mes.addMonths(1)) {
                const QString a = QString::number(mes.year()), n = QString::number(mes.month());
                const double parte = Arredonda((RecuperaSalarioFeriasMes(dm, AMatricula, a, n) +
                                                RecuperaAdicionalFeriasMes(dm, AMatricula, a, n)) *
                                                   8 / 100,
                                               2);
                soma += parte;
                meses << mes.toString(QStringLiteral("MM/yyyy")) + QStringLiteral(": R$ ") +
                             FormataN(parte, 0, 2);
            }
            m.FGTSMes = Arredonda(soma, 2);
            m.ObsFGTS = QStringLiteral("FGTS recolhido no DAE de cada mês das férias, com o salário: ") +
                        meses.join(QStringLiteral("; ")) + QLatin1Char('.');
        }

        // the third of the sold days is taxable income from 05/2022 on, as
        // the vacation run taxes it; the sold days never are
        const bool tercoAbonoTributavel = iniFerias >= QDate(2022, 5, 1);
        struct
        {
            const char *coluna;
            QString descricao;
            bool credito;
            P parcela;
            bool tributavel;
        } const posicoes[] = {
            {"Salario_Ferias", t(100), true, P::Salario, true},
            {"Adicional", t(105), true, P::Salario, true},
            {"Hora_Extra_Diurna", t(101) + horas(Numero(q, "Qt_Hora_Extra_Diurna")), true, P::HorasExtras, true},
            {"DSR_Hora_Extra_Diurna", t(102), true, P::HorasExtras, true},
            {"Hora_Extra_Noturna", t(103) + horas(Numero(q, "Qt_Hora_Extra_Noturna")), true, P::HorasExtras, true},
            {"DSR_Hora_Extra_Noturna", t(104), true, P::HorasExtras, true},
            {"Vr_Ad_Noturno", t(108) + horas(Numero(q, "Qt_Hora_Ad_Noturno")), true, P::AdNoturno, true},
            {"DSR_Ad_Noturno", t(109), true, P::AdNoturno, true},
            {"Repouso", t(106), true, P::Salario, true},
            {"Abono_Pec", t(107), true, P::Isento, false},
            {"Vr_Adicional_Abono", t(113), true, tercoAbonoTributavel ? P::Salario : P::Isento,
             tercoAbonoTributavel},
            {"Vr_Dobra_Ferias", t(111), true, P::Salario, true},
            {"Vr_Terco_Dobra_Ferias", t(112), true, P::Salario, true},
            {"Vr_Salario_Familia", t(110), true, P::SalarioFamilia, false},
            // the INSS with the share each month's salary offsets
            {"Vlr_INSS_Emp", DescricaoINSSFerias(t(200), Numero(q, "Vlr_INSS_Emp"), iniFerias, fimFerias), false,
             P::INSS, true},
            {"Imposto_Renda", t(201), false, P::IRRF, true},
        };
        int posicao = 0;
        for (const auto &p : posicoes) {
            ++posicao;
            const double valor = Numero(q, p.coluna);
            if (valor != 0)
                Linha(m, posicao, p.descricao, p.credito ? ValorImpresso(valor) : 0,
                      p.credito ? 0 : ValorImpresso(valor), p.parcela, p.tributavel);
        }
    }

    // debit movements dated inside the vacation
    if (achou && iniFerias.isValid() && fimFerias.isValid()) {
        TConsultaBanco d = dm.Executa(QStringLiteral(" select Descricao       , Valor    from Reg_Finc"
                                                "   where Data             >= ?    and Data             <= ?"
                                                "    and Matricula         = ?    and upper(Categoria)  = 'D'"
                                                "    and upper(Descricao) <> '(ADIANTAMENTO SALARIAL)' "
                                                " order by Data, Numero"),
                                 {iniFerias, fimFerias, matricula});
        int item = 16;
        while (d.next())
            Linha(m, ++item, Texto(d, "Descricao"), 0, Numero(d, "Valor"), P::Desconto);
    }

    m.Totaliza();
    return m;
}

} // namespace

void TContrachequeMontado::Totaliza()
{
    std::stable_sort(Linhas.begin(), Linhas.end(),
                     [](const TLinhaContracheque &a, const TLinhaContracheque &b) { return a.Item < b.Item; });
    double creditos = 0, debitos = 0;
    for (const TLinhaContracheque &l : Linhas) {
        creditos += ValorImpresso(l.Credito);
        debitos += ValorImpresso(l.Debito);
    }
    Creditos = ValorImpresso(creditos);
    Debitos = ValorImpresso(debitos);
    Liquido = ValorImpresso(creditos - debitos);
}

void TContrachequeMontado::Escreve(TMemTable &t) const
{
    if (t.Active())
        t.EmptyDataSet();
    for (const TLinhaContracheque &l : Linhas) {
        t.Append();
        t.SetFieldValue(QStringLiteral("Matricula"), Matricula);
        t.SetFieldValue(QStringLiteral("Item"), l.Item);
        t.SetFieldValue(QStringLiteral("NoEmpregador"), NoEmpregador);
        t.SetFieldValue(QStringLiteral("CPFEmpregador"), CPFEmpregador);
        t.SetFieldValue(QStringLiteral("NoEmpregado"), NoEmpregado);
        t.SetFieldValue(QStringLiteral("Funcao"), Funcao);
        t.SetFieldValue(QStringLiteral("CTPSEmpregado"), CTPSEmpregado);
        t.SetFieldValue(QStringLiteral("Referencia"), Referencia);
        t.SetFieldValue(QStringLiteral("SalarioBase"), ValorImpresso(SalarioBase));
        t.SetFieldValue(QStringLiteral("BaseINSS"), ValorImpresso(BaseINSS));
        t.SetFieldValue(QStringLiteral("BaseFGTS"), ValorImpresso(BaseFGTS));
        t.SetFieldValue(QStringLiteral("FGTSMes"), ValorImpresso(FGTSMes));
        t.SetFieldValue(QStringLiteral("BaseIRRF"), ValorImpresso(BaseIRRF));
        t.SetFieldValue(QStringLiteral("DependentesIR"), DependentesIR);
        t.SetFieldValue(QStringLiteral("VrValeTransporte"), ValorImpresso(VrValeTransporte));
        t.SetFieldValue(QStringLiteral("QtValeTransporte"), QtValeTransporte);
        if (ComDiasSalario)
            t.SetFieldValue(QStringLiteral("QtDiasSalario"), QtDiasSalario);
        if (DtPagamento.isValid())
            t.SetFieldValue(QStringLiteral("DtPagamento"), DtPagamento);
        t.SetFieldValue(QStringLiteral("ObsFGTS"), ObsFGTS);
        t.SetFieldValue(QStringLiteral("Aviso"), Aviso);
        t.SetFieldValue(QStringLiteral("Descricao"), l.Descricao);
        t.SetFieldValue(QStringLiteral("Credito"), l.Credito);
        t.SetFieldValue(QStringLiteral("Debito"), l.Debito);
        t.SetFieldValue(QStringLiteral("VrCreditos"), Creditos);
        t.SetFieldValue(QStringLiteral("VrDebitos"), Debitos);
        t.SetFieldValue(QStringLiteral("VrLiquido"), Liquido);
        t.Post();
    }
    t.First();
}

TContrachequeMontado MontaContrachequeSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                              const QString &AMes)
{
    return MontaSalario(dm, AMatricula, AAno, AMes, AAno, AMes, true);
}

TContrachequeMontado MontaContrachequeFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                             const QString &AMes, const QString &AFracao)
{
    return MontaFerias(dm, AMatricula, AAno, AMes, AFracao);
}

TContrachequeMontado MontaContrachequeDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno,
                                             const QString &AMes, int AParcela)
{
    return MontaDecimo(dm, AMatricula, AAno, AMes, AParcela, true);
}

bool CarregaCdsSalario2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                        const QString &AAnoVale, const QString &AMesVale)
{
    MontaSalario(dm, AMatricula, AAno, AMes, AAnoVale, AMesVale, true).Escreve(*dm.cdsContracheque);
    return true;
}

bool CarregaCdsSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       const QString &AAnoVale, const QString &AMesVale)
{
    MontaSalario(dm, AMatricula, AAno, AMes, AAnoVale, AMesVale, false).Escreve(*dm.cdsContracheque);
    return true;
}

bool CarregaCdsFerias(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      const QString &AFracao)
{
    MontaFerias(dm, AMatricula, AAno, AMes, AFracao).Escreve(*dm.cdsContracheque);
    return true;
}

bool CarregaCdsDecimo(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                      int AParcela)
{
    MontaDecimo(dm, AMatricula, AAno, AMes, AParcela, false).Escreve(*dm.cdsContracheque);
    return true;
}

bool CarregaCdsDecimo2(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                       int AParcela)
{
    MontaDecimo(dm, AMatricula, AAno, AMes, AParcela, true).Escreve(*dm.cdsContracheque);
    return true;
}
