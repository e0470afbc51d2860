#pragma once
// The report module through which every document is produced. A report
// method selects a report by name, gathers its data, sets its text
// parameters and hands over to the output routing (PrintPreview and its two
// variants), which lays the report out once into a page list and writes it
// as PDF and/or HTML, shows it in the preview window and/or prints it, and
// returns the names of the files written.
//
// No widget is used here: the preview window and the print dialog are
// handed down by the screens of this folder at start-up
// (DefineJanelasRelatorio); without them a preview or a print through the
// dialog shows nothing.
#include "data/kvMemTable.h"
#include "reports/kvDocumento.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <optional>

class QPrinter;
class TMemTable;
class TfdmKelvaran;
class TfdmRave;

// A report laid out in memory, and the print choices made on it: what the
// preview window shows and the print dialog prints.
class TRelatorioMemoria
{
public:
    explicit TRelatorioMemoria(std::shared_ptr<const kvrel::TDocumento> documento, int copias = 1);
    const kvrel::TDocumento &Documento() const { return *prvDocumento; }
    int NumeroPaginas() const { return prvDocumento->NumeroPaginas(); }

    // Printer (empty: the default one), page range, page selection ("1-3,5",
    // wins over the range when not empty) and copies.
    QString Impressora;
    int PrimeiraPagina = 1;
    int UltimaPagina = 9999;
    QString Selecao;
    int Copias = 1;
    // A PDF file chosen as the printer in the print dialog ("print to
    // file"): the print goes there instead of to a printer.
    QString ArquivoImpressao;

    // Prints the chosen pages; raises EKelvaran without a printer.
    void Imprime() const;
    void GravaPDF(const QString &arquivo) const;
    // Writes the HTML file; returns its name.
    void GravaHTML(const QString &arquivo) const;

private:
    std::shared_ptr<const kvrel::TDocumento> prvDocumento;
};

// The name of the printer the documents go to ("" when none is installed).
QString ImpressoraPadrao();
// Tests point the printer at a file: the function prepares every printer
// the module uses (an empty function restores the real printers).
void DefinePreparoImpressora(std::function<void(QPrinter &)> preparo);

// The preview window, shown modally over a report with its title; and the
// print dialog, shown modally over a report that a hidden preview holds.
using TJanelaRelatorio = std::function<void(std::unique_ptr<TRelatorioMemoria> relatorio, const QString &titulo)>;
void DefineJanelasRelatorio(TJanelaRelatorio preview, TJanelaRelatorio impressao);

// A report layout: draws the selected report from the module's parameters
// and data into the composer's document.
using TLayoutRelatorio = std::function<void(TfdmRave &modulo, kvrel::TDocumento &documento)>;

class TfdmRave : public QObject
{
    Q_OBJECT
public:
    explicit TfdmRave(QObject *owner = nullptr);

    // Re-reads the settings and selects no report.
    void DataModuleCreate();

    // File of the report project beside the program (the layouts are compiled
    // into the module; the name is kept for the documents that show it).
    QString ProjectFile;
    // The central data module the reports read (the program's by default).
    TfdmKelvaran *DataModule() const;
    void SetDataModule(TfdmKelvaran *dm) { prvDm = dm; }
    // While set, the PDF and HTML files of every document go to `gravacao`,
    // written on other threads: the report methods return the names of the
    // files given to it, which are written once its results say so.
    void DefineGravacaoParalela(kvrel::TGravacaoParalela *gravacao);
    kvrel::TGravacaoParalela *GravacaoParalela() const { return prvGravacao; }
    // While set, a document is neither laid out nor written: the names of
    // the files it would write go to `nomes` (what is there already).
    void DefineSoNomes(QStringList *nomes) { prvSoNomes = nomes; }
    // A value of the employee `matricula` the builders' filters and sums
    // would pass over is named (EKelvaran) before a line is drawn; a
    // document only named draws nothing, and reads no more than its names.
    void ConfereValoresDocumento(TfdmKelvaran &dm, int matricula) const;

    // ---- report selection and parameters -------------------------------------
    void RegistraRelatorio(const QString &nome, TLayoutRelatorio layout);
    // Selects a report by name and clears every parameter, so nothing set
    // for one document reaches the next. An unknown name raises EKelvaran.
    void SelecionaRelatorio(const QString &nome);
    const QString &RelatorioSelecionado() const { return prvRelatorio; }
    void SetParam(const QString &nome, const QString &valor);
    QString Param(const QString &nome) const;
    const QHash<QString, QString> &Parametros() const { return prvParametros; }
    // Lays the selected report out into a page list.
    std::shared_ptr<kvrel::TDocumento> Executa(const QString &titulo);

    // ---- output routing ----------------------------------------------------------
    QString PrintPreview(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, const QString &Titulo,
                         const QString &Arquivo, int Copias);
    // The preview is titled with `Titulo` and printing always goes to the
    // default printer.
    QString PrintPreview2(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, const QString &Titulo,
                          const QString &Arquivo, int Copias);
    // Writes `Arquivo` + ".pdf" and returns that name.
    QString PrintPreview3(const QString &Arquivo);

    // ---- helpers of the report methods ------------------------------------------
    // The employee query; the condition on the employee number is a "?"
    // placeholder, which the caller binds, when `Matricula` is not empty.
    static QString GetQryEmpregado(const QString &Matricula);
    // The thumb-print box: 8 lines of "|", 32 blanks and "|", joined by CR LF.
    static QString GetMascaraPolegar();

    // ---- payslips ------------------------------------------------------------------
    QString ContrachequeGeralSalario(const QString &Matricula, const QString &Ano, const QString &Mes,
                                     const QString &AnoVale, const QString &MesVale, const QString &DtEmissao,
                                     const QString &Arquivo, const QString &Mensagem, bool GerarPDF, bool GerarHTML,
                                     bool Visualizar, bool Imprimir, int Copias, bool SemPolegar = false);
    QString ContrachequeReciboSalario(const QString &Matricula, const QString &Ano, const QString &Mes,
                                      const QString &AnoVale, const QString &MesVale, const QString &DtEmissao,
                                      const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                                      bool GerarHTML, bool Visualizar, bool Imprimir, int Copias, bool SemPolegar = false);
    QString ContrachequeGeralFerias(const QString &Matricula, const QString &Ano, const QString &Mes,
                                    const QString &Fracao, const QString &Arquivo, const QString &Mensagem,
                                    bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias,
                                    bool IgualarAliquotas, bool SemPolegar = false);
    QString ContrachequeReciboFerias(const QString &Matricula, const QString &Ano, const QString &Mes,
                                     const QString &Fracao, const QString &Arquivo, const QString &Mensagem,
                                     bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias,
                                     bool IgualarAliquotas, bool SemPolegar = false);
    QString ContrachequeGeralDecimo(const QString &Matricula, const QString &Ano, const QString &Mes,
                                    const QString &Arquivo, const QString &Mensagem, bool GerarPDF, bool GerarHTML,
                                    bool Visualizar, bool Imprimir, int Parcela, int Copias, bool SemPolegar = false);
    QString ContrachequeReciboDecimo(const QString &Matricula, const QString &Ano, const QString &Mes,
                                     const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                                     bool GerarHTML, bool Visualizar, bool Imprimir, int Parcela, int Copias, bool SemPolegar = false);

    // ---- collection guides and yearly statements -------------------------------------
    // The GPS of a month: `Valor` is the INSS before the family allowance
    // `SalarioFamilia` is deducted; `Multa` the fine and interest.
    QString EmitirGPS(const QString &Matricula, const QString &Ano, const QString &Mes, const QString &Vencimento,
                      const QString &Codigo, const QString &Arquivo, double Valor, double SalarioFamilia,
                      double Multa, bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias);
    // The DARF of an employee's income tax of a month ("" without the employee).
    QString EmitirDARF(const QString &Matricula, const QString &Ano, const QString &Mes, const QString &Arquivo,
                       double Principal, double Multa, double Juros, double Total, bool GerarPDF, bool GerarHTML,
                       bool Visualizar, bool Imprimir, int Copias);
    // The GPS payments falling due in a year ("" without any).
    QString ResumoPagamentoGPS(const QString &Matricula, const QString &NoEmpregado, const QString &NoEmpregador,
                               const QString &Ano, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                               bool Visualizar, bool Imprimir, int Copias);
    // Names the reference of a payment row: adds its field "Referencia_txt".
    void qryResumoPagamentoGPSCalcFields(QSqlRecord &DataSet);
    // The employer's INSS of a year that the employer may deduct from income
    // tax, from the GPS payments (years up to 2015) or from the eSocial
    // collection items; produced even without any row.
    QString DeducaoIRRFPatronalGPS(const QString &AMatricula, const QString &ANoEmpregador,
                                   const QString &ACpfEmpregador, const QString &AAno, const QString &AIncluirRescisao,
                                   const QString &ADtEmissao, const QString &AArquivo, bool GerarPDF, bool Visualizar,
                                   bool Imprimir, int Copias);
    QString DeducaoIRRFPatronalSimples(const QString &AMatricula, const QString &ANoEmpregador,
                                       const QString &ACpfEmpregador, const QString &AAno,
                                       const QString &AIncluirRescisao, const QString &ADtEmissao,
                                       const QString &AArquivo, bool GerarPDF, bool Visualizar, bool Imprimir,
                                       int Copias);
    // The annual pay statement of an employee; produced even without payments.
    QString ExtratoAnual(const QString &Matricula, const QString &Ano, const QString &DtEmissao,
                         const QString &Arquivo, bool ReposicaoINSS, bool GerarPDF, bool Visualizar, bool Imprimir,
                         int Copias);

    QString eSocial_DAE_Salario(const QString &AMatricula, const QString &AAno, const QString &AMes,
                                const QString &AArquivo, bool AGerarPDF, bool AGerarHTML, bool AVisualizar,
                                bool AImprimir, int ACopias);
    QString eSocial_DAE_Decimo(const QString &AMatricula, const QString &AIdParcela, const QString &AAno,
                               const QString &AMes, const QString &AArquivo, bool AGerarPDF, bool AGerarHTML,
                               bool AVisualizar, bool AImprimir, int ACopias);
    // The eSocial payroll summary of an employer's month (every employee when
    // `Matricula` is empty).
    QString eSocial_ResumoFolha(const QString &CoEmpregador, const QString &NoEmpregador, const QString &AnoRef,
                                const QString &MesRef, const QString &CpfEmpregador, const QString &Matricula,
                                const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);

    // The termination documents ("" without a stored termination), the
    // preview report of a termination (one line of `AList` a report line:
    // description, credit, debit, INSS, IRRF, FGTS; "vazio" without lines)
    // and the two notice letters ("" without their record).
    QString TermoRescisao(const QString &Matricula, const QString &TempoServico, const QString &Arquivo,
                          const QString &ACoSindical, const QString &AEntidadeSindical, bool Homologacao,
                          bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, int Copias);
    QString ReciboRescisao(const QString &Matricula, const QString &Arquivo, const QString &DtEmissao,
                           bool SemPolegar, bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir,
                           int Copias);
    QString VisaoPreviaRescisao(const QList<QStringList> &AList, const QString &AMatricula, const QString &ANome,
                                const QString &ADtAdmissao, const QString &ADtFimExperiencia,
                                const QString &ADtRescisao, const QString &ADtProjetada,
                                const QString &ATempoServico, const QString &ASalarioBase,
                                const QString &AIniciativaAviso, const QString &ATipoAviso,
                                const QString &AMotivoAviso, const QString &AArquivo, bool GerarPDF,
                                bool Visualizar, bool Imprimir, int Copias);
    QString eSocial_DAE_Rescisao(const QString &AMatricula, const QString &ADtRescisao, const QString &AArquivo,
                                 bool AGerarPDF, bool AGerarHTML, bool AVisualizar, bool AImprimir, int ACopias);
    QString eSocial_DAE_GuiaRescisoria(const QString &AMatricula, const QString &ADtRescisao,
                                       const QString &AArquivo, bool AGerarPDF, bool AGerarHTML,
                                       bool AVisualizar, bool AImprimir, int ACopias);
    QString eSocial_Verbas_Rescisorias(const QString &AMatricula, const QString &AArquivo, bool AGerarPDF,
                                       bool AGerarHTML, bool AVisualizar, bool AImprimir, int ACopias);
    QString AvisoPrevioNovo(const QString &Matricula, const QString &Arquivo, bool SemPolegar, bool GerarPDF,
                            bool Visualizar, bool Imprimir, int Copias);
    QString AvisoPrevio(const QString &TipoAviso, const QString &Matricula, const QString &DtInicio,
                        const QString &DtFim, const QString &DtPagamento, const QString &LocalData,
                        const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir,
                        int Copias);
    // Adds the totals of a termination row (a null column counts as 0).
    static void qryRescisaoCalcFields(QSqlRecord &DataSet);

    // ---- contract, letters, declarations and receipts ------------------------------
    // A row that is not found (employee, vacation, movement) gives "".
    QString ContratoTrabalho(const QString &Matricula, const QString &Arquivo, bool SalarioAdmissao, bool SemPolegar,
                             bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    QString ReciboValeTransporte(const QString &Matricula, const QString &Ano, const QString &Mes,
                                 const QString &DtEmissao, const QString &Arquivo, const QString &Mensagem,
                                 bool SemPolegar, bool SoQuantidade, bool GerarPDF, bool GerarHTML, bool Visualizar,
                                 bool Imprimir, int Quantidade, int Copias);
    QString ReciboAdiantamentoDesconto(const QString &Matricula, const QString &Data, const QString &Numero,
                                       const QString &Categoria, const QString &DtEmissao, const QString &Arquivo,
                                       bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    QString NotificacaoFerias(const QString &Matricula, const QString &Ano, const QString &Mes, const QString &Fracao,
                              const QString &DtEmissao, const QString &Arquivo, bool GerarPDF, bool GerarHTML,
                              bool Visualizar, bool Imprimir, int Copias);
    QString SolicitacaoAbonoPecuniario(const QString &Matricula, const QString &LocalData, const QString &Arquivo,
                                       bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    QString PedidoDemissao(const QString &Matricula, const QString &DtDemissao, const QString &LocalData,
                           const QString &Arquivo, bool SemPolegar, bool DispensarAviso, bool GerarPDF,
                           bool Visualizar, bool Imprimir, int Copias);
    QString DeclaracaoQuitacao(const QString &Matricula, const QString &LocalData, const QString &Arquivo,
                               bool SemPolegar, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    // `Origem` "Entrega": the employer received the card; any other: it went back.
    QString EntregaRestituicaoCTPS(const QString &Origem, const QString &Matricula, const QString &LocalData,
                                   const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                                   bool Imprimir, int Copias);
    // `Origem` "Solicitação": the request; any other: the waiver for `Motivo`.
    QString SolicitacaoDesistenciaValeTransporte(const QString &Origem, const QString &Quantidade,
                                                 const QString &Motivo, const QString &Matricula,
                                                 const QString &LocalData, const QString &Arquivo, bool SemPolegar,
                                                 bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    QString CartaReferencia(const QString &Matricula, const QString &Destinatario, const QString &LocalData,
                            const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    // `Origem` "Advertência": the warning; any other: the suspension.
    QString CartaAdvertenciaSuspensao(const QString &Origem, const QString &Motivo, const QString &QtDias,
                                      const QString &DtInicio, const QString &Matricula, const QString &LocalData,
                                      const QString &Arquivo, bool SemPolegar, bool GerarPDF, bool Visualizar,
                                      bool Imprimir, int Copias);
    QString CartaRetornoTrabalho(const QString &Matricula, const QString &LocalData, const QString &Arquivo,
                                 bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    // `Arquivo` is used as given.
    QString ReciboPadrao(double Valor, const QString &Mensagem, const QString &Local, const QString &Data,
                         const QString &Emitente, const QString &Documento1, const QString &Documento2,
                         const QString &Arquivo, const QString &DtEmissao, bool SemPolegar, bool GerarPDF,
                         bool Visualizar, bool Imprimir, int Copias);
    // `AReferenteA`: the plain text of the caller's rich-text box.
    QString ReciboGenerico(const QString &ADe, const QString &APara, const QString &ALocal, const QString &AData,
                           const QString &Arquivo, const QString &AReferenteA, double AValor, bool GerarPDF,
                           bool GerarHTML, bool Visualizar, bool Imprimir, int Copias);

    // ---- eSocial model agreements ("vazio" when the employee does not exist) ----------
    QString eSocial_AcordoCompensacaoJornada(const QString &AMatricula, const QString &ALocalData,
                                             const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                             bool AImprimir, int ACopias);
    QString eSocial_AcordoProrrogacaoJornada(const QString &AMatricula, const QString &ALocalData,
                                             const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                             bool AImprimir, int ACopias);
    QString eSocial_AcordoReducaoIntervalo(const QString &AMatricula, const QString &ALocalData,
                                           const QString &AArquivo, bool AGerarPDF, bool AVisualizar, bool AImprimir,
                                           int ACopias);
    QString eSocial_AcordoAdocaoJornada1236(const QString &AMatricula, const QString &ALocalData,
                                            const QString &AArquivo, bool AGerarPDF, bool AVisualizar, bool AImprimir,
                                            int ACopias);
    QString eSocial_AcordoAcompanhamentoViagem(const QString &AMatricula, const QString &ALocalData,
                                               const QString &ADtInicial, const QString &ADtFinal,
                                               const QString &ALocalDestino, const QString &AArquivo, bool AGerarPDF,
                                               bool AVisualizar, bool AImprimir, int ACopias);
    QString eSocial_AcordoApuracaoHorasAtraso(const QString &AMatricula, const QString &ALocalData,
                                              const QString &AArquivo, bool AGerarPDF, bool AVisualizar,
                                              bool AImprimir, int ACopias);

    // ---- lists, record sheets and summaries --------------------------------------
    QString FolhaPonto(const QString &Matricula, const QString &NomeEmpregado, const QString &Funcao,
                       const QString &CTPS, const QString &CargaHoraria, const QString &NomeEmpregador,
                       const QString &CPFEmpregador, const QString &Ano, const QString &Mes, const QString &Arquivo,
                       bool GerarPDF, bool Visualizar, bool Imprimir, int Copias, bool AIntervalos);
    QString ResumoFolha(const QString &Codigo, const QString &Nome, const QString &Ano, const QString &Mes,
                        const QString &Matricula, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                        bool Visualizar, bool Imprimir, int Copias);
    QString ResumoVale(const QString &Codigo, const QString &Nome, const QString &Ano, const QString &Mes,
                       const QString &Matricula, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                       bool Visualizar, bool Imprimir, int Copias);
    QString MovimentoFinanceiro(const QString &Matricula, const QString &Ano, const QString &Mes,
                                const QString &DtEmissao, const QString &Arquivo, bool GerarPDF, bool Visualizar,
                                bool Imprimir, int Copias);
    // The record sheets: an empty employer code or employee number gives
    // every row's sheet, all in one document. The employees' sheets report
    // their pace to `Andamento` (below).
    QString FichaEmpregado(const QString &Matricula, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                           bool Visualizar, bool Imprimir, int Copias);
    QString FichaEmpregador(const QString &Codigo, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                            bool Visualizar, bool Imprimir, int Copias);
    QString RelacaoDependentes(const QString &Matricula, const QString &Arquivo, bool GerarPDF, bool Visualizar,
                               bool Imprimir, int Copias);
    // An empty `Codigo` lists the employees of every employer.
    QString ListaEmpregados(const QString &Codigo, const QString &DtEmissao, const QString &Arquivo, bool GerarPDF,
                            bool Visualizar, bool Imprimir, int Copias);
    QString HistoricoFaltas(const QString &Matricula, const QString &NoEmpregado, const QString &Codigo,
                            const QString &NoEmpregador, const QString &Ano, const QString &DtEmissao,
                            const QString &Arquivo, bool GerarPDF, bool Visualizar, bool Imprimir, int Copias);
    // The payroll summary's Creditos, Debitos and Liquido of the row being
    // stored in `DataSet`.
    void qryResumoFolhaCalcFields(TMemTable &DataSet);
    // A movement's description as displayed: without a leading ":".
    static void qryMovFinanceiroDescricaoGetText(const QString &Sender, QString &Text, bool DisplayText);
    // The photograph of the employee sheet's current row: the picture of its
    // file inside the database folder, or none.
    void RvEmpregadoGetRow();

    // Raised by the documents that are not built yet.
    [[noreturn]] static void DocumentoIndisponivel(const QString &documento);

    // The pace of a document of many rows (the employees' record sheets):
    // while set, it hears each step done of how many (every row read, then
    // every row laid out); false stops the document, which then gives "" and
    // writes, shows and prints nothing.
    std::function<bool(int feitos, int total)> Andamento;

    // The in-memory datasets of the eSocial documents: the collection
    // mirrors, the payroll summary, the severance items and the termination
    // guide. Each document fills its own and empties it when done.
    TMemTable cdsDAE{QStringLiteral("cdsDAE")};
    TMemTable cdsESResumoFolha{QStringLiteral("cdsESResumoFolha")};
    // the rubrics of each employee of the summary, by MATRICULA in its order
    TMemTable cdsESResumoRubricas{QStringLiteral("cdsESResumoRubricas")};
    TMemTable cdsVerbas{QStringLiteral("cdsVerbas")};
    TMemTable cdsDAEGuiaRescisoria{QStringLiteral("cdsDAEGuiaRescisoria")};
    // ---- what the reports read, as the report methods leave it ---------------------
    // Rows of the report queries (fields found by name in any case).
    QList<QSqlRecord> qryRescisao, qryAvisoPrevio, qryResumoPagamentoGPS;
    // The in-memory datasets, created by their first document.
    std::shared_ptr<TMemTable> cdsPreviaRescisao, cdsDeducaoIRRFPatronal, cdsExtratoAnual;

private:
    enum class TTipoContracheque { Salario, Ferias, Decimo };
    QString Contracheque(TTipoContracheque tipo, bool recibo, const QString &Matricula, const QString &Ano,
                         const QString &Mes, const QString &AnoVale, const QString &MesVale, const QString &Fracao,
                         int Parcela, const QString &Arquivo, const QString &Mensagem, bool GerarPDF,
                         bool GerarHTML, bool Visualizar, bool Imprimir, int Copias, bool SemPolegar);
    QString Saida(bool GerarPDF, bool GerarHTML, bool Visualizar, bool Imprimir, const QString &Titulo,
                  const QString &Arquivo, int Copias, bool tituloNaJanela, bool sempreImpressoraPadrao);

    TfdmKelvaran *prvDm = nullptr;
    kvrel::TGravacaoParalela *prvGravacao = nullptr;
    // The payslip a run's documents put together last: the next payslip of
    // the same payment (the general one, then the receipt) is drawn from it,
    // its rows read once (only within one run's files written here, and
    // while the module has written nothing since).
    struct TContrachequeLido;
    std::shared_ptr<TContrachequeLido> prvContrachequeLido;
    QStringList *prvSoNomes = nullptr;
    QHash<QString, TLayoutRelatorio> prvLayouts;
    QString prvRelatorio;
    // this thread's processor seconds and the clock's when the report was
    // selected (-1: none)
    std::pair<double, double> prvInicioComposicao{-1, -1};
    QHash<QString, QString> prvParametros;
};

extern TfdmRave *fdmRave;

// The documents of a collective run, from a screen: while it lives, the
// program's report module (when there is one) writes its files on other
// threads, several at once, and the run goes on meanwhile. The screen takes
// the files written (and the failures) in the order the documents were
// asked for; at the end it waits for the last ones. The documents are asked
// for employee by employee, so the screen also learns which employees have
// all theirs written (the documents they no longer wait for).
class TDocumentosDaExecucao
{
public:
    TDocumentosDaExecucao();
    // Waits for the files still being written (their results are lost:
    // take them with Concluidos first).
    ~TDocumentosDaExecucao();
    TDocumentosDaExecucao(const TDocumentosDaExecucao &) = delete;
    TDocumentosDaExecucao &operator=(const TDocumentosDaExecucao &) = delete;
    // See kvrel::TGravacaoParalela::Concluidos.
    QList<kvrel::TGravacaoParalela::TResultado> Concluidos(bool espera = false);
    // Asks for the documents of the employee `matricula` (`pede`, false
    // when one of them could not be asked for: its failure was told).
    void PedeDoEmpregado(int matricula, const std::function<bool()> &pede);
    // The files written whole since the last call to `escrito`, and each
    // one that could not be written (its message) to `falha`, in the order
    // they were asked for; with `espera`, every file asked for. Then to
    // `inteiro` each employee all of whose files are written whole (one a
    // file failed or was given up for, when the program was ending, is not).
    void Entrega(bool espera, const std::function<void(const QString &arquivo)> &escrito,
                 const std::function<void(const QString &mensagem)> &falha,
                 const std::function<void(int matricula)> &inteiro = {});
    // The files handed to `falha` so far.
    int Falhas() const { return prvFalhas; }

private:
    // One employee's files: those from `Inicio` to `Fim` of the files asked for.
    struct TEmpregado
    {
        int Matricula;
        qsizetype Inicio, Fim;
        bool Falhou;
    };
    int prvFalhas = 0;
    qsizetype prvEntregues = 0;
    QList<TEmpregado> prvEmpregados;
    TfdmRave *prvModulo;
    kvrel::TGravacaoParalela *prvAnterior = nullptr;
    std::unique_ptr<kvrel::TGravacaoParalela> prvGravacao;
};

// The line a run ends with when `falhas` of the documents it asked for were
// not written (each told with its cause above it); empty when none failed.
QString LinhaDocumentosNaoGerados(int falhas);

// The payslip layouts "ContrachequeGeral" and "ContrachequeRecibo".
void RegistraLayoutsContracheque(TfdmRave &modulo);
// The termination documents "ReciboRescisao", "TermoRescisaoQuitacao",
// "TermoRescisaoHomologacao", "PreviaRescisao" and "AvisoPrevio".
void RegistraLayoutsRescisao(TfdmRave &modulo);
// The eSocial documents "eSocial_DAE", "eSocial_DAE_GuiaRescisoria",
// "eSocial_Verbas_Rescisorias" and "ESResumoFolha".
void RegistraLayoutsESocial(TfdmRave &modulo);
// The guides "GPS", "GPS_cores", "DARF", "DARF_cores" and the statements
// "ResumoPagamentoGPS", "DeducaoIRRFPatronal" and "ExtratoAnual".
void RegistraLayoutsGuias(TfdmRave &modulo);
// The lists, summaries and record sheets.
void RegistraLayoutsListas(TfdmRave &modulo);
// The contract, letters, declarations, receipts and eSocial agreements.
void RegistraLayoutsCartas(TfdmRave &modulo);
