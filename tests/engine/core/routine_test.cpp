/*
 * Checks when routines begin, wait, end and fail. Most tests run Probe::Steps, which notes step1
 * at once, step2 and step2b after half a second and step3 a frame later, so the notes show how far
 * it came. Half a second is 30 frames here.
 */
#include "engine/core/probe_test.hpp"

namespace nw {

class Routines : public ProbeTest {
protected:
    Routines() { load("A: {Probe: }"); }
    Probe& probe() { return on<Probe>("A"); }
};

TEST_F(Routines, RunAtOnceAndWaitInScaledTimeEvenWhenDisabled) {
    probe().call("Steps");
    probe().set_enabled(false);
    EXPECT_EQ(heard(), "A.step1");
    frames(29);
    set_time_scale(0);
    // One frame is still missing, and 100 frames at time scale 0 do not supply it.
    frames(100);
    EXPECT_EQ(heard(), "");
    set_time_scale(1);
    frames(1);
    EXPECT_EQ(heard(), "A.step2 A.step2b");
    frames(1);
    EXPECT_EQ(heard(), "A.step3");
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::vector<std::function<void(Probe&)>> endings{
        [](Probe& self) { self.object().hide(); },
        [](Probe& self) { self.object().destroy_now(); },
        [](Probe& self) { self.destroy(); },
        [](Probe& self) { self.stop_routines("Steps"); },
    };
    for (const auto& ending : endings) {
        // Some endings destroy A, so each round needs a new one.
        load("A: {Probe: }");
        Probe::plans["A.step2"] = ending;
        probe().start(probe().Steps());
        wait(1);
        EXPECT_EQ(heard(), "A.step1 A.step2 A.step2b");
    }
}

TEST_F(Routines, SeveralOfOneNameRunSideBySideAndAFaultEndsOnlyOne) {
    Probe::plans["A.step2"] = [](Probe& self) {
        // Only the first routine to get here finds number at 0 and fails on the empty target, so
        // one step2b and one step3 are missing.
        if (self.number++ == 0) self.target->show();
    };
    probe().call("Steps");
    probe().call("Steps");
    wait(1);
    EXPECT_EQ(heard(), "A.step1 A.step1 A.step2 A.step2 A.step2b A.step3");
    EXPECT_TRUE(logged("A: Probe.Steps: missing reference"));
}

TEST_F(Routines, OneCanWaitForAnother) {
    // The probe is a parameter, because a coroutine keeps its parameters but not the captures of
    // its lambda.
    const auto outer = [](Probe* probe) -> Routine {
        co_await probe->Steps();
        probe->note("after");
        co_await end_of_frame();
        probe->note("end");
    };
    probe().start(outer(&probe()));
    frames(31);
    EXPECT_EQ(heard(), "A.step1 A.step2 A.step2b A.step3 A.after A.end");
}

TEST_F(Routines, DelayedCallsKeepTheirRateAndOutlastHiding) {
    probe().call_every("Poke", 0, 0.025F);
    object("A").hide();
    wait(1.01F);
    // Calls fall due at 0, 0.025 and so on up to 1 s, which makes 41. The period is no whole
    // number of frames, so the remainder has to be carried over.
    EXPECT_EQ(Probe::notes.size(), 41U);
    probe().cancel_calls("Poke");
    probe().call_after("Poke", 0.5F);
    heard();
    wait(2);
    EXPECT_EQ(heard(), "A.poke");
    EXPECT_THROW(probe().call_after("Unknown", 1), Fault);
}

}  // namespace nw
