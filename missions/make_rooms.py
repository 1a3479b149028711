#!/usr/bin/env python3
"""Writes the campaign mission rooms from their maps.

Each missions/maps/<L><N>.map draws one battlefield as rows of hex letters and lists what
stands on it by hex; this script turns it into missions/rooms/ZB_Miss_<L><N>.room with the
mission object first, the ground, the map objects and units, the objective markers and the
camera anchor last (at the camera start the mission's table row gives).

    make_rooms.py          write every room
    make_rooms.py --check  fail when a written room differs from its map or a map is unsound

A map file:

    # Lines starting with # are kept as the room's heading.
    room ZB_Miss_R1 2100 1400       name, width, height (at least 1600 x 900)
    colour 2375716                  the room's background colour (optional)
    ground                          one line per hex row, top to bottom; a letter per hex
    ggggbbgg                        (row 0, 2, 4 ... start at x 105, rows 1, 3 ... at x 0)
    ...
    .
    unit ob_NR_Inf_41 1 4           a unit model or a map object on hex (column, row)
    unit ob_NR_TT_KV1 2 4 Klass 15  optional field values follow
    destroy 5 3                     destroy marker on the hex (on a computer unit)
    protect 1 4                     protect marker on the hex (on a player unit)
    evacuate 9 2                    evacuation point on the hex
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "maps")
ROOMS = os.path.join(HERE, "rooms")
TABLES = os.path.join(HERE, "data")

# Hex letter -> ground tile type; the False kinds cannot be entered.
GROUND = {
    "g": ("ob_Teksyra_Miss_Trava", True),  # grass
    "v": ("ob_Teksyra_Miss_Tr_Vod", True),  # grass with puddles
    "l": ("ob_Teksyra_Miss_Lyga", True),  # meadow
    "s": ("ob_Teksyra_Miss_Pesok", True),  # sand
    "a": ("ob_Teksyra_Miss_Assvalt", True),  # asphalt
    "t": ("ob_Teksyra_Miss_Asvalt2", True),  # town streets with buildings
    "f": ("ob_Teksyra_Miss_Less", True),  # forest
    "b": ("ob_Teksyra_Miss_Less2", True),  # grass with copses and farms
    "r": ("ob_Teksyra_Miss_Less3", True),  # wet woods
    "o": ("ob_Teksyra_Miss_Oazis", True),  # oasis
    "p": ("ob_Teksyra_Miss_Oazis2", True),  # desert with oil works
    "d": ("ob_Teksyra_Miss_Griaz2", True),  # mud
    "w": ("ob_Teksyra_Miss_Voda", False),  # water
    "m": ("ob_Teksyra_Miss_Gori", False),  # mountains
}

HEX_W, ROW_H = 210, 140

# The battle's function buttons cover the bottom of the view from this height (of 900), and a
# unit's picture reaches this far below its hex centre.
BAR_TOP, FIGURE_BELOW = 763, 48
# A unit's picture reaches this far either side of its hex centre: a hex nearer the room's edge
# than that shows a unit on it cut by the edge, however the view scrolls.
FIGURE_SIDE = 66


def row_y(r):
    return 70 + ROW_H * r


def hex_x(c, r):
    return (105 if r % 2 == 0 else 0) + HEX_W * c


def rows_for(h):
    return math.ceil(h / ROW_H)


def margin_rows(ground):
    """Rows of water added under the map, so that at the view's lowest scroll (its bottom at the
    room's) a unit on the lowest hex it can stand on stands clear of the function buttons."""
    lowest = max((r for r, (_, row) in enumerate(ground)
                  if any(GROUND[ch][1] for ch in row)), default=-1)
    rows = len(ground)
    while lowest >= 0 and row_y(lowest) + FIGURE_BELOW > ROW_H * rows - 900 + BAR_TOP:
        rows += 1
    return rows - len(ground)


def hexes_in_row(w, r):
    # Enough hexes that the row's tiles (210 px wide) cover the room from 0 to its width.
    if r % 2 == 0:
        return math.ceil((w - 210) / HEX_W) + 1
    return math.ceil((w - 105) / HEX_W) + 1


class Problem(Exception):
    pass


def table_rows():
    """room -> (object, stax, stay) from every table file."""
    out = {}
    for name in sorted(os.listdir(TABLES)):
        if not name.endswith(".txt"):
            continue
        obj = room = cam = None
        in_text = False

        def flush():
            if obj and room and cam:
                out[room] = (obj, cam[0], cam[1])

        with open(os.path.join(TABLES, name), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\r\n")
                if in_text:
                    in_text = line != "."
                    continue
                w = line.split()
                if not w or w[0].startswith("#"):
                    continue
                if w[0].endswith(":"):
                    in_text = True
                elif w[0] == "@mission":
                    flush()
                    obj, room, cam = w[1], None, None
                elif w[0] == "room":
                    room = w[1]
                elif w[0] == "camera":
                    cam = (int(w[1]), int(w[2]))
        flush()
    return out


def make_room(path, tables):
    name = os.path.basename(path)
    lines = open(path, encoding="utf-8").read().splitlines()
    heading, ground, things = [], None, []
    room = colour = None
    k = 0

    def fail(no, what):
        raise Problem(f"missions/maps/{name}:{no}: {what}")

    while k < len(lines):
        no, line = k + 1, lines[k]
        k += 1
        if line.startswith("#"):
            if room is None and ground is None:
                heading.append(line)
            continue
        w = line.split()
        if not w:
            continue
        if w[0] == "room":
            if len(w) != 4:
                fail(no, "room takes a name, a width and a height")
            room = (w[1], int(w[2]), int(w[3]))
            if room[1] < 1600 or room[2] < 900:
                fail(no, "a mission room is at least 1600 x 900")
        elif w[0] == "colour":
            colour = int(w[1])
        elif w[0] == "ground":
            ground = []
            while k < len(lines) and lines[k].strip() != ".":
                ground.append((k + 1, lines[k].strip()))
                k += 1
            if k == len(lines):
                fail(no, "the ground is not closed by a line '.'")
            k += 1
        elif w[0] in ("unit", "destroy", "protect", "evacuate"):
            want = 4 if w[0] == "unit" else 3
            if len(w) < want or (w[0] != "unit" and len(w) != want) or (len(w) - want) % 2:
                fail(no, f"{w[0]}: wrong number of words")
            try:
                c, r = int(w[want - 2]), int(w[want - 1])
            except ValueError:
                fail(no, f"{w[0]}: the hex is two whole numbers")
            things.append((no, w[0], w[1] if w[0] == "unit" else None, c, r, w[want:]))
        else:
            fail(no, f"unknown line '{w[0]}'")

    if room is None:
        fail(1, "no room line")
    if ground is None:
        fail(1, "no ground")
    rname, width, height = room
    if name != rname[len("ZB_Miss_"):] + ".map":
        fail(1, f"the map of room {rname} is named {rname[len('ZB_Miss_'):]}.map")
    if rname not in tables:
        fail(1, f"no table row names room {rname}")
    obj, stax, stay = tables[rname]
    if len(ground) != rows_for(height):
        fail(ground[0][0] if ground else 1,
             f"{len(ground)} ground rows; a room {height} high has {rows_for(height)}")
    for r, (no, row) in enumerate(ground):
        if len(row) != hexes_in_row(width, r):
            fail(no, f"row {r} has {len(row)} hexes; a room {width} wide has "
                     f"{hexes_in_row(width, r)} in this row")
        for ch in row:
            if ch not in GROUND:
                fail(no, f"'{ch}' is no ground letter")

    units, markers = {}, {}
    for no, kind, typ, c, r, fields in things:
        if not (0 <= r < len(ground)) or not (0 <= c < len(ground[r][1])):
            fail(no, f"hex {c} {r} is outside the map")
        x, y = hex_x(c, r), row_y(r)
        if not (0 <= x <= width and 0 <= y <= height):
            fail(no, f"hex {c} {r} lies outside the room")
        if not GROUND[ground[r][1][c]][1]:
            fail(no, f"hex {c} {r} is water or mountains")
        if kind == "unit" and not (FIGURE_SIDE <= x <= width - FIGURE_SIDE):
            fail(no, f"hex {c} {r} lies on the room's edge: a unit there is cut off")
        if kind == "unit":
            if (c, r) in units:
                fail(no, f"hex {c} {r} holds a unit already")
            units[(c, r)] = (typ, fields, x, y)
        else:
            if (kind, c, r) in markers:
                fail(no, f"a second {kind} marker on hex {c} {r}")
            if kind != "evacuate" and (c, r) not in units:
                fail(no, f"the {kind} marker on hex {c} {r} stands on no unit")
            if kind == "evacuate" and (c, r) in units:
                fail(no, f"the evacuation point on hex {c} {r} is taken by a unit")
            markers[(kind, c, r)] = (x, y)

    margin = margin_rows(ground)
    ground = ground + [(0, "w" * hexes_in_row(width, r))
                       for r in range(len(ground), len(ground) + margin)]
    height += ROW_H * margin
    out = [l for l in heading]
    out.append(f"@room {rname} {width} {height}")
    if colour is not None:
        out.append(f"@colour {colour}")
    out.append(f"{obj} 0 0")
    for r, (_, row) in enumerate(ground):
        for c, ch in enumerate(row):
            out.append(f"{GROUND[ch][0]} {hex_x(c, r)} {row_y(r)}")
    for no, kind, typ, c, r, fields in things:
        if kind == "unit":
            out.append(" ".join([typ, str(hex_x(c, r)), str(row_y(r))] + fields))
    marker_type = {"destroy": "ob_Cel_Miss", "protect": "ob_Cel_Miss_Oborona",
                   "evacuate": "ob_Cel_Miss_EVO"}
    for no, kind, typ, c, r, fields in things:
        if kind != "unit":
            out.append(f"{marker_type[kind]} {hex_x(c, r)} {row_y(r)}")
    out.append(f"ob_Disk_Miss {stax} {stay}")
    return rname, "\n".join(out) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    tables = table_rows()
    bad = False
    for name in sorted(os.listdir(MAPS)) if os.path.isdir(MAPS) else []:
        if not name.endswith(".map"):
            continue
        try:
            rname, text = make_room(os.path.join(MAPS, name), tables)
        except Problem as e:
            print(e, file=sys.stderr)
            bad = True
            continue
        target = os.path.join(ROOMS, rname + ".room")
        old = open(target, encoding="utf-8").read() if os.path.exists(target) else None
        if check:
            if old != text:
                print(f"missions/rooms/{rname}.room differs from missions/maps/{name}; "
                      f"run missions/make_rooms.py", file=sys.stderr)
                bad = True
        elif old != text:
            with open(target + ".tmp", "w", encoding="utf-8") as f:
                f.write(text)
            os.replace(target + ".tmp", target)
            print(f"wrote missions/rooms/{rname}.room")
    # A campaign room no map makes would be edited by hand and lost on the next run.
    for room in sorted(os.listdir(ROOMS)):
        m = re.fullmatch(r"ZB_Miss_([RGWFA]\d+)\.room", room)
        if m and not os.path.exists(os.path.join(MAPS, m.group(1) + ".map")):
            print(f"missions/rooms/{room} has no map missions/maps/{m.group(1)}.map",
                  file=sys.stderr)
            bad = True
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
