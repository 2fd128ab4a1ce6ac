#!/usr/bin/env python3
"""A seeded random player: writes the headless script of a long game played as a person plays it.

The player starts on the front end and plays campaign mission 1 until it is judged and the front end is
back; then it opens open play on the largest map and builds a town street by street (a line of road,
homes on both sides, in a bigger town now and then a market or a service building, a farm for every
dozen or so homes), demolishes a little, reads the status report and moves the tax, looks through the
view modes, changes preferences, saves and loads through the game menu's dialogs and lets time pass most
of the time. Halfway it quits to the front end and loads its town from there. Every month or two it saves
the game for the checker with the script's `save`, always a settled second after any change, so that a
tick has brought the town in line.

The script does not see the game, so the player keeps its own picture of the map, the treasury and the
calendar; a building the game refuses (money, ground) costs nothing but a notice.
"""
import argparse
import json
import random

# ---- Where things are in the 800 x 600 window ---------------------------------------------------------------

FRONT_NEW_GAME = (400, 235)
FRONT_OPEN_PLAY = (400, 259)
FRONT_CAMPAIGN = (400, 179)
FRONT_LOAD_GAME = (400, 275)
CAMPAIGN_MISSION_1 = (303, 175)
CAMPAIGN_PLAY = (491, 484)
OPEN_PLAY_START = (311, 435)

TOOL_ROAD = (676, 360)
TOOL_RESIDENCE = (749, 361)
TOOL_FARM = (676, 392)
TOOL_MARKET = (748, 392)
TOOL_DEMOLISH = (712, 487)
LOCKED_TOOLS = [(676, 424), (749, 424), (676, 456), (749, 456)]  # church/school/doctor/tavern once unlocked
MODE_INFO = (676, 261)
MODE_BUILD = (748, 261)
STATUS = (712, 185)
STATUS_TAX_DOWN = (341, 519)
STATUS_TAX_UP = (381, 519)
STATUS_CLOSE = (551, 98)
VIEW_LETTERS = [(652 + 24 * i, 148) for i in range(6)]  # N M S T C D
PREFERENCES = (712, 225)
GAME_MENU = (712, 529)
MENU_SAVE = (358, 266)
MENU_LOAD = (358, 310)
MENU_QUIT = (358, 354)
SAVE_NAME_BOX = (325, 231)
SAVE_BUTTON = (293, 499)
PARKED_POINTER = (676, 300)  # over the side panel, away from every scrolling edge

# Tick, month and year on the virtual clock: the first month lasts 30 ticks after the one that opens it,
# every later one 25.
TICK_MS = 1000
REMOVAL_MS = 7500  # from the warning that a building lost its road to its removal
FIRST_MONTH_TICKS = 31
MONTH_TICKS = 25

MAP_LAST = 30  # the largest open-play map: tiles 0..30

# Price and monthly upkeep of what the player builds (the side panel shows them).
PRICES = {TOOL_ROAD: (5, 0), TOOL_RESIDENCE: (10, 0), TOOL_FARM: (30, 20), TOOL_MARKET: (40, 50)}
for _tool in LOCKED_TOOLS:
    PRICES[_tool] = (75, 50)


def screen_of(x, y):
    """Middle of tile (x, y) on the unscrolled map."""
    return 32 * (x - y) + 400, 16 * (x + y) - 180


def on_screen(x, y, side=1):
    """Every tile of the square is well inside the map area, clear of the side panel and the edges."""
    for dx in range(side):
        for dy in range(side):
            if not (0 <= x + dx <= MAP_LAST and 0 <= y + dy <= MAP_LAST):
                return False
            sx, sy = screen_of(x + dx, y + dy)
            if not (40 <= sx <= 600 and 56 <= sy <= 560):
                return False
    return True


class Calendar:
    """The player's idea of the game's clock: ticks since the game window opened or the game was loaded.
    A month of the loaded game counts as played again when it runs again."""

    def __init__(self):
        self.opened_at = 0
        self.ticks_at_open = 0

    def open(self, now_ms, ticks=0):
        self.opened_at = now_ms
        self.ticks_at_open = ticks

    def ticks(self, now_ms):
        return self.ticks_at_open + max(0, now_ms - self.opened_at) // TICK_MS

    @staticmethod
    def month_ends(ticks):
        return 0 if ticks < FIRST_MONTH_TICKS else 1 + (ticks - FIRST_MONTH_TICKS) // MONTH_TICKS

    def months_run(self, now_ms):
        """Month ends since the game was opened or loaded."""
        return self.month_ends(self.ticks(now_ms)) - self.month_ends(self.ticks_at_open)


class Town:
    """What the player believes stands on the map, tile by tile: None or the building's origin."""

    def __init__(self, rng, gold):
        self.rng = rng
        self.tiles = {}
        self.buildings = []  # (x, y, side)
        self.gold = gold  # what the player believes the treasury holds
        self.homes = 0
        self.upkeep = 0  # gold a month for farms, markets and services
        self.tax = 15
        self.months_booked = 0

    def free(self, x, y, side):
        return on_screen(x, y, side) and all(
            (x + dx, y + dy) not in self.tiles for dx in range(side) for dy in range(side))

    def put(self, x, y, side):
        for dx in range(side):
            for dy in range(side):
                self.tiles[(x + dx, y + dy)] = (x, y, side)
        self.buildings.append((x, y, side))

    def copy(self):
        other = Town(self.rng, self.gold)
        other.tiles = dict(self.tiles)
        other.buildings = list(self.buildings)
        other.homes, other.upkeep, other.tax = self.homes, self.upkeep, self.tax
        other.months_booked = self.months_booked
        return other

    def book_month(self):
        """A rough month of taxes and upkeep: a tent holds about eight people."""
        self.gold += self.tax * 5 * 8 * self.homes / 100 - self.upkeep

    def remove_at(self, x, y):
        b = self.tiles.get((x, y))
        if b is None:
            return
        bx, by, side = b
        self.homes -= side == 2
        for dx in range(side):
            for dy in range(side):
                self.tiles.pop((bx + dx, by + dy), None)
        self.buildings.remove(b)


class Player:
    def __init__(self, seed, years, save_every_months, ui):
        self.rng = random.Random(seed)
        self.years = years
        self.save_every = save_every_months
        self.ui = ui
        self.lines = []
        self.now = 0
        self.actions = 0
        self.loads = 0
        self.saves = []  # the checker's files: name, virtual ms, the player's month of play, game
        self.months_played = 0  # months of games already left behind
        self.calendar = Calendar()
        self.game = ""
        self.town = None
        self.dialog_saves = {}  # name -> ticks at saving
        self.town_saves = {}  # name -> the town as it was saved
        self.unlocked_guess = False
        self.pointer = (100, 100)
        # A road demolished under a building's only access pulls that building down 7.5 s after the
        # warning: a change of the game's own that a check save must also be a settled second past.
        self.removal_due = 0

    # ---- Script lines ------------------------------------------------------------------------------------

    def emit(self, line):
        self.lines.append(line)

    def wait(self, ms):
        self.emit(f"wait {ms}")
        self.now += ms

    def click(self, pos):
        self.emit(f"click {pos[0]} {pos[1]}")
        self.pointer = pos
        self.actions += 1

    def move(self, pos):
        self.emit(f"move {pos[0]} {pos[1]}")
        self.pointer = pos

    def played_months(self):
        return self.months_played + self.calendar.months_run(self.now)

    # ---- The check saves --------------------------------------------------------------------------------

    def check_save(self):
        """A save for the checker after a settled second: at least one tick since the last change."""
        self.move(PARKED_POINTER)
        settled = max(1000, self.removal_due + 1000 - self.now)
        self.wait(settled + self.rng.randrange(0, 500))
        name = f"check-{len(self.saves):05d}.sav"
        self.emit(f"save {name}")
        self.saves.append({"file": name, "ms": self.now, "month": self.played_months(), "game": self.game})

    def next_check_month(self):
        return (self.saves[-1]["month"] if self.saves else 0) + self.save_every

    # ---- Building -------------------------------------------------------------------------------------------

    def place(self, tool, x, y, side):
        price, upkeep = PRICES[tool]
        self.click(tool)
        self.click(screen_of(x, y))
        self.town.put(x, y, side)
        self.town.gold -= price
        self.town.upkeep += upkeep
        self.town.homes += tool == TOOL_RESIDENCE

    def can_spend(self, gold):
        """A person keeps a reserve for the upkeep of the next months."""
        self.settle_accounts()
        return self.town.gold - gold > 60 + 2 * self.town.upkeep

    def settle_accounts(self):
        while self.town.months_booked < self.played_months():
            self.town.book_month()
            self.town.months_booked += 1

    def build_street(self):
        """A straight road with homes beside it; now and then a market or a service building in a home's
        place."""
        for _ in range(40):
            along_x = self.rng.random() < 0.5
            length = self.rng.randrange(4, 11)
            x0, y0 = self.rng.randrange(0, MAP_LAST + 1), self.rng.randrange(0, MAP_LAST + 1)
            road = [(x0 + i, y0) if along_x else (x0, y0 + i) for i in range(length)]
            if all(self.town.free(x, y, 1) for x, y in road):
                break
        else:
            return False
        if not self.can_spend(5 * length + 40):
            return False
        self.dismiss_unlock_box()
        self.click(TOOL_ROAD)
        for x, y in road:
            self.click(screen_of(x, y))
            self.town.put(x, y, 1)
        self.wait(self.rng.randrange(100, 1500))
        for i in range(0, length - 1, 2):
            x, y = road[i]
            sides = [(x, y - 2), (x, y + 1)] if along_x else [(x - 2, y), (x + 1, y)]
            for bx, by in sides:
                if not self.town.free(bx, by, 2) or self.rng.random() < 0.15:
                    continue
                roll = self.rng.random()
                # Services pay for themselves only in a town of some size.
                big = self.town.homes >= 12
                if roll < 0.08 and big:
                    tool = TOOL_MARKET
                elif roll < 0.12 and big and self.unlocked_guess:
                    tool = self.rng.choice(LOCKED_TOOLS)
                else:
                    tool = TOOL_RESIDENCE
                if not self.can_spend(PRICES[tool][0]):
                    return True
                self.place(tool, bx, by, 2)
                if self.rng.random() < 0.3:
                    self.wait(self.rng.randrange(50, 800))
        return True

    def build_farm(self):
        # A farm feeds some sixteen homes of tents.
        if self.town.upkeep and self.rng.random() < 0.7 and self.town.homes < 16 * self.farms():
            return
        if not self.can_spend(30):
            return
        for _ in range(30):
            x, y = self.rng.randrange(0, MAP_LAST - 1), self.rng.randrange(0, MAP_LAST - 1)
            if self.town.free(x, y, 3):
                self.place(TOOL_FARM, x, y, 3)
                return

    def farms(self):
        return sum(1 for _, _, side in self.town.buildings if side == 3)

    def demolish(self):
        if not self.town.buildings:
            return
        self.click(TOOL_DEMOLISH)
        for _ in range(self.rng.randrange(1, 4)):
            if not self.town.buildings:
                break
            bx, by, side = self.rng.choice(self.town.buildings)
            x, y = bx + self.rng.randrange(side), by + self.rng.randrange(side)
            self.click(screen_of(x, y))
            self.removal_due = self.now + REMOVAL_MS
            if side == 3:
                self.town.upkeep -= 20
            self.town.remove_at(x, y)
            if self.rng.random() < 0.5:
                self.wait(self.rng.randrange(100, 3000))

    def look_at_tiles(self):
        self.click(MODE_INFO)
        for _ in range(self.rng.randrange(1, 4)):
            x, y = self.rng.randrange(0, MAP_LAST + 1), self.rng.randrange(0, MAP_LAST + 1)
            if on_screen(x, y):
                self.click(screen_of(x, y))
                self.wait(self.rng.randrange(200, 2000))
        self.click(MODE_BUILD)

    def dismiss_unlock_box(self):
        """The box that announces an unlocked building opens where the preferences and the game menu open,
        on top of them: a person closes it before going on. In the information mode a click at its OK on
        the bare map only shows a tile's information."""
        self.click(MODE_INFO)
        self.click(self.ui["info_box_ok"])
        self.click(MODE_BUILD)

    # ---- Panels --------------------------------------------------------------------------------------------

    def status_and_tax(self, allow_tax=True):
        self.click(STATUS)
        self.wait(self.rng.randrange(300, 3000))
        if allow_tax:
            # The rate moves in fives; a person keeps it where the town still pays its way.
            step = -5 if self.rng.random() < 0.5 else 5
            for _ in range(self.rng.randrange(1, 3)):
                if not 10 <= self.town.tax + step <= 30:
                    break
                self.click(STATUS_TAX_DOWN if step < 0 else STATUS_TAX_UP)
                self.town.tax += step
        self.wait(self.rng.randrange(100, 1000))
        self.click(STATUS_CLOSE)

    def view_modes(self):
        for _ in range(self.rng.randrange(1, 4)):
            self.click(self.rng.choice(VIEW_LETTERS[1:]))
            self.wait(self.rng.randrange(200, 2500))
        self.click(VIEW_LETTERS[0])

    def preferences(self):
        self.wait(self.rng.randrange(200, 1500))
        self.dismiss_unlock_box()
        # Nothing waits while the panel is open: a tick could open the unlock box over it.
        self.click(PREFERENCES)
        toggles = self.ui["preference_toggles"]
        for _ in range(self.rng.randrange(1, 4)):
            self.click(self.rng.choice(toggles))
        # The music list opens on a click; a click on one of its rows chooses that entry and closes it.
        if self.rng.random() < 0.3:
            self.click(self.ui["music_list"])
            x, y0, step, entries = self.ui["music_rows"]
            self.click((x, y0 + step * self.rng.randrange(entries)))
        # A person tries another game speed and goes back to the one they had before closing: the calendar
        # of this player stays at 25-second months.
        if self.rng.random() < 0.3:
            self.click(self.ui["speed_other"])
            self.click(self.ui["speed_normal"])
        self.click(self.ui["preferences_close"])

    def save_through_dialog(self, name=None):
        if name is None:
            name = self.rng.choice(self.ui["save_names"])
        self.wait(self.rng.randrange(100, 600))
        self.dismiss_unlock_box()
        self.click(GAME_MENU)
        self.click(MENU_SAVE)
        self.click(SAVE_NAME_BOX)
        self.emit(f"type {name}")
        self.actions += 1
        self.click(SAVE_BUTTON)
        self.dialog_saves[name] = self.calendar.ticks(self.now)
        self.town_saves[name] = self.town.copy()
        self.wait(300)

    def load_row(self, name, rows):
        """Window point of a name's row in a load list: the list is sorted by name, and the player's own saves
        come before the autosave files (see ui.json)."""
        names = sorted(self.dialog_saves)
        i = names.index(name)
        x, y0, step = rows
        return x, y0 + step * i

    def load_through_dialog(self):
        if not self.dialog_saves:
            return
        name = self.rng.choice(sorted(self.dialog_saves))
        self.wait(self.rng.randrange(100, 600))
        self.dismiss_unlock_box()
        self.click(GAME_MENU)
        self.click(MENU_LOAD)
        self.wait(600)
        self.click(self.load_row(name, self.ui["game_load_rows"]))
        self.wait(100)
        self.click(self.ui["game_load_button"])
        self.loaded(name, 500)

    def loaded(self, name, opening_ms):
        """The game goes on from the loaded file's clock once the loading pause is over."""
        self.wait(opening_ms)
        self.reopen(self.dialog_saves[name])
        self.loads += 1
        self.town = self.town_saves[name].copy()
        self.move(PARKED_POINTER)

    def reopen(self, ticks=0):
        self.months_played += self.calendar.months_run(self.now)
        self.calendar.open(self.now, ticks)

    # ---- One month of a person's play -----------------------------------------------------------------------

    def play_a_while(self, until_ms, allow_dialogs=True, allow_tax=True):
        """Plays until the virtual clock reaches until_ms, saving for the checker on schedule."""
        while self.now < until_ms:
            if self.played_months() >= self.next_check_month():
                self.check_save()
                continue
            roll = self.rng.random()
            if roll < 0.55:
                # Most of the time, time just passes; never past the end of the stretch, which a mission's
                # deadline may follow closely.
                self.wait(max(1, min(self.rng.randrange(2000, 20000), until_ms - self.now)))
            elif roll < 0.72:
                self.build_street()
                self.build_farm()
            elif roll < 0.76:
                self.build_farm()
            elif roll < 0.79:
                self.demolish()
            elif roll < 0.81:
                self.wait(self.rng.randrange(2000, 20000))
            elif roll < 0.85:
                self.look_at_tiles()
                self.dismiss_unlock_box()
            elif roll < 0.88:
                self.status_and_tax(allow_tax)
            elif roll < 0.91:
                self.view_modes()
            elif roll < 0.93:
                self.preferences()
            elif not allow_dialogs:
                self.wait(max(1, min(self.rng.randrange(2000, 20000), until_ms - self.now)))
            elif roll < 0.97:
                self.save_through_dialog()
            else:
                self.load_through_dialog()
            if self.played_months() >= 12:
                self.unlocked_guess = True
        self.move(PARKED_POINTER)

    # ---- Games from the front end -------------------------------------------------------------------------

    def open_large_map(self):
        self.game = "open play"
        self.click(FRONT_NEW_GAME)
        self.wait(100)
        self.click(FRONT_OPEN_PLAY)
        self.wait(100)
        self.click(self.ui["open_play_large"])
        self.wait(100)
        self.click(OPEN_PLAY_START)
        self.wait(500)  # the game window opens half a second after the choice
        self.reopen()
        self.move(PARKED_POINTER)
        self.wait(100)

    def quit_to_front_end(self):
        self.reopen()
        self.dismiss_unlock_box()
        self.click(GAME_MENU)
        self.click(MENU_QUIT)
        self.wait(500)

    def campaign_mission_1(self):
        """Mission 1 runs to its deadline: the month end that opens its third year judges it, and a second
        later the front end is back."""
        self.game = "campaign 1"
        self.click(FRONT_NEW_GAME)
        self.wait(100)
        self.click(FRONT_CAMPAIGN)
        self.wait(100)
        self.click(CAMPAIGN_MISSION_1)
        self.wait(100)
        self.click(CAMPAIGN_PLAY)
        self.wait(500)
        self.reopen()
        self.town = Town(self.rng, 400)
        self.town.months_booked = self.played_months()
        self.unlocked_guess = False
        deadline = self.now + (FIRST_MONTH_TICKS + 23 * MONTH_TICKS) * TICK_MS
        # Loading an older save would move the deadline on the clock, and a save under one of the open-play
        # names would put the mission where the player means to load its town.
        self.play_a_while(deadline - 30000, allow_dialogs=False)
        self.check_save()
        # The judgement, and a second later the front end; the margin covers any tick the player's
        # idea of the clock missed.
        self.wait(max(0, deadline - self.now) + 1000)
        self.reopen()
        self.wait(20000)

    def load_from_front_end(self, name):
        self.click(FRONT_LOAD_GAME)
        self.wait(600)
        self.click(self.load_row(name, self.ui["front_load_rows"]))
        self.wait(100)
        self.click(self.ui["front_load_button"])
        self.game = "open play"
        self.loaded(name, 500)

    def play(self):
        total = 12 * self.years
        self.move((100, 100))
        self.wait(200)
        self.campaign_mission_1()
        self.open_large_map()
        self.town = Town(self.rng, 600)
        self.town.months_booked = self.played_months()
        # Halfway through the open play the player leaves for the front end and loads the town from there.
        self.play_until_month(max(self.played_months() + 1, (total + 24) // 2))
        name = self.ui["save_names"][0]
        self.save_through_dialog(name)
        self.quit_to_front_end()
        self.load_from_front_end(name)
        self.play_until_month(total)
        self.check_save()
        self.emit("quit")

    def play_until_month(self, month):
        while self.played_months() < month:
            self.play_a_while(self.now + 60000)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--years", type=int, default=100)
    parser.add_argument("--save-every", type=int, default=2, help="game months between the checker's saves")
    parser.add_argument("--ui", required=True, help="the window positions the player uses (JSON)")
    parser.add_argument("--script", required=True, help="the headless script to write")
    parser.add_argument("--plan", required=True, help="the checker's list of saves (JSON)")
    args = parser.parse_args()
    with open(args.ui) as f:
        ui = json.load(f)
    player = Player(args.seed, args.years, args.save_every, ui)
    player.play()
    with open(args.script, "w") as f:
        f.write("\n".join(player.lines) + "\n")
    plan = {"seed": args.seed, "years": args.years, "actions": player.actions, "loads": player.loads,
            "months": player.played_months(), "saves": player.saves}
    with open(args.plan, "w") as f:
        json.dump(plan, f, indent=1)


if __name__ == "__main__":
    main()
