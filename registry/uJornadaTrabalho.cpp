#include "uJornadaTrabalho.h"
#include "uEmpregadoGravacao.h"
#include "uJornadaComum.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfJornadaTrabalho *fJornadaTrabalho = nullptr;

namespace {
QString semAcento(QString s)
{
    return s.replace(QStringLiteral("ç"), QStringLiteral("c")).replace(QStringLiteral("á"), QStringLiteral("a"));
}

void tiraFoco()
{
    qxConcluiEdicao(nullptr);
}
} // namespace

TfJornadaTrabalho::TfJornadaTrabalho(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setObjectName(QStringLiteral("fJornadaTrabalho"));
    setWindowTitle(QStringLiteral("Registrar Jornada de Trabalho"));
    Sizeable = false;
    HelpContext = 132;
    auto *l = new QVBoxLayout(this);

    l->addLayout(CabecalhoJornada(this, edMatricula, edNome));

    auto *g = new QGridLayout;
    const QStringList colunas = {QStringLiteral("Entrada 1"), QStringLiteral("Saída 1"), QStringLiteral("Entrada 2"),
                                 QStringLiteral("Saída 2")};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(colunas.at(c), this), 0, c + 1, Qt::AlignCenter);
    for (int d = 0; d < 7; ++d) {
        const QString dia = DiasJornada().at(d);
        g->addWidget(new QLabel(dia, this), d + 1, 0);
        for (int p = 0; p < 4; ++p) {
            auto *e = new TqxEdit(this);
            e->setObjectName(QStringLiteral("ed") + semAcento(dia) + QString::number(p + 1));
            e->SetEditType(etTime);
            e->SetMaxLength(5);
            e->setMaximumWidth(70);
            e->setProperty("DiaSemana", dia);
            e->setProperty("Posicao", p + 1);
            edHorarios[d][p] = e;
            g->addWidget(e, d + 1, p + 1);
        }
    }
    auto *lbCarga = new QLabel(QStringLiteral("Carga Horária Semanal"), this);
    edCargaHorariaSemanal = new QLineEdit(this);
    edCargaHorariaSemanal->setObjectName(QStringLiteral("edCargaHorariaSemanal"));
    edCargaHorariaSemanal->setReadOnly(true);
    edCargaHorariaSemanal->setMaximumWidth(80);
    g->addWidget(lbCarga, 8, 0, 1, 2);
    g->addWidget(edCargaHorariaSemanal, 8, 2);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(g);

    auto *ex = new QVBoxLayout;
    ex->addWidget(new QLabel(QStringLiteral("Exemplos de jornada"), this));
    pgcExemplos = new QTabWidget(this);
    pgcExemplos->setObjectName(QStringLiteral("pgcExemplos"));
    auto pagina = [this](const QString &titulo) {
        auto *w = new QWidget(pgcExemplos);
        new QVBoxLayout(w);
        pgcExemplos->addTab(w, titulo);
        return w;
    };
    QWidget *diurna = pagina(QStringLiteral("Diurna"));
    QWidget *noturna = pagina(QStringLiteral("Noturna"));
    auto exemplo = [this](QWidget *pg, const char *nome, const QString &texto, std::function<void()> f) {
        auto *b = new QPushButton(texto, pg);
        b->setObjectName(QLatin1String(nome));
        pg->layout()->addWidget(b);
        connect(b, &QPushButton::clicked, this, [f] { ExecutaProtegido(f); });
        return b;
    };
    const QString m8 = QStringLiteral("08:00"), m9 = QStringLiteral("09:00"), m12 = QStringLiteral("12:00"),
                  m13 = QStringLiteral("13:00"), m14 = QStringLiteral("14:00"), m17 = QStringLiteral("17:00"),
                  m18 = QStringLiteral("18:00"), n22 = QStringLiteral("22:00"), n0130 = QStringLiteral("01:30"),
                  n0230 = QStringLiteral("02:30"), n06 = QStringLiteral("06:00"), n02 = QStringLiteral("02:00"),
                  n03 = QStringLiteral("03:00"), n01 = QStringLiteral("01:00");
    rb1Diurno44 = exemplo(diurna, "rb1Diurno44", QStringLiteral("Exemplo  1 - 44 horas"),
                          [=, this] { AplicaExemplo(m8, m12, m13, m17, m8, m12); });
    rb2Diurno44 = exemplo(diurna, "rb2Diurno44", QStringLiteral("Exemplo 2 - 44 horas"),
                          [=, this] { AplicaExemplo(m8, m12, m14, m18, m8, m12); });
    rb3Diurno44 = exemplo(diurna, "rb3Diurno44", QStringLiteral("Exemplo 3 - 44 horas"),
                          [=, this] { AplicaExemplo(m9, QStringLiteral("13:00"), m14, m18, m9, m13); });
    rb4Diurno40 = exemplo(diurna, "rb4Diurno40", QStringLiteral("Exemplo 4 - 40 horas"),
                          [=, this] { AplicaExemplo(m8, m12, m14, m18, QString(), QString()); });
    rb5Diurno40 = exemplo(diurna, "rb5Diurno40", QStringLiteral("Exemplo 5 - 40 horas"),
                          [=, this] { AplicaExemplo(m9, m13, m14, m18, QString(), QString()); });
    rb1Noturno44 = exemplo(noturna, "rb1Noturno44", QStringLiteral("Exemplo 1"),
                           [=, this] { AplicaExemplo(n22, n0130, n0230, n06, n22, n0130); });
    rb2Noturno44 = exemplo(noturna, "rb2Noturno44", QStringLiteral("Exemplo 2"),
                           [=, this] { AplicaExemplo(n22, n02, n03, n06, n22, n0130); });
    rb3Noturno40 = exemplo(noturna, "rb3Noturno40", QStringLiteral("Exemplo 3"),
                           [=, this] { AplicaExemplo(n22, n0130, n0230, n06, QString(), QString()); });
    rb4Noturno40 = exemplo(noturna, "rb4Noturno40", QStringLiteral("Exemplo 4"),
                           [=, this] { AplicaExemplo(n22, n02, n03, n06, QString(), QString()); });
    rb5Noturno40 = exemplo(noturna, "rb5Noturno40", QStringLiteral("Exemplo 5"),
                           [=, this] { AplicaExemplo(n22, n01, n02, n06, QString(), QString()); });
    ex->addWidget(pgcExemplos);
    corpo->addLayout(ex);
    l->addLayout(corpo);

    l->addLayout(BotoesJornada(this,
                               {[this] { btnCalcularCargaHorariaClick(); }, [this] { btnGravarClick(); },
                                [this] { btnExcluirClick(); }, [this] { btnJornadaAtualClick(); },
                                [this] { close(); }},
                               btnCalcularCargaHoraria, btnGravar, btnExcluir, btnJornadaAtual, btnSair));
}

TfJornadaTrabalho::~TfJornadaTrabalho() = default;

int TfJornadaTrabalho::matricula() const
{
    return MatriculaJornada(edMatricula->text());
}

void TfJornadaTrabalho::FormShow()
{
    TfFormPadrao::FormShow();
    pgcExemplos->setCurrentIndex(0);
    ExecutaProtegido([this] {
        CarregaJornada();
        btnCalcularCargaHorariaClick();
    });
}

TJornadaSemanal TfJornadaTrabalho::Jornada() const
{
    TJornadaSemanal j;
    for (int d = 0; d < 7; ++d)
        for (int p = 0; p < 4; ++p)
            j.Hora(d, p) = edHorarios[d][p]->text().trimmed();
    return j;
}

double TfJornadaTrabalho::Carga() const
{
    return prvCarga;
}

void TfJornadaTrabalho::CarregaJornada()
{
    // the rows shown are the rows a save writes over
    prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    mostra(prvLida->Jornada());
}

void TfJornadaTrabalho::mostra(const TJornadaSemanal &j)
{
    for (int d = 0; d < 7; ++d)
        for (int p = 0; p < 4; ++p)
            edHorarios[d][p]->setText(j.Hora(d, p));
}

void TfJornadaTrabalho::btnCalcularCargaHorariaClick()
{
    edCargaHorariaSemanal->setText(QStringLiteral("0"));
    prvCarga = CargaJornadaSemanal(Jornada());
    edCargaHorariaSemanal->setText(TextoCarga(prvCarga));
}

void TfJornadaTrabalho::btnJornadaAtualClick()
{
    CarregaJornada();
    btnCalcularCargaHorariaClick();
}

void TfJornadaTrabalho::AplicaExemplo(const QString &e1, const QString &s1, const QString &e2, const QString &s2,
                                      const QString &sabE, const QString &sabS)
{
    for (int d = 0; d < 5; ++d) {
        edHorarios[d][0]->setText(e1);
        edHorarios[d][1]->setText(s1);
        edHorarios[d][2]->setText(e2);
        edHorarios[d][3]->setText(s2);
    }
    edHorarios[5][0]->setText(sabE);
    edHorarios[5][1]->setText(sabS);
    edHorarios[5][2]->clear();
    edHorarios[5][3]->clear();
    for (int p = 0; p < 4; ++p)
        edHorarios[6][p]->clear();
    btnCalcularCargaHorariaClick();
}

void TfJornadaTrabalho::btnGravarClick()
{
    tiraFoco();
    btnCalcularCargaHorariaClick();
    if (prvCarga > 44) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Carga horária superior a 44 horas semanais! Verifique."));
        edHorarios[0][0]->setFocus();
        return;
    }
    // Sunday first, then Monday to Saturday; each period's entry and exit
    for (int d : {6, 0, 1, 2, 3, 4, 5})
        for (int p = 0; p < 4; p += 2) {
            TqxEdit *ent = edHorarios[d][p], *sai = edHorarios[d][p + 1];
            const bool temE = !ent->text().trimmed().isEmpty(), temS = !sai->text().trimmed().isEmpty();
            if (temE != temS) {
                ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Entrada/Saída incompatíveis!"));
                (temE ? sai : ent)->setFocus();
                return;
            }
        }
    if (!prvLida)
        prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    try {
        prvLida->GravaSemanal(Jornada());
    } catch (const EBancoDados &e) {
        recusado(e);
        throw;
    }
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfJornadaTrabalho::btnExcluirClick()
{
    if (!prvLida)
        prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    try {
        prvLida->Exclui();
    } catch (const EBancoDados &e) {
        recusado(e);
        throw;
    }
    for (auto &dia : edHorarios)
        for (TqxEdit *e : dia)
            e->clear();
}

void TfJornadaTrabalho::recusado(const EBancoDados &e)
{
    // what another screen or workstation stored since, with what was typed on it
    if (e.Tipo() == EBancoDados::TTipo::Alterado && prvLida)
        mostra(prvLida->Jornada());
}
