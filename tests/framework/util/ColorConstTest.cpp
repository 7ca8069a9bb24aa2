/*
 * Checks colour parsing and formatting, layer masks, sorting settings applied to a whole object
 * tree, and the playback time of an audio source. Bad colour input is logged as an error, and the
 * two parsers then differ: the hex one returns a colour of zeros, the HTML one leaves its output
 * argument untouched.
 */
#include <gtest/gtest.h>

#include "framework/util/engineutil/ColorConst.h"
#include "framework/util/engineutil/EngineObjectUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class ColorConstTest : public qxtest::FrameworkTest {};

TEST_F(ColorConstTest, HexAndHtmlTexts) {
    const engine::Color c = ColorConst::ParseHexRGBA("fa9966ff");
    // Each digit pair is one channel over 255: 0xFA is 250.
    EXPECT_FLOAT_EQ(c.r, 250 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 153 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 102 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(ColorConst::ToHexRGBA({1, 0, 0.5f, 1}), "FF0080FF") << "127.5 rounds to 128";
    EXPECT_EQ(ColorConst::ToHexRGBA(c), "FA9966FF");
    EXPECT_EQ(ColorConst::ParseHexRGBA("12"), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "ParseHexRGBA"), 1);

    // Starts with values no parser would produce, so a channel left unwritten would show.
    engine::Color html{9, 9, 9, 9};
    ColorConst::ParseHtmlColor("#FF000080", html);
    EXPECT_FLOAT_EQ(html.r, 1.0f);
    EXPECT_NEAR(html.a, 128 / 255.0f, 1e-6);
    ColorConst::ParseHtmlColor("red", html);
    EXPECT_EQ(html, (engine::Color{1, 0, 0, 1}));
    ColorConst::ParseHtmlColor("#zz", html);
    EXPECT_EQ(html, (engine::Color{1, 0, 0, 1})) << "left as it was";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ColorConst]Parse Html String Fairly: #zz"), 1);
}

TEST_F(ColorConstTest, LayerMasksAndSorting) {
    EXPECT_EQ(LayerUtil::GetMask("UI"), 1 << 5);
    EXPECT_EQ(LayerUtil::GetMask("no such layer"), static_cast<int>(1u << 31)) << "-1 shifts by 31";
    // Default is bit 0 and UI is bit 5, so adding one and toggling the other gives 1 + 32,
    // 0b100001.
    EXPECT_EQ(LayerUtil::ToggleLayer(LayerUtil::AddLayer(0, "Default"), "UI"), 0b100001);
    EXPECT_EQ(LayerUtil::RemoveLayer(0b100001, "Default"), 0b100000);

    auto* root = host->CreateObject("board");
    auto* a = host->CreateObject("a", root)->AddComponent<engine::MeshRenderer>();
    auto* hidden = host->CreateObject("hidden", root);
    auto* b = hidden->AddComponent<engine::MeshRenderer>();
    hidden->SetActive(false);
    EXPECT_EQ(EngineObjectExtensions::SetSortingOrder(root, 7), root);
    EXPECT_EQ(a->sortingOrder, 7);
    EXPECT_EQ(b->sortingOrder, 0) << "inactive renderers are left out";
    EXPECT_EQ(EngineObjectExtensions::SetSortingLayerName(root, "Effects"), root);
    EXPECT_EQ(a->sortingLayerName, "Effects");
    EXPECT_EQ(b->sortingLayerName, "Default");
    // A null root is passed through instead of being dereferenced.
    EXPECT_EQ(EngineObjectExtensions::SetSortingOrder(nullptr, 3), nullptr);

    auto* source = host->CreateObject("sfx")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("pop", 2.0f, 1000));
    source->Play();
    // The clip lasts two seconds, so it is still playing after half a second.
    Frame(0.5f);
    EXPECT_NEAR(EngineObjectUtil::GetAudioTime(*source), 0.5, 0.01);
}

}  // namespace
