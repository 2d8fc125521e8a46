"""People who appear only in pictures, modelled in clay down to the thighs. The origin is between the ears, at eye height."""
import numpy as np

from characters.mesh import MIRROR, dome, length, ramp, tube, vec
from characters.paint import BLOOD, OLD_BLOOD, SOOT, Coat, blot, noise, stroke
from characters.sculpt import Clay, Shape, block, egg, rod, surface_net

from . import stage

EYE, EYE_RADIUS = vec(0.032, -0.0685, 0), 0.0125
SKIN, LINEN = (0.7, 0.62, 0.55), (0.76, 0.75, 0.68)


def cast(clay, painter, matrix, roughness=0.8):
    cells, quads = surface_net(np.pad(clay.field, 1, constant_values=1))
    points = clay.low + (cells - 1) * clay.step
    stage.coloured_mesh(points, quads, painter(points).rgb, roughness, matrix)


def folded(p):
    """The left half stands for both."""
    return np.c_[np.abs(p[:, 0]), p[:, 1:]]


def head_clay(step=0.0016):
    return Clay((-0.125, -0.135, -0.22), (0.125, 0.14, 0.19), step)


def sculpt_face(jaw, gaunt, lids, frown):
    clay = head_clay()
    clay.add(egg((0, 0.008, 0.028), (0.072, 0.096, 0.083)))
    clay.add(egg((0, -0.028, -0.036), (0.06, 0.06, 0.07)), 0.012)
    clay.add(rod((jaw, 0.002, -0.068), (0.011, -0.07, -0.104), 0.011, 0.014), 0.02, mirror=True)
    clay.add(egg((0, -0.066, -0.064), (0.029, 0.027, 0.028)), 0.01)
    clay.add(rod((0, 0.018, -0.05), (0, 0.026, -0.2), jaw - 0.006, jaw), 0.012)
    clay.add(rod((0.036, -0.064, -0.027), (0.058, -0.022, -0.016), 0.013, 0.009), 0.014, mirror=True)
    clay.cut(egg((0.08 - gaunt, -0.068, -0.064), (0.02, 0.028, 0.026)), 0.016, mirror=True)
    clay.cut(egg((0.032, -0.092, 0.001), (0.02, 0.017, 0.013)), 0.011, mirror=True)
    clay.add(rod((0.01, -0.084, 0.017 - frown), (0.048, -0.066, 0.02), 0.008, 0.006), 0.01, mirror=True)
    clay.add(egg(EYE, EYE_RADIUS + 0.0024), 0.005, mirror=True)
    clay.cut(egg(EYE + (0, -0.01, 0), (0.0135, 0.014, lids)), 0.0015, mirror=True)
    clay.add(rod((0, -0.083, 0.006), (0, -0.105, -0.034), 0.005, 0.008), 0.009)
    clay.add(egg((0.011, -0.092, -0.039), 0.007), 0.005, mirror=True)
    clay.cut(egg((0.008, -0.098, -0.045), (0.004, 0.006, 0.003)), 0.002, mirror=True)
    for z, radius in ((-0.062, 0.004), (-0.071, 0.0048)):
        clay.add(rod((0.003, -0.092, z), (0.022, -0.083, -0.068), radius, 0.002), 0.003, mirror=True)
    clay.add(egg((0.074, 0.008, -0.016), (0.008, 0.015, 0.028)), 0.004, mirror=True)
    clay.cut(egg((0.082, 0.002, -0.017), (0.007, 0.009, 0.016)), 0.003, mirror=True)
    clay.emboss(lambda p: 0.0003 * noise(p, 0.012) - 0.0013 * wrinkles(p))
    return clay


def wrinkles(p):
    flat = folded(p)[:, ::2]
    lines = [((0.017, -0.036), (0.031, -0.066)), ((0.018, -0.011), (0.036, -0.02)), ((0.036, -0.02), (0.05, -0.012))]
    lines += [((0.005, 0.012), (0.007, 0.03)), ((0, -0.066), (0.024, -0.069))]
    brow = ramp(np.sin(p[:, 2] * 520 + 0.7 * noise(p, 0.04)), 0.6, 1) * ramp(abs(p[:, 2] - 0.05), 0.022, 0.01)
    return np.max([0.4 * brow, *(stroke(flat, *line, 0.0024) for line in lines)], 0) * (p[:, 1] < -0.05)


def complexion(clay, p, frown):
    flat, front = folded(p)[:, ::2], p[:, 1] < -0.04
    coat = Coat(p, SKIN)
    coat.cover((0.52, 0.42, 0.4), 0.5 * ramp(noise(p, 0.025, 4), -0.5, 2))
    coat.cover((0.2, 0.12, 0.13), 0.85 * front * ramp(blot(flat, (0.031, -0.004), (0.023, 0.019)), 1.2, 0.4))
    coat.cover((0.42, 0.25, 0.24), 0.8 * front * ramp(blot(flat, (0, -0.067), (0.023, 0.009)), 1.1, 0.7))
    coat.cover(SOOT, front * stroke(flat, (0, -0.066), (0.023, -0.0685), 0.0016))
    eyebrows = stroke(flat, (0.012, 0.017 - frown), (0.05, 0.019), 0.0048)
    coat.cover((0.12, 0.1, 0.09), front * eyebrows * (0.85 + 0.2 * noise(p, 0.002)))
    coat.shade(1 - 0.3 * wrinkles(p) - np.clip(clay.hollowness(p, 0.005), -0.1, 0.6))
    return coat


def face(matrix, make_up, jaw=0.05, gaunt=0.006, lids=0.0055, frown=0.0, gaze=0.0):
    """`make_up(coat, points)` adds to the bare skin."""
    clay = sculpt_face(jaw, gaunt, lids, frown)

    def painter(p):
        coat = complexion(clay, p, frown)
        make_up(coat, p)
        return coat

    cast(clay, painter, matrix, roughness=0.5)
    ball = dome(EYE_RADIUS, 20)
    for centre in (EYE, EYE * MIRROR):
        socket = matrix @ stage.placing(centre, gaze)
        stage.mesh(ball.points, ball.faces, stage.plain("#b5ab9c", 0.15, 0.02), matrix=socket)
        for radius, depth, colour in ((0.0056, 0.0114, "#2f3c3a"), (0.0026, 0.0124, "#000000")):
            disc = ball.points * (radius / EYE_RADIUS, 0.1, radius / EYE_RADIUS) - (0, depth, 0)
            stage.mesh(disc, ball.faces, stage.plain(colour, 0.12), matrix=socket)


def cloth(colour):
    def painter(p):
        coat = Coat(p, colour)
        coat.stain((0.25, 0.2, 0.12), noise(p, 0.12, 5, seed=3) - 0.7, 0.4)
        coat.shade(1 + 0.07 * noise(p, (0.02, 0.02, 0.08)))
        return coat

    return painter


def torso(width):
    clay = Clay((-0.32, -0.2, -1.05), (0.32, 0.2, -0.05), 0.004)
    clay.add(egg((0, 0.02, -0.39), (width - 0.02, 0.125, 0.22)))
    clay.add(block((0.035 - width, -0.095, -1.04), (width - 0.035, 0.12, -0.36), 0.09), 0.04)
    clay.add(rod((0.02, 0.035, -0.185), (width - 0.01, 0.025, -0.24), 0.045), 0.04, mirror=True)
    clay.add(rod((width, 0.025, -0.26), (width + 0.04, 0.02, -0.85), 0.054, 0.042), 0.012, mirror=True)
    clay.emboss(lambda p: 0.003 * noise(p, (0.05, 0.05, 0.22), 2))
    return clay


def add_collar(clay, top, flare):
    """An open collar that runs down into lapels."""
    rim = [vec(0, 0.095, top), vec(flare * 0.8, 0.07, top), vec(flare, 0, top - 0.01), vec(flare, -0.07, top - 0.07)]
    rim += [vec(0.115, -0.095, -0.27), vec(0.01, -0.115, -0.46)]
    seam = [vec(0, 0.08, -0.19), vec(0.05, 0.06, -0.19), vec(0.06, 0, -0.19), vec(0.055, -0.05, -0.2)]
    seam += [vec(0.045, -0.095, -0.28), vec(0, -0.11, -0.46)]
    for index in range(len(rim) - 1):
        for along in np.linspace(0, 1, 22):
            ends = [edge[index] + along * (edge[index + 1] - edge[index]) for edge in (rim, seam)]
            clay.add(rod(*ends, 0.007), 0.002, mirror=True)


def wire(path, radius, material, matrix):
    shape = tube(path, radius)
    stage.mesh(shape.points, shape.faces, material, matrix=matrix)


def circle(centre, radius):
    angles = np.linspace(0, 2 * np.pi, 33)
    return centre + radius * np.c_[np.cos(angles), 0 * angles, np.sin(angles)]


def brother(body, head):
    def stubble(coat, p):
        beard = ramp(p[:, 2] - 0.45 * abs(p[:, 0]), -0.046, -0.064) * ramp(p[:, 2], -0.15, -0.12)
        coat.cover((0.15, 0.14, 0.13), beard * (0.65 + 0.15 * noise(p, 0.002)))

    face(head, stubble, jaw=0.053, frown=0.003, lids=0.0048, gaze=-20)
    hair, rng = head_clay(), np.random.default_rng(4)
    hair.add(egg((0, 0.022, 0.046), (0.078, 0.097, 0.076)))
    for bearing in rng.uniform(-np.pi, np.pi, 170):
        reach = 1.15 + 0.75 * ramp(abs(bearing), 0.6, 1.7) + rng.uniform(-0.25, 0.12)
        steps = np.linspace(0.25, reach, 6)
        turn = bearing + 0.25 * steps
        lock = np.c_[np.sin(steps) * np.sin(turn), -np.sin(steps) * np.cos(turn), np.cos(steps)]
        lock = lock * (0.075, 0.098, 0.088) * rng.uniform(1, 1.1) + (0, 0.008, 0.028)
        for start, end, radius in zip(lock, lock[1:], (0.006, 0.006, 0.005, 0.004, 0.003)):
            hair.add(rod(start, end, radius, radius - 0.001))
    cast(hair, cloth((0.13, 0.1, 0.08)), head, roughness=0.4)
    coat = torso(0.2)
    add_collar(coat, -0.075, 0.095)
    cast(coat, cloth((0.3, 0.2, 0.13)), body, roughness=0.45)


def nurse(body, head):
    def tears(coat, p):
        runs = ramp(noise(p, (0.005, 0.1, 0.12), 2), -0.3, 0.5) * ramp(abs(abs(p[:, 0]) - 0.034), 0.015, 0.008)
        coat.cover(OLD_BLOOD, runs * ramp(p[:, 2], 0, -0.006) * ramp(p[:, 2], -0.1, -0.03))

    def marked(p):
        coat = cloth(LINEN)(p)
        arms = np.abs(p[:, ::2] - (0, 0.098))
        coat.cover((0.55, 0.04, 0.04), (arms.min(1) < 0.0065) & (arms.max(1) < 0.02) & (p[:, 1] < -0.05))
        return coat

    face(head, tears, jaw=0.043, gaunt=0.004, frown=-0.007, lids=0.0066, gaze=-12)
    veil = Clay((-0.19, -0.13, -0.3), (0.19, 0.19, 0.16), 0.0025)
    veil.add(egg((0, 0.012, 0.025), (0.09, 0.112, 0.102)))
    veil.add(rod((0.03, 0.04, 0.02), (0.085, 0.075, -0.24), 0.066, 0.075), 0.02, mirror=True)
    veil.emboss(lambda p: 0.004 * noise(p, (0.025, 0.025, 0.5), 1) * ramp(p[:, 2], 0.06, -0.06))
    veil.cut(egg((0, -0.07, -0.07), (0.074, 0.11, 0.135)), 0.006)
    veil.add(block((-0.078, -0.098, 0.058), (0.078, -0.02, 0.138), 0.016), 0.008)
    cast(veil, marked, head)
    dress = torso(0.165)
    dress.add(rod((0, 0.015, -0.15), (0, 0.015, -0.2), 0.053, 0.06), 0.004)

    def aproned(p):
        coat = cloth((0.14, 0.2, 0.25))(p)
        x, _, z = folded(p).T
        coat.cover(LINEN, ((x < 0.1) & (z < -0.3)) | (abs(x - 0.085) < 0.016) | ((z > -0.19) & (x < 0.065)))
        coat.stain(BLOOD, noise(p, (0.05, 0.05, 0.14), 4) - 1.2 * ramp(z, -0.45, -0.25) - 0.6, 1.4)
        return coat

    cast(dress, aproned, body)


def director(body, head):
    def whiskers(coat, p):
        flat = folded(p)[:, ::2]
        beard = np.maximum(stroke(flat, (0.003, -0.054), (0.028, -0.064), 0.007), stroke(flat, (0, -0.092), (0, -0.13), 0.021))
        fringe = ramp(p[:, 1], -0.045, -0.03) * ramp(abs(p[:, 2] - 0.028), 0.028, 0.018)
        coat.cover((0.16, 0.16, 0.16), np.maximum(beard * (p[:, 1] < -0.05), fringe) * (0.9 + 0.2 * noise(p, (0.002, 0.01, 0.02))))

    def suited(p):
        coat = cloth(LINEN)(p)
        x, y, z = folded(p).T
        opening = (y < 0) & (x < 0.052 * ramp(z, -0.5, -0.24))
        coat.cover((0.08, 0.09, 0.1), opening)
        coat.cover((0.45, 0.04, 0.04), opening & (x < 0.008 - 0.06 * (z + 0.2)))
        coat.shade(1 - 2 * np.clip(gown.hollowness(p, 0.01), 0, 0.4))
        return coat

    face(head, whiskers, jaw=0.047, gaunt=0.012, frown=0.007)
    steel, glare = stage.plain("#3a3630", 0.3), stage.plain("#e9f2d8", 0.1, glow=1.3)
    for flip in (1, MIRROR):
        centre = vec(0.033, -0.1, -0.001) * flip
        wire(circle(centre, 0.0205), 0.002, steel, head)
        wire(vec((0, -0.102, 0.008), (0.013, -0.1, 0.004)) * flip, 0.0016, steel, head)
        wire(vec((0.053, -0.1, 0.002), (0.072, -0.06, 0.005), (0.077, 0.01, 0.008)) * flip, 0.0016, steel, head)
        stage.mesh(circle(centre, 0.02)[:-1], [range(32)], glare, matrix=head)
    gown = torso(0.195)
    add_collar(gown, -0.125, 0.075)
    cast(gown, suited, body)


def bandage(solid, height, slope):
    """One turn about a solid."""

    def distance(p):
        return np.maximum(solid.distance(p), abs(p[..., 2] - height - slope * p[..., 0]) - 0.014)

    return Shape(distance, solid.low, solid.high)


def patient(body, head):
    def raw_lids(coat, p):
        coat.shade(0.7 + 0.08 * noise(p, 0.02))
        coat.cover(BLOOD, ramp(length(folded(p) - EYE), 0.023, 0.012))

    def soaked(p):
        coat = cloth(LINEN)(p)
        coat.shade(1 - 2.2 * np.clip(wraps.hollowness(p, 0.003), 0, 0.4))
        coat.stain(BLOOD, 1 - blot(p, (-0.035, -0.09, 0), (0.024, 0.06, 0.035)) + 0.3 * noise(p, (0.008, 0.02, 0.04)), 1.7)
        return coat

    def strapped(p):
        coat = cloth((0.58, 0.55, 0.44))(p)
        coat.cover((0.16, 0.09, 0.05), (abs(p[:, 2] + 0.33 - 0.5 * abs(p[:, 0])) < 0.02) | (abs(p[:, 2] + 0.42) < 0.02))
        return coat

    face(head, raw_lids, jaw=0.044, gaunt=0.016, lids=0.0115, frown=-0.006)
    wraps = head_clay()
    bands = [(0.1, 0.1), (0.085, -0.3), (0.07, 0.25), (0.055, -0.1), (0.042, 0.15), (0.026, 0.6), (0.008, 0.75)]
    for index, (height, slope) in enumerate(bands):
        wraps.add(bandage(egg((0, 0.004, 0.016), vec(0.078, 0.104, 0.1) + 0.002 * (index % 3)), height, slope))
    cast(wraps, soaked, head)
    jacket = torso(0.17)
    jacket.add(rod((0, 0.02, -0.17), (0, 0.02, -0.2), 0.056, 0.062), 0.004)
    cast(jacket, strapped, body)
