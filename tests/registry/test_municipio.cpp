// Municipalities and holidays on both engines: a fixed holiday is stored
// under the year 4000, names are bound (quotes stay as typed), recording a
// day again replaces its row, municipality 0 is protected, and a deleted
// municipality takes its holidays with it, so the next one created under
// the same number starts with none.
#include "tests/data/kvBancoTeste.h"
#include "tests/registry/falhasProvocadas.h"

#include "components/qxDBEdit.h"
#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "registry/uCadastrarMunicipio.h"
#include "registry/uFeriadoGravacao.h"
#include "registry/uRegistrarFeriado.h"
#include "rules/uRegrasFeriados.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

using kvtest::TesteDoisMotores;

namespace {

QStringList mensagens;

class Municipios : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        dm().ComandoExec("delete from Feriado");
        dm().ComandoExec("delete from Municipio");
        for (const auto &[id, nome, uf] : {std::tuple{0, "Brasil", "DF"}, std::tuple{1, "São Paulo", "SP"},
                                           std::tuple{2, "Campinas", "SP"}})
            dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF, Co_IBGE) values (?, ?, ?, '0')",
                             {id, QString::fromUtf8(nome), QString::fromLatin1(uf)});
        mensagens.clear();
        DefineRespondedorMensagem([](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao == mrOk ? mrOk : mrYes;
        });
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        fdmKelvaran = nullptr;
        TesteDoisMotores::TearDown();
    }
    // "municipality year/month/day type name data" of every holiday.
    QStringList feriados()
    {
        QStringList r;
        TConsultaBanco q = dm().Executa("select Id_Municipio, Ano, Mes, Dia, Tipo, Nome, Data from Feriado "
                                   "order by Id_Municipio, Ano, Mes, Dia");
        while (q.next())
            r << QStringLiteral("%1 %2/%3/%4 %5 %6 %7")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                          TextoDeValor(q.value(4)), TextoDeValor(q.value(5)),
                          DataDeValor(q.value(6)).toString("yyyy-MM-dd"));
        return r;
    }
};

TEST_P(Municipios, DialogoDeFeriados)
{
    TfRegistrarFeriado d(nullptr, &dm());
    d.Cabecalho({"1", "São Paulo", "SP", "01000000", "3550308"});
    d.show();
    // a fixed holiday: year 4000, whatever the year box holds
    d.PageControl1->setCurrentWidget(d.tabRegistro);
    d.rbFixoRegistro->setChecked(true);
    d.rbRegistroClick();
    EXPECT_FALSE(d.edAnoRegistro->isEnabled());
    d.edDiaRegistro->setText("20");
    d.edMesRegistro->setText("11");
    d.edNome->setText("Consciência Negra");
    d.btnGravarClick();
    // a movable one with a quote in its name, then the same day again
    d.rbMovelRegistro->setChecked(true);
    d.rbRegistroClick();
    d.edDiaRegistro->setText("25");
    d.edMesRegistro->setText("1");
    d.edAnoRegistro->setText("2024");
    d.edNome->setText("Dia d'Ajuda");
    d.btnGravarClick();
    d.rbMovelRegistro->setChecked(true);
    d.rbRegistroClick();
    d.edDiaRegistro->setText("25");
    d.edMesRegistro->setText("1");
    d.edAnoRegistro->setText("2024");
    d.edRegistroExit();
    EXPECT_EQ(d.edNome->text(), "Dia d'Ajuda") << "the recorded name is looked up";
    d.edNome->setText("Aniversário da cidade");
    d.btnGravarClick();
    EXPECT_EQ(feriados(), (QStringList{"1 2024/1/25 Móvel Aniversário da cidade 2024-01-25",
                                       "1 4000/11/20 Fixo Consciência Negra 4000-11-20"}));
    EXPECT_TRUE(VerificaFeriado(dm(), "1", QDate(2031, 11, 20))) << "a fixed holiday recurs";
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();

    // an impossible date and a missing name are refused, nothing written
    d.rbMovelRegistro->setChecked(true);
    d.rbRegistroClick();
    d.edDiaRegistro->setText("31");
    d.edMesRegistro->setText("2");
    d.edAnoRegistro->setText("2024");
    d.edNome->setText("X");
    EXPECT_THROW(d.btnGravarClick(), EKelvaran);
    d.edNome->clear();
    d.btnGravarClick();
    // named by the box's caption on the screen
    EXPECT_EQ(mensagens, QStringList{"O campo \"Nome do Feriado\" não contém valor válido!"});
    EXPECT_EQ(feriados().size(), 2);

    // the lists, and "Excluir" on each
    d.PageControl1->setCurrentWidget(d.tabConsulta);
    d.rbFixoConsulta->setChecked(true);
    d.rbFixoConsultaClick();
    ASSERT_EQ(d.DSFeriado->rowCount(), 1);
    EXPECT_EQ(d.DSFeriado->item(0, 2)->text(), "Consciência Negra");
    d.rbMovelConsulta->setChecked(true);
    d.rbMovelConsultaClick();
    d.edAnoConsulta->setText("2024");
    ASSERT_EQ(d.DSFeriado->rowCount(), 1);
    EXPECT_EQ(d.DSFeriado->item(0, 0)->text(), "25/01/2024");
    d.btnExcluirClick();
    EXPECT_EQ(d.DSFeriado->rowCount(), 0);
    d.rbFixoConsulta->setChecked(true);
    d.rbFixoConsultaClick();
    d.btnExcluirClick();
    EXPECT_TRUE(feriados().isEmpty());
}

// "Gravar" before "Fixo" or "Móvel" was chosen, typed on the dialog as it
// opens: day, month, year and name take input, the year box is used and the
// holiday is stored with an empty type; then the boxes wait for a type, and
// a second click records nothing.
TEST_P(Municipios, FeriadoSemTipoGravadoComTipoVazio)
{
    TfRegistrarFeriado d(nullptr, &dm());
    d.Cabecalho({"1", "São Paulo", "SP", "01000000", "3550308"});
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTabBar *abas = d.PageControl1->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(d.PageControl1->indexOf(d.tabRegistro)).center());
    ASSERT_EQ(d.PageControl1->currentWidget(), d.tabRegistro);
    EXPECT_FALSE(d.rbFixoRegistro->isChecked());
    EXPECT_FALSE(d.rbMovelRegistro->isChecked());
    for (TqxEdit *e : {d.edDiaRegistro, d.edMesRegistro, d.edAnoRegistro, d.edNome})
        EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();

    QTest::mouseClick(d.edDiaRegistro, Qt::LeftButton);
    ASSERT_TRUE(d.edDiaRegistro->hasFocus());
    QTest::keyClick(d.edDiaRegistro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.edDiaRegistro, "7");
    // Tab goes on through month, year and name, each taking what is typed
    const struct
    {
        TqxEdit *caixa;
        const char *texto;
    } seguintes[] = {{d.edMesRegistro, "9"}, {d.edAnoRegistro, "2025"}, {d.edNome, "Feriado sem tipo"}};
    for (const auto &s : seguintes) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), s.caixa) << s.texto;
        QTest::keyClicks(s.caixa, QString::fromUtf8(s.texto));
    }
    QTest::mouseClick(d.btnGravar, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
    EXPECT_EQ(feriados(), QStringList{"1 2025/9/7  Feriado sem tipo 2025-09-07"});
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Feriado where Tipo is null"), "1");
    for (TqxEdit *e : {d.edDiaRegistro, d.edMesRegistro, d.edAnoRegistro, d.edNome})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();

    // a second click stores nothing
    QTest::mouseClick(d.btnGravar, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
    EXPECT_EQ(feriados().size(), 1);

    // a type chosen afterwards opens the boxes again; "Fixo" takes the year 4000
    QTest::mouseClick(d.rbFixoRegistro, Qt::LeftButton);
    EXPECT_TRUE(d.edDiaRegistro->isEnabled());
    EXPECT_FALSE(d.edAnoRegistro->isEnabled());
    EXPECT_TRUE(d.edDiaRegistro->hasFocus());
    QTest::keyClick(d.edDiaRegistro, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.edDiaRegistro, "7");
    QTest::keyClick(d.edDiaRegistro, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.edMesRegistro);
    QTest::keyClicks(d.edMesRegistro, "9");
    QTest::keyClick(d.edMesRegistro, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.edNome);
    QTest::keyClicks(d.edNome, "Sete de Setembro");
    // clicked twice: the second click does not store the day again under
    // the year box's year
    QTest::mouseClick(d.btnGravar, Qt::LeftButton);
    QTest::mouseClick(d.btnGravar, Qt::LeftButton);
    EXPECT_EQ(feriados(), (QStringList{"1 2025/9/7  Feriado sem tipo 2025-09-07",
                                       "1 4000/9/7 Fixo Sete de Setembro 4000-09-07"}));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
}

// A movable holiday's year is one of the year box's range, 2000 to 9999,
// typed as the user types it: "920" and "1999" are refused on "Gravar" with
// the box named and the focus on it, nothing stored (920 was stored).
TEST_P(Municipios, FeriadoMovelSoNosAnosDaCaixa)
{
    TfRegistrarFeriado d(nullptr, &dm());
    d.Cabecalho({"1", "São Paulo", "SP", "01000000", "3550308"});
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.PageControl1->setCurrentWidget(d.tabRegistro);
    const struct
    {
        const char *ano;
        bool aceito;
    } casos[] = {{"920", false}, {"1999", false}, {"2000", true}, {"9999", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        mensagens.clear();
        QTest::mouseClick(d.rbMovelRegistro, Qt::LeftButton, {}, QPoint(6, d.rbMovelRegistro->height() / 2));
        ASSERT_TRUE(d.edDiaRegistro->hasFocus());
        for (const auto &[caixa, texto] : {std::pair{d.edDiaRegistro, "7"}, std::pair{d.edMesRegistro, "9"},
                                           std::pair{d.edAnoRegistro, c.ano}}) {
            ASSERT_EQ(QApplication::focusWidget(), caixa);
            caixa->selectAll();
            QTest::keyClicks(caixa, QString::fromLatin1(texto));
            QTest::keyClick(caixa, Qt::Key_Tab);
        }
        QTest::keyClicks(d.edNome, "Feriado");
        QTest::mouseClick(d.btnGravar, Qt::LeftButton);
        const QString gravados = dm().ComandoSelect("select count(*) from Feriado where Ano = ?", {QString::fromLatin1(c.ano).toInt()});
        if (c.aceito) {
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
            EXPECT_EQ(gravados, "1");
            continue;
        }
        EXPECT_EQ(mensagens, QStringList{"O campo \"Ano\" não contém valor válido!"});
        EXPECT_EQ(QApplication::focusWidget(), d.edAnoRegistro);
        EXPECT_EQ(gravados, "0");
    }
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Feriado"), "2");
}

TEST_P(Municipios, ExclusaoLevaOsFeriados)
{
    fdmKelvaran = &dm();
    GravaFeriado(dm(), 2, "Fixo", ANO_FERIADO_FIXO, 12, 8, "Nossa Senhora da Conceição");
    GravaFeriado(dm(), 1, "Fixo", ANO_FERIADO_FIXO, 1, 25, "Aniversário");
    auto tela = std::make_unique<TfCadastrarMunicipio>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->FormActivate();
    TEditBuffer *ds = tela->DataSet();
    ASSERT_EQ(ds->RecordCount(), 3);

    // municipality 0 is protected
    ASSERT_TRUE(ds->Locate("Id_Municipio", 0));
    tela->btnChangeClick();
    EXPECT_FALSE(tela->btnExcludeClick());
    EXPECT_EQ(mensagens, (QStringList{"Município 0 não pode ser alterado!", "Município 0 não pode ser excluído!"}));

    // the highest municipality deleted: its holidays go with it
    ASSERT_TRUE(ds->Locate("Id_Municipio", 2));
    EXPECT_TRUE(tela->btnExcludeClick());
    EXPECT_EQ(mensagens.last(), "Eliminar o registro?");
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Municipio where Id_Municipio = 2"), 0);
    EXPECT_EQ(feriados(), QStringList{"1 4000/1/25 Fixo Aniversário 4000-01-25"});

    // a new municipality takes number 2 and has no holidays
    tela->btnIncludeClick();
    ds->SetFieldValue("Nome", "Santos");
    ds->SetFieldValue("UF", "SP");
    ds->SetFieldValue("Co_IBGE", "3548500");
    tela->edNome->LoadField();
    tela->edCoIBGE->LoadField();
    tela->edUF->LoadField();
    EXPECT_TRUE(tela->btnSaveClick()) << mensagens.join("|").toStdString();
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 2"), "Santos");
    EXPECT_FALSE(VerificaFeriado(dm(), "2", QDate(2024, 12, 8)));
    EXPECT_EQ(ConsultaFeriadosFixos(dm(), 2).size(), 0);

    // a deletion that fails keeps the municipality and its holidays
    kvtest::FalhaProvocada(dm(), "FALHA_FER", "Feriado", "DELETE", "1 = 1");
    ASSERT_TRUE(ds->Locate("Id_Municipio", 1));
    mensagens.clear();
    EXPECT_FALSE(tela->btnExcludeClick());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Municipio where Id_Municipio = 1"), 1);
    EXPECT_EQ(feriados().size(), 1);
    tela->close();
}

// The holidays of "0 Brasil" as the user checks them: the lists show every
// holiday the rules count, 20/11 from 2024 in any year (2027 and 2035 past
// the years the shipped list holds) and Good Friday, stored or not, and
// such a holiday cannot be deleted (the rules would count it all the same).
TEST_P(Municipios, FeriadosNacionaisListadosEmTodoAno)
{
    // as the shipped list leaves it: 20/11 stored for 2024 to 2026 only
    for (int ano : {2024, 2025, 2026})
        GravaFeriado(dm(), 0, QString::fromUtf8("Móvel"), ano, 11, 20,
                     QString::fromUtf8("Dia Nacional de Zumbi e da Consciência Negra"));
    GravaFeriado(dm(), 0, "Fixo", ANO_FERIADO_FIXO, 12, 25, "Natal");
    TfRegistrarFeriado d(nullptr, &dm());
    d.Cabecalho({"0", "Brasil", "DF", "", "0"});
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // the fixed list: the eight of every year, the stored one once
    QStringList fixos;
    for (int i = 0; i < d.DSFeriado->rowCount(); ++i)
        fixos << d.DSFeriado->item(i, 1)->text() + "/" + d.DSFeriado->item(i, 0)->text();
    EXPECT_EQ(fixos, (QStringList{"1/1", "21/4", "1/5", "7/9", "12/10", "2/11", "15/11", "25/12"}));

    QTest::mouseClick(d.rbMovelConsulta, Qt::LeftButton);
    ASSERT_TRUE(d.edAnoConsulta->hasFocus());
    const struct
    {
        const char *ano;
        QStringList datas;
    } casos[] = {
        {"2023", {"07/04/2023"}},
        {"2026", {"03/04/2026", "20/11/2026"}},
        {"2027", {"26/03/2027", "20/11/2027"}},
        {"2035", {"23/03/2035", "20/11/2035"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ano);
        d.edAnoConsulta->selectAll();
        QTest::keyClicks(d.edAnoConsulta, QString::fromLatin1(c.ano));
        QStringList datas;
        for (int i = 0; i < d.DSFeriado->rowCount(); ++i) {
            datas << d.DSFeriado->item(i, 0)->text();
            const QDate dia = QDate::fromString(datas.last(), "dd/MM/yyyy");
            // what the list shows is what the rules count
            EXPECT_TRUE(EhFeriadoEmpregador(dm(), "0", dia)) << datas.last().toStdString();
            EXPECT_TRUE(EhFeriadoEmpregador(dm(), "3550308", dia)) << datas.last().toStdString();
        }
        EXPECT_EQ(datas, c.datas);
    }
    ASSERT_EQ(d.DSFeriado->item(1, 1)->text(), QString::fromUtf8("Dia Nacional de Zumbi e da Consciência Negra"));
    EXPECT_EQ(d.DSFeriado->item(0, 1)->text(), QString::fromUtf8("Sexta-Feira da Paixão"));

    // a holiday of the law stays: deleting it is refused with a message
    // that says what it is (Good Friday is declared by each municipality)
    const struct
    {
        int linha;
        const char *mensagem;
    } recusas[] = {
        {1, "Feriado nacional: não pode ser excluído!"},
        {0, "Sexta-Feira da Paixão: feriado religioso declarado por lei municipal (Lei 9.093/1995, art. 2º), "
            "que o programa conta em todos os municípios: não pode ser excluído!"},
    };
    for (const auto &r : recusas) {
        d.grdFeriados->setCurrentIndex(d.DSFeriado->index(r.linha, 0));
        mensagens.clear();
        QTest::mouseClick(d.btnExcluir, Qt::LeftButton);
        EXPECT_EQ(mensagens.value(mensagens.size() - 1), QString::fromUtf8(r.mensagem))
            << mensagens.join("|").toStdString();
        EXPECT_EQ(d.DSFeriado->rowCount(), 2);
    }
    EXPECT_THROW(ExcluiFeriadoMovel(dm(), 0, QDate(2025, 11, 20)), EKelvaran);
    EXPECT_THROW(ExcluiFeriadoFixo(dm(), 0, 12, 25), EKelvaran);
    EXPECT_EQ(feriados().size(), 4);
    // a municipality's own holiday on such a day is its own to delete
    GravaFeriado(dm(), 1, QString::fromUtf8("Móvel"), 2027, 11, 20, "Feriado municipal");
    ExcluiFeriadoMovel(dm(), 1, QDate(2027, 11, 20));
    EXPECT_EQ(feriados().size(), 4);
}

KV_INSTANCIA_DOIS_MOTORES(Municipios);

} // namespace
