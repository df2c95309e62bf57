"""The crystal cave in which a gem is chosen, the amulet that takes it, and what is said of each gem."""
import math
import random

from art import (INK, PINK, SKY, TEAL, VIOLET, WHITE, YELLOW, ball, circle, darker, ellipse, emoji, gradient, group, lighter, line, path,
                 radial, rect, shadow, star, svg)
from cast import placed
from kelvaro import emit

WIDTH, HEIGHT = 3414, 1536
GOLD = gradient("#FFE98A", "#FFC32B", "#F08F12")
LAMP_COLOURS = ("#C79BFF", "#4FE0D0", "#FF961F", "#9A55F5", "#4CCB55", "#FF7AC0", "#3FA9FF", "#FFD23F", "#EE3F57", "#FFFFFF", "#8C84B0", "#C9D2E0")

LINES = {
    "lilac": "Pedra Lilás! Traz revelações e clarividência a quem a usa. Seu poder é o Espelho da Revelação!",
    "aqua": "Pedra Áqua! Mostra a verdade e descobre as mentiras. Seu poder é o Manto da Verdade!",
    "orange": "Pedra Laranja! Promove amizade, mesmo entre pessoas que não se gostam. Seu poder é a Amizade Instantânea!",
    "purple": "Pedra Roxa! Restaura a alegria e a paz onde houver tristeza. Seu poder é o Ataque de Riso!",
    "green": "Pedra Verde! Traz invenções brilhantes e respostas rápidas. Seu poder é o Mega Raciocínio!",
    "pink": "Pedra Rosa! Dá muita força e resistência. Seu poder é a Garra de Urso!",
    "blue": "Pedra Azul! Dá coragem e determinação para enfrentar problemas. Seu poder são as Super Bolhas!",
    "yellow": "Pedra Amarela! Dá super velocidade e um golpe de eletricidade. Seu poder é o Soco Elétrico!",
    "red": "Pedra Vermelha! Traz pureza ao coração e proteção contra feitiços. Seu poder é o Grito da Sereia!",
    "white": "Pedra Branca! Dá confiança e liderança para novos desafios. Seu poder é a Força de Líder!",
    "black": "Pedra Preta! Devolve os feitiços na mesma medida. Seu poder é o Escudo Refletor!",
    "silver": "Pedra Prateada! Protege contra os ataques dos inimigos. Seu poder é o Escudo Protetor!",
}


def crystal(x, y, height, colour, turn=0, **attributes):
    """Grows from x, y."""
    half, shoulder = height * 0.17, -height * 0.76
    body = path(f"M{-half * 0.7} 0L{-half} {shoulder}L0 {-height}L{half} {shoulder}L{half * 0.7} 0Z", gradient(lighter(colour), darker(colour, 0.2)),
                stroke=darker(colour, 0.3), stroke_width=height / 70, stroke_linejoin="round")
    shade = path(f"M{half * 0.2} 0L{half * 0.3} {shoulder}L0 {-height}L{half} {shoulder}L{half * 0.7} 0Z", INK, opacity=0.2)
    shine = path(f"M{-half * 0.7} 0L{-half} {shoulder}L0 {-height}L{-half * 0.4} {shoulder}L{-half * 0.3} 0Z", WHITE, opacity=0.38)
    return group(body, shade, shine, x=x, y=y, turn=turn, **attributes)


def ridge(base, reach, step, fill):
    """Rounded teeth of rock that hang from the roof (a positive reach) or rise from the floor."""
    edge = 0 if reach > 0 else HEIGHT
    steps = f"M-50 {edge}V{base}"
    for x in range(-50, WIDTH, step):
        away = abs(x + step / 2 - WIDTH / 2) / (WIDTH / 2)
        tip = base + reach * random.uniform(0.5, 1) * (0.25 + away)
        steps += f"C{x + step * 0.3} {base} {x + step * 0.3} {tip} {x + step / 2} {tip}S{x + step * 0.7} {base} {x + step} {base}"
    return path(steps + f"V{edge}Z", fill)


def cave():
    far = [crystal(x + random.uniform(-50, 50), 1060, random.uniform(170, 380), random.choice((SKY, PINK, TEAL, VIOLET)), random.uniform(-20, 20),
                   opacity=0.5) for x in range(60, WIDTH, 150)]
    stars = [star(random.uniform(0, WIDTH), random.uniform(150, 800), random.uniform(7, 18), WHITE, 4, 0.35, opacity=0.45) for _ in range(70)]
    rings = [ellipse(WIDTH / 2, 1290, 1000 + 260 * ring, 190 + 44 * ring, "none", stroke=WHITE, stroke_width=8, opacity=0.1) for ring in range(3)]
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, gradient("#2A1275", "#5A2CCB", "#B25BE6", "#B25BE6")),
               ellipse(WIDTH / 2, 560, 1100, 700, radial(("#8FD4FF", 0.4), ("#8FD4FF", 0))), *stars,
               ridge(90, 380, 310, "#43209F"), ridge(30, 260, 230, "#2B1377"), ridge(960, -330, 370, "#6B36CF"), *far,
               path(f"M0 1030Q{WIDTH / 2} 930 {WIDTH} 1030V{HEIGHT}H0Z", gradient("#5B2CC0", "#2F1580")), *rings, scale=0.7)


def amulet_lamps():
    for index, colour in enumerate(LAMP_COLOURS):
        angle = math.tau * index / len(LAMP_COLOURS)
        yield 500 + 338 * math.sin(angle), 500 - 338 * math.cos(angle), colour


emit("Cave.svg", cave())
emit("Crystals.svg", svg(560, 640, crystal(130, 640, 600, PINK, -4), crystal(250, 650, 450, TEAL, 20), crystal(60, 650, 380, SKY, -18),
                         crystal(330, 650, 270, YELLOW, 42), crystal(190, 660, 250, "#B388FF", 6)))
emit("Beam.svg", svg(760, 780, *(path(f"M{380 - half * 0.35} 0h{half * 0.7}L{380 + half} 780H{380 - half}Z", gradient((WHITE, 0.2), (WHITE, 0.14), (WHITE, 0)))
                                 for half in (380, 290, 200)), scale=0.5))
emit("Altar.svg", svg(720, 300, shadow(360, 250, 350, 46), path("M110 90L170 250H550L610 90Z", gradient("#8A5CF0", INK)),
                      ellipse(360, 104, 310, 66, "#D97A0E"), ellipse(360, 82, 310, 66, GOLD), ellipse(360, 78, 256, 46, gradient("#3A1A94", VIOLET))))
emit("Amulet.svg", svg(1000, 1000, star(500, 512, 490, "#D97A0E", 12, 0.82), star(500, 500, 490, "#FFC32B", 12, 0.82), circle(500, 500, 420, GOLD),
                       circle(500, 500, 396, gradient(VIOLET, INK)), circle(500, 500, 280, GOLD), circle(500, 500, 250, gradient("#220E63", INK)),
                       *(circle(x, y, 42, "#2B1377", stroke="#FFC32B", stroke_width=8) for x, y, _ in amulet_lamps()),
                       line("M190 250A400 400 0 0 1 400 108", WHITE, 14, opacity=0.5)))
emit("Lights.svg", svg(1000, 1000, circle(500, 500, 250, radial(WHITE, WHITE, "#FFE98A")),
                       *(circle(x, y, 84, radial((WHITE, 1), (colour, 0.6), (colour, 0))) + ball(x, y, 38, colour) for x, y, colour in amulet_lamps())))
emit("Quenlo.svg", svg(600, 720, placed("quenlo", 300, 710, 680, "cheer", "laugh")))
emit("Zia.svg", svg(600, 720, placed("zia", 300, 710, 680, "cheer", "joy")))
emit("Virtue.svg", svg(128, 128, emoji("sparkling-heart", 64, 64, 128)))
emit("Power.svg", svg(128, 128, emoji("high-voltage", 64, 64, 128)))
for name, words in LINES.items():
    emit(f"Voice/stone_{name}.say", f"@voice=f3 speed=150 pitch=60\n{words}\n")
