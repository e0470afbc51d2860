#pragma once
// The text export "lartavo.txt" for the newer editions of the product: a
// start marker, "VER=7", 24 sections (employers, employees and 22 tables of
// their records and payments), each a header line and one line per row with
// the values joined by "|", and an end marker; Windows-1252 text with CR LF
// after every line. Rows of employees no longer registered are skipped; rows
// that tie on a section's order keep the order they were stored in.
//
// The file is written under a temporary name and takes its real name only
// when complete, so a failed section leaves any earlier export in place.
// A "|", CR or LF inside a stored text would shift every later column for
// the importer: each becomes a blank, and the values so changed are counted.
//
// No widget here: the export screen opens the file, shows the progress
// lines this engine reports and the count of changed values.
#include <QString>

#include <functional>
#include <memory>

class QSaveFile;
class TfdmKelvaran;

class TExportacaoDados
{
public:
    explicit TExportacaoDados(TfdmKelvaran &dm);
    ~TExportacaoDados();

    // Every progress line, as each section starts.
    std::function<void(const QString &linha)> Progresso;
    // Asked as each section starts and every few hundred rows: false stops
    // the export, which raises its message and keeps the earlier file.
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
    void EscreveLinha(const QString &linha);
    void VerificaContinuacao();

    TfdmKelvaran &prvDm;
    std::unique_ptr<QSaveFile> prvArquivo;
    QString prvFileName;
    int prvValoresAlterados = 0;
    bool prvInterrompida = false;
};
