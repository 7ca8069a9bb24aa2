/*
 * Writes bundle files to a temporary folder, opens them at a byte offset and loads their entries
 * by exact name and type, either at once or on a later frame. Loaded assets stay in a keep that
 * Resources lists, and the unload tests compare what is in that keep with what a test still holds.
 * The background tests start a request, run a frame and then read the result, with a hold switch
 * that delays completion until a label is released. The hold, the image decoder and the list of
 * loaded bundles are static state of AssetBundle, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/AssetBundleManifest.h"
#include "engine/io/DataAsset.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/media/Shader.h"
#include "engine/media/Texture.h"
#include "support/TestHost.h"
#include "BundleBytes.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AssetPtr;
using engine::LogType;
using engine::Resources;
using qxtest::BundleBytes;

// The bundle "ui/main.bytes" with one entry of each kind.
std::string MainBundle() {
    // The blob is built with an explicit length because its first byte is NUL, where a plain C
    // string would end and leave it empty.
    return BundleBytes::Bundle(
        "ui/main.bytes",
        {{"assets/ui/panel.prefab", BundleBytes::kTemplate, R"({"name": "Panel", "children": [{"name": "Icon"}]})"},
         {"assets/text/hello.txt", BundleBytes::kText, "hello"},
         {"assets/tex/bg.asset", BundleBytes::kTypedAsset, R"({"type": "Texture", "width": 64, "height": 32})"},
         {"assets/shader/ui.asset", BundleBytes::kTypedAsset, R"({"type": "Shader", "name": "UI/Default"})"},
         {"assets/data/blob.bytes", BundleBytes::kRawBytes, std::string("\x00\x01\xff", 3)},
         {"AssetBundleManifest", BundleBytes::kManifest, R"({"bundles": {"ui/main.bytes": []}})"},
         {"assets/img/logo.png", BundleBytes::kImage, "\x89PNG-not-really"}});
}

// Adds bundle files and cleanup to the host, log and temporary folder of the base fixture.
class AssetBundleTest : public qxtest::HostTest {
protected:
    // Nothing is created here; BundleBytes::Write makes the missing directories when the first
    // file is put.
    fs::path folder = temp.path() / "bundles";

    // Runs even when a failed ASSERT has left the test body early, and before the base fixture's
    // members are destroyed.
    ~AssetBundleTest() override {
        // A hold left on would keep the background requests of later tests in this process from
        // finishing.
        AssetBundle::SetHoldBackgroundLoads(false);
        // The decoder set by the image test captures a local string by reference, so it must not
        // outlive that test.
        AssetBundle::SetImageDecoder(nullptr);
        for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) bundle->Unload(true);
    }

    fs::path Put(const std::string& name, const std::string& bytes) {
        const fs::path file = folder / name;
        BundleBytes::Write(file, bytes);
        return file;
    }
    // Compares pointers, so an equal asset loaded a second time into another object does not count
    // as kept.
    bool Kept(const AssetPtr& asset) const {
        const auto all = Resources::FindAllObjects();
        return std::find(all.begin(), all.end(), asset) != all.end();
    }
};

TEST_F(AssetBundleTest, OpensAtTheByteOffsetWhereTheBundleBegins) {
    const fs::path plain = Put("plain.bytes", MainBundle());
    const fs::path packed = Put("packed.bytes", std::string(48, 'P') + MainBundle());
    const fs::path prefixed = Put("prefixed.bytes", "0123456789" + MainBundle());

    auto atZero = AssetBundle::LoadFromFile(plain);
    ASSERT_NE(atZero, nullptr);
    EXPECT_EQ(atZero->name(), "ui/main.bytes");
    EXPECT_EQ(atZero->offset(), 0u);
    auto at48 = AssetBundle::LoadFromFile(packed, 48);
    ASSERT_NE(at48, nullptr);
    EXPECT_EQ(at48->name(), "ui/main.bytes");
    EXPECT_EQ(at48->offset(), 48u);
    auto at10 = AssetBundle::LoadFromFile(prefixed, 10);
    ASSERT_NE(at10, nullptr);

    // Entry offsets count from the bundle's start, so every copy reads the same.
    for (const auto& bundle : {atZero, at48, at10}) {
        EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("assets/text/hello.txt")->text(), "hello");
        EXPECT_EQ(bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset")->width(), 64);
    }

    log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(packed), nullptr) << "the leading bytes are no bundle";
    // Offset 47 is one byte early, so the read starts with the last 'P' of the padding instead of
    // the magic.
    EXPECT_EQ(AssetBundle::LoadFromFile(packed, 47), nullptr);
    // Offset 48 is inside the plain file but past its header. The magic and version take 12 bytes,
    // the bundle name 4 + 13, the count 4 and the first name's length 4, so that name starts at 37
    // and byte 48 lies within it.
    EXPECT_EQ(AssetBundle::LoadFromFile(plain, 48), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "'" + packed.string() + "' at offset 0"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "'" + packed.string() + "' at offset 47"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "'" + plain.string() + "' at offset 48"), 1);

    // The three successful opens are registered side by side although they share a bundle name;
    // the three refused ones leave nothing behind.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 3u);
}

TEST_F(AssetBundleTest, TypedLoadsGiveEachKindOnceAndNullForAnotherType) {
    auto bundle = AssetBundle::LoadFromFile(Put("main.bytes", MainBundle()));
    ASSERT_NE(bundle, nullptr);
    // Names are listed in table order, not sorted as a manifest's bundle names are.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/ui/panel.prefab", "assets/text/hello.txt", "assets/tex/bg.asset",
                                        "assets/shader/ui.asset", "assets/data/blob.bytes", "AssetBundleManifest",
                                        "assets/img/logo.png"}));
    EXPECT_TRUE(bundle->Contains("assets/tex/bg.asset"));
    EXPECT_FALSE(bundle->Contains("assets/tex/BG.asset")) << "names are matched exactly";
    EXPECT_FALSE(bundle->Contains("bg"));

    // A template takes its name from its JSON, here "Panel", and not from the path, which would
    // give "panel".
    auto panel = bundle->LoadAsset<engine::ObjectTemplate>("assets/ui/panel.prefab");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    engine::SceneObject* made = panel->Instantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Panel");

    auto text = bundle->LoadAsset<engine::TextAsset>("assets/text/hello.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "hello") << "named after the last part without extension";
    auto texture = bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "bg");
    EXPECT_EQ(texture->height(), 32);
    // The shader's JSON carries a name and that one wins; the texture above has none and is named
    // "bg" after its path.
    EXPECT_EQ(bundle->LoadAsset<engine::Shader>("assets/shader/ui.asset")->name(), "UI/Default");
    auto blob = bundle->LoadAsset<engine::TextAsset>("assets/data/blob.bytes");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->bytes(), (engine::Bytes{0x00, 0x01, 0xff})) << "raw bytes are kept as they are";
    auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"ui/main.bytes"}));

    // These compare pointers: later loads must return the very object of the first load, whatever
    // matching type is asked for.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset"), texture) << "a second load";
    EXPECT_EQ(bundle->LoadAsset<engine::Asset>("assets/tex/bg.asset"), texture) << "an untyped load";
    EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("assets/ui/panel.prefab"), panel);
    EXPECT_TRUE(Kept(texture)) << "loaded assets are in the engine's keep";

    // Starts the count afresh, so that the zero below covers just the three loads with a
    // mismatched type.
    log.Clear();
    EXPECT_EQ(bundle->LoadAsset<engine::Shader>("assets/tex/bg.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("assets/ui/panel.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("assets/text/hello.txt"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0) << "another type is no error, just nothing";
    // A name missing from the table is logged as an error, unlike an entry that exists with
    // another type.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("assets/tex/none.asset"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "has no asset 'assets/tex/none.asset'"), 1);
}

TEST_F(AssetBundleTest, BrokenAssetsGiveNullAndTheRestStillLoads) {
    auto bundle = AssetBundle::LoadFromFile(Put(
        "broken.bytes",
        BundleBytes::Bundle("broken.bytes", {{"bad.prefab", BundleBytes::kTemplate, R"({"no name": 1})"},
                                             {"bad.asset", BundleBytes::kTypedAsset, R"({"type": "Nothing"})"},
                                             {"notjson.asset", BundleBytes::kTypedAsset, "{"},
                                             {"cycle", BundleBytes::kManifest, R"({"bundles": {"a": ["a"]}})"},
                                             {"good.txt", BundleBytes::kText, "fine"}})));
    // The table is well formed, so the file opens; what the entries hold is judged when they are
    // loaded, one by one.
    ASSERT_NE(bundle, nullptr);
    log.Clear();
    EXPECT_EQ(bundle->LoadAnyAsset("bad.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAnyAsset("bad.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAnyAsset("notjson.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAnyAsset("cycle"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "'bad.prefab' of bundle file"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "unknown type 'Nothing'"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "'notjson.asset' of bundle file"), 2) << "not JSON, then no type";
    // The manifest reader's own reason reaches the log, not just the fact that the entry failed.
    EXPECT_EQ(log.Count(LogType::Error, "'a' needs itself"), 1);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("good.txt")->text(), "fine");
}

TEST_F(AssetBundleTest, ImagesLoadThroughTheDecoderOnceOneIsSet) {
    auto bundle = AssetBundle::LoadFromFile(Put("main.bytes", MainBundle()));
    ASSERT_NE(bundle, nullptr);
    log.Clear();
    // This failure must not be remembered for the entry, because the same name is loaded
    // successfully below once a decoder is set.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("assets/img/logo.png"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "no image decoder is set"), 1);

    std::string seen;
    // The stub ignores the content and returns a 3 by 2 texture, so the width checked below can
    // come from nowhere but the decoder. It receives the short name, "logo", not the entry's full
    // path.
    AssetBundle::SetImageDecoder([&seen](std::string name, const engine::Bytes& encoded, std::string_view) -> AssetPtr {
        seen.assign(encoded.begin(), encoded.end());
        return std::make_shared<const engine::Texture>(std::move(name), 3, 2);
    });
    auto logo = bundle->LoadAsset<engine::Texture>("assets/img/logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name(), "logo");
    EXPECT_EQ(logo->width(), 3);
    EXPECT_EQ(seen, "\x89PNG-not-really") << "the decoder gets the entry's bytes";
}

TEST_F(AssetBundleTest, UnloadWithoutObjectsLeavesThemUntilUnused) {
    auto bundle = AssetBundle::LoadFromFile(Put("main.bytes", MainBundle()));
    ASSERT_NE(bundle, nullptr);
    auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    AssetPtr text = bundle->LoadAsset<engine::TextAsset>("assets/text/hello.txt");
    // The bare address lets the test look for the asset later without owning it; holding the
    // pointer itself would keep it in use.
    const engine::Asset* textAddress = text.get();
    text.reset();

    bundle->Unload(false);
    EXPECT_TRUE(bundle->unloaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    log.Clear();
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("assets/text/hello.txt"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "bundle 'ui/main.bytes' is unloaded"), 1);
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 1u) << "what was loaded stays usable";

    // Returns addresses rather than shared pointers, so that no list made here still owns an asset
    // when unused ones are unloaded.
    auto kept = [] {
        std::vector<const engine::Asset*> addresses;
        for (const auto& asset : Resources::FindAllObjects()) addresses.push_back(asset.get());
        return addresses;
    };
    auto has = [](const std::vector<const engine::Asset*>& all, const engine::Asset* a) {
        return std::find(all.begin(), all.end(), a) != all.end();
    };
    EXPECT_TRUE(has(kept(), manifest.get()));
    EXPECT_TRUE(has(kept(), textAddress)) << "left in the keep until unused assets are unloaded";

    auto unloading = Resources::UnloadUnusedAssets();
    // The unloading is checked after a frame has run, as its result is a request and not a
    // finished action.
    Frame();
    ASSERT_TRUE(unloading->isDone());
    EXPECT_TRUE(has(kept(), manifest.get())) << "held by this test";
    EXPECT_FALSE(has(kept(), textAddress)) << "nobody held it";

    // Naming an asset drops it from the keep even though this test still holds it, which the sweep
    // for unused assets did not do.
    Resources::UnloadAsset(*manifest);
    EXPECT_FALSE(has(kept(), manifest.get()));
    bundle->Unload(true);
    EXPECT_TRUE(bundle->unloaded()) << "a second unload changes nothing";
}

TEST_F(AssetBundleTest, UnloadWithObjectsDropsThemFromTheKeepAtOnce) {
    const fs::path file = Put("main.bytes", MainBundle());
    auto bundle = AssetBundle::LoadFromFile(file);
    ASSERT_NE(bundle, nullptr);
    auto texture = bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset");
    ASSERT_TRUE(Kept(texture));

    // With true, the assets leave the keep during the call, with no frame needed. The shared
    // pointer held here still keeps the texture itself alive.
    bundle->Unload(true);
    EXPECT_FALSE(Kept(texture));
    EXPECT_EQ(texture->width(), 64) << "a holder keeps what it holds";
    EXPECT_EQ(bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset"), nullptr);

    auto reopened = AssetBundle::LoadFromFile(file);
    ASSERT_NE(reopened, nullptr);
    auto again = reopened->LoadAsset<engine::Texture>("assets/tex/bg.asset");
    ASSERT_NE(again, nullptr);
    // The old texture is still held, so the new one cannot happen to get its address and the
    // comparison means something.
    EXPECT_NE(again, texture) << "a reopened bundle loads its assets anew";
}

TEST_F(AssetBundleTest, BackgroundOpensAndLoadsFinishOnALaterFrame) {
    const fs::path file = Put("main.bytes", MainBundle());
    auto opening = AssetBundle::LoadFromFileAsync(file);
    // A missing file does not leave the request pending: it finishes like the other one, with a
    // null bundle.
    auto missing = AssetBundle::LoadFromFileAsync(folder / "none.bytes");
    int callbacks = 0;
    // The check inside the callback makes sure that the bundle is already set on the request when
    // callbacks run.
    opening->OnCompleted([&callbacks](const engine::AssetBundleCreateRequest& done) {
        ++callbacks;
        EXPECT_NE(done.assetBundle(), nullptr);
    });
    // Before a frame has run the request is pending, its bundle is null and no callback has been
    // called.
    EXPECT_FALSE(opening->isDone());
    EXPECT_TRUE(opening->KeepWaiting());
    EXPECT_EQ(opening->assetBundle(), nullptr);
    EXPECT_EQ(callbacks, 0);
    Frame();
    ASSERT_TRUE(opening->isDone());
    ASSERT_NE(opening->assetBundle(), nullptr);
    EXPECT_EQ(opening->assetBundle()->name(), "ui/main.bytes");
    EXPECT_EQ(callbacks, 1);
    opening->OnCompleted([&callbacks](const engine::AssetBundleCreateRequest&) { ++callbacks; });
    EXPECT_EQ(callbacks, 2) << "a callback added after the end runs at once";
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->assetBundle(), nullptr);

    auto bundle = opening->assetBundle();
    auto loading = bundle->LoadAssetAsync<engine::Texture>("assets/tex/bg.asset");
    auto wrongType = bundle->LoadAssetAsync<engine::Shader>("assets/tex/bg.asset");
    auto absent = bundle->LoadAssetAsync<engine::Texture>("assets/none");
    // The label joins the bundle's name and the asset's name with a colon. Held asset loads are
    // listed and released under it.
    EXPECT_EQ(loading->label(), "ui/main.bytes:assets/tex/bg.asset");
    EXPECT_FALSE(loading->isDone());
    Frame();
    ASSERT_TRUE(loading->isDone());
    // Background and direct loads share one object per asset, so mixing them makes no duplicates.
    EXPECT_EQ(loading->asset(), bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset"));
    EXPECT_TRUE(wrongType->isDone());
    EXPECT_EQ(wrongType->asset(), nullptr);
    EXPECT_EQ(absent->asset(), nullptr);

    // The request starts on an open bundle that is unloaded before the next frame. It must still
    // finish, with null, so that whoever waits for it does not wait forever.
    auto afterUnload = bundle->LoadAssetAsync<engine::TextAsset>("assets/text/hello.txt");
    bundle->Unload(true);
    Frame();
    EXPECT_TRUE(afterUnload->isDone());
    EXPECT_EQ(afterUnload->asset(), nullptr) << "the bundle closed in between";
}

TEST_F(AssetBundleTest, HeldBackgroundWorkFinishesInTheOrderItIsReleased) {
    const fs::path first = Put("first.bytes", BundleBytes::Bundle("first.bytes", {{"a", BundleBytes::kText, "A"}}));
    const fs::path second = Put("second.bytes", std::string(48, 0) + MainBundle());
    AssetBundle::SetHoldBackgroundLoads(true);
    auto openFirst = AssetBundle::LoadFromFileAsync(first);
    auto openSecond = AssetBundle::LoadFromFileAsync(second, 48);
    // One frame is enough when nothing is held, so three frames show that the hold itself keeps
    // both requests back.
    for (int i = 0; i < 3; ++i) Frame();
    // Held opens are labelled with their file path and listed in the order they were requested.
    EXPECT_EQ(AssetBundle::HeldBackgroundLoads(), (std::vector<std::string>{first.string(), second.string()}));
    EXPECT_FALSE(openFirst->isDone());
    EXPECT_FALSE(openSecond->isDone());

    std::vector<std::string> finished;
    openFirst->OnCompleted([&finished](const auto&) { finished.push_back("first"); });
    openSecond->OnCompleted([&finished](const auto&) { finished.push_back("second"); });
    // Releasing by label lets the second request overtake the first, which stays held.
    EXPECT_TRUE(AssetBundle::ReleaseBackgroundLoad(second.string()));
    Frame();
    EXPECT_EQ(finished, (std::vector<std::string>{"second"}));
    ASSERT_NE(openSecond->assetBundle(), nullptr);

    // Asset loads are held too, and mixed with the opens in one list.
    auto bundle = openSecond->assetBundle();
    auto text = bundle->LoadAssetAsync<engine::TextAsset>("assets/text/hello.txt");
    auto texture = bundle->LoadAssetAsync<engine::Texture>("assets/tex/bg.asset");
    text->OnCompleted([&finished](const auto&) { finished.push_back("text"); });
    texture->OnCompleted([&finished](const auto&) { finished.push_back("texture"); });
    Frame();
    // The released open is gone from the list, and the new asset loads are queued after the open
    // that still waits.
    EXPECT_EQ(AssetBundle::HeldBackgroundLoads(),
              (std::vector<std::string>{first.string(), "ui/main.bytes:assets/text/hello.txt",
                                        "ui/main.bytes:assets/tex/bg.asset"}));
    EXPECT_FALSE(AssetBundle::ReleaseBackgroundLoad("ui/main.bytes:assets/none")) << "no such request";

    // The element type is spelled out because the braces mix string literals with std::string,
    // from which a range-for could not deduce a type. The order differs from the request order on
    // purpose of the check below.
    for (const std::string& label : std::vector<std::string>{"ui/main.bytes:assets/tex/bg.asset", first.string(),
                                                             "ui/main.bytes:assets/text/hello.txt"}) {
        EXPECT_TRUE(AssetBundle::ReleaseBackgroundLoad(label));
        Frame();
    }
    // Completion follows the releases: the texture was asked for after the text but finishes two
    // places before it.
    EXPECT_EQ(finished, (std::vector<std::string>{"second", "texture", "first", "text"}));
    EXPECT_EQ(text->asset()->name(), "hello");
    EXPECT_EQ(texture->asset(), bundle->LoadAsset<engine::Texture>("assets/tex/bg.asset"));
    ASSERT_NE(openFirst->assetBundle(), nullptr);
    EXPECT_EQ(openFirst->assetBundle()->name(), "first.bytes");
    EXPECT_TRUE(AssetBundle::HeldBackgroundLoads().empty());
    EXPECT_FALSE(AssetBundle::ReleaseBackgroundLoad(first.string())) << "nothing held any more";
}

TEST_F(AssetBundleTest, TurningTheHoldOffFinishesEverythingHeld) {
    const fs::path file = Put("main.bytes", MainBundle());
    AssetBundle::SetHoldBackgroundLoads(true);
    auto opening = AssetBundle::LoadFromFileAsync(file);
    // This frame would have finished an open that was not held.
    Frame();
    EXPECT_FALSE(opening->isDone());
    // No label is released here; switching the hold off is enough for the held open to finish in
    // the next frame.
    AssetBundle::SetHoldBackgroundLoads(false);
    Frame();
    EXPECT_TRUE(opening->isDone());
    EXPECT_NE(opening->assetBundle(), nullptr);
}

TEST_F(AssetBundleTest, BackgroundWorkWithoutAHostEndsAtOnce) {
    const fs::path file = Put("main.bytes", MainBundle());
    auto bundle = AssetBundle::LoadFromFile(file);
    ASSERT_NE(bundle, nullptr);
    // The bundle was opened while the host existed, so the asset load below fails for want of a
    // host and not of a bundle.
    host.reset();
    auto opening = AssetBundle::LoadFromFileAsync(file);
    // Without a host no frame will come to finish the request, so it has to be returned already
    // done, with a null result.
    EXPECT_TRUE(opening->isDone());
    EXPECT_EQ(opening->assetBundle(), nullptr);
    auto loading = bundle->LoadAssetAsync<engine::TextAsset>("assets/text/hello.txt");
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(loading->asset(), nullptr);
    // One error comes from the open and one from the asset load.
    EXPECT_EQ(log.Count(LogType::Error, "no host is running"), 2);
    // Puts a host back, so that the fixture's cleanup runs with one as it does after the other
    // tests.
    host = MakeHost();
}

}  // namespace
