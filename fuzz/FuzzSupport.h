#pragma once
// Shared by the fuzz targets: a private scratch folder per process, quiet logs, and the bytes of one input
// written to a file there, since the readers under test take their input from files.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The scratch folder ("/tmp/ostrakal-fuzz-<pid>/"), made on first use and emptied at exit; logs go quiet.
const std::string& scratchDir();
// Writes the input to `name` in the scratch folder; returns its full path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
