#include "history/uHistSalarios.h"

#include "components/qxDBEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "reports/udmRave.h"
#include "rules/uRegrasRecolhimento.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

TfHistSalarios *fHistSalarios = nullptr;

namespace {

// The list's columns: the first four shown, the rest hidden until chosen in
// the grid's column chooser, each with its title.
const std::pair<const char *, const char *> ROTULOS[] = {
    {"Matricula", "Matrícula"},
    {"Nome", "Nome"},
    {"Ano", "Ano"},
    {"Mes", "Mês"},
    {"Salario", "Salário"},
    {"Bonificacoes", "Bonificações"},
    {"Rep_INSS_Salarios", "Rep. INSS Salários"},
    {"Rep_INSS_Ferias", "Rep. INSS Férias"},
    {"Aliq_INSS_Emp", "Alíquota INSS Empregado"},
    {"Aliq_INSS_Pat", "Alíquota INSS Empregador"},
    {"Vlr_INSS_Emp", "Valor INSS Empregado"},
    {"Vlr_INSS_Pat", "Valor INSS Empregador"},
    {"Imposto_Renda", "Imposto Renda"},
    {"Contrib_Sindic", "Contribuição Sindical"},
    {"Vale_Transp", "Vale-transporte"},
    {"Alimentacao", "Alimentação"},
    {"Moradia", "Moradia"},
    {"Faltas", "Faltas"},
    {"Descontos", "Descontos"},
    {"Qt_Dias_Salario", "Dias de Salário"},
    {"Qt_Faltas", "Dias Faltas"},
    {"Qt_Hora_Extra_Diurna", "Qtd Horas Extras Diurnas"},
    {"Hora_Extra_Diurna", "Horas Extras Diurnas"},
    {"DSR_Hora_Extra_Diurna", "DSR Horas Extras Diurnas"},
    {"Qt_Hora_Extra_Noturna", "Qtd Horas Extras Noturnas"},
    {"Hora_Extra_Noturna", "Horas Extras Noturnas"},
    {"DSR_Hora_Extra_Noturna", "DSR Horas Extras Noturnas"},
    {"Qt_Hora_Ad_Noturno", "Qtd Horas Adicional Noturno"},
    {"Vr_Ad_Noturno", "Vr Horas Adicional Noturno"},
    {"DSR_Ad_Noturno", "DSR Adicional Noturno"},
    {"Cotas_SF", "Cotas Salário-família"},
    {"Vr_Salario_Familia", "Vr Salário-família"},
    {"Qt_Horas_Atraso", "Qtd HorasAtraso"},
    {"Vr_Horas_Atraso", "Vr Horas Atraso"},
};
const int VISIVEIS = 4;

} // namespace

TfHistSalarios::TfHistSalarios(QWidget *parent, TfdmKelvaran *dm)
    : TfHistoricoPadrao(parent, dm, QStringLiteral("fHistSalarios"), QStringLiteral("Histórico Salários"), 510,
                        QStringLiteral(" select e.Nome, s.* from Empregad e, Pagm_Sal s "), QStringLiteral("Pagm_Sal"),
                        {QStringLiteral("Matricula"), QStringLiteral("Ano"), QStringLiteral("Mes")})
{
    QStringList visiveis, ocultas;
    for (const auto &[campo, rotulo] : ROTULOS)
        (visiveis.size() < VISIVEIS ? visiveis : ocultas) << QString::fromLatin1(campo);
    ColunasLista(visiveis, ocultas);
    if (TEditBuffer *q = qryHistorico()) {
        for (const auto &[campo, rotulo] : ROTULOS)
            q->SetDisplayLabel(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
        // amounts, rates and hours as money; the key, the days and the
        // employee's name as they are
        for (const QString &c : ocultas)
            if (c != QLatin1String("Qt_Dias_Salario") && c != QLatin1String("Qt_Faltas"))
                q->SetFormato(c, QStringLiteral("#,##0.00"));
    }

    edtNome = CaixaDetalhe("edtNome", "Nome", QStringLiteral("Nome"), 0, 0, 3);
    edtMatricula = CaixaDetalhe("edtMatricula", "Matricula", QStringLiteral("Matrícula"), 0, 3);
    edtAno = CaixaDetalhe("edtAno", "Ano", QStringLiteral("Ano"), 0, 4);
    edtMes = CaixaDetalhe("edtMes", "Mes", QStringLiteral("Mês"), 0, 5);
    edtAliqINSSPat = CaixaDetalhe("edtAliqINSSPat", "Aliq_INSS_Pat", QStringLiteral("INSS Empregador (%)"), 2, 0);
    edtAliqINSSEmp = CaixaDetalhe("edtAliqINSSEmp", "Aliq_INSS_Emp", QStringLiteral("INSS Empregado (%)"), 2, 1);
    edtVlrINSSPat = CaixaValor("edtVlrINSSPat", "Vlr_INSS_Pat", QStringLiteral("INSS Empregador (R$)"), 2, 2);
    GradeDetalhe->setColumnStretch(0, 2);
    lblDesatualizado = new QLabel(pnlCadastre);
    lblDesatualizado->setObjectName(QStringLiteral("lblDesatualizado"));
    lblDesatualizado->setWordWrap(true);
    lblDesatualizado->setStyleSheet(QStringLiteral("color: #B00000; font-weight: bold;"));
    lblDesatualizado->hide();
    GradeDetalhe->addWidget(lblDesatualizado, 4, 0, 1, 6);

    chkContrachequeGeral = Documento("chkContrachequeGeral", QStringLiteral("Contracheque Geral"), true);
    chkContrachequeRecibo = Documento("chkContrachequeRecibo", QStringLiteral("Contracheque/Recibo"));
    chkReciboValeTransporte = Documento("chkReciboValeTransporte", QStringLiteral("Recibo Vale-transporte"));
    chkEspelhoDAE = Documento("chkEspelhoDAE", QStringLiteral("Espelho DAE"));
    chkSemPolegar = new QCheckBox(QStringLiteral("Sem polegar"), grpDocumento);
    chkSemPolegar->setObjectName(QStringLiteral("chkSemPolegar"));
    chkSemPolegar->setChecked(true);
    LayoutDocumentos->addWidget(chkSemPolegar);
}

TfHistSalarios::~TfHistSalarios()
{
    if (fHistSalarios == this)
        fHistSalarios = nullptr;
}

void TfHistSalarios::CarregaCreditosDebitos()
{
    prvTsCreditos.clear();
    prvTsDebitos.clear();
    prvMovimentoSalario = 0;
    const TMovimentosHistSalario m =
        CarregaCreditosDebitosSalario(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                                      CampoTexto(QStringLiteral("Mes")));
    prvTsCreditos = m.Creditos;
    prvTsDebitos = m.Debitos;
    prvMovimentoSalario = m.MovimentoSalario;
}

void TfHistSalarios::CalculaDiferencasMedias()
{
    prvDiferencas = CalculaDiferencasMediasSalario(dm(), CampoTexto(QStringLiteral("Matricula")),
                                                   CampoTexto(QStringLiteral("Ano")), CampoTexto(QStringLiteral("Mes")));
}

QList<TLinhaHistorico> TfHistSalarios::LinhasContracheque()
{
    CarregaCreditosDebitos();
    CalculaDiferencasMedias();
    const QString aviso = AvisoMesDesatualizado(dm(), CampoTexto(QStringLiteral("Matricula")).toInt(),
                                                CampoTexto(QStringLiteral("Ano")).toInt(),
                                                CampoTexto(QStringLiteral("Mes")).toInt());
    lblDesatualizado->setText(aviso);
    lblDesatualizado->setVisible(!aviso.isEmpty());
    return ContrachequeHistSalario(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                                   CampoTexto(QStringLiteral("Mes")));
}

QString TfHistSalarios::TituloContrachequeEscolhido() const
{
    if (chkContrachequeGeral->isChecked())
        return QStringLiteral("Contracheque Geral de Salário");
    if (chkContrachequeRecibo->isChecked())
        return QStringLiteral("Contracheque/Recibo de Salário");
    return QString();
}

void TfHistSalarios::EmiteDocumento(const QString &operacao)
{
    if (chkContrachequeGeral->isChecked())
        EmiteContrachequeGeral(operacao);
    else if (chkContrachequeRecibo->isChecked())
        EmiteContrachequeRecibo(operacao);
    else if (chkReciboValeTransporte->isChecked())
        EmiteReciboValeTransporte(operacao);
    else if (chkEspelhoDAE->isChecked())
        EmiteEspelhoDAE(operacao);
}

void TfHistSalarios::EmiteContrachequeGeral(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    const QString ano = CampoTexto(QStringLiteral("Ano")), mes = CampoTexto(QStringLiteral("Mes"));
    Rave().ContrachequeGeralSalario(CampoTexto(QStringLiteral("Matricula")), ano, mes, ano, mes, DtEmissao,
                                      QString(), Mensagem, false, false, s.Visualizar, s.Imprimir, s.Copias);
}

void TfHistSalarios::EmiteContrachequeRecibo(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    const QString ano = CampoTexto(QStringLiteral("Ano")), mes = CampoTexto(QStringLiteral("Mes"));
    Rave().ContrachequeReciboSalario(CampoTexto(QStringLiteral("Matricula")), ano, mes, ano, mes, DtEmissao,
                                       QString(), Mensagem, false, false, s.Visualizar, s.Imprimir, s.Copias);
}

void TfHistSalarios::EmiteReciboValeTransporte(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    Rave().ReciboValeTransporte(CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                                  CampoTexto(QStringLiteral("Mes")), DtEmissao, QString(), QString(),
                                  chkSemPolegar->isChecked(), false, false, false, s.Visualizar, s.Imprimir, 0,
                                  s.Copias);
}

void TfHistSalarios::EmiteEspelhoDAE(const QString &operacao)
{
    const TSaida s = Saida(operacao);
    Rave().eSocial_DAE_Salario(CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                                 CampoTexto(QStringLiteral("Mes")), QString(), true, false, s.Visualizar, s.Imprimir,
                                 s.Copias);
}

void TfHistSalarios::ExcluiAcertoDecimo()
{
    ExcluiAcertoDecimoSalario(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")));
}

QString TfHistSalarios::PerguntaExclusao()
{
    const QString guia = GuiaPosteriorHistSalario(dm(), CampoTexto(QStringLiteral("Matricula")),
                                                  CampoTexto(QStringLiteral("Ano")), CampoTexto(QStringLiteral("Mes")));
    if (guia.isEmpty())
        return TfHistoricoPadrao::PerguntaExclusao();
    return QStringLiteral("O INSS deste mês já foi recolhido pela GPS de %1.\n"
                          "A exclusão mantém esse valor na guia de %1, e um novo processamento do mês "
                          "apenas atualiza os seus valores.\n\n")
               .arg(guia) +
           TfHistoricoPadrao::PerguntaExclusao();
}

QStringList TfHistSalarios::ExcluiRegistro()
{
    return ExcluiHistSalario(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                             CampoTexto(QStringLiteral("Mes")));
}

QVariantList TfHistSalarios::LinhaPlanilha() const
{
    return LinhaPlanilhaHistSalarios([this](const QString &c) { return Campo(c); });
}
