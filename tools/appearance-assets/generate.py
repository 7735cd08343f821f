import json, os, csv, struct, zlib
# Writes the sample player models, part templates, materials and textures under
# data/resources/Player; run from anywhere: python3 tools/appearance-assets/generate.py
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
R = os.path.join(ROOT, 'data', 'resources')
TBL = os.path.join(ROOT, 'data', 'bundles', 'tbl')

def png(path, rgba):
    w = h = 4
    raw = b''.join(b'\x00' + bytes(rgba) * w for _ in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + \
        chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, 'wb').write(data)

def dump(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write('\n')

P = 'Root_Dummy/Bip001 Pelvis'
S = P + '/Bip001 Spine'
BONES = {
    'pelvis': P, 'spine': S, 'neck': S + '/Bip001 Neck', 'head': S + '/Bip001 Neck/Bip001 Head',
    'l_arm': S + '/Bip001 L UpperArm', 'l_hand': S + '/Bip001 L UpperArm/Bip001 L Hand',
    'r_arm': S + '/Bip001 R UpperArm', 'r_hand': S + '/Bip001 R UpperArm/Bip001 R Hand',
    'l_thigh': P + '/Bip001 L Thigh', 'l_foot': P + '/Bip001 L Thigh/Bip001 L Foot',
    'r_thigh': P + '/Bip001 R Thigh', 'r_foot': P + '/Bip001 R Thigh/Bip001 R Foot',
}
POS = {'Root_Dummy': [0, 0, 0], 'Bip001 Pelvis': [0, 0.95, 0], 'Bip001 Spine': [0, 0.2, 0],
       'Bip001 Neck': [0, 0.45, 0], 'Bip001 Head': [0, 0.15, 0], 'Bip001 L UpperArm': [-0.2, 0.4, 0],
       'Bip001 L Hand': [-0.35, -0.1, 0.1], 'Bip001 R UpperArm': [0.2, 0.4, 0], 'Bip001 R Hand': [0.35, -0.1, 0.1],
       'Bip001 L Thigh': [-0.1, -0.05, 0], 'Bip001 L Foot': [0, -0.85, 0.05], 'Bip001 R Thigh': [0.1, -0.05, 0],
       'Bip001 R Foot': [0, -0.85, 0.05], 'L_Hand_throw': [-0.55, 0.3, 0.1], 'R_Hand_throw': [0.55, 0.3, 0.1],
       'L_Hand_catch': [-0.05, 0, 0.05], 'R_Hand_catch': [0.05, 0, 0.05]}

def skeleton(paths, extra=()):
    root = {}
    for p in list(paths) + list(extra):
        node = root
        for part in p.split('/'):
            node = node.setdefault(part, {})
    def build(name, kids):
        n = {'name': name, 'transform': {'position': POS.get(name, [0, 0, 0])}}
        if kids:
            n['children'] = [build(k, v) for k, v in kids.items()]
        return n
    return [build(k, v) for k, v in root.items()]

def skinned(name, bones, mesh, materials, extra=None):
    fields = {'bones': ['path:' + BONES[b] for b in bones], 'rootBone': 'path:Root_Dummy', 'sharedMesh': mesh,
              'quality': 'Bone4', 'sharedMaterials': ['asset:Material/' + m for m in materials]}
    if extra:
        fields.update(extra)
    return {'name': name, 'components': [{'type': 'Engine.SkinnedMeshRenderer', 'fields': fields}]}

def model(name, parts, extra_bones=()):
    used = set()
    for _, bones, _, _ in parts:
        used.update(bones)
    children = skeleton([BONES[b] for b in sorted(used)], extra_bones)
    children += [skinned(n, b, m, mats) for n, b, m, mats in parts]
    return {'name': name, 'children': children}

ALL = list(BONES)
THROW = [S + '/L_Hand_throw', S + '/R_Hand_throw']
# The glove sits on the catching hand.
CATCH = [BONES['l_hand'] + '/L_Hand_catch', BONES['r_hand'] + '/R_Hand_catch']
mdl = R + '/Player/Model/'
# The shared figure carries the blob and projector shadows, the name card and the three
# careless-pitch marks that the player object switches. Its animator gets its controller from
# the actor's animation setter.
dump(mdl + 'Quenx3_PlayerCommon.prefab.json',
     {'name': 'Quenx3_PlayerCommon', 'components': [{'type': 'Engine.Animator'}], 'children': skeleton([BONES[b] for b in ALL], THROW + CATCH) + [
         {'name': 'ShadowPlane', 'active': False}, {'name': 'SHProjector', 'active': False},
         {'name': 'NameCard', 'active': False},
         {'name': 'Error_Group', 'children': [{'name': n, 'active': False}
                                              for n in ('bad_pitch', 'hit_pitch', 'wild_pitch')]}]})
for n in ('Judgment_A_01_H', 'Judgment_B_01_H'):
    # The umpire's blob shadow hangs under his root.
    dump(mdl + n + '.prefab.json', model(n, [('Body', ALL, n + '_body', ['Player/Material/Mat_Uniform'])],
                                         THROW + ['Root_Dummy/ShadowPlane']))
dump(mdl + 'PlayerShadow.prefab.json', model('PlayerShadow', [
    ('Body', ['pelvis', 'spine', 'head', 'l_arm', 'r_arm'], 'shadow_body', ['Player/Material/GMSP_ShadowMesh']),
    ('Foot', ['l_thigh', 'l_foot', 'r_thigh', 'r_foot'], 'shadow_foot', ['Player/Material/GMSP_ShadowMesh'])]))
for n in ('Eff_BallPowder_Batter', 'Eff_BallPowder_Pitcher'):
    dump(mdl + n + '.prefab.json', {'name': n, 'active': False, 'children': [{'name': 'Powder'}, {'name': 'Spark'}]})

mat = R + '/Player/Material/'
shaders = {}
for row in csv.reader(open(TBL + '/PartsSetting.csv')):
    shaders[row[1]] = row[2]
shaders['GMSP_ShadowMesh'] = 'Vesk Shader/Player/Shadow'
for name, shader in shaders.items():
    dump(mat + name + '.mat.json', {'shader': shader, 'colors': {'_MainCol': [1, 1, 1, 1]}})

textures = set()
settings = {}
for row in csv.reader(open(TBL + '/PartsSetting.csv')):
    settings[int(row[0])] = row
    for ref in row[3:25]:
        if '/' in ref:
            textures.add(ref)
for i, ref in enumerate(sorted(textures)):
    png(R + '/' + ref + '.png', [40 + i * 5 % 200, 90, 160, 255])

def bones_of(t, name):
    left = name.endswith('_L') or '_l_' in name or 'L' == name[-1:]
    hand = 'l_hand' if left else 'r_hand'
    if t in (0, 1, 2, 3, 100, 300, 301, 400) or t == 300:
        return ['head']
    if t in (4, 5):
        return ['neck']
    if t == 6:
        return ['pelvis', 'spine', 'l_arm', 'r_arm']
    if t in (7, 13):
        return ['pelvis', 'l_thigh', 'l_foot', 'r_thigh', 'r_foot']
    if t in (8, 9):
        return ['l_arm', 'l_hand'] if t == 8 else ['r_arm', 'r_hand']
    if t in (12, 107, 108, 402):
        return ['l_foot', 'r_foot']
    if t == 401:
        return ['spine']
    return [hand]

# Equipment templates reuse the models of the plain parts: a model is written once, by the first
# row that names its path, and is called after its file.
written = set()
for row in csv.reader(open(TBL + '/PartsPrefeb.csv')):
    tid, t, full = int(row[0]), int(row[2]), row[3]
    name = full.split('/')[-1]
    if full in written:
        continue
    written.add(full)
    ids = [int(x) for x in row[4:6] if int(x) >= 1]
    mats = ['Player/Material/' + (settings[i][1] if i in settings else 'Mat_Equip') for i in ids] or \
        ['Player/Material/Mat_Equip']
    dump(R + '/' + full + '.prefab.json', model(name, [(name + '_mesh', bones_of(t, name), name, mats)]))

for row in csv.reader(open(TBL + '/TeamParts.csv')):
    if row[4]:
        png(R + '/Player/Texture/Team/' + row[0] + '/' + row[4] + '.png', [120, 60 + int(row[0]) % 97, 30, 255])
