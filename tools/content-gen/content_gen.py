#!/usr/bin/env python3
"""Writes the book's generated modules from letters.json: the tracing activities of units 1 to 3
and the lesson menu of every unit.

    content_gen.py [--check] [CONTENT_DIR [TOUR_DIR]]

It also writes the headless tours that trace every letter. CONTENT_DIR defaults to the
repository's content/, TOUR_DIR to tests/e2e-app/data/tours/. With --check nothing is written: the files that
would change are listed and the exit status is 1 when there is any.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
from generated import update  # noqa: E402

# How many activities each unit has, unit 1 first.
ACTIVITIES = [12, 12, 9, 9, 8, 8, 5, 11, 12]
# The colours of the home page's unit buttons (dark, light), so that a unit keeps its colour.
UNIT_COLOURS = [
    ("#B23A28", "#E5533D"), ("#C77A00", "#FE9F00"), ("#BF8F00", "#F2B705"),
    ("#2E7A06", "#40A50A"), ("#16867C", "#1FB5A8"), ("#2A6499", "#4F9BDB"),
    ("#5A40A8", "#7B5CD6"), ("#D04A8E", "#FF6FB5"), ("#C9592A", "#FF7A3D"),
]
# Stroke settings a whole unit shares beyond width, colour and the consecutive mark.
UNIT_STROKE_STYLE = {3: {"alpha": 0.4, "hideIndicators": True}}

PLACEHOLDER = "gr.vop.zerva.display.components.Placeholder"
TRACE = "tavrin.containers.activities.interactivetrace."
LESSON = "tavrin.containers.menus.lesson."

# The page: the title bar keeps the top, the button bar the strip from y 645 down, where the
# solution button stands at (40, 655), 58 x 58.
PAGE_W, PAGE_H = 1024, 768
ART_TOP, ART_BOTTOM = 112, 634
MARKER_R = 30          # markers 60 wide: a touch radius of 48
BADGE_R = 20           # the stroke numbers' discs


# --- geometry ---------------------------------------------------------------------------------

def parse_path(d):
    """The commands of an absolute M/L/Q path: [(op, [points])]."""
    tokens = d.replace(",", " ").split()
    commands, i = [], 0
    while i < len(tokens):
        op = tokens[i]
        n = {"M": 1, "L": 1, "Q": 2}[op]
        pts = [(float(tokens[i + 1 + 2 * k]), float(tokens[i + 2 + 2 * k])) for k in range(n)]
        commands.append((op, pts))
        i += 1 + 2 * n
    return commands


def polyline(d, steps=24):
    """The path as a dense polyline."""
    points, pen = [], None
    for op, pts in parse_path(d):
        if op in ("M", "L"):
            pen = pts[0]
            points.append(pen)
        else:
            (cx, cy), (ex, ey) = pts
            sx, sy = pen
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                points.append((u * u * sx + 2 * u * t * cx + t * t * ex, u * u * sy + 2 * u * t * cy + t * t * ey))
            pen = (ex, ey)
    return points


def length(points):
    return sum(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1))


def along(points, distance):
    """The point at that distance along the polyline and the direction there."""
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        step = math.dist(a, b)
        if step == 0:
            continue
        if distance <= step or i == len(points) - 2:
            t = min(distance / step, 1)
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), ((b[0] - a[0]) / step, (b[1] - a[1]) / step)
        distance -= step
    return points[-1], (1, 0)


def distance_to(p, points):
    best = math.inf
    for i in range(len(points) - 1):
        (ax, ay), (bx, by) = points[i], points[i + 1]
        dx, dy = bx - ax, by - ay
        span = dx * dx + dy * dy
        t = 0 if span == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / span))
        best = min(best, math.dist(p, (ax + dx * t, ay + dy * t)))
    return best


def badge_places(strokes):
    """Where each stroke's number stands: beside its start, clear of the letter and of the other
    numbers, on the side of the stroke away from the middle of the letter."""
    lines = [polyline(s["path"]) for s in strokes]
    every = [p for line in lines for p in line]
    middle = (sum(p[0] for p in every) / len(every), sum(p[1] for p in every) / len(every))
    placed = []
    for s, line in zip(strokes, lines):
        start = line[0]
        _, (tx, ty) = along(line, 1)
        # The perpendicular of the stroke's first direction that points away from the middle.
        ox, oy = -ty, tx
        if ox * (middle[0] - start[0]) + oy * (middle[1] - start[1]) > 0:
            ox, oy = -ox, -oy
        best, best_score = None, -math.inf
        for reach in (s["thickness"] / 2 + BADGE_R + 8, s["thickness"] / 2 + BADGE_R + 22):
            for k in range(24):
                angle = 2 * math.pi * k / 24
                dx, dy = math.cos(angle), math.sin(angle)
                p = (start[0] + dx * reach, start[1] + dy * reach)
                if not (60 < p[0] < PAGE_W - 60 and ART_TOP + BADGE_R < p[1] < ART_BOTTOM - BADGE_R):
                    continue
                body = min(distance_to(p, other) - o["thickness"] / 2 - 2 for other, o in zip(lines, strokes)) - BADGE_R
                others = min([math.dist(p, q) - 2 * BADGE_R - 6 for q in placed] or [math.inf])
                clear = min(body, others, 12)
                score = clear * 10 + 3 * (dx * ox + dy * oy) - (dx * tx + dy * ty) - reach / 100
                if score > best_score:
                    best, best_score = p, score
        placed.append(best)
    return placed


# --- writing ----------------------------------------------------------------------------------

def num(v):
    return ("%d" % v) if float(v).is_integer() else ("%.1f" % v)


def dashes(points, dash, gap):
    """The polyline cut into dashes, as one path of short lines (the renderer draws no dash array)."""
    total = length(points)
    parts, at = [], 0.0
    while at < total:
        (ax, ay), _ = along(points, at)
        (bx, by), _ = along(points, min(at + dash, total))
        parts.append("M %s %s L %s %s" % (num(round(ax, 1)), num(round(ay, 1)), num(round(bx, 1)), num(round(by, 1))))
        at += dash + gap
    return " ".join(parts)


def mix(colour, other, amount):
    """colour moved the amount (0 to 1) towards other; colours as 0xRRGGBB."""
    out = 0
    for shift in (16, 8, 0):
        a, b = (colour >> shift) & 255, (other >> shift) & 255
        out |= int(round(a + (b - a) * amount)) << shift
    return "#%06X" % out


def stroke_settings(unit, stroke):
    settings = {"thickness": stroke["thickness"], "color": int(stroke["color"], 16),
                "isConsecutive": stroke["isConsecutive"]}
    settings.update(UNIT_STROKE_STYLE.get(unit, {}))
    return json.dumps({"settings": settings})


def declaration(kind, component, controller=False, own_depth=False, params=None, body=""):
    attrs = 'id="%s" tv:class="%s" tv:component="%s"' % (kind, PLACEHOLDER, component)
    if controller:
        attrs += ' tv:controller="true"'
    if own_depth:
        attrs += ' tv:own-depth="true"'
    if params:
        attrs += " tv:params='%s'" % params
    if not body:
        return "    <symbol %s/>\n" % attrs
    return "    <symbol %s>\n%s    </symbol>\n" % (attrs, body)


def background(module):
    return (
        '    <symbol id="Background__%s">\n'
        '      <rect width="1024" height="768" fill="url(#Sky__%s)"/>\n'
        '      <use href="#Cloud__%s" x="82" y="196"/>\n'
        '      <use href="#Cloud__%s" transform="translate(880 150) scale(0.8)"/>\n'
        '      <use href="#Cloud__%s" transform="translate(900 470) scale(0.6)"/>\n'
        '      <path d="M0 628 Q240 596 480 620 Q720 646 1024 612 L1024 768 L0 768 Z" fill="#7CC95A"/>\n'
        '      <rect y="645" width="1024" height="123" fill="#5EAF43"/>\n'
        '    </symbol>\n' % ((module,) * 5))


def common_defs(module):
    return (
        '    <linearGradient id="Sky__%s" x1="0" y1="0" x2="0" y2="1">\n'
        '      <stop offset="0" stop-color="#9ED8FF"/>\n'
        '      <stop offset="1" stop-color="#E6F6FF"/>\n'
        '    </linearGradient>\n'
        '    <symbol id="Props__%s" tv:class="tavrin.props.SWFProps"/>\n'
        '    <!-- The page\'s layout guide: a page clip hides its first clip. -->\n'
        '    <symbol id="Guide__%s"><rect width="1024" height="768" fill="#FFFFFF"/></symbol>\n'
        '    <symbol id="Cloud__%s">\n'
        '      <g fill="#FFFFFF">\n'
        '        <circle cx="0" cy="0" r="26"/><circle cx="30" cy="-12" r="32"/><circle cx="64" cy="0" r="24"/>\n'
        '        <rect x="-10" y="0" width="84" height="22" rx="11"/>\n'
        '      </g>\n'
        '    </symbol>\n' % ((module,) * 4)) + background(module)


def module_file(comment, defs, page_kind, page_body, module):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!-- Written by tools/content-gen from its letters.json; change them and run it again. -->\n'
        '<!-- %s -->\n'
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:tv="urn:tavrin:module" width="1024" height="768"\n'
        '     tv:class="tavrin.swf.SWF">\n'
        '  <defs>\n%s'
        '    <symbol id="%s" tv:class="gr.vop.zerva.display.components.Page">\n%s    </symbol>\n'
        '  </defs>\n\n'
        '  <g tv:frame="1"><use href="#Props__%s"/></g>\n'
        '  <g tv:frame="2"><use href="#%s"/></g>\n'
        '</svg>\n') % (comment, defs, page_kind, page_body, module, page_kind)


def stroke_path(d, colour, width, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, num(width), extra))


def arrow(at, direction, colour):
    (x, y), (dx, dy) = at, direction
    # A chevron 24 long pointing along the direction.
    back, side = 12, 11
    a = (x - dx * back - dy * side, y - dy * back + dx * side)
    b = (x - dx * back + dy * side, y - dy * back - dx * side)
    tip = (x + dx * 4, y + dy * 4)
    d = "M %s %s L %s %s L %s %s" % (num(round(a[0], 1)), num(round(a[1], 1)), num(round(tip[0], 1)),
                                     num(round(tip[1], 1)), num(round(b[0], 1)), num(round(b[1], 1)))
    return stroke_path(d, colour, 6)


def arrow_place(line, starts, arrows):
    """Where a stroke's arrow goes along its guide: past its start marker, clear of the start dots
    and the arrows of strokes that run over the same line."""
    best, best_clear = None, -1
    for distance in (MARKER_R + 22, MARKER_R + 50, MARKER_R + 80, MARKER_R + 110):
        if distance > length(line) - 20:
            break
        at = along(line, distance)
        others = [p for p in starts if p != line[0]] + arrows
        clear = min([math.dist(at[0], p) for p in others] or [math.inf])
        if clear >= 30:
            return at
        if clear > best_clear:
            best, best_clear = at, clear
    return best


def letter_art(activity, module):
    """What the child sees of the letter: a pale body, a dotted centre line, and at each stroke's
    start a dot, an arrow the way to go and the stroke's number."""
    strokes = activity["strokes"]
    bodies, dots, cues, badges = [], [], [], []
    starts = [polyline(s["path"])[0] for s in strokes]
    arrows = []
    for i, (s, place) in enumerate(zip(strokes, badge_places(strokes))):
        colour = int(s["color"], 16)
        dark = mix(colour, 0x000000, 0.25)
        line = polyline(s["path"])
        bodies.append("      " + stroke_path(s["path"], mix(colour, 0xFFFFFF, 0.72), s["thickness"] + 4))
        dots.append("      " + stroke_path(dashes(line, 2, 14), mix(colour, 0xFFFFFF, 0.2), 6))
        start = line[0]
        cues.append('      <circle cx="%s" cy="%s" r="9" fill="%s"/>' % (num(start[0]), num(start[1]), dark))
        if length(line) >= 90:
            at = arrow_place(line, starts, arrows)
            arrows.append(at[0])
            cues.append("      " + arrow(*at, dark))
        px, py = round(place[0]), round(place[1])
        badges.append('      <circle cx="%d" cy="%d" r="%d" fill="%s" stroke="#FFFFFF" stroke-width="3"/>'
                      % (px, py, BADGE_R, dark))
        badges.append('      <text x="%d" y="%d" text-anchor="middle" font-family="Andika" font-size="26" '
                      'font-weight="bold" fill="#FFFFFF">%d</text>' % (px, py + 9, i + 1))
    return ('    <!-- The letter as the child sees it; the paint of each stroke covers its body. -->\n'
            '    <symbol id="Letter__%s">\n%s\n    </symbol>\n'
            % (module, "\n".join(bodies + dots + cues + badges)))


def writing_card(module):
    """A sheet with the writing lines: top, middle (dashed) and base."""
    return (
        '    <symbol id="Card__%s">\n'
        '      <rect x="196" y="108" width="632" height="524" rx="28" fill="#FFFFFF" stroke="#D6E9F8" stroke-width="4"/>\n'
        '      <g stroke="#BFD9F2" stroke-width="3" stroke-linecap="round">\n'
        '        <line x1="220" y1="150" x2="804" y2="150"/>\n'
        '        <path d="%s" fill="none"/>\n'
        '        <line x1="220" y1="570" x2="804" y2="570"/>\n'
        '      </g>\n'
        '    </symbol>\n' % (module, dashes([(220, 360), (804, 360)], 14, 12)))


def tracing_module(activity):
    unit, number = activity["unit"], activity["activity"]
    module = "Un%dAc%d" % (unit, number)
    strokes = activity["strokes"]
    defs = common_defs(module) + writing_card(module) + letter_art(activity, module)
    marker = "PHIndicator__" + module
    defs += declaration(marker, TRACE + "BoundIndicator",
                        body='      <circle r="%d" fill="#FFC83D" stroke="#FFFFFF" stroke-width="4"/>\n' % MARKER_R)
    for s in strokes:
        line = polyline(s["path"])
        guide, segment = "PHPath%d__%s" % (s["sym"], module), "PHSegment%d__%s" % (s["sym"], module)
        # The guide drawn twice as wide as the paint: the area the finger may move in.
        defs += declaration(guide, TRACE + "TracePathContainer", controller=True,
                            body="      " + stroke_path(s["path"], "#000000", 2 * s["thickness"]) + "\n")
        (sx, sy), (ex, ey) = line[0], line[-1]
        defs += declaration(
            segment, TRACE + "TraceObjectSegment", controller=True, own_depth=True, params=stroke_settings(unit, s),
            body=("      " + stroke_path(s["path"], "#FFFFFF", s["thickness"] + 4) + "\n"
                  '      <use href="#%s"/>\n'
                  '      <use href="#%s" x="%s" y="%s"/>\n'
                  '      <use href="#%s" x="%s" y="%s"/>\n') % (guide, marker, num(sx), num(sy), marker, num(ex), num(ey)))
    figure = "PHTraceable1__" + module
    defs += declaration(figure, TRACE + "TraceObject", controller=True,
                        body="".join('      <use href="#PHSegment%d__%s"/>\n' % (s["sym"], module) for s in strokes))
    controller = "PHTraceController1__" + module
    defs += declaration(controller, TRACE + "TraceObjectsController", controller=True,
                        body='      <use href="#%s"/>\n' % figure)
    page = ('      <use href="#Guide__%s"/>\n      <use href="#Background__%s"/>\n      <use href="#Card__%s"/>\n'
            '      <use href="#Letter__%s"/>\n      <use href="#%s"/>\n') % (module, module, module, module, controller)
    comment = "Unit %d, activity %d: the letter %s, %d strokes, traced in this order: %s." % (
        unit, number, activity["letter"], len(strokes), "; ".join(s["how"] for s in strokes))
    return module_file(comment, defs, "Page1__" + module, page, module)


# Digits drawn as lines in a 40 x 70 box, like the letters of the tracing pages. Drawn shapes and not
# text, so that a tap on a number reaches the button beneath it.
DIGITS = {
    "0": "M 20 0 Q 40 0 40 35 Q 40 70 20 70 Q 0 70 0 35 Q 0 0 20 0",
    "1": "M 6 14 L 22 0 L 22 70",
    "2": "M 2 17 Q 4 0 20 0 Q 38 0 38 18 Q 38 32 22 46 L 2 70 L 40 70",
    "3": "M 3 8 Q 11 0 20 0 Q 37 0 37 17 Q 37 33 18 34 Q 40 35 40 52 Q 40 70 20 70 Q 8 70 1 61",
    "4": "M 29 70 L 29 0 L 0 48 L 40 48",
    "5": "M 36 0 L 7 0 L 4 31 Q 11 25 20 25 Q 40 25 40 47 Q 40 70 20 70 Q 8 70 1 61",
    "6": "M 35 5 Q 28 0 20 0 Q 1 0 1 40 Q 1 70 21 70 Q 40 70 40 49 Q 40 28 21 28 Q 7 28 1 41",
    "7": "M 0 0 L 40 0 L 13 70",
    "8": "M 20 34 Q 4 34 4 17 Q 4 0 20 0 Q 36 0 36 17 Q 36 34 20 34 Q 1 34 1 52 Q 1 70 20 70 "
         "Q 39 70 39 52 Q 39 34 20 34",
    "9": "M 39 29 Q 33 42 19 42 Q 0 42 0 21 Q 0 0 20 0 Q 39 0 39 30 Q 39 70 18 70 Q 10 70 4 65",
}


def number_art(text, centre_x, centre_y, colour):
    """The number drawn centred on the point, 70 high."""
    width = 40 * len(text) + 18 * (len(text) - 1)
    left = centre_x - width / 2
    paths = []
    for k, digit in enumerate(text):
        x = left + k * 58
        paths.append('<path transform="translate(%s %s)" d="%s" fill="none" stroke="%s" stroke-width="11" '
                     'stroke-linecap="round" stroke-linejoin="round"/>' % (num(x), num(centre_y - 35), DIGITS[digit], colour))
    return paths


MENU_AT = (112, 122)
MENU_PANEL = (800, 496)
MENU_BUTTON = (160, 112)


def menu_button_centre(unit, k):
    """Where the button of activity k + 1 stands in the unit's menu, in the menu's coordinates."""
    count = ACTIVITIES[unit - 1]
    columns = 4 if count in (8, 11, 12) else 3
    rows = (count + columns - 1) // columns
    cell_w, cell_h = MENU_PANEL[0] / columns, MENU_PANEL[1] / rows
    row, column = divmod(k, columns)
    # The last row centred when it is not full.
    in_row = min(columns, count - row * columns)
    offset = (columns - in_row) * cell_w / 2
    return offset + cell_w * (column + 0.5), cell_h * (row + 0.5)


def unit_module(unit):
    module = "Un%d" % unit
    count = ACTIVITIES[unit - 1]
    dark, light = UNIT_COLOURS[unit - 1]
    button_w, button_h = MENU_BUTTON
    defs = common_defs(module)
    button = "PHLessonNaviButton__" + module
    defs += declaration(button, LESSON + "LessonNaviButton", own_depth=True,
                        body='      <rect width="%d" height="%d" rx="16" fill="#FFFFFF"/>\n' % (button_w, button_h))
    body = ['      <rect width="%d" height="%d" rx="28" fill="#FFFFFF" fill-opacity="0.85"/>' % MENU_PANEL]
    for k in range(count):
        cx, cy = menu_button_centre(unit, k)
        body.append('      <use href="#%s" x="%s" y="%s"/>' % (button, num(cx - button_w / 2), num(cy - button_h / 2)))
        body += ["      " + p for p in number_art(str(k + 1), cx, cy, dark)]
    menu = "PHLessonMenu__" + module
    # The menu lets taps through its drawn numbers to the buttons beneath them.
    defs += declaration(menu, LESSON + "LessonMenu", controller=True, params='{"mouseEnabled": false}',
                        body="\n".join(body) + "\n")
    page = ('      <use href="#Guide__%s"/>\n      <use href="#Background__%s"/>\n'
            '      <rect x="98" y="108" width="828" height="524" rx="40" fill="%s"/>\n'
            '      <use href="#%s" x="%d" y="%d"/>\n') % (module, module, light, menu, MENU_AT[0], MENU_AT[1])
    comment = "Unit %d: a button for each of its %d activities, numbered in order." % (unit, count)
    return module_file(comment, defs, "Page1__" + module, page, module)


# --- tours ------------------------------------------------------------------------------------

# Where the home page's unit buttons and the bar's buttons stand.
HOME_UNIT_BUTTONS = [(282, 185), (512, 185), (742, 185), (282, 370), (512, 370), (742, 370),
                     (282, 555), (512, 555), (742, 555)]
BAR_Y = 720
BAR_HOME, BAR_BACK, BAR_PREV, BAR_NEXT, BAR_REFRESH = 364, 438, 512, 586, 660
FRAME_MS = 42
STEP = 12


def finger_path(stroke, until=None):
    """The points a child's finger passes along the guide, a step apart, wobbling a little either
    side of it; up to the distance until, else to the end."""
    line = polyline(stroke["path"])
    total = length(line) if until is None else until
    points, k = [], 0
    while True:
        d = min(k * STEP, total)
        (x, y), (dx, dy) = along(line, d)
        wobble = 3 * math.sin(k * 0.9)
        points.append((round(x - dy * wobble, 1), round(y + dx * wobble, 1)))
        if d >= total:
            return points
        k += 1


def point(p):
    return "%s %s" % (num(p[0]), num(p[1]))


def trace_steps(strokes):
    """Press at the start of each stroke, move along it a frame a step and lift at its end; a
    consecutive stroke goes on without a lift."""
    lines = []
    for i, s in enumerate(strokes):
        path = finger_path(s)
        runs_on = i > 0 and s["isConsecutive"]
        following = i + 1 < len(strokes) and strokes[i + 1]["isConsecutive"]
        lines.append("# stroke %d: %s" % (i + 1, s["how"]))
        if not runs_on:
            lines += ["press " + point(path[0]), "wait %d" % FRAME_MS]
        for p in path[1:]:
            lines += ["move " + point(p), "wait %d" % FRAME_MS]
        if not following:
            lines += ["release " + point(path[-1]), "wait 300"]
    return lines


def to_activity(unit, activity):
    """From start-up: the intro tapped away, the unit's button on the home page (its activity 1),
    BACK to the unit's menu, and the activity's button there."""
    mx, my = menu_button_centre(unit, activity - 1)
    return ["wait 500", "tap 512 384", "wait 1500",
            "tap %d %d" % HOME_UNIT_BUTTONS[unit - 1], "wait 1500",
            "tap %d %d" % (BAR_BACK, BAR_Y), "wait 3000",
            "tap %s %s" % (num(MENU_AT[0] + mx), num(MENU_AT[1] + my)), "wait 1500"]


def tour(activity):
    unit, number = activity["unit"], activity["activity"]
    name = "u%da%d" % (unit, number)
    lines = ["# Unit %d, activity %d: the letter %s traced stroke by stroke, as a child's finger does." % (
        unit, number, activity["letter"])]
    lines += to_activity(unit, number) + ["shot %s-rest.png" % name] + trace_steps(activity["strokes"])
    lines += ["wait 1000", "shot %s-done.png" % name]
    return "\n".join(lines) + "\n"


def stray_and_refresh_tour(activity):
    """The first stroke half traced and then a jump along it, further than the paint is wide; after
    it, traced to its end; REFRESH; then the whole letter."""
    unit, number = activity["unit"], activity["activity"]
    name = "u%da%d" % (unit, number)
    first = activity["strokes"][0]
    line = polyline(first["path"])
    half = finger_path(first, length(line) / 2)
    (jx, jy), _ = along(line, length(line) / 2 + first["thickness"] + 40)
    lines = ["# Unit %d, activity %d: a stray, a stroke finished, REFRESH, then the whole letter." % (unit, number)]
    lines += to_activity(unit, number)
    lines += ["# half the first stroke, then a jump ahead along it", "press " + point(half[0]), "wait %d" % FRAME_MS]
    lines += sum([["move " + point(p), "wait %d" % FRAME_MS] for p in half[1:]], [])
    lines += ["move %s %s" % (num(round(jx, 1)), num(round(jy, 1))), "wait 600", "shot %s-stray.png" % name]
    lines += ["release %s %s" % (num(round(jx, 1)), num(round(jy, 1))), "wait 300"]
    lines += trace_steps(activity["strokes"][:1])
    lines += ["tap %d %d" % (BAR_REFRESH, BAR_Y), "wait 1000", "shot %s-refreshed.png" % name]
    lines += trace_steps(activity["strokes"]) + ["wait 1000", "shot %s-done-again.png" % name]
    return "\n".join(lines) + "\n"


def unit_walk_tour():
    """Unit 1 from the home page: its button, NEXT through its activities, BACK to its menu, BACK
    home; then the unit again, BACK to its menu and HOME."""
    lines = ["# From the home page: unit 1's button, NEXT through its activities, BACK to its menu, BACK home;",
             "# the unit again, BACK to its menu, HOME.",
             "wait 500", "tap 512 384", "wait 1500", "tap %d %d" % HOME_UNIT_BUTTONS[0], "wait 1500",
             "expect *secondaryText text 1"]
    for activity in range(2, ACTIVITIES[0] + 1):
        lines += ["tap %d %d" % (BAR_NEXT, BAR_Y), "wait 1500", "expect *secondaryText text %d" % activity]
    lines += ["expect *nextButton scaleX 0", "tap %d %d" % (BAR_BACK, BAR_Y), "wait 3000",
              "dump unit.json", "shot unit1.png", "expect *backButton scaleX 1.05",
              "tap %d %d" % (BAR_BACK, BAR_Y), "wait 1500", "dump home-by-back.json",
              "tap %d %d" % HOME_UNIT_BUTTONS[0], "wait 1500", "tap %d %d" % (BAR_BACK, BAR_Y), "wait 3000",
              "tap %d %d" % (BAR_HOME, BAR_Y), "wait 1500", "dump home.json"]
    return "\n".join(lines) + "\n"


def modules():
    """Every generated module: its path below the content folder and its text."""
    with open(os.path.join(HERE, "letters.json"), encoding="utf-8") as f:
        activities = json.load(f)
    files = {}
    for activity in activities:
        files["{Unit %d}/Activity %d/root.svg" % (activity["unit"], activity["activity"])] = tracing_module(activity)
    for unit in range(1, len(ACTIVITIES) + 1):
        files["{Unit %d}/root.svg" % unit] = unit_module(unit)
    return files, activities


def tours(activities):
    """Every tour: its file name and its steps."""
    files = {}
    for activity in activities:
        files["trace-u%da%d.txt" % (activity["unit"], activity["activity"])] = tour(activity)
        if activity["activity"] == 1:
            files["stray-refresh-u%d.txt" % activity["unit"]] = stray_and_refresh_tour(activity)
    files["unit1-walk.txt"] = unit_walk_tour()
    return files


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    content = rest[0] if len(rest) > 0 else os.path.join(REPO, "content")
    tour_dir = rest[1] if len(rest) > 1 else os.path.join(REPO, "tests", "e2e-app", "data", "tours")
    written, activities = modules()
    targets = [(os.path.join(content, r), t) for r, t in written.items()]
    targets += [(os.path.join(tour_dir, r), t) for r, t in tours(activities).items()]
    differing = [os.path.relpath(path, REPO) for path in update(dict(sorted(targets)), check)]
    if check and differing:
        for relative in differing:
            print("content-gen: %s differs from what letters.json gives; run tools/content-gen/content_gen.py" % relative)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
