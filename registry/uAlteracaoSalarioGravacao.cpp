#include "registry/uAlteracaoSalarioGravacao.h"
#include "registry/uEmpregadoGravacao.h"
#include "components/kvLivroXlsx.h"

#include "data/kvConsulta.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "registry/uOcorrenciasCalculo.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFamiliaSindical.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasRecolhimento.h"
#include "rules/uRegrasReprocessamento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>
#include <xlsxwriter.h>

namespace {

// The history's failure display for the length of one change.
class AvisoDaAlteracao
{
public:
    explicit AvisoDaAlteracao(const std::function<void(const QString &)> &aviso)
    {
        DefineAvisoHistoricoSalario(aviso);
    }
    ~AvisoDaAlteracao() { DefineAvisoHistoricoSalario({}); }
};

void GravaHistorico(TfdmKelvaran &dm, int matricula, const QDate &data, double salario)
{
    ExigeFinito(salario, QStringLiteral("salário"));
    if (!CriaHistoricoSalario(dm, QString::number(matricula), DataTexto(data), QStringLiteral("Inclusão"), salario))
        throw EKelvaran(QStringLiteral("Erro ao atualizar histórico de salário!"));
}

void GravaSalarioAtual(TfdmKelvaran &dm, int matricula, double salario)
{
    ExigeFinito(salario, QStringLiteral("salário"));
    dm.ComandoExec(QStringLiteral(" update Empregad set Salario = ?  where Matricula = ? "),
                   {Arredonda(salario, 2), matricula});
}

// The salary of the employee's latest history row; false without rows.
bool SalarioUltimoHistorico(TfdmKelvaran &dm, int matricula, double &salario)
{
    TConsultaBanco q = dm.Executa(QStringLiteral(" select max(Dt_Atualizacao) as dt_atual from Historico "
                                            "  where Matricula = ? "),
                             {matricula});
    if (!q.next())
        return false;
    const QDate ultima = DataDeValor(q.value(0));
    q.finish();
    if (!ultima.isValid())
        return false;
    TConsultaBanco s = dm.Executa(QStringLiteral(" select Salario from Historico   where Matricula      = ? "
                                            "    and Dt_Atualizacao = ? "),
                             {matricula, ultima});
    if (!s.next())
        return false;
    salario = NumeroDeValor(s.value(0));
    return true;
}

// The last day the salary in force from `data` prices (the day before the
// next change; 31/12/9999 without one).
QDate FimDoSalario(TfdmKelvaran &dm, int matricula, const QDate &data)
{
    for (const QDate &d : DatasHistoricoSalario(dm, QString::number(matricula)))
        if (d > data)
            return d.addDays(-1);
    return QDate(9999, 12, 31);
}

// What a change of the salary in force from `data` (to the next change, or
// on) did inside the caller's transaction: the overtime and night-premium
// rows of those days priced again at the hourly wage now in force, and the
// processed salary months and the termination that priced those days marked
// to wait for their runs again.
struct TMarcacaoSalario
{
    QList<TMesReprocessar> Meses;
    QString Repreco; // AvisoRepreco
};
TMarcacaoSalario MarcaMesesDoSalario(TfdmKelvaran &dm, int matricula, const QDate &data)
{
    const QDate ate = FimDoSalario(dm, matricula, data);
    TMarcacaoSalario m;
    m.Repreco = AvisoRepreco(ReprecificaHorasPagas(dm, matricula, data, ate));
    m.Meses = MarcaReprocessamento(dm, matricula, {data, ate, data, ate});
    return m;
}

QStringList ComRepreco(QStringList avisos, const TMarcacaoSalario &m)
{
    if (!m.Repreco.isEmpty())
        avisos << m.Repreco;
    return avisos;
}

QString CausaAlteracao(const QDate &data)
{
    return QStringLiteral("antes da alteração de salário de %1").arg(DataTexto(data));
}

// What a change tells: the runs marked, then the 13th salaries and
// vacations it found paid at the salary it replaces.
QStringList AvisosAlteracao(TfdmKelvaran &dm, int matricula, const QDate &data)
{
    const TMarcacaoSalario m = MarcaMesesDoSalario(dm, matricula, data);
    return ComRepreco(AvisosReprocessamento(m.Meses, CausaAlteracao(data)), m) +
           PagamentosDoSalarioAlterado(dm, matricula, data, FimDoSalario(dm, matricula, data));
}

} // namespace

double SalarioEmVigor(TfdmKelvaran &dm, int matricula, QDate *desde)
{
    const QList<QDate> datas = DatasHistoricoSalario(dm, QString::number(matricula));
    if (desde)
        *desde = datas.isEmpty() ? QDate() : datas.last();
    double salario = 0;
    if (SalarioUltimoHistorico(dm, matricula, salario))
        return salario;
    return RecuperaSalarioAtual(dm, QString::number(matricula));
}

TConferenciaAlteracao ConfereAlteracaoSalario(TfdmKelvaran &dm, const TAlteracaoSalario &a)
{
    TConferenciaAlteracao r;
    if (a.Todos || !a.Data.isValid())
        return r;
    const QString mat = QString::number(a.Matricula);
    TConsultaBanco q = dm.Executa(QStringLiteral(" select Dt_Admissao, Salario, Carga_Horaria_Semanal "
                                                 "   from Empregad  where Matricula = ? "),
                                  {a.Matricula});
    if (!q.next())
        return r;
    const QDate adm = DataDeValor(q.value(0));
    const double atual = NumeroDeValor(q.value(1));
    const double carga = NumeroDeValor(q.value(2));
    q.finish();
    if (adm.isValid() && a.Data < adm) {
        r.Recusa = QStringLiteral("A data da alteração, %1, é anterior à admissão do empregado, %2: o salário só muda "
                                  "a partir da admissão.")
                       .arg(DataTexto(a.Data), DataTexto(adm));
        return r;
    }
    // the salary the change gives, as GravaAlteracaoSalario writes it
    r.Salario = a.NovoSalario > 0 ? Arredonda(a.NovoSalario, 2) : Arredonda((a.Percentual / 100 + 1) * atual, 2);
    const double vigente = THistoricoSalario(dm, mat, atual).SalarioEm(a.Data);
    if (Arredonda(vigente, 2) == r.Salario) {
        r.NadaMuda = QStringLiteral("O salário de %1 já é o salário em vigor em %2: nada foi alterado.")
                         .arg(QStringLiteral("R$ ") + FormataN(r.Salario, 0, 2), DataTexto(a.Data));
        return r;
    }
    // the floor the month's contribution base observes: the national minimum
    // wage, or the regional floor of the employer's state when higher, for
    // the hours contracted
    const QString ano = QString::number(a.Data.year());
    const QString mes = QString::number(a.Data.month());
    const QString uf = RecuperaUFSalarioMinimo(dm, mat);
    const double nacional = RecuperaSalarioMinimoNacional(dm, ano, mes).Valor;
    const double minimo = RecuperaSalarioMinimo(dm, ano, mes, uf).Valor;
    const double fracao = FracaoPisoINSS(carga, 0, 0);
    const double piso = PisoINSS(dm, ano, mes, uf, fracao);
    if (piso <= 0 || r.Salario >= piso)
        return r;
    const QString nome = uf != QLatin1String("BR") && minimo > nacional
                             ? QStringLiteral("o piso salarial regional (%1)").arg(uf)
                             : QStringLiteral("o salário mínimo nacional");
    const QString mesAno = a.Data.toString(QStringLiteral("MM/yyyy"));
    const auto moeda = [](double v) { return QStringLiteral("R$ ") + FormataN(v, 0, 2); };
    if (fracao < 1)
        r.Pergunta = QStringLiteral("O novo salário, %1, é menor que %2 de %3 proporcional às %4 horas semanais do "
                                    "empregado: %5 (%6 × %4/44). Gravar assim mesmo?")
                         .arg(moeda(r.Salario), nome, mesAno, TextoCarga(carga), moeda(piso), moeda(minimo));
    else
        r.Pergunta = QStringLiteral("O novo salário, %1, é menor que %2 de %3: %4. Gravar assim mesmo?")
                         .arg(moeda(r.Salario), nome, mesAno, moeda(piso));
    return r;
}

int GravaAlteracaoSalario(TfdmKelvaran &dm, const TAlteracaoSalario &a,
                          const std::function<void(const QString &)> &aviso, QStringList *avisos)
{
    if (!a.Data.isValid())
        throw EKelvaran(QStringLiteral("A data deve ser preenchida!"));
    // a new salary below zero is no change of salary (nor a percentage of 0)
    if (a.NovoSalario < 0)
        throw EKelvaran(QStringLiteral("O campo \"Novo Salário\" não aceita valor negativo."));
    AvisoDaAlteracao guarda(aviso);
    int alterados = 0;
    QStringList reprocessar;
    try {
        dm.EmTransacao([&] {
            alterados = 0;
            reprocessar.clear();
            if (a.NovoSalario > 0) {
                GravaHistorico(dm, a.Matricula, a.Data, a.NovoSalario);
                // the current salary is that of the latest history row, which
                // is not the new one when a later change exists
                double salario = 0;
                if (SalarioUltimoHistorico(dm, a.Matricula, salario))
                    GravaSalarioAtual(dm, a.Matricula, salario);
                reprocessar = AvisosAlteracao(dm, a.Matricula, a.Data);
                alterados = 1;
                return;
            }
            QString sql = QStringLiteral(" select Matricula, Salario    from Empregad   where Dt_Demissao is null ");
            QVariantList parametros;
            if (!a.Todos) {
                sql += QStringLiteral(" and Matricula = ? ");
                parametros << a.Matricula;
            }
            sql += QStringLiteral(" order by Matricula ");
            std::vector<std::pair<int, double>> empregados;
            {
                TConsultaBanco q = dm.Executa(sql, parametros);
                while (q.next())
                    empregados.emplace_back(q.value(0).toInt(), NumeroDeValor(q.value(1)));
            }
            for (const auto &[matricula, atual] : empregados) {
                const double novo = Arredonda((a.Percentual / 100 + 1) * atual, 2);
                GravaHistorico(dm, matricula, a.Data, novo);
                GravaSalarioAtual(dm, matricula, novo);
                // several employees: each told by number
                for (const QString &t : AvisosAlteracao(dm, matricula, a.Data))
                    reprocessar << (a.Todos ? QStringLiteral("Matrícula %1: %2").arg(matricula).arg(t) : t);
                ++alterados;
            }
        });
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao realizar as alterações!"));
    }
    if (avisos)
        *avisos = reprocessar;
    return alterados;
}

void AtualizaSalarioEmpregado(TfdmKelvaran &dm, int matricula)
{
    try {
        double salario = 0;
        if (SalarioUltimoHistorico(dm, matricula, salario))
            GravaSalarioAtual(dm, matricula, salario);
    } catch (const std::exception &) {
        RelancaComo(QStringLiteral("Erro ao atualizar registro do empregado!"));
    }
}

QStringList MarcaSalarioAlterado(TfdmKelvaran &dm, int matricula, const QDate &data, bool excluido)
{
    if (!data.isValid())
        return {};
    TMarcacaoSalario m;
    dm.EmTransacao([&] { m = MarcaMesesDoSalario(dm, matricula, data); });
    if (excluido)
        return ComRepreco(AvisosReprocessamento(m.Meses), m);
    return ComRepreco(AvisosReprocessamento(m.Meses, CausaAlteracao(data)), m) +
           PagamentosDoSalarioAlterado(dm, matricula, data, FimDoSalario(dm, matricula, data));
}

QString ArquivoAlteracoesSalariais(const QString &pasta)
{
    return QDir(pasta).filePath(QStringLiteral("Alteracoes_Salariais.xlsx"));
}

void ExportaAlteracoesExcel(const QString &arquivo, const QList<TLinhaAlteracaoSalarial> &linhas,
                            const QDateTime &agora)
{
    const QString falha = QStringLiteral("Erro ao exportar para o Excel: ") + arquivo;
    GravaLivroXlsx(arquivo, falha, [&](lxw_workbook *livro) {
        lxw_worksheet *folha = workbook_add_worksheet(livro, "Alteracoes_Salariais");
        auto formato = [&](double tamanho, bool negrito) {
            lxw_format *f = workbook_add_format(livro);
            format_set_font_name(f, "Arial");
            format_set_font_size(f, tamanho);
            if (negrito)
                format_set_bold(f);
            return f;
        };
        lxw_format *fTitulo = formato(14, true);
        format_set_bg_color(fTitulo, 0x003366);
        format_set_font_color(fTitulo, LXW_COLOR_WHITE);
        format_set_pattern(fTitulo, LXW_PATTERN_SOLID);
        lxw_format *fSubtitulo = formato(10, true);
        lxw_format *fData = formato(8, false);
        format_set_align(fData, LXW_ALIGN_LEFT);
        lxw_format *fCabecalho = formato(8, true);
        format_set_bg_color(fCabecalho, 0xC0C0C0);
        format_set_pattern(fCabecalho, LXW_PATTERN_SOLID);
        format_set_border(fCabecalho, LXW_BORDER_THIN);
        lxw_format *fCabecalhoDireita = formato(8, true);
        format_set_bg_color(fCabecalhoDireita, 0xC0C0C0);
        format_set_pattern(fCabecalhoDireita, LXW_PATTERN_SOLID);
        format_set_border(fCabecalhoDireita, LXW_BORDER_THIN);
        format_set_align(fCabecalhoDireita, LXW_ALIGN_RIGHT);
        // body cells: left text, right text, right number; the last row framed
        lxw_format *corpo[2][3];
        for (int ultima = 0; ultima < 2; ++ultima)
            for (int tipo = 0; tipo < 3; ++tipo) {
                lxw_format *f = formato(8, false);
                format_set_align(f, tipo == 0 ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT);
                if (tipo == 2)
                    format_set_num_format(f, "#,##0.00");
                if (ultima)
                    format_set_bottom(f, LXW_BORDER_THIN);
                corpo[ultima][tipo] = f;
            }

        worksheet_set_column(folha, 0, 0, 30, nullptr);
        worksheet_set_column(folha, 1, 3, 16, nullptr);
        auto texto = [&](int linha, int coluna, const QString &t, lxw_format *f) {
            worksheet_write_string(folha, lxw_row_t(linha), lxw_col_t(coluna), t.toUtf8().constData(), f);
        };
        auto faixa = [&](int linha, const QString &t, lxw_format *f) {
            worksheet_merge_range(folha, lxw_row_t(linha), 0, lxw_row_t(linha), 3, t.toUtf8().constData(), f);
        };
        faixa(0, QStringLiteral("LARTAVO"), fTitulo);
        faixa(2, QStringLiteral("Alterações Salariais"), fSubtitulo);
        faixa(3, agora.date().toString(QStringLiteral("dd/MM/yyyy")), fData);
        faixa(4, agora.time().toString(QStringLiteral("hh:mm:ss")), fData);
        texto(5, 0, QStringLiteral("Nome"), fCabecalho);
        texto(5, 1, QStringLiteral("Matrícula"), fCabecalhoDireita);
        texto(5, 2, QStringLiteral("Dt. Atualização"), fCabecalhoDireita);
        texto(5, 3, QStringLiteral("Salário"), fCabecalhoDireita);
        for (int i = 0; i < linhas.size(); ++i) {
            const TLinhaAlteracaoSalarial &l = linhas.at(i);
            const int linha = 6 + i;
            const int ultima = i == linhas.size() - 1 ? 1 : 0;
            texto(linha, 0, l.Nome, corpo[ultima][0]);
            texto(linha, 1, l.Matricula, corpo[ultima][1]);
            texto(linha, 2, l.DtAtualizacao, corpo[ultima][1]);
            worksheet_write_number(folha, lxw_row_t(linha), 3, l.Salario, corpo[ultima][2]);
        }
    });
}
