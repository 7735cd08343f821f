import csv, os, struct, zlib
# Writes a plain placeholder photo for every card of the sample player table that names one and has
# none yet, under data/bundles/playerphoto; run from anywhere: python3 tools/content/photos.py
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'data', 'bundles', 'playerphoto')
PLAYERS = os.path.join(ROOT, 'data', 'bundles', 'tbl', 'Player.csv')
# One tint per club, so the three sample clubs tell apart.
TINTS = {1: (200, 70, 60), 2: (60, 110, 200), 3: (70, 160, 90)}

def png(path, rgba, w=16, h=20):
    raw = b''.join(b'\x00' + bytes(rgba) * w for _ in range(h))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + \
        chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(data)

for row in csv.reader(open(PLAYERS, encoding='utf-8')):
    if len(row) < 14 or not row[13]:
        continue
    path = os.path.join(OUT, row[13] + '.png')
    if os.path.exists(path):
        continue
    png(path, TINTS.get(int(row[5]), (128, 128, 128)) + (255,))
