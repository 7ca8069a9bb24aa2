#pragma once
// Facts of the machine the client runs on that the device facts do not carry:
// processor, memory and battery. Read from the system on each call; what the
// system does not say is left at its neutral value (empty text, 0, battery
// level -1 with status "Unknown" on a machine without a battery).

#include <cstdint>
#include <string>

namespace engine {

struct MachineFacts {
    std::string processorType;
    int processorCount = 0;
    int processorFrequencyMHz = 0;
    int systemMemoryMB = 0;
    float batteryLevel = -1;
    std::string batteryStatus = "Unknown";
};

MachineFacts ReadMachineFacts();

}  // namespace engine
