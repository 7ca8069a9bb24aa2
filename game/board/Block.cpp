/*
 * Runs one block: it binds the parts of a view, shows number and type on them, animates them, and
 * turns pointer events into selection and swaps. BindView comes first, because the other methods
 * work through the references it fills. Presses, slides and releases share the board's
 * pressedBlock, selectedBlock, secondBlock and enteredBlock, and a swap is asked for only when two
 * blocks are adjacent. Number changes and merges are announced through the game dispatcher.
 * Animations go to the shared tween service, and the callbacks given to it test a reference before
 * they touch an object.
 */
#include "game/board/Block.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/media/Canvas.h"
#include "engine/media/RendererLook.h"
#include "engine/media/Text.h"
#include "engine/scene/Host.h"
#include "framework/audio/AudioMgr.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/engineutil/EngineObjectUtil.h"
#include "game/board/BlockNumberChangedData.h"
#include "game/board/Board.h"
#include "game/board/BoardRandom.h"
#include "game/board/InfoGizmoUtil.h"
#include "game/board/KVGameConst.h"
#include "game/board/KvCanvas.h"
#include "game/data/AppCommonVOStatic.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/GameWorldMsg.h"
#include "game/ui/CameraMgr.h"

namespace ProjectApp {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr int kSpriteCycle = 10;
constexpr int kColourCycle = 14;

// Selection and hint pulse.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kHintPulseDelay = 2.5f;
// Refused increase.
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeStrength = 0.25f;
constexpr int kShakeVibrato = 20;
// Accepted change and merge bump.
constexpr float kAddPulseScale = 0.8f;
constexpr float kAddPulseSeconds = 0.04f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.12f;
// Gold mark and prop wiggle.
constexpr float kGoldFadeSeconds = 0.5f;
constexpr float kWiggleDegrees = 2;
constexpr float kWiggleSeconds = 0.1f;
constexpr float kWiggleMaxDelayFactor = 0.2f;
// Reward flip.
constexpr float kScoreRiseHeight = 25;
constexpr int kFrontSortingOrder = 10;
constexpr int kGoldUnderPaypleOrder = -10;

void PlayEffectSound(const char* name) {
    if (ZendricCore::AudioMgr* audio = ZendricCore::AudioMgr::Instance())
        audio->PlayDynamicEffect(name, 0, false);
}

// The first object of that name below `object`, depth first.
engine::SceneObject* FindBelow(engine::SceneObject* object, std::string_view name) {
    // Accepting null lets lookups be chained: without an "Attach" object, the searches for the
    // marks below it simply find nothing.
    if (!object) return nullptr;
    for (engine::SceneObject* child : object->children()) {
        if (child->name() == name) return child;
        if (engine::SceneObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

template <typename T>
engine::Ref<T> RefOf(T* component) {
    // The template keyword is required because the type of component depends on T.
    return component ? component->template refAs<T>() : engine::Ref<T>{};
}

// Only the first object with that name is examined; if it lacks the component the result is empty,
// even when a later object of the same name has it.
template <typename T>
engine::Ref<T> ComponentBelow(engine::SceneObject* object, std::string_view name) {
    engine::SceneObject* found = FindBelow(object, name);
    return found ? RefOf(found->GetComponent<T>()) : engine::Ref<T>{};
}

engine::Ref<engine::SceneObject> ObjectRef(engine::SceneObject* object) {
    return object ? object->ref() : engine::Ref<engine::SceneObject>{};
}

// Adds the look component if the object has none, so an existing object does not yield an empty
// reference for want of one.
engine::Ref<engine::RendererLook> LookOf(engine::SceneObject* object) {
    return object ? RefOf(object->GetOrAddComponent<engine::RendererLook>())
                  : engine::Ref<engine::RendererLook>{};
}

engine::SceneObject* OwnerOf(const engine::Component* component) {
    return component ? component->owner() : nullptr;
}

}  // namespace

// A null view empties View and leaves the other references as they were.
void Block::BindView(engine::SceneObject* view) {
    View = ObjectRef(view);
    if (!view) return;
    engine::Canvas* canvasComponent = view->GetComponentInChildren<engine::Canvas>(true);
    canvas = RefOf(canvasComponent);
    engine::SceneObject* canvasObject = OwnerOf(canvasComponent);
    // Both texts are searched below the canvas object, so without a canvas they stay empty; the
    // sprites are searched from the view itself.
    numberText = ComponentBelow<engine::Text>(canvasObject, "dan");
    scoreText = ComponentBelow<engine::Text>(canvasObject, "ScoreText");
    numberSprite = ComponentBelow<engine::SpriteRenderer>(view, "Bg");
    flipSprite = ComponentBelow<engine::SpriteRenderer>(view, "Bg1");
    engine::SceneObject* attach = FindBelow(view, "Attach");
    attachment = ObjectRef(attach);
    goldMark = ObjectRef(FindBelow(attach, "Gold"));
    chestMark = ObjectRef(FindBelow(attach, "Chest"));
    chestPaypalMark = ObjectRef(FindBelow(attach, "Chest_Paypal"));
    iconHolder = ObjectRef(FindBelow(view, "Icon"));
    numberSpriteLook = LookOf(OwnerOf(numberSprite.get()));
    canvasLook = LookOf(canvasObject);
    scoreTextLook = LookOf(OwnerOf(scoreText.get()));
    goldMarkLook = LookOf(goldMark.get());

    if (canvasComponent && CameraMgr::HasInstance()) {
        if (engine::Camera* camera = CameraMgr::Instance().mainCamera())
            canvasComponent->worldCamera = RefOf(camera);
    }

    ZendricCore::ClickListener* listener = ZendricCore::ClickListener::GetForm2D(view);
    clickListener = RefOf(listener);
    if (!listener) return;
    // The pool keeps this block alive for as long as its view exists.
    listener->onClick += [this](engine::PointerEventData&) { OnClick(); };
    listener->onClickDown += [this](engine::PointerEventData&) { OnPress(); };
    listener->onClickUp += [this](engine::PointerEventData&) { OnRelease(); };
    listener->onPointerEnter += [this](engine::PointerEventData&) { OnEnter(); };
    // Subscribed so that a press held for the long-press time is no click.
    listener->onLongPress += [](engine::SceneObject*) {};
    listener->onLongPressUp += [](engine::PointerEventData&) {};
}

// 1 gives 0, 10 gives 9 and 11 starts again at 0. For 0 the remainder is -1, which max lifts to 0.
int Block::SpriteIndexOf(int n) {
    return std::max(0, (n - 1) % kSpriteCycle);
}

engine::Color Block::ColorOf(int n) {
    // The cycle needs at least 14 colours in the table: 14 reads entry 13, and 15 reads entry 0
    // again.
    return KVGameConst::BLOCK_COLORS()[static_cast<size_t>(std::max(0, (n - 1) % kColourCycle))];
}

// The face depends on Type as well as on n, so the type has to be set before the number. An
// Almighty block still stores the number but shows no text and takes the last sprite of the list.
void Block::SetNumber(int n) {
    Number = std::max(0, n);
    const KvCanvas* sprites = KvCanvas::Instance();
    const bool haveSprites = sprites && !sprites->numberSprites.empty();
    if (Type == BlockType::Almighty) {
        if (engine::Text* text = numberText.get()) text->text.clear();
        if (engine::SpriteRenderer* face = numberSprite.get(); face && haveSprites)
            face->sprite = sprites->numberSprites.back();
        return;
    }
    if (engine::Text* text = numberText.get()) text->text = std::to_string(Number);
    const auto index = static_cast<size_t>(SpriteIndexOf(n));
    // With fewer sprites than the cycle needs, the index can pass the end of the list; the face
    // then keeps its former sprite while the text already shows the new number.
    if (engine::SpriteRenderer* face = numberSprite.get();
        face && haveSprites && index < sprites->numberSprites.size())
        face->sprite = sprites->numberSprites[index];
}

// Records the cell and moves the view, but does not enter the block in the board's grid. The cell
// is stored even without a view, because Dispose uses it to find the block's place.
void Block::SetCell(int x, int y) {
    Cell = BoardCell{x, y};
    engine::SceneObject* view = View.get();
    if (!view) return;
    view->SetName("Block[" + std::to_string(x) + "," + std::to_string(y) + "]");
    if (board) {
        if (engine::SceneObject* root = board->Root.get()) view->SetParent(root, false);
        // The world position is set after the parent, so the change of parent cannot shift it.
        view->SetPosition(board->CellToWorld(x, y));
    }
    InfoGizmoUtil::SetInfo(view, std::to_string(x) + "," + std::to_string(y));
    InfoGizmoUtil::SetCell(view, Cell);
}

void Block::SetType(BlockType type) {
    // The face and text are not refreshed here; after a change to or from Almighty, SetNumber has
    // to run again.
    Type = type;
    if (engine::SceneObject* canvasObject = OwnerOf(canvas.get()))
        canvasObject->SetActive(type != BlockType::Almighty);
    engine::SceneObject* gold = goldMark.get();
    if (!gold) return;
    gold->SetActive(type == BlockType::Gold);
    // Applied whatever the new type is, so the order is already in place when the mark is shown
    // later.
    if (AppCommonVOStatic::EachFlyOpenPayple == 1) {
        ZendricCore::EngineObjectExtensions::SetSortingOrder(gold, kGoldUnderPaypleOrder);
        for (engine::RendererLook* look : gold->GetComponentsInChildren<engine::RendererLook>(true))
            look->sortingOrder = kGoldUnderPaypleOrder;
    }
}

// A missing view reads as the origin, which a caller cannot tell from a view that really stands
// there.
engine::Vec3 Block::LocalPosition() const {
    engine::SceneObject* view = View.get();
    return view ? view->localPosition() : engine::Vec3{};
}

void Block::Dispose() {
    if (disposed) return;
    // Set before the board and the pool are called, so a nested Dispose has no effect.
    disposed = true;
    // Only its own cell: a cell that meanwhile holds another block keeps it.
    if (board && board->GetBlock(Cell.x, Cell.y) == this) board->SetBlock(Cell.x, Cell.y, nullptr);
    // shared_from_this needs a shared_ptr that already owns the block; otherwise it throws.
    // Release comes last, after the cell has been given up.
    if (pool) pool->Release(shared_from_this());
}

void Block::ChangeNumber(int delta, bool useHealth) {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    const int highest = local ? local->HighestNumber() : 0;
    // The test uses the number before the change: with a highest of 7, a block at 7 refuses +1 and
    // one at 6 accepts it. A delta of 0 or less is not held back.
    if (delta >= 1 && Number >= highest) {
        ShakeRefused();
        return;
    }
    SetNumber(Number + delta);
    PlayAddPulse();
    // Sent after SetNumber, so receivers find the new number on the block. The data carries the
    // requested delta, not the clamped one: -3 on a block at 1 leaves 0 but still reports -3.
    ZendricCore::GameDispatcher::Instance().Dispatch(
        GameWorldMsg::BlockNumberChanged,
        ZendricCore::Payload(BlockNumberChangedData{Cell, delta, useHealth}));
}

void Block::ShakeRefused() {
    PlayEffectSound("cant_add_block");
    engine::SceneObject* view = View.get();
    if (!view) return;
    // A direction in the plane's positive quadrant; drawn from the looks'
    // source so that a refused prop never moves the rules' draws.
    engine::Random& looks = BoardRandom::Looks();
    const float dx = looks.Value();
    const float dy = looks.Value();
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two zero draws would give a length of 0 and a division by zero, so the shake then runs along
    // x.
    const engine::Vec3 direction =
        length > 0 ? engine::Vec3{dx / length, dy / length, 0} : engine::Vec3{1, 0, 0};
    const engine::Vec3 home = view->localPosition();
    engine::Ref<engine::SceneObject> ref = view->ref();
    // Back and forth along the direction, kShakeVibrato swings a second, fading out.
    engine::Tweens::Instance()
        .To(0.0f, 1.0f, kShakeSeconds,
            [ref, home, direction](float t) {
                if (!ref) return;
                // The angle is t * 0.15 * 20 * pi = 3 * pi * t, which makes three half swings. At
                // t = 1/6 the sine is 1 and the offset is 0.25 * 5/6, about 0.21; at t = 1 the
                // fade factor is 0.
                const float swing = std::sin(t * kShakeSeconds * static_cast<float>(kShakeVibrato) * kPi);
                ref->SetLocalPosition(home + direction * (kShakeStrength * swing * (1 - t)));
            })
        .SetTarget(view, ref.life())
        .OnComplete([ref, home] {
            if (ref) ref->SetLocalPosition(home);
        });
}

void Block::PlayAddPulse() {
    PlayEffectSound("add_block");
    engine::SceneObject* view = View.get();
    if (!view) return;
    // Starting from full size makes the two loops run 1 to 0.8 and back to 1, in 0.08 seconds,
    // even if an earlier animation left another scale.
    view->SetLocalScale(engine::Vec3::One());
    engine::Tweens::Instance()
        .ScaleTo(view, engine::Vec3::One() * kAddPulseScale, kAddPulseSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(2, engine::LoopMode::Yoyo);
}

// The number rises and the action runs at once, without waiting for the 0.24 seconds of animation,
// and both happen without a view too. Unlike ChangeNumber, this neither compares with the highest
// number nor sends BlockNumberChanged.
void Block::BumpNumber(std::function<void()> action) {
    if (engine::SceneObject* view = View.get()) {
        engine::Ref<engine::SceneObject> ref = view->ref();
        engine::Tweens::Instance()
            .ScaleTo(view, engine::Vec3::One() * kBumpScale, kBumpSeconds)
            .SetLoops(2, engine::LoopMode::Yoyo)
            .OnComplete([this, ref] {
                // The block outlives its view, so a living view also means that the captured this
                // can still be used.
                if (!ref) return;
                ref->SetLocalScale(engine::Vec3::One());
                // Takes back the raised order that BringToFront gives, once the bump is over.
                SetSortingOrder(0);
            });
    }
    SetNumber(Number + 1);
    if (action) action();
}

void Block::NotifyMergeRoot() {
    // The payload is a bare pointer to this block and does not keep it alive.
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::BlockMerged, ZendricCore::Payload(this));
}

void Block::MakeGold() {
    // Other types are left alone, so a block that is already gold does not restart its fade.
    if (Type != BlockType::Normal) return;
    SetType(BlockType::Gold);
    engine::RendererLook* look = goldMarkLook.get();
    if (!look) return;
    // Read before the tween starts, because the tween overwrites it: a mark with alpha 0.4 jumps
    // to 1 and fades back to 0.4.
    const float target = look->alpha;
    engine::Ref<engine::RendererLook> ref = goldMarkLook;
    engine::Tweens::Instance()
        .To(1.0f, target, kGoldFadeSeconds,
            [ref](float alpha) {
                if (ref) ref->alpha = alpha;
            })
        .SetEase(engine::Ease::OutSine)
        .SetTarget(OwnerOf(look), ref.life());
}

void Block::StartPropWiggle(int iconIndex) {
    // Ends any earlier wiggle and hides all icons, so the icon switched on next is the only one
    // showing.
    StopPropWiggle();
    if (engine::SceneObject* icons = iconHolder.get()) {
        if (engine::SceneObject* icon = icons->GetChild(iconIndex)) icon->SetActive(true);
    }
    engine::SceneObject* view = View.get();
    if (!view) return;
    // The view takes the tween's starting angle at once, so it does not jump when the delay ends.
    view->SetRotation(engine::Quat::FromEuler({0, 0, kWiggleDegrees}));
    engine::Ref<engine::SceneObject> ref = view->ref();
    // The delay lies between 0 and 0.2 * 0.1 = 0.02 seconds, which keeps blocks started together
    // from swinging in step.
    const float delay = BoardRandom::Looks().Range(0.0f, kWiggleMaxDelayFactor) * kWiggleSeconds;
    wiggleTween = engine::Tweens::Instance()
                      .To(kWiggleDegrees, -kWiggleDegrees, kWiggleSeconds,
                          [ref](float angle) {
                              if (ref) ref->SetRotation(engine::Quat::FromEuler({0, 0, angle}));
                          })
                      .SetEase(engine::Ease::OutQuad)
                      .SetLoops(-1, engine::LoopMode::Yoyo)
                      .SetDelay(delay)
                      .SetTarget(view, ref.life());
}

void Block::StopPropWiggle() {
    wiggleTween.Kill();
    if (engine::SceneObject* icons = iconHolder.get()) {
        for (engine::SceneObject* icon : icons->children()) icon->SetActive(false);
    }
    // The tween can be killed at any angle between 2 and -2 degrees, so the upright position is
    // restored here.
    if (engine::SceneObject* view = View.get()) view->SetRotation(engine::Quat::Identity());
}

// Animates the target, not this block, whose board only answers whether something is selected; no
// hint starts while a selection exists. The pulse has no end of its own and needs StopHintPulse.
void Block::StartHintPulse(Block* target) {
    if (!target || (board && board->selectedBlock)) return;
    engine::SceneObject* view = target->View.get();
    if (!view) return;
    engine::Tweens::Instance()
        .ScaleTo(view, engine::Vec3::One() * kPulseScale, kPulseSeconds)
        .SetLoops(-1, engine::LoopMode::Yoyo)
        .SetDelay(kHintPulseDelay);
}

// No handle is kept for the hint, so it is ended through the target's view.
void Block::StopHintPulse(Block* target) {
    if (!target) return;
    engine::SceneObject* view = target->View.get();
    if (!view) return;
    // Stopped for good rather than paused: an endless pulse left paused would
    // stay in the tween service for the rest of the run.
    engine::Tweens::Instance().Kill(view);
    view->SetLocalRotation(engine::Quat::Identity());
    view->SetLocalScale(engine::Vec3::One());
}

void Block::BringToFront() {
    SetSortingOrder(kFrontSortingOrder);
}

// The face and the canvas with its number move together; raising only one could put the number
// behind a face.
void Block::SetSortingOrder(int order) {
    if (engine::RendererLook* look = numberSpriteLook.get()) look->sortingOrder = order;
    if (engine::RendererLook* look = canvasLook.get()) look->sortingOrder = order;
}

void Block::FlipAndShowScore() {
    // Besides hiding the gold mark, this switches the canvas back on for an Almighty block; the
    // score text lies below that canvas and could not be seen otherwise.
    SetType(BlockType::Normal);
    engine::Tweens& tweens = engine::Tweens::Instance();
    if (engine::SceneObject* face = OwnerOf(numberSprite.get())) {
        engine::Ref<engine::SceneObject> ref = face->ref();
        // The turn is added to the rotation the face has now, so a face that is already turned
        // goes on from there.
        const engine::Quat start = face->localRotation();
        tweens
            .To(0.0f, 180.0f, KVGameConst::BLOCK_ROT_DURATION,
                [ref, start](float degrees) {
                    if (ref) ref->SetLocalRotation(start * engine::Quat::FromEuler({0, degrees, 0}));
                })
            .SetTarget(face, ref.life());
    }
    engine::Text* score = scoreText.get();
    engine::SceneObject* scoreObject = OwnerOf(score);
    if (!scoreObject) return;
    // A block showing 7 displays 70.
    score->text = std::to_string(Number * 10);
    scoreObject->SetActive(true);
    engine::Ref<engine::RendererLook> look = scoreTextLook;
    if (look) look->alpha = 1;
    engine::Ref<engine::SceneObject> ref = scoreObject->ref();
    // Only y is replaced, and by a fixed height rather than an added one. The text returns to zero
    // at the end, ready for the next use.
    engine::Vec3 risen = scoreObject->localPosition();
    risen.y = kScoreRiseHeight;
    tweens.MoveLocal(scoreObject, risen, KVGameConst::BLOCK_ROT_DURATION).OnComplete([ref] {
        if (!ref) return;
        ref->SetLocalPosition(engine::Vec3::Zero());
        ref->SetActive(false);
    });
    tweens
        .To(1.0f, 0.0f, KVGameConst::BLOCK_ROT_DURATION,
            [look](float alpha) {
                if (look) look->alpha = alpha;
            })
        .SetTarget(scoreObject, ref.life());
}

void Block::StartSelectPulse() {
    engine::SceneObject* view = View.get();
    if (!view) return;
    // The handle is kept so that StopSelectPulse can end this endless tween; each start needs its
    // stop.
    pulseTween = engine::Tweens::Instance()
                     .ScaleTo(view, engine::Vec3::One() * kPulseScale, kPulseSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopMode::Yoyo);
}

void Block::StopSelectPulse() {
    pulseTween.Kill();
    // A killed pulse can leave any scale between 1 and 1.1, so full size is restored.
    if (engine::SceneObject* view = View.get()) view->SetLocalScale(engine::Vec3::One());
}

bool Block::PropArmed() const {
    // isPropArmed is optional; while it is unset, no prop counts as armed.
    return board && board->isPropArmed && board->isPropArmed();
}

// Clicks are passed on even while a prop is armed, unlike press, enter and release, which are then
// ignored.
void Block::OnClick() {
    if (board) board->OnBlockClicked(this);
}

// The first press selects a block. With one selected, pressing it again changes nothing, pressing
// a neighbour asks for a swap, and pressing a distant block moves the selection there.
void Block::OnPress() {
    if (!board || PropArmed()) return;
    board->pressedBlock = this;
    // Sent after pressedBlock is set and before selectedBlock is read, so a receiver sees the
    // press, and a selection it changes is taken into account.
    ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::BlockPressed, ZendricCore::Payload{});
    Block* selected = board->selectedBlock;
    if (!selected) {
        board->selectedBlock = this;
        StartSelectPulse();
        return;
    }
    if (selected == this) return;
    selected->StopSelectPulse();
    // Set before the adjacency test so that it is in place during Swap; for a distant block it is
    // cleared again below.
    board->secondBlock = this;
    if (Board::GetAdjacency(selected, this) != 0) {
        board->Swap(selected, this);
        return;
    }
    board->selectedBlock = this;
    StartSelectPulse();
    board->secondBlock = nullptr;
}

void Block::OnEnter() {
    if (!board || PropArmed()) return;
    // Without a pressed block the pointer is merely passing over, and a running swap must not be
    // joined by another.
    if (!board->pressedBlock || board->swapping) return;
    // Recorded for blocks that are not adjacent too, which is enough to silence the release sound.
    board->enteredBlock = this;
    if (Board::GetAdjacency(board->pressedBlock, this) != 0) board->Swap(board->pressedBlock, this);
}

void Block::OnRelease() {
    if (!board || PropArmed()) return;
    // The sound marks a plain selection: a second or entered block means that a swap or slide was
    // under way. The marks are read before ClearPress is called.
    if (board->selectedBlock && !board->secondBlock && !board->enteredBlock) PlayEffectSound("add_block");
    board->ClearPress();
}

}  // namespace ProjectApp
