#pragma once
// The prop bar of the board and the use of its props.

namespace ProjectApp {

class Board;
class GamePlayWorld;

class PropSystem {
public:
    PropSystem(GamePlayWorld& world, Board& board);
    // Every button's count from the stored counts.
    void RefreshCounts();
    // True while a prop is picked and waits for its target.
    bool IsUsingProp() const { return false; }
};

}  // namespace ProjectApp
