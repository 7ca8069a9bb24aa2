#include "game/shell/play/PlayView.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/display/PictureTouch.h"
#include "engine/gui/GuiStage.h"
#include "engine/input/Camera.h"
#include "engine/native/NativeBridge.h"
#include "engine/scene/Host.h"
#include "framework/core/AppRoots.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/KVGameConst.h"
#include "game/board/PropButton.h"
#include "game/board/PropSystem.h"
#include "game/defs/UINames.h"
#include "game/net/KVStrConst.h"
#include "game/net/KVUrlConst.h"
#include "game/shell/play/BoardTextView.h"
#include "game/shell/play/PropBarTextView.h"

namespace ProjectApp::PlayView {

namespace {

// The tag of the game's world camera, which the board is set up under.
constexpr const char* kBoardCameraTag = "MainCamera";

// Screens that show for a moment and go by themselves.
constexpr std::array<std::string_view, 8> kTransientScreens{
    UINames::CommonMaskUI,     UINames::ConsumeCoinUI,          UINames::EncourageUI,
    UINames::FlightItemUI,     UINames::RewardTrasitionByIPoneUI, UINames::RewardTrasitionCloneUI,
    UINames::RewardTrasitionUI, UINames::TipsUI};

// The pictures of main cash: the title bar's counter icon and the reward popups' picture.
constexpr std::array<std::string_view, 2> kMainCashIcons{KVUrlConst::GpCardSmallIconUrl, KVUrlConst::MainCardBig};

// On the phone a cash icon says the money's currency, as the money texts write it.
std::string PictureText(std::string_view url) {
    const bool cash = std::find(kMainCashIcons.begin(), kMainCashIcons.end(), url) != kMainCashIcons.end();
    return cash ? KVStrConst::Money() : std::string();
}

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

// The phone's toast, as it reads in the band: "toast: " and its text,
// wrapped at the board picture's width so that it never widens the band.
constexpr size_t kToastWidth = 34;

std::vector<std::string> ToastLines() {
    const engine::NativeLayer* native = engine::NativeLayer::Current();
    const std::string text = native ? native->ShownToast() : std::string();
    if (text.empty()) return {};
    constexpr std::string_view kLead = "toast:";
    std::vector<std::string> lines{std::string(kLead)};
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            const std::string_view word(text.data() + start, end - start);
            // A line holds its lead and at least one word, however long.
            if (lines.back().size() > kLead.size() && lines.back().size() + 1 + word.size() > kToastWidth) {
                lines.emplace_back(kLead.size(), ' ');
            }
            lines.back() += ' ';
            lines.back() += word;
        }
        start = end + 1;
    }
    return lines;
}

// The band's lines: the board's picture, a blank line, the prop bar; then,
// with or without a board, the toast on screen.
struct Band {
    std::vector<std::string> lines;
    // The band line of the prop bar's first line; lines.size() without a bar.
    int propsTop = 0;
};

Band BandOf(const GamePlayWorld* world) {
    Band band;
    if (world) {
        band.lines = BoardTextView::Picture(*world);
        const std::vector<std::string> props = PropBarTextView::Picture(*world);
        if (!props.empty()) band.lines.emplace_back();
        band.propsTop = static_cast<int>(band.lines.size());
        band.lines.insert(band.lines.end(), props.begin(), props.end());
    }
    const std::vector<std::string> toast = ToastLines();
    if (!toast.empty() && !band.lines.empty()) band.lines.emplace_back();
    band.lines.insert(band.lines.end(), toast.begin(), toast.end());
    return band;
}

engine::TextScreen ScreenFor(int cols, int rows, const Band& band, const engine::GuiObject* typingInto = nullptr) {
    engine::TextScreen::Options options;
    options.typingInto = typingInto;
    for (const std::string& line : band.lines) options.bandCols = std::max(options.bandCols, static_cast<int>(line.size()));
    options.isTransient = [](const engine::GuiObject& screen) {
        return std::find(kTransientScreens.begin(), kTransientScreens.end(), screen.name()) != kTransientScreens.end();
    };
    options.pictureText = PictureText;
    return engine::TextScreen(cols, rows, std::move(options));
}

// Where a world point is seen on the screen, in touch pixels (y down).
std::optional<engine::TouchPlace> SeenAt(const engine::Host& host, engine::Vec3 worldPoint) {
    const engine::Camera* camera = BoardCamera(host);
    if (!camera) return std::nullopt;
    const engine::Vec3 seen = camera->WorldToScreenPoint(worldPoint);
    // The camera counts y from the bottom; touches take it from the top.
    return engine::TouchPlace::AtPoint({seen.x, static_cast<float>(host.device().screenHeight) - seen.y});
}

// The band column where each board cell's number starts on its line (the line is 5 - y).
std::vector<engine::TextCell> BoardCellsInBand(const GamePlayWorld& world, int width) {
    constexpr int kSize = KVGameConst::BOARD_DIMENSION;
    std::vector<engine::TextCell> cells;
    for (int line = 1; line <= kSize; ++line) {
        std::optional<BoardCell> last;
        for (int col = 0; col < width; ++col) {
            const std::optional<BoardCell> cell = BoardTextView::CellAt(world, col, line);
            // A cell's columns start with a blank and then its entry's first mark.
            if (cell && cell != last) cells.push_back({col + 2, line});
            last = cell;
        }
    }
    return cells;
}

}  // namespace

GamePlayWorld* CurrentWorld() {
    engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
    return root ? root->GetComponent<GamePlayWorld>() : nullptr;
}

bool IsShown(const GamePlayWorld& world) {
    return world.isActiveAndEnabled();
}

std::vector<std::string> Picture(int cols, int rows, const engine::GuiObject* typingInto) {
    if (!engine::Host::TryCurrent()) return {};
    const Band band = BandOf(ShownWorld());
    return ScreenFor(cols, rows, band, typingInto).Render(engine::GuiStage::Instance().root(), band.lines);
}

engine::TouchPlace TouchAt(engine::TextCell cell, int cols, int rows) {
    engine::Host* host = engine::Host::TryCurrent();
    if (!host) return engine::TouchPlace::Nothing();
    const GamePlayWorld* world = ShownWorld();
    const Band band = BandOf(world);
    const engine::TextScreen screen = ScreenFor(cols, rows, band);
    if (cell.col < screen.uiCols()) return engine::PictureTouch::UiObjectAt(screen, cell);

    const int bandCol = cell.col - screen.bandCol();
    // What the band cuts off at its width or height is not drawn, so not touched either.
    if (!world || !world->board || bandCol < 0 || bandCol >= screen.bandCols() || cell.row < 0 ||
        cell.row >= screen.rows())
        return engine::TouchPlace::Nothing();
    if (const std::optional<BoardCell> boardCell = BoardTextView::CellAt(*world, bandCol, cell.row)) {
        return SeenAt(*host, world->board->CellToWorld(boardCell->x, boardCell->y))
            .value_or(engine::TouchPlace::Nothing());
    }
    if (const std::optional<PropType> prop = PropBarTextView::EntryAt(*world, bandCol, cell.row - band.propsTop)) {
        const PropButton* button = world->propSys->ButtonOf(*prop);
        if (const engine::SceneObject* view = button ? button->View() : nullptr)
            return SeenAt(*host, view->position()).value_or(engine::TouchPlace::Nothing());
    }
    return engine::TouchPlace::Nothing();
}

engine::KeyStops KeyStopsAt(int cols, int rows) {
    engine::KeyStops stops;
    if (!engine::Host::TryCurrent()) return stops;
    const GamePlayWorld* world = ShownWorld();
    const Band band = BandOf(world);
    const engine::TextScreen screen = ScreenFor(cols, rows, band);
    if (screen.tooSmall()) return stops;
    stops.tabOrder = screen.TabOrder(engine::GuiStage::Instance().root());
    if (!world || !world->board) return stops;
    const auto drawn = [&](engine::TextCell cell) { return cell.col < screen.bandCols() && cell.row < screen.rows(); };
    const auto inPicture = [&](engine::TextCell cell) { return engine::TextCell{screen.bandCol() + cell.col, cell.row}; };
    for (const engine::TextCell cell : BoardCellsInBand(*world, screen.bandCols())) {
        if (drawn(cell)) stops.arrowPlaces.push_back(inPicture(cell));
    }
    const int props = static_cast<int>(PropBarTextView::Shown(*world).size());
    for (int line = 0; line < props; ++line) {
        // The name's first letter, inside the bracket.
        const engine::TextCell entry{PropBarTextView::kEntryCol + 1, band.propsTop + line};
        if (!drawn(entry)) continue;
        stops.arrowPlaces.push_back(inPicture(entry));
        stops.numbered.push_back(inPicture(entry));
    }
    return stops;
}

}  // namespace ProjectApp::PlayView
