// The report methods of the lists, summaries and record sheets: the monthly
// payroll and transport-voucher summaries of an employer, an employee's
// financial movements of a month, the employer and employee record sheets,
// the employee list, the dependants' list, the blank time sheet of a month
// and the absence history of a year; with the handlers that complete their
// data (the payroll summary's totals, the movement descriptions and the
// employee's photograph).
//
// Every number typed by a caller reaches SQL bound. A record sheet asked
// for every employer or employee is one document holding a sheet per row,
// so no sheet is written over another's file.
#include "reports/udmRave.h"
#include "data/kvConfereValores.h"
#include "data/kvConsulta.h"
#include "reports/udmRaveListas.h"

#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvJpeg.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uRegrasAfastamentos.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasConsultas.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRegrasFeriados.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasHoraExtra.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasRecolhimento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlRecord>
#include <functional>

using kvregras::InteiroRef;
using kvregras::PrimeiroDiaRef;

// ---- the data the layouts read ------------------------------------------------------------

TDadosListas::TDadosListas(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DadosListas"));
}

TDadosListas &DadosListas(TfdmRave &modulo)
{
    for (QObject *o : modulo.children())
        if (auto *d = dynamic_cast<TDadosListas *>(o))
            return *d;
    return *new TDadosListas(&modulo);
}

void PassoDocumento(TfdmRave &modulo, int feitos, int total)
{
    if (modulo.Andamento && !modulo.Andamento(feitos, total))
        throw TDocumentoInterrompido();
}

QString TextoMoeda(double valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
}

namespace {

using T = TTipoColuna;

struct TDefCampo
{
    const char *Nome;
    TTipoColuna Tipo;
    int Tamanho = 0;
};

// Gives the table its fixed fields once.
void DefineCampos(TMemTable &t, std::initializer_list<TDefCampo> campos)
{
    if (!t.Campos().empty())
        return;
    for (const TDefCampo &c : campos)
        t.AdicionaCampo(QString::fromLatin1(c.Nome), c.Tipo, c.Tamanho);
    t.CreateDataSet();
}

// Fills the table with the rows of the select: each field from the column
// of its name (any case); `calcula` completes the calculated fields, which
// the select does not give, before each row is stored. A field missing from
// the select raises EKelvaran.
void Carrega(TMemTable &t, TConsultaBanco &q, const QStringList &calculados = {},
             const std::function<void(TMemTable &)> &calcula = {})
{
    t.EmptyDataSet();
    const QSqlRecord r = q.record();
    std::vector<std::pair<QString, int>> colunas;
    for (const TMemTable::TCampo &c : t.Campos()) {
        if (calculados.contains(c.nome, Qt::CaseInsensitive))
            continue;
        const int i = r.indexOf(c.nome);
        if (i < 0)
            throw EKelvaran(QStringLiteral("Campo %1 ausente da consulta %2.").arg(c.nome, t.Nome()));
        colunas.emplace_back(c.nome, i);
    }
    while (q.next()) {
        t.Append();
        for (const auto &[nome, i] : colunas)
            t.SetFieldValue(nome, q.value(i));
        if (calcula)
            calcula(t);
        t.Post();
    }
    t.First();
}

QString Emissao(const QString &DtEmissao)
{
    return DtEmissao.isEmpty() ? QString() : QStringLiteral("Emissão: ") + DtEmissao;
}

// The default name of a document when `Arquivo` is blank.
QString NomeDocumento(const QString &Arquivo, const QString &padrao)
{
    return Arquivo.trimmed().isEmpty() ? glbPastaDocumentos + padrao : Arquivo;
}

// The month of `Mes` padded to two digits.
QString MesDoisDigitos(const QString &Mes)
{
    return ZerosEsquerda(InteiroRef(Mes), 2);
}

double Numero(const TConsultaBanco &q, const QSqlRecord &r, const char *coluna)
{
    const int i = r.indexOf(QLatin1String(coluna));
    return i < 0 ? 0.0 : NumeroDeValor(q.value(i));
}

// The termination columns whose sum makes the credits and the debits of a
// termination in the payroll summary.
const char *const CREDITOS_RESCISAO[] = {
    "Vlr_Aviso", "Vlr_13Sal", "Vlr_13SalInd", "Vlr_Fer_Ven", "Vlr_Ad_Fer_Ven", "Vlr_Fer_Pro", "Vlr_Ad_Fer_Pro",
    "Vr_Salario_Ant", "Vlr_Salario", "Vlr_Fin_Cred", "Vr_Ferias_Pro_Ind", "Vr_Ad_Ferias_Pro_Ind", "Cred_Indeniz",
    "HE_Diurna_Ferias", "DSR_HE_Diurna_Ferias", "HE_Noturna_Ferias", "DSR_HE_Noturna_Ferias", "HE_Diurna_Decimo",
    "DSR_HE_Diurna_Decimo", "HE_Noturna_Decimo", "DSR_HE_Noturna_Decimo", "HE_Diurna_Rescisao",
    "DSR_HE_Diurna_Rescisao", "HE_Noturna_Rescisao", "DSR_HE_Noturna_Rescisao", "Vr_Ad_Noturno_Ferias",
    "DSR_Ad_Noturno_Ferias", "Vr_Ad_Noturno_Decimo", "DSR_Ad_Noturno_Decimo", "Vr_Ad_Noturno_Resc",
    "DSR_Ad_Noturno_Resc", "Vr_Salario_Familia", "Bco_Horas_Horas", "Bco_Horas_DSR_Horas", "Vr_Dobra_Ferias",
    "Vr_Terco_Dobra_Ferias", "HE_Diurna_Aviso", "DSR_HE_Diurna_Aviso", "HE_Noturna_Aviso", "DSR_HE_Noturna_Aviso",
    "HE_Diurna_Ferias_Pro", "DSR_HE_Diurna_Ferias_Pro", "HE_Noturna_Ferias_Pro", "DSR_HE_Noturna_Ferias_Pro",
    "Vr_Ad_Noturno_Aviso", "DSR_Ad_Noturno_Aviso", "Vr_Ad_Noturno_Fer_Pro", "DSR_Ad_Noturno_Fer_Pro"};
const char *const DEBITOS_RESCISAO[] = {"Vlr_Ad_13Sal", "Vlr_Pg_Aviso", "INSS_Emp_13Sal", "INSS_Emp_Inden",
                                        "Imposto_Renda", "IR_13Sal", "IR_Ferias", "Vlr_Fin_Deb",
                                        "Deb_Indeniz", "Adiantamento_Salarial", "Vr_Faltas"};

// sum(coalesce(a,0) + coalesce(b,0) + ...): a null column counts as 0.
template <size_t N> QString SomaColunas(const char *const (&colunas)[N])
{
    QStringList partes;
    for (const char *c : colunas)
        partes << QStringLiteral("coalesce(%1, 0)").arg(QLatin1String(c));
    return QStringLiteral("sum(") + partes.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

const char *const DIAS_JORNADA[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// The employee's working schedule, one line a weekday that has one
// ("Quarta:   08:00 às 12:00  13:00 às 17:00" and CR LF); "Não registrada"
// without any.
QString TextoJornada(TfdmKelvaran &dm, const QString &matricula)
{
    QString texto;
    for (const char *d : DIAS_JORNADA) {
        const QString dia = QString::fromUtf8(d);
        const QString horario = RecuperaJornada(dm, matricula, dia, QStringLiteral("Horario"));
        if (horario.isEmpty() || horario == QLatin1String(";;;"))
            continue;
        const QString e1 = PegaCampo(horario, 1, QLatin1Char(';'));
        const QString s1 = PegaCampo(horario, 2, QLatin1Char(';'));
        const QString e2 = PegaCampo(horario, 3, QLatin1Char(';'));
        const QString s2 = PegaCampo(horario, 4, QLatin1Char(';'));
        QString linha = AjustaTamanho(dia + QLatin1Char(':'), 8, QLatin1Char(' '), false);
        if (!e1.isEmpty())
            linha += QStringLiteral("  ") + e1 + QStringLiteral(" às ") + s1;
        if (!e2.isEmpty())
            linha += QStringLiteral("  ") + e2 + QStringLiteral(" às ") + s2;
        texto += linha + QStringLiteral("\r\n");
    }
    return texto.isEmpty() ? QStringLiteral("Não registrada") : texto;
}

// The picture of a photograph file: a bitmap by its extension, any other
// file as a JPEG, decoded in memory (`jpeg` receives that file). A null
// image when it does not decode.
QImage LeFoto(const QString &arquivo, QByteArray &jpeg)
{
    jpeg.clear();
    if (QFileInfo(arquivo).suffix().toLower() == QLatin1String("bmp"))
        return QImage(arquivo, "BMP");
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray dados = f.readAll();
    const QImage imagem = DecodificaJpeg(dados);
    if (!imagem.isNull())
        jpeg = dados;
    return imagem;
}

} // namespace

// ---- handlers ---------------------------------------------------------------------------------

void TfdmRave::qryResumoFolhaCalcFields(TMemTable &DataSet)
{
    TfdmKelvaran &dm = *DataModule();
    const int M = DataSet.AsInteger(QStringLiteral("Matricula"));
    const int Y = DataSet.AsInteger(QStringLiteral("Ano"));
    const int N = DataSet.AsInteger(QStringLiteral("Mes"));
    const QString m = QString::number(M), y = QString::number(Y), n = QString::number(N);
    auto v = [&](const char *campo) { return DataSet.AsFloat(QLatin1String(campo)); };

    // 1. salary, with the vacation lying in the month and December's averages
    const TMediasVariaveis medias = CalculaMediasVariaveis(dm, m, n, y, QStringLiteral("12"));
    const double IF = RecuperaINSSFerias(dm, m, y, n, QStringLiteral("Empregado"));
    const double VS = RecuperaSalarioFeriasMes(dm, m, y, n);
    const double VA = RecuperaAdicionalFeriasMes(dm, m, y, n);
    const double SC = IF + VS + VA + v("Salario") + v("Bonificacoes") + v("Rep_INSS_Salarios") +
                      v("Rep_INSS_Ferias") + v("Hora_Extra_Diurna") + v("DSR_Hora_Extra_Diurna") +
                      v("Hora_Extra_Noturna") + v("DSR_Hora_Extra_Noturna") + v("Vr_Ad_Noturno") + v("DSR_Ad_Noturno") +
                      v("Vr_Salario_Familia") + medias[1] + medias[2] + medias[4] + medias[5] + medias[7] + medias[8];
    const double SD = v("Vlr_INSS_Emp") + v("Imposto_Renda") + v("Contrib_Sindic") + v("Vale_Transp") +
                      v("Alimentacao") + v("Moradia") + v("Faltas") + v("Vr_Horas_Atraso") + v("Descontos");

    // 2. the 13th salary's instalment of the month
    double C13 = 0, D13 = 0;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from Pg_13Sal where Matricula = ? and Ano = ?"), {M, Y});
        if (q.next()) {
            const QSqlRecord r = q.record();
            auto c = [&](const char *coluna) { return Numero(q, r, coluna); };
            if (int(c("Mes_Parcela_1")) == N) {
                C13 = c("Vlr_Parcela_1");
            } else if (int(c("Mes_Parcela_2")) == N) {
                C13 = c("Vlr_Parcela_2") + c("Reposicao_INSS") + c("Hora_Extra_Diurna") + c("DSR_Hora_Extra_Diurna") +
                      c("Hora_Extra_Noturna") + c("DSR_Hora_Extra_Noturna") + c("Vr_Ad_Noturno") + c("DSR_Ad_Noturno");
                D13 = c("Imposto_Renda") + c("Vlr_INSS_Emp") + c("Vlr_Parcela_1");
            }
        }
    }

    // 3. the cash allowance of the vacation registered for the month
    double FC = 0, FD = 0;
    {
        TConsultaBanco q = dm.Executa(QStringLiteral("select * from Ferias where Matricula = ? and Ano = ? and Mes = ?"),
                                 {M, Y, N});
        const QSqlRecord r = q.record();
        while (q.next()) {
            FC += Numero(q, r, "Abono_Pec") + Numero(q, r, "Vr_Adicional_Abono");
            FD += Numero(q, r, "Imposto_Renda") + Numero(q, r, "Descontos");
        }
    }

    // 4. a termination dated in the month
    double RC = 0, RD = 0;
    if (const QDate primeiro(Y, N, 1); primeiro.isValid()) {
        TConsultaBanco q = dm.Executa(QStringLiteral("select ") + SomaColunas(CREDITOS_RESCISAO) +
                                     QStringLiteral(" as Creditos_Rescisoes, ") + SomaColunas(DEBITOS_RESCISAO) +
                                     QStringLiteral(" as Debitos_Rescisoes from Rescisao"
                                                    " where Matricula = ? and Dt_Rescisao between ? and ?"
                                                    " group by Matricula"),
                                 {M, primeiro, UltimoDiaMes(primeiro)});
        if (q.next()) {
            RC = NumeroDeValor(q.value(0));
            RD = NumeroDeValor(q.value(1));
        }
    }

    // 5.
    DataSet.SetFieldValue(QStringLiteral("Reprocessar"), TextoReprocessar(ReprocessarMes(dm, M, Y, N), Y, N));
    DataSet.SetFieldValue(QStringLiteral("Creditos"), SC + C13 + FC + RC);
    DataSet.SetFieldValue(QStringLiteral("Debitos"), SD + D13 + FD + RD);
    DataSet.SetFieldValue(QStringLiteral("Liquido"), (SC - SD) + (C13 - D13) + (FC - FD) + (RC - RD));
}

void TfdmRave::qryMovFinanceiroDescricaoGetText(const QString &Sender, QString &Text, bool DisplayText)
{
    Text = Sender.startsWith(QLatin1Char(':')) ? Sender.mid(1) : Sender;
}

void TfdmRave::RvEmpregadoGetRow()
{
    TDadosListas &d = DadosListas(*this);
    // each row sets its own picture, or none: never the one of the row before
    d.bmpFoto = QImage();
    d.bmpFotoJpeg.clear();
    const QString foto = d.qryEmpregado.AsString(QStringLiteral("Foto_txt")).trimmed();
    if (foto.isEmpty())
        return;
    // the file must lie inside the database folder
    const QString pasta = QDir(IncluiBarra(glbPastaBaseDados)).canonicalPath();
    const QFileInfo arquivo(IncluiBarra(glbPastaBaseDados) + foto);
    if (pasta.isEmpty() || !arquivo.isFile())
        return;
    const QString real = arquivo.canonicalFilePath();
    if (!real.startsWith(pasta + QLatin1Char('/')))
        return;
    d.bmpFoto = LeFoto(real, d.bmpFotoJpeg);
}

// ---- report methods ------------------------------------------------------------------------

QString TfdmRave::ResumoFolha(const QString &Codigo, const QString &Nome, const QString &Ano, const QString &Mes,
                              const QString &Matricula, const QString &DtEmissao, const QString &Arquivo,
                              bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ResumoFolha"));
    TfdmKelvaran &dm = *DataModule();
    ConfereValoresEmpregador(dm, InteiroRef(Codigo), Matricula.trimmed().isEmpty() ? 0 : InteiroRef(Matricula));
    TMemTable &t = DadosListas(*this).qryResumoFolha;
    DefineCampos(t, {{"Matricula", T::Long},
                     {"Ano", T::Long},
                     {"Mes", T::Long},
                     {"Salario", T::Money},
                     {"Bonificacoes", T::Money},
                     {"Aliq_INSS_Emp", T::Number},
                     {"Aliq_INSS_Pat", T::Number},
                     {"Vlr_INSS_Emp", T::Money},
                     {"Vlr_INSS_Pat", T::Money},
                     {"Imposto_Renda", T::Money},
                     {"Contrib_Sindic", T::Money},
                     {"Vale_Transp", T::Money},
                     {"Alimentacao", T::Money},
                     {"Moradia", T::Money},
                     {"Faltas", T::Money},
                     {"Descontos", T::Money},
                     {"Nome", T::Alpha, 50},
                     {"Matricula_1", T::Long},
                     {"Creditos", T::Money},
                     {"Debitos", T::Money},
                     {"Liquido", T::Money},
                     {"Rep_INSS_Salarios", T::Money},
                     {"Rep_INSS_Ferias", T::Money},
                     {"Hora_Extra_Diurna", T::Money},
                     {"DSR_Hora_Extra_Diurna", T::Money},
                     {"Hora_Extra_Noturna", T::Money},
                     {"DSR_Hora_Extra_Noturna", T::Money},
                     {"Vr_Ad_Noturno", T::Money},
                     {"DSR_Ad_Noturno", T::Money},
                     {"Vr_Salario_Familia", T::Money},
                     {"Vr_Horas_Atraso", T::Money},
                     // the run the month waits for ("" none): out of date
                     {"Reprocessar", T::Alpha, 60}});
    QString sql = QStringLiteral("select s.*, e.Nome, e.Matricula as Matricula_1 from Pagm_Sal s, Empregad e"
                                 " where s.Matricula = e.Matricula and s.Ano = ? and s.Mes = ? and e.Codigo = ?");
    QVariantList p{InteiroRef(Ano), InteiroRef(Mes), InteiroRef(Codigo)};
    if (!Matricula.trimmed().isEmpty()) {
        sql += QStringLiteral(" and e.Matricula = ?");
        p << InteiroRef(Matricula);
    }
    sql += QStringLiteral(" order by e.Nome") + dm.Colacao();
    TConsultaBanco q = dm.Executa(sql, p);
    Carrega(t, q,
            {QStringLiteral("Creditos"), QStringLiteral("Debitos"), QStringLiteral("Liquido"),
             QStringLiteral("Reprocessar")},
            [this](TMemTable &linha) { qryResumoFolhaCalcFields(linha); });
    // a month without payments gives an empty summary
    SetParam(QStringLiteral("pEmpregador"), Nome);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pMes"), Mes);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo = NomeDocumento(
        Arquivo, Ano.trimmed() + QLatin1Char('_') + MesDoisDigitos(Mes) + QStringLiteral("_Resumo_Folha_") +
                     TituloArquivo(Nome));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Resumo Folha"), arquivo, Copias);
}

QString TfdmRave::ResumoVale(const QString &Codigo, const QString &Nome, const QString &Ano, const QString &Mes,
                             const QString &Matricula, const QString &DtEmissao, const QString &Arquivo,
                             bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ResumoVale"));
    TfdmKelvaran &dm = *DataModule();
    TMemTable &t = DadosListas(*this).qryResumoVale;
    DefineCampos(t, {{"Nome", T::Alpha, 50}, {"Matricula", T::Long}, {"Valor", T::Money}});
    const QDate d1 = PrimeiroDiaRef(Ano, Mes);
    QString sql = QStringLiteral("select e.Nome, e.Matricula, sum(v.Valor) as Valor from Val_Tran v, Empregad e"
                                 " where v.Matricula = e.Matricula and v.Data >= ? and v.Data <= ? and e.Codigo = ?");
    QVariantList p{d1, UltimoDiaMes(d1), InteiroRef(Codigo)};
    if (!Matricula.trimmed().isEmpty()) {
        const int matricula = InteiroRef(Matricula);
        sql += QStringLiteral(" and e.Matricula = ? and v.Matricula = ?");
        p << matricula << matricula;
    }
    sql += QStringLiteral(" group by e.Nome, e.Matricula order by e.Nome") + dm.Colacao();
    TConsultaBanco q = dm.Executa(sql, p);
    Carrega(t, q);
    if (t.IsEmpty())
        return QString();
    SetParam(QStringLiteral("pEmpregador"), Nome);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pMes"), Mes);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo = NomeDocumento(
        Arquivo, Ano.trimmed() + QLatin1Char('_') + MesDoisDigitos(Mes) + QStringLiteral("_Resumo_Vale_") +
                     TituloArquivo(Nome));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Resumo Vale-transporte"), arquivo,
                        Copias);
}

QString TfdmRave::MovimentoFinanceiro(const QString &Matricula, const QString &Ano, const QString &Mes,
                                      const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                                      bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("MovimentoFinanceiro"));
    TfdmKelvaran &dm = *DataModule();
    const int matricula = InteiroRef(Matricula);
    const QDate d1 = PrimeiroDiaRef(Ano, Mes);
    const QDate d2 = UltimoDiaMes(d1);

    // 1. and 2. the movements
    TMemTable &t = DadosListas(*this).qryMovFinanceiro;
    DefineCampos(t, {{"Data", T::Date},
                     {"Numero", T::Long},
                     {"Matricula", T::Long},
                     {"Valor", T::Money},
                     {"Categoria", T::Alpha, 1},
                     {"Descricao", T::Alpha, 80},
                     {"No_Empregado", T::Alpha, 50},
                     {"No_Empregador", T::Alpha, 50},
                     {"CPF_Empregador", T::Alpha, 11}});
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select f.*, e.Nome as No_Empregado, p.Nome as No_Empregador, p.CPF as CPF_Empregador"
                       " from Reg_Finc f, Empregad e, Empregdr p"
                       " where f.Matricula = e.Matricula and e.Codigo = p.Codigo and f.Matricula = ?"
                       " and f.Data >= ? and f.Data <= ? order by f.Data, f.Numero"),
        {matricula, d1, d2});
    Carrega(t, q);
    if (t.IsEmpty())
        return QString();
    // the month's totals by category: the sums of the amounts as printed
    double creditos = 0, debitos = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        const QString categoria = t.AsString(QStringLiteral("Categoria")).trimmed();
        const double valor = ValorImpresso(t.AsFloat(QStringLiteral("Valor")));
        if (categoria == QLatin1String("C"))
            creditos += valor;
        else if (categoria == QLatin1String("D"))
            debitos += valor;
    }
    t.First();

    // 3.
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pMes"), Mes);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    SetParam(QStringLiteral("pTotalCreditos"), FormataN(creditos, 10, 2));
    SetParam(QStringLiteral("pTotalDebitos"), FormataN(debitos, 10, 2));
    const QString arquivo =
        NomeDocumento(Arquivo, Ano.trimmed() + QLatin1Char('_') + MesDoisDigitos(Mes) +
                                   QStringLiteral("_Movimento_Financeiro_") +
                                   TituloArquivo(t.AsString(QStringLiteral("No_Empregado"))));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Movimento Financeiro"), arquivo,
                        Copias);
}

QString TfdmRave::FichaEmpregador(const QString &Codigo, const QString &DtEmissao, const QString &Arquivo,
                                  bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("FichaEmpregador"));
    TfdmKelvaran &dm = *DataModule();
    TMemTable &t = DadosListas(*this).qryEmpregador;
    DefineCampos(t, {{"Codigo", T::Long},
                     {"CPF", T::Alpha, 11},
                     {"Nome", T::Alpha, 50},
                     {"Sexo", T::Alpha, 9},
                     {"Est_Civil", T::Alpha, 13},
                     {"Logradouro", T::Alpha, 50},
                     {"Bairro", T::Alpha, 30},
                     {"Cidade", T::Alpha, 30},
                     {"Estado", T::Alpha, 2},
                     {"CEP", T::Alpha, 8},
                     {"Telefone", T::Alpha, 15},
                     {"Email", T::Alpha, 50},
                     {"DDD", T::Alpha, 3},
                     {"CEI", T::Alpha, 20}});
    QString sql = QStringLiteral("select * from Empregdr");
    QVariantList p;
    if (!Codigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" where Codigo = ?");
        p << InteiroRef(Codigo);
    } else {
        sql += QStringLiteral(" order by Nome") + dm.Colacao();
    }
    TConsultaBanco q = dm.Executa(sql, p);
    Carrega(t, q);
    if (t.IsEmpty())
        return QString();
    // every employer's sheet in one document, named after the first
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo =
        NomeDocumento(Arquivo, QStringLiteral("Ficha_Empregador_") + TituloArquivo(t.AsString(QStringLiteral("Nome"))));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Ficha do Empregador"), arquivo, Copias);
}

QString TfdmRave::FichaEmpregado(const QString &Matricula, const QString &DtEmissao, const QString &Arquivo,
                                 bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("FichaEmpregado"));
    TfdmKelvaran &dm = *DataModule();
    TDadosListas &d = DadosListas(*this);
    TMemTable &t = d.qryEmpregado;
    DefineCampos(t, {{"Nome_Empregado", T::Alpha, 50},
                     {"Logradouro", T::Alpha, 50},
                     {"Bairro", T::Alpha, 30},
                     {"Cidade", T::Alpha, 30},
                     {"Estado", T::Alpha, 2},
                     {"CEP", T::Alpha, 8},
                     {"Telefone", T::Alpha, 15},
                     {"CTPS", T::Alpha, 20},
                     {"CPF_Empregado", T::Alpha, 11},
                     {"Dt_Admissao", T::Date},
                     {"Salario", T::Money},
                     {"Dt_Demissao", T::Date},
                     {"NIT", T::Alpha, 11},
                     {"Funcao", T::Alpha, 30},
                     {"Nome_Empregador", T::Alpha, 50},
                     {"CPF_Empregador", T::Alpha, 11},
                     {"Dt_Nascimento", T::Date},
                     {"Sexo", T::Alpha, 9},
                     {"Est_Civil", T::Alpha, 13},
                     {"Dep_IR", T::Long},
                     {"Aliq_ValeTrans", T::Number},
                     {"Aliq_Alimentac", T::Number},
                     {"Aliq_Moradia", T::Number},
                     {"Prazo_Contrato", T::Long},
                     {"Dt_FGTS", T::Date},
                     {"Dt_Fim_Contr", T::Date},
                     {"Foto_txt", T::Alpha, 28},
                     {"Matricula", T::Long},
                     {"PIS_PASEP", T::Alpha, 11},
                     {"Tel_Empregador", T::Alpha, 15}});
    QVariantList p;
    if (!Matricula.trimmed().isEmpty())
        p << InteiroRef(Matricula);
    TConsultaBanco q = dm.Executa(GetQryEmpregado(Matricula) + QStringLiteral(" order by 1") + dm.Colacao(), p);
    Carrega(t, q);
    if (t.IsEmpty())
        return QString();
    // what each sheet shows besides its row: its schedule and its photograph
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    d.Fichas.clear();
    // the pace: each row read here, then each row laid out
    const int passos = 2 * t.RecordCount();
    QString resultado;
    try {
        for (t.First(); !t.Eof(); t.Next()) {
            const QString jornada = TextoJornada(dm, t.AsString(QStringLiteral("Matricula")));
            SetParam(QStringLiteral("pJornada"), jornada);
            RvEmpregadoGetRow();
            d.Fichas.push_back({jornada, d.bmpFoto, d.bmpFotoJpeg});
            PassoDocumento(*this, int(d.Fichas.size()), passos);
        }
        t.First();
        // every employee's sheet in one document, named after the first
        const QString arquivo = NomeDocumento(
            Arquivo, QStringLiteral("Ficha_Empregado_") + TituloArquivo(t.AsString(QStringLiteral("Nome_Empregado"))));
        resultado =
            PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Ficha do Empregado"), arquivo, Copias);
    } catch (const TDocumentoInterrompido &) {
        resultado.clear();
    }
    d.Fichas.clear();
    return resultado;
}

QString TfdmRave::ListaEmpregados(const QString &Codigo, const QString &DtEmissao, const QString &Arquivo,
                                  bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("ListaEmpregados"));
    TfdmKelvaran &dm = *DataModule();
    TMemTable &t = DadosListas(*this).qryListaEmpregados;
    DefineCampos(t, {{"Nome_Empregado", T::Alpha, 50},
                     {"Matricula", T::Long},
                     {"CTPS", T::Alpha, 20},
                     {"CPF_Empregado", T::Alpha, 11},
                     {"Dt_Admissao", T::Date},
                     {"Dt_Demissao", T::Date},
                     {"Salario", T::Money},
                     {"Nome_Empregador", T::Alpha, 50}});
    // an empty code lists the employees of every employer, employer by employer
    QString sql = QStringLiteral("select distinct e.Nome as Nome_Empregado, e.Matricula, e.CTPS, e.CPF as CPF_Empregado,"
                                 " e.Dt_Admissao, e.Dt_Demissao, e.Salario, p.Nome as Nome_Empregador, p.Codigo"
                                 " from Empregad e, Empregdr p where e.Codigo = p.Codigo");
    QVariantList p;
    if (!Codigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and e.Codigo = ?");
        p << InteiroRef(Codigo);
    }
    sql += QStringLiteral(" order by 8") + dm.Colacao() + QStringLiteral(", 9, 1") + dm.Colacao();
    TConsultaBanco q = dm.Executa(sql, p);
    Carrega(t, q);
    if (t.IsEmpty())
        return QString();
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo = NomeDocumento(
        Arquivo, QStringLiteral("Lista_Empregados_") + TituloArquivo(t.AsString(QStringLiteral("Nome_Empregador"))));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Lista de Empregados"), arquivo, Copias);
}

QString TfdmRave::RelacaoDependentes(const QString &Matricula, const QString &Arquivo, bool GerarPDF,
                                     bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("RelacaoDependentes"));
    TfdmKelvaran &dm = *DataModule();
    TMemTable &t = DadosListas(*this).qryRelacaoDependentes;
    DefineCampos(t, {{"NOME", T::Alpha, 50},
                     {"NIT", T::Alpha, 11},
                     {"PIS_PASEP", T::Alpha, 11},
                     {"NO_DEPENDENTE", T::Alpha, 60},
                     {"CPF_DEPENDENTE", T::Alpha, 11},
                     {"DT_NASCIMENTO", T::Date},
                     {"IC_IR", T::Alpha, 1},
                     {"IC_SF", T::Alpha, 1},
                     {"DT_LIMITE_IR", T::Date},
                     {"DT_LIMITE_SF", T::Date},
                     {"NO_EMPREGADOR", T::Alpha, 50},
                     {"CPF_EMPREGADOR", T::Alpha, 11}});
    TConsultaBanco q = dm.Executa(
        QStringLiteral("select A.NOME, A.NIT, A.PIS_PASEP, B.NOME as NO_DEPENDENTE, B.CPF as CPF_DEPENDENTE,"
                       " B.DT_NASCIMENTO, B.IC_IR, B.IC_SF, B.DT_LIMITE_IR, B.DT_LIMITE_SF,"
                       " C.NOME as NO_EMPREGADOR, C.CPF as CPF_EMPREGADOR"
                       " from EMPREGAD A, DEPENDENTE B, EMPREGDR C"
                       " where A.MATRICULA = B.MATRICULA and A.MATRICULA = ? and C.CODIGO = A.CODIGO"
                       " order by A.NOME") +
            dm.Colacao() + QStringLiteral(", B.NOME") + dm.Colacao(),
        {InteiroRef(Matricula)});
    Carrega(t, q);
    if (t.IsEmpty())
        return QStringLiteral("vazio");
    SetParam(QStringLiteral("pCPFEmpregador"),
             QStringLiteral("CPF: ") + FormataMascara(t.AsString(QStringLiteral("CPF_EMPREGADOR")), QStringLiteral("CPF")));
    const QString nit = t.AsString(QStringLiteral("NIT")).trimmed();
    const QString pis = t.AsString(QStringLiteral("PIS_PASEP")).trimmed();
    SetParam(QStringLiteral("pNISEmpregado"),
             !nit.isEmpty()   ? QStringLiteral("NIS: ") + FormataMascara(nit, QStringLiteral("NIT"))
             : !pis.isEmpty() ? FormataMascara(pis, QStringLiteral("PIS"))
                              : QString());
    const QString arquivo = NomeDocumento(
        Arquivo, QStringLiteral("Relacao_Dependentes_") + TituloArquivo(t.AsString(QStringLiteral("NOME"))));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Relação de Dependentes"), arquivo,
                        Copias);
}

QString TfdmRave::FolhaPonto(const QString &Matricula, const QString &NomeEmpregado, const QString &Funcao,
                             const QString &CTPS, const QString &CargaHoraria, const QString &NomeEmpregador,
                             const QString &CPFEmpregador, const QString &Ano, const QString &Mes,
                             const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias,
                             bool AIntervalos)
{
    SelecionaRelatorio(QStringLiteral("FolhaPonto"));
    TfdmKelvaran &dm = *DataModule();
    const int matricula = InteiroRef(Matricula);
    const QString mat = QString::number(matricula);
    const QDate primeiro = PrimeiroDiaRef(Ano, Mes);
    const QString mm = ZerosEsquerda(primeiro.month(), 2);

    // 1. the reference and the employer's municipality
    SetParam(QStringLiteral("parmReferencia"), mm + QLatin1Char('/') + Ano.trimmed());
    // (the one lookup every holiday count makes: a failed read, or an
    // employer without a municipality, stops the sheet instead of printing
    // the town's holidays as working days)
    const QString municipio = MunicipioEmpregador(dm, matricula);

    // 2. every day's slots empty
    for (int dia = 1; dia <= 31; ++dia) {
        const QString nn = ZerosEsquerda(dia, 2);
        for (const char *nome : {"parmData", "parmDia", "parmOcorrencia", "parmIntervaloS", "parmIntervaloE"})
            SetParam(QLatin1String(nome) + nn, QString());
    }

    // 3., 4. the header
    const QString carga = CargaHoraria.trimmed().isEmpty() || CargaHoraria.trimmed() == QLatin1String("0")
                              ? QStringLiteral("44")
                              : CargaHoraria;
    QString cartao = CTPS;
    if (CTPS.contains(QLatin1Char(';')))
        cartao = QStringLiteral("Número: ") + PegaCampo(CTPS, 1, QLatin1Char(';')) + QStringLiteral(" - Série: ") +
                 PegaCampo(CTPS, 2, QLatin1Char(';')) + QStringLiteral(" - UF: ") + PegaCampo(CTPS, 3, QLatin1Char(';'));
    SetParam(QStringLiteral("parmNoEmpregador"), NomeEmpregador);
    SetParam(QStringLiteral("parmCPFEmpregador"), FormataPIS(CPFEmpregador));
    SetParam(QStringLiteral("parmNoEmpregado"), NomeEmpregado);
    SetParam(QStringLiteral("parmFuncao"), Funcao);
    SetParam(QStringLiteral("parmCTPS"), cartao);
    SetParam(QStringLiteral("parmCargaHoraria"), carga + QStringLiteral(" horas"));

    // 5. the days of the month with what is already known of them
    const QString repouso = RecuperaEmpregado(dm, mat, QStringLiteral("Dia_Repouso_Remunerado"));
    const bool escala1236 = VerificaJornada1236(dm, mat);
    for (QDate d = primeiro; d.month() == primeiro.month(); d = d.addDays(1)) {
        const QString nn = ZerosEsquerda(d.day(), 2);
        const QString semana = DiaSemana(d);
        SetParam(QStringLiteral("parmData") + nn, nn);
        SetParam(QStringLiteral("parmDia") + nn, semana.left(3));
        QString ocorrencia;
        if (!ChecaDiaFerias(dm, mat, DataTexto(d)).isEmpty())
            ocorrencia = QStringLiteral("Férias");
        if (VerificaAuxilioDoenca(dm, mat, d, d, QStringLiteral("N")) > 0)
            ocorrencia = QStringLiteral("Auxílio");
        if (VerificaLicencaMaternidade(dm, mat, d, d, QStringLiteral("N")) > 0)
            ocorrencia = QStringLiteral("Licença");
        if (ocorrencia.isEmpty()) {
            if (FeriadoDeFolga(dm, escala1236, municipio, d))
                ocorrencia = QStringLiteral("Feriado");
            // the rest day wins over a holiday
            if (repouso == semana)
                ocorrencia = QStringLiteral("Repouso");
        }
        SetParam(QStringLiteral("parmOcorrencia") + nn, ocorrencia);
        if (ocorrencia.isEmpty() && AIntervalos) {
            SetParam(QStringLiteral("parmIntervaloS") + nn, RecuperaJornada(dm, mat, semana, QStringLiteral("sai_1")));
            SetParam(QStringLiteral("parmIntervaloE") + nn, RecuperaJornada(dm, mat, semana, QStringLiteral("ent_2")));
        }
    }
    const QString arquivo = NomeDocumento(
        Arquivo, Ano.trimmed() + QLatin1Char('_') + mm + QStringLiteral("_Folha_de_Ponto") + TituloArquivo(NomeEmpregado));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Folha de Ponto"), arquivo, Copias);
}

QString TfdmRave::HistoricoFaltas(const QString &Matricula, const QString &NoEmpregado, const QString &Codigo,
                                  const QString &NoEmpregador, const QString &Ano, const QString &DtEmissao,
                                  const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("HistoricoFaltas"));
    TfdmKelvaran &dm = *DataModule();
    TMemTable &t = DadosListas(*this).cdsHistoricoFaltas;
    if (t.Campos().empty()) {
        DefineCampos(t, {{"MATRICULA", T::Long},
                         {"DATA", T::Date},
                         {"DESCRICAO", T::Alpha, 40},
                         {"NO_EMPREGADO", T::Alpha, 50},
                         {"CPF", T::Alpha, 11},
                         {"NIT", T::Alpha, 11},
                         {"JUSTIFICADA", T::Alpha, 1}});
        t.AdicionaIndice(QStringLiteral("ix_matricula_data"), QStringLiteral("Matricula;Data"));
        t.SetIndexName(QStringLiteral("ix_matricula_data"));
    }
    t.EmptyDataSet();
    const int ano = InteiroRef(Ano);
    QString sql = QStringLiteral("select A.MATRICULA, A.DATA, A.JUSTIFICADA, A.MOTIVO, B.NOME as NO_EMPREGADO, B.CPF,"
                                 " B.NIT from REG_FALT A join EMPREGAD B on B.MATRICULA = A.MATRICULA"
                                 " join EMPREGDR C on C.CODIGO = B.CODIGO"
                                 " where C.CODIGO = ? and A.DATA between ? and ?");
    QVariantList p{InteiroRef(Codigo), PrimeiroDiaAno(ano), UltimoDiaAno(ano)};
    if (!Matricula.trimmed().isEmpty()) {
        sql += QStringLiteral(" and A.MATRICULA = ?");
        p << InteiroRef(Matricula);
    }
    sql += QStringLiteral(" group by A.MATRICULA, A.DATA, A.JUSTIFICADA, A.MOTIVO, B.NOME, B.CPF, B.NIT"
                          " order by B.NOME") +
           dm.Colacao() + QStringLiteral(", A.DATA");
    TConsultaBanco q = dm.Executa(sql, p);
    while (q.next()) {
        t.Append();
        t.SetFieldValue(QStringLiteral("MATRICULA"), q.value(0));
        t.SetFieldValue(QStringLiteral("DATA"), q.value(1));
        t.SetFieldValue(QStringLiteral("DESCRICAO"), q.value(3));
        t.SetFieldValue(QStringLiteral("NO_EMPREGADO"), q.value(4));
        t.SetFieldValue(QStringLiteral("CPF"), q.value(5));
        t.SetFieldValue(QStringLiteral("NIT"), q.value(6));
        t.SetFieldValue(QStringLiteral("JUSTIFICADA"), q.value(2));
        t.Post();
    }
    if (t.IsEmpty())
        return QString();
    t.First();
    SetParam(QStringLiteral("pEmpregado"), NoEmpregado);
    SetParam(QStringLiteral("pEmpregador"), NoEmpregador);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo = NomeDocumento(
        Arquivo, Ano.trimmed() + QStringLiteral("_Historico_Faltas_") + TituloArquivo(NoEmpregado));
    const QString resultado =
        PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Histórico de Faltas"), arquivo, Copias);
    t.EmptyDataSet();
    return resultado;
}
