#!/usr/bin/env python3
"""Writes grid.bmp beside this script: a light grid on a plain sandy ground.

256 by 256 pixels, 24-bit, uncompressed. The terrain stretches the texture once over its
whole extent, so 16 cells of 16 pixels give a line about every 62 world units. Lines lie on
the first two pixels of each cell, so the pattern tiles.
"""
import os
import struct

SIZE = 256
CELL = 16
LINE = 2
GROUND = (180, 170, 130)  # r, g, b
LINE_COLOUR = (245, 245, 235)


def pixel(x, y):
    return LINE_COLOUR if x % CELL < LINE or y % CELL < LINE else GROUND


def bmp_bytes():
    row_size = (SIZE * 3 + 3) // 4 * 4
    rows = []
    for y in range(SIZE - 1, -1, -1):  # BMP rows run bottom-up
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(pixels), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(pixels),
                              2835, 2835, 0, 0)
    return file_header + info_header + pixels


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "grid.bmp")
    with open(path, "wb") as out:
        out.write(bmp_bytes())


if __name__ == "__main__":
    main()
