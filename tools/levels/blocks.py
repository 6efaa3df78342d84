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


def room(x0, z0, x1, z1, doors, color, height=3, base=0):
    """Walls one block thick around [x0, x1] x [z0, z1], standing on height base, with doorways: (side, from,
    to) on the 'south' (z0), 'north' (z1), 'west' (x0) or 'east' (x1) wall, from and to along that wall."""
    blocks = []

    def wall(side, a0, a1):
        cuts = sorted((f, t) for s, f, t in doors if s == side)
        start = a0
        for f, t in cuts + [(a1, a1)]:
            if f > start:
                if side in ("south", "north"):
                    z = z0 if side == "south" else z1 - 1
                    blocks.append(box([start, base, z], [f, base + height, z + 1], color))
                else:
                    x = x0 if side == "west" else x1 - 1
                    blocks.append(box([x, base, start], [x + 1, base + height, f], color))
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


def perimeter(size_x, size_z, height, color):
    """The outer walls of a level whose floor spans [0, size_x] x [0, size_z]."""
    return [
        box([0, 0, 0], [size_x, height, 1], color),
        box([0, 0, size_z - 1], [size_x, height, size_z], color),
        box([0, 0, 1], [1, height, size_z - 1], color),
        box([size_x - 1, 0, 1], [size_x, height, size_z - 1], color),
    ]


def roof(x0, z0, x1, z1, height, color):
    """A flat roof half a block thick over [x0, x1] x [z0, z1]; nothing walks on it."""
    return box([x0, height, z0], [x1, height + 0.5, z1], color, walkable=False)


def crate_stacks(spots, color=WOOD):
    """One-block crates at (x, z[, height in crates])."""
    blocks = []
    for spot in spots:
        x, z, high = spot if len(spot) == 3 else (*spot, 1)
        blocks += [box([x, y, z], [x + 1, y + 1, z + 1], color) for y in range(high)]
    return blocks


# What the balance changes on an enemy of each kind: the path of its gun below it (or None) and whether its
# health is a Stats component.
ENEMY_KINDS = {
    "enemies/Soldier": ("Gun", True),
    "enemies/SpiderWalker": (None, True),
    "enemies/SpiderRobot": (None, True),
    "enemies/WaypointSoldier": (None, False),
    "vehicles/Tank": (None, False),
    "vehicles/Drone": (None, False),
    "vehicles/NPC-Helicopter": (None, False),
}

PATROL = "enemies/WaypointSoldier"  # placed by its route: its spot is the list of its way points on the ground

DRONE = "vehicles/Drone"
HELICOPTER = "vehicles/NPC-Helicopter"
DRONE_HEIGHT = 6  # its patrol points, at the height it cruises


def drone_wiring(name):
    """What a level writes into each drone it places: its patrol route, where its search points wait, the
    player and the cube pool."""
    return [
        {"component": "FlyingMovementController", "fields": {
            "waypointsList": [{"ref": f"Drone Routes/{name}/Point {k + 1}"} for k in range(2)],
            "searchingWaypointsParent": {"ref": "Drone Routes/Search Area"},
            "playerTransform": {"ref": "FPS Player/Player"}}},
        {"component": "FlyingObjectStatesController", "fields": {
            "cubeManager": {"ref": "CubePickupManager", "component": "CubePickupManager"}}},
    ]


HEALTH = "pickups/HealthPickup"


class Level:
    """The parts every level scene has: the player, the enemies under the enemy manager, the pickups, the heal
    zones, the barrels and mines, the cube pool, the level flow with its balance lists, the sun and the fog.

    enemies: (template, name prefix, [positions]), a way-point soldier's position being its route, the ground
    points (x, y, z) it walks in their order and back, starting on the first; a helicopter's patrol, search and
    figure-eight points come with it, centred on where it stands; pickups: (template, name prefix, [positions]);
    drone_routes: for each drone in order, the two ends of its patrol (x, z), flown at DRONE_HEIGHT;
    sun: (rotation, colour, intensity); sky: (horizon and fog colour, overhead colour, ambient light);
    fog: (start, end) in metres; lamps: (position, colour, range), at most three, as the renderer lights four
    points and a muzzle flash takes one.
    """

    def __init__(self, geometry, player, enemies, pickups, heal_zones=(), barrels=(), mines=(),
                 sun=((50, -30, 0), "#FFF4E0", 1.1), sky=("#BDD6EE", "#5C99ED", "#6B737F"), fog=(25, 110), lamps=(),
                 drone_routes=()):
        self.geometry, self.player, self.enemies, self.pickups = geometry, player, enemies, pickups
        self.heal_zones, self.barrels, self.mines = heal_zones, barrels, mines
        self.sun, self.sky, self.fog, self.lamps, self.drone_routes = sun, sky, fog, lamps, drone_routes

    def enemy_names(self):
        return [(template, f"{prefix}{i + 1}") for template, prefix, spots in self.enemies
                for i in range(len(spots))]

    def enemy_manager(self):
        children = []
        for template, prefix, spots in self.enemies:
            for i, p in enumerate(spots):
                name = f"{prefix}{i + 1}"
                enemy = {"template": template, "name": name, "position": list(p[0] if template == PATROL else p)}
                if template == DRONE:
                    enemy["overrides"] = drone_wiring(name)
                if template == HELICOPTER:
                    # Its open-field ranges would reach across a whole level; here it comes for a player nearby.
                    enemy["overrides"] = [{"component": "HelicopterStatesController", "fields": {
                        "chaseDistance": 35, "attackDistance": 25}}]
                if template == PATROL:
                    enemy["overrides"] = [{"component": "AI", "fields": {
                        "firstWayPoint": {"ref": f"Way Points/{name}/Point 1", "component": "AutoWayPoint"}}}]
                children.append(enemy)
        return {"name": "EnemyManager", "components": [{"type": "EnemyManager"}], "children": children}

    def way_points(self):
        """Each way-point soldier's route, its own group numbered from 1, the points at chest height."""
        routes = [(f"{prefix}{i + 1}", route) for template, prefix, spots in self.enemies if template == PATROL
                  for i, route in enumerate(spots)]
        groups = [{"name": name, "children": [
            {"template": "enemies/WaypointSoldierWayPoint", "name": f"Point {k + 1}", "position": [x, y + 1, z],
             "overrides": [{"component": "AutoWayPoint", "fields": {"waypointGroup": g + 1, "waypointNumber": k + 1}}]}
            for k, (x, y, z) in enumerate(route)]} for g, (name, route) in enumerate(routes)]
        return [{"name": "Way Points", "children": groups}] if groups else []

    def helicopter_points(self):
        # One helicopter a level: it finds these by their name.
        spots = [p for template, prefix, spots in self.enemies if template == HELICOPTER for p in spots]
        if len(spots) > 1:
            raise SystemExit("one helicopter a level: it finds its points by their name")
        return [{"template": "vehicles/HelicopterAuxObjects", "name": "HelicopterAuxObjects",
                 "position": list(p)} for p in spots]

    def drones(self):
        names = [name for template, name in self.enemy_names() if template == DRONE]
        if len(names) != len(self.drone_routes):
            raise SystemExit(f"{len(names)} drones but {len(self.drone_routes)} drone routes")
        routes = [{"name": name, "children": [{"name": f"Point {k + 1}", "position": [x, DRONE_HEIGHT, z]}
                                              for k, (x, z) in enumerate(ends)]}
                  for name, ends in zip(names, self.drone_routes)]
        return [{"name": "Drone Routes", "children": routes + [{"name": "Search Area"}]}] if names else []

    def pickup_names(self):
        return [(template, f"{prefix} {i + 1}") for template, prefix, spots in self.pickups
                for i in range(len(spots))]

    def pickup_group(self):
        children = [{"template": template, "name": f"{prefix} {i + 1}", "position": list(p)}
                    for template, prefix, spots in self.pickups for i, p in enumerate(spots)]
        return {"name": "Pickups", "children": children}

    def hazards(self):
        children = [{"template": "hazards/HealZone", "name": f"Heal Zone {i + 1}", "position": list(p)}
                    for i, p in enumerate(self.heal_zones)]
        children += [{"template": "hazards/ExplosiveBarrel", "name": f"Barrel {i + 1}", "position": list(p)}
                     for i, p in enumerate(self.barrels)]
        children += [{"template": "hazards/Mine", "name": f"Mine {i + 1}", "position": list(p)}
                     for i, p in enumerate(self.mines)]
        return {"name": "Hazards", "children": children}

    def lighting(self):
        # Light type 1: directional, 2: point.
        rotation, color, intensity = self.sun
        horizon, overhead, ambient = self.sky
        fog_start, fog_end = self.fog
        lights = [{"name": "Sun", "rotation": list(rotation),
                   "components": [{"type": "Light", "fields": {"type": 1, "color": color, "intensity": intensity}}]}]
        lights += [{"name": f"Lamp {i + 1}", "position": list(p),
                    "components": [{"type": "Light", "fields": {"type": 2, "color": c, "range": r}}]}
                   for i, (p, c, r) in enumerate(self.lamps)]
        lights.append({"name": "Lighting", "components": [{"type": "SceneLighting", "fields": {"settings": {
            "fog": True, "fogMode": 1, "fogColor": horizon, "fogStartDistance": fog_start,
            "fogEndDistance": fog_end, "skyHorizonColor": horizon, "skyColor": overhead, "ambientLight": ambient}}}]})
        return lights

    def balance(self):
        """Raises the ammunition pickups, the enemies' guns, their health and the walker's speeds by the balance
        percentages before the level's first frame."""
        guns, stats = [], []
        for template, name in self.enemy_names():
            gun, has_stats = ENEMY_KINDS[template]
            if gun:
                guns.append({"ref": f"EnemyManager/{name}/{gun}", "component": "EnemyWeapon"})
            if has_stats:
                stats.append({"ref": f"EnemyManager/{name}", "component": "Stats"})
        ammo = [{"ref": f"Pickups/{name}", "component": "AmmoPickupC17"} for template, name in self.pickup_names()
                if template.endswith("Ammo")]
        health = [{"ref": f"Pickups/{name}", "component": "HealthPickup"} for template, name in self.pickup_names()
                  if template == HEALTH]
        return {"type": "LevelBalanceManager", "fields": {
            "ammoPickupsParent": {"ref": "Pickups"},
            "enemiesParent": {"ref": "EnemyManager"},
            "FPSPlayer": {"ref": "FPS Player"},
            "healthPacksParent": {"ref": "Pickups"},
            "ammoPickupsC17": ammo,
            "healthPickups": health,
            "enemiesWeapon": guns,
            "enemiesStats": stats,
            "ridigBodyWalker": {"ref": "FPS Player/Player", "component": "FPSRigidBodyWalker"},
        }}

    def write(self, name, script):
        """Writes content/scenes/<name>.json, or with --check compares it (see write_or_check)."""
        write_or_check(pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes" / f"{name}.json",
                       self.scene(), script)

    def scene(self):
        position, yaw = self.player
        return {"objects": [
            {"name": "Geometry", "children": [block_world(name, tag, blocks) for name, tag, blocks in self.geometry]},
            *self.lighting(),
            {"template": "Player", "position": list(position), "rotation": [0, yaw, 0]},
            self.enemy_manager(),
            *self.way_points(),
            *self.drones(),
            *self.helicopter_points(),
            self.pickup_group(),
            self.hazards(),
            {"template": "CubePickupManager"},
            {"name": "Level Flow", "components": [{"type": "LoadLevelAdditive"}, {"type": "EnemyCounter"},
                                                  self.balance()]},
        ]}
