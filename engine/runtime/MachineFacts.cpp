/*
 * Picks single fields out of the Linux /proc text files and turns them into plain values; a
 * missing file or key ends up as empty text or 0.
 */
#include "engine/runtime/MachineFacts.h"

#include <fstream>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// The value after the colon of the first line of the file that starts with the key.
std::string FieldOf(const char* file, std::string_view key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key)) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

// Stops at the first character that is not a digit, so "2400.123" gives 2400 and empty text gives
// 0.
int LeadingNumber(const std::string& text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

MachineFacts ReadMachineFacts() {
    MachineFacts facts;
    facts.processorType = FieldOf("/proc/cpuinfo", "model name");
    // The library may return 0 when the count is not known.
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    facts.processorFrequencyMHz = LeadingNumber(FieldOf("/proc/cpuinfo", "cpu MHz"));
    // The kernel gives this figure in kB: "16384000 kB" becomes 16000.
    facts.systemMemoryMB = LeadingNumber(FieldOf("/proc/meminfo", "MemTotal")) / 1024;
    return facts;
}

}  // namespace engine
