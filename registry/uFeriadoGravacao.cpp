#include "registry/uFeriadoGravacao.h"

#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasFeriados.h"

#include <algorithm>

namespace {

// The national holidays the rules count whatever the register holds (the
// law's list and Good Friday, rules/uRegrasFeriados.h) belong to
// municipality 0: its lists show them and they cannot be deleted.
bool MunicipioNacional(int municipio)
{
    return municipio == 0;
}

const char *const NOME_SEXTA_FEIRA_PAIXAO = "Sexta-Feira da Paixão";

// The law's holiday on that day of municipality 0's movable list ("" none).
QString FeriadoMovelDaLei(const QDate &data)
{
    for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
        if (f.DesdeAno > 0 && EhFeriadoNacional(data) && data.month() == f.Mes && data.day() == f.Dia)
            return QString::fromUtf8(f.Nome);
    if (data.isValid() && data == FeriadoMovel(data.year(), QStringLiteral("SEXTA")))
        return QString::fromUtf8(NOME_SEXTA_FEIRA_PAIXAO);
    return QString();
}

// The law's holiday of every year on that day and month ("" none).
QString FeriadoFixoDaLei(int mes, int dia)
{
    for (const TFeriadoNacional &f : FERIADOS_NACIONAIS)
        if (f.DesdeAno == 0 && f.Mes == mes && f.Dia == dia)
            return QString::fromUtf8(f.Nome);
    return QString();
}

const QString MSG_FERIADO_NACIONAL = QStringLiteral("Feriado nacional: não pode ser excluído!");
// Good Friday is no national holiday of the law: each municipality declares
// it (Lei 9.093/1995, art. 2º), and the rules count it everywhere
const QString MSG_SEXTA_FEIRA_PAIXAO =
    QStringLiteral("Sexta-Feira da Paixão: feriado religioso declarado por lei municipal (Lei 9.093/1995, art. 2º), "
                   "que o programa conta em todos os municípios: não pode ser excluído!");

} // namespace

QList<TFeriadoLista> ConsultaFeriadosFixos(TfdmKelvaran &dm, int municipio)
{
    QList<TFeriadoLista> r;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Mes, Dia, Nome    from Feriado   where Id_Municipio = ? "
                                            "    and Ano          = ?   order by Mes, Dia "),
                             {municipio, ANO_FERIADO_FIXO});
    while (q.next()) {
        TFeriadoLista f;
        f.Mes = q.value(0).toInt();
        f.Dia = q.value(1).toInt();
        f.Nome = TextoDeValor(q.value(2));
        r << f;
    }
    if (MunicipioNacional(municipio)) {
        for (const TFeriadoNacional &n : FERIADOS_NACIONAIS) {
            const bool gravado =
                std::any_of(r.cbegin(), r.cend(), [&](const TFeriadoLista &f) { return f.Mes == n.Mes && f.Dia == n.Dia; });
            if (n.DesdeAno == 0 && !gravado) {
                TFeriadoLista f;
                f.Mes = n.Mes;
                f.Dia = n.Dia;
                f.Nome = QString::fromUtf8(n.Nome);
                r << f;
            }
        }
        std::stable_sort(r.begin(), r.end(), [](const TFeriadoLista &a, const TFeriadoLista &b) {
            return a.Mes != b.Mes ? a.Mes < b.Mes : a.Dia < b.Dia;
        });
    }
    return r;
}

QList<TFeriadoLista> ConsultaFeriadosMoveis(TfdmKelvaran &dm, int municipio, int ano)
{
    QList<TFeriadoLista> r;
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Data, Nome    from Feriado   where Id_Municipio = ? "
                                            "    and Ano          < ?    and Ano          = ?   order by Data "),
                             {municipio, ANO_FERIADO_FIXO, ano});
    while (q.next()) {
        TFeriadoLista f;
        f.Data = DataDeValor(q.value(0));
        f.Mes = f.Data.month();
        f.Dia = f.Data.day();
        f.Nome = TextoDeValor(q.value(1));
        r << f;
    }
    if (MunicipioNacional(municipio) && ano > 0 && ano < ANO_FERIADO_FIXO) {
        // the law's holidays of that year that the register does not hold
        QList<QDate> daLei;
        for (const TFeriadoNacional &n : FERIADOS_NACIONAIS)
            if (n.DesdeAno > 0 && EhFeriadoNacional(QDate(ano, n.Mes, n.Dia)))
                daLei << QDate(ano, n.Mes, n.Dia);
        daLei << FeriadoMovel(ano, QStringLiteral("SEXTA"));
        for (const QDate &d : daLei) {
            const bool gravado =
                std::any_of(r.cbegin(), r.cend(), [&](const TFeriadoLista &f) { return f.Data == d; });
            if (!gravado) {
                TFeriadoLista f;
                f.Data = d;
                f.Mes = d.month();
                f.Dia = d.day();
                f.Nome = FeriadoMovelDaLei(d);
                r << f;
            }
        }
        std::stable_sort(r.begin(), r.end(), [](const TFeriadoLista &a, const TFeriadoLista &b) {
            return a.Data < b.Data;
        });
    }
    return r;
}

QString NomeFeriado(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia)
{
    return dm.ComandoSelect(QStringLiteral(" select Nome from Feriado   where Id_Municipio = ? "
                                           "    and Ano          = ?    and Mes          = ?    and Dia          = ? "),
                            {municipio, ano, mes, dia});
}

TFeriadoLido::TFeriadoLido(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia)
    : prvMunicipio(municipio), prvAno(ano), prvMes(mes), prvDia(dia)
{
    if (!QDate(ano, mes, dia).isValid())
        throw EKelvaran(QStringLiteral("Data inválida!"));
    prvLinha = std::make_unique<TEditBuffer>(
        &dm, QStringLiteral("FeriadoLido"), QStringLiteral("Feriado"),
        QStringLiteral("select Id_Municipio, Ano, Mes, Dia, Tipo, Nome, Data from Feriado"),
        QStringList{QStringLiteral("Id_Municipio"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("Dia")});
    prvLinha->AbreFiltro(QStringLiteral("Id_Municipio = ? and Ano = ? and Mes = ? and Dia = ?"),
                         {municipio, ano, mes, dia});
}

TFeriadoLido::~TFeriadoLido() = default;

bool TFeriadoLido::Mesmo(int municipio, int ano, int mes, int dia) const
{
    return prvMunicipio == municipio && prvAno == ano && prvMes == mes && prvDia == dia;
}

bool TFeriadoLido::Existe() const
{
    return !prvLinha->IsEmpty();
}

QString TFeriadoLido::Nome() const
{
    return Existe() ? prvLinha->AsString(QStringLiteral("Nome")) : QString();
}

namespace {
// A holiday recorded by another screen or workstation on a day read empty.
EBancoDados feriadoIncluido(const EBancoDados &e)
{
    return EBancoDados(EBancoDados::TTipo::Alterado, e.Codigo(), e.TextoMotor(), e.Comando(),
                       QStringLiteral("O feriado foi registrado em outra tela ou estação depois de aberto: nada foi "
                                      "gravado."));
}
} // namespace

void TFeriadoLido::Grava(const QString &tipo, const QString &nome)
{
    TEditBuffer &l = *prvLinha;
    const bool lido = Existe();
    if (lido) {
        l.First();
        l.Edit();
    } else {
        l.Append();
        l.SetFieldValue(QStringLiteral("Id_Municipio"), prvMunicipio);
        l.SetFieldValue(QStringLiteral("Ano"), prvAno);
        l.SetFieldValue(QStringLiteral("Mes"), prvMes);
        l.SetFieldValue(QStringLiteral("Dia"), prvDia);
        l.SetFieldValue(QStringLiteral("Data"), QDate(prvAno, prvMes, prvDia));
    }
    l.SetFieldValue(QStringLiteral("Tipo"), tipo);
    l.SetFieldValue(QStringLiteral("Nome"), nome);
    l.Post();
    try {
        l.ApplyUpdates();
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            throw;
        if (!lido && e.Tipo() == EBancoDados::TTipo::Duplicado) {
            // read again: the holiday recorded since is the one a save writes over
            l.CancelUpdates();
            l.AbreFiltro(QStringLiteral("Id_Municipio = ? and Ano = ? and Mes = ? and Dia = ?"),
                         {prvMunicipio, prvAno, prvMes, prvDia});
            throw feriadoIncluido(e);
        }
        RelancaComo(QStringLiteral("Erro ao gravar o feriado!"));
    }
}

void TFeriadoLido::Exclui()
{
    try {
        prvLinha->ExcluiLidas();
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            throw;
        RelancaComo(QStringLiteral("Erro ao excluir o feriado!"));
    }
}

void GravaFeriado(TfdmKelvaran &dm, int municipio, const QString &tipo, int ano, int mes, int dia,
                  const QString &nome)
{
    TFeriadoLido(dm, municipio, ano, mes, dia).Grava(tipo, nome);
}

namespace {
// Deletes the holiday of the key, refusing when it no longer holds the
// name the list showed.
void excluiLido(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia, const std::optional<QString> &nomeLido)
{
    TFeriadoLido f(dm, municipio, ano, mes, dia);
    if (nomeLido && (!f.Existe() || f.Nome().trimmed() != nomeLido->trimmed()))
        throw EBancoDados(EBancoDados::TTipo::Alterado, QString(), QString(), QString(),
                          !f.Existe()
                              ? QStringLiteral("O feriado foi excluído em outra tela ou estação depois de aberto.")
                              : QStringLiteral("O feriado foi alterado em outra tela ou estação depois de aberto: "
                                               "Nome (agora ")
                                    + f.Nome().trimmed() + QStringLiteral("). Nada foi excluído."));
    f.Exclui();
}
} // namespace

void ExcluiFeriadoFixo(TfdmKelvaran &dm, int municipio, int mes, int dia, const std::optional<QString> &nomeLido)
{
    if (MunicipioNacional(municipio) && !FeriadoFixoDaLei(mes, dia).isEmpty())
        throw EKelvaran(MSG_FERIADO_NACIONAL);
    excluiLido(dm, municipio, ANO_FERIADO_FIXO, mes, dia, nomeLido);
}

void ExcluiFeriadoMovel(TfdmKelvaran &dm, int municipio, const QDate &data, const std::optional<QString> &nomeLido)
{
    if (MunicipioNacional(municipio)) {
        const QString daLei = FeriadoMovelDaLei(data);
        if (daLei == QString::fromUtf8(NOME_SEXTA_FEIRA_PAIXAO))
            throw EKelvaran(MSG_SEXTA_FEIRA_PAIXAO);
        if (!daLei.isEmpty())
            throw EKelvaran(MSG_FERIADO_NACIONAL);
    }
    if (!data.isValid())
        return;
    excluiLido(dm, municipio, data.year(), data.month(), data.day(), nomeLido);
}

void ExcluiFeriadosMunicipio(TfdmKelvaran &dm, int municipio)
{
    dm.ComandoExec(QStringLiteral(" delete from Feriado   where Id_Municipio = ? "), {municipio});
}
