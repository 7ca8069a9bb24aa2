#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/TextAsset.h"
#include "engine/media/Texture.h"
#include "framework/assets/AssetType.h"
#include "framework/assets/CommonTypes.h"

using namespace ZendricCore;

namespace {

// Whether the table entry at `index` is the type T, with a readable failure.
template <typename T>
::testing::AssertionResult EntryIs(size_t index) {
    if (CommonTypes[index].Is<T>()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "entry " << index << " is another type";
}

}  // namespace

TEST(CommonTypes, OneEntryPerKindInTheKindsOrder) {
    ASSERT_EQ(CommonTypes.size(), 14u);
    EXPECT_TRUE(EntryIs<engine::Asset>(0));
    EXPECT_TRUE(EntryIs<engine::Asset>(1));
    EXPECT_TRUE(EntryIs<engine::ObjectTemplate>(2));
    EXPECT_TRUE(EntryIs<engine::ObjectTemplate>(3));
    EXPECT_TRUE(EntryIs<engine::Sprite>(4));
    EXPECT_TRUE(EntryIs<engine::Texture>(5));
    EXPECT_TRUE(EntryIs<engine::AudioClip>(6));
    EXPECT_TRUE(EntryIs<engine::TextAsset>(7));
    EXPECT_TRUE(EntryIs<engine::Material>(8));
    EXPECT_TRUE(EntryIs<engine::Shader>(9));
    EXPECT_TRUE(EntryIs<engine::Font>(10));
    EXPECT_TRUE(EntryIs<engine::VideoClip>(11));
    EXPECT_TRUE(EntryIs<engine::AnimatorController>(12));
    EXPECT_TRUE(EntryIs<engine::DataAsset>(13));
    // Two entries of the same type are one handle; different types are not.
    EXPECT_EQ(CommonTypes[0], CommonTypes[1]);
    EXPECT_FALSE(CommonTypes[4] == CommonTypes[5]);
}

TEST(CommonTypes, AKindOutsideTheTableReadsTheMostGeneralType) {
    const engine::AssetPtr texture = std::make_shared<engine::Texture>("t", 4, 2);
    const engine::AssetPtr text = std::make_shared<engine::TextAsset>("n", "note");

    const EngineAssetType unnamed = CommonTypeOf(static_cast<AssetType>(99));
    EXPECT_EQ(unnamed, CommonTypes[0]);
    EXPECT_EQ(unnamed(texture), texture);
    EXPECT_EQ(unnamed(text), text);

    // A kind's own entry narrows: a text asset is no texture.
    const EngineAssetType textures = CommonTypeOf(AssetType::Texture);
    EXPECT_EQ(textures(texture), texture);
    EXPECT_EQ(textures(text), nullptr);
    EXPECT_EQ(textures(nullptr), nullptr);
}

TEST(CommonTypes, ACallbackLoadOfASpriteReadsTheTemplateThatCarriesIt) {
    EXPECT_EQ(CallbackReadType(AssetType::Sprite), CommonTypes[static_cast<size_t>(AssetType::Prefab)]);
    EXPECT_EQ(CallbackReadType(AssetType::Texture), CommonTypes[static_cast<size_t>(AssetType::Texture)]);
    EXPECT_EQ(CallbackReadType(AssetType::GameObject), CommonTypes[static_cast<size_t>(AssetType::GameObject)]);
}
