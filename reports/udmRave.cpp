#include "reports/udmRave.h"

#include "data/kvConfereValores.h"
#include "data/kvMemTable.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "rules/uContracheque.h"
#include "rules/uRegrasComum.h"
#include "rules/uRegrasEmpregado.h"
#include "rules/uRubricas.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

TfdmRave *fdmRave = nullptr;

namespace {

std::function<void(QPrinter &)> &preparoImpressora()
{
    static std::function<void(QPrinter &)> f;
    return f;
}

TJanelaRelatorio &janelaPreview()
{
    static TJanelaRelatorio f;
    return f;
}

TJanelaRelatorio &janelaImpressao()
{
    static TJanelaRelatorio f;
    return f;
}

// Amounts as the documents write them: 1.234,50.
QString Valor(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

// ---- the in-memory report -----------------------------------------------------------

TRelatorioMemoria::TRelatorioMemoria(std::shared_ptr<const kvrel::TDocumento> documento, int copias)
    : Copias(copias), prvDocumento(std::move(documento))
{
    if (!prvDocumento)
        prvDocumento = std::make_shared<kvrel::TDocumento>();
}

QString ImpressoraPadrao()
{
    return QPrinterInfo::defaultPrinterName();
}

void DefinePreparoImpressora(std::function<void(QPrinter &)> preparo)
{
    preparoImpressora() = std::move(preparo);
}

void TRelatorioMemoria::Imprime() const
{
    const QList<int> paginas = kvrel::PaginasImpressao(NumeroPaginas(), PrimeiraPagina, UltimaPagina, Selecao);
    if (!ArquivoImpressao.isEmpty()) {
        // written whole under a temporary name and put in its place, or not
        // at all, with the cause of the failure
        kvrel::GravaPDF(*prvDocumento, ArquivoImpressao, paginas, Copias);
        return;
    }
    if (preparoImpressora()) {
        QPrinter p(QPrinter::HighResolution);
        preparoImpressora()(p);
        kvrel::Imprime(*prvDocumento, p, paginas, Copias);
        return;
    }
    const QString nome = Impressora.isEmpty() ? ImpressoraPadrao() : Impressora;
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (nome.isEmpty() || info.isNull())
        throw EKelvaran(QStringLiteral("Não há impressora instalada!"));
    QPrinter p(info, QPrinter::HighResolution);
    kvrel::Imprime(*prvDocumento, p, paginas, Copias);
}

void TRelatorioMemoria::GravaPDF(const QString &arquivo) const
{
    kvrel::GravaPDF(*prvDocumento, arquivo);
}

void TRelatorioMemoria::GravaHTML(const QString &arquivo) const
{
    kvrel::GravaHTML(*prvDocumento, arquivo);
}

void DefineJanelasRelatorio(TJanelaRelatorio preview, TJanelaRelatorio impressao)
{
    janelaPreview() = std::move(preview);
    janelaImpressao() = std::move(impressao);
}

// ---- module ---------------------------------------------------------------------------

TfdmRave::TfdmRave(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("fdmRave"));
    RegistraLayoutsContracheque(*this);
    RegistraLayoutsRescisao(*this);
    RegistraLayoutsESocial(*this);
    RegistraLayoutsGuias(*this);
    RegistraLayoutsListas(*this);
    RegistraLayoutsCartas(*this);
    DataModuleCreate();
}

void TfdmRave::DataModuleCreate()
{
    LeConfiguracoes();
    ProjectFile = glbPastaAplicacao + QStringLiteral("Kelvaran.rav");
    prvRelatorio.clear();
    prvParametros.clear();
}

void TfdmRave::ConfereValoresDocumento(TfdmKelvaran &dm, int matricula) const
{
    if (!prvSoNomes)
        ConfereValoresEmpregado(dm, matricula);
}

TfdmKelvaran *TfdmRave::DataModule() const
{
    TfdmKelvaran *dm = prvDm ? prvDm : fdmKelvaran;
    if (!dm)
        throw EKelvaran(QStringLiteral("Base de dados não conectada!"));
    return dm;
}

void TfdmRave::RegistraRelatorio(const QString &nome, TLayoutRelatorio layout)
{
    prvLayouts.insert(nome, std::move(layout));
}

void TfdmRave::SelecionaRelatorio(const QString &nome)
{
    // a document's composing starts here: its reads, then its layout
    prvInicioComposicao = {kvrel::SegundosProcessador(), kvrel::SegundosRelogio()};
    prvParametros.clear();
    prvRelatorio.clear();
    if (!prvLayouts.contains(nome))
        throw EKelvaran(QStringLiteral("Relatório não encontrado: ") + nome);
    prvRelatorio = nome;
}

void TfdmRave::SetParam(const QString &nome, const QString &valor)
{
    prvParametros.insert(nome, valor);
}

QString TfdmRave::Param(const QString &nome) const
{
    return prvParametros.value(nome);
}

std::shared_ptr<kvrel::TDocumento> TfdmRave::Executa(const QString &titulo)
{
    const auto it = prvLayouts.constFind(prvRelatorio);
    if (it == prvLayouts.cend())
        throw EKelvaran(QStringLiteral("Nenhum relatório selecionado!"));
    const std::pair<double, double> inicio = prvInicioComposicao.first >= 0
                                                 ? prvInicioComposicao
                                                 : std::pair{kvrel::SegundosProcessador(), kvrel::SegundosRelogio()};
    prvInicioComposicao = {-1, -1};
    auto documento = std::make_shared<kvrel::TDocumento>();
    documento->Titulo = titulo;
    it.value()(*this, *documento);
    if (documento->Paginas.empty())
        documento->Paginas.emplace_back();
    kvrel::SomaEtapa(kvrel::TEtapaDocumento::Composicao, kvrel::SegundosProcessador() - inicio.first,
                     kvrel::SegundosRelogio() - inicio.second);
    return documento;
}

// ---- output routing -----------------------------------------------------------------

QString TfdmRave::Saida(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, const QString &Titulo,
                        const QString &Arquivo, int Copias, bool tituloNaJanela, bool sempreImpressoraPadrao)
{
    if (prvSoNomes) {
        if (GerarPDF)
            *prvSoNomes << Arquivo + QStringLiteral(".pdf");
        if (GerarHTML)
            *prvSoNomes << Arquivo + QStringLiteral(".html");
        return QStringLiteral("OK");
    }
    // the report is laid out once; every output renders the same pages
    std::shared_ptr<kvrel::TDocumento> documento;
    auto relatorio = [&] {
        if (!documento)
            documento = Executa(Titulo);
        return documento;
    };
    QString arquivoPDF, arquivoHTML;
    if (GerarPDF) {
        arquivoPDF = Arquivo + QStringLiteral(".pdf");
        if (prvGravacao)
            prvGravacao->Grava(relatorio(), arquivoPDF, kvrel::TGravacaoParalela::TFormato::PDF);
        else
            kvrel::GravaPDF(*relatorio(), arquivoPDF);
    }
    if (GerarHTML) {
        arquivoHTML = Arquivo + QStringLiteral(".html");
        if (prvGravacao)
            prvGravacao->Grava(relatorio(), arquivoHTML, kvrel::TGravacaoParalela::TFormato::HTML);
        else
            kvrel::GravaHTML(*relatorio(), arquivoHTML);
    }
    if (Visualizar && janelaPreview())
        janelaPreview()(std::make_unique<TRelatorioMemoria>(relatorio()), tituloNaJanela ? Titulo : Arquivo);
    if (Imprimir) {
        auto memoria = std::make_unique<TRelatorioMemoria>(relatorio(), Copias);
        if (!sempreImpressoraPadrao && glbPrinterSetup == QLatin1String("1")) {
            if (janelaImpressao())
                janelaImpressao()(std::move(memoria), Titulo);
        } else {
            memoria->Imprime();
        }
    }
    if (!arquivoPDF.isEmpty() && !arquivoHTML.isEmpty())
        return arquivoPDF + QLatin1Char(';') + arquivoHTML;
    if (!arquivoPDF.isEmpty())
        return arquivoPDF;
    if (!arquivoHTML.isEmpty())
        return arquivoHTML;
    return QStringLiteral("OK");
}

TDocumentosDaExecucao::TDocumentosDaExecucao() : prvModulo(fdmRave)
{
    if (!prvModulo)
        return;
    prvGravacao = std::make_unique<kvrel::TGravacaoParalela>();
    prvAnterior = prvModulo->GravacaoParalela();
    prvModulo->DefineGravacaoParalela(prvGravacao.get());
}

TDocumentosDaExecucao::~TDocumentosDaExecucao()
{
    if (prvModulo)
        prvModulo->DefineGravacaoParalela(prvAnterior);
}

QList<kvrel::TGravacaoParalela::TResultado> TDocumentosDaExecucao::Concluidos(bool espera)
{
    return prvGravacao ? prvGravacao->Concluidos(espera) : QList<kvrel::TGravacaoParalela::TResultado>();
}

void TDocumentosDaExecucao::PedeDoEmpregado(int matricula, const std::function<bool()> &pede)
{
    const qsizetype inicio = prvGravacao ? prvGravacao->Pedidos() : 0;
    const bool pediu = pede();
    prvEmpregados.append({matricula, inicio, prvGravacao ? prvGravacao->Pedidos() : 0, !pediu});
}

void TDocumentosDaExecucao::Entrega(bool espera, const std::function<void(const QString &)> &escrito,
                                    const std::function<void(const QString &)> &falha,
                                    const std::function<void(int)> &inteiro)
{
    for (const kvrel::TGravacaoParalela::TResultado &r : Concluidos(espera)) {
        const qsizetype indice = prvEntregues++;
        const bool escrita = r.Falha.isEmpty() && !r.Abandonado;
        if (!escrita)
            for (TEmpregado &e : prvEmpregados)
                if (indice >= e.Inicio && indice < e.Fim)
                    e.Falhou = true;
        if (r.Abandonado)
            continue;
        if (r.Falha.isEmpty()) {
            escrito(r.Arquivo);
        } else {
            ++prvFalhas;
            falha(r.Falha);
        }
    }
    // the employees whose files all came back
    qsizetype n = 0;
    for (; n < prvEmpregados.size() && prvEmpregados[n].Fim <= prvEntregues; ++n)
        if (!prvEmpregados[n].Falhou && inteiro)
            inteiro(prvEmpregados[n].Matricula);
    prvEmpregados.remove(0, n);
}

QString LinhaDocumentosNaoGerados(int falhas)
{
    if (falhas <= 0)
        return QString();
    return QStringLiteral("Documentos não gerados: %1 (o motivo de cada um está nas linhas acima).").arg(falhas);
}

QString TfdmRave::PrintPreview(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, const QString &Titulo,
                               const QString &Arquivo, int Copias)
{
    return Saida(GerarPDF, GerarHTML, Visualizar, Imprimir, Titulo, Arquivo, Copias, false, false);
}

QString TfdmRave::PrintPreview2(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir,
                                const QString &Titulo, const QString &Arquivo, int Copias)
{
    return Saida(GerarPDF, GerarHTML, Visualizar, Imprimir, Titulo, Arquivo, Copias, true, true);
}

QString TfdmRave::PrintPreview3(const QString &Arquivo)
{
    const QString arquivo = Arquivo + QStringLiteral(".pdf");
    if (prvSoNomes)
        *prvSoNomes << arquivo;
    else
        kvrel::GravaPDF(*Executa(Arquivo), arquivo);
    return arquivo;
}

// ---- helpers ------------------------------------------------------------------------------

QString TfdmRave::GetQryEmpregado(const QString &Matricula)
{
    QString s = QStringLiteral(
        "select distinct e.Nome as Nome_Empregado, e.Logradouro, e.Bairro, e.Cidade, e.Estado, e.CEP, e.Telefone,"
        " e.CTPS, e.CPF as CPF_Empregado, e.Dt_Admissao, e.Salario, e.Dt_Demissao, e.NIT, e.Funcao,"
        " e.Dt_Nascimento, e.Sexo, e.Est_Civil, e.Dep_IR, e.Aliq_ValeTrans, e.Aliq_Alimentac, e.Aliq_Moradia,"
        " e.Prazo_Contrato, e.Dt_FGTS, e.Dt_Fim_Contr, e.Foto_txt, e.Matricula, e.Nome_Mae, e.Nome_Pai,"
        " e.Pensao_Alim, e.PIS_PASEP, p.Nome as Nome_Empregador, p.CPF as CPF_Empregador,"
        " p.Telefone as Tel_Empregador, p.CEI"
        " from Empregad e, Empregdr p"
        " where e.Codigo = p.Codigo");
    if (!Matricula.trimmed().isEmpty())
        s += QStringLiteral(" and e.Matricula = ?");
    return s;
}

QString TfdmRave::GetMascaraPolegar()
{
    const QString linha = QLatin1Char('|') + QString(32, QLatin1Char(' ')) + QLatin1Char('|');
    QStringList linhas;
    for (int i = 0; i < 8; ++i)
        linhas << linha;
    return linhas.join(QStringLiteral("\r\n"));
}

void TfdmRave::DocumentoIndisponivel(const QString &documento)
{
    throw EKelvaran(QStringLiteral("O documento \"") + documento +
                    QStringLiteral("\" ainda não está disponível nesta versão."));
}

// ---- payslips ---------------------------------------------------------------------------

namespace {

// The bank account of the employee: a heading by the account type, then
// bank, agency and account, one a line; empty without an account.
QString TextoConta(const QString &contaCorrente)
{
    if (contaCorrente.trimmed().isEmpty())
        return QString();
    const QString tipo = PegaCampo(contaCorrente, 4, QLatin1Char(';'));
    QString titulo;
    if (tipo.isEmpty() || tipo == QLatin1String("cc"))
        titulo = QStringLiteral("CONTA CORRENTE: \r\n");
    else if (tipo == QLatin1String("cp"))
        titulo = QStringLiteral("CONTA POUPANÇA: \r\n");
    else
        titulo = tipo;
    return titulo + QStringLiteral("Banco: ") + PegaCampo(contaCorrente, 1, QLatin1Char(';')) +
           QStringLiteral("\r\nAgência: ") + PegaCampo(contaCorrente, 2, QLatin1Char(';')) +
           QStringLiteral("\r\nConta: ") + PegaCampo(contaCorrente, 3, QLatin1Char(';'));
}

// A work card joined by ";" as the receipts print it.
QString TextoCTPS(const QString &ctps, bool ferias)
{
    if (!ctps.contains(QLatin1Char(';')))
        return ctps;
    const QString n = PegaCampo(ctps, 1, QLatin1Char(';'));
    const QString s = PegaCampo(ctps, 2, QLatin1Char(';'));
    const QString uf = PegaCampo(ctps, 3, QLatin1Char(';'));
    if (ferias)
        return QStringLiteral("N.: ") + n + QStringLiteral(" - Série: ") + s + QStringLiteral(" - UF: ") + uf;
    return n + QStringLiteral(" - ") + s + QStringLiteral(" - ") + uf;
}

} // namespace

struct TfdmRave::TContrachequeLido
{
    TfdmKelvaran *Dm = nullptr;
    quint64 Escritas = 0;
    QString Chave;
    TContrachequeMontado Montado;
};

void TfdmRave::DefineGravacaoParalela(kvrel::TGravacaoParalela *gravacao)
{
    prvGravacao = gravacao;
    // (another run's payslip may have been stored again since)
    prvContrachequeLido.reset();
}

QString TfdmRave::Contracheque(TTipoContracheque tipo, bool recibo, const QString &Matricula, const QString &Ano,
                               const QString &Mes, const QString &AnoVale, const QString &MesVale,
                               const QString &Fracao, int Parcela, const QString &Arquivo, const QString &Mensagem,
                               bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias, bool SemPolegar)
{
    using kvregras::InteiroRef;
    SelecionaRelatorio(recibo ? QStringLiteral("ContrachequeRecibo") : QStringLiteral("ContrachequeGeral"));
    // numbers are bound by the builders; a text that is not one stops here
    const int matricula = InteiroRef(Matricula);
    const int ano = InteiroRef(Ano);
    const int mes = InteiroRef(Mes);

    TfdmKelvaran &dm = *DataModule();
    // (a run's own payslips: its start checked them)
    ConfereValoresDocumento(dm, matricula);
    if (dm.cdsContracheque->Campos().empty())
        DefineCamposContracheque(*dm.cdsContracheque);
    QString secao;
    // a run's general payslip and receipt of one payment: its rows read
    // once for both
    const QString chave = QStringList{QString::number(int(tipo)), Matricula.trimmed(), QString::number(ano),
                                      QString::number(mes), AnoVale.trimmed(), MesVale.trimmed(), Fracao.trimmed(),
                                      QString::number(Parcela)}
                              .join(QLatin1Char('|'));
    std::optional<TContrachequeMontado> montado;
    const bool lido = prvGravacao && prvContrachequeLido && prvContrachequeLido->Dm == &dm &&
                      prvContrachequeLido->Escritas == dm.Escritas() && prvContrachequeLido->Chave == chave;
    if (lido)
        montado = prvContrachequeLido->Montado;
    prvContrachequeLido.reset();
    switch (tipo) {
    case TTipoContracheque::Salario:
        secao = QLatin1String(SECAO_CONTRACHEQUE_SALARIO);
        if (!montado && AnoVale.trimmed() == Ano.trimmed() && MesVale.trimmed() == Mes.trimmed())
            montado = MontaContrachequeSalario(dm, Matricula, Ano, Mes);
        else if (!montado)
            CarregaCdsSalario2(dm, Matricula, Ano, Mes, AnoVale, MesVale);
        break;
    case TTipoContracheque::Ferias:
        secao = QLatin1String(SECAO_CONTRACHEQUE_FERIAS);
        if (!montado)
            montado = MontaContrachequeFerias(dm, Matricula, Ano, Mes, Fracao);
        break;
    case TTipoContracheque::Decimo:
        secao = QLatin1String(SECAO_CONTRACHEQUE_DECIMO);
        if (!montado && ano < 2022)
            CarregaCdsDecimo(dm, Matricula, Ano, Mes, Parcela);
        else if (!montado)
            montado = MontaContrachequeDecimo(dm, Matricula, Ano, Mes, Parcela);
        break;
    }
    if (montado) {
        montado->Escreve(*dm.cdsContracheque);
        if (prvGravacao)
            prvContrachequeLido = std::make_shared<TContrachequeLido>(
                TContrachequeLido{&dm, dm.Escritas(), chave, std::move(*montado)});
    }
    TMemTable &t = *dm.cdsContracheque;
    if (t.IsEmpty())
        return QStringLiteral("nil");

    const QString conta = TextoConta(RecuperaEmpregado(dm, Matricula, QStringLiteral("Conta_Corrente")));
    auto texto = [&](int item) { return RecuperaDescricaoRubrica(secao, item); };
    auto param = [&](const QString &nome, const QString &valor) {
        SetParam(nome, QString());
        SetParam(nome, valor);
    };
    param(QStringLiteral("pPolegar"), SemPolegar ? QStringLiteral(" ") : GetMascaraPolegar());
    param(QStringLiteral("pTotalCreditos"), texto(901));
    param(QStringLiteral("pTotalDebitos"), texto(902));
    param(QStringLiteral("pValorLiquido"), texto(903));

    QString nome;
    if (!recibo) {
        t.First();
        nome = t.AsString(QStringLiteral("NoEmpregado"));
        param(QStringLiteral("pDemoTitulo"), texto(1));
        param(QStringLiteral("pDemoMensagem"), Mensagem);
        param(QStringLiteral("pDemoConta"), conta);
        param(QStringLiteral("pRecbTitulo"), texto(2));
        param(QStringLiteral("pRecbMensagem"), Mensagem);
        param(QStringLiteral("pRecbConta"), conta);
    } else {
        static const char *const cabecalho[] = {
            "pDemoTitulo", "pDemoReferencia", "pRecbReferencia", "pDemoNomeEmpregador", "pRecbNomeEmpregador",
            "pDemoCPFEmpregador", "pRecbCPFEmpregador", "pDemoNomeEmpregado", "pRecbNomeEmpregado", "pDemoFuncao",
            "pRecbFuncao", "pDemoCTPS", "pRecbCTPS", "pDemoTotalCreditos", "pRecbTotalCreditos", "pDemoTotalDebitos",
            "pRecbTotalDebitos", "pDemoTotalLiquido", "pRecbTotalLiquido", "pDemoSalarioBase",
            "pDemoSalarioContribuicaoINSS", "pDemoBaseCalculoFGTS", "pDemoFGTSMes", "pDemoBaseCalculoIRRF",
            "pDemoDependentesIR", "pDemoValeTransporte", "pDemoMensagem", "pDemoConta", "pRecbTitulo",
            "pRecbQtValeTransporte", "pRecbValeTransporte", "pDemoDataPagamento", "pRecbDataPagamento",
            "pDemoObsFGTS", "pDemoAviso", "pRecbAviso"};
        for (const char *p : cabecalho)
            SetParam(QLatin1String(p), QString());
        for (int n = 1; n <= 20; ++n)
            for (const char *p : {"pDemoDescricao", "pDemoCredito", "pDemoDebito", "pRecbDescricao", "pRecbCredito",
                                  "pRecbDebito"})
                SetParam(QLatin1String(p) + QString::number(n), QString());

        const bool salario = tipo == TTipoContracheque::Salario;
        int n = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            const double credito = t.AsFloat(QStringLiteral("Credito"));
            const double debito = t.AsFloat(QStringLiteral("Debito"));
            if (!salario && credito == 0 && debito == 0)
                continue;
            nome = t.AsString(QStringLiteral("NoEmpregado"));
            const QString ctps = TextoCTPS(t.AsString(QStringLiteral("CTPSEmpregado")), tipo == TTipoContracheque::Ferias);
            if (n == 0) {
                auto dois = [&](const char *sufixo, const QString &valor) {
                    SetParam(QStringLiteral("pDemo") + QLatin1String(sufixo), valor);
                    SetParam(QStringLiteral("pRecb") + QLatin1String(sufixo), valor);
                };
                SetParam(QStringLiteral("pDemoTitulo"), texto(1));
                dois("Referencia", t.AsString(QStringLiteral("Referencia")));
                dois("NomeEmpregador", t.AsString(QStringLiteral("NoEmpregador")));
                dois("CPFEmpregador", TextoCPF(t.AsString(QStringLiteral("CPFEmpregador"))));
                dois("NomeEmpregado", nome);
                dois("Funcao", t.AsString(QStringLiteral("Funcao")));
                dois("CTPS", ctps);
                dois("TotalCreditos", Valor(t.AsFloat(QStringLiteral("VrCreditos"))));
                dois("TotalDebitos", Valor(t.AsFloat(QStringLiteral("VrDebitos"))));
                dois("TotalLiquido", Valor(t.AsFloat(QStringLiteral("VrLiquido"))));
                const QDate pagamento = t.FieldValue(QStringLiteral("DtPagamento")).toDate();
                dois("DataPagamento", pagamento.isValid() ? DataTexto(pagamento) : QString());
                SetParam(QStringLiteral("pDemoSalarioBase"), Valor(t.AsFloat(QStringLiteral("SalarioBase"))));
                SetParam(QStringLiteral("pDemoSalarioContribuicaoINSS"), Valor(t.AsFloat(QStringLiteral("BaseINSS"))));
                SetParam(QStringLiteral("pDemoBaseCalculoFGTS"), Valor(t.AsFloat(QStringLiteral("BaseFGTS"))));
                SetParam(QStringLiteral("pDemoFGTSMes"), Valor(t.AsFloat(QStringLiteral("FGTSMes"))));
                SetParam(QStringLiteral("pDemoObsFGTS"), t.AsString(QStringLiteral("ObsFGTS")).trimmed());
                dois("Aviso", t.AsString(QStringLiteral("Aviso")).trimmed());
                SetParam(QStringLiteral("pDemoBaseCalculoIRRF"), Valor(t.AsFloat(QStringLiteral("BaseIRRF"))));
                SetParam(QStringLiteral("pDemoDependentesIR"), QString::number(t.AsInteger(QStringLiteral("DependentesIR"))));
                if (salario) {
                    SetParam(QStringLiteral("pDemoValeTransporte"),
                             Valor(t.AsFloat(QStringLiteral("VrValeTransporte"))));
                    SetParam(QStringLiteral("pRecbQtValeTransporte"),
                             QStringLiteral("Vale-transporte (") +
                                 QString::number(t.AsInteger(QStringLiteral("QtValeTransporte"))) +
                                 QStringLiteral(")"));
                }
                SetParam(QStringLiteral("pDemoMensagem"), Mensagem);
                SetParam(QStringLiteral("pDemoConta"), conta);
                SetParam(QStringLiteral("pRecbTitulo"), texto(2));
                SetParam(QStringLiteral("pRecbValeTransporte"), Valor(t.AsFloat(QStringLiteral("VrValeTransporte"))));
            }
            ++n;
            const QString num = QString::number(n);
            const QString descricao = t.AsString(QStringLiteral("Descricao"));
            SetParam(QStringLiteral("pDemoDescricao") + num, descricao);
            SetParam(QStringLiteral("pRecbDescricao") + num, descricao);
            if (salario) {
                SetParam(QStringLiteral("pDemoCredito") + num, Valor(credito));
                SetParam(QStringLiteral("pRecbCredito") + num, Valor(credito));
                SetParam(QStringLiteral("pDemoDebito") + num, Valor(debito));
                SetParam(QStringLiteral("pRecbDebito") + num, Valor(debito));
            } else if (credito != 0) {
                SetParam(QStringLiteral("pDemoCredito") + num, Valor(credito));
                SetParam(QStringLiteral("pRecbCredito") + num, Valor(credito));
            } else if (debito != 0) {
                SetParam(QStringLiteral("pDemoDebito") + num, Valor(debito));
                SetParam(QStringLiteral("pRecbDebito") + num, Valor(debito));
            }
        }
    }

    struct TNomes
    {
        const char *fixo;
        const char *titulo;
    };
    static const TNomes nomes[2][3] = {
        {{"_ContrachequeGeral_Salario_", "Contracheque Geral Salário"},
         {"_ContrachequeGeral_Ferias_", "Contracheque Geral Férias"},
         {"_ContrachequeGeral_Decimo_", "Contracheque Geral Décimo"}},
        {{"_Contracheque_Recibo_Salario_", "Contracheque Recibo Salário"},
         {"_Contracheque_Recibo_Ferias_", "Contracheque Recibo Férias"},
         {"_Contracheque_Recibo_DecimoTerceiro_", "Contracheque Recibo Décimo Terceiro Salário"}}};
    const TNomes &n = nomes[recibo ? 1 : 0][int(tipo)];
    QString arquivo = Arquivo;
    if (arquivo.trimmed().isEmpty())
        arquivo = glbPastaDocumentos + NomeArquivoDados({Ano, ZerosEsquerda(mes, 2), QString::fromLatin1(n.fixo),
                                                         TituloArquivoPessoa(Matricula, nome)});
    const QString resultado =
        PrintPreview(GerarPDF, GerarHTML, Visualizar, Imprimir, QString::fromUtf8(n.titulo), arquivo, Copias);
    t.EmptyDataSet();
    return resultado;
}

QString TfdmRave::ContrachequeGeralSalario(const QString &Matricula, const QString &Ano, const QString &Mes,
                                           const QString &AnoVale, const QString &MesVale, const QString &DtEmissao,
                                           const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                                           bool GerarHTML, bool Visualizar, bool Imprimir, int Copias, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Salario, false, Matricula, Ano, Mes, AnoVale, MesVale, QString(), 0,
                        Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

QString TfdmRave::ContrachequeReciboSalario(const QString &Matricula, const QString &Ano, const QString &Mes,
                                            const QString &AnoVale, const QString &MesVale,
                                            const QString &DtEmissao, const QString &Arquivo,
                                            const QString &Mensagem, bool GerarPDF, bool GerarHTML, bool Visualizar,
                                            bool Imprimir, int Copias, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Salario, true, Matricula, Ano, Mes, AnoVale, MesVale, QString(), 0,
                        Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

QString TfdmRave::ContrachequeGeralFerias(const QString &Matricula, const QString &Ano, const QString &Mes,
                                          const QString &Fracao, const QString &Arquivo, const QString &Mensagem,
                                          bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias,
                                          bool IgualarAliquotas, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Ferias, false, Matricula, Ano, Mes, QString(), QString(), Fracao, 0,
                        Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

QString TfdmRave::ContrachequeReciboFerias(const QString &Matricula, const QString &Ano, const QString &Mes,
                                           const QString &Fracao, const QString &Arquivo, const QString &Mensagem,
                                           bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir,
                                           int Copias, bool IgualarAliquotas, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Ferias, true, Matricula, Ano, Mes, QString(), QString(), Fracao, 0,
                        Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

QString TfdmRave::ContrachequeGeralDecimo(const QString &Matricula, const QString &Ano, const QString &Mes,
                                          const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                                          bool GerarHTML, bool Visualizar, bool Imprimir, int Parcela, int Copias, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Decimo, false, Matricula, Ano, Mes, QString(), QString(), QString(),
                        Parcela, Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

QString TfdmRave::ContrachequeReciboDecimo(const QString &Matricula, const QString &Ano, const QString &Mes,
                                           const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                                           bool GerarHTML, bool Visualizar, bool Imprimir, int Parcela, int Copias, bool SemPolegar)
{
    return Contracheque(TTipoContracheque::Decimo, true, Matricula, Ano, Mes, QString(), QString(), QString(),
                        Parcela, Arquivo, Mensagem, GerarPDF, GerarHTML, Visualizar, Imprimir, Copias, SemPolegar);
}

