#!/usr/bin/env python3
"""Writes the five research rooms catalogue/rooms/rm_ZN_{R,G,W,F,A}.room from the unit-model
table, and plays each board through in a model of its rules to show that every card can be
researched. Run it again whenever catalogue/data/unit_models.tsv changes:

    python3 tools/research_rooms/make_rooms.py [--check]

--check only compares the generated text with the committed rooms (exit 1 on a difference).

Layout rules (the game checks the same rules at start-up, catalogue/board_check.cpp):
  * one 900-pixel page per era; the catalogue runs era by era, each era opening with the
    nation's infantry of that era (ERA_STARTS below);
  * four rows per page by class family: infantry and towed guns, armoured cars and light
    tanks, medium and heavy tanks, self-propelled guns;
  * a model with a prerequisite stands on its prerequisite's page (a few models the catalogue
    appends after its newest era belong to an early one) and waits right of x 1600, and so does
    a model for which its row has no free place at the start; waiting cards stand 200 pixels
    apart in catalogue order, so the earlier model enters first;
  * a waiting model stands in the row that gives its picture a spot of its own on its
    prerequisite's card in the tree view (the spot follows from the row and Dop_blok_obzor),
    even where that is not its class family's row; where every spot its kind may take is used
    by a sibling, it stands on the board from the start instead;
  * models of classes 0 and 15 are mission units and never stand on a board.
"""
import csv
import itertools
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "catalogue", "data", "unit_models.tsv")
ROOMS = os.path.join(ROOT, "catalogue", "rooms")
SEARCH_TRIES = 3000

COLUMNS = [10, 270, 530, 790, 1050]
ROWS = [10, 230, 450, 670]
PAGE = 900
WAIT_X = 1610      # first waiting place: delay 2
WAIT_STEP = 200    # one frame more per place further right
# Rows by class family; the second order (self-propelled guns above the tanks) serves a page
# whose tanks all descend from its self-propelled guns, where the first order would leave the
# tank row empty above locked cards and so stop the activators.
FAMILY_ORDERS = [
    {1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 1, 7: 1, 8: 2, 9: 2, 10: 3, 11: 3},
    {1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 1, 7: 1, 8: 3, 9: 3, 10: 2, 11: 2},
]

NATIONS = [  # nation number, room, first Unit_Model_Id of eras II, III and IV
    (1, "rm_ZN_R", (173, 195, 225)),
    (2, "rm_ZN_G", (473, 489, 520)),
    (3, "rm_ZN_W", (593, 608, 630)),
    (4, "rm_ZN_F", (284, 302, 324)),
    (5, "rm_ZN_A", (373, 391, 416)),
]

# Control papers in the right-hand column; era card k stands on the page before the era it opens.
ERA_CARDS = [("ob_Epoxa_II", 1335, 10), ("ob_Epoxa_III", 1335, 910), ("ob_Epoxa_IV", 1335, 1810)]
PAPERS = [("ob_ZIsl_Arxiv", 1335, 240), ("Ob_Kontrol_Ressurs", 1335, 460),
          ("ob_NazadIiz_Issled", 1335, 680), ("ob_Nauka_Ryady", 0, 0)]


def era_of(model_id, starts):
    era = 1
    for s in starts:
        if model_id >= s:
            era += 1
    return era


def load():
    with open(TABLE, encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def page_of(model_id, by_id, starts):
    """A model with a prerequisite stands on its prerequisite's page, so that the prerequisite
    rules its entry; the others on the page of their era."""
    pre = int(by_id[model_id]["Blok_Issled"])
    if pre and pre in by_id:
        return page_of(pre, by_id, starts)
    return era_of(model_id, starts)


# Where a waiting model's picture is drawn on its prerequisite's card in the tree view, by
# whether it waits in the prerequisite's row and by its Dop_blok_obzor; other pairs draw nothing.
SPOTS = {(True, 0): "A", (True, 1): "B", (False, 0): "C", (False, 2): "D"}


def layout(rows, nation, starts, orders, flips=frozenset()):
    models = [r for r in rows if int(r["Stor_un_miss"]) == nation
              and int(r["Klass"]) in FAMILY_ORDERS[0]]
    by_id = {int(r["id"]): r for r in models}
    placed = []  # (id, type, x, y)
    for page in range(1, 5):
        row_of_class = orders[page - 1]
        group = sorted((r for r in models if page_of(int(r["id"]), by_id, starts) == page),
                       key=lambda r: int(r["id"]))
        ids = {int(r["id"]) for r in group}
        row = {}        # id -> row on the page
        waits = set()   # ids waiting for a prerequisite on this page
        taken = {}      # prerequisite id -> spots its waiting successors use
        # Where a card has more waiting successors of one kind than spots for them, those the
        # catalogue appends after its newest era keep theirs, then the earlier in catalogue order.
        surplus = set()
        for pre in ids:
            for dop, room_for in ((0, 2), (1, 1), (2, 1)):
                kind = sorted((int(r["id"]) for r in group if int(r["Blok_Issled"]) == pre
                               and int(r["Dop_blok_obzor"]) == dop),
                              key=lambda m: (era_of(m, starts) == page, m))
                surplus.update(kind[room_for:])
        # Prerequisites first, so that a successor knows the row its prerequisite stands in.
        order = []
        seen = set()

        def visit(mid):
            if mid in seen:
                return
            seen.add(mid)
            pre = int(by_id[mid]["Blok_Issled"])
            if pre in ids:
                visit(pre)
            order.append(mid)

        for r in group:
            visit(int(r["id"]))
        for mid in order:
            r = by_id[mid]
            home = row_of_class[int(r["Klass"])]
            pre = int(r["Blok_Issled"])
            if pre not in ids or mid in surplus:
                # Every spot its kind may take is used by a sibling: the model stands on the
                # board from the start, where no prerequisite holds it back.
                row[mid] = home
                continue
            dop = int(r["Dop_blok_obzor"])
            used = taken.setdefault(pre, set())
            # Another row than the prerequisite's: the model's own if that differs, else the row
            # next to it, above first (a card entering a row the activators have passed opens by
            # itself). A model in `flips` tries the other choices first: the row below, and the
            # spot away from its own row.
            flip = mid in flips
            near = [row[pre] + 1, row[pre] - 1] if flip else [row[pre] - 1, row[pre] + 1]
            other = home if home != row[pre] else next(n for n in near if 0 <= n < 4)
            # Same row where the model's own row is its prerequisite's, else another row.
            choices = [(row[pre] == home, row[pre] if row[pre] == home else other),
                       (row[pre] != home, row[pre] if row[pre] != home else other)]
            if flip:
                choices.reverse()
            for same, y_row in choices:
                spot = SPOTS.get((same, dop))
                if spot and spot not in used:
                    used.add(spot)
                    row[mid] = y_row
                    waits.add(mid)
                    break
        for y_row in range(4):
            y = PAGE * (page - 1) + ROWS[y_row]
            board, waiting = [], []
            for r in group:
                mid = int(r["id"])
                if row[mid] != y_row:
                    continue
                if mid in waits or len(board) == len(COLUMNS):
                    waiting.append(r)
                else:
                    board.append(r)
            for i, r in enumerate(board):
                placed.append((int(r["id"]), r["type"], COLUMNS[i], y))
            for i, r in enumerate(waiting):
                placed.append((int(r["id"]), r["type"], WAIT_X + WAIT_STEP * i, y))
    return placed


def marks_problems(rows, placed):
    """Every model waiting for a prerequisite on its page must have a tree-view spot of its own on
    the prerequisite's card; returns what breaks that."""
    by_id = {int(r["id"]): r for r in rows}
    at = {mid: (x, y) for mid, _, x, y in placed}
    used, out = {}, []
    for mid, t, x, y in placed:
        pre = int(by_id[mid]["Blok_Issled"])
        if x <= 1600 or pre not in at or at[pre][1] // PAGE != y // PAGE:
            continue
        spot = SPOTS.get((at[pre][1] == y, int(by_id[mid]["Dop_blok_obzor"])))
        if spot is None:
            out.append(f"{t}: its row draws no mark on its prerequisite's card")
        elif (pre, spot) in used:
            out.append(f"{t}: its mark falls on the spot of {used[(pre, spot)]}")
        else:
            used[(pre, spot)] = t
    return out


def room_text(name, nation, placed):
    width = max([x for _, _, x, _ in placed] + [1600]) + 400
    out = [f"# Research board of nation {nation}: written by tools/research_rooms/make_rooms.py",
           f"@room {name} {width} {PAGE * 4}", "@persistent", "@background ris_Fon_Nauka",
           "# counters first: they make the hidden back button; the era II card makes the activators",
           "ob_Otschet_Mest -400 -400"]
    for t, x, y in ERA_CARDS:
        out.append(f"{t} {x} {y}")
    for t, x, y in PAPERS:
        out.append(f"{t} {x} {y}")
    for era in range(1, 5):
        out.append(f"# era {era}")
        for _, t, x, y in sorted((p for p in placed if p[3] // PAGE == era - 1),
                                 key=lambda p: (p[3], p[2])):
            out.append(f"{t} {x} {y}")
    return "\n".join(out) + "\n"


def simulate(rows, placed):
    """Plays a board with unlimited points: researches open cards (those in the activators' row
    first), buys each era as soon as it opens, and returns the models never researched."""
    by_id = {int(r["id"]): r for r in rows}
    cards = {}
    for mid, _, x, y in placed:
        cards[mid] = {"x": x, "y": y, "open": False, "wait": x > 1600,
                      "blok": int(by_id[mid]["Blok_Issled"]) if x > 1600 else 0}
    act_y, act_e, need = 115, 0, 2
    armed = [True] * 5
    era_left, era_next = 10, [14, 18, None]
    researched = set()

    def activators_open():
        for c, cx in enumerate(COLUMNS):
            if not armed[c]:
                continue
            for card in cards.values():
                if card["x"] == cx and card["y"] < act_y < card["y"] + 220 and not card["open"]:
                    card["open"] = True
                    armed[c] = False
                    break

    def slide_in():
        for mid, card in sorted(cards.items(), key=lambda kv: kv[1]["x"]):
            if not card["wait"]:
                continue
            if card["blok"] and card["blok"] in cards:
                continue
            for cx in reversed(COLUMNS):
                if not any(o["x"] == cx and o["y"] == card["y"] for o in cards.values()):
                    card["x"] = cx
                    card["wait"] = False
            if card["y"] < act_y and card["y"] < PAGE:
                card["open"] = True
            card["blok"] = 0

    activators_open()
    while True:
        visible = [(m, c) for m, c in cards.items()
                   if c["open"] and not c["wait"] and 0 < c["y"] < PAGE]
        if not visible:
            if era_left <= 0 and era_next:
                # buy the era: scroll one page
                for m in list(cards):
                    cards[m]["y"] -= PAGE
                    if cards[m]["y"] < 0:
                        del cards[m]
                nxt = era_next.pop(0)
                need = 3 if nxt in (14, 18) else 4
                act_y, act_e, armed = 115, 0, [True] * 5
                era_left = nxt if nxt else 1 << 30
                activators_open()
                continue
            break
        visible.sort(key=lambda mc: (not (mc[1]["y"] < act_y < mc[1]["y"] + 220), mc[1]["y"], mc[1]["x"]))
        mid, card = visible[0]
        in_row = card["y"] < act_y < card["y"] + 220
        del cards[mid]
        researched.add(mid)
        era_left -= 1
        if in_row:
            act_e += 1
        if act_e >= need:
            act_y += 220
            act_e = 0
            armed = [True] * 5
        slide_in()
        activators_open()
    return [by_id[m]["type"] for m, _, _, _ in placed if m not in researched]


def main():
    rows = load()
    check = "--check" in sys.argv
    bad = False
    for nation, name, starts in NATIONS:
        # Page by page: the first row order where the page plays through, else the second; where
        # neither does, the fewest waiting models of the page with their row choices flipped
        # (single models first, then a seeded search).
        by_id = {int(r["id"]): r for r in rows if int(r["Stor_un_miss"]) == nation}
        on_page = {p: sorted(m for m, r in by_id.items() if int(r["Blok_Issled"]) in by_id
                             and page_of(m, by_id, starts) == p) for p in range(1, 5)}
        rng = random.Random(nation)
        combo, flips = [0, 0, 0, 0], frozenset()
        for page in range(1, 5):
            def page_done(c, f):
                placed = layout(rows, nation, starts, [FAMILY_ORDERS[i] for i in c], f)
                missed = simulate(rows, placed)
                return all(page_of(int(by_id_t[t]), by_id, starts) > page for t in missed)
            by_id_t = {r["type"]: r["id"] for r in by_id.values()}
            tries = [frozenset()] + [frozenset([m]) for m in on_page[page]]
            tries += [frozenset(rng.sample(on_page[page], min(len(on_page[page]), rng.randint(2, 4))))
                      for _ in range(SEARCH_TRIES)]
            found = False
            for extra in tries:
                for order in (0, 1):
                    c = combo[:page - 1] + [order] + combo[page:]
                    if page_done(c, flips | extra):
                        combo, flips, found = c, flips | extra, True
                        break
                if found:
                    break
        placed = layout(rows, nation, starts, [FAMILY_ORDERS[i] for i in combo], flips)
        missed = simulate(rows, placed)
        if missed:
            print(f"{name}: never researched: {' '.join(missed)}")
            bad = True
        for problem in marks_problems(rows, placed):
            print(f"{name}: {problem}")
            bad = True
        text = room_text(name, nation, placed)
        path = os.path.join(ROOMS, name + ".room")
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(f"{path} differs from the generated room")
                    bad = True
        else:
            os.makedirs(ROOMS, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"{path}: {len(placed)} cards")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
