<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <source>love</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>treize</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>quatorze</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quinze</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>seize</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>dix-sept</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>dix-huit</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>dix-neuf</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>vingt</translation>
    </message>
    <message>
        <source>twenty-one</source>
        <translation>vingt et un</translation>
    </message>
    <message>
        <source>twenty-two</source>
        <translation>vingt-deux</translation>
    </message>
    <message>
        <source>twenty-three</source>
        <translation>vingt-trois</translation>
    </message>
    <message>
        <source>twenty-four</source>
        <translation>vingt-quatre</translation>
    </message>
    <message>
        <source>twenty-five</source>
        <translation>vingt-cinq</translation>
    </message>
    <message>
        <source>twenty-six</source>
        <translation>vingt-six</translation>
    </message>
    <message>
        <source>twenty-seven</source>
        <translation>vingt-sept</translation>
    </message>
    <message>
        <source>twenty-eight</source>
        <translation>vingt-huit</translation>
    </message>
    <message>
        <source>twenty-nine</source>
        <translation>vingt-neuf</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>trente</translation>
    </message>
    <message>
        <source>%1 all</source>
        <extracomment>A level score: &quot;love all&quot;, &quot;fourteen all&quot;.</extracomment>
        <translation>%1 égalité</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score, the serving side&apos;s first: &quot;eleven, nine&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A double side by its two players.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>service over</source>
        <translation>changement de service</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>point de set %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>point de match %1</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>Called after the score of the rally that won a game.</extracomment>
        <translation>set</translation>
    </message>
    <message>
        <source>match won by %1</source>
        <translation>match gagné par %1</translation>
    </message>
    <message>
        <source>second game</source>
        <extracomment>Before the first serve of the second game of a match of three.</extracomment>
        <translation>deuxième set</translation>
    </message>
    <message>
        <source>final game</source>
        <extracomment>Before the first serve of the deciding game.</extracomment>
        <translation>set décisif</translation>
    </message>
    <message>
        <source>correction</source>
        <extracomment>Leads the score called again after the last rally was taken back.</extracomment>
        <translation>correction</translation>
    </message>
    <message>
        <source>%1, warning for misconduct</source>
        <translation>%1, avertissement pour mauvaise conduite</translation>
    </message>
    <message>
        <source>%1, fault for misconduct</source>
        <translation>%1, faute pour mauvaise conduite</translation>
    </message>
    <message>
        <source>%1, disqualified for misconduct</source>
        <translation>%1, disqualifié pour mauvaise conduite</translation>
    </message>
    <message>
        <source>%1 retired</source>
        <translation>%1 a abandonné</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 ne s&apos;est pas présenté</translation>
    </message>
</context>
<context>
    <name>EndChoice</name>
    <message>
        <source>Its end, as the umpire sees it</source>
        <translation>Le côté, vu de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>of the umpire</source>
        <translation>de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Left of the umpire</source>
        <translation>À gauche de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Right of the umpire</source>
        <translation>À droite de l&apos;arbitre</translation>
    </message>
</context>
<context>
    <name>GameBreakCard</name>
    <message>
        <source>Break between games</source>
        <translation>Pause entre les sets</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Échanger</translation>
    </message>
    <message>
        <source>Swap %1</source>
        <translation>Échanger %1</translation>
    </message>
    <message>
        <source>Swap the players of %1</source>
        <translation>Échanger les joueurs de %1</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Commencer le set</translation>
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
        <translation>Volants %1</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Qui sert en premier ?</translation>
    </message>
    <message>
        <source>Sets are now played to 11 points.</source>
        <translation>Les sets se jouent désormais en 11 points.</translation>
    </message>
    <message>
        <source>Start the set</source>
        <translation>Commencer le set</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Up to a minute&apos;s break for the players.</source>
        <translation>Jusqu&apos;à une minute de pause pour les joueurs.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>End the break now</source>
        <translation>Finir la pause</translation>
    </message>
    <message>
        <source>Take back the rally</source>
        <translation>Annuler l&apos;échange</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Changement de côté</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Quitter ce match ?</translation>
    </message>
    <message>
        <source>The match is kept in the history. You go back to setting up a match.</source>
        <translation>Le match reste dans l&apos;historique. Vous revenez à la préparation.</translation>
    </message>
    <message>
        <source>The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.</source>
        <translation>Le match reste abandonné dans l&apos;historique et ne peut être repris. Vous revenez à la préparation.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Qui a gagné le tirage au sort ?</translation>
    </message>
    <message>
        <source>An end taken: the other side chooses to serve or to receive.</source>
        <translation>Côté choisi : l&apos;autre camp choisit de servir ou de recevoir.</translation>
    </message>
    <message>
        <source>Tap the winner&apos;s choice.</source>
        <translation>Touchez le choix du gagnant.</translation>
    </message>
</context>
<context>
    <name>GameSummaryNames</name>
    <message>
        <source>MATCH OVER</source>
        <translation>MATCH TERMINÉ</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Match history</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>Path of a JSON export</source>
        <translation>Chemin d&apos;un export JSON</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No matches kept yet.</source>
        <translation>Aucun match enregistré.</translation>
    </message>
    <message>
        <source>Delete this match?</source>
        <translation>Supprimer ce match ?</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>This match was abandoned.</source>
        <translation>Ce match a été abandonné.</translation>
    </message>
    <message>
        <source>Could not save the file</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Why a file could not be imported, in English, where the file went wrong (&quot;line 1: not a JSON value&quot;). English shows the reason alone; a translation says first that the import failed.</extracomment>
        <translation>Import impossible : %1</translation>
    </message>
    <message>
        <source>Added 1 match</source>
        <translation>1 match ajouté</translation>
    </message>
    <message>
        <source>Added %1 matches</source>
        <translation>%1 matchs ajoutés</translation>
    </message>
    <message>
        <source>Courtmark matches</source>
        <translation>Matchs Courtmark</translation>
    </message>
    <message>
        <source>Courtmark match history</source>
        <translation>Historique des matchs Courtmark</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Show older matches</source>
        <translation>Matchs plus anciens</translation>
    </message>
    <message>
        <source>No match has a winner yet.</source>
        <translation>Aucun match n&apos;a encore de vainqueur.</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was added</source>
        <translation>Import annulé : rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Export annulé</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Export saved in your documents folder:</source>
        <translation>Export enregistré dans votre dossier Documents :</translation>
    </message>
    <message>
        <source>Exporting the history</source>
        <translation>Export de l&apos;historique</translation>
    </message>
    <message>
        <source>Exporting the list</source>
        <translation>Export de la liste</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Import en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel (%1 %)</source>
        <translation>Annuler (%1 %)</translation>
    </message>
    <message>
        <source>Courtmark is already running on this data. This window shows the match history read-only, and new matches cannot be kept.</source>
        <translation>Courtmark tourne déjà sur ces données. Cette fenêtre affiche l&apos;historique en lecture seule, et les nouveaux matchs ne peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>The history is shown read-only: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>L&apos;historique est en lecture seule : un autre programme l&apos;utilise. Les nouveaux matchs ne seront enregistrés qu&apos;une fois libéré.</translation>
    </message>
    <message>
        <source>The history cannot be shown: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>L&apos;historique ne peut être affiché : un autre programme l&apos;utilise. Les nouveaux matchs ne seront enregistrés qu&apos;une fois libéré.</translation>
    </message>
    <message>
        <source>The history is shown read-only: its file or folder cannot be written. New matches cannot be kept.</source>
        <translation>L&apos;historique est en lecture seule : son fichier ou son dossier n&apos;est pas modifiable. Les nouveaux matchs ne peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>The history cannot be read or kept: its file or folder cannot be used. New matches cannot be kept.</source>
        <translation>L&apos;historique ne peut être lu ni enregistré : son fichier ou son dossier est inutilisable. Les nouveaux matchs ne peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Courtmark, so it is shown read-only. New matches cannot be kept.</source>
        <translation>L&apos;historique vient d&apos;une version plus récente de Courtmark : il est en lecture seule. Les nouveaux matchs ne peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>The match history could not be read, nor moved aside. New matches cannot be kept.</source>
        <translation>L&apos;historique n&apos;a pu être lu ni mis de côté. Les nouveaux matchs ne peuvent être enregistrés.</translation>
    </message>
    <message>
        <source>The match history could not be read. It was moved aside as %1, and new matches will be kept.</source>
        <translation>L&apos;historique n&apos;a pu être lu. Il a été mis de côté sous %1 ; les nouveaux matchs seront enregistrés.</translation>
    </message>
    <message>
        <source>The match history was damaged. It was moved aside as %1, and new matches will be kept.</source>
        <translation>L&apos;historique était endommagé. Il a été mis de côté sous %1 ; les nouveaux matchs seront enregistrés.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a write failed, after &quot;Kept on screen until it can be written:&quot;.</extracomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program is using the match history</source>
        <translation>un autre programme utilise l&apos;historique</translation>
    </message>
    <message>
        <source>the match history cannot be written</source>
        <translation>l&apos;historique n&apos;est pas modifiable</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>l&apos;écriture sur le disque a échoué</translation>
    </message>
</context>
<context>
    <name>HistoryBar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>HistoryPlayers</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Back to the history</source>
        <translation>Retour à l&apos;historique</translation>
    </message>
</context>
<context>
    <name>HistorySummaryNames</name>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
</context>
<context>
    <name>HistoryWork</name>
    <message>
        <source>Progress %1 %</source>
        <translation>Progression %1 %</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>In the deciding set the players change ends at %1 points.</source>
        <translation>Au set décisif, les joueurs changent de côté à %1 points.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the left of the court drawing</source>
        <translation>%1 : échange au camp de gauche sur le schéma du terrain</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the right of the court drawing</source>
        <translation>%1 : échange au camp de droite sur le schéma du terrain</translation>
    </message>
    <message>
        <source>%1: takes back the last rally</source>
        <translation>%1 : annule le dernier échange</translation>
    </message>
</context>
<context>
    <name>LinksMenu</name>
    <message>
        <source>Share Courtmark</source>
        <translation>Partager Courtmark</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Rate Courtmark</source>
        <translation>Noter Courtmark</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Autres applis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The badminton score at the court side: one tap a rally, every set timed, the match summed up.</source>
        <translation>Le score du badminton au bord du terrain : une touche par échange, chaque set chronométré, le match résumé.</translation>
    </message>
    <message>
        <source>Download the app &apos;Courtmark&apos; on play store</source>
        <translation>Téléchargez l&apos;appli &apos;Courtmark&apos; sur le Play Store</translation>
    </message>
</context>
<context>
    <name>LiveScore</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Set the broker&apos;s address to go live.</source>
        <translation>Indiquez l&apos;adresse du broker pour passer en direct.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Live on the hall&apos;s screens</source>
        <translation>En direct sur les écrans de la salle</translation>
    </message>
    <message>
        <source>The broker is out of reach: trying again. Scoring goes on.</source>
        <translation>Le broker est injoignable : nouvel essai. Le score continue.</translation>
    </message>
    <message>
        <source>The connection could not be set up.</source>
        <translation>La connexion n&apos;a pas pu être établie.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>A match is still in play</source>
        <translation>Un match est en cours</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.</source>
        <translation>L&apos;appli a été fermée pendant ce match. Reprenez-le où il en était ou lancez-en un nouveau ; il reste dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <translation>Nouveau match</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Qui joue ?</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>ÉQUIPE 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>ÉQUIPE 2</translation>
    </message>
    <message>
        <source>Same players again</source>
        <translation>Mêmes joueurs</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>Le match</translation>
    </message>
    <message>
        <source>Pick single or double, then the number of sets and the points that win a set.</source>
        <translation>Choisissez simple ou double, puis le nombre de sets et les points d&apos;un set.</translation>
    </message>
    <message>
        <source>Players a side</source>
        <translation>Joueurs par camp</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>One player a side</source>
        <translation>Un joueur par camp</translation>
    </message>
    <message>
        <source>Single, One player a side</source>
        <translation>Simple, un joueur par camp</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Two players a side</source>
        <translation>Deux joueurs par camp</translation>
    </message>
    <message>
        <source>Double, Two players a side</source>
        <translation>Double, deux joueurs par camp</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>set</source>
        <translation>set unique</translation>
    </message>
    <message>
        <source>best of three</source>
        <translation>en 2 sets gagnants</translation>
    </message>
    <message>
        <source>Points a set</source>
        <translation>Points par set</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>points, 2027</source>
        <translation>points, 2027</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Partenaires</translation>
    </message>
    <message>
        <source>Type the second player of each side.</source>
        <translation>Saisissez le second joueur de chaque camp.</translation>
    </message>
    <message>
        <source>PARTNER OF %1</source>
        <translation>PARTENAIRE DE %1</translation>
    </message>
    <message>
        <source>TEAM 1 PARTNER</source>
        <translation>PARTENAIRE ÉQUIPE 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Second joueur</translation>
    </message>
    <message>
        <source>TEAM 2 PARTNER</source>
        <translation>PARTENAIRE ÉQUIPE 2</translation>
    </message>
    <message>
        <source>Where does this player stand for the first rally? The partner takes the other service court.</source>
        <translation>Où se place ce joueur au premier échange ? Le partenaire prend l&apos;autre zone de service.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Qui a gagné le tirage au sort ?</translation>
    </message>
    <message>
        <source>The winner chooses first: to serve, to receive, or an end of the court.</source>
        <translation>Le gagnant choisit d&apos;abord : servir, recevoir ou un côté du terrain.</translation>
    </message>
    <message>
        <source>The toss winner&apos;s choice.</source>
        <translation>Le choix du gagnant du tirage.</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Serve the first rally</source>
        <translation>Servir le premier échange</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Receive the first serve</source>
        <translation>Recevoir le premier service</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Choose the end to start from</source>
        <translation>Choisir le côté de départ</translation>
    </message>
    <message>
        <source>The other side chooses from what is left. OK starts the match.</source>
        <translation>L&apos;autre camp choisit parmi le reste. OK lance le match.</translation>
    </message>
    <message>
        <source>Start the match</source>
        <translation>Lancer le match</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes closes the app. No starts the set-up again from the names.</source>
        <translation>Oui ferme l&apos;appli. Non reprend la préparation aux noms.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>More choices</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.</source>
        <translation>Saisissez un nom par camp, ou laissez une case vide pour jouer en Équipe 1 et Équipe 2. Jouer lance le match et demande le tirage au sort sur le tableau ; Plus d&apos;options règle le format, le double et le tirage.</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>You can still set up and score a match.</source>
        <translation>Vous pouvez quand même préparer et arbitrer un match.</translation>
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
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double Match</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>%1 has won the set.</source>
        <translation>%1 a gagné le set.</translation>
    </message>
    <message>
        <source>%1 team has won the set.</source>
        <translation>%1 ont gagné le set.</translation>
    </message>
    <message>
        <source>%1 has won the match.</source>
        <translation>%1 a gagné le match.</translation>
    </message>
    <message>
        <source>%1 team has won the match.</source>
        <translation>%1 ont gagné le match.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 retired.</source>
        <translation>%1 a gagné le match. %2 a abandonné.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 retired.</source>
        <translation>%1 ont gagné le match. %2 ont abandonné.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 did not appear.</source>
        <translation>%1 a gagné le match. %2 ne s&apos;est pas présenté.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 did not appear.</source>
        <translation>%1 ont gagné le match. %2 ne se sont pas présentés.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 was disqualified.</source>
        <translation>%1 a gagné le match. %2 a été disqualifié.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 was disqualified.</source>
        <translation>%1 ont gagné le match. %2 ont été disqualifiés.</translation>
    </message>
    <message>
        <source>%1 v/s %2  %3 - %4</source>
        <translation>%1 contre %2  %3-%4</translation>
    </message>
    <message>
        <source>%1 v/s %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to serve.</source>
        <translation>%1 avait gagné le tirage au sort et choisi de servir.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to receive.</source>
        <translation>%1 avait gagné le tirage au sort et choisi de recevoir.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected the court.</source>
        <translation>%1 avait gagné le tirage au sort et choisi le côté.</translation>
    </message>
    <message>
        <source>1 Set of %1 points.</source>
        <translation>1 set de %1 points.</translation>
    </message>
    <message>
        <source>3 Sets of %1 points.</source>
        <translation>3 sets de %1 points.</translation>
    </message>
</context>
<context>
    <name>SavedPictureNotice</name>
    <message>
        <source>Picture saved in your pictures folder:</source>
        <translation>Image enregistrée dans votre dossier Images :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Fermer l&apos;avis</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Score sheet saved in your documents folder:</source>
        <translation>Feuille de match enregistrée dans votre dossier Documents :</translation>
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
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Play to 11 points</source>
        <translation>Jouer en 11 points</translation>
    </message>
    <message>
        <source>Every set from this one on is played to 11. You choose who serves first.</source>
        <translation>Chaque set à partir de celui-ci se joue en 11. Vous choisissez qui sert.</translation>
    </message>
    <message>
        <source>Only before the first rally of a set.</source>
        <translation>Seulement avant le premier échange d&apos;un set.</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Feuille de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Leave the match</source>
        <translation>Quitter le match</translation>
    </message>
</context>
<context>
    <name>ScoreSheetButton</name>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de match</translation>
    </message>
    <message>
        <source>Score sheet of the match</source>
        <translation>Feuille de match du match</translation>
    </message>
</context>
<context>
    <name>ScoreSheetDialog</name>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de match</translation>
    </message>
    <message>
        <source>Event, court and officials are optional: what is left empty stays a line to write on.</source>
        <translation>Tournoi, terrain et officiels sont facultatifs : un champ vide devient une ligne à remplir.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tournoi</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Umpire</source>
        <translation>Arbitre</translation>
    </message>
    <message>
        <source>Service judge</source>
        <translation>Juge de service</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the score sheet</source>
        <translation>Fermer la feuille de match</translation>
    </message>
    <message>
        <source>Make sheet</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Make the score sheet</source>
        <translation>Créer la feuille de match</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SINGLE MATCH</source>
        <translation>SIMPLE</translation>
    </message>
    <message>
        <source>DOUBLE MATCH</source>
        <translation>DOUBLE</translation>
    </message>
    <message>
        <source>1st Set.</source>
        <translation>1er set</translation>
    </message>
    <message>
        <source>2nd Set.</source>
        <translation>2e set</translation>
    </message>
    <message>
        <source>3rd Set.</source>
        <translation>3e set</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Changement de côté</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>point de set %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>point de match %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Kept on screen until it can be written: %1.</source>
        <translation>Gardé à l&apos;écran jusqu&apos;à pouvoir être enregistré : %1.</translation>
    </message>
    <message>
        <source>This match is not kept: the history cannot be written.</source>
        <translation>Ce match n&apos;est pas enregistré : l&apos;historique n&apos;est pas modifiable.</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>Two quick rallies to %1</source>
        <translation>Deux échanges rapides pour %1</translation>
    </message>
    <message>
        <source>%1 serves first</source>
        <translation>%1 sert en premier</translation>
    </message>
</context>
<context>
    <name>ServiceCourt</name>
    <message>
        <source>Serve: %1, left court</source>
        <translation>Service : %1, zone gauche</translation>
    </message>
    <message>
        <source>Serve: %1, right court</source>
        <translation>Service : %1, zone droite</translation>
    </message>
</context>
<context>
    <name>SetTrail</name>
    <message>
        <source>No rallies yet</source>
        <translation>Aucun échange encore</translation>
    </message>
</context>
<context>
    <name>SettingsFace</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Button clicks and the opening chime.</source>
        <translation>Clics des boutons et carillon d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Score calls</source>
        <translation>Annonces du score</translation>
    </message>
    <message>
        <source>Speaks the score after every rally, as an umpire calls it.</source>
        <translation>Annonce le score après chaque échange, comme un arbitre.</translation>
    </message>
    <message>
        <source>Keep the screen on during a match</source>
        <translation>Garder l&apos;écran allumé pendant un match</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Score en direct</translation>
    </message>
    <message>
        <source>Shows this court&apos;s score on the hall&apos;s screens, through the hall&apos;s broker.</source>
        <translation>Affiche le score de ce terrain sur les écrans de la salle, via le broker de la salle.</translation>
    </message>
    <message>
        <source>Broker address (mqtt://host:port)</source>
        <translation>Adresse du broker (mqtt://hôte:port)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>User (if the broker asks)</source>
        <translation>Utilisateur (si le broker le demande)</translation>
    </message>
    <message>
        <source>Password (kept; type to change)</source>
        <translation>Mot de passe (gardé ; tapez pour changer)</translation>
    </message>
    <message>
        <source>Password (if the broker asks)</source>
        <translation>Mot de passe (si le broker le demande)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Score calls in this language</source>
        <translation>Annonces dans cette langue</translation>
    </message>
    <message>
        <source>Off: the calls keep the English of the Laws of Badminton.</source>
        <translation>Désactivé : les annonces gardent l&apos;anglais des Lois du badminton.</translation>
    </message>
    <message>
        <source>Volume keys score rallies</source>
        <translation>Touches de volume pour marquer</translation>
    </message>
    <message>
        <source>On the scoreboard, as listed below. Off: they set the volume.</source>
        <translation>Sur le tableau de score, comme listé ci-dessous. Désactivé : elles règlent le volume.</translation>
    </message>
    <message>
        <source>Keys on the scoreboard</source>
        <translation>Touches du tableau de score</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>TEAM 1</source>
        <translation>ÉQUIPE 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>ÉQUIPE 2</translation>
    </message>
    <message>
        <source>POSITION OF %1 Player.</source>
        <translation>POSITION DE %1</translation>
    </message>
    <message>
        <source>%1 SELECT THE CHOICE</source>
        <translation>%1 CHOISIT</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Leave Courtmark?</source>
        <translation>Quitter Courtmark ?</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Set %1: %2 - %3</source>
        <translation>Set %1 : %2-%3</translation>
    </message>
    <message>
        <source>Sets won: %1 - %2</source>
        <translation>Sets gagnés : %1-%2</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Jouer : %1</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>
Download the app &apos;Courtmark&apos; on play store at 
%1</source>
        <translation>
Téléchargez l&apos;appli &apos;Courtmark&apos; sur le Play Store : 
%1</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Partagez votre score</translation>
    </message>
    <message>
        <source>Could not save the picture</source>
        <translation>Impossible d&apos;enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>MATCH OVER</source>
        <translation>MATCH TERMINÉ</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The score sheet could not be made.</source>
        <translation>La feuille de match n&apos;a pu être créée.</translation>
    </message>
    <message>
        <source>The score sheet could not be saved.</source>
        <translation>La feuille de match n&apos;a pu être enregistrée.</translation>
    </message>
    <message>
        <source>The score sheet is in the share sheet.</source>
        <translation>La feuille de match est prête à partager.</translation>
    </message>
    <message>
        <source>Score sheet saved to %1</source>
        <translation>Feuille de match enregistrée sous %1</translation>
    </message>
    <message>
        <source>Courtmark score sheet</source>
        <translation>Feuille de match Courtmark</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>COURT-SIDE SCORING</source>
        <translation>LE SCORE AU BORD DU TERRAIN</translation>
    </message>
    <message>
        <source>One tap a rally. Singles and doubles.</source>
        <translation>Une touche par échange. Simples et doubles.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Points won on serve</source>
        <translation>Points gagnés au service</translation>
    </message>
    <message>
        <source>Points won on receive</source>
        <translation>Points gagnés en réception</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Largest lead</source>
        <translation>Plus grande avance</translation>
    </message>
    <message>
        <source>Game points saved</source>
        <translation>Points de set sauvés</translation>
    </message>
    <message>
        <source>Rallies</source>
        <translation>Échanges</translation>
    </message>
    <message>
        <source>Shortest rally</source>
        <translation>Échange le plus court</translation>
    </message>
    <message>
        <source>Longest rally</source>
        <translation>Échange le plus long</translation>
    </message>
    <message>
        <source>Mean time between rallies</source>
        <translation>Temps moyen entre échanges</translation>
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
        <translation>1 match, victoires : %2</translation>
    </message>
    <message>
        <source>%1 matches, %2 won</source>
        <translation>%1 matchs, victoires : %2</translation>
    </message>
    <message>
        <source>v/s %1</source>
        <translation>contre %1</translation>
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
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>SummaryContent</name>
    <message>
        <source>Rally by rally</source>
        <translation>Échange par échange</translation>
    </message>
</context>
<context>
    <name>SummaryGraphs</name>
    <message>
        <source>Score graph</source>
        <translation>Graphique du score</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
</context>
<context>
    <name>SummaryStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>TeamSide</name>
    <message>
        <source>Plus one for %1</source>
        <translation>Un point pour %1</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERVICE</translation>
    </message>
    <message>
        <source>SETS</source>
        <translation>SETS</translation>
    </message>
    <message>
        <source>Take back %1&apos;s last point</source>
        <translation>Annuler le dernier point de %1</translation>
    </message>
    <message>
        <source>Cards: %1</source>
        <translation>Cartons : %1</translation>
    </message>
</context>
<context>
    <name>TossChoice</name>
    <message>
        <source>Serve</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>%1 won the toss and serves</source>
        <translation>%1 a gagné le tirage au sort et sert</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>%1 won the toss and receives</source>
        <translation>%1 a gagné le tirage au sort et reçoit</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end left of the umpire</source>
        <translation>%1 a gagné le tirage au sort et pris le côté à gauche de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end right of the umpire</source>
        <translation>%1 a gagné le tirage au sort et pris le côté à droite de l&apos;arbitre</translation>
    </message>
</context>
<context>
    <name>Umpire</name>
    <message>
        <source>%1 is disqualified, and the other side wins?</source>
        <translation>%1 est disqualifié, l&apos;autre camp gagne ?</translation>
    </message>
    <message>
        <source>%1 retires, and the other side wins?</source>
        <translation>%1 abandonne, l&apos;autre camp gagne ?</translation>
    </message>
    <message>
        <source>%1 did not appear, and the other side wins?</source>
        <translation>%1 ne s&apos;est pas présenté, l&apos;autre camp gagne ?</translation>
    </message>
    <message>
        <source>Injury: %1</source>
        <translation>Blessure : %1</translation>
    </message>
    <message>
        <source>Play suspended</source>
        <translation>Jeu suspendu</translation>
    </message>
</context>
<context>
    <name>UmpirePanels</name>
    <message>
        <source>Warning</source>
        <translation>Avertir</translation>
    </message>
    <message>
        <source>Warning for %1</source>
        <translation>Avertissement pour %1</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Faute</translation>
    </message>
    <message>
        <source>Fault against %1</source>
        <translation>Faute contre %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Blessure</translation>
    </message>
    <message>
        <source>Injury of %1</source>
        <translation>Blessure de %1</translation>
    </message>
    <message>
        <source>Retires</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>%1 retires</source>
        <translation>%1 abandonne</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 ne s&apos;est pas présenté</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Disqualifier</translation>
    </message>
    <message>
        <source>Disqualify %1</source>
        <translation>Disqualifier %1</translation>
    </message>
    <message>
        <source>Serves now</source>
        <translation>Sert</translation>
    </message>
    <message>
        <source>%1 serves now: the service corrected</source>
        <translation>%1 sert : service corrigé</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Feuille de l&apos;arbitre</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Notes de %1</translation>
    </message>
    <message>
        <source>Records of the match</source>
        <translation>Notes du match</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Premier joueur</translation>
    </message>
    <message>
        <source>For the first-named player</source>
        <translation>Pour le joueur nommé en premier</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>For the partner</source>
        <translation>Pour le partenaire</translation>
    </message>
    <message>
        <source>Suspend play</source>
        <translation>Suspendre le jeu</translation>
    </message>
    <message>
        <source>New shuttle</source>
        <translation>Nouveau volant</translation>
    </message>
    <message>
        <source>Service fault</source>
        <translation>Faute de service</translation>
    </message>
    <message>
        <source>Service fault called by the service judge</source>
        <translation>Faute de service annoncée par le juge de service</translation>
    </message>
    <message>
        <source>Overruled</source>
        <translation>Décision corrigée</translation>
    </message>
    <message>
        <source>Referee called</source>
        <translation>Juge-arbitre appelé</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Note for the next mark (optional)</source>
        <translation>Note pour la prochaine marque (facultatif)</translation>
    </message>
    <message>
        <source>Note for the next mark</source>
        <translation>Note pour la prochaine marque</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>End the match?</source>
        <translation>Terminer le match ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>End it</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Play stands</source>
        <translation>Jeu arrêté</translation>
    </message>
    <message>
        <source>Resume play</source>
        <translation>Reprendre le jeu</translation>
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
