#pragma once
// Holidays of a municipality (0 = the national ones): the fixed holidays,
// stored under the year 4000 and repeated every year, and the movable ones
// of one year; their recording, replacement and deletion; and the removal
// of a municipality's holidays together with the municipality. Every value
// is bound, never pasted into SQL.
//
// No widget here: the dialog and the register call these.
#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TEditBuffer;
class TfdmKelvaran;

// The year under which a fixed holiday is stored.
inline constexpr int ANO_FERIADO_FIXO = 4000;

struct TFeriadoLista
{
    int Mes = 0, Dia = 0; // fixed list
    QDate Data;           // movable list
    QString Nome;
};

// The fixed holidays of the municipality, by month and day. Municipality 0
// lists with its rows the law's holidays of every year (FERIADOS_NACIONAIS),
// which the rules count whatever the register holds.
QList<TFeriadoLista> ConsultaFeriadosFixos(TfdmKelvaran &dm, int municipio);
// The movable holidays of the municipality in the year, by date.
// Municipality 0 lists with its rows the law's holidays of that year that
// count from a first year (20/11 from 2024) and Good Friday.
QList<TFeriadoLista> ConsultaFeriadosMoveis(TfdmKelvaran &dm, int municipio, int ano);
// The name recorded for the key ("" when none).
QString NomeFeriado(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia);
// Records a holiday ("Fixo": under the year 4000; "Móvel": under `ano`),
// replacing the one recorded for the same day, in one transaction. An
// impossible date raises EKelvaran "Data inválida!" before anything is
// written; a failed write raises "Erro ao gravar o feriado!".
void GravaFeriado(TfdmKelvaran &dm, int municipio, const QString &tipo, int ano, int mes, int dia,
                  const QString &nome);
// The holiday of one day as the register read it, saved over as every
// register saves (TEditBuffer): a name another screen or workstation
// changed since, a holiday it deleted or recorded since refuses the save,
// naming it (EBancoDados of kind Alterado); nothing is written then, and
// Nome() gives what is stored now.
class TFeriadoLido
{
public:
    // "Data inválida!" for an impossible date.
    TFeriadoLido(TfdmKelvaran &dm, int municipio, int ano, int mes, int dia);
    ~TFeriadoLido();
    TFeriadoLido(const TFeriadoLido &) = delete;
    TFeriadoLido &operator=(const TFeriadoLido &) = delete;
    bool Mesmo(int municipio, int ano, int mes, int dia) const;
    // The name read ("" when the day holds no holiday).
    QString Nome() const;
    bool Existe() const;
    // Records the holiday of the day read ("Fixo" or "Móvel"); "Erro ao
    // gravar o feriado!" when the database refuses it.
    void Grava(const QString &tipo, const QString &nome);
    // Deletes the holiday read, only as it was read; "Erro ao excluir o
    // feriado!" when the database refuses it.
    void Exclui();

private:
    int prvMunicipio, prvAno, prvMes, prvDia;
    std::unique_ptr<TEditBuffer> prvLinha;
};

// Deletes one fixed holiday, or one movable holiday by its date; a failure
// raises EKelvaran "Erro ao excluir o feriado!". A holiday of the law on
// municipality 0 (listed above) is refused with "Feriado nacional: não pode
// ser excluído!", and Good Friday, a religious holiday each municipality
// declares, with a message that says so; nothing is deleted: the rules
// count them all the same.
// With `nomeLido` (the name a list showed), the holiday goes only while it
// still holds that name (TFeriadoLido).
void ExcluiFeriadoFixo(TfdmKelvaran &dm, int municipio, int mes, int dia,
                       const std::optional<QString> &nomeLido = std::nullopt);
void ExcluiFeriadoMovel(TfdmKelvaran &dm, int municipio, const QDate &data,
                        const std::optional<QString> &nomeLido = std::nullopt);
// Deletes every holiday of the municipality (inside the transaction that
// deletes the municipality, so a later municipality taking the same number
// inherits none).
void ExcluiFeriadosMunicipio(TfdmKelvaran &dm, int municipio);
