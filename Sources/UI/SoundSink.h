#pragma once

#include "SoundEvents.h"

// Where the sounds of a game go: the speakers, or a test's list.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    virtual void play(Sound sound) = 0;
};
