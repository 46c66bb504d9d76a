"""The nine colouring pictures of unit 4: for each activity its palette, its declared kinds and its
regions in child order, each with its target colour, its kind, whether it covers or multiplies,
its surface and, for a covering region, the outline and details drawn over its surface.

Coordinates are those of the picture, 660 x 485 points; the page places the picture at (40, 145)
and a small copy of it as the worked example. Every multiplied region is also drawn in white
beneath the line art, so its lines show through its colour; regions meet edge to edge, and the
parts that are no region (trunks, the mast, eyes, the butterfly's body) are cut out of the regions
around them and drawn in their own colours.
"""
import math

WIDTH, HEIGHT = 660, 485
INK = "#1F2A44"

# Colour words of the paint pots, by value.
WORDS = {
    0xF8EE1E: "yellow", 0xEC2028: "red", 0xDEEAF7: "white", 0x25ABE2: "blue", 0x71BF44: "green",
    0xC8EAF7: "light blue", 0xFDDA42: "yellow", 0xED2024: "red", 0xD8C08D: "light brown", 0x826542: "brown",
    0xF1D527: "yellow", 0xC9AF3B: "gold", 0x86A248: "green", 0xE65C2C: "orange", 0x897246: "brown",
    0xFCD51A: "yellow", 0xC58FC0: "purple", 0xA6CE39: "green",
    0xF8EF21: "yellow", 0xF99F26: "orange", 0xB6DEF6: "light blue",
    0xF2E80E: "yellow", 0x1DA79C: "green", 0xEE2644: "red", 0xB6DFF8: "light blue", 0x4459A8: "dark blue",
    0xF7E508: "yellow", 0xFAA33A: "orange", 0xEB262C: "red", 0xEA1764: "pink", 0xA14B9A: "purple",
    0x1378B5: "blue", 0x40C3D3: "light blue", 0x3AB44A: "green", 0x36B24A: "green",
    0x2197D4: "blue", 0x36B44C: "green",
}

# The kinds every activity declares but 3, 6 and 9: button kinds 1 to 8, these region kinds, of
# which these cover.
REGION_KINDS_14 = ["", "2", "4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "17"]
SOLID_KINDS_14 = ["", "2", "4", "8", "9", "11"]


def f(v):
    """A coordinate as the documents write it."""
    v = round(v, 2)
    return str(int(v)) if v == int(v) else ("%.2f" % v).rstrip("0")


def rect(x, y, w, h):
    return "M%s %s H%s V%s H%s Z" % (f(x), f(y), f(x + w), f(y + h), f(x))


def poly(*points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points) + " Z"


def circle(cx, cy, r):
    return "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %s Z" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def dome(x0, x1, y, rx, ry):
    """An arch of an ellipse over the chord from (x0, y) to (x1, y), closed along the chord."""
    return "M%s %s A%s %s 0 1 1 %s %s Z" % (f(x0), f(y), f(rx), f(ry), f(x1), f(y))


def half_ring(cx, cy, outer, inner):
    """A rainbow band: the upper half of the ring between the two radii, standing on y = cy."""
    if inner <= 0:
        return "M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - outer), f(cy), f(outer), f(outer), f(cx + outer), f(cy))
    return "M%s %s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 0 %s %s Z" % (
        f(cx - outer), f(cy), f(outer), f(outer), f(cx + outer), f(cy), f(cx + inner),
        f(inner), f(inner), f(cx - inner), f(cy))


def scallop(cx, cy, r, bulge, n, start=-90):
    """A flower-like outline: n points on a circle joined by arcs that bulge outwards."""
    points = [(cx + r * math.cos(math.radians(start + 360 * k / n)), cy + r * math.sin(math.radians(start + 360 * k / n)))
              for k in range(n)]
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for k in range(1, n + 1):
        x, y = points[k % n]
        d += " A%s %s 0 0 1 %s %s" % (f(bulge), f(bulge), f(x), f(y))
    return d + " Z"


def star(cx, cy, r, inner=0.45):
    points = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        rr = r if k % 2 == 0 else r * inner
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(*points)


def stroke(d, width=5, colour=INK, extra=""):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s/>' % (
        d, colour, width, extra)


def fill(d, colour, outline=True, width=5):
    line = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, width) if outline else ""
    return '<path d="%s" fill="%s"%s/>' % (d, colour, line)


def region(name, target, kind, solid, surface, details=()):
    """details: what a covering region draws over its surface, its outline first."""
    return {"name": name, "target": target, "kind": kind, "solid": solid, "surface": surface,
            "details": list(details)}


def covering(name, target, kind, surface, *details):
    return region(name, target, kind, True, surface, [stroke(surface)] + list(details))


def multiplied(name, target, kind, surface):
    return region(name, target, kind, False, surface)


def sun(target, kind, cx, cy, r):
    """A smiling sun that covers the sky."""
    return covering("sun", target, kind, circle(cx, cy, r),
                    fill(circle(cx - 14, cy - 9, 4.5), INK, False), fill(circle(cx + 14, cy - 9, 4.5), INK, False),
                    stroke("M%s %s Q%s %s %s %s" % (f(cx - 15), f(cy + 10), f(cx), f(cy + 24), f(cx + 15), f(cy + 10)), 4))


# ---------------------------------------------------------------------------------------------
# 1. apple tree

def apple_tree():
    ground = 380
    treetop = dome(150, 210, 300, 110, 100)
    trunk = rect(160, 300, 40, 100)
    bush = dome(430, 570, 440, 70, 45)
    sky = rect(0, 0, WIDTH, ground) + " " + treetop + " " + rect(160, 300, 40, ground - 300)
    grass = rect(0, ground, WIDTH, HEIGHT - ground) + " " + rect(160, ground, 40, 20) + " " + bush
    kite = poly((430, 115), (468, 165), (430, 228), (392, 165))
    cloud = ("M250 105 A24 24 0 0 1 268 66 A32 32 0 0 1 326 56 A26 26 0 0 1 372 78 A24 24 0 0 1 366 105 Z")
    apple_l, apple_r = circle(135, 205, 20), circle(232, 245, 20)

    def apple_details(cx, cy):
        return [stroke("M%s %s Q%s %s %s %s" % (f(cx), f(cy - 19), f(cx + 2), f(cy - 28), f(cx + 6), f(cy - 31)), 4),
                stroke("M%s %s Q%s %s %s %s" % (f(cx - 11), f(cy - 6), f(cx - 9), f(cy - 12), f(cx - 3), f(cy - 13)), 4,
                       "#FFFFFF")]

    art = [
        # the trunk, in its own colour, and the kite's string
        fill(rect(160, 300, 40, 100), "#9B6A3C"),
        stroke("M176 330 Q180 350 174 372 M186 316 V336"),
        stroke("M430 228 Q400 300 440 330 Q470 352 450 380", 3),
        stroke("M421 245 l10 6 M432 290 l-10 6 M445 334 l-10 5", 3),
        # the sun's rays
        stroke("M560 6 V22 M560 138 V154 M486 80 H502 M618 80 H634 M508 28 l11 11 M601 121 l11 11 "
               "M508 132 l11 -11 M601 39 l11 -11"),
        # leaves in the treetop, blades of grass, the bush's curls
        stroke("M100 150 q20 -14 40 0 M190 140 q20 -14 40 0 M245 195 q18 -12 36 0 M110 260 q16 -12 32 0 "
               "M170 200 q14 -10 28 0 M160 275 q12 -8 24 0"),
        stroke("M40 430 l8 -18 l8 18 M120 460 l8 -18 l8 18 M290 420 l8 -18 l8 18 M350 465 l8 -18 l8 18 "
               "M620 470 l8 -18 l8 18 M240 450 l8 -18 l8 18"),
        stroke("M470 425 q14 -14 28 0 M505 410 q14 -14 28 0 M520 432 q12 -10 24 0"),
        # outlines: treetop, ground line, bush, sun, cloud, kite, apples
        stroke(treetop), stroke("M0 %d H160 M200 %d H%d" % (ground, ground, WIDTH)), stroke(bush),
    ]
    regions = [
        multiplied("sky", 0x25ABE2, "6", sky),
        covering("kite", 0xEC2028, "", kite, stroke("M430 115 V228 M392 165 H468", 3)),
        covering("cloud", 0xDEEAF7, "2", cloud),
        multiplied("treetop", 0x71BF44, "7", treetop),
        multiplied("grass", 0x71BF44, "10", grass),
        sun(0xF8EE1E, "4", 560, 80, 45),
        multiplied("bush", 0x71BF44, "12", bush),
        covering("apple, left", 0xEC2028, "8", apple_l, *apple_details(135, 205)),
        covering("apple, right", 0xEC2028, "9", apple_r, *apple_details(232, 245)),
    ]
    return {"backdrop": [], "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 2. house

def house():
    ground = 400
    slope = 140 / 180  # the roof's right side, from its top (330, 100) to (510, 240)
    at = lambda x: 100 + (x - 330) * slope
    silhouette = poly((150, 240), (330, 100), (400, at(400)), (400, 110), (445, 110), (445, at(445)), (510, 240),
                      (480, 240), (480, ground), (180, ground), (180, 240))
    door = rect(290, 300, 70, 100)
    windows = [rect(208, 268, 54, 50), rect(398, 268, 54, 50)]
    walls = rect(180, 230, 300, 170) + " " + door + " " + " ".join(windows)
    roof = poly((150, 240), (330, 100), (510, 240))
    chimney = rect(400, 110, 45, 90)
    art = [
        # the ground and the path to the door, the window panes, in their own colours
        fill(rect(0, ground, WIDTH, HEIGHT - ground), "#7CC95A", False),
        fill("M290 400 L360 400 L380 485 L270 485 Z", "#E8D9B0", False),
        stroke("M0 %d H%d" % (ground, WIDTH)),
        fill(windows[0], "#BFE6FF"), fill(windows[1], "#BFE6FF"),
        stroke("M235 268 V318 M208 293 H262 M425 268 V318 M398 293 H452", 4),
        # bricks, the door's planks and knob, a few clouds' lines in the sky
        stroke("M200 350 h40 M250 372 h40 M380 350 h40 M420 376 h40 M190 262 h14 M465 262 h10", 4),
        stroke("M313 300 V400 M337 300 V400", 3), fill(circle(348, 352, 5), INK, False),
        stroke("M70 90 q20 -24 44 -6 q20 -18 40 2 M520 360 q10 -10 20 0", 4),
        stroke(silhouette), stroke(door), stroke(rect(400, 110, 45, 90)),
    ]
    sky = rect(0, 0, WIDTH, ground) + " " + silhouette
    regions = [
        multiplied("sky", 0xC8EAF7, "6", sky),
        multiplied("chimney", 0x826542, "7", chimney),
        multiplied("door", 0x826542, "10", door),
        multiplied("walls", 0xD8C08D, "12", walls),
        covering("roof", 0xED2024, "", roof,
                 stroke("M205 197 H455 M260 154 H400 M240 240 L300 123 M330 240 V100 M420 240 L360 123", 3)),
        sun(0xFDDA42, "2", 575, 80, 42),
    ]
    return {"backdrop": [], "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 3. lion

def lion():
    ground, cx, cy, mane_r, face_r = 400, 200, 190, 120, 75
    mane = circle(cx, cy, mane_r) + " " + circle(cx, cy, face_r)
    face = circle(cx, cy, face_r)
    # The body, legs and tail in one outline, its left side along the mane.
    top = (cx + math.sqrt(mane_r ** 2 - 30 ** 2), 220)
    body = ("M%s 220 L540 220 Q575 220 577 242 C600 232 612 205 612 172 L628 170 C630 214 612 250 578 268 L578 300 "
            "L550 300 L550 400 L520 400 L520 300 L500 300 L500 400 L470 400 L470 300 L380 300 L380 400 L350 400 "
            "L350 300 L320 300 L320 400 L290 400 L290 300 L248 300 A120 120 0 0 0 %s 220 Z") % (f(top[0]), f(top[0]))
    nose = "M184 200 Q200 192 216 200 Q212 214 200 218 Q188 214 184 200 Z"
    grass = rect(0, ground, WIDTH, HEIGHT - ground)
    backdrop = [fill(rect(0, 0, WIDTH, ground), "#E6F6FF", False)]
    art = [
        fill(scallop(620, 160, 20, 9, 9), "#FFFFFF", True, 4),  # the tuft at the tail's end
        # eyes, mouth and whiskers; the mane's fur; the body's fur; the blades of grass
        fill(circle(172, 172, 8), INK, False), fill(circle(228, 172, 8), INK, False),
        fill(circle(175, 169, 2.5), "#FFFFFF", False), fill(circle(231, 169, 2.5), "#FFFFFF", False),
        stroke("M200 218 V230 M200 230 Q186 242 176 232 M200 230 Q214 242 224 232", 4),
        stroke("M150 212 H118 M152 222 L122 234 M250 212 H282 M248 222 L278 234", 3),
        stroke("M112 110 q10 12 24 10 M200 78 q4 14 0 26 M288 110 q-10 12 -24 10 M96 200 q14 0 22 -10 "
               "M304 200 q-14 0 -22 -10 M130 288 q6 -12 20 -14 M270 288 q-6 -12 -20 -14 M200 302 q-6 -10 0 -22", 4),
        stroke("M400 250 q20 10 40 0 M460 265 q20 10 40 0 M330 265 q16 8 30 0", 4),
        stroke("M60 440 l8 -18 l8 18 M150 465 l8 -18 l8 18 M420 445 l8 -18 l8 18 M560 460 l8 -18 l8 18", 4),
        stroke("M0 400 H%d" % WIDTH), stroke(circle(cx, cy, mane_r)), stroke(face), stroke(body),
    ]
    regions = [
        multiplied("face", 0xF1D527, "4", face),
        covering("nose", 0x897246, "8", nose),
        multiplied("mane", 0xE65C2C, "6", mane),
        multiplied("body, legs and tail", 0xC9AF3B, "10", body),
        multiplied("grass", 0x86A248, "12", grass),
    ]
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 4. flowers

def flowers():
    ground = 400
    # centre, petal ring radius, petal bulge
    heads = [(95, 150, 42, 31), (235, 115, 42, 31), (385, 150, 42, 31), (540, 120, 42, 31)]

    def petals(cx, cy, r, b):
        return scallop(cx, cy, r, b, 5, start=-54)

    def stem_and_leaves(cx, cy, r, b, side):
        # the lowest petal bulges straight down; the stem touches it where its corners meet the arc
        bottom = cy + r * math.cos(math.radians(36)) + math.sqrt(b ** 2 - (r * math.sin(math.radians(36))) ** 2)
        top = bottom - (b - math.sqrt(b ** 2 - 25))
        stem = rect(cx - 5, top, 10, ground - top)
        y = (top + ground) / 2
        edge = cx + 5 * side
        leaf = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(edge), f(y), f(edge + 30 * side), f(y - 34), f(edge + 58 * side), f(y - 22),
            f(edge + 40 * side), f(y + 12), f(edge), f(y + 16))
        return stem + " " + leaf

    stems = " ".join(stem_and_leaves(*h, side) for h, side in zip(heads, (1, -1, 1, -1)))
    grass = rect(0, ground, WIDTH, HEIGHT - ground)
    # the butterfly: a body in its own colour, a wing on each side touching it
    bx, by = 310, 300
    body = rect(bx - 5, by - 30, 10, 60)
    left_wing = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(bx - 5), f(by - 22), f(bx - 36), f(by - 62), f(bx - 58), f(by - 10), f(bx - 30), f(by + 6),
        f(bx - 52), f(by + 36), f(bx - 16), f(by + 46), f(bx - 5), f(by + 22))
    right_wing = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(bx + 5), f(by - 22), f(bx + 36), f(by - 62), f(bx + 58), f(by - 10), f(bx + 30), f(by + 6),
        f(bx + 52), f(by + 36), f(bx + 16), f(by + 46), f(bx + 5), f(by + 22))
    ladybird = dome(440, 520, 445, 40, 30)
    middles = [circle(cx, cy, 17) for cx, cy, _, _ in heads]

    def middle(name, kind, k):
        cx, cy = heads[k][0], heads[k][1]
        return covering(name, 0xFCD51A, kind, middles[k], fill(circle(cx - 5, cy - 4, 3), "#B88A00", False),
                        fill(circle(cx + 6, cy + 2, 3), "#B88A00", False), fill(circle(cx - 2, cy + 7, 3), "#B88A00", False))

    backdrop = [fill(rect(0, 0, WIDTH, ground), "#E6F6FF", False)]
    art = [
        fill(body, INK, False),
        stroke("M%s %s q-6 -16 -16 -18 M%s %s q6 -16 16 -18" % (f(bx - 2), f(by - 30), f(bx + 2), f(by - 30)), 3),
        # petal lines, leaf veins, wing spots, grass
        stroke(" ".join("M%s %s l%s %s" % (f(cx), f(cy), f(24 * math.cos(math.radians(a))), f(24 * math.sin(math.radians(a))))
                        for cx, cy, _, _ in heads for a in (-90, -18, 54, 126, 198)), 3),
        stroke("M%s %s q-10 4 -24 -2 M%s %s q10 4 24 -2" % (f(bx - 12), f(by + 24), f(bx + 12), f(by + 24)), 3),
        fill(circle(bx - 28, by - 20, 6), "#FFFFFF"), fill(circle(bx + 28, by - 20, 6), "#FFFFFF"),
        stroke("M40 445 l8 -18 l8 18 M170 465 l8 -18 l8 18 M330 445 l8 -18 l8 18 M590 455 l8 -18 l8 18", 4),
        stroke("M0 %d H%d" % (ground, WIDTH)),
    ] + [stroke(petals(*h)) for h in heads] + [stroke(stems, 4), stroke(left_wing), stroke(right_wing)]
    ladybird_details = [stroke("M480 416 V445", 3), fill(circle(462, 430, 5), INK, False),
                        fill(circle(498, 430, 5), INK, False), fill(circle(480, 414, 9), INK, False)]
    regions = [
        multiplied("flower 1 petals", 0xEC2028, "6", petals(*heads[0])),
        middle("flower 1 middle", "", 0),
        multiplied("stems and leaves", 0xA6CE39, "7", stems),
        multiplied("flower 2 petals", 0xEC2028, "10", petals(*heads[1])),
        middle("flower 2 middle", "2", 1),
        multiplied("flower 3 petals", 0xC58FC0, "12", petals(*heads[2])),
        multiplied("butterfly, left wing", 0x25ABE2, "13", left_wing),
        middle("flower 3 middle", "4", 2),
        multiplied("butterfly, right wing", 0x25ABE2, "14", right_wing),
        multiplied("flower 4 petals", 0xC58FC0, "15", petals(*heads[3])),
        middle("flower 4 middle", "8", 3),
        multiplied("grass", 0xA6CE39, "17", grass),
        covering("ladybird", 0xEC2028, "9", ladybird, *ladybird_details),
    ]
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 5. boat

def boat():
    sea_line = 330
    left = lambda y: 170 + 50 * (y - 300) / 70
    right = lambda y: 490 - 50 * (y - 300) / 70
    hull = poly((170, 300), (490, 300), (440, 370), (220, 370))
    mast = rect(322, 60, 10, 240)
    sail = "M332 80 Q430 170 470 285 L332 285 Z"
    sky = (rect(0, 0, WIDTH, sea_line) + " " + poly((170, 300), (490, 300), (right(sea_line), sea_line),
                                                    (left(sea_line), sea_line)) + " " + mast + " " + sail)
    sea = rect(0, sea_line, WIDTH, HEIGHT - sea_line) + " " + poly(
        (left(sea_line), sea_line), (right(sea_line), sea_line), (440, 370), (220, 370))
    flag = poly((322, 62), (268, 76), (322, 92))
    window = circle(260, 325, 15)
    art = [
        fill(mast, "#9B6A3C"),
        # waves, the hull's planks, the sail's seams, a gull
        stroke("M30 380 q20 -14 40 0 q20 14 40 0 M480 410 q20 -14 40 0 q20 14 40 0 M140 450 q20 -14 40 0 q20 14 40 0 "
               "M520 350 q16 -10 32 0", 4),
        stroke("M190 328 H470 M210 350 H450", 3), stroke("M332 140 Q380 180 400 230 M332 210 H430", 3),
        stroke("M90 120 q12 -12 24 0 q12 -12 24 0", 4),
        stroke("M0 %d H%s M%s %d H%d" % (sea_line, f(left(sea_line)), f(right(sea_line)), sea_line, WIDTH)),
        stroke(hull), stroke(sail),
    ]
    regions = [
        multiplied("boat (hull)", 0xF99F26, "6", hull),
        multiplied("sail", 0xC58FC0, "7", sail),
        multiplied("sky", 0xB6DEF6, "10", sky),
        multiplied("sea", 0xB6DEF6, "12", sea),
        covering("flag", 0xEC2028, "", flag),
        sun(0xF8EF21, "2", 560, 80, 42),
        covering("round window", 0xB6DEF6, "4", window, stroke("M252 318 q4 -4 10 -4", 3, "#FFFFFF")),
    ]
    return {"backdrop": [], "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 6. Christmas tree

def christmas_tree():
    layers = [poly((230, 330), (430, 330), (490, 420), (170, 420)),   # bottom
              poly((260, 240), (400, 240), (460, 330), (200, 330)),
              poly((285, 150), (375, 150), (430, 240), (230, 240)),
              poly((330, 60), (400, 150), (260, 150))]                # top
    baubles = [(290, 215), (370, 195), (255, 300), (405, 285), (330, 380)]
    present = rect(420, 420, 80, 60)
    little = [star(100, 110, 24), star(575, 150, 24), star(110, 320, 24)]
    backdrop = [fill(rect(0, 0, WIDTH, HEIGHT), "#E6F6FF", False),
                fill(rect(0, 455, WIDTH, HEIGHT - 455), "#FFFFFF", False)]
    art = [
        fill(rect(305, 420, 50, 40), "#9B6A3C"),
        stroke("M0 455 H305 M355 455 H420 M500 455 H%d" % WIDTH, 4),
        # needles on the layers, the present's ribbon and bow
        stroke("M250 400 l12 -10 M300 395 l12 -10 M380 398 l12 -10 M440 402 l12 -10 M240 310 l12 -10 "
               "M330 305 l12 -10 M410 312 l12 -10 M270 225 l12 -10 M350 228 l12 -10 M320 130 l12 -10", 3),
        stroke("M460 420 V480 M420 450 H500 M460 420 q-20 -20 -28 -4 q8 8 28 4 q20 -20 28 -4 q-8 8 -28 4", 4),
    ] + [stroke(d) for d in layers] + [stroke(present)] + [stroke(d) for d in little]

    def bauble(name, target, kind, k):
        x, y = baubles[k]
        return covering(name, target, kind, circle(x, y, 14), stroke("M%s %s V%s" % (f(x), f(y - 14), f(y - 20)), 4),
                        stroke("M%s %s q3 -4 8 -4" % (f(x - 8), f(y - 3)), 3, "#FFFFFF"))

    regions = [
        multiplied("tree, bottom layer", 0x1DA79C, "6", layers[0]),
        multiplied("tree, 2nd layer", 0x1DA79C, "7", layers[1]),
        multiplied("tree, 3rd layer", 0x1DA79C, "10", layers[2]),
        multiplied("tree, top layer", 0x1DA79C, "12", layers[3]),
        bauble("bauble 1", 0xEE2644, "", 0),
        covering("star on top", 0xF2E80E, "2", star(330, 60, 30)),
        bauble("bauble 2", 0xB6DFF8, "4", 1),
        bauble("bauble 3", 0xB6DFF8, "8", 2),
        multiplied("present", 0x4459A8, "13", present),
        bauble("bauble 4", 0xF2E80E, "9", 3),
        bauble("bauble 5", 0xEE2644, "11", 4),
        multiplied("little star 1", 0xF2E80E, "14", little[0]),
        multiplied("little star 2", 0xF2E80E, "15", little[1]),
        multiplied("little star 3", 0xF2E80E, "17", little[2]),
    ]
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 7. rainbow

def rainbow():
    cx, cy, outer, band = 330, 350, 290, 27
    rings = [half_ring(cx, cy, outer - band * k, outer - band * (k + 1)) for k in range(8)]

    def cloud(x):
        # flat on top, under the ends of the bands
        return ("M%s %s H%s A26 26 0 0 1 %s %s A30 30 0 0 1 %s %s A32 32 0 0 1 %s %s A26 26 0 0 1 %s %s Z" % (
            f(x - 12), f(cy), f(x + 236), f(x + 236), f(cy + 46), f(x + 150), f(cy + 66), f(x + 40), f(cy + 56),
            f(x - 12), f(cy)))

    backdrop = [fill(rect(0, 0, WIDTH, HEIGHT), "#E6F6FF", False)]
    art = [fill(cloud(cx - outer), "#FFFFFF"), fill(cloud(cx + outer - 224), "#FFFFFF"),
           stroke("M70 395 q14 -10 28 0 M460 395 q14 -10 28 0 M560 405 q14 -10 28 0", 3)] + [stroke(d) for d in rings]
    colours = [(0xEB262C, "6"), (0xFAA33A, "7"), (0xF7E508, "10"), (0x3AB44A, "12"), (0x40C3D3, "13"),
               (0x1378B5, "14"), (0xA14B9A, "15"), (0xEA1764, "17")]
    names = ["band 1 (outside)"] + ["band %d" % k for k in range(2, 8)] + ["band 8 (inside)"]
    regions = [multiplied(n, c, k, d) for n, (c, k), d in zip(names, colours, rings)]
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 8. two rainbows

def two_rainbows():
    ground = 400
    big_c, big_r, big_band = 270, 250, 26
    small_c, small_r, small_band = 340, 150, 20
    big = [half_ring(big_c, ground, big_r - big_band * (5 - k), big_r - big_band * (6 - k)) for k in range(6)]
    small = [half_ring(small_c, ground, small_r - small_band * (5 - k), small_r - small_band * (6 - k)) for k in range(6)]
    sky = rect(0, 0, WIDTH, ground) + " " + half_ring(big_c, ground, big_r, 0)
    hill_r = big_r - 6 * big_band
    backdrop = [fill(rect(0, ground, WIDTH, HEIGHT - ground), "#7CC95A", False),
                fill(half_ring(big_c, ground, hill_r, 0), "#A8DE86", False)]
    art = [stroke("M0 %d H%d" % (ground, WIDTH)), stroke("M90 440 l8 -16 l8 16 M520 450 l8 -16 l8 16", 4),
           stroke("M70 90 q20 -24 44 -6 q20 -18 40 2 M520 80 q20 -24 44 -6 q20 -18 40 2", 4)] + [
        stroke(d) for d in big]
    inside_out = [(0xA14B9A, "purple"), (0x1378B5, "blue"), (0x36B24A, "green"), (0xF7E508, "yellow"),
                  (0xFAA33A, "orange"), (0xEB262C, "red")]
    names = ["band 1 (inside)"] + ["band %d" % k for k in range(2, 6)] + ["band 6 (outside)"]
    regions = [multiplied("big rainbow, " + n, c, k, d)
               for n, (c, _), k, d in zip(names, inside_out, ["6", "7", "10", "12", "13", "14"], big)]
    regions += [covering("small rainbow, " + n, c, k, d)
                for n, (c, _), k, d in zip(names, inside_out, ["", "2", "4", "8", "9", "11"], small)]
    regions.append(multiplied("sky", 0x40C3D3, "15", sky))
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# 9. fruit bowl

def fruit_bowl():
    table = 440
    bowl = "M140 330 H520 A190 110 0 0 1 140 330 Z"
    apple = circle(220, 300, 62)
    orange = circle(312, 252, 46)
    banana = "M168 236 Q250 150 372 196 Q382 206 370 214 Q260 184 190 256 Q166 262 168 236 Z"
    pear = ("M450 176 C475 176 480 221 490 241 C530 286 520 362 450 362 C380 362 370 286 410 241 "
            "C420 221 425 176 450 176 Z")
    grapes = scallop(490, 318, 30, 14, 8, start=-90)
    backdrop = [fill(rect(0, 0, WIDTH, table), "#FFF4D6", False),
                fill(rect(0, table, WIDTH, HEIGHT - table), "#C98B4E", False)]
    art = [
        stroke("M0 %d H%d" % (table, WIDTH)), stroke("M60 470 H200 M380 465 H600", 3, "#8E5A2B"),
        # stalks and leaves in their own colours, the apple's and the pear's shine
        stroke("M220 238 Q224 222 232 214", 5), fill("M232 226 Q252 206 270 220 Q250 236 232 226 Z", "#4CAF50"),
        stroke("M450 176 Q452 162 460 154", 5),
        stroke("M186 276 q6 -16 20 -20 M425 260 q4 -14 14 -20", 4),
        stroke(apple), stroke(pear),
    ]
    regions = [
        multiplied("apple", 0xEB262C, "6", apple),
        covering("orange", 0xFAA33A, "", orange, fill(circle(322, 230, 3), INK, False),
                 stroke("M296 244 q4 -8 12 -10", 3, "#FFFFFF")),
        covering("banana", 0xF7E508, "2", banana, stroke("M372 196 l6 -6", 5), stroke("M200 232 Q260 186 350 200", 3)),
        multiplied("pear", 0x36B44C, "7", pear),
        covering("grapes", 0xA14B9A, "3", grapes,
                 *[stroke(circle(490 + 17 * math.cos(math.radians(a)), 318 + 17 * math.sin(math.radians(a)), 9), 3)
                   for a in (-30, 90, 210)]),
        covering("bowl", 0x2197D4, "4", bowl, stroke("M150 350 H510", 4), stroke("M200 380 H460", 4, "#FFFFFF")),
    ]
    return {"backdrop": backdrop, "art": art, "regions": regions}


# ---------------------------------------------------------------------------------------------
# The activities: title, palette in button order, the declared kinds, the picture.

def _activity(title, palette, buttons, targets, region_kinds, solid_kinds, picture, button_kinds=None):
    return {"title": title, "palette": palette, "button_kinds": button_kinds or [str(n) for n in range(1, buttons + 1)],
            "targets": targets, "region_kinds": region_kinds, "solid_kinds": solid_kinds, "picture": picture}


ACTIVITIES = [
    _activity("apple tree", [0xF8EE1E, 0xEC2028, 0xDEEAF7, 0x25ABE2, 0x71BF44], 8,
              [0x25ABE2, 0xEC2028, 0xDEEAF7, 0x71BF44, 0x71BF44, 0xF8EE1E, 0x71BF44, 0xEC2028, 0xEC2028],
              REGION_KINDS_14, SOLID_KINDS_14, apple_tree),
    _activity("house", [0xC8EAF7, 0xFDDA42, 0xED2024, 0xD8C08D, 0x826542], 8,
              [0xC8EAF7, 0x826542, 0x826542, 0xD8C08D, 0xED2024, 0xFDDA42], REGION_KINDS_14, SOLID_KINDS_14, house),
    _activity("lion", [0xF1D527, 0xC9AF3B, 0x86A248, 0xE65C2C, 0x897246], 5,
              [0xF1D527, 0x897246, 0xE65C2C, 0xC9AF3B, 0x86A248], ["4", "6", "8", "10", "12"], ["8"], lion,
              button_kinds=["1", "2", "3", "5", "6"]),
    _activity("flowers", [0xFCD51A, 0xC58FC0, 0x25ABE2, 0xEC2028, 0xA6CE39], 8,
              [0xEC2028, 0xFCD51A, 0xA6CE39, 0xEC2028, 0xFCD51A, 0xC58FC0, 0x25ABE2, 0xFCD51A, 0x25ABE2, 0xC58FC0,
               0xFCD51A, 0xA6CE39, 0xEC2028], REGION_KINDS_14, SOLID_KINDS_14, flowers),
    _activity("boat", [0xF8EF21, 0xEC2028, 0xF99F26, 0xB6DEF6, 0xC58FC0], 8,
              [0xF99F26, 0xC58FC0, 0xB6DEF6, 0xB6DEF6, 0xEC2028, 0xF8EF21, 0xB6DEF6], REGION_KINDS_14, SOLID_KINDS_14,
              boat),
    _activity("Christmas tree", [0xF2E80E, 0x1DA79C, 0xEE2644, 0xB6DFF8, 0x4459A8], 5,
              [0x1DA79C, 0x1DA79C, 0x1DA79C, 0x1DA79C, 0xEE2644, 0xF2E80E, 0xB6DFF8, 0xB6DFF8, 0x4459A8, 0xF2E80E,
               0xEE2644, 0xF2E80E, 0xF2E80E, 0xF2E80E], REGION_KINDS_14, SOLID_KINDS_14, christmas_tree),
    _activity("rainbow", [0xF7E508, 0xFAA33A, 0xEB262C, 0xEA1764, 0xA14B9A, 0x1378B5, 0x40C3D3, 0x3AB44A], 8,
              [0xEB262C, 0xFAA33A, 0xF7E508, 0x3AB44A, 0x40C3D3, 0x1378B5, 0xA14B9A, 0xEA1764], REGION_KINDS_14,
              SOLID_KINDS_14, rainbow),
    _activity("two rainbows", [0xF7E508, 0xFAA33A, 0xEB262C, 0x40C3D3, 0x1378B5, 0xA14B9A, 0x36B24A], 8,
              [0xA14B9A, 0x1378B5, 0x36B24A, 0xF7E508, 0xFAA33A, 0xEB262C, 0xA14B9A, 0x1378B5, 0x36B24A, 0xF7E508,
               0xFAA33A, 0xEB262C, 0x40C3D3], REGION_KINDS_14, SOLID_KINDS_14, two_rainbows),
    _activity("fruit bowl", [0xF7E508, 0xFAA33A, 0xEB262C, 0x2197D4, 0x36B44C, 0xA14B9A], 6,
              [0xEB262C, 0xFAA33A, 0xF7E508, 0x36B44C, 0xA14B9A, 0x2197D4],
              ["", "2", "3", "4", "5", "6", "7", "8", "9", "10"], ["", "2", "3", "4", "5", "8", "9"], fruit_bowl),
]
