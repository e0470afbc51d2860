#include "timesheet/uPlanilhaHorasAtraso.h"

using namespace planilhaponto;

QString NomePlanilhaHorasAtraso(const QString &pasta, int ano, int mes, const QString &matricula, const QString &nome,
                       const QString &extensao)
{
    return NomePlanilha(pasta, QStringLiteral("Apuracao_Horas_Atraso_"), ano, mes, matricula, nome, extensao);
}

void GravaPlanilhaHorasAtraso(const QString &arquivo, TEscala escala, int ano, int mes, const QString &nome,
                              const QString &saldoHoras, const QString &saldoHoras2, const std::vector<TDiaPonto> &dias)
{
    GravaPlanilhaDias(arquivo,
                      {QStringLiteral("LARTAVO 2014"),
                       (escala == TEscala::Normal ? QStringLiteral("Apuração de Horas de Atraso (Escala Normal): ")
                                                  : QStringLiteral("Apuração de Horas de Atraso (Escala 12x36): ")) +
                           MesAno(mes, ano),
                       QStringLiteral("Empregado: ") + nome,
                       QStringLiteral("Horas de Atraso (sem tolerância): ") + saldoHoras,
                       QStringLiteral("Horas de Atraso (com tolerância): ") + saldoHoras2},
                      ColunasDias(escala), dias);
}
