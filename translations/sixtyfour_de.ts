<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalyseGameAction</name>
    <message>
        <source>&amp;Analyse Game…</source>
        <translation>Partie anal&amp;ysieren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Partie analysieren</translation>
    </message>
    <message>
        <source>Time for each position (ms):</source>
        <translation>Zeit je Stellung (ms):</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>Keine Schach-Engine installiert: Installieren Sie Stockfish oder GNU Chess für die Analyse.</translation>
    </message>
    <message>
        <source>The analysis stopped: %1</source>
        <translation>Die Analyse wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>%1 is analysing the game…</source>
        <translation>%1 analysiert die Partie…</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, average loss %5 centipawns</source>
        <translation>%1: %2, %3, %4, durchschnittlicher Verlust %5 Centibauern</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>Ungenauigkeit</translation>
    </message>
    <message>
        <source>inaccuracies</source>
        <translation>Ungenauigkeiten</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>grober Fehler</translation>
    </message>
    <message>
        <source>blunders</source>
        <translation>grobe Fehler</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>The game is analysed.</source>
        <translation>Die Partie ist analysiert.</translation>
    </message>
</context>
<context>
    <name>AnalysisDock</name>
    <message>
        <source>%1 M nodes/s</source>
        <translation>%1 M Knoten/s</translation>
    </message>
    <message>
        <source>%1 k nodes/s</source>
        <translation>%1 k Knoten/s</translation>
    </message>
    <message>
        <source>%1 nodes/s</source>
        <translation>%1 Knoten/s</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>Keine Schach-Engine installiert: Installieren Sie Stockfish oder GNU Chess für die Analyse.</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Tiefe %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Keine Analyse</translation>
    </message>
</context>
<context>
    <name>AnalysisViews</name>
    <message>
        <source>Evaluation Bar</source>
        <translation>Bewertungsbalken</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Evaluation Bar</source>
        <translation>&amp;Bewertungsbalken</translation>
    </message>
    <message>
        <source>Show Best Move &amp;Arrow</source>
        <translation>&amp;Pfeil für den besten Zug</translation>
    </message>
</context>
<context>
    <name>ClockView</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Trainer</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>In a game against an engine, tells of your mistakes and blunders</source>
        <translation>Sagt in einer Partie gegen ein Schachprogramm, wo Sie Fehler und grobe Fehler machen</translation>
    </message>
    <message>
        <source>The better move and the engine&apos;s threat, as arrows on the board</source>
        <translation>Der bessere Zug und die Drohung des Programms, als Pfeile auf dem Brett</translation>
    </message>
</context>
<context>
    <name>CoachWording</name>
    <message>
        <source>%1 allows %2: %3 was better, %4</source>
        <translation>%1 erlaubt %2: %3 war besser, %4</translation>
    </message>
    <message>
        <source>%1 allows %2, %3</source>
        <translation>%1 erlaubt %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 was better, %3</source>
        <translation>%1: %2 war besser, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, taking a pawn</source>
        <translation>%1, womit ein Bauer geschlagen wird</translation>
    </message>
    <message>
        <source>%1, taking the knight</source>
        <translation>%1, womit der Springer geschlagen wird</translation>
    </message>
    <message>
        <source>%1, taking the bishop</source>
        <translation>%1, womit der Läufer geschlagen wird</translation>
    </message>
    <message>
        <source>%1, taking the rook</source>
        <translation>%1, womit der Turm geschlagen wird</translation>
    </message>
    <message>
        <source>%1, taking the queen</source>
        <translation>%1, womit die Dame geschlagen wird</translation>
    </message>
</context>
<context>
    <name>CoreWording</name>
    <message>
        <source>there is no piece on that square</source>
        <translation>auf diesem Feld steht keine Figur</translation>
    </message>
    <message>
        <source>that piece belongs to the other side</source>
        <translation>diese Figur gehört der Gegenseite</translation>
    </message>
    <message>
        <source>that square is off the board</source>
        <translation>dieses Feld liegt außerhalb des Bretts</translation>
    </message>
    <message>
        <source>the piece has to leave its square</source>
        <translation>die Figur muss ihr Feld verlassen</translation>
    </message>
    <message>
        <source>a piece cannot take one of its own</source>
        <translation>eine Figur kann keine eigene Figur schlagen</translation>
    </message>
    <message>
        <source>the path is blocked</source>
        <translation>der Weg ist versperrt</translation>
    </message>
    <message>
        <source>the king would be in check</source>
        <translation>der König stünde im Schach</translation>
    </message>
    <message>
        <source>a pawn moves straight ahead</source>
        <translation>ein Bauer zieht geradeaus</translation>
    </message>
    <message>
        <source>a pawn moves one square ahead, or two from its starting square</source>
        <translation>ein Bauer zieht ein Feld vorwärts, von seinem Ausgangsfeld auch zwei</translation>
    </message>
    <message>
        <source>a pawn moves two squares only from its starting square</source>
        <translation>ein Bauer zieht nur von seinem Ausgangsfeld zwei Felder</translation>
    </message>
    <message>
        <source>a pawn takes diagonally</source>
        <translation>ein Bauer schlägt schräg</translation>
    </message>
    <message>
        <source>a pawn moves diagonally only to take</source>
        <translation>ein Bauer zieht nur schräg, um zu schlagen</translation>
    </message>
    <message>
        <source>en passant only right after the double step</source>
        <translation>en passant nur direkt nach dem Doppelschritt</translation>
    </message>
    <message>
        <source>a pawn reaching the last row must become another piece</source>
        <translation>ein Bauer auf der letzten Reihe muss umgewandelt werden</translation>
    </message>
    <message>
        <source>a knight moves in an L shape</source>
        <translation>ein Springer zieht in L-Form</translation>
    </message>
    <message>
        <source>a bishop moves diagonally</source>
        <translation>ein Läufer zieht schräg</translation>
    </message>
    <message>
        <source>a rook moves along a rank or a file</source>
        <translation>ein Turm zieht entlang einer Reihe oder Linie</translation>
    </message>
    <message>
        <source>a queen moves along a rank, a file or a diagonal</source>
        <translation>eine Dame zieht entlang einer Reihe, Linie oder Diagonale</translation>
    </message>
    <message>
        <source>a king moves one square</source>
        <translation>ein König zieht ein Feld weit</translation>
    </message>
    <message>
        <source>the king or the rook has already moved</source>
        <translation>der König oder der Turm hat schon gezogen</translation>
    </message>
    <message>
        <source>there is no rook to castle with</source>
        <translation>es gibt keinen Turm für die Rochade</translation>
    </message>
    <message>
        <source>castling out of check</source>
        <translation>Rochade aus dem Schach</translation>
    </message>
    <message>
        <source>castling through an attacked square</source>
        <translation>Rochade über ein angegriffenes Feld</translation>
    </message>
    <message>
        <source>the king has left its square</source>
        <translation>der König hat sein Feld verlassen</translation>
    </message>
    <message>
        <source>only a pawn reaching the last row is promoted</source>
        <translation>nur ein Bauer auf der letzten Reihe wird umgewandelt</translation>
    </message>
    <message>
        <source>is not a move in standard notation</source>
        <translation>ist kein Zug in algebraischer Notation</translation>
    </message>
    <message>
        <source>no white pawn can go to %1</source>
        <translation>kein weißer Bauer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no white rook can go to %1</source>
        <translation>kein weißer Turm kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no white knight can go to %1</source>
        <translation>kein weißer Springer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no white bishop can go to %1</source>
        <translation>kein weißer Läufer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no white queen can go to %1</source>
        <translation>keine weiße Dame kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no white king can go to %1</source>
        <translation>kein weißer König kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black pawn can go to %1</source>
        <translation>kein schwarzer Bauer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black rook can go to %1</source>
        <translation>kein schwarzer Turm kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black knight can go to %1</source>
        <translation>kein schwarzer Springer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black bishop can go to %1</source>
        <translation>kein schwarzer Läufer kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black queen can go to %1</source>
        <translation>keine schwarze Dame kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>no black king can go to %1</source>
        <translation>kein schwarzer König kann nach %1 ziehen</translation>
    </message>
    <message>
        <source>is not complete: a pawn reaching the last row becomes another piece, as in %1</source>
        <translation>ist unvollständig: ein Bauer auf der letzten Reihe wird umgewandelt, wie in %1</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can both go to %3</source>
        <translation>ist mehrdeutig: die Türme auf %1 und %2 können beide nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can both go to %3</source>
        <translation>ist mehrdeutig: die Springer auf %1 und %2 können beide nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can both go to %3</source>
        <translation>ist mehrdeutig: die Läufer auf %1 und %2 können beide nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can both go to %3</source>
        <translation>ist mehrdeutig: die Damen auf %1 und %2 können beide nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can all go to %3</source>
        <translation>ist mehrdeutig: die Türme auf %1 und %2 können alle nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can all go to %3</source>
        <translation>ist mehrdeutig: die Springer auf %1 und %2 können alle nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can all go to %3</source>
        <translation>ist mehrdeutig: die Läufer auf %1 und %2 können alle nach %3 ziehen</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can all go to %3</source>
        <translation>ist mehrdeutig: die Damen auf %1 und %2 können alle nach %3 ziehen</translation>
    </message>
    <message>
        <source>is not legal: %1</source>
        <translation>ist nicht regelgerecht: %1</translation>
    </message>
    <message>
        <source>White&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>Der %1. Zug von Weiß, &apos;%2&apos;, %3</translation>
    </message>
    <message>
        <source>Black&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>Der %1. Zug von Schwarz, &apos;%2&apos;, %3</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>mehr als 8 Reihen</translation>
    </message>
    <message>
        <source>the piece placement does not describe 8 ranks of 8 squares</source>
        <translation>die Figurenstellung beschreibt nicht 8 Reihen zu 8 Feldern</translation>
    </message>
    <message>
        <source>a castling right without its king and rook on their squares</source>
        <translation>ein Rochaderecht ohne König und Turm auf ihren Feldern</translation>
    </message>
    <message>
        <source>White has more than 8 pawns</source>
        <translation>Weiß hat mehr als 8 Bauern</translation>
    </message>
    <message>
        <source>Black has more than 8 pawns</source>
        <translation>Schwarz hat mehr als 8 Bauern</translation>
    </message>
    <message>
        <source>White has more pieces than promotions can give</source>
        <translation>Weiß hat mehr Figuren, als Umwandlungen ergeben können</translation>
    </message>
    <message>
        <source>Black has more pieces than promotions can give</source>
        <translation>Schwarz hat mehr Figuren, als Umwandlungen ergeben können</translation>
    </message>
    <message>
        <source>a pawn on the first or last rank</source>
        <translation>ein Bauer auf der ersten oder letzten Reihe</translation>
    </message>
    <message>
        <source>each side needs exactly one king</source>
        <translation>jede Seite braucht genau einen König</translation>
    </message>
    <message>
        <source>the side not to move is in check</source>
        <translation>die Seite, die nicht am Zug ist, steht im Schach</translation>
    </message>
    <message>
        <source>a FEN needs at least placement, side, castling and en passant fields</source>
        <translation>eine FEN braucht mindestens die Felder für Stellung, Zugrecht, Rochade und en passant</translation>
    </message>
    <message>
        <source>rank %1 does not have 8 squares</source>
        <translation>Reihe %1 hat nicht 8 Felder</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>Reihe %1 hat mehr als 8 Felder</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the piece placement</source>
        <translation>unerwartetes Zeichen &apos;%1&apos; in der Figurenstellung</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the castling rights</source>
        <translation>unerwartetes Zeichen &apos;%1&apos; in den Rochaderechten</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>ungültiges en-passant-Feld &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad move counter &apos;%1&apos;</source>
        <translation>ungültiger Zugzähler &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected text after the FEN: &apos;%1&apos;</source>
        <translation>unerwarteter Text nach der FEN: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the side to move must be &apos;w&apos; or &apos;b&apos;, not &apos;%1&apos;</source>
        <translation>die Seite am Zug muss &apos;w&apos; oder &apos;b&apos; sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a variation in parentheses is not closed</source>
        <translation>eine Variante in Klammern ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a &apos;)&apos; closes no variation</source>
        <translation>ein &apos;)&apos; schließt keine Variante</translation>
    </message>
    <message>
        <source>a tag without a name</source>
        <translation>ein Tag ohne Namen</translation>
    </message>
    <message>
        <source>a comment in braces is not closed</source>
        <translation>ein Kommentar in geschweiften Klammern ist nicht geschlossen</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>unerwartetes Zeichen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the tag %1 has no value in double quotes</source>
        <translation>der Tag %1 hat keinen Wert in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>the value of the tag %1 is not closed</source>
        <translation>der Wert des Tags %1 ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the tag %1 is not closed with ]</source>
        <translation>der Tag %1 ist nicht mit ] geschlossen</translation>
    </message>
    <message>
        <source>the game has more than %1 tags</source>
        <translation>die Partie hat mehr als %1 Tags</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>der FEN-Tag ist keine Stellung: %1</translation>
    </message>
    <message>
        <source>a word longer than %1 characters is not a move</source>
        <translation>ein Wort mit mehr als %1 Zeichen ist kein Zug</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a move</source>
        <translation>&apos;%1&apos; ist kein Zug</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no reply from Black</source>
        <translation>&apos;%1&apos; hat keine Antwort von Schwarz</translation>
    </message>
    <message>
        <source>%1: is not a saved game file</source>
        <translation>%1: ist keine gespeicherte Partie</translation>
    </message>
    <message>
        <source>%1: is not a PGN file</source>
        <translation>%1: ist keine PGN-Datei</translation>
    </message>
    <message>
        <source>%1: holds no game</source>
        <translation>%1: enthält keine Partie</translation>
    </message>
    <message>
        <source>%1: a game from a set position is saved as PGN</source>
        <translation>%1: eine Partie aus einer vorgegebenen Stellung wird als PGN gespeichert</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no saved game is</source>
        <translation>%1: ist größer als %2 Bytes, was keine gespeicherte Partie ist</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no PGN file read here is</source>
        <translation>%1: ist größer als %2 Bytes; so große PGN-Dateien werden hier nicht gelesen</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <translation>%1: kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be saved (%2)</source>
        <translation>%1: kann nicht gespeichert werden (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>White has mated</source>
        <translation>Weiß hat mattgesetzt</translation>
    </message>
    <message>
        <source>Black has mated</source>
        <translation>Schwarz hat mattgesetzt</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Weiß setzt in %1 matt</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Schwarz setzt in %1 matt</translation>
    </message>
    <message>
        <source>the engine has no move in this position</source>
        <translation>die Engine hat in dieser Stellung keinen Zug</translation>
    </message>
    <message>
        <source>the game cannot be read again: the file changed</source>
        <translation>die Partie kann nicht erneut gelesen werden: die Datei wurde geändert</translation>
    </message>
    <message>
        <source>GNU Chess is not installed (looked for gnuchess on the PATH and at %1).</source>
        <translation>GNU Chess ist nicht installiert (gnuchess wurde im PATH und unter %1 gesucht).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (exit code %2).</source>
        <translation>%1 wurde unerwartet beendet (Rückgabewert %2).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2: %3).</source>
        <translation>%1 wurde unerwartet beendet (durch Signal %2 abgebrochen: %3).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2).</source>
        <translation>%1 wurde unerwartet beendet (durch Signal %2 abgebrochen).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;%2&quot; within %3 seconds.</source>
        <translation>%1 hat nicht innerhalb von %3 Sekunden „%2“ geantwortet.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 cannot play from a set position.</source>
        <translation>%1 kann nicht aus einer vorgegebenen Stellung spielen.</translation>
    </message>
    <message>
        <source>%1 refused the game: %2.</source>
        <translation>%1 hat die Partie abgelehnt: %2.</translation>
    </message>
</context>
<context>
    <name>EngineOptionsForm</name>
    <message>
        <source>%1 offers no options.</source>
        <translation>%1 bietet keine Optionen an.</translation>
    </message>
    <message>
        <source>Press at the start of each game</source>
        <translation>Zu Beginn jeder Partie drücken</translation>
    </message>
</context>
<context>
    <name>EnginesDialog</name>
    <message>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Engines found on this computer:</source>
        <translation>Auf diesem Rechner gefundene Engines:</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>%1 is already listed as %2.</source>
        <translation>%1 steht schon als %2 in der Liste.</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Prüfe %1…</translation>
    </message>
    <message>
        <source>Looking for engines…</source>
        <translation>Suche nach Engines…</translation>
    </message>
    <message>
        <source>Found 1 engine.</source>
        <translation>1 Engine gefunden.</translation>
    </message>
    <message>
        <source>Found %1 engines.</source>
        <translation>%1 Engines gefunden.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: 1 other program.</source>
        <translation>Übergangen, ohne Anzeichen einer Schach-Engine: 1 anderes Programm.</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: %1 other programs.</source>
        <translation>Übergangen, ohne Anzeichen einer Schach-Engine: %1 andere Programme.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 entfernt.</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nicht hinzugefügt: %1</translation>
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
        <translation>Wählen Sie eine gefundene Engine, um ihre Optionen zu sehen.</translation>
    </message>
    <message>
        <source>GNU Chess and Stockfish are offered when installed. Add any other engine that speaks UCI or xboard:</source>
        <translation>GNU Chess und Stockfish werden angeboten, wenn sie installiert sind. Fügen Sie jede andere Engine hinzu, die UCI oder xboard spricht:</translation>
    </message>
    <message>
        <source>Add an engine</source>
        <translation>Engine hinzufügen</translation>
    </message>
    <message>
        <source>Added %1: it answered the %2 handshake.</source>
        <translation>%1 hinzugefügt: Die Engine hat auf die %2-Begrüßung geantwortet.</translation>
    </message>
</context>
<context>
    <name>FenField</name>
    <message>
        <source>Paste or type a position in FEN</source>
        <translation>Stellung in FEN einfügen oder eingeben</translation>
    </message>
</context>
<context>
    <name>FullScreenAction</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>GameFileActions</name>
    <message>
        <source>Load game</source>
        <translation>Partie laden</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Partie speichern</translation>
    </message>
</context>
<context>
    <name>GameFileReader</name>
    <message>
        <source>White&apos;s move %1</source>
        <translation>Der %1. Zug von Weiß</translation>
    </message>
    <message>
        <source>Black&apos;s move %1</source>
        <translation>Der %1. Zug von Schwarz</translation>
    </message>
    <message>
        <source>comes after the end of the game (%1)</source>
        <translation>folgt nach dem Ende der Partie (%1)</translation>
    </message>
    <message>
        <source>is not a legal move</source>
        <translation>ist kein regelgerechter Zug</translation>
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
        <translation>Partiedateien (*.chess *.pgn)</translation>
    </message>
    <message>
        <source>PGN (*.pgn)</source>
        <translation>PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Chess games (*.chess)</source>
        <translation>Schachpartien (*.chess)</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neue Partie</translation>
    </message>
    <message>
        <source>New Game From Pos&amp;ition…</source>
        <translation>Neue Partie aus S&amp;tellung…</translation>
    </message>
    <message>
        <source>&amp;Engines…</source>
        <translation>&amp;Engines…</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>Offer a &amp;Draw</source>
        <translation>&amp;Remis anbieten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Re&amp;match</source>
        <translation>Re&amp;vanche</translation>
    </message>
    <message>
        <source>Copy &amp;PGN</source>
        <translation>PGN k&amp;opieren</translation>
    </message>
    <message>
        <source>Copy &amp;FEN</source>
        <translation>&amp;FEN kopieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>Re&amp;cent</source>
        <translation>Z&amp;uletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Paused: Game → Pause (P) resumes the game</source>
        <translation>Pausiert: Spiel → Pause (P) setzt die Partie fort</translation>
    </message>
    <message>
        <source>%1 accepts the draw</source>
        <translation>%1 nimmt das Remis an</translation>
    </message>
    <message>
        <source>%1 declines the draw</source>
        <translation>%1 lehnt das Remis ab</translation>
    </message>
</context>
<context>
    <name>GameWidget</name>
    <message>
        <source>Resign</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Resign the game for %1?</source>
        <translation>Die Partie für %1 aufgeben?</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Laufende Partie</translation>
    </message>
    <message>
        <source>Discard the game in progress?</source>
        <translation>Die laufende Partie verwerfen?</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie beendet</translation>
    </message>
    <message>
        <source>%1 offers a draw. Does %2 accept?</source>
        <translation>%1 bietet Remis an. Nimmt %2 an?</translation>
    </message>
    <message>
        <source>Offer a Draw</source>
        <translation>Remis anbieten</translation>
    </message>
    <message>
        <source>%1 is gone: it is no longer among the recent games</source>
        <translation>%1 ist nicht mehr vorhanden: Die Datei steht nicht mehr unter den letzten Partien</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>The game cannot be resumed at the next start: %1</source>
        <translation>Die Partie kann beim nächsten Start nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Geschlagen</translation>
    </message>
</context>
<context>
    <name>GameWording</name>
    <message>
        <source> vs </source>
        <translation> gegen </translation>
    </message>
    <message>
        <source>%1 (%2) is thinking</source>
        <translation>%1 (%2) denkt nach</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Schach: %1</translation>
    </message>
    <message>
        <source>%1 wins by checkmate</source>
        <translation>%1 gewinnt durch Schachmatt</translation>
    </message>
    <message>
        <source>Draw by stalemate</source>
        <translation>Remis durch Patt</translation>
    </message>
    <message>
        <source>Draw by the fifty-move rule</source>
        <translation>Remis durch die 50-Züge-Regel</translation>
    </message>
    <message>
        <source>Draw by repetition</source>
        <translation>Remis durch Stellungswiederholung</translation>
    </message>
    <message>
        <source>Draw: %1&apos;s time ran out and %2 has only the king</source>
        <translation>Remis: %1 hat die Zeit überschritten und %2 hat nur noch den König</translation>
    </message>
    <message>
        <source>%1 wins on time</source>
        <translation>%1 gewinnt durch Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Draw by insufficient material</source>
        <translation>Remis durch ungenügendes Material</translation>
    </message>
    <message>
        <source>%1 resigns: %2 wins</source>
        <translation>%1 gibt auf: %2 gewinnt</translation>
    </message>
    <message>
        <source>Draw by agreement</source>
        <translation>Remis durch Vereinbarung</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Game → New Game (%1) starts a game</source>
        <translation>Spiel → Neue Partie (%1) beginnt eine Partie</translation>
    </message>
    <message>
        <source>%1 Game → New Game (%2) starts another game.</source>
        <translation>%1 Spiel → Neue Partie (%2) beginnt eine neue Partie.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>GNU Chess</source>
        <translation>GNU Chess</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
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
&lt;h2&gt;So wird gespielt&lt;/h2&gt;
&lt;p&gt;Weiß zieht zuerst, dann ziehen die Spieler abwechselnd, jeder einen Zug. Jede
Seite versucht, den König der anderen mattzusetzen: ihn so anzugreifen, dass kein
Zug ihn retten kann.&lt;/p&gt;

&lt;h3&gt;Eine Figur ziehen&lt;/h3&gt;
&lt;p&gt;Ziehen Sie eine Figur mit der linken Maustaste und lassen Sie sie auf dem
Zielfeld los. Ein Zug, den die Regeln nicht erlauben, wird zurückgesetzt, und die
Statusleiste nennt den Grund. Halten Sie die rechte Maustaste auf einer Figur
gedrückt, um die Felder zu sehen, die sie erreichen kann, und die gegnerischen
Figuren, die ihr Feld erreichen könnten.&lt;/p&gt;

&lt;h3&gt;Wie die Figuren ziehen&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;König&lt;/b&gt;: ein Feld in jede Richtung, nie auf ein Feld, das eine
gegnerische Figur angreift.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dame&lt;/b&gt;: beliebig viele Felder entlang einer Reihe, einer Linie oder einer Diagonale.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Turm&lt;/b&gt;: beliebig viele Felder entlang einer Reihe oder einer Linie.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Läufer&lt;/b&gt;: beliebig viele Felder entlang einer Diagonale.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Springer&lt;/b&gt;: zwei Felder in eine Richtung und eines zur Seite; er
überspringt, was dazwischen steht.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Bauer&lt;/b&gt;: ein Feld geradeaus, oder zwei von seinem Ausgangsfeld, auf ein
leeres Feld; er schlägt ein Feld schräg nach vorn. Ein Bauer, der die letzte
Reihe erreicht, wird zu Dame, Turm, Läufer oder Springer: das Brett fragt, zu welcher Figur.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Jede Figur außer dem Springer hält an der ersten Figur in ihrem Weg an und darf
sie schlagen, wenn es eine gegnerische ist. Kein Zug darf den eigenen König
angegriffen lassen.&lt;/p&gt;

&lt;h3&gt;Besondere Züge&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Rochade&lt;/b&gt;: Ziehen Sie den König zwei Felder auf einen Turm zu; der Turm
springt auf das Feld, das der König überquert hat. Keiner von beiden darf schon
gezogen haben, die Felder zwischen ihnen müssen leer sein, und der König darf
weder im Schach stehen noch ein angegriffenes Feld überqueren oder darauf landen.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;En passant&lt;/b&gt;: Ein Bauer, der gerade zwei Felder an einem gegnerischen
Bauern neben ihm vorbeigezogen ist, darf von diesem Bauern geschlagen werden, als
wäre er nur ein Feld gezogen, aber nur im unmittelbar folgenden Zug.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Wie eine Partie endet&lt;/h3&gt;
&lt;p&gt;Eine Partie wird durch Schachmatt gewonnen, durch Aufgabe, oder wenn die Zeit
der anderen Seite abläuft. Sie endet remis durch Patt (die Seite am Zug hat keinen
regelgerechten Zug und steht nicht im Schach), wenn dieselbe Stellung zum dritten
Mal entsteht, nach fünfzig Zügen jeder Seite ohne Schlagen und ohne Bauernzug, wenn
keine Seite genug Material zum Mattsetzen hat, oder durch Einigung.&lt;/p&gt;

&lt;h3&gt;Das Fenster&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Spiel&lt;/b&gt; beginnt eine neue Partie, zwischen zwei Personen oder gegen eine
Engine, oder aus einer eingefügten Stellung; lädt und speichert Partien (PGN oder
das eigene Dateiformat des Programms); nimmt Züge zurück; gibt auf, bietet Remis
an, hält die Uhren an und spielt eine Revanche mit getauschten Farben; lässt eine
Engine einen Zug vorschlagen oder die Partie analysieren; kopiert die Partie als
PGN oder die Stellung als FEN.
&lt;b&gt;Ansicht&lt;/b&gt; dreht das Brett, zeigt die Analyse und den Bewertungsbalken und
schaltet auf Vollbild.&lt;/p&gt;
&lt;p&gt;Die Liste neben dem Brett enthält die gespielten Züge, darüber den Namen der
Eröffnung, sobald die Partie einer bekannten Variante folgt. Klicken Sie auf einen
Zug, oder benutzen Sie die Pfeiltasten und Pos1, um das Brett so zu sehen, wie es
danach stand; Ende kehrt zur Partie zurück.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;So wird gespielt</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Sixtyfour</source>
        <translation>Ü&amp;ber Sixtyfour</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keyboard shortcuts&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Tastenkürzel&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Sixtyfour</source>
        <translation>Über Sixtyfour</translation>
    </message>
    <message>
        <source>No engine was found: install GNU Chess or Stockfish to play against the computer.</source>
        <translation>Keine Engine gefunden: Installieren Sie GNU Chess oder Stockfish, um gegen den Computer zu spielen.</translation>
    </message>
    <message>
        <source>Engines found: %1.</source>
        <translation>Gefundene Engines: %1.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Chess on a graphical board, against a friend or an engine.&lt;/p&gt;&lt;p&gt;Sixtyfour is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Schach auf einem grafischen Brett, gegen einen Freund oder eine Engine.&lt;/p&gt;&lt;p&gt;Sixtyfour ist freie Software: Sie dürfen sie unter den Bedingungen der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), weitergeben und verändern. Sie wird ohne jede Gewährleistung geliefert.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>%1 is no longer installed.</source>
        <translation>%1 ist nicht mehr installiert.</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Reviewing after %1 — End returns to the game</source>
        <translation>Rückschau nach %1 — Ende kehrt zur Partie zurück</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Reviewing the start position — End returns to the game</source>
        <translation>Rückschau auf die Ausgangsstellung — Ende kehrt zur Partie zurück</translation>
    </message>
</context>
<context>
    <name>MoveListModel</name>
    <message>
        <source>%1 was better</source>
        <translation>%1 war besser</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Ausgangsstellung</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Weiß:</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Schwarz:</translation>
    </message>
    <message>
        <source>Chess</source>
        <translation>Schach</translation>
    </message>
    <message>
        <source>New Game From Position</source>
        <translation>Neue Partie aus Stellung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stellung</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>1: a beginner can win; 10: the engine&apos;s full strength</source>
        <translation>1: ein Anfänger kann gewinnen; 10: die volle Stärke der Engine</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Nach Stufe</translation>
    </message>
    <message>
        <source>How long the engine thinks over a move in a game without a clock</source>
        <translation>Wie lange die Engine in einer Partie ohne Uhr über einen Zug nachdenkt</translation>
    </message>
    <message>
        <source>Random colours</source>
        <translation>Farben auslosen</translation>
    </message>
    <message>
        <source>The two players above draw who plays White</source>
        <translation>Die beiden Spieler oben losen aus, wer Weiß spielt</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>After each of your moves, an engine tells you of a mistake or a blunder</source>
        <translation>Nach jedem Ihrer Züge sagt Ihnen ein Schachprogramm, ob er ein Fehler oder ein grober Fehler war</translation>
    </message>
</context>
<context>
    <name>OrientationMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>My side at the bottom</source>
        <translation>Meine Seite unten</translation>
    </message>
    <message>
        <source>As set up</source>
        <translation>Wie aufgestellt</translation>
    </message>
    <message>
        <source>White at the bottom</source>
        <translation>Weiß unten</translation>
    </message>
    <message>
        <source>Black at the bottom</source>
        <translation>Schwarz unten</translation>
    </message>
</context>
<context>
    <name>PgnFileIndexer</name>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Partie laden</translation>
    </message>
</context>
<context>
    <name>PgnGameChooser</name>
    <message>
        <source>Choose a game</source>
        <translation>Partie wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged game(s) cannot be loaded: greyed, the reason shown when pointed at.</source>
        <translation>
            <numerusform>%n beschädigte Partie kann nicht geladen werden: ausgegraut, der Grund erscheint beim Zeigen darauf.</numerusform>
            <numerusform>%n beschädigte Partien können nicht geladen werden: ausgegraut, der Grund erscheint beim Zeigen darauf.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PgnGameListModel</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Board &amp;colours:</source>
        <translation>&amp;Brettfarben:</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Zeichnungen</translation>
    </message>
    <message>
        <source>Font symbols</source>
        <translation>Schriftzeichen</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Figuren:</translation>
    </message>
    <message>
        <source>Standard (Nf3)</source>
        <translation>Standard (Sf3)</translation>
    </message>
    <message>
        <source>Long (Ng1-f3)</source>
        <translation>Lang (Sg1-f3)</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notation:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>&amp;Slide of a move:</source>
        <translation>Zug&amp;animation:</translation>
    </message>
    <message>
        <source>C&amp;oordinates around the board</source>
        <translation>&amp;Koordinaten rund um das Brett</translation>
    </message>
    <message>
        <source>&amp;Legal moves of a piece picked up</source>
        <translation>Mögliche &amp;Züge einer aufgenommenen Figur</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>Figurine (♘f3)</source>
        <translation>Figurine (♘f3)</translation>
    </message>
</context>
<context>
    <name>PromotionDialog</name>
    <message>
        <source>Promotion Selector</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Qt2DPauseCover</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>QtEngineConnection</name>
    <message>
        <source>%1 wrote a line longer than %2 bytes.</source>
        <translation>%1 hat eine Zeile mit mehr als %2 Bytes geschrieben.</translation>
    </message>
</context>
<context>
    <name>QtEngineDialogue</name>
    <message>
        <source>%1 played %2, a move the rules refuse; it will not offer another.</source>
        <translation>%1 hat %2 gespielt, einen regelwidrigen Zug; die Engine wird keinen anderen anbieten.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 lines without a move.</source>
        <translation>%1 hat mehr als %2 Zeilen ohne einen Zug geschrieben.</translation>
    </message>
    <message>
        <source>%1 has stopped: %2</source>
        <translation>%1 wurde beendet: %2</translation>
    </message>
    <message>
        <source>%1 has no move to play: %2</source>
        <translation>%1 hat keinen Zug: %2</translation>
    </message>
    <message>
        <source>%1 sent a move that cannot be read: &apos;%2&apos;.</source>
        <translation>%1 hat einen unlesbaren Zug gesendet: &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>QtEngineProbe</name>
    <message>
        <source>%1 Nor: %2</source>
        <translation>%1 Auch nicht: %2</translation>
    </message>
</context>
<context>
    <name>QtEngineProcessFactory</name>
    <message>
        <source>%1 has stopped (exit code %2).</source>
        <translation>%1 wurde beendet (Rückgabewert %2).</translation>
    </message>
    <message>
        <source>%1 could not be started from %2: %3</source>
        <translation>%1 konnte nicht aus %2 gestartet werden: %3</translation>
    </message>
    <message>
        <source>%1 has stopped: it crashed.</source>
        <translation>%1 wurde beendet: Die Engine ist abgestürzt.</translation>
    </message>
</context>
<context>
    <name>QtGNUChessControler</name>
    <message>
        <source>%1 has not answered for %2 s.</source>
        <translation>%1 hat seit %2 s nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>QtGameAnalyser</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 hat innerhalb von %2 s nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>QtMoveSuggester</name>
    <message>
        <source>%1 suggested no move within %2 s.</source>
        <translation>%1 hat innerhalb von %2 s keinen Zug vorgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QtUciHandshake</name>
    <message>
        <source>%1 did not answer &quot;uci&quot; with &quot;uciok&quot; within %2 s: it is no UCI engine.</source>
        <translation>%1 hat auf „uci“ nicht innerhalb von %2 s mit „uciok“ geantwortet: keine UCI-Engine.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 KB without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 hat mehr als %2 KB ohne „uciok“ geschrieben: keine UCI-Engine.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;uci&quot; with &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 wurde beendet, ohne auf „uci“ mit „uciok“ zu antworten: keine UCI-Engine.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 hat eine Zeile mit mehr als %2 Bytes ohne „uciok“ geschrieben: keine UCI-Engine.</translation>
    </message>
</context>
<context>
    <name>QtXboardHandshake</name>
    <message>
        <source>%1 wrote more than %2 KB without &quot;done=1&quot;: it is no xboard engine.</source>
        <translation>%1 hat mehr als %2 KB ohne „done=1“ geschrieben: keine xboard-Engine.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;protover 2&quot; with its features within %2 s: it is no xboard engine.</source>
        <translation>%1 hat auf „protover 2“ nicht innerhalb von %2 s mit seinen Features geantwortet: keine xboard-Engine.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;protover 2&quot;: it is no xboard engine.</source>
        <translation>%1 wurde beendet, ohne auf „protover 2“ zu antworten: keine xboard-Engine.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes: it is no xboard engine.</source>
        <translation>%1 hat eine Zeile mit mehr als %2 Bytes geschrieben: keine xboard-Engine.</translation>
    </message>
    <message>
        <source>%1 plays only %2, not chess.</source>
        <translation>%1 spielt nur %2, kein Schach.</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>Save game</source>
        <translation>Partie speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Voreinstellungen…</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>The game in progress when Sixtyfour last closed</source>
        <translation>Die Partie, die beim letzten Schließen von Sixtyfour lief</translation>
    </message>
    <message>
        <source>Recent games</source>
        <translation>Letzte Partien</translation>
    </message>
</context>
<context>
    <name>SuggestMoveAction</name>
    <message>
        <source>Suggest a &amp;Move</source>
        <translation>Zug vorschla&amp;gen</translation>
    </message>
    <message>
        <source>No suggestion: %1</source>
        <translation>Kein Vorschlag: %1</translation>
    </message>
    <message>
        <source>No chess engine is installed: install GNU Chess or Stockfish for suggestions.</source>
        <translation>Keine Schach-Engine installiert: Installieren Sie GNU Chess oder Stockfish für Vorschläge.</translation>
    </message>
    <message>
        <source>%1 is looking for a move…</source>
        <translation>%1 sucht einen Zug…</translation>
    </message>
    <message>
        <source>No suggestion: %1 suggested %2, a move the rules refuse.</source>
        <translation>Kein Vorschlag: %1 schlug %2 vor, einen regelwidrigen Zug.</translation>
    </message>
    <message>
        <source>Suggested: %1</source>
        <translation>Vorgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TimeControlChooser</name>
    <message>
        <source>No clock</source>
        <translation>Ohne Uhr</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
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
