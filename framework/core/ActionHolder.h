#pragma once
// A record that carries one callback taking an object. It travels as the data
// of a UI drag-and-drop, so that the object dropped on tells the drop target
// what to run; the target hands the callback its own data (see
// ProjectApp::UIHelper::AddDropAction).

#include <any>
#include <functional>

namespace ZendricCore {

struct ActionHolder {
    std::function<void(const std::any&)> action;
};

}  // namespace ZendricCore
