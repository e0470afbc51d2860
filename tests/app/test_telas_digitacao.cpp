// What a user types on a screen opened from the main window, at 1366x768,
// on both engines, is what the screen keeps: a click puts the focus where
// it was clicked, a date typed survives what is chosen after it, the boxes
// of an employee follow the employee shown, a window's buttons do what they
// say. One table of screens: each case is the keys and clicks of a user on
// the screen as it opens and what he then sees.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/uGlobal.h"
#include "reports/udmRave.h"
#include "components/qxComum.h"
#include "screens/uFormPadrao.h"
#include "screens/uPageControl.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One step of a user, or one thing he then sees.
struct TPasso
{
    enum TAcao {
        Clica,     // a click on the control named
        Teclas,    // the text typed where the focus is
        Tecla,     // one key pressed where the focus is
        Apaga,     // the text of the box with the focus selected and deleted
        Mostra,    // the control named shows the text
        Foco,      // the focus is on the control named
        Mensagem,  // the program said the text
        Calado,    // the program said nothing since the last step of this kind
        Marcada,   // the box named shows the mark of a required box
        Itens,     // the list named holds the texts ("a|b|c"), in order
        Legenda,   // the box named is captioned with the text beside it
        SemMarca,  // the box named shows no mark of a required box, nor does its caption
        NaPagina,  // the screen's manual page (by its help context) says the text
        Previsto,  // the last document previewed holds the texts ("a|b|c"), one after the other
        Inteiro,   // the box named shows its whole text, from its start
        DoInicio,  // the box named shows its text from its start
        Janela     // the steps of `dentro` made in the window the next click opens
    } acao = Calado;
    const char *objeto = "";
    QString texto;
    Qt::Key tecla = Qt::Key_unknown;
    std::vector<TPasso> dentro;
};

TPasso passo(TPasso::TAcao acao, const char *objeto = "", const QString &texto = {}, Qt::Key k = Qt::Key_unknown)
{
    TPasso p;
    p.acao = acao;
    p.objeto = objeto;
    p.texto = texto;
    p.tecla = k;
    return p;
}
TPasso clica(const char *objeto) { return passo(TPasso::Clica, objeto); }
TPasso teclas(const QString &texto) { return passo(TPasso::Teclas, "", texto); }
TPasso tecla(Qt::Key k) { return passo(TPasso::Tecla, "", {}, k); }
TPasso apaga() { return passo(TPasso::Apaga); }
TPasso mostra(const char *objeto, const QString &texto) { return passo(TPasso::Mostra, objeto, texto); }
TPasso foco(const char *objeto) { return passo(TPasso::Foco, objeto); }
TPasso mensagem(const QString &texto) { return passo(TPasso::Mensagem, "", texto); }
TPasso calado() { return passo(TPasso::Calado); }
TPasso marcada(const char *objeto) { return passo(TPasso::Marcada, objeto); }
TPasso inteiro(const char *objeto) { return passo(TPasso::Inteiro, objeto); }
TPasso itens(const char *objeto, const QString &texto) { return passo(TPasso::Itens, objeto, texto); }
TPasso legenda(const char *objeto, const QString &texto) { return passo(TPasso::Legenda, objeto, texto); }
TPasso semMarca(const char *objeto) { return passo(TPasso::SemMarca, objeto); }
TPasso naPagina(const QString &texto) { return passo(TPasso::NaPagina, "", texto); }
TPasso previsto(const QString &texto) { return passo(TPasso::Previsto, "", texto); }
TPasso doInicio(const char *objeto) { return passo(TPasso::DoInicio, objeto); }
// The steps made in the window the next click opens.
TPasso naJanela(std::vector<TPasso> passos)
{
    TPasso p = passo(TPasso::Janela);
    p.dentro = std::move(passos);
    return p;
}

struct TCaso
{
    const char *descricao;
    const char *classe; // the screen, opened through its command
    std::vector<TPasso> passos;
};

class TelasDigitacao : public kvtest::TesteJanelaPrincipal
{
protected:
    void SetUp() override
    {
        if (!IniciaBase())
            return;
        dm().ComandoExec("update Empregdr set CPF = '12345678909' where Codigo = 1");
        dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
        dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (7, 'Campinas', 'SP')");
        // Ana Souza, admitted 01/03/2024: 36 days of notice in January 2027
        kvtest::EmpregadoCadastrado(dm(), 1, QDate(2024, 3, 1), 1621);
        kvtest::EmpregadoMensal(dm(), 2, QDate(2026, 2, 2), 1800, {{"Nome", QStringLiteral("Bia Lima")}});
        kvtest::RespondeComoUsuario(mensagens);
        AbreJanela();
    }
    QWidget *controle(QWidget *tela, const char *nome)
    {
        auto *w = tela->findChild<QWidget *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    static QString texto(QWidget *w)
    {
        if (auto *l = qobject_cast<QLineEdit *>(w))
            return l->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *r = qobject_cast<QLabel *>(w))
            return r->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *n = qobject_cast<QAbstractSpinBox *>(w))
            return n->text();
        return w->windowTitle();
    }
    QWidget *ondeDigita(QWidget *tela)
    {
        QWidget *f = QApplication::focusWidget();
        return f ? f : tela;
    }

    void executa(const TCaso &caso)
    {
        SCOPED_TRACE(caso.descricao);
        // the main window in front, as the user comes back to it
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        TfFormPadrao *tela = kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(caso.classe));
        ASSERT_NE(tela, nullptr) << caso.classe;
        mensagens.clear();
        ditas = 0;
        passos(tela, caso.passos);
    }
    // The steps made on `raiz`, a screen or a window it opened.
    void passos(QWidget *raiz, const std::vector<TPasso> &lista)
    {
        const std::vector<TPasso> *abre = nullptr;
        int n = 0;
        for (const TPasso &p : lista) {
            SCOPED_TRACE(++n);
            switch (p.acao) {
            case TPasso::Clica:
                if (QWidget *w = controle(raiz, p.objeto)) {
                    if (abre)
                        nasJanelas(*abre, [w] { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); });
                    else
                        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                }
                abre = nullptr;
                break;
            case TPasso::Janela:
                abre = &p.dentro;
                break;
            case TPasso::Teclas:
                QTest::keyClicks(ondeDigita(raiz), p.texto);
                break;
            case TPasso::Tecla:
                QTest::keyClick(ondeDigita(raiz), p.tecla);
                break;
            case TPasso::Apaga:
                if (auto *l = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
                    l->selectAll();
                    QTest::keyClick(l, Qt::Key_Delete);
                }
                break;
            case TPasso::Mostra:
                if (QWidget *w = controle(raiz, p.objeto)) {
                    EXPECT_EQ(texto(w), p.texto) << p.objeto;
                }
                break;
            case TPasso::Foco: {
                QWidget *w = controle(raiz, p.objeto);
                QWidget *f = QApplication::focusWidget();
                EXPECT_TRUE(w && f && (f == w || w->isAncestorOf(f)))
                    << p.objeto << " / " << (f ? f->objectName().toStdString() : "nenhum");
                break;
            }
            case TPasso::Mensagem:
                EXPECT_TRUE(mensagens.mid(ditas).contains(p.texto)) << mensagens.join('|').toStdString();
                ditas = mensagens.size();
                break;
            case TPasso::Calado:
                EXPECT_EQ(mensagens.mid(ditas), QStringList());
                ditas = mensagens.size();
                break;
            case TPasso::Inteiro:
                if (auto *l = qobject_cast<QLineEdit *>(controle(raiz, p.objeto))) {
                    // the frame and the text margins take a few pixels of the width
                    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width() - 12)
                        << p.objeto << ": " << l->text().toStdString() << " em " << l->width();
                    EXPECT_EQ(l->cursorPosition(), 0) << p.objeto;
                }
                break;
            case TPasso::DoInicio:
                if (auto *l = qobject_cast<QLineEdit *>(controle(raiz, p.objeto))) {
                    EXPECT_EQ(l->cursorPosition(), 0) << p.objeto << ": " << l->text().toStdString();
                }
                break;
            case TPasso::Itens:
                if (auto *c = qobject_cast<QComboBox *>(controle(raiz, p.objeto))) {
                    QStringList t;
                    for (int i = 0; i < c->count(); ++i)
                        t << c->itemText(i);
                    EXPECT_EQ(t.join('|'), p.texto) << p.objeto;
                }
                break;
            case TPasso::Legenda:
                if (QWidget *w = controle(raiz, p.objeto)) {
                    EXPECT_EQ(qxLegendaDaCaixa(w), p.texto) << p.objeto;
                }
                break;
            case TPasso::SemMarca:
                if (QWidget *w = controle(raiz, p.objeto)) {
                    EXPECT_NE(w->palette().color(QPalette::Active, QPalette::Base).name(), qxCores::clInfoBk().name())
                        << p.objeto;
                    // a bold caption reads as required, as "Nome Empregado"'s
                    for (QLabel *l : raiz->findChildren<QLabel *>())
                        if (l->buddy() == w) {
                            EXPECT_FALSE(l->font().bold()) << l->text().toStdString();
                        }
                }
                break;
            case TPasso::NaPagina: {
                auto *tela = qobject_cast<TfFormPadrao *>(raiz);
                ASSERT_NE(tela, nullptr);
                QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/../Help/") +
                        QString::number(tela->HelpContext) + QStringLiteral(".html"));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
                QTextDocument d;
                d.setHtml(QString::fromUtf8(f.readAll()));
                const QString pagina = d.toPlainText().replace(QChar(0xA0), QLatin1Char(' ')).simplified();
                EXPECT_TRUE(pagina.contains(p.texto)) << tela->HelpContext << ": " << p.texto.toStdString();
                break;
            }
            case TPasso::Previsto:
                EXPECT_TRUE(previa.join('|').contains(p.texto)) << previa.join('|').toStdString();
                break;
            case TPasso::Marcada:
                if (QWidget *w = controle(raiz, p.objeto)) {
                    EXPECT_EQ(w->palette().color(QPalette::Active, QPalette::Base).name(), qxCores::clInfoBk().name())
                        << p.objeto;
                }
                break;
            }
            QTest::qWait(1);
        }
    }
    // `clique` opens a modal window: the steps are made in it as soon as it
    // shows; a window the steps leave open is closed, as a fault.
    void nasJanelas(const std::vector<TPasso> &lista, const std::function<void()> &clique)
    {
        bool feitos = false;
        QTimer espera;
        espera.setInterval(10);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || feitos)
                return;
            espera.stop();
            feitos = true;
            passos(modal, lista);
            if (QApplication::activeModalWidget() == modal) {
                ADD_FAILURE() << "a janela ficou aberta: " << modal->windowTitle().toStdString();
                modal->close();
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
            }
        });
        espera.start();
        clique();
        espera.stop();
        EXPECT_TRUE(feitos) << "nenhuma janela abriu";
    }

    QStringList mensagens;
    qsizetype ditas = 0;
    QStringList previa; // the texts of the last document previewed, when the test catches previews
};

} // namespace

// Typing is never lost: a click lands where it was made, a date typed
// survives a change of the notice type, the header follows the employee.
TEST_P(TelasDigitacao, DigitacaoNuncaSePerde)
{
    const TCaso casos[] = {
        {"Aviso Prévio: o clique em \"Data Início Aviso\" leva a digitação para ela",
         "TfProcessarAviso",
         {tecla(Qt::Key_F2), teclas("1"), tecla(Qt::Key_Tab), foco("edIniciativa"), clica("edDtInicio"),
          foco("edDtInicio"), teclas("05122026"), tecla(Qt::Key_Tab), mostra("edDtInicio", "05/12/2026"),
          mostra("edMotivo", "Sem justa causa"), mostra("edQtDiasAviso", "36"), calado(), tecla(Qt::Key_F6)}},
        {"Rescisão: a data digitada fica quando \"Tipo Aviso\" muda, e o clique em \"Matrícula\" fica nela",
         "TfProcessarRescisao",
         {clica("edMatricula"), teclas("1"), tecla(Qt::Key_Tab), mostra("lblNome", "Nome: Ana Souza"),
          clica("edDtRescisao"), teclas("15012027"), tecla(Qt::Key_Tab), mostra("edDtProjetada", ""),
          mostra("edPrazoAviso", "36"), clica("edTipo"), tecla(Qt::Key_Down), mostra("edTipo", "Indenizado"),
          clica("edMatricula"), foco("edMatricula"), mostra("edDtRescisao", "15/01/2027"),
          mostra("edDtProjetada", "20/02/2027"), mostra("edPrazoAviso", "36"), calado()}},
        {"Rescisão: um aviso trabalhado que passa a indenizado termina o contrato na data do aviso",
         "TfProcessarRescisao",
         {clica("edMatricula"), teclas("1"), tecla(Qt::Key_Tab), clica("edDtAviso"), teclas("04012027"),
          tecla(Qt::Key_Tab), mostra("edDtRescisao", "08/02/2027"), clica("edTipo"), tecla(Qt::Key_Down),
          clica("edMatricula"), mostra("edDtAviso", ""), mostra("edDtRescisao", "04/01/2027"),
          mostra("edDtProjetada", "09/02/2027"), foco("edMatricula")}},
        {"Rescisão: outra matrícula digitada depois de uma prévia limpa o prazo do aviso da anterior",
         "TfProcessarRescisao",
         {clica("edMatricula"), teclas("1"), tecla(Qt::Key_Tab), clica("edTipo"), tecla(Qt::Key_Down),
          clica("edDtRescisao"), teclas("15012027"), tecla(Qt::Key_Tab), clica("btnCalcular"),
          mostra("edPrazoAviso", "36"), clica("edMatricula"),
          teclas("2"), tecla(Qt::Key_Tab), mostra("lblNome", "Nome: Bia Lima"), mostra("edPrazoAviso", ""),
          mostra("edTempoServico", ""), mostra("edDtRescisao", ""), mostra("edDtProjetada", "")}},
    };
    for (const TCaso &c : casos) {
        executa(c);
        janela->FechaTelas();
    }
}


// A window's buttons do what they say; a value out of range is refused as
// typed; the boxes of an employee follow the number typed.
TEST_P(TelasDigitacao, BotoesFazemOQueDizem)
{
    const QString dataEmissao = glbReportDate;
    glbReportDate = QStringLiteral("3");
    DefineHojeTeste(QDate(2026, 12, 18));
    const TCaso casos[] = {
        {"\"Data de Emissão do Documento\": \"Cancelar\" com uma data recusada digitada cancela",
         "TfEmpregadoRegistrar",
         {naJanela({clica("edDtEmissao"), tecla(Qt::Key_End), tecla(Qt::Key_Backspace), tecla(Qt::Key_Backspace),
                  tecla(Qt::Key_Backspace), tecla(Qt::Key_Backspace), teclas("1899"), clica("btnCancelar")}),
          clica("btnReport"), calado()}},
        {"\"Registrar Alíquotas INSS › Inserir\": um ano antes de 1995 é recusado como digitado",
         "TfAliquotasINSS",
         {clica("btnInserir"), teclas("5"), tecla(Qt::Key_Tab), teclas("1"), tecla(Qt::Key_Tab),
          mensagem("Registrar Alíquotas INSS: o ano 1 não é aceito. O primeiro ano aceito é 1995."), foco("edAno"),
          mostra("edAno", "1"), clica("btnGravar"),
          mensagem("Registrar Alíquotas INSS: o ano 1 não é aceito. O primeiro ano aceito é 1995."),
          mostra("edAno", "1")}},
        {"\"GPS (Coletiva)\": um mês sem guias diz que não há o que emitir, em cada botão e tipo de guia",
         "TfRecolhimentosINSSColetivo",
         {mostra("edMes", "12"), mostra("edAno", "2026"), clica("btnVisualizar"),
          mensagem("GPS (Coletiva): não há guias de Salários/Férias a emitir em 12/2026."), clica("edMes"), apaga(),
          teclas("3"), clica("radDecimoTerceiro"), clica("btnImprimir"),
          mensagem("GPS (Coletiva): não há guias de Décimo Terceiro Salário a emitir em 03/2026."), calado()}},
        {"\"Pagamento de Férias\": a matrícula apagada limpa tudo o que era do empregado",
         "TfProcessarFerias",
         {clica("edMatricula"), teclas("1"), tecla(Qt::Key_Tab), mostra("lblNome", "Nome: Ana Souza"),
          mostra("edDiasFracionados", "30"), clica("edMatricula"), tecla(Qt::Key_Backspace), tecla(Qt::Key_Tab),
          mostra("lblNome", "Nome:"), mostra("lblSalario", "Salário:"), mostra("lblDatas", "Admissão:"),
          mostra("edDiaRepousoRemunerado", ""), mostra("edDiasFracionados", "0"), mostra("edDtIniAquisic", ""),
          mostra("edDtFimAquisic", ""), calado()}},
        {"\"Alteração de Salário\": a matrícula apagada limpa nome, CPF e salário",
         "TfAlteracaoSalario",
         {clica("edNuEmpregado"), teclas("1"), tecla(Qt::Key_Tab), mostra("edNoEmpregado", "Ana Souza"),
          mostra("edSalario", "  1.621,00"), clica("edNuEmpregado"), tecla(Qt::Key_Backspace), tecla(Qt::Key_Tab),
          mostra("edNoEmpregado", ""), mostra("edCPF", ""), mostra("edSalario", ""), calado()}},
        {"\"Cadastrar Empregado\": uma admissão depois de hoje é perguntada antes de salvar",
         "TfEmpregadoRegistrar",
         {tecla(Qt::Key_F3), clica("edDtAdmissao"), apaga(), teclas("29022028"), tecla(Qt::Key_F5),
          mensagem("Data Admissão 29/02/2028 posterior à data de hoje. Salvar assim mesmo?"),
          foco("edDtAdmissao"), tecla(Qt::Key_F6)}},
    };
    for (const TCaso &c : casos) {
        executa(c);
        janela->FechaTelas();
    }
    glbReportDate = dataEmissao;
    DefineHojeTeste(QDate());
    EXPECT_EQ(dm().ComandoSelect("select Dt_Admissao from Empregad where Matricula = 1"), "01/03/2024");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from INSS_Faixas where Data < ?", {QDate(1995, 1, 1)}), "0");
}

// A message names a box by the caption the screen shows beside it, in one
// form; every required box carries the same mark, also once typed through;
// a CPF shows through its mask on every screen.
TEST_P(TelasDigitacao, RotulosMarcasEMascaras)
{
    const auto licenca = [](const char *descricao, const char *classe) {
        return TCaso{descricao, classe,
                     {clica("btnInclude"), marcada("edMatricula"), marcada("edDtInicio"), marcada("edDtFim"),
                      teclas("1"), tecla(Qt::Key_Tab), teclas("01042024"), tecla(Qt::Key_Tab), tecla(Qt::Key_Tab),
                      marcada("edDtInicio"), marcada("edDtFim"), tecla(Qt::Key_F5),
                      mensagem("O campo \"Data Fim\" deve conter valor!"), foco("edDtFim"), marcada("edDtFim"),
                      tecla(Qt::Key_F6)}};
    };
    const TCaso casos[] = {
        licenca("\"Licença Remunerada\": \"Data Fim\" marcada e nomeada como na tela", "TfLicencaRemunerada"),
        licenca("\"Auxílio-doença (acidentário)\": \"Data Fim\" marcada e nomeada como na tela",
                "TfAcidenteTrabalho"),
        {"\"Cadastrar Dependente\": a mensagem nomeia \"Dep. Salário-família?\"",
         "TfCadastrarDependente",
         {clica("btnInclude"), teclas("1"), tecla(Qt::Key_Tab), teclas("Julia"), tecla(Qt::Key_Tab),
          teclas("01012020"), tecla(Qt::Key_Tab), tecla(Qt::Key_Tab), teclas("N"), tecla(Qt::Key_Tab),
          tecla(Qt::Key_F5), mensagem("O campo \"Dep. Salário-família?\" deve conter valor!"), tecla(Qt::Key_F6)}},
        {"\"Alteração de Salário\": o CPF com a máscara",
         "TfAlteracaoSalario",
         {clica("edNuEmpregado"), teclas("1"), tecla(Qt::Key_Tab), mostra("edCPF", "529.982.247-25"), calado()}},
        {"\"Carta de Referência\": o CPF com a máscara",
         "TfCartaReferencia",
         {clica("edNuEmpregado"), teclas("1"), tecla(Qt::Key_Tab), mostra("edCPF", "529.982.247-25"), calado()}},
        {"\"Modelos\": o CPF do empregador com a máscara",
         "TfESModelos",
         {clica("edCodigo"), teclas("1"), tecla(Qt::Key_Tab), mostra("edCpfEmpregador", "123.456.789-09"),
          calado()}},
    };
    for (const TCaso &c : casos) {
        executa(c);
        janela->FechaTelas();
    }
}

// What the pages say of their screens is what the screens show: the
// municipality's name under its own caption and the eleven marital states of
// "Cadastrar Empregador", a dismissal date not marked as required and the
// question about an admission still to come on "Cadastrar Empregado", the
// date of the hours as the list and the record of "Administrar Banco de
// Horas" caption it.
TEST_P(TelasDigitacao, TelasComoAsPaginasDizem)
{
    DefineHojeTeste(QDate(2026, 12, 18));
    dm().ComandoExec("insert into Bco_Horas (Matricula, Data, Dia_Semana, Ocorrencia, Saldo_Horas_1, Situacao) "
                     "values (1, ?, 'Sábado', 'Hora Extra', 2, 'Pendente')",
                     {QDate(2026, 11, 7)});
    // November/2026 of Ana Souza processed: 30 days of 1.621,00, INSS 121,58
    kvtest::Insere(dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2026}, {"Mes", 11}, {"Salario", 1621.0},
                              {"Qt_Dias_Salario", 30}, {"Vlr_INSS_Emp", 121.58}});
    kvtest::Insere(dm(), "Simples", {{"Matricula", 1}, {"Ano", 2026}, {"Mes", 11}, {"Id_Referencia", 10},
                             {"Vr_Base_INSS", 1621.0}, {"Vr_INSS_Empregado", 121.58}});
    DefineJanelasRelatorio([this](std::unique_ptr<TRelatorioMemoria> r, const QString &) {
        previa = r->Documento().Textos();
    }, {});
    const QString estados = QStringLiteral("Solteiro|Solteira|Casado|Casada|Separado|Separada|Divorciado|"
                                           "Divorciada|Viúvo|Viúva|União Estável");
    const TCaso casos[] = {
        {"\"Cadastrar Empregador\": o nome do município sob \"Município\", os 11 estados civis da página",
         "TfEmpregadorRegistrar",
         {tecla(Qt::Key_F2), itens("cbEstCivil", estados),
          naPagina(QStringLiteral("\"Solteiro\", \"Solteira\", \"Casado\", \"Casada\", \"Separado\", "
                                  "\"Separada\", \"Divorciado\", \"Divorciada\", \"Viúvo\", \"Viúva\" ou "
                                  "\"União Estável\"")),
          clica("edIdMunicipio"), teclas("7"), tecla(Qt::Key_Tab), mostra("edtNoMunicipio", "Campinas"),
          legenda("edtNoMunicipio", "Município"), legenda("edIdMunicipio", "ID Município"),
          naPagina(QStringLiteral("\"Município\" O nome do município do \"ID Município\"")), tecla(Qt::Key_F6)}},
        {"\"Cadastrar Empregado\": \"Data Demissão\" sem marca de obrigatória; a admissão futura perguntada como "
         "a página diz",
         "TfEmpregadoRegistrar",
         {semMarca("edDtDemissao"), legenda("edDtDemissao", "Data Demissão"),
          naPagina(QStringLiteral("\"Data Demissão\" Não é obrigatória")), tecla(Qt::Key_F3),
          semMarca("edDtDemissao"), clica("edDtAdmissao"), apaga(), teclas("29022028"), tecla(Qt::Key_F5),
          mensagem("Data Admissão 29/02/2028 posterior à data de hoje. Salvar assim mesmo?"),
          naPagina(QStringLiteral("posterior à data de hoje. Salvar assim mesmo?\", com \"Não\" já escolhido")),
          foco("edDtAdmissao"), tecla(Qt::Key_F6)}},
        {"\"Administrar Banco de Horas\": \"Data\" na lista e \"Data Hora Extra\" no registro",
         "TfAdministrarBancoHoras",
         {legenda("edData", "Data Hora Extra"), legenda("edDtVencimento", "Data Vencimento"),
          legenda("edDtReferencia", "Data Referência"),
          naPagina(QStringLiteral("\"Data Hora Extra\" (a \"Data\" da lista)")), calado()}},
        {"\"Resumo da Folha (eSocial)\": as rubricas do mês de cada empregado com código e incidências",
         "TfESResumoFolha",
         {clica("edCodigo"), teclas("1"), tecla(Qt::Key_Tab), clica("edMes"), apaga(), teclas("11"),
          clica("btnVisualizar"), calado(),
          previsto(QStringLiteral("1 - Ana Souza|Rubrica|Código eSocial|INSS|IRRF|FGTS|Provento|Desconto|"
                                  "Salário (30 dias)|eSocial1000|S|S|S|1.621,00|Contribuição para o INSS|—|-|-|-|"
                                  "121,58")),
          naPagina(QStringLiteral("cada uma com o \"Código eSocial\" da rubrica")),
          naPagina(QStringLiteral("as incidências \"INSS\", \"IRRF\" e \"FGTS\"")),
          naPagina(QStringLiteral("o valor em \"Provento\" ou \"Desconto\""))}},
    };
    for (const TCaso &c : casos) {
        executa(c);
        janela->FechaTelas();
    }
    DefineHojeTeste(QDate());
    DefineJanelasRelatorio({}, {});
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Empregdr"), "1");
    EXPECT_EQ(dm().ComandoSelect("select Dt_Admissao from Empregad where Matricula = 1"), "01/03/2024");
}

// A name looked up shows from its first letter: "Registrar Conta Bancária"
// shows the whole of it (it showed "na Domestica Souza"), "Alteração de
// Salário" its start where the box is narrower than the name.
TEST_P(TelasDigitacao, NomesLidosAparecemDoInicio)
{
    dm().ComandoExec("update Empregad set Nome = ? where Matricula = 1",
                     {QStringLiteral("Joana Aparecida Domestica de Souza Lima")});
    const TCaso casos[] = {
        {"\"Registrar Conta Bancária\": o nome inteiro", "TfEmpregadoRegistrar",
         {naJanela({mostra("edNome", "Joana Aparecida Domestica de Souza Lima"), inteiro("edNome"),
                    clica("btnSair")}),
          clica("btnRegistrarConta"), calado()}},
        {"\"Alteração de Salário\": o nome desde a primeira letra", "TfAlteracaoSalario",
         {clica("edNuEmpregado"), teclas("1"), tecla(Qt::Key_Tab),
          mostra("edNoEmpregado", "Joana Aparecida Domestica de Souza Lima"), doInicio("edNoEmpregado"), calado()}},
    };
    for (const TCaso &c : casos) {
        executa(c);
        janela->FechaTelas();
    }
}

// The main window's title names the screen in front, a maximised one
// behind it or not: "Lartavo - [Cadastrar Dependente]" in front of a
// maximised employee register (it kept "[Cadastrar Empregado]"), the 12x36
// lateness screen in front of the normal one; "Lartavo" alone once every
// screen is closed.
TEST_P(TelasDigitacao, TituloNomeiaATelaDaFrente)
{
    const struct
    {
        const char *classe;
        bool maximiza;
        const char *titulo;
    } passos[] = {
        {"TfEmpregadoRegistrar", true, "Lartavo - [Cadastrar Empregado]"},
        {"TfCadastrarDependente", false, "Lartavo - [Cadastrar Dependente]"},
        {"TfApurarHorasAtrasoNormal", true, "Lartavo - [Apurar Horas de Atraso (Escala Normal)]"},
        {"TfApurarHorasAtraso1236", false, "Lartavo - [Apurar Horas de Atraso (Escala 12x36)]"},
        {"TfEmpregadoRegistrar", false, "Lartavo - [Cadastrar Empregado]"},
        {"TfCadastrarDependente", false, "Lartavo - [Cadastrar Dependente]"},
    };
    for (const auto &p : passos) {
        SCOPED_TRACE(p.classe);
        TfFormPadrao *tela = kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(p.classe));
        ASSERT_NE(tela, nullptr);
        if (p.maximiza)
            tela->SubWindow()->showMaximized();
        const QString titulo = QString::fromUtf8(p.titulo);
        QTest::qWaitFor([&] { return janela->windowTitle() == titulo; }, 1000);
        EXPECT_EQ(janela->windowTitle(), titulo);
    }
    janela->FechaTelas();
    QTest::qWaitFor([&] { return janela->windowTitle() == QStringLiteral("Lartavo"); }, 1000);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Lartavo"));
}

// "Verificar Base de Dados" closes the screens before it opens: the
// registers open with nothing typed close without a question (it asked
// "Confirmar atualizações pendentes?" twice, naming no screen); a record
// being changed is asked about once, the question naming its screen, and
// the answer (Sim) saves it.
TEST_P(TelasDigitacao, VerificarBaseDadosPerguntaSoPeloQueFaltaGravar)
{
    const auto verifica = [&] {
        nasJanelas({clica("btnSair")}, [&] {
            janela->AbreTela(QStringLiteral("TfVerificarBaseDados"), QStringLiteral("Verificar Base de Dados"), 0);
        });
        EXPECT_TRUE(janela->MainArea->subWindowList().isEmpty());
    };
    for (const char *classe :
         {"TfEmpregadorRegistrar", "TfEmpregadoRegistrar", "TfCadastrarDependente", "TfCadastrarMunicipio",
          "TfFaltasServicoRegistrar", "TfMovFinanceiroRegistrar", "TfValeTranspRegistrar", "TfAlteracoesSalariais",
          "TfLicencaRemunerada", "TfAuxilioDoenca", "TfPagamentoGPS", "TfSalariosMinimosRegionais"})
        ASSERT_NE(kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(classe)), nullptr) << classe;
    mensagens.clear();
    ditas = 0;
    verifica();
    EXPECT_EQ(mensagens, QStringList());

    // the employer's name being changed, and a register with nothing typed
    dm().ComandoExec("update Empregdr set Id_Municipio = 7 where Codigo = 1");
    ASSERT_NE(kvtest::AbreTelaDaClasse(*janela, QStringLiteral("TfCadastrarDependente")), nullptr);
    TfFormPadrao *empregador = kvtest::AbreTelaDaClasse(*janela, QStringLiteral("TfEmpregadorRegistrar"));
    ASSERT_NE(empregador, nullptr);
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    mensagens.clear();
    passos(empregador, {tecla(Qt::Key_F3), clica("edtNome"), apaga(), teclas("Maria Empregadora")});
    verifica();
    EXPECT_EQ(mensagens, QStringList{"Cadastrar Empregador: Confirmar atualizações pendentes?"});
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregdr where Codigo = 1"), "Maria Empregadora");

    // a record the save refuses stays open, typed as it was, and the tool
    // waits for it
    empregador = kvtest::AbreTelaDaClasse(*janela, QStringLiteral("TfEmpregadorRegistrar"));
    ASSERT_NE(empregador, nullptr);
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    mensagens.clear();
    passos(empregador, {tecla(Qt::Key_F3), clica("edtNome"), apaga()});
    janela->AbreTela(QStringLiteral("TfVerificarBaseDados"), QStringLiteral("Verificar Base de Dados"), 0);
    ASSERT_EQ(mensagens.size(), 3) << mensagens.join('|').toStdString();
    EXPECT_EQ(mensagens[0], "Cadastrar Empregador: Confirmar atualizações pendentes?");
    EXPECT_EQ(mensagens[2], "Verificar Base de Dados: a tela Cadastrar Empregador continua aberta com atualizações "
                            "pendentes. Grave-as ou cancele-as e escolha \"Verificar Base de Dados\" de novo.");
    EXPECT_TRUE(empregador->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dm().ComandoSelect("select Nome from Empregdr where Codigo = 1"), "Maria Empregadora");
    passos(empregador, {tecla(Qt::Key_Escape)});
}

// Ctrl+Tab and Ctrl+Shift+Tab bring the next and the previous screen to the
// front: the title, the content and the highlighted tab name the same screen
// (the tab bar kept the old tab highlighted while the title changed).
TEST_P(TelasDigitacao, CtrlTabLevaAAbaJunto)
{
    for (const char *classe : {"TfEmpregadoRegistrar", "TfCadastrarDependente", "TfApurarHorasAtrasoNormal"})
        ASSERT_NE(kvtest::AbreTelaDaClasse(*janela, QString::fromLatin1(classe)), nullptr) << classe;
    const auto naFrente = [&] {
        QMdiSubWindow *sw = janela->MainArea->activeSubWindow();
        return sw ? sw->windowTitle() : QString();
    };
    const auto abaMarcada = [&] {
        return janela->MainPageControl->tabText(janela->MainPageControl->currentIndex());
    };
    ASSERT_EQ(abaMarcada(), naFrente());
    // Ctrl held down while Tab is pressed, then let go, as a user does it:
    // the screen in front before comes back
    const auto troca = [&](Qt::KeyboardModifiers modificadores) {
        const auto foco = [&]() -> QWidget * {
            return QApplication::focusWidget() ? QApplication::focusWidget() : janela.get();
        };
        // Shift+Tab arrives as Backtab, as the window system sends it
        const Qt::Key tab = modificadores & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyPress(foco(), Qt::Key_Control, modificadores);
        QTest::keyPress(foco(), tab, modificadores);
        QTest::keyRelease(foco(), tab, modificadores);
        QTest::keyRelease(foco(), Qt::Key_Control, {});
        QTest::qWait(20);
    };
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier,
                                    Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(m & Qt::ShiftModifier ? "Ctrl+Shift+Tab" : "Ctrl+Tab");
        const QString antes = naFrente();
        troca(m);
        EXPECT_NE(naFrente(), antes);
        EXPECT_EQ(abaMarcada(), naFrente());
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Lartavo - [%1]").arg(naFrente()));
    }
    janela->FechaTelas();
}

KV_INSTANCIA_DOIS_MOTORES(TelasDigitacao);
