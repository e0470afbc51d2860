#pragma once
// The text export "lartavo.txt" for the newer editions of the product: a
// start marker, "VER=7", 24 sections (employers, employees and 22 tables of
// their records and payments), each a header line and one line per row with
// the values joined by "|", and an end marker; Windows-1252 text with CR LF
// after every line. Rows of employees no longer registered are skipped; rows
// that tie on a section's order come in key order, alike on both engines.
//
// Each section is read with one select (a join keeps the rows of employees
// still registered). The sections whose values the payroll rules
// work out (the salary and vacation complements, dependants, the salary at
// the termination) are read in batches of employees, one transaction each:
// the rows the rules read for the batch are copied, one select per table,
// into a scratch SQLite file the rules then read, and the batch's rows of
// the section come with one select.
//
// The file is written under a temporary name and takes its real name only
// when complete, so a failed section leaves any earlier export in place.
// A "|", CR or LF inside a stored text would shift every later column for
// the importer: each becomes a blank, and the values so changed are counted.
//
// No widget here: the export screen opens the file, shows the progress
// lines this engine reports, the rows written and the count of changed values.
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QSaveFile;
class TConsultaBanco;
class TEspelhoRegras;
class TfdmKelvaran;

class TExportacaoDados
{
public:
    explicit TExportacaoDados(TfdmKelvaran &dm);
    ~TExportacaoDados();

    // Every progress line, as each section starts.
    std::function<void(const QString &linha)> Progresso;
    // Asked as each section starts and at least every 50 ms while the
    // export works (the screen serves its events there): false stops the
    // export, which raises its message and keeps the earlier file.
    std::function<bool()> Continua;

    // Creates the file's temporary twin; raises EKelvaran when it cannot.
    void Abre(const QString &arquivo);
    // Writes the markers and the 24 sections, then gives the file its name.
    // A failing section raises its message ("Erro em ExportaHistorico!"; the
    // salary section passes on the failure underneath) and the file keeps
    // what it held before.
    void GeraArquivoTXT();
    // Values whose "|", CR or LF became blanks in this run.
    int ValoresAlterados() const { return prvValoresAlterados; }
    // Row lines written so far in this run (markers and headers not counted).
    int LinhasEscritas() const { return prvLinhas; }
    // Whether the last run was stopped through `Continua`.
    bool Interrompida() const { return prvInterrompida; }

    void ExportaEmpregador();
    void ExportaEmpregado();
    void ExportaHistorico();
    void ExportaLicencaMaternidade();
    void ExportaValeTransporte();
    void ExportaAuxilioDoenca();
    void ExportaRegistroFaltas();
    void ExportaRegistroFinanceiro();
    void ExportaGPS();
    void ExportaPagamentoGPS();
    void ExportaPagamentoFerias();
    void ExportaPagamentoSalarios();
    void ExportaPagamentoDecimo();
    void ExportaRescisao();
    void ExportaHoraExtra();
    void ExportaAvisoPrevio();
    void ExportaJornada();
    void ExportaAdicionalNoturno();
    void ExportaPonto();
    void ExportaBancoHoras();
    void ExportaSimples();
    void ExportaDependente();
    void ExportaLicenca();
    void ExportaPeriodoAquisitivo();

private:
    void ExportaSecao(int indice);
    // The rows of `q` as lines of section `indice`; the rules read `regras`.
    void EscreveLinhas(int indice, TConsultaBanco &q, TfdmKelvaran &regras);
    void EscreveLinha(const QString &linha);
    // Asks `Continua` when `agora` or when its interval has passed.
    void VerificaContinuacao(bool agora);

    TfdmKelvaran &prvDm;
    std::unique_ptr<QSaveFile> prvArquivo;
    // the copy the rules read, made at the first section that needs it
    std::unique_ptr<TEspelhoRegras> prvEspelho;
    QString prvFileName;
    int prvValoresAlterados = 0;
    int prvLinhas = 0;
    bool prvInterrompida = false;
    QElapsedTimer prvRelogio;
};
