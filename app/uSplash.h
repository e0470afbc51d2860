#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class QLabel;
class TqxFileVersion;

class TfSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfSplash(QWidget *parent = nullptr);

    QLabel *lbTitulo, *lbVersao, *lbCopyright, *lbComentarios, *lbCarregando;
    TqxFileVersion *FileVersion;

    // The splash's hide step: settings read again, then the version check.
    void FormHide();
    // Shows the splash and waits (a couple of seconds at most) until the
    // window system has mapped it and its text is painted, so it is seen
    // before the long start steps block the program. True when painted.
    bool MostraPintado(int esperaMs = 2000);

private:
    void FormCreate();
};

class TqxFileVersion;
// Reads the program's version values into the glb* version variables.
void LeVersaoPrograma(TqxFileVersion &FileVersion);
// "Versão <file version> - Referência <release> - <release date>"
QString LinhaVersao(const QString &fileVersion, const QString &productVersion, const QString &releaseDate);
// The release number as held after start-up: "0" when it is not an integer.
QString NormalizaRelease(const QString &productVersion);
// True when the release offered is an integer above 0 and above the running one.
bool ReleaseMaisNova(const QString &nova, const QString &atual);

// The version check run when the splash hides (fills glbInformacaoVersao) and
// the offer shown for a newer release: VerificaNovaVersao and OfertaNovaVersao
// unless a test puts its own in place (nullptr: none).
using TVerificacaoVersao = void (*)();
using TOfertaVersao = void (*)();
void DefineVerificacaoVersao(TVerificacaoVersao verifica, TOfertaVersao oferta);
