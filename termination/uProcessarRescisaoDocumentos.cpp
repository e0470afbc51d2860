// The documents of a stored termination, the preview report and the
// handlers that reset the options of the termination screen.
#include "termination/uProcessarRescisao.h"

#include "components/qxEdit.h"
#include "data/kvConsulta.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvListas.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "rules/uRegrasGuias.h"
#include "rules/uRegrasPrazos.h"
#include "reports/uGuiasComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// The employee number of the screen as a bound value (0 when it is not one).
int MatriculaDe(const QString &texto)
{
    bool ok = false;
    const int m = texto.trimmed().toInt(&ok);
    return ok ? m : 0;
}

// The income tax of the stored termination: on the termination, its 13th
// salary and its vacation.
double ImpostoRescisao(TfdmKelvaran &dm, const QString &matricula)
{
    return dm.ComandoSelectDbl(
        QStringLiteral(" select (COALESCE(Imposto_Renda, 0) + COALESCE(IR_13Sal, 0) + COALESCE(IR_Ferias, 0)) "
                       "as Imp_Renda    from Rescisao   where Matricula = ?"),
        {MatriculaDe(matricula)});
}

} // namespace

// ---- documents -----------------------------------------------------------------------------

QStringList TfProcessarRescisao::GeraDocumentosRescisao()
{
    prvFalhasDocumentos.clear();
    const QDate dtRescisao = LeData(edDtRescisao->text());
    if (chkGerarTermoRescisao->isChecked())
        GeraTermoRescisao();
    if (dtRescisao.isValid()) {
        // the receipt and the guides before the DAE; the eSocial documents from it on
        kvregras::TPedidoGuias pedido;
        pedido.GerarGPS = chkGPS->isChecked();
        pedido.GerarDARF = chkDARF->isChecked();
        const kvregras::TCompetencia competencia{dtRescisao.year(), dtRescisao.month()};
        if (pedido.GerarDARF && !kvregras::DAECobreCompetencia(competencia)) {
            try {
                pedido.ImpostoRenda = ImpostoRescisao(Banco(), edMatricula->text());
            } catch (const EKelvaran &e) {
                // no DARF without its tax; the failure is listed with the documents' own
                prvFalhasDocumentos << e.Mensagem();
            } catch (const std::exception &e) {
                prvFalhasDocumentos << QString::fromUtf8(e.what());
            }
        }
        const kvregras::TGuias guias = kvregras::GuiasDaRotina(kvregras::TRotinaGuias::Rescisao, competencia, pedido);
        if (!guias.DAE && chkGerarRecibo->isChecked())
            GeraReciboRescisao();
        if (guias.GPS)
            GeraGPSRescisao();
        if (guias.DARF)
            GeraDARFRescisao();
        if (guias.DAE) {
            GeraDAERescisao();
            GeraVerbasRescisorias();
            GeraDAEGuiaRescisoria();
        }
    }
    if (!prvFalhasDocumentos.isEmpty()) {
        lbAtencao->setText(prvFalhasDocumentos.join(QLatin1Char('\n')));
        lbAtencao->setVisible(true);
    }
    return prvFalhasDocumentos;
}

QString TfProcessarRescisao::DocumentosSubstituidosPeloDAE() const
{
    const QDate dtRescisao = LeData(edDtRescisao->text());
    if (!dtRescisao.isValid())
        return {};
    QString texto = kvregras::GuiasSubstituidasPeloDAE(
        {dtRescisao.year(), dtRescisao.month()}, chkGPS->isChecked(), chkDARF->isChecked(),
        chkGerarRecibo->isChecked() ? QStringLiteral("o recibo não é gerado: as verbas constam do termo de rescisão")
                                    : QString());
    if (!texto.isEmpty())
        texto = texto.left(1).toUpper() + texto.mid(1) + QLatin1Char('.');
    return texto;
}

// Runs one report and lists the one or two files it answers ("vazio", a
// document without data, is no file); a failure is kept for the attention
// label and the next document goes on.
void TfProcessarRescisao::Documento(const std::function<QString()> &relatorio)
{
    try {
        const QString resposta = relatorio();
        if (resposta == QLatin1String("vazio"))
            return;
        for (int campo = 1; campo <= 2; ++campo) {
            const QString arquivo = PegaCampo(resposta, campo, QLatin1Char(';'));
            if (!arquivo.isEmpty())
                listDocumentos->addItem(arquivo);
        }
    } catch (const EKelvaran &e) {
        prvFalhasDocumentos << e.Mensagem();
    } catch (const std::exception &e) {
        prvFalhasDocumentos << QString::fromUtf8(e.what());
    }
}

void TfProcessarRescisao::GeraTermoRescisao()
{
    Documento([this] {
        return kvguias::Relatorios().TermoRescisao(edMatricula->text(), edTempoServico->text(), QString(), QString(),
                                                   QString(), chkGerarTermoHomologacao->isChecked(),
                                                   chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0);
    });
}

void TfProcessarRescisao::GeraReciboRescisao()
{
    Documento([this] {
        return kvguias::Relatorios().ReciboRescisao(edMatricula->text(), QString(), HojeTexto(),
                                                    chkSemPolegar->isChecked(), chkPDF->isChecked(),
                                                    chkHTML->isChecked(), false, false, 0);
    });
}

void TfProcessarRescisao::GeraGPSRescisao()
{
    Documento([this]() -> QString {
        const QDate dt = LeData(edDtRescisao->text());
        const QString ano = QString::number(dt.year());
        const QString mes = QString::number(dt.month());
        const QDate seguinte = dt.addMonths(1);
        const QString vencimento =
            CalculaPrazos(Banco(), QDate(seguinte.year(), seguinte.month(), 7), QStringLiteral("-"), true);
        TConsultaBanco q = Banco().Executa(QStringLiteral(" select INSS_Emp_Inden       , INSS_Pat_Inden       , "
                                                     "INSS_Emp_13Sal       , INSS_Pat_13Sal       , "
                                                     "Vr_Salario_Familia    from Rescisao   where Matricula = ?"),
                                      {MatriculaDe(edMatricula->text())});
        double salarioFamilia = 0;
        prvValorGPSEmp = 0;
        prvValorGPSPat = 0;
        if (q.next()) {
            prvValorGPSEmp = q.value(0).toDouble() + q.value(2).toDouble();
            prvValorGPSPat = q.value(1).toDouble() + q.value(3).toDouble();
            salarioFamilia = q.value(4).toDouble();
        }
        const QString nome = TituloArquivoPessoa(edMatricula->text(), prvCalculo ? prvCalculo->Entrada.Nome : QString());
        return kvguias::Relatorios().EmitirGPS(edMatricula->text(), ano, mes, vencimento, QStringLiteral("1600"),
                                               glbPastaDocumentos + NomeArquivoDados({ano, ZerosEsquerda(dt.month(), 2),
                                                                                      QStringLiteral("GPS_Rescisao"), nome}),
                                               prvValorGPSEmp + prvValorGPSPat, salarioFamilia, 0,
                                               chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0);
    });
    // the INSS of the month still to collect has a guide of its own
    if (!prvCalculo || prvCalculo->R.INSSARecolher == 0)
        return;
    Documento([this]() -> QString {
        const QDate dt = LeData(edDtRescisao->text());
        const QDate seguinte = dt.addMonths(1);
        const QString vencimento =
            CalculaPrazos(Banco(), QDate(seguinte.year(), seguinte.month(), 7), QStringLiteral("-"), true);
        const QString arquivo =
            glbPastaDocumentos + NomeArquivoDados({QString::number(dt.year()), ZerosEsquerda(dt.month(), 2),
                                                   QStringLiteral("GPS_Residual"),
                                                   TituloArquivoPessoa(edMatricula->text(), prvCalculo->Entrada.Nome)});
        return kvguias::Relatorios().EmitirGPS(edMatricula->text(), QString::number(dt.year()),
                                               QString::number(dt.month()), vencimento, QStringLiteral("1600"),
                                               arquivo, prvCalculo->R.INSSARecolher, prvCalculo->R.SFFerias, 0,
                                               chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0);
    });
}

void TfProcessarRescisao::GeraDARFRescisao()
{
    Documento([this] {
        const QDate dt = LeData(edDtRescisao->text());
        const double imposto = ImpostoRescisao(Banco(), edMatricula->text());
        return kvguias::Relatorios().EmitirDARF(edMatricula->text(), QString::number(dt.year()),
                                                QString::number(dt.month()), QString(), imposto, 0, 0, imposto,
                                                chkPDF->isChecked(), chkHTML->isChecked(), false, false, 0);
    });
}

void TfProcessarRescisao::GeraDAERescisao()
{
    Documento([this] {
        return kvguias::Relatorios().eSocial_DAE_Rescisao(prvCalculo ? prvCalculo->Entrada.Matricula : QString(),
                                                          edDtRescisao->text(), QString(), true,
                                                          chkHTML->isChecked(), false, false, 0);
    });
}

void TfProcessarRescisao::GeraVerbasRescisorias()
{
    Documento([this] {
        return kvguias::Relatorios().eSocial_Verbas_Rescisorias(
            prvCalculo ? prvCalculo->Entrada.Matricula : QString(), QString(), true, chkHTML->isChecked(), false,
            false, 0);
    });
}

void TfProcessarRescisao::GeraDAEGuiaRescisoria()
{
    Documento([this] {
        return kvguias::Relatorios().eSocial_DAE_GuiaRescisoria(
            prvCalculo ? prvCalculo->Entrada.Matricula : QString(), edDtRescisao->text(), QString(), true,
            chkHTML->isChecked(), false, false, 0);
    });
}

// ---- the preview report ----------------------------------------------------------------------

void TfProcessarRescisao::btnGerarRelatorioClick()
{
    if (listContracheque->topLevelItemCount() == 0 || !prvCalculo) {
        ShowMessage(QStringLiteral("Visão Prévia vazia!"));
        return;
    }
    QList<QStringList> linhas;
    for (int i = 0; i < listContracheque->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = listContracheque->topLevelItem(i);
        QStringList colunas;
        for (int c = 0; c < listContracheque->columnCount(); ++c)
            colunas << item->text(c);
        linhas << colunas;
    }
    const TEntradaRescisao &e = prvCalculo->Entrada;
    auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    try {
        kvguias::Relatorios().VisaoPreviaRescisao(
            linhas, e.Matricula, e.Nome, data(e.DtAdmissao), prvContratoPrazo ? data(e.DtFimContrato) : QString(),
            edDtRescisao->text(),
            edDtProjetada->text(), QString::number(e.TempoServico, 'g', 15), FormataN(e.Salario, 18, 2),
            edIniciativa->currentText(), edTipo->currentText(), edMotivo->currentText(), QString(), true, true,
            false, 0);
    } catch (const EKelvaran &x) {
        // a report that is not available is said where the progress is
        lbAtencao->setText(x.Mensagem());
        lbAtencao->setVisible(true);
    }
}

// ---- option defaults -------------------------------------------------------------------------

void TfProcessarRescisao::btnOpcoesPadraoClick()
{
    // a box changed here runs its own handler, as a click would
    chkIndenizarContrato->setChecked(true);
    chkCargaHorariaPadrao->setChecked(false);
    edReposicaoVaga->setCurrentText(QStringLiteral("S"));
    chkCalcularAdicionalNoturno->setChecked(true);
    chkCalcularFeriasVencidas->setChecked(true);
    edQtFeriasVencidas->setText(QStringLiteral("0"));
    chkCalcularDobrasFerias->setChecked(true);
    edQtDobrasFerias->setText(QStringLiteral("0"));
    chkCalcularFeriasProporcionais->setChecked(true);
    chkCalcularFeriasAntecipadas->setChecked(true);
    chkCalcularSaldosFerias->setChecked(true);
    chkCalcularMediasHorasFeriasVencidas->setChecked(true);
    chkDispensarAvisoPrevio->setChecked(false);
    chkNaoTributarAvisoIndenizado->setChecked(true);
    chkNaoTributarAvisoIndenizadoDecimo->setChecked(false);
    chkPermitirAvisoMotivo14ou49->setChecked(false);
    chkGerarRecibo->setChecked(false);
    chkPDF->setChecked(true);
    chkHTML->setChecked(false);
    chkSemPolegar->setChecked(true);
    chkDARF->setChecked(true);
    chkGerarTermoRescisao->setChecked(true);
    chkGerarTermoHomologacao->setChecked(false);
    chkCalcularVTSemConsiderarFaltas->setChecked(false);
    chkNaoProcessarBancoHoras->setChecked(false);
}

void TfProcessarRescisao::chkCalcularFeriasVencidasClick()
{
    if (chkCalcularFeriasVencidas->isChecked()) {
        edQtFeriasVencidas->setText(QStringLiteral("0"));
        edQtDobrasFerias->setText(QStringLiteral("0"));
    } else {
        // without due vacation there is neither double pay nor a vacation balance
        chkCalcularDobrasFerias->setChecked(false);
        chkCalcularSaldosFerias->setChecked(false);
    }
}

void TfProcessarRescisao::chkCalcularDobrasFeriasClick()
{
    if (chkCalcularDobrasFerias->isChecked())
        edQtDobrasFerias->setText(QStringLiteral("0"));
}
