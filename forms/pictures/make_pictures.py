#!/usr/bin/env python3
"""Draws the program's pictures: the title strip (title.bmp, 65 x 32, 24-bit, a diagonal
multi-colour gradient) and the icon (vtclock.png, 32 x 32, 16 colours, a globe behind a
clock face). Run it in this folder to make them anew."""
import colorsys
import math
import struct
import zlib


def title_bmp():
    width, height = 65, 32
    rows = []
    for y in range(height):
        row = b""
        for x in range(width):
            t = (x / (width - 1) + y / (height - 1)) / 2  # top left 0, bottom right 1
            r, g, b = colorsys.hls_to_rgb(0.55 + 0.45 * t, 0.72, 0.85)
            row += bytes([int(b * 255), int(g * 255), int(r * 255)])  # BMP keeps BGR
        rows.append(row + b"\0" * ((4 - len(row) % 4) % 4))
    pixels = b"".join(reversed(rows))  # bottom-up
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


PALETTE = [
    (0, 0, 0, 0),          # 0 transparent
    (0, 0, 0, 255),        # 1 black
    (255, 255, 255, 255),  # 2 white
    (24, 80, 184, 255),    # 3 ocean
    (72, 136, 224, 255),   # 4 light ocean
    (48, 152, 64, 255),    # 5 land
    (120, 192, 96, 255),   # 6 light land
    (200, 200, 208, 255),  # 7 rim
    (96, 96, 104, 255),    # 8 dark rim
    (224, 40, 40, 255),    # 9 second hand
]


def icon_png():
    size = 32
    pixels = [[0] * size for _ in range(size)]
    # The globe, upper left: ocean, a few continents, a meridian and the equator.
    gx, gy, gr = 13.0, 13.0, 12.5
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - gx, y + 0.5 - gy
            d = math.hypot(dx, dy)
            if d > gr:
                continue
            u, v = dx / gr, dy / gr
            land = (math.sin(3.1 * u + 1.3) + math.cos(2.7 * v - 0.4) + math.sin(5 * u * v)) > 0.9
            colour = (6 if u + v < -0.3 else 5) if land else (4 if u + v < -0.3 else 3)
            if abs(dy) < 0.6 or abs(dx - 0.35 * dy) < 0.6:
                colour = 4 if not land else 6
            pixels[y][x] = 8 if d > gr - 1.0 else colour
    # The clock face in front, lower right: rim, white dial, hour marks, hands.
    cx, cy, cr = 21.5, 21.5, 10.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d <= cr:
                pixels[y][x] = 1 if d > cr - 1.0 else 7 if d > cr - 2.0 else 2
    for hour in range(12):
        a = hour * math.pi / 6
        x, y = cx + 6.8 * math.sin(a), cy - 6.8 * math.cos(a)
        pixels[int(y)][int(x)] = 1

    def hand(angle, length, colour):
        for step in range(int(length * 4) + 1):
            r = step / 4
            x, y = cx + r * math.sin(angle), cy - r * math.cos(angle)
            pixels[int(y)][int(x)] = colour

    hand(math.radians(300), 4.5, 1)  # ten o'clock
    hand(math.radians(60), 7.0, 1)   # ten past
    hand(math.radians(190), 7.5, 9)
    raw = b"".join(b"\0" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    palette = b"".join(bytes(c[:3]) for c in PALETTE) + b"\0" * 3 * (16 - len(PALETTE))
    alpha = bytes(c[3] for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", palette) + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(pack4(raw, size))) + chunk(b"IEND", b""))


def pack4(raw, size):
    """Rows of one byte per pixel (after the filter byte) to 4 bits per pixel."""
    out = bytearray()
    stride = size + 1
    for row in range(size):
        line = raw[row * stride:(row + 1) * stride]
        out.append(line[0])
        for i in range(1, stride, 2):
            out.append(line[i] << 4 | line[i + 1])
    return bytes(out)


if __name__ == "__main__":
    with open("title.bmp", "wb") as f:
        f.write(title_bmp())
    with open("vtclock.png", "wb") as f:
        f.write(icon_png())
