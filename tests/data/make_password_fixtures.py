#!/usr/bin/env python3
"""Writes the options record with a stored start password, straight from the
record table and with Python's own PBKDF2, independently of the program's
writer and hash. Run it again only when the layout or the stored form
changes; the fixture is committed."""
import base64
import hashlib
import struct

PASSWORD = "Geheim7"
SALT = bytes([0x5A, 0x01, 0xC3, 0x7E, 0x00, 0xFF, 0x42, 0x99])
ROUNDS = 60000

def kurztext(buf, offset, n, text, filler=b"x"):
    data = text.encode("cp1252")
    assert len(data) <= n
    buf[offset] = len(data)
    buf[offset + 1:offset + 1 + len(data)] = data
    # Bytes behind a text's length are undefined; fill them so a test sees
    # whether a writer keeps or clears them.
    buf[offset + 1 + len(data):offset + 1 + n] = filler * (n - len(data))

def b64(raw):
    return base64.b64encode(raw).decode("ascii").rstrip("=")

key = hashlib.pbkdf2_hmac("sha256", PASSWORD.encode("utf-8"), SALT, ROUNDS, 24)
stored = "$1$" + b64(SALT) + "$" + b64(key)
assert len(stored) == 47

o = bytearray(1076)
kurztext(o, 8, 40, "Haus Linde")                # Objekt_gespeichert
struct.pack_into("<i", o, 136, 22)              # Zeilenhoehe
struct.pack_into("<i", o, 140, 2)               # Diagrammart
struct.pack_into("<i", o, 204, 1)               # Eigene_Farben (watcher)
kurztext(o, 215, 4, "€")                        # Waehrungstext
struct.pack_into("<i", o, 240, 1)               # Datenbild_aus
struct.pack_into("<i", o, 508, 19)              # Mehrwertsteuer
struct.pack_into("<i", o, 648, 1)               # Melodie (watcher)
kurztext(o, 802, 50, stored)                    # Passworttext
kurztext(o, 853, 50, "Name")                    # Terminspalte_1
o[1006:1060] = bytes((i * 5 + 1) & 0xFF for i in range(54))  # reserved
open("password_options.opt", "wb").write(o)
