#include "history/uHistDecimo.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "data/kvEditBuffer.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "reports/udmRave.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TfHistDecimo *fHistDecimo = nullptr;

TfHistDecimo::TfHistDecimo(QWidget *parent, TfdmKelvaran *dm)
    : TfHistoricoPadrao(parent, dm, QStringLiteral("fHistDecimo"), QStringLiteral("Histórico Décimo Terceiro Salário"),
                        530, QStringLiteral(" select e.Nome, s.* from Empregad e, Pg_13Sal s "),
                        QStringLiteral("Pg_13Sal"), {QStringLiteral("Matricula"), QStringLiteral("Ano")})
{
    // the first seven columns shown, the rest hidden until chosen in the
    // grid's column chooser, each with its title
    const std::pair<const char *, const char *> rotulos[] = {
        {"Matricula", "Matrícula"},
        {"Nome", "Nome"},
        {"Ano", "Ano"},
        {"Mes_Parcela_1", "Mês Parcela 1"},
        {"Mes_Parcela_2", "Mês Parcela 2"},
        {"Vlr_Parcela_1", "Valor Parcela 1"},
        {"Vlr_Parcela_2", "Valor Parcela 2"},
        {"Imposto_Renda", "Imposto Renda"},
        {"Aliq_INSS_Emp", "Alíquota INSS Empregado"},
        {"Aliq_INSS_Pat", "Alíquota INSS Empregador"},
        {"Vlr_INSS_Emp", "Valor INSS Empregado"},
        {"Vlr_INSS_Pat", "Valor INSS Empregador"},
        {"Reposicao_INSS", "Reposição INSS"},
        {"Qt_Hora_Extra_Diurna", "Qtd Horas Extras Diurnas"},
        {"Hora_Extra_Diurna", "Vr Horas Extras Diurnas"},
        {"DSR_Hora_Extra_Diurna", "DSR Horas Extras Diurnas"},
        {"Qt_Hora_Extra_Noturna", "Qtd Horas Extras Noturnas"},
        {"Hora_Extra_Noturna", "Vr Horas Extras Noturnas"},
        {"DSR_Hora_Extra_Noturna", "DSR Horas Extras Noturnas"},
        {"Qt_Hora_Ad_Noturno", "Qtd Horas Adicional Noturno"},
        {"Vr_Ad_Noturno", "Vr Adicional Noturno"},
        {"DSR_Ad_Noturno", "DSR Adicional Noturno"},
    };
    QStringList visiveis, ocultas;
    for (const auto &[campo, rotulo] : rotulos)
        (visiveis.size() < 7 ? visiveis : ocultas) << QString::fromLatin1(campo);
    ColunasLista(visiveis, ocultas);
    if (TEditBuffer *q = qryHistorico()) {
        for (const auto &[campo, rotulo] : rotulos) {
            const QString c = QString::fromLatin1(campo);
            q->SetDisplayLabel(c, QString::fromUtf8(rotulo));
            if (c.startsWith(QLatin1String("Vlr_Parcela")) || ocultas.contains(c))
                q->SetFormato(c, QStringLiteral("#,##0.00"));
        }
    }

    edtNome = CaixaDetalhe("edtNome", "Nome", QStringLiteral("Nome"), 0, 0, 3);
    edtMatricula = CaixaDetalhe("edtMatricula", "Matricula", QStringLiteral("Matrícula"), 0, 3);
    edtAno = CaixaDetalhe("edtAno", "Ano", QStringLiteral("Ano"), 0, 4);
    edtMesParcela1 = CaixaDetalhe("edtMesParcela1", "Mes_Parcela_1", QStringLiteral("Mês Parcela 1"), 2, 0);
    edtMesParcela2 = CaixaDetalhe("edtMesParcela2", "Mes_Parcela_2", QStringLiteral("Mês Parcela 2"), 2, 1);
    edtVlrINSSPat = CaixaValor("edtVlrINSSPat", "Vlr_INSS_Pat", QStringLiteral("INSS Empregador"), 2, 2);
    auto valor = [this](const char *nome, const QString &rotulo, int linha, int coluna) {
        auto *e = new TqxEdit(pnlCadastre);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setStyleSheet(QStringLiteral("background-color: #FFFBF0;"));
        GradeDetalhe->addWidget(new QLabel(rotulo, pnlCadastre), linha, coluna);
        GradeDetalhe->addWidget(e, linha + 1, coluna);
        return e;
    };
    edVrParc1 = valor("edVrParc1", QStringLiteral("Valor da Primeira Parcela"), 4, 0);
    edVrParc2 = valor("edVrParc2", QStringLiteral("Valor da Segunda Parcela"), 4, 1);
    edReposicaoINSS = valor("edReposicaoINSS", QStringLiteral("Reposição INSS"), 4, 2);
    edVrINSS = valor("edVrINSS", QStringLiteral("Valor da Contribuição Previdenciária"), 4, 3);
    edVrIR = valor("edVrIR", QStringLiteral("Valor do Imposto de Renda"), 4, 4);
    edVrLiquido = valor("edVrLiquido", QStringLiteral("Valor Líquido Pago"), 4, 5);

    // "Parcela" above "Documento", with the message box
    grpParcela = new QGroupBox(QStringLiteral("Parcela"), pnlDocumentos);
    grpParcela->setObjectName(QStringLiteral("grpParcela"));
    auto *p = new QVBoxLayout(grpParcela);
    chkPrimeiraParcela = new QRadioButton(QStringLiteral("Parcela 1"), grpParcela);
    chkPrimeiraParcela->setObjectName(QStringLiteral("chkPrimeiraParcela"));
    chkPrimeiraParcela->setChecked(true);
    chkSegundaParcela = new QRadioButton(QStringLiteral("Parcela 2"), grpParcela);
    chkSegundaParcela->setObjectName(QStringLiteral("chkSegundaParcela"));
    p->addWidget(chkPrimeiraParcela);
    p->addWidget(chkSegundaParcela);
    // the detail shows the instalment chosen, as its payslip paid it
    connect(chkSegundaParcela, &QRadioButton::toggled, this,
            [this] { ExecutaProtegido([this] { CarregaContracheque(); }); });
    chkMensagem->setParent(grpParcela);
    p->addWidget(chkMensagem);
    static_cast<QVBoxLayout *>(pnlDocumentos->layout())->insertWidget(0, grpParcela);

    chkContrachequeGeral = Documento("chkContrachequeGeral", QStringLiteral("Contracheque Geral"), true);
    chkContrachequeRecibo = Documento("chkContrachequeRecibo", QStringLiteral("Contracheque/Recibo"));
    chkEspelhoDAE = Documento("chkEspelhoDAE", QStringLiteral("Espelho DAE"));
}

TfHistDecimo::~TfHistDecimo()
{
    if (fHistDecimo == this)
        fHistDecimo = nullptr;
}

QList<TLinhaHistorico> TfHistDecimo::LinhasContracheque()
{
    const TCampoHistorico campo = [this](const QString &c) { return Campo(c); };
    const TValoresHistDecimo v = ValoresHistDecimo(campo);
    const std::pair<TqxEdit *, double> caixas[] = {{edVrParc1, v.Parcela1}, {edVrParc2, v.Parcela2},
                                                   {edReposicaoINSS, v.Reposicao}, {edVrINSS, v.INSS},
                                                   {edVrIR, v.IR}, {edVrLiquido, v.Liquido}};
    for (const auto &[caixa, valor] : caixas)
        caixa->setText(ValorLinhaHistorico(valor));
    return ContrachequeHistDecimo(CamposContracheque(QStringLiteral("Pg_13Sal")),
                                  chkSegundaParcela->isChecked() ? 2 : 1);
}

QString TfHistDecimo::TituloContrachequeEscolhido() const
{
    if (chkContrachequeGeral->isChecked())
        return QStringLiteral("Contracheque Geral Décimo Terceiro Salário");
    if (chkContrachequeRecibo->isChecked())
        return QStringLiteral("Contracheque/Recibo Décimo Terceiro Salário");
    return QString();
}

void TfHistDecimo::EmiteDocumento(const QString &operacao)
{
    if (chkContrachequeGeral->isChecked())
        EmiteContrachequeGeral(operacao);
    else if (chkContrachequeRecibo->isChecked())
        EmiteContrachequeRecibo(operacao);
    else if (chkEspelhoDAE->isChecked())
        EmiteEspelhoDAE(operacao);
}

bool TfHistDecimo::Parcela(int &parcela, QString &mes)
{
    parcela = chkSegundaParcela->isChecked() ? 2 : 1;
    mes = CampoTexto(parcela == 2 ? QStringLiteral("Mes_Parcela_2") : QStringLiteral("Mes_Parcela_1"));
    const int mesSegunda = CampoTexto(QStringLiteral("Mes_Parcela_2")).toInt();
    if (parcela == 1 && mes.toInt() == 0 && mesSegunda != 0) {
        // a 13th paid whole is stored as its second instalment, with no first
        ShowMessage(QStringLiteral("Histórico Décimo Terceiro Salário: o 13º salário de %1 foi pago em parcela única, "
                                   "em %2/%1, sem primeira parcela. Escolha \"Parcela 2\" para emitir o documento "
                                   "desse pagamento.")
                        .arg(CampoTexto(QStringLiteral("Ano")).trimmed())
                        .arg(mesSegunda, 2, 10, QLatin1Char('0')));
        return false;
    }
    if (mes.toInt() == 0) {
        ShowMessage(QStringLiteral("Não há dados disponíveis para a operação!"));
        return false;
    }
    return true;
}

void TfHistDecimo::EmiteContrachequeGeral(const QString &operacao)
{
    int parcela = 1;
    QString mes;
    if (!Parcela(parcela, mes))
        return;
    const TSaida s = Saida(operacao);
    Rave().ContrachequeGeralDecimo(CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")), mes,
                                   QString(), Mensagem, false, false, s.Visualizar, s.Imprimir, parcela, s.Copias);
}

void TfHistDecimo::EmiteContrachequeRecibo(const QString &operacao)
{
    int parcela = 1;
    QString mes;
    if (!Parcela(parcela, mes))
        return;
    const TSaida s = Saida(operacao);
    Rave().ContrachequeReciboDecimo(CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")), mes,
                                    QString(), Mensagem, false, false, s.Visualizar, s.Imprimir, parcela, s.Copias);
}

void TfHistDecimo::EmiteEspelhoDAE(const QString &operacao)
{
    int parcela = 1;
    QString mes;
    if (!Parcela(parcela, mes))
        return;
    const TSaida s = Saida(operacao);
    Rave().eSocial_DAE_Decimo(CampoTexto(QStringLiteral("Matricula")), QString::number(parcela),
                              CampoTexto(QStringLiteral("Ano")), mes, QString(), true, false, s.Visualizar,
                              s.Imprimir, s.Copias);
}

QStringList TfHistDecimo::ExcluiRegistro()
{
    return ExcluiHistDecimo(dm(), CampoTexto(QStringLiteral("Matricula")), CampoTexto(QStringLiteral("Ano")),
                     CampoTexto(QStringLiteral("Mes_Parcela_2")).toInt());
}

QVariantList TfHistDecimo::LinhaPlanilha() const
{
    return LinhaPlanilhaHistDecimo([this](const QString &c) { return Campo(c); });
}
