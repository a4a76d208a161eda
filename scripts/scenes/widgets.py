"""The one widget kit of every screen of the game: the menus (make_menu_scenes.py) and the
levels' HUD and dialogs (make_level_scenes.py) are made of these, so they share one look.

Words on screen are keys of the text resource assets/My/lang.txt (key=Chinese=English): a
label carries an empty text and a LocalizationText with its key, so that it follows the
player's language. A `glyph` is shown as written, the same in both languages.

Looks: every screen sits on the painted background, dialogs on the panel sprite, buttons on
the button sprites with dark labels (the sprites are light enough for dark text to read at
a glance). Decorative objects are added as children that the pointer passes through, so that
they never take a click meant for a button.
"""
import os

LANG = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "My", "lang.txt")


def lang_keys():
    with open(LANG, encoding="utf-8") as f:
        return {line.split("=")[0] for line in f.read().split("\n") if line.count("=") >= 2}


KEYS = lang_keys()

WHITE = [1, 1, 1, 1]
DARK = [0.07, 0.09, 0.14, 1]
GOLD = [1, 0.82, 0.4, 1]
# Text on the dark dialog panels.
INK = [0.93, 0.95, 1, 1]
# A dim over whatever is behind a dialog: the dialog reads, the screen behind still shows.
DIM = [0.02, 0.04, 0.08, 0.7]

BACKGROUND = "sprites/menu/background"
PANEL = "sprites/ui/panel"
PANEL_PLAIN = "sprites/ui/panel_plain"
BANNER = "sprites/menu/logo"
# Button kinds: go-ahead actions, ordinary ones, minor ones.
GO = "sprites/ui/button_green"
MAIN = "sprites/ui/button_primary"
MINOR = "sprites/ui/button_secondary"
ROUND = "sprites/ui/button_round"
# Room between a button's icon and its label, in reference pixels.
ICON_GAP = 12
# Stop and close actions.
STOP = "sprites/ui/button_red"
TOUCH_PAD = "sprites/ui/touch_pad"


def rect(x=0, y=0, w=100, h=100, anchor=(0.5, 0.5), stretch=False):
    """Placed by its centre relative to an anchor point of its parent, or stretched over it."""
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def text(name, key, x=0, y=0, w=400, h=60, size=32, color=WHITE, active=True, anchor=(0.5, 0.5)):
    """A label showing the text of `key` in the player's language."""
    if key not in KEYS:
        raise SystemExit("widgets: key \"%s\" is not in assets/My/lang.txt" % key)
    o = literal(name, "", x, y, w, h, size, color, active, anchor)
    o["components"].append({"type": "LocalizationText", "key": key})
    return o


def literal(name, value, x=0, y=0, w=400, h=60, size=32, color=WHITE, active=True, anchor=(0.5, 0.5)):
    """A label shown as written (a digit, an arrow): the same in both languages."""
    o = {"name": name, "components": [rect(x, y, w, h, anchor),
                                      {"type": "Text", "text": value, "fontSize": size, "color": color}]}
    if not active:
        o["active"] = False
    return o


def shrinking(label, path, least=20):
    """`label` (at `path` in its scene), whose font shrinks down to `least` until its text,
    set by code and of any length, fits its box."""
    label["components"].append({"type": "TextBox", "text": path, "shrinkToFit": True, "minFontSize": least})
    return label


def caption(name, key=None, glyph=None, x=0, y=0, w=400, h=60, size=32, color=WHITE, active=True, anchor=(0.5, 0.5)):
    """The text of `key`, or `glyph` as written."""
    if glyph is not None:
        return literal(name, glyph, x, y, w, h, size, color, active, anchor)
    return text(name, key, x, y, w, h, size, color, active, anchor)


def decor(name, sprite, x=0, y=0, w=100, h=100, color=WHITE, stretch=False, anchor=(0.5, 0.5)):
    """A picture that is only looked at: the pointer goes through it."""
    return {"name": name, "components": [rect(x, y, w, h, anchor, stretch),
                                         {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}]}


def group(name, children, x=0, y=0, w=1280, h=720, anchor=(0.5, 0.5), active=True, components=None):
    """An element that only places its children (and carries `components`)."""
    o = {"name": name, "components": [rect(x, y, w, h, anchor)] + (components or []), "children": children}
    if not active:
        o["active"] = False
    return o


def button(name, label, calls, x=0, y=0, w=260, h=80, sprite=MAIN, icon=None, size=30, active=True, children=None,
           glyph=None, anchor=(0.5, 0.5), components=None):
    """A sprite button labelled with the text of the key `label` (or with `glyph` as written);
    with an icon, the icon sits left of the label, or alone in the middle without one.

    The label's box is one line high, so that a label too long for its button shows as an
    overflow in the text check rather than as a second line; with an icon, it starts
    ICON_GAP clear of the icon."""
    kids = []
    worded = bool(label or glyph)
    side = int(h * 0.56)
    icon_left = int(h * 0.3)
    line = min(h, int(size * 1.7))
    if worded:
        if icon:
            left, right = icon_left + side + ICON_GAP, int(h * 0.16)
            kids.append(caption("Label", label, glyph, (left - right) / 2, 2, w - left - right, line, size, DARK))
        else:
            kids.append(caption("Label", label, glyph, 0, 2, w - 24, line, size, DARK))
    if icon:
        at = -w / 2 + icon_left + side / 2 if worded else 0
        kids.append(decor("Icon", "sprites/icons/" + icon, at, 3, side, side, DARK))
    o = {"name": name,
         "components": [rect(x, y, w, h, anchor),
                        {"type": "Image", "sprite": sprite, "color": WHITE},
                        {"type": "Button", "onClick": calls}] + (components or []),
         "children": kids + (children or [])}
    if not active:
        o["active"] = False
    return o


def dialog(name, children, w, h, title=None, title_glyph=None, x=0, y=0, active=True):
    """A dialog on the framed panel, with its title (the key `title`, or `title_glyph` as
    written) in the panel's header band; without a title, on the plain panel."""
    titled = title is not None or title_glyph is not None
    kids = []
    if titled:
        # The band lies 24..94 of the sprite's 480 pixels from its top.
        band, middle = h * 70 / 480, h * 59 / 480
        kids.append(caption("Title", title, title_glyph, 0, -middle, w - 80, band, min(38, int(band * 0.62)), GOLD,
                          anchor=(0.5, 1)))
    o = {"name": name,
         "components": [rect(x, y, w, h), {"type": "Image", "sprite": PANEL if titled else PANEL_PLAIN}],
         "children": kids + children}
    if not active:
        o["active"] = False
    return o


def key_label(key, pad_h):
    """The keyboard keys that do what a pad does (the text of `key`), on a small plate above
    the pad: shown in the desktop edition only."""
    o = {"name": "Keys",
         "components": [rect(0, pad_h / 2 + 20, 132, 32), {"type": "Image", "color": DIM, "cornerRadius": 10,
                                                          "raycastTarget": False},
                        {"type": "EditionOnly", "desktop": True}],
         "children": [text("Text", key, 0, 0, 128, 30, 20, WHITE)]}
    return o


def pad(name, x, y, w, h, icon, icon_w, icon_h, key=None, glyph=None, anchor=(0.5, 0.5), keys=None):
    """A driving pad held by a thumb: the pedal or arrow picture in its own colours over its
    caption, and on a desktop the keys that do the same above it."""
    line = 30  # the caption's height
    kids = [decor("Icon", "sprites/icons/" + icon, 0, line / 2 + 2, icon_w, icon_h),
            caption("Label", key, glyph, 0, line / 2 + 10, w - 16, line, 20, INK, anchor=(0.5, 0))]
    if keys:
        kids.append(key_label(keys, h))
    return {"name": name,
            "components": [rect(x, y, w, h, anchor), {"type": "Image", "sprite": TOUCH_PAD, "color": [1, 1, 1, 0.92]},
                           {"type": "Button"}],
            "children": kids}


def call(target, op, *args):
    return {"target": target, "call": op, "args": list(args)}


def set_active(target, on):
    return {"target": target, "call": "GameObject.SetActive", "args": [on]}


def panel(name, children, active=True, color=WHITE, sprite=None, x=0, y=0, w=0, h=0, stretch=True):
    image = {"type": "Image", "color": color}
    if sprite:
        image["sprite"] = sprite
    o = {"name": name, "components": [rect(x, y, w, h, stretch=stretch), image], "children": children}
    if not active:
        o["active"] = False
    return o


def canvas(children, name="Canvas"):
    return {"name": name,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}, rect(stretch=True)],
            "children": children}


def title_banner(value, y=290, w=860, size=40):
    """A screen's title on the ribbon, as a decorative ribbon then the title text above it."""
    return [decor("Banner", BANNER, 0, y, w, 96), text("Title", value, 0, y + 2, w - 120, 80, size, GOLD)]
