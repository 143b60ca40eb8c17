#!/usr/bin/env python3
"""Writes the seed workbooks of the Excel 2007 workbook fuzz target into a folder: a workbook
of two sheets (shared and inline strings, numbers, booleans, a date of the built-in format and
one of a custom format, a gap in a row, a cell without a reference) stored without compression
so that the fuzzer changes the XML itself, the same workbook deflated, and an empty sheet.
Usage: tools/make-xlsx-seeds.py FOLDER"""
import os
import sys
import zipfile

NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
REL_NS = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
PKG_RELS = 'xmlns="http://schemas.openxmlformats.org/package/2006/relationships"'
REL_TYPE = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'

SHEETS = [
    ('Data', '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>'
             '<row r="2"><c r="A2" t="inlineStr"><is><t>b, c</t></is></c><c r="B2"><v>2.5</v></c>'
             '<c r="C2" s="1"><v>45290</v></c></row>'
             '<row r="3"><c r="A3" t="b"><v>1</v></c><c r="C3" s="2"><v>45290.75</v></c></row>'
             '<row><c t="str"><v>x&amp;y</v></c><c><v>-1E3</v></c></row>'),
    ('Empty', ''),
]
SHARED = ['Name', 'Qty', 'When']


def parts(sheets):
    out = [('[Content_Types].xml', '<?xml version="1.0"?><Types '
            'xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="xml" ContentType="application/xml"/></Types>'),
           ('_rels/.rels', f'<?xml version="1.0"?><Relationships {PKG_RELS}><Relationship Id="rId1" '
            f'Type="{REL_TYPE}officeDocument" Target="xl/workbook.xml"/></Relationships>')]
    book = f'<?xml version="1.0"?><workbook {NS} {REL_NS}><sheets>'
    rels = f'<?xml version="1.0"?><Relationships {PKG_RELS}>'
    for i, (name, rows) in enumerate(sheets, 1):
        book += f'<sheet name="{name}" sheetId="{i}" r:id="rId{i}"/>'
        rels += f'<Relationship Id="rId{i}" Type="{REL_TYPE}worksheet" Target="worksheets/sheet{i}.xml"/>'
        out.append((f'xl/worksheets/sheet{i}.xml',
                    f'<?xml version="1.0"?><worksheet {NS}><sheetData>{rows}</sheetData></worksheet>'))
    n = len(sheets) + 1
    rels += f'<Relationship Id="rId{n}" Type="{REL_TYPE}sharedStrings" Target="sharedStrings.xml"/>'
    rels += f'<Relationship Id="rId{n}s" Type="{REL_TYPE}styles" Target="styles.xml"/></Relationships>'
    out.append(('xl/workbook.xml', book + '</sheets></workbook>'))
    out.append(('xl/_rels/workbook.xml.rels', rels))
    out.append(('xl/sharedStrings.xml', f'<?xml version="1.0"?><sst {NS}>' +
                ''.join(f'<si><t>{s}</t></si>' for s in SHARED) + '</sst>'))
    out.append(('xl/styles.xml', f'<?xml version="1.0"?><styleSheet {NS}><numFmts count="1"><numFmt numFmtId="164" '
                'formatCode="yyyy\\-mm\\-dd hh:mm"/></numFmts><cellXfs count="3"><xf numFmtId="0"/>'
                '<xf numFmtId="14"/><xf numFmtId="164"/></cellXfs></styleSheet>'))
    return out


def write(path, sheets, compression):
    with zipfile.ZipFile(path, 'w', compression) as z:
        for name, text in parts(sheets):
            z.writestr(zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0)), text.encode('utf-8'), compression)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, 'stored.xlsx'), SHEETS, zipfile.ZIP_STORED)
    write(os.path.join(folder, 'deflated.xlsx'), SHEETS, zipfile.ZIP_DEFLATED)
    write(os.path.join(folder, 'empty-sheet.xlsx'), SHEETS[1:], zipfile.ZIP_STORED)


if __name__ == '__main__':
    main()
