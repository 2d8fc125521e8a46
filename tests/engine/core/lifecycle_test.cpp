/*
 * Pins down the order in which components get their handlers, and what holds when a handler
 * creates, destroys or fails. Scenes are filled with probes that note what they get, and most
 * tests compare the whole string from heard(), so that an extra call fails them as much as a
 * missing one. Probe::plans puts a test's own code into a chosen handler. The later tests turn to
 * references, messages, lookups, copies and the handedness of space.
 */
#include "engine/core/probe_test.hpp"

namespace nw {

using Lifecycle = ProbeTest;

TEST_F(Lifecycle, HandlersRunInSceneOrderOnceTheWholeSceneExists) {
    // The plan has to be set before load, which already runs on_create. A comes before B, yet sees
    // B's number: fields are filled in for the whole scene before the first handler.
    Probe::plans["A.create"] = [](Probe&) { EXPECT_EQ(component_on<Probe>("B")->number, 7); };
    load("{A: {LifeProbe: }, Late: {active: false, LifeProbe: }, B: {LifeProbe: {number: 7}}}");
    EXPECT_EQ(heard(), "A.create A.enable B.create B.enable");
    world().step(kFixedStep);
    EXPECT_EQ(heard(), "A.start B.start A.fixed B.fixed A.update B.update A.late B.late");

    object("Late").show();
    on<Probe>("B").set_enabled(false);
    // An object that starts hidden gets create and enable only when it is first shown, and its
    // start in the next frame.
    short_frame();
    EXPECT_EQ(heard(), "Late.create Late.enable B.disable Late.start A.update Late.update A.late Late.late");
}

TEST_F(Lifecycle, LongFramesAreClampedAndAPausedGameOnlyUpdates) {
    load("A: {LifeProbe: }");
    world().step(5);
    // A frame of 5 s runs no more than five fixed steps.
    EXPECT_EQ(std::ranges::count(Probe::notes, "A.fixed"), 5);
    heard();
    set_time_scale(0);
    world().step(0.1F);
    EXPECT_EQ(heard(), "A.update A.late");
    EXPECT_EQ(delta_time(), 0);
}

TEST_F(Lifecycle, HandlersMayMakeAndDestroyObjects) {
    load("{A: {LifeProbe: }, B: {LifeProbe: }, C: {LifeProbe: }}");
    short_frame();
    heard();
    Probe::plans["A.update"] = [](Probe& self) {
        spawn("New").add<LifeProbe>();
        require("B").destroy_now();
        require("C").destroy();
        self.object().destroy_now();
        self.number = 1;  // Its memory is still there.
    };
    short_frame();
    // destroy_now takes effect within the handler, so B never gets its update. destroy waits for
    // the end of the frame, so C still gets update and late. New starts in the frame that made it
    // but gets no update yet.
    EXPECT_EQ(heard(),
              "A.update New.create New.enable B.disable B.destroy A.disable A.destroy C.update New.start C.late "
              "New.late C.disable C.destroy");
    EXPECT_FALSE(find("C"));
}

TEST_F(Lifecycle, LastHandlersMayDestroyTheirOwnAncestors) {
    load("Parent: {LifeProbe: , children: {A: {LifeProbe: }, B: {LifeProbe: }}}");
    heard();
    // Parent is destroyed while A is already on its way out, and its destruction reaches A again.
    // Each object must still get destroy exactly once.
    Probe::plans["A.disable"] = [](Probe&) { require("Parent").destroy_now(); };
    object("A").destroy_now();
    short_frame();
    EXPECT_FALSE(find("Parent"));
    for (const char* note : {"A.destroy", "B.destroy", "Parent.destroy"})
        EXPECT_EQ(std::ranges::count(Probe::notes, note), 1) << note;
}

TEST_F(Lifecycle, AFaultIsLoggedAndTheNextHandlerRuns) {
    load("{A: {LifeProbe: }, B: {LifeProbe: }}");
    Probe::plans["A.start"] = [](Probe& self) { self.target->hide(); };
    // The list is empty, so index 3 is a fault. Both notes still appear, because note writes
    // before it runs the plan.
    Probe::plans["A.update"] = [](Probe& self) { self.partners[3]->Poke(); };
    heard();
    short_frame();
    EXPECT_EQ(heard(), "A.start B.start A.update B.update A.late B.late");
    EXPECT_TRUE(logged("A: LifeProbe.on_start: missing reference"));
    EXPECT_TRUE(logged("A: LifeProbe.on_update: index 3"));
}

TEST_F(Lifecycle, AHeldComponentOutlivesItsSceneAndAKeptObjectStays) {
    load("{A: {Probe: {number: 42, target: B}}, B: , Kept: }");
    const Held<Probe> held = &on<Probe>("A");
    const Ref<Probe> plain = &on<Probe>("A");
    object("Kept").keep_across_scenes();
    load("");
    frames(2);
    // A Held tests false once its object is gone, but keeps the memory, so plain fields can still
    // be read. Reaching the object through it throws, as does any use of the plain Ref.
    EXPECT_FALSE(held);
    EXPECT_EQ(held->number, 42);
    EXPECT_THROW(held->object(), Fault);
    EXPECT_THROW(held->target->show(), Fault);
    EXPECT_THROW(plain->Poke(), Fault);
    EXPECT_TRUE(find("Kept"));
}

TEST_F(Lifecycle, MessagesReachEveryReceiverEvenOneThatDestroysItself) {
    load("Parent: {Probe: , children: {A: {Probe: , Probe second: }}}");
    object("A").send("Add", 2);
    for (const Ref<Probe>& probe : object("A").get_all<Probe>()) EXPECT_EQ(probe->number, 2);

    Probe::plans["A.poke"] = [](Probe& self) { self.object().destroy_now(); };
    object("A").send_upwards("Poke");
    // A has two probes. The first destroys their object, so the second gets no poke, but the
    // message still climbs to Parent.
    EXPECT_EQ(heard(), "A.poke Parent.poke");

    object("Parent").send("Nothing", {}, Receiver::Optional);
    EXPECT_FALSE(logged("no receiver"));
    object("Parent").send("Nothing");
    EXPECT_TRUE(logged("'Nothing' has no receiver"));
}

TEST_F(Lifecycle, FindingSeesShownObjectsOnly) {
    load("{One: {children: {Camera: {tag: Eye}}}, Two: {children: {Camera: {tag: Eye}}}}");
    // Of two objects with the same name, the first in scene order is found. A path has to match
    // whole names, so a mere ending such as wo/Camera finds nothing.
    EXPECT_EQ(find("Camera")->path(), "One/Camera");
    EXPECT_EQ(find("Two/Camera")->path(), "Two/Camera");
    EXPECT_FALSE(find("wo/Camera"));
    object("One").hide();
    EXPECT_EQ(find_tagged("Eye")->path(), "Two/Camera");
    object("Two/Camera").set_name("Lens");
    EXPECT_FALSE(find("Camera"));
    EXPECT_TRUE(find("Lens"));
}

TEST_F(Lifecycle, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    load(R"(
        Outsider: {Probe: }
        Source:
          Probe: {number: 3, target: Part, partners: [Part, Outsider], on_poke: "Part:Probe.Add 5"}
          children: {Part: {Probe: }})");
    Probe& copy = *copy_of(object("Source")).get<Probe>();
    copy.on_poke.fire();
    EXPECT_EQ(copy.number, 3);
    EXPECT_EQ(copy.target->path(), "Source(Clone)/Part");
    // The copied event adds 5 to the copy's own Part, from 0 to 5, while the Part of the source
    // stays at 0.
    EXPECT_EQ(copy.partners[0]->number, 5);
    EXPECT_EQ(copy.partners[1]->object().path(), "Outsider");
    EXPECT_EQ(on<Probe>("Source/Part").number, 0);
}

TEST_F(Lifecycle, SpaceIsLeftHanded) {
    load("Parent: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {Child: {position: [0, 0, 1]}}}");
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by the parent to (3, 0, 0).
    EXPECT_LT(glm::distance(object("Child").position(), Vec3(3, 0, 0)), 1e-5);
    EXPECT_LT((from_euler({30, 0, 0}) * kForward).y, 0);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the last case comes back
    // only if the roll is taken as 0.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 5, 270), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(to_euler(from_euler(angles)), angles), 0.05);
    }
    object("Child").set_parent({});
    // Without a parent the local position is the world position, so leaving the parent must not
    // move the child.
    EXPECT_LT(glm::distance(object("Child").local_position(), Vec3(3, 0, 0)), 1e-5);
    object("Child").look_at({3, 0, -9});
    EXPECT_LT(glm::distance(object("Child").forward(), -kForward), 1e-5);
}

}  // namespace nw
