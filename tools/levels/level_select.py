#!/usr/bin/env python3
"""Writes the level-select map: content/scenes/LevelSelect.json with its camera, mission-panel and unlock
animators (content/animators/) and their clips (content/clips/).

Run it from anywhere after changing the layout: python3 tools/levels/level_select.py
Six platforms stand on a block field; the overview camera looks down on them, and each level has a view of its
own that the camera animator moves to when "selectedLevel" names it. The stars and numbers are overlay images
placed where the overview camera shows each platform (a 1280 x 720 screen, 60 degrees of vertical view).
"""
import json
import math
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"


def compact(v):
    return json.dumps(v, ensure_ascii=False, separators=(', ', ': '))


# JSON as the content files are written: a value on one line when it fits, else one entry a line.

def fmt(v, ind=0, width=118):
    c = compact(v)
    if len(c) + ind <= width or not isinstance(v, (dict, list)) or not v:
        return c
    pad = ' ' * (ind + 2)
    if isinstance(v, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ': ' + fmt(x, ind + 2, width) for k, x in v.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * ind + '}'
    items = [pad + fmt(x, ind + 2, width) for x in v]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * ind + ']'


def rect(amin, amax, pos, size):
    return {"type": "RectTransform", "fields": {"anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos, "sizeDelta": size}}


def stretch():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])

OUTLINE = {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]}}


# An outlined text, readable over the sky and the field alike.

def text(name, anchor, pos, size, value="", fontSize=28, alignment=4, font=None, color=None):
    f = {"text": value, "fontSize": fontSize, "alignment": alignment, "raycastTarget": False}
    if font:
        f["font"] = font
    if color:
        f["color"] = color
    return {"name": name, "components": [rect(anchor, anchor, pos, size), {"type": "Text", "fields": f}, OUTLINE]}


def write(path, obj):
    (CONTENT / path).write_text(fmt(obj) + "\n")


def const_clip(values, length=1):
    return {"length": length, "wrapMode": "once",
            "curves": [{"property": p, "keys": [[0, v], [length, v]]} for p, v in values]}


# Map geometry.
XS = [-9, -5.4, -1.8, 1.8, 5.4, 9]
ZS = [-2, 2, -2, 2, -2, 2]
OVERVIEW = ((0, 13, -13), 45)

def level_view(n):
    return ((XS[n - 1], 5, ZS[n - 1] - 6), 35)


def cam_clip(view):
    (x, y, z), pitch = view
    return const_clip([("localPosition.x", x), ("localPosition.y", y), ("localPosition.z", z),
                       ("localEulerAngles.x", pitch)])

write('clips/LevelSelectOverview.json', cam_clip(OVERVIEW))
for n in range(1, 7):
    write('clips/LevelSelectLevel%d.json' % n, cam_clip(level_view(n)))
states = [{"name": "Overview", "motion": "LevelSelectOverview", "loop": False}] + \
    [{"name": "Level%d" % n, "motion": "LevelSelectLevel%d" % n, "loop": False} for n in range(1, 7)]
write('animators/LevelSelectCamera.json', {
    "parameters": [{"name": "selectedLevel", "type": "int"}],
    "layers": [{"defaultState": "Overview", "states": states, "anyState": [
        {"to": s["name"], "duration": 0.6, "canTransitionToSelf": False,
         "conditions": [{"parameter": "selectedLevel", "mode": "equals", "threshold": k}]}
        for k, s in enumerate(states)]}]})


# Scale 0 keeps the hidden panel's buttons from being hit; alpha 0 keeps its texts from being drawn.
def scale_clip(a, b, length):
    return {"length": length, "wrapMode": "once", "curves": [
        {"property": "localScale." + ax, "keys": [[0, a], [length, b]]} for ax in "xyz"] + [
        {"component": "CanvasGroup", "property": "alpha", "keys": [[0, a], [length, b]]}]}
write('clips/LevelInfoHidden.json', scale_clip(0, 0, 0.1))
write('clips/LevelInfoShow.json', scale_clip(0, 1, 0.25))
write('clips/LevelInfoFinish.json', scale_clip(1, 0, 0.25))
write('animators/LevelInfoPanel.json', {
    "parameters": [{"name": "showInfo", "type": "trigger"}, {"name": "hideInfo", "type": "trigger"},
                   {"name": "finishInfo", "type": "trigger"}],
    "layers": [{"defaultState": "Hidden", "states": [
        {"name": "Hidden", "motion": "LevelInfoHidden", "loop": False},
        {"name": "Shown", "motion": "LevelInfoShow", "loop": False},
        {"name": "Finished", "motion": "LevelInfoFinish", "loop": False}],
        "anyState": [
            {"to": to, "duration": 0, "canTransitionToSelf": False, "conditions": [{"parameter": p, "mode": "if"}]}
            for p, to in (("showInfo", "Shown"), ("hideInfo", "Hidden"), ("finishInfo", "Finished"))]}]})

# The unlock: the new platform's glow rises out of the ground and bounces into place.
write('clips/PlatformUnlock.json', {"length": 1.2, "wrapMode": "once", "curves": [
    {"property": "localPosition.y", "keys": [[0, -1.5], [0.8, 0.35], [1.0, 0.15], [1.2, 0.25]]}] + [
    {"property": "localScale." + ax, "keys": [[0, 0.2], [0.8, 1.15], [1.2, 1]]} for ax in "xz"]})
write('animators/PlatformUnlock.json', {"layers": [{"states": [
    {"name": "Unlock", "motion": "PlatformUnlock", "loop": False}]}]})


# Where a platform's top shows on a 1280 x 720 screen from the overview camera, as an offset from the middle.
def screen_offset(x, y, z):
    (cx, cy, cz), pitch = OVERVIEW
    p = math.radians(pitch)
    d = (x - cx, y - cy, z - cz)
    f = (0, -math.sin(p), math.cos(p)); u = (0, math.cos(p), math.sin(p))
    depth = sum(a * b for a, b in zip(d, f)); up = sum(a * b for a, b in zip(d, u))
    t = math.tan(math.radians(30))
    return [round(d[0] / (depth * t * 16 / 9) * 640), round(up / (depth * t) * 360)]


# Scene.
LS = 'LevelSelect/'

def block(center, size, color):
    return {"center": center, "size": size, "color": color}
ground = {"name": "Ground", "tag": "Dirt", "components": [{"type": "BlockWorld", "fields": {"blocks": [
    block([0, -1, 0], [24, 1, 10], "#4E8A3A"),
    block([0, -1.45, 0], [24.4, 0.2, 10.4], "#6B4A2B")] + [
    block([(XS[i] + XS[i + 1]) / 2, -0.45, (ZS[i] + ZS[i + 1]) / 2], [1.2, 0.1, 1.2], "#C8B27A") for i in range(5)]}}]}


def platform(n):
    x, z = XS[n - 1], ZS[n - 1]
    top = "#E0A030" if n % 2 else "#D07A28"
    return {"name": "Platform%d" % n, "position": [x, 0, z], "components": [
        {"type": "BoxCollider", "fields": {"center": [0, 0.1, 0], "size": [2.6, 1.6, 2.6]}},
        {"type": "LevelSelected", "fields": {"level": n, "isLocked": n != 1}}],
        "children": [
            {"name": "Blocks", "tag": "Stone", "components": [{"type": "BlockWorld", "fields": {"blocks": [
                block([0, -0.25, 0], [2.2, 0.5, 2.2], "#8C8C8C"), block([0, 0.1, 0], [1.8, 0.2, 1.8], top)]}}]},
            {"name": "Lock", "tag": "Metal", "position": [0.62, 0, -0.6], "components": [{"type": "BlockWorld", "fields": {"blocks": [
                block([0, 0.45, 0], [0.8, 0.5, 0.3], "#2B2B2B"), block([-0.25, 0.8, 0], [0.12, 0.2, 0.12], "#A0A0A0"),
                block([0.25, 0.8, 0], [0.12, 0.2, 0.12], "#A0A0A0"), block([0, 0.85, 0], [0.62, 0.1, 0.12], "#A0A0A0"),
                block([0, 0.45, -0.16], [0.12, 0.2, 0.04], "#E0B040")]}}]},
            {"name": "Unlock", "active": False, "position": [0, 0.25, 0], "components": [
                {"type": "Animator", "fields": {"runtimeAnimatorController": "PlatformUnlock"}},
                {"type": "BlockWorld", "fields": {"blocks": [block([0, 0, 0], [1.4, 0.3, 1.4], "#FFE680")]}}]}]}


def button(name, anchor, pos, size, label, method, color="#2E6DB4E0", extra_components=(), font="Minecrafter"):
    call = {"target": {"ref": "LevelSelect"}, "component": "NewLevelSelectManager", "method": method}
    return {"name": name, "components": [
        rect(anchor, anchor, pos, size), {"type": "Image", "fields": {"color": color}},
        {"type": "UIButton", "fields": {"onDown": [CLICK], "onUp": [call]}}, *extra_components],
        "children": [text("Label", [0.5, 0.5], [0, 0], size, label, fontSize=26, font=font)]}

CLICK = {"target": {"ref": "ClickSound"}, "component": "AudioSource", "method": "Play"}
U = LS + 'Canvas/'
P = U + 'InfoPanel/'
stars_rows = []
for n in range(1, 7):
    off = screen_offset(XS[n - 1], 1.2, ZS[n - 1])
    stars_rows.append({"name": "Level%d" % n, "components": [rect([0.5, 0.5], [0.5, 0.5], off, [120, 70])],
        "children": [text("Number", [0.5, 0], [0, 12], [60, 30], str(n), fontSize=26, font="Minecrafter")] + [
            {"name": "Star%d" % i, "components": [rect([0.5, 1], [0.5, 1], [(i - 1) * 34, -15], [30, 30]),
                {"type": "Image", "fields": {"sprite": "StarEmpty", "raycastTarget": False}}]} for i in range(3)]})

difficulty = {"name": "Difficulty", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, -60], [560, 80]),
                                                 {"type": "ToggleGroup"}],
    "children": [button(name, [0.5, 0.5], [x, 0], [160, 60], label, method, color="#FFFFFFFF",
                        extra_components=[{"type": "Toggle", "fields": {"isOn": name == "Medium", "group": {"ref": P + "Difficulty"}}}])
                 for name, x, label, method in (("Easy", -180, "Easy", "SelectEasyMode"),
                                                ("Medium", 0, "Medium", "SelectMediumMode"),
                                                ("Hard", 180, "Hard", "SelectHardMode"))]}
for b in difficulty["children"]:
    b["children"][0]["components"][1]["fields"]["color"] = "#202020FF"
    del b["children"][0]["components"][2]

panel = {"name": "InfoPanel", "scale": [0, 0, 0], "components": [
    rect([0.5, 0.5], [0.5, 0.5], [0, -40], [900, 480]),
    {"type": "Image", "fields": {"color": "#1B2A3AFF"}},
    {"type": "CanvasGroup", "fields": {"alpha": 0}},
    {"type": "Animator", "fields": {"runtimeAnimatorController": "LevelInfoPanel"}},
    {"type": "LevelInfoManager", "fields": {
        "levelNameTxt": {"ref": P + "LevelName"}, "missionDescriptionTxt": {"ref": P + "Mission"},
        "permanentWeaponTxt": {"ref": P + "PermanentWeapon"},
        "levelsNameList": ["Level%d" % n for n in range(1, 7)],
        "difficulty": {"ref": P + "Difficulty"}, "nextBtn": {"ref": P + "Start"}}}],
    "children": [
        text("LevelName", [0.5, 1], [0, -50], [600, 50], fontSize=36),
        text("Mission", [0.5, 1], [0, -110], [600, 40], fontSize=28),
        text("PermanentWeaponLabel", [0.5, 1], [-60, -160], [420, 40], "Beat the clock:", fontSize=24, font="Minecrafter"),
        text("PermanentWeapon", [0.5, 1], [150, -160], [160, 40], fontSize=28, font="Minecrafter"),
        difficulty,
        button("Start", [0.5, 0], [0, 60], [240, 70], "Start", "StartLevel", color="#2F9E44F0"),
        button("Close", [1, 1], [-40, -40], [60, 60], "X", "CloseInfoCanvas", color="#B03030F0"),
        button("Previous", [0, 0.5], [-50, 0], [70, 90], "<", "PreviousLevel"),
        button("Next", [1, 0.5], [50, 0], [70, 90], ">", "NextLevel")]}

canvas = {"name": "Canvas", "components": [
    stretch(), {"type": "Canvas", "fields": {"sortingOrder": 0}},
    {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
    "children": [
        text("Title", [0.5, 1], [0, -50], [800, 70], "Select a level", fontSize=44, font="Minecrafter"),
        {"name": "Cubes", "components": [rect([1, 1], [1, 1], [-150, -50], [240, 56]),
            {"type": "Image", "fields": {"color": "#00000070", "raycastTarget": False}}],
         "children": [text("Amount", [0.5, 0.5], [0, 0], [240, 56], "0", fontSize=30, font="Minecrafter")]},
        button("Back", [0, 1], [90, -50], [140, 60], "Back", "BackToMenu"),
        {"name": "Stars", "components": [stretch()], "children": stars_rows},
        panel]}

manager_fields = {
    "platformsCollider": [{"ref": LS + "Map/Platform%d" % n, "component": "BoxCollider"} for n in range(1, 7)],
    "levelInfoManager": {"ref": P[:-1], "component": "LevelInfoManager"},
    "cameraAnimator": {"ref": "Main Camera", "component": "Animator"},
    "missionInfoAnimator": {"ref": P[:-1], "component": "Animator"},
    "timeToStartNewAnimation": 0.6,
    "sceneLight": {"ref": "Light", "component": "Light"},
    "levelsInScene": [{"ref": LS + "Map/Platform%d" % n, "component": "LevelSelected"} for n in range(1, 7)],
    "unlockedAnimations": [{"ref": LS + "Map/Platform%d/Unlock" % n} for n in range(1, 7)],
    "starsSprites": ["StarEmpty", "StarEarned"],
    "difficultyButtons": [{"ref": P + "Difficulty/" + d, "component": "Image"} for d in ("Easy", "Medium", "Hard")],
    "difficultyBtnSelectedColor": "#FFC845FF",
    "earnedCubes": {"ref": U + "Cubes/Amount"}}
for n in range(1, 7):
    manager_fields["starsLevel%d" % n] = [{"ref": U + "Stars/Level%d/Star%d" % (n, i), "component": "Image"} for i in range(3)]

scene = {"objects": [
    {"name": "ClickSound", "components": [{"type": "AudioSource", "fields": {"clip": "MenuClick", "playOnAwake": False}}]},
    {"name": "Light", "rotation": [50, -30, 0], "components": [
        {"type": "Light", "fields": {"type": 1, "intensity": 1.1, "cullingMask": -5}}]},
    {"name": "Main Camera", "tag": "MainCamera", "position": list(OVERVIEW[0]), "rotation": [OVERVIEW[1], 0, 0],
     "components": [
        {"type": "Camera", "fields": {"fieldOfView": 60, "clearFlags": 2, "backgroundColor": "#7EC8F0"}},
        {"type": "Animator", "fields": {"runtimeAnimatorController": "LevelSelectCamera"}}]},
    {"name": "LevelSelect", "components": [
        {"type": "NewLevelSelectManager", "fields": manager_fields},
        {"type": "LevelLockControl", "fields": {"locks": [{"ref": LS + "Map/Platform%d/Lock" % n} for n in range(1, 7)]}},
        {"type": "LevelSelectionManager", "fields": {
            "levelSelectedList": [{"ref": LS + "Map/Platform%d" % n, "component": "LevelSelected"} for n in range(1, 7)]}}],
     "children": [{"name": "Map", "children": [ground] + [platform(n) for n in range(1, 7)]}, canvas]}]}
write('scenes/LevelSelect.json', scene)
