#!/usr/bin/env python3
"""Writes content/scenes/Level3.json, the base: a concrete yard with a roofed block of corridors, two flat-
topped buildings climbed by long ramps and joined by a bridge, at dusk.

Run it from anywhere after changing the layout: python3 tools/levels/level3.py (--check compares instead).
The yard is 60 x 60 blocks with its top at height 0; boxes are low and high corners in whole blocks.
"""
from blocks import DARK_STONE, HEALTH, METAL, STONE, Level, box, crate_stacks, perimeter, rails, ramp, roof, room

SIZE = 60
ROOFTOP = 3


def ground():
    blocks = [box([0, -1, 0], [SIZE, 0, SIZE], STONE)]
    # The barracks and the hangar are solid, their tops the rooftops; a ramp climbs to each.
    blocks.append(box([8, 0, 30], [22, ROOFTOP, 42], DARK_STONE))
    blocks += ramp(12, 15, 18, 30, 0, ROOFTOP, STONE)
    blocks.append(box([40, 0, 30], [54, ROOFTOP, 44], DARK_STONE))
    blocks += ramp(45, 48, 56, 44, 0, ROOFTOP, STONE)
    # The bridge between the rooftops, high enough to walk under.
    blocks.append(box([22, 2.5, 35], [40, ROOFTOP, 38], METAL))
    return blocks


def walls():
    blocks = perimeter(SIZE, SIZE, 5, STONE)
    blocks += rails(12, 15, 18, 30, 4, STONE) + rails(45, 48, 56, 44, 4, STONE)
    # Parapets on the rooftops' far edges.
    blocks += [box([8, ROOFTOP, 41], [22, ROOFTOP + 1, 42], STONE),
               box([53, ROOFTOP, 30], [54, ROOFTOP + 1, 44], STONE)]
    # Sandbag-high walls across the yard.
    blocks += [box([24, 0, 22], [31, 1.5, 23], STONE), box([6, 0, 12], [7, 1.5, 20], STONE),
               box([30, 0, 48], [36, 1.5, 49], STONE)]
    return blocks


def corridors():
    """A roofed block entered from the yard by its west door: the middle lane turns south at its east end into
    a dead end, and north at its west end into the lane that leaves by the north door."""
    blocks = room(34, 6, 56, 22, [("west", 12, 16), ("north", 50, 53)], METAL, height=4)
    blocks += [box([35, 0, 11], [51, 4, 12], METAL), box([39, 0, 16], [55, 4, 17], METAL)]
    blocks.append(roof(34, 6, 56, 22, 4, METAL))
    return blocks


def containers():
    return [box([20, 0, 8], [26, 2.5, 10], METAL, walkable=False), box([26, 0, 26], [28, 2.5, 32], METAL,
                                                                        walkable=False),
            box([4, 0, 48], [10, 2.5, 50], METAL, walkable=False)]


def crates():
    return crate_stacks([(16, 14, 2), (17, 14), (29, 12), (30, 12), (31, 44), (24, 52, 2), (52, 50), (8, 24),
                         (44, 27), (45, 27, 2)])


LEVEL = Level(
    geometry=[("Ground", "Stone", ground()), ("Walls", "Stone", walls()), ("Corridors", "Metal", corridors()),
              ("Containers", "Metal", containers()), ("Crates", "Wood", crates())],
    player=((4, 1.1, 4), 45),
    enemies=[("enemies/Soldier", "Soldier", [(46, 0, 8), (44, 0, 19), (46, 0, 14), (15, ROOFTOP, 36),
                                             (47, ROOFTOP, 38), (31, ROOFTOP, 36.5), (20, 0, 50)]),
             ("enemies/WaypointSoldier", "Patrol", [[(20, 0, 20), (32, 0, 20), (32, 0, 28)]]),
             ("enemies/SpiderWalker", "Spider", [(12, 0, 50)]),
             ("enemies/SpiderRobot", "Spider Robot", [(56, 0, 27), (50, 0, 50)])],
    pickups=[("pickups/M1911Ammo", "Pistol Rounds", [(10, 0, 10), (22, 0, 18), (32, 0, 14), (42, 0, 14),
                                                      (13.5, 0, 16), (18, ROOFTOP, 33), (46.5, 0, 57.5),
                                                      (30, 0, 40), (50, 0, 19)]),
             ("pickups/ShotgunPickup", "Shotgun", [(53, 0, 8)]),
             ("pickups/ShotgunAmmo", "Shells", [(36, 0, 19)]),
             (HEALTH, "Health Pack", [(22, 0, 19.5), (30, 0, 41.5)])],
    heal_zones=[(20, ROOFTOP + 1, 39), (26, 1, 14)],
    barrels=[(33, 0, 24), (33.8, 0, 24.6), (22, 0, 46), (38, 0, 8)],
    mines=[(4, 0, 56), (57, 0, 40)],
    sun=((25, 120, 0), "#C9B8FF", 0.8),
    sky=("#8D8AA8", "#2F3C6E", "#565A70"),
    fog=(20, 95),
    lamps=[((45, 2.5, 14), "#B8D0FF", 10), ((30, 4, 24), "#FFD8A0", 12)],
)

if __name__ == "__main__":
    LEVEL.write("Level3", __file__)
