/*
 * Carries a badge's state change up its parent chain and restores saved badges. SetOn changes one
 * node, tells its listeners through RedDotDispatcher, then repeats on the parent; turning off
 * halts at a node that still has something on below it. The dispatcher keeps the nodes by id, with
 * order_ recording their creation order for saving.
 */
#include "framework/dispatch/RedDot.h"

#include <algorithm>

#include "framework/core/AppRunFlags.h"
#include "framework/util/engineutil/PrefsUtil.h"

namespace ZendricCore {

// ---- RedDotNode ----

void RedDotNode::SetParent(const std::shared_ptr<RedDotNode>& parent) {
    parent_ = parent;
    if (!parent) return;
    if (!parent->children_) parent->children_ = std::make_unique<std::vector<std::shared_ptr<RedDotNode>>>();
    auto& list = *parent->children_;
    auto self = shared_from_this();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

bool RedDotNode::HasOnDescendant(const RedDotNode& node) {
    if (!node.children_) return false;
    for (const auto& child : *node.children_) {
        // An off child is still searched, since SetParent passes no state upwards and an on node
        // can therefore sit below an off one. The tree must hold no cycle, or this would not end.
        if (child->isOn_ || HasOnDescendant(*child)) return true;
    }
    return false;
}

void RedDotNode::SetOn(bool on) {
    if (on == isOn_) return;
    if (!on) {
        // A node stays on while anything below it is on.
        if (HasOnDescendant(*this)) return;
    }
    // Set before the parent is asked, because its HasOnDescendant reads this flag: with two
    // children on, turning off the first leaves the parent on, and turning off the second lets it
    // go off.
    isOn_ = on;
    auto keep = weak_from_this().lock();  // listeners may drop their handles
    RedDotDispatcher::Instance().Dispatch(*this);
    if (auto p = parent_.lock()) {
        p->SetOn(on);
    } else {
        RedDotDispatcher::Instance().SaveRecords();
    }
}

// ---- RedDotDispatcher ----

RedDotDispatcher::RedDotDispatcher() {
    if (!AppRunFlags::IsAppQuitting) LoadRecords();
}

void RedDotDispatcher::LoadRecords() {
    if (!PrefsUtil::HasKey(RecordsKey)) return;
    // A stored value that cannot be read leaves no node on.
    auto records = PrefsUtil::ReadObject<std::vector<uint32_t>>(RecordsKey);
    records_ = records ? std::move(*records) : std::vector<uint32_t>{};
    for (uint32_t id : records_) {
        // The flag only: no listener runs and no parent is linked.
        if (auto it = nodes_.find(id); it != nodes_.end()) {
            it->second->isOn_ = true;
        } else {
            nodes_.emplace(id, std::make_shared<RedDotNode>(id, true));
            order_.push_back(id);
        }
    }
}

void RedDotDispatcher::SaveRecords() {
    records_.clear();
    // order_ gives a stable sequence, which the unordered map does not; every id in it has a node,
    // so the lookup inserts nothing.
    for (uint32_t id : order_) {
        if (nodes_[id]->isOn()) records_.push_back(id);
    }
    PrefsUtil::WriteObject(RecordsKey, records_);
}

std::shared_ptr<RedDotNode> RedDotDispatcher::GetNode(uint32_t id) {
    auto it = nodes_.find(id);
    if (it != nodes_.end()) return it->second;
    auto node = std::make_shared<RedDotNode>(id, false);
    nodes_.emplace(id, node);
    order_.push_back(id);
    return node;
}

void RedDotDispatcher::Dispatch(const RedDotNode& node) {
    listeners_.Dispatch(node.id(), "RedDotDispatcher", [&node](const Callback& cb) { cb(node); });
}

void RedDotDispatcher::Dispatch(uint32_t id) {
    // An id without a node is ignored; unlike GetNode, this makes none.
    if (auto it = nodes_.find(id); it != nodes_.end()) Dispatch(*it->second);
}

void RedDotDispatcher::Dispose() {
    Singleton<RedDotDispatcher>::Dispose();
    records_.clear();
    nodes_.clear();
    order_.clear();
    listeners_.Clear();
}

}  // namespace ZendricCore
