// The register screen base and its list tab on a small database: searches
// with bound values, sorting, hidden columns kept, saving with database
// errors, and the question about pending changes when closing.
#include "tests/data/kvBancoTeste.h"

#include "components/qxEdit.h"
#include "components/qzDBGrid.h"
#include "data/kvEditBuffer.h"
#include "data/kvSql.h"
#include "components/qxDBEdit.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "screens/uPadraoCadastro.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using kvtest::TesteDoisMotores;

namespace {
QStringList mensagens;
int resposta = mrYes;
void registraMensagens()
{
    mensagens.clear();
    resposta = mrYes;
    DefineRespondedorMensagem([](TTipoMensagem tipo, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return tipo == TTipoMensagem::mtConfirmation ? resposta : padrao;
    });
}

// A register screen as the program's screens are written.
class TfTesteCadastro : public TfPadraoCadastro
{
public:
    TfTesteCadastro(TfdmKelvaran &dm, TEditBuffer *ds, const QString &select, const QString &where)
    {
        setObjectName(QStringLiteral("fTesteCadastro"));
        DBObject = &dm;
        SetDataSet(ds);
        SelectText() = select;
        WhereText() = where;
        StartWhereText() = where;
    }
    void FormCreate() override
    {
        TfPadraoCadastro::FormCreate();
        setWindowTitle(QStringLiteral("Cadastro de Teste"));
    }
};

// Types the text into the search box and presses Enter.
void pesquisa(TfPadraoCadastro &tela, const QString &texto)
{
    tela.Lista->edSearch->setText(texto);
    QTest::keyClick(tela.Lista->edSearch, Qt::Key_Return);
}

void pesquisaNaColuna(TfPadraoCadastro &tela, const QString &campo, const QString &texto)
{
    TqzColumns &cols = tela.Lista->DBGrid->Columns();
    for (int i = 0; i < cols.Count(); ++i)
        if (cols[i]->FieldName().compare(campo, Qt::CaseInsensitive) == 0)
            tela.Lista->DBGridTitleClick(i);
    pesquisa(tela, texto);
}
} // namespace

class TelaCadastro : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        registraMensagens();
        QString status;
        dm().CriaTabela(QStringLiteral("Municipio"), status);
        const bool lite = motor() == TMotor::SQLite;
        dm().ComandoExec(QStringLiteral("create table TesteLista (Id integer not null primary key, Nome %1, "
                                        "Valor double precision, Data %2)")
                             .arg(lite ? "text" : "varchar(40)", lite ? "text" : "date"));
        const QList<QVariantList> linhas = {{1, "São Paulo", "SP"}, {2, "Santos", "SP"}, {3, "Curitiba", "PR"}};
        for (const QVariantList &l : linhas)
            dm().ComandoExec("insert into Municipio (Id_Municipio, Nome, UF) values (?, ?, ?)", l);
        dm().ComandoExec("insert into TesteLista (Id, Nome, Valor, Data) values (?, ?, ?, ?)",
                         {1, "Ana", 1.5, QDate(2024, 12, 25)});
        dm().ComandoExec("insert into TesteLista (Id, Nome, Valor, Data) values (?, ?, ?, ?)",
                         {2, "Bruno", 2.75, QDate(2025, 1, 10)});
        municipio = std::make_unique<TEditBuffer>(&dm(), "Municipio", "Municipio",
                                                  "select Id_Municipio, Nome, UF from Municipio",
                                                  QStringList{"Id_Municipio"});
        lista = std::make_unique<TEditBuffer>(&dm(), "TesteLista", "TesteLista", "select * from TesteLista",
                                              QStringList{"Id"});
        lista->SetTipoCampo("Id", TTipoColuna::Long);
        lista->SetTipoCampo("Nome", TTipoColuna::Alpha);
        lista->SetTipoCampo("Valor", TTipoColuna::Number);
        lista->SetTipoCampo("Data", TTipoColuna::Date);
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        municipio.reset();
        lista.reset();
        TesteDoisMotores::TearDown();
    }
    std::unique_ptr<TfTesteCadastro> telaMunicipio()
    {
        auto t = std::make_unique<TfTesteCadastro>(dm(), municipio.get(),
                                                   " select Id_Municipio, Nome, UF from Municipio ",
                                                   " where Id_Municipio is not null ");
        t->show();
        t->ExecuteQuery();
        return t;
    }
    std::unique_ptr<TEditBuffer> municipio, lista;
};

TEST_P(TelaCadastro, TextoDigitadoNuncaEntraNoSql)
{
    auto tela = telaMunicipio();
    ASSERT_EQ(municipio->RecordCount(), 3);
    for (const QString &texto : {QStringLiteral("'"), QStringLiteral("' or 1=1 --"), QStringLiteral("=' or '1'='1"),
                                 QStringLiteral("\" or 1=1 --"), QStringLiteral("%'); drop table Municipio; --")}) {
        tela->Lista->btnRefreshClick();
        pesquisaNaColuna(*tela, "Nome", texto);
        EXPECT_EQ(municipio->RecordCount(), 0) << texto.toStdString();
        EXPECT_EQ(tela->Lista->edSearch->text(), texto.trimmed()) << "the search ran, it did not fail";
        // and said it found nothing, naming what it looked for
        ASSERT_FALSE(mensagens.isEmpty());
        EXPECT_EQ(mensagens.takeLast(), QStringLiteral("Nenhum registro encontrado com \"%1\" em \"Nome\". Apague o "
                                                       "texto da pesquisa e tecle Enter para ver todos os registros.")
                                            .arg(texto.trimmed()));
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    // the table is intact and an ordinary search still works
    tela->Lista->btnRefreshClick();
    pesquisaNaColuna(*tela, "Nome", "sAN");
    EXPECT_EQ(municipio->RecordCount(), 1);
    EXPECT_EQ(municipio->AsString("Nome"), "Santos");
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Municipio"), "3");
}

TEST_P(TelaCadastro, CondicoesPorTipoDeColunaComValoresLigados)
{
    TfTesteCadastro tela(dm(), lista.get(), " select * from TesteLista ", "");
    tela.show();
    tela.ExecuteQuery();
    ASSERT_EQ(lista->RecordCount(), 2);
    struct Caso
    {
        const char *campo, *texto;
        const char *condicao;
        QVariant valor;
        int linhas;
    } casos[] = {
        {"Nome", "an", "upper(Nome) like ? escape '\\'", "%AN%", 1},
        // the wildcards typed are characters to look for
        {"Nome", "a%_", "upper(Nome) like ? escape '\\'", "%A\\%\\_%", 0},
        {"Nome", "= bruno", "upper(Nome) = ?", "BRUNO", 1},
        {"Valor", ">=1,6", "Valor >= ?", 1.6, 1},
        {"Id", "2", "Id = ?", qlonglong(2), 1},
        {"Data", "25/12/2024", "Data = ?", QDate(2024, 12, 25), 1},
        {"Data", ">= 01/01/2025", "Data >= ?", QDate(2025, 1, 1), 1},
        // a text in a column of numbers: no row holds it
        {"Id", "bruno", "1 = 0", QVariant(), 0},
        {"Valor", "> 1e999", "1 = 0", QVariant(), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        tela.Lista->btnRefreshClick();
        pesquisaNaColuna(tela, c.campo, c.texto);
        EXPECT_EQ(tela.WhereText().toLower(), (QStringLiteral(" where ") + c.condicao).toLower());
        ASSERT_EQ(tela.Lista->WhereParams.size(), c.valor.isValid() ? 1 : 0);
        if (c.valor.isValid()) {
            EXPECT_EQ(tela.Lista->WhereParams.at(0), c.valor);
        }
        EXPECT_EQ(lista->RecordCount(), c.linhas);
    }
    // each search runs over the whole list, not inside the rows of the one
    // before: "> 2" in "Valor" finds Bruno (2,75), then "a" in "Nome" finds
    // Ana (inside Bruno's row it found nothing); the same search twice is
    // one condition
    tela.Lista->btnRefreshClick();
    pesquisaNaColuna(tela, "Valor", ">2");
    pesquisaNaColuna(tela, "Valor", ">2");
    EXPECT_EQ(tela.WhereText().toLower(), " where valor > ?");
    EXPECT_EQ(lista->RecordCount(), 1);
    pesquisaNaColuna(tela, "Nome", "a");
    EXPECT_EQ(tela.WhereText().toLower(), " where upper(nome) like ? escape '\\'");
    ASSERT_EQ(lista->RecordCount(), 1);
    EXPECT_EQ(lista->AsString("Nome"), "Ana");
    // after one that found nothing too
    pesquisaNaColuna(tela, "Nome", "zzz");
    EXPECT_EQ(lista->RecordCount(), 0);
    pesquisaNaColuna(tela, "Nome", "bru");
    EXPECT_EQ(lista->RecordCount(), 1);
    EXPECT_EQ(tela.Lista->StartWhereText, "");
    // a text that is not a date is refused with a message and changes nothing
    mensagens.clear();
    tela.Lista->btnRefreshClick();
    pesquisaNaColuna(tela, "Data", "31/02/2024");
    EXPECT_EQ(tela.WhereText(), "");
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens.at(0).contains("31/02/2024"));
}

TEST_P(TelaCadastro, MinimoDeCaracteresEPrefixoPelaTag)
{
    lista->SetTag("Nome", 6903);
    TfTesteCadastro tela(dm(), lista.get(), " select E.* from TesteLista E ", "");
    tela.show();
    tela.ExecuteQuery();
    pesquisaNaColuna(tela, "Nome", "an");
    EXPECT_EQ(mensagens, QStringList{"Digite no mínimo 3 caracteres!"});
    EXPECT_EQ(lista->RecordCount(), 2);
    pesquisaNaColuna(tela, "Nome", "bru");
    EXPECT_EQ(tela.WhereText().toLower(), " where upper(e.nome) like ? escape '\\'");
    EXPECT_EQ(lista->RecordCount(), 1);
}

TEST_P(TelaCadastro, CondicaoRecusadaVoltaAoInicioUmaVezSo)
{
    auto tela = telaMunicipio();
    // a where part the database refuses: the list goes back to the start part
    tela->WhereText() = " where Nao_Existe = 1 ";
    tela->Lista->edSearch->setText("x");
    tela->ExecuteQuery();
    EXPECT_EQ(tela->WhereText(), tela->StartWhereText());
    EXPECT_EQ(tela->Lista->edSearch->text(), "");
    EXPECT_EQ(municipio->RecordCount(), 3);
    EXPECT_TRUE(mensagens.isEmpty());
    // the start part itself refused: one retry, then the error is shown
    tela->StartWhereText() = " where Outra_Coluna = 2 ";
    tela->WhereText() = " where Nao_Existe = 1 ";
    tela->ExecuteQuery();
    EXPECT_EQ(mensagens.size(), 1);
}

TEST_P(TelaCadastro, ChaveDuplicadaMostraMensagemEFicaEmEdicao)
{
    auto tela = telaMunicipio();
    tela->btnInclude->click();
    EXPECT_EQ(tela->SystemMessage(), "Inclusão em andamento...");
    EXPECT_FALSE(tela->btnInclude->isEnabled());
    municipio->SetFieldValue("Id_Municipio", 2);
    municipio->SetFieldValue("Nome", "Repetido");
    EXPECT_FALSE(tela->btnSaveClick());
    EXPECT_EQ(mensagens, QStringList{"Registro duplicado!"});
    EXPECT_TRUE(tela->btnSave->isEnabled());
    EXPECT_TRUE(tela->btnCancel->isEnabled());
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Municipio"), "3");
    // what was typed is still there to be corrected, and saves once corrected
    EXPECT_EQ(municipio->State(), TDataSetState::dsEdit);
    EXPECT_EQ(municipio->AsString("Nome"), "Repetido");
    municipio->SetFieldValue("Id_Municipio", 8);
    EXPECT_TRUE(tela->btnSaveClick());
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 8"), "Repetido");

    // a failed save then cancelled leaves nothing pending
    tela->btnInclude->click();
    municipio->SetFieldValue("Id_Municipio", 2);
    municipio->SetFieldValue("Nome", "Outro");
    EXPECT_FALSE(tela->btnSaveClick());
    tela->btnCancel->click();
    EXPECT_FALSE(municipio->UpdatesPending());
    EXPECT_TRUE(tela->btnInclude->isEnabled());
    EXPECT_EQ(dm().ComandoSelect("select count(*) from Municipio"), "4");

    // a new key saves and the screen goes back to navigating
    tela->btnInclude->click();
    municipio->SetFieldValue("Id_Municipio", 9);
    municipio->SetFieldValue("Nome", "Novo");
    EXPECT_TRUE(tela->btnSaveClick());
    EXPECT_TRUE(tela->btnInclude->isEnabled());
    EXPECT_EQ(dm().ComandoSelect("select Nome from Municipio where Id_Municipio = 9"), "Novo");
}

TEST_P(TelaCadastro, FecharPerguntaPelasAtualizacoesPendentes)
{
    for (int r : {mrNo, mrYes}) {
        SCOPED_TRACE(r);
        auto tela = telaMunicipio();
        resposta = r;
        mensagens.clear();
        municipio->Append();
        municipio->SetFieldValue("Id_Municipio", 20 + r);
        municipio->SetFieldValue("Nome", "Pendente");
        municipio->Post();
        tela->close();
        EXPECT_EQ(mensagens, QStringList{"Confirmar atualizações pendentes?"});
        EXPECT_EQ(dm().ComandoSelect("select count(*) from Municipio where Id_Municipio = ?", {20 + r}),
                  r == mrYes ? "1" : "0");
    }
    // the pending changes cannot be written: the screen stays open with them
    auto tela = telaMunicipio();
    resposta = mrYes;
    mensagens.clear();
    municipio->Append();
    municipio->SetFieldValue("Id_Municipio", 1);
    municipio->SetFieldValue("Nome", "Repetido");
    municipio->Post();
    EXPECT_FALSE(tela->close());
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(mensagens, (QStringList{"Confirmar atualizações pendentes?", "Registro duplicado!"}));
    EXPECT_TRUE(municipio->UpdatesPending());
    resposta = mrNo;
    EXPECT_TRUE(tela->close());
}

TEST_P(TelaCadastro, ColunasOcultasVoltamAoAbrirDeNovo)
{
    {
        auto tela = telaMunicipio();
        tela->Lista->DBGridTitleClick(1); // Nome
        EXPECT_EQ(tela->Lista->lbField->text(), "Nome");
        tela->Lista->EscondeColunaPesquisa();
        EXPECT_FALSE(tela->Lista->DBGrid->Columns()[1]->Visible());
        EXPECT_EQ(tela->Lista->ComboBox->count(), 1);
        EXPECT_EQ(tela->Lista->FieldIndex, 0);
        tela->close();
    }
    auto tela = telaMunicipio();
    EXPECT_FALSE(tela->Lista->DBGrid->Columns()[1]->Visible());
    tela->Lista->ComboBox->setCurrentIndex(0);
    tela->Lista->MostraColunaOculta();
    EXPECT_TRUE(tela->Lista->DBGrid->Columns()[1]->Visible());
    EXPECT_EQ(tela->Lista->ComboBox->count(), 0);
    EXPECT_EQ(tela->Lista->ComboBox->currentText(), "");
}

// Drops one control of the list tab onto another, as a drag gesture ends
// (the toolkit delivers no drop without a drag in progress).
void solta(QWidget *alvo, const QString &origem)
{
    for (QWidget *w = alvo; w; w = w->parentWidget())
        if (auto *l = qobject_cast<TListaAba *>(w)) {
            l->Solta(origem, alvo);
            return;
        }
}

TEST(ErroBanco, MensagemPorTipoDeErro)
{
    registraMensagens();
    using T = EBancoDados::TTipo;
    const struct
    {
        T tipo;
        const char *codigo, *mensagem;
    } casos[] = {
        {T::Duplicado, "2067", "Registro duplicado!"},
        {T::Integridade, "787", "Integridade referencial violada!"},
        {T::Outro, "5", "Ocorreu o erro 5"},
    };
    for (const auto &c : casos) {
        mensagens.clear();
        TfPadraoCadastro::ShowDatabaseError(EBancoDados(c.tipo, c.codigo, "texto do motor", "comando"));
        EXPECT_EQ(mensagens, QStringList{c.mensagem});
    }
    DefineRespondedorMensagem({});
}

TEST_P(TelaCadastro, ArrastarEscondeEMostraColunas)
{
    auto tela = telaMunicipio();
    TListaAba &l = *tela->Lista;
    l.DBGridTitleClick(2); // UF
    solta(l.ComboBox, "lbField");
    solta(l.ComboBox, "lbField"); // now the first column
    EXPECT_FALSE(l.DBGrid->Columns()[2]->Visible());
    EXPECT_FALSE(l.DBGrid->Columns()[0]->Visible());
    EXPECT_EQ(l.ComboBox->count(), 2);
    EXPECT_EQ(l.FieldName, "Nome");
    solta(l.DBGrid->viewport(), "lblHiddenColumns");
    EXPECT_TRUE(l.DBGrid->Columns()[0]->Visible());
    EXPECT_TRUE(l.DBGrid->Columns()[2]->Visible());
    EXPECT_EQ(l.ComboBox->count(), 0);
    // the search box onto the grid searches and sorts by the search column
    l.DBGridTitleClick(1);
    l.edSearch->setText("s");
    solta(l.DBGrid->viewport(), "edSearch");
    EXPECT_EQ(municipio->RecordCount(), 2);
    EXPECT_EQ(municipio->AsString("Nome"), "Santos");
}

TEST_P(TelaCadastro, OrdenarENavegar)
{
    auto tela = telaMunicipio();
    tela->Lista->DBGridTitleClick(1);
    tela->btnDescending->click();
    EXPECT_EQ(tela->LastOrderBy(), " order by Nome desc ");
    EXPECT_EQ(municipio->AsString("Nome"), "São Paulo");
    tela->btnLast->click();
    EXPECT_EQ(municipio->AsString("Nome"), "Curitiba");
    EXPECT_FALSE(tela->btnLast->isEnabled());
    EXPECT_TRUE(tela->btnFirst->isEnabled());
    // "Cancelar" after "Incluir" goes back to the record that was current
    tela->btnInclude->click();
    EXPECT_FALSE(tela->Paginas->isTabVisible(0));
    tela->btnCancel->click();
    EXPECT_TRUE(tela->Paginas->isTabVisible(0));
    EXPECT_EQ(municipio->AsString("Nome"), "Curitiba");
    // Esc while browsing closes; while editing it does not
    tela->btnChange->click();
    QTest::keyClick(tela.get(), Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->LastKey, 27);
    tela->btnCancel->click();
    QTest::keyClick(tela.get(), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
}

TEST_P(TelaCadastro, ValidacaoPelaTagDosControles)
{
    TfTesteCadastro tela(dm(), lista.get(), " select * from TesteLista ", "");
    tela.show();
    tela.ExecuteQuery();
    struct Caso
    {
        int tag;
        bool combo;
        QString texto, hint;
        QString mensagem; // empty: passes
    } casos[] = {
        {-4, true, "casada", "Estado Civil;OBRIGATÓRIO", ""},
        {-4, true, "noiva", "Estado Civil;OBRIGATÓRIO", "O campo \"Estado Civil\" não contém valor válido!"},
        {-4, true, "", "Estado Civil", ""},
        {-5, true, "", "Tipo;OBRIGATÓRIO", "O campo \"Tipo\" não contém valor válido!"},
        {-6, true, "feminino", "Sexo", ""},
        {-1, false, "  ", "Nome;OBRIGATÓRIO", "O campo \"Nome\" deve conter valor!"},
        {-91, false, "", "Apelido", "O campo \"Apelido\" deve conter valor!"},
        {-2, false, "123.456.789-00", "CPF", "O campo \"CPF\" não contém valor válido!"},
        {-2, false, "", "CPF", ""},
        {-92, false, "", "CPF;OBRIGATÓRIO", "O campo \"CPF\" não contém valor válido!"},
        {-3, false, "11.222.333/0001-81", "CNPJ", ""},
        {5, false, "", "Livre;OBRIGATÓRIO", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.texto + " " + c.hint).toStdString());
        QWidget painel;
        QWidget *w;
        if (c.combo) {
            auto *cb = new QComboBox(&painel);
            cb->setEditable(true);
            cb->setEditText(c.texto);
            w = cb;
        } else {
            auto *e = new QLineEdit(&painel);
            e->setText(c.texto);
            w = e;
        }
        DefineTag(w, c.tag);
        DefineHint(w, c.hint);
        mensagens.clear();
        EXPECT_EQ(tela.DataValidateControl(&painel), !c.mensagem.isEmpty());
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    }
    // a date edit holding only the mask's separators is empty; the message names the field's label
    lista->Edit();
    QWidget painel;
    auto *edData = new TqxDBEdit(&painel);
    edData->SetDataSource(lista.get());
    edData->SetDataField("Data");
    edData->setText("  /  /    ");
    DefineTag(edData, -1);
    mensagens.clear();
    EXPECT_TRUE(tela.DataValidateControl(&painel));
    EXPECT_EQ(mensagens, QStringList{"O campo \"" + lista->DisplayLabel("Data") + "\" deve conter valor!"});
    lista->Cancel();
}

// A tool-bar button reached by the keyboard runs on Enter and on the
// keypad's Enter as on Space (Enter did nothing).
TEST_P(TelaCadastro, BotaoDaBarraComFocoRodaNoEnter)
{
    struct Caso
    {
        const char *nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
    } casos[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"Enter do teclado numérico", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto tela = telaMunicipio();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->btnInclude->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), tela->btnInclude);
        QTest::keyClick(tela->btnInclude, c.tecla, c.modificadores);
        EXPECT_TRUE(tela->btnSave->isEnabled()) << "Incluir ran";
        EXPECT_EQ(tela->SystemMessage(), "Inclusão em andamento...");
        tela->btnCancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tela->btnCancel, c.tecla, c.modificadores);
        EXPECT_FALSE(tela->btnSave->isEnabled()) << "Cancelar ran";
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    }
}

KV_INSTANCIA_DOIS_MOTORES(TelaCadastro);
