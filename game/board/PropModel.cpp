/*
 * Serves prop counts straight from the local save data, holding no copy, so a read sees the table
 * as it is now. AddCount goes through GetCount and SetCount, which keeps the clamping and the
 * saving of a change in one place. InitDefaultCounts writes the table itself when the preferences
 * message arrives. The button positions are held in memory here and are not saved.
 */
#include "game/board/PropModel.h"

#include <algorithm>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/defs/CtrlMsg.h"

namespace ProjectApp {

namespace {

KVLocalDataCtrl* LocalDataFor(const char* action) {
    // Used by the writers, which name the dropped action in the log; GetCount does its own lookup
    // and stays silent.
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!data)
        ZendricCore::LogUtil::LogErrorFormat("[{0}]no local save data: {1} dropped", PropModel::TAG, action);
    return data;
}

}  // namespace

void PropModel::AddListener() {
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::PreferencesReady,
                                                        {this, &PropModel::OnPreferencesReady});
}

void PropModel::RemoveListener() {
    if (!ZendricCore::CtrlDispatcher::HasInstance()) return;
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::PreferencesReady,
                                                           {this, &PropModel::OnPreferencesReady});
}

void PropModel::OnPreferencesReady(const ZendricCore::Payload&) {
    InitDefaultCounts();
}

int PropModel::GetCount(PropType type) const {
    KVLocalDataCtrl* data = KVLocalDataCtrl::Instance();
    if (!data) return 0;
    const KVLocalDataCtrl::PropCounts& counts = data->PropCountDict();
    const auto it = counts.find(std::string(PropTypes::NameOf(type)));
    return it == counts.end() ? 0 : std::max(0, it->second);
}

bool PropModel::HasProp(PropType type) const {
    return GetCount(type) > 0;
}

void PropModel::AddCount(PropType type, int delta) {
    // The sum is clamped at both ends: 1 with a delta of -3 stores 0, and a stored -2 with a delta
    // of 1 stores 1, since it reads as 0.
    SetCount(type, GetCount(type) + delta);
}

void PropModel::SetCount(PropType type, int value) {
    KVLocalDataCtrl* data = LocalDataFor("prop count");
    if (!data) return;
    data->PropCountDict()[std::string(PropTypes::NameOf(type))] = std::max(0, value);
    data->SavePropCountDict();
}

void PropModel::SetButtonPosition(PropType type, const engine::Vec3& position) {
    buttonPositions_[type] = position;
}

engine::Vec3 PropModel::GetButtonPosition(PropType type) const {
    const auto it = buttonPositions_.find(type);
    return it == buttonPositions_.end() ? engine::Vec3{} : it->second;
}

void PropModel::InitDefaultCounts() {
    KVLocalDataCtrl* data = LocalDataFor("default prop counts");
    if (!data) return;
    KVLocalDataCtrl::PropCounts& counts = data->PropCountDict();
    bool added = false;
    // try_emplace leaves an existing entry alone, even one at 0, so a prop that was used up is not
    // refilled here.
    for (PropType type : PropTypes::All)
        added |= counts.try_emplace(std::string(PropTypes::NameOf(type)), DefaultCount).second;
    if (added) data->SavePropCountDict();
}

}  // namespace ProjectApp
