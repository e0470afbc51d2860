#pragma once
// "Registrar Jornada de Trabalho": the weekly schedule of one employee, two
// periods per weekday, a weekly load of at most 44 hours, with ten ready-made
// examples. Saving replaces the whole schedule in one transaction.
#include "screens/uFormPadrao.h"

#include <memory>

#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;
class EBancoDados;
class TJornadaLida;
class TfdmKelvaran;
class TqxEdit;
struct TJornadaSemanal;

class TfJornadaTrabalho : public TfFormPadrao
{
    Q_OBJECT
public:
    // `dm`: the database written (the program's data module when null).
    explicit TfJornadaTrabalho(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfJornadaTrabalho() override;

    QLineEdit *edMatricula, *edNome;
    // [weekday in Segunda..Domingo order][entry 1, exit 1, entry 2, exit 2];
    // object names "ed" + weekday without accent + 1..4 ("edTerca3").
    std::array<std::array<TqxEdit *, 4>, 7> edHorarios;
    QLineEdit *edCargaHorariaSemanal;
    QPushButton *btnCalcularCargaHoraria, *btnGravar, *btnExcluir, *btnJornadaAtual, *btnSair;
    QTabWidget *pgcExemplos;
    QPushButton *rb1Diurno44, *rb2Diurno44, *rb3Diurno44, *rb4Diurno40, *rb5Diurno40;
    QPushButton *rb1Noturno44, *rb2Noturno44, *rb3Noturno40, *rb4Noturno40, *rb5Noturno40;

    void FormShow() override;
    void CarregaJornada();
    void btnCalcularCargaHorariaClick();
    void btnJornadaAtualClick();
    void btnGravarClick();
    void btnExcluirClick();
    // Monday to Friday take the four times, Saturday's first period the two
    // Saturday times; Saturday's second period and Sunday are emptied.
    void AplicaExemplo(const QString &e1, const QString &s1, const QString &e2, const QString &s2,
                       const QString &sabE, const QString &sabS);

    TJornadaSemanal Jornada() const;
    double Carga() const;

private:
    // Shows a schedule in the boxes.
    void mostra(const TJornadaSemanal &j);
    // After a refused save: the schedule as stored now, with what was typed on it.
    void recusado(const EBancoDados &e);
    std::unique_ptr<TJornadaLida> prvLida;
    int matricula() const;
    TfdmKelvaran *prvDm;
    double prvCarga = 0;
};

extern TfJornadaTrabalho *fJornadaTrabalho;
