"""The headless tour of a colouring page: where a finger taps each region and each pot, and the
script that plays the page through with the sounds it must play."""
import math
import re

# The points of the book's shell that a tour taps: the intro, the home menu's unit 4 button, the
# bar's NEXT and REFRESH, the solution button.
START = (512, 384)
UNIT_4 = (282, 370)
NEXT = (569, 720)
REFRESH = (660, 720)
SOLUTION = (69, 684)
SETTLE = 300


def _flatten(d):
    """The closed polygons of a path's data, curves cut into short lines."""
    tokens = re.findall(r"[MLHVAQCZ]|-?\d+(?:\.\d+)?", d)
    polygons, current, pos, start = [], [], (0.0, 0.0), (0.0, 0.0)
    i = 0

    def take(n):
        nonlocal i
        values = [float(t) for t in tokens[i:i + n]]
        i += n
        return values

    while i < len(tokens):
        command = tokens[i]
        i += 1
        if command == "M":
            if current:
                polygons.append(current)
            x, y = take(2)
            pos = start = (x, y)
            current = [pos]
        elif command == "L":
            pos = tuple(take(2))
            current.append(pos)
        elif command == "H":
            pos = (take(1)[0], pos[1])
            current.append(pos)
        elif command == "V":
            pos = (pos[0], take(1)[0])
            current.append(pos)
        elif command == "Q":
            cx, cy, x, y = take(4)
            for k in range(1, 17):
                t = k / 16
                current.append(((1 - t) ** 2 * pos[0] + 2 * (1 - t) * t * cx + t * t * x,
                                (1 - t) ** 2 * pos[1] + 2 * (1 - t) * t * cy + t * t * y))
            pos = (x, y)
        elif command == "C":
            c1x, c1y, c2x, c2y, x, y = take(6)
            for k in range(1, 17):
                t = k / 16
                u = 1 - t
                current.append((u ** 3 * pos[0] + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t ** 3 * x,
                                u ** 3 * pos[1] + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t ** 3 * y))
            pos = (x, y)
        elif command == "A":
            rx, ry, _, large, sweep, x, y = take(7)
            current += _arc(pos, rx, ry, large != 0, sweep != 0, (x, y))
            pos = (x, y)
        elif command == "Z":
            pos = start
    if current:
        polygons.append(current)
    return polygons


def _arc(p0, rx, ry, large, sweep, p1):
    """Points along an unrotated elliptical arc (the SVG endpoint form)."""
    x1p, y1p = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    scale = (x1p / rx) ** 2 + (y1p / ry) ** 2
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    factor = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        factor = -factor
    cxp, cyp = factor * rx * y1p / ry, -factor * ry * x1p / rx
    cx, cy = cxp + (p0[0] + p1[0]) / 2, cyp + (p0[1] + p1[1]) / 2
    a0 = math.atan2((y1p - cyp) / ry, (x1p - cxp) / rx)
    a1 = math.atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx)
    delta = a1 - a0
    if sweep and delta < 0:
        delta += 2 * math.pi
    if not sweep and delta > 0:
        delta -= 2 * math.pi
    steps = 32
    return [(cx + rx * math.cos(a0 + delta * k / steps), cy + ry * math.sin(a0 + delta * k / steps))
            for k in range(1, steps + 1)]


def _inside(polygons, x, y):
    """Even-odd rule."""
    crossings = 0
    for polygon in polygons:
        n = len(polygon)
        for k in range(n):
            (ax, ay), (bx, by) = polygon[k], polygon[(k + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings += 1
    return crossings % 2 == 1


def _edge_distance(polygons, x, y):
    best = float("inf")
    for polygon in polygons:
        n = len(polygon)
        for k in range(n):
            (ax, ay), (bx, by) = polygon[k], polygon[(k + 1) % n]
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0 if length == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / length))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def tap_points(regions, width, height, offset):
    """For each region, the point of its surface deepest inside it where no later region (which
    lies above it) is hit, on the page."""
    shapes = [_flatten(r["surface"]) for r in regions]
    boxes = [_box(shape) for shape in shapes]
    points = []
    for k, shape in enumerate(shapes):
        x0, y0, x1, y1 = boxes[k]
        best, where = -1.0, None
        for gx in range(int(max(0, x0)), int(min(width, x1)) + 1, 8):
            for gy in range(int(max(0, y0)), int(min(height, y1)) + 1, 8):
                if not _inside(shape, gx, gy):
                    continue
                above = [j for j in range(k + 1, len(shapes)) if _within(boxes[j], gx, gy, 0)]
                if any(_inside(shapes[j], gx, gy) for j in above):
                    continue
                near = [shapes[j] for j in range(k + 1, len(shapes)) if _within(boxes[j], gx, gy, best)]
                depth = min(_edge_distance(s, gx, gy) for s in [shape] + near)
                if depth > best:
                    best, where = depth, (gx, gy)
        assert where is not None and best >= 6, "region %s has no place for a finger" % regions[k]["name"]
        points.append((where[0] + offset[0], where[1] + offset[1]))
    return points


def _box(shape):
    xs = [p[0] for polygon in shape for p in polygon]
    ys = [p[1] for polygon in shape for p in polygon]
    return min(xs), min(ys), max(xs), max(ys)


def _within(box, x, y, margin):
    return box[0] - margin <= x <= box[2] + margin and box[1] - margin <= y <= box[3] + margin


def tour(activity_number, title, palette, targets, region_points, pot_points):
    """The script and the sounds it must make, one a line."""
    out = ["# The colouring page %d, %s, played through: written by tools/colouring-pages/generate." % (
        activity_number, title)]
    sounds = []

    def step(*words):
        out.append(" ".join(str(w) for w in words))

    def tap(point):
        step("tap", int(point[0]), int(point[1]))

    def wait(ms=SETTLE):
        step("wait", ms)

    def pick_and_colour(k):
        tap(pot_points[palette.index(targets[k])])
        tap(region_points[k])
        wait()

    wait(500)
    tap(START)
    wait(1500)
    tap(UNIT_4)
    wait(1500)
    for _ in range(activity_number - 1):
        tap(NEXT)
        wait(1500)
    step("dump", "rest.json")
    step("shot", "blank.png")
    out.append("# Nothing picked: the first region takes nothing. A wrong colour on it: wrong.mp3.")
    tap(region_points[0])
    wait()
    wrong = next(c for c in palette if c != targets[0])
    tap(pot_points[palette.index(wrong)])
    tap(region_points[0])
    wait()
    sounds.append("wrong.mp3")
    step("dump", "wrong.json")
    out.append("# Every region with its target, picked from its pot; the last one completes the page.")
    half = len(targets) // 2
    for k in range(len(targets)):
        pick_and_colour(k)
        sounds.append("complete.mp3" if k == len(targets) - 1 else "correct.mp3")
        if k == half - 1:
            step("dump", "half.json")
            step("shot", "half.png")
    wait(1500)
    step("dump", "finished.json")
    step("shot", "finished.png")
    out.append("# The button stands down: a press clears the page, the next shows the solution, the next clears it.")
    tap(SOLUTION)
    wait()
    step("dump", "cleared.json")
    tap(SOLUTION)
    wait()
    step("dump", "solution.json")
    tap(SOLUTION)
    wait()
    step("dump", "solution-cleared.json")
    out.append("# One region coloured again, then REFRESH takes its colour away.")
    pick_and_colour(0)
    sounds.append("correct.mp3")
    step("dump", "before-refresh.json")
    tap(REFRESH)
    wait()
    step("dump", "refreshed.json")
    return "\n".join(out) + "\n", "\n".join(sounds) + "\n"
