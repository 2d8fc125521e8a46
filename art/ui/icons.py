"""The icons: stencilled in bone white on a grid of 96, chipped, over a soft shadow that keeps them readable."""
from common.noise import seeded, smoothstep

from .canvas import AMBER, BLOOD, BONE, INK, SICK_GREEN, Canvas, blur, roughened

SIDE = 96
COLOURS = {"coin": AMBER, "heart": BLOOD, "battery": SICK_GREEN}

LENS = "8 O40 40 25; 13 M62 62 82 82"
SPEAKER = "M10 36 26 36 48 16 48 80 26 60 10 60Z"
SHEET = "M20 8 58 8 78 28 78 88 20 88Z; -3 M56 8 56 30 78 30"
PADLOCK = "R18 42 60 46 6; -O48 60 7; -6 M48 62 48 76"
CELL = "6 R9 28 70 40 5; R81 39 8 18 2"
EYE = "6 M7 48C28 18 68 18 89 48 68 78 28 78 7 48Z; O48 48 16; -O48 48 6"
SLASH = "-16 M16 14 82 82; 7 M16 14 82 82"

DRAWINGS = {
    "hand": "10 M31 52 28 22 M44 48 43 12 M56 48 58 15 M67 54 72 28; 11 M32 74 13 52; "
    "M26 48 72 50C73 68 68 78 63 89L35 89C27 78 25 64 26 48Z",
    "magnifier": f"{LENS}; 4 A40 40 15 190 260",
    "zoom": f"{LENS}; 6 M29 40 51 40 M40 29 40 51",
    "zoom_out": f"{LENS}; 6 M29 40 51 40",
    "run": "O64 16 9; 14 M55 33 45 54; 8 M54 31 37 30 27 43 M57 35 67 47 81 43; 9 M45 55 61 66 56 86 M44 56 34 70 14 72",
    "pause": "R23 16 18 64 2 R55 16 18 64 2",
    "options": "O48 48 29; 15 M48 15 48 81 M15 48 81 48 M25 25 71 71 M71 25 25 71; -8 O48 48 43; -O48 48 14",
    "shop": "7 M8 16 20 16 32 62 76 62; M22 25 88 25 79 53 29 53Z O37 78 8 O71 78 8",
    "home": "M48 9 91 49 78 49 78 86 18 86 18 49 5 49Z R65 16 10 20; -R39 58 18 30",
    "close": "12 M22 22 74 74 M74 22 22 74",
    "back": "13 M62 16 30 48 62 80",
    "next": "13 M34 16 66 48 34 80",
    "play": "M26 12 84 48 26 84Z",
    "power": "9 A48 52 32 -52 232 M48 10 48 48",
    "share": "O72 20 13 O22 48 13 O72 76 13; 6 M72 20 22 48 72 76",
    "mail": "R8 21 80 56 4; -5 M9 23 48 56 87 23; -3 M9 76 36 47 M87 76 60 47",
    "link": "8 M43 30 54 19C68 5 91 28 77 42L66 53 M53 66 42 77C28 91 5 68 19 54L30 43 M37 59 59 37",
    "apps": " ".join(f"R{x} {y} 20 20 3" for x in (11, 38, 65) for y in (11, 38, 65)),
    "credits": "O36 30 15 M8 82C8 40 64 40 64 82Z O68 34 11 M71 82C71 68 67 58 61 52 78 46 91 60 91 82Z",
    "ad": "R8 16 80 64 4; -M39 35 62 48 39 61Z " + " ".join(f"R{x} {y} 9 8" for x in (13, 74) for y in (22, 37, 51, 66)),
    "gift": "R11 31 74 17 R17 52 62 36; -R43 30 10 60; 6 M48 28C30 0 12 26 48 28 84 26 66 0 48 28",
    "coin": "O48 48 40; -3 O48 48 32; -R42 28 12 40 R28 42 40 12",
    "heart": "M48 86C-18 42 22 -8 48 28 74 -8 114 42 48 86Z",
    "stamina": "M58 5 18 55 43 55 35 91 79 38 52 38Z",
    "battery": f"{CELL}; R17 36 15 24 R36 36 15 24 R55 36 15 24",
    "battery_empty": CELL,
    "flashlight": "M6 39 42 39 54 29 62 29 62 67 54 67 42 57 6 57Z R22 34 11 6; -2.5 M53 28 53 68; "
    "5 M72 48 90 48 M71 33 86 22 M71 63 86 74",
    "camera": "R7 28 58 46 6 M68 46 90 31 90 71 68 56Z; 6 M20 28 24 18 48 18; -O21 41 5",
    "key": "9 O29 29 16; 9 M41 41 81 81 M78 78 69 87 M65 65 55 75",
    "master_key": "6 O48 17 10 O34 31 10 O62 31 10; 9 M48 36 48 87; R38 48 20 5 R50 65 19 8 R50 80 19 9",
    "paper": f"{SHEET}; -4 M31 44 66 44 M31 57 66 57 M31 70 54 70",
    "checklist": "R16 14 64 76 5; -R30 8 36 19 3; R34 6 28 17 3; "
    "-4.5 M26 43 31 48 40 37 M49 44 70 44 M26 67 31 72 40 61 M49 68 70 68",
    "check": "13 M15 52 38 75 82 22",
    "lock": f"9 M31 44 31 30C31 6 65 6 65 30L65 44; {PADLOCK}",
    "unlock": f"9 M31 44 31 26C31 4 62 4 65 22; {PADLOCK}",
    "skull": "O48 41 35 33 R29 60 38 28 6; -M22 42C24 32 40 38 43 46 42 60 22 60 22 42Z "
    "M74 42C72 32 56 38 53 46 54 60 74 60 74 42Z M48 56 54 69 42 69Z; -3 M39 77 39 90 M48 77 48 90 M57 77 57 90",
    "ghost": "M16 90C24 60 12 7 48 7 84 7 72 60 80 90L68 76 59 90 48 76 37 90 28 76Z; -O37 35 6 9 O59 35 6 9 O48 58 5 10",
    "sound": f"{SPEAKER}; 6 A46 48 20 -42 42 A46 48 37 -46 46",
    "mute": f"{SPEAKER}; 7 M62 36 86 60 M86 36 62 60",
    "music": "O25 74 14 11 O68 66 14 11 M32 20 82 9 82 26 32 37Z R32 24 7 50 R75 14 7 52",
    "vibration": "6 R32 12 32 72 6; O48 74 3; 4.5 M20 28 11 38 20 48 11 58 20 68 M76 28 85 38 76 48 85 58 76 68",
    "sun": "7 M48 8 48 88 M8 48 88 48 M20 20 76 76 M76 20 20 76; -O48 48 27; O48 48 19",
    "no_network": f"8 A48 78 56 226 314 A48 78 38 226 314 A48 78 20 226 314; O48 78 7; {SLASH}",
    "plus": "14 M48 18 48 78 M18 48 78 48",
    "minus": "14 M18 48 78 48",
    "crosshair": "5 O48 48 27 M48 9 48 30 M48 66 48 87 M9 48 30 48 M66 48 87 48; O48 48 4",
    "book": "M45 24C34 14 20 14 7 18L7 76C20 72 34 72 45 82Z M51 24C62 14 76 14 89 18L89 76C76 72 62 72 51 82Z; "
    "-3 M16 33 36 36 M16 46 36 49 M60 36 80 33 M60 49 80 46",
    "star": "S48 52 44 19 5",
    "globe": "6 O48 48 38; 4 O48 48 17 38 M10 48 86 48 M18 27 78 27 M18 69 78 69",
    "eye": EYE,
    "hide": f"{EYE}; {SLASH}",
    "door": "6 M22 86 22 11 74 11 74 86 M10 87 86 87; M24 11 58 22 58 92 24 86Z; -O50 55 3.5",
    "clock": "7 O48 48 37 M48 26 48 50 64 59",
    "retry": "10 A48 50 31 -30 290; M50 4 78 26 46 38Z",
    "warning": "M48 8 92 85 4 85Z; -8 M48 36 48 58; -O48 73 5",
}


def icon(name):
    rng, canvas = seeded(name), Canvas((SIDE, SIDE))
    shape = roughened(rng, canvas.mask(DRAWINGS[name]), 0.35, 4)
    chips = smoothstep(1.9, 2.6, canvas.noise(rng, 6, stretch=(1, 2), falloff=1.2))
    canvas.lay(INK, 0.75 * blur(shape, 2)).lay(COLOURS.get(name, BONE), shape * (1 - 0.7 * chips))
    return canvas.shade(0.97 - 0.06 * canvas.y + 0.03 * canvas.noise(rng, 14))


def make():
    for name in DRAWINGS:
        icon(name).save(f"icons/{name}.png")
