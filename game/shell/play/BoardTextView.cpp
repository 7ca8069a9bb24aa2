/*
 * Draws the board as text and maps a position in that text back to a cell. Picture and CellAt
 * build their rows with the same RowLead and RowCells, so the widths CellAt measures are those
 * Picture draws; a change to the row layout belongs in these helpers, not in one of the two.
 */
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
    // A type without a case of its own also ends here, as a bare number.
    return number;
}

std::string CellEntry(const Board& board, int x, int y) {
    const Block* block = board.GetBlock(x, y);
    const std::string token = block ? BlockToken(*block) : ".";
    // Compared by address, so another block with the same number is not marked. The null test
    // keeps an empty cell from matching when nothing is selected.
    const bool selected = block && block == board.selectedBlock;
    // Blanks stand where the brackets would, so selecting a block does not shift its row.
    std::string entry = selected ? "[" + token + "]" : " " + token + " ";
    if (entry.size() < kCellWidth) entry.resize(kCellWidth, ' ');
    return entry;
}

// The start of a grid line: the row's number and the left border.
std::string RowLead(int y) { return std::to_string(y) + " |"; }

// The grid line of row y: each cell's entry after one blank.
std::vector<std::string> RowCells(const Board& board, int y) {
    std::vector<std::string> cells;
    for (int x = 0; x < KVGameConst::BOARD_DIMENSION; ++x) cells.push_back(" " + CellEntry(board, x, y));
    return cells;
}

// Both arguments are evaluated before the call, so callers must guard the value themselves even
// when known is false.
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
    // Three blanks match the lead "4 |", and six characters match a blank plus a cell of
    // kCellWidth, which puts the number above the token's first character.
    for (int x = 0; x < kSize; ++x) header += "  " + std::to_string(x) + "   ";
    while (header.back() == ' ') header.pop_back();
    lines.push_back(header);
    for (int y = kSize - 1; y >= 0; --y) {
        std::string row = RowLead(y);
        for (const std::string& cell : RowCells(board, y)) row += cell;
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

std::optional<BoardCell> CellAt(const GamePlayWorld& world, int col, int line) {
    constexpr int kSize = KVGameConst::BOARD_DIMENSION;
    // The grid's lines follow the line of column numbers, row 4 first.
    if (!world.board || line < 1 || line > kSize) return std::nullopt;
    const int y = kSize - line;
    int start = static_cast<int>(RowLead(y).size());
    const std::vector<std::string> cells = RowCells(*world.board, y);
    for (int x = 0; x < kSize; ++x) {
        // Real widths are added up because a long entry pushes the later cells right. At normal
        // width, columns 3 to 8 are x 0 and columns 9 to 14 are x 1.
        const int end = start + static_cast<int>(cells[static_cast<size_t>(x)].size());
        if (col >= start && col < end) return BoardCell{x, y};
        start = end;
    }
    return std::nullopt;
}

}  // namespace BoardTextView
}  // namespace ProjectApp
