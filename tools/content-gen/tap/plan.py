"""What every tap and multiple-choice page of units 5 to 9 teaches: its task, its slots in slot
order and its answers in answer order (label and match id), the decoys, the multi-clone answer and
the tray's left-to-right order where it differs from answer order.

Labels: a letter for letter tiles, a word for word cards and pictures (the picture of that word,
see pictures.txt). A decoy answer is written with orphan=True; the right answer of a
pick-the-one page gives orphan=False where its entry says so, and no key where it gives none.
"""

# Tasks, with the instruction line a page shows.
INSTRUCTIONS = {
    "letters": "Match the big and small letters.",
    "choice": "Which start with {letter}?",
    "first": "Find the first letter.",
    "match-word": "Read and match.",
    "missing": "Find the missing letter.",
    "match-picture": "Read and match.",
    "pick-picture": "Read and find the picture.",
    "spell": "Make the word.",
}


def A(label, id, orphan=None, multi=False):
    return {"label": label, "id": id, "orphan": orphan, "multi": multi}


def S(label, id, at=None):
    return {"label": label, "id": id, "at": at}


def pairing(labels, slot_ids):
    """Answers 1..n with the ids 1..n; slot k shows the label of the answer with its id."""
    return [S(labels[i - 1], i) for i in slot_ids], [A(label, k + 1) for k, label in enumerate(labels)]


def letters(unit, act, capitals, tray, example):
    slots = [S(c, k + 1) for k, c in enumerate(capitals)]
    answers = [A(c.lower(), k + 1) for k, c in enumerate(capitals)]
    return dict(unit=unit, act=act, task="letters", slots=slots, answers=answers, tray=tray.split(),
                example=example, spare=example.lower())


def first(unit, act, words, tray=None):
    """words: the slots in slot order, each "word id"; the answers are the first letters by id."""
    slots = [S(w.rsplit(" ", 1)[0], int(w.rsplit(" ", 1)[1])) for w in words]
    by_id = sorted(slots, key=lambda s: s["id"])
    answers = [A(s["label"][0], s["id"]) for s in by_id]
    return dict(unit=unit, act=act, task="first", slots=slots, answers=answers,
                tray=tray.split() if tray else None)


def match(unit, act, task, words):
    """Pairing of unit 7 and unit 8: answer k is words[k-1], slot j takes id 5 - j."""
    slots, answers = pairing(words, [4, 3, 2, 1])
    return dict(unit=unit, act=act, task=task, slots=slots, answers=answers, tray=None)


def missing(unit, act, word, gap, answers):
    right = next(a for a in answers if a["orphan"] is not True)
    return dict(unit=unit, act=act, task="missing", word=word, gap=gap, slots=[S(word[gap], right["id"])],
                answers=answers, tray=None)


def pick(unit, act, word, decoys, tray):
    answers = [A(word, 1)] + [A(d, k + 2, orphan=True) for k, d in enumerate(decoys)]
    return dict(unit=unit, act=act, task="pick-picture", slots=[S(word, 1)], answers=answers, tray=tray.split())


def spell(unit, act, word, slot_ids, answers, tray=None, at=None):
    """slot_ids: the ids in slot order; slot k stands under letter k of the word, or at[k]."""
    slots = [S(word[(at[k] if at else k)], i, at[k] if at else k) for k, i in enumerate(slot_ids)]
    return dict(unit=unit, act=act, task="spell", word=word, slots=slots,
                answers=[A(c, i, multi=(c == "*")) for c, i in answers], tray=tray.split() if tray else None)


def choice(unit, act, letter, options, correct):
    return dict(unit=unit, act=act, task="choice", letter=letter, options=options, correct=correct)


ACTIVITIES = [
    letters(5, 1, "ABDE", "d a e b", "C"),
    letters(5, 2, "FGHI", "g i f h", "O"),
    letters(5, 3, "JLMN", "n m j l", "S"),
    letters(5, 4, "QRTY", "t y r q", "U"),
    choice(5, 5, "b", ["ball", "cat", "sun", "bus"], [1, 4]),
    choice(5, 6, "m", ["moon", "dog", "mouse", "fish"], [1, 3]),
    choice(5, 7, "s", ["hat", "sun", "pig", "sock"], [2, 4]),
    first(5, 8, ["star 3", "banana 1", "milk 2"]),

    first(6, 1, ["apple 1", "bus 2", "dog 4", "cat 3"], "b a c d"),
    first(6, 2, ["egg 1", "fox 2", "hat 4", "goat 3"], "g h e f"),
    first(6, 3, ["lion 4", "ice-cream 1", "kite 3", "jeans 2"], "i k j l"),
    first(6, 4, ["moon 1", "pig 4", "octopus 3", "nose 2"], "n m p o"),
    first(6, 5, ["queen 1", "rabbit 2", "tent 4", "sun 3"], "t s r q"),
    first(6, 6, ["umbrella 1", "van 2", "yo-yo 4", "web 3"], "v w u y"),
    first(6, 7, ["bed 1", "duck 2", "pen 3", "zebra 4"], "p b z d"),
    first(6, 8, ["nine 2", "hen 1", "violin 3", "watch 4"], "h n w v"),

    match(7, 1, "match-word", ["van", "bag", "hat", "cat"]),
    match(7, 2, "match-word", ["ten", "pen", "hen", "bed"]),
    match(7, 3, "match-word", ["six", "bin", "pin", "pig"]),
    match(7, 4, "match-word", ["sock", "box", "fox", "dog"]),
    match(7, 5, "match-word", ["bug", "cup", "bus", "sun"]),

    missing(8, 1, "cat", 1, [A("e", 1, True), A("i", 2, True), A("o", 3, True), A("a", 4, False)]),
    missing(8, 2, "pig", 1, [A("a", 1, True), A("i", 2, False), A("o", 3, True), A("u", 4, True)]),
    missing(8, 3, "box", 1, [A("a", 1, True), A("e", 2, True), A("i", 3, True), A("o", 4, False), A("u", 5, True)]),
    missing(8, 4, "bed", 1, [A("e", 1, False), A("a", 2, True), A("i", 3, True), A("u", 4, True)]),
    missing(8, 5, "hat", 0, [A("b", 1, True), A("c", 2, True), A("f", 3, True), A("h", 4, False), A("m", 5, True),
                             A("r", 6, True)]),
    missing(8, 6, "fox", 2, [A("g", 1, True), A("b", 2, True), A("x", 3, False), A("p", 4, True)]),
    match(8, 7, "match-picture", ["cake", "duck", "frog", "fish"]),
    pick(8, 8, "hen", ["pen", "ten"], "pen hen ten"),
    pick(8, 9, "bee", ["tree", "three"], "tree three bee"),
    match(8, 10, "match-picture", ["star", "kiwi", "book", "baby"]),
    pick(8, 11, "goat", ["boat", "coat"], "goat coat boat"),

    spell(9, 1, "fish", [3, 4, 1, 2], [("s", 1), ("h", 2), ("f", 3), ("i", 4)]),
    spell(9, 2, "baby", [2, 1, 2, 3], [("a", 1), ("b", 2), ("y", 3), ("b", 2)]),
    spell(9, 3, "book", [3, 2, 1, 2], [("k", 1), ("o", 2), ("b", 3), ("o", 2)], "o b k o", at=[0, 1, 3, 2]),
    spell(9, 4, "frog", [3, 4, 1, 2], [("o", 1), ("g", 2), ("f", 3), ("r", 4)]),
    spell(9, 5, "duck", [3, 4, 1, 2], [("c", 1), ("k", 2), ("d", 3), ("u", 4)]),
    spell(9, 6, "cake", [3, 4, 1, 2], [("k", 1), ("e", 2), ("c", 3), ("a", 4)]),
    spell(9, 7, "house", [1, 2, 3, 4, 5], [("h", 1), ("o", 2), ("u", 3), ("s", 4), ("e", 5)], "u e s h o"),
    spell(9, 8, "zebra", [4, 5, 1, 2, 3], [("b", 1), ("r", 2), ("a", 3), ("z", 4), ("e", 5)]),
    spell(9, 9, "tiger", [5, 1, 2, 3, 4], [("i", 1), ("g", 2), ("e", 3), ("r", 4), ("t", 5)]),
    spell(9, 10, "koala", [1, 4, 3, 2, 3], [("k", 1), ("l", 2), ("a", 3), ("o", 4), ("a", 3)], "a k l a o"),
    spell(9, 11, "kiwi", [2, 3, 1, 3], [("w", 1), ("k", 2), ("*", 3)]),
    spell(9, 12, "star", [1, 3, 2, 4], [("s", 1), ("a", 2), ("t", 3), ("r", 4)], "t r s a"),
]

# The multi-clone answer of kiwi is its i tile.
for _activity in ACTIVITIES:
    for _answer in _activity.get("answers", []):
        if _answer["label"] == "*":
            _answer["label"] = "i"

# How many declaration kinds the units declare; the generator and the content builder agree on them.
KINDS_OF_UNIT = {5: 65, 6: 80, 7: 50, 8: 83, 9: 88}

# The fill order the solution button gives in unit 9, from a fresh page: answers by slot.
UNIT9_SOLUTION = {1: [3, 4, 1, 2], 2: [2, 1, 4, 3], 3: [3, 2, 1, 4], 4: [3, 4, 1, 2], 5: [3, 4, 1, 2],
                  6: [3, 4, 1, 2], 7: [1, 2, 3, 4, 5], 8: [4, 5, 1, 2, 3], 9: [5, 1, 2, 3, 4],
                  10: [1, 4, 3, 2, 5], 11: [2, 3, 1, 3], 12: [1, 3, 2, 4]}
