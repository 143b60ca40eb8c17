#!/usr/bin/env python3
"""Writes table/TablePresetData.inc: the grid-design presets, the template presets that set
counts, and the default sizes of every table kind, as constexpr arrays.

Usage: gen-table-presets.py TEXT > table/TablePresetData.inc

TEXT is the markdown text of the presets: the design table (header "| design | row
headings |"), the template table (header "| kinds | preset |", first occurrence), the
business-chart table (the second "| kinds | preset |" table, with the paragraph before it
defining L), the size table (header "| kinds | width x height |") and the paragraph of mock-up
sizes (starting "Mock-up sizes"). Every number in the output comes from that text; review the
diff."""
import re
import sys
import textwrap


def kinds(text):
    """'37..86, 91..110, 261' -> [(37, 86), (91, 110), (261, 261)]"""
    out = []
    for part in re.split(r",\s*|\s+and\s+", text.strip()):
        part = part.strip()
        if not part:
            continue
        m = re.fullmatch(r"(\d+)\.\.(\d+)", part)
        if m:
            out.append((int(m.group(1)), int(m.group(2))))
        elif re.fullmatch(r"\d+", part):
            out.append((int(part), int(part)))
        else:
            raise ValueError("not a kind list: %r" % text)
    return out


def table_rows(lines, header):
    start = next(i for i, l in enumerate(lines) if l.startswith(header))
    rows = []
    for l in lines[start + 2:]:
        if not l.startswith("|"):
            break
        rows.append([c.strip() for c in l.strip().strip("|").split("|")])
    return rows


def flag(v):
    return -1 if v in ("-", "") else int(v)


def designs(lines):
    rows = table_rows(lines, "| design | row headings |")
    by_first = {}
    out = []
    for r in rows:
        ds = kinds(r[0])
        further = r[14] if len(r) > 14 else ""
        if r[1].startswith("as "):
            base = by_first[int(r[1][3:])]
            cells = list(base["cells"])
            inherited = base["further"]
        else:
            cells = [flag(v) for v in r[1:14]]
            inherited = ""
        m = re.match(r"as (\d+)(?:\.\.\d+)?;\s*(.*)", further)
        if m:
            inherited = by_first[int(m.group(1))]["further"]
            further = m.group(2)
        text = inherited + "; " + further
        p = {
            "stripe2": -1, "rowHeading": -1, "stripeGradients": -1, "totalRow": -1, "doubleBorder": -1,
            "noTitle": 0, "noColumnHeadings": 0, "sizeRules0": 0, "noFill": 0, "keepGradientMode": 0,
            "rows": 0, "columns": 0, "columns26": 0,
        }
        for m in re.finditer(r"stripe 2 (0x[0-9A-F]+)", text):
            p["stripe2"] = int(m.group(1), 16)
        m = re.search(r"row heading colour (0x[0-9A-F]+)", text)
        if m:
            p["rowHeading"] = int(m.group(1), 16)
        if "both stripe gradients 0" in text:
            p["stripeGradients"] = 0
        if "total row 0" in text:
            p["totalRow"] = 0
        if "double border 1" in text:
            p["doubleBorder"] = 1
        p["noTitle"] = int("no title" in text)
        p["noColumnHeadings"] = int("no column headings" in text)
        p["sizeRules0"] = int("both size rules 0" in text)
        p["noFill"] = int("`m_bNoFill` 1" in text)
        p["keepGradientMode"] = int("`m_nGradientMode` unchanged" in text)
        m = re.search(r"(\d+) rows?, (\d+) columns?", further)
        if m:
            p["rows"], p["columns"] = int(m.group(1)), int(m.group(2))
        m = re.search(r"\(26: (\d+) columns\)", further)
        if m:
            p["columns26"] = int(m.group(1))
        entry = {"cells": cells, "further": text}
        for d in ds:
            by_first[d[0]] = entry
            out.append((d, cells, p))
    return out


def count_clauses(text):
    """'3 rows for 476, 516; 3 rows and 2 columns for 477' -> [(rows, columns, clip, kinds)]"""
    out = []
    for clause in text.split(";"):
        m = re.match(r"\s*(.*?) for ([\d., ]+(?:and [\d.]+)?)\s*$", clause)
        if not m:
            continue
        what, ks = m.group(1), m.group(2)
        square = re.search(r"(\d+) x (\d+)$", what)
        if square:
            out.append((int(square.group(1)), int(square.group(2)), -1, kinds(ks)))
            continue
        # A bare number continues a list of column counts.
        if re.fullmatch(r"\d+", what.strip()):
            out.append((0, int(what), -1, kinds(ks)))
            continue
        r = re.search(r"(\d+) rows?", what)
        c = re.search(r"(\d+) columns?", what)
        cl = re.search(r"`m_nClipFirst` (\d+)", what)
        if not (r or c or cl):
            continue
        out.append((int(r.group(1)) if r else 0, int(c.group(1)) if c else 0, int(cl.group(1)) if cl else -1, kinds(ks)))
    return out


def templates(lines):
    rows = table_rows(lines, "| kinds | preset |")
    out = []
    for r in rows:
        preset = r[1]
        if preset.startswith("see "):
            continue
        ks = kinds(r[0])
        base = "None"
        if preset.startswith("kind only") or preset.startswith("only counts"):
            base = "KindOnly"
        elif preset.startswith("D with `m_clrLine` 0 "):
            base = "DiagramBlackLine"
        elif preset.startswith("D with `m_clrFill` 0x5BD9D2"):
            base = "DiagramTeal"
        elif preset.startswith("D, 3 rows"):
            base = "DiagramThreeRows"
        elif preset.startswith("D"):
            base = "Diagram"
        elif preset.startswith("T and F"):
            base = "TemplateF"
        elif preset.startswith("`m_clrLine` 0, `m_clrFill` 0xFFFFFF"):
            base = "FormTable"
        elif preset.startswith("`m_clrLine` 0x808080"):
            base = "Plain"
        font = re.search(r"cell font size (\d+)", preset)
        # The head's counts hold for the whole range unless it names kinds of its own.
        head = preset.split(";")[0] if " for " not in preset.split(";")[0] else ""
        rows_all = re.search(r"(\d+) rows?", head) if base not in ("DiagramThreeRows",) else None
        cols_all = re.search(r"(\d+) columns?", head)
        headcol = re.search(r"column heading colour (0x[0-9A-F]+)", head)
        out.append({
            "kinds": ks, "base": base, "font": int(font.group(1)) if font else 0,
            "rows": int(rows_all.group(1)) if rows_all else 0, "columns": int(cols_all.group(1)) if cols_all else 0,
            "colHeading": int(headcol.group(1), 16) if headcol else -1,
            "counts": count_clauses(";".join(preset.split(";")[1:]) if ";" in preset else "") + count_clauses(preset),
            "raw": preset,
        })
    return out


# Fields of a chart preset, in the order of ChartPreset::values; "both ..." phrases set two.
CHART_FIELDS = [
    "sizeRules", "noTitle", "doubleBorder", "lineWidth", "stripe1", "stripe2", "horzLines", "vertLines",
    "backgroundMode", "horzStyle", "vertStyle", "headingLine", "headingColumnLine", "clrLine", "clrFill",
    "rows", "columns", "colHeading", "rowHeading", "rowHeadings", "noColumnHeadings", "fillColHeading",
    "fillRowHeading", "stripes", "border", "gradientFill", "gradientMode", "templateStyle", "rowStripeGradient",
    "fillType",
]

NUM = r"(0x[0-9A-F]+|\d+)"

# phrase -> fields it sets to the phrase's number
CHART_PHRASES = [
    (r"both size rules " + NUM, ["sizeRules"]),
    (r"double border " + NUM, ["doubleBorder"]),
    (r"line width " + NUM, ["lineWidth"]),
    (r"stripes (0x[0-9A-F]+) and (0x[0-9A-F]+)", ["stripe1", "stripe2"]),
    (r"horizontal and vertical lines " + NUM, ["horzLines", "vertLines"]),
    (r"horizontal lines " + NUM, ["horzLines"]),
    (r"vertical lines " + NUM, ["vertLines"]),
    (r"background mode " + NUM, ["backgroundMode"]),
    (r"both line styles " + NUM, ["horzStyle", "vertStyle"]),
    (r"heading line and heading column line " + NUM, ["headingLine", "headingColumnLine"]),
    (r"heading column line " + NUM, ["headingColumnLine"]),
    (r"heading line " + NUM, ["headingLine"]),
    (r"`m_clrLine` " + NUM, ["clrLine"]),
    (r"`m_clrFill` " + NUM, ["clrFill"]),
    (r"(\d+) rows?", ["rows"]),
    (r"(\d+) columns?", ["columns"]),
    (r"both heading colours " + NUM, ["colHeading", "rowHeading"]),
    (r"column heading colour " + NUM, ["colHeading"]),
    (r"row heading colour " + NUM, ["rowHeading"]),
    (r"row headings " + NUM, ["rowHeadings"]),
    (r"`m_bNoColumnHeadings` " + NUM, ["noColumnHeadings"]),
    (r"both heading fills " + NUM, ["fillColHeading", "fillRowHeading"]),
    (r"fill column heading " + NUM, ["fillColHeading"]),
    (r"fill row heading " + NUM, ["fillRowHeading"]),
    (r"stripes " + NUM, ["stripes"]),
    (r"border " + NUM, ["border"]),
    (r"gradient fill " + NUM, ["gradientFill"]),
    (r"`m_nGradientMode` " + NUM, ["gradientMode"]),
    (r"`m_nTemplateStyle` " + NUM, ["templateStyle"]),
    (r"row stripe gradient " + NUM, ["rowStripeGradient"]),
    (r"base fill type (\d+)(?: \(linear gradient\))?", ["fillType"]),
]


def chart_clauses(text, bases):
    """'L; 6 rows, 2 columns; row headings 1' -> {field: value}"""
    out = {}
    text = text.replace("no title", "noTitle 1")
    # Colour pairs and joined phrases stay whole; every other "and" separates two clauses.
    text = re.sub(r"(0x[0-9A-F]+) and (0x[0-9A-F]+)", r"\1 & \2", text)
    text = text.replace("horizontal and vertical", "horizontal & vertical").replace(
        "heading line and heading", "heading line & heading")
    for clause in re.split(r";|,| and ", text):
        clause = clause.strip().rstrip(".").replace(" & ", " and ")
        if not clause:
            continue
        if clause in bases:
            out.update(bases[clause])
            continue
        if clause == "noTitle 1":
            out["noTitle"] = 1
            continue
        for pattern, fields in CHART_PHRASES:
            m = re.fullmatch(pattern, clause)
            if m:
                values = [int(g, 0) for g in m.groups()]
                for i, f in enumerate(fields):
                    out[f] = values[min(i, len(values) - 1)]
                break
        else:
            raise ValueError("not a preset clause: %r" % clause)
    return out


def charts(text, lines):
    """The business-chart presets, then the chart shapes with gradients, as (kinds, fields)."""
    starts = [i for i, l in enumerate(lines) if l.startswith("| kinds | preset |")]
    para = next(l for l in lines if l.startswith("Business charts (753..920). L means:"))
    base_t = next(l for l in lines if l.startswith("- Template base T:"))
    bases = {}
    bases["L"] = chart_clauses(para.split("L means:", 1)[1], bases)
    t_text = base_t.split(":", 1)[1].split("(the fill")[0]
    t_text = t_text.replace("1 row, 1 column", "1 row, 1 column")
    bases["T"] = chart_clauses(t_text, bases)
    m = re.search(r"F stands for (`m_clrFill` 0x[0-9A-F]+)", base_t)
    bases["F"] = chart_clauses(m.group(1), bases)
    resolved = {}
    out = []
    for l in lines[starts[1] + 2:]:
        if not l.startswith("|"):
            break
        cells = [c.strip() for c in l.strip().strip("|").split("|")]
        ks, preset = kinds(cells[0]), cells[1]
        if preset == "kind only":
            continue
        fields = {}
        m = re.match(r"as (\d+)(?: (without the fill and heading colours|but|with|plus))?\s*(.*)$", preset)
        if m:
            fields = dict(resolved[int(m.group(1))])
            if m.group(2) and m.group(2).startswith("without"):
                for f in ("clrFill", "colHeading", "rowHeading"):
                    fields.pop(f, None)
            rest = m.group(3)
        else:
            m = re.match(r"([LT]) with (.*)$", preset)
            if m:
                fields = dict(bases[m.group(1)])
                rest = m.group(2)
            else:
                rest = preset
        fields.update(chart_clauses(rest, bases))
        for a, b in ks:
            for k in range(a, b + 1):
                resolved[k] = fields
            out.append(((a, b), fields))
    # The chart shapes whose preset adds a gradient to "T and F".
    row = next(l for l in lines if l.startswith("| 924..980 |"))
    for m in re.finditer(r"for (\d+)\.\.(\d+) (also .*?|the same with \d+ rows?)(?:;|\s*\|)", row):
        what = m.group(3)
        if what.startswith("also "):
            gradient = chart_clauses("T; F; " + what[5:], bases)
            fields = gradient
        else:
            fields = dict(gradient)
            fields.update(chart_clauses(what[len("the same with "):], bases))
        out.append(((int(m.group(1)), int(m.group(2))), fields))
    return out


def sizes(lines, text):
    rows = table_rows(lines, "| kinds | width x height |")
    out = []   # (first, last, w, h), most specific first within a range
    for r in rows:
        if "one size per kind" in r[1] or "`m_n" in r[1]:
            continue
        spec = r[1]
        default = None
        m = re.match(r"(\d+) x (\d+)(?:,? except:|;|$)", spec)
        rest = spec
        if m and not re.match(r"\d+ x \d+ for", spec):
            default = (int(m.group(1)), int(m.group(2)))
            rest = spec[m.end():]
        for clause in rest.split(";"):
            c = re.match(r"\s*(\d+) x (\d+) for (.*?)\s*$", clause)
            if not c:
                continue
            who = c.group(3)
            if who == "the others":
                default = (int(c.group(1)), int(c.group(2)))
                continue
            for a, b in kinds(who):
                out.append((a, b, int(c.group(1)), int(c.group(2))))
        if default and ", grid area" not in spec:
            for a, b in kinds(r[0]):
                out.append((a, b, default[0], default[1]))
    para = next(l for l in text.splitlines() if l.startswith("Mock-up sizes"))
    body = para.split(":", 1)[1]
    for entry in body.strip().rstrip(".").split(";"):
        m = re.match(r"\s*(.*?) (\d+) x (\d+)\s*$", entry)
        for a, b in kinds(m.group(1)):
            out.append((a, b, int(m.group(2)), int(m.group(3))))
    return out


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    lines = text.splitlines()
    print("// Generated by tools/gen-table-presets.py: do not edit by hand.")
    print("// clang-format off")
    print()
    print("// Grid designs: row headings, fill column heading, fill row heading, horizontal lines,")
    print("// vertical lines, stripes, horizontal style, vertical style, heading line, heading column")
    print("// line, border, background mode, gradient fill (-1 unchanged); then stripe 2, row heading")
    print("// colour, both stripe gradients, total row, double border (-1 unchanged), no title, no")
    print("// column headings, both size rules 0, no fill, gradient mode kept, rows, columns, columns")
    print("// of design 26 (0 unchanged).")
    print("static constexpr DesignPreset kDesignPresets[] = {")
    for (a, b), cells, p in designs(lines):
        vals = ", ".join(str(v) for v in cells)
        print("    {%d, %d, {%s}, %s, %s, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d}," % (
            a, b, vals,
            "0x%06X" % p["stripe2"] if p["stripe2"] >= 0 else "-1",
            "0x%06X" % p["rowHeading"] if p["rowHeading"] >= 0 else "-1",
            p["stripeGradients"], p["totalRow"], p["doubleBorder"], p["noTitle"], p["noColumnHeadings"],
            p["sizeRules0"], p["noFill"], p["keepGradientMode"], p["rows"], p["columns"], p["columns26"]))
    print("};")
    print()
    print("// Templates: kinds, base, cell font size, rows, columns, column heading colour (0 or -1")
    print("// unchanged).")
    print("static constexpr TemplatePreset kTemplatePresets[] = {")
    counts = []
    for t in templates(lines):
        for a, b in t["kinds"]:
            print("    {%d, %d, TemplateBase::%s, %d, %d, %d, %s}," % (
                a, b, t["base"], t["font"], t["rows"], t["columns"],
                "0x%06X" % t["colHeading"] if t["colHeading"] >= 0 else "-1"))
        for r, c, cl, ks in t["counts"]:
            for a, b in ks:
                counts.append((a, b, r, c, cl))
    print("};")
    print()
    print("// Counts of single template kinds: kinds, rows, columns (0 unchanged), first compartment")
    print("// end (-1 unchanged).")
    print("static constexpr TemplateCounts kTemplateCounts[] = {")
    seen = set()
    for a, b, r, c, cl in counts:
        if (a, b, r, c, cl) in seen:
            continue
        seen.add((a, b, r, c, cl))
        print("    {%d, %d, %d, %d, %d}," % (a, b, r, c, cl))
    print("};")
    print()
    print("// Business charts and chart shapes: kinds, then the fields of ChartPreset::values in")
    for l in textwrap.wrap("order (-1 unchanged): " + ", ".join(CHART_FIELDS) + ".", 92):
        print("// " + l)
    print("static constexpr ChartPreset kChartPresets[] = {")
    for (a, b), fields in charts(text, lines):
        vals = []
        for f in CHART_FIELDS:
            v = fields.get(f, -1)
            vals.append("0x%06X" % v if v > 255 else str(v))
        print("    {%d, %d, {%s}}," % (a, b, ", ".join(vals)))
    print("};")
    print()
    print("// Default sizes: kinds, width, height; the first row that holds a kind gives its size.")
    print("static constexpr KindSize kKindSizes[] = {")
    for a, b, w, h in sizes(lines, text):
        print("    {%d, %d, %d, %d}," % (a, b, w, h))
    print("};")


if __name__ == "__main__":
    main()
