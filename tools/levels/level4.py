#!/usr/bin/env python3
"""Writes content/scenes/Level4.json, the canyon: a long gorge between sheer cliffs, its floor broken by rock
spurs that force a winding way north, with a ledge along each wall; a hot, dusty noon.

Run it from anywhere after changing the layout: python3 tools/levels/level4.py (--check compares instead).
The gorge is 32 x 84 blocks with its floor's top at height 0; boxes are low and high corners in whole blocks.
"""
from blocks import DARK_STONE, DIRT, HEALTH, STONE, Level, box, crate_stacks, perimeter, rails, ramp

WIDTH, LENGTH = 32, 84
CLIFF = 8
LEDGE = 2


def ground():
    blocks = [box([0, -1, 0], [WIDTH, 0, LENGTH], DIRT)]
    # The west ledge, climbed from the south; the east ledge, climbed from the south as well.
    blocks.append(box([5, 0, 22], [10, LEDGE, 50], DIRT))
    blocks += ramp(6, 9, 14, 22, 0, LEDGE, DIRT)
    blocks.append(box([22, 0, 44], [27, LEDGE, 72], DIRT))
    blocks += ramp(23, 26, 36, 44, 0, LEDGE, DIRT)
    return blocks


def cliffs():
    blocks = perimeter(WIDTH, LENGTH, CLIFF, STONE)
    # The walls stand inward of the perimeter, so the gorge is 22 blocks wide.
    blocks += [box([1, 0, 1], [5, CLIFF, LENGTH - 1], STONE, walkable=False),
               box([27, 0, 1], [31, CLIFF, LENGTH - 1], STONE, walkable=False)]
    blocks += rails(6, 9, 14, 22, LEDGE + 1, STONE) + rails(23, 26, 36, 44, LEDGE + 1, STONE)
    # Spurs across the floor, each leaving a gap at one side.
    blocks += [box([10, 0, 28], [20, 4, 31], DARK_STONE, walkable=False),
               box([12, 0, 52], [22, 4, 55], DARK_STONE, walkable=False),
               box([5, 0, 64], [14, 4, 67], DARK_STONE, walkable=False)]
    return blocks


def boulders():
    spots = [(14, 10), (19, 18), (12, 40), (17, 44), (8, 58), (18, 62), (20, 76), (10, 78)]
    return [box([x, 0, z], [x + 2, 2, z + 2], DARK_STONE, walkable=False) for x, z in spots]


def camp():
    # A supply camp of crates at the north end.
    return crate_stacks([(14, 72, 2), (15, 72), (16, 73), (9, 70), (23, 78), (24, 78, 2), (7, 36), (25, 24)])


LEVEL = Level(
    geometry=[("Ground", "Dirt", ground()), ("Cliffs", "Stone", cliffs()), ("Boulders", "Stone", boulders()),
              ("Camp", "Wood", camp())],
    player=((16, 1.1, 4), 0),
    enemies=[("enemies/Soldier", "Soldier", [(7.5, LEDGE, 34), (24.5, LEDGE, 56), (12, 0, 58),
                                             (20, 0, 68), (12, 0, 72), (24.5, LEDGE, 66), (8, 0, 75)]),
             ("enemies/WaypointSoldier", "Patrol", [[(16, 0, 34), (16, 0, 46)]]),
             ("enemies/SpiderWalker", "Spider", [(18, 0, 24), (10, 0, 46)]),
             ("enemies/SpiderRobot", "Spider Robot", [(22, 0, 80)]),
             ("vehicles/Tank", "Tank", [(16, 0, 79)])],
    pickups=[("pickups/M1911Ammo", "Pistol Rounds", [(12, 0, 14), (21, 0, 26), (7.5, LEDGE, 26), (15, 0, 46),
                                                      (24.5, LEDGE, 48), (18, 0, 58), (11, 0, 70), (20, 0, 80)]),
             ("pickups/AK47Pickup", "Rifle", [(7, 0, 12)]),
             ("pickups/AK47Ammo", "Rifle Rounds", [(10, 0, 48), (24, 0, 62)]),
             (HEALTH, "Health Pack", [(21, 0, 27.5), (18, 0, 59.5)])],
    heal_zones=[(7.5, LEDGE + 1, 45), (22, 1, 40)],
    barrels=[(12, 0, 32), (12.8, 0, 32.6), (20, 0, 56), (13, 0, 68)],
    mines=[(24, 0, 12), (6, 0, 80)],
    sun=((70, 20, 0), "#FFE7B0", 1.3),
    sky=("#E3C192", "#8FB4DA", "#8A7560"),
    fog=(18, 80),
)

if __name__ == "__main__":
    LEVEL.write("Level4", __file__)
