#!/usr/bin/env python3
"""Writes content/scenes/Level2.json, the outskirts: open ground with two terraced hills, a farmhouse, a
warehouse and a hut, under a late-afternoon sun.

Run it from anywhere after changing the layout: python3 tools/levels/level2.py (--check compares instead).
The ground is 56 x 56 blocks with its top at height 0; boxes are low and high corners in whole blocks.
"""
from blocks import (DARK_STONE, DIRT, GRASS, HEALTH, METAL, STONE, WOOD, Level, box, crate_stacks, perimeter, rails,
                    ramp, roof, room)

SIZE = 56


def ground():
    blocks = [box([0, -1, 0], [SIZE, 0, SIZE], GRASS)]
    # The west hill: a terrace one block up with a ramp from the south, and its crown one more up.
    blocks.append(box([6, 0, 30], [20, 1, 46], DIRT))
    blocks += ramp(11, 15, 26, 30, 0, 1, DIRT)
    blocks.append(box([8, 1, 35], [18, 2, 44], DIRT))
    blocks += ramp(12, 15, 31, 35, 1, 1, DIRT)
    # The east hill, climbed from the north.
    blocks.append(box([38, 0, 4], [52, 1, 22], DIRT))
    blocks += ramp(43, 47, 26, 22, 0, 1, DIRT)
    blocks.append(box([40, 1, 6], [50, 2, 16], DIRT))
    blocks += ramp(44, 47, 20, 16, 1, 1, DIRT)
    return blocks


def walls():
    blocks = perimeter(SIZE, SIZE, 4, STONE)
    blocks += rails(11, 15, 26, 30, 2, STONE) + rails(12, 15, 31, 35, 3, STONE)
    blocks += rails(43, 47, 26, 22, 2, STONE) + rails(44, 47, 20, 16, 3, STONE)
    # Dry-stone walls across the fields, waist high.
    blocks += [box([8, 0, 18], [16, 1.5, 19], DARK_STONE), box([20, 0, 26], [21, 1.5, 32], DARK_STONE),
               box([36, 0, 30], [42, 1.5, 31], DARK_STONE), box([22, 0, 46], [30, 1.5, 47], DARK_STONE)]
    return blocks


def buildings():
    # The farmhouse, door to the south and a window gap to the east; the hut in the north-east corner.
    blocks = room(24, 32, 34, 42, [("south", 27, 30), ("east", 36, 38)], WOOD)
    blocks.append(roof(23, 31, 35, 43, 3, WOOD))
    blocks += room(44, 42, 52, 52, [("west", 45, 48)], WOOD)
    blocks.append(roof(43, 41, 53, 53, 3, WOOD))
    return blocks


def warehouse():
    blocks = room(24, 6, 36, 18, [("west", 9, 12), ("north", 29, 32)], METAL, height=4)
    blocks.append(roof(24, 6, 36, 18, 4, METAL))
    return blocks


def crates():
    return crate_stacks([(27, 9, 2), (28, 9), (33, 14), (33, 15), (6, 8), (7, 8), (18, 12, 2), (40, 36),
                         (41, 36, 2), (30, 50), (14, 50), (48, 30), (4, 28)])


LEVEL = Level(
    geometry=[("Ground", "Dirt", ground()), ("Walls", "Stone", walls()), ("Houses", "Wood", buildings()),
              ("Crates", "Wood", crates()), ("Warehouse", "Metal", warehouse())],
    player=((4, 1.1, 4), 45),
    enemies=[("enemies/Soldier", "Soldier", [(30, 0, 12), (29, 0, 37), (13, 2, 40), (45, 2, 11), (48, 0, 47)]),
             ("enemies/WaypointSoldier", "Patrol", [[(23, 0, 29), (35, 0, 29), (35, 0, 45)],
                                                    [(8, 0, 49), (20, 0, 49), (40, 0, 49)]]),
             ("enemies/SpiderWalker", "Spider", [(26, 0, 50)])],
    pickups=[("pickups/M1911Ammo", "Pistol Rounds", [(10, 0, 10), (21, 0, 20), (26, 0, 12), (13, 1, 32),
                                                      (31, 0, 39), (44, 1, 20), (40, 0, 40), (47, 0, 44)]),
             ("pickups/AK47Pickup", "Rifle", [(34, 0, 16)]),
             (HEALTH, "Health Pack", [(21, 0, 21.5), (40, 0, 41.5)])],
    heal_zones=[(16, 3, 42), (30, 1, 26)],
    barrels=[(22, 0, 14), (22.8, 0, 15), (37, 0, 29)],
    mines=[(52, 0, 34), (4, 0, 53)],
    sun=((35, -60, 0), "#FFD9A8", 1.15),
    sky=("#E8C9A0", "#6F9BD8", "#7A7068"),
    fog=(30, 120),
)

if __name__ == "__main__":
    LEVEL.write("Level2", __file__)
