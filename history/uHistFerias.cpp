#include "history/uHistFerias.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "reports/udmRave.h"

#include <QGridLayout>
#include <QRadioButton>

TfHistFerias *fHistFerias = nullptr;

TfHistFerias::TfHistFerias(QWidget *parent, TfdmKelvaran *dm)
    : TfHistoricoPadrao(parent, dm, QStringLiteral("fHistFerias"), QStringLiteral("Histórico Férias"), 520,
                        QStringLiteral(" select e.Nome, s.* from Empregad e, Ferias s "), QStringLiteral("Ferias"),
                        {QStringLiteral("Matricula"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                         QStringLiteral("Fracao")})
{
    // the first nine columns shown, the rest hidden until chosen in the
    // grid's column chooser, each with its title
    const std::pair<const char *, const char *> rotulos[] = {
        {"Matricula", "Matrícula"},
        {"Nome", "Nome"},
        {"Ano", "Ano"},
        {"Mes", "Mês"},
        {"Fracao", "Fração"},
        {"Dt_Ini_Ferias", "Data Início"},
        {"Dt_Fim_Ferias", "Data Fim"},
        {"Dt_Ini_Aquisic", "Data Início Aquisição"},
        {"Dt_Fim_Aquisic", "Data Fim Aquisição"},
        {"Salario_Ferias", "Salário Férias"},
        {"Adicional", "Adicional"},
        {"Repouso", "Repouso"},
        {"Abono_Pec", "Abono Pecuniário"},
        {"Vr_Adicional_Abono", "Adicional Abono"},
        {"Carga_Horaria_Semanal", "Carga Horária"},
        {"Faltas", "Faltas"},
        {"Imposto_Renda", "Imposto Renda"},
        {"Descontos", "Descontos"},
        {"Aliq_INSS_Emp", "INSS Empregado (%)"},
        {"Aliq_INSS_Pat", "INSS Empregador (%)"},
        {"Vlr_INSS_Emp", "Valor INSS Empregado"},
        {"Vlr_INSS_Pat", "Valor INSS Empregador"},
        {"Qt_Prevista", "Dias Apurados"},
        {"Qt_Concedida", "Dias Concedidos"},
        {"Qt_Convertida", "Dias Convertidos"},
        {"Qt_Hora_Extra_Diurna", "Qtd Hora Extra Diurna"},
        {"Hora_Extra_Diurna", "Hora Extra Diurna"},
        {"DSR_Hora_Extra_Diurna", "DSR Hora Extra Diurna"},
        {"Qt_Hora_Extra_Noturna", "Qtd Hora Extra Noturna"},
        {"Hora_Extra_Noturna", "Hora Extra Noturna"},
        {"DSR_Hora_Extra_Noturna", "DSR Hora Extra Noturna"},
        {"Qt_Hora_Ad_Noturno", "Qtd Horas Adicional Noturno"},
        {"Vr_Ad_Noturno", "Vr Adicional Noturno"},
        {"DSR_Ad_Noturno", "DSR Adicional Noturno"},
        {"Cotas_SF", "Cotas Salário-família"},
        {"Vr_Salario_Familia", "Vr Salário-família"},
        {"Ic_Processamento", "Processamento (1=Real, 2=Virtual)"},
        {"Vr_Dobra_Ferias", "Férias em Dobro"},
        {"Vr_Terco_Dobra_Ferias", "Terço Férias em Dobro"},
        {"Base_INSS", "Base INSS"},
        {"Base_IRRF", "Base IRRF"},
        {"Base_FGTS", "Base FGTS"},
    };
    QStringList visiveis, ocultas;
    for (const auto &[campo, rotulo] : rotulos)
        (visiveis.size() < 9 ? visiveis : ocultas) << QString::fromLatin1(campo);
    ColunasLista(visiveis, ocultas);
    if (TEditBuffer *q = qryHistorico()) {
        for (const auto &[campo, rotulo] : rotulos)
            q->SetDisplayLabel(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
        // money and hours as money; the counts, the processing mark and the
        // three bases as they are
        for (const char *c :
             {"Salario_Ferias", "Adicional", "Repouso", "Abono_Pec", "Vr_Adicional_Abono", "Carga_Horaria_Semanal",
              "Faltas", "Imposto_Renda", "Descontos", "Aliq_INSS_Emp", "Aliq_INSS_Pat", "Vlr_INSS_Emp", "Vlr_INSS_Pat",
              "Qt_Hora_Extra_Diurna", "Hora_Extra_Diurna", "DSR_Hora_Extra_Diurna", "Qt_Hora_Extra_Noturna",
              "Hora_Extra_Noturna", "DSR_Hora_Extra_Noturna", "Qt_Hora_Ad_Noturno", "Vr_Ad_Noturno", "DSR_Ad_Noturno",
              "Cotas_SF", "Vr_Salario_Familia", "Vr_Dobra_Ferias", "Vr_Terco_Dobra_Ferias"})
            q->SetFormato(QString::fromLatin1(c), QStringLiteral("#,##0.00"));
    }

    edtNome = CaixaDetalhe("edtNome", "Nome", QStringLiteral("Nome"), 0, 0, 3);
    edtMatricula = CaixaDetalhe("edtMatricula", "Matricula", QStringLiteral("Matrícula"), 0, 3);
    edtAno = CaixaDetalhe("edtAno", "Ano", QStringLiteral("Ano"), 0, 4);
    edtMes = CaixaDetalhe("edtMes", "Mes", QStringLiteral("Mês"), 0, 5);
    edDtIniFerias = CaixaDetalhe("edDtIniFerias", "Dt_Ini_Ferias", QStringLiteral("Período das Férias: Data Início"), 2, 0);
    edDtFimFerias = CaixaDetalhe("edDtFimFerias", "Dt_Fim_Ferias", QStringLiteral("Data Fim"), 2, 1);
    edDtIniAquisic = CaixaDetalhe("edDtIniAquisic", "Dt_Ini_Aquisic", QStringLiteral("Período Aquisitivo: Data Início"), 2, 2);
    edDtFimAquisic = CaixaDetalhe("edDtFimAquisic", "Dt_Fim_Aquisic", QStringLiteral("Data Fim"), 2, 3);
    edFaltas = CaixaDetalhe("edFaltas", "Faltas", QStringLiteral("Faltas no período"), 2, 4);
    edFracao = CaixaDetalhe("edFracao", "Fracao", QStringLiteral("Fração"), 2, 5);
    edAliqINSSPat = CaixaDetalhe("edAliqINSSPat", "Aliq_INSS_Pat", QStringLiteral("INSS Empregador (%)"), 4, 0);
    edAliqINSSEmp = CaixaDetalhe("edAliqINSSEmp", "Aliq_INSS_Emp", QStringLiteral("INSS Empregado (%)"), 4, 1);
    edVlrINSSPat = CaixaValor("edVlrINSSPat", "Vlr_INSS_Pat", QStringLiteral("INSS Empregador (R$)"), 4, 2);
    edQtPrevista = CaixaDetalhe("edQtPrevista", "Qt_Prevista", QStringLiteral("Dias previstos"), 4, 3);
    edQtConcedida = CaixaDetalhe("edQtConcedida", "Qt_Concedida", QStringLiteral("Dias concedidos"), 4, 4);
    edQtConvertida = CaixaDetalhe("edQtConvertida", "Qt_Convertida", QStringLiteral("Dias convertidos"), 4, 5);
    edCargaHoraria = CaixaDetalhe("edCargaHoraria", "Carga_Horaria_Semanal", QStringLiteral("Carga Horária"), 6, 0);

    chkContrachequeGeral = Documento("chkContrachequeGeral", QStringLiteral("Contracheque Geral"), true);
    chkContrachequeRecibo = Documento("chkContrachequeRecibo", QStringLiteral("Contracheque/Recibo"));
    chkNotificacao = Documento("chkNotificacao", QStringLiteral("Notificação"));
}

TfHistFerias::~TfHistFerias()
{
    if (fHistFerias == this)
        fHistFerias = nullptr;
}

QList<TLinhaHistorico> TfHistFerias::LinhasContracheque()
{
    return ContrachequeHistFerias(CamposContracheque(QStringLiteral("Ferias")));
}

QDate TfHistFerias::Inicio() const
{
    const TEditBuffer *q = qryHistorico();
    return ListaVazia() ? QDate() : q->AsDate(QStringLiteral("Dt_Ini_Ferias"));
}

bool TfHistFerias::VerificaDocumento()
{
    if (CampoTexto(QStringLiteral("Ic_Processamento")) == QLatin1String("2")) {
        ShowMessage(QStringLiteral("Processamento de férias virtual! Operação não permitida."));
        return false;
    }
    return true;
}

QDate TfHistFerias::DataEmissaoPadrao() const
{
    return DataEmissaoHistFerias(Inicio(), chkNotificacao->isChecked());
}

QString TfHistFerias::TituloContrachequeEscolhido() const
{
    if (chkContrachequeGeral->isChecked())
        return QStringLiteral("Contracheque Geral de Férias");
    if (chkContrachequeRecibo->isChecked())
        return QStringLiteral("Contracheque/Recibo de Férias");
    return QString();
}

void TfHistFerias::EmiteDocumento(const QString &operacao)
{
    if (chkContrachequeGeral->isChecked())
        EmiteContrachequeGeral(operacao);
    else if (chkContrachequeRecibo->isChecked())
        EmiteContrachequeRecibo(operacao);
    else if (chkNotificacao->isChecked())
        EmiteNotificacao(operacao);
}

// The documents take the year and month of the vacation start, not the row's reference.
void TfHistFerias::EmiteContrachequeGeral(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    Rave().ContrachequeGeralFerias(CampoTexto(QStringLiteral("Matricula")), QString::number(Inicio().year()),
                                   QString::number(Inicio().month()), CampoTexto(QStringLiteral("Fracao")), QString(),
                                   Mensagem, false, false, s.Visualizar, s.Imprimir, s.Copias, false);
}

void TfHistFerias::EmiteContrachequeRecibo(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    Rave().ContrachequeReciboFerias(CampoTexto(QStringLiteral("Matricula")), QString::number(Inicio().year()),
                                    QString::number(Inicio().month()), CampoTexto(QStringLiteral("Fracao")),
                                    QString(), Mensagem, false, false, s.Visualizar, s.Imprimir, s.Copias, false);
}

void TfHistFerias::EmiteNotificacao(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    Rave().NotificacaoFerias(CampoTexto(QStringLiteral("Matricula")), QString::number(Inicio().year()),
                             QString::number(Inicio().month()), CampoTexto(QStringLiteral("Fracao")), DtEmissao,
                             QString(), false, false, s.Visualizar, s.Imprimir, s.Copias);
}

QStringList TfHistFerias::ExcluiRegistro()
{
    const TEditBuffer *q = qryHistorico();
    return ExcluiHistFerias(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                     CampoTexto(QStringLiteral("Mes")), CampoTexto(QStringLiteral("Fracao")), Inicio(),
                     q->AsDate(QStringLiteral("Dt_Fim_Ferias")));
}

QVariantList TfHistFerias::LinhaPlanilha() const
{
    return LinhaPlanilhaHistFerias([this](const QString &c) { return Campo(c); });
}
