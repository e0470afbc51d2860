// Screens typed through in the main window, with another screen open. The
// processing screens: the preview a box runs on leaving never takes the
// focus away, so Tab reaches every box of the screen without leaving it, a
// digit typed lands in the box Tab went to, and the screen stays the active
// one. A letter with an unknown employee number
// still closes by "Sair", Esc or the window's X, its message said once.
// The rules every screen keeps alike, from one table of screens: a pick list
// closed without a choice, an emptied "Matrícula", the lists of coded items,
// the date boxes, the run's list of documents, and Tab, which never leaves
// the active screen.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "app/uTelas.h"
#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "screens/uPesquisaLista.h"
#include "tests/data/kvBancoTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct TTelaComRegras;

class CadeiaProcessamento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        TfdmKelvaran &dm = banco->dm();
        dm.EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &dm;
        kvtest::Empregador(dm, 1, "SP");
        kvtest::Insere(dm, "Empregad",
                       {{"Matricula", 1}, {"Codigo", 1}, {"Nome", QStringLiteral("Ana Souza")},
                        {"Dt_Admissao", QDate(2023, 1, 2)}, {"Dt_FGTS", QDate(2023, 1, 2)}, {"Salario", 1800.0}});
        kvtest::FaixaINSS(dm, QDate(2024, 1, 1), 1, 0, 9000, 7.5, 8, 1412);
        TfPesquisaLista::DefineRespondedorPesquisa([](const QString &) { return std::nullopt; });
        kvtest::RespondeComoUsuario(mensagens);
        janela = kvtest::AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        kvtest::FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        TfPesquisaLista::DefineRespondedorPesquisa({});
        DefineRespondedorMensagem({});
        banco.reset();
    }
    TfFormPadrao *abre(const QString &classe) { return kvtest::AbreTelaDaClasse(*janela, classe); }
    // A screen of the table opened beside the employee register (the
    // register alone for itself); `prepara`: made ready for typing, a
    // register's record begun, the others with employee (or employer) 1 in
    // their first code box.
    TfFormPadrao *abreAoLado(const TTelaComRegras &t, bool prepara);
    void fechaTodas()
    {
        janela->FechaTelas();
        kvtest::ExecutaEventosPostados();
    }

    std::unique_ptr<kvtest::BancoTeste> banco;
    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
    QStringList mensagens;
};

// The boxes a user can type into or tick on the page shown: Tab must reach
// each (of a group of options, the one ticked).
QStringList CaixasDaTela(QWidget *tela)
{
    QStringList r;
    for (QWidget *w : kvtest::ParadasPossiveis(tela)) {
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && (e->isReadOnly() || qobject_cast<QComboBox *>(e->parentWidget())))
            continue;
        if (auto *o = qobject_cast<QRadioButton *>(w); o && !o->isChecked())
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
            qobject_cast<QComboBox *>(w))
            r << kvtest::NomeControle(w);
    }
    return r;
}

TEST_F(CadeiaProcessamento, TabPercorreATelaInteiraSemPerderOFoco)
{
    ASSERT_NE(abre(QStringLiteral("TfEmpregadoRegistrar")), nullptr);
    const struct {
        const char *classe;
        QMap<QString, QString> valores;
    } casos[] = {
        {"TfProcessarSalario", {{"edMatricula", "1"}, {"edAno", "2024"}, {"edMes", "3"}}},
        {"TfProcessarDecimo", {{"edMatricula", "1"}, {"edAno", "2024"}}},
        {"TfProcessarFerias", {{"edMatricula", "1"}}},
        {"TfProcessarRescisao", {{"edMatricula", "1"}}},
        {"TfProcessarAviso", {{"edMatricula", "1"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        mensagens.clear();
        TfFormPadrao *tela = abre(QString::fromLatin1(c.classe));
        ASSERT_NE(tela, nullptr);
        auto *primeiro = tela->findChild<QWidget *>(QStringLiteral("edMatricula"));
        ASSERT_NE(primeiro, nullptr);

        const QStringList visitados = kvtest::DigitaEmOrdem(primeiro, c.valores);
        ASSERT_FALSE(visitados.isEmpty());
        // the focus stays in the screen, the screen still the active one
        EXPECT_TRUE(QApplication::focusWidget() && tela->isAncestorOf(QApplication::focusWidget()))
            << "o foco saiu da tela depois de " << visitados.mid(0, 40).join(' ').toStdString();
        EXPECT_EQ(janela->MainArea->activeSubWindow(), tela->SubWindow());
        // after the last control Tab comes back to the first
        // (the notice is a register: it opens on its list page, and Tab goes
        // round that page while "Matrícula" waits on the record page)
        if (QString::fromLatin1(c.classe) != QLatin1String("TfProcessarAviso"))
            EXPECT_EQ(QApplication::focusWidget(), primeiro)
            << "Tab não voltou a edMatricula: " << visitados.mid(visitados.size() - 12).join(' ').toStdString();
        for (const QString &caixa : CaixasDaTela(tela))
            EXPECT_TRUE(visitados.contains(caixa)) << caixa.toStdString() << " fora de " << visitados.join(' ').toStdString();
    }
}

// Each processing screen opens with the focus in "Matrícula" (the notice's
// after "Incluir", F2): the "1" a user types at once, with no click, lands
// there, and Tab loads employee 1. Beside a register at its own size, and
// beside a maximised one (the processing screens keep their own size).
TEST_F(CadeiaProcessamento, PrimeiraTeclaDaTelaVaiParaAMatricula)
{
    const struct {
        const char *classe;
        const char *nome; // where the screen shows the employee loaded
        bool incluir;
    } casos[] = {
        {"TfProcessarSalario", "lblNome", false},     {"TfProcessarDecimo", "lblNome", false},
        {"TfProcessarFerias", "lblNome", false},      {"TfProcessarRescisao", "lblNome", false},
        {"TfProcessarAviso", "edNoEmpregado", true},
    };
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    for (const bool maximizadas : {false, true}) {
        SCOPED_TRACE(maximizadas ? "telas maximizadas" : "telas no seu tamanho");
        TfFormPadrao *registro = abre(QStringLiteral("TfEmpregadoRegistrar"));
        ASSERT_NE(registro, nullptr);
        if (maximizadas)
            registro->SubWindow()->showMaximized();
        for (const auto &c : casos) {
            SCOPED_TRACE(c.classe);
            TfFormPadrao *tela = abre(QString::fromLatin1(c.classe));
            ASSERT_NE(tela, nullptr);
            QWidget *foco = QApplication::focusWidget();
            ASSERT_TRUE(foco && tela->isAncestorOf(foco)) << (foco ? kvtest::NomeControle(foco).toStdString() : "");
            if (c.incluir) {
                QTest::keyClick(foco, Qt::Key_F2);
                foco = QApplication::focusWidget();
                ASSERT_NE(foco, nullptr);
            }
            QWidget *caixa = foco;
            while (caixa && caixa->objectName() != QLatin1String("edMatricula"))
                caixa = caixa->parentWidget();
            EXPECT_NE(caixa, nullptr) << kvtest::NomeControle(foco).toStdString();
            QTest::keyClicks(foco, "1");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto *nome = tela->findChild<QWidget *>(QLatin1String(c.nome));
            ASSERT_NE(nome, nullptr);
            const QString mostrado = qobject_cast<QLabel *>(nome) ? qobject_cast<QLabel *>(nome)->text()
                                                                  : qobject_cast<QLineEdit *>(nome)->text();
            EXPECT_TRUE(mostrado.contains(QStringLiteral("Ana Souza"))) << mostrado.toStdString();
            EXPECT_EQ(mensagens, QStringList());
            mensagens.clear();
            if (c.incluir) { // the record begun is given up before the screens close
                QTest::mouseClick(tela->findChild<QAbstractButton *>(QStringLiteral("btnCancel")), Qt::LeftButton);
                EXPECT_EQ(mensagens, QStringList{QStringLiteral("Descartar as alterações?")});
                mensagens.clear();
            }
        }
        janela->FechaTelas();
        kvtest::ExecutaEventosPostados();
        ASSERT_TRUE(janela->MainArea->subWindowList().isEmpty());
    }
}

// The box after "Mês" on the salary screen takes the digits typed after Tab.
TEST_F(CadeiaProcessamento, DigitoDepoisDoMesFicaNaDataDeEmissao)
{
    ASSERT_NE(abre(QStringLiteral("TfEmpregadoRegistrar")), nullptr);
    TfFormPadrao *tela = abre(QStringLiteral("TfProcessarSalario"));
    ASSERT_NE(tela, nullptr);
    auto *matricula = tela->findChild<QLineEdit *>(QStringLiteral("edMatricula"));
    auto *mes = tela->findChild<QLineEdit *>(QStringLiteral("edMes"));
    auto *emissao = tela->findChild<QLineEdit *>(QStringLiteral("edDtEmissao"));
    ASSERT_TRUE(matricula && mes && emissao);
    tela->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
    matricula->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(matricula, "1");
    QTest::keyClick(matricula, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), mes);
    mes->selectAll();
    QTest::keyClicks(mes, "3");
    QTest::keyClick(mes, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), emissao);
    emissao->selectAll();
    QTest::keyClicks(emissao, "05042024");
    QTest::keyClick(emissao, Qt::Key_Tab);
    EXPECT_EQ(emissao->text(), QStringLiteral("05/04/2024"));
    EXPECT_TRUE(tela->isAncestorOf(QApplication::focusWidget()));
}

// Formulários › Carta de Advertência, 99, Tab: "Empregado não registrado!"
// once; then each way out closes the screen without saying it again.
TEST_F(CadeiaProcessamento, NumeroDesconhecidoNaoPrendeACarta)
{
    const QString classe = QStringLiteral("TfAdvertencia");
    const struct {
        const char *saida;
        std::function<void(TfFormPadrao *)> sai;
    } casos[] = {
        {"Sair", [](TfFormPadrao *t) { QTest::mouseClick(t->findChild<QPushButton *>("btnSair"), Qt::LeftButton); }},
        {"Esc", [](TfFormPadrao *) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"X", [](TfFormPadrao *t) { t->SubWindow()->close(); }},
        // opened again after a close: its boxes are checked again
        {"Sair de novo", [](TfFormPadrao *t) { QTest::mouseClick(t->findChild<QPushButton *>("btnSair"), Qt::LeftButton); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.saida);
        janela->AbreTela(classe, QStringLiteral("Carta de Advertência"), 32, QStringLiteral("Advertência"));
        kvtest::TelaNaFrente(*janela, classe);
        QPointer<TfFormPadrao> tela = qobject_cast<TfFormPadrao *>(VariavelTela(classe).data());
        ASSERT_NE(tela, nullptr);
        QPointer<QMdiSubWindow> sw = tela->SubWindow();
        auto *numero = tela->findChild<QLineEdit *>(QStringLiteral("edNuEmpregado"));
        ASSERT_NE(numero, nullptr);
        tela->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
        numero->setFocus(Qt::MouseFocusReason);
        mensagens.clear();
        QTest::keyClicks(numero, "99");
        QTest::keyClick(numero, Qt::Key_Tab);
        ASSERT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não registrado!")});
        ASSERT_EQ(QApplication::focusWidget(), numero);

        c.sai(tela);
        EXPECT_TRUE(QTest::qWaitFor([&sw] { return sw.isNull() || !sw->isVisible(); })) << "a tela ficou aberta";
        // (a message the closing would show has had its chance)
        kvtest::ExecutaEventosPostados();
        EXPECT_EQ(mensagens, QStringList{QString::fromUtf8("Empregado não registrado!")});
    }
}

// ---- the rules every screen keeps ----------------------------------------------------

// A list of coded items typed into: what is typed and the item it chooses.
// `noFim`: typed at the end of the item the box shows, nothing selected (a
// letter typed after "Trabalhado"); otherwise over the whole text.
struct TDigitadoNaLista
{
    const char *lista, *digitado, *item;
    bool noFim = false;
};

// A screen and its controls of each kind the rules are about; its date
// boxes and its list of documents are found on it.
struct TTelaComRegras
{
    const char *classe;
    QStringList escolhas;         // code boxes whose button opens a pick list
    const char *cabecalho;        // the caption naming the employee chosen, if any
    QList<TDigitadoNaLista> listas;
    bool cadastro = false;        // a register: its boxes take typing after "Incluir"
};

const QList<TTelaComRegras> &TelasComRegras()
{
    static const QList<TTelaComRegras> telas = {
        {"TfProcessarSalario", {"edMatricula"}, "lblNome", {}},
        {"TfProcessarDecimo", {"edMatricula"}, "lblNome", {}},
        {"TfProcessarFerias", {"edMatricula"}, nullptr, {}},
        {"TfProcessarRescisao",
         {"edMatricula"},
         "lblNome",
         {{"edTipo", "i", "Indenizado", true}, {"edTipo", "t", "Trabalhado", true}}},
        {"TfAlteracaoSalario", {"edNuEmpregado"}, nullptr, {}},
        {"TfMovimentoDobra", {"edNuEmpregado"}, nullptr, {}},
        {"TfRecolhimentosINSS", {"edMatricula"}, "lblNome", {}},
        {"TfDarf", {"edNuEmpregado"}, nullptr, {}},
        {"TfRecolhimentosFGTS2", {"edMatricula"}, nullptr, {}},
        {"TfRelacaoDependentes", {"edNuEmpregado"}, nullptr, {}},
        {"TfAdministrarGPS", {"edMatricula"}, nullptr, {}},
        {"TfFolhaPonto", {"edCodigo", "edNuEmpregado"}, nullptr, {}},
        {"TfESModelos", {"edCodigo", "edMatricula"}, nullptr, {}},
        {"TfESResumoFolha", {"edCodigo", "edMatricula"}, nullptr, {}},
        {"TfResumoPagamentoGPS", {"edCodigo", "edMatricula"}, nullptr, {}},
        {"TfDeducaoIRRFPatronal", {"edCodigo", "edMatricula"}, nullptr, {}},
        {"TfListaEmpregados", {"edCodigo"}, nullptr, {}},
        {"TfRecibosSalario", {"edCodigo", "edNuEmpregado"}, nullptr, {}},
        {"TfResumoFolha", {"edCodigo", "edMatricula"}, nullptr, {}},
        {"TfCartaReferencia", {"edNuEmpregado"}, nullptr, {}},
        {"TfAdvertencia", {"edNuEmpregado"}, nullptr, {}},
        {"TfEmpregadoRegistrar",
         {},
         nullptr,
         {{"cbTpLogradouro", "R", "R - Rua"},
          {"cbTpLogradouro", "A", "A - Área"},
          {"cbTpLogradouro", "V", "V - Via"},
          {"cbTpLogradouro", "av", "AV - Avenida"},
          {"cbTpLogradouro", "REC", "REC - Recanto"},
          {"cbTpLogradouro", "Area", "A - Área"},
          {"cbTpLogradouro", "Patio", "PAT - Pátio"},
          {"cbRaca", "5", "5 - Indígena"},
          {"cbRaca", "Indigena", "5 - Indígena"},
          {"cbRaca", "Nao informada", "6 - Não informada"},
          {"cbGrauInstrucao", "10", "10 Pós-Graduação completa"},
          {"cbGrauInstrucao", "Educacao Superior completa", "09 Educação Superior completa"},
          {"cbEstCivil", "Viuva", "Viúva"},
          {"cbDiaRepouso", "Sabado", "Sábado"}},
         true},
        {"TfCadastrarDependente",
         {},
         nullptr,
         {{"edTipo", "01", "01 - Cônjuge"},
          {"edTipo", "12", "12 - Ex-cônjuge que receba pensão de alimentos"},
          {"edTipo", "Conjuge", "01 - Cônjuge"},
          {"edIcIR", "n", "N"}},
         true},
    };
    return telas;
}

// What a screen shows: the text of each box, caption and list, the options
// ticked and the rows of its lists.
QStringList EstadoDaTela(QWidget *tela)
{
    QStringList r;
    for (QWidget *w : tela->findChildren<QWidget *>()) {
        const QString nome = kvtest::NomeControle(w) + QLatin1Char('=');
        if (auto *c = qobject_cast<QComboBox *>(w))
            r << nome + c->currentText();
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !qobject_cast<QComboBox *>(e->parentWidget()))
            r << nome + e->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            r << nome + l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
            r << nome + (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto *v = qobject_cast<QAbstractItemView *>(w); v && v->model())
            r << nome + QString::number(v->model()->rowCount());
    }
    return r;
}

// The button of a code box (a plain or a data-aware button edit).
QToolButton *BotaoDaCaixa(QWidget *caixa)
{
    if (auto *e = dynamic_cast<TqxEditButton *>(caixa))
        return e->Button();
    if (auto *e = dynamic_cast<TqxDBEditButton *>(caixa))
        return e->Button();
    return nullptr;
}

// A text typed into a box over what it holds, by keyboard after a click,
// and Tab.
void DigitaNaCaixa(QLineEdit *caixa, const QString &texto)
{
    QTest::mouseClick(caixa, Qt::LeftButton);
    caixa->selectAll();
    kvtest::Digita(caixa, texto);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

TfFormPadrao *CadeiaProcessamento::abreAoLado(const TTelaComRegras &t, bool prepara)
{
    if (QLatin1String(t.classe) != QLatin1String("TfEmpregadoRegistrar") &&
        !abre(QStringLiteral("TfEmpregadoRegistrar")))
        return nullptr;
    TfFormPadrao *tela = abre(QString::fromLatin1(t.classe));
    if (!tela || !prepara)
        return tela;
    if (t.cadastro)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    else
        DigitaNaCaixa(tela->findChild<QLineEdit *>(t.escolhas.first()), QStringLiteral("1"));
    return tela;
}

// The date boxes of a screen a user can type into now.
QList<QLineEdit *> CaixasDeData(QWidget *tela)
{
    QList<QLineEdit *> r;
    for (QLineEdit *e : tela->findChildren<QLineEdit *>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || !(e->focusPolicy() & Qt::TabFocus))
            continue;
        const auto *simples = dynamic_cast<TqxEdit *>(e);
        const auto *dados = dynamic_cast<TqxDBEdit *>(e);
        if ((simples && simples->EditType() == etDate) ||
            (dados && (TipoDoCampo(dados->DataSource(), dados->DataField()) == TqxTipoCampo::Data ||
                       TipoDoCampo(dados->DataSource(), dados->DataField()) == TqxTipoCampo::DataHora)))
            r << e;
    }
    return r;
}

TEST_F(CadeiaProcessamento, ListaDeEscolhaSemEscolhaNaoMudaATela)
{
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    for (const TTelaComRegras &t : TelasComRegras()) {
        if (t.escolhas.isEmpty())
            continue;
        SCOPED_TRACE(t.classe);
        TfFormPadrao *tela = abreAoLado(t, false);
        ASSERT_NE(tela, nullptr);
        for (const QString &nome : t.escolhas) {
            SCOPED_TRACE(nome.toStdString());
            auto *caixa = tela->findChild<QLineEdit *>(nome);
            ASSERT_NE(caixa, nullptr);
            QToolButton *botao = BotaoDaCaixa(caixa);
            ASSERT_NE(botao, nullptr);
            DigitaNaCaixa(caixa, QStringLiteral("1"));
            mensagens.clear();
            const QStringList antes = EstadoDaTela(tela);
            // the list answered with Esc, "Sair" or its close box
            QTest::mouseClick(botao, Qt::LeftButton);
            EXPECT_EQ(caixa->text(), QStringLiteral("1"));
            const QStringList depois = EstadoDaTela(tela);
            QStringList mudou;
            const qsizetype n = std::min(antes.size(), depois.size());
            for (qsizetype i = 0; i < n; ++i)
                if (antes.at(i) != depois.at(i))
                    mudou << antes.at(i) + QStringLiteral(" -> ") + depois.at(i);
            EXPECT_TRUE(mudou.isEmpty() && antes.size() == depois.size()) << mudou.join(" | ").toStdString();
            EXPECT_EQ(mensagens, QStringList());
        }
        fechaTodas();
    }
}

// "Matrícula" emptied and left: it stays empty (no "0"), and the header
// that named the employee goes back to how the screen opened; leaving "Mês"
// then previews nobody. (The box showed "0" or kept the header, and the
// salary screen previewed the last employee.)
TEST_F(CadeiaProcessamento, MatriculaEsvaziadaLimpaOCabecalho)
{
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    for (const TTelaComRegras &t : TelasComRegras()) {
        if (!t.cabecalho)
            continue;
        SCOPED_TRACE(t.classe);
        TfFormPadrao *tela = abreAoLado(t, false);
        ASSERT_NE(tela, nullptr);
        auto *caixa = tela->findChild<QLineEdit *>(t.escolhas.first());
        auto *cabecalho = tela->findChild<QLabel *>(QLatin1String(t.cabecalho));
        ASSERT_TRUE(caixa && cabecalho);
        const QString vazio = cabecalho->text();
        DigitaNaCaixa(caixa, QStringLiteral("1"));
        ASSERT_TRUE(cabecalho->text().contains(QStringLiteral("Ana Souza"))) << cabecalho->text().toStdString();
        mensagens.clear();
        QTest::mouseClick(caixa, Qt::LeftButton);
        caixa->selectAll();
        QTest::keyClick(caixa, Qt::Key_Delete);
        QTest::keyClick(caixa, Qt::Key_Tab);
        EXPECT_EQ(caixa->text(), QString());
        EXPECT_EQ(cabecalho->text(), vazio);
        if (auto *mes = tela->findChild<QLineEdit *>(QStringLiteral("edMes"))) {
            QTest::mouseClick(mes, Qt::LeftButton);
            QTest::keyClick(mes, Qt::Key_Tab);
        }
        if (auto *previa = tela->findChild<QAbstractItemView *>(QStringLiteral("listContracheque"))) {
            EXPECT_EQ(previa->model()->rowCount(), 0);
        }
        EXPECT_EQ(caixa->text(), QString());
        EXPECT_EQ(mensagens, QStringList());
        fechaTodas();
    }
}

// The lists of coded items: the code typed chooses its item ("R" is
// "R - Rua", not "REC - Recanto"), a name typed without its accents stands
// for the item, and a letter typed after the item shown chooses anew
// ("Trabalhado" and "i": "Indenizado", not "Trabalhadoi").
TEST_F(CadeiaProcessamento, ListasComCodigoEscolhemPeloCodigo)
{
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    for (const TTelaComRegras &t : TelasComRegras()) {
        if (t.listas.isEmpty())
            continue;
        SCOPED_TRACE(t.classe);
        TfFormPadrao *tela = abreAoLado(t, true);
        ASSERT_NE(tela, nullptr);
        for (const TDigitadoNaLista &d : t.listas) {
            SCOPED_TRACE(std::string(d.lista) + " " + d.digitado);
            auto *lista = tela->findChild<QComboBox *>(QLatin1String(d.lista));
            ASSERT_TRUE(lista && lista->lineEdit() && lista->isEnabled());
            mensagens.clear();
            QTest::mouseClick(lista->lineEdit(), Qt::LeftButton);
            if (d.noFim) {
                ASSERT_GE(lista->findText(lista->currentText()), 0) << "sem item inteiro na caixa";
                lista->lineEdit()->end(false);
            } else {
                lista->lineEdit()->selectAll();
            }
            kvtest::Digita(QApplication::focusWidget(), QString::fromUtf8(d.digitado));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(lista->currentText(), QString::fromUtf8(d.item));
            EXPECT_EQ(mensagens, QStringList());
        }
        fechaTodas();
    }
}

// Every date box of the screens of the table, typed as the screen opens
// (a register's after "Incluir", the others' with employee 1 chosen):
// "01011899" is refused with the one message every date box gives, naming
// the box, and the box keeps the focus.
TEST_F(CadeiaProcessamento, CaixasDeDataRecusamAnoForaDoPrograma)
{
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const QRegularExpression recusa(
        QStringLiteral("^O campo \"[^\"]+\" não aceita \"01/01/1899\": não é uma data válida!$"));
    int caixas = 0;
    for (const TTelaComRegras &t : TelasComRegras()) {
        SCOPED_TRACE(t.classe);
        TfFormPadrao *tela = abreAoLado(t, true);
        ASSERT_NE(tela, nullptr);
        for (QLineEdit *data : CaixasDeData(tela)) {
            SCOPED_TRACE(kvtest::NomeControle(data).toStdString());
            ++caixas;
            mensagens.clear();
            DigitaNaCaixa(data, QStringLiteral("01011899"));
            EXPECT_EQ(mensagens.size(), 1) << mensagens.join('|').toStdString();
            EXPECT_TRUE(recusa.match(mensagens.value(0)).hasMatch()) << mensagens.value(0).toStdString();
            EXPECT_EQ(QApplication::focusWidget(), data);
            // given up: the box emptied lets the focus go
            data->selectAll();
            QTest::keyClick(data, Qt::Key_Delete);
            QTest::keyClick(data, Qt::Key_Tab);
        }
        fechaTodas();
    }
    EXPECT_GT(caixas, 10);
}

// The list of the documents a run wrote opens the document chosen on Enter,
// the keypad's Enter and Space, as on the double click. (These keys did
// nothing.)
TEST_F(CadeiaProcessamento, ListaDeDocumentosAbrePeloTeclado)
{
    QTemporaryDir pasta;
    const QStringList arquivos = {pasta.filePath(QStringLiteral("Contracheque_1.pdf")),
                                  pasta.filePath(QStringLiteral("DAE_1.pdf"))};
    QStringList abertos;
    DefineAbridorArquivos([&](const QString &a) {
        abertos << a;
        return true;
    });
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    int listas = 0;
    for (const TTelaComRegras &t : TelasComRegras()) {
        TfFormPadrao *tela = abreAoLado(t, false);
        ASSERT_NE(tela, nullptr);
        auto *documentos = tela->findChild<QListWidget *>(QStringLiteral("listDocumentos"));
        if (!documentos) {
            fechaTodas();
            continue;
        }
        SCOPED_TRACE(t.classe);
        ++listas;
        for (QWidget *w = documentos; w; w = w->parentWidget())
            if (auto *paginas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                paginas->setCurrentWidget(w);
        documentos->addItems(arquivos);
        for (const auto &[tecla, modificador] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                                  std::pair{Qt::Key_Enter, Qt::KeypadModifier},
                                                  std::pair{Qt::Key_Space, Qt::NoModifier}}) {
            abertos.clear();
            documentos->setFocus(Qt::TabFocusReason);
            documentos->setCurrentRow(1);
            QTest::keyClick(documentos, tecla, modificador);
            EXPECT_EQ(abertos, QStringList{arquivos.at(1)}) << tecla;
            EXPECT_EQ(QApplication::focusWidget(), documentos);
        }
        fechaTodas();
    }
    DefineAbridorArquivos({});
    EXPECT_EQ(listas, 4);
}

// Every screen the main window opens in a tab, beside another: Tab and
// Shift+Tab from each of its controls go to a control of the same screen,
// which stays the active one; Ctrl+Tab passes to the other screen.
TEST_F(CadeiaProcessamento, TabNaoSaiDaTelaAtiva)
{
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    int telas = 0;
    for (const TComando &c : ::Comandos()) {
        const TTela *t = Tela(c.Alvo);
        if (c.Tipo != TTipoComando::Tela || !t || t->Abertura != TAbertura::Aba ||
            c.Alvo == QLatin1String("TfEmpregadorRegistrar"))
            continue;
        SCOPED_TRACE(c.Alvo.toStdString());
        ASSERT_NE(abre(QStringLiteral("TfEmpregadorRegistrar")), nullptr);
        TfFormPadrao *tela = abre(c.Alvo);
        ASSERT_NE(tela, nullptr);
        ++telas;
        QStringList saidas;
        for (QWidget *w : tela->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                continue;
            for (const bool avanca : {true, false}) {
                w->setFocus(Qt::OtherFocusReason);
                if (QApplication::focusWidget() != w)
                    continue;
                QTest::keyClick(w, avanca ? Qt::Key_Tab : Qt::Key_Backtab, avanca ? Qt::NoModifier : Qt::ShiftModifier);
                QWidget *foco = QApplication::focusWidget();
                if (!foco || !tela->isAncestorOf(foco) || janela->MainArea->activeSubWindow() != tela->SubWindow())
                    saidas << kvtest::NomeControle(w) + (avanca ? " Tab -> " : " Shift+Tab -> ") +
                                  (foco ? kvtest::NomeControle(foco) : QStringLiteral("nada"));
                janela->MainArea->setActiveSubWindow(tela->SubWindow());
            }
        }
        EXPECT_TRUE(saidas.isEmpty()) << saidas.join(" | ").toStdString();
        fechaTodas();
    }
    EXPECT_GT(telas, 60);

    // Ctrl+Tab: the other screen comes to the front
    TfFormPadrao *primeira = abre(QStringLiteral("TfEmpregadorRegistrar"));
    TfFormPadrao *segunda = abre(QStringLiteral("TfProcessarSalario"));
    ASSERT_TRUE(primeira && segunda);
    ASSERT_EQ(janela->MainArea->activeSubWindow(), segunda->SubWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(janela->MainArea->activeSubWindow(), primeira->SubWindow());
}

} // namespace
