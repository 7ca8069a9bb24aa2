// Terminal play of the whole game, logged in to the development peer, as a
// player at an 80 x 24 terminal plays it: the terminal's keys and mouse go
// through TerminalInput and TerminalDriver to the cells of the game's
// picture (PlayView), as app/main.cpp puts them together, with a host frame
// between inputs. Props are used once from the keys and once with the mouse,
// and one that ran out is got again through the prop window's video; the
// counters read as a player reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/TerminalDriver.h"
#include "app/terminal/TerminalInput.h"
#include "app/terminal/TerminalKeys.h"
#include "engine/display/TextScreen.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/net/NetSettings.h"
#include "framework/module/ModuleMgr.h"
#include "game/shell/PeerShellTest.h"
#include "game/board/Block.h"
#include "game/board/Board.h"
#include "game/board/BlockType.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/PropModel.h"
#include "game/board/PropSystem.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/shell/play/PlayView.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/bars/TopBarUICtrl.h"
#include "game/ui/rewards/FlightItemUICtrl.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "platform/BuildType.h"

namespace {

using app::KeyPress;
using app::MouseChange;
using app::TerminalKey;
using engine::TextCell;
using ProjectApp::PropType;

// The terminal's 24 rows less the help line.
constexpr int kCols = 80;
constexpr int kRows = 23;

class TerminalSessionTest : public qxtest::PeerShellTest {
protected:
    ProjectApp::GamePlayWorld* World() const { return ProjectApp::PlayView::CurrentWorld(); }

    // As terminal play draws it, the text input typed into marked.
    std::vector<std::string> Picture() const {
        return ProjectApp::PlayView::Picture(kCols, kRows, driver.typingInto());
    }
    std::string PictureText() const {
        std::string text;
        for (const std::string& row : Picture()) text += row + "\n";
        return text;
    }
    // Where a text is drawn first, or nothing.
    std::optional<TextCell> Find(const std::string& text) const {
        const auto picture = Picture();
        for (size_t row = 0; row < picture.size(); ++row) {
            if (const size_t col = picture[row].find(text); col != std::string::npos)
                return TextCell{static_cast<int>(col), static_cast<int>(row)};
        }
        return std::nullopt;
    }
    bool Shows(const std::string& text) const { return Find(text).has_value(); }

    void Apply(const std::vector<app::TerminalAction>& actions) {
        for (const auto& action : actions) driver.Apply(action, host->time().unscaledTime);
    }
    // A key as the terminal reads it, with the picture's key places as they are now.
    void Key(KeyPress key) {
        input.SetStops(ProjectApp::PlayView::KeyStopsAt(kCols, kRows));
        input.SetTyping(driver.typingInto() != nullptr);
        Apply(input.OnKey(key));
        TerminalFrame();
    }
    // A key as the terminal's wide-character read gives it.
    void Read(std::uint32_t code, bool functionKey = false) {
        const std::optional<KeyPress> key = app::TerminalKeys::FromRead(functionKey, code);
        ASSERT_TRUE(key.has_value()) << code;
        Key(*key);
    }
    void Click(TextCell cell) {
        Apply(input.OnMouse({MouseChange::Clicked, cell}));
        TerminalFrame();
    }
    // One frame as terminal play runs it: the releases due, then the host's step.
    void TerminalFrame() {
        Apply(input.NextFrame());
        driver.Tick(host->time().unscaledTime);
        Frame();
    }
    void Settle(float seconds) {
        for (float passed = 0; passed < seconds; passed += 1.0f / 60.0f) TerminalFrame();
    }
    // Until the moves' click mask and banners have gone (a minute of game time at most).
    void SettleUntilIdle() {
        for (int second = 0; second < 60 && (Shows("CommonMaskUI") || Shows("EncourageUI")); ++second) Settle(1);
        Settle(0.5f);
    }
    // The arrows from where the cursor is to a board cell's number.
    void ArrowsTo(int x, int y) {
        const TextCell target = ProjectApp::PlayView::KeyStopsAt(kCols, kRows).arrowPlaces.at(
            static_cast<size_t>(5 * (4 - y) + x));
        for (int step = 0; step < 20 && input.cursor().row != target.row; ++step)
            Key(input.cursor().row > target.row ? TerminalKey::Up : TerminalKey::Down);
        for (int step = 0; step < 20 && input.cursor().col != target.col; ++step)
            Key(input.cursor().col > target.col ? TerminalKey::Left : TerminalKey::Right);
        ASSERT_EQ(input.cursor(), target);
    }
    // The first block the prop can act on.
    const ProjectApp::Block* TargetOf(PropType type) const {
        const auto filter = World()->propSys->GetTargetFilter(type);
        for (const ProjectApp::Block* block : World()->board->GetBlocks(filter)) {
            if (block->Type == ProjectApp::BlockType::Normal) return block;
        }
        return nullptr;
    }
    int Count(PropType type) const { return World()->propSys->ButtonOf(type)->Count(); }
    // The game on the development peer with the reward economy on, the day's
    // tutorial and then the sign-in of the new login day put away.
    void StartWithRewards() {
        ASSERT_TRUE(server.Start({"--gifts-on"})) << "the development peer did not start";
        setenv("QX_SERVER_URLS", server.url().c_str(), 1);
        engine::NetSettings::TrustedAuthorities = server.caFile().string();
        Launch();
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        driver.SetGrid(kCols, kRows);
        Settle(3);
        if (Shows("TutorialUI")) {
            Key(TerminalKey::Next);
            Key(TerminalKey::Press);
            Settle(1);
        }
        ASSERT_TRUE(Shows("SignInUI")) << PictureText();
        const std::optional<TextCell> close = Find("[CLOSE]");
        ASSERT_TRUE(close) << PictureText();
        Click({close->col + 1, close->row});
        Settle(1);
        ASSERT_FALSE(Shows("SignInUI")) << PictureText();
    }

    app::TerminalInput input{kCols, kRows};
    app::TerminalDriver driver{*host, [](TextCell cell, int cols, int rows) {
                                   return ProjectApp::PlayView::TouchAt(cell, cols, rows);
                               }};
};

TEST_F(TerminalSessionTest, PropsAreUsedFromTheKeysAndTheMouseAndOneThatRanOutIsGotAgainByAVideo) {
    // A development build with the developer's ad switch on: a video is granted at once.
    buildType = ZendricPlugin::BuildType::Debug;
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    ASSERT_NE(World(), nullptr);
    ProjectApp::KVLocalDataCtrl::Instance()->SetAdState(true);
    driver.SetGrid(kCols, kRows);
    Settle(3);
    // The day's tutorial comes first: Tab leads to its first button, [close].
    if (Shows("TutorialUI")) {
        Key(TerminalKey::Next);
        ASSERT_EQ(Picture()[static_cast<size_t>(input.cursor().row)].substr(static_cast<size_t>(input.cursor().col - 1), 7),
                  "[close]")
            << PictureText();
        Key(TerminalKey::Press);
        Settle(1);
    }
    ASSERT_FALSE(Shows("TutorialUI")) << PictureText();
    // The whole board, its HUD line and the bar with the first start's prop of each kind.
    ASSERT_TRUE(Shows("4 |") && Shows("0 |") && Shows("health 5/5")) << PictureText();
    const TextCell topRow = *Find("4 |");
    EXPECT_EQ(Picture()[static_cast<size_t>(topRow.row)][static_cast<size_t>(topRow.col + 33)], '|')
        << "the grid's right border is drawn";
    ASSERT_TRUE(Shows("props  1 [decrease 1]") && Shows("2 [increase 1]") && Shows("3 [hammer 1]"))
        << PictureText();

    // Keys: 1 arms the decrease, the arrows go to a block, Enter uses it there.
    const ProjectApp::Block* lowered = TargetOf(PropType::Decrease);
    ASSERT_NE(lowered, nullptr);
    const ProjectApp::BoardCell cell = lowered->Cell;
    Key(KeyPress(TerminalKey::Number, 1));
    EXPECT_TRUE(Shows("[decrease 1]  <- armed")) << PictureText();
    ArrowsTo(cell.x, cell.y);
    Key(TerminalKey::Press);
    Settle(1);
    SettleUntilIdle();
    EXPECT_TRUE(Shows("props  1 [decrease 0]")) << PictureText();
    EXPECT_FALSE(Shows("<- armed"));
    EXPECT_EQ(Count(PropType::Decrease), 0);

    // The mouse: a click on the hammer's entry arms it, a click on a block knocks it out.
    ASSERT_TRUE(Shows("3 [hammer 1]"));
    Click({Find("[hammer 1]")->col + 2, Find("[hammer 1]")->row});
    Settle(0.1f);
    EXPECT_TRUE(Shows("[hammer 1]  <- armed")) << PictureText();
    const ProjectApp::Block* hit = TargetOf(PropType::Hammer);
    ASSERT_NE(hit, nullptr);
    const TextCell blockCell = ProjectApp::PlayView::KeyStopsAt(kCols, kRows)
                                   .arrowPlaces.at(static_cast<size_t>(5 * (4 - hit->Cell.y) + hit->Cell.x));
    Click(blockCell);
    Settle(1);
    SettleUntilIdle();
    EXPECT_TRUE(Shows("3 [hammer 0]")) << PictureText();
    EXPECT_EQ(Count(PropType::Hammer), 0);

    // A prop at 0 opens the prop window; its video adds three and picks the prop.
    Key(KeyPress(TerminalKey::Number, 3));
    Settle(1);
    ASSERT_TRUE(Shows("PropWindowUI")) << PictureText();
    ASSERT_TRUE(Shows("[WATCH VIDEO]")) << PictureText();
    Key(TerminalKey::Next);
    ASSERT_EQ(Find("[WATCH VIDEO]")->col + 1, input.cursor().col) << "Tab leads to the window's first button";
    Key(TerminalKey::Press);
    Settle(2);
    EXPECT_FALSE(Shows("PropWindowUI")) << PictureText();
    EXPECT_TRUE(Shows("3 [hammer 3]  <- armed")) << PictureText();
    EXPECT_EQ(Count(PropType::Hammer), 3);
}

TEST_F(TerminalSessionTest, TheFlyingGiftDoesNotMoveTheRowsOfTheOtherScreens) {
    // The reward economy brings the flying gift.
    ASSERT_NO_FATAL_FAILURE(StartWithRewards());
    auto flight = ZendricCore::ModuleMgr::Instance().GetUICtrl<ProjectApp::FlightItemUICtrl>("FlightItemUICtrl");
    ASSERT_TRUE(flight && flight->screen()) << "the gift's screen is open with the board";
    ASSERT_FALSE(flight->screen()->IsFlying());
    const auto before = Picture();
    const std::optional<TextCell> settings = Find("[settings]");
    ASSERT_TRUE(settings) << PictureText();

    flight->screen()->StartFlight();
    Frame();
    ASSERT_TRUE(flight->screen()->IsFlying());
    const auto flying = Picture();
    EXPECT_NE(flying, before) << "the gift is drawn";
    // Every row above the gift's stays where it was; the buttons the gift passes over may read as
    // out of reach for the moment, in parentheses, their screen marked covered.
    const auto unmarked = [](std::string row) {
        if (const size_t mark = row.find(" (covered)"); mark != std::string::npos) row.replace(mark, 10, 10, ' ');
        std::replace(row.begin(), row.end(), '(', '[');
        std::replace(row.begin(), row.end(), ')', ']');
        return row;
    };
    const size_t giftRow = static_cast<size_t>(Find("FlightItemUI")->row);
    for (size_t row = 0; row < giftRow; ++row) EXPECT_EQ(unmarked(flying[row]), unmarked(before[row])) << row;
    EXPECT_EQ(Find("[settings]"), settings);
    EXPECT_EQ(ProjectApp::PlayView::TouchAt({settings->col + 2, settings->row}, kCols, kRows).object()->name(),
              "btn_settings");
}

TEST_F(TerminalSessionTest, TheCountersSayWhatTheyCountAndTheCashItsCurrency) {
    ASSERT_NO_FATAL_FAILURE(StartWithRewards());
    // The top bar's highest block number says what it is.
    ProjectApp::KVLocalDataCtrl::Instance()->SetHighestNumber(7);
    ZendricCore::ModuleMgr::Instance().GetUICtrl<ProjectApp::TopBarUICtrl>("TopBarUICtrl")->screen()->Refresh();
    Frame();
    EXPECT_TRUE(Shows("TopBarUI")) << PictureText();
    EXPECT_TRUE(Shows("  number 7  ")) << PictureText();

    // A cash reward lands on the title bar's counter, which reads with the money's currency.
    const std::optional<TextCell> before = Find("[cash $");
    ASSERT_TRUE(before) << PictureText();
    ProjectApp::GpCardCtrl::Instance()->SetMainReward(0.0f);
    ProjectApp::RewardPopupServices::Credit(ProjectApp::GameRewardType::rewardMain, 17.43f);
    Frame();
    EXPECT_TRUE(Shows("[cash $17.43]")) << PictureText();
    EXPECT_EQ(Find("[cash $"), before) << "the counter stays where it was";
    EXPECT_TRUE(Shows("[gold ")) << PictureText();
    EXPECT_FALSE(Shows("[gold $")) << "gold is no money with a symbol";
}

// A form window in front of the game (an account e-mail of at most 12
// characters and its Confirm button), filled in from the keys as a player at
// the terminal fills it: Tab to it, Enter, the characters, Backspace, Esc,
// a click, Enter to submit.
TEST_F(TerminalSessionTest, AFormIsFilledInFromTheKeys) {
    StartGame(true);
    ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
    driver.SetGrid(kCols, kRows);
    Settle(3);
    if (Shows("TutorialUI")) {
        Key(TerminalKey::Next);
        Key(TerminalKey::Press);
        Settle(1);
    }
    engine::GuiStage& stage = engine::GuiStage::Instance();
    // In the front layer, in front of its other screens.
    ASSERT_FALSE(stage.root().children().empty());
    auto* layer = dynamic_cast<engine::GuiComponent*>(stage.root().children().back());
    ASSERT_NE(layer, nullptr);
    auto* form = stage.Create<engine::GuiComponent>();
    form->SetName("PayPalUI");
    form->SetSize(720, 1280);
    layer->AddChild(form);
    auto* email = stage.Create<engine::GuiTextInput>();
    email->SetName("input_email");
    email->SetPromptText("Email address");
    email->SetMaxLength(12);
    form->AddChild(email);
    auto* confirm = stage.Create<engine::GuiButton>();
    confirm->SetName("btn_confirm");
    confirm->SetTitle("Confirm");
    form->AddChild(confirm);
    std::vector<std::string> heard;
    email->onChanged().Add([&] { heard.push_back("changed " + email->text()); });
    email->onSubmit().Add([&] { heard.push_back("submit " + email->text()); });
    confirm->onClick().Add([&] { heard.push_back("confirm"); });
    Frame();
    ASSERT_TRUE(Shows("PayPalUI")) << PictureText();
    ASSERT_TRUE(Shows("  [Email address: ____]  [Confirm]")) << PictureText();

    // Tab leads to the front window's first entry, the field; Enter types into it.
    Key(TerminalKey::Next);
    ASSERT_EQ(input.cursor().col, Find("[Email address")->col + 1) << PictureText();
    Key(TerminalKey::Press);
    TerminalFrame();
    ASSERT_EQ(driver.typingInto(), email);
    EXPECT_TRUE(Shows("  >Email address: ____<  [Confirm]")) << PictureText();
    // The game's keys type: b is no Back, h no Home, q no quit, 1 no prop.
    for (const std::uint32_t code : std::initializer_list<std::uint32_t>{'b', 'h', 'q', '1', '@', 0xe9}) Read(code);
    EXPECT_EQ(email->text(), "bhq1@\xc3\xa9");
    EXPECT_TRUE(Shows("PayPalUI")) << "still there: no Back closed it";
    EXPECT_TRUE(Shows(">Email address: bhq1@?<")) << PictureText();
    Read(127);  // Backspace: the two-byte character whole
    EXPECT_EQ(email->text(), "bhq1@");
    for (const char ch : std::string("example.com")) Read(static_cast<unsigned char>(ch));
    EXPECT_EQ(email->text(), "bhq1@example") << "twelve characters at most";

    // Esc ends the typing keeping the text; a click on the field types again, Enter submits.
    Read(27);
    EXPECT_EQ(driver.typingInto(), nullptr);
    EXPECT_TRUE(Shows("  [Email address: bhq1@example]")) << PictureText();
    Click({Find("[Email address")->col + 3, Find("[Email address")->row});
    TerminalFrame();
    ASSERT_EQ(driver.typingInto(), email);
    Read(0407, true);  // Backspace as the library's key
    Read('\n');
    EXPECT_EQ(driver.typingInto(), nullptr);
    EXPECT_EQ(email->text(), "bhq1@exampl");
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "changed b", "changed bh", "changed bhq", "changed bhq1", "changed bhq1@",
                         "changed bhq1@\xc3\xa9", "changed bhq1@", "changed bhq1@e", "changed bhq1@ex",
                         "changed bhq1@exa", "changed bhq1@exam", "changed bhq1@examp", "changed bhq1@exampl",
                         "changed bhq1@example", "changed bhq1@exampl", "submit bhq1@exampl"}))
        << "every key a change of its own, none for the keys past the length";

    // No longer typing: Tab and Enter press the button.
    Key(TerminalKey::Next);
    Key(TerminalKey::Press);
    TerminalFrame();
    EXPECT_EQ(heard.back(), "confirm");
}

}  // namespace
