#pragma once

#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>

// Where an engine player's lines go and come from: the engine program in
// the game, a device fed by hand in tests. The engine player knows only the
// device; how the engine behind it starts and ends is the factory's.
class QtEngineDeviceFactory : public QObject
{
    Q_OBJECT

public:
    ~QtEngineDeviceFactory() override;

    // A device to a new engine, open or opening for reading and writing;
    // what is written before the engine is ready waits in it. Returns at once.
    virtual std::unique_ptr<QIODevice> open() = 0;
    // Takes back a device that was just sent "quit": the engine behind it
    // has a moment to end, then it is ended. Nothing waits for that, and
    // nothing more is heard of it.
    virtual void retire(std::unique_ptr<QIODevice> pDevice) = 0;

signals:
    // The engine could not start, or has ended; in the person's words.
    void ended(const QString& reason);
    // The engine could not start: reason in the person's words, error in
    // the system's. Told instead of ended() by a factory that can tell.
    void notStarted(const QString& reason, const QString& error);
};
