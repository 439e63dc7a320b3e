"""Contact sheets, for looking at many pictures at once."""

from PIL import Image, ImageDraw

BACKDROP = "#8fa8b8"
TILE = "#9db6c6"
CAPTION_HEIGHT = 14


def contact_sheet(captioned_images, cell=200, width=1600, backdrop=TILE):
    """The images in a grid with their captions; those larger than a cell are shrunk."""
    images = [(caption, image.convert("RGBA")) for caption, image in captioned_images]
    for _, image in images:
        image.thumbnail((cell - 4, cell - 4), Image.LANCZOS)
    columns = max(1, min(len(images), width // cell))
    rows = [images[start:start + columns] for start in range(0, len(images), columns)]
    heights = [max(image.height for _, image in row) + 4 + CAPTION_HEIGHT for row in rows]
    sheet = Image.new("RGBA", (columns * cell, sum(heights)), BACKDROP)
    pen = ImageDraw.Draw(sheet)
    top = 0
    for row, height in zip(rows, heights):
        for column, (caption, image) in enumerate(row):
            left, room = column * cell, height - CAPTION_HEIGHT
            pen.rectangle((left + 1, top + 1, left + cell - 2, top + room - 1), backdrop)
            sheet.alpha_composite(image, (left + (cell - image.width) // 2, top + (room - image.height) // 2))
            pen.text((left + 2, top + room), caption[-(cell // 6):], "black")
        top += height
    return sheet.convert("RGB")
