#pragma once
// UI packages and the object factory.
//
// A package is a JSON description file in the packaged-data folder, loaded by
// its path without extension ("UI/" + package name, file "UI/<name>.json"),
// with an id, a name and items: components (with their children, controllers,
// transitions and the extension class they are built as) and resources
// (images, fonts, sounds). docs/ui-packages.md describes the format.
//
// Items are addressed by URL, in the id form "ui://" + package id + item id or
// the name form "ui://" + package name + "/" + item name. Objects are created
// through the factory: a class registered for an item's URL is built instead
// of the kind the package names, and each component's construct hook
// (GuiComponent::BindChildren) runs once it has its children, controllers and
// transitions; nested children come through the factory as well. A missing
// package or item gives nothing and a logged error naming it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiObject.h"

namespace engine {

class GuiPackage;

enum class GuiItemType { Component, Image, MovieClip, Font, Sound, Misc };
const char* GuiItemTypeName(GuiItemType type);

struct GuiPackageItem : std::enable_shared_from_this<GuiPackageItem> {
    struct Data;  // the parsed description; opaque outside GuiPackage.cpp

    std::string packageId;
    std::string packageName;
    std::string id;
    std::string name;
    GuiItemType type = GuiItemType::Misc;
    std::string extension;  // component items: "component", "button", "label", ...
    float width = 0, height = 0;
    std::shared_ptr<const Data> data;

    std::string url() const;      // id form
    std::string nameURL() const;  // name form
};

class GuiPackage {
public:
    struct Dependency {
        std::string id;
        std::string name;
    };

    ~GuiPackage();
    GuiPackage(const GuiPackage&) = delete;
    GuiPackage& operator=(const GuiPackage&) = delete;

    // Loads the package at a packaged-data path without extension; a package
    // already loaded from there (or with the same id or name) is returned as it is.
    static GuiPackage* AddPackage(std::string_view path);
    // From description text; `path` names it in logs and lookups.
    static GuiPackage* AddPackageFromText(std::string_view json, std::string path);
    static GuiPackage* GetByName(std::string_view name);
    static GuiPackage* GetById(std::string_view id);
    static std::vector<GuiPackage*> GetPackages();
    // By name or id; created objects stay.
    static void RemovePackage(std::string_view nameOrId);
    static void RemoveAllPackages();

    static GuiObject* CreateObject(std::string_view packageName, std::string_view itemName);
    static GuiObject* CreateObjectFromURL(std::string_view url);
    // The id-form URL of an item, or empty when the package or item is unknown.
    static std::string GetItemURL(std::string_view packageName, std::string_view itemName);
    static const GuiPackageItem* GetItemByURL(std::string_view url);
    // The id form of a URL in either form; empty when it names nothing loaded.
    static std::string NormalizeURL(std::string_view url);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::vector<Dependency>& dependencies() const { return dependencies_; }
    const GuiPackageItem* GetItem(std::string_view itemId) const;
    const GuiPackageItem* GetItemByName(std::string_view itemName) const;
    const std::vector<std::shared_ptr<GuiPackageItem>>& items() const { return items_; }
    // An object of an item of this package; null with a logged error when absent.
    GuiObject* CreateObject(std::string_view itemName);

    // Package files nested deeper than this (in JSON levels) are refused whole,
    // so that nothing that walks a description can exhaust the stack.
    static constexpr int kMaxJsonDepth = 128;

private:
    friend class GuiBuilder;
    GuiPackage() = default;
    static std::unique_ptr<GuiPackage> Parse(std::string_view json, const std::string& path);

    std::string id_;
    std::string name_;
    std::string path_;
    std::vector<Dependency> dependencies_;
    std::vector<std::shared_ptr<GuiPackageItem>> items_;
};

using GuiCreator = std::function<std::unique_ptr<GuiObject>()>;

// Class registrations by item URL (either form) and a hook run after every
// component built from a package.
class GuiObjectFactory {
public:
    GuiObjectFactory() = delete;

    // Registering a URL again replaces its creator.
    static void Register(std::string url, GuiCreator creator);
    template <typename T>
    static void Register(std::string url) {
        Register(std::move(url), [] { return std::unique_ptr<GuiObject>(std::make_unique<T>()); });
    }
    static void Unregister(std::string_view url);
    static bool IsRegistered(std::string_view url);
    static int registrationCount();
    // Runs for every component built from a package, after its own BindChildren.
    static void SetConstructHook(std::function<void(GuiComponent&)> hook);
    static void Clear();
};

// The factory's state, kept by the stage.
class GuiFactoryData {
public:
    std::vector<std::pair<std::string, GuiCreator>> creators;
    std::function<void(GuiComponent&)> constructHook;
};

}  // namespace engine
