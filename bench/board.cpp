// Costs of the board game: a group search, a whole swap-merge-fall sequence on
// the virtual clock, and a frame of the board scene with its systems running.
//
// Each benchmark builds the board world as the game does (every system, the
// block views from "Prefab/Board/Block", the local save data) on a host on its
// virtual clock, with the rules' source seeded, and then:
// - BM_BoardSearch: FindGroup (the group a cell's block belongs to) on a dealt
//   board, one cell per iteration, going round all 25; the goal is under 1 us.
// - BM_BoardSwapSequence: one replay on a fixed board whose swap makes a line
//   of three, through the replay runner: the board placed (25 blocks), the
//   0.4 s swap, the merge's 0.2 s, the fall's 0.17 s and the end, each frame
//   1/60 s of virtual time (about 47 frames), with the trace written to
//   memory. No goal: a figure to watch.
// - BM_BoardFrame: one 1/60 s host frame of the scene holding the board world
//   between moves (hint timers, tweens and the board's listeners in place);
//   the goal is under 0.2 ms, a phone frame being 16.7 ms.
// Absolute figures: no baseline does the same work.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "QuietMain.h"
#include "engine/scene/Host.h"
#include "framework/assets/AssetLoader.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoardSearchSystem.h"
#include "game/board/CreateBlockSystem.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/replay/BoardReplayRunner.h"
#include "game/data/player/KVLocalDataCtrl.h"

namespace {

using namespace ProjectApp;

constexpr float kFrameSeconds = 1.0f / 60.0f;

// A host with its own data folder and a board world on it.
class BoardScene {
public:
    BoardScene() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("qx-bench-board-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        engine::HostOptions options;
        options.persistentDataPath = folder_;
        options.packagedDataPath = QX_PACKAGED_ASSETS;
        host_ = std::make_unique<engine::Host>(options);
        localData_ = std::make_shared<KVLocalDataCtrl>();
        localData_->Init();
        localData_->SetHighestNumber(5);
        BoardRandom::SeedRules(27);
        root_ = host_->CreateObject("[GamePlay]");
        world = root_->AddComponent<GamePlayWorld>();
        world->assetLoader = &loader_;
    }
    ~BoardScene() {
        host_->Destroy(root_);
        host_->Step(kFrameSeconds);
        localData_->Dispose();
        host_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    void Frame() { host_->Step(kFrameSeconds); }

    GamePlayWorld* world = nullptr;

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Host> host_;
    ZendricCore::AssetLoader loader_;
    std::shared_ptr<KVLocalDataCtrl> localData_;
    engine::SceneObject* root_ = nullptr;
};

void BM_BoardSearch(benchmark::State& state) {
    BoardScene scene;
    scene.world->createBlockSys->InitBoard();
    BoardSearchSystem& search = *scene.world->boardSearchSys;
    int index = 0;
    for (auto _ : state) {
        const BoardCell cell{index / 5, index % 5};
        benchmark::DoNotOptimize(search.FindGroup(cell));
        index = index == 24 ? 0 : index + 1;
    }
}
BENCHMARK(BM_BoardSearch);

// Alternating 1s and 2s above a bottom row of 3 3 4 3 1: the swap of (3, 0)
// into (2, 0) makes a line of three 3s, and no other group.
BoardReplay LineOfThreeReplay() {
    BoardReplay replay;
    replay.seed = 11;
    TraceBoard board;
    const std::array<std::array<int, 5>, 5> rows{
        {{1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {3, 3, 4, 3, 1}}};
    for (int row = 0; row < 5; ++row) {
        for (int x = 0; x < 5; ++x) board.At({x, 4 - row}) = TraceBlock{rows[row][x], TraceBlockType::Normal};
    }
    replay.board = board;
    replay.moves.push_back(TimedMove::Swap(0, {3, 0}, {2, 0}));
    return replay;
}

void BM_BoardSwapSequence(benchmark::State& state) {
    BoardScene scene;
    const BoardReplay replay = LineOfThreeReplay();
    ReplayRunOptions options;
    options.frameSeconds = kFrameSeconds;
    size_t traceBytes = 0;
    for (auto _ : state) {
        const ReplayRun run = BoardReplayRunner::Run(*scene.world, replay, options);
        if (run.error) {
            state.SkipWithError(run.error->c_str());
            break;
        }
        traceBytes = run.trace.size();
    }
    state.counters["trace_bytes"] = benchmark::Counter(static_cast<double>(traceBytes));
}
BENCHMARK(BM_BoardSwapSequence)->Unit(benchmark::kMicrosecond);

void BM_BoardFrame(benchmark::State& state) {
    BoardScene scene;
    scene.world->createBlockSys->InitBoard();
    // Past the dealing's gold fades, into the board's idle state.
    for (int i = 0; i < 60; ++i) scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
