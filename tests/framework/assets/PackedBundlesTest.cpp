/*
 * Writes small bundles into a temporary packaged-data folder and checks how PakBundleLoader opens
 * them: at a fixed offset of 48 bytes, at the UTF-8 length of a given prefix text, or at an
 * explicit offset. The texture map can be read directly or by a routine over several frames, and
 * both roads must agree on good and bad input. The later tests hand an opened bundle and the map
 * to ResMgr, after which DecryptSyncLoad turns a path into an asset name through the map and reads
 * that asset from the bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gui/GuiPackage.h"
#include "engine/io/AssetBundle.h"
#include "engine/media/Texture.h"
#include "framework/assets/AssetBundleRules.h"
#include "framework/assets/PakBundleLoader.h"
#include "framework/assets/ResMgr.h"
#include "framework/assets/ResourcesLoader.h"
#include "framework/util/json/JsonUtil.h"
#include "support/FrameworkTest.h"
#include "tests/framework/assets/BundleShelf.h"

using namespace ZendricCore;
using qxtest::BundleShelf;

namespace {

// The keys of textureMap are the paths callers ask for and the values are asset names inside the
// packed bundle, so Texture/bg/sky is read as t_01.
constexpr const char* kMapJson =
    R"({"nameMap":{"ui":"ui.bytes"},"textureMap":{"Texture/bg/sky":"t_01","Texture/bg/sea":"t_02"}})";

class PackedBundlesTest : public qxtest::FrameworkTest {
protected:
    // Declared before pak, which is built from it; members are initialised in declaration order.
    std::filesystem::path packaged = temp.path() / "packaged";
    std::filesystem::path pak = packaged / "Pak";

    PackedBundlesTest() {
        std::filesystem::create_directories(pak);
        // The loader derives its paths from this setting, so it has to be in place before a test
        // opens anything.
        host->app().packagedDataPath = packaged;
    }
    ~PackedBundlesTest() override {
        // The hold flag and the list of open bundles belong to the engine, not to the fixture, and
        // would otherwise carry over into the next test.
        engine::AssetBundle::SetHoldBackgroundLoads(false);
        for (const auto& open : engine::AssetBundle::GetAllLoadedAssetBundles()) open->Unload(true);
    }

    void PutTextureMap(const std::string& json) const {
        // The last argument is filler written before the bundle: 111 bytes for the texture map,
        // against 48 for an ordinary packed bundle.
        BundleShelf::PutAt(pak / "ETextureMap.bytes", "etexturemap",
                           {BundleShelf::Text(PakBundleLoader::kTextureMapAsset, json)}, std::string(111, 'm'));
    }
    // The texture map by the background road, after the frames it takes.
    TextureMapData TextureMapInTheBackground() {
        // Stays empty until the routine calls back, which separates "no answer yet" from an answer
        // that is an empty map.
        std::optional<TextureMapData> got;
        host->StartRoutine(PakBundleLoader::LoadTextureMapFileRoutine([&](TextureMapData map) { got = std::move(map); }));
        EXPECT_FALSE(got.has_value()) << "the file is read on a later frame";
        // Bounded at 20 frames, so a routine that never answers fails the check below instead of
        // looping forever.
        for (int i = 0; i < 20 && !got; ++i) Frame();
        EXPECT_TRUE(got.has_value());
        // The check above does not stop the test, so an empty map is returned rather than reading
        // an optional without a value.
        return got.value_or(TextureMapData{});
    }
    int PakErrors() const { return log.Count(engine::LogType::Error, "[PakBundleLoader]"); }
};

TEST_F(PackedBundlesTest, PathsFollowThePackagedDataFolder) {
    EXPECT_EQ(PakBundleLoader::PackedFolder(), packaged.string() + "/Pak/");
    EXPECT_EQ(PakBundleLoader::TextureMapFile(), packaged.string() + "/Pak/ETextureMap.bytes");
    EXPECT_EQ(PakBundleLoader::ManifestFile(), packaged.string() + "/Pak/Pak");
}

TEST_F(PackedBundlesTest, APackedBundleOpensAtByte48AndNotAt0) {
    BundleShelf::PutAt(pak / "ui.bytes", "ui.bytes", {BundleShelf::Texture("t_01")}, std::string(48, '\x07'));
    const auto bundle = PakBundleLoader::LoadBundle("ui.bytes");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->offset(), 48u);
    EXPECT_NE(bundle->LoadAsset<engine::Texture>("t_01"), nullptr);
    EXPECT_EQ(PakErrors(), 0);
    // At byte 0 the loader meets the filler, not a bundle, so it gives null and logs one error.
    EXPECT_EQ(PakBundleLoader::LoadBundleAt(pak / "ui.bytes", 0), nullptr);
    EXPECT_EQ(PakErrors(), 1);
    EXPECT_EQ(PakBundleLoader::LoadBundle("none.bytes"), nullptr);
}

TEST_F(PackedBundlesTest, APrefixTextGivesTheOffsetInUtf8Bytes) {
    BundleShelf::PutAt(pak / "ascii.bytes", "ascii", {BundleShelf::Texture("t")}, "0123456789");
    // The text differs from the ten bytes in the file and the bundle still opens: only the length
    // of the prefix is used, not its content.
    const auto ascii = PakBundleLoader::LoadBundle("ascii.bytes", "abcdefghij");
    ASSERT_NE(ascii, nullptr);
    EXPECT_EQ(ascii->offset(), 10u);

    // Four characters of two, three, three and four bytes: twelve bytes.
    const std::string prefix = "\xC3\xA9\xE2\x9C\x93\xE6\x97\xA5\xF0\x9F\x98\x80";
    BundleShelf::PutAt(pak / "wide.bytes", "wide", {BundleShelf::Texture("t")}, prefix);
    const auto wide = PakBundleLoader::LoadBundle("wide.bytes", prefix);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->offset(), 12u);
    // The four characters take 2+3+3+4 = 12 bytes, so an offset of 4 lands inside the filler.
    EXPECT_EQ(PakBundleLoader::LoadBundleAt(pak / "wide.bytes", 4), nullptr) << "the character count is no offset";
}

TEST_F(PackedBundlesTest, TheTextureMapReadsTheSameByBothRoads) {
    PutTextureMap(kMapJson);
    const TextureMapData expected{{{"ui", "ui.bytes"}}, {{"Texture/bg/sky", "t_01"}, {"Texture/bg/sea", "t_02"}}};
    EXPECT_EQ(PakBundleLoader::LoadTextureMap(), expected);
    EXPECT_EQ(TextureMapInTheBackground(), expected);
    EXPECT_EQ(PakErrors(), 0);
    // A bundle left open would still be in the engine's list here.
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty()) << "both roads close the map's bundle";
}

TEST_F(PackedBundlesTest, AMissingOrBrokenTextureMapIsEmptyByBothRoads) {
    EXPECT_EQ(PakBundleLoader::LoadTextureMap(), TextureMapData{});
    EXPECT_EQ(TextureMapInTheBackground(), TextureMapData{});
    // One error from each road, as the file does not exist yet.
    EXPECT_EQ(PakErrors(), 2);

    log.Clear();
    // Valid JSON of the wrong shape: a number stands where an object is expected, so the whole map
    // is rejected instead of being partly filled.
    PutTextureMap(R"({"textureMap": 5})");
    EXPECT_EQ(PakBundleLoader::LoadTextureMap(), TextureMapData{});
    EXPECT_EQ(TextureMapInTheBackground(), TextureMapData{});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[PakBundleLoader]LoadTextureMap Error: the texture map is not readable"),
              2);

    log.Clear();
    // The file name and offset are right and the JSON is good, but the asset inside has another
    // name, so the lookup by asset name fails.
    BundleShelf::PutAt(pak / "ETextureMap.bytes", "etexturemap", {BundleShelf::Text("other", kMapJson)},
                       std::string(111, 'm'));
    EXPECT_EQ(PakBundleLoader::LoadTextureMap(), TextureMapData{});
    EXPECT_EQ(log.Count(engine::LogType::Error, "no text asset assets/etexturemap.bytes"), 1);
}

TEST_F(PackedBundlesTest, ThePackedManifestOpensFromByte0) {
    EXPECT_EQ(PakBundleLoader::LoadManifest(), nullptr);
    EXPECT_EQ(PakErrors(), 1);
    // No filler here: the manifest is the one packed file that is read from its first byte.
    BundleShelf::PutManifestAt(pak / "Pak", "Pak", {{"ui.bytes", {"common.bytes"}}, {"common.bytes", {}}});
    const auto manifest = PakBundleLoader::LoadManifest();
    ASSERT_NE(manifest, nullptr);
    // Names come back sorted, although ui.bytes was put first.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"common.bytes", "ui.bytes"}));
}

// The resource manager's bundle side: bundle names, the packed bundle with the
// texture map behind DecryptSyncLoad, and UI packages held by bundles.
TEST_F(PackedBundlesTest, ResMgrNamesBundlesByTheRulesAndSplitsPaths) {
    // Bundle names come from these rules, so they must be set up before a path is split.
    AssetBundleRules::Init();
    ResMgr& res = ResMgr::Instance();
    struct Case {
        const char* path;
        const char* bundle;
        const char* asset;
    };
    // Three outcomes: the folder gives the bundle name, so Prefab/ui/button is in Prefab/ui.bytes;
    // a Material path goes to one shared bundle; and a path without a slash has no bundle and is
    // its own asset name.
    for (const Case& c : {Case{"Prefab/ui/button", "Prefab/ui.bytes", "button"},
                          Case{"Material/glow", "shared/staticshared.bytes", "glow"},
                          Case{"Loose", "", "Loose"}}) {
        std::string bundle, asset;
        res.SplitAssetPath(c.path, bundle, asset);
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(asset, c.asset) << c.path;
        EXPECT_EQ(res.GetBundleName(c.path), c.bundle) << c.path;
    }
}

TEST_F(PackedBundlesTest, DecryptSyncLoadReadsTheMappedAssetOfThePackedBundle) {
    ResMgr& res = ResMgr::Instance();
    EXPECT_EQ(ResourcesLoader::DecryptSyncLoad<engine::Texture>("Texture/bg/sky"), nullptr) << "nothing set up";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ResourcesLoader]Load Asset Is Null:Texture/bg/sky"), 1);

    // t_02 is put as a text on purpose: the map leads Texture/bg/sea to it, and asking for a
    // texture then finds an asset of the wrong type.
    BundleShelf::PutAt(pak / "textures.bytes", "textures", {BundleShelf::Texture("t_01"), BundleShelf::Text("t_02", "x")},
                       std::string(48, '\0'));
    PutTextureMap(kMapJson);
    // Both parts are needed: the map supplies the asset name and the bundle supplies the asset.
    res.SetPakBundle(PakBundleLoader::LoadBundle("textures.bytes"));
    res.SetTextureMap(PakBundleLoader::LoadTextureMap());
    ASSERT_NE(res.GetPakBundle(), nullptr);
    EXPECT_EQ(res.GetTextureMap().textureMap.size(), 2u);

    const auto sky = ResourcesLoader::DecryptSyncLoad<engine::Texture>("Texture/bg/sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->width(), 4);
    log.Clear();
    EXPECT_EQ(ResourcesLoader::DecryptSyncLoad<engine::Texture>("Texture/bg/sea"), nullptr) << "of another type";
    EXPECT_EQ(ResourcesLoader::DecryptSyncLoad<engine::Texture>("Texture/bg/none"), nullptr) << "not in the map";
    // The text searched for is the common start of both paths, so sea and none are counted
    // together.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ResourcesLoader]Load Asset Is Null:Texture/bg/"), 2);

    // A dispose drops both.
    res.Dispose();
    // The manager is fetched again, because the old reference does not name the instance in use
    // after a dispose.
    EXPECT_EQ(ResMgr::Instance().GetPakBundle(), nullptr);
    EXPECT_TRUE(ResMgr::Instance().GetTextureMap().textureMap.empty());
}

TEST_F(PackedBundlesTest, AddUIPackageRegistersThePackageABundleHolds) {
    const std::string package = R"({"id":"b0000001","name":"BundlePkg","items":[{"id":"a","name":"A"}]})";
    BundleShelf::PutAt(pak / "uipkg.bytes", "ui/bundlepkg", {BundleShelf::Texture("atlas"),
                                                             BundleShelf::Text("BundlePkg.json", package)});
    // This bundle was written without filler, so it opens at 0.
    const auto bundle = PakBundleLoader::LoadBundleAt(pak / "uipkg.bytes", 0);
    ASSERT_NE(bundle, nullptr);
    engine::GuiPackage* added = ResMgr::Instance().AddUIPackage(*bundle);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(engine::GuiPackage::GetByName("BundlePkg"), added);
    // The package is already registered under its name, so the existing one is returned and not a
    // duplicate.
    EXPECT_EQ(ResMgr::Instance().AddUIPackage(*bundle), added) << "a second add gives the registered package";
    // Registration is global to the toolkit, so it is undone before other tests look packages up
    // by name.
    engine::GuiPackage::RemovePackage("BundlePkg");

    // Holds a texture but no package description, so there is nothing to register and the error
    // names the bundle.
    BundleShelf::PutAt(pak / "plain.bytes", "plain", {BundleShelf::Texture("atlas")});
    const auto plain = PakBundleLoader::LoadBundleAt(pak / "plain.bytes", 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ResMgr::Instance().AddUIPackage(*plain), nullptr);
    EXPECT_TRUE(log.Contains("[ResMgr]AddUIPackage Error: no package description in bundle plain"));
}

}  // namespace
