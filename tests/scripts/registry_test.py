"""The scene generators' check against the game's registry: what a generator writes names only
classes, fields, operations, argument kinds and scenes that the game has. Run with TRAILBLADE
naming the game's executable (ctest does)."""
import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "scenes"))
from registry import Registry  # noqa: E402


def registry():
    dumped = subprocess.run([os.environ["TRAILBLADE"], "--dump-types"], check=True, capture_output=True, text=True)
    return Registry(json.loads(dumped.stdout))


def button(*calls):
    return {"objects": [{"name": "Canvas", "children": [
        {"name": "Go", "components": [{"type": "Button", "onClick": list(calls)}]}]}]}


def call(op, *args):
    return {"target": "ControlUI", "call": op, "args": list(args)}


class GeneratorsRefuse(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.types = registry()

    def refused(self, doc):
        with self.assertRaises(SystemExit) as refusal:
            self.types.check_document(doc, "scenes/Probe.json")
        return str(refusal.exception)

    def test_a_document_of_registered_names_passes(self):
        self.types.check_document(button(call("ControlUI.SwordLeft_Pressed", True),
                                         call("SceneLoader.LoadScene", "KVRT_MainMenu")), "scenes/Probe.json")

    def test_what_the_game_does_not_have_is_refused_with_where_and_why(self):
        cases = [
            (button(call("ControlUI.SwordLeft_Presed", True)),
             'scenes/Probe.json/Canvas/Go Button.onClick: "ControlUI.SwordLeft_Presed": class ControlUI has no '
             'operation "SwordLeft_Presed"'),
            (button(call("ControlUl.SwordLeft_Pressed", True)), 'no class "ControlUl"'),
            (button(call("ControlUI.SwordLeft_Pressed", "yes")), "argument 1 must be bool, got \"yes\""),
            (button(call("ControlUI.SwordLeft_Pressed")), "takes 1 argument(s), got 0"),
            (button(call("SceneLoader.LoadScene", "KVRT_MainMenus")), 'no scene "KVRT_MainMenus" in the scene table'),
            ({"objects": [{"name": "Loader", "components": [{"type": "SceneLoader", "delay": 1}]}]},
             'scenes/Probe.json/Loader: class SceneLoader has no field "delay"'),
            ({"objects": [{"name": "Loader", "components": [{"type": "SceneLoder"}]}]}, 'unknown class "SceneLoder"'),
            ({"objects": [{"name": "Levels", "components": [{"type": "TrialCourse", "run": "TrialRun"}]},
                          {"name": "TrialRun", "components": [{"type": "TrialRun"}]}]},
             'scenes/Probe.json/Levels: TrialCourse.run names "TrialRun", which is not made before it'),
            ({"objects": [], "links": [{"object": "GUIManager", "components": [{"type": "KVRT_GUIManager", "tipPanel": "x"}]}]},
             'links GUIManager: class KVRT_GUIManager has no field "tipPanel"'),
        ]
        for doc, why in cases:
            with self.subTest(why=why):
                self.assertIn(why, self.refused(doc))


if __name__ == "__main__":
    unittest.main()
