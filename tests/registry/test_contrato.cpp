// The adjustable contract: the text file compared byte by byte with a file
// written by hand; the RTF template filled with its fifteen values, special
// characters escaped and its groups balanced; file names that stay inside
// the documents folder.
#include "tests/rules/regrasFixtures.h"

#include "tests/registry/contratoEsperado.h"

#include "components/qxEdit.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/uGlobal.h"
#include "reports/uContratoTrabalho.h"
#include "registry/uEmpregadoRegistrar.h"
#include "reports/udmRave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using kvtest::TesteDoisMotores;

namespace {
QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when every "{" has its "}" (escaped braces and backslashes skipped).
bool gruposEquilibrados(const QByteArray &rtf)
{
    int nivel = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{')
            ++nivel;
        else if (c == '}' && --nivel < 0)
            return false;
    }
    return nivel == 0;
}

class Contrato : public TesteDoisMotores
{
protected:
    void SetUp() override
    {
        TesteDoisMotores::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        dm().EstruturaBaseDados();
        dm().ComandoExec("insert into Empregdr (Codigo, Nome, CPF, Sexo, Est_Civil, Logradouro, Bairro, Cidade, Estado) "
                         "values (1, ?, '52998224725', 'Masculino', 'Casado', ?, 'Centro', 'Campinas', 'SP')",
                         {QStringLiteral("José {Pereira} \\ Filho"), QStringLiteral("Rua das Flores, 10")});
        dm().ComandoExec(
            "insert into Empregad (Matricula, Codigo, Nome, CPF, NIT, CTPS, Funcao, Logradouro, Bairro, Cidade, Estado, "
            "Dt_Admissao, Prazo_Contrato, Prazo_Prorrogacao, Salario, Aliq_ValeTrans, Aliq_Moradia, "
            "Carga_Horaria_Semanal, Dia_Repouso_Remunerado, Id_Pais_Nascimento, Id_Pais_Nacionalidade) "
            "values (1, 1, ?, '11144477735', '12345678901', '00000009;00005;DF', ?, 'Av. Brasil, 200', 'Jardim', "
            "'Campinas', 'SP', ?, 45, 45, 1600, 6, 0, 0, ?, 105, 105)",
            {QStringLiteral("Ana & Cia <Teste>"), QStringLiteral("Trabalhador Doméstico"), QDate(2024, 3, 1),
             QStringLiteral("Sábado")});
        kvtest::HistoricoSalario(dm(), 1, QDate(2024, 3, 1), 1518);
        dm().ComandoExec("insert into Pais (Id_Pais, Nome) values (105, 'Brasil')");
    }
};
} // namespace

TEST_P(Contrato, ArquivoTextoIgualAoEsperado)
{
    const TDadosContrato d = LeDadosContrato(dm(), 1, true);
    EXPECT_DOUBLE_EQ(d.Salario, 1518) << "the salary valid at admission";
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Contrato_Ana.txt");
    GravaContratoTexto(arquivo, d);
    const QByteArray obtido = le(arquivo);
    const QByteArray esperado(CONTRATO_TEXTO_ESPERADO, sizeof(CONTRATO_TEXTO_ESPERADO) - 1);
    EXPECT_EQ(obtido, esperado) << obtido.toStdString();
    // the salary of the row when the box is cleared
    EXPECT_DOUBLE_EQ(LeDadosContrato(dm(), 1, false).Salario, 1600);
}

TEST_P(Contrato, ModeloRtfComOsQuinzeValoresEscapados)
{
    const TDadosContrato d = LeDadosContrato(dm(), 1, true);
    const QList<QPair<QString, QString>> valores = ValoresModelo(d);
    ASSERT_EQ(valores.size(), 15);
    const QMap<QString, QString> esperado = {
        {"<nome_empregador>", "JOSÉ {PEREIRA} \\ FILHO"},
        {"<cpf_empregador>", "529.982.247-25"},
        {"<nome_empregado>", "ANA & CIA <TESTE>"},
        {"<cpf_empregado>", "111.444.777-35"},
        {"<data_admissao>", "01/03/2024"},
        {"<funcao>", "Trabalhador Doméstico"},
        {"<salario>", "R$ 1.518,00"},
        {"<vale_transporte>", "6,00"},
        {"<moradia>", "0,00"},
        {"<dia_repouso>", "aos sábados"},
        {"<carga_horaria>", "44"},
        {"<prazo_contrato>",
         "O prazo deste contrato, que deveria vencer em 14/04/2024, foi prorrogado por mais 45 dias, com término em "
         "29/05/2024.Caso não seja rescindido até essa data, o contrato passa a valer por prazo indeterminado."},
        {"<local>", "Campinas"},
    };
    for (const auto &v : valores) {
        if (esperado.contains(v.first)) {
            EXPECT_EQ(v.second, esperado.value(v.first)) << v.first.toStdString();
        }
    }

    // the shipped template holds every placeholder once filled none is left
    const QString modelo = QCoreApplication::applicationDirPath() + "/../" + QLatin1String(MODELO_CONTRATO);
    ASSERT_TRUE(QFileInfo::exists(modelo)) << modelo.toStdString();
    const QByteArray bruto = le(modelo);
    for (const auto &v : valores)
        EXPECT_TRUE(bruto.contains(v.first.toLatin1())) << v.first.toStdString();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Contrato_Ana.rtf");
    GravaContratoModelo(modelo, arquivo, d);
    const QByteArray rtf = le(arquivo);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(gruposEquilibrados(rtf));
    for (const auto &v : valores) {
        EXPECT_FALSE(rtf.contains(v.first.toLatin1())) << v.first.toStdString();
        EXPECT_TRUE(rtf.contains(EscapaRtf(v.second).toLatin1())) << v.first.toStdString();
    }
    EXPECT_TRUE(rtf.contains("JOS\\u201?")) << "accents as Unicode escapes";
    EXPECT_TRUE(rtf.contains("\\{PEREIRA\\} \\\\ FILHO"));
    EXPECT_TRUE(rtf.contains("ANA & CIA <TESTE>"));
    // a template that is not RTF is refused, nothing written
    QFile ruim(pasta.filePath("ruim.rtf"));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    ruim.write("<nome_empregado>");
    ruim.close();
    EXPECT_THROW(GravaContratoModelo(ruim.fileName(), pasta.filePath("x.rtf"), d), EKelvaran);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath("x.rtf")));
}

TEST(NomeContrato, FicaDentroDaPasta)
{
    EXPECT_EQ(NomeArquivoContrato("Ana & Cia <Teste>", ".txt"), "Contrato_Ana__Cia_Teste.txt");
    EXPECT_EQ(NomeArquivoContrato("João da Conceição", ".rtf"), "Contrato_Joao_da_Conceicao.rtf");
    QTemporaryDir pasta;
    const QString raiz = QDir(pasta.path()).absolutePath();
    for (const char *nome : {"../../etc/passwd", "/tmp/x.txt", "a/../../b.txt", "..\\..\\c.txt", "./.hidden",
                             "nome com espaço.txt"}) {
        SCOPED_TRACE(nome);
        const QString caminho = CaminhoContrato(pasta.path(), QString::fromUtf8(nome));
        ASSERT_FALSE(caminho.isEmpty());
        EXPECT_EQ(QFileInfo(caminho).absolutePath(), raiz);
        EXPECT_FALSE(QFileInfo(caminho).fileName().startsWith('.'));
    }
    EXPECT_TRUE(CaminhoContrato(pasta.path(), "../").isEmpty());
    EXPECT_TRUE(CaminhoContrato(pasta.path(), "..").isEmpty());
    const QString viaNome = NomeArquivoContrato("../../etc/passwd", ".txt");
    EXPECT_FALSE(viaNome.contains('/'));
    EXPECT_FALSE(viaNome.contains(".."));
}

// The screen's "Salvar" writes inside the chosen folder whatever name is typed.
TEST_P(Contrato, TelaSalvaDentroDaPasta)
{
    QStringList mensagens;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &t, int p) {
        mensagens << t;
        return p;
    });
    QTemporaryDir docs;
    const QString antes = glbPastaDocumentos;
    glbPastaDocumentos = docs.path() + "/";
    {
        TfEmpregadoRegistrar tela(nullptr, &dm());
        tela.show();
        ASSERT_EQ(tela.DataSet()->RecordCount(), 1);
        tela.btnArquivoTextoClick();
        EXPECT_EQ(tela.editor, "Texto");
        EXPECT_EQ(tela.edNomeArquivo->text(), "Contrato_Ana__Cia_Teste.txt");
        tela.edNomeArquivo->setText("../../fora");
        tela.btnSalvarClick();
        EXPECT_EQ(tela.lbMensagem->text(), "Arquivo Texto gravado!");
        EXPECT_TRUE(QFileInfo::exists(docs.filePath("fora.txt")));
        tela.edNomeArquivo->setText("  ");
        tela.btnSalvarClick();
        EXPECT_EQ(mensagens.value(0), "Forneça o nome do arquivo!");
    }
    glbPastaDocumentos = antes;
    DefineRespondedorMensagem({});
}

// The standard contract from the employee screen: the report's own preview,
// the PDF written and opened, or the print.
TEST_P(Contrato, TelaContratoPadrao)
{
    QStringList abertos, previstos;
    QTemporaryDir impressora;
    const QString impresso = impressora.filePath("impresso.pdf");
    TfdmRave rave;
    rave.SetDataModule(&dm());
    fdmRave = &rave;
    DefineAbridorArquivos([&](const QString &arquivo) {
        abertos << arquivo;
        return true;
    });
    DefineJanelasRelatorio([&](std::unique_ptr<TRelatorioMemoria> r,
                               const QString &) { previstos << r->Documento().Textos().join('|'); },
                           {});
    DefinePreparoImpressora([&](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(impresso);
    });
    {
        TfEmpregadoRegistrar tela(nullptr, &dm());
        tela.show();
        ASSERT_EQ(tela.DataSet()->RecordCount(), 1);
        tela.rbNdr->setChecked(true);
        tela.btnVisualizar->click();
        ASSERT_EQ(previstos.size(), 1);
        EXPECT_TRUE(previstos[0].contains("CONTRATO DE TRABALHO A TÍTULO DE EXPERIÊNCIA - PRORROGAÇÃO"))
            << previstos[0].toStdString();
        EXPECT_TRUE(previstos[0].contains("R$ 1.518,00")) << "the salary valid at admission";
        EXPECT_TRUE(abertos.isEmpty());

        tela.rbPdf->setChecked(true);
        tela.btnVisualizar->click();
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_TRUE(abertos[0].startsWith(glbPastaDocumentos + "Contrato_Trabalho_")) << abertos[0].toStdString();
        EXPECT_TRUE(abertos[0].endsWith(".pdf"));
        EXPECT_TRUE(QFileInfo::exists(abertos[0]));
        EXPECT_EQ(previstos.size(), 1) << "a PDF is written, not previewed";

        tela.btnImprimir->click();
        EXPECT_TRUE(QFileInfo::exists(impresso));
        EXPECT_EQ(abertos.size(), 1);
    }
    fdmRave = nullptr;
    DefineAbridorArquivos({});
    DefineJanelasRelatorio({}, {});
    DefinePreparoImpressora({});
}

INSTANTIATE_TEST_SUITE_P(Motores, Contrato, ::testing::Values(TMotor::SQLite, TMotor::Firebird),
                         kvtest::nomeParametroMotor);
