#pragma once
// The UI package source: what the data file game/ui/bindings/UIPackages.txt
// says about every package the game ships, as far as code binds to it.
//
// A package has an 8-character id, its bound components (each a binding class
// with its controllers, children and transitions at their indices) and its
// unbound items; `order` is the order in which the registrar runs the
// binders ("EmptyBinder" runs a binder that registers nothing) and `common`
// the packages every screen may use. Every entry keeps the source line it came
// from, so that later checks and the generators can point at it.
// docs/ui-packages.md describes the file format.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ProjectTools::UIBindgen {

struct UIPackageSource {
    struct Size {
        int width = 0;
        int height = 0;
    };

    // A member name of "-" in the source leaves the entry unbound: the data
    // still holds it, no member takes it.
    struct Controller {
        int line = 0;
        int index = 0;
        std::string member;  // empty when unbound
        std::string name;
        std::vector<std::string> pages;
        int selected = 0;
    };

    // A child shown only while a controller of its component stands on one
    // of some pages. The source names the controller (by member, or by name
    // when unbound) and the pages by name; the whole-file check resolves
    // them into the controller's name and the pages' indices.
    struct PageGear {
        std::string controller;
        std::vector<std::string> pages;
        std::string controllerName;
        std::vector<int> pageIndices;
    };

    struct Child {
        int line = 0;
        int index = 0;
        // A toolkit kind ("button", "text", ...) or the name of a component of
        // the same package (a nested binding).
        std::string kind;
        std::string member;  // empty when unbound
        std::string name;
        std::optional<Size> size;
        std::optional<std::string> text;
        // Lists only: the component of the package rows are made from, and
        // the rows made when the list is built, by component name.
        std::optional<std::string> rowItem;
        std::vector<std::string> rows;
        std::optional<PageGear> visibleOn;
    };

    struct Label {
        std::string name;
        double time = 0;
    };

    struct Transition {
        int line = 0;
        int index = 0;
        std::string member;  // empty when unbound
        std::string name;
        double duration = 0;
        std::vector<Label> labels;
    };

    struct Component {
        int line = 0;
        std::string name;
        std::string itemId;
        std::string base;  // "component", "button" or "progress"
        Size size;
        int minChildren = 0;
        // Each in ascending index once the source is parsed.
        std::vector<Controller> controllers;
        std::vector<Child> children;
        std::vector<Transition> transitions;
    };

    struct Item {
        int line = 0;
        std::string name;
        std::string itemId;
        std::string type;  // "component", "image", "font", "sound" or "misc"
    };

    struct Package {
        int line = 0;
        std::string name;
        std::string id;
        std::vector<std::string> dependencies;
        bool hasBinder = true;
        std::vector<Component> components;
        std::vector<Item> items;
    };

    struct Entry {
        int line = 0;
        std::string name;
    };

    // The length of a transition that the source gives no duration (or does
    // not list at all): a short show or hide.
    static constexpr double kDefaultTransitionDuration = 0.5;

    // The binder name that stands for a binder registering nothing.
    static constexpr const char* kEmptyBinder = "EmptyBinder";

    std::vector<Entry> order;
    std::vector<Entry> common;
    std::vector<Package> packages;

    const Package* FindPackage(const std::string& name) const;
};

}  // namespace ProjectTools::UIBindgen
