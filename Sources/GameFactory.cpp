/*
 * Answers how many players a kind of game takes: two for chess, while any other value asserts, or
 * gives 0 where asserts are compiled out.
 */
#include "GameFactory.h"

#include <cassert>

int GameFactory::getPlayerCount(GameType type)
{
    switch (type) {
    case chess:
        return 2;
    }
    assert(false);
    return 0;
}
