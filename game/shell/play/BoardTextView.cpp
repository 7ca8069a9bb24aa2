#include "game/shell/play/BoardTextView.h"

#include "game/board/Block.h"
#include "game/board/BlockType.h"
#include "game/board/Board.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/board/KVGameConst.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace ProjectApp {

namespace {

// Wide enough for a bracketed two-digit number with its mark ("[12g]"); a
// longer entry widens its own cell rather than being cut.
constexpr size_t kCellWidth = 5;

std::string BlockToken(const Block& block) {
    const std::string number = std::to_string(block.Number);
    switch (block.Type) {
        case BlockType::Almighty:
            return block.Number == 0 ? "*" : "*" + number;
        case BlockType::Gold:
            return number + "g";
        case BlockType::RandomChest:
            return number + "c";
        case BlockType::Normal:
            break;
    }
    return number;
}

std::string CellEntry(const Board& board, int x, int y) {
    const Block* block = board.GetBlock(x, y);
    const std::string token = block ? BlockToken(*block) : ".";
    const bool selected = block && block == board.selectedBlock;
    std::string entry = selected ? "[" + token + "]" : " " + token + " ";
    if (entry.size() < kCellWidth) entry.resize(kCellWidth, ' ');
    return entry;
}

std::string ValueText(bool known, int value) {
    return known ? std::to_string(value) : "-";
}

}  // namespace

namespace BoardTextView {

std::vector<std::string> Picture(const GamePlayWorld& world) {
    if (!world.board) return {"no board"};
    const Board& board = *world.board;
    constexpr int kSize = KVGameConst::BOARD_DIMENSION;

    std::vector<std::string> lines;
    std::string header = "   ";
    for (int x = 0; x < kSize; ++x) header += "  " + std::to_string(x) + "   ";
    while (header.back() == ' ') header.pop_back();
    lines.push_back(header);
    for (int y = kSize - 1; y >= 0; --y) {
        std::string row = std::to_string(y) + " |";
        for (int x = 0; x < kSize; ++x) row += " " + CellEntry(board, x, y);
        lines.push_back(row + "|");
    }

    const GameUiSystem* hud = world.gameUiSys.get();
    KVLocalDataCtrl* localData = KVLocalDataCtrl::Instance();
    lines.push_back("health " + ValueText(hud != nullptr, hud ? hud->Health() : 0) + "/" +
                    std::to_string(GameUiSystem::MaxHealth) + "  score " +
                    ValueText(hud != nullptr, hud ? hud->Score() : 0) + "  highest " +
                    ValueText(localData != nullptr, localData ? localData->HighestNumber() : 0));
    return lines;
}

}  // namespace BoardTextView
}  // namespace ProjectApp
