"""A player that writes the headless script of one mission while watching the game play it.

The player knows where the buttons of the front end and the game window are, how the map is laid out on
screen and how far the view may scroll. It does not model the game's rules: whenever it needs to know how
things stand (the treasury, the people, the date, whether the unlock box is up, what stands on a tile) it
runs the game on the script written so far, on a copy of the data folder the mission starts from, and reads
the window's widgets and a saved game. The game is seeded, so the script it ends with replays exactly what
the player saw.
"""
import os
import shutil
import subprocess
import tempfile

# ---- Where things are in the 800 x 600 window --------------------------------------------------------------

FRONT_NEW_GAME = (400, 235)
FRONT_CAMPAIGN = (400, 179)
FRONT_PUZZLE_PLAY = (400, 219)
BRIEFING_PLAY = (491, 484)


def campaign_label(n):
    return 303, 175 + 26 * (n - 1)


def puzzle_label(n):
    return 411, 159 + 26 * (n - 1)


STATUS = (712, 185)
STATUS_TAX_DOWN = (341, 519)
STATUS_TAX_UP = (381, 519)
STATUS_CLOSE = (551, 98)
PARKED_POINTER = (700, 300)  # over the side panel, away from every scrolling edge

# The keys that choose the build tools, and what each building costs.
TOOL_KEYS = {"road": "R", "residence": "H", "farm": "F", "market": "M", "school": "S", "tavern": "T",
             "church": "C", "doctor": "D", "demolish": "X"}
PRICES = {"road": 5, "residence": 10, "farm": 30, "market": 40, "school": 75, "tavern": 50, "church": 60,
          "doctor": 40, "demolish": 0}
SIDES = {"road": 1, "doctor": 1, "farm": 3, "residence": 2, "market": 2, "school": 2, "tavern": 2,
         "church": 2}
ORIGIN_CODES = {"road": 7, "doctor": 6, "farm": 81, "residence": 11, "market": 21, "school": 31,
                "tavern": 41, "church": 51}

# The view: a tile's middle on the unscrolled map, and how far the map may move (window pixels, in the
# steps of the wheel: 64 across with Shift, 32 up and down).
STEP_X, STEP_Y = 64, 32
SHIFT_X = (-768, 576)
SHIFT_Y = (-224, 256)
# Where a click on the map is safe: clear of the side panel, the top bar, the message bar that notices
# bring up, the puzzles' goal bar and the window edges that scroll.
SAFE_X = (24, 600)
SAFE_Y = (92, 540)

SAVE_HEADER_LINES = 11
SAVE_MAP_SIDE = 36


class MissionFailed(Exception):
    pass


def unscrolled(x, y):
    return 32 * (x - y) + 400, 16 * (x + y) - 180


class Observation:
    """What the game showed at the end of the script so far."""

    def __init__(self, widgets, save_lines):
        self.widgets = widgets
        self.codes = {}
        self.gold = self.population = self.food = 0.0
        self.capacity = 0.0
        self.month = self.year = 0
        if save_lines:
            head = [line.split(",") for line in save_lines[:SAVE_HEADER_LINES]]

            def num(line, field):
                f = head[line - 1][field - 1]
                return float(f) if f else 0.0

            self.gold, self.capacity, self.population = num(1, 4), num(1, 5), num(1, 6)
            self.year, self.month = int(num(2, 3)), int(num(2, 4))
            self.food = num(6, 6)
            self.tax = num(11, 1)
            tiles = save_lines[SAVE_HEADER_LINES:SAVE_HEADER_LINES + SAVE_MAP_SIDE * SAVE_MAP_SIDE]
            for i, line in enumerate(tiles):
                f = line.split(",")[0]
                c = int(float(f)) if f else 0
                if c:
                    self.codes[(i // SAVE_MAP_SIDE, i % SAVE_MAP_SIDE)] = c

    def shown(self, name):
        w = self.widgets.get(name)
        return w is not None and w[0] == "1"

    def caption(self, name):
        w = self.widgets.get(name)
        return w[5] if w else ""

    def rect(self, name):
        w = self.widgets[name]
        return tuple(int(v) for v in w[1:5])


class Player:
    def __init__(self, game, assets, start_data, seed=1):
        self.game = game
        self.assets = assets
        self.start_data = start_data  # the data folder the mission starts from (None: empty)
        self.seed = seed
        self.lines = []
        self.now = 0  # virtual milliseconds
        self.shift = [0, 0]  # how far the map has moved from where the window opens it
        self.pointer = (400, 300)
        self.tool_now = None
        self.gold_guess = 0.0
        self.win_at = None

    # ---- Script lines ----------------------------------------------------------------------------------

    def emit(self, line):
        self.lines.append(line)

    def comment(self, text):
        self.emit("# " + text)

    def wait(self, ms):
        ms = int(ms)
        if ms > 0:
            self.emit(f"wait {ms}")
            self.now += ms

    def click(self, pos):
        self.emit(f"click {pos[0]} {pos[1]}")
        self.pointer = pos

    def key(self, name):
        self.emit(f"key {name}")

    def park(self):
        self.emit(f"move {PARKED_POINTER[0]} {PARKED_POINTER[1]}")
        self.pointer = PARKED_POINTER

    # ---- Watching the game -----------------------------------------------------------------------------

    def observe(self):
        """Plays the script so far and reads the window and a saved game at its end."""
        with tempfile.TemporaryDirectory() as work:
            data = os.path.join(work, "data")
            if self.start_data:
                shutil.copytree(self.start_data, data)
            script = os.path.join(work, "s.txt")
            with open(script, "w") as f:
                f.write("\n".join(self.lines + ["dump-ui ui.txt", "save now.sav"]) + "\n")
            r = subprocess.run([self.game, "--headless", "--seed", str(self.seed), "--data-dir", data,
                                "--assets", self.assets, "--script", script], cwd=work,
                               capture_output=True, text=True)
            widgets = {}
            with open(os.path.join(work, "ui.txt")) as f:
                for line in f:
                    parts = line.rstrip("\n").split("\t")
                    widgets[parts[0]] = parts[1:]
            save_lines = []
            if r.returncode == 0:
                with open(os.path.join(work, "now.sav")) as f:
                    save_lines = [line.rstrip("\r\n") for line in f]
            elif "no game is open" not in r.stderr:
                raise RuntimeError(f"the game failed: {r.stderr.strip()}")
        obs = Observation(widgets, save_lines)
        self.gold_guess = obs.gold
        return obs

    # ---- The front end ---------------------------------------------------------------------------------

    def open_campaign(self, n):
        self.emit(f"move {PARKED_POINTER[0]} {PARKED_POINTER[1]}")
        self.wait(200)
        self.click(FRONT_NEW_GAME)
        self.wait(100)
        self.click(FRONT_CAMPAIGN)
        self.wait(100)
        self.click(campaign_label(n))
        self.wait(100)
        self.click(BRIEFING_PLAY)
        self.wait(600)  # the window opens 500 ms after Play
        self._opened()

    def open_puzzle(self, n):
        self.emit(f"move {PARKED_POINTER[0]} {PARKED_POINTER[1]}")
        self.wait(200)
        self.click(FRONT_NEW_GAME)
        self.wait(100)
        self.click(FRONT_PUZZLE_PLAY)
        self.wait(100)
        self.click(puzzle_label(n))
        self.wait(600)
        self._opened()

    def _opened(self):
        self.park()
        self.opened_at = self.now
        obs = self.observe()
        if not obs.shown("pop1"):
            raise RuntimeError("the game window did not open")
        self.shift = [0, 0]

    # ---- The game window -------------------------------------------------------------------------------

    def dismiss_boxes(self, obs=None):
        """Closes the unlock box if it is up: it would take the clicks meant for the map beneath it."""
        obs = obs or self.observe()
        if obs.shown("bilgi"):
            self.key("Escape")
            return True
        return False

    def set_tax(self, rate, current=15):
        self.click(STATUS)
        steps = (rate - current) // 5
        for _ in range(abs(steps)):
            self.click(STATUS_TAX_UP if steps > 0 else STATUS_TAX_DOWN)
        self.click(STATUS_CLOSE)
        self.park()

    def tool(self, name):
        if self.tool_now != name:
            self.key(TOOL_KEYS[name])
            self.tool_now = name

    def scroll_to(self, x, y):
        """Moves the view, with the wheel, so that tile (x, y) lies in the safe part of the map."""
        bx, by = unscrolled(x, y)
        sx, sy = self.shift
        if not (SAFE_X[0] <= bx + sx <= SAFE_X[1]):
            sx = round((sum(SAFE_X) / 2 - bx) / STEP_X) * STEP_X
            sx = max(SHIFT_X[0], min(SHIFT_X[1], sx))
        if not (SAFE_Y[0] <= by + sy <= SAFE_Y[1]):
            sy = round((sum(SAFE_Y) / 2 - by) / STEP_Y) * STEP_Y
            sy = max(SHIFT_Y[0], min(SHIFT_Y[1], sy))
        if not (SAFE_X[0] <= bx + sx <= SAFE_X[1] and SAFE_Y[0] <= by + sy <= SAFE_Y[1]):
            raise RuntimeError(f"tile ({x}, {y}) cannot be brought into view")
        if (sx, sy) != tuple(self.shift):
            self.park()
            if sx != self.shift[0]:
                self.emit(f"wheel {(sx - self.shift[0]) // STEP_X} shift")
            if sy != self.shift[1]:
                self.emit(f"wheel {(sy - self.shift[1]) // STEP_Y}")
            self.shift = [sx, sy]
        return bx + sx, by + sy

    def build(self, what, x, y):
        """Chooses the tool and clicks the origin tile (x, y)."""
        self.tool(what)
        if what != "demolish" and self.gold_guess < 1:
            raise MissionFailed(f"no money left for a {what} at ({x}, {y})")
        pos = self.scroll_to(x, y)
        self.click(pos)
        self.gold_guess -= PRICES[what]

    def build_all(self, items, check=True):
        """Builds (what, x, y) items in order, then checks on a saved game that every one stands."""
        for what, x, y in items:
            self.build(what, x, y)
        self.park()
        if check:
            obs = self.observe()
            for what, x, y in items:
                if what != "demolish" and obs.codes.get((x, y)) != ORIGIN_CODES[what]:
                    raise MissionFailed(f"the {what} at ({x}, {y}) did not go up "
                                        f"(message: {obs.caption('haber')!r}, gold {obs.gold:.0f})")
            return obs
        return None

    def wait_until(self, done, step_ms=1000, limit_ms=10 ** 7, fine_ms=None):
        """Lets time pass, a step at a time, until done(observation) holds; returns that observation.
        With fine_ms, the step that got there is taken again in steps of fine_ms, so that the script stops
        within fine_ms of the moment."""
        start = self.now
        while True:
            obs = self.observe()
            if done(obs):
                if fine_ms and self.now > start:
                    self.unwait(step_ms)
                    return self.wait_until(done, fine_ms, step_ms + fine_ms)
                return obs
            if self.now - start > limit_ms:
                raise MissionFailed("waited too long")
            self.wait(step_ms)

    def unwait(self, ms):
        """Takes back the last wait of the script."""
        last = self.lines.pop()
        assert last == f"wait {ms}", last
        self.now -= ms

    def await_result(self, step_ms=1000, limit_ms=10 ** 7):
        """Lets the game run until it shows the mission's result; then until the front end is back."""
        obs = self.wait_until(lambda o: o.shown("mscomplbl") or not o.shown("pop1"), step_ms, limit_ms,
                              fine_ms=250)
        if obs.caption("mscomplbl") != "MISSION COMPLETED":
            raise MissionFailed(f"the game judged: {obs.caption('mscomplbl')}")
        self.emit("# the game shows its judgement: the check reads the date and the clock from this table")
        self.emit("dump-ui result.txt")
        self.win_at = (obs.caption("tarih"), self.now - self.opened_at)
        self.wait(1500)
        back = self.observe()
        if back.shown("pop1"):
            raise MissionFailed("the game window did not close after the result")
        return obs

    def script(self, header):
        return "\n".join(["# " + line for line in header] + self.lines) + "\n"
