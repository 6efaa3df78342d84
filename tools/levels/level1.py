#!/usr/bin/env python3
"""Writes content/scenes/Level1.json, the first level, from the layout below.

Run it from anywhere after changing the layout: python3 tools/levels/level1.py
With --check it writes nothing and fails when the committed scene is not what the layout gives (the tests
run it so, so a hand edit of the scene does not go unnoticed).
The arena is 48 x 48 blocks with the floor's top at height 0. Every box is given by its low and high corners
in whole blocks (halves for the ramps' steps), so the layout reads like a plan.
"""
import json
import pathlib
import sys

SCENE = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes" / "Level1.json"

SIZE = 48
WALL_HEIGHT = 4
ROOM_HEIGHT = 3

DIRT, GRASS, STONE, DARK_STONE, WOOD, METAL = "#7A6A4F", "#6E8B4A", "#8A8D91", "#6F7377", "#9C6B3C", "#5E6B78"


def number(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


# The texture each colour stands for; dark stone is stone tinted darker.
SURFACES = {DIRT: ("Dirt", None), GRASS: ("Grass", None), STONE: ("Stone", None), DARK_STONE: ("Stone", "#B4B4B4"),
            WOOD: ("Wood", None), METAL: ("Metal", None)}


def box(lo, hi, color, walkable=True):
    center = [number((a + b) / 2) for a, b in zip(lo, hi)]
    size = [number(b - a) for a, b in zip(lo, hi)]
    surface, tint = SURFACES[color]
    block = {"center": center, "size": size, "surface": surface}
    if tint:
        block["color"] = tint
    if not walkable:
        block["walkable"] = False
    return block


def ramp(x0, x1, z_foot, z_top, y0, rise, color):
    """A slope along z as steps of a quarter block, each a block deep: the walker and the agents take them
    like a ramp. z_foot may be above z_top for a ramp that climbs toward -z. Its sides are left to rails()."""
    steps = int(rise / 0.25)
    direction = 1 if z_top > z_foot else -1
    blocks = []
    for i in range(steps):
        z = z_foot + direction * i
        lo_z, hi_z = sorted((z, z + direction))
        blocks.append(box([x0, y0, lo_z], [x1, y0 + 0.25 * (i + 1), hi_z], color))
    return blocks


def rails(x0, x1, z_foot, z_top, height, color):
    """Walls along both sides of a ramp, so that no edge of a part step stands out for a body to hang on."""
    lo_z, hi_z = sorted((z_foot, z_top))
    return [box([x0 - 1, 0, lo_z], [x0, height, hi_z], color), box([x1, 0, lo_z], [x1 + 1, height, hi_z], color)]


def room(x0, z0, x1, z1, doors, color):
    """Walls one block thick around [x0, x1] x [z0, z1], with doorways: (side, from, to) on the
    'south' (z0), 'north' (z1), 'west' (x0) or 'east' (x1) wall, from and to along that wall."""
    blocks = []

    def wall(side, a0, a1):
        cuts = sorted((f, t) for s, f, t in doors if s == side)
        start = a0
        for f, t in cuts + [(a1, a1)]:
            if f > start:
                if side in ("south", "north"):
                    z = z0 if side == "south" else z1 - 1
                    blocks.append(box([start, 0, z], [f, ROOM_HEIGHT, z + 1], color))
                else:
                    x = x0 if side == "west" else x1 - 1
                    blocks.append(box([x, 0, start], [x + 1, ROOM_HEIGHT, f], color))
            start = max(start, t)

    wall("south", x0, x1)
    wall("north", x0, x1)
    wall("west", z0 + 1, z1 - 1)
    wall("east", z0 + 1, z1 - 1)
    return blocks


def ground():
    blocks = [box([0, -1, 0], [SIZE, 0, SIZE], GRASS)]
    # The central plateau, one block up: a ramp climbs its south side, the other sides are one-unit steps,
    # and a lookout one more step up sits in its middle.
    blocks.append(box([18, 0, 18], [30, 1, 30], DIRT))
    blocks += ramp(21, 27, 14, 18, 0, 1, DIRT)
    blocks.append(box([22, 1, 22], [26, 2, 26], DIRT))
    # The east terrace, one block up, with a ramp down toward the player's corner.
    blocks.append(box([36, 0, 4], [46, 1, 16], DIRT))
    blocks += ramp(36, 40, 20, 16, 0, 1, DIRT)
    # A one-unit step in front of the west room's door.
    blocks.append(box([7, 0, 28], [12, 1, 30], DIRT))
    return blocks


def walls():
    blocks = [
        box([0, 0, 0], [SIZE, WALL_HEIGHT, 1], STONE),
        box([0, 0, SIZE - 1], [SIZE, WALL_HEIGHT, SIZE], STONE),
        box([0, 0, 1], [1, WALL_HEIGHT, SIZE - 1], STONE),
        box([SIZE - 1, 0, 1], [SIZE, WALL_HEIGHT, SIZE - 1], STONE),
    ]
    blocks += room(4, 32, 16, 44, [("south", 8, 11), ("east", 37, 40)], DARK_STONE)
    blocks += room(32, 32, 44, 44, [("south", 36, 39), ("west", 38, 41)], DARK_STONE)
    blocks += rails(21, 27, 14, 18, 2, STONE)
    blocks += rails(36, 40, 20, 16, 2, STONE)
    # Low walls to crouch behind in the open.
    blocks.append(box([9, 0, 20], [15, 2, 21], STONE))
    blocks.append(box([33, 0, 24], [38, 2, 25], STONE))
    blocks.append(box([20, 0, 8], [24, 2, 9], STONE))
    return blocks


def crates():
    spots = [(6, 10), (7, 10), (6, 11), (14, 6), (27, 10), (28, 10), (12, 26), (30, 36), (18, 40), (29, 42),
             (42, 26), (43, 26), (6, 36), (40, 40)]
    blocks = [box([x, 0, z], [x + 1, 1, z + 1], WOOD) for x, z in spots]
    # Stacked crates, two high.
    blocks += [box([x, 1, z], [x + 1, 2, z + 1], WOOD) for x, z in [(6, 10), (42, 26)]]
    return blocks


def metal():
    return [
        # Containers across the middle lanes: too tall to climb, cover for the approach.
        box([14, 0, 12], [16, 2.5, 17], METAL, walkable=False),
        box([31, 0, 18], [36, 2.5, 20], METAL, walkable=False),
        box([20, 0, 34], [26, 2.5, 36], METAL, walkable=False),
        # Pillars at the plateau's corners.
        box([18, 1, 18], [19, 3, 19], METAL, walkable=False),
        box([29, 1, 29], [30, 3, 30], METAL, walkable=False),
    ]


def block_world(name, tag, blocks):
    return {"name": name, "tag": tag, "components": [{"type": "BlockWorld", "fields": {"blocks": blocks}}]}


# The enemies, where the level puts them: one in each room, one on the lookout, one on the east terrace, one
# behind the west low wall, and the walking spider between the rooms.
SOLDIERS = [(10, 0, 38), (38, 0, 38), (24, 2, 24), (42, 1, 10), (12, 0, 23)]
SPIDERS = [(24, 0, 41)]


def enemies():
    """The enemy manager: every enemy of the level is its direct child, and the level ends when none is left."""
    children = [{"template": "enemies/Soldier", "name": f"Soldier{i + 1}", "position": list(p)}
                for i, p in enumerate(SOLDIERS)]
    children += [{"template": "enemies/SpiderWalker", "name": f"Spider{i + 1}", "position": list(p)}
                 for i, p in enumerate(SPIDERS)]
    return {"name": "EnemyManager", "components": [{"type": "EnemyManager"}], "children": children}


def scene():
    return {"objects": [
        {"name": "Geometry", "children": [
            block_world("Ground", "Dirt", ground()),
            block_world("Walls", "Stone", walls()),
            block_world("Crates", "Wood", crates()),
            block_world("Metal", "Metal", metal()),
        ]},
        # Light type 1: directional.
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "fields": {"type": 1, "color": "#FFF4E0", "intensity": 1.1}}]},
        # A light haze, so the far walls fade into the sky's horizon.
        {"name": "Lighting", "components": [{"type": "SceneLighting", "fields": {"settings": {
            "fog": True, "fogMode": 1, "fogStartDistance": 25, "fogEndDistance": 110}}}]},
        {"template": "Player", "position": [4, 1.1, 4], "rotation": [0, 45, 0]},
        enemies(),
        # Health for whoever fights their way into the north-east room.
        {"template": "hazards/HealZone", "position": [41, 1, 41]},
        {"template": "CubePickupManager"},
        {"name": "Level Flow", "components": [{"type": "LoadLevelAdditive"}, {"type": "EnemyCounter"}]},
    ]}


def text(doc):
    """One object per line inside the blocks lists, so a changed block shows as one changed line."""
    return compact_blocks(json.dumps(doc, indent=2)) + "\n"


def compact_blocks(text):
    out, i = [], 0
    lines = text.split("\n")
    while i < len(lines):
        line = lines[i]
        out.append(line)
        if line.strip() == '"blocks": [':
            indent = line[: len(line) - len(line.lstrip())] + "  "
            depth, item = 0, []
            i += 1
            while True:
                stripped = lines[i].strip()
                if depth == 0 and stripped in ("]", "],"):
                    out.append(lines[i])
                    break
                item.append(stripped)
                depth += stripped.count("{") + stripped.count("[") - stripped.count("}") - stripped.count("]")
                if depth == 0:
                    joined = " ".join(item).replace("[ ", "[").replace(" ]", "]").replace("{ ", "{").replace(" }", "}")
                    out.append(indent + joined)
                    item = []
                i += 1
        i += 1
    return "\n".join(out)


if __name__ == "__main__":
    wanted = text(scene())
    if "--check" not in sys.argv[1:]:
        SCENE.write_text(wanted)
    elif not SCENE.exists() or SCENE.read_text() != wanted:
        sys.exit(f"{SCENE} is not what {pathlib.Path(__file__).name} writes: run it and commit the scene")
