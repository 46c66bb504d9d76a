"""What the content generators share: bringing their committed output up to date, or checking it."""
import os


def update(files, check):
    """The paths of files (path: text) whose file does not hold its text yet, in the order of files;
    unless check, each of them is written."""
    stale = []
    for path, text in files.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
    return stale

