"""The inside of the car: dashboard, lit instruments, steering wheel, seats and wipers."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from characters.mesh import Material, quad, ramp, tube, vec
from characters.paint import Coat, noise, painted
from characters.rig import angles
from characters.sculpt import Clay, Shape, block, rod

DRIVER = 0.36
FONT = "NotoSans-Bold.ttf"
BACKLIGHT, NEEDLE, DIM = (130, 230, 170), (255, 120, 40), (40, 48, 44)
PLASTIC = Material("car_plastic", (0.13, 0.125, 0.12))


class Drawing:
    def __init__(self, width, height, colour=(6, 8, 8)):
        self.image = Image.new("RGB", (width, height), colour)
        self.pen = ImageDraw.Draw(self.image)

    def write(self, place, text, size, colour=BACKLIGHT):
        self.pen.text(tuple(place), text, colour, ImageFont.truetype(FONT, size), anchor="mm")

    def dial(self, centre, radius, labels, reading):
        def at(fraction, reach):
            angle = np.radians(-125 + 250 * fraction)
            return tuple(centre + reach * radius * vec(np.sin(angle), -np.cos(angle)))

        self.pen.ellipse([*(vec(*centre) - radius), *(vec(*centre) + radius)], outline=DIM, width=5)
        for i, fraction in enumerate(np.linspace(0, 1, 4 * len(labels) - 3)):
            self.pen.line([at(fraction, 0.93), at(fraction, 0.86 if i % 4 else 0.79)], BACKLIGHT, 2 if i % 4 else 5)
        for fraction, label in zip(np.linspace(0, 1, len(labels)), labels):
            self.write(at(fraction, 0.6), str(label), 25)
        self.pen.line([at(reading, -0.15), at(reading, 0.82)], NEEDLE, 6)
        self.pen.ellipse([*(vec(*centre) - 13), *(vec(*centre) + 13)], DIM)

    def material(self, name, glow):
        return Material(name, image=np.asarray(self.image) / 255, roughness=0.6, glow=glow)


def number_plate():
    plate = Drawing(256, 64, (170, 165, 140))
    plate.write((128, 31), "KV 40 187", 46, (15, 15, 15))
    return plate.material("car_plate", 0)


def facing_driver(y, x, half_width, bottom, top):
    return quad(
        (x + half_width, y, top), (x - half_width, y, top), (x + half_width, y, bottom), (x - half_width, y, bottom)
    )


def instruments():
    dials = Drawing(1024, 320)
    dials.dial((352, 160), 150, range(0, 161, 20), 0.3)
    dials.dial((672, 160), 150, range(8), 0.33)
    dials.dial((105, 170), 80, "EF", 0.12)
    dials.dial((919, 170), 80, "CH", 0.5)
    dials.write((352, 262), "km/h", 22)
    dials.write((672, 262), "x1000", 22)
    dials.pen.rectangle((85, 268, 125, 288), NEEDLE)

    console = Drawing(256, 256)
    for left in (10, 134):
        for top in range(14, 84, 12):
            console.pen.rectangle((left, top, left + 112, top + 4), DIM)
    console.pen.rectangle((10, 104, 246, 176), outline=DIM, width=3)
    console.write((128, 128), "FM  87.6", 26)
    for left in range(30, 220, 34):
        console.pen.rectangle((left, 152, left + 26, 166), DIM)
    for top, knob in ((200, 70), (228, 170)):
        console.pen.line((30, top, 226, top), DIM, 4)
        console.pen.rectangle((knob, top - 8, knob + 10, top + 8), NEEDLE)
    return [
        facing_driver(-0.535, DRIVER, 0.205, 0.852, 0.98).made_of(dials.material("car_dials", 0.9)),
        facing_driver(-0.474, -0.03, 0.115, 0.67, 0.9).made_of(console.material("car_console", 0.9)),
    ]


def upholstered(clay, name, triangles, size, colour, pattern):
    def paint(p):
        coat = Coat(p, colour)
        coat.shade(
            pattern(p)
            * (1 + 0.05 * noise(p, 0.004, 2) + 0.04 * noise(p, 0.1))
            * (1 - 1.5 * np.clip(clay.hollowness(p, 0.02), -0.25, 1))
        )
        return coat.rgb

    return painted(clay.mesh(triangles), name, size, paint, roughness=0.6)


def dashboard():
    def seams(p):
        x, y, z = p.T
        demister = (np.abs(y + 0.76) < 0.02) * (np.sin(x * 260) > 0) * (np.abs(np.abs(x) - 0.35) < 0.2)
        vents = (np.abs(np.abs(x) - 0.66) < 0.05) * (np.abs(z - 0.85) < 0.035) * (np.sin(z * 420) > -0.3)
        return 1 - 0.8 * np.maximum.reduce([demister, vents, ramp(np.abs(z - 0.79), 0.005, 0.002)])

    clay = Clay((-0.78, -0.92, 0.3), (0.78, 0.2, 1.04), 0.008)
    clay.add(block((-0.76, -0.9, 0.62), (0.76, -0.52, 0.93), 0.04))
    clay.add(block((DRIVER - 0.24, -0.7, 0.8), (DRIVER + 0.24, -0.47, 1.005), 0.025), 0.02)
    clay.add(block((-0.17, -0.7, 0.4), (0.11, -0.48, 0.925), 0.02), 0.015)
    clay.cut(block((DRIVER - 0.215, -0.545, 0.845), (DRIVER + 0.215, -0.3, 0.985), 0.015))
    clay.cut(block((-0.57, -0.53, 0.66), (-0.22, -0.4, 0.77), 0.01))
    clay.add(block((-0.12, -0.6, 0.32), (0.1, 0.15, 0.5), 0.03), 0.03)
    clay.add(rod((0, -0.25, 0.5), (0, -0.2, 0.66), 0.012, 0.022), 0.03)
    clay.add(rod((DRIVER, -0.55, 0.77), (DRIVER, -0.38, 0.85), 0.035), 0.01)
    return upholstered(clay, "car_dashboard", 1100, 1024, (0.2, 0.18, 0.16), seams)


def seats():
    clay = Clay((-0.74, -0.25, 0.3), (0.74, 1.45, 1.28), 0.014)
    clay.add(block((0.13, -0.15, 0.34), (0.62, 0.42, 0.54), 0.07), mirror=True)
    clay.add(block((0.13, 0.34, 0.45), (0.62, 0.5, 1.04), 0.07), 0.03, mirror=True)
    clay.add(block((0.25, 0.4, 1.05), (0.5, 0.5, 1.22), 0.045), 0.04, mirror=True)
    clay.add(block((-0.72, 0.8, 0.34), (0.72, 1.3, 0.55), 0.07))
    clay.add(block((-0.72, 1.24, 0.45), (0.72, 1.42, 0.97), 0.07), 0.03)
    return upholstered(
        clay, "car_seats", 600, 512, (0.3, 0.24, 0.17), lambda p: 1 - 0.35 * ramp(np.sin(p[:, 0] * 85), 0.8, 1)
    )


def steering_wheel():
    low, high = (-0.21, -0.05, -0.21), (0.21, 0.05, 0.21)
    clay = Clay(low, high, 0.004)
    clay.add(Shape(lambda p: np.hypot(np.hypot(p[..., 0], p[..., 2]) - 0.18, p[..., 1]) - 0.014, low, high))
    clay.add(block((-0.07, -0.04, -0.055), (0.07, 0.012, 0.03), 0.018))
    for start, end in ((0.005, 0.0), (-0.035, -0.11)):
        clay.add(rod((0.05, -0.015, start), (np.sqrt(0.18**2 - end**2), 0, end), 0.016, 0.011), 0.015, mirror=True)
    return upholstered(clay, "car_steering_wheel", 800, 256, (0.11, 0.105, 0.1), lambda p: 1)


def reflection():
    """What the driver sees behind: the roof lining, the back seat's headrests against the rear window, and the
    road running back into the dark under the red of the tail lamps."""
    width, height = 512, 128
    rows, columns = np.mgrid[0:height, 0:width] / np.array([height, width])[:, None, None]
    shade = 0.05 + 0.04 * rows[..., None] * np.array([1.0, 0.9, 0.8])
    window = (np.abs(columns - 0.5) < 0.36 - 0.08 * rows) & (rows > 0.18) & (rows < 0.86)
    horizon = 0.56
    sky = np.array([0.2, 0.23, 0.28]) * (0.55 + 0.7 * np.clip(rows / horizon, 0, 1))[..., None]
    ground = np.c_[columns.ravel() * 4, np.zeros(columns.size), np.zeros(columns.size)]
    trees = horizon - 0.03 - 0.02 * noise(ground, 0.3, 2).reshape(rows.shape)
    for place, tall in zip(np.linspace(0.12, 0.88, 11) + 0.02 * np.sin(np.arange(11) * 7), 0.3 + 0.2 * np.cos(np.arange(11) * 5)):
        if abs(place - 0.5) > 0.06:
            trees = np.minimum(trees, np.where(np.abs(columns - place) < 0.004, horizon - tall, 1))
    road = np.abs(columns - 0.5) < (rows - horizon) * 0.9
    behind = np.where((rows > trees)[..., None], np.array([0.05, 0.055, 0.06]), sky)
    behind = np.where((road & (rows > horizon))[..., None], np.array([0.12, 0.1, 0.1]), behind)
    lane = road & (np.abs(columns - 0.5) < 0.004 + (rows - horizon) * 0.02) & (np.sin(rows * 90) > 0.2)
    behind = np.where(lane[..., None], np.array([0.45, 0.4, 0.36]), behind)
    glow = np.exp(-(((columns - 0.5) / 0.3) ** 2) - ((rows - 0.95) / 0.15) ** 2) * (rows > horizon)
    behind = behind + glow[..., None] * np.array([0.3, 0.03, 0.02])
    image = np.where(window[..., None], behind, shade)
    for centre in (0.3, 0.7):
        rest = ((columns - centre) / 0.07) ** 2 + ((rows - 0.84) / 0.16) ** 4 < 1
        image = np.where(rest[..., None], np.array([0.035, 0.03, 0.028]), image)
    glint = np.exp(-(((columns - 0.85 * rows - 0.02) / 0.03) ** 2)) * 0.05
    image = image + glint[..., None] + 0.012 * noise(np.c_[columns.ravel(), rows.ravel(), np.zeros(rows.size)], 0.01)[
        :, None
    ].reshape(height, width, 1)
    frame = np.minimum(np.minimum(columns, 1 - columns) * 8, np.minimum(rows, 1 - rows) * 2)
    image = image * np.clip(frame, 0.4, 1)[..., None]
    return Material("car_mirror", image=np.clip(image, 0, 1), roughness=0.1, glow=0.8)


def mirror():
    clay = Clay((-0.14, -0.4, 1.24), (0.14, -0.28, 1.4), 0.005)
    clay.add(block((-0.115, -0.365, 1.265), (0.115, -0.335, 1.33), 0.014))
    clay.add(rod((0, -0.355, 1.32), (0, -0.31, 1.385), 0.011), 0.01)
    parts = [clay.mesh(240).made_of(PLASTIC), facing_driver(-0.333, 0, 0.106, 1.27, 1.325).made_of(reflection())]
    # Turned on its stem towards the driver, halfway between them and the rear window.
    stem = vec(0, -0.35, 0)
    return [part.moved(-stem).turned(angles(yaw=-16)).moved(stem) for part in parts]


def tilted(name, offset, pitch, mesh):
    """A part that turns about its own forward axis, on a mount that is pitched to hold that axis."""
    mount = {"name": f"{name}_mount", "offset": offset, "rotation": angles(pitch).as_quat().tolist()}
    return [mount, {"name": name, "parent": mount["name"], "meshes": [mesh]}]


def build():
    wiper = tube(
        [(0, 0, 0), (-0.2, -0.015, 0.02), (-0.22, 0, 0.02), (-0.56, 0, 0.03)], (0.007, 0.005, 0.009, 0.007), 4
    ).made_of(PLASTIC)
    return [
        {"name": "cabin", "meshes": [dashboard(), seats(), *instruments(), *mirror()]},
        {"name": "driver_eye", "offset": (DRIVER, 0.2, 1.19)},
        *tilted("steering_wheel", (DRIVER, -0.33, 0.875), 20, steering_wheel()),
        *tilted("wiper_l", (0.58, -0.89, 0.92), -50, wiper),
        *tilted("wiper_r", (-0.04, -0.89, 0.92), -50, wiper),
    ]
