#include "registry/uJornadaComum.h"

#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QHBoxLayout *BotoesJornada(QWidget *tela, const TComandosJornada &comandos, QPushButton *&calcular,
                           QPushButton *&gravar, QPushButton *&excluir, QPushButton *&jornadaAtual,
                           QPushButton *&sair)
{
    auto *botoes = new QHBoxLayout;
    auto botao = [tela, botoes](const char *nome, const QString &texto, std::function<void()> f) {
        auto *b = new QPushButton(texto, tela);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, tela, [f] { ExecutaProtegido(f); });
        return b;
    };
    calcular = botao("btnCalcularCargaHoraria", QStringLiteral("Calcular carga horária"), comandos.Calcular);
    gravar = botao("btnGravar", QStringLiteral("Gravar"), comandos.Gravar);
    excluir = botao("btnExcluir", QStringLiteral("Excluir"), comandos.Excluir);
    jornadaAtual = botao("btnJornadaAtual", QStringLiteral("Jornada atual"), comandos.JornadaAtual);
    sair = botao("btnSair", QStringLiteral("Sair"), comandos.Sair);
    return botoes;
}

QHBoxLayout *CabecalhoJornada(QWidget *tela, QLineEdit *&matricula, QLineEdit *&nome)
{
    auto *cab = new QHBoxLayout;
    cab->addWidget(new QLabel(QStringLiteral("Matrícula"), tela));
    matricula = new QLineEdit(tela);
    matricula->setObjectName(QStringLiteral("edMatricula"));
    matricula->setReadOnly(true);
    matricula->setMaximumWidth(80);
    cab->addWidget(matricula);
    nome = new QLineEdit(tela);
    nome->setObjectName(QStringLiteral("edNome"));
    nome->setReadOnly(true);
    cab->addWidget(nome, 1);
    return cab;
}

int MatriculaJornada(const QString &texto)
{
    bool ok = false;
    const int m = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EKelvaran(QStringLiteral("Matrícula inválida!"));
    return m;
}
