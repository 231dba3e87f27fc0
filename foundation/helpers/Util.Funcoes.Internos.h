#pragma once
// What the partial files of Util.Funcoes share and nothing else includes: the record of the processes the
// instance started.
#include "foundation/helpers/Util.Funcoes.h"
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Util::Funcoes {

struct TFuncoes::TEstado {
    struct TRegistro {
        TInfoProcesso_ExecComando Info;
        std::atomic<bool> Finalizar{false};
    };

    // Guards the list, and the start of a command together with its registration, so that a process is
    // never started once the block is set.
    std::mutex Mutex;
    std::vector<std::shared_ptr<TRegistro>> Processos;
    std::atomic<bool> Bloqueia{false};

    void Remove(const std::shared_ptr<TRegistro> &registro)
    {
        std::lock_guard<std::mutex> lock(Mutex);
        std::erase(Processos, registro);
    }
};

} // namespace Util::Funcoes
