"""The PDF benchmark's counterpart: the same pages drawn with ReportLab.

    python3 reportlab_pdf.py DUMP OUT.pdf

DUMP holds the pages as the report engine dumps them (one draw operation a
line, positions in millimetres). The dump is read first; only drawing and
saving are timed, and their seconds printed.
Fonts are Liberation Sans TrueType, embedded as subsets as the engine does.
"""
import re
import sys
import time

from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONT_DIR = "/usr/share/fonts/truetype/liberation2/"
FACES = {
    "": "LiberationSans-Regular.ttf",
    "b": "LiberationSans-Bold.ttf",
    "i": "LiberationSans-Italic.ttf",
    "bi": "LiberationSans-BoldItalic.ttf",
}
for flags, file in FACES.items():
    pdfmetrics.registerFont(TTFont("Sans" + flags, FONT_DIR + file))

TEXT = re.compile(r'T (\S+) (\S+) (\S+) (\S+) ([LRC]) "((?:[^"\\]|\\.)*)" (.+?) ([\d.]+)(?: ([bi]+))?(?: (#\w+))?$')
LINE = re.compile(r"L (\S+) (\S+) (\S+) (\S+) pen (\S+) (#\w+)")
RECT = re.compile(r"R (\S+) (\S+) (\S+) (\S+) fill (\S+) pen (\S+) (#\w+)")
PAGE = re.compile(r"page \d+ \((\S+) x (\S+)\)")


def unquote(text):
    return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), text)


def read_pages(path):
    pages = []
    with open(path, encoding="utf-8") as dump:
        for line in dump:
            line = line.rstrip("\n")
            if m := PAGE.match(line):
                pages.append((float(m[1]), float(m[2]), []))
            elif m := TEXT.match(line):
                x, y, w, h = (float(v) for v in m.group(1, 2, 3, 4))
                pages[-1][2].append(("T", x, y, w, h, m[5], unquote(m[6]), float(m[8]), m[9] or ""))
            elif m := LINE.match(line):
                pages[-1][2].append(("L", *(float(v) for v in m.group(1, 2, 3, 4, 5)), m[6]))
            elif m := RECT.match(line):
                x, y, w, h = (float(v) for v in m.group(1, 2, 3, 4))
                pages[-1][2].append(("R", x, y, w, h, m[5], float(m[6]), m[7]))
    return pages


def draw(pages, out):
    c = canvas.Canvas(out)
    for width, height, ops in pages:
        c.setPageSize((width * mm, height * mm))
        top = height * mm
        for op in ops:
            if op[0] == "T":
                _, x, y, w, h, align, text, points, flags = op
                face = pdfmetrics.getFont("Sans" + flags)
                c.setFont("Sans" + flags, points)
                base = top - y * mm - face.face.ascent * points / 1000
                if align == "L":
                    c.drawString(x * mm, base, text)
                elif align == "R":
                    c.drawRightString((x + w) * mm, base, text)
                else:
                    c.drawCentredString((x + w / 2) * mm, base, text)
            elif op[0] == "L":
                _, x1, y1, x2, y2, pen, colour = op
                c.setLineWidth(pen * mm)
                c.setStrokeColor(colour)
                c.line(x1 * mm, top - y1 * mm, x2 * mm, top - y2 * mm)
            else:
                _, x, y, w, h, fill, pen, colour = op
                if fill != "none":
                    c.setFillColor(fill)
                    c.rect(x * mm, top - (y + h) * mm, w * mm, h * mm, stroke=0, fill=1)
                    c.setFillColor("#000000")
                if pen > 0:
                    c.setLineWidth(pen * mm)
                    c.setStrokeColor(colour)
                    c.rect(x * mm, top - (y + h) * mm, w * mm, h * mm, stroke=1, fill=0)
        c.showPage()
    c.save()


def main():
    dump, out = sys.argv[1], sys.argv[2]
    pages = read_pages(dump)
    start = time.perf_counter()
    draw(pages, out)
    print(f"{time.perf_counter() - start:.6f}")


if __name__ == "__main__":
    main()
