// A code box reads "0" or nothing as no code: no employer or employee has the
// code 0, so the screens take it as none typed, and a required code box
// emptied (it stays empty, no "0" takes the place of what was erased) is
// refused like one never typed in.
#include "tests/tabulacaoTeste.h"
#include "tests/testsupport.h"

#include "components/qxEdit.h"
#include "foundation/kvControles.h"
#include "foundation/kvDialogos.h"
#include "screens/uFormPadrao.h"
#include "screens/uTelaParametros.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(CodigoInformado, ZeroOuVazioNaoEhCodigo)
{
    const std::pair<const char *, const char *> casos[] = {
        {"", ""},   {"  ", ""},   {"0", ""},     {" 0 ", ""},   {"00", ""},   {"-0", ""},
        {"-", ""},  {"1", "1"},   {" 12 ", "12"}, {"007", "007"}, {"10", "10"}, {"-3", "-3"}};
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(kvparametros::CodigoInformado(QString::fromLatin1(texto)), QString::fromLatin1(esperado)) << texto;
}

TEST(CodigoInformado, CodigoObrigatorioEsvaziadoEhRecusado)
{
    kvtest::PastaProgramaTemporaria programa;
    QStringList mensagens;
    DefineRespondedorMensagem([&](TTipoMensagem, const QString &, const QString &t, int padrao) {
        mensagens << t;
        return padrao;
    });
    TfFormPadrao tela;
    auto *l = new QVBoxLayout(&tela);
    TqxEditButton *codigo = kvparametros::Codigo(&tela, "edCodigo");
    auto *outro = new TqxEdit(&tela);
    l->addWidget(codigo);
    l->addWidget(outro);
    DefineHint(codigo, QStringLiteral("Empregador;Obrigatório"));
    tela.show();
    EXPECT_EQ(kvtest::DigitaEEsvazia(codigo, QStringLiteral("12")), "");
    EXPECT_FALSE(tela.ValidateRequiredControl(codigo));
    EXPECT_EQ(mensagens, QStringList{"O campo \"Empregador\" não contém valor válido!"});
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    QTest::keyClicks(codigo, QStringLiteral("3"));
    EXPECT_TRUE(tela.ValidateRequiredControl(codigo));
    DefineRespondedorMensagem({});
}
