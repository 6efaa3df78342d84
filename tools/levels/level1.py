#!/usr/bin/env python3
"""Writes content/scenes/Level1.json, the first level, from the layout below.

Run it from anywhere after changing the layout: python3 tools/levels/level1.py
With --check it writes nothing and fails when the committed scene is not what the layout gives (the tests
run it so, so a hand edit of the scene does not go unnoticed).
The arena is 48 x 48 blocks with the floor's top at height 0. Every box is given by its low and high corners
in whole blocks (halves for the ramps' steps), so the layout reads like a plan.
"""
import pathlib

from blocks import DARK_STONE, DIRT, GRASS, METAL, STONE, WOOD, block_world, box, rails, ramp, room, write_or_check

SCENE = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes" / "Level1.json"

SIZE = 48
WALL_HEIGHT = 4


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


# The enemies, where the level puts them: one in each room, one on the lookout, one on the east terrace, one
# behind the west low wall, and the walking spider between the rooms.
SOLDIERS = [(10, 0, 38), (38, 0, 38), (24, 2, 24), (42, 1, 10), (12, 0, 23)]
SPIDERS = [(24, 0, 41)]


# Pistol rounds where the fights are: by the west cover, in both rooms, on the plateau and on the terrace.
AMMO = [(8, 0, 18), (6, 0, 42), (20, 1, 26), (42, 0, 34), (44, 1, 6)]


def pickups():
    return {"name": "Pickups", "children": [{"template": "pickups/M1911Ammo", "name": f"Pistol Rounds {i + 1}",
                                             "position": list(p)} for i, p in enumerate(AMMO)]}


def enemies():
    """The enemy manager: every enemy of the level is its direct child, and the level ends when none is left."""
    children = [{"template": "enemies/Soldier", "name": f"Soldier{i + 1}", "position": list(p)}
                for i, p in enumerate(SOLDIERS)]
    children += [{"template": "enemies/SpiderWalker", "name": f"Spider{i + 1}", "position": list(p)}
                 for i, p in enumerate(SPIDERS)]
    return {"name": "EnemyManager", "components": [{"type": "EnemyManager"}], "children": children}


def balance():
    """Raises the pickups, the soldiers' guns, every enemy's health and the walker's speeds by the balance
    percentages before the level's first frame."""
    soldiers = [f"EnemyManager/Soldier{i + 1}" for i in range(len(SOLDIERS))]
    every_enemy = soldiers + [f"EnemyManager/Spider{i + 1}" for i in range(len(SPIDERS))]
    return {"type": "LevelBalanceManager", "fields": {
        "ammoPickupsParent": {"ref": "Pickups"},
        "enemiesParent": {"ref": "EnemyManager"},
        "FPSPlayer": {"ref": "FPS Player"},
        "ammoPickupsC17": [{"ref": f"Pickups/Pistol Rounds {i + 1}", "component": "AmmoPickupC17"}
                           for i in range(len(AMMO))],
        "enemiesWeapon": [{"ref": f"{s}/Gun", "component": "EnemyWeapon"} for s in soldiers],
        "enemiesStats": [{"ref": e, "component": "Stats"} for e in every_enemy],
        "ridigBodyWalker": {"ref": "FPS Player/Player", "component": "FPSRigidBodyWalker"},
    }}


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
        pickups(),
        # Health for whoever fights their way into the north-east room.
        {"template": "hazards/HealZone", "position": [41, 1, 41]},
        {"template": "CubePickupManager"},
        {"name": "Level Flow", "components": [{"type": "LoadLevelAdditive"}, {"type": "EnemyCounter"}, balance()]},
    ]}


if __name__ == "__main__":
    write_or_check(SCENE, scene(), __file__)
