#!/usr/bin/env python3
"""Draws the block atlas content/textures/Blocks.png: a row of 16 x 16 tiles, in the order the block mesh
expects them: plain white, grass top, grass side, dirt, stone, wood, metal. Seeded, so reruns give the same file."""
import pathlib
import random
import struct
import zlib

TILE = 16
rng = random.Random(7)


def clamp(v):
    return max(0, min(255, int(v)))


def shade(rgb, amount):
    return tuple(clamp(c * amount) for c in rgb)


def noisy(rgb, spread):
    return shade(rgb, 1.0 + rng.uniform(-spread, spread))


def plain(x, y):
    return (255, 255, 255)


def grass_top(x, y):
    c = noisy((82, 136, 50), 0.12)
    return shade(c, 0.8) if rng.random() < 0.08 else c


def dirt(x, y):
    c = noisy((136, 98, 66), 0.1)
    return shade(c, 0.7) if rng.random() < 0.1 else c


# Rows from the top where the grass of a side tile ends, ragged like overhanging blades.
grass_edge = [rng.choice((3, 4, 4, 5)) for _ in range(TILE)]


def grass_side(x, y):
    return grass_top(x, y) if y < grass_edge[x] else dirt(x, y)


def stone(x, y):
    # Cobbles: offset rows of blocks with dark mortar, repeating seamlessly across tiles.
    row = y // 4
    shift = 4 if row % 2 else 0
    if y % 4 == 3 or (x + shift) % 8 == 7:
        return noisy((78, 78, 80), 0.06)
    return noisy((132, 132, 134), 0.08)


def wood(x, y):
    # Planks four rows high, joints staggered, a grain line through each.
    plank = y // 4
    joint = (plank * 5 + 3) % TILE
    if y % 4 == 3 or x == joint:
        return noisy((92, 62, 34), 0.05)
    grain = 0.88 if (x + plank * 3) % 7 == 0 else 1.0
    return shade(noisy((168, 124, 74), 0.05), grain)


def metal(x, y):
    edge = x in (0, TILE - 1) or y in (0, TILE - 1)
    rivet = x in (2, TILE - 3) and y in (2, TILE - 3)
    if rivet:
        return (214, 218, 222)
    if edge:
        return (104, 108, 114)
    light = 1.0 + 0.06 * ((x - y) / TILE)
    return shade(noisy((168, 172, 178), 0.025), light)


TILES = [plain, grass_top, grass_side, dirt, stone, wood, metal]


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    tiles = [[[draw(x, y) for x in range(TILE)] for y in range(TILE)] for draw in TILES]
    rows = [sum((tile[y] for tile in tiles), []) for y in range(TILE)]
    out = pathlib.Path(__file__).resolve().parent.parent / "content" / "textures" / "Blocks.png"
    out.write_bytes(png(TILE * len(TILES), TILE, rows))


if __name__ == "__main__":
    main()
