#pragma once
// The titles of the two tabs of the tasks and achievements screen, in tab order.

#include <cstddef>

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_TASK_TAB_TITLES(NAME) \
    NAME(DailyTask, "DAILY TASK") \
    NAME(Achievement, "ACHIEVEMENT")
// clang-format on

struct TaskTabTitles {
    QX_NAME_TABLE(QX_TASK_TAB_TITLES)
    static_assert(NamesAreUnique(names), "tab titles must not repeat");
};

}  // namespace ProjectApp
