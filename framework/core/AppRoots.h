#pragma once
// The named root objects shared by the framework, and the survive-scene-load helper.

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class AppRoots {
public:
    static constexpr const char* ZendricFrameName = "[ZendricFrame]";
    static constexpr const char* LauncherName = "[Launcher]";
    static constexpr const char* EngineEventSystemName = "[EngineEventSystem]";
    static constexpr const char* ApplicationName = "[Application]";
    static constexpr const char* PlatformOSName = "[PlatformOS]";
    static constexpr const char* ChannelName = "[Channel]";
    static constexpr const char* EngineSingletonName = "[EngineSingleton]";
    static constexpr const char* MonoManagerName = "[MonoManager]";
    static constexpr const char* DispatcherName = "[Dispatcher]";
    static constexpr const char* LoaderName = "[Loader]";
    static constexpr const char* SingletonName = "[Singleton]";
    static constexpr const char* WorldSpaceName = "[WorldSpace]";
    static constexpr const char* CameraName = "[Camera]";
    static constexpr const char* UIName = "[UI]";
    static constexpr const char* UICacheName = "[UICache]";
    static constexpr const char* GamePlayName = "[GamePlay]";
    // The suffix the engine gives to objects made from a template.
    static constexpr const char* CloneSuffix = "(Clone)";

    // Records the object of a root; null forgets it.
    static void Set(std::string_view name, engine::SceneObject* object);
    // The recorded object, or null when none is recorded or it was destroyed.
    static engine::SceneObject* Get(std::string_view name);
    static void Clear();
};

class DontDestroyUtil {
public:
    static void SetDontDestroy(engine::SceneObject* object);
    static void SetDontDestroy(engine::Component* component);
};

}  // namespace ZendricCore
