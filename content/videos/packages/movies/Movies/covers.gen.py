import posters
from kelvaro import emit
from programme import FILMS

for film in FILMS:
    emit(f"{film.id}_vertical.svg", posters.tall_cover(film))
    emit(f"{film.id}_horizontal.svg", posters.wide_cover(film))
    emit(f"{film.id}_logo.svg", posters.logo(film))
emit("combo.svg", posters.combo_cover(FILMS))
