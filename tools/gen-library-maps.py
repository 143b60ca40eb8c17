#!/usr/bin/python3
"""Writes the country and world maps that the map pages of the Object Window place.

usage: /usr/bin/python3 tools/gen-library-maps.py [DATA-FOLDER]

Needs Debian's python3-geopandas, whose naturalearth_lowres and naturalearth_cities data sets
are Natural Earth's public-domain 1:110m admin-0 countries and populated places. DATA-FOLDER
is the program data folder (default: resources/data of this source tree); every map goes to
the folder its item arms, named after the item. The item names are read from
libraries/ShapeLibraryNameLists.cpp and the folders from libraries/LibraryItemChoice.cpp, so a
renamed item is renamed here too. Old .svg files of those folders are removed first.

Countries are drawn in the equirectangular projection with the map's middle latitude as
standard parallel (the world maps with the equator), "USAMercator" in Mercator. Each country
is one closed path, light fill, thin outline. A state too small for the data is a small
circle at its capital among its neighbours.
"""
import math
import pathlib
import re
import sys
from xml.sax.saxutils import escape, quoteattr

import geopandas
from shapely.geometry import MultiPolygon, Polygon, box
from shapely.ops import transform, unary_union

ROOT = pathlib.Path(__file__).resolve().parent.parent
NAME_LISTS = ROOT / 'libraries' / 'ShapeLibraryNameLists.cpp'
ITEM_CHOICE = ROOT / 'libraries' / 'LibraryItemChoice.cpp'

# How an item's name reads in the data. Items not listed name one country of the data with
# their own name. "countries" lists the data's names, each its own path (the first in the
# country colour, the others in the second colour); "clip" keeps only what lies in the box
# (lon, lat, lon, lat); "capital" makes the item a circle at that city of naturalearth_cities;
# "world" makes a map of every country.
NAME_TABLE = {
    'CostaRica': {'countries': ['Costa Rica']},
    'IsraelPalestine': {'countries': ['Israel', 'Palestine']},
    'SaudiArabia': {'countries': ['Saudi Arabia']},
    'SerbiaNoKosovo': {'countries': ['Serbia']},
    'Singapore': {'capital': 'Singapore'},
    'SouthKorea': {'countries': ['South Korea']},
    'SriLanka': {'countries': ['Sri Lanka']},
    'UnitedArabEmirates': {'countries': ['United Arab Emirates']},
    'MoroccoWesternSahara': {'countries': ['Morocco', 'W. Sahara']},
    'USA': {'countries': ['United States of America']},
    'USA1': {'countries': ['United States of America'], 'clip': (-127, 23, -65, 50)},
    'USAMercator': {'countries': ['United States of America'], 'projection': 'mercator'},
    'NewZealand': {'countries': ['New Zealand']},
    'CzechRepublic': {'countries': ['Czechia']},
    'Cyprus': {'countries': ['Cyprus', 'N. Cyprus']},
    'France': {'countries': ['France'], 'clip': (-20, 35, 20, 60)},
    'Norway': {'countries': ['Norway'], 'clip': (0, 55, 35, 72)},
    'Macedonia': {'countries': ['North Macedonia']},
    'Malta': {'capital': 'Valletta'},
    'Serbia': {'countries': ['Serbia', 'Kosovo']},
    'WorldMap1': {'world': 'plain'},
    'WorldMap2': {'world': 'continents'},
    'WorldMap3': {'world': 'pacific'},
}

COUNTRY_FILL = '#F6E7C1'
SECOND_FILL = '#DCEBD0'
NEIGHBOUR_FILL = '#EDEDED'
OUTLINE = '#5A5A5A'
NEIGHBOUR_OUTLINE = '#A0A0A0'
CONTINENT_FILLS = {
    'Africa': '#F7DDB0', 'Asia': '#F6CFC3', 'Europe': '#D3E3F6', 'North America': '#D6EDCB',
    'South America': '#F3E8A4', 'Oceania': '#E3D5F0', 'Seven seas (open ocean)': '#E4E4E4',
}

COUNTRY_SIZE = 360.0   # longer side of a country map, in page pixels
WORLD_WIDTH = 720.0    # width of a world map
UNITS = 10             # file units per page pixel: coordinates are whole numbers
OUTLINE_WIDTH = 0.5    # in page pixels
WORLD_OUTLINE_WIDTH = 0.3
SMALL_STATE_WINDOW = 4.0   # degrees of neighbourhood around a small state's capital
SMALL_STATE_RADIUS = 6.0   # page pixels
PACIFIC_SEAM = -30.0       # the Pacific-centred map is cut along this meridian


def read_map_items():
    """(folder, [names]) per map page, from the code's own tables."""
    choice = ITEM_CHOICE.read_text(encoding='utf-8')
    block = re.search(r'kMapFolders\[\] = \{(.*?)\};', choice, re.S)
    if not block:
        sys.exit('no map folder table in ' + str(ITEM_CHOICE))
    folders = re.findall(r'\{(\d+), u"([^"]*)"\}', block.group(1))
    names = NAME_LISTS.read_text(encoding='utf-8')
    pages = []
    for page, folder in folders:
        m = re.search(r'kNames15_%s\[\] = \{(.*?)\};' % page, names, re.S)
        if not m:
            sys.exit('no name list of map page %s' % page)
        pages.append((folder, re.findall(r'u"([^"]*)"', m.group(1))))
    return pages


def resolve_folder(data, relative):
    """The folder under `data` for `relative`, each element matched without case as the
    program finds it, an existing spelling kept."""
    path = data
    for part in [p for p in relative.split('/') if p]:
        existing = [c for c in path.iterdir() if c.is_dir() and c.name.lower() == part.lower()] if path.is_dir() else []
        path = existing[0] if existing else path / part
    return path


def polygons(geometry):
    if geometry.is_empty:
        return []
    if isinstance(geometry, Polygon):
        return [geometry]
    if isinstance(geometry, MultiPolygon):
        return list(geometry.geoms)
    return [g for g in getattr(geometry, 'geoms', []) if isinstance(g, Polygon)]


def shift(geometry, dx):
    return transform(lambda x, y: (x + dx, y), geometry)


def unwrap(parts):
    """Parts cut by the antimeridian joined again: the western ones moved east when that
    makes the map narrower (Russia's far east)."""
    def span(ps):
        xs = [b for p in ps for b in (p.bounds[0], p.bounds[2])]
        return max(xs) - min(xs)
    moved = [[shift(p, 360) if p.centroid.x < 0 else p for p in ps] for ps in parts]
    flat, flat_moved = [p for ps in parts for p in ps], [p for ps in moved for p in ps]
    return moved if span(flat_moved) < span(flat) else parts


class Map:
    """Paths and circles in degrees, projected and scaled once all are in."""

    def __init__(self):
        self.paths = []     # (id, [polygons], fill, outline)
        self.circles = []   # (lon, lat, fill, outline)

    def write(self, path, title, projection='equirect', size=COUNTRY_SIZE, width_is=False, line=OUTLINE_WIDTH,
              parallel=None):
        polys = [p for _, ps, _, _ in self.paths for p in ps]
        if not polys and not self.circles:
            sys.exit('nothing to draw for ' + title)
        lats = [b for p in polys for b in (p.bounds[1], p.bounds[3])] + [c[1] for c in self.circles]
        if parallel is None:
            parallel = (min(lats) + max(lats)) / 2
        k = math.cos(math.radians(parallel))
        if projection == 'mercator':
            def project(lon, lat):
                return lon, -math.degrees(math.log(math.tan(math.radians(45 + lat / 2))))
        else:
            def project(lon, lat):
                return lon * k, -lat
        projected = [(i, [transform(lambda x, y: project_arrays(project, x, y), p) for p in ps], f, o)
                     for i, ps, f, o in self.paths]
        circles = [(project(lon, lat), f, o) for lon, lat, f, o in self.circles]
        xs = [b for _, ps, _, _ in projected for p in ps for b in (p.bounds[0], p.bounds[2])] + \
            [c[0][0] for c in circles]
        ys = [b for _, ps, _, _ in projected for p in ps for b in (p.bounds[1], p.bounds[3])] + \
            [c[0][1] for c in circles]
        x0, y0, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
        longer = w if width_is else max(w, h)
        scale = size / longer if longer > 0 else 1.0
        margin = max(line, SMALL_STATE_RADIUS if circles else 0) + 1
        vw, vh = round((w * scale + 2 * margin) * UNITS), round((h * scale + 2 * margin) * UNITS)

        def to_units(x, y):
            return round(((x - x0) * scale + margin) * UNITS), round(((y - y0) * scale + margin) * UNITS)

        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" width="%gpx" height="%gpx" viewBox="0 0 %d %d">'
               % (vw / UNITS, vh / UNITS, vw, vh),
               '<!-- %s. Natural Earth 1:110m admin-0 countries%s (public domain). -->'
               % (escape(title), ' and populated places' if circles else ''),
               '<g stroke-width="%g" stroke-linejoin="round" fill-rule="evenodd">' % (line * UNITS)]
        for ident, ps, fill, outline in projected:
            d = ''.join(ring_path(ring, to_units) for p in ps for ring in [p.exterior, *p.interiors])
            if d:
                out.append('<path id=%s fill="%s" stroke="%s" d="%s"/>' % (quoteattr(ident), fill, outline, d))
        for (x, y), fill, outline in circles:
            cx, cy = to_units(x, y)
            out.append('<circle id=%s cx="%d" cy="%d" r="%d" fill="%s" stroke="%s"/>'
                       % (quoteattr(title), cx, cy, round(SMALL_STATE_RADIUS * UNITS), fill, outline))
        out += ['</g>', '</svg>', '']
        path.write_text('\n'.join(out), encoding='utf-8')


def project_arrays(project, xs, ys):
    pairs = [project(x, y) for x, y in zip(xs, ys)]
    return [p[0] for p in pairs], [p[1] for p in pairs]


def ring_path(ring, to_units):
    """One closed figure: an absolute move, then relative lines between whole numbers."""
    points = []
    for x, y in ring.coords:
        p = to_units(x, y)
        if not points or p != points[-1]:
            points.append(p)
    if len(points) > 1 and points[0] == points[-1]:
        points.pop()
    if len(points) < 3:
        return ''
    numbers = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        numbers += [bx - ax, by - ay]
    return 'M%d %d' % points[0] + 'l' + join_numbers(numbers) + 'z'


def join_numbers(numbers):
    # A minus sign separates numbers as well as a blank does.
    text = ''
    for i, n in enumerate(numbers):
        text += ('' if i == 0 or n < 0 else ' ') + str(n)
    return text


def country_geometry(world, name):
    rows = world[world.name == name]
    if len(rows) != 1:
        sys.exit('the data has %d countries named %r' % (len(rows), name))
    return rows.geometry.iloc[0]


def draw_country(world, spec, target, title):
    parts = [polygons(country_geometry(world, n)) for n in spec['countries']]
    if 'clip' in spec:
        window = box(*spec['clip'])
        parts = [[q for p in ps for q in polygons(p.intersection(window))] for ps in parts]
    # Pieces cut at the antimeridian become one outline again.
    parts = [polygons(unary_union(ps)) for ps in unwrap(parts)]
    m = Map()
    for i, (name, ps) in enumerate(zip(spec['countries'], parts)):
        m.paths.append((name, ps, COUNTRY_FILL if i == 0 else SECOND_FILL, OUTLINE))
    m.write(target, title, projection=spec.get('projection', 'equirect'))


def draw_small_state(world, cities, spec, target, title):
    rows = cities[cities.name == spec['capital']]
    if len(rows) != 1:
        sys.exit('the data has %d cities named %r' % (len(rows), spec['capital']))
    lon, lat = rows.geometry.iloc[0].x, rows.geometry.iloc[0].y
    r = SMALL_STATE_WINDOW
    window = box(lon - r, lat - r, lon + r, lat + r)
    m = Map()
    for name, geometry in zip(world.name, world.geometry):
        ps = polygons(geometry.intersection(window)) if geometry.intersects(window) else []
        if ps:
            m.paths.append((name, ps, NEIGHBOUR_FILL, NEIGHBOUR_OUTLINE))
    m.circles.append((lon, lat, COUNTRY_FILL, OUTLINE))
    m.write(target, title, parallel=lat)


def draw_world(world, style, target, title):
    countries = world[world.continent != 'Antarctica']
    m = Map()
    for name, continent, geometry in zip(countries.name, countries.continent, countries.geometry):
        ps = polygons(geometry)
        if style == 'pacific':
            west = box(-180, -90, PACIFIC_SEAM, 90)
            east = box(PACIFIC_SEAM, -90, 180, 90)
            ps = [q for p in ps for q in polygons(p.intersection(east))] + \
                 [shift(q, 360) for p in ps for q in polygons(p.intersection(west))]
            ps = polygons(unary_union(ps))
        fill = CONTINENT_FILLS.get(continent, COUNTRY_FILL) if style == 'continents' else COUNTRY_FILL
        m.paths.append((name, ps, fill, OUTLINE))
    m.write(target, title, size=WORLD_WIDTH, width_is=True, line=WORLD_OUTLINE_WIDTH, parallel=0.0)


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / 'resources' / 'data'
    world = geopandas.read_file(geopandas.datasets.get_path('naturalearth_lowres'))
    cities = geopandas.read_file(geopandas.datasets.get_path('naturalearth_cities'))
    pages = read_map_items()
    folders = {}
    for relative, _ in pages:
        folder = resolve_folder(data, relative)
        folders[relative] = folder
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob('*.svg'):
            old.unlink()
    written = 0
    for relative, names in pages:
        for name in names:
            if not name:
                continue   # an empty name arms ".svg", which places nothing
            spec = NAME_TABLE.get(name, {'countries': [name]})
            target = folders[relative] / (name + '.svg')
            if 'world' in spec:
                draw_world(world, spec['world'], target, name)
            elif 'capital' in spec:
                draw_small_state(world, cities, spec, target, name)
            else:
                draw_country(world, spec, target, name)
            written += 1
    print('%d maps written under %s' % (written, data))


if __name__ == '__main__':
    main()
