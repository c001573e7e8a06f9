<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <source>love</source>
        <translation>null</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>dreizehn</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>vierzehn</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>fünfzehn</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>sechzehn</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>siebzehn</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>achtzehn</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>neunzehn</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>zwanzig</translation>
    </message>
    <message>
        <source>twenty-one</source>
        <translation>einundzwanzig</translation>
    </message>
    <message>
        <source>twenty-two</source>
        <translation>zweiundzwanzig</translation>
    </message>
    <message>
        <source>twenty-three</source>
        <translation>dreiundzwanzig</translation>
    </message>
    <message>
        <source>twenty-four</source>
        <translation>vierundzwanzig</translation>
    </message>
    <message>
        <source>twenty-five</source>
        <translation>fünfundzwanzig</translation>
    </message>
    <message>
        <source>twenty-six</source>
        <translation>sechsundzwanzig</translation>
    </message>
    <message>
        <source>twenty-seven</source>
        <translation>siebenundzwanzig</translation>
    </message>
    <message>
        <source>twenty-eight</source>
        <translation>achtundzwanzig</translation>
    </message>
    <message>
        <source>twenty-nine</source>
        <translation>neunundzwanzig</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>dreißig</translation>
    </message>
    <message>
        <source>%1 all</source>
        <extracomment>A level score: &quot;love all&quot;, &quot;fourteen all&quot;.</extracomment>
        <translation>%1 beide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score, the serving side&apos;s first: &quot;eleven, nine&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A double side by its two players.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>service over</source>
        <translation>Aufschlagwechsel</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>Satzball %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>Spielball %1</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>Called after the score of the rally that won a game.</extracomment>
        <translation>Satz</translation>
    </message>
    <message>
        <source>match won by %1</source>
        <translation>Spiel gewonnen von %1</translation>
    </message>
    <message>
        <source>second game</source>
        <extracomment>Before the first serve of the second game of a match of three.</extracomment>
        <translation>zweiter Satz</translation>
    </message>
    <message>
        <source>final game</source>
        <extracomment>Before the first serve of the deciding game.</extracomment>
        <translation>Entscheidungssatz</translation>
    </message>
    <message>
        <source>correction</source>
        <extracomment>Leads the score called again after the last rally was taken back.</extracomment>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>%1, warning for misconduct</source>
        <translation>%1, Verwarnung wegen Fehlverhaltens</translation>
    </message>
    <message>
        <source>%1, fault for misconduct</source>
        <translation>%1, Fehler wegen Fehlverhaltens</translation>
    </message>
    <message>
        <source>%1, disqualified for misconduct</source>
        <translation>%1, disqualifiziert wegen Fehlverhaltens</translation>
    </message>
    <message>
        <source>%1 retired</source>
        <translation>%1 hat aufgegeben</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 nicht angetreten</translation>
    </message>
</context>
<context>
    <name>EndChoice</name>
    <message>
        <source>Its end, as the umpire sees it</source>
        <translation>Die Seite aus Sicht des Schiedsrichters</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>of the umpire</source>
        <translation>vom Schiedsrichter</translation>
    </message>
    <message>
        <source>Left of the umpire</source>
        <translation>Links vom Schiedsrichter</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Right of the umpire</source>
        <translation>Rechts vom Schiedsrichter</translation>
    </message>
</context>
<context>
    <name>GameBreakCard</name>
    <message>
        <source>Break between games</source>
        <translation>Satzpause</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Swap %1</source>
        <translation>Tauschen: %1</translation>
    </message>
    <message>
        <source>Swap the players of %1</source>
        <translation>Die Spieler von %1 tauschen</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Satz beginnen</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Shuttles %1</source>
        <translation>Bälle %1</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Satz 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Satz 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Satz 3</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Wer schlägt zuerst auf?</translation>
    </message>
    <message>
        <source>Sets are now played to 11 points.</source>
        <translation>Sätze gehen jetzt bis 11 Punkte.</translation>
    </message>
    <message>
        <source>Start the set</source>
        <translation>Satz beginnen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Up to a minute&apos;s break for the players.</source>
        <translation>Bis zu einer Minute Pause für die Spieler.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>End the break now</source>
        <translation>Pause jetzt beenden</translation>
    </message>
    <message>
        <source>Take back the rally</source>
        <translation>Ballwechsel zurücknehmen</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Dieses Spiel verlassen?</translation>
    </message>
    <message>
        <source>The match is kept in the history. You go back to setting up a match.</source>
        <translation>Das Spiel bleibt im Verlauf. Du kehrst zur Einrichtung zurück.</translation>
    </message>
    <message>
        <source>The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.</source>
        <translation>Das Spiel bleibt als abgebrochen im Verlauf und kann nicht fortgesetzt werden. Du kehrst zur Einrichtung zurück.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Wer hat das Losen gewonnen?</translation>
    </message>
    <message>
        <source>An end taken: the other side chooses to serve or to receive.</source>
        <translation>Seite gewählt: Die andere Seite wählt Aufschlag oder Rückschlag.</translation>
    </message>
    <message>
        <source>Tap the winner&apos;s choice.</source>
        <translation>Tippe die Wahl des Gewinners an.</translation>
    </message>
</context>
<context>
    <name>GameSummaryNames</name>
    <message>
        <source>MATCH OVER</source>
        <translation>SPIEL BEENDET</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Satz 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Satz 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Satz 3</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Match history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV-Export</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>JSON-Export</translation>
    </message>
    <message>
        <source>Path of a JSON export</source>
        <translation>Pfad eines JSON-Exports</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No matches kept yet.</source>
        <translation>Noch keine Spiele gespeichert.</translation>
    </message>
    <message>
        <source>Delete this match?</source>
        <translation>Dieses Spiel löschen?</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>This match was abandoned.</source>
        <translation>Dieses Spiel wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Could not save the file</source>
        <translation>Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Why a file could not be imported, in English, where the file went wrong (&quot;line 1: not a JSON value&quot;). English shows the reason alone; a translation says first that the import failed.</extracomment>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Added 1 match</source>
        <translation>1 Spiel hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 matches</source>
        <translation>%1 Spiele hinzugefügt</translation>
    </message>
    <message>
        <source>Courtmark matches</source>
        <translation>Courtmark-Spiele</translation>
    </message>
    <message>
        <source>Courtmark match history</source>
        <translation>Courtmark-Spielverlauf</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Show older matches</source>
        <translation>Ältere Spiele zeigen</translation>
    </message>
    <message>
        <source>No match has a winner yet.</source>
        <translation>Noch kein Spiel hat einen Sieger.</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was added</source>
        <translation>Import abgebrochen: nichts hinzugefügt</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Export saved in your documents folder:</source>
        <translation>Export in deinem Dokumentenordner gespeichert:</translation>
    </message>
    <message>
        <source>Exporting the history</source>
        <translation>Verlauf wird exportiert</translation>
    </message>
    <message>
        <source>Exporting the list</source>
        <translation>Liste wird exportiert</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel (%1 %)</source>
        <translation>Abbrechen (%1 %)</translation>
    </message>
    <message>
        <source>Courtmark is already running on this data. This window shows the match history read-only, and new matches cannot be kept.</source>
        <translation>Courtmark läuft bereits mit diesen Daten. Dieses Fenster zeigt den Spielverlauf nur zum Lesen; neue Spiele können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The history is shown read-only: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Der Verlauf ist nur lesbar: Ein anderes Programm nutzt den Spielverlauf. Neue Spiele werden erst gespeichert, wenn es ihn freigibt.</translation>
    </message>
    <message>
        <source>The history cannot be shown: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Der Verlauf kann nicht angezeigt werden: Ein anderes Programm nutzt den Spielverlauf. Neue Spiele werden erst gespeichert, wenn es ihn freigibt.</translation>
    </message>
    <message>
        <source>The history is shown read-only: its file or folder cannot be written. New matches cannot be kept.</source>
        <translation>Der Verlauf ist nur lesbar: Seine Datei oder sein Ordner ist schreibgeschützt. Neue Spiele können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The history cannot be read or kept: its file or folder cannot be used. New matches cannot be kept.</source>
        <translation>Der Verlauf kann weder gelesen noch gespeichert werden: Seine Datei oder sein Ordner ist nicht nutzbar. Neue Spiele können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Courtmark, so it is shown read-only. New matches cannot be kept.</source>
        <translation>Der Verlauf stammt von einer neueren Courtmark-Version und ist daher nur lesbar. Neue Spiele können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The match history could not be read, nor moved aside. New matches cannot be kept.</source>
        <translation>Der Spielverlauf konnte weder gelesen noch beiseitegelegt werden. Neue Spiele können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The match history could not be read. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Der Spielverlauf konnte nicht gelesen werden. Er wurde als %1 beiseitegelegt; neue Spiele werden gespeichert.</translation>
    </message>
    <message>
        <source>The match history was damaged. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Der Spielverlauf war beschädigt. Er wurde als %1 beiseitegelegt; neue Spiele werden gespeichert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a write failed, after &quot;Kept on screen until it can be written:&quot;.</extracomment>
        <translation>der Speicher ist voll</translation>
    </message>
    <message>
        <source>another program is using the match history</source>
        <translation>ein anderes Programm nutzt den Spielverlauf</translation>
    </message>
    <message>
        <source>the match history cannot be written</source>
        <translation>der Spielverlauf ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>der Speicher konnte nicht beschrieben werden</translation>
    </message>
</context>
<context>
    <name>HistoryBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>HistoryPlayers</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Back to the history</source>
        <translation>Zurück zum Verlauf</translation>
    </message>
</context>
<context>
    <name>HistorySummaryNames</name>
    <message>
        <source>Set 1</source>
        <translation>Satz 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Satz 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Satz 3</translation>
    </message>
</context>
<context>
    <name>HistoryWork</name>
    <message>
        <source>Progress %1 %</source>
        <translation>Fortschritt %1 %</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>In the deciding set the players change ends at %1 points.</source>
        <translation>Im Entscheidungssatz wechseln die Spieler bei %1 Punkten die Seiten.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the left of the court drawing</source>
        <translation>%1: Ballwechsel für die Seite links in der Feldskizze</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the right of the court drawing</source>
        <translation>%1: Ballwechsel für die Seite rechts in der Feldskizze</translation>
    </message>
    <message>
        <source>%1: takes back the last rally</source>
        <translation>%1: nimmt den letzten Ballwechsel zurück</translation>
    </message>
</context>
<context>
    <name>LinksMenu</name>
    <message>
        <source>Share Courtmark</source>
        <translation>Courtmark teilen</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Rate Courtmark</source>
        <translation>Courtmark bewerten</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The badminton score at the court side: one tap a rally, every set timed, the match summed up.</source>
        <translation>Der Badmintonstand am Spielfeldrand: ein Tipp je Ballwechsel, jeder Satz gestoppt, das Spiel zusammengefasst.</translation>
    </message>
    <message>
        <source>Download the app &apos;Courtmark&apos; on play store</source>
        <translation>Lade die App &apos;Courtmark&apos; im Play Store</translation>
    </message>
</context>
<context>
    <name>LiveScore</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Set the broker&apos;s address to go live.</source>
        <translation>Gib die Adresse des Brokers an, um live zu gehen.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>Live on the hall&apos;s screens</source>
        <translation>Live auf den Hallenbildschirmen</translation>
    </message>
    <message>
        <source>The broker is out of reach: trying again. Scoring goes on.</source>
        <translation>Der Broker ist nicht erreichbar: neuer Versuch. Das Zählen geht weiter.</translation>
    </message>
    <message>
        <source>The connection could not be set up.</source>
        <translation>Die Verbindung ließ sich nicht aufbauen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>A match is still in play</source>
        <translation>Ein Spiel läuft noch</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.</source>
        <translation>Die App wurde während des Spiels geschlossen. Setze es am Stand fort oder beginne ein neues; es bleibt im Verlauf.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <translation>Neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TEAM 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TEAM 2</translation>
    </message>
    <message>
        <source>Same players again</source>
        <translation>Dieselben Spieler</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Pick single or double, then the number of sets and the points that win a set.</source>
        <translation>Wähle Einzel oder Doppel, dann die Zahl der Sätze und die Punkte für einen Satz.</translation>
    </message>
    <message>
        <source>Players a side</source>
        <translation>Spieler je Seite</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>One player a side</source>
        <translation>Ein Spieler je Seite</translation>
    </message>
    <message>
        <source>Single, One player a side</source>
        <translation>Einzel, ein Spieler je Seite</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>Two players a side</source>
        <translation>Zwei Spieler je Seite</translation>
    </message>
    <message>
        <source>Double, Two players a side</source>
        <translation>Doppel, zwei Spieler je Seite</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>best of three</source>
        <translation>2 Gewinnsätze</translation>
    </message>
    <message>
        <source>Points a set</source>
        <translation>Punkte je Satz</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>points, 2027</source>
        <translation>Punkte, 2027</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Type the second player of each side.</source>
        <translation>Gib den zweiten Spieler jeder Seite ein.</translation>
    </message>
    <message>
        <source>PARTNER OF %1</source>
        <translation>PARTNER VON %1</translation>
    </message>
    <message>
        <source>TEAM 1 PARTNER</source>
        <translation>PARTNER TEAM 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Zweiter Spieler</translation>
    </message>
    <message>
        <source>TEAM 2 PARTNER</source>
        <translation>PARTNER TEAM 2</translation>
    </message>
    <message>
        <source>Where does this player stand for the first rally? The partner takes the other service court.</source>
        <translation>Wo steht dieser Spieler beim ersten Ballwechsel? Der Partner nimmt das andere Aufschlagfeld.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Wer hat das Losen gewonnen?</translation>
    </message>
    <message>
        <source>The winner chooses first: to serve, to receive, or an end of the court.</source>
        <translation>Der Gewinner wählt zuerst: Aufschlag, Rückschlag oder eine Spielfeldseite.</translation>
    </message>
    <message>
        <source>The toss winner&apos;s choice.</source>
        <translation>Die Wahl des Losgewinners.</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Aufschlag</translation>
    </message>
    <message>
        <source>Serve the first rally</source>
        <translation>Schlägt zuerst auf</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Rückschlag</translation>
    </message>
    <message>
        <source>Receive the first serve</source>
        <translation>Nimmt zuerst an</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Choose the end to start from</source>
        <translation>Die Anfangsseite wählen</translation>
    </message>
    <message>
        <source>The other side chooses from what is left. OK starts the match.</source>
        <translation>Die andere Seite wählt aus dem Rest. OK startet das Spiel.</translation>
    </message>
    <message>
        <source>Start the match</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes closes the app. No starts the set-up again from the names.</source>
        <translation>Ja schließt die App. Nein beginnt die Einrichtung neu bei den Namen.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>More choices</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.</source>
        <translation>Gib für jede Seite einen Namen ein oder lass ein Feld leer für Team 1 und Team 2. Start beginnt sofort und fragt das Losen auf der Anzeigetafel ab; Mehr Optionen richtet Modus, Doppel und Losen ein.</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>No internet connection</source>
        <translation>Kein Internet</translation>
    </message>
    <message>
        <source>You can still set up and score a match.</source>
        <translation>Du kannst trotzdem ein Spiel einrichten und zählen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Single Match</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Double Match</source>
        <translation>Doppel</translation>
    </message>
    <message>
        <source>%1 has won the set.</source>
        <translation>%1 hat den Satz gewonnen.</translation>
    </message>
    <message>
        <source>%1 team has won the set.</source>
        <translation>%1 haben den Satz gewonnen.</translation>
    </message>
    <message>
        <source>%1 has won the match.</source>
        <translation>%1 hat das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>%1 team has won the match.</source>
        <translation>%1 haben das Spiel gewonnen.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 retired.</source>
        <translation>%1 hat das Spiel gewonnen. %2 hat aufgegeben.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 retired.</source>
        <translation>%1 haben das Spiel gewonnen. %2 haben aufgegeben.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 did not appear.</source>
        <translation>%1 hat das Spiel gewonnen. %2 ist nicht angetreten.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 did not appear.</source>
        <translation>%1 haben das Spiel gewonnen. %2 sind nicht angetreten.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 was disqualified.</source>
        <translation>%1 hat das Spiel gewonnen. %2 wurde disqualifiziert.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 was disqualified.</source>
        <translation>%1 haben das Spiel gewonnen. %2 wurden disqualifiziert.</translation>
    </message>
    <message>
        <source>%1 v/s %2  %3 - %4</source>
        <translation>%1 gegen %2  %3:%4</translation>
    </message>
    <message>
        <source>%1 v/s %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to serve.</source>
        <translation>%1 hatte das Losen gewonnen und Aufschlag gewählt.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to receive.</source>
        <translation>%1 hatte das Losen gewonnen und Rückschlag gewählt.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected the court.</source>
        <translation>%1 hatte das Losen gewonnen und die Seite gewählt.</translation>
    </message>
    <message>
        <source>1 Set of %1 points.</source>
        <translation>1 Satz bis %1 Punkte.</translation>
    </message>
    <message>
        <source>3 Sets of %1 points.</source>
        <translation>3 Sätze bis %1 Punkte.</translation>
    </message>
</context>
<context>
    <name>SavedPictureNotice</name>
    <message>
        <source>Picture saved in your pictures folder:</source>
        <translation>Bild in deinem Bilderordner gespeichert:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Score sheet saved in your documents folder:</source>
        <translation>Zählzettel in deinem Dokumentenordner gespeichert:</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>Interval</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Match</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Play to 11 points</source>
        <translation>Bis 11 Punkte spielen</translation>
    </message>
    <message>
        <source>Every set from this one on is played to 11. You choose who serves first.</source>
        <translation>Jeder Satz ab diesem geht bis 11. Du wählst, wer zuerst aufschlägt.</translation>
    </message>
    <message>
        <source>Only before the first rally of a set.</source>
        <translation>Nur vor dem ersten Ballwechsel eines Satzes.</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Leave the match</source>
        <translation>Spiel verlassen</translation>
    </message>
</context>
<context>
    <name>ScoreSheetButton</name>
    <message>
        <source>Score sheet</source>
        <translation>Zählzettel</translation>
    </message>
    <message>
        <source>Score sheet of the match</source>
        <translation>Zählzettel des Spiels</translation>
    </message>
</context>
<context>
    <name>ScoreSheetDialog</name>
    <message>
        <source>Score sheet</source>
        <translation>Zählzettel</translation>
    </message>
    <message>
        <source>Event, court and officials are optional: what is left empty stays a line to write on.</source>
        <translation>Turnier, Feld und Offizielle sind freiwillig: Leeres bleibt eine Linie zum Ausfüllen.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Umpire</source>
        <translation>Schiedsrichter</translation>
    </message>
    <message>
        <source>Service judge</source>
        <translation>Aufschlagrichter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the score sheet</source>
        <translation>Zählzettel schließen</translation>
    </message>
    <message>
        <source>Make sheet</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Make the score sheet</source>
        <translation>Zählzettel erstellen</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SINGLE MATCH</source>
        <translation>EINZEL</translation>
    </message>
    <message>
        <source>DOUBLE MATCH</source>
        <translation>DOPPEL</translation>
    </message>
    <message>
        <source>1st Set.</source>
        <translation>1. Satz</translation>
    </message>
    <message>
        <source>2nd Set.</source>
        <translation>2. Satz</translation>
    </message>
    <message>
        <source>3rd Set.</source>
        <translation>3. Satz</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Seitenwechsel</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>Satzball %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>Spielball %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Kept on screen until it can be written: %1.</source>
        <translation>Bleibt auf dem Bildschirm, bis es gespeichert werden kann: %1.</translation>
    </message>
    <message>
        <source>This match is not kept: the history cannot be written.</source>
        <translation>Dieses Spiel wird nicht gespeichert: Der Verlauf ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nicht gespeichert</translation>
    </message>
    <message>
        <source>Two quick rallies to %1</source>
        <translation>Zwei schnelle Ballwechsel für %1</translation>
    </message>
    <message>
        <source>%1 serves first</source>
        <translation>%1 hat den ersten Aufschlag</translation>
    </message>
</context>
<context>
    <name>ServiceCourt</name>
    <message>
        <source>Serve: %1, left court</source>
        <translation>Aufschlag: %1, linkes Feld</translation>
    </message>
    <message>
        <source>Serve: %1, right court</source>
        <translation>Aufschlag: %1, rechtes Feld</translation>
    </message>
</context>
<context>
    <name>SetTrail</name>
    <message>
        <source>No rallies yet</source>
        <translation>Noch keine Ballwechsel</translation>
    </message>
</context>
<context>
    <name>SettingsFace</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Button clicks and the opening chime.</source>
        <translation>Tastenklicks und der Startklang.</translation>
    </message>
    <message>
        <source>Score calls</source>
        <translation>Ansagen</translation>
    </message>
    <message>
        <source>Speaks the score after every rally, as an umpire calls it.</source>
        <translation>Sagt nach jedem Ballwechsel den Stand an, wie ein Schiedsrichter.</translation>
    </message>
    <message>
        <source>Keep the screen on during a match</source>
        <translation>Bildschirm im Spiel anlassen</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Live-Ergebnis</translation>
    </message>
    <message>
        <source>Shows this court&apos;s score on the hall&apos;s screens, through the hall&apos;s broker.</source>
        <translation>Zeigt den Stand dieses Felds auf den Hallenbildschirmen, über den Broker der Halle.</translation>
    </message>
    <message>
        <source>Broker address (mqtt://host:port)</source>
        <translation>Broker-Adresse (mqtt://host:port)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Halle</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>User (if the broker asks)</source>
        <translation>Benutzer (falls der Broker fragt)</translation>
    </message>
    <message>
        <source>Password (kept; type to change)</source>
        <translation>Passwort (gespeichert; tippen zum Ändern)</translation>
    </message>
    <message>
        <source>Password (if the broker asks)</source>
        <translation>Passwort (falls der Broker fragt)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Score calls in this language</source>
        <translation>Ansagen in dieser Sprache</translation>
    </message>
    <message>
        <source>Off: the calls keep the English of the Laws of Badminton.</source>
        <translation>Aus: Die Ansagen bleiben im Englisch der Badmintonregeln.</translation>
    </message>
    <message>
        <source>Volume keys score rallies</source>
        <translation>Lautstärketasten zählen Ballwechsel</translation>
    </message>
    <message>
        <source>On the scoreboard, as listed below. Off: they set the volume.</source>
        <translation>Auf der Anzeigetafel, wie unten aufgeführt. Aus: Sie regeln die Lautstärke.</translation>
    </message>
    <message>
        <source>Keys on the scoreboard</source>
        <translation>Tasten auf der Anzeigetafel</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>TEAM 1</source>
        <translation>TEAM 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TEAM 2</translation>
    </message>
    <message>
        <source>POSITION OF %1 Player.</source>
        <translation>POSITION VON %1</translation>
    </message>
    <message>
        <source>%1 SELECT THE CHOICE</source>
        <translation>%1 WÄHLT</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Aufschlag</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Rückschlag</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Leave Courtmark?</source>
        <translation>Courtmark verlassen?</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Set %1: %2 - %3</source>
        <translation>Satz %1: %2:%3</translation>
    </message>
    <message>
        <source>Sets won: %1 - %2</source>
        <translation>Gewonnene Sätze: %1:%2</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>
Download the app &apos;Courtmark&apos; on play store at 
%1</source>
        <translation>
Lade die App &apos;Courtmark&apos; im Play Store: 
%1</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Teile deinen Spielstand</translation>
    </message>
    <message>
        <source>Could not save the picture</source>
        <translation>Bild konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>MATCH OVER</source>
        <translation>SPIEL BEENDET</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The score sheet could not be made.</source>
        <translation>Der Zählzettel konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The score sheet could not be saved.</source>
        <translation>Der Zählzettel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The score sheet is in the share sheet.</source>
        <translation>Der Zählzettel liegt zum Teilen bereit.</translation>
    </message>
    <message>
        <source>Score sheet saved to %1</source>
        <translation>Zählzettel gespeichert unter %1</translation>
    </message>
    <message>
        <source>Courtmark score sheet</source>
        <translation>Courtmark-Zählzettel</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>COURT-SIDE SCORING</source>
        <translation>ZÄHLEN AM SPIELFELD</translation>
    </message>
    <message>
        <source>One tap a rally. Singles and doubles.</source>
        <translation>Ein Tipp je Ballwechsel. Einzel und Doppel.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Points won on serve</source>
        <translation>Punkte bei Aufschlag</translation>
    </message>
    <message>
        <source>Points won on receive</source>
        <translation>Punkte bei Rückschlag</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Längste Punkteserie</translation>
    </message>
    <message>
        <source>Largest lead</source>
        <translation>Größter Vorsprung</translation>
    </message>
    <message>
        <source>Game points saved</source>
        <translation>Abgewehrte Satzbälle</translation>
    </message>
    <message>
        <source>Rallies</source>
        <translation>Ballwechsel</translation>
    </message>
    <message>
        <source>Shortest rally</source>
        <translation>Kürzester Ballwechsel</translation>
    </message>
    <message>
        <source>Longest rally</source>
        <translation>Längster Ballwechsel</translation>
    </message>
    <message>
        <source>Mean time between rallies</source>
        <translation>Mittlere Zeit zwischen Ballwechseln</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>1 match, %2 won</source>
        <translation>1 Spiel, %2 gewonnen</translation>
    </message>
    <message>
        <source>%1 matches, %2 won</source>
        <translation>%1 Spiele, %2 gewonnen</translation>
    </message>
    <message>
        <source>v/s %1</source>
        <translation>gegen %1</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
</context>
<context>
    <name>SummaryButtons</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>SummaryContent</name>
    <message>
        <source>Rally by rally</source>
        <translation>Ballwechsel für Ballwechsel</translation>
    </message>
</context>
<context>
    <name>SummaryGraphs</name>
    <message>
        <source>Score graph</source>
        <translation>Punkteverlauf</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>SummaryStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>TeamSide</name>
    <message>
        <source>Plus one for %1</source>
        <translation>Ein Punkt für %1</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>AUFSCHLAG</translation>
    </message>
    <message>
        <source>SETS</source>
        <translation>SÄTZE</translation>
    </message>
    <message>
        <source>Take back %1&apos;s last point</source>
        <translation>Letzten Punkt von %1 zurücknehmen</translation>
    </message>
    <message>
        <source>Cards: %1</source>
        <translation>Karten: %1</translation>
    </message>
</context>
<context>
    <name>TossChoice</name>
    <message>
        <source>Serve</source>
        <translation>Aufschlag</translation>
    </message>
    <message>
        <source>%1 won the toss and serves</source>
        <translation>%1 hat das Losen gewonnen und schlägt auf</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Rückschlag</translation>
    </message>
    <message>
        <source>%1 won the toss and receives</source>
        <translation>%1 hat das Losen gewonnen und nimmt an</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end left of the umpire</source>
        <translation>%1 hat das Losen gewonnen und die Seite links vom Schiedsrichter gewählt</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end right of the umpire</source>
        <translation>%1 hat das Losen gewonnen und die Seite rechts vom Schiedsrichter gewählt</translation>
    </message>
</context>
<context>
    <name>Umpire</name>
    <message>
        <source>%1 is disqualified, and the other side wins?</source>
        <translation>%1 wird disqualifiziert, die andere Seite gewinnt?</translation>
    </message>
    <message>
        <source>%1 retires, and the other side wins?</source>
        <translation>%1 gibt auf, die andere Seite gewinnt?</translation>
    </message>
    <message>
        <source>%1 did not appear, and the other side wins?</source>
        <translation>%1 ist nicht angetreten, die andere Seite gewinnt?</translation>
    </message>
    <message>
        <source>Injury: %1</source>
        <translation>Verletzung: %1</translation>
    </message>
    <message>
        <source>Play suspended</source>
        <translation>Spiel unterbrochen</translation>
    </message>
</context>
<context>
    <name>UmpirePanels</name>
    <message>
        <source>Warning</source>
        <translation>Verwarnung</translation>
    </message>
    <message>
        <source>Warning for %1</source>
        <translation>Verwarnung für %1</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fault against %1</source>
        <translation>Fehler gegen %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Verletzung</translation>
    </message>
    <message>
        <source>Injury of %1</source>
        <translation>Verletzung von %1</translation>
    </message>
    <message>
        <source>Retires</source>
        <translation>Gibt auf</translation>
    </message>
    <message>
        <source>%1 retires</source>
        <translation>%1 gibt auf</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Nicht angetreten</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 nicht angetreten</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Disqualify %1</source>
        <translation>%1 disqualifizieren</translation>
    </message>
    <message>
        <source>Serves now</source>
        <translation>Schlägt auf</translation>
    </message>
    <message>
        <source>%1 serves now: the service corrected</source>
        <translation>%1 schlägt auf: Aufschlag korrigiert</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Einträge von %1</translation>
    </message>
    <message>
        <source>Records of the match</source>
        <translation>Einträge zum Spiel</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Erster Spieler</translation>
    </message>
    <message>
        <source>For the first-named player</source>
        <translation>Für den zuerst genannten Spieler</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>For the partner</source>
        <translation>Für den Partner</translation>
    </message>
    <message>
        <source>Suspend play</source>
        <translation>Spiel anhalten</translation>
    </message>
    <message>
        <source>New shuttle</source>
        <translation>Neuer Ball</translation>
    </message>
    <message>
        <source>Service fault</source>
        <translation>Aufschlag fehlerhaft</translation>
    </message>
    <message>
        <source>Service fault called by the service judge</source>
        <translation>Aufschlagfehler, vom Aufschlagrichter gegeben</translation>
    </message>
    <message>
        <source>Overruled</source>
        <translation>Überstimmt</translation>
    </message>
    <message>
        <source>Referee called</source>
        <translation>OSR gerufen</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Note for the next mark (optional)</source>
        <translation>Notiz zum nächsten Eintrag (optional)</translation>
    </message>
    <message>
        <source>Note for the next mark</source>
        <translation>Notiz zum nächsten Eintrag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>End the match?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>End it</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Play stands</source>
        <translation>Spiel ruht</translation>
    </message>
    <message>
        <source>Resume play</source>
        <translation>Weiterspielen</translation>
    </message>
</context>
<context>
    <name>WizardStep</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
