/*
 * Checks the text picture that TextScreen makes of a GUI stage: the open screens with their
 * members on the left, a separator, and a band of given lines on the right. The fixture builds
 * layers, screens and widgets on the live stage; a TextScreen then renders the root, or tells
 * which object lies at a cell and which cells Tab visits. Those answers must agree with the
 * rendered rows, so a change to labels or wrapping also moves the coordinates tested here. Around
 * a button or an input, square brackets mean a touch can use it and parentheses mean it cannot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/display/EntryLabel.h"
#include "engine/gui/GuiController.h"
#include "engine/gui/GuiStage.h"
#include "engine/gui/GuiWidgets.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

constexpr int kCols = 60;
constexpr int kRows = 12;
constexpr int kUiCols = 35;  // 60 less the band's 24 columns and the separator

// One row of the picture: the UI area's text and the band's, each filled out
// to its width.
std::string Line(const std::string& ui, const std::string& band = "") {
    // The ui text must fit in 35 characters: the subtraction is unsigned, so a longer one would
    // ask for a huge string and throw. The band's text has to fit in the remaining 24 for the same
    // reason.
    std::string line = ui + std::string(kUiCols - ui.size(), ' ') + "|" + band;
    return line + std::string(kCols - line.size(), ' ');
}

// Builds stages the way the game's screen manager does: layers on the root,
// full-screen screens in a layer, and package members with no place or size.
class TextScreenTest : public qxtest::HostTest {
protected:
    GuiRoot& root() { return GuiStage::Instance().root(); }

    template <typename T>
    T* Add(GuiComponent* parent, const std::string& name = "") {
        T* o = GuiStage::Instance().Create<T>();
        o->SetName(name);
        // AddChild appends, and later children lie in front, so the order in which a test adds
        // things decides the order of the list.
        parent->AddChild(o);
        return o;
    }
    GuiWindow* Layer(const std::string& name) { return Add<GuiWindow>(&root(), name); }
    GuiComponent* Screen(GuiComponent* layer, const std::string& name) {
        auto* screen = Add<GuiComponent>(layer, name);
        screen->SetSize(720, 1280);
        return screen;
    }
    GuiTextField* Text(GuiComponent* parent, const std::string& text) {
        auto* t = Add<GuiTextField>(parent);
        t->SetText(text);
        return t;
    }
    // A button whose click does something.
    GuiButton* Button(GuiComponent* parent, const std::string& name, const std::string& title) {
        GuiButton* b = Unwired(parent, name, title);
        // The listener is what makes the picture show the button in square brackets; one without
        // it reads as "(name)" unless something that holds it listens.
        b->onClick().Add([this] { ++clicks; });
        return b;
    }
    // A button nothing listens to.
    GuiButton* Unwired(GuiComponent* parent, const std::string& name, const std::string& title) {
        auto* b = Add<GuiButton>(parent, name);
        b->SetTitle(title);
        return b;
    }
    // A dialog's mask: a graph far larger than the screen, under the dialog.
    GuiGraph* Mask(GuiComponent* screen) {
        auto* mask = GuiStage::Instance().Create<GuiGraph>();
        mask->SetName("UIMask");
        // The rectangle spans x -2140 to 2860 and y -1860 to 3140, so it is centred on (360, 640),
        // the middle of a 720 by 1280 screen, and reaches far past its edges.
        mask->SetXY(-2140, -1860);
        mask->SetSize(5000, 5000);
        mask->DrawRect(5000, 5000, 0, GuiColor::Black(), GuiColor::Black());
        // Index 0 puts the mask behind the dialog's own members, which stay reachable, but still
        // in front of the screens in lower layers.
        screen->AddChildAt(mask, 0);
        return mask;
    }

    // A top bar in the Normal layer and a dialog in the Top layer.
    void BuildBarAndDialog() {
        topBar = Screen(Layer("Normal"), "TopBarUI");
        Text(topBar, "5");
        settings = Button(topBar, "btn_settings", "");
        Button(topBar, "btn_shop", "Shop")->SetVisible(false);
        GuiController* pages = topBar->AddController("page", {"main", "gift"});
        // The button is tied to page 1 while the controller stands on page 0, so it is absent from
        // the pictures, like the hidden shop button.
        Button(topBar, "btn_gift", "Gift")->SetVisibleOnPages(pages, {1});
        auto* bar = Add<GuiProgressBar>(topBar);
        bar->SetMax(100);
        bar->SetValue(40);
        // The image, the empty text and the fully transparent text are there to be left out: none
        // of them gives an entry in the expected rows.
        Add<GuiImage>(topBar);
        Text(topBar, "");
        Text(topBar, "clear")->SetAlpha(0);

        // The Top layer is added after Normal, so the dialog is in front and is listed first.
        dialog = Screen(Layer("Top"), "CommonWindowUI");
        Text(dialog, "TIPS");
        Text(dialog, "Do you want to continue?");
        yes = Button(dialog, "btn_first", "YES");
        Button(dialog, "btn_second", "NO");
    }

    std::vector<std::string> Render(const std::vector<std::string>& band = {}) {
        return TextScreen(kCols, kRows).Render(root(), band);
    }

    GuiComponent* topBar = nullptr;
    GuiComponent* dialog = nullptr;
    GuiButton* settings = nullptr;
    GuiButton* yes = nullptr;
    int clicks = 0;
};

TEST_F(TextScreenTest, ListsTheOpenScreensFromTheFrontWithTheirShownMembersAndTheBandOnTheRight) {
    BuildBarAndDialog();
    const std::vector<std::string> expected = {
        Line("CommonWindowUI", "board"),
        Line("  TIPS  Do you want to continue?", "1 2 3"),
        Line("  [YES]  [NO]", "abcdefghijklmnopqrstuvwx"),
        Line("TopBarUI", "caf?"),
        Line("  5  [settings]  [####      ] 40%"),
        Line(""), Line(""), Line(""), Line(""), Line(""), Line(""), Line(""),
    };
    // The third band line has 26 letters and is cut to the band's 24 columns, ending at "x". The
    // two UTF-8 bytes of the accented letter become a single "?".
    EXPECT_EQ(Render({"board", "1 2 3", "abcdefghijklmnopqrstuvwxyz", "caf\xc3\xa9"}), expected);
}

TEST_F(TextScreenTest, AScreenBehindADialogsMaskIsMarkedCovered) {
    // This layer is created before the two that BuildBarAndDialog adds, so it lies behind both and
    // is listed last.
    auto* background = Screen(Layer("Background"), "LobbyUI");
    Text(background, "no buttons here");
    BuildBarAndDialog();
    Mask(dialog);

    auto picture = Render();
    EXPECT_EQ(picture[0], Line("CommonWindowUI"));
    EXPECT_EQ(picture[3], Line("TopBarUI (covered)"));
    EXPECT_EQ(picture[4], Line("  5  (settings)  [####      ] 40%")) << "a touch cannot reach it";
    EXPECT_EQ(picture[5], Line("LobbyUI")) << "a screen without buttons is never marked";

    // The mask is a child of the dialog and disappears with it, which makes the bar's button
    // reachable again and removes the mark from its header.
    dialog->SetVisible(false);
    picture = Render();
    EXPECT_EQ(picture[0], Line("TopBarUI"));
    EXPECT_EQ(picture[1], Line("  5  [settings]  [####      ] 40%"));
    EXPECT_EQ(picture[2], Line("LobbyUI"));
}

TEST_F(TextScreenTest, MembersWrapAtTheAreaLongTextsWrapLongButtonsAreCutAndTheLinesLeftOutAreCounted) {
    GuiWindow* layer = Layer("Normal");
    GuiComponent* list = Screen(layer, "ListUI");
    // Members get 33 columns after the indent of 2. Four items of 6 with gaps of 2 take 30; a
    // fifth would need 38 and moves to the next row.
    for (const char* item : {"item01", "item02", "item03", "item04", "item05", "item06"}) Text(list, item);
    Text(list, "a text much longer than the whole UI area");
    // A button is cut where a text would wrap: two brackets and the first 31 characters of the
    // title fill the 33 columns.
    Button(list, "btn_long", "a title much longer than the whole UI area");
    EXPECT_EQ(Render(), (std::vector<std::string>{
                            Line("ListUI"),
                            Line("  item01  item02  item03  item04"),
                            Line("  item05  item06"),
                            Line("  a text much longer than the whole"),
                            Line("  UI area"),
                            Line("  [a title much longer than the wh]"),
                            Line(""), Line(""), Line(""), Line(""), Line(""), Line(""),
                        }));

    // Eight screens of two lines each: the last row holds back 16 - 11 lines (of three screens).
    root().RemoveChildren(0, -1, true);
    // The old layer went when the root was cleared, so the pointer has to be set to a new one
    // before screens are added.
    layer = Layer("Normal");
    for (int i = 0; i < 8; ++i) Text(Screen(layer, "Screen" + std::to_string(i)), "text" + std::to_string(i));
    auto picture = Render();
    EXPECT_EQ(picture[0], Line("Screen7"));
    EXPECT_EQ(picture[10], Line("Screen2"));
    // Eleven rows show lines and the twelfth counts the rest: 16 - 11 = 5, which are "text2" and
    // the two lines each of Screen1 and Screen0.
    EXPECT_EQ(picture[11], Line("... 5 more lines"));

    // A screen without members still takes a header row. The list grows to 17 lines, so everything
    // moves down by one and 6 are left out.
    Screen(layer, "Screen8");  // one line more
    picture = Render();
    EXPECT_EQ(picture[10], Line("  text3"));
    EXPECT_EQ(picture[11], Line("... 6 more lines"));
}

TEST_F(TextScreenTest, WidgetsShowTheirTitlesOnceWithTheirBadgesAfterThem) {
    GuiComponent* screen = Screen(Layer("Normal"), "ShopUI");
    auto* go = Button(screen, "btn_go", "");
    Add<GuiImage>(go);  // the button's background
    // This field holds the button's title, so the picture must not print it a second time beside
    // "[Go]". The "3" is not the title and follows as an entry of its own.
    Text(go, "")->SetName("title");
    Text(go, "3");  // a counter badge
    go->SetTitle("Go");
    Button(screen, "", "");  // neither a title nor a name
    auto* toggle = Button(screen, "btn_sound", "Sound off");
    toggle->SetSelectedTitle("Sound on");
    // A selected button shows its selected title, so "Sound off" does not appear.
    toggle->SetSelected(true);
    Add<GuiLabel>(screen)->SetTitle("Coins");
    auto* slider = Add<GuiSlider>(screen);
    slider->SetMax(10);
    slider->SetValue(7);
    Text(screen, "line\none");

    const auto picture = Render();
    EXPECT_EQ(picture[1], Line("  [Go]  3  [button]  [Sound on]"));
    // The row is exactly full: 5 for "Coins", 16 for the slider and 8 for the text, with two gaps
    // of 2, make 33. The line break in the text is drawn as a space.
    EXPECT_EQ(picture[2], Line("  Coins  [#######   ] 70%  line one"));
}

TEST_F(TextScreenTest, LooseObjectsAreListedUnderTheirLayerOrTheRoot) {
    GuiWindow* layer = Layer("Top");
    Text(layer, "loose one");
    Text(layer, "loose two");
    Screen(layer, "DialogUI");
    // Added to the root after the Top layer, this button lies in front of it and comes first,
    // under the heading "root".
    Button(&root(), "btn_play", "Play");
    // A flying coin's picture lying loose is no window of its own.
    Add<GuiImage>(Layer("Animation"), "coin");
    EXPECT_EQ(Render()[0], Line("root"));
    EXPECT_EQ(Render()[1], Line("  [Play]"));
    // DialogUI was added after the loose texts of its layer, so it is listed before them, and it
    // has a header although it is empty.
    EXPECT_EQ(Render()[2], Line("DialogUI"));
    EXPECT_EQ(Render()[3], Line("Top"));
    EXPECT_EQ(Render()[4], Line("  loose one  loose two"));
    EXPECT_EQ(Render()[5], Line(""));
}

TEST_F(TextScreenTest, ButtonsReadAsAPlayerReadsThem) {
    GuiComponent* screen = Screen(Layer("Normal"), "SettingsUI");
    // The word the package writes on a switch, and its page.
    auto* music = Button(screen, "btn_musicSwitch", "");
    // A new controller stands on its first page, so the switch reads "on" until the index is
    // changed below. The page name is appended to the button's own text.
    GuiController* musicPage = music->AddController("c1", {"on", "off"});
    Text(music, "MUSIC");
    auto* vibration = Button(screen, "btn_vibrationSwitch", "");
    vibration->AddController("c1", {"on", "off"})->SetSelectedIndex(1);
    Text(vibration, "VIBRATION");
    // A counter: the word of its name, then its value.
    auto* cash = Button(screen, "com_mainCash", "");
    Add<GuiImage>(cash);
    Text(cash, "0.00");
    Button(screen, "btn7", "");                     // a placeholder name
    Unwired(screen, "btn_invite", "");              // nothing listens
    // The button has a listener, but being grayed is enough to put it in parentheses.
    Button(screen, "btn_help", "Help")->SetGrayed(true);
    // A click bubbles up to what holds the button, which may be the one listening.
    auto* rows = Add<GuiComponent>(screen, "com_rows");
    rows->onClick().Add([this] { ++clicks; });
    Unwired(rows, "btn_row", "Row one");
    EXPECT_EQ(Render()[1], Line("  [MUSIC: on]  [VIBRATION: off]"));
    EXPECT_EQ(Render()[2], Line("  [cash 0.00]  [button]  (invite)"));
    EXPECT_EQ(Render()[3], Line("  (Help)  [Row one]"));

    musicPage->SetSelectedIndex(1);
    EXPECT_EQ(Render()[1], Line("  [MUSIC: off]  [VIBRATION: off]"));
    // A click on a button that does nothing is still harmless.
    EXPECT_EQ(TextScreen(kCols, kRows).ObjectAt(root(), 27, 2)->name(), "btn_invite");
}

TEST_F(TextScreenTest, AValueAloneSaysWhatItCountsByTheWordOfWhatHoldsIt) {
    struct Case {
        std::vector<std::string> holders;  // the components from the screen inwards
        const char* text;
        const char* shown;
    } cases[] = {
        {{"com_highestNumber"}, "6", "  number 6"},
        {{"com_score"}, "570", "  score 570"},
        {{"com_levelTask", "n3"}, "6", "  task 6"},          // the nearest with a word
        {{"com_levelTask", "com_best"}, "6", "  best 6"},
        {{"com_reward"}, "+$17.43", "  reward +$17.43"},
        {{"com_health"}, "5/5", "  health 5/5"},
        {{}, "6", "  6"},                                    // on the screen itself
        {{"n3"}, "6", "  6"},
        {{"com_score"}, "5 left", "  5 left"},               // a text with letters says it itself
        {{"com_score"}, " ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        root().RemoveChildren(0, -1, true);
        GuiComponent* holder = Screen(Layer("Normal"), "HudUI");
        // Each component goes inside the one before, so the text ends up in the innermost. For
        // "com_levelTask" holding "n3" the search for a word starts at "n3", finds none there and
        // goes outwards to "task".
        for (const std::string& name : c.holders) holder = Add<GuiComponent>(holder, name);
        Text(holder, c.text);
        EXPECT_EQ(Render()[1], Line(c.shown));
    }

    // Inside a button a value is the button's, a badge after it as it was.
    root().RemoveChildren(0, -1, true);
    GuiComponent* bar = Add<GuiComponent>(Screen(Layer("Normal"), "TopBarUI"), "com_rewards");
    auto* go = Button(bar, "btn_go", "Go");
    // The badge sits in a component whose name has a word, yet it stays a bare "3", because it
    // belongs to the button. The "12" outside the button takes "rewards" from the bar.
    Text(Add<GuiComponent>(go, "com_badge"), "3");
    Text(bar, "12");
    EXPECT_EQ(Render()[1], Line("  [Go]  3  rewards 12"));
}

TEST_F(TextScreenTest, AValueInAListRowThatOnlyCallsItselfAnItemSaysItByItsOwnWordUnlessItsCaptionDoes) {
    // The row's name yields the word "item", which says little about a value. The value's own name
    // is asked first here, and the row's word is the fallback.
    GuiComponent* row = Add<GuiComponent>(Screen(Layer("Top"), "RankUI"), "com_rankItem");
    const auto value = [&](const std::string& name, const std::string& text) {
        Add<GuiTextField>(row, name)->SetText(text);
    };
    value("txt_tickets", "12");
    value("txt0", "COMMISSION");
    // The text before this one, "COMMISSION", matches the word in the field's name apart from
    // case, so the value stands alone. "PENDING" does not match "due", so that value keeps its
    // word.
    value("txt_commission", "30");
    value("txt2", "PENDING");
    value("txt_due", "25");  // its caption says something else
    value("txt5", "7");      // no word of its own: the row's
    const std::vector<std::string> lines = Render();
    // The first row uses 26 of 33 columns; "PENDING" with its gap would need 35 and starts the
    // next row.
    EXPECT_EQ(lines[1], Line("  tickets 12  COMMISSION  30"));
    EXPECT_EQ(lines[2], Line("  PENDING  due 25  item 7"));
}

TEST_F(TextScreenTest, AButtonsPicturesAreToldByTheWordsTheCallerGivesThemBeforeItsValues) {
    const std::string cashIcon = "https://pictures.example/cash.png";
    TextScreen::Options options;
    // An empty answer means that the picture adds nothing, as for the gold icon. The function
    // holds cashIcon by reference, so that string has to outlive each use of the options.
    options.pictureText = [&](std::string_view url) { return url == cashIcon ? "$" : ""; };
    struct Case {
        const char* title;
        std::vector<std::string> parts;  // "picture:" and a URL, or a text
        const char* shown;
    } cases[] = {
        {"", {"picture:" + cashIcon, "17.43"}, "  [cash $17.43]"},
        {"", {"17.43", "picture:" + cashIcon}, "  [cash $17.43]"},     // the picture drawn after the value
        {"", {"picture:https://pictures.example/gold.png", "12"}, "  [cash 12]"},
        {"", {"picture:", "12"}, "  [cash 12]"},                       // a loader showing nothing
        {"", {"picture:" + cashIcon}, "  [cash]"},                      // a card's back: no value
        {"", {"picture:" + cashIcon, "1", "2"}, "  [cash $1 2]"},
        {"", {"picture:" + cashIcon, "$8.57", "$8.57"}, "  [cash $8.57]"},  // a text and its shadow
        {"", {"8.57", "8.57", "2"}, "  [cash 8.57 2]"},
        {"Claim", {"picture:" + cashIcon, "17.43"}, "  [Claim]  17.43"},  // a title says it all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        root().RemoveChildren(0, -1, true);
        GuiComponent* screen = Screen(Layer("Top"), "TitleBarUI");
        GuiButton* cash = Button(screen, "com_mainCash", c.title);
        Add<GuiImage>(cash);
        for (const std::string& part : c.parts) {
            // Calling rfind with position 0 tests for a prefix. The 8 skipped in the next
            // statement is the length of "picture:", so a bare "picture:" gives the loader an
            // empty URL.
            if (part.rfind("picture:", 0) == 0) {
                Add<GuiLoader>(cash)->SetURL(part.substr(8));
            } else {
                Text(cash, part);
            }
        }
        // The picture's word goes directly before the first value, even when the picture is drawn
        // later. It is not repeated when the value already begins with it, and equal neighbouring
        // values merge: 8.57, 8.57, 2 reads "8.57 2".
        EXPECT_EQ(TextScreen(kCols, kRows, options).Render(root())[1], Line(c.shown));
    }
    // The stage still holds the last case. Its title settles the label, so the result is the same
    // with and without picture words.
    EXPECT_EQ(Render()[1], Line("  [Claim]  17.43")) << "without words for pictures";

    // A picture outside a button stays undrawn.
    root().RemoveChildren(0, -1, true);
    GuiComponent* popup = Screen(Layer("Popup"), "RewardUI");
    // The same URL gave a "$" inside a button; here the row holds nothing but the text beside it.
    Add<GuiLoader>(popup)->SetURL(cashIcon);
    Text(popup, "+$17.43");
    EXPECT_EQ(TextScreen(kCols, kRows, options).Render(root())[1], Line("  +$17.43"));
}

TEST_F(TextScreenTest, ATextWiderThanTheAreaWrapsAtSpacesOntoRowsOfItsOwn) {
    // The UI area's 35 columns leave 33 for the members.
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> rows;
    } cases[] = {
        {{"cannot reach the game server at", "wss://one.example/, wss://two.example/, wss://three.example/"},
         {"  cannot reach the game server at", "  wss://one.example/,", "  wss://two.example/,",
          "  wss://three.example/"}},
        {{"ok", "a text of exactly thirty-three ch"}, {"  ok", "  a text of exactly thirty-three ch"}},
        {{"ok", "a text of thirty-four characters .", "next"},
         {"  ok", "  a text of thirty-four characters", "  .  next"}},
        {{"wss://a-single-address-longer-than-the-room.example/ and more"},
         {"  wss://a-single-address-longer-tha", "  and more"}},   // a word longer than a row is cut
        {{"two   spaces      between  words but long enough to wrap"},
         {"  two spaces between words but long", "  enough to wrap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.back());
        root().RemoveChildren(0, -1, true);
        GuiComponent* screen = Screen(Layer("System"), "ReconnectUI");
        for (const std::string& text : c.texts) Text(screen, text);
        std::vector<std::string> expected{Line("ReconnectUI")};
        for (const std::string& row : c.rows) expected.push_back(Line(row));
        // The picture has kRows rows whatever it shows, so the expected list is filled up with
        // empty ones.
        expected.resize(kRows, Line(""));
        EXPECT_EQ(Render(), expected);
    }

    // At 80 columns beside no board every address of a long list reads whole on a row of its own.
    root().RemoveChildren(0, -1, true);
    GuiComponent* reconnect = Screen(Layer("System"), "ReconnectUI");
    Text(reconnect, "cannot reach the game server at");
    Text(reconnect, "wss://game-one.quorlantix.example:8443/, wss://game-two.quorlantix.example:8443/");
    const auto wide = TextScreen(80, 24).Render(root());
    // At 80 columns the band takes 32 and the separator 1, which leaves 47 for the list; the 48
    // characters compared therefore end with the separator.
    EXPECT_EQ(wide[1].substr(0, 48), "  cannot reach the game server at              |");
    EXPECT_EQ(wide[2].substr(0, 48), "  wss://game-one.quorlantix.example:8443/,     |");
    EXPECT_EQ(wide[3].substr(0, 48), "  wss://game-two.quorlantix.example:8443/      |");

    // Each row of a wrapped text is its text field's, and what follows it packs after its last row.
    root().RemoveChildren(0, -1, true);
    GuiComponent* screen = Screen(Layer("System"), "ReconnectUI");
    GuiTextField* words = Text(screen, "the game server at wss://one.example/ does not answer");
    GuiButton* retry = Button(screen, "btn_retry", "RETRY");
    const TextScreen picture(kCols, kRows);
    EXPECT_EQ(Render()[1], Line("  the game server at"));
    EXPECT_EQ(Render()[2], Line("  wss://one.example/ does not"));
    EXPECT_EQ(Render()[3], Line("  answer  [RETRY]"));
    EXPECT_EQ(picture.ObjectAt(root(), 5, 1), words);
    EXPECT_EQ(picture.ObjectAt(root(), 20, 2), words);
    // The second row of the text ends at column 28, so the space after it belongs to no object
    // even though the text goes on below.
    EXPECT_EQ(picture.ObjectAt(root(), 30, 2), nullptr);
    EXPECT_EQ(picture.ObjectAt(root(), 3, 3), words);
    EXPECT_EQ(picture.ObjectAt(root(), 11, 3), retry);
    // The tab stop is the first character inside the brackets: "[RETRY]" starts at column 10, so
    // the cell is 11. The text field is no stop.
    EXPECT_EQ(picture.TabOrder(root()), (std::vector<TextCell>{{11, 3}}));
}

TEST_F(TextScreenTest, ScreensThatComeAndGoFollowTheOthersSoThatTheirRowsStay) {
    TextScreen::Options options;
    // The test goes by the name of the listed object, so it works for a full screen and for a lone
    // button alike.
    options.isTransient = [](const GuiObject& screen) {
        return screen.name() == "FlightItemUI" || screen.name() == "CommonMaskUI";
    };
    const TextScreen screen(kCols, kRows, options);
    GuiComponent* bar = Screen(Layer("Normal"), "TopBarUI");
    Button(bar, "btn_settings", "");
    GuiComponent* gift = Screen(Layer("Popup"), "FlightItemUI");
    Button(gift, "btn_gift", "");
    // Hidden at first, the gift gives a picture of the bar alone to compare the later ones with.
    gift->SetVisible(false);
    const auto before = screen.Render(root());
    EXPECT_EQ(before[0], Line("TopBarUI"));
    EXPECT_EQ(before[1], Line("  [settings]"));

    gift->SetVisible(true);  // the gift flies, in front of the bar
    const auto flying = screen.Render(root());
    EXPECT_EQ(flying[0], before[0]);
    EXPECT_EQ(flying[1], before[1]);
    EXPECT_EQ(flying[2], Line("FlightItemUI"));
    EXPECT_EQ(flying[3], Line("  [gift]"));
    // The cell still answers with the bar's button while the gift is in front, so a click aimed at
    // the earlier picture meets the same object.
    EXPECT_EQ(screen.ObjectAt(root(), 4, 1)->name(), "btn_settings");

    // A click mask made of one button, in the frontmost layer, is a screen of its own.
    Unwired(Layer("Tips"), "CommonMaskUI", "");
    const auto masked = screen.Render(root());
    EXPECT_EQ(masked[0], before[0]);
    EXPECT_EQ(masked[1], before[1]);
    // Transient screens keep their front-to-back order among themselves: the Tips layer was added
    // after Popup, so the mask comes before the gift.
    EXPECT_EQ(masked[2], Line("CommonMaskUI"));
    EXPECT_EQ(masked[3], Line("FlightItemUI"));
    // Without the option the front screen comes first.
    EXPECT_EQ(Render()[0], Line("CommonMaskUI"));
    EXPECT_EQ(Render()[1], Line("FlightItemUI"));
}

TEST_F(TextScreenTest, TabLeadsThroughTheEntriesATouchReachesInTheListsOrder) {
    TextScreen::Options options;
    options.isTransient = [](const GuiObject& screen) { return screen.name() == "FlightItemUI"; };
    const TextScreen screen(kCols, kRows, options);
    BuildBarAndDialog();
    GuiComponent* gift = Screen(Layer("Popup"), "FlightItemUI");
    Button(gift, "btn_gift", "");
    // Nothing listens to this button, so it takes room on the dialog's row but gets no tab stop.
    Unwired(dialog, "btn_third", "");
    // "  [YES]  [NO]  (third)" on row 2, "  5  [settings]  ..." on row 4, the gift's "  [gift]" on row 6.
    EXPECT_EQ(screen.TabOrder(root()), (std::vector<TextCell>{{3, 2}, {10, 2}, {6, 4}, {3, 6}}));

    Mask(dialog);  // the dialog's mask covers the bar, not the dialog
    // The Popup layer was added after Top and lies in front of the mask, so the gift stays
    // reachable while the bar's stop at (6, 4) drops out.
    EXPECT_EQ(screen.TabOrder(root()), (std::vector<TextCell>{{3, 2}, {10, 2}, {3, 6}}));
    dialog->SetVisible(false);
    // Without the dialog's three rows the others move up: the bar's members are on row 1 and the
    // gift's on row 3.
    EXPECT_EQ(screen.TabOrder(root()), (std::vector<TextCell>{{6, 1}, {3, 3}}));
    // 30 columns are below the least of 40, so there are no entries to visit.
    EXPECT_TRUE(TextScreen(kCols - 30, kRows).TabOrder(root()).empty()) << "too small";
}

TEST_F(TextScreenTest, ABarShowsItsShareOnAFixedBar) {
    // The bar has ten cells, so 44% fills four. A value outside the range is held to 0% or 100%,
    // and an empty range, a NaN or an infinite maximum reads as 0% with no cell filled.
    struct Case {
        double min, max, value;
        const char* shown;
    } cases[] = {
        {0, 100, 40, "[####      ] 40%"},
        {0, 200, 200, "[##########] 100%"},
        {0, 100, 44, "[####      ] 44%"},
        {10, 20, 0, "[          ] 0%"},
        {0, 100, 250, "[##########] 100%"},
        {5, 5, 5, "[          ] 0%"},
        {0, 100, std::numeric_limits<double>::quiet_NaN(), "[          ] 0%"},
        {0, std::numeric_limits<double>::infinity(), 5, "[          ] 0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        root().RemoveChildren(0, -1, true);
        auto* bar = Add<GuiProgressBar>(Screen(Layer("Normal"), "HudUI"));
        bar->SetMin(c.min);
        bar->SetMax(c.max);
        bar->SetValue(c.value);
        EXPECT_EQ(Render()[1], Line(std::string("  ") + c.shown));
    }
}

TEST_F(TextScreenTest, ObjectAtGivesTheObjectOfTheEntryDrawnAtACell) {
    BuildBarAndDialog();
    const TextScreen screen(kCols, kRows);
    // Brackets count as part of an entry: "[YES]" covers columns 2 to 6 and "[settings]" columns 5
    // to 14, so 7 and 15 are the first cells past them. The separator's column and cells outside
    // the grid give null.
    struct Case {
        int col, row;
        GuiObject* object;
    } cases[] = {
        {2, 2, yes}, {6, 2, yes}, {7, 2, nullptr},        // "  [YES]  [NO]": the gap after it
        {5, 4, settings}, {14, 4, settings}, {15, 4, nullptr},
        {0, 0, nullptr},                                  // a header
        {3, 8, nullptr},                                  // below the list
        {kUiCols, 2, nullptr}, {-1, 2, nullptr}, {2, kRows, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
        EXPECT_EQ(screen.ObjectAt(root(), c.col, c.row), c.object);
    }
    auto* tips = dynamic_cast<GuiTextField*>(screen.ObjectAt(root(), 2, 1));
    ASSERT_NE(tips, nullptr) << "a text field is an object too";
    EXPECT_EQ(tips->displayText(), "TIPS");
    // This cell belongs to "[YES]" on the full grid; a grid of 30 columns draws no entries, so
    // there is nothing to find.
    EXPECT_EQ(TextScreen(kCols - 30, kRows).ObjectAt(root(), 2, 2), nullptr) << "too small";
}

// A cash-out form: an e-mail field, a password field, one without a prompt
// under its label, and the submit button.
TEST_F(TextScreenTest, TextInputsReadAsTheirPromptAndWhatTheyHold) {
    GuiComponent* form = Screen(Layer("Normal"), "PayPalUI");
    auto* email = Add<GuiTextInput>(form, "input_email");
    email->SetPromptText("Email address");
    auto* password = Add<GuiTextInput>(form, "input_password");
    password->SetPromptText("Password");
    password->SetPassword(true);
    Text(form, "Code");
    // This input has no prompt, so its entry is just the blank or the value, and the text "Code"
    // before it remains a separate entry.
    auto* code = Add<GuiTextInput>(form, "input3");
    Button(form, "btn_ok", "OK");

    struct Case {
        const char* name;
        std::function<void()> change;
        const GuiObject* typingInto;
        std::vector<std::string> rows;
    };
    // The changes add up from case to case, so the order matters: the values filled in by the
    // second case are expected in the ones after it, and the last has to make the e-mail field
    // editable again.
    const std::vector<Case> cases = {
        {"empty: the prompt and a blank to fill", [] {}, nullptr,
         {"  [Email address: ____]", "  [Password: ____]  Code  [____]", "  [OK]"}},
        {"filled, the password as stars, a multibyte character as one",
         [&] {
             email->SetText("me@example.com");
             // The literal is split because "c" is a hexadecimal digit and would be read as part
             // of the escape before it. The text has 7 bytes but 6 characters, hence six stars.
             password->SetText("s\xc3\xa9" "cret");
             code->SetText("42");
         },
         nullptr, {"  [Email address: me@example.com]", "  [Password: ******]  Code  [42]", "  [OK]"}},
        {"the one typed into is marked in the same room", [] {}, password,
         {"  [Email address: me@example.com]", "  >Password: ******<  Code  [42]", "  [OK]"}},
        {"one that cannot be edited is unavailable", [&] { email->SetEditable(false); }, nullptr,
         {"  (Email address: me@example.com)", "  [Password: ******]  Code  [42]", "  [OK]"}},
        {"one a touch cannot reach is unavailable",
         [&] {
             email->SetEditable(true);
             code->SetTouchable(false);
         },
         nullptr, {"  [Email address: me@example.com]", "  [Password: ******]  Code  (42)", "  [OK]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        TextScreen::Options options;
        // The input is recognised by its object, not by its text. The angle marks replace the
        // brackets one for one, so no entry moves when typing begins.
        options.typingInto = c.typingInto;
        const auto picture = TextScreen(kCols, kRows, options).Render(root());
        EXPECT_EQ(picture[0], Line("PayPalUI"));
        EXPECT_EQ(picture[1], Line(c.rows[0]));
        EXPECT_EQ(picture[2], Line(c.rows[1]));
        EXPECT_EQ(picture[3], Line(c.rows[2]));
    }
}

TEST_F(TextScreenTest, TabAndTheMouseReachTheInputsAPlayerCanTypeInto) {
    GuiComponent* form = Screen(Layer("Normal"), "PhoneUI");
    auto* phone = Add<GuiTextInput>(form, "input_phone");
    phone->SetPromptText("Phone");
    auto* code = Add<GuiTextInput>(form, "input_code");
    code->SetPromptText("SMS code");
    Button(form, "btn_send", "Send");
    const TextScreen screen(kCols, kRows);
    // "  [Phone: ____]  [SMS code: ____]" on row 1, "  [Send]" on row 2.
    EXPECT_EQ(screen.TabOrder(root()), (std::vector<TextCell>{{3, 1}, {18, 1}, {3, 2}}));
    EXPECT_EQ(screen.ObjectAt(root(), 2, 1), phone);
    // "[Phone: ____]" is 13 wide and ends at column 14. The gap covers 15 and 16, and the next
    // input begins at 17, which makes 18 its tab stop.
    EXPECT_EQ(screen.ObjectAt(root(), 14, 1), phone);
    EXPECT_EQ(screen.ObjectAt(root(), 15, 1), nullptr);
    EXPECT_EQ(screen.ObjectAt(root(), 17, 1), code);

    code->SetEditable(false);
    // An input that cannot be edited is still drawn but is no longer a stop, so Tab goes from the
    // phone field to the button.
    EXPECT_EQ(screen.TabOrder(root()), (std::vector<TextCell>{{3, 1}, {3, 2}}));
    // The new screen holds nothing but the mask and adds one header row, so the form's header
    // moves to row 1.
    Mask(Screen(Layer("Top"), "CommonWindowUI"));
    EXPECT_EQ(screen.Render(root())[1], Line("PhoneUI (covered)")) << "behind a mask nothing of it is reached";
    EXPECT_TRUE(screen.TabOrder(root()).empty());
}

TEST_F(TextScreenTest, ATooSmallGridSaysSoOnItsMiddleRow) {
    // The message has 39 characters: it fills 39 columns exactly, gets one space at 40 and is cut
    // after 20. One dimension below the least is enough to trigger it.
    struct Case {
        int cols, rows;
        const char* middle;
    } cases[] = {
        {39, 12, "terminal too small: need at least 40x12"},
        {40, 11, "terminal too small: need at least 40x12 "},
        {20, 5, "terminal too small: "},
    };
    BuildBarAndDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.middle);
        const TextScreen screen(c.cols, c.rows);
        EXPECT_TRUE(screen.tooSmall());
        const auto picture = screen.Render(root(), {"band"});
        ASSERT_EQ(static_cast<int>(picture.size()), c.rows);
        for (int row = 0; row < c.rows; ++row) {
            // The message stands on row rows / 2, rounded down: 6 of 12, 5 of 11, 2 of 5. The
            // other rows are blank, so the band line passed in is not drawn either.
            EXPECT_EQ(picture[row], row == c.rows / 2 ? c.middle : std::string(c.cols, ' ')) << row;
        }
    }
    // A grid without rows gives an empty picture, with no middle row to write on.
    EXPECT_TRUE(TextScreen(0, 0).Render(root()).empty());
}

TEST(TextScreenLayout, TheBandTakesWhatItsLinesNeedWhileTheUiAreaKeepsItsLeast) {
    struct Case {
        int cols, needed, uiCols;
    } cases[] = {{80, 34, 45}, {80, 20, 47}, {60, 34, 25}, {40, 34, 23}, {120, 34, 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " needing " + std::to_string(c.needed));
        // The first option is the width the band's lines need; the empty braces leave the next two
        // at their defaults.
        const TextScreen screen(c.cols, 24, {c.needed, {}, {}});
        EXPECT_EQ(screen.uiCols(), c.uiCols);
        // The list, the separator and the band together make up the full width, hence the 1.
        EXPECT_EQ(screen.bandCols(), c.cols - c.uiCols - 1);
    }
}

TEST(TextScreenLayout, TheBandTakesTwoFifthsOfTheColumns) {
    struct Case {
        int cols, rows, uiCols, bandCols;
    } cases[] = {{80, 24, 47, 32}, {40, 12, 23, 16}, {60, 12, 35, 24}, {120, 40, 71, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        const TextScreen screen(c.cols, c.rows);
        EXPECT_EQ(screen.uiCols(), c.uiCols);
        EXPECT_EQ(screen.bandCols(), c.bandCols);
        // The separator stands at column uiCols, so the band starts one further on.
        EXPECT_EQ(screen.bandCol(), c.uiCols + 1);
    }
}

}  // namespace
