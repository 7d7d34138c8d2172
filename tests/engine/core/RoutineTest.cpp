/*
 * Pins down how coroutines started on a component run, wait and end. Host offers small routines
 * that leave a trace in steps, resumedAt or the journal; a test starts them, advances the world
 * frame by frame and checks the trace. Starting runs a routine at once up to its first wait, and
 * after that it moves on during World::Frame, between the updates and the late updates. Many
 * expected numbers therefore count one step for the start plus one for each frame.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/RoutineScheduler.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

struct Host : Component {
    std::vector<uint64_t> resumedAt;  // frames at which a step ran
    int steps = 0;
    bool flag = true;

    // Notes the frame number before and after the wait, so the difference between the two entries
    // is the number of frames waited.
    Routine Seconds(double seconds) {
        resumedAt.push_back(world().time().frameCount);
        co_await WaitForSeconds(seconds);
        resumedAt.push_back(world().time().frameCount);
    }
    // Adds one step at the start and one per resume, so count waits give count + 1 steps. With 0
    // it never waits and ends inside StartRoutine.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_await NextFrame{};
        }
        ++steps;
    }
    Routine WhileFlag() {
        // The predicate reads flag through this each time it is asked, so a test can release the
        // routine by changing the field from outside.
        co_await WaitWhile([this] { return flag; });
        resumedAt.push_back(world().time().frameCount);
    }
    Routine UntilFlagDown() {
        co_await WaitUntil([this] { return !flag; });
        resumedAt.push_back(world().time().frameCount);
    }
    int asked = 0;  // times UntilWoken's predicate was asked
    Routine UntilWoken() {
        co_await WaitUntilWoken([this] {
            ++asked;
            return !flag;
        });
        resumedAt.push_back(world().time().frameCount);
    }
    // Writes its number into the journal every frame.
    Routine Numbered(int number) {
        // The wait comes first, so starting the routine writes nothing and each later frame adds
        // one line.
        for (;;) {
            co_await NextFrame{};
            Journal().push_back(std::to_string(number));
        }
    }
    Routine Child() {
        Journal().push_back("child.begin");
        co_await NextFrame{};
        Journal().push_back("child.end");
    }
    Routine Parent() {
        Journal().push_back("parent.begin");
        // The parent stays suspended here until the child has ended, over as many frames as the
        // child takes.
        co_await Child();
        Journal().push_back("parent.end");
    }
    // Counts up `freed` when the routine's frame goes, with its locals.
    struct Guard {
        int* freed;
        // Runs both when the routine finishes and when its suspended frame is destroyed, so the
        // count shows the release however the routine ended.
        ~Guard() { ++*freed; }
    };
    Routine Guarded(int* freed, int frames, bool stopSelf) {
        const Guard guard{freed};
        for (int i = 0; i < frames; ++i) {
            // i is 0 at the start, 1 after the first frame and 2 after the second, so the routine
            // stops itself in the second frame. That is the same frame in which a run with frames
            // set to 2 finishes.
            if (stopSelf && i == 2) StopAllRoutines();
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        ++steps;
        StopAllRoutines();
        // The stop does not cut off the running step; it goes on to this wait and must not be
        // resumed from it, so the second increment is not reached.
        co_await NextFrame{};
        ++steps;
    }
};

struct RoutineTest : ::testing::Test {
    void SetUp() override {
        Journal().clear();
        // The host is created anew in each test's own world, so its frame numbers and counters
        // start from zero.
        host = world.CreateObject("host")->AddComponent<Host>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    World world;
    Host* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, StartingRunsUpToTheFirstWait) {
    host->StartRoutine(host->Frames(3));
    EXPECT_EQ(host->steps, 1);
    Frames(1);
    EXPECT_EQ(host->steps, 2);
}

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    struct Case {
        double seconds;
        uint64_t framesLater;
    };
    // At 60 frames per second: 0.5 s is exactly 30 frames; n <= 0 still waits one frame.
    for (const Case c : {Case{0.5, 30}, Case{0.1, 6}, Case{0.11, 7}, Case{0.0, 1}, Case{-1.0, 1}}) {
        host->resumedAt.clear();
        host->StartRoutine(host->Seconds(c.seconds));
        // Longer than the longest wait of 30 frames, so the routine of one case has ended before
        // the next case clears the list.
        Frames(40);
        ASSERT_EQ(host->resumedAt.size(), 2u) << c.seconds;
        // At 60 frames per second 0.11 s is 6.6 frames, and the first frame at or past that is the
        // seventh; 0.1 s falls on the sixth.
        EXPECT_EQ(host->resumedAt[1] - host->resumedAt[0], c.framesLater) << c.seconds;
    }
}

TEST_F(RoutineTest, RoutinesResumeAfterUpdatesAndBeforeLateUpdates) {
    struct Ordered : Recorder {
        Routine Loop() {
            for (;;) {
                co_await NextFrame{};
                Journal().push_back("routine");
            }
        }
    };
    auto* ordered = world.CreateObject("o")->AddComponent<Ordered>();
    ordered->label = "o";
    ordered->StartRoutine(ordered->Loop());
    Frames(1);
    // The first frame also holds the component's start, so it is dropped and an ordinary frame is
    // compared.
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Journal(), (Strings{"o.fixed", "o.update", "routine", "o.late"}));
}

TEST_F(RoutineTest, WaitWhileAndWaitUntilCheckOncePerFrameFromTheNextFrame) {
    host->StartRoutine(host->WhileFlag());
    host->StartRoutine(host->UntilFlagDown());
    Frames(3);
    EXPECT_TRUE(host->resumedAt.empty());
    host->flag = false;
    Frames(1);
    // Three frames pass with the flag up. It drops before the fourth, so both routines resume in
    // frame 4 although one waits while and the other waits until.
    EXPECT_EQ(host->resumedAt, (std::vector<uint64_t>{4, 4}));
}

TEST_F(RoutineTest, AWaitUntilWokenAsksItsPredicateOnlyOnceWokenAndThenOncePerFrame) {
    struct Waker : Component {
        Host* host = nullptr;
        bool wake = false;
        void Update() override {
            if (wake) host->WakeRoutines();
            // Cleared after a single use, so one request from the test causes one wake.
            wake = false;
        }
    };
    // The waker updates before the routines resume: a wake in the frame's updates counts in
    // that frame, as WaitUntil would have seen the change then.
    auto* waker = world.CreateObject("waker")->AddComponent<Waker>();
    waker->host = host;
    host->StartRoutine(host->UntilWoken());
    host->flag = false;  // true now, but nobody said so
    Frames(3);
    // The predicate would already give true, yet without a wake it is not even called, which sets
    // this wait apart from WaitUntil.
    EXPECT_EQ(host->asked, 0);
    EXPECT_TRUE(host->resumedAt.empty());
    waker->wake = true;
    Frames(1);
    EXPECT_EQ(host->asked, 1);
    EXPECT_EQ(host->resumedAt, (std::vector<uint64_t>{4}));

    // Woken while still false: asked every frame from then on, with no further wake.
    host->flag = true;
    host->StartRoutine(host->UntilWoken());
    host->WakeRoutines();
    Frames(2);
    // One call from the first part plus one in each of these two frames makes 3; the frame after
    // that makes 4 and resumes the routine in frame 7.
    EXPECT_EQ(host->asked, 3);
    host->flag = false;
    Frames(1);
    EXPECT_EQ(host->asked, 4);
    EXPECT_EQ(host->resumedAt, (std::vector<uint64_t>{4, 7}));
}

TEST_F(RoutineTest, RoutinesKeepTheirStartOrderWhileManyAroundThemEnd) {
    // Enough endings that ended entries are dropped from the list several times over.
    std::vector<RoutineHandle> handles;
    // Started in number order, which is the order their journal lines must keep while others end
    // around them.
    for (int i = 0; i < 40; ++i) handles.push_back(host->StartRoutine(host->Numbered(i)));
    Strings expected;
    for (int round = 0; round < 4; ++round) {
        // Round r visits the numbers that leave remainder r when divided by 4 and spares those
        // ending in 9. After four rounds every number has been visited once, and 9, 19, 29 and 39
        // are left.
        for (int i = round; i < 40; i += 4)
            if (i % 10 != 9) host->StopRoutine(handles[size_t(i)]);
        // Started after the stops of this round, so it may take over a freed entry, yet it must
        // still resume after all the older routines.
        handles.push_back(host->StartRoutine(host->Numbered(100 + round)));
        Journal().clear();
        Frames(1);
        // Rebuilt from the rule: numbers ending in 9, then those whose round is still to come, in
        // their old order, followed by the routines added so far. After round 0 it begins 1, 2, 3,
        // 5 and ends with 100.
        expected.clear();
        for (int i = 0; i < 40; ++i)
            if (i % 10 == 9 || i % 4 > round) expected.push_back(std::to_string(i));
        for (int r = 0; r <= round; ++r) expected.push_back(std::to_string(100 + r));
        EXPECT_EQ(Journal(), expected) << round;
    }
    for (size_t i = 0; i < 40; ++i) EXPECT_EQ(handles[i].Running(), i % 10 == 9) << i;
    // Four spared routines and the four added one per round.
    EXPECT_EQ(world.routines().count(), 4u + 4u);
    EXPECT_EQ(host->StartRoutine(host->Frames(1)).Running(), true);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host->StartRoutine(host->Parent());
    // Both lines are there before any frame has run, so awaiting a child starts it at once inside
    // the parent's step.
    EXPECT_EQ(Journal(), (Strings{"parent.begin", "child.begin"}));
    Frames(1);
    // The child's end and the parent's next step fall in the same frame; returning from a nested
    // routine costs no extra frame.
    EXPECT_EQ(Journal(), (Strings{"parent.begin", "child.begin", "child.end", "parent.end"}));
}

TEST_F(RoutineTest, StopOneStopAllAndCopiesRunSideBySide) {
    RoutineHandle one = host->StartRoutine(host->Frames(10));
    RoutineHandle two = host->StartRoutine(host->Frames(10));
    EXPECT_EQ(host->steps, 2);
    host->StopRoutine(one);
    EXPECT_FALSE(one.Running());
    EXPECT_TRUE(two.Running());
    Frames(1);
    // Two first steps plus one resume of the second routine; the stopped one adds nothing.
    EXPECT_EQ(host->steps, 3);
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(host->steps, 3);
    EXPECT_FALSE(two.Running());
}

TEST_F(RoutineTest, ARoutineMayStopItselfMidStep) {
    host->StartRoutine(host->StopsItself());
    Frames(2);
    // The step before the stop counted once, and two further frames did not bring the routine
    // back.
    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesAndStartingOnAnInactiveObjectDoesNothing) {
    RoutineHandle running = host->StartRoutine(host->Frames(10));
    host->gameObject().SetActive(false);
    EXPECT_FALSE(running.Running());
    host->gameObject().SetActive(true);
    Frames(2);
    // Switching the object on again does not revive the routine: steps stays at the one from the
    // start.
    EXPECT_EQ(host->steps, 1);

    host->gameObject().SetActive(false);
    // The returned handle tests false. The unchanged count below shows that the body did not run
    // even up to its first wait.
    EXPECT_FALSE(host->StartRoutine(host->Frames(3)));
    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    host->StartRoutine(host->Frames(10));
    world.Destroy(&host->gameObject());
    Frames(1);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, AnEndedRoutinesHandleNamesNoLaterRoutineAndStopAllStopsOnlyItsOwners) {
    Host* other = world.CreateObject("other")->AddComponent<Host>();
    // Has no wait, so it is over before StartRoutine returns and its handle is stale from the
    // beginning.
    RoutineHandle ended = host->StartRoutine(host->Frames(0));
    EXPECT_FALSE(ended.Running());
    Frames(1);  // its entry is free for the next routine
    RoutineHandle later = host->StartRoutine(host->Frames(10));
    RoutineHandle others = other->StartRoutine(other->Frames(10));
    EXPECT_NE(later, ended);
    EXPECT_FALSE(ended.Running());
    // Stopping through a stale handle must do nothing, even where the later routine has taken over
    // the same entry.
    host->StopRoutine(ended);
    EXPECT_TRUE(later.Running());
    host->StopAllRoutines();
    EXPECT_FALSE(later.Running());
    EXPECT_TRUE(others.Running());
    Frames(2);
    // One step at the start plus two frames: the other host's routine was not touched by
    // StopAllRoutines on the first.
    EXPECT_EQ(other->steps, 3);
}

TEST_F(RoutineTest, ARoutineOfAComponentDestroyedAloneEndsAndItsObjectsOtherRoutinesGoOn) {
    Host* second = host->gameObject().AddComponent<Host>();
    host->StartRoutine(host->Frames(10));
    RoutineHandle kept = second->StartRoutine(second->Frames(10));
    // Destroys the component alone; the object and its second Host live on.
    world.Destroy(host);
    Frames(2);  // the component is freed at the end of the first frame
    EXPECT_EQ(world.routines().count(), 1u);
    EXPECT_TRUE(kept.Running());
    EXPECT_EQ(second->steps, 3);
}

TEST_F(RoutineTest, AnEndedRoutinesFrameIsFreedByTheEndOfTheFrameItEndedIn) {
    // However it ends, with other routines running on beside it.
    enum class End { Finishes, StoppedByHandle, StoppedWithItsOwner, StopsItself, OwnerDestroyed };
    for (End end : {End::Finishes, End::StoppedByHandle, End::StoppedWithItsOwner, End::StopsItself,
                    End::OwnerDestroyed}) {
        SCOPED_TRACE(int(end));
        // A new owner for each way of ending, since one pass destroys its owner, while the host's
        // own routines pile up beside it.
        Host* owner = world.CreateObject("owner")->AddComponent<Host>();
        int freed = 0;
        // Two waits for the run that should finish and ten for the rest, so that those are still
        // waiting when their own ending arrives. The counter is a local of this pass and must
        // outlive the routine that points at it.
        const RoutineHandle routine = owner->StartRoutine(owner->Guarded(&freed, end == End::Finishes ? 2 : 10,
                                                                         end == End::StopsItself));
        host->StartRoutine(host->Frames(100));
        Frames(1);
        // After one frame the routine is at its second wait in all five cases, so its locals must
        // still exist.
        EXPECT_EQ(freed, 0);
        if (end == End::StoppedByHandle) owner->StopRoutine(routine);
        if (end == End::StoppedWithItsOwner) owner->StopAllRoutines();
        if (end == End::OwnerDestroyed) world.Destroy(&owner->gameObject());
        Frames(1);  // finishes, or stops itself, in this frame's resume
        // Exactly 1 also shows that the locals were not destroyed twice.
        EXPECT_EQ(freed, 1);
        EXPECT_FALSE(routine.Running());
    }
}
