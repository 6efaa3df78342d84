#!/usr/bin/env python3
"""Writes content/scenes/Level5.json, the fortress: a curtain wall with a south gate and a north postern
around a bailey, a raised keep in its middle, and open ground outside, under a grey overcast.

Run it from anywhere after changing the layout: python3 tools/levels/level5.py (--check compares instead).
The ground is 64 x 64 blocks with its top at height 0; boxes are low and high corners in whole blocks.
"""
from blocks import DARK_STONE, GRASS, HEALTH, STONE, Level, box, crate_stacks, perimeter, rails, ramp

SIZE = 64
CURTAIN = 5
KEEP = 2


def ground():
    blocks = [box([0, -1, 0], [SIZE, 0, SIZE], GRASS)]
    # The keep, climbed by a ramp from the south.
    blocks.append(box([26, 0, 30], [38, KEEP, 42], DARK_STONE))
    blocks += ramp(30, 34, 22, 30, 0, KEEP, STONE)
    return blocks


def curtain():
    """Two blocks thick, towers at the corners, a gate in the south wall and a postern in the north."""
    blocks = perimeter(SIZE, SIZE, 3, STONE)
    blocks += [box([12, 0, 12], [29, CURTAIN, 14], STONE), box([35, 0, 12], [52, CURTAIN, 14], STONE),
               box([12, 0, 50], [29, CURTAIN, 52], STONE), box([32, 0, 50], [52, CURTAIN, 52], STONE),
               box([12, 0, 14], [14, CURTAIN, 50], STONE), box([50, 0, 14], [52, CURTAIN, 50], STONE)]
    blocks += [box([x, 0, z], [x + 4, CURTAIN + 2, z + 4], DARK_STONE, walkable=False)
               for x, z in [(11, 11), (49, 11), (11, 49), (49, 49)]]
    blocks += rails(30, 34, 22, 30, KEEP + 1, STONE)
    # The keep's battlements on its north edge, and cover inside the bailey.
    blocks += [box([26, KEEP, 41], [38, KEEP + 1, 42], DARK_STONE), box([18, 0, 24], [24, 1.5, 25], STONE),
               box([40, 0, 24], [46, 1.5, 25], STONE), box([20, 0, 44], [26, 1.5, 45], STONE)]
    return blocks


def outside():
    # Rocks on the open ground before the walls.
    spots = [(6, 8), (24, 5), (44, 6), (57, 20), (6, 36), (57, 44), (24, 57), (44, 56)]
    return [box([x, 0, z], [x + 2, 1.5, z + 2], DARK_STONE, walkable=False) for x, z in spots]


def stores():
    return crate_stacks([(16, 16, 2), (17, 16), (46, 16), (47, 16, 2), (16, 46), (46, 46), (40, 36), (23, 36)])


LEVEL = Level(
    geometry=[("Ground", "Dirt", ground()), ("Walls", "Stone", curtain()), ("Rocks", "Stone", outside()),
              ("Stores", "Wood", stores())],
    player=((32, 1.1, 3), 0),
    enemies=[("enemies/Soldier", "Soldier", [(6, 0, 18), (58, 0, 14), (40, 0, 30), (44, 0, 20), (18, 0, 42),
                                             (40, 0, 47), (30, KEEP, 36), (35, KEEP, 38)]),
             ("enemies/WaypointSoldier", "Patrol", [[(18, 0, 28), (18, 0, 40)]]),
             ("enemies/SpiderWalker", "Spider", [(8, 0, 30)]),
             ("enemies/SpiderRobot", "Spider Robot", [(40, 0, 28), (24, 0, 46)]),
             ("vehicles/NPC-Helicopter", "Helicopter", [(32, 0, 58)])],
    pickups=[("pickups/M1911Ammo", "Pistol Rounds", [(28, 0, 6), (38, 0, 10), (32, 0, 16), (22, 0, 22),
                                                      (42, 0, 22), (28, KEEP, 33), (20, 0, 46), (44, 0, 46),
                                                      (30, 0, 54)]),
             ("pickups/ShotgunPickup", "Shotgun", [(16, 0, 34)]),
             ("pickups/ShotgunAmmo", "Shells", [(48, 0, 34)]),
             ("pickups/AK47Ammo", "Rifle Rounds", [(36, KEEP, 32)]),
             (HEALTH, "Health Pack", [(22, 0, 23.5), (44, 0, 47.5)])],
    heal_zones=[(32, KEEP + 1, 39), (54, 1, 30), (24, 1, 8), (40, 1, 8), (22, 1, 32)],
    barrels=[(26, 0, 16), (26.8, 0, 16.6), (38, 0, 44), (22, 0, 38)],
    mines=[(4, 0, 58), (60, 0, 4), (60, 0, 60)],
    sun=((40, 200, 0), "#E0E4EA", 0.9),
    sky=("#A9AFB6", "#7D8894", "#6E737A"),
    fog=(16, 85),
)

if __name__ == "__main__":
    LEVEL.write("Level5", __file__)
