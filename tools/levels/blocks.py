"""Building blocks for the level generators: boxes in whole blocks coloured by surface, ramps, rails, rooms,
the block-world objects, and the scene text with one block per line.

Every box is given by its low and high corners in whole blocks (halves and quarters for steps), so a layout
reads like a plan.
"""
import json
import pathlib
import sys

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


def room(x0, z0, x1, z1, doors, color, height=3):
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
                    blocks.append(box([start, 0, z], [f, height, z + 1], color))
                else:
                    x = x0 if side == "west" else x1 - 1
                    blocks.append(box([x, 0, start], [x + 1, height, f], color))
            start = max(start, t)

    wall("south", x0, x1)
    wall("north", x0, x1)
    wall("west", z0 + 1, z1 - 1)
    wall("east", z0 + 1, z1 - 1)
    return blocks


def block_world(name, tag, blocks):
    return {"name": name, "tag": tag, "components": [{"type": "BlockWorld", "fields": {"blocks": blocks}}]}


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


def write_or_check(path, doc, script):
    """Writes the scene; with --check writes nothing and fails when the committed scene is not what the
    layout gives (the tests run it so, so a hand edit of the scene does not go unnoticed)."""
    wanted = text(doc)
    if "--check" not in sys.argv[1:]:
        path.write_text(wanted)
    elif not path.exists() or path.read_text() != wanted:
        sys.exit(f"{path} is not what {pathlib.Path(script).name} writes: run it and commit the scene")
