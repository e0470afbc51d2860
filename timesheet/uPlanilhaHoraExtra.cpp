#include "timesheet/uPlanilhaHoraExtra.h"

using namespace planilhaponto;

QString NomePlanilhaHoraExtra(const QString &pasta, int ano, int mes, const QString &matricula, const QString &nome,
                       const QString &extensao)
{
    return NomePlanilha(pasta, QStringLiteral("Apuracao_HoraExtra_"), ano, mes, matricula, nome, extensao);
}

void GravaPlanilhaHoraExtra(const QString &arquivo, TEscala escala, int ano, int mes, const QString &nome,
                            const std::vector<TDiaPonto> &dias)
{
    // the day grid's columns, then the day's overtime
    std::vector<TColunaPlanilha> colunas = ColunasDias(escala);
    using D = TDiaPonto;
    colunas.insert(colunas.end(), {{"HE diurnas", {}, &D::HeDiurnas},
                                   {"HE diurnas (dobradas)", {}, &D::HeDiurnasDobradas},
                                   {"HE noturnas", {}, &D::HeNoturnas},
                                   {"HE noturnas (dobradas)", {}, &D::HeNoturnasDobradas}});
    GravaPlanilhaDias(arquivo,
                      {QStringLiteral("LARTAVO 2014"), QStringLiteral("Apuração de Horas Extras: ") + MesAno(mes, ano),
                       QStringLiteral("Empregado: ") + nome},
                      colunas, dias);
}
