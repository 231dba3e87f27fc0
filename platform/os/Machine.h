#pragma once
// Facts about the machine read from the system's files (/proc, /sys, /etc, /dev, /run).
#include <QString>

namespace Os {

// Folder the system files are read under: "/" normally; tests point it at a fake tree. Empty restores "/".
void SetSystemRoot(const QString &dir);
QString SystemRoot();

// The kernel's host name.
QString HostName();
// Login name of the user this process runs as.
QString LoggedUserName();

// Processor name ("model name" and its equivalents of /proc/cpuinfo); empty when the system names none.
// False when the file cannot be read.
bool CpuModel(QString &model);

// PRETTY_NAME of os-release (or NAME VERSION); empty when neither file says.
QString OperatingSystemName();

// Busy share of all processors, 0 to 100, measured over `sampleMs`; false when /proc/stat is unreadable.
bool CpuUsagePercent(int &percent, int sampleMs = 200);

// Physical memory and the part still available to programs, in bytes.
bool PhysicalMemory(qint64 &totalBytes, qint64 &availableBytes);

// Folder of the system's programs, with a trailing separator.
QString SystemProgramsDir();

// Serial number of the disk holding the root file system (else of the first fixed disk), trimmed;
// empty when the disk reports none.
QString DiskSerial();

// Eight upper-case hexadecimal digits identifying the root file system (from its UUID), else taken from
// the machine id; empty when neither is known.
QString VolumeSerial();

// The machine id (/etc/machine-id), empty when unknown.
QString MachineId();

} // namespace Os
