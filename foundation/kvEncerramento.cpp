#include "foundation/kvEncerramento.h"

#include <atomic>
#include <csignal>

namespace {
// (set from a signal's handler: a lock-free store is safe there)
std::atomic<bool> prvPedido{false};
static_assert(std::atomic<bool>::is_always_lock_free);
void (*prvTratador)(int) = nullptr;
} // namespace

bool EncerramentoPedido()
{
    return prvPedido.load(std::memory_order_relaxed);
}

void PedeEncerramento()
{
    prvPedido.store(true, std::memory_order_relaxed);
}

void EsquecePedidoEncerramento()
{
    prvPedido.store(false, std::memory_order_relaxed);
}

void InstalaTratadorEncerramento(void (*tratador)(int))
{
    prvTratador = tratador;
    RetomaSinaisEncerramento();
}

void RetomaSinaisEncerramento()
{
    if (!prvTratador)
        return;
    struct sigaction sa = {};
    sa.sa_handler = prvTratador;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int sinal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sinal, &sa, nullptr);
}
