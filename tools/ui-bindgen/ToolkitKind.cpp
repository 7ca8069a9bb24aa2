/*
 * Looks up toolkit kinds by their source name in two fixed tables, one for child kinds and one for
 * component bases. Both finders share one linear search and return pointers into the constexpr
 * tables, which callers may keep and must not free.
 */
#include "tools/ui-bindgen/ToolkitKind.h"

#include <array>

namespace ProjectTools::UIBindgen {
namespace {

constexpr std::array<ToolkitKind, 11> kChildKinds = {{
    {"component", "::engine::GuiComponent", "component", "component"},
    {"button", "::engine::GuiButton", "button", "button"},
    {"progress", "::engine::GuiProgressBar", "progressbar", "progressbar"},
    {"text", "::engine::GuiTextField", "text", "text"},
    {"richtext", "::engine::GuiRichTextField", "richtext", "richtext"},
    {"input", "::engine::GuiTextInput", "input", "input"},
    {"image", "::engine::GuiImage", "image", "image"},
    {"loader", "::engine::GuiLoader", "loader", "loader"},
    {"graph", "::engine::GuiGraph", "graph", "graph"},
    {"group", "::engine::GuiGroup", "group", "group"},
    {"list", "::engine::GuiList", "list", "list"},
}};

// A table of its own because the last column differs: "progress" is "progressbar" as a child's
// type but "progressBar" as a component's extension.
constexpr std::array<ToolkitKind, 3> kBases = {{
    {"component", "::engine::GuiComponent", "component", "component"},
    {"button", "::engine::GuiButton", "button", "button"},
    {"progress", "::engine::GuiProgressBar", "progressbar", "progressBar"},
}};

template <size_t N>
const ToolkitKind* Find(const std::array<ToolkitKind, N>& kinds, std::string_view name) {
    // The match is exact and case-sensitive.
    for (const auto& kind : kinds)
        if (kind.sourceName == name) return &kind;
    return nullptr;
}

}  // namespace

const ToolkitKind* ToolkitKind::FindChildKind(std::string_view sourceName) {
    return Find(kChildKinds, sourceName);
}

const ToolkitKind* ToolkitKind::FindBase(std::string_view sourceName) {
    return Find(kBases, sourceName);
}

}  // namespace ProjectTools::UIBindgen
