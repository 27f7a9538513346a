"""The built game seen through the accessibility bus, as a screen reader sees it.

Run with the system python3 (it has pyatspi), on a private session bus and display:
    with-services.sh dbus-run-session -- /usr/bin/python3 accessibility_tree.py BIN_DIR
Starts the game from BIN_DIR in a folder of its own, walks its tree on the title screen, presses
the start button through the bus and walks the tree again in the first question.
"""

import csv
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

BIN_DIR = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("QUIZ_BIN_DIR", "")
START = "Click Here To Start Playing!"


def wait_for(find, timeout=15.0):
    """Polls `find` until it returns something true; None once `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


class Node:
    """One object of the tree, read once: the bus is asked nothing more after the walk."""

    def __init__(self, accessible):
        states = accessible.getState()
        self.accessible = accessible
        self.role = accessible.getRoleName()
        self.name = accessible.name
        self.description = accessible.description
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.enabled = states.contains(pyatspi.STATE_ENABLED)

    def __repr__(self):
        shown = "showing" if self.showing else "hidden"
        return f"{self.role} {self.name!r} ({shown})"


def walk(accessible):
    nodes = [Node(accessible)]
    for child in accessible:
        if child is not None:
            nodes.extend(walk(child))
    return nodes


class GameOnTheBus(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quiz-a11y.")
        for name in ("quiztycoon", "data.dat", "zedovuzu.au"):
            shutil.copy2(os.path.join(BIN_DIR, name), self.folder)
        with open(os.path.join(self.folder, "data2.dat"), "wb") as counter:
            counter.write(b"0\r\n")
        self.first_row = self.read_first_row()
        # The bus and its registry start on the first call; a game that comes first may find no
        # registry to join.
        pyatspi.Registry.getDesktop(0).childCount
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.game = subprocess.Popen([os.path.join(self.folder, "quiztycoon")], cwd="/", env=environment,
                                     stderr=subprocess.DEVNULL)
        self.window = wait_for(self.find_window)
        self.assertIsNotNone(self.window, "the game's window never appeared on the accessibility bus")

    def tearDown(self):
        self.game.send_signal(signal.SIGKILL)
        self.game.wait()
        shutil.rmtree(self.folder)

    def read_first_row(self):
        """Question 1 of set 0, as the question tool reads it out of the game's own data.dat."""
        dump = subprocess.run([os.path.join(BIN_DIR, "quiztycoon-questions"), "dump",
                               os.path.join(self.folder, "data.dat")],
                              check=True, capture_output=True, text=True).stdout
        return next(csv.DictReader(io.StringIO(dump)))

    def find_window(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.game.pid:
                for window in application:
                    if window is not None and window.name == "Want To Be A Quiztycoon?":
                        return window
        return None

    def tree(self):
        return walk(self.window)[1:]

    def named(self, nodes, role, name):
        found = [n for n in nodes if n.role == role and n.name == name]
        self.assertEqual(len(found), 1, f"one {role} named {name!r} in {nodes}")
        return found[0]

    def expect_countdown(self, nodes, seconds):
        timer = self.named(nodes, "label", f"Timer: {seconds} seconds left")
        self.assertTrue(timer.showing)
        self.assertTrue(timer.description, "the countdown says what it counts")

    def start(self):
        button = self.named(self.tree(), "push button", START)
        action = button.accessible.queryAction()
        press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
        self.assertTrue(press, "the start button offers no Press action")
        action.doAction(press[0])

    # Guards against controls a screen reader reads out without a name, a winnings box without
    # its caption, and a title screen that reports the covered question and answers as showing.
    def test_title_screen_names_every_control_and_hides_what_the_cover_hides(self):
        nodes = self.tree()
        self.assertEqual([n for n in nodes if not n.name], [], "every control has a name")
        self.assertTrue(self.named(nodes, "text", "Current Winnings").showing)
        self.expect_countdown(nodes, 45)
        for letter in "ABCD":
            button = self.named(nodes, "push button", letter)
            self.assertTrue(button.showing)
            self.assertFalse(button.enabled, "greyed on the title screen")
        self.assertTrue(self.named(nodes, "push button", START).enabled)
        for column in ("Question", "A", "B", "C", "D"):
            covered = [n for n in nodes if n.name == self.first_row[column]]
            self.assertTrue(covered, f"no object holds {column} of the first row")
            self.assertEqual([n for n in covered if n.showing], [], f"{column} shows under the cover")

    # Guards against answer buttons that say only their letter in the game, leaving a screen reader
    # player to guess which answer each gives, and against title controls still reported as showing.
    def test_question_names_each_button_with_its_answer(self):
        self.start()
        letter_a = f"A: {self.first_row['A']}"
        self.assertTrue(wait_for(lambda: [n for n in self.tree() if n.name == letter_a]),
                        "button A never said its answer")
        nodes = self.tree()
        for letter in "ABCD":
            button = self.named(nodes, "push button", f"{letter}: {self.first_row[letter]}")
            self.assertTrue(button.showing and button.enabled)
            self.assertEqual(button.description, self.first_row["Question"])
            self.assertTrue(self.named(nodes, "label", self.first_row[letter]).showing)
        self.assertTrue(self.named(nodes, "label", self.first_row["Question"]).showing)
        for title in ("Welcome To", "$1 Billion To Be Won!", START):
            self.assertEqual([n for n in nodes if n.name == title and n.showing], [], f"{title} still showing")
        self.assertTrue(self.named(nodes, "push button", "Walk Away").enabled)
        # The countdown's name follows its seconds.
        self.assertTrue(wait_for(lambda: [n for n in self.tree() if n.name == "Timer: 44 seconds left"], 5.0),
                        "the countdown's name did not follow its first tick")


if __name__ == "__main__":
    if not BIN_DIR:
        sys.exit("usage: accessibility_tree.py BIN_DIR")
    # pyatspi calls libatspi functions that warn of their own deprecation.
    unittest.main(verbosity=2, warnings="ignore")
