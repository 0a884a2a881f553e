// Some figures need a fresh process: a start-up that finds nothing cached, or a whole program measured from outside.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ChildRun {

/// The benchmark program itself, as it was started.
void SetProgram(const std::filesystem::path& program);
const std::filesystem::path& Program();

/// Runs a program with these arguments, waits for it, and returns what it printed. Throws when it fails.
std::string Output(const std::filesystem::path& program, const std::vector<std::string>& given);

/// Starts a program without waiting, with these variables added to or replacing its environment. Its output goes to
/// the bench's own, or to `output` when that is given: the end of a pipe to read from, which the caller closes.
pid_t Start(const std::filesystem::path& program, const std::vector<std::string>& given,
            const std::vector<std::string>& environment = {}, int* output = nullptr);

/// Seconds of processor time that a running child has used so far, in user and system mode together.
double CpuSeconds(pid_t child);

/// The high-water mark of a running process's resident memory, in megabytes. Throws when it cannot be read.
double PeakMegabytes(pid_t process);

/// Asks a child to stop and waits for it, however it ends.
void Stop(pid_t child);

/// A folder of its own under the temporary folder, new and empty.
std::filesystem::path FreshFolder(const std::string& purpose);

}  // namespace ChildRun
