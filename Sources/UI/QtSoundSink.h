#pragma once

#include "SoundSink.h"

#include <QObject>

#include <array>

class QSoundEffect;

// Plays the program's sounds through Qt Multimedia, each loaded when first
// heard. A machine without an audio output, or a window drawn offscreen,
// plays nothing and says nothing.
class QtSoundSink : public SoundSink
{
public:
    QtSoundSink();
    ~QtSoundSink() override;
    QtSoundSink(const QtSoundSink&) = delete;
    QtSoundSink& operator=(const QtSoundSink&) = delete;

    void play(Sound sound) override;

private:
    // Parent of the effects.
    QObject m_owner;
    std::array<QSoundEffect*, static_cast<int>(Sound::LowTime) + 1> m_effects{};
};
