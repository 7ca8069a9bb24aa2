/*
 * Opens bundle files, turns their entries into assets and keeps both in one process-wide state. A
 * load goes from an entry's name to its index, then its bytes become an asset according to the
 * entry's kind, and loaded_ keeps the result for later loads. Background opens and loads are
 * routines on the running host: they wait at least one frame, call the same synchronous functions
 * and complete their request. Unload drops a bundle's kept assets or moves them to the state,
 * where the bundle_objects functions still find them. The state is shared without locking, so
 * calls must come from one thread.
 */
#include "engine/io/AssetBundle.h"

#include <algorithm>
#include <variant>

#include "engine/io/AssetBundleManifest.h"
#include "engine/io/AssetTypes.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleObjects.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"

namespace engine {

namespace fs = std::filesystem;

// Defined only here, so other files cannot make one even though std::make_shared needs the
// constructor to be public.
struct AssetBundle::OpenToken {};

namespace {

using HeldRequest = std::variant<std::weak_ptr<AssetBundleCreateRequest>, std::weak_ptr<AssetBundleRequest>>;

// The held list keeps weak pointers, so it does not prolong a request's life.
struct BundleState {
    std::vector<std::shared_ptr<AssetBundle>> open;  // until unloaded
    std::vector<AssetPtr> leftBehind;                 // of bundles unloaded without their objects
    AssetBundle::ImageDecoder imageDecoder;
    bool hold = false;
    std::vector<HeldRequest> held;  // the requests own themselves through their routines
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
BundleState& State() {
    static BundleState state;
    return state;
}

// The asset's name: the last part of its name in the bundle, without extension.
std::string ShortName(std::string_view assetName) {
    // "ui/icons/star.big.png" gives "star.big"; ".config" stays whole, because its only dot is at
    // position 0.
    const auto slash = assetName.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const auto dot = last.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
    return std::string(last);
}

// A held request still waiting for its release.
template <typename Request>
std::shared_ptr<Request> Waiting(const std::weak_ptr<Request>& weak) {
    // Requests that are gone, released or done stay in the held list until the hold ends, so both
    // label functions filter through here.
    auto request = weak.lock();
    return request && !request->released() && !request->isDone() ? request : nullptr;
}

template <typename Request>
void HoldIfAsked(const std::shared_ptr<Request>& request) {
    if (State().hold) State().held.emplace_back(std::weak_ptr<Request>(request));
}

// Asked anew each frame, so either releasing the request or ending the hold lets its routine go
// on.
template <typename Request>
bool KeptBack(const Request& request) {
    return State().hold && !request.released();
}

// Takes the request by value, so the routine itself owns it: the caller may drop its pointer and
// the callbacks still run. The file is opened after the wait, not when the request is made.
Routine OpenLater(std::shared_ptr<AssetBundleCreateRequest> request) {
    co_yield kNextFrame;  // never in the frame it was asked
    while (KeptBack(*request)) co_yield kNextFrame;
    request->Complete(AssetBundle::LoadFromFile(request->file(), request->offset()));
}

// Owns the bundle as well as the request, so the bundle outlives the wait even if it is unloaded
// and dropped meanwhile.
Routine LoadLater(std::shared_ptr<AssetBundleRequest> request, std::shared_ptr<AssetBundle> bundle,
                  std::function<AssetPtr(const AssetPtr&)> asType) {
    co_yield kNextFrame;
    while (KeptBack(*request)) co_yield kNextFrame;
    // A bundle unloaded during the wait is tested for here, which gives null without the error
    // that LoadAnyAsset would log.
    AssetPtr asset = bundle->unloaded() ? nullptr : bundle->LoadAnyAsset(request->assetName());
    // A missing asset and one that asType turns down both complete the request with null, and
    // asType is not called with null here.
    request->Complete(asset ? asType(asset) : nullptr);
}

// `what` finishes the sentence "cannot ..." in the log line. Callers must handle null by
// completing their request themselves.
Host* RunningHost(const std::string& what) {
    Host* host = Host::TryCurrent();
    if (!host) EngineLog::Error("[AssetBundle] no host is running; cannot " + what);
    return host;
}

}  // namespace

// Starts with one null slot per entry. The slot count is read through file_, so file_ must stay
// declared before loaded_ in the class.
AssetBundle::AssetBundle(const OpenToken&, std::unique_ptr<BundleFile> file)
    : file_(std::move(file)), loaded_(file_->entries().size()) {}

// Defined where BundleFile is a complete type, which the unique_ptr needs to delete it.
AssetBundle::~AssetBundle() = default;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file, std::uint64_t offset) {
    auto bundleFile = BundleFile::Open(file, offset);
    if (!bundleFile) return nullptr;
    auto bundle = std::make_shared<AssetBundle>(OpenToken{}, std::move(bundleFile));
    // From here the state shares ownership, so the bundle stays open when the caller drops the
    // pointer.
    State().open.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const fs::path& file,
                                                                         std::uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>(file, offset);
    Host* host = RunningHost("open bundle file '" + file.string() + "'");
    if (!host) {
        // Completed before it is returned, so a callback the caller then adds runs at once, with a
        // null bundle.
        request->Complete(nullptr);
        return request;
    }
    HoldIfAsked(request);
    host->StartRoutine(OpenLater(request));
    return request;
}

const std::string& AssetBundle::name() const { return file_->name(); }
const fs::path& AssetBundle::file() const { return file_->file(); }
std::uint64_t AssetBundle::offset() const { return file_->offset(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : file_->entries()) names.push_back(entry.name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const { return file_->Find(assetName).has_value(); }

AssetPtr AssetBundle::LoadAnyAsset(std::string_view assetName) {
    // Must come before any use of loaded_: Unload empties it, and an index from Find would then
    // lie past its end.
    if (unloaded_) {
        EngineLog::Error("[AssetBundle] bundle '" + name() + "' is unloaded; cannot load '" +
                         std::string(assetName) + "'");
        return nullptr;
    }
    const auto index = file_->Find(assetName);
    if (!index) {
        EngineLog::Error("[AssetBundle] bundle '" + name() + "' (file '" + file().string() + "') has no asset '" +
                         std::string(assetName) + "'");
        return nullptr;
    }
    // A failed read leaves the slot null, so the next load of that name tries again.
    if (!loaded_[*index]) loaded_[*index] = ReadAsset(*index);
    return loaded_[*index];
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName,
                                                                std::function<AssetPtr(const AssetPtr&)> asType) {
    auto request = std::make_shared<AssetBundleRequest>(name(), std::string(assetName));
    Host* host = RunningHost("load '" + std::string(assetName) + "' of bundle '" + name() + "'");
    if (!host) {
        request->Complete(nullptr);
        return request;
    }
    HoldIfAsked(request);
    // shared_from_this works because LoadFromFile creates bundles through std::make_shared.
    host->StartRoutine(LoadLater(request, shared_from_this(), std::move(asType)));
    return request;
}

// Makes a new asset on each call and stores nothing; LoadAnyAsset does the keeping.
AssetPtr AssetBundle::ReadAsset(std::size_t index) const {
    const BundleFile::Entry& entry = file_->entries()[index];
    const auto bytes = file_->ReadEntry(index);
    if (!bytes) return nullptr;
    const std::string source = file_->Describe(index);
    // Only a view, so `bytes` must outlive the parsing below. The explicit length keeps zero bytes
    // in raw entries from cutting the text short.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    switch (entry.kind) {
        case BundleFile::EntryKind::ObjectTemplate:
            return ObjectTemplate::Parse(text, "asset " + source);
        case BundleFile::EntryKind::Text:
        case BundleFile::EntryKind::RawBytes:
            return std::make_shared<const TextAsset>(ShortName(entry.name), std::string(text));
        case BundleFile::EntryKind::TypedAsset: {
            const FieldReader fields = FieldReader::FromJson(text, "asset " + source);
            const std::string type = fields.GetString("type");
            if (!AssetTypes::Has(type)) {
                EngineLog::Error("[AssetBundle] asset " + source + " has an unknown type '" + type + "'");
                return nullptr;
            }
            // Without a "name" field, the entry "props/rock.asset" yields an asset named "rock".
            return AssetTypes::Create(type, fields.GetString("name", ShortName(entry.name)), fields);
        }
        case BundleFile::EntryKind::Manifest:
            return AssetBundleManifest::Parse(text, entry.name, "asset " + source);
        case BundleFile::EntryKind::Image:
            if (!State().imageDecoder) {
                EngineLog::Error("[AssetBundle] asset " + source + " is an image and no image decoder is set");
                return nullptr;
            }
            return State().imageDecoder(ShortName(entry.name), *bytes, source);
    }
    return nullptr;
}

// A second call does nothing. file_ is kept, so name(), Contains() and the error texts still work
// on an unloaded bundle.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    if (!unloadAllLoadedObjects) {
        for (auto& asset : loaded_) {
            if (asset) State().leftBehind.push_back(std::move(asset));
        }
    }
    loaded_.clear();
    // Must stay the last step: the open list may hold the last reference, and erasing it then
    // destroys this object.
    std::erase_if(State().open, [this](const auto& bundle) { return bundle.get() == this; });
}

bool AssetBundle::unloaded() const { return unloaded_; }

// Returns a copy, so a caller can unload bundles while looping over the result.
std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() { return State().open; }

void AssetBundle::SetImageDecoder(ImageDecoder decoder) { State().imageDecoder = std::move(decoder); }

// Ending the hold needs no release for each request: KeptBack turns false for all of them, so the
// list can simply be forgotten.
void AssetBundle::SetHoldBackgroundLoads(bool hold) {
    State().hold = hold;
    if (!hold) State().held.clear();
}

std::vector<std::string> AssetBundle::HeldBackgroundLoads() {
    std::vector<std::string> labels;
    for (const auto& held : State().held) {
        std::visit(
            [&labels](const auto& weak) {
                if (auto request = Waiting(weak)) labels.push_back(request->label());
            },
            held);
    }
    return labels;
}

// Labels may repeat. With two held opens of "a.bundle", the first call releases the earlier one,
// the second call the later one, and a third returns false.
bool AssetBundle::ReleaseBackgroundLoad(std::string_view label) {
    for (const auto& held : State().held) {
        const bool released = std::visit(
            [label](const auto& weak) {
                auto request = Waiting(weak);
                if (!request || request->label() != label) return false;
                request->Release();
                return true;
            },
            held);
        if (released) return true;
    }
    return false;
}

// ---- the keep of loaded objects ----

namespace bundle_objects {

// The copies count as holders: while the returned list lives, DropUnheld cannot drop the assets in
// it.
std::vector<AssetPtr> All() {
    std::vector<AssetPtr> all;
    for (const auto& bundle : State().open) {
        for (const auto& asset : bundle->loaded_) {
            if (asset) all.push_back(asset);
        }
    }
    all.insert(all.end(), State().leftBehind.begin(), State().leftBehind.end());
    return all;
}

// Compares addresses and does not read the asset, since a reset here may destroy it. In an open
// bundle the slot becomes null, so the next load reads the entry again.
void Drop(const Asset& asset) {
    for (const auto& bundle : State().open) {
        for (auto& kept : bundle->loaded_) {
            if (kept.get() == &asset) kept.reset();
        }
    }
    std::erase_if(State().leftBehind, [&asset](const AssetPtr& kept) { return kept.get() == &asset; });
}

// A count of 1 means that only this list holds the asset. Assets of open bundles are not touched,
// even when nobody else uses them.
void DropUnheld() {
    std::erase_if(State().leftBehind, [](const AssetPtr& kept) { return kept.use_count() == 1; });
}

}  // namespace bundle_objects

// ---- requests ----

AssetBundleCreateRequest::AssetBundleCreateRequest(fs::path file, std::uint64_t offset)
    : file_(std::move(file)), offset_(offset) {}
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

void AssetBundleCreateRequest::OnCompleted(Callback callback) {
    if (isDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

// The result is stored before Finish, so whoever sees the request done also sees its bundle. The
// callbacks are moved out first, so what they capture is freed after the run and a callback may
// safely call OnCompleted again.
void AssetBundleCreateRequest::Complete(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    Finish();
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback(*this);
}

AssetBundleRequest::AssetBundleRequest(std::string bundleName, std::string assetName)
    : bundleName_(std::move(bundleName)), assetName_(std::move(assetName)) {}
AssetBundleRequest::~AssetBundleRequest() = default;

void AssetBundleRequest::OnCompleted(Callback callback) {
    if (isDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

// Keeps the same order as the create request: result, Finish, then callbacks, each run with the
// asset already in place.
void AssetBundleRequest::Complete(AssetPtr asset) {
    asset_ = std::move(asset);
    Finish();
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace engine
