#pragma once
// Ids of the board game's events on GameDispatcher. The board systems add
// their listeners when they are built and keep them for the board world's
// life. Payload types are noted per id (none means an empty payload).

#include "framework/dispatch/IdTable.h"

namespace ProjectApp {

// clang-format off
#define QX_GAME_WORLD_MSG_IDS(NEXT, FIXED) \
    NEXT(BlockNumberChanged)       /* 6877: a block's number changed, check merges; BlockNumberChangedData */ \
    NEXT(FallFinished)             /* 6878: the fall and refill finished; none */ \
    NEXT(BlocksSwapped)            /* 6879: two blocks were swapped; BlockSliderChangedData */ \
    NEXT(MergeStart)               /* 6880: a merge starts; none */ \
    NEXT(MergeStepDone)            /* 6881: a merge step finished, highest-number update; MergeData */ \
    NEXT(MoveSequenceStart)        /* 6882: a move sequence starts; none */ \
    NEXT(MoveSequenceEnd)          /* 6883: a move sequence ended; int, its combo count */ \
    NEXT(BlockPressed)             /* 6884: a block was pressed; none */ \
    NEXT(AlmightyBlockPlaced)      /* 6885: the post-combo almighty block is in place; none */ \
    NEXT(FallStart)                /* 6886: a merge step finished, the fall starts; MergeData */ \
    NEXT(PlayEffect)               /* 6887: play an effect; PlayEffectData */ \
    NEXT(NewGame)                  /* 6888: a new game starts (restart); none, or int best score */ \
    NEXT(ReviveGame)               /* 6889: revive the current game; none */ \
    NEXT(GameOver)                 /* 6890: game over; none */ \
    NEXT(BlockMerged)              /* 6891: a block was taken by a merge; the block */ \
    NEXT(RefreshPropCounts)        /* 6892: redraw the prop counts; none */ \
    NEXT(RaiseAllBlocks)           /* 6893: raise every block's number by one; none */ \
    NEXT(LockRewardButtons)        /* 6894: make the lobby reward buttons untouchable; none */ \
    NEXT(UnlockRewardButtons)      /* 6895: make them touchable again; none */ \
    NEXT(ComboStep)                /* 6896: a combo step, the top bar updates; none */
// clang-format on

struct GameWorldMsg {
    QX_ID_TABLE(GameWorldMsg, 6876, QX_GAME_WORLD_MSG_IDS)
};

}  // namespace ProjectApp
