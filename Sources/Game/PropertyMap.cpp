#include "PropertyMap.h"

#include <cassert>
#include <deque>
#include <mutex>

namespace
{
// Ids are handed out in the standard string order for the keys the game
// uses, so ordering entries by id orders them by key. Any other key gets
// an id after them; maps holding such keys are ordered by first use.
constexpr std::string_view knownKeys[] = {"hasMoved", "promotion", "promotionID"};

class KeyRegistry
{
public:
    static KeyRegistry& instance()
    {
        static KeyRegistry registry;
        return registry;
    }

    std::uint16_t idOf(std::string_view key)
    {
        for (std::uint16_t i = 0; i < std::size(knownKeys); ++i)
            if (knownKeys[i] == key)
                return i;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = std::size(knownKeys); i < m_keys.size(); ++i)
            if (m_keys[i] == key)
                return static_cast<std::uint16_t>(i);
        m_keys.emplace_back(key);
        return static_cast<std::uint16_t>(m_keys.size() - 1);
    }

    // A deque keeps references stable while other threads add keys.
    const std::string& keyOf(std::uint16_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_keys[id];
    }

private:
    KeyRegistry() : m_keys(std::begin(knownKeys), std::end(knownKeys)) {}

    std::mutex m_mutex;
    std::deque<std::string> m_keys;
};
}

const PropertyMap::Entry* PropertyMap::find(std::uint16_t key) const
{
    for (std::size_t i = 0; i < m_size; ++i)
        if (m_entries[i].m_key == key)
            return &m_entries[i];
    return nullptr;
}

bool PropertyMap::hasProperty(std::string_view key) const
{
    return find(KeyRegistry::instance().idOf(key)) != nullptr;
}

int PropertyMap::getProperty(std::string_view key) const
{
    const Entry* pEntry = find(KeyRegistry::instance().idOf(key));
    return pEntry ? pEntry->m_value : -1;
}

void PropertyMap::setProperty(std::string_view key, int value)
{
    const std::uint16_t id = KeyRegistry::instance().idOf(key);
    std::size_t i = 0;
    while (i < m_size && m_entries[i].m_key < id)
        ++i;
    if (i < m_size && m_entries[i].m_key == id) {
        m_entries[i].m_value = value;
        return;
    }
    assert(m_size < capacity && "PropertyMap is full");
    if (m_size == capacity)
        return;
    for (std::size_t j = m_size; j > i; --j)
        m_entries[j] = m_entries[j - 1];
    m_entries[i] = Entry{id, value};
    ++m_size;
}

const std::string& PropertyMap::keyAt(std::size_t i) const
{
    assert(i < m_size);
    return KeyRegistry::instance().keyOf(m_entries[i].m_key);
}

bool PropertyMap::operator==(const PropertyMap& other) const
{
    if (m_size != other.m_size)
        return false;
    for (std::size_t i = 0; i < m_size; ++i)
        if (m_entries[i].m_key != other.m_entries[i].m_key || m_entries[i].m_value != other.m_entries[i].m_value)
            return false;
    return true;
}
