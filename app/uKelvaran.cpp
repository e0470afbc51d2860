#include "uKelvaran.h"
#include "uMain.h"
#include "uSplash.h"
#include <QVariant>
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvIni.h"
#include "foundation/kvLigacao.h"
#include "foundation/uGlobal.h"
#include "foundation/uTranslateVCL.h"
#include "data/kvConsulta.h"
#include "data/kvExecucaoPendente.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "data/uCorrecoes.h"
#include "data/uImportaReferencia.h"
#include "data/uPadraoDataModule.h"
#include "data/uTabelasOficiais.h"
#include "reports/kvDocumentosExecucao.h"
#include "reports/uPreviewRave.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRescisao.h"
#include "screens/uFormPadrao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QProgressDialog>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

namespace {
// The start steps of the main window, run on the central data module.
// `avisoBancoNovo`: the warning shown once the tables are made, when the
// database was missing or empty on an installation that ran before.
void DefinePassosInicioBanco(const QString &avisoBancoNovo)
{
    TPassosInicio passos;
    // A database this user may not write is said once, before the first
    // step, whether or not a step writes; a step that then fails for that
    // alone says nothing more, and the start goes on (for reading).
    auto semEscrita = std::make_shared<bool>(false);
    const auto escreve = [semEscrita](const std::function<void()> &f) {
        try {
            f();
        } catch (const EBancoDados &e) {
            if (!*semEscrita || e.Tipo() != EBancoDados::TTipo::SemPermissao)
                throw;
        }
    };
    passos.EstruturaBaseDados = [avisoBancoNovo, semEscrita, escreve] {
        if (const QString aviso = fdmKelvaran->SemPermissaoEscrita(); !aviso.isEmpty()) {
            *semEscrita = true;
            ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        }
        escreve([] {
            if (!fdmKelvaran->EstruturaBaseDados())
                throw EKelvaran("Erro ao criar as tabelas do banco de dados!");
        });
        if (!avisoBancoNovo.isEmpty())
            ExibeMensagem(TTipoMensagem::mtWarning, avisoBancoNovo);
    };
    passos.EstruturaDados = [escreve] { escreve([] { EstruturaDados(*fdmKelvaran); }); };
    passos.ImportaArquivo = [escreve](const QString &arquivo) {
        escreve([&arquivo] { ImportaArquivoInicio(*fdmKelvaran, arquivo); });
    };
    passos.AtualizaBaseDados = [escreve] { escreve([] { AtualizaBaseDados(*fdmKelvaran); }); };
    passos.ExecucoesInterrompidas = [] {
        // a run cut short that left nothing missing is told no more
        ConcluiExecucoesCompletas(*fdmKelvaran);
        if (const QString aviso = AvisoExecucoesInterrompidas(*fdmKelvaran); !aviso.isEmpty())
            ExibeMensagem(TTipoMensagem::mtWarning, aviso);
        // (the documents they did not make: in the open program, ConcluiInicioNaJanela)
    };
    // a rate table created at start imports the file waiting for it
    LigaImportacaoReferencia(*fdmKelvaran);
    // a rate file that changes a month already in the tables asks first,
    // here and on the import screen
    DefinePerguntaImportacao([](const QString &pergunta) {
        return ExibeMensagem(TTipoMensagem::mtConfirmation, pergunta, mrNo) == mrYes;
    });
    passos.LicencasAVencer = [](const QString &tabela, const QDate &desde) {
        QList<QPair<int, QDate>> r;
        auto q = fdmKelvaran->GetSelectDataSet(
            "select matricula, dt_fim from " + tabela + " where dt_fim is not null and dt_fim >= ?", {desde});
        while (q && q->next())
            r.append({q->value(0).toInt(), q->value(1).toDate()});
        return r;
    };
    passos.NomeEmpregado = [](int matricula) {
        return fdmKelvaran->ComandoSelect("select nome from Empregad where matricula = ?", {matricula});
    };
    DefinePassosInicio(passos);
}

// Creates one of the long-lived objects; an error is shown and start-up goes on.
template <typename F> void cria(F &&f)
{
    try {
        f();
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    } catch (const std::exception &e) {
        ExibeMensagem(TTipoMensagem::mtError, QString::fromLocal8Bit(e.what()));
    }
}
} // namespace

namespace {
// A progress window of the open program, over the main window, with
// "Cancelar" (and stopped by a logout).
struct TProgressoNaJanela
{
    QProgressDialog dialogo;
    TProgressoNaJanela(const QString &texto, int total)
        : dialogo(texto, QStringLiteral("Cancelar"), 0, total, fMain)
    {
        dialogo.setWindowTitle(QStringLiteral("Documentos não gerados"));
        // (wide enough for its title)
        dialogo.setMinimumWidth(dialogo.fontMetrics().horizontalAdvance(dialogo.windowTitle()) * 2 + 120);
        dialogo.setWindowModality(Qt::ApplicationModal);
        dialogo.setMinimumDuration(500);
    }
    bool operator()(int feitos, int)
    {
        dialogo.setValue(feitos);
        QApplication::processEvents();
        return !dialogo.wasCanceled() && !EncerramentoPedido();
    }
};
} // namespace

namespace {
// The start's check of the documents runs cut short did not make, under the
// open program: a few employees at a time between the window's events, its
// progress and "Cancelar" in the status bar; the question when it ends.
class TVerificacaoInicio : public QObject
{
public:
    explicit TVerificacaoInicio(QList<TDocumentosPendentes> pendentes)
        : QObject(fMain), prvVerificacao(*fdmKelvaran, *fdmRave, std::move(pendentes))
    {
        prvPainel = new QWidget;
        prvPainel->setObjectName(QStringLiteral("pnlVerificacaoDocumentos"));
        auto *linha = new QHBoxLayout(prvPainel);
        linha->setContentsMargins(4, 0, 4, 0);
        prvTexto = new QLabel(prvPainel);
        prvTexto->setObjectName(QStringLiteral("lbVerificacaoDocumentos"));
        prvBarra = new QProgressBar(prvPainel);
        prvBarra->setObjectName(QStringLiteral("pbVerificacaoDocumentos"));
        prvBarra->setRange(0, prvVerificacao.Total());
        prvBarra->setMaximumWidth(160);
        prvBarra->setMaximumHeight(prvTexto->sizeHint().height());
        prvCancelar = new QPushButton(QStringLiteral("Cancelar"), prvPainel);
        prvCancelar->setObjectName(QStringLiteral("btnCancelarVerificacao"));
        prvCancelar->setFocusPolicy(Qt::NoFocus);
        prvCancelar->setMaximumHeight(prvTexto->sizeHint().height() + 6);
        linha->addWidget(prvTexto);
        linha->addWidget(prvBarra);
        linha->addWidget(prvCancelar);
        connect(prvCancelar, &QPushButton::clicked, this, [this] {
            // (the step under way, if any, ends the check)
            prvCancelada = true;
            prvCancelar->setEnabled(false);
            prvTimer.start(0);
        });
        fMain->statusBar()->addPermanentWidget(prvPainel);
        Mostra();
        prvTimer.setSingleShot(true);
        connect(&prvTimer, &QTimer::timeout, this, [this] { Passo(); });
        prvTimer.start(0);
    }
    ~TVerificacaoInicio() override { delete prvPainel; }

    // Why a run waits for the check's end (empty once it ended).
    QString Impedimento() const
    {
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        return QStringLiteral("O programa ainda verifica os documentos que um processamento interrompido não "
                              "gerou (%1 de %2 empregados verificados; o andamento está na barra de status, "
                              "embaixo da janela principal). Um processamento agora mudaria os documentos que "
                              "estão sendo verificados: aguarde o fim da verificação, ou clique em \"Cancelar\" ao "
                              "lado dela, e processe novamente.")
            .arg(br.toString(prvVerificacao.Feitos()), br.toString(prvVerificacao.Total()));
    }

private:
    TVerificacaoDocumentos prvVerificacao;
    QTimer prvTimer;
    // (the status bar may free it first, with the main window)
    QPointer<QWidget> prvPainel;
    QLabel *prvTexto = nullptr;
    QProgressBar *prvBarra = nullptr;
    QPushButton *prvCancelar = nullptr;
    bool prvCancelada = false, prvNoPasso = false;

    void Mostra()
    {
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        prvTexto->setText(QStringLiteral("Verificando os documentos não gerados: %1 de %2 empregados")
                              .arg(br.toString(prvVerificacao.Feitos()), br.toString(prvVerificacao.Total())));
        prvBarra->setValue(prvVerificacao.Feitos());
    }

    // A step reads through the program's connection and its report module:
    // never inside a transaction another command keeps open (a step is
    // served by the event loops such a command runs too), nor under a run
    // or documents written in parallel.
    bool Livre() const
    {
        return !prvNoPasso && !fdmKelvaran->TransacaoAberta() && !fdmKelvaran->Contexto() &&
               !fdmRave->GravacaoParalela();
    }

    void Passo()
    {
        if (EncerramentoPedido()) {
            // a logout: what the check found waits as it was, told at the next start
            deleteLater();
            return;
        }
        if (!prvCancelada && !Livre()) {
            prvTimer.start(50);
            return;
        }
        bool mais = false;
        if (!prvCancelada) {
            prvNoPasso = true;
            try {
                // (a step of about 30 ms: the window answers between two)
                mais = prvVerificacao.Passo(30);
            } catch (const EKelvaran &e) {
                prvNoPasso = false;
                prvPainel->hide();
                ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
                deleteLater();
                return;
            }
            prvNoPasso = false;
            Mostra();
        }
        if (mais) {
            prvTimer.start(0);
            return;
        }
        Fim();
    }

    // The check ended (whole, or by "Cancelar"): the question, and the documents made when the user says so.
    void Fim()
    {
        prvPainel->hide();
        // (this ends whatever happens below)
        struct TFim
        {
            TVerificacaoInicio *v;
            ~TFim() { v->deleteLater(); }
        } fim{this};
        try {
            QList<TDocumentosPendentes> faltando = prvVerificacao.Conclui();
            // a "Cancelar" leaves the employees not looked at waiting: told
            // again at the next start
            if (prvCancelada || EncerramentoPedido())
                return;
            // the runs whose documents were all there are whole
            ConcluiExecucoesCompletas(*fdmKelvaran);
            if (faltando.isEmpty())
                return;
            if (ExibeMensagem(TTipoMensagem::mtConfirmation,
                              PerguntaDocumentosPendentes(faltando, RemoveBarra(glbPastaDocumentos)), mrYes) != mrYes)
                return;
            QString feito;
            {
                TProgressoNaJanela progresso(QStringLiteral("Gerando os documentos..."), int(faltando.size()));
                feito = FazDocumentosPendentes(*fdmKelvaran, *fdmRave, faltando, std::ref(progresso));
            }
            ConcluiExecucoesCompletas(*fdmKelvaran);
            ExibeMensagem(TTipoMensagem::mtInformation, feito);
        } catch (const EKelvaran &e) {
            ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
        }
    }
};

QPointer<TVerificacaoInicio> prvVerificacaoInicio;
} // namespace

void ConcluiInicioNaJanela()
{
    // the documents of employees stored by a run that did not make them:
    // those not on disk counted and named, and made now when the user says
    // so (else told again at the next start); checked while the user works
    if (!fdmKelvaran || !fdmKelvaran->Conectado() || !fdmRave || !fMain || EncerramentoPedido() ||
        prvVerificacaoInicio)
        return;
    try {
        QList<TDocumentosPendentes> pendentes = DocumentosPendentes(*fdmKelvaran);
        if (pendentes.isEmpty())
            return;
        prvVerificacaoInicio = new TVerificacaoInicio(std::move(pendentes));
        // a run waits for its end: it would change what the check reads
        DefineImpedimentoExecucoes([] {
            return prvVerificacaoInicio ? prvVerificacaoInicio->Impedimento() : QString();
        });
    } catch (const EKelvaran &e) {
        ExibeMensagem(TTipoMensagem::mtError, e.Mensagem());
    }
}

bool VerificacaoInicioEmAndamento()
{
    return !prvVerificacaoInicio.isNull();
}

QString PerguntaConfiguracoesDanificadas(const QString &arquivo, const QString &novoNome)
{
    return QStringLiteral("O arquivo de configurações %1 está danificado: o seu conteúdo não pode ser lido "
                          "como configurações do programa.\n\n"
                          "Sim: o arquivo é renomeado para \"%2\" e o programa continua com as configurações "
                          "padrão (a pasta da base de dados e as preferências precisarão ser indicadas de novo).\n"
                          "Não: o programa é encerrado sem alterar nenhum arquivo.\n\n"
                          "Renomear o arquivo e continuar?")
        .arg(QDir::toNativeSeparators(arquivo), QFileInfo(novoNome).fileName());
}

TInstalacaoAnterior InstalacaoAnterior()
{
    DefineArquivoIni();
    TInstalacaoAnterior r;
    const QFileInfo ini(glbArquivoIni);
    if (ini.isFile()) {
        r.Configuracoes = glbArquivoIni;
        r.ConfiguracoesVazias = ini.size() == 0;
        LeIni(glbArquivoIni, "CurrentVersion", "ServerName", QString(), r.ServerName);
        r.ServerName = r.ServerName.trimmed();
    }
    const QStringList danificadas =
        QDir(ini.absolutePath()).entryList({ini.fileName() + QStringLiteral(".danificado*")}, QDir::Files, QDir::Time);
    if (!danificadas.isEmpty())
        r.Danificadas = ini.absolutePath() + QLatin1Char('/') + danificadas.first();
    for (const QString &pasta : {PastaPrograma(), PastaInstalacao()}) {
        const QString banco = pasta + QStringLiteral("Database");
        if (!pasta.isEmpty() && r.PastaBanco.isEmpty() &&
            !QDir(banco).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
            r.PastaBanco = banco;
    }
    return r;
}

QString AvisoBancoNovo(const QString &arquivo, bool estavaVazio, const TInstalacaoAnterior &anterior)
{
    const QString nativo = QDir::toNativeSeparators(arquivo);
    QString r = estavaVazio ? QStringLiteral("A base de dados %1 estava vazia (0 bytes): uma base nova, sem "
                                             "nenhum registro, foi preparada nela.")
                                  .arg(nativo)
                            : QStringLiteral("A base de dados não foi encontrada em %1 e uma base nova, vazia, "
                                             "foi criada.")
                                  .arg(nativo);
    if (!anterior.ServerName.isEmpty())
        r += QStringLiteral("\n\nEsta é a pasta indicada em \"ServerName\" no arquivo de configurações %1.")
                 .arg(QDir::toNativeSeparators(anterior.Configuracoes));
    else if (!anterior.Danificadas.isEmpty())
        r += QStringLiteral("\n\nO arquivo de configurações danificado foi guardado como %1: a pasta da base de "
                            "dados que ele indicava não pôde ser lida.")
                 .arg(QDir::toNativeSeparators(anterior.Danificadas));
    else if (anterior.ConfiguracoesVazias)
        r += QStringLiteral("\n\nO arquivo de configurações %1 estava vazio: a pasta da base de dados que ele "
                            "indicava não pôde ser lida.")
                 .arg(QDir::toNativeSeparators(anterior.Configuracoes));
    else if (!anterior.Configuracoes.isEmpty())
        r += QStringLiteral("\n\nO arquivo de configurações %1 não indica a pasta da base de dados "
                            "(\"ServerName\"): foi usada a pasta do programa.")
                 .arg(QDir::toNativeSeparators(anterior.Configuracoes));
    return r + QStringLiteral("\n\nSe a folha de pagamento está em outra pasta, indique-a em Ferramentas › "
                              "Arquivo de Configuração e abra o programa novamente; se os dados se perderam, "
                              "restaure uma cópia de segurança em Ferramentas › Backup/Restore.");
}

QString ConfiguracoesInacessiveis(const QString &arquivo)
{
    const QFileInfo fi(arquivo);
    const QString nativo = QDir::toNativeSeparators(arquivo);
    // settings another user put under the name would choose this user's
    // database and folders
    if (LigacaoDeOutroUsuario(arquivo))
        return QStringLiteral("O arquivo de configurações %1 é um atalho (link simbólico) criado por outro usuário "
                              "para %2. Por segurança, o programa não lê nem grava configurações através dele: elas "
                              "escolheriam a base de dados que este usuário abre e as pastas onde ele grava. Remova "
                              "esse atalho, ou peça ao administrador do computador que o remova (as configurações "
                              "do programa podem voltar a esse nome como um arquivo comum), e abra o programa "
                              "novamente. O programa será encerrado sem alterar nenhum arquivo.")
            .arg(nativo, QDir::toNativeSeparators(fi.symLinkTarget()));
    if (fi.isSymLink() && !fi.exists())
        return QStringLiteral("O arquivo de configurações %1 não pode ser lido: ele é um atalho (link simbólico) "
                              "para %2, que não foi encontrado (uma pasta de rede não conectada, por exemplo). "
                              "Conecte essa pasta, ou corrija o atalho, e abra o programa novamente. O programa "
                              "será encerrado sem alterar nenhum arquivo.")
            .arg(nativo, QDir::toNativeSeparators(fi.symLinkTarget()));
    if (!fi.exists() || fi.isDir())
        return QString();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("O arquivo de configurações %1 não pode ser lido. Verifique se este usuário tem "
                              "permissão de leitura nesse arquivo e abra o programa novamente. O programa será "
                              "encerrado sem alterar nenhum arquivo.")
            .arg(nativo);
    return QString();
}

namespace {
// A settings file that cannot be read as settings is never read, nor written
// over: the user sets it aside (and the start goes on with the defaults) or
// the program ends. False when the program is to end.
bool ConfereConfiguracoes()
{
    DefineArquivoIni();
    if (QFileInfo(glbArquivoIni).isDir()) {
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("O arquivo de configurações %1 é uma pasta, não um arquivo: o programa não "
                                     "pode ler nem gravar as suas configurações. Renomeie ou remova essa pasta e "
                                     "abra o programa novamente. O programa será encerrado.")
                          .arg(QDir::toNativeSeparators(glbArquivoIni)));
        return false;
    }
    // a name that leads to no file (a link to a share not mounted) or to a
    // file this user may not read: its settings are not at hand, and a start
    // with the defaults would open another, empty payroll
    if (const QString motivo = ConfiguracoesInacessiveis(glbArquivoIni); !motivo.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtError, motivo);
        return false;
    }
    if (ConfiguracoesLegiveis(glbArquivoIni))
        return true;
    const QString novo = NomeConfiguracoesDanificadas(glbArquivoIni);
    if (ExibeMensagem(TTipoMensagem::mtConfirmation, PerguntaConfiguracoesDanificadas(glbArquivoIni, novo),
                      mrNo) != mrYes)
        return false;
    if (!QFile::rename(glbArquivoIni, novo)) {
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("Não foi possível renomear o arquivo %1. O programa será encerrado.")
                          .arg(QDir::toNativeSeparators(glbArquivoIni)));
        return false;
    }
    return true;
}
} // namespace

namespace {
// the user declined the database the settings name: the program ends quietly
bool prvBancoRecusado = false;
} // namespace

bool IniciaKelvaran()
{
    prvBancoRecusado = false;
    // the installation's settings made another user's link: read by no one,
    // nor copied
    if (const QString instalacao = PastaInstalacao() + QStringLiteral("Kelvaran.ini");
        !PastaInstalacao().isEmpty() && LigacaoDeOutroUsuario(instalacao)) {
        ExibeMensagem(TTipoMensagem::mtError, ConfiguracoesInacessiveis(instalacao));
        return false;
    }
    // a program folder this user may not write: the settings come from the
    // installation's
    const bool copiou = AdotaConfiguracoesInstalacao();
    // before anything reads or writes the settings
    if (!ConfereConfiguracoes())
        return false;
    // a section written twice is read as one: the values not read are told
    if (const QString aviso = AvisoSecoesRepetidas(glbArquivoIni); !aviso.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, aviso);
    // a start that works outside the program folder says so each time:
    // where its settings are, each folder whose work goes to the user's own,
    // and the database it opens
    if (const QString aviso = AvisoInicioForaDaPasta(copiou); !aviso.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, aviso);
    // the program's own files that another user may change: named at every
    // start (what uses them refuses them)
    if (const QString aviso = AvisoArquivosDoPrograma(); !aviso.isEmpty())
        ExibeMensagem(TTipoMensagem::mtWarning, aviso);
    // settings another user wrote that name a database the office does not
    // share: opened only when the user says so
    if (const QString pergunta = PerguntaBancoDeOutroUsuario();
        !pergunta.isEmpty() && ExibeMensagem(TTipoMensagem::mtConfirmation, pergunta, mrNo) != mrYes) {
        prvBancoRecusado = true;
        return false;
    }
    // before the database is opened (and perhaps made)
    const TInstalacaoAnterior anterior = InstalacaoAnterior();

    std::unique_ptr<TfSplash> splash(new TfSplash);
    splash->MostraPintado();

    LigaRegrasRescisao();
    LigaAvisosRegistros();
    // a workstation that starts while another one creates the database on
    // the server says on the splash that it waits
    TfdmKelvaran::DefineAvisoEsperaCriacao(
        [splash = splash.get(), carregando = splash->lbCarregando->text()](const QString &texto) {
            splash->lbCarregando->setText(texto.isEmpty() ? carregando : texto);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    cria([] {
        fdmKelvaran = new TfdmKelvaran(qApp);
        fdmKelvaran->DataModuleCreate();
    });
    TfdmKelvaran::DefineAvisoEsperaCriacao({});
    if (!fdmKelvaran || !fdmKelvaran->Conectado())
        return false; // the message was shown: the program cannot work without its database
    DefinePassosInicioBanco(anterior.Existe() && fdmKelvaran->BancoNovo()
                                ? AvisoBancoNovo(fdmKelvaran->ArquivoBancoDados(), fdmKelvaran->BancoEstavaVazio(),
                                                 anterior)
                                : QString());
    cria([] { fdmRave = new TfdmRave(qApp); });
    InstalaJanelasRelatorio();
    cria([] { fMain = new TfMain; });
    // a database whose tables could not be made (a full disk, a damaged
    // file): the start ends over it, having said why
    if (fMain && !fdmKelvaran->TabelaExiste(QStringLiteral("Empregdr"))) {
        ExibeMensagem(TTipoMensagem::mtError,
                      QStringLiteral("A base de dados %1 não tem as suas tabelas, e elas não puderam ser criadas. "
                                     "O programa será encerrado.")
                          .arg(fdmKelvaran->LocalBanco()));
        return false;
    }
    // a database this start created on the server is whole: the
    // workstations that wait for it start
    fdmKelvaran->ConcluiCriacaoNoServidor();

    splash->hide();
    splash->FormHide();
    splash.reset();
    return fMain != nullptr;
}

int ExecutaKelvaran(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstalaTraducaoDialogos();
    QApplication::setApplicationName("Kelvaran");

    // a logout or a system shutdown ends the program cleanly from any state,
    // asking nothing: a question or dialog open returns as its "Não", a run
    // stops as by its "Cancelar", and the screens and the database are
    // closed here, once the command that was running has returned
    InstalaEncerramentoPorSinal(PedeEncerramentoPorSinal);
    // With nobody at the screen (KV_SEM_OPERADOR set: a script or a test
    // runs the program), an error, the database's connection error among
    // them, is written on the error output and ends the program with code 1
    // as a logout ends it, instead of waiting in a box for a click.
    static bool erroSemOperador = false;
    if (qEnvironmentVariableIsSet("KV_SEM_OPERADOR")) {
        const auto encerra = [](const QString &texto) {
            std::fprintf(stderr, "%s\n", qPrintable(texto));
            std::fflush(stderr);
            erroSemOperador = true;
            PedeEncerramentoPorSinal();
        };
        DefineErroSemOperador(encerra);
        TfPadraoDataModule::DefineAvisoFalhaConexao(
            [encerra](const QString &mensagem, const QString &detalhe) { encerra(mensagem + '\n' + detalhe); });
    }
    // (a "Não" to the creation of the database on the server is no error)
    if (!IniciaKelvaran())
        return !erroSemOperador &&
                       (EncerramentoPedido() || prvBancoRecusado ||
                        (fdmKelvaran && fdmKelvaran->CriacaoRecusada()))
                   ? 0
                   : 1;
    int r = 0;
    if (!EncerramentoPedido()) {
        fMain->show();
        // what the start leaves to the open program
        QTimer::singleShot(0, fMain, [] { ConcluiInicioNaJanela(); });
        r = QApplication::exec();
    }
    if (EncerramentoPedido()) {
        fMain->EncerraSemPerguntar();
        r = erroSemOperador ? 1 : 0;
    }
    delete fMain;
    fMain = nullptr;
    if (fdmKelvaran)
        fdmKelvaran->Desconecta();
    return r;
}
