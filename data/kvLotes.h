#pragma once
// Long runs over many items (the employees of a collective run) that commit
// in batches: one commit per item would cost more than the item's work.
// Each batch is one transaction. On a database server its inserts are held
// and sent several in one statement (TfdmKelvaran::AdiaInsercoes). When an
// item fails, or a held insert does, the batch is rolled back and runs again
// with each item under its own savepoint, sending its statements as they
// come, so the failing item is undone alone and the ones before it stay.
// (Savepoints from the start would cost two statements per item, each a
// round trip to the server, for a failure that seldom comes.)
//
// What a run reports, counts or prints about an item it does only after the
// transaction holding the item has committed: `aoGravar` receives the
// batch's results, in order, right after each commit. A batch ends sooner for
// a workstation that waits to write or runs in batches too (one merely
// connected does not count), and after its commit the data module lets a
// waiting workstation write first (EmTransacao).
//
// A run owns its transactions: called inside a transaction already open, it
// refuses to start (a batch that joined the caller's transaction could not
// commit what it reports, nor undo an item alone), and writes nothing.
#include "data/kvSql.h"
#include "data/kvVezEscrita.h"
#include "data/udmKelvaran.h"
#include "foundation/kvEncerramento.h"
#include "foundation/kvIni.h"

#include <QElapsedTimer>
#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

// How long a batch keeps another workstation waiting, in ms (250 unless
// set; tests that must see whole batches beside a waiting workstation lift
// it).
inline int &DuracaoMaximaLoteMs()
{
    static int ms = 250;
    return ms;
}

// Most items in one batch (400 unless set; tests that must see a run stop
// between batches lower it).
inline int &ItensMaximosLote()
{
    static int itens = 400;
    return itens;
}

// What ends a batch. Its size is what it holds: a slow server or a busy
// machine makes the batches no smaller (each costs a server its commit, the
// preparing again of every statement, which serves only the transaction it
// was prepared in, and the reading of its employees' rows). Time ends a
// batch only for whoever waits on it.
struct TLimitesLote {
    // Most items in one batch.
    int Itens = ItensMaximosLote();
    // Most rows one batch writes (statements that write, sent or held): a
    // batch of items that write many rows ends sooner, so what it holds and
    // what a failed item makes it redo stay bounded.
    int Linhas = 4000;
    // A batch that has worked this long past its first item takes no new
    // item while another workstation waits to write
    // (TfdmKelvaran::OutraEstacaoPodeEsperar): a quarter of a second, and
    // never more than a quarter of what another workstation waits for the
    // database before it gives up.
    qint64 DuracaoMs = std::min(DuracaoMaximaLoteMs(), EsperaBancoOcupado() / 4);
};

// Runs the items 0 to total - 1 in order and returns how many ran.
// - preparaLote(primeiro, fim): inside the batch's transaction, before its
//   first item, with the items [primeiro, fim) the batch may reach (it may
//   end sooner), so the run can read what they need at once.
// - processa(indice): the item's work, inside the transaction; its result
//   is kept until the commit.
// - aoGravar(resultados): after each commit; false stops the run.
// - andamento(): between two items of a batch, inside its transaction,
//   where the caller may serve its window at its own pace; false
//   ("Cancelar") ends the batch there: the items before are committed and
//   reported, and the run stops. A program asked to end (a logout,
//   kvEncerramento.h) stops the run the same way.
// - noLote(resultados): inside the batch's transaction, after its last item
//   and before its commit, with the items that stay (those a savepoint undid
//   left out), so what a run stores once per batch goes with them.
// An item that meets a key or a row another workstation holds is undone and
// runs again alone, in a transaction of its own that retries. Any other
// failure ends the run: the batch's items before it are committed and
// reported first, then the failure goes on. Inside an open transaction it
// raises EKelvaran before any item runs.
template <class T>
qsizetype ProcessaEmLotes(TfdmKelvaran &dm, qsizetype total,
                          const std::function<T(qsizetype indice)> &processa,
                          const std::function<bool(const std::vector<T> &resultados)> &aoGravar,
                          const std::function<void(qsizetype primeiro, qsizetype fim)> &preparaLote = {},
                          TLimitesLote limites = TLimitesLote(),
                          const std::function<bool()> &andamento = {},
                          const std::function<void(const std::vector<T> &resultados)> &noLote = {})
{
    if (dm.TransacaoAberta())
        throw EKelvaran(QStringLiteral("O processamento em lotes não pode começar dentro de uma transação já "
                                       "aberta: cada lote é gravado na sua própria transação. Nada foi gravado."));
    if (EncerramentoPedido())
        return 0;
    if (limites.Itens <= 0)
        limites.Itens = TLimitesLote().Itens;
    if (limites.Linhas <= 0)
        limites.Linhas = TLimitesLote().Linhas;
    // the settings read once for the whole run (and its documents)
    const TLeituraUnicaIni leitura;
    qsizetype indice = 0;
    // the batch runs again with savepoints after an item failed in it
    bool pontos = false;
    // numbers taken several at a time; the last transaction gives back
    // those left
    dm.ReservaNumerosAdiante(true);
    // the other runs' batches give way to this one, and a write caught
    // between two runs fails as busy and is redone
    dm.ExecucaoEmLotes(true);
    struct TFimNumeros
    {
        TfdmKelvaran &dm;
        ~TFimNumeros()
        {
            dm.ReservaNumerosAdiante(false);
            dm.ExecucaoEmLotes(false);
        }
    } fimNumeros{dm};
    while (indice < total) {
        std::vector<T> feitos;
        std::exception_ptr falha;
        bool sozinho = false;
        bool refaz = false;
        // the caller asked to stop after an item of the batch
        bool parado = false;
        try {
            dm.EmTransacao([&] {
                feitos.clear();
                parado = false;
                if (!pontos)
                    dm.AdiaInsercoes();
                const qsizetype inicio = indice;
                auto i = inicio;
                if (preparaLote)
                    preparaLote(inicio, std::min<qsizetype>(total, inicio + limites.Itens));
                QElapsedTimer lote;
                lote.start();
                // an item is taken while the batch holds fewer than its
                // items and rows, and no one it keeps waiting has waited
                // long enough
                auto tomaOutro = [&] {
                    if (i >= total || i - inicio >= limites.Itens || dm.EscritasNaTransacao() >= limites.Linhas)
                        return false;
                    if (i > inicio && ((andamento && !andamento()) || EncerramentoPedido())) {
                        parado = true;
                        return false;
                    }
                    // (the first item always: a batch that took none would
                    // only commit and begin again)
                    return i == inicio || lote.elapsed() < limites.DuracaoMs || !dm.OutraEstacaoPodeEsperar();
                };
                for (; tomaOutro(); ++i) {
                    try {
                        if (pontos) {
                            dm.EmPontoSalvamento([&] { feitos.push_back(processa(i)); });
                        } else {
                            feitos.push_back(processa(i));
                            // held inserts that failed while the item ran
                            // fail it, whatever caught their failure
                            dm.ConfereInsercoes();
                        }
                        // the first item also reads and prepares what the
                        // batch's statements share: the batch's time counts
                        // from its end, or a slow start would leave a batch
                        // that someone waits on with one item, each paying
                        // that start again
                        if (i == inicio)
                            lote.restart();
                    } catch (const EBancoDados &e) {
                        if (!pontos) {
                            refaz = true;
                            throw;
                        }
                        sozinho = e.Tipo() == EBancoDados::TTipo::Duplicado ||
                                  e.Tipo() == EBancoDados::TTipo::Ocupado;
                        if (!sozinho)
                            falha = std::current_exception();
                        break;
                    } catch (...) {
                        if (!pontos) {
                            refaz = true;
                            throw;
                        }
                        falha = std::current_exception();
                        break;
                    }
                }
                // what is held goes now, so that an insert failing here
                // redoes the batch item by item; the run's last items give
                // back the numbers taken ahead and left
                try {
                    if (noLote && !feitos.empty())
                        noLote(feitos);
                    if (i == total)
                        dm.DevolveNumeros();
                    if (!pontos)
                        dm.AdiaInsercoes(false);
                } catch (...) {
                    refaz = !pontos;
                    throw;
                }
                indice = i;
            });
        } catch (...) {
            // rolled back: the same batch again, item by item under savepoints
            if (!refaz)
                throw;
            pontos = true;
            continue;
        }
        pontos = false;
        // what the report of the batch's items reads (their documents) is
        // read in one transaction on a server (TLeiturasAgrupadas)
        bool continua = !parado;
        if (!feitos.empty() && aoGravar) {
            TfdmKelvaran::TLeiturasAgrupadas leituras(dm);
            continua = aoGravar(feitos) && continua;
            leituras.Encerra();
        }
        if (falha)
            std::rethrow_exception(falha);
        if (sozinho) {
            std::vector<T> so;
            dm.EmTransacao(
                [&] {
                    so.clear();
                    if (preparaLote)
                        preparaLote(indice, indice + 1);
                    so.push_back(processa(indice));
                    if (noLote)
                        noLote(so);
                    if (indice + 1 == total)
                        dm.DevolveNumeros();
                },
                true);
            ++indice;
            continua = (!aoGravar || aoGravar(so)) && continua;
        }
        if (!continua || EncerramentoPedido()) {
            // stopped by its caller: the numbers taken ahead go back
            dm.DevolveNumeros();
            break;
        }
    }
    return indice;
}
