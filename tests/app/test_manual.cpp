// The manual the program ships in "Help" beside it: a page for every help
// context a screen or dialog gives F1, each page naming the captions its
// screens show, the worked examples recomputed through the program's own
// rules, F1 and the help menu opening the right file in a normal
// installation, and the PDF made by the build with the index's chapters.
#include "app/uMain.h"
#include "tests/app/janelaPrincipalTeste.h"
#include "app/uTelas.h"
#include "components/qxRadio.h"
#include "components/qzDBGrid.h"
#include "data/kvSql.h"
#include "data/uTabelasOficiais.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "foundation/uGlobal.h"
#include "payroll/uApurarFerias.h"
#include "payroll/uCalculoDecimo.h"
#include "payroll/uCalculoFerias.h"
#include "payroll/uCalculoSalario.h"
#include "registry/uContaCorrente.h"
#include "registry/uJornadaTrabalho.h"
#include "registry/uJornadaTrabalho1236.h"
#include "registry/uOcorrenciasCalculo.h"
#include "registry/uRegistrarFeriado.h"
#include "rules/uRegrasFerias.h"
#include "rules/uRegrasINSS.h"
#include "rules/uRegrasIRRF.h"
#include "rules/uRegrasMovimentos.h"
#include "screens/uFormPadrao.h"
#include "screens/uPageControl.h"
#include "taxes/uImportacaoGPS.h"
#include "termination/uAvisoPrevio.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/rules/regrasFixtures.h"
#include "tests/tabulacaoTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

// The manual as the build puts it beside the program; the test programs live
// one folder below it.
QString pastaManual()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../Help/")).absolutePath() +
           QLatin1Char('/');
}

QString leTexto(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text a reader sees on a page, in one line.
QString textoVisivel(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText().replace(QChar(0xA0), QLatin1Char(' ')).simplified();
}

// The pages of the manual that a page links to (other pages of the manual,
// the index left out).
QStringList ligacoes(const QString &html)
{
    QStringList r;
    static const QRegularExpression a(QStringLiteral(R"re(<a\s+href="([^"]+)")re"));
    for (auto it = a.globalMatch(html); it.hasNext();) {
        const QString alvo = it.next().captured(1);
        if (alvo.endsWith(QLatin1String(".html")) && !alvo.contains(QLatin1Char(':')) && alvo != "index.html" &&
            !r.contains(alvo))
            r << alvo;
    }
    return r;
}

// A caption as the user reads it: no mnemonic marker, blanks collapsed,
// without the colon that ends a label.
QString legendaNormalizada(QString t)
{
    t.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0xE000), QLatin1Char('&'));
    if (Qt::mightBeRichText(t))
        t = textoVisivel(t);
    t = t.replace(QChar(0xA0), QLatin1Char(' ')).simplified();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// The captions of the labels, options, group boxes and buttons the screen
// shows now (with `todas`, the hidden ones too).
QStringList legendasVisiveis(QWidget *tela, bool todas = false)
{
    QStringList r;
    auto junta = [&](const QString &texto) {
        const QString t = legendaNormalizada(texto);
        // a value (a number, a date) or a placeholder ("<ÁREA DE MENSAGENS>")
        // is no caption
        static const QRegularExpression letra(QStringLiteral("\\p{L}"));
        if (!t.contains(letra) || (t.startsWith(QLatin1Char('<')) && t.endsWith(QLatin1Char('>'))))
            return;
        // what the program fills in: a file's path, this build's version
        // and copyright
        if (t.startsWith(QLatin1Char('/')) || t.contains(QString::fromUtf8(KV_FILE_VERSION)) ||
            t.contains(QString::fromUtf8(KV_LEGAL_COPYRIGHT)))
            return;
        if (!r.contains(t))
            r << t;
    };
    for (QWidget *w : tela->findChildren<QWidget *>()) {
        if (!todas && !w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            junta(l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            junta(b->text());
        else if (auto *o = qobject_cast<TqxRadio *>(w))
            junta(o->Caption());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            junta(g->title());
    }
    return r;
}

// The captions of every page of the screen's page controls.
QStringList legendasDaTela(QWidget *tela)
{
    QStringList r = legendasVisiveis(tela);
    for (QTabWidget *p : tela->findChildren<QTabWidget *>()) {
        if (!p->isVisible())
            continue;
        const int atual = p->currentIndex();
        for (int i = 0; i < p->count(); ++i) {
            if (!p->isTabVisible(i))
                continue;
            p->setCurrentIndex(i);
            kvtest::ExecutaEventosPostados();
            for (const QString &t : legendasVisiveis(tela))
                if (!r.contains(t))
                    r << t;
        }
        p->setCurrentIndex(atual);
    }
    return r;
}

// The captions a page says its screen has: those in straight quotes inside
// a paragraph or list marked class="caixas", and in the first cell of each
// row of a table marked so (its other cells describe the box). Quotes
// elsewhere on a page (messages, values, menus, other windows) claim nothing.
QStringList legendasCitadas(const QString &html)
{
    QStringList r;
    auto cita = [&](const QString &trecho) {
        static const QRegularExpression aspas(QStringLiteral("\"([^\"]+)\""));
        for (auto it = aspas.globalMatch(textoVisivel(trecho)); it.hasNext();) {
            const QString t = legendaNormalizada(it.next().captured(1));
            if (!t.isEmpty() && !r.contains(t))
                r << t;
        }
    };
    static const QRegularExpression bloco(
        QStringLiteral(R"re(<(p|ul|ol|table) class="caixas">(.*?)</\1>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression primeiraCelula(QStringLiteral(R"re(<tr>\s*<td>(.*?)</td>)re"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bloco.globalMatch(html); it.hasNext();) {
        const auto b = it.next();
        if (b.captured(1) != QLatin1String("table")) {
            cita(b.captured(2));
            continue;
        }
        for (auto c = primeiraCelula.globalMatch(b.captured(2)); c.hasNext();)
            cita(c.next().captured(1));
    }
    return r;
}

// The titles of every column of the screen's data grids, hidden ones too
// (those the grid's column chooser can show).
QStringList colunasDasGrades(QWidget *tela)
{
    QStringList r;
    for (TqzDBGrid *g : tela->findChildren<TqzDBGrid *>()) {
        const QAbstractItemModel *m = g->SourceModel();
        for (int c = 0; m && c < m->columnCount(); ++c) {
            const QString t = legendaNormalizada(m->headerData(c, Qt::Horizontal).toString());
            if (!t.isEmpty() && !r.contains(t))
                r << t;
        }
    }
    return r;
}

// The column titles a page says its screen's list has: those in straight
// quotes inside a paragraph marked class="colunas".
QStringList colunasCitadas(const QString &html)
{
    QStringList r;
    static const QRegularExpression bloco(QStringLiteral(R"re(<p class="colunas">(.*?)</p>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression aspas(QStringLiteral("\"([^\"]+)\""));
    for (auto it = bloco.globalMatch(html); it.hasNext();)
        for (auto a = aspas.globalMatch(textoVisivel(it.next().captured(1))); a.hasNext();) {
            const QString t = legendaNormalizada(a.next().captured(1));
            if (!t.isEmpty() && !r.contains(t))
                r << t;
        }
    return r;
}

class ManualTelas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        banco = std::make_unique<kvtest::BancoTeste>(TMotor::SQLite);
        ASSERT_TRUE(banco->Disponivel());
        banco->dm().EstruturaBaseDados();
        anterior = fdmKelvaran;
        fdmKelvaran = &banco->dm();
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        DefineAbridorArquivos([this](const QString &a) {
            abertos << a;
            return true;
        });
        janela = kvtest::AbreJanelaPrincipal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    }
    void TearDown() override
    {
        kvtest::FechaJanelaPrincipal(janela);
        fdmKelvaran = anterior;
        DefineAbridorArquivos(nullptr);
        DefineRespondedorMensagem({});
        banco.reset();
    }

    // What F1 reaches on each screen and dialog of the program: its help
    // context (10 for none) and the captions it shows, per variant.
    struct TVista
    {
        QString Tela;
        int Contexto = 10;
        QStringList Legendas;
        // every caption the screen has, shown or hidden in this state
        QStringList Todas;
        // the titles of its grids' columns, hidden ones too
        QStringList Colunas;
    };
    QList<TVista> vistas();

    std::unique_ptr<kvtest::BancoTeste> banco;
    TfdmKelvaran *anterior = nullptr;
    std::unique_ptr<TfMain> janela;
    QStringList mensagens, abertos;
};

// The context F1 opens while the screen is in front, as the screen set it
// when it was shown.
int contextoAtual()
{
    return glbContextoAjuda != 0 ? glbContextoAjuda : 10;
}

QList<ManualTelas::TVista> ManualTelas::vistas()
{
    QList<TVista> r;
    // the main window itself
    r.append({QStringLiteral("TfMain"), contextoAtual(), {}, {}});
    // every screen of the registry as its command opens it, each variant of
    // the screens that two commands share; a modal tool is read while it is
    // shown and then dismissed
    for (const TTela &t : Telas()) {
        QList<const TComando *> comandos;
        for (const TComando &c : Comandos())
            if (c.Tipo == TTipoComando::Tela && c.Alvo == t.Classe &&
                (comandos.isEmpty() || !c.Variante.isEmpty()))
                comandos << &c;
        if (comandos.isEmpty()) {
            ADD_FAILURE() << "sem comando: " << t.Classe.toStdString();
            continue;
        }
        for (const TComando *c : comandos) {
            const QString nome = t.Classe + (c->Variante.isEmpty() ? QString() : " " + c->Variante);
            if (t.Abertura == TAbertura::Aba) {
                janela->ExecutaComando(*c);
                auto *tela = kvtest::TelaNaFrente(*janela, t.Classe);
                if (!tela) {
                    ADD_FAILURE() << "não abriu: " << nome.toStdString();
                    continue;
                }
                r.append({nome, contextoAtual(), legendasDaTela(tela), legendasVisiveis(tela, true),
                          colunasDasGrades(tela)});
                kvtest::FechaTela(tela);
            } else {
                bool visto = false;
                QTimer relogio;
                QObject::connect(&relogio, &QTimer::timeout, [&] {
                    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    if (!d || visto)
                        return;
                    visto = true;
                    relogio.stop();
                    r.append({nome, contextoAtual(), legendasDaTela(d), legendasVisiveis(d, true),
                              colunasDasGrades(d)});
                    d->reject();
                });
                relogio.start(5);
                janela->ExecutaComando(*c);
                EXPECT_TRUE(visto) << nome.toStdString();
            }
        }
    }
    // the dialogs with a help context of their own that screens open
    const std::pair<const char *, std::function<QDialog *()>> dialogos[] = {
        {"TfApurarFerias", [this] { return new TfApurarFerias(janela.get(), &banco->dm()); }},
        {"TfImportacaoGPS", [this] { return new TfImportacaoGPS(janela.get(), &banco->dm()); }},
        {"TfRegistrarFeriado", [this] { return new TfRegistrarFeriado(janela.get(), &banco->dm()); }},
        {"TfContaCorrente", [this] { return new TfContaCorrente(janela.get(), &banco->dm()); }},
        {"TfJornadaTrabalho", [this] { return new TfJornadaTrabalho(janela.get(), &banco->dm()); }},
        {"TfJornadaTrabalho1236", [this] { return new TfJornadaTrabalho1236(janela.get(), &banco->dm()); }},
    };
    for (const auto &[nome, cria] : dialogos) {
        std::unique_ptr<QDialog> d(cria());
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get())) << nome;
        kvtest::ExecutaEventosPostados();
        r.append({QString::fromLatin1(nome), contextoAtual(), legendasDaTela(d.get()), legendasVisiveis(d.get(), true)});
        d->hide();
    }
    return r;
}

} // namespace

TEST_F(ManualTelas, CadaContextoTemSuaPaginaComAsLegendasDaTela)
{
    const QString pasta = pastaManual();
    ASSERT_TRUE(QFileInfo(pasta + "index.html").isFile()) << pasta.toStdString();
    QSet<int> contextos;
    const QList<TVista> vs = vistas();
    // a caption found on the screens of several contexts (the register's
    // tool bar, a report's "Parâmetros") is the shared chapter's to explain
    QMap<QString, QSet<int>> contextosDaLegenda;
    for (const TVista &v : vs)
        for (const QString &l : v.Legendas)
            contextosDaLegenda[l].insert(v.Contexto);
    for (const TVista &v : vs) {
        SCOPED_TRACE(v.Tela.toStdString());
        contextos.insert(v.Contexto);
        const QString arquivo = QString::number(v.Contexto) + ".html";
        const QString html = leTexto(pasta + arquivo);
        ASSERT_FALSE(html.isEmpty()) << "sem página: " << arquivo.toStdString();
        // the page and the chapters it leads to; a page that says which boxes
        // its screen has names every box of its own itself
        const QString propria = textoVisivel(html);
        QString ligadas;
        for (const QString &l : ligacoes(html))
            ligadas += QLatin1Char(' ') + textoVisivel(leTexto(pasta + l));
        const bool citaCaixas = !legendasCitadas(html).isEmpty();
        QStringList faltam;
        for (const QString &l : v.Legendas) {
            const bool compartilhada = contextosDaLegenda.value(l).size() >= 5;
            const QString texto = citaCaixas && !compartilhada ? propria : propria + ligadas;
            if (!texto.contains(l, Qt::CaseInsensitive))
                faltam << l;
        }
        EXPECT_TRUE(faltam.isEmpty()) << arquivo.toStdString() << " não cita: \"" << faltam.join("\", \"").toStdString()
                                      << "\"";
    }
    EXPECT_GT(contextos.size(), 80);
    // the other way: every box a page says its screen has is on one of the
    // screens of that context
    QMap<int, QStringList> daTela;
    for (const TVista &v : vs)
        daTela[v.Contexto] << v.Todas;
    int paginasComCaixas = 0;
    for (auto it = daTela.cbegin(); it != daTela.cend(); ++it) {
        const QString arquivo = QString::number(it.key()) + ".html";
        const QStringList citadas = legendasCitadas(leTexto(pasta + arquivo));
        paginasComCaixas += citadas.isEmpty() ? 0 : 1;
        QStringList sobram;
        for (const QString &l : citadas)
            if (!it.value().contains(l, Qt::CaseInsensitive))
                sobram << l;
        EXPECT_TRUE(sobram.isEmpty()) << arquivo.toStdString() << " cita o que a tela não tem: \""
                                      << sobram.join("\", \"").toStdString() << "\"";
    }
    EXPECT_GT(paginasComCaixas, 20);
    // a page that lists its screen's columns names each column the list has,
    // shown or to be shown by the column chooser, and no other
    QMap<int, QStringList> colunasDaTela;
    for (const TVista &v : vs)
        colunasDaTela[v.Contexto] << v.Colunas;
    int paginasComColunas = 0;
    for (auto it = colunasDaTela.cbegin(); it != colunasDaTela.cend(); ++it) {
        const QString arquivo = QString::number(it.key()) + ".html";
        const QStringList citadas = colunasCitadas(leTexto(pasta + arquivo));
        if (citadas.isEmpty())
            continue;
        ++paginasComColunas;
        QStringList sobram, faltam;
        for (const QString &c : citadas)
            if (!it.value().contains(c))
                sobram << c;
        for (const QString &c : it.value())
            if (!citadas.contains(c))
                faltam << c;
        EXPECT_TRUE(sobram.isEmpty()) << arquivo.toStdString() << " cita colunas que a lista não tem: \""
                                      << sobram.join("\", \"").toStdString() << "\"";
        EXPECT_TRUE(faltam.isEmpty()) << arquivo.toStdString() << " não cita as colunas: \""
                                      << faltam.join("\", \"").toStdString() << "\"";
    }
    EXPECT_GE(paginasComColunas, 2);
    // and no numbered page is left over from a context no screen gives
    static const QRegularExpression numerada(QStringLiteral("^(\\d+)\\.html$"));
    for (const QString &f : QDir(pasta).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const auto m = numerada.match(f);
        if (m.hasMatch()) {
            EXPECT_TRUE(contextos.contains(m.captured(1).toInt())) << f.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// The worked examples of the manual. A page marks each example as a block
// <div class="exemplo" data-regra="…"> whose inputs are <span data-e="…">
// and whose results are <span data-r="…">, all in the text the reader sees;
// each one is recomputed here through the program's own rules and engines on
// a database holding the shipped tables.

namespace {

struct TExemplo
{
    QString Pagina, Regra;
    QMap<QString, QString> Entradas, Resultados;
};

// "R$ 1.234,56", "12,00 %", "10" as the text to compare: no currency sign,
// no blanks.
QString valorTexto(QString t)
{
    t = textoVisivel(t);
    t.remove(QStringLiteral("R$"));
    t.remove(QLatin1Char('%'));
    return t.simplified();
}

QList<TExemplo> exemplosDoManual(const QString &pasta)
{
    QList<TExemplo> r;
    static const QRegularExpression bloco(QStringLiteral(R"re(<div class="exemplo" data-regra="([^"]+)">(.*?)</div>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression campo(QStringLiteral(R"re(<span data-([er])="([^"]+)">(.*?)</span>)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QFileInfo &f : QDir(pasta).entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString html = leTexto(f.filePath());
        for (auto it = bloco.globalMatch(html); it.hasNext();) {
            const auto b = it.next();
            TExemplo e;
            e.Pagina = f.fileName();
            e.Regra = b.captured(1);
            for (auto c = campo.globalMatch(b.captured(2)); c.hasNext();) {
                const auto m = c.next();
                (m.captured(1) == "e" ? e.Entradas : e.Resultados).insert(m.captured(2), valorTexto(m.captured(3)));
            }
            r.append(e);
        }
    }
    return r;
}

QString reais(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

double numero(const QString &t)
{
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("valor ilegível no exemplo: ") + t);
    return v;
}

QDate data(const QString &t)
{
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw EKelvaran(QStringLiteral("data ilegível no exemplo: ") + t);
    return d;
}

// "01/2026" as year and month texts.
std::pair<QString, QString> mesAno(const QString &t)
{
    const QStringList p = t.split(QLatin1Char('/'));
    if (p.size() != 2)
        throw EKelvaran(QStringLiteral("mês ilegível no exemplo: ") + t);
    return {QString::number(p[1].toInt()), QString::number(p[0].toInt())};
}

bool sim(const QString &t)
{
    return t.compare(QStringLiteral("sim"), Qt::CaseInsensitive) == 0;
}

class ManualExemplos : public kvtest::TesteTabelasOficiais
{
protected:
    void SetUp() override
    {
        kvtest::TesteTabelasOficiais::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        LeConfiguracoes();
        // the national holidays the program ships, with their municipality
        for (const char *lista : {"tab_capitais.txt", "tab_feriados_fixos.txt"})
            ImportaArquivoInicio(dm(), QString::fromLatin1(lista), kvtest::pastaTabelasOficiais());
        kvtest::Empregador(dm(), 1, QString());
    }

    // A new employee of employer 1 for one example.
    int empregado(const QMap<QString, QString> &e, QDate admissao = QDate(2020, 1, 1))
    {
        if (e.contains("admissao"))
            admissao = data(e["admissao"]);
        const int m = ++prvMatricula;
        kvtest::Insere(dm(), "Empregad",
                       {{"Matricula", m}, {"Codigo", 1}, {"Nome", QStringLiteral("Exemplo %1").arg(m)},
                        {"Dt_Admissao", admissao}, {"Dt_FGTS", admissao}, {"Salario", numero(e.value("salario", "0"))},
                        {"Dep_IR", e.value("dependentes", "0").toInt()},
                        {"Carga_Horaria_Semanal", numero(e.value("carga", "44"))}});
        kvtest::HistoricoSalario(dm(), m, admissao, numero(e.value("salario", "0")));
        return m;
    }

    using TResultados = QMap<QString, QString>;
    TResultados calcula(const TExemplo &ex);

    int prvMatricula = 100;
};

ManualExemplos::TResultados ManualExemplos::calcula(const TExemplo &ex)
{
    const QMap<QString, QString> &e = ex.Entradas;
    TResultados r;
    if (ex.Regra == "salario") {
        const int m = empregado(e);
        // the days of absence the example names
        static const QRegularExpression dia(QStringLiteral("\\d\\d/\\d\\d/\\d{4}"));
        for (auto it = dia.globalMatch(e.value("faltas")); it.hasNext();)
            kvtest::Falta(dm(), m, data(it.next().captured()));
        const auto [ano, mes] = mesAno(e["mes"]);
        TCalculoSalario c(dm(), ano, mes);
        c.Entrada = TCalculoSalario::CarregaEmpregado(dm(), QString::number(m), ano, mes);
        // "Observar piso salarial" as the example says (the engine's default: off)
        c.Opcoes.ObservarPisoSalarial = sim(e.value("piso"));
        c.ApuraDiasSalario();
        c.CalculaSalario();
        r = {{"inss", reais(c.R.INSSEmpregado)}, {"patronal", reais(c.R.INSSEmpregador)}, {"sat", reais(c.R.SAT)},
             {"fgts", reais(c.R.FGTS)},          {"reserva", reais(c.R.IcFGTS)},         {"baseirrf", reais(c.R.BaseIRRF)},
             {"irrf", reais(c.R.ImpostoRenda)},  {"liquido", reais(c.R.ValorLiquido)},  {"gps", reais(c.R.ValorGPS)},
             {"baseinss", reais(c.R.BaseINSSEmpregado)}};
    } else if (ex.Regra == "inss") {
        const auto [ano, mes] = mesAno(e["mes"]);
        const double base = numero(e["base"]);
        auto inss = [&, ano = ano, mes = mes](double b) {
            return CalculaContribuicaoINSSEmpregado(dm(), b, ano, mes, false, true, "BR");
        };
        const TRegINSS total = inss(base);
        r = {{"inss", reais(total.Valor)},
             {"aliquota", reais(total.Aliquota)},
             {"patronal", reais(CalculaContribuicaoINSSEmpregador(dm(), base, ano, mes, false, true, "BR").Valor)}};
        // each band's part: the contribution up to its limit less the one up
        // to the limit below
        TConsultaBanco q = dm().Executa("select Vr_Final from INSS_Faixas where Data = (select max(Data) from INSS_Faixas "
                                   "where Data <= ?) order by Faixa",
                                   {QDate(ano.toInt(), mes.toInt(), 1)});
        double anterior = 0;
        for (int faixa = 1; q.next(); ++faixa) {
            const double limite = NumeroDeValor(q.value(0));
            const double parte =
                base <= anterior ? 0 : inss(std::min(base, limite)).Valor - (anterior > 0 ? inss(anterior).Valor : 0);
            r.insert(QStringLiteral("faixa%1").arg(faixa), reais(Arredonda(parte, 2)));
            anterior = limite;
        }
    } else if (ex.Regra == "irrf") {
        const auto [ano, mes] = mesAno(e["mes"]);
        const double bruto = numero(e["bruto"]), base = bruto - numero(e["inss"]);
        const int dep = e["dependentes"].toInt();
        const double semReducao = 1e12; // a gross above every band of the reduction
        const double tabela = CalculaImpostoRenda(dm(), base, dep, ano, mes, semReducao);
        const double simplificado = CalculaImpostoRendaSimplificado(dm(), bruto, ano, mes, semReducao);
        const double tabelaReduzido = CalculaImpostoRenda(dm(), base, dep, ano, mes, bruto);
        const double simplificadoReduzido = CalculaImpostoRendaSimplificado(dm(), bruto, ano, mes, bruto);
        double irrf = simplificadoReduzido == 0 ? 0 : std::min(tabelaReduzido, simplificadoReduzido);
        if (irrf <= 10)
            irrf = 0;
        r = {{"tabela", reais(tabela)},
             {"simplificado", reais(simplificado)},
             {"reducao", reais(Arredonda(tabela - tabelaReduzido, 2))},
             {"tabelareduzido", reais(tabelaReduzido)},
             {"simplificadoreduzido", reais(simplificadoReduzido)},
             {"irrf", reais(irrf)}};
    } else if (ex.Regra == "decimo") {
        const int m = empregado(e);
        const QString ano = e["ano"];
        const QDate admissao = data(e["admissao"]);
        TCalculoDecimo primeira(dm());
        primeira.Entrada.Ano = ano;
        primeira.Entrada.Mes = "11";
        primeira.Entrada.Parcela = TParcelaDecimo::Primeira;
        EXPECT_TRUE(CarregaEmpregadoDecimo(dm(), QString::number(m),
                                           DataReferenciaSalarioDecimo(ano, "11", TParcelaDecimo::Primeira),
                                           primeira.Entrada));
        EXPECT_TRUE(primeira.ProcessaEmpregado());
        TCalculoDecimo segunda(dm());
        segunda.Entrada.Ano = ano;
        segunda.Entrada.Mes = "12";
        segunda.Entrada.Parcela = TParcelaDecimo::Segunda;
        EXPECT_TRUE(CarregaEmpregadoDecimo(dm(), QString::number(m),
                                           DataReferenciaSalarioDecimo(ano, "12", TParcelaDecimo::Segunda),
                                           segunda.Entrada));
        // "Observar piso salarial" as the example says
        segunda.Entrada.ObservarPisoSalarial = sim(e.value("piso"));
        segunda.CalculaDecimo();
        const TResultadoDecimo &p = primeira.Resultado(), &s = segunda.Resultado();
        const QDate inicioAno(ano.toInt(), 1, 1);
        r = {{"avos", QString::number(CalculaAvosDecimo(dm(), QString::number(m), std::max(admissao, inicioAno),
                                                        QDate(ano.toInt(), 12, 31)))},
             {"primeira", reais(p.PrimeiraParcela)},
             {"fgtsprimeira", reais(p.VrFGTS)},
             {"segunda", reais(s.SegundaParcela)},
             {"inss", reais(s.INSSEmpregado)},
             {"irrf", reais(s.ImpostoRenda)},
             {"liquido", reais(s.ValorLiquido)},
             {"fgtssegunda", reais(s.VrFGTS)},
             {"baseinss", reais(s.BaseCalculoINSS)},
             {"patronal", reais(s.INSSEmpregador)},
             {"sat", reais(s.VrSAT)}};
    } else if (ex.Regra == "ferias") {
        const int m = empregado(e);
        TEntradaFerias en;
        en.Matricula = QString::number(m);
        en.DtAdmissao = data(e["admissao"]);
        en.DtIniFerias = data(e["inicio"]);
        en.Salario = SalarioBaseFerias(dm(), en.Matricula, en.DtIniFerias);
        en.CargaHoraria = 44;
        // the first acquisition period
        en.DtIniAquisic = en.DtAdmissao;
        en.DtFimAquisic = en.DtAdmissao.addYears(1).addDays(-1);
        en.DiasSolicitados = e["dias"].toInt();
        en.QtDependentes = e.value("dependentes", "0").toInt();
        en.AbonoPecuniario = sim(e.value("abono"));
        en.ObservarESocial = true;
        TCalculoFerias c(dm(), en);
        // the box as the screen ticks it once the vacation's end is known
        c.ApuraSaldoFerias();
        c.CalculaDataFimFerias();
        c.Entrada().DobraFerias = DobraFeriasDevida(en.DtFimAquisic, en.DtIniFerias, c.Resultado().DtFimFerias);
        c.CalculaFerias();
        const TResultadoFerias &f = c.Resultado();
        EXPECT_TRUE(f.Calculado) << f.Mensagem.toStdString();
        r = {{"diasabono", QString::number(f.QtDiasAbono)},
             {"fim", f.DtFimFerias.toString("dd/MM/yyyy")},
             {"salarioferias", reais(f.SalarioFerias)},
             {"terco", reais(f.AdicionalFerias)},
             {"abono", reais(f.AbonoPecuniario)},
             {"tercoabono", reais(f.AdicionalAbonoPecuniario)},
             {"dobra", reais(f.VrDobraFerias)},
             {"tercodobra", reais(f.VrTercoDobraFerias)},
             {"inss", reais(f.ContribINSSEmpregado)},
             {"irrf", reais(f.ImpostoRenda)},
             {"liquido", reais(f.ValorLiquido)}};
    } else if (ex.Regra == "aviso") {
        const int m = empregado(e);
        const TDatasAviso a = CalculaDatasAviso(dm(), m, data(e["admissao"]), e["iniciativa"].toUpper(),
                                                e["tipo"].toUpper(), data(e["inicio"]), "0");
        r = {{"tempo", QString::number(a.TempoServico)},
             {"dias", QString::number(a.QtDiasAviso)},
             {"fim", a.DtFim.toString("dd/MM/yyyy")},
             {"pagamento", a.DtPagamento.toString("dd/MM/yyyy")}};
    } else if (ex.Regra == "horaextra" || ex.Regra == "adicional") {
        const int m = empregado(e);
        const auto [ano, mes] = mesAno(e["mes"]);
        const QDate fimMes = QDate(ano.toInt(), mes.toInt(), 1).addMonths(1).addDays(-1);
        const double salarioHora = CalculaSalarioHora(dm(), QString::number(m), DataTexto(fimMes));
        const TDiasMes dias = ContaDiasMes(dm(), m, ano.toInt(), mes.toInt());
        r = {{"salariohora", reais(salarioHora)},
             {"domingos", QString::number(dias.Domingos)},
             {"feriados", QString::number(dias.Feriados)},
             {"diasuteis", QString::number(dias.DiasUteis)}};
        if (ex.Regra == "horaextra") {
            const QString periodo = e["periodo"].startsWith("noturn", Qt::CaseInsensitive) ? "N" : "D";
            const TValoresHoraExtra v =
                CalculaValoresHoraExtra(periodo, numero(e["percentual"]), numero(e.value("noturno", "20")),
                                        numero(e["horas"]), salarioHora, dias, sim(e.value("habitual")));
            r.insert("horasnoturnas", reais(v.QtHorasNoturnas));
            r.insert("valor", reais(v.VrHoras));
            r.insert("dsr", reais(v.VrReflexoDSR));
            r.insert("total", reais(v.VrTotal));
        } else {
            const TValoresAdicional v =
                CalculaValoresAdicional(numero(e["percentual"]), numero(e["horas"]), salarioHora, dias, false);
            r.insert("horasnoturnas", reais(v.QtHorasNoturnas));
            r.insert("valor", reais(v.VrAdicional));
            r.insert("dsr", reais(v.VrReflexoDSR));
            r.insert("total", reais(v.VrTotal));
        }
    } else if (ex.Regra == "licenca") {
        const TDatasLicenca l = CalculaDatasLicenca(data(e["inicio"]), e["prazo"], data(e["parto"]));
        r = {{"fim", l.DtFim.toString("dd/MM/yyyy")}, {"estabilidade", l.DtFimEstabilidade.toString("dd/MM/yyyy")}};
    } else {
        ADD_FAILURE() << "regra desconhecida: " << ex.Regra.toStdString();
    }
    return r;
}

} // namespace

// Every value the program gave for an example, for the message of a mismatch.
static std::string todos(const QMap<QString, QString> &calculado)
{
    QStringList t;
    for (auto it = calculado.cbegin(); it != calculado.cend(); ++it)
        t << it.key() + "=" + it.value();
    return t.join(", ").toStdString();
}

TEST_P(ManualExemplos, CadaExemploConfereComAsRegrasDoPrograma)
{
    const QList<TExemplo> exemplos = exemplosDoManual(pastaManual());
    ASSERT_FALSE(exemplos.isEmpty());
    for (const TExemplo &ex : exemplos) {
        SCOPED_TRACE((ex.Pagina + " " + ex.Regra + " " + QStringList(ex.Entradas.values()).join(" ")).toStdString());
        EXPECT_FALSE(ex.Resultados.isEmpty());
        TResultados calculado;
        try {
            calculado = calcula(ex);
        } catch (const std::exception &erro) {
            ADD_FAILURE() << erro.what();
            continue;
        }
        for (auto it = ex.Resultados.cbegin(); it != ex.Resultados.cend(); ++it) {
            ASSERT_TRUE(calculado.contains(it.key())) << "resultado que o teste não sabe calcular: "
                                                      << it.key().toStdString();
            EXPECT_EQ(it.value(), calculado[it.key()]) << it.key().toStdString() << " " << todos(calculado);
        }
    }
}

KV_INSTANCIA_DOIS_MOTORES(ManualExemplos);

// ---------------------------------------------------------------------------
// F1 and the help menu with the manual installed beside the program.

namespace {
// Copies the manual the build made into the help folder of the test's
// program folder, as an installation has it.
void instalaManual()
{
    const QString origem = pastaManual();
    QDirIterator it(origem, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString destino = glbPastaAjuda + QDir(origem).relativeFilePath(arquivo);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile::copy(arquivo, destino);
    }
}
} // namespace

TEST_F(ManualTelas, F1EOMenuAjudaAbremAPaginaCerta)
{
    instalaManual();
    ASSERT_TRUE(QFileInfo(glbPastaAjuda + "index.html").isFile());
    auto f1 = [this] {
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(alvo ? alvo : janela.get(), Qt::Key_F1);
    };
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));

    // no screen open: the main window's page
    f1();
    // a screen of the table, and the two overtime screens whose number the
    // screen works out itself
    const struct
    {
        const char *item;
        const char *pagina;
    } casos[] = {{"mnuPagSalarios", "200.html"},
                 {"mnuApurarHoraExtra1236", "170.html"},
                 {"mnuApurarHoraExtra", "169.html"},
                 {"mnuPagFerias", "220.html"}};
    QStringList esperado = {glbPastaAjuda + "10.html"};
    for (const auto &c : casos) {
        janela->Acao(c.item)->trigger();
        kvtest::ExecutaEventosPostados();
        f1();
        esperado << glbPastaAjuda + c.pagina;
    }
    // back on an open screen through its tab; the tool button does what F1 does
    janela->MainPageControl->setCurrentIndex(janela->MainPageControl->IndexOfPage("fProcessarSalario"));
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QMdiSubWindow *sw = janela->MainArea->activeSubWindow();
        return sw && sw->widget() && sw->widget()->objectName() == QLatin1String("fProcessarSalario");
    }));
    kvtest::ExecutaEventosPostados();
    janela->Acao("btnManualCHM")->trigger();
    esperado << glbPastaAjuda + "200.html";
    // inside a modal tool with a page of its own, and one without
    for (const auto &[item, pagina] : {std::pair{"mnuBackupRestoreZip", "576.html"},
                                       std::pair{"mnuPreferencias", "10.html"}}) {
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d)
                return;
            t.stop();
            QTest::keyClick(d, Qt::Key_F1);
            d->reject();
        });
        t.start(5);
        janela->Acao(item)->trigger();
        esperado << glbPastaAjuda + pagina;
    }
    // the help menu: the index and the PDF
    janela->Acao("mnuAjudaManualCHM")->trigger();
    janela->Acao("mnuAjudaManualPDF")->trigger();
    esperado << glbPastaAjuda + "index.html" << glbPastaAjuda + "Kelvaran.pdf";

    EXPECT_EQ(abertos, esperado);
    EXPECT_FALSE(mensagens.contains("Arquivo não encontrado!")) << mensagens.join(" | ").toStdString();
    for (const QString &a : abertos)
        EXPECT_TRUE(QFileInfo(a).isFile()) << a.toStdString();

    // a context whose page is missing opens the index
    abertos.clear();
    QFile::remove(glbPastaAjuda + "200.html");
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->Acao("mnuPagSalarios")->trigger();
    kvtest::ExecutaEventosPostados();
    f1();
    EXPECT_EQ(abertos, QStringList{glbPastaAjuda + "index.html"});
}

// ---------------------------------------------------------------------------
// The pages, the index and the PDF as the build leaves them.

TEST(Manual, PaginasLigacoesEFiguras)
{
    const QString pasta = pastaManual();
    const QString indice = leTexto(pasta + "index.html");
    ASSERT_FALSE(indice.isEmpty()) << pasta.toStdString();
    const QStringList doIndice = ligacoes(indice);
    static const QRegularExpression href(QStringLiteral(R"re(href="([^"]*)")re"));
    static const QRegularExpression img(QStringLiteral(R"re(<img\s+src="([^"]+)")re"));
    for (const QFileInfo &f : QDir(pasta).entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        if (f.fileName() == "index.html" || f.fileName() == "Help_Solucionando_Problemas.html")
            continue;
        SCOPED_TRACE(f.fileName().toStdString());
        const QString html = leTexto(f.filePath());
        // every page is in the index, so the PDF holds it too
        EXPECT_TRUE(doIndice.contains(f.fileName()));
        EXPECT_TRUE(html.contains(QLatin1String("<link rel=\"stylesheet\" href=\"estilo.css\">")));
        EXPECT_TRUE(html.contains(QLatin1String("<html lang=\"pt-BR\">")));
        // links lead to files of the manual, never to a fragment, which the
        // desktop's file opener drops
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString alvo = it.next().captured(1);
            EXPECT_FALSE(alvo.contains(QLatin1Char('#'))) << alvo.toStdString();
            if (!alvo.contains(QLatin1Char(':'))) {
                EXPECT_TRUE(QFileInfo(pasta + alvo).isFile()) << alvo.toStdString();
            }
        }
        for (auto it = img.globalMatch(html); it.hasNext();) {
            const QString figura = it.next().captured(1);
            EXPECT_FALSE(QImage(pasta + figura).isNull()) << figura.toStdString();
        }
    }
    for (const QString &p : doIndice)
        EXPECT_TRUE(QFileInfo(pasta + p).isFile()) << p.toStdString();
}

TEST(Manual, PdfFeitoNaCompilacaoTemOsCapitulosDoIndice)
{
    const QString pasta = pastaManual();
    const QString pdf = pasta + "Kelvaran.pdf";
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    EXPECT_GE(QFileInfo(pdf).lastModified(), QFileInfo(pasta + "index.html").lastModified());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // (the ligatures the PDF's font draws, as "fi", read back as letters)
    const QString texto =
        QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
    // every chapter of the index, numbered as there, and every page title
    const QString indice = leTexto(pasta + "index.html");
    static const QRegularExpression h2(QStringLiteral("<h2>(.*?)</h2>"));
    static const QRegularExpression item(QStringLiteral(R"re(<li><a href="[^"]+">(.*?)</a></li>)re"));
    int capitulos = 0;
    for (auto it = h2.globalMatch(indice); it.hasNext();) {
        const QString capitulo = textoVisivel(it.next().captured(1));
        ++capitulos;
        EXPECT_GE(texto.count(capitulo), 2) << capitulo.toStdString(); // in the index and at the chapter
    }
    EXPECT_GT(capitulos, 10);
    for (auto it = item.globalMatch(indice); it.hasNext();) {
        const QString titulo = textoVisivel(it.next().captured(1));
        EXPECT_TRUE(texto.contains(titulo)) << titulo.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The PDF read back as a reader reads it: its objects (the last version of
// each, as an update appended to the file overrides the earlier ones), its
// sheets in order, the text of each sheet, its bookmarks and its links.

namespace {

struct TPdf
{
    QMap<int, QByteArray> Objetos;
    QByteArray Catalogo;
    QList<int> Folhas;  // the page objects, sheet by sheet
    QStringList Textos; // the text of each sheet, in one line
};

QByteArray objetoPdf(const TPdf &pdf, const QByteArray &referencia)
{
    static const QRegularExpression ref(QStringLiteral("^\\s*(\\d+)\\s+0\\s+R"));
    const auto m = ref.match(QString::fromLatin1(referencia));
    return m.hasMatch() ? pdf.Objetos.value(m.captured(1).toInt()) : QByteArray();
}

// The value of /chave in a dictionary: a reference, a number, a text or an array.
QByteArray chavePdf(const QByteArray &dicionario, const char *chave)
{
    const QRegularExpression re(QStringLiteral("/%1\\s*(\\d+\\s+0\\s+R|-?\\d+|<[0-9A-Fa-f]*>|\\[[^\\]]*\\]|\\([^)]*\\))")
                                    .arg(QLatin1String(chave)));
    const auto m = re.match(QString::fromLatin1(dicionario));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// A PDF text string in hex, UTF-16BE with its byte-order mark.
QString textoPdf(const QByteArray &hex)
{
    const QByteArray b = QByteArray::fromHex(hex.mid(1, hex.size() - 2));
    QString r;
    for (qsizetype i = 2; i + 1 < b.size(); i += 2)
        r += QChar(char16_t((uchar(b[i]) << 8) | uchar(b[i + 1])));
    return r;
}

// The sheet (1-based) a /Dest leads to; 0 for none.
int folhaDoDestino(const TPdf &pdf, const QByteArray &destino)
{
    static const QRegularExpression ref(QStringLiteral("\\[\\s*(\\d+)\\s+0\\s+R"));
    const auto m = ref.match(QString::fromLatin1(destino));
    return m.hasMatch() ? int(pdf.Folhas.indexOf(m.captured(1).toInt())) + 1 : 0;
}

TPdf lePdf(const QString &arquivo)
{
    TPdf r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray dados = f.readAll();
    // each "N 0 obj ... endobj" that is a dictionary or an array (a stream's
    // object is neither)
    static const QRegularExpression obj(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\s*"));
    const QString texto = QString::fromLatin1(dados);
    for (auto it = obj.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        const qsizetype fim = texto.indexOf(QLatin1String("endobj"), m.capturedEnd());
        if (fim < 0)
            break;
        const QString corpo = texto.mid(m.capturedEnd(), fim - m.capturedEnd()).trimmed();
        if ((corpo.startsWith(QLatin1String("<<")) || corpo.startsWith(QLatin1Char('['))) &&
            !corpo.contains(QLatin1String("stream")))
            r.Objetos[m.captured(1).toInt()] = corpo.toLatin1(); // the later version wins
    }
    const qsizetype t = dados.lastIndexOf("trailer");
    r.Catalogo = objetoPdf(r, chavePdf(dados.mid(t), "Root"));
    const QByteArray paginas = objetoPdf(r, chavePdf(r.Catalogo, "Pages"));
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(QString::fromLatin1(chavePdf(paginas, "Kids"))); it.hasNext();)
        r.Folhas << it.next().captured(1).toInt();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo, QStringLiteral("-")});
    p.waitForFinished(60000);
    for (const QString &folha : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f')))
        r.Textos << folha.normalized(QString::NormalizationForm_KC).simplified();
    return r;
}

// The links of a sheet.
QList<QByteArray> linksDaFolha(const TPdf &pdf, int folha)
{
    QList<QByteArray> r;
    const QByteArray pagina = pdf.Objetos.value(pdf.Folhas.value(folha - 1));
    const QByteArray anotacoes = objetoPdf(pdf, chavePdf(pagina, "Annots"));
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(QString::fromLatin1(anotacoes)); it.hasNext();) {
        const QByteArray a = pdf.Objetos.value(it.next().captured(1).toInt());
        if (a.contains("/Subtype /Link"))
            r << a;
    }
    return r;
}

} // namespace

TEST(Manual, PdfLevaASuasPropriasFolhas)
{
    const QString pasta = pastaManual();
    const TPdf pdf = lePdf(pasta + "Kelvaran.pdf");
    ASSERT_GT(pdf.Folhas.size(), 20);
    ASSERT_GE(pdf.Textos.size(), pdf.Folhas.size());
    const QString indice = leTexto(pasta + "index.html");

    // the bookmarks: the index's chapters in order, each with its pages,
    // each leading to the sheet that shows its title
    QStringList capitulos;
    static const QRegularExpression h2(QStringLiteral("<h2>(.*?)</h2>"));
    for (auto it = h2.globalMatch(indice); it.hasNext();)
        capitulos << textoVisivel(it.next().captured(1));
    const QByteArray raiz = objetoPdf(pdf, chavePdf(pdf.Catalogo, "Outlines"));
    ASSERT_FALSE(raiz.isEmpty()) << "sem marcadores";
    auto confere = [&](const QByteArray &item, const QString &titulo) {
        const int folha = folhaDoDestino(pdf, chavePdf(item, "Dest"));
        ASSERT_GT(folha, 0) << titulo.toStdString();
        EXPECT_TRUE(pdf.Textos.value(folha - 1).contains(titulo)) << titulo.toStdString() << " na folha " << folha;
    };
    // the index's pages: the entry's text and the title (<h1>) of its page
    QStringList paginas, titulos;
    static const QRegularExpression item(QStringLiteral(R"re(<li><a href="([^"]+)">(.*?)</a></li>)re"));
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (auto it = item.globalMatch(indice); it.hasNext();) {
        const auto m = it.next();
        paginas << textoVisivel(m.captured(2));
        titulos << textoVisivel(h1.match(leTexto(pasta + m.captured(1))).captured(1));
    }
    QStringList vistos, paginasVistas;
    for (QByteArray c = objetoPdf(pdf, chavePdf(raiz, "First")); !c.isEmpty(); c = objetoPdf(pdf, chavePdf(c, "Next"))) {
        const QString titulo = textoPdf(chavePdf(c, "Title"));
        vistos << titulo;
        confere(c, titulo);
        for (QByteArray p = objetoPdf(pdf, chavePdf(c, "First")); !p.isEmpty(); p = objetoPdf(pdf, chavePdf(p, "Next"))) {
            paginasVistas << textoPdf(chavePdf(p, "Title"));
            confere(p, titulos.value(paginasVistas.size() - 1));
            ASSERT_LT(paginasVistas.size(), 1000);
        }
        ASSERT_LT(vistos.size(), 100);
    }
    EXPECT_EQ(vistos, capitulos);
    EXPECT_EQ(paginasVistas, paginas);

    // the index: a link on every entry, each to a sheet of the PDF, the
    // entries' sheets in the order of the index
    const int primeiroCapitulo = folhaDoDestino(pdf, chavePdf(objetoPdf(pdf, chavePdf(raiz, "First")), "Dest"));
    QList<int> doSumario;
    for (int f = 2; f < primeiroCapitulo; ++f)
        for (const QByteArray &l : linksDaFolha(pdf, f)) {
            doSumario << folhaDoDestino(pdf, chavePdf(l, "Dest"));
            EXPECT_GT(doSumario.last(), 0) << l.toStdString();
        }
    EXPECT_EQ(doSumario.size(), capitulos.size() + paginas.size());
    EXPECT_TRUE(std::is_sorted(doSumario.cbegin(), doSumario.cend()));

    // every link between pages of the manual leads to a sheet, none to a file
    int internos = 0;
    for (int f = 1; f <= pdf.Folhas.size(); ++f)
        for (const QByteArray &l : linksDaFolha(pdf, f)) {
            const QByteArray uri = chavePdf(l, "URI");
            EXPECT_FALSE(uri.contains(".html") || uri.contains("capitulo")) << "folha " << f << ": " << uri.toStdString();
            if (uri.isEmpty()) {
                EXPECT_GT(folhaDoDestino(pdf, chavePdf(l, "Dest")), 0) << "folha " << f;
                ++internos;
            }
        }
    EXPECT_GT(internos, doSumario.size() + 100);
}

TEST(Manual, PdfSemFolhaQuaseEmBranco)
{
    // every sheet but the cover and the last is filled at least to a third
    // of its height (the page number at its foot left out)
    const QString pdf = pastaManual() + "Kelvaran.pdf";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                          QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("f"))});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList folhas = QDir(dir.path()).entryList({QStringLiteral("f-*.png")}, QDir::Files, QDir::Name);
    ASSERT_GT(folhas.size(), 20);
    for (int i = 1; i + 1 < folhas.size(); ++i) {
        const QImage img(dir.filePath(folhas.at(i)));
        ASSERT_FALSE(img.isNull());
        const int pe = img.height() * 88 / 100;
        int ultima = 0;
        for (int y = 0; y < pe; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 200) {
                    ultima = y;
                    break;
                }
        EXPECT_GE(ultima, img.height() / 3) << folhas.at(i).toStdString();
    }
}
