#pragma once
// The documents of a run from its screen, measured in rounds: for each
// number of employees in turn, round after round (so a machine busy for a
// while weighs on every number alike), the month run by the engine and the
// same month run from its screen with the documents it writes by default,
// each on a database seeded afresh. Prints, for each number, the minimum,
// median and maximum over the rounds of both times and of their ratio (and
// of the processor time the whole process used in each, which a busy
// machine changes far less than the clock), and what a file cost step by
// step: composing its document, drawing its text, assembling the PDF and
// putting it on disk (processor time summed over the threads that did it;
// for the disk also the time a file waited for its write and sync).
// The files written are kept until the program ends: removing thousands of
// files just before the next run is not what a user's documents folder
// sees, and on a file system without a journal it makes creating files
// slower for a while.
// Arguments after "documentos", in any order: the numbers of employees
// separated by commas (500,2000,8000 unless given), the rounds followed by
// "x" (5x unless given) and the engine ("sqlite" unless given).
#include "bench_comum.h"

#include "reports/kvDocumento.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

namespace kvbench
{

// Processor seconds the whole process has used (every thread, user and system).
inline double ProcessadorDoProcesso()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct TRodadaDocumentos {
    double Execucao = 0, Tela = 0;
    double ProcessadorExecucao = 0, ProcessadorTela = 0;
    int Arquivos = 0;
    kvrel::TTemposDocumentos Tempos; // of this round's screen run only
};

inline std::array<double, 3> MinimoMedianaMaximo(std::vector<double> v)
{
    if (v.empty())
        return {0, 0, 0};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double mediana = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), mediana, v.back()};
}

// "mínimo / mediana / máximo" of the figures, with `casas` decimals.
inline QString Faixa(const std::vector<double> &v, int casas)
{
    const std::array<double, 3> x = MinimoMedianaMaximo(v);
    return QStringLiteral("%1 / %2 / %3").arg(x[0], 0, 'f', casas).arg(x[1], 0, 'f', casas).arg(x[2], 0, 'f', casas);
}

// The arguments of a benchmark driving a screen: "Nx" sets the rounds in
// `rodadas` (3 when not given), the rest is read as TArgumentos reads it; one
// engine, SQLite unless one alone is named.
inline TArgumentos ArgumentosDaTela(int argc, char **argv, int &rodadas)
{
    rodadas = 3;
    std::vector<char *> demais{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        if (a.endsWith(QLatin1Char('x')) && a.chopped(1).toInt(&ok) > 0 && ok)
            rodadas = a.chopped(1).toInt();
        else
            demais.push_back(argv[i]);
    }
    TArgumentos args(int(demais.size()), demais.data());
    if (args.Motores.size() != 1)
        args.Motores = {TMotor::SQLite};
    return args;
}

// The rounds of a benchmark driving a screen: each round once without
// documents and once with the screen's default documents, measured by
// `roda` into medidas[false] and medidas[true]. A round that stored another
// count than `esperadas` (of `coisas`, as the message names them) or failed
// stops the rest, said on the error output; false then.
template <typename TRodada>
bool RodadasDaTela(int rodadas, int esperadas, const char *coisas, const std::function<TRodada(bool)> &roda,
                   std::vector<TRodada> (&medidas)[2])
{
    try {
        for (int r = 0; r < rodadas; ++r)
            for (const bool documentos : {false, true}) {
                const TRodada m = roda(documentos);
                if (m.Gravadas != esperadas) {
                    std::fprintf(stderr, "gravadas %d %s, esperadas %d\n", m.Gravadas, coisas, esperadas);
                    return false;
                }
                medidas[documentos].push_back(m);
                std::fprintf(stderr, "rodada %d, %s: %.3f s\n", r + 1, documentos ? "com documentos" : "sem documentos",
                             m.Segundos);
            }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return false;
    }
    return true;
}

// `execucao`: the seconds of the month run by the engine on a seeded
// database; `tela`: the seconds of the same month run from its screen.
inline int RodadasDocumentos(int argc, char **argv,
                             const std::function<double(TBanco &, const TPovoaVariado &)> &execucao,
                             const std::function<double(TBanco &, const TPovoaVariado &)> &tela)
{
    int rodadas = 5;
    std::vector<int> numeros{500, 2000, 8000};
    TArgumentos args(1, argv);
    args.Motores = {TMotor::SQLite};
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        bool ok = false;
        if (a.endsWith(QLatin1Char('x')) && a.chopped(1).toInt(&ok) > 0 && ok) {
            rodadas = a.chopped(1).toInt();
        } else if (a.split(QLatin1Char(',')).first().toInt(&ok) > 0 && ok) {
            numeros.clear();
            for (const QString &parte : a.split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (parte.toInt() > 0)
                    numeros.push_back(parte.toInt());
        } else if (!MotoresDoArgumento(a, args.Motores) || args.Motores.size() != 1) {
            std::fprintf(stderr, "argumento não reconhecido: %s\n", argv[i]);
            return 2;
        }
    }
    const TMotor motor = args.Motores.front();
    // the files of every run, removed when the program ends
    QTemporaryDir guardados;
    std::vector<std::vector<TRodadaDocumentos>> medidas(numeros.size());
    try {
        for (int r = 0; r < rodadas; ++r)
            for (size_t k = 0; k < numeros.size(); ++k) {
                args.Empregados = numeros[k];
                const TPovoaVariado escritorio(numeros[k], QDate(2025, 3, 31));
                TRodadaDocumentos m;
                {
                    TBanco b(motor, args);
                    b.Povoa(escritorio);
                    const double antes = ProcessadorDoProcesso();
                    m.Execucao = execucao(b, escritorio);
                    m.ProcessadorExecucao = ProcessadorDoProcesso() - antes;
                }
                const kvrel::TTemposDocumentos antes = kvrel::TemposDocumentos();
                int nenhum = 0;
                m.Tela = MedeTela(
                    motor, args, escritorio,
                    [&](TBanco &b) {
                        const double processador = ProcessadorDoProcesso();
                        const double s = tela(b, escritorio);
                        m.ProcessadorTela = ProcessadorDoProcesso() - processador;
                        m.Arquivos = int(QDir(glbPastaDocumentos).entryList(QDir::Files).size());
                        QDir().rename(glbPastaDocumentos,
                                      guardados.filePath(QStringLiteral("%1_%2").arg(numeros[k]).arg(r)));
                        return s;
                    },
                    true, nenhum);
                const kvrel::TTemposDocumentos depois = kvrel::TemposDocumentos();
                for (int e = 0; e < 4; ++e) {
                    m.Tempos.Processador[e] = depois.Processador[e] - antes.Processador[e];
                    m.Tempos.Relogio[e] = depois.Relogio[e] - antes.Relogio[e];
                    m.Tempos.Vezes[e] = depois.Vezes[e] - antes.Vezes[e];
                }
                medidas[k].push_back(m);
                std::fprintf(stderr, "rodada %d, %d empregados: execução %.3f s, tela com documentos %.3f s\n", r + 1,
                             numeros[k], m.Execucao, m.Tela);
            }
    } catch (const EKelvaran &e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toLocal8Bit().constData());
        return 1;
    }

    // columns padded by characters, not bytes
    auto linha = [](const QStringList &colunas, const std::vector<int> &larguras) {
        QString l;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            l += i + 1 < colunas.size() ? colunas[i].leftJustified(larguras[size_t(i)]) : colunas[i];
        std::printf("%s\n", l.toUtf8().constData());
    };
    auto faixa = [](const std::vector<double> &v, int casas) {
        const std::array<double, 3> x = MinimoMedianaMaximo(v);
        return QStringLiteral("%1 / %2 / %3").arg(x[0], 0, 'f', casas).arg(x[1], 0, 'f', casas).arg(x[2], 0, 'f', casas);
    };
    std::printf("documentos da tela: %s, %d rodadas intercaladas, %d processadores para o programa\n",
                NomeMotor(motor), rodadas, QThread::idealThreadCount());
    std::printf("tempo de relógio (s) e a razão da tela com documentos sobre a execução; mín / mediana / máx\n");
    const std::vector<int> larguras{12, 27, 27, 30};
    linha({"empregados", "execução", "tela com documentos", "tela com documentos/execução", "arquivos"}, larguras);
    for (size_t k = 0; k < numeros.size(); ++k) {
        std::vector<double> e, t, q;
        for (const TRodadaDocumentos &m : medidas[k]) {
            e.push_back(m.Execucao);
            t.push_back(m.Tela);
            q.push_back(m.Tela / m.Execucao);
        }
        linha({QString::number(numeros[k]), faixa(e, 3), faixa(t, 3), faixa(q, 2),
               QString::number(medidas[k].empty() ? 0 : medidas[k].front().Arquivos)},
              larguras);
    }
    std::printf("\ntempo de processador do processo (s, todas as threads) e a mesma razão\n");
    linha({"empregados", "execução", "tela com documentos", "tela com documentos/execução"}, larguras);
    for (size_t k = 0; k < numeros.size(); ++k) {
        std::vector<double> e, t, q;
        for (const TRodadaDocumentos &m : medidas[k]) {
            e.push_back(m.ProcessadorExecucao);
            t.push_back(m.ProcessadorTela);
            q.push_back(m.ProcessadorTela / std::max(1e-9, m.ProcessadorExecucao));
        }
        linha({QString::number(numeros[k]), faixa(e, 3), faixa(t, 3), faixa(q, 2)}, larguras);
    }
    std::printf("\npor arquivo, mediana das rodadas (ms): tempo de processador de cada etapa, somado entre as "
                "threads (no disco, o do sistema ao criar e sincronizar o arquivo); espera: o tempo de relógio "
                "de cada arquivo no disco\n");
    const std::vector<int> etapasLarguras{12, 13, 10, 15, 10, 12};
    linha({"empregados", "composição", "texto", "montagem PDF", "disco", "total", "espera do disco"},
          etapasLarguras);
    for (size_t k = 0; k < numeros.size(); ++k) {
        std::array<std::vector<double>, 4> etapas;
        std::vector<double> total, espera;
        for (const TRodadaDocumentos &m : medidas[k]) {
            const int n = std::max(1, m.Arquivos);
            double soma = 0;
            for (int i = 0; i < 4; ++i) {
                etapas[size_t(i)].push_back(m.Tempos.Processador[i] * 1000 / n);
                soma += m.Tempos.Processador[i] * 1000 / n;
            }
            total.push_back(soma);
            espera.push_back(m.Tempos.Relogio[int(kvrel::TEtapaDocumento::Disco)] * 1000 / n);
        }
        QStringList colunas{QString::number(numeros[k])};
        for (const std::vector<double> &v : etapas)
            colunas << QString::number(MinimoMedianaMaximo(v)[1], 'f', 3);
        colunas << QString::number(MinimoMedianaMaximo(total)[1], 'f', 3)
                << QString::number(MinimoMedianaMaximo(espera)[1], 'f', 3);
        linha(colunas, etapasLarguras);
    }
    return 0;
}

} // namespace kvbench
