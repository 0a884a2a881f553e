/*
 * Checks when coroutines started on a component run, wait and end, by letting them push numbers
 * into a vector and comparing it after a counted number of frames. The fixture builds one node
 * with a probe, and the static coroutines serve as the routines under test. Frames advance only
 * through Step, so each expectation depends on the exact number of steps before it.
 */
#include <gmock/gmock.h>

#include "engine/faults.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "support/stage_fixture.h"

using ::testing::ElementsAre;

namespace {

class RoutineTest : public StageTest {
protected:
    void SetUp() override {
        RegisterComponent<Probe>("Probe");
        Probe::Journal().clear();
        node = Build("- {name: a, Probe: {label: a}}")[0];
        probe = node->Get<Probe>();
        // The first frame passes before the journal is cleared, so start-up entries don't reach
        // the tests.
        Step();
        journal.clear();
    }

    // Holds the vector by reference across its waits, so the vector has to outlive the routine.
    // With frames = 3 it pushes 0 when started, 1 and 2 in the next two frames, and finishes in
    // the third.
    static Routine Count(std::vector<int>& ticks, int frames) {
        for (int i = 0; i < frames; ++i) {
            ticks.push_back(i);
            co_await NextFrame();
        }
    }

    static Routine Nested(std::vector<int>& ticks) {
        co_await Count(ticks, 2);
        ticks.push_back(100);
        co_await WaitSeconds(0.5f);
        ticks.push_back(200);
    }

    static Routine Throws() {
        // Waiting first makes the exception come out of a later frame instead of out of
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }

    std::vector<std::string>& journal = Probe::Journal();
    SceneNode* node = nullptr;
    Probe* probe = nullptr;
};

TEST_F(RoutineTest, ARoutineRunsToItsFirstWaitAndThenOnceAFrame) {
    std::vector<int> ticks;
    probe->StartRoutine(Count(ticks, 3));
    EXPECT_THAT(ticks, ElementsAre(0));
    Step();
    EXPECT_THAT(ticks, ElementsAre(0, 1));
    Step(5);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2));
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(RoutineTest, AwaitedRoutinesAndTimedWaitsGoOnInTheirCaller) {
    std::vector<int> ticks;
    probe->StartRoutine(Nested(ticks));
    Step(2);
    // Count(ticks, 2) finishes in the second frame, and its caller goes on in that same frame to
    // push 100.
    EXPECT_THAT(ticks, ElementsAre(0, 1, 100));
    Step(29);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 100)) << "half a second is thirty frames";
    Step();
    EXPECT_THAT(ticks, ElementsAre(0, 1, 100, 200));
}

TEST_F(RoutineTest, RoutinesEndWhenTheirNodeIsHiddenOrDestroyed) {
    std::vector<int> ticks;
    probe->StartRoutine(Count(ticks, 10));
    node->SetActive(false);
    Step();
    node->SetActive(true);
    Step(3);
    // Showing the node again doesn't resume the routine: only the 0 from its start is there.
    EXPECT_THAT(ticks, ElementsAre(0));
    probe->StartRoutine(Count(ticks, 10));
    node->Destroy();
    Step(3);
    EXPECT_THAT(ticks, ElementsAre(0, 0, 1)) << "a destroyed node lives to the end of its frame";
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(RoutineTest, AnExceptionInARoutineIsAFault) {
    // Drops faults left from before, so that the last Take holds this one alone.
    Faults::Take();
    probe->StartRoutine(Throws());
    Step(2);
    EXPECT_THAT(Faults::Take(), ElementsAre("routine broke"));
}

}  // namespace
