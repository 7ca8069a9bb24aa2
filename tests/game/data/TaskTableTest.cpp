/*
 * Runs task rows against a player record held in memory and checks the progress, finish state,
 * claim state, title and visible rows they give. A test fills the maps and flags of the fixture's
 * record, builds a row by hand or loads a table from JSON text, and passes the record into each
 * call. The rows are asked again after the record changes, so results must follow the record as it
 * stands at the call. Some tests also pin the log line that goes with a fallback.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PlayTableTest.h"
#include "game/data/LanguageVOModel.h"
#include "game/data/TaskRecordSource.h"
#include "game/data/TaskVOModel.h"

using namespace ProjectApp;

namespace {

// A player record held in plain maps.
class FakeRecord : public TaskRecordSource {
public:
    // Counters by task key: life answers for achievements, daily for any other kind.
    std::map<std::string, int> life, daily;
    std::set<std::pair<std::string, std::string>> claimedAchievements, claimedDaily;  // task key, target text
    bool email = false, mobile = false;
    // Makes the two keyed lookups throw, while HasEmail and HasMobile keep answering.
    bool failing = false;

    // A key that is not in the map gives nullopt, not 0, so it is the task code that has to turn
    // "no counter" into a progress of 0.
    std::optional<int> Counter(TaskKind kind, const std::string& taskKey) const override {
        if (failing) throw std::runtime_error("record unreadable");
        const auto& map = kind == TaskKind::Achievement ? life : daily;
        const auto it = map.find(taskKey);
        return it == map.end() ? std::nullopt : std::optional<int>(it->second);
    }
    bool HasClaim(TaskKind kind, const std::string& taskKey, const std::string& valueText) const override {
        if (failing) throw std::runtime_error("record unreadable");
        const auto& claims = kind == TaskKind::Achievement ? claimedAchievements : claimedDaily;
        // Both halves of the pair must match exactly, and the target is compared as text, so a
        // claim for "3" says nothing about "20".
        return claims.contains({taskKey, valueText});
    }
    bool HasEmail() const override { return email; }
    bool HasMobile() const override { return mobile; }
};

TaskVO Task(int type, const std::string& key, int value) {
    TaskVO task;
    task.type = type;
    task.taskKey = key;
    task.value = value;
    return task;
}

class TaskTableTest : public qxtest::PlayTableTest {
protected:
    FakeRecord record;
};

TEST_F(TaskTableTest, ProgressComesFromTheKindsMapOrTheAccount) {
    record.daily = {{"Watch_N_videos", 4}};
    record.life = {{"Watch_N_videos", 40}};
    struct Case {
        const char* what;
        TaskVO task;
        bool email, mobile;
        int progress;
        bool finished;
    };
    // Type 2 reads life and types 1 and 7 read daily, hence 40 or 4 for the same key. The finished
    // column fits progress >= target: 4 of 5 is open, 4 of 4 is done, and an absent key counts as
    // 0, which already meets the targets 0 and -1. The two account rows set the opposite flag in
    // their failing case, so mixing up e-mail and phone would show.
    const Case cases[] = {
        {"daily counter", Task(1, "Watch_N_videos", 5), false, false, 4, false},
        {"achievement counter", Task(2, "Watch_N_videos", 40), false, false, 40, true},
        {"any type but 2 is daily", Task(7, "Watch_N_videos", 4), false, false, 4, true},
        {"absent key", Task(1, "Have_N_share", 1), false, false, 0, false},
        {"absent key, target 0", Task(1, "Have_N_share", 0), false, false, 0, true},
        {"absent key, target below 0", Task(2, "Have_N_share", -1), false, false, 0, true},
        {"account with e-mail", Task(2, "Landing_account", 1), true, false, 1, true},
        {"account without e-mail", Task(2, "Landing_account", 1), false, true, 0, false},
        {"phone bound", Task(2, "Binding_phone", 1), false, true, 1, true},
        {"no phone", Task(2, "Binding_phone", 1), true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one record, so both flags are set anew for each row; a true left from the
        // row before would change the account results.
        record.email = c.email;
        record.mobile = c.mobile;
        EXPECT_EQ(c.task.GetRecord(record), c.progress);
        EXPECT_EQ(c.task.IsFinish(record), c.finished);
        EXPECT_EQ(c.task.IsFinishInt(record), c.finished ? 1 : 0);
    }
}

TEST_F(TaskTableTest, UnreadableRecordMeansNoProgressAndNoClaim) {
    record.failing = true;
    // The exception must stay inside GetRecord and IsClaim, which answer 0 and false. The log line
    // carries the task key and the text of the exception.
    const TaskVO task = Task(1, "Watch_N_videos", 5);
    EXPECT_EQ(task.GetRecord(record), 0);
    EXPECT_FALSE(task.IsClaim(record));
    EXPECT_TRUE(log.Contains("[TaskVO]GetRecord Watch_N_videos failed: record unreadable"));
}

TEST_F(TaskTableTest, ClaimIsKeyedByTheTargetsDecimalText) {
    // The same key is claimed in both sets with different targets, so a lookup in the wrong set
    // fails in both directions.
    record.claimedDaily = {{"Have_N_share", "3"}};
    record.claimedAchievements = {{"Have_N_share", "20"}};
    EXPECT_TRUE(Task(1, "Have_N_share", 3).IsClaim(record));
    EXPECT_FALSE(Task(1, "Have_N_share", 20).IsClaim(record));  // claimed as an achievement only
    EXPECT_TRUE(Task(2, "Have_N_share", 20).IsClaim(record));
    EXPECT_FALSE(Task(2, "Have_N_share", 3).IsClaim(record));
    EXPECT_TRUE(Task(2, "Have_N_share", 20).isAchieve());
    EXPECT_FALSE(Task(1, "Have_N_share", 20).isAchieve());
}

TEST_F(TaskTableTest, NameIsTheEnglishTitleWithTheTarget) {
    ASSERT_TRUE(LoadLocal<LanguageVOModel>(R"({"Language":[
        {"id":1,"key":"Watch_N_videos","en":"Watch {0} videos","fr":"Regarder {0} vidéos"}]})"));
    // The {0} in the title is replaced by the target, here 5, and the French text is ignored.
    EXPECT_EQ(Task(1, "Watch_N_videos", 5).GetName(), "Watch 5 videos");
    EXPECT_TRUE(log.Contains("[TaskVO]GetName: Watch_N_videos"));
    // Without a title row the key stands in.
    EXPECT_EQ(Task(1, "Have_N_share", 2).GetName(), "Have_N_share");
    EXPECT_TRUE(log.Contains(
        "[Config]GetValueByFieldKey Error: Language Without this key: Have_N_share fieldKey: en"));
}

TEST_F(TaskTableTest, ClaimedChainStepsGiveWayToTheNextStep) {
    // Rows 1 and 2 form a daily chain through joinId 1. Rows 3 and 4 also share a key, but with
    // joinId 0 they are no chain. Row 5 repeats the key and value of row 1 as an achievement, to
    // show that the kinds are kept apart.
    ASSERT_TRUE(LoadClient<TaskVOModel>(R"({"Task":[
        {"id":1,"type":1,"taskKey":"Watch_N_videos","value":10,"joinId":1,"rewardType":1,"reward":100},
        {"id":2,"type":1,"taskKey":"Watch_N_videos","value":50,"joinId":1,"rewardType":1,"reward":200},
        {"id":3,"type":1,"taskKey":"Have_N_share","value":1,"joinId":0,"rewardType":1,"reward":50},
        {"id":4,"type":1,"taskKey":"Have_N_share","value":2,"joinId":0,"rewardType":1,"reward":60},
        {"id":5,"type":2,"taskKey":"Watch_N_videos","value":10,"joinId":1,"rewardType":1,"reward":300},
        {"id":6,"type":2,"taskKey":"Binding_phone","value":1,"joinId":0,"rewardType":1,"reward":500}
    ]})"));
    const TaskVOModel& tasks = TaskVOModel::Instance();
    // Asks for the visible rows on each call and reads the record by reference, so claims added
    // between two calls count. The order of the ids is part of the comparison.
    auto ids = [&](TaskKind kind) {
        std::vector<int> out;
        for (const auto& task : tasks.VisibleTasks(kind, record)) out.push_back(task->id);
        return out;
    };
    // Nothing claimed: the first row of each key.
    EXPECT_EQ(ids(TaskKind::Daily), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(TaskKind::Achievement), (std::vector<int>{5, 6}));

    // The claimed step (joinId 1, value 10) hides; the value-50 step shows.
    // A claimed row outside a chain stays shown (as claimed).
    record.claimedDaily = {{"Watch_N_videos", "10"}, {"Have_N_share", "1"}};
    // Row 2 takes the place of row 1, while row 3 keeps its place and row 4 stays hidden although
    // row 3 is claimed.
    EXPECT_EQ(ids(TaskKind::Daily), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(TaskKind::Achievement), (std::vector<int>{5, 6}));  // claims of the other kind do not count

    // Every step of the chain claimed: the key shows nothing.
    record.claimedDaily.insert({"Watch_N_videos", "50"});
    EXPECT_EQ(ids(TaskKind::Daily), (std::vector<int>{3}));

    // Row 2 is claimed and hidden by now, yet the lookup by id still finds it: claims affect the
    // visible list, not the table.
    const auto reward = tasks.GetVO(2);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardType, 1);
    EXPECT_EQ(reward->reward, 200);
}

}  // namespace
