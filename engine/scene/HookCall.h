#pragma once
// Runs one component hook, logging a thrown exception as an engine exception
// (with the hook's name and a stack trace) so that the frame goes on.

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine::detail {

template <typename F>
void CallHook(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        EngineLog::Exception(c->TypeName() + "." + hook + ": " + e.what(), EngineLog::CaptureStackTrace(2));
    } catch (...) {
        EngineLog::Exception(c->TypeName() + "." + hook + ": unknown exception", EngineLog::CaptureStackTrace(2));
    }
}

}  // namespace engine::detail
