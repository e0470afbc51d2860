#include "kvDialogos.h"
#include "kvEncerramento.h"
#include "kvExcecao.h"
#include "kvIni.h"
#include "kvJpeg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include <utility>


namespace {
TRespondedorMensagem prvRespondedor;
std::function<void(const QString &)> prvErroSemOperador;
std::function<void()> prvAntesDaMensagem;
std::function<bool(const QString &)> prvAbridor;

} // namespace

QString NomePrograma()
{
    return QStringLiteral(KV_PRODUCT_NAME);
}

void DefineRespondedorMensagem(TRespondedorMensagem respondedor)
{
    prvRespondedor = std::move(respondedor);
}

QString MensagemNaTela(const QString &texto)
{
    // the lines a box shows, a long line counted by the lines it wraps into
    const auto altura = [](const QString &linha) { return qMax<qsizetype>(1, (linha.size() + 89) / 90); };
    QStringList linhas = texto.split(QLatin1Char('\n'));
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    qsizetype total = 0;
    for (const QString &l : std::as_const(linhas))
        total += altura(l);
    if (total <= LINHAS_MENSAGEM)
        return texto;
    // the last line stays (a question asked at the end), the first ones
    // take the room left, and one line says how many were left out
    while (linhas.size() > 1 && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    const QString ultima = linhas.takeLast();
    qsizetype livre = LINHAS_MENSAGEM - altura(ultima) - 2;
    QStringList mostradas;
    qsizetype i = 0;
    for (; i < linhas.size() && altura(linhas[i]) <= livre; ++i) {
        livre -= altura(linhas[i]);
        mostradas << linhas[i];
    }
    qsizetype restantes = 0;
    for (qsizetype j = i; j < linhas.size(); ++j)
        if (!linhas[j].trimmed().isEmpty())
            ++restantes;
    if (restantes == 0) // only blank lines left out
        return mostradas.join(QLatin1Char('\n')) + QLatin1Char('\n') + ultima;
    while (!mostradas.isEmpty() && mostradas.last().trimmed().isEmpty())
        mostradas.removeLast();
    mostradas << (restantes == 1 ? QStringLiteral("(… e mais 1 linha)")
                                 : QStringLiteral("(… e mais %1 linhas)").arg(restantes))
              << QString() << ultima;
    return mostradas.join(QLatin1Char('\n'));
}

std::function<void()> DefineAntesDaMensagem(std::function<void()> antes)
{
    return std::exchange(prvAntesDaMensagem, std::move(antes));
}

void DefineErroSemOperador(std::function<void(const QString &)> aoErro)
{
    prvErroSemOperador = std::move(aoErro);
}

int ExibeMensagem(TTipoMensagem tipo, const QString &texto, int padrao)
{
    // a program asked to end (a logout) asks and shows nothing more
    if (EncerramentoPedido())
        return tipo == TTipoMensagem::mtConfirmation ? mrNo : mrOk;
    if (prvAntesDaMensagem)
        prvAntesDaMensagem();
    const QString t = NomePrograma();
    // the box is never taller than the screen, its buttons out of sight
    const QString mostrado = MensagemNaTela(texto);
    if (prvRespondedor)
        return prvRespondedor(tipo, t, mostrado, padrao);
    if (tipo == TTipoMensagem::mtError && prvErroSemOperador) {
        prvErroSemOperador(texto);
        return mrOk;
    }

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(t);
    box.setText(mostrado);
    // a short text gives a box narrower than its title bar, which then cuts
    // the title: the box is at least as wide as the title and the bar's buttons
    if (auto *grade = qobject_cast<QGridLayout *>(box.layout())) {
        QFont negrito = box.font();
        negrito.setBold(true);
        const int largura = QFontMetrics(negrito).horizontalAdvance(t) + 140;
        grade->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grade->rowCount(), 0,
                       1, grade->columnCount());
    }
    switch (tipo) {
    case TTipoMensagem::mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case TTipoMensagem::mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case TTipoMensagem::mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case TTipoMensagem::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    default:
        break;
    }
    if (tipo == TTipoMensagem::mtConfirmation) {
        QPushButton *sim = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        QPushButton *nao = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        sim->setObjectName("btnSim");
        nao->setObjectName("btnNao");
        box.setDefaultButton(padrao == mrYes ? sim : nao);
        box.setEscapeButton(nao);
        box.exec();
        return box.clickedButton() == sim ? mrYes : mrNo;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName("btnOK");
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return mrOk;
}

void ShowMessage(const QString &texto)
{
    ExibeMensagem(TTipoMensagem::mtCustom, texto);
}

bool ConfirmaSimNao(const QString &mensagem, const QString &padrao)
{
    return ExibeMensagem(TTipoMensagem::mtConfirmation, mensagem,
                         padrao.toUpper() == QLatin1String("YES") ? mrYes : mrNo) == mrYes;
}

bool ConfirmaPadrao(const QString &mensagem, int resultadoPadrao)
{
    return ExibeMensagem(TTipoMensagem::mtConfirmation, mensagem, resultadoPadrao == mrYes ? mrYes : mrNo) ==
           mrYes;
}

QString Formata(const QString &padrao, const QVariantList &argumentos)
{
    QString r;
    int arg = 0;
    for (int i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao[i];
        if (c != '%' || i + 1 >= padrao.size()) {
            r += c;
            continue;
        }
        if (padrao[i + 1] == '%') {
            r += '%';
            ++i;
            continue;
        }
        int j = i + 1;
        int casas = -1;
        if (padrao[j] == '.') {
            ++j;
            int n = 0;
            while (j < padrao.size() && padrao[j].isDigit())
                n = n * 10 + padrao[j++].digitValue();
            casas = n;
        }
        if (j >= padrao.size()) {
            r += padrao.mid(i);
            break;
        }
        const QChar tipo = padrao[j].toLower();
        const QVariant v = arg < argumentos.size() ? argumentos[arg] : QVariant();
        if (tipo == 's') {
            r += v.toString();
        } else if (tipo == 'd') {
            r += QString::number(v.toLongLong());
        } else if (tipo == 'f' || tipo == 'n') {
            const QLocale br(QLocale::Portuguese, QLocale::Brazil);
            QString s = br.toString(v.toDouble(), 'f', casas < 0 ? 2 : casas);
            if (tipo == 'f')
                s.remove(br.groupSeparator());
            r += s;
        } else {
            r += padrao.mid(i, j - i + 1);
            i = j;
            continue;
        }
        ++arg;
        i = j;
    }
    return r;
}

bool MensagemFormatada(const QString &padrao, const QVariantList &argumentos)
{
    QApplication::beep();
    ShowMessage(Formata(padrao, argumentos));
    return true;
}

bool ConectaUnidadeRede(const QString &letra, const QString &, const QString &, const QString &, const QString &)
{
    const QString l = letra.toUpper();
    if (l.isEmpty() || l[0] < 'A' || l[0] > 'Z')
        return true;
    ExibeMensagem(TTipoMensagem::mtWarning,
                  QStringLiteral("O mapeamento de unidades de rede não está disponível neste sistema."));
    return false;
}

bool DesconectaUnidadeRede(const QString &letra)
{
    const QString l = letra.toUpper();
    if (l.isEmpty() || l[0] < 'A' || l[0] > 'Z')
        return true;
    return true; // nothing was mapped here
}

bool AbrePainelControle(const QString &applet)
{
    ExibeMensagem(TTipoMensagem::mtWarning,
                  QStringLiteral("O Painel de Controle (%1) não está disponível neste sistema. "
                                 "Use as configurações do ambiente de trabalho.")
                      .arg(applet));
    return false;
}

void DefineAbridorArquivos(std::function<bool(const QString &)> abridor)
{
    prvAbridor = std::move(abridor);
}

void DimensionaDialogoArquivo(QFileDialog &dialogo)
{
    dialogo.setViewMode(QFileDialog::Detail);
    const QScreen *tela = dialogo.parentWidget() ? dialogo.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect area = tela ? tela->availableGeometry() : QRect(0, 0, 1366, 768);
    const int largura = qMin(1120, area.width() - 40), altura = qMin(620, area.height() - 60);
    dialogo.resize(largura, altura);
    // room for the places on the left to show their names whole
    if (auto *divisor = dialogo.findChild<QSplitter *>(QStringLiteral("splitter")))
        divisor->setSizes({190, largura - 190});
    if (auto *lista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *cabecalho = lista->header();
        cabecalho->setStretchLastSection(false);
        cabecalho->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < cabecalho->count(); ++c)
            cabecalho->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
}

namespace {
const char *const SEM_PROGRAMA = "não há programa neste computador para abrir esse tipo de arquivo";

// Opens a file or address with the desktop's program and waits for the
// opener's answer: why it was not opened, in Portuguese, or empty when it
// was. The opener answers at once when it finds no program; when it finds
// one it either ends at once or stays until that program ends, so one still
// running after a moment has opened the file.
QString abreNoDesktop(const QString &arquivo)
{
    if (prvAbridor)
        return prvAbridor(arquivo) ? QString() : QString::fromUtf8(SEM_PROGRAMA);
    const QUrl url = QFileInfo::exists(arquivo) ? QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath())
                                                : QUrl::fromUserInput(arquivo);
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (abridor.isEmpty())
        return QDesktopServices::openUrl(url) ? QString() : QString::fromUtf8(SEM_PROGRAMA);
    // left to itself when it stays: it goes when it ends
    auto *p = new QProcess(qApp);
    QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
    p->start(abridor, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!p->waitForStarted(5000)) {
        p->deleteLater();
        return QStringLiteral("o programa do sistema que abre arquivos (xdg-open) não pôde ser iniciado");
    }
    QElapsedTimer relogio;
    relogio.start();
    while (p->state() != QProcess::NotRunning && relogio.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        p->waitForFinished(20);
    }
    if (p->state() != QProcess::NotRunning)
        return QString();
    if (p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0)
        return QString();
    switch (p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1) {
    case 2:
        return QStringLiteral("o arquivo não foi encontrado");
    case 3:
        return QString::fromUtf8(SEM_PROGRAMA);
    case 4:
        return QStringLiteral("o programa que abre esse tipo de arquivo falhou ao abri-lo");
    default:
        return QStringLiteral("o sistema não conseguiu abri-lo (código %1)").arg(p->exitCode());
    }
}
} // namespace

bool ExecutaArquivo(QWidget *, const QString &arquivo, const QString &mensagemFalha)
{
    if (arquivo.trimmed().isEmpty())
        return false;
    const QString motivo = abreNoDesktop(arquivo);
    if (motivo.isEmpty())
        return true;
    const bool local = QFileInfo::exists(arquivo);
    ExibeMensagem(TTipoMensagem::mtError,
                  (mensagemFalha.isEmpty() ? QStringLiteral("Não foi possível abrir o arquivo!") : mensagemFalha) +
                      QStringLiteral("\n\n") +
                      (local ? QStringLiteral("Arquivo: \"%1\"").arg(QDir::toNativeSeparators(arquivo))
                             : QStringLiteral("Endereço: \"%1\"").arg(arquivo)) +
                      QStringLiteral("\nMotivo: ") + motivo + QLatin1Char('.'));
    return false;
}

bool ExibePlanilha(QWidget *, const QString &arquivo)
{
    const QString motivo = abreNoDesktop(arquivo);
    if (motivo.isEmpty())
        return true;
    ExibeMensagem(TTipoMensagem::mtWarning,
                  QStringLiteral("A planilha foi gravada em \"%1\", mas não pôde ser exibida: %2.")
                      .arg(QDir::toNativeSeparators(arquivo), motivo));
    return false;
}

bool ConcluiPlanilha(QWidget *dono, const QString &arquivo, bool exibir, const QStringList &avisos)
{
    QStringList mensagem;
    const bool abriu = exibir && ExibePlanilha(dono, arquivo);
    if (!exibir)
        mensagem << QStringLiteral("Planilha gravada em \"%1\".").arg(QDir::toNativeSeparators(arquivo));
    mensagem << avisos;
    if (!mensagem.isEmpty())
        ShowMessage(mensagem.join(QLatin1Char('\n')));
    return abriu;
}

bool LimpaCacheInternet(const QString &)
{
    return true;
}

namespace {
QImage decodificaJpeg(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EKelvaran(QStringLiteral("Não foi possível abrir o arquivo %1!").arg(arquivo));
    QString erro;
    const QImage imagem = DecodificaJpeg(f.readAll(), &erro);
    if (imagem.isNull())
        throw EKelvaran(QStringLiteral("Erro ao ler a imagem JPEG: %1").arg(erro));
    return imagem;
}
} // namespace

QString JpegBmp(const QString &arquivoJpeg, const QString &arquivoBmp)
{
    if (!QFileInfo::exists(arquivoJpeg))
        return QString();
    const QString base = arquivoBmp.trimmed().isEmpty() ? arquivoJpeg : arquivoBmp;
    const QFileInfo fi(base);
    const QString alvo = fi.path() + '/' + fi.completeBaseName() + ".bmp";
    const QImage jpeg = decodificaJpeg(arquivoJpeg);
    QImage bmp(jpeg.size(), QImage::Format_RGB32);
    bmp.fill(Qt::white);
    {
        QPainter p(&bmp);
        p.drawImage(0, 0, jpeg);
    }
    if (!bmp.save(alvo, "BMP"))
        throw EKelvaran(QStringLiteral("Não foi possível gravar o arquivo %1!").arg(alvo));
    return alvo;
}

bool ImprimeTexto(const QStringList &linhas, const QString &titulo)
{
    QPrinter impressora;
    QPainter p;
    if (!p.begin(&impressora)) {
        ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Erro durante a impressão"));
        return true;
    }
    QStringList texto;
    if (!titulo.isEmpty())
        texto << titulo << QString();
    texto << linhas;
    const QRect area = impressora.pageLayout().paintRectPixels(impressora.resolution());
    const int altura = p.fontMetrics().lineSpacing();
    int y = altura;
    for (const QString &l : texto) {
        if (y > area.height()) {
            if (!impressora.newPage()) {
                ExibeMensagem(TTipoMensagem::mtError, QStringLiteral("Erro durante a impressão"));
                break;
            }
            y = altura;
        }
        p.drawText(0, y, l);
        y += altura;
    }
    p.end();
    return true;
}

QString ExtensaoExcel()
{
    return QStringLiteral(".xlsx");
}

std::function<void()> Protegido(std::function<void()> comando)
{
    return [comando = std::move(comando)] { ExecutaProtegido(comando); };
}

void ExecutaProtegido(const std::function<void()> &comando)
{
    // a command reads the settings once (and again after it writes them)
    const TLeituraUnicaIni leitura;
    try {
        comando();
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromUtf8(e.what()));
    }
}

void CentralizaNaJanelaPrincipal(QWidget *janela)
{
    if (!janela)
        return;
    janela->adjustSize();
    CentraNaJanelaPrincipal(janela);
}

void CentraNaJanelaPrincipal(QWidget *janela)
{
    if (!janela)
        return;
    QRect area;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible()) {
            area = w->frameGeometry();
            break;
        }
    if (area.isEmpty())
        if (const QScreen *tela = QApplication::primaryScreen())
            area = tela->availableGeometry();
    if (area.isEmpty())
        return;
    QRect r(QPoint(0, 0), janela->frameGeometry().size());
    r.moveCenter(area.center());
    janela->move(r.topLeft());
}
