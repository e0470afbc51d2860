#pragma once
// The month of one employee's working times, day by day: the grid of the
// days built from the registered schedule (a weekly one, or a 12x36 shift)
// or loaded from the table Ponto, the occurrence of each day, the reckoning
// of typed entry and exit times into realised hours, balance and day, night
// and doubled overtime, and the save and delete of the month.
//
// No widget here: the reckoning screens gather the typing, call this engine
// and show its grid. Every write of one command runs in one transaction.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class TfdmKelvaran;

// The kind of schedule the month is reckoned for.
enum class TEscala { Normal, Escala1236 };

// One day of the grid (the fields of the table Ponto).
struct TDiaPonto
{
    int Matricula = 0;
    QDate Data;
    QString DiaSemana;
    QString Ocorrencia;
    QString Situacao;
    int Ano = 0, Mes = 0, Dia = 0;
    QString EntNor1, SaiNor1, EntNor2, SaiNor2;
    QString EntReg1, SaiReg1, EntReg2, SaiReg2;
    double HoPrevistas1 = 0, HoPrevistas2 = 0;
    double HoRealizadas1 = 0, HoRealizadas2 = 0;
    double SaldoHoras1 = 0, SaldoHoras2 = 0;
    double HeDiurnas = 0, HeNoturnas = 0, HeDiurnasDobradas = 0, HeNoturnasDobradas = 0;
    double PcHoNormal = 0, PcHoDobrada = 0, PcHoNoturna = 0;
};

// The overtime percentages: normal hour, doubled hour, night hour.
struct TPercentuais
{
    double Normal = 50;
    double Dobrada = 100;
    double Noturna = 20;
};

// The answer to the choice of an employee.
struct TChecagemEmpregado
{
    enum TEstado {
        Vazio,      // no employee typed
        Aceito,     // the month may be opened
        Recusado,   // the message says why
        SemJornada  // normal schedule: no schedule registered yet
    };
    TEstado Estado = Vazio;
    // The message (a pattern with %s and its arguments) of a refusal.
    QString Padrao;
    QVariantList Argumentos;
    QString Nome;
};

// The box a month check points at.
enum class TCampoMes { Nenhum, Mes, Ano };

class TApuracaoPonto
{
public:
    TApuracaoPonto(TfdmKelvaran &dm, TEscala escala);
    // The database is asked for when first needed (a screen may be created
    // before the program's data module connects).
    TApuracaoPonto(std::function<TfdmKelvaran &()> dm, TEscala escala);
    virtual ~TApuracaoPonto();

    TfdmKelvaran &dm() const { return prvDm(); }
    TEscala Escala() const { return prvEscala; }

    // ---- the grid ----------------------------------------------------------
    // One row per day of the month, in date order.
    std::vector<TDiaPonto> cdsData;
    // The row of the day; -1 when the grid has none.
    int Localiza(const QDate &data) const;

    // ---- state -------------------------------------------------------------
    QString Matricula;
    int Ano = 0, Mes = 0;
    QString IdMunicipio;
    double SalarioHora = 0;
    // Percentages written into new rows and saved with the month.
    TPercentuais Percentuais;
    // Normal schedule: "Diurno" or "Noturno", the period of the last typed entry.
    QString Periodo;
    // 12x36 schedule: the shift ("HH:MM" entry and exit), the first working
    // day of the month the work/rest alternation runs from, and whether it
    // came from a saved month (then fixed).
    QString EntPrevista, SaiPrevista;
    QDate PrimeiroDiaTrabalho;
    bool PrimeiroDiaFixado = false;
    bool JornadaRegistrada = true;

    // True when the grid holds typing (or a time-bank choice) not yet saved.
    bool Alterada() const { return prvAlterada; }
    // Forgets the open month: the grid and every list made from it are
    // emptied and no month is open (a delete then touches nothing).
    virtual void LimpaApuracao();
    void MarcaAlterada() { prvAlterada = true; }

    // ---- employee and month -------------------------------------------------
    // Accepts the employee or says why not; on acceptance sets Matricula and
    // IdMunicipio. An employee that does not exist or whose number does not
    // read is refused. Another employee than the one of the open month
    // closes that month first (LimpaApuracao).
    TChecagemEmpregado VerificaEmpregado(const QString &matricula);
    // Empty when the month and year can be opened; otherwise the message and
    // the box it points at. A month before April 2013 is refused.
    QString VerificaMes(const QString &mes, const QString &ano, TCampoMes &campo) const;
    // Closes the month open before (LimpaApuracao), checks, then opens the
    // month: loads it from Ponto or, when nothing is saved, builds it from
    // the schedule (12x36: from the schedule's first shift in the month,
    // TTurnosEscala1236, which becomes the first working day). Then the
    // hourly wage. Returns the message of a refused month ("" when opened);
    // no month is open then.
    QString AbreMes(const QString &mes, const QString &ano, TCampoMes &campo);
    // The first and last days of the open month.
    QDate PrimeiroDia() const;
    QDate UltimoDia() const;

    bool VerificaJornadaEmpregado() const;
    void CalculaSalarioHoraMes();
    // The schedule text of the weekday of the date (12x36: of its only row).
    QString RecuperaHorarioDia(const QDate &data) const;
    QString OcorrenciaDia(const QDate &data);
    // 12x36: the alternation runs from the given first working day (a rest
    // day "Folga" every other day from it, before it and after it) and the
    // month is built again from the schedule.
    void DefinePrimeiroDiaTrabalho(const QDate &data);

    void MontaGradeMes();
    void CarregaApuracao();
    // "Férias", "Auxílio" and "Licença": days that are neither worked nor
    // owed, with no planned hours, and that cannot be typed.
    static bool DiaAfastado(const QString &ocorrencia);
    // Empties the day as a month built from the schedule has it on a day of
    // vacation or leave: no planned or typed times, every hour 0.
    static void LimpaDiaAfastado(TDiaPonto &d);

    // ---- typing a day --------------------------------------------------------
    // Whether the day of the row may be typed.
    bool PodeDigitar(int linha) const;
    // Reckons the typed period into the row of the date (normal: periods 1
    // and 2; 12x36: period 1 only). Empty entry or exit clears the period.
    void ApuraPeriodo1(const QDate &data, const QString &entrada, const QString &saida);
    void ApuraPeriodo2(const QDate &data, const QString &entrada, const QString &saida);

    // ---- totals ---------------------------------------------------------------
    struct TTotais
    {
        double HoPrevistas = 0, HoRealizadas = 0, SaldoHoras = 0;
    };
    TTotais TotalizaHoras() const;

    // ---- saving and deleting ----------------------------------------------------
    // Replaces the month's Ponto rows by the grid, and runs the save step of
    // the screen, all in one transaction: a failure leaves the month as it
    // was and raises "Erro ao gravar a apuração!" (or the step's message).
    void GravaApuracao();
    // Deletes the month's Ponto rows, its pending time-bank rows, its
    // launched lateness row and what the screen's delete step removes, in one
    // transaction; then empties the grid.
    void ExcluiApuracao();
    // Deletes the month's lateness row launched by a reckoning screen (an
    // unjustified partial absence "Sem justificativa" on the last day of the
    // month); a whole-day absence on that day stays.
    void ExcluiHorasAtraso();
    // The month's lateness row (the last day's minutes) written or deleted:
    // told to the runs that read it as lateness, not as an absence.
    void AtrasoGravado(bool excluido) const;
    // A Reg_Falt row on the month's last day that a launch may not replace
    // (a whole-day absence, or any absence that is not a launched lateness).
    bool FaltaNoUltimoDia() const;

protected:
    // The screen's steps inside the save and delete transactions.
    virtual void AposGravar() {}
    virtual void AposExcluir() {}
    // Percentages of a new row.
    virtual TPercentuais PercentuaisNovaLinha() const { return Percentuais; }
    // Whether deleting the month also deletes its pending time-bank rows.
    virtual bool ExcluiBancoHorasComMes() const { return true; }
    // A saved month, when loaded, takes each day's occurrence anew from the
    // registries, and a day that became vacation or leave is emptied (see
    // LimpaDiaAfastado). Whether it also takes each day's time-bank situation
    // (from the time bank, else the one stored) and, on a weekly schedule,
    // no planned hours on a holiday (the overtime screens); otherwise the
    // situation is empty and the stored hours stay (the lateness screens).
    virtual bool CarregaSituacaoBancoHoras() const { return true; }

    std::function<TfdmKelvaran &()> prvDm;
    TEscala prvEscala;
    bool prvAlterada = false;

private:
    // The occurrence of the day; `alternancia`: a 12x36 free day is a rest
    // day by the work/rest alternation (building the month), or stays a
    // working day.
    QString Ocorrencia(const QDate &data, bool alternancia);
    void ApuraPeriodoNormal(int periodo, const QDate &data, const QString &entrada, const QString &saida);
    void ApuraPeriodo1236(const QDate &data, const QString &entrada, const QString &saida);
    void LimpaPeriodo(TDiaPonto &d, int periodo);
};
