// sixtyfour-level-match: how much stronger one engine level plays than
// another. Run from the build folder:
//   ./sixtyfour-level-match [--games 20] [--move-time 100] [--levels 1 10]
//                           [--engine /usr/games/stockfish] [--protocol xboard]
//                           [--opponent PATH] [--game-time SECONDS]
// --opponent plays the second level with another engine ("" for GNU Chess);
// --game-time plays on a clock of that many seconds a side, no increment.
// Prints each game, then the score of each level.

#include "EngineFailure.h"
#include "LevelMatch.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace
{
// Returns the exit status 2, so main can end with "return usage(...)"; status 1 is kept for a
// match that could not be run.
int usage(const std::string& program, const std::string& reason)
{
    std::cerr << program << ": " << reason << "\n"
              << "usage: " << program
              << " [--games N] [--move-time MS] [--levels A B] [--engine PATH] [--protocol xboard]"
                 " [--opponent PATH] [--game-time SECONDS] [--bridge PATH]"
              << std::endl;
    return 2;
}

// The whole text as a number from minimum to maximum.
bool readNumber(const std::string& text, int minimum, int maximum, int& value)
{
    // Parsed into a local first, so value keeps what it held, such as a default in Settings, when
    // the text is refused.
    int read = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and takes no plus sign. It stops at the first character
    // that is not a digit, so "20x" leaves ptr short of end and is refused, and a number too large
    // for int comes back as an error in ec.
    const std::from_chars_result result = std::from_chars(text.data(), end, read);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || read < minimum || read > maximum)
        return false;
    value = read;
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    // Writing to a pipe whose reader has gone would otherwise end the process by signal; with
    // SIGPIPE ignored, the write returns an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string program = argv[0];
    LevelMatch::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option given last without its value matches no branch that needs one and falls to the
        // final else, which reports it.
        const bool hasValue = i + 1 < argc;
        int moveTime = 0;
        if (option == "--games" && hasValue) {
            // The ++i steps onto the value, so argv[i] in the message below is the refused text
            // and the loop goes on after it.
            if (!readNumber(argv[++i], 1, 10000, settings.games))
                return usage(program, "--games takes a number of games from 1 to 10000, not '" + std::string(argv[i]) + "'");
        } else if (option == "--move-time" && hasValue) {
            if (!readNumber(argv[++i], 1, 3600000, moveTime))
                return usage(program, "--move-time takes milliseconds from 1 to 3600000, not '" + std::string(argv[i]) + "'");
            settings.moveTime = std::chrono::milliseconds(moveTime);
        } else if (option == "--engine" && hasValue) {
            settings.engine = argv[++i];
        } else if (option == "--protocol" && hasValue) {
            settings.protocol = argv[++i];
        } else if (option == "--opponent" && hasValue) {
            // An empty value still sets the optional, which is how "" asks for GNU Chess while
            // leaving the option out means no other engine.
            settings.opponent = argv[++i];
        } else if (option == "--game-time" && hasValue) {
            int gameTime = 0;
            if (!readNumber(argv[++i], 1, 86400, gameTime))
                return usage(program, "--game-time takes seconds from 1 to 86400, not '" + std::string(argv[i]) + "'");
            settings.gameTime = std::chrono::seconds(gameTime);
        } else if (option == "--bridge" && hasValue) {
            settings.bridge = argv[++i];
        } else if (option == "--levels" && i + 2 < argc) {
            // Both values are taken before either is checked, so the message can quote the pair.
            const std::string first = argv[++i];
            const std::string second = argv[++i];
            if (!readNumber(first, 1, 10, settings.firstLevel) || !readNumber(second, 1, 10, settings.secondLevel))
                return usage(program, "--levels takes two levels from 1 to 10, not '" + first + "' '" + second + "'");
        } else {
            return usage(program, "unknown option or missing value '" + option + "'");
        }
    }

    // The rules write their own remarks on standard output; the report goes
    // to standard error so that it can be read on its own.
    double firstScore = 0;
    // Counts only games that took place; the final scores are out of this number, not out of
    // settings.games.
    int played = 0;
    std::string lastFailure;
    try {
        LevelMatch match(settings);
        for (int game = 0; game < settings.games; ++game) {
            const LevelMatch::GameResult result = match.play(game);
            // A game that was not played still uses up its number, so the colours of the later
            // games stay as their numbers set them.
            if (!result.isPlayed) {
                std::cerr << "game " << game + 1 << ": not played, " << result.how << std::endl;
                lastFailure = result.how;
                continue;
            }
            ++played;
            const bool isFirstWhite = game % 2 == 0;
            // Turns White's score into the first level's. In the second game (game is 1) the first
            // level has Black, so a White win, 1, gives it 0; a draw gives 0.5 either way.
            const double scoreOfFirst = isFirstWhite ? result.whiteScore : 1 - result.whiteScore;
            firstScore += scoreOfFirst;
            const int blackLevel = isFirstWhite ? settings.secondLevel : settings.firstLevel;
            // Comparing doubles exactly is sound here, since 1, 0.5 and 0 have exact binary forms.
            const char* score = result.whiteScore == 1 ? "1-0" : result.whiteScore == 0 ? "0-1" : "1/2-1/2";
            // Half moves are rounded up to full ones: 41 plies, ending on White's move, print as
            // 21 moves.
            std::cerr << "game " << game + 1 << ": level " << result.whiteLevel << " (White) - level "
                      << blackLevel << " (Black) " << score << ", " << result.how << ", "
                      << (result.plies + 1) / 2 << " moves" << std::endl;
        }
    } catch (const EngineFailure& failure) {
        // Unlike a game marked as not played, this exception leaves the loop and ends the whole
        // match without a final score.
        std::cerr << "cannot run the match: " << failure.what() << std::endl;
        return 1;
    }
    // At least one game is asked for, so getting here means every one failed and lastFailure holds
    // the latest reason.
    if (played == 0) {
        std::cerr << "cannot run the match: no game could be played (" << lastFailure << ")" << std::endl;
        return 1;
    }
    // Each played game shares out one point, so the second level has the rest: 12.5 of 20 leaves
    // it 7.5.
    std::cerr << "level " << settings.firstLevel << ": " << firstScore << ", level " << settings.secondLevel
              << ": " << played - firstScore << " of " << played << " games at "
              << settings.moveTime.count() << " ms a move at full strength" << std::endl;
    return 0;
}
