// The rate and list import on both engines: files checked whole before
// anything is written, applied in one transaction through bound statements,
// the options "Atualizar todos os registros" and the state filter, the
// counts in the log, the same rows as the start-up import, and the download
// only over HTTPS from the configured site (a local server with a test
// certificate; the other tests replace the transfer).
#include "tests/data/kvBancoTeste.h"
#include "tests/data/tabelasAtuaisTeste.h"
#include "tests/data/tabelasOficiaisTeste.h"
#include "tests/servidorHttpsTeste.h"

#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/uImportaReferencia.h"
#include "foundation/kvArquivos.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvDownload.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "taxes/uImportacaoAliquotas.h"
#include "taxes/uImportarAliquotas.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QTest>
#include <memory>

using kvtest::TesteDoisMotores;

namespace {

QByteArray arquivo(const QStringList &linhas)
{
    QByteArray b;
    for (const QString &l : linhas)
        b += l.toLatin1() + "\r\n";
    return b;
}

// Every row of a table as text, in key order.
QStringList conteudo(TfdmKelvaran &dm, const QString &tabela, const QString &ordem)
{
    QStringList r;
    TConsultaBanco q = dm.Executa(QStringLiteral("select * from ") + tabela + QStringLiteral(" order by ") + ordem);
    while (q.next()) {
        QStringList l;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            const QDate d = DataDeValor(v);
            l << (v.isNull() ? QStringLiteral("null")
                  : d.isValid() && v.toString().size() >= 10 ? d.toString(Qt::ISODate)
                  : v.typeId() == QMetaType::QString ? v.toString()
                                                      : QString::number(v.toDouble(), 'f', 2));
        }
        r << l.join('|');
    }
    return r;
}

const QStringList SM = {
    "@@sm_valores",
    "UF;Data;Ano;Mes;Valor",
    "BR;01/01/2024;2024;1;1.412,00",
    "BR;01/01/2025;2025;1;1.518,00",
    "SP;01/01/2024;2024;1;1.640,00",
    "SP;01/07/2025;2025;7;1.804,00",
    "PR;01/05/2025;2025;5;1.984,37",
    "##sm_valores",
};

class ImportarAliquotas : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        glbSiteDesenvolvedor = QStringLiteral("www.exemplo.com.br");
        DefineBaixadorImportacao([this](const QString &endereco, const QString &destino) {
            enderecos << endereco;
            TResultadoDownload r;
            const QString nome = endereco.section('/', -1);
            if (!publicados.contains(nome)) {
                r.Erro = QStringLiteral("O servidor respondeu com o erro HTTP 404.");
                return r;
            }
            kvtest::gravaArquivo(destino, publicados.value(nome));
            r.Situacao = TSituacaoDownload::Concluido;
            return r;
        });
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
    }
    void TearDown() override
    {
        DefineBaixadorImportacao({});
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    // Downloads and imports as the screen does; the log lines.
    QStringList importa(TArquivoImportacao a, const TOpcoesImportacao &opcoes = {})
    {
        QStringList log;
        auto escreve = [&](const QString &l) { log << l; };
        if (BaixaArquivoImportacao(a, escreve))
            ImportaArquivoAliquotas(dm(), a, opcoes, escreve);
        return log;
    }
    bool existeTemp(const QString &nome) const { return QFile::exists(IncluiBarra(glbPastaTemp) + nome); }

    QHash<QString, QByteArray> publicados;
    QStringList enderecos, mensagens;
};

} // namespace

// The shipped tables imported through the screen's engine give exactly the
// rows of the start-up import; with "Atualizar todos" every line is
// inserted again, without it nothing is.
TEST_P(ImportarAliquotas, MesmasLinhasDaImportacaoDeInicioEContagens)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    const QString origem = kvtest::pastaTabelasOficiais();
    kvtest::importaInicio(dm(), origem);
    const struct
    {
        TArquivoImportacao arquivo;
        const char *tabela, *ordem;
    } tabelas[] = {{TArquivoImportacao::IRRF, "IR_Faixas", "Data, Faixa"},
                   {TArquivoImportacao::INSS, "INSS_Faixas", "Data, Faixa"},
                   {TArquivoImportacao::SalarioMinimo, "Sal_Reg", "UF, Data"},
                   {TArquivoImportacao::SalarioFamilia, "SF_Faixas", "Data, Faixa"}};
    QList<QStringList> doInicio;
    for (const auto &t : tabelas) {
        doInicio << conteudo(dm(), t.tabela, t.ordem);
        ASSERT_FALSE(doInicio.last().isEmpty()) << t.tabela;
        publicados[NomeArquivoImportacao(t.arquivo)] = kvtest::leArquivo(origem + NomeArquivoImportacao(t.arquivo));
    }
    for (int i = 0; i < 4; ++i) {
        const auto &t = tabelas[i];
        const QString n = QString::number(doInicio[i].size());
        const QStringList log = importa(t.arquivo);
        EXPECT_TRUE(log.contains("Registros lidos: " + n)) << log.join('\n').toStdString();
        EXPECT_TRUE(log.contains("Registros importados: " + n)) << log.join('\n').toStdString();
        EXPECT_EQ(conteudo(dm(), t.tabela, t.ordem), doInicio[i]) << t.tabela;
        EXPECT_FALSE(existeTemp(NomeArquivoImportacao(t.arquivo)));
        EXPECT_EQ(enderecos.last(), "https://www.exemplo.com.br/download/" + NomeArquivoImportacao(t.arquivo));
    }
    const QStringList log = importa(TArquivoImportacao::IRRF, {false, {}});
    const int ultima = int(log.indexOf(QRegularExpression("^Registros lidos: .*")));
    ASSERT_GE(ultima, 0);
    EXPECT_EQ(log.mid(0, 4), QStringList({"Tentando estabelecer conexão com o servidor...", "",
                                          "Importação de alíquotas IRRF iniciada... Aguarde (pode demorar um pouco).",
                                          "Importação de alíquotas IRRF concluída!"}));
    EXPECT_EQ(log.at(ultima + 1), "Registros importados: 0");
    EXPECT_EQ(log.at(ultima + 2), "Última data processada: 01/05/2025");
    EXPECT_EQ(conteudo(dm(), "IR_Faixas", "Data, Faixa"), doInicio[0]);
}

// One line that does not read refuses the whole file: nothing is deleted or
// added, the file is set aside, the message names the line.
TEST_P(ImportarAliquotas, LinhaMalFormadaNaoImportaNada)
{
    publicados["irrf_aliquotas.txt"] = arquivo({"@@irrf_aliquotas", "Data;Faixa;Ano;Mes;I;F;A;D;Dep;Simp",
                                                "01/02/2024;1;2024;2;2.259,21;2.826,65;7,5;169,44;189,59;564,80",
                                                "##irrf_aliquotas"});
    importa(TArquivoImportacao::IRRF);
    const QStringList antes = conteudo(dm(), "IR_Faixas", "Data, Faixa");
    ASSERT_EQ(antes.size(), 1);
    const QStringList ruins[] = {
        {"01/03/2024;1;2024;3;100,00;200,00;7,5;1,00;2,00;3,00", "01/03/2024;2;2024;3;1OO,OO;200,00;7,5;1;2;3"},
        {"01/03/2024;1;2024;3;100,00;200,00;7,5;1,00;2,00;3,00", "01/03/2024);delete from IR_Faixas;--;1;1;1;1;1;1;1"},
        {"31/02/2024;1;2024;2;100,00;200,00;7,5;1,00;2,00;3,00"},
        {"01/03/2024;1;2024;3;100,00;200,00"},
    };
    for (const QStringList &ruim : ruins) {
        publicados["irrf_aliquotas.txt"] =
            arquivo(QStringList{"@@irrf_aliquotas", "Data;Faixa;Ano;Mes;I;F;A;D;Dep;Simp"} + ruim
                    + QStringList{"##irrf_aliquotas"});
        try {
            importa(TArquivoImportacao::IRRF);
            ADD_FAILURE() << "arquivo aceito: " << ruim.join('\n').toStdString();
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().startsWith("Erro ao importar alíquotas IRRF!\n")) << e.Mensagem().toStdString();
        }
        EXPECT_EQ(conteudo(dm(), "IR_Faixas", "Data, Faixa"), antes);
        EXPECT_FALSE(existeTemp("irrf_aliquotas.txt"));
        EXPECT_TRUE(existeTemp("irrf_aliquotas.txt.rejeitado"));
    }
    // a wrong first line or header: logged, nothing written
    publicados["irrf_aliquotas.txt"] = arquivo({"@@inss_aliquotas", "Data;x", "##inss_aliquotas"});
    EXPECT_TRUE(importa(TArquivoImportacao::IRRF).contains("Identificação do arquivo não reconhecida!"));
    publicados["irrf_aliquotas.txt"] = arquivo({"@@irrf_aliquotas", "Dia;x", "##irrf_aliquotas"});
    EXPECT_TRUE(importa(TArquivoImportacao::IRRF).contains("Arquivo inconsistente!"));
    EXPECT_EQ(conteudo(dm(), "IR_Faixas", "Data, Faixa"), antes);
    // a failed download imports nothing either
    publicados.remove("irrf_aliquotas.txt");
    const QStringList log = importa(TArquivoImportacao::IRRF);
    EXPECT_TRUE(log.contains("Não foi possível realizar a importação!")) << log.join('\n').toStdString();
    EXPECT_EQ(conteudo(dm(), "IR_Faixas", "Data, Faixa"), antes);
}

// Lines that read but make no sense refuse the whole file, "Atualizar todos
// os registros" set: the table keeps every row, the message names the line.
TEST_P(ImportarAliquotas, LinhasSemSentidoRecusadasComATabelaIntacta)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    kvtest::importaInicio(dm());
    const QStringList ir = conteudo(dm(), "IR_Faixas", "Data, Faixa");
    const QStringList inss = conteudo(dm(), "INSS_Faixas", "Data, Faixa");
    ASSERT_FALSE(ir.isEmpty());
    const QString f1 = "01/05/2025;1;2025;5;2.428,81;2.826,65;7,50;182,16;189,59;607,20";
    const QString f2 = "01/05/2025;2;2025;5;2.826,66;3.751,05;15,00;394,16;189,59;607,20";
    const struct
    {
        const char *nome;
        TArquivoImportacao arquivo;
        QStringList linhas;
        QString motivo;
    } casos[] = {
        {"aliquota 750", TArquivoImportacao::IRRF, {QString(f1).replace(";7,50;", ";750;"), f2},
         "linha 3: alíquota 750,00 fora do intervalo de 0 a 100%"},
        {"aliquota negativa", TArquivoImportacao::IRRF, {f1, QString(f2).replace(";15,00;", ";-7,50;")},
         "linha 4: alíquota -7,50 fora do intervalo de 0 a 100%"},
        {"data de outro mes", TArquivoImportacao::IRRF,
         {"15/07/2032;1;1999;13;2.428,81;2.826,65;7,50;182,16;189,59;607,20"},
         "linha 3: a data 15/07/2032 não é do mês 13/1999"},
        {"faixa 9", TArquivoImportacao::IRRF, {f1, QString(f2).replace(";2;", ";9;")},
         "linha 4: faixa 9 fora das faixas 1 a 4"},
        {"fim abaixo do inicio", TArquivoImportacao::IRRF, {f1, QString(f2).replace("3.751,05", "2.000,00")},
         "linha 4: Faixa 2: o valor final (2.000,00) é menor que o valor inicial (2.826,66)."},
        {"sobreposta", TArquivoImportacao::IRRF, {f1, QString(f2).replace("2.826,66", "2.800,00")},
         "linha 4: Faixa 2: o valor inicial (2.800,00) deve ser o valor final da faixa 1 mais 0,01 (2.826,66)."},
        {"patronal 150", TArquivoImportacao::INSS, {"01/01/2027;1;2027;1;0,00;1.700,00;7,50;150,00"},
         "linha 3: alíquota 150,00 fora do intervalo de 0 a 100%"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nome = NomeArquivoImportacao(c.arquivo);
        const QString marcador = nome.section('.', 0, 0);
        publicados[nome] = arquivo(QStringList{"@@" + marcador, "Data;Faixa"} + c.linhas
                                   + QStringList{"##" + marcador});
        try {
            importa(c.arquivo);
            ADD_FAILURE() << "arquivo aceito";
        } catch (const EKelvaran &e) {
            EXPECT_TRUE(e.Mensagem().contains(c.motivo)) << e.Mensagem().toStdString();
        }
        EXPECT_EQ(conteudo(dm(), "IR_Faixas", "Data, Faixa"), ir);
        EXPECT_EQ(conteudo(dm(), "INSS_Faixas", "Data, Faixa"), inss);
    }
}

// Minimum wages: one state replaced or added, the counts of that state, one
// summary line per run of a state, and the national value carried into the
// INSS tables from its date on.
TEST_P(ImportarAliquotas, SalarioMinimoPorEstadoEFaixasINSS)
{
    kvtest::insere(dm(), "INSS_Faixas", {"Data", "Faixa", "Ano", "Mes", "Vr_Inicial", "Vr_Final", "Aliquota"},
                   {QDate(2025, 1, 1), 1, 2025, 1, 0.0, 1518.0, 7.5});
    kvtest::insere(dm(), "INSS_Faixas", {"Data", "Faixa", "Ano", "Mes", "Vr_Inicial", "Vr_Final", "Aliquota"},
                   {QDate(2024, 1, 1), 1, 2024, 1, 0.0, 1412.0, 7.5});
    kvtest::insere(dm(), "Sal_Reg", {"UF", "Data", "Ano", "Mes", "Valor"}, {"SP", QDate(2020, 1, 1), 2020, 1, 1163.55});
    kvtest::insere(dm(), "Sal_Reg", {"UF", "Data", "Ano", "Mes", "Valor"}, {"RJ", QDate(2020, 1, 1), 2020, 1, 1238.11});
    publicados["sm_valores.txt"] = arquivo(SM);

    QStringList log = importa(TArquivoImportacao::SalarioMinimo, {true, "sp"});
    const int i = int(log.indexOf("Importação de valores de Salário Mínimo concluída!"));
    ASSERT_GE(i, 0) << log.join('\n').toStdString();
    EXPECT_EQ(log.mid(i + 1), QStringList({"Registros lidos: 2", "Registros importados (SP): 2", "",
                                           "Última data processada - SP: 01/07/2025"}));
    // SP replaced, RJ kept, no other state taken
    EXPECT_EQ(conteudo(dm(), "Sal_Reg", "UF, Data"),
              QStringList({"RJ|2020-01-01|2020.00|1.00|1238.11", "SP|2024-01-01|2024.00|1.00|1640.00",
                           "SP|2025-07-01|2025.00|7.00|1804.00"}));

    log = importa(TArquivoImportacao::SalarioMinimo, {false, {}});
    const int j = int(log.indexOf("Importação de valores de Salário Mínimo concluída!"));
    ASSERT_GE(j, 0);
    EXPECT_EQ(log.mid(j + 1), QStringList({"Registros lidos: 5", "Registros importados: 3", "",
                                           "Última data processada - BR: 01/01/2025",
                                           "Última data processada - SP: 01/07/2025",
                                           "Última data processada - PR: 01/05/2025"}));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Sal_Reg"), 6);
    EXPECT_EQ(dm().ComandoSelectDbl("select Salario_Minimo from INSS_Faixas where Data = ?", {QDate(2024, 1, 1)}), 1412);
    EXPECT_EQ(dm().ComandoSelectDbl("select Salario_Minimo from INSS_Faixas where Data = ?", {QDate(2025, 1, 1)}), 1518);

    // a state that is not two letters is refused before anything is read
    EXPECT_THROW(importa(TArquivoImportacao::SalarioMinimo, {true, "S' or 1=1"}), EKelvaran);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Sal_Reg"), 6);
}

// The lists: a line is an insert into the file's own table, a known key is
// counted and not inserted, a holiday needs its municipality.
TEST_P(ImportarAliquotas, ListasComContagens)
{
    kvtest::insere(dm(), "Pais", {"Id_Pais", "Nome"}, {105, "Brasil"});
    publicados["tab_paises.txt"] = arquivo({"@@tab_paises", "insert into Pais (Id_Pais, Nome) values (105, 'BRASIL')",
                                            "insert into Pais (Id_Pais, Nome) values (249, 'ESTADOS UNIDOS')",
                                            "##tab_paises"});
    QStringList log = importa(TArquivoImportacao::Paises);
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"Importação de Países concluída!", "Registros lidos: 2",
                                                    "Registros importados: 1"}));
    publicados["tab_municipios.txt"] = arquivo(
        {"@@tab_municipios", "insert into Municipio (Id_Municipio, Nome, UF) values (2611606, 'RECIFE', 'PE')",
         "##tab_municipios"});
    log = importa(TArquivoImportacao::Municipios);
    EXPECT_TRUE(log.contains("Ajustando municípios de empregados!")) << log.join('\n').toStdString();
    EXPECT_EQ(log.last(), "Registros importados: 1");
    publicados["tab_feriados_fixos.txt"] = arquivo(
        {"@@tab_feriados_fixos",
         "insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome) values (2611606, 0, 3, 12, 'M', 'Aniversario')",
         "insert into Feriado (Id_Municipio, Ano, Mes, Dia, Tipo, Nome) values (9999999, 0, 1, 20, 'M', 'Sem municipio')",
         "##tab_feriados_fixos"});
    log = importa(TArquivoImportacao::Feriados);
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"Registros lidos: 2", "Registros importados: 1"}));
    // a line that is another statement refuses the file
    publicados["tab_paises.txt"] =
        arquivo({"@@tab_paises", "insert into Pais (Id_Pais, Nome) values (300, 'X')", "delete from Pais", "##tab_paises"});
    EXPECT_THROW(importa(TArquivoImportacao::Paises), EKelvaran);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Pais"), 2);
}

// The municipality tab imports the list that comes with the program, with
// internet access disabled, replacing an older copy waiting in Temp; without
// such a list it says so.
TEST_P(ImportarAliquotas, MunicipiosQueAcompanhamOPrograma)
{
    QTemporaryDir programa;
    kvtest::gravaArquivo(programa.filePath("tab_municipios.txt"),
                         arquivo({"@@tab_municipios",
                                  "insert into Municipio (Id_Municipio, Nome, UF) values (0, 'Brasil', 'BR')",
                                  "insert into Municipio (Id_Municipio, Nome, UF) values (2611606, 'Recife', 'PE')",
                                  "##tab_municipios"}));
    kvtest::gravaArquivo(IncluiBarra(glbPastaTemp) + "tab_municipios.txt", "antigo");
    kvtest::gravaArquivo(glbArquivoIni, "[Internet]\nDesabilitar Acesso=S\n");
    TfImportarAliquotas tela(nullptr, &dm());
    tela.PastaListas = IncluiBarra(programa.path());
    tela.show();
    tela.PageControl1->setCurrentWidget(tela.tabMunicipios);
    QTest::mouseClick(tela.btnImportarMunicipiosPrograma, Qt::LeftButton);
    const QString log = tela.RichEdit->toPlainText();
    EXPECT_TRUE(log.contains("Importação de Municípios concluída!\nRegistros lidos: 2\nRegistros importados: 2"))
        << log.toStdString();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
    EXPECT_TRUE(enderecos.isEmpty());
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from Municipio"), 2);
    EXPECT_FALSE(existeTemp("tab_municipios.txt"));

    // the same list again, a name corrected by hand: nothing enters, the log
    // says so, and the corrected name stays
    dm().ComandoExec("update Municipio set Nome = 'Recife (capital)' where Id_Municipio = 2611606");
    QTest::mouseClick(tela.btnImportarMunicipiosPrograma, Qt::LeftButton);
    EXPECT_TRUE(tela.RichEdit->toPlainText().endsWith("Registros lidos: 2\nRegistros importados: 0"))
        << tela.RichEdit->toPlainText().toStdString();
    EXPECT_EQ(dm().GetTableValue("Municipio", "Id_Municipio", {2611606}, "Nome"), "Recife (capital)");

    tela.PastaListas = IncluiBarra(programa.path()) + "nenhuma/";
    QTest::mouseClick(tela.btnImportarMunicipiosPrograma, Qt::LeftButton);
    EXPECT_TRUE(tela.RichEdit->toPlainText().endsWith("Arquivo não encontrado!"));
}

KV_INSTANCIA_DOIS_MOTORES(ImportarAliquotas);

// The address: https only, on the configured site, the file under /download/.
TEST(EnderecoImportacao, SomenteHttpsNoSiteConfigurado)
{
    const QString antes = glbSiteDesenvolvedor;
    const struct
    {
        const char *site;
        const char *endereco; // "" when refused
    } casos[] = {
        {"www.exemplo.com.br", "https://www.exemplo.com.br/download/irrf_aliquotas.txt"},
        {" https://www.exemplo.com.br/ ", "https://www.exemplo.com.br/download/irrf_aliquotas.txt"},
        {"localhost:8443/kelvaran", "https://localhost:8443/kelvaran/download/irrf_aliquotas.txt"},
        {"http://www.exemplo.com.br", ""},
        {"HTTP://www.exemplo.com.br", ""},
        {"ftp://www.exemplo.com.br", ""},
        {"file:///etc", ""},
        {"www.exemplo.com.br/../outro", ""},
        {"usuario@www.exemplo.com.br", ""},
        {"www.exemplo.com.br?x=", ""},
        {"www.exemplo.com.br#x", ""},
        {"www.exemplo.com.br\\..\\x", ""},
        {"", ""},
    };
    for (const auto &c : casos) {
        glbSiteDesenvolvedor = QString::fromUtf8(c.site);
        if (*c.endereco) {
            EXPECT_EQ(EnderecoImportacao("irrf_aliquotas.txt"), QString::fromUtf8(c.endereco)) << c.site;
        } else {
            EXPECT_THROW(EnderecoImportacao("irrf_aliquotas.txt"), EKelvaran) << c.site;
        }
    }
    glbSiteDesenvolvedor = "www.exemplo.com.br";
    EXPECT_THROW(EnderecoImportacao("../irrf_aliquotas.txt"), EKelvaran);
    glbSiteDesenvolvedor = antes;
}

// ---- the screen against a local HTTPS server ---------------------------------------

class ImportarAliquotasHttps : public TesteDoisMotores
{
protected:
    static void SetUpTestSuite() { servidor = std::make_unique<kvtest::ServidorHttps>(); }
    static void TearDownTestSuite() { servidor.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(servidor->ok()) << servidor->erro();
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        kvtest::criaTabelasAtuais(dm());
        DefineCertificadosConfiaveis(servidor->certificado());
        DefineRespondedorMensagem([this](TTipoMensagem, const QString &, const QString &t, int padrao) {
            mensagens << t;
            return padrao;
        });
    }
    void TearDown() override
    {
        DefineCertificadosConfiaveis(QString());
        DefineRespondedorMensagem({});
        TesteDoisMotores::TearDown();
    }
    void site(const QString &s, const QString &desabilitar = "N")
    {
        kvtest::gravaArquivo(glbArquivoIni, QString("[Internet]\nSite Desenvolvedor=%1\nDesabilitar Acesso=%2\n")
                                                .arg(s, desabilitar)
                                                .toUtf8());
    }
    static std::unique_ptr<kvtest::ServidorHttps> servidor;
    QStringList mensagens;
};
std::unique_ptr<kvtest::ServidorHttps> ImportarAliquotasHttps::servidor;

TEST_P(ImportarAliquotasHttps, BaixaPorHttpsEImporta)
{
    ASSERT_TRUE(kvtest::tabelasOficiaisPresentes());
    const QByteArray irrf = kvtest::leArquivo(kvtest::pastaTabelasOficiais() + "irrf_aliquotas.txt");
    servidor->publica("irrf_aliquotas.txt", irrf);
    TfImportarAliquotas tela(nullptr, &dm());
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.PageControl1->currentWidget(), tela.tabIRRF);
    // ticked, a box empties its table first: every one opens clear
    for (QCheckBox *c : {tela.chkAtualizarTodosIRRF, tela.chkAtualizarTodosINSS, tela.chkAtualizarTodosSM,
                         tela.chkAtualizarTodosSF})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();

    // plain HTTP is refused: nothing is fetched, the table stays empty
    site("http://" + servidor->site());
    QTest::mouseClick(tela.btnImportarIRRF, Qt::LeftButton);
    EXPECT_TRUE(tela.RichEdit->toPlainText().contains("Não foi possível realizar a importação!"));
    EXPECT_TRUE(tela.RichEdit->toPlainText().contains("https"));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 0);

    // internet access disabled: the message, nothing else
    site(servidor->site(), "S");
    QTest::mouseClick(tela.btnImportarIRRF, Qt::LeftButton);
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens.last().startsWith("Acesso à Internet desabilitado!"));
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), 0);

    site(servidor->site());
    QTest::mouseClick(tela.btnImportarIRRF, Qt::LeftButton);
    const QString log = tela.RichEdit->toPlainText();
    const int linhas = int(irrf.count('\n')) - 3; // the first, header and end lines
    EXPECT_TRUE(log.contains("Importação de alíquotas IRRF concluída!")) << log.toStdString();
    EXPECT_TRUE(log.contains("Registros lidos: " + QString::number(linhas))) << log.toStdString();
    EXPECT_TRUE(log.contains("Registros importados: " + QString::number(linhas))) << log.toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), linhas);
    EXPECT_FALSE(QFile::exists(IncluiBarra(glbPastaTemp) + "irrf_aliquotas.txt"));

    // a row corrected by hand stays through a second import as the screen
    // opens; with the box ticked the file's rows take the table's place
    const QString corrigida = "select count(*) from IR_Faixas where Aliquota = 99";
    dm().ComandoExec("update IR_Faixas set Aliquota = 99 where Faixa = 2");
    const double corrigidas = dm().ComandoSelectDbl(corrigida);
    ASSERT_GT(corrigidas, 0);
    QTest::mouseClick(tela.btnImportarIRRF, Qt::LeftButton);
    EXPECT_TRUE(tela.RichEdit->toPlainText().contains("Registros importados: 0")) << tela.RichEdit->toPlainText().toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl(corrigida), corrigidas);
    QTest::mouseClick(tela.chkAtualizarTodosIRRF, Qt::LeftButton, {},
                      QPoint(8, tela.chkAtualizarTodosIRRF->height() / 2));
    ASSERT_TRUE(tela.chkAtualizarTodosIRRF->isChecked());
    QTest::mouseClick(tela.btnImportarIRRF, Qt::LeftButton);
    EXPECT_TRUE(tela.RichEdit->toPlainText().contains("Registros importados: " + QString::number(linhas)))
        << tela.RichEdit->toPlainText().toStdString();
    EXPECT_EQ(dm().ComandoSelectDbl(corrigida), 0);
    EXPECT_EQ(dm().ComandoSelectDbl("select count(*) from IR_Faixas"), linhas);
}

KV_INSTANCIA_DOIS_MOTORES(ImportarAliquotasHttps);
