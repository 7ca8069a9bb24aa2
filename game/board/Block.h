#pragma once
// One numbered block of the board and its view.
//
// A block lives in the block pool of CreateBlockSystem for the whole run and
// is handed out again and again: taken (disposed cleared, a new id, type
// Normal, view shown), placed with Board::SetBlock, and disposed exactly once
// per use; a second Dispose does nothing. The pool keeps the block alive, the
// board only points at it. The view is an instance of the object template
// "Prefab/Board/Block"; its parts are looked up once, in BindView, and held
// through weak handles, so a destroyed view reads empty and every look
// operation then does nothing.
//
// Input handlers (press, slide, release, click) run the board's selection and
// swap; a press held for the listener's long-press time is no click.
// ChangeNumber refuses an increase at or above the local data's HighestNumber;
// while the local data is not started that number reads 0, so every increase
// is refused and a decrease still goes through. Without a KvCanvas the face
// sprite is left as it is.
// Main thread only.

#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/media/Canvas.h"
#include "engine/media/Render.h"
#include "engine/media/RendererLook.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Text.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ecs/BaseEntity.h"
#include "framework/events/ClickListener.h"
#include "framework/util/containers/ObjectPool.h"
#include "game/board/BlockType.h"
#include "game/board/BoardCell.h"

namespace ProjectApp {

class Board;

class Block : public ZendricCore::BaseEntity, public std::enable_shared_from_this<Block> {
public:
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    ZendricCore::ObjectPool<Block>* pool = nullptr;  // the pool it returns to
    Board* board = nullptr;                          // the board it is on
    bool disposed = false;
    // Running id given when taken from the pool (the entity base's unsigned id
    // is not used for blocks: block ids are compared with ints everywhere).
    int id = 0;
    engine::Ref<engine::SceneObject> View;
    int Number = 0;  // 0 or more; 0 only for Almighty blocks
    BoardCell Cell;
    BlockType Type = BlockType::Normal;

    engine::Ref<engine::Text> numberText;              // "dan"
    engine::Ref<engine::Text> scoreText;               // "ScoreText"
    engine::Ref<engine::Canvas> canvas;                // world-space canvas holding both texts
    engine::Ref<engine::SpriteRenderer> numberSprite;  // "Bg": the face, by number
    engine::Ref<engine::SpriteRenderer> flipSprite;    // "Bg1"
    // Sorting order and alpha of the parts that have them.
    engine::Ref<engine::RendererLook> numberSpriteLook, canvasLook, scoreTextLook, goldMarkLook;
    engine::Ref<engine::SceneObject> attachment;       // "Attach"
    engine::Ref<engine::SceneObject> goldMark;         // "Attach/Gold"
    engine::Ref<engine::SceneObject> chestMark;        // "Attach/Chest"
    engine::Ref<engine::SceneObject> chestPaypalMark;  // "Attach/Chest_Paypal"
    engine::Ref<engine::SceneObject> iconHolder;       // "Icon": one child per prop icon
    engine::Ref<ZendricCore::ClickListener> clickListener;
    engine::Tween wiggleTween;
    engine::Tween pulseTween;

    void BindView(engine::SceneObject* view);
    void SetNumber(int n);
    static engine::Color ColorOf(int n);
    // The index into KvCanvas::numberSprites that SetNumber shows for n on a
    // block that is not Almighty: max(0, (n - 1) mod 10), the mod keeping the sign.
    static int SpriteIndexOf(int n);
    void SetCell(int x, int y);
    void SetType(BlockType type);
    engine::Vec3 LocalPosition() const;
    void Dispose() override;
    void ChangeNumber(int delta, bool useHealth);
    void BumpNumber(std::function<void()> action);
    void NotifyMergeRoot();
    void MakeGold();
    void StartPropWiggle(int iconIndex);
    void StopPropWiggle();
    void StartHintPulse(Block* target);
    void StopHintPulse(Block* target);
    void BringToFront();
    void SetSortingOrder(int order);
    void FlipAndShowScore();

    // The selection pulse the board starts and stops.
    void StartSelectPulse();
    void StopSelectPulse();

    void OnClick();
    void OnPress();
    void OnRelease();
    void OnEnter();

private:
    void ShakeRefused();
    void PlayAddPulse();
    bool PropArmed() const;
};

}  // namespace ProjectApp
