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

// The question asked when the settings file cannot be read as settings.
QString PerguntaConfiguracoesDanificadas(const QString &arquivo, const QString &novoNome);
// The warning of a start that found no database where the settings point.
QString AvisoBancoNovo(const QString &arquivo);
