#include "uEmpregadoGravacao.h"
#include "data/kvConsulta.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasHorarios.h"

#include <QRegularExpression>
#include <algorithm>
#include <QVariant>

const QStringList &DiasJornada()
{
    static const QStringList d = {QStringLiteral("Segunda"), QStringLiteral("Terça"),  QStringLiteral("Quarta"),
                                  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),  QStringLiteral("Sábado"),
                                  QStringLiteral("Domingo")};
    return d;
}

QString TJornadaSemanal::Horario(int dia) const
{
    const auto &h = Horarios[dia];
    return h[0] + QLatin1Char(';') + h[1] + QLatin1Char(';') + h[2] + QLatin1Char(';') + h[3];
}

double CargaJornadaSemanal(const TJornadaSemanal &j)
{
    double carga = 0;
    // Sunday first, then Monday to Saturday
    for (int dia : {6, 0, 1, 2, 3, 4, 5})
        for (int p = 0; p < 4; p += 2)
            carga += MinutosEntreHorarios(j.Hora(dia, p), j.Hora(dia, p + 1));
    return carga;
}

QString TextoCarga(double carga)
{
    return QString::number(carga, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

TJornadaSemanal CarregaJornadaSemanal(TfdmKelvaran &dm, int matricula)
{
    TJornadaSemanal j;
    TConsultaBanco q = dm.Executa(QStringLiteral("select Dia_Semana, Horario from Jornada where Matricula = ?"), {matricula});
    while (q.next()) {
        const int dia = DiasJornada().indexOf(q.value(0).toString().trimmed());
        if (dia < 0)
            continue;
        const QString horario = q.value(1).toString();
        for (int p = 0; p < 4; ++p)
            j.Hora(dia, p) = PegaCampo(horario, p + 1, QLatin1Char(';'));
    }
    return j;
}

TJornadaLida::TJornadaLida(TfdmKelvaran &dm, int matricula) : prvDm(dm), prvMatricula(matricula)
{
    prvLinhas = std::make_unique<TEditBuffer>(&dm, QStringLiteral("JornadaLida"), QStringLiteral("Jornada"),
                                              QStringLiteral("select Matricula, Dia_Semana, Horario from Jornada"),
                                              QStringList{QStringLiteral("Matricula"), QStringLiteral("Dia_Semana")});
    prvLinhas->DefineNomeLinha(QStringLiteral("Dia_Semana"), QStringLiteral("%1"));
    prvLinhas->DefineErroLinha(QStringLiteral("Erro ao registrar %1!"));
    prvLinhas->DefineCampoComposto(QStringLiteral("Horario"), QLatin1Char(';'),
                                   {QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"),
                                    QStringLiteral("Saída 2")});
    prvLinhas->AbreFiltro(QStringLiteral("Matricula = ?"), {matricula});
}

TJornadaLida::~TJornadaLida() = default;

TJornadaSemanal TJornadaLida::Jornada() const
{
    TJornadaSemanal j;
    TEditBuffer &l = *prvLinhas;
    for (int i = 0; i < l.RecordCount(); ++i) {
        l.SetRecNo(i);
        const int dia = DiasJornada().indexOf(l.AsString(QStringLiteral("Dia_Semana")).trimmed());
        if (dia < 0)
            continue;
        const QString horario = l.AsString(QStringLiteral("Horario"));
        for (int p = 0; p < 4; ++p)
            j.Hora(dia, p) = PegaCampo(horario, p + 1, QLatin1Char(';'));
    }
    return j;
}

void TJornadaLida::grava(const QList<QPair<QString, QString>> &linhas, bool apagaOutras, std::optional<double> carga)
{
    if (carga)
        ExigeFinito(*carga, QStringLiteral("carga horária semanal"));
    TEditBuffer &l = *prvLinhas;
    // the rows read that the new schedule has no weekday for
    if (apagaOutras)
        for (int i = l.RecordCount() - 1; i >= 0; --i) {
            l.SetRecNo(i);
            const QString dia = l.AsString(QStringLiteral("Dia_Semana")).trimmed();
            if (std::none_of(linhas.begin(), linhas.end(), [&](const auto &x) { return x.first == dia; }))
                l.Delete();
        }
    for (const auto &[dia, horario] : linhas) {
        if (l.Locate(QStringLiteral("Dia_Semana"), dia)) {
            l.Edit();
        } else {
            l.Append();
            l.SetFieldValue(QStringLiteral("Matricula"), prvMatricula);
            l.SetFieldValue(QStringLiteral("Dia_Semana"), dia);
        }
        // (a weekday set as it was read is no change, and is not written)
        l.SetFieldValue(QStringLiteral("Horario"), horario);
        l.Post();
    }
    l.AoAplicar = [this, carga] {
        // the load of the schedule as now stored: another workstation's
        // weekday kept beside this save's own
        const double semanal = carga ? *carga : CargaJornadaSemanal(CarregaJornadaSemanal(prvDm, prvMatricula));
        if (!carga && semanal > 44)
            throw EKelvaran(QStringLiteral("Com a jornada gravada em outra tela ou estação, a carga horária passaria de "
                                           "44 horas semanais (")
                            + TextoCarga(semanal) + QStringLiteral("): nada foi gravado. Verifique."));
        try {
            prvDm.ComandoExec(QStringLiteral(" update EMPREGAD     set CARGA_HORARIA_SEMANAL = ?  where MATRICULA = ?"),
                              {Arredonda(semanal, 4), prvMatricula});
        } catch (const std::exception &) {
            RelancaComo(QStringLiteral("Erro ao atualizar o registro do empregado!"));
        }
    };
    try {
        l.ApplyUpdates();
    } catch (...) {
        l.AoAplicar = nullptr;
        throw;
    }
    l.AoAplicar = nullptr;
}

void TJornadaLida::GravaSemanal(const TJornadaSemanal &j)
{
    QList<QPair<QString, QString>> linhas;
    for (int d = 0; d < 7; ++d)
        linhas.append({DiasJornada().at(d), j.Horario(d)});
    grava(linhas, false, std::nullopt);
}

void TJornadaLida::Grava1236(const QString &entrada, const QString &saida, double carga)
{
    grava({{QStringLiteral("Domingo"), entrada + QLatin1Char(';') + saida + QStringLiteral(";00:00;00:00")}}, true, carga);
}

void TJornadaLida::Exclui()
{
    try {
        prvLinhas->ExcluiLidas();
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            throw;
        RelancaComo(QStringLiteral("Erro ao eliminar a jornada!"));
    }
}

void GravaJornadaSemanal(TfdmKelvaran &dm, int matricula, const TJornadaSemanal &j)
{
    TJornadaLida(dm, matricula).GravaSemanal(j);
}

void GravaJornada1236(TfdmKelvaran &dm, int matricula, const QString &entrada, const QString &saida, double carga)
{
    TJornadaLida(dm, matricula).Grava1236(entrada, saida, carga);
}

void ExcluiJornada(TfdmKelvaran &dm, int matricula)
{
    TJornadaLida(dm, matricula).Exclui();
}

// ---- trial-contract extension ---------------------------------------------

bool LeProrrogacao(const QString &texto, int prazoContrato, int &dias)
{
    static const QRegularExpression inteiro(QStringLiteral("^\\s*(\\d{1,3})\\s*$"));
    const QRegularExpressionMatch m = inteiro.match(texto);
    if (!m.hasMatch())
        return false;
    const int d = m.captured(1).toInt();
    if (d < 0 || prazoContrato + d > PRAZO_MAXIMO_EXPERIENCIA)
        return false;
    dias = d;
    return true;
}

QDate FimPrazo(const QDate &admissao, int dias)
{
    return admissao.isValid() ? admissao.addDays(dias - 1) : QDate();
}

void GravaProrrogacao(TfdmKelvaran &dm, int matricula, int prazoContrato, int prorrogacao, const QDate &fimContrato,
                      const QDate &fimProrrogacao)
{
    const QString erro = QStringLiteral("Erro ao registrar a prorrogação!");
    if (prorrogacao < 0 || prazoContrato < 0 || prazoContrato + prorrogacao > PRAZO_MAXIMO_EXPERIENCIA)
        throw EKelvaran(erro);
    const QVariant nulo(QMetaType(QMetaType::QDate));
    try {
        dm.EmTransacao([&] {
            dm.ComandoExec(QStringLiteral(" update EMPREGAD     set PRAZO_PRORROGACAO  = ?      , DT_FIM_CONTR       = ? "
                                          "     , DT_FIM_PRORROGACAO = ?  where MATRICULA          = ?"),
                           {prorrogacao, fimContrato.isValid() ? QVariant(fimContrato) : nulo,
                            prorrogacao > 0 && fimProrrogacao.isValid() ? QVariant(fimProrrogacao) : nulo, matricula});
        });
    } catch (const std::exception &) {
        RelancaComo(erro);
    }
}

// ---- bank account ------------------------------------------------------------

QString TipoConta(const QString &texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QStringLiteral("conta corrente"))
        return QStringLiteral("cc");
    if (t == QStringLiteral("conta poupança"))
        return QStringLiteral("cp");
    return QString();
}

QString ValorContaCorrente(const QString &banco, const QString &agencia, const QString &conta, const QString &tipo)
{
    return banco.trimmed() + QLatin1Char(';') + agencia.trimmed() + QLatin1Char(';') + conta.trimmed() +
           QLatin1Char(';') + TipoConta(tipo);
}

TContaLida::TContaLida(TfdmKelvaran &dm, int matricula)
{
    prvConta = std::make_unique<TEditBuffer>(&dm, QStringLiteral("ContaLida"), QStringLiteral("Empregad"),
                                             QStringLiteral("select Matricula, Conta_Corrente from Empregad"),
                                             QStringList{QStringLiteral("Matricula")});
    prvConta->DefineCampoComposto(QStringLiteral("Conta_Corrente"), QLatin1Char(';'),
                                  {QStringLiteral("Banco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                                   QStringLiteral("Tipo")});
    prvConta->AbreFiltro(QStringLiteral("Matricula = ?"), {matricula});
    if (prvConta->IsEmpty())
        throw EKelvaran(QStringLiteral("Empregado não encontrado!"));
}

TContaLida::~TContaLida() = default;

QString TContaLida::Valor() const
{
    return prvConta->AsString(QStringLiteral("Conta_Corrente"));
}

void TContaLida::Grava(const QString &valor)
{
    TEditBuffer &c = *prvConta;
    c.Edit();
    c.SetFieldValue(QStringLiteral("Conta_Corrente"), valor.left(80));
    c.Post();
    try {
        c.ApplyUpdates();
    } catch (const EBancoDados &e) {
        if (e.Tipo() == EBancoDados::TTipo::Alterado)
            throw;
        RelancaComo(QStringLiteral("Erro ao registrar a conta bancária!"));
    }
}

void GravaContaCorrente(TfdmKelvaran &dm, int matricula, const QString &valor)
{
    TContaLida(dm, matricula).Grava(valor);
}
