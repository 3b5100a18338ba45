/*
 * Joins an engine's option lines with the values stored for its program. The constructor parses
 * the lines by the engine's protocol, then loads the stored values into m_values; setValue()
 * changes that map and the settings together, and setupLines() turns the map back into protocol
 * lines. An option missing from m_values stands at its default.
 */
#include "EngineSetup.h"

#include "GameSettings.h"

namespace {

// A program's path holds slashes, which the settings take for groups.
QString settingsGroup(const QString& program)
{
    // The hex of the UTF-8 bytes holds only 0-9 and a-f, so "/usr" becomes "2f757372" and a whole
    // path stays one group.
    return QStringLiteral("engineOptions/") + QString::fromLatin1(program.toUtf8().toHex());
}

}

EngineSetup::EngineSetup(const DetectedEngine& engine)
    : m_program(engine.program), m_isXboard(engine.protocol == QLatin1String(QtEngineProbe::xboard))
{
    for (const QString& text : engine.options) {
        const std::optional<EngineOption> option =
            m_isXboard ? parseXboardOption(text.toStdString()) : parseUciOption(text.toStdString());
        // A line the parser can't read is dropped, so it gets neither a field nor a setup line.
        if (option)
            m_options.push_back(*option);
    }
    GameSettings settings;
    settings.beginGroup(settingsGroup(m_program));
    for (const EngineOption& option : m_options) {
        const QString name = QString::fromStdString(option.name);
        const QVariant stored = settings.value(QString::fromLatin1(name.toUtf8().toHex()));
        // An absent key gives an invalid QVariant, so a stored empty text still counts as a value.
        if (stored.isValid())
            m_values.insert(name, stored.toString());
    }
}

QString EngineSetup::value(const EngineOption& option) const
{
    const QString name = QString::fromStdString(option.name);
    return m_values.value(name, QString::fromStdString(option.defaultValue));
}

void EngineSetup::setValue(const EngineOption& option, const QString& value)
{
    const QString name = QString::fromStdString(option.name);
    GameSettings settings;
    settings.beginGroup(settingsGroup(m_program));
    const QString key = QString::fromLatin1(name.toUtf8().toHex());
    // Going back to the default forgets the value: with a default of 16, setting 32 stores it, and
    // setting 16 again removes it from both places, so setupLines() sends nothing for it.
    if (value == QString::fromStdString(option.defaultValue)) {
        m_values.remove(name);
        settings.remove(key);
    } else {
        m_values.insert(name, value);
        settings.setValue(key, value);
    }
}

QStringList EngineSetup::setupLines() const
{
    QStringList lines;
    for (const EngineOption& option : m_options) {
        const QString name = QString::fromStdString(option.name);
        if (!m_values.contains(name))
            continue;
        const QString value = m_values.value(name);
        // A button carries no value of its own, so anything but the pressed mark, such as the
        // empty text of an unticked box, sends nothing.
        if (option.type == EngineOption::Type::Button && value != QLatin1String(pressed))
            continue;
        const std::string line = m_isXboard ? writeXboardOption(option, value.toStdString())
                                            : writeUciOption(option, value.toStdString());
        lines.append(QString::fromStdString(line));
    }
    return lines;
}
