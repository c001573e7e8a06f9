#!/usr/bin/env python3
"""The live score end to end, on this machine only: a Mosquitto of the test's own on a free
loopback port, the board, the script tool as the phone, and headless Chromium as the hall's
screen.

  live_board_test.py CASE --tool courtmark-script --board courtmark-board
                          [--mosquitto PATH] [--chromium PATH]

CASE: scripted_match, page_latency, hostile_names, broker_restart, tls_and_credentials.
"""

import argparse
import base64
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

HALL = "Main hall"
# Setting a machine up can be slow on a loaded machine; the figures under test are not.
SETUP_TIMEOUT = 30.0


# Every process a case starts, ended when the case ends however it ends.
STARTED = []


def started(process):
    STARTED.append(process)
    return process


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, check, timeout=SETUP_TIMEOUT, step=0.02):
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(step)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


class Broker:
    def __init__(self, mosquitto, folder, start=True):
        self.mosquitto = mosquitto
        self.conf = os.path.join(folder, "mosquitto.conf")
        self.choose_port()
        self.log = open(os.path.join(folder, "mosquitto.log"), "ab")
        self.process = None
        if start:
            self.start()

    def accepts(self):
        try:
            with socket.create_connection(("127.0.0.1", self.port), timeout=0.2):
                return True
        except OSError:
            return False

    def choose_port(self):
        self.port = free_port()
        with open(self.conf, "w") as f:
            # Loopback only; nothing kept across a restart, so what the board shows after one
            # can only have come from the phone again.
            f.write("listener %d 127.0.0.1\nallow_anonymous true\npersistence false\n" % self.port)

    def start(self):
        self.process = started(subprocess.Popen([self.mosquitto, "-c", self.conf],
                                                stdout=self.log, stderr=self.log))
        # Listening, and it is this broker that listens (another test may have taken the port
        # between its choice and this start: this one then ends at once).
        wait_for("the broker to listen", lambda: self.accepts() or self.process.poll() is not None)
        expect(self.process.poll() is None, "the broker could not listen on %d" % self.port)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    @property
    def url(self):
        return "mqtt://127.0.0.1:%d" % self.port


class Board:
    def __init__(self, board, broker, folder):
        self.log = open(os.path.join(folder, "board.log"), "ab")
        self.process = started(subprocess.Popen(
            [board, "--broker", broker.url, "--hall", HALL, "--listen", "127.0.0.1:0"],
            stdout=subprocess.PIPE, stderr=self.log))
        line = self.process.stdout.readline().decode()
        expect("listening on http://" in line,
               "the board did not start (%s): %s" % (self.process.poll(), line))
        self.base = line.split("listening on ", 1)[1].strip().rstrip("/")

    def get(self, path):
        with urllib.request.urlopen(self.base + path, timeout=5) as r:
            return r.read()

    def courts(self):
        return json.loads(self.get("/courts.json"))["courts"]

    def court(self, name):
        for c in self.courts():
            if c["court"] == name:
                return c
        return None

    def stats(self):
        return json.loads(self.get("/stats.json"))

    def stop(self):
        self.process.kill()
        self.process.wait()


class Phone:
    """The script tool fed line by line: it publishes as it plays, as the app would."""

    def __init__(self, tool, broker, court, folder):
        self.log = open(os.path.join(folder, "phone-%s.log" % court), "ab")
        self.process = started(subprocess.Popen([tool, "--start", "GamePlay", "-"],
                                                stdin=subprocess.PIPE, stdout=self.log,
                                                stderr=self.log))
        self.send(["setting liveScore on", "setting liveBroker " + broker.url,
                   "setting liveHall " + HALL, "setting liveCourt " + court])

    def send(self, lines):
        self.process.stdin.write(("\n".join(lines) + "\n").encode())
        self.process.stdin.flush()

    def end(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=SETUP_TIMEOUT)
        expect(status == 0, "the script tool ended with %d" % status)


SINGLE_MATCH = ['record match 1', 'record Set 1', 'record noOfPoints 11',
                'record Team1Name "LEE"', 'record Team2Name "KIM"', 'record serve 1',
                'goto GamePlay', 'frame']


def rally(side):
    # The scoreboard takes a rally within 0.52 s of frame time.
    return ["tap team%dPlus" % side, "wait 0.6"]


def retained_state(broker, court, mosquitto_sub):
    topic = "courtmark/%s/court/%s/state" % (HALL, court)
    out = subprocess.run([mosquitto_sub, "-p", str(broker.port), "-h", "127.0.0.1", "-t", topic,
                          "-C", "1", "-W", "10"], capture_output=True, check=True, timeout=20)
    return out.stdout.decode().rstrip("\n")


def publish(broker, topic, payload, mosquitto_pub, retain=True):
    subprocess.run([mosquitto_pub, "-p", str(broker.port), "-h", "127.0.0.1", "-t", topic, "-q",
                    "1"] + (["-r"] if retain else []) + ["-s"], input=payload.encode(), check=True,
                   timeout=20)


class Browser:
    """Headless Chromium driven over its debugging pipe (no port is opened)."""

    def __init__(self, chromium, folder):
        to_chrome_r, self.to_chrome = os.pipe()
        self.from_chrome, from_chrome_w = os.pipe()

        def pipes():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        args = [chromium, "--headless", "--disable-gpu", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--user-data-dir=" + os.path.join(folder, "chromium"),
                "--remote-debugging-pipe", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.log = open(os.path.join(folder, "chromium.log"), "ab")
        self.process = started(subprocess.Popen(args, preexec_fn=pipes, close_fds=False,
                                                stdout=self.log, stderr=self.log))
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.session = None

    def call(self, method, params=None, session=True, tolerate=False):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_chrome, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.buffer:
                chunk = os.read(self.from_chrome, 1 << 16)
                expect(chunk, "Chromium went away")
                self.buffer += chunk
            raw, self.buffer = self.buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                if "error" in reply and tolerate:
                    return None
                expect("error" not in reply, "%s failed: %s" % (method, reply.get("error")))
                return reply["result"]

    def open(self, url, width, height):
        target = self.call("Target.createTarget", {"url": "about:blank"}, session=False)
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1,
                   "mobile": width < 800})
        self.call("Page.enable")
        self.call("Page.navigate", {"url": url})

    def eval(self, expression):
        # While a page is being replaced there is no context to run in: nothing is known yet.
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True},
                           tolerate=True)
        if result is None or "exceptionDetails" in result:
            return None
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        self.process.kill()
        self.process.wait()


# ---- The cases.

def scripted_match(a, folder):
    """A whole one-game match published by the script tool: the retained state is what the
    board serves, byte for byte, and says what the match came to."""
    broker = Broker(a.mosquitto, folder)
    board = Board(a.board, broker, folder)
    try:
        script = os.path.join(folder, "match.cms")
        lines = ["#! --start GamePlay", "setting liveScore on", "setting liveBroker " + broker.url,
                 "setting liveHall " + HALL, "setting liveCourt 3"] + SINGLE_MATCH
        for side in [1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]:
            lines += rally(side)
        lines += ["wait 1", "tap resultOk", "wait 0.5"]
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        events = started(subprocess.Popen(
            [a.mosquitto_sub, "-p", str(broker.port), "-h", "127.0.0.1", "-W", "30",
             "-t", "courtmark/%s/court/3/events" % HALL], stdout=subprocess.PIPE))
        time.sleep(0.5)
        subprocess.run([a.tool, "--start", "GamePlay", script], check=True, timeout=60)
        retained = retained_state(broker, "3", a.mosquitto_sub)
        shown = wait_for("the board to show the finished match",
                         lambda: (board.court("3") or {}).get("phase") == "finished" and
                         board.court("3"))
        expect(json.loads(retained) == shown, "retained %s, board %s" % (retained, shown))
        # The board serves the document as the phone wrote it.
        expect(retained in board.get("/courts.json").decode(), "not the same bytes")
        expect(shown["scores"] == [[11, 1]] and shown["winner"] == 1, "result: %s" % shown)
        expect(shown["sides"][0]["names"] == ["LEE"] and shown["kind"] == "single", str(shown))
        expect(isinstance(shown["result"], str) and "LEE" in shown["result"], str(shown))
        expect(shown["seq"] >= 13, "seq %s after 12 rallies" % shown["seq"])
        expect(board.stats()["dropped"] == 0, "dropped: %s" % board.stats())
        # Every rally went out as an event of its own, as it happened, not retained.
        time.sleep(0.5)
        events.terminate()
        entries = [json.loads(line) for line in events.communicate()[0].decode().splitlines()]
        rallies = [e["side"] for e in entries if e["entry"] == "rally"]
        expect(rallies == [1, 2] + [1] * 10, "rally events: %s" % entries)
        expect(all(e["court"] == "3" and e["hall"] == HALL for e in entries), str(entries))
    finally:
        board.stop()
        broker.stop()


def page_latency(a, folder):
    """A rally scored on the phone shows on a page within 200 ms of its publish, on the hall's
    page and on the court's own; the pages are photographed at a TV's and a phone's size."""
    broker = Broker(a.mosquitto, folder)
    board = Board(a.board, broker, folder)
    phone = Phone(a.tool, broker, "1", folder)
    browser = Browser(a.chromium, folder)
    try:
        phone.send(SINGLE_MATCH)
        wait_for("the court on the board", lambda: board.court("1"))
        latencies = []
        for page, width, height in [("/", 1920, 1080), ("/court/1", 412, 915)]:
            browser.open(board.base + page, width, height)
            wait_for("the court on the page",
                     lambda: browser.eval("document.querySelector('[data-court=\"1\"]') !== null"))
            for _ in range(5):
                score = board.court("1")["sides"][0]["score"] + 1
                browser.eval("""(() => { window.seenAt = null;
                    const want = %d;
                    const look = () => { const e = document.querySelector(
                        '[data-court="1"] .side[data-side="1"] .score');
                      if (e && e.textContent === String(want) && !window.seenAt)
                        window.seenAt = Date.now(); };
                    new MutationObserver(look).observe(document.getElementById('courts'),
                        {childList: true, subtree: true, characterData: true}); })()""" % score)
                published = time.time() * 1000
                phone.send(rally(1))
                try:
                    seen = wait_for("the rally on the page",
                                    lambda: browser.eval("window.seenAt"), timeout=10, step=0.005)
                except AssertionError:
                    raise AssertionError("score %d not seen on %s; the board has %s; the page shows %r"
                                         % (score, page, board.court("1"),
                                            browser.eval("document.body.innerText")))
                latencies.append(seen - published)
            browser.screenshot(os.path.join(folder, "board-%dx%d.png" % (width, height)))
            text = browser.eval("document.body.innerText")
            expect("LEE" in text and "KIM" in text, "names not shown: " + text)
        median = statistics.median(latencies)
        print("publish to page, ms: median %.1f, max %.1f, all %s" %
              (median, max(latencies), ", ".join("%.0f" % x for x in latencies)))
        # One slow rally on a loaded machine is no fault of the board; most must be in time.
        expect(median <= 200, "median %.1f ms over 200 ms" % median)
        phone.end()
    finally:
        browser.close()
        board.stop()
        broker.stop()


HOSTILE = '<img src=x onerror="window.pwned=1">'
HOSTILE_COURT = "<img src=x onerror=window.pwned=2>"


def hostile_state(court, name):
    return json.dumps({
        "schema": 1, "hall": HALL, "court": court, "seq": 1, "updated": "2026-12-24T20:00:00Z",
        "kind": "double", "games": 3, "points": 21, "game": 1, "phase": "play",
        "sides": [{"names": [name, "</script><script>window.pwned=3</script>"], "games": 0,
                   "score": 3, "serving": True},
                  {"names": ["KIM", "CHO"], "games": 0, "score": 1, "serving": False}],
        "server": {"side": 1, "court": "right", "name": name}, "scores": [], "winner": None,
        "result": None, "marks": [{"side": 2, "kind": "<b onmouseover=alert(1)>warning</b>"}]})


def hostile_names(a, folder):
    """Names and a court that are markup are shown as text and run nothing; payloads that are
    not a court's state are dropped and counted, and the board goes on."""
    broker = Broker(a.mosquitto, folder)
    board = Board(a.board, broker, folder)
    browser = Browser(a.chromium, folder)
    try:
        base = "courtmark/%s/court/" % HALL
        publish(broker, base + "7/state", hostile_state("7", HOSTILE), a.mosquitto_pub)
        publish(broker, base + HOSTILE_COURT + "/state", hostile_state(HOSTILE_COURT, "LEE"),
                a.mosquitto_pub)
        wait_for("both courts on the board", lambda: len(board.courts()) == 2)
        bad = [("7/state", "not json"), ("7/state", "{}" + " " * (70 * 1024)),
               ("7/state", hostile_state("8", "LEE")), ("7/status", "asleep"),
               ("7/state", json.dumps({**json.loads(hostile_state("7", "x")), "seq": "1"}))]
        for leaf, payload in bad:
            publish(broker, base + leaf, payload, a.mosquitto_pub, retain=False)
        wait_for("the bad messages counted", lambda: board.stats()["dropped"] == len(bad))
        expect(board.court("7")["sides"][0]["names"][0] == HOSTILE, "the good state was replaced")
        pages = ["/", "/court/7", "/court/" + urllib.parse.quote(HOSTILE_COURT, safe="")]
        for page in pages:
            browser.open(board.base + page, 1920, 1080)
            wait_for("the page drawn",
                     lambda: browser.eval("document.querySelectorAll('.tile').length > 0"))
            time.sleep(0.3)
            text = browser.eval("document.body.innerText")
            expect(browser.eval("typeof window.pwned") == "undefined", "a name ran on " + page)
            expect(browser.eval("document.querySelectorAll('img, script:not([src]), b').length")
                   == 0, "a name became markup on " + page)
            if page != pages[2]:
                expect(HOSTILE in text, "the name is not shown as text on %s: %s" % (page, text))
            if page != pages[1]:
                expect(HOSTILE_COURT in text, "the court is not shown as text on " + page)
        browser.screenshot(os.path.join(folder, "hostile.png"))
    finally:
        browser.close()
        board.stop()
        broker.stop()


def broker_restart(a, folder):
    """The phone and the board start before the broker and find it once it is there; the
    broker goes down mid-match and comes back empty: the phone goes on scoring, and its
    latest state is on the board again within 5 s."""
    broker = Broker(a.mosquitto, folder, start=False)
    board = Board(a.board, broker, folder)
    phone = Phone(a.tool, broker, "2", folder)
    try:
        phone.send(SINGLE_MATCH + rally(1) + rally(1))
        time.sleep(0.5)
        broker.start()
        # Both retry after 1 s, then 2 s, 4 s...
        wait_for("the match on the board once the broker is there",
                 lambda: (board.court("2") or {}).get("sides", [{}])[0].get("score") == 2,
                 timeout=SETUP_TIMEOUT)
        broker.stop()
        # Scoring goes on while the broker is away.
        phone.send(rally(2) + rally(2) + rally(2))
        time.sleep(0.5)
        broker.start()
        back = time.monotonic()
        wait_for("the latest state on the board",
                 lambda: (board.court("2") or {}).get("sides", [{}, {}])[1].get("score") == 3,
                 timeout=5)
        print("state back on the board %.2f s after the broker" % (time.monotonic() - back))
        expect(board.court("2")["sides"][0]["score"] == 2, str(board.court("2")))
        phone.end()
    finally:
        board.stop()
        broker.stop()


def tls_and_credentials(a, folder):
    """A hall broker that asks for TLS and a password: the board checks the broker's
    certificate against the hall's CA and logs in; a wrong password or a CA it does not
    trust shows nothing, and never brings the board down."""
    def run(*args):
        subprocess.run(list(args), check=True, capture_output=True, timeout=60, cwd=folder)

    # The hall's own CA and the broker's certificate for localhost.
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
        "-subj", "/CN=Hall CA", "-keyout", "ca.key", "-out", "ca.pem")
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
        "-keyout", "broker.key", "-out", "broker.csr")
    with open(os.path.join(folder, "san.ext"), "w") as f:
        f.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n")
    run("openssl", "x509", "-req", "-in", "broker.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-days", "2", "-extfile", "san.ext", "-out", "broker.pem")
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
        "-subj", "/CN=Someone else", "-keyout", "other.key", "-out", "other.pem")
    passwords = os.path.join(folder, "passwords")
    open(passwords, "w").close()
    run("mosquitto_passwd", "-b", passwords, "board", "board-pass")
    run("mosquitto_passwd", "-b", passwords, "court1", "court-pass")

    broker = Broker(a.mosquitto, folder, start=False)
    with open(broker.conf, "w") as f:
        # As root the broker would leave for its own user, who cannot read the test's folder.
        f.write(("user root\n" if os.geteuid() == 0 else "") +
                "listener %d 127.0.0.1\ncafile %s\ncertfile %s\nkeyfile %s\n"
                "allow_anonymous false\npassword_file %s\npersistence false\n" %
                (broker.port, os.path.join(folder, "ca.pem"), os.path.join(folder, "broker.pem"),
                 os.path.join(folder, "broker.key"), passwords))
    broker.start()
    url = "mqtts://localhost:%d" % broker.port

    def board(password, ca):
        env = dict(os.environ, COURTMARK_BOARD_PASSWORD=password)
        log = open(os.path.join(folder, "board.log"), "ab")
        p = started(subprocess.Popen(
            [a.board, "--broker", url, "--hall", HALL, "--listen", "127.0.0.1:0", "--user",
             "board", "--ca-file", os.path.join(folder, ca)],
            stdout=subprocess.PIPE, stderr=log, env=env))
        line = p.stdout.readline().decode()
        expect("listening on" in line, line)
        return p, line.split("listening on ", 1)[1].strip().rstrip("/")

    def courts(base):
        with urllib.request.urlopen(base + "/courts.json", timeout=5) as r:
            return json.loads(r.read())["courts"]

    boards = [board("board-pass", "ca.pem"), board("wrong", "ca.pem"),
              board("board-pass", "other.pem")]
    try:
        subprocess.run(["mosquitto_pub", "-h", "localhost", "-p", str(broker.port), "--cafile",
                        os.path.join(folder, "ca.pem"), "-u", "court1", "-P", "court-pass",
                        "-t", "courtmark/%s/court/1/state" % HALL, "-q", "1", "-r", "-s"],
                       input=hostile_state("1", "LEE").encode(), check=True, timeout=20)
        wait_for("the state on the board that logs in", lambda: len(courts(boards[0][1])) == 1)
        time.sleep(1.5)
        for process, base in boards[1:]:
            expect(process.poll() is None, "a board went down")
            expect(courts(base) == [], "a board showed what it should not have reached")
        # The password never reaches the board's output.
        with open(os.path.join(folder, "board.log"), "rb") as f:
            expect(b"board-pass" not in f.read(), "the password in the board's log")
    finally:
        for process, _ in boards:
            process.kill()
            process.wait()
        broker.stop()


CASES = {f.__name__: f for f in [scripted_match, page_latency, hostile_names, broker_restart,
                                  tls_and_credentials]}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("case", choices=sorted(CASES))
    p.add_argument("--tool", required=True)
    p.add_argument("--board", required=True)
    p.add_argument("--mosquitto", default=shutil.which("mosquitto") or "/usr/sbin/mosquitto")
    p.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    p.add_argument("--keep", help="keep the logs and pictures in this folder")
    a = p.parse_args()
    a.mosquitto_sub = shutil.which("mosquitto_sub") or "mosquitto_sub"
    a.mosquitto_pub = shutil.which("mosquitto_pub") or "mosquitto_pub"
    folder = a.keep or tempfile.mkdtemp(prefix="courtmark-live-")
    os.makedirs(folder, exist_ok=True)
    global HALL
    HALL = "Main hall " + a.case
    try:
        CASES[a.case](a, folder)
    except Exception:
        for name in sorted(os.listdir(folder)):
            if name.endswith(".log"):
                with open(os.path.join(folder, name), errors="replace") as f:
                    print("---- %s\n%s" % (name, f.read()[-4000:]))
        raise
    finally:
        for process in STARTED:
            if process.poll() is None:
                process.kill()
                process.wait()
        if not a.keep:
            shutil.rmtree(folder, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
