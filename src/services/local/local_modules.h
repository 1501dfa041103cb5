// Our own modules behind the bridges. None of them sends anything off the machine.
#pragma once

#include <atomic>
#include <string_view>

#include "namespaces.h"

namespace services {

void InstallLocalModules();

// The parts of it.
void InstallAdModule();
void InstallRecordingModules();
void InstallDeviceModule();

/// How the local ads behave: Service<LocalAdSettings>().
struct LocalAdSettings {
    std::atomic<int> loadMilliseconds = 300;
    std::atomic<bool> noFill = false, failToShow = false;
};

/// Adds a line to a file in the data folder. A file that grows too large loses its older half.
void AppendToLocalFile(std::string_view fileName, std::string_view line);

}  // namespace services
