#include "uTelas.h"
#include "uAddTools.h"
#include "uAtualizarVersao.h"
#include "uConfig.h"
#include "uHistoricoVersao.h"
#include "uLeiame.h"
#include "uLicenca.h"
#include "uPreferencias.h"
#include "uSobre.h"
#include "uSolucionandoProblemas.h"
#include "backup/u2KVBackup.h"
#include "backup/uBackupRestore.h"
#include "backup/uBackupRestoreZip.h"
#include "backup/uCentralDocumentos2.h"
#include "backup/uExportarDados.h"
#include "data/screens/uRepair.h"
#include "data/screens/uTabelasIndexar.h"
#include "data/screens/uVerificarBaseDados.h"
#include "data/udmKelvaran.h"
#include "history/uHistAlteracoesSalariais.h"
#include "history/uHistDecimo.h"
#include "history/uHistFerias.h"
#include "history/uHistRescisao.h"
#include "history/uHistSalarios.h"
#include "payroll/uAdministrarFerias.h"
#include "payroll/uProcessarDecimo.h"
#include "payroll/uProcessarFerias.h"
#include "payroll/uProcessarSalario.h"
#include "registry/uAlteracaoSalario.h"
#include "registry/uAlteracoesSalariais.h"
#include "registry/uAuxilioDoenca.h"
#include "registry/uCadastrarDependente.h"
#include "registry/uCadastrarMunicipio.h"
#include "registry/uEmpregadoRegistrar.h"
#include "registry/uEmpregadorRegistrar.h"
#include "registry/uFaltasServicoRegistrar.h"
#include "registry/uLicencaMaternidade.h"
#include "registry/uLicencaNaoRemunerada.h"
#include "registry/uMovFinanceiroRegistrar.h"
#include "registry/uMovimentoDobra.h"
#include "registry/uRegistrarAdicionalNoturno.h"
#include "registry/uRegistrarHoraExtra.h"
#include "registry/uValeTranspPagar.h"
#include "registry/uValeTranspRegistrar.h"
#include "reports/uListaEmpregados.h"
#include "reports/uPedidosDocumento.h"
#include "reports/uRecibosSalario.h"
#include "reports/uRelatorioFerias.h"
#include "reports/uResumoFolha.h"
#include "taxes/uAdministrarGPS.h"
#include "taxes/uAliquotasFaixas.h"
#include "taxes/uDarf.h"
#include "taxes/uDeducaoIRRFPatronal.h"
#include "taxes/uESModelos.h"
#include "taxes/uESResumoFolha.h"
#include "taxes/uGerarGRRF2.h"
#include "taxes/uGerarSEFIP2.h"
#include "taxes/uImportarAliquotas.h"
#include "taxes/uPagamentoGPS.h"
#include "taxes/uRecolhimentosFGTS.h"
#include "taxes/uRecolhimentosFGTS2.h"
#include "taxes/uRecolhimentosINSS.h"
#include "taxes/uRecolhimentosINSSColetivo.h"
#include "taxes/uRelacaoDependentes.h"
#include "taxes/uResumoPagamentoGPS.h"
#include "taxes/uSalariosMinimosRegionais.h"
#include "termination/uProcessarAviso.h"
#include "termination/uProcessarRescisao.h"
#include "timesheet/uAdministrarBancoHoras.h"
#include "timesheet/uApurarHoraExtra1236.h"
#include "timesheet/uApurarHoraExtraNormal.h"
#include "timesheet/uApurarHorasAtraso.h"
#include "timesheet/uFolhaPonto.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using TCriador = std::function<QDialog *(QWidget *)>;

template <typename T> QDialog *cria(QWidget *dono)
{
    return new T(dono);
}

// Creates the screen and keeps it in the unit's own global form variable too.
template <typename T, T *&variavel> QDialog *criaGlobal(QWidget *dono)
{
    return variavel = new T(dono);
}

QDialog *criaTabelasIndexar(QWidget *dono)
{
    fTabelasIndexar = new TfTabelasIndexar(dono);
    // the tool works on the database the program is connected to
    if (fdmKelvaran)
        fTabelasIndexar->AliasName = fdmKelvaran->NomeConexao();
    return fTabelasIndexar;
}

// The screens that are built; every other class of the registry opens the
// placeholder.
QHash<QString, TCriador> &criadores()
{
    static QHash<QString, TCriador> c = {
        {"Tf2KVBackup", criaGlobal<Tf2KVBackup, f2KVBackup>},
        {"TfPedidoDemissao", criaGlobal<TfPedidoDemissao, fPedidoDemissao>},
        {"TfExtratoSalarios", criaGlobal<TfExtratoSalarios, fExtratoSalarios>},
        {"TfCTPS", criaGlobal<TfCTPS, fCTPS>},
        {"TfValeTransporte", criaGlobal<TfValeTransporte, fValeTransporte>},
        {"TfCartaReferencia", criaGlobal<TfCartaReferencia, fCartaReferencia>},
        {"TfDeclaracaoQuitacao", criaGlobal<TfDeclaracaoQuitacao, fDeclaracaoQuitacao>},
        {"TfCartaAbandono", criaGlobal<TfCartaAbandono, fCartaAbandono>},
        {"TfFichaEmpregado", criaGlobal<TfFichaEmpregado, fFichaEmpregado>},
        {"TfFichaEmpregador", criaGlobal<TfFichaEmpregador, fFichaEmpregador>},
        {"TfMovFinanceiro", criaGlobal<TfMovFinanceiro, fMovFinanceiro>},
        {"TfAdvertencia", criaGlobal<TfAdvertencia, fAdvertencia>},
        {"TfSolicitacaoAbono", criaGlobal<TfSolicitacaoAbono, fSolicitacaoAbono>},
        {"TfReciboGenerico", criaGlobal<TfReciboGenerico, fReciboGenerico>},
        {"TfHistoricoFaltas", criaGlobal<TfHistoricoFaltas, fHistoricoFaltas>},
        {"TfListaEmpregados", criaGlobal<TfListaEmpregados, fListaEmpregados>},
        {"TfRecibosSalario", criaGlobal<TfRecibosSalario, fRecibosSalario>},
        {"TfRelatorioFerias", criaGlobal<TfRelatorioFerias, fRelatorioFerias>},
        {"TfResumoFolha", criaGlobal<TfResumoFolha, fResumoFolha>},
        {"TfAcidenteTrabalho", criaGlobal<TfAcidenteTrabalho, fAcidenteTrabalho>},
        {"TfAddTools", cria<TfAddTools>},
        {"TfAdministrarBancoHoras", criaGlobal<TfAdministrarBancoHoras, fAdministrarBancoHoras>},
        {"TfAdministrarFerias", criaGlobal<TfAdministrarFerias, fAdministrarFerias>},
        {"TfAdministrarGPS", criaGlobal<TfAdministrarGPS, fAdministrarGPS>},
        {"TfAliquotasINSS", criaGlobal<TfAliquotasINSS, fAliquotasINSS>},
        {"TfAliquotasIR", criaGlobal<TfAliquotasIR, fAliquotasIR>},
        {"TfAlteracaoSalario", criaGlobal<TfAlteracaoSalario, fAlteracaoSalario>},
        {"TfAlteracoesSalariais", criaGlobal<TfAlteracoesSalariais, fAlteracoesSalariais>},
        {"TfApurarHoraExtra1236", criaGlobal<TfApurarHoraExtra1236, fApurarHoraExtra1236>},
        {"TfApurarHoraExtraNormal", criaGlobal<TfApurarHoraExtraNormal, fApurarHoraExtraNormal>},
        {"TfApurarHorasAtraso1236", criaGlobal<TfApurarHorasAtraso1236, fApurarHorasAtraso1236>},
        {"TfApurarHorasAtrasoNormal", criaGlobal<TfApurarHorasAtrasoNormal, fApurarHorasAtrasoNormal>},
        {"TfAtualizarVersao", cria<TfAtualizarVersao>},
        {"TfAuxilioDoenca", criaGlobal<TfAuxilioDoenca, fAuxilioDoenca>},
        {"TfBackupRestore", criaGlobal<TfBackupRestore, fBackupRestore>},
        {"TfBackupRestoreZip", criaGlobal<TfBackupRestoreZip, fBackupRestoreZip>},
        {"TfCadastrarDependente", criaGlobal<TfCadastrarDependente, fCadastrarDependente>},
        {"TfCadastrarMunicipio", criaGlobal<TfCadastrarMunicipio, fCadastrarMunicipio>},
        {"TfCentralDocumentos2", criaGlobal<TfCentralDocumentos2, fCentralDocumentos2>},
        {"TfConfig", criaGlobal<TfConfig, fConfig>},
        {"TfDarf", criaGlobal<TfDarf, fDarf>},
        {"TfDeducaoIRRFPatronal", criaGlobal<TfDeducaoIRRFPatronal, fDeducaoIRRFPatronal>},
        {"TfESModelos", criaGlobal<TfESModelos, fESModelos>},
        {"TfESResumoFolha", criaGlobal<TfESResumoFolha, fESResumoFolha>},
        {"TfEmpregadoRegistrar", criaGlobal<TfEmpregadoRegistrar, fEmpregadoRegistrar>},
        {"TfEmpregadorRegistrar", criaGlobal<TfEmpregadorRegistrar, fEmpregadorRegistrar>},
        {"TfExportarDados", criaGlobal<TfExportarDados, fExportarDados>},
        {"TfFaltasServicoRegistrar", criaGlobal<TfFaltasServicoRegistrar, fFaltasServicoRegistrar>},
        {"TfFolhaPonto", criaGlobal<TfFolhaPonto, fFolhaPonto>},
        {"TfGerarGRRF2", criaGlobal<TfGerarGRRF2, fGerarGRRF2>},
        {"TfGerarSEFIP2", criaGlobal<TfGerarSEFIP2, fGerarSEFIP2>},
        {"TfHistAlteracoesSalariais", criaGlobal<TfHistAlteracoesSalariais, fHistAlteracoesSalariais>},
        {"TfHistDecimo", criaGlobal<TfHistDecimo, fHistDecimo>},
        {"TfHistFerias", criaGlobal<TfHistFerias, fHistFerias>},
        {"TfHistRescisao", criaGlobal<TfHistRescisao, fHistRescisao>},
        {"TfHistSalarios", criaGlobal<TfHistSalarios, fHistSalarios>},
        {"TfHistoricoVersao", criaGlobal<TfHistoricoVersao, fHistoricoVersao>},
        {"TfImportarAliquotas", criaGlobal<TfImportarAliquotas, fImportarAliquotas>},
        {"TfLeiame", criaGlobal<TfLeiame, fLeiame>},
        {"TfLicenca", criaGlobal<TfLicenca, fLicenca>},
        {"TfLicencaMaternidade", criaGlobal<TfLicencaMaternidade, fLicencaMaternidade>},
        {"TfLicencaNaoRemunerada", criaGlobal<TfLicencaNaoRemunerada, fLicencaNaoRemunerada>},
        {"TfLicencaRemunerada", criaGlobal<TfLicencaRemunerada, fLicencaRemunerada>},
        {"TfMovFinanceiroRegistrar", criaGlobal<TfMovFinanceiroRegistrar, fMovFinanceiroRegistrar>},
        {"TfMovimentoDobra", criaGlobal<TfMovimentoDobra, fMovimentoDobra>},
        {"TfPagamentoGPS", criaGlobal<TfPagamentoGPS, fPagamentoGPS>},
        {"TfPreferencias", criaGlobal<TfPreferencias, fPreferencias>},
        {"TfProcessarAviso", criaGlobal<TfProcessarAviso, fProcessarAviso>},
        {"TfProcessarDecimo", criaGlobal<TfProcessarDecimo, fProcessarDecimo>},
        {"TfProcessarFerias", criaGlobal<TfProcessarFerias, fProcessarFerias>},
        {"TfProcessarRescisao", criaGlobal<TfProcessarRescisao, fProcessarRescisao>},
        {"TfProcessarSalario", criaGlobal<TfProcessarSalario, fProcessarSalario>},
        {"TfRecolhimentosFGTS", criaGlobal<TfRecolhimentosFGTS, fRecolhimentosFGTS>},
        {"TfRecolhimentosFGTS2", criaGlobal<TfRecolhimentosFGTS2, fRecolhimentosFGTS2>},
        {"TfRecolhimentosINSS", criaGlobal<TfRecolhimentosINSS, fRecolhimentosINSS>},
        {"TfRecolhimentosINSSColetivo", criaGlobal<TfRecolhimentosINSSColetivo, fRecolhimentosINSSColetivo>},
        {"TfRegistrarAdicionalNoturno", criaGlobal<TfRegistrarAdicionalNoturno, fRegistrarAdicionalNoturno>},
        {"TfRegistrarHoraExtra", criaGlobal<TfRegistrarHoraExtra, fRegistrarHoraExtra>},
        {"TfRegistrarPeriodoAquisitivo", criaGlobal<TfRegistrarPeriodoAquisitivo, fRegistrarPeriodoAquisitivo>},
        {"TfRelacaoDependentes", criaGlobal<TfRelacaoDependentes, fRelacaoDependentes>},
        {"TfRepair", criaGlobal<TfRepair, fRepair>},
        {"TfResumoPagamentoGPS", criaGlobal<TfResumoPagamentoGPS, fResumoPagamentoGPS>},
        {"TfSalarioFamilia", criaGlobal<TfSalarioFamilia, fSalarioFamilia>},
        {"TfSalariosMinimosRegionais", criaGlobal<TfSalariosMinimosRegionais, fSalariosMinimosRegionais>},
        {"TfSobre", cria<TfSobre>},
        {"TfSolucionandoProblemas", criaGlobal<TfSolucionandoProblemas, fSolucionandoProblemas>},
        {"TfTabelasIndexar", criaTabelasIndexar},
        {"TfValeTranspPagar", criaGlobal<TfValeTranspPagar, fValeTranspPagar>},
        {"TfValeTranspRegistrar", criaGlobal<TfValeTranspRegistrar, fValeTranspRegistrar>},
        {"TfVerificarBaseDados", criaGlobal<TfVerificarBaseDados, fVerificarBaseDados>},
    };
    return c;
}

QHash<QString, TCriador> &criadoresTeste()
{
    static QHash<QString, TCriador> c;
    return c;
}

TTela aba(const char *classe, int contexto)
{
    TTela t;
    t.Classe = QString::fromLatin1(classe);
    t.Nome = t.Classe.mid(1); // TfEmpregadorRegistrar -> fEmpregadorRegistrar
    t.ContextoAjuda = contexto;
    return t;
}

TTela modal(const char *classe, int contexto, bool fecha = false, bool copia = false, bool donoPrincipal = false)
{
    TTela t = aba(classe, contexto);
    t.Abertura = TAbertura::Modal;
    t.FechaTelas = fecha;
    t.CopiaContexto = copia;
    t.DonoJanelaPrincipal = donoPrincipal;
    return t;
}
} // namespace

const QList<TTela> &Telas()
{
    static const QList<TTela> t = {
        // registers and occurrences
        aba("TfEmpregadorRegistrar", 120), aba("TfEmpregadoRegistrar", 130), aba("TfCadastrarDependente", 136),
        aba("TfCadastrarMunicipio", 137), aba("TfFaltasServicoRegistrar", 140), aba("TfMovFinanceiroRegistrar", 150),
        aba("TfMovimentoDobra", 155), aba("TfValeTranspRegistrar", 160), aba("TfAlteracaoSalario", 165),
        aba("TfAlteracoesSalariais", 167), aba("TfRegistrarHoraExtra", 168), aba("TfRegistrarAdicionalNoturno", 174),
        aba("TfLicencaMaternidade", 175), aba("TfLicencaNaoRemunerada", 178), aba("TfAuxilioDoenca", 180),
        aba("TfLicencaRemunerada", 191), aba("TfRegistrarPeriodoAquisitivo", 192), aba("TfAcidenteTrabalho", 193),
        aba("TfValeTranspPagar", 210),
        // salary, 13th salary and vacation
        aba("TfProcessarSalario", 200), aba("TfProcessarFerias", 220), aba("TfProcessarDecimo", 230),
        aba("TfAdministrarFerias", 267),
        // notice and termination
        aba("TfProcessarRescisao", 240), aba("TfProcessarAviso", 360),
        // time records
        aba("TfApurarHoraExtraNormal", 169), aba("TfApurarHoraExtra1236", 170), aba("TfApurarHorasAtrasoNormal", 176),
        aba("TfApurarHorasAtraso1236", 177), aba("TfAdministrarBancoHoras", 269), aba("TfFolhaPonto", 507),
        // rate tables, guides and government files
        aba("TfPagamentoGPS", 190), aba("TfAdministrarGPS", 250), aba("TfAliquotasIR", 260),
        aba("TfAliquotasINSS", 265), aba("TfSalarioFamilia", 265), aba("TfSalariosMinimosRegionais", 266),
        aba("TfRecolhimentosINSS", 270), aba("TfRecolhimentosINSSColetivo", 280), aba("TfRecolhimentosFGTS", 290),
        aba("TfRecolhimentosFGTS2", 300), aba("TfDarf", 310), aba("TfResumoPagamentoGPS", 455),
        aba("TfDeducaoIRRFPatronal", 455), aba("TfRelacaoDependentes", 502), aba("TfGerarSEFIP2", 585),
        aba("TfGerarGRRF2", 586), aba("TfESResumoFolha", 800), aba("TfESModelos", 810),
        modal("TfImportarAliquotas", 587, false, true),
        // documents
        aba("TfRecibosSalario", 320), aba("TfReciboGenerico", 340), aba("TfSolicitacaoAbono", 370),
        aba("TfPedidoDemissao", 380), aba("TfDeclaracaoQuitacao", 390), aba("TfCTPS", 400),
        aba("TfValeTransporte", 410), aba("TfCartaReferencia", 420), aba("TfAdvertencia", 430),
        aba("TfCartaAbandono", 440), aba("TfResumoFolha", 450), aba("TfMovFinanceiro", 460),
        aba("TfExtratoSalarios", 470), aba("TfListaEmpregados", 480), aba("TfFichaEmpregador", 490),
        aba("TfFichaEmpregado", 500), aba("TfRelatorioFerias", 505), aba("TfHistoricoFaltas", 506),
        // payment histories
        aba("TfHistSalarios", 510), aba("TfHistFerias", 520), aba("TfHistDecimo", 530), aba("TfHistRescisao", 540),
        aba("TfHistAlteracoesSalariais", 550),
        // backup, export and documents
        aba("TfCentralDocumentos2", 350), modal("Tf2KVBackup", 570), modal("TfBackupRestore", 575),
        modal("TfBackupRestoreZip", 576), modal("TfExportarDados", 770, false, true, true),
        // maintenance, settings and help
        modal("TfTabelasIndexar", 0, true), modal("TfRepair", 577, true), modal("TfVerificarBaseDados", 568, true),
        modal("TfPreferencias", 0, false, true), aba("TfConfig", 600), modal("TfAddTools", 630),
        modal("TfSobre", 640, false, true), aba("TfLeiame", 655), aba("TfLicenca", 660),
        aba("TfSolucionandoProblemas", 0), modal("TfAtualizarVersao", 10), aba("TfHistoricoVersao", 720),
    };
    return t;
}

const TTela *Tela(const QString &classe)
{
    for (const TTela &t : Telas())
        if (t.Classe == classe)
            return &t;
    return nullptr;
}

QPointer<QDialog> &VariavelTela(const QString &classe)
{
    static QHash<QString, QPointer<QDialog>> variaveis;
    return variaveis[classe];
}

bool TelaConstruida(const QString &classe)
{
    return criadores().contains(classe);
}

void DefineCriadorTela(const QString &classe, std::function<QDialog *(QWidget *)> criador)
{
    if (criador)
        criadoresTeste().insert(classe, std::move(criador));
    else
        criadoresTeste().remove(classe);
}

QDialog *CriaTela(const TTela &tela, const QString &titulo, QWidget *dono)
{
    if (const auto t = criadoresTeste().find(tela.Classe); t != criadoresTeste().end())
        return t.value()(dono);
    if (const auto c = criadores().find(tela.Classe); c != criadores().end())
        return c.value()(dono);
    return new TfTelaProvisoria(tela, titulo, dono);
}

// ---------------------------------------------------------------------------
// Placeholder screen

TfTelaProvisoria::TfTelaProvisoria(const TTela &tela, const QString &titulo, QWidget *parent)
    : TfFormPadrao(parent), Classe(tela.Classe)
{
    setObjectName(tela.Nome);
    setWindowTitle(titulo);
    HelpContext = tela.ContextoAjuda;
    auto *l = new QVBoxLayout(this);
    auto *lbTitulo = new QLabel(titulo, this);
    lbTitulo->setObjectName("lbTitulo");
    QFont f = lbTitulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lbTitulo->setFont(f);
    l->addWidget(lbTitulo);
    auto *lbAviso = new QLabel(QStringLiteral("Esta tela ainda não está disponível nesta versão."), this);
    lbAviso->setObjectName("lbAviso");
    l->addWidget(lbAviso);
    auto *lbClasse = new QLabel(tela.Classe, this);
    lbClasse->setObjectName("lbClasse");
    l->addWidget(lbClasse);

    // the controls the variant commands set
    auto rotulo = [&](const char *nome) {
        auto *w = new QLabel(this);
        w->setObjectName(nome);
        l->addWidget(w);
    };
    auto edicao = [&](const char *nome) {
        auto *w = new QLineEdit(this);
        w->setObjectName(nome);
        l->addWidget(w);
    };
    auto grupo = [&](const char *nome) {
        auto *w = new QGroupBox(this);
        w->setObjectName(nome);
        l->addWidget(w);
        return w;
    };
    if (Classe == "TfCTPS") {
        rotulo("lbTipo");
    } else if (Classe == "TfValeTransporte") {
        rotulo("lbTipo");
        auto *g = grupo("grpDadosFormulario");
        auto *lg = new QVBoxLayout(g);
        auto *lbQt = new QLabel(g);
        lbQt->setObjectName("lbQtValeTransporte");
        lg->addWidget(lbQt);
        auto *edQt = new QLineEdit(g);
        edQt->setObjectName("edQtValeTransporte");
        lg->addWidget(edQt);
        auto *rg = new QGroupBox(g);
        rg->setObjectName("rgMotivoDesistencia");
        lg->addWidget(rg);
    } else if (Classe == "TfAdvertencia") {
        rotulo("lbTipo");
        rotulo("lbNuDias");
        rotulo("lbDtSuspensao");
        edicao("edDtSuspensao");
    }

    l->addStretch(1);
    auto *btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName("btnSair");
    l->addWidget(btnSair, 0, Qt::AlignRight);
    connect(btnSair, &QPushButton::clicked, this, [this] { Fechar(); });
}

// ---------------------------------------------------------------------------
// Variants

void AplicaVariante(QDialog *tela, const QString &classe, const QString &variante)
{
    if (!tela || variante.isEmpty())
        return;
    auto texto = [tela](const char *nome, const QString &t) {
        if (auto *lb = tela->findChild<QLabel *>(QLatin1String(nome)))
            lb->setText(t);
        else if (auto *g = tela->findChild<QGroupBox *>(QLatin1String(nome)))
            g->setTitle(t);
    };
    auto visivel = [tela](const char *nome, bool v) {
        if (auto *w = tela->findChild<QWidget *>(QLatin1String(nome)))
            w->setVisible(v);
    };
    tela->setProperty("TipoFormulario", variante);
    if (classe == "TfCTPS") {
        texto("lbTipo", variante == QStringLiteral("Entrega") ? QStringLiteral("COMPROVANTE DE ENTREGA DE CTPS")
                                                              : QStringLiteral("COMPROVANTE DE RESTITUIÇÃO DE CTPS"));
    } else if (classe == "TfValeTransporte") {
        const bool solicitacao = variante == QStringLiteral("Solicitação");
        texto("lbTipo", solicitacao ? QStringLiteral("SOLICITAÇÃO DE VALE-TRANSPORTE")
                                    : QStringLiteral("DESISTÊNCIA DE VALE-TRANSPORTE"));
        visivel("lbQtValeTransporte", solicitacao);
        visivel("edQtValeTransporte", solicitacao);
        visivel("rgMotivoDesistencia", !solicitacao);
        if (!solicitacao)
            if (auto *rg = tela->findChild<QWidget *>(QStringLiteral("rgMotivoDesistencia"))) {
                if (rg->property("ItemIndex").isValid())
                    rg->setProperty("ItemIndex", 0);
                else if (auto *primeiro = rg->findChild<QRadioButton *>())
                    primeiro->setChecked(true);
            }
        texto("grpDadosFormulario", solicitacao ? QStringLiteral(" Dados da Solicitação ")
                                                : QStringLiteral(" Dados da Desistência "));
    } else if (classe == "TfAdvertencia") {
        const bool advertencia = variante == QStringLiteral("Advertência");
        texto("lbTipo", advertencia ? QStringLiteral("CARTA DE ADVERTÊNCIA")
                                    : QStringLiteral("CARTA DE SUSPENSÃO DISCIPLINAR"));
        texto("lbNuDias", advertencia ? QStringLiteral("Número de dias de suspensão (previsto)")
                                      : QStringLiteral("Número de dias de suspensão (aplicado)"));
        // the warning leaves a date field that a suspension showed as it is
        if (!advertencia) {
            visivel("lbDtSuspensao", true);
            visivel("edDtSuspensao", true);
        }
    }
}

// ---------------------------------------------------------------------------
// Commands

namespace {
struct C : TComando
{
    C(const char *menu, const char *item, const char *titulo, const char *alvo, int imagem,
      TTipoComando tipo = TTipoComando::Tela)
    {
        Menu = QString::fromUtf8(menu);
        Item = QString::fromLatin1(item);
        Titulo = QString::fromUtf8(titulo);
        Alvo = QString::fromUtf8(alvo);
        Imagem = imagem;
        Tipo = tipo;
    }
    C &sep()
    {
        SeparadorDepois = true;
        return *this;
    }
    C &abaImagem(int i)
    {
        ImagemAba = i;
        return *this;
    }
    C &variante(const char *v)
    {
        Variante = QString::fromUtf8(v);
        return *this;
    }
    C &oculto()
    {
        Oculto = true;
        Desabilitado = true;
        return *this;
    }
    C &atalho(const char *a)
    {
        Atalho = QString::fromLatin1(a);
        return *this;
    }
};

const char *CAD = "Cadastro", *REG = "Registros", *PRO = "Processamento", *GUI = "Guias e Recibos",
           *DOC = "Documentos", *FOR = "Formulários", *ESO = "eSocial", *HIS = "Históricos",
           *FER = "Ferramentas", *SIS = "Sistema", *AJU = "Ajuda";
const TTipoComando ARQ = TTipoComando::Arquivo, MAN = TTipoComando::Manual, PAI = TTipoComando::Painel;
} // namespace

QStringList MenusPrincipais()
{
    return {"Cadastro", "Registros", "Processamento", "Guias e Recibos", "Documentos", "Formulários", "eSocial",
            "Históricos", "Ferramentas", "Visualizar", "Janelas", "Sistema", "Tema", "Ajuda"};
}

const QList<TComando> &Comandos()
{
    static const QList<TComando> c = {
        C(CAD, "mnuEmpregador", "Empregador", "TfEmpregadorRegistrar", 1),
        C(CAD, "mnuEmpregado", "Empregado", "TfEmpregadoRegistrar", 2),
        C(CAD, "mnuDependente", "Dependente", "TfCadastrarDependente", 75),
        C(CAD, "mnuMunicipio", "Município", "TfCadastrarMunicipio", 76).sep(),
        C(CAD, "mnuSair", "&Sair", "", 23, TTipoComando::Sair).atalho("Alt+F4"),

        C(REG, "mnuFaltasServico", "Registrar Faltas e Atrasos", "TfFaltasServicoRegistrar", 3),
        C(REG, "mnuMovimentoFinanceiro", "Movimento Financeiro", "TfMovFinanceiroRegistrar", 4),
        C(REG, "mnuMovimentoSobra", "Movimento Financeiro (dobra)", "TfMovimentoDobra", 4),
        C(REG, "mnuValeTransporte", "Vale-transporte", "TfValeTranspRegistrar", 5),
        C(REG, "mnuAlteracaoSalario", "Alteração de Salário", "TfAlteracaoSalario", 40),
        C(REG, "mnuRegistroAlteracoesSalariais", "Alterações Salariais", "TfAlteracoesSalariais", 40),
        C(REG, "mnuRegistrarPeriodoAquisitivo", "Período Aquisitivo", "TfRegistrarPeriodoAquisitivo", 41),
        C(REG, "mnuRegistroHoraExtra", "Hora Extra", "TfRegistrarHoraExtra", 40),
        C(REG, "mnuApurarHoraExtra", "Apurar Hora Extra (Normal)", "TfApurarHoraExtraNormal", 72),
        C(REG, "mnuApurarHorasAtrasoNormal", "Apurar Horas Atraso (Normal)", "TfApurarHorasAtrasoNormal", 72),
        C(REG, "mnuApurarHoraExtra1236", "Apurar Hora Extra (12x36)", "TfApurarHoraExtra1236", 72),
        C(REG, "mnuApurarHorasAtraso1236", "Apurar Horas Atraso (12x36)", "TfApurarHorasAtraso1236", 72),
        C(REG, "mnuRegistrarAdicionalNoturno", "Adicional Noturno", "TfRegistrarAdicionalNoturno", 72).sep(),
        C(REG, "mnuLicencaMaternidade", "Licença-maternidade", "TfLicencaMaternidade", 33),
        C(REG, "mnuLicNaoRemunerada", "Licença Não Remunerada", "TfLicencaNaoRemunerada", 33),
        C(REG, "mnuLicRemunerada", "Licença Remunerada", "TfLicencaRemunerada", 33),
        C(REG, "mnuAuxilioDoenca", "Auxílio-doença (normal)", "TfAuxilioDoenca", 35),
        C(REG, "mnuAcidenteTrabalho", "Auxílio-doença (acidentário)", "TfAcidenteTrabalho", 35),
        C(REG, "mnuPagamentoGPS", "Pagamento de GPS", "TfPagamentoGPS", 62),

        C(PRO, "mnuPagSalarios", "Pagamento de Salários", "TfProcessarSalario", 6),
        C(PRO, "mnuPagValeTransporte", "Pagamento de Vale-transporte", "TfValeTranspPagar", 7),
        C(PRO, "mnuPagDecimoTerceiro", "Pagamento de Décimo Terceiro Salário", "TfProcessarDecimo", 9).sep(),
        C(PRO, "mnuPagFerias", "Pagamento de Férias", "TfProcessarFerias", 8),
        C(PRO, "mnuAvisoPrevio2", "Aviso Prévio", "TfProcessarAviso", 25),
        C(PRO, "mnuRescisaoContrato", "Rescisão de Contrato", "TfProcessarRescisao", 11).sep(),
        C(PRO, "mnuAdministrarGPS", "Administrar GPS", "TfAdministrarGPS", 41),
        C(PRO, "mnuAliquotasIR", "Registrar Alíquotas IR", "TfAliquotasIR", 10),
        C(PRO, "mnuAliquotasINSS", "Registrar Alíquotas INSS", "TfAliquotasINSS", 10),
        C(PRO, "mnuSalariosMinimosRegionais", "Registrar Salários Mínimos", "TfSalariosMinimosRegionais", 10),
        C(PRO, "mnuSalarioFamilia", "Registrar Salário-Família", "TfSalarioFamilia", 10),
        C(PRO, "mnuAdministrarFerias", "Administrar Férias", "TfAdministrarFerias", 41),
        C(PRO, "mnuAdministrarBancoHoras", "Administrar Banco Horas", "TfAdministrarBancoHoras", 72),

        C(GUI, "mnuGPSIndividual", "GPS (Individual)", "TfRecolhimentosINSS", 36),
        C(GUI, "mnuGPSColetiva", "GPS (Coletiva)", "TfRecolhimentosINSSColetivo", 37),
        C(GUI, "mnuGFIP", "FGTS (GFIP)", "TfRecolhimentosFGTS", 38),
        C(GUI, "mnuGRFP", "FGTS (GRFC)", "TfRecolhimentosFGTS2", 38).oculto(),
        C(GUI, "mnuDARF", "DARF (Imposto de Renda)", "TfDarf", 39).sep(),
        C(GUI, "mnuDocumentosAnaliticos", "Documentos Analíticos", "TfRecibosSalario", 46).sep(),
        C(GUI, "mnuReciboGenerico", "Recibo Genérico", "TfReciboGenerico", 32),

        C(DOC, "mnuCentral", "Central Documentos", "TfCentralDocumentos2", 51).sep(),
        C(DOC, "mnuPDFs", "PDF", "Arquivos PDF (*.pdf)|*.PDF", 48, ARQ),
        C(DOC, "mnuHTMLs", "HTML", "Arquivos HTML (*.html)|*.HTML", 48, ARQ),
        C(DOC, "mnuXLSs", "XLS", "Arquivos XLS (*.xls;*.xlsx)|*.XLS;*.XLSX", 49, ARQ),
        C(DOC, "mnuDOCs", "DOC", "Arquivos Word (*.doc;*.rtf)|*.DOC;*.RTF", 48, ARQ),
        C(DOC, "mnuTXTs", "TXT", "Arquivos TXT (*.txt)|*.TXT", 48, ARQ),
        C(DOC, "mnuZIPs", "ZIP", "Arquivos ZIP (*.zip)|*.ZIP", 67, ARQ),
        C(DOC, "mnuTodos", "Todos", "Todos (*.*)|*.*", 48, ARQ),

        C(FOR, "mnuAvisoPrevio", "Aviso Prévio", "TfProcessarAviso", 25),
        C(FOR, "mnuSolicitacaoAbonoPecuniario", "Solicitação de Abono Pecuniário", "TfSolicitacaoAbono", 32),
        C(FOR, "mnuPedidoDemissao", "Pedido de Demissão", "TfPedidoDemissao", 26),
        C(FOR, "mnuDeclaracaoQuitacao", "Declaração de Quitação", "TfDeclaracaoQuitacao", 32),
        C(FOR, "mnuComprovanteEntregaCTPS", "Comprovante de Entrega de CTPS", "TfCTPS", 32).variante("Entrega"),
        C(FOR, "mnuComprovanteRestituicaoCTPS", "Comprovante de Restituição de CTPS", "TfCTPS", 32)
            .variante("Restituição"),
        C(FOR, "mnuDeclaracaoValeTransporte", "Solicitação de Vale-Transporte", "TfValeTransporte", 32)
            .variante("Solicitação"),
        C(FOR, "mnuDesistenciaValeTransporte", "Desistência de Vale-Transporte", "TfValeTransporte", 32)
            .variante("Desistência"),
        C(FOR, "mnuCartaReferencia", "Carta de Referência", "TfCartaReferencia", 32),
        C(FOR, "mnuCartaAdvertencia", "Carta de Advertência", "TfAdvertencia", 32).variante("Advertência"),
        C(FOR, "mnuCartaSuspensao", "Carta de Suspensão Disciplinar", "TfAdvertencia", 32).variante("Suspensão"),
        C(FOR, "mnuCartaAbandono", "Carta Convite de Retorno ao Trabalho", "TfCartaAbandono", 32).sep(),
        C(FOR, "mnuResumoFolha", "Resumo da Folha", "TfResumoFolha", 45),
        C(FOR, "mnuResumoPagamentoGPS", "Resumo Pagamento de GPS", "TfResumoPagamentoGPS", 45),
        C(FOR, "mnuDeducaoIRRFPatronal", "Dedução IRRF Patronal", "TfDeducaoIRRFPatronal", 45),
        C(FOR, "mnuMovFinanceiro", "Movimento Financeiro", "TfMovFinanceiro", 45).abaImagem(32),
        C(FOR, "mnuExtratoAnual", "Extrato Anual de Salários", "TfExtratoSalarios", 45).abaImagem(27).sep(),
        C(FOR, "mnuListaEmpregados", "Lista de Empregados por Empregador", "TfListaEmpregados", 32),
        C(FOR, "mnuFichaEmpregador", "Ficha do Empregador", "TfFichaEmpregador", 32),
        C(FOR, "mnuFichaEmpregado", "Ficha do Empregado", "TfFichaEmpregado", 32),
        C(FOR, "mnuRelacaoDependentes", "Relação de Dependentes", "TfRelacaoDependentes", 32).sep(),
        C(FOR, "mnuRelatorioFerias", "Relatório de Apuração de Férias", "TfRelatorioFerias", 32),
        C(FOR, "mnuHistoricoFaltas", "Histórico de Faltas", "TfHistoricoFaltas", 32),
        C(FOR, "mnuFolhaPonto", "Folha de Ponto", "TfFolhaPonto", 32),

        C(ESO, "mnuESResumoFolha", "Resumo da Folha", "TfESResumoFolha", 45),
        C(ESO, "mnuESModelos", "Modelos", "TfESModelos", 45),

        C(HIS, "mnuHistSalarios", "Salários", "TfHistSalarios", 19),
        C(HIS, "mnuHistFerias", "Férias", "TfHistFerias", 20),
        C(HIS, "mnuHistDecimo", "Décimo Terceiro Salário", "TfHistDecimo", 21),
        C(HIS, "mnuHistRescisoes", "Rescisões", "TfHistRescisao", 22),
        C(HIS, "mnuAlteracoesSalariais", "Alterações Salariais", "TfHistAlteracoesSalariais", 31),

        C(FER, "mnuIndexarTabelas", "Indexar Tabelas", "TfTabelasIndexar", 13),
        C(FER, "mnuBackupRestoreAvancada", "Backup/Restore Avançada", "Tf2KVBackup", 14),
        C(FER, "mnuBackupRestoreSimplificada", "Backup/Restore Simplificada", "TfBackupRestore", 52),
        C(FER, "mnuBackupRestoreZip", "Backup/Restore (ZIP)", "TfBackupRestoreZip", 78),
        C(FER, "mnuRepararTabelas", "Reparar Tabelas", "TfRepair", 55),
        C(FER, "mnuVerificarBaseDados", "Verificar Base de Dados", "TfVerificarBaseDados", 42).sep(),
        C(FER, "mnuPreferencias", "Preferências", "TfPreferencias", 15),
        C(FER, "mnuArquivoConfiguracao", "Arquivo de Configuração", "TfConfig", 63).abaImagem(15).sep(),
        C(FER, "mnuConfiguracoesRegionais", "Configurações Regionais", "Intl.cpl", 16, PAI),
        C(FER, "mnuDataHora", "&Data e Hora", "TimeDate.cpl", 17, PAI),
        C(FER, "mnuPropriedadesVideo", "Propriedades de &Vídeo", "Desk.cpl", 18, PAI).sep(),
        C(FER, "mnuAddTools", "Configurar...", "TfAddTools", 24),

        C(SIS, "mnuExportarDados", "Exportar Dados", "TfExportarDados", 69),
        C(SIS, "mnuImportarAliquotas", "Importar Alíquotas e Valores", "TfImportarAliquotas", 10),
        C(SIS, "mnuGerarArquivoSEFIP", "Gerar Arquivo SEFIP", "TfGerarSEFIP2", 58),
        C(SIS, "mnuGerarArquivoGRRF", "Gerar Arquivo GRRF", "TfGerarGRRF2", 58),

        C(AJU, "mnuAjudaSobre", "Sobre", "TfSobre", 28),
        C(AJU, "mnuAjudaManualPDF", "Manual PDF", "Kelvaran.pdf", 27, MAN),
        C(AJU, "mnuAjudaManualCHM", "Manual CHM", "index.html", 77, MAN).sep(),
        C(AJU, "mnuAjudaLeiame", "Informações Gerais", "TfLeiame", 30),
        C(AJU, "mnuAjudaLicenca", "Termo de Licenciamento", "TfLicenca", 30),
        C(AJU, "mnuSolucionandoProblemas", "Solucionando Problemas", "TfSolucionandoProblemas", 61).sep(),
        C(AJU, "mnuAjudaAtualizarVersao", "Atualizar Versão", "TfAtualizarVersao", 53),
        C(AJU, "mnuSuporteOnline", "Suporte Online (email)", "", 50, TTipoComando::Email).sep(),
        C(AJU, "mnuHistoricoVersao", "Histórico de Versões", "TfHistoricoVersao", 57),
    };
    return c;
}

const TComando *Comando(const QString &item)
{
    for (const TComando &c : Comandos())
        if (c.Item == item)
            return &c;
    return nullptr;
}

const QList<TBotao> &BotoesProcessamento()
{
    auto b = [](const char *dica, int imagem, const char *item, bool oculto = false) {
        return TBotao{QString::fromUtf8(dica), imagem, QString::fromLatin1(item), oculto};
    };
    static const QList<TBotao> botoes = {
        b("Registrar Empregador", 1, "mnuEmpregador"),
        b("Registrar Empregado", 2, "mnuEmpregado"),
        TBotao{},
        b("Registrar Faltas", 3, "mnuFaltasServico"),
        b("Registrar Movimento Financeiro", 4, "mnuMovimentoFinanceiro"),
        b("Registrar Vale-transporte", 5, "mnuValeTransporte"),
        b("Licença-maternidade", 33, "mnuLicencaMaternidade"),
        b("Auxílio-doença", 35, "mnuAuxilioDoenca"),
        b("Alteração de Salário", 40, "mnuAlteracaoSalario"),
        b("Pagamento GPS", 62, "mnuPagamentoGPS"),
        TBotao{},
        b("Pagamento de Salários", 6, "mnuPagSalarios"),
        b("Pagamento de Vale Transporte", 7, "mnuPagValeTransporte"),
        b("Pagamento de Décimo Terceiro Salário", 9, "mnuPagDecimoTerceiro"),
        b("Pagamento de Férias", 8, "mnuPagFerias"),
        b("Rescisão de Contrato", 11, "mnuRescisaoContrato"),
        b("Administrar GPS", 41, "mnuAdministrarGPS"),
        b("Registrar Alíquotas IR", 10, "mnuAliquotasIR", true),
        b("Registrar Alíquotas INSS", 10, "mnuAliquotasINSS", true),
        b("Registrar Salários Mínimos Regionais", 10, "mnuSalariosMinimosRegionais", true),
        b("Registrar Salário-Família", 10, "mnuSalarioFamilia", true),
        TBotao{},
        b("Recolhimentos INSS - Processamento Individual", 36, "mnuGPSIndividual"),
        b("Recolhimentos INSS - Processamento Coletivo", 37, "mnuGPSColetiva"),
        b("Recolhimentos Imposto de Renda", 39, "mnuDARF"),
        TBotao{},
        b("Histórico Salários", 19, "mnuHistSalarios"),
        b("Histórico Férias", 20, "mnuHistFerias"),
        b("Histórico Décimo Terceiro Salário", 21, "mnuHistDecimo"),
        b("Histórico Rescisões", 22, "mnuHistRescisoes"),
        b("Histórico Alterações Salariais", 31, "mnuAlteracoesSalariais"),
        TBotao{},
        b("Indexar Tabelas", 13, "mnuIndexarTabelas"),
        b("Backup / Restore (Avançada)", 14, "mnuBackupRestoreAvancada"),
        b("Backup / Restore (Simplificada)", 52, "mnuBackupRestoreSimplificada"),
        b("Verificar Base de Dados", 42, "mnuVerificarBaseDados"),
        b("Preferências", 15, "mnuPreferencias"),
        TBotao{},
        b("Manual (chm)", 29, ""),
        b("Sair do aplicativo", 23, "mnuSair"),
    };
    return botoes;
}

// ---------------------------------------------------------------------------
// Images

static void carregaIcones()
{
    // the icons live in the program's resources (a static library's
    // resources are registered by hand)
    Q_INIT_RESOURCE(icones);
}

namespace {
// The icon of each image index: Tango icons (public domain), carried in the
// program's resources.
const QHash<int, const char *> &iconesComando()
{
    static const QHash<int, const char *> icones = {
        {1, "user-home"},                  // Empregador: the household
        {2, "system-users"},               // Empregado
        {3, "x-office-calendar"},          // Faltas e atrasos
        {4, "x-office-spreadsheet"},       // Movimento financeiro
        {5, "contact-new"},                // Vale-transporte (the pass)
        {6, "accessories-calculator"},     // Pagamento de salários
        {7, "go-jump"},                    // Pagamento de vale-transporte
        {8, "weather-clear"},              // Férias
        {9, "office-calendar"},            // Décimo terceiro (December)
        {10, "x-office-spreadsheet-template"}, // Alíquotas e valores
        {11, "edit-cut"},                  // Rescisão
        {13, "view-refresh"},              // Indexar tabelas
        {14, "drive-harddisk"},            // Backup avançada
        {15, "preferences-system"},        // Preferências
        {16, "preferences-desktop-locale"}, // Configurações regionais
        {17, "date"},                      // Data e hora
        {18, "video-display"},             // Propriedades de vídeo
        {19, "system-file-manager"},       // histories: the file cabinet
        {20, "system-file-manager"},
        {21, "system-file-manager"},
        {22, "system-file-manager"},
        {23, "system-log-out"},            // Sair
        {24, "list-add"},                  // Configurar ferramentas
        {25, "dialog-warning"},            // Aviso prévio
        {26, "mail-message-new"},          // Pedido de demissão
        {27, "accessories-text-editor"},   // Manual PDF
        {28, "dialog-information"},        // Sobre
        {29, "help-browser"},              // Manual (context help)
        {30, "text-x-generic"},            // Informações gerais, licença
        {31, "system-file-manager"},
        {32, "x-office-document"},         // documents and forms
        {33, "emblem-favorite"},           // Licenças
        {35, "emblem-important"},          // Auxílio-doença
        {36, "document-print"},            // GPS individual
        {37, "document-print-preview"},    // GPS coletiva
        {38, "x-office-drawing"},          // FGTS
        {39, "x-office-document-template"}, // DARF
        {40, "go-up"},                     // Alteração de salário
        {41, "emblem-system"},             // Administrar
        {42, "edit-find"},                 // Verificar base de dados
        {45, "x-office-presentation"},     // resumos
        {46, "document-properties"},       // documentos analíticos
        {48, "document-open"},             // open a document
        {49, "x-office-spreadsheet"},      // open a worksheet
        {50, "internet-mail"},             // Suporte online
        {51, "folder"},                    // Central de documentos
        {52, "document-save"},             // Backup simplificada
        {53, "system-software-update"},    // Atualizar versão
        {55, "edit-clear"},                // Reparar tabelas
        {57, "software-update-available"}, // Histórico de versões
        {58, "document-save-as"},          // SEFIP, GRRF
        {61, "utilities-system-monitor"},  // Solucionando problemas
        {62, "application-certificate"},   // Pagamento de GPS
        {63, "text-x-generic-template"},   // Arquivo de configuração
        {64, "preferences-system-windows"}, // Cascata
        {65, "window-new"},                // Lado a lado horizontal
        {66, "tab-new"},                   // Lado a lado vertical
        {67, "zip"},                       // ZIP
        {69, "mail-send-receive"},         // Exportar dados
        {72, "appointment-new"},           // horas
        {75, "x-office-address-book"},     // Dependente
        {76, "internet-web-browser"},      // Município
        {77, "help-browser"},              // Manual CHM
        {78, "package-x-generic"},         // Backup ZIP
    };
    return icones;
}

// Histories: the file cabinet with the sign of what it keeps in a corner.
const QHash<int, int> &marcaHistorico()
{
    static const QHash<int, int> marcas = {{19, 6}, {20, 8}, {21, 9}, {22, 11}, {31, 40}};
    return marcas;
}

QPixmap pixmapIcone(const QString &nome, int tamanho)
{
    return QPixmap(QStringLiteral(":/icones/%1/%2.png").arg(tamanho).arg(nome));
}
} // namespace

QIcon ImagemComando(int indice)
{
    static QHash<int, QIcon> cache;
    if (const auto i = cache.find(indice); i != cache.end())
        return i.value();
    static const bool carregados = (carregaIcones(), true);
    Q_UNUSED(carregados);

    QIcon icone;
    if (const char *nome = iconesComando().value(indice, nullptr)) {
        for (int tamanho : {16, 22, 32}) {
            QPixmap pm = pixmapIcone(QString::fromLatin1(nome), tamanho);
            if (pm.isNull())
                continue;
            if (const int marca = marcaHistorico().value(indice, 0)) {
                const QPixmap canto = pixmapIcone(QString::fromLatin1(iconesComando().value(marca)), 16)
                                          .scaled(tamanho * 5 / 8, tamanho * 5 / 8, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
                QPainter p(&pm);
                p.drawPixmap(tamanho - canto.width(), tamanho - canto.height(), canto);
            }
            icone.addPixmap(pm);
        }
    }
    if (icone.isNull())
        icone = QApplication::style() ? QApplication::style()->standardIcon(QStyle::SP_FileIcon) : QIcon();
    cache.insert(indice, icone);
    return icone;
}

QString FiltroDialogo(const QString &filtro)
{
    const int barra = filtro.indexOf('|');
    QString descricao = barra >= 0 ? filtro.left(barra) : filtro;
    const QString padroes = barra >= 0 ? filtro.mid(barra + 1) : QStringLiteral("*.*");
    if (const int p = descricao.indexOf('('); p >= 0)
        descricao = descricao.left(p);
    QStringList lista;
    for (const QString &bruto : padroes.split(';', Qt::SkipEmptyParts)) {
        const QString pad = bruto.trimmed();
        if (pad == QLatin1String("*.*") || pad == QLatin1String("*")) {
            lista = QStringList{QStringLiteral("*")};
            break;
        }
        for (const QString &v : {pad.toLower(), pad.toUpper()})
            if (!lista.contains(v))
                lista << v;
    }
    return descricao.trimmed() + QStringLiteral(" (") + lista.join(' ') + QStringLiteral(")");
}
