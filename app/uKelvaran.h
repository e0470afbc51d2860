#pragma once
// The program's entry: start-up in its fixed order and the message loop.
#include <QString>

int ExecutaKelvaran(int argc, char **argv);

// The start-up up to the main window, on the application object already
// made: the settings file checked, the splash, the central data module, the
// report module and the main window (fMain). False when the program is to
// end (the user was told why); the objects made so far stay for the caller
// to free.
bool IniciaKelvaran();
// What the start leaves to the open program, once its main window shows:
// the documents runs cut short did not make, checked on disk while the user
// works (a few at a time between the window's events, with progress and
// "Cancelar" in the status bar; a run waits for its end), those missing
// named and made when the user says so. Returns at once.
void ConcluiInicioNaJanela();
// That check (and its question) is under way.
bool VerificacaoInicioEmAndamento();

// The question asked when the settings file cannot be read as settings.
QString PerguntaConfiguracoesDanificadas(const QString &arquivo, const QString &novoNome);
// Why the settings file `arquivo` cannot be read at all (a link to nothing,
// a file this user may not read); empty when it can, or when there is no
// file of that name.
QString ConfiguracoesInacessiveis(const QString &arquivo);
// What a start finds of an earlier run of the installation before it opens
// the database: without any of it a new, empty database is its first start.
struct TInstalacaoAnterior
{
    QString Configuracoes;           // the settings file, when it is there
    bool ConfiguracoesVazias = false; // of 0 bytes
    QString Danificadas;             // a damaged settings file set aside
    QString ServerName;              // the database folder the settings name
    QString PastaBanco;              // a database folder of the program holding files
    bool Existe() const { return !Configuracoes.isEmpty() || !Danificadas.isEmpty() || !PastaBanco.isEmpty(); }
};
TInstalacaoAnterior InstalacaoAnterior();

// The warning of a start that found no database (or an empty file,
// `estavaVazio`) where the settings point, on an installation that ran
// before: where the new database is, and why it is there.
QString AvisoBancoNovo(const QString &arquivo, bool estavaVazio, const TInstalacaoAnterior &anterior);
