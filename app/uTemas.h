#pragma once
// The program's themes: the system look ("Windows") and seven named colour
// schemes, each a Qt style with a palette of its own. The menu shows the
// display name; the settings keep the style name.
#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

struct TTema
{
    QString Nome;   // display name in the "Tema" menu
    QString Estilo; // style name kept in [Preferences] "Theme"
};

// The style name of the plain system look.
inline constexpr const char *ESTILO_WINDOWS = "Windows";

// The seven themes, in ascending order of display name.
QList<TTema> Temas();
// True when a style has that name ("Windows" included).
bool EstiloExiste(const QString &estilo);
// The palette of a theme's style (the system palette for "Windows").
QPalette PaletaEstilo(const QString &estilo);
// Makes the style of that name the application's look. An unknown name
// changes nothing and gives false.
bool AplicaEstilo(const QString &estilo);
// The style name in use ("Windows" until a theme was applied).
QString EstiloAtivo();
