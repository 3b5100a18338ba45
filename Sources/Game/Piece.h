#pragma once

#include "PropertyMap.h"

// The content of one board cell.
struct Piece
{
    bool m_isOccupied = false;
    int m_color = 0;
    int m_type = 0;
    PropertyMap m_properties;

    Piece() = default;
    Piece(int color, int type) : m_isOccupied(true), m_color(color), m_type(type) {}

    // A cell flagged occupied but holding type 0 counts as empty.
    bool isPiece() const { return m_isOccupied && m_type != 0; }

    bool hasProperty(std::string_view key) const { return m_properties.hasProperty(key); }
    int getProperty(std::string_view key) const { return m_properties.getProperty(key); }
    void setProperty(std::string_view key, int value) { m_properties.setProperty(key, value); }
    // Castling asks it of the king and the rook.
    bool hasMoved() const { return hasProperty("hasMoved") && getProperty("hasMoved") != 0; }
};
