/*
 * Exercises small scene components on objects made by the test host: a position shake, time-scaled
 * effect tasks beside unscaled particles, a keyed collection of references, and a fill colour.
 * Motion and delays are driven by stepping frames of known length, while the collector and the
 * colour are checked directly after a call. The time tests rely on the difference between scaled
 * and real time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "engine/io/TextAsset.h"
#include "engine/media/Texture.h"
#include "framework/components/SceneComponents.h"
#include "framework/util/time/TimeUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class SceneComponentsTest : public qxtest::FrameworkTest {};

TEST_F(SceneComponentsTest, ShakeMovesAlongTheCurveAndReturnsExactly) {
    auto* o = host->CreateObject("block");
    o->SetLocalPosition({2, 3, 0});
    auto* shake = o->AddComponent<ShakePosition>();
    shake->shakeData = std::make_shared<ShakePositionData>();
    shake->Shake();
    shake->Shake();  // ignored: a shake runs
    float maxOffset = 0;
    float last = 0;
    bool monotonic = true;
    // At most 20 frames of 0.05 s, or 1 s, are run, so a shake that never ended would fail the
    // check below and not hang the test.
    for (int i = 0; i < 20 && shake->isShaking; ++i) {
        Frame(0.05f);
        const float offset = o->localPosition().x - 2;
        // The frame that ends the shake also puts the block back, which makes the offset 0.
        // Counting it would break the rising sequence, so only frames in which the shake still
        // runs are compared.
        if (shake->isShaking) {
            monotonic = monotonic && offset >= last - 1e-5f;
            last = offset;
            maxOffset = std::max(maxOffset, offset);
        }
    }
    EXPECT_FALSE(shake->isShaking);
    EXPECT_TRUE(monotonic) << "the default curve eases away from the origin";
    EXPECT_LE(maxOffset, 0.5f + 1e-4f);
    EXPECT_GT(maxOffset, 0.4f);
    // Compared without a tolerance, so the start position has to be restored as stored; adding and
    // subtracting offsets could leave a rounding error.
    EXPECT_EQ(o->localPosition(), (engine::Vec3{2, 3, 0})) << "back exactly at the start";
}

TEST_F(SceneComponentsTest, ScaleZeroStopsTasksButNotUnscaledParticles) {
    auto* o = host->CreateObject("fx");
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    auto* task = o->AddComponent<EffectTask>();
    task->duration = 0.2f;
    int ran = 0;
    task->taskFunc = [&](engine::SceneObject* obj) {
        EXPECT_EQ(obj, o);
        ++ran;
    };
    TimeScaleUtil::AddUnscaledParticles(o);
    TimeScaleUtil::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(ran, 0) << "the task counts scaled time";
    // Ten frames of 0.1 s give 1 s of real time. The range from 0.79 to 1.01 accepts both nine and
    // ten counted frames.
    EXPECT_NEAR(ps->time, 0.9f, 0.11f) << "the particles keep moving on real time";
    TimeScaleUtil::SetTimeScale(1);
    // 0.3 s of scaled time passes the 0.2 s duration with a frame to spare, in which a second run
    // would show.
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_EQ(ran, 1);

    auto* instant = host->CreateObject("now")->AddComponent<EffectTask>();
    instant->duration = 0;
    // Adding 10 keeps the two tasks apart: 11 means that this one ran once and the earlier one did
    // not run again. The function is set before the first frame because Start already calls it.
    instant->taskFunc = [&](engine::SceneObject*) { ran += 10; };
    Frame(0.0f);  // Start runs it with no delay
    EXPECT_EQ(ran, 11);
}

TEST_F(SceneComponentsTest, ReferenceCollectorLookups) {
    auto* holder = host->CreateObject("holder");
    auto* first = host->CreateObject("first");
    first->AddComponent<engine::MeshRenderer>();
    auto* second = host->CreateObject("second");
    auto* refs = holder->AddComponent<ReferenceCollector>();
    refs->data = {{"icon", first->ref()}, {"icon", second->ref()}, {"other", second->ref()}};
    // The entries are filled in by code and not by loading, so the hook is called by hand to make
    // them available to Get.
    refs->OnAfterDeserialize();
    EXPECT_EQ(refs->Get<engine::SceneObject>("icon"), first) << "the first entry of a key wins";
    EXPECT_EQ(refs->Get<engine::SceneObject>("other"), second);
    // The untyped lookup returns a variant, whose empty state stands for a missing key; the typed
    // one returns null.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(refs->Get("missing")));
    EXPECT_EQ(refs->Get<engine::SceneObject>("missing"), nullptr);
}

TEST_F(SceneComponentsTest, ReferenceCollectorAnswersOnlyForTheStoredKind) {
    auto* holder = host->CreateObject("holder");
    auto* tile = host->CreateObject("tile");
    auto* renderer = tile->AddComponent<engine::MeshRenderer>();
    auto* fx = host->CreateObject("fx");
    fx->AddComponent<engine::ParticleSystem>();
    const auto text = std::make_shared<const engine::TextAsset>("greeting", "hello");
    const auto picture = std::make_shared<const engine::Texture>("picture", 4, 4);

    auto* refs = holder->AddComponent<ReferenceCollector>();
    // Scene objects and components are stored as references that do not own them, assets as shared
    // pointers. Get follows the same split: a plain pointer for the first two, a shared one for
    // assets.
    refs->data = {{"object", fx->ref()}, {"renderer", renderer->ref()}, {"text", text}, {"picture", picture}};
    refs->OnAfterDeserialize();

    EXPECT_EQ(refs->Get<engine::MeshRenderer>("renderer"), renderer);
    EXPECT_EQ(refs->Get<engine::TextAsset>("text"), text);
    EXPECT_EQ(refs->Get<engine::Texture>("picture"), picture);
    EXPECT_EQ(refs->Get<engine::ParticleSystem>("object"), nullptr)
        << "a stored scene object does not answer for the components it carries";
    EXPECT_EQ(refs->Get<engine::SceneObject>("renderer"), nullptr)
        << "a stored component does not answer for its object";
    EXPECT_EQ(refs->Get<engine::ParticleSystem>("renderer"), nullptr) << "another kind of component";
    EXPECT_EQ(refs->Get<engine::Texture>("text"), nullptr) << "another kind of asset";
    EXPECT_EQ(refs->Get<engine::TextAsset>("renderer"), nullptr);
    EXPECT_EQ(refs->Get<engine::MeshRenderer>("text"), nullptr);

    // No frame is stepped after the destruction, so the entry must read as null at once.
    host->Destroy(renderer);
    EXPECT_EQ(refs->Get<engine::MeshRenderer>("renderer"), nullptr)
        << "a destroyed component reads as nothing";
    host->Destroy(fx);
    EXPECT_EQ(refs->Get<engine::SceneObject>("object"), nullptr);
    Frame();
}

TEST_F(SceneComponentsTest, FillColourReachesTheRenderer) {
    auto* o = host->CreateObject("tile");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    auto* fill = o->AddComponent<MPBFillColor>();
    fill->color = {1, 0, 0, 1};
    fill->phase = 0.5f;
    // The fields are set first, because this call writes their present values into the property
    // block of the renderer on the same object.
    fill->ApplyComponentPropertyBlock();
    EXPECT_EQ(renderer->propertyBlock().GetColor(MPBFillColor::FillColorId()), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(MPBFillColor::FillPhaseId()), 0.5f);
}

}  // namespace
