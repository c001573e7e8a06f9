<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <source>love</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>trece</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>catorce</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>quince</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>dieciséis</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>diecisiete</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>dieciocho</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>diecinueve</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>veinte</translation>
    </message>
    <message>
        <source>twenty-one</source>
        <translation>veintiuno</translation>
    </message>
    <message>
        <source>twenty-two</source>
        <translation>veintidós</translation>
    </message>
    <message>
        <source>twenty-three</source>
        <translation>veintitrés</translation>
    </message>
    <message>
        <source>twenty-four</source>
        <translation>veinticuatro</translation>
    </message>
    <message>
        <source>twenty-five</source>
        <translation>veinticinco</translation>
    </message>
    <message>
        <source>twenty-six</source>
        <translation>veintiséis</translation>
    </message>
    <message>
        <source>twenty-seven</source>
        <translation>veintisiete</translation>
    </message>
    <message>
        <source>twenty-eight</source>
        <translation>veintiocho</translation>
    </message>
    <message>
        <source>twenty-nine</source>
        <translation>veintinueve</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>treinta</translation>
    </message>
    <message>
        <source>%1 all</source>
        <extracomment>A level score: &quot;love all&quot;, &quot;fourteen all&quot;.</extracomment>
        <translation>%1 iguales</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score, the serving side&apos;s first: &quot;eleven, nine&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A double side by its two players.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>service over</source>
        <translation>cambio de servicio</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>punto de juego %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>punto de partido %1</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>descanso</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>Called after the score of the rally that won a game.</extracomment>
        <translation>juego</translation>
    </message>
    <message>
        <source>match won by %1</source>
        <translation>partido ganado por %1</translation>
    </message>
    <message>
        <source>second game</source>
        <extracomment>Before the first serve of the second game of a match of three.</extracomment>
        <translation>segundo juego</translation>
    </message>
    <message>
        <source>final game</source>
        <extracomment>Before the first serve of the deciding game.</extracomment>
        <translation>juego decisivo</translation>
    </message>
    <message>
        <source>correction</source>
        <extracomment>Leads the score called again after the last rally was taken back.</extracomment>
        <translation>corrección</translation>
    </message>
    <message>
        <source>%1, warning for misconduct</source>
        <translation>%1, advertencia por mala conducta</translation>
    </message>
    <message>
        <source>%1, fault for misconduct</source>
        <translation>%1, falta por mala conducta</translation>
    </message>
    <message>
        <source>%1, disqualified for misconduct</source>
        <translation>%1, descalificado por mala conducta</translation>
    </message>
    <message>
        <source>%1 retired</source>
        <translation>%1 se ha retirado</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 no se ha presentado</translation>
    </message>
</context>
<context>
    <name>EndChoice</name>
    <message>
        <source>Its end, as the umpire sees it</source>
        <translation>El campo, visto por el árbitro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izda.</translation>
    </message>
    <message>
        <source>of the umpire</source>
        <translation>del árbitro</translation>
    </message>
    <message>
        <source>Left of the umpire</source>
        <translation>A la izquierda del árbitro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dcha.</translation>
    </message>
    <message>
        <source>Right of the umpire</source>
        <translation>A la derecha del árbitro</translation>
    </message>
</context>
<context>
    <name>GameBreakCard</name>
    <message>
        <source>Break between games</source>
        <translation>Descanso entre juegos</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Swap %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Swap the players of %1</source>
        <translation>Cambiar los jugadores de %1</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Empezar el juego</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Shuttles %1</source>
        <translation>Volantes %1</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Juego 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Juego 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Juego 3</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>¿Quién saca primero?</translation>
    </message>
    <message>
        <source>Sets are now played to 11 points.</source>
        <translation>Los juegos se juegan ahora a 11 puntos.</translation>
    </message>
    <message>
        <source>Start the set</source>
        <translation>Empezar el juego</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Up to a minute&apos;s break for the players.</source>
        <translation>Hasta un minuto de descanso para los jugadores.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>End the break now</source>
        <translation>Terminar el descanso</translation>
    </message>
    <message>
        <source>Take back the rally</source>
        <translation>Anular el peloteo</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Cambio de campo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>¿Salir de este partido?</translation>
    </message>
    <message>
        <source>The match is kept in the history. You go back to setting up a match.</source>
        <translation>El partido queda en el historial. Vuelves a preparar un partido.</translation>
    </message>
    <message>
        <source>The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.</source>
        <translation>El partido queda como abandonado en el historial y no se puede reanudar. Vuelves a preparar un partido.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>¿Quién ganó el sorteo?</translation>
    </message>
    <message>
        <source>An end taken: the other side chooses to serve or to receive.</source>
        <translation>Lado elegido: el otro bando elige sacar o restar.</translation>
    </message>
    <message>
        <source>Tap the winner&apos;s choice.</source>
        <translation>Toca la elección del ganador.</translation>
    </message>
</context>
<context>
    <name>GameSummaryNames</name>
    <message>
        <source>MATCH OVER</source>
        <translation>FIN DEL PARTIDO</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Juego 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Juego 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Juego 3</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Match history</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>Path of a JSON export</source>
        <translation>Ruta de una exportación JSON</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No matches kept yet.</source>
        <translation>Aún no hay partidos guardados.</translation>
    </message>
    <message>
        <source>Delete this match?</source>
        <translation>¿Borrar este partido?</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonado</translation>
    </message>
    <message>
        <source>This match was abandoned.</source>
        <translation>Este partido se abandonó.</translation>
    </message>
    <message>
        <source>Could not save the file</source>
        <translation>No se pudo guardar el archivo</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Why a file could not be imported, in English, where the file went wrong (&quot;line 1: not a JSON value&quot;). English shows the reason alone; a translation says first that the import failed.</extracomment>
        <translation>Importación fallida: %1</translation>
    </message>
    <message>
        <source>Added 1 match</source>
        <translation>1 partido añadido</translation>
    </message>
    <message>
        <source>Added %1 matches</source>
        <translation>%1 partidos añadidos</translation>
    </message>
    <message>
        <source>Courtmark matches</source>
        <translation>Partidos de Courtmark</translation>
    </message>
    <message>
        <source>Courtmark match history</source>
        <translation>Historial de partidos de Courtmark</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Show older matches</source>
        <translation>Partidos anteriores</translation>
    </message>
    <message>
        <source>No match has a winner yet.</source>
        <translation>Aún ningún partido tiene ganador.</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was added</source>
        <translation>Importación cancelada: no se añadió nada</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Export saved in your documents folder:</source>
        <translation>Exportación guardada en tu carpeta de documentos:</translation>
    </message>
    <message>
        <source>Exporting the history</source>
        <translation>Exportando el historial</translation>
    </message>
    <message>
        <source>Exporting the list</source>
        <translation>Exportando la lista</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel (%1 %)</source>
        <translation>Cancelar (%1 %)</translation>
    </message>
    <message>
        <source>Courtmark is already running on this data. This window shows the match history read-only, and new matches cannot be kept.</source>
        <translation>Courtmark ya está abierto con estos datos. Esta ventana muestra el historial solo para lectura y no se pueden guardar partidos nuevos.</translation>
    </message>
    <message>
        <source>The history is shown read-only: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>El historial es solo de lectura: otro programa lo está usando. No se guardarán partidos nuevos hasta que lo libere.</translation>
    </message>
    <message>
        <source>The history cannot be shown: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>No se puede mostrar el historial: otro programa lo está usando. No se guardarán partidos nuevos hasta que lo libere.</translation>
    </message>
    <message>
        <source>The history is shown read-only: its file or folder cannot be written. New matches cannot be kept.</source>
        <translation>El historial es solo de lectura: no se puede escribir en su archivo o carpeta. No se pueden guardar partidos nuevos.</translation>
    </message>
    <message>
        <source>The history cannot be read or kept: its file or folder cannot be used. New matches cannot be kept.</source>
        <translation>No se puede leer ni guardar el historial: su archivo o carpeta no se puede usar. No se pueden guardar partidos nuevos.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Courtmark, so it is shown read-only. New matches cannot be kept.</source>
        <translation>El historial es de una versión más reciente de Courtmark, así que es solo de lectura. No se pueden guardar partidos nuevos.</translation>
    </message>
    <message>
        <source>The match history could not be read, nor moved aside. New matches cannot be kept.</source>
        <translation>No se pudo leer ni apartar el historial. No se pueden guardar partidos nuevos.</translation>
    </message>
    <message>
        <source>The match history could not be read. It was moved aside as %1, and new matches will be kept.</source>
        <translation>No se pudo leer el historial. Se apartó como %1 y los partidos nuevos se guardarán.</translation>
    </message>
    <message>
        <source>The match history was damaged. It was moved aside as %1, and new matches will be kept.</source>
        <translation>El historial estaba dañado. Se apartó como %1 y los partidos nuevos se guardarán.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a write failed, after &quot;Kept on screen until it can be written:&quot;.</extracomment>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program is using the match history</source>
        <translation>otro programa está usando el historial</translation>
    </message>
    <message>
        <source>the match history cannot be written</source>
        <translation>no se puede escribir en el historial</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>no se pudo escribir en el disco</translation>
    </message>
</context>
<context>
    <name>HistoryBar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>HistoryPlayers</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete %1</source>
        <translation>Borrar %1</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Back to the history</source>
        <translation>Volver al historial</translation>
    </message>
</context>
<context>
    <name>HistorySummaryNames</name>
    <message>
        <source>Set 1</source>
        <translation>Juego 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Juego 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Juego 3</translation>
    </message>
</context>
<context>
    <name>HistoryWork</name>
    <message>
        <source>Progress %1 %</source>
        <translation>Progreso %1 %</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>In the deciding set the players change ends at %1 points.</source>
        <translation>En el juego decisivo los jugadores cambian de campo a los %1 puntos.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the left of the court drawing</source>
        <translation>%1: peloteo para el lado izquierdo del dibujo de la pista</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the right of the court drawing</source>
        <translation>%1: peloteo para el lado derecho del dibujo de la pista</translation>
    </message>
    <message>
        <source>%1: takes back the last rally</source>
        <translation>%1: anula el último peloteo</translation>
    </message>
</context>
<context>
    <name>LinksMenu</name>
    <message>
        <source>Share Courtmark</source>
        <translation>Compartir Courtmark</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Rate Courtmark</source>
        <translation>Valorar Courtmark</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Más apps</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The badminton score at the court side: one tap a rally, every set timed, the match summed up.</source>
        <translation>El marcador de bádminton a pie de pista: un toque por peloteo, cada juego cronometrado, el partido resumido.</translation>
    </message>
    <message>
        <source>Download the app &apos;Courtmark&apos; on play store</source>
        <translation>Descarga la app &apos;Courtmark&apos; en Play Store</translation>
    </message>
</context>
<context>
    <name>LiveScore</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Set the broker&apos;s address to go live.</source>
        <translation>Indica la dirección del broker para emitir en directo.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Live on the hall&apos;s screens</source>
        <translation>En directo en las pantallas del pabellón</translation>
    </message>
    <message>
        <source>The broker is out of reach: trying again. Scoring goes on.</source>
        <translation>El broker no responde: se reintenta. El marcador sigue.</translation>
    </message>
    <message>
        <source>The connection could not be set up.</source>
        <translation>No se pudo establecer la conexión.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>A match is still in play</source>
        <translation>Hay un partido en juego</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.</source>
        <translation>La app se cerró durante el partido. Reanúdalo donde estaba o empieza uno nuevo; queda en el historial.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <translation>Nuevo partido</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>EQUIPO 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>EQUIPO 2</translation>
    </message>
    <message>
        <source>Same players again</source>
        <translation>Mismos jugadores</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>El partido</translation>
    </message>
    <message>
        <source>Pick single or double, then the number of sets and the points that win a set.</source>
        <translation>Elige individual o dobles, luego el número de juegos y los puntos de cada juego.</translation>
    </message>
    <message>
        <source>Players a side</source>
        <translation>Jugadores por lado</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>One player a side</source>
        <translation>Un jugador por lado</translation>
    </message>
    <message>
        <source>Single, One player a side</source>
        <translation>Individual, un jugador por lado</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dobles</translation>
    </message>
    <message>
        <source>Two players a side</source>
        <translation>Dos jugadores por lado</translation>
    </message>
    <message>
        <source>Double, Two players a side</source>
        <translation>Dobles, dos jugadores por lado</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>set</source>
        <translation>juego</translation>
    </message>
    <message>
        <source>best of three</source>
        <translation>al mejor de tres</translation>
    </message>
    <message>
        <source>Points a set</source>
        <translation>Puntos por juego</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>points, 2027</source>
        <translation>puntos, 2027</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Type the second player of each side.</source>
        <translation>Escribe el segundo jugador de cada lado.</translation>
    </message>
    <message>
        <source>PARTNER OF %1</source>
        <translation>PAREJA DE %1</translation>
    </message>
    <message>
        <source>TEAM 1 PARTNER</source>
        <translation>PAREJA EQUIPO 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Segundo jugador</translation>
    </message>
    <message>
        <source>TEAM 2 PARTNER</source>
        <translation>PAREJA EQUIPO 2</translation>
    </message>
    <message>
        <source>Where does this player stand for the first rally? The partner takes the other service court.</source>
        <translation>¿Dónde se coloca este jugador en el primer peloteo? La pareja ocupa la otra zona de servicio.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>¿Quién ganó el sorteo?</translation>
    </message>
    <message>
        <source>The winner chooses first: to serve, to receive, or an end of the court.</source>
        <translation>El ganador elige primero: sacar, restar o un lado de la pista.</translation>
    </message>
    <message>
        <source>The toss winner&apos;s choice.</source>
        <translation>La elección del ganador del sorteo.</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Saque</translation>
    </message>
    <message>
        <source>Serve the first rally</source>
        <translation>Sacar en el primer peloteo</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Receive the first serve</source>
        <translation>Restar el primer saque</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Choose the end to start from</source>
        <translation>Elegir el lado de inicio</translation>
    </message>
    <message>
        <source>The other side chooses from what is left. OK starts the match.</source>
        <translation>El otro lado elige de lo que queda. Aceptar empieza el partido.</translation>
    </message>
    <message>
        <source>Start the match</source>
        <translation>Empezar el partido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes closes the app. No starts the set-up again from the names.</source>
        <translation>Sí cierra la app. No vuelve a empezar desde los nombres.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>More choices</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.</source>
        <translation>Escribe un nombre por lado, o deja una casilla vacía para jugar como Equipo 1 y Equipo 2. Empezar juega ya y pide el sorteo en el marcador; Más opciones prepara el formato, el dobles y el sorteo.</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a internet</translation>
    </message>
    <message>
        <source>You can still set up and score a match.</source>
        <translation>Aun así puedes preparar y anotar un partido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Single Match</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Double Match</source>
        <translation>Dobles</translation>
    </message>
    <message>
        <source>%1 has won the set.</source>
        <translation>%1 ha ganado el juego.</translation>
    </message>
    <message>
        <source>%1 team has won the set.</source>
        <translation>%1 han ganado el juego.</translation>
    </message>
    <message>
        <source>%1 has won the match.</source>
        <translation>%1 ha ganado el partido.</translation>
    </message>
    <message>
        <source>%1 team has won the match.</source>
        <translation>%1 han ganado el partido.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 retired.</source>
        <translation>%1 ha ganado el partido. %2 se retiró.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 retired.</source>
        <translation>%1 han ganado el partido. %2 se retiraron.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 did not appear.</source>
        <translation>%1 ha ganado el partido. %2 no se presentó.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 did not appear.</source>
        <translation>%1 han ganado el partido. %2 no se presentaron.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 was disqualified.</source>
        <translation>%1 ha ganado el partido. %2 fue descalificado.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 was disqualified.</source>
        <translation>%1 han ganado el partido. %2 fueron descalificados.</translation>
    </message>
    <message>
        <source>%1 v/s %2  %3 - %4</source>
        <translation>%1 contra %2  %3-%4</translation>
    </message>
    <message>
        <source>%1 v/s %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to serve.</source>
        <translation>%1 ganó el sorteo y eligió sacar.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to receive.</source>
        <translation>%1 ganó el sorteo y eligió restar.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected the court.</source>
        <translation>%1 ganó el sorteo y eligió lado.</translation>
    </message>
    <message>
        <source>1 Set of %1 points.</source>
        <translation>1 juego a %1 puntos.</translation>
    </message>
    <message>
        <source>3 Sets of %1 points.</source>
        <translation>3 juegos a %1 puntos.</translation>
    </message>
</context>
<context>
    <name>SavedPictureNotice</name>
    <message>
        <source>Picture saved in your pictures folder:</source>
        <translation>Imagen guardada en tu carpeta de imágenes:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Cerrar el aviso</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Score sheet saved in your documents folder:</source>
        <translation>Acta guardada en tu carpeta de documentos:</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>Interval</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Match</source>
        <translation>Partido</translation>
    </message>
    <message>
        <source>Play to 11 points</source>
        <translation>Jugar a 11 puntos</translation>
    </message>
    <message>
        <source>Every set from this one on is played to 11. You choose who serves first.</source>
        <translation>Cada juego desde este se juega a 11. Eliges quién saca primero.</translation>
    </message>
    <message>
        <source>Only before the first rally of a set.</source>
        <translation>Solo antes del primer peloteo de un juego.</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Acta del árbitro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Leave the match</source>
        <translation>Salir del partido</translation>
    </message>
</context>
<context>
    <name>ScoreSheetButton</name>
    <message>
        <source>Score sheet</source>
        <translation>Acta del partido</translation>
    </message>
    <message>
        <source>Score sheet of the match</source>
        <translation>Acta del partido</translation>
    </message>
</context>
<context>
    <name>ScoreSheetDialog</name>
    <message>
        <source>Score sheet</source>
        <translation>Acta del partido</translation>
    </message>
    <message>
        <source>Event, court and officials are optional: what is left empty stays a line to write on.</source>
        <translation>Torneo, pista y oficiales son opcionales: lo que quede vacío será una línea para rellenar.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Umpire</source>
        <translation>Árbitro</translation>
    </message>
    <message>
        <source>Service judge</source>
        <translation>Juez de servicio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the score sheet</source>
        <translation>Cerrar el acta</translation>
    </message>
    <message>
        <source>Make sheet</source>
        <translation>Crear acta</translation>
    </message>
    <message>
        <source>Make the score sheet</source>
        <translation>Crear el acta del partido</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SINGLE MATCH</source>
        <translation>INDIVIDUAL</translation>
    </message>
    <message>
        <source>DOUBLE MATCH</source>
        <translation>DOBLES</translation>
    </message>
    <message>
        <source>1st Set.</source>
        <translation>1.er juego</translation>
    </message>
    <message>
        <source>2nd Set.</source>
        <translation>2.º juego</translation>
    </message>
    <message>
        <source>3rd Set.</source>
        <translation>3.er juego</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Cambio de campo</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>punto de juego %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>punto de partido %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Kept on screen until it can be written: %1.</source>
        <translation>Se mantiene en pantalla hasta poder guardarse: %1.</translation>
    </message>
    <message>
        <source>This match is not kept: the history cannot be written.</source>
        <translation>Este partido no se guarda: no se puede escribir en el historial.</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>sin guardar</translation>
    </message>
    <message>
        <source>Two quick rallies to %1</source>
        <translation>Dos peloteos rápidos para %1</translation>
    </message>
    <message>
        <source>%1 serves first</source>
        <translation>%1 saca primero</translation>
    </message>
</context>
<context>
    <name>ServiceCourt</name>
    <message>
        <source>Serve: %1, left court</source>
        <translation>Saque: %1, zona izquierda</translation>
    </message>
    <message>
        <source>Serve: %1, right court</source>
        <translation>Saque: %1, zona derecha</translation>
    </message>
</context>
<context>
    <name>SetTrail</name>
    <message>
        <source>No rallies yet</source>
        <translation>Aún no hay peloteos</translation>
    </message>
</context>
<context>
    <name>SettingsFace</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Button clicks and the opening chime.</source>
        <translation>Clics de botones y el sonido de inicio.</translation>
    </message>
    <message>
        <source>Score calls</source>
        <translation>Anuncios del marcador</translation>
    </message>
    <message>
        <source>Speaks the score after every rally, as an umpire calls it.</source>
        <translation>Dice el marcador tras cada peloteo, como un árbitro.</translation>
    </message>
    <message>
        <source>Keep the screen on during a match</source>
        <translation>Pantalla encendida durante el partido</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Marcador en directo</translation>
    </message>
    <message>
        <source>Shows this court&apos;s score on the hall&apos;s screens, through the hall&apos;s broker.</source>
        <translation>Muestra el marcador de esta pista en las pantallas del pabellón, mediante su broker.</translation>
    </message>
    <message>
        <source>Broker address (mqtt://host:port)</source>
        <translation>Dirección del broker (mqtt://host:puerto)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Pabellón</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>User (if the broker asks)</source>
        <translation>Usuario (si el broker lo pide)</translation>
    </message>
    <message>
        <source>Password (kept; type to change)</source>
        <translation>Contraseña (guardada; escribe para cambiarla)</translation>
    </message>
    <message>
        <source>Password (if the broker asks)</source>
        <translation>Contraseña (si el broker la pide)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Score calls in this language</source>
        <translation>Anuncios en este idioma</translation>
    </message>
    <message>
        <source>Off: the calls keep the English of the Laws of Badminton.</source>
        <translation>Apagado: los anuncios siguen en el inglés de las Reglas del bádminton.</translation>
    </message>
    <message>
        <source>Volume keys score rallies</source>
        <translation>Las teclas de volumen puntúan</translation>
    </message>
    <message>
        <source>On the scoreboard, as listed below. Off: they set the volume.</source>
        <translation>En el marcador, como se indica abajo. Desactivado: ajustan el volumen.</translation>
    </message>
    <message>
        <source>Keys on the scoreboard</source>
        <translation>Teclas en el marcador</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>TEAM 1</source>
        <translation>EQUIPO 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>EQUIPO 2</translation>
    </message>
    <message>
        <source>POSITION OF %1 Player.</source>
        <translation>POSICIÓN DE %1</translation>
    </message>
    <message>
        <source>%1 SELECT THE CHOICE</source>
        <translation>%1 ELIGE</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Saque</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Leave Courtmark?</source>
        <translation>¿Salir de Courtmark?</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Set %1: %2 - %3</source>
        <translation>Juego %1: %2-%3</translation>
    </message>
    <message>
        <source>Sets won: %1 - %2</source>
        <translation>Juegos ganados: %1-%2</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Empezar: %1</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>
Download the app &apos;Courtmark&apos; on play store at 
%1</source>
        <translation>
Descarga la app &apos;Courtmark&apos; en Play Store: 
%1</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Comparte tu marcador</translation>
    </message>
    <message>
        <source>Could not save the picture</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>MATCH OVER</source>
        <translation>FIN DEL PARTIDO</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The score sheet could not be made.</source>
        <translation>No se pudo crear el acta.</translation>
    </message>
    <message>
        <source>The score sheet could not be saved.</source>
        <translation>No se pudo guardar el acta.</translation>
    </message>
    <message>
        <source>The score sheet is in the share sheet.</source>
        <translation>El acta está lista para compartir.</translation>
    </message>
    <message>
        <source>Score sheet saved to %1</source>
        <translation>Acta guardada en %1</translation>
    </message>
    <message>
        <source>Courtmark score sheet</source>
        <translation>Acta de Courtmark</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>COURT-SIDE SCORING</source>
        <translation>MARCADOR A PIE DE PISTA</translation>
    </message>
    <message>
        <source>One tap a rally. Singles and doubles.</source>
        <translation>Un toque por peloteo. Individual y dobles.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Points won on serve</source>
        <translation>Puntos ganados con saque</translation>
    </message>
    <message>
        <source>Points won on receive</source>
        <translation>Puntos ganados al resto</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Largest lead</source>
        <translation>Mayor ventaja</translation>
    </message>
    <message>
        <source>Game points saved</source>
        <translation>Puntos de juego salvados</translation>
    </message>
    <message>
        <source>Rallies</source>
        <translation>Peloteos</translation>
    </message>
    <message>
        <source>Shortest rally</source>
        <translation>Peloteo más corto</translation>
    </message>
    <message>
        <source>Longest rally</source>
        <translation>Peloteo más largo</translation>
    </message>
    <message>
        <source>Mean time between rallies</source>
        <translation>Tiempo medio entre peloteos</translation>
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
        <translation>1 partido, ganados: %2</translation>
    </message>
    <message>
        <source>%1 matches, %2 won</source>
        <translation>%1 partidos, ganados: %2</translation>
    </message>
    <message>
        <source>v/s %1</source>
        <translation>contra %1</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Rematch</source>
        <translation>Revancha</translation>
    </message>
</context>
<context>
    <name>SummaryButtons</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>SummaryContent</name>
    <message>
        <source>Rally by rally</source>
        <translation>Peloteo a peloteo</translation>
    </message>
</context>
<context>
    <name>SummaryGraphs</name>
    <message>
        <source>Score graph</source>
        <translation>Gráfico del marcador</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
</context>
<context>
    <name>SummaryStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>TeamSide</name>
    <message>
        <source>Plus one for %1</source>
        <translation>Un punto para %1</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SAQUE</translation>
    </message>
    <message>
        <source>SETS</source>
        <translation>JUEGOS</translation>
    </message>
    <message>
        <source>Take back %1&apos;s last point</source>
        <translation>Anular el último punto de %1</translation>
    </message>
    <message>
        <source>Cards: %1</source>
        <translation>Tarjetas: %1</translation>
    </message>
</context>
<context>
    <name>TossChoice</name>
    <message>
        <source>Serve</source>
        <translation>Saque</translation>
    </message>
    <message>
        <source>%1 won the toss and serves</source>
        <translation>%1 ganó el sorteo y saca</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>%1 won the toss and receives</source>
        <translation>%1 ganó el sorteo y resta</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Lado izquierdo</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end left of the umpire</source>
        <translation>%1 ganó el sorteo y eligió el lado a la izquierda del árbitro</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Lado derecho</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end right of the umpire</source>
        <translation>%1 ganó el sorteo y eligió el lado a la derecha del árbitro</translation>
    </message>
</context>
<context>
    <name>Umpire</name>
    <message>
        <source>%1 is disqualified, and the other side wins?</source>
        <translation>¿%1 queda descalificado y gana el otro lado?</translation>
    </message>
    <message>
        <source>%1 retires, and the other side wins?</source>
        <translation>¿%1 se retira y gana el otro lado?</translation>
    </message>
    <message>
        <source>%1 did not appear, and the other side wins?</source>
        <translation>¿%1 no se presentó y gana el otro lado?</translation>
    </message>
    <message>
        <source>Injury: %1</source>
        <translation>Lesión: %1</translation>
    </message>
    <message>
        <source>Play suspended</source>
        <translation>Juego suspendido</translation>
    </message>
</context>
<context>
    <name>UmpirePanels</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Warning for %1</source>
        <translation>Advertencia a %1</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Fault against %1</source>
        <translation>Falta de %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Lesión</translation>
    </message>
    <message>
        <source>Injury of %1</source>
        <translation>Lesión de %1</translation>
    </message>
    <message>
        <source>Retires</source>
        <translation>Se retira</translation>
    </message>
    <message>
        <source>%1 retires</source>
        <translation>%1 se retira</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>No presentado</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 no se ha presentado</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Descalificar</translation>
    </message>
    <message>
        <source>Disqualify %1</source>
        <translation>Descalificar a %1</translation>
    </message>
    <message>
        <source>Serves now</source>
        <translation>Saca ahora</translation>
    </message>
    <message>
        <source>%1 serves now: the service corrected</source>
        <translation>%1 saca ahora: saque corregido</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Acta del árbitro</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Partido</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Anotaciones de %1</translation>
    </message>
    <message>
        <source>Records of the match</source>
        <translation>Anotaciones del partido</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Primer jugador</translation>
    </message>
    <message>
        <source>For the first-named player</source>
        <translation>Para el jugador nombrado primero</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>For the partner</source>
        <translation>Para la pareja</translation>
    </message>
    <message>
        <source>Suspend play</source>
        <translation>Suspender el juego</translation>
    </message>
    <message>
        <source>New shuttle</source>
        <translation>Volante nuevo</translation>
    </message>
    <message>
        <source>Service fault</source>
        <translation>Falta de saque</translation>
    </message>
    <message>
        <source>Service fault called by the service judge</source>
        <translation>Falta de saque cantada por el juez de servicio</translation>
    </message>
    <message>
        <source>Overruled</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>Referee called</source>
        <translation>Juez árbitro llamado</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Note for the next mark (optional)</source>
        <translation>Nota para la próxima anotación (opcional)</translation>
    </message>
    <message>
        <source>Note for the next mark</source>
        <translation>Nota para la próxima anotación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>End the match?</source>
        <translation>¿Terminar el partido?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>End it</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Play stands</source>
        <translation>Juego detenido</translation>
    </message>
    <message>
        <source>Resume play</source>
        <translation>Reanudar el juego</translation>
    </message>
</context>
<context>
    <name>WizardStep</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
