#!/usr/bin/env python3
# Writes tests/formats/data/ezdxf-r12.dxf and ezdxf-r2000.dxf once with ezdxf (Debian package
# python3-ezdxf):  python3 tools/make-dxf-fixtures.py tests/formats/data
# The Inkscape files beside them come from Inkscape 1.2 (dxf_outlines.py and dxf12_outlines.py
# on tools/dxf-fixture.svg). The tests read the committed files; ezdxf is not needed to test.

import sys
import ezdxf

def common(doc, with_new):
    msp = doc.modelspace()
    doc.layers.add("Walls", color=3)
    doc.layers.add("Doors", color=1, linetype="DASHED")
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Walls"})
    msp.add_line((100, 0), (100, 60), dxfattribs={"layer": "Walls"})
    msp.add_circle((50, 30), 10, dxfattribs={"layer": "Doors"})
    msp.add_arc((20, 40), 8, 0, 90)
    msp.add_text("Plan", dxfattribs={"height": 2.5, "layer": "Walls"}).set_placement((5, 50))
    if with_new:
        msp.add_lwpolyline([(10, 10), (30, 10), (30, 20), (10, 20)], close=True, dxfattribs={"layer": "Doors"})
        msp.add_ellipse((70, 40), major_axis=(12, 0), ratio=0.5)
        msp.add_ellipse((70, 15), major_axis=(6, 6), ratio=0.4, start_param=0, end_param=3.14159)
        msp.add_mtext("Second floor", dxfattribs={"char_height": 3, "width": 40}).set_location((40, 55))
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(60, 5), (80, 5), (80, 12), (60, 12)], is_closed=True)
        pattern = msp.add_hatch()
        pattern.set_pattern_fill("ANSI31", scale=0.5)
        pattern.paths.add_polyline_path([(85, 5), (95, 5), (95, 12), (85, 12)], is_closed=True)
        msp.add_spline(fit_points=[(0, 70), (10, 75), (20, 70), (30, 75)])
    else:
        msp.add_polyline2d([(10, 10), (30, 10), (30, 20), (10, 20)], close=True, dxfattribs={"layer": "Doors"})
    block = doc.blocks.new(name="WINDOW", base_point=(0, 0))
    block.add_line((0, 0), (10, 0))
    block.add_line((0, 0), (0, 2))
    block.add_circle((5, 1), 1)
    msp.add_blockref("WINDOW", (20, 0))
    msp.add_blockref("WINDOW", (60, 0), dxfattribs={"xscale": 2, "yscale": 1})
    dim = msp.add_linear_dim(base=(50, -10), p1=(0, 0), p2=(100, 0))
    dim.render()
    aligned = msp.add_aligned_dim(p1=(100, 0), p2=(100, 60), distance=8)
    aligned.render()

for version, name, new in (("R12", "ezdxf-r12.dxf", False), ("R2000", "ezdxf-r2000.dxf", True)):
    doc = ezdxf.new(version, setup=True)
    common(doc, new)
    if new:
        from ezdxf import bbox
        box = bbox.extents(doc.modelspace())
        doc.modelspace().dxf.extmin = box.extmin
        doc.modelspace().dxf.extmax = box.extmax
    doc.saveas(sys.argv[1] + "/" + name)
