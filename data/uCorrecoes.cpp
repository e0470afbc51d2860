#include "data/uCorrecoes.h"
#include "data/kvConsulta.h"
#include "data/uAtualizaTabelas.h"
#include "data/uImportaReferencia.h"

#include "data/kvSql.h"
#include "data/uSchema.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>

namespace {

QString juntaPresentes(TfdmKelvaran &dm, const QString &tabela, const QStringList &campos)
{
    const QStringList existentes = dm.ColunasTabela(tabela);
    QStringList r;
    for (const QString &c : campos)
        if (existentes.contains(c, Qt::CaseInsensitive))
            r << c;
    return r.join(QLatin1Char(';'));
}

bool identificador(const QString &nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(nome).hasMatch();
}

// Sets the listed columns (those the table has) to 0 where null, in one pass
// over the table: only rows holding a null are written.
bool normaliza(TfdmKelvaran &dm, const QString &tabela, const QString &campos)
{
    const QString presentes = juntaPresentes(dm, tabela, campos.split(QLatin1Char(';')));
    if (presentes.isEmpty())
        return true;
    QStringList atribuicoes, nulos;
    for (const QString &c : presentes.split(QLatin1Char(';'))) {
        if (!identificador(tabela) || !identificador(c))
            throw EKelvaran(QStringLiteral("Nome inválido: %1.%2").arg(tabela, c));
        atribuicoes << c + QStringLiteral(" = coalesce(") + c + QStringLiteral(", 0)");
        nulos << c + QStringLiteral(" is null");
    }
    dm.EmTransacao([&] {
        dm.Executa(QStringLiteral(" update ") + tabela + QStringLiteral(" set ") + atribuicoes.join(QStringLiteral(", "))
                   + QStringLiteral(" where ") + nulos.join(QStringLiteral(" or ")));
    });
    return true;
}

bool numerico(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The numeric columns of a table from position `desde` (0 = the first) on,
// as the table's own field list gives them.
QString numericasDesde(TfdmKelvaran &dm, const QString &tabela, int desde)
{
    const QSqlRecord rec = dm.Banco().record(tabela);
    QStringList r;
    for (int i = desde; i < rec.count(); ++i)
        if (numerico(rec.field(i)))
            r << rec.fieldName(i);
    return r.join(QLatin1Char(';'));
}

bool existe(TfdmKelvaran &dm, const QString &tabela)
{
    return dm.TabelaExiste(tabela);
}

// A statement that raises its own message when it fails.
void executaComMensagem(TfdmKelvaran &dm, const QString &sql, const QString &mensagem)
{
    try {
        dm.Executa(sql);
    } catch (const std::exception &) {
        RelancaComo(mensagem);
    }
}

double num(const TConsultaBanco &q, const char *campo)
{
    return NumeroDeValor(q.value(QString::fromLatin1(campo)));
}

} // namespace

// ---- null normalisation ----------------------------------------------------------

bool EstruturaTabela_Empregdr(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Empregdr"), QStringLiteral("Id_Municipio"));
}

bool EstruturaTabela_Empregad(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    normaliza(dm, QStringLiteral("Empregad"),
              QStringLiteral("Codigo;Dep_IR;Salario;Aliq_ValeTrans;Aliq_Alimentac;Aliq_Moradia;Prazo_Contrato;"
                             "Pensao_Alim;Carga_Horaria_Semanal;Prazo_Prorrogacao;Cotas_SF"));
    dm.EmTransacao([&] {
        executaComMensagem(dm, QStringLiteral(" update Empregad set         Id_Municipio = 0   where Id_Municipio is null "),
                           QStringLiteral("Erro ao atualizar município do empregado!"));
        executaComMensagem(dm,
                           QStringLiteral(" update Empregad set         Id_Pais_Nascimento = 105   where Id_Pais_Nascimento is null "),
                           QStringLiteral("Erro ao atualizar país de nascimento do empregado!"));
        executaComMensagem(
            dm, QStringLiteral(" update Empregad set         Id_Pais_Nacionalidade = 105   where Id_Pais_Nacionalidade is null "),
            QStringLiteral("Erro ao atualizar país de nacionalidade do empregado!"));
    });
    return true;
}

bool EstruturaTabela_Pagm_Fer(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Pagm_Fer"), numericasDesde(dm, QStringLiteral("Pagm_Fer"), 3));
}

bool EstruturaTabela_Reg_Finc(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Reg_Finc"), QStringLiteral("Valor"));
}

bool EstruturaTabela_Pagm_Sal(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(
        dm, QStringLiteral("Pagm_Sal"),
        QStringLiteral("Salario;Bonificacoes;Aliq_INSS_Emp;Aliq_INSS_Pat;Vlr_INSS_Emp;Vlr_INSS_Pat;Imposto_Renda;"
                       "Contrib_Sindic;Vale_Transp;Alimentacao;Moradia;Faltas;Descontos;Rep_INSS_Salarios;"
                       "Rep_INSS_Ferias;Qt_Dias_Salario;Qt_Faltas;Qt_Hora_Extra_Diurna;Hora_Extra_Diurna;"
                       "DSR_Hora_Extra_Diurna;Qt_Hora_Extra_Noturna;Hora_Extra_Noturna;DSR_Hora_Extra_Noturna;"
                       "Base_INSS;Base_IRRF;Base_FGTS;Salario_Maternidade;Base_INSS_Pat;Qt_Hora_Ad_Noturno;"
                       "Vr_Ad_Noturno;DSR_Ad_Noturno;Cotas_SF;Vr_Salario_Familia"));
}

bool EstruturaTabela_Pg_13Sal(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Pg_13Sal"),
                     QStringLiteral("Mes_Parcela_1;Mes_Parcela_2;Vlr_Parcela_1;Vlr_Parcela_2;Imposto_Renda;"
                                    "Aliq_INSS_Emp;Aliq_INSS_Pat;Vlr_INSS_Emp;Vlr_INSS_Pat;Reposicao_INSS;"
                                    "Qt_Hora_Extra_Diurna;Hora_Extra_Diurna;DSR_Hora_Extra_Diurna;"
                                    "Qt_Hora_Extra_Noturna;Hora_Extra_Noturna;DSR_Hora_Extra_Noturna;"
                                    "Qt_Hora_Ad_Noturno;Vr_Ad_Noturno;DSR_Ad_Noturno"));
}

bool EstruturaTabela_Val_Tran(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Val_Tran"), QStringLiteral("Valor;Quantidade"));
}

bool EstruturaTabela_Rescisao(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Rescisao"), numericasDesde(dm, QStringLiteral("Rescisao"), 1));
}

bool EstruturaTabela_Lic_Mat(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Lic_Mat"), QStringLiteral("Ano_Ini;Mes_Ini;Ano_Fim;Mes_Fim;Prazo"));
}

bool EstruturaTabela_A_Doenca(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("A_Doenca"), QStringLiteral("Ano_Ini;Mes_Ini;Ano_Fim;Mes_Fim"));
}

bool EstruturaTabela_Historico(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Historico"), QStringLiteral("Ano;Mes;Salario"));
}

bool EstruturaTabela_GPS(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("GPS"), QStringLiteral("Ano_Rec;Mes_Rec;Vlr_INSS_Pat;Vlr_INSS_Emp"));
}

bool EstruturaTabela_Recibos(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Recibos"), QStringLiteral("Credito;Debito"));
}

bool EstruturaTabela_IR_Faixas(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("IR_Faixas"),
                     QStringLiteral("Ano;Mes;Vr_Inicial;Vr_Final;Aliquota;Vr_Deducao;Vr_Dependente;Vr_Deducao_Simples"));
}

bool EstruturaTabela_INSS_Faixas(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("INSS_Faixas"),
                     QStringLiteral("Ano;Mes;Vr_Inicial;Vr_Final;Aliquota;Aliq_Patronal;Salario_Minimo"));
}

bool EstruturaTabela_Pagm_GPS(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Pagm_GPS"), QStringLiteral("Vr_INSS_Emp;Vr_INSS_Pat;Multa;Vr_Pago;Vr_Pat_IR"));
}

bool EstruturaTabela_Sal_Reg(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Sal_Reg"), QStringLiteral("Ano;Mes;Valor"));
}

bool EstruturaTabela_A_Previo(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("A_Previo"),
                     QStringLiteral("Qt_Dias_Aviso;Qt_Dias_Corridos;Qt_Dias_Ajustados;Tempo_Servico"));
}

bool EstruturaTabela_Hora_Extra(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Hora_Extra"),
                     QStringLiteral("Ano;Mes;Qt_Domingos_Mes;Qt_Feriados_Mes;Qt_Dias_Uteis_Mes;Salario_Hora;"
                                    "Pc_Adicional;Pc_Noturno;Qt_Horas;Qt_Horas_Noturnas;Vr_Horas;Vr_Reflexo_DSR"));
}

bool EstruturaTabela_SF_Faixas(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("SF_Faixas"), QStringLiteral("Ano;Mes;Vr_Inicial;Vr_Final;Vr_Salario_Familia"));
}

bool EstruturaTabela_Ad_Noturno(TfdmKelvaran &dm, const QString &, QString &status)
{
    status.clear();
    return normaliza(dm, QStringLiteral("Ad_Noturno"),
                     QStringLiteral("Qt_Domingos_Mes;Qt_Feriados_Mes;Qt_Dias_Uteis_Mes;Salario_Hora;Pc_Noturno;"
                                    "Qt_Horas;Qt_Horas_Noturnas;Vr_Adicional;Vr_Reflexo_DSR"));
}

bool EstruturaTabelas(TfdmKelvaran &dm, const QString &pasta)
{
    const QString p = pasta.isEmpty() ? glbPastaBaseDados : pasta;
    QString status;
#define KV_CHAMA_ESTRUTURA(T)                                                                                        \
    if (existe(dm, QStringLiteral(#T)))                                                                              \
        EstruturaTabela_##T(dm, p, status);
    KV_TABELAS_NORMALIZADAS(KV_CHAMA_ESTRUTURA)
#undef KV_CHAMA_ESTRUTURA
    return true;
}

bool EstruturaDados(TfdmKelvaran &dm)
{
    return EstruturaTabelas(dm, glbPastaBaseDados);
}

// ---- record of the repairs done ------------------------------------------------------

namespace {

// Firebird keeps the record in the database's description, after this text.
const QString NOTA_CORRECOES = QStringLiteral("kelvaran: correcoes ");

void exigeTransacao(TfdmKelvaran &dm)
{
    if (!dm.TransacaoAberta())
        throw EKelvaran(QStringLiteral("O registro das correções só pode ser gravado dentro da transação da correção."));
}

void gravaCorrecoes(TfdmKelvaran &dm, int feitas)
{
    if (dm.Motor() == TMotor::SQLite)
        dm.Executa(QStringLiteral("PRAGMA user_version = %1").arg(feitas));
    else if (feitas == 0)
        dm.Executa(QStringLiteral("COMMENT ON DATABASE IS NULL"));
    else
        dm.Executa(QStringLiteral("COMMENT ON DATABASE IS '%1%2'").arg(NOTA_CORRECOES).arg(feitas));
}

} // namespace

int CorrecoesFeitas(TfdmKelvaran &dm)
{
    if (dm.Motor() == TMotor::SQLite)
        return int(dm.ComandoSelectDbl(QStringLiteral("PRAGMA user_version")));
    const QString nota =
        dm.ComandoSelect(QStringLiteral("select cast(RDB$DESCRIPTION as varchar(80)) from RDB$DATABASE"));
    if (!nota.startsWith(NOTA_CORRECOES))
        return 0;
    bool ok = false;
    const int feitas = nota.mid(NOTA_CORRECOES.size()).trimmed().toInt(&ok);
    return ok ? feitas : 0;
}

bool CorrecaoFeita(TfdmKelvaran &dm, TCorrecao correcao)
{
    return (CorrecoesFeitas(dm) & int(correcao)) != 0;
}

void MarcaCorrecaoFeita(TfdmKelvaran &dm, TCorrecao correcao)
{
    exigeTransacao(dm);
    const int feitas = CorrecoesFeitas(dm);
    if ((feitas & int(correcao)) == 0)
        gravaCorrecoes(dm, feitas | int(correcao));
}

void EsqueceCorrecoes(TfdmKelvaran &dm)
{
    exigeTransacao(dm);
    if (CorrecoesFeitas(dm) != 0)
        gravaCorrecoes(dm, 0);
}

// ---- start-up fix-ups --------------------------------------------------------------

namespace {

struct TMotivoRescisao
{
    const char *Codigo;
    const char *Motivo;
    const char *Iniciativa;
};

const TMotivoRescisao MOTIVOS[] = {
    {"RA1", "04 Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", "Empregado"},
    {"SJ1", "07 Rescisão contratual a pedido do empregado", "Empregado"},
    {"JC2", "01 Despedida por justa causa, pelo empregador", "Empregador"},
    {"FT1", "10 Rescisão do contrato de trabalho por falecimento do empregado", "Empregador"},
    {"RA2", "03 Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", "Empregador"},
    {"SJ2", "02 Despedida sem justa causa, pelo empregador", "Empregador"},
    {"PD0", "06 Extinção normal do contrato de trabalho por prazo determinado", "Empregador"},
    {"CR0", "05 Rescisão por culpa recíproca", "Empregador"},
};

TCodAfastamentoAntigo &codAfastamentoAntigo()
{
    static TCodAfastamentoAntigo f;
    return f;
}

} // namespace

void DefineCodAfastamentoAntigo(TCodAfastamentoAntigo funcao)
{
    codAfastamentoAntigo() = std::move(funcao);
}

bool AtualizaRescisoes(TfdmKelvaran &dm)
{
    if (!codAfastamentoAntigo())
        throw EKelvaran(QStringLiteral("Regras de rescisão não carregadas!"));
    dm.EmTransacao([&] {
        QList<qlonglong> matriculas;
        {
            TConsultaBanco q = dm.Executa(
                QStringLiteral(" select Matricula from Rescisao   where coalesce(trim(Iniciativa), '') = '' "));
            while (q.next())
                matriculas << qRound64(NumeroDeValor(q.value(0)));
        }
        for (const qlonglong m : matriculas) {
            const QString codigo = codAfastamentoAntigo()(dm, QString::number(m));
            if (codigo.isEmpty())
                continue;
            QVariant motivo;
            QString iniciativa;
            for (const TMotivoRescisao &r : MOTIVOS)
                if (codigo == QLatin1String(r.Codigo)) {
                    motivo = QString::fromUtf8(r.Motivo);
                    iniciativa = QString::fromLatin1(r.Iniciativa);
                }
            if (iniciativa.isEmpty()) {
                // a code without an entry ("05", the old retirement reason):
                // its old reason text stays, the employee's initiative is
                // taken, and the filled initiative keeps the row from coming
                // back at the next start
                dm.Executa(QStringLiteral(" update Rescisao set         Co_Afastamento = ?      , Iniciativa     = ? "
                                          " where Matricula      = ? "),
                           {codigo, QStringLiteral("Empregado"), m});
                continue;
            }
            dm.Executa(QStringLiteral(" update Rescisao set         Motivo         = ?      , Co_Afastamento = ?"
                                      "      , Iniciativa     = ?  where Matricula      = ? "),
                       {AjustaTamanho(QStringLiteral("Rescisao"), QStringLiteral("Motivo"), motivo.toString()), codigo,
                        iniciativa, m});
        }
        MarcaCorrecaoFeita(dm, TCorrecao::Rescisoes);
    });
    return true;
}

bool AtualizaPagamentoFerias(TfdmKelvaran &dm)
{
    struct TLinha
    {
        QVariant Matricula, Ano, Mes;
        double Base_INSS, Base_IRRF;
    };
    dm.EmTransacao([&] {
        dm.Executa(QStringLiteral(" update Pagm_Fer set         Ic_Processamento = 1   where Ic_Processamento = 0 "));
        QList<TLinha> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(
                " select * from Pagm_Fer   where coalesce(Base_INSS, 0) = 0 or coalesce(Base_IRRF, 0) = 0"
                " or coalesce(Base_FGTS, 0) = 0   order by Matricula, Ano, Mes "));
            while (q.next()) {
                const double s = num(q, "Salario_Ferias") + num(q, "Adicional") + num(q, "Repouso")
                    + num(q, "Hora_Extra_Diurna") + num(q, "DSR_Hora_Extra_Diurna") + num(q, "Hora_Extra_Noturna")
                    + num(q, "DSR_Hora_Extra_Noturna") + num(q, "Vr_Ad_Noturno") + num(q, "DSR_Ad_Noturno");
                linhas.append({q.value(QStringLiteral("Matricula")), q.value(QStringLiteral("Ano")),
                               q.value(QStringLiteral("Mes")), Arredonda(s, 2),
                               Arredonda(s - num(q, "Vlr_INSS_Emp"), 2)});
            }
        }
        for (const TLinha &l : linhas)
            dm.Executa(QStringLiteral(" update Pagm_Fer set         Base_INSS = ?      , Base_FGTS = ?      , Base_IRRF = ?"
                                      "  where Matricula = ?    and Ano       = ?    and Mes       = ? "),
                       {l.Base_INSS, l.Base_INSS, l.Base_IRRF, l.Matricula, l.Ano, l.Mes});
        MarcaCorrecaoFeita(dm, TCorrecao::PagamentoFerias);
    });
    return true;
}

bool MigraPagamentoFerias(TfdmKelvaran &dm)
{
    if (!dm.TabelaExiste(QStringLiteral("Pagm_Fer")) || !dm.TabelaExiste(QStringLiteral("Ferias")))
        return true;
    const TTabelaEsquema *origem = TabelaEsquema(QStringLiteral("Pagm_Fer"));
    if (!origem)
        return true;
    // the columns from Dt_Ini_Ferias to Vr_Adicional_Abono, where both
    // tables have them
    const QStringList deOrigem = dm.ColunasTabela(QStringLiteral("Pagm_Fer"));
    const QStringList deDestino = dm.ColunasTabela(QStringLiteral("Ferias"));
    QList<const TColunaEsquema *> colunas;
    bool dentro = false;
    for (const TColunaEsquema &c : origem->Colunas) {
        if (c.nome() == QLatin1String("Dt_Ini_Ferias"))
            dentro = true;
        if (dentro && deOrigem.contains(c.nome(), Qt::CaseInsensitive) && deDestino.contains(c.nome(), Qt::CaseInsensitive))
            colunas << &c;
        if (c.nome() == QLatin1String("Vr_Adicional_Abono"))
            break;
    }
    QStringList nomes = {QStringLiteral("Matricula"), QStringLiteral("Ano"), QStringLiteral("Mes")};
    for (const TColunaEsquema *c : colunas)
        nomes << c->nome();
    QStringList destino = nomes;
    destino.insert(3, QStringLiteral("Fracao"));
    const QString insere = QStringLiteral(" insert into Ferias (") + destino.join(QStringLiteral(", "))
        + QStringLiteral(") values (") + QStringList(destino.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QStringLiteral(") ");

    dm.EmTransacao([&] {
        // a Ferias table holding rows already has the vacations, copied or new
        MarcaCorrecaoFeita(dm, TCorrecao::MigracaoFerias);
        if (dm.ComandoSelectDbl(QStringLiteral(" select count(Matricula) from Ferias ")) != 0)
            return;
        QList<QVariantList> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + nomes.join(QStringLiteral(", "))
                                     + QStringLiteral(" from Pagm_Fer   order by Matricula, Ano, Mes "));
            while (q.next()) {
                QVariantList v = {q.value(0), q.value(1), q.value(2), 1};
                for (int i = 0; i < colunas.size(); ++i) {
                    const QVariant x = q.value(3 + i);
                    switch (colunas[i]->Tipo) {
                    case TTipoColuna::Date:
                        v << QVariant(DataDeValor(x));
                        break;
                    case TTipoColuna::Long:
                    case TTipoColuna::Short:
                        v << qRound64(NumeroDeValor(x));
                        break;
                    case TTipoColuna::Alpha:
                        v << x;
                        break;
                    default:
                        v << Arredonda(NumeroDeValor(x), 2);
                    }
                }
                linhas << v;
            }
        }
        for (const QVariantList &v : linhas)
            dm.Executa(insere, v);
    });
    return true;
}

bool AtualizaPagamentoSalarios(TfdmKelvaran &dm)
{
    struct TReposicao
    {
        const char *Descricao;
        const char *Coluna;
    };
    static const TReposicao REPOSICOES[] = {
        {"Reposição contribuição previdenciária", "Rep_INSS_Salarios"},
        {":Reposição INSS salário", "Rep_INSS_Salarios"},
        {":Reposição INSS férias", "Rep_INSS_Ferias"},
    };
    struct TMovimento
    {
        QVariant Data, Numero, Matricula;
        double Valor;
    };

    dm.EmTransacao([&] {
        for (const TReposicao &r : REPOSICOES) {
            const QString descricao = QString::fromUtf8(r.Descricao);
            const QString coluna = QString::fromLatin1(r.Coluna);
            QList<TMovimento> movimentos;
            {
                TConsultaBanco q = dm.Executa(QStringLiteral(" select Data, Numero, Matricula, Valor    from Reg_Finc"
                                                        "   where upper(Categoria) = 'C'     and Descricao        = ? "),
                                         {descricao});
                while (q.next())
                    movimentos.append({q.value(0), q.value(1), q.value(2), NumeroDeValor(q.value(3))});
            }
            for (const TMovimento &m : movimentos) {
                const QDate data = DataDeValor(m.Data);
                if (!data.isValid() || m.Matricula.isNull())
                    continue;
                const QVariantList chave = {m.Matricula, data.year(), data.month()};
                TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + coluna
                                             + QStringLiteral(", Bonificacoes from Pagm_Sal  where Matricula = ?"
                                                              "    and Ano       = ?    and Mes       = ? "),
                                         chave);
                if (!q.next())
                    continue; // no salary row takes it: the movement stays
                const double alvo = Arredonda(NumeroDeValor(q.value(0)) + m.Valor, 2);
                const double bonificacoes = Arredonda(NumeroDeValor(q.value(1)) - m.Valor, 2);
                q.finish();
                dm.Executa(QStringLiteral(" update Pagm_Sal set         ") + coluna
                               + QStringLiteral(" = ?      , Bonificacoes = ?  where Matricula = ?    and Ano       = ?"
                                                "    and Mes       = ? "),
                           {alvo, bonificacoes, chave[0], chave[1], chave[2]});
                dm.Executa(QStringLiteral(" delete from Reg_Finc   where Data = ?    and Numero = ? "), {m.Data, m.Numero});
            }
        }

        struct TBases
        {
            QVariant Matricula, Ano, Mes;
            double INSS, FGTS, IRRF;
        };
        QList<TBases> bases;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(
                " select * from Pagm_Sal   where (Salario > 0)     and (coalesce(Base_INSS, 0) = 0"
                " or coalesce(Base_IRRF, 0) = 0 or coalesce(Base_FGTS, 0) = 0)   order by Matricula, Ano, Mes "));
            QList<QSqlRecord> linhas;
            while (q.next())
                linhas << q.record();
            q.finish();
            for (const QSqlRecord &l : linhas) {
                const int ano = qRound(NumeroDeValor(l.value(QStringLiteral("Ano"))));
                const int mes = qRound(NumeroDeValor(l.value(QStringLiteral("Mes"))));
                const QDate primeiro(ano, mes, 1);
                if (!primeiro.isValid())
                    continue;
                const QDate ultimo = UltimoDiaMes(primeiro);
                auto creditos = [&](const char *indicador) {
                    return dm.ComandoSelectDbl(
                        QStringLiteral(" select coalesce(sum(Valor), 0) from Reg_Finc   where Matricula        = ?"
                                       "    and Data            >= ?    and Data            <= ?"
                                       "    and upper(Categoria) = 'C'"
                                       "    and coalesce(upper(Descricao), '') not like ?"
                                       "    and coalesce(upper(Descricao), '') not like ?    and ")
                            + QString::fromLatin1(indicador) + QStringLiteral("          = 'S' "),
                        {l.value(QStringLiteral("Matricula")), primeiro, ultimo, QStringLiteral("RESCISAO%"),
                         QStringLiteral("RESCISÃO%")});
                };
                auto v = [&](const char *campo) { return NumeroDeValor(l.value(QString::fromLatin1(campo))); };
                const double salario = v("Salario");
                const double extras = v("Hora_Extra_Diurna") + v("DSR_Hora_Extra_Diurna") + v("Hora_Extra_Noturna")
                    + v("DSR_Hora_Extra_Noturna") + v("Vr_Ad_Noturno") + v("DSR_Ad_Noturno");
                const double faltas = v("Faltas");
                bases.append({l.value(QStringLiteral("Matricula")), ano, mes,
                              Arredonda(salario + creditos("Ic_INSS") + extras - faltas, 2),
                              Arredonda(salario + creditos("Ic_FGTS") + extras - faltas, 2),
                              Arredonda(salario + creditos("Ic_IRRF") + extras - faltas - v("Vlr_INSS_Emp"), 2)});
            }
        }
        for (const TBases &b : bases)
            dm.Executa(QStringLiteral(" update Pagm_Sal set         Base_INSS     = ?      , Base_FGTS     = ?"
                                      "      , Base_IRRF     = ?      , Base_INSS_Pat = ?  where Matricula     = ?"
                                      "    and Ano           = ?    and Mes           = ? "),
                       {b.INSS, b.FGTS, b.IRRF, b.INSS, b.Matricula, b.Ano, b.Mes});
        MarcaCorrecaoFeita(dm, TCorrecao::PagamentoSalarios);
    });
    return true;
}

bool AtualizaBaseDados(TfdmKelvaran &dm)
{
    // brackets an interrupted import left without the minimum wage
    CompletaSalarioMinimoFaixasINSS(dm);
    // the repairs of old data the database has recorded done are skipped
    // without reading their tables
    const int feitas = CorrecoesFeitas(dm);
    const auto feita = [feitas](TCorrecao c) { return (feitas & int(c)) != 0; };
    if (!feita(TCorrecao::Rescisoes))
        AtualizaRescisoes(dm);
    const bool ferias = !feita(TCorrecao::PagamentoFerias);
    if (ferias)
        AtualizaPagamentoFerias(dm);
    // the rows it has just marked processed get their day count in this
    // start, not only at the next one
    if (ferias || !feita(TCorrecao::DiasFerias)) {
        QString status;
        AjustaDados_Pagm_Fer(dm, QString(), status);
    }
    if (!feita(TCorrecao::MigracaoFerias))
        MigraPagamentoFerias(dm);
    if (!feita(TCorrecao::PagamentoSalarios))
        AtualizaPagamentoSalarios(dm);
    return true;
}

// ---- municipality numbers ------------------------------------------------------------

namespace {

// Employers or employees without a municipality number: number and name of
// the first municipality of their state whose name contains their city.
void atualizaMunicipio(TfdmKelvaran &dm, const QString &tabela, const QString &chave)
{
    struct TLinha
    {
        QVariant Chave;
        QString Cidade, Estado;
    };
    dm.EmTransacao([&] {
        QList<TLinha> linhas;
        {
            TConsultaBanco q = dm.Executa(QStringLiteral(" select ") + chave + QStringLiteral(", Cidade, Estado from ") + tabela
                                     + QStringLiteral("   where Id_Municipio = 0      or Id_Municipio is null "));
            while (q.next())
                linhas.append({q.value(0), TextoDeValor(q.value(1)).trimmed(), TextoDeValor(q.value(2)).trimmed()});
        }
        for (const TLinha &l : linhas) {
            QVariant numero = 0;
            QVariant nome;
            // an empty city is contained in every name: it finds nothing
            if (!l.Cidade.isEmpty()) {
                TConsultaBanco m = dm.Executa(QStringLiteral(" select Id_Municipio, Nome    from Municipio"
                                                        "   where upper(Nome) like ?    and upper(UF) = ?"
                                                        "   order by Id_Municipio "),
                                         {QStringLiteral("%") + l.Cidade.toUpper() + QStringLiteral("%"), l.Estado.toUpper()});
                if (m.next()) {
                    numero = m.value(0);
                    nome = AjustaTamanho(tabela, QStringLiteral("Cidade"), TextoDeValor(m.value(1)));
                }
            }
            if (nome.isNull())
                dm.Executa(QStringLiteral(" update ") + tabela + QStringLiteral(" set         Id_Municipio = ?  where ") + chave
                               + QStringLiteral(" = ? "),
                           {numero, l.Chave});
            else
                dm.Executa(QStringLiteral(" update ") + tabela
                               + QStringLiteral(" set         Id_Municipio = ?      , Cidade       = ?  where ") + chave
                               + QStringLiteral(" = ? "),
                           {numero, nome, l.Chave});
        }
    });
}

} // namespace

bool ZeraMunicipioNuloEmpregador(TfdmKelvaran &dm)
{
    dm.Executa(QStringLiteral(" update Empregdr set         Id_Municipio = 0   where Id_Municipio is null "));
    return true;
}

bool AtualizaMunicipioEmpregador(TfdmKelvaran &dm)
{
    atualizaMunicipio(dm, QStringLiteral("Empregdr"), QStringLiteral("Codigo"));
    return true;
}

bool AtualizaMunicipioEmpregado(TfdmKelvaran &dm)
{
    atualizaMunicipio(dm, QStringLiteral("Empregad"), QStringLiteral("Matricula"));
    return true;
}
