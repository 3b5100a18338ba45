#pragma once

#include "EngineDetector.h"
#include "Uci/EngineOption.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The options a detected engine offers and the person's values of them,
// kept per program in the user's settings. Only values that differ from
// the engine's own defaults are kept, and sent at the start of each game.
class EngineSetup
{
public:
    // What a button's value is when it is to be pressed at each game's start.
    static constexpr const char* pressed = "pressed";

    explicit EngineSetup(const DetectedEngine& engine);

    // Those it offers that could be read, in its order.
    const std::vector<EngineOption>& options() const { return m_options; }
    // The person's value, else the engine's default.
    QString value(const EngineOption& option) const;
    // Kept at once.
    void setValue(const EngineOption& option, const QString& value);

    // The lines that set the person's values, in the engine's protocol.
    QStringList setupLines() const;

private:
    QString m_program;
    bool m_isXboard;
    std::vector<EngineOption> m_options;
    QMap<QString, QString> m_values;
};
