#!/usr/bin/env python3
"""Writes the small binary seeds (PNG, WAV, a hand-made TrueType font, stored encodings) into fuzz/corpus.

Run it again after changing it; the outputs are committed so the fuzz runs need no Python.
"""
import base64
import os
import struct
import zlib

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


# PNG ------------------------------------------------------------------------------------------------------------

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, bit_depth, colour_type, rows, interlace=0, extra=b""):
    """rows: the filtered scanlines (filter byte first), already in the order the interlace method wants."""
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra +
            png_chunk(b"IDAT", zlib.compress(b"".join(rows))) + png_chunk(b"IEND", b""))


def png_seeds():
    write("png_fuzz", "rgba_2x2.png", png(2, 2, 8, 6, [b"\x00" + bytes([255, 0, 0, 255, 0, 255, 0, 128]),
                                                       b"\x02" + bytes([0, 0, 255, 255, 255, 255, 255, 0])]))
    write("png_fuzz", "gray_1bit_3x3.png", png(3, 3, 1, 0, [b"\x00\xa0", b"\x01\x40", b"\x03\xe0"]))
    palette = png_chunk(b"PLTE", bytes([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255])) + png_chunk(b"tRNS", b"\x00\x80")
    write("png_fuzz", "palette_4x1.png", png(4, 1, 2, 3, [b"\x04\x1b"], extra=palette))
    write("png_fuzz", "rgb16_1x2.png", png(1, 2, 16, 2, [b"\x00" + bytes(range(6)), b"\x03" + bytes(range(6, 12))]))
    write("png_fuzz", "gray_alpha_2x1.png", png(2, 1, 8, 4, [b"\x01" + bytes([10, 255, 200, 64])]))
    # Adam7 3x3 RGB: pass 1 holds (0,0), pass 4 (2,0), pass 5 row 2 at x 0 and 2, pass 6 x 1 of rows 0 and 2,
    # pass 7 all of row 1; each pass's rows are filtered on their own.
    rgb = lambda v: bytes([v, 255 - v, v // 2])
    passes = [b"\x00" + rgb(10), b"\x00" + rgb(20), b"\x00" + rgb(30) + rgb(40), b"\x00" + rgb(50), b"\x00" + rgb(60),
              b"\x01" + rgb(70) + rgb(80) + rgb(90)]
    write("png_fuzz", "adam7_3x3.png", png(3, 3, 8, 2, passes, interlace=1))


# WAV ------------------------------------------------------------------------------------------------------------

def riff(chunks):
    body = b"WAVE" + b"".join(kind + struct.pack("<I", len(data)) + data + (b"\x00" if len(data) % 2 else b"")
                              for kind, data in chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wav(tag, channels, rate, bits, frames, extra=b"", fact=None):
    block = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits) + extra
    chunks = [(b"fmt ", fmt)] + ([(b"fact", struct.pack("<I", fact))] if fact is not None else []) + [(b"data", frames)]
    return riff(chunks)


def wav_seeds():
    write("wav_fuzz", "pcm8_mono.wav", wav(1, 1, 8000, 8, bytes([128, 160, 200, 255, 200, 160, 128, 96, 56, 0])))
    write("wav_fuzz", "pcm16_stereo.wav", wav(1, 2, 22050, 16, struct.pack("<8h", 0, 0, 8000, -8000, 16000,
                                                                           -16000, 32767, -32768)))
    write("wav_fuzz", "float32_mono.wav", wav(3, 1, 44100, 32, struct.pack("<4f", 0.0, 0.5, -0.5, 1.0)))
    write("wav_fuzz", "alaw_mono.wav", wav(6, 1, 8000, 8, bytes([0xD5, 0x55, 0x2A, 0xAA]), extra=b"\x00\x00",
                                           fact=4))
    write("wav_fuzz", "mulaw_mono.wav", wav(7, 1, 8000, 8, bytes([0xFF, 0x7F, 0x80, 0x00]), extra=b"\x00\x00",
                                            fact=4))
    # IMA ADPCM, one block of nine samples: a four-byte header (first sample, step index) and four bytes of nibbles.
    ima_fmt = struct.pack("<HHIIHHHH", 0x11, 1, 8000, 4000, 8, 4, 2, 9)
    write("wav_fuzz", "ima_adpcm_mono.wav", riff([(b"fmt ", ima_fmt), (b"fact", struct.pack("<I", 9)),
                                                  (b"data", struct.pack("<hBB", 0, 10, 0) + bytes([0x17, 0x71,
                                                                                                   0x9f, 0xf9]))]))
    pcm_guid = struct.pack("<IHH", 1, 0x0000, 0x0010) + bytes([0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71])
    extensible = struct.pack("<HHI", 22, 16, 0x3) + pcm_guid
    write("wav_fuzz", "extensible_stereo.wav", wav(0xFFFE, 2, 16000, 16, struct.pack("<4h", 100, -100, 200, -200),
                                                   extra=extensible))


# TrueType -------------------------------------------------------------------------------------------------------

def checksum(data):
    data += b"\x00" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def simple_glyph(points):
    """One closed contour of on-curve points given as absolute (x, y)."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = struct.pack(">hhhhh", 1, min(xs), min(ys), max(xs), max(ys)) + struct.pack(">HH", len(points) - 1, 0)
    out += bytes([0x01] * len(points))
    previous = (0, 0)
    deltas_x, deltas_y = b"", b""
    for x, y in points:
        deltas_x += struct.pack(">h", x - previous[0])
        deltas_y += struct.pack(">h", y - previous[1])
        previous = (x, y)
    out += deltas_x + deltas_y
    return out + b"\x00" * (len(out) % 2)


def cmap_format4(mapping):
    codes = sorted(mapping) + [0xFFFF]
    seg = len(codes)
    search = 2 ** (seg.bit_length() - 1) * 2
    ends = b"".join(struct.pack(">H", c) for c in codes)
    starts = ends
    deltas = b"".join(struct.pack(">H", (mapping.get(c, 0) - c) % 65536 if c != 0xFFFF else 1) for c in codes)
    ranges = b"\x00\x00" * seg
    body = (struct.pack(">HHH", seg * 2, search, (search // 2).bit_length() - 1) + struct.pack(">H", seg * 2 - search) +
            ends + b"\x00\x00" + starts + deltas + ranges)
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def font_seed():
    glyphs = [b"", simple_glyph([(50, 0), (300, 700), (550, 0)]),
              simple_glyph([(100, 0), (100, 600), (500, 600), (500, 0)])]
    glyf, loca = b"", b""
    for g in glyphs:
        loca += struct.pack(">H", len(glyf) // 2)
        glyf += g
    loca += struct.pack(">H", len(glyf) // 2)
    count = len(glyphs)
    tables = {
        b"cmap": cmap_format4({0x30: 2, 0x41: 1, 0x4E2D: 2}),
        b"glyf": glyf,
        b"head": struct.pack(">IIIIHHQQhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, 1000, 0, 0,
                             0, 0, 550, 700, 0, 8, 2, 0, 0),
        b"hhea": struct.pack(">IhhhHhhhhhh8xhH", 0x00010000, 800, -200, 0, 600, 50, 50, 550, 1, 0, 0, 0, count),
        b"hmtx": struct.pack(">HhHhHh", 500, 0, 600, 50, 600, 100),
        b"loca": loca,
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, count, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b"name": struct.pack(">HHHHHHHHH", 0, 1, 18, 3, 1, 0x409, 1, 8, 0) + "Fuzz".encode("utf-16-be"),
        b"post": struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0),
    }
    tags = sorted(tables)
    entry_power = 2 ** (len(tags).bit_length() - 1)
    header = struct.pack(">IHHHH", 0x00010000, len(tags), entry_power * 16, entry_power.bit_length() - 1,
                         len(tags) * 16 - entry_power * 16)
    offset = len(header) + 16 * len(tags)
    directory, body = b"", b""
    for tag in tags:
        data = tables[tag]
        directory += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\x00" * (-len(data) % 4)
    font = bytearray(header + directory + body)
    head_at = offset + body.index(tables[b"head"])
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    write("font_fuzz", "tiny.ttf", bytes(font))


# Stored encodings -------------------------------------------------------------------------------------------------

def encoding_seeds():
    floats = lambda values: bytes([0]) + b"".join(struct.pack("<f", v) for v in values)
    flags = [True, False, True, True, False, False, False, False, True]
    bits = bytearray((len(flags) + 7) // 8)
    for i, f in enumerate(flags):
        bits[i // 8] |= f << (i % 8)
    write("stored_encoding_fuzz", "vector3.txt", base64.b64encode(floats([1.0, 2.0, 3.0])).decode())
    write("stored_encoding_fuzz", "rotation.txt", base64.b64encode(floats([0.0, 0.7071, 0.0, 0.7071])).decode())
    write("stored_encoding_fuzz", "flags.txt", base64.b64encode(bytes([2]) + struct.pack("<I", len(flags)) +
                                                                bytes(bits)).decode())
    write("stored_encoding_fuzz", "flag.txt", "1")


png_seeds()
wav_seeds()
font_seed()
encoding_seeds()
