/*
 * Expands the name lists of game/defs into four constant tables and feeds such tables to
 * ModuleMgr. In each table one list item supplies both the registered name and the class that is
 * built, so a module is added by extending its list and including its header here. The tables are
 * filled in at compile time and are handed out as spans by the Game functions; the Register
 * functions accept any span of entries and walk it from front to back. Models, controllers and
 * screen controllers are built during that walk, while screens are passed on as a name and a
 * function to build them later.
 */
#include "game/shell/ModuleRegister.h"

#include <array>

#include "framework/module/ModuleMgr.h"
#include "game/board/PropModel.h"
#include "game/board/screens/DailyTaskModel.h"
#include "game/board/screens/DailyTaskUICtrl.h"
#include "game/board/screens/EncourageUI.h"
#include "game/board/screens/EncourageUICtrl.h"
#include "game/board/screens/GameSettingUI.h"
#include "game/board/screens/GameSettingUICtrl.h"
#include "game/board/screens/GuideUI.h"
#include "game/board/screens/GuideUICtrl.h"
#include "game/board/screens/InterstitialUI.h"
#include "game/board/screens/InterstitialUICtrl.h"
#include "game/board/screens/PropWindowUI.h"
#include "game/board/screens/PropWindowUICtrl.h"
#include "game/board/screens/RateUI.h"
#include "game/board/screens/RateUICtrl.h"
#include "game/board/screens/RevivalUI.h"
#include "game/board/screens/RevivalUICtrl.h"
#include "game/board/screens/TutorialUI.h"
#include "game/board/screens/TutorialUICtrl.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/data/player/NetTimerCtrl.h"
#include "game/data/player/NetTimerModel.h"
#include "game/data/player/OfflineTimeCtrl.h"
#include "game/defs/CtrlNames.h"
#include "game/defs/ModelNames.h"
#include "game/defs/UICtrlNames.h"
#include "game/defs/UINames.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/character/CharacterBalanceUI.h"
#include "game/features/cashout/character/CharacterBalanceUICtrl.h"
#include "game/features/cashout/character/CharacterDescUI.h"
#include "game/features/cashout/character/CharacterDescUICtrl.h"
#include "game/features/cashout/character/CharacterGameIDUI.h"
#include "game/features/cashout/character/CharacterGameIDUICtrl.h"
#include "game/features/cashout/character/CharacterInfoUI.h"
#include "game/features/cashout/character/CharacterInfoUICtrl.h"
#include "game/features/cashout/character/CharacterRewardUI.h"
#include "game/features/cashout/character/CharacterRewardUICtrl.h"
#include "game/features/cashout/character/CharactorRedeemUI.h"
#include "game/features/cashout/character/CharactorRedeemUICtrl.h"
#include "game/features/cashout/maincard/MainCardPrivacyUI.h"
#include "game/features/cashout/maincard/MainCardPrivacyUICtrl.h"
#include "game/features/cashout/maincard/MainCardRedeemModel.h"
#include "game/features/cashout/maincard/MainCardRedeemUI.h"
#include "game/features/cashout/maincard/MainCardRedeemUICtrl.h"
#include "game/features/cashout/maincard/MainCardnputEmailUI.h"
#include "game/features/cashout/maincard/MainCardnputEmailUICtrl.h"
#include "game/features/cashout/gpcard/GPCardCongratulationModel.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUI.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUISkin.h"
#include "game/features/cashout/gpcard/GPCardCongratulationUICtrl.h"
#include "game/features/cashout/gpcard/GPCardExchangeModel.h"
#include "game/features/cashout/gpcard/GPCardExchangeUI.h"
#include "game/features/cashout/gpcard/GPCardExchangeUISkin.h"
#include "game/features/cashout/gpcard/GPCardExchangeUICtrl.h"
#include "game/features/cashout/paypal/PaypalBalanceUI.h"
#include "game/features/cashout/paypal/PaypalBalanceUICtrl.h"
#include "game/features/cashout/paypal/PaypalCongratulationsUI.h"
#include "game/features/cashout/paypal/PaypalCongratulationsUICtrl.h"
#include "game/features/cashout/paypal/PaypalDescUI.h"
#include "game/features/cashout/paypal/PaypalDescUICtrl.h"
#include "game/features/cashout/paypal/PaypalInfoUI.h"
#include "game/features/cashout/paypal/PaypalInfoUICtrl.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUI.h"
#include "game/features/cashout/paypal/PaypalInputGameIDUICtrl.h"
#include "game/features/cashout/paypal/PaypalRedeemUI.h"
#include "game/features/cashout/paypal/PaypalRedeemUICtrl.h"
#include "game/features/cashout/phone/CountryListDialogUI.h"
#include "game/features/cashout/phone/CountryListDialogUICtrl.h"
#include "game/features/cashout/phone/GetVerifyCodeUI.h"
#include "game/features/cashout/phone/GetVerifyCodeUICtrl.h"
#include "game/features/cashout/phone/VerifyCodeUI.h"
#include "game/features/cashout/phone/VerifyCodeUICtrl.h"
#include "game/features/cashout/specialcoin/PPRedeemUI.h"
#include "game/features/cashout/specialcoin/PPRedeemUICtrl.h"
#include "game/features/cashout/trial/PayPalTrialFriendsModel.h"
#include "game/features/cashout/trial/PayPalTrialFriendsUI.h"
#include "game/features/cashout/trial/PayPalTrialFriendsUICtrl.h"
#include "game/features/cashout/trial/PayPalTrialModel.h"
#include "game/features/cashout/trial/PayPalTrialUI.h"
#include "game/features/cashout/trial/PayPalTrialUICtrl.h"
#include "game/features/engagement/seasonal/ChristmasActivityUI.h"
#include "game/features/engagement/seasonal/ChristmasActivityUICtrl.h"
#include "game/features/engagement/seasonal/ChristmasRewardUI.h"
#include "game/features/engagement/seasonal/ChristmasRewardUICtrl.h"
#include "game/features/engagement/seasonal/ItemInfoUI.h"
#include "game/features/engagement/seasonal/ItemInfoUICtrl.h"
#include "game/features/engagement/tasks/TaskAchievementConfigModel.h"
#include "game/features/engagement/tasks/TaskAchievementCtrl.h"
#include "game/features/engagement/tasks/TaskAchievenmentUI.h"
#include "game/features/engagement/tasks/TaskAchievenmentUISkin.h"
#include "game/features/engagement/tasks/TaskAchievenmentUICtrl.h"
#include "game/net/ChannelMsg_CommonCtrl.h"
#include "game/features/engagement/activity/ActivityModel.h"
#include "game/features/engagement/activity/ActivityUI.h"
#include "game/features/engagement/activity/ActivityUISkin.h"
#include "game/features/engagement/activity/ActivityUICtrl.h"
#include "game/features/engagement/broadcast/BroadcastModel.h"
#include "game/features/engagement/broadcast/BroadcastUI.h"
#include "game/features/engagement/broadcast/BroadcastUISkin.h"
#include "game/features/engagement/broadcast/BroadcastUICtrl.h"
#include "game/features/engagement/wakeup/WakeUpRuleUI.h"
#include "game/features/engagement/wakeup/WakeUpRuleUISkin.h"
#include "game/features/engagement/wakeup/WakeUpRuleUICtrl.h"
#include "game/features/engagement/wakeup/WakeUpUI.h"
#include "game/features/engagement/wakeup/WakeUpUISkin.h"
#include "game/features/engagement/wakeup/WakeUpUICtrl.h"
#include "game/features/engagement/signin/SignInModel.h"
#include "game/features/engagement/signin/SignInUI.h"
#include "game/features/engagement/signin/SignInUICtrl.h"
#include "game/features/engagement/raffle/LotteryRankUI.h"
#include "game/features/engagement/raffle/LotteryRankUISkin.h"
#include "game/features/engagement/raffle/LotteryRankUICtrl.h"
#include "game/features/engagement/raffle/RaffleCtrl.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleRewardPopUI.h"
#include "game/features/engagement/raffle/RaffleRewardPopUISkin.h"
#include "game/features/engagement/raffle/RaffleRewardPopUICtrl.h"
#include "game/features/engagement/raffle/RaffleRulesUI.h"
#include "game/features/engagement/raffle/RaffleRulesUISkin.h"
#include "game/features/engagement/raffle/RaffleRulesUICtrl.h"
#include "game/features/engagement/raffle/RaffleUI.h"
#include "game/features/engagement/raffle/RaffleUISkin.h"
#include "game/features/engagement/raffle/RaffleUICtrl.h"
#include "game/features/engagement/raffle/TicketBannerUI.h"
#include "game/features/engagement/raffle/TicketBannerUICtrl.h"
#include "game/net/CommonInitCtrl.h"
#include "game/net/HeartBeatCtrl.h"
#include "game/net/InfoCtrl.h"
#include "game/net/InfoModel.h"
#include "game/net/LanguageCtrl.h"
#include "game/net/LoginCtrl.h"
#include "game/net/LoginModel.h"
#include "game/net/ModuleControlCtrl.h"
#include "game/net/NetworkErrorCtrl.h"
#include "game/net/NetworkErrorModel.h"
#include "game/net/PreferencesDataReadyCtrl.h"
#include "game/net/ReconnectCtrl.h"
#include "game/net/StatisticCtrl.h"
#include "game/net/UserSessionCtrl.h"
#include "game/net/WeakNetworkCtrl.h"
#include "game/net/screens/LoginUI.h"
#include "game/net/screens/LoginUISkin.h"
#include "game/net/screens/LoginUICtrl.h"
#include "game/net/screens/NetworkErrorUI.h"
#include "game/net/screens/NetworkErrorUICtrl.h"
#include "game/net/screens/ReconnectUI.h"
#include "game/net/screens/ReconnectUICtrl.h"
#include "game/shell/screens/GameLoadingUI.h"
#include "game/shell/screens/GameLoadingUICtrl.h"
#include "game/shell/screens/LoadingUI.h"
#include "game/shell/screens/LoadingUISkin.h"
#include "game/shell/screens/LoadingUICtrl.h"
#include "game/shell/screens/UpdataUI.h"
#include "game/shell/screens/UpdataUICtrl.h"
#include "game/shell/screens/WaterMaskUI.h"
#include "game/shell/screens/WaterMaskUICtrl.h"
#include "game/shell/tools/KvToolsUI.h"
#include "game/shell/tools/KvToolsUICtrl.h"
#include "game/ui/bars/TitleBarModel.h"
#include "game/ui/bars/TitleBarUI.h"
#include "game/ui/bars/TitleBarUICtrl.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/bars/TopBarUICtrl.h"
#include "game/ui/rewards/CommonCongratulationUI.h"
#include "game/ui/rewards/CommonCongratulationUISkin.h"
#include "game/ui/rewards/CommonCongratulationUICtrl.h"
#include "game/ui/rewards/CongratulationRewardUI.h"
#include "game/ui/rewards/CongratulationRewardUICtrl.h"
#include "game/ui/rewards/FlightItemUI.h"
#include "game/ui/rewards/FlightItemUICtrl.h"
#include "game/ui/rewards/PassLevelRewardUI.h"
#include "game/ui/rewards/PassLevelRewardUICtrl.h"
#include "game/ui/rewards/RewardTrasitionByIPoneUI.h"
#include "game/ui/rewards/RewardTrasitionByIPoneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionCloneUI.h"
#include "game/ui/rewards/RewardTrasitionCloneUICtrl.h"
#include "game/ui/rewards/RewardTrasitionUI.h"
#include "game/ui/rewards/RewardTrasitionUICtrl.h"
#include "game/ui/windows/CommonMaskUI.h"
#include "game/ui/windows/CommonMaskUICtrl.h"
#include "game/ui/windows/CommonWindowUI.h"
#include "game/ui/windows/CommonWindowUICtrl.h"
#include "game/ui/windows/ConsumeCoinUI.h"
#include "game/ui/windows/ConsumeCoinUICtrl.h"
#include "game/ui/windows/TipsUI.h"
#include "game/ui/windows/TipsUISkin.h"
#include "game/ui/windows/TipsUICtrl.h"
#include "platform/AdtCtrl.h"
#include "platform/KVAdCtrl.h"

namespace ProjectApp::ModuleRegister {

using namespace ZendricCore;

namespace {

using ZendricPlugin::AdtCtrl;
using ZendricPlugin::KVAdCtrl;

// The class a registered screen type is made as: the screen itself, or its
// skin where the screen is written against plain toolkit members and only the
// skin knows its package binding (such a screen cannot be made on its own).
template <typename Screen>
struct MadeAs {
    using type = Screen;
};
// Redirects one screen to its skin by specialising MadeAs. The skin's name is pasted together from
// the screen's, so QX_SKIN_(TipsUI) makes MadeAs<TipsUI>::type equal to TipsUISkin; a skin class
// must therefore be called exactly the screen's name plus "Skin", and its header must be included
// above. A screen without such a line falls back to the general template and is made as itself.
#define QX_SKIN_(screen)             \
    template <>                      \
    struct MadeAs<screen> {          \
        using type = screen##Skin;   \
    };
// These lines must stay above the screen table. The table uses MadeAs<cls>::type for every screen
// in its list, and C++ does not allow a template to be specialised after it has already been
// instantiated for the same type. A screen that gains a skin needs a line here as well as the
// skin's header; the name lists stay as they are, because the skin is registered under the
// screen's name.
QX_SKIN_(TipsUI)
QX_SKIN_(LoadingUI)
QX_SKIN_(LoginUI)
QX_SKIN_(CommonCongratulationUI)
QX_SKIN_(GPCardExchangeUI)
QX_SKIN_(GPCardCongratulationUI)
QX_SKIN_(RaffleUI)
QX_SKIN_(RaffleRulesUI)
QX_SKIN_(RaffleRewardPopUI)
QX_SKIN_(LotteryRankUI)
QX_SKIN_(TaskAchievenmentUI)
QX_SKIN_(ActivityUI)
QX_SKIN_(BroadcastUI)
QX_SKIN_(WakeUpUI)
QX_SKIN_(WakeUpRuleUI)
#undef QX_SKIN_

#define QX_MODEL_ENTRY_(cls, text) ModelEntry{ModelNames::cls, &Make<BaseModel, cls>},
#define QX_UI_ENTRY_(cls, text) UIEntry{UINames::cls, &Make<BaseUI, MadeAs<cls>::type>},
#define QX_CTRL_ENTRY_(cls, text) CtrlEntry{CtrlNames::cls, &Make<BaseCtrl, cls>},
#define QX_UI_CTRL_ENTRY_(cls, text) UICtrlEntry{UICtrlNames::cls, &Make<BaseUICtrl, cls>},

constexpr std::array<ModelEntry, ModelNames::count> kModels{QX_MODEL_NAMES(QX_MODEL_ENTRY_)};
// The list macro applies the entry macro to each of its items. For TipsUI that gives
// UIEntry{UINames::TipsUI, &Make<BaseUI, TipsUISkin>}: the name is the screen's, the class is the
// skin's. The array length comes from UINames::count, so it has to agree with the list: more items
// than the count do not compile, while fewer would leave trailing entries whose name and make are
// both null. The entry type is spelled out in each item because std::array's nested braces could
// not otherwise be left out.
constexpr std::array<UIEntry, UINames::count> kUIs{QX_UI_NAMES(QX_UI_ENTRY_)};
// The same token serves as a constant in CtrlNames and as a class name, so list items have to be
// plain, unqualified class names that can be seen from this namespace. The using declarations for
// AdtCtrl and KVAdCtrl above make those two ZendricPlugin classes reachable in that way. A class
// from yet another namespace would need a declaration of its own.
constexpr std::array<CtrlEntry, CtrlNames::count> kCtrls{QX_CTRL_NAMES(QX_CTRL_ENTRY_)};
// Taking the address of Make<BaseUICtrl, cls> instantiates it, so each listed class must be
// complete here, constructible without arguments and convertible to its base through shared_ptr. A
// class that breaks one of these conditions stops the build instead of failing at start-up.
constexpr std::array<UICtrlEntry, UICtrlNames::count> kUICtrls{QX_UI_CTRL_NAMES(QX_UI_CTRL_ENTRY_)};

#undef QX_MODEL_ENTRY_
#undef QX_UI_ENTRY_
#undef QX_CTRL_ENTRY_
#undef QX_UI_CTRL_ENTRY_

}  // namespace

// Builds and registers the models one after another. An empty span registers nothing. Calling this
// again with the same table builds new instances, so a pointer to a model taken from an earlier
// run does not refer to the one registered now.
void RegisterModels(std::span<const ModelEntry> models) {
    ModuleMgr& modules = ModuleMgr::Instance();
    // The argument is evaluated before the call, so a model's constructor runs while the model is
    // not yet registered by this pass. Entries before it in the table are already registered at
    // that point and entries after it are not, which makes table order matter to a constructor
    // that looks up another model.
    for (const ModelEntry& e : models) modules.RegisterModel(e.name, e.make());
}

// Registers classes rather than objects: no screen constructor runs here, so unlike in the other
// three functions the order of the table cannot affect construction.
void RegisterUIs(std::span<const UIEntry> uis) {
    ModuleMgr& modules = ModuleMgr::Instance();
    // e.make is passed without call parentheses, as a function pointer. The name is given twice,
    // once as the registry key and once inside the class information, and both come from the same
    // entry so that they cannot differ.
    for (const UIEntry& e : uis) modules.RegisterUI(e.name, UIClassInfo{e.name, e.make});
}

// Works as RegisterModels does, with controllers: each is built and registered before the next one
// is built. Every entry must have a make, since it is called without a null check.
void RegisterCtrls(std::span<const CtrlEntry> ctrls) {
    ModuleMgr& modules = ModuleMgr::Instance();
    for (const CtrlEntry& e : ctrls) modules.RegisterCtrl(e.name, e.make());
}

// Builds the screen controllers at once, although the screens they belong to are registered only
// as classes. A screen controller's constructor therefore runs before this registration has
// produced any screen object.
void RegisterUICtrls(std::span<const UICtrlEntry> uiCtrls) {
    ModuleMgr& modules = ModuleMgr::Instance();
    for (const UICtrlEntry& e : uiCtrls) modules.RegisterUICtrl(e.name, e.make());
}

// The span points into a constant array with static storage, so it stays valid for the whole run
// and may be kept or passed on without copying the entries. The same holds for the three functions
// below.
std::span<const ModelEntry> GameModels() {
    return kModels;
}
// The entries for screens with a skin already carry the skin's make, so a caller has no need to
// know which screens have one.
std::span<const UIEntry> GameUIs() {
    return kUIs;
}
// Only returns the view; the controllers come into being when the span is given to RegisterCtrls.
std::span<const CtrlEntry> GameCtrls() {
    return kCtrls;
}
// Each call returns the same entries in the same order, so registering again after a restart
// repeats the same sequence with new instances.
std::span<const UICtrlEntry> GameUICtrls() {
    return kUICtrls;
}

}  // namespace ProjectApp::ModuleRegister
