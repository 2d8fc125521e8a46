"""Doors, lockers, drawers and the gate. A closing door meets its frame about half a second in."""

import foley as f
from catalogue import group
from dsp import at, drive, mix, room, vary

sound = group("doors", -18)


def wood_impact():
    return mix(f.wood(85, 0.4), f.thump(58, 0.35), (0.015, 0.45 * f.latch()))


def steel_impact():
    return mix(f.metal(75, 1.3), f.thump(48, 0.5), (0.02, 0.5 * f.latch(700)))


def tin_impact():
    return mix(f.metal(150, 0.6), 0.5 * f.rattle(0.25, 480, 8), 0.4 * f.thump(90, 0.15))


def slide(seconds):
    return mix(0.5 * f.scrape(seconds, 190), 0.3 * f.creak(seconds, [30, 70, 45], 260, 8))


@sound("`openSound`, wooden door", takes=2)
def wood_open(take):
    return room(mix(0.6 * f.latch(), (0.14, f.creak(1.2, [18, 70, 260 + 130 * take, vary(200), 330, 45]))))


@sound("`closeSound`, wooden door")
def wood_close():
    return room(mix(0.35 * f.creak(0.5, [260, 150, 50]), (0.48, wood_impact())))


@sound("A wooden door slammed; the impact comes at once")
def wood_slam():
    return room(drive(mix(wood_impact(), 0.6 * f.boom(0.9), (0.05, 0.25 * f.rattle(0.4, 900, 9))), 3), 2, 0.55)


@sound("`lockedSound`, wooden door")
def wood_locked():
    return room(at([0, 0.15, 0.27, 0.5, 0.62], lambda: mix(f.latch(vary(1000)), 0.5 * f.wood(105))), 0.8)


@sound("`openSound`, steel door")
def steel_open():
    return room(mix(0.7 * f.bolt(), (0.3, f.creak(1.4, [25, 110, 190, 150, 240, 60], 230, 70)),
                    (0.3, 0.2 * f.scrape(1.2, 200))), 1.6)


@sound("`closeSound`, steel door")
def steel_close():
    return room(mix(0.35 * f.creak(0.55, [200, 120, 60], 230, 70), (0.5, steel_impact())), 1.6)


@sound("A steel door slammed; the impact comes at once")
def steel_slam():
    return room(drive(mix(steel_impact(), 0.7 * f.boom(1.4)), 3), 2.6, 0.6)


@sound("`lockedSound`, steel door")
def steel_locked():
    return room(at([0, 0.2, 0.48], lambda: mix(f.latch(650), (0.06, 0.5 * f.metal(90, 0.5)))))


@sound("A shoulder against a jammed door")
def jammed():
    return room(mix(0.5 * f.latch(), (0.2, f.knocks([0, 0.55], 75)), (0.25, 0.4 * f.creak(0.7, [15, 45, 20], 300))))


@sound("`DoorLockSuccessSound`: the key goes in and turns")
def unlock():
    return room(mix(0.25 * f.jingle(0.2, 6), (0.12, 0.4 * at([0, 0.04, 0.09, 0.13], f.click)), (0.35, f.bolt())), 0.8)


@sound("An electric lock lets go")
def buzzer():
    return room(mix(0.4 * drive(f.mains(0.6, 0.3), 4), (0.4, f.bolt())))


@sound("Locker opened")
def locker_open():
    return room(mix(f.latch(1300), 0.3 * tin_impact(), (0.1, 0.6 * f.creak(0.5, [300, 620, 480], 900, 50))), 0.7)


@sound("Locker closed")
def locker_close():
    return room(mix(0.3 * f.creak(0.25, [560, 350], 900, 50), (0.22, tin_impact())), 0.7)


@sound("Drawer opened")
def drawer_open():
    return room(mix(slide(0.5), (0.44, 0.5 * f.wood(200)), (0.45, 0.15 * f.jingle(0.2, 5))), 0.6)


@sound("Drawer closed")
def drawer_close():
    return room(mix(slide(0.35), (0.32, f.wood(140))), 0.6)


@sound("The iron gate swings open")
def gate_open():
    hinge = f.creak(2.8, [30, 240, 520, 470, 690, 380, 60], 520, 90)
    return room(mix(f.bolt(), (0.1, 0.5 * f.jingle(0.8, 22, 1100)), (0.5, hinge), (0.6, 0.25 * f.scrape(2.4, 160))),
                1.8)


@sound("The iron gate shuts (at 0.9 s) and locks itself")
def gate_close():
    clang = mix(steel_impact(), f.metal(210, 2.2), 0.5 * f.jingle(0.9, 22, 1100))
    return room(mix(0.6 * f.creak(1, [620, 480, 200], 520, 90), (0.9, clang), (2, f.bolt())), 2)


@sound("A chained gate shaken")
def gate_locked():
    return room(at([0, 0.3, 0.55], lambda: mix(f.jingle(0.4, 12, 1000), 0.6 * f.metal(170))))


@sound("Passing through the portal door")
def portal():
    return room(mix(room(f.metal(140, 1.2), 1.2, 1)[::-1][-40000:], f.swoosh(1.2, 80, 1500), (0.9, f.boom(1.8))), 2)
