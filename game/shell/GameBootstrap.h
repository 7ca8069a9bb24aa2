#pragma once
// The game's registries in their fixed order: the managers of the manager
// list, then the registries that fill the framework with the game's scenes,
// configuration tables, protocol messages, modules and screen packages.
//
// RegisterManagers adds each manager's singleton to GlobalMgr, in order; a
// manager already in the list is skipped, so running it again (a restart)
// adds nothing twice. RegisterModules runs the module registry steps in order.
// A step whose registry is not part of this build has no action; it keeps its
// place so that the order stays the one the framework's phases rely on. Main
// thread only, during the application's enabling.

#include <array>

namespace ProjectApp::GameBootstrap {

void RegisterManagers();
void RegisterModules();

struct RegistryStep {
    const char* name;
    void (*run)();  // null: the registry is not part of this build
};

// The steps of RegisterModules, in order.
extern const std::array<RegistryStep, 9> moduleRegistrySteps;

}  // namespace ProjectApp::GameBootstrap
