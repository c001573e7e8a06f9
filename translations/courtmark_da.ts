<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <source>love</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>one</source>
        <translation>en</translation>
    </message>
    <message>
        <source>two</source>
        <translation>to</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seks</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>syv</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otte</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>ni</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>ti</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elleve</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>tolv</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>tretten</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>fjorten</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>femten</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>seksten</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>sytten</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>atten</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>nitten</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>tyve</translation>
    </message>
    <message>
        <source>twenty-one</source>
        <translation>enogtyve</translation>
    </message>
    <message>
        <source>twenty-two</source>
        <translation>toogtyve</translation>
    </message>
    <message>
        <source>twenty-three</source>
        <translation>treogtyve</translation>
    </message>
    <message>
        <source>twenty-four</source>
        <translation>fireogtyve</translation>
    </message>
    <message>
        <source>twenty-five</source>
        <translation>femogtyve</translation>
    </message>
    <message>
        <source>twenty-six</source>
        <translation>seksogtyve</translation>
    </message>
    <message>
        <source>twenty-seven</source>
        <translation>syvogtyve</translation>
    </message>
    <message>
        <source>twenty-eight</source>
        <translation>otteogtyve</translation>
    </message>
    <message>
        <source>twenty-nine</source>
        <translation>niogtyve</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>tredive</translation>
    </message>
    <message>
        <source>%1 all</source>
        <extracomment>A level score: &quot;love all&quot;, &quot;fourteen all&quot;.</extracomment>
        <translation>%1 lige</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score, the serving side&apos;s first: &quot;eleven, nine&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A double side by its two players.</extracomment>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>service over</source>
        <translation>serveskift</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>sætbold %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>matchbold %1</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>Called after the score of the rally that won a game.</extracomment>
        <translation>sæt</translation>
    </message>
    <message>
        <source>match won by %1</source>
        <translation>kampen vundet af %1</translation>
    </message>
    <message>
        <source>second game</source>
        <extracomment>Before the first serve of the second game of a match of three.</extracomment>
        <translation>andet sæt</translation>
    </message>
    <message>
        <source>final game</source>
        <extracomment>Before the first serve of the deciding game.</extracomment>
        <translation>afgørende sæt</translation>
    </message>
    <message>
        <source>correction</source>
        <extracomment>Leads the score called again after the last rally was taken back.</extracomment>
        <translation>rettelse</translation>
    </message>
    <message>
        <source>%1, warning for misconduct</source>
        <translation>%1, advarsel for dårlig opførsel</translation>
    </message>
    <message>
        <source>%1, fault for misconduct</source>
        <translation>%1, fejl for dårlig opførsel</translation>
    </message>
    <message>
        <source>%1, disqualified for misconduct</source>
        <translation>%1, diskvalificeret for dårlig opførsel</translation>
    </message>
    <message>
        <source>%1 retired</source>
        <translation>%1 har opgivet</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 er ikke mødt</translation>
    </message>
</context>
<context>
    <name>EndChoice</name>
    <message>
        <source>Its end, as the umpire sees it</source>
        <translation>Banehalvdel set fra dommeren</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>of the umpire</source>
        <translation>for dommeren</translation>
    </message>
    <message>
        <source>Left of the umpire</source>
        <translation>Til venstre for dommeren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Right of the umpire</source>
        <translation>Til højre for dommeren</translation>
    </message>
</context>
<context>
    <name>GameBreakCard</name>
    <message>
        <source>Break between games</source>
        <translation>Pause mellem sæt</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Byt</translation>
    </message>
    <message>
        <source>Swap %1</source>
        <translation>Byt %1</translation>
    </message>
    <message>
        <source>Swap the players of %1</source>
        <translation>Byt spillerne på %1</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Start sættet</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shuttles %1</source>
        <translation>Bolde %1</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Sæt 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Sæt 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Sæt 3</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Hvem server først?</translation>
    </message>
    <message>
        <source>Sets are now played to 11 points.</source>
        <translation>Sættene spilles nu til 11 point.</translation>
    </message>
    <message>
        <source>Start the set</source>
        <translation>Start sættet</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Up to a minute&apos;s break for the players.</source>
        <translation>Op til et minuts pause til spillerne.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Spil videre</translation>
    </message>
    <message>
        <source>End the break now</source>
        <translation>Afslut pausen nu</translation>
    </message>
    <message>
        <source>Take back the rally</source>
        <translation>Fortryd duellen</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Sideskift</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Forlad denne kamp?</translation>
    </message>
    <message>
        <source>The match is kept in the history. You go back to setting up a match.</source>
        <translation>Kampen gemmes i historikken. Du går tilbage til opsætningen.</translation>
    </message>
    <message>
        <source>The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.</source>
        <translation>Kampen står som afbrudt i historikken og kan ikke genoptages. Du går tilbage til opsætningen.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bliv</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Hvem vandt lodtrækningen?</translation>
    </message>
    <message>
        <source>An end taken: the other side chooses to serve or to receive.</source>
        <translation>Banehalvdel valgt: Den anden side vælger at serve eller modtage.</translation>
    </message>
    <message>
        <source>Tap the winner&apos;s choice.</source>
        <translation>Tryk på vinderens valg.</translation>
    </message>
</context>
<context>
    <name>GameSummaryNames</name>
    <message>
        <source>MATCH OVER</source>
        <translation>KAMPEN SLUT</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Sæt 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Sæt 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Sæt 3</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Match history</source>
        <translation>Kamphistorik</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportér CSV</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Eksportér JSON</translation>
    </message>
    <message>
        <source>Path of a JSON export</source>
        <translation>Sti til en JSON-eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No matches kept yet.</source>
        <translation>Ingen kampe gemt endnu.</translation>
    </message>
    <message>
        <source>Delete this match?</source>
        <translation>Slet denne kamp?</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>afbrudt</translation>
    </message>
    <message>
        <source>This match was abandoned.</source>
        <translation>Denne kamp blev afbrudt.</translation>
    </message>
    <message>
        <source>Could not save the file</source>
        <translation>Filen kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Filen kunne ikke læses</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Why a file could not be imported, in English, where the file went wrong (&quot;line 1: not a JSON value&quot;). English shows the reason alone; a translation says first that the import failed.</extracomment>
        <translation>Import mislykkedes: %1</translation>
    </message>
    <message>
        <source>Added 1 match</source>
        <translation>1 kamp tilføjet</translation>
    </message>
    <message>
        <source>Added %1 matches</source>
        <translation>%1 kampe tilføjet</translation>
    </message>
    <message>
        <source>Courtmark matches</source>
        <translation>Courtmark-kampe</translation>
    </message>
    <message>
        <source>Courtmark match history</source>
        <translation>Courtmark-kamphistorik</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spillere</translation>
    </message>
    <message>
        <source>Show older matches</source>
        <translation>Vis ældre kampe</translation>
    </message>
    <message>
        <source>No match has a winner yet.</source>
        <translation>Ingen kamp har en vinder endnu.</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was added</source>
        <translation>Import annulleret: intet blev tilføjet</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Eksport annulleret</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gemt som %1</translation>
    </message>
    <message>
        <source>Export saved in your documents folder:</source>
        <translation>Eksporten er gemt i din dokumentmappe:</translation>
    </message>
    <message>
        <source>Exporting the history</source>
        <translation>Eksporterer historikken</translation>
    </message>
    <message>
        <source>Exporting the list</source>
        <translation>Eksporterer listen</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Cancel (%1 %)</source>
        <translation>Annullér (%1 %)</translation>
    </message>
    <message>
        <source>Courtmark is already running on this data. This window shows the match history read-only, and new matches cannot be kept.</source>
        <translation>Courtmark kører allerede med disse data. Dette vindue viser kamphistorikken skrivebeskyttet, og nye kampe kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The history is shown read-only: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Historikken vises skrivebeskyttet: Et andet program bruger kamphistorikken. Nye kampe kan først gemmes, når det slipper den.</translation>
    </message>
    <message>
        <source>The history cannot be shown: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Historikken kan ikke vises: Et andet program bruger kamphistorikken. Nye kampe kan først gemmes, når det slipper den.</translation>
    </message>
    <message>
        <source>The history is shown read-only: its file or folder cannot be written. New matches cannot be kept.</source>
        <translation>Historikken vises skrivebeskyttet: Dens fil eller mappe kan ikke skrives. Nye kampe kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The history cannot be read or kept: its file or folder cannot be used. New matches cannot be kept.</source>
        <translation>Historikken kan hverken læses eller gemmes: Dens fil eller mappe kan ikke bruges. Nye kampe kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Courtmark, so it is shown read-only. New matches cannot be kept.</source>
        <translation>Historikken er skrevet af en nyere version af Courtmark og vises derfor skrivebeskyttet. Nye kampe kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The match history could not be read, nor moved aside. New matches cannot be kept.</source>
        <translation>Kamphistorikken kunne hverken læses eller flyttes til side. Nye kampe kan ikke gemmes.</translation>
    </message>
    <message>
        <source>The match history could not be read. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Kamphistorikken kunne ikke læses. Den er flyttet til side som %1, og nye kampe gemmes.</translation>
    </message>
    <message>
        <source>The match history was damaged. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Kamphistorikken var beskadiget. Den er flyttet til side som %1, og nye kampe gemmes.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a write failed, after &quot;Kept on screen until it can be written:&quot;.</extracomment>
        <translation>disken er fuld</translation>
    </message>
    <message>
        <source>another program is using the match history</source>
        <translation>et andet program bruger kamphistorikken</translation>
    </message>
    <message>
        <source>the match history cannot be written</source>
        <translation>kamphistorikken kan ikke skrives</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>disken kunne ikke skrives</translation>
    </message>
</context>
<context>
    <name>HistoryBar</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>HistoryPlayers</name>
    <message>
        <source>Players</source>
        <translation>Spillere</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete %1</source>
        <translation>Slet %1</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Back to the history</source>
        <translation>Tilbage til historikken</translation>
    </message>
</context>
<context>
    <name>HistorySummaryNames</name>
    <message>
        <source>Set 1</source>
        <translation>Sæt 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Sæt 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Sæt 3</translation>
    </message>
</context>
<context>
    <name>HistoryWork</name>
    <message>
        <source>Progress %1 %</source>
        <translation>Fremskridt %1 %</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>In the deciding set the players change ends at %1 points.</source>
        <translation>I det afgørende sæt skifter spillerne side ved %1 point.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left arrow</source>
        <translation>Venstre pil</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Pil op</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Side op</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Forrige nummer</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Lydstyrke op</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Højre pil</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Pil ned</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Side ned</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Næste nummer</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Lydstyrke ned</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Tilbagetast</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the left of the court drawing</source>
        <translation>%1: en duel til siden til venstre på banetegningen</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the right of the court drawing</source>
        <translation>%1: en duel til siden til højre på banetegningen</translation>
    </message>
    <message>
        <source>%1: takes back the last rally</source>
        <translation>%1: fortryder den sidste duel</translation>
    </message>
</context>
<context>
    <name>LinksMenu</name>
    <message>
        <source>Share Courtmark</source>
        <translation>Del Courtmark</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Kamphistorik</translation>
    </message>
    <message>
        <source>Rate Courtmark</source>
        <translation>Bedøm Courtmark</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Flere apps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>The badminton score at the court side: one tap a rally, every set timed, the match summed up.</source>
        <translation>Badmintonstillingen ved banen: ét tryk pr. duel, hvert sæt taget tid på, kampen opsummeret.</translation>
    </message>
    <message>
        <source>Download the app &apos;Courtmark&apos; on play store</source>
        <translation>Hent appen &apos;Courtmark&apos; i Play Butik</translation>
    </message>
</context>
<context>
    <name>LiveScore</name>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Set the broker&apos;s address to go live.</source>
        <translation>Angiv brokerens adresse for at gå live.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Forbinder…</translation>
    </message>
    <message>
        <source>Live on the hall&apos;s screens</source>
        <translation>Live på hallens skærme</translation>
    </message>
    <message>
        <source>The broker is out of reach: trying again. Scoring goes on.</source>
        <translation>Brokeren kan ikke nås: prøver igen. Pointene føres videre.</translation>
    </message>
    <message>
        <source>The connection could not be set up.</source>
        <translation>Forbindelsen kunne ikke oprettes.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Trin %1 af %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>A match is still in play</source>
        <translation>En kamp er stadig i gang</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.</source>
        <translation>Appen blev lukket under kampen. Genoptag den, hvor den stod, eller start en ny; den gemmes i historikken.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <translation>Start en ny kamp</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Hvem spiller?</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>HOLD 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>HOLD 2</translation>
    </message>
    <message>
        <source>Same players again</source>
        <translation>Samme spillere igen</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>Kampen</translation>
    </message>
    <message>
        <source>Pick single or double, then the number of sets and the points that win a set.</source>
        <translation>Vælg single eller double, så antal sæt og de point, der vinder et sæt.</translation>
    </message>
    <message>
        <source>Players a side</source>
        <translation>Spillere pr. side</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>One player a side</source>
        <translation>Én spiller pr. side</translation>
    </message>
    <message>
        <source>Single, One player a side</source>
        <translation>Single, én spiller pr. side</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Two players a side</source>
        <translation>To spillere pr. side</translation>
    </message>
    <message>
        <source>Double, Two players a side</source>
        <translation>Double, to spillere pr. side</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sæt</translation>
    </message>
    <message>
        <source>set</source>
        <translation>sæt</translation>
    </message>
    <message>
        <source>best of three</source>
        <translation>bedst af tre</translation>
    </message>
    <message>
        <source>Points a set</source>
        <translation>Point pr. sæt</translation>
    </message>
    <message>
        <source>points</source>
        <translation>point</translation>
    </message>
    <message>
        <source>points, 2027</source>
        <translation>point, 2027</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Makkere</translation>
    </message>
    <message>
        <source>Type the second player of each side.</source>
        <translation>Skriv den anden spiller på hver side.</translation>
    </message>
    <message>
        <source>PARTNER OF %1</source>
        <translation>MAKKER TIL %1</translation>
    </message>
    <message>
        <source>TEAM 1 PARTNER</source>
        <translation>MAKKER HOLD 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Anden spiller</translation>
    </message>
    <message>
        <source>TEAM 2 PARTNER</source>
        <translation>MAKKER HOLD 2</translation>
    </message>
    <message>
        <source>Where does this player stand for the first rally? The partner takes the other service court.</source>
        <translation>Hvor står denne spiller i den første duel? Makkeren tager det andet servefelt.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Hvem vandt lodtrækningen?</translation>
    </message>
    <message>
        <source>The winner chooses first: to serve, to receive, or an end of the court.</source>
        <translation>Vinderen vælger først: at serve, at modtage eller en banehalvdel.</translation>
    </message>
    <message>
        <source>The toss winner&apos;s choice.</source>
        <translation>Lodtrækningsvinderens valg.</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>Serve the first rally</source>
        <translation>Serve i første duel</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Modtagning</translation>
    </message>
    <message>
        <source>Receive the first serve</source>
        <translation>Modtage den første serv</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Banehalvdel</translation>
    </message>
    <message>
        <source>Choose the end to start from</source>
        <translation>Vælg banehalvdel at starte fra</translation>
    </message>
    <message>
        <source>The other side chooses from what is left. OK starts the match.</source>
        <translation>Den anden side vælger af det, der er tilbage. OK starter kampen.</translation>
    </message>
    <message>
        <source>Start the match</source>
        <translation>Start kampen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes closes the app. No starts the set-up again from the names.</source>
        <translation>Ja lukker appen. Nej starter opsætningen forfra ved navnene.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>More choices</source>
        <translation>Flere valg</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.</source>
        <translation>Skriv et navn for hver side, eller lad et felt stå tomt for at spille som Hold 1 og Hold 2. Start spiller straks og spørger om lodtrækningen på resultattavlen; Flere valg indstiller format, double og lodtrækning.</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>No internet connection</source>
        <translation>Intet internet</translation>
    </message>
    <message>
        <source>You can still set up and score a match.</source>
        <translation>Du kan stadig sætte en kamp op og føre den.</translation>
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
        <translation>Singlekamp</translation>
    </message>
    <message>
        <source>Double Match</source>
        <translation>Doublekamp</translation>
    </message>
    <message>
        <source>%1 has won the set.</source>
        <translation>%1 har vundet sættet.</translation>
    </message>
    <message>
        <source>%1 team has won the set.</source>
        <translation>%1 har vundet sættet.</translation>
    </message>
    <message>
        <source>%1 has won the match.</source>
        <translation>%1 har vundet kampen.</translation>
    </message>
    <message>
        <source>%1 team has won the match.</source>
        <translation>%1 har vundet kampen.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 retired.</source>
        <translation>%1 har vundet kampen. %2 opgav.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 retired.</source>
        <translation>%1 har vundet kampen. %2 opgav.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 did not appear.</source>
        <translation>%1 har vundet kampen. %2 mødte ikke op.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 did not appear.</source>
        <translation>%1 har vundet kampen. %2 mødte ikke op.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 was disqualified.</source>
        <translation>%1 har vundet kampen. %2 blev diskvalificeret.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 was disqualified.</source>
        <translation>%1 har vundet kampen. %2 blev diskvalificeret.</translation>
    </message>
    <message>
        <source>%1 v/s %2  %3 - %4</source>
        <translation>%1 mod %2  %3-%4</translation>
    </message>
    <message>
        <source>%1 v/s %2</source>
        <translation>%1 mod %2</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to serve.</source>
        <translation>%1 vandt lodtrækningen og valgte at serve.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to receive.</source>
        <translation>%1 vandt lodtrækningen og valgte at modtage.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected the court.</source>
        <translation>%1 vandt lodtrækningen og valgte banehalvdel.</translation>
    </message>
    <message>
        <source>1 Set of %1 points.</source>
        <translation>1 sæt til %1 point.</translation>
    </message>
    <message>
        <source>3 Sets of %1 points.</source>
        <translation>3 sæt til %1 point.</translation>
    </message>
</context>
<context>
    <name>SavedPictureNotice</name>
    <message>
        <source>Picture saved in your pictures folder:</source>
        <translation>Billedet er gemt i din billedmappe:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Luk beskeden</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Åbn mappen</translation>
    </message>
    <message>
        <source>Score sheet saved in your documents folder:</source>
        <translation>Dommersedlen er gemt i din dokumentmappe:</translation>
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
        <translation>Slut</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Match</source>
        <translation>Kamp</translation>
    </message>
    <message>
        <source>Play to 11 points</source>
        <translation>Spil til 11 point</translation>
    </message>
    <message>
        <source>Every set from this one on is played to 11. You choose who serves first.</source>
        <translation>Hvert sæt herfra spilles til 11. Du vælger, hvem der server først.</translation>
    </message>
    <message>
        <source>Only before the first rally of a set.</source>
        <translation>Kun før første duel i et sæt.</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Dommerens notater</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Leave the match</source>
        <translation>Forlad kampen</translation>
    </message>
</context>
<context>
    <name>ScoreSheetButton</name>
    <message>
        <source>Score sheet</source>
        <translation>Dommerseddel</translation>
    </message>
    <message>
        <source>Score sheet of the match</source>
        <translation>Kampens dommerseddel</translation>
    </message>
</context>
<context>
    <name>ScoreSheetDialog</name>
    <message>
        <source>Score sheet</source>
        <translation>Dommerseddel</translation>
    </message>
    <message>
        <source>Event, court and officials are optional: what is left empty stays a line to write on.</source>
        <translation>Turnering, bane og officials er valgfrie: Det, der står tomt, bliver en linje at skrive på.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnering</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Umpire</source>
        <translation>Dommer</translation>
    </message>
    <message>
        <source>Service judge</source>
        <translation>Servedommer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Close the score sheet</source>
        <translation>Luk dommersedlen</translation>
    </message>
    <message>
        <source>Make sheet</source>
        <translation>Lav seddel</translation>
    </message>
    <message>
        <source>Make the score sheet</source>
        <translation>Lav dommersedlen</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SINGLE MATCH</source>
        <translation>SINGLEKAMP</translation>
    </message>
    <message>
        <source>DOUBLE MATCH</source>
        <translation>DOUBLEKAMP</translation>
    </message>
    <message>
        <source>1st Set.</source>
        <translation>1. sæt</translation>
    </message>
    <message>
        <source>2nd Set.</source>
        <translation>2. sæt</translation>
    </message>
    <message>
        <source>3rd Set.</source>
        <translation>3. sæt</translation>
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
        <translation>Sideskift</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>sætbold %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>matchbold %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Kept on screen until it can be written: %1.</source>
        <translation>Holdes på skærmen, til den kan gemmes: %1.</translation>
    </message>
    <message>
        <source>This match is not kept: the history cannot be written.</source>
        <translation>Denne kamp gemmes ikke: Historikken kan ikke skrives.</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>ikke gemt</translation>
    </message>
    <message>
        <source>Two quick rallies to %1</source>
        <translation>To hurtige dueller til %1</translation>
    </message>
    <message>
        <source>%1 serves first</source>
        <translation>%1 server først</translation>
    </message>
</context>
<context>
    <name>ServiceCourt</name>
    <message>
        <source>Serve: %1, left court</source>
        <translation>Serv: %1, venstre felt</translation>
    </message>
    <message>
        <source>Serve: %1, right court</source>
        <translation>Serv: %1, højre felt</translation>
    </message>
</context>
<context>
    <name>SetTrail</name>
    <message>
        <source>No rallies yet</source>
        <translation>Ingen dueller endnu</translation>
    </message>
</context>
<context>
    <name>SettingsFace</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Baggrundsmusik</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Lyde</translation>
    </message>
    <message>
        <source>Button clicks and the opening chime.</source>
        <translation>Knapklik og åbningslyden.</translation>
    </message>
    <message>
        <source>Score calls</source>
        <translation>Stillingsopråb</translation>
    </message>
    <message>
        <source>Speaks the score after every rally, as an umpire calls it.</source>
        <translation>Siger stillingen efter hver duel, som en dommer.</translation>
    </message>
    <message>
        <source>Keep the screen on during a match</source>
        <translation>Hold skærmen tændt under en kamp</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Live-resultat</translation>
    </message>
    <message>
        <source>Shows this court&apos;s score on the hall&apos;s screens, through the hall&apos;s broker.</source>
        <translation>Viser banens stilling på hallens skærme via hallens broker.</translation>
    </message>
    <message>
        <source>Broker address (mqtt://host:port)</source>
        <translation>Brokeradresse (mqtt://vært:port)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Hal</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>User (if the broker asks)</source>
        <translation>Bruger (hvis brokeren spørger)</translation>
    </message>
    <message>
        <source>Password (kept; type to change)</source>
        <translation>Adgangskode (gemt; skriv for at ændre)</translation>
    </message>
    <message>
        <source>Password (if the broker asks)</source>
        <translation>Adgangskode (hvis brokeren spørger)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemets sprog</translation>
    </message>
    <message>
        <source>Score calls in this language</source>
        <translation>Opråb på dette sprog</translation>
    </message>
    <message>
        <source>Off: the calls keep the English of the Laws of Badminton.</source>
        <translation>Fra: opråbene bliver på badmintonreglernes engelsk.</translation>
    </message>
    <message>
        <source>Volume keys score rallies</source>
        <translation>Lydstyrketaster giver point</translation>
    </message>
    <message>
        <source>On the scoreboard, as listed below. Off: they set the volume.</source>
        <translation>På resultattavlen, som vist nedenfor. Fra: De styrer lydstyrken.</translation>
    </message>
    <message>
        <source>Keys on the scoreboard</source>
        <translation>Taster på resultattavlen</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>TEAM 1</source>
        <translation>HOLD 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>HOLD 2</translation>
    </message>
    <message>
        <source>POSITION OF %1 Player.</source>
        <translation>PLACERING AF %1</translation>
    </message>
    <message>
        <source>%1 SELECT THE CHOICE</source>
        <translation>%1 VÆLGER</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Modtagning</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Banehalvdel</translation>
    </message>
    <message>
        <source>Leave Courtmark?</source>
        <translation>Forlad Courtmark?</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Set %1: %2 - %3</source>
        <translation>Sæt %1: %2-%3</translation>
    </message>
    <message>
        <source>Sets won: %1 - %2</source>
        <translation>Vundne sæt: %1-%2</translation>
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
Hent appen &apos;Courtmark&apos; i Play Butik: 
%1</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Del din score</translation>
    </message>
    <message>
        <source>Could not save the picture</source>
        <translation>Billedet kunne ikke gemmes</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>MATCH OVER</source>
        <translation>KAMPEN SLUT</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The score sheet could not be made.</source>
        <translation>Dommersedlen kunne ikke laves.</translation>
    </message>
    <message>
        <source>The score sheet could not be saved.</source>
        <translation>Dommersedlen kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The score sheet is in the share sheet.</source>
        <translation>Dommersedlen er klar til deling.</translation>
    </message>
    <message>
        <source>Score sheet saved to %1</source>
        <translation>Dommersedlen er gemt i %1</translation>
    </message>
    <message>
        <source>Courtmark score sheet</source>
        <translation>Courtmark-dommerseddel</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>COURT-SIDE SCORING</source>
        <translation>POINT VED BANEN</translation>
    </message>
    <message>
        <source>One tap a rally. Singles and doubles.</source>
        <translation>Ét tryk pr. duel. Single og double.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Points won on serve</source>
        <translation>Point vundet på egen serv</translation>
    </message>
    <message>
        <source>Points won on receive</source>
        <translation>Point vundet i modtagning</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Længste stime</translation>
    </message>
    <message>
        <source>Largest lead</source>
        <translation>Største føring</translation>
    </message>
    <message>
        <source>Game points saved</source>
        <translation>Afværgede sætbolde</translation>
    </message>
    <message>
        <source>Rallies</source>
        <translation>Dueller</translation>
    </message>
    <message>
        <source>Shortest rally</source>
        <translation>Korteste duel</translation>
    </message>
    <message>
        <source>Longest rally</source>
        <translation>Længste duel</translation>
    </message>
    <message>
        <source>Mean time between rallies</source>
        <translation>Gennemsnitlig tid mellem dueller</translation>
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
        <translation>1 kamp, %2 vundet</translation>
    </message>
    <message>
        <source>%1 matches, %2 won</source>
        <translation>%1 kampe, %2 vundet</translation>
    </message>
    <message>
        <source>v/s %1</source>
        <translation>mod %1</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Rematch</source>
        <translation>Omkamp</translation>
    </message>
</context>
<context>
    <name>SummaryButtons</name>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>SummaryContent</name>
    <message>
        <source>Rally by rally</source>
        <translation>Duel for duel</translation>
    </message>
</context>
<context>
    <name>SummaryGraphs</name>
    <message>
        <source>Score graph</source>
        <translation>Pointgraf</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Main menu</source>
        <translation>Hovedmenu</translation>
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
        <translation>Et point til %1</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERV</translation>
    </message>
    <message>
        <source>SETS</source>
        <translation>SÆT</translation>
    </message>
    <message>
        <source>Take back %1&apos;s last point</source>
        <translation>Fortryd %1s sidste point</translation>
    </message>
    <message>
        <source>Cards: %1</source>
        <translation>Kort: %1</translation>
    </message>
</context>
<context>
    <name>TossChoice</name>
    <message>
        <source>Serve</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>%1 won the toss and serves</source>
        <translation>%1 vandt lodtrækningen og server</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Modtagning</translation>
    </message>
    <message>
        <source>%1 won the toss and receives</source>
        <translation>%1 vandt lodtrækningen og modtager</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Venstre side</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end left of the umpire</source>
        <translation>%1 vandt lodtrækningen og valgte siden til venstre for dommeren</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Højre side</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end right of the umpire</source>
        <translation>%1 vandt lodtrækningen og valgte siden til højre for dommeren</translation>
    </message>
</context>
<context>
    <name>Umpire</name>
    <message>
        <source>%1 is disqualified, and the other side wins?</source>
        <translation>%1 diskvalificeres, og den anden side vinder?</translation>
    </message>
    <message>
        <source>%1 retires, and the other side wins?</source>
        <translation>%1 opgiver, og den anden side vinder?</translation>
    </message>
    <message>
        <source>%1 did not appear, and the other side wins?</source>
        <translation>%1 er ikke mødt, og den anden side vinder?</translation>
    </message>
    <message>
        <source>Injury: %1</source>
        <translation>Skade: %1</translation>
    </message>
    <message>
        <source>Play suspended</source>
        <translation>Spillet afbrudt</translation>
    </message>
</context>
<context>
    <name>UmpirePanels</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Warning for %1</source>
        <translation>Advarsel til %1</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Fault against %1</source>
        <translation>Fejl mod %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Skade</translation>
    </message>
    <message>
        <source>Injury of %1</source>
        <translation>Skade hos %1</translation>
    </message>
    <message>
        <source>Retires</source>
        <translation>Opgiver</translation>
    </message>
    <message>
        <source>%1 retires</source>
        <translation>%1 opgiver</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Ikke mødt</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 er ikke mødt</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Diskvalificér</translation>
    </message>
    <message>
        <source>Disqualify %1</source>
        <translation>Diskvalificér %1</translation>
    </message>
    <message>
        <source>Serves now</source>
        <translation>Server nu</translation>
    </message>
    <message>
        <source>%1 serves now: the service corrected</source>
        <translation>%1 server nu: serven rettet</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Dommerens notater</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Kamp</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Noter om %1</translation>
    </message>
    <message>
        <source>Records of the match</source>
        <translation>Noter om kampen</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Første spiller</translation>
    </message>
    <message>
        <source>For the first-named player</source>
        <translation>For den først nævnte spiller</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Makker</translation>
    </message>
    <message>
        <source>For the partner</source>
        <translation>For makkeren</translation>
    </message>
    <message>
        <source>Suspend play</source>
        <translation>Afbryd spillet</translation>
    </message>
    <message>
        <source>New shuttle</source>
        <translation>Ny bold</translation>
    </message>
    <message>
        <source>Service fault</source>
        <translation>Servefejl</translation>
    </message>
    <message>
        <source>Service fault called by the service judge</source>
        <translation>Servefejl dømt af servedommeren</translation>
    </message>
    <message>
        <source>Overruled</source>
        <translation>Omstødt</translation>
    </message>
    <message>
        <source>Referee called</source>
        <translation>Overdommer tilkaldt</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Rettelse</translation>
    </message>
    <message>
        <source>Note for the next mark (optional)</source>
        <translation>Note til næste notat (valgfri)</translation>
    </message>
    <message>
        <source>Note for the next mark</source>
        <translation>Note til næste notat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>End the match?</source>
        <translation>Afslut kampen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>End it</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Play stands</source>
        <translation>Spillet står</translation>
    </message>
    <message>
        <source>Resume play</source>
        <translation>Genoptag spillet</translation>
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
