"""The game's type registry, as `trailblade --dump-types` writes it, and the check of a scene
document against it. The scene generators check what they write before writing it, and refuse
(stop with one line saying where and why) a component of an unknown class, a field the class
does not have, a "Class.operation" that is not registered, an argument of another kind than
the operation takes, a scene name that is not in the game's scene table, and a reference from a
component that builds in place (a level's content) to an object the file declares after it,
which such a component cannot see.

The registry is read from the file named by TRAILBLADE_TYPES (scripts/regenerate.sh makes it).
"""
import json
import os

TYPES = os.environ.get("TRAILBLADE_TYPES", "")

# JSON values each plain kind takes; the other kinds (paths, vectors, lists...) are left to the
# game's own check (trailblade --check-content).
_PLAIN = {
    "bool": lambda v: isinstance(v, bool) or v in ("true", "false"),
    "int": lambda v: isinstance(v, int) and not isinstance(v, bool),
    "float": lambda v: isinstance(v, (int, float)) and not isinstance(v, bool),
    "string": lambda v: isinstance(v, str),
}

# Operations whose first argument names a scene.
_SCENE_LOADS = {"SceneLoader.LoadScene"}


class Registry:
    def __init__(self, document):
        self.classes = document["classes"]
        self.scenes = set(document["scenes"])

    @staticmethod
    def load(path=None):
        path = path or TYPES
        if not path:
            raise SystemExit("registry: set TRAILBLADE_TYPES to the output of trailblade --dump-types "
                             "(scripts/regenerate.sh does)")
        with open(path, encoding="utf-8") as f:
            return Registry(json.load(f))

    def check_call(self, entry, where):
        call = entry.get("call", "")
        cls, _, op = call.partition(".")
        if cls not in self.classes:
            raise SystemExit('%s: "%s": no class "%s"' % (where, call, cls))
        operation = self.classes[cls]["operations"].get(op)
        if operation is None:
            raise SystemExit('%s: "%s": class %s has no operation "%s"' % (where, call, cls, op))
        args = entry.get("args", [])
        kinds = operation["args"]
        if len(args) != len(kinds):
            raise SystemExit('%s: "%s" takes %d argument(s), got %d' % (where, call, len(kinds), len(args)))
        for n, (kind, value) in enumerate(zip(kinds, args), 1):
            fits = _PLAIN.get(kind)
            if fits and not fits(value):
                raise SystemExit('%s: "%s": argument %d must be %s, got %s' % (where, call, n, kind, json.dumps(value)))
        if call in _SCENE_LOADS and args and args[0] not in self.scenes:
            raise SystemExit('%s: "%s": no scene "%s" in the scene table' % (where, call, args[0]))

    def check_component(self, component, where):
        cls = component.get("type")
        if cls not in self.classes:
            raise SystemExit('%s: unknown class "%s"' % (where, cls))
        fields = self.classes[cls]["fields"]
        for key, value in component.items():
            if key == "type":
                continue
            field = fields.get(key)
            if field is None:
                raise SystemExit('%s: class %s has no field "%s"' % (where, cls, key))
            if field.get("readOnly"):
                raise SystemExit('%s: %s.%s cannot be set' % (where, cls, key))
            if field["kind"] == "event":
                for entry in value:
                    self.check_call(entry, "%s %s.%s" % (where, cls, key))
            elif field["kind"] in _PLAIN and not _PLAIN[field["kind"]](value):
                raise SystemExit('%s: %s.%s must be %s, got %s' % (where, cls, key, field["kind"], json.dumps(value)))

    def check_built_in_place(self, component, made, where):
        """The references of a component that builds where it stands resolve when it is made:
        they must name objects made before it (by path, or by a name made once)."""
        cls = component["type"]
        fields = self.classes[cls]["fields"]
        for key, value in component.items():
            field = fields.get(key, {})
            if field.get("kind") in ("object", "component") or field.get("element") in ("object", "component"):
                for ref in value if isinstance(value, list) else [value]:
                    if isinstance(ref, str) and ref not in made["paths"] and made["names"].count(ref) != 1:
                        raise SystemExit('%s: %s.%s names "%s", which is not made before it (a class that builds in '
                                         'place sees only the objects before it)' % (where, cls, key, ref))

    def check_object(self, o, where, made, parent=""):
        name = o.get("name", "?")
        path = where + "/" + name
        scene_path = parent + "/" + name if parent else name
        made["paths"].add(scene_path)
        made["names"].append(name)
        for c in o.get("components", []):
            self.check_component(c, path)
            if self.classes[c["type"]].get("buildsInPlace"):
                self.check_built_in_place(c, made, path)
        for child in o.get("children", []):
            self.check_object(child, path, made, scene_path)

    def check_document(self, doc, where):
        """A scene or screen file: its objects, and its links to objects built in code."""
        made = {"paths": set(), "names": []}
        for o in doc.get("objects", []):
            self.check_object(o, where, made)
        for link in doc.get("links", []):
            for c in link.get("components", []):
                self.check_component(c, "%s links %s" % (where, link.get("object", "?")))

    def check_scene_name(self, name, where):
        if name not in self.scenes:
            raise SystemExit('%s: no scene "%s" in the scene table' % (where, name))
