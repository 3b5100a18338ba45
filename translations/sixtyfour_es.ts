<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalyseGameAction</name>
    <message>
        <source>&amp;Analyse Game…</source>
        <translation>Anali&amp;zar partida…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Analizar partida</translation>
    </message>
    <message>
        <source>Time for each position (ms):</source>
        <translation>Tiempo por posición (ms):</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>No hay ningún motor de ajedrez instalado: instale Stockfish o GNU Chess para el análisis.</translation>
    </message>
    <message>
        <source>The analysis stopped: %1</source>
        <translation>El análisis se detuvo: %1</translation>
    </message>
    <message>
        <source>%1 is analysing the game…</source>
        <translation>%1 está analizando la partida…</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, average loss %5 centipawns</source>
        <translation>%1: %2, %3, %4, pérdida media de %5 centipeones</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprecisión</translation>
    </message>
    <message>
        <source>inaccuracies</source>
        <translation>imprecisiones</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>error</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>error grave</translation>
    </message>
    <message>
        <source>blunders</source>
        <translation>errores graves</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>The game is analysed.</source>
        <translation>La partida está analizada.</translation>
    </message>
</context>
<context>
    <name>AnalysisDock</name>
    <message>
        <source>%1 M nodes/s</source>
        <translation>%1 M nodos/s</translation>
    </message>
    <message>
        <source>%1 k nodes/s</source>
        <translation>%1 k nodos/s</translation>
    </message>
    <message>
        <source>%1 nodes/s</source>
        <translation>%1 nodos/s</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>No hay ningún motor de ajedrez instalado: instale Stockfish o GNU Chess para el análisis.</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Profundidad %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Sin análisis</translation>
    </message>
</context>
<context>
    <name>AnalysisViews</name>
    <message>
        <source>Evaluation Bar</source>
        <translation>Barra de evaluación</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>&amp;Evaluation Bar</source>
        <translation>Barra de &amp;evaluación</translation>
    </message>
    <message>
        <source>Show Best Move &amp;Arrow</source>
        <translation>&amp;Flecha de la mejor jugada</translation>
    </message>
</context>
<context>
    <name>ClockView</name>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>&amp;Coach</source>
        <translation>En&amp;trenador</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>In a game against an engine, tells of your mistakes and blunders</source>
        <translation>En una partida contra un motor, avisa de sus errores y errores graves</translation>
    </message>
    <message>
        <source>The better move and the engine&apos;s threat, as arrows on the board</source>
        <translation>La mejor jugada y la amenaza del motor, como flechas en el tablero</translation>
    </message>
</context>
<context>
    <name>CoachWording</name>
    <message>
        <source>%1 allows %2: %3 was better, %4</source>
        <translation>%1 permite %2: %3 era mejor, %4</translation>
    </message>
    <message>
        <source>%1 allows %2, %3</source>
        <translation>%1 permite %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 was better, %3</source>
        <translation>%1: %2 era mejor, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, taking a pawn</source>
        <translation>%1, que captura un peón</translation>
    </message>
    <message>
        <source>%1, taking the knight</source>
        <translation>%1, que captura el caballo</translation>
    </message>
    <message>
        <source>%1, taking the bishop</source>
        <translation>%1, que captura el alfil</translation>
    </message>
    <message>
        <source>%1, taking the rook</source>
        <translation>%1, que captura la torre</translation>
    </message>
    <message>
        <source>%1, taking the queen</source>
        <translation>%1, que captura la dama</translation>
    </message>
</context>
<context>
    <name>CoreWording</name>
    <message>
        <source>there is no piece on that square</source>
        <translation>no hay ninguna pieza en esa casilla</translation>
    </message>
    <message>
        <source>that piece belongs to the other side</source>
        <translation>esa pieza es del rival</translation>
    </message>
    <message>
        <source>that square is off the board</source>
        <translation>esa casilla está fuera del tablero</translation>
    </message>
    <message>
        <source>the piece has to leave its square</source>
        <translation>la pieza tiene que dejar su casilla</translation>
    </message>
    <message>
        <source>a piece cannot take one of its own</source>
        <translation>una pieza no puede capturar una propia</translation>
    </message>
    <message>
        <source>the path is blocked</source>
        <translation>el camino está bloqueado</translation>
    </message>
    <message>
        <source>the king would be in check</source>
        <translation>el rey quedaría en jaque</translation>
    </message>
    <message>
        <source>a pawn moves straight ahead</source>
        <translation>un peón avanza en línea recta</translation>
    </message>
    <message>
        <source>a pawn moves one square ahead, or two from its starting square</source>
        <translation>un peón avanza una casilla, o dos desde su casilla inicial</translation>
    </message>
    <message>
        <source>a pawn moves two squares only from its starting square</source>
        <translation>un peón solo avanza dos casillas desde su casilla inicial</translation>
    </message>
    <message>
        <source>a pawn takes diagonally</source>
        <translation>un peón captura en diagonal</translation>
    </message>
    <message>
        <source>a pawn moves diagonally only to take</source>
        <translation>un peón solo se mueve en diagonal para capturar</translation>
    </message>
    <message>
        <source>en passant only right after the double step</source>
        <translation>la captura al paso solo justo después del avance doble</translation>
    </message>
    <message>
        <source>a pawn reaching the last row must become another piece</source>
        <translation>un peón que llega a la última fila debe coronar</translation>
    </message>
    <message>
        <source>a knight moves in an L shape</source>
        <translation>un caballo se mueve en L</translation>
    </message>
    <message>
        <source>a bishop moves diagonally</source>
        <translation>un alfil se mueve en diagonal</translation>
    </message>
    <message>
        <source>a rook moves along a rank or a file</source>
        <translation>una torre se mueve por una fila o una columna</translation>
    </message>
    <message>
        <source>a queen moves along a rank, a file or a diagonal</source>
        <translation>una dama se mueve por una fila, una columna o una diagonal</translation>
    </message>
    <message>
        <source>a king moves one square</source>
        <translation>un rey se mueve una casilla</translation>
    </message>
    <message>
        <source>the king or the rook has already moved</source>
        <translation>el rey o la torre ya se ha movido</translation>
    </message>
    <message>
        <source>there is no rook to castle with</source>
        <translation>no hay torre con la que enrocar</translation>
    </message>
    <message>
        <source>castling out of check</source>
        <translation>enroque estando en jaque</translation>
    </message>
    <message>
        <source>castling through an attacked square</source>
        <translation>enroque a través de una casilla atacada</translation>
    </message>
    <message>
        <source>the king has left its square</source>
        <translation>el rey ha dejado su casilla</translation>
    </message>
    <message>
        <source>only a pawn reaching the last row is promoted</source>
        <translation>solo corona un peón que llega a la última fila</translation>
    </message>
    <message>
        <source>is not a move in standard notation</source>
        <translation>no es una jugada en notación algebraica</translation>
    </message>
    <message>
        <source>no white pawn can go to %1</source>
        <translation>ningún peón blanco puede ir a %1</translation>
    </message>
    <message>
        <source>no white rook can go to %1</source>
        <translation>ninguna torre blanca puede ir a %1</translation>
    </message>
    <message>
        <source>no white knight can go to %1</source>
        <translation>ningún caballo blanco puede ir a %1</translation>
    </message>
    <message>
        <source>no white bishop can go to %1</source>
        <translation>ningún alfil blanco puede ir a %1</translation>
    </message>
    <message>
        <source>no white queen can go to %1</source>
        <translation>ninguna dama blanca puede ir a %1</translation>
    </message>
    <message>
        <source>no white king can go to %1</source>
        <translation>ningún rey blanco puede ir a %1</translation>
    </message>
    <message>
        <source>no black pawn can go to %1</source>
        <translation>ningún peón negro puede ir a %1</translation>
    </message>
    <message>
        <source>no black rook can go to %1</source>
        <translation>ninguna torre negra puede ir a %1</translation>
    </message>
    <message>
        <source>no black knight can go to %1</source>
        <translation>ningún caballo negro puede ir a %1</translation>
    </message>
    <message>
        <source>no black bishop can go to %1</source>
        <translation>ningún alfil negro puede ir a %1</translation>
    </message>
    <message>
        <source>no black queen can go to %1</source>
        <translation>ninguna dama negra puede ir a %1</translation>
    </message>
    <message>
        <source>no black king can go to %1</source>
        <translation>ningún rey negro puede ir a %1</translation>
    </message>
    <message>
        <source>is not complete: a pawn reaching the last row becomes another piece, as in %1</source>
        <translation>está incompleta: un peón que llega a la última fila corona, como en %1</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can both go to %3</source>
        <translation>es ambigua: las torres de %1 y %2 pueden ir ambas a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can both go to %3</source>
        <translation>es ambigua: los caballos de %1 y %2 pueden ir ambos a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can both go to %3</source>
        <translation>es ambigua: los alfiles de %1 y %2 pueden ir ambos a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can both go to %3</source>
        <translation>es ambigua: las damas de %1 y %2 pueden ir ambas a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can all go to %3</source>
        <translation>es ambigua: las torres de %1 y %2 pueden ir todas a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can all go to %3</source>
        <translation>es ambigua: los caballos de %1 y %2 pueden ir todos a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can all go to %3</source>
        <translation>es ambigua: los alfiles de %1 y %2 pueden ir todos a %3</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can all go to %3</source>
        <translation>es ambigua: las damas de %1 y %2 pueden ir todas a %3</translation>
    </message>
    <message>
        <source>is not legal: %1</source>
        <translation>no es legal: %1</translation>
    </message>
    <message>
        <source>White&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>La jugada %1 de las blancas, &apos;%2&apos;, %3</translation>
    </message>
    <message>
        <source>Black&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>La jugada %1 de las negras, &apos;%2&apos;, %3</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>más de 8 filas</translation>
    </message>
    <message>
        <source>the piece placement does not describe 8 ranks of 8 squares</source>
        <translation>la colocación de las piezas no describe 8 filas de 8 casillas</translation>
    </message>
    <message>
        <source>a castling right without its king and rook on their squares</source>
        <translation>un derecho de enroque sin el rey y la torre en sus casillas</translation>
    </message>
    <message>
        <source>White has more than 8 pawns</source>
        <translation>las blancas tienen más de 8 peones</translation>
    </message>
    <message>
        <source>Black has more than 8 pawns</source>
        <translation>las negras tienen más de 8 peones</translation>
    </message>
    <message>
        <source>White has more pieces than promotions can give</source>
        <translation>las blancas tienen más piezas de las que pueden dar las coronaciones</translation>
    </message>
    <message>
        <source>Black has more pieces than promotions can give</source>
        <translation>las negras tienen más piezas de las que pueden dar las coronaciones</translation>
    </message>
    <message>
        <source>a pawn on the first or last rank</source>
        <translation>un peón en la primera o la última fila</translation>
    </message>
    <message>
        <source>each side needs exactly one king</source>
        <translation>cada bando necesita exactamente un rey</translation>
    </message>
    <message>
        <source>the side not to move is in check</source>
        <translation>el bando que no mueve está en jaque</translation>
    </message>
    <message>
        <source>a FEN needs at least placement, side, castling and en passant fields</source>
        <translation>una FEN necesita al menos los campos de colocación, turno, enroque y al paso</translation>
    </message>
    <message>
        <source>rank %1 does not have 8 squares</source>
        <translation>la fila %1 no tiene 8 casillas</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>la fila %1 tiene más de 8 casillas</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the piece placement</source>
        <translation>carácter inesperado &apos;%1&apos; en la colocación de las piezas</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the castling rights</source>
        <translation>carácter inesperado &apos;%1&apos; en los derechos de enroque</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>casilla al paso no válida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad move counter &apos;%1&apos;</source>
        <translation>contador de jugadas no válido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected text after the FEN: &apos;%1&apos;</source>
        <translation>texto inesperado después de la FEN: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the side to move must be &apos;w&apos; or &apos;b&apos;, not &apos;%1&apos;</source>
        <translation>el turno debe ser &apos;w&apos; o &apos;b&apos;, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a variation in parentheses is not closed</source>
        <translation>una variante entre paréntesis no está cerrada</translation>
    </message>
    <message>
        <source>a &apos;)&apos; closes no variation</source>
        <translation>un &apos;)&apos; no cierra ninguna variante</translation>
    </message>
    <message>
        <source>a tag without a name</source>
        <translation>una etiqueta sin nombre</translation>
    </message>
    <message>
        <source>a comment in braces is not closed</source>
        <translation>un comentario entre llaves no está cerrado</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>carácter inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the tag %1 has no value in double quotes</source>
        <translation>la etiqueta %1 no tiene un valor entre comillas dobles</translation>
    </message>
    <message>
        <source>the value of the tag %1 is not closed</source>
        <translation>el valor de la etiqueta %1 no está cerrado</translation>
    </message>
    <message>
        <source>the tag %1 is not closed with ]</source>
        <translation>la etiqueta %1 no está cerrada con ]</translation>
    </message>
    <message>
        <source>the game has more than %1 tags</source>
        <translation>la partida tiene más de %1 etiquetas</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>la etiqueta FEN no es una posición: %1</translation>
    </message>
    <message>
        <source>a word longer than %1 characters is not a move</source>
        <translation>una palabra de más de %1 caracteres no es una jugada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a move</source>
        <translation>&apos;%1&apos; no es una jugada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no reply from Black</source>
        <translation>&apos;%1&apos; no tiene respuesta de las negras</translation>
    </message>
    <message>
        <source>%1: is not a saved game file</source>
        <translation>%1: no es un archivo de partida guardada</translation>
    </message>
    <message>
        <source>%1: is not a PGN file</source>
        <translation>%1: no es un archivo PGN</translation>
    </message>
    <message>
        <source>%1: holds no game</source>
        <translation>%1: no contiene ninguna partida</translation>
    </message>
    <message>
        <source>%1: a game from a set position is saved as PGN</source>
        <translation>%1: una partida desde una posición dada se guarda como PGN</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no saved game is</source>
        <translation>%1: ocupa más de %2 bytes, algo que ninguna partida guardada ocupa</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no PGN file read here is</source>
        <translation>%1: ocupa más de %2 bytes; aquí no se lee un archivo PGN tan grande</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <translation>%1: no se puede abrir (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be saved (%2)</source>
        <translation>%1: no se puede guardar (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: no se puede abrir</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>White has mated</source>
        <translation>Las blancas han dado mate</translation>
    </message>
    <message>
        <source>Black has mated</source>
        <translation>Las negras han dado mate</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Las blancas dan mate en %1</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Las negras dan mate en %1</translation>
    </message>
    <message>
        <source>the engine has no move in this position</source>
        <translation>el motor no tiene ninguna jugada en esta posición</translation>
    </message>
    <message>
        <source>the game cannot be read again: the file changed</source>
        <translation>la partida no se puede volver a leer: el archivo ha cambiado</translation>
    </message>
    <message>
        <source>GNU Chess is not installed (looked for gnuchess on the PATH and at %1).</source>
        <translation>GNU Chess no está instalado (se buscó gnuchess en el PATH y en %1).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (exit code %2).</source>
        <translation>%1 se detuvo inesperadamente (código de salida %2).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2: %3).</source>
        <translation>%1 se detuvo inesperadamente (terminado por la señal %2: %3).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2).</source>
        <translation>%1 se detuvo inesperadamente (terminado por la señal %2).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;%2&quot; within %3 seconds.</source>
        <translation>%1 no respondió «%2» en %3 segundos.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 cannot play from a set position.</source>
        <translation>%1 no puede jugar desde una posición dada.</translation>
    </message>
    <message>
        <source>%1 refused the game: %2.</source>
        <translation>%1 rechazó la partida: %2.</translation>
    </message>
</context>
<context>
    <name>EngineOptionsForm</name>
    <message>
        <source>%1 offers no options.</source>
        <translation>%1 no ofrece opciones.</translation>
    </message>
    <message>
        <source>Press at the start of each game</source>
        <translation>Pulsar al comienzo de cada partida</translation>
    </message>
</context>
<context>
    <name>EnginesDialog</name>
    <message>
        <source>Engines</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Engines found on this computer:</source>
        <translation>Motores encontrados en este equipo:</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Detectar</translation>
    </message>
    <message>
        <source>%1 is already listed as %2.</source>
        <translation>%1 ya está en la lista como %2.</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Comprobando %1…</translation>
    </message>
    <message>
        <source>Looking for engines…</source>
        <translation>Buscando motores…</translation>
    </message>
    <message>
        <source>Found 1 engine.</source>
        <translation>Se encontró 1 motor.</translation>
    </message>
    <message>
        <source>Found %1 engines.</source>
        <translation>Se encontraron %1 motores.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: 1 other program.</source>
        <translation>Descartado, sin indicios de ser un motor de ajedrez: 1 programa más.</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: %1 other programs.</source>
        <translation>Descartados, sin indicios de ser motores de ajedrez: %1 programas más.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>Se quitó %1.</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>No se añadió: %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1 (%2) — %3</source>
        <translation>%1 (%2) — %3</translation>
    </message>
    <message>
        <source>Choose a detected engine to see its options.</source>
        <translation>Elija un motor detectado para ver sus opciones.</translation>
    </message>
    <message>
        <source>GNU Chess and Stockfish are offered when installed. Add any other engine that speaks UCI or xboard:</source>
        <translation>GNU Chess y Stockfish se ofrecen si están instalados. Añada cualquier otro motor que hable UCI o xboard:</translation>
    </message>
    <message>
        <source>Add an engine</source>
        <translation>Añadir un motor</translation>
    </message>
    <message>
        <source>Added %1: it answered the %2 handshake.</source>
        <translation>Se añadió %1: respondió al saludo %2.</translation>
    </message>
</context>
<context>
    <name>FenField</name>
    <message>
        <source>Paste or type a position in FEN</source>
        <translation>Pegue o escriba una posición en FEN</translation>
    </message>
</context>
<context>
    <name>FullScreenAction</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
</context>
<context>
    <name>GameFileActions</name>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
</context>
<context>
    <name>GameFileReader</name>
    <message>
        <source>White&apos;s move %1</source>
        <translation>La jugada %1 de las blancas</translation>
    </message>
    <message>
        <source>Black&apos;s move %1</source>
        <translation>La jugada %1 de las negras</translation>
    </message>
    <message>
        <source>comes after the end of the game (%1)</source>
        <translation>llega después del final de la partida (%1)</translation>
    </message>
    <message>
        <source>is not a legal move</source>
        <translation>no es una jugada legal</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; %4</source>
        <translation>%1: %2, &apos;%3&apos;, %4</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Game files (*.chess *.pgn)</source>
        <translation>Archivos de partidas (*.chess *.pgn)</translation>
    </message>
    <message>
        <source>PGN (*.pgn)</source>
        <translation>PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Chess games (*.chess)</source>
        <translation>Partidas de ajedrez (*.chess)</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>New Game From Pos&amp;ition…</source>
        <translation>Nueva partida desde posic&amp;ión…</translation>
    </message>
    <message>
        <source>&amp;Engines…</source>
        <translation>&amp;Motores…</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Abandonar</translation>
    </message>
    <message>
        <source>Offer a &amp;Draw</source>
        <translation>Ofrecer &amp;tablas</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Re&amp;match</source>
        <translation>&amp;Revancha</translation>
    </message>
    <message>
        <source>Copy &amp;PGN</source>
        <translation>C&amp;opiar PGN</translation>
    </message>
    <message>
        <source>Copy &amp;FEN</source>
        <translation>Copiar &amp;FEN</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>Re&amp;cent</source>
        <translation>Partidas r&amp;ecientes</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Paused: Game → Pause (P) resumes the game</source>
        <translation>En pausa: Partida → Pausa (P) reanuda la partida</translation>
    </message>
    <message>
        <source>%1 accepts the draw</source>
        <translation>%1: tablas aceptadas</translation>
    </message>
    <message>
        <source>%1 declines the draw</source>
        <translation>%1: tablas rechazadas</translation>
    </message>
</context>
<context>
    <name>GameWidget</name>
    <message>
        <source>Resign</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>Resign the game for %1?</source>
        <translation>¿Abandonar la partida por las %1?</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Partida en curso</translation>
    </message>
    <message>
        <source>Discard the game in progress?</source>
        <translation>¿Descartar la partida en curso?</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partida terminada</translation>
    </message>
    <message>
        <source>%1 offers a draw. Does %2 accept?</source>
        <translation>Las %1 ofrecen tablas. ¿Aceptan las %2?</translation>
    </message>
    <message>
        <source>Offer a Draw</source>
        <translation>Ofrecer tablas</translation>
    </message>
    <message>
        <source>%1 is gone: it is no longer among the recent games</source>
        <translation>%1 ya no existe: deja de figurar entre las partidas recientes</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>The game cannot be resumed at the next start: %1</source>
        <translation>La partida no se podrá reanudar en el próximo inicio: %1</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturadas</translation>
    </message>
</context>
<context>
    <name>GameWording</name>
    <message>
        <source> vs </source>
        <translation> contra </translation>
    </message>
    <message>
        <source>%1 (%2) is thinking</source>
        <translation>%1 (%2) está pensando</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Juegan las %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Jaque: %1</translation>
    </message>
    <message>
        <source>%1 wins by checkmate</source>
        <translation>Las %1 ganan por jaque mate</translation>
    </message>
    <message>
        <source>Draw by stalemate</source>
        <translation>Tablas por rey ahogado</translation>
    </message>
    <message>
        <source>Draw by the fifty-move rule</source>
        <translation>Tablas por la regla de los cincuenta movimientos</translation>
    </message>
    <message>
        <source>Draw by repetition</source>
        <translation>Tablas por repetición</translation>
    </message>
    <message>
        <source>Draw: %1&apos;s time ran out and %2 has only the king</source>
        <translation>Tablas: a las %1 se les acabó el tiempo y las %2 solo tienen el rey</translation>
    </message>
    <message>
        <source>%1 wins on time</source>
        <translation>Las %1 ganan por tiempo</translation>
    </message>
    <message>
        <source>Draw by insufficient material</source>
        <translation>Tablas por material insuficiente</translation>
    </message>
    <message>
        <source>%1 resigns: %2 wins</source>
        <translation>Las %1 abandonan: ganan las %2</translation>
    </message>
    <message>
        <source>Draw by agreement</source>
        <translation>Tablas por acuerdo</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Game → New Game (%1) starts a game</source>
        <translation>Partida → Nueva partida (%1) empieza una partida</translation>
    </message>
    <message>
        <source>%1 Game → New Game (%2) starts another game.</source>
        <translation>%1 Partida → Nueva partida (%2) empieza otra partida.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>GNU Chess</source>
        <translation>GNU Chess</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>
&lt;h2&gt;How to play&lt;/h2&gt;
&lt;p&gt;White moves first, then the players take turns, one move each. Each side
tries to checkmate the other&apos;s king: to attack it so that no move can save it.&lt;/p&gt;

&lt;h3&gt;Moving a piece&lt;/h3&gt;
&lt;p&gt;Drag a piece with the left mouse button and let it go on the square it goes
to. A move the rules refuse goes back, and the status bar says why. Hold the
right mouse button on a piece to see the squares it may go to and the opposing
pieces that could reach its square.&lt;/p&gt;

&lt;h3&gt;How the pieces move&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;King&lt;/b&gt;: one square in any direction, never onto a square an opposing
piece attacks.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Queen&lt;/b&gt;: any number of squares along a row, a column or a diagonal.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rook&lt;/b&gt;: any number of squares along a row or a column.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bishop&lt;/b&gt;: any number of squares along a diagonal.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Knight&lt;/b&gt;: two squares one way and one to the side, jumping over
whatever stands between.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pawn&lt;/b&gt;: one square straight ahead, or two from its first square, onto
an empty square; it takes one square diagonally ahead. A pawn that reaches the
far row becomes a queen, rook, bishop or knight: the board asks which.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Every piece but the knight stops at the first piece in its way, and may take
it when it is an opposing one. No move may leave your own king attacked.&lt;/p&gt;

&lt;h3&gt;Special moves&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Castling&lt;/b&gt;: drag the king two squares towards a rook; the rook jumps to
the square the king crossed. Neither may have moved, the squares between them
must be empty, and the king may not be in check, cross an attacked square or
land on one.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;En passant&lt;/b&gt;: a pawn that has just moved two squares past an opposing
pawn standing beside it may be taken by that pawn as if it had moved one
square, on the very next move only.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;How a game ends&lt;/h3&gt;
&lt;p&gt;A game is won by checkmate, by resignation, or when the other side&apos;s time
runs out. It is drawn by stalemate (the side to move has no legal move and is
not in check), when the same position comes for the third time, after fifty
moves of each side without a capture or a pawn move, when neither side has
enough pieces left to mate, or by agreement.&lt;/p&gt;

&lt;h3&gt;The window&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Game&lt;/b&gt; starts a new game, between two people or against an engine, or
from a position you paste; loads and saves games (PGN or the program&apos;s own
file); takes moves back; resigns, offers a draw, pauses the clocks and plays a
rematch with colours exchanged; asks an engine for a move or analyses the
game; copies the game as PGN or the position as FEN.
&lt;b&gt;View&lt;/b&gt; turns the board, shows the analysis and the evaluation bar, and
fills the screen.&lt;/p&gt;
&lt;p&gt;The list beside the board holds the moves played, with the name of the
opening above them once the game follows a known line. Click a move, or use
the arrow keys and Home, to see the board as it stood after it; End returns
to the game.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Cómo jugar&lt;/h2&gt;
&lt;p&gt;Las blancas mueven primero; después los jugadores se turnan, una jugada cada
uno. Cada bando intenta dar jaque mate al rey contrario: atacarlo de modo que
ninguna jugada pueda salvarlo.&lt;/p&gt;

&lt;h3&gt;Mover una pieza&lt;/h3&gt;
&lt;p&gt;Arrastre una pieza con el botón izquierdo del ratón y suéltela en la casilla de
destino. Una jugada que las reglas no permiten vuelve atrás, y la barra de estado
dice por qué. Mantenga pulsado el botón derecho sobre una pieza para ver las
casillas a las que puede ir y las piezas contrarias que podrían alcanzar su
casilla.&lt;/p&gt;

&lt;h3&gt;Cómo se mueven las piezas&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Rey&lt;/b&gt;: una casilla en cualquier dirección, nunca a una casilla atacada
por una pieza contraria.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dama&lt;/b&gt;: cualquier número de casillas a lo largo de una fila, una columna o una diagonal.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Torre&lt;/b&gt;: cualquier número de casillas a lo largo de una fila o una columna.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Alfil&lt;/b&gt;: cualquier número de casillas a lo largo de una diagonal.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Caballo&lt;/b&gt;: dos casillas en una dirección y una hacia el lado, saltando
por encima de lo que haya en medio.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Peón&lt;/b&gt;: una casilla hacia delante, o dos desde su casilla inicial, a una
casilla vacía; captura una casilla en diagonal hacia delante. Un peón que llega a
la última fila se convierte en dama, torre, alfil o caballo: el tablero pregunta
en cuál.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Todas las piezas salvo el caballo se detienen ante la primera pieza en su
camino, y pueden capturarla si es contraria. Ninguna jugada puede dejar atacado al
propio rey.&lt;/p&gt;

&lt;h3&gt;Jugadas especiales&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Enroque&lt;/b&gt;: arrastre el rey dos casillas hacia una torre; la torre salta
a la casilla que el rey ha cruzado. Ninguno de los dos puede haberse movido, las
casillas entre ellos deben estar vacías, y el rey no puede estar en jaque, cruzar
una casilla atacada ni terminar en ella.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Captura al paso&lt;/b&gt;: un peón que acaba de avanzar dos casillas pasando junto
a un peón contrario puede ser capturado por ese peón como si hubiera avanzado una
sola casilla, pero solo en la jugada inmediatamente siguiente.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Cómo termina una partida&lt;/h3&gt;
&lt;p&gt;Una partida se gana por jaque mate, por abandono o cuando se agota el tiempo del
otro bando. Termina en tablas por ahogado (el bando que mueve no tiene ninguna
jugada legal y no está en jaque), cuando la misma posición se repite por tercera
vez, tras cincuenta jugadas de cada bando sin captura ni movimiento de peón, cuando
ningún bando tiene material suficiente para dar mate, o por acuerdo.&lt;/p&gt;

&lt;h3&gt;La ventana&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Partida&lt;/b&gt; empieza una partida nueva, entre dos personas o contra un motor,
o desde una posición pegada; carga y guarda partidas (PGN o el formato propio del
programa); deshace jugadas; abandona, ofrece tablas, pausa los relojes y juega una
revancha con los colores cambiados; pide una jugada a un motor o analiza la
partida; copia la partida como PGN o la posición como FEN.
&lt;b&gt;Ver&lt;/b&gt; gira el tablero, muestra el análisis y la barra de evaluación, y pasa a
pantalla completa.&lt;/p&gt;
&lt;p&gt;La lista junto al tablero contiene las jugadas realizadas, con el nombre de la
apertura encima en cuanto la partida sigue una línea conocida. Haga clic en una
jugada, o use las flechas e Inicio, para ver el tablero tal como quedó tras ella;
Fin vuelve a la partida.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Sixtyfour</source>
        <translation>&amp;Acerca de Sixtyfour</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keyboard shortcuts&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Atajos de teclado&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About Sixtyfour</source>
        <translation>Acerca de Sixtyfour</translation>
    </message>
    <message>
        <source>No engine was found: install GNU Chess or Stockfish to play against the computer.</source>
        <translation>No se encontró ningún motor: instale GNU Chess o Stockfish para jugar contra el ordenador.</translation>
    </message>
    <message>
        <source>Engines found: %1.</source>
        <translation>Motores encontrados: %1.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Chess on a graphical board, against a friend or an engine.&lt;/p&gt;&lt;p&gt;Sixtyfour is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Ajedrez en un tablero gráfico, contra un amigo o contra un motor.&lt;/p&gt;&lt;p&gt;Sixtyfour es software libre: puede redistribuirlo y modificarlo según los términos de la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;Compilado con Qt %2, en ejecución con Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>%1 is no longer installed.</source>
        <translation>%1 ya no está instalado.</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Reviewing after %1 — End returns to the game</source>
        <translation>Revisando tras %1 — Fin vuelve a la partida</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Reviewing the start position — End returns to the game</source>
        <translation>Revisando la posición inicial — Fin vuelve a la partida</translation>
    </message>
</context>
<context>
    <name>MoveListModel</name>
    <message>
        <source>%1 was better</source>
        <translation>%1 era mejor</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posición inicial</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Blancas:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Negras:</translation>
    </message>
    <message>
        <source>Chess</source>
        <translation>Ajedrez</translation>
    </message>
    <message>
        <source>New Game From Position</source>
        <translation>Nueva partida desde posición</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Tipo de juego</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>1: a beginner can win; 10: the engine&apos;s full strength</source>
        <translation>1: un principiante puede ganar; 10: toda la fuerza del motor</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Según el nivel</translation>
    </message>
    <message>
        <source>How long the engine thinks over a move in a game without a clock</source>
        <translation>Cuánto piensa el motor cada jugada en una partida sin reloj</translation>
    </message>
    <message>
        <source>Random colours</source>
        <translation>Colores al azar</translation>
    </message>
    <message>
        <source>The two players above draw who plays White</source>
        <translation>Los dos jugadores de arriba sortean quién juega con blancas</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>After each of your moves, an engine tells you of a mistake or a blunder</source>
        <translation>Tras cada una de sus jugadas, un motor le avisa de un error o un error grave</translation>
    </message>
</context>
<context>
    <name>OrientationMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>My side at the bottom</source>
        <translation>Mi bando abajo</translation>
    </message>
    <message>
        <source>As set up</source>
        <translation>Como se dispuso</translation>
    </message>
    <message>
        <source>White at the bottom</source>
        <translation>Blancas abajo</translation>
    </message>
    <message>
        <source>Black at the bottom</source>
        <translation>Negras abajo</translation>
    </message>
</context>
<context>
    <name>PgnFileIndexer</name>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
</context>
<context>
    <name>PgnGameChooser</name>
    <message>
        <source>Choose a game</source>
        <translation>Elegir una partida</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged game(s) cannot be loaded: greyed, the reason shown when pointed at.</source>
        <translation>
            <numerusform>%n partida dañada no se puede cargar: aparece en gris y el motivo se muestra al señalarla.</numerusform>
            <numerusform>%n partidas dañadas no se pueden cargar: aparecen en gris y el motivo se muestra al señalarlas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PgnGameListModel</name>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Board &amp;colours:</source>
        <translation>&amp;Colores del tablero:</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Font symbols</source>
        <translation>Símbolos de fuente</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Piezas:</translation>
    </message>
    <message>
        <source>Standard (Nf3)</source>
        <translation>Estándar (Cf3)</translation>
    </message>
    <message>
        <source>Long (Ng1-f3)</source>
        <translation>Larga (Cg1-f3)</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notación:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>&amp;Slide of a move:</source>
        <translation>&amp;Deslizamiento de una jugada:</translation>
    </message>
    <message>
        <source>C&amp;oordinates around the board</source>
        <translation>C&amp;oordenadas alrededor del tablero</translation>
    </message>
    <message>
        <source>&amp;Legal moves of a piece picked up</source>
        <translation>Jugadas &amp;legales de una pieza levantada</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>Figurine (♘f3)</source>
        <translation>Figurativa (♘f3)</translation>
    </message>
</context>
<context>
    <name>PromotionDialog</name>
    <message>
        <source>Promotion Selector</source>
        <translation>Coronación</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Alfil</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Caballo</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Qt2DPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>QtEngineConnection</name>
    <message>
        <source>%1 wrote a line longer than %2 bytes.</source>
        <translation>%1 escribió una línea de más de %2 bytes.</translation>
    </message>
</context>
<context>
    <name>QtEngineDialogue</name>
    <message>
        <source>%1 played %2, a move the rules refuse; it will not offer another.</source>
        <translation>%1 jugó %2, una jugada que las reglas no permiten; no ofrecerá otra.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 lines without a move.</source>
        <translation>%1 escribió más de %2 líneas sin ninguna jugada.</translation>
    </message>
    <message>
        <source>%1 has stopped: %2</source>
        <translation>%1 se ha detenido: %2</translation>
    </message>
    <message>
        <source>%1 has no move to play: %2</source>
        <translation>%1 no tiene ninguna jugada: %2</translation>
    </message>
    <message>
        <source>%1 sent a move that cannot be read: &apos;%2&apos;.</source>
        <translation>%1 envió una jugada que no se puede leer: &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>QtEngineProbe</name>
    <message>
        <source>%1 Nor: %2</source>
        <translation>%1 Tampoco: %2</translation>
    </message>
</context>
<context>
    <name>QtEngineProcessFactory</name>
    <message>
        <source>%1 has stopped (exit code %2).</source>
        <translation>%1 se ha detenido (código de salida %2).</translation>
    </message>
    <message>
        <source>%1 could not be started from %2: %3</source>
        <translation>No se pudo iniciar %1 desde %2: %3</translation>
    </message>
    <message>
        <source>%1 has stopped: it crashed.</source>
        <translation>%1 se ha detenido: ha fallado.</translation>
    </message>
</context>
<context>
    <name>QtGNUChessControler</name>
    <message>
        <source>%1 has not answered for %2 s.</source>
        <translation>%1 no ha respondido en %2 s.</translation>
    </message>
</context>
<context>
    <name>QtGameAnalyser</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 no respondió en %2 s.</translation>
    </message>
</context>
<context>
    <name>QtMoveSuggester</name>
    <message>
        <source>%1 suggested no move within %2 s.</source>
        <translation>%1 no sugirió ninguna jugada en %2 s.</translation>
    </message>
</context>
<context>
    <name>QtUciHandshake</name>
    <message>
        <source>%1 did not answer &quot;uci&quot; with &quot;uciok&quot; within %2 s: it is no UCI engine.</source>
        <translation>%1 no respondió &quot;uciok&quot; a &quot;uci&quot; en %2 s: no es un motor UCI.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 KB without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 escribió más de %2 KB sin &quot;uciok&quot;: no es un motor UCI.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 no se puede iniciar: %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;uci&quot; with &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 terminó sin responder &quot;uciok&quot; a &quot;uci&quot;: no es un motor UCI.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 escribió una línea de más de %2 bytes sin &quot;uciok&quot;: no es un motor UCI.</translation>
    </message>
</context>
<context>
    <name>QtXboardHandshake</name>
    <message>
        <source>%1 wrote more than %2 KB without &quot;done=1&quot;: it is no xboard engine.</source>
        <translation>%1 escribió más de %2 KB sin &quot;done=1&quot;: no es un motor xboard.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;protover 2&quot; with its features within %2 s: it is no xboard engine.</source>
        <translation>%1 no respondió a &quot;protover 2&quot; con sus características en %2 s: no es un motor xboard.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 no se puede iniciar: %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;protover 2&quot;: it is no xboard engine.</source>
        <translation>%1 terminó sin responder a &quot;protover 2&quot;: no es un motor xboard.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes: it is no xboard engine.</source>
        <translation>%1 escribió una línea de más de %2 bytes: no es un motor xboard.</translation>
    </message>
    <message>
        <source>%1 plays only %2, not chess.</source>
        <translation>%1 solo juega a %2, no al ajedrez.</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>The game in progress when Sixtyfour last closed</source>
        <translation>La partida en curso cuando Sixtyfour se cerró por última vez</translation>
    </message>
    <message>
        <source>Recent games</source>
        <translation>Partidas recientes</translation>
    </message>
</context>
<context>
    <name>SuggestMoveAction</name>
    <message>
        <source>Suggest a &amp;Move</source>
        <translation>Sugerir &amp;jugada</translation>
    </message>
    <message>
        <source>No suggestion: %1</source>
        <translation>Sin sugerencia: %1</translation>
    </message>
    <message>
        <source>No chess engine is installed: install GNU Chess or Stockfish for suggestions.</source>
        <translation>No hay ningún motor de ajedrez instalado: instale GNU Chess o Stockfish para las sugerencias.</translation>
    </message>
    <message>
        <source>%1 is looking for a move…</source>
        <translation>%1 está buscando una jugada…</translation>
    </message>
    <message>
        <source>No suggestion: %1 suggested %2, a move the rules refuse.</source>
        <translation>Sin sugerencia: %1 sugirió %2, una jugada que las reglas no permiten.</translation>
    </message>
    <message>
        <source>Suggested: %1</source>
        <translation>Sugerida: %1</translation>
    </message>
</context>
<context>
    <name>TimeControlChooser</name>
    <message>
        <source>No clock</source>
        <translation>Sin reloj</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
</TS>
