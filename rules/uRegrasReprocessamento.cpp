#include "rules/uRegrasReprocessamento.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/kvVezEscrita.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasRecolhimento.h"

#include <QMap>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const QDate SEM_FIM(9999, 12, 31);

QDate Data(const QVariantMap &v, const char *coluna)
{
    return DataDeValor(v.value(QLatin1String(coluna)));
}

int Inteiro(const QVariantMap &v, const char *coluna)
{
    return int(NumeroDeValor(v.value(QLatin1String(coluna))));
}

QDate PrimeiroDia(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

QString Competencia(const QDate &d)
{
    return NomeMes(d.month()).toLower() + QLatin1Char('/') + QString::number(d.year());
}

// A record of the days from `de` to `ate` (an invalid end: open), read by
// the salary months it covers.
TPeriodoRegistro Dias(int matricula, const QDate &de, const QDate &ate, const char *singular, const char *plural)
{
    TPeriodoRegistro p;
    p.Matricula = matricula;
    p.De = de;
    p.Ate = ate.isValid() ? std::max(ate, de) : SEM_FIM;
    p.MesDe = PrimeiroDia(p.De);
    p.MesAte = PrimeiroDia(p.Ate);
    p.Singular = QString::fromUtf8(singular);
    p.Plural = QString::fromUtf8(plural);
    return p;
}

// MarcaReprocessamento under a savepoint: a row another workstation's run
// holds (the month it processes now) is waited for, a moment at a time,
// rather than failing the save that typed the record.
QList<TMesReprocessar> MarcaComEspera(TfdmKelvaran &dm, int matricula, const TUsoRegistro &uso)
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        QList<TMesReprocessar> meses;
        try {
            dm.EmPontoSalvamento([&] { meses = MarcaReprocessamento(dm, matricula, uso); });
            return meses;
        } catch (const EBancoDados &e) {
            if (e.Tipo() != EBancoDados::TTipo::Ocupado || espera.elapsed() > EsperaBancoOcupado())
                throw;
            QThread::msleep(50);
        }
    }
}

// The registers whose row is one day, its column "data", and how a message
// names one row and several.
struct TRegistroDeUmDia
{
    const char *Tabela, *Singular, *Plural;
};
const TRegistroDeUmDia *RegistroDeUmDia(const QString &tabela)
{
    static constexpr TRegistroDeUmDia REGISTROS[] = {
        {"reg_falt", "da falta", "das faltas"},
        {"reg_finc", "do movimento financeiro", "dos movimentos financeiros"},
        {"val_tran", "do vale-transporte", "dos vales-transporte"},
        {"ponto", "do registro de ponto", "dos registros de ponto"},
        {"bco_horas", "do banco de horas", "dos dias do banco de horas"},
    };
    for (const TRegistroDeUmDia &r : REGISTROS)
        if (tabela == QLatin1String(r.Tabela))
            return &r;
    return nullptr;
}


// The runs a change of dependants leaves out of date, with why: the stored
// salary months, and a termination, whose income-tax dependants or family
// allowance quotas the change moves (the counts with the rows as they stand
// after it against those before it, each falling back to the employee's
// register where no row counts, as the runs do).
using TRunMarcado = std::tuple<int, int, int, int>; // employee, year, month, routine
void MarcaDependentes(TfdmKelvaran &dm, const QList<TRegistroGravado> &registros,
                      std::map<TRunMarcado, QStringList> &causas)
{
    struct TMudanca
    {
        QList<const TRegistroGravado *> Registros;
    };
    std::map<int, TMudanca> porEmpregado;
    for (const TRegistroGravado &r : registros)
        if (r.Tabela.trimmed().compare(QLatin1String("dependente"), Qt::CaseInsensitive) == 0) {
            const int matricula = Inteiro(r.Operacao == TRegistroGravado::TOperacao::Alteracao &&
                                                  Inteiro(r.Valores, "matricula") <= 0
                                              ? r.Anteriores
                                              : r.Valores,
                                          "matricula");
            if (matricula > 0)
                porEmpregado[matricula].Registros << &r;
        }
    // income tax and family allowance counted by a row in a month
    auto conta = [](const QVariantMap &v, const QDate &mes) {
        const QVariant nascimento = v.value(QStringLiteral("dt_nascimento"));
        return std::pair<int, int>{
            DependenteContaNoMes(v.value(QStringLiteral("ic_ir")), nascimento, v.value(QStringLiteral("dt_limite_ir")),
                                 mes),
            DependenteContaNoMes(v.value(QStringLiteral("ic_sf")), nascimento, v.value(QStringLiteral("dt_limite_sf")),
                                 mes)};
    };
    for (const auto &[matricula, mudanca] : porEmpregado) {
        QList<QVariantMap> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Ic_IR, Dt_Limite_IR, Ic_SF, Dt_Limite_SF, Dt_Nascimento "
                                                         "   from Dependente where Matricula = ? "),
                                          {matricula});
            while (q.next())
                linhas << QVariantMap{{QStringLiteral("ic_ir"), q.value(0)},
                                      {QStringLiteral("dt_limite_ir"), q.value(1)},
                                      {QStringLiteral("ic_sf"), q.value(2)},
                                      {QStringLiteral("dt_limite_sf"), q.value(3)},
                                      {QStringLiteral("dt_nascimento"), q.value(4)}};
        }
        int registroIR = 0, registroSF = 0;
        QDate admissao;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Dep_IR, Cotas_SF, Dt_Admissao from Empregad "
                                                         "  where Matricula = ? "),
                                          {matricula});
            if (q.next()) {
                registroIR = int(NumeroDeValor(q.value(0)));
                registroSF = int(NumeroDeValor(q.value(1)));
                admissao = DataDeValor(q.value(2));
            }
        }
        // the counts the runs read in the month, now and before the change
        auto contagens = [&](const QDate &mes) {
            int irAgora = 0, sfAgora = 0;
            for (const QVariantMap &l : std::as_const(linhas)) {
                const auto [ir, sf] = conta(l, mes);
                irAgora += ir;
                sfAgora += sf;
            }
            int irAntes = irAgora, sfAntes = sfAgora;
            for (const TRegistroGravado *r : mudanca.Registros) {
                const bool excluido = r->Operacao == TRegistroGravado::TOperacao::Exclusao;
                if (!excluido) {
                    const auto [ir, sf] = conta(r->Valores, mes);
                    irAntes -= ir;
                    sfAntes -= sf;
                }
                const QVariantMap *antes = excluido ? &r->Valores
                                           : r->Operacao == TRegistroGravado::TOperacao::Alteracao ? &r->Anteriores
                                                                                                    : nullptr;
                if (antes) {
                    const auto [ir, sf] = conta(*antes, mes);
                    irAntes += ir;
                    sfAntes += sf;
                }
            }
            auto efetivo = [](int n, int registro) { return n > 0 ? n : registro; };
            return std::pair<bool, bool>{efetivo(irAgora, registroIR) != efetivo(irAntes, registroIR),
                                         efetivo(sfAgora, registroSF) != efetivo(sfAntes, registroSF)};
        };
        auto muda = [&](const QDate &mes) {
            const auto [ir, sf] = contagens(mes);
            return ir || sf;
        };

        QString causa;
        {
            QStringList nomes;
            QSet<int> operacoes;
            for (const TRegistroGravado *r : mudanca.Registros) {
                const QString nome = (r->Operacao == TRegistroGravado::TOperacao::Alteracao ? r->Anteriores : r->Valores)
                                         .value(QStringLiteral("nome"))
                                         .toString()
                                         .trimmed();
                if (!nome.isEmpty() && !nomes.contains(nome))
                    nomes << nome;
                operacoes.insert(int(r->Operacao));
            }
            const int unica = operacoes.size() == 1 ? *operacoes.cbegin() : -1;
            const char *operacao = unica == int(TRegistroGravado::TOperacao::Inclusao)   ? "inclusão"
                                   : unica == int(TRegistroGravado::TOperacao::Exclusao) ? "exclusão"
                                                                                         : "alteração";
            causa = QStringLiteral("antes da %1 %2").arg(QString::fromUtf8(operacao),
                                                         nomes.size() == 1 ? QStringLiteral("do dependente ") + nomes.first()
                                                                           : QStringLiteral("dos dependentes ") +
                                                                                 nomes.join(QStringLiteral(", ")));
        }
        auto marca = [&](const TUsoRegistro &uso) {
            for (const TMesReprocessar &m : MarcaComEspera(dm, matricula, uso)) {
                QStringList &c = causas[TRunMarcado{matricula, m.Ano, m.Mes, int(m.Rotina)}];
                if (!c.contains(causa))
                    c << causa;
            }
        };

        // the salary months stored whose counts move
        QList<QDate> meses;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano, Mes from Pagm_Sal where Matricula = ? "
                                                         "  order by Ano, Mes "),
                                          {matricula});
            while (q.next()) {
                const QDate mes(q.value(0).toInt(), q.value(1).toInt(), 1);
                if (mes.isValid() && muda(mes))
                    meses << mes;
            }
        }
        for (const QDate &mes : std::as_const(meses))
            marca({mes, mes, QDate(), QDate()});
        // the termination: the allowance of its month, the income-tax
        // dependants of its month and of the admission's, which it reads
        QList<QDate> rescisoes;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ? "),
                                          {matricula});
            while (q.next())
                if (const QDate d = DataDeValor(q.value(0)); d.isValid())
                    rescisoes << d;
        }
        for (const QDate &d : std::as_const(rescisoes))
            if (muda(PrimeiroDia(d)) || (admissao.isValid() && contagens(PrimeiroDia(admissao)).first))
                marca({QDate(), QDate(), d, d});
    }
}
} // namespace

std::optional<TPeriodoRegistro> PeriodoRegistro(const QString &tabela, const QVariantMap &v)
{
    const QString t = tabela.trimmed().toLower();
    const int matricula = Inteiro(v, "matricula");
    if (matricula <= 0)
        return std::nullopt;
    std::optional<TPeriodoRegistro> p;
    if (t == QLatin1String("hora_extra")) {
        const QDate dia = Data(v, "data");
        if (!dia.isValid())
            return std::nullopt;
        p = Dias(matricula, dia, dia, "da hora extra", "das horas extras");
        // the salary reads it by the month the register gave it
        const int ano = Inteiro(v, "ano"), mes = Inteiro(v, "mes");
        if (ano > 0 && mes >= 1 && mes <= 12)
            p->MesDe = p->MesAte = QDate(ano, mes, 1);
    } else if (t == QLatin1String("ad_noturno")) {
        const int ano = Inteiro(v, "ano"), mes = Inteiro(v, "mes");
        if (ano <= 0 || mes < 1 || mes > 12)
            return std::nullopt;
        p = Dias(matricula, QDate(ano, mes, 1), UltimoDiaMes(QDate(ano, mes, 1)), "do adicional noturno",
                 "dos adicionais noturnos");
        p->Mensal = true;
    } else if (const TRegistroDeUmDia *r = RegistroDeUmDia(t)) {
        const QDate dia = Data(v, "data");
        if (!dia.isValid())
            return std::nullopt;
        const bool atraso = t == QLatin1String("reg_falt") && NumeroDeValor(v.value(QStringLiteral("qt_minutos"))) > 0;
        p = Dias(matricula, dia, dia, atraso ? "do atraso" : r->Singular, atraso ? "dos atrasos" : r->Plural);
        // the salary reads no day of the time bank: what is pending there
        // the termination pays
        if (t == QLatin1String("bco_horas"))
            p->MesDe = p->MesAte = QDate();
    } else if (t == QLatin1String("lic_mat") || t == QLatin1String("a_doenca") || t == QLatin1String("licenca")) {
        const QDate inicio = Data(v, "dt_inicio");
        if (!inicio.isValid())
            return std::nullopt;
        const char *singular = "da licença-maternidade", *plural = "das licenças-maternidade";
        if (t == QLatin1String("a_doenca")) {
            singular = "do auxílio-doença";
            plural = "dos auxílios-doença";
        } else if (t == QLatin1String("licenca")) {
            const QString tipo = v.value(QStringLiteral("tipo")).toString().trimmed();
            if (tipo == QLatin1String("21")) {
                singular = "da licença não remunerada";
                plural = "das licenças não remuneradas";
            } else if (tipo == QLatin1String("16")) {
                singular = "da licença remunerada";
                plural = "das licenças remuneradas";
            } else if (tipo == QLatin1String("01")) {
                singular = "do auxílio-doença acidentário";
                plural = "dos auxílios-doença acidentários";
            } else {
                return std::nullopt;
            }
        }
        const QDate fim = Data(v, "dt_fim");
        p = Dias(matricula, inicio, fim.isValid() ? fim : QDate(), singular, plural);
    }
    return p;
}

QStringList MarcaRegistrosGravados(TfdmKelvaran &dm, const QList<TRegistroGravado> &registros)
{
    // one group of records per employee and kind: the messages name it
    // once, by its first and last days, and by what was done to it (several
    // things: "alteração")
    struct TGrupo
    {
        TPeriodoRegistro Periodo; // its days span every record's
        int Registros = 0;
        QSet<int> Operacoes;
    };
    using TChave = std::pair<int, QString>;
    std::map<TChave, TGrupo> grupos;
    std::vector<TChave> ordem;
    auto menor = [](const QDate &a, const QDate &b) { return !a.isValid() ? b : !b.isValid() ? a : std::min(a, b); };
    auto maior = [](const QDate &a, const QDate &b) { return !a.isValid() ? b : !b.isValid() ? a : std::max(a, b); };
    auto junta = [&](const TPeriodoRegistro &p, TRegistroGravado::TOperacao operacao) {
        const TChave chave{p.Matricula, p.Singular};
        auto it = grupos.find(chave);
        if (it == grupos.end()) {
            grupos.emplace(chave, TGrupo{p, 1, {int(operacao)}});
            ordem.push_back(chave);
            return;
        }
        TPeriodoRegistro &g = it->second.Periodo;
        g.De = std::min(g.De, p.De);
        g.Ate = std::max(g.Ate, p.Ate);
        g.MesDe = menor(g.MesDe, p.MesDe);
        g.MesAte = maior(g.MesAte, p.MesAte);
        ++it->second.Registros;
        it->second.Operacoes.insert(int(operacao));
    };
    for (const TRegistroGravado &r : registros) {
        const std::optional<TPeriodoRegistro> novo = PeriodoRegistro(r.Tabela, r.Valores);
        if (novo)
            junta(*novo, r.Operacao);
        // a change that moved the record: the runs that read it where it was
        if (r.Operacao == TRegistroGravado::TOperacao::Alteracao)
            if (const std::optional<TPeriodoRegistro> antes = PeriodoRegistro(r.Tabela, r.Anteriores);
                antes && (!novo || antes->Matricula != novo->Matricula || antes->De != novo->De ||
                          antes->Ate != novo->Ate || antes->MesDe != novo->MesDe))
                junta(*antes, r.Operacao);
    }

    // the runs marked, in month order, each with what its records were
    using TRun = TRunMarcado;
    std::map<TRun, QStringList> causas;
    MarcaDependentes(dm, registros, causas);
    for (const TChave &chave : ordem) {
        const TGrupo &g = grupos.at(chave);
        const TPeriodoRegistro &p = g.Periodo;
        QString nome;
        if (p.Mensal)
            nome = p.Singular + QStringLiteral(" de ") + Competencia(p.MesDe) +
                   (p.MesAte != p.MesDe ? QStringLiteral(" a ") + Competencia(p.MesAte) : QString());
        else if (p.Ate == SEM_FIM)
            nome = (g.Registros > 1 ? p.Plural : p.Singular) + QStringLiteral(" a partir de ") + DataTexto(p.De);
        else
            nome = (g.Registros > 1 ? p.Plural : p.Singular) + QStringLiteral(" de ") + DataTexto(p.De) +
                   (p.Ate != p.De ? QStringLiteral(" a ") + DataTexto(p.Ate) : QString());
        const int unica = g.Operacoes.size() == 1 ? *g.Operacoes.cbegin() : -1;
        const char *operacao = unica == int(TRegistroGravado::TOperacao::Inclusao)   ? "inclusão"
                               : unica == int(TRegistroGravado::TOperacao::Exclusao) ? "exclusão"
                                                                                     : "alteração";
        const QString causa = QStringLiteral("antes da %1 %2").arg(QString::fromUtf8(operacao), nome);
        const QList<TMesReprocessar> meses = MarcaComEspera(dm, p.Matricula, {p.MesDe, p.MesAte, p.De, QDate()});
        for (const TMesReprocessar &m : meses) {
            QStringList &c = causas[TRun{p.Matricula, m.Ano, m.Mes, int(m.Rotina)}];
            if (!c.contains(causa))
                c << causa;
        }
    }
    QStringList avisos;
    QSet<int> matriculas;
    for (const auto &[run, c] : causas)
        matriculas.insert(std::get<0>(run));
    for (const auto &[run, c] : causas) {
        const auto &[matricula, ano, mes, rotina] = run;
        for (const QString &t : AvisosReprocessamento({{TReprocessar(rotina), ano, mes}}, c.join(QStringLiteral(" e "))))
            avisos << (matriculas.size() > 1 ? QStringLiteral("Matrícula %1: %2").arg(matricula).arg(t) : t);
    }
    return avisos;
}

QList<TMesDesatualizado> MesesDesatualizados(TfdmKelvaran &dm, int matricula, const QDate &de, const QDate &ate)
{
    QList<TMesDesatualizado> r;
    if (!de.isValid() || !ate.isValid())
        return r;
    QString sql = QStringLiteral(" select s.Matricula, s.Ano, s.Mes, s.Ic_Reprocessar from Simples s "
                                 "  where s.Id_Referencia = 10 "
                                 "    and s.Ano * 100 + s.Mes >= ? and s.Ano * 100 + s.Mes <= ? ");
    QVariantList parametros{de.year() * 100 + de.month(), ate.year() * 100 + ate.month()};
    if (matricula > 0) {
        sql += QStringLiteral(" and s.Matricula = ? ");
        parametros << matricula;
    } else {
        sql += QStringLiteral(" and exists (select 1 from Empregad e where e.Matricula = s.Matricula "
                              "                and e.Dt_Demissao is null) ");
    }
    sql += QStringLiteral(" order by s.Matricula, s.Ano, s.Mes ");
    TConsultaBanco q = dm.Executa(sql, parametros);
    while (q.next())
        if (ReprocessarDoCodigo(TextoDeValor(q.value(3))) == TReprocessar::Salario)
            r.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return r;
}

QString AvisoMediasDesatualizadas(const QList<TMesDesatualizado> &meses, const QString &pagamento)
{
    if (meses.isEmpty())
        return QString();
    // the months of each employee, in order
    QList<int> matriculas;
    QMap<int, QStringList> nomes;
    for (const TMesDesatualizado &m : meses) {
        if (!nomes.contains(m.Matricula))
            matriculas << m.Matricula;
        nomes[m.Matricula] << Competencia(QDate(m.Ano, m.Mes, 1));
    }
    auto lista = [](const QStringList &n) {
        return n.size() == 1 ? QStringLiteral("o salário de ") + n.first()
                             : QStringLiteral("os salários de ") + QStringList(n.mid(0, n.size() - 1)).join(", ") +
                                   QStringLiteral(" e ") + n.last();
    };
    const QString porque = QStringLiteral(": um registro lido pelas médias foi incluído, alterado ou excluído "
                                          "depois do processamento, e o mês ainda não o pagou.");
    if (matriculas.size() == 1)
        return QStringLiteral("Processe novamente %1 em Pagamento de Salários antes de pagar %2")
                   .arg(lista(nomes.first()), pagamento) +
               porque;
    QStringList linhas{QStringLiteral("Processe novamente em Pagamento de Salários, antes de pagar %1") .arg(pagamento) +
                       porque};
    for (int m : matriculas)
        linhas << QStringLiteral("Matrícula %1: %2.").arg(m).arg(lista(nomes.value(m)));
    return linhas.join(QLatin1Char('\n'));
}

QStringList PagamentosDoSalarioAlterado(TfdmKelvaran &dm, int matricula, const QDate &de, const QDate &ate)
{
    QStringList r;
    if (!de.isValid())
        return r;
    const QDate fim = ate.isValid() ? ate : SEM_FIM;
    const QString alteracao = QStringLiteral("à alteração de salário de %1").arg(DataTexto(de));
    // the 13th salaries priced at a December the change reaches
    QList<int> anos;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral(" select Ano from Pg_13Sal where Matricula = ? and Ano >= ? "
                                                     "    and Mes_Parcela_2 is not null order by Ano "),
                                      {matricula, de.year()});
        while (q.next())
            anos << q.value(0).toInt();
    }
    for (int ano : anos) {
        if (QDate(ano, 12, 31) < de || QDate(ano, 12, 1) > fim)
            continue;
        const double falta = DiferencaDecimoReajuste(dm, matricula, ano);
        if (!(falta > 0))
            continue;
        const bool dezembro = dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Pagm_Sal where Matricula = ? "
                                                                 "    and Ano = ? and Mes = 12 "),
                                                  {matricula, ano}) > 0;
        r << QStringLiteral("O décimo terceiro salário de %1 foi pago com o salário anterior %2: faltam R$ %3, "
                            "pagos com o salário de dezembro/%1 como diferença do décimo terceiro (com o INSS, o "
                            "IRRF e o FGTS dela) ao %4 em Pagamento de Salários.")
                 .arg(QString::number(ano), alteracao, FormataN(falta, 0, 2),
                      dezembro ? QStringLiteral("processá-lo novamente") : QStringLiteral("processá-lo"));
    }
    // the vacations with days the new salary prices
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Ini_Ferias, Dt_Fim_Ferias from Ferias "
                                                 "  where Matricula = ? and Dt_Fim_Ferias >= ? and Dt_Ini_Ferias <= ? "
                                                 "  order by Dt_Ini_Ferias "),
                                  {matricula, de, fim});
    QList<std::pair<QDate, QDate>> ferias;
    while (q.next()) {
        const QDate ini = DataDeValor(q.value(0)), fimFerias = DataDeValor(q.value(1));
        if (ini.isValid() && fimFerias.isValid())
            ferias.append({ini, fimFerias});
    }
    q.finish();
    for (const auto &[ini, fimFerias] : ferias) {
        const bool processado =
            dm.ComandoSelectDbl(QStringLiteral(" select count(*) from Pagm_Sal where Matricula = ? and Ano = ? "
                                               "    and Mes = ? "),
                                {matricula, fimFerias.year(), fimFerias.month()}) > 0;
        r << QStringLiteral("As férias de %1 a %2 foram pagas com o salário anterior %3: a diferença é paga com o "
                            "salário de %4 ao %5 em Pagamento de Salários.")
                 .arg(DataTexto(ini), DataTexto(fimFerias), alteracao, Competencia(fimFerias),
                      processado ? QStringLiteral("processá-lo novamente") : QStringLiteral("processá-lo"));
    }
    return r;
}

void LigaRegrasReprocessamento()
{
    DefineMarcaRegistros(&MarcaRegistrosGravados);
}
