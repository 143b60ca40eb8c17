#!/usr/bin/env python3
"""Writes the small Excel 97-2003 workbook the table-data tests read
(tests/platform/data/small.xls): a compound file holding one "Workbook" stream of BIFF8
records, one sheet "Data" with a header row (Name, Qty, When), texts, numbers and a date.
Usage: tools/gen-test-workbook.py OUT.xls"""
import struct
import sys

END_OF_CHAIN, FREE_SECTOR, FAT_SECTOR, NO_STREAM = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFF


def record(kind, data=b''):
    return struct.pack('<HH', kind, len(data)) + data


def short_text(s):  # one-byte count, 8-bit characters
    return struct.pack('<BB', len(s), 0) + s.encode('latin-1')


def text(s):  # two-byte count, 8-bit characters
    return struct.pack('<HB', len(s), 0) + s.encode('latin-1')


def bof(kind):
    return record(0x0809, struct.pack('<HHHHII', 0x0600, kind, 0x0DBB, 0x07CC, 0, 6))


def xf(number_format, style=False):
    return record(0x00E0, struct.pack('<HHHBBBBIIH', 0, number_format, 0xFFF5 if style else 0x0001,
                                      0x20, 0, 0, 0, 0, 0, 0x20C0))


def workbook_stream():
    shared = ['Name', 'Qty', 'When', 'Ann', 'Bo']
    globals_ = bof(5) + record(0x0042, struct.pack('<H', 1200))
    globals_ += record(0x0031, struct.pack('<HHHHHBBBB', 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + short_text('Arial'))
    globals_ += b''.join(xf(0, True) for _ in range(15))
    globals_ += xf(0) + xf(14)  # 15 general, 16 the built-in date format
    sst = record(0x00FC, struct.pack('<II', len(shared), len(shared)) + b''.join(text(s) for s in shared))
    eof = record(0x000A)
    sheet_name = 'Data'
    sheet_offset = len(globals_) + 4 + 6 + 2 + len(sheet_name) + len(sst) + len(eof)
    globals_ += record(0x0085, struct.pack('<IBB', sheet_offset, 0, 0) + short_text(sheet_name)) + sst + eof
    assert len(globals_) == sheet_offset

    def label(r, c, i):
        return record(0x00FD, struct.pack('<HHHI', r, c, 15, i))

    def number(r, c, v, style=15):
        return record(0x0203, struct.pack('<HHHd', r, c, style, v))

    sheet = bof(0x10) + record(0x0200, struct.pack('<IIHHH', 0, 3, 0, 3, 0))
    sheet += label(0, 0, 0) + label(0, 1, 1) + label(0, 2, 2)
    sheet += label(1, 0, 3) + number(1, 1, 12.0) + number(1, 2, 43831.0, 16)
    sheet += label(2, 0, 4) + number(2, 1, 2.5) + eof
    # At least 4,096 bytes, so the stream lives in ordinary sectors rather than the mini stream.
    stream = globals_ + sheet
    return stream + b'\0' * (max(4608, (len(stream) + 511) // 512 * 512) - len(stream))


def directory_entry(name, kind, child, start, size):
    encoded = name.encode('utf-16-le') + b'\0\0'
    return (encoded.ljust(64, b'\0') + struct.pack('<HBB', len(encoded), kind, 1) +
            struct.pack('<III', NO_STREAM, NO_STREAM, child) + b'\0' * 20 + b'\0' * 16 +
            struct.pack('<III', start, size, 0))


def compound_file(stream):
    sectors = len(stream) // 512
    fat = [FAT_SECTOR, END_OF_CHAIN] + [3 + i for i in range(sectors - 1)] + [END_OF_CHAIN]
    fat += [FREE_SECTOR] * (128 - len(fat))
    header = bytes.fromhex('D0CF11E0A1B11AE1') + b'\0' * 16 + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6)
    header += b'\0' * 6 + struct.pack('<IIIIIIIII', 0, 1, 1, 0, 4096, END_OF_CHAIN, 0, END_OF_CHAIN, 0)
    header += struct.pack('<I', 0) + struct.pack('<I', FREE_SECTOR) * 108
    directory = directory_entry('Root Entry', 5, 1, END_OF_CHAIN, 0) + directory_entry('Workbook', 2, NO_STREAM, 2, len(stream))
    return header + struct.pack('<128I', *fat) + directory.ljust(512, b'\0') + stream


if __name__ == '__main__':
    with open(sys.argv[1], 'wb') as out:
        out.write(compound_file(workbook_stream()))
