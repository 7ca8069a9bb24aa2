#pragma once
// The game's sound and music clip names, in their fixed order; each is loaded
// from "Audio/" followed by the name, so the texts must match the clip files
// exactly, letter case included. Some clips are shipped but played by nothing
// at present (the game-play music, "game_over", "getIphone", "get_coins",
// "longTargetSource", the spin clips, "super_merge").
//
// A merge step plays one of seven merge sounds, chosen by the sequence's combo
// count modulo 7 (MergeSoundFor).

#include <array>
#include <cstddef>

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_GAME_SOUND_NAMES(NAME) \
    NAME(AddBlock, "add_block") \
    NAME(AddCoin, "add_coin") \
    NAME(BgmGamePlayScene, "bgm_GamePlayScene") \
    NAME(BgmMainScene, "bgm_MainScene") \
    NAME(CantAddBlock, "cant_add_block") \
    NAME(ChristmasSpin, "Christmas_Spin") \
    NAME(GameOver, "game_over") \
    NAME(GetIphone, "getIphone") \
    NAME(GetCoins, "get_coins") \
    NAME(LongTargetSource, "longTargetSource") \
    NAME(Move, "move") \
    NAME(MusicAmazing20, "music_Amazing_20") \
    NAME(MusicExcellent15, "music_Excellent_15") \
    NAME(MusicGood5, "music_good_5") \
    NAME(MusicGreat10, "music_great_10") \
    NAME(OpenPanel, "openPanel") \
    NAME(PpkClick, "ppk_click") \
    NAME(PrizePopup, "prize_popup") \
    NAME(PropClick, "prop_click") \
    NAME(PropDecrease, "prop_decrease") \
    NAME(PropHammer, "prop_hammer") \
    NAME(PropIncrease, "prop_increase") \
    NAME(ReadyGo, "readygo") \
    NAME(SoundMerge00, "sound_merge_00") \
    NAME(SoundMerge01, "sound_merge_01") \
    NAME(SoundMerge02, "sound_merge_02") \
    NAME(SoundMerge03, "sound_merge_03") \
    NAME(SoundMerge04, "sound_merge_04") \
    NAME(SoundMerge05, "sound_merge_05") \
    NAME(SoundMerge06, "sound_merge_06") \
    NAME(SpinEnd, "spin_end") \
    NAME(SpinStart, "spin_start") \
    NAME(SuperMerge, "super_merge") \
    NAME(TutorialPopup, "tutorial_popup") \
    NAME(UiButtonDefault, "ui_ButtonDefault")
// clang-format on

struct GameSoundNames {
    QX_NAME_TABLE(QX_GAME_SOUND_NAMES)
    static_assert(NamesAreUnique(names), "sound clip names must not repeat");

    // The merge sounds in combo order: combo count modulo 7 picks one.
    static constexpr std::array<const char*, 7> mergeSounds{SoundMerge00, SoundMerge01, SoundMerge02, SoundMerge03,
                                                            SoundMerge04, SoundMerge05, SoundMerge06};

    // The merge sound of a move sequence with that combo count. A negative count
    // (never produced by the board) wraps round into the seven as well, rather
    // than naming a clip that does not exist.
    static constexpr const char* MergeSoundFor(int comboCount) {
        constexpr int kSounds = static_cast<int>(mergeSounds.size());
        const int slot = ((comboCount % kSounds) + kSounds) % kSounds;
        return mergeSounds[static_cast<std::size_t>(slot)];
    }
};

}  // namespace ProjectApp
