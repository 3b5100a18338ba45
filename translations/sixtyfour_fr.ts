<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnalyseGameAction</name>
    <message>
        <source>&amp;Analyse Game…</source>
        <translation>Anal&amp;yser la partie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Analyse Game</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>Time for each position (ms):</source>
        <translation>Temps par position (ms) :</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>Aucun moteur d&apos;échecs n&apos;est installé : installez Stockfish ou GNU Chess pour l&apos;analyse.</translation>
    </message>
    <message>
        <source>The analysis stopped: %1</source>
        <translation>L&apos;analyse s&apos;est arrêtée : %1</translation>
    </message>
    <message>
        <source>%1 is analysing the game…</source>
        <translation>%1 analyse la partie…</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, average loss %5 centipawns</source>
        <translation>%1 : %2, %3, %4, perte moyenne de %5 centipions</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprécision</translation>
    </message>
    <message>
        <source>inaccuracies</source>
        <translation>imprécisions</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>mistakes</source>
        <translation>erreurs</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>gaffe</translation>
    </message>
    <message>
        <source>blunders</source>
        <translation>gaffes</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>The game is analysed.</source>
        <translation>La partie est analysée.</translation>
    </message>
</context>
<context>
    <name>AnalysisDock</name>
    <message>
        <source>%1 M nodes/s</source>
        <translation>%1 M nœuds/s</translation>
    </message>
    <message>
        <source>%1 k nodes/s</source>
        <translation>%1 k nœuds/s</translation>
    </message>
    <message>
        <source>%1 nodes/s</source>
        <translation>%1 nœuds/s</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>No chess engine is installed: install Stockfish or GNU Chess for analysis.</source>
        <translation>Aucun moteur d&apos;échecs n&apos;est installé : installez Stockfish ou GNU Chess pour l&apos;analyse.</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Profondeur %1</translation>
    </message>
    <message>
        <source>No analysis</source>
        <translation>Aucune analyse</translation>
    </message>
</context>
<context>
    <name>AnalysisViews</name>
    <message>
        <source>Evaluation Bar</source>
        <translation>Barre d&apos;évaluation</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Evaluation Bar</source>
        <translation>Barre d&apos;é&amp;valuation</translation>
    </message>
    <message>
        <source>Show Best Move &amp;Arrow</source>
        <translation>&amp;Flèche du meilleur coup</translation>
    </message>
</context>
<context>
    <name>ClockView</name>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entraîneur</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>In a game against an engine, tells of your mistakes and blunders</source>
        <translation>Dans une partie contre un moteur, signale vos erreurs et vos gaffes</translation>
    </message>
    <message>
        <source>The better move and the engine&apos;s threat, as arrows on the board</source>
        <translation>Le meilleur coup et la menace du moteur, en flèches sur l&apos;échiquier</translation>
    </message>
</context>
<context>
    <name>CoachWording</name>
    <message>
        <source>%1 allows %2: %3 was better, %4</source>
        <translation>%1 permet %2 : %3 était meilleur, %4</translation>
    </message>
    <message>
        <source>%1 allows %2, %3</source>
        <translation>%1 permet %2, %3</translation>
    </message>
    <message>
        <source>%1: %2 was better, %3</source>
        <translation>%1 : %2 était meilleur, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, taking a pawn</source>
        <translation>%1, qui prend un pion</translation>
    </message>
    <message>
        <source>%1, taking the knight</source>
        <translation>%1, qui prend le cavalier</translation>
    </message>
    <message>
        <source>%1, taking the bishop</source>
        <translation>%1, qui prend le fou</translation>
    </message>
    <message>
        <source>%1, taking the rook</source>
        <translation>%1, qui prend la tour</translation>
    </message>
    <message>
        <source>%1, taking the queen</source>
        <translation>%1, qui prend la dame</translation>
    </message>
</context>
<context>
    <name>CoreWording</name>
    <message>
        <source>there is no piece on that square</source>
        <translation>il n&apos;y a aucune pièce sur cette case</translation>
    </message>
    <message>
        <source>that piece belongs to the other side</source>
        <translation>cette pièce appartient à l&apos;adversaire</translation>
    </message>
    <message>
        <source>that square is off the board</source>
        <translation>cette case est hors de l&apos;échiquier</translation>
    </message>
    <message>
        <source>the piece has to leave its square</source>
        <translation>la pièce doit quitter sa case</translation>
    </message>
    <message>
        <source>a piece cannot take one of its own</source>
        <translation>une pièce ne peut pas prendre une pièce de son camp</translation>
    </message>
    <message>
        <source>the path is blocked</source>
        <translation>le chemin est bloqué</translation>
    </message>
    <message>
        <source>the king would be in check</source>
        <translation>le roi serait en échec</translation>
    </message>
    <message>
        <source>a pawn moves straight ahead</source>
        <translation>un pion avance tout droit</translation>
    </message>
    <message>
        <source>a pawn moves one square ahead, or two from its starting square</source>
        <translation>un pion avance d&apos;une case, ou de deux depuis sa case de départ</translation>
    </message>
    <message>
        <source>a pawn moves two squares only from its starting square</source>
        <translation>un pion n&apos;avance de deux cases que depuis sa case de départ</translation>
    </message>
    <message>
        <source>a pawn takes diagonally</source>
        <translation>un pion prend en diagonale</translation>
    </message>
    <message>
        <source>a pawn moves diagonally only to take</source>
        <translation>un pion ne se déplace en diagonale que pour prendre</translation>
    </message>
    <message>
        <source>en passant only right after the double step</source>
        <translation>la prise en passant seulement juste après le pas double</translation>
    </message>
    <message>
        <source>a pawn reaching the last row must become another piece</source>
        <translation>un pion qui atteint la dernière rangée doit être promu</translation>
    </message>
    <message>
        <source>a knight moves in an L shape</source>
        <translation>un cavalier se déplace en L</translation>
    </message>
    <message>
        <source>a bishop moves diagonally</source>
        <translation>un fou se déplace en diagonale</translation>
    </message>
    <message>
        <source>a rook moves along a rank or a file</source>
        <translation>une tour se déplace le long d&apos;une rangée ou d&apos;une colonne</translation>
    </message>
    <message>
        <source>a queen moves along a rank, a file or a diagonal</source>
        <translation>une dame se déplace le long d&apos;une rangée, d&apos;une colonne ou d&apos;une diagonale</translation>
    </message>
    <message>
        <source>a king moves one square</source>
        <translation>un roi se déplace d&apos;une case</translation>
    </message>
    <message>
        <source>the king or the rook has already moved</source>
        <translation>le roi ou la tour a déjà bougé</translation>
    </message>
    <message>
        <source>there is no rook to castle with</source>
        <translation>il n&apos;y a pas de tour pour roquer</translation>
    </message>
    <message>
        <source>castling out of check</source>
        <translation>roque pour sortir d&apos;un échec</translation>
    </message>
    <message>
        <source>castling through an attacked square</source>
        <translation>roque à travers une case attaquée</translation>
    </message>
    <message>
        <source>the king has left its square</source>
        <translation>le roi a quitté sa case</translation>
    </message>
    <message>
        <source>only a pawn reaching the last row is promoted</source>
        <translation>seul un pion qui atteint la dernière rangée est promu</translation>
    </message>
    <message>
        <source>is not a move in standard notation</source>
        <translation>n&apos;est pas un coup en notation algébrique</translation>
    </message>
    <message>
        <source>no white pawn can go to %1</source>
        <translation>aucun pion blanc ne peut aller en %1</translation>
    </message>
    <message>
        <source>no white rook can go to %1</source>
        <translation>aucune tour blanche ne peut aller en %1</translation>
    </message>
    <message>
        <source>no white knight can go to %1</source>
        <translation>aucun cavalier blanc ne peut aller en %1</translation>
    </message>
    <message>
        <source>no white bishop can go to %1</source>
        <translation>aucun fou blanc ne peut aller en %1</translation>
    </message>
    <message>
        <source>no white queen can go to %1</source>
        <translation>aucune dame blanche ne peut aller en %1</translation>
    </message>
    <message>
        <source>no white king can go to %1</source>
        <translation>aucun roi blanc ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black pawn can go to %1</source>
        <translation>aucun pion noir ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black rook can go to %1</source>
        <translation>aucune tour noire ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black knight can go to %1</source>
        <translation>aucun cavalier noir ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black bishop can go to %1</source>
        <translation>aucun fou noir ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black queen can go to %1</source>
        <translation>aucune dame noire ne peut aller en %1</translation>
    </message>
    <message>
        <source>no black king can go to %1</source>
        <translation>aucun roi noir ne peut aller en %1</translation>
    </message>
    <message>
        <source>is not complete: a pawn reaching the last row becomes another piece, as in %1</source>
        <translation>est incomplet : un pion qui atteint la dernière rangée est promu, comme dans %1</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can both go to %3</source>
        <translation>est ambigu : les tours en %1 et %2 peuvent toutes deux aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can both go to %3</source>
        <translation>est ambigu : les cavaliers en %1 et %2 peuvent tous deux aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can both go to %3</source>
        <translation>est ambigu : les fous en %1 et %2 peuvent tous deux aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can both go to %3</source>
        <translation>est ambigu : les dames en %1 et %2 peuvent toutes deux aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the rooks on %1 and %2 can all go to %3</source>
        <translation>est ambigu : les tours en %1 et %2 peuvent toutes aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the knights on %1 and %2 can all go to %3</source>
        <translation>est ambigu : les cavaliers en %1 et %2 peuvent tous aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the bishops on %1 and %2 can all go to %3</source>
        <translation>est ambigu : les fous en %1 et %2 peuvent tous aller en %3</translation>
    </message>
    <message>
        <source>is ambiguous: the queens on %1 and %2 can all go to %3</source>
        <translation>est ambigu : les dames en %1 et %2 peuvent toutes aller en %3</translation>
    </message>
    <message>
        <source>is not legal: %1</source>
        <translation>n&apos;est pas légal : %1</translation>
    </message>
    <message>
        <source>White&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>Le %1e coup des Blancs, « %2 », %3</translation>
    </message>
    <message>
        <source>Black&apos;s move %1 &apos;%2&apos; %3</source>
        <translation>Le %1e coup des Noirs, « %2 », %3</translation>
    </message>
    <message>
        <source>more than 8 ranks</source>
        <translation>plus de 8 rangées</translation>
    </message>
    <message>
        <source>the piece placement does not describe 8 ranks of 8 squares</source>
        <translation>le placement des pièces ne décrit pas 8 rangées de 8 cases</translation>
    </message>
    <message>
        <source>a castling right without its king and rook on their squares</source>
        <translation>un droit de roque sans le roi et la tour sur leurs cases</translation>
    </message>
    <message>
        <source>White has more than 8 pawns</source>
        <translation>les Blancs ont plus de 8 pions</translation>
    </message>
    <message>
        <source>Black has more than 8 pawns</source>
        <translation>les Noirs ont plus de 8 pions</translation>
    </message>
    <message>
        <source>White has more pieces than promotions can give</source>
        <translation>les Blancs ont plus de pièces que les promotions ne peuvent en donner</translation>
    </message>
    <message>
        <source>Black has more pieces than promotions can give</source>
        <translation>les Noirs ont plus de pièces que les promotions ne peuvent en donner</translation>
    </message>
    <message>
        <source>a pawn on the first or last rank</source>
        <translation>un pion sur la première ou la dernière rangée</translation>
    </message>
    <message>
        <source>each side needs exactly one king</source>
        <translation>chaque camp doit avoir exactement un roi</translation>
    </message>
    <message>
        <source>the side not to move is in check</source>
        <translation>le camp qui n&apos;a pas le trait est en échec</translation>
    </message>
    <message>
        <source>a FEN needs at least placement, side, castling and en passant fields</source>
        <translation>une FEN doit avoir au moins les champs placement, trait, roque et en passant</translation>
    </message>
    <message>
        <source>rank %1 does not have 8 squares</source>
        <translation>la rangée %1 n&apos;a pas 8 cases</translation>
    </message>
    <message>
        <source>rank %1 has more than 8 squares</source>
        <translation>la rangée %1 a plus de 8 cases</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the piece placement</source>
        <translation>caractère inattendu « %1 » dans le placement des pièces</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos; in the castling rights</source>
        <translation>caractère inattendu « %1 » dans les droits de roque</translation>
    </message>
    <message>
        <source>bad en passant square &apos;%1&apos;</source>
        <translation>case en passant invalide « %1 »</translation>
    </message>
    <message>
        <source>bad move counter &apos;%1&apos;</source>
        <translation>compteur de coups invalide « %1 »</translation>
    </message>
    <message>
        <source>unexpected text after the FEN: &apos;%1&apos;</source>
        <translation>texte inattendu après la FEN : « %1 »</translation>
    </message>
    <message>
        <source>the side to move must be &apos;w&apos; or &apos;b&apos;, not &apos;%1&apos;</source>
        <translation>le trait doit être « w » ou « b », pas « %1 »</translation>
    </message>
    <message>
        <source>a variation in parentheses is not closed</source>
        <translation>une variante entre parenthèses n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>a &apos;)&apos; closes no variation</source>
        <translation>une « ) » ne ferme aucune variante</translation>
    </message>
    <message>
        <source>a tag without a name</source>
        <translation>une balise sans nom</translation>
    </message>
    <message>
        <source>a comment in braces is not closed</source>
        <translation>un commentaire entre accolades n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>caractère inattendu « %1 »</translation>
    </message>
    <message>
        <source>the tag %1 has no value in double quotes</source>
        <translation>la balise %1 n&apos;a pas de valeur entre guillemets droits</translation>
    </message>
    <message>
        <source>the value of the tag %1 is not closed</source>
        <translation>la valeur de la balise %1 n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>the tag %1 is not closed with ]</source>
        <translation>la balise %1 n&apos;est pas fermée par ]</translation>
    </message>
    <message>
        <source>the game has more than %1 tags</source>
        <translation>la partie a plus de %1 balises</translation>
    </message>
    <message>
        <source>the FEN tag is not a position: %1</source>
        <translation>la balise FEN n&apos;est pas une position : %1</translation>
    </message>
    <message>
        <source>a word longer than %1 characters is not a move</source>
        <translation>un mot de plus de %1 caractères n&apos;est pas un coup</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a move</source>
        <translation>« %1 » n&apos;est pas un coup</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no reply from Black</source>
        <translation>« %1 » n&apos;a pas de réponse des Noirs</translation>
    </message>
    <message>
        <source>%1: is not a saved game file</source>
        <translation>%1 : n&apos;est pas un fichier de partie enregistrée</translation>
    </message>
    <message>
        <source>%1: is not a PGN file</source>
        <translation>%1 : n&apos;est pas un fichier PGN</translation>
    </message>
    <message>
        <source>%1: holds no game</source>
        <translation>%1 : ne contient aucune partie</translation>
    </message>
    <message>
        <source>%1: a game from a set position is saved as PGN</source>
        <translation>%1 : une partie depuis une position donnée s&apos;enregistre en PGN</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no saved game is</source>
        <translation>%1 : dépasse %2 octets, ce qu&apos;aucune partie enregistrée ne fait</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, which no PGN file read here is</source>
        <translation>%1 : dépasse %2 octets ; un fichier PGN aussi grand n&apos;est pas lu ici</translation>
    </message>
    <message>
        <source>%1: cannot be opened (%2)</source>
        <translation>%1 : ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1 : ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be saved (%2)</source>
        <translation>%1 : ne peut pas être enregistré (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1 : ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>White has mated</source>
        <translation>Les Blancs ont maté</translation>
    </message>
    <message>
        <source>Black has mated</source>
        <translation>Les Noirs ont maté</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Les Blancs matent en %1</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Les Noirs matent en %1</translation>
    </message>
    <message>
        <source>the engine has no move in this position</source>
        <translation>le moteur n&apos;a aucun coup dans cette position</translation>
    </message>
    <message>
        <source>the game cannot be read again: the file changed</source>
        <translation>la partie ne peut pas être relue : le fichier a changé</translation>
    </message>
    <message>
        <source>GNU Chess is not installed (looked for gnuchess on the PATH and at %1).</source>
        <translation>GNU Chess n&apos;est pas installé (gnuchess a été cherché dans le PATH et en %1).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (exit code %2).</source>
        <translation>%1 s&apos;est arrêté de façon inattendue (code de sortie %2).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2: %3).</source>
        <translation>%1 s&apos;est arrêté de façon inattendue (tué par le signal %2 : %3).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly (killed by signal %2).</source>
        <translation>%1 s&apos;est arrêté de façon inattendue (tué par le signal %2).</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;%2&quot; within %3 seconds.</source>
        <translation>%1 n’a pas répondu « %2 » dans les %3 secondes.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 n&apos;a pas répondu dans les %2 secondes.</translation>
    </message>
    <message>
        <source>%1 cannot play from a set position.</source>
        <translation>%1 ne peut pas jouer depuis une position donnée.</translation>
    </message>
    <message>
        <source>%1 refused the game: %2.</source>
        <translation>%1 a refusé la partie : %2.</translation>
    </message>
</context>
<context>
    <name>EngineOptionsForm</name>
    <message>
        <source>%1 offers no options.</source>
        <translation>%1 n&apos;offre aucune option.</translation>
    </message>
    <message>
        <source>Press at the start of each game</source>
        <translation>Appuyer au début de chaque partie</translation>
    </message>
</context>
<context>
    <name>EnginesDialog</name>
    <message>
        <source>Engines</source>
        <translation>Moteurs</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Engines found on this computer:</source>
        <translation>Moteurs trouvés sur cet ordinateur :</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Détecter</translation>
    </message>
    <message>
        <source>%1 is already listed as %2.</source>
        <translation>%1 figure déjà dans la liste sous le nom %2.</translation>
    </message>
    <message>
        <source>Checking %1…</source>
        <translation>Vérification de %1…</translation>
    </message>
    <message>
        <source>Looking for engines…</source>
        <translation>Recherche de moteurs…</translation>
    </message>
    <message>
        <source>Found 1 engine.</source>
        <translation>1 moteur trouvé.</translation>
    </message>
    <message>
        <source>Found %1 engines.</source>
        <translation>%1 moteurs trouvés.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: 1 other program.</source>
        <translation>Ignoré, sans signe d&apos;un moteur d&apos;échecs : 1 autre programme.</translation>
    </message>
    <message>
        <source>Passed over, showing no sign of a chess engine: %1 other programs.</source>
        <translation>Ignorés, sans signe d&apos;un moteur d&apos;échecs : %1 autres programmes.</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 retiré.</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Non ajouté : %1</translation>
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
        <translation>Choisissez un moteur détecté pour voir ses options.</translation>
    </message>
    <message>
        <source>GNU Chess and Stockfish are offered when installed. Add any other engine that speaks UCI or xboard:</source>
        <translation>GNU Chess et Stockfish sont proposés s&apos;ils sont installés. Ajoutez tout autre moteur qui parle UCI ou xboard :</translation>
    </message>
    <message>
        <source>Add an engine</source>
        <translation>Ajouter un moteur</translation>
    </message>
    <message>
        <source>Added %1: it answered the %2 handshake.</source>
        <translation>%1 ajouté : il a répondu à la prise de contact %2.</translation>
    </message>
</context>
<context>
    <name>FenField</name>
    <message>
        <source>Paste or type a position in FEN</source>
        <translation>Collez ou tapez une position en FEN</translation>
    </message>
</context>
<context>
    <name>FullScreenAction</name>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
</context>
<context>
    <name>GameFileActions</name>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
</context>
<context>
    <name>GameFileReader</name>
    <message>
        <source>White&apos;s move %1</source>
        <translation>Le %1e coup des Blancs</translation>
    </message>
    <message>
        <source>Black&apos;s move %1</source>
        <translation>Le %1e coup des Noirs</translation>
    </message>
    <message>
        <source>comes after the end of the game (%1)</source>
        <translation>vient après la fin de la partie (%1)</translation>
    </message>
    <message>
        <source>is not a legal move</source>
        <translation>n&apos;est pas un coup légal</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; %4</source>
        <translation>%1 : %2, « %3 », %4</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Game files (*.chess *.pgn)</source>
        <translation>Fichiers de parties (*.chess *.pgn)</translation>
    </message>
    <message>
        <source>PGN (*.pgn)</source>
        <translation>PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Chess games (*.chess)</source>
        <translation>Parties d&apos;échecs (*.chess)</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>New Game From Pos&amp;ition…</source>
        <translation>Nouvelle partie depuis une pos&amp;ition…</translation>
    </message>
    <message>
        <source>&amp;Engines…</source>
        <translation>&amp;Moteurs…</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Annuler le coup</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Offer a &amp;Draw</source>
        <translation>Proposer la nu&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Re&amp;match</source>
        <translation>&amp;Revanche</translation>
    </message>
    <message>
        <source>Copy &amp;PGN</source>
        <translation>Copier le P&amp;GN</translation>
    </message>
    <message>
        <source>Copy &amp;FEN</source>
        <translation>Copier la &amp;FEN</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Repren&amp;dre</translation>
    </message>
    <message>
        <source>Re&amp;cent</source>
        <translation>Par&amp;ties récentes</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Paused: Game → Pause (P) resumes the game</source>
        <translation>En pause : Partie → Pause (P) reprend la partie</translation>
    </message>
    <message>
        <source>%1 accepts the draw</source>
        <translation>%1 : nulle acceptée</translation>
    </message>
    <message>
        <source>%1 declines the draw</source>
        <translation>%1 : nulle refusée</translation>
    </message>
</context>
<context>
    <name>GameWidget</name>
    <message>
        <source>Resign</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Resign the game for %1?</source>
        <translation>Abandonner la partie pour les %1 ?</translation>
    </message>
    <message>
        <source>Game in progress</source>
        <translation>Partie en cours</translation>
    </message>
    <message>
        <source>Discard the game in progress?</source>
        <translation>Abandonner la partie en cours sans l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Pendule</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>%1 offers a draw. Does %2 accept?</source>
        <translation>Les %1 proposent la nulle. Les %2 acceptent-ils ?</translation>
    </message>
    <message>
        <source>Offer a Draw</source>
        <translation>Proposer la nulle</translation>
    </message>
    <message>
        <source>%1 is gone: it is no longer among the recent games</source>
        <translation>%1 n&apos;existe plus : il ne figure plus parmi les parties récentes</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The game cannot be resumed at the next start: %1</source>
        <translation>La partie ne pourra pas être reprise au prochain démarrage : %1</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Prises</translation>
    </message>
</context>
<context>
    <name>GameWording</name>
    <message>
        <source> vs </source>
        <translation> contre </translation>
    </message>
    <message>
        <source>%1 (%2) is thinking</source>
        <translation>%1 (%2) réfléchit</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Trait aux %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>%1 wins by checkmate</source>
        <translation>Les %1 gagnent par échec et mat</translation>
    </message>
    <message>
        <source>Draw by stalemate</source>
        <translation>Nulle par pat</translation>
    </message>
    <message>
        <source>Draw by the fifty-move rule</source>
        <translation>Nulle par la règle des cinquante coups</translation>
    </message>
    <message>
        <source>Draw by repetition</source>
        <translation>Nulle par répétition</translation>
    </message>
    <message>
        <source>Draw: %1&apos;s time ran out and %2 has only the king</source>
        <translation>Nulle : les %1 ont dépassé le temps et les %2 n&apos;ont plus que le roi</translation>
    </message>
    <message>
        <source>%1 wins on time</source>
        <translation>Les %1 gagnent au temps</translation>
    </message>
    <message>
        <source>Draw by insufficient material</source>
        <translation>Nulle par matériel insuffisant</translation>
    </message>
    <message>
        <source>%1 resigns: %2 wins</source>
        <translation>Les %1 abandonnent : les %2 gagnent</translation>
    </message>
    <message>
        <source>Draw by agreement</source>
        <translation>Nulle par accord mutuel</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Game → New Game (%1) starts a game</source>
        <translation>Partie → Nouvelle partie (%1) commence une partie</translation>
    </message>
    <message>
        <source>%1 Game → New Game (%2) starts another game.</source>
        <translation>%1 Partie → Nouvelle partie (%2) commence une autre partie.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>GNU Chess</source>
        <translation>GNU Chess</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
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
&lt;h2&gt;Comment jouer&lt;/h2&gt;
&lt;p&gt;Les Blancs jouent en premier, puis les joueurs jouent à tour de rôle, un coup
chacun. Chaque camp cherche à mater le roi adverse : l&apos;attaquer de sorte qu&apos;aucun
coup ne puisse le sauver.&lt;/p&gt;

&lt;h3&gt;Déplacer une pièce&lt;/h3&gt;
&lt;p&gt;Faites glisser une pièce avec le bouton gauche de la souris et relâchez-la sur
la case d&apos;arrivée. Un coup que les règles refusent revient en place, et la barre
d&apos;état en donne la raison. Maintenez le bouton droit de la souris sur une pièce
pour voir les cases où elle peut aller et les pièces adverses qui pourraient
atteindre sa case.&lt;/p&gt;

&lt;h3&gt;La marche des pièces&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Roi&lt;/b&gt; : une case dans n&apos;importe quelle direction, jamais sur une case
attaquée par une pièce adverse.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dame&lt;/b&gt; : autant de cases que voulu le long d&apos;une rangée, d&apos;une colonne ou d&apos;une diagonale.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tour&lt;/b&gt; : autant de cases que voulu le long d&apos;une rangée ou d&apos;une colonne.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fou&lt;/b&gt; : autant de cases que voulu le long d&apos;une diagonale.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cavalier&lt;/b&gt; : deux cases dans une direction et une de côté, en sautant
par-dessus ce qui se trouve entre les deux.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pion&lt;/b&gt; : une case droit devant, ou deux depuis sa case de départ, sur
une case vide ; il prend une case en diagonale vers l&apos;avant. Un pion qui atteint
la dernière rangée devient une dame, une tour, un fou ou un cavalier : l&apos;échiquier
demande laquelle.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Toute pièce sauf le cavalier s&apos;arrête à la première pièce sur son chemin, et
peut la prendre si elle est adverse. Aucun coup ne peut laisser son propre roi
attaqué.&lt;/p&gt;

&lt;h3&gt;Coups spéciaux&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Roque&lt;/b&gt; : faites glisser le roi de deux cases vers une tour ; la tour
saute sur la case que le roi a traversée. Aucun des deux ne doit avoir bougé, les
cases entre eux doivent être vides, et le roi ne peut être en échec, ni traverser
une case attaquée, ni s&apos;y arrêter.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Prise en passant&lt;/b&gt; : un pion qui vient d&apos;avancer de deux cases en passant
à côté d&apos;un pion adverse peut être pris par ce pion comme s&apos;il n&apos;avait avancé que
d&apos;une case, au coup suivant seulement.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;Comment se termine une partie&lt;/h3&gt;
&lt;p&gt;Une partie est gagnée par échec et mat, par abandon, ou quand le temps de
l&apos;autre camp est écoulé. Elle est nulle par pat (le camp au trait n&apos;a aucun coup
légal et n&apos;est pas en échec), quand la même position se répète pour la troisième
fois, après cinquante coups de chaque camp sans prise ni coup de pion, quand aucun
camp n&apos;a assez de matériel pour mater, ou d&apos;un commun accord.&lt;/p&gt;

&lt;h3&gt;La fenêtre&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Partie&lt;/b&gt; commence une nouvelle partie, entre deux personnes ou contre un
moteur, ou depuis une position collée ; charge et enregistre des parties (PGN ou
le format propre au programme) ; annule des coups ; abandonne, propose la nulle,
met les pendules en pause et joue une revanche en échangeant les couleurs ; demande
un coup à un moteur ou analyse la partie ; copie la partie en PGN ou la position
en FEN.
&lt;b&gt;Affichage&lt;/b&gt; tourne l&apos;échiquier, montre l&apos;analyse et la barre d&apos;évaluation, et
passe en plein écran.&lt;/p&gt;
&lt;p&gt;La liste à côté de l&apos;échiquier contient les coups joués, avec le nom de
l&apos;ouverture au-dessus dès que la partie suit une ligne connue. Cliquez sur un coup,
ou utilisez les flèches et Début, pour voir l&apos;échiquier tel qu&apos;il était après ce
coup ; Fin revient à la partie.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Sixtyfour</source>
        <translation>À &amp;propos de Sixtyfour</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keyboard shortcuts&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Raccourcis clavier&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>About Sixtyfour</source>
        <translation>À propos de Sixtyfour</translation>
    </message>
    <message>
        <source>No engine was found: install GNU Chess or Stockfish to play against the computer.</source>
        <translation>Aucun moteur n&apos;a été trouvé : installez GNU Chess ou Stockfish pour jouer contre l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Engines found: %1.</source>
        <translation>Moteurs trouvés : %1.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Chess on a graphical board, against a friend or an engine.&lt;/p&gt;&lt;p&gt;Sixtyfour is free software: you may share and change it under the terms of the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sixtyfour %1&lt;/h3&gt;&lt;p&gt;Les échecs sur un échiquier graphique, contre un ami ou un moteur.&lt;/p&gt;&lt;p&gt;Sixtyfour est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2, exécuté avec Qt %3.&lt;/p&gt;&lt;p&gt;%4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeptGame</name>
    <message>
        <source>%1 is no longer installed.</source>
        <translation>%1 n&apos;est plus installé.</translation>
    </message>
</context>
<context>
    <name>MoveListDock</name>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Reviewing after %1 — End returns to the game</source>
        <translation>Revue après %1 — Fin revient à la partie</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>Reviewing the start position — End returns to the game</source>
        <translation>Revue de la position de départ — Fin revient à la partie</translation>
    </message>
</context>
<context>
    <name>MoveListModel</name>
    <message>
        <source>%1 was better</source>
        <translation>%1 était meilleur</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>White:</source>
        <translation>Blancs :</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Noirs :</translation>
    </message>
    <message>
        <source>Chess</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>New Game From Position</source>
        <translation>Nouvelle partie depuis une position</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Type de jeu</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Pendule</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>1: a beginner can win; 10: the engine&apos;s full strength</source>
        <translation>1 : un débutant peut gagner ; 10 : toute la force du moteur</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Selon le niveau</translation>
    </message>
    <message>
        <source>How long the engine thinks over a move in a game without a clock</source>
        <translation>Temps de réflexion du moteur pour un coup dans une partie sans pendule</translation>
    </message>
    <message>
        <source>Random colours</source>
        <translation>Couleurs tirées au sort</translation>
    </message>
    <message>
        <source>The two players above draw who plays White</source>
        <translation>Les deux joueurs ci-dessus tirent au sort qui joue les Blancs</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entraîneur</translation>
    </message>
    <message>
        <source>After each of your moves, an engine tells you of a mistake or a blunder</source>
        <translation>Après chacun de vos coups, un moteur vous signale une erreur ou une gaffe</translation>
    </message>
</context>
<context>
    <name>OrientationMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>My side at the bottom</source>
        <translation>Mon camp en bas</translation>
    </message>
    <message>
        <source>As set up</source>
        <translation>Comme disposé</translation>
    </message>
    <message>
        <source>White at the bottom</source>
        <translation>Blancs en bas</translation>
    </message>
    <message>
        <source>Black at the bottom</source>
        <translation>Noirs en bas</translation>
    </message>
</context>
<context>
    <name>PgnFileIndexer</name>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Charger une partie</translation>
    </message>
</context>
<context>
    <name>PgnGameChooser</name>
    <message>
        <source>Choose a game</source>
        <translation>Choisir une partie</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged game(s) cannot be loaded: greyed, the reason shown when pointed at.</source>
        <translation>
            <numerusform>%n partie endommagée ne peut pas être chargée : grisée, la raison s&apos;affiche au survol.</numerusform>
            <numerusform>%n parties endommagées ne peuvent pas être chargées : grisées, la raison s&apos;affiche au survol.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PgnGameListModel</name>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Board &amp;colours:</source>
        <translation>&amp;Couleurs de l&apos;échiquier :</translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>Font symbols</source>
        <translation>Symboles de police</translation>
    </message>
    <message>
        <source>&amp;Pieces:</source>
        <translation>&amp;Pièces :</translation>
    </message>
    <message>
        <source>Standard (Nf3)</source>
        <translation>Standard (Cf3)</translation>
    </message>
    <message>
        <source>Long (Ng1-f3)</source>
        <translation>Longue (Cg1-f3)</translation>
    </message>
    <message>
        <source>&amp;Notation:</source>
        <translation>&amp;Notation :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>&amp;Slide of a move:</source>
        <translation>&amp;Glissement d&apos;un coup :</translation>
    </message>
    <message>
        <source>C&amp;oordinates around the board</source>
        <translation>C&amp;oordonnées autour de l&apos;échiquier</translation>
    </message>
    <message>
        <source>&amp;Legal moves of a piece picked up</source>
        <translation>Coups &amp;légaux d&apos;une pièce saisie</translation>
    </message>
    <message>
        <source>So&amp;unds</source>
        <translation>&amp;Sons</translation>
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
        <translation>Promotion</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Tour</translation>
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
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>QtEngineConnection</name>
    <message>
        <source>%1 wrote a line longer than %2 bytes.</source>
        <translation>%1 a écrit une ligne de plus de %2 octets.</translation>
    </message>
</context>
<context>
    <name>QtEngineDialogue</name>
    <message>
        <source>%1 played %2, a move the rules refuse; it will not offer another.</source>
        <translation>%1 a joué %2, un coup que les règles refusent ; il n&apos;en proposera pas d&apos;autre.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 lines without a move.</source>
        <translation>%1 a écrit plus de %2 lignes sans coup.</translation>
    </message>
    <message>
        <source>%1 has stopped: %2</source>
        <translation>%1 s&apos;est arrêté : %2</translation>
    </message>
    <message>
        <source>%1 has no move to play: %2</source>
        <translation>%1 n&apos;a aucun coup à jouer : %2</translation>
    </message>
    <message>
        <source>%1 sent a move that cannot be read: &apos;%2&apos;.</source>
        <translation>%1 a envoyé un coup illisible : « %2 ».</translation>
    </message>
</context>
<context>
    <name>QtEngineProbe</name>
    <message>
        <source>%1 Nor: %2</source>
        <translation>%1 Ni : %2</translation>
    </message>
</context>
<context>
    <name>QtEngineProcessFactory</name>
    <message>
        <source>%1 has stopped (exit code %2).</source>
        <translation>%1 s&apos;est arrêté (code de sortie %2).</translation>
    </message>
    <message>
        <source>%1 could not be started from %2: %3</source>
        <translation>%1 n&apos;a pas pu être démarré depuis %2 : %3</translation>
    </message>
    <message>
        <source>%1 has stopped: it crashed.</source>
        <translation>%1 s&apos;est arrêté : il a planté.</translation>
    </message>
</context>
<context>
    <name>QtGNUChessControler</name>
    <message>
        <source>%1 has not answered for %2 s.</source>
        <translation>%1 n&apos;a pas répondu depuis %2 s.</translation>
    </message>
</context>
<context>
    <name>QtGameAnalyser</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 n&apos;a pas répondu en %2 s.</translation>
    </message>
</context>
<context>
    <name>QtMoveSuggester</name>
    <message>
        <source>%1 suggested no move within %2 s.</source>
        <translation>%1 n&apos;a suggéré aucun coup en %2 s.</translation>
    </message>
</context>
<context>
    <name>QtUciHandshake</name>
    <message>
        <source>%1 did not answer &quot;uci&quot; with &quot;uciok&quot; within %2 s: it is no UCI engine.</source>
        <translation>%1 n&apos;a pas répondu « uciok » à « uci » en %2 s : ce n&apos;est pas un moteur UCI.</translation>
    </message>
    <message>
        <source>%1 wrote more than %2 KB without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 a écrit plus de %2 Ko sans « uciok » : ce n&apos;est pas un moteur UCI.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 ne peut pas être lancé : %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;uci&quot; with &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 s&apos;est terminé sans répondre « uciok » à « uci » : ce n&apos;est pas un moteur UCI.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes without &quot;uciok&quot;: it is no UCI engine.</source>
        <translation>%1 a écrit une ligne de plus de %2 octets sans « uciok » : ce n&apos;est pas un moteur UCI.</translation>
    </message>
</context>
<context>
    <name>QtXboardHandshake</name>
    <message>
        <source>%1 wrote more than %2 KB without &quot;done=1&quot;: it is no xboard engine.</source>
        <translation>%1 a écrit plus de %2 Ko sans « done=1 » : ce n&apos;est pas un moteur xboard.</translation>
    </message>
    <message>
        <source>%1 did not answer &quot;protover 2&quot; with its features within %2 s: it is no xboard engine.</source>
        <translation>%1 n&apos;a pas répondu à « protover 2 » avec ses fonctionnalités en %2 s : ce n&apos;est pas un moteur xboard.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 ne peut pas être lancé : %2</translation>
    </message>
    <message>
        <source>%1 ended without answering &quot;protover 2&quot;: it is no xboard engine.</source>
        <translation>%1 s&apos;est terminé sans répondre à « protover 2 » : ce n&apos;est pas un moteur xboard.</translation>
    </message>
    <message>
        <source>%1 wrote a line longer than %2 bytes: it is no xboard engine.</source>
        <translation>%1 a écrit une ligne de plus de %2 octets : ce n&apos;est pas un moteur xboard.</translation>
    </message>
    <message>
        <source>%1 plays only %2, not chess.</source>
        <translation>%1 ne joue que %2, pas aux échecs.</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>The game in progress when Sixtyfour last closed</source>
        <translation>La partie en cours lors de la dernière fermeture de Sixtyfour</translation>
    </message>
    <message>
        <source>Recent games</source>
        <translation>Parties récentes</translation>
    </message>
</context>
<context>
    <name>SuggestMoveAction</name>
    <message>
        <source>Suggest a &amp;Move</source>
        <translation>&amp;Suggérer un coup</translation>
    </message>
    <message>
        <source>No suggestion: %1</source>
        <translation>Aucune suggestion : %1</translation>
    </message>
    <message>
        <source>No chess engine is installed: install GNU Chess or Stockfish for suggestions.</source>
        <translation>Aucun moteur d&apos;échecs n&apos;est installé : installez GNU Chess ou Stockfish pour les suggestions.</translation>
    </message>
    <message>
        <source>%1 is looking for a move…</source>
        <translation>%1 cherche un coup…</translation>
    </message>
    <message>
        <source>No suggestion: %1 suggested %2, a move the rules refuse.</source>
        <translation>Aucune suggestion : %1 a suggéré %2, un coup que les règles refusent.</translation>
    </message>
    <message>
        <source>Suggested: %1</source>
        <translation>Suggestion : %1</translation>
    </message>
</context>
<context>
    <name>TimeControlChooser</name>
    <message>
        <source>No clock</source>
        <translation>Sans pendule</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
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
