#pragma once

#include "PropertyMap.h"

// One move of one side. Boards of this game are 8 x 8, so a move whose
// squares leave 0..7 is not valid from the start.
template <class Coords>
struct Move
{
    bool m_isValid = false;
    int m_color = -1;
    Coords m_start{-1, -1};
    Coords m_end{-1, -1};
    PropertyMap m_properties;

    Move() = default;
    Move(int color, const Coords& start, const Coords& end)
        : m_isValid(isOnBoard(start) && isOnBoard(end)), m_color(color), m_start(start), m_end(end)
    {
    }

    bool hasProperty(std::string_view key) const { return m_properties.hasProperty(key); }
    int getProperty(std::string_view key) const { return m_properties.getProperty(key); }
    void setProperty(std::string_view key, int value) { m_properties.setProperty(key, value); }

private:
    static bool isOnBoard(const Coords& c) { return c.x >= 0 && c.x <= 7 && c.y >= 0 && c.y <= 7; }
};
