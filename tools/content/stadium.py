#!/usr/bin/env python3
"""Writes the match stadium VS_Stadium01 and the game-play scene parents.

Run from anywhere: python3 tools/content/stadium.py. The output is committed; edit the numbers
here and run it again rather than editing the JSON by hand.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data', 'resources')

FLOOR, INV, VIS, FLOOR_MOUND = 10, 12, 13, 16

# Home plate at the origin, centre field along +z, first base on +x.
FOUL_LINE = 99.5      # plate to either foul pole
CENTRE = 122.0        # plate to the centre-field fence
FENCE_SIDE = 3.0      # fence height down the lines
FENCE_CENTRE = 4.0    # the cement wall in centre field
CENTRE_WALL_DEG = 12  # half the angle the centre wall covers
CHECKER_BEHIND = 1.0  # the home-run checker stands this far behind the fence
CHECKER_TOP = 40.0
BACKSTOP_Z = -18.0
BACKSTOP_HALF = 18.0
SIDE_WALL = 1.2
BASES = {'Base1': (19.1, 19.4), 'Base2': (0.0, 38.5), 'Base3': (-19.1, 19.4), 'HomePlate': (0.0, 0.0)}
MOUND = (0.0, 18.8)
MOUND_TOP = 0.254
MOUND_RADIUS = 2.75


def r3(v):
    return [round(x, 3) for x in v]


def fence_radius(deg):
    # 99.5 m at the poles (45 degrees), 122 m straight away, smooth between.
    return FOUL_LINE + (CENTRE - FOUL_LINE) * math.cos(math.radians(2 * deg))


def arc(deg_from, deg_to, step, extra=0.0):
    pts = []
    n = max(1, round(abs(deg_to - deg_from) / step))
    for i in range(n + 1):
        d = deg_from + (deg_to - deg_from) * i / n
        r = fence_radius(d) + extra
        pts.append((r * math.sin(math.radians(d)), r * math.cos(math.radians(d))))
    return pts


def strip(points, bottom, top):
    """A vertical band along a ground polyline, both faces."""
    verts, tris = [], []
    for x, z in points:
        verts += [r3([x, bottom, z]), r3([x, top, z])]
    for i in range(len(points) - 1):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        tris += [a, b, c, b, d, c, a, c, b, b, c, d]
    return verts, tris


def slope(points, bottom, top, depth):
    """A band rising outward from a polyline (stands): its inner edge on the line."""
    verts, tris = [], []
    for x, z in points:
        r = math.hypot(x, z)
        ox, oz = x / r * depth, z / r * depth
        verts += [r3([x, bottom, z]), r3([x + ox, top, z + oz])]
    for i in range(len(points) - 1):
        a, b, c, d = 2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3
        tris += [a, b, c, b, d, c, a, c, b, b, c, d]
    return verts, tris


def mesh(verts, tris):
    return {'type': 'Engine.MeshCollider', 'fields': {'vertices': verts, 'triangles': tris}}


def attr(kind):
    return {'type': 'Attribute', 'fields': {'m_MeshAttrib': kind, 'targetID': 0}}


def obj(name, layer=None, components=None, position=None, children=None):
    o = {'name': name}
    if layer is not None:
        o['layer'] = layer
    if position is not None:
        o['transform'] = {'position': r3(position)}
    if components:
        o['components'] = components
    if children:
        o['children'] = children
    return o


def mound_dome():
    """The pitcher's mound: a flat top round the rubber, sloping to the grass."""
    cx, cz = MOUND
    ring = 16
    plateau = 0.9
    verts = [r3([cx, MOUND_TOP, cz])]
    for radius, h in ((plateau, MOUND_TOP), (MOUND_RADIUS, 0.0)):
        for i in range(ring):
            a = 2 * math.pi * i / ring
            verts.append(r3([cx + radius * math.cos(a), h, cz + radius * math.sin(a)]))
    tris = []
    for i in range(ring):
        j = (i + 1) % ring
        tris += [0, 1 + j, 1 + i]
        a, b, c, d = 1 + i, 1 + j, 1 + ring + i, 1 + ring + j
        tris += [a, b, c, b, d, c]
    return verts, tris


def stadium():
    pole_r = (FOUL_LINE * math.sin(math.radians(45)), FOUL_LINE * math.cos(math.radians(45)))
    left_fence = arc(-45, -CENTRE_WALL_DEG, 3)
    centre_wall = arc(-CENTRE_WALL_DEG, CENTRE_WALL_DEG, 3)
    right_fence = arc(CENTRE_WALL_DEG, 45, 3)
    checker = arc(-45, 45, 3, CHECKER_BEHIND)
    stands_of = arc(-45, 45, 3, CHECKER_BEHIND + 0.5)

    field = obj('Field', children=[
        obj('Ground', FLOOR, [{'type': 'Engine.BoxCollider', 'fields': {'size': [400, 1, 400]}}, attr('NN_Normal')],
            [0, -0.5, 60]),
        obj('Mound', FLOOR_MOUND, [mesh(*mound_dome())], [0, 0, 0], children=[
            # The ball's bounce off the mound looks at the playing surface only; kept inside the
            # dome so a fielder's ground ray still meets the dome first.
            obj('Mound_Ball', FLOOR, [{'type': 'Engine.BoxCollider', 'fields': {'size': [1.8, 0.2, 1.8]}},
                                      attr('MD_Mound')], [MOUND[0], 0.1, MOUND[1]]),
            obj('Rubber', position=[MOUND[0], MOUND_TOP, MOUND[1]])]),
        obj('HomePlate', position=[0, 0, 0]),
        obj('Base1', position=[BASES['Base1'][0], 0, BASES['Base1'][1]]),
        obj('Base2', position=[BASES['Base2'][0], 0, BASES['Base2'][1]]),
        obj('Base3', position=[BASES['Base3'][0], 0, BASES['Base3'][1]]),
        obj('FoulPole_L', position=[-pole_r[0], 0, pole_r[1]]),
        obj('FoulPole_R', position=[pole_r[0], 0, pole_r[1]]),
    ])
    left_wall = [(-BACKSTOP_HALF, BACKSTOP_Z), (-pole_r[0], pole_r[1])]
    right_wall = [(BACKSTOP_HALF, BACKSTOP_Z), (pole_r[0], pole_r[1])]
    backstop = [(-BACKSTOP_HALF, BACKSTOP_Z), (BACKSTOP_HALF, BACKSTOP_Z)]
    walls = obj('Walls', children=[
        obj('Fence_L', VIS, [mesh(*strip(left_fence, 0, FENCE_SIDE)), attr('FS_Fence')]),
        obj('Fence_C', VIS, [mesh(*strip(centre_wall, 0, FENCE_CENTRE)), attr('HD_Cement')]),
        obj('Fence_R', VIS, [mesh(*strip(right_fence, 0, FENCE_SIDE)), attr('FS_Fence')]),
        obj('Wall_3B', VIS, [mesh(*strip(left_wall, 0, SIDE_WALL)), attr('HD_Cement')]),
        obj('Wall_1B', VIS, [mesh(*strip(right_wall, 0, SIDE_WALL)), attr('HD_Cement')]),
        obj('BackNet', VIS, [mesh(*strip(backstop, 0, 12.0)), attr('WB_Web')]),
        obj('HomeRunChecker', INV, [mesh(*strip(checker, 0, CHECKER_TOP)), attr('HR_HomerunChecker')]),
    ])

    def side_stand(points, sign):
        # Rising away from the field, square to the foul line.
        (x0, z0), (x1, z1) = points
        nx, nz = sign * math.sqrt(0.5), -math.sqrt(0.5)
        depth = 30.0
        verts = [r3([x0, SIDE_WALL, z0]), r3([x0 + nx * depth, 18, z0 + nz * depth]),
                 r3([x1, SIDE_WALL, z1]), r3([x1 + nx * depth, 18, z1 + nz * depth])]
        return mesh(verts, [0, 1, 2, 1, 3, 2, 0, 2, 1, 1, 2, 3])

    stand = obj('Stand', children=[
        obj('Stand_1B', VIS, [side_stand(right_wall, 1), attr('HD_Stand')]),
        obj('Stand_3B', VIS, [side_stand(left_wall, -1), attr('HD_Stand')]),
        obj('Stand_OF', VIS, [mesh(*slope(stands_of, FENCE_SIDE, 25.0, 25.0)), attr('HD_Stand')]),
        obj('Board_Score', position=[0, 20, CENTRE + 20]),
    ])
    dug = lambda name, x: {
        'name': name, 'transform': {'position': [x, 0, 6]},
        'components': [{'type': 'Engine.MeshRenderer',
                        'fields': {'sharedMaterials': ['asset:Material/Stadium/VS_Stadium01/Dugout']}}]}
    dugouts = obj('Dugouts', children=[dug('VS_dugout_away', 24), dug('VS_dugout_home', -24)])
    return {'name': 'VS_Stadium01', 'children': [field, walls, stand, dugouts]}


def scene_roots():
    return {'name': 'GamePlayRoots', 'children': [{'name': n} for n in ('[_HOME]', '[_AWAY]', '[COACH]', '[JUDGE]')]}


def dump(path, doc):
    with open(path, 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')


if __name__ == '__main__':
    dump(os.path.join(ROOT, 'Stadium', 'VS_Stadium01', 'VS_Stadium01.prefab.json'), stadium())
    dump(os.path.join(ROOT, 'prefabs', 'match', 'GamePlayRoots.prefab.json'), scene_roots())
