#!/usr/bin/env python3
"""Writes content/scenes/Level6.json, the last stronghold: a plateau above a dark plain, ringed by sandbag
lines, with a headquarters hall and two bunkers whose tops are firing platforms, by night under thick fog.

Run it from anywhere after changing the layout: python3 tools/levels/level6.py (--check compares instead).
The plain is 64 x 64 blocks with its top at height 0; boxes are low and high corners in whole blocks.
"""
from blocks import (DARK_STONE, DIRT, HEALTH, METAL, STONE, Level, box, crate_stacks, perimeter, rails, ramp, roof,
                    room)

SIZE = 64
PLATEAU = 1
BUNKER = PLATEAU + 2


def ground():
    blocks = [box([0, -1, 0], [SIZE, 0, SIZE], DIRT)]
    # The plateau, climbed by two ramps from the plain in the south.
    blocks.append(box([8, 0, 24], [56, PLATEAU, 58], DIRT))
    blocks += ramp(14, 18, 20, 24, 0, PLATEAU, DIRT) + ramp(46, 50, 20, 24, 0, PLATEAU, DIRT)
    # The bunkers: solid, their tops reached by ramps from the plateau's north half.
    blocks.append(box([12, PLATEAU, 28], [20, BUNKER, 36], DARK_STONE))
    blocks += ramp(15, 17, 44, 36, PLATEAU, 2, STONE)
    blocks.append(box([44, PLATEAU, 28], [52, BUNKER, 36], DARK_STONE))
    blocks += ramp(47, 49, 44, 36, PLATEAU, 2, STONE)
    return blocks


def walls():
    blocks = perimeter(SIZE, SIZE, 4, STONE)
    blocks += rails(14, 18, 20, 24, 2, STONE) + rails(46, 50, 20, 24, 2, STONE)
    blocks += rails(15, 17, 44, 36, BUNKER + 1, STONE) + rails(47, 49, 44, 36, BUNKER + 1, STONE)
    # The bunkers' parapets facing south.
    blocks += [box([12, BUNKER, 28], [20, BUNKER + 1, 29], STONE), box([44, BUNKER, 28], [52, BUNKER + 1, 29], STONE)]
    return blocks


def sandbags():
    # Waist-high lines on the plateau's south edge and across the plain.
    spots = [([22, PLATEAU, 25], [30, PLATEAU + 1.5, 26]), ([34, PLATEAU, 25], [42, PLATEAU + 1.5, 26]),
             ([8, 0, 12], [16, 1.5, 13]), ([24, 0, 10], [30, 1.5, 11]), ([48, 0, 12], [56, 1.5, 13]),
             ([26, PLATEAU, 52], [38, PLATEAU + 1.5, 53])]
    return [box(lo, hi, DIRT) for lo, hi in spots]


def headquarters():
    blocks = room(24, 34, 40, 48, [("south", 30, 34), ("east", 42, 45), ("west", 37, 40)], METAL, base=PLATEAU)
    blocks.append(roof(24, 34, 40, 48, PLATEAU + 3, METAL))
    return blocks


def crates():
    return crate_stacks([(26, 40), (27, 40), (37, 44, 2), (6, 6), (58, 8, 2), (22, 30), (42, 30), (10, 50),
                         (52, 52)])


LEVEL = Level(
    geometry=[("Ground", "Dirt", ground()), ("Walls", "Stone", walls()), ("Sandbags", "Dirt", sandbags()),
              ("Headquarters", "Metal", headquarters()), ("Crates", "Wood", crates())],
    player=((32, 1.1, 3), 0),
    enemies=[("enemies/Soldier", "Soldier", [(12, 0, 16), (30, PLATEAU, 44), (26, PLATEAU, 28), (16, BUNKER, 31),
                                             (48, BUNKER, 31), (36, PLATEAU, 45), (20, PLATEAU, 54)]),
             ("vehicles/NPC-Helicopter", "Helicopter", [(46, PLATEAU, 54)]),
             ("enemies/SpiderWalker", "Spider", [(6, 0, 40)]),
             ("enemies/SpiderRobot", "Spider Robot", [(58, 0, 40), (28, PLATEAU, 38)]),
             ("vehicles/Tank", "Tank", [(50, PLATEAU, 50)]),
             ("vehicles/Drone", "Drone", [(10, PLATEAU, 56), (54, PLATEAU, 56)])],
    pickups=[("pickups/M1911Ammo", "Pistol Rounds", [(24, 0, 6), (40, 0, 6), (16, 0, 18), (48, 0, 18),
                                                      (30, PLATEAU, 30), (18, BUNKER, 34), (46, BUNKER, 34),
                                                      (32, PLATEAU, 42), (22, PLATEAU, 50), (42, PLATEAU, 50)]),
             ("pickups/AK47Pickup", "Rifle", [(28, 0, 4)]),
             ("pickups/AK47Ammo", "Rifle Rounds", [(34, PLATEAU, 36), (10, 0, 30)]),
             ("pickups/ShotgunAmmo", "Shells", [(54, PLATEAU, 40)]),
             (HEALTH, "Health Pack", [(16, 0, 19.5), (48, 0, 19.5)])],
    heal_zones=[(32, PLATEAU + 1, 46), (22, PLATEAU + 1, 33), (42, PLATEAU + 1, 33), (4, 1, 20), (60, 1, 20)],
    barrels=[(22, PLATEAU, 27), (42, PLATEAU, 27), (27, 0, 12), (30, PLATEAU, 50)],
    mines=[(4, 0, 60), (60, 0, 60), (60, 0, 36)],
    sun=((30, 150, 0), "#9FB4E6", 0.6),
    sky=("#2A3247", "#0E1324", "#5A6480"),
    fog=(12, 70),
    drone_routes=[((10, 56), (16, 12)), ((54, 56), (48, 12))],
    lamps=[((32, PLATEAU + 2.5, 41), "#FFC070", 12), ((16, BUNKER + 1.5, 38), "#FF9050", 9),
           ((48, BUNKER + 1.5, 38), "#FF9050", 9)],
)

if __name__ == "__main__":
    LEVEL.write("Level6", __file__)
