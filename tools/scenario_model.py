#!/usr/bin/env python3
"""An independent model of the laws of a badminton match as the scoreboard keeps it, and a
generator of random scenario scripts checked against it.

The model knows only the laws and the scoreboard's outward contract (record keys, labels,
markers, panels); it shares no code with the app. It plays the same frame clock as
courtmark-script: a press between frames starts a wait of 0.5 s (0.3 s on the interval
panel) that lands in the first frame whose time is at least its end, frame work before
waits, waits that end in one frame in the order they were started.

Usage:
  tools/scenario_model.py gen --seed N [--lean] [--out FILE]
      one script to FILE or stdout (--lean: a step checks only what changed)
  tools/scenario_model.py selftest                        the model's own table of law cases
  tools/scenario_model.py run --tool PATH [--seed S] [--count N] [--jobs J] [--keep DIR]
      generates N scripts from seeds S, S+1, ... and plays each with the tool; prints the
      seed, line and message of every failure (scripts that fail are kept in DIR);
      --data plays each with its record and database on disk
Standard library only.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# A format is data: points that win a set, the cap, the interval point.
FORMATS = {21: (21, 30, 11), 11: (11, 30, 11), 15: (15, 21, 8)}

PRESS_WAIT = 500_000
INTERVAL_WAIT = 300_000
ORDINAL = {1: "1st", 2: "2nd", 3: "3rd"}


# ---------------------------------------------------------------------------------------
# The laws, as pure functions of a rally state.
# A rally state is a tuple (a, b, serve, run_a, run_b, courts1, courts2), where courts1 is
# (left name, right name) of team 1's players, and the same for team 2.


def set_won(fmt, s, o):
    """Whether a side with s points against o has won the set."""
    target, cap, _ = FORMATS[fmt]
    return s >= cap or (s >= target and s - o >= 2)


def rally(state, winner):
    """The state after `winner` (1 or 2) won a rally."""
    a, b, serve, ra, rb, c1, c2 = state
    if winner == 1:
        if serve == 1:  # won on its own serve: the server moves to the other court
            c1 = (c1[1], c1[0])
        return (a + 1, b, 1, ra + 1, 0, c1, c2)
    if serve == 2:
        c2 = (c2[1], c2[0])
    return (a, b + 1, 2, 0, rb + 1, c1, c2)


def interval_due(fmt, s, o, decided):
    """The interval: a side has just reached the interval point while the other is below
    it, and the point did not decide the set."""
    ip = FORMATS[fmt][2]
    return s == ip and o < ip and not decided


# ---------------------------------------------------------------------------------------
# The app as seen from outside.


class Model:
    def __init__(self, dt):
        self.dt = dt
        self.now = 0
        self.rec = {"Set": 3, "noOfPoints": 21, "CurrentSet": 1}
        self.pending = []  # [due, seq, owner, kind, arg]
        self.seq = 0
        self.screen = None

    # record -----------------------------------------------------------------------------
    def ri(self, k):
        v = self.rec.get(k, 0)
        return v if isinstance(v, int) else 0

    def rt(self, k):
        v = self.rec.get(k, "")
        return v if isinstance(v, str) else ""

    def set_key(self):
        return "11" if self.ri("Set") == 1 else "3%d" % self.ri("CurrentSet")

    def slot(self):
        return 1 if self.ri("Set") == 1 else self.ri("CurrentSet")

    # screen entry ---------------------------------------------------------------------------
    def enter(self, next_game=False):
        """The scoreboard screen becomes active: a fresh controller on the record. After a
        game's result the next game opens with the break between games. A game's clock runs
        from its first rally to its end."""
        self.pending = []
        names = {}
        if self.ri("match") == 2:
            for t, p, n1, n2 in ((1, "positionTeam1", "Team1Name", "Teamd1Name"),
                                 (2, "positionTeam2", "Team2Name", "Teamd2Name")):
                pos = self.ri(p)
                names[t] = (self.rt(n1), self.rt(n2)) if pos == 1 else (self.rt(n2), self.rt(n1))
        c1 = names.get(1, ("", ""))
        c2 = names.get(2, ("", ""))
        base = (self.ri("TeamAScore"), self.ri("TeamBScore"), self.ri("serve"),
                self.ri("trackServeA"), self.ri("trackServeB"), c1, c2)
        trails = {}
        for n in range(1, 6):
            for s in "AB":
                trails[(n, s)] = self.rt("finalSet%d%sDisplayScore" % (n, s))
        self.screen = {
            "start": None,  # the game's first rally, once there has been one
            "game_break": next_game,
            "break_elapsed": 0,
            "break_over": False,
            "fmt": self.ri("noOfPoints"),
            "stack": [base],  # the base and every state after a rally that counts
            "winners": [],  # who won each counted rally
            "trail_base": trails,
            "decided": None,  # winner once the set is decided
            "match_over": False,
            "clock_stop": None,
            "interval": False,
            "interval_left": 60_000_000,
            "change": False,
            "result": False,
            "summary": False,
            "serve_panel": False,  # the serve choice of the points button
            "leave": False,  # the leave-match panel
            "serve_pick": 0,
            "serve_ok": False,
            "points_btn": None,
            # what the score labels, serve markers and arrows show: the screen starts with
            # the layout's points and the server's right court, whatever the score
            "view": ("0", "0", self.ri("serve"), "R"),
            "minus": None,  # the layout's flags until the first frame's work
        }

    def state(self):
        return self.screen["stack"][-1]

    # time -------------------------------------------------------------------------------------
    def press(self, owner, kind, arg=None, wait=PRESS_WAIT):
        self.seq += 1
        self.pending.append([self.now + wait, self.seq, owner, kind, arg])

    def frame_work(self):
        sc = self.screen
        a, b, serve = self.ri("TeamAScore"), self.ri("TeamBScore"), self.ri("serve")
        sc["minus"] = (a >= 1 and serve != 2, b >= 1 and serve != 1)
        sc["points_btn"] = a == 0 and b == 0
        if sc["serve_pick"]:
            sc["serve_ok"] = True

    def frame(self):
        self.now += self.dt
        sc = self.screen
        if sc.get("written"):
            sc["written"] = False
            self.rebase()
        self.frame_work()
        # The board's own frame work first: a break its card ended last frame starts the clock;
        # then the card counts its two minutes.
        if sc["game_break"]:
            if sc["break_over"]:
                self.end_break()
            else:
                sc["break_elapsed"] += self.dt
                sc["break_over"] = sc["break_elapsed"] >= 120_000_000
        if sc["interval"]:
            sc["interval_left"] -= self.dt
        switch = False
        while True:
            due = [p for p in self.pending if p[0] <= self.now]
            if not due:
                break
            p = min(due, key=lambda q: (q[0], q[1]))
            self.pending.remove(p)
            if self.step(p):
                switch = True
                break
        if switch:
            self.pending = []
            self.enter(getattr(self, "next_game", False))
            self.next_game = False

    def end_break(self):
        self.screen["game_break"] = False

    def quiet(self):
        return not self.pending

    # work of a press ------------------------------------------------------------------------
    def write_state(self):
        a, b, serve, ra, rb, _, _ = self.state()
        self.rec.update({"TeamAScore": a, "TeamBScore": b, "serve": serve,
                         "trackServeA": ra, "trackServeB": rb})

    def step(self, p):
        """Runs one landed step; True when it switches the screen."""
        _, _, owner, kind, arg = p
        sc = self.screen
        if kind == "plus":
            if sc["decided"] is not None or self.base_decided():
                return False  # a rally after a decided set does not count
            if sc["serve_panel"]:
                return False  # the set waits for its first server
            if sc["game_break"]:
                self.end_break()  # the first rally ends the break between games
            new = rally(self.state(), arg)
            if sc["start"] is None:
                sc["start"] = self.now
            sc["stack"].append(new)
            sc["winners"].append(arg)
            self.write_state()
            self.show()
            s, o = (new[0], new[1]) if arg == 1 else (new[1], new[0])
            decided = set_won(sc["fmt"], s, o)
            if decided:
                self.decide(arg)
            if interval_due(sc["fmt"], s, o, decided):
                sc["interval"] = True
        elif kind == "minus":
            if sc["decided"] is not None or sc["serve_panel"]:
                return False  # a decided set is final; a set waiting for its server too
            if sc["winners"] and sc["winners"][-1] == arg:
                sc["winners"].pop()
                sc["stack"].pop()
                self.write_state()
                self.show()
            elif sc["view"] != self.law_view():
                sc["view"] = None  # whether a take-back that finds nothing redraws: open
        elif kind == "closeout":
            a, b = self.ri("TeamAScore"), self.ri("TeamBScore")
            k = self.set_key()
            secs = (sc["clock_stop"] - sc["start"]) // 1_000_000
            self.rec["Set" + k] = "%d : %d" % (a, b)
            self.rec["hour" + k] = "%02d" % (secs // 3600)
            self.rec["min" + k] = "%02d" % (secs // 60 - 60 * (secs // 3600))
            self.rec["sec" + k] = "%02d" % (secs % 60)
            key = "ownTeamA" if a > b else "ownTeamB"
            self.rec[key] = self.ri(key) + 1
            sc["closed"] = True
        elif kind == "resultok":
            if sc["match_over"]:
                sc["summary"] = True
                return False
            for n in range(1, 6):
                for s in "AB":
                    self.rec["finalSet%d%sDisplayScore" % (n, s)] = self.trail_text(n, s)
            self.rec["TeamAScore"] = 0
            self.rec["TeamBScore"] = 0
            self.rec["CurrentSet"] = self.ri("CurrentSet") + 1
            self.next_game = True
            return True
        elif kind == "points":
            # a change of format applies only while the set stands at 0-0
            if sc["decided"] is None and self.ri("TeamAScore") == 0 and self.ri("TeamBScore") == 0:
                self.rec["noOfPoints"] = 11
                sc["fmt"] = 11
                sc["serve_panel"] = True
        elif kind == "servepick":
            sc["serve_pick"] = arg
            # the chosen side serves the set's first rally, as if it had won the last one
            self.rec["serve"] = arg
            self.rec["trackServeA" if arg == 1 else "trackServeB"] = 1
            self.rec["trackServeB" if arg == 1 else "trackServeA"] = 0
            self.rebase()
        elif kind == "serveok":
            return True
        elif kind == "leave":
            sc["leave"] = True
        elif kind == "stay":
            sc["leave"] = False
        elif kind in ("intervalcancel", "intervalok"):
            # either way out of the break changes ends in the deciding set
            if self.ri("CurrentSet") == self.ri("Set"):
                sc["change"] = True
            else:
                self.hide_interval()
        elif kind == "changeok":
            sc["change"] = False
            self.hide_interval()
        return False

    def base_decided(self):
        """The set stood decided in the record before any rally of this screen counted."""
        a, b = self.screen["stack"][0][:2]
        fmt = self.screen["fmt"]
        return fmt in FORMATS and (set_won(fmt, a, b) or set_won(fmt, b, a))

    def law_view(self):
        a, b, serve = self.state()[:3]
        return (str(a), str(b), serve, "L" if (a if serve == 1 else b) % 2 else "R")

    def show(self):
        self.screen["view"] = self.law_view()

    def write(self, key, value):
        """A write to the record from outside the rules; the scoreboard notices it at its
        next frame."""
        self.rec[key] = value
        self.screen["written"] = True

    def record_state(self):
        return (self.ri("TeamAScore"), self.ri("TeamBScore"), self.ri("serve"),
                self.ri("trackServeA"), self.ri("trackServeB"))

    def rebase(self):
        """The record no longer reads as the rallies say: the set goes on from what it reads,
        and nothing below that can be taken back."""
        sc = self.screen
        if self.record_state() == self.state()[:5]:
            return
        n = self.slot()
        trails = {side: self.trail_text(n, side) for side in "AB"}
        c1, c2 = self.state()[5:7]
        sc["stack"] = [(self.ri("TeamAScore"), self.ri("TeamBScore"), self.ri("serve"),
                        self.ri("trackServeA"), self.ri("trackServeB"), c1, c2)]
        for side in "AB":
            sc["trail_base"][(n, side)] = trails[side]
        sc["winners"] = []
        if sc["view"] != self.law_view():
            sc["view"] = None  # the labels are redrawn by the next rally

    def hide_interval(self):
        # the change-of-ends panel lies on the interval panel: hidden with it, it keeps its
        # own shown state for the next showing
        self.screen["interval"] = False
        # the panel's own waits end with it
        self.pending = [p for p in self.pending if p[2] != "interval"]

    def decide(self, winner):
        sc = self.screen
        sc["decided"] = winner
        sc["clock_stop"] = self.now
        sc["result"] = True
        won = self.ri("ownTeamA" if winner == 1 else "ownTeamB")
        need = 1 if self.ri("Set") == 1 else 2
        sc["match_over"] = won + 1 >= need
        self.press("game", "closeout")

    # what is shown --------------------------------------------------------------------------
    def trail_text(self, n, side):
        sc = self.screen
        text = sc["trail_base"][(n, side)]
        if n != self.slot() or not (1 <= n <= 3):
            return text
        # each counted rally: the winner's new score, " -" for the other side
        for st, w in zip(sc["stack"][1:], sc["winners"]):
            if (w == 1) == (side == "A"):
                text += " %d" % (st[0] if side == "A" else st[1])
            else:
                text += " -"
        return text

    def interval_ok_shown(self):
        return int(self.screen["interval_left"] / 1_000_000) <= 0

    def expectations(self):
        """Every fact the model knows now, as expect lines."""
        sc = self.screen
        out = []
        e = out.append
        e("expect screen GamePlay")
        for k in ("TeamAScore", "TeamBScore", "serve", "trackServeA", "trackServeB",
                  "ownTeamA", "ownTeamB", "CurrentSet", "noOfPoints"):
            e("expect record %s %d" % (k, self.ri(k)))
        keys = ["11"] if self.ri("Set") == 1 else ["31", "32", "33"]
        for k in keys:
            for p in ("Set", "hour", "min", "sec"):
                e("expect record %s%s %s" % (p, k, json.dumps(self.rt(p + k))))
        _, _, _, _, _, c1, c2 = self.state()
        view = sc["view"]
        if view is not None:
            ta, tb, serve, court = view
            e("expect text team1ScoreText %s" % json.dumps(ta))
            e("expect text team2ScoreText %s" % json.dumps(tb))
            if serve in (1, 2):
                left = court == "L"
                e("expect visible teamALeftArrow %s" % js(serve == 1 and left))
                e("expect visible teamARightArrow %s" % js(serve == 1 and not left))
                e("expect visible teamBLeftArrow %s" % js(serve == 2 and left))
                e("expect visible teamBRightArrow %s" % js(serve == 2 and not left))
                e("expect visible serveTxtA %s" % js(serve == 1))
                e("expect visible serveTxtB %s" % js(serve == 2))
        if self.ri("match") == 2:
            e("expect text team1nameLeft %s" % json.dumps(c1[0]))
            e("expect text team1nameRight %s" % json.dumps(c1[1]))
            e("expect text team2nameLeft %s" % json.dumps(c2[0]))
            e("expect text team2nameRight %s" % json.dumps(c2[1]))
        for n in range(1, 4):
            for s in "AB":
                e("expect text finalSet%d%sScore %s" % (n, s, json.dumps(self.trail_text(n, s))))
        for n in range(1, 6):
            for s in "AB":
                k = "finalSet%d%sDisplayScore" % (n, s)
                e("expect record %s %s" % (k, json.dumps(self.rt(k))))
        e('expect text setOwnTeam1 "%d"' % self.ri("ownTeamA"))
        e('expect text setOwnTeam2 "%d"' % self.ri("ownTeamB"))
        if self.ri("Set") == 3:
            e('expect text currentSet "%s Set."' % ORDINAL.get(self.ri("CurrentSet"), "?"))
            for n in (1, 2, 3):
                e("expect text scoreShare%d %s" % (n, json.dumps(self.rt("Set3%d" % n))))
                e("expect text scoreDisplay%dScore %s" % (n + 1, json.dumps(self.rt("Set3%d" % n))))
        else:
            e("expect text scoreShare1 %s" % json.dumps(self.rt("Set11")))
        e("expect visible resultDisplay %s" % js(sc["result"]))
        e("expect visible shareScreen %s" % js(sc["summary"]))
        e("expect visible intervalScreen %s" % js(sc["interval"]))
        if sc["interval"] and not sc["change"]:
            # one way out at a time: the cancel while the break counts, the OK once it is up
            e("expect visible intervalScript.okBtn %s" % js(self.interval_ok_shown()))
            e("expect visible intervalScript.intervalCancel %s" % js(not self.interval_ok_shown()))
        if sc["interval"] and sc["change"]:
            e("expect text intervalScript.interChangeTxt %s" % json.dumps(
                "In the deciding set the players change ends at %d points."
                % FORMATS[sc["fmt"]][2]))
        e("expect visible intervalScript.interChangeScreen %s" % js(sc["interval"] and sc["change"]))
        e("expect visible serveScreen %s" % js(sc["serve_panel"]))
        e("expect visible confirmationScreen %s" % js(sc["leave"]))
        if sc["serve_panel"]:
            e("expect enabled serve1Image %s" % js(sc["serve_pick"] == 1))
            e("expect enabled serve2Image %s" % js(sc["serve_pick"] == 2))
            e("expect visible serveOkBtn %s" % js(sc["serve_ok"]))
        if not self.modal() and sc["points_btn"] is not None:
            e("expect interactable pointsButton %s" % js(sc["points_btn"]))
        if not sc["result"] and sc["minus"] is not None:
            e("expect interactable team1Minus %s" % js(sc["minus"][0]))
            e("expect interactable team2Minus %s" % js(sc["minus"][1]))
        return out

    def modal(self):
        sc = self.screen
        return (sc["result"] or sc["interval"] or sc["summary"] or sc["serve_panel"]
                or sc["leave"])


def js(v):
    return "true" if v else "false"


# ---------------------------------------------------------------------------------------
# The generator.

NAMES = ["ANNA", "BEA", "CARL", "DAN", "EVE", "FINN", "GIA", "HAL", "IVY", "JON", "KAI",
         "LIV", "MOE", "NED", "OLA", "PIA"]


def generate(seed, lean=False):
    """One random match as a script. With `lean`, a step checks only the facts the model
    says have changed, and every eighth step and the end check them all."""
    rnd = random.Random(seed)
    dt = rnd.choice([20_000, 20_000, 20_000, 16_667, 33_333, 13_000])
    m = Model(dt)
    lines = []
    L = lines.append
    header = "#! --start GamePlay" + ("" if dt == 20_000 else " --dt %.7f" % (dt / 1e6))
    L(header)
    L("# Generated by tools/scenario_model.py gen --seed %d%s: a random match played and"
      % (seed, " --lean" if lean else ""))
    L("# checked after every step against an independent model of the laws.")

    doubles = rnd.random() < 0.5
    sets = rnd.choice([1, 3, 3])
    fmt = rnd.choice([21, 21, 11, 15])
    names = rnd.sample(NAMES, 4)
    rec = {"match": 2 if doubles else 1, "Set": sets, "noOfPoints": fmt,
           "Team1Name": names[0], "Team2Name": names[1]}
    if doubles:
        rec.update({"Teamd1Name": names[2], "Teamd2Name": names[3],
                    "positionTeam1": rnd.choice([1, 2]), "positionTeam2": rnd.choice([1, 2])})
    first = rnd.choice([1, 2])
    rec["serve"] = first
    target, cap, ip = FORMATS[fmt]
    style = rnd.random()
    if style < 0.35:
        # start the match from a set prepared in the record, often near its end
        if sets == 3 and rnd.random() < 0.5:
            cur = rnd.choice([2, 3])
            rec["CurrentSet"] = cur
            w = [1] * (cur - 1) if cur == 2 else [1, 2]
            rnd.shuffle(w)
            rec["ownTeamA"] = w.count(1)
            rec["ownTeamB"] = w.count(2)
        a = rnd.randint(max(0, target - 5), min(cap - 1, target + 3))
        b = max(0, min(cap - 1, a + rnd.randint(-3, 3)))
        if set_won(fmt, a, b) or set_won(fmt, b, a):
            a, b = target - 1, target - 1
        if rnd.random() < 0.3:
            a, b = ip - 1, rnd.randint(0, ip - 1)
        elif rnd.random() < 0.25:
            a = b = rnd.randint(cap - 3, cap - 1)
        rec["TeamAScore"], rec["TeamBScore"] = a, b
        rec["trackServeA" if first == 1 else "trackServeB"] = rnd.randint(0, 3)
    for k, v in rec.items():
        L("record %s %s" % (k, json.dumps(v)))
        m.rec[k] = v
    L("goto GamePlay")
    m.enter()

    bias = rnd.uniform(0.35, 0.65)
    close = rnd.random() < 0.5
    minus_p = rnd.uniform(0.05, 0.25)
    rally_cap = 400
    rebase_p = 0.02 if rnd.random() < 0.3 else 0.0
    points_p = 0.3 if rnd.random() < 0.25 else 0.0
    other_p = 0.04 if rnd.random() < 0.3 else 0.0

    def fmt_now():
        return m.screen["fmt"]
    done = 0

    shown = {}
    count = [0]

    def expect_all(full=False):
        count[0] += 1
        full = full or not lean or count[0] % 8 == 0
        for line in m.expectations():
            parts = line.split(" ", 3)
            key = " ".join(parts[:2] if parts[1] == "screen" else parts[:3])
            if full or shown.get(key) != line:
                L(line)
                shown[key] = line

    def wait_frames(n):
        if n <= 0:
            return
        L("wait %.6f" % (n * dt / 1e6) if n > 1 else "frame")
        for _ in range(n):
            m.frame()

    def until_quiet():
        return -(-(max(p[0] for p in m.pending) - m.now) // dt)

    expect_all()
    while done < rally_cap:
        sc = m.screen
        if sc["summary"]:
            break
        if sc["leave"]:
            # the leave-match panel: the user stays
            L("tap confirmationNo")
            m.press("game", "stay")
            wait_frames(rnd.choice([-(-PRESS_WAIT // dt), rnd.randint(1, 30)]))
            if m.quiet():
                expect_all()
            continue
        if sc["result"]:
            if not m.quiet():
                wait_frames(until_quiet())
                expect_all()
                continue
            wait_frames(rnd.randint(1, 10))
            L("tap resultOk")
            m.press("game", "resultok")
            if rnd.random() < 0.15:
                # tapped twice: the screen moves on once
                wait_frames(rnd.randint(0, 5))
                L("tap resultOk")
                m.press("game", "resultok")
            wait_frames(-(-PRESS_WAIT // dt) + rnd.randint(0, 3))
            expect_all()
            continue
        if sc["change"] and sc["interval"]:
            L("tap intervalScript.interchangeOk")
            m.press("interval", "changeok", wait=INTERVAL_WAIT)
            wait_frames(-(-INTERVAL_WAIT // dt))
            expect_all()
            continue
        if sc["serve_panel"]:
            if not m.quiet():
                wait_frames(until_quiet())
                expect_all()
                continue
            for _ in range(rnd.choice([1, 1, 2])):
                side = rnd.choice([1, 2])
                L("tap serveTeam%s" % "AB"[side - 1])
                m.press("game", "servepick", side)
                wait_frames(-(-PRESS_WAIT // dt))
                expect_all()
            wait_frames(1)
            L("tap serveOkBtn")
            m.press("game", "serveok")
            wait_frames(-(-PRESS_WAIT // dt) + rnd.randint(0, 2))
            expect_all()
            continue
        if sc["interval"]:
            if m.interval_ok_shown() or (rnd.random() < 0.08 and m.quiet()):
                # sit the break out (or it is out already) and take its OK
                if not m.interval_ok_shown():
                    wait_frames(-(-61_000_000 // dt))
                    expect_all()
                L("tap intervalScript.okBtn")
                m.press("interval", "intervalok", wait=INTERVAL_WAIT)
            else:
                L("tap intervalScript.intervalCancel")
                m.press("interval", "intervalcancel", wait=INTERVAL_WAIT)
            wait_frames(rnd.choice([-(-INTERVAL_WAIT // dt), -(-INTERVAL_WAIT // dt),
                                    rnd.randint(1, 40)]))
            if m.quiet():
                expect_all()
            continue
        # one press, as a user would: a plus, or a minus that can be pressed now
        a, b = m.ri("TeamAScore"), m.ri("TeamBScore")
        p1 = bias
        if close and a != b:
            p1 = 0.7 if a < b else 0.3
        r = rnd.random()
        can = sc["minus"] or (False, False)
        if rnd.random() < other_p:
            # the phone and the user do something else between rallies
            what = rnd.choice(["focus", "focus", "leave"])
            if what == "focus":
                L("focus lost")
                wait_frames(rnd.randint(0, 3) * rnd.choice([1, 100]))
                L("focus gained")
            else:
                L("tap mainMenuButton")
                m.press("game", "leave")
            wait_frames(rnd.randint(0, 30))
            if m.quiet():
                expect_all()
            continue
        if sc["points_btn"] and rnd.random() < points_p:
            L("tap pointsButton")
            m.press("game", "points")
            wait_frames(rnd.choice([-(-PRESS_WAIT // dt), rnd.randint(1, 30)]))
            if m.quiet():
                expect_all()
            continue
        if rnd.random() < rebase_p:
            # the record written from outside mid-set (a prepared score, a restored record)
            key = rnd.choice(["TeamAScore", "TeamBScore", "serve", "trackServeA"])
            if key == "serve":
                v = rnd.choice([1, 2])
            elif key == "trackServeA":
                v = rnd.randint(0, 3)
            else:
                other = b if key == "TeamAScore" else a
                v = rnd.randint(max(0, other - 3), min(cap - 1, other + 3))
                if set_won(fmt_now(), v, other) or set_won(fmt_now(), other, v):
                    v = other
            L("record %s %d" % (key, v))
            m.write(key, v)
            if rnd.random() < 0.5:
                wait_frames(1)
            if m.quiet():
                expect_all()
            continue
        if r < minus_p and (can[0] or can[1]):
            side = 1 if can[0] and (not can[1] or rnd.random() < 0.5) else 2
            L("tap team%dMinus" % side)
            m.press("game", "minus", side)
        elif r < minus_p + 0.03:
            # a take-back the button would not offer now, by its handler
            side = rnd.choice([1, 2])
            L("call lessTeam%d" % side)
            m.press("game", "minus", side)
        else:
            side = 1 if rnd.random() < p1 else 2
            L("tap team%dPlus" % side)
            m.press("game", "plus", side)
            done += 1
        g = rnd.random()
        if g < 0.12:
            # a second press in the same frame
            kind = rnd.random()
            side = rnd.choice([1, 2])
            if kind < 0.6:
                L("call addTeam%d" % side)
                m.press("game", "plus", side)
                done += 1
            else:
                L("call lessTeam%d" % side)
                m.press("game", "minus", side)
            wait_frames(-(-PRESS_WAIT // dt))
        elif g < 0.35:
            # the next press inside this one's wait
            wait_frames(rnd.randint(1, -(-PRESS_WAIT // dt) - 1))
            if rnd.random() < 0.4 and not m.modal():
                expect_all()
        else:
            wait_frames(-(-PRESS_WAIT // dt) + rnd.choice([0, 0, 0, 1, 2, 10]))
        if m.quiet():
            expect_all()
    # let everything land, then a last look
    if not m.quiet():
        wait_frames(until_quiet())
    expect_all(full=True)
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------

# The model's own check against the laws: (format, rallies from 0-0, expected score, set
# over, interval shown by the last rally). "1" and "2" are the rally winners.
LAW_CASES = [
    (21, "1" * 21, (21, 0), True, False),
    (21, "12" * 20 + "11", (22, 20), True, False),
    (21, "12" * 20 + "1", (21, 20), False, False),
    (21, "12" * 29 + "1", (30, 29), True, False),
    (21, "1" * 10 + "2" * 10 + "1", (11, 10), False, True),
    (21, "2" * 11, (0, 11), False, True),
    (11, "1" * 10 + "2" * 9 + "1", (11, 9), True, False),
    (11, "12" * 10 + "1", (11, 10), False, True),
    (11, "12" * 29 + "2", (29, 30), True, False),
    (15, "1" * 13 + "2" * 13 + "11", (15, 13), True, False),
    (15, "12" * 14 + "11", (16, 14), True, False),
    (15, "12" * 20 + "1", (21, 20), True, False),
    (15, "1" * 7 + "2" * 7 + "2", (7, 8), False, True),
    (15, "1" * 8, (8, 0), False, True),
]


def selftest():
    bad = 0
    for fmt, seq, score, over, interval in LAW_CASES:
        st = (0, 0, 1, 0, 0, ("P", "Q"), ("R", "S"))
        done = shown = False
        for w in seq:
            assert not done, (fmt, seq)
            st = rally(st, int(w))
            s, o = (st[0], st[1]) if w == "1" else (st[1], st[0])
            done = set_won(fmt, s, o)
            shown = interval_due(fmt, s, o, done)
        if (st[:2], done, shown) != (score, over, interval):
            bad += 1
            print("law case %d %s: %s %s %s" % (fmt, seq, st[:2], done, shown))
    # the doubles service example: the serving side's players change courts only when it
    # wins on its own serve, and the server stands where the side's score says
    st = (0, 0, 1, 0, 0, ("A", "C"), ("B", "D"))
    steps = [("1", (1, 0), ("C", "A"), ("B", "D")), ("2", (1, 1), ("C", "A"), ("B", "D")),
             ("2", (1, 2), ("C", "A"), ("D", "B")), ("1", (2, 2), ("C", "A"), ("D", "B")),
             ("1", (3, 2), ("A", "C"), ("D", "B"))]
    for w, score, c1, c2 in steps:
        st = rally(st, int(w))
        if st[:2] != score or st[5:] != (c1, c2):
            bad += 1
            print("doubles example at %s: %s" % (score, st))
    print("%d law cases wrong" % bad)
    return 1 if bad else 0


def play(tool, seed, keep, data=False):
    text = generate(seed)
    fd, path = tempfile.mkstemp(suffix=".cms", prefix="gen%d-" % seed)
    with os.fdopen(fd, "w") as f:
        f.write(text)
    args = [tool]
    first = text.split("\n", 1)[0]
    if first.startswith("#! "):
        args += first[3:].split()
    if data:
        with tempfile.TemporaryDirectory(prefix="gen%d-data-" % seed) as d:
            res = subprocess.run(args + ["--data", d, path], capture_output=True, text=True)
    else:
        res = subprocess.run(args + [path], capture_output=True, text=True)
    msg = res.stderr.strip()
    if res.returncode != 0 and keep:
        os.makedirs(keep, exist_ok=True)
        with open(os.path.join(keep, "seed%d.cms" % seed), "w") as f:
            f.write(text)
    os.unlink(path)
    return seed, res.returncode, msg


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    sub = ap.add_subparsers(dest="cmd", required=True)
    g = sub.add_parser("gen")
    g.add_argument("--seed", type=int, required=True)
    g.add_argument("--out")
    g.add_argument("--lean", action="store_true",
                   help="check only what changed at most steps (for scripts kept in the tree)")
    r = sub.add_parser("run")
    r.add_argument("--tool", required=True)
    r.add_argument("--seed", type=int, default=1)
    r.add_argument("--count", type=int, default=100)
    r.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    r.add_argument("--keep")
    r.add_argument("--data", action="store_true",
                   help="keep each run's record and match database in a folder of its own")
    sub.add_parser("selftest")
    a = ap.parse_args()
    if a.cmd == "selftest":
        return selftest()
    if a.cmd == "gen":
        text = generate(a.seed, a.lean)
        if a.out:
            with open(a.out, "w") as f:
                f.write(text)
        else:
            sys.stdout.write(text)
        return 0
    bad = 0
    with ThreadPoolExecutor(a.jobs) as ex:
        for seed, rc, msg in ex.map(lambda s: play(a.tool, s, a.keep, a.data),
                                    range(a.seed, a.seed + a.count)):
            if rc != 0:
                bad += 1
                print("seed %d: exit %d: %s" % (seed, rc, msg))
    print("%d of %d scripts failed" % (bad, a.count))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
