#pragma once
// What the weak-network controller reads about the network-error screen:
// whether it has been shown (nothing in this client sets it, so the screen is
// asked for every time an upload finds no login) and whether to log in again
// instead (on at construction; the network-error controller switches it).
// Saves nothing. Main thread only.

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class NetworkErrorModel : public ZendricCore::BaseModel {
public:
    bool shown = false;
    bool retry = true;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace ProjectApp
