/*
 * Checks typed, untyped and background loading of resources, and when kept assets are dropped. The
 * fixture points the host's packaged-data path at a temporary folder, and each test writes its
 * small resource files there before asking Resources for them by a path without extension. Loaded
 * assets are shared through pointers, so many checks compare addresses to tell a kept asset from a
 * fresh one. Background work moves on only when a test runs a frame, which lets the tests look at
 * the state before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/DataAsset.h"
#include "engine/io/Resources.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/Audio.h"
#include "engine/media/Font.h"
#include "engine/media/Material.h"
#include "engine/media/Shader.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Texture.h"
#include "engine/media/VideoClip.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetPtr;
using engine::LogType;
using engine::Resources;

// Typed loads from a temporary packaged-data folder.
class ResourceLoadsTest : public qxtest::HostTest {
protected:
    // Built from the base fixture's temporary folder, which exists by the time this initializer
    // runs.
    fs::path packaged = temp.path() / "packaged";

    ResourceLoadsTest() {
        fs::create_directories(packaged);
        host->app().packagedDataPath = packaged;
    }
    // The hold is a static setting that outlives the fixture. Clearing it here, and not at the end
    // of the one test that sets it, also covers a test that stops early on a failed assertion.
    ~ResourceLoadsTest() override { Resources::SetHoldBackgroundLoads(false); }

    void Put(const std::string& relative, const std::string& content) {
        const fs::path p = packaged / relative;
        fs::create_directories(p.parent_path());
        // The unnamed stream is closed at the end of the statement, so the content is on disk
        // before the next load.
        std::ofstream(p) << content;
    }
};

TEST_F(ResourceLoadsTest, EachKindLoadsFromItsFileAndIsKeptUntilUnloaded) {
    Put("Tex/Bg.asset", R"({"type": "Texture", "width": 64, "height": 32})");
    Put("Mat/Glow.asset", R"({"type": "Material", "shader": "UI/Default"})");
    Put("Shader/Ui.asset", R"({"type": "Shader", "name": "UI/Default"})");
    Put("DynamicFont/Main.asset", R"({"type": "Font"})");
    Put("Video/Intro.asset", R"({"type": "VideoClip", "length": 2.5})");
    Put("Anim/Hero.asset", R"({"type": "AnimatorController"})");
    Put("Data/Table.asset", R"({"type": "DataAsset", "rows": 3})");
    Put("Audio/click.asset", R"({"type": "AudioClip", "length": 0.25})");
    Put("Text/Hello.txt", "hello");
    Put("Prefab/Box.json", R"({"name": "Box"})");

    auto texture = Resources::Load<engine::Texture>("Tex/Bg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "Bg") << "named after the last part of the path";
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(Resources::Load<engine::Material>("Mat/Glow")->shaderName(), "UI/Default");
    // A name in the file wins over the path: this shader is not called Ui, while the font below
    // has no name in its file and takes Main from its path.
    EXPECT_EQ(Resources::Load<engine::Shader>("Shader/Ui")->name(), "UI/Default") << "the file's own name";
    EXPECT_EQ(Resources::Load<engine::Font>("DynamicFont/Main")->name(), "Main");
    EXPECT_FLOAT_EQ(Resources::Load<engine::VideoClip>("Video/Intro")->length(), 2.5f);
    EXPECT_NE(Resources::Load<engine::AnimatorController>("Anim/Hero"), nullptr);
    EXPECT_EQ(Resources::Load<engine::DataAsset>("Data/Table")->fields().GetInt("rows"), 3);
    EXPECT_FLOAT_EQ(Resources::Load<engine::AudioClip>("Audio/click")->length(), 0.25f);
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Text/Hello")->text(), "hello");
    EXPECT_EQ(Resources::Load<engine::ObjectTemplate>("Prefab/Box")->name(), "Box");

    EXPECT_EQ(Resources::Load<engine::Texture>("Tex/Bg"), texture) << "a kept asset is handed out again";
    EXPECT_EQ(Resources::Load<engine::Asset>("Tex/Bg"), texture) << "an untyped load finds the same asset";

    log.Clear();
    EXPECT_EQ(Resources::Load<engine::Material>("Tex/Bg"), nullptr) << "another type at the path";
    EXPECT_EQ(Resources::Load<engine::ObjectTemplate>("Tex/Bg"), nullptr) << "no template file";
    // Two loads of this path have just failed, yet only one may report it as not found: an asset
    // of another type at the path is a different case from a missing file.
    EXPECT_EQ(log.Count(LogType::Error, "resource not found: 'Tex/Bg'"), 1);
    EXPECT_EQ(Resources::Load<engine::Texture>("Tex/None"), nullptr);

    Put("Odd/Thing.asset", R"({"type": "Hologram"})");
    EXPECT_EQ(Resources::Load<engine::Asset>("Odd/Thing"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "unknown type 'Hologram'"), 1);
}

TEST_F(ResourceLoadsTest, UntypedLoadPrefersTheAssetFileThenTheTemplateThenTheText) {
    // Both/A exists as an asset and as a template, so the result shows which is tried first; the
    // other two paths each have a single candidate.
    Put("Both/A.asset", R"({"type": "Texture"})");
    Put("Both/A.json", R"({"name": "A"})");
    Put("Tmpl/B.json", R"({"name": "B"})");
    Put("Text/C.txt", "c");
    EXPECT_NE(std::dynamic_pointer_cast<const engine::Texture>(Resources::LoadAnyAsset("Both/A")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const engine::ObjectTemplate>(Resources::LoadAnyAsset("Tmpl/B")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<const engine::TextAsset>(Resources::LoadAnyAsset("Text/C")), nullptr);
}

TEST_F(ResourceLoadsTest, SpritesComeFromTheSpriteRendererOfATemplate) {
    Put("Sprite/Coin.json",
        R"({"name": "Coin", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "coin_01", "texture": "atlas"}}]})");
    Put("Sprite/Plain.json", R"({"name": "Plain"})");

    auto prefab = Resources::LoadTemplate("Sprite/Coin");
    ASSERT_NE(prefab, nullptr);
    auto sprite = engine::Sprite::FromTemplate(*prefab);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "coin_01");
    EXPECT_EQ(sprite->textureName(), "atlas");
    // A template without a SpriteRenderer gives no sprite instead of an unnamed one.
    EXPECT_EQ(engine::Sprite::FromTemplate(*Resources::LoadTemplate("Sprite/Plain")), nullptr);

    // The same fields are read a second way here: the instantiated component must carry a sprite
    // built from its "sprite" field, not just the template look-up above.
    engine::SceneObject* coin = prefab->Instantiate();
    auto* renderer = coin->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr) << "the component type is registered";
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name(), "coin_01");
}

TEST_F(ResourceLoadsTest, BackgroundLoadsFinishOnALaterFrame) {
    Put("Tex/A.asset", R"({"type": "Texture"})");
    auto request = Resources::LoadAsync<engine::Texture>("Tex/A");
    auto missing = Resources::LoadAsync<engine::Texture>("Tex/Missing");
    // Even a small file that is already on disk must not complete inside the LoadAsync call;
    // callers can rely on at least one frame passing.
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(request->KeepWaiting());
    Frame();
    ASSERT_TRUE(request->isDone());
    // The background load and the direct load must give the same object, so both go through the
    // same store of kept assets.
    EXPECT_EQ(request->asset(), Resources::Load<engine::Texture>("Tex/A"));
    // A missing resource still finishes its request, with a null asset, so that code waiting on it
    // does not wait for ever.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourceLoadsTest, HeldBackgroundLoadsFinishInTheOrderTheyAreReleased) {
    for (const char* name : {"A", "B", "C"}) Put(std::string("Tex/") + name + ".asset", R"({"type": "Texture"})");
    // The hold is set before the requests are made, so that all three are caught by it.
    Resources::SetHoldBackgroundLoads(true);
    std::vector<std::shared_ptr<engine::ResourceRequest>> requests;
    for (const char* path : {"Tex/A", "Tex/B", "Tex/C"}) requests.push_back(Resources::LoadAsync<engine::Texture>(path));
    // One frame is enough for a load that is not held, so three frames without a result show that
    // the hold is what stops them.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Resources::HeldBackgroundLoads(), (std::vector<std::string>{"Tex/A", "Tex/B", "Tex/C"}));
    for (const auto& r : requests) EXPECT_FALSE(r->isDone());

    std::vector<std::string> finished;
    // Appends each request that has finished since the last call. It runs after every single
    // release and frame, so the list records the order of finishing although the loop walks the
    // requests in the order A, B, C.
    auto collect = [&] {
        for (const auto& r : requests) {
            if (r->isDone() && std::find(finished.begin(), finished.end(), r->path()) == finished.end())
                finished.push_back(r->path());
        }
    };
    // Differs from the order of the requests, so finishing in request order would be noticed.
    for (const char* path : {"Tex/C", "Tex/A", "Tex/B"}) {
        EXPECT_TRUE(Resources::ReleaseBackgroundLoad(path));
        Frame();
        collect();
    }
    EXPECT_EQ(finished, (std::vector<std::string>{"Tex/C", "Tex/A", "Tex/B"}));
    EXPECT_FALSE(Resources::ReleaseBackgroundLoad("Tex/A")) << "nothing held any more";
    EXPECT_TRUE(Resources::HeldBackgroundLoads().empty());
}

TEST_F(ResourceLoadsTest, UnloadingUnusedAssetsDropsOnlyWhatNobodyHolds) {
    Put("Tex/Held.asset", R"({"type": "Texture"})");
    Put("Tex/Loose.asset", R"({"type": "Texture"})");
    Put("Shader/S.asset", R"({"type": "Shader"})");
    auto held = Resources::Load<engine::Texture>("Tex/Held");
    // Keeps the bare address and lets the returned pointer go, so the test itself does not hold
    // this asset. The address is only compared afterwards, since the object is gone once unused
    // assets are dropped.
    const engine::Texture* loose = Resources::Load<engine::Texture>("Tex/Loose").get();
    auto shader = Resources::Load<engine::Shader>("Shader/S");
    // Tells whether an asset is still in the store by looking for its address, without loading it,
    // which would bring it back.
    auto kept = [](const engine::Asset* asset) {
        for (const AssetPtr& a : Resources::FindAllObjects()) {
            if (a.get() == asset) return true;
        }
        return false;
    };
    EXPECT_TRUE(kept(held.get()));
    EXPECT_TRUE(kept(loose));

    // The count is shared by the whole process, so the test compares it with its earlier value
    // rather than with a fixed number.
    const int warmups = engine::Shader::warmupCount();
    engine::Shader::WarmupAllShaders();
    EXPECT_TRUE(shader->warmedUp());
    EXPECT_EQ(engine::Shader::warmupCount(), warmups + 1);

    auto unload = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone()) << "finishes on a later frame";
    Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(kept(held.get()));
    EXPECT_TRUE(kept(shader.get()));
    EXPECT_FALSE(kept(loose));

    // An explicit unload drops the asset from the store even though the test still holds it; other
    // assets stay.
    Resources::UnloadAsset(*held);
    EXPECT_FALSE(kept(held.get()));
    EXPECT_TRUE(kept(shader.get()));
    // The old texture is still alive through held, so the fresh one cannot have been given the
    // same address and the comparison means what it says.
    EXPECT_NE(Resources::Load<engine::Texture>("Tex/Held"), held) << "read afresh once unloaded";
}

}  // namespace
