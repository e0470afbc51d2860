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
#include "rules/uPagamentosMes.h"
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
// the select does not give, before each row is stored, and a row that
// `mantem` refuses is left out. A field missing from the select raises
// EKelvaran.
void Carrega(TMemTable &t, TConsultaBanco &q, const QStringList &calculados = {},
             const std::function<void(TMemTable &)> &calcula = {},
             const std::function<bool(const TMemTable &)> &mantem = {})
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
        if (!mantem || mantem(t))
            t.Post();
        else
            t.Cancel();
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
    // every payment of the month once, as its payslip or receipt paid it:
    // the salary, the vacations paid in the month, the 13th salary's
    // instalments and the termination
    double salario = 0, inss = 0, irrf = 0, creditos = 0, debitos = 0, liquido = 0;
    for (const TPagamento &p : PagamentosMes(dm, M, Y, N)) {
        if (p.Origem == TOrigemPagamento::Salario || p.Origem == TOrigemPagamento::Rescisao)
            salario += p.Salario;
        inss += p.INSS;
        irrf += p.IRRF;
        creditos += p.Creditos();
        debitos += p.Debitos();
        liquido += p.Liquido();
    }
    DataSet.SetFieldValue(QStringLiteral("Reprocessar"), TextoReprocessar(ReprocessarMes(dm, M, Y, N), Y, N));
    DataSet.SetFieldValue(QStringLiteral("Salario_Mes"), ValorImpresso(salario));
    DataSet.SetFieldValue(QStringLiteral("INSS_Mes"), ValorImpresso(inss));
    DataSet.SetFieldValue(QStringLiteral("IRRF_Mes"), ValorImpresso(irrf));
    DataSet.SetFieldValue(QStringLiteral("Creditos"), ValorImpresso(creditos));
    DataSet.SetFieldValue(QStringLiteral("Debitos"), ValorImpresso(debitos));
    DataSet.SetFieldValue(QStringLiteral("Liquido"), ValorImpresso(liquido));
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
                     {"Reprocessar", T::Alpha, 60},
                     // the salary paid in the month (salary days, the
                     // termination's balance) and the INSS and income tax
                     // withheld by all its payments
                     {"Salario_Mes", T::Money},
                     {"INSS_Mes", T::Money},
                     {"IRRF_Mes", T::Money}});
    // every employee of the employer with a payment in the month, a salary
    // or not: a vacation, a 13th salary's instalment or a termination paid
    // in it has its line too, and so has a month that waits for its run
    const int ano = InteiroRef(Ano), mes = InteiroRef(Mes);
    QString sql = QStringLiteral("select s.*, e.Nome, e.Matricula as Matricula_1 from Empregad e"
                                 " left join Pagm_Sal s on s.Matricula = e.Matricula and s.Ano = ? and s.Mes = ?"
                                 " where e.Codigo = ?");
    QVariantList p{ano, mes, InteiroRef(Codigo)};
    if (!Matricula.trimmed().isEmpty()) {
        sql += QStringLiteral(" and e.Matricula = ?");
        p << InteiroRef(Matricula);
    }
    sql += QStringLiteral(" order by e.Nome") + dm.Colacao();
    TConsultaBanco q = dm.Executa(sql, p);
    const QStringList calculados{QStringLiteral("Creditos"),    QStringLiteral("Debitos"),
                                 QStringLiteral("Liquido"),     QStringLiteral("Reprocessar"),
                                 QStringLiteral("Salario_Mes"), QStringLiteral("INSS_Mes"),
                                 QStringLiteral("IRRF_Mes")};
    // an employee paid nothing in the month has no line
    bool comSalario = false;
    Carrega(
        t, q, calculados,
        [&](TMemTable &linha) {
            // without the month's salary the line's keys are the employee's and the month
            comSalario = !linha.FieldValue(QStringLiteral("Ano")).isNull();
            if (!comSalario) {
                linha.SetFieldValue(QStringLiteral("Matricula"), linha.FieldValue(QStringLiteral("Matricula_1")));
                linha.SetFieldValue(QStringLiteral("Ano"), ano);
                linha.SetFieldValue(QStringLiteral("Mes"), mes);
            }
            qryResumoFolhaCalcFields(linha);
        },
        [&](const TMemTable &linha) {
            // a month that waits for a run (a deleted termination paid it)
            // keeps the employee's line, out of date
            return comSalario || linha.AsFloat(QStringLiteral("Creditos")) != 0 ||
                   linha.AsFloat(QStringLiteral("Debitos")) != 0 ||
                   !linha.AsString(QStringLiteral("Reprocessar")).trimmed().isEmpty();
        });
    // a month without payments gives an empty summary
    SetParam(QStringLiteral("pEmpregador"), Nome);
    SetParam(QStringLiteral("pAno"), Ano);
    SetParam(QStringLiteral("pMes"), Mes);
    SetParam(QStringLiteral("pDtEmissao"), Emissao(DtEmissao));
    const QString arquivo = NomeDocumento(
        Arquivo, NomeArquivoDados({Ano, MesDoisDigitos(Mes), QStringLiteral("Resumo_Folha"),
                                   TituloArquivoPessoa(Codigo, Nome), Matricula}));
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
        Arquivo, NomeArquivoDados({Ano, MesDoisDigitos(Mes), QStringLiteral("Resumo_Vale"),
                                   TituloArquivoPessoa(Codigo, Nome), Matricula}));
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
        NomeDocumento(Arquivo, NomeArquivoDados({Ano, MesDoisDigitos(Mes), QStringLiteral("Movimento_Financeiro"),
                                                 TituloArquivoPessoa(Matricula,
                                                                     t.AsString(QStringLiteral("No_Empregado")))}));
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
        NomeDocumento(Arquivo, NomeArquivoDados({QStringLiteral("Ficha_Empregador"),
                                                 TituloArquivoPessoa(Codigo, t.AsString(QStringLiteral("Nome")))}));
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
            Arquivo, NomeArquivoDados({QStringLiteral("Ficha_Empregado"),
                                       TituloArquivoPessoa(Matricula, t.AsString(QStringLiteral("Nome_Empregado")))}));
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
        Arquivo, NomeArquivoDados({QStringLiteral("Lista_Empregados"),
                                   TituloArquivoPessoa(Codigo, t.AsString(QStringLiteral("Nome_Empregador")))}));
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
        Arquivo, NomeArquivoDados({QStringLiteral("Relacao_Dependentes"),
                                   TituloArquivoPessoa(Matricula, t.AsString(QStringLiteral("NOME")))}));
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
        Arquivo, NomeArquivoDados({Ano, mm, QStringLiteral("Folha_de_Ponto"), TituloArquivoPessoa(Matricula, NomeEmpregado)}));
    return PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Folha de Ponto"), arquivo, Copias);
}

QString TfdmRave::HistoricoFaltas(const QString &Matricula, const QString &NoEmpregado, const QString &Codigo,
                                  const QString &NoEmpregador, const QString &Ano, const QString &DtEmissao,
                                  const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias)
{
    SelecionaRelatorio(QStringLiteral("HistoricoFaltas"));
    TfdmKelvaran &dm = *DataModule();
    // a justification outside its codes is named before the list shows it
    ConfereValoresEmpregador(dm, InteiroRef(Codigo), Matricula.trimmed().isEmpty() ? 0 : InteiroRef(Matricula));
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
        Arquivo, NomeArquivoDados({Ano, QStringLiteral("Historico_Faltas"), TituloArquivoPessoa(Matricula, NoEmpregado)}));
    const QString resultado =
        PrintPreview(GerarPDF, false, Visualizar, Imprimir, QStringLiteral("Histórico de Faltas"), arquivo, Copias);
    t.EmptyDataSet();
    return resultado;
}
