#include "PropertyMap.h"

#include <cassert>
#include <deque>
#include <mutex>

// Ids are handed out in the standard string order for the keys the game
// uses, so ordering entries by id orders them by key. Any other key gets
// an id after them; maps holding such keys are ordered by first use.
class PropertyMap::KeyRegistry
{
public:
    static KeyRegistry& instance()
    {
        static KeyRegistry registry;
        return registry;
    }

    KeyId idOf(std::string_view key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = std::size(knownKeys); i < m_keys.size(); ++i)
            if (m_keys[i] == key)
                return static_cast<KeyId>(i);
        assert(m_keys.size() < noKey && "too many property keys");
        m_keys.emplace_back(key);
        return static_cast<KeyId>(m_keys.size() - 1);
    }

    // A deque keeps references stable while other threads add keys.
    const std::string& keyOf(KeyId id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_keys[id];
    }

private:
    KeyRegistry() : m_keys(std::begin(knownKeys), std::end(knownKeys)) {}

    std::mutex m_mutex;
    std::deque<std::string> m_keys;
};

PropertyMap::KeyId PropertyMap::registeredIdOf(std::string_view key)
{
    return KeyRegistry::instance().idOf(key);
}

void PropertyMap::setProperty(std::string_view key, int value)
{
    const KeyId id = idOf(key);
    std::size_t i = 0;
    while (i < capacity && m_keys[i] < id)
        ++i;
    if (i < capacity && m_keys[i] == id) {
        m_values[i] = value;
        return;
    }
    assert(m_keys[capacity - 1] == noKey && "PropertyMap is full");
    if (m_keys[capacity - 1] != noKey)
        return;
    for (std::size_t j = capacity - 1; j > i; --j) {
        m_keys[j] = m_keys[j - 1];
        m_values[j] = m_values[j - 1];
    }
    m_keys[i] = id;
    m_values[i] = value;
}

std::size_t PropertyMap::size() const
{
    std::size_t count = 0;
    while (count < capacity && m_keys[count] != noKey)
        ++count;
    return count;
}

const std::string& PropertyMap::keyAt(std::size_t i) const
{
    assert(i < size());
    return KeyRegistry::instance().keyOf(m_keys[i]);
}

bool PropertyMap::operator==(const PropertyMap& other) const
{
    // Unused slots always hold noKey and 0, so whole arrays compare.
    return m_keys == other.m_keys && m_values == other.m_values;
}
