#!/usr/bin/env python3
"""Draws the two 64 x 64 page pictures of the options window (run from this folder):
options_general.png (three sliders) and options_advanced.png (a gear). Pure Python: shapes
are sampled 4 x 4 times per pixel for smooth edges."""
import math
import struct
import zlib

SIZE = 64
SAMPLES = 4


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(path, layers):
    """layers: (inside(x, y) -> bool, (r, g, b)) from bottom to top."""
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    for inside, colour in reversed(layers):
                        if inside(x, y):
                            r += colour[0]
                            g += colour[1]
                            b += colour[2]
                            a += 255
                            break
            n = SAMPLES * SAMPLES
            cover = a / n
            if cover:
                row += [round(r / (a / 255)), round(g / (a / 255)), round(b / (a / 255)), round(cover)]
            else:
                row += [0, 0, 0, 0]
        pixels.append(row)
    png(path, pixels)


def rounded_bar(x0, y0, x1, y1, radius):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


TRACK = (170, 178, 190)
KNOB = (40, 110, 190)
layers = []
for row, knob_x in ((16, 42), (32, 20), (48, 34)):
    layers.append((rounded_bar(8, row - 3, 56, row + 3, 3), TRACK))
    layers.append((disc(knob_x, row, 7), KNOB))
draw("options_general.png", layers)


def gear(cx, cy, outer, inner, hole, teeth):
    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d <= hole:
            return False
        if d <= inner:
            return True
        if d > outer:
            return False
        angle = (math.atan2(dy, dx) / (2 * math.pi) * teeth) % 1.0
        return 0.25 <= angle <= 0.75
    return inside


draw("options_advanced.png", [(gear(32, 32, 29, 21, 9, 8), (90, 100, 115))])
