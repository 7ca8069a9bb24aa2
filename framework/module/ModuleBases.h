#pragma once
// The bases of every module: BaseCtrl (logic and listeners), BaseUICtrl (a
// controller that owns one screen) and BaseModel (a data holder that can keep
// itself in the key-value store). ModuleMgr drives them through the phases.

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/module/ModuleRefs.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore {

class BaseCtrl {
public:
    virtual ~BaseCtrl() = default;

    const std::string& ctrlName() const { return ctrlName_; }
    void SetCtrlName(std::string name) { ctrlName_ = std::move(name); }
    bool isEnabled() const { return isEnabled_; }
    void SetEnabledFlag(bool enabled) { isEnabled_ = enabled; }
    bool IsConstructed() const { return isConstructed_; }
    void SetIsConstructed(bool v) { isConstructed_ = v; }

    // The phase steps; derived classes override the hooks, never these.
    void Construct();
    virtual void Init();
    virtual void StartUp();
    void ReadData();  // runs whether enabled or not
    virtual void StartGame();
    virtual void Dispose();

protected:
    virtual void BindRefs() { refs.Bind(); }
    virtual void UnbindRefs() { refs.Unbind(); }
    virtual void OnPreInit() {}
    virtual void OnInit() = 0;
    virtual void OnStartUp() {}
    virtual void OnReadData() {}
    virtual void OnStartGame() {}
    virtual void OnDispose() = 0;
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

    ModuleRefs refs;

private:
    std::string ctrlName_;
    bool isEnabled_ = true;
    bool isConstructed_ = false;
};

class BaseUICtrl : public BaseCtrl {
public:
    // The UICtrlMsg ids that open and close this controller's screen; 0 means none.
    virtual uint32_t GetOpenUIMsg() const { return 0; }
    virtual uint32_t GetCloseUIMsg() const { return 0; }
    virtual void OpenUI(const std::any& data) = 0;
    virtual void CloseUI(const std::any& data) = 0;

    // Dispatches the open id with the data when set, else opens directly.
    void Open(const std::any& data = {});
    void Close(const std::any& data = {});

protected:
    void BindRefs() override;
    void UnbindRefs() override;
    // Every screen controller answers its open and close ids (those not 0) on
    // UICtrlDispatcher with OpenUI and CloseUI; a controller that listens to
    // more calls these and adds its own.
    void AddListener() override;
    void RemoveListener() override;
    RedDotDispatcher* redDotDispatcher = nullptr;
};

class BaseModel {
public:
    virtual ~BaseModel() = default;

    const std::string& modelName() const { return modelName_; }
    void SetModelName(std::string name) { modelName_ = std::move(name); }

    void Construct() { OnPreInit(); }
    void Init();
    void StartUp() { OnStartUp(); }
    void ReadData() { OnReadData(); }
    void StartGame() { OnStartGame(); }
    void Dispose();
    void Reset() {
        Dispose();
        Init();
    }

    // "M_" + model name + "_" + the logged-in account uid. The key is kept only once
    // it holds a uid, so a model that asks before login does not keep a key that two
    // accounts on one device would share.
    std::string SaveKey();
    void SetSaveKey(const std::string& suffix) { saveKey_ = modelName_ + "_" + suffix; }
    template <typename T>
    void SaveData(const T& value) {
        PrefsUtil::WriteObject(SaveKey(), value);
    }
    template <typename T>
    std::optional<T> ReadSaveData() {
        return PrefsUtil::ReadObject<T>(SaveKey());
    }
    bool HasSaveData() { return PrefsUtil::HasKey(SaveKey()); }
    void DeleteSaveData() { PrefsUtil::DeleteKey(SaveKey()); }

protected:
    virtual void BindRefs() { refs.Bind(); }
    virtual void UnbindRefs() { refs.Unbind(); }
    virtual void OnPreInit() {}
    virtual void OnInit() = 0;
    virtual void OnReadData() {}
    virtual void OnStartUp() {}
    virtual void OnStartGame() {}
    virtual void OnReset() = 0;
    virtual void OnDispose() = 0;
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}
    virtual void SaveData() {}

    ModuleRefs refs;

private:
    std::string modelName_;
    std::string saveKey_;
};

}  // namespace ZendricCore
