#!/usr/bin/python3
"""Draws the pages of a report dump with ReportLab, for comparison.

Reads the text dump of laid-out pages (one draw operation a line, positions
in millimetres, as the report engine's dumpDocument writes it) and draws the
same operations into a PDF with ReportLab's canvas, embedding the same
Liberation Sans faces as subsets. Prints the time spent drawing and writing
(parsing the dump is left out) and the file's size:

    reportlab_replay.py DUMP OUT.pdf
    -> seconds=1.234 pages=100 bytes=123456
"""
import re
import sys
import time

from reportlab.lib.units import mm
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FACES = {
    "": "LiberationSans-Regular.ttf",
    "b": "LiberationSans-Bold.ttf",
    "i": "LiberationSans-Italic.ttf",
    "bi": "LiberationSans-BoldItalic.ttf",
}
FONT_DIR = "/usr/share/fonts/truetype/liberation2/"

PAGE = re.compile(r"page (\d+) \(([\d.]+) x ([\d.]+)\)")
TEXT = re.compile(r'T (\S+) (\S+) (\S+) (\S+) ([LRC]) "((?:[^"\\]|\\.)*)" (.+)')
LINE = re.compile(r"L (\S+) (\S+) (\S+) (\S+) pen (\S+) (#\w+)")
RECT = re.compile(r"R (\S+) (\S+) (\S+) (\S+) fill (\S+) pen (\S+) (#\w+)")


def register_fonts():
    for style, file in FACES.items():
        pdfmetrics.registerFont(TTFont("Liberation" + style, FONT_DIR + file))


def unquote(text):
    return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), text)


def parse(path):
    """Pages as lists of operations, positions in points from the top left."""
    pages = []
    with open(path, encoding="utf-8") as dump:
        for line in dump:
            line = line.rstrip("\n")
            if m := PAGE.match(line):
                pages.append((float(m[2]) * mm, float(m[3]) * mm, []))
            elif m := TEXT.match(line):
                style = m[7].split(" ")
                points = float(style[1])
                flags = style[2] if len(style) > 2 and not style[2].startswith("#") else ""
                x, y, w, h = (float(v) * mm for v in m.group(1, 2, 3, 4))
                pages[-1][2].append(("T", x, y, w, h, m[5], unquote(m[6]), points, flags))
            elif m := LINE.match(line):
                x1, y1, x2, y2, pen = (float(v) * mm for v in m.group(1, 2, 3, 4, 5))
                pages[-1][2].append(("L", x1, y1, x2, y2, pen, m[6]))
            elif m := RECT.match(line):
                x, y, w, h = (float(v) * mm for v in m.group(1, 2, 3, 4))
                pages[-1][2].append(("R", x, y, w, h, m[5], float(m[6]) * mm, m[7]))
    return pages


def draw(pages, out):
    pdf = canvas.Canvas(out, pageCompression=1)
    for width, height, ops in pages:
        pdf.setPageSize((width, height))
        for op in ops:
            kind = op[0]
            if kind == "T":
                _, x, y, w, h, align, text, points, flags = op
                pdf.setFont("Liberation" + flags, points)
                baseline = height - y - points * 0.905
                pdf.saveState()
                clip = pdf.beginPath()
                clip.rect(x, height - y - h, w, h)
                pdf.clipPath(clip, stroke=0, fill=0)
                if align == "R":
                    pdf.drawRightString(x + w, baseline, text)
                elif align == "C":
                    pdf.drawCentredString(x + w / 2, baseline, text)
                else:
                    pdf.drawString(x, baseline, text)
                pdf.restoreState()
            elif kind == "L":
                _, x1, y1, x2, y2, pen, colour = op
                pdf.setLineWidth(pen)
                pdf.setStrokeColor(colour)
                pdf.line(x1, height - y1, x2, height - y2)
            elif kind == "R":
                _, x, y, w, h, fill, pen, colour = op
                if fill != "none":
                    pdf.setFillColor(fill)
                pdf.setStrokeColor(colour)
                pdf.setLineWidth(pen)
                pdf.rect(x, height - y - h, w, h, stroke=1 if pen > 0 else 0,
                         fill=1 if fill != "none" else 0)
                pdf.setFillColor("#000000")
        pdf.showPage()
    pdf.save()


def main():
    dump, out = sys.argv[1], sys.argv[2]
    register_fonts()
    pages = parse(dump)
    start = time.perf_counter()
    draw(pages, out)
    seconds = time.perf_counter() - start
    import os
    print(f"seconds={seconds:.3f} pages={len(pages)} bytes={os.path.getsize(out)}")


if __name__ == "__main__":
    main()
