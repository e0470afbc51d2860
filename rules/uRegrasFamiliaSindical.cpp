#include "rules/uRegrasFamiliaSindical.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"

#include "data/kvConsulta.h"

using namespace kvregras;

double BaseSalarioFamiliaMes(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAno, const QString &AMes,
                             double remuneracao, double *ferias)
{
    const double f = Arredonda(RecuperaSalarioFeriasMes(dm, AMatricula, AAno, AMes) +
                                   RecuperaAdicionalFeriasMes(dm, AMatricula, AAno, AMes),
                               2);
    if (ferias)
        *ferias = f;
    return Arredonda(f + remuneracao, 2);
}

double RecuperaSalarioFamilia(TfdmKelvaran &dm, double AVrBase, const QString &AnoRef, const QString &MesRef)
{
    if (AVrBase <= 0)
        return 0;
    const QList<QVariantList> faixas = LinhasTabelaVigente(
        dm,
        QStringLiteral(" select DATA,         FAIXA,         VR_INICIAL,         VR_FINAL,         VR_SALARIO_FAMILIA "
                       "   from SF_FAIXAS   where DATA <= ?  order by DATA desc, FAIXA asc "),
        {PrimeiroDiaRef(AnoRef, MesRef)});
    double cota = 0, teto = 0;
    for (const QVariantList &f : faixas) {
        if (AVrBase >= NumeroDeValor(f[2]))
            cota = NumeroDeValor(f[4]);
        teto = NumeroDeValor(f[3]);
    }
    return AVrBase > teto ? 0 : cota;
}

double CalculaContribuicaoSindical(double VlrBase)
{
    return VlrBase >= 0 ? Arredonda(VlrBase / 30, 2) : 0;
}

double CalculaContribuicaoSindicalX(TfdmKelvaran &dm, const QString &AMatricula, const QString &AAnoRef,
                                    const QString &AMesRef)
{
    const QString textoAdmissao = RecuperaEmpregado(dm, AMatricula, QStringLiteral("Dt_Admissao"));
    if (textoAdmissao.isEmpty())
        return 0;
    const QDate admissao = LeDataObrigatoria(textoAdmissao);
    const QDate inicioMes = PrimeiroDiaRef(AAnoRef, AMesRef);
    const double diaria =
        Arredonda(RecuperaSalario(dm, AMatricula, DataTexto(UltimoDiaMes(inicioMes))) / 30, 2);
    bool devida = false;
    switch (inicioMes.month()) {
    case 3:
        devida = admissao < inicioMes;
        break;
    case 2:
        devida = false;
        break;
    default: {
        // January looks at December of the previous year; April to December
        // at the previous month
        const QDate anterior = inicioMes.addMonths(-1);
        devida = admissao >= anterior && admissao <= UltimoDiaMes(anterior);
        break;
    }
    }
    return devida ? diaria : 0;
}

QString RecuperaUFSalarioMinimo(TfdmKelvaran &dm, const QString &AMatricula)
{
    QString resultado = QStringLiteral("BR");
    const QString codigo = RecuperaEmpregado(dm, AMatricula, QStringLiteral("Codigo"));
    QString estado;
    if (!codigo.isEmpty()) {
        estado = RecuperaEmpregador(dm, codigo, QStringLiteral("ESTADO"));
        if (estado.isEmpty())
            return QStringLiteral("BR");
    }
    TConsultaBanco q = dm.Executa(QStringLiteral(" select distinct UF    from Sal_Reg   where UF = ? "), {estado});
    if (q.next())
        resultado = TextoDeValor(q.value(0));
    return resultado;
}
