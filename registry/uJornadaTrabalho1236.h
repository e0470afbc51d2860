#pragma once
// "Registrar Jornada de Trabalho (12x36)": a 12x36 shift of one employee (12
// hours of work, 36 of rest), one entry and one exit, with twelve ready-made
// examples. Saving replaces the whole schedule in one transaction.
#include "screens/uFormPadrao.h"

#include <memory>

#include <QList>

class QLineEdit;
class QPushButton;
class QRadioButton;
class EBancoDados;
class TJornadaLida;
struct TJornadaSemanal;
class TfdmKelvaran;
class TqxEdit;

class TfJornadaTrabalho1236 : public TfFormPadrao
{
    Q_OBJECT
public:
    explicit TfJornadaTrabalho1236(QWidget *parent = nullptr, TfdmKelvaran *dm = nullptr);
    ~TfJornadaTrabalho1236() override;

    QLineEdit *edMatricula, *edNome;
    TqxEdit *edEntrada, *edSaida;
    QLineEdit *edCargaHorariaSemanal;
    QPushButton *btnCalcularCargaHoraria, *btnGravar, *btnExcluir, *btnJornadaAtual, *btnSair;
    // "Exemplo 1 (05:00 às 17:00)" ... "Exemplo 12 (22:00 às 10:00)"; rbExemplo1 .. rbExemplo12.
    QList<QRadioButton *> rbExemplos;

    void FormShow() override;
    void CarregaJornada();
    // The daily load rounded to 2 decimals; a load that is neither 0 nor 12
    // is reported (focus on "Entrada") and false is given.
    bool btnCalcularCargaHorariaClick();
    void btnJornadaAtualClick();
    void btnGravarClick();
    void btnExcluirClick();
    void rbExemplo1Click(QRadioButton *rb);
    void edSaidaExit();

private:
    // Shows a schedule in the boxes.
    void mostra(const TJornadaSemanal &j);
    // After a refused save: the schedule as stored now, with what was typed on it.
    void recusado(const EBancoDados &e);
    std::unique_ptr<TJornadaLida> prvLida;
    int matricula() const;
    TfdmKelvaran *prvDm;
    double prvDiaria = 0;
};

extern TfJornadaTrabalho1236 *fJornadaTrabalho1236;
