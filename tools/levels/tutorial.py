#!/usr/bin/env python3
"""Writes content/scenes/Tutorial.json, the tutorial, from the layout below.

Run it from anywhere after changing the layout: python3 tools/levels/tutorial.py
With --check it writes nothing and fails when the committed scene is not what the layout gives (the tests
run it so, so a hand edit of the scene does not go unnoticed).
A fenced range 16 blocks wide and 36 deep with the floor's top at height 0: the player starts at the south
end facing north, the pistol lies on the path ahead, and three targets stand beyond a wooden counter.
"""
import pathlib

from blocks import GRASS, STONE, WOOD, block_world, box, write_or_check

SCENE = pathlib.Path(__file__).resolve().parents[2] / "content" / "scenes" / "Tutorial.json"

WIDTH, DEPTH = 16, 36
WALL_HEIGHT = 3
START = [8, 1.1, 4]
GUN = [8, 0, 12]
COUNTER_Z = 20
TARGETS = [(4, 0, 30), (8, 0, 31), (12, 0, 30)]


def ground():
    return [box([0, -1, 0], [WIDTH, 0, DEPTH], GRASS)]


def walls():
    return [
        box([0, 0, 0], [WIDTH, WALL_HEIGHT, 1], STONE),
        box([0, 0, DEPTH - 1], [WIDTH, WALL_HEIGHT, DEPTH], STONE),
        box([0, 0, 1], [1, WALL_HEIGHT, DEPTH - 1], STONE),
        box([WIDTH - 1, 0, 1], [WIDTH, WALL_HEIGHT, DEPTH - 1], STONE),
    ]


def counter():
    """Waist high across the range, with a gap in the middle to walk through."""
    return [box([1, 0, COUNTER_Z], [6, 1, COUNTER_Z + 1], WOOD), box([10, 0, COUNTER_Z], [15, 1, COUNTER_Z + 1], WOOD)]


def rect(anchor, position, size):
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor,
                                                 "anchoredPosition": position, "sizeDelta": size}}


def label(name, words, position, size, font_size=30):
    return {"name": name, "components": [
        rect([0.5, 0.5], position, size),
        {"type": "Text", "fields": {"text": words, "fontSize": font_size, "alignment": 4, "raycastTarget": False,
                                    "font": "Minecrafter"}},
        {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]}}]}


def picture(name, sprite, position, size):
    return {"name": name, "components": [
        rect([0.5, 0.5], position, size),
        {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}


def panel(name, words, position, children=(), active=True, fader_speed=None):
    """A hint: a dark band with its words and pictures. With a fade speed it fades out as a whole, from full
    alpha down, so the band is opaque to begin with."""
    path = f"TutorialCanvas/{name}"
    components = [rect([0.5, 0.5], position, [720, 110]),
                  {"type": "Image", "fields": {"color": "#1E2833", "raycastTarget": False}}]
    if fader_speed:
        components.append({"type": "TextOrImageFader", "fields": {
            "FadeSpeed": fader_speed,
            "m_Texts": [{"ref": f"{path}/Words", "component": "Text"}],
            "m_Images": [{"ref": path, "component": "Image"}] +
                        [{"ref": f"{path}/{c['name']}", "component": "Image"} for c in children]}})
    hint = {"name": name, "components": components,
            "children": [label("Words", words, [0, 0], [700, 100])] + list(children)}
    if not active:
        hint["active"] = False
    return hint


def closing():
    """Plays once when the targets are down; its last frame hands over to the tutorial manager."""
    return {"name": "EndTutorial", "active": False, "components": [
        rect([0.5, 0.5], [0, 0], [1280, 720]),
        {"type": "Image", "fields": {"color": "#00000080", "raycastTarget": False}},
        {"type": "CanvasGroup"},
        {"type": "Animator", "fields": {"runtimeAnimatorController": "EndTutorial"}},
        {"type": "UIEndTutorialAnimation"}],
        "children": [label("Words", "Well done!", [0, 40], [900, 120], 64),
                     label("Next", "Now take on the real thing", [0, -50], [900, 60], 30)]}


def canvas():
    return {"name": "TutorialCanvas", "active": False, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                                             "sizeDelta": [0, 0]}},
        {"type": "Canvas", "fields": {"sortingOrder": 8}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1280, 720],
                                            "matchWidthOrHeight": 0.5}}],
        "children": [
            panel("LookHint", "Move the mouse to look around", [0, 200], active=False, fader_speed=1.5),
            panel("MoveHint", "Walk with W A S D", [0, 200], active=False, fader_speed=1.5),
            panel("GrabHint", "Walk over the pistol to pick it up", [0, 200],
                  [picture("Pistol", "WeaponM1911", [0, -110], [160, 100])], active=False),
            panel("ShootHint", "Shoot the three targets", [0, 200],
                  [picture("Crosshair", "Crosshair", [0, -100], [64, 64])], active=False),
            closing(),
        ]}


def target(i, position):
    return {"template": "tutorial/Target", "name": f"Target{i + 1}", "position": list(position)}


def arrow():
    """Floats over the path and turns to the gun, then to each target in turn. Switched on when the tutorial
    starts."""
    parts = [("Shaft", [0, 0, -0.2], [0.12, 0.12, 0.8]), ("Head", [0, 0, 0.3], [0.36, 0.12, 0.2]),
             ("Tip", [0, 0, 0.45], [0.18, 0.12, 0.12])]
    return {"name": "Arrow", "active": False, "position": [8, 1.5, 12],
            "components": [{"type": "TutorialArrow", "fields": {"ObjectsToPointAt": [{"ref": "Pistol"}] + [
                {"ref": f"Targets/Target{i + 1}"} for i in range(len(TARGETS))]}}],
            "children": [{"name": name, "position": at, "scale": size, "components": [
                {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                {"type": "MeshRenderer", "fields": {"materials": ["tutorial/Arrow"]}}]} for name, at, size in parts]}


def manager():
    return {"name": "TutorialManager", "components": [{"type": "TutorialManager", "fields": {
        "OriginalDeactivate": [{"ref": "Arrow"}],
        "enemies": [{"ref": f"Targets/Target{i + 1}", "component": "Stats"} for i in range(len(TARGETS))],
        "TutorialCanvas": {"ref": "TutorialCanvas"},
        "TutorialGun": {"ref": "Pistol"},
        "LookTutorial": {"ref": "TutorialCanvas/LookHint", "component": "TextOrImageFader"},
        "MovementTutorial": {"ref": "TutorialCanvas/MoveHint", "component": "TextOrImageFader"},
        "GrabWeaponTutorial": [{"ref": "TutorialCanvas/GrabHint"}],
        "ShootTutorial": [{"ref": "TutorialCanvas/ShootHint"}],
        "EndTutorialObj": {"ref": "TutorialCanvas/EndTutorial", "component": "Image"},
    }}]}


def scene():
    return {"objects": [
        {"name": "Geometry", "children": [
            block_world("Ground", "Dirt", ground()),
            block_world("Walls", "Stone", walls()),
            block_world("Counter", "Wood", counter()),
        ]},
        # Light type 1: directional.
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "Light", "fields": {"type": 1, "color": "#FFF4E0", "intensity": 1.1}}]},
        {"template": "Player", "position": START, "rotation": [0, 0, 0]},
        {"template": "pickups/M1911Pickup", "name": "Pistol", "position": GUN},
        {"name": "Targets", "children": [target(i, p) for i, p in enumerate(TARGETS)]},
        arrow(),
        canvas(),
        manager(),
    ]}


if __name__ == "__main__":
    write_or_check(SCENE, scene(), __file__)
