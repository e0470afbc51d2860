#include "taxes/uSefipMontagem.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasRecolhimento.h"

#include <algorithm>

namespace {

QString texto(const TConsultaBanco &q, int i)
{
    return TextoDeValor(q.value(i));
}

} // namespace

std::optional<TEmpregadorArquivo> CarregaEmpregadorArquivo(TfdmKelvaran &dm, int codigo)
{
    TConsultaBanco q = dm.Executa(QStringLiteral("select Nome, Logradouro, Bairro, Cidade, Estado, CEP, Telefone, Email, "
                                            "DDD, CEI from Empregdr where Codigo = ?"),
                             {codigo});
    if (!q.next())
        return std::nullopt;
    TEmpregadorArquivo e;
    e.Codigo = codigo;
    e.Nome = texto(q, 0);
    e.Logradouro = texto(q, 1);
    e.Bairro = texto(q, 2);
    e.Cidade = texto(q, 3);
    e.Estado = texto(q, 4);
    e.CEP = texto(q, 5);
    e.Telefone = texto(q, 6);
    e.Email = texto(q, 7);
    e.DDD = texto(q, 8);
    e.CEI = texto(q, 9);
    return e;
}

QList<TEmpregadoArquivo> CarregaEmpregadosSEFIP(TfdmKelvaran &dm, int codigo, int ano, int mes)
{
    const QDate fim = UltimoDiaMes(QDate(ano, mes, 1));
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select Matricula, Dt_FGTS, Dt_Demissao, PIS_PASEP, NIT, Dt_Admissao, Nome, CTPS, Logradouro, "
                       "Bairro, Cidade, Estado, CEP, Dt_Nascimento from Empregad "
                       "where Codigo = ? order by Matricula, Dt_Admissao"),
        {codigo});
    QList<TEmpregadoArquivo> lista;
    while (q.next()) {
        TEmpregadoArquivo e;
        e.Matricula = q.value(0).toInt();
        e.DtAdmissao = DataDeValor(q.value(5));
        e.Nome = texto(q, 6);
        try {
            e.DtFGTS = InicioFGTS(q.value(1), e.DtAdmissao);
        } catch (const EKelvaran &erro) {
            throw EKelvaran(PrefixoEmpregado(QString::number(e.Matricula), e.Nome) + erro.Mensagem());
        }
        if (!e.DtFGTS.isValid() || e.DtFGTS > fim)
            continue;
        e.DtDemissao = DataDeValor(q.value(2));
        e.PIS = texto(q, 3).trimmed().isEmpty() ? texto(q, 4) : texto(q, 3);
        e.CTPS = texto(q, 7);
        e.Logradouro = texto(q, 8).left(40);
        e.Bairro = texto(q, 9);
        e.Cidade = texto(q, 10);
        e.Estado = texto(q, 11);
        e.CEP = texto(q, 12);
        e.DtNascimento = DataDeValor(q.value(13));
        lista.append(e);
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TEmpregadoArquivo &a, const TEmpregadoArquivo &b) { return a.PIS < b.PIS; });
    return lista;
}

TArquivoSEFIP::TArquivoSEFIP(TfdmKelvaran &dm, const TEmpregadorArquivo &empregador,
                             const TResponsavelConectividade &responsavel, const sefip::TRecolhimento &recolhimento)
    : prvDm(dm), prvEmpregador(empregador), prvResponsavel(responsavel), prvRecolhimento(recolhimento)
{
    prvPrimeiroDia = QDate(recolhimento.Ano, recolhimento.Mes, 1);
    if (!prvPrimeiroDia.isValid())
        throw EKelvaran(QStringLiteral("Mês inválido!"));
    prvUltimoDia = UltimoDiaMes(prvPrimeiroDia);
}

bool TArquivoSEFIP::EmpregadoNaCompetencia(const TEmpregadoArquivo &e) const
{
    if (!e.DtFGTS.isValid() || e.DtFGTS > prvUltimoDia)
        return false;
    return !e.DtDemissao.isValid() || e.DtDemissao >= prvPrimeiroDia;
}

void TArquivoSEFIP::CalculaRemuneracao(int matricula, double &remuneracaoFGTS, double &decimo)
{
    const TFGTSMes f = FGTSDoMes(prvDm, matricula, prvRecolhimento.Ano, prvRecolhimento.Mes);
    remuneracaoFGTS = f.Remuneracao;
    decimo = f.Decimo;
}

double TArquivoSEFIP::BaseDecimoRescisao(int matricula)
{
    // 34: the collection row of the termination's 13th salary
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select s.Vr_Base_INSS from Simples s "
                                               "join Rescisao r on r.Matricula = s.Matricula "
                                               "where s.Matricula = ? and s.Ano = ? and s.Mes = ? "
                                               "and s.Id_Referencia = 34 and r.Dt_Rescisao >= ? "
                                               "and r.Dt_Rescisao <= ?"),
                                {matricula, prvRecolhimento.Ano, prvRecolhimento.Mes, prvPrimeiroDia, prvUltimoDia});
    return q.next() ? NumeroDeValor(q.value(0)) : 0.0;
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::VerificaRescisao(int matricula)
{
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Motivo, Dt_Rescisao from Rescisao where Matricula = ? "
                                               "and Dt_Rescisao >= ? and Dt_Rescisao <= ?"),
                                {matricula, prvPrimeiroDia, prvUltimoDia});
    if (!q.next())
        return std::nullopt;
    const QString codigo = sefip::CodigoMovimentoRescisao(texto(q, 0));
    if (codigo.isEmpty())
        return std::nullopt;
    return TMovimentacaoSEFIP{codigo, DataDeValor(q.value(1))};
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::inicio(const char *tabela, int matricula, bool auxilio)
{
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Dt_Inicio from %1 where Matricula = ? and Ano_Ini = ? "
                                               "and Mes_Ini = ? order by Dt_Inicio")
                                    .arg(QLatin1String(tabela)),
                                {matricula, prvRecolhimento.Ano, prvRecolhimento.Mes});
    if (!q.next())
        return std::nullopt;
    const QDate inicio = DataDeValor(q.value(0));
    if (!inicio.isValid())
        return std::nullopt;
    QString codigo = QStringLiteral("Q1");
    if (auxilio)
        codigo = VerificaAuxilioDoenca(prvDm, QString::number(matricula), prvPrimeiroDia, prvUltimoDia,
                                       QStringLiteral("N")) < 16
                     ? QStringLiteral("P3")
                     : QStringLiteral("P1");
    return TMovimentacaoSEFIP{codigo, inicio.addDays(-1)};
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::retorno(const char *tabela, int matricula, const char *codigo)
{
    TConsultaBanco q = prvDm.Executa(QStringLiteral("select Dt_Fim from %1 where Matricula = ? and Ano_Fim = ? "
                                               "and Mes_Fim = ? order by Dt_Inicio")
                                    .arg(QLatin1String(tabela)),
                                {matricula, prvRecolhimento.Ano, prvRecolhimento.Mes});
    if (!q.next())
        return std::nullopt;
    const QDate fim = DataDeValor(q.value(0));
    if (!fim.isValid())
        return std::nullopt;
    return TMovimentacaoSEFIP{QLatin1String(codigo), fim};
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::VerificaInicioAuxilio(int matricula)
{
    return inicio("A_Doenca", matricula, true);
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::VerificaRetornoAuxilio(int matricula)
{
    return retorno("A_Doenca", matricula, "Z5");
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::VerificaInicioLicenca(int matricula)
{
    return inicio("Lic_Mat", matricula, false);
}

std::optional<TMovimentacaoSEFIP> TArquivoSEFIP::VerificaRetornoLicenca(int matricula)
{
    return retorno("Lic_Mat", matricula, "Z1");
}

QStringList TArquivoSEFIP::MontaArquivo(const QList<TEmpregadoArquivo> &empregados)
{
    prvRegistro00 = prvRegistro10 = prvRegistro30 = prvRegistro90 = false;
    QStringList linhas;
    const QString &cei = prvEmpregador.CEI;

    // first pass: header, employer and the changed addresses
    for (const TEmpregadoArquivo &e : empregados) {
        if (!EmpregadoNaCompetencia(e))
            continue;
        if (!prvRegistro00) {
            linhas << sefip::MontaRegistro00(prvResponsavel, prvRecolhimento);
            prvRegistro00 = true;
        }
        if (!prvRegistro10) {
            linhas << sefip::MontaRegistro10(prvEmpregador, prvRecolhimento.Ano, prvRecolhimento.Mes);
            prvRegistro10 = true;
        }
        if (e.AlteracaoEndereco)
            linhas << sefip::MontaRegistro14(cei, e);
    }

    // second pass: each employee's amounts and movements
    for (const TEmpregadoArquivo &e : empregados) {
        if (!EmpregadoNaCompetencia(e))
            continue;
        double remuneracao = 0, decimo = 0;
        CalculaRemuneracao(e.Matricula, remuneracao, decimo);
        linhas << sefip::MontaRegistro30(cei, e, remuneracao, decimo, BaseDecimoRescisao(e.Matricula));
        prvRegistro30 = true;
        for (const auto &verifica :
             {&TArquivoSEFIP::VerificaRescisao, &TArquivoSEFIP::VerificaInicioAuxilio,
              &TArquivoSEFIP::VerificaRetornoAuxilio, &TArquivoSEFIP::VerificaInicioLicenca,
              &TArquivoSEFIP::VerificaRetornoLicenca})
            if (const auto m = (this->*verifica)(e.Matricula))
                linhas << sefip::MontaRegistro32(cei, e, m->Codigo, m->Data);
    }

    if (prvRegistro00 && prvRegistro10 && prvRegistro30) {
        linhas << sefip::MontaRegistro90();
        prvRegistro90 = true;
    }
    if (!prvRegistro90)
        linhas.clear();
    return linhas;
}
