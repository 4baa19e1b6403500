#!/usr/bin/env python3
"""Writes the rooms (those listed in ROOMS) with their props and
springs, their colour-mode models with the colour layouts, checkpoints and
route tables, the colour item templates, and the character models and
animators.

The JSON files it writes are what the game reads; this script only keeps them
consistent (one palette, furniture and hiding areas placed together, shared
builders for every room). Run it from anywhere after changing a layout, then
run `hideaway --validate-content`:

    python3 scripts/generate_content.py
"""
import copy
import json
import math
import random
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"

# A warm palette: woods, creams, terracotta, honey, sage.
PALETTE = {
    "Floor": "#D9B48A", "Wall": "#F3E4CF", "Trim": "#C9865A", "WoodDark": "#7E5236", "WoodMid": "#B07A4F",
    "WoodLight": "#D6A874", "Fabric": "#D2693C", "FabricLight": "#E9A25F", "Metal": "#6F6763", "Steel": "#A39B94",
    "Leaf": "#7A9A45", "LeafDark": "#55722F", "Pot": "#B5563A", "Paper": "#F7EFE2", "Honey": "#E8B64C",
    "Screen": "#2F2A2B", "Rug": "#C4583B", "Glass": "#A9CBD0", "Teal": "#3F8C84", "Cream": "#FFF6E6",
    "Gold": "#E2B33C", "Black": "#2B2522",
    "Parquet": "#C99B6D", "Plaster": "#F0D9C2", "Brick": "#A9553C", "Stone": "#CFC2B2", "Sage": "#8FA57A",
    "Tile": "#EADBC4", "TileDark": "#DDC2A2", "Butter": "#F5E4B5", "Tomato": "#D4503C", "Copper": "#C7774A",
    "ColorField": "#FFFFFF",  # each colour field gets its colour at run time
}
def shape(kind, size, material, center=(0, 0, 0), color=None):
    s = {"type": kind, "size": [round(v, 3) for v in size], "color": color or PALETTE[material]}
    if color is None:
        s["material"] = material
    if any(center):
        s["center"] = [round(v, 3) for v in center]
    return s


def node(name, position=(0, 0, 0), rotation=(0, 0, 0), scale=None, **fields):
    n = {"name": name}
    if any(position):
        n["position"] = [round(v, 3) for v in position]
    if any(rotation):
        n["rotation"] = list(rotation)
    if scale is not None:
        n["scale"] = list(scale)
    n.update(fields)
    return n


def box_collider(size, center=(0, 0, 0), **fields):
    c = {"type": "BoxCollider", "size": [round(v, 3) for v in size]}
    if any(center):
        c["center"] = [round(v, 3) for v in center]
    c.update(fields)
    return c


def part(name, kind, size, material, position, rotation=(0, 0, 0), color=None):
    """A visible piece: a node whose shape sits on its origin."""
    return node(name, position, rotation, shape=shape(kind, size, material, color=color))


def dump(value, indent=0):
    """JSON with small flat values (points, colours, match entries) kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "))
    children = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    nested = any(isinstance(v, dict) or (isinstance(v, list) and any(isinstance(e, (dict, list)) for e in v))
                 for v in children)
    if not isinstance(value, (dict, list)) or (not nested and len(flat) + indent <= 110) or \
            (isinstance(value, list) and all(isinstance(v, list) and len(v) <= 4 for v in value) and len(flat) <= 80):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    return "[\n" + ",\n".join(pad + dump(v, indent + 2) for v in value) + "\n" + " " * indent + "]"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dump(data) + "\n")


# -------------------------------------------------------------- see-through --
# The follow camera looks at the player from above the room's far (north)
# side, so walls and tall furniture can stand between them. Their shapes use
# the "SeeThrough" variant of their material, which the round fades around the
# player; the floor and low furniture keep the plain ones.
SEE_THROUGH = "SeeThrough"
TALL = 1.2  # metres: a piece higher than this can hide a runner


def see_through(n):
    if "material" in n.get("shape", {}):
        n["shape"]["material"] = SEE_THROUGH + n["shape"]["material"]
    for child in n.get("children", []):
        see_through(child)
    return n


def height(n, base=0.0):
    """The highest point of a node's shapes, rotations aside."""
    y = base + n.get("position", [0, 0, 0])[1]
    s = n.get("shape")
    highest = y + s.get("center", [0, 0, 0])[1] + s["size"][1] / 2 if s else base
    return max([highest] + [height(child, y) for child in n.get("children", [])])


def see_through_if_tall(pieces):
    return [see_through(p) if height(p) > TALL else p for p in pieces]


# ---------------------------------------------------------------- furniture --
# Each piece: a node at its floor position with one solid box collider around it
# (what blocks walking and what the navigation mesh avoids) and its visible parts.
# Fronts face -z before the piece's rotation (y -90 turns them to +x, 90 to -x,
# 180 to +z).

def solid(name, pos, size, parts, rotation=(0, 0, 0)):
    return node(name, pos, rotation, components=[box_collider(size, (0, size[1] / 2, 0))], children=parts)


def at_corners(name, kind, size, material, corner, rotation=(0, 0, 0)):
    """Four like parts (legs, posts, wheels) at (+-x, y, +-z) of corner, numbered from 1."""
    x, y, z = corner
    return [part(f"{name}{i + 1}", kind, size, material, (sx * x, y, sz * z), rotation)
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]


def table(name, pos, w, h, d, top="WoodMid", legs="WoodDark", extra=()):
    t = 0.06
    parts = [part("Top", "box", (w, t, d), top, (0, h - t / 2, 0))]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(part(f"Leg{i + 1}", "box", (0.07, h - t, 0.07), legs, (sx * (w / 2 - 0.06), (h - t) / 2, sz * (d / 2 - 0.06))))
    return node(name, pos, components=[box_collider((w, h, d), (0, h / 2, 0))], children=parts + list(extra))


def round_table(name, pos, diameter, h, top="WoodMid", leg="WoodDark", extra=()):
    return solid(name, pos, (diameter, h, diameter), [
        part("Top", "cylinder", (diameter, 0.05, diameter), top, (0, h - 0.025, 0)),
        part("Pillar", "cylinder", (0.1, h - 0.05, 0.1), leg, (0, (h - 0.05) / 2, 0)),
        part("Foot", "cylinder", (diameter * 0.55, 0.04, diameter * 0.55), leg, (0, 0.02, 0))] + list(extra))


def cabinet(name, pos, w, h, d, body="WoodMid", front="WoodLight", drawers=2, rotation=(0, 0, 0), extra=()):
    parts = [part("Body", "box", (w, h, d), body, (0, h / 2, 0))]
    for i in range(drawers):
        y = h * (i + 0.5) / drawers
        parts.append(part(f"Drawer{i + 1}", "box", (w * 0.86, h / drawers * 0.8, 0.03), front, (0, y, -d / 2 - 0.015)))
        parts.append(part(f"Handle{i + 1}", "box", (w * 0.25, 0.04, 0.04), "Metal", (0, y, -d / 2 - 0.05)))
    return node(name, pos, rotation, components=[box_collider((w, h, d), (0, h / 2, 0))], children=parts + list(extra))


def shelf(name, pos, w, h, d, rotation=(0, 0, 0), books=True, extra=()):
    parts = [part("Back", "box", (w, h, 0.04), "WoodDark", (0, h / 2, d / 2 - 0.02)),
             part("SideL", "box", (0.05, h, d), "WoodMid", (-w / 2 + 0.025, h / 2, 0)),
             part("SideR", "box", (0.05, h, d), "WoodMid", (w / 2 - 0.025, h / 2, 0))]
    levels = 4
    colors = ["Fabric", "Teal", "Honey", "Cream", "Rug", "LeafDark"]
    for i in range(levels + 1):
        y = 0.03 + i * (h - 0.06) / levels
        parts.append(part(f"Board{i + 1}", "box", (w - 0.1, 0.04, d - 0.04), "WoodMid", (0, y, 0)))
        if books and i < levels:
            x = -w / 2 + 0.15
            for b in range(int((w - 0.3) / 0.16)):
                bh = 0.22 + 0.05 * ((b * 7 + i) % 3)
                parts.append(part(f"Book{i + 1}_{b + 1}", "box", (0.12, bh, d * 0.7), colors[(b + i) % len(colors)],
                                  (x, y + 0.02 + bh / 2, 0)))
                x += 0.16
    return node(name, pos, rotation, components=[box_collider((w, h, d), (0, h / 2, 0))], children=parts + list(extra))


def plant(name, pos, pot_d, pot_h, leaves_d):
    return node(name, pos, components=[box_collider((pot_d, pot_h, pot_d), (0, pot_h / 2, 0))], children=[
        part("Pot", "cylinder", (pot_d, pot_h, pot_d), "Pot", (0, pot_h / 2, 0)),
        part("Soil", "cylinder", (pot_d * 0.9, 0.04, pot_d * 0.9), "WoodDark", (0, pot_h, 0)),
        part("Stem", "cylinder", (0.06, leaves_d * 0.6, 0.06), "LeafDark", (0, pot_h + leaves_d * 0.3, 0)),
        part("Leaves", "sphere", (leaves_d, leaves_d * 1.1, leaves_d), "Leaf", (0, pot_h + leaves_d * 0.75, 0)),
        part("LeavesTop", "cone", (leaves_d * 0.7, leaves_d * 0.7, leaves_d * 0.7), "LeafDark", (0, pot_h + leaves_d * 1.4, 0)),
    ])


def sofa(name, pos, length, fabric, cushion):
    """Seat facing -x, back on +x, arms at both ends."""
    seat = length - 0.2
    pad = seat / 2 - 0.15
    return node(name, pos, components=[box_collider((1.0, 0.8, length), (0, 0.4, 0))], children=[
        part("Seat", "box", (0.9, 0.4, seat), fabric, (-0.05, 0.2, 0)),
        part("Back", "box", (0.25, 0.8, seat), fabric, (0.37, 0.4, 0)),
        part("ArmNorth", "box", (1.0, 0.6, 0.2), fabric, (0, 0.3, length / 2 - 0.1)),
        part("ArmSouth", "box", (1.0, 0.6, 0.2), fabric, (0, 0.3, -length / 2 + 0.1)),
        part("CushionA", "box", (0.6, 0.14, pad), cushion, (-0.1, 0.47, pad / 2 + 0.025)),
        part("CushionB", "box", (0.6, 0.14, pad), cushion, (-0.1, 0.47, -pad / 2 - 0.025))])


def armchair(name, pos, fabric, cushion, rotation=(0, 0, 0)):
    """Seat facing -x, back on +x."""
    return node(name, pos, rotation, components=[box_collider((1.1, 0.9, 1.1), (0, 0.45, 0))], children=[
        part("Seat", "box", (1.0, 0.42, 1.0), fabric, (0, 0.21, 0)),
        part("Back", "box", (0.25, 0.9, 1.0), fabric, (0.42, 0.45, 0)),
        part("ArmNorth", "box", (1.0, 0.62, 0.18), fabric, (0, 0.31, 0.46)),
        part("ArmSouth", "box", (1.0, 0.62, 0.18), fabric, (0, 0.31, -0.46)),
        part("Cushion", "box", (0.7, 0.12, 0.75), cushion, (-0.1, 0.48, 0))])


def fireplace(name, pos, rotation):
    """A brick fireplace with its fire, a mantelpiece and a chimney breast to the ceiling."""
    return solid(name, pos, (2.1, 2.6, 0.6), [
        part("Hearth", "box", (2.3, 0.06, 0.9), "Stone", (0, 0.03, -0.15)),
        part("Surround", "box", (1.9, 1.15, 0.5), "Brick", (0, 0.575, 0.05)),
        part("Firebox", "box", (0.95, 0.7, 0.04), "Black", (0, 0.41, -0.21)),
        part("LogA", "cylinder", (0.12, 0.7, 0.12), "WoodDark", (0, 0.14, -0.26), (0, 0, 90)),
        part("LogB", "cylinder", (0.11, 0.6, 0.11), "WoodMid", (0, 0.24, -0.24), (0, 0, 80)),
        part("Flame", "cone", (0.34, 0.4, 0.1), "Honey", (0, 0.42, -0.26)),
        part("FlameLeft", "cone", (0.22, 0.28, 0.08), "Fabric", (-0.18, 0.34, -0.27)),
        part("FlameRight", "cone", (0.2, 0.26, 0.08), "Fabric", (0.17, 0.33, -0.27)),
        part("Mantel", "box", (2.1, 0.08, 0.55), "WoodDark", (0, 1.19, -0.025)),
        part("Breast", "box", (1.4, 1.37, 0.35), "Brick", (0, 1.915, 0.125)),
        part("MirrorFrame", "box", (0.9, 0.6, 0.04), "Gold", (0, 1.85, -0.07)),
        part("Mirror", "box", (0.76, 0.46, 0.05), "Glass", (0, 1.85, -0.075))], rotation)


def tv_stand(name, pos, rotation):
    """A low cabinet with a flat television on its foot."""
    return solid(name, pos, (1.9, 1.4, 0.55), [
        part("Body", "box", (1.9, 0.5, 0.5), "WoodDark", (0, 0.25, 0)),
        part("DoorLeft", "box", (0.85, 0.4, 0.03), "WoodLight", (-0.47, 0.25, -0.265)),
        part("DoorRight", "box", (0.85, 0.4, 0.03), "WoodLight", (0.47, 0.25, -0.265)),
        part("Foot", "box", (0.35, 0.08, 0.22), "Black", (0, 0.54, 0.05)),
        part("Bezel", "box", (1.36, 0.8, 0.05), "Black", (0, 0.98, 0.08)),
        part("Screen", "box", (1.26, 0.7, 0.05), "Screen", (0, 0.98, 0.06)),
        part("Soundbar", "box", (0.9, 0.08, 0.12), "Metal", (0, 0.54, -0.15))], rotation)


def piano(name, pos):
    """An upright piano, keys at its front."""
    return solid(name, pos, (1.6, 1.25, 0.6), [
        part("Case", "box", (1.6, 1.25, 0.42), "WoodDark", (0, 0.625, 0.09)),
        part("Keybed", "box", (1.5, 0.1, 0.3), "WoodDark", (0, 0.72, -0.15)),
        part("Keys", "box", (1.4, 0.03, 0.18), "Cream", (0, 0.785, -0.19)),
        part("BlackKeys", "box", (1.36, 0.03, 0.08), "Black", (0, 0.81, -0.13)),
        part("MusicStand", "box", (0.7, 0.3, 0.03), "WoodMid", (0, 1.0, -0.13), (-10, 0, 0)),
        part("LegLeft", "box", (0.08, 0.67, 0.08), "WoodDark", (-0.7, 0.335, -0.24)),
        part("LegRight", "box", (0.08, 0.67, 0.08), "WoodDark", (0.7, 0.335, -0.24)),
        part("Pedals", "box", (0.3, 0.04, 0.08), "Gold", (0, 0.06, -0.14)),
        part("Lid", "box", (1.64, 0.05, 0.46), "WoodMid", (0, 1.275, 0.09))])


def bench(name, pos, w, h, d, seat="WoodDark", cushion=None):
    parts = [part("Seat", "box", (w, 0.06, d), seat, (0, h - 0.03, 0))]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(part(f"Leg{i + 1}", "box", (0.06, h - 0.06, 0.06), seat, (sx * (w / 2 - 0.05), (h - 0.06) / 2, sz * (d / 2 - 0.05))))
    if cushion:
        parts.append(part("Cushion", "box", (w - 0.06, 0.1, d - 0.06), cushion, (0, h + 0.05, 0)))
    return solid(name, pos, (w, h, d), parts)


def grandfather_clock(name, pos, rotation=(0, 0, 0)):
    return solid(name, pos, (0.55, 2.1, 0.4), [
        part("Base", "box", (0.55, 0.45, 0.4), "WoodDark", (0, 0.225, 0)),
        part("Trunk", "box", (0.42, 1.1, 0.32), "WoodMid", (0, 1.0, 0)),
        part("Window", "box", (0.24, 0.75, 0.03), "Glass", (0, 1.0, -0.16)),
        part("Pendulum", "cylinder", (0.14, 0.03, 0.14), "Gold", (0, 0.75, -0.17), (90, 0, 0)),
        part("Hood", "box", (0.55, 0.5, 0.4), "WoodDark", (0, 1.8, 0)),
        part("Face", "cylinder", (0.34, 0.03, 0.34), "Cream", (0, 1.8, -0.2), (90, 0, 0)),
        part("Hands", "box", (0.03, 0.13, 0.02), "Black", (0, 1.84, -0.22)),
        part("Crown", "wedge", (0.55, 0.1, 0.4), "WoodDark", (0, 2.1, 0))], rotation)


def display_cabinet(name, pos, w, h, d, rotation=(0, 0, 0)):
    """A tall cabinet with glass doors and plates on its shelves."""
    parts = [part("Body", "box", (w, h, d), "WoodMid", (0, h / 2, 0)),
             part("Doors", "box", (w * 0.86, h * 0.62, 0.03), "Glass", (0, h * 0.62, -d / 2 - 0.015)),
             part("Drawer", "box", (w * 0.86, h * 0.18, 0.03), "WoodLight", (0, h * 0.16, -d / 2 - 0.015)),
             part("Crown", "box", (w + 0.06, 0.06, d + 0.04), "WoodDark", (0, h + 0.03, 0))]
    for i, color in enumerate(["Cream", "Teal", "Honey"]):
        parts.append(part(f"Plate{i + 1}", "cylinder", (0.3, 0.02, 0.3), color,
                          (-0.3 + 0.3 * i, h * (0.42 + 0.2 * (i % 2)), -d / 2 - 0.04), (90, 0, 0)))
    return solid(name, pos, (w, h, d), parts, rotation)


def window_seat(name, pos, length, rotation=(0, 0, 0)):
    """A box seat under a window with a long cushion and two pillows."""
    return solid(name, pos, (length, 0.5, 0.7), [
        part("Box", "box", (length, 0.42, 0.7), "WoodLight", (0, 0.21, 0)),
        part("Cushion", "box", (length - 0.06, 0.1, 0.64), "Sage", (0, 0.47, 0)),
        part("PillowA", "box", (0.45, 0.35, 0.14), "Cream", (-length / 2 + 0.4, 0.65, 0.22), (-12, 0, 0)),
        part("PillowB", "box", (0.45, 0.35, 0.14), "FabricLight", (length / 2 - 0.4, 0.65, 0.22), (-12, 0, 0))], rotation)


def wall_picture(name, pos, w, h, canvas, accent, rotation=(0, 0, 0)):
    """A framed picture hung flat on a wall, its face toward -z."""
    return node(name, pos, rotation, children=[
        part("Frame", "box", (w, h, 0.04), "WoodDark", (0, 0, 0)),
        part("Canvas", "box", (w - 0.15, h - 0.15, 0.05), canvas, (0, 0, -0.005)),
        part("Sun", "sphere", (0.2, 0.2, 0.04), accent, (0.2, 0.1, -0.03))])


def window(name, pos, rotation=(0, 0, 0)):
    """A window in the east wall; y -90 turns it into the north wall."""
    return node(name, pos, rotation, children=[
        part("Frame", "box", (0.04, 1.2, 1.6), "Trim", (0, 0, 0)),
        part("Pane", "box", (0.05, 1.05, 1.45), "Glass", (0, 0, 0)),
        part("Sill", "box", (0.16, 0.05, 1.7), "WoodLight", (-0.06, -0.62, 0))])


def bunk_bed(name, pos, blankets, rotation=(0, 0, 0)):
    """Two beds one above the other along x, a ladder at the east end and a rail round the top bunk."""
    L, D, H = 2.1, 1.1, 1.85
    parts = at_corners("Post", "box", (0.09, H, 0.09), "WoodLight", (L / 2 - 0.045, H / 2, D / 2 - 0.045))
    for level, y, blanket in (("Lower", 0.25, blankets[0]), ("Upper", 1.2, blankets[1])):
        parts += [part(level + "Frame", "box", (L - 0.1, 0.14, D - 0.1), "WoodMid", (0, y, 0)),
                  part(level + "Mattress", "box", (L - 0.16, 0.14, D - 0.16), "Cream", (0, y + 0.14, 0)),
                  part(level + "Blanket", "box", (L * 0.66, 0.05, D - 0.12), blanket, (L * 0.15, y + 0.23, 0)),
                  part(level + "Pillow", "box", (0.36, 0.1, D * 0.6), "Paper", (-L / 2 + 0.3, y + 0.26, 0))]
    parts += [part("RailFront", "box", (L - 0.1, 0.07, 0.05), "WoodLight", (0, 1.62, -D / 2 + 0.045)),
              part("RailBack", "box", (L - 0.1, 0.07, 0.05), "WoodLight", (0, 1.62, D / 2 - 0.045))]
    # The ladder stands against the east end, its rungs across z.
    x = L / 2 + 0.05
    parts += [part("LadderLeft", "box", (0.05, 1.6, 0.05), "WoodMid", (x, 0.8, -0.25)),
              part("LadderRight", "box", (0.05, 1.6, 0.05), "WoodMid", (x, 0.8, 0.25))]
    parts += [part(f"Rung{i + 1}", "box", (0.04, 0.04, 0.5), "WoodMid", (x, 0.35 + 0.35 * i, 0)) for i in range(4)]
    return solid(name, pos, (L + 0.2, H, D), parts, rotation)


def wardrobe(name, pos, w, h, d, body="WoodLight", doors="Cream", knobs="Gold", rotation=(0, 0, 0)):
    """A tall two-door wardrobe on a dark plinth."""
    door = (w / 2 - 0.06, h - 0.35, 0.03)
    return solid(name, pos, (w, h, d), [
        part("Body", "box", (w, h - 0.1, d), body, (0, h / 2 + 0.05, 0)),
        part("Plinth", "box", (w - 0.06, 0.1, d - 0.06), "WoodDark", (0, 0.05, 0)),
        part("DoorLeft", "box", door, doors, (-w / 4, h / 2 + 0.05, -d / 2 - 0.015)),
        part("DoorRight", "box", door, doors, (w / 4, h / 2 + 0.05, -d / 2 - 0.015)),
        part("KnobLeft", "sphere", (0.07, 0.07, 0.05), knobs, (-0.07, h / 2, -d / 2 - 0.04)),
        part("KnobRight", "sphere", (0.07, 0.07, 0.05), knobs, (0.07, h / 2, -d / 2 - 0.04)),
        part("Crown", "box", (w + 0.06, 0.06, d + 0.04), "WoodDark", (0, h - 0.03, 0))], rotation)


def toy_box(name, pos, w, h, d, body, lid, toys, rotation=(0, 0, 0)):
    """A chest with its lid propped open at the back and toys heaped inside."""
    tilt = math.radians(75)
    parts = [part("Box", "box", (w, h, d), body, (0, h / 2, 0)),
             part("Band", "box", (w + 0.02, 0.07, d + 0.02), lid, (0, h * 0.62, 0)),
             part("Lid", "box", (w, 0.05, d), lid, (0, h + d / 2 * math.sin(tilt), d / 2 + d / 2 * math.cos(tilt)), (-75, 0, 0))]
    for i, color in enumerate(toys):
        x = -w / 2 + w * (i + 0.5) / len(toys)
        parts.append(part(f"Toy{i + 1}", "sphere" if i % 2 == 0 else "box", (0.24, 0.24, 0.24), color,
                          (x, h - 0.02, -0.04 * (i % 2)), (0, 20 * i, 0)))
    return solid(name, pos, (w, h, d), parts, rotation)


def dollhouse(name, pos, w, h, d, walls, roof, rotation=(0, 0, 0)):
    """An open-fronted doll's house: two floors of little rooms under a gable roof, open toward -z."""
    roof_h = 0.45
    mid = 0.08 + h / 2
    top = 0.08 + h
    parts = [part("Base", "box", (w + 0.1, 0.08, d + 0.06), "WoodDark", (0, 0.04, 0)),
             part("Back", "box", (w, h, 0.05), walls, (0, mid, d / 2 - 0.025)),
             part("SideLeft", "box", (0.05, h, d), walls, (-w / 2 + 0.025, mid, 0)),
             part("SideRight", "box", (0.05, h, d), walls, (w / 2 - 0.025, mid, 0)),
             part("Divider", "box", (0.04, h, d - 0.06), walls, (0, mid, 0)),
             part("MiddleFloor", "box", (w - 0.1, 0.04, d - 0.06), "WoodLight", (0, mid, 0)),
             part("Ceiling", "box", (w, 0.04, d), "WoodLight", (0, top, 0)),
             part("RoofFront", "wedge", (w + 0.12, roof_h, d / 2 + 0.06), roof, (0, top + roof_h / 2, -d / 4 - 0.03), (0, 180, 0)),
             part("RoofBack", "wedge", (w + 0.12, roof_h, d / 2 + 0.06), roof, (0, top + roof_h / 2, d / 4 + 0.03)),
             part("Chimney", "box", (0.12, 0.3, 0.12), "Brick", (w / 3, top + 0.3, d / 4))]
    # Little rooms: a bed, a table, a bath and a lamp, each against the back wall.
    floor_low, floor_up = 0.1, mid + 0.02
    parts += [part("TinyBed", "box", (w / 2 - 0.2, 0.1, d * 0.4), "Paper", (-w / 4, floor_up + 0.05, d * 0.15)),
              part("TinyBlanket", "box", (w / 4, 0.03, d * 0.42), roof, (-w / 4 + 0.08, floor_up + 0.11, d * 0.15)),
              part("TinyLamp", "cone", (0.12, 0.14, 0.12), "Honey", (w / 4, floor_up + 0.2, d * 0.25)),
              part("TinyLampPost", "cylinder", (0.02, 0.14, 0.02), "Metal", (w / 4, floor_up + 0.07, d * 0.25)),
              part("TinyTable", "cylinder", (0.2, 0.12, 0.2), "WoodMid", (-w / 4, floor_low + 0.06, d * 0.1)),
              part("TinyBath", "box", (w / 2 - 0.25, 0.12, d * 0.35), "Paper", (w / 4, floor_low + 0.06, d * 0.2))]
    for i, x in enumerate((-w / 4, w / 4)):
        parts.append(part(f"WindowUp{i + 1}", "box", (0.18, 0.16, 0.01), "Glass", (x, floor_up + 0.3, d / 2 - 0.055)))
    return solid(name, pos, (w + 0.1, top + roof_h, d + 0.06), parts, rotation)


def play_tent(name, pos, d, h, cloth, stripe, rotation=(0, 0, 0)):
    """A teepee: a cloth cone with a striped top, poles crossing above it and a dark doorway at its front (-z)."""
    return solid(name, pos, (d, h, d), [
        part("Cloth", "cone", (d, h, d), cloth, (0, h / 2, 0)),
        part("Stripe", "cone", (d * 0.53, h * 0.5, d * 0.53), stripe, (0, h * 0.75, 0)),
        part("Doorway", "cone", (d * 0.45, h * 0.5, 0.06), "Screen", (0, h * 0.25, -d * 0.38), (21, 0, 0)),
        part("PoleA", "cylinder", (0.04, h * 0.4, 0.04), "WoodDark", (0.05, h * 1.05, 0), (0, 0, -15)),
        part("PoleB", "cylinder", (0.04, h * 0.4, 0.04), "WoodDark", (-0.05, h * 1.05, 0), (0, 0, 15)),
        part("PoleC", "cylinder", (0.04, h * 0.4, 0.04), "WoodDark", (0, h * 1.05, 0.05), (15, 0, 0)),
        part("Flag", "box", (0.02, 0.12, 0.18), stripe, (0, h * 1.2, 0.1))], rotation)


def beanbag(name, pos, d, color, rotation=(0, 0, 0)):
    """A slumped beanbag, its back raised toward +z."""
    return solid(name, pos, (d, 0.75, d), [
        part("Bag", "sphere", (d, 0.55, d), color, (0, 0.27, 0)),
        part("Back", "sphere", (d * 0.8, 0.5, d * 0.55), color, (0, 0.48, d * 0.18)),
        part("Seam", "sphere", (d * 0.3, 0.08, d * 0.3), "Cream", (0, 0.54, -d * 0.12))], rotation)


def ball_pit(name, pos, d, wall, balls):
    """A round padded pool heaped with coloured balls."""
    h = 0.45
    parts = [part("Wall", "cylinder", (d, h, d), wall, (0, h / 2, 0)),
             part("Pad", "cylinder", (d + 0.04, 0.08, d + 0.04), "Cream", (0, h - 0.04, 0))]
    n = 0
    for ring, (radius, count) in enumerate(((0.0, 1), (0.2, 6), (0.42, 12), (d / 2 - 0.18, 18))):
        for k in range(count):
            a = 2 * math.pi * (k + 0.5 * ring) / count
            parts.append(part(f"Ball{n + 1}", "sphere", (0.17, 0.17, 0.17), balls[n % len(balls)],
                              (radius * math.cos(a), h + 0.03 - 0.03 * ring / 3, radius * math.sin(a))))
            n += 1
    return solid(name, pos, (d, h, d), parts)


def slide(name, pos, length, h, chute, frame, rotation=(0, 0, 0)):
    """A toddler's slide along x: a ladder up to a platform at the east end, the chute down to the west."""
    w = 0.6
    top_x = length / 2 - 0.25
    parts = [part("Platform", "box", (0.5, 0.08, w), frame, (top_x, h - 0.04, 0)),
             part("Chute", "wedge", (w - 0.1, h - 0.08, length - 0.5), chute, (-0.25, (h - 0.08) / 2, 0), (0, -90, 0)),
             part("GuardLeft", "box", (0.5, 0.25, 0.05), frame, (top_x, h + 0.1, -w / 2 + 0.025)),
             part("GuardRight", "box", (0.5, 0.25, 0.05), frame, (top_x, h + 0.1, w / 2 - 0.025))]
    for side, z in (("Left", -w / 2 + 0.03), ("Right", w / 2 - 0.03)):
        parts.append(part("Rail" + side, "box", (0.05, h, 0.05), frame, (length / 2 - 0.03, h / 2, z)))
    parts += [part(f"Step{i + 1}", "box", (0.06, 0.04, w - 0.06), chute, (length / 2 - 0.03, 0.3 + 0.3 * i, 0))
              for i in range(int((h - 0.2) / 0.3))]
    return solid(name, pos, (length, h, w), parts, rotation)


def easel(name, pos, canvas, paints, rotation=(0, 0, 0)):
    """A painting easel, its board leaning back and facing -z, a tray of paints at its foot."""
    parts = [part("LegLeft", "box", (0.05, 1.5, 0.05), "WoodLight", (-0.3, 0.75, -0.05), (8, 0, -6)),
             part("LegRight", "box", (0.05, 1.5, 0.05), "WoodLight", (0.3, 0.75, -0.05), (8, 0, 6)),
             part("LegBack", "box", (0.05, 1.5, 0.05), "WoodLight", (0, 0.72, 0.2), (-16, 0, 0)),
             part("Tray", "box", (0.72, 0.04, 0.14), "WoodMid", (0, 0.55, -0.14)),
             part("Board", "box", (0.7, 0.6, 0.04), canvas, (0, 0.9, -0.1), (8, 0, 0))]
    for i, color in enumerate(paints):
        parts.append(part(f"Paint{i + 1}", "sphere", (0.14, 0.14, 0.04), color,
                          (-0.18 + 0.18 * i, 0.95 + 0.1 * (i % 2), -0.12), (8, 0, 0)))
        parts.append(part(f"Pot{i + 1}", "cylinder", (0.08, 0.08, 0.08), color, (-0.24 + 0.16 * i, 0.61, -0.14)))
    return solid(name, pos, (0.8, 1.5, 0.6), parts, rotation)


def cubby_shelf(name, pos, w, h, d, bins, rotation=(0, 0, 0)):
    """A low cube shelf with a fabric bin in each cube, two rows deep in colour."""
    columns = len(bins) // 2
    parts = [part("Frame", "box", (w, h, d), "Paper", (0, h / 2, 0))]
    for i, color in enumerate(bins):
        row, column = divmod(i, columns)
        parts.append(part(f"Bin{i + 1}", "box", (w / columns - 0.08, h / 2 - 0.08, 0.04), color,
                          (-w / 2 + w * (column + 0.5) / columns, h * (row + 0.5) / 2, -d / 2 - 0.02)))
        parts.append(part(f"Pull{i + 1}", "box", (0.1, 0.03, 0.04), "Black",
                          (-w / 2 + w * (column + 0.5) / columns, h * (row + 0.5) / 2 + 0.05, -d / 2 - 0.05)))
    return solid(name, pos, (w, h, d + 0.1), parts, rotation)


def bunting(name, pos, length, colours, rotation=(0, 0, 0)):
    """A string of pennants hung flat on a wall along x, their faces toward -z."""
    count = int(length / 0.3)
    parts = [part("String", "box", (length, 0.015, 0.01), "WoodDark", (0, 0, 0))]
    parts += [part(f"Pennant{i + 1}", "cone", (0.22, 0.26, 0.02), colours[i % len(colours)],
                   (-length / 2 + 0.3 * (i + 0.5), -0.13 - 0.03 * math.sin(math.pi * (i + 0.5) / count), -0.005), (0, 0, 180))
              for i in range(count)]
    return node(name, pos, rotation, children=parts)


# -------------------------------------------------------------------- rooms --
# Every room shares one shell: a 12 m square room whose south wall opens on a
# hall through the door, where the hunter waits. The follow camera sits above
# the north side, so the door is at the top of the screen.

def room_model(name, floor, wall_material, rugs, decor, furniture, markers):
    H, T = 2.6, 0.2  # wall height and thickness
    floors = [part("FloorRoom", "box", (12.4, 0.1, 12.4), floor, (0, -0.05, 0)),
              part("FloorHall", "box", (5.6, 0.1, 4.4), floor, (0, -0.05, -8.4))]
    floors[0]["components"] = [box_collider((12.4, 0.1, 12.4))]
    floors[1]["components"] = [box_collider((5.6, 0.1, 4.4))]

    def wall(wall_name, pos, size):
        w = part(wall_name, "box", size, wall_material, pos)
        w["components"] = [box_collider(size)]
        w["children"] = [part("Skirting", "box", (size[0] + 0.02, 0.12, size[2] + 0.02), "Trim", (0, 0.06 - pos[1], 0))]
        return see_through(w)

    walls = [
        wall("WallNorth", (0, H / 2, 6.1), (12.4, H, T)),
        wall("WallEast", (6.1, H / 2, 0), (T, H, 12.4)),
        wall("WallWest", (-6.1, H / 2, 0), (T, H, 12.4)),
        wall("WallSouthLeft", (-3.5, H / 2, -6.1), (5.4, H, T)),
        wall("WallSouthRight", (3.5, H / 2, -6.1), (5.4, H, T)),
        wall("Lintel", (0, 2.35, -6.1), (1.6, 0.5, T)),
        wall("HallWallLeft", (-2.8, H / 2, -8.4), (T, H, 4.4)),
        wall("HallWallRight", (2.8, H / 2, -8.4), (T, H, 4.4)),
        wall("HallWallEnd", (0, H / 2, -10.7), (5.8, H, T)),
    ]
    # The door turns on its hinge: +160 degrees about y swings it open into the hall.
    door = node("Door", (-0.8, 0, -6.1), tag="Door",
                components=[{"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                children=[node("Panel", (0.8, 1.05, 0), shape=shape("box", (1.6, 2.1, 0.08), "WoodMid"),
                               components=[box_collider((1.6, 2.1, 0.08))],
                               children=[part("Inset", "box", (1.2, 1.6, 0.1), "WoodLight", (0, 0.05, 0)),
                                         part("Knob", "sphere", (0.09, 0.09, 0.09), "Gold", (0.62, -0.05, 0.07)),
                                         part("KnobOut", "sphere", (0.09, 0.09, 0.09), "Gold", (0.62, -0.05, -0.07))])])
    return node(name, components=[{"type": "NavMeshSurface", "agentRadius": 0.4}],
                children=[node("Structure", children=floors + rugs + walls + [see_through(d) for d in decor]), door,
                          node("Furniture", children=see_through_if_tall(furniture)),
                          node("Tutorial", children=markers)])


def rug(name, pos, size, color, border):
    return [part(name, "box", (size[0], 0.01, size[1]), color, (pos[0], 0.005, pos[1])),
            part(name + "Border", "box", (size[0] + 0.3, 0.008, size[1] + 0.3), border, (pos[0], 0.004, pos[1]))]


def road_rug(name, pos, size, grass, road, lines):
    """A play mat: a road loop with its centre line round a field, a crossing road through the middle."""
    x0, z0 = pos
    w, d = size
    parts = [part(name, "box", (w, 0.01, d), grass, (x0, 0.005, z0))]
    lane, inset = 0.32, 0.35
    strips = [("North", (w - 2 * inset + lane, lane), (0, d / 2 - inset)), ("South", (w - 2 * inset + lane, lane), (0, -d / 2 + inset)),
              ("East", (lane, d - 2 * inset), (w / 2 - inset, 0)), ("West", (lane, d - 2 * inset), (-w / 2 + inset, 0)),
              ("Cross", (lane, d - 2 * inset), (0, 0))]
    for side, (sx, sz), (cx, cz) in strips:
        parts.append(part(name + "Road" + side, "box", (sx, 0.012, sz), road, (x0 + cx, 0.006, z0 + cz)))
        along_x = sx > sz
        span = sx if along_x else sz
        for k in range(int(span / 0.4)):
            t = -span / 2 + 0.4 * (k + 0.5)
            dx, dz = (t, 0) if along_x else (0, t)
            parts.append(part(f"{name}Line{side}{k + 1}", "box", (0.18, 0.014, 0.04) if along_x else (0.04, 0.014, 0.18),
                              lines, (x0 + cx + dx, 0.007, z0 + cz + dz)))
    return parts


# A prop's root sits where the prop stands in the room when nobody wears it;
# child 0 is the visible item with its collider (off until the round needs it).
# A prop is (name, resting place, parts, collider size, collider centre,
# rotationWhenHolded); a room may reuse another room's prop where it rests well.

def item(name, position, parts, collider_size, collider_center, rotation=(0, 0, 0)):
    model = node("Model", layer="RoomItem",
                 components=[box_collider(collider_size, collider_center, enabled=False)], children=parts)
    return node(name, position, rotation, layer="RoomItem", children=[model])


def spring_model(name, landing, speed):
    return node(name, components=[{"type": "SpringProperties", "jumpSpeed": speed, "jumpGravity": 13}], children=[
        node("LandingPoint", landing),
        # The pad's trigger carries its bounce: the animator and SpringAnimation
        # sit with the collider the player touches.
        node("Pad", children=[
            node("Trigger", tag="Spring", components=[
                box_collider((0.8, 0.3, 0.8), (0, 0.15, 0), isTrigger=True),
                {"type": "Animator", "controller": "Spring", "rig": ["Top", "Coil"]},
                {"type": "SpringAnimation"}], children=[
                part("Base", "cylinder", (0.8, 0.06, 0.8), "Metal", (0, 0.03, 0)),
                part("Coil", "cylinder", (0.5, 0.14, 0.5), "Steel", (0, 0.12, 0)),
                part("Top", "cylinder", (0.75, 0.06, 0.75), "Fabric", (0, 0.22, 0))])]),
    ])


class Room:
    """Everything one room writes: its model, props, springs and settings.

    areas: name -> road (walking order; the last point is the hiding spot, the
    one before it the tutorial destination). matches: item -> areas at 100, 70,
    50 and 30. springs: (name, position, landing point relative to it, jump speed).
    """

    def __init__(self, name, model, items, special, areas, matches, springs, positions, cameras):
        self.name, self.model, self.items, self.special = name, model, items, special
        self.areas, self.matches, self.springs = areas, matches, springs
        self.positions, self.cameras = positions, cameras


# -------------------------------------------------------------- home office --

def home_office_model():
    monitor = node("Monitor", (0.3, 0.75, 0.2), children=[
        part("Stand", "box", (0.08, 0.3, 0.08), "Metal", (0, 0.15, 0)),
        part("Screen", "box", (0.9, 0.55, 0.05), "Screen", (0, 0.55, 0)),
        part("Bezel", "box", (0.96, 0.6, 0.03), "Black", (0, 0.55, 0.02))])
    furniture = [
        plant("BigPlant", (-5.4, 0, 5.4), 0.8, 0.7, 1.1),
        table("ComputerDesk", (-3.3, 0, 5.5), 2.6, 0.75, 1.0, extra=[monitor,
              part("Keyboard", "box", (0.6, 0.03, 0.2), "Black", (0.3, 0.765, -0.25)),
              part("Drawers", "box", (0.6, 0.6, 0.9), "WoodLight", (-0.9, 0.35, 0))]),
        shelf("Bookshelf", (-0.3, 0, 5.8), 1.8, 2.0, 0.4),
        table("PrinterTable", (2.2, 0, 5.65), 1.6, 0.8, 0.7, top="WoodLight",
              extra=[part("PaperStack", "box", (0.4, 0.12, 0.3), "Paper", (0.4, 0.86, 0))]),
        cabinet("FilingCabinet", (5.45, 0, 5.6), 0.9, 1.3, 0.8, body="Steel", front="Cream", drawers=3),
        table("WorkTable", (1.6, 0, 2.8), 1.6, 0.75, 1.0),
        sofa("Sofa", (5.5, 0, 2.0), 2.8, "Fabric", "FabricLight"),
        table("CoffeeTable", (3.8, 0, 2.0), 0.8, 0.45, 1.4, top="WoodDark", legs="WoodDark"),
        cabinet("SideTable", (5.55, 0, -1.2), 0.8, 0.6, 0.8, drawers=1, rotation=(0, 90, 0)),
        armchair("Armchair", (5.2, 0, -4.8), "Teal", "Cream"),
        shelf("WestBookcase", (-5.75, 0, 2.2), 2.4, 2.0, 0.5, rotation=(0, -90, 0)),
        cabinet("Cabinet", (-5.6, 0, -1.0), 1.4, 0.9, 0.8, drawers=2, rotation=(0, -90, 0)),
        cabinet("Dresser", (-5.5, 0, -4.8), 0.8, 0.9, 1.0, body="WoodDark", drawers=3, rotation=(0, -90, 0)),
        node("CoatRack", (-2.8, 0, -5.6), components=[box_collider((0.5, 1.8, 0.5), (0, 0.9, 0))], children=[
            part("Base", "cylinder", (0.5, 0.06, 0.5), "WoodDark", (0, 0.03, 0)),
            part("Pole", "cylinder", (0.07, 1.75, 0.07), "WoodDark", (0, 0.9, 0)),
            part("Coat", "capsule", (0.4, 0.9, 0.3), "Honey", (0.12, 1.25, 0)),
            part("Hat", "cylinder", (0.32, 0.15, 0.32), "Black", (0, 1.85, 0))]),
        cabinet("ShoeCabinet", (3.0, 0, -5.65), 1.4, 0.8, 0.6, body="WoodLight", front="Cream", drawers=2,
                rotation=(0, 180, 0)),
        plant("FloorPlant", (4.0, 0, 4.6), 0.6, 0.5, 0.8),
    ]
    decor = [window("Window", (5.99, 1.5, -3.0)),
             wall_picture("Painting", (-2.0, 1.6, 5.99), 1.1, 0.8, "Honey", "Fabric")]
    markers = [
        node("JumpTutorialDetect", (-1.5, 0.5, 3.2)),
        node("HideTutorialDetect", (-3.3, 0.5, 4.45)),
    ]
    return room_model("HomeOfficeRoom", "Floor", "Wall", rug("Rug", (0, -2.6), (4.2, 3.0), "Rug", "FabricLight"),
                      decor, furniture, markers)


HOME_OFFICE_ITEMS = [
    # name, resting place, parts, collider, rotationWhenHolded
    ("ComputerMouse", (-2.0, 0, 4.2), [
        part("Shell", "sphere", (0.45, 0.25, 0.65), "Cream", (0, 0.13, 0)),
        part("Wheel", "cylinder", (0.05, 0.06, 0.05), "Black", (0, 0.26, 0.15), (0, 0, 90)),
        part("Cable", "cylinder", (0.03, 0.4, 0.03), "Black", (0, 0.05, 0.5), (90, 0, 0))],
     (0.45, 0.26, 0.65), (0, 0.13, 0), (-60, 0, 0)),
    ("DeskLamp", (0.6, 0, 1.6), [
        part("Base", "cylinder", (0.4, 0.06, 0.4), "Metal", (0, 0.03, 0)),
        part("Arm", "cylinder", (0.05, 0.6, 0.05), "Metal", (0, 0.33, 0), (0, 0, 15)),
        part("Shade", "cone", (0.4, 0.3, 0.4), "Honey", (0.12, 0.62, 0), (0, 0, 40)),
        part("Bulb", "sphere", (0.12, 0.12, 0.12), "Cream", (0.16, 0.56, 0))], (0.45, 0.8, 0.45), (0, 0.4, 0), (0, 0, 0)),
    ("CoffeeMug", (3.0, 0, 0.6), [
        part("Cup", "cylinder", (0.4, 0.45, 0.4), "Fabric", (0, 0.225, 0)),
        part("Coffee", "cylinder", (0.34, 0.02, 0.34), "WoodDark", (0, 0.44, 0)),
        part("Handle", "box", (0.08, 0.25, 0.06), "Fabric", (0.24, 0.23, 0))], (0.5, 0.46, 0.4), (0.04, 0.23, 0), (0, 90, 0)),
    ("PottedPlant", (-4.6, 0, 4.6), [
        part("Pot", "cylinder", (0.4, 0.35, 0.4), "Pot", (0, 0.175, 0)),
        part("Leaves", "sphere", (0.55, 0.6, 0.55), "Leaf", (0, 0.6, 0)),
        part("Sprout", "cone", (0.3, 0.35, 0.3), "LeafDark", (0, 0.95, 0))], (0.55, 1.1, 0.55), (0, 0.55, 0), (0, 0, 0)),
    ("BookStack", (-0.9, 0, 4.6), [
        part("BookA", "box", (0.6, 0.14, 0.45), "Teal", (0, 0.07, 0)),
        part("BookB", "box", (0.55, 0.14, 0.42), "Fabric", (0.02, 0.21, 0), (0, 8, 0)),
        part("BookC", "box", (0.5, 0.13, 0.4), "Honey", (-0.02, 0.345, 0), (0, -6, 0))], (0.6, 0.42, 0.46), (0, 0.21, 0), (-30, 0, 0)),
    ("OfficeChair", (-3.9, 0, 3.9), [
        part("Wheels", "cylinder", (0.6, 0.08, 0.6), "Black", (0, 0.04, 0)),
        part("Post", "cylinder", (0.07, 0.35, 0.07), "Metal", (0, 0.25, 0)),
        part("Seat", "box", (0.55, 0.1, 0.55), "Teal", (0, 0.46, 0)),
        part("Back", "box", (0.5, 0.55, 0.08), "Teal", (0, 0.8, 0.25))], (0.6, 1.08, 0.6), (0, 0.54, 0), (0, 180, 0)),
    ("TrashCan", (-0.9, 0, -5.3), [
        part("Bin", "cylinder", (0.45, 0.55, 0.45), "Steel", (0, 0.275, 0)),
        part("Rim", "cylinder", (0.5, 0.04, 0.5), "Metal", (0, 0.55, 0)),
        part("Paper", "sphere", (0.18, 0.16, 0.18), "Paper", (0.05, 0.58, 0))], (0.5, 0.6, 0.5), (0, 0.3, 0), (180, 0, 0)),
    ("Keyboard", (1.0, 0, 3.9), [
        part("Board", "box", (0.8, 0.08, 0.3), "Black", (0, 0.04, 0)),
        part("Keys", "box", (0.72, 0.03, 0.22), "Cream", (0, 0.095, 0)),
        part("Space", "box", (0.3, 0.035, 0.05), "Steel", (0, 0.1, -0.08))], (0.8, 0.12, 0.3), (0, 0.06, 0), (-70, 0, 0)),
    ("Cushion", (4.6, 0, 3.0), [
        part("Pillow", "sphere", (0.6, 0.25, 0.6), "FabricLight", (0, 0.125, 0)),
        part("Button", "sphere", (0.06, 0.04, 0.06), "Fabric", (0, 0.25, 0))], (0.6, 0.26, 0.6), (0, 0.13, 0), (-80, 0, 0)),
    ("Globe", (-4.8, 0, 0.8), [
        part("Stand", "cylinder", (0.35, 0.05, 0.35), "WoodDark", (0, 0.025, 0)),
        part("Axis", "cylinder", (0.04, 0.55, 0.04), "Gold", (0, 0.3, 0), (0, 0, 23)),
        part("Earth", "sphere", (0.42, 0.42, 0.42), "Teal", (0, 0.36, 0)),
        part("Land", "sphere", (0.22, 0.2, 0.14), "Leaf", (0.1, 0.42, -0.12))], (0.45, 0.6, 0.45), (0, 0.3, 0), (0, 0, 0)),
    ("AlarmClock", (4.4, 0, -0.2), [
        part("Face", "cylinder", (0.4, 0.12, 0.4), "Fabric", (0, 0.22, 0), (90, 0, 0)),
        part("Dial", "cylinder", (0.32, 0.02, 0.32), "Cream", (0, 0.22, -0.06), (90, 0, 0)),
        part("BellL", "sphere", (0.14, 0.1, 0.14), "Gold", (-0.12, 0.42, 0)),
        part("BellR", "sphere", (0.14, 0.1, 0.14), "Gold", (0.12, 0.42, 0)),
        part("Feet", "box", (0.3, 0.04, 0.1), "Black", (0, 0.02, 0))], (0.42, 0.48, 0.2), (0, 0.24, 0), (0, 180, 0)),
    ("Printer", (3.4, 0, 4.4), [
        part("Body", "box", (0.7, 0.35, 0.5), "Steel", (0, 0.175, 0)),
        part("Tray", "wedge", (0.5, 0.12, 0.25), "Cream", (0, 0.4, 0.15)),
        part("Sheet", "box", (0.4, 0.01, 0.3), "Paper", (0, 0.2, -0.3)),
        part("Light", "sphere", (0.05, 0.05, 0.05), "Honey", (0.28, 0.3, -0.25))], (0.7, 0.46, 0.6), (0, 0.23, 0), (0, 180, 0)),
    ("Speaker", (-4.7, 0, -2.2), [
        part("Cabinet", "box", (0.4, 0.7, 0.35), "WoodDark", (0, 0.35, 0)),
        part("Woofer", "cylinder", (0.28, 0.04, 0.28), "Black", (0, 0.25, -0.18), (90, 0, 0)),
        part("Tweeter", "cylinder", (0.12, 0.04, 0.12), "Black", (0, 0.55, -0.18), (90, 0, 0))], (0.4, 0.7, 0.36), (0, 0.35, 0), (0, 180, 0)),
    ("CardboardBox", (1.9, 0, -5.0), [
        part("Box", "box", (0.65, 0.5, 0.55), "WoodLight", (0, 0.25, 0)),
        part("Tape", "box", (0.1, 0.01, 0.56), "Honey", (0, 0.505, 0)),
        part("Flap", "wedge", (0.65, 0.1, 0.2), "WoodLight", (0, 0.55, 0.2))], (0.65, 0.6, 0.56), (0, 0.3, 0), (0, 0, 10)),
    ("Stool", (3.6, 0, -3.6), [
        part("Seat", "cylinder", (0.5, 0.08, 0.5), "WoodMid", (0, 0.52, 0)),
        part("LegA", "cylinder", (0.05, 0.5, 0.05), "WoodDark", (0.16, 0.25, 0)),
        part("LegB", "cylinder", (0.05, 0.5, 0.05), "WoodDark", (-0.08, 0.25, 0.14)),
        part("LegC", "cylinder", (0.05, 0.5, 0.05), "WoodDark", (-0.08, 0.25, -0.14))], (0.5, 0.56, 0.5), (0, 0.28, 0), (180, 0, 0)),
    ("FloorLamp", (4.9, 0, -2.3), [
        part("Base", "cylinder", (0.4, 0.05, 0.4), "Metal", (0, 0.025, 0)),
        part("Pole", "cylinder", (0.05, 1.3, 0.05), "Metal", (0, 0.67, 0)),
        part("Shade", "cylinder", (0.45, 0.35, 0.45), "Cream", (0, 1.4, 0))], (0.45, 1.6, 0.45), (0, 0.8, 0), (0, 0, 20)),
    ("Umbrella", (-2.0, 0, -5.4), [
        part("Canopy", "cone", (0.4, 0.9, 0.4), "Rug", (0, 0.6, 0)),
        part("Tip", "cylinder", (0.03, 0.15, 0.03), "Metal", (0, 0.08, 0)),
        part("Handle", "capsule", (0.08, 0.3, 0.08), "WoodDark", (0, 1.15, 0))], (0.4, 1.3, 0.4), (0, 0.65, 0), (0, 0, 0)),
    ("WaterBottle", (-4.3, 0, -3.6), [
        part("Bottle", "cylinder", (0.28, 0.7, 0.28), "Glass", (0, 0.35, 0)),
        part("Neck", "cone", (0.28, 0.15, 0.28), "Glass", (0, 0.77, 0)),
        part("Cap", "cylinder", (0.12, 0.08, 0.12), "Teal", (0, 0.88, 0)),
        part("Label", "cylinder", (0.29, 0.2, 0.29), "Honey", (0, 0.35, 0))], (0.3, 0.92, 0.3), (0, 0.46, 0), (0, 0, 0)),
]
GOLDEN_TROPHY = ("GoldenTrophy", (-0.3, 2.05, 5.8), [
    part("Plinth", "box", (0.4, 0.12, 0.4), "WoodDark", (0, 0.06, 0)),
    part("Stem", "cylinder", (0.1, 0.25, 0.1), "Gold", (0, 0.245, 0)),
    part("Cup", "cone", (0.45, 0.4, 0.45), "Gold", (0, 0.57, 0), (180, 0, 0)),
    part("HandleL", "sphere", (0.12, 0.2, 0.06), "Gold", (-0.25, 0.6, 0)),
    part("HandleR", "sphere", (0.12, 0.2, 0.06), "Gold", (0.25, 0.6, 0))], (0.5, 0.8, 0.45), (0, 0.4, 0), (0, 0, 0))


HOME_OFFICE = Room(
    "HomeOffice", home_office_model(), HOME_OFFICE_ITEMS, GOLDEN_TROPHY,
    areas={
        "ComputerDesk": [(-2.0, 1.0), (-3.2, 4.0), (-3.3, 4.45)],
        "Bookshelf": [(-0.3, 1.0), (-0.3, 4.3), (-0.3, 4.95)],
        "PrinterTable": [(0.3, 1.5), (0.3, 3.9), (2.2, 4.3), (2.2, 4.7)],
        "FilingCabinet": [(2.9, 1.0), (3.0, 3.8), (4.9, 3.9), (5.45, 4.55)],
        "Sofa": [(2.9, 1.0), (3.0, 3.8), (4.6, 3.9), (5.4, 3.95)],
        "CoffeeTable": [(2.5, 0.0), (3.8, 0.7)],
        "SideTable": [(2.5, -1.5), (4.6, -1.2)],
        "Window": [(3.0, -2.8), (5.3, -3.0)],
        "Armchair": [(2.8, -3.8), (4.05, -4.3)],
        "ShoeCabinet": [(1.5, -3.5), (2.6, -4.75)],
        "DoorCorner": [(-1.0, -4.2), (-1.5, -5.4)],
        "CoatRack": [(-1.5, -3.8), (-2.8, -4.75)],
        "Dresser": [(-3.5, -3.5), (-4.45, -4.8)],
        "Cabinet": [(-3.0, -1.2), (-4.6, -1.0)],
        "WestBookcase": [(-3.0, 0.5), (-4.9, 2.2)],
        "BigPlant": [(-2.5, 1.2), (-4.7, 3.6), (-5.3, 4.4)],
        "WorkTable": [(1.0, 0.2), (1.6, 1.75)],
    },
    matches={
        "ComputerMouse": ["ComputerDesk", "PrinterTable", "WorkTable", "Bookshelf"],
        "DeskLamp": ["WorkTable", "ComputerDesk", "SideTable", "Cabinet"],
        "CoffeeMug": ["CoffeeTable", "WorkTable", "SideTable", "ComputerDesk"],
        "PottedPlant": ["BigPlant", "Window", "FilingCabinet", "DoorCorner"],
        "BookStack": ["Bookshelf", "WestBookcase", "CoffeeTable", "Cabinet"],
        "OfficeChair": ["PrinterTable", "ComputerDesk", "WorkTable", "DoorCorner"],
        "TrashCan": ["DoorCorner", "ComputerDesk", "ShoeCabinet", "Armchair"],
        "Keyboard": ["WorkTable", "PrinterTable", "ComputerDesk", "FilingCabinet"],
        "Cushion": ["Sofa", "Armchair", "CoffeeTable", "WestBookcase"],
        "Globe": ["WestBookcase", "Bookshelf", "Cabinet", "Sofa"],
        "AlarmClock": ["SideTable", "Dresser", "Bookshelf", "Window"],
        "Printer": ["PrinterTable", "FilingCabinet", "Cabinet", "WorkTable"],
        "Speaker": ["Cabinet", "Sofa", "Window", "ShoeCabinet"],
        "CardboardBox": ["ShoeCabinet", "FilingCabinet", "CoatRack", "Dresser"],
        "Stool": ["Armchair", "CoatRack", "DoorCorner", "SideTable"],
        "FloorLamp": ["Window", "Sofa", "Armchair", "BigPlant"],
        "Umbrella": ["CoatRack", "DoorCorner", "ShoeCabinet", "Dresser"],
        "WaterBottle": ["Dresser", "CoffeeTable", "SideTable", "Window"],
        "GoldenTrophy": ["Bookshelf", "WestBookcase", "FilingCabinet", "Cabinet"],
    },
    springs=[("SpringWest", (-4.6, 0, -2.8), (4.0, 0, 0), 8.0),
             ("SpringNorth", (-1.5, 0, 3.2), (0, 0, -4.0), 8.5)],
    positions={"hunterStartPosition": [0, 0, -7.5], "hunterStartRotation": [0, 0, 0],
               "hunterGoOutRoomPosition": [0, 0, -9.5], "runnerPlayerStartPosition": [0, 0, -1],
               "runnerPlayerWinPosition": [0, 0, -2], "hunterPlayerStartPosition": [0, 1.6, -4]},
    cameras={"lookHunterCamera": {"position": [0, 7, 1], "rotation": [40, 180, 0]},
             "startCutSceneCamera": {"position": [0, 12, 11], "rotation": [50, 180, 0]},
             "endCutSceneCamera": {"position": [0, 9, 7], "rotation": [52, 180, 0]}})


# -------------------------------------------------------------- living room --

def living_room_model():
    furniture = [
        fireplace("Fireplace", (5.7, 0, 1.5), (0, 90, 0)),
        tv_stand("TVStand", (-5.7, 0, 1.5), (0, -90, 0)),
        sofa("Sofa", (-1.3, 0, 1.5), 2.8, "Sage", "FabricLight"),
        table("CoffeeTable", (-3.5, 0, 1.5), 0.9, 0.45, 1.5, top="WoodDark", legs="WoodDark", extra=[
            part("Magazines", "box", (0.35, 0.04, 0.28), "Teal", (0.15, 0.47, -0.3), (0, 12, 0)),
            part("Bowl", "sphere", (0.3, 0.12, 0.3), "Cream", (-0.1, 0.5, 0.35))]),
        armchair("Armchair", (-3.5, 0, 4.7), "Fabric", "Honey", rotation=(0, -90, 0)),
        round_table("SideTable", (-1.3, 0, 3.55), 0.6, 0.55, extra=[
            part("LampBase", "cylinder", (0.16, 0.25, 0.16), "Teal", (0, 0.675, 0)),
            part("LampShade", "cylinder", (0.34, 0.22, 0.34), "Cream", (0, 0.9, 0))]),
        shelf("Bookshelf", (3.45, 0, 5.75), 1.8, 2.0, 0.4),
        piano("Piano", (0.6, 0, 5.6)),
        bench("PianoBench", (0.6, 0, 4.75), 0.9, 0.48, 0.4, cushion="Fabric"),
        plant("BigPlant", (5.3, 0, 5.3), 0.8, 0.7, 1.1),
        round_table("TeaTable", (3.0, 0, 2.6), 1.0, 0.72, top="WoodLight", extra=[
            part("Cloth", "cylinder", (0.7, 0.01, 0.7), "Cream", (0, 0.725, 0)),
            part("CupA", "cylinder", (0.12, 0.1, 0.12), "Teal", (0.25, 0.78, 0.1)),
            part("CupB", "cylinder", (0.12, 0.1, 0.12), "Fabric", (-0.2, 0.78, -0.15))]),
        window_seat("WindowSeat", (5.6, 0, -3.2), 1.8, rotation=(0, 90, 0)),
        cabinet("Sideboard", (3.4, 0, -5.7), 2.0, 0.85, 0.5, body="WoodDark", drawers=2, rotation=(0, 180, 0), extra=[
            part("TableRunner", "box", (1.6, 0.01, 0.3), "Sage", (0, 0.855, 0)),
            part("Bowl", "sphere", (0.3, 0.14, 0.3), "Teal", (0.5, 0.9, 0))]),
        cabinet("RecordCabinet", (-3.2, 0, -5.7), 1.4, 0.7, 0.5, front="Honey", drawers=2, rotation=(0, 180, 0), extra=[
            part("Turntable", "box", (0.55, 0.1, 0.42), "WoodDark", (0.2, 0.75, 0)),
            part("Platter", "cylinder", (0.38, 0.02, 0.38), "Black", (0.17, 0.81, 0)),
            part("Label", "cylinder", (0.1, 0.025, 0.1), "Fabric", (0.17, 0.815, 0)),
            part("Tonearm", "box", (0.04, 0.03, 0.28), "Steel", (0.4, 0.82, 0.02))]),
        grandfather_clock("GrandfatherClock", (-5.6, 0, -5.7), rotation=(0, 180, 0)),
        display_cabinet("DisplayCabinet", (-5.72, 0, -2.6), 1.2, 1.9, 0.5, rotation=(0, -90, 0)),
    ]
    decor = [window("Window", (5.99, 1.5, -3.2)),
             wall_picture("Painting", (-3.5, 1.7, 5.99), 1.3, 0.9, "Sage", "Honey"),
             wall_picture("PaintingWest", (-5.99, 1.7, -0.4), 0.9, 0.7, "Teal", "Cream", rotation=(0, -90, 0))]
    markers = [
        node("JumpTutorialDetect", (1.0, 0.5, 1.6)),
        node("HideTutorialDetect", (-2.42, 0.5, 2.2)),
    ]
    rugs = rug("Rug", (-3.3, 1.5), (4.0, 3.0), "Teal", "Cream") + rug("DoorMat", (0, -5.4), (1.4, 0.7), "Brick", "WoodDark")
    return room_model("LivingRoom", "Parquet", "Plaster", rugs, decor, furniture, markers)


def prop(name):
    return next(p for p in HOME_OFFICE_ITEMS if p[0] == name)


LIVING_ROOM_ITEMS = [
    # name, resting place, parts, collider, rotationWhenHolded
    ("RemoteControl", (-4.3, 0, 2.6), [
        part("Body", "box", (0.26, 0.1, 0.7), "Black", (0, 0.05, 0)),
        part("Power", "sphere", (0.07, 0.04, 0.07), "Fabric", (0, 0.1, 0.26)),
        part("Pad", "box", (0.16, 0.02, 0.16), "Steel", (0, 0.105, 0.08)),
        part("Keys", "box", (0.18, 0.02, 0.26), "Cream", (0, 0.105, -0.16))], (0.26, 0.12, 0.7), (0, 0.06, 0), (-70, 0, 0)),
    ("TeaPot", (3.95, 0, 2.5), [
        part("Pot", "sphere", (0.5, 0.42, 0.5), "Teal", (0, 0.22, 0)),
        part("Lid", "cylinder", (0.24, 0.06, 0.24), "Teal", (0, 0.45, 0)),
        part("Knob", "sphere", (0.08, 0.08, 0.08), "Cream", (0, 0.5, 0)),
        part("Spout", "cone", (0.1, 0.26, 0.1), "Teal", (0.3, 0.3, 0), (0, 0, -55)),
        part("Handle", "box", (0.06, 0.26, 0.08), "Teal", (-0.28, 0.26, 0))], (0.72, 0.54, 0.5), (0.02, 0.27, 0), (0, 0, -30)),
    ("VinylRecord", (-2.1, 0, -5.4), [
        part("Sleeve", "box", (0.62, 0.62, 0.05), "Honey", (0, 0.31, 0)),
        part("Art", "sphere", (0.22, 0.22, 0.02), "Fabric", (-0.1, 0.38, 0.03)),
        part("Disc", "cylinder", (0.58, 0.02, 0.58), "Black", (0.14, 0.31, -0.04), (90, 0, 0)),
        part("Label", "cylinder", (0.2, 0.025, 0.2), "Cream", (0.14, 0.31, -0.05), (90, 0, 0))], (0.76, 0.62, 0.12), (0.07, 0.31, 0), (0, 0, 0)),
    ("PictureFrame", (-1.6, 0, -5.6), [
        part("Frame", "box", (0.55, 0.45, 0.05), "WoodDark", (0, 0.3, 0), (-10, 0, 0)),
        part("Photo", "box", (0.45, 0.35, 0.06), "Sage", (0, 0.3, 0.005), (-10, 0, 0)),
        part("Sun", "sphere", (0.12, 0.12, 0.02), "Honey", (0.1, 0.36, 0.04)),
        part("Prop", "box", (0.05, 0.35, 0.04), "WoodDark", (0, 0.17, -0.1), (20, 0, 0))], (0.55, 0.52, 0.25), (0, 0.26, 0), (0, 180, 0)),
    ("Candle", (-5.4, 0, -0.4), [
        part("Holder", "cylinder", (0.36, 0.06, 0.36), "Gold", (0, 0.03, 0)),
        part("Wax", "cylinder", (0.2, 0.55, 0.2), "Cream", (0, 0.335, 0)),
        part("Wick", "cylinder", (0.02, 0.05, 0.02), "Black", (0, 0.635, 0)),
        part("Flame", "sphere", (0.08, 0.16, 0.08), "Honey", (0, 0.7, 0))], (0.36, 0.78, 0.36), (0, 0.39, 0), (0, 0, 0)),
    ("Vase", (5.55, 0, 4.3), [
        part("Body", "sphere", (0.4, 0.45, 0.4), "Pot", (0, 0.22, 0)),
        part("Neck", "cylinder", (0.2, 0.25, 0.2), "Pot", (0, 0.5, 0)),
        part("Stems", "cylinder", (0.03, 0.3, 0.03), "LeafDark", (0, 0.72, 0)),
        part("FlowerA", "sphere", (0.16, 0.16, 0.16), "Fabric", (0, 0.9, 0)),
        part("FlowerB", "sphere", (0.13, 0.13, 0.13), "Honey", (0.1, 0.84, 0.05)),
        part("FlowerC", "sphere", (0.13, 0.13, 0.13), "Cream", (-0.09, 0.86, -0.05))], (0.42, 1.0, 0.42), (0, 0.5, 0), (0, 0, 0)),
    ("TableLamp", (-5.5, 0, 3.3), [
        part("Base", "sphere", (0.3, 0.25, 0.3), "Teal", (0, 0.125, 0)),
        part("Stem", "cylinder", (0.05, 0.35, 0.05), "Gold", (0, 0.4, 0)),
        part("Shade", "cylinder", (0.5, 0.32, 0.5), "Cream", (0, 0.72, 0)),
        part("Finial", "sphere", (0.06, 0.06, 0.06), "Gold", (0, 0.9, 0))], (0.5, 0.9, 0.5), (0, 0.45, 0), (0, 0, 0)),
    ("Teddy", (-3.5, 0, 5.6), [
        part("Body", "sphere", (0.45, 0.5, 0.4), "WoodLight", (0, 0.3, 0)),
        part("Head", "sphere", (0.36, 0.34, 0.34), "WoodLight", (0, 0.68, 0)),
        part("EarL", "sphere", (0.12, 0.12, 0.06), "WoodMid", (-0.14, 0.84, 0)),
        part("EarR", "sphere", (0.12, 0.12, 0.06), "WoodMid", (0.14, 0.84, 0)),
        part("Snout", "sphere", (0.14, 0.1, 0.1), "Cream", (0, 0.64, 0.16)),
        part("Nose", "sphere", (0.05, 0.04, 0.04), "Black", (0, 0.67, 0.21)),
        part("EyeL", "sphere", (0.05, 0.05, 0.03), "Black", (-0.07, 0.73, 0.15)),
        part("EyeR", "sphere", (0.05, 0.05, 0.03), "Black", (0.07, 0.73, 0.15)),
        part("ArmL", "sphere", (0.14, 0.28, 0.14), "WoodLight", (-0.24, 0.35, 0.05)),
        part("ArmR", "sphere", (0.14, 0.28, 0.14), "WoodLight", (0.24, 0.35, 0.05)),
        part("LegL", "sphere", (0.16, 0.14, 0.22), "WoodLight", (-0.12, 0.07, 0.1)),
        part("LegR", "sphere", (0.16, 0.14, 0.22), "WoodLight", (0.12, 0.07, 0.1)),
        part("Bow", "box", (0.2, 0.06, 0.06), "Fabric", (0, 0.5, 0.17))], (0.6, 0.86, 0.45), (0, 0.43, 0), (0, 180, 0)),
    ("Guitar", (-5.5, 0, 5.3), [
        part("BodyLow", "sphere", (0.5, 0.5, 0.14), "Honey", (0, 0.28, 0)),
        part("BodyUp", "sphere", (0.38, 0.36, 0.13), "Honey", (0, 0.6, 0)),
        part("SoundHole", "cylinder", (0.12, 0.02, 0.12), "Black", (0, 0.45, 0.065), (90, 0, 0)),
        part("Bridge", "box", (0.16, 0.03, 0.02), "WoodDark", (0, 0.22, 0.07)),
        part("Neck", "box", (0.08, 0.55, 0.04), "WoodDark", (0, 1.0, 0)),
        part("Head", "box", (0.11, 0.14, 0.04), "WoodDark", (0, 1.33, 0))], (0.5, 1.4, 0.16), (0, 0.7, 0), (0, 0, 30)),
    ("BoardGame", (-3.5, 0, 3.2), [
        part("Box", "box", (0.7, 0.12, 0.5), "Fabric", (0, 0.06, 0)),
        part("Lid", "box", (0.72, 0.04, 0.52), "Cream", (0, 0.14, 0)),
        part("Picture", "box", (0.4, 0.01, 0.25), "Teal", (0, 0.165, 0)),
        part("Pawn", "cone", (0.08, 0.14, 0.08), "Honey", (0.22, 0.23, 0.12)),
        part("Die", "box", (0.08, 0.08, 0.08), "Paper", (-0.2, 0.2, -0.1), (0, 30, 0))], (0.72, 0.3, 0.52), (0, 0.15, 0), (-60, 0, 0)),
    ("FruitBowl", (1.0, 0, 3.3), [
        part("Bowl", "sphere", (0.6, 0.3, 0.6), "WoodLight", (0, 0.15, 0)),
        part("Apple", "sphere", (0.18, 0.18, 0.18), "Rug", (0.1, 0.32, 0.05)),
        part("Orange", "sphere", (0.18, 0.18, 0.18), "FabricLight", (-0.12, 0.31, 0.02)),
        part("Pear", "sphere", (0.15, 0.2, 0.15), "Leaf", (0, 0.33, -0.13)),
        part("Banana", "capsule", (0.08, 0.3, 0.08), "Honey", (0.05, 0.36, 0.12), (0, 0, 70))], (0.6, 0.46, 0.6), (0, 0.23, 0), (0, 0, 0)),
    ("LogBasket", (5.5, 0, 3.0), [
        part("Basket", "cylinder", (0.55, 0.35, 0.55), "WoodLight", (0, 0.175, 0)),
        part("Rim", "cylinder", (0.58, 0.04, 0.58), "WoodMid", (0, 0.35, 0)),
        part("LogA", "cylinder", (0.13, 0.6, 0.13), "WoodDark", (0.08, 0.42, 0), (0, 0, 80)),
        part("LogB", "cylinder", (0.12, 0.55, 0.12), "WoodMid", (-0.06, 0.46, 0.1), (0, 30, 80)),
        part("LogC", "cylinder", (0.12, 0.5, 0.12), "WoodDark", (0, 0.5, -0.1), (0, -25, 85))], (0.6, 0.6, 0.6), (0, 0.3, 0), (0, 0, 0)),
    ("Radio", (-5.4, 0, -4.2), [
        part("Cabinet", "box", (0.7, 0.45, 0.3), "WoodMid", (0, 0.225, 0)),
        part("Grille", "box", (0.36, 0.3, 0.02), "Cream", (-0.12, 0.23, 0.155)),
        part("Dial", "cylinder", (0.16, 0.03, 0.16), "Honey", (0.2, 0.28, 0.16), (90, 0, 0)),
        part("Knob", "cylinder", (0.07, 0.04, 0.07), "Black", (0.2, 0.1, 0.165), (90, 0, 0)),
        part("Handle", "box", (0.4, 0.04, 0.04), "Black", (0, 0.5, 0)),
        part("Antenna", "cylinder", (0.02, 0.4, 0.02), "Steel", (0.28, 0.65, 0), (0, 0, -20))], (0.7, 0.55, 0.32), (0, 0.27, 0), (0, 180, 0)),
    ("Pouf", (-1.8, 0, 5.4), [
        part("Body", "cylinder", (0.6, 0.4, 0.6), "Honey", (0, 0.2, 0)),
        part("Seam", "cylinder", (0.62, 0.04, 0.62), "Fabric", (0, 0.2, 0)),
        part("Top", "cylinder", (0.56, 0.04, 0.56), "FabricLight", (0, 0.41, 0)),
        part("Button", "sphere", (0.06, 0.03, 0.06), "Fabric", (0, 0.43, 0))], (0.62, 0.44, 0.62), (0, 0.22, 0), (0, 0, 90)),
    # The home office's props rest where they fit this room too.
    prop("Cushion"), prop("PottedPlant"), prop("FloorLamp"), prop("BookStack"),
]
GOLDEN_EGG = ("GoldenEgg", (5.55, 1.23, 1.5), [
    part("Stand", "cylinder", (0.3, 0.08, 0.3), "WoodDark", (0, 0.04, 0)),
    part("Cup", "cone", (0.2, 0.12, 0.2), "Gold", (0, 0.13, 0), (180, 0, 0)),
    part("Egg", "sphere", (0.38, 0.5, 0.38), "Gold", (0, 0.42, 0)),
    part("Band", "cylinder", (0.39, 0.04, 0.39), "Teal", (0, 0.42, 0)),
    part("Gem", "sphere", (0.07, 0.07, 0.04), "Rug", (0, 0.42, 0.19)),
    part("Crown", "sphere", (0.08, 0.08, 0.08), "Cream", (0, 0.68, 0))], (0.4, 0.72, 0.4), (0, 0.36, 0), (0, 0, 0))

LIVING_ROOM = Room(
    "LivingRoom", living_room_model(), LIVING_ROOM_ITEMS, GOLDEN_EGG,
    areas={
        "Sofa": [(-2.4, -0.3), (-2.42, 2.2)],
        "BehindSofa": [(-0.2, 0.2), (-0.2, 1.5)],
        "CoffeeTable": [(-3.0, -0.8), (-3.5, 0.15)],
        "TVStand": [(-4.3, -0.6), (-4.8, 0.3), (-4.8, 1.5)],
        "Fireplace": [(3.6, -0.6), (4.2, 0.8), (4.8, 1.5)],
        "FireplaceCorner": [(3.6, -0.9), (5.4, -0.15)],
        "Bookshelf": [(2.0, 0.2), (2.0, 3.9), (3.45, 4.95)],
        "Piano": [(2.0, 0.2), (2.0, 4.2), (1.98, 5.2)],
        "Armchair": [(-2.4, -0.3), (-2.4, 3.5), (-2.35, 4.7)],
        "SideTable": [(-0.2, 0.2), (-0.2, 3.0), (-0.4, 3.6)],
        "BigPlant": [(2.0, 0.2), (2.0, 3.6), (3.8, 3.9), (4.55, 4.45)],
        "WindowSeat": [(3.4, -2.8), (4.65, -3.2)],
        "Sideboard": [(2.6, -4.2), (3.4, -4.85)],
        "RecordCabinet": [(-2.4, -4.0), (-3.2, -4.85)],
        "GrandfatherClock": [(-3.6, -4.0), (-4.7, -5.1)],
        "DisplayCabinet": [(-3.5, -2.2), (-4.85, -2.6)],
        "DoorCorner": [(1.2, -4.3), (1.6, -5.35)],
        "TeaTable": [(2.2, 0.4), (3.0, 1.5)],
    },
    matches={
        "RemoteControl": ["Sofa", "TVStand", "CoffeeTable", "Armchair"],
        "TeaPot": ["TeaTable", "CoffeeTable", "Sideboard", "Fireplace"],
        "VinylRecord": ["RecordCabinet", "Bookshelf", "Piano", "DisplayCabinet"],
        "PictureFrame": ["Sideboard", "Fireplace", "DisplayCabinet", "Bookshelf"],
        "Candle": ["Fireplace", "TeaTable", "SideTable", "Sideboard"],
        "Vase": ["DisplayCabinet", "Sideboard", "TeaTable", "WindowSeat"],
        "TableLamp": ["SideTable", "Piano", "RecordCabinet", "Armchair"],
        "Teddy": ["Armchair", "Sofa", "WindowSeat", "TVStand"],
        "Guitar": ["Piano", "RecordCabinet", "Bookshelf", "DoorCorner"],
        "BoardGame": ["CoffeeTable", "TeaTable", "Bookshelf", "BehindSofa"],
        "FruitBowl": ["TeaTable", "Sideboard", "CoffeeTable", "SideTable"],
        "LogBasket": ["FireplaceCorner", "Fireplace", "DoorCorner", "GrandfatherClock"],
        "Radio": ["RecordCabinet", "SideTable", "WindowSeat", "GrandfatherClock"],
        "Pouf": ["BehindSofa", "Armchair", "WindowSeat", "FireplaceCorner"],
        "Cushion": ["Sofa", "WindowSeat", "Armchair", "BehindSofa"],
        "PottedPlant": ["BigPlant", "DoorCorner", "GrandfatherClock", "WindowSeat"],
        "FloorLamp": ["BehindSofa", "Armchair", "BigPlant", "GrandfatherClock"],
        "BookStack": ["Bookshelf", "Piano", "SideTable", "DisplayCabinet"],
        "GoldenEgg": ["Fireplace", "DisplayCabinet", "Bookshelf", "Sideboard"],
    },
    springs=[("SpringSofa", (1.0, 0, 1.6), (-3.4, 0, -0.9), 8.0),
             ("SpringWindowSeat", (5.3, 0, -5.2), (-0.7, 0, 4.0), 8.0)],
    positions=HOME_OFFICE.positions,
    cameras=HOME_OFFICE.cameras)


# ------------------------------------------------------------------ kitchen --
# Kitchen furniture: base units 0.92 m high under a worktop, fronts facing -z
# before the piece's rotation like every other piece.

def counter(name, pos, w, d=0.65, body="Cream", top="WoodLight", doors=2, rotation=(0, 0, 0), extra=()):
    """A base unit: cupboard doors under a worktop that overhangs its front."""
    h = 0.92
    parts = [part("Plinth", "box", (w - 0.04, 0.1, d - 0.06), "WoodDark", (0, 0.05, 0.02)),
             part("Body", "box", (w, h - 0.14, d - 0.02), body, (0, 0.1 + (h - 0.14) / 2, 0.01)),
             part("Worktop", "box", (w + 0.02, 0.04, d), top, (0, h - 0.02, 0))]
    for i in range(doors):
        x = -w / 2 + w * (i + 0.5) / doors
        parts.append(part(f"Door{i + 1}", "box", (w / doors - 0.06, h - 0.26, 0.03), body, (x, 0.5, -d / 2 + 0.005)))
        parts.append(part(f"Handle{i + 1}", "box", (0.16, 0.03, 0.04), "Steel", (x, 0.72, -d / 2 - 0.02)))
    return solid(name, pos, (w, h, d), parts + list(extra), rotation)


def stove(name, pos, rotation=(0, 0, 0)):
    """A range: four rings on its hob, an oven door with a window, a hood above."""
    w, h, d = 0.9, 0.92, 0.65
    parts = [part("Body", "box", (w, h - 0.02, d), "Steel", (0, (h - 0.02) / 2, 0)),
             part("Hob", "box", (w, 0.03, d), "Black", (0, h - 0.015, 0)),
             part("OvenDoor", "box", (w - 0.12, 0.5, 0.03), "Metal", (0, 0.38, -d / 2 - 0.01)),
             part("OvenWindow", "box", (w - 0.34, 0.26, 0.035), "Screen", (0, 0.4, -d / 2 - 0.012)),
             part("OvenHandle", "box", (w - 0.26, 0.04, 0.05), "Steel", (0, 0.68, -d / 2 - 0.04)),
             part("Hood", "wedge", (w, 0.3, 0.5), "Steel", (0, 2.05, 0.07)),
             part("Chimney", "box", (0.3, 0.45, 0.25), "Steel", (0, 2.42, 0.2))]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(part(f"Ring{i + 1}", "cylinder", (0.22, 0.02, 0.22), "Metal", (sx * 0.2, h + 0.01, sz * 0.15)))
    for i in range(4):
        parts.append(part(f"Knob{i + 1}", "cylinder", (0.06, 0.04, 0.06), "Black",
                          (-0.27 + 0.18 * i, 0.8, -d / 2 - 0.02), (90, 0, 0)))
    return solid(name, pos, (w, h, d), parts, rotation)


def sink_unit(name, pos, w, rotation=(0, 0, 0)):
    """A base unit with a steel basin let into its worktop and a tap behind it."""
    d = 0.65
    return counter(name, pos, w, d, body="Sage", rotation=rotation, extra=[
        part("Basin", "box", (0.7, 0.03, 0.45), "Steel", (-0.15, 0.915, -0.02)),
        part("Water", "box", (0.6, 0.032, 0.36), "Glass", (-0.15, 0.917, -0.02)),
        part("Drainer", "box", (0.4, 0.02, 0.42), "Metal", (0.45, 0.93, -0.02)),
        part("TapPost", "cylinder", (0.05, 0.3, 0.05), "Steel", (-0.15, 1.07, 0.26)),
        part("TapSpout", "cylinder", (0.04, 0.22, 0.04), "Steel", (-0.15, 1.2, 0.16), (90, 0, 0)),
        part("Plate", "cylinder", (0.28, 0.02, 0.28), "Cream", (0.45, 0.96, -0.02), (20, 0, 0))])


def fridge(name, pos, rotation=(0, 0, 0)):
    """A tall fridge-freezer: two doors, long handles and a note held by a magnet."""
    w, h, d = 0.9, 2.0, 0.75
    return solid(name, pos, (w, h, d), [
        part("Body", "box", (w, h, d), "Cream", (0, h / 2, 0)),
        part("Fridge", "box", (w - 0.04, 1.15, 0.03), "Paper", (0, 1.3, -d / 2 - 0.01)),
        part("Freezer", "box", (w - 0.04, 0.66, 0.03), "Paper", (0, 0.36, -d / 2 - 0.01)),
        part("HandleTop", "box", (0.04, 0.5, 0.05), "Steel", (0.36, 1.1, -d / 2 - 0.04)),
        part("HandleBottom", "box", (0.04, 0.35, 0.05), "Steel", (0.36, 0.55, -d / 2 - 0.04)),
        part("Note", "box", (0.2, 0.24, 0.01), "Honey", (-0.15, 1.5, -d / 2 - 0.03)),
        part("Magnet", "sphere", (0.06, 0.06, 0.03), "Tomato", (-0.15, 1.6, -d / 2 - 0.04))], rotation)


def pantry_shelf(name, pos, w, h, d, rotation=(0, 0, 0)):
    """Open shelves stocked with jars, tins and sacks."""
    stock = []
    levels = 4
    looks = [("cylinder", (0.16, 0.24, 0.16), "Glass"), ("cylinder", (0.14, 0.18, 0.14), "Tomato"),
             ("box", (0.2, 0.28, 0.14), "Paper"), ("cylinder", (0.18, 0.2, 0.18), "Honey"),
             ("box", (0.16, 0.3, 0.12), "Teal")]
    for i in range(levels):
        y = 0.05 + i * (h - 0.06) / levels
        x = -w / 2 + 0.18
        for b in range(int((w - 0.3) / 0.22)):
            kind, size, material = looks[(b * 3 + i) % len(looks)]
            stock.append(part(f"Jar{i + 1}_{b + 1}", kind, size, material, (x, y + size[1] / 2, 0)))
            x += 0.22
    return shelf(name, pos, w, h, d, rotation, books=False, extra=stock)


def wine_rack(name, pos, rotation=(0, 0, 0)):
    """A low rack of bottles lying in three rows."""
    w, h, d = 0.9, 1.1, 0.45
    parts = [part("Frame", "box", (w, h, d), "WoodDark", (0, h / 2, 0)),
             part("Top", "box", (w + 0.04, 0.04, d + 0.02), "WoodMid", (0, h + 0.02, 0))]
    for row in range(3):
        for col in range(3):
            parts.append(part(f"Bottle{row + 1}_{col + 1}", "cylinder", (0.16, 0.05, 0.16),
                              ["LeafDark", "Rug", "Black"][(row + col) % 3], (-0.26 + 0.26 * col, 0.22 + 0.32 * row, -d / 2),
                              (90, 0, 0)))
    return solid(name, pos, (w, h, d), parts, rotation)


def washing_machine(name, pos, rotation=(0, 0, 0)):
    w, h, d = 0.65, 0.85, 0.62
    return solid(name, pos, (w, h, d), [
        part("Body", "box", (w, h, d), "Paper", (0, h / 2, 0)),
        part("Panel", "box", (w - 0.04, 0.12, 0.03), "Steel", (0, h - 0.08, -d / 2 - 0.01)),
        part("Dial", "cylinder", (0.08, 0.03, 0.08), "Black", (0.2, h - 0.08, -d / 2 - 0.03), (90, 0, 0)),
        part("DoorRing", "cylinder", (0.46, 0.04, 0.46), "Steel", (0, 0.38, -d / 2 - 0.01), (90, 0, 0)),
        part("DoorGlass", "cylinder", (0.34, 0.05, 0.34), "Glass", (0, 0.38, -d / 2 - 0.015), (90, 0, 0)),
        part("Laundry", "sphere", (0.22, 0.18, 0.02), "Teal", (0.03, 0.34, -d / 2 - 0.04))], rotation)


def chest_freezer(name, pos, w, rotation=(0, 0, 0)):
    h, d = 0.85, 0.7
    return solid(name, pos, (w, h, d), [
        part("Body", "box", (w, h - 0.08, d), "Paper", (0, (h - 0.08) / 2, 0)),
        part("Lid", "box", (w + 0.02, 0.08, d + 0.02), "Cream", (0, h - 0.04, 0)),
        part("Handle", "box", (0.4, 0.04, 0.05), "Metal", (0, h - 0.06, -d / 2 - 0.03)),
        part("Vent", "box", (w * 0.6, 0.1, 0.02), "Steel", (0, 0.12, -d / 2 - 0.005))], rotation)


def tall_cupboard(name, pos, w, h, d, rotation=(0, 0, 0)):
    """A larder cupboard to the ceiling's height: two doors with knobs."""
    return solid(name, pos, (w, h, d), [
        part("Body", "box", (w, h, d), "Sage", (0, h / 2, 0)),
        part("DoorLeft", "box", (w / 2 - 0.05, h - 0.16, 0.03), "Cream", (-w / 4, h / 2, -d / 2 - 0.01)),
        part("DoorRight", "box", (w / 2 - 0.05, h - 0.16, 0.03), "Cream", (w / 4, h / 2, -d / 2 - 0.01)),
        part("KnobLeft", "sphere", (0.06, 0.06, 0.05), "Gold", (-0.06, h / 2, -d / 2 - 0.04)),
        part("KnobRight", "sphere", (0.06, 0.06, 0.05), "Gold", (0.06, h / 2, -d / 2 - 0.04)),
        part("Cornice", "box", (w + 0.06, 0.06, d + 0.04), "WoodMid", (0, h + 0.03, 0))], rotation)


def chair(name, pos, rotation=(0, 0, 0), seat="WoodMid", cushion="Tomato"):
    """A dining chair: its seat faces -z, its back on +z."""
    w = 0.45
    parts = [part("Seat", "box", (w, 0.05, w), seat, (0, 0.46, 0)),
             part("Pad", "box", (w - 0.06, 0.05, w - 0.06), cushion, (0, 0.51, -0.01)),
             part("Back", "box", (w, 0.42, 0.05), seat, (0, 0.7, w / 2 - 0.025)),
             part("Rail", "box", (w - 0.1, 0.05, 0.06), "WoodDark", (0, 0.82, w / 2 - 0.03))]
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        parts.append(part(f"Leg{i + 1}", "box", (0.05, 0.44, 0.05), "WoodDark", (sx * (w / 2 - 0.03), 0.22, sz * (w / 2 - 0.03))))
    return solid(name, pos, (w, 0.9, w), parts, rotation)


def high_chair(name, pos, rotation=(0, 0, 0)):
    """A child's high chair with its tray at the front."""
    return solid(name, pos, (0.6, 1.1, 0.6), [
        part("LegFL", "box", (0.05, 0.7, 0.05), "WoodLight", (-0.24, 0.35, -0.24), (-6, 0, 6)),
        part("LegFR", "box", (0.05, 0.7, 0.05), "WoodLight", (0.24, 0.35, -0.24), (-6, 0, -6)),
        part("LegBL", "box", (0.05, 0.7, 0.05), "WoodLight", (-0.24, 0.35, 0.24), (6, 0, 6)),
        part("LegBR", "box", (0.05, 0.7, 0.05), "WoodLight", (0.24, 0.35, 0.24), (6, 0, -6)),
        part("Footrest", "box", (0.4, 0.04, 0.12), "WoodLight", (0, 0.35, -0.2)),
        part("Seat", "box", (0.42, 0.06, 0.42), "Honey", (0, 0.72, 0)),
        part("Back", "box", (0.42, 0.38, 0.05), "Honey", (0, 0.92, 0.19)),
        part("Tray", "box", (0.5, 0.04, 0.22), "Teal", (0, 0.88, -0.26)),
        part("Cup", "cylinder", (0.1, 0.1, 0.1), "Tomato", (0.12, 0.95, -0.26))], rotation)


def pedal_bin(name, pos, rotation=(0, 0, 0)):
    return solid(name, pos, (0.6, 0.8, 0.6), [
        part("Bin", "cylinder", (0.56, 0.72, 0.56), "Steel", (0, 0.36, 0)),
        part("Lid", "cylinder", (0.58, 0.06, 0.58), "Metal", (0, 0.75, 0)),
        part("Pedal", "box", (0.16, 0.03, 0.1), "Black", (0, 0.04, -0.3))], rotation)


def wall_clock(name, pos, rotation=(0, 0, 0)):
    """A round clock hung flat on a wall, its face toward -z."""
    return node(name, pos, rotation, children=[
        part("Rim", "cylinder", (0.5, 0.05, 0.5), "Tomato", (0, 0, 0), (90, 0, 0)),
        part("Face", "cylinder", (0.42, 0.06, 0.42), "Cream", (0, 0, -0.005), (90, 0, 0)),
        part("HourHand", "box", (0.03, 0.12, 0.02), "Black", (0, 0.05, -0.04)),
        part("MinuteHand", "box", (0.16, 0.025, 0.02), "Black", (0.07, 0, -0.04))])


def floor_tiles(size, tile, material):
    """Every other tile of a square floor of that size, in the darker material."""
    n = int(round(size / tile))
    return [part(f"Tile{i + 1}_{j + 1}", "box", (tile, 0.01, tile), material,
                 (-size / 2 + tile * (i + 0.5), 0.005, -size / 2 + tile * (j + 0.5)))
            for i in range(n) for j in range(n) if (i + j) % 2]


def kitchen_model():
    furniture = [
        fridge("Fridge", (-5.5, 0, 5.6)),
        counter("CounterWest", (-3.65, 0, 5.675), 2.6, doors=3, extra=[
            part("Scales", "box", (0.3, 0.08, 0.3), "Cream", (-0.6, 0.96, 0)),
            part("Board", "box", (0.5, 0.03, 0.34), "WoodMid", (0.55, 0.955, -0.05), (0, 12, 0)),
            part("Tomato", "sphere", (0.14, 0.14, 0.14), "Tomato", (0.5, 1.04, -0.05))]),
        chest_freezer("ChestFreezer", (-1.6, 0, 5.65), 1.4),
        counter("BakingCounter", (0.35, 0, 5.675), 2.4, body="Sage", doors=3, extra=[
            part("Mixer", "box", (0.3, 0.4, 0.22), "Tomato", (0.6, 1.12, 0.05)),
            part("MixerBowl", "cylinder", (0.26, 0.16, 0.26), "Steel", (0.6, 1.0, -0.05)),
            part("FlourSack", "box", (0.34, 0.3, 0.22), "Paper", (-0.6, 1.07, 0.05))]),
        pantry_shelf("PantryShelf", (3.2, 0, 5.8), 1.8, 2.0, 0.4),
        wine_rack("WineRack", (5.45, 0, 5.75)),
        display_cabinet("Dresser", (5.72, 0, 2.6), 1.4, 1.9, 0.5, rotation=(0, 90, 0)),
        washing_machine("WashingMachine", (5.65, 0, 0.0), rotation=(0, 90, 0)),
        high_chair("HighChair", (5.2, 0, -3.0), rotation=(0, 90, 0)),
        # The cooking side faces the camera: the stove and the sink by the door.
        counter("Worktop", (-3.45, 0, -5.675), 2.2, rotation=(0, 180, 0), extra=[
            node("Microwave", (0.45, 0.94, 0.02), children=[
                part("Body", "box", (0.7, 0.4, 0.45), "Paper", (0, 0.2, 0)),
                part("Door", "box", (0.46, 0.3, 0.02), "Screen", (-0.08, 0.2, -0.23)),
                part("Pad", "box", (0.12, 0.3, 0.02), "Steel", (0.25, 0.2, -0.23))]),
            part("Utensils", "cylinder", (0.16, 0.22, 0.16), "Teal", (-0.6, 1.03, 0.05)),
            part("Spoon", "cylinder", (0.03, 0.3, 0.03), "WoodLight", (-0.62, 1.2, 0.05), (0, 0, 10))]),
        stove("Stove", (-1.9, 0, -5.675), rotation=(0, 180, 0)),
        sink_unit("SinkUnit", (2.1, 0, -5.675), 1.8, rotation=(0, 180, 0)),
        counter("Dishwasher", (3.35, 0, -5.675), 0.7, body="Steel", top="WoodLight", doors=1, rotation=(0, 180, 0)),
        counter("SideCounter", (4.85, 0, -5.675), 1.9, body="Sage", rotation=(0, 180, 0), extra=[
            node("BreadBin", (0.5, 0.92, 0), children=[
                part("Box", "box", (0.5, 0.26, 0.34), "Tomato", (0, 0.13, 0)),
                part("Lid", "cylinder", (0.34, 0.5, 0.34), "Tomato", (0, 0.26, 0), (0, 0, 90))]),
            part("Jar", "cylinder", (0.16, 0.24, 0.16), "Glass", (-0.5, 1.04, 0.05))]),
        pedal_bin("Bin", (-5.45, 0, -5.45)),
        tall_cupboard("Cupboard", (-5.7, 0, -2.4), 1.2, 2.0, 0.6, rotation=(0, -90, 0)),
        table("DiningTable", (-3.4, 0, 0.4), 1.0, 0.75, 1.8, top="WoodLight", extra=[
            part("Runner", "box", (0.3, 0.01, 1.6), "Tomato", (0, 0.755, 0)),
            part("PlateA", "cylinder", (0.28, 0.02, 0.28), "Cream", (-0.25, 0.76, -0.4)),
            part("PlateB", "cylinder", (0.28, 0.02, 0.28), "Cream", (0.25, 0.76, 0.4)),
            part("Jug", "cylinder", (0.14, 0.22, 0.14), "Teal", (0, 0.86, 0.1))]),
        chair("ChairWest", (-4.2, 0, 0.4), rotation=(0, -90, 0)),
        chair("ChairEast", (-2.6, 0, 0.4), rotation=(0, 90, 0)),
        chair("ChairNorth", (-3.4, 0, 1.75)),
        counter("KitchenIsland", (0.0, 0, 2.4), 2.4, d=1.0, body="Teal", top="WoodMid", doors=3, extra=[
            part("Bowl", "sphere", (0.4, 0.16, 0.4), "Cream", (0.6, 0.98, 0.1)),
            part("Apple", "sphere", (0.13, 0.13, 0.13), "Rug", (0.55, 1.05, 0.1)),
            part("Lemon", "sphere", (0.13, 0.11, 0.11), "Honey", (0.67, 1.05, 0.14)),
            part("Cookbook", "box", (0.36, 0.05, 0.28), "Tomato", (-0.5, 0.945, 0.1), (0, -15, 0))]),
    ]
    decor = [window("Window", (5.99, 1.5, -3.0)),
             window("WindowSouth", (2.1, 1.75, -5.99), rotation=(0, 90, 0)),
             wall_clock("Clock", (-3.6, 1.9, -5.99), rotation=(0, 180, 0))]
    markers = [
        node("JumpTutorialDetect", (-0.7, 0.5, 1.1)),
        node("HideTutorialDetect", (0.5, 0.5, 1.3)),
    ]
    floor = floor_tiles(12.0, 1.0, "TileDark") + rug("DoorMat", (0, -5.4), (1.4, 0.7), "Teal", "WoodDark")
    return room_model("KitchenRoom", "Tile", "Butter", floor, decor, furniture, markers)


KITCHEN_ITEMS = [
    # name, resting place, parts, collider, rotationWhenHolded
    ("Saucepan", (-2.7, 0, -4.95), [
        part("Pot", "cylinder", (0.5, 0.32, 0.5), "Steel", (0, 0.16, 0)),
        part("Lid", "cylinder", (0.52, 0.04, 0.52), "Metal", (0, 0.34, 0)),
        part("Knob", "sphere", (0.1, 0.07, 0.1), "Black", (0, 0.38, 0)),
        part("Handle", "box", (0.46, 0.05, 0.08), "Black", (0.46, 0.28, 0))], (0.94, 0.42, 0.52), (0.22, 0.21, 0), (0, 0, 0)),
    ("Kettle", (-3.1, 0, 5.0), [
        part("Base", "cylinder", (0.46, 0.06, 0.46), "Black", (0, 0.03, 0)),
        part("Body", "sphere", (0.5, 0.5, 0.5), "Tomato", (0, 0.3, 0)),
        part("Spout", "cone", (0.1, 0.28, 0.1), "Tomato", (0.3, 0.36, 0), (0, 0, -55)),
        part("PostFront", "box", (0.05, 0.14, 0.06), "Black", (0.14, 0.58, 0)),
        part("PostBack", "box", (0.05, 0.14, 0.06), "Black", (-0.14, 0.58, 0)),
        part("Handle", "box", (0.36, 0.05, 0.08), "Black", (0, 0.66, 0))], (0.72, 0.7, 0.5), (0.04, 0.35, 0), (0, 0, -30)),
    ("Toaster", (5.4, 0, -4.3), [
        part("Body", "box", (0.6, 0.4, 0.36), "Steel", (0, 0.22, 0)),
        part("Feet", "box", (0.56, 0.02, 0.32), "Black", (0, 0.01, 0)),
        part("ToastA", "box", (0.36, 0.14, 0.05), "Honey", (0, 0.45, -0.08)),
        part("ToastB", "box", (0.36, 0.1, 0.05), "WoodLight", (0, 0.43, 0.08)),
        part("Lever", "box", (0.05, 0.06, 0.1), "Black", (0.32, 0.3, 0)),
        part("Dial", "cylinder", (0.06, 0.03, 0.06), "Tomato", (0.0, 0.18, -0.19), (90, 0, 0))], (0.66, 0.54, 0.4), (0, 0.27, 0), (0, 180, 0)),
    ("MixingBowl", (1.65, 0, 1.45), [
        part("Bowl", "sphere", (0.7, 0.4, 0.7), "Cream", (0, 0.18, 0)),
        part("Foot", "cylinder", (0.3, 0.04, 0.3), "Cream", (0, 0.02, 0)),
        part("Batter", "cylinder", (0.6, 0.02, 0.6), "Honey", (0, 0.3, 0)),
        part("WhiskHandle", "cylinder", (0.05, 0.3, 0.05), "Steel", (0.14, 0.48, 0), (0, 0, -25)),
        part("Whisk", "sphere", (0.14, 0.2, 0.14), "Steel", (0.07, 0.34, 0))], (0.7, 0.64, 0.7), (0, 0.32, 0), (0, 0, 20)),
    ("CuttingBoard", (-1.45, 0, 3.4), [
        part("Board", "box", (0.55, 0.06, 0.85), "WoodLight", (0, 0.03, 0)),
        part("Grip", "box", (0.2, 0.06, 0.14), "WoodLight", (0, 0.03, 0.48)),
        part("Tomato", "sphere", (0.2, 0.18, 0.2), "Tomato", (0.1, 0.15, -0.18)),
        part("Slice", "cylinder", (0.16, 0.03, 0.16), "Tomato", (-0.12, 0.075, -0.25)),
        part("Blade", "box", (0.06, 0.02, 0.34), "Steel", (-0.14, 0.07, 0.08)),
        part("KnifeHandle", "box", (0.07, 0.04, 0.14), "Black", (-0.14, 0.08, 0.31))], (0.56, 0.26, 1.0), (0, 0.13, 0.06), (-70, 0, 0)),
    ("RollingPin", (-5.0, 0, -1.4), [
        part("Roller", "cylinder", (0.22, 0.7, 0.22), "WoodLight", (0, 0.11, 0), (0, 0, 90)),
        part("HandleL", "cylinder", (0.08, 0.22, 0.08), "WoodMid", (-0.46, 0.11, 0), (0, 0, 90)),
        part("HandleR", "cylinder", (0.08, 0.22, 0.08), "WoodMid", (0.46, 0.11, 0), (0, 0, 90)),
        part("Flour", "sphere", (0.3, 0.03, 0.2), "Paper", (0.1, 0.01, 0.12))], (1.14, 0.22, 0.24), (0, 0.11, 0), (0, 0, 0)),
    ("BreadLoaf", (-0.3, 0, 4.95), [
        part("Base", "box", (0.7, 0.24, 0.38), "Honey", (0, 0.12, 0)),
        part("Crust", "capsule", (0.36, 0.72, 0.38), "WoodLight", (0, 0.26, 0), (0, 0, 90)),
        part("ScoreA", "box", (0.04, 0.02, 0.3), "WoodMid", (-0.18, 0.44, 0), (0, 25, 0)),
        part("ScoreB", "box", (0.04, 0.02, 0.3), "WoodMid", (0, 0.445, 0), (0, 25, 0)),
        part("ScoreC", "box", (0.04, 0.02, 0.3), "WoodMid", (0.18, 0.44, 0), (0, 25, 0))], (0.74, 0.46, 0.4), (0, 0.23, 0), (-30, 0, 0)),
    ("CookieJar", (3.9, 0, 5.0), [
        part("Jar", "cylinder", (0.46, 0.5, 0.46), "Glass", (0, 0.25, 0)),
        part("CookieA", "cylinder", (0.3, 0.06, 0.3), "WoodMid", (0, 0.12, 0)),
        part("CookieB", "cylinder", (0.3, 0.06, 0.3), "WoodLight", (0.02, 0.2, 0), (8, 0, 0)),
        part("Lid", "cylinder", (0.5, 0.08, 0.5), "Tomato", (0, 0.54, 0)),
        part("Knob", "sphere", (0.12, 0.1, 0.12), "Tomato", (0, 0.62, 0)),
        part("Label", "cylinder", (0.47, 0.12, 0.47), "Cream", (0, 0.36, 0))], (0.5, 0.68, 0.5), (0, 0.34, 0), (0, 0, 0)),
    ("CoffeePot", (-4.6, 0, 2.2), [
        part("Base", "cylinder", (0.36, 0.3, 0.36), "Steel", (0, 0.15, 0)),
        part("Waist", "cylinder", (0.24, 0.06, 0.24), "Metal", (0, 0.33, 0)),
        part("Top", "cylinder", (0.34, 0.32, 0.34), "Steel", (0, 0.52, 0)),
        part("Lid", "cone", (0.34, 0.12, 0.34), "Metal", (0, 0.74, 0)),
        part("Knob", "sphere", (0.08, 0.08, 0.08), "Black", (0, 0.82, 0)),
        part("Spout", "cone", (0.1, 0.14, 0.1), "Steel", (0.2, 0.64, 0), (0, 0, -40)),
        part("Handle", "box", (0.06, 0.3, 0.08), "Black", (-0.24, 0.5, 0))], (0.6, 0.86, 0.36), (0, 0.43, 0), (0, 0, -30)),
    ("WineBottle", (4.55, 0, 5.15), [
        part("Bottle", "cylinder", (0.28, 0.62, 0.28), "LeafDark", (0, 0.31, 0)),
        part("Shoulder", "sphere", (0.28, 0.2, 0.28), "LeafDark", (0, 0.62, 0)),
        part("Neck", "cylinder", (0.1, 0.26, 0.1), "LeafDark", (0, 0.8, 0)),
        part("Foil", "cylinder", (0.11, 0.1, 0.11), "Rug", (0, 0.94, 0)),
        part("Label", "cylinder", (0.29, 0.2, 0.29), "Cream", (0, 0.3, 0))], (0.3, 1.0, 0.3), (0, 0.5, 0), (0, 0, 0)),
    ("Watermelon", (-0.55, 0, 4.85), [
        part("Rind", "sphere", (0.82, 0.6, 0.6), "LeafDark", (0, 0.3, 0)),
        part("StripeA", "sphere", (0.84, 0.61, 0.12), "Leaf", (0, 0.3, 0)),
        part("StripeB", "sphere", (0.84, 0.61, 0.12), "Leaf", (0, 0.3, 0), (50, 0, 0)),
        part("StripeC", "sphere", (0.84, 0.61, 0.12), "Leaf", (0, 0.3, 0), (-50, 0, 0)),
        part("Stalk", "cylinder", (0.04, 0.08, 0.04), "WoodDark", (0.42, 0.32, 0), (0, 0, 90))], (0.84, 0.6, 0.62), (0, 0.3, 0), (0, 0, 0)),
    ("Pineapple", (1.1, 0, 3.6), [
        part("Fruit", "sphere", (0.44, 0.62, 0.44), "Honey", (0, 0.31, 0)),
        part("Scales", "sphere", (0.45, 0.4, 0.45), "Gold", (0, 0.3, 0)),
        part("Crown", "cone", (0.14, 0.5, 0.14), "LeafDark", (0, 0.82, 0)),
        part("LeafA", "cone", (0.12, 0.4, 0.12), "Leaf", (0.08, 0.76, 0), (0, 0, -25)),
        part("LeafB", "cone", (0.12, 0.4, 0.12), "Leaf", (-0.08, 0.76, 0), (0, 0, 25)),
        part("LeafC", "cone", (0.12, 0.38, 0.12), "Leaf", (0, 0.75, 0.08), (25, 0, 0)),
        part("LeafD", "cone", (0.12, 0.38, 0.12), "Leaf", (0, 0.75, -0.08), (-25, 0, 0))], (0.46, 1.06, 0.46), (0, 0.53, 0), (0, 0, 0)),
    ("MilkCarton", (-4.6, 0, 4.9), [
        part("Carton", "box", (0.36, 0.6, 0.36), "Paper", (0, 0.3, 0)),
        part("Band", "box", (0.37, 0.2, 0.37), "Teal", (0, 0.3, 0)),
        part("Roof", "wedge", (0.36, 0.16, 0.36), "Paper", (0, 0.68, 0)),
        part("Seal", "box", (0.36, 0.06, 0.05), "Cream", (0, 0.78, 0)),
        part("Cap", "cylinder", (0.08, 0.04, 0.08), "Teal", (0, 0.7, -0.1), (-45, 0, 0))], (0.38, 0.82, 0.38), (0, 0.41, 0), (0, 0, 0)),
    ("CerealBox", (4.7, 0, -2.0), [
        part("Box", "box", (0.55, 0.8, 0.2), "Tomato", (0, 0.4, 0)),
        part("Panel", "box", (0.42, 0.36, 0.21), "Honey", (0, 0.4, 0)),
        part("Bowl", "sphere", (0.24, 0.12, 0.04), "Cream", (0, 0.34, -0.1)),
        part("Flakes", "sphere", (0.18, 0.08, 0.05), "WoodLight", (0, 0.41, -0.1)),
        part("Title", "box", (0.44, 0.1, 0.21), "Cream", (0, 0.7, 0))], (0.56, 0.82, 0.22), (0, 0.41, 0), (-20, 0, 0)),
    ("FryingPan", (2.65, 0, -4.35), [
        part("Pan", "cylinder", (0.6, 0.08, 0.6), "Black", (0, 0.04, 0)),
        part("Inside", "cylinder", (0.52, 0.02, 0.52), "Metal", (0, 0.08, 0)),
        part("White", "cylinder", (0.26, 0.02, 0.22), "Paper", (0, 0.095, 0)),
        part("Yolk", "sphere", (0.1, 0.06, 0.1), "Honey", (0.02, 0.11, 0)),
        part("Handle", "box", (0.5, 0.05, 0.08), "WoodDark", (0.52, 0.06, 0))], (1.1, 0.14, 0.6), (0.24, 0.07, 0), (0, 0, -60)),
    ("Blender", (1.95, 0, 5.1), [
        part("Base", "box", (0.38, 0.26, 0.38), "Black", (0, 0.13, 0)),
        part("Button", "cylinder", (0.08, 0.03, 0.08), "Tomato", (0, 0.13, -0.2), (90, 0, 0)),
        part("Jug", "cylinder", (0.32, 0.5, 0.32), "Glass", (0, 0.51, 0)),
        part("Smoothie", "cylinder", (0.3, 0.3, 0.3), "Rug", (0, 0.42, 0)),
        part("Lid", "cylinder", (0.34, 0.06, 0.34), "Black", (0, 0.79, 0)),
        part("Handle", "box", (0.06, 0.34, 0.08), "Black", (0.2, 0.54, 0))], (0.46, 0.82, 0.38), (0.03, 0.41, 0), (0, 0, 0)),
    ("PepperMill", (-4.3, 0, 2.8), [
        part("Base", "cylinder", (0.26, 0.5, 0.26), "WoodDark", (0, 0.25, 0)),
        part("Neck", "cylinder", (0.18, 0.12, 0.18), "WoodMid", (0, 0.56, 0)),
        part("Head", "sphere", (0.26, 0.26, 0.26), "WoodDark", (0, 0.72, 0)),
        part("Knob", "sphere", (0.08, 0.08, 0.08), "Steel", (0, 0.88, 0))], (0.28, 0.92, 0.28), (0, 0.46, 0), (0, 0, 0)),
    ("FruitCrate", (1.3, 0, -3.9), [
        part("Crate", "box", (0.8, 0.32, 0.55), "WoodLight", (0, 0.16, 0)),
        part("SlatLow", "box", (0.82, 0.06, 0.57), "WoodMid", (0, 0.08, 0)),
        part("SlatHigh", "box", (0.82, 0.06, 0.57), "WoodMid", (0, 0.28, 0)),
        part("AppleA", "sphere", (0.2, 0.2, 0.2), "Rug", (-0.22, 0.38, -0.1)),
        part("AppleB", "sphere", (0.2, 0.2, 0.2), "Rug", (0.02, 0.38, 0.12)),
        part("OrangeA", "sphere", (0.2, 0.2, 0.2), "FabricLight", (0.24, 0.38, -0.08)),
        part("OrangeB", "sphere", (0.2, 0.2, 0.2), "FabricLight", (-0.04, 0.4, -0.1)),
        part("Banana", "capsule", (0.08, 0.32, 0.08), "Honey", (0.2, 0.42, 0.14), (0, 0, 70))], (0.82, 0.52, 0.57), (0, 0.26, 0), (0, 0, 0)),
    ("MopBucket", (5.1, 0, -1.0), [
        part("Bucket", "cylinder", (0.5, 0.45, 0.5), "Teal", (0, 0.225, 0)),
        part("Rim", "cylinder", (0.54, 0.04, 0.54), "Metal", (0, 0.45, 0)),
        part("Water", "cylinder", (0.44, 0.02, 0.44), "Glass", (0, 0.42, 0)),
        part("MopHead", "sphere", (0.34, 0.2, 0.34), "Cream", (0, 0.44, 0)),
        part("Pole", "cylinder", (0.05, 1.0, 0.05), "WoodLight", (0.08, 0.95, 0), (0, 0, -10))], (0.54, 1.44, 0.54), (0, 0.72, 0), (0, 0, 0)),
    # The home office's bin stands by this room's door too.
    prop("TrashCan"),
]
GOLDEN_CAKE = ("GoldenCake", (5.72, 1.97, 2.6), [
    part("Plate", "cylinder", (0.62, 0.04, 0.62), "Cream", (0, 0.02, 0)),
    part("TierLow", "cylinder", (0.5, 0.22, 0.5), "Gold", (0, 0.15, 0)),
    part("Icing", "cylinder", (0.52, 0.04, 0.52), "Cream", (0, 0.27, 0)),
    part("TierHigh", "cylinder", (0.34, 0.18, 0.34), "Gold", (0, 0.38, 0)),
    part("Topping", "cylinder", (0.36, 0.03, 0.36), "Cream", (0, 0.48, 0)),
    part("Cherry", "sphere", (0.1, 0.1, 0.1), "Rug", (0.08, 0.54, 0)),
    part("Candle", "cylinder", (0.03, 0.14, 0.03), "Cream", (-0.06, 0.56, 0)),
    part("Flame", "sphere", (0.05, 0.08, 0.05), "Honey", (-0.06, 0.67, 0))], (0.62, 0.72, 0.62), (0, 0.36, 0), (0, 0, 0))

KITCHEN = Room(
    "Kitchen", kitchen_model(), KITCHEN_ITEMS, GOLDEN_CAKE,
    areas={
        "Fridge": [(-1.8, -0.8), (-1.8, 4.3), (-5.2, 4.5)],
        "CounterWest": [(-1.8, -0.8), (-1.8, 4.3), (-3.6, 4.7)],
        "ChestFreezer": [(-1.8, -0.8), (-1.7, 4.65)],
        "BakingCounter": [(2.0, -0.6), (2.0, 4.3), (0.6, 4.7)],
        "PantryShelf": [(2.0, -0.6), (2.0, 4.2), (3.2, 4.95)],
        "WineRack": [(2.0, -0.6), (3.6, 3.8), (5.3, 4.85)],
        "Dresser": [(2.0, -0.6), (4.85, 2.6)],
        "WashingMachine": [(2.5, -1.0), (4.7, 0.0)],
        "HighChair": [(3.2, -3.0), (4.3, -3.0)],
        "SideCounter": [(2.0, -3.8), (4.9, -4.75)],
        "Dishwasher": [(2.0, -3.8), (3.4, -4.75)],
        "SinkUnit": [(1.2, -3.8), (1.9, -4.75)],
        "Stove": [(-1.2, -3.6), (-1.9, -4.75)],
        "Worktop": [(-2.0, -3.8), (-3.5, -4.75)],
        "Bin": [(-2.0, -3.8), (-5.1, -4.2)],
        "Cupboard": [(-2.5, -2.2), (-4.75, -2.4)],
        "DiningTable": [(-2.0, -1.2), (-4.6, -1.2), (-5.1, 0.4)],
        "DiningChairs": [(-1.8, -0.8), (-1.8, 2.6), (-3.4, 2.6)],
        "KitchenIsland": [(0.8, 0.0), (0.5, 1.3)],
        "BehindIsland": [(2.0, -0.6), (2.0, 3.55), (0.0, 3.55)],
    },
    matches={
        "Saucepan": ["Stove", "CounterWest", "KitchenIsland", "SinkUnit"],
        "Kettle": ["Worktop", "CounterWest", "Stove", "SideCounter"],
        "Toaster": ["SideCounter", "CounterWest", "KitchenIsland", "Dresser"],
        "MixingBowl": ["KitchenIsland", "CounterWest", "DiningTable", "PantryShelf"],
        "CuttingBoard": ["CounterWest", "KitchenIsland", "SinkUnit", "Dishwasher"],
        "RollingPin": ["Cupboard", "KitchenIsland", "PantryShelf", "CounterWest"],
        "BreadLoaf": ["BakingCounter", "SideCounter", "DiningTable", "PantryShelf"],
        "CookieJar": ["PantryShelf", "Dresser", "SideCounter", "BehindIsland"],
        "CoffeePot": ["DiningTable", "SideCounter", "Dresser", "Stove"],
        "WineBottle": ["WineRack", "DiningTable", "Fridge", "Dresser"],
        "Watermelon": ["ChestFreezer", "Fridge", "DiningChairs", "BehindIsland"],
        "Pineapple": ["BehindIsland", "Dresser", "DiningTable", "WineRack"],
        "MilkCarton": ["Fridge", "ChestFreezer", "Dishwasher", "BehindIsland"],
        "CerealBox": ["HighChair", "PantryShelf", "Cupboard", "DiningChairs"],
        "FryingPan": ["SinkUnit", "Stove", "Dishwasher", "Cupboard"],
        "Blender": ["Dishwasher", "SinkUnit", "WashingMachine", "CounterWest"],
        "PepperMill": ["DiningChairs", "DiningTable", "Stove", "HighChair"],
        "FruitCrate": ["BakingCounter", "ChestFreezer", "WineRack", "Bin"],
        "MopBucket": ["WashingMachine", "Cupboard", "SinkUnit", "Bin"],
        "TrashCan": ["Bin", "Worktop", "Cupboard", "WashingMachine"],
        "GoldenCake": ["Dresser", "PantryShelf", "Fridge", "KitchenIsland"],
    },
    springs=[("SpringIsland", (-0.7, 0, 1.1), (0, 0, 3.4), 8.0),
             ("SpringWasher", (3.6, 0, -1.6), (0.4, 0, 4.2), 8.5)],
    positions=HOME_OFFICE.positions,
    cameras=HOME_OFFICE.cameras)


# ------------------------------------------------------------- kids bedroom --
# Toy colours, brighter than the woods and fabrics of the grown-ups' rooms.
PALETTE.update({"ToyRed": "#D9483B", "ToyBlue": "#4C8ED0", "ToyYellow": "#F2C84B", "ToyPink": "#EE9AB6",
                "ToyPurple": "#9573C2", "ToyOrange": "#EC8A35", "Sky": "#C6E0EE", "Maple": "#E5C79C"})
RAINBOW = ["ToyRed", "ToyOrange", "ToyYellow", "Leaf", "ToyBlue", "ToyPurple", "ToyPink"]


def kids_bedroom_model():
    furniture = [
        bunk_bed("BunkBed", (4.6, 0, 5.35), ("ToyBlue", "ToyRed")),
        cabinet("BedsideTable", (2.95, 0, 5.65), 0.6, 0.6, 0.6, body="Paper", front="ToyYellow", drawers=1, extra=[
            part("Book", "box", (0.22, 0.05, 0.3), "ToyPurple", (0.1, 0.625, 0.05), (0, 15, 0))]),
        table("Desk", (0.2, 0, 5.5), 1.6, 0.75, 0.8, top="Paper", legs="ToyBlue", extra=[
            part("Drawers", "box", (0.45, 0.5, 0.7), "ToyBlue", (0.5, 0.35, 0)),
            part("Drawing", "box", (0.5, 0.01, 0.36), "Paper", (-0.25, 0.755, -0.05), (0, -10, 0)),
            part("Sun", "sphere", (0.14, 0.02, 0.14), "ToyYellow", (-0.3, 0.765, -0.05)),
            part("PencilCup", "cylinder", (0.12, 0.16, 0.12), "ToyRed", (0.55, 0.83, 0.2)),
            part("Pencils", "cone", (0.1, 0.14, 0.1), "ToyYellow", (0.55, 0.98, 0.2)),
            part("Seat", "box", (0.4, 0.05, 0.38), "ToyRed", (-0.3, 0.42, -0.14)),
            part("SeatBack", "box", (0.4, 0.3, 0.05), "ToyRed", (-0.3, 0.62, -0.34))]),
        toy_box("ToyBox", (-2.2, 0, 5.55), 1.3, 0.6, 0.7, "ToyRed", "ToyYellow", ["ToyBlue", "Leaf", "ToyPink", "ToyOrange"]),
        ball_pit("BallPit", (-4.8, 0, 4.8), 1.6, "ToyBlue", ["ToyRed", "ToyYellow", "Paper", "Leaf", "ToyPink", "ToyBlue"]),
        wardrobe("Wardrobe", (-5.6, 0, 2.2), 1.6, 2.1, 0.7, body="Paper", doors="ToyPink", rotation=(0, -90, 0)),
        shelf("Bookshelf", (-5.75, 0, -0.2), 1.6, 1.8, 0.4, rotation=(0, -90, 0)),
        play_tent("PlayTent", (-4.6, 0, -2.9), 1.5, 1.9, "Cream", "ToyRed", rotation=(0, -90, 0)),
        easel("Easel", (-5.2, 0, -5.2), "Paper", ["ToyRed", "ToyBlue", "ToyYellow"], rotation=(0, 180, 0)),
        dollhouse("Dollhouse", (-3.0, 0, -5.55), 1.4, 0.9, 0.7, "ToyPink", "ToyPurple", rotation=(0, 180, 0)),
        slide("Slide", (3.4, 0, -5.3), 2.2, 1.3, "ToyYellow", "ToyRed", rotation=(0, 180, 0)),
        cabinet("ChestOfDrawers", (5.55, 0, -4.6), 1.2, 1.0, 0.6, body="Paper", front="ToyBlue", drawers=3,
                rotation=(0, 90, 0)),
        beanbag("Beanbag", (5.0, 0, -2.4), 1.1, "ToyPurple", rotation=(0, -90, 0)),
        cubby_shelf("CubbyShelf", (5.7, 0, -0.2), 1.4, 0.8, 0.4, ["ToyRed", "ToyYellow", "ToyBlue", "Leaf", "ToyPink", "ToyOrange"],
                    rotation=(0, 90, 0)),
        round_table("PlayTable", (-2.4, 0, 1.4), 1.0, 0.5, top="ToyYellow", leg="ToyBlue", extra=[
            part("Paper", "box", (0.36, 0.01, 0.28), "Paper", (0.1, 0.505, 0.05), (0, 20, 0)),
            part("Crayons", "box", (0.2, 0.05, 0.1), "ToyRed", (-0.2, 0.525, -0.15))]),
    ]
    decor = [window("Window", (5.99, 1.5, 2.6)),
             wall_picture("RainbowPoster", (3.4, 1.9, -5.99), 1.0, 0.7, "Sky", "ToyYellow", rotation=(0, 180, 0)),
             wall_picture("StarPoster", (-5.99, 1.7, -2.9), 0.8, 0.8, "ToyBlue", "ToyYellow", rotation=(0, -90, 0)),
             bunting("Bunting", (-3.4, 2.25, -5.99), 4.8, RAINBOW, rotation=(0, 180, 0))]
    markers = [
        node("JumpTutorialDetect", (-0.4, 0.5, 2.8)),
        node("HideTutorialDetect", (0.2, 0.5, 4.5)),
    ]
    rugs = road_rug("PlayMat", (1.2, 1.0), (4.0, 3.0), "Leaf", "Metal", "Paper")
    return room_model("KidsBedroom", "Maple", "Sky", rugs, decor, furniture, markers)


def toy(name, position, parts, collider_size, collider_center, rotation=(0, 0, 0)):
    """A prop of this room; it is held upright unless rotation (rotationWhenHolded) turns it."""
    return (name, position, parts, collider_size, collider_center, rotation)


def football_patches():
    """Dark patches round a ball of radius 0.25 standing on the floor: one on top, two staggered rings."""
    patches = [(0, 1, 0)] + [(math.cos(a) * math.cos(e), math.sin(e), math.sin(a) * math.cos(e))
                              for ring, e in enumerate((math.radians(27), math.radians(-27)))
                              for a in [2 * math.pi * (k + 0.5 * ring) / 5 for k in range(5)]]
    return [part(f"Patch{i + 1}", "sphere", (0.15, 0.15, 0.15), "Black", (0.2 * x, 0.25 + 0.2 * y, 0.2 * z))
            for i, (x, y, z) in enumerate(patches)]


KIDS_BEDROOM_ITEMS = [
    # name, resting place, parts, collider, rotationWhenHolded
    toy("Football", (0.8, 0, 2.2), [part("Ball", "sphere", (0.5, 0.5, 0.5), "Paper", (0, 0.25, 0))] + football_patches(),
        (0.5, 0.5, 0.5), (0, 0.25, 0)),
    toy("Basketball", (5.0, 0, -1.3), [
        part("Ball", "sphere", (0.5, 0.5, 0.5), "ToyOrange", (0, 0.25, 0)),
        part("Seam", "cylinder", (0.52, 0.02, 0.52), "Black", (0, 0.25, 0)),
        part("SeamA", "cylinder", (0.52, 0.02, 0.52), "Black", (0, 0.25, 0), (90, 0, 0)),
        part("SeamB", "cylinder", (0.52, 0.02, 0.52), "Black", (0, 0.25, 0), (0, 0, 90))], (0.52, 0.52, 0.52), (0, 0.26, 0)),
    toy("RockingHorse", (2.4, 0, 3.0), [
        part("RockerLeft", "box", (0.9, 0.05, 0.05), "ToyRed", (0, 0.04, -0.16)),
        part("RockerRight", "box", (0.9, 0.05, 0.05), "ToyRed", (0, 0.04, 0.16)),
        part("RockerLeftFront", "box", (0.26, 0.05, 0.05), "ToyRed", (0.55, 0.08, -0.16), (0, 0, 20)),
        part("RockerRightFront", "box", (0.26, 0.05, 0.05), "ToyRed", (0.55, 0.08, 0.16), (0, 0, 20)),
        part("RockerLeftBack", "box", (0.26, 0.05, 0.05), "ToyRed", (-0.55, 0.08, -0.16), (0, 0, -20)),
        part("RockerRightBack", "box", (0.26, 0.05, 0.05), "ToyRed", (-0.55, 0.08, 0.16), (0, 0, -20))] +
        at_corners("Leg", "cylinder", (0.07, 0.42, 0.07), "Cream", (0.26, 0.27, 0.14)) + [
        part("Body", "capsule", (0.32, 0.8, 0.32), "Cream", (0, 0.56, 0), (0, 0, 90)),
        part("Saddle", "box", (0.28, 0.05, 0.34), "ToyBlue", (-0.02, 0.73, 0)),
        part("Neck", "box", (0.16, 0.42, 0.18), "Cream", (0.34, 0.8, 0), (0, 0, -25)),
        part("Mane", "box", (0.07, 0.42, 0.08), "WoodDark", (0.27, 0.85, 0), (0, 0, -25)),
        part("Head", "box", (0.36, 0.18, 0.18), "Cream", (0.52, 1.0, 0)),
        part("Muzzle", "box", (0.1, 0.14, 0.16), "WoodLight", (0.72, 0.98, 0)),
        part("EarLeft", "cone", (0.06, 0.12, 0.06), "Cream", (0.4, 1.14, -0.05)),
        part("EarRight", "cone", (0.06, 0.12, 0.06), "Cream", (0.4, 1.14, 0.05)),
        part("EyeLeft", "sphere", (0.04, 0.04, 0.04), "Black", (0.56, 1.04, -0.09)),
        part("EyeRight", "sphere", (0.04, 0.04, 0.04), "Black", (0.56, 1.04, 0.09)),
        part("Handle", "cylinder", (0.03, 0.34, 0.03), "ToyRed", (0.44, 1.0, 0), (90, 0, 0)),
        part("Tail", "cone", (0.1, 0.32, 0.1), "WoodDark", (-0.5, 0.52, 0), (0, 0, 140))],
        (1.3, 1.2, 0.4), (0, 0.6, 0), (0, 90, 0)),
    toy("ToyTrain", (-0.4, 0, 1.8), [
        part("Chassis", "box", (0.9, 0.1, 0.36), "ToyRed", (0, 0.15, 0)),
        part("Boiler", "cylinder", (0.3, 0.46, 0.3), "ToyBlue", (0.18, 0.34, 0), (0, 0, 90)),
        part("Band", "cylinder", (0.32, 0.04, 0.32), "ToyYellow", (0.26, 0.34, 0), (0, 0, 90)),
        part("Chimney", "cylinder", (0.1, 0.18, 0.1), "Black", (0.3, 0.56, 0)),
        part("ChimneyTop", "cylinder", (0.16, 0.05, 0.16), "Black", (0.3, 0.66, 0)),
        part("Cab", "box", (0.32, 0.42, 0.36), "ToyRed", (-0.27, 0.41, 0)),
        part("Windows", "box", (0.18, 0.14, 0.37), "Glass", (-0.27, 0.5, 0)),
        part("Roof", "box", (0.4, 0.05, 0.42), "Black", (-0.27, 0.645, 0)),
        part("Buffer", "box", (0.05, 0.08, 0.34), "ToyYellow", (0.47, 0.15, 0))] + [
        part(f"Wheel{i + 1}", "cylinder", (d, 0.05, d), "ToyYellow", (x, d / 2, sz * 0.19), (90, 0, 0))
        for i, (x, d, sz) in enumerate([(x, d, sz) for x, d in ((-0.27, 0.24), (0.05, 0.18), (0.3, 0.18)) for sz in (-1, 1)])],
        (1.0, 0.7, 0.44), (0, 0.35, 0), (0, 90, 0)),
    toy("BlockTower", (-1.8, 0, 3.4), [
        part(f"Block{i + 1}", "box", (0.3, 0.3, 0.3), color, (0, 0.15 + 0.3 * i, 0), (0, turn, 0))
        for i, (color, turn) in enumerate((("ToyRed", 0), ("ToyBlue", 14), ("ToyYellow", -10), ("Leaf", 22)))] + [
        part(f"Letter{i + 1}", "box", (0.14, 0.14, 0.02), "Paper", (0, 0.15 + 0.3 * i, 0), (0, turn, 0))
        for i, turn in enumerate((0, 14, -10, 22))] + [
        part("Roof", "cone", (0.3, 0.24, 0.3), "ToyPurple", (0, 1.32, 0))], (0.4, 1.44, 0.4), (0, 0.72, 0)),
    toy("SpinningTop", (-3.4, 0, 0.4), [
        part("Tip", "cone", (0.06, 0.1, 0.06), "Black", (0, 0.05, 0), (180, 0, 0)),
        part("Body", "cone", (0.5, 0.36, 0.5), "ToyBlue", (0, 0.28, 0), (180, 0, 0)),
        part("Rim", "cylinder", (0.52, 0.1, 0.52), "ToyRed", (0, 0.5, 0)),
        part("Stripe", "cylinder", (0.54, 0.03, 0.54), "ToyYellow", (0, 0.5, 0)),
        part("Dome", "sphere", (0.5, 0.16, 0.5), "ToyRed", (0, 0.55, 0)),
        part("Handle", "cylinder", (0.06, 0.2, 0.06), "WoodLight", (0, 0.68, 0)),
        part("Knob", "sphere", (0.11, 0.11, 0.11), "ToyYellow", (0, 0.8, 0))], (0.54, 0.86, 0.54), (0, 0.43, 0)),
    toy("ToyDrum", (-1.2, 0, -4.6), [
        part("Shell", "cylinder", (0.5, 0.38, 0.5), "ToyRed", (0, 0.21, 0)),
        part("RimLow", "cylinder", (0.54, 0.05, 0.54), "ToyYellow", (0, 0.03, 0)),
        part("RimHigh", "cylinder", (0.54, 0.05, 0.54), "ToyYellow", (0, 0.39, 0)),
        part("Skin", "cylinder", (0.48, 0.02, 0.48), "Paper", (0, 0.41, 0))] + [
        part(f"Cord{i + 1}", "box", (0.02, 0.36, 0.02), "Paper", (0.26 * math.cos(a), 0.21, 0.26 * math.sin(a)),
             (30 * (-1) ** i, -math.degrees(a), 0)) for i, a in enumerate([2 * math.pi * k / 8 for k in range(8)])] + [
        part("StickA", "cylinder", (0.03, 0.45, 0.03), "WoodLight", (0, 0.44, -0.06), (0, 30, 90)),
        part("StickB", "cylinder", (0.03, 0.45, 0.03), "WoodLight", (0, 0.44, 0.06), (0, -30, 90)),
        part("TipA", "sphere", (0.06, 0.06, 0.06), "ToyBlue", (0.195, 0.44, -0.17)),
        part("TipB", "sphere", (0.06, 0.06, 0.06), "ToyBlue", (0.195, 0.44, 0.17))], (0.56, 0.48, 0.56), (0, 0.24, 0)),
    toy("ToyRobot", (-4.2, 0, 1.9), [
        part("LegLeft", "box", (0.12, 0.22, 0.14), "Steel", (-0.1, 0.11, 0)),
        part("LegRight", "box", (0.12, 0.22, 0.14), "Steel", (0.1, 0.11, 0)),
        part("Body", "box", (0.42, 0.38, 0.28), "ToyBlue", (0, 0.41, 0)),
        part("Panel", "box", (0.22, 0.14, 0.02), "ToyYellow", (0, 0.44, 0.145)),
        part("ButtonA", "sphere", (0.05, 0.05, 0.03), "ToyRed", (-0.05, 0.44, 0.16)),
        part("ButtonB", "sphere", (0.05, 0.05, 0.03), "Leaf", (0.05, 0.44, 0.16)),
        part("ArmLeft", "capsule", (0.09, 0.32, 0.09), "Steel", (-0.27, 0.42, 0)),
        part("ArmRight", "capsule", (0.09, 0.32, 0.09), "Steel", (0.27, 0.42, 0)),
        part("Head", "box", (0.3, 0.24, 0.26), "Steel", (0, 0.72, 0)),
        part("EyeLeft", "sphere", (0.08, 0.08, 0.03), "ToyYellow", (-0.07, 0.75, 0.13)),
        part("EyeRight", "sphere", (0.08, 0.08, 0.03), "ToyYellow", (0.07, 0.75, 0.13)),
        part("Mouth", "box", (0.14, 0.03, 0.02), "Black", (0, 0.66, 0.135)),
        part("Antenna", "cylinder", (0.02, 0.12, 0.02), "Metal", (0, 0.9, 0)),
        part("AntennaBall", "sphere", (0.08, 0.08, 0.08), "ToyRed", (0, 0.98, 0))], (0.64, 1.02, 0.3), (0, 0.51, 0), (0, 180, 0)),
    toy("RubberDuck", (3.0, 0, 1.4), [
        part("Body", "sphere", (0.46, 0.38, 0.62), "ToyYellow", (0, 0.2, 0)),
        part("Tail", "cone", (0.16, 0.18, 0.12), "ToyYellow", (0, 0.34, -0.28), (-60, 0, 0)),
        part("WingLeft", "sphere", (0.1, 0.18, 0.32), "Honey", (-0.21, 0.24, -0.03)),
        part("WingRight", "sphere", (0.1, 0.18, 0.32), "Honey", (0.21, 0.24, -0.03)),
        part("Head", "sphere", (0.32, 0.32, 0.32), "ToyYellow", (0, 0.5, 0.15)),
        part("Beak", "sphere", (0.18, 0.07, 0.18), "ToyOrange", (0, 0.47, 0.32)),
        part("EyeLeft", "sphere", (0.05, 0.06, 0.04), "Black", (-0.08, 0.56, 0.29)),
        part("EyeRight", "sphere", (0.05, 0.06, 0.04), "Black", (0.08, 0.56, 0.29))], (0.46, 0.66, 0.7), (0, 0.33, 0.03), (0, 180, 0)),
    toy("Dinosaur", (-3.4, 0, -4.3), [
        part("Body", "sphere", (0.46, 0.42, 0.8), "Leaf", (0, 0.42, 0)),
        part("Belly", "sphere", (0.36, 0.2, 0.6), "ToyYellow", (0, 0.3, 0.02))] +
        at_corners("Leg", "cylinder", (0.13, 0.28, 0.13), "LeafDark", (0.15, 0.14, 0.22)) + [
        part("Tail", "cone", (0.2, 0.55, 0.2), "Leaf", (0, 0.38, -0.6), (-100, 0, 0)),
        part("Neck", "cylinder", (0.14, 0.32, 0.14), "Leaf", (0, 0.6, 0.42), (40, 0, 0)),
        part("Head", "sphere", (0.2, 0.17, 0.28), "Leaf", (0, 0.74, 0.56)),
        part("EyeLeft", "sphere", (0.04, 0.04, 0.04), "Black", (-0.08, 0.78, 0.6)),
        part("EyeRight", "sphere", (0.04, 0.04, 0.04), "Black", (0.08, 0.78, 0.6))] + [
        part(f"Plate{i + 1}", "cone", (0.16, 0.2, 0.04), "ToyOrange", (0, 0.66 - 0.05 * abs(z) * 4, z))
        for i, z in enumerate((-0.3, -0.15, 0, 0.15, 0.3))], (0.46, 0.86, 1.3), (0, 0.43, 0), (0, 90, 0)),
    toy("SchoolBackpack", (-0.6, 0, 4.6), [
        part("Bag", "box", (0.5, 0.56, 0.28), "ToyBlue", (0, 0.3, 0)),
        part("Top", "cylinder", (0.28, 0.5, 0.28), "ToyBlue", (0, 0.58, 0), (0, 0, 90)),
        part("Pocket", "box", (0.38, 0.26, 0.08), "ToyRed", (0, 0.22, 0.17)),
        part("Zip", "box", (0.32, 0.02, 0.01), "ToyYellow", (0, 0.34, 0.215)),
        part("Handle", "box", (0.14, 0.05, 0.05), "Black", (0, 0.74, 0)),
        part("StrapLeft", "box", (0.06, 0.5, 0.04), "Black", (-0.13, 0.36, -0.16)),
        part("StrapRight", "box", (0.06, 0.5, 0.04), "Black", (0.13, 0.36, -0.16))], (0.5, 0.78, 0.44), (0, 0.39, 0), (0, 180, 0)),
    toy("NightLight", (3.4, 0, 4.5), [
        part("Stem", "cylinder", (0.2, 0.3, 0.2), "Cream", (0, 0.15, 0)),
        part("Glow", "cylinder", (0.1, 0.12, 0.21), "Honey", (0, 0.14, 0)),
        part("Gill", "cylinder", (0.44, 0.03, 0.44), "Cream", (0, 0.3, 0)),
        part("Cap", "sphere", (0.52, 0.36, 0.52), "ToyRed", (0, 0.36, 0))] + [
        part(f"Spot{i + 1}", "sphere", (0.09, 0.05, 0.09), "Paper", (x, y, z))
        for i, (x, y, z) in enumerate(((0, 0.54, 0), (0.17, 0.47, 0.08), (-0.15, 0.47, 0.1), (0.02, 0.46, -0.19), (-0.1, 0.49, -0.1)))],
        (0.52, 0.56, 0.52), (0, 0.28, 0)),
    toy("ToyCar", (1.9, 0, 0.2), [
        part("Body", "box", (0.5, 0.16, 0.8), "ToyRed", (0, 0.18, 0)),
        part("Cabin", "box", (0.42, 0.16, 0.4), "ToyRed", (0, 0.34, -0.05)),
        part("Windows", "box", (0.44, 0.11, 0.3), "Glass", (0, 0.34, -0.05)),
        part("Stripe", "box", (0.1, 0.005, 0.8), "Paper", (0, 0.262, 0)),
        part("LightLeft", "sphere", (0.08, 0.06, 0.04), "ToyYellow", (-0.16, 0.2, 0.4)),
        part("LightRight", "sphere", (0.08, 0.06, 0.04), "ToyYellow", (0.16, 0.2, 0.4))] +
        at_corners("Wheel", "cylinder", (0.2, 0.08, 0.2), "Black", (0.26, 0.1, 0.25), (0, 0, 90)),
        (0.6, 0.42, 0.82), (0, 0.21, 0)),
    toy("Xylophone", (-0.8, 0, -3.6), [
        part("RailLeft", "box", (0.05, 0.08, 0.66), "WoodLight", (-0.14, 0.1, 0), (0, -6, 0)),
        part("RailRight", "box", (0.05, 0.08, 0.66), "WoodLight", (0.14, 0.1, 0), (0, 6, 0))] + [
        part(f"Bar{i + 1}", "box", (0.52 - 0.045 * i, 0.05, 0.07), color, (0, 0.165, -0.27 + 0.09 * i))
        for i, color in enumerate(RAINBOW)] +
        at_corners("Wheel", "cylinder", (0.1, 0.04, 0.1), "ToyRed", (0.15, 0.05, 0.26), (0, 0, 90)) + [
        part("Mallet", "cylinder", (0.025, 0.4, 0.025), "WoodLight", (0.08, 0.21, 0.05), (90, 30, 0)),
        part("MalletHead", "sphere", (0.07, 0.07, 0.07), "ToyRed", (0.18, 0.21, -0.12))], (0.56, 0.26, 0.7), (0, 0.13, 0), (-60, 0, 0)),
    toy("PiggyBank", (-3.9, 0, 3.5), [
        part("Body", "sphere", (0.5, 0.44, 0.62), "ToyPink", (0, 0.3, 0))] +
        at_corners("Leg", "cylinder", (0.1, 0.14, 0.1), "ToyPink", (0.14, 0.07, 0.16)) + [
        part("Snout", "cylinder", (0.18, 0.08, 0.18), "ToyPink", (0, 0.3, 0.32), (90, 0, 0)),
        part("NostrilLeft", "sphere", (0.04, 0.05, 0.02), "WoodDark", (-0.035, 0.3, 0.365)),
        part("NostrilRight", "sphere", (0.04, 0.05, 0.02), "WoodDark", (0.035, 0.3, 0.365)),
        part("EarLeft", "cone", (0.1, 0.12, 0.06), "ToyPink", (-0.12, 0.53, 0.16)),
        part("EarRight", "cone", (0.1, 0.12, 0.06), "ToyPink", (0.12, 0.53, 0.16)),
        part("EyeLeft", "sphere", (0.05, 0.05, 0.03), "Black", (-0.1, 0.41, 0.26)),
        part("EyeRight", "sphere", (0.05, 0.05, 0.03), "Black", (0.1, 0.41, 0.26)),
        part("Slot", "box", (0.14, 0.02, 0.03), "Black", (0, 0.52, -0.04)),
        part("Coin", "cylinder", (0.12, 0.02, 0.12), "Gold", (0, 0.56, -0.04), (90, 0, 0)),
        part("Tail", "sphere", (0.06, 0.06, 0.06), "ToyPink", (0, 0.36, -0.31))], (0.5, 0.62, 0.74), (0, 0.31, 0.02), (0, 180, 0)),
    toy("Skateboard", (1.6, 0, -2.4), [
        part("Deck", "box", (0.28, 0.03, 0.8), "ToyPurple", (0, 0.13, 0)),
        part("Grip", "box", (0.26, 0.006, 0.76), "Black", (0, 0.147, 0)),
        part("Nose", "box", (0.28, 0.03, 0.14), "ToyPurple", (0, 0.16, 0.45), (-20, 0, 0)),
        part("Tail", "box", (0.28, 0.03, 0.14), "ToyPurple", (0, 0.16, -0.45), (20, 0, 0)),
        part("TruckFront", "box", (0.22, 0.04, 0.06), "Steel", (0, 0.095, 0.27)),
        part("TruckBack", "box", (0.22, 0.04, 0.06), "Steel", (0, 0.095, -0.27))] +
        at_corners("Wheel", "cylinder", (0.09, 0.06, 0.09), "ToyYellow", (0.13, 0.045, 0.27), (0, 0, 90)),
        (0.32, 0.22, 1.0), (0, 0.11, 0), (-70, 0, 0)),
    toy("Kite", (-5.4, 0, 1.0), [
        part("Sail", "box", (0.5, 0.5, 0.03), "ToyRed", (0, 0.9, 0), (0, 0, 45)),
        part("Top", "box", (0.25, 0.25, 0.035), "ToyYellow", (0, 1.08, 0), (0, 0, 45)),
        part("Bottom", "box", (0.25, 0.25, 0.035), "ToyBlue", (0, 0.72, 0), (0, 0, 45)),
        part("SparUp", "box", (0.025, 0.72, 0.045), "WoodDark", (0, 0.9, 0)),
        part("SparAcross", "box", (0.72, 0.025, 0.045), "WoodDark", (0, 0.95, 0)),
        part("Tail", "cylinder", (0.015, 0.55, 0.015), "Paper", (0, 0.28, 0))] + [
        part(f"Bow{i + 1}", "box", (0.14, 0.06, 0.03), color, (0, 0.12 + 0.15 * i, 0), (0, 0, 20 * (-1) ** i))
        for i, color in enumerate(("ToyYellow", "ToyBlue", "Leaf"))], (0.74, 1.28, 0.2), (0, 0.64, 0)),
    # The living room's teddy and the home office's alarm clock rest where they fit this room too.
    next(p for p in LIVING_ROOM_ITEMS if p[0] == "Teddy"), prop("AlarmClock"),
]
GOLDEN_ROCKET = toy("GoldenRocket", (-5.75, 1.8, -0.2), [
    part("Plinth", "box", (0.42, 0.06, 0.42), "WoodDark", (0, 0.03, 0)),
    part("Nozzle", "cylinder", (0.14, 0.08, 0.14), "Metal", (0, 0.12, 0)),
    part("Body", "cylinder", (0.24, 0.5, 0.24), "Gold", (0, 0.41, 0)),
    part("Nose", "cone", (0.24, 0.26, 0.24), "Gold", (0, 0.79, 0)),
    part("Window", "sphere", (0.1, 0.1, 0.04), "Glass", (0, 0.5, 0.12)),
    part("Band", "cylinder", (0.25, 0.04, 0.25), "ToyRed", (0, 0.3, 0))] + [
    part(f"Fin{i + 1}", "wedge", (0.03, 0.24, 0.14), "Gold", (0.15 * math.sin(a), 0.2, 0.15 * math.cos(a)),
         (0, math.degrees(a) + 180, 0)) for i, a in enumerate([2 * math.pi * k / 3 for k in range(3)])],
    (0.46, 0.92, 0.46), (0, 0.46, 0))

KIDS_BEDROOM = Room(
    "KidsBedroom", kids_bedroom_model(), KIDS_BEDROOM_ITEMS, GOLDEN_ROCKET,
    areas={
        "Desk": [(0.4, 1.2), (0.2, 4.5)],
        "BunkBed": [(2.4, 0.8), (3.0, 3.6), (4.6, 4.15)],
        "BedsideTable": [(2.0, 1.0), (2.95, 4.75)],
        "ToyBox": [(-1.2, 0.4), (-1.4, 3.6), (-2.2, 4.6)],
        "BallPit": [(-1.2, 0.4), (-1.4, 3.0), (-3.4, 4.1)],
        "Wardrobe": [(-3.4, -0.2), (-4.6, 2.2)],
        "Bookshelf": [(-3.4, -0.6), (-4.9, -0.2)],
        "PlayTent": [(-2.2, -2.2), (-3.25, -2.9)],
        "Easel": [(-2.0, -4.0), (-4.6, -4.4)],
        "Dollhouse": [(-1.8, -3.8), (-3.0, -4.55)],
        "DoorCorner": [(-1.0, -4.2), (-1.5, -5.3)],
        "Slide": [(2.0, -3.8), (3.4, -4.35)],
        "ChestOfDrawers": [(2.6, -3.4), (4.6, -4.0)],
        "Beanbag": [(2.6, -2.0), (3.85, -2.4)],
        "CubbyShelf": [(2.8, -0.6), (4.9, -0.2)],
        "Window": [(2.6, 1.0), (5.3, 2.6)],
        "PlayTable": [(-1.4, -0.4), (-2.4, 0.3)],
        "PlayMat": [(1.0, 0.4), (1.8, 1.8)],
    },
    matches={
        "Football": ["BallPit", "PlayMat", "Slide", "DoorCorner"],
        "Basketball": ["CubbyShelf", "BallPit", "Window", "Wardrobe"],
        "RockingHorse": ["PlayTent", "PlayMat", "BunkBed", "Easel"],
        "ToyTrain": ["PlayMat", "ToyBox", "Slide", "CubbyShelf"],
        "BlockTower": ["ToyBox", "PlayTable", "Dollhouse", "Desk"],
        "SpinningTop": ["PlayTable", "Beanbag", "ToyBox", "Bookshelf"],
        "ToyDrum": ["PlayMat", "ToyBox", "Easel", "PlayTent"],
        "ToyRobot": ["Beanbag", "Dollhouse", "CubbyShelf", "Bookshelf"],
        "RubberDuck": ["BallPit", "Beanbag", "BedsideTable", "Dollhouse"],
        "Dinosaur": ["Dollhouse", "PlayTent", "PlayMat", "Window"],
        "SchoolBackpack": ["Wardrobe", "Desk", "DoorCorner", "ChestOfDrawers"],
        "NightLight": ["BedsideTable", "Desk", "BunkBed", "Bookshelf"],
        "ToyCar": ["Slide", "PlayMat", "CubbyShelf", "ToyBox"],
        "Xylophone": ["Easel", "PlayTable", "Beanbag", "BedsideTable"],
        "PiggyBank": ["ChestOfDrawers", "BedsideTable", "Bookshelf", "Dollhouse"],
        "Skateboard": ["DoorCorner", "Slide", "Wardrobe", "BallPit"],
        "Kite": ["Window", "Wardrobe", "Easel", "DoorCorner"],
        "Teddy": ["BunkBed", "Beanbag", "PlayTent", "Dollhouse"],
        "AlarmClock": ["Desk", "BedsideTable", "ChestOfDrawers", "Bookshelf"],
        "GoldenRocket": ["Bookshelf", "BunkBed", "Wardrobe", "Desk"],
    },
    springs=[("SpringPlayMat", (-0.4, 0, 2.8), (-3.6, 0, 0.6), 8.0),
             ("SpringSlide", (1.6, 0, -4.6), (1.6, 0, 3.4), 8.0)],
    positions=HOME_OFFICE.positions,
    cameras=HOME_OFFICE.cameras)

ROOMS = [HOME_OFFICE, LIVING_ROOM, KITCHEN, KIDS_BEDROOM]


# --------------------------------------------------------------- colour mode --
# The colour runner plays each room without its props: the same shell with the
# door open and only part of the furniture, the floor dotted with coloured
# fields. The runners start on the room's far (north) side and cross it to the
# win area in the hall; the hunter stands by the door, facing the wall between
# red lights.
COLOURS = ["Red", "Orange", "Blue", "Pink", "Purple", "Yellow", "Green"]


def colour_room_model(name, model, keep, extra):
    """A copy of the room's model with the door open, the named furniture and extra pieces."""
    m = copy.deepcopy(model)
    m["name"] = name
    structure, door, furniture = m["children"][0], m["children"][1], m["children"][2]
    door["rotation"] = [0, 160, 0]
    furniture["children"] = [f for f in furniture["children"] if f["name"] in keep] + see_through_if_tall(list(extra))
    m["children"] = [structure, door, furniture]
    return m


# Colour item templates: child 0 the coloured disc (the round writes its
# colour), child 1 a point on its rim (the field's reach), child 2 the field's
# glow, off until the player's colour is known.
COLOUR_ITEMS = {"ColorItemDisc": 1.0, "ColorItemWide": 1.15, "ColorItemSmall": 0.9}


def colour_item(name, radius):
    glow = {"type": "ParticleSystem",
            "main": {"duration": 1.0, "loop": True, "playOnAwake": True, "startLifetime": 1.2, "startSpeed": 0.4,
                     "startSize": 0.25, "startColor": [1, 1, 1, 0.3], "maxParticles": 40},
            "shape": {"shape": "Circle", "radius": radius, "radiusThickness": 0.2},
            "emission": {"rateOverTime": 24}}
    return node(name, children=[
        node("Model", (0, 0.012, 0), shape=shape("cylinder", (2 * radius, 0.02, 2 * radius), "ColorField"),
             children=[part("Rim", "cylinder", (2 * radius + 0.12, 0.016, 2 * radius + 0.12), "Cream", (0, -0.004, 0))]),
        node("SpacingPoint", (radius, 0, 0)),
        node("FieldParticle", (0, 0.05, 0), active=False, components=[glow]),
        # The colour-blind symbol, written and shown by the round when the setting is on.
        node("Symbol", (0, 0.6, 0), active=False, components=[{"type": "UILookatCamera"}], children=[
            node("SymbolText", components=[{"type": "Text", "fontSize": 64, "color": "#2B2522"}])])])


# Numbered checkpoints, the same numbers in every room: three lanes across the
# room (west, middle, east) in four rows from the start side to the door, then
# the door and the hall's escape point.
ROUTES = [[1, 4, 7, 10, 12, 13], [2, 5, 8, 12, 13], [3, 6, 9, 11, 12, 13],
          [1, 5, 8, 11, 12, 13], [3, 5, 7, 10, 12, 13], [2, 6, 9, 11, 12, 13]]


class ColourRoom:
    """The colour mode of one room: its model, checkpoints, field spots and layouts.

    spots: where fields may lie; layouts: per layout its spots (indices) and colours.
    """

    def __init__(self, room, model, contrast, checkpoints, spots, hunter, layouts):
        self.room, self.model, self.contrast = room, model, contrast
        self.checkpoints, self.spots, self.hunter, self.layouts = checkpoints, spots, hunter, layouts


START = (0, 0, 3.8)
WIN = (0, 0, -8.4)
OVERVIEW_CAMERA = [0, 15, 5]


def layout_elements(spots, colours):
    counts = {}
    elements = []
    for spot, colour in zip(spots, colours):
        counts[colour] = counts.get(colour, 0) + 1
        elements.append({"name": f"{colour}{counts[colour]}", "position": point(spot), "color": colour})
    return elements


def route_table(checkpoints_asset, checkpoints, elements):
    """Rates every route for every colour of the layout: the routes that pass
    nearest to fields of that colour are good for it, the farthest bad."""
    colours = sorted({e["color"] for e in elements}, key=COLOURS.index)
    ratings = [dict() for _ in ROUTES]
    for colour in colours:
        fields = [(e["position"][0], e["position"][2]) for e in elements if e["color"] == colour]

        def score(route):
            return sum(min(math.dist(checkpoints[n - 1], f) for f in fields) for n in route[:-2])
        order = sorted(range(len(ROUTES)), key=lambda r: (score(ROUTES[r]), r))
        third = len(order) // 3
        for rank, r in enumerate(order):
            ratings[r][colour] = "Good" if rank < third else "Normal" if rank < 2 * third else "Bad"
    return {"roomRouteQuality": {"routesQuality": [
        {"route": {"allPointSettings": checkpoints_asset, "checkPointsIndex": route}, "colorQuality": rating}
        for route, rating in zip(ROUTES, ratings)]}}


def colour_layout(room_name, elements, hunter, routes_asset):
    return {"colorLayout": {
        "room": room_name, "layoutElements": elements, "startPosition": list(START), "winPosition": list(WIN),
        "hunterPosition": list(hunter[0]), "hunterRotation": list(hunter[1]),
        "overviewCameraPosition": OVERVIEW_CAMERA, "roomRouteQualitySettings": routes_asset}}


def deal(count, palette, seed):
    """count colours from the palette, each at least once, in a seeded order."""
    colours = (palette * (count // len(palette) + 1))[:count]
    random.Random(seed).shuffle(colours)
    return colours


HOME_OFFICE_COLOUR = ColourRoom(
    HOME_OFFICE,
    colour_room_model("HomeOfficeColorRoom", HOME_OFFICE.model,
                      {"BigPlant", "ComputerDesk", "Bookshelf", "PrinterTable", "FilingCabinet", "Sofa", "SideTable",
                       "Armchair", "WestBookcase", "Cabinet", "Dresser", "ShoeCabinet", "FloorPlant"},
                      [bench("Bench", (-2.2, 0, -1.0), 1.6, 0.45, 0.6, cushion="Fabric"),
                       round_table("RoundTable", (2.2, 0, -2.0), 1.0, 0.72)]),
    "#FFFFFF",
    checkpoints=[(-3.5, 2.5), (0, 2.0), (2.6, 3.4), (-4.0, 0.5), (-0.4, 0.4), (3.4, 0.0), (-4.0, -2.5),
                 (0.0, -2.4), (4.0, -3.0), (-2.0, -4.2), (1.8, -4.0), (0, -5.2), (0, -8.5)],
    spots=[(-4.2, 3.0), (-1.8, 2.6), (1.8, 2.2), (3.6, 3.8), (-3.8, 0.6), (-0.8, 0.2), (1.6, 0.4), (3.6, -0.6),
           (-4.0, -2.6), (-0.6, -2.4), (3.8, -2.8), (-0.8, -4.4), (1.6, -4.0), (3.6, -4.2), (-4.0, -4.6)],
    hunter=((-2.6, 0, -5.0), (0, 180, 0)),
    layouts=[list(range(15)), [0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13], [1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14]])

LIVING_ROOM_COLOUR = ColourRoom(
    LIVING_ROOM,
    colour_room_model("LivingColorRoom", LIVING_ROOM.model,
                      {"Fireplace", "TVStand", "Sofa", "CoffeeTable", "Bookshelf", "Piano", "BigPlant", "TeaTable",
                       "WindowSeat", "Sideboard", "RecordCabinet", "GrandfatherClock", "DisplayCabinet", "Armchair"},
                      []),
    "#FFF6E6",
    checkpoints=[(-3.0, 3.2), (0.0, 3.0), (2.0, 3.9), (-4.4, -0.3), (0.0, -0.6), (3.8, 0.4), (-3.6, -2.6),
                 (0.2, -2.8), (3.6, -3.2), (-1.6, -4.4), (1.6, -4.2), (0, -5.2), (0, -8.5)],
    spots=[(-4.6, 3.4), (-2.4, 3.6), (1.8, 3.0), (4.2, 4.0), (-4.6, -0.8), (-2.2, -0.8), (0.8, -0.2), (3.6, -0.4),
           (-4.0, -3.4), (-1.2, -3.0), (1.6, -2.6), (3.8, -2.2), (-1.0, -4.8), (2.0, -4.6), (3.6, 1.0)],
    hunter=((-2.0, 0, -4.9), (0, 180, 0)),
    layouts=[list(range(15)), [0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13], [0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14]])

KITCHEN_COLOUR = ColourRoom(
    KITCHEN,
    colour_room_model("KitchenColorRoom", KITCHEN.model,
                      {"Fridge", "CounterWest", "ChestFreezer", "BakingCounter", "PantryShelf", "WineRack", "Dresser",
                       "WashingMachine", "HighChair", "Worktop", "Stove", "SinkUnit", "Dishwasher", "SideCounter", "Bin",
                       "Cupboard"},
                      []),
    "#FFF6E6",
    checkpoints=[(-3.5, 2.8), (0.0, 2.2), (3.0, 3.4), (-4.0, 0.4), (-0.4, 0.2), (3.6, 0.4), (-4.0, -2.4),
                 (0.2, -2.2), (3.6, -3.0), (-2.0, -4.2), (1.8, -4.0), (0, -5.2), (0, -8.5)],
    spots=[(-4.6, 3.4), (-2.4, 3.6), (1.8, 3.0), (4.2, 4.0), (-4.6, -0.8), (-2.2, -0.8), (0.8, -0.2), (3.6, -0.4),
           (-4.0, -3.4), (-1.2, -3.0), (1.6, -2.6), (3.4, -1.8), (-1.0, -4.6), (2.0, -4.4), (3.6, 1.4)],
    hunter=((-1.6, 0, -4.8), (0, 180, 0)),
    layouts=[list(range(15)), [0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14], [1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13]])

KIDS_BEDROOM_COLOUR = ColourRoom(
    KIDS_BEDROOM,
    colour_room_model("KidsColorRoom", KIDS_BEDROOM.model,
                      {"BunkBed", "BedsideTable", "Desk", "ToyBox", "BallPit", "Wardrobe", "Bookshelf", "PlayTent", "Easel",
                       "Dollhouse", "Slide", "ChestOfDrawers", "Beanbag", "CubbyShelf"},
                      [beanbag("BeanbagMiddle", (2.2, 0, -1.2), 1.0, "ToyBlue", rotation=(0, 180, 0))]),
    "#FFF6E6",
    checkpoints=[(-3.4, 3.2), (0.0, 2.2), (2.8, 3.2), (-4.0, 0.6), (-0.4, 0.2), (3.6, 0.0), (-3.2, -3.6),
                 (0.0, -2.6), (3.4, -3.6), (-1.8, -4.4), (1.8, -4.2), (0, -5.2), (0, -8.5)],
    spots=[(-4.2, 3.6), (-1.8, 3.2), (1.6, 2.6), (3.4, 3.8), (-3.8, 0.4), (-1.2, 0.8), (1.2, 0.2), (3.4, -1.0),
           (-3.2, -2.0), (-0.8, -2.6), (1.6, -2.6), (-0.9, -4.6), (1.2, -4.6), (3.6, -4.2), (-4.0, -4.4)],
    hunter=((-1.7, 0, -5.0), (0, 180, 0)),
    layouts=[list(range(15)), [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14], [0, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14]])

COLOUR_ROOMS = [HOME_OFFICE_COLOUR, LIVING_ROOM_COLOUR, KITCHEN_COLOUR, KIDS_BEDROOM_COLOUR]
# Five to seven colours per layout: the late rounds' four bots each get one of their own.
LAYOUT_PALETTES = [["Red", "Blue", "Green", "Yellow", "Purple", "Orange"],
                   ["Orange", "Blue", "Pink", "Green", "Yellow"],
                   ["Red", "Blue", "Pink", "Purple", "Yellow", "Green", "Orange"]]

# The first colour round of a player: a few fields in the default room, the
# first red one the guide line's goal; the one bot stands off every red field.
TUTORIAL_LAYOUT = [((-2.2, 1.4), "Red"), ((2.0, 0.6), "Blue"), ((-1.0, -2.4), "Green"), ((3.7, -3.6), "Yellow"),
                   ((0.8, -4.4), "Red"), ((-3.8, -1.2), "Purple")]
TUTORIAL_BOT_POSITION = (2.6, 0, 2.6)


# The win area: a trigger on the layer "WinArea" filling the hall, marked on its floor.
WIN_AREA = node("WinArea", layer="WinArea",
                components=[box_collider((4.8, 2.5, 3.6), (0, 1.25, 0), isTrigger=True)],
                children=[part("Mat", "box", (4.6, 0.02, 3.4), None, (0, 0.012, 0), color="#4CC75C"),
                          part("Stripe", "box", (4.6, 0.024, 0.25), None, (0, 0.014, 1.55), color="#FFF6E6")])
# The colour hunter's hammer (held in the "HammerHolder") and the burst where it strikes.
HAMMER = node("Hammer", (0, 0, 0), (90, 0, 0), children=[
    part("Handle", "cylinder", (0.09, 0.9, 0.09), "WoodDark", (0, 0.45, 0)),
    part("Head", "box", (0.5, 0.28, 0.28), None, (0, 0.95, 0), color="#6F6763"),
    part("Band", "box", (0.52, 0.06, 0.3), None, (0, 0.95, 0), color="#E2B33C")])
HIT_EFFECT = node("HammerHitEffect", components=[{
    "type": "ParticleSystem",
    "main": {"duration": 0.6, "loop": False, "startLifetime": 0.6, "startSpeed": 4, "startSize": 0.2,
             "startColor": [1, 0.85, 0.3, 1], "maxParticles": 60},
    "shape": {"shape": "Sphere", "radius": 0.3}, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 40}]}}])


def write_colour_mode(models, settings):
    for name, radius in COLOUR_ITEMS.items():
        write(models / "coloritems" / f"{name}.json", colour_item(name, radius))
    for model in (WIN_AREA, HAMMER, HIT_EFFECT):
        write(models / "coloritems" / f"{model['name']}.json", model)
    for colour_room in COLOUR_ROOMS:
        room = colour_room.room.name
        write(models / "rooms" / f"{colour_room.model['name']}.json", colour_room.model)
        checkpoints_asset = f"checkpoints/{room}"
        write(settings / f"{checkpoints_asset}.json", {"allPoints": [point(c) for c in colour_room.checkpoints]})
        for i, spot_indices in enumerate(colour_room.layouts):
            spots = [colour_room.spots[k] for k in spot_indices]
            elements = layout_elements(spots, deal(len(spots), LAYOUT_PALETTES[i], f"{room}{i + 1}"))
            routes_asset = f"routes/{room}{i + 1}"
            write(settings / f"{routes_asset}.json", route_table(checkpoints_asset, colour_room.checkpoints, elements))
            write(settings / "colorlayouts" / f"{room}{i + 1}.json",
                  colour_layout(room, elements, colour_room.hunter, routes_asset))
    office = HOME_OFFICE_COLOUR
    elements = layout_elements([s for s, _ in TUTORIAL_LAYOUT], [c for _, c in TUTORIAL_LAYOUT])
    write(settings / "routes" / "Tutorial.json", route_table("checkpoints/HomeOffice", office.checkpoints, elements))
    write(settings / "colorlayouts" / "Tutorial.json",
          colour_layout(office.room.name, elements, office.hunter, "routes/Tutorial"))


def colour_room_fields(room):
    colour_room = next(c for c in COLOUR_ROOMS if c.room is room)
    return {"roomModelColorMode": colour_room.model["name"], "contrastFloorColor": colour_room.contrast,
            "colorLayoutSettings": [f"colorlayouts/{room.name}{i + 1}" for i in range(len(colour_room.layouts))]}


# --------------------------------------------------------------- characters --
RIG = ["Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"]


def character_model(skin, body, head, limbs, accessories, height=1.5, width=1.0, hand=None):
    """Child 0 of a character: the animated body. Joints pivot where limbs meet
    the body, so the animator swings them."""
    s = height / 1.5
    arm = (0.14 * s * width, 0.55 * s, 0.14 * s * width)
    leg = (0.18 * s * width, 0.5 * s, 0.18 * s * width)
    right_arm_children = [part("Arm", "capsule", arm, limbs, (0, -0.25 * s, 0), color=limbs)]
    if hand:
        right_arm_children.append(hand)
    return node("Model", children=[
        node("LeftLeg", (-0.13 * s * width, 0.5 * s, 0), children=[part("Leg", "capsule", leg, limbs, (0, -0.25 * s, 0), color=limbs)]),
        node("RightLeg", (0.13 * s * width, 0.5 * s, 0), children=[part("Leg", "capsule", leg, limbs, (0, -0.25 * s, 0), color=limbs)]),
        node("Body", (0, 0.5 * s, 0), shape=shape("capsule", (0.5 * s * width, 0.6 * s, 0.38 * s * width), None,
                                                  (0, 0.3 * s, 0), color=body), children=[
            node("Head", (0, 0.78 * s, 0), shape=shape("sphere", (0.42 * s, 0.42 * s, 0.42 * s), None, (0, 0.12 * s, 0), color=head),
                 children=[part("EyeL", "sphere", (0.07, 0.09, 0.04), "Black", (-0.08 * s, 0.16 * s, 0.19 * s)),
                           part("EyeR", "sphere", (0.07, 0.09, 0.04), "Black", (0.08 * s, 0.16 * s, 0.19 * s))] + accessories),
            node("LeftArm", (-0.3 * s * width, 0.52 * s, 0), children=[part("Arm", "capsule", arm, limbs, (0, -0.25 * s, 0), color=limbs)]),
            node("RightArm", (0.3 * s * width, 0.52 * s, 0), children=right_arm_children)]),
    ])


def runner(name, body, head, limbs, accessories):
    return node(name, layer="Runner",
                components=[{"type": "Rigidbody", "mass": 1, "constraints": ["FreezeRotation"]},
                            {"type": "CapsuleCollider", "radius": 0.35, "height": 1.5, "center": [0, 0.75, 0]}],
                children=[
                    {**character_model(name, body, head, limbs, accessories),
                     "components": [{"type": "Animator", "controller": "Runner", "rig": RIG}]},
                    node("NameLabel", (0, 1.95, 0), components=[{"type": "UILookatCamera"}], children=[
                        node("NameText", components=[{"type": "Text", "fontSize": 28, "color": "#FFF6E6"}])]),
                    # At the runner's feet: its animation lifts it over what it marks.
                    node("Arrow", (0, 0, 0), (180, 0, 0), active=False, components=[{"type": "ArrowAnimation"}],
                         shape=shape("cone", (0.35, 0.4, 0.35), "Honey")),
                ])


RUNNERS = {
    "RunnerClassic": ("#E07A3F", "#F2C9A0", "#3F6E8C", [
        part("Cap", "cylinder", (0.44, 0.12, 0.44), None, (0, 0.3, 0), color="#C93F2E"),
        part("Brim", "box", (0.3, 0.03, 0.2), None, (0, 0.25, 0.24), color="#C93F2E")]),
    "RunnerNinja": ("#2F2B33", "#F0C9A0", "#2F2B33", [
        part("Mask", "box", (0.44, 0.14, 0.2), None, (0, 0.02, 0.12), color="#2F2B33"),
        part("Band", "cylinder", (0.45, 0.07, 0.45), None, (0, 0.24, 0), color="#C93F2E"),
        part("Tail", "box", (0.05, 0.04, 0.3), None, (0.05, 0.22, -0.3), color="#C93F2E")]),
    "RunnerChef": ("#FFF6E6", "#F2C9A0", "#4A4440", [
        part("Hat", "cylinder", (0.36, 0.35, 0.36), None, (0, 0.45, 0), color="#FFFFFF"),
        part("Puff", "sphere", (0.44, 0.2, 0.44), None, (0, 0.64, 0), color="#FFFFFF"),
        part("Scarf", "box", (0.2, 0.08, 0.05), None, (0, -0.12, 0.2), color="#C93F2E")]),
    "RunnerAstronaut": ("#E9E4DC", "#F2C9A0", "#E9E4DC", [
        part("Helmet", "sphere", (0.52, 0.52, 0.52), None, (0, 0.12, 0), color="#E9E4DC"),
        part("Visor", "sphere", (0.4, 0.28, 0.2), None, (0, 0.14, 0.2), color="#3F8C84"),
        part("Antenna", "cylinder", (0.03, 0.2, 0.03), None, (0.15, 0.42, 0), color="#A39B94")]),
    "RunnerPirate": ("#8E2F2A", "#E8B991", "#3B2A22", [
        part("Hat", "wedge", (0.56, 0.2, 0.4), None, (0, 0.34, 0), color="#2B2522"),
        part("Skull", "sphere", (0.08, 0.08, 0.03), None, (0, 0.36, 0.2), color="#FFF6E6"),
        part("Patch", "box", (0.1, 0.1, 0.03), None, (0.08, 0.16, 0.21), color="#2B2522")]),
    "RunnerRobot": ("#9AA3A8", "#C9D1D4", "#6F6763", [
        part("FacePlate", "box", (0.34, 0.18, 0.05), None, (0, 0.12, 0.2), color="#2F2A2B"),
        part("Antenna", "cylinder", (0.03, 0.25, 0.03), None, (0, 0.45, 0), color="#6F6763"),
        part("Bulb", "sphere", (0.09, 0.09, 0.09), None, (0, 0.6, 0), color="#E8B64C")]),
    "RunnerZombie": ("#6E8B5A", "#9DBA7C", "#5B4A3A", [
        part("Hair", "cone", (0.3, 0.15, 0.3), None, (-0.05, 0.33, 0), color="#3B2A22"),
        part("Stitch", "box", (0.18, 0.02, 0.02), None, (0.05, 0.28, 0.17), color="#2B2522"),
        part("Tooth", "box", (0.05, 0.05, 0.03), None, (0.04, 0.02, 0.2), color="#FFF6E6")]),
}


def hunter(name, body, head, limbs, accessories, hand_tool):
    hand = node("Hand", (0, -0.8, 0), shape=shape("sphere", (0.26, 0.26, 0.26), None, color=limbs),
                children=[node("ItemHolder", (0, -0.1, 0.15)), node("HammerHolder", (0, -0.05, 0.05))] + hand_tool)
    model = character_model(name, body, head, limbs, accessories, height=2.2, width=1.25, hand=hand)
    model["components"] = [{"type": "Animator", "controller": "Hunter", "rig": RIG}]
    return node(name, layer="Hunter", children=[model])


HUNTERS = {
    "HunterBrute": ("#8A3B2E", "#C98A6A", "#6B2E24", [
        part("HornL", "cone", (0.12, 0.25, 0.12), None, (-0.22, 0.38, 0), (0, 0, 25), color="#F3E4CF"),
        part("HornR", "cone", (0.12, 0.25, 0.12), None, (0.22, 0.38, 0), (0, 0, -25), color="#F3E4CF"),
        part("Jaw", "box", (0.4, 0.1, 0.2), None, (0, -0.05, 0.2), color="#6B2E24")], []),
    "HunterButcher": ("#F3E4CF", "#E8B991", "#A34A3A", [
        part("Cap", "cylinder", (0.5, 0.14, 0.5), None, (0, 0.36, 0), color="#FFFFFF"),
        part("Moustache", "box", (0.3, 0.05, 0.05), None, (0, 0.06, 0.3), color="#3B2A22")],
        [part("Cleaver", "box", (0.06, 0.35, 0.25), None, (0, -0.2, 0), color="#A39B94")]),
    "HunterMonster": ("#6B4E8C", "#8C6BB0", "#4E3769", [
        part("Eye", "sphere", (0.2, 0.2, 0.1), None, (0, 0.18, 0.32), color="#E8B64C"),
        part("SpikeA", "cone", (0.12, 0.2, 0.12), None, (0, 0.45, 0), color="#E07A3F"),
        part("SpikeB", "cone", (0.1, 0.16, 0.1), None, (0, 0.38, -0.2), (-30, 0, 0), color="#E07A3F")], []),
}


def hunter_hands(name, skin, sleeve, tool):
    """The hunter player's first-person hands: two forearms reaching in from the
    lower corners of the view, fists forward. The right fist holds "ItemHolder",
    which shows what is caught at a quarter of its size (the hands are 0.8)."""
    def hand(side, x, extra):
        return node(side, (x, 0, 0), children=[
            part("Sleeve", "capsule", (0.11, 0.4, 0.11), None, (0, -0.04, -0.22), (80, 0, 0), color=sleeve),
            part("Fist", "sphere", (0.15, 0.13, 0.16), None, (0, 0, 0), color=skin),
            part("Thumb", "capsule", (0.05, 0.09, 0.05), None, (-0.06 if x > 0 else 0.06, 0.04, 0.03), (0, 0, 40), color=skin),
        ] + extra)
    holder = node("ItemHolder", (0, 0.1, 0.12), scale=(0.3, 0.3, 0.3))
    return node(name + "Hand", (0, -0.3, 0.72), scale=(0.8, 0.8, 0.8), layer="Hunter",
                components=[{"type": "Animator", "controller": "HunterHands", "rig": ["LeftHand", "RightHand"]}],
                children=[hand("LeftHand", -0.27, []), hand("RightHand", 0.27, [holder] + tool)])


HUNTER_HANDS = {
    # skin, sleeve, what the right hand carries
    "HunterBrute": ("#C98A6A", "#6B2E24", []),
    "HunterButcher": ("#E8B991", "#F3E4CF",
                      [part("Cleaver", "box", (0.03, 0.1, 0.16), None, (0.08, 0.02, 0.08), color="#A39B94")]),
    "HunterMonster": ("#8C6BB0", "#4E3769",
                      [part("Claw", "cone", (0.04, 0.09, 0.04), None, (0.05, 0.07, 0.08), (-40, 0, 0), color="#E07A3F")]),
}

# ---------------------------------------------------------------- animators --


def joint_keys(keys):
    return [[t, list(v)] for t, v in keys]


def rot(*keys):
    return {"rotation": joint_keys(keys)}


RUNNER_ANIMATOR = {
    "clips": {
        "Idle": {"length": 1.2, "joints": {
            "Body": {"scale": joint_keys([(0, (1, 1, 1)), (0.6, (1.03, 0.97, 1.03)), (1.2, (1, 1, 1))])},
            "LeftArm": rot((0, (0, 0, -8)), (1.2, (0, 0, -8))), "RightArm": rot((0, (0, 0, 8)), (1.2, (0, 0, 8)))}},
        "Run": {"length": 0.5, "joints": {
            "LeftLeg": rot((0, (35, 0, 0)), (0.25, (-35, 0, 0)), (0.5, (35, 0, 0))),
            "RightLeg": rot((0, (-35, 0, 0)), (0.25, (35, 0, 0)), (0.5, (-35, 0, 0))),
            "LeftArm": rot((0, (-40, 0, 0)), (0.25, (40, 0, 0)), (0.5, (-40, 0, 0))),
            "RightArm": rot((0, (40, 0, 0)), (0.25, (-40, 0, 0)), (0.5, (40, 0, 0))),
            "Body": rot((0, (8, 0, 0)), (0.5, (8, 0, 0)))}},
        "Jump": {"length": 0.6, "joints": {
            "Body": {"scale": joint_keys([(0, (1, 1, 1)), (0.15, (1.1, 0.85, 1.1)), (0.35, (0.92, 1.12, 0.92)), (0.6, (1, 1, 1))])},
            "LeftArm": rot((0, (0, 0, -10)), (0.3, (0, 0, -150)), (0.6, (0, 0, -160))),
            "RightArm": rot((0, (0, 0, 10)), (0.3, (0, 0, 150)), (0.6, (0, 0, 160))),
            "LeftLeg": rot((0, (0, 0, 0)), (0.3, (-30, 0, 0)), (0.6, (-20, 0, 0))),
            "RightLeg": rot((0, (0, 0, 0)), (0.3, (20, 0, 0)), (0.6, (10, 0, 0)))}},
        "Win": {"length": 0.8, "joints": {
            "LeftArm": rot((0, (0, 0, -150)), (0.4, (0, 0, -170)), (0.8, (0, 0, -150))),
            "RightArm": rot((0, (0, 0, 150)), (0.4, (0, 0, 170)), (0.8, (0, 0, 150))),
            "Body": {"position": joint_keys([(0, (0, 0.5, 0)), (0.4, (0, 0.75, 0)), (0.8, (0, 0.5, 0))])}}},
        "Arrest": {"length": 0.6, "joints": {
            "LeftArm": rot((0, (0, 0, -120)), (0.3, (0, 0, -100)), (0.6, (0, 0, -120))),
            "RightArm": rot((0, (0, 0, 120)), (0.3, (0, 0, 100)), (0.6, (0, 0, 120))),
            "LeftLeg": rot((0, (20, 0, 0)), (0.3, (-20, 0, 0)), (0.6, (20, 0, 0))),
            "RightLeg": rot((0, (-20, 0, 0)), (0.3, (20, 0, 0)), (0.6, (-20, 0, 0)))}},
    },
    "layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "clip": "Idle", "loop": True},
        {"name": "Run", "clip": "Run", "loop": True},
        {"name": "Jump", "clip": "Jump"},
        {"name": "Win", "clip": "Win", "loop": True},
        {"name": "Arrest", "clip": "Arrest", "loop": True}]}],
}

# One visit: arrival plays "Snap", whose event tells the hunter what it found;
# the hunter answers with "Throw" (an empty item) or "Eat" (a runner), whose
# clip grabs, ends the interaction and moves on, in that order, once each.
# Colour mode: "Attack" swings the hammer down; its event strikes the runner.
HUNTER_ANIMATOR = {
    "parameters": {"Run": "bool", "Throw": "trigger", "Eat": "trigger", "Attack": "trigger"},
    "clips": {
        "Idle": {"length": 1.6, "joints": {
            "Body": {"scale": joint_keys([(0, (1, 1, 1)), (0.8, (1.03, 0.98, 1.03)), (1.6, (1, 1, 1))])}}},
        "Run": {"length": 0.75, "joints": {
            "LeftLeg": rot((0, (30, 0, 0)), (0.375, (-30, 0, 0)), (0.75, (30, 0, 0))),
            "RightLeg": rot((0, (-30, 0, 0)), (0.375, (30, 0, 0)), (0.75, (-30, 0, 0))),
            "LeftArm": rot((0, (-30, 0, 0)), (0.375, (30, 0, 0)), (0.75, (-30, 0, 0))),
            "RightArm": rot((0, (30, 0, 0)), (0.375, (-30, 0, 0)), (0.75, (30, 0, 0)))}},
        "Snap": {"length": 0.8, "joints": {
            "Body": rot((0, (0, 0, 0)), (0.4, (25, 0, 0)), (0.8, (10, 0, 0))),
            "RightArm": rot((0, (0, 0, 0)), (0.4, (-100, 0, 0)), (0.8, (-80, 0, 0))),
            "Head": rot((0, (0, 0, 0)), (0.3, (0, -20, 0)), (0.6, (0, 20, 0)), (0.8, (0, 0, 0)))},
            "events": [{"time": 0.7, "name": "OnSetInteractAnimation"}]},
        "Throw": {"length": 1.2, "joints": {
            "RightArm": rot((0, (-80, 0, 0)), (0.3, (-150, 0, 0)), (0.6, (-170, 0, 0)), (0.8, (-20, 0, 0)), (1.2, (0, 0, 0))),
            "Body": rot((0, (10, 0, 0)), (0.6, (-15, 0, 0)), (0.8, (20, 0, 0)), (1.2, (0, 0, 0)))},
            "events": [{"time": 0.3, "name": "OnCatchItemAnimation"}, {"time": 0.8, "name": "OnEndInteractItemAnim"},
                       {"time": 1.05, "name": "OnMoveNextItem"}]},
        "Eat": {"length": 1.5, "joints": {
            "RightArm": rot((0, (-80, 0, 0)), (0.3, (-120, 0, 0)), (0.75, (-150, 0, 40)), (1.0, (-150, 0, 40)), (1.5, (0, 0, 0))),
            "Head": rot((0, (0, 0, 0)), (0.75, (-25, 0, 0)), (1.0, (10, 0, 0)), (1.25, (-10, 0, 0)), (1.5, (0, 0, 0)))},
            "events": [{"time": 0.3, "name": "OnCatchItemAnimation"}, {"time": 1.0, "name": "OnEndInteractItemAnim"},
                       {"time": 1.35, "name": "OnMoveNextItem"}]},
        "Win": {"length": 1.0, "joints": {
            "LeftArm": rot((0, (0, 0, -140)), (0.5, (0, 0, -170)), (1.0, (0, 0, -140))),
            "RightArm": rot((0, (0, 0, 140)), (0.5, (0, 0, 170)), (1.0, (0, 0, 140))),
            "Body": {"scale": joint_keys([(0, (1, 1, 1)), (0.5, (1.05, 0.95, 1.05)), (1.0, (1, 1, 1))])}}},
        "Attack": {"length": 0.8, "joints": {
            "RightArm": rot((0, (0, 0, 0)), (0.3, (-170, 0, 0)), (0.45, (-60, 0, 0)), (0.8, (0, 0, 0))),
            "Body": rot((0, (0, 0, 0)), (0.3, (-10, 0, 0)), (0.45, (25, 0, 0)), (0.8, (0, 0, 0)))},
            "events": [{"time": 0.45, "name": "OnHandleHammerAttack"}]},
    },
    "layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "clip": "Idle", "loop": True},
        {"name": "Run", "clip": "Run", "loop": True},
        {"name": "Snap", "clip": "Snap"},
        {"name": "Throw", "clip": "Throw"},
        {"name": "Eat", "clip": "Eat"},
        {"name": "Win", "clip": "Win", "loop": True},
        {"name": "Attack", "clip": "Attack"}],
        "transitions": [
            {"from": "*", "to": "Attack", "conditions": {"Attack": True}, "duration": 0.05},
            {"from": "Attack", "to": "Run", "conditions": {"Run": True}, "exitTime": 1, "duration": 0.15},
            {"from": "Attack", "to": "Idle", "conditions": {"Run": False}, "exitTime": 1, "duration": 0.15},
            {"from": "Snap", "to": "Throw", "conditions": {"Throw": True}, "duration": 0.1},
            {"from": "Snap", "to": "Eat", "conditions": {"Eat": True}, "duration": 0.1},
            {"from": "Throw", "to": "Run", "conditions": {"Run": True}, "exitTime": 1, "duration": 0.15},
            {"from": "Throw", "to": "Idle", "conditions": {"Run": False}, "exitTime": 1, "duration": 0.15},
            {"from": "Eat", "to": "Run", "conditions": {"Run": True}, "exitTime": 1, "duration": 0.15},
            {"from": "Eat", "to": "Idle", "conditions": {"Run": False}, "exitTime": 1, "duration": 0.15},
            {"from": "Idle", "to": "Run", "conditions": {"Run": True}, "duration": 0.15},
            {"from": "Run", "to": "Idle", "conditions": {"Run": False}, "duration": 0.15}]}],
}


def pos(*keys):
    return {"position": joint_keys(keys)}


# The hunter player's hands. An unmask plays "Snap" (both fists reach out) and
# sets "Throw" or "Eat" at once: the right fist catches ("OnCatchItem"), then
# throws ("OnThrowItem") or brings the runner to the mouth ("OnEndEatRunner").
L0, R0 = (-0.27, 0, 0), (0.27, 0, 0)
L_OUT, R_OUT = (-0.2, 0.05, 0.22), (0.2, 0.05, 0.22)
HUNTER_HANDS_ANIMATOR = {
    "parameters": {"Throw": "trigger", "Eat": "trigger"},
    "clips": {
        "Idle": {"length": 1.6, "joints": {
            "LeftHand": pos((0, L0), (0.8, (-0.27, 0.015, 0)), (1.6, L0)),
            "RightHand": pos((0, R0), (0.8, (0.27, 0.015, 0)), (1.6, R0))}},
        "Snap": {"length": 0.25, "joints": {
            "LeftHand": pos((0, L0), (0.25, L_OUT)), "RightHand": pos((0, R0), (0.25, R_OUT))}},
        "Throw": {"length": 1.0, "joints": {
            "LeftHand": pos((0, L_OUT), (0.4, L_OUT), (1.0, L0)),
            "RightHand": pos((0, R_OUT), (0.3, (0.12, 0.08, 0.3)), (0.6, (0.3, 0.22, -0.05)), (0.8, (0.16, 0.12, 0.45)),
                             (1.0, R0))},
            "events": [{"time": 0.3, "name": "OnCatchItem"}, {"time": 0.8, "name": "OnThrowItem"}]},
        "Eat": {"length": 1.5, "joints": {
            "LeftHand": pos((0, L_OUT), (0.6, (-0.1, 0.15, 0.1)), (1.2, (-0.1, 0.15, 0.1)), (1.5, L0)),
            "RightHand": pos((0, R_OUT), (0.3, (0.12, 0.08, 0.3)), (0.7, (0.04, 0.24, 0.12)), (1.0, (0.03, 0.28, 0.02)),
                             (1.2, (0.03, 0.28, 0.02)), (1.5, R0))},
            "events": [{"time": 0.3, "name": "OnCatchItem"}, {"time": 1.2, "name": "OnEndEatRunner"}]},
    },
    "layers": [{"name": "Base Layer", "states": [
        {"name": "Idle", "clip": "Idle", "loop": True},
        {"name": "Snap", "clip": "Snap"},
        {"name": "Throw", "clip": "Throw"},
        {"name": "Eat", "clip": "Eat"}],
        "transitions": [
            {"from": "Snap", "to": "Throw", "conditions": {"Throw": True}, "duration": 0.05},
            {"from": "Snap", "to": "Eat", "conditions": {"Eat": True}, "duration": 0.05},
            {"from": "Throw", "to": "Idle", "exitTime": 1, "duration": 0.1},
            {"from": "Eat", "to": "Idle", "exitTime": 1, "duration": 0.1}]}],
}

# The hunter countdown: a second after the round starts counting down the
# panel sets "StartCountdown"; three seconds on, the event ends it.
HUNTER_COUNTDOWN_ANIMATOR = {
    "parameters": {"StartCountdown": "trigger"},
    "clips": {
        "Ready": {"length": 0.1},
        "Countdown": {"length": 3.2, "events": [{"time": 3.0, "name": "EndCountdownAnimation"}]},
    },
    "layers": [{"name": "Base Layer", "states": [{"name": "Ready", "clip": "Ready"}, {"name": "Countdown", "clip": "Countdown"}],
                "transitions": [{"from": "Ready", "to": "Countdown", "conditions": {"StartCountdown": True}}]}],
}

# The begin countdown: its events call the panel in this order.
COUNTDOWN_ANIMATOR = {
    "parameters": {"StartCountdown": "trigger"},
    "clips": {
        "Ready": {"length": 0.1, "events": [{"time": 0, "name": "BeginCountdownAnimation"}]},
        "Countdown": {"length": 3.2, "events": [{"time": 1.0, "name": "FollowCamera"},
                                                {"time": 3.0, "name": "EndCountdownAnimation"}]},
    },
    "layers": [{"name": "Base Layer", "states": [{"name": "Ready", "clip": "Ready"}, {"name": "Countdown", "clip": "Countdown"}],
                "transitions": [{"from": "Ready", "to": "Countdown", "conditions": {"StartCountdown": True}}]}],
}

SPRING_ANIMATOR = {
    "parameters": {"Bounce": "trigger"},
    "clips": {
        "Idle": {"length": 1.0},
        "Bounce": {"length": 0.4, "joints": {
            "Top": {"position": joint_keys([(0, (0, 0.22, 0)), (0.08, (0, 0.12, 0)), (0.2, (0, 0.4, 0)), (0.4, (0, 0.22, 0))])},
            "Coil": {"scale": joint_keys([(0, (1, 1, 1)), (0.08, (1.2, 0.4, 1.2)), (0.2, (0.9, 2.2, 0.9)), (0.4, (1, 1, 1))])}}},
    },
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "clip": "Idle", "loop": True}, {"name": "Bounce", "clip": "Bounce"}],
                "transitions": [{"from": "*", "to": "Bounce", "conditions": {"Bounce": True}},
                                {"from": "Bounce", "to": "Idle", "exitTime": 1}]}],
}


# ----------------------------------------------------------------- settings --

def point(xz):
    return [xz[0], 0, xz[1]]


def room_settings(room):
    special = room.special
    return {"room": {
        "name": room.name, "roomModel": room.model["name"], "avatar": "Room_" + room.name,
        "rewardProcessSprite": "Progress_" + room.name, "specialItemSprite": "Special_" + room.name,
        **room.positions, **room.cameras,
        "roomItems": [{"name": name, "model": name, "rotationWhenHolded": list(held)}
                      for name, _, _, _, _, held in room.items] +
                     [{"name": special[0], "model": special[0], "isSpecial": True, "rotationWhenHolded": list(special[5])}],
        "areas": [{"name": name, "road": [point(p) for p in road], "sensorArea": "AreaSensor",
                   "position": point(road[-1])} for name, road in room.areas.items()],
        "springs": [{"name": name, "model": name, "position": list(pos)} for name, pos, _, _ in room.springs],
        "matchValues": [{"item": item_name, "area": area, "value": value}
                        for item_name, areas in room.matches.items() for area, value in zip(areas, (100, 70, 50, 30))],
        **colour_room_fields(room),
    }}


def main():
    models = CONTENT / "models"
    write(models / "rooms" / "AreaSensor.json", node("AreaSensor", layer="Ignore Raycast", components=[
        box_collider((1.4, 2.2, 1.4), (0, 0.9, 0), isTrigger=True)]))
    for room in ROOMS:
        write(models / "rooms" / f"{room.model['name']}.json", room.model)
        for name, position, parts, size, center, _ in room.items + [room.special]:
            write(models / "items" / f"{name}.json", item(name, position, parts, size, center))
        for name, _, landing, speed in room.springs:
            write(models / "springs" / f"{name}.json", spring_model(name, landing, speed))
        write(CONTENT / "settings" / "rooms" / f"{room.name}.json", room_settings(room))
    write_colour_mode(models, CONTENT / "settings")
    for name, (body, head, limbs, accessories) in RUNNERS.items():
        write(models / "characters" / f"{name}.json", runner(name, body, head, limbs, accessories))
    for name, (body, head, limbs, accessories, tool) in HUNTERS.items():
        write(models / "characters" / f"{name}.json", hunter(name, body, head, limbs, accessories, tool))
    for name, (skin, sleeve, tool) in HUNTER_HANDS.items():
        write(models / "characters" / f"{name}Hand.json", hunter_hands(name, skin, sleeve, tool))
    animators = CONTENT / "animators"
    write(animators / "Runner.json", RUNNER_ANIMATOR)
    write(animators / "Hunter.json", HUNTER_ANIMATOR)
    write(animators / "HunterHands.json", HUNTER_HANDS_ANIMATOR)
    write(animators / "HunterCountDown.json", HUNTER_COUNTDOWN_ANIMATOR)
    write(animators / "BeginCountdown.json", COUNTDOWN_ANIMATOR)
    write(animators / "Spring.json", SPRING_ANIMATOR)


if __name__ == "__main__":
    main()
