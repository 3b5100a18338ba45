#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Ordered map from a text key to an int, held by value in every move and every
// board cell. Boards are copied for every look-ahead, so the map keeps its
// entries inline (no allocation, trivially copyable): keys are interned once
// into small ids and the map stores at most `capacity` entries, sorted by key.
class PropertyMap
{
public:
    static constexpr std::size_t capacity = 4;

    bool hasProperty(std::string_view key) const;
    // The value of the key, or -1 when it is absent.
    int getProperty(std::string_view key) const;
    // Inserts the key or overwrites its value.
    void setProperty(std::string_view key, int value);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The key and value of the i-th entry, in key order.
    const std::string& keyAt(std::size_t i) const;
    int valueAt(std::size_t i) const { return m_entries[i].m_value; }

    bool operator==(const PropertyMap& other) const;
    bool operator!=(const PropertyMap& other) const { return !(*this == other); }

private:
    struct Entry
    {
        std::uint16_t m_key;
        std::int32_t m_value;
    };

    const Entry* find(std::uint16_t key) const;

    std::array<Entry, capacity> m_entries{};
    std::uint8_t m_size = 0;
};
