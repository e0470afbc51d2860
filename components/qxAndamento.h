#pragma once
// The pace of a long run's screen: its progress and its log are brought up
// to date at most once every `intervalo` milliseconds. Painting the log on
// every line and serving the window's events on every item took longer
// than the work itself; the lines written in between are held and added in
// one go, in their order.
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;

class TqxAndamento
{
public:
    explicit TqxAndamento(QPlainTextEdit *registro, int intervalo = 50);
    // what is still held reaches the log
    ~TqxAndamento();
    TqxAndamento(const TqxAndamento &) = delete;
    TqxAndamento &operator=(const TqxAndamento &) = delete;

    // a line of the log, held until the next update
    void Registra(const QString &linha);
    // true once the interval has passed since the last update (and on the
    // first call): the held lines are in the log then, and the caller brings
    // its progress up to date and serves the window's events
    bool Vez();
    // the held lines into the log now (before the run's closing lines, a
    // message or a scroll)
    void Descarrega();

private:
    QPointer<QPlainTextEdit> prvRegistro;
    QStringList prvPendentes;
    QElapsedTimer prvRelogio;
    int prvIntervalo;
};
