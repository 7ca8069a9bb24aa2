#pragma once
// Ids of AppDispatcher: application life cycle, start-up progress, connection
// and screen events. Payloads are noted per id (none means an empty payload).

#include "framework/dispatch/IdTable.h"

namespace ZendricCore {

// clang-format off
#define QX_APP_MSG_IDS(NEXT, FIXED) \
    NEXT(AppProcessStart)          /* 1: the main scene's start-up process begins; none */ \
    NEXT(ApplicationQuit)          /* 2: the application quits; none */ \
    NEXT(ApplicationFocusLost)     /* 3: focus lost; bool false */ \
    NEXT(ApplicationPause)         /* 4: the application pauses; bool true */ \
    NEXT(GamePause)                /* 5: the game manager pauses; none */ \
    NEXT(GameResume)               /* 6: the game manager resumes; none */ \
    NEXT(AssetsInitDone)           /* 7: end of the assets-init step; none */ \
    NEXT(PermanentAssetsReady)     /* 8: permanent assets and audio loaded; none */ \
    NEXT(LocalConfigParsed)        /* 9: all local tables parsed; none */ \
    NEXT(ClientConfigParsed)       /* 10: all client tables parsed; none */ \
    NEXT(ConfigParseError)         /* 11: a config table could not be parsed; none */ \
    NEXT(GlobalStartUpEnd)         /* 12: end of the manager list's start-up; none */ \
    NEXT(OpenLoading)              /* 13: open the launch loading screen; none */ \
    NEXT(CloseLoading)             /* 14: close the launch loading screen; none */ \
    NEXT(LaunchProgressText)       /* 15: launch progress text; text */ \
    NEXT(LaunchProgressValue)      /* 16: launch progress; int32 percent */ \
    NEXT(LaunchProgressComplete)   /* 17: launch progress complete; int32 100 */ \
    NEXT(OpenGameLoading)          /* 18: open the game-loading screen; DelayedAction */ \
    NEXT(GameLoadingSignal)        /* 19: game-loading signal; none */ \
    NEXT(CloseGameLoading)         /* 20: close the game-loading screen; none */ \
    NEXT(ShowAlert)                /* 21: alert; text */ \
    NEXT(ShowConfirm)              /* 22: confirm dialog request */ \
    NEXT(ShowToast)                /* 23: toast; text */ \
    NEXT(Reserved24)               /* 24 to 30: unused */ \
    NEXT(Reserved25) \
    NEXT(Reserved26) \
    NEXT(Reserved27) \
    NEXT(Reserved28) \
    NEXT(Reserved29) \
    NEXT(Reserved30) \
    NEXT(NetworkUnavailable)       /* 31: no connection could be started; none */ \
    NEXT(SocketConnecting)         /* 32: the socket starts connecting; none */ \
    NEXT(SocketOpened)             /* 33: the socket opened; none */ \
    NEXT(SocketLost)               /* 34: treated like SocketClosed; none */ \
    NEXT(SocketClosed)             /* 35: an opened socket closed; none */ \
    NEXT(SocketError)              /* 36: the socket reported an error; none */ \
    NEXT(ConnectionLost)           /* 37: treated like SocketClosed; none */ \
    NEXT(ProtoParseError)          /* 38: a received message could not be read during start-up; none */ \
    NEXT(GameSettingsRequest)      /* 39: the game-settings file is requested; none */ \
    NEXT(LoginStatusChanged)       /* 40: the login status changed; the new LoginStatus */ \
    NEXT(UIOpened)                 /* 41: a screen finished opening; the screen */ \
    NEXT(UIClosed)                 /* 42: a screen finished closing; the screen */ \
    NEXT(UIDisplayed)              /* 43: a hidden screen is shown again; the screen */ \
    NEXT(UIHidden)                 /* 44: a screen is hidden; the screen */ \
    NEXT(Reserved45)               /* 45 to 52: unused */ \
    NEXT(Reserved46) \
    NEXT(Reserved47) \
    NEXT(Reserved48) \
    NEXT(Reserved49) \
    NEXT(Reserved50) \
    NEXT(Reserved51) \
    NEXT(Reserved52) \
    NEXT(AppHomeKey)               /* 53: the Home key went down; none */ \
    NEXT(AppEscapeKey)             /* 54: the Escape (Back) key went down; none */ \
    NEXT(SceneReady)               /* 55: a scene switch finished; int32 scene id */ \
    NEXT(TimeScaleChanged)         /* 56: the engine time scale was set; float scale */ \
    NEXT(RaycastEnabledChanged)    /* 57: board camera pointer hits switched; bool */ \
    NEXT(Reserved58)               /* 58: unused */
// clang-format on

struct AppMsg {
    QX_ID_TABLE(AppMsg, 0, QX_APP_MSG_IDS)
};

}  // namespace ZendricCore
