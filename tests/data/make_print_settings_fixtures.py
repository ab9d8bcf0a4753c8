#!/usr/bin/env python3
"""Writes the byte fixture of the print settings file "Drucker.drk" straight
from the record table, independently of the program's own writer. Run it
again only when the layout changes; the fixture is committed."""
import struct

# Eleven entries of 52 bytes at 52 * k: size +0, line width +4, left margin
# +8, rows per page +12, line spacing +16 (int32), font name +20 (length
# byte and 30 characters), alignment byte +51; reserved 572 to 679. A first
# start leaves zeros behind each name and in the reserved bytes.
defaults = [  # (size, line width, left margin, rows, spacing) of entries 0 to 10
    (8, 2, 0, 50, 0),   # energy calculation
    (8, 2, 0, 60, 2),   # energy book listing
    (8, 2, 0, 55, 2),   # energy yearly totals
    (8, 1, 0, 53, 0),   # appointment list
    (9, 1, 0, 60, 0),   # evaluation, current flat
    (10, 1, 0, 60, 10), # single booking
    (9, 2, 0, 60, 2),   # evaluation, all flats
    (7, 1, 0, 34, 2),   # unused
    (7, 1, 0, 60, 1),   # self-configured, all flats
    (8, 1, 0, 50, 0),   # self-configured energy
    (8, 1, 0, 44, 1),   # self-configured, current flat
]
font = "Microsoft Sans Serif".encode("cp1252")
d = bytearray(680)
for k, values in enumerate(defaults):
    base = 52 * k
    struct.pack_into("<5i", d, base, *values)
    d[base + 20] = len(font)
    d[base + 21:base + 21 + len(font)] = font
open("default_printer.drk", "wb").write(d)
