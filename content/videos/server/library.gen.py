"""The sample library: its catalogue, and a clip and a picture for everything in it."""

import json

import posters
from kelvaro import emit
from plots import EPISODE_SECONDS, FILM_SECONDS, TRAILER_SECONDS, storyboard
from programme import EPISODES, FILMS, PLAYLISTS


def dated(when):
    return {"published" if isinstance(when, str) else "daysAgo": when}


videos, playlists = [], []
for show in EPISODES:
    file = f"episodes/{show.id}"
    emit(f"{file}.story", storyboard(show))
    emit(f"{file}.jpg.svg", posters.thumbnail(show))
    videos.append(
        {
            "id": show.id,
            "title": show.title,
            "file": file,
            "seconds": EPISODE_SECONDS,
            "tags": show.tags,
            **dated(show.when),
        }
    )

by_id = {show.id: show for show in EPISODES}
for number, title, headline, tag, when, members in PLAYLISTS:
    thumb = f"playlists/{number}.jpg"
    emit(f"{thumb}.svg", posters.playlist_thumbnail(headline, [by_id[member] for member in members]))
    playlists.append({"id": number, "title": title, "thumb": thumb, "videos": members, "tags": [tag], **dated(when)})

for film in FILMS:
    emit(f"movies/{film.id}.story", storyboard(film, FILM_SECONDS, closing="Fim"))
    emit(f"movies/{film.id}-trailer.story", storyboard(film, TRAILER_SECONDS, closing="Assista no Kelvaro!"))

emit("library.json", json.dumps({"videos": videos, "playlists": playlists}, ensure_ascii=False, indent=1))
