/*
 * Starts and tears down the data, models and world a board test needs, and turns text pictures
 * into blocks and back. Data and the rules' seed come before the world, whose systems read them.
 * LayOut and ReadPicture share one mapping, y = 4 - row, so the last line of a picture is y = 0.
 */
#include "BoardFixture.h"

#include <sstream>

#include "game/board/BlockType.h"
#include "framework/module/ModuleMgr.h"
#include "game/board/BoardRandom.h"

namespace boardtest {

BoardFixture::BoardFixture() {
    localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
    localData->Init();
    localData->SetHighestNumber(5);
    // The prop bar reads its counts from the model the shell registers.
    propModel = std::make_shared<ProjectApp::PropModel>();
    ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::PropModel::kModelName, propModel);
    propModel->Init();
    ProjectApp::BoardRandom::SeedRules(kRulesSeed);
    gamePlayRoot = host->CreateObject("[GamePlay]");
    world = gamePlayRoot->AddComponent<ProjectApp::GamePlayWorld>();
}

BoardFixture::~BoardFixture() {
    // The world goes first, while the services its systems use still run.
    if (host && gamePlayRoot && gamePlayRoot->alive()) {
        // Skipped when a test has already closed the host and cleared gamePlayRoot. The frame that
        // follows lets pending destruction finish before the models below are disposed.
        host->Destroy(gamePlayRoot);
        Frame();
    }
    if (propModel) propModel->Dispose();
    if (localData) localData->Dispose();
}

void BoardFixture::LayOut(const Picture& picture) {
    board().ClearAll();
    for (int row = 0; row < 5; ++row) {
        std::istringstream tokens(picture[static_cast<size_t>(row)]);
        const int y = 4 - row;
        for (int x = 0; x < 5; ++x) {
            std::string token;
            tokens >> token;
            // "-1" has to be caught here, since the check for negative numbers below would report
            // it as a failure. A row with fewer than five tokens leaves its remaining cells empty.
            if (token.empty() || token == "." || token == "-1") continue;
            size_t used = 0;
            int number = -1;
            try {
                number = std::stoi(token, &used);
            } catch (...) {
                // Zero cannot equal the size of a non-empty token, so text like "x" reaches the
                // failure below, as does "3x", where only 1 of 2 characters is used.
                used = 0;
            }
            if (used != token.size() || number < 0) {
                ADD_FAILURE() << "picture token '" << token << "' at (" << x << ", " << y << ")";
                continue;
            }
            creator().CreateBlock(x, y, number);
        }
    }
}

Picture BoardFixture::ReadPicture() const {
    Picture picture;
    for (int row = 0; row < 5; ++row) {
        const int y = 4 - row;
        std::string line;
        for (int x = 0; x < 5; ++x) {
            if (x > 0) line += ' ';
            const ProjectApp::Block* block = At(x, y);
            if (!block) {
                line += '.';
            } else if (block->Type == ProjectApp::BlockType::Almighty && block->Number != 0) {
                // LayOut rejects this form, so such a picture is for comparing only.
                line += "A" + std::to_string(block->Number);
            } else {
                line += std::to_string(block->Number);
            }
        }
        picture[static_cast<size_t>(row)] = line;
    }
    return picture;
}

void BoardFixture::RunSeconds(float seconds) {
    // The slack stops float error from adding a frame: 0.1 s gives 6 frames. Other lengths round
    // up, so 0.02 s gives 2.
    for (float t = 0; t < seconds - 1e-4f; t += kFrameSeconds) Frame(kFrameSeconds);
}

void BoardFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame(kFrameSeconds);
}

}  // namespace boardtest
