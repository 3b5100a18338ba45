// The dialogue with the engine on text alone: each row plays a script of
// the game's events and the engine's lines, and compares the transcript of
// what the dialogue sends and what it makes of each line.
//
// Script steps:
//   color N          the engine plays side N
//   white e2e4       the game applied a move of that side
//   setboard FEN     the game starts from that position
//   replay e2e4      the game replayed a move, sides taking turns from White
//                    or from the side to move of the set position
//   ask              the game wants the engine's move
//   quit
//   < TEXT           the engine wrote the line TEXT ("\r" and "\0" as such)
//   repeat N STEP    STEP, N times
// Transcript: "> LINE" for each line sent, then for what a step comes to
// "move white e2e4", "no move: REASON", "error: REASON" or "evaluation
// depth 12 score cp 35 pv e7e5" (nothing for nothing).

#include "Controlers/QtEngineDialogue.h"
#include "Game/MoveText.h"
#include "QtTestRunner.h"

#include <QTest>

namespace
{
using Answer = QtEngineDialogue::Answer;
using Kind = Answer::Kind;

// Puts an answer in the words the rows expect. Nothing becomes an empty string, which Transcript
// leaves out.
QString describe(const Answer& answer)
{
    switch (answer.kind) {
    case Kind::Nothing:
        return {};
    case Kind::Move:
        return QString("move %1 %2")
            .arg(answer.move.m_color == 0 ? "white" : "black", QString::fromStdString(writeMove(answer.move)));
    case Kind::NoMove:
        return "no move: " + answer.reason;
    case Kind::EngineError:
        return "error: " + answer.reason;
    case Kind::Evaluation:
        return "evaluation " + QString::fromStdString(writeEngineEvaluation(answer.evaluation));
    }
    // Reached only by a kind outside the cases above; without it the function could end without a
    // value.
    return {};
}

// Plays one row's steps on a dialogue of its own and gathers sent lines and answers in one list,
// so the rows also check their order relative to each other.
class Transcript
{
public:
    void play(const QString& step)
    {
        if (step.startsWith("repeat ")) {
            // For "repeat 300 < thinking" the rest is "300 < thinking": the count is what stands
            // before its first blank, the step all that follows. Each round goes through play()
            // again, so any step can be repeated.
            const QString rest = step.mid(7);
            const qsizetype blank = rest.indexOf(' ');
            for (int i = rest.left(blank).toInt(); i > 0; --i)
                play(rest.mid(blank + 1));
            return;
        }
        if (step.startsWith("< ")) {
            // The rows spell these bytes as a backslash and a letter or digit. The NUL is built
            // with its length, since as a C string it would be empty and the replacement would
            // just delete the mark. A bare "< " gives an empty line.
            QByteArray line = step.mid(2).toLatin1();
            line.replace("\\r", "\r").replace("\\0", QByteArray(1, '\0'));
            add(m_dialogue.read(line));
        } else if (step.startsWith("color ")) {
            // Adds nothing to the transcript: choosing the side sends no line by itself.
            m_dialogue.setColor(step.mid(6).toInt());
        } else if (step.startsWith("white ") || step.startsWith("black ")) {
            const int color = step.startsWith("white") ? 0 : 1;
            add(m_dialogue.moveApplied(parseMove(step.mid(6).toStdString(), color)));
        } else if (step.startsWith("setboard ")) {
            // The second field of a FEN is the side to move. With "b" the count starts at 1, so
            // the first replayed move is read as Black's; with "w", or no such field, it starts at
            // 0 for White.
            const QByteArray fen = step.mid(9).toLatin1();
            m_replayed = fen.split(' ').value(1) == "b" ? 1 : 0;
            add(m_dialogue.startPosition(fen));
        } else if (step.startsWith("replay ")) {
            // An even count is White's move, an odd one Black's. From the usual start e2e4 is read
            // with 0 and e7e5 with 1.
            add(m_dialogue.moveReplayed(parseMove(step.mid(7).toStdString(), m_replayed++ % 2)));
        } else if (step == "ask") {
            // One ask can both send lines and bring an answer; the lines go first in the
            // transcript. Either may be empty, as when the engine has already moved.
            const QtEngineDialogue::Ask ask = m_dialogue.askedToMove();
            add(ask.lines);
            add(ask.answer);
        } else if (step == "quit") {
            add(m_dialogue.quit());
        } else {
            // Fails the test, so that a misspelt step is not taken for one that did nothing. QFAIL
            // leaves only play(), and the caller goes on with the next step.
            QFAIL(qPrintable("unknown step: " + step));
        }
    }
    const QStringList& lines() const { return m_lines; }

private:
    void add(const QByteArrayList& sent)
    {
        for (const QByteArray& line : sent)
            m_lines.append("> " + QString::fromLatin1(line));
    }
    // Leaves out an answer of kind Nothing, so a row shows that a line was ignored by not listing
    // anything for it.
    void add(const Answer& answer)
    {
        const QString text = describe(answer);
        if (!text.isEmpty())
            m_lines.append(text);
    }

    // Made without a name, which is why the errors in the rows speak of GNU Chess.
    QtEngineDialogue m_dialogue;
    QStringList m_lines;
    // Only its parity matters, as it tells whose move the next replayed one is.
    int m_replayed = 0;
};
}

class TestEngineDialogue : public QObject
{
    Q_OBJECT

private slots:
    void transcript_data();
    void transcript();
    void engineErrorNamesTheEngineOnce_data();
    void engineErrorNamesTheEngineOnce();
};

void TestEngineDialogue::transcript_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("expected");

    // What is sent.
    QTest::newRow("engine as White opens when asked") << QStringList{"color 0", "ask"} << QStringList{"> white", "> go"};
    // The opening lines must come before Black's move, although the game has not asked yet.
    QTest::newRow("engine as White opens before a move of Black")
        << QStringList{"color 0", "black e7e5"} << QStringList{"> white", "> go", "> e7e5"};
    // Without a move or an ask, no opening is sent; the two rows above show each of them setting
    // it off.
    QTest::newRow("engine as White waits for either") << QStringList{"color 0"} << QStringList{};
    QTest::newRow("engine as Black waits") << QStringList{"color 1"} << QStringList{};
    // The engine answers e2e4 unprompted, so the ask sends nothing. Its own e7e5 is not sent back
    // when the game applies it, because the engine has already played it.
    QTest::newRow("the other side's moves are sent, its own are not")
        << QStringList{"color 1", "white e2e4", "ask", "< My move is: e7e5", "black e7e5", "white g1f3"}
        << QStringList{"> e2e4", "move black e7e5", "> g1f3"};
    // Two moves of Black in a row, yet the opening is sent once, before the first.
    QTest::newRow("a promotion with its letter")
        << QStringList{"color 0", "black a2a1q", "black b2b1n"} << QStringList{"> white", "> go", "> a2a1q", "> b2b1n"};
    QTest::newRow("quit") << QStringList{"color 1", "quit"} << QStringList{"> quit"};

    // A game that holds replayed moves: all of them, then the engine's side.
    QTest::newRow("replayed, engine as Black to move")
        << QStringList{"color 1", "replay e2e4", "replay e7e5", "replay g1f3", "ask", "< My move is: b8c6"}
        << QStringList{"> force", "> e2e4", "> e7e5", "> g1f3", "> go", "move black b8c6"};
    // After "force" the engine takes moves without answering them. "go" then gives it the side to
    // move, here White after two replayed moves.
    QTest::newRow("replayed, engine as White to move")
        << QStringList{"color 0", "replay e2e4", "replay e7e5", "ask", "< My move is: g1f3"}
        << QStringList{"> force", "> e2e4", "> e7e5", "> go", "move white g1f3"};
    // With the other side to move, "playother" takes the place of "go" and must come before g1f3,
    // so that the engine answers that move by itself. The later ask therefore sends nothing, and
    // f1c4 goes out without a second "playother".
    QTest::newRow("replayed, the other side to move first")
        << QStringList{"color 1", "replay e2e4", "replay e7e5", "white g1f3", "ask", "< My move is: b8c6", "black b8c6",
                       "white f1c4"}
        << QStringList{"> force", "> e2e4", "> e7e5", "> playother", "> g1f3", "move black b8c6", "> f1c4"};
    QTest::newRow("replayed, engine as White, Black to move first")
        << QStringList{"color 0", "replay e2e4", "black e7e5", "< My move is: g1f3"}
        << QStringList{"> force", "> e2e4", "> playother", "> e7e5", "move white g1f3"};
    // A set position needs "force" as well, even when no move is replayed after it.
    QTest::newRow("set position, engine to move")
        << QStringList{"color 1", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "ask", "< My move is: e8d7"}
        << QStringList{"> force", "> setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "> go", "move black e8d7"};
    QTest::newRow("set position, the other side to move")
        << QStringList{"color 0", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "black e8d7", "< My move is: e2e4"}
        << QStringList{"> force", "> setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "> playother", "> e8d7",
                       "move white e2e4"};
    // Black moves first here, so e8d7 is replayed as Black's and e2e4 as White's, which leaves the
    // engine's Black to move and calls for "go".
    QTest::newRow("set position and replayed moves, engine to move")
        << QStringList{"color 1", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "replay e8d7", "replay e2e4", "ask",
                       "< My move is: d7e6"}
        << QStringList{"> force", "> setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "> e8d7", "> e2e4", "> go",
                       "move black d7e6"};
    QTest::newRow("set position with White to move, engine as Black")
        << QStringList{"color 1", "setboard 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "white e2e4", "< My move is: e8d7"}
        << QStringList{"> force", "> setboard 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "> playother", "> e2e4",
                       "move black e8d7"};
    // Until "go" is sent the engine has no turn, so e7e5 is dropped and c7c5 counts.
    QTest::newRow("a move during the replay is no answer")
        << QStringList{"color 1", "replay e2e4", "< My move is: e7e5", "ask", "< My move is: c7c5"}
        << QStringList{"> force", "> e2e4", "> go", "move black c7c5"};

    // How a move is read.
    const QStringList asWhite = {"color 0", "ask"};
    // What asWhite sends; each row that begins with those steps must expect these two lines first.
    const QStringList opened = {"> white", "> go"};
    // Each of these must be read as e2e4. The NUL bytes are spelt out because a real one would end
    // the C string early and cut the line short.
    const QList<std::pair<const char*, const char*>> readings = {
        {"as the bridge writes it", "My move is: e2e4"},
        {"blank before the colon", "My move is : e2e4"},
        {"after other text", "1. ... e2e4 My move is: e2e4"},
        {"carriage return", "My move is: e2e4\\r"},
        {"NUL bytes", "\\0My move is: e2\\0e4\\0"},
    };
    for (const auto& [name, line] : readings)
        QTest::newRow(name) << asWhite + QStringList{QString("< ") + line} << opened + QStringList{"move white e2e4"};
    QTest::newRow("promotion and carriage return")
        << asWhite + QStringList{"< My move is: a7a8q\\r"} << opened + QStringList{"move white a7a8q"};
    // A missing colon, a bare "move", an error of another kind and an empty line are all passed
    // over without an answer. The d2d4 at the end shows that the dialogue is still waiting for a
    // move.
    QTest::newRow("lines that carry no move")
        << asWhite + QStringList{"< feature done=1", "< My move is e2e4", "< move e2e4", "< Error (unknown command): x",
                                 "< ", "< My move is: d2d4"}
        << opened + QStringList{"move white d2d4"};

    // When a line is an answer.
    QTest::newRow("answer before the game asks")
        << QStringList{"color 1", "white e2e4", "< My move is: e7e5", "ask"}
        << QStringList{"> e2e4", "move black e7e5"};
    // The engine is White, but nothing has told it to start, so e2e4 is dropped and the ask still
    // sends the opening.
    QTest::newRow("a move before its first turn is no answer")
        << QStringList{"color 0", "< My move is: e2e4", "ask", "< My move is: d2d4"}
        << opened + QStringList{"move white d2d4"};
    // The early e7e5 is thrown away and not kept for later: once e2e4 opens the turn, the ask
    // brings no answer until c7c5 arrives.
    QTest::newRow("a move before its turn is no answer, later either")
        << QStringList{"color 1", "< My move is: e7e5", "white e2e4", "ask", "< My move is: c7c5"}
        << QStringList{"> e2e4", "move black c7c5"};
    // The second copy comes before the game has applied the first. Handing it over as well would
    // give the game two moves for one turn.
    QTest::newRow("a move printed twice is played once")
        << QStringList{"color 1",    "white e2e4", "ask", "< My move is: e7e5", "< My move is: e7e5", "black e7e5",
                       "white d2d4", "ask",        "< My move is: g8f6"}
        << QStringList{"> e2e4", "move black e7e5", "> d2d4", "move black g8f6"};
    // Here g1f3 has opened a new turn when the copy arrives, so the turn alone cannot rule it out.
    // Taken as an answer, e7e5 would be offered for a position in which that pawn has already
    // moved.
    QTest::newRow("a late copy of the move played is no answer to the next position")
        << QStringList{"color 1",    "white e2e4", "ask", "< My move is: e7e5", "black e7e5",
                       "white g1f3", "< My move is: e7e5", "ask", "< My move is: b8c6"}
        << QStringList{"> e2e4", "move black e7e5", "> g1f3", "move black b8c6"};
    // The same with a promotion letter in the copy. The queen's next move b8b1 starts on the
    // square where the pawn was promoted and must still be accepted.
    QTest::newRow("a late copy after a promotion is no answer either")
        << QStringList{"color 0",    "black a7a6", "< My move is: b7b8q", "white b7b8q",
                       "black a6a5", "< My move is: b7b8q", "< My move is: b8b1"}
        << QStringList{"> white", "> go", "> a7a6", "move white b7b8q", "> a6a5", "move white b8b1"};
    // No "white e2e5" stands between the move and the second ask, which is how the dialogue learns
    // of the refusal. It sends no new "go" and reports an error, so the game does not wait for a
    // move that will not come.
    QTest::newRow("a second ask without the move applied: the rules refused it")
        << asWhite + QStringList{"< My move is: e2e5", "ask"}
        << opened + QStringList{"move white e2e5",
                                "error: GNU Chess played e2e5, a move the rules refuse; it will not offer another."};
    // Here the game applied e2e4 before it asked again, so the second ask belongs to a new turn.
    QTest::newRow("asks on later turns are no refusal")
        << asWhite + QStringList{"< My move is: e2e4", "white e2e4", "black e7e5", "ask", "< My move is: g1f3"}
        << opened + QStringList{"move white e2e4", "> e7e5", "move white g1f3"};

    // What is no move.
    QTest::newRow("no move on its turn")
        << asWhite + QStringList{"< Error (no move): the engine has no move in this position"}
        << opened + QStringList{"no move: GNU Chess has no move to play: the engine has no move in this position"};
    // White has not moved yet, so the engine as Black owes no move and its lack of one ends
    // nothing.
    QTest::newRow("no move off its turn means nothing")
        << QStringList{"color 1", "< Error (no move): mate"} << QStringList{};
    // Unlike a lack of moves, this counts off the engine's turn too. The carriage return is
    // dropped and a full stop added.
    QTest::newRow("engine error at any time")
        << QStringList{"color 1", "< Error (engine): GNU Chess stopped unexpectedly\\r"}
        << QStringList{"error: GNU Chess stopped unexpectedly."};
    // The squares are not on the board. The error quotes the text as the engine sent it, and the
    // row fails if the line is silently passed over.
    QTest::newRow("a move that cannot be read")
        << asWhite + QStringList{"< My move is: z9z9"}
        << opened + QStringList{"error: GNU Chess sent a move that cannot be read: 'z9z9'."};

    // The engine's evaluation of the move it is about to play.
    QTest::newRow("evaluation before the move")
        << QStringList{"color 1", "white e2e4", "< Evaluation: depth 12 score cp -35 pv e7e5 g1f3", "ask",
                       "< My move is: e7e5"}
        << QStringList{"> e2e4", "evaluation depth 12 score cp -35 pv e7e5 g1f3", "move black e7e5"};
    QTest::newRow("evaluation of a mate, with a bound and a carriage return")
        << asWhite + QStringList{"< Evaluation: depth 9 score mate 2 lowerbound pv d1d8\\r", "< My move is: d1d8"}
        << opened + QStringList{"evaluation depth 9 score mate 2 lowerbound pv d1d8", "move white d1d8"};
    // The line comes before e2e4 opens the engine's turn, so it is dropped and does not turn up
    // later beside the move.
    QTest::newRow("evaluation off its turn means nothing")
        << QStringList{"color 1", "< Evaluation: depth 12 score cp 35 pv e7e5", "white e2e4", "< My move is: e7e5"}
        << QStringList{"> e2e4", "move black e7e5"};
    // One line has no score, the other has a score that is no number. Both are ignored without an
    // error, and the move after them still counts.
    QTest::newRow("evaluation without a score means nothing")
        << asWhite + QStringList{"< Evaluation: depth 12", "< Evaluation: score cp x", "< My move is: e2e4"}
        << opened + QStringList{"move white e2e4"};

    // The bound on lines without a move.
    const QString tooMany = "error: GNU Chess wrote more than 300 lines without a move.";
    // Lines count off the engine's turn too. Exactly 300 bring no error, and the move that follows
    // is still taken.
    QTest::newRow("300 lines without a move are allowed")
        << QStringList{"color 1", "repeat 300 < thinking", "white e2e4", "< My move is: e7e5"}
        << QStringList{"> e2e4", "move black e7e5"};
    QTest::newRow("the 301st is an error, told once")
        << QStringList{"color 1", "repeat 400 < thinking"} << QStringList{tooMany};
    QTest::newRow("on its turn too") << asWhite + QStringList{"repeat 301 < thinking"} << opened + QStringList{tooMany};
    // The two runs make 600 lines together. They pass only because the move between them sets the
    // count back to zero.
    QTest::newRow("a move starts the count again")
        << asWhite + QStringList{"repeat 300 < thinking", "< My move is: e2e4", "repeat 300 < thinking"}
        << opened + QStringList{"move white e2e4"};
}

void TestEngineDialogue::transcript()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, expected);
    // A new one for each row, so no turn, count or last move carries over from the row before.
    Transcript transcript;
    for (const QString& step : script)
        transcript.play(step);
    // Compares the whole lists, so a line too many fails the row just as a missing or misplaced
    // one does.
    QCOMPARE(transcript.lines(), expected);
}

// The bridge names an engine after its file; the person knows it by the name
// chosen in the game.
void TestEngineDialogue::engineErrorNamesTheEngineOnce_data()
{
    QTest::addColumn<QString>("engineName");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");

    // The name is matched without regard to case, and the chosen spelling replaces the one from
    // the file.
    QTest::newRow("Stockfish, named after its file")
        << "Stockfish" << QByteArray("Error (engine): stockfish stopped unexpectedly")
        << "Stockfish stopped unexpectedly.";
    // A real carriage return, as these lines go straight to read() without the replacement that
    // Transcript makes.
    QTest::newRow("GNU Chess") << "GNU Chess" << QByteArray("Error (engine): GNU Chess stopped unexpectedly\r")
                               << "GNU Chess stopped unexpectedly.";
    // With no name at the start to replace, the reason is kept whole behind "Stockfish has
    // stopped: " and gets no full stop.
    QTest::newRow("a reason that does not start with the name")
        << "Stockfish" << QByteArray("Error (engine): cannot read from stockfish")
        << "Stockfish has stopped: cannot read from stockfish";
    // The name must match a whole word. If a common beginning were enough, "Stock" would replace
    // the first five letters of "stockfish" and the message would name another engine.
    QTest::newRow("a name that only starts the same")
        << "Stock" << QByteArray("Error (engine): stockfish stopped unexpectedly")
        << "Stock has stopped: stockfish stopped unexpectedly";
}

void TestEngineDialogue::engineErrorNamesTheEngineOnce()
{
    QFETCH(QString, engineName);
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);
    QtEngineDialogue dialogue(engineName);
    // No move has been made, so the error is read off the engine's turn, where it must count as
    // well.
    dialogue.setColor(1);
    const Answer answer = dialogue.read(line);
    // Checked first, because a failed comparison ends the test here and shows the wrong kind
    // before the wording is looked at.
    QCOMPARE(answer.kind, Kind::EngineError);
    QCOMPARE(answer.reason, reason);
}

// The tests call the dialogue directly, with no device, timer or signal, so they need no event
// loop.
REGISTER_QT_APPLESS_TEST(tst_EngineDialogue, TestEngineDialogue)
#include "tst_EngineDialogue.moc"
