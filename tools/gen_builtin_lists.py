#!/usr/bin/env python3
"""Generates src/colourlists/BuiltinColorListsData.cpp, the lines of the four
colour lists that the program writes into its data folder when they are missing.

Run it by hand after changing a list here and commit the generated file; the
program itself never reads the tables below.

Sources of the values:
- "tnc_colors" and "tnc_commoncolorlist" are our own selections, held in full
  below with their values.
- "tnc_csscolorkeywords" takes its values from the CSS/SVG colour keywords as
  QColor knows them (a small helper is compiled against Qt6Gui and asked).
- "tnc_colorslist" takes its values from the X11 colour database, rgb.txt
  (Debian package x11-common installs it as /etc/X11/rgb.txt).

The names are written as we ship them, including a few historical spellings
("Blanchedal- mond", "Ligh tGoldenrod", "Deep Sky Blu e3", ...), which users'
files and habits already carry; each such spelling is mapped to its keyword
explicitly or by the letters-only rule of keyword().

Usage: tools/gen_builtin_lists.py [--rgb-txt /etc/X11/rgb.txt] [--output FILE]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# --------------------------------------------------------------------------
# tnc_colors: 191 lines, grouped by hue, with painters' pigment names.
COLORS = [
    'Alice Blue,240 248 255', 'Antique White,250 235 215', 'Azure,240 255 255', 'Blanched Almond,255 235 205',
    'Cornsilk,255 248 220', 'Eggshell,252 230 201', 'Floral White,255 250 240', 'Gainsboro,220 220 220',
    'Ghost White,248 248 255', 'Honeydew,240 255 240', 'Ivory,255 255 240', 'Lavender,230 230 250',
    'Lavender Blush,255 240 245', 'Lemon Chiffon,255 250 205', 'Linen,250 240 230', 'Mint Cream,245 255 250',
    'Misty Rose,255 228 225', 'Moccasin,255 228 181', 'Navajo White,255 222 173', 'Old Lace,253 245 230',
    'Papaya Whip,255 239 213', 'Peach Puff,255 218 185', 'Seashell,255 245 238', 'Snow,255 250 250',
    'Thistle,216 191 216', 'Titanium White,252 255 240', 'Wheat,245 222 179', 'White,255 255 255',
    'White Smoke,245 245 245', 'Zinc White,253 248 255', 'Cold Grey,128 138 135', 'Dim Grey,105 105 105',
    'Grey,192 192 192', 'Light Grey,211 211 211', 'Slate Grey,112 128 144', 'Slate Grey Dark,47 79 79',
    'Slate Grey Light,119 136 153', 'Warm Grey,128 128 105', 'Black,0 0 0', 'Ivory Black,41 36 33',
    'Lamp Black,46 71 59', 'Alizarin Crimson,227 38 54', 'Brick,156 102 31', 'Cadmium Red Deep,227 23 13',
    'Coral,255 127 80', 'Coral Light,240 128 128', 'Deep Pink,255 20 147', 'English Red,212 61 26',
    'Firebrick,178 34 34', 'Geranium Lake,227 18 48', 'Hot Pink,255 105 180', 'Indian Red,176 23 31',
    'Light Salmon,255 160 122', 'Madder Lake Deep,227 46 48', 'Maroon,176 48 96', 'Pink,255 192 203',
    'Pink Light,255 182 193', 'Raspberry,135 38 87', 'Red,255 0 0', 'Rose Madder,227 54 56',
    'Salmon,250 128 114', 'Tomato,255 99 71', 'Venetian Red,212 26 31', 'Beige,163 148 128',
    'Brown,128 42 42', 'Brown Madder,219 41 41', 'Brown Ochre,135 66 31', 'Burlywood,222 184 135',
    'Burnt Sienna,138 54 15', 'Burnt Umber,138 51 36', 'Chocolate,210 105 30', 'Deep Ochre,115 61 26',
    'Flesh,255 125 64', 'Flesh Ochre,255 87 33', 'Gold Ochre,199 120 38', 'Greenish Umber,255 61 13',
    'Khaki,240 230 140', 'Khaki Dark,189 183 107', 'Light Beige,245 245 220', 'Peru,205 133 63',
    'Rosy Brown,188 143 143', 'Raw Sienna,199 97 20', 'Raw Umber,115 74 18', 'Sepia,94 38 18',
    'Sienna,160 82 45', 'Saddle Brown,139 69 19', 'Sandy Brown,244 164 96', 'Tan,210 180 140',
    'Van Dyke Brown,94 38 5', 'Cadmium Orange,255 97 3', 'Cadmium Red Light,255 3 13', 'Carrot,237 145 33',
    'Dark Orange,255 140 0', 'Mars Orange,150 69 20', 'Mars Yellow,227 112 26', 'Orange,255 128 0',
    'Orange Red,255 69 0', 'Yellow Ochre,227 130 23', 'Aureoline Yellow,255 168 36', 'Banana,227 207 87',
    'Cadmium Lemon,255 227 3', 'Cadmium Yellow,255 153 18', 'Cadmium Yellow Light,255 176 15', 'Gold,255 215 0',
    'Goldenrod,218 165 32', 'Goldenrod Dark,184 134 11', 'Goldenrod Light,250 250 210', 'Goldenrod Pale,238 232 170',
    'Light Goldenrod,238 221 130', 'Melon,227 168 105', 'Naples Yellow Deep,255 168 18', 'Yellow,255 255 0',
    'Yellow Light,255 255 224', 'Chartreuse,127 255 0', 'Chrome Oxide Green,102 128 20', 'Cinnabar Green,97 179 41',
    'Cobalt Green,61 145 64', 'Emerald Green,0 201 87', 'Forest Green,34 139 34', 'Green,0 255 0',
    'Green Dark,0 100 0', 'Green Pale,152 251 152', 'Green Yellow,173 255 47', 'Lawn Green,124 252 0',
    'Lime Green,50 205 50', 'Mint,189 252 201', 'Olive,59 94 43', 'Olive Drab,107 142 35',
    'Olive Green Dark,85 107 47', 'Permanent Green,10 201 43', 'Sap Green,48 128 20', 'Sea Green,46 139 87',
    'Sea Green Dark,143 188 143', 'Sea Green Medium,60 179 113', 'Sea Green Light,32 178 170', 'Spring Green,0 255 127',
    'Spring Green Medium,0 250 154', 'Terre Verte,56 94 15', 'Viridian Light,110 255 112', 'Yellow Green,154 205 50',
    'Aquamarine,127 255 212', 'Aquamarine Medium,102 205 170', 'Cyan,0 255 255', 'Cyan White,224 255 255',
    'Turquoise,64 224 208', 'Turquoise Dark,0 206 209', 'Turquoise Medium,72 209 204', 'Turquoise Pale,175 238 238',
    'Alice Blue,240 248 255', 'Blue,0 0 255', 'Blue Light,173 216 230', 'Blue Medium,0 0 205',
    'Cadet,95 158 160', 'Cobalt,61 89 171', 'Cornflower,100 149 237', 'Cerulean,5 184 204',
    'Dodger Blue,30 144 255', 'Indigo,46 8 84', 'Manganese Blue,3 168 158', 'Midnight Blue,25 25 112',
    'Navy,0 0 128', 'Peacock,51 161 201', 'Powder Blue,176 224 230', 'Royal Blue,65 105 225',
    'Slate Blue,106 90 205', 'Slate Blue Dark,72 61 139', 'Slate Blue Light,132 112 255', 'Slate Blue Medium,123 104 238',
    'Sky Blue,135 206 235', 'Sky Blue Deep,0 191 255', 'Sky Blue Light,135 206 250', 'Steel Blue,70 130 180',
    'Steel Blue Light,176 196 222', 'Turquoise Blue,0 199 140', 'Ultramarine,18 10 143', 'Blue Violet,138 43 226',
    'Cobalt Violet Deep,145 33 158', 'Magenta,255 0 255', 'Orchid,218 112 214', 'Orchid Dark,153 50 204',
    'Orchid Medium,186 85 211', 'Permanent Red Violet,219 38 69', 'Plum,221 160 221', 'Purple,160 32 240',
    'Purple Medium,147 112 219', 'Ultramarine Violet,92 36 110', 'Violet,143 94 153', 'Violet Dark,148 0 211',
    'Violet Red,208 32 144', 'Violet Red Medium,199 21 133', 'Violet Red Pale,219 112 147',
]

# tnc_commoncolorlist: the 16 basic colour keywords of HTML 4 and CSS.
COMMON = [
    'White,255 255 255', 'Silver,192 192 192', 'Gray,128 128 128', 'Black,0 0 0',
    'Red,255 0 0', 'Maroon,128 0 0', 'Yellow,255 255 0', 'Olive,128 128 0',
    'Lime,0 255 0', 'Green,0 128 0', 'Aqua,0 255 255', 'Teal,0 128 128',
    'Blue,0 0 255', 'Navy,0 0 128', 'Fuchsia,255 0 255', 'Purple,128 0 128',
]

# tnc_csscolorkeywords: names in file order (ordered by the blue value taken
# as text). Values come from the CSS keywords.
CSS_NAMES = [
    'Gold', 'Dark Orange', 'Yellow', 'Red', 'Maroon', 'Olive',
    'Lime', 'Dark Green', 'Green', 'Black', 'Lawn Green', 'Dark Red',
    'Orange', 'Orange Red', 'Chartreuse', 'Dim Gray', 'Dark Khaki', 'Dark Goldenrod',
    'Midnight Blue', 'Medium Sea Green', 'Salmon', 'Dark Salmon', 'Light Salmon', 'Spring Green',
    'Gray', 'Light Coral', 'Teal', 'Navy', 'Grey', 'Purple',
    'Indigo', 'Medium Violet Red', 'Burly Wood', 'Dark Slate Blue', 'Dark Blue', 'Dark Magenta',
    'Dark Cyan', 'Tan', 'Khaki', 'Dark Sea Green', 'Rosy Brown', 'Light Green',
    'Slate Gray', 'Deep Pink', 'Pale Violet Red', 'Pale Green', 'Light Slate Gray', 'Medium Spring Green',
    'Cadet Blue', 'Dark Gray', 'Light Sea Green', 'Pale Goldenrod', 'Medium Aquamarine', 'Navajo White',
    'Wheat', 'Steel Blue', 'Hot Pink', 'Moccasin', 'Peach Puff', 'Saddle Brown',
    'Silver', 'Light Pink', 'Bisque', 'Pink', 'Medium Turquoise', 'Dark Orchid',
    'Slate Blue', 'Medium Blue', 'Lemon Chiffon', 'Blanchedal- mond', 'Turquoise', 'Dark Turquoise',
    'Light Goldenrod Yellow', 'Light Gray', 'Medium Orchid', 'Light Gray', 'Dark Violet', 'Aquamarine',
    'Papaya Whip', 'Orchid', 'Antique White', 'Thistle', 'Medium Purple', 'Gainsboro',
    'Cornsilk', 'Beige', 'Plum', 'Light Steel Blue', 'Light Yellow', 'Royal Blue',
    'Misty Rose', 'Blue Violet', 'Light Blue', 'Powder Blue', 'Linen', 'Oldlace',
    'Sky Blue', 'Cornflower Blue', 'Medium Slate Blue', 'Seashell', 'Pale Turquoise', 'Violet',
    'Ivory', 'Floral White', 'Honeydew', 'White Smoke', 'Lavender Blush', 'Snow',
    'Lavender', 'Light Sky Blue', 'Mint Cream', 'Ghost White', 'White', 'Azure',
    'Alice Blue', 'Blue', 'Deep Sky Blue', 'Fuchsia (=Magenta)', 'Magenta (=Fuchsia)', 'Aqua (=Cyan)',
    'Dodger Blue', 'Light Cyan', 'Cyan (=Aqua)', 'Chocolate', 'Goldenrod', 'Firebrick',
    'Forest Green', 'Olive Drab', 'Brown', 'Sienna', 'Green Yellow', 'Dark Olive Green',
    'Yellow Green', 'Lime Green', 'Crimson', 'Peru', 'Tomato', 'Dark Slate Yellow',
    'Coral', 'Sea Green', 'Indian Red', 'Sandy Brown',
]
# Names whose keyword is not simply their letters.
CSS_KEYWORD = {
    'Dark Slate Yellow': 'darkslategray',  # the list's long-standing name for darkslategray
}

# tnc_colorslist block 1: X11 base names in X11 order (no navy, no khaki).
X11_BASE = [
    'Snow', 'Ghost White', 'White Smoke', 'Gainsboro', 'Floral White', 'Old Lace',
    'Linen', 'Antique White', 'Papaya Whip', 'Blanched Almond', 'Bisque', 'Peach Puff',
    'Navajo White', 'Moccasin', 'Cornsilk', 'Ivory', 'Lemon Chiffon', 'Seashell',
    'Honeydew', 'Mint Cream', 'Azure', 'Alice Blue', 'Lavender', 'Lavender Blush',
    'Misty Rose', 'White', 'Black', 'Dark Slate Gray', 'Dim Grey', 'Slate Grey',
    'Light Slate Gray', 'Grey', 'Light Gray', 'Midnight Blue', 'Navy Blue', 'Cornflower Blue',
    'Dark Slate Blue', 'Slate Blue', 'Medium Slate Blue', 'Light Slate Blue', 'Medium Blue', 'Royal Blue',
    'Blue', 'Dodger Blue', 'Deep Sky Blue', 'Sky Blue', 'Light Sky Blue', 'Steel Blue',
    'Light Steel Blue', 'Light Blue', 'Powder Blue', 'Pale Turquoise', 'Dark Turquoise', 'Medium Turquoise',
    'Turquoise', 'Cyan', 'Light Cyan', 'Cadet Blue', 'Medium Aquamarine', 'Aquamarine',
    'Dark Green', 'Dark Olive Green', 'Dark Sea Green', 'Sea Green', 'Medium Sea Green', 'Light Sea Green',
    'Pale Green', 'Spring Green', 'Lawn Green', 'Green', 'Chartreuse', 'Med Spring Green',
    'Green Yellow', 'Lime Green', 'Yellow Green', 'Forest Green', 'Olive Drab', 'Dark Khaki',
    'Pale Goldenrod', 'Light Goldenrod Yellow', 'Light Yellow', 'Yellow', 'Gold', 'Ligh tGoldenrod',
    'Goldenrod', 'Dark Goldenrod', 'Rosy Brown', 'Indian Red', 'Saddle Brown', 'Sienna',
    'Peru', 'Burlywood', 'Beige', 'Wheat', 'Sandy Brown', 'Tan',
    'Chocolate', 'Firebrick', 'Brown', 'Dark Salmon', 'Salmon', 'Light Salmon',
    'Orange', 'Dark Orange', 'Coral', 'Light Coral', 'Tomato', 'Orange Red',
    'Red', 'Hot Pink', 'Deep Pink', 'Pink', 'Light Pink', 'Pale Violet Red',
    'Maroon', 'Medium Violet Red', 'Viole tRed', 'Magenta', 'Violet', 'Plum',
    'Orchid', 'Medium Orchid', 'Dark Orchid', 'Dark Violet', 'Blue Violet', 'Purple',
    'Medium Purple', 'Thistle',
]
# tnc_colorslist block 2: the numbered X11 families, 1 to 4 each.
X11_FAMILIES = [
    'Snow', 'Seashell', 'Antique White', 'Bisque', 'Peach Puff', 'Navajo White',
    'Lemon Chiffon', 'Cornsilk', 'Ivory', 'Honeydew', 'Lavender Blush', 'Misty Rose',
    'Azure', 'Slate Blue', 'Royal Blue', 'Blue', 'Dodger Blue', 'Steel Blue',
    'Deep Sky Blue', 'Sky Blue', 'Light Sky Blue', 'Slate Gray', 'Light Steel Blue', 'Light Blue',
    'Light Cyan', 'Pale Turquoise', 'Cadet Blue', 'Turquoise', 'Cyan', 'Dark Slate Gray',
    'Aquamarine', 'Dark Sea Green', 'Sea Green', 'Pale Green', 'Spring Green', 'Green',
    'Chartreuse', 'Olive Drab', 'Dark Olive Green', 'Khaki', 'Light Goldenrod', 'Light Yellow',
    'Yellow', 'Gold', 'Goldenrod', 'Dark Goldenrod', 'Rosy Brown', 'Indian Red',
    'Sienna', 'Burlywood', 'Wheat', 'Tan', 'Chocolate', 'Firebrick',
    'Brown', 'Salmon', 'Light Salmon', 'Orange', 'Dark Orange', 'Coral',
    'Tomato', 'Orange Red', 'Red', 'Deep Pink', 'Hot Pink', 'Pink',
    'Light Pink', 'Pale Violet Red', 'Maroon', 'Violet Red', 'Magenta', 'Orchid',
    'Plum', 'Medium Orchid', 'Dark Orchid', 'Purple', 'Medium Purple', 'Thistle',
]
# Numbered names written otherwise than "<family> <n>".
X11_NUMBERED_SPELLING = {
    ('Bisque', 4): 'Bisque4',
    ('Khaki', 4): 'Khaki4',
    ('Sienna', 4): 'Sienna4',
    ('Deep Sky Blue', 3): 'Deep Sky Blu e3',
    ('Sky Blue', 4): 'Sky Blu e4',
    ('Burlywood', 4): 'Burlywoo d4',
    ('Dark Orange', 3): 'Dark Orange  3',
}
X11_KEYWORD = {
    'Med Spring Green': 'mediumspringgreen',
}
# Block 3: nine greys of the numbered grey scale; block 4: six more names.
X11_GREYS = [
    'Grey 11,28 28 28', 'Grey 21,54 54 54', 'Grey 31,79 79 79', 'Grey 41,105 105 105',
    'Grey 51,130 130 130', 'Grey 61,156 156 156', 'Grey 71,181 181 181',
    'Gray 81,207 207 207', 'Gray 91,232 232 232',
]
X11_EXTRA = [
    'Dark Grey,169 169 169', 'Dark Blue,0 0 139', 'Dark Cyan,0 139 139',
    'Dark Magenta,139 0 139', 'Dark Red,139 0 0', 'Light Green,144 238 144',
]

# --------------------------------------------------------------------------

def keyword(name):
    """Letters and digits of a name, lower-cased, without an alias note."""
    name = re.sub(r'\s*\(=.*\)$', '', name)
    return re.sub(r'[^a-z0-9]', '', name.lower())


def fail(message):
    sys.exit('gen_builtin_lists: ' + message)


def read_rgb_txt(path):
    values = {}
    order = []
    with open(path, encoding='latin-1') as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith('!'):
                continue
            m = re.match(r'(\d+)\s+(\d+)\s+(\d+)\s+(.+)$', line)
            if not m:
                fail('unreadable line in %s: %r' % (path, line))
            key = keyword(m.group(4))
            rgb = tuple(int(m.group(i)) for i in (1, 2, 3))
            if key in values:
                if values[key] != rgb:
                    fail('%s: %s has two values' % (path, key))
                continue
            values[key] = rgb
            order.append(key)
    return values, order


def qcolor_values(keywords):
    """Asks QColor for the RGB value of each keyword."""
    source = r"""
#include <QColor>
#include <QTextStream>
int main()
{
    QTextStream in(stdin), out(stdout);
    QString name;
    while (in.readLineInto(&name)) {
        const QColor c = QColor::fromString(name);
        if (c.isValid())
            out << c.red() << ' ' << c.green() << ' ' << c.blue() << '\n';
        else
            out << "invalid\n";
    }
}
"""
    flags = subprocess.run(['pkg-config', '--cflags', '--libs', 'Qt6Gui'], check=True,
                           capture_output=True, text=True).stdout.split()
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'names.cpp')
        exe = os.path.join(tmp, 'names')
        with open(src, 'w') as f:
            f.write(source)
        subprocess.run(['g++', '-std=c++17', '-fPIC', src, '-o', exe] + flags, check=True)
        out = subprocess.run([exe], input='\n'.join(keywords) + '\n', check=True,
                             capture_output=True, text=True).stdout.split('\n')
    result = {}
    for key, value in zip(keywords, out):
        if value == 'invalid':
            fail('QColor does not know %r' % key)
        result[key] = tuple(int(v) for v in value.split())
    return result


def line(name, rgb):
    return '%s,%d %d %d' % ((name,) + tuple(rgb))


def check_subsequence(keys, order, what):
    pos = -1
    for key in keys:
        try:
            p = order.index(key)
        except ValueError:
            fail('%s: %s is not in rgb.txt' % (what, key))
        if p <= pos:
            fail('%s: %s is out of rgb.txt order' % (what, key))
        pos = p


def build_css():
    keys = [CSS_KEYWORD.get(n, keyword(n)) for n in CSS_NAMES]
    values = qcolor_values(sorted(set(keys)))
    lines = [line(n, values[k]) for n, k in zip(CSS_NAMES, keys)]
    blues = [str(values[k][2]) for k in keys]
    if blues != sorted(blues):
        fail('tnc_csscolorkeywords is not ordered by its blue values taken as text')
    return lines


def build_x11(rgb_path):
    values, order = read_rgb_txt(rgb_path)
    # rgb.txt spells grey and gray both ways; keep the first spelling's place.
    def x11_key(name):
        return X11_KEYWORD.get(name, keyword(name))

    base_keys = [x11_key(n) for n in X11_BASE]
    ordered = [k.replace('grey', 'gray') for k in order]
    check_subsequence([k.replace('grey', 'gray') for k in base_keys], ordered, 'X11 base names')
    lines = [line(n, values[k]) for n, k in zip(X11_BASE, base_keys)]

    family_keys = [keyword(f) + '1' for f in X11_FAMILIES]
    check_subsequence([k.replace('grey', 'gray') for k in family_keys], ordered, 'X11 families')
    for family in X11_FAMILIES:
        for n in range(1, 5):
            name = X11_NUMBERED_SPELLING.get((family, n), '%s %d' % (family, n))
            lines.append(line(name, values[keyword(family) + str(n)]))

    for fixed in X11_GREYS + X11_EXTRA:
        name, rgb = fixed.split(',')
        if values.get(keyword(name)) != tuple(int(v) for v in rgb.split()):
            fail('%s differs from rgb.txt' % fixed)
        lines.append(fixed)
    return lines


def check_list(name, lines, count):
    if len(lines) != count:
        fail('%s has %d lines, not %d' % (name, len(lines), count))
    for text in lines:
        nm, _, rgb = text.partition(',')
        if any(c in nm for c in ',"/\\') or not nm.isascii():
            fail('%s: name %r would need quoting' % (name, nm))
        parts = rgb.split(' ')
        if len(parts) != 3 or any(not p.isdigit() or str(int(p)) != p or int(p) > 255 for p in parts):
            fail('%s: bad value in %r' % (name, text))


def cpp_array(symbol, lines):
    out = ['const std::string_view %s[%d] = {' % (symbol, len(lines))]
    out += ['    "%s",' % t for t in lines]
    out.append('};')
    return '\n'.join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--rgb-txt', default='/etc/X11/rgb.txt')
    parser.add_argument('--output', default=os.path.join(ROOT, 'src', 'colourlists', 'BuiltinColorListsData.cpp'))
    args = parser.parse_args()

    lists = [
        ('ColorsLines', 'tnc_colors', COLORS, 191),
        ('CommonColorListLines', 'tnc_commoncolorlist', COMMON, 16),
        ('ColorsListLines', 'tnc_colorslist', build_x11(args.rgb_txt), 455),
        ('CssColorKeywordsLines', 'tnc_csscolorkeywords', build_css(), 142),
    ]
    parts = [
        '// Generated by tools/gen_builtin_lists.py: edit the script and run it again',
        '// instead of editing this file.',
        '',
        '#include "colourlists/BuiltinColorListsData.h"',
        '',
        'namespace BuiltInColorListsData {',
        '',
        'namespace {',
        '',
    ]
    for symbol, name, lines, count in lists:
        check_list(name, lines, count)
        parts.append('// %s' % name)
        parts.append(cpp_array(symbol, lines))
        parts.append('')
    parts.append('} // namespace')
    parts.append('')
    for symbol, name, lines, count in lists:
        parts.append('std::span<const std::string_view> %s() { return %s; }' % (symbol.replace('Lines', ''), symbol))
    parts.append('')
    parts.append('} // namespace BuiltInColorListsData')
    parts.append('')
    with open(args.output, 'w', newline='\n') as f:
        f.write('\n'.join(parts))
    print('wrote', args.output)


if __name__ == '__main__':
    main()
