"""Menus: old switches, wood, coins and a neglected piano."""

import foley as f
from catalogue import group
from dsp import at, mix, room
from instruments import bell, hit, piano, strings, tine
from voice import loudspeaker, mutter

sound = group("ui", -20)


@sound("`Sfx_Click`: any button")
def click():
    return room(mix(f.wood(210, 0.12), 0.5 * f.click(1500), (0.055, 0.35 * f.click(1100))), 0.5, 0.2)


@sound("`Sfx_Click_Start`, `Sfx_Start`: a bolt drawn over a deep piano note")
def start():
    return room(mix(f.bolt(), (0.2, 0.7 * f.boom(1.6)), (0.2, piano(38, 2.5)), (0.2, 0.4 * piano(51, 2.5))), 1.8)


@sound("`Sfx_Click_Cancel`: close, back")
def cancel():
    return room(mix(0.6 * f.wood(190, 0.1), (0.08, f.wood(115, 0.2))), 0.6, 0.2)


@sound("`Sfx_Buy`: purchase, continue")
def buy():
    return room(mix(0.6 * f.jingle(0.3, 9, 2100), (0.22, f.wood(130)), (0.22, 0.5 * bell(74, 1.3))))


@sound("`Sfx_Buy_Unlock`: a character or page unlocked")
def unlock():
    return room(mix(f.bolt(), *[(0.35 + 0.14 * k, 0.4 * tine(note)) for k, note in enumerate((74, 77, 81, 86))]))


@sound("`Sfx_Notice_Error`: not enough coins")
def error():
    return room(at([0, 0.19], lambda: mix(piano(39, 0.7), piano(45, 0.7), f.wood(100))), 0.8)


@sound("`Sfx_Notice_Wrong`: pause and quit panels, refusals")
def notice():
    return room(mix(f.thump(65, 0.5), 0.6 * piano(50, 1.6), 0.4 * piano(56, 1.6), 0.3 * f.click(900)))


@sound("`Sfx_Counting_Coin`: one tick of a counter")
def count_coin():
    return mix(f.metal(1900, 0.16), 0.5 * f.wood(330, 0.06))


@sound("`Sfx_Counting_Heart`")
def count_heart():
    return f.heartbeat()


@sound("`Sfx_Item_Coin`: coins gained, a character picked")
def coin():
    return room(mix(f.jingle(0.35, 7, 1900), 0.5 * f.wood(240, 0.1)), 0.7, 0.2)


@sound("`Sfx_Item_Time`: a clock's escapement")
def time():
    return room(mix(*[(0.25 * k, mix(f.click(1700 - 500 * (k % 2)), f.wood(420, 0.08))) for k in range(4)]), 0.7)


@sound("`Sfx_Item_Etc`; a new objective or hint")
def item():
    return room(mix(0.5 * f.cloth(0.15), (0.05, tine(74)), (0.2, 0.6 * tine(75))))


@sound("`Sfx_Result_Clear_Next`; a checklist line ticked")
def clear():
    return room(mix(0.6 * f.rustle(0.25), (0.12, piano(62, 2)), (0.34, piano(69, 2))))


@sound("`Sfx_Result_Victory`")
def victory():
    return room(mix(*[(0.16 * k, piano(note, 4)) for k, note in enumerate((38, 50, 57, 62, 66, 76))]), 2.5, 0.5)


@sound("`Sfx_GameOver`: a funeral bell")
def game_over():
    return room(mix(bell(50), 0.7 * f.boom(), 0.4 * strings((38, 39, 44), 4, bend=(0, -3))), 2.5, 0.5)


@sound("`Sfx_HeadAttack`")
def head_attack():
    return room(mix(f.flesh(), 0.3 * hit((62, 63, 68), 0.8)))


@sound("`Sfx_Type_Writer`: one key")
def typewriter():
    return mix(0.3 * f.click(1200), (0.02, f.metal(850, 0.08)), (0.02, 0.8 * f.wood(300, 0.08)))


@sound("`Sfx_Talk`: a murmur under a line of dialogue")
def talk():
    return room(loudspeaker(mutter("m@-mo")), 0.6)


@sound("A page or story panel turned")
def page():
    return mix(f.rustle(0.35), 0.5 * f.swoosh(0.3, 600, 2500))
