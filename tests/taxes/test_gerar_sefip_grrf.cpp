// The SEFIP and GRRF generation screens: the employer lookup and the list
// that follows the competence typed (a half-typed month or year reloads
// nothing and raises nothing), the checks of the assembly, the supplier's
// CPF kept in the settings, the address flag, and the file written only from
// an assembly.
#include "components/qxEdit.h"
#include "foundation/kvDatas.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvIni.h"
#include "foundation/uGlobal.h"
#include "taxes/uGerarGRRF2.h"
#include "taxes/uGerarSEFIP2.h"
#include "tests/rules/regrasFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

class TelasArquivosFGTS : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.Disponivel());
        dm().EstruturaBaseDados();
        LeConfiguracoes();
        DefineHojeTeste(QDate(2024, 3, 20));
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
        Insere(dm(), "Empregdr", {{"Codigo", 7}, {"Nome", "Casa da Família Souza"}, {"CEI", "12.345.67890/12"},
                                  {"Logradouro", "Rua das Flores, 100"}, {"Cidade", "São Paulo"}, {"Estado", "SP"},
                                  {"DDD", "11"}, {"Telefone", "3333-4444"}, {"Email", "casa@exemplo.com.br"}});
        Insere(dm(), "Empregdr", {{"Codigo", 8}, {"Nome", "Outro Empregador"}, {"CEI", "999"}});
        empregado(1, "Ana Maria", "19876543210", QDate());
        empregado(2, "José Araújo", "01234567890", QDate(2024, 3, 15));
        Insere(dm(), "Pagm_Sal", {{"Matricula", 1}, {"Ano", 2024}, {"Mes", 3}, {"Salario", 1500.0}});
        Insere(dm(), "Rescisao", {{"Matricula", 2}, {"Motivo", "02 - Dispensa sem justa causa"},
                                  {"Dt_Rescisao", QDate(2024, 3, 15)}, {"Vlr_Salario", 706.0}});
    }
    void TearDown() override
    {
        DefineRespondedorMensagem({});
        DefineHojeTeste(QDate());
    }
    TfdmKelvaran &dm() { return banco.dm(); }
    void empregado(int matricula, const char *nome, const char *pis, const QDate &demissao)
    {
        Insere(dm(), "Empregad", {{"Matricula", matricula}, {"Codigo", 7}, {"Nome", QString::fromUtf8(nome)},
                                  {"PIS_PASEP", pis}, {"Dt_Admissao", QDate(2022, 6, 1)},
                                  {"Dt_FGTS", QDate(2022, 6, 1)}, {"Dt_Demissao", demissao},
                                  {"Dt_Nascimento", QDate(1985, 10, 20)}, {"CTPS", "7654321/00034"},
                                  {"Estado", "SP"}});
    }
    template <typename T> std::unique_ptr<T> abre()
    {
        auto t = std::make_unique<T>(nullptr, &dm());
        t->show();
        return t;
    }
    void escolhe(TfGerarArquivoFGTS &t, int codigo)
    {
        t.edCodigo->setText(QString::number(codigo));
        emit t.edCodigo->OnSaidaComMudanca();
    }
    QString ultima() const { return mensagens.isEmpty() ? QString() : mensagens.last(); }

    BancoTeste banco{TMotor::SQLite};
    QStringList mensagens;
};

TEST_F(TelasArquivosFGTS, ListaSegueACompetenciaDigitada)
{
    auto t = abre<TfGerarSEFIP2>();
    EXPECT_EQ(t->windowTitle(), "Gerar Arquivo SEFIP");
    EXPECT_EQ(t->edMes->text(), "3");
    EXPECT_EQ(t->edAno->text(), "2024");
    escolhe(*t, 7);
    EXPECT_EQ(t->edNoEmpregador->text(), "Casa da Família Souza");
    EXPECT_EQ(t->edNuInscricao->text(), "00123456789012");
    EXPECT_EQ(t->edRazaoSocial->text(), "Casa da Familia Souza");
    EXPECT_EQ(t->edContato->text(), "A mesma pessoa");
    EXPECT_EQ(t->edTelefone->text(), "33334444");
    EXPECT_EQ(t->edEmail->text(), "casa@exemplo.com.br");
    ASSERT_EQ(t->grdEmpregado->rowCount(), 2);
    EXPECT_EQ(t->grdEmpregado->item(0, 0)->text(), "José Araújo"); // PIS order
    EXPECT_EQ(t->grdEmpregado->item(1, 5)->text(), "Não");

    // typing a month and a year key by key: the half-typed values load nothing and raise nothing
    for (const char *mes : {"", "1", "13", "0", "3"}) {
        t->edMes->setText(mes);
        EXPECT_EQ(t->grdEmpregado->rowCount(), std::string(mes) == "3" || std::string(mes) == "1" ? 2 : 0) << mes;
    }
    for (const char *ano : {"", "2", "20", "202", "2024"}) {
        t->edAno->setText(ano);
        EXPECT_EQ(t->grdEmpregado->rowCount(), std::string(ano) == "2024" ? 2 : 0) << ano;
    }
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    // both opted for the FGTS in June 2022
    t->edAno->setText("2022");
    t->edMes->setText("5");
    EXPECT_EQ(t->grdEmpregado->rowCount(), 0);
    t->edMes->setText("6");
    EXPECT_EQ(t->grdEmpregado->rowCount(), 2);
    t->edAno->setText("2024");
    t->edMes->setText("3");

    // an unknown employer clears the previous one: nothing of it can be assembled
    escolhe(*t, 99);
    EXPECT_EQ(ultima(), "Empregador não registrado!");
    EXPECT_TRUE(t->edNoEmpregador->text().isEmpty());
    EXPECT_EQ(t->grdEmpregado->rowCount(), 0);
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), "Empregador não registrado!");
    EXPECT_TRUE(t->Linhas().isEmpty());
}

TEST_F(TelasArquivosFGTS, VerificacoesDaMontagem)
{
    auto t = abre<TfGerarSEFIP2>();
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), "Digite o código do empregador!");
    escolhe(*t, 7);
    const struct
    {
        const char *mes, *ano, *mensagem;
    } casos[] = {{"13", "2024", "Mês inválido!"},
                 {"", "2024", "Mês inválido!"},
                 {"5", "1999", "Ano inferior a 2000 não permitido!"},
                 {"5", "", "Ano inferior a 2000 não permitido!"},
                 {"2", "2000", "Para o ano 2000, o mês tem que ser igual ou maior que 03!"}};
    for (const auto &c : casos) {
        t->edMes->setText(c.mes);
        t->edAno->setText(c.ano);
        mensagens.clear();
        t->btnMontarArquivo->click();
        EXPECT_EQ(ultima().toStdString(), c.mensagem) << c.mes << "/" << c.ano;
    }
    t->edMes->setText("3");
    t->edAno->setText("2024");

    // the supplier's CPF is a setting: without it nothing is assembled, and the message says where to set it
    mensagens.clear();
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), QString::fromUtf8(sefip::MENSAGEM_CPF_FORNECEDOR));
    EXPECT_TRUE(t->Linhas().isEmpty());
    // nothing assembled: nothing written, no success
    t->btnGravarArquivo->click();
    EXPECT_TRUE(ultima().startsWith("Nenhum registro montado!")) << ultima().toStdString();
    EXPECT_FALSE(QFile::exists(t->NomeArquivo()));

    t->edCPFFornecedor->setText("31415926591"); // wrong check digit
    t->btnSalvarDados->click();
    EXPECT_EQ(ultima(), "CPF do fornecedor do programa inválido!");
    EXPECT_TRUE(TIniFile(glbArquivoIni).ReadString(sefip::SECAO_RESPONSAVEL, sefip::CHAVE_CPF_FORNECEDOR, "").isEmpty());

    // a late FGTS payment needs its date
    t->chkFGTSAtraso->setChecked(true);
    mensagens.clear();
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), "Informe a data do recolhimento do FGTS!");
    t->edDtRecFGTS->setText("25/04/2024");
    t->chkFGTSAtraso->setChecked(false);
    EXPECT_TRUE(t->edDtRecFGTS->text().isEmpty());
    t->chkFGTSAtraso->setChecked(true);
    EXPECT_TRUE(t->edDtRecFGTS->text().isEmpty());
    t->chkFGTSAtraso->setChecked(false);
}

TEST_F(TelasArquivosFGTS, MontaEGravaOSEFIP)
{
    auto t = abre<TfGerarSEFIP2>();
    escolhe(*t, 7);
    t->edCPFFornecedor->setText("314.159.265-90");
    t->btnSalvarDados->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    const auto p = QFile::permissions(glbArquivoIni);
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const TIniFile ini(glbArquivoIni);
    EXPECT_EQ(ini.ReadString("ResponsavelConectividadeSocial", "TipoInscricao", ""), "2 - CEI");
    EXPECT_EQ(ini.ReadString("ResponsavelConectividadeSocial", "NumeroInscricao", ""), "00123456789012");

    t->btnMontarArquivo->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_EQ(t->pgcArquivo->currentWidget(), t->tabArquivo);
    // 00, 10, José's 30 and 32 (I4), Ana's 30, 90
    ASSERT_EQ(t->Linhas().size(), 6);
    EXPECT_TRUE(t->Linhas().at(3).startsWith("32"));
    EXPECT_EQ(t->Linhas().at(3).mid(123, 2), "I4");
    EXPECT_EQ(t->findChild<QPlainTextEdit *>("RichSEFIP")->toPlainText(), t->Linhas().join('\n'));

    // a value the file cannot hold: the message names whose it is, and nothing is left to write
    t->edUF->setText("XX");
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima().toStdString(), "Campo UF inválido para o responsável pelo Conectividade Social: \"XX\"! O "
                                      "arquivo aceita nele a sigla de uma das 27 unidades da federação. Corrija-o "
                                      "antes de montar o arquivo.");
    EXPECT_TRUE(t->Linhas().isEmpty());
    EXPECT_TRUE(t->RichArquivo->toPlainText().isEmpty());
    t->edUF->setText("SP");
    mensagens.clear();
    t->btnMontarArquivo->click();
    ASSERT_EQ(t->Linhas().size(), 6);

    // Ana's address changed: a record 14 after the employer
    t->grdEmpregado->cellClicked(1, 5);
    EXPECT_EQ(t->grdEmpregado->item(1, 5)->text(), "Sim");
    t->btnMontarArquivo->click();
    ASSERT_EQ(t->Linhas().size(), 7);
    EXPECT_TRUE(t->Linhas().at(2).startsWith("14"));

    t->btnGravarArquivo->click();
    const QString nome = glbPastaDocumentos + "SEFIP.RE";
    EXPECT_EQ(t->NomeArquivo(), nome);
    EXPECT_TRUE(ultima().startsWith("Arquivo ") && ultima().endsWith(" gravado com sucesso!")) << ultima().toStdString();
    const QByteArray bytes = leArquivo(nome);
    EXPECT_EQ(bytes.size(), 7 * 362);
    EXPECT_EQ(bytes.count("\r\n"), 7);

    // a personalised file has the employer and the month in its name: the
    // file of February is another (it replaced March's)
    t->chkPersonalizarArquivo->setChecked(true);
    t->btnGravarArquivo->click();
    const QString marco = glbPastaDocumentos + "SEFIP_7_2024_03.RE";
    EXPECT_EQ(t->NomeArquivo(), marco);
    EXPECT_EQ(leArquivo(marco), bytes);
    t->edMes->setText("2");
    // the lines still are March's until assembled again
    EXPECT_EQ(t->NomeArquivo(), marco);
    t->btnMontarArquivo->click();
    t->btnGravarArquivo->click();
    const QString fevereiro = glbPastaDocumentos + "SEFIP_7_2024_02.RE";
    EXPECT_EQ(t->NomeArquivo(), fevereiro);
    EXPECT_TRUE(leArquivo(fevereiro).contains("202402"));
    EXPECT_EQ(leArquivo(marco), bytes);
    t->edMes->setText("3");

    // a competence with nobody included: the view is empty and the written file stays
    t->edAno->setText("2021");
    t->btnMontarArquivo->click();
    EXPECT_TRUE(t->Linhas().isEmpty());
    t->btnGravarArquivo->click();
    EXPECT_TRUE(ultima().startsWith("Nenhum registro montado!"));
    EXPECT_EQ(leArquivo(nome), bytes);
}

// In the room the screen gets at 1366x768 the list shows whole names and
// headings, and the file view holds its lines without scrolling down.
TEST_F(TelasArquivosFGTS, MostraOQueTemEm1366x768)
{
    const QString longo = QString::fromUtf8("Maria Aparecida da Conceição Nascimento Gonçalves");
    dm().ComandoExec("update Empregad set Nome = ? where Matricula = 1", {longo});
    auto t = abre<TfGerarSEFIP2>();
    // the test screen is smaller than the room the window has at 1366x768,
    // where it opens unmaximised
    t->showNormal();
    t->resize(1358, 596);
    escolhe(*t, 7);
    t->edCPFFornecedor->setText("31415926590");
    t->btnSalvarDados->click();
    QApplication::processEvents();

    ASSERT_EQ(t->grdEmpregado->rowCount(), 2);
    const QFontMetrics texto(t->grdEmpregado->font());
    EXPECT_GE(t->grdEmpregado->columnWidth(0), texto.horizontalAdvance(longo));
    const QHeaderView *cabecalho = t->grdEmpregado->horizontalHeader();
    for (int c = 0; c < t->grdEmpregado->columnCount(); ++c) {
        const QString titulo = t->grdEmpregado->horizontalHeaderItem(c)->text();
        EXPECT_GE(cabecalho->sectionSize(c), QFontMetrics(cabecalho->font()).horizontalAdvance(titulo))
            << titulo.toStdString();
    }
    EXPECT_LE(cabecalho->length(), t->grdEmpregado->viewport()->width());

    t->btnMontarArquivo->click();
    QApplication::processEvents();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_FALSE(t->Linhas().isEmpty());
    const int linhasVisiveis =
        t->RichArquivo->viewport()->height() / QFontMetrics(t->RichArquivo->font()).lineSpacing();
    EXPECT_GE(linhasVisiveis, 12);
    EXPECT_EQ(t->RichArquivo->verticalScrollBar()->maximum(), 0);
}

TEST_F(TelasArquivosFGTS, ResponsavelMantidoERecuperado)
{
    auto t = abre<TfGerarSEFIP2>();
    escolhe(*t, 7);
    t->edTipoInscricao->SetText("3 - CPF");
    t->edRazaoSocial->setText("Contadora Silva");
    t->edUF->setText("rj");
    t->btnSalvarDados->click();
    t->chkManterResponsavel->setChecked(true);
    escolhe(*t, 8);
    EXPECT_EQ(t->edNoEmpregador->text(), "Outro Empregador");
    EXPECT_EQ(t->edRazaoSocial->text(), "Contadora Silva");

    t->chkManterResponsavel->setChecked(false);
    escolhe(*t, 7);
    EXPECT_EQ(t->edRazaoSocial->text(), "Casa da Familia Souza");
    t->btnRecuperarDados->click();
    EXPECT_EQ(t->edRazaoSocial->text(), "Contadora Silva");
    EXPECT_EQ(t->edTipoInscricao->Text(), "3 - CPF");
    EXPECT_EQ(t->edUF->text(), "rj");
}

TEST_F(TelasArquivosFGTS, MontaEGravaOGRRF)
{
    auto t = abre<TfGerarGRRF2>();
    EXPECT_EQ(t->windowTitle(), "Gerar Arquivo GRRF");
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), "Informe o código do empregador!");
    escolhe(*t, 7);
    ASSERT_EQ(t->grdEmpregado->rowCount(), 1); // only José was dismissed in March
    EXPECT_EQ(t->grdEmpregado->columnCount(), 5);
    mensagens.clear();
    t->btnMontarArquivo->click();
    EXPECT_EQ(ultima(), "Informe a data prevista recolhimento!");
    t->btnGravarArquivo->click();
    EXPECT_TRUE(ultima().startsWith("Nenhum registro montado!"));

    t->edDtRecolhimento->setText("10/04/2024");
    mensagens.clear();
    t->btnMontarArquivo->click();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    ASSERT_EQ(t->Linhas().size(), 4);
    EXPECT_EQ(t->Linhas().at(0).mid(291, 8), "10042024");
    EXPECT_TRUE(t->Linhas().at(2).startsWith("40"));
    t->chkPersonalizarArquivo->setChecked(true);
    t->btnGravarArquivo->click();
    EXPECT_EQ(leArquivo(glbPastaDocumentos + "GRRF_7_2024_03.RE").size(), 4 * 362);
}

// A GRRF with nothing to collect says so and why, on "Montar arquivo":
// before, the button wrote nothing and said nothing, and "Gravar arquivo"
// then asked to click it.
TEST_F(TelasArquivosFGTS, GRRFSemRescisaoDevidaDizPorque)
{
    dm().ComandoExec("update Rescisao set Motivo = '07 - Pedido de demissão' where Matricula = 2");
    const struct
    {
        const char *mes;
        QString dito;
    } casos[] = {
        {"3", QStringLiteral("Nenhuma rescisão com GRRF devida na competência 03/2024: José Araújo (matrícula 2), "
                             "rescisão de 15/03/2024 com o código J. A GRRF recolhe o FGTS só das rescisões de "
                             "código I2, I3 ou I4; o FGTS das outras rescisões vai no DAE do mês. Nenhum arquivo "
                             "foi montado.")},
        {"2", QStringLiteral("Nenhuma rescisão com GRRF devida na competência 02/2024: nenhum empregado optante do "
                             "FGTS deste empregador tem rescisão no mês. Nenhum arquivo foi montado.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mes);
        auto t = abre<TfGerarGRRF2>();
        t->edMes->setText(c.mes);
        escolhe(*t, 7);
        t->edDtRecolhimento->setText("10/04/2024");
        mensagens.clear();
        t->btnMontarArquivo->click();
        EXPECT_EQ(mensagens, QStringList{c.dito});
        EXPECT_TRUE(t->Linhas().isEmpty());
    }
}

} // namespace
