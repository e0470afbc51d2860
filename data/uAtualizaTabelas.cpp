#include "uAtualizaTabelas.h"
#include "data/kvConsulta.h"
#include "data/kvReestrutura.h"
#include "data/kvSql.h"
#include "data/uCorrecoes.h"
#include "data/uIndices.h"
#include "data/udmKelvaran.h"
#include "foundation/uGlobal.h"

#include <QDate>
#include <QSet>
#include <QtDebug>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr quint16 codigo_Alpha = fldPDXCHAR;
constexpr quint16 codigo_Number = fldPDXNUM;
constexpr quint16 codigo_Money = fldPDXMONEY;
constexpr quint16 codigo_Date = fldPDXDATE;
constexpr quint16 codigo_Long = fldPDXLONG;

[[noreturn]] void falhaRotina(const QString &rotina, const std::exception &e)
{
    qWarning("%s: %s", qPrintable(rotina), e.what());
    if (const auto *b = dynamic_cast<const EBancoDados *>(&e))
        qWarning("%s", qPrintable(b->TextoMotor()));
    throw EKelvaran(QStringLiteral("Erro na função ") + rotina + '!');
}

bool criaCampo(TTabelaAjuste &t, const char *nome, quint16 tipo, quint16 tamanho, const QString &rotina)
{
    const QString n = QString::fromLatin1(nome);
    if (VerificaCampo(t, n))
        return false; // there already, whatever its type or width
    try {
        const bool ok = IncluiCampoTabela(t.dm, t.Nome, RegCampo(n, tipo, tamanho));
        if (ok)
            t.Incluidas << n;
        return ok;
    } catch (const std::exception &e) {
        falhaRotina(rotina, e);
    }
}

// Whether a column change finds something to do in these columns.
bool precisaTamanho(const QList<TCampoTabela> &campos, const char *nome, quint16 tamanho)
{
    const int i = PosicaoCampo(campos, QString::fromLatin1(nome));
    // absent, not text, or held by an engine that keeps no width: nothing to do
    return !(i < 0 || campos[i].Classe != TClasseCampo::Texto || campos[i].Tamanho == 0 || campos[i].Tamanho == tamanho);
}

bool precisaTipo(const QList<TCampoTabela> &campos, const char *nome)
{
    const int i = PosicaoCampo(campos, QString::fromLatin1(nome));
    // number and money are both floating point here
    return i >= 0 && campos[i].Classe != TClasseCampo::Real;
}

bool precisaRenomear(const QList<TCampoTabela> &campos, const char *antigo)
{
    return PosicaoCampo(campos, QString::fromLatin1(antigo)) >= 0;
}

bool alteraTamanho(TTabelaAjuste &t, const char *nome, quint16 tamanho, const QString &rotina)
{
    const QList<TCampoTabela> campos = CamposTabela(t.dm, t.Nome);
    const int i = PosicaoCampo(campos, QString::fromLatin1(nome));
    if (!precisaTamanho(campos, nome, tamanho))
        return true;
    try {
        return ModificaCampoTabela(t.dm, t.Nome, campos[i].Nome, RegCampo(campos[i].Nome, fldPDXCHAR, tamanho));
    } catch (const std::exception &e) {
        falhaRotina(rotina, e);
    }
}

bool alteraTipo(TTabelaAjuste &t, const char *nome, quint16 tipo, const QString &rotina)
{
    const QList<TCampoTabela> campos = CamposTabela(t.dm, t.Nome);
    const int i = PosicaoCampo(campos, QString::fromLatin1(nome));
    if (!precisaTipo(campos, nome))
        return true;
    try {
        return ModificaCampoTabela(t.dm, t.Nome, campos[i].Nome, RegCampo(campos[i].Nome, tipo));
    } catch (const std::exception &e) {
        falhaRotina(rotina, e);
    }
}

// Renames `antigo` to `novo`. When both exist (a table that received the new
// column beside the old one), the old values go into the new column where it
// is empty and the old column is dropped, unless some row holds two different
// values: then both stay and the result is false.
bool renomeia(TTabelaAjuste &t, const char *novo, const char *antigo, quint16 tipo, const QString &rotina)
{
    const QString n = QString::fromLatin1(novo);
    const QString a = QString::fromLatin1(antigo);
    const QList<TCampoTabela> campos = CamposTabela(t.dm, t.Nome);
    if (!precisaRenomear(campos, antigo))
        return true;
    try {
        if (PosicaoCampo(campos, n) < 0)
            return ModificaCampoTabela(t.dm, t.Nome, a, RegCampo(n, tipo));
        t.dm.Executa(QStringLiteral(" update ") + t.Nome + QStringLiteral(" set ") + n + QStringLiteral(" = ") + a
                     + QStringLiteral(" where ") + n + QStringLiteral(" is null and ") + a + QStringLiteral(" is not null "));
        const double divergentes = t.dm.ComandoSelectDbl(
            QStringLiteral(" select count(*) from ") + t.Nome + QStringLiteral(" where ") + a
            + QStringLiteral(" is not null and (") + n + QStringLiteral(" is null or ") + n + QStringLiteral(" <> ") + a
            + QStringLiteral(") "));
        if (divergentes > 0) {
            qWarning("%s: %s.%s e %s divergem; as duas colunas ficam", qPrintable(rotina), qPrintable(t.Nome),
                     antigo, novo);
            return false;
        }
        return ExcluiCampoTabela(t.dm, t.Nome, a);
    } catch (const std::exception &e) {
        falhaRotina(rotina, e);
    }
}

QString rotinaCriaEmpregado(const char *coluna)
{
    // the message this one routine has always given
    if (std::strcmp(coluna, "Carga_Horaria_Semanal") == 0)
        return QStringLiteral("CriaCampo_Carga_Horaria_Semalan");
    return QStringLiteral("CriaCampo_") + QLatin1String(coluna);
}

} // namespace

bool VerificaCampo(TTabelaAjuste &Tabela, const QString &Campo)
{
    return PosicaoCampo(CamposTabela(Tabela.dm, Tabela.Nome), Campo) >= 0;
}

// ---- the column routines -------------------------------------------------------

#define KV_DEFINE_C(c, t, s)                                                                                         \
    bool CriaCampo_##c(TTabelaAjuste &Tabela)                                                                        \
    {                                                                                                                \
        return criaCampo(Tabela, #c, codigo_##t, s, QStringLiteral("CriaCampo_" #c));                               \
    }
#define KV_DEFINE_C_EMPREGADO(c, t, s)                                                                               \
    bool CriaCampo_##c(TTabelaAjuste &Tabela) { return criaCampo(Tabela, #c, codigo_##t, s, rotinaCriaEmpregado(#c)); }
// Each change routine has beside it the test of whether it finds work in a
// list of columns (the quick check of the short path).
#define KV_DEFINE_R(c, s)                                                                                            \
    bool AlteraCampo_##c(TTabelaAjuste &Tabela)                                                                      \
    {                                                                                                                \
        return alteraTamanho(Tabela, #c, s, QStringLiteral("AlteraCampo_" #c));                                     \
    }                                                                                                                \
    [[maybe_unused]] static bool Precisa_##c(const QList<TCampoTabela> &campos) { return precisaTamanho(campos, #c, s); }
#define KV_DEFINE_T(c, t)                                                                                            \
    bool AlteraCampo_##c(TTabelaAjuste &Tabela)                                                                      \
    {                                                                                                                \
        return alteraTipo(Tabela, #c, codigo_##t, QStringLiteral("AlteraCampo_" #c));                               \
    }                                                                                                                \
    [[maybe_unused]] static bool Precisa_##c(const QList<TCampoTabela> &campos) { return precisaTipo(campos, #c); }
#define KV_DEFINE_N(c, a, t)                                                                                         \
    bool AlteraCampo_##c(TTabelaAjuste &Tabela)                                                                      \
    {                                                                                                                \
        return renomeia(Tabela, #c, #a, codigo_##t, QStringLiteral("AlteraCampo_" #c));                             \
    }                                                                                                                \
    [[maybe_unused]] static bool Precisa_##c(const QList<TCampoTabela> &campos) { return precisaRenomear(campos, #a); }
#define KV_DEFINE(LISTA) LISTA(KV_DEFINE_C, KV_DEFINE_R, KV_DEFINE_T, KV_DEFINE_N)

namespace uTabelaEmpregador { KV_DEFINE(KV_AJUSTE_EMPREGDR) }
namespace uTabelaEmpregado { KV_AJUSTE_EMPREGAD(KV_DEFINE_C_EMPREGADO, KV_DEFINE_R, KV_DEFINE_T, KV_DEFINE_N) }
namespace uTabelaRescisao { KV_DEFINE(KV_AJUSTE_RESCISAO) }
namespace uTabelaPagamentoSalario { KV_DEFINE(KV_AJUSTE_PAGM_SAL) }
namespace uTabelaPagamentoFerias { KV_DEFINE(KV_AJUSTE_PAGM_FER) }
namespace uTabelaPagamentoDecimo { KV_DEFINE(KV_AJUSTE_PG_13SAL) }
namespace uTabelaPagamentoGPS { KV_DEFINE(KV_AJUSTE_PAGM_GPS) }
namespace uTabelaRegistroFaltas { KV_DEFINE(KV_AJUSTE_REG_FALT) }
namespace uTabelaValeTransporte { KV_DEFINE(KV_AJUSTE_VAL_TRAN) }
namespace uTabelaRegistroFinanceiro { KV_DEFINE(KV_AJUSTE_REG_FINC) }
namespace uTabelaPonto { KV_DEFINE(KV_AJUSTE_PONTO) }
namespace uTabelaLicMat { KV_DEFINE(KV_AJUSTE_LIC_MAT) }
namespace uTabelaHoraExtra { KV_DEFINE(KV_AJUSTE_HORA_EXTRA) }
namespace uTabelaFerias { KV_DEFINE(KV_AJUSTE_FERIAS) }
namespace uTabelaIRFaixas { KV_DEFINE(KV_AJUSTE_IR_FAIXAS) }
namespace uTabelaSimples { KV_DEFINE(KV_AJUSTE_SIMPLES) }

// ---- the per-table machinery -----------------------------------------------------

namespace {

using TRotina = bool (*)(TTabelaAjuste &);
using TPasso = void (*)(TTabelaAjuste &);

#define KV_LISTA_C(c, t, s) &CriaCampo_##c,
#define KV_LISTA_R(c, s) &AlteraCampo_##c,
#define KV_LISTA_T(c, t) &AlteraCampo_##c,
#define KV_LISTA_N(c, a, t) &AlteraCampo_##c,
#define KV_NADA_C(c, t, s)
#define KV_NADA_N(c, a, t)
#define KV_LISTA(NS, LISTA)                                                                                          \
    []() {                                                                                                           \
        using namespace NS;                                                                                          \
        return std::vector<TRotina>{LISTA(KV_LISTA_C, KV_LISTA_R, KV_LISTA_T, KV_LISTA_N)};                          \
    }()

// The null normalisation and the index rebuild of the start-up routines,
// raising inside the table's transaction when they fail.
void normalizaNulos(TTabelaAjuste &t, bool (*estrutura)(TfdmKelvaran &, const QString &, QString &),
                    const char *rotina)
{
    QString status;
    if (!estrutura(t.dm, QString(), status))
        throw EKelvaran(QStringLiteral("Erro na função %1!").arg(QLatin1String(rotina)));
}

void restauraIndices(TTabelaAjuste &t)
{
    if (!RestauraIndices(t.dm, t.Nome + QStringLiteral(".db")))
        throw EKelvaran(QStringLiteral("Erro na função RestauraIndices!"));
}

// A change of the short path and its test of whether it finds work.
struct TCurto
{
    TRotina Rotina;
    bool (*Precisa)(const QList<TCampoTabela> &campos);
};
#define KV_CURTO(NS, c) TCurto{&NS::AlteraCampo_##c, &NS::Precisa_##c}

struct TDefinicaoAjuste
{
    const char *Tabela;   // table name
    const char *Arquivo;  // the file named in the texts
    const char *Ajustada; // the name in the full-path text
    int Colunas;          // current column count
    std::vector<TRotina> Completo;
    std::vector<TCurto> Curto;
    TPasso Dados; // null normalisation and data fixes of the full path
};

// What one run of the upgrade read of the catalogue: the tables and their
// columns, and (Firebird) the tables whose data fixes an interrupted start
// left pending. Read again after a step changed a table.
struct TLeitura
{
    TCatalogo Catalogo;
    QSet<QString> Pendentes; // upper-case names
};

// Drops the columns a failed run added, so the next start finds the table
// as it was and redoes it.
void desfazInclusoes(TTabelaAjuste &t)
{
    if (t.Incluidas.isEmpty())
        return;
    try {
        t.dm.EmTransacao([&] {
            for (const QString &c : t.Incluidas)
                ExcluiCampoTabela(t.dm, t.Nome, c);
        });
    } catch (const std::exception &e) {
        qWarning("%s: %s", qPrintable(t.Nome), e.what());
    }
}

// On Firebird the column changes commit before the data fixes run: the
// table carries a note (its description) from the commit of its column
// changes to the commit of its data fixes, so a start that finds the note
// finishes the fixes an interrupted one left.
const QString NOTA_PENDENTE = QStringLiteral("kelvaran: ajuste de dados pendente");

void marcaPendente(TfdmKelvaran &dm, const QString &tabela, bool pendente)
{
    dm.Executa(QStringLiteral("COMMENT ON TABLE ") + tabela.toUpper() + QStringLiteral(" IS ")
               + (pendente ? QLatin1Char('\'') + NOTA_PENDENTE + QLatin1Char('\'') : QStringLiteral("NULL")));
}

QSet<QString> pendentes(TfdmKelvaran &dm)
{
    QSet<QString> r;
    if (dm.Motor() != TMotor::Firebird)
        return r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                            "where cast(RDB$DESCRIPTION as varchar(80)) = ?"),
                             {NOTA_PENDENTE});
    while (q.next())
        r.insert(q.value(0).toString().toUpper());
    return r;
}

bool pendente(TfdmKelvaran &dm, const QString &tabela)
{
    return dm.ComandoSelectDbl(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ? "
                                              "and cast(RDB$DESCRIPTION as varchar(80)) = ?"),
                               {tabela.toUpper(), NOTA_PENDENTE})
        > 0;
}

std::function<void(const QString &)> &interrupcaoAjuste()
{
    static std::function<void(const QString &)> f;
    return f;
}

void interrompe(const QString &tabela)
{
    if (interrupcaoAjuste())
        interrupcaoAjuste()(tabela);
}

// Upgrades one table; `leitura`, when given, is the catalogue as the run
// found it (otherwise the table's entries are read here). Answers whether
// the table was changed.
bool ajusta(TfdmKelvaran &dm, const TDefinicaoAjuste &d, QString &Status, const TLeitura *leitura = nullptr)
{
    const QString arquivo = QString::fromLatin1(d.Arquivo);
    Status = QStringLiteral("Erro: Tabela ") + arquivo + QStringLiteral(" não pôde ser ajustada!");
    TTabelaAjuste t{dm, QString::fromLatin1(d.Tabela), {}};
    QList<TCampoTabela> lidos;
    const QList<TCampoTabela> *campos = nullptr;
    if (leitura) {
        campos = leitura->Catalogo.Campos(t.Nome);
    } else if (dm.TabelaExiste(t.Nome)) {
        lidos = CamposTabela(dm, t.Nome);
        campos = &lidos;
    }
    if (!campos) {
        Status = QStringLiteral("Erro: Tabela ") + arquivo + QStringLiteral(" não encontrada!");
        return false;
    }
    const bool firebird = dm.Motor() == TMotor::Firebird;
    const QString ajustada = QStringLiteral("Tabela ") + QString::fromLatin1(d.Ajustada) + QStringLiteral(" ajustada!");
    if (campos->size() == d.Colunas) {
        // the data fixes an interrupted start left undone
        const bool completa = firebird && d.Dados
            && (leitura ? leitura->Pendentes.contains(t.Nome.toUpper()) : pendente(dm, t.Nome));
        bool trabalho = completa;
        for (const TCurto &c : d.Curto)
            trabalho = trabalho || c.Precisa(*campos);
        Status = completa ? ajustada : QStringLiteral("Tabela ") + arquivo + QStringLiteral(" atualizada!");
        if (!trabalho)
            return false; // a table in the current layout: nothing is written
        Status = QStringLiteral("Erro: Tabela ") + arquivo + QStringLiteral(" não pôde ser ajustada!");
        dm.EmTransacao([&] {
            for (const TCurto &c : d.Curto)
                c.Rotina(t);
            if (completa) {
                d.Dados(t);
                marcaPendente(dm, t.Nome, false);
            }
        });
        Status = completa ? ajustada : QStringLiteral("Tabela ") + arquivo + QStringLiteral(" atualizada!");
        return true;
    }
    // rows of an older layout come with the table: the repairs of old data
    // run again at this start
    auto estrutura = [&] {
        for (TRotina r : d.Completo)
            r(t);
        restauraIndices(t);
        EsqueceCorrecoes(dm);
    };
    if (!firebird) {
        dm.EmTransacao([&] {
            estrutura();
            interrompe(t.Nome);
            if (d.Dados)
                d.Dados(t);
        });
    } else {
        dm.EmTransacao([&] {
            estrutura();
            if (d.Dados)
                marcaPendente(dm, t.Nome, true);
        });
        interrompe(t.Nome);
        if (d.Dados) {
            try {
                dm.EmTransacao([&] {
                    d.Dados(t);
                    marcaPendente(dm, t.Nome, false);
                });
            } catch (...) {
                desfazInclusoes(t);
                throw;
            }
        }
    }
    Status = ajustada;
    return true;
}

// ---- data fixes of the full path ---------------------------------------------------

void dadosPagm_Sal(TTabelaAjuste &t)
{
    t.dm.SetTableValues(QStringLiteral("Pagm_Sal.db"));
}

void dadosPagm_Fer(TTabelaAjuste &t)
{
    normalizaNulos(t, &EstruturaTabela_Pagm_Fer, "EstruturaTabela_Pagm_Fer");
    t.dm.SetTableValues(QStringLiteral("Pagm_Fer.db"));
}

void dadosRescisao(TTabelaAjuste &t)
{
    normalizaNulos(t, &EstruturaTabela_Rescisao, "EstruturaTabela_Rescisao");
}

void dadosReg_Finc(TTabelaAjuste &t)
{
    const QString nenhuma = QStringLiteral(" update Reg_Finc set         Ic_INSS = 'N'       , Ic_IRRF = 'N'       , "
                                           "Ic_FGTS = 'N'   where upper(Categoria) = ");
    const QString todas = QStringLiteral(" update Reg_Finc set         Ic_INSS = 'S'       , Ic_IRRF = 'S'       , "
                                         "Ic_FGTS = 'S'   where upper(Categoria) = ");
    t.dm.Executa(nenhuma + QStringLiteral("'D'"));
    t.dm.Executa(QStringLiteral(" update Reg_Finc set         Ic_INSS = 'N'       , Ic_IRRF = 'S'       , "
                                "Ic_FGTS = 'N'   where upper(Categoria) = ")
                 + QStringLiteral("'C'"));
    t.dm.Executa(nenhuma + QStringLiteral("'C'")
                 + QStringLiteral("    and ( Descricao      = 'Reposição contribuição previdenciária' ")
                 + QStringLiteral("     or   Descricao      = ':Reposição INSS salário' ")
                 + QStringLiteral("     or   Descricao      = ':Reposição INSS férias' ) "));
    t.dm.Executa(todas + QStringLiteral("'C'") + QStringLiteral("    and ( upper(Descricao) like 'SALÁRIO%' ")
                 + QStringLiteral("     or   upper(Descricao) like 'SALARIO%' ) "));
    t.dm.Executa(todas + QStringLiteral("'C'") + QStringLiteral("    and ( upper(Descricao) like 'RESCISÃO%' ")
                 + QStringLiteral("     or   upper(Descricao) like 'RESCISAO%' ) "));
}

void dadosLic_Mat(TTabelaAjuste &t)
{
    struct TLinha
    {
        QVariant Matricula;
        QDate Inicio, Fim;
    };
    QList<TLinha> linhas;
    {
        TConsultaBanco q = t.dm.Executa(QStringLiteral(" select Matricula, Dt_Inicio, Dt_Parto from Lic_Mat "));
        while (q.next()) {
            const QDate inicio = DataDeValor(q.value(1));
            const QDate parto = DataDeValor(q.value(2));
            const QDate base = parto.isValid() ? parto : inicio;
            if (base.isValid()) // a row without either date keeps no end date
                linhas << TLinha{q.value(0), inicio, base.addDays(149)};
        }
    }
    for (const TLinha &l : linhas)
        t.dm.Executa(QStringLiteral(" update Lic_Mat set         Dt_Fim_Estabilidade = ?  where Matricula = ?    and "
                                    "Dt_Inicio = ? "),
                     {l.Fim, l.Matricula, l.Inicio});
}

void dadosOJ394(TTabelaAjuste &t)
{
    t.dm.Executa(QStringLiteral(" update ") + t.Nome + QStringLiteral(" set         OJ394 = '1'   where Vr_Reflexo_DSR <> 0 "));
    t.dm.Executa(QStringLiteral(" update ") + t.Nome + QStringLiteral(" set         OJ394 = '0'   where Vr_Reflexo_DSR = 0 "));
}

void dadosFerias(TTabelaAjuste &t)
{
    QList<QPair<QVariant, double>> cargas;
    {
        TConsultaBanco q = t.dm.Executa(QStringLiteral("select Matricula, Carga_Horaria_Semanal from Empregad"));
        while (q.next())
            if (!q.value(1).isNull()) // an employee without a weekly load gives nothing to write
                cargas << qMakePair(q.value(0), NumeroDeValor(q.value(1)));
    }
    for (const auto &[matricula, carga] : cargas)
        t.dm.Executa(QStringLiteral(" update Ferias set         Carga_Horaria_Semanal = ?  where Matricula             = ?"
                                    "    and (Carga_Horaria_Semanal = 0 or Carga_Horaria_Semanal is null) "),
                     {carga, matricula});
}

void dadosIR_Faixas(TTabelaAjuste &t)
{
    t.dm.Executa(QStringLiteral(" update IR_Faixas set         Vr_Deducao_Simples = 0 "));
}

const TDefinicaoAjuste &definicao(const char *tabela)
{
    static const std::vector<TDefinicaoAjuste> definicoes = [] {
        std::vector<TDefinicaoAjuste> r;
        r.push_back({"Empregdr", "Empregdr.db", "Empregdr.db", 15, KV_LISTA(uTabelaEmpregador, KV_AJUSTE_EMPREGDR),
                     {KV_CURTO(uTabelaEmpregador, Est_Civil)}, nullptr});
        r.push_back({"Empregad", "Empregad.db", "Empregad.db", 45, KV_LISTA(uTabelaEmpregado, KV_AJUSTE_EMPREGAD),
                     {KV_CURTO(uTabelaEmpregado, Est_Civil), KV_CURTO(uTabelaEmpregado, Carga_Horaria_Semanal)},
                     nullptr});
        r.push_back({"Rescisao", "Rescisao.db", "Rescisao.db", 104, KV_LISTA(uTabelaRescisao, KV_AJUSTE_RESCISAO),
                     {KV_CURTO(uTabelaRescisao, Vr_Salario_Ant), KV_CURTO(uTabelaRescisao, Avos_13Sal),
                      KV_CURTO(uTabelaRescisao, Avos_Ferias), KV_CURTO(uTabelaRescisao, Motivo)},
                     &dadosRescisao});
        r.push_back({"Pagm_Sal", "Pagm_Sal.db", "Pagm_Sal.db", 56, KV_LISTA(uTabelaPagamentoSalario, KV_AJUSTE_PAGM_SAL),
                     {}, &dadosPagm_Sal});
        // the renames run before the adds: a table still holding the old
        // columns never receives the new ones beside them
        std::vector<TRotina> ferias = [] {
            using namespace uTabelaPagamentoFerias;
            return std::vector<TRotina>{KV_AJUSTE_PAGM_FER(KV_NADA_C, KV_LISTA_R, KV_LISTA_T, KV_LISTA_N)
                                            KV_AJUSTE_PAGM_FER(KV_LISTA_C, KV_LISTA_R, KV_LISTA_T, KV_NADA_N)};
        }();
        r.push_back({"Pagm_Fer", "Pagm_Fer.db", "Pagm_Fer.db", 39, ferias,
                     {KV_CURTO(uTabelaPagamentoFerias, Repouso), KV_CURTO(uTabelaPagamentoFerias, DSR_Hora_Extra_Diurna),
                      KV_CURTO(uTabelaPagamentoFerias, DSR_Hora_Extra_Noturna)},
                     &dadosPagm_Fer});
        r.push_back({"Reg_Falt", "Reg_Falt.db", "Reg_Falt.db", 9, KV_LISTA(uTabelaRegistroFaltas, KV_AJUSTE_REG_FALT), {},
                     nullptr});
        r.push_back({"Val_Tran", "Val_Tran.db", "Val_Tran.db", 4, KV_LISTA(uTabelaValeTransporte, KV_AJUSTE_VAL_TRAN), {},
                     nullptr});
        r.push_back({"Pg_13Sal", "Pg_13Sal.db", "Pg_13Sal", 21, KV_LISTA(uTabelaPagamentoDecimo, KV_AJUSTE_PG_13SAL), {},
                     nullptr});
        r.push_back({"Pagm_GPS", "Pagm_Gps.db", "Pagm_Gps", 11, KV_LISTA(uTabelaPagamentoGPS, KV_AJUSTE_PAGM_GPS),
                     {KV_CURTO(uTabelaPagamentoGPS, Multa)}, nullptr});
        r.push_back({"Reg_Finc", "Reg_Finc.db", "Reg_Finc.db", 9, KV_LISTA(uTabelaRegistroFinanceiro, KV_AJUSTE_REG_FINC),
                     {KV_CURTO(uTabelaRegistroFinanceiro, Descricao)}, &dadosReg_Finc});
        r.push_back({"Ponto", "Ponto.db", "Ponto", 29, KV_LISTA(uTabelaPonto, KV_AJUSTE_PONTO), {}, nullptr});
        r.push_back({"Lic_Mat", "Lic_Mat.db", "Lic_Mat", 10, KV_LISTA(uTabelaLicMat, KV_AJUSTE_LIC_MAT), {}, &dadosLic_Mat});
        r.push_back({"Hora_Extra", "Hora_Extra.db", "Hora_Extra.db", 18, KV_LISTA(uTabelaHoraExtra, KV_AJUSTE_HORA_EXTRA),
                     {}, &dadosOJ394});
        r.push_back({"Ad_Noturno", "ad_noturno.db", "ad_noturno.db", 13,
                     KV_LISTA(uTabelaAdicionalNoturno, KV_AJUSTE_AD_NOTURNO), {}, &dadosOJ394});
        r.push_back({"Ferias", "Ferias.db", "Ferias.db", 42, KV_LISTA(uTabelaFerias, KV_AJUSTE_FERIAS), {}, &dadosFerias});
        r.push_back({"IR_Faixas", "IR_Faixas.db", "IR_Faixas.db", 10, KV_LISTA(uTabelaIRFaixas, KV_AJUSTE_IR_FAIXAS), {},
                     &dadosIR_Faixas});
        // a new column holds no mark: nothing to fix in the rows
        r.push_back({"Simples", "Simples.db", "Simples.db", 20, KV_LISTA(uTabelaSimples, KV_AJUSTE_SIMPLES), {},
                     nullptr});
        return r;
    }();
    for (const TDefinicaoAjuste &d : definicoes)
        if (std::strcmp(d.Tabela, tabela) == 0)
            return d;
    throw EKelvaran(QStringLiteral("Tabela %1 sem ajuste.").arg(QLatin1String(tabela)));
}

} // namespace

void DefineInterrupcaoAjuste(std::function<void(const QString &tabela)> interrupcao)
{
    interrupcaoAjuste() = std::move(interrupcao);
}

#define KV_DEFINE_AJUSTA(T)                                                                                          \
    void AjustaTabela_##T(TfdmKelvaran &dm, const QString &, QString &Status) { ajusta(dm, definicao(#T), Status); }
KV_DEFINE_AJUSTA(Empregdr)
KV_DEFINE_AJUSTA(Empregad)
KV_DEFINE_AJUSTA(Rescisao)
KV_DEFINE_AJUSTA(Pagm_Sal)
KV_DEFINE_AJUSTA(Pagm_Fer)
KV_DEFINE_AJUSTA(Reg_Falt)
KV_DEFINE_AJUSTA(Val_Tran)
KV_DEFINE_AJUSTA(Pg_13Sal)
KV_DEFINE_AJUSTA(Reg_Finc)
KV_DEFINE_AJUSTA(Ponto)
KV_DEFINE_AJUSTA(Lic_Mat)
KV_DEFINE_AJUSTA(Hora_Extra)
KV_DEFINE_AJUSTA(Ad_Noturno)
KV_DEFINE_AJUSTA(Ferias)
KV_DEFINE_AJUSTA(IR_Faixas)
KV_DEFINE_AJUSTA(Simples)
#undef KV_DEFINE_AJUSTA

void AjustaTabela_Pagm_Gps(TfdmKelvaran &dm, const QString &, QString &Status)
{
    ajusta(dm, definicao("Pagm_GPS"), Status);
}

// ---- the termination table rebuild ---------------------------------------------------

namespace {

QString tabelaLivre(TfdmKelvaran &dm, const QString &base)
{
    QString nome = base;
    for (int n = 2; dm.TabelaExiste(nome); ++n)
        nome = base + QString::number(n);
    return nome;
}

void descartaTabela(TfdmKelvaran &dm, const QString &tabela)
{
    try {
        dm.EmTransacao([&] {
            if (dm.TabelaExiste(tabela))
                dm.Executa(QStringLiteral("DROP TABLE ") + tabela);
        });
    } catch (const std::exception &e) {
        qWarning("%s: %s", qPrintable(tabela), e.what());
    }
}

void reconstroiRescisao(TfdmKelvaran &dm)
{
    const TTabelaEsquema &esquema = *TabelaEsquema(QStringLiteral("Rescisao"));
    const QList<TCampoTabela> campos = CamposTabela(dm, esquema.nome());
    QList<TCampoTabela> antigas; // old columns the current layout lacks
    for (const TCampoTabela &c : campos)
        if (!esquema.coluna(c.Nome))
            antigas << c;
    QStringList nomesAntigas;
    QStringList definicoesAntigas{QStringLiteral("Matricula INTEGER NOT NULL")};
    for (const TCampoTabela &c : antigas) {
        nomesAntigas << c.Nome;
        definicoesAntigas << c.Nome + ' ' + c.Tipo;
    }
    const QString lado = antigas.isEmpty() ? QString() : tabelaLivre(dm, QString::fromLatin1(TABELA_RESCISAO_ANTERIOR));
    const QString criaLado = QStringLiteral("CREATE TABLE ") + lado + QStringLiteral(" (")
        + definicoesAntigas.join(QStringLiteral(", ")) + QStringLiteral(", PRIMARY KEY (Matricula))");
    const QString copiaLado = QStringLiteral("INSERT INTO ") + lado + QStringLiteral(" (Matricula, ")
        + nomesAntigas.join(QStringLiteral(", ")) + QStringLiteral(") SELECT Matricula, ")
        + nomesAntigas.join(QStringLiteral(", ")) + QStringLiteral(" FROM Rescisao");
    TTabelaAjuste t{dm, esquema.nome(), {}};

    if (dm.Motor() == TMotor::SQLite) {
        dm.EmTransacao([&] {
            if (!lado.isEmpty()) {
                dm.Executa(criaLado);
                dm.Executa(copiaLado);
            }
            QList<TColunaDestino> destino;
            for (const TColunaEsquema &c : esquema.Colunas) {
                const int i = PosicaoCampo(campos, c.nome());
                destino << TColunaDestino{c.nome(), TipoSQL(TMotor::SQLite, c.Tipo, c.Tamanho),
                                          i >= 0 ? campos[i].Nome : QString(), false};
            }
            ReconstroiTabelaSQLite(dm, esquema.nome(), destino, esquema.chave());
            normalizaNulos(t, &EstruturaTabela_Rescisao, "EstruturaTabela_Rescisao");
            EsqueceCorrecoes(dm);
        });
        return;
    }
    // Firebird: new tables and columns take data only once committed
    if (!lado.isEmpty()) {
        dm.EmTransacao([&] { dm.Executa(criaLado); });
        try {
            dm.EmTransacao([&] { dm.Executa(copiaLado); });
        } catch (...) {
            descartaTabela(dm, lado);
            throw;
        }
    }
    try {
        dm.EmTransacao([&] {
            for (const TCampoTabela &c : antigas)
                dm.Executa(QStringLiteral("ALTER TABLE Rescisao DROP ") + c.Nome);
            for (const TColunaEsquema &c : esquema.Colunas)
                if (PosicaoCampo(campos, c.nome()) < 0)
                    dm.Executa(QStringLiteral("ALTER TABLE Rescisao ADD ") + DefinicaoColuna(TMotor::Firebird, c));
            int posicao = 0;
            for (const TColunaEsquema &c : esquema.Colunas)
                dm.Executa(QStringLiteral("ALTER TABLE Rescisao ALTER COLUMN %1 POSITION %2").arg(c.nome()).arg(++posicao));
            EsqueceCorrecoes(dm);
        });
    } catch (...) {
        if (!lado.isEmpty())
            descartaTabela(dm, lado);
        throw;
    }
    dm.EmTransacao([&] { normalizaNulos(t, &EstruturaTabela_Rescisao, "EstruturaTabela_Rescisao"); });
}

} // namespace

namespace {

// The rebuild, with the catalogue as the run found it when given.
bool reconstroiRescisao(TfdmKelvaran &dm, const QString &Pasta, QString &Status, const TLeitura *leitura)
{
    Status.clear();
    QList<TCampoTabela> lidos;
    const QList<TCampoTabela> *campos = nullptr;
    if (leitura) {
        campos = leitura->Catalogo.Campos(QStringLiteral("Rescisao"));
    } else if (dm.TabelaExiste(QStringLiteral("Rescisao"))) {
        lidos = CamposTabela(dm, QStringLiteral("Rescisao"));
        campos = &lidos;
    }
    if (!campos) {
        Status = QStringLiteral("Erro: Tabela Rescisao.db não encontrada!");
        return false;
    }
    if (PosicaoCampo(*campos, QStringLiteral("Vlr_13SalInd")) >= 0)
        return false;
    try {
        reconstroiRescisao(dm);
    } catch (const std::exception &e) {
        qWarning("ReconstroiTabela_Rescisao: %s", e.what());
        throw EKelvaran(QStringLiteral("Erro ao ajustar tabela Rescisao.db!"));
    }
    QString status;
    AjustaTabela_Rescisao(dm, Pasta, status);
    return true;
}

} // namespace

void ReconstroiTabela_Rescisao(TfdmKelvaran &dm, const QString &Pasta, QString &Status)
{
    reconstroiRescisao(dm, Pasta, Status, nullptr);
}

// ---- vacation day counts ----------------------------------------------------------

void AjustaDados_Pagm_Fer(TfdmKelvaran &dm, const QString &, QString &Status)
{
    Status.clear();
    if (!dm.TabelaExiste(QStringLiteral("Pagm_Fer"))) {
        Status = QStringLiteral("Erro: Tabela Pagm_Fer.db não encontrada!");
        return;
    }
    struct TLinha
    {
        QVariant Matricula, Ano, Mes;
        int Dias, Convertidos;
    };
    dm.EmTransacao([&] {
        QList<TLinha> linhas;
        try {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Ano, Mes, Ic_Processamento, Dt_Ini_Ferias, "
                                                    "Dt_Fim_Ferias, Abono_Pec from Pagm_Fer   where coalesce(Qt_Concedida, 0) = 0 "
                                                    "     or Dt_Ini_Ferias is null "));
            while (q.next()) {
                int dias = 0;
                if (q.value(3).toInt() == 1) {
                    const QDate ini = DataDeValor(q.value(4));
                    const QDate fim = DataDeValor(q.value(5));
                    // a processed row without both dates has no day count
                    if (ini.isValid() && fim.isValid())
                        dias = int(ini.daysTo(fim)) + 1;
                }
                linhas << TLinha{q.value(0), q.value(1), q.value(2), dias, NumeroDeValor(q.value(6)) != 0 ? 10 : 0};
            }
        } catch (const std::exception &e) {
            qWarning("AjustaDados_Pagm_Fer: %s", e.what());
            throw EKelvaran(QStringLiteral("Erro ao ajustar tabela Pagm_Fer.db!"));
        }
        for (const TLinha &l : linhas) {
            try {
                dm.Executa(QStringLiteral(" update Pagm_Fer set         Qt_Prevista   = ?      , Qt_Concedida  = ?"
                                          "      , Qt_Convertida = ?  where Matricula     = ?    and Ano           = ?"
                                          "    and Mes           = ?"),
                           {l.Dias, l.Dias, l.Convertidos, l.Matricula, l.Ano, l.Mes});
            } catch (const std::exception &e) {
                qWarning("AjustaDados_Pagm_Fer: %s", e.what()); // this row only; the others go on
            }
        }
        MarcaCorrecaoFeita(dm, TCorrecao::DiasFerias);
    });
}

// ---- the driver ---------------------------------------------------------------------

bool AjustaTabelas(TfdmKelvaran &dm, const QString &Pasta, const std::function<void(const QString &)> &status)
{
    const QString pasta = Pasta.isEmpty() ? glbPastaBaseDados : Pasta;
    // the catalogue is read once, and again only after a step changed a table
    std::optional<TLeitura> leitura;
    auto le = [&]() -> const TLeitura * {
        if (!leitura)
            leitura = TLeitura{LeCatalogo(dm), pendentes(dm)};
        return &*leitura;
    };
    auto tabela = [&](const char *nome) {
        return [&, nome](QString &s) { return ajusta(dm, definicao(nome), s, le()); };
    };
    const std::function<bool(QString &)> passos[] = {
        tabela("Empregdr"),
        tabela("Empregad"),
        tabela("Rescisao"),
        [&](QString &s) { return reconstroiRescisao(dm, pasta, s, le()); },
        tabela("Pagm_Sal"),
        tabela("Pagm_Fer"),
        [&](QString &s) {
            // the day counts are filled once; a Pagm_Fer brought from an
            // older layout forgets that they were
            s.clear();
            if (le()->Catalogo.TemTabela(QStringLiteral("Pagm_Fer")) && CorrecaoFeita(dm, TCorrecao::DiasFerias))
                return false;
            AjustaDados_Pagm_Fer(dm, pasta, s);
            return true;
        },
        tabela("Reg_Falt"),
        tabela("Val_Tran"),
        tabela("Pg_13Sal"),
        tabela("Pagm_GPS"),
        tabela("Reg_Finc"),
        tabela("Ponto"),
        tabela("Lic_Mat"),
        tabela("Hora_Extra"),
        tabela("Ad_Noturno"),
        tabela("Ferias"),
        tabela("IR_Faixas"),
        tabela("Simples"),
    };
    for (const auto &passo : passos) {
        QString s;
        try {
            if (passo(s))
                leitura.reset();
        } catch (...) {
            if (status && !s.isEmpty())
                status(s);
            throw;
        }
        if (status && !s.isEmpty())
            status(s);
    }
    return true;
}
