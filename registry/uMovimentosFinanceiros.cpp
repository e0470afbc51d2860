#include "uMovimentosFinanceiros.h"
#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFerias.h"

#include <QVariant>

namespace {
const QString SQL_MAX_NUMERO = QStringLiteral(" select max(Numero) from Reg_Finc   where Data = ? ");

QVariant textoOuNulo(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}
} // namespace

QList<QDate> DatasRepeticao(const QDate &data, int meses)
{
    QList<QDate> r;
    for (int i = 1; i <= meses; ++i)
        r << data.addMonths(i); // Qt keeps the day or takes the month's last one
    return r;
}

QString RecusaDebitoFerias(TfdmKelvaran &dm, int matricula, const QString &categoria, const QDate &data)
{
    if (categoria != QLatin1String("D") || !data.isValid())
        return QString();
    const QString periodo = RecuperaPeriodoFerias(dm, QString::number(matricula), QString::number(data.year()),
                                                  QString::number(data.month()));
    if (periodo.isEmpty())
        return QString();
    const QString ini = periodo.section(QLatin1Char(';'), 0, 0), fim = periodo.section(QLatin1Char(';'), 1, 1);
    const QDate dIni = LeData(ini), dFim = LeData(fim);
    if (dIni.isValid() && dFim.isValid() && dIni <= data && data <= dFim)
        return QStringLiteral("Lançamento a débito não permitido em período de férias: ") + QLatin1Char('\n') + ini
               + QStringLiteral(" a ") + fim;
    return QString();
}

namespace {
// A movement written beside the register's own row, told to the data module.
void registra(TfdmKelvaran &dm, TRegistroGravado::TOperacao operacao, int matricula, const QDate &data)
{
    dm.RegistroGravado(QStringLiteral("Reg_Finc"), operacao, matricula, data);
}
} // namespace

int InsereMovimento(TfdmKelvaran &dm, const TMovimento &m)
{
    ExigeFinito(m.Valor, QStringLiteral("Valor"));
    const int numero = dm.ReservaProximoNumero(SQL_MAX_NUMERO, {m.Data});
    dm.ComandoExec(QStringLiteral(" insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, Descricao, "
                                  "Ic_INSS, Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, ?, ?, ?, ?, ?) "),
                   {m.Data, numero, m.Matricula, Arredonda(m.Valor, 2), textoOuNulo(m.Categoria),
                    textoOuNulo(m.Descricao), textoOuNulo(m.IcINSS), textoOuNulo(m.IcIRRF), textoOuNulo(m.IcFGTS)});
    registra(dm, TRegistroGravado::TOperacao::Inclusao, m.Matricula, m.Data);
    return numero;
}

void RepeteMovimento(TfdmKelvaran &dm, const TMovimento &m, const QList<QDate> &datas)
{
    try {
        for (const QDate &d : datas) {
            TMovimento copia = m;
            copia.Data = d;
            InsereMovimento(dm, copia);
        }
    } catch (const EBancoDados &e) {
        // a key another workstation took first: the saving transaction runs again
        if (e.Tipo() == EBancoDados::TTipo::Duplicado || e.Tipo() == EBancoDados::TTipo::Ocupado)
            throw;
        throw EKelvaran(QStringLiteral("Erro ao repetir movimento!"));
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao repetir movimento!"));
    }
}

bool LeMovimento(TfdmKelvaran &dm, const QDate &data, int numero, TMovimento &m)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Matricula, Valor, Categoria, Descricao, Ic_INSS, Ic_IRRF, "
                                            "Ic_FGTS from Reg_Finc where Data = ? and Numero = ? "),
                             {data, numero});
    if (!q.next())
        return false;
    m.Data = data;
    m.Numero = numero;
    m.Matricula = q.value(0).toInt();
    m.Valor = q.value(1).toDouble();
    m.Categoria = q.value(2).toString().trimmed();
    m.Descricao = q.value(3).toString();
    m.IcINSS = q.value(4).toString().trimmed();
    m.IcIRRF = q.value(5).toString().trimmed();
    m.IcFGTS = q.value(6).toString().trimmed();
    return true;
}

TMovimento TransfereMovimento(TfdmKelvaran &dm, const QDate &data, int numero, const QDate &novaData)
{
    TMovimento m;
    if (!LeMovimento(dm, data, numero, m))
        throw EKelvaran(QStringLiteral("Não existe movimento selecionado!"));
    const QString recusa = RecusaDebitoFerias(dm, m.Matricula, m.Categoria, novaData);
    if (!recusa.isEmpty())
        throw EKelvaran(recusa);
    try {
        dm.EmTransacao(
            [&] {
                // the new number is taken before the row leaves its day, so a
                // move to the same day gets the next free number
                TMovimento novo = m;
                novo.Data = novaData;
                const int n = dm.ReservaProximoNumero(SQL_MAX_NUMERO, {novaData});
                dm.ComandoExec(QStringLiteral(" delete from Reg_Finc   where Data   = ?    and Numero = ? "),
                               {data, numero});
                dm.ComandoExec(QStringLiteral(" insert into Reg_Finc (Data, Numero, Matricula, Valor, Categoria, "
                                              "Descricao, Ic_INSS, Ic_IRRF, Ic_FGTS) values (?, ?, ?, ?, ?, ?, ?, ?, ?) "),
                               {novaData, n, m.Matricula, Arredonda(m.Valor, 2), textoOuNulo(m.Categoria),
                                textoOuNulo(m.Descricao), textoOuNulo(m.IcINSS), textoOuNulo(m.IcIRRF),
                                textoOuNulo(m.IcFGTS)});
                registra(dm, TRegistroGravado::TOperacao::Exclusao, m.Matricula, data);
                registra(dm, TRegistroGravado::TOperacao::Inclusao, m.Matricula, novaData);
                m.Numero = n;
            },
            true);
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao transferir o movimento!"));
    }
    m.Data = novaData;
    return m;
}

// ---- double pay -------------------------------------------------------------

QString DescricaoDobra(bool feriado)
{
    return feriado ? QStringLiteral("Salário: dobra de feriado") : QStringLiteral("Salário: dobra de repouso remunerado");
}

double ValorDiaDobra(TfdmKelvaran &dm, int matricula, const QDate &data)
{
    const double salario = RecuperaSalario(dm, QString::number(matricula), DataTexto(data));
    return Arredonda(DivideCalculo(salario, 30, QStringLiteral("valor do dia")), 2);
}

bool CriaMovimentoDobra(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &descricao, double valor)
{
    bool criado = false;
    try {
        dm.EmTransacao(
            [&] {
                criado = false;
                // asked inside the transaction: two workstations cannot both create it
                if (!dm.ComandoSelect(QStringLiteral(" select Data from Reg_Finc   where Data      = ?    and "
                                                     "Matricula = ?    and Descricao = ? "),
                                      {data, matricula, descricao})
                         .isEmpty())
                    return;
                TMovimento m;
                m.Data = data;
                m.Matricula = matricula;
                m.Valor = valor;
                m.Categoria = QStringLiteral("C");
                m.Descricao = descricao;
                m.IcINSS = m.IcIRRF = m.IcFGTS = QStringLiteral("S");
                InsereMovimento(dm, m);
                criado = true;
            },
            true);
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao criar o registro!"));
    }
    return criado;
}

int ExcluiMovimentoDobra(TfdmKelvaran &dm, int matricula, const QDate &data, const QString &descricao)
{
    int linhas = 0;
    try {
        dm.EmTransacao([&] {
            const QString onde = QStringLiteral(" from Reg_Finc   where Data      = ?    and Matricula = ?  "
                                                "  and Descricao = ? ");
            linhas = int(dm.ComandoSelectDbl(QStringLiteral(" select count(*)") + onde, {data, matricula, descricao}));
            if (linhas > 0) {
                dm.ComandoExec(QStringLiteral(" delete") + onde, {data, matricula, descricao});
                registra(dm, TRegistroGravado::TOperacao::Exclusao, matricula, data);
            }
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao excluir o registro!"));
    }
    return linhas;
}
