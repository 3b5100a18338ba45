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

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    std::signal(SIGPIPE, SIG_IGN);
    LevelMatch::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--games" && hasValue)
            settings.games = std::stoi(argv[++i]);
        else if (option == "--move-time" && hasValue)
            settings.moveTime = std::chrono::milliseconds(std::stoi(argv[++i]));
        else if (option == "--engine" && hasValue)
            settings.engine = argv[++i];
        else if (option == "--protocol" && hasValue)
            settings.protocol = argv[++i];
        else if (option == "--opponent" && hasValue)
            settings.opponent = argv[++i];
        else if (option == "--game-time" && hasValue)
            settings.gameTime = std::chrono::seconds(std::stoi(argv[++i]));
        else if (option == "--bridge" && hasValue)
            settings.bridge = argv[++i];
        else if (option == "--levels" && i + 2 < argc) {
            settings.firstLevel = std::stoi(argv[++i]);
            settings.secondLevel = std::stoi(argv[++i]);
        } else {
            std::cerr << "usage: " << argv[0]
                      << " [--games N] [--move-time MS] [--levels A B] [--engine PATH] [--protocol xboard]"
                         " [--opponent PATH] [--game-time SECONDS] [--bridge PATH]\n";
            return 2;
        }
    }

    // The rules write their own remarks on standard output; the report goes
    // to standard error so that it can be read on its own.
    double firstScore = 0;
    try {
        LevelMatch match(settings);
        for (int game = 0; game < settings.games; ++game) {
            const LevelMatch::GameResult result = match.play(game);
            const bool isFirstWhite = game % 2 == 0;
            const double scoreOfFirst = isFirstWhite ? result.whiteScore : 1 - result.whiteScore;
            firstScore += scoreOfFirst;
            const int blackLevel = isFirstWhite ? settings.secondLevel : settings.firstLevel;
            const char* score = result.whiteScore == 1 ? "1-0" : result.whiteScore == 0 ? "0-1" : "1/2-1/2";
            std::cerr << "game " << game + 1 << ": level " << result.whiteLevel << " (White) - level "
                      << blackLevel << " (Black) " << score << ", " << result.how << ", "
                      << (result.plies + 1) / 2 << " moves" << std::endl;
        }
    } catch (const EngineFailure& failure) {
        std::cerr << "cannot run the match: " << failure.what() << std::endl;
        return 1;
    }
    std::cerr << "level " << settings.firstLevel << ": " << firstScore << ", level " << settings.secondLevel
              << ": " << settings.games - firstScore << " of " << settings.games << " games at "
              << settings.moveTime.count() << " ms a move at full strength" << std::endl;
    return 0;
}
