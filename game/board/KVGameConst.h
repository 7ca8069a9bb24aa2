#pragma once
// The fixed numbers of the board game, read by the board, the group search,
// the merge, the fall and refill and the revival screen, and the order of the
// redeem cards for a language.
//
// Board cells are (x, y) with x the column from the left and y the row from
// the bottom; FOUR_DIRECTS (up, down, left, right) is the neighbour order of
// every board walk. The colour of block number n is BLOCK_COLORS()[(n - 1)
// mod 14], a negative result taken as 0. BLOCK_COLORS is parsed once, on its
// first use. CARD_SORT takes the current language code from its caller (the
// language controller lives above the board), so the board stays free of it.
// Main thread only.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/media/Render.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace ProjectApp {

struct PpCardSortVO;

struct KVGameConst {
    KVGameConst() = delete;

    // An offset between neighbouring board cells.
    struct CellOffset {
        int x = 0;
        int y = 0;
        friend bool operator==(const CellOffset&, const CellOffset&) = default;
    };

    static constexpr int MAX_CARDINDEX = 12;  // highest index of the redeem card order
    static constexpr bool SHOW_GAME_LOG = false;
    static constexpr float BLOCK_ROT_DURATION = 0.8f;  // seconds of a block's rotation
    static constexpr int BOARD_DIMENSION = 5;          // board width and height in cells
    static constexpr float BLOCK_SIZE = 1.85f;         // world units between neighbouring cell centres
    static constexpr float NormalBtnDelay = 2.0f;
    static constexpr float RevivalDuration = 10.0f;        // seconds of the revival countdown
    static constexpr int START_EACH_BLOCK_MIN_COUNT = 2;   // blocks of each seeding number on a new board

    static constexpr std::array<int, 13> DEFULT_SORT{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // The parent of the block pool holder; the game never sets it, so the
    // holder sits at the top level of the scene.
    static inline const engine::Ref<engine::SceneObject> POOL_ROOT{};
    static constexpr std::array<CellOffset, 4> FOUR_DIRECTS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    static constexpr std::array<int, 5> FALL_BLOCK_NUMS{1, 2, 3, 4, 5};  // seeding and every refill
    static constexpr std::array<int, 4> FILL_BLOCK_NUMS{1, 2, 3, 4};     // the initial fill
    static constexpr int MIN_ELIMINATE_COUNT = 3;                        // smallest group that merges

    // The colours of the block numbers 1 to 14, in order.
    static const std::array<engine::Color, 14>& BLOCK_COLORS();

    // The redeem card order for a language: the `cardSort` of the first
    // PpCardSort row listing the code, else of the first row; DEFULT_SORT
    // while the table has no rows (not loaded, or empty).
    static std::vector<int> CARD_SORT(std::string_view languageCode);
    // Every PpCardSort row in file order.
    static const std::vector<std::shared_ptr<PpCardSortVO>>& GetVoList();
};

}  // namespace ProjectApp
