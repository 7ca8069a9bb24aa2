#pragma once
// Sets the server's gifts switch for a board test: an InfoModel registered
// under its module name with a login reply carrying the switch, and the
// common helper bound to it. The model stays registered for the test.

#include <memory>

#include "framework/module/ModuleMgr.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/InfoModel.h"

namespace boardtest {

inline std::shared_ptr<ProjectApp::InfoModel> SetGiftsSwitch(bool on) {
    auto info = std::make_shared<ProjectApp::InfoModel>();
    ZendricCore::ModuleMgr::Instance().RegisterModel(ProjectApp::InfoModel::kModelName, info);
    info->Init();
    ProjectApp::Protocol::S2C_reg_login_data data;
    data.basic.emplace().gifts_switch = on;
    info->ApplyLogin(data);
    ProjectApp::GameCommonHelper::Instance().Init();
    return info;
}

}  // namespace boardtest
