#pragma once
// One node of a merge tree: the cell of a block that merges into the target
// and the node it joined the tree through (null for the root, the target
// itself). The nodes of one tree live in one fixed array owned by the merge
// step that built it, so `parent` points into that array and is valid while
// the step's tree is. Copy gives a node with the same parent and cell.

#include "game/board/BoardCell.h"

namespace ProjectApp {

struct MergeTreeNode {
    const MergeTreeNode* parent = nullptr;
    BoardCell cell;

    MergeTreeNode Copy() const { return MergeTreeNode{parent, cell}; }
};

}  // namespace ProjectApp
