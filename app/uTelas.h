#pragma once
// The registry of the program's screens and the table of the main window's
// commands. Every screen is known here once (class, form name, help context,
// tab or modal, how it is opened); every menu item and tool-bar button is a
// row that names what it opens. A screen whose class is not built yet opens
// a placeholder screen under the same form name; building the real screen
// means adding one line to the creators in uTelas.cpp.
#include "screens/uFormPadrao.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QWidget;

enum class TAbertura { Aba, Modal };

struct TTela
{
    QString Classe;          // "TfEmpregadorRegistrar"
    QString Nome;            // form name, key of its tab: "fEmpregadorRegistrar"
    int ContextoAjuda = 0;
    TAbertura Abertura = TAbertura::Aba;
    bool FechaTelas = false;          // every open screen is closed before the tool is shown
    bool CopiaContexto = false;       // the tool's help context becomes the F1 context
    bool DonoJanelaPrincipal = false; // owned by the main window, not the application
};

// Every screen the main window opens.
const QList<TTela> &Telas();
const TTela *Tela(const QString &classe);

// The screen's global form variable: empty while the screen is not open.
QPointer<QDialog> &VariavelTela(const QString &classe);
// Creates the screen of the registry (the placeholder when its class is not
// built); `titulo` is the caption of the command that opens it.
QDialog *CriaTela(const TTela &tela, const QString &titulo, QWidget *dono);
// True when the class has a real screen.
bool TelaConstruida(const QString &classe);
// Tests replace the creator of one class (an empty function restores it).
void DefineCriadorTela(const QString &classe, std::function<QDialog *(QWidget *)> criador);

// Sets the variant of a screen that two commands open ("Entrega",
// "Restituição", "Solicitação", "Desistência", "Advertência", "Suspensão").
// A real screen with variants declares Q_PROPERTY(QString TipoFormulario
// MEMBER TipoFormulario) and the controls named here.
void AplicaVariante(QDialog *tela, const QString &classe, const QString &variante);

// The screen shown for a class that is not built yet: the form name, help
// context and caption of the registry, and the controls its variants set.
class TfTelaProvisoria : public TfFormPadrao
{
    Q_OBJECT
    Q_PROPERTY(QString TipoFormulario MEMBER TipoFormulario)
public:
    TfTelaProvisoria(const TTela &tela, const QString &titulo, QWidget *parent = nullptr);
    const QString Classe;
    QString TipoFormulario;
};

enum class TTipoComando {
    Tela,     // opens the screen `Alvo` by its registry
    Arquivo,  // opens a document chosen with the filter `Alvo`
    Manual,   // opens the manual `Alvo` of the help folder
    Email,    // support e-mail
    Painel,   // control-panel applet `Alvo`
    Sair,     // closes the main window
    Ajuda     // context help (F1)
};

struct TComando
{
    QString Menu;   // caption of the top-level menu
    QString Item;   // object name of the menu item
    QString Titulo; // caption
    TTipoComando Tipo = TTipoComando::Tela;
    QString Alvo;
    int Imagem = -1;
    int ImagemAba = -1; // -1: the item's own image
    QString Variante;
    bool SeparadorDepois = false;
    bool Oculto = false;
    bool Desabilitado = false;
    QString Atalho;
};

// Top-level menus, left to right.
QStringList MenusPrincipais();
// Menu commands, menu by menu, in order ("Visualizar", "Janelas" and "Tema"
// are the main window's own).
const QList<TComando> &Comandos();
const TComando *Comando(const QString &item);

// Buttons of the processing tool bar, left to right; an empty hint is a separator.
struct TBotao
{
    QString Dica;
    int Imagem = -1;
    QString Item; // the menu command it runs ("" for the context help)
    bool Oculto = false;
};
const QList<TBotao> &BotoesProcessamento();

// The image of a command (index into the main window's image list).
QIcon ImagemComando(int indice);

// Converts an open-dialog filter "Arquivos PDF (*.pdf)|*.PDF" into the
// dialog's own form, matching the patterns in either case.
QString FiltroDialogo(const QString &filtro);
