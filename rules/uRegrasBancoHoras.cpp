#include "rules/uRegrasBancoHoras.h"

#include "data/kvConsulta.h"
#include "data/kvMemTable.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"

#include <QList>

namespace {

const QString MSG_ERRO_BANCO_HORAS = QStringLiteral("Erro ao processar banco de horas!");

// Runs a writing statement; any failure becomes the time-bank message.
void ExecutaBancoHoras(TfdmKelvaran &dm, const QString &sql, const QVariantList &parametros)
{
    try {
        dm.Executa(sql, parametros);
    } catch (const std::exception &) {
        RelancaComo(MSG_ERRO_BANCO_HORAS);
    }
}

QVariant DataParametro(const QString &texto)
{
    const QDate d = LeData(texto.trimmed());
    return d.isValid() ? QVariant(d) : QVariant();
}

double Horas(const TConsultaBanco &q, int coluna)
{
    return q.value(coluna).isNull() ? 0.0 : q.value(coluna).toDouble();
}

} // namespace

bool GravaBancoHoras(TfdmKelvaran &dm, TMemTable &cdsData2)
{
    static const char *const numeros[] = {"SALDO_HORAS_1",        "SALDO_HORAS_2", "HE_DIURNAS",
                                          "HE_NOTURNAS",          "HE_DIURNAS_DOBRADAS",
                                          "HE_NOTURNAS_DOBRADAS", "PC_HO_NORMAL",  "PC_HO_DOBRADA",
                                          "PC_HO_NOTURNA"};
    dm.EmTransacao([&] {
        for (cdsData2.First(); !cdsData2.Eof(); cdsData2.Next()) {
            const int matricula = cdsData2.AsInteger(QStringLiteral("MATRICULA"));
            const QDate dia = DataDeValor(cdsData2.FieldValue(QStringLiteral("DATA")));
            ExecutaBancoHoras(dm,
                              QStringLiteral("delete from BCO_HORAS where MATRICULA = ? and DATA = ? "
                                             "and SITUACAO = 'Pendente'"),
                              {matricula, dia.isValid() ? QVariant(dia) : QVariant()});
            if (cdsData2.AsString(QStringLiteral("SITUACAO")) != QLatin1String("Bco Horas"))
                continue;
            QVariantList valores{matricula, dia.isValid() ? QVariant(dia) : QVariant(),
                                 cdsData2.AsString(QStringLiteral("DIA_SEMANA")),
                                 cdsData2.AsString(QStringLiteral("OCORRENCIA"))};
            for (const char *campo : numeros)
                valores << Arredonda(cdsData2.AsFloat(QLatin1String(campo)), 2);
            valores << (dia.isValid() ? QVariant(dia.addMonths(12)) : QVariant());
            try {
                dm.Executa(QStringLiteral("insert into BCO_HORAS (MATRICULA, DATA, DIA_SEMANA, OCORRENCIA, "
                                          "SALDO_HORAS_1, SALDO_HORAS_2, HE_DIURNAS, HE_NOTURNAS, "
                                          "HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS, PC_HO_NORMAL, "
                                          "PC_HO_DOBRADA, PC_HO_NOTURNA, DT_VENCIMENTO, SITUACAO, "
                                          "DT_REFERENCIA) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                          "'Pendente', null)"),
                           valores);
                dm.RegistroGravado(QStringLiteral("Bco_Horas"), TRegistroGravado::TOperacao::Inclusao, matricula,
                                   dia);
            } catch (const EBancoDados &e) {
                // the day keeps its compensated or launched row
                if (e.Tipo() == EBancoDados::TTipo::Duplicado)
                    continue;
                throw EKelvaran(MSG_ERRO_BANCO_HORAS);
            }
        }
    });
    return true;
}

bool EliminaPendenciasBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni,
                                 const QString &DtFim)
{
    const int matricula = kvregras::InteiroRef(Matricula);
    ExecutaBancoHoras(dm,
                      QStringLiteral("delete from BCO_HORAS where MATRICULA = ? and DATA >= ? and DATA <= ? "
                                     "and SITUACAO = 'Pendente'"),
                      {matricula, DataParametro(DtIni), DataParametro(DtFim)});
    return true;
}

bool EliminaBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtIni, const QString &DtFim)
{
    const int matricula = kvregras::InteiroRef(Matricula);
    ExecutaBancoHoras(dm, QStringLiteral("delete from BCO_HORAS where MATRICULA = ? and DATA >= ? and DATA <= ?"),
                      {matricula, DataParametro(DtIni), DataParametro(DtFim)});
    return true;
}

QString RecuperaSituacaoBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DtReferencia)
{
    return dm.ComandoSelect(
        QStringLiteral("select SITUACAO from BCO_HORAS where MATRICULA = ? and DT_REFERENCIA = ?"),
        {kvregras::InteiroRef(Matricula), DataParametro(DtReferencia)});
}

TRegBancoHoras CalculaHorasPendentesBancoHoras(TfdmKelvaran &dm, const QString &Matricula, const QString &DataRef,
                                               double SalarioHora)
{
    TRegBancoHoras r;
    const int matricula = kvregras::InteiroRef(Matricula);
    const QDate ref = LeDataObrigatoria(DataRef);
    const TDiasMes dias = ContaDomingosFeriados(dm, MunicipioEmpregador(dm, matricula), ref.year(), ref.month());
    const int domingos = dias.Domingos;
    const int feriados = dias.Feriados;
    const int uteis = dias.DiasUteis;

    TConsultaBanco q = dm.Executa(
        QStringLiteral("select DATA, HE_DIURNAS, HE_NOTURNAS, HE_DIURNAS_DOBRADAS, HE_NOTURNAS_DOBRADAS, "
                       "PC_HO_NORMAL, PC_HO_DOBRADA, PC_HO_NOTURNA from BCO_HORAS where MATRICULA = ? "
                       "and (HE_NOTURNAS > 0 or HE_DIURNAS > 0 or HE_DIURNAS_DOBRADAS > 0 "
                       "or HE_NOTURNAS_DOBRADAS > 0) and SITUACAO = 'Pendente' order by DATA"),
        {matricula});
    struct TLinha
    {
        QDate dia;
        double diurnas, noturnas, diurnasDobradas, noturnasDobradas, pcNormal, pcDobrada, pcNoturna;
    };
    QList<TLinha> linhas;
    while (q.next())
        linhas.append({DataDeValor(q.value(0)), Horas(q, 1), Horas(q, 2), Horas(q, 3), Horas(q, 4), Horas(q, 5),
                       Horas(q, 6), Horas(q, 7)});
    q.finish();
    for (const TLinha &l : linhas) {
        const QDate &dia = l.dia;
        const double diurnas = l.diurnas, noturnas = l.noturnas, diurnasDobradas = l.diurnasDobradas,
                     noturnasDobradas = l.noturnasDobradas, pcNormal = l.pcNormal, pcDobrada = l.pcDobrada,
                     pcNoturna = l.pcNoturna;
        const QString periodo = (noturnas > 0 || noturnasDobradas > 0) ? QStringLiteral("N") : QStringLiteral("D");
        // a day already launched as overtime of the same period is paid there
        if (!dm.ComandoSelect(QStringLiteral("select MATRICULA from HORA_EXTRA where MATRICULA = ? and DATA = ? "
                                             "and PERIODO = ?"),
                              {matricula, dia, periodo})
                 .isEmpty())
            continue;
        const double w = SalarioHora;
        // night hours carry the night percentage twice, multiplied left to
        // right: grouping the two factors first moves some values by a cent
        const double adNoturno = 1 + pcNoturna / 100;
        const double valor = Arredonda(w * diurnas * (1 + pcNormal / 100), 2)
                             + Arredonda(w * diurnasDobradas * (1 + pcDobrada / 100), 2)
                             + Arredonda(w * noturnas * adNoturno * adNoturno, 2)
                             + Arredonda(w * noturnasDobradas * adNoturno * adNoturno, 2);
        const double dsr = uteis > 0 ? Arredonda((domingos + feriados) * valor / uteis, 2) : 0.0;
        r.VrHorasExtras += valor;
        r.VrDSRHorasExtras += dsr;
    }
    return r;
}
