"""The content baker. A generator (*.gen.py) needs only `emit` from it."""

emitted = {}


def emit(name, text):
    """Adds a source, as if a file of that name lay beside the generator. `name` may lead into sub-folders.

    Anything but a string is written as JSON.
    """
    if name in emitted:
        raise ValueError(f"{name} is emitted twice")
    if not isinstance(text, str):
        import json

        text = json.dumps(text, ensure_ascii=False)
    emitted[name] = text
