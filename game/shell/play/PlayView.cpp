#include "game/shell/play/PlayView.h"

#include <optional>

#include "engine/display/PictureTouch.h"
#include "engine/gui/GuiStage.h"
#include "engine/input/Camera.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/shell/play/BoardTextView.h"

namespace ProjectApp::PlayView {

namespace {

// The tag of the game's world camera, which the board is set up under.
constexpr const char* kBoardCameraTag = "MainCamera";

const GamePlayWorld* ShownWorld() {
    const GamePlayWorld* world = CurrentWorld();
    return world && IsShown(*world) ? world : nullptr;
}

const engine::Camera* BoardCamera(const engine::Host& host) {
    const engine::Camera* first = nullptr;
    for (engine::Component* component : host.AllCameras()) {
        const auto* camera = dynamic_cast<const engine::Camera*>(component);
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (camera->owner()->tag() == kBoardCameraTag) return camera;
        if (!first) first = camera;
    }
    return first;
}

}  // namespace

GamePlayWorld* CurrentWorld() {
    engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
    return root ? root->GetComponent<GamePlayWorld>() : nullptr;
}

bool IsShown(const GamePlayWorld& world) {
    return world.isActiveAndEnabled();
}

std::vector<std::string> Picture(int cols, int rows) {
    if (!engine::Host::TryCurrent()) return {};
    const engine::TextScreen screen(cols, rows);
    std::vector<std::string> band;
    if (const GamePlayWorld* world = ShownWorld()) band = BoardTextView::Picture(*world);
    return screen.Render(engine::GuiStage::Instance().root(), band);
}

engine::TouchPlace TouchAt(engine::TextCell cell, int cols, int rows) {
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) return engine::TouchPlace::Nothing();
    const engine::TextScreen screen(cols, rows);
    if (cell.col < screen.uiCols()) return engine::PictureTouch::UiObjectAt(cell, cols, rows);

    const GamePlayWorld* world = ShownWorld();
    const int bandCol = cell.col - screen.bandCol();
    // What the band cuts off at its width or height is not drawn, so not touched either.
    if (!world || !world->board || bandCol >= screen.bandCols() || cell.row < 0 || cell.row >= screen.rows())
        return engine::TouchPlace::Nothing();
    const std::optional<BoardCell> boardCell = BoardTextView::CellAt(*world, bandCol, cell.row);
    const engine::Camera* camera = BoardCamera(*host);
    if (!boardCell || !camera) return engine::TouchPlace::Nothing();
    const engine::Vec3 seen = camera->WorldToScreenPoint(world->board->CellToWorld(boardCell->x, boardCell->y));
    // The camera counts y from the bottom; touches take it from the top.
    return engine::TouchPlace::AtPoint({seen.x, static_cast<float>(host->device().screenHeight) - seen.y});
}

}  // namespace ProjectApp::PlayView
