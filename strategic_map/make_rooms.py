#!/usr/bin/env python3
"""Writes the strategic map rooms from their maps.

Each strategic_map/maps/<room>.map lays one national or battle map out as rows of hex letters;
this script turns it into strategic_map/rooms/<room>.room: the heading, the room sized to its
hexes, the map's standing objects (ground, bar hub, loader) and one terrain tile per hex.

    make_rooms.py          write every room
    make_rooms.py --check  fail when a written room differs from its map or a map is unsound

A map file:

    # Lines starting with # are kept as the room's heading.
    room Map_ZB_v1                  the room's name
    ob_Karta_Pole 0 0               standing objects, copied as they are (a battle map's
                                    arrival points and structure spawners are checked)
    terrain                         one line per hex row, top to bottom; a letter per hex
    xxxxxxxx                        (row 0, 2, 4 ... start at x 105, rows 1, 3 ... at x 210)
    ...
    .
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAPS = os.path.join(HERE, "maps")
ROOMS = os.path.join(HERE, "rooms")

# Hex letter -> terrain tile type.
TERRAIN = {
    "g": "ob_Terr_Pysto",  # grass
    "w": "ob_Terr_Pysto2",  # grass with water
    "s": "ob_Terr_Pysto3",  # sand
    "m": "ob_Terr_Pysto4",  # mud
    "a": "ob_Terr_Pysto5",  # asphalt road
    "t": "ob_Terr_Trava_1",  # grass fields, where a city's countryside shows
    "x": "ob_Terr_Stop",  # rocks, the map's edge
    "A": "ob_Terr_Les_A",  # forests
    "B": "ob_Terr_Les_B",
    "C": "ob_Terr_Les_C",
    "D": "ob_Terr_Les_D",
    "o": "ob_Terr_Oazis",  # oasis
}

HEX_ACROSS, HEX_ROW, HEX_OFFSET = 210, 140, 105
VIEW_W, VIEW_H = 1600, 900


def hex_x(col, row):
    return HEX_OFFSET + HEX_ACROSS * col + (HEX_OFFSET if row % 2 else 0)


def hex_y(row):
    return HEX_ROW // 2 + HEX_ROW * row


def read_map(path):
    """The map's heading, name, objects and rows, and its problems."""
    name = os.path.basename(path)
    heading, objects, rows, problems = [], [], [], []
    room, state = None, "head"
    for no, raw in enumerate(open(path, encoding="utf-8").read().splitlines(), 1):
        line = raw.rstrip()
        where = "%s:%d: " % (name, no)
        if state == "head" and line.startswith("#"):
            heading.append(line)
        elif state == "head" and line.startswith("room "):
            room = line.split()[1] if len(line.split()) == 2 else None
            if not room:
                problems.append(where + "a room line names one room")
            state = "objects"
        elif state == "objects" and line == "terrain":
            state = "terrain"
        elif state == "objects" and line:
            parts = line.split()
            if len(parts) < 3:
                problems.append(where + "an object line is type, x, y and fields")
            objects.append(line)
        elif state == "terrain" and line == ".":
            state = "done"
        elif state == "terrain":
            bad = sorted(set(line) - set(TERRAIN))
            if bad:
                problems.append(where + "unknown hex letters " + "".join(bad))
            rows.append(line)
        elif line:
            problems.append(where + "unexpected line")
    if state != "done":
        problems.append(name + ": the terrain ends with a line '.'")
    if room and room + ".map" != name:
        problems.append(name + ": the file is named after its room")
    if rows and len({len(r) for r in rows}) != 1:
        problems.append(name + ": every hex row is as long as the first")
    return heading, room, objects, rows, problems


def room_text(heading, room, objects, rows):
    cols = len(rows[0])
    width = HEX_ACROSS * cols + HEX_ACROSS
    height = HEX_ROW * len(rows) + HEX_ROW // 2
    out = heading + ["@room %s %d %d" % (room, width, height)] + objects
    for r, line in enumerate(rows):
        for c, letter in enumerate(line):
            out.append("%s %d %d" % (TERRAIN[letter], hex_x(c, r), hex_y(r)))
    return "\n".join(out) + "\n", width, height


def sound_map(room, rows):
    """What makes a map playable: big enough to fill the view, closed by rocks, room to move."""
    problems = []
    if not rows:
        return [room + ": no terrain"]
    cols = len(rows[0])
    if HEX_ACROSS * cols + HEX_ACROSS < VIEW_W or HEX_ROW * len(rows) + HEX_ROW // 2 < VIEW_H:
        problems.append(room + ": smaller than the view")
    edge = rows[0] + rows[-1] + "".join(r[0] + r[-1] for r in rows)
    if set(edge) != {"x"}:
        problems.append(room + ": the map's edge is rocks all round")
    open_hexes = sum(ch in "gwsmat" for r in rows for ch in r)
    if open_hexes * 3 < cols * len(rows):
        problems.append(room + ": fewer than a third of the hexes can be entered")
    return problems


def arrival_points(room, objects, rows):
    """A battle map marks where each team's divisions arrive: one point per team, on a hex a
    division can enter, the defenders' (1) and the attackers' (2)."""
    if not room.startswith("Map_ZB_"):
        return []
    problems = []
    centres = {(hex_x(c, r), hex_y(r)): ch for r, line in enumerate(rows) for c, ch in enumerate(line)}
    for kind in ("ob_Visad_Terr_1", "ob_Visad_Terr_2"):
        points = [o.split() for o in objects if o.split()[0] == kind]
        if len(points) != 1:
            problems.append("%s: one %s, not %d" % (room, kind, len(points)))
            continue
        try:
            at = (int(points[0][1]), int(points[0][2]))
        except ValueError:
            at = None
        if centres.get(at, "x") not in "gwsmat":
            problems.append("%s: %s stands on the centre of an open hex" % (room, kind))
    # The armies must be able to meet, and to reach every structure: one piece of open ground
    # holds both points and every spawner.
    def at(o):
        try:
            return (int(o.split()[1]), int(o.split()[2]))
        except (ValueError, IndexError):
            return None

    starts = [at(o) for o in objects if o.split()[0].startswith("ob_Visad_Terr_")]
    if starts and starts[0] in centres:
        reached = open_ground_from(starts[0], centres)
        for o in objects:
            name = o.split()[0]
            if (name.startswith("ob_Visad_Terr_") or name.startswith("ob_Sluch_Bonus")) and \
                    at(o) not in reached:
                problems.append("%s: %s %s is reached over open ground from the defenders' point"
                                % (room, name, at(o)))
    return problems


def open_ground_from(start, centres):
    """The hex centres a division can walk to from start: hexes a division may enter (cost 1 in
    the terrain table: no rocks, forest or oasis), each next to the one before."""
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dx, dy in ((HEX_ACROSS, 0), (-HEX_ACROSS, 0), (HEX_OFFSET, HEX_ROW),
                       (-HEX_OFFSET, HEX_ROW), (HEX_OFFSET, -HEX_ROW), (-HEX_OFFSET, -HEX_ROW)):
            n = (x + dx, y + dy)
            if n not in seen and centres.get(n, "x") in "gwsmat":
                seen.add(n)
                todo.append(n)
    return seen


# One structure spawner for every 14 hexes inside the rocks of a battle map's frame.
HEXES_PER_SPAWNER = 14
ENTERABLE = "gsmat"  # open ground: neither rocks, forest, oasis nor water


def spawners(room, objects, rows):
    """A battle map is dotted with structure spawners, the desert maps' own kind on sand: as many
    as its size asks, on open hex centres in both halves, none on or next to an arrival point or
    another spawner."""
    if not room.startswith("Map_ZB_"):
        return []
    problems = []
    kind, other = "ob_Sluch_Bonus", "ob_Sluch_Bonus_Peski"
    if room.startswith("Map_ZB_Pes_"):
        kind, other = other, kind
    if any(o.split()[0] == other for o in objects):
        problems.append("%s: its spawners are %s" % (room, kind))
    cols = len(rows[0])
    want = (cols - 2) * (len(rows) - 2) // HEXES_PER_SPAWNER
    centres = {(hex_x(c, r), hex_y(r)): ch for r, line in enumerate(rows) for c, ch in enumerate(line)}

    def at(o):
        try:
            return (int(o.split()[1]), int(o.split()[2]))
        except (ValueError, IndexError):
            return None

    points = [at(o) for o in objects if o.split()[0] == kind]
    arrivals = [at(o) for o in objects if o.split()[0].startswith("ob_Visad_Terr_")]
    if len(points) != want:
        problems.append("%s: %d %s, not %d" % (room, want, kind, len(points)))

    def near(a, b):  # the same hex or one of its six neighbours
        return a and b and (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 <= HEX_ACROSS ** 2

    for k, p in enumerate(points):
        if centres.get(p, "x") not in ENTERABLE:
            problems.append("%s: %s %s stands on the centre of an open hex" % (room, kind, p))
        if any(near(p, a) for a in arrivals):
            problems.append("%s: %s %s stands off the arrival points" % (room, kind, p))
        if any(near(p, q) for q in points[k + 1:]):
            problems.append("%s: %s %s stands off the other spawners" % (room, kind, p))
    middle = (HEX_ACROSS * cols + HEX_ACROSS) / 2
    left = sum(1 for p in points if p and p[0] < middle)
    if want and min(left, len(points) - left) < want // 3:
        problems.append("%s: the spawners are spread over both halves" % room)
    return problems


def main():
    check = "--check" in sys.argv[1:]
    problems = []
    written = set()
    for name in sorted(os.listdir(MAPS)):
        if not name.endswith(".map"):
            continue
        heading, room, objects, rows, found = read_map(os.path.join(MAPS, name))
        problems += found
        if found or not room:
            continue
        problems += sound_map(room, rows)
        problems += arrival_points(room, objects, rows)
        problems += spawners(room, objects, rows)
        text, _, _ = room_text(heading, room, objects, rows)
        path = os.path.join(ROOMS, room + ".room")
        written.add(room + ".room")
        if check:
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if old != text:
                problems.append(room + ".room differs from its map: run make_rooms.py")
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for name in sorted(os.listdir(ROOMS)):
        if name.endswith(".room") and name not in written:
            problems.append(name + " has no map")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
