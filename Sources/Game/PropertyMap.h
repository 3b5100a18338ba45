#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

// Ordered map from a text key to an int, held by value in every move and every
// board cell. Boards are copied for every look-ahead, so the map keeps its
// entries inline (no allocation, trivially copyable, 24 bytes): keys are
// interned once into small ids and the map stores at most `capacity` entries,
// sorted by key.
class PropertyMap
{
public:
    static constexpr std::size_t capacity = 4;

    bool hasProperty(std::string_view key) const { return find(idOf(key)) != nullptr; }
    // The value of the key, or -1 when it is absent.
    int getProperty(std::string_view key) const
    {
        const std::int32_t* pValue = find(idOf(key));
        return pValue ? *pValue : -1;
    }
    // Inserts the key or overwrites its value.
    void setProperty(std::string_view key, int value);

    std::size_t size() const;
    bool empty() const { return m_keys[0] == noKey; }
    // The key and value of the i-th entry, in key order.
    const std::string& keyAt(std::size_t i) const;
    int valueAt(std::size_t i) const { return m_values[i]; }

    bool operator==(const PropertyMap& other) const;
    bool operator!=(const PropertyMap& other) const { return !(*this == other); }

private:
    using KeyId = std::uint16_t;
    // Marks the unused slots, which follow the used ones.
    static constexpr KeyId noKey = 0xffff;

    // The keys the game itself uses, in string order, with ids 0, 1, 2 ...:
    // resolved here, at compile time where the key is a literal, so that
    // the rules' frequent questions never reach the registry of other keys.
    static constexpr std::string_view knownKeys[] = {"hasMoved", "promotion", "promotionID"};

    static KeyId idOf(std::string_view key)
    {
        for (KeyId i = 0; i < std::size(knownKeys); ++i)
            if (knownKeys[i] == key)
                return i;
        return registeredIdOf(key);
    }
    // Any other key, numbered after the known ones.
    class KeyRegistry;
    static KeyId registeredIdOf(std::string_view key);

    const std::int32_t* find(KeyId key) const
    {
        for (std::size_t i = 0; i < capacity; ++i)
            if (m_keys[i] == key)
                return &m_values[i];
        return nullptr;
    }

    std::array<KeyId, capacity> m_keys{noKey, noKey, noKey, noKey};
    std::array<std::int32_t, capacity> m_values{};
};
