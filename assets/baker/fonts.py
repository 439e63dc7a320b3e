"""Bitmap fonts."""

import posixpath

from .jobs import file
from .pictures import picture

GAP = 2


def bitmap_font(path, glyphs, height, overlap=0):
    """A font from {character: shape}, each drawn in a line `height` high; neighbours move `overlap` closer."""
    placed, lines, x = [], [], GAP
    for character, shape in glyphs.items():
        left, _, width, _ = shape.bounds()
        placed.append(shape.at(x - left, 0))
        lines.append(f"char id={ord(character)} x={x} y=0 width={width} height={height} xoffset=0 yoffset=0 "
                     f"xadvance={width - overlap} page=0 chnl=15")
        x += width + GAP
    lines.append(f"char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance={height // 4} page=0 chnl=15")
    page = picture(path.removesuffix(".fnt") + ".png", (x, height), placed)
    header = [f'info face="Hollimo" size={height} unicode=1 padding=0,0,0,0 spacing={GAP},{GAP}',
              f"common lineHeight={height} base={round(height * 0.8)} scaleW={x} scaleH={height} pages=1 packed=0",
              f'page id=0 file="{posixpath.basename(page)}"',
              f"chars count={len(lines)}"]
    return file(path, "\n".join(header + lines) + "\n")
