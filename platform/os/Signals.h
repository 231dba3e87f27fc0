#pragma once
// Orderly end of a program on SIGTERM, SIGINT and SIGHUP, also while it is busy inside the database client
// (the Firebird client library takes these signals for its own shutdown and would keep the process alive).
//
// Call EncerraPorSinal first thing in main, before any thread starts: the signals are then blocked in every
// thread and taken by a thread of their own. On a signal that thread runs `aoEncerrar` (log the end, flush),
// asks the application's event loops to end with 128 + the signal, and ends the process itself when the
// program has not ended `prazoMs` later. Transactions left open end with the connection: the server rolls
// back whatever was not committed.
#include <functional>

namespace Os {

void EncerraPorSinal(std::function<void(int sinal)> aoEncerrar, int prazoMs = 2000);

// The signal that is ending the program; 0 when none came.
int SinalRecebido();

} // namespace Os
