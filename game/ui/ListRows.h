#pragma once
// The rows of one list: one Row per list item, made by the list's factory
// the first time its item is asked for with Get, and owned here. Find looks
// a row up without making one. A factory that makes no row is asked once per
// item; Get answers null for that item from then on.
//
// Drop takes every row's listeners off (Row::RemoveListener) and only then
// drops the rows and the factory, so that no handler of a dropped row stays
// on a button or dispatcher that lives on; the destructor drops too. Before
// MakeWith and after Drop, Get makes nothing and answers null. MakeWith
// drops the rows made so far and makes new ones with the new factory.
//
// Rows are known by their item's address, so an owner whose list makes its
// items anew drops the old rows (Drop or MakeWith) before it asks for rows
// again. Main thread only.

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace engine {
class GuiObject;
}

namespace ProjectApp {

template <typename Row>
requires requires(Row& row) {
    row.RemoveListener();
}
class ListRows {
public:
    using Factory = std::function<std::unique_ptr<Row>(engine::GuiObject* item)>;

    ListRows() = default;
    ~ListRows() { Drop(); }
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    // Drops the rows made so far; the factory makes the rows from now on.
    void MakeWith(Factory factory) {
        Drop();
        factory_ = std::move(factory);
    }

    // The item's row, made on its first call; null when nothing was made.
    Row* Get(engine::GuiObject* item) {
        if (auto found = rows_.find(item); found != rows_.end()) return found->second.get();
        if (!factory_) return nullptr;
        std::unique_ptr<Row> row = factory_(item);
        return rows_.emplace(item, std::move(row)).first->second.get();
    }

    // The item's row when one was made; never makes one.
    Row* Find(engine::GuiObject* item) const {
        const auto found = rows_.find(item);
        return found == rows_.end() ? nullptr : found->second.get();
    }

    // Takes every row's listeners off, then drops the rows and the factory.
    void Drop() {
        // Taken out first: a row's RemoveListener reaching back here finds none.
        std::unordered_map<engine::GuiObject*, std::unique_ptr<Row>> dropped;
        dropped.swap(rows_);
        factory_ = nullptr;
        for (auto& [item, row] : dropped)
            if (row) row->RemoveListener();
    }

private:
    std::unordered_map<engine::GuiObject*, std::unique_ptr<Row>> rows_;
    Factory factory_;
};

}  // namespace ProjectApp
