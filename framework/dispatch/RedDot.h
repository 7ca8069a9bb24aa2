#pragma once
// Red dots: a tree of badge nodes. A node is on while it or any node below it
// is on; every change is announced to the listeners of the node's id, and the
// ids that are on are saved under "RedDotDispatcher_beforeRedDotRecords" so
// that badges survive a restart.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/core/Singleton.h"
#include "framework/dispatch/ListenerTables.h"

namespace ZendricCore {

class RedDotNode : public std::enable_shared_from_this<RedDotNode> {
public:
    RedDotNode(uint32_t id, bool isOn) : id_(id), isOn_(isOn) {}

    uint32_t id() const { return id_; }
    bool isOn() const { return isOn_; }
    std::shared_ptr<RedDotNode> parent() const { return parent_.lock(); }
    // Null until the first child is attached.
    const std::vector<std::shared_ptr<RedDotNode>>* children() const { return children_.get(); }

    // Attaches this node below the parent (not taken out of a former parent's children).
    void SetParent(const std::shared_ptr<RedDotNode>& parent);
    void SetOn(bool on);
    static bool HasOnDescendant(const RedDotNode& node);

private:
    friend class RedDotDispatcher;
    uint32_t id_;
    bool isOn_;
    std::weak_ptr<RedDotNode> parent_;
    std::unique_ptr<std::vector<std::shared_ptr<RedDotNode>>> children_;
};

class RedDotDispatcher : public Singleton<RedDotDispatcher> {
public:
    using Callback = Action<const RedDotNode&>;
    static constexpr const char* RecordsKey = "RedDotDispatcher_beforeRedDotRecords";

    RedDotDispatcher();

    void LoadRecords();
    void SaveRecords();
    // The node of the id; a missing one is made off, without parent.
    std::shared_ptr<RedDotNode> GetNode(uint32_t id);
    bool HasNode(uint32_t id) const { return nodes_.count(id) > 0; }

    void AddListener(uint32_t id, Callback cb) { listeners_.Add(0, id, std::move(cb)); }
    void RemoveListener(uint32_t id, const Callback& cb) { listeners_.Remove(0, id, cb); }
    bool HasListener(uint32_t id, const Callback& cb) const { return listeners_.Has(0, id, cb); }

    void Dispatch(const RedDotNode& node);
    void Dispatch(uint32_t id);

    // Empties the listeners only; nodes and records stay.
    void Clear() { listeners_.Clear(); }
    void Dispose() override;

    const std::vector<uint32_t>& beforeRedDotRecords() const { return records_; }

private:
    std::vector<uint32_t> records_;
    std::unordered_map<uint32_t, std::shared_ptr<RedDotNode>> nodes_;
    std::vector<uint32_t> order_;  // ids in the order the nodes were added
    ListenerTables<uint32_t, Callback, 1> listeners_;
};

}  // namespace ZendricCore
