"""Thumbnails and covers."""

from art import INK, WHITE, YELLOW, define, drawing, emoji, gradient, group, rect, shadow, star, svg, text
from cast import placed
from scenery import HEIGHT, WIDTH, rays

LETTERING = gradient("#FFF7B8", YELLOW, "#FFAE2B")
TALL_WIDTH, TALL_HEIGHT = 720, 1040


def _place(show, width=WIDTH, height=HEIGHT):
    """Covers the picture, cut at the sides where it is narrower than the stage."""
    return drawing(
        f"art:videos/parts/places/{show.place}", width / 2, height / 2, height * WIDTH / HEIGHT + 4, height + 4
    )


def _sparkles(*spots):
    return "".join(star(x, y, size, WHITE, points=4, inner=0.3) for x, y, size in spots)


def lettering(words, x, y, size, turn=-4):
    """Bars in `words` part the lines."""
    lines = [(line, n * size * 1.02) for n, line in enumerate(words.split("|"))]
    rim = "".join(text(line, 0, down, size, WHITE, WHITE, weight=700) for line, down in lines)
    rim = "".join(group(rim, x=dx * size / 22, y=dy * size / 22) for dx, dy in ((-1, -1), (1, -1), (-1, 2), (1, 2)))
    face = "".join(
        text(line, 0, down + size / 22, size, INK, INK, weight=700)
        + text(line, 0, down, size, LETTERING, INK, weight=700)
        for line, down in lines
    )
    return group(rim, face, x=x, y=y, turn=turn, letter_spacing=size / 40)


def thumbnail(show):
    """Three arrangements take turns, so that neighbours in a grid differ."""
    first, second = show.cast
    size = min(170, 1500 // len(show.headline))
    if show.id % 3 == 0:
        x, heading = 640, 640
        people = placed(first, 220, 790, 640, "wave", "laugh", turn=6) + placed(
            second, 1060, 790, 640, "cheer", "wow", turn=-6, flip=True
        )
        props = emoji(show.props[0], 450, 620, 150, -12) + emoji(show.props[1], 840, 620, 150, 12)
    else:
        side = 1 if show.id % 3 == 1 else -1
        x, heading = 640 + side * 290, 640 + side * 160
        people = placed(second, 640 - side * 90, 750, 480, "cheer", "joy", turn=5 * side)
        people += placed(first, 640 - side * 410, 850, 760, "wave", "laugh", turn=4 * side, flip=side > 0)
        props = emoji(show.props[0], x + side * 240, 610, 170, 12 * side) + emoji(
            show.props[2], x + side * 260, 300, 130, -12 * side
        )
    sparkles = _sparkles((x - 220, 290, 34), (x + 190, 250, 24), (x + 220, 480, 28))
    hero = rays(x, 440, 560) + emoji(show.star, x, 450, 420)
    return svg(WIDTH, HEIGHT, _place(show), hero, people, props, sparkles, lettering(show.headline, heading, 125, size))


def playlist_thumbnail(headline, shows):
    """The episodes' casts in a row, under their stars."""
    names = list(dict.fromkeys(name for show in shows for name in show.cast))[:4]
    step = min(290, 1000 // len(names)) if len(names) > 2 else 400
    people = [
        placed(
            name, 640 + (n - (len(names) - 1) / 2) * step, 760, 500, ("cheer", "wave")[n % 2], ("joy", "laugh")[n % 2]
        )
        for n, name in enumerate(names)
    ]
    spots = ((130, 270, -12), (1150, 270, 12), (110, 560, 8), (1170, 560, -8))
    stars = [emoji(show.star, x, y, 200, turn) for show, (x, y, turn) in zip(shows, spots)]
    return svg(
        WIDTH, HEIGHT, _place(shows[0]), rays(640, 460, 760), *stars, *people, lettering(headline, 640, 140, 160)
    )


def wide_cover(film):
    first, second = film.cast
    people = (
        shadow(390, 690, 300, 40)
        + placed(second, 500, 700, 400, "cheer", "joy", flip=True)
        + placed(first, 250, 710, 440, flip=True)
    )
    props = emoji(film.props[0], 760, 610, 140, -10) + emoji(film.props[2], 1170, 600, 150, 10)
    hero = rays(960, 370, 600) + emoji(film.star, 960, 370, 440) + _sparkles((760, 200, 30), (1190, 250, 24))
    return svg(WIDTH, HEIGHT, _place(film), hero, people, props, lettering(film.headline, 390, 95, 120))


def tall_cover(film):
    first, second = film.cast
    shade = rect(0, 0, TALL_WIDTH, 420, gradient((INK, 0.55), (INK, 0)))
    hero = rays(360, 520, 520) + emoji(film.star, 360, 510, 380) + _sparkles((170, 560, 24), (570, 530, 28))
    props = emoji(film.props[0], 95, 410, 120, -14) + emoji(film.props[2], 625, 390, 120, 14)
    people = placed(first, 190, 1030, 440, flip=True) + placed(second, 530, 1030, 440, "cheer", "joy")
    return svg(
        TALL_WIDTH,
        TALL_HEIGHT,
        _place(film, TALL_WIDTH, TALL_HEIGHT),
        shade,
        hero,
        props,
        people,
        lettering(film.headline, 360, 115, 120),
    )


def logo(film):
    return svg(760, 340, lettering(film.headline, 380, 100, 124))


def combo_cover(films):
    card = define("clipPath", rect(-135, -195, 270, 390, WHITE, 10))
    cards = []
    for n, film in enumerate(films):
        away = n - (len(films) - 1) / 2
        cover = drawing(f"art:videos/packages/movies/Movies/{film.id}_vertical", 0, 0, 270, 390, clip_path=card)
        cards.append(
            group(
                rect(-145, -205, 290, 410, WHITE, 16),
                cover,
                x=640 + away * 290,
                y=440 + away * away * 18,
                turn=away * 6,
            )
        )
    backdrop = drawing("art:videos/parts/places/stage", 640, 360, WIDTH + 4, HEIGHT + 4)
    return svg(
        WIDTH,
        HEIGHT,
        backdrop,
        rays(640, 420, 700),
        *cards,
        lettering("Sessão Pipoca", 640, 125, 130, 0),
        emoji("popcorn", 640, 630, 170),
    )
