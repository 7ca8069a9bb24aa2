#pragma once
// An empty manager: it has no state and no behaviour of its own, and is in the
// manager list like any other, so the list's start-up and disposal always
// carry one plain manager that depends on nothing.

#include "framework/core/Singleton.h"

namespace ProjectApp {

class TestMgr : public ZendricCore::BaseMgr<TestMgr> {};

}  // namespace ProjectApp
