#include "rules/uRegrasEmpregado.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "rules/uRegrasComum.h"

#include "foundation/kvNumeros.h"

#include "data/kvConsulta.h"

#include <algorithm>
#include <cmath>

using namespace kvregras;

namespace {

// One column of the row of `tabela` whose key `chave` is `valor`, as text.
// The column name is checked against the registry before it goes into SQL.
QString ColunaDaLinha(TfdmKelvaran &dm, const QString &tabela, const QString &chave, const QString &valor,
                      const QString &coluna)
{
    const TColunaEsquema *c = ColunaEsquema(tabela, coluna.trimmed());
    if (!c)
        throw EKelvaran(QStringLiteral("Campo '%1' não encontrado na tabela %2").arg(coluna, tabela));
    TConsultaBanco q = dm.Executa(QStringLiteral("select ") + c->nome() + QStringLiteral(" from ") + tabela +
                                 QStringLiteral(" where ") + chave + QStringLiteral(" = ?"),
                             {InteiroRef(valor)});
    if (!q.next())
        return QString();
    return TextoDeValor(ValorDoBanco(q.value(0), c->Tipo));
}

} // namespace

QString RecuperaEmpregado(TfdmKelvaran &dm, const QString &pMatricula, const QString &pDado)
{
    return ColunaDaLinha(dm, QStringLiteral("Empregad"), QStringLiteral("Matricula"), pMatricula, pDado);
}

QString RecuperaEmpregador(TfdmKelvaran &dm, const QString &pCodigo, const QString &pDado)
{
    return ColunaDaLinha(dm, QStringLiteral("Empregdr"), QStringLiteral("Codigo"), pCodigo, pDado);
}

QDate InicioFGTSObrigatorio()
{
    return QDate(2015, 10, 1);
}

QDate InicioFGTS(const QVariant &dtFGTS, const QDate &admissao)
{
    const bool vazia = dtFGTS.isNull() || !dtFGTS.isValid() ||
                       (dtFGTS.metaType().id() == QMetaType::QString && dtFGTS.toString().trimmed().isEmpty());
    if (vazia)
        return admissao.isValid() ? std::max(admissao, InicioFGTSObrigatorio()) : InicioFGTSObrigatorio();
    const QDate d = DataDeValor(dtFGTS);
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("Erro ao ler a data de opção pelo FGTS! O valor \"%1\" gravado em "
                                       "\"Data Opção FGTS\" não é uma data: corrija-o no cadastro do empregado.")
                            .arg(dtFGTS.toString().trimmed()));
    return d;
}

QDate InicioFGTSEmpregado(TfdmKelvaran &dm, int matricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dt_FGTS, Dt_Admissao from Empregad where Matricula = ?"),
                             {matricula});
    if (!q.next())
        return QDate();
    return InicioFGTS(q.value(0), DataDeValor(q.value(1)));
}

QString MunicipioEmpregador(TfdmKelvaran &dm, int Matricula)
{
    const QString codigo = RecuperaEmpregado(dm, QString::number(Matricula), QStringLiteral("Codigo")).trimmed();
    if (codigo.isEmpty())
        return QString();
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Id_Municipio from Empregdr where Codigo = ?"),
                                  {InteiroRef(codigo)});
    if (!q.next())
        return QString();
    const QString municipio = TextoDeValor(ValorDoBanco(q.value(1), TTipoColuna::Long)).trimmed();
    // 0 is what the start writes where none was given: the holidays of
    // municipality 0 are the national ones, and the town's own would be
    // left out of every count
    if (municipio.isEmpty() || municipio == QLatin1String("0")) {
        const QString nome = q.value(0).toString().trimmed();
        throw EKelvaran(
            QStringLiteral("O empregador %1%2, do empregado %3, não tem município informado no seu cadastro: sem "
                           "ele, os feriados do município não podem ser contados. Informe o município em Cadastro › "
                           "Empregador e tente novamente.")
                .arg(codigo, nome.isEmpty() ? QString() : QStringLiteral(" (") + nome + QLatin1Char(')'))
                .arg(Matricula));
    }
    return municipio;
}

THistoricoSalario::THistoricoSalario(TfdmKelvaran &dm, const QString &AMatricula, double padrao) : prvPadrao(padrao)
{
    // The select names no date: a run reads the history of all its
    // employees at once, whatever the days each one prices.
    TConsultaBanco q = dm.Executa(QStringLiteral("select Matricula, Dt_Atualizacao, Salario from Historico "
                                            "where Matricula = ? order by Matricula, Dt_Atualizacao"),
                             {InteiroRef(AMatricula)});
    while (q.next())
        if (const QDate d = DataDeValor(q.value(1)); d.isValid())
            prvLinhas.append({d, NumeroDeValor(q.value(2))});
}

double THistoricoSalario::SalarioAte(const QDate &dia) const
{
    double vigente = 0;
    for (const auto &[d, salario] : prvLinhas) {
        if (d > dia)
            break;
        vigente = salario;
    }
    return vigente;
}

double THistoricoSalario::SalarioEm(const QDate &dia) const
{
    double salario = 0;
    bool achou = false;
    for (const auto &[d, s] : prvLinhas) {
        if (d > dia && achou)
            break;
        salario = s;
        achou = true;
        if (d > dia)
            break; // none on or before the day: the earliest after it
    }
    return salario != 0 ? salario : prvPadrao;
}

QList<QDate> THistoricoSalario::Alteracoes() const
{
    QList<QDate> datas;
    for (const auto &l : prvLinhas)
        datas << l.first;
    return datas;
}

QList<QDate> DatasHistoricoSalario(TfdmKelvaran &dm, const QString &AMatricula)
{
    return THistoricoSalario(dm, AMatricula, 0).Alteracoes();
}

double RecuperaSalarioAnterior(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef)
{
    InteiroRef(AMatricula);
    const QDate data = LeDataObrigatoria(ADataRef);
    return THistoricoSalario(dm, AMatricula, 0).SalarioAte(data);
}

double RecuperaSalario(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADataRef)
{
    InteiroRef(AMatricula); // a number that is no number is told before the date
    const QDate data = LeDataObrigatoria(ADataRef);
    const double salario = THistoricoSalario(dm, AMatricula, 0).SalarioEm(data);
    return salario != 0 ? salario : RecuperaSalarioAtual(dm, AMatricula);
}

double RecuperaSalarioAtual(TfdmKelvaran &dm, const QString &AMatricula)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Salario from Empregad where Matricula = ?"),
                             {InteiroRef(AMatricula)});
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

double ChecaPagamentoSalario(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAno, const QString &pMes)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Salario from Pagm_Sal where Matricula = ? and Ano = ? and Mes = ?"),
                             {InteiroRef(pMatricula), InteiroRef(pAno), InteiroRef(pMes)});
    return q.next() ? NumeroDeValor(q.value(0)) : SEM_PAGAMENTO_SALARIO;
}

QString RecuperaJornada(TfdmKelvaran &dm, const QString &AMatricula, const QString &ADiaSemana, const QString &ACampo)
{
    static const QStringList tempos = {QStringLiteral("ent_1"), QStringLiteral("sai_1"), QStringLiteral("ent_2"),
                                       QStringLiteral("sai_2")};
    const int posicao = tempos.indexOf(ACampo.toLower());
    const TColunaEsquema *c =
        ColunaEsquema(QStringLiteral("Jornada"), posicao >= 0 ? QStringLiteral("Horario") : ACampo.trimmed());
    if (!c)
        throw EKelvaran(QStringLiteral("Campo '%1' não encontrado na tabela Jornada").arg(ACampo));
    TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + c->nome() +
                                 QStringLiteral(" from Jornada   where Matricula  = ?    and Dia_Semana = ? "),
                             {InteiroRef(AMatricula), ADiaSemana});
    if (!q.next())
        return QString();
    const QString texto = TextoDeValor(ValorDoBanco(q.value(0), c->Tipo));
    return posicao >= 0 ? PegaCampo(texto, posicao + 1, QStringLiteral(";")) : texto;
}

namespace {
TPerguntaHistoricoSalario &PerguntaHistorico()
{
    static TPerguntaHistoricoSalario pergunta;
    return pergunta;
}
TAvisoHistoricoSalario &AvisoHistorico()
{
    static TAvisoHistoricoSalario aviso;
    return aviso;
}
} // namespace

void DefinePerguntaHistoricoSalario(TPerguntaHistoricoSalario pergunta)
{
    PerguntaHistorico() = std::move(pergunta);
}

void DefineAvisoHistoricoSalario(TAvisoHistoricoSalario aviso)
{
    AvisoHistorico() = std::move(aviso);
}

QString PerguntaHistoricoSalario()
{
    return QStringLiteral("O salário do empregado foi alterado.\r\nDeseja criar alteração de histórico de salário?");
}

bool CriaHistoricoSalario(TfdmKelvaran &dm, const QString &Matricula, const QString &Data, const QString &Operacao,
                          double Salario)
{
    const QDate data = LeDataObrigatoria(Data);
    const int matricula = InteiroRef(Matricula);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula    from Historico   where Matricula      = ? "
                                            "   and Dt_Atualizacao = ? "),
                             {matricula, data});
    const bool existe = q.next();
    if (Operacao == QStringLiteral("Alteração") && PerguntaHistorico() &&
        !PerguntaHistorico()(PerguntaHistoricoSalario()))
        return true;
    const double salario = Arredonda(Salario, 2);
    bool ok = false;
    try {
        if (existe)
            ok = dm.ComandoExec(QStringLiteral(" update Historico set    Ano              = ? , Mes              = ? "
                                               " , Salario          = ?  where Matricula    = ? "
                                               " and Dt_Atualizacao = ? "),
                                {data.year(), data.month(), salario, matricula, data});
        else
            ok = dm.ComandoExec(QStringLiteral(" insert into Historico (Matricula, Dt_Atualizacao, Ano, Mes, Salario) "
                                               "values ( ? , ? , ? , ? , ? ) "),
                                {matricula, data, data.year(), data.month(), salario});
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok && AvisoHistorico())
        AvisoHistorico()(QStringLiteral("Erro ao atualizar histórico de salário!"));
    return ok;
}

int RecuperaMesesSalariosDevidos(TfdmKelvaran &dm, const QString &pMatricula, const QString &pAnoAviso,
                                 const QString &pMesAviso, const QString &pAnoRescisao, const QString &pMesRescisao)
{
    // months counted as year x 12 + month, so "02" and "2" are the same month
    // and a termination month not after the notice ends the count at once
    const int aviso = InteiroRef(pAnoAviso) * 12 + InteiroRef(pMesAviso) - 1;
    const int rescisao = InteiroRef(pAnoRescisao) * 12 + InteiroRef(pMesRescisao) - 1;
    int meses = 0;
    for (int m = aviso; m < rescisao; ++m)
        if (ChecaPagamentoSalario(dm, pMatricula, QString::number(m / 12), QString::number(m % 12 + 1)) ==
            SEM_PAGAMENTO_SALARIO)
            ++meses;
    return meses;
}

bool EliminaRescisao(TfdmKelvaran &dm, const QString &AMatricula)
{
    dm.ComandoExec(QStringLiteral(" delete from Rescisao   where Matricula = ? "), {InteiroRef(AMatricula)});
    return true;
}

QDate DataRescisaoContrato(TfdmKelvaran &dm, const QString &Matricula, const QDate &dtDemissao)
{
    TConsultaBanco q =
        dm.Executa(QStringLiteral(" select Dt_Rescisao from Rescisao where Matricula = ? "), {InteiroRef(Matricula)});
    if (q.next())
        if (const QDate d = DataDeValor(q.value(0)); d.isValid())
            return d;
    return dtDemissao;
}

QString PrefixoEmpregado(const QString &matricula, const QString &nome)
{
    const QString n = nome.trimmed();
    return QStringLiteral("Empregado ") + matricula.trimmed() +
           (n.isEmpty() ? QString() : QStringLiteral(" (") + n + QLatin1Char(')')) + QStringLiteral(": ");
}
