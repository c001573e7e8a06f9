// The hall's board: draws every court it is told of over the /live socket. Names come from
// phones anyone may set up, so every text goes in with textContent and never as markup.
"use strict";

const PHASES = {
  warmup: "Warm-up", play: "", interval: "Interval", break: "Between games",
  suspended: "Suspended", finished: "Finished"
};
const POINTS = { game: "Game point", match: "Match point" };
const courts = new Map();
const onePage = location.pathname.startsWith("/court/");
const wanted = onePage ? decodeURIComponent(location.pathname.slice("/court/".length)) : null;

function el(tag, cls, text) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = String(text);
  return e;
}

function sideRow(side, number) {
  const row = el("div", side.serving ? "side serving" : "side");
  row.dataset.side = String(number);
  const shuttle = el("span", "shuttle");
  shuttle.setAttribute("aria-label", side.serving ? "Serving" : "");
  const games = el("span", "games", side.games);
  games.setAttribute("aria-label", "Games won: " + side.games);
  const score = el("span", "score", side.score);
  score.setAttribute("aria-label", "Points: " + side.score);
  row.append(shuttle, el("span", "players", side.names.join(" / ")), games, score);
  return row;
}

function tileFor(entry) {
  const s = entry.state;
  const tile = el("section", entry.online ? "tile" : "tile offline");
  tile.dataset.court = entry.court;
  tile.dataset.seq = String(s.seq);
  tile.setAttribute("aria-label", "Court " + entry.court);
  const head = el("div", "head");
  head.append(el("span", "name", "Court " + entry.court));
  const badges = el("div", "badges");
  if (!entry.online) badges.append(el("span", "badge offline", "Offline"));
  if (entry.point) badges.append(el("span", "badge point", POINTS[entry.point] || ""));
  const phase = PHASES[s.phase];
  if (phase) badges.append(el("span", "badge", phase));
  if (s.phase !== "finished") badges.append(el("span", "badge", "Game " + s.game));
  head.append(badges);
  tile.append(head, sideRow(s.sides[0], 1), sideRow(s.sides[1], 2));
  const games = s.scores.map(g => g[0] + "–" + g[1]).join("  ");
  const foot = el("div", "foot");
  if (s.result) foot.append(el("div", "result", s.result));
  else if (s.server) foot.append(el("div", "server", "Serving: " + s.server.name + ", " +
                                     (s.server.court === "left" ? "left" : "right") + " court"));
  if (games) foot.append(el("div", "played", "Games: " + games));
  if (s.marks.length)
    foot.append(el("div", "marks", s.marks.map(m => m.kind + " (" + s.sides[m.side - 1].names.join(" / ") + ")").join(", ")));
  tile.append(foot);
  return tile;
}

function order(a, b) {
  const na = /^\d+$/.test(a) ? Number(a) : NaN, nb = /^\d+$/.test(b) ? Number(b) : NaN;
  if (!isNaN(na) && !isNaN(nb) && na !== nb) return na - nb;
  if (isNaN(na) !== isNaN(nb)) return isNaN(na) ? 1 : -1;
  return a < b ? -1 : a > b ? 1 : 0;
}

function draw() {
  const box = document.getElementById("courts");
  const names = [...courts.keys()].filter(n => !onePage || n === wanted).sort(order);
  box.replaceChildren(...names.map(n => tileFor(courts.get(n))));
  document.getElementById("empty").hidden = names.length > 0;
}

function take(message) {
  let m;
  try { m = JSON.parse(message); } catch (e) { return; }
  if (m.type === "snapshot") {
    courts.clear();
    if (typeof m.hall === "string") {
      document.getElementById("hall").textContent = m.hall;
      document.title = m.hall + (onePage ? " – Court " + wanted : "") + " – Courtmark live";
    }
    for (const c of m.courts) courts.set(c.court, c);
  } else if (m.type === "court") {
    if (m.state) courts.set(m.court, m); else courts.delete(m.court);
  } else {
    return;
  }
  draw();
}

let delay = 250;
function connect() {
  const link = document.getElementById("link");
  const socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") +
                               location.host + "/live");
  socket.onopen = () => { delay = 250; link.textContent = "Live"; link.className = "link up"; };
  socket.onmessage = event => take(event.data);
  socket.onclose = () => {
    link.textContent = "Reconnecting…";
    link.className = "link";
    setTimeout(connect, delay);
    delay = Math.min(delay * 2, 5000);
  };
}

draw();
connect();
