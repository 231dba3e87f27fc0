#pragma once
// The machine's service manager (systemd, through systemctl; never a shell).
#include <QString>

namespace Os {

enum class TServiceState {
    Unknown, // no service manager, no answer, or a start/stop in progress
    NotInstalled,
    Running,
    Stopped,
    Paused // frozen
};

// The state of a unit ("name" means "name.service").
TServiceState ServiceState(const QString &name);

// Ask the manager to start / stop the unit without waiting for it; true when the request was accepted.
bool StartService(const QString &name);
bool StopService(const QString &name);

} // namespace Os
