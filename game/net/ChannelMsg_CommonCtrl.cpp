/*
 * Turns reports from the channel dispatcher into changes of task counts and of the personal
 * section held by the InfoModel. A report passes its payload checks, where it has any, then
 * TakeOnce, and only then touches a record; the four CountedEvent members keep separate times, so
 * a share never hides a video. The two handlers that change the section share one order: build the
 * new section, store it, send it, post the change message. The last two handlers finish a refused
 * send, first at login success and then when the login reply has replaced the section.
 */
#include "game/net/ChannelMsg_CommonCtrl.h"

#include <any>
#include <string>
#include <utility>

#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/net/LoginStatus.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/ChannelMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/net/InfoModel.h"
#include "game/net/PersonalSectionSender.h"
#include "game/net/TaskProgressHelper.h"
#include "game/net/protocol/LoginMessages.h"

namespace ProjectApp {

using ZendricCore::AppDispatcher;
using ZendricCore::AppMsg;
using ZendricCore::ChannelDispatcher;
using ZendricCore::ChannelRawMsg;
using ZendricCore::CtrlDispatcher;
using ZendricCore::FirebaseUserInfo;
using ZendricCore::LoginStatus;
using ZendricCore::LogUtil;
using ZendricCore::Payload;

// The listeners are built once and kept as members, because HasListener and RemoveListener have to
// be given the same callback that was added. An event starts without a time, so its first report
// counts however early it comes.
ChannelMsg_CommonCtrl::ChannelMsg_CommonCtrl()
    : video_{videoTaskKey, std::nullopt},
      share_{shareTaskKey, std::nullopt},
      signIn_{"sign-in", std::nullopt},
      phone_{"verified phone", std::nullopt},
      videoListener_(this, &ChannelMsg_CommonCtrl::OnVideoAdRewarded),
      shareListener_(this, &ChannelMsg_CommonCtrl::OnShareSuccess),
      signInListener_(this, &ChannelMsg_CommonCtrl::OnLoginBindToken),
      phoneListener_(this, &ChannelMsg_CommonCtrl::OnAccountKitMobile),
      loginStatusListener_(this, &ChannelMsg_CommonCtrl::OnLoginStatusChanged),
      infoUpdatedListener_(this, &ChannelMsg_CommonCtrl::OnInfoUpdated) {}

void ChannelMsg_CommonCtrl::OnInit() {
    infoModel_ = ZendricCore::ModuleMgr::Instance().GetModel<InfoModel>(InfoModel::kModelName);
}

void ChannelMsg_CommonCtrl::AddListener() {
    // The channel dispatcher can be null here; its four listeners are then left out while the
    // other two are still added.
    if (ChannelDispatcher* channel = ChannelDispatcher::Instance()) {
        const auto addOnce = [channel](uint32_t id, const ZendricCore::Action<const Payload&>& listener) {
            if (!channel->HasListener(id, listener)) channel->AddListener(id, listener);
        };
        addOnce(ChannelRawMsg::VideoAdRewarded, videoListener_);
        addOnce(ChannelRawMsg::ShareSuccess, shareListener_);
        addOnce(ChannelMsg::LoginBindToken, signInListener_);
        addOnce(ChannelRawMsg::AccountKitMobile, phoneListener_);
    }
    AppDispatcher& app = AppDispatcher::Instance();
    if (!app.HasListener(AppMsg::LoginStatusChanged, loginStatusListener_))
        app.AddListener(AppMsg::LoginStatusChanged, loginStatusListener_);
    CtrlDispatcher& ctrls = CtrlDispatcher::Instance();
    if (!ctrls.HasListener(CtrlMsg::InfoUpdated, infoUpdatedListener_))
        ctrls.AddListener(CtrlMsg::InfoUpdated, infoUpdatedListener_);
}

void ChannelMsg_CommonCtrl::RemoveListener() {
    if (ChannelDispatcher* channel = ChannelDispatcher::Existing()) {
        channel->RemoveListener(ChannelRawMsg::VideoAdRewarded, videoListener_);
        channel->RemoveListener(ChannelRawMsg::ShareSuccess, shareListener_);
        channel->RemoveListener(ChannelMsg::LoginBindToken, signInListener_);
        channel->RemoveListener(ChannelRawMsg::AccountKitMobile, phoneListener_);
    }
    if (AppDispatcher::HasInstance())
        AppDispatcher::Instance().RemoveListener(AppMsg::LoginStatusChanged, loginStatusListener_);
    if (CtrlDispatcher::HasInstance())
        CtrlDispatcher::Instance().RemoveListener(CtrlMsg::InfoUpdated, infoUpdatedListener_);
}

// ---- task counts ----

void ChannelMsg_CommonCtrl::OnVideoAdRewarded(const Payload&) {
    if (TakeOnce(video_)) TaskProgressHelper::Instance().AddTaskProgress(videoTaskKey, 1);
}

// The flag says whether the share went through; the share counts either way.
void ChannelMsg_CommonCtrl::OnShareSuccess(const Payload&) {
    if (TakeOnce(share_)) TaskProgressHelper::Instance().AddTaskProgress(shareTaskKey, 1);
}

bool ChannelMsg_CommonCtrl::TakeOnce(CountedEvent& event) {
    // Without a host there is no clock to tell a repeat by: every report counts.
    const engine::Host* host = engine::Host::TryCurrent();
    const double now = host ? host->realtimeSinceStartup() : 0.0;
    // The window runs from the last applied report, and an ignored one does not move it. With
    // reports at 10.0, 10.6 and 11.2 seconds, the second is dropped (0.6 is below 1.0) and the
    // third counts (1.2 is not), so a stream of repeats cannot block a real event for good.
    if (host && event.lastAppliedAt && now - *event.lastAppliedAt < RepeatWindowSeconds) {
        LogUtil::LogFormat("[{0}]{1}: the same report again, not applied", tag, event.name);
        return false;
    }
    event.lastAppliedAt = now;
    return true;
}

// ---- the personal section ----

void ChannelMsg_CommonCtrl::OnLoginBindToken(const Payload& payload) {
    const FirebaseUserInfo* result = ZendricCore::PayloadAs<FirebaseUserInfo>(payload, tag);
    if (!result) return;
    // The record's names, addresses and tokens are personal: only its outcome is logged.
    LogUtil::LogFormat("登陆绑定的Token   isSuccess:{0} type:{1}", result->isSuccess, result->type);
    // Success is tested before TakeOnce: a failed attempt must not open the repeat window, or a
    // success reported just after it would be lost.
    if (!result->isSuccess || !TakeOnce(signIn_)) return;
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!info) {
        LogUtil::LogErrorFormat("[{0}]OnLoginBindToken: no {1}; the sign-in is not kept", tag, InfoModel::kModelName);
        return;
    }
    std::optional<Protocol::Personal> personal = ZendricCore::JsonObjectConverter::Convert<Protocol::Personal>(*result);
    if (!personal) {
        LogUtil::LogErrorFormat("[{0}]OnLoginBindToken: the sign-in record does not fit the personal section", tag);
        return;
    }
    // The converted record is about to replace the whole section, so the number has to be read
    // from the old section before SetPersonal. With no section yet it becomes empty.
    personal->mobile = info->Personal() ? info->Personal()->mobile : std::string();
    // Stored before the message is posted, so a listener that reads the model finds the new
    // section.
    info->SetPersonal(*personal);
    PersonalSectionSender::Instance().Send(*personal);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PersonalInfoChanged, Payload{});
}

void ChannelMsg_CommonCtrl::OnAccountKitMobile(const Payload& payload) {
    const std::string* mobile = ZendricCore::PayloadAs<std::string>(payload, tag);
    // An empty number is turned away before TakeOnce, so a real one that follows within the second
    // still counts.
    if (!mobile || mobile->empty() || !TakeOnce(phone_)) return;
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!info) {
        LogUtil::LogErrorFormat("[{0}]OnAccountKitMobile: no {1}; the phone number is not kept", tag,
                                InfoModel::kModelName);
        return;
    }
    // Works on a copy of the held section, so the other members are stored and sent unchanged with
    // the new number; without a section it starts from a default one.
    Protocol::Personal personal = info->Personal() ? *info->Personal() : Protocol::Personal{};
    personal.mobile = *mobile;
    info->SetPersonal(personal);
    PersonalSectionSender::Instance().Send(personal);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MobileChanged, Payload{});
}

void ChannelMsg_CommonCtrl::OnLoginStatusChanged(const Payload& payload) {
    const LoginStatus* status = ZendricCore::PayloadAs<LoginStatus>(payload, tag);
    if (!status || *status != LoginStatus::LoginSuccess) return;
    const std::shared_ptr<InfoModel> info = infoModel();
    // SendKept runs even when the model is gone and then gets null for the section; only storing
    // its result needs the model.
    std::optional<Protocol::Personal> personal =
        PersonalSectionSender::Instance().SendKept(info ? info->Personal() : nullptr);
    if (info && personal) info->SetPersonal(std::move(*personal));
}

// The login reply replaced the section with what the server held before the
// kept section reached it.
void ChannelMsg_CommonCtrl::OnInfoUpdated(const Payload& payload) {
    // The pointer form of any_cast gives null instead of throwing, so an InfoUpdated message with
    // another payload is passed over quietly.
    if (!std::any_cast<Protocol::S2C_reg_login>(&payload)) return;
    const std::shared_ptr<InfoModel> info = infoModel();
    if (!info) return;
    std::optional<Protocol::Personal> personal = PersonalSectionSender::Instance().TakeResentOver(info->Personal());
    if (personal) info->SetPersonal(std::move(*personal));
}

}  // namespace ProjectApp
