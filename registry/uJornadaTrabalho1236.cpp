#include "uJornadaTrabalho1236.h"
#include "uEmpregadoGravacao.h"
#include "uJornadaComum.h"
#include "components/qxComum.h"
#include "components/qxEdit.h"
#include "data/kvSql.h"
#include "data/udmKelvaran.h"
#include "foundation/kvDialogos.h"
#include "foundation/kvExcecao.h"
#include "foundation/kvNumeros.h"
#include "rules/uRegrasHorarios.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TfJornadaTrabalho1236 *fJornadaTrabalho1236 = nullptr;

TfJornadaTrabalho1236::TfJornadaTrabalho1236(QWidget *parent, TfdmKelvaran *dm)
    : TfFormPadrao(parent), prvDm(dm ? dm : fdmKelvaran)
{
    setObjectName(QStringLiteral("fJornadaTrabalho1236"));
    setWindowTitle(QStringLiteral("Registrar Jornada de Trabalho (12x36)"));
    Sizeable = false;
    HelpContext = 133;
    auto *l = new QVBoxLayout(this);
    l->addLayout(CabecalhoJornada(this, edMatricula, edNome));

    auto *g = new QGridLayout;
    auto hora = [this](const char *nome) {
        auto *e = new TqxEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->SetEditType(etTime);
        e->SetMaxLength(5);
        e->setMaximumWidth(70);
        return e;
    };
    edEntrada = hora("edEntrada");
    edSaida = hora("edSaida");
    edCargaHorariaSemanal = new QLineEdit(QStringLiteral("36"), this);
    edCargaHorariaSemanal->setObjectName(QStringLiteral("edCargaHorariaSemanal"));
    edCargaHorariaSemanal->setReadOnly(true);
    edCargaHorariaSemanal->setMaximumWidth(70);
    g->addWidget(new QLabel(QStringLiteral("Entrada"), this), 0, 0);
    g->addWidget(edEntrada, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Saída"), this), 1, 0);
    g->addWidget(edSaida, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Carga Horária Semanal"), this), 2, 0);
    g->addWidget(edCargaHorariaSemanal, 2, 1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(g);
    auto *grupo = new QGroupBox(QStringLiteral(" Exemplos de Jornada "), this);
    grupo->setObjectName(QStringLiteral("grpExemplos"));
    auto *ge = new QGridLayout(grupo);
    const char *horas[][2] = {{"05:00", "17:00"}, {"06:00", "18:00"}, {"07:00", "19:00"}, {"08:00", "20:00"},
                              {"09:00", "21:00"}, {"10:00", "22:00"}, {"17:00", "05:00"}, {"18:00", "06:00"},
                              {"19:00", "07:00"}, {"20:00", "08:00"}, {"21:00", "09:00"}, {"22:00", "10:00"}};
    for (int i = 0; i < 12; ++i) {
        auto *rb = new QRadioButton(QStringLiteral("Exemplo %1 (%2 às %3)")
                                        .arg(i + 1)
                                        .arg(QLatin1String(horas[i][0]), QLatin1String(horas[i][1])),
                                    grupo);
        rb->setObjectName(QStringLiteral("rbExemplo%1").arg(i + 1));
        ge->addWidget(rb, i % 6, i / 6);
        connect(rb, &QRadioButton::clicked, this, [this, rb] { ExecutaProtegido([this, rb] { rbExemplo1Click(rb); }); });
        rbExemplos << rb;
    }
    corpo->addWidget(grupo);
    l->addLayout(corpo);
    connect(edSaida, &TqxEdit::OnExit, this, [this] { ExecutaProtegido([this] { edSaidaExit(); }); });

    l->addLayout(BotoesJornada(this,
                               {[this] { btnCalcularCargaHorariaClick(); }, [this] { btnGravarClick(); },
                                [this] { btnExcluirClick(); }, [this] { btnJornadaAtualClick(); },
                                [this] { close(); }},
                               btnCalcularCargaHoraria, btnGravar, btnExcluir, btnJornadaAtual, btnSair));
}

TfJornadaTrabalho1236::~TfJornadaTrabalho1236() = default;

int TfJornadaTrabalho1236::matricula() const
{
    return MatriculaJornada(edMatricula->text());
}

void TfJornadaTrabalho1236::FormShow()
{
    TfFormPadrao::FormShow();
    ExecutaProtegido([this] { CarregaJornada(); });
}

void TfJornadaTrabalho1236::CarregaJornada()
{
    // the rows shown are the rows a save writes over
    prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    mostra(prvLida->Jornada());
}

void TfJornadaTrabalho1236::mostra(const TJornadaSemanal &j)
{
    edEntrada->setText(j.Hora(6, 0));
    edSaida->setText(j.Hora(6, 1));
}

bool TfJornadaTrabalho1236::btnCalcularCargaHorariaClick()
{
    prvDiaria = Arredonda(MinutosEntreHorarios(edEntrada->text().trimmed(), edSaida->text().trimmed()), 2);
    if (prvDiaria == 0) {
        edCargaHorariaSemanal->setText(QStringLiteral("0"));
        return true;
    }
    if (prvDiaria != 12) {
        ExibeMensagem(TTipoMensagem::mtWarning,
                      QStringLiteral("Carga horária diária (") + TextoCarga(prvDiaria) +
                          (prvDiaria < 12 ? QStringLiteral(") inferior a 12 horas! Verifique.")
                                          : QStringLiteral(") superior a 12 horas! Verifique.")));
        edEntrada->setFocus();
        return false;
    }
    edCargaHorariaSemanal->setText(TextoCarga(prvDiaria * 3));
    return true;
}

void TfJornadaTrabalho1236::btnJornadaAtualClick()
{
    CarregaJornada();
    btnCalcularCargaHorariaClick();
}

void TfJornadaTrabalho1236::rbExemplo1Click(QRadioButton *rb)
{
    static const QRegularExpression horas(QStringLiteral("\\((\\d\\d:\\d\\d) às (\\d\\d:\\d\\d)\\)"));
    const QRegularExpressionMatch m = horas.match(rb->text());
    if (!m.hasMatch())
        return;
    edEntrada->setText(m.captured(1));
    edSaida->setText(m.captured(2));
    btnCalcularCargaHorariaClick();
}

void TfJornadaTrabalho1236::edSaidaExit()
{
    btnCalcularCargaHorariaClick();
}

void TfJornadaTrabalho1236::btnGravarClick()
{
    qxConcluiEdicao(this);
    if (!btnCalcularCargaHorariaClick())
        return;
    const double carga = prvDiaria * 3;
    edCargaHorariaSemanal->setText(TextoCarga(carga));
    const QString ent = edEntrada->text().trimmed(), sai = edSaida->text().trimmed();
    if (ent.isEmpty() != sai.isEmpty()) {
        ExibeMensagem(TTipoMensagem::mtWarning, QStringLiteral("Entrada/Saída incompatíveis!"));
        (ent.isEmpty() ? edEntrada : edSaida)->setFocus();
        return;
    }
    if (!prvLida)
        prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    try {
        prvLida->Grava1236(ent, sai, carga);
    } catch (const EBancoDados &e) {
        recusado(e);
        throw;
    }
    ShowMessage(QStringLiteral("Operação concluída!"));
}

void TfJornadaTrabalho1236::btnExcluirClick()
{
    if (!prvLida)
        prvLida = std::make_unique<TJornadaLida>(*prvDm, matricula());
    try {
        prvLida->Exclui();
    } catch (const EBancoDados &e) {
        recusado(e);
        throw;
    }
    edEntrada->clear();
    edSaida->clear();
}

void TfJornadaTrabalho1236::recusado(const EBancoDados &e)
{
    // what another screen or workstation stored since, with what was typed on it
    if (e.Tipo() == EBancoDados::TTipo::Alterado && prvLida)
        mostra(prvLida->Jornada());
}
