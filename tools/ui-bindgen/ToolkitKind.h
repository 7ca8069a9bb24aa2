#pragma once
// The toolkit kinds the package source names: for a child kind or a
// component base, the engine class a binding member or class uses, the kind
// name the toolkit reports (UIBinding mismatch lines) and the name the
// package data uses for it (a child's "type", a component's "extension").

#include <string_view>

namespace ProjectTools::UIBindgen {

struct ToolkitKind {
    std::string_view sourceName;   // as the source writes it: "progress"
    std::string_view engineClass;  // "::engine::GuiProgressBar"
    std::string_view kindName;     // "progressbar"
    std::string_view packageName;  // child "type" or component "extension": "progressbar" / "progressBar"

    // Null when the name is no child kind (it may be a nested component).
    static const ToolkitKind* FindChildKind(std::string_view sourceName);
    // Null when the name is no component base.
    static const ToolkitKind* FindBase(std::string_view sourceName);
};

}  // namespace ProjectTools::UIBindgen
